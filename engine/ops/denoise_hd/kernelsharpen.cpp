// Kernel sharpen: camera-shake reduction without a model of the blur. At several radii, largest first, an
// image-wide kernel is estimated from the image's self-similarity (K(dx, dy) = 1 - the RMS change of the
// grey plane or of its detail mask under the shift (dx, dy)), shaped, thresholded and turned into 8-bit
// weights; each pixel is then multiplied by O = 1 - (B / ((g + 1) N) - 1) W, B / N being the kernel mean
// of the grey plane around it and g its own grey, weighted by a noise table of the detail mask and damped
// where the change is large. The luminance variant scales the three channels by one factor, the colour
// variant runs the levels per channel on that channel.
//
// A run with a separate destination copies the source there first and works in place on it: every level
// corrects the previous level's result, as an in-place run does, and the caller's source is never written.
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/core/buffers.h"
#include "engine/core/codes.h"
#include "engine/core/mathutil.h"
#include "engine/core/curves.h"
#include "engine/core/progress.h"
#include "engine/core/services/mirror.h"
#include "engine/core/settings/calc.h"
#include "engine/core/vectorintrinsics.h"
#include "engine/ops/denoise_hd/drivers.h"
#include "engine/ops/denoise_hd/sharpen.h"
#include "engine/ops/frame/rgblanes.h"
#include "engine/ops/frame/valuebands.h"
#include "engine/ops/init.h"
#include "engine/ops/masks/mask_core.h"

namespace kernelsharpen {

constexpr int kLayerBlock = 7;
constexpr int kGeometryBlock = 8;
constexpr float k16 = MP_INV65535;

// The kernel arrays of a run, sized for the largest radius; row dy, column dx at (dy + M) * (2M + 1) + dx + M.
struct Kernel {
    int maxRadius = 0;
    int side = 0;
    std::vector<float> taps;
    std::vector<int> weights;
    std::vector<int> first, last;
    // For the vector correction: per row the non-zero pairs of adjacent weights from first to last (dx of
    // the left one; both 16-bit weights in one 32-bit word, the left one low) and where the row's pairs
    // start, and per row the weights' running sums from the row's start (side + 1 entries a row).
    std::vector<int> pairDx, pairWeights, pairStart;
    std::vector<uint32_t> running;

    bool get(int radius)
    {
        if (MP_AllocationRefused())
            return false;
        maxRadius = radius;
        side = 2 * radius + 1;
        taps.assign(static_cast<size_t>(side) * side, 0.0f);
        weights.assign(static_cast<size_t>(side) * side, 0);
        first.assign(side, 0);
        last.assign(side, 0);
        pairDx.assign(static_cast<size_t>(side) * (side + 1) / 2, 0);
        pairWeights.assign(pairDx.size(), 0);
        pairStart.assign(side + 1, 0);
        running.assign(static_cast<size_t>(side) * (side + 1), 0);
        return true;
    }
    size_t at(int dx, int dy) const { return static_cast<size_t>(dy + maxRadius) * side + dx + maxRadius; }
};

}  // namespace kernelsharpen

// Noise table entries [first, end): 1 - S + S sqrt(i / 65535).
void MP_calcSharpenNoiseTableBand(TaskFuncParams t)
{
    const MP_SharpenState& s = MP_FrameState<MP_SharpenState>(t);
    const float S = s.noiseWeight;
    for (int i = t.first_row; i < t.end_row; ++i)
        MP_sharpenNoiseTable[i] = 1.0f - S + S * std::sqrt(static_cast<float>(i) / 65535.0f);
}

// Final blend of the corrected destination over the source copy (the state's source).
void MP_calcKernelSharpenBlendBand(TaskFuncParams t)
{
    const MP_SharpenState& s = MP_FrameState<MP_SharpenState>(t);
    const size_t w = static_cast<size_t>(s.width);
    MP_FrameBlendRows(s, t, [&s, w](const unsigned short*, const float*, float* r, int x, int y) {
        const unsigned short* d = s.destination + (w * y + x) * 3;
        r[0] = d[0] * MP_INV65535, r[1] = d[1] * MP_INV65535, r[2] = d[2] * MP_INV65535;
    });
}

namespace kernelsharpen {

// Channel `channel` of the state's source into the luminance plane.
void channelPlaneBand(TaskFuncParams t)
{
    const MP_SharpenState& s = MP_FrameState<MP_SharpenState>(t);
    const size_t w = static_cast<size_t>(s.width);
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* in = s.source + w * 3 * y + s.channel;
        unsigned short* out = s.luminancePlane + w * y;
        for (size_t x = 0; x < w; ++x)
            out[x] = in[3 * x];
    }
}

// Kernel rows dy = first_row - radius .. end_row - 1 - radius of the estimate.
struct EstimateState : MP_SharpenState {
    Kernel* k = nullptr;
    bool vector = false;
};

