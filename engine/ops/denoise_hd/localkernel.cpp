// Local kernel sharpen: the kernel-sharpen correction with a kernel of its own for every 2 x 2 block. The
// block's kernel is derived at its first (even, even) pixel from the colour similarity of patches around
// it, per channel: w_c(dx, dy) = (1 - J_c / (n 65535^2))^16 over a window of radius t, where
// J_c = sum over the patch offsets q of (C(x + q) - C(x + d + q))^2 and n counts the offsets where both
// positions lie inside the image. Each pixel's channel C is then multiplied by
// N = 1 - (sum / (C wsum + 1) - 1) W, weighted by the noise table of the detail mask and damped where the
// change is large.
//
// The patch sums are box sums of the squared-difference plane D_d(q) = (C(q) - C(q + d))^2 (0 where q or
// q + d lies outside the image), taken per offset d over a tile of blocks: a running sum down the columns
// modulo 2^32, which is the whole sum where the rows' largest values add up to less than 2^32 (elsewhere the
// block row's column sums are taken whole in 64 bits), then prefix sums of column pairs along each block row,
// all in exact integers. A row of D is made from the channel plane where the running sum takes it in, added
// at once and kept in a ring until the sum lets it go. A block of the naive form costs (2t + 1)^2 taps x
// (2p + 1)^2 patch pixels; here each offset costs a few operations per pixel of the tile. The channels go one after the other, so one channel's sums, the plane and the source rows of a tile
// stay in the worker's second-level cache. The offsets are visited in the order of the plain per-pixel loop
// (dy, then dx) and each pixel adds its taps in that order in single precision, so the result is the plain
// form's bit for bit.
//
// The block kernel is derived at the first pixel whether or not the shapes cover it, so every pixel of a
// block that the shapes do cover has its kernel and blocks stay independent of each other and of the bands.
//
// The view's reduced picture (the engine's preview quality) takes the large windows on the quincunx lattice,
// the offsets with dx + dy even, each tap standing for itself and a neighbour (its weight times 2): half the
// offsets, so half the work. The lattice is symmetric and spread evenly over the window, so the weighted mean
// keeps its centre and only its sampling spread grows, by sqrt(1/n - 1/2n) of the window's spread for n taps.
// Where the image's edges cut the window the taps are fewer and the spread would grow most, so a frame of
// the window's radius around the image keeps every offset: its strips are tiles of their own, and only the
// tiles inside it take the lattice. Saved, batch and full-size pictures always take every offset.
#include <atomic>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/core/codes.h"
#include "engine/core/mathutil.h"
#include "engine/core/curves.h"
#include "engine/core/progress.h"
#include "engine/core/services/mirror.h"
#include "engine/core/settings/calc.h"
#include "engine/core/vectorintrinsics.h"
#include "engine/ops/denoise_hd/drivers.h"
#include "engine/ops/denoise_hd/sharpen.h"
#include "engine/ops/frame/valuebands.h"
#include "engine/ops/masks/mask_core.h"

