// Average denoise: each pixel becomes a blend of itself and the mean of its 3 x 3 neighbourhood. The share
// of the mean grows with the weights W[d] = (d / 65535)^e of the neighbours' luminance differences d, so a
// flat area moves towards its mean while a pixel whose neighbours differ strongly keeps its value. The
// SubDeNoiseAverage building block of the passes after a tone mapper does the same in integer steps with
// the share set by its caller. Both read neighbourhoods of the source and build their result in the
// engine scratch buffer, copied to the destination at the end, so they may run in place.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "engine/core/codes.h"
#include "engine/core/curves.h"
#include "engine/core/mathutil.h"
#include "engine/core/params.h"
#include "engine/core/settings/calc.h"
#include "engine/core/settings/record.h"
#include "engine/core/services/mirror.h"
#include "engine/core/shapes.h"
#include "engine/ops/colour/drivers.h"
#include "engine/ops/denoise/drivers.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/frame/rgblanes.h"
#include "engine/ops/frame/valuebands.h"

namespace average {

// Luminance weights in 14-bit fixed point as both operators take them: trunc(w * 16383), not 16384.
struct Weights14 {
    int r, g, b;
};

inline Weights14 weightsOf(const MP_Params* p)
{
    return {MP_toInt(p->lumr * 16383.0f, 0, 16383), MP_toInt(p->lumg * 16383.0f, 0, 16383),
            MP_toInt(p->lumb * 16383.0f, 0, 16383)};
}

struct State : MP_BandState {
    Weights14 w{};
    bool panorama = false;
    const float* weightTable = nullptr;  // W[d] = (d / 65535)^e
    bool flatCurve = false;              // every masking curve entry is the first one
};

// W = (i / 65535)^e into MP_curveTable (the state's powerExponent) and the masking curve of control 1 into
// MP_curveTable2, for the slice's indices.
void tablesBand(TaskFuncParams t)
{
    MP_calcPowLUTBand(t);
    MP_BandSplineLUTControl1(t);
}

// The filtered colour of pixel (x, y) with source colour c: a = (sum of W[|Lc - Ln|] over the nine window
// pixels) / 9 and r = (1 - a) mean + a c, the window's rows clamped and its columns clamped or wrapped.
void filtered(const State& s, const float* c, float* r, int x, int y)
{
    const int lc = MP_FrameLuminanceIndex(s.params, c);
    const size_t rowLength = static_cast<size_t>(s.width) * 3;
    const unsigned short* rows[3] = {s.source + rowLength * MP_max(y - 1, 0), s.source + rowLength * y,
                                     s.source + rowLength * MP_min(y + 1, s.height - 1)};
    int left, right;
    MP_FrameNeighbourColumns(x, s.width, s.panorama, left, right);
    const int columns[3] = {3 * left, 3 * x, 3 * right};
    float weight = 0.0f;
    int sum[3] = {0, 0, 0};
    for (const unsigned short* row : rows)
        for (int column : columns) {
            const unsigned short* p = row + column;
            // Unsigned: three weights of up to 16383 each may sum above 16384.
            const int ln = static_cast<int>((p[0] * static_cast<uint32_t>(s.w.r) + p[1] * static_cast<uint32_t>(s.w.g) +
                                             p[2] * static_cast<uint32_t>(s.w.b)) >> 14);
            weight += s.weightTable[(lc - ln < 0 ? ln - lc : lc - ln) & 0xFFFF];
            sum[0] += p[0];
            sum[1] += p[1];
            sum[2] += p[2];
        }
    const float a = weight * 0.11111111f;
    // 1.6954469e-6 = 1 / (9 * 65535): the window mean on the 0..1 scale.
    for (int k = 0; k < 3; ++k)
        r[k] = (1.0f - a) * static_cast<float>(sum[k]) * 1.6954469e-6f + a * c[k];
}

#if MP_HAVE_VECTOR_KERNELS
// One source row split for the vector worker, at padded index x + 1 for column x: the three channels and
// the 14-bit luminance (not held to 65535, as the filter takes it) of columns -1 .. width, the outer two the
// neighbour columns of the edge columns (repeated, or wrapped in panorama mode), then zeros, so that a block
// of eight starting at any column reads inside the row; and per channel the sums of the three samples
// around each column, which the three rows of a window add up.
struct SplitRow {
    unsigned short* channel[3];
    int* luminance;
    int* rowSum[3];
    int row;
};

constexpr int kSplitSpare = 10;  // the two neighbour columns and eight lanes past the last column

// Eight 16-bit samples from q as 32-bit lanes.
MP_TARGET_AVX2 inline __m256i load16(const unsigned short* q)
{
    return _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(q)));
}

