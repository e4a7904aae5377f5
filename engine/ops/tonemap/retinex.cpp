// Multi-scale Retinex with colour restoration. The illumination of every channel (or of the luminance) is
// estimated by recursive Gaussian blurs at up to five scales, each blurring the previous one once more;
// the mean of log(image) - log(blur) over the scales is weighted by the colour-restoration factor
// log(128 I) - log(R + G + B + 3), stretched from the window 20 +- 3d onto 0..65535 and mixed over the
// source through the masking curve of the source brightness (times the intensity), the layer blend and
// the local shapes. The recursive Gaussian costs a fixed handful of operations per sample and direction,
// so a scale of 127 pixels costs what a scale of 2 costs.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/buffers.h"
#include "engine/core/progress.h"
#include "engine/core/vectorclones.h"
#include "engine/core/vectorintrinsics.h"
#include "engine/ops/tonemap/drivers.h"
#include "engine/ops/tonemap/tmframe.h"
#if MP_HAVE_VECTOR_KERNELS
#include "engine/ops/frame/rgblanes.h"
#endif

namespace retinex {

constexpr int kColumnBlock = 16;  // columns filtered side by side, so the column pass reads whole cache lines

struct State : MP_BandState {
    int scales = 1;
    float invScales = 1.0f;
    float dynamic = 1.0f;
    float intensity = 0.0f;
    int channel = 0;
    bool weightedLuminance = false;
    float* acc = nullptr;  // three floats per pixel
    float* P = nullptr;
    float* Q = nullptr;
    float* lines = nullptr;  // per band: two buffers of (longer side + 3) * kColumnBlock floats
    size_t lineLength = 0;
    MP_GaussCoefficients g{};
    unsigned short* work = nullptr;  // the stretched result, 16-bit RGB
};

const State& stateOf(const TaskFuncParams& t) { return MP_FrameState<State>(t); }

// MP_curveTable2 = the masking curve of block 5 (clamped to 0..1) times the intensity.
void maskTableBand(TaskFuncParams t)
{
    MP_FrameCurveSlice(t.first_row, t.end_row, MP_curveTable2, t.params, 5);
    const float a = stateOf(t).intensity;
    for (int j = t.first_row; j < t.end_row; ++j)
        MP_curveTable2[j] *= a;
}

// P = channel / 256 + 1, over the pixels of the band.
void channelBand(TaskFuncParams t)
{
    const State& s = stateOf(t);
    for (int i = t.first_row; i < t.end_row; ++i)
        s.P[i] = static_cast<float>(s.source[3 * static_cast<size_t>(i) + s.channel]) * (1.0f / 256.0f) + 1.0f;
}

// P = luminance / 256 + 1 over the rows of the band; the luminance follows the artefact weights when the
// filter has a weight bit.
void luminanceBand(TaskFuncParams t)
{
    const State& s = stateOf(t);
    const MP_Params* p = s.params;
    const size_t w = static_cast<size_t>(s.width);
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* in = s.source + w * 3 * y;
        float* out = s.P + w * y;
        if (s.weightedLuminance) {
            const unsigned short* wt = s.weights + w * 3 * y;
            for (size_t x = 0; x < w; ++x)
                out[x] = (in[3 * x] * static_cast<float>(wt[3 * x]) + in[3 * x + 1] * static_cast<float>(wt[3 * x + 1]) +
                          in[3 * x + 2] * static_cast<float>(wt[3 * x + 2])) *
                             (1.0f / 32767.0f) * (1.0f / 256.0f) +
                         1.0f;
        } else {
            for (size_t x = 0; x < w; ++x)
                out[x] = (in[3 * x + 1] * p->lumg + in[3 * x] * p->lumr + in[3 * x + 2] * p->lumb) * (1.0f / 256.0f) +
                         1.0f;
        }
    }
}

