// Wax paint and foil: the picture lit like a relief. The luminance differences around each pixel, weighted
// by K / (|offset| + 1) with the sign of the offset, estimate the surface slope (Gx, Gy); the cosine a
// between the surface normal (-Gx, -Gy, 1) and the light L = (x - 0.5, y - 0.5, 0.1) of the position
// control, shaped by the power curve T(|a|) = |a|^e (1 + e / 2), is the light factor f. Wax paint
// multiplies the colour by f; foil raises every channel to at least f, which lays a light foil over it.
//
// The luminance plane is complete before any output is written and every output pixel reads only its own
// source pixel besides the plane, so the drivers run in place. Other painting drivers run the wax paint
// driver as a step with their own record.
//
// The direct worker takes groups of eight adjacent pixels whose windows lie inside the row (AVX2): each lane
// adds the same terms in the same order as the plain loop, and the weight sums, which are the same for every
// such pixel, come from per-row sums made once in the same order, so every vector level gives the same bits.

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "engine/core/codes.h"
#include "engine/core/params.h"
#include "engine/core/settings/record.h"
#include "engine/core/vectorclones.h"
#include "engine/core/twins/chromatic_twin.h"
#include "engine/ops/artwork/drivers.h"
#include "engine/ops/artwork/frame.h"
#include "engine/ops/frame/opframe.h"

#if MP_HAVE_VECTOR_KERNELS
#include <immintrin.h>
#endif

namespace waxpaint {

// Offsets the weight tables cover: the reach is at most 500 and the half-width of a row may exceed it by
// one (the footprint table rounds even half-widths up).
constexpr int kMaxOffset = MP_MAX_KERNEL_HEIGHT + 1;

struct State : MP_BandState {
    bool foil = false;
    bool panorama = false;
    int reach = 1;                                // K
    float light[3] = {0.0f, 0.0f, 0.1f};         // L
    float lightLength = 0.1f;                     // |L|
    float exponent = 1.001f;                      // e
    int wr = 0, wg = 0, wb = 0;                   // 14-bit luminance weights
    short halfWidths[MP_LX_SIZE] = {};            // lx of the record, held inside 0..kMaxOffset
    float weight[2 * kMaxOffset + 1] = {};        // w(k) at k + kMaxOffset
    float absWeight[2 * kMaxOffset + 1] = {};     // |w(k)|
    float rowWeights[MP_LX_SIZE] = {};            // sum of |w(kx)| over a whole row, kx = -n .. n in order
    int widest = 0;                               // the largest half-width of the window's rows
    MP_VectorLevel vector = MP_VECTOR_PLAIN;
    // The light table T[i] = (i / 65535)^e (1 + e / 2), refilled by every run.
    float* lightTable = MP_RunTable<State, 0, float, MP_TABLE_SIZE>();
};

void planeBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const size_t width = static_cast<size_t>(s.width);
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* in = s.source + width * 3 * y;
        float* out = s.floatPlane + width * y;
        for (size_t x = 0; x < width; ++x, in += 3)
            out[x] = static_cast<float>(MP_twChromaLuminance(s.wr, s.wg, s.wb, in[0], in[1], in[2])) * MP_INV65535;
    }
}

void tableBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const float gain = 1.0f + s.exponent * 0.5f;
    for (int i = t.first_row; i < t.end_row; ++i)
        s.lightTable[i] = std::pow(static_cast<float>(i) * MP_INV65535, s.exponent) * gain;
}

// The light factor from the window's sums: the slope (Gx, Gy) = 10 (sx / nx, sy / ny) against the light.
inline float lightOf(const State& s, float sx, float nx, float sy, float ny)
{
    const float gx = nx > 0.0f ? 10.0f * sx / nx : 0.0f;
    const float gy = ny > 0.0f ? 10.0f * sy / ny : 0.0f;
    const float a = (gx * s.light[0] + gy * s.light[1] + s.light[2]) /
                    (std::sqrt(gx * gx + gy * gy + 1.0f) * s.lightLength);
    const float index = std::fabs(a) * 65535.0f;
    return s.lightTable[index < 65535.0f ? static_cast<int>(index) : 65535];
}

