// Sharpen by stretching each pixel's luminance inside the luminance range of its 3 x 3 neighbourhood: a
// pixel near the local minimum is darkened, one near the local maximum brightened, and the three channels
// are scaled by one common gain so hue and saturation stay. SubSharpen is the building block of the passes
// after a tone mapper: the same stretch with the range pulled towards the pixel by a weight J.
// Neighbourhoods are read only from a luminance plane finished before any pixel is written, so both write
// the destination directly, also in place. Inner pixels run eight at a time on AVX2 processors, with the
// plain pixel's operations in its order; the edge columns and the leftovers of a row take the plain pixel.
#include <algorithm>

#include "engine/core/codes.h"
#include "engine/core/curves.h"
#include "engine/core/mathutil.h"
#include "engine/core/params.h"
#include "engine/core/settings/calc.h"
#include "engine/core/settings/record.h"
#include "engine/core/shapes.h"
#include "engine/ops/colour/drivers.h"
#include "engine/ops/denoise/drivers.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/frame/rgblanes.h"
#include "engine/ops/frame/valuebands.h"

namespace sharpen {

struct State : MP_BandState {
    float strength = 0.0f;  // s: share of the stretched result
    bool panorama = false;
    bool flatCurve = false;  // every masking curve entry is the first one, so the vector rows read it once
};

// Gain of the pixel at column x of plane row `mid`: 1 in a flat neighbourhood; otherwise
// (1 - s) + s ((1 - q) + q ratio) with q = min(1, spread * 20 / 65535) and ratio the position of the pixel's
// luminance in the halved range [mn / 2, mx / 2 + 32768] relative to its own luminance (0 for a black pixel).
inline float gain(const State& s, const unsigned short* up, const unsigned short* mid, const unsigned short* down,
                  int x)
{
    int left, right;
    MP_FrameNeighbourColumns(x, s.width, s.panorama, left, right);
    const int lc = mid[x];
    const int v[9] = {up[left], up[x], up[right], mid[left], lc, mid[right], down[left], down[x], down[right]};
    int hi = lc, lo = lc;
    for (int n : v) {
        hi = MP_max(hi, n);
        lo = MP_min(lo, n);
    }
    if (hi - lo <= 0)
        return 1.0f;
    const float q = MP_fmin(1.0f, static_cast<float>(hi - lo) * 3.0518044e-4f);
    const float ratio = lc == 0 ? 0.0f
                                : static_cast<float>(lc - (lo >> 1)) /
                                      (static_cast<float>((hi >> 1) - (lo >> 1) + 32768) * static_cast<float>(lc) /
                                       65535.0f);
    return (1.0f - s.strength) + s.strength * ((1.0f - q) + q * ratio);
}

// The stretched colour of pixel (x, y); the frame masks it by the plane value and stores or blends it.
void stretched(const State& s, const float* c, float* r, int x, int y)
{
    const size_t w = static_cast<size_t>(s.width);
    const unsigned short* plane = s.luminancePlane;
    const float g = gain(s, plane + w * MP_max(y - 1, 0), plane + w * y, plane + w * MP_min(y + 1, s.height - 1), x);
    r[0] = g * c[0];
    r[1] = g * c[1];
    r[2] = g * c[2];
}

// One pixel as the plain row loop of the frame does it (MP_FramePlainRows): the stretched colour, masked,
// stored clamped and truncated. `in` is read before `out` is written.
inline void plainPixel(const State& s, const unsigned short* in, unsigned short* out, int x, int y)
{
    const float c[3] = {in[0] * MP_INV65535, in[1] * MP_INV65535, in[2] * MP_INV65535};
    float r[3];
    stretched(s, c, r, x, y);
    MP_FrameMask(s, c, r, x, y);
    out[0] = MP_FrameTo16(r[0]);
    out[1] = MP_FrameTo16(r[1]);
    out[2] = MP_FrameTo16(r[2]);
}

#if MP_HAVE_VECTOR_KERNELS
// Lowest, highest and centre luminance of the 3 x 3 windows of the eight pixels x .. x + 7 of plane row
// `mid`, all with both neighbour columns inside the row, as 32-bit lanes.
struct Range8 {
    __m256i lo, hi, centre;
};

MP_TARGET_AVX2 inline Range8 range8(const unsigned short* up, const unsigned short* mid, const unsigned short* down,
                                    int x)
{
    const unsigned short* rows[3] = {up + x, mid + x, down + x};
    const __m128i centre = _mm_loadu_si128(reinterpret_cast<const __m128i*>(mid + x));
    __m128i lo = centre, hi = centre;
    for (const unsigned short* row : rows)
        for (int dx = -1; dx <= 1; ++dx) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + dx));
            lo = _mm_min_epu16(lo, v);
            hi = _mm_max_epu16(hi, v);
        }
    return {_mm256_cvtepu16_epi32(lo), _mm256_cvtepu16_epi32(hi), _mm256_cvtepu16_epi32(centre)};
}

