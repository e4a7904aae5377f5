// Chromatic aberration removal: where the pixels around a pixel that have about its brightness differ
// from it in colour, the pixel is pulled toward its own grey luminance. A bilateral window (spatial
// weight exp(-(kx^2 + ky^2) / r^2), range weight 1 / (|dL| + 0.05)) measures the weighted mean channel
// difference; above 0.02 it turns into a grey share k = clamp((mean - 0.02) * power, 0, 1). The per-sample
// maths is shared with the OpenCL kernel (twins/chromatic_twin.h); here the two weights come from tables
// built once per run and the luminance from a 16-bit plane. The AVX2 kernel of wide windows (radius 16 and
// more) takes the product of the two weights as one quotient, which may move a result by one step of the
// 16-bit scale (nearTapFloat256); narrower windows and the other paths give the plain loop's bits.
#include <cstdint>
#include <cstring>

#include "engine/core/codes.h"
#include "engine/core/mathutil.h"
#include "engine/core/params.h"
#include "engine/core/settings/record.h"
#include "engine/core/twins/chromatic_twin.h"
#include "engine/core/vectorclones.h"
#include "engine/core/vectorintrinsics.h"
#include "engine/ops/colour/drivers.h"
#include "engine/ops/colour/edgetap.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/frame/rgblanes.h"
#include "engine/ops/frame/valuebands.h"
#include "engine/ops/frame/window.h"

namespace chromatic {

struct State : MP_BandState {
    int radius = 1;  // window rows -radius..radius
    float power = 0.0f;
    const MP_Window* window = nullptr;  // footprint, spatial weights and (panorama) column table
    const float* range = nullptr;       // range[65536 + d] = R(d), the weight of a luminance difference d
    int blockWidth = 1;                 // columns per block of the interior pass
    MP_VectorLevel vector = MP_VECTOR_PLAIN;  // the hand-written kernel of the interior sums
    size_t tileFloats = 0;  // floats of a band's sample tile (Tile); 0: the blocks read the 16-bit planes
    bool nearRange = false;  // the tile kernel takes the range weights as one quotient (nearTapFloat256)
};

// Grey share k of pixel (x, y) with channels c0 and luminance l0. Window rows never leave the image;
// columns are clipped to it, or wrap around its left and right edges in panorama mode.
template <bool Panorama>
inline float greyShare(const State& s, int x, int y, const unsigned short* c0, int l0)
{
    const int width = s.width;
    const MP_Window& window = *s.window;
    const MP_WindowRows rows = MP_WindowRowsAt(y, s.radius, s.height);
    const float* range = s.range + MP_TABLE_SIZE - l0;  // range[l1] = R(l1 - l0)
    const int r0 = c0[0], g0 = c0[1], b0 = c0[2];
    float sum = 0.0f;
    float weights = 0.0f;
    for (int ky = rows.first; ky <= rows.last; ++ky) {
        const int l = window.reach(ky);
        const float* spatial = window.weightRow(ky);
        const unsigned short* lum = s.luminancePlane + static_cast<size_t>(y + ky) * width;
        const unsigned short* px = s.source + static_cast<size_t>(y + ky) * width * 3;
        if (Panorama) {
            const int* column = window.wrapColumns() + x;
            for (int kx = -l; kx <= l; ++kx) {
                const int c = column[kx];
                const float w = spatial[kx] * range[lum[c]];
                sum += w * static_cast<float>(
                               MP_twChromaDifference(r0, g0, b0, px[3 * c], px[3 * c + 1], px[3 * c + 2]));
                weights += w;
            }
        } else {
            const MP_WindowRows columns = MP_WindowColumnsAt(x, l, width);
            for (int kx = columns.first; kx <= columns.last; ++kx) {
                const int c = x + kx;
                const float w = spatial[kx] * range[lum[c]];
                sum += w * static_cast<float>(
                               MP_twChromaDifference(r0, g0, b0, px[3 * c], px[3 * c + 1], px[3 * c + 2]));
                weights += w;
            }
        }
    }
    return MP_twChromaDeviation(sum, weights, s.power);
}

// Work memory of one band: the grey shares of a strip of rows, then the sums and the pixels of one block
// of columns.
struct Scratch {
    float* shares;  // MP_WINDOW_STRIP_ROWS rows of width
    float* sum;     // blockWidth each
    float* weights;
    int* own;       // luminance, red, green, blue of the block's pixels, blockWidth each
    float* tile;    // tileFloats: the samples of the block's footprint as floats
};

inline size_t scratchFloats(int width, int blockWidth, size_t tileFloats)
{
    return static_cast<size_t>(MP_WINDOW_STRIP_ROWS) * static_cast<size_t>(width) + 6 * static_cast<size_t>(blockWidth) +
           tileFloats;
}

// The samples a block of the interior reads, as floats: rows top .. top + rows - 1 of the image, each as
// four rows of `width` floats (luminance, red, green, blue) from column left. The window's sums of
// absolute differences are exact in floats (whole numbers below 2^24), so the kernel reading them adds the
// same values as the one converting 16-bit samples, with fewer operations a sample.
struct Tile {
    float* data = nullptr;
    int top = 0, rows = 0, left = 0, width = 0;
    int64_t key = -1;  // first row of the strip and column of the block it holds, as one number; -1: none