// The light factor f of pixel (x, y) whose centre luminance is y0. The window walks the plane row by row
// with its own pointer and the weight tables centred on offset 0, and the wrap of panorama pictures is a
// choice made once per band (factorAt picks it per pixel for the blending band), so the row step keeps few
// values live besides the sums.
template <bool Panorama>
inline float factorAtIn(const State& s, int x, int y, float y0)
{
    const int width = s.width;
    const int first = -s.reach > -y ? -s.reach : -y;
    const int last = s.reach < s.height - 1 - y ? s.reach : s.height - 1 - y;
    const float* weight = s.weight + kMaxOffset;
    const float* absWeight = s.absWeight + kMaxOffset;
    const short* halfWidth = s.halfWidths + MP_MAX_KERNEL_HEIGHT;
    const float* row = s.floatPlane + static_cast<size_t>(width) * (y + first);
    float sx = 0.0f, nx = 0.0f, sy = 0.0f, ny = 0.0f;
    for (int ky = first; ky <= last; ++ky, row += width) {
        // The half-widths are at least 0, so every row has at least one sample.
        const int n = halfWidth[ky];
        float rowSx = 0.0f, rowNx = 0.0f, rowD = 0.0f;
        int samples;
        if constexpr (!Panorama) {
            const int left = -n > -x ? -n : -x;
            const int right = n < width - 1 - x ? n : width - 1 - x;
            for (int kx = left; kx <= right; ++kx) {
                const float d = y0 - row[x + kx];
                rowSx += d * weight[kx];
                rowNx += absWeight[kx];
                rowD += d;
            }
            samples = right - left + 1;
        } else {
            int column = (x - n) % width;
            column += column < 0 ? width : 0;
            for (int kx = -n; kx <= n; ++kx) {
                const float d = y0 - row[column];
                rowSx += d * weight[kx];
                rowNx += absWeight[kx];
                rowD += d;
                column = column + 1 < width ? column + 1 : 0;
            }
            samples = 2 * n + 1;
        }
        sx += rowSx;
        nx += rowNx;
        // Every sample of the row carries the same vertical weight.
        sy += rowD * weight[ky];
        ny += absWeight[ky] * static_cast<float>(samples);
    }
    return lightOf(s, sx, nx, sy, ny);
}

inline float factorAt(const State& s, int x, int y, float y0)
{
    return s.panorama ? factorAtIn<true>(s, x, y, y0) : factorAtIn<false>(s, x, y, y0);
}

// Pixel i of a row lit by factor f: wax paint scales the colour, foil raises each channel to f.
inline void lit(const State& s, const unsigned short* in, unsigned short* out, float f)
{
    if (!s.foil) {
        for (int c = 0; c < 3; ++c)
            out[c] = MP_FrameClamp16(static_cast<float>(in[c]) * f);
    } else {
        for (int c = 0; c < 3; ++c) {
            const float v = static_cast<float>(in[c]) * MP_INV65535;
            out[c] = MP_FrameTo16(v > f ? v : f);
        }
    }
}