// Rows first..end - 1 of P filtered into Q (forward into w, backward into y), one row per step.
void plainRows(const State& s, int first, int end, float* w)
{
    const MP_GaussCoefficients g = s.g;
    const float inv = 1.0f / g.b0;
    const int N = s.width;
    float* yb = w + s.lineLength;
    for (int row = first; row < end; ++row) {
        const float* x = s.P + static_cast<size_t>(row) * N;
        w[0] = w[1] = w[2] = x[0];
        for (int i = 0; i < N; ++i)
            w[i + 3] = g.B * x[i] + (g.b1 * w[i + 2] + g.b2 * w[i + 1] + g.b3 * w[i]) * inv;
        yb[N] = yb[N + 1] = yb[N + 2] = w[N + 2];
        for (int i = N - 1; i >= 0; --i)
            yb[i] = g.B * w[i + 3] + (g.b1 * yb[i + 1] + g.b2 * yb[i + 2] + g.b3 * yb[i + 3]) * inv;
        std::copy(yb, yb + N, s.Q + static_cast<size_t>(row) * N);
    }
}

#if MP_HAVE_VECTOR_KERNELS
// The helpers below are always inlined into rows8, so no vector crosses a call; GCC warns of the calling
// convention of vectors all the same.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpsabi"

// Eight rows of eight floats turned into eight columns (and back).
MP_TARGET_AVX2 inline __attribute__((always_inline)) void transpose8(__m256 r[8])
{
    const __m256 t0 = _mm256_unpacklo_ps(r[0], r[1]), t1 = _mm256_unpackhi_ps(r[0], r[1]);
    const __m256 t2 = _mm256_unpacklo_ps(r[2], r[3]), t3 = _mm256_unpackhi_ps(r[2], r[3]);
    const __m256 t4 = _mm256_unpacklo_ps(r[4], r[5]), t5 = _mm256_unpackhi_ps(r[4], r[5]);
    const __m256 t6 = _mm256_unpacklo_ps(r[6], r[7]), t7 = _mm256_unpackhi_ps(r[6], r[7]);
    const __m256 u0 = _mm256_shuffle_ps(t0, t2, 0x44), u1 = _mm256_shuffle_ps(t0, t2, 0xEE);
    const __m256 u2 = _mm256_shuffle_ps(t1, t3, 0x44), u3 = _mm256_shuffle_ps(t1, t3, 0xEE);
    const __m256 u4 = _mm256_shuffle_ps(t4, t6, 0x44), u5 = _mm256_shuffle_ps(t4, t6, 0xEE);
    const __m256 u6 = _mm256_shuffle_ps(t5, t7, 0x44), u7 = _mm256_shuffle_ps(t5, t7, 0xEE);
    r[0] = _mm256_permute2f128_ps(u0, u4, 0x20);
    r[1] = _mm256_permute2f128_ps(u1, u5, 0x20);
    r[2] = _mm256_permute2f128_ps(u2, u6, 0x20);
    r[3] = _mm256_permute2f128_ps(u3, u7, 0x20);
    r[4] = _mm256_permute2f128_ps(u0, u4, 0x31);
    r[5] = _mm256_permute2f128_ps(u1, u5, 0x31);
    r[6] = _mm256_permute2f128_ps(u2, u6, 0x31);
    r[7] = _mm256_permute2f128_ps(u3, u7, 0x31);
}

// One step of the recursion in each lane, in the plain loop's order.
MP_TARGET_AVX2 inline __attribute__((always_inline)) __m256 step8(__m256 x, __m256 a1, __m256 a2, __m256 a3, __m256 B, __m256 b1, __m256 b2,
                                   __m256 b3, __m256 inv)
{
    const __m256 past = _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(b1, a1), _mm256_mul_ps(b2, a2)),
                                      _mm256_mul_ps(b3, a3));
    return _mm256_add_ps(_mm256_mul_ps(B, x), _mm256_mul_ps(past, inv));
}

// Sample i of the eight rows from x on, W apart.
MP_TARGET_AVX2 inline __attribute__((always_inline)) __m256 column8(const float* x, size_t W, int i)
{
    return _mm256_setr_ps(x[i], x[W + i], x[2 * W + i], x[3 * W + i], x[4 * W + i], x[5 * W + i], x[6 * W + i],
                          x[7 * W + i]);
}

