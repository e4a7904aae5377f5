// Variance and iterative denoise. Variance denoise is the edge-preserving image smoothing with a radius of
// up to 50 pixels walked at every offset: each pixel moves towards the bilateral mean of its footprint,
// less where the neighbours' luminance differs from its own. Iterative denoise follows one variance run
// with N min-max passes whose strength falls linearly from v to v / N: each pass scales a pixel's channels
// by one factor that pulls its luminance towards the mean of its 3 x 3 neighbourhood, fully where that is
// flat and less the larger its spread. The result is blended over the source at the end.
#include <algorithm>
#include <atomic>
#include <bit>
#include <memory>

#include "engine/core/buffers.h"
#include "engine/core/codes.h"
#include "engine/core/curves.h"
#include "engine/core/mathutil.h"
#include "engine/core/params.h"
#include "engine/core/progress.h"
#include "engine/core/settings/calc.h"
#include "engine/core/vectorclones.h"
#include "engine/ops/denoise/drivers.h"
#include "engine/ops/denoise/finish.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/frame/valuebands.h"
#include "engine/ops/smooth/drivers.h"

int MP_calcPixelDeNoiseVariance(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                                MP_Params* params)
{
    return MP_calcBilateralVariance(width, height, source, destination, params, MP_GetKernelBlocks(__func__));
}

