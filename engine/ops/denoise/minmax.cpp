// Min-max denoise: luminance noise goes, colour stays. Every pixel's three channels are scaled by one
// factor that moves its luminance towards the mean of its 3 x 3 neighbourhood: fully where the
// neighbourhood is flat, less the larger its spread (maximum minus minimum), not at all across an edge.
// One factor for all channels keeps hue and saturation.
#include <algorithm>
#include <vector>

#include "engine/core/codes.h"
#include "engine/core/curves.h"
#include "engine/core/mathutil.h"
#include "engine/core/params.h"
#include "engine/core/settings/calc.h"
#include "engine/core/settings/record.h"
#include "engine/ops/colour/drivers.h"
#include "engine/ops/denoise/drivers.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/frame/rgblanes.h"
#include "engine/ops/frame/valuebands.h"

namespace minmax {

struct State : MP_BandState {
    float mix = 0.0f;         // k = s^0.25: share of the pull towards the mean
    float spreadGain = 1.0f;  // g = (1 - s^4) * 10 + 1: how fast a spread turns the pull off
    bool panorama = false;
    const float* ratio = nullptr;  // Q[i] = 0.111111 / (i + 0.001): a ninth of 1 / luminance
    bool flatCurve = false;        // every masking curve entry is the first one
    unsigned short* outputPlane = nullptr;  // the denoised image's luminance, in place of the image
};

// Masking curve of control 1 into MP_curveTable2 and Q into MP_curveTable, for the slice's indices.
void tablesBand(TaskFuncParams t)
{
    MP_BandSplineLUTControl1(t);
    for (int i = t.first_row; i < t.end_row; ++i)
        MP_curveTable[i] = 0.111111f / (static_cast<float>(i) + 0.001f);
}

// Factor f of the pixel at column x of the plane row `mid` (rows `up` and `down` are its clamped
// neighbours): 1 for a black pixel or a flat neighbourhood; otherwise
// f = 1 - k + (sum * Q[L0] * (1 - J) + J) k with J = min(1, spread / 65535 * g), which tends to
// mean / L0 where the spread is small and to 1 where it is large.
inline float factor(const State& s, const unsigned short* up, const unsigned short* mid, const unsigned short* down,
                    int x)
{
    const int l0 = mid[x];
    if (l0 == 0)
        return 1.0f;
    int left, right;
    MP_FrameNeighbourColumns(x, s.width, s.panorama, left, right);
    const int v[9] = {up[left], up[x], up[right], mid[left], l0, mid[right], down[left], down[x], down[right]};
    int hi = l0, lo = l0, sum = 0;
    for (int n : v) {
        hi = MP_max(hi, n);
        lo = MP_min(lo, n);
        sum += n;
    }
    if (hi == lo)
        return 1.0f;
    const float j = MP_fmin(1.0f, static_cast<float>(hi - lo) / 65535.0f * s.spreadGain);
    return 1.0f - s.mix + (static_cast<float>(sum) * s.ratio[l0] * (1.0f - j) + j) * s.mix;
}

struct Rows {
    const unsigned short *up, *mid, *down;
};

inline Rows planeRows(const State& s, int y)
{
    const size_t w = static_cast<size_t>(s.width);
    return {s.luminancePlane + w * MP_max(y - 1, 0), s.luminancePlane + w * y,
            s.luminancePlane + w * MP_min(y + 1, s.height - 1)};
}

// Pixel x of row y on the 16-bit scale: out = channel * (m f + 1 - m), clamped and truncated.
inline void plainPixel(const State& s, const Rows& r, const unsigned short* in, unsigned short* out, int x)
{
    const float m = s.maskingCurve[r.mid[x]];
    const float f = m * factor(s, r.up, r.mid, r.down, x) + (1.0f - m);
    out[3 * x] = MP_FrameClamp16(in[3 * x] * f);
    out[3 * x + 1] = MP_FrameClamp16(in[3 * x + 1] * f);
    out[3 * x + 2] = MP_FrameClamp16(in[3 * x + 2] * f);
}

#if MP_HAVE_VECTOR_KERNELS
// plainPixel for the eight pixels x .. x + 7, all with both neighbour columns inside the image
// (1 <= x, x + 9 <= width), in the plain order of operations. The spread and the sum come from the nine
// plane rows of eight samples; the integer sum is exact in any order. In place `in` and `out` are the same
// row: the block reads its pixels before it writes them.
template <bool FlatCurve>
MP_TARGET_AVX2 void block8(const State& s, const Rows& r, const unsigned short* in, unsigned short* out, int x)
{
    const __m128i centre = _mm_loadu_si128(reinterpret_cast<const __m128i*>(r.mid + x));
    __m128i hi = centre, lo = centre;
    __m256i sum = _mm256_setzero_si256();
    for (const unsigned short* row : {r.up, r.mid, r.down})
        for (int dx = -1; dx <= 1; ++dx) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x + dx));
            hi = _mm_max_epu16(hi, v);
            lo = _mm_min_epu16(lo, v);
            sum = _mm256_add_epi32(sum, _mm256_cvtepu16_epi32(v));
        }
    const __m256i l0 = _mm256_cvtepu16_epi32(centre);
    const __m256 one = _mm256_set1_ps(1.0f);
    const __m256 spread = _mm256_cvtepi32_ps(_mm256_cvtepu16_epi32(_mm_sub_epi16(hi, lo)));
    // MP_fmin(1, v) is min(v, 1) for every value that is a number.
    const __m256 j = _mm256_min_ps(
        _mm256_mul_ps(_mm256_div_ps(spread, _mm256_set1_ps(65535.0f)), _mm256_set1_ps(s.spreadGain)), one);
    const __m256 ratio = _mm256_i32gather_ps(s.ratio, l0, 4);
    const __m256 pull =
        _mm256_add_ps(_mm256_mul_ps(_mm256_mul_ps(_mm256_cvtepi32_ps(sum), ratio), _mm256_sub_ps(one, j)), j);
    __m256 f = _mm256_add_ps(_mm256_set1_ps(1.0f - s.mix), _mm256_mul_ps(pull, _mm256_set1_ps(s.mix)));
    // A black pixel or a flat neighbourhood keeps the factor 1.
    const __m128i keep16 = _mm_or_si128(_mm_cmpeq_epi16(centre, _mm_setzero_si128()), _mm_cmpeq_epi16(hi, lo));
    f = _mm256_blendv_ps(f, one, _mm256_castsi256_ps(_mm256_cvtepi16_epi32(keep16)));
    const __m256 m = FlatCurve ? _mm256_set1_ps(s.maskingCurve[0]) : _mm256_i32gather_ps(s.maskingCurve, l0, 4);
    f = _mm256_add_ps(_mm256_mul_ps(m, f), _mm256_sub_ps(one, m));
    const MP_RgbPixels8 c = MP_RgbLoad8(in + 3 * static_cast<size_t>(x));
    __m128i o[3];
    for (int i = 0; i < 3; ++i)
        o[i] = MP_RgbClamped16(_mm256_mul_ps(MP_RgbChannel(c, i), f));
    MP_RgbStore8(out + 3 * static_cast<size_t>(x), o[0], o[1], o[2]);
}
#endif

