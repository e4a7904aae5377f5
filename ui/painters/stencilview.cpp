/*
 * Turns mouse input on the view into edits of a stencil pool and paints picture and stencils,
 * while a second label maps clicks on the whole image to a new view centre. Press and move events
 * go through StorePositions first, which sets m_MouseRel for panning and m_Cursor for stencils.
 * UpdateHover then marks the handle under the pointer and StartGrab selects it, so the hover flags
 * must be current before a grab. Releasing the button matches the selected stencil again, together
 * with the stencils whose source touches it. Both labels paint from rectangles set beforehand by
 * UpdateGeometry and draw nothing while these are empty.
 */
#include "ui/painters/stencilview.h"

#include <QCursor>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <cmath>

#include "gui/base/helpers.h"
#include "gui/kit/kit_helpers.h"
#include "gui/kit/screen.h"
#include "ui/painters/stencilpainter.h"

namespace {

// Selection wins over hover, and a view that is not editable gets the grey pen whatever the flags
// say.
QPen StatePen(bool editable, bool hovered, bool selected)
{
    QColor colour(160, 160, 160);
    if (editable && selected)
        colour = Qt::white;
    else if (editable && hovered)
        colour = QColor(224, 224, 100);
    return QPen(QBrush(colour), 1, Qt::SolidLine);
}

}  // namespace

// ---- View

CStencilLabel::CStencilLabel(CStencilPainter* window) : GUI::CBaseLabel(window), m_pWindow(window)
{
    SetFrameWidth(3);
    // Hovering needs move events while no button is held, which Qt delivers only with mouse
    // tracking on.
    setAttribute(Qt::WA_MouseTracking);
    Init();
}

CStencilLabel::~CStencilLabel() = default;

// Resets the interaction state and the view geometry. It also runs from the constructor, so it
// must not rely on the window having an image.
void CStencilLabel::Init()
{
    m_bPanning = false;
    m_bMouseInside = false;
    m_bShowUncorrected = false;
    m_MouseRel = m_Anchor = QPointF();
    m_Cursor = QPointF();
    m_View.Init();
    m_Pool.BuildArrays();
}

// The zoom limit is fetched from Helper on each call and handed to the geometry rather than stored
// here, so the zoom functions of this class work with the same current limit.
float CStencilLabel::MaxZoom() const { return m_View.MaxZoom(Helper::MaxZoomFactor()); }

void CStencilLabel::SetZoom(float zoom) { m_View.SetZoom(zoom, Helper::MaxZoomFactor()); }

void CStencilLabel::InitialZoom()
{
    // The geometry has to match the current image and label size before a starting zoom is derived
    // from it.
    UpdateGeometry();
    m_View.InitialZoom(Helper::MaxZoomFactor());
}

void CStencilLabel::SetZoomFromSlider(float fraction) { m_View.SetZoomFromSlider(fraction, Helper::MaxZoomFactor()); }

float CStencilLabel::ZoomSliderValue() const { return m_View.ZoomSliderValue(Helper::MaxZoomFactor()); }

void CStencilLabel::UpdateGeometry()
{
    const CStencilCorrection& c = m_pWindow->Correction();
    // Without a valid image the size is passed as 0 x 0, so that the dimensions of an earlier
    // image are not used.
    m_View.Update(GetInnerRect(), c.ImageValid() ? c.Width() : 0, c.ImageValid() ? c.Height() : 0);
}

void CStencilLabel::FindBestMatch(int slot)
{
    // The signal is tied to the result of the search, so a call that reports nothing done does not
    // ask for new pixmaps.
    if (m_pWindow->Correction().FindBestMatch(m_Pool, slot)) emit SigCreatePixmap();
}

// Searches again for the stencils whose source touches the given slot, because a change there can
// alter the pixels they copy from. It goes one step deep: a stencil matched again here does not
// trigger a further round. A slot out of range, such as the 500 of a full pool, or one not in use
// is ignored.
void CStencilLabel::RematchOverlapping(int slot)
{
    if (slot < 0 || slot >= CStencilPool::eMAX_STENCILS || !m_Pool[slot].m_bInUse) return;
    for (int i = 0; i < CStencilPool::eMAX_STENCILS; ++i)
        if (i != slot && CStencilCorrection::SourceTouches(m_Pool[i], m_Pool[slot], m_View)) FindBestMatch(i);
}

