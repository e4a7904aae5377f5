// Colour tint bleaches the picture toward white by the fraction m * c, c the bleach and m a masking curve
// over the pixel's luminance. Red eyes pulls the red channel of strongly red pixels (red above T times the
// green-blue mean) toward that mean; green and blue never change. Red eyes does not search for eyes: the
// user confines it with the local shapes. Both are strictly per pixel, so they may run in place.
#include <cstdint>

#include "engine/core/mathutil.h"
#include "engine/core/params.h"
#include "engine/ops/colour/drivers.h"
#include "engine/ops/frame/opframe.h"

namespace tint {

struct State : MP_BandState {
    float bleach = 0.0f;     // colour tint: c, 0..1
    float threshold = 0.0f;  // red eyes: T, red over the green-blue mean from which red is lowered
    float lumr = 0.0f, lumg = 0.0f, lumb = 0.0f;
    const float* mask = nullptr;  // masking curve over luminance, 65536 entries
};

// Mask entry of a luminance of 0..1. Weights that sum to more than 1 (or a negative weight) would carry
// the index out of the table: it is kept at the nearest end rather than wrapped to the dark entries.
inline int maskIndex(float l) { return static_cast<int>(MP_clamp(l * 65535.0f, 0.0f, 65535.0f)); }

void maskBand(TaskFuncParams t) { MP_FrameCurveSlice(t.first_row, t.end_row, MP_curveTable, t.params, 1); }

// Fixed-point form on the 16-bit values: the luminance index from 14-bit weights, then each channel
// x * (1 - m c) + m c 65535.
void tintApplyBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const int64_t wR = MP_weight14(s.lumr);
    const int64_t wG = MP_weight14(s.lumg);
    const int64_t wB = MP_weight14(s.lumb);
    const float c = s.bleach;
    const float toWhite = c * 65535.0f;
    const float* mask = s.mask;
    const size_t rowLength = static_cast<size_t>(s.width) * 3;
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* in = s.source + rowLength * y;
        unsigned short* out = s.destination + rowLength * y;
        for (size_t i = 0; i < rowLength; i += 3) {
            const int64_t lum = (in[i] * wR + in[i + 1] * wG + in[i + 2] * wB) >> 14;
            const float m = mask[lum < 0 ? 0 : (lum > 65535 ? 65535 : lum)];
            const float w = (1.0f - c) * m + (1.0f - m);
            const float add = m * toWhite;
            out[i] = MP_FrameClamp16(in[i] * w + add);
            out[i + 1] = MP_FrameClamp16(in[i + 1] * w + add);
            out[i + 2] = MP_FrameClamp16(in[i + 2] * w + add);
        }
    }
}

void tintBlendBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    MP_FrameBlendRows(s, t, [&s](const unsigned short*, const float* x, float* r, int, int) {
        const float m = s.mask[maskIndex(s.lumr * x[0] + s.lumg * x[1] + s.lumb * x[2])];
        const float c = s.bleach;
        for (int k = 0; k < 3; ++k)
            r[k] = (1.0f - m) * x[k] + m * ((1.0f - c) * x[k] + c);
    });
}

// Red after the correction, on any scale (the 0.001 floor of the mean is in the caller's units).
inline float correctedRed(float r, float g, float b, float threshold)
{
    float mean = (g + b) * 0.5f;
    if (mean <= 0.0f)
        mean = 0.001f;
    const float q = r / mean;
    if (!(q > threshold))
        return r;
    const float t = MP_fmin((q - threshold) * 0.75f, 1.0f);
    return (1.0f - t) * r + (g + b) * t * 0.5f;
}

void redEyesApplyBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const float threshold = s.threshold;
    const size_t rowLength = static_cast<size_t>(s.width) * 3;
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* in = s.source + rowLength * y;
        unsigned short* out = s.destination + rowLength * y;
        for (size_t i = 0; i < rowLength; i += 3) {
            const unsigned short g = in[i + 1], b = in[i + 2];
            out[i] = MP_FrameClamp16(correctedRed(in[i], g, b, threshold));
            out[i + 1] = g;
            out[i + 2] = b;
        }
    }
}

void redEyesBlendBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    MP_FrameBlendRows(s, t, [&s](const unsigned short*, const float* x, float* r, int, int) {
        r[0] = correctedRed(x[0], x[1], x[2], s.threshold);
        r[1] = x[1];
        r[2] = x[2];
    });
}

}  // namespace tint

int MP_calcPixelColorTint(int width, int height, unsigned short* source, unsigned short* destination, int sourceBpp,
                          int destinationBpp, MP_Params* params)
{
    tint::State s;
    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FrameSetImages(s, width, height, source, destination, params);
    s.bleach = params->p[0][0];
    s.lumr = params->lumr;
    s.lumg = params->lumg;
    s.lumb = params->lumb;
    s.mask = MP_curveTable;
    MP_FrameRunValueBands(tint::maskBand, MP_FrameTask(s), MP_FrameValueSlices());
    return MP_FrameRunPasses(s.blend ? tint::tintBlendBand : tint::tintApplyBand, MP_FrameTask(s), height, 8);
}

int MP_calcPixelRedEyes(int width, int height, unsigned short* source, unsigned short* destination, int sourceBpp,
                        int destinationBpp, MP_Params* params)
{
    tint::State s;
    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FrameSetImages(s, width, height, source, destination, params);
    // Correction 0..1: T = 5 (only red above five times the green-blue mean) down to T = 0 (any red).
    s.threshold = (1.0f - params->p[0][0]) * 5.0f;
    return MP_FrameRunPasses(s.blend ? tint::redEyesBlendBand : tint::redEyesApplyBand, MP_FrameTask(s), height, 8);
}