// Row y of the plain worker into out; with AVX2 the inner columns go eight at a time, the edge columns
// (wrapped in panorama mode) and the leftovers pixel by pixel.
void plainRow(const State& s, const Rows& r, int y, unsigned short* out)
{
    const unsigned short* in = s.source + static_cast<size_t>(s.width) * 3 * y;
    int x = 0;
#if MP_HAVE_VECTOR_KERNELS
    if (MP_VectorLevelNow() >= MP_VECTOR_AVX2 && s.width >= 10) {
        const auto block = s.flatCurve ? block8<true> : block8<false>;
        plainPixel(s, r, in, out, 0);
        for (x = 1; x + 9 <= s.width; x += 8)
            block(s, r, in, out, x);
    }
#endif
    for (; x < s.width; ++x)
        plainPixel(s, r, in, out, x);
}

void plainBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    for (int y = t.first_row; y < t.end_row; ++y)
        plainRow(s, planeRows(s, y), y, s.destination + static_cast<size_t>(s.width) * 3 * y);
}

// The plain worker's rows into a row of the band's own, then their luminance (MP_calcLuminanceBand) into
// the state's output plane. The source is never written here, so the source luminance of the rows around
// the one being denoised is made as the band goes, in three rows of its own (row i in slot i mod 3), and
// each source row is read from memory once.
void luminanceBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const size_t w = static_cast<size_t>(s.width);
    static thread_local std::vector<unsigned short> row, ring;
    row.resize(w * 3);
    ring.resize(w * 3);
    int held[3] = {-1, -1, -1};
    MP_BandState rowState;
    rowState.width = s.width;
    TaskFuncParams rowTask = t;
    rowTask.shared = &rowState;
    rowTask.first_row = 0;
    rowTask.end_row = 1;
    // The luminance of source row i, made when its slot holds another row.
    auto luminanceRow = [&](int i) {
        unsigned short* slot = ring.data() + w * (i % 3);
        if (held[i % 3] != i) {
            rowState.source = s.source + w * 3 * i;
            rowState.luminancePlane = slot;
            MP_calcLuminanceBand(rowTask);
            held[i % 3] = i;
        }
        return slot;
    };
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* up = luminanceRow(MP_max(y - 1, 0));
        const unsigned short* mid = luminanceRow(y);
        const unsigned short* down = luminanceRow(MP_min(y + 1, s.height - 1));
        plainRow(s, {up, mid, down}, y, row.data());
        rowState.source = row.data();
        rowState.luminancePlane = s.outputPlane + w * y;
        MP_calcLuminanceBand(rowTask);
    }
}

