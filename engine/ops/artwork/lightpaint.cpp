// Light drawing: the picture redrawn in glowing lines. The source colours are kept only where the image
// has strong edges (a Sobel-like gradient of the channel mean above a threshold), the edge image is added
// into an accumulator ever more blurred, step by step, so the lines glow; the glow is then mixed with its
// own grey to set its saturation, scaled by the intensity, and a share of the source is added.
//
// With AVX2 the edges and (without shapes or a layer blend) the final colour run eight pixels at a time with
// the plain pixel's arithmetic in its order, so every vector level gives the same bits.

#include <cmath>
#include <cstddef>

#include "engine/core/boxblur.h"
#include "engine/core/codes.h"
#include "engine/core/params.h"
#include "engine/core/progress.h"
#include "engine/core/vectorintrinsics.h"
#include "engine/ops/artwork/drivers.h"
#include "engine/ops/artwork/frame.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/frame/rgblanes.h"

namespace lightpaint {

struct State : MP_BandState {
    float threshold = 0.2375f;  // k, 0..0.95
    float stepWeight = 0.3f;    // x of the current glow step
    bool firstStep = false;     // edgeBand also takes the first glow step into Acc
    bool accumulated = false;   // Acc holds earlier steps (finalBand takes the last step itself)
    float intensity = 4.5f;     // c
    float grey = 0.0f;          // d: 1 pure grey, 0 the glow's colours, -1 doubled saturation
    float sourceShare = 0.0f;   // e
    unsigned short* edges = nullptr;        // Ed
    unsigned short* accumulator = nullptr;  // Acc
    bool vector = false;  // edges and (without shapes or a layer blend) the final colour eight pixels at a time
};

// One glow step of a sample: min(65535, trunc(Ed x + Acc)).
inline unsigned short glow(unsigned short edge, unsigned short acc, float weight)
{
    const float v = static_cast<float>(edge) * weight + static_cast<float>(acc);
    return static_cast<unsigned short>(v < 65535.0f ? v : 65535.0f);
}

#if MP_HAVE_VECTOR_KERNELS
// The channel means (sum x kMean) of eight pixels from pixel x of an interleaved row.
MP_TARGET_AVX2 inline __m256 means8(const unsigned short* row, int x, __m256 scale)
{
    const MP_RgbPixels8 px = MP_RgbLoad8(row + static_cast<size_t>(x) * 3);
    const __m256i sum = _mm256_add_epi32(_mm256_add_epi32(_mm256_cvtepu16_epi32(MP_RgbChannel16(px, 0)),
                                                          _mm256_cvtepu16_epi32(MP_RgbChannel16(px, 1))),
                                         _mm256_cvtepu16_epi32(MP_RgbChannel16(px, 2)));
    return _mm256_mul_ps(_mm256_cvtepi32_ps(sum), scale);
}

// edgeBand's pixels from x in whole groups of eight whose right neighbours lie before `end` (no clamped
// column), the same operations in the same order; returns the first pixel it left.
MP_TARGET_AVX2 int edges8(const State& s, const unsigned short* up, const unsigned short* row,
                          const unsigned short* down, unsigned short* out, unsigned short* acc, int x, int end,
                          float kMean)
{
    const __m256 scale = _mm256_set1_ps(kMean), three = _mm256_set1_ps(3.0f);
    const __m256 k = _mm256_set1_ps(s.threshold), spread = _mm256_set1_ps(1.0f / (1.0f - s.threshold));
    const __m256 one = _mm256_set1_ps(1.0f), zero = _mm256_setzero_ps();
    const __m256 weight = _mm256_set1_ps(s.stepWeight), top = _mm256_set1_ps(65535.0f);
    for (; x + 8 <= end; x += 8) {
        const __m256 ul = means8(up, x - 1, scale), uc = means8(up, x, scale), ur = means8(up, x + 1, scale);
        const __m256 rl = means8(row, x - 1, scale), rr = means8(row, x + 1, scale);
        const __m256 dl = means8(down, x - 1, scale), dc = means8(down, x, scale), dr = means8(down, x + 1, scale);
        __m256 gx = _mm256_sub_ps(ul, ur);
        gx = _mm256_add_ps(gx, _mm256_mul_ps(three, rl));
        gx = _mm256_sub_ps(gx, _mm256_mul_ps(three, rr));
        gx = _mm256_sub_ps(_mm256_add_ps(gx, dl), dr);
        __m256 gy = _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(three, uc), ul), ur);
        gy = _mm256_sub_ps(gy, dl);
        gy = _mm256_sub_ps(gy, _mm256_mul_ps(three, dc));
        gy = _mm256_sub_ps(gy, dr);
        const __m256 length = _mm256_sqrt_ps(_mm256_add_ps(_mm256_mul_ps(gx, gx), _mm256_mul_ps(gy, gy)));
        const __m256 h = _mm256_min_ps(_mm256_max_ps(_mm256_mul_ps(_mm256_sub_ps(length, k), spread), zero), one);
        const size_t at = static_cast<size_t>(x) * 3;
        const MP_RgbPixels8 px = MP_RgbLoad8(row + at);
        __m128i e[3];
        for (int ch = 0; ch < 3; ++ch)
            e[ch] = MP_RgbClamped16(_mm256_mul_ps(MP_RgbChannel(px, ch), h));
        MP_RgbStore8(out + at, e[0], e[1], e[2]);
        if (s.firstStep) {
            __m128i a[3];
            for (int ch = 0; ch < 3; ++ch) {
                const __m256 v = _mm256_add_ps(
                    _mm256_mul_ps(_mm256_cvtepi32_ps(_mm256_cvtepu16_epi32(e[ch])), weight), zero);
                a[ch] = MP_RgbClamped16(_mm256_min_ps(v, top));
            }
            MP_RgbStore8(acc + at, a[0], a[1], a[2]);
        }
    }
    return x;
}

