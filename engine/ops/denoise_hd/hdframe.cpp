#include "engine/ops/denoise_hd/hdframe.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <type_traits>
#include <vector>

#include "engine/core/mathutil.h"
#include "engine/core/twins/denoise_hd_twin.h"
#include "engine/core/settings/calc.h"
#include "engine/core/vectorclones.h"
#include "engine/ops/frame/rgblanes.h"

#if MP_HAVE_VECTOR_KERNELS
#include <immintrin.h>
#endif

// A pass's units: `blocks` row blocks of its `rows` rows from `first` times `segments` column segments,
// block by block; `next` is the next unit to claim.
struct MP_HDUnits {
    std::atomic<int> next{0};
    int count = 0;
    int first = 0, rows = 0, blocks = 1;
    int segments = 1;
    int reach = 0;  // L + K: the interior's first column
};

// The paired strips of a run (see stripBlock): `strips` column strips of the interior times `planes` guide
// planes (the chroma filter's channels, each its own guide; the luma filter's luminance) are the units of an
// advance, which finishes the interior rows from `done` to `target` in whole blocks from the first interior
// row. Per unit `unitFloats` floats at `area`: the weight sums' ring of `ringRows` rows of `pitch` floats, the
// value sums' rings (`values` of them), the scratch rows. Finished rows' sums go to `sums`: per unit plane its
// weight sums, then its value sums, each `sumRows` rows of the image's width, row y at y % sumRows (enough for
// the rows of a pass and those of an advance past its end).
struct MP_HDStrips {
    // Per unit the blocks of the current advance it has done, times two, plus one while a worker holds it.
    std::vector<std::atomic<int>> progress;
    int strips = 0, planes = 0, values = 1;
    bool wide = false;  // sixteen pixels at a time (AVX-512), else eight (AVX2)
    int side = 0;  // columns of the first and the last strip, 0 where all are equal
    int done = 0, target = 0;
    int ringRows = 0;
    ptrdiff_t pitch = 0;
    size_t unitFloats = 0;
    float* area = nullptr;
    int sumRows = 0;
    float* sums = nullptr;
    // Row y's sum c (0 the weights, 1 + v the values v) of unit plane `plane` at column 0.
    float* row(int plane, int c, int y, int width) const
    {
        return sums + ((static_cast<size_t>(plane) * (values + 1) + c) * sumRows + y % sumRows) * width;
    }
};

namespace hdframe {

// The per-candidate and per-pixel arithmetic is the twin header's, shared with the device kernels.
inline int weightIndex(float d) { return MP_twHdWeightIndex(d); }
inline int curveIndex(float l) { return MP_twHdCurveIndex(l); }

// The large windows' weight of index i, exp(-(i / 65535)^2 / h^2), worked out instead of taken from the exp
// table: 2^t with t = i^2 rate, rate = -log2(e) / (65535 h)^2, held to t >= -126, as 2^n 2^f with n the integer
// nearest to t (the low bits of t + 1.5 2^23) and 2^f = 1 + f q(f) on |f| <= 1/2, q of degree 3 with
// coefficients kPower (relative error below 1e-5 of the table's entry, so a mean moves by less than 1e-5 of its
// values' spread); n goes into the exponent field by an integer add, the rest of those low bits falling off.
// Worked out once per index into powerTable with the run's tables, so every kernel reads a weight from a table.
constexpr float kLeast = -126.0f;
constexpr float kNearest = 12582912.0f;
constexpr float kPower[4] = {9.656710289e-3f, 5.583828295e-2f, 2.402253010e-1f, 6.931367339e-1f};
inline float powerWeight(float i, float rate)
{
    float t = i * i * rate;
    t = t > kLeast ? t : kLeast;
    const float shifted = t + kNearest;
    const float f = t - (shifted - kNearest);
    float q = kPower[0];
    for (int k = 1; k < 4; ++k)
        q = q * f + kPower[k];
    const float p = q * f + 1.0f;
    return std::bit_cast<float>(std::bit_cast<uint32_t>(p) + (std::bit_cast<uint32_t>(shifted) << 23));
}

// powerWeight(i, rate) at every index i for the run's rate, where the run has one (filled with its tables).
alignas(64) float powerTable[65536];

// The table a run's weights come from: `table` where `rate` is 0, else powerTable.
inline const float* weightsOf(const float* table, float rate) { return rate == 0.0f ? table : powerTable; }

// Weight of a patch distance d at weightIndex's index from weightsOf's table.
inline float weightOf(float d, const float* table, float rate) { return weightsOf(table, rate)[weightIndex(d)]; }

// The full diamond patch |kx| + |ky| <= K in row order, each weight exp(-(kx^2 + ky^2)) scaled by
// 65535 / (sum of the weights), so a patch distance comes out on the weight table's index scale.
template <int K>
struct Taps {
    static constexpr int n = 2 * K * K + 2 * K + 1;
    int kx[n];
    int ky[n];
    float w[n];
    Taps()
    {
        int i = 0;
        float sum = 0.0f;
        for (int y = -K; y <= K; ++y)
            for (int x = -(K - std::abs(y)); x <= K - std::abs(y); ++x, ++i) {
                kx[i] = x;
                ky[i] = y;
                w[i] = MP_twHdTapWeight(x, y);
                sum += w[i];
            }
        for (float& v : w)
            v *= 65535.0f / sum;
    }
};

// Patch weights exp(-(kx^2 + ky^2)) for |kx|, |ky| <= 2, centre at (2, 2).
struct PatchWeights {
    float w[5][5];
    PatchWeights()
    {
        for (int y = -2; y <= 2; ++y)
            for (int x = -2; x <= 2; ++x)
                w[y + 2][x + 2] = MP_twHdTapWeight(x, y);
    }
};

// The distance of the radius-2 patch around p (guide at p) and the one `shift` away by its tap classes (the
// large windows' form): with E the squared differences (g(. + shift) - g(.))^2 and H(q) = E(q - x) + E(q + x)
// the sums of each class are c0 = E(p), c1 = H(p) + (E(p - y) + E(p + y)), c2 = H(p - y) + H(p + y) and
// c3 = (E(p - 2x) + E(p + 2x)) + (E(p - 2y) + E(p + 2y)); the distance is (w0 c0 + w1 c1) + (w2 c2 + w3 c3).
// The vector kernels form E and H once per guide pixel and add them in this order, so they give its bits,
// and a candidate's distance does not change when the patches swap.
inline float classDistance(const float* p, ptrdiff_t W, ptrdiff_t shift, const float* w)
{
    const auto E = [&](ptrdiff_t at) {
        const float e = p[at + shift] - p[at];
        return e * e;
    };
    const auto H = [&](ptrdiff_t at) { return E(at - 1) + E(at + 1); };
    const float c0 = E(0);
    const float c1 = H(0) + (E(-W) + E(W));
    const float c2 = H(-W) + H(W);
    const float c3 = (E(-2) + E(2)) + (E(-2 * W) + E(2 * W));
    return (w[0] * c0 + w[1] * c1) + (w[2] * c2 + w[3] * c3);
}

// The candidate rows a window may reach, first .. last: those whose patches lie inside the image. A block
// whose windows reach past them (rows near the top or bottom, with patches whole) takes each offset only for
// its rows whose candidates stay within them, [begin, end) of the block, so each pixel keeps its candidates
// in the window's order, as the border loop takes them.
struct RowRange {
    int first = 0, last = 0;
    bool holds(int y0, int rows, int L) const { return y0 - L >= first && y0 + rows - 1 + L <= last; }
    void rowsOf(int y0, int rows, int oy, int& begin, int& end) const
    {
        begin = MP_max(0, first - y0 - oy);
        end = MP_min(rows, last - y0 - oy + 1);
    }
};

// Interior row segment [xa, xb) of row y, whose patches lie inside the image and whose window is cut only to
// the candidate rows `rows`: offset by offset over the window in row order, the distances of the whole
// segment, then their weights and the weighted sums of the V value planes. Accumulators are indexed x - xa.
// With class weights `sums` (radius 2 only) the distances are classDistance's, else the taps' products added
// in the patch's row order.
template <int K, int V>
void interiorRow(const float* guide, const float* const* values, int width, int y, int L, RowRange rows, int xa,
                 int xb, const Taps<K>& taps, const float* sums, float rate, float* __restrict D,
                 float* __restrict Aw, float* const* Ac)
{
    constexpr int n = Taps<K>::n;
    const int count = xb - xa;
    const ptrdiff_t W = width;
    for (int i = 0; i < count; ++i)
        Aw[i] = 0.0f;
    for (int v = 0; v < V; ++v)
        for (int i = 0; i < count; ++i)
            Ac[v][i] = 0.0f;
    const float* own[n];
    for (int k = 0; k < n; ++k)
        own[k] = guide + (y + taps.ky[k]) * W + xa + taps.kx[k];
    for (int oy = MP_max(-L, rows.first - y); oy <= MP_min(L, rows.last - y); ++oy) {
        const int r = L - std::abs(oy);
        for (int ox = -r; ox <= r; ++ox) {
            const ptrdiff_t shift = oy * W + ox;
            if (K == 2 && sums) {
                const float* centre = guide + y * W + xa;
                for (int i = 0; i < count; ++i)
                    D[i] = classDistance(centre + i, W, shift, sums);
            } else {
                for (int i = 0; i < count; ++i) {
                    float d = 0.0f;
#pragma GCC unroll 13
                    for (int k = 0; k < n; ++k) {
                        const float e = own[k][i + shift] - own[k][i];
                        d += taps.w[k] * e * e;
                    }
                    D[i] = d;
                }
            }
            const ptrdiff_t at = (y + oy) * W + xa + ox;
            for (int i = 0; i < count; ++i) {
                const float w = weightOf(D[i], MP_weightTable, rate);
                Aw[i] += w;
                for (int v = 0; v < V; ++v)
                    Ac[v][i] += w * values[v][at + i];
            }
        }
    }
}

#if MP_HAVE_VECTOR_KERNELS
// weightOf for eight patch distances (AVX2): d held to 0..65535 (min and max return their second operand for
// a NaN, so NaN gives the last index) and truncated is weightIndex's index, where weightsOf's table is gathered.
MP_TARGET_AVX2 inline __m256 weightLanes(__m256 d, const float* table, float rate)
{
    const __m256 held = _mm256_max_ps(_mm256_min_ps(d, _mm256_set1_ps(65535.0f)), _mm256_setzero_ps());
    return _mm256_i32gather_ps(weightsOf(table, rate), _mm256_cvttps_epi32(held), 4);
}
#endif

// Column tiles of the block kernel: kTile pixels (a last tile takes a rest below eight with it), and the row
// pitches of its patch terms and of its weights.
constexpr int kTile = 32;
constexpr int kTermPitch = 48;
constexpr int kWeightPitch = kTile + 8;

// The patch taps grouped by their weight: taps at one distance from the centre share one weight, so a
// candidate's term (w e) e of a tap is one of a few terms per guide pixel. Class of tap (kx, ky) and the
// place of its term in the block kernel's term rows ((ky + K) classes + class) kTermPitch + kx + K.
template <int K>
struct TapClasses {
    static constexpr int n = Taps<K>::n;
    static constexpr int count = K == 1 ? 2 : 4;
    static constexpr int of(int kx, int ky)
    {
        const int r = kx * kx + ky * ky;
        return r == 4 ? 3 : r;
    }
    // The taps in the patch's row order and the places of their terms.
    struct Layout {
        int kx[n], ky[n], term[n];
    };
    static constexpr Layout layout = [] {
        Layout l{};
        int i = 0;
        for (int y = -K; y <= K; ++y) {
            const int r = K - (y < 0 ? -y : y);
            for (int x = -r; x <= r; ++x, ++i) {
                l.kx[i] = x;
                l.ky[i] = y;
                l.term[i] = ((y + K) * count + of(x, y)) * kTermPitch + x + K;
            }
        }
        return l;
    }();
    float w[count] = {};
    bool shared = true;  // the taps in that order, every tap of a class carrying the class's weight bit for bit
    bool sums = false;   // distances by classDistance (radius 2)
    explicit TapClasses(const Taps<K>& taps)
    {
        bool seen[count] = {};
        for (int k = 0; k < n; ++k) {
            const int c = of(taps.kx[k], taps.ky[k]);
            if ((seen[c] && w[c] != taps.w[k]) || taps.kx[k] != layout.kx[k] || taps.ky[k] != layout.ky[k])
                shared = false;
            seen[c] = true;
            w[c] = taps.w[k];
        }
    }
};

// Floats of the block kernel's term rows.
template <int K>
constexpr size_t blockTermFloats()
{
    return static_cast<size_t>(kHDBlockRows + 2 * K) * TapClasses<K>::count * kTermPitch;
}
static_assert(blockTermFloats<2>() <= kHDBlockTermFloats && blockTermFloats<1>() <= kHDBlockTermFloats);

// The block's weight and value sums set to zero: rows x count of each, rows `stride` apart.
template <int V>
void clearSums(float* Aw, float* const* Ac, int rows, int count, ptrdiff_t stride)
{
    for (int j = 0; j < rows; ++j) {
        for (int i = 0; i < count; ++i)
            Aw[j * stride + i] = 0.0f;
        for (int v = 0; v < V; ++v)
            for (int i = 0; i < count; ++i)
                Ac[v][j * stride + i] = 0.0f;
    }
}

#if MP_HAVE_VECTOR_KERNELS
// classDistance of the pixels of rows [py, py + rows) and columns [px, px + cols) (at least eight) at offset
// `shift` into out (row pitch `pitch`), AVX2: the rows of E and of H of the guide rows py - 2 .. py + rows + 1
// are formed once into `scratch` (2 (rows + 4) rows of `scratchPitch` >= cols + 4 floats), then every
// pixel adds them in classDistance's order.
MP_TARGET_AVX2 inline void classDistances256(const float* guide, ptrdiff_t W, int px, int py, int rows, int cols,
                                             ptrdiff_t shift, const __m256* cw, float* __restrict scratch,
                                             int scratchPitch, float* out, ptrdiff_t pitch)
{
    const int span = cols + 4;
    const ptrdiff_t P = scratchPitch;
    float* const E = scratch;
    float* const H = scratch + (rows + 4) * P;
    for (int r = 0; r < rows + 4; ++r) {
        const float* g = guide + (py - 2 + r) * W + px - 2;
        float* q = E + r * P;
        for (int c0 = 0;; c0 += 8) {
            const int c = MP_min(c0, span - 8);
            const __m256 e = _mm256_sub_ps(_mm256_loadu_ps(g + c + shift), _mm256_loadu_ps(g + c));
            _mm256_storeu_ps(q + c, _mm256_mul_ps(e, e));
            if (c0 + 8 >= span)
                break;
        }
        for (int i0 = 0; i0 < cols; i0 += 8) {
            const int i = MP_min(i0, cols - 8);
            _mm256_storeu_ps(H + r * P + i, _mm256_add_ps(_mm256_loadu_ps(q + i + 1), _mm256_loadu_ps(q + i + 3)));
        }
    }
    for (int j = 0; j < rows; ++j) {
        const float* e = E + (j + 2) * P + 2;
        const float* h = H + (j + 2) * P;
        for (int i0 = 0; i0 < cols; i0 += 8) {
            const int i = MP_min(i0, cols - 8);
            const __m256 c0 = _mm256_loadu_ps(e + i);
            const __m256 c1 = _mm256_add_ps(_mm256_loadu_ps(h + i),
                                            _mm256_add_ps(_mm256_loadu_ps(e + i - P), _mm256_loadu_ps(e + i + P)));
            const __m256 c2 = _mm256_add_ps(_mm256_loadu_ps(h + i - P), _mm256_loadu_ps(h + i + P));
            const __m256 c3 = _mm256_add_ps(_mm256_add_ps(_mm256_loadu_ps(e + i - 2), _mm256_loadu_ps(e + i + 2)),
                                            _mm256_add_ps(_mm256_loadu_ps(e + i - 2 * P), _mm256_loadu_ps(e + i + 2 * P)));
            _mm256_storeu_ps(out + j * pitch + i,
                             _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(cw[0], c0), _mm256_mul_ps(cw[1], c1)),
                                           _mm256_add_ps(_mm256_mul_ps(cw[2], c2), _mm256_mul_ps(cw[3], c3))));
        }
    }
}
#endif

// Each pixel's patch distance to offset `shift` for rows [py, py + rows) and columns [px, px + cols) (at least
// eight) into dist (row pitch DistPitch): first every tap class's weighted squared differences of the guide
// rows [py - K, py + rows + K) in rows of TermPitch, then each pixel's sum of its n taps' terms at `term`.
// Two runs of short independent chains that the processor overlaps.
template <int K, int TermPitch, int DistPitch, class Places>
MP_TARGET_AVX2 inline __attribute__((always_inline)) void termDistances256(const float* guide, ptrdiff_t W, int px,
                                                                            int py, int rows, int cols,
                                                                            ptrdiff_t shift, const __m256* cw,
                                                                            const Places& term,
                                                                            float* __restrict terms, float* dist)
{
    constexpr int n = Taps<K>::n;
    constexpr int C = TapClasses<K>::count;
    const int span = cols + 2 * K;
    for (int r = 0; r < rows + 2 * K; ++r) {
        const float* g = guide + (py - K + r) * W + px - K;
        float* q = terms + r * C * TermPitch;
        for (int c0 = 0;; c0 += 8) {
            const int c = MP_min(c0, span - 8);
            const __m256 e = _mm256_sub_ps(_mm256_loadu_ps(g + c + shift), _mm256_loadu_ps(g + c));
            for (int t = 0; t < C; ++t)
                _mm256_storeu_ps(q + t * TermPitch + c, _mm256_mul_ps(_mm256_mul_ps(cw[t], e), e));
            if (c0 + 8 >= span)
                break;
        }
    }
    for (int j = 0; j < rows; ++j) {
        const float* q = terms + j * C * TermPitch;
        for (int i0 = 0; i0 < cols; i0 += 8) {
            const int i = MP_min(i0, cols - 8);
            __m256 d = _mm256_loadu_ps(q + term[0] + i);
#pragma GCC unroll 13
            for (int k = 1; k < n; ++k)
                d = _mm256_add_ps(d, _mm256_loadu_ps(q + term[k] + i));
            _mm256_storeu_ps(dist + j * DistPitch + i, d);
        }
    }
}

#if MP_HAVE_VECTOR_KERNELS
// interiorRow for `rows` interior rows from y0 at once (AVX2), eight pixels at a time, over segments of at
// least eight pixels; row j's accumulators at j * stride. Per column tile and offset the differences of the
// guide rows y0 - K .. y0 + rows - 1 + K and their terms (w e) e per tap class are formed once; every pixel
// then adds its taps' terms in tap order, so a distance has the plain loop's products and sums, and the
// weights are weightLanes' at the index weightIndex gives. The offsets run in the plain order for every
// pixel. A tile's last group overlaps the one before; its lanes already done get weight 0, which leaves their
// sums as they are.
template <int K, int V>
MP_TARGET_AVX2 void interiorBlock256(const float* guide, const float* const* values, int width, int y0, int rows,
                                     int L, RowRange range, int xa, int xb, const TapClasses<K>& classes,
                                     float rate, float* __restrict terms, float* Aw, float* const* Ac,
                                     ptrdiff_t stride)
{
    constexpr int C = TapClasses<K>::count;
    const int count = xb - xa;
    const ptrdiff_t W = width;
    clearSums<V>(Aw, Ac, rows, count, stride);
    constexpr auto& term = TapClasses<K>::layout.term;
    // Local copies of the row pointers, which the stores below cannot change.
    const float* value[V];
    float* sum[V];
    for (int v = 0; v < V; ++v) {
        value[v] = values[v];
        sum[v] = Ac[v];
    }
    __m256 cw[C];
    for (int c = 0; c < C; ++c)
        cw[c] = _mm256_set1_ps(classes.w[c]);
    const float* table = MP_weightTable;
    const __m256i lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    // A tile's distances and weights, row by row; a row's groups of eight from its start cover the tile.
    alignas(32) float weights[kHDBlockRows * kWeightPitch] = {};
    for (int x0 = 0, x1; x0 < count; x0 = x1) {
        x1 = MP_min(x0 + kTile, count);
        if (count - x1 < 8)
            x1 = count;
        const int tw = x1 - x0;
        for (int oy = -L; oy <= L; ++oy) {
            const int reach = L - std::abs(oy);
            // The block's rows [j0, j1) whose candidates at this offset row stay within the range, from py.
            int j0, j1;
            range.rowsOf(y0, rows, oy, j0, j1);
            if (j0 >= j1)
                continue;
            const int py = y0 + j0, n = j1 - j0;
            for (int ox = -reach; ox <= reach; ++ox) {
                const ptrdiff_t shift = oy * W + ox;
                if (K == 2 && classes.sums) {
                    classDistances256(guide, W, xa + x0, py, n, tw, shift, cw, terms, kTermPitch, weights,
                                      kWeightPitch);
                } else {
                    // Distances, then their weights, then the sums: each pass a run of short independent chains
                    // that the processor overlaps, where one chain through all three would wait at every step.
                    termDistances256<K, kTermPitch, kWeightPitch>(guide, W, xa + x0, py, n, tw, shift, cw, term,
                                                                  terms, weights);
                }
                for (int j = 0; j < n; ++j)
                    for (int i0 = 0; i0 < tw; i0 += 8) {
                        float* at = weights + j * kWeightPitch + i0;
                        _mm256_store_ps(at, weightLanes(_mm256_load_ps(at), table, rate));
                    }
                for (int j = 0; j < n; ++j) {
                    float* aw = Aw + (j0 + j) * stride + x0;
                    const ptrdiff_t at = (py + j + oy) * W + xa + x0 + ox;
                    for (int i0 = 0; i0 < tw; i0 += 8) {
                        const int i = MP_min(i0, tw - 8);
                        __m256 w = _mm256_loadu_ps(weights + j * kWeightPitch + i);
                        if (i != i0)
                            w = _mm256_and_ps(w, _mm256_castsi256_ps(
                                                     _mm256_cmpgt_epi32(lane, _mm256_set1_epi32(i0 - i - 1))));
                        _mm256_storeu_ps(aw + i, _mm256_add_ps(_mm256_loadu_ps(aw + i), w));
                        for (int v = 0; v < V; ++v) {
                            float* ac = sum[v] + (j0 + j) * stride + x0 + i;
                            _mm256_storeu_ps(ac, _mm256_add_ps(_mm256_loadu_ps(ac),
                                                               _mm256_mul_ps(w, _mm256_loadu_ps(value[v] + at + i))));
                        }
                    }
                }
            }
        }
    }
}
#endif

#if MP_HAVE_VECTOR_KERNELS
// The paired kernel below measures an offset s and its opposite -s once: a candidate q - s of pixel q
// compares the same two patches as candidate p + s of pixel p = q - s, the differences are negated
// exactly and (w (-e)) (-e) = (w e) e, so the distance of q at -s is the distance of p at s bit for bit, and so
// is its weight. Each block and column tile measures every offset s of the window's later half over the
// tile and the tile moved by -s together (their bounding box) and keeps that box of weights, which holds the
// tile's weights of s and of -s; then every pixel adds its candidates in the window's order with its sums in
// registers.

