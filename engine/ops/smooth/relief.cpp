// Soft relief: the image shaded as an embossed surface lit from a chosen direction. A smoothed luminance
// plane serves as the height field h; at each pixel a weighted difference kernel over the footprint gives
// the slope (gx, gy) of E - h, E the pixel's own luminance, with weights sign(k) R / (|k| + 1) that fall
// off with the offset k. The cosine between the surface normal (-gx, -gy, 1) and the light direction
// a = ((x - 0.5) 0.95, (y - 0.5) 0.95, 0.1) shades the pixel's colour through s = cos^e (e / 2 + 1), and
// a tint towards the colour T is mixed in twice by the amount d.
//
// The height field lives in the scratch image, so the bands write the destination directly. Its
// smoothing wraps around all four edges; the slope window wraps its columns in panorama mode (by
// arithmetic, so a window wider than the image wraps more than once) and is clipped otherwise.
//
// The direct worker takes groups of eight adjacent pixels whose windows lie inside the row (AVX2): each lane
// adds the same terms in the same order as the plain loop, and the weight sum nx, the same for every such
// pixel of a row, is made once per row in the same order, so every vector level gives the same bits.
#include <cmath>
#include <cstdint>

#include "engine/core/boxblur.h"
#include "engine/core/codes.h"
#include "engine/core/curves.h"
#include "engine/core/mathutil.h"
#include "engine/core/params.h"
#include "engine/core/settings/calc.h"
#include "engine/core/settings/record.h"
#include "engine/core/vectorclones.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/frame/valuebands.h"
#include "engine/ops/smooth/drivers.h"

#if MP_HAVE_VECTOR_KERNELS
#include <immintrin.h>
#endif

namespace relief {

constexpr int kReach = MP_MAX_KERNEL_HEIGHT;  // offsets -500..500

struct State : MP_BandState {
    int radius = 1;                // R
    float light[3] = {0, 0, 0};    // a
    float lightLength = 1.0f;      // |a|
    float tint[3] = {0, 0, 0};     // T
    float amount = 0.0f;           // d
    bool panorama = false;
    float* heights = nullptr;        // h, 0..1
    short* halfPlane = nullptr;      // the luminance / 2 before smoothing
    int reach[2 * kReach + 1] = {};  // the footprint row half-widths, held to 0..500
    float signedWeight[2 * kReach + 1] = {};    // K1[k] = sign(k) R / (|k| + 1)
    float absoluteWeight[2 * kReach + 1] = {};  // K2[k] = |K1[k]|
    int widest = 0;                             // the largest half-width of the window's rows
    bool vector = false;                        // the direct worker takes groups of eight pixels
};

// Half the 14-bit luminance, 0..32767, as signed 16-bit samples.
void halfLuminanceBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const MP_Params* p = s.params;
    const int64_t wr = MP_weight14(p->lumr), wg = MP_weight14(p->lumg), wb = MP_weight14(p->lumb);
    const size_t w = static_cast<size_t>(s.width);
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* in = s.source + 3 * w * y;
        short* out = s.halfPlane + w * y;
        for (size_t x = 0; x < w; ++x) {
            const int64_t l = (wr * in[3 * x] + wg * in[3 * x + 1] + wb * in[3 * x + 2]) >> 15;
            out[x] = static_cast<short>(l < 32767 ? l : 32767);
        }
    }
}

void heightBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const size_t w = static_cast<size_t>(s.width);
    float* h = s.heights;
    for (size_t i = w * t.first_row; i < w * t.end_row; ++i)
        h[i] = static_cast<float>(s.halfPlane[i]) * (1.0f / 32768.0f);
}

inline float luminanceOf(const MP_Params* p, const float* c) { return p->lumr * c[0] + p->lumg * c[1] + p->lumb * c[2]; }

