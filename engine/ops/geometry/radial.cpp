// Distortions that grow with the distance from a point. LensCorrection corrects barrel or pincushion
// distortion; ChromaticMove scales red, green and blue by slightly different amounts about the middle, so
// colour fringes grow toward the edges; Magnet pulls a ring around a centre in or pushes it out; Airbag
// magnifies the middle like a bulge. Lens and chromatic shift interpolate with their own 14-bit bilinear
// (vertical first, then horizontal, the lower and right neighbours clamped to the last row and column).
//
// Lens and chromatic distances are measured in units of the shorter side from the position (px, py),
// while the scaling itself is always about the middle of the image.

#include <cmath>
#include <cstddef>

#include "engine/core/curves.h"
#include "engine/core/params.h"
#include "engine/ops/geometry/drivers.h"
#include "engine/ops/geometry/frame.h"

namespace radial {

// Channel k of the 14-bit bilinear at (sx, sy), 0 <= sx <= width - 1, 0 <= sy <= height - 1.
inline int fixedSample(const unsigned short* image, int width, int height, float sx, float sy, int k)
{
    const int ix = static_cast<int>(sx), iy = static_cast<int>(sy);
    const int wx = static_cast<int>((sx - static_cast<float>(ix)) * 16384.0f);
    const int wy = static_cast<int>((sy - static_cast<float>(iy)) * 16384.0f);
    const int ix1 = ix + 1 < width ? ix + 1 : width - 1;
    const int iy1 = iy + 1 < height ? iy + 1 : height - 1;
    const size_t row0 = static_cast<size_t>(iy) * width, row1 = static_cast<size_t>(iy1) * width;
    const int left = (image[(row0 + ix) * 3 + k] * (16384 - wy) + image[(row1 + ix) * 3 + k] * wy) >> 14;
    const int right = (image[(row0 + ix1) * 3 + k] * (16384 - wy) + image[(row1 + ix1) * 3 + k] * wy) >> 14;
    return (left * (16384 - wx) + right * wx) >> 14;
}

// Squared distance of pixel (x, y) from the position (cx, cy as fractions), in units of the shorter side.
inline float distance2(const GeometryBandState& s, int x, int y)
{
    const float w = static_cast<float>(s.width), h = static_cast<float>(s.height);
    const float m = w < h ? w : h;
    const float dx = (static_cast<float>(x) / w - s.cx) * (w / m);
    const float dy = (static_cast<float>(y) / h - s.cy) * (h / m);
    return dx * dx + dy * dy;
}

// ---- LensCorrection: lens amount L (9.5 |2g|^(1/8)), lens control p0. The factor M is D / sqrt(r^2 + D^2)
// on the pincushion side and its inverse on the barrel side, D = 10 - L; a further scale s = 1 + 0.4 |2g|^4
// (or its inverse) keeps the corners in view. A position up to the last column and row is inside (the
// sampler clamps its neighbours), so the neutral setting copies every pixel.

// Source position of pixel (x, y); false outside.
inline bool lensPosition(const GeometryBandState& s, int x, int y, float& sx, float& sy)
{
    const float g = s.lensControl - 0.5f;
    float M = 1.0f;
    if (g != 0.0f) {
        const float D = 10.0f - s.lensAmount;
        const float len = std::sqrt(distance2(s, x, y) + D * D);
        M = g > 0.0f ? D / len : len / D;
    }
    const float g2 = 2.0f * (g < 0.0f ? -g : g);
    const float grow = 1.0f + 0.4f * g2 * g2 * g2 * g2;
    const float scale = s.lensControl > 0.5f ? grow : 1.0f / grow;
    const float hw = static_cast<float>(s.width) * 0.5f, hh = static_cast<float>(s.height) * 0.5f;
    sx = (static_cast<float>(x) - hw) * M * scale + hw;
    sy = (static_cast<float>(y) - hh) * M * scale + hh;
    return sx >= 0.0f && sx <= static_cast<float>(s.width - 1) && sy >= 0.0f && sy <= static_cast<float>(s.height - 1);
}

void lensPlainBand(TaskFuncParams t)
{
    const GeometryBandState& s = MP_FrameState<GeometryBandState>(t);
    const size_t rowLength = static_cast<size_t>(s.width) * 3;
    for (int y = t.first_row; y < t.end_row; ++y) {
        unsigned short* out = s.destination + rowLength * y;
        for (int x = 0; x < s.width; ++x, out += 3) {
            float sx, sy;
            const bool in = lensPosition(s, x, y, sx, sy);
            for (int k = 0; k < 3; ++k)
                out[k] = in ? static_cast<unsigned short>(fixedSample(s.source, s.width, s.height, sx, sy, k)) : 0;
        }
    }
}

void lensColour(const GeometryBandState& s, const float*, float* r, int x, int y)
{
    float sx, sy;
    const bool in = lensPosition(s, x, y, sx, sy);
    for (int k = 0; k < 3; ++k)
        r[k] = in ? static_cast<float>(fixedSample(s.source, s.width, s.height, sx, sy, k)) * MP_INV65535 : 0.0f;
}

// ---- ChromaticMove: channel k is scaled by d / sqrt(d^2 + r^2), d = amount_k + 10 - 8c, about the middle
// and sampled from its own channel; a position whose integer part is outside the image gives 0.

inline int chromaticChannel(const GeometryBandState& s, float r2, int x, int y, int k)
{
    const float d = s.amount[k] + 10.0f - s.lensAmount;
    const float scale = d / std::sqrt(d * d + r2);
    const float hw = static_cast<float>(s.width) * 0.5f, hh = static_cast<float>(s.height) * 0.5f;
    const float sx = (static_cast<float>(x) - hw) * scale + hw;
    const float sy = (static_cast<float>(y) - hh) * scale + hh;
    if (!(sx >= 0.0f && sx < static_cast<float>(s.width) && sy >= 0.0f && sy < static_cast<float>(s.height)))
        return 0;
    return fixedSample(s.source, s.width, s.height, sx, sy, k);
}

void chromaticPlainBand(TaskFuncParams t)
{
    const GeometryBandState& s = MP_FrameState<GeometryBandState>(t);
    const size_t rowLength = static_cast<size_t>(s.width) * 3;
    for (int y = t.first_row; y < t.end_row; ++y) {
        unsigned short* out = s.destination + rowLength * y;
        for (int x = 0; x < s.width; ++x, out += 3) {
            const float r2 = distance2(s, x, y);
            for (int k = 0; k < 3; ++k)
                out[k] = static_cast<unsigned short>(chromaticChannel(s, r2, x, y, k));
        }
    }
}

void chromaticColour(const GeometryBandState& s, const float*, float* r, int x, int y)
{
    const float r2 = distance2(s, x, y);
    for (int k = 0; k < 3; ++k)
        r[k] = static_cast<float>(chromaticChannel(s, r2, x, y, k)) * MP_INV65535;
}

// ---- Magnet: inside the radius R a pixel moves toward (k < 0) or away from the centre by
// R k (1 - D^2), D = |2 (d / R - 0.5)|^4: nothing at the centre and at the radius, most halfway. Then the
// zoom 1 / z about the centre. Size in `size` (R in pixels), strength k, zoom 1 / z.
struct MagnetMap {
    using State = GeometryBandState;
    struct Row {
        Row(const State&, int) {}
        bool position(const State& s, int x, int y, float& sx, float& sy) const
        {
            float fx = static_cast<float>(x), fy = static_cast<float>(y);
            const float ux = s.cx - fx, uy = s.cy - fy;
            const float d2 = ux * ux + uy * uy;
            const float R = s.size;
            // A radius of 0 moves nothing (d / R would divide by zero at the centre pixel).
            if (R > 0.0f && d2 <= R * R) {
                const float d = std::sqrt(d2);
                float D = (d / R - 0.5f) * 2.0f;
                D = D < 0.0f ? -D : D;
                D = D * D * D * D;
                const float u = R * s.strength * (1.0f - D * D);
                if (d > 0.0f) {
                    fx += u * ux / d;
                    fy += u * uy / d;
                }
            }
            sx = (fx - s.cx) * s.zoom + s.cx;
            sy = (fy - s.cy) * s.zoom + s.cy;
            return true;
        }
    };
};

// ---- Airbag: F = table[trunc(r 32767)] / (r + 0.0001) with the table (1/z) (2 i / 65535)^e, so F is
// about r^(e - 1) / z; the offset from the position is scaled by F.

void airbagTableBand(TaskFuncParams t)
{
    const GeometryBandState& s = MP_FrameState<GeometryBandState>(t);
    for (int i = t.first_row; i < t.end_row; ++i)
        MP_curveTable[i] = s.zoom * std::pow(2.0f * static_cast<float>(i) / 65535.0f, s.strength);
}

struct AirbagMap {
    using State = GeometryBandState;
    struct Row {
        float ey;
        Row(const State& s, int y)
            : ey((static_cast<float>(y) - static_cast<float>(s.height) * s.cy) / static_cast<float>(s.height))
        {
        }
        bool position(const State& s, int x, int, float& sx, float& sy) const
        {
            const float w = static_cast<float>(s.width), h = static_cast<float>(s.height);
            const float ex = (static_cast<float>(x) - w * s.cx) / w;
            const float r = std::sqrt(ex * ex + ey * ey);
            const float F = s.table[static_cast<unsigned short>(static_cast<int>(r * 32767.0f))] / (r + 0.0001f);
            sx = F * ex * w + w * s.cx;
            sy = F * ey * h + h * s.cy;
            return true;
        }
    };
};

}  // namespace radial