// The lattice of the estimate: u x o samples d apart from (r + 1, r + 1), and their count for the mean.
struct Lattice {
    int u, o, d;
    float n;
};

Lattice latticeOf(const EstimateState& s)
{
    const int r = s.radius, d = s.step;
    const int hx = s.width / 2 - r - 1, hy = s.height / 2 - r - 1;
    const int u = hx < 0 ? 0 : 2 * hx / d + 1;
    const int o = hy < 0 ? 0 : 2 * hy / d + 1;
    return {u, o, d, MP_fmax(0.001f, static_cast<float>(u) * static_cast<float>(o))};
}

// The tap (dx, dy) from its sum of squared changes.
void putTap(const EstimateState& s, const Lattice& l, int dx, int dy, float sum)
{
    s.k->taps[s.k->at(dx, dy)] = 1.0f - std::sqrt(sum / l.n);
}

void estimatePlain(const EstimateState& s, const Lattice& l, int dy, int dxFrom, int dxTo)
{
    const int r = s.radius, d = l.d;
    const size_t w = static_cast<size_t>(s.width);
    const float c = s.typ;
    const bool greyOnly = c < 0.001f, maskOnly = c > 0.999f;
    for (int dx = dxFrom; dx <= dxTo; ++dx) {
        float sum = 0.0f;
        for (int i = 0; i < l.o; ++i) {
            const int y = r + 1 + i * d;
            const size_t at = w * y, to = w * (y + dy);
            for (int j = 0; j < l.u; ++j) {
                const int x = r + 1 + j * d;
                float delta;
                const float dg = (static_cast<float>(s.luminancePlane[to + x + dx]) -
                                  static_cast<float>(s.luminancePlane[at + x])) * k16;
                if (greyOnly) {
                    delta = dg;
                } else {
                    const float dm = (static_cast<float>(s.mask[to + x + dx]) - static_cast<float>(s.mask[at + x])) * k16;
                    delta = maskOnly ? dm : (1.0f - c) * dg + c * dm;
                }
                sum += delta * delta;
            }
        }
        putTap(s, l, dx, dy, sum);
    }
}

#if MP_HAVE_VECTOR_KERNELS
enum class Change { Grey, Mask, Both };

// Eight 16-bit samples from p as floats.
MP_TARGET_AVX2 inline __m256 floats8(const unsigned short* p)
{
    return _mm256_cvtepi32_ps(_mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p))));
}

// The sums of Groups groups of eight adjacent shifts dx0[g] .. dx0[g] + 7 of row dy: each lane walks the
// lattice in the plain loop's order with the plain loop's operations.
template <Change C, int Groups>
MP_TARGET_AVX2 void estimateGroups(const EstimateState& s, const Lattice& l, int dy, const int* dx0)
{
    const int r = s.radius, d = l.d;
    const size_t w = static_cast<size_t>(s.width);
    const __m256 scale = _mm256_set1_ps(k16);
    const __m256 cg = _mm256_set1_ps(1.0f - s.typ), cm = _mm256_set1_ps(s.typ);
    __m256 sum[Groups];
    for (int g = 0; g < Groups; ++g)
        sum[g] = _mm256_setzero_ps();
    for (int i = 0; i < l.o; ++i) {
        const int y = r + 1 + i * d;
        const size_t at = w * y, to = w * (y + dy);
        for (int j = 0; j < l.u; ++j) {
            const int x = r + 1 + j * d;
            const __m256 g0 = _mm256_set1_ps(static_cast<float>(s.luminancePlane[at + x]));
            const __m256 m0 = _mm256_set1_ps(static_cast<float>(s.mask[at + x]));
            for (int g = 0; g < Groups; ++g) {
                const size_t shifted = to + x + dx0[g];
                __m256 delta = _mm256_setzero_ps();
                if (C != Change::Mask)
                    delta = _mm256_mul_ps(_mm256_sub_ps(floats8(s.luminancePlane + shifted), g0), scale);
                if (C != Change::Grey) {
                    const __m256 dm = _mm256_mul_ps(_mm256_sub_ps(floats8(s.mask + shifted), m0), scale);
                    delta = C == Change::Mask ? dm : _mm256_add_ps(_mm256_mul_ps(cg, delta), _mm256_mul_ps(cm, dm));
                }
                sum[g] = _mm256_add_ps(sum[g], _mm256_mul_ps(delta, delta));
            }
        }
    }
    for (int g = 0; g < Groups; ++g) {
        alignas(32) float lanes[8];
        _mm256_store_ps(lanes, sum[g]);
        for (int k = 0; k < 8; ++k)
            putTap(s, l, dx0[g] + k, dy, lanes[k]);
    }
}

