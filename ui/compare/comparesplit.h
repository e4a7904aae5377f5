#pragma once
// The split line of the compare dock over the letterboxed image area, in label pixels. Orientation
// 1 vertical, 2 horizontal, 3 diagonal from the top-right to the bottom-left corner, 4 diagonal from the
// top-left to the bottom-right, 0 none. The position 0..1 runs along the travel line, the normal of the
// axis through the area's centre: 0 is the left edge (1), the bottom edge (2), the top-left side (3) or
// the bottom-left side (4). The line keeps a margin of 10 pixels (20 on a diagonal) inside the area.
#include <QLine>
#include <QPoint>
#include <QPointF>

#include "gui/base/clamped.h"
#include "ui/views/boundedrect.h"

struct CCompareSplit {
    // Areas narrower or lower than this are refused.
    static constexpr int kMinAreaSize = 10;
    // Pixels from the line within which the cursor hovers it.
    static constexpr int kHoverReach = 12;

    bool m_bHover = false;
    bool m_bDragging = false;
    int m_iOrientation = 1;
    QPoint m_DragOffset;  // press point minus the line's midpoint
    Helper::SClampedValue m_Position;
    CBoundedRect m_Area;

    // Valid when right - left > 0 and bottom - top > 0.
    bool IsAreaValid() const;
    // The area of an image rectangle: too small leaves (0, 0, 0, 0); else a copy with right and bottom
    // one pixel in, and its ranges narrowed to the result.
    void SetArea(const CBoundedRect& rect);
    // Distance the line can travel across the area; 0 for an invalid area or orientation 0.
    float Travel() const;
    // The split line in label pixels, rounded and clipped to the area. A null line without an area.
    QLine Line() const;
    // Signed distance of q from the line: negative on the right of a vertical line, below a
    // horizontal one. The largest float for a line of length 0.
    static float SignedDistance(const QLine& line, const QPointF& q);
    static QPoint Midpoint(const QLine& line);
    // Both ends relative to the area (0..1 each); zeros for an invalid area.
    void RelativeLine(float& x1, float& y1, float& x2, float& y2) const;

    // Cursor handling; each returns nothing and changes the state as the user sees it.
    bool HoverAt(const QPoint& cursor) const;
    void MoveTo(const QPoint& cursor, bool buttonsHeld);
    void Press(const QPoint& point);
    void Release(const QPoint& point);
    void Leave();
    // The line jumps so that it runs through point.
    void JumpTo(const QPointF& point);
};
