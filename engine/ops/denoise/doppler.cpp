// Doppler: each pixel becomes the mean of its square neighbourhood with every neighbour weighted by how far
// its luminance lies from the pixel's own, times a spatial weight. Neighbours of equal luminance do not
// count and strongly differing ones dominate, so an isolated outlier takes the colour of its surroundings
// while they take its colour, and near an edge each side takes on colour from the other: edges and points
// are doubled. The result is built in the engine scratch image, so source and destination may be one.
#include <cstring>
#include <memory>

#include "engine/core/codes.h"
#include "engine/core/curves.h"
#include "engine/core/mathutil.h"
#include "engine/core/params.h"
#include "engine/core/settings/calc.h"
#include "engine/core/settings/record.h"
#include "engine/core/vectorintrinsics.h"
#include "engine/ops/denoise/drivers.h"
#include "engine/ops/denoise/finish.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/frame/rgblanes.h"
#include "engine/ops/frame/valuebands.h"
#include "engine/ops/frame/window.h"

namespace doppler {

constexpr int kMaxRadius = 20;  // the spatial table's half-size
constexpr int kSide = 2 * kMaxRadius + 1;

struct State : MP_BandState {
    int radius = 1;  // R'
    bool panorama = false;
    bool vector = false;  // the eight-pixel kernel runs
    float spatial[kSide * kSide] = {};  // W(dx, dy) at (dy + R') * kSide + dx + R', already divided by 65535
};

// The weight sum and the weighted colour sums of one pixel's window.
struct Sums {
    float w = 0.0f, r = 0.0f, g = 0.0f, b = 0.0f;
};

// The pixel's luminance 0..65535 from its colour c (0..1).
inline int luminanceOf(const MP_Params* p, const float* c)
{
    return MP_toInt((p->lumg * c[1] + p->lumr * c[0] + p->lumb * c[2]) * 65535.0f, 0, 65535);
}

// The window sums of (x, y), whose luminance is a, one neighbour after the other: rows from the top,
// columns from the left.
inline Sums windowSums(const State& s, int a, int x, int y)
{
    const int r = s.radius, w = s.width;
    const size_t width = static_cast<size_t>(w);
    Sums t;
    const int dyFirst = MP_max(-r, -y), dyLast = MP_min(r, s.height - 1 - y);
    const bool inside = x - r >= 0 && x + r < w;
    for (int dy = dyFirst; dy <= dyLast; ++dy) {
        const size_t row = width * static_cast<size_t>(y + dy);
        const float* weights = s.spatial + (dy + r) * kSide + r;
        auto sample = [&](int dx, int column) {
            const size_t i = row + static_cast<size_t>(column);
            const int l = s.luminancePlane[i];
            const float omega = static_cast<float>(l > a ? l - a : a - l) * weights[dx];
            const unsigned short* n = s.source + 3 * i;
            t.w += omega;
            t.r += omega * n[0];
            t.g += omega * n[1];
            t.b += omega * n[2];
        };
        if (inside) {
            for (int dx = -r; dx <= r; ++dx)
                sample(dx, x + dx);
        } else if (!s.panorama) {
            for (int dx = MP_max(-r, -x); dx <= MP_min(r, w - 1 - x); ++dx)
                sample(dx, x + dx);
        } else {
            for (int dx = -r; dx <= r; ++dx)
                sample(dx, MP_WindowWrap(x + dx, w));
        }
    }
    return t;
}

// The difference-weighted mean of the window, or the pixel's own colour when every window pixel has its
// luminance a; then masked by the curve at a. c is the pixel's colour 0..1.
inline void colourOf(const State& s, const float* c, int a, const Sums& t, float* v)
{
    const float m = s.maskingCurve[a];
    if (!(t.w > 0.0f)) {
        v[0] = c[0], v[1] = c[1], v[2] = c[2];
        return;
    }
    const float mean[3] = {t.r * (1.0f / 65535.0f) / t.w, t.g * (1.0f / 65535.0f) / t.w, t.b * (1.0f / 65535.0f) / t.w};
    for (int k = 0; k < 3; ++k)
        v[k] = (1.0f - m) * c[k] + m * mean[k];
}

inline void dopplerColour(const State& s, const float* c, int x, int y, float* v)
{
    const int a = luminanceOf(s.params, c);
    colourOf(s, c, a, windowSums(s, a, x, y), v);
}

inline void colourOfPixel(const unsigned short* in, float* c)
{
    c[0] = in[0] * MP_INV65535, c[1] = in[1] * MP_INV65535, c[2] = in[2] * MP_INV65535;
}

// Work memory of a band worker on the eight-pixel path. The window's rows are kept as float planes of
// luminance, red, green and blue, each row widened by R' columns on either side that hold zeros, or in
// panorama mode the columns that wrap there; a row is converted when it first enters the window and its
// slot (row modulo 2 R' + 1) is taken over by the row that follows it out.
struct RowWork {
    float* rows = nullptr;
    size_t stride = 0;  // floats of one widened row plane
    int slots = 0;
    int rowIn[kSide] = {};  // the image row each slot holds, -1 for none
    int* centres = nullptr;  // the luminance of the row's pixels
    float* sums[4] = {};  // weight, red, green and blue sums of the row's pixels
    float* colours[3] = {};  // red, green and blue of the row's pixels

