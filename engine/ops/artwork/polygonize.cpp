// Polygon mosaic: a regular grid of points is jittered at random and each inner point snaps to the
// strongest edge near it; the points are joined into triangles (or pairs of triangles, quadrilaterals),
// every polygon is painted with the mean colour of the pixels it covers, polygons of similar colour may
// share one colour, part of the input's luminance detail is laid back, the polygon borders are drawn,
// and the wax paint driver gives the result a relief before it is blended over the image.
//
// Edge strength: the luminance differences e = c - Y of the footprint, weighted by w(k) = sign(k) K / (|k| + 1)
// along each axis, give G = 5 S / N per axis; the edge is sqrt(min(1, |Gx| + |Gy|)). The grid, the mesh,
// the rasterisation and the colours are built on the calling thread (the random draws have a fixed order);
// the per-pixel stages run in bands. The input is only read; the result goes into its own image.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "engine/core/codes.h"
#include "engine/core/curves.h"
#include "engine/core/mathutil.h"
#include "engine/core/params.h"
#include "engine/core/progress.h"
#include "engine/core/twins/chromatic_twin.h"
#include "engine/core/twins/sketch_twin.h"
#include "engine/core/vectorintrinsics.h"
#include "engine/ops/artwork/drivers.h"
#include "engine/ops/artwork/frame.h"
#include "engine/ops/colour/drivers.h"
#include "engine/ops/frame/opframe.h"

namespace polygonize {

constexpr int kMaxPoints = 44000;
constexpr int kMaxTriangles = 88000;
constexpr int kReachLimit = MP_MAX_KERNEL_HEIGHT;

struct State : MP_BandState {
    const float* luminance = nullptr;  // Y, 0..1
    unsigned short* edges = nullptr;
    const int* map = nullptr;            // polygon id per pixel
    const unsigned short* colours = nullptr;  // 4 per id
    unsigned short* result = nullptr;
    int reach = 1;
    float weight[2 * kReachLimit + 3] = {};  // w(k) at k + kReachLimit + 1, k = -501..501
    short halfWidths[MP_LX_SIZE] = {};
    int wr = 0, wg = 0, wb = 0;
    float detail = 0.0f;
    float border = 0.0f;
    float borderColour[3] = {0.1f, 0.1f, 0.1f};
    const float* root = nullptr;  // MP_PolygonizeRootTable
};

inline float weightOf(const State& s, int k) { return s.weight[k + kReachLimit + 1]; }

void luminanceBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const size_t width = static_cast<size_t>(s.width);
    auto* out = const_cast<float*>(s.luminance);
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* in = s.source + width * 3 * y;
        for (size_t x = 0; x < width; ++x, in += 3)
            out[width * y + x] =
                static_cast<float>(MP_twChromaLuminance(s.wr, s.wg, s.wb, in[0], in[1], in[2])) * (1.0f / 65535.0f);
    }
}

// The edge value of the sums of one pixel's footprint.
inline unsigned short edgeOf(const State& s, float sx, float sy, float nx, float ny)
{
    const float gx = nx > 0.0f ? 5.0f * sx / nx : sx;
    const float gy = ny > 0.0f ? 5.0f * sy / ny : sy;
    float g = std::fabs(gx) + std::fabs(gy);
    g = g < 1.0f ? g : 1.0f;
    const float index = g * 65535.0f;
    return static_cast<unsigned short>(s.root[index > 0.0f ? static_cast<int>(index) : 0] * 65535.0f);
}

// The centre luminance of the edge measure: the float weights on the 16-bit input.
inline float centreOf(const MP_Params* p, const unsigned short* in)
{
    return (p->lumr * in[0] + p->lumg * in[1] + p->lumb * in[2]) * (1.0f / 65535.0f);
}