// gain() of eight pixels.
MP_TARGET_AVX2 inline __m256 gain8(const State& s, const Range8& w)
{
    const __m256 one = _mm256_set1_ps(1.0f);
    const __m256i spread = _mm256_sub_epi32(w.hi, w.lo);
    const __m256 q = _mm256_min_ps(_mm256_mul_ps(_mm256_cvtepi32_ps(spread), _mm256_set1_ps(3.0518044e-4f)), one);
    const __m256i halfLo = _mm256_srli_epi32(w.lo, 1);
    const __m256 lc = _mm256_cvtepi32_ps(w.centre);
    const __m256 range = _mm256_cvtepi32_ps(
        _mm256_add_epi32(_mm256_sub_epi32(_mm256_srli_epi32(w.hi, 1), halfLo), _mm256_set1_epi32(32768)));
    const __m256 ratio = _mm256_div_ps(_mm256_cvtepi32_ps(_mm256_sub_epi32(w.centre, halfLo)),
                                       _mm256_div_ps(_mm256_mul_ps(range, lc), _mm256_set1_ps(65535.0f)));
    // A black centre (0 / 0 here) has ratio 0.
    const __m256 black = _mm256_castsi256_ps(_mm256_cmpeq_epi32(w.centre, _mm256_setzero_si256()));
    const __m256 r = _mm256_andnot_ps(black, ratio);
    const __m256 st = _mm256_set1_ps(s.strength);
    const __m256 g = _mm256_add_ps(_mm256_set1_ps(1.0f - s.strength),
                                   _mm256_mul_ps(st, _mm256_add_ps(_mm256_sub_ps(one, q), _mm256_mul_ps(q, r))));
    const __m256 flat = _mm256_castsi256_ps(_mm256_cmpeq_epi32(spread, _mm256_setzero_si256()));
    return _mm256_blendv_ps(g, one, flat);
}

// plainPixel for the eight pixels x .. x + 7 of row y (1 <= x, x + 9 <= width).
template <bool FlatCurve>
MP_TARGET_AVX2 void block8(const State& s, const unsigned short* up, const unsigned short* mid,
                           const unsigned short* down, const unsigned short* in, unsigned short* out, int x)
{
    const Range8 w = range8(up, mid, down, x);
    const __m256 g = gain8(s, w);
    const __m256 m = FlatCurve ? _mm256_set1_ps(s.maskingCurve[0]) : _mm256_i32gather_ps(s.maskingCurve, w.centre, 4);
    const __m256 keep = _mm256_sub_ps(_mm256_set1_ps(1.0f), m);
    const __m256 unit = _mm256_set1_ps(MP_INV65535), full = _mm256_set1_ps(65535.0f);
    const MP_RgbPixels8 v = MP_RgbLoad8(in);
    __m128i o[3];
    for (int k = 0; k < 3; ++k) {
        const __m256 c = _mm256_mul_ps(MP_RgbChannel(v, k), unit);
        const __m256 r = _mm256_add_ps(_mm256_mul_ps(keep, c), _mm256_mul_ps(m, _mm256_mul_ps(g, c)));
        o[k] = MP_RgbClamped16(_mm256_mul_ps(r, full));
    }
    MP_RgbStore8(out, o[0], o[1], o[2]);
}

template <bool FlatCurve>
MP_TARGET_AVX2 void vectorRows(const State& s, const TaskFuncParams& t)
{
    const size_t w = static_cast<size_t>(s.width);
    const unsigned short* plane = s.luminancePlane;
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* in = s.source + 3 * w * y;
        unsigned short* out = s.destination + 3 * w * y;
        const unsigned short* mid = plane + w * y;
        const unsigned short* up = plane + w * MP_max(y - 1, 0);
        const unsigned short* down = plane + w * MP_min(y + 1, s.height - 1);
        plainPixel(s, in, out, 0, y);
        int x = 1;
        for (; x + 9 <= s.width; x += 8)
            block8<FlatCurve>(s, up, mid, down, in + 3 * x, out + 3 * x, x);
        for (; x < s.width; ++x)
            plainPixel(s, in + 3 * x, out + 3 * x, x, y);
    }
}
#endif

// The unblended rows: eight pixels at a time where the processor has AVX2 and a row holds a block.
void rowsBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
#if MP_HAVE_VECTOR_KERNELS
    if (MP_VectorLevelNow() >= MP_VECTOR_AVX2 && s.width >= 10) {
        (s.flatCurve ? vectorRows<true> : vectorRows<false>)(s, t);
        return;
    }
#endif
    MP_FramePlainBand<State, stretched>(t);
}

