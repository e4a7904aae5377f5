/*
 * Shows the painter's image, zoomed and panned, and turns mouse events into painter blocks or view
 * changes. Handlers change the hover point, zoom or block state and then emit SigUpdate; Update
 * does the work for the flags: move brush or pick preview, convert the 48-bit result into the
 * display buffer, refresh the cursor, repaint. UpdateGeometry derives the displayed rectangle,
 * scale and visible area from zoom, centre, view and image size, and mapping and painting rely on
 * these values. It therefore has to run after a change to any of them, which SetZoom and
 * UpdateDisplayImage see to.
 */
#include "ui/painters/sepa_image.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/services/display.h"
#include "engine/ops/masks/painter.h"
#include "gui/base/helpers.h"
#include "gui/kit/cursors.h"
#include "gui/kit/kit_helpers.h"
#include "model/painter/mask_container.h"
#include "model/painter/painter.h"
#include "model/painter/painter_host.h"
#include "ui/painters/selectivepainterwindow.h"
#include "ui/painters/sepa_maskdisplaycontrols.h"

namespace sepa_image {

constexpr float kZoomStep = 1.1f;
// The reciprocal of kZoomStep, so that one step down undoes one step up as long as neither meets a
// zoom limit.
constexpr float kZoomStepDown = 0.9090909f;
// Side, in image pixels, of the square into which PaintBrushCursor draws the brush preview. It is
// multiplied by the display scale only, not by the brush size.
constexpr int kPreviewSide = 1414;

// Half away from zero, as every rounding of the view's geometry.
int Round(double value) { return int(value < 0.0 ? std::ceil(value - 0.5) : std::floor(value + 0.5)); }

// 1.0 itself is outside, and so is the -1 that the mapping returns for a point it cannot map.
bool InUnitRange(double v) { return v >= 0.0 && v < 1.0; }

}  // namespace sepa_image

CSePa_Image::CSePa_Image(CSelectivePainter* window, QWidget* parent) : GUI::iCBaseLabel(parent), m_pWindow(window)
{
    SetFrameWidth(0);
    // Without tracking, Qt sends move events only while a button is held, and the brush and pick
    // preview could not follow a free pointer.
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    Reset();
}

CSePa_Image::~CSePa_Image() { m_DisplayBuffer.Destroy(); }

// Puts view and mouse state back to the start but leaves the display image and its buffer alone;
// ReleaseDisplay frees those.
void CSePa_Image::Reset()
{
    m_bPanning = m_bPanMoved = m_bRightButton = false;
    m_fZoom = m_fScale = 1.0f;
    m_HoverPoint = QPoint(-1, -1);
    m_PanStart = QPoint(0, 0);
    m_LastFraction = QPointF(0.0, 0.0);
    m_ZoomCenter = QPointF(0.5, 0.5);
    m_ViewPerFit = QPointF(1.0, 1.0);
    m_ImageOffset = QPoint(0, 0);
    m_LastPress = QPoint(-1, -1);
    m_DisplayedRect = QRect();
    m_PreviousCursorRect = m_CursorRect = QRect();
    m_ZoomArea = Helper::CRectF(0.0, 0.0, 0.0, 0.0);
}

void CSePa_Image::ReleaseDisplay()
{
    m_bDisplayShowsResult = false;
    // The image only wraps the buffer's memory, so it is dropped before the buffer is destroyed.
    // With the flag above cleared, the next UpdateDisplayImage converts all rows.
    m_DisplayImage = QImage();
    m_DisplayBuffer.Destroy();
}

int CSePa_Image::Mode() const { return m_pWindow->Painter()->GetMode(); }

// ---- Geometry

