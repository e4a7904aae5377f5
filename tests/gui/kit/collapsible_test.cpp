// Collapsible section: what collapsing hides and zeroes, the arrow variants, and pinning it open.
#include <gtest/gtest.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include "gui/kit/collapsible.h"
#include "qt_print.h"

namespace {

// Default member initialisers run before the constructor body, so the three pointers are already
// set when the body hands them to box. Tests reach the same objects again through these pointers.
struct Section {
    Section()
    {
        box.setTitle("Titel");
        box.addWidget(hidden);
        // Registered with two extra arguments, this label stays on screen when the box collapses,
        // while the plainly registered one above disappears.
        box.addWidget(kept, true, false);
        // Four different margins, so a restore that swaps two sides or applies one value all round
        // is noticed.
        inner->setContentsMargins(5, 6, 7, 8);
        inner->addWidget(new QLabel("im Layout"));
        box.addLayout(inner);
        box.show();
    }
    HDRCollapsible box;
    QLabel* hidden = new QLabel("weg");
    QLabel* kept = new QLabel("bleibt");
    QHBoxLayout* inner = new QHBoxLayout;
};

}  // namespace

TEST(HDRCollapsible, CollapsingHidesAndZeroesWhatWasRegistered)
{
    Section s;
    // isVisible() also depends on the parents being shown, so the visibility checks below need the
    // window up first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&s.box));
    QSignalSpy collapse(&s.box, &HDRCollapsible::collapse);
    EXPECT_EQ(s.box.arrowIconName(), "CollapsableArrowUp");

    QTest::mouseClick(s.box.titleLabel(), Qt::LeftButton);
    EXPECT_FALSE(s.box.isExpanded());
    EXPECT_FALSE(s.hidden->isVisible());
    EXPECT_TRUE(s.kept->isVisible());
    // The added layout loses its margins altogether. The box's own main layout only drops its
    // bottom margin, from 11 to 2.
    EXPECT_EQ(s.inner->contentsMargins(), QMargins(0, 0, 0, 0));
    EXPECT_EQ(s.box.mainLayout()->contentsMargins(), QMargins(11, 2, 11, 2));
    EXPECT_EQ(s.box.arrowIconName(), "CollapsableArrowDown");
    // The changed mark is a suffix that combines with either direction: Down becomes Down_Changed
    // here, and Up_Changed after reopening.
    s.box.setChanged(true);
    EXPECT_EQ(s.box.arrowIconName(), "CollapsableArrowDown_Changed");

    QTest::mouseClick(s.box.header(), Qt::LeftButton);
    EXPECT_TRUE(s.box.isExpanded());
    EXPECT_TRUE(s.hidden->isVisible());
    EXPECT_EQ(s.inner->contentsMargins(), QMargins(5, 6, 7, 8));
    EXPECT_EQ(s.box.mainLayout()->contentsMargins(), QMargins(11, 2, 11, 11));
    EXPECT_EQ(s.box.arrowIconName(), "CollapsableArrowUp_Changed");

    s.box.setExpanded(true);  // unchanged state still reports
    // One signal each for the title click, the header click and the setExpanded call that changed
    // nothing.
    EXPECT_EQ(collapse.count(), 3);
}

TEST(HDRCollapsible, PinnedSectionIgnoresClicksAndReturnsToItsState)
{
    Section s;
    s.box.setExpanded(false);
    // Pinning forces the section open although it was collapsed. The collapsed state is remembered
    // and comes back once the section is collapsible again.
    s.box.setCollapsible(false);
    EXPECT_TRUE(s.box.isExpanded());
    EXPECT_TRUE(s.box.arrowLabel()->isHidden());
    QTest::mouseClick(s.box.header(), Qt::LeftButton);
    EXPECT_TRUE(s.box.isExpanded());

    s.box.setCollapsible(true);
    EXPECT_FALSE(s.box.isExpanded());
    EXPECT_FALSE(s.hidden->isVisible());
    EXPECT_FALSE(s.box.arrowLabel()->isHidden());
}

TEST(HDRCollapsible, ManyRegisteredWidgetsAndLayouts)
{
    HDRCollapsible box;
    std::vector<QWidget*> widgets;
    std::vector<QHBoxLayout*> layouts;
    // Three hundred of each kind: the last pair must collapse and reopen just like the first.
    for (int i = 0; i < 300; ++i) {
        widgets.push_back(new QWidget);
        box.addWidget(widgets.back());
        layouts.push_back(new QHBoxLayout);
        layouts.back()->setContentsMargins(1, 1, 1, 1);
        box.addLayout(layouts.back());
    }
    box.show();
    box.setExpanded(false);
    EXPECT_TRUE(widgets.back()->isHidden());
    // A default QMargins is zero on all four sides.
    EXPECT_EQ(layouts.back()->contentsMargins(), QMargins());
    box.setExpanded(true);
    EXPECT_FALSE(widgets.back()->isHidden());
    EXPECT_EQ(layouts.back()->contentsMargins(), QMargins(1, 1, 1, 1));
}