// finalBand's pixels of a row from x in whole groups of eight, without shapes, layer blend or reduced
// opacity (each pixel then only held inside 0..1), the same operations in the same order; returns the
// first pixel it left.
MP_TARGET_AVX2 int final8(const State& s, const unsigned short* in, const unsigned short* acc,
                          const unsigned short* edge, unsigned short* out, int x)
{
    const __m256 unit = _mm256_set1_ps(MP_INV65535), one = _mm256_set1_ps(1.0f), zero = _mm256_setzero_ps();
    const __m256 weight = _mm256_set1_ps(s.stepWeight), top = _mm256_set1_ps(65535.0f);
    const __m256 own = _mm256_set1_ps(1.0f - s.grey), grey = _mm256_set1_ps(s.grey);
    const __m256 intensity = _mm256_set1_ps(s.intensity), share = _mm256_set1_ps(s.sourceShare);
    const __m256 third = _mm256_set1_ps(0.3333f), none = _mm256_set1_ps(1.0f - 1.0f);
    for (; x + 8 <= s.width; x += 8) {
        const size_t at = static_cast<size_t>(x) * 3;
        const MP_RgbPixels8 src = MP_RgbLoad8(in + at), ed = MP_RgbLoad8(edge + at);
        MP_RgbPixels8 previous{};
        if (s.accumulated)
            previous = MP_RgbLoad8(acc + at);
        __m256 c[3], a[3];
        for (int ch = 0; ch < 3; ++ch) {
            c[ch] = _mm256_mul_ps(MP_RgbChannel(src, ch), unit);
            const __m256 sum = _mm256_add_ps(_mm256_mul_ps(MP_RgbChannel(ed, ch), weight),
                                             s.accumulated ? MP_RgbChannel(previous, ch) : zero);
            const __m128i last = MP_RgbClamped16(_mm256_min_ps(sum, top));
            a[ch] = _mm256_mul_ps(_mm256_cvtepi32_ps(_mm256_cvtepu16_epi32(last)), unit);
        }
        const __m256 g = _mm256_mul_ps(_mm256_add_ps(_mm256_add_ps(a[0], a[1]), a[2]), third);
        __m128i o[3];
        for (int ch = 0; ch < 3; ++ch) {
            const __m256 mixed = _mm256_add_ps(_mm256_mul_ps(own, a[ch]), _mm256_mul_ps(grey, g));
            const __m256 effect = _mm256_add_ps(_mm256_mul_ps(mixed, intensity), _mm256_mul_ps(c[ch], share));
            __m256 r = _mm256_min_ps(_mm256_add_ps(_mm256_mul_ps(none, c[ch]), _mm256_mul_ps(effect, one)), one);
            r = _mm256_min_ps(_mm256_max_ps(r, zero), one);
            o[ch] = MP_RgbClamped16(_mm256_mul_ps(r, top));
        }
        MP_RgbStore8(out + at, o[0], o[1], o[2]);
    }
    return x;
}
#endif