namespace iterative {

constexpr int kMaxPasses = 10;  // the "Iterationen" slider's range is 1..10

std::atomic<bool> refuseVarianceMemory{false};

struct State : MP_BandState {
    float mix = 0.0f;         // k = s^0.25
    float spreadGain = 1.0f;  // g = (1 - s^4) * 10 + 1
    bool panorama = false;
    unsigned short* nextPlane = nullptr;  // the luminance of the pass's result, for the next pass; or null
};

// The factor of one pixel from its 3 x 3 luminance neighbourhood v (v[4] = L0, its own) and the masking
// curve: f = 1 - k + (sum / (9 (L0 + 0.001)) (1 - J) + J) k, J = min(1, spread / 65535 * g), is 1 for a
// black pixel or a flat neighbourhood; the masking curve at L0 mixes it with 1. The edge columns take this
// form; factorRow gives the same bits for the columns between them.
inline float factorOf(const int* v, const float* curve, float mix, float spreadGain)
{
    const int l0 = v[4];
    int hi = l0, lo = l0, sum = 0;
    for (int k = 0; k < 9; ++k) {
        hi = MP_max(hi, v[k]);
        lo = MP_min(lo, v[k]);
        sum += v[k];
    }
    const float j = MP_fmin(1.0f, static_cast<float>(hi - lo) / 65535.0f * spreadGain);
    const float q = 0.111111f / (static_cast<float>(l0) + 0.001f);
    const float full = 1.0f - mix + (static_cast<float>(sum) * q * (1.0f - j) + j) * mix;
    const float f = l0 != 0 && hi != lo ? full : 1.0f;
    const float m = curve[l0];
    return m * f + (1.0f - m);
}

// factorOf for n pixels whose left and right neighbours are the pixels beside them in the rows (index -1
// and n are read). The two choices are made on bit patterns so that the loop vectorises: J <= 1 as the
// smaller pattern (J is never negative, and non-negative floats order as their patterns do), f as a mask.
MP_VECTOR_CLONES void factorRow(const unsigned short* __restrict up, const unsigned short* __restrict mid,
                                const unsigned short* __restrict down, const float* __restrict curve,
                                float* __restrict factor, int n, float mix, float spreadGain)
{
    for (int i = 0; i < n; ++i) {
        const int a0 = up[i - 1], a1 = up[i], a2 = up[i + 1], b0 = mid[i - 1], l0 = mid[i], b2 = mid[i + 1];
        const int c0 = down[i - 1], c1 = down[i], c2 = down[i + 1];
        const int hi = MP_max(MP_max(MP_max(a0, a1), MP_max(a2, b0)),
                              MP_max(MP_max(l0, b2), MP_max(MP_max(c0, c1), c2)));
        const int lo = MP_min(MP_min(MP_min(a0, a1), MP_min(a2, b0)),
                              MP_min(MP_min(l0, b2), MP_min(MP_min(c0, c1), c2)));
        const int sum = a0 + a1 + a2 + b0 + l0 + b2 + c0 + c1 + c2;
        const float spread = static_cast<float>(hi - lo) / 65535.0f * spreadGain;
        const float j = std::bit_cast<float>(MP_min(std::bit_cast<int>(spread), std::bit_cast<int>(1.0f)));
        const float q = 0.111111f / (static_cast<float>(l0) + 0.001f);
        const float full = 1.0f - mix + (static_cast<float>(sum) * q * (1.0f - j) + j) * mix;
        const int use = -((l0 != 0) & (hi != lo));
        const float f = std::bit_cast<float>((std::bit_cast<int>(full) & use) | (std::bit_cast<int>(1.0f) & ~use));
        const float m = curve[l0];
        factor[i] = m * f + (1.0f - m);
    }
}

// Every channel of n pixels scaled by its pixel's factor, held to 65535.
MP_VECTOR_CLONES void scaleRow(const unsigned short* __restrict in, unsigned short* __restrict out,
                               const float* __restrict factor, int n)
{
    for (int i = 0; i < n; ++i) {
        const float f = factor[i];
        out[3 * i] = MP_FrameClamp16(in[3 * i] * f);
        out[3 * i + 1] = MP_FrameClamp16(in[3 * i + 1] * f);
        out[3 * i + 2] = MP_FrameClamp16(in[3 * i + 2] * f);
    }
}

// One min-max pass of strength s from the state's source (with its luminance plane) into its destination:
// every channel of a pixel is scaled by its factor (factorOf), held to 65535. The first and last column
// take their neighbours as MP_FrameNeighbourColumns gives them; the columns between go through the row
// loops in stretches of a stack buffer.
void passBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const size_t w = static_cast<size_t>(s.width);
    const unsigned short* plane = s.luminancePlane;
    constexpr int kStretch = 512;
    float factor[kStretch];
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* up = plane + w * static_cast<size_t>(MP_max(y - 1, 0));
        const unsigned short* mid = plane + w * static_cast<size_t>(y);
        const unsigned short* down = plane + w * static_cast<size_t>(MP_min(y + 1, s.height - 1));
        const unsigned short* in = s.source + 3 * w * y;
        unsigned short* out = s.destination + 3 * w * y;
        const auto edge = [&](int x) {
            int left, right;
            MP_FrameNeighbourColumns(x, s.width, s.panorama, left, right);
            const int v[9] = {up[left], up[x], up[right], mid[left], mid[x], mid[right], down[left], down[x], down[right]};
            factor[0] = factorOf(v, s.maskingCurve, s.mix, s.spreadGain);
            scaleRow(in + 3 * x, out + 3 * x, factor, 1);
        };
        edge(0);
        for (int x = 1; x < s.width - 1; x += kStretch) {
            const int n = MP_min(kStretch, s.width - 1 - x);
            factorRow(up + x, mid + x, down + x, s.maskingCurve, factor, n, s.mix, s.spreadGain);
            scaleRow(in + 3 * x, out + 3 * x, factor, n);
        }
        if (s.width > 1)
            edge(s.width - 1);
    }
    if (!s.nextPlane)
        return;
    // The luminance of the rows just written, while they are in the cache.
    MP_BandState next = s;
    next.source = s.destination;
    next.luminancePlane = s.nextPlane;
    TaskFuncParams rows = t;
    rows.shared = &next;
    MP_calcLuminanceBand(rows);
}

// The record of the variance step: the radius as given, the sharpness of slider 2, the masking curve of
// block 3, no blend, full opacity, no shapes; header and footprint as the caller's.
void varianceRecord(const MP_Params& params, MP_Params& copy)
{
    copy = params;
    copy.p[1][0] = params.p[2][0];
    std::copy(params.p[3], params.p[3] + MP_MAX_PARAMETERSETS, copy.p[2]);
    copy.p[3][0] = 0.0f;
    copy.p[3][1] = 100.0f;
    std::fill(copy.p[4], copy.p[4] + MP_MAX_PARAMETERSETS, 0.0f);
}

}  // namespace iterative