// Row dy in groups of eight shifts, four groups at a time; the last group ends at dx = r (it may repeat
// shifts of the one before, with the same result), so no lane reads beyond the row.
template <Change C>
MP_TARGET_AVX2 void estimateRowAVX2(const EstimateState& s, const Lattice& l, int dy)
{
    const int r = s.radius;
    int starts[4];
    for (int dx = -r; dx <= r;) {
        int groups = 0;
        while (groups < 4 && dx <= r) {
            starts[groups++] = MP_min(dx, r - 7);
            dx += 8;
        }
        switch (groups) {
        case 4: estimateGroups<C, 4>(s, l, dy, starts); break;
        case 3: estimateGroups<C, 3>(s, l, dy, starts); break;
        case 2: estimateGroups<C, 2>(s, l, dy, starts); break;
        default: estimateGroups<C, 1>(s, l, dy, starts); break;
        }
    }
}
#endif

void estimateBand(TaskFuncParams t)
{
    const EstimateState& s = MP_FrameState<EstimateState>(t);
    const int r = s.radius;
    const Lattice l = latticeOf(s);
    const float c = s.typ;
    for (int dy = t.first_row - r; dy < t.end_row - r; ++dy) {
#if MP_HAVE_VECTOR_KERNELS
        // At least one group of eight shifts.
        if (s.vector && 2 * r + 1 >= 8) {
            if (c < 0.001f)
                estimateRowAVX2<Change::Grey>(s, l, dy);
            else if (c > 0.999f)
                estimateRowAVX2<Change::Mask>(s, l, dy);
            else
                estimateRowAVX2<Change::Both>(s, l, dy);
            continue;
        }
#endif
        estimatePlain(s, l, dy, -r, r);
    }
}

// Shapes the estimated taps of radius r into integer weights and row extents; returns the taps kept.
int shape(Kernel& k, int r, float gamma, float q)
{
    float kmin = 1.0f, kmax = 0.0f;
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx) {
            const float v = k.taps[k.at(dx, dy)];
            if (v > 0.0f && v < kmin)
                kmin = v;
            if (v > kmax)
                kmax = v;
        }
    float range = kmax - kmin;
    if (range <= 0.0f)
        range = 1.0f;
    const float r2 = 2.0f * static_cast<float>(r) * static_cast<float>(r);
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx) {
            float& v = k.taps[k.at(dx, dy)];
            const float base = (v - kmin) / range;
            // Taps below the smallest positive one (only 0 can be) would give no real power: they drop out.
            v = base > 0.0f ? std::pow(base, gamma) : 0.0f;
            const float radial = r2 > 0.0f ? static_cast<float>(dx * dx + dy * dy) / r2 : 0.0f;
            v *= 1.0f - radial * radial;
        }
    const float all = static_cast<float>((2 * r + 1) * (2 * r + 1));
    float F = 1.0f;
    int count = 0;
    for (int lowered = 0; lowered < 200; ++lowered) {
        F *= 0.95f;
        count = 0;
        for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; ++dx)
                count += k.taps[k.at(dx, dy)] >= F;
        if (static_cast<float>(count) / all >= q)
            break;
    }
    int kept = 0;
    float rmax = 0.0f;
    for (int dy = -r; dy <= r; ++dy) {
        float row = 0.0f;
        for (int dx = -r; dx <= r; ++dx) {
            float& v = k.taps[k.at(dx, dy)];
            if (v < F)
                v = 0.0f;
            else
                ++kept;
            row += 255.0f * v;
        }
        rmax = MP_fmax(rmax, row);
    }
    const float hcap = static_cast<float>(65535 - (2 * r - 1));
    const float scale = rmax > hcap ? hcap / rmax : 1.0f;
    for (int dy = -r; dy <= r; ++dy) {
        int f = r, l = -r;
        for (int dx = -r; dx <= r; ++dx) {
            const int I = MP_truncToInt(255.0f * k.taps[k.at(dx, dy)] * scale);
            k.weights[k.at(dx, dy)] = I;
            if (I > 0) {
                f = MP_min(f, dx);
                l = MP_max(l, dx);
            }
        }
        k.first[dy + k.maxRadius] = f;
        k.last[dy + k.maxRadius] = l;
    }
    return kept;
}

// The pairs and running sums of the kernel's weights (Kernel::pairDx ...) for radius r; false when a weight
// does not fit the vector correction's signed 16 bits.
bool pairUp(Kernel& k, int r)
{
    int pairs = 0;
    bool fits = true;
    for (int dy = -r; dy <= r; ++dy) {
        const int row = dy + k.maxRadius;
        const int* weights = k.weights.data() + k.at(0, dy);
        k.pairStart[row] = pairs;
        for (int dx = k.first[row]; dx <= k.last[row]; dx += 2) {
            const int right = dx + 1 <= k.last[row] ? weights[dx + 1] : 0;
            if (weights[dx] == 0 && right == 0)
                continue;
            k.pairDx[pairs] = dx;
            k.pairWeights[pairs] = static_cast<int>(static_cast<uint32_t>(weights[dx]) | static_cast<uint32_t>(right) << 16);
            ++pairs;
        }
        uint32_t* running = k.running.data() + static_cast<size_t>(row) * (k.side + 1);
        running[0] = 0;
        for (int dx = -r; dx <= r; ++dx) {
            running[dx + r + 1] = running[dx + r] + static_cast<uint32_t>(weights[dx]);
            fits = fits && weights[dx] >= 0 && weights[dx] <= 32767;
        }
    }
    k.pairStart[r + k.maxRadius + 1] = pairs;
    return fits;
}

