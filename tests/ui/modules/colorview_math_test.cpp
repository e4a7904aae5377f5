// Zoom, pan and position arithmetic of the colour adjust window's view and radar.
#include <gtest/gtest.h>

#include <cmath>

#include "ui/modules/colorview_math.h"

using namespace ColorModule::ViewMath;

namespace {

// Checks the free functions of ColorModule::ViewMath with numbers small enough to work out by
// hand. Zoom 1 means the whole picture fitted into the view, so the tests go from that fit to the
// zoom limits, then to the geometry of a zoomed picture, and last to the mapping of mouse
// positions, drags and radar areas. The functions take what they need as arguments, so the tests
// depend on no order.
const QRectF kContents(0, 0, 400, 200);
const QSize kWide(800, 200);  // fits by its width: fitted 400 x 100

TEST(ColourViewMath, ZoomLimits)
{
    // The fit shrinks 800 pixels to 400, a scale of 0.5, so showing the picture at scale 1 takes
    // zoom 1.0 / 0.5 = 2.
    EXPECT_FLOAT_EQ(GetZoomForScale(kContents.size(), kWide, 1.0f), 2.0f);
    EXPECT_FLOAT_EQ(GetZoomForScale(kContents.size(), QSize(100, 50), 1.0f), 1.0f) << "never below the fit";
    EXPECT_FLOAT_EQ(GetMaxZoom(kContents.size(), kWide, 10.0f), 20.0f);
    EXPECT_FLOAT_EQ(GetMaxZoom(QSizeF(), kWide, 10.0f), 0.0f);
    // A 10 x 10 picture is already fitted at scale 20, so scale 10 would be zoom 0.5; the maximum
    // is raised to 1.
    EXPECT_FLOAT_EQ(GetMaxZoom(kContents.size(), QSize(10, 10), 10.0f), 1.0f);
    EXPECT_FLOAT_EQ(ClampZoom(0.5f, 20.0f), 1.0f);
    EXPECT_FLOAT_EQ(ClampZoom(25.0f, 20.0f), 20.0f);
    EXPECT_FLOAT_EQ(ClampZoom(3.0f, 0.0f), 1.0f) << "without a picture the bounds swap";
    EXPECT_FLOAT_EQ(ClampZoom(0.5f, 0.0f), 0.5f);
}

TEST(ColourViewMath, SliderPositionIsLogarithmic)
{
    EXPECT_FLOAT_EQ(GetZoomRel(1.0f, 20.0f), 0.0f);
    EXPECT_NEAR(GetZoomRel(20.0f, 20.0f), 1.0f, 1e-5f);
    // The position is log(zoom) / log(maximum), which puts the square root of the maximum at the
    // middle of the slider.
    EXPECT_NEAR(GetZoomRel(std::sqrt(20.0f), 20.0f), 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(GetZoomRel(5.0f, 1.0f), 0.0f) << "no room to zoom";
    EXPECT_NEAR(ZoomFromRel(0.5f, 20.0f), std::sqrt(20.0f), 1e-4f);
    EXPECT_FLOAT_EQ(ZoomFromRel(2.0f, 20.0f), 20.0f);
}

TEST(ColourViewMath, GeometryCentresSmallPicturesAndLeavesNoGapAtTheEdges)
{
    const SGeometry fit = ComputeGeometry(kContents, kWide, 1.0f, QPointF(0.9, 0.1));
    EXPECT_EQ(fit.centre, QPointF(0.5, 0.5)) << "the picture fits on both axes";
    EXPECT_EQ(fit.target, QRectF(0, 50, 400, 100));
    EXPECT_EQ(fit.zoomArea, QRectF(0, 0, 1, 1));
    EXPECT_FLOAT_EQ(fit.fitScale, 0.5f);
    // View size over fitted size on each axis: 400 / 400 and 200 / 100.
    EXPECT_EQ(fit.fitRatio, QPointF(1.0, 2.0));

    // At 4x the picture is 1600 x 400: x may move, y stays centred only while it fits (it no longer does).
    const SGeometry zoomed = ComputeGeometry(kContents, kWide, 4.0f, QPointF(0.0, 0.5));
    // Half the view is 200 of the picture's 1600 shown pixels, so a centre left of 0.125 would
    // open a gap.
    EXPECT_DOUBLE_EQ(zoomed.centre.x(), 200.0 / 1600.0) << "clamped so the left edge meets the view";
    EXPECT_DOUBLE_EQ(zoomed.target.left(), 0.0);
    EXPECT_DOUBLE_EQ(zoomed.zoomArea.width(), 0.25);
    EXPECT_DOUBLE_EQ(zoomed.zoomArea.height(), 0.5);
    EXPECT_FLOAT_EQ(zoomed.shownScale, 2.0f);
    const SGeometry right = ComputeGeometry(kContents, kWide, 4.0f, QPointF(1.0, 1.0));
    EXPECT_DOUBLE_EQ(right.target.right(), 400.0);
    EXPECT_DOUBLE_EQ(right.target.bottom(), 200.0);

    const SGeometry none = ComputeGeometry(kContents, QSize(), 2.0f, QPointF(0.3, 0.3));
    EXPECT_TRUE(none.target.isEmpty());
    EXPECT_FLOAT_EQ(none.shownScale, 1.0f);
}

TEST(ColourViewMath, PositionsAndPixels)
{
    const QRectF target(0, 50, 400, 100);
    EXPECT_EQ(MapToImageRel(QPointF(100, 75), kContents, target), QPointF(0.25, 0.25));
    // The point is first moved to (0, 0), which still lies 50 above the target, hence (0 - 50) /
    // 100 = -0.5. Callers can get values outside 0 to 1.
    EXPECT_EQ(MapToImageRel(QPointF(-50, 0), kContents, target), QPointF(0.0, -0.5)) << "clamped to the contents only";
    EXPECT_EQ(MapToImageRel(QPointF(10, 10), kContents, QRectF()), QPointF(-1, -1));
    EXPECT_EQ(RelToPixel(QPointF(0.999, 0.5), kWide), QPoint(799, 100));
    EXPECT_EQ(RelToPixel(QPointF(1.5, -0.5), kWide), QPoint(799, 0));
    EXPECT_EQ(RelToPixel(QPointF(0.5, 0.5), QSize()), QPoint(0, 0));
    // Dragging right by a tenth of the view at zoom 2 moves the centre left by a twentieth of the fit.
    EXPECT_EQ(PanCentre(QPointF(0.5, 0.5), QPointF(0.5, 0.5), QPointF(0.6, 0.5), QPointF(1.0, 2.0), 2.0f),
              QPointF(0.45, 0.5));
    // The area spans from first to last pixel, so a width of 101 counts as 100: 10 + 0.5 * 100 =
    // 60. A single pixel has no span and gives a null rectangle below.
    EXPECT_EQ(ZoomAreaRect(QRectF(10, 10, 101, 51), QRectF(0.5, 0, 0.5, 1)), QRectF(QPointF(60, 10), QPointF(110, 60)));
    EXPECT_TRUE(ZoomAreaRect(QRectF(0, 0, 1, 1), QRectF(0, 0, 1, 1)).isNull());
}

}  // namespace