// Row pitch of the paired kernel's terms, its tile width and the rows of terms it forms at a time.
constexpr int kPairTile = 64;
constexpr int kPairPitch = 96;
constexpr int kPairChunkRows = 16;
static_assert(kPairTile + 7 + kHDPairMaxSearch + 4 <= kPairPitch);
constexpr int kPairBoxPitch = kPairTile + 8 + kHDPairMaxSearch;

// Rows of the boxes of the window's later half for a block of kHDBlockRows rows: offset (ox, oy)'s box has
// kHDBlockRows + oy rows; (1 .. L, 0) first, then the rows 1 .. L of 2 (L - oy) + 1 offsets each.
inline size_t pairBoxRows(int L)
{
    size_t rows = static_cast<size_t>(L) * kHDBlockRows;
    for (int oy = 1; oy <= L; ++oy)
        rows += static_cast<size_t>(2 * (L - oy) + 1) * (kHDBlockRows + oy);
    return rows;
}

// The window's later half in its order: (1 .. L, 0), then the rows 1 .. L; per offset its image shift, the
// place of its box in rows of `pitch`, and in the box the weights of s and of -s at the tile's first pixel.
struct PairOffsets {
    static constexpr int kHalf = kHDPairMaxSearch * (kHDPairMaxSearch + 1);
    int sx[kHalf], sy[kHalf];
    ptrdiff_t shift[kHalf], box[kHalf], later[kHalf], earlier[kHalf];

    PairOffsets(int L, ptrdiff_t W, int pitch)
    {
        for (int k = 0, oy = 0, at = 0; oy <= L; ++oy)
            for (int ox = oy == 0 ? 1 : oy - L; ox <= L - oy; ++ox, ++k) {
                sx[k] = ox;
                sy[k] = oy;
                shift[k] = oy * W + ox;
                box[k] = at;
                later[k] = at + oy * pitch + MP_max(ox, 0);
                earlier[k] = at + MP_max(-ox, 0);
                at += (kHDBlockRows + oy) * pitch;
            }
    }
};

// Places of the taps' terms in the paired kernel's term rows, in the patch's row order.
template <int K>
constexpr auto pairTermPlaces()
{
    using Classes = TapClasses<K>;
    std::array<int, Classes::n> at{};
    constexpr auto& l = Classes::layout;
    for (int k = 0; k < Classes::n; ++k)
        at[k] = ((l.ky[k] + K) * Classes::count + Classes::of(l.kx[k], l.ky[k])) * kPairPitch + l.kx[k] + K;
    return at;
}

// The weights of rows x cols distances (row pitch kPairPitch) into out (row pitch `pitch`).
MP_TARGET_AVX2 inline void weighPairs(const float* dist, int rows, int cols, const float* table, float rate, float* out,
                                      ptrdiff_t pitch)
{
    for (int j = 0; j < rows; ++j)
        for (int i0 = 0; i0 < cols; i0 += 8) {
            const int i = MP_min(i0, cols - 8);
            const __m256 d = _mm256_loadu_ps(dist + j * kPairPitch + i);
            _mm256_storeu_ps(out + j * pitch + i, weightLanes(d, table, rate));
        }
}

// Weights of offset (ox, oy) for the pixels of rows [py, py + rows) (at most kPairChunkRows) and columns
// [px, px + cols) (at least eight) into out (row pitch `pitch`): the block kernel's terms and sums, or with
// `sums` classDistance's.
template <int K>
MP_TARGET_AVX2 void pairWeights256(const float* guide, int width, int px, int py, int rows, int cols, int ox, int oy,
                                   const __m256* cw, bool sums, float rate, float* __restrict terms, float* out,
                                   ptrdiff_t pitch)
{
    static constexpr auto term = pairTermPlaces<K>();
    const ptrdiff_t W = width;
    const ptrdiff_t shift = oy * W + ox;
    const float* table = MP_weightTable;
    float dist[kPairChunkRows * kPairPitch];
    if (sums) {
        classDistances256(guide, W, px, py, rows, cols, shift, cw, terms, kPairPitch, dist, kPairPitch);
        weighPairs(dist, rows, cols, table, rate, out, pitch);
        return;
    }
    // The distances first, then their weights, as in the block kernel.
    termDistances256<K, kPairPitch, kPairPitch>(guide, W, px, py, rows, cols, shift, cw, term, terms, dist);
    weighPairs(dist, rows, cols, table, rate, out, pitch);
}

// Weights w of eight pixels added to their weight sum aw and, times the candidates' values at `from`, to
// their value sums ac.
template <int V>
MP_TARGET_AVX2 inline void pairAdd(__m256 w, __m256& aw, __m256* ac, const float* const* value, ptrdiff_t from)
{
    aw = _mm256_add_ps(aw, w);
    for (int v = 0; v < V; ++v)
        ac[v] = _mm256_add_ps(ac[v], _mm256_mul_ps(w, _mm256_loadu_ps(value[v] + from)));
}

// interiorBlock256's sums with the offsets paired as above (window radius L at most kHDPairMaxSearch). `pair`
// is the run's pair area: the boxes of weights of the later half one after the other, then the terms.
template <int K, int V>
MP_TARGET_AVX2 void interiorPairs256(const float* guide, const float* const* values, int width, int y0, int rows,
                                     int L, int xa, int xb, const TapClasses<K>& classes, float rate, float* pair,
                                     float* Aw, float* const* Ac, ptrdiff_t stride)
{
    constexpr int C = TapClasses<K>::count;
    const int count = xb - xa;
    const ptrdiff_t W = width;
    const float* value[V];
    float* sum[V];
    for (int v = 0; v < V; ++v) {
        value[v] = values[v];
        sum[v] = Ac[v];
    }
    __m256 cw[C];
    for (int c = 0; c < C; ++c)
        cw[c] = _mm256_set1_ps(classes.w[c]);
    const int half = L * (L + 1);
    float* const boxes = pair;
    float* const terms = boxes + pairBoxRows(L) * kPairBoxPitch;
    const PairOffsets offsets(L, W, kPairBoxPitch);
    const auto& [sx, sy, shift, box, later, earlier] = offsets;
    const __m256 centre = _mm256_set1_ps(weightOf(0.0f, MP_weightTable, rate));
    for (int x0 = 0, x1; x0 < count; x0 = x1) {
        x1 = MP_min(x0 + kPairTile, count);
        if (count - x1 < 8)
            x1 = count;
        const int tw = x1 - x0;
        const int cx = xa + x0;
        // Every offset s of the later half: its weights over its box.
        for (int k = 0; k < half; ++k) {
            const int ox = sx[k], oy = sy[k];
            const int left = MP_max(ox, 0), cols = tw + std::abs(ox);
            for (int r = 0; r < rows + oy; r += kPairChunkRows)
                pairWeights256<K>(guide, width, cx - left, y0 - oy + r, MP_min(kPairChunkRows, rows + oy - r), cols,
                                  ox, oy, cw, classes.sums, rate, terms, boxes + box[k] + r * kPairBoxPitch,
                                  kPairBoxPitch);
        }
        // The sums in the window's order from zero, eight pixels at a time held in registers; a last group
        // overlapping the one before writes its lanes' sums again, the same to the bit.
        for (int j = 0; j < rows; ++j)
            for (int i0 = 0; i0 < tw; i0 += 8) {
                const int i = MP_min(i0, tw - 8);
                const ptrdiff_t acc = j * stride + x0 + i, at = (y0 + j) * W + cx + i;
                __m256 aw = _mm256_setzero_ps();
                __m256 ac[V];
                for (int v = 0; v < V; ++v)
                    ac[v] = _mm256_setzero_ps();
                const float* own = boxes + j * kPairBoxPitch + i;
                for (int k = half - 1; k >= 0; --k)
                    pairAdd<V>(_mm256_loadu_ps(own + earlier[k]), aw, ac, value, at - shift[k]);
                pairAdd<V>(centre, aw, ac, value, at);
                for (int k = 0; k < half; ++k)
                    pairAdd<V>(_mm256_loadu_ps(own + later[k]), aw, ac, value, at + shift[k]);
                _mm256_storeu_ps(Aw + acc, aw);
                for (int v = 0; v < V; ++v)
                    _mm256_storeu_ps(sum[v] + acc, ac[v]);
            }
    }
}

// The paired kernel with the class distances sixteen pixels at a time (AVX-512) where the processor has it:
// per lane the weight index of weightLanes and the operations of classDistance and interiorPairs256 in their
// order, so it gives the same bits; a group short of sixteen pixels goes under a lane mask (its other lanes
// load zeros and store nothing) instead of overlapping the group before.

// The first n lanes of sixteen.
MP_TARGET_AVX512 inline __mmask16 firstLanes(int n)
{
    return n >= 16 ? static_cast<__mmask16>(0xFFFF) : static_cast<__mmask16>((1u << n) - 1u);
}

// Loads and stores of the lanes m: a whole group of sixteen goes without its mask, which costs a masked
// access's extra work in the kernels' inner loops; only a group's short rest is masked.
MP_TARGET_AVX512 inline __m512 loadLanes(__mmask16 m, const float* p)
{
    return m == 0xFFFF ? _mm512_loadu_ps(p) : _mm512_maskz_loadu_ps(m, p);
}
MP_TARGET_AVX512 inline void storeLanes(float* p, __mmask16 m, __m512 v)
{
    if (m == 0xFFFF)
        _mm512_storeu_ps(p, v);
    else
        _mm512_mask_storeu_ps(p, m, v);
}

// weightLanes for sixteen distances. A distance is a sum of squares with positive weights, never below zero,
// so holding it to 65535 is enough (a NaN still gives the last index).
MP_TARGET_AVX512 inline __m512 weightLanes512(__m512 d, const float* table, float rate)
{
    const __m512 held = _mm512_min_ps(d, _mm512_set1_ps(65535.0f));
    return _mm512_i32gather_ps(_mm512_cvttps_epi32(held), weightsOf(table, rate), 4);
}

// Weights of the offset `shift` for the pixels of rows [py, py + rows) and columns [px, px + cols), by
// classDistance, handed to take(g, j, w): the group's state g = take.group(i, m) (formed once per group of
// sixteen columns from its first column i and its lanes m), row j and the weights.
// The rows of E of the guide rows py - 2 .. py + rows + 1 are formed one after the other into `scratch` (row r at
// r kPairPitch, pitch >= cols + 4). Then each group of sixteen columns walks down its rows holding the centre
// columns of E of five rows and H of three in registers: a pixel row loads one new row of E, the columns either
// side of its centre in the row below (whose sum is that row's H) and its own row's E two columns either side,
// where measuring every row apart would load ten rows' worth. Forming H as the walk reaches it, instead of
// storing rows of it beforehand, saves a store and a load per pixel; the sums are the same. The distances never
// go through memory; each pixel's operations are classDistance's in its order.
// Fused: the distance's products go in by fused multiply-adds, w3 c3 + (w2 c2 + (w1 c1 + w0 c0)) each rounded
// once, three operations fewer than classDistance's order (for the strips, whose order differs already).
// M offsets at once, shift[k]'s weights to take[k] (their E rows at k (rows + 4) kPairPitch in scratch): the
// guide's own rows load once for all of them, and their independent walks share a group's loop and loads.
template <int M, bool Fused, class Take>
MP_TARGET_AVX512 inline __attribute__((always_inline)) void classWeightRows512(
    const float* guide, ptrdiff_t W, int px, int py, int rows, int cols, const ptrdiff_t* shift, const __m512* cw,
    const float* table, float rate, float* __restrict scratch, const Take* take)
{
    constexpr ptrdiff_t P = kPairPitch;
    // The class weights as values: read through the pointer, every store of a weight below (vector types may
    // alias any float) would load them again from memory inside the row loop.
    const __m512 w0 = cw[0], w1 = cw[1], w2 = cw[2], w3 = cw[3];
    const int span = cols + 4;
    const ptrdiff_t set = static_cast<ptrdiff_t>(rows + 4) * P;
    for (int r = 0; r < rows + 4; ++r) {
        const float* g = guide + (py - 2 + r) * W + px - 2;
        float* const row = scratch + r * P;
        for (int c = 0; c < span; c += 16) {
            const __mmask16 m = firstLanes(span - c);
            const __m512 own = loadLanes(m, g + c);
#pragma GCC unroll 2
            for (int k = 0; k < M; ++k) {
                const __m512 d = _mm512_sub_ps(loadLanes(m, g + c + shift[k]), own);
                storeLanes(row + k * set + c, m, _mm512_mul_ps(d, d));
            }
        }
    }
    // A group of sixteen columns from i, lanes m; Whole: all sixteen, so its loads need no mask and the takers
    // see the whole mask as a constant.
    const auto column = [&]<bool Whole>(std::bool_constant<Whole>, int i, __mmask16 lanes) MP_TARGET_AVX512 {
        const __mmask16 m = Whole ? static_cast<__mmask16>(0xFFFF) : lanes;
        const auto load = [m](const float* p) MP_TARGET_AVX512 {
            return Whole ? _mm512_loadu_ps(p) : _mm512_maskz_loadu_ps(m, p);
        };
        decltype(take[0].group(i, m)) group[M];
        // E row r's centre column of the group at ec + r P (offset k's k set on); H of row r the sum of its
        // columns either side.
        const float* ec = scratch + 2 + i;
        const auto rowH = [&load, ec](ptrdiff_t at) MP_TARGET_AVX512 {
            return _mm512_add_ps(load(ec + at - 1), load(ec + at + 1));
        };
        __m512 e0[M], e1[M], e2[M], e3[M], h0[M], h1[M];
#pragma GCC unroll 2
        for (int k = 0; k < M; ++k) {
            group[k] = take[k].group(i, m);
            const float* const e = ec + k * set;
            e0[k] = load(e), e1[k] = load(e + P), e2[k] = load(e + 2 * P), e3[k] = load(e + 3 * P);
            h0[k] = rowH(k * set + P), h1[k] = rowH(k * set + 2 * P);
        }
        for (int j = 0; j < rows; ++j) {
#pragma GCC unroll 2
            for (int k = 0; k < M; ++k) {
                // Pixel row j: E rows j .. j + 4 in e0 .. e4, H rows j + 1 .. j + 3 in h0 .. h2.
                const float* const own = ec + k * set + (j + 2) * P;
                const __m512 e4 = load(own + 2 * P);
                const __m512 h2 = rowH(k * set + (j + 3) * P);
                const __m512 c1 = _mm512_add_ps(h1[k], _mm512_add_ps(e1[k], e3[k]));
                const __m512 c2 = _mm512_add_ps(h0[k], h2);
                const __m512 c3 = _mm512_add_ps(_mm512_add_ps(load(own - 2), load(own + 2)),
                                                _mm512_add_ps(e0[k], e4));
                const __m512 d =
                    Fused ? _mm512_fmadd_ps(w3, c3,
                                            _mm512_fmadd_ps(w2, c2, _mm512_fmadd_ps(w1, c1, _mm512_mul_ps(w0, e2[k]))))
                          : _mm512_add_ps(_mm512_add_ps(_mm512_mul_ps(w0, e2[k]), _mm512_mul_ps(w1, c1)),
                                          _mm512_add_ps(_mm512_mul_ps(w2, c2), _mm512_mul_ps(w3, c3)));
                take[k](group[k], j, weightLanes512(d, table, rate));
                e0[k] = e1[k], e1[k] = e2[k], e2[k] = e3[k], e3[k] = e4;
                h0[k] = h1[k], h1[k] = h2;
            }
        }
    };
    int i = 0;
    for (; i + 16 <= cols; i += 16)
        column(std::true_type{}, i, 0);
    if (i < cols)
        column(std::false_type{}, i, firstLanes(cols - i));
}
template <bool Fused = false, class Take>
MP_TARGET_AVX512 inline __attribute__((always_inline)) void classWeightRows512(
    const float* guide, ptrdiff_t W, int px, int py, int rows, int cols, ptrdiff_t shift, const __m512* cw,
    const float* table, float rate, float* __restrict scratch, Take take)
{
    classWeightRows512<1, Fused>(guide, W, px, py, rows, cols, &shift, cw, table, rate, scratch, &take);
}

// A group's first column and its lanes, the state of the takers that need no more.
struct GroupLanes {
    int i;
    __mmask16 m;
};

// classWeightRows512's weights into out (row pitch `pitch`).
struct StoreWeights512 {
    float* out;
    ptrdiff_t pitch;
    GroupLanes group(int i, __mmask16 m) const { return {i, m}; }
    MP_TARGET_AVX512 void operator()(GroupLanes g, int j, __m512 w) const
    {
        storeLanes(out + j * pitch + g.i, g.m, w);
    }
};
MP_TARGET_AVX512 void pairClassWeights512(const float* guide, ptrdiff_t W, int px, int py, int rows, int cols,
                                          ptrdiff_t shift, const __m512* cw, const float* table, float rate,
                                          float* __restrict scratch, float* out, ptrdiff_t pitch)
{
    classWeightRows512(guide, W, px, py, rows, cols, shift, cw, table, rate, scratch, StoreWeights512{out, pitch});
}

// classWeightRows512's weights of one offset added to a block's sums: weight sums aw, value sums ac (row pitch
// `stride`, at the rows' first pixel), the candidates' values at `from` (row pitch W).
template <int V>
struct AddWeights512 {
    float* aw;
    float* const* ac;
    ptrdiff_t stride;
    const float* const* value;
    ptrdiff_t from, W;
    GroupLanes group(int i, __mmask16 m) const { return {i, m}; }
    MP_TARGET_AVX512 void operator()(GroupLanes g, int j, __m512 w) const
    {
        const int i = g.i;
        const __mmask16 m = g.m;
        float* a = aw + j * stride + i;
        storeLanes(a, m, _mm512_add_ps(loadLanes(m, a), w));
        const ptrdiff_t at = from + j * W + i;
#pragma GCC unroll 4
        for (int v = 0; v < V; ++v) {
            float* c = ac[v] + j * stride + i;
            const __m512 term = _mm512_mul_ps(w, loadLanes(m, value[v] + at));
            storeLanes(c, m, _mm512_add_ps(loadLanes(m, c), term));
        }
    }
};

// AddWeights512 for two offsets that follow each other in the window's order: the first one's weights kept
// (row pitch kPairPitch) at `first`, its candidates' values at `from`, the second's one column on. Each sum
// takes the first weight, then the second, as one offset after the other would, and goes through memory once.
template <int V>
struct AddWeightPairs512 {
    float* aw;
    float* const* ac;
    ptrdiff_t stride;
    const float* const* value;
    ptrdiff_t from, W;
    const float* first;
    GroupLanes group(int i, __mmask16 m) const { return {i, m}; }
    MP_TARGET_AVX512 void operator()(GroupLanes g, int j, __m512 w) const
    {
        const int i = g.i;
        const __mmask16 m = g.m;
        const __m512 w0 = loadLanes(m, first + j * kPairPitch + i);
        float* a = aw + j * stride + i;
        storeLanes(a, m, _mm512_add_ps(_mm512_add_ps(loadLanes(m, a), w0), w));
        const ptrdiff_t at = from + j * W + i;
#pragma GCC unroll 4
        for (int v = 0; v < V; ++v) {
            float* c = ac[v] + j * stride + i;
            const __m512 t0 = _mm512_mul_ps(w0, loadLanes(m, value[v] + at));
            const __m512 t1 = _mm512_mul_ps(w, loadLanes(m, value[v] + at + 1));
            storeLanes(c, m, _mm512_add_ps(_mm512_add_ps(loadLanes(m, c), t0), t1));
        }
    }
};

// interiorBlock256 for the class distances (radius 2) sixteen pixels at a time (AVX-512), each offset's
// weights added to the sums as they are formed, a window row's offsets two at a time: the same operations per
// pixel in the same order, so the same bits. Column tiles of kTile512 pixels (a rest below sixteen joins the
// tile before) keep a tile's sums in the first-level cache across the window's offsets. `scratch` holds the
// distance rings, then the weights of the first offset of a two.
constexpr int kTile512 = 64;
constexpr int kRingFloats512 = 2 * (kHDBlockRows + 4) * kPairPitch;
static_assert(kTile512 + 15 + 4 <= kPairPitch && kRingFloats512 + kHDBlockRows * kPairPitch <= kHDBlockTermFloats);
template <int V>
MP_TARGET_AVX512 void interiorBlock512(const float* guide, const float* const* values, int width, int y0, int rows,
                                       int L, RowRange range, int xa, int xb, const TapClasses<2>& classes,
                                       float rate, float* __restrict scratch, float* Aw, float* const* Ac,
                                       ptrdiff_t stride)
{
    const int count = xb - xa;
    const ptrdiff_t W = width;
    clearSums<V>(Aw, Ac, rows, count, stride);
    __m512 cw[4];
    for (int c = 0; c < 4; ++c)
        cw[c] = _mm512_set1_ps(classes.w[c]);
    const float* table = MP_weightTable;
    for (int x0 = 0, x1; x0 < count; x0 = x1) {
        x1 = MP_min(x0 + kTile512, count);
        if (count - x1 < 16)
            x1 = count;
        for (int oy = -L; oy <= L; ++oy) {
            const int reach = L - std::abs(oy);
            // The block's rows [j0, j1) whose candidates at this offset row stay within the range, from py.
            int j0, j1;
            range.rowsOf(y0, rows, oy, j0, j1);
            if (j0 >= j1)
                continue;
            const int py = y0 + j0, n = j1 - j0;
            float* const aw = Aw + j0 * stride + x0;
            float* ac[V];
            for (int v = 0; v < V; ++v)
                ac[v] = Ac[v] + j0 * stride + x0;
            const int cols = x1 - x0, px = xa + x0;
            float* const first = scratch + kRingFloats512;
            int ox = -reach;
            for (; ox < reach; ox += 2) {
                const ptrdiff_t shift = oy * W + ox;
                classWeightRows512(guide, W, px, py, n, cols, shift, cw, table, rate, scratch,
                                   StoreWeights512{first, kPairPitch});
                const AddWeightPairs512<V> add{aw, ac, stride, values, (py + oy) * W + px + ox, W, first};
                classWeightRows512(guide, W, px, py, n, cols, shift + 1, cw, table, rate, scratch, add);
            }
            if (ox == reach) {
                const AddWeights512<V> add{aw, ac, stride, values, (py + oy) * W + px + ox, W};
                classWeightRows512(guide, W, px, py, n, cols, oy * W + ox, cw, table, rate, scratch, add);
            }
        }
    }
}

