// Fractal grain: pixel noise is drawn at a ladder of sizes, coarsest first, and added to an accumulator
// that is enlarged bilinearly to the next size before the next noise goes in, so the final plane has
// structure at every scale. The plane (grain 0 at 32639) is added to R, G and B alike, to the HSV value or
// to the HSL lightness, weighted by a masking curve. Each level's noise comes from eight fixed row bands,
// each restarting its own generator slot, so the grain never depends on the thread count.
#include <algorithm>
#include <cstdint>
#include <utility>

#include "engine/core/mathutil.h"
#include "engine/core/params.h"
#include "engine/core/services/rescale.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/tone/drivers.h"
#include "engine/ops/tone/grain_mask.h"
#include "engine/ops/tone/grain_seed.h"

namespace fractalgrain {

constexpr int kNoiseBands = 8;          // generator slots 0..7, one per noise band
constexpr int kWarmupDraws = 17351;     // draws dropped after the start seed, before the frame steps
constexpr uint16_t kZero = 32639;       // accumulator value of grain 0 (every byte 0x7F)
constexpr int kMinLevelSide = 16;       // a level with a side below this is skipped
constexpr int kMaxLevels = 50;          // "Iterationen" at 100 %

using Form = MP_GrainForm;

struct State : MP_BandState {
    int amplitude = 0;       // noise runs from -amplitude to amplitude - 1
    int levelWidth = 0;      // o, the row stride of the accumulator at the current level
    int levelHeight = 0;     // t
    bool fresh = false;      // first level drawn: the accumulator is taken as all kZero
    uint16_t* accumulator = nullptr;
    uint32_t slotSeeds[kNoiseBands] = {};
    MP_GrainMaskWeights weights;
    const int* mask14 = nullptr;  // masking curve in 14-bit fixed point
    const float* mask = nullptr;  // masking curve 0..1
};

void maskLUTBand(TaskFuncParams t) { MP_GrainMaskSlice(t, 3); }

// Noise of one of the eight bands of the level (band index = generator slot), added to the accumulator
// as it is drawn: h = the slot's next 15-bit value, noise = ((A h) >> 14) - A, element = clamp(element +
// noise, 0, 65535). Every level restarts the same eight sequences on rows of its own size.
void noiseBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    uint32_t seed = s.slotSeeds[t.band_index];
    const int a = s.amplitude;
    const int width = s.levelWidth;
    const bool fresh = s.fresh;
    for (int y = t.first_row; y < t.end_row; ++y) {
        uint16_t* row = s.accumulator + static_cast<size_t>(y) * width;
        for (int x = 0; x < width; ++x) {
            const int noise = ((a * MP_RandomNext(seed)) >> 14) - a;
            const int v = (fresh ? kZero : row[x]) + noise;
            row[x] = static_cast<uint16_t>(v < 0 ? 0 : (v > 65535 ? 65535 : v));
        }
    }
}

// Starts the eight noise bands of an o x t level: band l covers rows trunc(l t / 8) .. trunc((l + 1) t / 8) - 1
// (in single precision, where dividing by 8 is exact), whatever the thread count.
void drawLevel(State& s) { MP_MT_RunBands(noiseBand, MP_FrameTask(s), s.levelHeight, kNoiseBands); }

inline int grainAt(const State& s, int x, int y)
{
    return static_cast<int>(s.accumulator[static_cast<size_t>(y) * s.width + x]) - kZero;
}

void rgbMaskBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    for (int y = t.first_row; y < t.end_row; ++y) {
        const size_t first = static_cast<size_t>(y) * s.width;
        const unsigned short* in = s.source + first * 3;
        unsigned short* out = s.destination + first * 3;
        const uint16_t* acc = s.accumulator + first;
        for (int x = 0; x < s.width; ++x, in += 3, out += 3) {
            const int n = static_cast<int>(acc[x]) - kZero;
            const int w = s.mask14[MP_GrainMaskIndex(s.weights, in)];
            const int c0 = in[0], c1 = in[1], c2 = in[2];
            out[0] = static_cast<unsigned short>((MP_GrainAdd(c0, n) * w + c0 * (16384 - w)) >> 14);
            out[1] = static_cast<unsigned short>((MP_GrainAdd(c1, n) * w + c1 * (16384 - w)) >> 14);
            out[2] = static_cast<unsigned short>((MP_GrainAdd(c2, n) * w + c2 * (16384 - w)) >> 14);
        }
    }
}

void rgbBlendBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    MP_FrameBlendRows(s, t, [&s](const unsigned short* in, const float* c, float* r, int x, int y) {
        const int n = grainAt(s, x, y);
        const float w = s.mask[MP_GrainMaskIndex(s.weights, in)];
        for (int k = 0; k < 3; ++k)
            r[k] = static_cast<float>(MP_GrainAdd(in[k], n)) * w * MP_INV65535 + (1.0f - w) * c[k];
    });
}

// The source colour c (0..1) with n / 2 of 1/32767 added to its HSV value (HSL lightness), clamped to
// 0..1, into out; returns the value (lightness) before the grain, which indexes the mask.
template <Form F>
inline float withGrain(const float* c, int n, float* out)
{
    float h, sat, v;
    if constexpr (F == Form::Hsv)
        MP_RGBtoHSV(c[0], c[1], c[2], &h, &sat, &v);
    else
        MP_RGBtoHSL(c[0], c[1], c[2], &h, &sat, &v);
    const float lifted = MP_clamp(v + static_cast<float>(n) * 0.5f * MP_INV32767, 0.0f, 1.0f);
    out[0] = out[1] = out[2] = lifted;
    if constexpr (F == Form::Hsv)
        MP_HSVtoRGB(h, sat, lifted, &out[0], &out[1], &out[2]);
    else
        MP_HSLtoRGB(h, sat, lifted, &out[0], &out[1], &out[2]);
    return v;
}

inline uint32_t tableIndex(float v) { return MP_FrameTo16(v); }

template <Form F>
void hsMaskBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    for (int y = t.first_row; y < t.end_row; ++y) {
        const size_t first = static_cast<size_t>(y) * s.width;
        const unsigned short* in = s.source + first * 3;
        unsigned short* out = s.destination + first * 3;
        const uint16_t* acc = s.accumulator + first;
        for (int x = 0; x < s.width; ++x, in += 3, out += 3) {
            const float c[3] = {in[0] * MP_INV65535, in[1] * MP_INV65535, in[2] * MP_INV65535};
            float g[3];
            const float v = withGrain<F>(c, static_cast<int>(acc[x]) - kZero, g);
            const int w = s.mask14[tableIndex(v)];
            const int c0 = in[0], c1 = in[1], c2 = in[2];
            out[0] = static_cast<unsigned short>(((16384 - w) * c0 + w * MP_FrameTo16(g[0])) >> 14);
            out[1] = static_cast<unsigned short>(((16384 - w) * c1 + w * MP_FrameTo16(g[1])) >> 14);
            out[2] = static_cast<unsigned short>(((16384 - w) * c2 + w * MP_FrameTo16(g[2])) >> 14);
        }
    }
}

template <Form F>
void hsBlendBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    MP_FrameBlendRows(s, t, [&s](const unsigned short*, const float* c, float* r, int x, int y) {
        float g[3];
        const float v = withGrain<F>(c, grainAt(s, x, y), g);
        const float w = s.mask[tableIndex(v)];
        for (int k = 0; k < 3; ++k)
            r[k] = (1.0f - w) * c[k] + w * g[k];
    });
}

// Two planes of width * height accumulator values, kept between runs.
uint16_t* workPlanes(uint64_t pixels)
{
    static thread_local MP_FrameBlock block;
    return static_cast<uint16_t*>(block.get(2 * pixels * sizeof(uint16_t)));
}

