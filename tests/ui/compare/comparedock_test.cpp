// The compare dock over two synthetic images: its fresh state, the split line under the mouse, the
// margins the line keeps, refused areas and image pairs, and which side passes the display gamma.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <cmath>
#include <vector>

#include "engine/core/tables.h"
#include "gui/kit/buttons.h"
#include "tests/ui/compare/mouse_support.h"
#include "ui/compare/comparedock.h"
#include "ui/compare/luminancelabel.h"

using namespace compare_test;

namespace {

// Two images of one flat 16-bit RGB value each, so a sampled pixel tells at once which image it
// comes from. The struct owns the pixels.
struct Pair {
    std::vector<uint16_t> before, after;
    int w, h;
    Pair(int width, int height, uint16_t dark, uint16_t bright)
        : before(std::size_t(width) * height * 3, dark), after(std::size_t(width) * height * 3, bright), w(width), h(height)
    {
    }
    SCompareSource Source(bool gammaView = false, bool postProcessing = false) const
    {
        // The order is that of the SCompareSource fields, in which postProcessing comes before
        // gammaView, the reverse of this method's parameters. Only pointers are handed out, so the
        // Pair must outlive the source.
        return {before.data(), w, h, after.data(), w, h, postProcessing, gammaView};
    }
};

class CompareDock : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The tables must be filled before the first render reads them.
        MP_InitLookupTables();
        // The lambda returns the member as it is at the moment of the call, so a test can change
        // source and call UpdateView() to see the new images.
        dock.SetImageSource([this] { return source; });
        dock.show();
        // Lets the pending show and layout events give the label its real size, from which the
        // following update works out the image area.
        QApplication::processEvents();
        dock.UpdateView();
    }
    CCompareSplit& Split() { return dock.CompareLabel()->Split(); }
    QPoint AreaCentre()
    {
        const QRect a = Helper::RectOf(Split().m_Area);
        return a.center();
    }

    // The order matters: source points into pair, and the dock reads source through its callback.
    // The dock is declared last, so it is destroyed first.
    Pair pair{400, 300, 2000, 60000};
    SCompareSource source = pair.Source();
    CCompareDockWidget dock{nullptr};
};

}  // namespace

TEST_F(CompareDock, FreshDockIsVerticalAtTheMiddle)
{
    CCompareDockWidget fresh(nullptr);
    EXPECT_EQ(fresh.CompareLabel()->Split().m_iOrientation, 1);
    EXPECT_FLOAT_EQ(fresh.CompareLabel()->Split().m_Position.Get(), 0.5f);
    EXPECT_FALSE(fresh.IsFlipped());
    EXPECT_FALSE(fresh.IsLuminanceEnabled());
    EXPECT_EQ(fresh.LuminanceMode(), 0);
    // Button ids start at 0 and orientations at 1, so button 0 stands for orientation 1.
    EXPECT_TRUE(fresh.OrientationButton(0)->isChecked());
    // Each call moves to the next mode, and three of them lead back to mode 0.
    for (int i = 0; i < 3; ++i) fresh.OnLuminanceMode();
    EXPECT_EQ(fresh.LuminanceMode(), 0);
}

TEST_F(CompareDock, GrabShowsTheDarkImageLeftAndTheBrightOneRightOfTheLine)
{
    ASSERT_TRUE(Split().IsAreaValid());
    // In 8 bits the dark value 2000 is about 8 and the bright 60000 about 233, so the limits 40
    // and 200 leave room for rounding. Samples keep 5 or 6 pixels away from the border and the
    // line, which are drawn too.
    const QImage shot = dock.CompareLabel()->grab().toImage();
    const QRect area = Helper::RectOf(Split().m_Area);
    const int lineX = Split().Line().x1();
    const int y = area.center().y();
    EXPECT_LT(qGray(shot.pixel(area.left() + 5, y)), 40);
    EXPECT_LT(qGray(shot.pixel(lineX - 6, y)), 40);
    EXPECT_GT(qGray(shot.pixel(lineX + 6, y)), 200);
    EXPECT_GT(qGray(shot.pixel(area.right() - 5, y)), 200);
}

