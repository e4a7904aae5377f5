// Local white balance: colour casts that change across the picture. For every pixel the colour of the light
// is estimated as an edge-preserving weighted mean of its neighbourhood (spatial Gaussian times an inverse
// luminance difference), and each channel moves away from that cast: a channel that dominates the
// neighbourhood is lowered, the weak ones are raised, a neutral neighbourhood leaves the pixel as it is.
#include <cstring>

#include "engine/core/codes.h"
#include "engine/core/curves.h"
#include "engine/core/mathutil.h"
#include "engine/core/params.h"
#include "engine/core/settings/calc.h"
#include "engine/core/settings/record.h"
#include "engine/core/vectorclones.h"
#include "engine/core/vectorintrinsics.h"
#include "engine/ops/colour/drivers.h"
#include "engine/ops/colour/edgetap.h"
#include "engine/ops/colour/quotient65535.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/frame/rgblanes.h"
#include "engine/ops/frame/valuebands.h"
#include "engine/ops/frame/window.h"

namespace localwhitebalance {

constexpr int kMaxRadius = 500;  // the window tables hold offsets -500 .. 500

struct State : MP_BandState {
    int radius = 1;    // e: rows -e .. e of the footprint
    int step = 1;      // f: the footprint's lattice step in rows and columns
    float strength = 0.0f;
    bool panorama = false;
    const MP_Window* window = nullptr;  // footprint rows (0 .. 500 each) and spatial weights
    float* range = nullptr;             // T, the run's range table (2 x 65536 entries)
    int blockWidth = 1;                 // columns per block of the interior pass
    MP_VectorLevel vector = MP_VECTOR_PLAIN;  // the hand-written kernel of the interior sums
};

// Rows a band works through at a time: the footprint rows a block of columns reads for them are read
// from memory once, so the taller the strip the less is read per pixel.
constexpr int kStripRows = 80;

// T[65536 + d] = 1 / (|d| / 65535 + 0.001), the range weight of a luminance difference d, and
// Q[i] = (i / 65535)^2, for the slice's values.
void tablesBand(TaskFuncParams t)
{
    float* range = MP_FrameState<State>(t).range;
    for (int j = t.first_row; j < t.end_row; ++j) {
        const float x = static_cast<float>(j) * MP_INV65535;
        MP_curveTable[j] = x * x;
        const float w = 1.0f / (static_cast<float>(j) / 65535.0f + 0.001f);
        range[MP_TABLE_SIZE + j] = w;
        range[MP_TABLE_SIZE - j] = w;
    }
}

// First row offset of the footprint of image row y, last row offset, as the lattice of the step gives
// them: outside panorama mode rows above the image are stepped over; in panorama mode the top rows start
// at row 0 itself. Rows never wrap.
inline void rowRange(const State& s, int y, int* first, int* last)
{
    const int e = s.radius, f = s.step;
    int y1 = -e;
    if (y + y1 < 0)
        y1 = s.panorama ? -y : y1 + f * ((-(y + y1) + f - 1) / f);
    *first = y1;
    *last = MP_min(e, s.height - 1 - y);
}

// The factors m of the three channels from the weighted channel sums of a neighbourhood: the corrected
// colour is c * m. A footprint without any sample keeps the pixel's own colour (m = 1).
inline void factors(const State& s, float sr, float sg, float sb, float sw, float* m)
{
    if (!(sw > 0.0f)) {
        m[0] = m[1] = m[2] = 1.0f;
        return;
    }
    // Squared channel means, scaled so the strongest is 1; v - a is then about 1 for every channel of a
    // neutral neighbourhood and larger for the weak channels of a tinted one.
    const float* square = MP_curveTable;
    float a[3] = {square[MP_FrameClamp16(sr / sw)], square[MP_FrameClamp16(sg / sw)],
                  square[MP_FrameClamp16(sb / sw)]};
    const float top = MP_fmax(a[0], MP_fmax(a[1], a[2]));
    if (top > 0.0f) {
        a[0] /= top;
        a[1] /= top;
        a[2] /= top;
    }
    const float v = 1.0f + (a[0] + a[1] + a[2]) * 0.33333f;
    const float keep = 1.0f - s.strength;
    for (int k = 0; k < 3; ++k) {
        const float d = v - a[k];
        m[k] = d * d * s.strength + keep;
    }
}

// The range weight T(d) of a luminance difference d, as the run's table holds it.
inline float rangeWeight(int d)
{
    const int a = d < 0 ? -d : d;
    return 1.0f / (static_cast<float>(a) / 65535.0f + 0.001f);
}

// The channel factors of pixel (x, y), one pixel at a time: the pixels whose footprint is clipped by an
// image edge or wraps around one.
inline void factorsAt(const State& s, int x, int y, float* m)
{
    const int width = s.width;
    const int f = s.step;
    const size_t w = static_cast<size_t>(width);
    const int l0 = s.luminancePlane[w * y + x];
    const float* range = s.range + MP_TABLE_SIZE - l0;  // range[l1] = T[65536 + l1 - l0]
    int y1, y2;
    rowRange(s, y, &y1, &y2);
    float sr = 0.0f, sg = 0.0f, sb = 0.0f, sw = 0.0f;
    for (int ky = y1; ky <= y2; ky += f) {
        const size_t row = w * static_cast<size_t>(y + ky);
        const unsigned short* pix = s.source + row * 3;
        const unsigned short* lum = s.luminancePlane + row;
        const float* spatial = s.window->weightRow(ky);
        const int l = s.window->reach(ky);
        if (!s.panorama) {
            int x1 = -l;
            if (x + x1 < 0)
                x1 += f * ((-(x + x1) + f - 1) / f);
            const int x2 = MP_min(l, width - 1 - x);
            for (int kx = x1; kx <= x2; kx += f) {
                const int col = x + kx;
                const float weight = range[lum[col]] * spatial[kx];
                sr += static_cast<float>(pix[3 * col]) * weight;
                sg += static_cast<float>(pix[3 * col + 1]) * weight;
                sb += static_cast<float>(pix[3 * col + 2]) * weight;
                sw += weight;
            }
        } else {
            int col = (x - l) % width;
            if (col < 0)
                col += width;
            for (int kx = -l; kx <= l; kx += f) {
                const float weight = range[lum[col]] * spatial[kx];
                sr += static_cast<float>(pix[3 * col]) * weight;
                sg += static_cast<float>(pix[3 * col + 1]) * weight;
                sb += static_cast<float>(pix[3 * col + 2]) * weight;
                sw += weight;
                col += f;
                if (col >= width)
                    col %= width;
            }
        }
    }
    factors(s, sr, sg, sb, sw, m);
}

// Work memory of one band: the channel factors of a strip of rows (three per pixel), then the sums and
// the luminances of one block of columns.
struct Scratch {
    float* factors;
    float* sums;  // red, green, blue and weight sums, blockWidth each
    int* lum;
};

inline size_t scratchFloats(int width, int blockWidth)
{
    return 3 * static_cast<size_t>(kStripRows) * static_cast<size_t>(width) + 5 * static_cast<size_t>(blockWidth);
}

// The weighted channel sums of the pixels first .. n - 1 of the block x0 .. x0 + n - 1 of row y, whose
// footprint rows all lie inside the image, into the block's sums. These are the sums of factorsAt, added
// pixel by pixel in the same order, but taken over the block one footprint sample offset at a time, so the
// inner loop runs over adjacent pixels (channel rows of the split copy) and vectorises; the range weight is
// computed as the table holds it.
MP_VECTOR_CLONES void plainSums(const State& s, int y, int x0, int first, int n, const Scratch& scratch)
{
    const size_t width = static_cast<size_t>(s.width);
    const int f = s.step;
    const size_t block = static_cast<size_t>(s.blockWidth);
    float* sr = scratch.sums;
    float* sg = sr + block;
    float* sb = sg + block;
    float* sw = sb + block;
    int* l0 = scratch.lum;
    const unsigned short* own = s.luminancePlane + width * y + x0;
    for (int i = first; i < n; ++i) {
        l0[i] = own[i];
        sr[i] = sg[i] = sb[i] = sw[i] = 0.0f;
    }
    int y1, y2;
    rowRange(s, y, &y1, &y2);
    for (int ky = y1; ky <= y2; ky += f) {
        const int row = y + ky;
        const unsigned short* lum = s.luminancePlane + width * row + x0;
        const unsigned short* red = s.window->planeRow(row, 0) + x0;
        const unsigned short* green = s.window->planeRow(row, 1) + x0;
        const unsigned short* blue = s.window->planeRow(row, 2) + x0;
        const float* spatial = s.window->weightRow(ky);
        const int l = s.window->reach(ky);
        for (int kx = -l; kx <= l; kx += f) {
            const float sp = spatial[kx];
            const unsigned short* L = lum + kx;
            const unsigned short* R = red + kx;
            const unsigned short* G = green + kx;
            const unsigned short* B = blue + kx;
            for (int i = first; i < n; ++i) {
                const float weight = rangeWeight(L[i] - l0[i]) * sp;
                sr[i] += static_cast<float>(R[i]) * weight;
                sg[i] += static_cast<float>(G[i]) * weight;
                sb[i] += static_cast<float>(B[i]) * weight;
                sw[i] += weight;
            }
        }
    }
}

#if MP_HAVE_VECTOR_KERNELS
// The footprint row `row` of the four planes, from column x.
using Rows = MP_EdgeTapRows;

inline Rows footprintRow(const State& s, int row, int x) { return MP_EdgeTapRowsAt(s, row, x); }

// Sixteen or eight adjacent 16-bit samples as 32-bit lanes.
MP_TARGET_AVX512 inline __m512i samples16(const unsigned short* p)
{
    return _mm512_cvtepu16_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)));
}