    // Plane k (0 luminance, 1..3 red, green, blue) of image row y, at its column 0.
    float* plane(int y, int k) const
    {
        return rows + (static_cast<size_t>(y % slots) * 4 + static_cast<size_t>(k)) * stride +
               static_cast<size_t>(slots / 2);
    }
};

bool prepareWork(const State& s, RowWork& work)
{
    static thread_local MP_FrameBlock block;
    const size_t w = static_cast<size_t>(s.width), r = static_cast<size_t>(s.radius);
    work.slots = static_cast<int>(2 * r + 1);
    work.stride = w + 2 * r;
    const size_t ringFloats = static_cast<size_t>(work.slots) * 4 * work.stride;
    auto* memory = static_cast<float*>(block.get((ringFloats + 8 * w) * sizeof(float)));
    if (!memory)
        return false;
    work.rows = memory;
    work.centres = reinterpret_cast<int*>(memory + ringFloats);
    for (int k = 0; k < 4; ++k)
        work.sums[k] = memory + ringFloats + (1 + k) * w;
    for (int k = 0; k < 3; ++k)
        work.colours[k] = memory + ringFloats + (5 + k) * w;
    for (int& row : work.rowIn)
        row = -1;
    return true;
}

#if MP_HAVE_VECTOR_KERNELS
// Converts the rows of the window of row y that its slots do not hold yet.
MP_TARGET_AVX2 void fillWindowRows(const State& s, RowWork& work, int y)
{
    const int r = s.radius, w = s.width;
    for (int row = MP_max(0, y - r); row <= MP_min(s.height - 1, y + r); ++row) {
        int& held = work.rowIn[row % work.slots];
        if (held == row)
            continue;
        held = row;
        const unsigned short* lum = s.luminancePlane + static_cast<size_t>(w) * row;
        const unsigned short* in = s.source + 3 * static_cast<size_t>(w) * row;
        float* out[4];
        for (int k = 0; k < 4; ++k)
            out[k] = work.plane(row, k);
        auto single = [&](int column) {
            const int from = column >= 0 && column < w ? column : s.panorama ? MP_WindowWrap(column, w) : -1;
            if (from < 0) {
                out[0][column] = out[1][column] = out[2][column] = out[3][column] = 0.0f;
                return;
            }
            out[0][column] = lum[from];
            out[1][column] = in[3 * from];
            out[2][column] = in[3 * from + 1];
            out[3][column] = in[3 * from + 2];
        };
        for (int column = -r; column < 0; ++column)
            single(column);
        int column = 0;
        for (; column + 8 <= w; column += 8) {
            const __m128i l = _mm_loadu_si128(reinterpret_cast<const __m128i*>(lum + column));
            _mm256_storeu_ps(out[0] + column, _mm256_cvtepi32_ps(_mm256_cvtepu16_epi32(l)));
            const MP_RgbPixels8 pixels = MP_RgbLoad8(in + 3 * static_cast<size_t>(column));
            for (int k = 0; k < 3; ++k)
                _mm256_storeu_ps(out[1 + k] + column, MP_RgbChannel(pixels, k));
        }
        for (; column < w + r; ++column)
            single(column);
    }
}

// Eight pixels' luminance as floats and their four running sums.
struct Lanes {
    __m256 centre, w, r, g, b;
};

MP_TARGET_AVX2 inline Lanes startLanes(const int* centres)
{
    const __m256 zero = _mm256_setzero_ps();
    return {_mm256_cvtepi32_ps(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(centres))), zero, zero, zero, zero};
}

MP_TARGET_AVX2 inline void storeLanes(const Lanes& l, float* const* sums, int x)
{
    _mm256_storeu_ps(sums[0] + x, l.w);
    _mm256_storeu_ps(sums[1] + x, l.r);
    _mm256_storeu_ps(sums[2] + x, l.g);
    _mm256_storeu_ps(sums[3] + x, l.b);
}

