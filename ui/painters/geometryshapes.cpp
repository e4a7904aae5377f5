/*
 * Keeps the shapes as fractions of the image and turns them into pixels only when they are
 * hit-tested, dragged or painted, so they do not depend on the size of the view. Pointer events go
 * from the set to its shapes and from a selected shape on to its handles; a drag changes the
 * parameters at once, and the release emits SigUpdateGeometry. A shape's state decides which
 * events it takes and how it is painted, and the set returns the others to idle when one is
 * selected. Image rectangle, hit area, phase and display mode live in the set and are read by
 * shapes and handles through their owner pointers. LoadFromPicker and StoreToPicker exchange the
 * parameters with the control, slot by slot.
 */
#include "ui/painters/geometryshapes.h"

#include <QPainter>
#include <QPen>
#include <climits>
#include <cmath>

#include "gui/base/helpers.h"
#include "gui/kit/screen.h"
#include "ui/postprocessing/positionpicker.h"

// ---- Parameters

void SGeometryParams::Clear()
{
    iDirection = eGD_NONE;
    for (Helper::SClampedValue* v : {&sizeX, &sizeY, &sharpness, &exponent, &intensity, &centerX, &centerY}) {
        // The range goes in before the value, and later calls of Set rely on it.
        v->SetRange(0.0f, 1.0f);
        v->Set(0.0f);
    }
}

// ---- Handles

void SGeometryHandle::Reset()
{
    bVisible = bHovered = bDragging = false;
    position = grabOffset = QPoint();
}

// Puts the handle on its side of the box and decides whether there is room for it. Away from the
// image border, a box of half size 30 x 30 shows its corners (30 >= 10) but no edge handles (30 is
// not above 42); with 50 x 50 both kinds appear. A side lying on the image border needs 22 pixels
// to the centre instead of 10.
void SGeometryHandle::Update()
{
    // Hidden until proven otherwise, so the early returns for an empty box or image leave no
    // handle to grab.
    bVisible = false;
    const CGeometry& shape = *pOwner->Owner();
    const CGeometrySet& set = *shape.Set();
    const CBoundedRect box = shape.BoundingRect();
    const CBoundedRect& image = set.m_ImageRect;
    if (box.Right() - box.Left() <= 0 || box.Bottom() - box.Top() <= 0) return;
    if (image.Right() - image.Left() <= 0 || image.Bottom() - image.Top() <= 0) return;
    const QPoint c = shape.CenterPixel();
    bool passX = false;
    bool passY = false;
    if (iSides & eLEFT) {
        position.setX(box.Left());
        passX = c.x() - box.Left() >= (box.Left() == image.Left() ? 22 : 10);
    } else if (iSides & eRIGHT) {
        position.setX(box.Right());
        passX = box.Right() - c.x() >= (box.Right() == image.Right() ? 22 : 10);
    } else {
        position.setX(c.x());
        passX = std::max(c.x() - box.Left(), box.Right() - c.x()) > 42;
    }
    if (iSides & eTOP) {
        position.setY(box.Top());
        passY = c.y() - box.Top() >= (box.Top() == image.Top() ? 22 : 10);
    } else if (iSides & eBOTTOM) {
        position.setY(box.Bottom());
        passY = box.Bottom() - c.y() >= (box.Bottom() == image.Bottom() ? 22 : 10);
    } else {
        position.setY(c.y());
        passY = std::max(c.y() - box.Top(), box.Bottom() - c.y()) > 42;
    }
    bVisible = passX && passY;
}

// Half the distance to the nearest neighbour, less one, keeps the hit circles of two neighbours
// apart: a distance of 50 gives 24. In a small box the lower limit wins and the circles may
// overlap. MinDistance can return INT_MAX, which the upper limit catches.
int SGeometryHandle::HitRadius() const
{
    const CGeometrySet& set = *pOwner->Owner()->Set();
    const int d = pOwner->MinDistance(*this);
    return std::clamp(d / 2 - 1, set.Scaled(10, 12), set.Scaled(30, 36));
}