// A product the compiler may not fuse with the sum it feeds: a fused multiply-add rounds once where the
// plain loop rounds twice.
MP_TARGET_AVX512 inline __m512 product16(__m512 a, __m512 b)
{
    return _mm512_mul_round_ps(a, b, _MM_FROUND_CUR_DIRECTION);
}

// The range weights 1 / (a / 65535 + 0.001) of sixteen luminance differences a (as floats), with the two
// exact divisions the table is built with. (A division-free form, a corrected reciprocal and Newton steps,
// is no faster: the divider runs beside the adders, which are what the loop waits for.)
MP_TARGET_AVX512 inline __m512 rangeWeights16(__m512 a)
{
    const __m512 bias = _mm512_set1_ps(0.001f);
    const __m512 one = _mm512_set1_ps(1.0f);
    return _mm512_div_ps(one, _mm512_add_ps(_mm512_div_ps(a, _mm512_set1_ps(65535.0f)), bias));
}

// Sixteen samples where the lanes of `inside` lie inside the image, nothing read for the others.
template <bool Clipped>
MP_TARGET_AVX512 inline __m512i samplesIn(__mmask16 inside, const unsigned short* p)
{
    if (Clipped)
        return _mm512_cvtepu16_epi32(_mm256_maskz_loadu_epi16(inside, p));
    return samples16(p);
}