// One neighbour of each lane, at `at` in the planes from `lum` on (`stride` floats apart). Where Masked,
// the lanes whose neighbour column (x + lane + at) lies outside 0..width - 1 add a weight of zero, which
// leaves their sums as they are.
template <bool Masked>
MP_TARGET_AVX2 __attribute__((always_inline)) inline void addNeighbour(Lanes& l, const float* lum, size_t stride,
                                                                      int at, __m256 weight, int x, int width)
{
    const __m256 magnitude = _mm256_castsi256_ps(_mm256_set1_epi32(0x7fffffff));
    __m256 omega = _mm256_mul_ps(_mm256_and_ps(_mm256_sub_ps(_mm256_loadu_ps(lum + at), l.centre), magnitude), weight);
    if constexpr (Masked) {
        const __m256i column = _mm256_add_epi32(_mm256_set1_epi32(x + at), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
        const __m256i inside = _mm256_and_si256(_mm256_cmpgt_epi32(column, _mm256_set1_epi32(-1)),
                                                _mm256_cmpgt_epi32(_mm256_set1_epi32(width), column));
        omega = _mm256_and_ps(omega, _mm256_castsi256_ps(inside));
    }
    l.w = _mm256_add_ps(l.w, omega);
    l.r = _mm256_add_ps(l.r, _mm256_mul_ps(omega, _mm256_loadu_ps(lum + stride + at)));
    l.g = _mm256_add_ps(l.g, _mm256_mul_ps(omega, _mm256_loadu_ps(lum + 2 * stride + at)));
    l.b = _mm256_add_ps(l.b, _mm256_mul_ps(omega, _mm256_loadu_ps(lum + 3 * stride + at)));
}

// The window sums of Groups (1 or 2) * 8 pixels from column x of row y, each lane in the order of
// windowSums: a neighbour's weight |l - a| W is the same product of exact floats.
template <int Groups, bool Masked>
MP_TARGET_AVX2 void groupSums(const State& s, RowWork& work, int x, int y)
{
    const int r = s.radius, width = s.width;
    const size_t stride = work.stride;
    Lanes first = startLanes(work.centres + x), second = Groups > 1 ? startLanes(work.centres + x + 8) : first;
    const int dyFirst = MP_max(-r, -y), dyLast = MP_min(r, s.height - 1 - y);
    for (int dy = dyFirst; dy <= dyLast; ++dy) {
        const float* lum = work.plane(y + dy, 0) + x;
        const float* weights = s.spatial + (dy + r) * kSide + r;
        for (int dx = -r; dx <= r; ++dx) {
            const __m256 weight = _mm256_broadcast_ss(weights + dx);
            addNeighbour<Masked>(first, lum, stride, dx, weight, x, width);
            if constexpr (Groups > 1)
                addNeighbour<Masked>(second, lum, stride, dx + 8, weight, x, width);
        }
    }
    storeLanes(first, work.sums, x);
    if constexpr (Groups > 1)
        storeLanes(second, work.sums, x + 8);
}

// The luminance of eight pixels from `in` as luminanceOf gives it: MP_toInt's clamp is trunc(min(max(v, 0),
// 65535)) with NaN going to 0.
MP_TARGET_AVX2 inline __m256i groupCentres(const MP_Params* p, const MP_RgbPixels8& in)
{
    const __m256 scale = _mm256_set1_ps(MP_INV65535);
    const __m256 r = _mm256_mul_ps(MP_RgbChannel(in, 0), scale), g = _mm256_mul_ps(MP_RgbChannel(in, 1), scale),
                 b = _mm256_mul_ps(MP_RgbChannel(in, 2), scale);
    const __m256 gr = _mm256_add_ps(_mm256_mul_ps(_mm256_set1_ps(p->lumg), g),
                                    _mm256_mul_ps(_mm256_set1_ps(p->lumr), r));
    __m256 l = _mm256_add_ps(gr, _mm256_mul_ps(_mm256_set1_ps(p->lumb), b));
    l = _mm256_mul_ps(l, _mm256_set1_ps(65535.0f));
    l = _mm256_min_ps(_mm256_max_ps(l, _mm256_setzero_ps()), _mm256_set1_ps(65535.0f));
    return _mm256_cvttps_epi32(l);
}

// colourOf for eight pixels from column x of row `in`, into the colour planes.
MP_TARGET_AVX2 inline void groupColours(const State& s, RowWork& work, const unsigned short* in, int x)
{
    const MP_RgbPixels8 pixels = MP_RgbLoad8(in + 3 * static_cast<size_t>(x));
    const __m256i centres = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(work.centres + x));
    const __m256 m = _mm256_i32gather_ps(s.maskingCurve, centres, 4);
    const __m256 sw = _mm256_loadu_ps(work.sums[0] + x);
    const __m256 some = _mm256_cmp_ps(sw, _mm256_setzero_ps(), _CMP_GT_OQ);
    const __m256 keep = _mm256_sub_ps(_mm256_set1_ps(1.0f), m);
    for (int k = 0; k < 3; ++k) {
        const __m256 c = _mm256_mul_ps(MP_RgbChannel(pixels, k), _mm256_set1_ps(MP_INV65535));
        const __m256 sum = _mm256_mul_ps(_mm256_loadu_ps(work.sums[1 + k] + x), _mm256_set1_ps(1.0f / 65535.0f));
        const __m256 mean = _mm256_div_ps(sum, sw);
        const __m256 v = _mm256_add_ps(_mm256_mul_ps(keep, c), _mm256_mul_ps(m, mean));
        _mm256_storeu_ps(work.colours[k] + x, _mm256_blendv_ps(c, v, some));
    }
}