int CStencilLabel::NewStencil(const QPointF& position)
{
    // The callback receives the slot number from the pool. The new stencil finds its own source
    // first; its neighbours are matched afterwards, against its final state.
    return m_Pool.NewStencil(m_pWindow->Template(), position, [this](int n) {
        FindBestMatch(n);
        RematchOverlapping(n);
    });
}

// Derives both pointer positions from one widget point. m_MouseRel is the fraction of the contents
// rectangle, so with contents starting at x 10 and 200 wide, a point at x 60 gives 0.25. m_Cursor
// is the position relative to the image and depends on zoom and centre. The point is clamped to
// the contents first, so a drag that leaves the label stops at its edge. With invalid contents
// m_MouseRel keeps its last value.
void CStencilLabel::StorePositions(const QPointF& point)
{
    const QRectF contents = contentsRect();
    QPointF p = point;
    if (contents.isValid()) {
        p.setX(std::clamp(p.x(), contents.left(), contents.right()));
        p.setY(std::clamp(p.y(), contents.top(), contents.bottom()));
        m_MouseRel = QPointF(std::clamp((p.x() - contents.x()) / std::max(1.0, contents.width()), 0.0, 1.0),
                             std::clamp((p.y() - contents.y()) / std::max(1.0, contents.height()), 0.0, 1.0));
    }
    m_Cursor = m_View.CursorImagePos(p);
}

// The range is half open: 0.0 lies in the image and 1.0 just outside it.
bool CStencilLabel::CursorInImage() const
{
    return m_Cursor.x() >= 0.0 && m_Cursor.x() < 1.0 && m_Cursor.y() >= 0.0 && m_Cursor.y() < 1.0;
}

// Selects a hovered handle of the slot and remembers where it was gripped. It relies on bHovered
// being current and on the old selection having been cleared, since an existing selection makes it
// return at once.
void CStencilLabel::StartGrab(int slot, bool pressed)
{
    CStencil& s = m_Pool[slot];
    for (CStencilHandle* h : {&s.dst, &s.src}) {
        // Tested again for the second handle: where both circles lie under the pointer, the
        // destination is taken first and the source stays unselected.
        if (m_Pool.FirstSelected() >= 0) return;
        const QPointF centre = h->iKind == CStencilHandle::eDESTINATION ? s.data.fPntDstPosRel : s.data.fPntSrcPosRel;
        if (h->bHovered) {
            if (pressed) {
                h->bSelected = true;
                // Keeping the distance between pointer and centre stops the handle from jumping.
                // Gripped at 0.43 with its centre at 0.40, the offset is 0.03, and a pointer at
                // 0.50 later puts the centre at 0.47.
                h->grabOffset = m_Cursor - centre;
            }
        } else {
            h->bSelected = false;
            h->grabOffset = QPointF();
        }
    }
}

// Tests one handle for hover and, if it is selected and the button is held, moves it. The new
// position is computed from the cursor and the grab offset, not added to the old one, so a second
// call for the same event does no harm.
void CStencilLabel::MouseUpdate(int slot, CStencilHandle& handle, const QPointF& point, bool held)
{
    CStencil& s = m_Pool[slot];
    if (!s.m_bInUse) return;
    const bool destination = handle.iKind == CStencilHandle::eDESTINATION;
    // A source can be hovered only while it is displayed for a reason other than hovering: sources
    // are switched on or the stencil is selected. A destination is also open to hovering whenever
    // the cursor is in the image.
    const bool test = (CursorInImage() && destination) || m_pWindow->ShowSources() || s.IsSelected();
    if (test) {
        const QPointF centre = m_View.ToView(destination ? s.data.fPntDstPosRel : s.data.fPntSrcPosRel);
        const float radius = s.data.fRadiusRel * m_View.RadiusScale();
        // The distance is measured in view coordinates, so the radius has to be scaled to the view
        // as well. A point exactly on the circle counts as hovered.
        handle.bHovered = radius >= float(std::hypot(point.x() - centre.x(), point.y() - centre.y()));
    }
    if (handle.bSelected && held) {
        const QPointF moved = m_Cursor - handle.grabOffset;
        if (destination) {
            s.data.fPntDstPosRel = moved;
        } else {
            s.data.fPntSrcPosRel = moved;
            // A source placed by hand switches off the automatic search flag; PaintStencil shows
            // this state with diagonal strokes.
            s.data.bFindBestMatch = false;
        }
    }
}

