#pragma once
// Integer rectangles whose every coordinate carries its own permitted range: the letterboxed image area
// of the compare dock and the selection rectangles of the crop and geometry tool windows. Coordinates are
// inclusive pixel positions. Fields are public and copying copies them as they are; only the setters
// clamp. A range may be stored in either order: the value is clamped into the interval the two bounds
// span, so (100, 0) acts like (0, 100).
#include <QRect>
#include <utility>

#include "gui/base/clamped.h"

struct CBoundedPoint {
    int m_iX = 0;
    int m_iXMin = 0;
    int m_iXMax = 0;
    int m_iY = 0;
    int m_iYMin = 0;
    int m_iYMax = 0;
};

// v clamped into the interval spanned by a and b, whichever is larger.
int ClampIntoRange(int v, int a, int b);

struct CBoundedRect {
    CBoundedPoint m_TopLeft;
    CBoundedPoint m_BottomRight;

    int Left() const { return m_TopLeft.m_iX; }
    int Top() const { return m_TopLeft.m_iY; }
    int Right() const { return m_BottomRight.m_iX; }
    int Bottom() const { return m_BottomRight.m_iY; }

    void Set(int left, int top, int right, int bottom);
    void SetLeft(int value);
    void SetTop(int value);
    void SetRight(int value);
    void SetBottom(int value);
    // The left range becomes the pair and left is re-clamped, then the same for right.
    void SetXRange(std::pair<int, int> range);
    void SetYRange(std::pair<int, int> range);
    // Each coordinate to the outer bound of its range: left and top to their minimum, right and bottom
    // to their maximum.
    void Maximize();
    // Both x ranges become (left, right) and both y ranges (top, bottom) of the current values.
    void LimitToCurrent();
    // A rectangle inside parent at the relative corners (x1, y1) and (x2, y2). All four coordinates take
    // the parent's left range for x and its top range for y; the extent is right - left (no + 1), never
    // negative.
    static CBoundedRect FromRelative(const CBoundedRect& parent, const Helper::SClampedValue3& relative);
};

namespace Helper {
// The Qt rectangle with (left, top) and (right, bottom) as its inclusive corners.
inline QRect RectOf(const CBoundedRect& r) { return QRect(QPoint(r.Left(), r.Top()), QPoint(r.Right(), r.Bottom())); }
}  // namespace Helper