namespace localkernel {

constexpr int kLayerBlock = 4;
constexpr int kGeometryBlock = 5;
constexpr int kMaxRadius = 16;
// The smallest window the preview takes on the lattice: a smaller one costs less than half the largest, and
// the lattice's fewer taps would show more.
constexpr int kSparseFrom = 11;
// A tile of at most kTileW x kTileH pixels: its sums of one channel and the channel plane's rows stay in the
// worker's second-level cache through all offsets. The tiles of a picture are cut to equal sizes (to the
// block), so no worker is left with a sliver.
constexpr int kTileW = 256;
constexpr int kTileH = 128;
constexpr int kBlocksW = kTileW / 2;
constexpr int kBlocksH = kTileH / 2;
// The columns of the squared-difference plane that a tile's patch windows cover: 2 blocks + 2p - 1 wide.
constexpr int kRegionW = kTileW + 2 * kMaxRadius - 1;
constexpr int kRing = 64;  // a power of two above 2p + 3: the rows of D in use and their largest values
static_assert(kRing >= 2 * kMaxRadius + 3 && (kRing & (kRing - 1)) == 0);

// Work memory of one band, for one channel at a time: the per-pixel tap sums of the tile, its weight sums per
// block (those of every pixel that the image's right and bottom edges leave whole, see tile()) and per pixel
// for the others, the rows of D in use with the largest value of each, the
// column sums (the low 32 bits, slid down, and the whole sums where those do not suffice), the prefix sums of
// those along a block row (without and with the next even column), and one block row's weights per pixel.
struct TileWork {
    float sum[kTileH * kTileW];
    float wsum[kTileH * kTileW];
    float blockWsum[kBlocksH * kBlocksW];
    uint32_t largest[kRing];
    uint32_t ring[kRing * kRegionW];  // the rows of D in use, row r at r mod kRing, from column ia on
    uint32_t zeroRow[kRegionW];       // a row of D outside the image
    uint32_t sink[kRegionW];          // where such a row is made
    uint32_t col32[kRegionW];
    uint64_t col[kRegionW];
    uint64_t prefix[kBlocksW + kMaxRadius + 1];
    uint64_t plus[kBlocksW + kMaxRadius + 1];
    unsigned short zeros[kRegionW];  // stands for a row outside the image: its differences are 0
    int count[kBlocksW];
    float countOf[kBlocksW];  // n_j of the current rows of patch offsets, at least 1
    float insideOf[kBlocksW];
    float pixelWeight[kTileW + 2];
};

struct LocalState : MP_SharpenState {
    const unsigned short* plane[3] = {nullptr, nullptr, nullptr};  // the source copy's channels, one plane each
    TileWork* work = nullptr;                                      // one per band
    int tilesX = 0, tilesY = 0;
    std::atomic<int>* next = nullptr;  // the next tile of the pass to take
    int passEnd = 0;                   // the tiles of the pass end here
    bool lattice = false;              // the tiles inside the frame visit only the offsets with dx + dy even
    int frameX = 0, frameY = 0;        // the frame's width at the left and the top; 0 without a frame
    int innerX = 0, innerY = 0;        // where the frame's right and bottom strips start
};

// Planes of the source copy's three channels, rows [first_row, end_row).
void planesBand(TaskFuncParams t)
{
    const LocalState& s = MP_FrameState<LocalState>(t);
    const size_t w = static_cast<size_t>(s.width);
    auto* r = const_cast<unsigned short*>(s.plane[0]);
    auto* g = const_cast<unsigned short*>(s.plane[1]);
    auto* b = const_cast<unsigned short*>(s.plane[2]);
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* in = s.sourceCopy + w * y * 3;
        const size_t o = w * y;
        for (size_t x = 0; x < w; ++x) {
            r[o + x] = in[3 * x];
            g[o + x] = in[3 * x + 1];
            b[o + x] = in[3 * x + 2];
        }
    }
}

// col[i] += (a[i] - b[i])^2 for i < n, modulo 2^32, each square also kept in keep[i]; the square of a 16-bit
// difference fits 32 bits unsigned. Returns the largest square (0 for n = 0).
inline __attribute__((always_inline)) uint32_t addSquares(uint32_t* __restrict col, const unsigned short* __restrict a,
                                     const unsigned short* __restrict b, uint32_t* __restrict keep, int n)
{
    uint32_t largest = 0;
    for (int i = 0; i < n; ++i) {
        const uint32_t diff = static_cast<uint32_t>(static_cast<int32_t>(a[i]) - static_cast<int32_t>(b[i]));
        const uint32_t d = diff * diff;
        keep[i] = d;
        col[i] += d;
        largest = d > largest ? d : largest;
    }
    return largest;
}

// col[i] += (a[i] - b[i])^2 for i < n, taken whole in 64 bits.
inline __attribute__((always_inline)) void addSquares64(uint64_t* __restrict col, const unsigned short* __restrict a,
                                   const unsigned short* __restrict b, int n)
{
    for (int i = 0; i < n; ++i) {
        const uint32_t diff = static_cast<uint32_t>(static_cast<int32_t>(a[i]) - static_cast<int32_t>(b[i]));
        col[i] += diff * diff;
    }
}

// One slide of the column sums two rows down, modulo 2^32: col[i] += D1[i] + D2[i] - gone1[i] - gone2[i] with
// the incoming rows Dk[i] = (ak[i] - bk[i])^2 kept in keepk[i] and the outgoing ones as they were kept.
// largest[0] and largest[1] become the largest values of rows 1 and 2.
inline __attribute__((always_inline)) void slideSquares(uint32_t* __restrict col, const unsigned short* __restrict a1,
                                   const unsigned short* __restrict b1, uint32_t* __restrict keep1,
                                   const unsigned short* __restrict a2, const unsigned short* __restrict b2,
                                   uint32_t* __restrict keep2, const uint32_t* __restrict gone1,
                                   const uint32_t* __restrict gone2, int n, uint32_t* __restrict largest)
{
    uint32_t l1 = 0, l2 = 0;
    for (int i = 0; i < n; ++i) {
        const uint32_t e1 = static_cast<uint32_t>(static_cast<int32_t>(a1[i]) - static_cast<int32_t>(b1[i]));
        const uint32_t e2 = static_cast<uint32_t>(static_cast<int32_t>(a2[i]) - static_cast<int32_t>(b2[i]));
        const uint32_t d1 = e1 * e1, d2 = e2 * e2;
        keep1[i] = d1;
        keep2[i] = d2;
        col[i] += (d1 + d2) - (gone1[i] + gone2[i]);
        l1 = d1 > l1 ? d1 : l1;
        l2 = d2 > l2 ? d2 : l2;
    }
    largest[0] = l1;
    largest[1] = l2;
}