// The edge measure of pixel x of row y, its footprint rows first .. last clipped at the image's sides.
inline unsigned short edgeAt(const State& s, int x, int y, int first, int last)
{
    const size_t width = static_cast<size_t>(s.width);
    const float c = centreOf(s.params, s.source + (width * y + x) * 3);
    float sx = 0.0f, sy = 0.0f, nx = 0.0f, ny = 0.0f;
    for (int ky = first; ky <= last; ++ky) {
        const float* row = s.luminance + width * static_cast<size_t>(y + ky);
        const int n = s.halfWidths[MP_MAX_KERNEL_HEIGHT + ky];
        const int left = -n > -x ? -n : -x;
        const int right = n < s.width - 1 - x ? n : s.width - 1 - x;
        const float wy = weightOf(s, ky);
        for (int kx = left; kx <= right; ++kx) {
            const float e = c - row[x + kx];
            const float wx = weightOf(s, kx);
            sx += e * wx;
            sy += e * wy;
            nx += std::fabs(wx);
        }
        if (right >= left)
            ny += static_cast<float>(right - left + 1) * std::fabs(wy);
    }
    return edgeOf(s, sx, sy, nx, ny);
}

#if MP_HAVE_VECTOR_KERNELS
// edgeAt for the eight pixels x .. x + 7 of row y, whose footprint rows all lie inside the image's columns:
// one lane per pixel, each with the plain loop's float operations in its order (separate multiplies and
// adds), so the values are edgeAt's bit for bit. The weight sums are the same for all eight.
MP_TARGET_AVX2 void edgeGroup(const State& s, int x, int y, int first, int last, unsigned short* out)
{
    const size_t width = static_cast<size_t>(s.width);
    alignas(32) float lanes[8];
    for (int l = 0; l < 8; ++l)
        lanes[l] = centreOf(s.params, s.source + (width * y + x + l) * 3);
    const __m256 c = _mm256_load_ps(lanes);
    __m256 sx = _mm256_setzero_ps(), sy = _mm256_setzero_ps();
    float nx = 0.0f, ny = 0.0f;
    for (int ky = first; ky <= last; ++ky) {
        const float* row = s.luminance + width * static_cast<size_t>(y + ky) + x;
        const int n = s.halfWidths[MP_MAX_KERNEL_HEIGHT + ky];
        const float wy = weightOf(s, ky);
        const __m256 vy = _mm256_set1_ps(wy);
        for (int kx = -n; kx <= n; ++kx) {
            const __m256 e = _mm256_sub_ps(c, _mm256_loadu_ps(row + kx));
            const float wx = weightOf(s, kx);
            sx = _mm256_add_ps(sx, _mm256_mul_ps(e, _mm256_set1_ps(wx)));
            sy = _mm256_add_ps(sy, _mm256_mul_ps(e, vy));
            nx += std::fabs(wx);
        }
        ny += static_cast<float>(2 * n + 1) * std::fabs(wy);
    }
    alignas(32) float sums[2][8];
    _mm256_store_ps(sums[0], sx);
    _mm256_store_ps(sums[1], sy);
    for (int l = 0; l < 8; ++l)
        out[l] = edgeOf(s, sums[0][l], sums[1][l], nx, ny);
}
#endif

void edgeBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const size_t width = static_cast<size_t>(s.width);
#if MP_HAVE_VECTOR_KERNELS
    const bool vector = MP_VectorLevelNow() != MP_VECTOR_PLAIN;
#else
    const bool vector = false;
#endif
    for (int y = t.first_row; y < t.end_row; ++y) {
        const int first = -s.reach > -y ? -s.reach : -y;
        const int last = s.reach < s.height - 1 - y ? s.reach : s.height - 1 - y;
        // Groups of eight whose widest footprint row stays inside the columns go through edgeGroup.
        int widest = 0;
        for (int ky = first; ky <= last; ++ky)
            widest = std::max(widest, static_cast<int>(s.halfWidths[MP_MAX_KERNEL_HEIGHT + ky]));
        const int groupsFrom = vector ? widest : s.width;
        const int groupsTo = s.width - 1 - widest - 7;  // the last x whose group x .. x + 7 fits
        unsigned short* out = s.edges + width * y;
        int x = 0;
        for (; x < s.width; ++x) {
#if MP_HAVE_VECTOR_KERNELS
            if (x >= groupsFrom && x <= groupsTo) {
                for (; x <= groupsTo; x += 8)
                    edgeGroup(s, x, y, first, last, out + x);
                if (x >= s.width)
                    break;
            }
#endif
            out[x] = edgeAt(s, x, y, first, last);
        }
    }
}

void fillBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const size_t width = static_cast<size_t>(s.width);
    for (int y = t.first_row; y < t.end_row; ++y)
        for (size_t x = 0; x < width; ++x) {
            const unsigned short* c = s.colours + 4 * static_cast<size_t>(s.map[width * y + x]);
            unsigned short* out = s.result + (width * y + x) * 3;
            out[0] = c[0];
            out[1] = c[1];
            out[2] = c[2];
        }
}

// Lays back the luminance detail: each result channel times (d s + (1 - d) v) / v, v and s the luminance of
// the result and of the input pixel.
void detailBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const size_t width = static_cast<size_t>(s.width);
    const MP_Params* p = s.params;
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* in = s.source + width * 3 * y;
        unsigned short* out = s.result + width * 3 * y;
        for (size_t x = 0; x < width; ++x, in += 3, out += 3) {
            const float v = p->lumr * out[0] + p->lumg * out[1] + p->lumb * out[2];
            const float src = p->lumr * in[0] + p->lumg * in[1] + p->lumb * in[2];
            const float f = (s.detail * src + (1.0f - s.detail) * v) / (v > 0.0f ? v : 0.001f);
            for (int c = 0; c < 3; ++c)
                out[c] = artframe::clampSample(static_cast<float>(out[c]) * f);
        }
    }
}

// A pixel whose polygon differs from one of its four neighbours (clamped at the image edge, so the frame
// of the image is no border) is mixed with the border colour in fixed point.
void borderBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const int width = s.width;
    const int64_t g = static_cast<int64_t>((1.0f - s.border) * 16384.0f);
    int64_t ink[3];
    for (int c = 0; c < 3; ++c)
        ink[c] = static_cast<int64_t>(s.borderColour[c] * 65535.0f);
    for (int y = t.first_row; y < t.end_row; ++y) {
        const int* row = s.map + static_cast<size_t>(width) * y;
        const int* above = s.map + static_cast<size_t>(width) * (y > 0 ? y - 1 : 0);
        const int* below = s.map + static_cast<size_t>(width) * (y + 1 < s.height ? y + 1 : y);
        unsigned short* out = s.result + static_cast<size_t>(width) * 3 * y;
        for (int x = 0; x < width; ++x, out += 3) {
            const int id = row[x];
            const int left = row[x > 0 ? x - 1 : 0];
            const int right = row[x + 1 < width ? x + 1 : x];
            if (id == left && id == right && id == above[x] && id == below[x])
                continue;
            for (int c = 0; c < 3; ++c)
                out[c] = static_cast<unsigned short>((ink[c] * (16384 - g) + g * out[c]) >> 14);
        }
    }
}

// The working memory of a run, kept between runs.
struct Buffers {
    unsigned short* result = nullptr;
    float* luminance = nullptr;
    int* map = nullptr;
    unsigned short* edges = nullptr;
    float* points = nullptr;  // x, y fractions of each grid point
    int* triangles = nullptr;
    int* merged = nullptr;
    float* sums = nullptr;
    unsigned short* colours = nullptr;
    int* order = nullptr;
    unsigned long long* keys = nullptr;

