/*
 * Places a movable split line inside a pixel area and turns mouse input into a position from 0 to
 * 1. Line works the pixel line out afresh from the area, the orientation and the position on each
 * call; hover tests, jumps and the relative ends are all measured on that result. A drag starts in
 * Press, is carried on by MoveTo and ends in Release or Leave. The hover flag left by the last
 * move decides whether a press grabs the line where it is or makes it jump first.
 */
#include "ui/compare/comparesplit.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "gui/base/helpers.h"

namespace {
struct SAxis {
    QPointF a, b;
};

// Gives the line through the area's centre, or false for an orientation other than 1 to 4. The
// order of a and b matters: Line derives from it the normal along which the position grows, so
// swapping the ends would swap the meaning of 0 and 1.
bool AxisOf(const CBoundedRect& area, int orientation, SAxis& axis)
{
    const float l = float(area.Left()), t = float(area.Top()), r = float(area.Right()), b = float(area.Bottom());
    const float w = r - l, h = b - t;
    switch (orientation) {
        case 1: axis = {{l + w / 2, t}, {l + w / 2, b}}; return true;
        case 2: axis = {{l, t + h / 2}, {r, t + h / 2}}; return true;
        case 3: axis = {{r, t}, {l, b}}; return true;
        case 4: axis = {{l, t}, {r, b}}; return true;
        default: return false;
    }
}

int MarginOf(int orientation) { return orientation >= 3 ? 20 : 10; }

// Moves the end (x, y) onto the area's border along the line's slopes; corrections truncate toward zero.
void ClipEnd(int& x, int& y, float sx, float sy, const CBoundedRect& area)
{
    // Each check works on the values corrected by the ones before it. With x = -10, left = 0 and
    // sy = 0.5, y grows by 5 and x becomes 0.
    if (x < area.Left()) {
        y -= int(float(x - area.Left()) * sy);
        x = area.Left();
    }
    if (y < area.Top()) {
        x -= int(float(y - area.Top()) * sx);
        y = area.Top();
    }
    if (x > area.Right()) {
        y -= int(float(x - area.Right()) * sy);
        x = area.Right();
    }
    if (y > area.Bottom()) {
        x -= int(float(y - area.Bottom()) * sx);
        y = area.Bottom();
    }
}
}  // namespace

bool CCompareSplit::IsAreaValid() const
{
    return m_Area.Right() - m_Area.Left() > 0 && m_Area.Bottom() - m_Area.Top() > 0;
}

void CCompareSplit::SetArea(const CBoundedRect& rect)
{
    // Cleared first, so a refused rectangle does not leave the former area in force.
    m_Area = CBoundedRect();
    if (rect.Right() - rect.Left() < kMinAreaSize || rect.Bottom() - rect.Top() < kMinAreaSize) return;
    m_Area = rect;
    m_Area.SetBottom(rect.Bottom() - 1);
    m_Area.SetRight(rect.Right() - 1);
    m_Area.LimitToCurrent();
}

float CCompareSplit::Travel() const
{
    if (!IsAreaValid()) return 0.0f;
    const float w = float(m_Area.Right() - m_Area.Left()), h = float(m_Area.Bottom() - m_Area.Top());
    switch (m_iOrientation) {
        case 1: return w;
        case 2: return h;
        case 3:
        // The distance between the two corners off the diagonal, measured along its normal: 300 by
        // 400 gives 2 * 300 * 400 / 500 = 480.
        case 4: return 2.0f * w * h / std::sqrt(w * w + h * h);
        default: return 0.0f;
    }
}

QLine CCompareSplit::Line() const
{
    SAxis axis;
    if (!IsAreaValid() || !AxisOf(m_Area, m_iOrientation, axis)) return QLine();
    const QPointF d = axis.b - axis.a;
    const float length = std::sqrt(float(d.x() * d.x() + d.y() * d.y()));
    // Unit normal towards growing positions. The vertical axis has d = (0, h), which gives (1, 0),
    // so the line moves right.
    const QPointF n(d.y() / length, -d.x() / length);
    const QPointF centre((m_Area.Left() + m_Area.Right()) / 2.0, (m_Area.Top() + m_Area.Bottom()) / 2.0);
    const float travel = Travel();
    const float margin = float(MarginOf(m_iOrientation));
    // Keeps the line off the border: with travel 200 and margin 10, position 0 gives 10 and
    // position 0.5 gives 100. When the travel cannot hold both margins the line stays in the
    // middle, because std::clamp is undefined for a lower bound above the upper one.
    const float along = travel > 2 * margin ? std::clamp(travel * m_Position.Get(), margin, travel - margin)
                                            : travel / 2;
    const QPointF point = centre - n * (travel / 2) + n * along;
    const QPointF shift = point - (axis.a + axis.b) / 2;
    int x1 = Helper::RoundToInt(float(axis.a.x() + shift.x())), y1 = Helper::RoundToInt(float(axis.a.y() + shift.y()));
    int x2 = Helper::RoundToInt(float(axis.b.x() + shift.x())), y2 = Helper::RoundToInt(float(axis.b.y() + shift.y()));
    for (int end = 0; end < 2; ++end) {
        // Taken again for the second end, since clipping may have moved the first. The zero slopes
        // avoid a division by zero for lines parallel to a side.
        const float sx = y1 == y2 ? 0.0f : float(x2 - x1) / float(y2 - y1);
        const float sy = x1 == x2 ? 0.0f : float(y2 - y1) / float(x2 - x1);
        if (end == 0)
            ClipEnd(x1, y1, sx, sy, m_Area);
        else
            ClipEnd(x2, y2, sx, sy, m_Area);
    }
    return QLine(x1, y1, x2, y2);
}