MP_TARGET_AVX2 void splitRow(const State& s, int y, SplitRow& r)
{
    const int width = s.width;
    const unsigned short* in = s.source + static_cast<size_t>(width) * 3 * y;
    const __m256i wr = _mm256_set1_epi32(s.w.r), wg = _mm256_set1_epi32(s.w.g), wb = _mm256_set1_epi32(s.w.b);
    int x = 0;
    for (; x + 8 <= width; x += 8) {
        const MP_RgbPixels8 p = MP_RgbLoad8(in + 3 * x);
        __m256i lum = _mm256_setzero_si256();
        const __m256i weights[3] = {wr, wg, wb};
        for (int k = 0; k < 3; ++k) {
            const __m128i v = MP_RgbChannel16(p, k);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(r.channel[k] + x + 1), v);
            // Unsigned 32-bit products and sum, as in the plain filter.
            lum = _mm256_add_epi32(lum, _mm256_mullo_epi32(_mm256_cvtepu16_epi32(v), weights[k]));
        }
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(r.luminance + x + 1), _mm256_srli_epi32(lum, 14));
    }
    for (; x < width; ++x) {
        const unsigned short* p = in + 3 * x;
        for (int k = 0; k < 3; ++k)
            r.channel[k][x + 1] = p[k];
        const uint32_t sum = p[0] * static_cast<uint32_t>(s.w.r) + p[1] * static_cast<uint32_t>(s.w.g) +
                             p[2] * static_cast<uint32_t>(s.w.b);
        r.luminance[x + 1] = static_cast<int>(sum >> 14);
    }
    int left, right, unused;
    MP_FrameNeighbourColumns(0, width, s.panorama, left, unused);
    MP_FrameNeighbourColumns(width - 1, width, s.panorama, unused, right);
    const int copies[2][2] = {{0, left + 1}, {width + 1, right + 1}};  // {to, from}
    for (const auto& copy : copies) {
        for (int k = 0; k < 3; ++k)
            r.channel[k][copy[0]] = r.channel[k][copy[1]];
        r.luminance[copy[0]] = r.luminance[copy[1]];
    }
    for (int i = width + 2; i < width + kSplitSpare; ++i) {
        for (int k = 0; k < 3; ++k)
            r.channel[k][i] = 0;
        r.luminance[i] = 0;
    }
    // The last block may sum past the last column: those lanes are never stored.
    for (int i = 1; i <= width; i += 8)
        for (int k = 0; k < 3; ++k) {
            const unsigned short* c = r.channel[k] + i;
            const __m256i sum = _mm256_add_epi32(_mm256_add_epi32(load16(c - 1), load16(c)), load16(c + 1));
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(r.rowSum[k] + i), sum);
        }
    r.row = y;
}