    const float* at(int y, int plane, int x) const
    {
        return data + (static_cast<size_t>(y - top) * 4 + static_cast<size_t>(plane)) * static_cast<size_t>(width) +
               (x - left);
    }
};

// Smallest window radius whose interior takes nearTapFloat256: narrower windows keep the exact weights.
constexpr int kNearRadius = 16;

// Largest tile a band fills.
constexpr size_t kTileBytes = size_t{4} << 20;

// Tile rows and columns for strips of MP_WINDOW_STRIP_ROWS rows and blocks of blockWidth columns.
inline size_t tileFloatsFor(int radius, int widest, int blockWidth)
{
    return static_cast<size_t>(MP_WINDOW_STRIP_ROWS + 2 * radius) * 4 * static_cast<size_t>(blockWidth + 2 * widest);
}

// Fills the tile for the strip y0 .. y1 - 1 and the block x0 .. x1 - 1 (interior columns).
void fillTile(const State& s, Tile& tile, int y0, int y1, int x0, int x1)
{
    const int halo = s.window->widest();
    tile.top = MP_max(0, y0 - s.radius);
    tile.rows = MP_min(s.height, y1 + s.radius) - tile.top;
    tile.left = x0 - halo;
    tile.width = x1 - x0 + 2 * halo;
    const size_t width = static_cast<size_t>(s.width);
    for (int y = tile.top; y < tile.top + tile.rows; ++y) {
        const unsigned short* planes[4] = {s.luminancePlane + width * y + tile.left, s.window->planeRow(y, 0) + tile.left,
                                           s.window->planeRow(y, 1) + tile.left, s.window->planeRow(y, 2) + tile.left};
        for (int c = 0; c < 4; ++c) {
            float* out = const_cast<float*>(tile.at(y, c, tile.left));
            for (int i = 0; i < tile.width; ++i)
                out[i] = static_cast<float>(planes[c][i]);
        }
    }
}

// The difference and weight sums of the pixels first .. n - 1 of the block x0 .. x0 + n - 1 of row y, whose
// footprint rows all lie inside the image, into the block's sums. These are the sums of greyShare, added
// pixel by pixel in the same order, but taken over the block one footprint offset at a time, so the inner
// loop runs over adjacent pixels (channel rows of the split copy) and vectorises; the range weight is
// computed as the run's table holds it.
MP_VECTOR_CLONES void plainSums(const State& s, int y, int x0, int first, int n, const Scratch& scratch)
{
    const size_t width = static_cast<size_t>(s.width);
    const size_t block = static_cast<size_t>(s.blockWidth);
    const MP_Window& window = *s.window;
    float* sum = scratch.sum;
    float* weights = scratch.weights;
    int* l0 = scratch.own;
    int* r0 = l0 + block;
    int* g0 = r0 + block;
    int* b0 = g0 + block;
    const unsigned short* lum = s.luminancePlane + width * y + x0;
    const unsigned short* px = s.source + 3 * (width * y + x0);
    for (int i = first; i < n; ++i) {
        l0[i] = lum[i];
        r0[i] = px[3 * i];
        g0[i] = px[3 * i + 1];
        b0[i] = px[3 * i + 2];
        sum[i] = weights[i] = 0.0f;
    }
    const MP_WindowRows rows = MP_WindowRowsAt(y, s.radius, s.height);
    for (int ky = rows.first; ky <= rows.last; ++ky) {
        const int row = y + ky;
        const int l = window.reach(ky);
        const float* spatial = window.weightRow(ky);
        const unsigned short* lumRow = s.luminancePlane + width * row + x0;
        const unsigned short* red = window.planeRow(row, 0) + x0;
        const unsigned short* green = window.planeRow(row, 1) + x0;
        const unsigned short* blue = window.planeRow(row, 2) + x0;
        for (int kx = -l; kx <= l; ++kx) {
            const float sp = spatial[kx];
            const unsigned short* L = lumRow + kx;
            const unsigned short* R = red + kx;
            const unsigned short* G = green + kx;
            const unsigned short* B = blue + kx;
            for (int i = first; i < n; ++i) {
                const float w = sp * MP_twChromaRangeWeight(L[i] - l0[i]);
                sum[i] += w * static_cast<float>(MP_twChromaDifference(r0[i], g0[i], b0[i], R[i], G[i], B[i]));
                weights[i] += w;
            }
        }
    }
}

#if MP_HAVE_VECTOR_KERNELS
// Sixteen or eight adjacent 16-bit samples as 32-bit lanes.
MP_TARGET_AVX512 inline __m512i samples16(const unsigned short* p)
{
    return _mm512_cvtepu16_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)));
}