// The sums of G groups of sixteen pixels of a tile row from its column i (of tw), `own` the row's weights in
// the boxes: every pixel adds its candidates in the window's order, the earlier half from the boxes moved back
// by the offset, the centre, then the later half. Several groups at once keep more independent sums going; all
// of them stay in registers (group g's weight sum at g (V + 1), its value sums after it).
template <int V, int G>
MP_TARGET_AVX512 inline void pairSums512(int i, int tw, const float* own, const ptrdiff_t* earlier,
                                         const ptrdiff_t* later, const ptrdiff_t* shift, int half, __m512 centre,
                                         const float* const* value, ptrdiff_t at, float* aw, float* const* ac)
{
    constexpr int A = G * (V + 1);
    __mmask16 m[G];
    __m512 sum[A];
    const float* val[V];
#pragma GCC unroll 4
    for (int v = 0; v < V; ++v)
        val[v] = value[v] + at;
#pragma GCC unroll 4
    for (int g = 0; g < G; ++g)
        m[g] = firstLanes(tw - i - 16 * g);
#pragma GCC unroll 16
    for (int a = 0; a < A; ++a)
        sum[a] = _mm512_setzero_ps();
    for (int k = -half; k <= half; ++k) {
        // k < 0: the earlier half's offset -s of index -k - 1; k = 0 the centre; k > 0 the later half's k - 1.
        const ptrdiff_t from = k < 0 ? -shift[-k - 1] : (k > 0 ? shift[k - 1] : 0);
        const float* weights = k < 0 ? own + earlier[-k - 1] : own + later[k > 0 ? k - 1 : 0];
#pragma GCC unroll 4
        for (int g = 0; g < G; ++g) {
            const __m512 w = k == 0 ? centre : _mm512_maskz_loadu_ps(m[g], weights + 16 * g);
            sum[g * (V + 1)] = _mm512_add_ps(sum[g * (V + 1)], w);
#pragma GCC unroll 4
            for (int v = 0; v < V; ++v)
                sum[g * (V + 1) + 1 + v] = _mm512_add_ps(
                    sum[g * (V + 1) + 1 + v], _mm512_mul_ps(w, _mm512_maskz_loadu_ps(m[g], val[v] + from + 16 * g)));
        }
    }
#pragma GCC unroll 4
    for (int g = 0; g < G; ++g) {
        _mm512_mask_storeu_ps(aw + 16 * g, m[g], sum[g * (V + 1)]);
#pragma GCC unroll 4
        for (int v = 0; v < V; ++v)
            _mm512_mask_storeu_ps(ac[v] + 16 * g, m[g], sum[g * (V + 1) + 1 + v]);
    }
}

// interiorPairs256 for the class distances (radius 2), sixteen pixels at a time, in column tiles of
// kPairTile512 (a rest below eight joins the tile before): narrower tiles than the eight-pixel kernel's keep the
// boxes of a tile (about a megabyte at radius 15) closer to the processor between their forming and the sums.
constexpr int kPairTile512 = 64;
constexpr int kPairBoxPitch512 = kPairTile512 + 8 + kHDPairMaxSearch;
static_assert(kPairBoxPitch512 <= kPairBoxPitch);
// The rows of E and H of a block's tallest region (its rows and the window's rows above them) fit the scratch.
static_assert(2 * (kPairChunkRows + kHDPairMaxSearch + 4) <= (kPairChunkRows + 4) * TapClasses<2>::count);
template <int V>
MP_TARGET_AVX512 void interiorPairs512(const float* guide, const float* const* values, int width, int y0, int rows,
                                       int L, int xa, int xb, const TapClasses<2>& classes, float rate, float* pair,
                                       float* Aw, float* const* Ac, ptrdiff_t stride)
{
    const int count = xb - xa;
    const ptrdiff_t W = width;
    const float* value[V];
    for (int v = 0; v < V; ++v)
        value[v] = values[v];
    __m512 cw[4];
    for (int c = 0; c < 4; ++c)
        cw[c] = _mm512_set1_ps(classes.w[c]);
    const float* table = MP_weightTable;
    const int half = L * (L + 1);
    float* const boxes = pair;
    float* const scratch = boxes + pairBoxRows(L) * kPairBoxPitch512;
    const PairOffsets offsets(L, W, kPairBoxPitch512);
    const auto& [sx, sy, shift, box, later, earlier] = offsets;
    const __m512 centre = _mm512_set1_ps(weightOf(0.0f, table, rate));
    for (int x0 = 0, x1; x0 < count; x0 = x1) {
        x1 = MP_min(x0 + kPairTile512, count);
        if (count - x1 < 8)
            x1 = count;
        const int tw = x1 - x0;
        const int cx = xa + x0;
        for (int k = 0; k < half; ++k) {
            const int ox = sx[k], oy = sy[k];
            pairClassWeights512(guide, W, cx - MP_max(ox, 0), y0 - oy, rows + oy, tw + std::abs(ox), shift[k], cw,
                                table, rate, scratch, boxes + box[k], kPairBoxPitch512);
        }
        constexpr int G = V == 1 ? 4 : 2;
        for (int j = 0; j < rows; ++j) {
            const float* own = boxes + j * kPairBoxPitch512;
            const ptrdiff_t acc = j * stride + x0, at = (y0 + j) * W + cx;
            float* ac[V];
            int i = 0;
            for (; i + 16 * G <= tw; i += 16 * G) {
                for (int v = 0; v < V; ++v)
                    ac[v] = Ac[v] + acc + i;
                pairSums512<V, G>(i, tw, own + i, earlier, later, shift, half, centre, value, at + i, Aw + acc + i, ac);
            }
            for (; i < tw; i += 16) {
                for (int v = 0; v < V; ++v)
                    ac[v] = Ac[v] + acc + i;
                pairSums512<V, 1>(i, tw, own + i, earlier, later, shift, half, centre, value, at + i, Aw + acc + i, ac);
            }
        }
    }
}
#endif

#if MP_HAVE_VECTOR_KERNELS
// The large windows' sums with their offsets paired across the image (AVX-512, class distances): the weight of
// candidate q + s of pixel q is the weight of candidate q of pixel q + s, so each offset s of the window's later
// half is measured once over a block's rows and goes to both pixels. Every pixel whose patch is whole is taken,
// its candidates those whose patches lie inside the image; the columns of those pixels are cut into strips of
// about stripColumns(planes) columns; a strip walks its blocks of kHDBlockRows rows from the top in turn and keeps the
// sums of the rows its blocks reach (a block's rows and the L rows below them) in a ring. Per block and offset
// the weights of the block's rows over the strip's columns and those moved back by s (held to the candidates),
// each added to its pixel's sums where its candidate is one and to those of the pixel s on where that lies in the
// strip; a block's rows are complete when its offsets are done, and their sums go to the strips' rows. The strips
// and blocks do not depend on the bands, so neither do the sums; they take the candidates in another order than
// the window's, and the pixels beside the sides measure them by the tap classes, so a result may differ from the
// window order's by a unit.
//
// A strip measures every offset over its columns and the |ox| beside them, so wide strips waste less; but an
// advance's units are its strips times its guide planes, and they should come out near a whole number of turns
// of eight workers on the preview's 1920 columns: between the two sides' strips of the largest window, 224
// columns give the chroma filter's three planes 24 units there and 256 give the luma filter's one 7, beside the
// sides' small ones.
constexpr int kStripMaxSearch = 64;
// The most offsets of a window row added to the sums at once: the ones before the last keep their weights.
constexpr int kStripTogether = 8;
// The fewest rows an advance of the strips finishes (see advanceStrips).
constexpr int kStripAdvanceRows = 256;
constexpr int kStripWidest = 256;
constexpr int stripColumns(int planes) { return planes > 1 ? 224 : kStripWidest; }
// Row pitch of the kept weights of an offset: a strip's columns (at most 3 kStripWidest / 2) and the window's
// reach, with a group's rest.
constexpr int kStripPitch = 3 * kStripWidest / 2 + kStripMaxSearch + 32;

// Lanes [lo, hi) of sixteen, the bounds held to 0 .. 16.
MP_TARGET_AVX512 inline __mmask16 laneRange(int lo, int hi)
{
    lo = MP_max(lo, 0);
    hi = MP_min(hi, 16);
    return lo >= hi ? static_cast<__mmask16>(0) : static_cast<__mmask16>(((1u << hi) - 1u) & ~((1u << lo) - 1u));
}

// Weights w[0 .. N) of sixteen pixels (lanes m) added in turn to the weight sums at `at` and, times the
// candidates' values at from[0 .. N), to the value sums (each product added in one fused step, rounded once). A
// group whose lanes are all taken goes without masks: each masked load costs a vector operation beside its read,
// and most groups of a strip are whole.
template <int V, int N, bool Whole>
MP_TARGET_AVX512 inline __attribute__((always_inline)) void stripAddLanes(__mmask16 m, const __m512* w, float* aw,
                                                                           float* const* ac, ptrdiff_t at,
                                                                           const float* const* value,
                                                                           const ptrdiff_t* from)
{
    const auto load = [m](const float* p) MP_TARGET_AVX512 {
        return Whole ? _mm512_loadu_ps(p) : _mm512_maskz_loadu_ps(m, p);
    };
    const auto store = [m](float* p, __m512 x) MP_TARGET_AVX512 {
        if constexpr (Whole)
            _mm512_storeu_ps(p, x);
        else
            _mm512_mask_storeu_ps(p, m, x);
    };
    float* a = aw + at;
    __m512 sum = load(a);
    for (int k = 0; k < N; ++k)
        sum = _mm512_add_ps(sum, w[k]);
    store(a, sum);
#pragma GCC unroll 4
    for (int v = 0; v < V; ++v) {
        float* c = ac[v] + at;
        __m512 t = load(c);
        for (int k = 0; k < N; ++k)
            t = _mm512_fmadd_ps(w[k], load(value[v] + from[k]), t);
        store(c, t);
    }
}
template <int V, int N>
MP_TARGET_AVX512 inline void stripAdd(__mmask16 m, const __m512* w, float* aw, float* const* ac, ptrdiff_t at,
                                      const float* const* value, const ptrdiff_t* from)
{
    if (m == 0xFFFF)
        stripAddLanes<V, N, true>(m, w, aw, ac, at, value, from);
    else
        stripAddLanes<V, N, false>(m, w, aw, ac, at, value, from);
}

// Where classWeightRows512's (or classWeightRows256's) weights of offset (ox, oy) go, for the block's rows from
// y0 and the columns from cx: each to its own pixel where that lies in the strip [x0, x1) and its candidate in the
// candidate columns [lo, hi), and to the pixel (ox, oy) on where that lies in the strip (the columns measured lie
// in the candidate columns). Ring row offsets of the block's rows at rowAt (row r of the block and below it at
// rowAt[r]); sums indexed x - x0.
// N > 1: the weights of the N - 1 offsets (ox - N + 1 + k, oy) before it are kept at first[k] (row pitch
// kStripPitch, column x at x - base[k]) and go to the same sums first, in that order, so a sum goes through memory
// once for all N (only where every one of the offsets' candidates of the strip's pixels, and the pixels that take
// its pixels as candidates, lie in the candidate columns).
template <int N>
struct StripPairPlaces {
    float* aw;
    float* const* ac;
    const float* const* value;
    const ptrdiff_t* rowAt;
    ptrdiff_t W;
    int y0, cx, x0, x1, ox, oy, lo, hi;
    const float* const* first;
    const int* base;
    // A group's lanes [ownLo, ownHi) that go to their own pixels and [backLo, backHi) that go to the pixels
    // (ox, oy) on, of its `lanes` columns from i; its column in the sums, its first pixel's place in the image at
    // the block's first row and its kept weights there.
    struct Place {
        int ownLo, ownHi, backLo, backHi;
        int column;
        ptrdiff_t at;
        const float* kept[N > 1 ? N - 1 : 1];
    };
    Place place(int i, int lanes) const
    {
        const int c = cx + i;
        Place p{MP_max(MP_max(0, x0 - c), N > 1 ? 0 : lo - c - ox),
                MP_min(MP_min(lanes, x1 - c), N > 1 ? lanes : hi - c - ox),
                MP_max(0, x0 - c - ox),
                MP_min(lanes, x1 - c - ox),
                c - x0,
                static_cast<ptrdiff_t>(y0) * W + c,
                {}};
        for (int k = 0; k < N - 1; ++k)
            p.kept[k] = first[k] + c - base[k];
        return p;
    }
    // Row j's candidates of the own pixels' N offsets and their sums' place; the pixel (ox, oy) on took offset
    // (ox - N + 1 + k, oy) from the pixel N - 1 - k columns on, and its sums' place.
    ptrdiff_t ownAt(const Place& p, int j, ptrdiff_t* from) const
    {
        const ptrdiff_t at = p.at + j * W + oy * W + ox;
        for (int k = 0; k < N; ++k)
            from[k] = at - (N - 1) + k;
        return rowAt[j] + p.column;
    }
    ptrdiff_t backAt(const Place& p, int j, ptrdiff_t* from) const
    {
        const ptrdiff_t at = p.at + j * W;
        for (int k = 0; k < N; ++k)
            from[k] = at + N - 1 - k;
        return rowAt[j + oy] + p.column + ox;
    }
};

// StripPairPlaces sixteen pixels at a time.
template <int V, int N>
struct StripPairs512 : StripPairPlaces<N> {
    struct Group {
        __mmask16 own, back;
        typename StripPairPlaces<N>::Place p;
    };
    MP_TARGET_AVX512 Group group(int i, __mmask16 m) const
    {
        const auto p = this->place(i, __builtin_popcount(m));
        return {laneRange(p.ownLo, p.ownHi), laneRange(p.backLo, p.backHi), p};
    }
    MP_TARGET_AVX512 void operator()(const Group& g, int j, __m512 w) const
    {
        __m512 ws[N];
        ptrdiff_t from[N];
        ws[N - 1] = w;
        if (g.own) {
            for (int k = 0; k < N - 1; ++k)
                ws[k] = loadLanes(g.own, g.p.kept[k] + j * kStripPitch);
            const ptrdiff_t sums = this->ownAt(g.p, j, from);
            stripAdd<V, N>(g.own, ws, this->aw, this->ac, sums, this->value, from);
        }
        if (g.back) {
            for (int k = 0; k < N - 1; ++k)
                ws[k] = loadLanes(g.back, g.p.kept[k] + j * kStripPitch + N - 1 - k);
            const ptrdiff_t sums = this->backAt(g.p, j, from);
            stripAdd<V, N>(g.back, ws, this->aw, this->ac, sums, this->value, from);
        }
    }
};

// Block [y0, y1) of the strip [x0, x1) and what its offsets need: the guide and the values (row pitch W), the
// candidate rows' end `last` (inclusive) and the candidate columns [lo, hi) (those whose patches lie inside the
// image), the ring row offsets of the block's rows and the L below them (row r of the block at rowAt[r]), the
// weight and value sums there, the distance scratch and the kept weights' rows after it, the tap classes'
// weights and the weight table.
struct StripBlock {
    const float* guide;
    const float* const* values;
    ptrdiff_t W;
    int y0, y1, L, last, x0, x1, lo, hi;
    float* scratch;
    float* kept;
    float* aw;
    float* const* ac;
    const float* classW;
    const float* table;
    float rate;
    ptrdiff_t rowAt[kHDBlockRows + kStripMaxSearch];
};

// Whether the strip's candidates at offset o and the pixels whose candidates at o it holds lie in the candidate
// columns (true of every offset between two that it is true of).
inline bool stripHolds(const StripBlock& b, int o)
{
    return b.x0 - std::abs(o) >= b.lo && b.x1 + std::abs(o) <= b.hi;
}

// A strip block at one vector width: the sums of the rows L below it that no block has reached yet set to zero
// (the block's own as well when it is the strip's first), every row's centre weight, then the later half's
// offsets in the window's order (a window row's offsets N at a time where the strip holds them, else one by
// one), then the block's sums into the strips' rows of `plane`. Ring of `ringRows` rows of `pitch` floats.
// Offsets<V> weighs them over a column tile: keep(n, shift, two, cx, cols, to) one or two offsets' weights into
// the kept rows at `to` (pitch kStripPitch, the second kHDBlockRows rows on), add<N>(oy, n, cx, cols, o, first,
// base) offset (o, oy)'s weights to the sums with the N - 1 offsets before it kept at first (StripPairPlaces).
template <int V, template <int> class Offsets>
void stripBlock(StripBlock& b, int ringRows, ptrdiff_t pitch, const MP_HDStrips& out, int plane, bool first)
{
    const int cols = b.x1 - b.x0, y0 = b.y0, y1 = b.y1, L = b.L;
    const int width = static_cast<int>(b.W);
    for (int r = 0; r < y1 - y0 + L; ++r)
        b.rowAt[r] = static_cast<ptrdiff_t>((y0 + r) % ringRows) * pitch;
    const ptrdiff_t* const rowAt = b.rowAt;
    for (int r = first ? 0 : L; r < y1 - y0 + L; ++r) {
        for (int i = 0; i < cols; ++i)
            b.aw[rowAt[r] + i] = 0.0f;
        for (int v = 0; v < V; ++v)
            for (int i = 0; i < cols; ++i)
                b.ac[v][rowAt[r] + i] = 0.0f;
    }
    const float centre = weightOf(0.0f, b.table, b.rate);
    for (int j = 0; j < y1 - y0; ++j) {
        const ptrdiff_t row = (y0 + j) * b.W + b.x0;
        for (int i = 0; i < cols; ++i)
            b.aw[rowAt[j] + i] += centre;
        for (int v = 0; v < V; ++v)
            for (int i = 0; i < cols; ++i)
                b.ac[v][rowAt[j] + i] += centre * b.values[v][row + i];
    }
    const Offsets<V> offsets{b};
    // One offset over the strip's columns and those moved back by it, held to the columns that are candidates and
    // whose candidates at the offset are (so every column measured reads inside the image).
    const auto single = [&](int oy, int n, int o) {
        const int bx0 = MP_max(MP_max(b.lo, b.lo - o), MP_min(b.x0, b.x0 - o));
        const int bx1 = MP_min(MP_min(b.hi, b.hi - o), MP_max(b.x1, b.x1 - o));
        for (int cx = bx0; cx < bx1; cx += kTile512)
            offsets.template add<1>(oy, n, cx, MP_min(kTile512, bx1 - cx), o, nullptr, nullptr);
    };
    // The offsets o .. o + N - 1 together: the first N - 1 ones' weights kept over their columns, two offsets at a
    // time over the columns of both (the one more of either reads inside the image as its partner's do, and
    // nothing reads its weight), then the last one's added with them.
    const auto together = [&]<int N>(std::integral_constant<int, N>, int oy, int n, int o) {
        const float* first[N - 1];
        int base[N - 1];
        for (int k = 0; k < N - 1; k += 2) {
            const int two = MP_min(2, N - 1 - k), bx0 = MP_min(b.x0, b.x0 - o - k - two + 1),
                      bx1 = MP_max(b.x1, b.x1 - o - k);
            float* const to = b.kept + static_cast<size_t>(k) * kHDBlockRows * kStripPitch;
            const ptrdiff_t shift[2] = {oy * b.W + o + k, oy * b.W + o + k + 1};
            for (int cx = bx0; cx < bx1; cx += kTile512)
                offsets.keep(n, shift, two, cx, MP_min(kTile512, bx1 - cx), to + cx - bx0);
            for (int t = 0; t < two; ++t) {
                first[k + t] = to + t * kHDBlockRows * kStripPitch;
                base[k + t] = bx0;
            }
        }
        const int last = o + N - 1;
        const int cx0 = MP_min(b.x0, b.x0 - last), cx1 = MP_max(b.x1, b.x1 - last);
        for (int cx = cx0; cx < cx1; cx += kTile512)
            offsets.template add<N>(oy, n, cx, MP_min(kTile512, cx1 - cx), last, first, base);
    };
    for (int oy = 0; oy <= L; ++oy) {
        // The block's rows whose candidates at this offset row stay within the candidate rows.
        const int n = MP_min(y1, b.last - oy + 1) - y0;
        if (n <= 0)
            break;
        const int reach = L - oy;
        for (int ox = oy == 0 ? 1 : -reach; ox <= reach;) {
            if (ox + kStripTogether - 1 <= reach && stripHolds(b, ox) && stripHolds(b, ox + kStripTogether - 1)) {
                together(std::integral_constant<int, kStripTogether>{}, oy, n, ox);
                ox += kStripTogether;
            } else if (ox + 3 <= reach && stripHolds(b, ox) && stripHolds(b, ox + 3)) {
                together(std::integral_constant<int, 4>{}, oy, n, ox);
                ox += 4;
            } else if (ox + 1 <= reach && stripHolds(b, ox) && stripHolds(b, ox + 1)) {
                together(std::integral_constant<int, 2>{}, oy, n, ox);
                ox += 2;
            } else {
                single(oy, n, ox);
                ox += 1;
            }
        }
    }
    for (int j = 0; j < y1 - y0; ++j) {
        float* const to = out.row(plane, 0, y0 + j, width) + b.x0;
        for (int i = 0; i < cols; ++i)
            to[i] = b.aw[rowAt[j] + i];
        for (int v = 0; v < V; ++v) {
            float* const sum = out.row(plane, 1 + v, y0 + j, width) + b.x0;
            for (int i = 0; i < cols; ++i)
                sum[i] = b.ac[v][rowAt[j] + i];
        }
    }
}

// A strip block's offsets sixteen pixels at a time (AVX-512), for stripBlock.
template <int V>
struct StripOffsets512 {
    const StripBlock& b;
    MP_TARGET_AVX512 void classWeights(__m512* cw) const
    {
        for (int c = 0; c < 4; ++c)
            cw[c] = _mm512_set1_ps(b.classW[c]);
    }
    MP_TARGET_AVX512 void keep(int n, const ptrdiff_t* shift, int two, int cx, int cols, float* to) const
    {
        __m512 cw[4];
        classWeights(cw);
        const StoreWeights512 store[2] = {{to, kStripPitch}, {to + kHDBlockRows * kStripPitch, kStripPitch}};
        if (two == 2)
            classWeightRows512<2, true>(b.guide, b.W, cx, b.y0, n, cols, shift, cw, b.table, b.rate, b.scratch, store);
        else
            classWeightRows512<1, true>(b.guide, b.W, cx, b.y0, n, cols, shift, cw, b.table, b.rate, b.scratch, store);
    }
    template <int N>
    MP_TARGET_AVX512 void add(int oy, int n, int cx, int cols, int o, const float* const* first, const int* base) const
    {
        __m512 cw[4];
        classWeights(cw);
        const StripPairs512<V, N> pairs{
            {b.aw, b.ac, b.values, b.rowAt, b.W, b.y0, cx, b.x0, b.x1, o, oy, b.lo, b.hi, first, base}};
        classWeightRows512<true>(b.guide, b.W, cx, b.y0, n, cols, oy * b.W + o, cw, b.table, b.rate, b.scratch,
                                 pairs);
    }
};
#endif

#if MP_HAVE_VECTOR_KERNELS
// The strips eight pixels at a time (AVX2 with fused multiply-adds): the AVX-512 kernels' weights lane for lane,
// added in the same order per offset; a pixel's sum may take the offsets that its own group and the group of
// its partner add in another order than there (the groups differ), so the two can differ by a unit as the window
// order can. Lane masks are the low eight bits of an int.
inline int firstLanes8(int n) { return n >= 8 ? 0xFF : (n <= 0 ? 0 : (1 << n) - 1); }
inline int laneRange8(int lo, int hi)
{
    lo = MP_max(lo, 0);
    hi = MP_min(hi, 8);
    return lo >= hi ? 0 : ((1 << hi) - 1) & ~((1 << lo) - 1);
}
MP_TARGET_AVX2 inline __m256i laneMask8(int m)
{
    const __m256i bit = _mm256_setr_epi32(1, 2, 4, 8, 16, 32, 64, 128);
    return _mm256_cmpeq_epi32(_mm256_and_si256(_mm256_set1_epi32(m), bit), bit);
}
// Loads of the lanes m (the others 0) and stores to them: a whole group goes without the mask.
MP_TARGET_AVX2 inline __m256 loadLanes8(int m, const float* p)
{
    return m == 0xFF ? _mm256_loadu_ps(p) : _mm256_maskload_ps(p, laneMask8(m));
}
MP_TARGET_AVX2 inline void storeLanes8(float* p, int m, __m256 v)
{
    if (m == 0xFF)
        _mm256_storeu_ps(p, v);
    else
        _mm256_maskstore_ps(p, laneMask8(m), v);
}

