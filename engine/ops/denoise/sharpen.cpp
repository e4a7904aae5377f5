// Sharpen by stretching each pixel's luminance inside the luminance range of its 3 x 3 neighbourhood: a
// pixel near the local minimum is darkened, one near the local maximum brightened, and the three channels
// are scaled by one common gain so hue and saturation stay. SubSharpen is the building block of the passes
// after a tone mapper: the same stretch with the range pulled towards the pixel by a weight J.
// Neighbourhoods are read only from luminance taken before any pixel is written, so both write the
// destination directly, also in place. Inner pixels run eight at a time on AVX2 processors, with the plain
// pixel's operations in its order; the edge columns and the leftovers of a row take the plain pixel.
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

// Lowest and highest luminance of the 3 x 3 window of column x, from the rows above, at and below it (the
// edge row itself beyond the image) and the neighbour columns of MP_FrameNeighbourColumns. Leaving out the
// rows or columns beyond the image instead of repeating the edge gives the same two values.
inline void windowRange(int width, bool panorama, const unsigned short* up, const unsigned short* mid,
                        const unsigned short* down, int x, int& lo, int& hi)
{
    int left, right;
    MP_FrameNeighbourColumns(x, width, panorama, left, right);
    const int lc = mid[x];
    const int v[9] = {up[left], up[x], up[right], mid[left], lc, mid[right], down[left], down[x], down[right]};
    hi = lc, lo = lc;
    for (int n : v) {
        hi = MP_max(hi, n);
        lo = MP_min(lo, n);
    }
}

// The rows above, at and below an image row in a luminance plane or ring, clamped at the image's edges.
struct WindowRows {
    const unsigned short* up;
    const unsigned short* mid;
    const unsigned short* down;
};

// The luminance rows a band of the vector rows reads. With a ring (three rows, image row r in slot r mod 3)
// the band computes them itself, one row ahead of the row it writes, so the source is read once and no
// plane passes through memory; that needs a destination apart from the source, since the rows above and
// below the band belong to other bands, which may already have written them in place. Without a ring
// they come from the plane the driver finished before any band started.
class BandRows {
public:
    BandRows(const MP_BandState& s, unsigned short* ring, int firstRow)
        : s_(s), ring_(ring), width_(static_cast<size_t>(s.width))
    {
        if (!ring_)
            return;
        if (firstRow > 0)
            fill(firstRow - 1);
        fill(firstRow);
    }

    // The window rows of row y; the band asks for its rows in order.
    WindowRows next(int y)
    {
        if (ring_ && y + 1 < s_.height)
            fill(y + 1);
        return {row(MP_max(y - 1, 0)), row(y), row(MP_min(y + 1, s_.height - 1))};
    }

private:
    const unsigned short* row(int y) const
    {
        return ring_ ? ring_ + width_ * static_cast<size_t>(y % 3) : s_.luminancePlane + width_ * y;
    }

    void fill(int y)
    {
        MP_BandState one;
        one.width = s_.width;
        one.height = 1;
        one.source = s_.source + 3 * width_ * y;
        one.luminancePlane = ring_ + width_ * static_cast<size_t>(y % 3);
        TaskFuncParams t{};
        t.params = s_.params;
        t.shared = &one;
        t.first_row = 0;
        t.end_row = 1;
        MP_calcLuminanceBand(t);
    }

    const MP_BandState& s_;
    unsigned short* ring_;
    size_t width_;
};

// Whether the vector rows run: an AVX2 processor and a row that holds a block besides its edge columns.
inline bool vectorRowsRun(int width) { return MP_VectorLevelNow() >= MP_VECTOR_AVX2 && width >= 10; }

// Work rows of the vector bands: `bands` blocks of `samples` values of T from the driver's block when
// `wanted`, else null. False when they are wanted and cannot be had.
template <class T>
inline bool takeBandRows(MP_FrameBlock& block, uint64_t samples, int bands, bool wanted, T*& rows)
{
    rows = nullptr;
    if (!wanted)
        return true;
    rows = static_cast<T*>(block.get(samples * static_cast<uint64_t>(bands) * sizeof(T)));
    return rows != nullptr;
}

