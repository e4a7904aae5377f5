// The AI style operators: a slot's network plus a short chain of ordinary operators run on a record of
// their own. The landscape looks (slots 90..94) correct brightness, contrast and colour of the network
// result; the painted looks (150..153) enhance edges, lay brush strokes and raise contrast before the
// network and correct colour and grey after it; "AI Fairytale" (154) corrects only what its sliders move.
// The chained operators run through the dispatcher by kernel name, in place on one image.
//
// "AI Landscape BW2Col" greys the image it works on: with a separate destination it copies the source there
// first and works in place on that copy, so the caller's source is never written.
#include <cmath>
#include <cstring>

#include "engine/core/buffers.h"
#include "engine/core/codes.h"
#include "engine/core/curves.h"
#include "engine/core/mathutil.h"
#include "engine/core/netslots.h"
#include "engine/core/progress.h"
#include "engine/core/services/mirror.h"
#include "engine/core/settings/calc.h"
#include "engine/core/settings/record.h"
#include "engine/exec/dispatcher.h"
#include "engine/exec/traits.h"
#include "engine/ops/ai/drivers.h"
#include "engine/ops/frame/rgblanes.h"

namespace aistyles {

constexpr float kFlat[6] = {1, 1, 1, 1, 1, 1};

void setKnots(float* block, const float* y)
{
    for (int i = 0; i < 6; ++i) {
        block[2 * i] = 0.2f * static_cast<float>(i);
        block[2 * i + 1] = y[i];
    }
}

// Layer control mode 0, opacity 100 in `layer`, no shapes in `geometry`.
void normalLayer(MP_Params& q, int layer, int geometry)
{
    q.p[layer][0] = 0.0f;
    q.p[layer][1] = 100.0f;
    std::memset(q.p[geometry], 0, sizeof(q.p[geometry]));
}

void contrastCurve(float* block, float K)
{
    const float y[6] = {0.1f * K, 0.6f * K, 0.9f * K, 0.9f * K, 0.6f * K, 0.1f * K};
    setKnots(block, y);
}

// The engine's header of a run for the chained operators.
void engineHeader(MP_Params& q, const MP_Params* params)
{
    std::memset(&q, 0, sizeof(q));
    q.loopstep = MP_UI_GetLoopstep();
    MP_UI_GetLuminanceWeights(&q.lumr, &q.lumg, &q.lumb);
    q.lummin = 0.1f;
    q.lummax = 0.9f;
    q.previewscalingfactor = MP_clamp(params->previewscalingfactor, 0.0f, 1.0f);
    q.kernel_exponent = MP_UI_GetKernelExponent();
    q.cpu_loopstep_mulitplier = MP_getLoopstepFactor("MP_calcPixelEnhance") * 500.0f * 0.035f * MP_UI_GetSampleRate();
    q.unit_kernel_multiplier = MP_UI_GetUnitKernelMultiplier();
}

// Runs a chained operator in place; the operator's own progress target is put back afterwards.
void chain(const char* kernel, unsigned short* image, int width, int height, int inBpp, int outBpp, MP_Params& q,
           int code, float base, float scale)
{
    const int c = MP_progress_code;
    const float b = MP_progress_base, s = MP_progress_scale;
    MP_calcKernelCPU(kernel, width, height, image, image, inBpp, outBpp, &q, code, base, scale);
    MP_SetProgressTarget(c, b, s);
}

// Colour step: ColorIntensity with "Stärke" F below 0.5, ColorVibrance with "Dynamik" F otherwise.
void colourStep(float F, unsigned short* image, int width, int height, int inBpp, int outBpp, MP_Params& q, int code,
                float base, float scale)
{
    q.p[0][0] = F;
    setKnots(q.p[1], kFlat);
    normalLayer(q, 2, 3);
    chain(F < 0.5f ? "MP_calcPixelColorIntensity" : "MP_calcPixelColorVibrance", image, width, height, inBpp, outBpp,
          q, code, base, scale);
}

// Contrast step: "Kontrast" K / 2 + 0.5 through the contrast curve of K, brightness and gamma neutral.
void contrastStep(float K, unsigned short* image, int width, int height, int inBpp, int outBpp, MP_Params& q,
                  int code, float base, float scale)
{
    q.p[0][0] = 0.5f;
    q.p[1][0] = K * 0.5f + 0.5f;
    q.p[2][0] = 0.5f;
    contrastCurve(q.p[3], K);
    normalLayer(q, 4, 5);
    chain("MP_calcPixelBasicTools", image, width, height, inBpp, outBpp, q, code, base, scale);
}

// The final blend of `source` and the network result into the destination.
void finalBlend(int width, int height, const unsigned short* source, unsigned short* destination,
                const unsigned short* result, float intensity, int layerBlock, int geometryBlock, MP_Params* params)
{
    MP_AIBandState& st = MP_AIState;
    st = MP_AIBandState{};
    MP_FramePrepareBlend(st, width, height, params, layerBlock, geometryBlock);
    MP_FrameSetImages(st, width, height, source, destination, params);
    st.result = result;
    st.intensity = intensity;
    MP_AIRunBands(MP_AIBlendBand, st);
}

// Work images of a look, kept from run to run so that a run does not touch fresh pages.
struct Work {
    unsigned short* block = nullptr;
    bool get(int width, int height, int images)
    {
        static thread_local MP_FrameBlock memory;
        block = static_cast<unsigned short*>(memory.get(MP_FramePixels(width, height) * 6u * images + 6u));
        return block != nullptr;
    }
};

// The grey of every source pixel, the mean (r + g + b) / 3 truncated, into both images (either may be the
// source).
struct GreyCopy : MP_BandState {
    unsigned short* second = nullptr;
};

#if MP_HAVE_VECTOR_KERNELS
// Eight pixels of the grey: the channel sum is below 2^18, so its single-precision quotient by 3 is exact
// to well under a third and truncates to the integer quotient.
MP_TARGET_AVX2 void grey8(const unsigned short* p, unsigned short* first, unsigned short* second)
{
    const MP_RgbPixels8 v = MP_RgbLoad8(p);
    const __m256i sum = _mm256_add_epi32(
        _mm256_add_epi32(_mm256_cvtepu16_epi32(MP_RgbChannel16(v, 0)), _mm256_cvtepu16_epi32(MP_RgbChannel16(v, 1))),
        _mm256_cvtepu16_epi32(MP_RgbChannel16(v, 2)));
    const __m256i q = _mm256_cvttps_epi32(_mm256_div_ps(_mm256_cvtepi32_ps(sum), _mm256_set1_ps(3.0f)));
    const __m128i g = _mm_packus_epi32(_mm256_castsi256_si128(q), _mm256_extracti128_si256(q, 1));
    MP_RgbStore8(first, g, g, g);
    MP_RgbStore8(second, g, g, g);
}
#endif

void greyBand(TaskFuncParams t)
{
    const GreyCopy& s = MP_FrameState<GreyCopy>(t);
    size_t i = static_cast<size_t>(t.first_row) * static_cast<size_t>(s.width) * 3;
    const size_t end = static_cast<size_t>(t.end_row) * static_cast<size_t>(s.width) * 3;
#if MP_HAVE_VECTOR_KERNELS
    // Eight pixels are read before any is written, so the source may be either image.
    if (MP_VectorLevelNow() >= MP_VECTOR_AVX2)
        for (; i + 24 <= end; i += 24)
            grey8(s.source + i, s.destination + i, s.second + i);
#endif
    for (; i < end; i += 3) {
        const unsigned short* p = s.source + i;
        const unsigned short g = static_cast<unsigned short>((p[0] + p[1] + p[2]) / 3);
        s.destination[i] = s.destination[i + 1] = s.destination[i + 2] = g;
        s.second[i] = s.second[i + 1] = s.second[i + 2] = g;
    }
}

MP_Params g_sub;

const float kFlatKnots[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};

int landscape(int slot, bool grey, int width, int height, unsigned short* source, unsigned short* destination,
              int inBpp, int outBpp, MP_Params* params)
{
    int result;
    const uint64_t pixels = MP_FramePixels(width, height);
    if (MP_FrameSizeDone(pixels, &result))
        return result;
    const float I = params->p[0][0], H = params->p[1][0], F = params->p[2][0], K = params->p[3][0];
    Work work;
    if (!work.get(width, height, 1))
        return MP_OUTOFMEMORY;
    unsigned short* net = work.block;
    MP_Params& q = g_sub;
    q = *params;
    MP_prepareGeometry(width, height, 6, params);
    const unsigned short* input = source;
    if (grey) {
        // The grey image goes to the destination, the network's input, and to the network's image.
        GreyCopy g;
        MP_FrameSetImages(g, width, height, source, destination, params);
        g.second = net;
        MP_FrameRunRows(greyBand, MP_FrameTask(g), height, MP_FrameBandCount());
        input = destination;
    } else {
        MP_MT_CopyImage(input, net, width, height);
    }
    const int code = MP_progress_code;
    const float base = MP_progress_base, scale = MP_progress_scale;
    MP_AIApplySlot(slot, input, net, width, height, 1.0f, params->p[4], code, base, scale * 0.9f);

    q.p[0][0] = H;
    q.p[1][0] = 0.0f;
    normalLayer(q, 2, 3);
    chain("MP_calcPixelDynamicLuminance", net, width, height, inBpp, outBpp, q, code, base, scale);
    q.p[0][0] = 0.5f;
    q.p[1][0] = K;
    q.p[2][0] = 0.5f;
    const float mask[6] = {0.0f, 0.8f, 1.0f, 1.0f, 0.8f, 0.0f};
    setKnots(q.p[3], mask);
    normalLayer(q, 4, 5);
    chain("MP_calcPixelBasicTools", net, width, height, inBpp, outBpp, q, code, base, scale);
    q.p[0][0] = F;
    setKnots(q.p[1], kFlat);
    normalLayer(q, 2, 3);
    chain("MP_calcPixelColorVibrance", net, width, height, inBpp, outBpp, q, code, base, scale);

    finalBlend(width, height, input, destination, net, I, 5, 6, params);
    return MP_SUCCESS;
}

enum class Final { WeighedBW50, WeighedBW100, Aura };

int artwork(int slot, float stroke, Final last, int width, int height, unsigned short* source,
            unsigned short* destination, int inBpp, int outBpp, MP_Params* params)
{
    int result;
    if (MP_FrameSizeDone(MP_FramePixels(width, height), &result))
        return result;
    const float I = std::pow(params->p[0][0], 0.8f);
    const float D = params->p[1][0], F = params->p[2][0], K = params->p[3][0], S = params->p[4][0];
    Work work;
    if (!work.get(width, height, 2))
        return MP_OUTOFMEMORY;
    unsigned short* copy = work.block;
    unsigned short* net = copy + MP_FramePixels(width, height) * 3u;
    MP_MT_CopyImage(source, copy, width, height);
    MP_Params& q = g_sub;
    engineHeader(q, params);
    MP_calcKernelWidths(MP_toInt(q.previewscalingfactor * 245.0f, 0, 245), &q);
    const int code = MP_progress_code;
    const float base = MP_progress_base, scale = MP_progress_scale;

    // Edges, strokes and contrast on the working copy, moving no progress.
    q.p[0][0] = 0.49f;
    q.p[1][0] = D;
    q.p[2][0] = D;
    setKnots(q.p[3], kFlat);
    normalLayer(q, 4, 5);
    chain("MP_calcPixelEnhance", copy, width, height, 6, 6, q, code, base, 0.0f);
    q.p[0][0] = stroke;
    q.p[1][0] = 0.5f;
    q.p[2][0] = S;
    q.p[3][0] = 0.6f;
    q.p[4][0] = 0.5f;
    q.p[5][0] = 0.0f;
    q.p[6][0] = 0.6f;
    q.p[6][1] = 0.4f;
    normalLayer(q, 7, 8);
    chain("MP_calcPixelPaintbrush", copy, width, height, 6, 6, q, code, base, 0.0f);
    contrastStep(K, copy, width, height, inBpp, outBpp, q, code, base, 0.0f);

    MP_prepareGeometry(width, height, 6, params);
    MP_MT_CopyImage(copy, net, width, height);
    MP_AIApplySlot(slot, copy, net, width, height, 1.0f, kFlatKnots, code, base, scale);
    colourStep(F, net, width, height, inBpp, outBpp, q, code, base, scale);
    if (last == Final::Aura) {
        // The aura as this look has always passed it: the radius set, the layer written one block early, so
        // its intensity, darkening and opacity read 0 and it leaves the image as it is.
        q.p[0][0] = (K + I) * 0.5f * 0.2f;
        normalLayer(q, 2, 3);
        chain("MP_calcPixelGaussAura", net, width, height, inBpp, outBpp, q, code, base, scale);
    } else {
        q.p[0][0] = 0.25f;
        q.p[1][0] = 0.0f;
        q.p[1][1] = K * (last == Final::WeighedBW50 ? 50.0f : 100.0f);
        std::memset(q.p[2], 0, sizeof(q.p[2]));
        chain("MP_calcPixelWeighedBW", net, width, height, inBpp, outBpp, q, code, base, scale);
    }
    finalBlend(width, height, source, destination, net, I, 5, 6, params);
    return MP_SUCCESS;
}

int fairytale(int width, int height, unsigned short* source, unsigned short* destination, int inBpp, int outBpp,
              MP_Params* params)
{
    int result;
    if (MP_FrameSizeDone(MP_FramePixels(width, height), &result))
        return result;
    const float I = params->p[0][0], H = params->p[1][0], K = params->p[2][0], F = params->p[3][0];
    Work work;
    if (!work.get(width, height, 1))
        return MP_OUTOFMEMORY;
    unsigned short* net = work.block;
    MP_Params& q = g_sub;
    engineHeader(q, params);
    MP_prepareGeometry(width, height, 5, params);
    const int code = MP_progress_code;
    const float base = MP_progress_base, scale = MP_progress_scale;
    // The network reads the source as it is; its result and the corrections go to a copy.
    MP_MT_CopyImage(source, net, width, height);
    MP_AIApplySlot(154, source, net, width, height, 1.0f, kFlatKnots, code, base, scale);
    if (std::fabs(0.5f - H) >= 0.001f) {
        q.p[0][0] = H;
        q.p[1][0] = 0.0f;
        normalLayer(q, 2, 3);
        chain("MP_calcPixelDynamicLuminance", net, width, height, inBpp, outBpp, q, code, base, scale);
    }
    if (K >= 0.001f)
        contrastStep(K, net, width, height, inBpp, outBpp, q, code, base, scale);
    if (std::fabs(0.5f - F) >= 0.001f)
        colourStep(F, net, width, height, inBpp, outBpp, q, code, base, scale);
    finalBlend(width, height, source, destination, net, I, 4, 5, params);
    return MP_SUCCESS;
}

}  // namespace aistyles

