// Colour into brightness. Greyscale: the channel mean, weighted by how strongly the pixel's hue is to be
// lightened or darkened (six hue weights interpolated around the HSV wheel, applied in proportion to the
// saturation, so greys keep their value). Colour filter: the picture seen through a coloured filter; the
// filter colour, picked on a hue circle, gives channel weights whose weighted brightness replaces the
// pixel's brightness while its hue stays, and a desaturation control mixes towards that grey.
#include <cmath>

#include "engine/core/mathutil.h"
#include "engine/core/params.h"
#include "engine/ops/colour/drivers.h"
#include "engine/ops/frame/opframe.h"

namespace greyscale {

struct GreyState : MP_BandState {
    float weights[7] = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f};  // red .. violet, then red again
};

// Grey value 0..65535 of one pixel given as 16-bit samples (untruncated, unclamped).
inline float greyOf(const GreyState& s, float R, float G, float B)
{
    const float mx = MP_fmax(R, MP_fmax(G, B));
    const float mn = MP_fmin(R, MP_fmin(G, B));
    const float mean = (R + G + B) / 3.0f;
    if (mx <= 0.0f || mx == mn)  // black or grey: no hue, saturation 0
        return mean;
    const float chroma = mx - mn;
    const float S = chroma / mx;
    float H;
    if (mx == R)
        H = (G - B) / chroma;
    else if (mx == G)
        H = (B - R) / chroma + 2.0f;
    else
        H = (R - G) / chroma + 4.0f;
    H *= 60.0f;
    if (H < 0.0f)
        H += 360.0f;
    // Linear between the anchors at 0, 60, ... 360 degrees.
    const int i = MP_clampInt(static_cast<int>(H * 0.016666668f), 0, 5);
    const float base = 60.0f * static_cast<float>(i);
    const float wh = ((base + 60.0f - H) * s.weights[i] + (H - base) * s.weights[i + 1]) * 0.016666668f;
    return (wh * S + (1.0f - S)) * mean;
}

void greyBand(TaskFuncParams t)
{
    const GreyState& s = MP_FrameState<GreyState>(t);
    const size_t rowLength = static_cast<size_t>(s.width) * 3;
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* in = s.source + rowLength * y;
        unsigned short* out = s.destination + rowLength * y;
        for (size_t i = 0; i < rowLength; i += 3) {
            const unsigned short Y = MP_FrameClamp16(greyOf(s, in[i], in[i + 1], in[i + 2]));
            out[i] = out[i + 1] = out[i + 2] = Y;
        }
    }
}

void greyBlendBand(TaskFuncParams t)
{
    const GreyState& s = MP_FrameState<GreyState>(t);
    MP_FrameBlendRows(s, t, [&s](const unsigned short* in, const float*, float* r, int, int) {
        const float Y = MP_FrameClamp16(greyOf(s, in[0], in[1], in[2])) * MP_INV65535;
        r[0] = r[1] = r[2] = Y;
    });
}

// Filter colours of the six sextants of the hue circle: red, yellow, green, cyan, blue, magenta.
constexpr float kFilterColours[6][3] = {{1.0f, 0.1f, 0.1f}, {1.0f, 1.0f, 0.1f}, {0.1f, 1.0f, 0.1f},
                                        {0.1f, 1.0f, 1.0f}, {0.1f, 0.1f, 1.0f}, {1.0f, 0.1f, 1.0f}};

struct FilterState : MP_BandState {
    float weights[3] = {0.5f, 0.5f, 0.5f};  // W_R, W_G, W_B
    float invSum = 1.0f;                    // 1 / (W_R + W_G + W_B), or 1 when the sum is not positive
    float colourKeep = 1.0f;                // c = 1 - desaturation
};

