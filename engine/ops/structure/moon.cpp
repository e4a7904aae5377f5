// Moon: a textured disc lit from the side by the phase, tinted from white to orange, with a glow of the
// same shading around it. The disc is a half sphere of radius R: at offset (x, y) from the centre,
// rho = |(x, y)| / R, its height z = sqrt(1 - rho) and its normal n = (x / R, y / R, z); the light comes
// along L = (2 sin th, -0.4 sin th, 2 cos th), th = 2 pi phase, and lights the points where n . L < 0 by
// the cosine of the angle times z (limb darkening), plus 0.01. The disc and then the glow (the same
// shading over a radius R (6 glow + 1), fading with 1 - rho) are rendered into a moon image, which is
// then added to the source with the intensity.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/core/codes.h"
#include "engine/core/params.h"
#include "engine/core/samplers.h"
#include "engine/core/settings/record.h"
#include "engine/core/texslots.h"
#include "engine/ops/artwork/frame.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/structure/drivers.h"

namespace moon {

constexpr int kTextureSlot = 1;

struct State : MP_BandState {
    const unsigned char* texture = nullptr;  // 8-bit RGB
    int textureWidth = 1, textureHeight = 1;
    unsigned short* moon = nullptr;  // width x height RGB48, the disc and its glow
    int centreX = 0, centreY = 0;
    float radius = 1.0f;  // R for the disc, R' for the glow
    int reach = 1;        // (int)(radius + 1): the offsets -reach .. reach - 1 are visited
    int firstOffset = 0;  // row offset of the pass's row 0
    bool panorama = false;
    float light[3] = {0.0f, 0.0f, 0.0f};
    float lightSquared = 0.0f;  // |L|^2
    float tint[3] = {1.0f, 1.0f, 1.0f};
    float glowFactor = 0.0f;  // (1 - 2 |phase - 0.5|) 1.5
    float glowGain = 0.0f;    // g
    float intensity = 0.0f;   // A
};

// The column range of offsets -reach .. reach - 1 that lands in the image, and whether columns wrap.
inline void columnRange(const State& s, int& first, int& end)
{
    first = -s.reach;
    end = s.reach;
    if (s.panorama)
        return;
    if (first < -s.centreX)
        first = -s.centreX;
    if (end > s.width - s.centreX)
        end = s.width - s.centreX;
}

inline int columnOf(const State& s, int x)
{
    int c = s.centreX + x;
    if (c < 0 || c >= s.width) {
        c %= s.width;
        if (c < 0)
            c += s.width;
    }
    return c;
}

// Shading of offset (x, y) on a sphere of the state's radius: false outside the disc or on its dark
// side; else rho and the lit factor -s / sqrt(|n|^2 |L|^2) z 0.99 + 0.01.
inline bool shade(const State& s, float x, float y, float& rho, float& lit)
{
    rho = std::sqrt(x * x + y * y) / s.radius;
    if (!(rho < 1.0f))
        return false;
    const float z = std::sqrt(1.0f - rho);
    const float nx = x / s.radius, ny = y / s.radius;
    const float dot = nx * s.light[0] + ny * s.light[1] + z * s.light[2];
    if (!(dot < 0.0f))
        return false;
    const float normalSquared = nx * nx + ny * ny + z * z;
    lit = -dot / std::sqrt(normalSquared * s.lightSquared) * z * 0.99f + 0.01f;
    return true;
}

void discBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    int first, end;
    columnRange(s, first, end);
    const float m = static_cast<float>(s.reach);
    for (int row = t.first_row; row < t.end_row; ++row) {
        const int y = row + s.firstOffset;
        unsigned short* out = s.moon + static_cast<size_t>(s.centreY + y) * s.width * 3;
        for (int x = first; x < end; ++x) {
            float rho, lit;
            if (!shade(s, static_cast<float>(x), static_cast<float>(y), rho, lit))
                continue;
            const MP_Texel texel = MP_tex2D8intBilinear(
                static_cast<float>(s.textureWidth) * (static_cast<float>(x) / m * 0.5f + 0.5f),
                static_cast<float>(s.textureHeight) * (static_cast<float>(y) / m * 0.5f + 0.5f), s.textureWidth,
                s.textureHeight, s.texture);
            unsigned short* p = out + static_cast<size_t>(columnOf(s, x)) * 3;
            const float f = 65535.0f * lit;
            p[0] = artframe::clampSample(texel.r * s.tint[0] * f);
            p[1] = artframe::clampSample(texel.g * s.tint[1] * f);
            p[2] = artframe::clampSample(texel.b * s.tint[2] * f);
        }
    }
}

void glowBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    int first, end;
    columnRange(s, first, end);
    const float gain = 65535.0f * s.glowGain * 0.25f;
    for (int row = t.first_row; row < t.end_row; ++row) {
        const int y = row + s.firstOffset;
        unsigned short* out = s.moon + static_cast<size_t>(s.centreY + y) * s.width * 3;
        for (int x = first; x < end; ++x) {
            float rho, lit;
            if (!shade(s, static_cast<float>(x), static_cast<float>(y), rho, lit))
                continue;
            const float a = s.glowFactor * (1.0f - rho) * lit * gain;
            unsigned short* p = out + static_cast<size_t>(columnOf(s, x)) * 3;
            for (int c = 0; c < 3; ++c)
                p[c] = artframe::clampSample(static_cast<float>(p[c]) + static_cast<float>(static_cast<int>(a * s.tint[c])));
        }
    }
}