// prefix[i] = col[0] + ... + col[2i - 1] and plus[i] = prefix[i] + col[2i] for i <= n: the sums of whole
// column pairs along a block row, in 64 bits, and those with the next even column (col holds 2n + 1 values).
template <class T>
__attribute__((noinline)) void pairPrefix(const T* __restrict col, uint64_t* __restrict prefix,
                                          uint64_t* __restrict plus, int n)
{
    uint64_t run = 0;
    prefix[0] = 0;
    for (int i = 0; i < n; ++i) {
        plus[i] = run + col[2 * i];
        run += static_cast<uint64_t>(col[2 * i]) + col[2 * i + 1];
        prefix[i + 1] = run;
    }
    plus[n] = run + col[2 * n];
}

#if MP_HAVE_VECTOR_KERNELS
// pairPrefix of 32-bit column sums, four pairs at a time: the pairs' sums in 64-bit lanes, their running sum
// across the four lanes in two shifted additions, and the sum so far carried to the next four.
MP_TARGET_AVX2 void pairPrefixAVX2(const uint32_t* __restrict col, uint64_t* __restrict prefix,
                                   uint64_t* __restrict plus, int n)
{
    const __m256i low = _mm256_set1_epi64x(0xffffffffll), zero = _mm256_setzero_si256();
    __m256i carry = zero;
    prefix[0] = 0;
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(col + 2 * i));
        const __m256i odd = _mm256_srli_epi64(v, 32);
        __m256i run = _mm256_add_epi64(_mm256_and_si256(v, low), odd);
        run = _mm256_add_epi64(run, _mm256_blend_epi32(_mm256_permute4x64_epi64(run, 0x90), zero, 0x03));
        run = _mm256_add_epi64(run, _mm256_blend_epi32(_mm256_permute4x64_epi64(run, 0x40), zero, 0x0F));
        // The carry waits for one addition per four pairs, not for the lane shuffles.
        const __m256i total = _mm256_permute4x64_epi64(run, 0xFF);
        const __m256i sums = _mm256_add_epi64(run, carry);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(prefix + i + 1), sums);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(plus + i), _mm256_sub_epi64(sums, odd));
        carry = _mm256_add_epi64(carry, total);
    }
    uint64_t last = static_cast<uint64_t>(_mm256_extract_epi64(carry, 0));
    for (; i < n; ++i) {
        plus[i] = last + col[2 * i];
        last += static_cast<uint64_t>(col[2 * i]) + col[2 * i + 1];
        prefix[i + 1] = last;
    }
    plus[n] = last + col[2 * n];
}
#endif

inline void pairPrefix32(const uint32_t* col, uint64_t* prefix, uint64_t* plus, int n)
{
#if MP_HAVE_VECTOR_KERNELS
    if (MP_VectorLevelNow() >= MP_VECTOR_AVX2) {
        pairPrefixAVX2(col, prefix, plus, n);
        return;
    }
#endif
    pairPrefix(col, prefix, plus, n);
}

// The weight of block j, (1 - J_j * 32769 / 2^47 / n_j)^16 times inside[j] (0 where the tap lies outside,
// else the number of offsets the tap stands for), with n_j = nx[j] ny held as a float, and the patch sum
// J_j = col[2j] + ... + col[2j + 2p] = plus[j + p] - prefix[j], an exact sum below 2^52: its bits under those
// of 2^52 make the double 2^52 + J_j, from which J_j comes back exactly and is rounded once to single
// precision, as a direct conversion rounds it. The weight goes to the block's two columns of pixels and is
// added to the block's weight sum. Written without branches so that it vectorises.
inline __attribute__((always_inline)) void blockWeights(const uint64_t* __restrict prefix, const uint64_t* __restrict plus, int p,
                                   const float* __restrict count, const float* __restrict inside,
                                   float* __restrict pixel, float* __restrict wsum, int n)
{
    constexpr uint64_t kTwo52Bits = 0x4330000000000000ull;
    constexpr double kTwo52 = 4503599627370496.0;
    for (int j = 0; j < n; ++j) {
        double exact;
        const uint64_t bits = (plus[j + p] - prefix[j]) | kTwo52Bits;
        std::memcpy(&exact, &bits, sizeof(exact));
        const float J = static_cast<float>(exact - kTwo52);
        const float base = 1.0f - J * 2.3283775e-10f / count[j];
        const float b2 = base * base, b4 = b2 * b2, b8 = b4 * b4;
        const float weight = b8 * b8 * inside[j];
        pixel[2 * j] = weight;
        pixel[2 * j + 1] = weight;
        wsum[j] += weight;
    }
}

// sum[i] += src[i] * w[i], wsum[i] += w[i]: one tap for a row of pixels.
inline __attribute__((always_inline)) void addTap(float* __restrict sum, float* __restrict wsum, const unsigned short* __restrict src,
                             const float* __restrict w, int n)
{
    for (int i = 0; i < n; ++i) {
        sum[i] += static_cast<float>(src[i]) * w[i];
        wsum[i] += w[i];
    }
}