// ---- SubSharpen

struct SubState : MP_BandState {
    float amount = 0.0f;  // c
    int pull = 0;         // P = trunc(J * 16384), J held to 0..1.5 so the products stay within 32 bits
    bool panorama = false;
    bool shapes = false;
};

// Gain of pixel (x, y): with the window's range [mn, mx] pulled towards the pixel's luminance Lc by J
// (lo = (16384 - P) Lc + P mn, hi likewise, in 1/16384), gain = 1 - c + c (l - Z) / ((H + 0.5 - Z)(l + 0.001)),
// Z and H being lo and hi over 32768 * 65535. Without panorama mode rows are clamped and only columns inside
// the image are used; in panorama mode columns wrap and only rows inside the image are used.
inline float subGain(const SubState& s, int x, int y)
{
    const size_t w = static_cast<size_t>(s.width);
    const unsigned short* plane = s.luminancePlane;
    const MP_FrameTrimmedWindow window(x, y, s.width, s.height, s.panorama);
    const int lc = plane[w * y + x];
    int hi = lc, lo = lc;
    for (int i = 0; i < window.rowCount; ++i) {
        const unsigned short* row = plane + w * window.rows[i];
        for (int j = 0; j < window.columnCount; ++j) {
            hi = MP_max(hi, row[window.columns[j]]);
            lo = MP_min(lo, row[window.columns[j]]);
        }
    }
    const int v = (16384 - s.pull) * lc;
    const float l = static_cast<float>(lc) / 65535.0f;
    const float z = static_cast<float>(v + s.pull * lo) * 4.656684e-10f;
    const float h = static_cast<float>(v + s.pull * hi) * 4.656684e-10f;
    return 1.0f - s.amount + s.amount * (l - z) / ((h + 0.5f - z) * (l + 0.001f));
}

// Pixel (x, y) of the rows `in` and `out`, in the local shapes' opacity g (1 without shapes).
inline void subPixel(const SubState& s, const unsigned short* in, unsigned short* out, int x, int y)
{
    float g = 1.0f;
    if (s.shapes) {
        g = MP_calcGeometryMethodOpacity(x, y, s.width, s.height, 2, s.params);
        if (g <= 0.0f) {
            out[3 * x] = in[3 * x], out[3 * x + 1] = in[3 * x + 1], out[3 * x + 2] = in[3 * x + 2];
            return;
        }
    }
    const float gn = subGain(s, x, y);
    for (int k = 0; k < 3; ++k) {
        const float ch = static_cast<float>(in[3 * x + k]);
        const float value = MP_fmin(ch * gn, 65535.0f);
        out[3 * x + k] = MP_FrameClamp16(g < 1.0f ? (1.0f - g) * ch + g * value : value);
    }
}

#if MP_HAVE_VECTOR_KERNELS
// subPixel for the eight pixels x .. x + 7 of row y (1 <= x, x + 9 <= width) with the shapes' opacity 1 or
// no shapes. Inside the image the trimmed window holds the same lowest and highest value as the clamped one.
MP_TARGET_AVX2 void subBlock8(const SubState& s, const unsigned short* up, const unsigned short* mid,
                              const unsigned short* down, const unsigned short* in, unsigned short* out, int x)
{
    const Range8 w = range8(up, mid, down, x);
    const __m256i pull = _mm256_set1_epi32(s.pull);
    const __m256i v = _mm256_mullo_epi32(_mm256_set1_epi32(16384 - s.pull), w.centre);
    const __m256 scale = _mm256_set1_ps(4.656684e-10f);
    const __m256 l = _mm256_div_ps(_mm256_cvtepi32_ps(w.centre), _mm256_set1_ps(65535.0f));
    const __m256 z = _mm256_mul_ps(_mm256_cvtepi32_ps(_mm256_add_epi32(v, _mm256_mullo_epi32(pull, w.lo))), scale);
    const __m256 h = _mm256_mul_ps(_mm256_cvtepi32_ps(_mm256_add_epi32(v, _mm256_mullo_epi32(pull, w.hi))), scale);
    const __m256 amount = _mm256_set1_ps(s.amount);
    const __m256 den = _mm256_mul_ps(_mm256_sub_ps(_mm256_add_ps(h, _mm256_set1_ps(0.5f)), z),
                                     _mm256_add_ps(l, _mm256_set1_ps(0.001f)));
    const __m256 g = _mm256_add_ps(_mm256_set1_ps(1.0f - s.amount),
                                   _mm256_div_ps(_mm256_mul_ps(amount, _mm256_sub_ps(l, z)), den));
    const __m256 full = _mm256_set1_ps(65535.0f);
    const MP_RgbPixels8 c = MP_RgbLoad8(in);
    __m128i o[3];
    for (int k = 0; k < 3; ++k)
        o[k] = MP_RgbClamped16(_mm256_min_ps(_mm256_mul_ps(MP_RgbChannel(c, k), g), full));
    MP_RgbStore8(out, o[0], o[1], o[2]);
}

