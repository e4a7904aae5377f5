#include "engine/core/services/rescale.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <memory>
#include <new>

#include "engine/core/codes.h"
#include "engine/core/turnlanes.h"
#include "engine/core/mathutil.h"
#include "engine/core/samplers.h"
#include "engine/core/settings/calc.h"
#include "engine/core/settings/image.h"
#include "engine/core/buffers.h"
#include "engine/core/tables.h"
#include "engine/core/tasks.h"

namespace {

template <typename T>
std::unique_ptr<T[]> tryAllocate(size_t count)
{
    return std::unique_ptr<T[]>(new (std::nothrow) T[count]);
}

struct RescaleArgs {
    float W, H, S, SW, SH, x0, y0, x1, y1;
    const uint16_t* src;
    uint16_t* dst;
};

enum class Method { None, Copy, Bilinear, Box };

// Every size and coordinate must be finite and well inside the int range, and the source at least one
// pixel, before anything is truncated to int or used as an index.
bool usable(const RescaleArgs& a)
{
    if (!a.src || !a.dst || !(a.W > 0.0f) || !(a.H > 0.0f))
        return false;
    const float limit = 1073741824.0f;  // 2^30
    for (float v : {a.W, a.H, a.S, a.SW, a.SH, a.x0, a.y0, a.x1, a.y1})
        if (!(std::fabs(v) < limit))
            return false;
    return a.SW >= 1.0f && a.SH >= 1.0f && a.S >= 0.0f;
}

Method chooseMethod(const RescaleArgs& a)
{
    if (!usable(a))
        return Method::None;
    const float cropW = a.x1 - a.x0, cropH = a.y1 - a.y0;
    if (cropW == a.W && cropH == a.H)
        return Method::Copy;
    if (cropW / a.W < 2.0f || cropH / a.H < 2.0f)
        return Method::Bilinear;
    return Method::Box;
}

void copyOneToOne(const RescaleArgs& a)
{
    const int w = static_cast<int>(a.W), h = static_cast<int>(a.H);
    const size_t srcRow = static_cast<size_t>(a.SW), dstRow = static_cast<size_t>(a.S);
    const int x0 = static_cast<int>(a.x0), y0 = static_cast<int>(a.y0);
    for (int r = 0; r < h; ++r)
        std::memcpy(a.dst + dstRow * r * 3, a.src + ((y0 + r) * srcRow + x0) * 3,
                    static_cast<size_t>(w) * 3 * sizeof(uint16_t));
}

// The two source lines around position p (column or row) clamped to 0..size - 1, and the 14-bit weight
// of the second. Positions left of or above the source (never passed by callers) take weight 0 so the
// fixed-point products stay inside 32 bits.
struct Taps {
    int a, b, weight;
};

Taps bilinearTaps(float p, float size)
{
    const int i = static_cast<int>(p);
    const int last = static_cast<int>(size) - 1;
    int a = std::max(i, 0);
    if (size <= static_cast<float>(a))
        a = last;
    int b = std::max(a + 1, 0);
    if (size <= static_cast<float>(b))
        b = last;
    const int weight = static_cast<int>((p - static_cast<float>(i)) * 16384.0f);
    return {a, b, std::max(weight, 0)};
}

// One call's prepared state: the arguments in int form, the steps and the column tables. Lives on the
// launcher's stack; the bands only read it.
struct Rescale {
    RescaleArgs a;
    int w, h, stride, srcWidth, srcHeight;
    float stepX, stepY;
    std::unique_ptr<Taps[]> columns;     // bilinear: one entry per destination column
    std::unique_ptr<int[]> boxFirst;     // box: first source column of each destination column
    std::unique_ptr<size_t[]> boxStart;  // box: weights of column i are boxWeights[boxStart[i] .. boxStart[i + 1])
    std::unique_ptr<float[]> boxWeights;
};

void prepareCommon(Rescale& r, const RescaleArgs& a)
{
    r.a = a;
    r.w = static_cast<int>(a.W);
    r.h = static_cast<int>(a.H);
    r.stride = static_cast<int>(a.S);
    r.srcWidth = static_cast<int>(a.SW);
    r.srcHeight = static_cast<int>(a.SH);
    r.stepX = (a.x1 - a.x0) / a.W;
    r.stepY = (a.y1 - a.y0) / a.H;
}

float sourceX(const Rescale& r, int i) { return static_cast<float>(i) * r.stepX + r.a.x0; }
float sourceY(const Rescale& r, int j) { return static_cast<float>(j) * r.stepY + r.a.y0; }

bool prepareBilinear(Rescale& r)
{
    r.columns = tryAllocate<Taps>(static_cast<size_t>(std::max(r.w, 1)));
    if (!r.columns)
        return false;
    for (int i = 0; i < r.w; ++i)
        r.columns[i] = bilinearTaps(sourceX(r, i), r.a.SW);
    return true;
}

// Box weight of source line k between the positions p0 and p1 whose lines are first..last: the part of
// the line inside [p0, p1), with the first rule winning when first == last. A boundary that falls exactly
// on a line edge adds that line with weight 0.
float boxWeight(int k, int first, int last, float p0, float p1)
{
    if (k == first)
        return static_cast<float>(k + 1) - p0;
    if (k == last)
        return p1 - static_cast<float>(k);
    return 1.0f;
}

bool prepareBox(Rescale& r)
{
    const size_t w = static_cast<size_t>(std::max(r.w, 1));
    r.boxFirst = tryAllocate<int>(w);
    r.boxStart = tryAllocate<size_t>(w + 1);
    if (!r.boxFirst || !r.boxStart)
        return false;
    size_t total = 0;
    for (int i = 0; i < r.w; ++i) {
        const int xa = std::max(static_cast<int>(sourceX(r, i)), 0);
        const int xb = std::min(static_cast<int>(sourceX(r, i + 1)), r.srcWidth - 1);
        r.boxFirst[i] = xa;
        r.boxStart[i] = total;
        total += static_cast<size_t>(std::max(xb - xa + 1, 0));
    }
    r.boxStart[r.w] = total;
    r.boxWeights = tryAllocate<float>(std::max<size_t>(total, 1));
    if (!r.boxWeights)
        return false;
    for (int i = 0; i < r.w; ++i) {
        const float sx0 = sourceX(r, i), sx1 = sourceX(r, i + 1);
        const int xa = r.boxFirst[i];
        const int xb = xa + static_cast<int>(r.boxStart[i + 1] - r.boxStart[i]) - 1;
        float* weights = r.boxWeights.get() + r.boxStart[i];
        for (int x = xa; x <= xb; ++x)
            weights[x - xa] = boxWeight(x, xa, xb, sx0, sx1);
    }
    return true;
}

void bilinearRows(const Rescale& r, int firstRow, int endRow)
{
    const size_t srcRow = static_cast<size_t>(r.srcWidth) * 3;
    const Taps* columns = r.columns.get();
    for (int j = firstRow; j < endRow; ++j) {
        const Taps ty = bilinearTaps(sourceY(r, j), r.a.SH);
        const int fy = ty.weight, gy = 16384 - fy;
        const uint16_t* rowA = r.a.src + srcRow * ty.a;
        const uint16_t* rowC = r.a.src + srcRow * ty.b;
        uint16_t* out = r.a.dst + static_cast<size_t>(r.stride) * 3 * j;
        for (int i = 0; i < r.w; ++i) {
            const int xa = columns[i].a * 3, xb = columns[i].b * 3;
            const int fx = columns[i].weight, gx = 16384 - fx;
            for (int c = 0; c < 3; ++c) {
                // Vertical blend first, then horizontal, each rounded down to 16 bits.
                const int left = (rowA[xa + c] * gy + rowC[xa + c] * fy) >> 14;
                const int right = (rowA[xb + c] * gy + rowC[xb + c] * fy) >> 14;
                out[3 * i + c] = static_cast<uint16_t>((left * gx + right * fx) >> 14);
            }
        }
    }
}

void planeRows(const Rescale& r, int firstRow, int endRow)
{
    const size_t srcRow = static_cast<size_t>(r.srcWidth);
    const Taps* columns = r.columns.get();
    for (int j = firstRow; j < endRow; ++j) {
        const Taps ty = bilinearTaps(sourceY(r, j), r.a.SH);
        const int fy = ty.weight, gy = 16384 - fy;
        const uint16_t* rowA = r.a.src + srcRow * ty.a;
        const uint16_t* rowC = r.a.src + srcRow * ty.b;
        uint16_t* out = r.a.dst + static_cast<size_t>(r.stride) * j;
        for (int i = 0; i < r.w; ++i) {
            const int xa = columns[i].a, xb = columns[i].b;
            const int fx = columns[i].weight;
            const int left = (rowA[xa] * gy + rowC[xa] * fy) >> 14;
            const int right = (rowA[xb] * gy + rowC[xb] * fy) >> 14;
            out[i] = static_cast<uint16_t>((left * (16384 - fx) + right * fx) >> 14);
        }
    }
}

uint16_t boxResult(float sum, float inverse)
{
    const float v = sum * inverse;  // at most 65535 up to float rounding of long sums
    return static_cast<uint16_t>(v < 65535.0f ? static_cast<int>(v) : 65535);
}

void boxRows(const Rescale& r, int firstRow, int endRow)
{
    const size_t srcRow = static_cast<size_t>(r.srcWidth) * 3;
    for (int j = firstRow; j < endRow; ++j) {
        const float sy0 = sourceY(r, j), sy1 = sourceY(r, j + 1);
        const int ya = std::max(static_cast<int>(sy0), 0);
        const int yb = std::min(static_cast<int>(sy1), r.srcHeight - 1);
        uint16_t* out = r.a.dst + static_cast<size_t>(r.stride) * 3 * j;
        for (int i = 0; i < r.w; ++i) {
            const float* wx = r.boxWeights.get() + r.boxStart[i];
            const int count = static_cast<int>(r.boxStart[i + 1] - r.boxStart[i]);
            float s0 = 0.0f, s1 = 0.0f, s2 = 0.0f, ws = 0.0f;
            for (int y = ya; y <= yb; ++y) {
                const float wy = boxWeight(y, ya, yb, sy0, sy1);
                const uint16_t* p = r.a.src + srcRow * y + static_cast<size_t>(r.boxFirst[i]) * 3;
                for (int k = 0; k < count; ++k) {
                    const float w = wx[k] * wy;
                    s0 += w * static_cast<float>(p[3 * k]);
                    s1 += w * static_cast<float>(p[3 * k + 1]);
                    s2 += w * static_cast<float>(p[3 * k + 2]);
                    ws += w;
                }
            }
            if (!(ws > 0.0f)) {  // only degenerate crops give no weight at all
                out[3 * i] = out[3 * i + 1] = out[3 * i + 2] = 0;
                continue;
            }
            const float inverse = 1.0f / ws;
            out[3 * i] = boxResult(s0, inverse);
            out[3 * i + 1] = boxResult(s1, inverse);
            out[3 * i + 2] = boxResult(s2, inverse);
        }
    }
}

void bilinearBand(TaskFuncParams t) { bilinearRows(*static_cast<const Rescale*>(t.shared), t.first_row, t.end_row); }
void planeBand(TaskFuncParams t) { planeRows(*static_cast<const Rescale*>(t.shared), t.first_row, t.end_row); }
void boxBand(TaskFuncParams t) { boxRows(*static_cast<const Rescale*>(t.shared), t.first_row, t.end_row); }

void rescale(const RescaleArgs& a, bool banded)
{
    MP_StartTimer();  // callers log the time the resize took
    const Method method = chooseMethod(a);
    if (method == Method::None)
        return;
    if (method == Method::Copy) {
        copyOneToOne(a);
        return;
    }
    Rescale r;
    prepareCommon(r, a);
    const bool ready = method == Method::Box ? prepareBox(r) : prepareBilinear(r);
    if (!ready)
        return;
    void (*rows)(const Rescale&, int, int) = method == Method::Box ? boxRows : bilinearRows;
    if (!banded) {
        rows(r, 0, r.h);
        return;
    }
    TaskFuncParams tmpl{};
    tmpl.shared = &r;
    MP_MT_RunBands(method == Method::Box ? boxBand : bilinearBand, tmpl, r.h, MP_UI_GetThreadCount());
}

struct RotateShared {
    const uint16_t* src;
    uint16_t* work;
    const float* sine;
    int width, height;
    float angle, twist, inverseZoom, cx, cy;
    int tiled;
    uint16_t fill;  // outside the source: black or white
};

// Tiled positions far outside the image are brought back by whole periods first, so the sampler's wrap
// stays short (positions within one period of the image are passed unchanged).
float nearPeriod(float p, float size)
{
    return (p < -size || p >= 2.0f * size) ? std::fmod(p, size) : p;
}

// Source position of pixel x of row dy = y - cy below the centre: the radius scaled by zoom, the angle
// turned by the twist. Returns the table index the position's sine and cosine come from.
uint16_t rotateIndex(const RotateShared& s, float dx, float dy, float& len)
{
    const float r = std::sqrt(dx * dx + dy * dy);
    const float theta = std::atan2(dy, dx);
    len = s.inverseZoom * 0.9995f * r;
    // 10430.378 table steps per radian (65536 / 2 pi); the twist turns more with the distance.
    return MP_SineIndex((theta + s.angle + len * s.twist) * 10430.378f);
}

// The 16-bit bilinear sample at (sx, sy) into out[0..2]; false where the position gives the fill.
bool rotateSample(const RotateShared& s, float sx, float sy, int* out)
{
    const float w = static_cast<float>(s.width), h = static_cast<float>(s.height);
    MP_BilinearTaps t;
    if (!s.tiled && sx >= 0.0f && sx < w && sy >= 0.0f && sy < h)
        t = MP_tapsClampPositive(sx, sy, s.width, s.height);
    else if (s.tiled && std::isfinite(sx) && std::isfinite(sy))
        t = MP_tapsWrap(nearPeriod(sx, w), nearPeriod(sy, h), s.width, s.height);
    else
        return false;
    for (int c = 0; c < 3; ++c)
        out[c] = MP_bilinear16(s.src, t, c);
    return true;
}

// A sample on the 16-bit scale through the sampler's 0..1 texel and back, as the result keeps it.
uint16_t rotateResult(int v)
{
    return static_cast<uint16_t>(static_cast<int64_t>(MP_sampleToUnit(v) * 65535.0f));
}

void rotatePixel(const RotateShared& s, int x, float dy, uint16_t* out)
{
    float len;
    const uint16_t index = rotateIndex(s, static_cast<float>(x) - s.cx, dy, len);
    const float sx = s.cx - len * s.sine[index];
    const float sy = len * s.sine[static_cast<uint16_t>(index + 16384)] + s.cy;
    int v[3];
    if (!rotateSample(s, sx, sy, v)) {
        out[0] = out[1] = out[2] = s.fill;
        return;
    }
    for (int c = 0; c < 3; ++c)
        out[c] = rotateResult(v[c]);
}

#if MP_HAVE_VECTOR_KERNELS
// Pixels x .. x + 7 of a row dy = y - cy below the centre, with rotatePixel's bits: the angle from a near
// atan2 taken at its two neighbouring floats (lanes whose table index they leave open take the library
// atan2), the sines as gathers, the samples pixel by pixel and the trip through 0..1 on float lanes.
MP_TARGET_AVX2 void rotateGroup(const RotateShared& s, int x, float dy, uint16_t* out)
{
    const __m256 dx = _mm256_sub_ps(
        _mm256_cvtepi32_ps(_mm256_add_epi32(_mm256_set1_epi32(x), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7))),
        _mm256_set1_ps(s.cx));
    const __m256 ry = _mm256_set1_ps(dy);
    const __m256 r = _mm256_sqrt_ps(_mm256_add_ps(_mm256_mul_ps(dx, dx), _mm256_mul_ps(ry, ry)));
    const __m256 len = _mm256_mul_ps(_mm256_set1_ps(s.inverseZoom * 0.9995f), r);
    const __m256 turn = _mm256_mul_ps(len, _mm256_set1_ps(s.twist));
    const __m256 angle = _mm256_set1_ps(s.angle), perRadian = _mm256_set1_ps(10430.378f);
    __m256 low, high;
    turnlanes::neighbours(turnlanes::atan2Near(ry, dx), low, high);
    const __m256i index = _mm256_cvttps_epi32(_mm256_mul_ps(_mm256_add_ps(_mm256_add_ps(low, angle), turn), perRadian));
    const __m256i last = _mm256_cvttps_epi32(_mm256_mul_ps(_mm256_add_ps(_mm256_add_ps(high, angle), turn), perRadian));
    const __m256i invalid = _mm256_set1_epi32(INT32_MIN);  // outside int range, or not a number
    const __m256i same = _mm256_andnot_si256(_mm256_cmpeq_epi32(index, invalid), _mm256_cmpeq_epi32(index, last));
    alignas(32) int indices[8];
    _mm256_store_si256(reinterpret_cast<__m256i*>(indices), index);
    alignas(32) float dxs[8], lens[8];
    _mm256_store_ps(dxs, dx);
    _mm256_store_ps(lens, len);
    for (unsigned open = ~static_cast<unsigned>(_mm256_movemask_ps(_mm256_castsi256_ps(same))) & 0xFFu; open;
         open &= open - 1) {
        const int i = __builtin_ctz(open);
        float unused;
        indices[i] = rotateIndex(s, dxs[i], dy, unused);
    }
    const __m256i mask = _mm256_set1_epi32(0xFFFF);
    const __m256i sineIndex = _mm256_and_si256(_mm256_load_si256(reinterpret_cast<const __m256i*>(indices)), mask);
    const __m256i cosineIndex = _mm256_and_si256(_mm256_add_epi32(sineIndex, _mm256_set1_epi32(16384)), mask);
    const __m256 sine = _mm256_i32gather_ps(s.sine, sineIndex, 4);
    const __m256 cosine = _mm256_i32gather_ps(s.sine, cosineIndex, 4);
    alignas(32) float xs[8], ys[8];
    _mm256_store_ps(xs, _mm256_sub_ps(_mm256_set1_ps(s.cx), _mm256_mul_ps(len, sine)));
    _mm256_store_ps(ys, _mm256_add_ps(_mm256_mul_ps(len, cosine), _mm256_set1_ps(s.cy)));
    // The samples, or the fill where a position has none (the trip through 0..1 keeps 0 and 65535).
    alignas(32) int v[24];
    unsigned filled = 0;
    if (!s.tiled) {
        alignas(16) uint16_t samples[25];
        const size_t total = static_cast<size_t>(s.width) * static_cast<size_t>(s.height) * 3;
        const float w = static_cast<float>(s.width), h = static_cast<float>(s.height);
        for (int i = 0; i < 8; ++i) {
            if (xs[i] >= 0.0f && xs[i] < w && ys[i] >= 0.0f && ys[i] < h)
                turnlanes::sampleInside(s.src, s.width, s.height, total, xs[i], ys[i], samples + 3 * i, true);
            else
                samples[3 * i] = samples[3 * i + 1] = samples[3 * i + 2] = s.fill;
        }
        for (int i = 0; i < 24; ++i)
            v[i] = samples[i];
    } else {
        for (int i = 0; i < 8; ++i)
            if (!rotateSample(s, xs[i], ys[i], v + 3 * i))
                filled |= 1u << i;
    }
    for (unsigned f = filled; f; f &= f - 1) {
        const int i = __builtin_ctz(f);
        v[3 * i] = v[3 * i + 1] = v[3 * i + 2] = s.fill;
    }
    const __m256 unit = _mm256_set1_ps(MP_SAMPLE_TO_UNIT), scale = _mm256_set1_ps(65535.0f);
    alignas(32) int results[24];
    for (int k = 0; k < 3; ++k) {
        const __m256 f = _mm256_cvtepi32_ps(_mm256_load_si256(reinterpret_cast<const __m256i*>(v + 8 * k)));
        _mm256_store_si256(reinterpret_cast<__m256i*>(results + 8 * k),
                           _mm256_cvttps_epi32(_mm256_mul_ps(_mm256_mul_ps(f, unit), scale)));
    }
    for (int i = 0; i < 24; ++i)
        out[i] = static_cast<uint16_t>(results[i]);
}
#endif