TEST_F(CompareDock, ClickAwayFromTheLineMovesItThereAndDrags)
{
    const QRect area = Helper::RectOf(Split().m_Area);
    // A quarter of the width is far from the line in the middle, so this is a press away from the
    // line and not one that grabs it.
    const QPoint click(area.left() + (area.width() - 1) / 4, area.center().y());
    Press(dock.CompareLabel(), click);
    // The line stores a relative position, so converting it to pixels and back may cost one pixel.
    EXPECT_LE(std::abs(Split().Line().x1() - click.x()), 1);
    EXPECT_TRUE(Split().m_bDragging);
    Move(dock.CompareLabel(), click + QPoint(30, 0), Qt::LeftButton);
    EXPECT_LE(std::abs(Split().Line().x1() - (click.x() + 30)), 1);
    Release(dock.CompareLabel(), click + QPoint(30, 0));
    EXPECT_FALSE(Split().m_bDragging);
}

TEST_F(CompareDock, HoverStartsWithinTwelvePixelsAndOnlyWithoutButtons)
{
    const int x = Split().Line().x1();
    const int y = AreaCentre().y();
    struct Case {
        int dx;
        Qt::MouseButtons held;
        bool hover;
    };
    // Twelve pixels on either side still count as on the line, and fourteen do not.
    const Case cases[] = {{12, Qt::NoButton, true}, {-12, Qt::NoButton, true}, {14, Qt::NoButton, false}};
    for (const Case& c : cases) {
        Move(dock.CompareLabel(), QPoint(x + c.dx, y), c.held);
        EXPECT_EQ(Split().m_bHover, c.hover) << c.dx;
    }
    // Moving away without a button first switches the hover off, so the move onto the line with
    // the right button held starts from false.
    Move(dock.CompareLabel(), QPoint(x + 30, y));
    Move(dock.CompareLabel(), QPoint(x, y), Qt::RightButton);
    EXPECT_FALSE(Split().m_bHover) << "a held button keeps the hover as it was";
}

TEST_F(CompareDock, EndPositionsKeepTheLineInsideTheArea)
{
    const float centreX = (Split().m_Area.Left() + Split().m_Area.Right()) / 2.0f;
    const float centreY = (Split().m_Area.Top() + Split().m_Area.Bottom()) / 2.0f;
    for (int orientation = 1; orientation <= 4; ++orientation) {
        // Orientations 3 and 4 keep twice the margin of 1 and 2.
        const float margin = orientation >= 3 ? 20.0f : 10.0f;
        for (float position : {0.0f, 1.0f}) {
            Split().m_iOrientation = orientation;
            Split().m_Position.Set(position);
            const float travel = Split().Travel();
            // At both ends the line is half the travel less the margin from the centre. For a
            // travel of 400 and a margin of 10 that is 190, with 1.5 pixels allowed for
            // whole-pixel ends.
            const float fromCentre =
                std::fabs(CCompareSplit::SignedDistance(Split().Line(), QPointF(centreX, centreY)));
            EXPECT_NEAR(fromCentre, travel / 2 - margin, 1.5f) << "orientation " << orientation << " at " << position;
        }
    }
    Split().m_iOrientation = 1;
    Split().m_Position.Set(0.0f);
    EXPECT_EQ(Split().Line().x1(), Split().m_Area.Left() + 10);
}

TEST_F(CompareDock, NarrowAreaIsInvalidAndDisablesTheSplitButtons)
{
    struct Case {
        int width;
        bool valid;
    };
    // Ten pixels is the smallest width that can still be split.
    for (const Case& c : {Case{9, false}, Case{10, true}}) {
        CBoundedRect rect;
        rect.SetXRange({0, 1000});
        rect.SetYRange({0, 1000});
        rect.Set(100, 100, 100 + c.width, 200);
        CCompareSplit split;
        split.SetArea(rect);
        EXPECT_EQ(split.IsAreaValid(), c.valid) << c.width;
    }
    // One column by 400 rows stays below that width when fitted into the label, so the dock has to
    // switch off the split and its buttons.
    Pair thin(1, 400, 2000, 60000);
    source = thin.Source();
    dock.UpdateView();
    EXPECT_FALSE(Split().IsAreaValid());
    for (int id = 0; id < 4; ++id) EXPECT_FALSE(dock.OrientationButton(id)->isEnabled());
    EXPECT_FALSE(dock.FlipButton()->isEnabled());
}

