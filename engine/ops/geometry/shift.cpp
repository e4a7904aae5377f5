// Moves of the whole picture: Offset shifts it with wrap-around, the two mirrors copy one side of an axis
// onto the other (mixed by the amount of the direction control), AddFrame shrinks it about a centre into a
// black frame. All four run in the geometry frame (frame.h).

#include <cstddef>

#include "engine/core/params.h"
#include "engine/ops/geometry/drivers.h"
#include "engine/ops/geometry/frame.h"

namespace shift {

// ---- Offset: source position (x + width fx, y + height fy), sampled wrapped; fx in factor b, fy in a.

void offsetPlainBand(TaskFuncParams t)
{
    const GeometryBandState& s = MP_FrameState<GeometryBandState>(t);
    const int width = s.width, height = s.height;
    const float shiftX = static_cast<float>(width) * s.b;
    const float shiftY = static_cast<float>(height) * s.a;
    const size_t rowLength = static_cast<size_t>(width) * 3;
    for (int y = t.first_row; y < t.end_row; ++y) {
        unsigned short* out = s.destination + rowLength * y;
        const float sy = static_cast<float>(y) + shiftY;
        for (int x = 0; x < width; ++x, out += 3) {
            int r, g, b;
            MP_tex2D16intBilinearSeemlessInt(static_cast<float>(x) + shiftX, sy, width, height, s.source, &r, &g, &b);
            out[0] = static_cast<unsigned short>(r);
            out[1] = static_cast<unsigned short>(g);
            out[2] = static_cast<unsigned short>(b);
        }
    }
}

void offsetColour(const GeometryBandState& s, const float*, float* r, int x, int y)
{
    const MP_Texel texel = MP_tex2D16intBilinearSeemless(static_cast<float>(x) + static_cast<float>(s.width) * s.b,
                                                         static_cast<float>(y) + static_cast<float>(s.height) * s.a,
                                                         s.width, s.height, s.source);
    r[0] = texel.r, r[1] = texel.g, r[2] = texel.b;
}

// ---- Mirrors. With the axis a (column or row, truncated) and the mirrored index m = 2a - i: a negative
// direction replaces the side before the axis by the mirror of the side after it, a positive one the side
// after it by the mirror of the side before; |d| mixes the mirror over the pixel. The axis never changes.
// The axis is kept in centre x (column) or centre y (row).

inline void mirrorMix(const unsigned short* m, const float* c, float* r, float amount)
{
    for (int k = 0; k < 3; ++k)
        r[k] = static_cast<float>(m[k]) * MP_INV65535 * amount + c[k] * (1.0f - amount);
}

void horMirrorColour(const GeometryBandState& s, const float* c, float* r, int x, int y)
{
    const int a = static_cast<int>(s.cx);
    const int m = 2 * a - x;
    const float d = s.direction;
    r[0] = c[0], r[1] = c[1], r[2] = c[2];
    if ((d < 0.0f && x < a && m < s.width) || (d > 0.0f && x > a && m >= 0))
        mirrorMix(s.source + (static_cast<size_t>(y) * s.width + m) * 3, c, r, d < 0.0f ? -d : d);
}

void verMirrorColour(const GeometryBandState& s, const float* c, float* r, int x, int y)
{
    const int a = static_cast<int>(s.cy);
    const int m = 2 * a - y;
    const float d = s.direction;
    r[0] = c[0], r[1] = c[1], r[2] = c[2];
    if ((d < 0.0f && y < a && m < s.height) || (d > 0.0f && y > a && m >= 0))
        mirrorMix(s.source + (static_cast<size_t>(m) * s.width + x) * 3, c, r, d < 0.0f ? -d : d);
}

int runMirror(GeometryBandState& s, int width, int height, unsigned short* source, unsigned short* destination,
              MP_Params* params, MP_KernelBlocks blocks, MP_TaskFunc plain, MP_TaskFunc blend)
{
    s.direction = 2.0f * geoframe::unit(params->p[0][0]) - 1.0f;
    s.cx = static_cast<float>(width) * geoframe::unit(params->p[1][0]);
    s.cy = static_cast<float>(height) * geoframe::unit(params->p[1][1]);
    return MP_GeometryRun(s, width, height, source, destination, params, blocks, plain, blend);
}

// ---- AddFrame: e = 0.9995 / z, source (x - cx) e + cx, (y - cy) e + cy; rows outside are cleared whole.

void addFramePlainBand(TaskFuncParams t)
{
    const GeometryBandState& s = MP_FrameState<GeometryBandState>(t);
    const int width = s.width, height = s.height;
    const size_t rowLength = static_cast<size_t>(width) * 3;
    const float e = s.zoom;
    for (int y = t.first_row; y < t.end_row; ++y) {
        unsigned short* out = s.destination + rowLength * y;
        const float sy = (static_cast<float>(y) - s.cy) * e + s.cy;
        if (!(sy >= 0.0f && sy < static_cast<float>(height))) {
            for (size_t i = 0; i < rowLength; ++i)
                out[i] = 0;
            continue;
        }
        for (int x = 0; x < width; ++x, out += 3) {
            const float sx = (static_cast<float>(x) - s.cx) * e + s.cx;
            if (sx >= 0.0f && sx < static_cast<float>(width)) {
                int r, g, b;
                MP_tex2D16intBilinearInt(sx, sy, width, height, s.source, &r, &g, &b);
                out[0] = static_cast<unsigned short>(r);
                out[1] = static_cast<unsigned short>(g);
                out[2] = static_cast<unsigned short>(b);
            } else {
                out[0] = out[1] = out[2] = 0;
            }
        }
    }
}

struct ZoomMap {
    using State = GeometryBandState;
    struct Row {
        float sy;
        Row(const State& s, int y) : sy((static_cast<float>(y) - s.cy) * s.zoom + s.cy) {}
        bool position(const State& s, int x, int, float& sx, float& y) const
        {
            sx = (static_cast<float>(x) - s.cx) * s.zoom + s.cx;
            y = sy;
            return true;
        }
    };
};

}  // namespace shift