void SGeometryHandle::MouseMove(const QPoint& pointer, bool noButtons)
{
    CGeometry& shape = *pOwner->Owner();
    const CBoundedRect& image = shape.Set()->m_ImageRect;
    if (!bVisible || image.Right() - image.Left() <= 0 || image.Bottom() - image.Top() <= 0) return;
    // The grab offset is zero unless the handle is being dragged, so for hovering this is the
    // pointer itself.
    const QPoint p = pointer - grabOffset;
    if (bDragging) {
        const QPoint c = shape.CenterPixel();
        QPoint half = shape.HalfSizePixel();
        // The centre stays put and the half size changes, so the opposite side moves as well. With
        // the centre at x = 200, a left handle dragged to 150 gives a half size of 50. Dragged
        // past the centre to 210 it would give -10; the minimum stops the shape from collapsing or
        // turning over.
        const int least = shape.Set()->Scaled(11, 17);
        if (iSides & eLEFT) half.setX(std::max(c.x() - p.x(), least));
        if (iSides & eRIGHT) half.setX(std::max(p.x() - c.x(), least));
        if (iSides & eTOP) half.setY(std::max(c.y() - p.y(), least));
        if (iSides & eBOTTOM) half.setY(std::max(p.y() - c.y(), least));
        shape.SetHalfSizePixel(half);
    } else if (noButtons) {
        const QPointF delta = QPointF(p - position);
        bHovered = shape.Set()->HitAreaContains(p) && int(std::hypot(delta.x(), delta.y())) <= HitRadius();
    }
}

void SGeometryHandle::Paint(QPainter& painter) const
{
    if (!bVisible) return;
    const CGeometrySet& set = *pOwner->Owner()->Set();
    painter.setBrush(QBrush(bHovered ? QColor(255, 255, 255) : QColor(160, 160, 160), Qt::SolidPattern));
    painter.setPen(QPen(QBrush(QColor(32, 32, 32)), set.Scaled(1, 2), Qt::SolidLine));
    const int c = set.Scaled(3, 5);
    const int d = set.Scaled(9, 15);
    const int e = set.Scaled(1, 3);
    const int f = set.Scaled(7, 13);
    const bool left = iSides & eLEFT, top = iSides & eTOP, right = iSides & eRIGHT, bottom = iSides & eBOTTOM;
    // The corner outline below is drawn for top left, with its arms running right and down along
    // the box; the signs mirror it for the others. Edge handles leave sx at 0 and take the bar
    // instead.
    int sx = 0, sy = 0;
    if (left && top) sx = 1, sy = 1;
    else if (top && right) sx = -1, sy = 1;
    else if (right && bottom) sx = -1, sy = -1;
    else if (left && bottom) sx = 1, sy = -1;
    if (sx != 0) {
        const QPoint corner[11] = {{-e, -c}, {f, -c}, {d, -e}, {d, e}, {f, c}, {c, c},
                                   {c, f},   {e, d},  {-e, d}, {-c, f}, {-c, -e}};
        QPoint points[11];
        for (int n = 0; n < 11; ++n) points[n] = position + QPoint(corner[n].x() * sx, corner[n].y() * sy);
        GUI::PaintPolygon(painter, points, 11);
        return;
    }
    static const int kBar[8][2] = {{-9, -1}, {-7, -3}, {7, -3}, {9, -1}, {9, 1}, {7, 3}, {-7, 3}, {-9, 1}};
    QPoint points[8];
    for (int n = 0; n < 8; ++n) {
        // The numbers in kBar are keys for the scaled lengths, with the sign kept: -9 becomes -d,
        // 7 becomes f, 3 becomes c and 1 becomes e.
        const auto pick = [&](int v) {
            const int m = std::abs(v);
            const int scaled = m == 9 ? d : m == 7 ? f : m == 3 ? c : e;
            return v < 0 ? -scaled : scaled;
        };
        const int along = pick(kBar[n][0]);
        const int across = pick(kBar[n][1]);
        // Top and bottom handles lie along x, left and right ones along y.
        points[n] = position + ((top || bottom) ? QPoint(along, across) : QPoint(across, along));
    }
    GUI::PaintPolygon(painter, points, 8);
}