// sum[i] += src[i] * w[i]: one tap for a row of pixels whose weight sums are kept per block.
inline __attribute__((always_inline)) void addTapSums(float* __restrict sum, const unsigned short* __restrict src,
                                 const float* __restrict w, int n)
{
    for (int i = 0; i < n; ++i)
        sum[i] += static_cast<float>(src[i]) * w[i];
}

// Channel c of pixel (x, y), corrected from its tap sum and weight sum.
inline void correct(const LocalState& s, int c, float sum, float wsum, int x, int y)
{
    const size_t at = static_cast<size_t>(s.width) * y + x;
    const float v = static_cast<float>(s.sourceCopy[at * 3 + c]);
    const float T = MP_sharpenNoiseTable[s.mask[at]];
    const float W = s.strength, A = s.artefactLimit;
    const float ratio = sum / (v * wsum + 1.0f);
    const float N = (1.0f - (ratio - 1.0f) * W) * T + (1.0f - T);
    const float P0 = 1.0f - std::fabs((N - 1.0f) * v * MP_INV65535);
    const float p2 = P0 * P0, p4 = p2 * p2, p8 = p4 * p4;
    const float P = p8 * p8 * A + (1.0f - A);
    s.destination[at * 3 + c] = MP_FrameClamp16((N * P + (1.0f - P)) * v);
}