// plainSums with the loops the other way round: Groups groups of 16 (AVX-512) or 8 (AVX2) adjacent pixels
// from column x walk the whole footprint in plainSums' order with their four sums in registers, and store
// them once, at `sums` in rows of `stride` (red, green, blue, weight). Per tap and pixel the same operations
// as plainSums: the range weight from two exact divisions, then separate products and sums. Two groups at a
// time give the processor independent work while one group's weight is still being computed. Clipped:
// pixels near the left or right edge (outside panorama mode); a lane adds a sample only where it lies
// inside the image, as factorsAt steps over the columns outside, and reads nothing outside. The taps at
// which every lane of the groups lies inside (most of them) take the unclipped step.
template <int Groups, bool Clipped>
MP_TARGET_AVX512 void groupSums512(const State& s, int y, int x, float* sums, size_t stride)
{
    const int f = s.step;
    const __m512i lanes = _mm512_add_epi32(_mm512_set1_epi32(x), _mm512_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7, 8, 9,
                                                                                    10, 11, 12, 13, 14, 15));
    const __m512i last = _mm512_set1_epi32(s.width - 1);
    __m512i l0[Groups];
    __m512 sr[Groups], sg[Groups], sb[Groups], sw[Groups];
    const unsigned short* own = s.luminancePlane + static_cast<size_t>(s.width) * y + x;
    for (int g = 0; g < Groups; ++g) {
        l0[g] = samples16(own + 16 * g);
        sr[g] = sg[g] = sb[g] = sw[g] = _mm512_setzero_ps();
    }
    int y1, y2;
    rowRange(s, y, &y1, &y2);
    for (int ky = y1; ky <= y2; ky += f) {
        const Rows r = footprintRow(s, y + ky, x);
        const float* spatial = s.window->weightRow(ky);
        const int l = s.window->reach(ky);
        // Clipped: the taps at which no lane lies inside the image are stepped over.
        int first = -l, end = l;
        if (Clipped) {
            const int low = -x - (16 * Groups - 1);
            if (first < low)
                first += f * ((low - first + f - 1) / f);
            end = MP_min(l, s.width - 1 - x);
        }
        for (int kx = first; kx <= end; kx += f) {
            const __m512 sp = _mm512_set1_ps(spatial[kx]);
            if (Clipped && x + kx >= 0 && x + kx + 16 * Groups <= s.width) {
                for (int g = 0; g < Groups; ++g) {
                    const int at = kx + 16 * g;
                    const __m512i d = _mm512_abs_epi32(_mm512_sub_epi32(samples16(r.lum + at), l0[g]));
                    const __m512 weight = product16(rangeWeights16(_mm512_cvtepi32_ps(d)), sp);
                    sr[g] = _mm512_add_ps(sr[g], product16(_mm512_cvtepi32_ps(samples16(r.red + at)), weight));
                    sg[g] = _mm512_add_ps(sg[g], product16(_mm512_cvtepi32_ps(samples16(r.green + at)), weight));
                    sb[g] = _mm512_add_ps(sb[g], product16(_mm512_cvtepi32_ps(samples16(r.blue + at)), weight));
                    sw[g] = _mm512_add_ps(sw[g], weight);
                }
                continue;
            }
            for (int g = 0; g < Groups; ++g) {
                const int at = kx + 16 * g;
                __mmask16 inside = 0xffff;
                if (Clipped) {
                    const __m512i col = _mm512_add_epi32(lanes, _mm512_set1_epi32(at));
                    inside = _mm512_cmpge_epi32_mask(col, _mm512_setzero_si512()) & _mm512_cmple_epi32_mask(col, last);
                    if (!inside)
                        continue;
                }
                const __m512i d = _mm512_abs_epi32(_mm512_sub_epi32(samplesIn<Clipped>(inside, r.lum + at), l0[g]));
                const __m512 weight = product16(rangeWeights16(_mm512_cvtepi32_ps(d)), sp);
                const __m512 pr = product16(_mm512_cvtepi32_ps(samplesIn<Clipped>(inside, r.red + at)), weight);
                const __m512 pg = product16(_mm512_cvtepi32_ps(samplesIn<Clipped>(inside, r.green + at)), weight);
                const __m512 pb = product16(_mm512_cvtepi32_ps(samplesIn<Clipped>(inside, r.blue + at)), weight);
                if (Clipped) {
                    sr[g] = _mm512_mask_add_ps(sr[g], inside, sr[g], pr);
                    sg[g] = _mm512_mask_add_ps(sg[g], inside, sg[g], pg);
                    sb[g] = _mm512_mask_add_ps(sb[g], inside, sb[g], pb);
                    sw[g] = _mm512_mask_add_ps(sw[g], inside, sw[g], weight);
                } else {
                    sr[g] = _mm512_add_ps(sr[g], pr);
                    sg[g] = _mm512_add_ps(sg[g], pg);
                    sb[g] = _mm512_add_ps(sb[g], pb);
                    sw[g] = _mm512_add_ps(sw[g], weight);
                }
            }
        }
    }
    for (int g = 0; g < Groups; ++g) {
        _mm512_storeu_ps(sums + 16 * g, sr[g]);
        _mm512_storeu_ps(sums + stride + 16 * g, sg[g]);
        _mm512_storeu_ps(sums + 2 * stride + 16 * g, sb[g]);
        _mm512_storeu_ps(sums + 3 * stride + 16 * g, sw[g]);
    }
}