CGeometryHandleSet::CGeometryHandleSet(CGeometry* owner) : m_pOwner(owner)
{
    // Values with two bits are corners, those with one bit are edge handles. Owner and sides must
    // be set before the first Update, which reaches the shape through them.
    static const int kSides[8] = {3, 6, 12, 9, 1, 2, 4, 8};
    for (int n = 0; n < 8; ++n) {
        m_Handles[size_t(n)].pOwner = this;
        m_Handles[size_t(n)].iSides = kSides[n];
    }
}

void CGeometryHandleSet::Reset()
{
    for (SGeometryHandle& h : m_Handles) h.Reset();
}

// Relies on the hover flags of the last MouseMove; the pointer is not tested again. The offset
// keeps the handle from jumping: grabbed 3 pixels right of its position, it stays 3 pixels left of
// the pointer during the drag.
void CGeometryHandleSet::MousePress(const QPoint& pointer)
{
    for (SGeometryHandle& h : m_Handles)
        if (h.bVisible && h.bHovered) {
            h.bDragging = true;
            h.grabOffset = pointer - h.position;
        }
}

void CGeometryHandleSet::MouseRelease(bool leftButton)
{
    if (!leftButton) return;
    for (SGeometryHandle& h : m_Handles)
        if (h.bVisible) {
            h.bDragging = false;
            // Hover is dropped too; CGeometry::MouseRelease sends a MouseMove afterwards that
            // determines it afresh.
            h.bHovered = false;
            h.grabOffset = QPoint();
        }
}

void CGeometryHandleSet::MouseMove(const QPoint& pointer, bool noButtons)
{
    for (SGeometryHandle& h : m_Handles) h.MouseMove(pointer, noButtons);
}

bool CGeometryHandleSet::IsDragging() const
{
    for (const SGeometryHandle& h : m_Handles)
        if (h.bDragging) return true;
    return false;
}

bool CGeometryHandleSet::AnyVisibleHovered() const
{
    for (const SGeometryHandle& h : m_Handles)
        if (h.bVisible && h.bHovered) return true;
    return false;
}

// An edge handle starts with its distance to the centre, a corner with no limit. Handles with the
// same vertical side bits lie at the same height, so only x counts, and the other way round for y.
// In a box 100 wide with a centred top handle, the top left corner gets at most 50.
int CGeometryHandleSet::MinDistance(const SGeometryHandle& handle) const
{
    constexpr int kX = SGeometryHandle::eLEFT | SGeometryHandle::eRIGHT;
    constexpr int kY = SGeometryHandle::eTOP | SGeometryHandle::eBOTTOM;
    int d = INT_MAX;
    const QPoint c = m_pOwner->CenterPixel();
    const bool horizontal = (handle.iSides & kX) != 0;
    const bool vertical = (handle.iSides & kY) != 0;
    if (horizontal && !vertical) d = std::abs(handle.position.x() - c.x());
    if (vertical && !horizontal) d = std::abs(handle.position.y() - c.y());
    for (const SGeometryHandle& other : m_Handles) {
        if (&other == &handle || !other.bVisible) continue;
        if ((other.iSides & kY) == (handle.iSides & kY))
            d = std::min(d, std::abs(other.position.x() - handle.position.x()));
        else if ((other.iSides & kX) == (handle.iSides & kX))
            d = std::min(d, std::abs(other.position.y() - handle.position.y()));
    }
    return std::max(d, 0);
}

// ---- One shape

CGeometry::CGeometry(CGeometrySet* set, int index) : m_iIndex(index), m_pSet(set), m_Handles(this)
{
    m_Params.Clear();
}

CGeometry::~CGeometry() = default;

void CGeometry::ClearAll()
{
    m_iState = eGS_IDLE;
    m_DragOffset = QPoint();
    m_Params.Clear();
    m_Handles.Reset();
}

// Sizes are half extents, so 0.25 makes a box half as wide and high as the image: in an image 800
// pixels wide it reaches from 200 to 600.
void CGeometry::ResetAs(bool positive)
{
    ClearAll();
    m_Params.iDirection = positive ? eGD_POSITIVE : eGD_NEGATIVE;
    m_Params.sizeX.Set(0.25f);
    m_Params.sizeY.Set(0.25f);
    m_Params.sharpness.Set(0.5f);
    m_Params.exponent.Set(0.5f);
    m_Params.intensity.Set(1.0f);
    m_Params.centerX.Set(0.5f);
    m_Params.centerY.Set(0.5f);
}