// The sums of row y in pairs of groups of eight from column 0, a single group where one is left; groups
// whose window reaches past an edge mask those columns (in panorama mode the widened rows wrap instead).
// Returns the first column it left out.
int vectorRowSums(const State& s, RowWork& work, int y)
{
    fillWindowRows(s, work, y);
    const int w = s.width, r = s.radius;
    auto masked = [&](int x, int n) { return !s.panorama && (x - r < 0 || x + n - 1 + r >= w); };
    int x = 0;
    for (; x + 16 <= w; x += 16) {
        if (masked(x, 16))
            groupSums<2, true>(s, work, x, y);
        else
            groupSums<2, false>(s, work, x, y);
    }
    for (; x + 8 <= w; x += 8) {
        if (masked(x, 8))
            groupSums<1, true>(s, work, x, y);
        else
            groupSums<1, false>(s, work, x, y);
    }
    return x;
}

MP_TARGET_AVX2 int vectorCentres(const State& s, RowWork& work, const unsigned short* in)
{
    int x = 0;
    for (; x + 8 <= s.width; x += 8)
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(work.centres + x),
                            groupCentres(s.params, MP_RgbLoad8(in + 3 * static_cast<size_t>(x))));
    return x;
}

MP_TARGET_AVX2 int vectorColours(const State& s, RowWork& work, const unsigned short* in)
{
    int x = 0;
    for (; x + 8 <= s.width; x += 8)
        groupColours(s, work, in, x);
    return x;
}

// The row's colours as 16-bit samples, as MP_FrameTo16 gives them.
MP_TARGET_AVX2 int vectorStore(const RowWork& work, int width, unsigned short* out)
{
    const __m256 full = _mm256_set1_ps(65535.0f);
    int x = 0;
    for (; x + 8 <= width; x += 8) {
        __m128i o[3];
        for (int k = 0; k < 3; ++k)
            o[k] = MP_RgbClamped16(_mm256_mul_ps(_mm256_loadu_ps(work.colours[k] + x), full));
        MP_RgbStore8(out + 3 * static_cast<size_t>(x), o[0], o[1], o[2]);
    }
    return x;
}
#endif

// The colours of row y into the work's colour planes: luminance, sums and colours of the groups of eight
// from the eight-pixel kernels, the last columns that fill no group from the plain steps.
void rowColours(const State& s, RowWork& work, int y)
{
    const int w = s.width;
    const unsigned short* in = s.source + 3 * static_cast<size_t>(w) * y;
    int x = 0;
#if MP_HAVE_VECTOR_KERNELS
    x = vectorCentres(s, work, in);
#endif
    for (; x < w; ++x) {
        float c[3];
        colourOfPixel(in + 3 * x, c);
        work.centres[x] = luminanceOf(s.params, c);
    }
    x = 0;
#if MP_HAVE_VECTOR_KERNELS
    x = vectorRowSums(s, work, y);
#endif
    for (; x < w; ++x) {
        const Sums t = windowSums(s, work.centres[x], x, y);
        work.sums[0][x] = t.w, work.sums[1][x] = t.r, work.sums[2][x] = t.g, work.sums[3][x] = t.b;
    }
    x = 0;
#if MP_HAVE_VECTOR_KERNELS
    x = vectorColours(s, work, in);
#endif
    for (; x < w; ++x) {
        float c[3], v[3];
        colourOfPixel(in + 3 * x, c);
        const Sums t{work.sums[0][x], work.sums[1][x], work.sums[2][x], work.sums[3][x]};
        colourOf(s, c, work.centres[x], t, v);
        work.colours[0][x] = v[0], work.colours[1][x] = v[1], work.colours[2][x] = v[2];
    }
}

void plainBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const size_t w = static_cast<size_t>(s.width);
    RowWork work;
    const bool vector = s.vector && prepareWork(s, work);
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* in = s.source + 3 * w * y;
        unsigned short* out = s.destination + 3 * w * y;
        if (vector) {
            rowColours(s, work, y);
            int x = 0;
#if MP_HAVE_VECTOR_KERNELS
            x = vectorStore(work, s.width, out);
#endif
            for (; x < s.width; ++x)
                for (int k = 0; k < 3; ++k)
                    out[3 * x + k] = MP_FrameTo16(work.colours[k][x]);
            continue;
        }
        for (int x = 0; x < s.width; ++x) {
            float c[3];
            colourOfPixel(in + 3 * x, c);
            float v[3];
            dopplerColour(s, c, x, y, v);
            out[3 * x] = MP_FrameTo16(v[0]), out[3 * x + 1] = MP_FrameTo16(v[1]), out[3 * x + 2] = MP_FrameTo16(v[2]);
        }
    }
}

void blendBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    RowWork work;
    if (!s.vector || !prepareWork(s, work)) {
        MP_DenoiseFinishRows(s, t, [&s](const unsigned short*, const float* c, float* r, int x, int y) {
            dopplerColour(s, c, x, y, r);
        });
        return;
    }
    for (int y = t.first_row; y < t.end_row; ++y) {
        rowColours(s, work, y);
        TaskFuncParams row = t;
        row.first_row = y, row.end_row = y + 1;
        MP_DenoiseFinishRows(s, row, [&work](const unsigned short*, const float*, float* r, int x, int) {
            r[0] = work.colours[0][x], r[1] = work.colours[1][x], r[2] = work.colours[2][x];
        });
    }
}

}  // namespace doppler

int MP_calcPixelDoppler(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                        MP_Params* params)
{
    using namespace doppler;
    const uint64_t pixels = MP_FramePixels(width, height);
    if (int result; MP_FrameSizeDone(pixels, &result))
        return result;
    static thread_local MP_FrameBlock planeBlock;
    auto* plane = static_cast<unsigned short*>(planeBlock.get(pixels * 2));
    auto* scratch = plane ? static_cast<unsigned short*>(MP_FrameScratch(pixels * 6)) : nullptr;
    if (!scratch)
        return MP_OUTOFMEMORY;
    auto s = std::make_unique<State>();
    if (MP_FramePrepareBlend(*s, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FrameSetImages(*s, width, height, source, scratch, params);

    // R = trunc(quality * 9 + 1.01), 1..10; sigma = (sharpness * 0.5 + 0.5) R; mu = sharpness^0.75.
    const float quality = MP_clamp(params->p[0][0], 0.0f, 1.0f), sharpness = MP_clamp(params->p[1][0], 0.0f, 1.0f);
    const int r = MP_clampInt(static_cast<int>(quality * 9.0f + 1.01f), 0, kMaxRadius);
    const float sigma = (sharpness * 0.5f + 0.5f) * static_cast<float>(r);
    const float mu = MP_pow(sharpness, 0.75f);
    s->radius = r;
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx)
            s->spatial[(dy + r) * kSide + dx + r] =
                ((1.0f - mu) + mu * MP_exp(-static_cast<float>(dx * dx + dy * dy) / (sigma * sigma))) / 65535.0f;
    s->panorama = MP_UI_GetPanoramaMode() != 0;
    s->vector = MP_HAVE_VECTOR_KERNELS && MP_VectorLevelNow() >= MP_VECTOR_AVX2;
    s->luminancePlane = plane;
    MP_FrameRunRows(MP_calcLuminanceBand, MP_FrameTask(*s), height, MP_FrameBandCount());
    MP_FrameRunValueBands(MP_calcCurveLUTBandC2, MP_FrameTask(*s), MP_FrameValueSlices());
    s->maskingCurve = MP_curveTable2;
    // Costly rows: progress after every fourth step for large radii, every eighth for small ones.
    const int result = MP_FrameRunPasses(s->blend ? blendBand : plainBand, MP_FrameTask(*s), height, r > 4 ? 4 : 8);
    if (result == MP_SUCCESS)
        std::memcpy(destination, scratch, pixels * 6);
    return result;
}