// Rows row..row + 7 side by side, one per lane, each with the steps of plainRows. w and yb hold the lanes'
// forward and backward lines, eight floats per position.
MP_TARGET_AVX2 void rows8(const State& s, int row, float* w, float* yb)
{
    const MP_GaussCoefficients g = s.g;
    const __m256 B = _mm256_set1_ps(g.B), b1 = _mm256_set1_ps(g.b1), b2 = _mm256_set1_ps(g.b2),
                 b3 = _mm256_set1_ps(g.b3), inv = _mm256_set1_ps(1.0f / g.b0);
    const int N = s.width;
    const size_t W = static_cast<size_t>(N);
    const float* x = s.P + static_cast<size_t>(row) * W;
    __m256 a3 = column8(x, W, 0), a2 = a3, a1 = a3;
    int i = 0;
    for (; i + 8 <= N; i += 8) {
        __m256 c[8];
        for (int k = 0; k < 8; ++k)
            c[k] = _mm256_loadu_ps(x + k * W + i);
        transpose8(c);
        for (int k = 0; k < 8; ++k) {
            const __m256 v = step8(c[k], a1, a2, a3, B, b1, b2, b3, inv);
            _mm256_storeu_ps(w + 8 * static_cast<size_t>(i + k), v);
            a3 = a2, a2 = a1, a1 = v;
        }
    }
    for (; i < N; ++i) {
        const __m256 v = step8(column8(x, W, i), a1, a2, a3, B, b1, b2, b3, inv);
        _mm256_storeu_ps(w + 8 * static_cast<size_t>(i), v);
        a3 = a2, a2 = a1, a1 = v;
    }
    // Backward from the last forward value, w[i] here being the plain loop's w[i + 3].
    a3 = a2 = a1 = _mm256_loadu_ps(w + 8 * static_cast<size_t>(N - 1));
    for (int j = N - 1; j >= 0; --j) {
        const __m256 v = step8(_mm256_loadu_ps(w + 8 * static_cast<size_t>(j)), a1, a2, a3, B, b1, b2, b3, inv);
        _mm256_storeu_ps(yb + 8 * static_cast<size_t>(j), v);
        a3 = a2, a2 = a1, a1 = v;
    }
    float* q = s.Q + static_cast<size_t>(row) * W;
    int j = 0;
    for (; j + 8 <= N; j += 8) {
        __m256 c[8];
        for (int k = 0; k < 8; ++k)
            c[k] = _mm256_loadu_ps(yb + 8 * static_cast<size_t>(j + k));
        transpose8(c);
        for (int k = 0; k < 8; ++k)
            _mm256_storeu_ps(q + k * W + j, c[k]);
    }
    for (; j < N; ++j)
        for (int k = 0; k < 8; ++k)
            q[k * W + j] = yb[8 * static_cast<size_t>(j) + k];
}
#pragma GCC diagnostic pop
#endif

// Rows of P filtered into Q: eight at a time side by side with AVX2, the rest one by one.
void rowBand(TaskFuncParams t)
{
    const State& s = stateOf(t);
    float* w = s.lines + static_cast<size_t>(t.band_index) * 2 * s.lineLength;
    int row = t.first_row;
#if MP_HAVE_VECTOR_KERNELS
    if (MP_VectorLevelNow() >= MP_VECTOR_AVX2)
        for (; row + 8 <= t.end_row; row += 8)
            rows8(s, row, w, w + s.lineLength);
#endif
    plainRows(s, row, t.end_row, w);
}

