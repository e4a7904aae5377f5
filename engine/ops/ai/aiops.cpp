// The AI operators whose only controls besides the intensity are a masking curve, the layer control and the
// local shapes. Each runs the network of its fixed slot over the source into a network result image and
// blends it in: twelve members in one pass, "AI BlueShadow", "AI DeHaze" and "AI HDRContrast" with two
// network passes and band workers of their own. Pixels enter 0..1 as v * 65537 / 2^32 and leave as
// trunc(c * 65535).
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/core/buffers.h"
#include "engine/core/blend.h"
#include "engine/core/blendrow.h"
#include "engine/core/codes.h"
#include "engine/core/curves.h"
#include "engine/core/mathutil.h"
#include "engine/core/netslots.h"
#include "engine/core/progress.h"
#include "engine/core/services/mirror.h"
#include "engine/core/settings/record.h"
#include "engine/core/shapes.h"
#include "engine/core/vectorintrinsics.h"
#include "engine/exec/dispatcher.h"
#include "engine/exec/traits.h"
#include "engine/ops/ai/drivers.h"
#include "engine/ops/ai/network.h"
#include "engine/ops/frame/rgblanes.h"

MP_AIBandState MP_AIState;

namespace {

constexpr int kLayerBlock = 2;
constexpr int kGeometryBlock = 3;

// One member: its slot, the exponent of its intensity and the factors of the knot values y0, y1, y4, y5.
struct Member {
    int slot;
    float exponent;
    float knotFactors[4];
};

inline void toUnit(const unsigned short* p, float* c)
{
    c[0] = p[0] * MP_INV65535;
    c[1] = p[1] * MP_INV65535;
    c[2] = p[2] * MP_INV65535;
}

inline void store(unsigned short* p, const float* c)
{
    p[0] = MP_FrameTo16(c[0]);
    p[1] = MP_FrameTo16(c[1]);
    p[2] = MP_FrameTo16(c[2]);
}

// Blue weight: hue weight 1 outside 140..260 degrees, falling to 0 at 230 degrees and rising back; the
// weight is ((1 - hue weight) * saturation)^0.2.
inline float blueWeight(const float* c)
{
    float h = 0.0f, s = 0.0f, v = 0.0f;
    MP_RGBtoHSV(c[0], c[1], c[2], &h, &s, &v);
    float w = 1.0f;
    if (h >= 0.3888889f && h < 0.6388889f)
        w = 1.0f - (h - 0.3888889f) * 4.0f;
    else if (h >= 0.6388889f && h < 0.7222222f)
        w = (h - 0.6388889f) / 0.083333336f;
    return std::pow((1.0f - w) * s, 0.2f);
}

// The mix m of source s and network result n, as each blend worker forms it.
struct PlainMix {
    static void mix(const float* s, const float* n, float I, float* m)
    {
        for (int c = 0; c < 3; ++c)
            m[c] = n[c] * I + (1.0f - I) * s[c];
    }
};

struct BlueShadowMix {
    static void mix(const float* s, const float* n, float I, float* m)
    {
        const float t = blueWeight(s);
        for (int c = 0; c < 3; ++c)
            m[c] = (1.0f - t) * s[c] + t * (n[c] * I + (1.0f - I) * s[c]);
    }
};

// Lightness of the mix on the source's hue and saturation (A), then the value of A on the source's HSV hue
// and saturation (B); 0.8 B + 0.2 A.
struct DeHazeMix {
    static void mix(const float* s, const float* n, float I, float* m)
    {
        float p[3];
        PlainMix::mix(s, n, I, p);
        float hl, sl, ll, hv, sv, vv, pl_h, pl_s, pl_l;
        MP_RGBtoHSL(s[0], s[1], s[2], &hl, &sl, &ll);
        MP_RGBtoHSL(p[0], p[1], p[2], &pl_h, &pl_s, &pl_l);
        float A[3] = {s[0], s[1], s[2]};
        MP_HSLtoRGB(hl, sl, pl_l, &A[0], &A[1], &A[2]);
        MP_RGBtoHSV(s[0], s[1], s[2], &hv, &sv, &vv);
        float ah, as, av;
        MP_RGBtoHSV(A[0], A[1], A[2], &ah, &as, &av);
        float B[3] = {A[0], A[1], A[2]};
        MP_HSVtoRGB(hv, sv, av, &B[0], &B[1], &B[2]);
        for (int c = 0; c < 3; ++c)
            m[c] = 0.8f * B[c] + 0.19999999f * A[c];
    }
};

// Only the brightness changes: the value of the mix on the source's hue and saturation.
struct HDRContrastMix {
    static void mix(const float* s, const float* n, float I, float* m)
    {
        float p[3];
        PlainMix::mix(s, n, I, p);
        float h, sat, v, ph, ps, pv;
        MP_RGBtoHSV(s[0], s[1], s[2], &h, &sat, &v);
        MP_RGBtoHSV(p[0], p[1], p[2], &ph, &ps, &pv);
        m[0] = p[0];
        m[1] = p[1];
        m[2] = p[2];
        MP_HSVtoRGB(h, sat, pv, &m[0], &m[1], &m[2]);
    }
};

template <class Mix>
void blendBand(TaskFuncParams t)
{
    const MP_AIBandState& st = *static_cast<const MP_AIBandState*>(t.shared);
    const int w = st.width, h = st.height;
    const MP_Params* params = st.params;
    const bool shapes = params->geometry_needed != 0;
    for (int y = t.first_row; y < t.end_row; ++y) {
        const size_t row = static_cast<size_t>(y) * w * 3;
        for (int x = 0; x < w; ++x) {
            const size_t at = row + static_cast<size_t>(x) * 3;
            float s[3];
            toUnit(st.source + at, s);
            const float o = shapes ? MP_calcGeometryMethodOpacity(x, y, w, h, st.geometryControl, params) : 1.0f;
            if (o <= 0.0f) {
                store(st.destination + at, s);
                continue;
            }
            float n[3], c[3];
            toUnit(st.result + at, n);
            Mix::mix(s, n, st.intensity, c);
            MP_calcLayerMethodOpacity(s, c, st.blendMode, st.opacity);
            MP_calcGeometryMethodBlend(s, c, o);
            store(st.destination + at, c);
        }
    }
}

#if MP_HAVE_VECTOR_KERNELS
// ---- The plain mix in eight lanes
//
// The samples of a row are taken as one run of channels: the mix, the layer methods that act on each
// channel alone and the conversions treat every channel the same, and only the shapes' opacity belongs to
// the pixel (it is spread to its three channels first). Each lane does the plain loop's operations in its
// order, so the bits are the same.

constexpr int kLaneChunk = 64;  // pixels of a step: 192 channels, 24 lane blocks

// Eight samples as 0..1 (v * MP_INV65535).
MP_TARGET_AVX2 inline __m256 unit8(const unsigned short* p)
{
    const __m256i v = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)));
    return _mm256_mul_ps(_mm256_cvtepi32_ps(v), _mm256_set1_ps(MP_INV65535));
}