void CSePa_Image::UpdateGeometry()
{
    // Neutral values first: each early return below then leaves an empty rectangle, which the
    // mapping and paint code tests for, instead of one from an earlier size.
    m_fScale = 1.0f;
    m_DisplayedRect = QRect();
    m_ViewPerFit = QPointF(1.0, 1.0);
    m_ZoomArea = Helper::CRectF(0.0, 0.0, 0.0, 0.0);
    const QRect inner = GetInnerRect();
    if (inner.isEmpty() || m_fZoom <= 0.0f || m_DisplayImage.isNull()) return;
    const QSize fitted = Helper::FitSize(inner.size(), m_DisplayImage.size(), 0);
    if (fitted.isEmpty()) return;
    // How much larger the view is than the fitted image, per axis. The drag code needs it to turn
    // a distance in the view into one in the image.
    m_ViewPerFit = QPointF(float(inner.width()) / float(fitted.width()), float(inner.height()) / float(fitted.height()));
    const QSize zoomed(sepa_image::Round(double(float(fitted.width()) * m_fZoom)), sepa_image::Round(double(float(fitted.height()) * m_fZoom)));
    // Per axis: W inner extent, Z zoomed extent; the centre range keeps the image over the whole view.
    const auto axis = [](int W, int Z, double& centre) {
        // The offset runs from h (image's left edge in the middle of the view) down to r (right
        // edge there). For W 1000 and Z 2000, h is 500, r is -1500 and d 2000, so the centre is
        // held in 0.25..0.75; 0.25 gives offset 0 and 0.75 gives -1000, both flush with an edge.
        // If the image is not larger than the view, both limits stay 0.5 and it is centred: Z 600
        // gives offset 200.
        const int h = sepa_image::Round(double(W) / 2.0);
        const int r = W - Z - h;
        const int d = h - r;
        float lower = 0.5f, upper = 0.5f;
        if (Z > W) {
            lower = std::clamp(float(h) / float(d), 0.0f, 1.0f);
            upper = std::clamp(float(-r) / float(d), 0.0f, 1.0f);
        }
        centre = std::clamp(centre, double(lower), double(upper));
        return std::clamp(sepa_image::Round(double(r) + double(h - r) * (1.0 - centre)), r, h);
    };
    double cx = m_ZoomCenter.x(), cy = m_ZoomCenter.y();
    m_ImageOffset = QPoint(axis(inner.width(), zoomed.width(), cx), axis(inner.height(), zoomed.height(), cy));
    // The clamped centre is stored back, so a drag past the edge does not pile up distance that
    // would have to be dragged back first.
    m_ZoomCenter = QPointF(cx, cy);
    m_DisplayedRect = QRect(inner.topLeft() + m_ImageOffset, zoomed);
    if (m_DisplayedRect.isEmpty()) return;
    // Visible part as fractions of the image. With offset -500, view 1000 and image 2000, the area
    // starts at 0.25 and is 0.5 wide. A positive offset is a margin on both sides and is taken off
    // twice: 1000 - 2 x 200 = 600 of 600, the full width.
    double vw = inner.width(), vh = inner.height(), ax = 0.0, ay = 0.0;
    const int dx = m_DisplayedRect.left() - inner.left(), dy = m_DisplayedRect.top() - inner.top();
    if (dx < 0)
        ax = double(-dx) / m_DisplayedRect.width();
    else
        vw -= 2.0 * dx;
    if (dy < 0)
        ay = double(-dy) / m_DisplayedRect.height();
    else
        vh -= 2.0 * dy;
    m_ZoomArea = Helper::CRectF(ax, ay, vw / m_DisplayedRect.width(), vh / m_DisplayedRect.height());
    m_fScale = GetScaleForSize(m_DisplayedRect.size());
}

float CSePa_Image::GetScaleForSize(const QSize& size) const
{
    if (size.width() <= 0 || size.height() <= 0 || m_DisplayImage.width() <= 0 || m_DisplayImage.height() <= 0)
        return 1.0f;
    // Screen pixels per image pixel. The two axes are rounded separately and can differ slightly,
    // so their mean is used.
    return (float(size.width()) / float(m_DisplayImage.width()) + float(size.height()) / float(m_DisplayImage.height())) / 2.0f;
}