// Columns per strip: a turned row crosses many source rows, and a strip of a band keeps the source it reads
// in the cache.
constexpr int kRotateStrip = 64;

void rotateBand(TaskFuncParams t)
{
    const auto& s = *static_cast<const RotateShared*>(t.shared);
#if MP_HAVE_VECTOR_KERNELS
    const bool vector = MP_VectorLevelNow() != MP_VECTOR_PLAIN;
#endif
    for (int x0 = 0; x0 < s.width; x0 += kRotateStrip) {
        const int x1 = s.width - x0 < kRotateStrip ? s.width : x0 + kRotateStrip;
        for (int y = t.first_row; y < t.end_row; ++y) {
            uint16_t* out = s.work + static_cast<size_t>(y) * s.width * 3;
            const float dy = static_cast<float>(y) - s.cy;
            int x = x0;
#if MP_HAVE_VECTOR_KERNELS
            if (vector)
                for (; x + 8 <= x1; x += 8)
                    rotateGroup(s, x, dy, out + 3 * static_cast<size_t>(x));
#endif
            for (; x < x1; ++x)
                rotatePixel(s, x, dy, out + 3 * static_cast<size_t>(x));
        }
    }
}

int rotateScale(int width, int height, const uint16_t* src, uint16_t* dst, float angle, float twist, float zoom,
                float centreX, float centreY, int tiled, uint16_t fill)
{
    if (!src || !dst)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return 0;
    const size_t samples = static_cast<size_t>(width) * static_cast<size_t>(height) * 3;
    // The result is built apart from the source, so dst may be the source.
    std::unique_ptr<uint16_t[]> work = MP_AllocationRefused() ? nullptr : tryAllocate<uint16_t>(samples);
    if (!work)
        return -1;
    RotateShared s{};
    s.src = src;
    s.work = work.get();
    s.sine = MP_SineTable();
    s.width = width;
    s.height = height;
    s.angle = (angle - 0.75f) * 2.0f * 3.1415927f;
    s.twist = (1.0f - twist - 0.5f) * 0.01f;
    s.inverseZoom = 1.0f / (zoom + 1.0f);
    s.cx = centreX * static_cast<float>(width);
    s.cy = centreY * static_cast<float>(height);
    s.tiled = tiled;
    s.fill = fill;
    // Bands of about 64 rows.
    const int workers = MP_UI_GetThreadCount();
    const int passes = std::max(1, static_cast<int>(static_cast<float>(height) / static_cast<float>(workers * 64)));
    TaskFuncParams tmpl{};
    tmpl.shared = &s;
    MP_MT_RunBands(rotateBand, tmpl, height, workers * passes);
    std::memcpy(dst, work.get(), samples * sizeof(uint16_t));
    return 0;
}

}  // namespace