// Filtered pixel on any scale (`top` = full scale): o = weighted brightness (lowered to full scale), then
// the pixel scaled to brightness o, mixed with the grey o by the colour keep; each channel clamped.
inline void filter(const FilterState& s, const float* c, float* r, float top)
{
    const float o = MP_fmin((s.weights[0] * c[0] + s.weights[1] * c[1] + s.weights[2] * c[2]) * s.invSum, top);
    const float mean = MP_fmax((c[0] + c[1] + c[2]) * 0.33333f, 0.001f);
    const float u = o / mean * s.colourKeep;
    const float grey = (1.0f - s.colourKeep) * o;
    for (int k = 0; k < 3; ++k)
        r[k] = MP_clamp(u * c[k] + grey, 0.0f, top);
}

void filterBand(TaskFuncParams t)
{
    const FilterState& s = MP_FrameState<FilterState>(t);
    const size_t rowLength = static_cast<size_t>(s.width) * 3;
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* in = s.source + rowLength * y;
        unsigned short* out = s.destination + rowLength * y;
        for (size_t i = 0; i < rowLength; i += 3) {
            const float c[3] = {static_cast<float>(in[i]), static_cast<float>(in[i + 1]),
                                static_cast<float>(in[i + 2])};
            float r[3];
            filter(s, c, r, 65535.0f);
            out[i] = static_cast<unsigned short>(r[0]);
            out[i + 1] = static_cast<unsigned short>(r[1]);
            out[i + 2] = static_cast<unsigned short>(r[2]);
        }
    }
}

void filterBlendBand(TaskFuncParams t)
{
    const FilterState& s = MP_FrameState<FilterState>(t);
    MP_FrameBlendRows(s, t, [&s](const unsigned short*, const float* c, float* r, int, int) { filter(s, c, r, 1.0f); });
}

}  // namespace greyscale

int MP_calcPixelGreyscale(int width, int height, unsigned short* source, unsigned short* destination, int sourceBpp,
                          int destinationBpp, MP_Params* params)
{
    greyscale::GreyState s;
    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FrameSetImages(s, width, height, source, destination, params);
    for (int k = 0; k < 6; ++k)
        s.weights[k] = MP_clamp(params->p[k][0], 0.0f, 1.0f) * 2.0f;
    s.weights[6] = s.weights[0];
    return MP_FrameRunPasses(s.blend ? greyscale::greyBlendBand : greyscale::greyBand, MP_FrameTask(s), height, 4);
}

int MP_calcPixelColorFilter(int width, int height, unsigned short* source, unsigned short* destination,
                            int sourceBpp, int destinationBpp, MP_Params* params)
{
    greyscale::FilterState s;
    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FrameSetImages(s, width, height, source, destination, params);
    // Filter colour: linear between the sextant colours around the circle (hue slider 0..1 is one turn;
    // values outside wrap around, so every slider value picks a row of the table).
    const float hue = std::isfinite(params->p[0][0]) ? params->p[0][0] : 0.0f;
    // A huge finite control times 6 overflows to an infinity, whose fmod is NaN: whole turns go first then.
    float h = hue * 6.0f;
    if (!std::isfinite(h))
        h = std::fmod(hue, 1.0f) * 6.0f;
    const float turn = std::floor(h);
    const float f = h - turn;
    const int i = ((static_cast<int>(std::fmod(turn, 6.0f)) % 6) + 6) % 6;
    const int j = (i + 1) % 6;
    const float strength = MP_clamp(params->p[1][0], 0.0f, 1.0f) * 4.0f;
    float sum = 0.0f;
    for (int k = 0; k < 3; ++k) {
        const float F = f * greyscale::kFilterColours[j][k] + (1.0f - f) * greyscale::kFilterColours[i][k];
        s.weights[k] = F * strength + (1.0f - strength) * 0.5f;
        sum += s.weights[k];
    }
    s.invSum = sum > 0.0f ? 1.0f / sum : 1.0f;
    s.colourKeep = 1.0f - MP_clamp(params->p[2][0], 0.0f, 1.0f);
    return MP_FrameRunPasses(s.blend ? greyscale::filterBlendBand : greyscale::filterBand, MP_FrameTask(s), height, 4);
}
