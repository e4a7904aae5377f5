// Ornament: an ornamental frame of soft, wavy strokes in one colour. Rays are traced as wavy lines that
// start at the top-left corner and run along the top edge; each ray is a chain of soft discs whose radius
// swells and shrinks along it, and every disc is mirrored to the other edges (and, transposed, to the left
// and right edges), so the strokes frame the image symmetrically. The wave frequencies come from the seeded
// generator, so "Zufall" picks a different but repeatable pattern.
//
// The rays' samples are split into a fixed number of sample bands (the skip of samples that move less
// than half a pixel starts afresh in each band, so the split is part of the picture, and a fixed split
// keeps it the same for every worker count). Bands meet in one stroke plane, which they raise with an
// atomic maximum: every plane sample ends as the largest disc value that reaches it or its mirror images.
//
// That plane is symmetric under both mirrors, so the run keeps only its quarter (columns below
// ceil(width / 2), rows below ceil(height / 2)): a quarter cell takes the largest value of the disc points
// that land on it or on one of its mirror images, and the blending reads the cell a pixel folds to. The
// quarter is cut into tiles, and each tile keeps a value none of its cells is below (cells only rise). A
// disc passes over a tile when the largest value it can give any point landing there does not exceed
// that floor, and over everything farther than the lowest floor allows: a large disc on a small,
// well-covered image then touches only the tiles near its centre instead of its whole square. Discs
// smaller than a tile go point by point. Every cell ends as it would without the quarter and the floors.

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "engine/core/codes.h"
#include "engine/core/mathutil.h"
#include "engine/core/params.h"
#include "engine/core/progress.h"
#include "engine/core/vectorintrinsics.h"
#include "engine/ops/artwork/drawn.h"
#include "engine/ops/artwork/drivers.h"
#include "engine/ops/artwork/frame.h"
#include "engine/ops/frame/opframe.h"