// One footprint tap of eight adjacent pixels (own luminances l0) against the eight samples lum, red,
// green, blue at spatial weight sp, into their sums: per sample and pixel the operations of plainSums in
// its order. Of the range weight's two divisions the first, d / 65535, is taken from two products and a
// sum that round to the same quotient (MP_Quotient65535x8); the division unit, which the loop waits for,
// then has one division a sample instead of two.
MP_TARGET_AVX2 inline void tap256(__m256 sp, __m256i lum, __m256i red, __m256i green, __m256i blue, __m256i l0,
                                  __m256& sr, __m256& sg, __m256& sb, __m256& sw)
{
    const __m256i d = _mm256_abs_epi32(_mm256_sub_epi32(lum, l0));
    const __m256 t = _mm256_add_ps(MP_Quotient65535x8(_mm256_cvtepi32_ps(d)), _mm256_set1_ps(0.001f));
    const __m256 weight = _mm256_mul_ps(_mm256_div_ps(_mm256_set1_ps(1.0f), t), sp);
    sr = _mm256_add_ps(sr, _mm256_mul_ps(_mm256_cvtepi32_ps(red), weight));
    sg = _mm256_add_ps(sg, _mm256_mul_ps(_mm256_cvtepi32_ps(green), weight));
    sb = _mm256_add_ps(sb, _mm256_mul_ps(_mm256_cvtepi32_ps(blue), weight));
    sw = _mm256_add_ps(sw, weight);
}

