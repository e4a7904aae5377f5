// Channel smoothing and edge-preserving image smoothing: bilateral means over the footprint walk. A sample
// weighs W(dx, dy) * T(d), W the spatial Gaussian exp(-(dx^2 + dy^2) / (2 r^2)) and T(d) =
// 1 / (|d| / 65535 + 0.05) of its luminance difference d to the centre, so samples across an edge count
// little. Channel smoothing mixes each channel with its mean by its own amount; image smoothing mixes the
// whole colour with the mean by 1 - s, s the weighted mean of (|d| / 65535)^e (near 1 where the
// neighbourhood differs from the pixel), and a masking curve over luminance decides how much of that
// each tone receives.
#include "engine/core/codes.h"
#include "engine/core/curves.h"
#include "engine/core/mathutil.h"
#include "engine/core/settings/calc.h"
#include "engine/core/settings/record.h"
#include "engine/ops/frame/footprint.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/smooth/drivers.h"

namespace bilateral {

struct State : MP_BandState {
    MP_Footprint footprint;
    bool image = false;             // image smoothing, else channel smoothing
    float mix[3] = {0, 0, 0};       // channel smoothing: sR, sG, sB
    const float* range = nullptr;   // T by |d|
    const float* power = nullptr;   // image smoothing: Pw by |d|
    const float* curve = nullptr;   // image smoothing: the masking curve C by luminance
};

// What the walk adds up: sums.w = sum w, sums.r, g, b = sum w * R, G, B (16-bit), sums.e = sum w * Pw(d)
// (image smoothing).
inline MP_FootprintTerms termsOf(const State& s)
{
    return {s.range, s.power ? MP_FootprintExtra::Table : MP_FootprintExtra::None, s.power};
}

// 16-bit worker: every channel a convex mix of the source and the bilateral mean, truncated; a pixel
// whose walk found no weight keeps its source.
void plainBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const size_t w = static_cast<size_t>(s.width);
    MP_FootprintRowSums rowSums(s, s.footprint, termsOf(s), t);
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* in = s.source + 3 * w * y;
        unsigned short* out = s.destination + 3 * w * y;
        rowSums.computeFromPlane(y);
        for (int x = 0; x < s.width; ++x) {
            const int centre = s.luminancePlane[w * y + x];
            const MP_FootprintSums m = rowSums.at(x);
            const float sums[5] = {m.w, m.r, m.g, m.b, m.e};
            const unsigned short* c = in + 3 * x;
            unsigned short* o = out + 3 * x;
            if (!(sums[0] > 0.0f)) {
                o[0] = c[0], o[1] = c[1], o[2] = c[2];
                continue;
            }
            const float inv = 1.0f / sums[0];
            if (!s.image) {
                for (int k = 0; k < 3; ++k)
                    o[k] = MP_FrameClamp16(c[k] * (1.0f - s.mix[k]) + sums[1 + k] * inv * s.mix[k]);
            } else {
                const float v = s.curve[centre];
                const float sh = sums[4] * inv;
                const float keep = 1.0f - v + v * sh, take = v * (1.0f - sh) * inv;
                for (int k = 0; k < 3; ++k)
                    o[k] = MP_FrameClamp16(c[k] * keep + take * sums[1 + k]);
            }
        }
    }
}

// Float worker: the same colour on 0..1, then the frame's blend over the source. The sums of a row are
// taken when its first pixel asks for them.
void blendBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const size_t w = static_cast<size_t>(s.width);
    MP_FootprintRowSums rowSums(s, s.footprint, termsOf(s), t);
    int row = -1;
    MP_FrameBlendRows(s, t, [&](const unsigned short*, const float* c, float* r, int x, int y) {
        if (y != row) {
            rowSums.computeFromPlane(y);
            row = y;
        }
        const int centre = s.luminancePlane[w * y + x];
        const MP_FootprintSums m = rowSums.at(x);
        const float sums[5] = {m.w, m.r, m.g, m.b, m.e};
        if (!(sums[0] > 0.0f)) {
            r[0] = c[0], r[1] = c[1], r[2] = c[2];
            return;
        }
        const float inv = 1.0f / sums[0];
        if (!s.image) {
            for (int k = 0; k < 3; ++k)
                r[k] = (1.0f - s.mix[k]) * c[k] + s.mix[k] * (sums[1 + k] * inv / 65535.0f);
        } else {
            const float v = s.curve[centre];
            const float sh = sums[4] * inv;
            for (int k = 0; k < 3; ++k)
                r[k] = v * ((sums[1 + k] * inv / 65535.0f) * (1.0f - sh) + sh * c[k]) + (1.0f - v) * c[k];
        }
    });
}

