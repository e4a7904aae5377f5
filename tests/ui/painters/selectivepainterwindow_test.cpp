// The selective painter window: opening over the current image, the refusals of Init, closing with the
// masks kept, a real stroke through the view, and the geometry commands on the masks.
#include "tests/ui/painters/selectivepainter_test_support.h"

#include <QDir>
#include <QSignalSpy>
#include <algorithm>
#include <vector>

#include "gui/kit/collapsible.h"
#include "gui/kit/style.h"

using namespace sepa_test;

namespace {

// Puts the painter window through opening, refusal, closing, a brush stroke, rotation and crop,
// and checks that the window, its mask buffers and the block from GetPaintData stay in step. The
// fixture's tests work on a `window` fed by a fake `host`; Open or SetSize has to run before masks
// are read. Stroke sends real mouse events to the view, with PointOf turning image pixels into
// view points. The SelectivePainterShot tests build their own host and window under a given
// desktop size and measure pixels and widget rectangles of the laid out window.
class SelectivePainterWindow : public WindowTest {
protected:
    // Press at pixel `from`, moves along the row to `to`, release there.
    void Stroke(QPoint from, QPoint to)
    {
        QTest::mouseMove(View(), PointOf(from.x(), from.y()));
        QTest::mousePress(View(), Qt::LeftButton, {}, PointOf(from.x(), from.y()));
        // The moves go on in steps of 4 pixels, 11 of them from 130 to 170. When the length is not
        // a multiple of 4, the release alone reaches `to`.
        for (int x = from.x(); x <= to.x(); x += 4) QTest::mouseMove(View(), PointOf(x, from.y()));
        QTest::mouseRelease(View(), Qt::LeftButton, {}, PointOf(to.x(), to.y()));
    }
};

}  // namespace

TEST_F(SelectivePainterWindow, OpeningOffersOnlyTheCompositeTypeAndBuildsViewAndOverview)
{
    Open(400, 300, false);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(window->MaskControls()->EnabledTypes(), std::vector<int>({1}));
    EXPECT_EQ(window->Masks()->Selected(), CSePa_MaskDescription(1, 100));
    EXPECT_EQ(window->paintWidth(), 400);
    EXPECT_EQ(window->paintHeight(), 300);
    // Showing sends flags 3: the display image and the overview are built.
    EXPECT_TRUE(window->MainControls()->Radar()->pixmap().isNull());
    window->show();
    EXPECT_EQ(View()->DisplayImage().size(), QSize(400, 300));
    EXPECT_FALSE(window->MainControls()->Radar()->pixmap().isNull());
}

TEST_F(SelectivePainterWindow, InitRefusalsClearEverythingAndShowTheCriticalError)
{
    struct Case {
        const char* name;
        int width, height, flags;
        const char* text;
    };
    const Case cases[] = {
        {"no enabled type (Texture only)", 400, 300, 8, "Critical Error|A system error has occurred: Invalid parameter detected"},
        {"no current image", 0, 0, -1, "Critical Error|A system error has occurred: Invalid parameter detected"},
    };
    for (const Case& c : cases) {
        // Each case starts from masks of 400 x 300, so the zeros below prove that the refusal
        // cleared them; the first refusal has already emptied the window for the second case.
        window->SetSize(400, 300);
        host.SetImage(c.width, c.height);
        const auto text = CaptureNextBox();
        EXPECT_FALSE(window->Show(c.flags)) << c.name;
        EXPECT_EQ(*text, QString::fromLatin1(c.text)) << c.name;
        EXPECT_FALSE(window->isVisible()) << c.name;
        EXPECT_EQ(window->paintWidth(), 0) << c.name << ": cleared";
        EXPECT_EQ(window->GetPaintData()->maskWidth, 0) << c.name;
    }
}

TEST_F(SelectivePainterWindow, ClosingKeepsMasksAndTheBlockAndAClearEmptiesThem)
{
    host.SetImage(400, 300);
    // Show(-1) below does not return until the window closes, so the mask edits and the click on
    // the close button are queued to run inside it.
    test_support::WhenModal([this](QWidget*) {
        window->Mask(2)[5] = 777;
        window->MaskParam(2)->bOccupied = window->MaskParam(2)->bActive = true;
        window->PageControls()->CloseButton()->click();
    });
    EXPECT_TRUE(window->Show(-1));
    EXPECT_FALSE(window->isVisible());
    ASSERT_NE(window->Mask(2), nullptr);
    EXPECT_EQ(window->Mask(2)[5], 777);
    EXPECT_EQ(window->GetPaintData()->maskWidth, 400);
    // The block points at the container's own buffer instead of a copy, so both must stay valid
    // after the close and both must turn null on Clear.
    EXPECT_EQ(window->GetPaintData()->compositeMask[2], window->Mask(2));
    EXPECT_TRUE(View()->DisplayImage().isNull()) << "the view buffers go with the close";
    window->Clear();
    EXPECT_EQ(window->Mask(2), nullptr);
    EXPECT_EQ(window->GetPaintData()->compositeMask[2], nullptr);
}