// One tint step: u = (v + T) / |v + T| (grey when that is 0), out = Lum(v) / (Lum(u) + 0.001) d u +
// (1 - d) shaded.
inline void tintStep(const State& s, const float* v, const float* shaded, float* out)
{
    float u[3] = {v[0] + s.tint[0], v[1] + s.tint[1], v[2] + s.tint[2]};
    const float length = std::sqrt(u[0] * u[0] + u[1] * u[1] + u[2] * u[2]);
    for (float& c : u)
        c = length > 0.0f ? c / length : 0.57735f;
    const float k = luminanceOf(s.params, v) / (luminanceOf(s.params, u) + 0.001f) * s.amount;
    for (int c = 0; c < 3; ++c)
        out[c] = k * u[c] + (1.0f - s.amount) * shaded[c];
}

// The shaded and tinted colour r of source colour c from the window's sums.
inline void shadeOf(const State& s, const float* c, float sx, float nx, float sy, float ny, float* r)
{
    const float gx = nx > 0.0f ? 40.0f * sx / nx : sx;
    const float gy = ny > 0.0f ? 40.0f * sy / ny : sy;
    const float cosine = (gx * s.light[0] + gy * s.light[1] + s.light[2]) /
                         (std::sqrt(gx * gx + gy * gy + 1.0f) * s.lightLength);
    // Light from behind shades like light from the front.
    const float shade = MP_curveTable[MP_toInt(MP_fabs(cosine) * 65535.0f, 0, 65535)];
    const float shaded[3] = {shade * c[0], shade * c[1], shade * c[2]};
    float once[3];
    tintStep(s, shaded, shaded, once);
    tintStep(s, once, shaded, r);
    for (int k = 0; k < 3; ++k)
        r[k] = MP_clamp(r[k], 0.0f, 1.0f);
}

void reliefOf(const State& s, const float* c, float* r, int x, int y)
{
    const int w = s.width, hgt = s.height, radius = s.radius;
    const float e = luminanceOf(s.params, c);
    float sx = 0.0f, nx = 0.0f, sy = 0.0f, ny = 0.0f;
    const int j0 = MP_max(-radius, -y), j1 = MP_min(radius, hgt - 1 - y);
    for (int j = j0; j <= j1; ++j) {
        const int reach = s.reach[kReach + j];
        const float* row = s.heights + static_cast<size_t>(y + j) * static_cast<size_t>(w);
        int k0 = -reach, k1 = reach;
        if (!s.panorama) {
            k0 = MP_max(k0, -x);
            k1 = MP_min(k1, w - 1 - x);
        }
        float rowSum = 0.0f;
        int column = s.panorama ? ((x + k0) % w + w) % w : x + k0;
        for (int k = k0; k <= k1; ++k) {
            const float d = e - row[column];
            sx += d * s.signedWeight[kReach + k];
            nx += s.absoluteWeight[kReach + k];
            rowSum += d;
            if (++column == w)
                column = 0;  // only in panorama mode does a row run past the last column
        }
        sy += s.signedWeight[kReach + j] * rowSum;
        ny += static_cast<float>(k1 - k0 + 1 > 0 ? k1 - k0 + 1 : 0) * s.absoluteWeight[kReach + j];
    }
    shadeOf(s, c, sx, nx, sy, ny, r);
}

// The weight sums nx and ny of reliefOf for a pixel of row y whose window lies inside the row.
inline void interiorWeights(const State& s, int y, float* nx, float* ny)
{
    const int j0 = MP_max(-s.radius, -y), j1 = MP_min(s.radius, s.height - 1 - y);
    *nx = *ny = 0.0f;
    for (int j = j0; j <= j1; ++j) {
        const int reach = s.reach[kReach + j];
        for (int k = -reach; k <= reach; ++k)
            *nx += s.absoluteWeight[kReach + k];
        *ny += static_cast<float>(2 * reach + 1) * s.absoluteWeight[kReach + j];
    }
}