#define MP_AI_LANDSCAPE(name, slot, grey)                                                                      \
    MP_AI_DRIVER(name)                                                                                         \
    {                                                                                                          \
        return aistyles::landscape(slot, grey, width, height, source, destination, sourceBpp, destinationBpp,  \
                                   params);                                                                    \
    }

MP_AI_LANDSCAPE(MP_calcPixelAILandscapeAutumn, 90, false)
MP_AI_LANDSCAPE(MP_calcPixelAILandscapeBW2Col, 91, true)
MP_AI_LANDSCAPE(MP_calcPixelAILandscapeIRPurple, 92, false)
MP_AI_LANDSCAPE(MP_calcPixelAILandscapeSunset, 93, false)
MP_AI_LANDSCAPE(MP_calcPixelAILandscapeWinter, 94, false)

#define MP_AI_ARTWORK(name, slot, stroke, last)                                                                \
    MP_AI_DRIVER(name)                                                                                         \
    {                                                                                                          \
        return aistyles::artwork(slot, stroke, aistyles::Final::last, width, height, source, destination,     \
                                 sourceBpp, destinationBpp, params);                                           \
    }

MP_AI_ARTWORK(MP_calcPixelAIArtwork2, 150, 0.001f, WeighedBW50)
MP_AI_ARTWORK(MP_calcPixelAIArtwork5, 151, 0.38809675f, Aura)
MP_AI_ARTWORK(MP_calcPixelAIArtwork6, 152, 0.2590645f, WeighedBW100)
MP_AI_ARTWORK(MP_calcPixelAIArtwork9, 153, 0.22680645f, WeighedBW100)

MP_AI_DRIVER(MP_calcPixelAIFairytale)
{
    return aistyles::fairytale(width, height, source, destination, sourceBpp, destinationBpp, params);
}