struct CorrectState : MP_SharpenState {
    const Kernel* k = nullptr;
    int j0 = 0, j1 = -1;  // first and last non-empty kernel rows
    // The grey plane for the vector correction: 16-bit samples with their top bit flipped (the sample less
    // 32768, signed), `pad` samples of 0 (stored as -32768) before and after each row; null for the plain one.
    const short* padded = nullptr;
    int pad = 0;
    size_t paddedStride = 0;
};

// Factor Q of pixel (x, y) from B, the weighted sum of the grey plane around it, and N, its weights.
inline float factorOf(const CorrectState& s, int x, int y, uint64_t B, uint64_t N)
{
    const size_t w = static_cast<size_t>(s.width);
    const int g = s.luminancePlane[w * y + x];
    const float T = MP_sharpenNoiseTable[s.mask[w * y + x]];
    const float W = s.strength, A = s.artefactLimit;
    const float ratio = static_cast<float>(B) / (static_cast<float>(g + 1) * static_cast<float>(N));
    const float O = (1.0f - (ratio - 1.0f) * W) * T + (1.0f - T);
    const float P0 = 1.0f - std::fabs(static_cast<float>(g) * k16 * (O - 1.0f));
    const float P0sq = P0 * P0, P0q = P0sq * P0sq, P0o = P0q * P0q;
    const float P = P0o * P0o * A + (1.0f - A);
    const float Q = O * P + (1.0f - P);
    return Q < 0.0f ? 0.0f : Q;
}

// Factor Q of pixel (x, y) from the grey plane around it.
inline float factor(const CorrectState& s, int x, int y)
{
    const Kernel& k = *s.k;
    const int width = s.width, height = s.height;
    const size_t w = static_cast<size_t>(width);
    uint64_t B = 0, N = 0;
    const int ya = MP_max(s.j0, -y), yb = MP_min(s.j1, height - 1 - y);
    for (int dy = ya; dy <= yb; ++dy) {
        const int xa = MP_max(k.first[dy + k.maxRadius], -x), xb = MP_min(k.last[dy + k.maxRadius], width - 1 - x);
        const unsigned short* grey = s.luminancePlane + w * (y + dy) + x;
        const int* weights = k.weights.data() + k.at(0, dy);
        uint32_t b = 0, n = 0;
        for (int dx = xa; dx <= xb; ++dx) {
            b += static_cast<uint32_t>(weights[dx]) * grey[dx];
            n += static_cast<uint32_t>(weights[dx]);
        }
        B += b;
        N += n;
    }
    return factorOf(s, x, y, B, N);
}

inline unsigned short scaled(unsigned short v, float Q)
{
    const float value = static_cast<float>(v) * Q;
    return static_cast<unsigned short>(MP_toInt(value, 0, 65535));
}

// Pixel (x, y) of the destination multiplied by Q: all channels, or channel `channel` alone.
template <bool Colour>
inline void apply(const CorrectState& s, int x, int y, float Q)
{
    unsigned short* p = s.destination + (static_cast<size_t>(s.width) * y + x) * 3;
    if (Colour) {
        p[s.channel] = scaled(p[s.channel], Q);
    } else {
        p[0] = scaled(p[0], Q);
        p[1] = scaled(p[1], Q);
        p[2] = scaled(p[2], Q);
    }
}

inline bool covered(const CorrectState& s, bool shapes, int x, int y)
{
    return !shapes || MP_calcGeometryMethodOpacity(x, y, s.width, s.height, s.geometryControl, s.params) >= 0.001f;
}

// Runs of sixteen pixels that share one pass over the kernel's pairs: each pair's weights are fetched once
// for all of them.
constexpr int kRuns = 4;
// Samples of 0 the padded plane holds beyond the largest radius on each side of a row: the last runs of a row
// read up to 16 kRuns samples past its end.
constexpr int kPadding = 16 * kRuns;