// The ring of band t, or null for the plane.
inline unsigned short* ringOf(unsigned short* rings, int width, const TaskFuncParams& t)
{
    return rings ? rings + 3 * static_cast<size_t>(width) * static_cast<size_t>(t.band_index) : nullptr;
}

struct State : MP_BandState {
    float strength = 0.0f;  // s: share of the stretched result
    bool panorama = false;
    bool flatCurve = false;           // every masking curve entry is the first one, so the vector rows read it once
    unsigned short* rings = nullptr;  // three luminance rows per band (BandRows), or null for the plane
    float* gainRows = nullptr;        // one row of gains per band for the vector blending rows, or null
};

// Gain of the pixel at column x of plane row `mid`: 1 in a flat neighbourhood; otherwise
// (1 - s) + s ((1 - q) + q ratio) with q = min(1, spread * 20 / 65535) and ratio the position of the pixel's
// luminance in the halved range [mn / 2, mx / 2 + 32768] relative to its own luminance (0 for a black pixel).
inline float gain(const State& s, const unsigned short* up, const unsigned short* mid, const unsigned short* down,
                  int x)
{
    int lo, hi;
    windowRange(s.width, s.panorama, up, mid, down, x, lo, hi);
    const int lc = mid[x];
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

// One pixel as the frame's plain row loop does it (MP_FramePlainRows with MP_FrameMask), from window rows:
// the stretched colour, masked by the curve at the pixel's luminance, stored clamped and truncated. `in`
// is read before `out` is written.
inline void rowPixel(const State& s, const WindowRows& w, const unsigned short* in, unsigned short* out, int x)
{
    const float c[3] = {in[0] * MP_INV65535, in[1] * MP_INV65535, in[2] * MP_INV65535};
    const float g = gain(s, w.up, w.mid, w.down, x);
    const float m = s.maskingCurve[w.mid[x]];
    for (int k = 0; k < 3; ++k) {
        const float r = g * c[k];
        out[k] = MP_FrameTo16((1.0f - m) * c[k] + m * r);
    }
}

#if MP_HAVE_VECTOR_KERNELS
// Lowest, highest and centre luminance of the 3 x 3 windows of the eight pixels x .. x + 7, all with both
// neighbour columns inside the row, as 32-bit lanes.
struct Range8 {
    __m256i lo, hi, centre;
};

MP_TARGET_AVX2 inline Range8 range8(const WindowRows& w, int x)
{
    const unsigned short* rows[3] = {w.up + x, w.mid + x, w.down + x};
    const __m128i centre = _mm_loadu_si128(reinterpret_cast<const __m128i*>(w.mid + x));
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

// rowPixel for the eight pixels x .. x + 7 of a row (1 <= x, x + 9 <= width).
template <bool FlatCurve>
MP_TARGET_AVX2 void block8(const State& s, const WindowRows& rows, const unsigned short* in, unsigned short* out,
                           int x)
{
    const Range8 w = range8(rows, x);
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
    BandRows rows(s, ringOf(s.rings, s.width, t), t.first_row);
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* in = s.source + 3 * w * y;
        unsigned short* out = s.destination + 3 * w * y;
        const WindowRows window = rows.next(y);
        rowPixel(s, window, in, out, 0);
        int x = 1;
        for (; x + 9 <= s.width; x += 8)
            block8<FlatCurve>(s, window, in + 3 * x, out + 3 * x, x);
        for (; x < s.width; ++x)
            rowPixel(s, window, in + 3 * x, out + 3 * x, x);
    }
}

// gain() of every pixel of plane row y into g, eight at a time between the edge columns.
MP_TARGET_AVX2 void gainRow(const State& s, int y, float* g)
{
    const size_t w = static_cast<size_t>(s.width);
    const unsigned short* plane = s.luminancePlane;
    const WindowRows rows = {plane + w * MP_max(y - 1, 0), plane + w * y, plane + w * MP_min(y + 1, s.height - 1)};
    g[0] = gain(s, rows.up, rows.mid, rows.down, 0);
    int x = 1;
    for (; x + 9 <= s.width; x += 8)
        _mm256_storeu_ps(g + x, gain8(s, range8(rows, x)));
    for (; x < s.width; ++x)
        g[x] = gain(s, rows.up, rows.mid, rows.down, x);
}
#endif

// The blending rows. With gain rows the first pixel of a row that runs the operator takes the gains of the
// whole row eight at a time; the frame's blend is the same.
void blendBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
#if MP_HAVE_VECTOR_KERNELS
    if (s.gainRows) {
        float* gains = s.gainRows + static_cast<size_t>(s.width) * static_cast<size_t>(t.band_index);
        int row = -1;
        MP_FrameBlendRows(s, t, [&](const unsigned short*, const float* c, float* r, int x, int y) {
            if (y != row) {
                gainRow(s, y, gains);
                row = y;
            }
            r[0] = gains[x] * c[0];
            r[1] = gains[x] * c[1];
            r[2] = gains[x] * c[2];
        });
        return;
    }
#endif
    MP_FrameBlendBand<State, stretched>(t);
}