float CSePa_Image::GetMaxZoom() const
{
    const QRect inner = GetInnerRect();
    if (inner.isEmpty() || m_DisplayImage.isNull()) return 0.0f;
    const float factor = Helper::MaxZoomFactor();
    // The larger axis ratio decides because the fit is bound by that axis. The 1 keeps the fitted
    // view reachable for small images; 0 above means that there is nothing to zoom.
    return std::max({factor * float(m_DisplayImage.width()) / float(inner.width()),
                     factor * float(m_DisplayImage.height()) / float(inner.height()), 1.0f});
}

float CSePa_Image::GetZoomForScale(float scale) const
{
    const QRect inner = GetInnerRect();
    if (inner.isEmpty() || m_DisplayImage.isNull()) return 1.0f;
    // Inverse of the display scale: a 6000 x 4000 image in a 1000 x 1000 view has ratios 6 and 4,
    // so scale 1 needs zoom 6. The result never drops below the fitted view.
    return std::max({float(m_DisplayImage.width()) / float(inner.width()) * scale,
                     float(m_DisplayImage.height()) / float(inner.height()) * scale, 1.0f});
}

void CSePa_Image::SetZoom(const QPointF& centre, float zoom)
{
    m_ZoomCenter = centre;
    const float maximum = GetMaxZoom();
    // GetMaxZoom is 0 without an image or view, which would put the upper limit below the lower
    // one; min and max keep them in order, as std::clamp requires.
    m_fZoom = std::clamp(zoom, std::min(1.0f, maximum), std::max(1.0f, maximum));
    // Has to come before the signals: it clamps the new centre and computes the m_ZoomArea that is
    // sent.
    UpdateGeometry();
    Q_EMIT SigSetZoomAera(m_ZoomArea);
    EmitModeUpdate();
}

void CSePa_Image::EmitModeUpdate()
{
    const int mode = Mode();
    // Zooming or panning moves the image under a resting pointer, so the brush or the pick preview
    // must be worked out again for the pixel now below it.
    Q_EMIT SigUpdate(CSePa_Painter::IsPaintMode(mode) ? 4u : mode == 6 ? 8u : 0u);
}

void CSePa_Image::SetZoomRel(float fraction)
{
    const float maximum = GetMaxZoom();
    // The slider is logarithmic, so equal distances multiply the zoom equally. If the maximum is
    // 1.1 to the 20th, about 6.7, half way gives 1.1 to the 10th, about 2.6.
    const float range = maximum < 1.0f ? 0.0f : Helper::LogBase(sepa_image::kZoomStep, maximum);
    const float power = std::clamp(fraction * range, 0.0f, range);
    // The slider's right end is exactly the largest zoom, whatever the power's rounding gives.
    SetZoom(m_ZoomCenter, power >= range && range > 0.0f ? maximum : std::pow(sepa_image::kZoomStep, power));
}

float CSePa_Image::GetZoomRel() const
{
    const float range = Helper::LogBase(sepa_image::kZoomStep, GetMaxZoom());
    const float zoom = Helper::LogBase(sepa_image::kZoomStep, m_fZoom);
    // The range is 0 when the maximum is 1, and the division below would have no meaning.
    if (range <= 0.0f) return 0.0f;
    return std::clamp(zoom / range, 0.0f, 1.0f);
}

void CSePa_Image::OnSetZoomCenter(const QPointF& centre)
{
    if (isVisible()) SetZoom(centre, m_fZoom);
}

void CSePa_Image::OnWheel(int delta)
{
    if (isVisible()) SetZoom(m_ZoomCenter, m_fZoom * (delta >= 0 ? sepa_image::kZoomStep : sepa_image::kZoomStepDown));
}

void CSePa_Image::OnZoomIn()
{
    if (isVisible()) SetZoom(m_ZoomCenter, m_fZoom * sepa_image::kZoomStep);
}

void CSePa_Image::OnZoomOut()
{
    if (isVisible()) SetZoom(m_ZoomCenter, m_fZoom * sepa_image::kZoomStepDown);
}