TEST_F(SelectivePainterWindow, AStrokeFillsTheMaskAndChangesTheResultOnlyInsideIt)
{
    Open(400, 300);
    ASSERT_FALSE(HasFatalFailure());
    window->PaintControls()->EditButton(0)->click();  // Add
    ASSERT_EQ(window->Painter()->GetMode(), 1);
    window->PaintControls()->Slider(CSePa_PaintControls::eSIZE)->SetValue(150, false);
    uint16_t* picture = window->Image(0);  // the composite mask's own picture: the stroke lays it in
    ASSERT_NE(picture, nullptr);
    // Three samples per pixel, so 360000 in all. The flat 2000 has to differ from the host's
    // picture, or the count of changed pixels below would stay at zero.
    std::fill(picture, picture + 400 * 300 * 3, uint16_t(2000));
    window->Images()->GetImageBuffer(0)->GetParam()->bOccupied = true;
    Stroke(QPoint(130, 150), QPoint(170, 150));

    const uint16_t* mask = window->Mask(0);
    ASSERT_NE(mask, nullptr);
    EXPECT_GT(mask[150 * 400 + 150], 0);
    EXPECT_EQ(mask[20 * 400 + 20], 0);
    EXPECT_TRUE(window->MaskParam(0)->bOccupied);
    EXPECT_TRUE(window->MaskParam(0)->bActive);
    Helper::CRGB48Buffer& result = window->Painter()->GetResultImage();
    int changed = 0, outside = 0;
    for (int i = 0; i < 400 * 300; ++i) {
        const bool differs = !std::equal(result.GetData() + i * 3, result.GetData() + i * 3 + 3, host.current.data() + i * 3);
        changed += differs;
        // Counts a pixel that changed although its mask value is 0. The soft edge of the stroke
        // does not count, since even a mask value of 1 allows a change.
        outside += differs && mask[i] == 0;
    }
    EXPECT_GT(changed, 100);
    EXPECT_EQ(outside, 0);
    // The view lays the mask's overlay over the result inside the stroke only.
    window->PaintControls()->OnStopPainting();
    const QImage shown = View()->grab().toImage();
    const QImage& display = View()->DisplayImage();
    EXPECT_NE(shown.pixel(PointOf(150, 150)), display.pixel(150, 150));
    EXPECT_EQ(shown.pixel(PointOf(20, 20)), display.pixel(20, 20));
}

TEST_F(SelectivePainterWindow, RotationsSwapContainersAndBlock)
{
    window->SetSize(4000, 3000);
    window->PerformRotateLeft();
    EXPECT_EQ(window->paintWidth(), 3000);
    EXPECT_EQ(window->paintHeight(), 4000);
    EXPECT_EQ(window->Images()->GetSize(), QSize(3000, 4000));
    EXPECT_EQ(window->GetPaintData()->maskWidth, 3000);
    EXPECT_EQ(window->GetPaintData()->maskHeight, 4000);
}

TEST_F(SelectivePainterWindow, ARefusedCropKeepsTheMasksAndOnlyShowsTheError)
{
    window->SetSize(400, 300);
    window->Mask(0)[10 * 400 + 10] = 500;
    window->MaskParam(0)->bOccupied = true;
    const auto text = CaptureNextBox();
    // The right edge of 500 lies outside the 400 pixel wide masks, so the crop is refused as a
    // whole and not clipped to 400.
    window->PerformCrop(0, 0, 500, 300);
    EXPECT_EQ(*text, QStringLiteral("Critical Error|A system error has occurred: Invalid parameter detected"));
    EXPECT_EQ(window->paintWidth(), 400);
    EXPECT_EQ(window->Mask(0)[10 * 400 + 10], 500);
}

TEST_F(SelectivePainterWindow, ACropOfAnotherImageSizeIsScaledToTheMasks)
{
    window->SetSize(400, 300);
    window->Mask(0)[60 * 400 + 110] = 500;  // (110, 60)
    window->MaskParam(0)->bOccupied = true;
    // The last two arguments give the size the crop rectangle was measured in. Against 800 x 600
    // the masks are half as large, so 200, 100, 800, 500 become 100, 50, 400, 250 and the new size
    // is 300 x 200.
    window->PerformCrop(200, 100, 800, 500, 800, 600);  // (100, 50) .. (400, 250) of the masks
    EXPECT_EQ(window->paintWidth(), 300);
    EXPECT_EQ(window->paintHeight(), 200);
    // The marked pixel moves by the crop's corner, (110 - 100, 60 - 50) = (10, 10), and its index
    // now uses the new width: 10 * 300 + 10 = 3010.
    EXPECT_EQ(window->Mask(0)[10 * 300 + 10], 500);
}

