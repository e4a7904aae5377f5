// The central view: zoom steps, wheel zoom, fit to screen, scroll position across pictures, the borrowed
// view state, the image swap of the right button, and the render controls.
#include <gtest/gtest.h>

#include <QImage>
#include <QMouseEvent>
#include <QPixmap>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include "gui/kit/buttons.h"
#include "gui/kit/hdrslider.h"
#include "model/model_services.h"
#include "tests/gui/kit/kit_test_support.h"
#include "ui/preview/imagepreview.h"
#include "ui/preview/previewlabel.h"

namespace {

// The tests work a real HDRImagePreview through its buttons, slots and mouse events and read back
// zoom, scroll bars and button states. Real-time and preview mode are switches shared by the whole
// process, so the fixture turns both on before it builds the view and again after destroying it.
// Tests that need scroll bars show the view with a fixed scroll area before they set a picture;
// those about zoom figures alone leave it hidden. The PreviewControls tests build their own views
// because modes or screen size differ there.
QPixmap Solid(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(90, 120, 150));
    return QPixmap::fromImage(image);
}

// A shown view without toolbar whose scroll area has the given fixed size.
class PreviewFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetRealTimeMode(true);
        SetPreviewMode(true);
        // The modes are set before this line because a new view takes the state of its buttons
        // from them.
        view = std::make_unique<HDRImagePreview>(nullptr, nullptr);
    }
    void ShowWithArea(int width, int height)
    {
        // The size is fixed before showing, and the wait lets the layout finish, since the ranges
        // of the scroll bars follow from the visible area.
        view->scrollArea()->setFixedSize(width, height);
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    }
    void TearDown() override
    {
        // The view goes first, so that no live view is left when the modes are set back.
        view.reset();
        SetRealTimeMode(true);
        SetPreviewMode(true);
    }
    // Declared before the view, so the screen size is in force when the view is built and is still
    // there when the view is destroyed.
    kit_test::StyleScope style{0, QSize(1920, 1080)};
    std::unique_ptr<HDRImagePreview> view;
};

}  // namespace

TEST_F(PreviewFixture, ZoomButtonsStepOnTheQuarterGridAndStayInRange)
{
    ASSERT_EQ(view->zoomSlider()->maximum(), 1000) << "small screen class";
    struct Case {
        int from;
        bool in;
        int to;
    };
    // A step goes to the next multiple of 25 in its direction: 110 becomes 125 going in and 100
    // going out. From 20 the next one down would be 0, which is raised to the lower limit of 5.
    for (const Case c : {Case{100, true, 125}, Case{110, true, 125}, Case{100, false, 75}, Case{110, false, 100},
                         Case{20, false, 5}, Case{1000, true, 1000}, Case{5, false, 5}}) {
        view->setZoom(c.from);
        // Fit is switched on before each step to show that the step ends it, even when the zoom is
        // already at its limit.
        view->fitButton()->setChecked(true);
        if (c.in)
            view->zoomInClicked();
        else
            view->zoomOutClicked();
        EXPECT_EQ(view->zoom(), c.to) << c.from << (c.in ? " in" : " out");
        EXPECT_FALSE(view->fitButton()->isChecked());
    }
}

TEST_F(PreviewFixture, WheelNotchesScaleByATenthAndAlwaysMove)
{
    struct Case {
        int from, delta, to;
    };
    // One notch of 120 changes the zoom by a tenth: 100 becomes 110 or 90. From 9 the result is
    // 9.9, which has to end at 10 and not be cut back to 9, or small zooms would be stuck. A turn
    // of 0 changes nothing, and 5 and 1000 stay the limits.
    for (const Case c : {Case{100, 120, 110}, Case{100, -120, 90}, Case{5, -120, 5}, Case{9, 120, 10},
                         Case{100, 0, 100}, Case{1000, 120, 1000}}) {
        view->setZoom(c.from);
        view->wheelZoom(c.delta, QPoint(0, 0));
        EXPECT_EQ(view->zoom(), c.to) << c.from << " by " << c.delta;
    }
}