// Ed = source x h, h = (|gradient| - k) / (1 - k) held to 0..1; the gradient weighs the row or column
// through the pixel three times its diagonal neighbours, on the channel mean m in 0..1.
void edgeBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const int width = s.width;
    const size_t rowLength = static_cast<size_t>(width) * 3;
    const float k = s.threshold;
    const float spread = 1.0f / (1.0f - k);
    constexpr float kMean = 1.0f / 65535.0f / 3.0f;
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* up = s.source + rowLength * (y > 0 ? y - 1 : 0);
        const unsigned short* row = s.source + rowLength * y;
        const unsigned short* down = s.source + rowLength * (y + 1 < s.height ? y + 1 : y);
        unsigned short* out = s.edges + rowLength * y;
        unsigned short* acc = s.accumulator + rowLength * y;
        auto pixel = [&](int x) {
            const size_t l = static_cast<size_t>(x > 0 ? x - 1 : 0) * 3;
            const size_t c = static_cast<size_t>(x) * 3;
            const size_t r = static_cast<size_t>(x + 1 < width ? x + 1 : x) * 3;
            auto m = [](const unsigned short* p) { return static_cast<float>(p[0] + p[1] + p[2]) * kMean; };
            const float gx = m(up + l) - m(up + r) + 3.0f * m(row + l) - 3.0f * m(row + r) + m(down + l) - m(down + r);
            const float gy = 3.0f * m(up + c) + m(up + l) + m(up + r) - m(down + l) - 3.0f * m(down + c) - m(down + r);
            float h = (std::sqrt(gx * gx + gy * gy) - k) * spread;
            h = h > 0.0f ? (h < 1.0f ? h : 1.0f) : 0.0f;
            for (int ch = 0; ch < 3; ++ch)
                out[c + ch] = static_cast<unsigned short>(row[c + ch] * h);
            if (s.firstStep)
                for (int ch = 0; ch < 3; ++ch)
                    acc[c + ch] = glow(out[c + ch], 0, s.stepWeight);
        };
        int x = 0;
#if MP_HAVE_VECTOR_KERNELS
        if (s.vector && width > 2) {
            pixel(0);
            x = edges8(s, up, row, down, out, acc, 1, width - 1, kMean);
        }
#endif
        for (; x < width; ++x)
            pixel(x);
    }
}

// Acc = min(65535, trunc(Ed x + Acc)) per channel.
void glowBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const size_t rowLength = static_cast<size_t>(s.width) * 3;
    const float weight = s.stepWeight;
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* in = s.edges + rowLength * y;
        unsigned short* acc = s.accumulator + rowLength * y;
        for (size_t i = 0; i < rowLength; ++i)
            acc[i] = glow(in[i], acc[i], weight);
    }
}

// The last glow step (on Acc, or on nothing when there was no earlier step), then the final colour into the
// destination: X = ((1 - d) a + d g) c + s e with g the mean of the glow a; r = (1 - v) s + X v held at
// most 1, then the layer blend and, inside a soft shape edge, the shape blend by v again. Each pixel is read
// before it is written, so the destination may be the source.
void finalBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const int width = s.width;
    const size_t rowLength = static_cast<size_t>(width) * 3;
    const MP_Params* params = s.params;
    const bool shapes = params->geometry_needed != 0;
    const bool lanes = s.vector && !shapes && s.blendMode <= 0 && !(s.opacity < 1.0f);
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* in = s.source + rowLength * y;
        const unsigned short* acc = s.accumulator + rowLength * y;
        const unsigned short* edge = s.edges + rowLength * y;
        unsigned short* out = s.destination + rowLength * y;
        int x = 0;
#if MP_HAVE_VECTOR_KERNELS
        if (lanes)
            x = final8(s, in, acc, edge, out, 0);