// Columns of Q filtered back into P, kColumnBlock columns side by side (each with the arithmetic of a
// single column). The band's range holds columns.
MP_VECTOR_CLONES void columnBand(TaskFuncParams t)
{
    const State& s = stateOf(t);
    const MP_GaussCoefficients g = s.g;
    const float inv = 1.0f / g.b0;
    const int N = s.height;
    const size_t W = static_cast<size_t>(s.width);
    constexpr int B = kColumnBlock;
    float* w = s.lines + static_cast<size_t>(t.band_index) * 2 * s.lineLength;
    float* yb = w + s.lineLength;
    for (int c0 = t.first_row; c0 < t.end_row; c0 += B) {
        const int n = std::min(B, t.end_row - c0);
        for (int c = 0; c < n; ++c)
            w[c] = w[B + c] = w[2 * B + c] = s.Q[c0 + c];
        for (int i = 0; i < N; ++i) {
            const float* x = s.Q + i * W + c0;
            float* wi = w + static_cast<size_t>(i) * B;
            for (int c = 0; c < n; ++c)
                wi[3 * B + c] = g.B * x[c] + (g.b1 * wi[2 * B + c] + g.b2 * wi[B + c] + g.b3 * wi[c]) * inv;
        }
        for (int c = 0; c < n; ++c)
            yb[static_cast<size_t>(N) * B + c] = yb[static_cast<size_t>(N + 1) * B + c] =
                yb[static_cast<size_t>(N + 2) * B + c] = w[static_cast<size_t>(N + 2) * B + c];
        for (int i = N - 1; i >= 0; --i) {
            float* yi = yb + static_cast<size_t>(i) * B;
            const float* wi = w + static_cast<size_t>(i + 3) * B;
            float* out = s.P + i * W + c0;
            for (int c = 0; c < n; ++c) {
                yi[c] = g.B * wi[c] + (g.b1 * yi[B + c] + g.b2 * yi[2 * B + c] + g.b3 * yi[3 * B + c]) * inv;
                out[c] = yi[c];
            }
        }
    }
}

// acc = log(P) (first scale) or acc += log(P), in element `channel` of each triple.
template <bool First>
void logBand(TaskFuncParams t)
{
    const State& s = stateOf(t);
    float* acc = s.acc + s.channel;
    for (int i = t.first_row; i < t.end_row; ++i) {
        const float l = std::log(s.P[i]);
        if constexpr (First)
            acc[3 * static_cast<size_t>(i)] = l;
        else
            acc[3 * static_cast<size_t>(i)] += l;
    }
}

// Logarithms of the integer samples the restoration takes: log(v + 1) and log(128 (v + 1)) of every
// 16-bit level v, and log(n + 3) of every channel sum n. Each entry is the library's own logarithm of the
// same float, filled once.
struct LogTables {
    std::vector<float> level, level128, sum;
};

const LogTables& logTables()
{
    static const LogTables tables = [] {
        LogTables t;
        t.level.resize(65536);
        t.level128.resize(65536);
        t.sum.resize(3 * 65535 + 1);
        for (int v = 0; v < 65536; ++v) {
            const float I = static_cast<float>(v) + 1.0f;
            t.level[v] = std::log(I);
            t.level128[v] = std::log(I * 128.0f);
        }
        for (size_t n = 0; n < t.sum.size(); ++n)
            t.sum[n] = std::log(static_cast<float>(static_cast<int>(n) + 3));
        return t;
    }();
    return tables;
}

// Colour restoration per channel: (log(128 (I + 1)) - log(R + G + B + 3)) (log(I + 1) - mean log blur).
void restoreBand(TaskFuncParams t)
{
    const State& s = stateOf(t);
    const LogTables& lt = logTables();
    for (int i = t.first_row; i < t.end_row; ++i) {
        const unsigned short* in = s.source + 3 * static_cast<size_t>(i);
        float* acc = s.acc + 3 * static_cast<size_t>(i);
        const float f = lt.sum[in[0] + in[1] + in[2]];
        for (int c = 0; c < 3; ++c)
            acc[c] = (lt.level128[in[c]] - f) * (lt.level[in[c]] - acc[c] * s.invScales) + 0.0f;
    }
}