int run(Form form, int width, int height, const unsigned short* source, unsigned short* destination,
        MP_Params* params)
{
    // Base amplitude min(32767, trunc(iso^0.75 * 32766 + 1)); variation count trunc(p * 1000) (callers pass
    // values above 1 for unrelated patterns); level count trunc(p * 50); every level gets the amplitude
    // trunc(A0 / (sqrt(N) + 1)), so more levels do not make the grain stronger.
    const float iso = MP_GrainControl(params->p[0][0], 0.0f, 1.0f);
    const float baseAmplitude =
        MP_fmin(32767.0f, static_cast<float>(static_cast<int>(MP_pow(iso, 0.75f) * 32766.0f + 1.0f)));
    const int variations = static_cast<int>(MP_GrainControl(params->p[1][0], 0.0f, 1000.0f) * 1000.0f);
    const int levels = static_cast<int>(MP_GrainControl(params->p[2][0], 0.0f, 1.0f) * kMaxLevels);
    const int amplitude = static_cast<int>(baseAmplitude / (MP_sqrt(static_cast<float>(levels)) + 1.0f));

    MP_SetGrainFrameSeed(kWarmupDraws);
    MP_SetGrainSlotSeeds(kNoiseBands, variations);

    const uint64_t pixels = MP_FramePixels(width, height);
    if (pixels == 0)
        return MP_SUCCESS;
    uint16_t* planes = workPlanes(pixels);
    if (!planes)
        return MP_OUTOFMEMORY;

    State s;
    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks("MP_calcPixelFractalGrain")) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FrameSetImages(s, width, height, source, destination, params);
    s.amplitude = amplitude;
    for (int l = 0; l < kNoiseBands; ++l)
        s.slotSeeds[l] = static_cast<uint32_t>(MP_GetRandomSeedSlot(l));
    s.weights = MP_GrainMaskWeightsOf(params);
    s.mask = MP_curveTable;
    s.mask14 = MP_intCurveTables;
    MP_FrameRunValueBands(maskLUTBand, MP_FrameTask(s), MP_FrameValueSlices());

    // Levels k = 0..N at 1 / (N - k + 1) of the image size; a level and its enlargement are skipped while
    // either size is below 16 pixels, so an image narrower or lower than that gets no grain at all.
    uint16_t* current = planes;
    uint16_t* next = planes + pixels;
    bool drawn = false;
    for (int k = 0; k <= levels; ++k) {
        const int b = levels - k;
        const int o = width / MP_max(1, b + 1), t = height / MP_max(1, b + 1);
        const int r = width / MP_max(1, b), q = height / MP_max(1, b);
        if (o < kMinLevelSide || t < kMinLevelSide || r < kMinLevelSide || q < kMinLevelSide)
            continue;
        s.accumulator = current;
        s.levelWidth = o;
        s.levelHeight = t;
        s.fresh = !drawn;
        drawLevel(s);
        drawn = true;
        if (k < levels) {
            MP_MT_ResampleImage(static_cast<float>(r), static_cast<float>(q), static_cast<float>(r),
                                static_cast<float>(o), static_cast<float>(t), 0.0f, 0.0f, static_cast<float>(o),
                                static_cast<float>(t), current, next);
            std::swap(current, next);
        }
    }
    if (!drawn)
        std::fill_n(current, pixels, kZero);
    MP_FrameReportDone();

    s.accumulator = current;
    MP_TaskFunc apply = nullptr;
    switch (form) {
    case Form::Rgb: apply = s.blend ? rgbBlendBand : rgbMaskBand; break;
    case Form::Hsv: apply = s.blend ? hsBlendBand<Form::Hsv> : hsMaskBand<Form::Hsv>; break;
    case Form::Hsl: apply = s.blend ? hsBlendBand<Form::Hsl> : hsMaskBand<Form::Hsl>; break;
    }
    return MP_FrameRunPasses(apply, MP_FrameTask(s), height, 8);
}

}  // namespace fractalgrain

int MP_calcFractalGrain(MP_GrainForm form, int width, int height, const unsigned short* source,
                        unsigned short* destination, MP_Params* params)
{
    return fractalgrain::run(form, width, height, source, destination, params);
}