template <int Groups>
MP_TARGET_AVX2 void groupSums256(const State& s, int y, int x, float* sums)
{
    const size_t block = static_cast<size_t>(s.blockWidth);
    const int f = s.step;
    __m256i l0[Groups];
    __m256 sr[Groups], sg[Groups], sb[Groups], sw[Groups];
    const unsigned short* own = s.luminancePlane + static_cast<size_t>(s.width) * y + x;
    for (int g = 0; g < Groups; ++g) {
        l0[g] = MP_Samples8(own + 8 * g);
        sr[g] = sg[g] = sb[g] = sw[g] = _mm256_setzero_ps();
    }
    int y1, y2;
    rowRange(s, y, &y1, &y2);
    for (int ky = y1; ky <= y2; ky += f) {
        const Rows r = footprintRow(s, y + ky, x);
        const float* spatial = s.window->weightRow(ky);
        const int l = s.window->reach(ky);
        for (int kx = -l; kx <= l; kx += f) {
            const __m256 sp = _mm256_set1_ps(spatial[kx]);
            for (int g = 0; g < Groups; ++g) {
                const int at = kx + 8 * g;
                tap256(sp, MP_Samples8(r.lum + at), MP_Samples8(r.red + at), MP_Samples8(r.green + at), MP_Samples8(r.blue + at),
                       l0[g], sr[g], sg[g], sb[g], sw[g]);
            }
        }
    }
    for (int g = 0; g < Groups; ++g) {
        _mm256_storeu_ps(sums + 8 * g, sr[g]);
        _mm256_storeu_ps(sums + block + 8 * g, sg[g]);
        _mm256_storeu_ps(sums + 2 * block + 8 * g, sb[g]);
        _mm256_storeu_ps(sums + 3 * block + 8 * g, sw[g]);
    }
}

// One tap of eight pixels near an edge of which only some lanes' samples lie inside the image (columns x
// + at .. x + at + 7 against 0 .. width - 1), through MP_EdgeTap: the sums of the lanes outside are kept.
MP_TARGET_AVX2 inline void partialTap256(const State& s, const Rows& r, int x, int at, __m256 sp, __m256i l0,
                                         __m256& sr, __m256& sg, __m256& sb, __m256& sw)
{
    MP_EdgeTap tap;
    if (!MP_EdgeTapGather(r.lum + at, r.red + at, r.green + at, r.blue + at, x + at, s.width, tap))
        return;
    __m256 nr = sr, ng = sg, nb = sb, nw = sw;
    tap256(sp, MP_Samples8(tap.part[0]), MP_Samples8(tap.part[1]), MP_Samples8(tap.part[2]), MP_Samples8(tap.part[3]), l0, nr, ng,
           nb, nw);
    const __m256 keep = MP_EdgeTapKeep(tap);
    sr = _mm256_blendv_ps(sr, nr, keep);
    sg = _mm256_blendv_ps(sg, ng, keep);
    sb = _mm256_blendv_ps(sb, nb, keep);
    sw = _mm256_blendv_ps(sw, nw, keep);
}

// groupSums256 for pixels near the left or right edge (outside panorama mode), with factorsAt's clipping:
// a lane adds a sample only where it lies inside the image. The taps at which no lane lies inside are
// stepped over, those at which every lane does take the plain step (sums in registers), and the few others
// partialTap256. Sums at `sums` in rows of `stride`.
template <int Groups>
MP_TARGET_AVX2 void edgeGroupSums256(const State& s, int y, int x, float* sums, size_t stride)
{
    const int f = s.step;
    __m256i l0[Groups];
    __m256 sr[Groups], sg[Groups], sb[Groups], sw[Groups];
    const unsigned short* own = s.luminancePlane + static_cast<size_t>(s.width) * y + x;
    for (int g = 0; g < Groups; ++g) {
        l0[g] = MP_Samples8(own + 8 * g);
        sr[g] = sg[g] = sb[g] = sw[g] = _mm256_setzero_ps();
    }
    int y1, y2;
    rowRange(s, y, &y1, &y2);
    for (int ky = y1; ky <= y2; ky += f) {
        const Rows r = footprintRow(s, y + ky, x);
        const float* spatial = s.window->weightRow(ky);
        const int l = s.window->reach(ky);
        int first = -l;
        const int low = -x - (8 * Groups - 1);
        if (first < low)
            first += f * ((low - first + f - 1) / f);
        const int end = MP_min(l, s.width - 1 - x);
        for (int kx = first; kx <= end; kx += f) {
            const __m256 sp = _mm256_set1_ps(spatial[kx]);
            if (x + kx >= 0 && x + kx + 8 * Groups <= s.width) {
                for (int g = 0; g < Groups; ++g) {
                    const int at = kx + 8 * g;
                    tap256(sp, MP_Samples8(r.lum + at), MP_Samples8(r.red + at), MP_Samples8(r.green + at),
                           MP_Samples8(r.blue + at), l0[g], sr[g], sg[g], sb[g], sw[g]);
                }
            } else {
                for (int g = 0; g < Groups; ++g)
                    partialTap256(s, r, x, kx + 8 * g, sp, l0[g], sr[g], sg[g], sb[g], sw[g]);
            }
        }
    }
    for (int g = 0; g < Groups; ++g) {
        _mm256_storeu_ps(sums + 8 * g, sr[g]);
        _mm256_storeu_ps(sums + stride + 8 * g, sg[g]);
        _mm256_storeu_ps(sums + 2 * stride + 8 * g, sb[g]);
        _mm256_storeu_ps(sums + 3 * stride + 8 * g, sw[g]);
    }
}