#endif
        (void)lanes;
        in += 3 * static_cast<size_t>(x);
        acc += 3 * static_cast<size_t>(x);
        edge += 3 * static_cast<size_t>(x);
        out += 3 * static_cast<size_t>(x);
        for (; x < width; ++x, in += 3, acc += 3, edge += 3, out += 3) {
            float c[3] = {in[0] * MP_INV65535, in[1] * MP_INV65535, in[2] * MP_INV65535};
            const float v =
                shapes ? MP_calcGeometryMethodOpacity(x, y, width, s.height, s.geometryControl, params) : 1.0f;
            if (v <= 0.0f) {
                out[0] = MP_FrameTo16(c[0]);
                out[1] = MP_FrameTo16(c[1]);
                out[2] = MP_FrameTo16(c[2]);
                continue;
            }
            unsigned short last[3];
            for (int k = 0; k < 3; ++k)
                last[k] = glow(edge[k], s.accumulated ? acc[k] : 0, s.stepWeight);
            const float a[3] = {last[0] * MP_INV65535, last[1] * MP_INV65535, last[2] * MP_INV65535};
            const float g = (a[0] + a[1] + a[2]) * 0.3333f;
            float r[3];
            for (int k = 0; k < 3; ++k) {
                const float effect = ((1.0f - s.grey) * a[k] + s.grey * g) * s.intensity + c[k] * s.sourceShare;
                r[k] = std::fmin((1.0f - v) * c[k] + effect * v, 1.0f);
            }
            MP_calcLayerMethodOpacity(c, r, s.blendMode, s.opacity);
            if (v < 1.0f)
                MP_calcGeometryMethodBlend(c, r, v);
            out[0] = MP_FrameTo16(r[0]);
            out[1] = MP_FrameTo16(r[1]);
            out[2] = MP_FrameTo16(r[2]);
        }
    }
}

}  // namespace lightpaint

int MP_calcPixelLightPaint(int width, int height, unsigned short* source, unsigned short* destination,
                           int /*sourceBytesPerPixel*/, int /*destinationBytesPerPixel*/, MP_Params* params)
{
    int result;
    if (MP_FrameSizeDone(MP_FramePixels(width, height), &result))
        return result;
    const uint64_t bytes = MP_FramePixels(width, height) * 6;
    static thread_local MP_FrameBlock edgeBlock;
    static thread_local MP_FrameBlock accumulatorBlock;
    auto* edges = static_cast<unsigned short*>(edgeBlock.get(bytes));
    auto* accumulator = edges ? static_cast<unsigned short*>(accumulatorBlock.get(bytes)) : nullptr;
    if (!accumulator)
        return MP_OUTOFMEMORY;

    lightpaint::State s;
    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FrameSetImages(s, width, height, source, destination, params);
    const float scale = artframe::previewScale(params);
    s.intensity = (1.0f - scale * 0.3f) * (artframe::unit(params->p[0][0]) * 6.0f);
    s.threshold = artframe::unit(params->p[1][0]) * 0.95f;
    s.grey = (1.0f - artframe::unit(params->p[2][0])) * 2.0f - 1.0f;
    const int steps = artframe::wholeNumber(artframe::unit(params->p[3][0]) * 9.0f + 1.0f, 1, 10);
    s.sourceShare = artframe::unit(params->p[4][0]);
    s.edges = edges;
    s.accumulator = accumulator;
    s.vector = MP_VectorLevelNow() >= MP_VECTOR_AVX2;

    // Step j adds the edges blurred j times with weight x_j; the first step goes with the edges, the last
    // with the final colour, the ones between in passes of their own.
    const float stepScale = std::pow(scale, 0.85f);
    const int blurRadius = static_cast<int>(scale * 30.0f);
    auto weight = [stepScale](int j) { return stepScale * (0.3f - 0.01f * static_cast<float>(j)); };
    s.firstStep = steps > 1;
    s.stepWeight = weight(0);
    if ((result = artframe::runStandardPasses(lightpaint::edgeBand, MP_FrameTask(s), height,
                                              artframe::kProgressNever)) != MP_SUCCESS)
        return result;
    MP_ReportProgress(0.25f);
    for (int j = 1; j < steps; ++j) {
        MP_MT_BoxBlurRGB48(blurRadius, 2, width, height, edges, edges, 6, 6);
        if (j + 1 < steps) {
            s.stepWeight = weight(j);
            if ((result = artframe::runStandardPasses(lightpaint::glowBand, MP_FrameTask(s), height,
                                                      artframe::kProgressNever)) != MP_SUCCESS)
                return result;
        }
        MP_ReportProgress((static_cast<float>(j) * 0.5f / static_cast<float>(steps)) + 0.25f);
    }
    MP_ReportProgress(0.75f);
    s.accumulated = steps > 1;
    s.stepWeight = weight(steps - 1);
    if ((result = artframe::runStandardPasses(lightpaint::finalBand, MP_FrameTask(s), height,
                                              artframe::kProgressNever)) != MP_SUCCESS)
        return result;
    MP_ReportProgress(1.0f);
    return MP_SUCCESS;
}