#if MP_HAVE_VECTOR_KERNELS
// The slope sums sx and sy of reliefOf for pixels x .. x + 8 Groups - 1 of row y, whose windows lie inside
// the row, with their own luminances e: per lane the terms in reliefOf's order, the products kept apart
// from the sums they feed.
template <int Groups>
MP_TARGET_AVX2 void groupSums(const State& s, int x, int y, const float* e, float* sx, float* sy)
{
    const size_t w = static_cast<size_t>(s.width);
    const int j0 = MP_max(-s.radius, -y), j1 = MP_min(s.radius, s.height - 1 - y);
    __m256 own[Groups], x8[Groups], y8[Groups];
    for (int g = 0; g < Groups; ++g) {
        own[g] = _mm256_loadu_ps(e + 8 * g);
        x8[g] = y8[g] = _mm256_setzero_ps();
    }
    for (int j = j0; j <= j1; ++j) {
        const int reach = s.reach[kReach + j];
        const float* row = s.heights + static_cast<size_t>(y + j) * w + static_cast<size_t>(x);
        __m256 rowSum[Groups];
        for (int g = 0; g < Groups; ++g)
            rowSum[g] = _mm256_setzero_ps();
        for (int k = -reach; k <= reach; ++k) {
            const __m256 weight = _mm256_set1_ps(s.signedWeight[kReach + k]);
            for (int g = 0; g < Groups; ++g) {
                const __m256 d = _mm256_sub_ps(own[g], _mm256_loadu_ps(row + k + 8 * g));
                x8[g] = _mm256_add_ps(x8[g], _mm256_mul_ps(d, weight));
                rowSum[g] = _mm256_add_ps(rowSum[g], d);
            }
        }
        const __m256 weight = _mm256_set1_ps(s.signedWeight[kReach + j]);
        for (int g = 0; g < Groups; ++g)
            y8[g] = _mm256_add_ps(y8[g], _mm256_mul_ps(weight, rowSum[g]));
    }
    for (int g = 0; g < Groups; ++g) {
        _mm256_storeu_ps(sx + 8 * g, x8[g]);
        _mm256_storeu_ps(sy + 8 * g, y8[g]);
    }
}
#endif

// The direct worker: edge pixels through reliefOf, the interior in blocks whose slope sums come from the
// vector kernel (whole groups) or reliefOf (the rest); masked and stored as MP_FramePlainRows stores them.
void directBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    if (!s.vector) {
        MP_FramePlainRows(s, t, [&s](const unsigned short*, const float* c, float* r, int x, int y) {
            reliefOf(s, c, r, x, y);
        });
        return;
    }
    constexpr int kBlock = 64;
    const size_t rowLength = static_cast<size_t>(s.width) * 3;
    const int interiorEnd = s.width - s.widest;
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* in = s.source + rowLength * y;
        unsigned short* out = s.destination + rowLength * y;
        float nx, ny;
        interiorWeights(s, y, &nx, &ny);
        const auto pixel = [&](int x, const float* sums) {
            const size_t at = 3 * static_cast<size_t>(x);
            const float c[3] = {in[at] * MP_INV65535, in[at + 1] * MP_INV65535, in[at + 2] * MP_INV65535};
            float r[3];
            if (sums)
                shadeOf(s, c, sums[0], nx, sums[1], ny, r);
            else
                reliefOf(s, c, r, x, y);
            MP_FrameMask(s, c, r, x, y);
            out[at] = MP_FrameTo16(r[0]);
            out[at + 1] = MP_FrameTo16(r[1]);
            out[at + 2] = MP_FrameTo16(r[2]);
        };
        int x = 0;
        for (; x < s.width && (x < s.widest || x >= interiorEnd); ++x)
            pixel(x, nullptr);
        while (x < interiorEnd) {
            const int end = x + kBlock < interiorEnd ? x + kBlock : interiorEnd;
            float e[kBlock], sx[kBlock], sy[kBlock];
            for (int i = x; i < end; ++i) {
                const size_t at = 3 * static_cast<size_t>(i);
                const float c[3] = {in[at] * MP_INV65535, in[at + 1] * MP_INV65535, in[at + 2] * MP_INV65535};
                e[i - x] = luminanceOf(s.params, c);
            }
            int i = x;
#if MP_HAVE_VECTOR_KERNELS
            for (; i + 16 <= end; i += 16)
                groupSums<2>(s, i, y, e + (i - x), sx + (i - x), sy + (i - x));
            for (; i + 8 <= end; i += 8)
                groupSums<1>(s, i, y, e + (i - x), sx + (i - x), sy + (i - x));
#endif
            for (int k = x; k < i; ++k) {
                const float sums[2] = {sx[k - x], sy[k - x]};
                pixel(k, sums);
            }
            for (; i < end; ++i)
                pixel(i, nullptr);
            x = end;
        }
        for (; x < s.width; ++x)
            pixel(x, nullptr);
    }
}

}  // namespace relief

