// Rainbow: the upper half of a ring around a centre below the chosen position, coloured by a 23-step
// spectrum from violet inside to red outside, brightest in the middle of the band ((1 - |s - 11| / 11)
// raised to 0.85), whitened a little, faded over the last 0.1 of the arc at both ends, and added to the
// source as light. The arc position c = atan2(cy - y, cx - x) / pi runs from 0 at the left end over 0.5
// above the centre to 1 at the right end; pixels below the centre row have c < 0 and are never drawn.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/core/codes.h"
#include "engine/core/params.h"
#include "engine/core/tasks.h"
#include "engine/ops/artwork/frame.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/structure/drivers.h"

namespace rainbow {

constexpr float kPi = 3.14159265f;

// Spectrum entries 0 .. 22 from the inner to the outer edge, on the 0..256 scale.
constexpr unsigned char kSpectrum[3][23] = {
    {0, 135, 125, 69, 18, 8, 4, 5, 9, 27, 70, 135, 196, 235, 250, 253, 254, 254, 253, 253, 250, 176, 0},
    {0, 2, 6, 21, 57, 118, 183, 229, 248, 253, 254, 254, 252, 247, 234, 209, 172, 126, 83, 49, 26, 12, 0},
    {0, 127, 182, 228, 244, 249, 238, 203, 143, 78, 31, 10, 5, 4, 4, 4, 5, 11, 19, 25, 21, 12, 0},
};

struct State : MP_BandState {
    float intensity = 0.0f;  // I
    float inner = 0.99f;     // h, the inner radius over the ring's mean radius
    float leftCut = 0.0f;    // a_l
    float rightCut = 0.0f;   // a_r
    float centreX = 0.0f, centreY = 0.0f;
    float outer = 0.0f;  // Ro
    float innerRadius = 0.0f;
    const float* brightness = nullptr;  // MP_RainbowBrightnessTable
};

// The light the ring adds at pixel (x, y) per channel (0..1 scale, times I); false where it adds none.
inline bool lightAt(const State& s, int x, int y, float* light)
{
    const float dy = s.centreY - static_cast<float>(y), dx = s.centreX - static_cast<float>(x);
    const float d2 = dy * dy + dx * dx;
    if (d2 <= s.innerRadius * s.innerRadius || d2 >= s.outer * s.outer)
        return false;
    const float c = std::atan2(dy, dx) / kPi;
    if (c < s.leftCut || c > 1.0f - s.rightCut)
        return false;
    const float h = s.inner;
    const float r = (std::sqrt(d2 / (s.outer * s.outer)) * (2.0f - h) - h) / (2.0f - 2.0f * h);
    // The band's profile wobbles a little along the arc.
    const float k = (std::sin(6.35f * kPi * c) + std::cos(5.39f * kPi * c)) * 0.03f + 1.0f;
    const float q = r > 0.5f ? 0.5f + std::pow((r - 0.5f) * 2.0f, k) / 2.0f
                             : 0.5f - std::pow((0.5f - r) * 2.0f, k) / 2.0f;
    const float sp = 22.0f * q;
    const int index = artframe::wholeNumber((1.0f - std::fabs(sp - 11.0f) * 0.0909091f) * 65535.0f, 0, 65535);
    float z = s.brightness[index];
    const int j = artframe::wholeNumber(sp, 0, 21);
    const float f = sp - static_cast<float>(j);
    // The fades' bases are 0..1 inside the arc; rounding at its ends must not make them negative.
    if (c < s.leftCut + 0.1f)
        z *= std::pow(std::fmax((c - s.leftCut) * 10.0f, 0.0f), 0.75f);
    if (c > 0.9f - s.rightCut)
        z *= std::pow(std::fmax(1.0f - (c - (0.9f - s.rightCut)) * 10.0f, 0.0f), 0.75f);
    const float e = ((std::sin(7.31f * kPi * c) + std::cos(5.73f * kPi * c)) * 0.5f * 0.29f + 0.3f) * z;
    const float gain = z * s.intensity;
    for (int ch = 0; ch < 3; ++ch) {
        const float t = (kSpectrum[ch][j] * (1.0f - f) + kSpectrum[ch][j + 1] * f) / 256.0f;
        light[ch] = ((1.0f - e) * t + e / 2.0f) * gain;
    }
    return true;
}

// Columns of row y that can lie inside the outer circle: [first, end).
inline void ringColumns(const State& s, int y, int& first, int& end)
{
    const float dy = s.centreY - static_cast<float>(y);
    const float span2 = s.outer * s.outer - dy * dy;
    first = end = 0;
    if (!(span2 > 0.0f) || dy < 0.0f)
        return;
    const float span = std::sqrt(span2);
    first = artframe::wholeNumber(s.centreX - span - 1.0f, 0, s.width);
    end = artframe::wholeNumber(s.centreX + span + 2.0f, 0, s.width);
}

void directBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const size_t rowLength = static_cast<size_t>(s.width) * 3;
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* in = s.source + rowLength * y;
        unsigned short* out = s.destination + rowLength * y;
        if (out != in)
            std::memcpy(out, in, rowLength * sizeof(unsigned short));
        int first, end;
        ringColumns(s, y, first, end);
        for (int x = first; x < end; ++x) {
            float light[3];
            if (!lightAt(s, x, y, light))
                continue;
            unsigned short* p = out + static_cast<size_t>(x) * 3;
            for (int c = 0; c < 3; ++c) {
                const int v = p[c] + artframe::wholeNumber(light[c] * 65535.0f, 0, 65535);
                p[c] = static_cast<unsigned short>(v < 65535 ? v : 65535);
            }
        }
    }
}

void blendBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    MP_FrameBlendRows(s, t, [&s](const unsigned short*, const float* c, float* r, int x, int y) {
        float light[3] = {0.0f, 0.0f, 0.0f};
        lightAt(s, x, y, light);
        for (int k = 0; k < 3; ++k) {
            const float v = c[k] + light[k];
            r[k] = v < 1.0f ? v : 1.0f;
        }
    });
}

}  // namespace rainbow

const float* MP_RainbowBrightnessTable()
{
    static const struct Brightness {
        float v[65536];
        Brightness()
        {
            for (int i = 0; i < 65536; ++i)
                v[i] = std::pow(static_cast<float>(i) / 65535.0f, 0.85f);
        }
    } table;
    return table.v;
}

int MP_calcPixelRegenbogen(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                           MP_Params* params)
{
    using artframe::unit;
    int result;
    if (MP_FrameSizeDone(MP_FramePixels(width, height), &result))
        return result;
    rainbow::State s;
    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FrameSetImages(s, width, height, source, destination, params);
    s.intensity = unit(params->p[0][0]);
    const float size = 2.0f * unit(params->p[1][0]);
    s.inner = 1.0f - (0.24f * unit(params->p[2][0]) + 0.01f);
    s.leftCut = 0.4f * unit(params->p[3][0]);
    s.rightCut = 0.5f - (0.4f * unit(params->p[4][0]) + 0.1f);
    s.centreX = static_cast<float>(width) * unit(params->p[5][0]);
    s.centreY = static_cast<float>(height) * (unit(params->p[5][1]) + 0.3f);
    const float mean = static_cast<float>(width > height ? width : height) * 0.5f;
    s.outer = (2.0f - s.inner) * mean * size;
    s.innerRadius = s.inner * mean * size;

    s.brightness = MP_RainbowBrightnessTable();
    return artframe::runStandardPasses(s.blend ? rainbow::blendBand : rainbow::directBand, MP_FrameTask(s), height,
                                       artframe::kProgressStandard);
}