// A product the compiler may not fuse with the sum it feeds.
MP_TARGET_AVX512 inline __m512 product16(__m512 a, __m512 b)
{
    return _mm512_mul_round_ps(a, b, _MM_FROUND_CUR_DIRECTION);
}

// plainSums with the loops the other way round: Groups groups of 16 (AVX-512) or 8 (AVX2) adjacent pixels
// from column x walk the whole window in plainSums' order with their two sums in registers and store them
// once, at sum and weights. Per sample and pixel the same operations as plainSums: the range weight from
// a product, a sum and an exact division, as the table holds it, products kept apart from the sums they
// feed (a fused multiply-add rounds once where the plain loop rounds twice).
template <int Groups>
MP_TARGET_AVX512 void groupSums512(const State& s, int y, int x, float* sum, float* weights)
{
    const size_t width = static_cast<size_t>(s.width);
    const MP_Window& window = *s.window;
    const __m512 inverse = _mm512_set1_ps(MP_CHROMA_INV65535);
    const __m512 bias = _mm512_set1_ps(0.05f);
    const __m512 one = _mm512_set1_ps(1.0f);
    __m512i l0[Groups], r0[Groups], g0[Groups], b0[Groups];
    __m512 d[Groups], w[Groups];
    const size_t at = width * y + x;
    for (int g = 0; g < Groups; ++g) {
        l0[g] = samples16(s.luminancePlane + at + 16 * g);
        r0[g] = samples16(window.planeRow(y, 0) + x + 16 * g);
        g0[g] = samples16(window.planeRow(y, 1) + x + 16 * g);
        b0[g] = samples16(window.planeRow(y, 2) + x + 16 * g);
        d[g] = w[g] = _mm512_setzero_ps();
    }
    const MP_WindowRows rows = MP_WindowRowsAt(y, s.radius, s.height);
    for (int ky = rows.first; ky <= rows.last; ++ky) {
        const int row = y + ky;
        const int l = window.reach(ky);
        const float* spatial = window.weightRow(ky);
        const unsigned short* lum = s.luminancePlane + width * row + x;
        const unsigned short* red = window.planeRow(row, 0) + x;
        const unsigned short* green = window.planeRow(row, 1) + x;
        const unsigned short* blue = window.planeRow(row, 2) + x;
        for (int kx = -l; kx <= l; ++kx) {
            const __m512 sp = _mm512_set1_ps(spatial[kx]);
            for (int g = 0; g < Groups; ++g) {
                const int o = kx + 16 * g;
                const __m512i dl = _mm512_abs_epi32(_mm512_sub_epi32(samples16(lum + o), l0[g]));
                const __m512 range =
                    _mm512_div_ps(one, _mm512_add_ps(product16(_mm512_cvtepi32_ps(dl), inverse), bias));
                const __m512 weight = product16(sp, range);
                const __m512i dc = _mm512_add_epi32(
                    _mm512_add_epi32(_mm512_abs_epi32(_mm512_sub_epi32(r0[g], samples16(red + o))),
                                     _mm512_abs_epi32(_mm512_sub_epi32(g0[g], samples16(green + o)))),
                    _mm512_abs_epi32(_mm512_sub_epi32(b0[g], samples16(blue + o))));
                d[g] = _mm512_add_ps(d[g], product16(weight, _mm512_cvtepi32_ps(dc)));
                w[g] = _mm512_add_ps(w[g], weight);
            }
        }
    }
    for (int g = 0; g < Groups; ++g) {
        _mm512_storeu_ps(sum + 16 * g, d[g]);
        _mm512_storeu_ps(weights + 16 * g, w[g]);
    }
}