float CCompareSplit::SignedDistance(const QLine& line, const QPointF& q)
{
    const float p1x = float(line.x1()), p1y = float(line.y1()), p2x = float(line.x2()), p2y = float(line.y2());
    const float length = std::sqrt((p1x - p2x) * (p1x - p2x) + (p1y - p2y) * (p1y - p2y));
    if (length == 0.0f) return FLT_MAX;
    // For a line from (100, 0) to (100, 200) and q = (110, 50) this gives -10, which JumpTo relies
    // on for its sign.
    return ((p1y - float(q.y())) * (p1x - p2x) - (p1x - float(q.x())) * (p1y - p2y)) / length;
}

QPoint CCompareSplit::Midpoint(const QLine& line)
{
    return {Helper::RoundToInt((line.x1() + line.x2()) / 2.0f), Helper::RoundToInt((line.y1() + line.y2()) / 2.0f)};
}

void CCompareSplit::RelativeLine(float& x1, float& y1, float& x2, float& y2) const
{
    x1 = y1 = x2 = y2 = 0.0f;
    if (!IsAreaValid()) return;
    const QLine line = Line();
    const float w = float(m_Area.Right() - m_Area.Left()), h = float(m_Area.Bottom() - m_Area.Top());
    const auto rel = [](float v) { return std::clamp(v, 0.0f, 1.0f); };
    x1 = rel(float(line.x1() - m_Area.Left()) / w);
    y1 = rel(float(line.y1() - m_Area.Top()) / h);
    x2 = rel(float(line.x2() - m_Area.Left()) / w);
    y2 = rel(float(line.y2() - m_Area.Top()) / h);
}

bool CCompareSplit::HoverAt(const QPoint& cursor) const
{
    if (!IsAreaValid() || !Helper::RectOf(m_Area).contains(cursor)) return false;
    // The cast drops the fraction, so a distance of 12.9 still counts as within a reach of 12.
    return std::abs(int(SignedDistance(Line(), cursor))) <= kHoverReach;
}

void CCompareSplit::JumpTo(const QPointF& point)
{
    const float travel = Travel();
    if (travel == 0.0f) return;
    // A point 10 pixels to the right of a vertical line has distance -10; with travel 200 the
    // position grows by 0.05.
    m_Position.Set(m_Position.Get() - SignedDistance(Line(), point) / travel);
}

void CCompareSplit::MoveTo(const QPoint& cursor, bool buttonsHeld)
{
    if (!IsAreaValid()) return;
    // Subtracting the drag offset keeps the grabbed spot under the cursor instead of snapping the
    // midpoint to it. With a button held but no drag, the hover state stays as it was.
    if (m_bDragging)
        JumpTo(QPointF(cursor - m_DragOffset));
    else if (!buttonsHeld)
        m_bHover = HoverAt(cursor);
}

void CCompareSplit::Press(const QPoint& point)
{
    if (!IsAreaValid() || !Helper::RectOf(m_Area).contains(point)) return;
    const auto startDrag = [&] {
        m_DragOffset = point - Midpoint(Line());
        m_bDragging = true;
    };
    if (!m_bDragging && m_bHover) startDrag();
    if (m_bDragging) return;
    JumpTo(point);
    // Tested again because the line has moved. On a diagonal, a press in a corner can stay out of
    // reach, as the margin of 20 exceeds the reach of 12; then no drag starts.
    m_bHover = HoverAt(point);
    if (m_bHover) startDrag();
}

void CCompareSplit::Release(const QPoint& point)
{
    if (!IsAreaValid()) return;
    m_bHover = false;
    m_bDragging = false;
    m_DragOffset = QPoint();
    // Computed anew, so the line stays highlighted if the cursor is still near it and not if the
    // release came outside the area.
    m_bHover = HoverAt(point);
}

void CCompareSplit::Leave()
{
    if (!IsAreaValid()) return;
    m_bHover = false;
    m_bDragging = false;
    m_DragOffset = QPoint();
}