// Whole groups of the block x0 .. x0 + n - 1 through the kernel of the run's level, widest groups first,
// and a block that ends inside a group with one more group flush with its end (its pixels before that are
// summed again, to the same values); returns the number of pixels done from the start of the block, the
// rest (of a block narrower than a group) is left to plainSums.
inline int vectorSums(const State& s, int y, int x0, int n, const Scratch& scratch)
{
    int i = 0;
    const size_t stride = static_cast<size_t>(s.blockWidth);
    if (s.vector == MP_VECTOR_AVX512) {
        for (; i + 32 <= n; i += 32)
            groupSums512<2, false>(s, y, x0 + i, scratch.sums + i, stride);
        for (; i + 16 <= n; i += 16)
            groupSums512<1, false>(s, y, x0 + i, scratch.sums + i, stride);
        if (i < n && n >= 16) {
            groupSums512<1, false>(s, y, x0 + n - 16, scratch.sums + n - 16, stride);
            i = n;
        }
    } else if (s.vector == MP_VECTOR_AVX2) {
        for (; i + 16 <= n; i += 16)
            groupSums256<2>(s, y, x0 + i, scratch.sums + i);
        for (; i + 8 <= n; i += 8)
            groupSums256<1>(s, y, x0 + i, scratch.sums + i);
        if (i < n && n >= 8) {
            groupSums256<1>(s, y, x0 + n - 8, scratch.sums + n - 8);
            i = n;
        }
    }
    return i;
}
// The factors of 16 adjacent pixels from their sums at `sums` in rows of `stride` (red, green, blue, weight),
// into m (three per pixel): the same operations per pixel, the table of squares computed as it is filled.
MP_TARGET_AVX512 void factors16(const State& s, const float* sums, size_t stride, float* m)
{
    const __m512 zero = _mm512_setzero_ps();
    const __m512 one = _mm512_set1_ps(1.0f);
    const __m512 sw = _mm512_loadu_ps(sums + 3 * stride);
    __m512 a[3];
    for (int k = 0; k < 3; ++k) {
        // clamp16: v > 0 ? v : 0, then v < 65535 ? v : 65535, as the operand order of max and min gives it
        __m512 q = _mm512_div_ps(_mm512_loadu_ps(sums + k * stride), sw);
        q = _mm512_min_ps(_mm512_max_ps(q, zero), _mm512_set1_ps(65535.0f));
        const __m512 x = product16(_mm512_cvtepi32_ps(_mm512_cvttps_epi32(q)), _mm512_set1_ps(MP_INV65535));
        a[k] = product16(x, x);
    }
    const __m512 top = _mm512_max_ps(a[0], _mm512_max_ps(a[1], a[2]));
    const __mmask16 positive = _mm512_cmp_ps_mask(top, zero, _CMP_GT_OQ);
    for (int k = 0; k < 3; ++k)
        a[k] = _mm512_mask_div_ps(a[k], positive, a[k], top);
    const __m512 v =
        _mm512_add_ps(one, product16(_mm512_add_ps(_mm512_add_ps(a[0], a[1]), a[2]), _mm512_set1_ps(0.33333f)));
    const __m512 strength = _mm512_set1_ps(s.strength);
    const __m512 keep = _mm512_set1_ps(1.0f - s.strength);
    const __mmask16 sampled = _mm512_cmp_ps_mask(sw, zero, _CMP_GT_OQ);
    alignas(64) float out[3][16];
    for (int k = 0; k < 3; ++k) {
        const __m512 d = _mm512_sub_ps(v, a[k]);
        const __m512 mk = _mm512_add_ps(product16(product16(d, d), strength), keep);
        _mm512_store_ps(out[k], _mm512_mask_blend_ps(sampled, one, mk));
    }
    for (int i = 0; i < 16; ++i) {
        m[3 * i] = out[0][i];
        m[3 * i + 1] = out[1][i];
        m[3 * i + 2] = out[2][i];
    }
}

// The channel factors of the 16 x Groups edge pixels from x of row y through the clipped kernel, into m.
template <int Groups>
void edgeGroupFactors(const State& s, int x, int y, float* m)
{
    float sums[4 * 16 * Groups];
    groupSums512<Groups, true>(s, y, x, sums, 16 * Groups);
    for (int g = 0; g < Groups; ++g)
        factors16(s, sums + 16 * g, 16 * Groups, m + 48 * g);
}