// The same against the one luminance estimate in element 2; samples below 7 count as 7 (h = 8).
void lumRestoreBand(TaskFuncParams t)
{
    const State& s = stateOf(t);
    const LogTables& lt = logTables();
    for (int i = t.first_row; i < t.end_row; ++i) {
        const unsigned short* in = s.source + 3 * static_cast<size_t>(i);
        float* acc = s.acc + 3 * static_cast<size_t>(i);
        const float f = lt.sum[in[0] + in[1] + in[2]];
        const float g = acc[2] * s.invScales;
        for (int c = 0; c < 3; ++c) {
            const int h = std::max<int>(in[c], 7);
            acc[c] = (lt.level128[h] - f) * (lt.level[h] - g) + 0.0f;
        }
    }
}

// Values of the window [20 - 3d, 20 + 3d] onto 0..65535, clipped outside it.
void stretchBand(TaskFuncParams t)
{
    const State& s = stateOf(t);
    const float lo = 20.0f - 3.0f * s.dynamic;
    const float range = (3.0f * s.dynamic + 20.0f) - lo;
    const float k = 65535.0f / range;
    for (int i = t.first_row; i < t.end_row; ++i)
        s.work[i] = MP_FrameClamp16((s.acc[i] - lo) * k);
}

#if MP_HAVE_VECTOR_KERNELS
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpsabi"
// blendBand's pixels eight at a time, each with its steps; returns the first pixel left.
MP_TARGET_AVX2 size_t blendPixels8(const unsigned short* in, const unsigned short* wk, unsigned short* out,
                                   size_t width)
{
    const float* curve = MP_curveTable2;
    const __m256 one = _mm256_set1_ps(1.0f), third = _mm256_set1_ps(0.33333f);
    size_t x = 0;
    for (; x + 8 <= width; x += 8) {
        const MP_RgbPixels8 src = MP_RgbLoad8(in + 3 * x), work = MP_RgbLoad8(wk + 3 * x);
        const __m256 c[3] = {MP_RgbChannel(src, 0), MP_RgbChannel(src, 1), MP_RgbChannel(src, 2)};
        const __m256 sum = _mm256_add_ps(_mm256_add_ps(c[1], c[0]), c[2]);
        const __m256i index = _mm256_and_si256(_mm256_cvttps_epi32(_mm256_mul_ps(sum, third)), _mm256_set1_epi32(0xFFFF));
        const __m256 A = _mm256_i32gather_ps(curve, index, 4);
        const __m256 rest = _mm256_sub_ps(one, A);
        __m128i r[3];
        for (int k = 0; k < 3; ++k)
            r[k] = MP_RgbClamped16(_mm256_add_ps(_mm256_mul_ps(MP_RgbChannel(work, k), A), _mm256_mul_ps(rest, c[k])));
        MP_RgbStore8(out + 3 * x, r[0], r[1], r[2]);
    }
    return x;
}
#pragma GCC diagnostic pop
#endif

void blendBand(TaskFuncParams t)
{
    const State& s = stateOf(t);
    const size_t w = static_cast<size_t>(s.width);
#if MP_HAVE_VECTOR_KERNELS
    const bool vector = MP_VectorLevelNow() >= MP_VECTOR_AVX2;
#endif
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* in = s.source + w * 3 * y;
        const unsigned short* wk = s.work + w * 3 * y;
        unsigned short* out = s.destination + w * 3 * y;
        size_t x = 0;
#if MP_HAVE_VECTOR_KERNELS
        if (vector) {
            x = blendPixels8(in, wk, out, w);
            in += 3 * x, wk += 3 * x, out += 3 * x;
        }
#endif
        for (; x < w; ++x, in += 3, wk += 3, out += 3) {
            const float sum = static_cast<float>(in[1]) + static_cast<float>(in[0]) + static_cast<float>(in[2]);
            const float A = MP_curveTable2[static_cast<int>(sum * 0.33333f) & 0xFFFF];
            for (int c = 0; c < 3; ++c)
                out[c] = MP_FrameClamp16(wk[c] * A + (1.0f - A) * in[c]);
        }
    }
}

