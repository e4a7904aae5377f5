#pragma once
// The keystone and one-sided stretch of the image plane, shared by the keystone operator and the RAW
// development geometry. Both map a destination coordinate to a source coordinate.

namespace planewarp {

// Keystone K(a): u runs along an axis of length U, v across it on an axis of length V; both change.
// u' keeps 0 and U and bends the axis between them; v is squeezed into [f, V - f] with f growing toward one
// end, so one end of the picture is magnified across the axis. |a| = 1 gives f up to V / 4.
inline void keystone(float a, float& u, float U, float& v, float V)
{
    if (a < 0.0f) {
        u = (2.0f / (2.0f - u / U) - 1.0f) * (-a) * U + (1.0f + a) * u;
        const float f = (1.0f - u / U) * V * 0.25f * (-a);
        v = f + (V - 2.0f * f) * (v / V);
    } else if (a > 0.0f) {
        u = (2.0f - 2.0f / (u / U + 1.0f)) * a * U + (1.0f - a) * u;
        const float f = V * 0.25f * a * (u / U);
        v = f + (V - 2.0f * f) * (v / V);
    }
}

// One-sided stretch S(s) of u on an axis of length U.
inline float stretchSide(float s, float u, float U)
{
    if (s < 0.0f)
        return U - (1.0f - (-s) * 0.5f) * (U - u);
    if (s > 0.0f)
        return u * (1.0f - s * 0.5f);
    return u;
}

}  // namespace planewarp