TEST_F(SelectivePainterWindow, CloseRequestsCloseOnlyOnTheViewPage)
{
    Open(400, 300);
    ASSERT_FALSE(HasFatalFailure());
    // With a selector open the view page is not in front: the page controls are disabled and
    // reject() has to leave the window open.
    window->CentralControls()->OnOpenSelector(0);
    window->reject();
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->PageControls()->isEnabled());
    window->CentralControls()->OnCloseCentralControls();
    EXPECT_TRUE(window->PageControls()->isEnabled());
    window->reject();
    EXPECT_FALSE(window->isVisible());
}

// The window with a painted composite mask over a synthetic picture at three desktop sizes (saved as
// selective_painter_small.png, _large.png and _1366.png when QUORREL_SCREENSHOT_DIR is set): the overlay
// shows inside the stroke and the plain picture outside.
TEST(SelectivePainterShot, ThePaintedMaskShowsOverThePicture)
{
    MP_InitLookupTables();
    struct Case {
        const char* name;
        QSize desktop;
    };
    const Case cases[] = {{"small", QSize(1920, 1080)}, {"large", QSize(3840, 2160)}, {"1366", QSize(1366, 768)}};
    for (const Case& c : cases) {
        {
            // The desktop size is in force before the window is built, because the window takes
            // its width from it: 90 percent, so 1728, 3456 and 1229 pixels, the last rounded down
            // from 1229.4.
            const Desktop desktop(c.desktop);
            painter_test::FakeHost host(1200, 800);
            for (int y = 0; y < 800; ++y)
                for (int x = 0; x < 1200; ++x) {
                    uint16_t* p = host.current.data() + (size_t(y) * 1200 + size_t(x)) * 3;
                    // Neither ramp wraps in 16 bits: the largest values are 1199 * 50 = 59950 and
                    // 799 * 70 = 55930. The colours thus change smoothly, without jumps that would
                    // upset the comparison in `near`.
                    p[0] = uint16_t(x * 50), p[1] = uint16_t(y * 70), p[2] = uint16_t(30000);
                }
            PaintRedPatch(host, 1200);
            CSelectivePainter window(nullptr);
            EXPECT_EQ(window.width(), c.desktop.width() * 9 / 10) << c.name;
            ASSERT_TRUE(window.Init(-1));
            window.show();
            QApplication::processEvents();
            CSePa_Image* view = window.View();
            const QRect d = view->DisplayedRect();
            ASSERT_FALSE(d.isEmpty()) << c.name;
            // Maps picture pixels to view points in whole numbers, multiplying before dividing;
            // with a displayed width of 600, x = 300 lands 150 points right of the left edge.
            const auto at = [&](int x, int y) { return QPoint(d.left() + x * d.width() / 1200, d.top() + y * d.height() / 800); };
            window.PaintControls()->EditButton(0)->click();
            window.PaintControls()->Slider(CSePa_PaintControls::eSIZE)->SetValue(150, false);
            QTest::mouseMove(view, at(300, 400));
            QTest::mousePress(view, Qt::LeftButton, {}, at(300, 400));
            // The path falls by 1 for 6 across, from (300, 400) to (900, 500), and passes (600,
            // 450), which is probed below.
            for (int x = 300; x <= 900; x += 10) QTest::mouseMove(view, at(x, 400 + (x - 300) / 6));
            QTest::mouseRelease(view, Qt::LeftButton, {}, at(900, 500));
            window.PaintControls()->OnStopPainting();
            const QImage shot = window.grab().toImage();
            // The shot covers the whole window while `at` gives points within the view, so the
            // view's corner is added to each probe.
            const QPoint origin = view->mapTo(&window, QPoint(0, 0));
            const QImage& display = view->DisplayImage();
            // Up to 8 of 255 steps per channel count as equal, which leaves room for the scaling
            // between the display image and the screen.
            const auto near = [](QColor a, QColor b) {
                return std::abs(a.red() - b.red()) <= 8 && std::abs(a.green() - b.green()) <= 8 && std::abs(a.blue() - b.blue()) <= 8;
            };
            EXPECT_FALSE(near(shot.pixelColor(origin + at(600, 450)), display.pixelColor(600, 450)))
                << c.name << ": the overlay inside the stroke";
            EXPECT_TRUE(near(shot.pixelColor(origin + at(1000, 700)), display.pixelColor(1000, 700)))
                << c.name << ": the picture outside";
            const QString folder = qEnvironmentVariable("QUORREL_SCREENSHOT_DIR");
            if (!folder.isEmpty()) {
                QDir().mkpath(folder);
                EXPECT_TRUE(shot.save(folder + QStringLiteral("/selective_painter_%1.png").arg(QLatin1String(c.name))));
            }
        }
    }
}

