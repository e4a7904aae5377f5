// Negative, sepia toning and the per-channel sigmoid curve. Negative inverts every channel. Sepia tones
// each pixel towards its luminance times a tone colour, weighted by a masking curve over luminance.
// SigmoidColor gives each channel an S-shaped contrast curve: a gamma, then a logistic curve stretched
// so that 0 stays 0 and 1 stays 1. All three are strictly per pixel, so they may run in place.
#include <cmath>
#include <cstdint>

#include "engine/core/mathutil.h"
#include "engine/core/params.h"
#include "engine/ops/colour/drivers.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/tone/drivers.h"

namespace negative {

// ---- Negative

void negativeBand(TaskFuncParams t)
{
    const MP_BandState& s = MP_FrameState<MP_BandState>(t);
    const size_t rowLength = static_cast<size_t>(s.width) * 3;
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* in = s.source + rowLength * y;
        unsigned short* out = s.destination + rowLength * y;
        for (size_t i = 0; i < rowLength; ++i)
            out[i] = static_cast<unsigned short>(65535 - in[i]);
    }
}

void negativeBlendBand(TaskFuncParams t)
{
    const MP_BandState& s = MP_FrameState<MP_BandState>(t);
    MP_FrameBlendRows(s, t, [](const unsigned short*, const float* c, float* r, int, int) {
        r[0] = 1.0f - c[0];
        r[1] = 1.0f - c[1];
        r[2] = 1.0f - c[2];
    });
}

// ---- Sepia

struct SepiaState : MP_BandState {
    float tone[3] = {1.0f, 1.0f, 1.0f};  // colour - its mean + 1: mean 1, each 1/3..5/3
    float lumr = 0.0f, lumg = 0.0f, lumb = 0.0f;
};

// Luminance index of a 0..1 luminance, kept inside the table whatever the weights sum to.
inline int maskIndex(float v) { return static_cast<int>(MP_clamp(v * 65535.0f, 0.0f, 65535.0f)); }

// Plain form in 14-bit fixed point: Y = the weighted luminance of the 16-bit values, W = the mask weight
// * 16384, T = tone * 16383; out = (((Y * T) >> 14) * W + c * (16384 - W)) >> 14, at most 65535. With the
// tone in 1/3..5/3 and W in 0..16384 every product stays below 2^31.
void sepiaBand(TaskFuncParams t)
{
    const SepiaState& s = MP_FrameState<SepiaState>(t);
    const int64_t lr = MP_weight14(s.lumr);
    const int64_t lg = MP_weight14(s.lumg);
    const int64_t lb = MP_weight14(s.lumb);
    const int tr = static_cast<int>(s.tone[0] * 16383.0f);
    const int tg = static_cast<int>(s.tone[1] * 16383.0f);
    const int tb = static_cast<int>(s.tone[2] * 16383.0f);
    const size_t rowLength = static_cast<size_t>(s.width) * 3;
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* in = s.source + rowLength * y;
        unsigned short* out = s.destination + rowLength * y;
        for (size_t i = 0; i < rowLength; i += 3) {
            const int r = in[i], g = in[i + 1], b = in[i + 2];
            const int64_t l = (r * lr + g * lg + b * lb) >> 14;
            const int lum = static_cast<int>(l < 0 ? 0 : (l > 65535 ? 65535 : l));
            const int w = static_cast<int>(MP_curveTable[lum] * 16384.0f);
            const int keep = 16384 - w;
            const int vr = (((lum * tr) >> 14) * w + r * keep) >> 14;
            const int vg = (((lum * tg) >> 14) * w + g * keep) >> 14;
            const int vb = (((lum * tb) >> 14) * w + b * keep) >> 14;
            out[i] = static_cast<unsigned short>(vr < 65535 ? vr : 65535);
            out[i + 1] = static_cast<unsigned short>(vg < 65535 ? vg : 65535);
            out[i + 2] = static_cast<unsigned short>(vb < 65535 ? vb : 65535);
        }
    }
}

void sepiaBlendBand(TaskFuncParams t)
{
    const SepiaState& s = MP_FrameState<SepiaState>(t);
    MP_FrameBlendRows(s, t, [&s](const unsigned short*, const float* c, float* r, int, int) {
        const float v = s.lumr * c[0] + s.lumg * c[1] + s.lumb * c[2];
        const float w = MP_curveTable[maskIndex(v)];
        const float vw = v * w;
        r[0] = (1.0f - w) * c[0] + vw * s.tone[0];
        r[1] = (1.0f - w) * c[1] + vw * s.tone[1];
        r[2] = (1.0f - w) * c[2] + vw * s.tone[2];
    });
}

// ---- SigmoidColor

struct SigmoidState : MP_BandState {
    float gamma[3] = {1.0f, 1.0f, 1.0f};      // 1.5 (slider 0) .. 0.5 (slider 1)
    float steepness[3] = {1.0f, 1.0f, 1.0f};  // 1 .. 4
};