// filtered, masked and stored as in the plain rows, for the eight pixels x .. x + 7 of the centre row
// rows[1] (rows[0] and rows[2] its clamped neighbours), in the plain order of operations; the integer
// channel sums are exact in any order, the weights are added in the window's order. Writes 24 samples.
template <bool FlatCurve>
MP_TARGET_AVX2 void block8(const State& s, const SplitRow* const* rows, int x, unsigned short* out)
{
    const MP_Params* p = s.params;
    const __m256 one = _mm256_set1_ps(1.0f), top = _mm256_set1_ps(65535.0f);
    __m256 c[3];
    for (int k = 0; k < 3; ++k)
        c[k] = _mm256_mul_ps(_mm256_cvtepi32_ps(load16(rows[1]->channel[k] + x + 1)), _mm256_set1_ps(MP_INV65535));
    const __m256 l = _mm256_mul_ps(_mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(c[0], _mm256_set1_ps(p->lumr)),
                                                               _mm256_mul_ps(c[1], _mm256_set1_ps(p->lumg))),
                                                 _mm256_mul_ps(c[2], _mm256_set1_ps(p->lumb))),
                                   top);
    // MP_FrameLuminanceIndex: NaN goes to 0 (max returns its second operand).
    const __m256i lc = _mm256_cvttps_epi32(_mm256_min_ps(_mm256_max_ps(l, _mm256_setzero_ps()), top));
    const __m256i low16 = _mm256_set1_epi32(0xFFFF);
    __m256 weight = _mm256_setzero_ps();
    for (int i = 0; i < 3; ++i)
        for (int dx = 0; dx < 3; ++dx) {
            const __m256i ln = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(rows[i]->luminance + x + dx));
            const __m256i d = _mm256_and_si256(_mm256_abs_epi32(_mm256_sub_epi32(lc, ln)), low16);
            weight = _mm256_add_ps(weight, _mm256_i32gather_ps(s.weightTable, d, 4));
        }
    __m256i sum[3] = {_mm256_setzero_si256(), _mm256_setzero_si256(), _mm256_setzero_si256()};
    for (int i = 0; i < 3; ++i)
        for (int k = 0; k < 3; ++k)
            sum[k] = _mm256_add_epi32(
                sum[k], _mm256_loadu_si256(reinterpret_cast<const __m256i*>(rows[i]->rowSum[k] + x + 1)));
    const __m256 a = _mm256_mul_ps(weight, _mm256_set1_ps(0.11111111f));
    const __m256 rest = _mm256_sub_ps(one, a);
    const __m256 m = FlatCurve ? _mm256_set1_ps(s.maskingCurve[0]) : _mm256_i32gather_ps(s.maskingCurve, lc, 4);
    const __m256 keep = _mm256_sub_ps(one, m);
    __m128i o[3];
    for (int k = 0; k < 3; ++k) {
        const __m256 mean =
            _mm256_mul_ps(_mm256_mul_ps(rest, _mm256_cvtepi32_ps(sum[k])), _mm256_set1_ps(1.6954469e-6f));
        const __m256 r = _mm256_add_ps(mean, _mm256_mul_ps(a, c[k]));
        const __m256 masked = _mm256_add_ps(_mm256_mul_ps(keep, c[k]), _mm256_mul_ps(m, r));
        o[k] = MP_RgbClamped16(_mm256_mul_ps(masked, top));
    }
    MP_RgbStore8(out, o[0], o[1], o[2]);
}
#endif