// Takes over the parameters only; index and set stay, and the copy starts idle, without any drag.
void CGeometry::CopyFrom(const CGeometry& other)
{
    ClearAll();
    m_Params = other.m_Params;
}

// A null picker just clears the shape, which Clear and DeleteSelected use. The shape's index is
// its slot in the control.
void CGeometry::LoadFromPicker(const HDRPositionPicker* picker)
{
    ClearAll();
    if (picker == nullptr) return;
    float v[8] = {};
    picker->getGeometry(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], unsigned(m_iIndex));
    // A direction that is not finite cannot be converted to an integer and counts as none. 1.4
    // rounds to 1 and is positive, 3 is none. StoreToPicker writes the enum value itself, so the
    // enum has to agree with the 1 and 2 tested here.
    const int direction = std::isfinite(v[0]) ? Helper::RoundToInt(v[0]) : 0;
    m_Params.iDirection = direction == 1 ? eGD_POSITIVE : direction == 2 ? eGD_NEGATIVE : eGD_NONE;
    Helper::SClampedValue* values[7] = {&m_Params.sizeX,     &m_Params.sizeY,   &m_Params.sharpness, &m_Params.exponent,
                                        &m_Params.intensity, &m_Params.centerX, &m_Params.centerY};
    // A value that is not a number keeps the cleared 0.
    for (int n = 0; n < 7; ++n)
        if (!std::isnan(v[n + 1])) values[n]->Set(v[n + 1]);
}

void CGeometry::StoreToPicker(HDRPositionPicker* picker) const
{
    if (picker == nullptr) return;
    const SGeometryParams& p = m_Params;
    picker->setGeometry(float(p.iDirection), p.sizeX.Get(), p.sizeY.Get(), p.sharpness.Get(), p.exponent.Get(),
                        p.intensity.Get(), p.centerX.Get(), p.centerY.Get(), unsigned(m_iIndex));
}

// Shapes that are not to be displayed leave their eight floats untouched, so the caller has to
// clear the block beforehand. Shape 3 writes floats 24 to 31; the block needs 8 *
// MP_MAX_GEOMETRYSETS of them, in the same order as StoreToPicker.
void CGeometry::WriteDisplayValues(float* block) const
{
    if (block == nullptr) return;
    if (m_pSet->m_iDisplayMode != eGDM_ALL && (m_iState < eGS_HOVERED || m_iState > eGS_RESIZING)) return;
    const SGeometryParams& p = m_Params;
    float* out = block + 8 * m_iIndex;
    const float values[8] = {float(p.iDirection), p.sizeX.Get(),     p.sizeY.Get(),   p.sharpness.Get(),
                             p.exponent.Get(),    p.intensity.Get(), p.centerX.Get(), p.centerY.Get()};
    std::copy(values, values + 8, out);
}

QColor CGeometry::KindColor() const
{
    if (m_Params.iDirection == eGD_POSITIVE) return QColor(128, 255, 128, 255);
    if (m_Params.iDirection == eGD_NEGATIVE) return QColor(255, 128, 128, 255);
    return QColor(0, 0, 0, 255);
}

QPoint CGeometry::CenterPixel() const
{
    const CBoundedRect& r = m_pSet->m_ImageRect;
    const int w = r.Right() - r.Left();
    const int h = r.Bottom() - r.Top();
    if (w <= 0 || h <= 0) return QPoint();
    // With the image starting at 10 and 800 wide, a centre of 0.25 lies at 10 + 200 = 210;
    // SetCenterPixel is the inverse.
    const int x = r.Left() + Helper::RoundToInt(float(w) * m_Params.centerX.Get());
    const int y = r.Top() + Helper::RoundToInt(float(h) * m_Params.centerY.Get());
    return QPoint(std::clamp(x, r.Left(), r.Right()), std::clamp(y, r.Top(), r.Bottom()));
}

QPoint CGeometry::HalfSizePixel() const
{
    const CBoundedRect& r = m_pSet->m_ImageRect;
    const int w = r.Right() - r.Left();
    const int h = r.Bottom() - r.Top();
    if (w <= 0 || h <= 0) return QPoint();
    return QPoint(std::clamp(Helper::RoundToInt(float(w) * m_Params.sizeX.Get()), 0, w),
                  std::clamp(Helper::RoundToInt(float(h) * m_Params.sizeY.Get()), 0, h));
}