// source + A moon in 14-bit fixed point: (k (moon + source) + (16384 - k) source) >> 14, k = trunc(A 16384).
void directBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const uint32_t k = static_cast<uint32_t>(s.intensity * 16384.0f);
    const size_t rowLength = static_cast<size_t>(s.width) * 3;
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* in = s.source + rowLength * y;
        const unsigned short* lit = s.moon + rowLength * y;
        unsigned short* out = s.destination + rowLength * y;
        for (size_t i = 0; i < rowLength; ++i) {
            const uint32_t v = (k * (uint32_t{lit[i]} + in[i]) + (16384u - k) * in[i]) >> 14;
            out[i] = static_cast<unsigned short>(v < 65535u ? v : 65535u);
        }
    }
}

void blendBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    MP_FrameBlendRows(s, t, [&s](const unsigned short*, const float* c, float* r, int x, int y) {
        const unsigned short* lit = s.moon + (static_cast<size_t>(y) * s.width + x) * 3;
        for (int k = 0; k < 3; ++k) {
            const float v = (1.0f - s.intensity) * c[k] + s.intensity * (c[k] + lit[k] * MP_INV65535);
            r[k] = v < 1.0f ? v : 1.0f;
        }
    });
}

void clearBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const size_t rowLength = static_cast<size_t>(s.width) * 3;
    std::memset(s.moon + rowLength * t.first_row, 0, rowLength * (t.end_row - t.first_row) * sizeof(unsigned short));
}

// Runs a shading worker over the row offsets -reach .. reach - 1 that fall inside the image.
int runSphere(MP_TaskFunc worker, State& s, float radius)
{
    s.radius = radius;
    s.reach = artframe::wholeNumber(radius + 1.0f, 1, 1 << 28);
    const int first = -s.reach > -s.centreY ? -s.reach : -s.centreY;
    const int end = s.reach < s.height - s.centreY ? s.reach : s.height - s.centreY;
    if (end <= first)
        return MP_SUCCESS;
    s.firstOffset = first;
    return artframe::runPasses(worker, MP_FrameTask(s), end - first, artframe::standardPassCount(s.height),
                               artframe::kProgressNever);
}

}  // namespace moon

int MP_calcPixelMoon(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                     MP_Params* params)
{
    using artframe::unit;
    int result;
    const uint64_t pixels = MP_FramePixels(width, height);
    if (MP_FrameSizeDone(pixels, &result))
        return result;
    moon::State s;
    s.textureWidth = MP_GetTextureWidth(moon::kTextureSlot);
    s.textureHeight = MP_GetTextureHeight(moon::kTextureSlot);
    if (MP_GetTextureBytesPerPixel(moon::kTextureSlot) != 3 || s.textureWidth < 1 || s.textureHeight < 1)
        return MP_OUTOFMEMORY;
    s.texture = static_cast<const unsigned char*>(MP_GetTextureData(moon::kTextureSlot));
    s.moon = static_cast<unsigned short*>(MP_FrameScratch(pixels * 6));
    if (!s.texture || !s.moon)
        return MP_OUTOFMEMORY;
    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FrameSetImages(s, width, height, source, destination, params);

    const float shorter = static_cast<float>(width < height ? width : height);
    const float radius = unit(params->p[0][0]) * shorter * 0.5f + 1.0f;
    const float phase = unit(params->p[1][0]);
    const float theta = 2.0f * 3.14159265f * phase;
    s.light[0] = 2.0f * std::sin(theta);
    s.light[1] = -0.4f * std::sin(theta);
    s.light[2] = 2.0f * std::cos(theta);
    s.lightSquared = s.light[0] * s.light[0] + s.light[1] * s.light[1] + s.light[2] * s.light[2];
    s.glowFactor = (1.0f - 2.0f * std::fabs(phase - 0.5f)) * 1.5f;
    s.intensity = unit(params->p[2][0]);
    // White to pale yellow over the first half of "Farbe", pale yellow to orange over the second.
    const float d = 2.0f * unit(params->p[3][0]);
    if (d < 1.0f) {
        s.tint[1] = (240.0f * d + 255.0f * (1.0f - d)) / 255.0f;
        s.tint[2] = (96.0f * d + 255.0f * (1.0f - d)) / 255.0f;
    } else {
        const float u = d - 1.0f;
        s.tint[1] = (240.0f * (1.0f - u) + 96.0f * u) / 255.0f;
        s.tint[2] = (96.0f * (1.0f - u) + 32.0f * u) / 255.0f;
    }
    const float glow = unit(params->p[4][0]);
    s.glowGain = 3.0f * glow;
    s.centreX = artframe::wholeNumber(static_cast<float>(width) * unit(params->p[5][0]), 0, width);
    s.centreY = artframe::wholeNumber(static_cast<float>(height) * unit(params->p[5][1]), 0, height);
    s.panorama = MP_UI_GetPanoramaMode() != 0;

    MP_MT_RunBands(moon::clearBand, MP_FrameTask(s), height);
    if (moon::runSphere(moon::discBand, s, radius) != MP_SUCCESS ||
        moon::runSphere(moon::glowBand, s, radius * (6.0f * glow + 1.0f)) != MP_SUCCESS)
        return MP_CANCELLED;
    return artframe::runStandardPasses(s.blend ? moon::blendBand : moon::directBand, MP_FrameTask(s), height,
                                       artframe::kProgressStandard);
}