#if MP_HAVE_VECTOR_KERNELS
// The light factors of pixels x .. x + 8 Groups - 1 of row y, whose window rows all lie inside the row,
// into f: per lane the sums of factorAtIn<false> in its order, the products kept apart from the sums they
// feed, and the row's weight sum from the state.
template <int Groups>
MP_TARGET_AVX2 void groupFactors(const State& s, int x, int y, float* f)
{
    const size_t width = static_cast<size_t>(s.width);
    const int first = -s.reach > -y ? -s.reach : -y;
    const int last = s.reach < s.height - 1 - y ? s.reach : s.height - 1 - y;
    const float* weight = s.weight + kMaxOffset;
    const float* absWeight = s.absWeight + kMaxOffset;
    const short* halfWidth = s.halfWidths + MP_MAX_KERNEL_HEIGHT;
    const float* rowWeights = s.rowWeights + MP_MAX_KERNEL_HEIGHT;
    const float* row = s.floatPlane + width * static_cast<size_t>(y + first) + static_cast<size_t>(x);
    __m256 y0[Groups], sx[Groups], sy[Groups];
    for (int g = 0; g < Groups; ++g) {
        y0[g] = _mm256_loadu_ps(s.floatPlane + width * static_cast<size_t>(y) + static_cast<size_t>(x + 8 * g));
        sx[g] = sy[g] = _mm256_setzero_ps();
    }
    float nx = 0.0f, ny = 0.0f;
    for (int ky = first; ky <= last; ++ky, row += width) {
        const int n = halfWidth[ky];
        __m256 rowSx[Groups], rowD[Groups];
        for (int g = 0; g < Groups; ++g)
            rowSx[g] = rowD[g] = _mm256_setzero_ps();
        for (int kx = -n; kx <= n; ++kx) {
            const __m256 w = _mm256_set1_ps(weight[kx]);
            for (int g = 0; g < Groups; ++g) {
                const __m256 d = _mm256_sub_ps(y0[g], _mm256_loadu_ps(row + kx + 8 * g));
                rowSx[g] = _mm256_add_ps(rowSx[g], _mm256_mul_ps(d, w));
                rowD[g] = _mm256_add_ps(rowD[g], d);
            }
        }
        const __m256 w = _mm256_set1_ps(weight[ky]);
        for (int g = 0; g < Groups; ++g) {
            sx[g] = _mm256_add_ps(sx[g], rowSx[g]);
            sy[g] = _mm256_add_ps(sy[g], _mm256_mul_ps(rowD[g], w));
        }
        nx += rowWeights[ky];
        ny += absWeight[ky] * static_cast<float>(2 * n + 1);
    }
    alignas(32) float lanesX[8 * Groups];
    alignas(32) float lanesY[8 * Groups];
    for (int g = 0; g < Groups; ++g) {
        _mm256_store_ps(lanesX + 8 * g, sx[g]);
        _mm256_store_ps(lanesY + 8 * g, sy[g]);
    }
    for (int i = 0; i < 8 * Groups; ++i)
        f[i] = lightOf(s, lanesX[i], nx, lanesY[i], ny);
}
#endif

// The light factors of pixels x0 .. x1 - 1 of row y, whose windows lie inside the row, into f: whole groups
// through the vector kernel, the rest by factorAtIn.
void interiorFactors(const State& s, int y, int x0, int x1, float* f)
{
    int x = x0;
#if MP_HAVE_VECTOR_KERNELS
    for (; x + 16 <= x1; x += 16)
        groupFactors<2>(s, x, y, f + (x - x0));
    for (; x + 8 <= x1; x += 8)
        groupFactors<1>(s, x, y, f + (x - x0));
#endif
    const float* plane = s.floatPlane + static_cast<size_t>(s.width) * y;
    for (; x < x1; ++x)
        f[x - x0] = factorAtIn<false>(s, x, y, plane[x]);
}

template <bool Panorama>
void directRows(const State& s, const TaskFuncParams& t)
{
    const size_t width = static_cast<size_t>(s.width);
    // Pixels widest .. width - widest - 1 have windows inside the row; the vector worker takes them in
    // blocks of up to 64.
    constexpr int kBlock = 64;
    const bool vector = !Panorama && s.vector != MP_VECTOR_PLAIN;
    const int interiorEnd = s.width - s.widest;
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* in = s.source + width * 3 * y;
        unsigned short* out = s.destination + width * 3 * y;
        const float* plane = s.floatPlane + width * y;
        int x = 0;
        if (vector && s.widest < interiorEnd) {
            for (; x < s.widest; ++x)
                lit(s, in + 3 * static_cast<size_t>(x), out + 3 * static_cast<size_t>(x),
                    factorAtIn<Panorama>(s, x, y, plane[x]));
            while (x < interiorEnd) {
                const int end = x + kBlock < interiorEnd ? x + kBlock : interiorEnd;
                float f[kBlock];
                interiorFactors(s, y, x, end, f);
                for (int i = x; i < end; ++i)
                    lit(s, in + 3 * static_cast<size_t>(i), out + 3 * static_cast<size_t>(i), f[i - x]);
                x = end;
            }
        }
        for (; x < s.width; ++x)
            lit(s, in + 3 * static_cast<size_t>(x), out + 3 * static_cast<size_t>(x),
                factorAtIn<Panorama>(s, x, y, plane[x]));
    }
}

void directBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    if (s.panorama)
        directRows<true>(s, t);
    else
        directRows<false>(s, t);
}

void blendBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const MP_Params* p = s.params;
    MP_FrameBlendRows(s, t, [&s, p](const unsigned short*, const float* c, float* r, int x, int y) {
        if (!s.foil) {
            // Wax paint takes the centre's luminance in float from the source colour itself.
            const float y0 = c[0] * p->lumr + c[1] * p->lumg + c[2] * p->lumb;
            const float f = factorAt(s, x, y, y0);
            for (int k = 0; k < 3; ++k)
                r[k] = c[k] * f;
        } else {
            const float f = factorAt(s, x, y, s.floatPlane[static_cast<size_t>(s.width) * y + x]);
            for (int k = 0; k < 3; ++k)
                r[k] = c[k] > f ? c[k] : f;
        }
    });
}

int run(bool foil, int width, int height, unsigned short* source, unsigned short* destination, MP_Params* params,
        MP_KernelBlocks blocks)
{
    int result = MP_SUCCESS;
    if (MP_FrameSizeDone(MP_FramePixels(width, height), &result))
        return result;
    auto* plane = static_cast<float*>(MP_FrameScratch(MP_FramePixels(width, height) * 4));
    if (!plane)
        return MP_OUTOFMEMORY;

    State s;
    s.foil = foil;
    // K = trunc(radius x 50 x preview scale x unit multiplier), 1..500: the footprint table ends at 500 rows.
    const float radius = artframe::unit(params->p[0][0]) * 50.0f * artframe::previewScale(params) *
                         params->unit_kernel_multiplier;
    s.reach = artframe::wholeNumber(radius, 1, MP_MAX_KERNEL_HEIGHT);
    s.exponent = artframe::unit(params->p[1][0]) * 2.0f + 0.001f;
    s.light[0] = artframe::unit(params->p[2][0]) - 0.5f;
    s.light[1] = artframe::unit(params->p[2][1]) - 0.5f;
    s.light[2] = 0.1f;
    s.lightLength = std::sqrt(s.light[0] * s.light[0] + s.light[1] * s.light[1] + s.light[2] * s.light[2]);
    s.panorama = MP_UI_GetPanoramaMode() != 0;
    s.wr = MP_twChromaLumWeight(params->lumr);
    s.wg = MP_twChromaLumWeight(params->lumg);
    s.wb = MP_twChromaLumWeight(params->lumb);
    for (int i = 0; i < MP_LX_SIZE; ++i) {
        const short v = params->lx[i];
        s.halfWidths[i] = v < 0 ? 0 : (v > kMaxOffset ? kMaxOffset : v);
    }
    // w(k) = sign(k) K / (|k| + 1), so w(0) = 0.
    for (int k = -kMaxOffset; k <= kMaxOffset; ++k) {
        const float w = static_cast<float>(s.reach) / static_cast<float>((k < 0 ? -k : k) + 1);
        s.weight[k + kMaxOffset] = k > 0 ? w : (k < 0 ? -w : 0.0f);
        s.absWeight[k + kMaxOffset] = k != 0 ? w : 0.0f;
    }
    for (int ky = -s.reach; ky <= s.reach; ++ky) {
        const int n = s.halfWidths[MP_MAX_KERNEL_HEIGHT + ky];
        float sum = 0.0f;
        for (int kx = -n; kx <= n; ++kx)
            sum += s.absWeight[kx + kMaxOffset];
        s.rowWeights[MP_MAX_KERNEL_HEIGHT + ky] = sum;
        s.widest = n > s.widest ? n : s.widest;
    }
    s.vector = MP_VectorLevelNow();

    s.floatPlane = plane;
    return artframe::runPlaneTableImage(s, width, height, source, destination, params, blocks, planeBand, tableBand,
                                        directBand, blendBand);
}

}  // namespace waxpaint

int MP_calcPixelWaxPaint(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                         MP_Params* params)
{
    return waxpaint::run(false, width, height, source, destination, params, MP_GetKernelBlocks(__func__));
}

int MP_calcPixelPlastics(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                         MP_Params* params)
{
    return waxpaint::run(true, width, height, source, destination, params, MP_GetKernelBlocks(__func__));
}