    bool take(uint64_t pixels)
    {
        static thread_local MP_FrameBlock blocks[11];
        result = static_cast<unsigned short*>(blocks[0].get(pixels * 6));
        luminance = result ? static_cast<float*>(blocks[1].get(pixels * 4)) : nullptr;
        map = luminance ? static_cast<int*>(blocks[2].get(pixels * 4)) : nullptr;
        edges = map ? static_cast<unsigned short*>(blocks[3].get(pixels * 2)) : nullptr;
        points = edges ? static_cast<float*>(blocks[4].get(kMaxPoints * 2 * sizeof(float))) : nullptr;
        triangles = points ? static_cast<int*>(blocks[5].get(kMaxTriangles * 3 * sizeof(int))) : nullptr;
        merged = triangles ? static_cast<int*>(blocks[6].get(kMaxTriangles * sizeof(int))) : nullptr;
        sums = merged ? static_cast<float*>(blocks[7].get(kMaxTriangles * 4 * sizeof(float))) : nullptr;
        colours = sums ? static_cast<unsigned short*>(blocks[8].get(kMaxTriangles * 4 * 2)) : nullptr;
        order = colours ? static_cast<int*>(blocks[9].get(kMaxTriangles * sizeof(int))) : nullptr;
        keys = order ? static_cast<unsigned long long*>(blocks[10].get(kMaxTriangles * sizeof(unsigned long long))) : nullptr;
        return keys != nullptr;
    }
};

// Grid points: each inner point jumps at random within 0.4 of a cell, then every point moves to the
// strongest edge inside its window of +-0.49 cells (the border points stay on their side of the image).
int placePoints(const State& s, int columns, int rows, float* points)
{
    const int width = s.width, height = s.height;
    const float w1 = static_cast<float>(width - 1), h1 = static_cast<float>(height - 1);
    const int jx = std::max(1, static_cast<int>(w1 / static_cast<float>(columns) * 0.4f));
    const int jy = std::max(1, static_cast<int>(h1 / static_cast<float>(rows) * 0.4f));
    int count = 0;
    for (int l = 0; l <= rows; ++l) {
        for (int q = 0; q <= columns; ++q) {
            const float fq = static_cast<float>(q) / static_cast<float>(columns);
            const float fl = static_cast<float>(l) / static_cast<float>(rows);
            const int x0 = std::clamp(static_cast<int>(fq * w1), 0, width - 1);
            const int y0 = std::clamp(static_cast<int>(fl * h1), 0, height - 1);
            int best = s.edges[static_cast<size_t>(y0) * width + x0];
            auto window = [](int i, int cells, float extent, int size, int* from, int* to) {
                if (i == 0) {
                    *from = 0;
                    *to = 1;
                } else if (i == cells) {
                    *from = size - 1;
                    *to = size;
                } else {
                    *from = static_cast<int>((static_cast<float>(i) - 0.49f) / static_cast<float>(cells) * extent);
                    *to = static_cast<int>((static_cast<float>(i) + 0.49f) / static_cast<float>(cells) * extent);
                }
                *from = std::clamp(*from, 0, size);
                *to = std::clamp(*to, 0, size);
            };
            int left, right, top, bottom;
            window(q, columns, w1, width, &left, &right);
            window(l, rows, h1, height, &top, &bottom);
            int x = x0, y = y0;
            if (q > 0 && q < columns) {
                const bool up = (MP_Random() & 1) != 0;
                const int step = MP_Random() % jx;
                x = up ? x0 + step : x0 - step;
            }
            if (l > 0 && l < rows) {
                const bool up = (MP_Random() & 1) != 0;
                const int step = MP_Random() % jy;
                y = up ? y0 + step : y0 - step;
            }
            x = std::clamp(x, 0, width - 1);
            y = std::clamp(y, 0, height - 1);
            for (int wy = top; wy < bottom; ++wy)
                for (int wx = left; wx < right; ++wx) {
                    const int e = s.edges[static_cast<size_t>(wy) * width + wx];
                    if (e > best) {
                        best = e;
                        x = wx;
                        y = wy;
                    }
                }
            if (count < kMaxPoints) {
                points[2 * count] = width > 1 ? static_cast<float>(x) / w1 : 0.0f;
                points[2 * count + 1] = height > 1 ? static_cast<float>(y) / h1 : 0.0f;
                ++count;
            }
        }
    }
    return count;
}