// Plain worker; with AVX2 each band splits the source rows it needs (three kept, each split once) and
// filters eight pixels at a time, the edge columns and a short last block included. The split rows live in
// a block of the worker thread, not one per band: the bands a thread runs one after the other then reuse
// rows its cache already holds (a block per band of a pass measured slower at 24 megapixels). Without the
// block the band takes the plain rows, which give the same values.
void plainBand(TaskFuncParams t)
{
#if MP_HAVE_VECTOR_KERNELS
    const State& s = MP_FrameState<State>(t);
    static thread_local MP_FrameBlock splitBlock;
    const size_t stride = (static_cast<size_t>(s.width) + kSplitSpare + 15) & ~size_t{15};
    void* memory = MP_VectorLevelNow() >= MP_VECTOR_AVX2 ? splitBlock.get(stride * 3 * 22) : nullptr;
    if (memory) {
        SplitRow split[3];
        auto* samples = static_cast<unsigned short*>(memory);
        auto* luminance = reinterpret_cast<int*>(samples + stride * 9);
        for (int i = 0; i < 3; ++i) {
            for (int k = 0; k < 3; ++k)
                split[i].channel[k] = samples + stride * (3 * i + k);
            split[i].luminance = luminance + stride * 4 * i;
            for (int k = 0; k < 3; ++k)
                split[i].rowSum[k] = luminance + stride * (4 * i + 1 + k);
            split[i].row = -1;
        }
        const auto block = s.flatCurve ? block8<true> : block8<false>;
        const size_t rowLength = static_cast<size_t>(s.width) * 3;
        for (int y = t.first_row; y < t.end_row; ++y) {
            const int wanted[3] = {MP_max(y - 1, 0), y, MP_min(y + 1, s.height - 1)};
            const SplitRow* rows[3];
            for (int i = 0; i < 3; ++i) {
                // Three consecutive rows fall in three different slots.
                SplitRow& slot = split[wanted[i] % 3];
                if (slot.row != wanted[i])
                    splitRow(s, wanted[i], slot);
                rows[i] = &slot;
            }
            unsigned short* out = s.destination + rowLength * y;
            int x = 0;
            for (; x + 8 <= s.width; x += 8)
                block(s, rows, x, out + 3 * x);
            if (x < s.width) {
                alignas(16) unsigned short last[24];
                block(s, rows, x, last);
                std::memcpy(out + 3 * x, last, sizeof(unsigned short) * 3 * static_cast<size_t>(s.width - x));
            }
        }
        return;
    }
#endif
    MP_FramePlainBand<State, filtered>(t);
}

// ---- SubDeNoiseAverage

struct SubState : MP_BandState {
    Weights14 w{};
    float amount = 0.0f;  // f
    float share = 0.0f;   // a
    int share14 = 0;      // A = trunc(a * 16384)
    bool panorama = false;
    bool shapes = false;
};

// Pixel (x, y) in integer steps: the window (n = 9, or 6 where a row or column is left out: columns outside
// the image without panorama mode, rows outside it with panorama mode), M0 = window luminance mean,
// B0 = ((16384 - A) Fc + A M0) >> 14 / n, q = |Fc - B0| / n / 65535, and per channel
// out = S (a (1 - q) f / n) + c (1 - f + ((1 - a)(1 - q) + q) f), held to 0..65535.
inline void subPixel(const SubState& s, const unsigned short* in, unsigned short* out, int x, int y)
{
    const size_t rowLength = static_cast<size_t>(s.width) * 3;
    const MP_FrameTrimmedWindow window(x, y, s.width, s.height, s.panorama);
    int64_t sum[3] = {0, 0, 0};
    for (int i = 0; i < window.rowCount; ++i) {
        const unsigned short* row = s.source + rowLength * window.rows[i];
        for (int j = 0; j < window.columnCount; ++j) {
            const unsigned short* p = row + 3 * window.columns[j];
            sum[0] += p[0];
            sum[1] += p[1];
            sum[2] += p[2];
        }
    }
    const int64_t n = window.rowCount * window.columnCount;
    const Weights14 w = s.w;
    const int64_t fc = (in[0] * int64_t{w.r} + in[1] * int64_t{w.g} + in[2] * int64_t{w.b}) >> 14;
    const int64_t m0 = ((sum[0] * w.r + sum[1] * w.g + sum[2] * w.b) / n) >> 14;
    const int64_t b0 = (((16384 - s.share14) * fc + s.share14 * m0) >> 14) / n;
    const int64_t d = fc - b0 < 0 ? b0 - fc : fc - b0;
    const float q = static_cast<float>(d) * (1.0f / static_cast<float>(n)) * (1.0f / 65535.0f);
    const float f = s.amount, a = s.share;
    const float meanShare = a * (1.0f - q) * f / static_cast<float>(n);
    const float keep = 1.0f - f + ((1.0f - a) * (1.0f - q) + q) * f;
    float g = 1.0f;
    if (s.shapes) {
        g = MP_calcGeometryMethodOpacity(x, y, s.width, s.height, 2, s.params);
        if (g <= 0.0f) {
            out[0] = in[0], out[1] = in[1], out[2] = in[2];
            return;
        }
    }
    for (int k = 0; k < 3; ++k) {
        const float c = static_cast<float>(in[k]);
        // The render passes shares above 1 when it runs many passes: the result is held to the 16-bit
        // range instead of wrapping into speckles.
        const float value = static_cast<float>(sum[k]) * meanShare + c * keep;
        out[k] = MP_FrameClamp16(g < 1.0f ? (1.0f - g) * c + g * value : value);
    }
}