// classWeightRows512 eight columns at a time, always fused: the rows of E into `scratch` (whole groups: the
// lanes past a row's columns hold the zeros of masked loads, and the scratch rows' pitch has room for them),
// then each group of eight columns walks down its rows with E and H in registers. The takers get a group's lanes
// as firstLanes8 bits; the lanes past them carry weights of the scratch's rest, which no taker reads.
template <int M, class Take>
MP_TARGET_AVX2_FMA inline __attribute__((always_inline)) void classWeightRows256(
    const float* guide, ptrdiff_t W, int px, int py, int rows, int cols, const ptrdiff_t* shift, const __m256* cw,
    const float* table, float rate, float* __restrict scratch, const Take* take)
{
    constexpr ptrdiff_t P = kPairPitch;
    static_assert(kTile512 + 4 + 7 <= kPairPitch);
    const __m256 w0 = cw[0], w1 = cw[1], w2 = cw[2], w3 = cw[3];
    const int span = cols + 4;
    const ptrdiff_t set = static_cast<ptrdiff_t>(rows + 4) * P;
    for (int r = 0; r < rows + 4; ++r) {
        const float* g = guide + (py - 2 + r) * W + px - 2;
        float* const row = scratch + r * P;
        for (int c = 0; c < span; c += 8) {
            const int m = firstLanes8(span - c);
            const __m256 own = loadLanes8(m, g + c);
#pragma GCC unroll 2
            for (int k = 0; k < M; ++k) {
                const __m256 d = _mm256_sub_ps(loadLanes8(m, g + c + shift[k]), own);
                _mm256_storeu_ps(row + k * set + c, _mm256_mul_ps(d, d));
            }
        }
    }
    for (int i = 0; i < cols; i += 8) {
        const int m = firstLanes8(cols - i);
        decltype(take[0].group(i, m)) group[M];
        const float* ec = scratch + 2 + i;
        const auto rowH = [ec](ptrdiff_t at) MP_TARGET_AVX2 {
            return _mm256_add_ps(_mm256_loadu_ps(ec + at - 1), _mm256_loadu_ps(ec + at + 1));
        };
        __m256 e0[M], e1[M], e2[M], e3[M], h0[M], h1[M];
#pragma GCC unroll 2
        for (int k = 0; k < M; ++k) {
            group[k] = take[k].group(i, m);
            const float* const e = ec + k * set;
            e0[k] = _mm256_loadu_ps(e), e1[k] = _mm256_loadu_ps(e + P), e2[k] = _mm256_loadu_ps(e + 2 * P),
            e3[k] = _mm256_loadu_ps(e + 3 * P);
            h0[k] = rowH(k * set + P), h1[k] = rowH(k * set + 2 * P);
        }
        for (int j = 0; j < rows; ++j) {
#pragma GCC unroll 2
            for (int k = 0; k < M; ++k) {
                const float* const own = ec + k * set + (j + 2) * P;
                const __m256 e4 = _mm256_loadu_ps(own + 2 * P);
                const __m256 h2 = rowH(k * set + (j + 3) * P);
                const __m256 c1 = _mm256_add_ps(h1[k], _mm256_add_ps(e1[k], e3[k]));
                const __m256 c2 = _mm256_add_ps(h0[k], h2);
                const __m256 c3 = _mm256_add_ps(_mm256_add_ps(_mm256_loadu_ps(own - 2), _mm256_loadu_ps(own + 2)),
                                                _mm256_add_ps(e0[k], e4));
                const __m256 d =
                    _mm256_fmadd_ps(w3, c3, _mm256_fmadd_ps(w2, c2, _mm256_fmadd_ps(w1, c1, _mm256_mul_ps(w0, e2[k]))));
                take[k](group[k], j, weightLanes(d, table, rate));
                e0[k] = e1[k], e1[k] = e2[k], e2[k] = e3[k], e3[k] = e4;
                h0[k] = h1[k], h1[k] = h2;
            }
        }
    }
}

// classWeightRows256's weights into out (row pitch `pitch`), whole groups: the rows have room past their columns.
struct StoreWeights256 {
    float* out;
    ptrdiff_t pitch;
    int group(int i, int) const { return i; }
    MP_TARGET_AVX2 void operator()(int i, int j, __m256 w) const { _mm256_storeu_ps(out + j * pitch + i, w); }
};

// stripAddLanes eight pixels at a time.
template <int V, int N>
MP_TARGET_AVX2_FMA inline __attribute__((always_inline)) void stripAdd256(int m, const __m256* w, float* aw,
                                                                          float* const* ac, ptrdiff_t at,
                                                                          const float* const* value,
                                                                          const ptrdiff_t* from)
{
    float* a = aw + at;
    __m256 sum = loadLanes8(m, a);
    for (int k = 0; k < N; ++k)
        sum = _mm256_add_ps(sum, w[k]);
    storeLanes8(a, m, sum);
#pragma GCC unroll 4
    for (int v = 0; v < V; ++v) {
        float* c = ac[v] + at;
        __m256 t = loadLanes8(m, c);
        for (int k = 0; k < N; ++k)
            t = _mm256_fmadd_ps(w[k], loadLanes8(m, value[v] + from[k]), t);
        storeLanes8(c, m, t);
    }
}

// StripPairPlaces eight pixels at a time.
template <int V, int N>
struct StripPairs256 : StripPairPlaces<N> {
    struct Group {
        int own, back;
        typename StripPairPlaces<N>::Place p;
    };
    Group group(int i, int m) const
    {
        const auto p = this->place(i, __builtin_popcount(static_cast<unsigned>(m)));
        return {laneRange8(p.ownLo, p.ownHi), laneRange8(p.backLo, p.backHi), p};
    }
    MP_TARGET_AVX2_FMA void operator()(const Group& g, int j, __m256 w) const
    {
        __m256 ws[N];
        ptrdiff_t from[N];
        ws[N - 1] = w;
        if (g.own) {
            for (int k = 0; k < N - 1; ++k)
                ws[k] = loadLanes8(g.own, g.p.kept[k] + j * kStripPitch);
            const ptrdiff_t sums = this->ownAt(g.p, j, from);
            stripAdd256<V, N>(g.own, ws, this->aw, this->ac, sums, this->value, from);
        }
        if (g.back) {
            for (int k = 0; k < N - 1; ++k)
                ws[k] = loadLanes8(g.back, g.p.kept[k] + j * kStripPitch + N - 1 - k);
            const ptrdiff_t sums = this->backAt(g.p, j, from);
            stripAdd256<V, N>(g.back, ws, this->aw, this->ac, sums, this->value, from);
        }
    }
};

// StripOffsets512 eight pixels at a time.
template <int V>
struct StripOffsets256 {
    const StripBlock& b;
    MP_TARGET_AVX2 void classWeights(__m256* cw) const
    {
        for (int c = 0; c < 4; ++c)
            cw[c] = _mm256_set1_ps(b.classW[c]);
    }
    MP_TARGET_AVX2_FMA void keep(int n, const ptrdiff_t* shift, int two, int cx, int cols, float* to) const
    {
        __m256 cw[4];
        classWeights(cw);
        const StoreWeights256 store[2] = {{to, kStripPitch}, {to + kHDBlockRows * kStripPitch, kStripPitch}};
        if (two == 2)
            classWeightRows256<2>(b.guide, b.W, cx, b.y0, n, cols, shift, cw, b.table, b.rate, b.scratch, store);
        else
            classWeightRows256<1>(b.guide, b.W, cx, b.y0, n, cols, shift, cw, b.table, b.rate, b.scratch, store);
    }
    template <int N>
    MP_TARGET_AVX2_FMA void add(int oy, int n, int cx, int cols, int o, const float* const* first, const int* base) const
    {
        __m256 cw[4];
        classWeights(cw);
        const StripPairs256<V, N> pairs{
            {b.aw, b.ac, b.values, b.rowAt, b.W, b.y0, cx, b.x0, b.x1, o, oy, b.lo, b.hi, first, base}};
        const ptrdiff_t shift = oy * b.W + o;
        classWeightRows256<1>(b.guide, b.W, cx, b.y0, n, cols, &shift, cw, b.table, b.rate, b.scratch, &pairs);
    }
};
#endif

#if MP_HAVE_VECTOR_KERNELS
// Columns [x0, x1) of strip `strip` of the interior's `span` columns from xa: the first and the last `side`
// columns wide where the strips have sides, the others (or all) the rest in equal parts.
inline void stripBounds(const MP_HDStrips& st, int xa, int span, int strip, int& x0, int& x1)
{
    int first = 0, count = st.strips, k = strip;
    if (st.side > 0) {
        if (strip == 0 || strip == st.strips - 1) {
            x0 = strip == 0 ? xa : xa + span - st.side;
            x1 = x0 + st.side;
            return;
        }
        first = st.side, span -= 2 * st.side, count -= 2, k -= 1;
    }
    x0 = xa + first + static_cast<int>(static_cast<int64_t>(span) * k / count);
    x1 = xa + first + static_cast<int>(static_cast<int64_t>(span) * (k + 1) / count);
}

// An advance's unit: strip u / planes of plane u % planes, its blocks from the strips' `done` to `target`. The
// chroma filter's channels are their own guides and values; the luma filter's guide is the luminance, its values
// the colour planes.
// A unit's blocks follow each other (each adds to the ring rows of the ones below it), but any worker may take a
// unit's next block: a worker claims the free unit furthest behind, does one block of it and passes it on (taking
// it again only where no other unit is free), so a worker that the system slows down holds back one block at a
// time, not a whole strip. The unit's ring moves between the workers' caches with it, a small cost beside a block.
void stripsBand(TaskFuncParams t)
{
    const MP_HDState& s = MP_FrameState<MP_HDState>(t);
    MP_HDStrips& st = *s.strips;
    const Taps<2> taps;
    TapClasses<2> classes(taps);
    classes.sums = true;
    const int L = s.search, xa = 2, span = s.width - 2 * xa, last = s.height - 3;
    const ptrdiff_t ring = static_cast<ptrdiff_t>(st.ringRows) * st.pitch;
    const int units = st.strips * st.planes;
    const int blocks = (st.target - st.done + kHDBlockRows - 1) / kHDBlockRows;  // per unit in the advance
    const auto block = [&](int u, int k) {
        const int strip = u / st.planes, plane = u % st.planes;
        int x0, x1;
        stripBounds(st, xa, span, strip, x0, x1);
        float* const aw = st.area + st.unitFloats * static_cast<size_t>(u);
        float* const ac[3] = {aw + ring, aw + 2 * ring, aw + 3 * ring};
        float* const scratch = aw + (1 + st.values) * ring;
        const float* guide = s.planes + s.planeSize * static_cast<size_t>(plane);
        const float* const colour[3] = {guide + s.planeSize, guide + 2 * s.planeSize, guide + 3 * s.planeSize};
        const int y0 = st.done + k * kHDBlockRows;
        StripBlock b{.guide = guide,
                     .values = st.values == 1 ? &guide : colour,
                     .W = s.width,
                     .y0 = y0,
                     .y1 = MP_min(y0 + kHDBlockRows, last + 1),
                     .L = L,
                     .last = last,
                     .x0 = x0,
                     .x1 = x1,
                     .lo = 2,
                     .hi = s.width - 2,
                     .scratch = scratch,
                     .kept = scratch + 2 * (kHDBlockRows + 4) * kPairPitch,
                     .aw = aw,
                     .ac = ac,
                     .classW = classes.w,
                     .table = MP_weightTable,
                     .rate = s.weightRate,
                     .rowAt = {}};
        const bool first = y0 == 2;
        if (st.wide)
            st.values == 1 ? stripBlock<1, StripOffsets512>(b, st.ringRows, st.pitch, st, plane, first)
                           : stripBlock<3, StripOffsets512>(b, st.ringRows, st.pitch, st, plane, first);
        else
            st.values == 1 ? stripBlock<1, StripOffsets256>(b, st.ringRows, st.pitch, st, plane, first)
                           : stripBlock<3, StripOffsets256>(b, st.ringRows, st.pitch, st, plane, first);
    };
    // The free unit with blocks left that has done the fewest (from this band's place on, so that the bands
    // start on different units), `passed` only where no other one is free; -1 when none is.
    const auto furthestBehind = [&](int passed) {
        int best = -1, fewest = blocks;
        for (int n = 0; n < units; ++n) {
            const int u = (t.band_index + n) % units;
            const int state = st.progress[u].load(std::memory_order_acquire);
            if (u != passed && state % 2 == 0 && state / 2 < fewest)
                best = u, fewest = state / 2;
        }
        if (best < 0 && passed >= 0) {
            const int state = st.progress[passed].load(std::memory_order_acquire);
            if (state % 2 == 0 && state / 2 < blocks)
                best = passed;
        }
        return best;
    };
    for (int passed = -1;;) {
        if (MP_UI_GetCancelCalculation() != 0)
            return;
        // Every unit with blocks left is held: their workers go on with them, and this one leaves its processor
        // to the others (a worker that waited here would keep the system from moving a slowed one on).
        const int u = furthestBehind(passed);
        if (u < 0)
            return;
        int state = st.progress[u].load(std::memory_order_acquire);
        if (state % 2 != 0 || state / 2 >= blocks ||
            !st.progress[u].compare_exchange_strong(state, state + 1, std::memory_order_acquire))
            continue;
        block(u, state / 2);
        st.progress[u].store(state + 2, std::memory_order_release);
        passed = u;
    }
}
#endif

// The strips' interior rows finished up to `end` at least (in whole blocks), and where they advance, at least
// kStripAdvanceRows rows: an advance ends when its last block does, so a few long ones lose less at their ends
// than one per pass would, above all where the system slows down one of the workers.
void advanceStrips(MP_HDState& s, int end)
{
#if MP_HAVE_VECTOR_KERNELS
    MP_HDStrips& st = *s.strips;
    const int rows = s.height - 2;
    if (st.done >= MP_min(end, rows))
        return;
    int target = st.done;
    while (target < MP_min(MP_max(end, st.done + kStripAdvanceRows), rows))
        target = MP_min(target + kHDBlockRows, rows);
    if (target == st.done)
        return;
    st.target = target;
    for (std::atomic<int>& p : st.progress)
        p.store(0, std::memory_order_relaxed);
    const int n = MP_min(MP_max(1, MP_FrameBandCount()), st.strips * st.planes);
    std::vector<TaskFuncParams> bands(static_cast<size_t>(n), MP_FrameTask(s));
    for (int k = 0; k < n; ++k) {
        bands[k].band_index = k;
        bands[k].band_count = n;
    }
    MP_MT_RunPrepared(stripsBand, bands.data(), n);
    st.done = target;
#else
    (void)s, (void)end;
#endif
}

// Floats of the paired kernel's area of a run (window radius L up to its s.pairSearch): the boxes and the
// terms; 0 when the run does not pair its offsets.
inline size_t pairFloats(const MP_HDState& s)
{
    const int L = s.search;
#if MP_HAVE_VECTOR_KERNELS
    if (L > s.pairSearch || L > kHDPairMaxSearch)
        return 0;
    return pairBoxRows(L) * kPairBoxPitch + static_cast<size_t>(kPairChunkRows + 4) * TapClasses<2>::count * kPairPitch;
#else
    (void)L;
    return 0;
#endif
}

// A band's paired-kernel area (after its rows, accumulators and terms), null where the run has none.
inline float* pairArea(const MP_HDState& s, float* work)
{
    if (pairFloats(s) == 0)
        return nullptr;
    return work + static_cast<size_t>(kHDWorkRows + 5 * kHDBlockRows) * static_cast<size_t>(s.width) +
           kHDBlockTermFloats;
}

// The interior accumulators of rows [y0, y0 + rows) (row j at j * stride): where the run may use a vector
// kernel and the segment holds a group of eight, the paired kernel where the run has its area (`pair`) and
// the block kernel for the rest; else the plain loop row by row.
template <int K, int V>
inline void interiorRows(MP_VectorLevel level, const float* guide, const float* const* values, int width, int y0,
                         int rows, int L, RowRange range, int xa, int xb, const Taps<K>& taps,
                         const TapClasses<K>& classes, float rate, float* terms, float* pair, float* __restrict D,
                         float* Aw, float* const* Ac, ptrdiff_t stride)
{
#if MP_HAVE_VECTOR_KERNELS
    // The paired kernels take whole windows only.
    if (!range.holds(y0, rows, L))
        pair = nullptr;
    if constexpr (K == 2) {
        if (level == MP_VECTOR_AVX512 && classes.shared && classes.sums && xb - xa >= 8) {
            if (pair && L <= kHDPairMaxSearch)
                interiorPairs512<V>(guide, values, width, y0, rows, L, xa, xb, classes, rate, pair, Aw, Ac, stride);
            else
                interiorBlock512<V>(guide, values, width, y0, rows, L, range, xa, xb, classes, rate, terms, Aw, Ac,
                                    stride);
            return;
        }
    }
    if (level != MP_VECTOR_PLAIN && classes.shared && xb - xa >= 8 && pair && L <= kHDPairMaxSearch) {
        interiorPairs256<K, V>(guide, values, width, y0, rows, L, xa, xb, classes, rate, pair, Aw, Ac, stride);
        return;
    }
    if (level != MP_VECTOR_PLAIN && classes.shared && xb - xa >= 8) {
        interiorBlock256<K, V>(guide, values, width, y0, rows, L, range, xa, xb, classes, rate, terms, Aw, Ac,
                               stride);
        return;
    }
#endif
    (void)level;
    (void)terms;
    (void)pair;
    for (int j = 0; j < rows; ++j) {
        float* ac[V];
        for (int v = 0; v < V; ++v)
            ac[v] = Ac[v] + j * stride;
        interiorRow<K, V>(guide, values, width, y0 + j, L, range, xa, xb, taps, classes.sums ? classes.w : nullptr,
                          rate, D, Aw + j * stride, ac);
    }
}

// Pixel (x, y) near the border: the patch clipped to the image, the window rows and columns limited so
// that every candidate's clipped patch stays inside, the distance divided by the clipped weight sum.
template <int V>
void borderPixel(const float* guide, const float* const* values, int width, int height, int K, int L, int x, int y,
                 const PatchWeights& pw, float rate, float& aw, float* ac)
{
    const ptrdiff_t W = width;
    const int kx0 = MP_max(-K, -x), kx1 = MP_min(K, width - 1 - x);
    const int ky0 = MP_max(-K, -y), ky1 = MP_min(K, height - 1 - y);
    const int ly0 = MP_max(0, y + ky0 - L) - (y + ky0);
    const int ly1 = MP_min(height - 1, y + ky1 + L) - (y + ky1);
    aw = 0.0f;
    for (int v = 0; v < V; ++v)
        ac[v] = 0.0f;
    for (int j = ly0; j <= ly1; ++j) {
        const int line = L - std::abs(j);
        const int dx0 = MP_max(0, x + kx0 - line) - (x + kx0);
        const int dx1 = MP_min(width - 1, x + kx1 + line) - (x + kx1);
        for (int dx = dx0; dx <= dx1; ++dx) {
            float sw = 0.0f, sd = 0.0f;
            for (int ky = ky0; ky <= ky1; ++ky) {
                const int kline = K - std::abs(ky);
                const float* p = guide + (y + ky) * W + x;
                const float* c = guide + (y + j + ky) * W + x + dx;
                for (int kx = MP_max(kx0, -kline); kx <= MP_min(kx1, kline); ++kx) {
                    const float w = pw.w[ky + 2][kx + 2];
                    const float e = c[kx] - p[kx];
                    sw += w;
                    sd += w * e * e;
                }
            }
            const float w = weightOf(65535.0f / sw * sd, MP_weightTable, rate);
            aw += w;
            const ptrdiff_t at = (y + j) * W + x + dx;
            for (int v = 0; v < V; ++v)
                ac[v] += w * values[v][at];
        }
    }
}

// borderPixel with the candidates of one window row measured together: the clipped patch and its weight
// sum are the pixel's alone, so they are found once, and every candidate's distance adds the same terms in
// the same order as there (then terms of weight 0 up to the full patch's count, which add nothing), which
// gives the same weights to the last bit. D holds a row of distances.
template <int K, int V>
void borderPixelRows(const float* guide, const float* const* values, int width, int height, int L, int x, int y,
                     const PatchWeights& pw, float rate, float* __restrict D, float& aw, float* ac)
{
    constexpr int n = Taps<K>::n;
    const ptrdiff_t W = width;
    const int kx0 = MP_max(-K, -x), kx1 = MP_min(K, width - 1 - x);
    const int ky0 = MP_max(-K, -y), ky1 = MP_min(K, height - 1 - y);
    const int ly0 = MP_max(0, y + ky0 - L) - (y + ky0);
    const int ly1 = MP_min(height - 1, y + ky1 + L) - (y + ky1);
    // The clipped patch in the order borderPixel walks it.
    ptrdiff_t offset[n] = {};
    float weight[n] = {};
    float own[n] = {};
    int taps = 0;
    float sw = 0.0f;
    for (int ky = ky0; ky <= ky1; ++ky) {
        const int kline = K - std::abs(ky);
        for (int kx = MP_max(kx0, -kline); kx <= MP_min(kx1, kline); ++kx, ++taps) {
            offset[taps] = ky * W + kx;
            weight[taps] = pw.w[ky + 2][kx + 2];
            own[taps] = guide[(y + ky) * W + x + kx];
            sw += weight[taps];
        }
    }
    const float norm = 65535.0f / sw;
    float sumW = 0.0f;
    float sum[V] = {};
    for (int j = ly0; j <= ly1; ++j) {
        const int line = L - std::abs(j);
        const int dx0 = MP_max(0, x + kx0 - line) - (x + kx0);
        const int dx1 = MP_min(width - 1, x + kx1 + line) - (x + kx1);
        const int count = dx1 - dx0 + 1;
        const ptrdiff_t first = (y + j) * W + x + dx0;
        const float* candidate[n];
        for (int k = 0; k < n; ++k)
            candidate[k] = guide + first + offset[k];
        // Four candidates at a time: four independent sums keep the arithmetic busy where nothing vectorises.
        int i = 0;
        for (; i + 4 <= count; i += 4) {
            float d0 = 0.0f, d1 = 0.0f, d2 = 0.0f, d3 = 0.0f;
#pragma GCC unroll 13
            for (int k = 0; k < n; ++k) {
                const float* c = candidate[k] + i;
                const float p = own[k], w = weight[k];
                const float e0 = c[0] - p, e1 = c[1] - p, e2 = c[2] - p, e3 = c[3] - p;
                d0 += w * e0 * e0;
                d1 += w * e1 * e1;
                d2 += w * e2 * e2;
                d3 += w * e3 * e3;
            }
            D[i] = d0;
            D[i + 1] = d1;
            D[i + 2] = d2;
            D[i + 3] = d3;
        }
        for (; i < count; ++i) {
            float d = 0.0f;
#pragma GCC unroll 13
            for (int k = 0; k < n; ++k) {
                const float e = candidate[k][i] - own[k];
                d += weight[k] * e * e;
            }
            D[i] = d;
        }
        for (int i = 0; i < count; ++i) {
            const float w = weightOf(norm * D[i], MP_weightTable, rate);
            sumW += w;
            for (int v = 0; v < V; ++v)
                sum[v] += w * values[v][first + i];
        }
    }
    aw = sumW;
    for (int v = 0; v < V; ++v)
        ac[v] = sum[v];
}