void blendBandFull(TaskFuncParams t)
{
    const State& s = stateOf(t);
    const size_t w = static_cast<size_t>(s.width);
    MP_FrameBlendRows(s, t, [&s, w](const unsigned short*, const float* src, float* r, int x, int y) {
        const unsigned short* wk = s.work + (w * y + x) * 3;
        const float A = MP_curveTable2[static_cast<int>((src[1] + src[0] + src[2]) * 0.33333f * 65535.0f) & 0xFFFF];
        for (int c = 0; c < 3; ++c)
            r[c] = (1.0f - A) * src[c] + A * (wk[c] * MP_INV65535);
    });
}

void runBands(MP_TaskFunc f, State& s, int total, int bands) { MP_MT_RunBands(f, MP_FrameTask(s), total, bands); }

// Blurs P at every scale, each scale blurring the previous result; after each scale `accumulate` runs.
template <class After>
void scales(State& s, const float* sigma, int bands, After&& accumulate)
{
    for (int k = 0; k < s.scales; ++k) {
        s.g = MP_calcGaussCoefficients(sigma[k]);
        runBands(rowBand, s, s.height, bands);
        runBands(columnBand, s, s.width, bands);
        runBands(k == 0 ? logBand<true> : logBand<false>, s, s.width * s.height, bands);
        accumulate(k);
    }
}

// The Retinex core into the work image; every buffer is in place.
void core(State& s, bool luminance)
{
    const int bands = std::clamp(MP_UI_GetThreadCount(), 1, 64);
    const int pixels = s.width * s.height;
    float sigma[5];
    MP_calcRetinexScales(sigma, s.scales, MP_calcRetinexLargestScale(s.width, s.height));
    if (luminance) {
        s.channel = 2;
        runBands(luminanceBand, s, s.height, bands);
        scales(s, sigma, bands, [&](int k) { MP_ReportProgress(0.7f * static_cast<float>(k + 1) / s.scales); });
        MP_ReportProgress(0.7f);
        runBands(lumRestoreBand, s, pixels, bands);
    } else {
        int steps = 0;
        for (int c = 0; c < 3; ++c) {
            s.channel = c;
            runBands(channelBand, s, pixels, bands);
            scales(s, sigma, bands,
                   [&](int) { MP_ReportProgress(0.7f * static_cast<float>(++steps) / (3.0f * s.scales)); });
        }
        MP_ReportProgress(0.7f);
        runBands(restoreBand, s, pixels, bands);
    }
    MP_ReportProgress(0.8f);
    runBands(stretchBand, s, 3 * pixels, bands);
    MP_ReportProgress(0.9f);
}