// Scan-row fill of triangle (a, b, c) with `id`; vertices in pixels.
void fillTriangle(int* map, int width, int height, const float* xs, const float* ys, int id)
{
    const float top = std::min({ys[0], ys[1], ys[2]});
    const float bottom = std::max({ys[0], ys[1], ys[2]});
    const int first = std::clamp(static_cast<int>(top), 0, height);
    const int end = std::clamp(static_cast<int>(bottom), 0, height);
    for (int k = first; k < end; ++k) {
        const float row = static_cast<float>(k);
        float low = 0.0f, high = 0.0f;
        bool any = false;
        for (int e = 0; e < 3; ++e) {
            int a = e, b = (e + 1) % 3;
            if (ys[a] == ys[b])
                continue;
            if (ys[a] > ys[b])
                std::swap(a, b);
            if (row < ys[a] || row > ys[b])
                continue;
            const float slope = (xs[b] - xs[a]) / (ys[b] - ys[a]);
            const float crossing = std::trunc((row - ys[a]) * slope + xs[a]);
            low = any ? std::min(low, crossing) : crossing;
            high = any ? std::max(high, crossing) : crossing;
            any = true;
        }
        if (!any)
            continue;
        const int from = static_cast<int>(std::clamp(low, 0.0f, static_cast<float>(width)));
        const int to = static_cast<int>(std::clamp(high, 0.0f, static_cast<float>(width)));
        int* out = map + static_cast<size_t>(k) * width;
        for (int x = from; x < to; ++x)
            out[x] = id;
    }
}

// Sums of R, G, B and the pixel count per polygon id, then the mean colours of ids 0..last.
void averageColours(const unsigned short* image, const int* map, uint64_t pixels, float* sums,
                    unsigned short* colours, int last)
{
    std::memset(sums, 0, sizeof(float) * 4 * static_cast<size_t>(last + 1));
    for (uint64_t i = 0; i < pixels; ++i) {
        float* sum = sums + 4 * static_cast<size_t>(map[i]);
        sum[0] += static_cast<float>(image[3 * i]);
        sum[1] += static_cast<float>(image[3 * i + 1]);
        sum[2] += static_cast<float>(image[3 * i + 2]);
        sum[3] += 1.0f;
    }
    for (int i = 0; i <= last; ++i) {
        const float* sum = sums + 4 * static_cast<size_t>(i);
        for (int c = 0; c < 3; ++c)
            // Held inside 0..65535: float sums over millions of pixels round, and the mean may pass white.
            colours[4 * i + c] = sum[3] > 0.0f ? artframe::clampSample(sum[c] * (1.0f / sum[3])) : 0;
        colours[4 * i + 3] = 0;
    }
}

}  // namespace polygonize

const float* MP_PolygonizeRootTable()
{
    static const struct Root {
        float v[MP_TABLE_SIZE];
        Root()
        {
            for (int i = 0; i < MP_TABLE_SIZE; ++i)
                v[i] = std::pow(static_cast<float>(i) / 65535.0f, 0.5f);
        }
    } table;
    return table.v;
}