// The channel factors of the 8 x Groups edge pixels from x of row y through the clipped AVX2 kernel, into m.
template <int Groups>
void edgeGroupFactors256(const State& s, int x, int y, float* m)
{
    constexpr int n = 8 * Groups;
    float sums[4 * n];
    edgeGroupSums256<Groups>(s, y, x, sums, n);
    for (int i = 0; i < n; ++i)
        factors(s, sums[i], sums[n + i], sums[2 * n + i], sums[3 * n + i], m + 3 * i);
}

// The factors of the pixels 0 .. done - 1 of a block, whose sums the kernel of the run's level stored;
// returns how many it did.
inline int vectorFactors(const State& s, int done, const Scratch& scratch, float* m)
{
    if (s.vector != MP_VECTOR_AVX512 || done < 16)
        return 0;
    const size_t stride = static_cast<size_t>(s.blockWidth);
    int i = 0;
    for (; i + 16 <= done; i += 16)
        factors16(s, scratch.sums + i, stride, m + 3 * i);
    if (i < done)
        factors16(s, scratch.sums + done - 16, stride, m + 3 * (done - 16));
    return done;
}
#else
inline int vectorSums(const State&, int, int, int, const Scratch&) { return 0; }
inline int vectorFactors(const State&, int, const Scratch&, float*) { return 0; }
template <int Groups>
inline void edgeGroupFactors(const State&, int, int, float*)
{
}
template <int Groups>
inline void edgeGroupFactors256(const State&, int, int, float*)
{
}
#endif

// A strip row scaled by its channel factors: out = in * m as the plain loop of the operators converts.
MP_VECTOR_CLONES void scaleRow(const unsigned short* __restrict in, const float* __restrict m,
                               unsigned short* __restrict out, size_t count)
{
    for (size_t i = 0; i < count; ++i)
        out[i] = MP_FrameTo16(in[i] * MP_INV65535 * m[i]);
}

// The channel factors of the pixels x0 .. x1 - 1 of row y, whose footprint rows all lie inside the image,
// into m (three per pixel): whole pixel groups through the run's vector kernel, the rest by plainSums.
void factorsInterior(const State& s, int y, int x0, int x1, float* m, const Scratch& scratch)
{
    const int n = x1 - x0;
    const int done = vectorSums(s, y, x0, n, scratch);
    if (done < n)
        plainSums(s, y, x0, done, n, scratch);
    const size_t block = static_cast<size_t>(s.blockWidth);
    const float* sr = scratch.sums;
    for (int i = vectorFactors(s, done, scratch, m); i < n; ++i)
        factors(s, sr[i], sr[block + i], sr[2 * block + i], sr[3 * block + i], m + 3 * i);
}

// The channel factors of the edge pixels start .. end - 1 of row y into m (three per pixel, from start):
// with the AVX-512 kernel outside panorama mode in whole groups of 32 and 16 and a last group flush with
// the end, or the AVX2 kernel in groups of 16 and 8 the same way, otherwise (and on a side narrower than a
// group) one pixel at a time.
void edgeFactors(const State& s, int y, int start, int end, float* m)
{
    int x = start;
    if (s.vector == MP_VECTOR_AVX512 && !s.panorama) {
        for (; x + 32 <= end; x += 32)
            edgeGroupFactors<2>(s, x, y, m + 3 * (x - start));
        for (; x + 16 <= end; x += 16)
            edgeGroupFactors<1>(s, x, y, m + 3 * (x - start));
        if (x < end && end - start >= 16) {
            edgeGroupFactors<1>(s, end - 16, y, m + 3 * (end - 16 - start));
            x = end;
        }
    } else if (s.vector == MP_VECTOR_AVX2 && !s.panorama) {
        for (; x + 16 <= end; x += 16)
            edgeGroupFactors256<2>(s, x, y, m + 3 * (x - start));
        for (; x + 8 <= end; x += 8)
            edgeGroupFactors256<1>(s, x, y, m + 3 * (x - start));
        if (x < end && end - start >= 8) {
            edgeGroupFactors256<1>(s, end - 8, y, m + 3 * (end - 8 - start));
            x = end;
        }
    }
    for (; x < end; ++x)
        factorsAt(s, x, y, m + 3 * (x - start));
}

