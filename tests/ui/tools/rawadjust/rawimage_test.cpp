// The RAW adjust preview inside its window (shown, not run modally): zoom limits and the double click,
// the rotation pick by mouse with its bounds, ending picks without a change, the grid's cell sizes, the
// centre cross, the angle marker, the red line and a moved line leaving nothing behind, the options area
// following the preview, and the last frame kept while a recalculation runs.
#include <gtest/gtest.h>

#include <QMouseEvent>
#include <cmath>
#include <QSignalSpy>
#include <QWheelEvent>
#include <algorithm>
#include <string>
#include <utility>

#include "gui/base/helpers.h"
#include "gui/kit/kit_helpers.h"
#include "gui/kit/sliders.h"
#include "tests/temp_home.h"
#include "tests/ui/tools/rawadjust/raw_window_support.h"
#include "ui/tools/rawadjust/rawareas.h"
#include "ui/tools/rawadjust/rawcontrols.h"
#include "ui/tools/rawadjust/rawimage.h"
#include "ui/tools/rawadjust/rawmodule.h"

namespace {

using R = SRawModuleData;
using namespace raw_window_test;

void Mouse(QWidget* widget, QEvent::Type type, QPointF at, Qt::MouseButton button = Qt::LeftButton)
{
    QMouseEvent event(type, at, widget->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : button,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : button, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

class RawPreview : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        Build(MakeSeries(1, 1200, 800), {1500, 900});
        window->Controls()->ResetControls();
        window->ExposureArea()->Rebuild();
        window->show();
        ASSERT_TRUE(WaitIdle());
        image = window->Image();
        image->UpdateImageRect();
        ASSERT_FALSE(image->ImageRect().isEmpty());
    }
    // A point of the picture from its relative position.
    QPointF At(double x, double y) const
    {
        const QRectF r = image->ImageRect();
        return {r.left() + x * r.width(), r.top() + y * r.height()};
    }
    // Draws a rotation line of the angle (degrees, counter-clockwise) and length from the picture's
    // middle: press, move, and, when release is set, release.
    void DrawLine(double angle, double length, bool release)
    {
        ASSERT_TRUE(WaitIdle());  // a pick cannot start while the last change is calculated
        Control<CRawModuleRotatePicker>(eITEM_ROTATEPICKER)->PickButton()->click();
        const QPointF start = At(0.4, 0.5);
        const double a = angle * M_PI / 180.0;
        const QPointF end = start + QPointF(length * std::cos(a), -length * std::sin(a));
        Mouse(image, QEvent::MouseButtonPress, start);
        Mouse(image, QEvent::MouseMove, end);
        if (release) Mouse(image, QEvent::MouseButtonRelease, end);
    }
    int Rotation() const { return Control<CRawModuleRotatePicker>(eITEM_ROTATEPICKER)->Slider()->GetValue(); }
    QColor CanvasAt(QPointF widgetPoint)
    {
        image->grab();
        const QPoint p = (widgetPoint - QPointF(image->contentsRect().topLeft())).toPoint();
        return image->Canvas().pixelColor(p);
    }
    // The reddest and the brightest pixel near a point of a line: antialiasing spreads a thin line.
    std::pair<QColor, QColor> LineColours(QPointF widgetPoint)
    {
        image->grab();
        const QPoint p = (widgetPoint - QPointF(image->contentsRect().topLeft())).toPoint();
        QColor reddest(0, 0, 0), brightest(0, 0, 0);
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) {
                const QColor c = image->Canvas().pixelColor(p + QPoint(dx, dy));
                if (c.red() - c.green() > reddest.red() - reddest.green()) reddest = c;
                if (qGray(c.rgb()) > qGray(brightest.rgb())) brightest = c;
            }
        return {reddest, brightest};
    }

    CRawModuleImage* image = nullptr;
};