void subBand(TaskFuncParams t)
{
    const SubState& s = MP_FrameState<SubState>(t);
    const size_t rowLength = static_cast<size_t>(s.width) * 3;
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* in = s.source + rowLength * y;
        unsigned short* out = s.destination + rowLength * y;
        for (int x = 0; x < s.width; ++x)
            subPixel(s, in + 3 * x, out + 3 * x, x, y);
    }
}

// Ends a run that built its result in the scratch image (the state's destination): the copy to the
// destination in row bands, unless the bands were cancelled (the partial result is then dropped).
int finish(int result, const MP_BandState& s, unsigned short* destination)
{
    if (result == MP_SUCCESS)
        MP_MT_CopyImage(s.destination, destination, s.width, s.height);
    return result;
}

}  // namespace average

int MP_calcPixelDeNoiseAverage(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                               MP_Params* params)
{
    using namespace average;
    const uint64_t pixels = MP_FramePixels(width, height);
    if (int result; MP_FrameSizeDone(pixels, &result))
        return result;
    auto* scratch = static_cast<unsigned short*>(MP_FrameScratch(pixels * 6));
    if (!scratch)
        return MP_OUTOFMEMORY;
    State s;
    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FrameSetImages(s, width, height, source, scratch, params);
    // Exponent e = softness + 0.005 (the slider held to 0..1): even at 0 every difference above 0 weighs
    // at least 0.946, so the filter barely acts.
    s.powerExponent = MP_clamp(params->p[0][0], 0.0f, 1.0f) + 0.005f;
    s.w = weightsOf(params);
    s.panorama = MP_UI_GetPanoramaMode() != 0;
    MP_FrameRunValueBands(tablesBand, MP_FrameTask(s), MP_FrameValueSlices());
    s.weightTable = MP_curveTable;
    s.maskingCurve = MP_curveTable2;
    s.flatCurve = std::all_of(s.maskingCurve, s.maskingCurve + MP_TABLE_SIZE,
                              [m = s.maskingCurve[0]](float v) { return v == m; });
    const MP_TaskFunc worker = s.blend ? MP_FrameBlendBand<State, filtered> : plainBand;
    return finish(MP_FrameRunPasses(worker, MP_FrameTask(s), height, 4), s, destination);
}

int MP_calcPixelSubDeNoiseAverage(int width, int height, unsigned short* source, unsigned short* destination, int,
                                  int, MP_Params* params)
{
    using namespace average;
    const uint64_t pixels = MP_FramePixels(width, height);
    if (int result; MP_FrameSizeDone(pixels, &result))
        return result;
    if (MP_prepareGeometry(width, height, 2, params) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    auto* scratch = static_cast<unsigned short*>(MP_FrameScratch(pixels * 6));
    if (!scratch)
        return MP_OUTOFMEMORY;
    SubState s;
    MP_FrameSetImages(s, width, height, source, scratch, params);
    s.w = weightsOf(params);
    s.amount = MP_clamp(params->p[0][0], 0.0f, 1.0f);
    // Shares above 1 are what the render passes after many tone-mapping passes; 4 bounds the integer steps.
    s.share = MP_clamp(params->p[1][0], 0.0f, 4.0f);
    s.share14 = static_cast<int>(s.share * 16384.0f);
    s.panorama = MP_UI_GetPanoramaMode() != 0;
    s.shapes = params->geometry_needed != 0;
    return finish(MP_FrameRunPasses(subBand, MP_FrameTask(s), height, 8), s, destination);
}
