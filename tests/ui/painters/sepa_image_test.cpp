// The painting view: zoom geometry, zoom steps and limits, double clicks, the right button's unpainted
// picture, strokes that leave the view, and repeated presses.
#include "tests/ui/painters/selectivepainter_test_support.h"

#include <QEnterEvent>

using namespace sepa_test;

namespace {

// A view of exactly 800 x 600 outside the window's layout, over the window's painter.
class PaintingView : public WindowTest {
protected:
    void OpenView(int width, int height, QSize viewSize = QSize(800, 600))
    {
        Open(width, height, false);
        // An ASSERT in a called function leaves only that function, so OpenView() and its callers
        // ask for a fatal failure before they use a view that may not exist.
        ASSERT_FALSE(HasFatalFailure());
        view = std::make_unique<CSePa_Image>(window.get());
        view->resize(viewSize);
        // The window would hand the view's flags back to it.
        QObject::connect(view.get(), &CSePa_Image::SigUpdate, view.get(), &CSePa_Image::Update);
        view->show();
        view->Update(1);
        // The display image has the picture's own size, not the view's, so tests can read it with
        // image coordinates at any zoom.
        ASSERT_EQ(view->DisplayImage().size(), QSize(width, height));
    }
    QPoint Centre() const { return view->DisplayedRect().center(); }
    void TearDown() override
    {
        // The view was built on the window's pointer, so it is destroyed before the base class
        // takes the window down.
        view.reset();
        WindowTest::TearDown();
    }

    std::unique_ptr<CSePa_Image> view;
};

}  // namespace

TEST_F(PaintingView, ZoomTwoOfALargeImageCoversTheViewWithinTheCentreRange)
{
    OpenView(4000, 3000);
    ASSERT_FALSE(HasFatalFailure());
    // 4000 x 3000 and 800 x 600 have the same shape, so the fitted picture fills the view without
    // a border at a scale of 0.2.
    EXPECT_EQ(view->DisplayedRect(), QRect(0, 0, 800, 600));
    EXPECT_EQ(view->ZoomArea(), QRectF(0.0, 0.0, 1.0, 1.0));
    struct Case {
        QPointF asked, kept;
    };
    // At zoom 2 half of the picture is visible in each direction, so the centre has to stay within
    // 0.25 to 0.75 or the view would show space beyond the edge.
    const Case cases[] = {{{0.5, 0.5}, {0.5, 0.5}}, {{0.0, 0.1}, {0.25, 0.25}}, {{1.0, 0.9}, {0.75, 0.75}}};
    for (const Case& c : cases) {
        view->SetZoom(c.asked, 2.0f);
        EXPECT_EQ(view->ZoomCenter(), c.kept);
        EXPECT_EQ(view->DisplayedRect().size(), QSize(1600, 1200));
    }
    view->SetZoom(QPointF(0.5, 0.5), 2.0f);
    // The left edge is 400 - 1600 / 2 = -400 and the top 300 - 1200 / 2 = -300.
    EXPECT_EQ(view->DisplayedRect(), QRect(-400, -300, 1600, 1200));
    EXPECT_EQ(view->ZoomArea(), QRectF(0.25, 0.25, 0.5, 0.5));
    // The view's corner is 400 of 1600 displayed pixels into the picture: 400 / 1600 x 4000 =
    // 1000, and 300 / 1200 x 3000 = 750.
    EXPECT_EQ(view->MapToImagePixel(QPoint(0, 0)), QPoint(1000, 750));
}

TEST_F(PaintingView, WheelStepsStopExactlyAtTheLimits)
{
    OpenView(4000, 3000);
    ASSERT_FALSE(HasFatalFailure());
    const float maximum = view->GetMaxZoom();
    EXPECT_GT(maximum, 1.0f);
    // Far more steps than the range needs. The exact comparisons below demand that the last step
    // lands on the limit itself, not just near it.
    for (int i = 0; i < 200; ++i) view->OnWheel(120);
    EXPECT_EQ(view->Zoom(), maximum);
    EXPECT_EQ(view->GetZoomRel(), 1.0f);
    for (int i = 0; i < 200; ++i) view->OnWheel(-120);
    EXPECT_EQ(view->Zoom(), 1.0f);
    view->OnZoom1To1();
    // The fitted scale is 0.2, so one to one is 1 / 0.2 = 5.
    EXPECT_FLOAT_EQ(view->Zoom(), 5.0f) << "one image pixel per view pixel";
}