// One tile [X0, X1) x [Y0, Y1), both starting at even coordinates, one channel after the other. The row loops
// above are inlined here and the walk is compiled once per vector width: one call per tile instead of several
// per block row and offset.
MP_VECTOR_CLONES void tile(const LocalState& s, TileWork& k, int X0, int Y0, int X1, int Y1)
{
    const int width = s.width, height = s.height;
    const size_t w = static_cast<size_t>(width);
    const int t = s.radius, p = MP_max(1, t);
    const int tw = X1 - X0, th = Y1 - Y0;
    const int nbx = (tw + 1) / 2, nby = (th + 1) / 2;
    // The region of the squared-difference plane: column i is x = rx0 + i, row r is y = ry0 + r.
    const int rx0 = X0 - p, ry0 = Y0 - p;
    const int rw = 2 * nbx + 2 * p - 1, rh = 2 * nby + 2 * p - 1;  // rh rows of the plane in all
    const MP_Params* params = s.params;
    const bool shapes = params->geometry_needed > 0;
    // Every pixel's window inside the image: each tap reaches every pixel, and the weight sums go per block.
    const bool inside = X0 - t >= 0 && X1 - 1 + t < width && Y0 - t >= 0 && Y1 - 1 + t < height;
    // A pixel adds the taps of its block's first pixel and, where the image's left or top edge cuts the first
    // pixel's window, taps of weight 0, so its weight sum is the block's; only where the right or bottom edge
    // cuts its own window does it keep one of its own. Columns [0, fb) of the tile, as offsets from X0, lie
    // clear of the right edge.
    const int fb = MP_max(0, MP_min(tw, width - t - X0));
    auto ownRow = [&](int y) { return (y - Y0) % 2 == 1 && y >= height - t; };

    if (shapes) {
        bool any = false;
        for (int y = Y0; y < Y1 && !any; ++y)
            for (int x = X0; x < X1 && !any; ++x)
                any = MP_calcGeometryMethodOpacity(x, y, width, height, s.geometryControl, params) > 0.0f;
        if (!any)
            return;
    }
    std::memset(k.zeros, 0, sizeof(k.zeros));
    std::memset(k.zeroRow, 0, sizeof(k.zeroRow));
    for (int c = 0; c < 3; ++c) {
        // A cancelled run leaves the tile as the copy holds it: a tile near the edges at the largest window
        // takes a few hundred milliseconds on a loaded machine.
        if (MP_UI_GetCancelCalculation() != 0)
            return;
        const unsigned short* C = s.plane[c];
        std::memset(k.sum, 0, sizeof(float) * kTileW * th);
        std::memset(k.blockWsum, 0, sizeof(k.blockWsum));
        if (!inside)
            std::memset(k.wsum, 0, sizeof(float) * kTileW * th);
        const bool lattice = s.lattice && X0 >= s.frameX && X1 <= s.innerX && Y0 >= s.frameY && Y1 <= s.innerY;
        const int stride = lattice ? 2 : 1;
        const float cell = static_cast<float>(stride);  // the offsets a visited tap stands for
        for (int dy = -t; dy <= t; ++dy) {
            if (MP_UI_GetCancelCalculation() != 0)
                return;
            // Rows of the region whose pixel and shifted pixel lie inside the image.
            const int ra = MP_max(0, MP_max(-ry0, -dy - ry0)), rb = MP_min(rh, MP_min(height - ry0, height - dy - ry0));
            if (ra >= rb)
                continue;
            for (int dx = lattice ? -t + ((dy + t) & 1) : -t; dx <= t; dx += stride) {
                if (dx == 0 && dy == 0)
                    continue;
                // Columns of the region whose pixel and shifted pixel lie inside the image; the column sums
                // outside them stay 0.
                const int ia = MP_max(0, MP_max(-rx0, -dx - rx0)), ib = MP_min(rw, MP_min(width - rx0, width - dx - rx0));
                if (ia >= ib)
                    continue;
                const int n = ib - ia;
                // Patch columns per block: n_x = number of px in [-p, p] with x0 + px and x0 + dx + px inside.
                for (int j = 0; j < nbx; ++j) {
                    const int x0 = X0 + 2 * j;
                    const bool in = x0 + dx >= 0 && x0 + dx < width;
                    const int pxa = MP_max(MP_max(-p, -x0), -x0 - dx), pxb = MP_min(MP_min(p, width - 1 - x0), width - 1 - x0 - dx);
                    k.count[j] = in ? pxb - pxa + 1 : 0;
                    k.insideOf[j] = in ? cell : 0.0f;
                }
                int countRows = -1;  // the rows of patch offsets that countOf was made for
                // Pixels of a tile row whose tap lies inside the image, as offsets from X0.
                const int xa = MP_max(X0, -dx) - X0, xb = MP_min(X1, width - dx) - X0;
                // Row r of D from column ia on is (a[i] - b[i])^2; a row outside [ra, rb) is 0 - 0.
                auto rowA = [&](int r) -> const unsigned short* {
                    return r >= ra && r < rb ? C + w * (ry0 + r) + rx0 + ia : k.zeros;
                };
                auto rowB = [&](int r) -> const unsigned short* {
                    return r >= ra && r < rb ? C + static_cast<ptrdiff_t>(w) * (ry0 + r + dy) + (rx0 + dx + ia) : k.zeros;
                };
                auto largestAt = [&](int r) -> uint64_t { return r >= ra && r < rb ? k.largest[r & (kRing - 1)] : 0; };
                auto keptAt = [&](int r) -> uint32_t* {
                    return r >= ra && r < rb ? k.ring + static_cast<size_t>(r & (kRing - 1)) * kRegionW : k.sink;
                };
                auto goneAt = [&](int r) -> const uint32_t* {
                    return r >= ra && r < rb ? k.ring + static_cast<size_t>(r & (kRing - 1)) * kRegionW : k.zeroRow;
                };
                std::memset(k.col32, 0, sizeof(uint32_t) * rw);
                uint32_t* col = k.col32 + ia;
                for (int r = MP_max(0, ra); r <= MP_min(2 * p, rb - 1); ++r)
                    k.largest[r & (kRing - 1)] = addSquares(col, rowA(r), rowB(r), keptAt(r), n);
                // A bound of the column sums of rows [2by, 2by + 2p]: the sum of the rows' largest values.
                uint64_t bound = 0;
                for (int r = 0; r <= 2 * p; ++r)
                    bound += largestAt(r);
                for (int by = 0; by < nby; ++by) {
                    const int y0 = Y0 + 2 * by;
                    if (by > 0) {
                        const int in1 = 2 * by + 2 * p - 1, in2 = in1 + 1, out1 = 2 * by - 2, out2 = out1 + 1;
                        uint32_t largest[2];
                        slideSquares(col, rowA(in1), rowB(in1), keptAt(in1), rowA(in2), rowB(in2), keptAt(in2),
                                     goneAt(out1), goneAt(out2), n, largest);
                        k.largest[in1 & (kRing - 1)] = largest[0];
                        k.largest[in2 & (kRing - 1)] = largest[1];
                        bound += largestAt(in1) + largestAt(in2);
                        bound -= largestAt(out1) + largestAt(out2);
                    }
                    if (y0 + dy < 0 || y0 + dy >= height)
                        continue;
                    const int pya = MP_max(MP_max(-p, -y0), -y0 - dy), pyb = MP_min(MP_min(p, height - 1 - y0), height - 1 - y0 - dy);
                    const int ny = pyb - pya + 1;
                    if (ny != countRows) {
                        for (int j = 0; j < nbx; ++j) {
                            k.countOf[j] = static_cast<float>(MP_max(1, k.count[j] * ny));
                        }
                        countRows = ny;
                    }
                    // The window of block j is col[2j .. 2j + 2p]. The column sums' low 32 bits are the sums
                    // when the bound is below 2^32; else the sums are taken whole.
                    if (bound < (uint64_t{1} << 32)) {
                        pairPrefix32(k.col32, k.prefix, k.plus, nbx + p - 1);
                    } else {
                        std::memset(k.col, 0, sizeof(uint64_t) * rw);
                        for (int r = MP_max(2 * by, ra); r <= MP_min(2 * by + 2 * p, rb - 1); ++r)
                            addSquares64(k.col + ia, rowA(r), rowB(r), n);
                        pairPrefix(k.col, k.prefix, k.plus, nbx + p - 1);
                    }
                    blockWeights(k.prefix, k.plus, p, k.countOf, k.insideOf, k.pixelWeight,
                                 k.blockWsum + by * kBlocksW, nbx);
                    if (xa >= xb)
                        continue;
                    for (int y = y0; y < MP_min(y0 + 2, Y1); ++y) {
                        if (y + dy < 0 || y + dy >= height)
                            continue;
                        const size_t o = static_cast<size_t>(y - Y0) * kTileW;
                        const unsigned short* src = C + w * (y + dy) + X0 + dx + xa;
                        if (inside) {
                            addTapSums(k.sum + o + xa, src, k.pixelWeight + xa, xb - xa);
                            continue;
                        }
                        const int b = ownRow(y) ? xa : MP_max(xa, MP_min(fb, xb));
                        if (b > xa)
                            addTapSums(k.sum + o + xa, src, k.pixelWeight + xa, b - xa);
                        if (xb > b)
                            addTap(k.sum + o + b, k.wsum + o + b, src + (b - xa), k.pixelWeight + b, xb - b);
                    }
                }
            }
        }

        for (int y = Y0; y < Y1; ++y)
            for (int x = X0; x < X1; ++x) {
                if (shapes && !(MP_calcGeometryMethodOpacity(x, y, width, height, s.geometryControl, params) > 0.0f))
                    continue;
                const size_t o = static_cast<size_t>(y - Y0) * kTileW + (x - X0);
                const bool own = !inside && (ownRow(y) || x - X0 >= fb);
                const float ws = own ? k.wsum[o] : k.blockWsum[((y - Y0) / 2) * kBlocksW + (x - X0) / 2];
                correct(s, c, k.sum[o], ws, x, y);
            }
    }
}