// Eight colours stored as MP_FrameTo16 stores them: trunc(v * 65535), NaN and below 0 giving 0.
MP_TARGET_AVX2 inline void store8(unsigned short* p, __m256 v)
{
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p), MP_RgbClamped16(_mm256_mul_ps(v, _mm256_set1_ps(65535.0f))));
}

// MP_twUnit: v above 0 and below 1 kept, 0 at and below 0 (and for NaN), 1 from 1 on.
MP_TARGET_AVX2 inline __m256 clampUnit8(__m256 v)
{
    const __m256 positive = _mm256_cmp_ps(v, _mm256_setzero_ps(), _CMP_GT_OQ);
    return _mm256_and_ps(positive, _mm256_min_ps(v, _mm256_set1_ps(1.0f)));
}

// The shapes' step of eight channels with opacities g: the source where g <= 0, else (1 - g) s + g c.
MP_TARGET_AVX2 inline __m256 shape8(__m256 s, __m256 c, __m256 g)
{
    const __m256 mixed = _mm256_add_ps(_mm256_mul_ps(_mm256_sub_ps(_mm256_set1_ps(1.0f), g), s), _mm256_mul_ps(g, c));
    return _mm256_blendv_ps(mixed, s, _mm256_cmp_ps(g, _mm256_setzero_ps(), _CMP_LE_OQ));
}