void CSePa_Image::OnZoom1To1()
{
    if (!isVisible()) return;
    const bool inside = sepa_image::InUnitRange(m_ZoomCenter.x()) && sepa_image::InUnitRange(m_ZoomCenter.y());
    SetZoom(inside ? m_ZoomCenter : QPointF(0.5, 0.5), GetZoomForScale(1.0f));
}

void CSePa_Image::OnZoomMin() { SetZoom(m_ZoomCenter, 1.0f); }

void CSePa_Image::OnDoubleClick(const QPointF& point)
{
    if (!isVisible()) return;
    // Toggles between fit and 1:1. From the fitted view the clicked point becomes the new centre,
    // and a click beside the picture is ignored; from any other zoom the point does not matter.
    if (Helper::IsEqual(m_fZoom, 1.0f)) {
        if (sepa_image::InUnitRange(point.x()) && sepa_image::InUnitRange(point.y())) SetZoom(point, GetZoomForScale(1.0f));
    } else {
        SetZoom(m_ZoomCenter, 1.0f);
    }
}

// ---- Mapping

QRect CSePa_Image::GetVisibleImageRect() const
{
    const QRect inner = GetInnerRect();
    if (inner.isEmpty() || m_DisplayedRect.isEmpty()) return QRect();
    return inner.intersected(m_DisplayedRect);
}

QPointF CSePa_Image::MapToImageRel(const QPoint& point) const { return SePa_MapIntoRect(this, m_DisplayedRect, point); }

QPoint CSePa_Image::MapToImagePixel(const QPoint& point) const
{
    if (point.x() < 0 || point.y() < 0 || m_DisplayImage.isNull()) return QPoint(-1, -1);
    const QPointF rel = MapToImageRel(point);
    const int w = m_DisplayImage.width(), h = m_DisplayImage.height();
    // Fraction 1.0 of a width of 6000 would be pixel 6000, so it is clamped to 5999. A point
    // beside the picture also lands on an edge pixel, so callers that must not act there test the
    // visible rectangle first.
    return QPoint(std::clamp(sepa_image::Round(double(w) * rel.x()), 0, w - 1), std::clamp(sepa_image::Round(double(h) * rel.y()), 0, h - 1));
}

void CSePa_Image::SetHoverPoint(const QPoint& point)
{
    // Forgetting the last press here means that a press counts as repeated only if the pointer has
    // not moved in between.
    m_LastPress = QPoint(-1, -1);
    m_HoverPoint = QPoint(-1, -1);
    const QRect visible = GetVisibleImageRect();
    if (visible.isEmpty()) return;
    // During a draw block (state 1) a pointer outside the picture is held at its edge so that the
    // stroke goes on; otherwise the hover point becomes (-1, -1).
    if (m_pWindow->Painter()->GetBlockState() == 1 || visible.contains(point))
        m_HoverPoint = Helper::ClampPoint(point, visible.topLeft(), visible.bottomRight());
}

// ---- Mouse

void CSePa_Image::StartPan(const QPoint& point)
{
    m_PanStart = point;
    m_LastFraction = GUI::MapToRelative(this, point);
    m_bPanning = true;
}

void CSePa_Image::mousePressEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    const bool left = event->button() == Qt::LeftButton, right = event->button() == Qt::RightButton;
    if (m_bPanning || (!left && !right)) {
        GUI::iCBaseLabel::mousePressEvent(event);
        return;
    }
    quint32 flags = 0;
    if (GetVisibleImageRect().contains(point)) {
        CSePa_Painter* painter = m_pWindow->Painter();
        const int mode = Mode();
        // A second press on the same spot, as in a double click, starts no further block or pan.
        // Paint modes do not ask, so repeated dabs on one spot work.
        const bool repeated = point == m_LastPress;
        if (right) {
            // Holding the right button shows the host's current image instead of the result, hence
            // flag 1 to convert it. The same button also pans, in every mode.
            m_bRightButton = true;
            StartPan(point);
            flags = 1;
        } else if (CSePa_Painter::IsPaintMode(mode)) {
            // The block is opened before the first dab so that the dab belongs to it.
            painter->BeginDrawBlock();
            painter->PaintAtCursor();
        } else if (mode == 6) {
            if (!repeated) painter->BeginPickBlock();
        } else if (mode == 7) {
            if (!repeated) painter->BeginPickMaskBlock();
        } else if (mode == 8) {
            if (!repeated) painter->BeginFillBlock();
        } else {
            StartPan(point);
        }
    }
    m_LastPress = point;
    Q_EMIT SigUpdate(flags);
    GUI::iCBaseLabel::mousePressEvent(event);
}