// One footprint tap of eight adjacent pixels (own luminance l0 and channels r0, g0, b0) against the eight
// samples lum, red, green, blue at spatial weight sp, into their sums d and w: per sample and pixel the
// operations of plainSums in its order, the range weight from a product, a sum and an exact division as
// the table holds it. (Reading the weight from the table instead is slower: a gather of eight costs more
// than the division, which runs beside the other work.)
MP_TARGET_AVX2 inline void tap256(__m256 sp, __m256i lum, __m256i red, __m256i green,
                                  __m256i blue, __m256i l0, __m256i r0, __m256i g0, __m256i b0, __m256& d,
                                  __m256& w)
{
    const __m256i dl = _mm256_abs_epi32(_mm256_sub_epi32(lum, l0));
    const __m256 range = _mm256_div_ps(
        _mm256_set1_ps(1.0f),
        _mm256_add_ps(_mm256_mul_ps(_mm256_cvtepi32_ps(dl), _mm256_set1_ps(MP_CHROMA_INV65535)), _mm256_set1_ps(0.05f)));
    const __m256 weight = _mm256_mul_ps(sp, range);
    const __m256i dc = _mm256_add_epi32(_mm256_add_epi32(_mm256_abs_epi32(_mm256_sub_epi32(r0, red)),
                                                         _mm256_abs_epi32(_mm256_sub_epi32(g0, green))),
                                        _mm256_abs_epi32(_mm256_sub_epi32(b0, blue)));
    d = _mm256_add_ps(d, _mm256_mul_ps(weight, _mm256_cvtepi32_ps(dc)));
    w = _mm256_add_ps(w, weight);
}

// The footprint row `row` of the luminance and the three channel planes, from column x.
using Rows = MP_EdgeTapRows;

inline Rows footprintRow(const State& s, int row, int x) { return MP_EdgeTapRowsAt(s, row, x); }

// The own samples and the sums of Groups groups of eight adjacent pixels, and a footprint tap that lies
// wholly inside the image for all of them.
template <int Groups>
struct Centre256 {
    __m256i l0[Groups], r0[Groups], g0[Groups], b0[Groups];
    __m256 d[Groups], w[Groups];

    MP_TARGET_AVX2 inline __attribute__((always_inline)) void load(const State& s, int y, int x)
    {
        const Rows own = footprintRow(s, y, x);
        for (int g = 0; g < Groups; ++g) {
            l0[g] = MP_Samples8(own.lum + 8 * g);
            r0[g] = MP_Samples8(own.red + 8 * g);
            g0[g] = MP_Samples8(own.green + 8 * g);
            b0[g] = MP_Samples8(own.blue + 8 * g);
            d[g] = w[g] = _mm256_setzero_ps();
        }
    }

    MP_TARGET_AVX2 inline __attribute__((always_inline)) void tap(__m256 sp, const Rows& r, int kx)
    {
        for (int g = 0; g < Groups; ++g) {
            const int o = kx + 8 * g;
            tap256(sp, MP_Samples8(r.lum + o), MP_Samples8(r.red + o), MP_Samples8(r.green + o), MP_Samples8(r.blue + o), l0[g],
                   r0[g], g0[g], b0[g], d[g], w[g]);
        }
    }

    MP_TARGET_AVX2 inline __attribute__((always_inline)) void store(float* sum, float* weights) const
    {
        for (int g = 0; g < Groups; ++g) {
            _mm256_storeu_ps(sum + 8 * g, d[g]);
            _mm256_storeu_ps(weights + 8 * g, w[g]);
        }
    }
};

template <int Groups>
MP_TARGET_AVX2 void groupSums256(const State& s, int y, int x, float* sum, float* weights)
{
    Centre256<Groups> c;
    c.load(s, y, x);
    const MP_WindowRows rows = MP_WindowRowsAt(y, s.radius, s.height);
    for (int ky = rows.first; ky <= rows.last; ++ky) {
        const int l = s.window->reach(ky);
        const float* spatial = s.window->weightRow(ky);
        const Rows r = footprintRow(s, y + ky, x);
        for (int kx = -l; kx <= l; ++kx) {
            const __m256 sp = _mm256_set1_ps(spatial[kx]);
            c.tap(sp, r, kx);
        }
    }
    c.store(sum, weights);
}

