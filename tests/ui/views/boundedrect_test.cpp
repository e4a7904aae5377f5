// Rectangles whose coordinates stay inside their own ranges.
#include <gtest/gtest.h>

#include "ui/views/boundedrect.h"

namespace {

// Each pair is stored as (min, max) exactly as given, even when the first number is the larger,
// and the limits are written without touching the coordinates. A caller that wants values other
// than the defaults has to call Set or write them afterwards.
CBoundedRect WithRanges(std::pair<int, int> left, std::pair<int, int> top, std::pair<int, int> right,
                        std::pair<int, int> bottom)
{
    CBoundedRect r;
    r.m_TopLeft.m_iXMin = left.first;
    r.m_TopLeft.m_iXMax = left.second;
    r.m_TopLeft.m_iYMin = top.first;
    r.m_TopLeft.m_iYMax = top.second;
    r.m_BottomRight.m_iXMin = right.first;
    r.m_BottomRight.m_iXMax = right.second;
    r.m_BottomRight.m_iYMin = bottom.first;
    r.m_BottomRight.m_iYMax = bottom.second;
    return r;
}

}  // namespace

TEST(CBoundedRect, SettersClampIntoTheRangeWhicheverWayItIsStored)
{
    struct Case {
        std::pair<int, int> range;
        int set, expected;
    };
    // The second row repeats the first with the limits swapped. For {100, 0} a plain max-then-min
    // clamp would send 42 to one of the ends, whereas the setter has to order the limits first and
    // keep 42.
    const Case cases[] = {{{0, 100}, 150, 100}, {{0, 100}, -3, 0},  {{0, 100}, 42, 42},
                          {{100, 0}, 150, 100}, {{100, 0}, -3, 0},  {{100, 0}, 42, 42}};
    for (const Case& c : cases) {
        CBoundedRect r = WithRanges(c.range, c.range, c.range, c.range);
        r.Set(c.set, c.set, c.set, c.set);
        EXPECT_EQ(r.Left(), c.expected) << c.range.first << ".." << c.range.second << " set " << c.set;
        EXPECT_EQ(r.Top(), c.expected);
        EXPECT_EQ(r.Right(), c.expected);
        EXPECT_EQ(r.Bottom(), c.expected);
    }
}

TEST(CBoundedRect, DefaultRectangleKeepsEveryValueAtZero)
{
    CBoundedRect r;
    r.Set(5, 5, 5, 5);
    // The default limits are 0 and 0, so setting 5 lands on 0. QRect built from two points
    // includes both, which makes the expected rectangle one unit wide and high.
    EXPECT_EQ(Helper::RectOf(r), QRect(QPoint(0, 0), QPoint(0, 0)));
}

TEST(CBoundedRect, RangeOperations)
{
    CBoundedRect r = WithRanges({-1000, 1000}, {0, 0}, {-1000, 1000}, {0, 0});
    // The coordinates are written past the setters, so that SetXRange meets a value outside the
    // new range: 70 is pulled back to 50, while 20 already fits. Left may end up greater than
    // right; nothing reorders them.
    r.m_TopLeft.m_iX = 70;
    r.m_BottomRight.m_iX = 20;
    r.SetXRange({0, 50});
    EXPECT_EQ(r.Left(), 50);
    EXPECT_EQ(r.Right(), 20);

    CBoundedRect m = WithRanges({10, 200}, {5, 100}, {0, 300}, {0, 150});
    // Left and top go to their smallest values, right and bottom to their largest, giving the
    // largest rectangle the ranges allow.
    m.Maximize();
    EXPECT_EQ(Helper::RectOf(m), QRect(QPoint(10, 5), QPoint(300, 150)));

    CBoundedRect l = WithRanges({-1000, 1000}, {-1000, 1000}, {-1000, 1000}, {-1000, 1000});
    l.Set(10, 20, 5, 30);
    // The left edge's range becomes the current left and right, 10 and 5 here, stored in that
    // reversed order. Setting 7 is accepted as lying between them, and 12 is cut to 10.
    l.LimitToCurrent();
    EXPECT_EQ(l.m_TopLeft.m_iXMin, 10);
    EXPECT_EQ(l.m_TopLeft.m_iXMax, 5);
    l.SetLeft(7);
    EXPECT_EQ(l.Left(), 7);
    l.SetLeft(12);
    EXPECT_EQ(l.Left(), 10);
}

TEST(CBoundedRect, FromRelativePlacesInsideTheParent)
{
    CBoundedRect parent = WithRanges({0, 400}, {0, 300}, {0, 400}, {0, 300});
    // Sizes in this class are plain differences: 221 - 20 = 201 wide and 110 - 10 = 100 high, one
    // less than QRect would report.
    parent.Set(20, 10, 221, 110);
    Helper::SClampedValue3 whole;
    whole.Set(0, 0, 1, 1);
    EXPECT_EQ(Helper::RectOf(CBoundedRect::FromRelative(parent, whole)), Helper::RectOf(parent));

    Helper::SClampedValue3 centre;
    centre.Set(0.5f, 0.5f, 0.5f, 0.5f);
    // Width 201 and height 100: the centre is left + round(100.5) = 121, top + 50 = 60.
    EXPECT_EQ(Helper::RectOf(CBoundedRect::FromRelative(parent, centre)), QRect(QPoint(121, 60), QPoint(121, 60)));

    CBoundedRect reversed = parent;
    reversed.m_BottomRight.m_iX = 5;  // right left of left: no width
    // The width would be 5 - 20 = -15. It counts as zero, so both edges fall on the parent's left
    // at 20 and do not cross.
    const CBoundedRect r = CBoundedRect::FromRelative(reversed, whole);
    EXPECT_EQ(r.Left(), 20);
    EXPECT_EQ(r.Right(), 20);
}

TEST(CBoundedRect, CopyKeepsValuesOutsideTheirRangesUntilSetAgain)
{
    CBoundedRect r = WithRanges({0, 10}, {0, 10}, {0, 10}, {0, 10});
    r.m_TopLeft.m_iX = 50;
    r.m_BottomRight.m_iX = 60;
    // Copying must not clamp: 50 and 60 survive although the range ends at 10. Only the coordinate
    // that is set again is brought into range, so the right edge still reads 60.
    CBoundedRect copy = r;
    EXPECT_EQ(copy.Left(), 50);
    copy.SetLeft(copy.Left());
    EXPECT_EQ(copy.Left(), 10);
    EXPECT_EQ(copy.Right(), 60);
}