// The unblended rows: eight pixels at a time where the processor has AVX2 and a row holds a block.
void rowsBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
#if MP_HAVE_VECTOR_KERNELS
    // Rings exist only where the vector rows run.
    if (s.rings || vectorRowsRun(s.width)) {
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
    unsigned short* rings = nullptr;  // as State::rings
};

// Gain of a pixel of luminance lc whose window's range is [lo, hi]: with the range pulled towards lc by J
// (lo' = (16384 - P) lc + P lo, hi' likewise, in 1/16384), gain = 1 - c + c (l - Z) / ((H + 0.5 - Z)(l + 0.001)),
// Z and H being lo' and hi' over 32768 * 65535.
inline float subGainOf(const SubState& s, int lc, int lo, int hi)
{
    const int v = (16384 - s.pull) * lc;
    const float l = static_cast<float>(lc) / 65535.0f;
    const float z = static_cast<float>(v + s.pull * lo) * 4.656684e-10f;
    const float h = static_cast<float>(v + s.pull * hi) * 4.656684e-10f;
    return 1.0f - s.amount + s.amount * (l - z) / ((h + 0.5f - z) * (l + 0.001f));
}

// Gain of pixel (x, y) from the plane. Without panorama mode rows are clamped and only columns inside the
// image are used; in panorama mode columns wrap and only rows inside the image are used.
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
    return subGainOf(s, lc, lo, hi);
}

// Pixel x of the rows `in` and `out` of row y, of gain gainAt(), in the local shapes' opacity g (1 without
// shapes).
template <class Gain>
inline void subPixel(const SubState& s, const unsigned short* in, unsigned short* out, int x, int y, Gain&& gainAt)
{
    float g = 1.0f;
    if (s.shapes) {
        g = MP_calcGeometryMethodOpacity(x, y, s.width, s.height, 2, s.params);
        if (g <= 0.0f) {
            out[3 * x] = in[3 * x], out[3 * x + 1] = in[3 * x + 1], out[3 * x + 2] = in[3 * x + 2];
            return;
        }
    }
    const float gn = gainAt();
    for (int k = 0; k < 3; ++k) {
        const float ch = static_cast<float>(in[3 * x + k]);
        const float value = MP_fmin(ch * gn, 65535.0f);
        out[3 * x + k] = MP_FrameClamp16(g < 1.0f ? (1.0f - g) * ch + g * value : value);
    }
}

#if MP_HAVE_VECTOR_KERNELS
// subPixel for the eight pixels x .. x + 7 of a row (1 <= x, x + 9 <= width) where the shapes' opacity is
// 1 or there are no shapes.
MP_TARGET_AVX2 void subBlock8(const SubState& s, const WindowRows& rows, const unsigned short* in,
                              unsigned short* out, int x)
{
    const Range8 w = range8(rows, x);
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
    BandRows rows(s, ringOf(s.rings, s.width, t), t.first_row);
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* in = s.source + 3 * w * y;
        unsigned short* out = s.destination + 3 * w * y;
        const WindowRows window = rows.next(y);
        auto pixel = [&](int x) {
            subPixel(s, in, out, x, y, [&] {
                int lo, hi;
                windowRange(s.width, s.panorama, window.up, window.mid, window.down, x, lo, hi);
                return subGainOf(s, window.mid[x], lo, hi);
            });
        };
        pixel(0);
        int x = 1;
        for (; x + 9 <= s.width; x += 8) {
            bool whole = true;
            for (int i = 0; s.shapes && whole && i < 8; ++i)
                whole = MP_calcGeometryMethodOpacity(x + i, y, s.width, s.height, 2, s.params) >= 1.0f;
            if (whole) {
                subBlock8(s, window, in + 3 * x, out + 3 * x, x);
                continue;
            }
            for (int i = 0; i < 8; ++i)
                pixel(x + i);
        }
        for (; x < s.width; ++x)
            pixel(x);
    }
}
#endif