// groupSums256 for pixels near the left or right edge (outside panorama mode), with greyShare's clipping:
// a lane adds a sample only where its column lies inside the image. The taps at which no lane lies inside
// are stepped over, those at which every lane does take the plain step, and at the few others the samples
// of the lanes inside are copied into short rows (the others read 0) and the sums of the lanes outside
// kept by a blend. Reads nothing outside the image.
template <int Groups>
MP_TARGET_AVX2 void edgeGroupSums256(const State& s, int y, int x, float* sum, float* weights)
{
    Centre256<Groups> c;
    c.load(s, y, x);
    const MP_WindowRows rows = MP_WindowRowsAt(y, s.radius, s.height);
    for (int ky = rows.first; ky <= rows.last; ++ky) {
        const int l = s.window->reach(ky);
        const float* spatial = s.window->weightRow(ky);
        const Rows r = footprintRow(s, y + ky, x);
        const int first = MP_max(-l, -x - (8 * Groups - 1));
        const int end = MP_min(l, s.width - 1 - x);
        for (int kx = first; kx <= end; ++kx) {
            const __m256 sp = _mm256_set1_ps(spatial[kx]);
            if (x + kx >= 0 && x + kx + 8 * Groups <= s.width) {
                c.tap(sp, r, kx);
                continue;
            }
            for (int g = 0; g < Groups; ++g) {
                const int o = kx + 8 * g;
                MP_EdgeTap tap;
                if (!MP_EdgeTapGather(r.lum + o, r.red + o, r.green + o, r.blue + o, x + o, s.width, tap))
                    continue;
                __m256 nd = c.d[g], nw = c.w[g];
                tap256(sp, MP_Samples8(tap.part[0]), MP_Samples8(tap.part[1]), MP_Samples8(tap.part[2]), MP_Samples8(tap.part[3]),
                       c.l0[g], c.r0[g], c.g0[g], c.b0[g], nd, nw);
                const __m256 keep = MP_EdgeTapKeep(tap);
                c.d[g] = _mm256_blendv_ps(c.d[g], nd, keep);
                c.w[g] = _mm256_blendv_ps(c.w[g], nw, keep);
            }
        }
    }
    c.store(sum, weights);
}

// |r0 - red| + |g0 - green| + |b0 - blue| of samples held as floats, where every step is exact.
MP_TARGET_AVX2 inline __m256 colourDistance(__m256 red, __m256 green, __m256 blue, __m256 r0, __m256 g0, __m256 b0)
{
    const __m256 sign = _mm256_set1_ps(-0.0f);
    return _mm256_add_ps(_mm256_add_ps(_mm256_andnot_ps(sign, _mm256_sub_ps(r0, red)),
                                       _mm256_andnot_ps(sign, _mm256_sub_ps(g0, green))),
                         _mm256_andnot_ps(sign, _mm256_sub_ps(b0, blue)));
}

// tap256 on samples held as floats: the absolute differences and their sum are taken in floats, where
// they are exact, so every value matches the integer step.
MP_TARGET_AVX2 inline void tapFloat256(__m256 sp, __m256 lum, __m256 red, __m256 green, __m256 blue, __m256 l0,
                                       __m256 r0, __m256 g0, __m256 b0, __m256& d, __m256& w)
{
    const __m256 sign = _mm256_set1_ps(-0.0f);
    const __m256 dl = _mm256_andnot_ps(sign, _mm256_sub_ps(lum, l0));
    const __m256 range = _mm256_div_ps(
        _mm256_set1_ps(1.0f), _mm256_add_ps(_mm256_mul_ps(dl, _mm256_set1_ps(MP_CHROMA_INV65535)), _mm256_set1_ps(0.05f)));
    const __m256 weight = _mm256_mul_ps(sp, range);
    const __m256 dc = colourDistance(red, green, blue, r0, g0, b0);
    d = _mm256_add_ps(d, _mm256_mul_ps(weight, dc));
    w = _mm256_add_ps(w, weight);
}

// tapFloat256 for wide windows, with the range weight taken as one quotient, sp65535 / (|dL| + 3276.75)
// (sp65535 the spatial weight times 65535, the denominator exact in floats), where the table's weight
// times sp takes three operations more. The weights come within a unit or two of the last place of the
// exact ones, so a pixel's grey share moves by far less than a step of the 16-bit result: a result lying
// next to a rounding edge may land one step away from the plain loop's (about one sample in ten thousand).
MP_TARGET_AVX2 inline void nearTapFloat256(__m256 sp65535, __m256 lum, __m256 red, __m256 green, __m256 blue,
                                           __m256 l0, __m256 r0, __m256 g0, __m256 b0, __m256& d, __m256& w)
{
    const __m256 sign = _mm256_set1_ps(-0.0f);
    const __m256 q = _mm256_add_ps(_mm256_andnot_ps(sign, _mm256_sub_ps(lum, l0)), _mm256_set1_ps(3276.75f));
    const __m256 weight = _mm256_div_ps(sp65535, q);
    const __m256 dc = colourDistance(red, green, blue, r0, g0, b0);
    d = _mm256_add_ps(d, _mm256_mul_ps(weight, dc));
    w = _mm256_add_ps(w, weight);
}