#if MP_HAVE_VECTOR_KERNELS
// The 32-bit sums e and o of a group of rows holding `group` weights, with 32768 times those weights back,
// added to the 64-bit sums even and odd (two registers each); e, o and group start again.
MP_TARGET_AVX2 inline void flushGroup(__m256i& e, __m256i& o, uint32_t& group, __m256i* even, __m256i* odd)
{
    const __m256i back = _mm256_set1_epi32(static_cast<int>(32768u * group));
    e = _mm256_add_epi32(e, back);
    o = _mm256_add_epi32(o, back);
    even[0] = _mm256_add_epi64(even[0], _mm256_cvtepu32_epi64(_mm256_castsi256_si128(e)));
    even[1] = _mm256_add_epi64(even[1], _mm256_cvtepu32_epi64(_mm256_extracti128_si256(e, 1)));
    odd[0] = _mm256_add_epi64(odd[0], _mm256_cvtepu32_epi64(_mm256_castsi256_si128(o)));
    odd[1] = _mm256_add_epi64(odd[1], _mm256_cvtepu32_epi64(_mm256_extracti128_si256(o, 1)));
    e = o = _mm256_setzero_si256();
    group = 0;
}

// Four 64-bit sums below 2^53 as doubles, exactly: the high and low 32 bits through the exponent trick.
MP_TARGET_AVX2 inline __m256d exactDoubles(const uint64_t* sums)
{
    const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(sums));
    const __m256i lo = _mm256_blend_epi32(v, _mm256_set1_epi64x(0x4330000000000000LL), 0xAA);
    const __m256i hi = _mm256_or_si256(_mm256_srli_epi64(v, 32), _mm256_set1_epi64x(0x4530000000000000LL));
    const __m256d high = _mm256_sub_pd(_mm256_castsi256_pd(hi), _mm256_set1_pd(19342813118337666422669312.0));
    return _mm256_add_pd(high, _mm256_castsi256_pd(lo));
}

// factorOf and apply for the sixteen pixels from x0 of row y (AVX2), whose weights are all `N`: the same
// operations in the same order, eight pixels at a time. B goes to float through its exact double, so it is
// rounded once, as the plain conversion rounds it; the samples are scaled and held to 0..65535 as there.
template <bool Colour>
MP_TARGET_AVX2 void applyRun16(const CorrectState& s, int x0, int y, const uint64_t (*sums)[8], uint64_t N)
{
    const size_t at = static_cast<size_t>(s.width) * y + x0;
    const __m256 one = _mm256_set1_ps(1.0f), zero = _mm256_setzero_ps();
    const __m256 W = _mm256_set1_ps(s.strength), A = _mm256_set1_ps(s.artefactLimit);
    const __m256 keepA = _mm256_set1_ps(1.0f - s.artefactLimit);
    const __m256 n = _mm256_set1_ps(static_cast<float>(N)), unit = _mm256_set1_ps(k16);
    const __m256 sign = _mm256_set1_ps(-0.0f);
    const float* noise = MP_sharpenNoiseTable;
    for (int h = 0; h < 2; ++h) {
        // sums[0] holds the even pixels of the run, sums[1] the odd ones.
        const __m128 even = _mm256_cvtpd_ps(exactDoubles(sums[0] + 4 * h));
        const __m128 odd = _mm256_cvtpd_ps(exactDoubles(sums[1] + 4 * h));
        const __m256 B = _mm256_set_m128(_mm_unpackhi_ps(even, odd), _mm_unpacklo_ps(even, odd));
        const size_t p = at + 8 * static_cast<size_t>(h);
        const __m256i gi =
            _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s.luminancePlane + p)));
        const __m256i mi = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s.mask + p)));
        const __m256 T = _mm256_i32gather_ps(noise, mi, 4);
        const __m256 g = _mm256_cvtepi32_ps(gi);
        const __m256 g1 = _mm256_cvtepi32_ps(_mm256_add_epi32(gi, _mm256_set1_epi32(1)));
        const __m256 ratio = _mm256_div_ps(B, _mm256_mul_ps(g1, n));
        const __m256 O = _mm256_add_ps(_mm256_mul_ps(_mm256_sub_ps(one, _mm256_mul_ps(_mm256_sub_ps(ratio, one), W)), T),
                                       _mm256_sub_ps(one, T));
        const __m256 P0 = _mm256_sub_ps(
            one, _mm256_andnot_ps(sign, _mm256_mul_ps(_mm256_mul_ps(g, unit), _mm256_sub_ps(O, one))));
        const __m256 P0sq = _mm256_mul_ps(P0, P0);
        const __m256 P0q = _mm256_mul_ps(P0sq, P0sq);
        const __m256 P0o = _mm256_mul_ps(P0q, P0q);
        const __m256 P = _mm256_add_ps(_mm256_mul_ps(_mm256_mul_ps(P0o, P0o), A), keepA);
        __m256 Q = _mm256_add_ps(_mm256_mul_ps(O, P), _mm256_sub_ps(one, P));
        Q = _mm256_blendv_ps(Q, zero, _mm256_cmp_ps(Q, zero, _CMP_LT_OQ));
        unsigned short* out = s.destination + 3 * p;
        const MP_RgbPixels8 v = MP_RgbLoad8(out);
        __m128i c[3];
        for (int ch = 0; ch < 3; ++ch)
            c[ch] = (!Colour || ch == s.channel) ? MP_RgbClamped16(_mm256_mul_ps(MP_RgbChannel(v, ch), Q))
                                                 : MP_RgbChannel16(v, ch);
        MP_RgbStore8(out, c[0], c[1], c[2]);
    }
}