void CStencilLabel::UpdateHover(const QPointF& point, const QPointF& cursor, bool held)
{
    m_Cursor = cursor;
    m_Pool.ClearHover();
    const int selected = m_Pool.FirstSelected();
    // The selected stencil comes first so that a drag goes on even when the pointer has outrun the
    // circle or another stencil lies on top.
    if (selected >= 0) {
        MouseUpdate(selected, m_Pool[selected].dst, point, held);
        MouseUpdate(selected, m_Pool[selected].src, point, held);
    }
    // Higher slots are asked first and the search ends at the first hit, so of overlapping
    // stencils the one with the highest slot is hovered, unless the selected one already is.
    for (int slot = CStencilPool::eMAX_STENCILS - 1; slot >= 0; --slot) {
        if (m_Pool.FirstHovered() >= 0) break;
        MouseUpdate(slot, m_Pool[slot].dst, point, held);
        MouseUpdate(slot, m_Pool[slot].src, point, held);
    }
}

void CStencilLabel::mousePressEvent(QMouseEvent* event)
{
    const QPointF point = event->position();
    StorePositions(point);
    if (!CursorInImage()) {
        m_Pool.ClearSelection();
    } else if (event->button() == Qt::LeftButton) {
        m_Pool.ClearSelection();
        if (m_pWindow->NewStencilMode()) {
            // The mode is ended before the stencil is made, and also when the view is not
            // editable, so one click uses it up.
            emit SigSetNewStencil(false);
            if (IsEditable()) {
                const int slot = NewStencil(m_Cursor);
                // A full pool returns eMAX_STENCILS, which is not a valid index. Otherwise hover
                // is refreshed first, because StartGrab selects only hovered handles; the new
                // stencil can then be dragged in the same press.
                if (slot < CStencilPool::eMAX_STENCILS) {
                    UpdateHover(point, m_Cursor, true);
                    StartGrab(slot, true);
                }
            }
        } else if (m_Pool.FirstHovered() >= 0) {
            if (IsEditable()) StartGrab(m_Pool.FirstHovered(), true);
        } else {
            m_bPanning = true;
            m_Anchor = m_MouseRel;
        }
    } else if (event->button() == Qt::RightButton) {
        // The uncorrected picture is shown while the right button is down; mouseReleaseEvent
        // clears the flag and requests the pixmaps again.
        m_bShowUncorrected = true;
        emit SigCreatePixmap();
    }
    emit SigUpdate();
    GUI::CBaseLabel::mousePressEvent(event);
}

void CStencilLabel::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF point = event->position();
    StorePositions(point);
    if (m_bPanning) {
        // Guards the division by the zoom. The centre moves against the pointer, and less the
        // higher the zoom: at zoom 2 with a pan ratio of 1, a move of 0.1 to the right shifts the
        // centre by 0.05 to the left.
        if (m_View.m_fZoom > 0.0f) {
            const QPointF d = m_MouseRel - m_Anchor;
            m_View.m_Center -= QPointF(d.x() * m_View.m_PanRatio.x() / m_View.m_fZoom,
                                       d.y() * m_View.m_PanRatio.y() / m_View.m_fZoom);
            // Moving the anchor along makes each event add just its own step.
            m_Anchor = m_MouseRel;
        }
    } else if (IsEditable()) {
        UpdateHover(point, m_Cursor, (event->buttons() & Qt::LeftButton) != 0);
    }
    emit SigUpdate();
    GUI::CBaseLabel::mouseMoveEvent(event);
}

void CStencilLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // Saved because the flag is reset below, before the last decision needs it.
    const bool panned = m_bPanning;
    if (!panned) {
        const int selected = m_Pool.FirstSelected();
        if (selected >= 0) {
            // The search waits for the release, so dragging itself moves the handle without
            // matching on each move.
            FindBestMatch(selected);
            RematchOverlapping(selected);
        }
    }
    m_Anchor = QPointF();
    m_bPanning = false;
    // A finished pan needs no new pixmaps, since it changes only the part of the picture that is
    // shown, unless the uncorrected picture has to be replaced.
    if (m_bShowUncorrected) {
        m_bShowUncorrected = false;
        emit SigCreatePixmap();
    } else if (!panned) {
        emit SigCreatePixmap();
    }
    emit SigUpdate();
    GUI::CBaseLabel::mouseReleaseEvent(event);
}

void CStencilLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    const int hovered = m_Pool.FirstHovered();
    // In an editable view a double click on a source toggles the best match and one on a
    // destination does nothing here. Elsewhere, and anywhere in a view that is not editable, it
    // returns to zoom 1.
    const int kind = hovered >= 0 ? m_Pool[hovered].HoveredHandleKind() : 0;
    if (IsEditable() && kind == CStencilHandle::eSOURCE) {
        emit SigToggleBestMatch();
    } else if (!(IsEditable() && kind == CStencilHandle::eDESTINATION)) {
        SetZoom(1.0f);
        emit SigUpdate();
    }
    GUI::CBaseLabel::mouseDoubleClickEvent(event);
}

void CStencilLabel::OnWheel(int delta, const QPoint& position)
{
    // The two factors are reciprocal, so a step in and a step out cancel unless a limit cuts one
    // short.
    m_View.ZoomBy(delta >= 0 ? 1.1f : 1.0f / 1.1f, Helper::MaxZoomFactor());
    // Has to follow the zoom: the same widget point now lies over another image position.
    StorePositions(QPointF(position));
    // Zooming can take the view out of its editable range, and new-stencil mode is then switched
    // off.
    if (!IsEditable()) emit SigSetNewStencil(false);
    emit SigUpdate();
}

// Buttons and shortcuts carry no pointer position, so the global cursor is mapped into the label
// and the step goes the way of a wheel step.
void CStencilLabel::OnZoomIn() { OnWheel(1, mapFromGlobal(QCursor::pos())); }

void CStencilLabel::OnZoomOut() { OnWheel(-1, mapFromGlobal(QCursor::pos())); }

void CStencilLabel::OnSetZoomCenter(const QPointF& center)
{
    m_View.m_Center = center;
    emit SigUpdate();
}

void CStencilLabel::wheelEvent(QWheelEvent* event)
{
    OnWheel(event->angleDelta().y(), event->position().toPoint());
    GUI::CBaseLabel::wheelEvent(event);
}

void CStencilLabel::enterEvent(QEnterEvent* event)
{
    m_bMouseInside = true;
    emit SigUpdate();
    GUI::CBaseLabel::enterEvent(event);
}

void CStencilLabel::leaveEvent(QEvent* event)
{
    // PaintCursor reads this flag; the update makes the preview ring vanish once the pointer has
    // left.
    m_bMouseInside = false;
    emit SigUpdate();
    GUI::CBaseLabel::leaveEvent(event);
}

void CStencilLabel::paintEvent(QPaintEvent*)
{
    const QPixmap* picture = m_pWindow->GetPixmap(0);
    if (picture == nullptr || picture->isNull() || GetInnerRect().isEmpty() || m_View.m_Image.isEmpty() ||
        m_View.m_Source.isEmpty())
        return;
    QPainter painter(this);
    // Source mode replaces the old pixels instead of blending with them; blending is turned back
    // on for the frame and the stencils.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(contentsRect(), BackgroundColor());
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    DrawFrame(this, &painter);
    painter.setClipRect(GetInnerRect());
    painter.drawPixmap(m_View.m_Image, *picture, m_View.m_Source);
    if (!m_pWindow->CursorInside()) return;
    // This clip replaces the earlier one, so the inner rectangle is intersected again: markers are
    // cut at the image edge and still stay off the frame.
    painter.setClipRect(GetInnerRect().intersected(m_View.m_Image));
    PaintStencils(painter);
    PaintCursor(painter);
}