void CSePa_Image::mouseReleaseEvent(QMouseEvent* event)
{
    quint32 flags = 0;
    if (m_bPanning) {
        m_bPanning = m_bPanMoved = false;
        // The brush is not drawn during a moved pan; flag 4 places it at the pointer again.
        flags = 4;
    } else {
        const QPoint point = event->position().toPoint();
        const bool over = GetVisibleImageRect().contains(point);
        const QPoint pixel = MapToImagePixel(point);
        CSePa_Painter* painter = m_pWindow->Painter();
        const int mode = Mode(), state = painter->GetBlockState();
        bool changed = false;
        // Mode and block state must match, so a release without an open block of that tool changes
        // nothing. Off the picture, the pick and fill blocks are ended without picking or filling.
        if (CSePa_Painter::IsPaintMode(mode) && state == 1) {
            changed = painter->EndDrawBlock();
            m_bStrokeEnded = changed && !m_bRightButton;
        } else if (mode == 6 && state == 2) {
            if (over) painter->Pick(pixel, false);
            changed = painter->EndPickBlock();
        } else if (mode == 7 && state == 3) {
            if (over) painter->PickMask(pixel);
            changed = painter->EndPickMaskBlock();
        } else if (mode == 8 && state == 4) {
            if (over) painter->Fill(pixel);
            changed = painter->EndFillBlock();
        }
        if (changed) flags = 1;
    }
    if (m_bRightButton) {
        // Cleared before SigUpdate because UpdateDisplayImage reads it to choose the source. Flag
        // 1 is needed even if nothing was changed, to bring the result back.
        m_bRightButton = false;
        flags |= 1;
    }
    Q_EMIT SigUpdate(flags);
    GUI::iCBaseLabel::mouseReleaseEvent(event);
}

void CSePa_Image::mouseDoubleClickEvent(QMouseEvent* event)
{
    const int mode = Mode();
    const bool right = event->button() == Qt::RightButton, left = event->button() == Qt::LeftButton;
    // In modes 1 to 7 the left button belongs to the tool, so only the right one zooms; in modes 0
    // and 8 either does.
    const bool zooms = (mode >= 1 && mode <= 7) ? right : (mode == 0 || mode == 8) && (left || right);
    if (zooms) OnDoubleClick(MapToImageRel(event->position().toPoint()));
    GUI::iCBaseLabel::mouseDoubleClickEvent(event);
}

void CSePa_Image::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    SetHoverPoint(point);
    const int mode = Mode();
    if (!m_bPanning) {
        if (CSePa_Painter::IsPaintMode(mode))
            Q_EMIT SigUpdate(0x24);
        else if (mode == 6)
            Q_EMIT SigUpdate(8);
        else if (mode == 7 || mode == 8)
            Q_EMIT SigUpdate(0);
    } else if (m_fZoom > 0.0f) {
        if (CSePa_Painter::IsPaintMode(mode)) {
            const QPoint d = point - m_PanStart;
            // Three pixels of travel count as a drag and hide the brush: (2, 2) gives 8 and does
            // not, (3, 0) gives 9 and does.
            if (d.x() * d.x() + d.y() * d.y() >= 9) m_bPanMoved = true;
        }
        const QPointF f = GUI::MapToRelative(this, point);
        const QPointF step = f - m_LastFraction;
        // Minus, because dragging right reveals what lies to the left. A step of 0.1 with a view
        // twice the fitted width at zoom 4 moves the centre by 0.1 x 2 / 4 = 0.05.
        const QPointF centre(m_ZoomCenter.x() - step.x() * m_ViewPerFit.x() / m_fZoom,
                             m_ZoomCenter.y() - step.y() * m_ViewPerFit.y() / m_fZoom);
        m_LastFraction = f;
        SetZoom(centre, m_fZoom);
    }
    GUI::iCBaseLabel::mouseMoveEvent(event);
}

