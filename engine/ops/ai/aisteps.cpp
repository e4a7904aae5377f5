// The network tone-mapping steps of the iterative tone mapping and AI MD sharpen: a slot's network over the
// image into a network result image, mixed into the destination by the intensity through the layer control
// and the shapes. The tone-mapping step first bends its input with a small gradation curve (darker for a
// pre-curve strength above 0.25, the identity at 0.25).
//
// The step bends the image it works on; with a separate destination it copies the source there first and
// works in place on that copy, so the caller's source is never written and out of place equals in place.
#include <cstdlib>
#include <cstring>

#include "engine/core/buffers.h"
#include "engine/core/codes.h"
#include "engine/core/progress.h"
#include "engine/core/services/mirror.h"
#include "engine/core/settings/calc.h"
#include "engine/core/shapes.h"
#include "engine/exec/dispatcher.h"
#include "engine/exec/traits.h"
#include "engine/ops/ai/drivers.h"
#include "engine/ops/frame/rgblanes.h"

namespace aisteps {

// The network result image of a run (never the engine scratch buffer, which feature operators use while
// the network runs).
struct ResultImage {
    unsigned short* pixels = nullptr;
    ~ResultImage() { std::free(pixels); }
    bool get(int width, int height)
    {
        if (MP_AllocationRefused())
            return false;
        pixels = static_cast<unsigned short*>(std::malloc(static_cast<uint64_t>(width) * height * 6u + 6u));
        return pixels != nullptr;
    }
};

// The masking curve of `block` with its y values scaled by the factors.
void scaledKnots(const MP_Params* params, int block, const float* factors, float* knots)
{
    for (int i = 0; i < 6; ++i) {
        knots[2 * i] = params->p[block][2 * i];
        knots[2 * i + 1] = params->p[block][2 * i + 1] * factors[i];
    }
}

#if MP_HAVE_VECTOR_KERNELS
// Eight channels of the plain mix, each lane in the plain loop's order.
MP_TARGET_AVX2 inline void plainMix8(const unsigned short* s, const unsigned short* n, unsigned short* d, __m256 k,
                                     __m256 rest)
{
    const __m256 unit = _mm256_set1_ps(MP_INV65535);
    const __m256 sv = _mm256_cvtepi32_ps(_mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s))));
    const __m256 nv = _mm256_cvtepi32_ps(_mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(n))));
    const __m256 c =
        _mm256_add_ps(_mm256_mul_ps(_mm256_mul_ps(nv, unit), k), _mm256_mul_ps(rest, _mm256_mul_ps(sv, unit)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d), MP_RgbClamped16(_mm256_mul_ps(c, _mm256_set1_ps(65535.0f))));
}

MP_TARGET_AVX2 size_t plainMixLanes(const unsigned short* s, const unsigned short* n, unsigned short* d, size_t count,
                                    float k)
{
    const __m256 kv = _mm256_set1_ps(k), rest = _mm256_set1_ps(1.0f - k);
    size_t i = 0;
    for (; i + 8 <= count; i += 8)
        plainMix8(s + i, n + i, d + i, kv, rest);
    return i;
}
#endif

// Plain mix: trunc((n k + (1 - k) s) 65535) per channel; the channels of a row in lanes of eight where the
// processor has them, the rest one by one.
void plainMixBand(TaskFuncParams t)
{
    const MP_AIBandState& st = *static_cast<const MP_AIBandState*>(t.shared);
    const float k = st.intensity;
    const size_t w = static_cast<size_t>(st.width) * 3;
#if MP_HAVE_VECTOR_KERNELS
    const bool lanes = MP_VectorLevelNow() >= MP_VECTOR_AVX2;
#else
    const bool lanes = false;
#endif
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* s = st.source + w * y;
        const unsigned short* n = st.result + w * y;
        unsigned short* d = st.destination + w * y;
        size_t i = 0;
#if MP_HAVE_VECTOR_KERNELS
        if (lanes)
            i = plainMixLanes(s, n, d, w, k);
#endif
        for (; i < w; ++i)
            d[i] = MP_FrameTo16(n[i] * MP_INV65535 * k + (1.0f - k) * (s[i] * MP_INV65535));
    }
}

// Bands of the step by image size: fewer for small images.
int stepBands(int width, int height)
{
    const int W = MP_UI_GetThreadCount();
    const double P = static_cast<double>(width) * height;
    if (W > 4 && P < 125000)
        return 4;
    if (W > 8 && P < 250000)
        return 8;
    if (W > 12 && P < 500000)
        return 12;
    if (W > 16 && P < 1000000)
        return 16;
    if (W > 32 && P < 1500000)
        return 32;
    return W;
}

MP_Params g_curveRecord;

}  // namespace aisteps