// Row y in runs of sixteen pixels, kRuns runs at a time. Per kernel row a pair of weights multiplies two
// adjacent samples of the padded plane in one 16-bit multiply-add, for the even pixels of a run from the
// pair's dx and for the odd ones from dx + 1; samples outside the image are 0 there, so every pixel gets the
// sum over the taps inside the image, as in the plain loop. The samples are stored less 32768: each 32-bit
// sum of a group of rows gets 32768 times the group's weights back before it goes into the 64-bit sums.
// The weights N are the row's totals inside the image and the clamped running sums at its edges.
template <bool Colour>
MP_TARGET_AVX2 void correctRowAVX2(const CorrectState& s, int y, bool shapes)
{
    const Kernel& k = *s.k;
    const int width = s.width, height = s.height, r = s.radius;
    const int ya = MP_max(s.j0, -y), yb = MP_min(s.j1, height - 1 - y);
    int reachLeft = 0, reachRight = 0;
    uint64_t inner = 0;
    for (int dy = ya; dy <= yb; ++dy) {
        const int row = dy + k.maxRadius;
        if (k.first[row] > k.last[row])
            continue;
        reachLeft = MP_max(reachLeft, -k.first[row]);
        reachRight = MP_max(reachRight, k.last[row]);
        inner += k.running[static_cast<size_t>(row) * (k.side + 1) + 2 * r + 1];
    }
    for (int x00 = 0; x00 < width; x00 += 16 * kRuns) {
        __m256i even[kRuns][2], odd[kRuns][2], e[kRuns], o[kRuns];
        for (int q = 0; q < kRuns; ++q)
            even[q][0] = even[q][1] = odd[q][0] = odd[q][1] = e[q] = o[q] = _mm256_setzero_si256();
        uint32_t group = 0;  // the weights summed in e and o
        for (int dy = ya; dy <= yb; ++dy) {
            const int row = dy + k.maxRadius;
            // Rows go on into the same 32-bit sums while their weights stay at 65537 or below, so the sums
            // stay below 2^32 (a row alone is the plain loop's 32-bit row sum).
            const uint32_t total = k.running[static_cast<size_t>(row) * (k.side + 1) + 2 * r + 1];
            if (group > 0 && group + total > 65537u) {
                for (int q = 0; q < kRuns; ++q) {
                    uint32_t g = group;
                    flushGroup(e[q], o[q], g, even[q], odd[q]);
                }
                group = 0;
            }
            group += total;
            const short* grey = s.padded + s.paddedStride * (y + dy) + s.pad + x00;
            for (int i = k.pairStart[row]; i < k.pairStart[row + 1]; ++i) {
                const __m256i pair = _mm256_set1_epi32(k.pairWeights[i]);
                const short* at = grey + k.pairDx[i];
                for (int q = 0; q < kRuns; ++q) {
                    const short* run = at + 16 * q;
                    e[q] = _mm256_add_epi32(
                        e[q], _mm256_madd_epi16(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(run)), pair));
                    o[q] = _mm256_add_epi32(
                        o[q], _mm256_madd_epi16(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(run + 1)), pair));
                }
            }
        }
        for (int q = 0; q < kRuns; ++q) {
            uint32_t g = group;
            flushGroup(e[q], o[q], g, even[q], odd[q]);
        }
        for (int q = 0; q < kRuns && x00 + 16 * q < width; ++q) {
            const int x0 = x00 + 16 * q;
            alignas(32) uint64_t sums[2][8];
            _mm256_store_si256(reinterpret_cast<__m256i*>(sums[0]), even[q][0]);
            _mm256_store_si256(reinterpret_cast<__m256i*>(sums[0] + 4), even[q][1]);
            _mm256_store_si256(reinterpret_cast<__m256i*>(sums[1]), odd[q][0]);
            _mm256_store_si256(reinterpret_cast<__m256i*>(sums[1] + 4), odd[q][1]);
            if (!shapes && x0 + 16 <= width && x0 >= reachLeft && x0 + 15 + reachRight <= width - 1) {
                applyRun16<Colour>(s, x0, y, sums, inner);
                continue;
            }
            for (int i = 0; i < 16 && x0 + i < width; ++i) {
                const int x = x0 + i;
                if (!covered(s, shapes, x, y))
                    continue;
                uint64_t N = inner;
                if (x < reachLeft || x + reachRight > width - 1) {
                    N = 0;
                    for (int dy = ya; dy <= yb; ++dy) {
                        const int row = dy + k.maxRadius;
                        const int xa = MP_max(k.first[row], -x), xb = MP_min(k.last[row], width - 1 - x);
                        const uint32_t* running = k.running.data() + static_cast<size_t>(row) * (k.side + 1);
                        if (xa <= xb)
                            N += running[xb + r + 1] - running[xa + r];
                    }
                }
                apply<Colour>(s, x, y, factorOf(s, x, y, sums[i & 1][i >> 1], N));
            }
        }
    }
}
#endif

