// The category selector: buttons follow the available and active groups, presses announce groups, and
// the reset-all button lives only in video mode.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <string>

#include "model/raw_module_content.h"
#include "ui/tools/rawadjust/rawselector.h"

namespace {

// Runs the category selector against the process-wide registry of module groups, which is filled
// with groups 0 to 11 before each test and emptied after it so that nothing leaks into the next.
// The selector takes its buttons from the registry when it is built, so a test that wants other
// groups changes the registry first. Which buttons show is decided later, by EnableSelectors, from
// the active groups. Group -1 is the "all" button and needs no entry in the registry.
class RawSelector : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto& reg = CRawModuleContentManagement::Instance();
        reg.ClearAll();
        for (int g = 0; g < 12; ++g) reg.AddAvailableGroup(g);
    }
    void TearDown() override { CRawModuleContentManagement::Instance().ClearAll(); }
};

TEST_F(RawSelector, ButtonsFollowAvailableAndActiveGroups)
{
    // Drops the twelve groups of SetUp: numbers with gaps show that the buttons carry group
    // numbers, not positions.
    CRawModuleContentManagement::Instance().ClearAll();
    for (int g : {0, 5, 11}) CRawModuleContentManagement::Instance().AddAvailableGroup(g);
    CRawModuleSelector selector;
    QList<int> groups;
    for (auto* b : selector.Buttons()) groups << b->Group();
    EXPECT_EQ(groups, (QList<int>{-1, 0, 5, 11}));

    selector.show();
    ::testing::internal::CaptureStdout();
    selector.EnableSelectors();  // no group active: "all" alone
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("CRawModuleSelector::EnableSelectors() -> Disable selector: 5\n"), std::string::npos);
    for (auto* b : selector.Buttons()) EXPECT_EQ(b->isVisible(), b->Group() == -1) << b->Group();

    CRawModuleContentManagement::Instance().AddActiveGroup(5);
    ::testing::internal::CaptureStdout();
    selector.EnableSelectors();
    ::testing::internal::GetCapturedStdout();
    EXPECT_TRUE(selector.ButtonOfGroup(5)->isVisible());
    EXPECT_FALSE(selector.ButtonOfGroup(0)->isVisible());
}

TEST_F(RawSelector, PressesAnnounceTheirGroup)
{
    CRawModuleSelector selector;
    // Twelve groups from SetUp plus the "all" button make 13.
    ASSERT_EQ(selector.Buttons().size(), 13);
    selector.show();
    QSignalSpy spy(&selector, &CRawModuleSelector::SigGroupSelected);
    QTest::mouseClick(selector.ButtonOfGroup(5), Qt::LeftButton);
    QTest::mouseClick(selector.ButtonOfGroup(-1), Qt::LeftButton);
    ASSERT_EQ(spy.size(), 2);
    EXPECT_EQ(spy[0][0].toInt(), 5);
    EXPECT_EQ(spy[1][0].toInt(), -1);
    EXPECT_TRUE(selector.ButtonOfGroup(-1)->isChecked());
    EXPECT_FALSE(selector.ButtonOfGroup(5)->isChecked());

    QTest::mouseClick(selector.ButtonOfGroup(3), Qt::LeftButton);
    // Cleared after the press on group 3, so the spy counts SelectAll's signal alone.
    spy.clear();
    ::testing::internal::CaptureStdout();
    selector.SelectAll();
    ::testing::internal::GetCapturedStdout();
    ASSERT_EQ(spy.size(), 1);
    EXPECT_EQ(spy[0][0].toInt(), -1);
    EXPECT_TRUE(selector.ButtonOfGroup(-1)->isChecked());
}

TEST_F(RawSelector, ResetAllOnlyInVideoModeWithAMark)
{
    CRawModuleSelector selector;
    selector.show();
    QList<bool> marks(12, false);
    marks[4] = true;
    selector.UpdateMarkers(marks, false);
    EXPECT_FALSE(selector.ResetAllButton()->isVisible());
    EXPECT_FALSE(selector.ResetAllButton()->isEnabled());
    selector.UpdateMarkers(marks, true);
    EXPECT_TRUE(selector.ResetAllButton()->isVisible());
    EXPECT_TRUE(selector.ResetAllButton()->isEnabled());
    // Video mode stays on here, so the missing mark alone hides the button.
    selector.UpdateMarkers(QList<bool>(12, false), true);
    EXPECT_FALSE(selector.ResetAllButton()->isVisible());

    QSignalSpy reset(&selector, &CRawModuleSelector::SigResetToDefaults);
    // The mark has to come back before the click, because a disabled button ignores the mouse.
    selector.UpdateMarkers(marks, true);
    QTest::mouseClick(selector.ResetAllButton(), Qt::LeftButton);
    EXPECT_EQ(reset.size(), 1);
}

}  // namespace