// The curve of one channel value x in 0..1: y = x^e, s = 1 / (exp(-(2y - 1) k) + 1), stretched by the
// curve's values at y = 0 and y = 1 so that both ends stay. As the steepness goes to 0 the stretched
// curve goes to y itself; a steepness that near 0 (only a slider below its range gives one) takes that
// limit rather than divide by a vanishing span.
inline float sigmoid(float x, float e, float k, float s0, float s1)
{
    const float y = std::pow(x, e);
    if (std::fabs(k) < 1e-3f)
        return y;
    const float s = 1.0f / (std::exp(-((y * 2.0f - 1.0f) * k)) + 1.0f);
    return (s - s0) / (s1 - s0);
}

// The curve depends on one channel value only, so it is evaluated once per 16-bit value: MP_curveTable,
// MP_curveTable2 and MP_curveTable3 hold red, green and blue.
void sigmoidTableBand(TaskFuncParams t)
{
    const SigmoidState& s = MP_FrameState<SigmoidState>(t);
    float* tables[3] = {MP_curveTable, MP_curveTable2, MP_curveTable3};
    for (int c = 0; c < 3; ++c) {
        const float e = s.gamma[c], k = s.steepness[c];
        const float s0 = 1.0f / (std::exp(k) + 1.0f);
        const float s1 = 1.0f / (std::exp(-k) + 1.0f);
        for (int i = t.first_row; i < t.end_row; ++i)
            tables[c][i] = sigmoid(i * MP_INV65535, e, k, s0, s1);
    }
}

// The stretched curve lies in 0..1 for sliders in 0..1; the clamp only guards controls outside that range.
void sigmoidBand(TaskFuncParams t)
{
    const SigmoidState& s = MP_FrameState<SigmoidState>(t);
    const size_t rowLength = static_cast<size_t>(s.width) * 3;
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* in = s.source + rowLength * y;
        unsigned short* out = s.destination + rowLength * y;
        for (size_t i = 0; i < rowLength; i += 3) {
            out[i] = MP_FrameTo16(MP_curveTable[in[i]]);
            out[i + 1] = MP_FrameTo16(MP_curveTable2[in[i + 1]]);
            out[i + 2] = MP_FrameTo16(MP_curveTable3[in[i + 2]]);
        }
    }
}

void sigmoidBlendBand(TaskFuncParams t)
{
    const SigmoidState& s = MP_FrameState<SigmoidState>(t);
    MP_FrameBlendRows(s, t, [](const unsigned short* in, const float*, float* r, int, int) {
        r[0] = MP_curveTable[in[0]];
        r[1] = MP_curveTable2[in[1]];
        r[2] = MP_curveTable3[in[2]];
    });
}

}  // namespace negative

int MP_calcPixelNegative(int width, int height, unsigned short* source, unsigned short* destination, int sourceBpp,
                         int destinationBpp, MP_Params* params)
{
    MP_BandState s;
    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FrameSetImages(s, width, height, source, destination, params);
    return MP_FrameRunPasses(s.blend ? negative::negativeBlendBand : negative::negativeBand, MP_FrameTask(s), height,
                             8);
}

int MP_calcPixelSepia(int width, int height, unsigned short* source, unsigned short* destination, int sourceBpp,
                      int destinationBpp, MP_Params* params)
{
    negative::SepiaState s;
    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FrameSetImages(s, width, height, source, destination, params);
    MP_FrameRunValueBands(MP_BandSplineLUTControl0, MP_FrameTask(s), MP_FrameValueSlicesCapped());
    // The colour is a 0..1 control; held there, the tone stays in 1/3..5/3 and the fixed-point products
    // of the plain form cannot overflow.
    float c[3];
    for (int i = 0; i < 3; ++i)
        c[i] = MP_clamp(params->p[1][2 + i], 0.0f, 1.0f);
    const float mean = (c[0] + c[1] + c[2]) / 3.0f;
    for (int i = 0; i < 3; ++i)
        s.tone[i] = c[i] - mean + 1.0f;
    // Weights outside 0..1 are no luminance weights; held there, the fixed-point luminance fits.
    s.lumr = MP_clamp(params->lumr, 0.0f, 1.0f);
    s.lumg = MP_clamp(params->lumg, 0.0f, 1.0f);
    s.lumb = MP_clamp(params->lumb, 0.0f, 1.0f);
    return MP_FrameRunPasses(s.blend ? negative::sepiaBlendBand : negative::sepiaBand, MP_FrameTask(s), height, 8);
}

int MP_calcPixelSigmoidColor(int width, int height, unsigned short* source, unsigned short* destination,
                             int sourceBpp, int destinationBpp, MP_Params* params)
{
    negative::SigmoidState s;
    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FrameSetImages(s, width, height, source, destination, params);
    for (int c = 0; c < 3; ++c) {
        s.gamma[c] = (1.0f - params->p[2 * c][0]) + 0.5f;
        s.steepness[c] = params->p[2 * c + 1][0] * 3.0f + 1.0f;
    }
    MP_FrameRunValueBands(negative::sigmoidTableBand, MP_FrameTask(s), MP_FrameValueSlicesCapped());
    return MP_FrameRunPasses(s.blend ? negative::sigmoidBlendBand : negative::sigmoidBand, MP_FrameTask(s), height, 8);
}