void subBand(TaskFuncParams t)
{
    const SubState& s = MP_FrameState<SubState>(t);
#if MP_HAVE_VECTOR_KERNELS
    if (s.rings || vectorRowsRun(s.width)) {
        subVectorRows(s, t);
        return;
    }
#endif
    const size_t rowLength = static_cast<size_t>(s.width) * 3;
    for (int y = t.first_row; y < t.end_row; ++y)
        for (int x = 0; x < s.width; ++x)
            subPixel(s, s.source + rowLength * y, s.destination + rowLength * y, x, y,
                     [&] { return subGain(s, x, y); });
}

// The luminance plane of the two drivers in the engine scratch buffer, filled; null when it cannot be had.
unsigned short* filledPlane(MP_BandState& s, uint64_t pixels)
{
    s.luminancePlane = static_cast<unsigned short*>(MP_FrameScratch(pixels * sizeof(unsigned short)));
    if (s.luminancePlane)
        MP_FrameRunRows(MP_calcLuminanceBand, MP_FrameTask(s), s.height, MP_FrameBandCount());
    return s.luminancePlane;
}

}  // namespace sharpen

int MP_calcPixelSharpen(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                        MP_Params* params)
{
    using namespace sharpen;
    const uint64_t pixels = MP_FramePixels(width, height);
    if (int result; MP_FrameSizeDone(pixels, &result))
        return result;
    State s;
    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FrameSetImages(s, width, height, source, destination, params);
    s.strength = MP_clamp(params->p[0][0], 0.0f, 1.0f);
    s.panorama = MP_UI_GetPanoramaMode() != 0;
    // The blending rows mask by the plane; the unblended vector rows take their luminance from a ring
    // where they write a separate image.
    static thread_local MP_FrameBlock rows;
    const bool vector = vectorRowsRun(width);
    const int bands = MP_FrameBandCount();
    if (s.blend ? !takeBandRows(rows, static_cast<uint64_t>(width), bands, vector, s.gainRows)
                : !takeBandRows(rows, 3 * static_cast<uint64_t>(width), bands, vector && source != destination, s.rings))
        return MP_OUTOFMEMORY;
    if (!s.rings && !filledPlane(s, pixels))
        return MP_OUTOFMEMORY;
    MP_FrameRunValueBands(MP_BandSplineLUTControl1, MP_FrameTask(s), MP_FrameValueSlicesCapped());
    s.maskingCurve = MP_curveTable2;
    s.flatCurve = std::all_of(MP_curveTable2, MP_curveTable2 + MP_TABLE_SIZE,
                              [first = MP_curveTable2[0]](float m) { return m == first; });
    return MP_FrameRunPasses(s.blend ? blendBand : rowsBand, MP_FrameTask(s), height, 8);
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
    SubState s;
    MP_FrameSetImages(s, width, height, source, destination, params);
    s.amount = MP_clamp(params->p[0][0], 0.0f, 1.0f);
    s.pull = static_cast<int>(MP_clamp(params->p[1][0], 0.0f, 1.5f) * 16384.0f);
    s.panorama = MP_UI_GetPanoramaMode() != 0;
    s.shapes = params->geometry_needed != 0;
    static thread_local MP_FrameBlock rings;
    if (!takeBandRows(rings, 3 * static_cast<uint64_t>(width), MP_FrameBandCount(),
                      vectorRowsRun(width) && source != destination, s.rings))
        return MP_OUTOFMEMORY;
    if (!s.rings && !filledPlane(s, pixels))
        return MP_OUTOFMEMORY;
    return MP_FrameRunPasses(subBand, MP_FrameTask(s), height, 8);
}