namespace ornament {

constexpr int kProfileLength = 100000;  // N never exceeds 50000 x 1.5 + 1
constexpr int kPasses = 4;
constexpr int kBandsPerPass = 16;
constexpr float kRate = 2e-5f;
constexpr float kPi = 3.1415927f;
constexpr int kTile = 8;  // quarter cells a tile side

struct State : MP_BandState {
    unsigned short* strokes = nullptr;  // S, or its quarter when folded
    bool folded = false;
    int quarterWidth = 0;  // ceil(width / 2) when folded, else width
    int quarterHeight = 0;
    int tilesAcross = 0;
    int tilesDown = 0;
    unsigned short* floors = nullptr;  // per tile: no cell of it is below
    const float* radius = nullptr;      // Rad
    const float* swing = nullptr;       // Sw
    int samples = 1;                    // N
    int pass = 0;
    float extent = 0.0f;  // Z
    float rays = 1.1f;    // Rc
    float frequency[6] = {};
    unsigned short colour[3] = {65535, 65535, 65535};
    const int* disc = nullptr;  // D, MP_OrnamentDiscTable
};

// Raises the plane sample at (column, row) to v; safe against the other bands.
inline void raise(unsigned short* plane, int width, int column, int row, unsigned short v)
{
    drawn::raise(plane[static_cast<size_t>(row) * width + column], v);
}

// A soft disc of radius t at (x, y), raised into the whole plane at its four mirror images, and, transposed
// (its column as row), at four more: the plain drawing the quarter's must match.
void disc(const State& s, float x, float y, float t)
{
    const int width = s.width;
    const int height = s.height;
    const int ix = static_cast<int>(x);
    const int iy = static_cast<int>(y);
    const int u = static_cast<int>(t + 0.5f);
    const float t2 = t * t;
    if (!(t2 > 0.0f))
        return;
    const float scale = 65535.0f / t2;
    // Both the direct and the transposed copy need k and n below the longer side.
    const int longer = width > height ? width : height;
    const int nEnd = iy + u < longer ? iy + u : longer - 1;
    const int kEnd = ix + u < longer ? ix + u : longer - 1;
    for (int n = iy - u > 0 ? iy - u : 0; n <= nEnd; ++n)
        for (int k = ix - u > 0 ? ix - u : 0; k <= kEnd; ++k) {
            const float dx = static_cast<float>(k) - x;
            const float dy = static_cast<float>(n) - y;
            const float d2 = dx * dx + dy * dy;
            if (!(d2 < t2))
                continue;
            const auto v = static_cast<unsigned short>(s.disc[static_cast<int>(d2 * scale)]);
            if (k < width && n < height) {
                raise(s.strokes, width, k, n, v);
                raise(s.strokes, width, width - 1 - k, n, v);
                raise(s.strokes, width, k, height - 1 - n, v);
                raise(s.strokes, width, width - 1 - k, height - 1 - n, v);
            }
            if (k < height && n < width) {
                raise(s.strokes, width, n, k, v);
                raise(s.strokes, width, width - 1 - n, k, v);
                raise(s.strokes, width, n, height - 1 - k, v);
                raise(s.strokes, width, width - 1 - n, height - 1 - k, v);
            }
        }
}

// The value a disc centred at (x, y) with t2 = t^2 and scale = 65535 / t2 gives the point (k, n); 0 outside
// and at table indices from `limit` on.
inline unsigned short pointValue(const State& s, float x, float y, float t2, float scale, int limit, int k, int n)
{
    const float dx = static_cast<float>(k) - x;
    const float dy = static_cast<float>(n) - y;
    const float d2 = dx * dx + dy * dy;
    if (!(d2 < t2))
        return 0;
    const int index = static_cast<int>(d2 * scale);
    return index < limit ? static_cast<unsigned short>(s.disc[index]) : 0;
}

// Raises a cell to v and returns a value it is not below now.
inline unsigned short raiseSeen(unsigned short& cell, unsigned short v)
{
    std::atomic_ref<unsigned short> c(cell);
    unsigned short old = c.load(std::memory_order_relaxed);
    while (old < v && !c.compare_exchange_weak(old, v, std::memory_order_relaxed)) {
    }
    return old < v ? v : old;
}

// Distance from p to [lo, hi].
inline double gap(double p, int lo, int hi) { return p < lo ? lo - p : (p > hi ? p - hi : 0.0); }

// Range of min(c, side - 1 - c) over c in [lo, hi].
inline void foldRange(int lo, int hi, int side, int& first, int& last)
{
    const int a = lo < side - 1 - lo ? lo : side - 1 - lo;
    const int b = hi < side - 1 - hi ? hi : side - 1 - hi;
    first = a < b ? a : b;
    last = 2 * lo <= side - 1 && 2 * hi >= side - 1 ? (side - 1) / 2 : (a > b ? a : b);
}

// First table index whose value does not exceed v.
inline int firstAtMost(const int* disc, unsigned short v)
{
    return static_cast<int>(std::partition_point(disc, disc + 65536, [v](int d) { return d > v; }) - disc);
}

// One family of a disc's points in the quarter plane: the direct points (k, n) land on column k, row n; the
// transposed ones on column n, row k. Points outside [k0, k1] x [n0, n1] are not the disc's.
struct Family {
    bool transposed;
    int k0, k1, n0, n1;
};

#if MP_HAVE_VECTOR_KERNELS
// The largest pointValue over the marked places of the cells a0 .. a0 + cells - 1 (at most a tile's row, eight)
// of quarter row b, one lane per cell with pointValue's float operations (separate multiplies and adds) and
// table reads gathered where a lane's point is the disc's and below `limit`; a lane past the row gives 0.
MP_TARGET_AVX2 void tileRowValues(const State& s, const Family& f, const bool (&places)[2][2], float x, float y,
                                  float t2, float scale, int limit, int a0, int cells, int b, unsigned short* out)
{
    const __m256i lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    const __m256i a = _mm256_add_epi32(_mm256_set1_epi32(a0), lane);
    const __m256i live = _mm256_cmpgt_epi32(_mm256_set1_epi32(cells), lane);
    const __m256i k0 = _mm256_set1_epi32(f.k0), k1 = _mm256_set1_epi32(f.k1);
    const __m256i n0 = _mm256_set1_epi32(f.n0), n1 = _mm256_set1_epi32(f.n1);
    const __m256 vx = _mm256_set1_ps(x), vy = _mm256_set1_ps(y), vt2 = _mm256_set1_ps(t2);
    const __m256 vscale = _mm256_set1_ps(scale);
    const __m256i vlimit = _mm256_set1_epi32(limit);
    __m256i v = _mm256_setzero_si256();
    for (int mirrorRow = 0; mirrorRow < 2; ++mirrorRow)
        for (int mirrorColumn = 0; mirrorColumn < 2; ++mirrorColumn) {
            if (!places[mirrorRow][mirrorColumn])
                continue;
            const __m256i c = mirrorColumn ? _mm256_sub_epi32(_mm256_set1_epi32(s.width - 1), a) : a;
            const __m256i r = _mm256_set1_epi32(mirrorRow ? s.height - 1 - b : b);
            const __m256i k = f.transposed ? r : c;
            const __m256i n = f.transposed ? c : r;
            const __m256i outside = _mm256_or_si256(
                _mm256_or_si256(_mm256_cmpgt_epi32(k0, k), _mm256_cmpgt_epi32(k, k1)),
                _mm256_or_si256(_mm256_cmpgt_epi32(n0, n), _mm256_cmpgt_epi32(n, n1)));
            const __m256 dx = _mm256_sub_ps(_mm256_cvtepi32_ps(k), vx);
            const __m256 dy = _mm256_sub_ps(_mm256_cvtepi32_ps(n), vy);
            const __m256 d2 = _mm256_add_ps(_mm256_mul_ps(dx, dx), _mm256_mul_ps(dy, dy));
            const __m256i inDisc = _mm256_castps_si256(_mm256_cmp_ps(d2, vt2, _CMP_LT_OQ));
            const __m256i index = _mm256_cvttps_epi32(_mm256_mul_ps(d2, vscale));
            const __m256i take = _mm256_andnot_si256(
                outside, _mm256_and_si256(_mm256_and_si256(inDisc, live), _mm256_cmpgt_epi32(vlimit, index)));
            const __m256i value = _mm256_mask_i32gather_epi32(_mm256_setzero_si256(), s.disc, index, take, 4);
            v = _mm256_max_epi32(v, value);
        }
    alignas(32) int held[8];
    _mm256_store_si256(reinterpret_cast<__m256i*>(held), v);
    for (int i = 0; i < cells; ++i)
        out[i] = static_cast<unsigned short>(held[i]);
}
#endif

void foldedFamily(const State& s, float x, float y, float t2, float scale, double within, const Family& f)
{
    const int width = s.width;
    const int height = s.height;
    // Landing columns and rows of the family's points.
    const int c0 = f.transposed ? f.n0 : f.k0, c1 = f.transposed ? f.n1 : f.k1;
    const int r0 = f.transposed ? f.k0 : f.n0, r1 = f.transposed ? f.k1 : f.n1;
    // The disc centre in landing coordinates; no point farther than `within` from it changes a cell.
    const double cx = f.transposed ? y : x;
    const double cy = f.transposed ? x : y;
    const int wc0 = MP_max(c0, static_cast<int>(std::floor(cx - within)));
    const int wc1 = MP_min(c1, static_cast<int>(std::ceil(cx + within)));
    const int wr0 = MP_max(r0, static_cast<int>(std::floor(cy - within)));
    const int wr1 = MP_min(r1, static_cast<int>(std::ceil(cy + within)));
    if (wc0 > wc1 || wr0 > wr1)
        return;
    int a0, a1, b0, b1;
    foldRange(wc0, wc1, width, a0, a1);
    foldRange(wr0, wr1, height, b0, b1);
    const double reach = static_cast<double>(t2);
#if MP_HAVE_VECTOR_KERNELS
    const bool vector = MP_VectorLevelNow() != MP_VECTOR_PLAIN;
#endif
    for (int ty = b0 / kTile; ty <= b1 / kTile; ++ty) {
        const int tb0 = ty * kTile;
        const int tb1 = tb0 + kTile - 1 < s.quarterHeight ? tb0 + kTile - 1 : s.quarterHeight - 1;
        for (int tx = a0 / kTile; tx <= a1 / kTile; ++tx) {
            const int ta0 = tx * kTile;
            const int ta1 = ta0 + kTile - 1 < s.quarterWidth ? ta0 + kTile - 1 : s.quarterWidth - 1;
            unsigned short& tileFloor = s.floors[static_cast<size_t>(ty) * s.tilesAcross + tx];
            const unsigned short floorNow = std::atomic_ref<unsigned short>(tileFloor).load(std::memory_order_relaxed);
            // The tile's cells land at four places: as they are, mirrored across, mirrored down, or both. A
            // place counts when some of its points are the disc's and the disc can give one of them more
            // than the floor: their computed squared distance is at least `nearest` less a few roundings, and
            // the table falls with its index, so disc[lowest index] bounds their values.
            bool places[2][2] = {};
            bool any = false;
            for (int mirrorRow = 0; mirrorRow < 2; ++mirrorRow)
                for (int mirrorColumn = 0; mirrorColumn < 2; ++mirrorColumn) {
                    const int pc0 = mirrorColumn ? width - 1 - ta1 : ta0, pc1 = mirrorColumn ? width - 1 - ta0 : ta1;
                    const int pr0 = mirrorRow ? height - 1 - tb1 : tb0, pr1 = mirrorRow ? height - 1 - tb0 : tb1;
                    if (pc1 < c0 || pc0 > c1 || pr1 < r0 || pr0 > r1)
                        continue;
                    const double gx = gap(cx, pc0, pc1), gy = gap(cy, pr0, pr1);
                    const double nearest = (gx * gx + gy * gy) * (1.0 - 1e-6);
                    if (nearest >= reach)
                        continue;
                    const double lowest = nearest * static_cast<double>(scale) - 1.0;
                    const int index = lowest > 0.0 ? (lowest < 65535.0 ? static_cast<int>(lowest) : 65535) : 0;
                    if (s.disc[index] <= floorNow)
                        continue;
                    places[mirrorRow][mirrorColumn] = true;
                    any = true;
                }
            if (!any)
                continue;
            // Table indices from `limit` on give no more than the floor: those points change no cell.
            const int limit = firstAtMost(s.disc, floorNow);
            unsigned short least = 65535;
            for (int b = tb0; b <= tb1; ++b) {
                unsigned short* row = s.strokes + static_cast<size_t>(b) * s.quarterWidth;
#if MP_HAVE_VECTOR_KERNELS
                if (vector) {
                    unsigned short values[kTile];
                    tileRowValues(s, f, places, x, y, t2, scale, limit, ta0, ta1 - ta0 + 1, b, values);
                    for (int a = ta0; a <= ta1; ++a) {
                        const unsigned short v = values[a - ta0];
                        const unsigned short seen =
                            v > 0 ? raiseSeen(row[a], v)
                                  : std::atomic_ref<unsigned short>(row[a]).load(std::memory_order_relaxed);
                        least = seen < least ? seen : least;
                    }
                    continue;
                }
#endif
                for (int a = ta0; a <= ta1; ++a) {
                    unsigned short v = 0;
                    for (int mirrorRow = 0; mirrorRow < 2; ++mirrorRow)
                        for (int mirrorColumn = 0; mirrorColumn < 2; ++mirrorColumn) {
                            if (!places[mirrorRow][mirrorColumn])
                                continue;
                            const int c = mirrorColumn ? width - 1 - a : a;
                            const int r = mirrorRow ? height - 1 - b : b;
                            const int k = f.transposed ? r : c;
                            const int n = f.transposed ? c : r;
                            if (k < f.k0 || k > f.k1 || n < f.n0 || n > f.n1)
                                continue;
                            const unsigned short p = pointValue(s, x, y, t2, scale, limit, k, n);
                            v = p > v ? p : v;
                        }
                    const unsigned short seen =
                        v > 0 ? raiseSeen(row[a], v)
                              : std::atomic_ref<unsigned short>(row[a]).load(std::memory_order_relaxed);
                    least = seen < least ? seen : least;
                }
            }
            drawn::raise(tileFloor, least);
        }
    }
}

// Index in the quarter plane of the cell pixel (column, row) folds to.
inline size_t foldedIndex(const State& s, int column, int row)
{
    column = column < s.width - 1 - column ? column : s.width - 1 - column;
    row = row < s.height - 1 - row ? row : s.height - 1 - row;
    return static_cast<size_t>(row) * s.quarterWidth + column;
}

// The loop bounds of a disc of radius t at (x, y): rows n0..n1 and columns k0..k1 of its square, below the
// longer side. False when the disc draws nothing.
inline bool discSquare(const State& s, float x, float y, float t, int& k0, int& k1, int& n0, int& n1)
{
    const int ix = static_cast<int>(x);
    const int iy = static_cast<int>(y);
    const int u = static_cast<int>(t + 0.5f);
    const int longer = s.width > s.height ? s.width : s.height;
    n0 = iy - u > 0 ? iy - u : 0;
    n1 = iy + u < longer ? iy + u : longer - 1;
    k0 = ix - u > 0 ? ix - u : 0;
    k1 = ix + u < longer ? ix + u : longer - 1;
    return t * t > 0.0f;
}

// The lowest tile floor: no cell is below it.
unsigned short lowestFloor(const State& s)
{
    unsigned short least = 65535;
    const size_t tiles = static_cast<size_t>(s.tilesAcross) * static_cast<size_t>(s.tilesDown);
    for (size_t i = 0; i < tiles; ++i) {
        const unsigned short v = std::atomic_ref<unsigned short>(s.floors[i]).load(std::memory_order_relaxed);
        least = v < least ? v : least;
    }
    return least;
}

// A soft disc of radius t at (x, y) into the quarter plane: its points (k, n) below the image size land on
// (k, n), and below the transposed size on (n, k), each at its mirror images. No cell is below `lowest`,
// so points whose table index gives no more than that are not looked at.
void foldedDisc(const State& s, float x, float y, float t, unsigned short lowest)
{
    int k0, k1, n0, n1;
    if (!discSquare(s, x, y, t, k0, k1, n0, n1))
        return;
    const float t2 = t * t;
    const float scale = 65535.0f / t2;
    if (t < static_cast<float>(kTile)) {
        // A small disc costs less point by point than tile by tile.
        for (int n = n0; n <= n1; ++n)
            for (int k = k0; k <= k1; ++k) {
                const unsigned short v = pointValue(s, x, y, t2, scale, 65536, k, n);
                if (v == 0)
                    continue;
                if (k < s.width && n < s.height)
                    drawn::raise(s.strokes[foldedIndex(s, k, n)], v);
                if (k < s.height && n < s.width)
                    drawn::raise(s.strokes[foldedIndex(s, n, k)], v);
            }
        return;
    }
    // A point at a distance of `within` or more has a computed index above firstAtMost(lowest).
    const double index = static_cast<double>(firstAtMost(s.disc, lowest)) + 1.0;
    const double within = std::fmin(std::sqrt(index / (static_cast<double>(scale) * (1.0 - 1e-6))), t) + 1.0;
    auto below = [](int v, int side) { return v < side - 1 ? v : side - 1; };
    foldedFamily(s, x, y, t2, scale, within, {false, k0, below(k1, s.width), n0, below(n1, s.height)});
    foldedFamily(s, x, y, t2, scale, within, {true, k0, below(k1, s.height), n0, below(n1, s.width)});
}

// The stroke sample of pixel (x, y).
inline unsigned short strokeAt(const State& s, int x, int y)
{
    if (s.folded) {
        x = x < s.width - 1 - x ? x : s.width - 1 - x;
        y = y < s.height - 1 - y ? y : s.height - 1 - y;
    }
    return s.strokes[static_cast<size_t>(y) * s.quarterWidth + x];
}

// Band j of the current pass draws its samples of every ray, skipping a sample that lies within half a
// pixel of the one it drew last for that ray.
void drawBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const int bands = kPasses * kBandsPerPass;
    const int band = s.pass * kBandsPerPass + t.band_index;
    const int first = static_cast<int>(static_cast<double>(s.samples) * band / bands);
    int end = static_cast<int>(static_cast<double>(s.samples) * (band + 1) / bands);
    end = end < s.samples ? end : s.samples;
    const int rayCount = static_cast<int>(s.rays);
    const float width = static_cast<float>(s.width);
    const float height = static_cast<float>(s.height);
    // The lowest tile floor as last seen, looked at again once the tiles the discs reached since add up to
    // all tiles.
    const double tiles = static_cast<double>(s.tilesAcross) * static_cast<double>(s.tilesDown);
    double reached = tiles;
    unsigned short lowest = 0;
    for (int r = 0; r < rayCount; ++r) {
        const float share = static_cast<float>(r) / s.rays;
        const float m = (static_cast<float>(r) * 0.5f + 1.9f) * share + 1.0f;
        const float extent = (share + 0.5f) * s.extent;
        float w[6];
        for (int k = 0; k < 6; ++k)
            w[k] = m * s.frequency[k] * kRate * kPi;
        float lastX = 0.0f;
        float lastY = 0.0f;
        bool drawn = false;
        for (int i = first; i < end; ++i) {
            const float g = static_cast<float>(i);
            const float x = extent * 0.5f *
                            (std::sin(g * w[0]) * 0.4f + g * kRate + std::sin(g * w[2]) * 0.2f +
                             std::sin(g * w[4]) * 0.1f) *
                            width;
            const float y = extent * 0.25f *
                            (std::sin(g * w[3]) * 0.2f + std::sin(g * w[1]) * 0.4f + std::sin(g * w[5]) * 0.1f) *
                            s.swing[i] * height;
            if (drawn && !(std::fabs(x - lastX) > 0.5f || std::fabs(y - lastY) > 0.5f))
                continue;
            drawn = true;
            lastX = x;
            lastY = y;
            if (s.folded) {
                if (reached >= tiles) {
                    lowest = lowestFloor(s);
                    reached = 0.0;
                }
                const double side = 2.0 * static_cast<double>(s.radius[i]) / kTile + 1.0;
                reached += side * side;
                foldedDisc(s, x, y, s.radius[i], lowest);
            } else {
                disc(s, x, y, s.radius[i]);
            }
        }
    }
}

