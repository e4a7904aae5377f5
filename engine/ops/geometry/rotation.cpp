// Turns about a centre. Rotate turns by an angle plus a twist that grows with the distance; Horizon turns
// by at most +-10 degrees given in minutes of arc; Twirl turns by a twist that fades to nothing at a
// radius. All three zoom by 0.9995 / z about the centre, so at zoom 1 the outermost pixels are sampled a
// little inside the border and no black edge shows. Angles are read from one-turn sine tables of 65536
// entries at 10430.378 steps per radian (65536 / 2 pi); the cosine is the entry a quarter turn further.

#include <cmath>

#include "engine/core/params.h"
#include "engine/core/tables.h"
#include "engine/ops/geometry/drivers.h"
#include "engine/ops/geometry/frame.h"

namespace rotation {

constexpr float kPi = 3.1415927f;
constexpr float kStepsPerRadian = 10430.378f;

// Source position at radius len and angle theta about the centre: (cx - len sin, len cos + cy).
inline void polar(const GeometryBandState& s, float theta, float len, float& sx, float& sy)
{
    const unsigned short index = MP_SineIndex(theta * kStepsPerRadian);
    sx = s.cx - len * s.sine[index];
    sy = len * s.sine[static_cast<unsigned short>(index + 16384)] + s.cy;
}

// Rotate: r' = r / z * 0.9995, theta = atan2 + A + r' k. Horizon is the same with k = 0 (the sum then
// adds an exact zero).
struct RotateMap {
    using State = GeometryBandState;
    struct Row {
        float dy;
        Row(const State& s, int y) : dy(static_cast<float>(y) - s.cy) {}
        bool position(const State& s, int x, int, float& sx, float& sy) const
        {
            const float dx = static_cast<float>(x) - s.cx;
            const float len = std::sqrt(dx * dx + dy * dy) * s.zoom * 0.9995f;
            polar(s, std::atan2(dy, dx) + s.angle + len * s.twist, len, sx, sy);
            return true;
        }
    };
};

// Twirl: theta = atan2 - pi/2, turned by r k (1 - r/R)^2 inside the radius R; the radius r itself is
// scaled by 0.9995 / z after the lookup.
struct TwirlMap {
    using State = GeometryBandState;
    struct Row {
        float dy;
        Row(const State& s, int y) : dy(static_cast<float>(y) - s.cy) {}
        bool position(const State& s, int x, int, float& sx, float& sy) const
        {
            const float dx = static_cast<float>(x) - s.cx;
            const float r = std::sqrt(dx * dx + dy * dy);
            float theta = std::atan2(dy, dx) - 1.5707964f;
            if (s.size > r) {
                const float fade = 1.0f - r / s.size;
                theta += r * s.twist * fade * fade;
            }
            const unsigned short index = MP_SineIndex(theta * kStepsPerRadian);
            const float f = s.zoom * 0.9995f;
            sx = -(r * s.sine[index]) * f + s.cx;
            sy = r * s.sine[static_cast<unsigned short>(index + 16384)] * f + s.cy;
            return true;
        }
    };
};

}  // namespace rotation

int MP_calcPixelRotate(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                       MP_Params* params)
{
    using rotation::kPi;
    GeometryBandState s;
    s.angle = (1.0f - geoframe::unit(params->p[0][0]) - 0.75f) * 2.0f * kPi;
    s.twist = (1.0f - geoframe::unit(params->p[1][0]) - 0.5f) * 0.01f / geoframe::previewDivisor(params);
    geoframe::zoomAndCentre(s, params, 2, 3, width, height);
    s.sine = MP_TurnSineTable();
    return geoframe::runResample<rotation::RotateMap>(s, width, height, source, destination, params,
                                                      MP_GetKernelBlocks(__func__));
}

int MP_calcPixelHorizon(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                        MP_Params* params)
{
    using rotation::kPi;
    GeometryBandState s;
    s.angle = (1.0f - (geoframe::unit(params->p[0][0]) - 0.5f) / 18.0f + 0.5f - 0.75f) * 2.0f * kPi;
    geoframe::zoomAndCentre(s, params, 1, 2, width, height);
    s.sine = MP_SineTable();
    return geoframe::runResample<rotation::RotateMap>(s, width, height, source, destination, params,
                                                       MP_GetKernelBlocks(__func__));
}

int MP_calcPixelTwirl(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                      MP_Params* params)
{
    GeometryBandState s;
    const float size = geoframe::unit(params->p[0][0]) + 0.001f;
    s.twist = (1.0f - geoframe::unit(params->p[1][0]) - 0.5f) * 0.01f / geoframe::previewDivisor(params);
    geoframe::zoomAndCentre(s, params, 2, 3, width, height);
    s.size = static_cast<float>(width < height ? width : height) * size * 0.5f;
    s.sine = MP_SineTable();
    return geoframe::runResample<rotation::TwirlMap>(s, width, height, source, destination, params,
                                                     MP_GetKernelBlocks(__func__));
}