// The factored colour of the full worker, masked and blended by the frame.
void factored(const State& s, const float* c, float* r, int x, int y)
{
    const Rows rows = planeRows(s, y);
    const float f = factor(s, rows.up, rows.mid, rows.down, x);
    r[0] = c[0] * f;
    r[1] = c[1] * f;
    r[2] = c[2] * f;
}

}  // namespace minmax

namespace minmax {

// The denoise of the record, into destination or, with a luminance plane and no blend, as the luminance of
// its result into that plane.
int run(int width, int height, unsigned short* source, unsigned short* destination, unsigned short* luminance,
        MP_Params* params)
{
    const uint64_t pixels = MP_FramePixels(width, height);
    if (int result; MP_FrameSizeDone(pixels, &result))
        return result;
    static thread_local MP_FrameBlock planeBlock;
    auto* plane = static_cast<unsigned short*>(planeBlock.get(pixels * sizeof(unsigned short)));
    if (!plane)
        return MP_OUTOFMEMORY;

    State s;
    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks("MP_calcPixelDeNoiseMinMax")) !=
        MP_SUCCESS)
        return MP_OUTOFMEMORY;
    if (luminance && s.blend)
        return MP_ZEROPOINTER;
    MP_FrameSetImages(s, width, height, source, destination, params);
    // Strength s = 0.99 p^0.25 (the slider held to 0..1).
    const float strength = 0.99f * MP_pow(MP_clamp(params->p[0][0], 0.0f, 1.0f), 0.25f);
    const float s2 = strength * strength;
    s.mix = MP_pow(strength, 0.25f);
    s.spreadGain = (1.0f - s2 * s2) * 10.0f + 1.0f;
    s.panorama = MP_UI_GetPanoramaMode() != 0;
    s.luminancePlane = plane;
    s.outputPlane = luminance;

    if (!luminance)
        MP_FrameRunRows(MP_calcLuminanceBand, MP_FrameTask(s), height, MP_FrameBandCount());
    MP_FrameRunValueBands(tablesBand, MP_FrameTask(s), MP_FrameValueSlicesCapped());
    s.maskingCurve = MP_curveTable2;
    s.ratio = MP_curveTable;
    s.flatCurve = std::all_of(s.maskingCurve, s.maskingCurve + MP_TABLE_SIZE,
                              [m = s.maskingCurve[0]](float v) { return v == m; });
    // Neighbourhoods come from the plane (or, for the luminance alone, from the source), so the bands write
    // the destination directly.
    const MP_TaskFunc worker = luminance ? luminanceBand : s.blend ? MP_FrameBlendBand<State, factored> : plainBand;
    return MP_FrameRunPasses(worker, MP_FrameTask(s), height, 8);
}

}  // namespace minmax

int MP_calcPixelDeNoiseMinMax(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                              MP_Params* params)
{
    return minmax::run(width, height, source, destination, nullptr, params);
}

int MP_calcDeNoiseMinMaxLuminance(int width, int height, unsigned short* source, unsigned short* plane,
                                  MP_Params* params)
{
    if (!plane)
        return MP_OUTOFMEMORY;
    return minmax::run(width, height, source, nullptr, plane, params);
}