// out = (colour s + source (16384 - s)) >> 14 with s the stroke sample in 14 bits.
void directBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const size_t rowLength = static_cast<size_t>(s.width) * 3;
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* in = s.source + rowLength * y;
        unsigned short* out = s.destination + rowLength * y;
        for (int x = 0; x < s.width; ++x, in += 3, out += 3) {
            const int w = strokeAt(s, x, y) >> 2;
            for (int c = 0; c < 3; ++c)
                out[c] = static_cast<unsigned short>((s.colour[c] * w + in[c] * (16384 - w)) >> 14);
        }
    }
}

void blendBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    MP_FrameBlendRows(s, t, [&s](const unsigned short*, const float* c, float* r, int x, int y) {
        const float w = strokeAt(s, x, y) * MP_INV65535;
        for (int k = 0; k < 3; ++k)
            r[k] = (1.0f - w) * c[k] + w * (s.colour[k] * MP_INV65535);
    });
}

}  // namespace ornament

const int* MP_OrnamentDiscTable()
{
    static const struct Disc {
        int v[65536];
        Disc()
        {
            for (int i = 0; i < 65536; ++i)
                v[i] = static_cast<int>(std::sqrt(1.0f - std::sqrt(static_cast<float>(i) * (1.0f / 65535.0f))) *
                                        65535.0f);
        }
    } table;
    return table.v;
}