void MP_RescaleImage(float W, float H, float S, float SW, float SH, float x0, float y0, float x1, float y1,
                     const uint16_t* src, uint16_t* dst)
{
    rescale({W, H, S, SW, SH, x0, y0, x1, y1, src, dst}, false);
}

void MP_MT_RescaleImage(float W, float H, float S, float SW, float SH, float x0, float y0, float x1, float y1,
                        const uint16_t* src, uint16_t* dst)
{
    rescale({W, H, S, SW, SH, x0, y0, x1, y1, src, dst}, true);
}

void MP_MT_ResampleImage(float W, float H, float S, float SW, float SH, float x0, float y0, float x1,
                         float y1, const uint16_t* src, uint16_t* dst)
{
    MP_StartTimer();
    const RescaleArgs a{W, H, S, SW, SH, x0, y0, x1, y1, src, dst};
    if (!usable(a))
        return;
    Rescale r;
    prepareCommon(r, a);
    if (!prepareBilinear(r))
        return;
    TaskFuncParams tmpl{};
    tmpl.shared = &r;
    MP_MT_RunBands(planeBand, tmpl, r.h, MP_UI_GetThreadCount());
}

void MP_FitSizeToMegapixels(float width, float height, float megapixels, float* outWidth, float* outHeight,
                            float* outScale)
{
    float w = width, h = height, f = 1.0f;
    const float budget = megapixels * 1000000.0f;
    while (w * h > budget && f >= 0.0002f) {
        w = f * width;
        h = f * height;
        f -= 0.0001f;
    }
    // Sizes are truncated to whole pixels; a size that is not a finite int counts as 0.
    const auto whole = [](float v) {
        return std::fabs(v) < 2147483520.0f ? static_cast<float>(static_cast<int>(v)) : 0.0f;
    };
    if (outWidth)
        *outWidth = whole(w);
    if (outHeight)
        *outHeight = whole(h);
    // An empty image needs no reduction.
    const float scale = width > 0.0f && std::isfinite(width) ? w / width : 1.0f;
    if (outScale)
        *outScale = scale;
    MP_UI_SetScalingFactor(scale);  // the setter clamps to 0..1
}

int MP_RotateScaleImage(int width, int height, const uint16_t* src, uint16_t* dst, float angle, float twist,
                        float zoom, float centreX, float centreY, int tiled)
{
    return rotateScale(width, height, src, dst, angle, twist, zoom, centreX, centreY, tiled, 0);
}

int MP_RotateScaleImageWhite(int width, int height, const uint16_t* src, uint16_t* dst, float angle,
                             float twist, float zoom, float centreX, float centreY, int tiled)
{
    return rotateScale(width, height, src, dst, angle, twist, zoom, centreX, centreY, tiled, 65535);
}