void MP_PolygonMergeColours(const unsigned short* colours, int count, int threshold, int* merged, int* order,
                            unsigned long long* keys)
{
    // Buckets of width T per channel: two colours in one bucket always differ by less than T, so when the
    // lowest id k of a bucket is reached, every later id of its bucket joins it; the other candidates lie
    // in the 26 neighbouring buckets. Processing k in increasing order and taking only later ids that are
    // still their own gives exactly the pairwise loop's ids, in about 27 visits per id.
    for (int i = 0; i < count; ++i)
        merged[i] = i;
    if (threshold < 1 || count < 2)
        return;
    const uint64_t buckets = 65535 / static_cast<uint64_t>(threshold) + 3;  // one spare on either side
    auto keyOf = [&](uint64_t r, uint64_t g, uint64_t b) { return (r * buckets + g) * buckets + b; };
    auto bucketOf = [&](int id, int c) { return static_cast<uint64_t>(colours[4 * id + c] / threshold) + 1; };
    for (int i = 0; i < count; ++i)
        order[i] = i;
    for (int i = 0; i < count; ++i)
        keys[i] = keyOf(bucketOf(i, 0), bucketOf(i, 1), bucketOf(i, 2));
    std::sort(order, order + count, [keys](int a, int b) { return keys[a] != keys[b] ? keys[a] < keys[b] : a < b; });
    // keys in sorted order, reusing the key array through a second pass over `order`.
    for (int i = 0; i < count; ++i)
        keys[i] = keyOf(bucketOf(order[i], 0), bucketOf(order[i], 1), bucketOf(order[i], 2));
    for (int k = 0; k < count; ++k) {
        if (merged[k] != k)
            continue;
        const uint64_t br = bucketOf(k, 0), bg = bucketOf(k, 1), bb = bucketOf(k, 2);
        for (uint64_t r = br - 1; r <= br + 1; ++r)
            for (uint64_t g = bg - 1; g <= bg + 1; ++g)
                for (uint64_t b = bb - 1; b <= bb + 1; ++b) {
                    const uint64_t key = keyOf(r, g, b);
                    const unsigned long long* from = std::lower_bound(keys, keys + count, key);
                    for (const unsigned long long* p = from; p < keys + count && *p == key; ++p) {
                        const int m = order[p - keys];
                        if (m <= k || merged[m] != m)
                            continue;
                        bool close = true;
                        for (int c = 0; c < 3 && close; ++c)
                            close = std::abs(static_cast<int>(colours[4 * m + c]) - colours[4 * k + c]) < threshold;
                        if (close)
                            merged[m] = k;
                    }
                }
    }
}