TEST_F(PaintingView, OneToOneOfAnImageSmallerThanTheViewIsTheFittedView)
{
    OpenView(400, 300);
    ASSERT_FALSE(HasFatalFailure());
    // One to one would need no zoom above the fitted view, and 1 is the lower limit.
    view->OnZoom1To1();
    EXPECT_EQ(view->Zoom(), 1.0f);
}

TEST_F(PaintingView, DoubleClicksToggleOnlyOverTheImageAndByMode)
{
    OpenView(1600, 1200, QSize(800, 400));  // space beside the fitted picture
    ASSERT_FALSE(HasFatalFailure());
    // 1600 x 1200 fits a height of 400 as about 533 x 400, which leaves about 133 pixels on each
    // side; x = 5 is therefore beside the picture.
    ASSERT_GT(view->DisplayedRect().left(), 20);
    QTest::mouseDClick(view.get(), Qt::LeftButton, {}, QPoint(5, 200));
    EXPECT_EQ(view->Zoom(), 1.0f) << "beside the image at zoom 1";
    QTest::mouseDClick(view.get(), Qt::LeftButton, {}, Centre());
    EXPECT_GT(view->Zoom(), 1.0f);
    // The picture is enlarged at this moment, so the double click goes back to 1 wherever it
    // lands.
    QTest::mouseDClick(view.get(), Qt::LeftButton, {}, QPoint(400, 5));
    EXPECT_EQ(view->Zoom(), 1.0f) << "any other zoom goes back to 1";

    SetMode(5);  // pick: only the right button zooms
    view->SetHoverPoint(Centre() + QPoint(3, 0));  // a pointer move: the next press is a new one
    QTest::mouseDClick(view.get(), Qt::LeftButton, {}, Centre());
    EXPECT_EQ(view->Zoom(), 1.0f);
}

TEST_F(PaintingView, TheRightButtonShowsTheUnpaintedImageAndHidesTheBrushAfterThreePixels)
{
    OpenView(400, 300);
    ASSERT_FALSE(HasFatalFailure());
    SetMode(0);  // Add
    uint16_t* result = window->Painter()->GetResultImage().GetData();
    // Blackens one pixel of the result, row 150 and column 150, three samples wide. The source
    // picture keeps its colour there, so this pixel tells which of the two is displayed.
    std::fill(result + (150 * 400 + 150) * 3, result + (150 * 400 + 151) * 3, uint16_t(0));
    view->Update(1);
    const QPoint at = Centre();
    EXPECT_EQ(view->DisplayImage().pixelColor(150, 150), QColor(0, 0, 0));
    QSignalSpy updates(view.get(), &CSePa_Image::SigUpdate);
    QTest::mousePress(view.get(), Qt::RightButton, {}, at);
    EXPECT_TRUE(view->IsRightButtonHeld());
    // A press reports 1, while the release after a moved pan reports 5.
    EXPECT_EQ(updates.takeLast().at(0).toUInt(), 1u);
    view->Update(1);
    EXPECT_NE(view->DisplayImage().pixelColor(150, 150), QColor(0, 0, 0));
    // Two pixels are still taken as a steady hand; the third makes it a pan.
    QTest::mouseMove(view.get(), at + QPoint(2, 0));
    EXPECT_FALSE(view->IsPanMoved());
    QTest::mouseMove(view.get(), at + QPoint(3, 0));
    EXPECT_TRUE(view->IsPanMoved());
    QTest::mouseRelease(view.get(), Qt::RightButton, {}, at + QPoint(3, 0));
    EXPECT_EQ(updates.takeLast().at(0).toUInt(), 5u);
    view->Update(1);
    EXPECT_EQ(view->DisplayImage().pixelColor(150, 150), QColor(0, 0, 0));
}