// groupSums256 reading the block's tile; Near: the range weights from nearTapFloat256.
template <int Groups, bool Near>
MP_TARGET_AVX2 void tileSums256(const State& s, const Tile& tile, int y, int x, float* sum, float* weights)
{
    __m256 l0[Groups], r0[Groups], g0[Groups], b0[Groups];
    __m256 d[Groups], w[Groups];
    for (int g = 0; g < Groups; ++g) {
        l0[g] = _mm256_loadu_ps(tile.at(y, 0, x + 8 * g));
        r0[g] = _mm256_loadu_ps(tile.at(y, 1, x + 8 * g));
        g0[g] = _mm256_loadu_ps(tile.at(y, 2, x + 8 * g));
        b0[g] = _mm256_loadu_ps(tile.at(y, 3, x + 8 * g));
        d[g] = w[g] = _mm256_setzero_ps();
    }
    const MP_WindowRows rows = MP_WindowRowsAt(y, s.radius, s.height);
    for (int ky = rows.first; ky <= rows.last; ++ky) {
        const int l = s.window->reach(ky);
        const float* spatial = s.window->weightRow(ky);
        const float* lum = tile.at(y + ky, 0, x);
        const float* red = tile.at(y + ky, 1, x);
        const float* green = tile.at(y + ky, 2, x);
        const float* blue = tile.at(y + ky, 3, x);
        for (int kx = -l; kx <= l; ++kx) {
            const __m256 sp = _mm256_set1_ps(Near ? spatial[kx] * 65535.0f : spatial[kx]);
            for (int g = 0; g < Groups; ++g) {
                const int o = kx + 8 * g;
                if (Near)
                    nearTapFloat256(sp, _mm256_loadu_ps(lum + o), _mm256_loadu_ps(red + o), _mm256_loadu_ps(green + o),
                                    _mm256_loadu_ps(blue + o), l0[g], r0[g], g0[g], b0[g], d[g], w[g]);
                else
                    tapFloat256(sp, _mm256_loadu_ps(lum + o), _mm256_loadu_ps(red + o), _mm256_loadu_ps(green + o),
                                _mm256_loadu_ps(blue + o), l0[g], r0[g], g0[g], b0[g], d[g], w[g]);
            }
        }
    }
    for (int g = 0; g < Groups; ++g) {
        _mm256_storeu_ps(sum + 8 * g, d[g]);
        _mm256_storeu_ps(weights + 8 * g, w[g]);
    }
}

// Whole groups of the block x0 .. x0 + n - 1 through the kernel of the run's level, widest groups first;
// returns the number of pixels done from the start of the block, the rest is left to plainSums.
inline int vectorSums(const State& s, int y, int x0, int n, const Scratch& scratch, const Tile* tile)
{
    int i = 0;
    if (tile && s.nearRange) {
        for (; i + 16 <= n; i += 16)
            tileSums256<2, true>(s, *tile, y, x0 + i, scratch.sum + i, scratch.weights + i);
        for (; i + 8 <= n; i += 8)
            tileSums256<1, true>(s, *tile, y, x0 + i, scratch.sum + i, scratch.weights + i);
    } else if (tile) {
        for (; i + 16 <= n; i += 16)
            tileSums256<2, false>(s, *tile, y, x0 + i, scratch.sum + i, scratch.weights + i);
        for (; i + 8 <= n; i += 8)
            tileSums256<1, false>(s, *tile, y, x0 + i, scratch.sum + i, scratch.weights + i);
    } else if (s.vector == MP_VECTOR_AVX512) {
        for (; i + 32 <= n; i += 32)
            groupSums512<2>(s, y, x0 + i, scratch.sum + i, scratch.weights + i);
        for (; i + 16 <= n; i += 16)
            groupSums512<1>(s, y, x0 + i, scratch.sum + i, scratch.weights + i);
    } else if (s.vector == MP_VECTOR_AVX2) {
        for (; i + 16 <= n; i += 16)
            groupSums256<2>(s, y, x0 + i, scratch.sum + i, scratch.weights + i);
        for (; i + 8 <= n; i += 8)
            groupSums256<1>(s, y, x0 + i, scratch.sum + i, scratch.weights + i);
    }
    return i;
}

// The sums of the edge pixels x0 .. x1 - 1 of row y (outside panorama mode) through the clipped AVX2
// kernel into the block's sums, in groups of 16 and 8 and a last group flush with the end (its pixels
// before that are summed again, to the same values); returns the number of pixels done from x0, the rest
// (of a side narrower than a group) is left to greyShare.
inline int edgeVectorSums(const State& s, int y, int x0, int x1, const Scratch& scratch)
{
    const int n = x1 - x0;
    if (s.vector < MP_VECTOR_AVX2 || n < 8)
        return 0;
    int i = 0;
    for (; i + 16 <= n; i += 16)
        edgeGroupSums256<2>(s, y, x0 + i, scratch.sum + i, scratch.weights + i);
    for (; i + 8 <= n; i += 8)
        edgeGroupSums256<1>(s, y, x0 + i, scratch.sum + i, scratch.weights + i);
    if (i < n)
        edgeGroupSums256<1>(s, y, x1 - 8, scratch.sum + n - 8, scratch.weights + n - 8);
    return n;
}
#else
inline int vectorSums(const State&, int, int, int, const Scratch&, const Tile*) { return 0; }
inline int edgeVectorSums(const State&, int, int, int, const Scratch&) { return 0; }
#endif