int MP_calcPixelSoftRelief(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                           MP_Params* params)
{
    using namespace relief;
    const uint64_t pixels = MP_FramePixels(width, height);
    if (int result; MP_FrameSizeDone(pixels, &result))
        return result;
    // The height field (floats) and behind it the half-luminance plane (16 bits).
    auto* scratch = static_cast<float*>(MP_FrameScratch(pixels * 6));
    if (!scratch)
        return MP_OUTOFMEMORY;
    State s;
    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FrameSetImages(s, width, height, source, destination, params);
    s.heights = scratch;
    s.halfPlane = reinterpret_cast<short*>(scratch + pixels);
    MP_FrameRunRows(halfLuminanceBand, MP_FrameTask(s), height, MP_FrameBandCount());
    // Box size trunc(max(W, H) (v 0.05 + 0.001) / 2) * 2 in two passes of half that radius, wrapping at
    // every edge. A smoothing that cannot get its memory leaves the plane as it is.
    static thread_local MP_Params smoothing;
    const float side = static_cast<float>(MP_max(width, height));
    smoothing.p[0][0] = static_cast<float>(
        MP_toInt(side * (MP_clamp(params->p[2][0], 0.0f, 1.0f) * 0.05f + 0.001f) * 0.5f, 0, 1 << 29) * 2);
    smoothing.p[1][0] = 2.0f;
    if (smoothing.p[0][0] > 0.0f)
        MP_BoxBlurShort(width, height, s.halfPlane, s.halfPlane, 2, 2, &smoothing);
    MP_FrameRunRows(heightBand, MP_FrameTask(s), height, MP_FrameBandCount());
    s.radius = MP_max(1, MP_toInt(MP_clamp(params->p[0][0], 0.0f, 1.0f) * 50.0f * params->previewscalingfactor *
                                      params->unit_kernel_multiplier,
                                  0, kReach));
    for (int k = -kReach; k <= kReach; ++k) {
        const float weight = static_cast<float>(s.radius) / static_cast<float>((k < 0 ? -k : k) + 1);
        s.signedWeight[kReach + k] = k == 0 ? 0.0f : (k < 0 ? -weight : weight);
        s.absoluteWeight[kReach + k] = k == 0 ? 0.0f : weight;
        s.reach[kReach + k] = MP_clampInt(params->lx[kReach + k], 0, kReach);
    }
    s.scaledPowerExponent = MP_clamp(params->p[1][0], 0.0f, 1.0f) * 1.5f + 0.001f;
    MP_FrameRunValueBands(MP_calcPowScaledLUTBand, MP_FrameTask(s), MP_FrameValueSlicesCapped());
    s.light[0] = (params->p[4][0] - 0.5f) * 0.95f;
    s.light[1] = (params->p[4][1] - 0.5f) * 0.95f;
    s.light[2] = 0.1f;
    s.lightLength = std::sqrt(s.light[0] * s.light[0] + s.light[1] * s.light[1] + s.light[2] * s.light[2]);
    for (int k = 0; k < 3; ++k)
        s.tint[k] = params->p[5][2 + k];
    s.amount = MP_clamp(params->p[3][0], 0.0f, 1.0f);
    s.panorama = MP_UI_GetPanoramaMode() != 0;
    for (int j = -s.radius; j <= s.radius; ++j)
        s.widest = MP_max(s.widest, s.reach[kReach + j]);
    s.vector = !s.panorama && MP_VectorLevelNow() != MP_VECTOR_PLAIN && MP_HAVE_VECTOR_KERNELS;
    const MP_TaskFunc worker = s.blend ? MP_FrameBlendBand<State, reliefOf> : directBand;
    return MP_FrameRunPasses(worker, MP_FrameTask(s), height, 1);
}