CBoundedRect CGeometry::BoundingRect() const
{
    const CBoundedRect& r = m_pSet->m_ImageRect;
    CBoundedRect box;
    if (r.Right() - r.Left() <= 0 || r.Bottom() - r.Top() <= 0) return box;
    // The limits are set before the sides, which may lie beyond them: a centre 50 pixels from the
    // left border with a half size of 100 asks for a side 50 pixels outside the image.
    box.SetXRange({r.Left(), r.Right()});
    box.SetYRange({r.Top(), r.Bottom()});
    const QPoint c = CenterPixel();
    const QPoint half = HalfSizePixel();
    box.Set(c.x() - half.x(), c.y() - half.y(), c.x() + half.x(), c.y() + half.y());
    return box;
}

void CGeometry::SetCenterPixel(const QPoint& point)
{
    const CBoundedRect& r = m_pSet->m_ImageRect;
    const int w = r.Right() - r.Left();
    const int h = r.Bottom() - r.Top();
    // Without an image there is no scale; this also prevents a division by zero.
    if (w < 1 || h < 1) return;
    m_Params.centerX.Set(float(point.x() - r.Left()) / float(w));
    m_Params.centerY.Set(float(point.y() - r.Top()) / float(h));
}

void CGeometry::SetHalfSizePixel(const QPoint& halfSize)
{
    const CBoundedRect& r = m_pSet->m_ImageRect;
    const int w = r.Right() - r.Left();
    const int h = r.Bottom() - r.Top();
    if (w < 1 || h < 1) return;
    m_Params.sizeX.Set(std::max(0.0f, float(halfSize.x()) / float(w)));
    m_Params.sizeY.Set(std::max(0.0f, float(halfSize.y()) / float(h)));
}

// Handles do not follow by themselves: after a change of centre, size or image rectangle their
// position and visibility are stale until this runs.
void CGeometry::UpdateHandles()
{
    for (SGeometryHandle& h : m_Handles.Handles()) h.Update();
}

bool CGeometry::HitsCenter(const QPoint& pointer) const
{
    // The comparison needs the states in ascending order, with idle and hovered before selected,
    // moving and resizing. From selection on, HitsShape decides instead.
    if (!m_pSet->HitAreaContains(pointer) || m_iState > eGS_HOVERED) return false;
    const QPointF d = QPointF(pointer - CenterPixel());
    return int(std::hypot(d.x(), d.y())) <= m_pSet->Scaled(30, 36);
}

bool CGeometry::HitsShape(const QPoint& pointer) const
{
    const CBoundedRect box = BoundingRect();
    const bool valid = box.Right() >= box.Left() && box.Bottom() >= box.Top() &&
                       (box.Right() - box.Left() > 0 || box.Bottom() - box.Top() > 0);
    if (valid && Helper::RectOf(box).contains(pointer)) return true;
    // Handles reach beyond the box, so a hovered one counts as a hit even when the pointer is
    // outside.
    return m_Handles.AnyVisibleHovered();
}

void CGeometry::MousePress(const QPoint& pointer, Qt::MouseButton button, bool force)
{
    if (!InUse() || button != Qt::LeftButton) return;
    if (m_iState == eGS_HOVERED) {
        // This resets the present shape too, so its own state has to be set afterwards.
        m_pSet->SetAllIdle();
        m_iState = eGS_SELECTED;
        emit SigSelectionChanged();
        // The same press goes on to start the drag. It is forced because the hit circle around the
        // centre can be larger than a small box, and the press would otherwise deselect the shape
        // again.
        MousePress(pointer, button, true);
    } else if (m_iState == eGS_SELECTED) {
        if (HitsShape(pointer) || force) {
            m_Handles.MousePress(pointer);
            if (m_Handles.IsDragging()) {
                m_iState = eGS_RESIZING;
            } else {
                m_iState = eGS_MOVING;
                // Keeps the distance between pointer and centre, so the shape does not jump under
                // the pointer when the move begins.
                m_DragOffset = pointer - CenterPixel();
            }
        } else {
            m_iState = eGS_IDLE;
        }
    }
}

