/*
 * Keeps each rectangle coordinate inside its own range by sending every setter through one clamp.
 * Changing a range re-clamps the stored value at once, so ranges have to be set before values.
 * Left and right are clamped independently, and nothing here forces left to stay below right.
 */
#include "ui/views/boundedrect.h"

#include <algorithm>

#include "gui/base/helpers.h"

// The second branch serves bounds stored in reverse: v = 150 with a = 100 and b = 0 gives 100, and
// v = -5 gives 0.
int ClampIntoRange(int v, int a, int b)
{
    if (a <= b) return v < a ? a : (v > b ? b : v);
    return v < b ? b : (v > a ? a : v);
}

namespace {
void Store(int& value, int v, int min, int max) { value = ClampIntoRange(v, min, max); }
}  // namespace

void CBoundedRect::Set(int left, int top, int right, int bottom)
{
    SetLeft(left);
    SetTop(top);
    SetRight(right);
    SetBottom(bottom);
}

void CBoundedRect::SetLeft(int value) { Store(m_TopLeft.m_iX, value, m_TopLeft.m_iXMin, m_TopLeft.m_iXMax); }
void CBoundedRect::SetTop(int value) { Store(m_TopLeft.m_iY, value, m_TopLeft.m_iYMin, m_TopLeft.m_iYMax); }
void CBoundedRect::SetRight(int value)
{
    Store(m_BottomRight.m_iX, value, m_BottomRight.m_iXMin, m_BottomRight.m_iXMax);
}
void CBoundedRect::SetBottom(int value)
{
    Store(m_BottomRight.m_iY, value, m_BottomRight.m_iYMin, m_BottomRight.m_iYMax);
}

void CBoundedRect::SetXRange(std::pair<int, int> range)
{
    m_TopLeft.m_iXMin = range.first;
    m_TopLeft.m_iXMax = range.second;
    SetLeft(m_TopLeft.m_iX);
    m_BottomRight.m_iXMin = range.first;
    m_BottomRight.m_iXMax = range.second;
    SetRight(m_BottomRight.m_iX);
}

void CBoundedRect::SetYRange(std::pair<int, int> range)
{
    m_TopLeft.m_iYMin = range.first;
    m_TopLeft.m_iYMax = range.second;
    SetTop(m_TopLeft.m_iY);
    m_BottomRight.m_iYMin = range.first;
    m_BottomRight.m_iYMax = range.second;
    SetBottom(m_BottomRight.m_iY);
}

void CBoundedRect::Maximize()
{
    SetLeft(m_TopLeft.m_iXMin);
    SetTop(m_TopLeft.m_iYMin);
    SetRight(m_BottomRight.m_iXMax);
    SetBottom(m_BottomRight.m_iYMax);
}

void CBoundedRect::LimitToCurrent()
{
    // Left 80 and right 20 give the range (80, 20), which still holds both values, so no
    // coordinate moves here.
    const int l = Left(), t = Top(), r = Right(), b = Bottom();
    SetXRange({l, r});
    SetYRange({t, b});
}

CBoundedRect CBoundedRect::FromRelative(const CBoundedRect& parent, const Helper::SClampedValue3& relative)
{
    CBoundedRect result;
    // A new rectangle has the range 0 to 0, which would clamp every corner to 0, so the ranges
    // come first.
    result.SetXRange({parent.m_TopLeft.m_iXMin, parent.m_TopLeft.m_iXMax});
    result.SetYRange({parent.m_TopLeft.m_iYMin, parent.m_TopLeft.m_iYMax});
    // Products in single precision, as the letterbox fractions are.
    const float w = float(std::max(0, parent.Right() - parent.Left()));
    const float h = float(std::max(0, parent.Bottom() - parent.Top()));
    // With a parent from 10 to 90, w is 80 and x1 = 0.25 lands at 10 + 20 = 30.
    result.SetLeft(parent.Left() + Helper::RoundToInt(w * relative.m_X1.Get()));
    result.SetTop(parent.Top() + Helper::RoundToInt(h * relative.m_Y1.Get()));
    result.SetRight(parent.Left() + Helper::RoundToInt(w * relative.m_X2.Get()));
    result.SetBottom(parent.Top() + Helper::RoundToInt(h * relative.m_Y2.Get()));
    return result;
}