#if MP_HAVE_VECTOR_KERNELS
// Pixels [xs, xe) of row y (K <= xs, xe <= width - K, at least eight) outside the interior, eight at a time
// (AVX2): what borderPixelRows gives each of them. Their patches are clipped to the image vertically only,
// so they share the clipped taps, the weight sum and the window rows; a window row's candidates whose
// clipped patch would leave the image differ from pixel to pixel, and such a candidate adds weight 0 to its
// pixel (reading nothing outside the image), which leaves the sums as they are. Per candidate the taps'
// products and sums in the same order, the distance times 65535 over the weight sum, its weight from
// weightLanes at weightIndex's index, the sums in the window's order. Aw and Ac are indexed by x; a last
// group overlaps the one before and writes the same sums again.
// Whole: the row's patch is whole (K <= y < height - K), its taps known when compiled.
template <int K, int V, bool Whole>
MP_TARGET_AVX2 void borderPixels256(const float* guide, const float* const* values, int width, int height, int L,
                                    int y, int xs, int xe, const PatchWeights& pw, float rate, float* Aw,
                                    float* const* Ac)
{
    constexpr int maxTaps = Taps<K>::n;
    using Layout = TapClasses<K>;
    const ptrdiff_t W = width;
    const int ky0 = MP_max(-K, -y), ky1 = MP_min(K, height - 1 - y);
    ptrdiff_t offset[maxTaps] = {};
    __m256 weight[maxTaps];
    int n = 0;
    float sw = 0.0f;
    for (int ky = ky0; ky <= ky1; ++ky) {
        const int kline = K - std::abs(ky);
        for (int kx = -kline; kx <= kline; ++kx, ++n) {
            offset[n] = ky * W + kx;
            weight[n] = _mm256_set1_ps(pw.w[ky + 2][kx + 2]);
            sw += pw.w[ky + 2][kx + 2];
        }
    }
    // The whole patch's weights by class (taps at one distance carry one weight).
    __m256 classWeight[Layout::count];
    for (int k = 0; k < maxTaps; ++k)
        classWeight[Layout::of(Layout::layout.kx[k], Layout::layout.ky[k])] =
            _mm256_set1_ps(pw.w[Layout::layout.ky[k] + 2][Layout::layout.kx[k] + 2]);
    const __m256 norm = _mm256_set1_ps(65535.0f / sw);
    const int ly0 = MP_max(0, y + ky0 - L) - (y + ky0);
    const int ly1 = MP_min(height - 1, y + ky1 + L) - (y + ky1);
    const float* table = MP_weightTable;
    const __m256 zero = _mm256_setzero_ps();
    const __m256i lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    for (int g = xs; g < xe; g += 8) {
        const int x = MP_min(g, xe - 8);
        const float* own = guide + y * W + x;
        const float* rows[2 * K + 1] = {};
        if constexpr (Whole)
            for (int ky = -K; ky <= K; ++ky)
                rows[ky + K] = own + ky * W;
        const __m256i xl = _mm256_add_epi32(_mm256_set1_epi32(x), lane);
        __m256 aw = zero;
        __m256 ac[V];
        for (int v = 0; v < V; ++v)
            ac[v] = zero;
        for (int j = ly0; j <= ly1; ++j) {
            const int line = L - std::abs(j);
            // Per pixel the candidate columns dx0 .. dx1 (borderPixelRows' limits with the full patch width);
            // [lo, hi] holds them all, [common0, common1] is every pixel's.
            const __m256i dx0 = _mm256_max_epi32(_mm256_sub_epi32(_mm256_set1_epi32(K), xl), _mm256_set1_epi32(-line));
            const __m256i dx1 =
                _mm256_min_epi32(_mm256_sub_epi32(_mm256_set1_epi32(width - 1 - K), xl), _mm256_set1_epi32(line));
            const int lo = MP_max(K - (x + 7), -line), hi = MP_min(width - 1 - K - x, line);
            const int common0 = MP_max(K - x, -line), common1 = MP_min(width - 1 - K - (x + 7), line);
            const float* const* vrow = values;
            const ptrdiff_t row = (y + j) * W + x;
            for (int dx = lo; dx <= hi; ++dx) {
                const ptrdiff_t shift = j * W + dx;
                const bool every = dx >= common0 && dx <= common1;
                const __m256i dxv = _mm256_set1_epi32(dx);
                const __m256i valid = _mm256_andnot_si256(
                    _mm256_or_si256(_mm256_cmpgt_epi32(dx0, dxv), _mm256_cmpgt_epi32(dxv, dx1)), _mm256_set1_epi32(-1));
                __m256 d = zero;
                if constexpr (Whole) {
#pragma GCC unroll 13
                    for (int k = 0; k < maxTaps; ++k) {
                        constexpr auto& l = Layout::layout;
                        const float* p = rows[l.ky[k] + K] + l.kx[k];
                        const __m256 c = every ? _mm256_loadu_ps(p + shift) : _mm256_maskload_ps(p + shift, valid);
                        const __m256 e = _mm256_sub_ps(c, _mm256_loadu_ps(p));
                        d = _mm256_add_ps(d, _mm256_mul_ps(_mm256_mul_ps(classWeight[Layout::of(l.kx[k], l.ky[k])], e), e));
                    }
                } else {
                    for (int k = 0; k < n; ++k) {
                        const float* p = own + offset[k];
                        const __m256 c = every ? _mm256_loadu_ps(p + shift) : _mm256_maskload_ps(p + shift, valid);
                        const __m256 e = _mm256_sub_ps(c, _mm256_loadu_ps(p));
                        d = _mm256_add_ps(d, _mm256_mul_ps(_mm256_mul_ps(weight[k], e), e));
                    }
                }
                d = _mm256_mul_ps(norm, d);
                const __m256 w = _mm256_and_ps(weightLanes(d, table, rate), _mm256_castsi256_ps(valid));
                aw = _mm256_add_ps(aw, w);
                for (int v = 0; v < V; ++v) {
                    const float* at = vrow[v] + row + dx;
                    ac[v] = _mm256_add_ps(ac[v], _mm256_mul_ps(w, every ? _mm256_loadu_ps(at)
                                                                        : _mm256_maskload_ps(at, valid)));
                }
            }
        }
        _mm256_storeu_ps(Aw + x, aw);
        for (int v = 0; v < V; ++v)
            _mm256_storeu_ps(Ac[v] + x, ac[v]);
    }
}
#endif

#if MP_HAVE_VECTOR_KERNELS
// borderPixels256 for a row whose patches are whole (K <= y < height - K), sixteen pixels at a time (AVX-512):
// per lane its operations in its order (a candidate whose patch would leave the image adds weight 0), the
// pixel's own patch held in registers across its candidates; a group short of sixteen goes under a lane mask.
template <int K, int V>
MP_TARGET_AVX512 void borderRow512(const float* guide, const float* const* values, int width, int height, int L,
                                   int y, int xs, int xe, const PatchWeights& pw, float rate, float* Aw,
                                   float* const* Ac)
{
    using Layout = TapClasses<K>;
    constexpr int n = Layout::n;
    constexpr auto& l = Layout::layout;
    const ptrdiff_t W = width;
    ptrdiff_t tap[n];
    __m512 cw[Layout::count];
    float sw = 0.0f;
    for (int k = 0; k < n; ++k) {
        const float w = pw.w[l.ky[k] + 2][l.kx[k] + 2];
        tap[k] = l.ky[k] * W + l.kx[k];
        cw[Layout::of(l.kx[k], l.ky[k])] = _mm512_set1_ps(w);
        sw += w;
    }
    const __m512 norm = _mm512_set1_ps(65535.0f / sw);
    const int ly0 = MP_max(0, y - K - L) - (y - K);
    const int ly1 = MP_min(height - 1, y + K + L) - (y + K);
    const float* table = MP_weightTable;
    const __m512i lane = _mm512_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    const float* value[V];
    for (int v = 0; v < V; ++v)
        value[v] = values[v];
    for (int x = xs; x < xe; x += 16) {
        const __mmask16 inside = firstLanes(xe - x);
        const float* own = guide + y * W + x;
        __m512 patch[n];
        for (int k = 0; k < n; ++k)
            patch[k] = _mm512_maskz_loadu_ps(inside, own + tap[k]);
        const __m512i xl = _mm512_add_epi32(_mm512_set1_epi32(x), lane);
        const int last = MP_min(x + 15, xe - 1);
        __m512 aw = _mm512_setzero_ps();
        __m512 ac[V];
        for (int v = 0; v < V; ++v)
            ac[v] = _mm512_setzero_ps();
        for (int j = ly0; j <= ly1; ++j) {
            const int line = L - std::abs(j);
            // Per pixel the candidate columns dx0 .. dx1 whose patches stay inside; [lo, hi] holds them all.
            const __m512i dx0 = _mm512_max_epi32(_mm512_sub_epi32(_mm512_set1_epi32(K), xl), _mm512_set1_epi32(-line));
            const __m512i dx1 =
                _mm512_min_epi32(_mm512_sub_epi32(_mm512_set1_epi32(width - 1 - K), xl), _mm512_set1_epi32(line));
            const int lo = MP_max(K - last, -line), hi = MP_min(width - 1 - K - x, line);
            const ptrdiff_t row = (y + j) * W + x;
            for (int dx = lo; dx <= hi; ++dx) {
                const __m512i at = _mm512_set1_epi32(dx);
                const __mmask16 valid = inside & _mm512_cmple_epi32_mask(dx0, at) & _mm512_cmple_epi32_mask(at, dx1);
                const float* candidate = own + j * W + dx;
                __m512 d = _mm512_setzero_ps();
#pragma GCC unroll 13
                for (int k = 0; k < n; ++k) {
                    const __m512 e = _mm512_sub_ps(_mm512_maskz_loadu_ps(valid, candidate + tap[k]), patch[k]);
                    d = _mm512_add_ps(d, _mm512_mul_ps(_mm512_mul_ps(cw[Layout::of(l.kx[k], l.ky[k])], e), e));
                }
                const __m512 w = _mm512_maskz_mov_ps(valid, weightLanes512(_mm512_mul_ps(norm, d), table, rate));
                aw = _mm512_add_ps(aw, w);
                for (int v = 0; v < V; ++v)
                    ac[v] = _mm512_add_ps(ac[v], _mm512_mul_ps(w, _mm512_maskz_loadu_ps(valid, value[v] + row + dx)));
            }
        }
        _mm512_mask_storeu_ps(Aw + x, inside, aw);
        for (int v = 0; v < V; ++v)
            _mm512_mask_storeu_ps(Ac[v] + x, inside, ac[v]);
    }
}
#endif

// The pixels of row y in the columns [c0, c1) outside the interior span [xa, xb) whose patches are whole
// across (K <= x < width - K), by the vector kernel into Aw and Ac (indexed by x), where the run may use it
// and the row's such columns hold a group of eight; true when it did. A part narrower than eight takes
// pixels beside it along, unused.
template <int K, int V>
inline bool borderPixelsAt(MP_VectorLevel level, const MP_HDState& s, const float* guide, const float* const* values,
                           const PatchWeights& pw, int y, int xa, int xb, int c0, int c1, float* Aw, float* const* Ac)
{
#if MP_HAVE_VECTOR_KERNELS
    const int W = s.width;
    if (level == MP_VECTOR_PLAIN || !s.rowBorder || W - 2 * K < 8)
        return false;
    const int first = MP_max(K, c0), end = MP_min(W - K, c1);
    const auto part = [&](int from, int to) {
        if (from >= to)
            return;
        if (to - from < 8) {
            to = MP_min(from + 8, W - K);
            from = to - 8;
        }
        if (y >= K && y < s.height - K && level == MP_VECTOR_AVX512)
            borderRow512<K, V>(guide, values, W, s.height, s.search, y, from, to, pw, s.weightRate, Aw, Ac);
        else if (y >= K && y < s.height - K)
            borderPixels256<K, V, true>(guide, values, W, s.height, s.search, y, from, to, pw, s.weightRate, Aw,
                                        Ac);
        else
            borderPixels256<K, V, false>(guide, values, W, s.height, s.search, y, from, to, pw, s.weightRate, Aw,
                                         Ac);
    };
    if (xa >= xb) {
        part(first, end);
    } else {
        part(first, xa);
        part(xb, end);
    }
    return true;
#else
    (void)level, (void)s, (void)guide, (void)values, (void)pw, (void)y, (void)xa, (void)xb, (void)c0, (void)c1,
        (void)Aw, (void)Ac;
    return false;
#endif
}

// Sharpened colour of a pixel c with its non-local mean m: 2c - m, pushed a further `extra` times as far.
inline float sharpened(float c, float m, float extra) { return MP_twHdSharpened(c, m, extra); }

// The luma operators' result for one pixel of colour c with window weight aw and weighted colour sums
// ac: sharpened against or smoothed towards the window mean ac / aw, as far as the curve gives at the
// pixel's luminance (lr, lg, lb its weights).
inline void lumaResult(const MP_HDState& s, float lr, float lg, float lb, const float* c, float aw,
                       const float* ac, float* r)
{
    if (s.sharpen) {
        const float v = MP_curveTable2[curveIndex(lg * c[1] + lr * c[0] + lb * c[2])];
        for (int k = 0; k < 3; ++k)
            r[k] = sharpened(c[k], (1.0f / aw) * ac[k], s.overshoot) * v + (1.0f - v) * c[k];
    } else {
        const float e = MP_curveTable2[curveIndex(lr * c[0] + lg * c[1] + lb * c[2])];
        for (int k = 0; k < 3; ++k)
            r[k] = (1.0f - e) * c[k] + (e / aw) * ac[k];
    }
}

// Blend of the result r over the unfiltered colour c by the layer control, then by the shape opacity o.
template <bool Blend>
inline void finish(const MP_HDState& s, const float* c, float* r, float o)
{
    if constexpr (Blend) {
        MP_calcLayerMethodOpacity(c, r, s.blendMode, s.opacity);
        MP_calcGeometryMethodBlend(c, r, o);
    }
}

inline void store(unsigned short* out, const float* r)
{
    out[0] = MP_FrameTo16(r[0]);
    out[1] = MP_FrameTo16(r[1]);
    out[2] = MP_FrameTo16(r[2]);
}

// Whether the run's interior kernels also take the rows near the top and bottom whose patches are whole, their
// windows cut to the rows that the candidates' patches allow: the large windows with distances by tap class,
// whose border loop would measure every tap of a candidate where the interior shares them between pixels.
inline bool cutWindows(const MP_HDState& s) { return s.classSums && s.patch == 2; }

// The rows candidates may come from: those whose patches lie inside the image.
inline RowRange candidateRows(const MP_HDState& s) { return {s.patch, s.height - 1 - s.patch}; }

// The end of the rows that the interior kernels take.
inline int interiorEnd(const MP_HDState& s) { return s.height - s.patch - (cutWindows(s) ? 0 : s.search); }

// Interior segment of row y for a band: [xa, xb), empty when the row or the image is too close to a border.
inline void interiorSpan(const MP_HDState& s, int y, int& xa, int& xb)
{
    const int reach = s.search + s.patch, rows = cutWindows(s) ? s.patch : reach;
    xa = xb = s.width;
    // The strips take every pixel whose patch is whole, their windows cut to the candidate columns as well.
    if (s.strips) {
        if (y >= s.patch && y < s.height - s.patch) {
            xa = s.patch;
            xb = s.width - s.patch;
        }
        return;
    }
    if (y - rows >= 0 && y + rows < s.height && s.width - reach > reach) {
        xa = reach;
        xb = s.width - reach;
    }
}

#if MP_HAVE_VECTOR_KERNELS
// The luma filter's results of the interior pixels [xa, xb) of row y (AVX2), eight at a time with an
// overlapping last group, the plain result's operations in its order: the masking curve at the pixel's
// luminance (the curve index's low 16 bits of trunc(65535 l), 0 for NaN or outside 0 .. 2e9), then the
// mean mixed in or the pixel pushed away from it, stored clamped and truncated. aw and ac are indexed
// x - xa; the segment holds at least eight pixels.
template <bool Sharpen>
MP_TARGET_AVX2 void lumaResults256(const MP_HDState& s, const float* const* colour, int y, int xa, int xb,
                                   const float* aw, const float* const* ac, unsigned short* row)
{
    const float* curve = MP_curveTable2;
    const size_t base = static_cast<size_t>(y) * s.width;
    const __m256 lr = _mm256_set1_ps(s.params->lumr), lg = _mm256_set1_ps(s.params->lumg),
                 lb = _mm256_set1_ps(s.params->lumb);
    const __m256 one = _mm256_set1_ps(1.0f), scale = _mm256_set1_ps(65535.0f), zero = _mm256_setzero_ps();
    const __m256 top = _mm256_set1_ps(2.0e9f), extra = _mm256_set1_ps(s.overshoot);
    const __m256i low16 = _mm256_set1_epi32(0xFFFF);
    const int count = xb - xa;
    for (int i0 = 0; i0 < count; i0 += 8) {
        const int i = MP_min(i0, count - 8);
        const size_t at = base + xa + i;
        __m256 c[3];
        for (int k = 0; k < 3; ++k)
            c[k] = _mm256_loadu_ps(colour[k] + at);
        const __m256 l = Sharpen ? _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(lg, c[1]), _mm256_mul_ps(lr, c[0])),
                                                 _mm256_mul_ps(lb, c[2]))
                                 : _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(lr, c[0]), _mm256_mul_ps(lg, c[1])),
                                                 _mm256_mul_ps(lb, c[2]));
        const __m256 f = _mm256_mul_ps(l, scale);
        const __m256 inside = _mm256_and_ps(_mm256_cmp_ps(f, zero, _CMP_GT_OQ), _mm256_cmp_ps(f, top, _CMP_LT_OQ));
        const __m256i index =
            _mm256_and_si256(_mm256_and_si256(_mm256_cvttps_epi32(f), _mm256_castps_si256(inside)), low16);
        const __m256 e = _mm256_i32gather_ps(curve, index, 4);
        const __m256 w = _mm256_loadu_ps(aw + i);
        __m128i out[3];
        for (int k = 0; k < 3; ++k) {
            const __m256 a = _mm256_loadu_ps(ac[k] + i);
            __m256 r;
            if constexpr (Sharpen) {
                const __m256 m = _mm256_mul_ps(_mm256_div_ps(one, w), a);
                const __m256 p = _mm256_sub_ps(_mm256_add_ps(c[k], c[k]), m);
                const __m256 q = _mm256_add_ps(p, _mm256_mul_ps(_mm256_sub_ps(p, c[k]), extra));
                r = _mm256_add_ps(_mm256_mul_ps(q, e), _mm256_mul_ps(_mm256_sub_ps(one, e), c[k]));
            } else {
                r = _mm256_add_ps(_mm256_mul_ps(_mm256_sub_ps(one, e), c[k]),
                                  _mm256_mul_ps(_mm256_div_ps(e, w), a));
            }
            out[k] = MP_RgbClamped16(_mm256_mul_ps(r, scale));
        }
        MP_RgbStore8(row + 3 * static_cast<size_t>(xa + i), out[0], out[1], out[2]);
    }
}
#endif

// Row loop of both filters over a unit's rows and columns [c0, c1) (t's column range). Per row, prepare(y, xa,
// xb) fills the accumulators of the interior segment [xa, xb) within the columns (empty near the top and
// bottom) and may fill those of the unit's pixels outside it; per pixel, with c its unfiltered colour,
// result(x, y, xa, xb, c, r) writes the filtered colour r. A pixel of shape opacity 0 keeps c; the blending
// members then apply the layer control and the shape opacity. Every colour is stored clamped and truncated.
// span(y, xa, xb, row) may write the interior segment's pixels of the output row itself (true when it did),
// after prepare and before the pixels around it.
template <bool Blend, class Prepare, class Result, class Span>
void filterRows(const MP_HDState& s, const TaskFuncParams& t, const float* const* colour, Prepare prepare,
                Result result, Span span)
{
    const MP_Params* params = s.params;
    const int W = s.width;
    const bool shapes = Blend && params->geometry_needed != 0;
    const int c0 = t.first_column, c1 = t.end_column;
    for (int y = t.first_row; y < t.end_row; ++y) {
        int xa, xb;
        interiorSpan(s, y, xa, xb);
        xb = MP_min(xb, c1);
        xa = MP_min(MP_max(xa, c0), xb);
        prepare(y, xa, xb);
        unsigned short* const row = s.destination + static_cast<size_t>(W) * 3 * y;
        const bool spanDone = !Blend && xa < xb && span(y, xa, xb, row);
        unsigned short* out = row + 3 * static_cast<size_t>(c0);
        for (int x = c0; x < c1; ++x, out += 3) {
            if (spanDone && x == xa) {
                x = xb - 1;
                out = row + 3 * static_cast<size_t>(x);
                continue;
            }
            const size_t at = static_cast<size_t>(y) * W + x;
            const float c[3] = {colour[0][at], colour[1][at], colour[2][at]};
            float o = 1.0f;
            if (shapes) {
                o = MP_calcGeometryMethodOpacity(x, y, W, s.height, s.geometryControl, params);
                if (o <= 0.0f) {
                    store(out, c);
                    continue;
                }
            }
            float r[3];
            result(x, y, xa, xb, c, r);
            finish<Blend>(s, c, r, o);
            store(out, r);
        }
    }
}