TEST_F(PreviewFixture, FitToScreenLeavesOnePercentMargin)
{
    view->setPreviewPixmap(Solid(4000, 3000));
    struct Case {
        int width, height, zoom;
    };
    // The smaller of the two ratios counts, less one percent and cut to a whole number. 1000 x 600
    // gives 25 and 20 percent, so 20 * 0.99 = 19.8 becomes 19; 1000 x 1000 is limited by the
    // width, and 24.75 becomes 24.
    for (const Case c : {Case{1000, 600, 19}, Case{1000, 1000, 24}, Case{1000, 750, 24}}) {
        view->scrollArea()->setFixedSize(c.width, c.height);
        view->fitToScreenClicked();
        EXPECT_EQ(view->zoom(), c.zoom) << c.width << " x " << c.height;
        EXPECT_EQ(view->label()->size(), QSize(4000 * c.zoom / 100, 3000 * c.zoom / 100));
    }
}

TEST_F(PreviewFixture, DoubleClicksAlternateBetweenFitAndActualSize)
{
    ShowWithArea(400, 300);
    view->setPreviewPixmap(Solid(800, 600));
    view->doubleClick();
    EXPECT_TRUE(view->fitButton()->isChecked());
    // 400 of 800 pixels is 50 percent, and with the margin 49.5, cut to 49.
    EXPECT_EQ(view->zoom(), 49);
    view->doubleClick();
    EXPECT_FALSE(view->fitButton()->isChecked());
    EXPECT_EQ(view->zoom(), 100);
}

TEST_F(PreviewFixture, SameSizePictureKeepsTheScrollPositionAnotherSizeIsCentred)
{
    ShowWithArea(200, 100);
    view->setPreviewPixmap(Solid(800, 600));
    QScrollBar* h = view->scrollArea()->horizontalScrollBar();
    QScrollBar* v = view->scrollArea()->verticalScrollBar();
    // Without a range the bar would clamp every value to 0, and the comparison below would say
    // nothing.
    ASSERT_GT(h->maximum(), 0);
    h->setValue(37);
    v->setValue(411);
    view->setPreviewPixmap(Solid(800, 600));
    EXPECT_EQ(h->value(), 37);
    EXPECT_EQ(v->value(), 411);

    // The width alone differs, and that is enough to drop the old position and centre both bars.
    view->setPreviewPixmap(Solid(1000, 600));
    EXPECT_EQ(h->value(), h->maximum() / 2);
    EXPECT_EQ(v->value(), v->maximum() / 2);
}

TEST_F(PreviewFixture, RestoreBringsBackZoomAndScrollOfTheSave)
{
    ShowWithArea(300, 200);
    view->setPreviewPixmap(Solid(1200, 900));
    view->setZoom(150);
    // At 150 percent the label becomes 1800 x 1350. It is resized before the bars are set because
    // a scroll bar clamps a new value to the range it has at that moment.
    view->resizeLabel(true);
    view->scrollArea()->horizontalScrollBar()->setValue(321);
    view->scrollArea()->verticalScrollBar()->setValue(654);
    view->saveViewState();

    // Fit, a zoom step and a drag change zoom and scroll position between saving and restoring.
    view->fitToScreenAndCheck();
    view->zoomInClicked();
    view->cursorDrag(-40, 25, 10, 10);
    view->restoreViewState();
    EXPECT_EQ(view->zoom(), 150);
    EXPECT_EQ(view->scrollArea()->horizontalScrollBar()->value(), 321);
    EXPECT_EQ(view->scrollArea()->verticalScrollBar()->value(), 654);
    EXPECT_FALSE(view->fitButton()->isChecked());
}

TEST_F(PreviewFixture, DragMovesTheBarsByThePointerDistanceWithinTheirRange)
{
    ShowWithArea(300, 200);
    // The picture is wider than the area but lower, so only the horizontal bar gets a range.
    view->setPreviewPixmap(Solid(600, 150));
    QScrollBar* h = view->scrollArea()->horizontalScrollBar();
    QScrollBar* v = view->scrollArea()->verticalScrollBar();
    ASSERT_GT(h->maximum(), 100);
    ASSERT_EQ(v->maximum(), 0);
    // The first two arguments are the distance moved and the last two the bar positions it counts
    // from: 40 + 30 = 70 across, while 0 + 50 has no range to go to.
    view->cursorDrag(30, 50, 40, 0);
    EXPECT_EQ(h->value(), 70);
    EXPECT_EQ(v->value(), 0) << "a bar without range stays at 0";
    // 40 - 100 = -60 lies below the range and ends at 0.
    view->cursorDrag(-100, 0, 40, 0);
    EXPECT_EQ(h->value(), 0);
}