// The plain blend of rows first..end - 1: "Normal" (mode 0 and below) runs from the samples to the stores
// in the lanes; another mode mixes a step in the lanes, takes the row layer step and ends in the lanes.
MP_TARGET_AVX2 void plainBlendLanes(const MP_AIBandState& st, int first, int end)
{
    const int w = st.width, h = st.height;
    const MP_Params* params = st.params;
    const bool shapes = params->geometry_needed != 0;
    const int mode = st.blendMode;
    const float I = st.intensity, J = 1.0f - I;
    const float op = st.opacity, opJ = 1.0f - op;
    const bool fade = op < 1.0f;
    const __m256 vI = _mm256_set1_ps(I), vJ = _mm256_set1_ps(J);
    const __m256 vOp = _mm256_set1_ps(op), vOpJ = _mm256_set1_ps(opJ);
    alignas(32) float s[3 * kLaneChunk], r[3 * kLaneChunk], g[3 * kLaneChunk];
    for (int y = first; y < end; ++y) {
        const size_t row = static_cast<size_t>(y) * w * 3;
        for (int x0 = 0; x0 < w; x0 += kLaneChunk) {
            const int n = w - x0 < kLaneChunk ? w - x0 : kLaneChunk;
            const int count = 3 * n, blocks = count & ~7;
            const size_t at = row + static_cast<size_t>(x0) * 3;
            const unsigned short* in = st.source + at;
            const unsigned short* res = st.result + at;
            unsigned short* out = st.destination + at;
            if (shapes)
                for (int p = 0; p < n; ++p)
                    g[3 * p] = g[3 * p + 1] = g[3 * p + 2] =
                        MP_calcGeometryMethodOpacity(x0 + p, y, w, h, st.geometryControl, params);
            if (mode <= 0) {
                int i = 0;
                for (; i < blocks; i += 8) {
                    const __m256 sv = unit8(in + i);
                    __m256 c = _mm256_add_ps(_mm256_mul_ps(unit8(res + i), vI), _mm256_mul_ps(vJ, sv));
                    if (fade)
                        c = _mm256_add_ps(_mm256_mul_ps(vOpJ, sv), _mm256_mul_ps(vOp, c));
                    c = clampUnit8(c);
                    if (shapes)
                        c = shape8(sv, c, _mm256_load_ps(g + i));
                    store8(out + i, c);
                }
                for (; i < count; ++i) {
                    const float sv = in[i] * MP_INV65535;
                    float c = res[i] * MP_INV65535 * I + J * sv;
                    if (fade)
                        c = opJ * sv + op * c;
                    c = MP_twUnit(c);
                    if (shapes)
                        c = g[i] <= 0.0f ? sv : (1.0f - g[i]) * sv + g[i] * c;
                    out[i] = MP_FrameTo16(c);
                }
                continue;
            }
            int i = 0;
            for (; i < blocks; i += 8) {
                const __m256 sv = unit8(in + i);
                _mm256_store_ps(s + i, sv);
                _mm256_store_ps(r + i, _mm256_add_ps(_mm256_mul_ps(unit8(res + i), vI), _mm256_mul_ps(vJ, sv)));
            }
            for (; i < count; ++i) {
                s[i] = in[i] * MP_INV65535;
                r[i] = res[i] * MP_INV65535 * I + J * s[i];
            }
            MP_calcLayerMethodOpacityRow(s, r, n, mode, op);
            for (i = 0; i < blocks; i += 8) {
                __m256 c = _mm256_load_ps(r + i);
                if (shapes)
                    c = shape8(_mm256_load_ps(s + i), c, _mm256_load_ps(g + i));
                store8(out + i, c);
            }
            for (; i < count; ++i) {
                float c = r[i];
                if (shapes)
                    c = g[i] <= 0.0f ? s[i] : (1.0f - g[i]) * s[i] + g[i] * c;
                out[i] = MP_FrameTo16(c);
            }
        }
    }
}
#endif