// Luma filter: one weight per candidate from the luminance plane, the mean over R, G and B.
template <int K, bool Blend>
void lumaUnit(const TaskFuncParams& t)
{
    const MP_HDState& s = MP_FrameState<MP_HDState>(t);
    const int W = s.width, H = s.height, K_ = K, L = s.search;
    const Taps<K> taps;
    const PatchWeights pw;
    TapClasses<K> classes(taps);
    classes.sums = K == 2 && s.classSums;
    float* work = s.work + s.workStride * static_cast<size_t>(t.band_index);
    float* D = work;
    float* const block = work + kHDWorkRows * static_cast<size_t>(W);
    float* const terms = block + 4 * kHDBlockRows * static_cast<size_t>(W);
    const ptrdiff_t stride = W;
    float* const blockAc[3] = {block + stride * kHDBlockRows, block + 2 * stride * kHDBlockRows,
                               block + 3 * stride * kHDBlockRows};
    // The pixels outside the interior span: their accumulators in the work rows, indexed by x.
    float* const rowAw = work + W;
    float* const rowAc[3] = {work + 2 * W, work + 3 * W, work + 4 * W};
    bool borderDone = false;
    const float* Y = s.planes;
    const float* C[3] = {Y + s.planeSize, Y + 2 * s.planeSize, Y + 3 * s.planeSize};
    const float lr = s.params->lumr, lg = s.params->lumg, lb = s.params->lumb;
    // Interior rows come in blocks of up to kHDBlockRows rows; Aw and Ac point at row y's accumulators.
    const int rowsEnd = interiorEnd(s);
    const RowRange range = candidateRows(s);
    int blockY = 0, blockEnd = 0;
    const float* Aw = block;
    const float* Ac[3] = {blockAc[0], blockAc[1], blockAc[2]};
    filterRows<Blend>(
        s, t, C,
        [&, level = MP_VectorLevelNow()](int y, int xa, int xb) {
            borderDone =
                borderPixelsAt<K, 3>(level, s, Y, C, pw, y, xa, xb, t.first_column, t.end_column, rowAw, rowAc);
            if (xa >= xb)
                return;
            if (s.strips) {
                Aw = s.strips->row(0, 0, y, W) + xa;
                for (int k = 0; k < 3; ++k)
                    Ac[k] = s.strips->row(0, 1 + k, y, W) + xa;
                return;
            }
            if (y >= blockEnd) {
                blockY = y;
                blockEnd = MP_min(MP_min(y + kHDBlockRows, t.end_row), rowsEnd);
                interiorRows<K, 3>(level, Y, C, W, y, blockEnd - y, L, range, xa, xb, taps, classes, s.weightRate,
                                   terms, pairArea(s, work), D, block, blockAc, stride);
            }
            const ptrdiff_t row = (y - blockY) * stride;
            Aw = block + row;
            for (int k = 0; k < 3; ++k)
                Ac[k] = blockAc[k] + row;
        },
        [&](int x, int y, int xa, int xb, const float* c, float* r) {
            float aw, ac[3];
            if (x >= xa && x < xb) {
                aw = Aw[x - xa];
                for (int k = 0; k < 3; ++k)
                    ac[k] = Ac[k][x - xa];
            } else if (borderDone && x >= K && x < W - K) {
                aw = rowAw[x];
                for (int k = 0; k < 3; ++k)
                    ac[k] = rowAc[k][x];
            } else if (s.rowBorder) {
                borderPixelRows<K, 3>(Y, C, W, H, L, x, y, pw, s.weightRate, work + 6 * W, aw, ac);
            } else {
                borderPixel<3>(Y, C, W, H, K_, L, x, y, pw, s.weightRate, aw, ac);
            }
            lumaResult(s, lr, lg, lb, c, aw, ac, r);
        },
        [&, level = MP_VectorLevelNow()](int y, int xa, int xb, unsigned short* row) {
#if MP_HAVE_VECTOR_KERNELS
            if (level == MP_VECTOR_PLAIN || xb - xa < 8)
                return false;
            if (s.sharpen)
                lumaResults256<true>(s, C, y, xa, xb, Aw, Ac, row);
            else
                lumaResults256<false>(s, C, y, xa, xb, Aw, Ac, row);
            return true;
#else
            (void)level, (void)y, (void)xa, (void)xb, (void)row;
            return false;
#endif
        });
}

// Chroma filter: every channel weighs its candidates on its own patches.
template <int K, bool Blend>
void chromaUnit(const TaskFuncParams& t)
{
    const MP_HDState& s = MP_FrameState<MP_HDState>(t);
    const int W = s.width, H = s.height, K_ = K, L = s.search;
    const Taps<K> taps;
    const PatchWeights pw;
    TapClasses<K> classes(taps);
    classes.sums = K == 2 && s.classSums;
    float* work = s.work + s.workStride * static_cast<size_t>(t.band_index);
    float* D = work;
    const ptrdiff_t stride = W;
    float* const Aw = work + kHDWorkRows * static_cast<size_t>(W);
    float* Ac = Aw + stride * kHDBlockRows;
    float* const blockF[3] = {Ac + stride * kHDBlockRows, Ac + 2 * stride * kHDBlockRows,
                              Ac + 3 * stride * kHDBlockRows};
    float* const terms = Aw + 5 * stride * kHDBlockRows;
    // The pixels outside the interior span: their sums and means in the work rows, indexed by x.
    float* const rowAw = work + W;
    float* rowAc = work + 2 * W;
    float* const rowF[3] = {work + 3 * W, work + 4 * W, work + 5 * W};
    bool borderDone = false;
    const float* P[3] = {s.planes, s.planes + s.planeSize, s.planes + 2 * s.planeSize};
    const float lr = s.params->lumr, lg = s.params->lumg, lb = s.params->lumb;
    // Interior rows come in blocks of up to kHDBlockRows rows; F points at row y's means.
    const int rowsEnd = interiorEnd(s);
    const RowRange range = candidateRows(s);
    int blockY = 0, blockEnd = 0;
    const float* F[3] = {blockF[0], blockF[1], blockF[2]};
    filterRows<Blend>(
        s, t, P,
        [&, level = MP_VectorLevelNow()](int y, int xa, int xb) {
            for (int k = 0; k < 3; ++k) {
                borderDone = borderPixelsAt<K, 1>(level, s, P[k], &P[k], pw, y, xa, xb, t.first_column, t.end_column,
                                                  rowAw, &rowAc);
                if (!borderDone)
                    break;
                for (int x = MP_max(K, t.first_column); x < MP_min(W - K, t.end_column); ++x)
                    if (x < xa || x >= xb)
                        rowF[k][x] = rowAc[x] / rowAw[x];
            }
            if (xa >= xb)
                return;
            if (s.strips) {
                for (int k = 0; k < 3; ++k) {
                    const float* aw = s.strips->row(k, 0, y, W);
                    const float* ac = s.strips->row(k, 1, y, W);
                    for (int x = xa; x < xb; ++x)
                        blockF[k][x - xa] = ac[x] / aw[x];
                    F[k] = blockF[k];
                }
                return;
            }
            if (y >= blockEnd) {
                blockY = y;
                blockEnd = MP_min(MP_min(y + kHDBlockRows, t.end_row), rowsEnd);
                for (int k = 0; k < 3; ++k) {
                    interiorRows<K, 1>(level, P[k], &P[k], W, y, blockEnd - y, L, range, xa, xb, taps, classes,
                                       s.weightRate, terms, pairArea(s, work), D, Aw, &Ac, stride);
                    for (int j = 0; j < blockEnd - y; ++j)
                        for (int i = 0; i < xb - xa; ++i)
                            blockF[k][j * stride + i] = Ac[j * stride + i] / Aw[j * stride + i];
                }
            }
            for (int k = 0; k < 3; ++k)
                F[k] = blockF[k] + (y - blockY) * stride;
        },
        [&](int x, int y, int xa, int xb, const float* c, float* r) {
            float mean[3];
            for (int k = 0; k < 3; ++k) {
                if (x >= xa && x < xb) {
                    mean[k] = F[k][x - xa];
                } else if (borderDone && x >= K && x < W - K) {
                    mean[k] = rowF[k][x];
                } else {
                    float aw, ac;
                    if (s.rowBorder)
                        borderPixelRows<K, 1>(P[k], &P[k], W, H, L, x, y, pw, s.weightRate, work + 6 * W, aw, &ac);
                    else
                        borderPixel<1>(P[k], &P[k], W, H, K_, L, x, y, pw, s.weightRate, aw, &ac);
                    mean[k] = ac / aw;
                }
            }
            const float v = MP_curveTable2[curveIndex(lr * c[0] + lg * c[1] + lb * c[2])];
            for (int k = 0; k < 3; ++k)
                r[k] = v * (s.sharpen ? sharpened(c[k], mean[k], s.overshoot) : mean[k]) + (1.0f - v) * c[k];
        },
        [](int, int, int, unsigned short*) { return false; });
}

}  // namespace hdframe

// The preview's sparse window (MP_UI_GetPreviewQuality): the large windows' mean over a sample of their
// candidates. The diamond |dx| + |dy| <= kSparseCore stays whole; the rest of the window is cut into cells of
// t x t offsets and each cell gives one offset, picked by a fixed hash of the cell, which stands for the
// cell's n offsets: its weight is multiplied by n. Both sums then estimate the whole window's,
// Aw ~ sum over the cells of n w(q), so the mean Ac / Aw stays the window's mean up to the sampling error; the
// hash breaks up the lattice that a fixed place in every cell would lay over periodic texture. The sample holds
// the opposite of each of its offsets (see sparseOffsets) and is kept in the window's row order.
struct MP_HDSparse {
    std::vector<int> dx, dy;
    std::vector<float> count;
    size_t core = 0;  // the first `core` offsets are the core's
    // Per band, band index * stride floats at area: the unit's squared differences and their horizontal
    // pairs ((kHDBlockRows + 4) and (kHDBlockRows + 2) rows of `pitch`, the first rows of the squared differences
    // holding the window totals afterwards), one spare row, then the unit's sums (kHDBlockRows rows of `width`
    // each: the weighted and plain sums of the cells and of the core, see sparseSums).
    float* area = nullptr;
    size_t stride = 0;
    ptrdiff_t pitch = 0;
    // Row prefix sums of the planes whose window totals the estimate needs (see sparseSums): the luma filter's
    // R, G, B, Y, Y^2, the chroma filter's R, G, B, R^2, G^2, B^2; plane k row y at prefix + k * prefixPlane +
    // y * (width + 1), entry x the sum of the row's first x values.
    float* prefix = nullptr;
    size_t prefixPlane = 0;
    int prefixCount = 0;
};

namespace hdframe {

constexpr int kSparseCore = 4;
// Candidates a pixel of the preview weighs at most: the chroma filter measures three patches a candidate. With
// the mean taken by the fitted model (see sparseSums) the largest windows' p99.9 difference from the exact form
// stays near a quarter of 1 % of full scale on pictures of the preview's size.
constexpr int kSparseLumaCandidates = 265;
constexpr int kSparseChromaCandidates = 150;

inline int diamondCount(int r) { return 2 * r * r + 2 * r + 1; }

// The cell side t of a window of radius L for a budget of candidates; 1 where the whole window fits.
inline int sparseStride(int L, int budget)
{
    const int core = diamondCount(MP_min(L, kSparseCore));
    const int outer = diamondCount(L) - core;
    if (diamondCount(L) <= budget || outer <= 0)
        return 1;
    const double cells = static_cast<double>(MP_max(1, budget - core));
    return MP_max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<double>(outer) / cells))));
}

void sparseOffsets(MP_HDSparse& o, int L, int t)
{
    o.dx.clear();
    o.dy.clear();
    o.count.clear();
    // The later half of the window beyond the core (dy > 0, or dy = 0 and dx > 0) is cut into cells; each
    // chosen offset comes with its opposite, which stands for the opposite cell, so the sample is symmetric
    // and a linear ramp's differences cancel in its sums as they do in the whole window's.
    const int side = (2 * L) / t + 1;
    const auto later = [](int dx, int dy) { return dy > 0 || (dy == 0 && dx > 0); };
    const auto cellOf = [&](int dx, int dy) { return static_cast<size_t>(dy / t) * side + (dx + L) / t; };
    const auto hash = [](size_t cell) {
        uint32_t h = static_cast<uint32_t>(cell) * 2654435761u;
        h ^= h >> 15;
        h *= 2246822519u;
        return h ^ (h >> 13);
    };
    const auto outer = [&](int dx, int dy) { return std::abs(dx) + std::abs(dy) > kSparseCore && later(dx, dy); };
    std::vector<int> held(static_cast<size_t>(side) * side, 0), seen(held.size(), 0);
    for (int dy = 0; dy <= L; ++dy)
        for (int dx = -(L - dy); dx <= L - dy; ++dx)
            if (outer(dx, dy))
                ++held[cellOf(dx, dy)];
    std::vector<std::array<int, 3>> chosen;  // dy, dx, count
    for (int dy = -L; dy <= L; ++dy)
        for (int dx = -(L - std::abs(dy)); dx <= L - std::abs(dy); ++dx)
            if (std::abs(dx) + std::abs(dy) <= kSparseCore)
                chosen.push_back({dy, dx, 1});
    for (int dy = 0; dy <= L; ++dy)
        for (int dx = -(L - dy); dx <= L - dy; ++dx) {
            if (!outer(dx, dy))
                continue;
            const size_t cell = cellOf(dx, dy);
            if (seen[cell]++ == static_cast<int>(hash(cell) % static_cast<uint32_t>(held[cell]))) {
                chosen.push_back({dy, dx, held[cell]});
                chosen.push_back({-dy, -dx, held[cell]});
            }
        }
    // The core first (it is weighed whole), then the cells' offsets, each part in the window's row order.
    std::sort(chosen.begin(), chosen.end());
    const auto inCore = [](const std::array<int, 3>& c) { return std::abs(c[0]) + std::abs(c[1]) <= kSparseCore; };
    std::stable_partition(chosen.begin(), chosen.end(), inCore);
    o.core = static_cast<size_t>(std::count_if(chosen.begin(), chosen.end(), inCore));
    for (const auto& c : chosen) {
        o.dy.push_back(c[0]);
        o.dx.push_back(c[1]);
        o.count.push_back(static_cast<float>(c[2]));
    }
}

// The weight n w(d) of one pixel of the sparse window from its squared differences E (at e, rows ep apart) and
// horizontal pairs H (at h): d the class distance as classDistance adds it, w the run's table at weightIndex(d).
inline float sparseWeight(const float* e, const float* h, ptrdiff_t ep, const float* cw, const float* table, float n)
{
    const float c1 = h[0] + (e[-ep] + e[ep]);
    const float c2 = h[-ep] + h[ep];
    const float c3 = (e[-2] + e[2]) + (e[-2 * ep] + e[2 * ep]);
    const float d = (cw[0] * e[0] + cw[1] * c1) + (cw[2] * c2 + cw[3] * c3);
    return n * table[weightIndex(d)];
}

// A row's first `count` pixels (a multiple of eight) of one offset, eight at a time (AVX2): sparseWeight's
// weight w added to the weight sum aw and, times the candidates' values v, to the value sums ac, and where wu is
// given, times the candidates' guide values u, to wu.
#if MP_HAVE_VECTOR_KERNELS
template <int NV>
MP_TARGET_AVX2 void sparseAdd256(const float* E0, const float* H0, ptrdiff_t ep, const float* cw, const float* table,
                                 float n, int count, float* aw, float* const* ac, float* wu, const float* u,
                                 const float* const* v)
{
    const __m256 w0 = _mm256_set1_ps(cw[0]), w1 = _mm256_set1_ps(cw[1]), w2 = _mm256_set1_ps(cw[2]),
                 w3 = _mm256_set1_ps(cw[3]), factor = _mm256_set1_ps(n);
    const __m256 top = _mm256_set1_ps(65535.0f), zero = _mm256_setzero_ps();
    for (int j = 0; j < count; j += 8) {
        const __m256 e0 = _mm256_loadu_ps(E0 + j);
        const __m256 c1 = _mm256_add_ps(_mm256_loadu_ps(H0 + j),
                                        _mm256_add_ps(_mm256_loadu_ps(E0 - ep + j), _mm256_loadu_ps(E0 + ep + j)));
        const __m256 c2 = _mm256_add_ps(_mm256_loadu_ps(H0 - ep + j), _mm256_loadu_ps(H0 + ep + j));
        const __m256 c3 =
            _mm256_add_ps(_mm256_add_ps(_mm256_loadu_ps(E0 - 2 + j), _mm256_loadu_ps(E0 + 2 + j)),
                          _mm256_add_ps(_mm256_loadu_ps(E0 - 2 * ep + j), _mm256_loadu_ps(E0 + 2 * ep + j)));
        const __m256 d = _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(w0, e0), _mm256_mul_ps(w1, c1)),
                                       _mm256_add_ps(_mm256_mul_ps(w2, c2), _mm256_mul_ps(w3, c3)));
        const __m256 held = _mm256_max_ps(_mm256_min_ps(d, top), zero);
        const __m256 w = _mm256_mul_ps(factor, _mm256_i32gather_ps(table, _mm256_cvttps_epi32(held), 4));
        _mm256_storeu_ps(aw + j, _mm256_add_ps(_mm256_loadu_ps(aw + j), w));
        for (int k = 0; k < NV; ++k)
            _mm256_storeu_ps(ac[k] + j,
                             _mm256_add_ps(_mm256_loadu_ps(ac[k] + j), _mm256_mul_ps(w, _mm256_loadu_ps(v[k] + j))));
        if (wu)
            _mm256_storeu_ps(wu + j, _mm256_add_ps(_mm256_loadu_ps(wu + j), _mm256_mul_ps(w, _mm256_loadu_ps(u + j))));
    }
}
#endif

// One offset (dx, dy) of weight factor n over the unit pixels [xs, xe) x [ys, ye), all of whose patches and
// candidates' patches lie inside the image: the squared differences E of the guide and its shifted copy on the
// rows and columns two beyond, their horizontal pairs H, the class distance (as classDistance) of every pixel,
// its weight n w(d) from the run's table (sparseWeight), added to aw and, times the candidate's values, to ac,
// and where wu is given, times the candidate's guide value, to wu. The sums are indexed
// (y - y0) * width + (x - x0).
MP_VECTOR_CLONES void sparseOffset(const float* guide, const float* const* values, int nv, int W, int dx, int dy,
                                   float n, const float* cw, const float* table, bool vector, int ys, int ye, int xs,
                                   int xe, float* __restrict e, float* __restrict h, ptrdiff_t ep, float* aw,
                                   float* const* ac, float* wu, int y0, int x0)
{
    const int cols = xe - xs + 4;
    for (int r = ys - 2; r < ye + 2; ++r) {
        const float* __restrict g0 = guide + static_cast<ptrdiff_t>(r) * W + (xs - 2);
        const float* __restrict g1 = g0 + static_cast<ptrdiff_t>(dy) * W + dx;
        float* __restrict er = e + (r - ys + 2) * ep;
        for (int j = 0; j < cols; ++j) {
            const float d = g1[j] - g0[j];
            er[j] = d * d;
        }
    }
    const int inner = xe - xs;
    for (int r = ys - 1; r < ye + 1; ++r) {
        const float* __restrict er = e + (r - ys + 2) * ep + 2;
        float* __restrict hr = h + (r - ys + 1) * ep;
        for (int j = 0; j < inner; ++j)
            hr[j] = er[j - 1] + er[j + 1];
    }
    for (int y = ys; y < ye; ++y) {
        const float* E0 = e + (y - ys + 2) * ep + 2;
        const float* H0 = h + (y - ys + 1) * ep;
        const ptrdiff_t at = static_cast<ptrdiff_t>(y - y0) * W + (xs - x0);
        const ptrdiff_t from = static_cast<ptrdiff_t>(y + dy) * W + xs + dx;
        float* a = aw + at;
        float* m = wu ? wu + at : nullptr;
        float* c[3];
        const float* v[3];
        for (int k = 0; k < nv; ++k) {
            c[k] = ac[k] + at;
            v[k] = values[k] + from;
        }
        const float* u = guide + from;
        int done = 0;
#if MP_HAVE_VECTOR_KERNELS
        if (vector) {
            done = inner / 8 * 8;
            if (nv == 3)
                sparseAdd256<3>(E0, H0, ep, cw, table, n, done, a, c, m, u, v);
            else
                sparseAdd256<1>(E0, H0, ep, cw, table, n, done, a, c, m, u, v);
        }
#endif
        (void)vector;
        for (int j = done; j < inner; ++j) {
            const float w = sparseWeight(E0 + j, H0 + j, ep, cw, table, n);
            a[j] += w;
            for (int k = 0; k < nv; ++k)
                c[k][j] += w * v[k][j];
            if (m)
                m[j] += w * u[j];
        }
    }
}

// The sample's plain sums of a pixel whose patch is whole (the weight n alone): its count, then the sums of the
// planes p[0 .. np) at its candidates, then those of the squares of p[sq0 .. np), written to out[k][at] (out[0]
// the count). Candidates whose patches leave the image are skipped.
inline void plainPixel(const MP_HDSparse& o, size_t c0, size_t c1, const float* const* p, int np, int sq0, int W,
                       int H, int x, int y, float* const* out, ptrdiff_t at)
{
    float sums[8] = {};
    for (size_t c = c0; c < c1; ++c) {
        const int qx = x + o.dx[c], qy = y + o.dy[c];
        if (qx < 2 || qx > W - 3 || qy < 2 || qy > H - 3)
            continue;
        const float n = o.count[c];
        const ptrdiff_t q = static_cast<ptrdiff_t>(qy) * W + qx;
        sums[0] += n;
        for (int k = 0; k < np; ++k)
            sums[1 + k] += n * p[k][q];
        for (int k = sq0; k < np; ++k)
            sums[1 + np + k - sq0] += n * p[k][q] * p[k][q];
    }
    for (int k = 0; k < 1 + np + (np - sq0); ++k)
        out[k][at] = sums[k];
}

#if MP_HAVE_VECTOR_KERNELS
// plainPixel for eight pixels (the first at at0 in the planes) all of whose candidates' patches lie inside, the
// sums in registers across the sample (AVX2); `total` is the sample's whole count.
template <int NP, int SQ0>
MP_TARGET_AVX2 void plainPixels256(const MP_HDSparse& o, size_t c0, size_t c1, const ptrdiff_t* shift,
                                   const float* const* p, ptrdiff_t at0, float total, float* const* out, ptrdiff_t at)
{
    constexpr int NS = NP - SQ0;
    __m256 sum[NP], square[NS];
    for (int k = 0; k < NP; ++k)
        sum[k] = _mm256_setzero_ps();
    for (int k = 0; k < NS; ++k)
        square[k] = _mm256_setzero_ps();
    for (size_t c = c0; c < c1; ++c) {
        const __m256 n = _mm256_set1_ps(o.count[c]);
        const ptrdiff_t q = at0 + shift[c];
        for (int k = 0; k < NP; ++k) {
            const __m256 v = _mm256_loadu_ps(p[k] + q);
            const __m256 nv = _mm256_mul_ps(n, v);
            sum[k] = _mm256_add_ps(sum[k], nv);
            if (k >= SQ0)
                square[k - SQ0] = _mm256_add_ps(square[k - SQ0], _mm256_mul_ps(nv, v));
        }
    }
    _mm256_storeu_ps(out[0] + at, _mm256_set1_ps(total));
    for (int k = 0; k < NP; ++k)
        _mm256_storeu_ps(out[1 + k] + at, sum[k]);
    for (int k = 0; k < NS; ++k)
        _mm256_storeu_ps(out[1 + NP + k] + at, square[k]);
}
#endif