// Grey shares of the pixels x0 .. x1 - 1 of row y, whose footprint rows all lie inside the image, into k:
// whole pixel groups through the run's vector kernel, the rest by plainSums.
void sharesInterior(const State& s, int y, int x0, int x1, float* k, const Scratch& scratch, const Tile* tile)
{
    const int n = x1 - x0;
    const int done = vectorSums(s, y, x0, n, scratch, tile);
    if (done < n)
        plainSums(s, y, x0, done, n, scratch);
    for (int i = 0; i < n; ++i)
        k[i] = MP_twChromaDeviation(scratch.sum[i], scratch.weights[i], s.power);
}

// The grey shares of a strip of rows, edge pixels in groups (in panorama mode one by one) and the interior
// in column blocks, then the strip's pixels mixed toward their luminance (through the blend when there is
// one).
template <bool Panorama, bool Blend>
void shareBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const int width = s.width;
    float* base = s.window->band(t.band_index);
    const size_t stripFloats = static_cast<size_t>(MP_WINDOW_STRIP_ROWS) * width;
    const size_t block = static_cast<size_t>(s.blockWidth);
    const Scratch scratch{base, base + stripFloats, base + stripFloats + block,
                          reinterpret_cast<int*>(base + stripFloats + 2 * block), base + stripFloats + 6 * block};
    Tile tile;
    tile.data = scratch.tile;
    auto share = [&](int x, int row) { return scratch.shares + static_cast<size_t>(row) * width + x; };
    const size_t rowLength = static_cast<size_t>(width) * 3;
    MP_WindowStrips(
        t, width, MP_WindowInterior(width, s.window->widest()), s.blockWidth, {},
        [&](int y, int row, int start, int end) {
            for (int x0 = start; x0 < end; x0 += s.blockWidth) {
                const int x1 = MP_min(x0 + s.blockWidth, end);
                int x = x0;
                if (!Panorama)
                    for (const int done = edgeVectorSums(s, y, x0, x1, scratch); x < x0 + done; ++x)
                        *share(x, row) = MP_twChromaDeviation(scratch.sum[x - x0], scratch.weights[x - x0], s.power);
                for (; x < x1; ++x) {
                    const size_t i = static_cast<size_t>(y) * width + x;
                    *share(x, row) = greyShare<Panorama>(s, x, y, s.source + 3 * i, s.luminancePlane[i]);
                }
            }
        },
        [&](int y, int row, int x0, int x1) {
            if (s.tileFloats == 0) {
                sharesInterior(s, y, x0, x1, share(x0, row), scratch, nullptr);
                return;
            }
            // The first row of a block in a strip fills the tile for all of them.
            const int y0 = y - row;
            const int64_t key = static_cast<int64_t>(y0) * width + x0;
            if (tile.key != key) {
                fillTile(s, tile, y0, MP_min(y0 + MP_WINDOW_STRIP_ROWS, t.end_row), x0, x1);
                tile.key = key;
            }
            sharesInterior(s, y, x0, x1, share(x0, row), scratch, &tile);
        },
        [&](int first, int end) {
            if (Blend) {
                MP_WindowBlendRows(s, t, first, end, [&](const unsigned short*, const float* c, float* r, int x,
                                                         int y) {
                    const int l0 = s.luminancePlane[static_cast<size_t>(y) * width + x];
                    const float k = *share(x, y - first);
                    r[0] = MP_twChromaMixUnit(c[0], l0, k);
                    r[1] = MP_twChromaMixUnit(c[1], l0, k);
                    r[2] = MP_twChromaMixUnit(c[2], l0, k);
                });
                return;
            }
            for (int y = first; y < end; ++y) {
                const unsigned short* in = s.source + rowLength * y;
                const unsigned short* lum = s.luminancePlane + static_cast<size_t>(width) * y;
                unsigned short* out = s.destination + rowLength * y;
                const float* k = share(0, y - first);
                for (int x = 0; x < width; ++x, in += 3, out += 3) {
                    const int l0 = lum[x];
                    out[0] = static_cast<unsigned short>(MP_twChromaMix16(in[0], l0, k[x]));
                    out[1] = static_cast<unsigned short>(MP_twChromaMix16(in[1], l0, k[x]));
                    out[2] = static_cast<unsigned short>(MP_twChromaMix16(in[2], l0, k[x]));
                }
            }
        });
}

