#pragma once
// Zoom, pan and position arithmetic of the colour adjust window's image view and radar, without widgets.
// Sizes are the view's contents and the shown picture's pixel size; relative positions are fractions of the
// drawn picture.
#include <QPoint>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QSizeF>

namespace ColorModule::ViewMath {

// Screen pixels per picture pixel when the picture is drawn at `drawn`; 1 for an empty size or picture.
float GetScale(const QSizeF& drawn, const QSize& picture);
// The zoom factor at which one picture pixel covers `scale` screen pixels; at least 1, 1 without a picture or
// contents.
float GetZoomForScale(const QSizeF& contents, const QSize& picture, float scale);
// The largest zoom factor: the 1:1 zoom times maxFactor, at least 1; 0 without a picture or contents.
float GetMaxZoom(const QSizeF& contents, const QSize& picture, float maxFactor);
// The factor clamped between 1 and the largest zoom, whichever order the two bounds come in.
float ClampZoom(float zoom, float maxZoom);
// The slider position of a zoom factor: log_1.1(zoom) / log_1.1(max zoom), clamped to 0..1; 0 when the largest
// zoom is not above 1.
float GetZoomRel(float zoom, float maxZoom);
// The zoom factor of a slider position.
float ZoomFromRel(float rel, float maxZoom);

// Where and how large the picture is drawn at a zoom factor and centre.
struct SGeometry {
    float shownScale = 1.0f;
    float fitScale = 1.0f;
    QPointF offset;                  // drawn picture's top-left corner from the contents' top-left corner
    QPointF centre{0.5, 0.5};        // the zoom centre after clamping
    QPointF fitRatio{1.0, 1.0};      // contents size / fitted picture size
    QRectF target;                   // widget rectangle of the drawn picture
    QRectF zoomArea;                 // visible part of the picture in fractions
};
// contents: the contents rectangle in widget coordinates. A zoom factor not above 0, empty contents or no picture
// give the reset geometry, with the centre kept as given.
SGeometry ComputeGeometry(const QRectF& contents, const QSize& picture, float zoom, const QPointF& centre);

// A widget position as a fraction of the target rectangle; (-1, -1) when the target or the contents is empty. The
// position is clamped into the contents first; the result may lie outside 0..1.
QPointF MapToImageRel(const QPointF& position, const QRectF& contents, const QRectF& target);
// The picture pixel of a relative position, truncated and clamped into the picture; (0, 0) without a picture.
QPoint RelToPixel(const QPointF& rel, const QSize& picture);
// The new zoom centre after a drag from `press` to `now` (fractions of the contents).
QPointF PanCentre(const QPointF& centre, const QPointF& press, const QPointF& now, const QPointF& fitRatio,
                  float zoom);
// The radar's marker of the visible area: corners of the zoom area inside the target rectangle less one pixel;
// empty unless the target is larger than 1 x 1.
QRectF ZoomAreaRect(const QRectF& target, const QRectF& zoomArea);

}  // namespace ColorModule::ViewMath
