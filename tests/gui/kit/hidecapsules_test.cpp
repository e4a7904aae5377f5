// Hide capsules: one member shown and enabled, the placeholder for none, size from the first member.
#include <gtest/gtest.h>

#include <QPushButton>

#include "gui/kit/hidecapsules.h"
#include "gui/kit/spinboxes.h"

// Pins down how the two numberings of a capsule relate. AddObject hands out member numbers from 0
// and SetVisibleIndex takes them, while count() and currentIndex() count pages, with the
// placeholder on page 0. Member 1 is therefore page 2, and -1 selects page 0.
TEST(CPushButtonHideCapsule, ShowsOneMemberOrThePlaceholder)
{
    GUI::CPushButtonHideCapsule capsule;
    auto* first = new QPushButton("A");
    first->setFixedSize(80, 30);
    auto* second = new QPushButton("B");
    EXPECT_EQ(capsule.AddObject(nullptr), -1);
    EXPECT_EQ(capsule.AddObject(first), 0);
    EXPECT_EQ(capsule.AddObject(second), 1);
    EXPECT_EQ(capsule.AddObject(first), 0) << "a member is not added twice";
    // Three pages are the placeholder and two members: neither the null pointer nor the repeated
    // add left one behind.
    EXPECT_EQ(capsule.count(), 3);
    EXPECT_EQ(capsule.minimumSize(), QSize(80, 30));
    EXPECT_EQ(capsule.maximumSize(), QSize(80, 30));

    capsule.SetVisibleIndex(1);
    EXPECT_EQ(capsule.currentWidget(), second);
    EXPECT_TRUE(second->isEnabled());
    EXPECT_FALSE(first->isEnabled());

    capsule.SetVisibleIndex(-1);
    EXPECT_EQ(capsule.currentIndex(), 0);
    EXPECT_FALSE(first->isEnabled());
    EXPECT_FALSE(second->isEnabled());
    // Hiding the members keeps the size taken from the first one, so a surrounding layout does not
    // jump.
    EXPECT_EQ(capsule.minimumSize(), QSize(80, 30));

    testing::internal::CaptureStdout();
    EXPECT_EQ(capsule.GetObject(5), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "GUI::CHideCapsuleBase::GetObject() -> Index out of range!\n");
    EXPECT_EQ(capsule.GetObject(1), second);
}

TEST(CSliderHideCapsule, OnlyTheShownSliderIsEnabled)
{
    GUI::CSliderHideCapsule capsule;
    auto* plain = new GUI::CSlider(nullptr, "Größe", "", "");
    auto* withBox = new GUI::CSlider(nullptr, "Deckkraft", "", "", "%", 0, 100, 40);
    capsule.AddObject(plain);
    capsule.AddObject(withBox);

    capsule.SetVisibleIndex(1);
    EXPECT_TRUE(capsule.IsObjectEnabled(1));
    EXPECT_FALSE(capsule.IsObjectEnabled(0));
    EXPECT_EQ(capsule.currentWidget(), withBox);

    capsule.SetVisibleIndex(0);
    EXPECT_TRUE(capsule.IsObjectEnabled(0));
    EXPECT_FALSE(capsule.IsObjectEnabled(1));
    // The spin box belonging to a hidden slider must be disabled with it.
    EXPECT_FALSE(withBox->SpinBox()->isEnabled());
}