TEST_F(RawPreview, ZoomStaysBetweenFitAndMaximumAndTheDoubleClickToggles)
{
    const QRectF inner = image->GetInnerRect();
    const float pixels = float(std::max(1200.0 / inner.width(), 800.0 / inner.height()));
    image->SetZoom(0.5f);
    EXPECT_FLOAT_EQ(image->Zoom(), 1.0f);
    image->SetZoom(1000.0f);
    EXPECT_FLOAT_EQ(image->Zoom(), image->MaxZoom());
    EXPECT_NEAR(image->MaxZoom(), float(Helper::MaxZoomFactor()) * pixels, 1e-3);

    image->SetZoom(1.0f);
    image->UpdateImageRect();
    const QPointF point = At(0.7, 0.6);
    QMouseEvent twice(QEvent::MouseButtonDblClick, point, image->mapToGlobal(point), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(image, &twice);
    EXPECT_NEAR(image->Zoom(), pixels, 1e-4);  // one screen pixel per picture pixel
    // The clicked point becomes the centre as far as the picture still covers the view.
    const auto centred = [](double at, double innerSide, double pictureSide) {
        const double v = innerSide / 2.0 / pictureSide;
        return pictureSide > innerSide ? std::clamp(at, v, 1.0 - v) : 0.5;
    };
    EXPECT_NEAR(image->Centre().x(), centred(0.7, inner.width(), 1200.0), 1e-6);
    EXPECT_NEAR(image->Centre().y(), centred(0.6, inner.height(), 800.0), 1e-6);
    EXPECT_GT(image->Centre().x(), 0.5);
    QApplication::sendEvent(image, &twice);
    EXPECT_FLOAT_EQ(image->Zoom(), 1.0f);
}

TEST_F(RawPreview, OptionsFollowTheWheelAndMidBrightnessIsNeutral)
{
    CRawModuleOptionsAera* options = window->OptionsArea();
    const QPointF at = At(0.5, 0.5);
    QWheelEvent wheel(at, image->mapToGlobal(at), {}, {0, 120}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    QApplication::sendEvent(image, &wheel);
    EXPECT_NEAR(image->Zoom(), 1.1f, 1e-5);
    EXPECT_GT(image->GetZoomSliderPos(), 0.0f);
    EXPECT_NEAR(Helper::ValueRel(*options->ZoomSlider()), image->GetZoomSliderPos(), 0.01f);

    EXPECT_TRUE(Helper::IsEqual(CRawModuleImage::GammaOfPosition(0.5f), 1.0f));
    EXPECT_NEAR(CRawModuleImage::PositionOfGamma(1.0f), 0.5f, 1e-6);
    EXPECT_NEAR(Helper::ValueRel(*options->BrightnessSlider()), 0.5f, 0.01f);
    const struct {
        float position, gamma;
    } curve[] = {{0.0f, 0.36f}, {1.0f, 3.8416f}, {0.25f, 0.64f}};
    for (const auto& c : curve) EXPECT_NEAR(CRawModuleImage::GammaOfPosition(c.position), c.gamma, 1e-4);
}

TEST_F(RawPreview, RotationPickTurnsTheLineOntoItsAxis)
{
    const struct {
        int start;
        float angle;
        int rotation;
    } lines[] = {{0, 10.0f, 600}, {0, 80.0f, -600}, {0, 350.0f, -600}, {0, 190.0f, 600}, {300, 10.0f, 900}};
    for (const auto& l : lines)
        EXPECT_EQ(CRawModuleImage::RotationForLine(l.start, l.angle), l.rotation) << l.angle;

    // Drawn with the mouse: 10° and then 80° (from the new rotation), both inside ±1200.
    DrawLine(10.0, 150.0, true);
    EXPECT_EQ(Rotation(), 600);
    EXPECT_EQ(image->Mode(), 0);
    EXPECT_EQ(window->BusyReceiver(), nullptr);  // the pick is over; the new rotation may be calculated
    DrawLine(80.0, 150.0, true);
    EXPECT_EQ(Rotation(), 0);

    // 30° needs 1800: skipped and logged, the pick ends.
    Output();
    DrawLine(30.0, 150.0, true);
    EXPECT_EQ(Rotation(), 0);
    EXPECT_NE(Output().find("CRawModuleImage::PickRotate -> Skipping rotate since angle is out of bounds."),
              std::string::npos);
    EXPECT_EQ(image->Mode(), 0);
}

TEST_F(RawPreview, EscapeAndAPlainClickEndARotationPickUnchanged)
{
    auto* picker = Control<CRawModuleRotatePicker>(eITEM_ROTATEPICKER);
    DrawLine(10.0, 150.0, false);
    ASSERT_EQ(image->Mode(), 3);
    EXPECT_TRUE(window->Controls()->AbortShortcut()->isEnabled());
    emit window->Controls()->AbortShortcut()->activated();
    EXPECT_EQ(image->Mode(), 0);
    EXPECT_FALSE(picker->PickButton()->isChecked());
    EXPECT_FALSE(window->IsBusy());

    picker->PickButton()->click();
    const QPointF p = At(0.5, 0.5);
    Mouse(image, QEvent::MouseButtonPress, p);
    Mouse(image, QEvent::MouseButtonRelease, p);
    EXPECT_EQ(image->Mode(), 0);
    EXPECT_EQ(Rotation(), 0);
    EXPECT_FALSE(window->IsBusy());
}

TEST_F(RawPreview, GridCellsMarkerAndCentreCross)
{
    const struct {
        QSize contents;
        float size;
        int cell;
    } cells[] = {{{600, 400}, 0.5f, 30}, {{600, 400}, 0.0f, 8}, {{600, 400}, 1.0f, 80}, {{200, 150}, 0.5f, 12}};
    for (const auto& c : cells)
        EXPECT_EQ(CRawModuleImage::GridCellSize(c.contents, c.size), c.cell) << c.contents.width() << " " << c.size;
    EXPECT_EQ(CRawModuleImage::AngleMarkerRadius(49.9f), 0.0f);
    EXPECT_EQ(CRawModuleImage::AngleMarkerRadius(50.0f), 50.0f);
    EXPECT_EQ(CRawModuleImage::AngleMarkerRadius(100.0f), 60.0f);

    // The centre cross only at zoom 1: the middle column holds more white then.
    auto* grid = Control<CRawModuleGridControl>(eITEM_GRID);
    window->Controls()->Section(grid->Group())->setExpanded(true);
    grid->GridButton()->click();
    grid->OpacitySlider()->SetValueRelSilent(1.0f, false);
    grid->OnGridOpacity();
    const auto whiteInMiddle = [&] {
        image->grab();
        EXPECT_TRUE(image->IsGridPainted());
        const QImage& canvas = image->Canvas();
        int n = 0;
        const int middle = (canvas.width() - 1) / 2;  // the cross runs through the contents' middle pixel
        for (int y = 0; y < canvas.height(); ++y) n += qGray(canvas.pixel(middle, y)) > 200 ? 1 : 0;
        return n;
    };
    const int atFit = whiteInMiddle();
    image->SetZoom(1.5f);
    const int zoomed = whiteInMiddle();
    EXPECT_GT(atFit, zoomed + image->Canvas().height() / 4);
}

TEST_F(RawPreview, RotationLineTurnsRedBeyondTheRange)
{
    DrawLine(10.0, 150.0, false);
    ASSERT_TRUE(image->IsRotationInBounds());
    const QLineF line = image->RotateLine();
    const QColor inside = LineColours(line.center()).second;
    EXPECT_GT(inside.green(), 180);
    EXPECT_GT(inside.blue(), 180);

    Mouse(image, QEvent::MouseMove, line.p1() + QPointF(150.0 * std::cos(M_PI / 6), -150.0 * std::sin(M_PI / 6)));
    ASSERT_FALSE(image->IsRotationInBounds());
    const auto [beyond, brightest] = LineColours(image->RotateLine().center());
    EXPECT_GT(beyond.red(), 180);
    EXPECT_LT(beyond.green(), 80);
    EXPECT_LT(brightest.blue(), 180);  // no white left on the line
    image->OnAbort();
    EXPECT_EQ(image->Mode(), 0);
}

// Frames are drawn over a kept still frame: a line moved on leaves nothing of its former place, and the
// frame after the pick is the one before it.
TEST_F(RawPreview, AMovedRotationLineLeavesNothingBehind)
{
    image->grab();
    const QImage before = image->Canvas().copy();
    DrawLine(10.0, 150.0, false);
    const QPointF end = image->RotateLine().p2();
    image->grab();
    const QImage direct = image->Canvas().copy();
    EXPECT_NE(direct, before);
    image->OnAbort();
    image->grab();
    EXPECT_EQ(image->Canvas(), before);

    DrawLine(60.0, 300.0, false);  // longer and steeper, with a larger angle marker
    image->grab();
    Mouse(image, QEvent::MouseMove, end);
    image->grab();
    EXPECT_EQ(image->Canvas(), direct);
    image->OnAbort();
}

TEST_F(RawPreview, RecalculationKeepsThePreviousFrame)
{
    const QPointF middle = At(0.5, 0.5);
    const QColor before = CanvasAt(middle);
    Fake().hold = true;
    window->CurrentDataRef().SetValue(R::eWHITEBALANCE_TEMPERATURE, 1.0f);
    window->OnUpdate(1);
    ASSERT_TRUE(image->IsCalculating());
    // Even a new picture in the label does not reach the canvas while the calculation runs.
    SRawModuleBufferView source = image->SourceView();
    image->ShowBuffer(source);
    EXPECT_EQ(CanvasAt(middle), before);
    Fake().hold = false;
    ASSERT_TRUE(WaitIdle());
    EXPECT_NE(CanvasAt(middle), before);
    EXPECT_GT(CanvasAt(middle).red(), before.red());
}

}  // namespace