// At 1366 x 768 the brush tools' "Size", "Opacity", "Edge detection" and "Softness" were drawn over each
// other and over the save button, and the overview's zoom slider over the lower part of the overview.
TEST(SelectivePainterShot, BrushControlsAndOverviewKeepApartOnEveryScreen)
{
    MP_InitLookupTables();
    for (const QSize size : {QSize(1920, 1080), QSize(1366, 768)}) {
        SCOPED_TRACE(size.width());
        const Desktop desktop(size);
        painter_test::FakeHost host(1200, 800);
        CSelectivePainter window(nullptr);
        ASSERT_TRUE(window.Init(-1));
        window.show();
        QApplication::processEvents();
        CSePa_PaintControls* paint = window.PaintControls();
        paint->EditButton(0)->click();
        QApplication::processEvents();
        const auto place = [&window](const QWidget* w) { return QRect(w->mapTo(&window, QPoint(0, 0)), w->size()); };
        std::vector<const QWidget*> controls;
        for (const QWidget* w : paint->findChildren<QWidget*>()) {
            // Widgets inside a slider share its area by design and would be reported as overlaps,
            // so their slider alone stands for them.
            const bool partOfSlider = w->parentWidget() != nullptr && qobject_cast<GUI::CSlider*>(w->parentWidget());
            if (w->isVisible() && !partOfSlider &&
                (qobject_cast<const GUI::CSlider*>(w) != nullptr || qobject_cast<const GUI::CPushButton*>(w) != nullptr))
                controls.push_back(w);
        }
        // Without a lower bound of 13 the loops below could pass on an empty or nearly empty list.
        ASSERT_GE(controls.size(), 4u + 7u + 2u);
        const QRect frame = place(paint);
        for (size_t i = 0; i < controls.size(); ++i) {
            const QRect r = place(controls[i]);
            EXPECT_TRUE(frame.contains(r)) << controls[i]->metaObject()->className();
            // Keeping apart is not enough, since a layout could manage that by squeezing the
            // sliders below the width they ask for.
            if (const auto* slider = qobject_cast<const GUI::CSlider*>(controls[i]))
                EXPECT_GE(r.width(), slider->minimumSizeHint().width()) << "squeezed slider";
            // Runs over the earlier entries, so each pair is compared once and no widget with
            // itself; 13 controls give 78 pairs.
            for (size_t j = 0; j < i; ++j)
                EXPECT_FALSE(r.intersects(place(controls[j])))
                    << controls[i]->metaObject()->className() << " over " << controls[j]->metaObject()->className();
        }
        const CSePa_MainControls* overview = window.MainControls();
        overview->Section()->setExpanded(true);
        QApplication::processEvents();
        const QRect radar = place(overview->Radar());
        for (const QWidget* w : {static_cast<const QWidget*>(overview->ZoomSlider()),
                                 static_cast<const QWidget*>(overview->OneToOneButton())})
            EXPECT_FALSE(radar.intersects(place(w))) << w->metaObject()->className() << " over the overview";
        EXPECT_TRUE(QRect(QPoint(0, 0), window.size()).contains(place(overview)));
    }
}

// Before: at 1366 x 768 the open overview left the mask controls below it about 160 pixels, which showed
// only the top of their box.
TEST(SelectivePainterShot, TheMaskControlsKeepTheirRoomBelowAnOpenOverview)
{
    MP_InitLookupTables();
    for (const QSize size : {QSize(1920, 1080), QSize(1366, 768)}) {
        SCOPED_TRACE(size.width());
        const Desktop desktop(size);
        painter_test::FakeHost host(1200, 800);
        CSelectivePainter window(nullptr);
        ASSERT_TRUE(window.Init(-1));
        window.show();
        window.MainControls()->Section()->setExpanded(true);
        QApplication::processEvents();
        EXPECT_GE(window.MaskControls()->height(), 280);
        const QWidget* radar = window.MainControls()->Radar();
        EXPECT_GE(radar->height(), 96);
        // On the low screen the overview may leave the 4:3 shape, so the exact ratio is checked
        // from a height of 1080 up. The division rounds down: a width of 250 gives 187.
        if (size.height() >= 1080) EXPECT_EQ(radar->height(), radar->width() * 3 / 4) << "a tall screen keeps the 4:3 overview";
    }
}