void CSePa_Image::wheelEvent(QWheelEvent* event)
{
    // Comes before the zoom, whose update recomputes the brush or pick preview at the hover point.
    SetHoverPoint(event->position().toPoint());
    if (isVisible()) SetZoom(m_ZoomCenter, m_fZoom * (event->angleDelta().y() >= 0 ? sepa_image::kZoomStep : sepa_image::kZoomStepDown));
    GUI::iCBaseLabel::wheelEvent(event);
}

void CSePa_Image::enterEvent(QEnterEvent* event)
{
    Q_EMIT SigImageEntered();
    GUI::iCBaseLabel::enterEvent(event);
}

void CSePa_Image::leaveEvent(QEvent* event)
{
    if (Mode() == 6) m_pWindow->Masks()->ClearOverlayMask();
    // An unfinished stroke keeps its hover point at the edge. Otherwise the point is cleared, and
    // flag 4 passes that on to the brush cursor.
    if (m_pWindow->Painter()->GetBlockState() == 1) {
        Q_EMIT SigUpdate(0);
    } else {
        SetHoverPoint(QPoint(-1, -1));
        Q_EMIT SigUpdate(4);
    }
    // The override cursor applies to the whole application and would otherwise stay over the other
    // panels.
    if (QApplication::overrideCursor() != nullptr) QApplication::restoreOverrideCursor();
    GUI::iCBaseLabel::leaveEvent(event);
}

void CSePa_Image::hideEvent(QHideEvent* event)
{
    if (QApplication::overrideCursor() != nullptr) QApplication::restoreOverrideCursor();
    GUI::iCBaseLabel::hideEvent(event);
}

// ---- Updates

void CSePa_Image::Update(quint32 flags)
{
    CSePa_Painter* painter = m_pWindow->Painter();
    const int mode = Mode();
    if (CSePa_Painter::IsPaintMode(mode) && (flags & 4u) != 0) {
        painter->UpdateBrushCursor(m_HoverPoint, MapToImagePixel(m_HoverPoint));
        painter->PaintAtCursor();
    }
    if (mode == 6 && (flags & 8u) != 0) painter->Pick(MapToImagePixel(m_HoverPoint), true);
    // Taken and cleared in one go, so the mark holds for this update only, whatever its flags are.
    const bool strokeEnded = std::exchange(m_bStrokeEnded, false);
    // The cursor steps below need the new geometry: the shape depends on the visible rectangle and
    // the cursor rectangle on the scale.
    if ((flags & 1u) != 0) UpdateDisplayImage();
    UpdateCursorShape();
    UpdateCursorRect();
    // A mere brush move repaints the old and new cursor squares. An empty region falls through to
    // the full repaint, which also wipes a brush that has just become invalid.
    if ((flags & 0x20u) != 0 && (flags & 1u) == 0) {
        const QRegion region = GetCursorRegion();
        if (!region.isEmpty()) {
            repaint(region);
            return;
        }
    }
    // A stroke changed the result and the mask's view only in the rows just converted.
    if ((flags & 1u) != 0 && strokeEnded && m_iChangedRows >= 0 && !m_DisplayedRect.isEmpty()) {
        // With 4000 image rows shown 500 high, rows 1000 to 1399 cover 125 to 175 on screen; one
        // pixel is added on either side for scaling at the borders.
        const double perRow = double(m_DisplayedRect.height()) / double(m_DisplayBuffer.GetSize().height());
        const int top = m_DisplayedRect.top() + int(std::floor(m_iChangedFirst * perRow)) - 1;
        const int bottom = m_DisplayedRect.top() + int(std::ceil((m_iChangedFirst + m_iChangedRows) * perRow)) + 1;
        repaint(QRegion(0, top, width(), bottom - top + 1) + GetCursorRegion());
        return;
    }
    repaint();
}