TEST_F(CompareDock, ImagesOfDifferentSizesRenderNothing)
{
    CCompareDockWidget other(nullptr);
    Pair small(200, 100, 2000, 60000);
    // Starts as a valid source and gets only its second image replaced, so the differing size is
    // the sole reason for the refusal.
    SCompareSource mismatched = pair.Source();
    mismatched.after = small.after.data();
    mismatched.afterWidth = 200;
    mismatched.afterHeight = 100;
    other.SetImageSource([&] { return mismatched; });
    other.show();
    QApplication::processEvents();
    other.UpdateView();
    EXPECT_TRUE(other.CompareLabel()->pixmap().isNull());
    EXPECT_FALSE(other.CompareLabel()->Split().IsAreaValid());
}

TEST_F(CompareDock, GammaForViewCorrectsOnlyTheBeforeImageInPostProcessing)
{
    const QRect area = Helper::RectOf(Split().m_Area);
    const int y = area.center().y();
    // Both images hold the same value, so any difference between the two sides comes from the
    // gamma alone.
    Pair mid(400, 300, 12000, 12000);
    // Returns the grey of the before image at the left and of the after image at the right, for
    // one pair of switches.
    const auto sample = [&](bool gamma, bool post) {
        source = mid.Source(gamma, post);
        dock.UpdateView();
        const QImage shot = dock.CompareLabel()->pixmap().toImage();
        return std::make_pair(qGray(shot.pixel(area.left() + 5, y)), qGray(shot.pixel(area.right() - 5, y)));
    };
    const auto linear = sample(false, true);
    const auto post = sample(true, true);
    const auto exposure = sample(true, false);
    EXPECT_GT(std::abs(post.first - linear.first), 20) << "before image through the display gamma";
    EXPECT_EQ(post.second, linear.second) << "the result already is in display gamma";
    // The before image looks the same in both modes; only the treatment of the after image depends
    // on postProcessing.
    EXPECT_EQ(exposure.first, post.first);
    EXPECT_EQ(exposure.second, exposure.first) << "both exposure images through the display gamma";
}

TEST_F(CompareDock, AnUpdateLockScopeKeepsTheViewAndUnlocksOnlyWhatItLocked)
{
    // Counts the calls of the image source: with the dock locked, neither Refresh() nor OnUpdate()
    // may fetch the images.
    int reads = 0;
    dock.SetImageSource([this, &reads] {
        ++reads;
        return source;
    });
    {
        const CCompareDockUpdateLock outer(&dock);
        {
            const CCompareDockUpdateLock inner(&dock);
        }
        EXPECT_TRUE(dock.IsUpdateLocked()) << "the inner scope found the dock locked and leaves it so";
        dock.Refresh();
        dock.OnUpdate();
        EXPECT_EQ(reads, 0);
    }
    EXPECT_FALSE(dock.IsUpdateLocked());

    dock.SetUpdateLocked(true, false);
    {
        const CCompareDockUpdateLock scope(&dock);
    }
    EXPECT_TRUE(dock.IsUpdateLocked()) << "a lock taken outside the scope stays";
    dock.SetUpdateLocked(false, false);

    {
        const CCompareDockUpdateLock scope(&dock);
        // The scope ends with the dock already unlocked, and its destructor must leave it that
        // way.
        dock.Reset();  // unlocks on its own, as the project reset does
    }
    EXPECT_FALSE(dock.IsUpdateLocked());
    // A null dock is allowed, so callers without a dock can use the scope too.
    const CCompareDockUpdateLock none(nullptr);
}
