#pragma once
// Floats that stay inside their own range: the relative points and rectangles of the tool windows
// (compare view, crop window, geometry painter). A range may be given in either order; a value is
// clamped into the interval the two bounds span.
#include <algorithm>

namespace Helper {

struct SClampedValue {
    float m_fValue = 0.0f;
    float m_fMin = 0.0f;
    float m_fMax = 1.0f;

    SClampedValue() = default;
    // Range 0..1, the value clamped into it.
    explicit SClampedValue(float value) { Set(value); }

    void Set(float value) { m_fValue = std::clamp(value, std::min(m_fMin, m_fMax), std::max(m_fMin, m_fMax)); }
    // New bounds; the value is clamped into them.
    void SetRange(float min, float max)
    {
        m_fMin = min;
        m_fMax = max;
        Set(m_fValue);
    }
    // Value 0, range 0..1.
    void Reset() { *this = SClampedValue(); }
    float Get() const { return m_fValue; }
};

// Range 0..1 and the value clamped into it.
inline SClampedValue Init0to1(float value) { return SClampedValue(value); }

// A relative point.
struct SClampedValue2 {
    SClampedValue m_X;
    SClampedValue m_Y;

    SClampedValue2() = default;
    SClampedValue2(float x, float y) : m_X(x), m_Y(y) {}

    void Set(float x, float y)
    {
        m_X.Set(x);
        m_Y.Set(y);
    }
    // Both values 0, clamped into their ranges (the ranges stay).
    void Reset() { Set(0.0f, 0.0f); }
};

// A relative rectangle of two points: x1, y1, x2, y2.
struct SClampedValue3 {
    SClampedValue m_X1;
    SClampedValue m_Y1;
    SClampedValue m_X2;
    SClampedValue m_Y2;

    void Set(float x1, float y1, float x2, float y2)
    {
        m_X1.Set(x1);
        m_Y1.Set(y1);
        m_X2.Set(x2);
        m_Y2.Set(y2);
    }
    // All four back to value 0 with range 0..1.
    void Reset() { *this = SClampedValue3(); }
};

}  // namespace Helper
