// Colour and sky smoothing: an edge-preserving smoothing that acts only where the neighbourhood's colour
// points the way of a chosen target colour (any hue, or the sky's blue). Over the footprint walk a
// neighbour weighs W(dx, dy) / (|d| / 65535 + 0.05), d its luminance difference to the centre; the pixel
// keeps the share l = weighted mean of (|d| / 65535)^sigma of itself and takes the rest from the weighted
// mean colour, so structure stays and flat areas are smoothed. The result is mixed in by the hue weight
// (1 - delta / 3)^24, delta the summed channel difference of the unit vectors of the target and of the
// neighbourhood's mean colour: full for a neighbourhood of the target's direction, 0.08 at delta = 0.3.
//
// The bands read footprints of the source, so they write the scratch image, copied at the end.
#include <cmath>

#include "engine/core/codes.h"
#include "engine/core/curves.h"
#include "engine/core/mathutil.h"
#include "engine/core/settings/record.h"
#include "engine/ops/denoise/drivers.h"
#include "engine/ops/frame/footprint.h"
#include "engine/ops/frame/opframe.h"

namespace colorsmooth {

struct State : MP_BandState {
    MP_Footprint footprint;
    float sigma = 1.0f;
    float target[3] = {0, 0, 0};  // u, the target colour as a unit vector
};

// Range weight 1 / (|d| / 65535 + 0.05) into MP_curveTable3, (|d| / 65535)^sigma into MP_curveTable2, the
// hue weight (i / 65535)^24 into MP_curveTable.
void tablesBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    for (int i = t.first_row; i < t.end_row; ++i) {
        const float v = static_cast<float>(i) / 65535.0f;
        MP_curveTable3[i] = 1.0f / (v + 0.05f);
        MP_curveTable2[i] = MP_pow(v, s.sigma);
        MP_curveTable[i] = MP_pow(v, 24.0f);
    }
}

// The colour of a pixel of source colour c from the sums of its walk: sums.w = sum of the weights, sums.r, g, b = sum of
// the weighted 16-bit channels, sums.e = sum of the weighted (|d| / 65535)^sigma.
void smoothedFrom(const State& s, const MP_FootprintSums& sums, const float* c, float* r)
{
    const float sw = sums.w, sr = sums.r, sg = sums.g, sb = sums.b, sp = sums.e;
    if (!(sw > 0.0f)) {
        // The walk found no neighbour (a step wider than the image's edge rows): the pixel keeps its source.
        r[0] = c[0], r[1] = c[1], r[2] = c[2];
        return;
    }
    const float keep = sp / sw;
    const float toUnit = 1.0f / (65535.0f * sw);
    const float m[3] = {sr * toUnit, sg * toUnit, sb * toUnit};
    const float n[3] = {sr + 0.001f, sg + 0.001f, sb + 0.001f};
    const float length = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    float delta = 0.0f;
    for (int k = 0; k < 3; ++k)
        delta += MP_fabs(s.target[k] - n[k] / length);
    const float hue = MP_curveTable[MP_toInt((1.0f - 0.33333f * delta) * 65535.0f, 0, 65535)];
    for (int k = 0; k < 3; ++k) {
        const float e = (1.0f - keep) * m[k] + keep * c[k];
        r[k] = hue * e + (1.0f - hue) * c[k];
    }
}

// The row workers: the sums of a row are taken when its first pixel asks for them.
template <bool Blend>
void band(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    MP_FootprintRowSums rowSums(s, s.footprint, {MP_curveTable3, MP_FootprintExtra::Table, MP_curveTable2}, t);
    int row = -1;
    auto result = [&](const unsigned short*, const float* c, float* r, int x, int y) {
        if (y != row) {
            rowSums.computeFromPlane(y);
            row = y;
        }
        smoothedFrom(s, rowSums.at(x), c, r);
    };
    if constexpr (Blend)
        MP_FrameBlendRows(s, t, result);
    else
        MP_FramePlainRows(s, t, result);
}

int run(int width, int height, unsigned short* source, unsigned short* destination, MP_Params* params,
        MP_KernelBlocks blocks)
{
    const uint64_t pixels = MP_FramePixels(width, height);
    if (int result; MP_FrameSizeDone(pixels, &result))
        return result;
    static thread_local MP_Window window;
    MP_FootprintRun how{&window, params->p[0][0], 500.0f, true, MP_UI_GetPanoramaMode() != 0, true};
    how.rowSums = true;
    State s;
    MP_FootprintMemory memory;
    if (MP_FootprintStart(s, s.footprint, memory, how, width, height, source, params, blocks) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    s.sigma = (MP_clamp(params->p[1][0], 0.0f, 1.0f) * 0.999f + 0.001f) * 2.0f;
    float u[3];
    for (int k = 0; k < 3; ++k)
        u[k] = MP_clamp(params->p[2][2 + k], 0.0f, 1.0f) + 0.001f;
    const float length = std::sqrt(u[0] * u[0] + u[1] * u[1] + u[2] * u[2]);
    for (int k = 0; k < 3; ++k)
        s.target[k] = u[k] / length;
    MP_FootprintLuminance(s);
    MP_FrameRunValueBands(tablesBand, MP_FrameTask(s), MP_FrameValueSlicesCapped());
    if (!MP_FootprintPreparePairs(s.footprint, MP_curveTable3, MP_curveTable2))
        return MP_OUTOFMEMORY;
    const MP_TaskFunc worker = s.blend ? band<true> : band<false>;
    return MP_FootprintFinish(MP_FrameRunPasses(worker, MP_FrameTask(s), height, 1), memory.scratch, destination,
                              pixels);
}

}  // namespace colorsmooth

int MP_calcPixelColorSmooth(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                            MP_Params* params)
{
    return colorsmooth::run(width, height, source, destination, params, MP_GetKernelBlocks(__func__));
}

int MP_calcPixelSkySmooth(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                          MP_Params* params)
{
    return colorsmooth::run(width, height, source, destination, params, MP_GetKernelBlocks(__func__));
}