// The plain blend: the lanes where the processor has them, the pixel loop otherwise.
void plainBlendBand(TaskFuncParams t)
{
#if MP_HAVE_VECTOR_KERNELS
    if (MP_VectorLevelNow() >= MP_VECTOR_AVX2) {
        plainBlendLanes(*static_cast<const MP_AIBandState*>(t.shared), t.first_row, t.end_row);
        return;
    }
#endif
    blendBand<PlainMix>(t);
}

// The first band passes of the two-pass members: per pixel, c of the source s and the network result n,
// without intensity, layer control or shapes.
template <void (*Pixel)(const float* s, const float* n, float* c)>
void firstPassBand(TaskFuncParams t)
{
    const MP_AIBandState& st = *static_cast<const MP_AIBandState*>(t.shared);
    for (int y = t.first_row; y < t.end_row; ++y)
        for (int x = 0; x < st.width; ++x) {
            const size_t at = (static_cast<size_t>(y) * st.width + x) * 3;
            float s[3], n[3], c[3];
            toUnit(st.source + at, s);
            toUnit(st.result + at, n);
            Pixel(s, n, c);
            store(st.destination + at, c);
        }
}

// "AI BlueShadow": the network result only where the source is blue.
void blueShadowPre(const float* s, const float* n, float* c)
{
    const float t = blueWeight(s);
    for (int k = 0; k < 3; ++k)
        c[k] = (1.0f - t) * s[k] + t * n[k];
}

// "AI DeHaze": the network contributes only lightness.
void deHazeLightness(const float* s, const float* n, float* c)
{
    float h, sat, l, nh, ns, nl;
    MP_RGBtoHSL(s[0], s[1], s[2], &h, &sat, &l);
    MP_RGBtoHSL(n[0], n[1], n[2], &nh, &ns, &nl);
    c[0] = s[0];
    c[1] = s[1];
    c[2] = s[2];
    MP_HSLtoRGB(h, sat, nl, &c[0], &c[1], &c[2]);
}

// "AI HDRContrast": the network result itself.
void hdrContrastCopy(const float*, const float* n, float* c)
{
    c[0] = n[0];
    c[1] = n[1];
    c[2] = n[2];
}

// The work images of a run: the network result and, for the two-pass members, the source copy.
struct WorkImages {
    unsigned short* block = nullptr;
    ~WorkImages() { std::free(block); }
    bool get(int width, int height, int images)
    {
        if (MP_AllocationRefused())
            return false;
        block = static_cast<unsigned short*>(std::malloc(uint64_t(width) * uint64_t(height) * 6u * images));
        return block != nullptr;
    }
    unsigned short* image(int k, int width, int height) const
    {
        return block + static_cast<size_t>(k) * width * height * 3;
    }
};

// The controls of a run.
struct Controls {
    float intensity;
    int blendMode;
    float opacity;
    int progressCode;
    float progressBase, progressScale;
};

Controls readControls(const MP_Params* params, float exponent)
{
    Controls c{};
    c.intensity = std::pow(params->p[0][0], exponent);
    c.blendMode = MP_twLayerMode(params->p[kLayerBlock][0]);
    c.opacity = params->p[kLayerBlock][1] * 0.01f;
    c.progressCode = MP_progress_code;
    c.progressBase = MP_progress_base;
    c.progressScale = MP_progress_scale;
    return c;
}

