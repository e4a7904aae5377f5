// Colour-cloud, banding and colour noise removal: a luminance-guided average over the footprint walk. A
// neighbour weighs W(dx, dy) / (|d| / 65535 + c), W the spatial Gaussian exp(-(dx^2 + dy^2) / (2 r^2)) and
// d its luminance difference to the centre, so the average stays within areas of like luminance.
//  - Colour clouds and banding: the pixel keeps the share b = T(32 D) of its own colour, D the weighted
//    mean of |d|: b is 0 on a flat neighbourhood (the pixel takes the mean colour) and 1 once D reaches
//    about 3 % of full scale (structure stays). Colour clouds then give the pixel back its own luminance,
//    so only colour is smoothed; banding smooths brightness steps as well.
//  - Colour noise: the mean colour at the pixel's own luminance, mixed in by the intensity.
// A masking curve over luminance weights the effect. The bands write the scratch image, copied at the end.
#include "engine/core/codes.h"
#include "engine/core/curves.h"
#include "engine/core/mathutil.h"
#include "engine/core/settings/record.h"
#include "engine/core/twins/clouds_twin.h"
#include "engine/ops/denoise/drivers.h"
#include "engine/ops/frame/footprint.h"
#include "engine/ops/frame/opframe.h"

namespace colordenoise {

enum class Kind { Clouds, Banding, Noise };

struct State : MP_BandState {
    MP_Footprint footprint;
    Kind kind = Kind::Clouds;
    float strength = 0.0f;           // exponent of T (clouds, banding) or the intensity s (noise)
    float rangeOffset = 0.01f;       // c of the range weight
    const float* range = nullptr;    // 1 / (|d| / 65535 + c) by |d|
    const float* share = nullptr;    // T (clouds, banding)
    const float* curve = nullptr;    // the masking curve M
    float plane[3] = {0, 0, 0};      // the luminance plane's weights, trunc(lum * 16384) / 16384
};

// 0.001 on the 16-bit scale: keeps the luminance ratio finite for a black mean.
constexpr float kGuard = MP_CLOUDS_GUARD;

using Sums = MP_FootprintSums;

// What the walk adds up: sums.w = sum w, sums.r, g, b = sum w * R, G, B (16-bit), sums.e = sum w * |d|; the
// range weight from the table or computed in the table's steps.
inline MP_FootprintTerms termsOf(const State& s)
{
    return {s.range, MP_FootprintExtra::Distance, nullptr, true, 0.0f, s.rangeOffset};
}

inline float luminanceOf(const MP_Params* p, const float* c) { return p->lumr * c[0] + p->lumg * c[1] + p->lumb * c[2]; }
inline float planeLuminanceOf(const State& s, const float* c)
{
    return s.plane[0] * c[0] + s.plane[1] * c[1] + s.plane[2] * c[2];
}

// The effect e of a pixel of colour c (on the scale of the sums: 0..1 with unit 1, or 16-bit with unit 65535)
// and luminance l on the same scale, before the masking; the means are sums / w on the 16-bit scale. A
// luminance taken from the plane (`planeCentre`) is matched against colours weighed the way the plane
// weighs them (its 14-bit weights sum a little below 1), so a flat image keeps its level.
inline void effectOf(const State& s, const Sums& sums, const float* c, float l, float unit, bool planeCentre, float* e)
{
    auto lum = [&s, planeCentre](const float* v) { return planeCentre ? planeLuminanceOf(s, v) : luminanceOf(s.params, v); };
    const float inv = 1.0f / sums.w, toUnit = unit / 65535.0f;
    const float m[3] = {sums.r * inv * toUnit, sums.g * inv * toUnit, sums.b * inv * toUnit};
    if (s.kind == Kind::Noise) {
        const float q = l / (lum(m) + kGuard * unit);
        for (int k = 0; k < 3; ++k)
            e[k] = MP_fmin(s.strength * q * m[k] + (1.0f - s.strength) * c[k], unit);
        return;
    }
    const float b = s.share[MP_twCloudsShareIndex(sums.e, inv)];
    for (int k = 0; k < 3; ++k)
        e[k] = b * c[k] + (1.0f - b) * m[k];
    if (s.kind == Kind::Clouds) {
        const float q = l / (lum(e) + kGuard * unit);
        for (int k = 0; k < 3; ++k)
            e[k] = MP_fmin(e[k] * q, unit);
    }
}

// 16-bit worker: centre luminance from the plane, the masked effect stored truncated; a pixel whose walk
// found no weight keeps its source.
void plainBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const size_t w = static_cast<size_t>(s.width);
    MP_FootprintRowSums rowSums(s, s.footprint, termsOf(s), t);
    for (int y = t.first_row; y < t.end_row; ++y) {
        rowSums.computeFromPlane(y);
        for (int x = 0; x < s.width; ++x) {
            const unsigned short* in = s.source + 3 * (w * y + x);
            unsigned short* o = s.destination + 3 * (w * y + x);
            const int centre = s.luminancePlane[w * y + x];
            const Sums sums = rowSums.at(x);
            if (!(sums.w > 0.0f)) {
                o[0] = in[0], o[1] = in[1], o[2] = in[2];
                continue;
            }
            const float c[3] = {static_cast<float>(in[0]), static_cast<float>(in[1]), static_cast<float>(in[2])};
            float e[3];
            effectOf(s, sums, c, static_cast<float>(centre), 65535.0f, true, e);
            const float mu = s.curve[centre];
            for (int k = 0; k < 3; ++k)
                o[k] = MP_FrameClamp16((1.0f - mu) * c[k] + mu * e[k]);
        }
    }
}