// The sample's plain sums (plainPixel) of the unit's pixels whose patches are whole: the luma filter's planes
// R, G, B, Y with the squares of Y, the chroma filter's R, G, B with their squares. Where a pixel's whole sample
// lies inside, eight pixels go at a time with the sums in registers.
void sparsePlainSums(const MP_HDSparse& o, size_t c0, size_t c1, const float* const* p, bool luma, int W, int H,
                     int L, int y0, int y1, int x0, int x1, float* const* out)
{
    const int np = luma ? 4 : 3, sq0 = luma ? 3 : 0;
    const int ya = MP_max(y0, 2), yb = MP_min(y1, H - 2), xa = MP_max(x0, 2), xb = MP_min(x1, W - 2);
#if MP_HAVE_VECTOR_KERNELS
    const bool vector = MP_VectorLevelNow() != MP_VECTOR_PLAIN;
    std::vector<ptrdiff_t> shift(o.dx.size());
    float total = 0.0f;
    for (size_t c = c0; c < c1; ++c) {
        shift[c] = static_cast<ptrdiff_t>(o.dy[c]) * W + o.dx[c];
        total += o.count[c];
    }
    const int deepA = MP_max(xa, 2 + L), deepB = MP_min(xb, W - 2 - L);
#endif
    for (int y = ya; y < yb; ++y) {
        const ptrdiff_t row = static_cast<ptrdiff_t>(y - y0) * W - x0;
        int x = xa;
#if MP_HAVE_VECTOR_KERNELS
        if (vector && y - L >= 2 && y + L <= H - 3) {
            for (; x < deepA; ++x)
                plainPixel(o, c0, c1, p, np, sq0, W, H, x, y, out, row + x);
            for (; x + 8 <= deepB; x += 8) {
                const ptrdiff_t at0 = static_cast<ptrdiff_t>(y) * W + x;
                if (luma)
                    plainPixels256<4, 3>(o, c0, c1, shift.data(), p, at0, total, out, row + x);
                else
                    plainPixels256<3, 0>(o, c0, c1, shift.data(), p, at0, total, out, row + x);
            }
        }
#endif
        for (; x < xb; ++x)
            plainPixel(o, c0, c1, p, np, sq0, W, H, x, y, out, row + x);
    }
}

// A pixel within two of the image's sides: its patch cut to the image, the candidates whose patches stay
// inside, the distance 65535 / Sw * Sd on the cut patch as in the whole window's border loop.
void sparseBorderPixel(const float* guide, const float* const* values, int nv, int W, int H, int x, int y,
                       const MP_HDSparse& o, size_t c0, size_t c1, const PatchWeights& pw, const float* table,
                       float& aw, float* ac, float& cnt, float* av, float* sq)
{
    const int top = MP_max(0, y - 2) - y, bottom = MP_min(H - 1, y + 2) - y;
    const int left = MP_max(0, x - 2) - x, right = MP_min(W - 1, x + 2) - x;
    float sw = 0.0f;
    for (int ky = top; ky <= bottom; ++ky)
        for (int kx = MP_max(left, -(2 - std::abs(ky))); kx <= MP_min(right, 2 - std::abs(ky)); ++kx)
            sw += pw.w[ky + 2][kx + 2];
    const float scale = 65535.0f / sw;
    aw = 0.0f;
    cnt = 0.0f;
    for (int k = 0; k < nv; ++k)
        ac[k] = av[k] = 0.0f;
    sq[0] = sq[1] = sq[2] = 0.0f;
    const float* p = guide + static_cast<ptrdiff_t>(y) * W + x;
    for (size_t c = c0; c < c1; ++c) {
        const int qx = x + o.dx[c], qy = y + o.dy[c];
        if (qy + top < 0 || qy + bottom > H - 1 || qx + left < 0 || qx + right > W - 1)
            continue;
        const ptrdiff_t shift = static_cast<ptrdiff_t>(o.dy[c]) * W + o.dx[c];
        float sd = 0.0f;
        for (int ky = top; ky <= bottom; ++ky)
            for (int kx = MP_max(left, -(2 - std::abs(ky))); kx <= MP_min(right, 2 - std::abs(ky)); ++kx) {
                const ptrdiff_t at = static_cast<ptrdiff_t>(ky) * W + kx;
                const float d = p[at + shift] - p[at];
                sd += pw.w[ky + 2][kx + 2] * (d * d);
            }
        const float w = o.count[c] * table[weightIndex(scale * sd)];
        aw += w;
        cnt += o.count[c];
        const ptrdiff_t q = static_cast<ptrdiff_t>(qy) * W + qx;
        for (int k = 0; k < nv; ++k) {
            ac[k] += w * values[k][q];
            av[k] += o.count[c] * values[k][q];
        }
        if (nv == 1) {
            sq[0] += o.count[c] * values[0][q] * values[0][q];
        } else {
            const float nu = o.count[c] * guide[q];
            sq[0] += nu;
            sq[1] += nu * guide[q];
            sq[2] += w * guide[q];
        }
    }
}

// The exact totals of the whole window of every pixel of row y, columns [xs, xe): n the count of its candidates
// and v[k] the sum of prefix plane k over them (from the row prefix sums), the candidates being the diamond
// |dx| + |dy| <= L cut to those whose patches stay inside the image, as the exact form takes them: the pixel's
// patch cut to the image, a candidate's column within [min(x, 2), W - 1 - min(W - 1 - x, 2)] and its row within
// the same bounds of y. Every such window holds the pixel itself.
MP_VECTOR_CLONES void windowTotals(const MP_HDSparse& o, int W, int H, int L, int y, int xs, int xe, float* __restrict n,
                                   float* const* v)
{
    const int count = xe - xs;
    std::fill_n(n, count, 0.0f);
    for (int k = 0; k < o.prefixCount; ++k)
        std::fill_n(v[k], count, 0.0f);
    const int ylo = MP_min(y, 2), yhi = H - 1 - MP_min(H - 1 - y, 2);
    const int dyFirst = MP_max(-L, ylo - y), dyLast = MP_min(L, yhi - y);
    for (int dy = dyFirst; dy <= dyLast; ++dy) {
        const int r = L - std::abs(dy);
        const size_t row = static_cast<size_t>(y + dy) * static_cast<size_t>(W + 1);
        // Columns whose window row lies inside the candidates' columns whole, [x - r, x + r] within
        // [2, W - 3]: a plain difference of the prefix sums r + 1 on and r back; the others are clipped.
        const int ma = MP_min(count, MP_max(0, 2 + r - xs)), mb = MP_max(ma, MP_min(count, W - 2 - r - xs));
        const auto clipped = [&](int j, int& lo, int& hi) {
            const int x = xs + j;
            lo = MP_max(x - r, MP_min(x, 2));
            hi = MP_min(x + r, W - 1 - MP_min(W - 1 - x, 2));
        };
        for (int j = 0; j < count; ++j) {
            if (j == ma)
                j = mb;
            if (j >= count)
                break;
            int lo, hi;
            clipped(j, lo, hi);
            n[j] += static_cast<float>(hi - lo + 1);
        }
        const float side = static_cast<float>(2 * r + 1);
        for (int j = ma; j < mb; ++j)
            n[j] += side;
        for (int k = 0; k < o.prefixCount; ++k) {
            const float* __restrict P = o.prefix + static_cast<size_t>(k) * o.prefixPlane + row;
            float* __restrict vk = v[k];
            for (int j = 0; j < count; ++j) {
                if (j == ma)
                    j = mb;
                if (j >= count)
                    break;
                int lo, hi;
                clipped(j, lo, hi);
                vk[j] += P[hi + 1] - P[lo];
            }
            const float* __restrict high = P + (xs + ma + r + 1);
            const float* __restrict low = P + (xs + ma - r);
            float* __restrict out = vk + ma;
            for (int j = 0; j < mb - ma; ++j)
                out[j] += high[j] - low[j];
        }
    }
}

// The sums of a unit's pixels (rows [t.first_row, t.end_row), columns [t.first_column, t.end_column)) over the
// sparse window: `planes` guides, each with its nv value planes (the luma filter: Y with R, G, B; the chroma
// filter: each channel its own guide and value). sums[g] is guide g's weight sum, sums[g + 1 + k] its value
// sums, each rows of `width` indexed from the unit's first pixel. While they are formed, sums and `extra` hold
// the cells' part of the sample and `core` the core's: the weighted sums (the luma filter's with the guide's
// weighted sum after them, at 6 in `core`, 6 in `extra`), then (`extra` from 0, `core` from 7) the plain sums of
// weight n: the count, the values' sums, then per chroma channel the sum of its squares, or for the luma filter
// the guide's sum and the sum of its squares.
//
// The core is weighed whole. The cells' sample alone errs by the spread of the values it happened to take,
// which in noise or texture is most of its error; so its weights are taken as a model w = a + b u in the guide
// u (fitted to the sample by least squares, the slope held to where the model stays at or above 0 within two
// standard deviations of the guide's mean) plus a rest: the model's part of both sums comes from the exact
// totals of 1, u and u^2 over the window beyond the core (the window's from the row prefix sums less the
// core's), and only the rest from the sample, scaled by N / N'. Per chroma channel the guide is the value. The
// luma filter's values are the guide plus each channel's offset from it, whose weighted sum beyond the core is
// the model's weight sum times the difference estimate C / N + (B' / A' - C' / N'): the plain mean of the
// offset, corrected by the sample's weighted minus its plain mean. Where the fit is degenerate (no spread of the
// guide, or a model weight sum below 0) the cells' sums are scaled by N / N' alone. The mean goes into the sums
// as a weight sum of 1 and the mean (held to 0..1) as the value sum.
void sparseSums(const MP_HDState& s, const TaskFuncParams& t, const float* const* guides, int planes,
                const float* const* values, int nv, float* const* sums, float* const* extra, float* const* core)
{
    const MP_HDSparse& o = *s.sparse;
    const int W = s.width, H = s.height;
    const int y0 = t.first_row, y1 = t.end_row, x0 = t.first_column, x1 = t.end_column;
    float* area = o.area + o.stride * static_cast<size_t>(t.band_index);
    float* e = area;
    float* h = e + (kHDBlockRows + 4) * o.pitch;
    const auto clear = [&](float* plane) {
        for (int y = y0; y < y1; ++y)
            std::fill_n(plane + static_cast<ptrdiff_t>(y - y0) * W, x1 - x0, 0.0f);
    };
    for (int g = 0; g < planes * (1 + nv); ++g)
        clear(sums[g]), clear(core[g]);
    for (int g = 0; g < 7; ++g)
        clear(extra[g]), clear(core[7 + g]);
    clear(core[6]);
    const Taps<2> taps;
    const TapClasses<2> classes(taps);
    const float* table = weightsOf(MP_weightTable, s.weightRate);
    const bool vector = MP_VectorLevelNow() != MP_VECTOR_PLAIN;
    const bool luma = nv == 3;
    for (size_t c = 0; c < o.dx.size(); ++c) {
        const int dx = o.dx[c], dy = o.dy[c];
        const int ys = MP_max(MP_max(y0, 2), 2 - dy), ye = MP_min(MP_min(y1, H - 2), H - 2 - dy);
        const int xs = MP_max(MP_max(x0, 2), 2 - dx), xe = MP_min(MP_min(x1, W - 2), W - 2 - dx);
        if (ys >= ye || xs >= xe)
            continue;
        float* const* to = c < o.core ? core : sums;
        float* wu = luma ? (c < o.core ? core[6] : extra[6]) : nullptr;
        for (int g = 0; g < planes; ++g)
            sparseOffset(guides[g], values + g * nv, nv, W, dx, dy, o.count[c], classes.w, table, vector, ys, ye, xs,
                         xe, e, h, o.pitch, to[g * (1 + nv)], to + g * (1 + nv) + 1, wu, y0, x0);
    }
    {
        const float* p[4] = {values[0], values[1], values[2], guides[0]};
        const float* const* from = luma ? p : guides;
        sparsePlainSums(o, 0, o.core, from, luma, W, H, s.search, y0, y1, x0, x1, core + 7);
        sparsePlainSums(o, o.core, o.dx.size(), from, luma, W, H, s.search, y0, y1, x0, x1, extra);
    }
    const PatchWeights pw;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            if (y >= 2 && y < H - 2 && x >= 2 && x < W - 2) {
                x = MP_max(x, W - 3);
                continue;
            }
            const ptrdiff_t at = static_cast<ptrdiff_t>(y - y0) * W + (x - x0);
            for (int part = 0; part < 2; ++part) {
                float* const* to = part == 0 ? core : sums;
                float* const* plain = part == 0 ? core + 7 : extra;
                const size_t c0 = part == 0 ? 0 : o.core, c1 = part == 0 ? o.core : o.dx.size();
                for (int g = 0; g < planes; ++g) {
                    float aw, ac[3], cnt, av[3], sq[3];
                    sparseBorderPixel(guides[g], values + g * nv, nv, W, H, x, y, o, c0, c1, pw, table, aw, ac, cnt,
                                      av, sq);
                    to[g * (1 + nv)][at] = aw;
                    for (int k = 0; k < nv; ++k) {
                        to[g * (1 + nv) + 1 + k][at] = ac[k];
                        plain[1 + g * nv + k][at] = av[k];
                    }
                    if (luma) {
                        plain[4][at] = sq[0];
                        plain[5][at] = sq[1];
                        (part == 0 ? core[6] : extra[6])[at] = sq[2];
                    } else {
                        plain[4 + g][at] = sq[0];
                    }
                    if (g == 0)
                        plain[0][at] = cnt;
                }
            }
        }
    float* tn = e;
    float* tv[6];
    for (int k = 0; k < o.prefixCount; ++k)
        tv[k] = e + (k + 1) * o.pitch;
    // The model's sums beyond the core: its weight sum A and the sum B of the weights times the guide, from the
    // exact totals N, U1, U2 of 1, u, u^2 there and the sample's count S0, guide sums S1, S2 and weighted sums
    // T0, T1 (all with the cells' factors); false where the fit is degenerate.
    const auto model = [](double N, double U1, double U2, double S0, double S1, double S2, double T0, double T1,
                          double& A, double& B) {
        if (!(S0 > 0.0))
            return false;
        const double m1 = S1 / S0, var = S2 / S0 - m1 * m1;
        const double mw = T0 / S0, cov = T1 / S0 - m1 * mw;
        if (!(var > 1e-10))
            return false;
        const double steepest = mw / (2.0 * std::sqrt(var));
        const double b = std::clamp(cov / var, -steepest, steepest), a = mw - b * m1;
        A = a * N + b * U1;
        B = a * U1 + b * U2 + N / S0 * (T1 - a * S1 - b * S2);
        return A >= 0.0;
    };
    for (int y = y0; y < y1; ++y) {
        windowTotals(o, W, H, s.search, y, x0, x1, tn, tv);
        const ptrdiff_t row = static_cast<ptrdiff_t>(y - y0) * W;
        for (int j = 0; j < x1 - x0; ++j) {
            const ptrdiff_t at = row + j;
            const double S0 = extra[0][at];
            const double N = tn[j] - core[7][at];
            const double scale = S0 > 0.0 ? N / S0 : 0.0;
            if (!luma) {
                for (int g = 0; g < 3; ++g) {
                    float* aw = sums[2 * g];
                    float* ac = sums[2 * g + 1];
                    const double V1 = tv[g][j] - core[8 + g][at], V2 = tv[3 + g][j] - core[11 + g][at];
                    const double S1 = extra[1 + g][at], S2 = extra[4 + g][at];
                    const double T0 = aw[at], T1 = ac[at];
                    double A, B;
                    if (!model(N, V1, V2, S0, S1, S2, T0, T1, A, B))
                        A = scale * T0, B = scale * T1;
                    const double mean = (core[2 * g + 1][at] + B) / (core[2 * g][at] + A);
                    ac[at] = MP_clamp(static_cast<float>(mean), 0.0f, 1.0f);
                    aw[at] = 1.0f;
                }
            } else {
                float* aw = sums[0];
                const double U1 = tv[3][j] - core[11][at], U2 = tv[4][j] - core[12][at];
                const double S1 = extra[4][at], S2 = extra[5][at], T1 = extra[6][at];
                const double T0 = aw[at];
                double A, B;
                if (!model(N, U1, U2, S0, S1, S2, T0, T1, A, B))
                    A = scale * T0, B = scale * T1;
                const double Ac = core[0][at], Bc = core[6][at];
                const double total = Ac + A;
                for (int k = 0; k < 3; ++k) {
                    float* ac = sums[1 + k];
                    // The offset's weighted sum beyond the core.
                    double offset = 0.0;
                    if (T0 > 0.0 && S0 > 0.0)
                        offset = A * ((tv[k][j] - core[8 + k][at] - U1) / N +
                                      ((ac[at] - T1) / T0 - (extra[1 + k][at] - S1) / S0));
                    const double mean = (Bc + B + (core[1 + k][at] - Bc) + offset) / total;
                    ac[at] = MP_clamp(static_cast<float>(mean), 0.0f, 1.0f);
                }
                aw[at] = 1.0f;
            }
        }
    }
}

inline float* sparseSumRows(const MP_HDState& s, const TaskFuncParams& t, int plane)
{
    const MP_HDSparse& o = *s.sparse;
    return o.area + o.stride * static_cast<size_t>(t.band_index) + (2 * kHDBlockRows + 6) * o.pitch + o.pitch +
           static_cast<size_t>(plane) * kHDBlockRows * static_cast<size_t>(s.width);
}

// The luma filter over the sparse window: the unit's sums first, then the whole window's result step.
template <bool Blend>
void lumaSparseUnit(const TaskFuncParams& t)
{
    const MP_HDState& s = MP_FrameState<MP_HDState>(t);
    const int W = s.width, x0 = t.first_column, y0 = t.first_row;
    const float* Y = s.planes;
    const float* C[3] = {Y + s.planeSize, Y + 2 * s.planeSize, Y + 3 * s.planeSize};
    float* const sums[4] = {sparseSumRows(s, t, 0), sparseSumRows(s, t, 1), sparseSumRows(s, t, 2),
                            sparseSumRows(s, t, 3)};
    float* extra[7];
    float* core[14];
    for (int k = 0; k < 7; ++k)
        extra[k] = sparseSumRows(s, t, 4 + k);
    for (int k = 0; k < 14; ++k)
        core[k] = sparseSumRows(s, t, 11 + k);
    sparseSums(s, t, &Y, 1, C, 3, sums, extra, core);
    const float lr = s.params->lumr, lg = s.params->lumg, lb = s.params->lumb;
    filterRows<Blend>(
        s, t, C, [](int, int, int) {},
        [&](int x, int y, int, int, const float* c, float* r) {
            const ptrdiff_t at = static_cast<ptrdiff_t>(y - y0) * W + (x - x0);
            const float aw = sums[0][at];
            const float ac[3] = {sums[1][at], sums[2][at], sums[3][at]};
            lumaResult(s, lr, lg, lb, c, aw, ac, r);
        },
        [&, level = MP_VectorLevelNow()](int y, int xa, int xb, unsigned short* row) {
#if MP_HAVE_VECTOR_KERNELS
            if (level == MP_VECTOR_PLAIN || xb - xa < 8)
                return false;
            const ptrdiff_t at = static_cast<ptrdiff_t>(y - y0) * W + (xa - x0);
            const float* ac[3] = {sums[1] + at, sums[2] + at, sums[3] + at};
            if (s.sharpen)
                lumaResults256<true>(s, C, y, xa, xb, sums[0] + at, ac, row);
            else
                lumaResults256<false>(s, C, y, xa, xb, sums[0] + at, ac, row);
            return true;
#else
            (void)level, (void)y, (void)xa, (void)xb, (void)row;
            return false;
#endif
        });
}

// The chroma filter over the sparse window: every channel its own guide.
template <bool Blend>
void chromaSparseUnit(const TaskFuncParams& t)
{
    const MP_HDState& s = MP_FrameState<MP_HDState>(t);
    const int W = s.width, x0 = t.first_column, y0 = t.first_row;
    const float* P[3] = {s.planes, s.planes + s.planeSize, s.planes + 2 * s.planeSize};
    float* const sums[6] = {sparseSumRows(s, t, 0), sparseSumRows(s, t, 1), sparseSumRows(s, t, 2),
                            sparseSumRows(s, t, 3), sparseSumRows(s, t, 4), sparseSumRows(s, t, 5)};
    float* extra[7];
    float* core[14];
    for (int k = 0; k < 7; ++k)
        extra[k] = sparseSumRows(s, t, 6 + k);
    for (int k = 0; k < 14; ++k)
        core[k] = sparseSumRows(s, t, 13 + k);
    sparseSums(s, t, P, 3, P, 1, sums, extra, core);
    const float lr = s.params->lumr, lg = s.params->lumg, lb = s.params->lumb;
    filterRows<Blend>(
        s, t, P, [](int, int, int) {},
        [&](int x, int y, int, int, const float* c, float* r) {
            const ptrdiff_t at = static_cast<ptrdiff_t>(y - y0) * W + (x - x0);
            float mean[3];
            for (int k = 0; k < 3; ++k)
                mean[k] = sums[2 * k + 1][at] / sums[2 * k][at];
            const float v = MP_curveTable2[curveIndex(lr * c[0] + lg * c[1] + lb * c[2])];
            for (int k = 0; k < 3; ++k)
                r[k] = v * (s.sharpen ? sharpened(c[k], mean[k], s.overshoot) : mean[k]) + (1.0f - v) * c[k];
        },
        [](int, int, int, unsigned short*) { return false; });
}

// Whether a run at `scale` with window radius L takes the sparse window: only for a preview, and only where the
// whole window holds more candidates than the budget. The preview's form of a run, t its cell side.
int sparseCellSide(MP_HDScale scale, int L, bool chroma)
{
    if (MP_UI_GetPreviewQuality() == 0 || (scale != MP_HDScale::Uhd && scale != MP_HDScale::U2hd))
        return 1;
    return sparseStride(L, chroma ? kSparseChromaCandidates : kSparseLumaCandidates);
}

// The sparse window's offsets and work memory of a run with `planes` * (1 + values) sums; false where the
// memory cannot be had.
bool takeSparse(MP_HDState& s, MP_HDSparse& o, int cellSide, int sums, const float* const* values,
                const float* guide)
{
    static thread_local MP_FrameBlock area, prefix;
    sparseOffsets(o, s.search, cellSide);
    sums += 7 + 14;  // the sample's own sums and the core's (see sparseSums)
    o.pitch = (s.width + 4 + 15) / 16 * 16;
    o.stride = static_cast<size_t>(2 * kHDBlockRows + 6 + 1) * o.pitch +
               static_cast<size_t>(sums) * kHDBlockRows * static_cast<size_t>(s.width);
    o.stride = (o.stride + 15) / 16 * 16;
    const uint64_t bands = static_cast<uint64_t>(MP_max(1, MP_FrameBandCount()));
    o.area = static_cast<float*>(area.get(bands * o.stride * sizeof(float)));
    if (!o.area)
        return false;
    const size_t pitch = static_cast<size_t>(s.width) + 1;
    o.prefixPlane = pitch * static_cast<size_t>(s.height);
    o.prefixCount = guide ? 5 : 6;
    o.prefix = static_cast<float*>(
        prefix.get(static_cast<uint64_t>(o.prefixCount) * static_cast<uint64_t>(o.prefixPlane) * sizeof(float)));
    if (!o.prefix)
        return false;
    // Plane k: values[k], then (luma) the guide and its square, or (chroma) each channel's square.
    for (int k = 0; k < o.prefixCount; ++k) {
        const float* from = k < 3 ? values[k] : (guide ? guide : values[k - 3]);
        const bool square = guide ? k == 4 : k >= 3;
        for (int y = 0; y < s.height; ++y) {
            const float* v = from + static_cast<size_t>(y) * static_cast<size_t>(s.width);
            float* P = o.prefix + static_cast<size_t>(k) * o.prefixPlane + static_cast<size_t>(y) * pitch;
            double sum = 0.0;
            P[0] = 0.0f;
            for (int x = 0; x < s.width; ++x) {
                const double value = v[x];
                sum += square ? value * value : value;
                P[x + 1] = static_cast<float>(sum);
            }
        }
    }
    s.sparse = &o;
    return true;
}

}  // namespace hdframe