int MP_calcAITonemapStep(int width, int height, unsigned short* source, unsigned short* destination, int sourceBpp,
                         int destinationBpp, MP_Params* params, int slot)
{
    using namespace aisteps;
    int result;
    if (MP_FrameSizeDone(MP_FramePixels(width, height), &result))
        return result;
    const float k = params->p[1][0];
    const float f = (params->p[2][0] - 0.25f) / 0.75f;
    ResultImage net;
    if (!net.get(width, height))
        return MP_OUTOFMEMORY;
    MP_AIBandState& st = MP_AIState;
    st = MP_AIBandState{};
    if (MP_FramePrepareBlend(st, width, height, params, 6, 7) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    if (destination != source)
        MP_MT_CopyImage(source, destination, width, height);
    unsigned short* image = destination;

    // Pre-curve on the image in place.
    MP_Params& q = g_curveRecord;
    q = *params;
    const float knots[12] = {0.0f, 0.0f, 0.2f, 0.2f - 0.03f * f, 0.4f, 0.4f - 0.06f * f,
                             0.6f, 0.6f - 0.09f * f, 0.8f, 0.8f - 0.12f * f, 1.0f, 1.0f};
    std::memset(q.p[0], 0, sizeof(q.p[0]));
    std::memcpy(q.p[0], knots, sizeof(knots));
    std::memset(q.p[1], 0, sizeof(q.p[1]));
    q.p[1][1] = 100.0f;
    std::memset(q.p[2], 0, sizeof(q.p[2]));
    q.geometry_needed = 0;
    // Knots on the diagonal (pre-curve strength 0.25) are the identity: the operator is not run, as the render
    // skips any neutral gradation (its spline, anchored just outside 0..1, would still bend the darkest tones).
    if (MP_isOperatorActive("MP_calcPixelGradationLagrange", &q)) {
        const int code = MP_progress_code;
        const float base = MP_progress_base, scale = MP_progress_scale;
        MP_calcKernelCPU("MP_calcPixelGradationLagrange", width, height, image, image, sourceBpp, destinationBpp, &q,
                         code, base, 0.0f);
        MP_SetProgressTarget(code, base, scale);
    }

    MP_MT_CopyImage(image, net.pixels, width, height);
    if (slot >= 0) {
        const float factors[6] = {0.7f, 0.93f, 1.0f, 1.0f, 0.93f, 0.7f};
        float curve[12];
        scaledKnots(params, 5, factors, curve);
        MP_AIApplySlot(slot, image, net.pixels, width, height, 1.0f, curve, MP_progress_code, MP_progress_base,
                       MP_progress_scale * 0.5f);
    }

    // The network's feature operators prepare shapes of their own records: prepare ours again.
    if (MP_FramePrepareBlend(st, width, height, params, 6, 7) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FrameSetImages(st, width, height, image, image, params);
    st.result = net.pixels;
    st.intensity = k;
    MP_MT_RunBands(st.blend ? MP_AIBlendBand : plainMixBand, MP_MT_Task(&st, params), height, stepBands(width, height));
    return MP_SUCCESS;
}

#define MP_AI_STEP(name, slot)                                                                                  \
    int name(int width, int height, unsigned short* source, unsigned short* destination, int sourceBpp,         \
             int destinationBpp, MP_Params* params)                                                             \
    {                                                                                                           \
        return MP_calcAITonemapStep(width, height, source, destination, sourceBpp, destinationBpp, params, slot); \
    }

MP_AI_STEP(MP_calcAITonemapStep01, 60)
MP_AI_STEP(MP_calcAITonemapStep02, 61)
MP_AI_STEP(MP_calcAITonemapStep03, 62)
MP_AI_STEP(MP_calcAITonemapStep04, 63)
MP_AI_STEP(MP_calcAITonemapStepU01, 70)
MP_AI_STEP(MP_calcAITonemapStepU02, 71)
MP_AI_STEP(MP_calcAITonemapStepU03, 72)
MP_AI_STEP(MP_calcAITonemapStepU04, 73)

int MP_AIMDSharpenSlot(float quality)
{
    const float s = 3.0f * quality + 0.01f;
    return s >= 3.0f ? 53 : s >= 2.0f ? 52 : s >= 1.0f ? 51 : s >= 0.0f ? 50 : -1;
}

MP_AI_DRIVER(MP_calcPixelAIMDSharpen)
{
    using namespace aisteps;
    (void)sourceBpp;
    (void)destinationBpp;
    int result;
    if (MP_FrameSizeDone(MP_FramePixels(width, height), &result))
        return result;
    const int slot = MP_AIMDSharpenSlot(params->p[0][0]);
    ResultImage net;
    if (!net.get(width, height))
        return MP_OUTOFMEMORY;
    MP_AIBandState& st = MP_AIState;
    st = MP_AIBandState{};
    if (MP_FramePrepareBlend(st, width, height, params, 3, 4) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_MT_CopyImage(source, net.pixels, width, height);
    if (slot >= 0) {
        const float factors[6] = {0.5f, 0.9f, 1.0f, 1.0f, 0.9f, 0.5f};
        float curve[12];
        scaledKnots(params, 2, factors, curve);
        MP_AIApplySlot(slot, source, net.pixels, width, height, 1.0f, curve, MP_progress_code, MP_progress_base,
                       MP_progress_scale * 0.5f);
        if (MP_FramePrepareBlend(st, width, height, params, 3, 4) != MP_SUCCESS)
            return MP_OUTOFMEMORY;
    }
    MP_FrameSetImages(st, width, height, source, destination, params);
    st.result = net.pixels;
    st.intensity = params->p[1][0];
    MP_AIRunBands(MP_AIBlendBand, st);
    return MP_SUCCESS;
}