void CSePa_Image::UpdateDisplayImage()
{
    int w = 0, h = 0;
    const uint16_t* source = nullptr;
    if (m_bRightButton) {
        source = PainterHost().currentImageBuffer(&w, &h);
    } else {
        Helper::CRGB48Buffer& result = m_pWindow->Painter()->GetResultImage();
        w = result.GetSize().width();
        h = result.GetSize().height();
        source = w > 0 && h > 0 ? result.GetData() : nullptr;
    }
    if (source == nullptr || w <= 0 || h <= 0) return;
    // After a recalculation of the brush square only, the rows around it are all that changed: a
    // 24-megapixel conversion costs more than the whole release may take.
    const SSePa_PaintData* block = m_pWindow->Painter()->GetPaintData();
    int first = 0, rows = h;
    // Converting a part is valid only if the buffer already holds the result at this size. After a
    // right-button view it holds the other image, so all rows are converted.
    const bool same = !m_bRightButton && m_bDisplayShowsResult && !m_DisplayImage.isNull() &&
                      m_DisplayBuffer.GetSize() == QSize(w, h);
    if (same && block->areaX >= 0 && block->areaY >= 0 && block->maskHeight > 0) {
        // The engine's square: half side trunc(707 x scale) mask pixels around the centre, in image rows.
        const double toImage = double(h) / double(block->maskHeight);
        const int half = int(707.0f * block->areaScale) + 2;
        // With mask height 1000, image height 4000, areaScale 0.1 and areaY 500, half is 70 + 2 =
        // 72, first is 428 x 4 - 1 = 1711 and the end 573 x 4 + 1 = 2293, so 582 rows are
        // converted.
        first = std::clamp(int(std::floor((block->areaY - half) * toImage)) - 1, 0, h);
        rows = std::clamp(int(std::ceil((block->areaY + half + 1) * toImage)) + 1, first, h) - first;
        m_iChangedFirst = first;
        m_iChangedRows = rows;
    } else {
        m_DisplayBuffer.Create(QSize(w, h), Helper::eCP_ON_CREATE);
        m_iChangedRows = -1;
    }
    if (rows > 0)
        MP_ConvertRGB48ToARGB32(w, rows, source + size_t(first) * size_t(w) * 3,
                                m_DisplayBuffer.GetData() + size_t(first) * size_t(w));
    m_bDisplayShowsResult = !m_bRightButton;
    // Wraps the buffer without copying, so it has to be rebuilt whenever Create may have moved the
    // memory.
    m_DisplayImage = QImage(reinterpret_cast<const uchar*>(m_DisplayBuffer.GetData()), w, h, 4 * w, QImage::Format_RGB32);
    UpdateGeometry();
}

void CSePa_Image::UpdateCursorShape()
{
    const int mode = Mode();
    const bool tool = mode == 6 || mode == 7 || mode == 8;
    if (tool && GetVisibleImageRect().contains(mapFromGlobal(QCursor::pos()))) {
        const QCursor& wanted = mode == 8 ? g_CursorFill : g_CursorPipette;
        const QCursor* current = QApplication::overrideCursor();
        if (current == nullptr)
            QApplication::setOverrideCursor(wanted);
        else if (current->shape() != wanted.shape() ||
                 current->pixmap().cacheKey() != wanted.pixmap().cacheKey())
            QApplication::changeOverrideCursor(wanted);
    } else if (QApplication::overrideCursor() != nullptr) {
        QApplication::restoreOverrideCursor();
    }
}