namespace hdframe {

// Columns of a unit's segment: kSegment interior columns, the first segment taking the left border along
// and the last the rest and the right border.
constexpr int kSegment = 128;

// A band of a pass: it claims the pass's units one at a time until none is left, so every worker keeps busy
// while any unit is left and a band held up on its worker holds up only the units it has claimed.
template <void (*Unit)(const TaskFuncParams&)>
void unitsBand(TaskFuncParams t)
{
    const MP_HDState& s = MP_FrameState<MP_HDState>(t);
    MP_HDUnits& units = *s.units;
    for (;;) {
        const int u = units.next.fetch_add(1, std::memory_order_relaxed);
        if (u >= units.count || MP_UI_GetCancelCalculation() != 0)
            return;
        const int block = u / units.segments, segment = u % units.segments;
        t.first_row = units.first + static_cast<int>(static_cast<int64_t>(units.rows) * block / units.blocks);
        t.end_row = units.first + static_cast<int>(static_cast<int64_t>(units.rows) * (block + 1) / units.blocks);
        t.first_column = segment == 0 ? 0 : units.reach + segment * kSegment;
        t.end_column = segment == units.segments - 1 ? s.width : units.reach + (segment + 1) * kSegment;
        Unit(t);
    }
}

void tablesBand(TaskFuncParams t)
{
    const MP_HDState& s = MP_FrameState<MP_HDState>(t);
    const float inverse = 1.0f / (s.noiseWidth * s.noiseWidth);
    for (int i = t.first_row; i < t.end_row; ++i)
        MP_weightTable[i] = MP_twHdWeight(i, inverse);
    if (s.weightRate != 0.0f)
        for (int i = t.first_row; i < t.end_row; ++i)
            powerTable[i] = powerWeight(static_cast<float>(i), s.weightRate);
    MP_FrameCurveSlice(t.first_row, t.end_row, MP_curveTable2, t.params, s.curveBlock);
}

#if MP_HAVE_VECTOR_KERNELS
// Pixels [0, end) of a row (a multiple of eight) into the float planes (AVX2), eight at a time: the samples
// times MP_INV65535 and, where Y is given, the luminance lg G + lr R + lb B in that order.
MP_TARGET_AVX2 void convertRow256(const unsigned short* in, size_t end, float* Y, float* R, float* G, float* B,
                                  float lr, float lg, float lb)
{
    const __m256 unit = _mm256_set1_ps(MP_INV65535);
    const __m256 vr = _mm256_set1_ps(lr), vg = _mm256_set1_ps(lg), vb = _mm256_set1_ps(lb);
    for (size_t x = 0; x < end; x += 8) {
        const MP_RgbPixels8 p = MP_RgbLoad8(in + 3 * x);
        const __m256 r = _mm256_mul_ps(MP_RgbChannel(p, 0), unit);
        const __m256 g = _mm256_mul_ps(MP_RgbChannel(p, 1), unit);
        const __m256 b = _mm256_mul_ps(MP_RgbChannel(p, 2), unit);
        _mm256_storeu_ps(R + x, r);
        _mm256_storeu_ps(G + x, g);
        _mm256_storeu_ps(B + x, b);
        if (Y)
            _mm256_storeu_ps(Y + x, _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(vg, g), _mm256_mul_ps(vr, r)),
                                                  _mm256_mul_ps(vb, b)));
    }
}
#endif

// The first pixel of a row that the plain conversion does: past the vector groups where the run has them.
inline size_t convertRow(const unsigned short* in, size_t W, size_t row, float* Y, float* R, float* G, float* B,
                         float lr, float lg, float lb)
{
#if MP_HAVE_VECTOR_KERNELS
    if (MP_VectorLevelNow() != MP_VECTOR_PLAIN) {
        const size_t end = W / 8 * 8;
        convertRow256(in, end, Y ? Y + row : nullptr, R + row, G + row, B + row, lr, lg, lb);
        return end;
    }
#else
    (void)in, (void)W, (void)row, (void)Y, (void)R, (void)G, (void)B, (void)lr, (void)lg, (void)lb;
#endif
    return 0;
}

void lumaConvertBand(TaskFuncParams t)
{
    const MP_HDState& s = MP_FrameState<MP_HDState>(t);
    const float lr = t.params->lumr, lg = t.params->lumg, lb = t.params->lumb;
    const size_t W = static_cast<size_t>(s.width);
    float* Y = s.planes;
    float* R = Y + s.planeSize;
    float* G = R + s.planeSize;
    float* B = G + s.planeSize;
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* in = s.source + W * 3 * y;
        const size_t row = W * y;
        for (size_t x = convertRow(in, W, row, Y, R, G, B, lr, lg, lb); x < W; ++x) {
            const float r = in[3 * x] * MP_INV65535, g = in[3 * x + 1] * MP_INV65535, b = in[3 * x + 2] * MP_INV65535;
            R[row + x] = r;
            G[row + x] = g;
            B[row + x] = b;
            Y[row + x] = lg * g + lr * r + lb * b;
        }
    }
}

void chromaConvertBand(TaskFuncParams t)
{
    const MP_HDState& s = MP_FrameState<MP_HDState>(t);
    const size_t W = static_cast<size_t>(s.width);
    float* R = s.planes;
    float* G = R + s.planeSize;
    float* B = G + s.planeSize;
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* in = s.source + W * 3 * y;
        const size_t row = W * y;
        for (size_t x = convertRow(in, W, row, nullptr, R, G, B, 0.0f, 0.0f, 0.0f); x < W; ++x) {
            R[row + x] = in[3 * x] * MP_INV65535;
            G[row + x] = in[3 * x + 1] * MP_INV65535;
            B[row + x] = in[3 * x + 2] * MP_INV65535;
        }
    }
}

int finished() { return MP_UI_GetCancelCalculation() != 0 ? MP_CANCELLED : MP_SUCCESS; }

std::atomic<bool> tableWeights{false};
std::atomic<bool> tapDistances{false};
std::atomic<bool> windowOrder{false};

}  // namespace hdframe

int MP_hdQualityIndex(float quality) { return MP_twHdQualityIndex(quality); }

MP_HDRadii MP_hdRadii(MP_HDScale scale, float quality)
{
    const int q = MP_hdQualityIndex(quality);
    MP_HDRadii r;
    switch (scale) {
    case MP_HDScale::Hd:
        r.patch = MP_twHdPatch(q);
        r.search = q + 1;
        break;
    case MP_HDScale::HdIter:
        r.patch = 1;
        r.search = q + 1;
        break;
    case MP_HDScale::Uhd:
        r.patch = 2;
        r.search = q + 11;
        r.chunkMultiplier = MP_max(1, r.search / 8);
        break;
    case MP_HDScale::U2hd:
        r.patch = 2;
        r.search = static_cast<int>(MP_twUnit(quality) * 49.0f + 1.0f + 0.001f);
        r.chunkMultiplier = MP_max(1, r.search / 8);
        break;
    }
    return r;
}

float MP_hdNoiseWidth(float strength, float previewScaling, float factor)
{
    return MP_twHdNoiseWidth(strength, previewScaling, factor);
}

bool MP_hdTakeMemory(MP_HDState& s, int width, int height, uint64_t scratchBytesPerPixel)
{
    // The accumulator rows live between runs, so a repeated run allocates nothing.
    static thread_local MP_FrameBlock rows;
    s.workStride = static_cast<size_t>(kHDWorkRows + 5 * kHDBlockRows) * static_cast<size_t>(width) +
                   kHDBlockTermFloats + hdframe::pairFloats(s);
    const uint64_t bands = static_cast<uint64_t>(MP_max(1, MP_FrameBandCount()));
    s.work = static_cast<float*>(rows.get(bands * s.workStride * sizeof(float)));
    if (!s.work)
        return false;
    s.planeSize = static_cast<size_t>(MP_FramePixels(width, height));
    s.planes = static_cast<float*>(MP_FrameScratch(s.planeSize * scratchBytesPerPixel));
    return s.planes != nullptr;
}

void MP_hdSetTableWeightsForTests(bool on) { hdframe::tableWeights.store(on, std::memory_order_relaxed); }

void MP_hdSetTapDistancesForTests(bool on) { hdframe::tapDistances.store(on, std::memory_order_relaxed); }

void MP_hdSetWindowOrderForTests(bool on) { hdframe::windowOrder.store(on, std::memory_order_relaxed); }

void MP_hdBuildTables(MP_HDState& s)
{
    MP_FrameRunValueBands(hdframe::tablesBand, MP_FrameTask(s), MP_FrameValueSlicesCapped());
}

void MP_hdConvertLuma(MP_HDState& s)
{
    MP_FrameRunRows(hdframe::lumaConvertBand, MP_FrameTask(s), s.height, MP_FrameBandCount());
}

void MP_hdConvertChroma(MP_HDState& s)
{
    MP_FrameRunRows(hdframe::chromaConvertBand, MP_FrameTask(s), s.height, MP_FrameBandCount());
}

namespace hdframe {

// The filter's passes: pass k the rows [floor(height k / R), floor(height (k + 1) / R)), cut into units of
// row blocks (up to kHDBlockRows rows, and at least as many units as bands where the rows allow it, the
// pass's rows shared evenly) times column segments, which the pass's bands (one per band of the frame, at
// most one per unit) claim; then the progress report, after every pass whose index is a multiple of
// reportEvery: the rows done (`rows`) or the passes done. A cancel stops new units and ends the run after
// the pass.
void runPasses(MP_HDState& s, MP_TaskFunc worker, int passes, bool rows, int reportEvery)
{
    const int total = s.height;
    const int n = MP_max(1, MP_FrameBandCount());
    MP_HDUnits units;
    units.reach = s.search + s.patch;
    units.segments = MP_max(1, (s.width - 2 * units.reach) / kSegment);
    s.units = &units;
    std::vector<TaskFuncParams> bands(static_cast<size_t>(n), MP_FrameTask(s));
    int begin = 0;
    for (int i = 0; i < passes; ++i) {
        const int end = static_cast<int>(static_cast<int64_t>(total) * (i + 1) / passes);
        if (end > begin) {
            units.first = begin;
            units.rows = end - begin;
            // At least one unit per band where the rows allow it, so no worker idles on a short pass.
            units.blocks = MP_max((units.rows + kHDBlockRows - 1) / kHDBlockRows,
                                  MP_min(units.rows, (n + units.segments - 1) / units.segments));
            units.count = units.blocks * units.segments;
            units.next.store(0, std::memory_order_relaxed);
            if (s.strips)
                advanceStrips(s, end);
            const int count = MP_min(n, units.count);
            for (int k = 0; k < count; ++k) {
                bands[k].band_index = k;
                bands[k].band_count = n;
                bands[k].first_row = begin;
                bands[k].end_row = end;
            }
            MP_MT_RunPrepared(worker, bands.data(), count);
            begin = end;
        }
        if (i % reportEvery == 0)
            MP_ReportProgress(rows ? (total > 0 ? static_cast<float>(begin) / static_cast<float>(total) : 1.0f)
                                   : static_cast<float>(i + 1) / static_cast<float>(passes));
        if (MP_UI_GetCancelCalculation() != 0)
            break;
    }
    s.units = nullptr;
}

}  // namespace hdframe

namespace hdframe {

// The chroma filter's pass count: rows in chunks of `divisor`.
int chromaPasses(const MP_HDState& s, int divisor) { return MP_max(1, s.height / MP_max(1, divisor)); }

// The luma filter's pass count.
int lumaPasses(const MP_HDState& s, int chunkMultiplier)
{
    const float side = std::sqrt(static_cast<float>(s.width) * static_cast<float>(s.height));
    return MP_max(1, static_cast<int>(side / static_cast<float>(64 * MP_UI_GetThreadCount()))) *
           MP_max(1, chunkMultiplier);
}

}  // namespace hdframe

int MP_hdRunChroma(MP_HDState& s, int divisor, bool everyPass)
{
    using namespace hdframe;
    const MP_TaskFunc worker =
        s.sparse ? (s.blend ? unitsBand<chromaSparseUnit<true>> : unitsBand<chromaSparseUnit<false>>)
        : s.patch == 1 ? (s.blend ? unitsBand<chromaUnit<1, true>> : unitsBand<chromaUnit<1, false>>)
                       : (s.blend ? unitsBand<chromaUnit<2, true>> : unitsBand<chromaUnit<2, false>>);
    runPasses(s, worker, chromaPasses(s, divisor), true, everyPass ? 1 : 4);
    return finished();
}

int MP_hdRunLuma(MP_HDState& s, int chunkMultiplier)
{
    using namespace hdframe;
    const MP_TaskFunc worker =
        s.sparse ? (s.blend ? unitsBand<lumaSparseUnit<true>> : unitsBand<lumaSparseUnit<false>>)
        : s.patch == 1 ? (s.blend ? unitsBand<lumaUnit<1, true>> : unitsBand<lumaUnit<1, false>>)
                       : (s.blend ? unitsBand<lumaUnit<2, true>> : unitsBand<lumaUnit<2, false>>);
    runPasses(s, worker, lumaPasses(s, chunkMultiplier), false, 1);
    return finished();
}

namespace hdframe {

// The window radii past which the strips are faster than the block kernels, paired or not (preview size,
// eight workers): per channel from 4; luma from 13 sixteen pixels at a time (at 12 the two are even), but eight
// at a time only past the paired block kernel's windows (at 13 the strips take 1.6 times as long, at 21 two
// thirds of the block kernel's time).
inline int lumaStripsPast() { return MP_VectorLevelNow() == MP_VECTOR_AVX512 ? 12 : kHDPairMaxSearch; }
constexpr int kChromaStripsPast = 3;

// Whether a run at `scale` with window radius L pairs its interior's offsets across the image in strips: the
// large windows' class distances past radius pairSearch, where the processor has AVX-512 or AVX2 with fused
// multiply-adds.
bool pairsStrips(MP_HDScale scale, int L, int pairSearch)
{
#if MP_HAVE_VECTOR_KERNELS
    const Taps<2> taps;
    return (scale == MP_HDScale::Uhd || scale == MP_HDScale::U2hd) && !tapDistances.load(std::memory_order_relaxed) &&
           !windowOrder.load(std::memory_order_relaxed) &&
           // Every AVX-512 processor fuses multiply-adds.
           MP_VectorLevelNow() != MP_VECTOR_PLAIN && MP_VectorFusedNow() &&
           L > pairSearch && L <= kStripMaxSearch && TapClasses<2>(taps).shared;
#else
    (void)scale, (void)L, (void)pairSearch;
    return false;
#endif
}

// The strips of a run with `planes` guide planes and `values` value planes each in `strips`, their sums' rows
// enough for passes of up to `passRows` rows; null where the image has no interior or their memory cannot be
// had (the run then sums in the window's order).
MP_HDStrips* takeStrips(const MP_HDState& s, MP_HDStrips& strips, int planes, int values, int passRows)
{
#if MP_HAVE_VECTOR_KERNELS
    static thread_local MP_FrameBlock area;
    const int span = s.width - 4;
    if (span <= 0 || s.height <= 4)
        return nullptr;
    // The columns within L of the sides take their offsets one at a time (their candidates at some offsets leave
    // the image), so they are strips of their own, L wide, and the strips between them pair every offset.
    const int columns = stripColumns(planes);
    strips.side = span >= 2 * s.search + columns ? s.search : 0;
    const int inner = span - 2 * strips.side;
    const int middle = MP_max(1, (inner + columns / 2) / columns);
    strips.strips = middle + (strips.side > 0 ? 2 : 0);
    strips.planes = planes;
    strips.values = values;
    strips.wide = MP_VectorLevelNow() == MP_VECTOR_AVX512;
    strips.done = 2;
    strips.ringRows = kHDBlockRows + s.search;
    strips.pitch = (MP_max(strips.side, (inner + middle - 1) / middle) + 15) / 16 * 16;
    strips.unitFloats = static_cast<size_t>(1 + values) * static_cast<size_t>(strips.ringRows) *
                            static_cast<size_t>(strips.pitch) +
                        2 * static_cast<size_t>(kHDBlockRows + 4) * kPairPitch +
                        (kStripTogether - 1) * static_cast<size_t>(kHDBlockRows) * kStripPitch;
    strips.unitFloats = (strips.unitFloats + 15) / 16 * 16;
    strips.sumRows = MP_min(s.height, passRows + kStripAdvanceRows + 2 * kHDBlockRows);
    const uint64_t units = static_cast<uint64_t>(strips.strips) * static_cast<uint64_t>(planes);
    strips.progress = std::vector<std::atomic<int>>(units);
    const uint64_t sums = static_cast<uint64_t>(planes) * static_cast<uint64_t>(values + 1) *
                          static_cast<uint64_t>(strips.sumRows) * static_cast<uint64_t>(s.width);
    strips.area = static_cast<float*>(area.get((units * strips.unitFloats + sums) * sizeof(float)));
    if (!strips.area)
        return nullptr;
    strips.sums = strips.area + units * strips.unitFloats;
    return &strips;
#else
    (void)s, (void)strips, (void)planes, (void)values, (void)passRows;
    return nullptr;
#endif
}

// What both runs do before their conversion: size check, radii, work memory (bytesPerPixel of float
// image and what follows it), shapes and layer, images, h and the tables. MP_SUCCESS to go on.
int prepare(MP_HDState& s, int width, int height, const unsigned short* source, unsigned short* target,
            MP_Params* params, const MP_HDOperator& op, float noiseFactor, uint64_t bytesPerPixel, MP_HDRadii& radii)
{
    const uint64_t pixels = MP_FramePixels(width, height);
    if (int result; MP_FrameSizeDone(pixels, &result))
        return result == MP_SUCCESS ? MP_NORESOLUTION : result;
    radii = MP_hdRadii(op.scale, params->p[1][0]);
    s.patch = radii.patch;
    s.search = radii.search;
    if (!MP_hdTakeMemory(s, width, height, bytesPerPixel))
        return MP_OUTOFMEMORY;
    if (!target)
        target = reinterpret_cast<unsigned short*>(s.planes + 4 * s.planeSize);
    if (MP_FramePrepareBlend(s, width, height, params, op.blocks) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FrameSetImages(s, width, height, source, target, params);
    s.patch = radii.patch;
    s.search = radii.search;
    s.noiseWidth = MP_hdNoiseWidth(params->p[0][0], params->previewscalingfactor, noiseFactor);
    // The large windows work their weights out rather than read them from the table.
    const bool large = (op.scale == MP_HDScale::Uhd || op.scale == MP_HDScale::U2hd) &&
                       !tableWeights.load(std::memory_order_relaxed);
    // They measure their patch distances by the taps' classes.
    s.classSums = (op.scale == MP_HDScale::Uhd || op.scale == MP_HDScale::U2hd) &&
                  !tapDistances.load(std::memory_order_relaxed);
    const double spread = 65535.0 * static_cast<double>(s.noiseWidth);
    s.weightRate = large ? static_cast<float>(-1.4426950408889634 / (spread * spread)) : 0.0f;
    s.curveBlock = op.curveBlock;
    s.sharpen = op.sharpen;
    s.overshoot = op.overshoot;
    s.rowBorder = MP_FrameShortcuts();
    MP_hdBuildTables(s);
    return MP_SUCCESS;
}

// An empty image: nothing to write.
inline int emptyIsDone(int result) { return result == MP_NORESOLUTION ? MP_SUCCESS : result; }

}  // namespace hdframe

int MP_hdLumaRun(MP_HDState& s, int width, int height, const unsigned short* source, unsigned short* target,
                 MP_Params* params, const MP_HDOperator& op)
{
    // Float planes Y, R, G, B; the masked operators' 16-bit filtered image after them.
    s.pairSearch = kHDPairMaxSearch;
    MP_HDRadii radii;
    if (const int r = hdframe::prepare(s, width, height, source, target, params, op, MP_HD_LUMA_FACTOR, target ? 16 : 22, radii);
        r != MP_SUCCESS)
        return hdframe::emptyIsDone(r);
    MP_hdConvertLuma(s);
    MP_HDStrips strips;
    MP_HDSparse sparse;
    if (const int side = hdframe::sparseCellSide(op.scale, s.search, false); side > 1) {
        const float* const values[3] = {s.planes + s.planeSize, s.planes + 2 * s.planeSize,
                                        s.planes + 3 * s.planeSize};
        if (!hdframe::takeSparse(s, sparse, side, 4, values, s.planes))
            return MP_OUTOFMEMORY;
    } else if (target && hdframe::pairsStrips(op.scale, s.search, hdframe::lumaStripsPast())) {
        const int passes = hdframe::lumaPasses(s, radii.chunkMultiplier);
        s.strips = hdframe::takeStrips(s, strips, 1, 3, (s.height + passes - 1) / passes);
    }
    const int result = MP_hdRunLuma(s, radii.chunkMultiplier);
    s.strips = nullptr;
    s.sparse = nullptr;
    return result;
}

int MP_hdChromaRun(int width, int height, const unsigned short* source, unsigned short* destination,
                   MP_Params* params, const MP_HDOperator& op)
{
    MP_HDState s;
    s.pairSearch = kHDChromaPairMaxSearch;
    MP_HDRadii radii;
    if (const int r = hdframe::prepare(s, width, height, source, destination, params, op, 0.27f, 12, radii);
        r != MP_SUCCESS)
        return hdframe::emptyIsDone(r);
    MP_hdConvertChroma(s);
    const int divisor = MP_hdChromaDivisor(op.scale, MP_UI_GetThreadCount());
    MP_HDStrips strips;
    MP_HDSparse sparse;
    if (const int side = hdframe::sparseCellSide(op.scale, s.search, true); side > 1) {
        const float* const values[3] = {s.planes, s.planes + s.planeSize, s.planes + 2 * s.planeSize};
        if (!hdframe::takeSparse(s, sparse, side, 6, values, nullptr))
            return MP_OUTOFMEMORY;
    } else if (hdframe::pairsStrips(op.scale, s.search, hdframe::kChromaStripsPast)) {
        const int passes = hdframe::chromaPasses(s, divisor);
        s.strips = hdframe::takeStrips(s, strips, 3, 1, (s.height + passes - 1) / passes);
    }
    // Small windows report after every fourth chunk only.
    const bool everyPass = op.scale == MP_HDScale::U2hd ? radii.search >= 5
                                                        : MP_hdQualityIndex(params->p[1][0]) >= 5;
    return MP_hdRunChroma(s, divisor, everyPass);
}