void CStencilLabel::PaintStencils(QPainter& painter)
{
    // Three passes give the stacking order: plain stencils, then hovered, then selected ones, so
    // the stencil being worked on is not covered. A stencil that is both hovered and selected is
    // drawn once, in the last pass.
    for (int pass = 0; pass < 3; ++pass)
        for (int slot = 0; slot < CStencilPool::eMAX_STENCILS; ++slot) {
            const CStencil& s = m_Pool[slot];
            if (!s.m_bInUse) continue;
            const int group = s.IsSelected() ? 2 : s.IsHovered() ? 1 : 0;
            if (group == pass) PaintStencil(painter, slot);
        }
}

void CStencilLabel::PaintStencil(QPainter& painter, int slot)
{
    const CStencil& s = m_Pool[slot];
    if (!s.m_bInUse) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(Qt::NoBrush);
    const bool editable = IsEditable();
    painter.setPen(StatePen(editable, s.IsHovered(), s.IsSelected()));
    const QPointF dst = m_View.ToView(s.data.fPntDstPosRel);
    const QPointF src = m_View.ToView(s.data.fPntSrcPosRel);
    const float radiusF = s.data.fRadiusRel * m_View.RadiusScale();
    const int r = int(radiusF);
    QLineF link(src, dst);
    if (editable) {
        const double length = link.length();
        // The link runs from rim to rim: centres 100 apart with radius 20 leave a line from 20 to
        // 80. Circles that touch or overlap leave no room, so it shrinks to a point halfway, which
        // also avoids dividing by a length of zero.
        if (length > 2.0 * double(radiusF)) {
            const QPointF unit = (dst - src) / length;
            link = QLineF(src + unit * double(radiusF), dst - unit * double(radiusF));
        } else {
            const QPointF middle = (src + dst) / 2.0;
            link = QLineF(middle, middle);
        }
    }
    const auto paintHandle = [&](bool destination) {
        const QPointF c = destination ? dst : src;
        if (!editable) {
            GUI::PaintShadowCross(painter, c, 6.0f, 2);
        } else if (destination) {
            GUI::PaintPointMarker(painter, c.toPoint(), r, 2);
        } else {
            // Eight starts 45 apart with a span of 22 give a dashed ring, which sets the source
            // apart from the destination marker.
            for (int start : {-11, 34, 79, 124, 169, 214, 259, 304})
                GUI::PaintShadowArcI(painter, c.toPoint(), r, start, 22, 2);
            if (!s.data.bFindBestMatch)
                for (const QPointF d : {QPointF(1, 1), QPointF(1, -1), QPointF(-1, 1), QPointF(-1, -1)}) {
                    // Each stroke starts at a corner of the square around the circle and ends
                    // halfway to the centre. With radius 20 it runs from offset (20, 20) to (10,
                    // 10) and so crosses the rim.
                    const QPointF from = c + d * double(radiusF);
                    const QPointF to = from + (c - from) / 2.0;
                    GUI::PaintShadowLine(painter, QLineF(from, to).toLine(), 2);
                }
        }
    };
    // Link and source are drawn before the destination, which therefore stays on top where they
    // overlap.
    if (m_pWindow->ShowSources() || s.IsHovered() || s.IsSelected()) {
        GUI::PaintShadowLine(painter, link.toLine(), 2);
        paintHandle(false);
    }
    paintHandle(true);
    painter.restore();
}

void CStencilLabel::PaintCursor(QPainter& painter)
{
    if (!m_pWindow->NewStencilMode() || !m_bMouseInside || !CursorInImage()) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(QBrush(Qt::white), 1, Qt::SolidLine));
    painter.setBrush(Qt::NoBrush);
    // The ring uses the template's radius and the view's scale, so it previews the size a stencil
    // created here would get.
    const int r = int(m_pWindow->Template().fRadiusRel * m_View.RadiusScale());
    GUI::PaintPointMarker(painter, m_View.ToView(m_Cursor).toPoint(), r, 2);
    painter.restore();
}

// ---- Overview

CStencilPainterRadarLabel::CStencilPainterRadarLabel(CStencilPainter* window) : GUI::CBaseLabel(window), m_pWindow(window)
{
    setAttribute(Qt::WA_MouseTracking);
}

CStencilPainterRadarLabel::~CStencilPainterRadarLabel() = default;