// The channel factors of a band in strips of rows: the edge columns of each side, then the interior in
// column blocks, then the strip's pixels scaled by them (through the blend when there is one). On each
// side and in each block the rows one step apart come one after another, since they read the same
// footprint rows but one.
template <bool Blend>
void correctBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const int width = s.width;
    float* base = s.window->band(t.band_index);
    float* sums = base + 3 * static_cast<size_t>(kStripRows) * width;
    const Scratch scratch{base, sums, reinterpret_cast<int*>(sums + 4 * static_cast<size_t>(s.blockWidth))};
    auto factor = [&](int x, int row) { return scratch.factors + 3 * (static_cast<size_t>(row) * width + x); };
    const MP_WindowSpan interior = MP_WindowInterior(width, s.window->widest());
    MP_WindowStrips(
        t, width, interior, s.blockWidth, {kStripRows, s.step},
        [&](int y, int row, int start, int end) { edgeFactors(s, y, start, end, factor(start, row)); },
        [&](int y, int row, int x0, int x1) { factorsInterior(s, y, x0, x1, factor(x0, row), scratch); },
        [&](int first, int end) {
            if (Blend) {
                MP_WindowBlendRows(s, t, first, end, [&](const unsigned short*, const float* c, float* r, int x,
                                                         int y) {
                    const float* m = factor(x, y - first);
                    r[0] = c[0] * m[0];
                    r[1] = c[1] * m[1];
                    r[2] = c[2] * m[2];
                });
                return;
            }
            const size_t rowLength = static_cast<size_t>(width) * 3;
            for (int y = first; y < end; ++y)
                scaleRow(s.source + rowLength * y, factor(0, y - first), s.destination + rowLength * y, rowLength);
        });
}

// The 16-bit luminance plane, kept between runs.
unsigned short* luminancePlane(uint64_t pixels)
{
    static thread_local MP_FrameBlock block;
    return static_cast<unsigned short*>(block.get(pixels * sizeof(unsigned short)));
}

}  // namespace localwhitebalance

int MP_calcPixelLocalWhitebalance(int width, int height, unsigned short* source, unsigned short* destination,
                                  int, int, MP_Params* params)
{
    using namespace localwhitebalance;
    const uint64_t pixels = MP_FramePixels(width, height);
    if (pixels == 0)
        return MP_SUCCESS;

    // Radius in pixels of the rendered image, at most the reach of the window tables; the loop step thins
    // wide footprints, and the radius is a whole number of steps (at least 1).
    const float scaled = params->p[0][0] * 500.0f * params->previewscalingfactor * params->unit_kernel_multiplier;
    int e = scaled >= static_cast<float>(kMaxRadius) ? kMaxRadius : (scaled > 0.0f ? static_cast<int>(scaled) : 0);
    const int f = MP_max(1, MP_calcLoopstep(params->loopstep, e, params));
    e = MP_max(1, e - e % f);

    // In place the neighbourhood sums must still read the source: the result then goes to the scratch
    // buffer and is copied at the end.
    unsigned short* output = destination;
    if (source == destination) {
        output = static_cast<unsigned short*>(MP_FrameScratch(pixels * 6));
        if (!output)
            return MP_OUTOFMEMORY;
    }
    unsigned short* luminance = luminancePlane(pixels);
    if (!luminance)
        return MP_OUTOFMEMORY;

    State s;
    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FrameSetImages(s, width, height, source, output, params);
    s.luminancePlane = luminance;
    s.radius = e;
    s.step = f;
    s.strength = params->p[1][0] * 0.45f;
    s.panorama = params->panoramamode != 0;
    s.vector = MP_VectorLevelNow();
    // Footprint rows from the record's table, kept inside the window tables; the window is filled as wide
    // as the widest row, with the Gaussian of the radius e.
    static thread_local MP_Window window;
    window.setFootprint(params, e, [](int l) { return MP_clampInt(l, 0, kMaxRadius); });
    s.window = &window;
    static thread_local MP_FrameBlock rangeBlock;
    s.range = static_cast<float*>(rangeBlock.get(2 * MP_TABLE_SIZE * sizeof(float)));
    if (!s.range)
        return MP_OUTOFMEMORY;

    MP_FrameRunRows(MP_calcLuminanceBand, MP_FrameTask(s), height, MP_FrameBandCount());
    if (!window.fillWeights(65535.0f / static_cast<float>(e * 2 * e)))
        return MP_OUTOFMEMORY;
    MP_FrameRunValueBands(tablesBand, MP_FrameTask(s), MP_FrameValueSlices());

    // Column blocks of 512: the footprint rows a block reads for one row, in the four channel and
    // luminance rows, stay in the second-level cache for the rows one step below it.
    s.blockWidth = 512;
    if (!window.preparePlanes(source, width, height) ||
        !window.prepareBands(MP_FrameBandCount(), scratchFloats(width, s.blockWidth)))
        return MP_OUTOFMEMORY;
    if (const int r = MP_FrameRunPasses(s.blend ? correctBand<true> : correctBand<false>, MP_FrameTask(s), height, 1);
        r != MP_SUCCESS)
        return r;

    if (output != destination)
        std::memcpy(destination, output, pixels * 6);
    return MP_SUCCESS;
}