TEST_F(PaintingView, LeavingMidStrokeContinuesAtTheEdge)
{
    OpenView(400, 300);
    ASSERT_FALSE(HasFatalFailure());
    SetMode(0);
    QTest::mouseMove(view.get(), Centre());
    QTest::mousePress(view.get(), Qt::LeftButton, {}, Centre());
    // Shows that the stroke is open before the pointer leaves; without it the checks below would
    // not be about a stroke.
    ASSERT_EQ(window->Painter()->GetBlockState(), 1);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(view.get(), &leave);
    EXPECT_EQ(view->HoverPoint(), Centre()) << "the hover point stays while drawing";
    // x = -40 is outside the view, so the hover point is held at the left edge of the visible
    // image and keeps its own y.
    QTest::mouseMove(view.get(), QPoint(-40, Centre().y()));
    EXPECT_EQ(view->HoverPoint(), QPoint(view->GetVisibleImageRect().left(), Centre().y()));
    QTest::mouseRelease(view.get(), Qt::LeftButton, {}, QPoint(-40, Centre().y()));
    // Row 150, column 0: the first sample of the middle row.
    EXPECT_GT(window->Mask(0)[150 * 400], 0) << "the stroke reached the left edge";
}

TEST_F(PaintingView, ASecondPressAtTheSamePointStartsNoFillOrPick)
{
    OpenView(400, 300);
    ASSERT_FALSE(HasFatalFailure());
    for (int button : {6, 5}) {
        SetMode(button);
        // Presses further apart than a double click.
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        // The first press must differ from the last known point, or it would be refused like the
        // second one below.
        view->SetHoverPoint(Centre() + QPoint(1, 1));  // a pointer move: the next press is a new one
        QTest::mousePress(view.get(), Qt::LeftButton, {}, Centre());
        EXPECT_NE(window->Painter()->GetBlockState(), 0) << button;
        QTest::mouseRelease(view.get(), Qt::LeftButton, {}, Centre());
        // With this wait the second press cannot count as a double click, so its refusal comes
        // from the unchanged point alone.
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        QTest::mousePress(view.get(), Qt::LeftButton, {}, Centre());
        EXPECT_EQ(window->Painter()->GetBlockState(), 0) << button;
        QTest::mouseRelease(view.get(), Qt::LeftButton, {}, Centre());
    }
}

// A double click as the system delivers it: press, release, double click, release.
TEST_F(PaintingView, LeftDoubleClickInFillModeFillsOnceAndTogglesTheZoom)
{
    OpenView(1600, 1200);  // larger than the view: 1:1 zooms in
    ASSERT_FALSE(HasFatalFailure());
    struct Case {
        const char* name;
        int button;
        bool fills, zooms;
    };
    const Case cases[] = {{"fill", 6, true, true}, {"pick", 5, false, false}};
    for (const Case& c : cases) {
        // Mask and zoom are put back for each case; otherwise the fill and zoom of the first case
        // would still show in the second.
        window->Masks()->ClearSelectedMask();
        view->OnZoomMin();
        SetMode(c.button);
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        view->SetHoverPoint(Centre() + QPoint(2, 2));  // a pointer move: the press is a new one
        const QPoint at = Centre();
        QTest::mousePress(view.get(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(view.get(), Qt::LeftButton, {}, at);
        // QTest::mouseDClick() would add presses of its own, so the double click event is built by
        // hand.
        QMouseEvent twice(QEvent::MouseButtonDblClick, QPointF(at), view->mapToGlobal(QPointF(at)), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view.get(), &twice);
        QTest::mouseRelease(view.get(), Qt::LeftButton, {}, at);
        const uint16_t* mask = window->Mask(0);
        if (c.fills) {
            // Row 600, column 800 is the middle of the 1600 x 1200 mask, below the clicked centre
            // of the fitted view.
            EXPECT_GT(mask[600 * 1600 + 800], 0) << c.name;
        }
        EXPECT_EQ(window->Painter()->GetBlockState(), 0) << c.name << ": no block left open";
        EXPECT_EQ(view->Zoom() > 1.0f, c.zooms) << c.name;
    }
}