// Clears the three rectangles before checking, so a missing image leaves them empty; painting and
// MapToImage test for that.
void CStencilPainterRadarLabel::UpdateGeometry()
{
    m_Contents = m_Source = m_Target = QRectF();
    const QRectF contents = contentsRect();
    const CStencilCorrection& c = m_pWindow->Correction();
    if (!contents.isValid() || contents.isEmpty() || !c.ImageValid()) return;
    m_Contents = contents;
    m_Source = QRectF(0, 0, c.Width(), c.Height());
    // Taking 6 off both dimensions leaves a margin of at least 3 at each side. A fitted size of
    // 200 x 50 in contents of 206 x 106 starts 3 from the left and 28 from the top.
    const QSizeF target = Helper::FitSizeF(QSizeF(contents.width() - 6, contents.height() - 6),
                                           QSizeF(c.Width(), c.Height()), 0);
    m_Target = QRectF(contents.x() + std::max(0.0, contents.width() - target.width()) / 2,
                      contents.y() + std::max(0.0, contents.height() - target.height()) / 2, target.width(),
                      target.height());
}

// Gives a position relative to the image, or (-1, -1) without a target. The point is clamped to
// the widget, not to the picture, so the margin maps slightly outside 0 to 1: with the target at x
// 3 and 200 wide, x 0 gives -0.015.
QPointF CStencilPainterRadarLabel::MapToImage(const QPoint& point) const
{
    if (m_Target.isEmpty()) return QPointF(-1, -1);
    const double x = std::clamp(double(point.x()), 0.0, double(width()));
    const double y = std::clamp(double(point.y()), 0.0, double(height()));
    return QPointF((x - m_Target.x()) / m_Target.width(), (y - m_Target.y()) / m_Target.height());
}

// Scales a relative rectangle up to the target, the reverse of MapToImage.
QRectF CStencilPainterRadarLabel::MapFromImage(const QRectF& r) const
{
    return QRectF(r.x() * m_Target.width() + m_Target.x(), r.y() * m_Target.height() + m_Target.y(),
                  r.width() * m_Target.width(), r.height() * m_Target.height());
}

void CStencilPainterRadarLabel::mousePressEvent(QMouseEvent* event)
{
    // Mouse tracking also delivers moves without a button; this flag tells a drag from mere
    // hovering.
    m_bPressed = true;
    emit SigSetZoomCenter(MapToImage(event->position().toPoint()));
    GUI::CBaseLabel::mousePressEvent(event);
}

void CStencilPainterRadarLabel::mouseMoveEvent(QMouseEvent* event)
{
    if (m_bPressed) emit SigSetZoomCenter(MapToImage(event->position().toPoint()));
    GUI::CBaseLabel::mouseMoveEvent(event);
}

void CStencilPainterRadarLabel::mouseReleaseEvent(QMouseEvent* event)
{
    m_bPressed = false;
    GUI::CBaseLabel::mouseReleaseEvent(event);
}

void CStencilPainterRadarLabel::wheelEvent(QWheelEvent* event)
{
    // Delta and position are passed on unchanged, in this label's own coordinates.
    emit SigWheel(event->angleDelta().y(), event->position().toPoint());
    GUI::CBaseLabel::wheelEvent(event);
}

void CStencilPainterRadarLabel::paintEvent(QPaintEvent*)
{
    const QPixmap* picture = m_pWindow->GetPixmap(1);
    if (picture == nullptr || picture->isNull() || m_Source.isEmpty() || m_Target.isEmpty()) return;
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.fillRect(m_Contents, BackgroundColor());
    painter.drawPixmap(m_Target, *picture, m_Source);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    QRectF shown = MapFromImage(m_pWindow->View()->VisibleRect());
    // A one-pixel outline reaches one pixel beyond its rectangle, so the size is reduced to keep
    // the frame on the shown part.
    shown.setWidth(shown.width() - 1);
    shown.setHeight(shown.height() - 1);
    painter.setPen(QPen(QBrush(Qt::white), 1, Qt::SolidLine));
    painter.setBrush(Qt::NoBrush);
    // At high zoom the frame would be too small to see. A visible share of 0.02 on a target 200
    // wide gives 4, less 1 is 3, so a cross marks the centre instead.
    if (shown.width() >= 5 && shown.height() >= 5)
        painter.drawRect(shown);
    else
        GUI::PaintCross(painter, shown.center(), 6.0f);
}