// Bounds of tile k of n along an axis of `length` pixels: equal shares of its 2-pixel blocks.
inline int tileBound(int k, int n, int length)
{
    const int blocks = (length + 1) / 2;
    return MP_min(length, 2 * static_cast<int>(static_cast<int64_t>(k) * blocks / n));
}

// Bound k of n tiles along an axis with a frame: tile 0 is the strip [0, frame), tile n - 1 the strip
// [inner, length), the n - 2 between share [frame, inner), all of even widths but the last.
inline int framedBound(int k, int n, int length, int frame, int inner)
{
    if (frame == 0)
        return tileBound(k, n, length);
    if (k <= 0)
        return 0;
    if (k >= n)
        return length;
    if (k == n - 1)
        return inner;
    return frame + tileBound(k - 1, n - 2, inner - frame);
}

// The frame of one axis of `length` pixels for radius t: its width (t rounded up to even, 0 when the axis
// leaves nothing inside it), where its far strip starts (even, at least t from the end) and the axis's tile
// count, kTile at most a tile.
inline void frameOf(int length, int t, int kTile, int& frame, int& inner, int& tiles)
{
    frame = (t + 1) & ~1;
    inner = (length - frame) & ~1;
    if (inner - frame < 2) {
        frame = 0;
        inner = length;
        tiles = (length + kTile - 1) / kTile;
        return;
    }
    tiles = 2 + (inner - frame + kTile - 1) / kTile;
}

// Tiles of the pass, taken one at a time from the shared counter until the pass's tiles are gone, with the
// band's work memory.
void tileBand(TaskFuncParams t)
{
    const LocalState& s = MP_FrameState<LocalState>(t);
    TileWork& k = s.work[t.band_index];
    for (int i = s.next->fetch_add(1, std::memory_order_relaxed); i < s.passEnd;
         i = s.next->fetch_add(1, std::memory_order_relaxed)) {
        // A cancel ends the run at the next tile rather than after the pass's last.
        if (MP_UI_GetCancelCalculation() != 0)
            return;
        const int tx = i % s.tilesX, ty = i / s.tilesX;
        tile(s, k, framedBound(tx, s.tilesX, s.width, s.frameX, s.innerX),
             framedBound(ty, s.tilesY, s.height, s.frameY, s.innerY),
             framedBound(tx + 1, s.tilesX, s.width, s.frameX, s.innerX),
             framedBound(ty + 1, s.tilesY, s.height, s.frameY, s.innerY));
    }
}

// ---- The plain form: each block's kernel derived tap by tap, each pixel's sums taken tap by tap. Runs when a
// test turns the shortcuts off, to compare the tiles against it.

constexpr int kSide = 2 * kMaxRadius + 1;

struct BlockKernel {
    float w[kSide * kSide][3];
};

inline int tapAt(int dx, int dy) { return (dy + kMaxRadius) * kSide + dx + kMaxRadius; }