void CGeometry::MouseMove(const QPoint& pointer, bool noButtons)
{
    if (!InUse()) return;
    if (m_iState == eGS_SELECTED || m_iState == eGS_RESIZING)
        m_Handles.MouseMove(pointer, noButtons);
    else if (m_iState == eGS_MOVING)
        SetCenterPixel(pointer - m_DragOffset);
    else if (noButtons)
        m_iState = HitsCenter(pointer) ? eGS_HOVERED : eGS_IDLE;
}

void CGeometry::MouseRelease(const QPoint& pointer, Qt::MouseButton button, bool noButtons)
{
    if (!InUse()) return;
    const bool left = button == Qt::LeftButton;
    m_Handles.MouseRelease(left);
    bool finished = false;
    if (m_iState == eGS_MOVING && left) {
        m_DragOffset = QPoint();
        m_iState = eGS_SELECTED;
        finished = true;
    } else if (m_iState == eGS_RESIZING && left) {
        m_iState = eGS_SELECTED;
        finished = true;
    }
    // Comes after the state change, so the release position updates hover and no longer moves or
    // resizes the shape.
    MouseMove(pointer, noButtons);
    // Sent last, when the state has settled, and once per drag. A plain click on a selected shape
    // counts as a drag too.
    if (finished) emit SigUpdateGeometry();
}

namespace {

// Difference for a selected, moving or resizing shape: its lines invert the image.
void UseStateComposition(QPainter& painter, int state)
{
    if (state >= eGS_SELECTED) painter.setCompositionMode(QPainter::CompositionMode_Difference);
}

}  // namespace

void CGeometry::PaintOutline(QPainter& painter) const
{
    if (m_iState < eGS_HOVERED || m_iState > eGS_RESIZING) return;
    const CBoundedRect box = BoundingRect();
    if (box.Right() < box.Left() || box.Bottom() < box.Top()) return;
    UseStateComposition(painter, m_iState);
    painter.setBrush(Qt::NoBrush);
    const int width = m_pSet->Scaled(1, 2);
    const QLine pairs[2][2] = {
        {QLine(box.Left(), box.Top(), box.Right(), box.Top()), QLine(box.Left(), box.Bottom(), box.Right(), box.Bottom())},
        {QLine(box.Left(), box.Top(), box.Left(), box.Bottom()), QLine(box.Right(), box.Top(), box.Right(), box.Bottom())}};
    for (const auto& pair : pairs) {
        const double length = std::hypot(double(pair[0].dx()), double(pair[0].dy()));
        QPen pen(QBrush(Qt::white), width, Qt::CustomDashLine);
        // Qt measures dashes in pen widths, hence the division. A line of 640 pixels gets dashes
        // of 10 and gaps of 20 at either width, so a longer side has longer dashes, not more of
        // them. The minimum keeps the pattern positive for a line of length 0.
        pen.setDashPattern({std::max(length / 64.0 / width, 0.5), std::max(length / 32.0 / width, 0.5)});
        painter.setPen(pen);
        painter.drawLine(pair[0]);
        painter.drawLine(pair[1]);
    }
}

void CGeometry::PaintCross(QPainter& painter) const
{
    if (m_iState < eGS_HOVERED || m_iState > eGS_RESIZING) return;
    const CBoundedRect& image = m_pSet->m_ImageRect;
    if (image.Right() - image.Left() <= 0 || image.Bottom() - image.Top() <= 0) return;
    UseStateComposition(painter, m_iState);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QBrush(Qt::white), m_pSet->Scaled(1, 2), Qt::DotLine));
    const QPoint c = CenterPixel();
    const CBoundedRect box = BoundingRect();
    // Drawn from the centre outwards, so the dots start there on all four arms.
    painter.drawLine(c, QPoint(box.Left(), c.y()));
    painter.drawLine(c, QPoint(box.Right(), c.y()));
    painter.drawLine(c, QPoint(c.x(), box.Top()));
    painter.drawLine(c, QPoint(c.x(), box.Bottom()));
}