void MP_GeometryShrinkBand(TaskFuncParams t) { shift::addFramePlainBand(t); }

int MP_calcPixelOffset(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                       MP_Params* params)
{
    GeometryBandState s;
    s.b = 0.5f - geoframe::unit(params->p[0][0]);
    s.a = 0.5f - geoframe::unit(params->p[1][0]);
    return MP_GeometryRun(s, width, height, source, destination, params, MP_GetKernelBlocks(__func__),
                          shift::offsetPlainBand, MP_FrameBlendBand<GeometryBandState, shift::offsetColour>);
}

int MP_calcPixelHorMirror(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                          MP_Params* params)
{
    GeometryBandState s;
    return shift::runMirror(s, width, height, source, destination, params, MP_GetKernelBlocks(__func__),
                            MP_FramePlainBand<GeometryBandState, shift::horMirrorColour>,
                            MP_FrameBlendBand<GeometryBandState, shift::horMirrorColour>);
}

int MP_calcPixelVerMirror(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                          MP_Params* params)
{
    GeometryBandState s;
    return shift::runMirror(s, width, height, source, destination, params, MP_GetKernelBlocks(__func__),
                            MP_FramePlainBand<GeometryBandState, shift::verMirrorColour>,
                            MP_FrameBlendBand<GeometryBandState, shift::verMirrorColour>);
}

int MP_calcPixelAddFrame(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                         MP_Params* params)
{
    GeometryBandState s;
    const float z = 0.5f * geoframe::unit(params->p[0][0]) + 0.5f;
    s.zoom = 1.0f / z * 0.9995f;
    s.cx = static_cast<float>(width) * geoframe::unit(params->p[1][0]);
    s.cy = static_cast<float>(height) * geoframe::unit(params->p[1][1]);
    return MP_GeometryRun(s, width, height, source, destination, params, MP_GetKernelBlocks(__func__),
                          shift::addFramePlainBand, geoframe::resampleBlendBand<shift::ZoomMap>);
}