int run(bool luminance, int width, int height, unsigned short* source, unsigned short* destination, int sourceBpp,
        int destinationBpp, MP_Params* params)
{
    const uint64_t pixels = MP_FramePixels(width, height);
    State s;
    MP_FrameSetImages(s, width, height, source, destination, params);
    if (pixels == 0 || MP_FramePrepareBlend(s, width, height, params, 6, 7) != MP_SUCCESS) {
        MP_FrameReportDone();
        return pixels == 0 ? MP_SUCCESS : MP_OUTOFMEMORY;
    }
    // Controls outside 0..1 (or not numbers) are taken at the nearer end (NaN at 0).
    auto control = [params](int block) {
        const float v = params->p[block][0];
        return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f;
    };
    const float p1 = control(1);
    const float p2 = control(2);
    s.scales = MP_calcRetinexScaleCount(params->p[0][0]);
    s.invScales = 1.0f / static_cast<float>(s.scales);
    s.intensity = luminance ? std::pow(p1, 0.8f) : p1;
    s.dynamic = luminance ? p2 * 2.25f + 1.25f : p2 * 1.5f + 1.0f;

    // Every buffer before anything is computed: a run that cannot have them all writes nothing.
    static thread_local MP_FrameBlock workBlock, planeBlock, lineBlock;
    const int bands = std::clamp(MP_UI_GetThreadCount(), 1, 64);
    s.lineLength = static_cast<size_t>(std::max(width, height) + 3) * kColumnBlock;
    const bool fits = pixels * 3 <= static_cast<uint64_t>(INT32_MAX);  // band ranges are ints
    s.acc = fits ? static_cast<float*>(MP_FrameScratch(pixels * 3 * sizeof(float))) : nullptr;
    s.P = s.acc ? static_cast<float*>(planeBlock.get(pixels * 2 * sizeof(float))) : nullptr;
    s.Q = s.P ? s.P + pixels : nullptr;
    s.lines = s.P ? static_cast<float*>(lineBlock.get(static_cast<uint64_t>(bands) * 2 * s.lineLength * sizeof(float)))
                  : nullptr;
    s.work = s.lines ? static_cast<unsigned short*>(workBlock.get(pixels * 6)) : nullptr;
    MP_FrameWeights weightImage;
    bool missing = !s.work;
    if (!missing && luminance) {
        if (MP_UI_GetArtifactFilter() > 0 && MP_AllocationRefused())
            missing = true;
        else
            s.weights = weightImage.make(0.25f, source, width, height, sourceBpp, destinationBpp, params, &missing);
    }
    if (missing) {
        MP_FrameReportDone();
        return MP_OUTOFMEMORY;
    }
    s.weightedLuminance = s.weights && (MP_UI_GetArtifactFilter() & (0x100 | 0x200 | 0x400 | 0x800)) != 0;

    MP_FrameRunValueBands(maskTableBand, MP_FrameTask(s), MP_FrameValueSlices());
    core(s, luminance);
    if (const int r = MP_FrameRunPasses(s.blend ? blendBandFull : blendBand, MP_FrameTask(s), height, 0);
        r != MP_SUCCESS)
        return r;
    MP_FrameReportDone();
    return MP_SUCCESS;
}

}  // namespace retinex

MP_GaussCoefficients MP_calcGaussCoefficients(float sigma)
{
    float q;
    if (sigma >= 2.5f)
        q = 0.98711f * sigma - 0.9633f;
    else if (sigma >= 0.5f)
        q = 3.97156f - 4.14554f * static_cast<float>(std::sqrt(1.0 - 0.26891 * sigma));
    else
        q = 0.1147705f;
    MP_GaussCoefficients g;
    g.b0 = 1.57825f + 2.44413f * q + 1.4281f * q * q + 0.422205f * q * q * q;
    g.b1 = 2.44413f * q + 2.85619f * q * q + 1.26661f * q * q * q;
    g.b2 = -(1.4281f * q * q + 1.26661f * q * q * q);
    g.b3 = 0.422205f * q * q * q;
    g.B = 1.0f - (g.b1 + g.b2 + g.b3) / g.b0;
    return g;
}

int MP_calcRetinexScaleCount(float control)
{
    const float c = control > 0.0f ? (control < 1.0f ? control : 1.0f) : 0.0f;  // NaN counts as 0
    return static_cast<int>(c * 4.0f + 1.0f);
}

int MP_calcRetinexLargestScale(int width, int height)
{
    return std::clamp(static_cast<int>(std::max(width, height) / 20.0), 20, 250);
}

void MP_calcRetinexScales(float* scales, int n, int largest)
{
    const float d = static_cast<float>(std::max(1, n - 1));
    for (int i = 0; i < n; ++i) {
        const float f = static_cast<float>(i) / d;
        scales[i] = 2.0f + (static_cast<float>(largest) * 0.5f) * (f * f);
    }
}

int MP_calcPixelRetinex(int width, int height, unsigned short* source, unsigned short* destination, int sourceBpp,
                        int destinationBpp, MP_Params* params)
{
    return retinex::run(false, width, height, source, destination, sourceBpp, destinationBpp, params);
}

int MP_calcPixelLumRetinex(int width, int height, unsigned short* source, unsigned short* destination,
                           int sourceBpp, int destinationBpp, MP_Params* params)
{
    return retinex::run(true, width, height, source, destination, sourceBpp, destinationBpp, params);
}