void CGeometry::PaintCenter(QPainter& painter) const
{
    QColor fill = KindColor();
    QColor ring(0, 0, 0);
    if (m_iState == eGS_IDLE) {
        // Idle shapes read the phase of the set and therefore pulse in step; 500 of 2000 gives
        // 0.25. The ring runs half a period apart from the fill.
        const float t = m_pSet->m_fPhase / 2000.0f;
        fill = Helper::LerpColorTriangle(QColor(64, 64, 64), KindColor(), t);
        ring = Helper::LerpColorTriangle(QColor(0, 0, 0), QColor(128, 128, 128),
                                         Helper::PhaseOf(m_pSet->m_fPhase, 2000.0f, 0.5f));
    }
    const QPoint c = CenterPixel();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    const auto disc = [&](const QColor& colour, int radius) {
        painter.setBrush(colour);
        painter.drawEllipse(QPointF(c), radius, radius);
    };
    // Largest disc first, since the smaller ones cover it and leave only a narrow ring visible.
    disc(ring, m_pSet->Scaled(6, 9));
    disc(fill, m_pSet->Scaled(5, 8));
    disc(fill.lighter(120), m_pSet->Scaled(3, 6));
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setRenderHint(QPainter::Antialiasing, false);
    // The opacity is still set on return, so the caller must restore it before painting anything
    // else.
    painter.setOpacity(0.4);
    painter.setPen(QPen(QBrush(Qt::black), m_pSet->Scaled(1, 2), Qt::SolidLine));
    const int reach = m_pSet->Scaled(3, 6);
    painter.drawLine(c - QPoint(reach, 0), c + QPoint(reach, 0));
    // The horizontal bar alone is a minus; a positive shape adds the upright to make a plus.
    if (m_Params.iDirection == eGD_POSITIVE) painter.drawLine(c - QPoint(0, reach), c + QPoint(0, reach));
}

// ---- The set of 32

CGeometrySet::CGeometrySet()
{
    for (int n = 0; n < MP_MAX_GEOMETRYSETS; ++n) m_Shapes[size_t(n)] = std::make_unique<CGeometry>(this, n);
}

CGeometrySet::~CGeometrySet() = default;

void CGeometrySet::Clear()
{
    for (auto& shape : m_Shapes) {
        shape->LoadFromPicker(nullptr);
    }
}

void CGeometrySet::SetAllIdle()
{
    for (auto& shape : m_Shapes) shape->SetState(eGS_IDLE);
}

int CGeometrySet::UsedCount() const
{
    int count = 0;
    for (const auto& shape : m_Shapes) count += shape->InUse() ? 1 : 0;
    return count;
}

int CGeometrySet::SelectedIndex() const
{
    for (const auto& shape : m_Shapes)
        if (shape->IsSelected()) return shape->Index();
    return -1;
}

bool CGeometrySet::HasFree() const { return UsedCount() < MP_MAX_GEOMETRYSETS; }

// Takes the lowest free slot and does nothing when none is left, keeping the present selection.
// ResetAs must come before SetState because it sets the shape to idle.
void CGeometrySet::AddGeometry(bool positive)
{
    for (auto& shape : m_Shapes)
        if (!shape->InUse()) {
            SetAllIdle();
            shape->ResetAs(positive);
            shape->SetState(eGS_SELECTED);
            emit shape->SigSelectionChanged();
            return;
        }
}

void CGeometrySet::SelectGeometry(int index)
{
    if (index < 0 || index >= MP_MAX_GEOMETRYSETS || !(*this)[index].InUse()) return;
    SetAllIdle();
    (*this)[index].SetState(eGS_SELECTED);
    emit(*this)[index].SigSelectionChanged();
}

void CGeometrySet::SelectOther(bool next)
{
    int highest = -1;
    for (const auto& shape : m_Shapes)
        if (shape->InUse()) highest = shape->Index();
    if (highest < 0) return;
    // Unsigned on purpose: no selection (-1) steps to 0 forward and beyond every index backward.
    const unsigned start = unsigned(SelectedIndex());
    // With slots 0 to 4 used and 4 selected, forward gives 5, which is beyond the highest and
    // wraps to 0. From 0, backward underflows to a huge number and wraps to 4. A candidate on an
    // unused slot in between is refused by SelectGeometry, and the selection stays.
    const unsigned candidate = next ? start + 1u : start - 1u;
    if (candidate <= unsigned(highest))
        SelectGeometry(int(candidate));
    else
        SelectGeometry(next ? 0 : highest);
}