// For the slice's indices i: T(i) = 1 / (i / 65535 + 0.05), and for image smoothing the masking curve of
// control 2 and Pw(i) = (i / 65535)^e.
void tablesBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    for (int i = t.first_row; i < t.end_row; ++i)
        MP_curveTable[i] = 1.0f / (static_cast<float>(i) * (1.0f / 65535.0f) + 0.05f);
    if (!s.image)
        return;
    MP_FrameCurveSlice(t.first_row, t.end_row, MP_curveTable2, t.params, 2);
    for (int i = t.first_row; i < t.end_row; ++i)
        MP_curveTable3[i] = MP_pow(static_cast<float>(i) * (1.0f / 65535.0f), s.powerExponent);
}

// Bands a worker takes in each pass: a pass waits for its slowest band, and finer bands let the workers that
// are done first take the rest instead of waiting (the rows are independent, so the split changes nothing).
constexpr int kBandsPerWorker = 4;

// The radius mapping of a run: r = slider 0 * radiusScale (times the preview scale and unit multiplier);
// a unit step samples every offset of the footprint instead of the loop step of the record; the power
// exponent is (slider 1 * 0.999 + 0.001) * exponentFactor.
struct Mapping {
    float radiusScale = 500.0f;
    bool unitStep = false;
    float exponentFactor = 2.0f;
};

int run(int width, int height, unsigned short* source, unsigned short* destination, MP_Params* params, bool image,
        MP_KernelBlocks blocks, Mapping mapping = {})
{
    const uint64_t pixels = MP_FramePixels(width, height);
    if (int result; MP_FrameSizeDone(pixels, &result))
        return result;
    static thread_local MP_Window window;
    State s;
    MP_FootprintMemory memory;
    MP_FootprintRun how{&window, params->p[0][0], mapping.radiusScale, true, MP_UI_GetPanoramaMode() != 0, true};
    how.rowSums = true;
    if (mapping.unitStep)
        how.size = {MP_max(1, MP_toInt(params->p[0][0] * mapping.radiusScale * params->previewscalingfactor *
                                           params->unit_kernel_multiplier,
                                       0, MP_MAX_KERNEL_HEIGHT)),
                    1};
    if (MP_FootprintStart(s, s.footprint, memory, how, width, height, source, params, blocks) != MP_SUCCESS ||
        !window.prepareBands(kBandsPerWorker * MP_FrameBandCount(), 6 * static_cast<size_t>(width)))
        return MP_OUTOFMEMORY;
    s.image = image;
    if (image) {
        s.powerExponent = (MP_clamp(params->p[1][0], 0.0f, 1.0f) * 0.999f + 0.001f) * mapping.exponentFactor;
        s.power = MP_curveTable3;
        s.curve = MP_curveTable2;
    } else {
        for (int k = 0; k < 3; ++k)
            s.mix[k] = MP_clamp(params->p[1 + k][0], 0.0f, 1.0f);
    }
    s.range = MP_curveTable;
    MP_FrameRunValueBands(tablesBand, MP_FrameTask(s), MP_FrameValueSlices());
    if (image && !MP_FootprintPreparePairs(s.footprint, s.range, s.power))
        return MP_OUTOFMEMORY;
    MP_FootprintLuminance(s);
    const int result = MP_FrameRunPasses(s.blend ? blendBand : plainBand, MP_FrameTask(s), height, 1, kBandsPerWorker);
    return MP_FootprintFinish(result, memory.scratch, destination, pixels);
}

}  // namespace bilateral

int MP_calcPixelChannelSmooth(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                              MP_Params* params)
{
    return bilateral::run(width, height, source, destination, params, false, MP_GetKernelBlocks(__func__));
}

int MP_calcPixelImageSmooth(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                            MP_Params* params)
{
    return bilateral::run(width, height, source, destination, params, true, MP_GetKernelBlocks(__func__));
}

int MP_calcBilateralVariance(int width, int height, unsigned short* source, unsigned short* destination,
                             MP_Params* params, MP_KernelBlocks blocks)
{
    return bilateral::run(width, height, source, destination, params, true, blocks, {50.0f, true, 1.0f});
}
