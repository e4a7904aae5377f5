// AI denoise: the strength picks two of the four trained noise levels (0.25, 0.5, 0.75, 1.0), both networks
// run over the whole image into images A (lower level) and B (upper level), and the result is
// w A + (1 - w) B with w = 1 - d, d the strength's position between the two levels (below 0.25 the
// unfiltered image is A). A strength above 1 extrapolates (w < 0) and the layer blend clamps.
//
// A and B live in a block of this driver, not in the engine scratch buffer: a network whose features need
// the HD planes runs HD operators, which take (and may replace) the scratch buffer while A or B is in use.
#include "engine/core/codes.h"
#include "engine/core/progress.h"
#include "engine/core/services/mirror.h"
#include "engine/core/settings/calc.h"
#include "engine/ops/ai/drivers.h"
#include "engine/ops/denoise_hd/drivers.h"
#include "engine/ops/frame/opframe.h"

namespace aidenoise {

constexpr int kCurveBlock = 1;
constexpr int kLayerBlock = 2;
constexpr int kGeometryBlock = 3;

struct State : MP_BandState {
    float weight = 1.0f;  // w, the share of A
    const unsigned short* imageA = nullptr;
    const unsigned short* imageB = nullptr;
};

void blendBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const size_t stride = static_cast<size_t>(s.width) * 3;
    const float w = s.weight, v = 1.0f - s.weight;
    MP_FrameBlendRows(s, t, [&](const unsigned short*, const float*, float* r, int x, int y) {
        const size_t at = stride * y + static_cast<size_t>(x) * 3;
        for (int k = 0; k < 3; ++k)
            r[k] = s.imageA[at + k] * MP_INV65535 * w + s.imageB[at + k] * MP_INV65535 * v;
    });
}

int run(int quality, int width, int height, const unsigned short* source, unsigned short* destination,
        MP_Params* params)
{
    int result;
    const uint64_t pixels = MP_FramePixels(width, height);
    if (MP_FrameSizeDone(pixels, &result))
        return result;
    static thread_local MP_FrameBlock block;
    auto* a = static_cast<unsigned short*>(block.get(pixels * 12u));
    if (!a)
        return MP_OUTOFMEMORY;
    unsigned short* b = a + pixels * 3u;

    State st;
    MP_FrameSetImages(st, width, height, source, destination, params);
    if (MP_FramePrepareBlend(st, width, height, params, kLayerBlock, kGeometryBlock) != MP_SUCCESS)
        return MP_OUTOFMEMORY;

    const float s = params->p[0][0];
    const int n = quality;
    int lower, upper;
    float d;
    if (s < 0.25f) {
        lower = -1, upper = n - 1, d = s * 4.0f;
    } else if (s < 0.5f) {
        lower = n - 1, upper = n + 4, d = (s - 0.25f) * 4.0f;
    } else if (s < 0.75f) {
        lower = n + 4, upper = n + 9, d = (s - 0.5f) * 4.0f;
    } else {
        lower = n + 9, upper = n + 14, d = (s - 0.75f) * 4.0f;
    }

    const int code = MP_progress_code;
    const float base = MP_progress_base, half = MP_progress_scale * 0.5f;
    const float* knots = params->p[kCurveBlock];
    MP_MT_CopyImage(source, a, width, height);
    if (lower >= 0)
        MP_AIApplySlot(lower, source, a, width, height, 1.0f, knots, code, base, half);
    MP_MT_CopyImage(source, b, width, height);
    MP_AIApplySlot(upper, source, b, width, height, 1.0f, knots, code, base + half, half);

    // The networks' feature operators prepare shapes of their own records: prepare ours again.
    if (MP_FramePrepareBlend(st, width, height, params, kLayerBlock, kGeometryBlock) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    st.weight = 1.0f - d;
    st.imageA = a;
    st.imageB = b;
    const int workers = MP_UI_GetThreadCount();
    const int passes = static_cast<int>(static_cast<float>(height) / static_cast<float>(workers * 64));
    MP_BandPlan plan;
    plan.total = height;
    plan.bands = MP_bandsperworker * workers;
    plan.passes = passes < 1 ? 1 : passes;
    plan.split = MP_BandSplit::Exact;
    MP_MT_Run(blendBand, MP_FrameTask(st), plan);
    return MP_SUCCESS;
}

}  // namespace aidenoise

#define MP_AIDENOISE(name, quality)                                                                              \
    int name(int width, int height, unsigned short* source, unsigned short* destination, int, int,              \
             MP_Params* params)                                                                                  \
    {                                                                                                            \
        return aidenoise::run(quality, width, height, source, destination, params);                             \
    }

MP_AIDENOISE(MP_calcPixelDeNoiseAIQ1, 1)
MP_AIDENOISE(MP_calcPixelDeNoiseAIQ2, 2)
MP_AIDENOISE(MP_calcPixelDeNoiseAIQ3, 3)
MP_AIDENOISE(MP_calcPixelDeNoiseAIQ4, 4)