int MP_calcPixelPolygonize(int width, int height, unsigned short* source, unsigned short* destination,
                           int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params)
{
    using namespace polygonize;
    int result = MP_SUCCESS;
    const uint64_t pixels = MP_FramePixels(width, height);
    if (MP_FrameSizeDone(pixels, &result))
        return result;
    Buffers b;
    if (!b.take(pixels))
        return MP_OUTOFMEMORY;
    auto work = std::make_unique<MP_Params>(*params);

    State s;
    const float reach = artframe::unit(params->p[0][0]) * 50.0f * artframe::previewScale(params) *
                        params->unit_kernel_multiplier;
    s.reach = artframe::wholeNumber(reach, 1, kReachLimit);
    const float fineness = artframe::unit(params->p[1][0]);
    const int cells = static_cast<int>(fineness * fineness * 195.0f + 5.0f);
    const int corners = static_cast<int>(artframe::unit(params->p[3][0]) + 3.01f);
    s.border = artframe::previewScale(params) * artframe::unit(params->p[4][0]);
    s.detail = artframe::unit(params->p[5][0]);
    const int threshold = static_cast<int>(artframe::unit(params->p[6][0]) * 16.0f * 256.0f);
    for (int c = 0; c < 3; ++c)
        s.borderColour[c] = artframe::unit(params->p[7][2 + c]);
    // At least one cell each way, so an elongated image still gets polygons and colours.
    const float longer = static_cast<float>(std::max(width, height));
    const int columns = std::max(1, static_cast<int>(static_cast<float>(width) / longer * static_cast<float>(cells)));
    const int rows = std::max(1, static_cast<int>(static_cast<float>(height) / longer * static_cast<float>(cells)));
    for (int k = -kReachLimit - 1; k <= kReachLimit + 1; ++k) {
        const float w = static_cast<float>(s.reach) / static_cast<float>(std::abs(k) + 1);
        s.weight[k + kReachLimit + 1] = k > 0 ? w : (k < 0 ? -w : 0.0f);
    }
    for (int i = 0; i < MP_LX_SIZE; ++i)
        s.halfWidths[i] = static_cast<short>(MP_twSketchHalfWidth(params->lx[i]));
    s.wr = MP_twChromaLumWeight(params->lumr);
    s.wg = MP_twChromaLumWeight(params->lumg);
    s.wb = MP_twChromaLumWeight(params->lumb);
    MP_FrameSetImages(s, width, height, source, destination, params);
    s.luminance = b.luminance;
    s.edges = b.edges;
    s.map = b.map;
    s.colours = b.colours;
    s.result = b.result;
    s.root = MP_PolygonizeRootTable();
    std::memset(b.result, 0, pixels * 6);
    const TaskFuncParams task = MP_FrameTask(s);

    MP_FrameRunRows(luminanceBand, task, height, MP_FrameBandCount());
    result = artframe::runStandardPasses(edgeBand, task, height, artframe::kProgressNever);
    if (result != MP_SUCCESS)
        return result;
    MP_ReportProgress(0.25f);

    MP_SetRandomSeed(0x12345678);
    const int points = placePoints(s, columns, rows, b.points);
    MP_ReportProgress(0.3f);

    // Two triangles per cell.
    int triangles = 0;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns && triangles < kMaxTriangles - 2; ++c) {
            const int u = c + r * (columns + 1), v = c + (r + 1) * (columns + 1);
            const int cell[6] = {u, u + 1, v, u + 1, v + 1, v};
            std::memcpy(b.triangles + 3 * triangles, cell, sizeof(cell));
            triangles += 2;
        }
    std::memset(b.map, 0, pixels * sizeof(int));
    int last = 0;
    for (int t = 0; t < triangles; ++t) {
        float xs[3], ys[3];
        bool inside = true;
        for (int k = 0; k < 3; ++k) {
            const int point = b.triangles[3 * t + k];
            inside = inside && point < points;
            if (!inside)
                break;
            xs[k] = std::trunc(static_cast<float>(width) * b.points[2 * point]);
            ys[k] = std::trunc(static_cast<float>(height) * b.points[2 * point + 1]);
        }
        if (!inside)
            continue;
        const int id = corners == 3 ? t : t / 2;
        fillTriangle(b.map, width, height, xs, ys, id);
        last = std::max(last, id);
    }
    MP_ReportProgress(0.35f);

    averageColours(source, b.map, pixels, b.sums, b.colours, last);
    MP_ReportProgress(0.4f);
    if (threshold >= 1) {
        MP_PolygonMergeColours(b.colours, last + 1, threshold, b.merged, b.order, b.keys);
        for (uint64_t i = 0; i < pixels; ++i)
            b.map[i] = b.merged[b.map[i]];
        averageColours(source, b.map, pixels, b.sums, b.colours, last);
    }
    MP_FrameRunRows(fillBand, task, height, MP_FrameBandCount());
    MP_ReportProgress(0.43f);

    if (s.detail > 0.0f) {
        result = artframe::runStandardPasses(detailBand, task, height, artframe::kProgressNever);
        if (result != MP_SUCCESS)
            return result;
    }
    MP_ReportProgress(0.47f);
    if (s.border > 0.0f)
        MP_FrameRunRows(borderBand, task, height, MP_FrameBandCount());
    MP_ReportProgress(0.5f);

    const float relief = artframe::unit(params->p[2][0]);
    if (relief > 0.0f) {
        MP_Params& w = *work;
        w.p[0][0] = 0.25f;
        const float radius = artframe::previewScale(params) * 12.5f * params->unit_kernel_multiplier;
        MP_calcKernelWidths(artframe::wholeNumber(radius, 0, kReachLimit), &w);
        w.p[1][0] = relief;
        w.p[2][0] = 0.42f;
        w.p[2][1] = 0.42f;
        w.p[3][0] = 0.0f;
        w.p[3][1] = 100.0f;
        std::memset(w.p[4], 0, sizeof(w.p[4]));
        MP_calcPixelWaxPaint(width, height, b.result, b.result, sourceBytesPerPixel, destinationBytesPerPixel, &w);
    }
    MP_ReportProgress(0.85f);

    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    if (s.blend) {
        MP_BandState blend = s;
        blend.table = b.result;
        result = artframe::runStandardPasses(MP_BlendBandC9, MP_FrameTask(blend), height, artframe::kProgressNever);
        if (result != MP_SUCCESS)
            return result;
    } else {
        std::memcpy(destination, b.result, pixels * 6);
    }
    MP_ReportProgress(1.0f);
    return MP_SUCCESS;
}
