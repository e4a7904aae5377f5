// Variance and iterative denoise. Variance denoise is the edge-preserving image smoothing with a radius of
// up to 50 pixels walked at every offset: each pixel moves towards the bilateral mean of its footprint,
// less where the neighbours' luminance differs from its own. Iterative denoise follows one variance run
// with N min-max passes whose strength falls linearly from v to v / N: each pass scales a pixel's channels
// by one factor that pulls its luminance towards the mean of its 3 x 3 neighbourhood, fully where that is
// flat and less the larger its spread. The result is blended over the source at the end.
#include <algorithm>
#include <atomic>
#include <memory>

#include "engine/core/buffers.h"
#include "engine/core/codes.h"
#include "engine/core/curves.h"
#include "engine/core/mathutil.h"
#include "engine/core/params.h"
#include "engine/core/progress.h"
#include "engine/core/settings/calc.h"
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
};

// One min-max pass of strength s from the state's source (with its luminance plane) into its destination:
// the factor f = 1 - k + (sum / (9 (L0 + 0.001)) (1 - J) + J) k, J = min(1, spread / 65535 * g), is 1 for
// a black pixel or a flat neighbourhood; the masking curve at L0 mixes it with 1, and every channel is
// scaled by it, held to 65535.
void passBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const size_t w = static_cast<size_t>(s.width);
    const unsigned short* plane = s.luminancePlane;
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* up = plane + w * static_cast<size_t>(MP_max(y - 1, 0));
        const unsigned short* mid = plane + w * static_cast<size_t>(y);
        const unsigned short* down = plane + w * static_cast<size_t>(MP_min(y + 1, s.height - 1));
        const unsigned short* in = s.source + 3 * w * y;
        unsigned short* out = s.destination + 3 * w * y;
        for (int x = 0; x < s.width; ++x) {
            const int l0 = mid[x];
            float f = 1.0f;
            if (l0 != 0) {
                int left, right;
                MP_FrameNeighbourColumns(x, s.width, s.panorama, left, right);
                const int v[9] = {up[left], up[x], up[right], mid[left], l0, mid[right], down[left], down[x], down[right]};
                int hi = l0, lo = l0, sum = 0;
                for (int n : v) {
                    hi = MP_max(hi, n);
                    lo = MP_min(lo, n);
                    sum += n;
                }
                if (hi != lo) {
                    const float j = MP_fmin(1.0f, static_cast<float>(hi - lo) / 65535.0f * s.spreadGain);
                    const float q = 0.111111f / (static_cast<float>(l0) + 0.001f);
                    f = 1.0f - s.mix + (static_cast<float>(sum) * q * (1.0f - j) + j) * s.mix;
                }
            }
            const float m = s.maskingCurve[l0];
            const float factor = m * f + (1.0f - m);
            out[3 * x] = MP_FrameClamp16(in[3 * x] * factor);
            out[3 * x + 1] = MP_FrameClamp16(in[3 * x + 1] * factor);
            out[3 * x + 2] = MP_FrameClamp16(in[3 * x + 2] * factor);
        }
    }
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
    // Images A and B and a luminance plane, kept between runs.
    static thread_local MP_FrameBlock work;
    auto* a = static_cast<unsigned short*>(work.get(pixels * (2 * 6 + 2)));
    if (!a)
        return MP_OUTOFMEMORY;
    unsigned short* b = a + pixels * 3;
    unsigned short* plane = b + pixels * 3;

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
    for (int j = 0; j < passes; ++j) {
        s.source = input;
        s.destination = output;
        MP_FrameRunRows(MP_calcLuminanceBand, MP_FrameTask(s), height, MP_FrameBandCount());
        const float strength = v - v * static_cast<float>(j) / static_cast<float>(passes);
        const float s2 = strength * strength;
        s.mix = MP_pow(strength, 0.25f);
        s.spreadGain = (1.0f - s2 * s2) * 10.0f + 1.0f;
        MP_FrameRunRows(passBand, MP_FrameTask(s), height, MP_FrameBandCount());
        if (MP_UI_GetCancelCalculation() != 0)
            return MP_CANCELLED;
        std::swap(input, output);  // the pass's result is the next pass's input
        MP_ReportProgress(0.5f + 0.5f * static_cast<float>(j + 1) / static_cast<float>(passes));
    }

    MP_DenoiseFinishState f;
    static_cast<MP_BandState&>(f) = s;
    f.source = source;
    f.destination = destination;
    f.result = input;
    MP_FrameRunRows(MP_DenoiseFinishImageBand, MP_FrameTask(f), height, MP_FrameBandCount());
    return MP_SUCCESS;
}