// The centre luminance of the blending worker: the colour clouds and banding recompute it from the pixel's
// colour c (0..1), the colour noise keeps the plane's.
inline int blendCentreOf(const State& s, const float* c, int planeValue, float* l)
{
    *l = static_cast<float>(planeValue) / 65535.0f;
    if (s.kind == Kind::Noise)
        return planeValue;
    *l = luminanceOf(s.params, c);
    return MP_toInt(*l * 65535.0f, 0, 65535);
}

// Float worker: the masked effect goes through the frame's blend. The sums of a row are taken when its
// first pixel asks for them, with the centres of all its pixels.
void blendBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const size_t w = static_cast<size_t>(s.width);
    MP_FootprintRowSums rowSums(s, s.footprint, termsOf(s), t);
    int row = -1;
    MP_FrameBlendRows(s, t, [&](const unsigned short*, const float* c, float* r, int x, int y) {
        if (y != row) {
            const unsigned short* in = s.source + 3 * w * y;
            int* centres = rowSums.centres();
            for (int i = 0; i < s.width; ++i) {
                const float ci[3] = {in[3 * i] * MP_INV65535, in[3 * i + 1] * MP_INV65535, in[3 * i + 2] * MP_INV65535};
                float li;
                centres[i] = blendCentreOf(s, ci, s.luminancePlane[w * y + i], &li);
            }
            rowSums.compute(y);
            row = y;
        }
        float l;
        const int centre = blendCentreOf(s, c, s.luminancePlane[w * y + x], &l);
        const Sums sums = rowSums.at(x);
        if (!(sums.w > 0.0f)) {
            r[0] = c[0], r[1] = c[1], r[2] = c[2];
            return;
        }
        float e[3];
        effectOf(s, sums, c, l, 1.0f, s.kind == Kind::Noise, e);
        const float mu = s.curve[centre];
        for (int k = 0; k < 3; ++k)
            r[k] = mu * e[k] + (1.0f - mu) * c[k];
    });
}

// For the slice: the range weight, the masking curve of control 2 and (clouds, banding) T.
void tablesBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    MP_FrameCurveSlice(t.first_row, t.end_row, MP_curveTable2, t.params, 2);
    for (int i = t.first_row; i < t.end_row; ++i) {
        MP_curveTable3[i] = MP_twCloudsRange(i, s.rangeOffset);
        if (s.kind != Kind::Noise)
            MP_curveTable[i] = MP_twCloudsShare(i, s.strength, s.kind == Kind::Clouds);
    }
}

int run(int width, int height, unsigned short* source, unsigned short* destination, MP_Params* params, Kind kind,
        MP_KernelBlocks blocks)
{
    const uint64_t pixels = MP_FramePixels(width, height);
    if (int result; MP_FrameSizeDone(pixels, &result))
        return result;
    static thread_local MP_Window window;
    MP_FootprintRun how{&window, params->p[0][0], 500.0f, true, MP_UI_GetPanoramaMode() != 0, true};
    how.rowSums = true;
    if (kind == Kind::Noise) {
        // r = v * 50 / 3 * preview scale * unit multiplier lowered to a multiple of 4 and stepped by 4; below
        // 4 the 3 x 3 neighbourhood.
        const int r = MP_toInt(params->p[0][0] * 50.0f / 3.0f * params->previewscalingfactor *
                                   params->unit_kernel_multiplier,
                               0, MP_MAX_KERNEL_HEIGHT);
        how.size = r < 4 ? MP_FootprintSize{1, 1} : MP_FootprintSize{r - r % 4, 4};
    }
    State s;
    MP_FootprintMemory memory;
    if (MP_FootprintStart(s, s.footprint, memory, how, width, height, source, params, blocks) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    s.kind = kind;
    s.strength = kind == Kind::Noise ? MP_clamp(params->p[1][0], 0.0f, 1.0f)
                                     : MP_twCloudsStrength(params->p[1][0], kind == Kind::Clouds);
    s.rangeOffset = kind == Kind::Noise ? 0.001f : MP_CLOUDS_RANGE_OFFSET;
    const float weights[3] = {params->lumr, params->lumg, params->lumb};
    for (int k = 0; k < 3; ++k)
        s.plane[k] = static_cast<float>(MP_twCloudsWeight14(weights[k])) / 16384.0f;
    MP_FootprintLuminance(s);
    MP_FrameRunValueBands(tablesBand, MP_FrameTask(s), MP_FrameValueSlicesCapped());
    s.range = MP_curveTable3;
    s.share = MP_curveTable;
    s.curve = MP_curveTable2;
    const int result =
        MP_FrameRunPasses(s.blend ? blendBand : plainBand, MP_FrameTask(s), height, kind == Kind::Noise ? 4 : 1);
    return MP_FootprintFinish(result, memory.scratch, destination, pixels);
}

}  // namespace colordenoise

int MP_calcPixelColorClouds(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                            MP_Params* params)
{
    using colordenoise::Kind;
    return colordenoise::run(width, height, source, destination, params, Kind::Clouds, MP_GetKernelBlocks(__func__));
}

int MP_calcPixelDeNoiseBanding(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                               MP_Params* params)
{
    using colordenoise::Kind;
    return colordenoise::run(width, height, source, destination, params, Kind::Banding, MP_GetKernelBlocks(__func__));
}

int MP_calcPixelDeNoiseColor(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                             MP_Params* params)
{
    using colordenoise::Kind;
    return colordenoise::run(width, height, source, destination, params, Kind::Noise, MP_GetKernelBlocks(__func__));
}
