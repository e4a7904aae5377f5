// The radar and zoom controls and the central pages: the zoom frame, its cross, dragging beyond the
// picture, the slider's ends, the disabled states, and Escape on the pages.
#include "tests/ui/painters/selectivepainter_test_support.h"

#include <QPushButton>
#include <QShortcut>
#include <QSignalSpy>

#include "gui/kit/collapsible.h"
#include "gui/kit/sliders.h"
#include "ui/painters/sepa_colorwheel.h"

using namespace sepa_test;

namespace {

// Moves the shown part of an 800 x 600 picture through the radar and the zoom slider, and switches
// the central pages, checking that view, radar and controls agree. A drag on the radar changes the
// view, and the radar's frame then follows the view's area, both given as fractions of the
// picture. Opening a page other than the view stops painting and disables the main controls;
// closing it leads back to page 0.
class RadarAndPages : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        Open(800, 600);
        ASSERT_FALSE(HasFatalFailure());
        // The section is unfolded before the radar's picture rectangle is checked. The drag and
        // pixel tests take their positions from that rectangle, so an empty one ends SetUp.
        window->MainControls()->Section()->setExpanded(true);
        radar = window->MainControls()->Radar();
        ASSERT_FALSE(radar->PixmapRect().isEmpty());
    }

    CSePa_Radar* radar = nullptr;
};

}  // namespace

TEST_F(RadarAndPages, AtZoomOneTheFrameCoversTheOverview)
{
    EXPECT_EQ(radar->ZoomArea(), QRectF(0.0, 0.0, 1.0, 1.0));
    EXPECT_EQ(radar->ZoomFrame(), radar->PixmapRect());
}

TEST_F(RadarAndPages, AFrameBelowFivePixelsBecomesACross)
{
    // A thousandth of the picture is less than a pixel on the radar, so the frame falls under the
    // limit of five.
    radar->OnSetZoomAera(QRectF(0.5, 0.5, 0.001, 0.001));
    const QRect frame = radar->ZoomFrame();
    ASSERT_LT(frame.width(), 5);
    const QImage shown = radar->grab().toImage();
    // QRect's right() and bottom() are the last pixels inside, so halving these sums gives the
    // middle pixel on which the arms of the cross meet.
    const QPoint centre((frame.left() + frame.right()) / 2, (frame.top() + frame.bottom()) / 2);
    EXPECT_EQ(shown.pixelColor(centre + QPoint(2, 2)), QColor(Qt::white));
    EXPECT_EQ(shown.pixelColor(centre + QPoint(-2, 2)), QColor(Qt::white));
    EXPECT_NE(shown.pixelColor(centre + QPoint(2, 0)), QColor(Qt::white)) << "a diagonal cross, no box";
}

TEST_F(RadarAndPages, DraggingBeyondThePictureStopsAtTheBorder)
{
    // At zoom 1 the whole picture is visible and a drag could not move anything; at 2 there is
    // room to move.
    View()->SetZoom(QPointF(0.5, 0.5), 2.0f);
    const QRect r = radar->PixmapRect();
    QTest::mousePress(radar, Qt::LeftButton, {}, r.center());
    QTest::mouseMove(radar, r.bottomRight() + QPoint(30, 30));
    QTest::mouseRelease(radar, Qt::LeftButton, {}, r.bottomRight() + QPoint(30, 30));
    // The view's shown part ends at the picture's right and bottom edges (within a screen pixel), and
    // a second drag further out changes nothing.
    const QRectF area = View()->ZoomArea();
    EXPECT_NEAR(area.right(), 1.0, 0.01);
    EXPECT_NEAR(area.bottom(), 1.0, 0.01);
    // A shown part that ends at 1.0 and is half the picture wide has its centre at 0.75. The bound
    // of 0.6 holds for any part narrower than 0.8.
    EXPECT_GT(View()->ZoomCenter().x(), 0.6);
    EXPECT_GT(View()->ZoomCenter().y(), 0.6);
    const QPointF centre = View()->ZoomCenter();
    QTest::mousePress(radar, Qt::LeftButton, {}, r.center());
    QTest::mouseMove(radar, r.bottomRight() + QPoint(60, 60));
    QTest::mouseRelease(radar, Qt::LeftButton, {}, r.bottomRight() + QPoint(60, 60));
    EXPECT_EQ(View()->ZoomCenter(), centre);
    EXPECT_EQ(radar->ZoomArea(), View()->ZoomArea()) << "the frame follows the view";
}