int MP_calcPixelOrnament(int width, int height, unsigned short* source, unsigned short* destination,
                         int /*sourceBytesPerPixel*/, int /*destinationBytesPerPixel*/, MP_Params* params)
{
    using namespace ornament;
    int result;
    const uint64_t pixels = MP_FramePixels(width, height);
    if (MP_FrameSizeDone(pixels, &result))
        return result;
    auto* strokes = static_cast<unsigned short*>(MP_FrameScratch(pixels * 2));
    static thread_local MP_FrameBlock profileBlock;
    auto* profiles = strokes ? static_cast<float*>(profileBlock.get(sizeof(float) * 2 * kProfileLength)) : nullptr;
    if (!profiles)
        return MP_OUTOFMEMORY;

    // Seed, then (steps + 1) rounds of two draws forming the next seed.
    const int steps = artframe::wholeNumber(artframe::unit(params->p[6][0]) * 10000.0f, 0, 10000);
    MP_SetRandomSeed(static_cast<int>(0x87654321u));
    for (int i = 0; i <= steps; ++i) {
        const int a = MP_Random();
        const int b = MP_Random();
        MP_SetRandomSeed(((a & 0x7fff) << 16) + (b & 0x7fff));
    }

    State s;
    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FrameSetImages(s, width, height, source, destination, params);
    s.strokes = strokes;
    s.folded = MP_FrameShortcuts();
    s.quarterWidth = s.folded ? (width + 1) / 2 : width;
    s.quarterHeight = s.folded ? (height + 1) / 2 : height;
    std::memset(strokes, 0, static_cast<size_t>(s.quarterWidth) * static_cast<size_t>(s.quarterHeight) * 2);
    if (s.folded) {
        s.tilesAcross = (s.quarterWidth + kTile - 1) / kTile;
        s.tilesDown = (s.quarterHeight + kTile - 1) / kTile;
        const size_t tiles = static_cast<size_t>(s.tilesAcross) * static_cast<size_t>(s.tilesDown);
        static thread_local MP_FrameBlock floorBlock;
        s.floors = static_cast<unsigned short*>(floorBlock.get(tiles * 2));
        if (!s.floors)
            return MP_OUTOFMEMORY;
        std::memset(s.floors, 0, tiles * 2);
    }

    const float fluctuation = (artframe::unit(params->p[4][0]) * 2.0f + 0.05f) * 2.0f;
    const float spans[6][2] = {{0.75f, 0.25f}, {0.75f, 0.25f}, {1.5f, 0.5f}, {1.5f, 0.5f}, {2.0f, 1.0f}, {2.0f, 1.0f}};
    for (int k = 0; k < 6; ++k) {
        const float q = static_cast<float>(MP_Random() & 0x7fff) / 32767.0f;
        s.frequency[k] = (q * spans[k][0] + spans[k][1]) * fluctuation;
    }

    // N = trunc(length 50000 Z + 1), Z = 1.5 extent; the profile taper to radius 0 at both ends.
    s.extent = artframe::unit(params->p[2][0]) * 1.5f;
    const float count = artframe::unit(params->p[0][0]) * 50000.0f * s.extent + 1.0f;
    s.samples = artframe::wholeNumber(count, 1, kProfileLength);
    const float largest = (artframe::unit(params->p[1][0]) * 49.0f + 1.0f) * artframe::previewScale(params);
    const float attraction = artframe::unit(params->p[5][0]);
    float* radius = profiles;
    float* swing = profiles + kProfileLength;
    for (int i = 0; i < s.samples; ++i) {
        const float f = static_cast<float>(i) / count;
        radius[i] = largest * std::sqrt(std::fmax(0.0f, std::sin(f * kPi)));
        swing[i] = 1.0f - attraction + (1.0f - std::pow(f, 0.25f)) * attraction;
    }
    s.radius = radius;
    s.swing = swing;
    s.rays = artframe::unit(params->p[3][0]) * 39.0f + 1.1f;
    for (int k = 0; k < 3; ++k)
        s.colour[k] = artframe::toSample(artframe::unit(params->p[7][2 + k]));
    s.disc = MP_OrnamentDiscTable();

    for (int pass = 0; pass < kPasses; ++pass) {
        s.pass = pass;
        MP_MT_RunBands(drawBand, MP_FrameTask(s), kBandsPerPass, kBandsPerPass);
        MP_ReportProgress(static_cast<float>(pass + 1) * 0.25f);
        if (MP_UI_GetCancelCalculation() != 0)
            return MP_CANCELLED;
    }
    return artframe::runStandardPasses(s.blend ? blendBand : directBand, MP_FrameTask(s), height,
                                       artframe::kProgressNever);
}