void MP_DeNoiseIterativeRefuseVarianceMemory(bool on) { iterative::refuseVarianceMemory.store(on); }

int MP_calcPixelDeNoiseIterative(int width, int height, unsigned short* source, unsigned short* destination,
                                 int sourceBpp, int destinationBpp, MP_Params* params)
{
    using namespace iterative;
    const uint64_t pixels = MP_FramePixels(width, height);
    if (int result; MP_FrameSizeDone(pixels, &result))
        return result;
    // Images A and B and two luminance planes, kept between runs.
    static thread_local MP_FrameBlock work;
    auto* a = static_cast<unsigned short*>(work.get(pixels * (2 * 6 + 2 * 2)));
    if (!a)
        return MP_OUTOFMEMORY;
    unsigned short* b = a + pixels * 3;
    unsigned short* plane = b + pixels * 3;
    unsigned short* nextPlane = plane + pixels;

    // N = max(1, trunc(p * 9 + 1)) passes, held to the slider's 1..10 so a stored record cannot ask for more.
    const int passes = MP_toInt(MP_clamp(params->p[1][0], 0.0f, 1.0f) * 9.0f + 1.0f, 1, kMaxPasses);
    const float v = 0.99f * MP_clamp(params->p[2][0], 0.0f, 1.0f);

    // The variance step reports the first half of the range, the passes the second.
    const int code = MP_progress_code;
    const float base = MP_progress_base, scale = MP_progress_scale;
    {
        auto copy = std::make_unique<MP_Params>();
        varianceRecord(*params, *copy);
        MP_SetProgressTarget(code, base, scale / 2.0f);
        if (refuseVarianceMemory.load())
            MP_RefuseNextAllocations(1);
        const int result = MP_calcPixelDeNoiseVariance(width, height, source, a, sourceBpp, destinationBpp, copy.get());
        MP_SetProgressTarget(code, base, scale);
        // A variance step without its memory leaves A unwritten: report it rather than go on with A.
        if (result != MP_SUCCESS)
            return result;
    }

    State s;
    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    unsigned short* input = a;  // each pass reads one image and writes the other
    unsigned short* output = b;
    MP_FrameSetImages(s, width, height, input, output, params);
    MP_FrameRunValueBands(MP_calcCurveLUTBandC3, MP_FrameTask(s), MP_FrameValueSlices());
    s.maskingCurve = MP_curveTable2;
    s.luminancePlane = plane;
    s.panorama = MP_UI_GetPanoramaMode() != 0;
    // Short bands (eight a worker) that the workers claim in turn: a worker the system holds up delays each
    // wait by one short band at most.
    const int bands = MP_min(64, 8 * MP_FrameBandCount());
    // The luminance of the variance step's result; each pass but the last leaves that of its own result in
    // the other plane.
    MP_FrameRunRows(MP_calcLuminanceBand, MP_FrameTask(s), height, bands);
    for (int j = 0; j < passes; ++j) {
        s.source = input;
        s.destination = output;
        s.nextPlane = j + 1 < passes ? nextPlane : nullptr;
        const float strength = v - v * static_cast<float>(j) / static_cast<float>(passes);
        const float s2 = strength * strength;
        s.mix = MP_pow(strength, 0.25f);
        s.spreadGain = (1.0f - s2 * s2) * 10.0f + 1.0f;
        MP_FrameRunRows(passBand, MP_FrameTask(s), height, bands);
        if (MP_UI_GetCancelCalculation() != 0)
            return MP_CANCELLED;
        std::swap(input, output);  // the pass's result is the next pass's input
        std::swap(plane, nextPlane);
        s.luminancePlane = plane;
        MP_ReportProgress(0.5f + 0.5f * static_cast<float>(j + 1) / static_cast<float>(passes));
    }

    MP_DenoiseFinishState f;
    static_cast<MP_BandState&>(f) = s;
    f.source = source;
    f.destination = destination;
    f.result = input;
    MP_FrameRunRows(MP_DenoiseFinishImageBand, MP_FrameTask(f), height, bands);
    return MP_SUCCESS;
}
