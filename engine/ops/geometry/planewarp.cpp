// Warps of the image plane that do not turn it: keystone correction along both axes with one-sided
// stretching (Trapez), a logarithmic perspective about a centre (Perspective), a shear (Scissor) and a
// stretch about a centre (Stretch), the last three with a zoom. At their defaults every factor is 0 and
// the zoom 1, so each reproduces the source exactly (the sampler's weights are 0 at whole positions).

#include <cmath>

#include "engine/core/params.h"
#include "engine/ops/geometry/drivers.h"
#include "engine/ops/geometry/frame.h"
#include "engine/ops/geometry/keystone.h"

namespace planewarp {

// Trapez: factor a = th, b = tv, c = sh, d = sv.
struct TrapezMap {
    using State = GeometryBandState;
    struct Row {
        Row(const State&, int) {}
        bool position(const State& s, int x, int y, float& sx, float& sy) const
        {
            const float w = static_cast<float>(s.width), h = static_cast<float>(s.height);
            float fx = static_cast<float>(x), fy = static_cast<float>(y);
            keystone(s.b, fy, h, fx, w);
            keystone(s.a, fx, w, fy, h);
            fy = stretchSide(s.d, fy, h);
            fx = stretchSide(s.c, fx, w);
            sx = fx, sy = fy;
            return true;
        }
    };
};

// Perspective: factor a = pv, b = ph; the row terms gy and kv depend on y only.
struct PerspectiveMap {
    using State = GeometryBandState;
    struct Row {
        float gy = 0.0f, kv = 0.0f;
        Row(const State& s, int y)
        {
            gy = (static_cast<float>(y) - s.cy) * s.zoom + s.cy;
            kv = std::log(s.a * (gy - s.cy) / static_cast<float>(s.height) + 1.0f);
            gy = gy - (gy - s.cy) * kv;
        }
        bool position(const State& s, int x, int, float& sx, float& sy) const
        {
            float gx = (static_cast<float>(x) - s.cx) * s.zoom + s.cx;
            gx = gx - (gx - s.cx) * kv;
            const float kh = std::log(s.b * (gx - s.cx) / static_cast<float>(s.width) + 1.0f);
            sx = gx - (gx - s.cx) * kh;
            sy = gy - (gy - s.cy) * kh;
            return true;
        }
    };
};

// Scissor: factor a = qv, b = qh.
struct ScissorMap {
    using State = GeometryBandState;
    struct Row {
        float dy;
        Row(const State& s, int y) : dy(static_cast<float>(y) - s.cy) {}
        bool position(const State& s, int x, int, float& sx, float& sy) const
        {
            const float w = static_cast<float>(s.width), h = static_cast<float>(s.height);
            const float dx = static_cast<float>(x) - s.cx;
            sx = (dx + s.b * w * dy / h) * s.zoom + s.cx;
            sy = (s.a * h * dx / w + dy) * s.zoom + s.cy;
            return true;
        }
    };
};

// Stretch: factor a = fv, b = fh.
struct StretchMap {
    using State = GeometryBandState;
    struct Row {
        float sy;
        Row(const State& s, int y) : sy((static_cast<float>(y) - s.cy) * (1.0f + s.a) * s.zoom + s.cy) {}
        bool position(const State& s, int x, int, float& sx, float& y) const
        {
            sx = (static_cast<float>(x) - s.cx) * (1.0f + s.b) * s.zoom + s.cx;
            y = sy;
            return true;
        }
    };
};

}  // namespace planewarp

int MP_calcPixelTrapez(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                       MP_Params* params)
{
    GeometryBandState s;
    s.b = (geoframe::unit(params->p[0][0]) - 0.5f) * 2.0f;
    s.a = (geoframe::unit(params->p[1][0]) - 0.5f) * 2.0f;
    s.d = (geoframe::unit(params->p[2][0]) - 0.5f) * 2.0f;
    s.c = (geoframe::unit(params->p[3][0]) - 0.5f) * 2.0f;
    return geoframe::runResample<planewarp::TrapezMap>(s, width, height, source, destination, params,
                                                       MP_GetKernelBlocks(__func__));
}

int MP_calcPixelPerspective(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                            MP_Params* params)
{
    GeometryBandState s;
    s.a = 0.5f - geoframe::unit(params->p[0][0]);
    s.b = 0.5f - geoframe::unit(params->p[1][0]);
    geoframe::zoomAndCentre(s, params, 2, 3, width, height);
    return geoframe::runResample<planewarp::PerspectiveMap>(s, width, height, source, destination, params,
                                                            MP_GetKernelBlocks(__func__));
}

int MP_calcPixelScissor(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                        MP_Params* params)
{
    GeometryBandState s;
    s.b = geoframe::unit(params->p[0][0]) - 0.5f;
    s.a = 0.5f - geoframe::unit(params->p[1][0]);
    geoframe::zoomAndCentre(s, params, 2, 3, width, height);
    return geoframe::runResample<planewarp::ScissorMap>(s, width, height, source, destination, params,
                                                        MP_GetKernelBlocks(__func__));
}

int MP_calcPixelStretch(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                        MP_Params* params)
{
    GeometryBandState s;
    s.a = 0.5f - geoframe::unit(params->p[1][0]);
    s.b = 0.5f - geoframe::unit(params->p[0][0]);
    geoframe::zoomAndCentre(s, params, 2, 3, width, height);
    return geoframe::runResample<planewarp::StretchMap>(s, width, height, source, destination, params,
                                                        MP_GetKernelBlocks(__func__));
}