// The rows of subBand eight pixels at a time; a block with a pixel the shapes weaken or leave out takes the
// plain pixels.
MP_TARGET_AVX2 void subVectorRows(const SubState& s, const TaskFuncParams& t)
{
    const size_t w = static_cast<size_t>(s.width);
    const unsigned short* plane = s.luminancePlane;
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* in = s.source + 3 * w * y;
        unsigned short* out = s.destination + 3 * w * y;
        const unsigned short* mid = plane + w * y;
        const unsigned short* up = plane + w * MP_max(y - 1, 0);
        const unsigned short* down = plane + w * MP_min(y + 1, s.height - 1);
        subPixel(s, in, out, 0, y);
        int x = 1;
        for (; x + 9 <= s.width; x += 8) {
            bool whole = true;
            for (int i = 0; s.shapes && whole && i < 8; ++i)
                whole = MP_calcGeometryMethodOpacity(x + i, y, s.width, s.height, 2, s.params) >= 1.0f;
            if (whole) {
                subBlock8(s, up, mid, down, in + 3 * x, out + 3 * x, x);
                continue;
            }
            for (int i = 0; i < 8; ++i)
                subPixel(s, in, out, x + i, y);
        }
        for (; x < s.width; ++x)
            subPixel(s, in, out, x, y);
    }
}
#endif

void subBand(TaskFuncParams t)
{
    const SubState& s = MP_FrameState<SubState>(t);
#if MP_HAVE_VECTOR_KERNELS
    if (MP_VectorLevelNow() >= MP_VECTOR_AVX2 && s.width >= 10) {
        subVectorRows(s, t);
        return;
    }
#endif
    const size_t rowLength = static_cast<size_t>(s.width) * 3;
    for (int y = t.first_row; y < t.end_row; ++y)
        for (int x = 0; x < s.width; ++x)
            subPixel(s, s.source + rowLength * y, s.destination + rowLength * y, x, y);
}

// The plane of the two drivers in the engine scratch buffer; null when it cannot be had.
unsigned short* planeOf(uint64_t pixels)
{
    return static_cast<unsigned short*>(MP_FrameScratch(pixels * sizeof(unsigned short)));
}

}  // namespace sharpen

int MP_calcPixelSharpen(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                        MP_Params* params)
{
    using namespace sharpen;
    const uint64_t pixels = MP_FramePixels(width, height);
    if (int result; MP_FrameSizeDone(pixels, &result))
        return result;
    unsigned short* plane = planeOf(pixels);
    if (!plane)
        return MP_OUTOFMEMORY;
    State s;
    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FrameSetImages(s, width, height, source, destination, params);
    s.strength = MP_clamp(params->p[0][0], 0.0f, 1.0f);
    s.panorama = MP_UI_GetPanoramaMode() != 0;
    s.luminancePlane = plane;
    MP_FrameRunRows(MP_calcLuminanceBand, MP_FrameTask(s), height, MP_FrameBandCount());
    MP_FrameRunValueBands(MP_BandSplineLUTControl1, MP_FrameTask(s), MP_FrameValueSlicesCapped());
    s.maskingCurve = MP_curveTable2;
    s.flatCurve = std::all_of(MP_curveTable2, MP_curveTable2 + MP_TABLE_SIZE,
                              [first = MP_curveTable2[0]](float m) { return m == first; });
    return MP_FrameRunPasses(s.blend ? MP_FrameBlendBand<State, stretched> : rowsBand, MP_FrameTask(s), height, 8);
}

int MP_calcPixelSubSharpen(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                           MP_Params* params)
{
    using namespace sharpen;
    const uint64_t pixels = MP_FramePixels(width, height);
    if (int result; MP_FrameSizeDone(pixels, &result))
        return result;
    if (MP_prepareGeometry(width, height, 2, params) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    unsigned short* plane = planeOf(pixels);
    if (!plane)
        return MP_OUTOFMEMORY;
    SubState s;
    MP_FrameSetImages(s, width, height, source, destination, params);
    s.amount = MP_clamp(params->p[0][0], 0.0f, 1.0f);
    s.pull = static_cast<int>(MP_clamp(params->p[1][0], 0.0f, 1.5f) * 16384.0f);
    s.panorama = MP_UI_GetPanoramaMode() != 0;
    s.shapes = params->geometry_needed != 0;
    s.luminancePlane = plane;
    MP_FrameRunRows(MP_calcLuminanceBand, MP_FrameTask(s), height, MP_FrameBandCount());
    return MP_FrameRunPasses(subBand, MP_FrameTask(s), height, 8);
}