// Runs the slot's network over `input` into `result` (which holds a copy of the input), the masking knots'
// y0, y1, y4, y5 scaled by the factors (0 leaves a knot as the user set it). Nothing for an empty slot.
void runNetwork(int slot, const unsigned short* input, unsigned short* result, int width, int height,
                const MP_Params* params, const float* factors, int code, float offset, float span)
{
    if (!MP_GetAINetLoaded(slot))
        return;
    const float* k = params->p[1];
    float y[6] = {k[1], k[3], k[5], k[7], k[9], k[11]};
    const int scaled[4] = {0, 1, 4, 5};
    for (int i = 0; i < 4; ++i)
        if (factors[i] > 0.0f)
            y[scaled[i]] *= factors[i];
    MP_NN_Apply(input, result, width, height, 1.0f, k[0], k[2], k[4], k[6], k[8], k[10], y[0], y[1], y[2], y[3],
                y[4], y[5], MP_GetAINetWeights1(slot), MP_GetAINetWeights2(slot), MP_GetAINetWeights3(slot),
                MP_GetAINetWeights4(slot), MP_GetAINetSourceWidth(slot), MP_GetAINetSourceHeight(slot),
                MP_GetAINetSourceChannel(slot), MP_GetAINetDestWidth(slot), MP_GetAINetDestHeight(slot),
                MP_GetAINetDestChannel(slot), MP_GetAINetInputNeurons(slot), MP_GetAINetHidden1Neurons(slot),
                MP_GetAINetHidden2Neurons(slot), MP_GetAINetHidden3Neurons(slot), MP_GetAINetOutputNeurons(slot),
                MP_GetAINetPosition(slot), MP_GetAINetFourier(slot), MP_GetAINetGridSize(slot),
                MP_GetAINetAverages(slot), MP_GetAINetExtended(slot),
                static_cast<uint64_t>(MP_GetAINetConvolutionBlur(slot)), MP_GetAINetConvolutionBlurChannel(slot),
                code, offset, span);
}

// Fills the band state and runs one band pass. The shapes are prepared again first: the operators the
// network runs for its feature planes prepare shapes of their own records in between.
void bandPass(MP_TaskFunc worker, int width, int height, const unsigned short* source, unsigned short* destination,
              const unsigned short* result, const Controls& c, MP_Params* params, bool shapes)
{
    MP_AIBandState& st = MP_AIState;
    st = MP_AIBandState{};
    MP_FrameSetImages(st, width, height, source, destination, params);
    st.result = result;
    st.intensity = c.intensity;
    st.opacity = c.opacity;
    st.blendMode = c.blendMode;
    st.geometryControl = kGeometryBlock;
    if (shapes)
        MP_prepareGeometry(width, height, kGeometryBlock, params);
    MP_AIRunBands(worker, st);
}