// Weights of the block whose first pixel is (x, y), from the source copy; taps outside the image get 0.
void derive(const LocalState& s, int x, int y, BlockKernel& k)
{
    const bool lattice = s.lattice && x >= s.frameX && x < s.innerX && y >= s.frameY && y < s.innerY;
    const int t = s.radius, p = MP_max(1, t), width = s.width, height = s.height, stride = lattice ? 2 : 1;
    const size_t w = static_cast<size_t>(width);
    const unsigned short* C = s.sourceCopy;
    std::memset(&k, 0, sizeof(k));
    for (int dy = -t; dy <= t; ++dy) {
        if (y + dy < 0 || y + dy >= height)
            continue;
        const int pya = MP_max(MP_max(-p, -y), -y - dy), pyb = MP_min(MP_min(p, height - 1 - y), height - 1 - y - dy);
        for (int dx = lattice ? -t + ((dy + t) & 1) : -t; dx <= t; dx += stride) {
            if ((dx == 0 && dy == 0) || x + dx < 0 || x + dx >= width)
                continue;
            const int pxa = MP_max(MP_max(-p, -x), -x - dx), pxb = MP_min(MP_min(p, width - 1 - x), width - 1 - x - dx);
            const int n = MP_max(1, (pxb - pxa + 1) * (pyb - pya + 1));
            long long J[3] = {0, 0, 0};
            for (int py = pya; py <= pyb; ++py) {
                const unsigned short* a = C + (w * (y + py) + x) * 3;
                const unsigned short* b = C + (w * (y + dy + py) + x + dx) * 3;
                for (int px = pxa; px <= pxb; ++px)
                    for (int c = 0; c < 3; ++c) {
                        const long long d = static_cast<long long>(a[3 * px + c]) - b[3 * px + c];
                        J[c] += d * d;
                    }
            }
            float* out = k.w[tapAt(dx, dy)];
            const float cell = lattice ? 2.0f : 1.0f;
            for (int c = 0; c < 3; ++c) {
                const float base = 1.0f - static_cast<float>(J[c]) * 2.3283775e-10f / static_cast<float>(n);
                const float b2 = base * base, b4 = b2 * b2, b8 = b4 * b4;
                out[c] = b8 * b8 * cell;
            }
        }
    }
}

// Corrects pixel (x, y) with the block kernel; the taps the lattice leaves out have weight 0 and add nothing.
void correctPlain(const LocalState& s, const BlockKernel& k, int x, int y)
{
    const int t = s.radius, width = s.width, height = s.height;
    const size_t w = static_cast<size_t>(width);
    const unsigned short* C = s.sourceCopy;
    float sum[3] = {0, 0, 0}, wsum[3] = {0, 0, 0};
    for (int dy = MP_max(-t, -y); dy <= MP_min(t, height - 1 - y); ++dy) {
        const unsigned short* row = C + (w * (y + dy) + x) * 3;
        for (int dx = MP_max(-t, -x); dx <= MP_min(t, width - 1 - x); ++dx) {
            const float* wt = k.w[tapAt(dx, dy)];
            for (int c = 0; c < 3; ++c) {
                sum[c] += static_cast<float>(row[3 * dx + c]) * wt[c];
                wsum[c] += wt[c];
            }
        }
    }
    for (int c = 0; c < 3; ++c)
        correct(s, c, sum[c], wsum[c], x, y);
}

// Rows of 2 x 2 blocks [first_row, end_row): block row b covers pixel rows 2b and 2b + 1.
void blockBand(TaskFuncParams t)
{
    const LocalState& s = MP_FrameState<LocalState>(t);
    const MP_Params* params = s.params;
    const bool shapes = params->geometry_needed > 0;
    BlockKernel k;
    for (int by = t.first_row; by < t.end_row; ++by) {
        const int y0 = 2 * by, y1 = MP_min(y0 + 2, s.height);
        for (int x0 = 0; x0 < s.width; x0 += 2) {
            const int x1 = MP_min(x0 + 2, s.width);
            bool any = !shapes;
            for (int y = y0; y < y1 && !any; ++y)
                for (int x = x0; x < x1; ++x)
                    any = any || MP_calcGeometryMethodOpacity(x, y, s.width, s.height, s.geometryControl, params) > 0.0f;
            if (!any)
                continue;
            derive(s, x0, y0, k);
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x)
                    if (!shapes || MP_calcGeometryMethodOpacity(x, y, s.width, s.height, s.geometryControl, params) > 0.0f)
                        correctPlain(s, k, x, y);
        }
    }
}

}  // namespace localkernel

int MP_LocalKernelSharpenRadius(const MP_Params* params)
{
    // The slider lies in 0..1; a stored value outside (a damaged or crafted record, NaN as 0) is held there, so
    // on a small preview it asks for no larger window than the slider's end does at that preview's scale.
    const float v = MP_fmin(1.0f, MP_fmax(params->p[0][0], 0.0f));
    const float scale = MP_fmax(params->previewscalingfactor, 0.0f);
    const float rho = MP_fmin(127.0f, 15.0f * v * scale + 1.0f + 0.05f);
    return MP_toInt(rho, 0, 16);
}