void CSePa_Image::UpdateCursorRect()
{
    // The old square is kept so that the next repaint also erases the brush where it was.
    m_PreviousCursorRect = m_CursorRect;
    const SSePa_BrushCursor& cursor = m_pWindow->Painter()->GetBrushCursor();
    if (CSePa_Painter::IsPaintMode(Mode()) && cursor.IsValid()) {
        // Brush size plus 40 image pixels, scaled to the screen: brush 100 at scale 0.5 gives a
        // square of 70 around the pointer.
        const float s = float(cursor.iBrushPx + 40) * m_fScale;
        const int side = Helper::RoundToInt(s), half = Helper::RoundToInt(s / 2.0f);
        m_CursorRect = QRect(cursor.WidgetPoint.x() - half, cursor.WidgetPoint.y() - half, side, side);
    } else {
        m_PreviousCursorRect = m_CursorRect = QRect();
    }
}

QRegion CSePa_Image::GetCursorRegion() const
{
    QRegion region;
    for (const QRect& r : {m_PreviousCursorRect, m_CursorRect})
        if (!r.isNull()) region += r.adjusted(-2, -2, 2, 2);
    return region;
}

// ---- Painting

void CSePa_Image::paintEvent(QPaintEvent*)
{
    if (GUI::GetContentsRect(this).isEmpty()) return;
    QPainter painter(this);
    PaintImage(painter);
    if (CSePa_Painter::IsPaintMode(Mode()) && !m_bPanMoved) PaintBrushCursor(painter);
}

void CSePa_Image::PaintImage(QPainter& painter)
{
    painter.save();
    const QRect inner = GetInnerRect();
    if (!m_DisplayedRect.isEmpty() && !inner.isEmpty() && !m_DisplayImage.isNull()) {
        painter.setClipRect(inner, Qt::ReplaceClip);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.setOpacity(1.0);
        painter.drawImage(m_DisplayedRect, m_DisplayImage);
        const QImage mask = m_pWindow->Masks()->GetSelectedMaskImage();
        // A mask of another size than the shown image would be stretched over the wrong places, so
        // it is left out.
        if (!mask.isNull() && mask.rect() == m_DisplayImage.rect()) {
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
            painter.setOpacity(m_pWindow->MaskDisplayControls()->EffectiveOpacity());
            painter.drawImage(m_DisplayedRect, mask);
        }
        if (Mode() == 6) {
            const QImage overlay = m_pWindow->Masks()->GetOverlayImage();
            if (!overlay.isNull() && overlay.rect() == m_DisplayImage.rect()) {
                painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
                painter.setOpacity(1.0);
                painter.drawImage(m_DisplayedRect, overlay);
            }
        }
    }
    painter.restore();
}

void CSePa_Image::PaintBrushCursor(QPainter& painter)
{
    const SSePa_BrushCursor& cursor = m_pWindow->Painter()->GetBrushCursor();
    const QRect visible = GetVisibleImageRect();
    if (m_DisplayedRect.isEmpty() || visible.isEmpty() || m_DisplayImage.isNull() || !cursor.IsValid()) return;
    painter.save();
    const float a = m_fScale;
    const QPoint p = cursor.WidgetPoint;
    const int b = Helper::RoundToInt(float(sepa_image::kPreviewSide) * a), c = Helper::RoundToInt(float(sepa_image::kPreviewSide) * a / 2.0f);
    const int d = Helper::RoundToInt(float(cursor.iBrushPx) / 2.0f * a);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setClipRect(visible);
    painter.setPen(QColor(210, 210, 210, 255));
    painter.setBrush(QColor(0x2E2E2E));
    painter.setOpacity(0.25);
    // Half an image pixel is added so that the circle is centred on the middle of the pixel and
    // not on its corner; this shows at high zoom.
    painter.drawEllipse(QRectF(p.x() + a / 2.0f - d, p.y() + a / 2.0f - d, 2.0 * d, 2.0 * d));
    painter.setOpacity(1.0);
    painter.drawImage(QRect(p.x() - c, p.y() - c, b, b), cursor.Preview);
    painter.setClipping(false);
    painter.restore();
}