int runSinglePass(const Member& m, int width, int height, unsigned short* source, unsigned short* destination,
                  MP_Params* params)
{
    const Controls c = readControls(params, m.exponent);
    WorkImages work;
    if (!work.get(width, height, 1))
        return MP_OUTOFMEMORY;
    if (MP_prepareGeometry(width, height, kGeometryBlock, params) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    unsigned short* result = work.image(0, width, height);
    MP_MT_CopyImage(source, result, width, height);
    runNetwork(m.slot, source, result, width, height, params, m.knotFactors, c.progressCode, c.progressBase,
               c.progressScale);
    bandPass(plainBlendBand, width, height, source, destination, result, c, params, true);
    return MP_SUCCESS;
}

// Two network passes: the first over the source, a band pass `first`, the second over the source buffer
// again (which an in-place run has changed by then), and the blend `second` over the source copy.
int runTwoPass(const Member& m, int width, int height, unsigned short* source, unsigned short* destination,
               MP_Params* params, MP_TaskFunc first, MP_TaskFunc second)
{
    const Controls c = readControls(params, m.exponent);
    WorkImages work;
    if (!work.get(width, height, 2))
        return MP_OUTOFMEMORY;
    if (MP_prepareGeometry(width, height, kGeometryBlock, params) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    unsigned short* result = work.image(0, width, height);
    unsigned short* copy = work.image(1, width, height);
    MP_MT_CopyImage(source, copy, width, height);
    const float half = c.progressScale * 0.5f;

    MP_MT_CopyImage(source, result, width, height);
    runNetwork(m.slot, source, result, width, height, params, m.knotFactors, c.progressCode, c.progressBase, half);
    bandPass(first, width, height, source, destination, result, c, params, false);

    MP_MT_CopyImage(source, result, width, height);
    runNetwork(m.slot, source, result, width, height, params, m.knotFactors, c.progressCode,
               c.progressBase + half, half);
    bandPass(second, width, height, copy, destination, result, c, params, true);
    return MP_SUCCESS;
}

MP_Params g_subParams;

// "AI DeHaze": colour clouds on the source, the network's lightness, the network again, a weighted grey of
// its result and the blend on the copied source; with an empty slot the image passes through. The colour-cloud step changes the buffer it runs on, so a
// run with a separate destination first copies the source there and works in place on that copy: the
// caller's source is never written and the result equals the in-place one.
int runDeHaze(const Member& m, int width, int height, unsigned short* source, unsigned short* destination,
              MP_Params* params)
{
    const Controls c = readControls(params, m.exponent);
    WorkImages work;
    if (!work.get(width, height, 2))
        return MP_OUTOFMEMORY;
    if (MP_prepareGeometry(width, height, kGeometryBlock, params) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    if (destination != source)
        MP_MT_CopyImage(source, destination, width, height);
    unsigned short* image = destination;
    unsigned short* result = work.image(0, width, height);
    unsigned short* copy = work.image(1, width, height);
    MP_MT_CopyImage(image, copy, width, height);
    const float I = c.intensity;
    if (!MP_GetAINetLoaded(m.slot)) {
        // Without its network the operator leaves the image as it is: no colour clouds, no grey step.
        MP_MT_CopyImage(image, result, width, height);
        bandPass(plainBlendBand, width, height, copy, image, result, c, params, true);
        return MP_SUCCESS;
    }

    // Colour clouds in place, moving no progress.
    MP_Params& q = g_subParams;
    std::memset(&q, 0, sizeof(q));
    q.loopstep = MP_UI_GetLoopstep();
    MP_UI_GetLuminanceWeights(&q.lumr, &q.lumg, &q.lumb);
    q.lummin = 0.1f;
    q.lummax = 0.9f;
    q.previewscalingfactor = params->previewscalingfactor;
    q.kernel_exponent = MP_UI_GetKernelExponent();
    q.cpu_loopstep_mulitplier =
        MP_getLoopstepFactor("MP_calcPixelColorClouds") * 500.0f * 0.035f * MP_UI_GetSampleRate();
    q.unit_kernel_multiplier = MP_UI_GetUnitKernelMultiplier();
    MP_calcKernelWidths(MP_toInt(q.previewscalingfactor * 100.0f, 0, 100000), &q);
    q.p[0][0] = 0.2f;
    q.p[1][0] = std::pow(I, 1.5f) * 0.6f;
    const float knots[12] = {0.0f, 0.5f, 0.2f, 0.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 0.9f, 1.0f, 0.5f};
    std::memcpy(q.p[2], knots, sizeof(knots));
    q.p[3][0] = 0.0f;
    q.p[3][1] = 100.0f;
    MP_calcKernelCPU("MP_calcPixelColorClouds", width, height, image, image, 6, 6, &q, c.progressCode,
                     c.progressBase, 0.0f);
    MP_SetProgressTarget(c.progressCode, c.progressBase, c.progressScale);

    const float half = c.progressScale * 0.5f;
    MP_MT_CopyImage(image, result, width, height);
    runNetwork(m.slot, image, result, width, height, params, m.knotFactors, c.progressCode, c.progressBase, half);
    bandPass(firstPassBand<deHazeLightness>, width, height, image, image, result, c, params, false);

    MP_MT_CopyImage(image, result, width, height);
    runNetwork(m.slot, image, result, width, height, params, m.knotFactors, c.progressCode, c.progressBase + half,
               half);

    // Weighted grey of the result: no spread, opacity I, no shapes.
    q = *params;
    std::memset(q.p[0], 0, sizeof(q.p[0]));
    std::memset(q.p[1], 0, sizeof(q.p[1]));
    q.p[1][1] = I * 100.0f;
    std::memset(q.p[2], 0, sizeof(q.p[2]));
    q.geometry_needed = 0;
    MP_calcKernelCPU("MP_calcPixelWeighedBW", width, height, result, result, 6, 6, &q, c.progressCode,
                     c.progressBase, 0.0f);
    MP_SetProgressTarget(c.progressCode, c.progressBase, c.progressScale);

    bandPass(blendBand<DeHazeMix>, width, height, copy, image, result, c, params, true);
    return MP_SUCCESS;
}

// The members: slot, exponent, factors of y0, y1, y4, y5 (0: unchanged).
constexpr Member kJpgArtifacts{30, 1.0f, {0, 0, 0, 0}};
constexpr Member kDayToNight{31, 0.75f, {0, 0, 0, 0}};
constexpr Member kOptimize{32, 1.0f, {0.6f, 0.9f, 0.85f, 0.4f}};
constexpr Member kSunlight{33, 1.0f, {0.1f, 0.8f, 0, 0}};
constexpr Member kCompress{34, 1.0f, {0, 0, 0, 0}};
constexpr Member kMicrodetails{35, 1.0f, {0.5f, 0.9f, 0.9f, 0.5f}};
constexpr Member kSharpen{36, 1.0f, {0.5f, 0.9f, 0.8f, 0.2f}};
constexpr Member kDenoise{37, 0.5f, {0.5f, 0.9f, 0.8f, 0.2f}};
constexpr Member kGlamour{38, 1.0f, {0.5f, 0.9f, 0.9f, 0.5f}};
constexpr Member kDetails{39, 1.0f, {0.5f, 0.9f, 0.9f, 0.5f}};
constexpr Member kColorBalance{40, 1.0f, {0.5f, 0.9f, 0.9f, 0.5f}};
constexpr Member kColorAge{41, 1.0f, {0.5f, 0.9f, 0.9f, 0.5f}};
constexpr Member kBlueShadow{42, 1.0f, {0.5f, 0.85f, 0.85f, 0.5f}};
constexpr Member kDeHaze{43, 1.0f, {0.25f, 0.7f, 0, 0}};
constexpr Member kHDRContrast{44, 1.0f, {0.3f, 0.8f, 0.8f, 0.3f}};

}  // namespace

void MP_AIBlendBand(TaskFuncParams t) { plainBlendBand(t); }

void MP_AIRunBands(MP_TaskFunc worker, MP_AIBandState& state)
{
    const int workers = MP_UI_GetThreadCount() * MP_bandsperworker;
    int passes = state.height / (MP_UI_GetThreadCount() * 64);
    MP_BandPlan plan;
    plan.total = state.height;
    plan.bands = workers;
    plan.passes = passes < 1 ? 1 : passes;
    plan.split = MP_BandSplit::Float;
    MP_MT_Run(worker, MP_MT_Task(&state, state.params), plan);
}

#define MP_AI_SINGLE(name, member)                                                                          \
    MP_AI_DRIVER(name)                                                                                      \
    {                                                                                                       \
        (void)sourceBpp;                                                                                    \
        (void)destinationBpp;                                                                               \
        return runSinglePass(member, width, height, source, destination, params);                           \
    }

MP_AI_SINGLE(MP_calcPixelAIJpgArtifacts, kJpgArtifacts)
MP_AI_SINGLE(MP_calcPixelAIDayToNight, kDayToNight)
MP_AI_SINGLE(MP_calcPixelAIOptimize, kOptimize)
MP_AI_SINGLE(MP_calcPixelAISunlight, kSunlight)
MP_AI_SINGLE(MP_calcPixelAICompress, kCompress)
MP_AI_SINGLE(MP_calcPixelAIMicrodetails, kMicrodetails)
MP_AI_SINGLE(MP_calcPixelAISharpen, kSharpen)
MP_AI_SINGLE(MP_calcPixelAIDenoise, kDenoise)
MP_AI_SINGLE(MP_calcPixelAIGlamour, kGlamour)
MP_AI_SINGLE(MP_calcPixelAIDetails, kDetails)
MP_AI_SINGLE(MP_calcPixelAIColorBalance, kColorBalance)
MP_AI_SINGLE(MP_calcPixelAIColorAge, kColorAge)

MP_AI_DRIVER(MP_calcPixelAIBlueShadow)
{
    (void)sourceBpp;
    (void)destinationBpp;
    return runTwoPass(kBlueShadow, width, height, source, destination, params, firstPassBand<blueShadowPre>,
                      blendBand<BlueShadowMix>);
}

MP_AI_DRIVER(MP_calcPixelAIDeHaze)
{
    (void)sourceBpp;
    (void)destinationBpp;
    return runDeHaze(kDeHaze, width, height, source, destination, params);
}

MP_AI_DRIVER(MP_calcPixelAIHDRContrast)
{
    (void)sourceBpp;
    (void)destinationBpp;
    return runTwoPass(kHDRContrast, width, height, source, destination, params, firstPassBand<hdrContrastCopy>,
                      blendBand<HDRContrastMix>);
}