int MP_calcPixelLocalKernelSharpen(int width, int height, unsigned short* source, unsigned short* destination, int,
                                   int, MP_Params* params)
{
    using namespace localkernel;
    int result;
    const uint64_t pixels = MP_FramePixels(width, height);
    if (MP_FrameSizeDone(pixels, &result))
        return result;
    if (!source || !destination)
        return MP_OUTOFMEMORY;
    // The source copy (RGB48), the grey plane, the detail mask and the copy's three channel planes.
    auto* copy = static_cast<unsigned short*>(MP_FrameScratch(pixels * 16u));
    if (!copy)
        return MP_OUTOFMEMORY;
    unsigned short* grey = copy + pixels * 3u;
    unsigned short* mask = grey + pixels;
    unsigned short* planes = mask + pixels;

    const int threads = MP_UI_GetThreadCount();
    const int radius = MP_LocalKernelSharpenRadius(params);
    const bool lattice = MP_UI_GetPreviewQuality() != 0 && radius >= kSparseFrom;
    int tilesX = (width + kTileW - 1) / kTileW, tilesY = (height + kTileH - 1) / kTileH;
    int frameX = 0, frameY = 0, innerX = width, innerY = height;
    if (lattice) {
        frameOf(width, radius, kTileW, frameX, innerX, tilesX);
        frameOf(height, radius, kTileH, frameY, innerY, tilesY);
    }
    const int tileCount = tilesX * tilesY;
    // One band a worker, each with its own work memory, reused between runs; the bands take the tiles one
    // at a time, so a band whose tiles run long (those at the picture's edges) takes fewer.
    const int bands = MP_max(1, MP_min(tileCount, threads));
    static thread_local MP_FrameBlock workBlock;
    auto* work = static_cast<TileWork*>(workBlock.get(sizeof(TileWork) * static_cast<uint64_t>(bands)));
    if (!work)
        return MP_OUTOFMEMORY;

    LocalState s;
    MP_FrameSetImages(s, width, height, copy, destination, params);
    if (MP_FramePrepareBlend(s, width, height, params, kLayerBlock, kGeometryBlock) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    s.radius = radius;
    s.strength = params->p[1][0];
    s.artefactLimit = params->p[2][0];
    s.noiseWeight = params->p[3][0];
    s.sourceCopy = copy;
    s.luminancePlane = grey;
    s.mask = mask;
    for (int c = 0; c < 3; ++c)
        s.plane[c] = planes + pixels * c;
    s.work = work;
    s.tilesX = tilesX;
    s.tilesY = tilesY;
    // Without a frame on both axes every window is cut by an edge: no tile takes the lattice.
    s.lattice = lattice && frameX > 0 && frameY > 0;
    s.frameX = frameX;
    s.frameY = frameY;
    s.innerX = innerX;
    s.innerY = innerY;

    MP_MT_CopyImage(source, copy, width, height);
    if (destination != source)
        MP_MT_CopyImage(source, destination, width, height);
    MP_MT_RunBands(MP_calcSharpenNoiseTableBand, MP_FrameTask(s), MP_CURVE_TABLE_SIZE, MP_min(16, threads));
    MP_MT_RunBands(MP_calcLuminanceBand, MP_FrameTask(s), height, threads);
    MP_MT_RunBands(planesBand, MP_FrameTask(s), height, threads);
    MP_calcDetailMask(0.5f, 0.0f, 1.0f, 1, threads, width, height, grey, mask, params);
    MP_normaliseMask(mask, width, height, params);

    if (MP_FrameShortcuts()) {
        // Passes of about 16 tiles a band, at most 8: progress after every pass, and the bands wait for the
        // pass's last tile only a few times.
        const int passes = MP_max(1, MP_min(8, tileCount / (16 * bands)));
        std::atomic<int> next{0};
        s.next = &next;
        for (int i = 0; i < passes && MP_UI_GetCancelCalculation() == 0; ++i) {
            next.store(static_cast<int>(static_cast<int64_t>(tileCount) * i / passes), std::memory_order_relaxed);
            s.passEnd = static_cast<int>(static_cast<int64_t>(tileCount) * (i + 1) / passes);
            MP_MT_RunBands(tileBand, MP_FrameTask(s), bands, bands);
            MP_ReportProgress(static_cast<float>(i + 1) / static_cast<float>(passes));
        }
    } else {
        MP_BandPlan plan;
        plan.progress = MP_BandProgress::Items;
        plan.total = (height + 1) / 2;
        plan.bands = 4 * threads;
        plan.passes = MP_max(1, height / 8192);
        MP_MT_Run(blockBand, MP_FrameTask(s), plan);
    }

    if (s.blend) {
        MP_SharpenState b;
        static_cast<MP_BandState&>(b) = s;
        b.source = copy;
        MP_FrameRunRows(MP_calcKernelSharpenBlendBand, MP_FrameTask(b), height, threads);
    }
    return MP_SUCCESS;
}