// Correction in place on the state's destination: all channels by one factor, or channel `channel` alone.
template <bool Colour>
void correctBand(TaskFuncParams t)
{
    const CorrectState& s = MP_FrameState<CorrectState>(t);
    const bool shapes = s.params->geometry_needed > 0;
    for (int y = t.first_row; y < t.end_row; ++y) {
#if MP_HAVE_VECTOR_KERNELS
        if (s.padded) {
            correctRowAVX2<Colour>(s, y, shapes);
            continue;
        }
#endif
        for (int x = 0; x < s.width; ++x)
            if (covered(s, shapes, x, y))
                apply<Colour>(s, x, y, factor(s, x, y));
    }
}

// Row band of the padded grey plane.
void padBand(TaskFuncParams t)
{
    const CorrectState& s = MP_FrameState<CorrectState>(t);
    const size_t w = static_cast<size_t>(s.width);
    short* padded = const_cast<short*>(s.padded);
    for (int y = t.first_row; y < t.end_row; ++y) {
        short* out = padded + s.paddedStride * y;
        const unsigned short* in = s.luminancePlane + w * y;
        for (int i = 0; i < s.pad; ++i)
            out[i] = out[s.pad + s.width + i] = -32768;
        for (size_t x = 0; x < w; ++x)
            out[s.pad + x] = static_cast<short>(in[x] ^ 0x8000u);
    }
}

}  // namespace kernelsharpen

MP_KernelSharpenPlan MP_KernelSharpenPlanOf(const MP_Params* params)
{
    MP_KernelSharpenPlan plan;
    plan.start = 49.0f * params->p[0][0] * params->previewscalingfactor + 1.0f;
    plan.ratio = 0.2f + 0.6f * params->p[3][0];
    // Levels while the next radius value stays at 1.4 or above; a ratio of 1 or more (a stored value beyond
    // the slider) would never end, so the count stops at the table's size.
    float X = plan.start;
    int previous = -1;
    for (int n = 0; n < MP_KERNELSHARPEN_MAXLEVELS; ++n) {
        const int raw = MP_toInt(X, 0, 65535);
        plan.raw[n] = raw;
        plan.processed[n] = raw >= 1 && raw != previous;
        plan.levels = n + 1;
        plan.processedLevels += plan.processed[n];
        previous = raw;
        const float t = X * plan.ratio;
        if (t < 1.4f)
            break;
        X = t;
    }
    plan.strength = 1.0f / static_cast<float>(MP_max(1, plan.processedLevels)) * params->p[2][0] * 15.0f;
    return plan;
}

int MP_KernelSharpenRadius(int raw, int width, int height)
{
    return MP_min(MP_min(MP_min(MP_max(raw, 1), MP_kernelsharpen_maxradius), width / 4), height / 4);
}