TEST_F(RadarAndPages, SliderEndsGiveOneAndTheMaximum)
{
    GUI::CSlider* slider = window->MainControls()->ZoomSlider();
    // The maximum comes first because the view starts at zoom 1. The move to 0 is then a real
    // change, and it leaves the zoom at which the 1:1 button is checked.
    slider->SetValue(100, false);
    EXPECT_EQ(View()->Zoom(), View()->GetMaxZoom());
    slider->SetValue(0, false);
    EXPECT_EQ(View()->Zoom(), 1.0f);
    EXPECT_FALSE(window->MainControls()->OneToOneButton()->isEnabled()) << "800 x 600 fits: 1:1 is the fitted view";
}

TEST_F(RadarAndPages, PickMaskModeAndOtherPagesDisableTheSection)
{
    window->Painter()->SetActive(7, -1);
    window->Update(0);
    EXPECT_FALSE(window->MainControls()->isEnabled());
    EXPECT_FALSE(window->PageControls()->isEnabled());
    // Mode 7 disables the section by itself, so it has to be off before the last check can find
    // the section enabled again.
    window->Painter()->SetActive(0, -1);
    window->CentralControls()->OnOpenColorWheel(0, Qt::red);
    EXPECT_FALSE(window->MainControls()->isEnabled());
    window->CentralControls()->OnCloseCentralControls();
    EXPECT_TRUE(window->MainControls()->isEnabled());
}

TEST_F(RadarAndPages, EscapeReturnsToTheViewFromAnotherPageOnly)
{
    // A key press triggers a shortcut only in the active window, so the test stops here if the
    // window cannot be activated.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    CSePa_CentralControls* central = window->CentralControls();
    // Painting is switched on first; otherwise mode 0 after opening the page would prove nothing.
    window->PaintControls()->EditButton(0)->click();
    central->OnOpenSelector(3);
    EXPECT_EQ(central->CurrentPage(), 1);
    EXPECT_EQ(window->Painter()->GetMode(), 0) << "opening a page stops painting";
    central->OnOpenColorWheel(1, Qt::blue);
    EXPECT_EQ(central->CurrentPage(), 2);
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_EQ(central->CurrentPage(), 0) << "back to the view, not to the selector";
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(central->CloseShortcut()->isEnabled()) << "on the view page Escape is not the page's";
}

// Page 2 is the colour wheel: opening it hands the wheel its colour id and colour, its close and its
// choice both lead back to the view, and the choice comes with the id it was opened with.
TEST_F(RadarAndPages, ColourWheelPageTakesItsIdAndColourAndClosesToTheView)
{
    CSePa_CentralControls* central = window->CentralControls();
    CSePa_ColorWheel* wheel = central->ColorWheel();
    ASSERT_NE(wheel, nullptr);
    ASSERT_EQ(central->Page(2), wheel);
    QSignalSpy chosen(wheel, &CSePa_ColorWheel::SigColorSelect);

    central->OnOpenColorWheel(7, QColor(200, 30, 30));
    EXPECT_EQ(central->CurrentPage(), 2);
    EXPECT_EQ(wheel->ColorId(), 7);
    EXPECT_EQ(wheel->CurrentColor(), QColor(200, 30, 30));
    EXPECT_TRUE(central->CloseShortcut()->isEnabled());
    wheel->CloseButton()->click();
    EXPECT_EQ(central->CurrentPage(), 0);
    EXPECT_FALSE(central->CloseShortcut()->isEnabled());

    central->OnOpenColorWheel(3, Qt::blue);
    wheel->OnColorSelect(QColor(0, 255, 0));
    EXPECT_EQ(central->CurrentPage(), 0);
    // The spy has listened since before the first opening, so a count of one also shows that the
    // wheel's close button sends no choice. The id is 3, from the second opening, not the earlier
    // 7.
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.at(0).at(0).toInt(), 3);
    EXPECT_EQ(chosen.at(0).at(1).value<QColor>(), QColor(0, 255, 0));
}
