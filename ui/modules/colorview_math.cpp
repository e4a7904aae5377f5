/*
 * Computes where a picture lands in a view for a given zoom and centre, and turns positions and
 * drags back into picture fractions and pixels. Zoom is relative to the picture fitted into the
 * contents, so 1:1 is a factor derived from both sizes. ComputeGeometry works in a fixed order:
 * fit, scale, clamp the centre, then derive offset, target and visible area from the clamped
 * centre. No state is kept; PanCentre takes the fit ratio that ComputeGeometry returns.
 */
#include "ui/modules/colorview_math.h"

#include <algorithm>
#include <cmath>

#include "gui/base/helpers.h"

namespace ColorModule::ViewMath {

namespace {
// Written as a negation so that NaN sizes count as empty too.
bool Empty(const QSizeF& s) { return !(s.width() > 0.0 && s.height() > 0.0); }
bool Empty(const QSize& s) { return s.width() <= 0 || s.height() <= 0; }
// The zoom factor of 1:1: the larger of the picture-to-contents ratios.
float OneToOne(const QSizeF& contents, const QSize& picture)
{
    // Contents 800 x 600 and a picture of 4000 x 2000 give max(5, 3.33) = 5. Callers rule out
    // empty sizes first, since this divides by the contents.
    return float(std::max(picture.width() / contents.width(), picture.height() / contents.height()));
}
}  // namespace

float GetScale(const QSizeF& drawn, const QSize& picture)
{
    if (Empty(drawn) || Empty(picture)) return 1.0f;
    return float((drawn.width() / picture.width() + drawn.height() / picture.height()) / 2.0);
}

float GetZoomForScale(const QSizeF& contents, const QSize& picture, float scale)
{
    if (Empty(contents) || Empty(picture)) return 1.0f;
    return std::max(OneToOne(contents, picture) * scale, Helper::MinZoomFactor());
}

float GetMaxZoom(const QSizeF& contents, const QSize& picture, float maxFactor)
{
    if (Empty(contents) || Empty(picture)) return 0.0f;
    return std::max(OneToOne(contents, picture) * maxFactor, 1.0f);
}

float ClampZoom(float zoom, float maxZoom)
{
    const float lo = std::min(1.0f, maxZoom), hi = std::max(1.0f, maxZoom);
    // std::clamp needs ordered bounds; a maxZoom of 0 gives the range 0..1.
    return std::clamp(zoom, lo, hi);
}

float GetZoomRel(float zoom, float maxZoom)
{
    const float l = Helper::LogBase(1.1f, maxZoom);
    if (!(l > 0.0f)) return 0.0f;
    return std::clamp(Helper::LogBase(1.1f, zoom) / l, 0.0f, 1.0f);
}

float ZoomFromRel(float rel, float maxZoom)
{
    const float l = Helper::LogBase(1.1f, maxZoom);
    // Equal slider steps multiply the zoom by equal factors: rel 0.5 with maxZoom 4 gives 2.
    return std::pow(1.1f, std::clamp(rel * l, 0.0f, std::max(l, 0.0f)));
}

SGeometry ComputeGeometry(const QRectF& contents, const QSize& picture, float zoom, const QPointF& centre)
{
    SGeometry g;
    g.centre = centre;
    if (!(zoom > 0.0f) || Empty(contents.size()) || Empty(picture)) return g;
    const QSizeF c = contents.size();
    const QSizeF fitted = Helper::FitSizeF(c, QSizeF(picture), 0);
    if (Empty(fitted)) return g;
    g.fitRatio = QPointF(c.width() / fitted.width(), c.height() / fitted.height());
    const QSizeF drawn = fitted * zoom;
    // The centre's allowed range per axis: no gap opens at an edge, a picture smaller than the view is centred.
    const auto range = [](double view, double size) {
        // A view of 800 over a drawn size of 1600 allows 0.25..0.75.
        if (size <= view) return std::pair<double, double>(0.5, 0.5);
        return std::pair<double, double>(std::clamp(view / 2 / size, 0.0, 1.0),
                                         std::clamp(1.0 - view / 2 / size, 0.0, 1.0));
    };
    const auto [x0, x1] = range(c.width(), drawn.width());
    const auto [y0, y1] = range(c.height(), drawn.height());
    g.centre = Helper::ClampPointF(centre, QPointF(x0, y0), QPointF(x1, y1));
    const auto offset = [](double view, double size, double at) {
        // With the same sizes, a centre of 0.25 gives offset 0 and 0.75 gives -800, the two edges.
        return std::clamp(view / 2 - at * size, std::min(view / 2 - size, view / 2), view / 2);
    };
    g.offset = QPointF(offset(c.width(), drawn.width(), g.centre.x()), offset(c.height(), drawn.height(), g.centre.y()));
    g.target = QRectF(contents.left() + g.offset.x(), contents.top() + g.offset.y(), drawn.width(), drawn.height());
    g.shownScale = GetScale(drawn, picture);
    g.fitScale = GetScale(fitted, picture);
    const auto area = [](double view, double size, double off) {
        // View 800, size 1600, offset -400 gives start 0.25 and length 0.5. Size 400 with a gap of
        // 200 on both sides gives 0 and 1.
        return off < 0 ? std::pair<double, double>(-off / size, view / size)
                       : std::pair<double, double>(0.0, (view - 2 * off) / size);
    };
    const auto [ax, aw] = area(c.width(), drawn.width(), g.offset.x());
    const auto [ay, ah] = area(c.height(), drawn.height(), g.offset.y());
    g.zoomArea = QRectF(ax, ay, aw, ah);
    return g;
}

QPointF MapToImageRel(const QPointF& position, const QRectF& contents, const QRectF& target)
{
    if (target.isEmpty() || contents.isEmpty()) return QPointF(-1.0, -1.0);
    const QPointF p(std::clamp(position.x(), 0.0, contents.width()), std::clamp(position.y(), 0.0, contents.height()));
    return QPointF((p.x() - target.left()) / target.width(), (p.y() - target.top()) / target.height());
}

QPoint RelToPixel(const QPointF& rel, const QSize& picture)
{
    if (Empty(picture)) return QPoint(0, 0);
    const auto pixel = [](double r, int size) {
        const double v = std::trunc(size * r);
        // A fraction of 1.0 yields size, one past the last pixel, hence the bound size - 1.
        return int(std::clamp(v, 0.0, double(size - 1)));
    };
    return QPoint(pixel(rel.x(), picture.width()), pixel(rel.y(), picture.height()));
}

QPointF PanCentre(const QPointF& centre, const QPointF& press, const QPointF& now, const QPointF& fitRatio, float zoom)
{
    const QPointF d = now - press;
    // fitRatio / zoom is contents size over drawn size, which turns the drag into a fraction of
    // the picture. A drag of 0.1 to the right at zoom 2 and ratio 1 moves centre 0.5 to 0.45. The
    // result is not clamped here; ComputeGeometry does that.
    return QPointF(centre.x() - d.x() * fitRatio.x() / zoom, centre.y() - d.y() * fitRatio.y() / zoom);
}

QRectF ZoomAreaRect(const QRectF& target, const QRectF& a)
{
    if (!(target.width() > 1.0 && target.height() > 1.0)) return QRectF();
    const QRectF r(target.left(), target.top(), target.width() - 1.0, target.height() - 1.0);
    return QRectF(QPointF(r.left() + r.width() * a.x(), r.top() + r.height() * a.y()),
                  QPointF(r.left() + r.width() * (a.x() + a.width()), r.top() + r.height() * (a.y() + a.height())));
}

}  // namespace ColorModule::ViewMath