namespace kernelsharpen {

int run(bool colour, int width, int height, const unsigned short* source, unsigned short* destination,
        MP_Params* params)
{
    int result;
    const uint64_t pixels = MP_FramePixels(width, height);
    if (MP_FrameSizeDone(pixels, &result))
        return result;
    auto* copy = static_cast<unsigned short*>(MP_FrameScratch(pixels * 10u));
    if (!copy)
        return MP_OUTOFMEMORY;
    unsigned short* grey = copy + pixels * 3u;
    unsigned short* mask = grey + pixels;
    static thread_local Kernel kernel;
    if (!kernel.get(MP_kernelsharpen_maxradius))
        return MP_OUTOFMEMORY;

    const MP_KernelSharpenPlan plan = MP_KernelSharpenPlanOf(params);
    const float c = params->p[1][0];
    const float gamma = ((1.0f - c) * 3.0f + 1.0f) * 0.5f + 1.0f;
    const float q = 0.05f + 0.2f * params->p[4][0] * params->p[4][0];

    CorrectState s;
    MP_FrameSetImages(s, width, height, destination, destination, params);
    if (MP_FramePrepareBlend(s, width, height, params, kLayerBlock, kGeometryBlock) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    s.strength = plan.strength;
    s.artefactLimit = params->p[5][0];
    s.noiseWeight = params->p[6][0];
    s.typ = c;
    s.luminancePlane = grey;
    s.mask = mask;
    s.k = &kernel;
    s.step = MP_max(1, MP_min(width, height) / MP_kernelsharpen_divisor);

    // The padded grey plane of the vector correction, wide enough for the largest radius; without it the
    // plain correction runs.
    const bool vector = MP_VectorLevelNow() >= MP_VECTOR_AVX2;
    int largest = 0;
    for (int level = 0; level < plan.levels; ++level)
        if (plan.processed[level])
            largest = MP_max(largest, MP_KernelSharpenRadius(plan.raw[level], width, height));
    static thread_local MP_FrameBlock paddedBlock;
    const uint64_t paddedWidth = static_cast<uint64_t>(width) + 2u * (static_cast<uint64_t>(largest) + kPadding);
    short* padded = nullptr;
    if (vector && largest <= kernel.maxRadius)
        padded = static_cast<short*>(paddedBlock.get(paddedWidth * static_cast<uint64_t>(height) * sizeof(short)));

    const int threads = MP_UI_GetThreadCount();
    MP_MT_RunBands(MP_calcSharpenNoiseTableBand, MP_FrameTask(s), MP_CURVE_TABLE_SIZE, threads);
    MP_MT_CopyImage(source, copy, width, height);
    if (destination != source)
        MP_MT_CopyImage(source, destination, width, height);

    const int code = MP_progress_code;
    const float base = MP_progress_base, scale = MP_progress_scale;
    const int channels = colour ? 3 : 1;
    const int D = plan.processedLevels;
    int m = 0;
    for (int ch = 0; ch < channels; ++ch) {
        m = 0;
        for (int level = 0; level < plan.levels; ++level) {
            if (!plan.processed[level])
                continue;
            ++m;
            const int r = MP_KernelSharpenRadius(plan.raw[level], width, height);
            s.radius = r;
            s.channel = ch;
            if (colour)
                MP_MT_RunBands(channelPlaneBand, MP_FrameTask(s), height, threads);
            else
                MP_MT_RunBands(MP_calcLuminanceBand, MP_FrameTask(s), height, threads);
            // The estimate reads the detail mask only where it weighs the mask's change; otherwise the mask
            // waits until a level that corrects.
            const bool estimateReadsMask = !(c < 0.001f);
            if (estimateReadsMask)
                MP_calcDetailMask(0.5f, 0.0f, 1.0f, 1, threads, width, height, grey, mask, params);

            std::fill(kernel.taps.begin(), kernel.taps.end(), 0.0f);
            EstimateState e;
            static_cast<MP_SharpenState&>(e) = s;
            e.k = &kernel;
            e.vector = vector;
            MP_MT_RunBands(estimateBand, MP_FrameTask(e), 2 * r + 1, threads);
            const int kept = shape(kernel, r, gamma, q);
            // A kernel of its centre tap alone multiplies every pixel by about 1: the level changes nothing.
            if (kept <= 1)
                continue;
            if (!estimateReadsMask)
                MP_calcDetailMask(0.5f, 0.0f, 1.0f, 1, threads, width, height, grey, mask, params);
            s.j0 = r, s.j1 = -r;
            for (int dy = -r; dy <= r; ++dy)
                if (kernel.first[dy + kernel.maxRadius] <= kernel.last[dy + kernel.maxRadius]) {
                    s.j0 = MP_min(s.j0, dy);
                    s.j1 = MP_max(s.j1, dy);
                }
            s.padded = nullptr;
            if (pairUp(kernel, r) && padded) {
                s.padded = padded;
                s.pad = r + kPadding;
                s.paddedStride = static_cast<size_t>(width) + 2u * static_cast<size_t>(s.pad);
                MP_MT_RunBands(padBand, MP_FrameTask(s), height, threads);
            }
            MP_BandPlan plan2;
            plan2.total = height;
            plan2.bands = threads;
            plan2.passes = MP_max(1, 2 * (height / (64 * threads)));
            MP_SetProgressTarget(code, base + scale * ((static_cast<float>(ch) * D + (m - 1)) / (channels * D)),
                                 scale / (channels * D));
            plan2.progress = MP_BandProgress::Items;
            if (colour)
                MP_MT_Run(correctBand<true>, MP_FrameTask(s), plan2);
            else
                MP_MT_Run(correctBand<false>, MP_FrameTask(s), plan2);
        }
    }
    MP_SetProgressTarget(code, base, scale);

    if (s.blend) {
        MP_SharpenState b;
        static_cast<MP_BandState&>(b) = s;
        b.source = copy;
        b.destination = destination;
        MP_FrameRunRows(MP_calcKernelSharpenBlendBand, MP_FrameTask(b), height, threads);
    }
    return MP_SUCCESS;
}

}  // namespace kernelsharpen

int MP_calcPixelKernelSharpen(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                              MP_Params* params)
{
    return kernelsharpen::run(false, width, height, source, destination, params);
}

int MP_calcPixelKernelRGBSharpen(int width, int height, unsigned short* source, unsigned short* destination, int,
                                 int, MP_Params* params)
{
    return kernelsharpen::run(true, width, height, source, destination, params);
}