TEST_F(PreviewFixture, RightButtonAsksForTheUnprocessedImageUntilRelease)
{
    ShowWithArea(200, 100);
    QSignalSpy swap(view->scrollArea(), &_QScrollArea::SigSwapImage);
    // A Qt scroll area gets its mouse events through the viewport, so they are sent there.
    QWidget* viewport = view->scrollArea()->viewport();
    QTest::mousePress(viewport, Qt::RightButton, {}, QPoint(20, 20));
    // The test stops when the signal is absent, because reading the first entry of an empty spy
    // would be out of bounds.
    ASSERT_EQ(swap.count(), 1);
    EXPECT_TRUE(swap.at(0).at(0).toBool());
    EXPECT_TRUE(view->scrollArea()->isPressed());
    QTest::mouseRelease(viewport, Qt::RightButton, {}, QPoint(20, 20));
    ASSERT_EQ(swap.count(), 2);
    EXPECT_FALSE(swap.at(1).at(0).toBool());
    EXPECT_FALSE(view->scrollArea()->isPressed());

    QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(swap.count(), 2) << "the left button pans only";
}

TEST(PreviewControls, PreviewModeOnTurnsRealTimeOnAndRealTimeTogglesDarkenRefresh)
{
    kit_test::StyleScope style{0, QSize(1920, 1080)};
    // Both modes have to be off before the view is built, so that it starts with refresh enabled.
    SetPreviewMode(false);
    SetRealTimeMode(false);
    HDRImagePreview view(nullptr, nullptr);
    EXPECT_TRUE(view.refreshButton()->isEnabled()) << "refresh is offered while real time is off";
    QSignalSpy realTime(&view, &HDRImagePreview::realTimeModeToggled);
    // One click has two effects: preview mode switches real time on, and real time in turn
    // disables refresh.
    view.previewModeButton()->click();
    ASSERT_EQ(realTime.count(), 1);
    EXPECT_TRUE(realTime.at(0).at(0).toBool());
    EXPECT_TRUE(view.realTimeButton()->isChecked());
    EXPECT_FALSE(view.refreshButton()->isEnabled());

    // Refresh is already off at this point. It is lit by hand so that the next switch has
    // something to darken.
    view.setRefreshEnabled(true);
    view.realTimeModeClicked();
    EXPECT_FALSE(view.realTimeButton()->isChecked());
    EXPECT_FALSE(view.refreshButton()->isEnabled()) << "switching real time off darkens refresh as well";
    // Both modes go back to on, the same state the fixture leaves behind.
    SetPreviewMode(true);
    SetRealTimeMode(true);
}

TEST(PreviewControls, RefreshStaysLitThroughTheClosingCallAfterACancelledRender)
{
    kit_test::StyleScope style{0, QSize(1920, 1080)};
    HDRImagePreview view(nullptr, nullptr);
    view.setRefreshEnabled(true);
    view.setRefreshLock(true);
    // The lock swallows this one call to disable refresh and is used up by it, so the same call
    // further down takes effect.
    view.setRefreshEnabled(false);
    EXPECT_TRUE(view.isRefreshEnabled());
    view.setRefreshEnabled(false);
    EXPECT_FALSE(view.isRefreshEnabled()) << "the lock holds for one call only";
}

TEST(PreviewControls, ZoomRangeAndButtonsGrowWithTheScreenClass)
{
    struct Case {
        QSize desktop;
        int maximum, button, sliderWidth;
    };
    for (const Case c : {Case{QSize(1920, 1080), 1000, 40, 220}, Case{QSize(2560, 1440), 1500, 44, 220},
                         Case{QSize(3840, 2160), 2000, 52, 300}}) {
        // The scope is made inside the loop and before the view, so each view is built for the
        // screen size of its own case.
        kit_test::StyleScope style{0, c.desktop};
        HDRImagePreview view(nullptr, nullptr);
        EXPECT_EQ(view.zoomSlider()->maximum(), c.maximum) << c.desktop.width();
        EXPECT_EQ(view.actualSizeButton()->size(), QSize(c.button, c.button));
        EXPECT_EQ(view.zoomSlider()->width(), c.sliderWidth);
    }
}