SGeometryParams CGeometrySet::SelectedParams() const
{
    const int selected = SelectedIndex();
    if (selected >= 0) return (*this)[selected].Params();
    SGeometryParams cleared;
    cleared.Clear();
    return cleared;
}

// Both indices are found before anything changes, so without a selection or a free slot the set
// stays as it was. The copy is put in the middle of the image.
void CGeometrySet::DuplicateSelected()
{
    const int selected = SelectedIndex();
    int free = -1;
    for (const auto& shape : m_Shapes)
        if (!shape->InUse()) {
            free = shape->Index();
            break;
        }
    if (selected < 0 || free < 0) return;
    SetAllIdle();
    CGeometry& copy = (*this)[free];
    copy.CopyFrom((*this)[selected]);
    copy.Params().centerX.Set(0.5f);
    copy.Params().centerY.Set(0.5f);
    copy.SetState(eGS_SELECTED);
    emit copy.SigSelectionChanged();
}

void CGeometrySet::DeleteSelected()
{
    const int selected = SelectedIndex();
    if (selected < 0) return;
    SetAllIdle();
    // Closes the gap and keeps the order: with 0 to 4 used and 2 deleted, 3 moves to 2, 4 to 3,
    // and slot 4 takes the empty parameters of 5. Only parameters move up; the clearing ends old
    // drags and handle states. The last slot has no successor and is cleared separately.
    for (int k = selected; k < MP_MAX_GEOMETRYSETS - 1; ++k) {
        (*this)[k].LoadFromPicker(nullptr);
        (*this)[k].Params() = (*this)[k + 1].Params();
    }
    (*this)[MP_MAX_GEOMETRYSETS - 1].LoadFromPicker(nullptr);
    // The highest remaining shape becomes the selection, 3 in that example. When none is left, no
    // signal is sent.
    for (int k = MP_MAX_GEOMETRYSETS - 1; k >= 0; --k)
        if ((*this)[k].InUse()) {
            (*this)[k].SetState(eGS_SELECTED);
            emit(*this)[k].SigSelectionChanged();
            return;
        }
}

void CGeometrySet::InvertGeometry(int index)
{
    if (index < 0 || index >= MP_MAX_GEOMETRYSETS || !(*this)[index].InUse()) return;
    int& direction = (*this)[index].Params().iDirection;
    direction = direction == eGD_POSITIVE ? eGD_NEGATIVE : eGD_POSITIVE;
}

void CGeometrySet::LoadFromPicker(const HDRPositionPicker* picker)
{
    for (auto& shape : m_Shapes) shape->LoadFromPicker(picker);
}

void CGeometrySet::StoreToPicker(HDRPositionPicker* picker) const
{
    for (const auto& shape : m_Shapes) shape->StoreToPicker(picker);
}

// With overlapping hovered shapes the lowest index wins: its press sets the others to idle before
// their turn. A hovered shape likewise takes the selection from one selected earlier.
void CGeometrySet::MousePress(const QPoint& pointer, Qt::MouseButton button)
{
    for (auto& shape : m_Shapes) shape->MousePress(pointer, button, false);
}

void CGeometrySet::MouseMove(const QPoint& pointer, bool noButtons)
{
    for (auto& shape : m_Shapes) shape->MouseMove(pointer, noButtons);
}

void CGeometrySet::MouseRelease(const QPoint& pointer, Qt::MouseButton button, bool noButtons)
{
    for (auto& shape : m_Shapes) shape->MouseRelease(pointer, button, noButtons);
}

// Touches only the hover flags of the handles; a running drag and the states of the shapes remain.
void CGeometrySet::ClearHover()
{
    for (auto& shape : m_Shapes)
        for (SGeometryHandle& h : shape->HandleSet().Handles()) h.bHovered = false;
}

bool CGeometrySet::HitAreaContains(const QPoint& point) const
{
    const QRect r = Helper::RectOf(m_HitArea);
    // QRect::contains also accepts points in a rectangle with swapped sides, so validity is tested
    // first. Without a valid hit area no centre or handle can become hovered.
    return r.isValid() && r.contains(point);
}