// Range weights of the run's table, range[65536 +- i] = 1 / (i / 65535 + 0.05), for the slice's i.
void rangeTableBand(TaskFuncParams t)
{
    float* range = const_cast<float*>(MP_FrameState<State>(t).range);
    for (int i = t.first_row; i < t.end_row; ++i) {
        const float w = MP_twChromaRangeWeight(i);
        range[MP_TABLE_SIZE + i] = w;
        range[MP_TABLE_SIZE - i] = w;
    }
}

}  // namespace chromatic

void MP_ChromaticAberrationLumBand(TaskFuncParams t) { MP_calcLuminanceBand(t); }

void MP_ChromaticAberrationBand(TaskFuncParams t)
{
    if (MP_FrameState<chromatic::State>(t).window->wrapColumns())
        chromatic::shareBand<true, false>(t);
    else
        chromatic::shareBand<false, false>(t);
}

void MP_ChromaticAberrationBlendBand(TaskFuncParams t)
{
    if (MP_FrameState<chromatic::State>(t).window->wrapColumns())
        chromatic::shareBand<true, true>(t);
    else
        chromatic::shareBand<false, true>(t);
}

int MP_calcPixelChromaticAberration(int width, int height, unsigned short* source, unsigned short* destination,
                                    int sourceBpp, int destinationBpp, MP_Params* params)
{
    (void)sourceBpp;
    (void)destinationBpp;
    chromatic::State s;
    s.radius = MP_twChromaRadius(params->p[0][0], params->previewscalingfactor, params->unit_kernel_multiplier);
    s.power = params->p[1][0] * 20.0f;
    s.vector = MP_VectorLevelNow();

    // Scratch: the luminance plane (2 bytes a pixel), then the result image (6 bytes a pixel), which
    // reaches the destination at the end, so source and destination may be one image.
    const uint64_t pixels = MP_FramePixels(width, height);
    auto* block = static_cast<unsigned short*>(MP_FrameScratch(pixels * 8));
    if (!block)
        return MP_OUTOFMEMORY;
    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FrameSetImages(s, width, height, source, block + pixels, params);
    s.luminancePlane = block;
    MP_FrameRunRows(MP_ChromaticAberrationLumBand, MP_FrameTask(s), height, MP_FrameBandCount());

    // The footprint of the record (lx, filled by the run-kernel operation), each row kept within the
    // tables. Its rows may reach beyond r (odd half-widths, other footprint forms): the spatial table is
    // filled as wide as the widest row, by the same formula, so no sample reads a stale weight.
    static thread_local MP_Window window;
    window.setFootprint(params, s.radius, MP_twChromaReach);
    if (!window.fillWeights(MP_twChromaSpatialScale(s.radius)))
        return MP_OUTOFMEMORY;
    // Panorama mode: the column of every offset, modulo the width (the reach may exceed the width of a
    // small image).
    if (!window.prepareColumns(params->panoramamode != 0, width))
        return MP_OUTOFMEMORY;
    s.window = &window;
    static thread_local MP_FrameBlock rangeBlock;
    auto* range = static_cast<float*>(rangeBlock.get(2 * MP_TABLE_SIZE * sizeof(float)));
    if (!range)
        return MP_OUTOFMEMORY;
    s.range = range;
    MP_FrameRunValueBands(chromatic::rangeTableBand, MP_FrameTask(s), MP_FrameValueSlicesCapped());

    // Column blocks of 256: the footprint rows of a block, in the channel and luminance rows, are read again
    // by the rows of the strip below.
    s.blockWidth = 256;
    // With the AVX2 kernel the blocks read a tile of float samples, where it stays small (the kernel's
    // footprint rows of a strip in the second-level cache); else the 16-bit planes.
    if (s.vector == MP_VECTOR_AVX2) {
        const size_t floats = chromatic::tileFloatsFor(s.radius, window.widest(), s.blockWidth);
        s.tileFloats = floats * sizeof(float) <= chromatic::kTileBytes ? floats : 0;
        s.nearRange = s.tileFloats > 0 && s.radius >= chromatic::kNearRadius;
    }
    if (!window.preparePlanes(source, width, height) ||
        !window.prepareBands(MP_FrameBandCount(), chromatic::scratchFloats(width, s.blockWidth, s.tileFloats)))
        return MP_OUTOFMEMORY;
    if (const int r = MP_FrameRunPasses(s.blend ? MP_ChromaticAberrationBlendBand : MP_ChromaticAberrationBand,
                                        MP_FrameTask(s), height, 1);
        r != MP_SUCCESS)
        return r;
    if (pixels > 0)
        std::memcpy(destination, block + pixels, pixels * 6);
    return MP_SUCCESS;
}