int MP_calcPixelLensCorrection(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                               MP_Params* params)
{
    GeometryBandState s;
    s.lensControl = geoframe::unit(params->p[0][0]);
    const float g = s.lensControl - 0.5f;
    const float sign = g > 0.0f ? 1.0f : (g < 0.0f ? -1.0f : 0.0f);
    const float q = std::sqrt(std::fabs(2.0f * g)) * sign * 0.5f;
    s.lensAmount = 9.5f * std::pow(std::fabs(2.0f * q), 0.25f);
    s.cx = geoframe::unit(params->p[1][0]);
    s.cy = geoframe::unit(params->p[1][1]);
    return MP_GeometryRun(s, width, height, source, destination, params, MP_GetKernelBlocks(__func__),
                          radial::lensPlainBand, MP_FrameBlendBand<GeometryBandState, radial::lensColour>);
}

int MP_calcPixelChromaticMove(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                              MP_Params* params)
{
    GeometryBandState s;
    const float c = std::pow(geoframe::unit(params->p[0][0]) + 0.001f, 0.125f);
    s.lensAmount = 8.0f * c;
    for (int k = 0; k < 3; ++k)
        s.amount[k] = geoframe::unit(params->p[1 + k][0]) * 0.25f / c;
    s.cx = geoframe::unit(params->p[4][0]);
    s.cy = geoframe::unit(params->p[4][1]);
    return MP_GeometryRun(s, width, height, source, destination, params, MP_GetKernelBlocks(__func__),
                          radial::chromaticPlainBand, MP_FrameBlendBand<GeometryBandState, radial::chromaticColour>);
}

int MP_calcPixelMagnet(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                       MP_Params* params)
{
    GeometryBandState s;
    s.strength = (2.0f * geoframe::unit(params->p[0][0]) - 1.0f) * 0.05f;
    s.size = static_cast<float>(width < height ? width : height) * geoframe::unit(params->p[1][0]);
    geoframe::zoomAndCentre(s, params, 2, 3, width, height);
    return geoframe::runResample<radial::MagnetMap>(s, width, height, source, destination, params,
                                                    MP_GetKernelBlocks(__func__));
}

int MP_calcPixelAirbag(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                       MP_Params* params)
{
    GeometryBandState s;
    s.strength = 0.5f * geoframe::unit(params->p[0][0]) + 1.0f;
    s.zoom = 1.0f / (geoframe::unit(params->p[1][0]) + 1.0f);
    s.cx = geoframe::unit(params->p[2][0]);
    s.cy = geoframe::unit(params->p[2][1]);
    MP_FrameRunValueBands(radial::airbagTableBand, MP_FrameTask(s), MP_FrameValueSlices());
    s.table = MP_curveTable;
    return geoframe::runResample<radial::AirbagMap>(s, width, height, source, destination, params,
                                                    MP_GetKernelBlocks(__func__));
}
