// Flatten and recover: two luminance operators that measure local structure as the weighted mean absolute
// luminance deviation D of a neighbourhood (the footprint walk on the operator's lattice step).
//  - Flatten: where the neighbourhood is flat, each pixel's colour is scaled so that its luminance moves
//    to the local mean; where it is structured (D towards 1/16 of full scale), the pixel stays. Spatial
//    weights fall linearly with the squared distance: 1 - (dx^2 + dy^2) / (2 r^2).
//  - Recover: gives back detail that earlier operators of the stack took away. Where the current image
//    (the destination) still shows structure, each channel x moves towards rho x by the share a x, rho the
//    ratio of the reference luminance (the source, the image before the stack) to the current one, so
//    bright channels move most. Spatial weights are the Gaussian exp(-(dx^2 + dy^2) / (2 r^2)).
// A pixel whose walk visits no offset keeps its value.
//
// The 16-bit workers take eight adjacent pixels at a time (AVX2, outside panorama mode): every lane adds
// its samples in the walk's order with the same operations, a lane whose column lies outside the image
// adding +0, so the sums, and the results, are the walk's bit for bit.
#include <cstring>

#include "engine/core/codes.h"
#include "engine/core/curves.h"
#include "engine/core/mathutil.h"
#include "engine/core/params.h"
#include "engine/core/settings/calc.h"
#include "engine/core/vectorclones.h"
#include "engine/core/vectorintrinsics.h"
#include "engine/ops/denoise/drivers.h"
#include "engine/ops/denoise/finish.h"
#include "engine/ops/frame/footprint.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/frame/rgblanes.h"
#include "engine/ops/frame/valuebands.h"

namespace flatten {

struct State : MP_BandState {
    const MP_Window* window = nullptr;  // the footprint's half-widths
    int radius = 1;
    int step = 1;
    bool panorama = false;
    float inverseTwoR2 = 0.5f;          // 1 / (2 r^2)
    const float* share = nullptr;       // T, the kept share by deviation
};

// Visits the footprint lattice of (x, y) as MP_FootprintWalk does, calling fn(dx, dy, pixel index).
template <class Fn>
inline void walkOffsets(const State& s, int x, int y, Fn&& fn)
{
    const int r = s.radius, t = s.step, w = s.width;
    int dy = -r;
    if (y + dy < 0)
        dy = s.panorama ? -y : dy + t * ((-(y + dy) + t - 1) / t);
    const int dyLast = MP_min(r, s.height - 1 - y);
    for (; dy <= dyLast; dy += t) {
        const size_t row = static_cast<size_t>(y + dy) * static_cast<size_t>(w);
        const int l = s.window->reach(dy);
        if (!s.panorama) {
            int dx = -l;
            if (x + dx < 0)
                dx += t * ((-(x + dx) + t - 1) / t);
            const int dxLast = MP_min(l, w - 1 - x);
            for (; dx <= dxLast; dx += t)
                fn(dx, dy, row + static_cast<size_t>(x + dx));
        } else {
            int column = MP_WindowWrap(x - l, w);
            for (int dx = -l; dx <= l; dx += t) {
                fn(dx, dy, row + static_cast<size_t>(column));
                column += t;
                if (column >= w)
                    column %= w;
            }
        }
    }
}

// The factor of a pixel from its walk's sums (sw above 0): f = (mean / (l0 + 0.001)) (1 - b) + b with
// b = T[trunc(16 D * 65535)], then mixed with 1 by the masking curve at index `index`.
inline float factorFromSums(const State& s, float l0, int index, float sw, float sl, float sd)
{
    const float mean = sl / sw, deviation = sd / sw;
    const float b = s.share[MP_toInt(deviation * 1048560.0f, 0, 65535)];
    float f = (mean / (l0 + 0.001f)) * (1.0f - b) + b;
    const float mu = s.maskingCurve[index];
    return f * mu + (1.0f - mu);
}

// The factor of a pixel of luminance l0 (0..1) and mask index `index`; false when the walk visited nothing.
inline bool factorOf(const State& s, int x, int y, float l0, int index, float& f)
{
    float sw = 0.0f, sl = 0.0f, sd = 0.0f;
    bool visited = false;
    const unsigned short* plane = s.luminancePlane;
    walkOffsets(s, x, y, [&](int dx, int dy, size_t i) {
        const float w = 1.0f - static_cast<float>(dx * dx + dy * dy) * s.inverseTwoR2;
        const float ln = static_cast<float>(plane[i]) / 65535.0f;
        sw += w;
        sl += w * ln;
        sd += w * MP_fabs(l0 - ln);
        visited = true;
    });
    if (!visited || !(sw > 0.0f))
        return false;
    f = factorFromSums(s, l0, index, sw, sl, sd);
    return true;
}

// The 16-bit result of the pixel at in with factor f (or its source where it has none).
inline void writeFactor(const unsigned short* in, unsigned short* out, bool has, float f)
{
    if (!has) {
        out[0] = in[0], out[1] = in[1], out[2] = in[2];
        return;
    }
    for (int k = 0; k < 3; ++k)
        out[k] = MP_FrameClamp16(static_cast<float>(in[k]) * f);
}

#if MP_HAVE_VECTOR_KERNELS
// Lanes whose column x + lane + dx lies inside a row of `width` pixels, as all-ones.
MP_TARGET_AVX2 inline __m256i columnsInside(int x, int dx, int width)
{
    const __m256i column = _mm256_add_epi32(_mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7), _mm256_set1_epi32(x + dx));
    return _mm256_and_si256(_mm256_cmpgt_epi32(column, _mm256_set1_epi32(-1)),
                            _mm256_cmpgt_epi32(_mm256_set1_epi32(width), column));
}

// The weight sum of the walk of a pixel of row y whose footprint lies inside the row, the same for all of
// them; false when the walk visits nothing.
inline bool innerWeightSum(const State& s, int y, float& sum)
{
    sum = 0.0f;
    bool visited = false;
    walkOffsets(s, s.window->widest(), y, [&](int dx, int dy, size_t) {
        sum += 1.0f - static_cast<float>(dx * dx + dy * dy) * s.inverseTwoR2;
        visited = true;
    });
    return visited;
}

// The walk's sums of pixels x .. x + 8 Groups - 1 of row y into sw (with Edges only), sl, sd; the lanes
// whose walk visits something as bits. Without Edges every footprint lies inside the image (the weight
// sum is innerWeightSum's); with it a lane takes only the columns inside the image, as the walk does, the
// others adding +0 (which leaves every sum as it is: no sum is ever -0). Two groups side by side keep two
// chains of additions going.
template <int Groups, bool Edges>
MP_TARGET_AVX2 int groupSums(const State& s, int x, int y, float* sw, float* sl, float* sd)
{
    const int r = s.radius, t = s.step;
    const size_t w = static_cast<size_t>(s.width);
    const __m256 signBit = _mm256_set1_ps(-0.0f);
    const __m256 full = _mm256_set1_ps(65535.0f);
    const unsigned short* plane = s.luminancePlane;
    __m256 l0[Groups], vw[Groups], vl[Groups], vd[Groups];
    __m256i visited[Groups];
    for (int g = 0; g < Groups; ++g) {
        const int at = x + 8 * g;
        const __m256i centre = Edges ? MP_Samples8Within(plane + w * y, at, s.width) : MP_Samples8(plane + w * y + at);
        l0[g] = _mm256_div_ps(_mm256_cvtepi32_ps(centre), full);
        vw[g] = vl[g] = vd[g] = _mm256_setzero_ps();
        visited[g] = _mm256_setzero_si256();
    }
    int dy = -r;
    if (y + dy < 0)
        dy += t * ((-(y + dy) + t - 1) / t);
    const int dyLast = MP_min(r, s.height - 1 - y);
    for (; dy <= dyLast; dy += t) {
        const unsigned short* row = plane + static_cast<size_t>(y + dy) * w;
        const int l = s.window->reach(dy);
        for (int dx = -l; dx <= l; dx += t) {
            if (Edges && (x + 8 * Groups - 1 + dx < 0 || x + dx >= s.width))
                continue;  // no lane has this column
            const __m256 spatial = _mm256_set1_ps(1.0f - static_cast<float>(dx * dx + dy * dy) * s.inverseTwoR2);
            for (int g = 0; g < Groups; ++g) {
                const int at = x + 8 * g;
                __m256 weight = spatial;
                __m256i L;
                if constexpr (Edges) {
                    const __m256i inside = columnsInside(at, dx, s.width);
                    weight = _mm256_and_ps(weight, _mm256_castsi256_ps(inside));
                    visited[g] = _mm256_or_si256(visited[g], inside);
                    L = MP_Samples8Within(row, at + dx, s.width);
                } else {
                    visited[g] = _mm256_set1_epi32(-1);
                    L = MP_Samples8(row + at + dx);
                }
                const __m256 ln = _mm256_div_ps(_mm256_cvtepi32_ps(L), full);
                if constexpr (Edges)
                    vw[g] = _mm256_add_ps(vw[g], weight);
                vl[g] = _mm256_add_ps(vl[g], _mm256_mul_ps(weight, ln));
                const __m256 deviation = _mm256_andnot_ps(signBit, _mm256_sub_ps(l0[g], ln));
                vd[g] = _mm256_add_ps(vd[g], _mm256_mul_ps(weight, deviation));
            }
        }
    }
    int bits = 0;
    for (int g = 0; g < Groups; ++g) {
        if constexpr (Edges)
            _mm256_storeu_ps(sw + 8 * g, vw[g]);
        _mm256_storeu_ps(sl + 8 * g, vl[g]);
        _mm256_storeu_ps(sd + 8 * g, vd[g]);
        bits |= _mm256_movemask_ps(_mm256_castsi256_ps(visited[g])) << (8 * g);
    }
    return bits;
}
#endif

// 16-bit worker: the luminance and mask index from the plane, each channel min(c f, 65535) truncated.
// With the vector kernel every pixel goes in groups of eight (outside panorama mode), those from column
// `halo` whose last footprint ends inside the row without masks.
void plainBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const size_t w = static_cast<size_t>(s.width);
    [[maybe_unused]] const int halo = s.window->widest();
    [[maybe_unused]] const bool vector = MP_VectorLevelNow() >= MP_VECTOR_AVX2 && !s.panorama;
    [[maybe_unused]] const int groupsEnd = s.width - halo - 7;
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* in = s.source + 3 * w * y;
        unsigned short* out = s.destination + 3 * w * y;
        const unsigned short* plane = s.luminancePlane + w * y;
        int x = 0;
#if MP_HAVE_VECTOR_KERNELS
        float innerSum = 0.0f;
        const bool innerVisited = vector && halo < groupsEnd && innerWeightSum(s, y, innerSum);
        while (vector && x < s.width) {
            float sw[16], sl[16], sd[16];
            int visited, n = 8;
            if (x >= halo && x < groupsEnd) {
                n = x + 8 < groupsEnd ? 16 : 8;
                visited = n == 16 ? groupSums<2, false>(s, x, y, sw, sl, sd) : groupSums<1, false>(s, x, y, sw, sl, sd);
                for (int i = 0; i < n; ++i)
                    sw[i] = innerSum;
                visited = innerVisited ? visited : 0;
            } else {
                visited = groupSums<1, true>(s, x, y, sw, sl, sd);
            }
            for (int i = 0; i < n && x + i < s.width; ++i) {
                const int l = plane[x + i];
                const bool has = (visited >> i & 1) && sw[i] > 0.0f;
                const float l0 = static_cast<float>(l) / 65535.0f;
                const float f = has ? factorFromSums(s, l0, l, sw[i], sl[i], sd[i]) : 0.0f;
                writeFactor(in + 3 * (x + i), out + 3 * (x + i), has, f);
            }
            x += n;
        }
#endif
        for (; x < s.width; ++x) {
            float f = 0.0f;
            const bool has = factorOf(s, x, y, static_cast<float>(plane[x]) / 65535.0f, plane[x], f);
            writeFactor(in + 3 * x, out + 3 * x, has, f);
        }
    }
}

// Float worker: the luminance from the pixel with the record's weights, e = min(c f, 1), then the blend.
void blendBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    MP_DenoiseFinishRows(s, t, [&s](const unsigned short*, const float* c, float* r, int x, int y) {
        const MP_Params* p = s.params;
        const float l0 = p->lumr * c[0] + p->lumg * c[1] + p->lumb * c[2];
        float f;
        if (!factorOf(s, x, y, l0, MP_FrameLuminanceIndex(p, c), f)) {
            r[0] = c[0], r[1] = c[1], r[2] = c[2];
            return;
        }
        for (int k = 0; k < 3; ++k)
            r[k] = MP_fmin(c[k] * f, 1.0f);
    });
}

// For the slice's indices: the masking curve of control 2 into MP_curveTable2 and
// T[i] = (i / 65535)^(0.01 + 1.49 s) into MP_curveTable.
void tablesBand(TaskFuncParams t)
{
    MP_calcCurveLUTBandC2(t);
    MP_calcPowLUTBand(t);
}

}  // namespace flatten

int MP_calcPixelDeNoiseFlatten(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                               MP_Params* params)
{
    using namespace flatten;
    const uint64_t pixels = MP_FramePixels(width, height);
    if (int result; MP_FrameSizeDone(pixels, &result))
        return result;
    // The luminance plane lives in the engine scratch buffer; results go straight to the destination.
    auto* plane = static_cast<unsigned short*>(MP_FrameScratch(pixels * 2));
    if (!plane)
        return MP_OUTOFMEMORY;
    State s;
    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FrameSetImages(s, width, height, source, destination, params);
    const MP_FootprintSize size = MP_FootprintSizeOf(params, params->p[0][0], 50.0f);
    static thread_local MP_Window window;
    window.setFootprint(params, size.radius, [](int l) { return MP_clampInt(l, 0, MP_MAX_KERNEL_HEIGHT); });
    s.window = &window;
    s.radius = size.radius;
    s.step = size.step;
    s.panorama = MP_UI_GetPanoramaMode() != 0;
    s.inverseTwoR2 = 1.0f / (2.0f * static_cast<float>(size.radius) * static_cast<float>(size.radius));
    s.luminancePlane = plane;
    s.powerExponent = 0.01f + 1.49f * MP_clamp(params->p[1][0], 0.0f, 1.0f);
    MP_FrameRunRows(MP_calcLuminanceBand, MP_FrameTask(s), height, MP_FrameBandCount());
    MP_FrameRunValueBands(tablesBand, MP_FrameTask(s), MP_FrameValueSlices());
    s.share = MP_curveTable;
    s.maskingCurve = MP_curveTable2;
    return MP_FrameRunPasses(s.blend ? blendBand : plainBand, MP_FrameTask(s), height, 1);
}

namespace recover {

struct State : MP_BandState {
    MP_Footprint footprint;
    const unsigned short* reference = nullptr;  // the image before the stack
    float strength = 0.0f;                      // s
};

// The recovered colour e of the current pixel c (0..1) at plane index i from its walk's sums (sw above 0).
inline void recoveredFromSums(const State& s, const float* c, size_t i, float sw, float sd, float* e)
{
    const MP_Params* p = s.params;
    const float lc = p->lumr * c[0] + p->lumg * c[1] + p->lumb * c[2];
    const unsigned short* ref = s.reference + 3 * i;
    const float lref = p->lumr * (ref[0] * MP_INV65535) + p->lumg * (ref[1] * MP_INV65535) +
                       p->lumb * (ref[2] * MP_INV65535);
    const float a = MP_fmin(4.0f * (sd / sw) / 65535.0f, 1.0f) * s.strength;
    const float rho = lc > 0.0f ? lref / lc : lref;
    const float mu = s.maskingCurve[s.luminancePlane[i]];
    for (int k = 0; k < 3; ++k) {
        const float x0 = c[k];
        // (1 - a x) x + a x (rho x), written as the move from x so that rho = 1 or a = 0 keeps x exactly.
        const float moved = MP_fmin(x0 + a * x0 * (rho * x0 - x0), 1.0f);
        e[k] = mu * moved + (1.0f - mu) * x0;
    }
}

// The recovered colour of the current pixel c (0..1) at (x, y); false when the walk visited nothing.
inline bool recovered(const State& s, const float* c, int x, int y, float* e)
{
    const size_t i = static_cast<size_t>(y) * static_cast<size_t>(s.width) + static_cast<size_t>(x);
    // The centre's 16-bit luminance is its plane value, the same measure as its neighbours', so a flat
    // current image has no deviation at all.
    const int index = s.luminancePlane[i];
    float sw = 0.0f, sd = 0.0f;
    bool visited = false;
    const unsigned short* plane = s.luminancePlane;
    MP_FootprintWalk(s.footprint, x, y, [&](float w, size_t n) {
        sw += w;
        sd += w * static_cast<float>(index > plane[n] ? index - plane[n] : plane[n] - index);
        visited = true;
    });
    if (!visited || !(sw > 0.0f))
        return false;
    recoveredFromSums(s, c, i, sw, sd, e);
    return true;
}

#if MP_HAVE_VECTOR_KERNELS
// The weight sum of the walk of a pixel of row y whose footprint lies inside the row, the same for all of
// them; false when the walk visits nothing.
inline bool innerWeightSum(const State& s, int y, float& sum)
{
    sum = 0.0f;
    bool visited = false;
    MP_FootprintWalk(s.footprint, s.footprint.window->widest(), y, [&](float w, size_t) {
        sum += w;
        visited = true;
    });
    return visited;
}

// The walk's sums of pixels x .. x + 8 Groups - 1 of row y into sw (with Edges only) and sd; the lanes
// whose walk visits something as bits. Edges and Groups as for flatten's groups.
template <int Groups, bool Edges>
MP_TARGET_AVX2 int groupSums(const State& s, int x, int y, float* sw, float* sd)
{
    const MP_Footprint& f = s.footprint;
    const size_t w = static_cast<size_t>(f.width);
    const unsigned short* plane = s.luminancePlane;
    __m256i centre[Groups], visited[Groups];
    __m256 vw[Groups], vd[Groups];
    for (int g = 0; g < Groups; ++g) {
        const int at = x + 8 * g;
        centre[g] = Edges ? MP_Samples8Within(plane + w * y, at, f.width) : MP_Samples8(plane + w * y + at);
        vw[g] = vd[g] = _mm256_setzero_ps();
        visited[g] = _mm256_setzero_si256();
    }
    const int dyLast = MP_min(f.window->radius(), f.height - 1 - y);
    for (int dy = MP_FootprintFirstRow(f, y); dy <= dyLast; dy += f.step) {
        const unsigned short* row = plane + static_cast<size_t>(y + dy) * w;
        const float* K = f.window->weightRow(dy);
        const int l = f.window->reach(dy);
        for (int dx = -l; dx <= l; dx += f.step) {
            if (Edges && (x + 8 * Groups - 1 + dx < 0 || x + dx >= f.width))
                continue;  // no lane has this column
            const __m256 spatial = _mm256_set1_ps(K[dx]);
            for (int g = 0; g < Groups; ++g) {
                const int at = x + 8 * g;
                __m256 weight = spatial;
                __m256i L;
                if constexpr (Edges) {
                    const __m256i inside = flatten::columnsInside(at, dx, f.width);
                    weight = _mm256_and_ps(weight, _mm256_castsi256_ps(inside));
                    visited[g] = _mm256_or_si256(visited[g], inside);
                    vw[g] = _mm256_add_ps(vw[g], weight);
                    L = MP_Samples8Within(row, at + dx, f.width);
                } else {
                    visited[g] = _mm256_set1_epi32(-1);
                    L = MP_Samples8(row + at + dx);
                }
                const __m256i d = _mm256_abs_epi32(_mm256_sub_epi32(L, centre[g]));
                vd[g] = _mm256_add_ps(vd[g], _mm256_mul_ps(weight, _mm256_cvtepi32_ps(d)));
            }
        }
    }
    int bits = 0;
    for (int g = 0; g < Groups; ++g) {
        if constexpr (Edges)
            _mm256_storeu_ps(sw + 8 * g, vw[g]);
        _mm256_storeu_ps(sd + 8 * g, vd[g]);
        bits |= _mm256_movemask_ps(_mm256_castsi256_ps(visited[g])) << (8 * g);
    }
    return bits;
}
#endif

// Both workers read the current image as `source` of the state and write the result image.
void plainBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const size_t w = static_cast<size_t>(s.width);
    // Every pixel in groups of eight as in flatten's worker.
    [[maybe_unused]] const int halo = s.footprint.window->widest();
    [[maybe_unused]] const bool vector = MP_VectorLevelNow() >= MP_VECTOR_AVX2 && !s.footprint.panorama;
    [[maybe_unused]] const int groupsEnd = s.width - halo - 7;
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* in = s.source + 3 * w * y;
        unsigned short* out = s.destination + 3 * w * y;
        const auto write = [&](int x, bool has, const float* e) {
            if (!has) {
                out[3 * x] = in[3 * x], out[3 * x + 1] = in[3 * x + 1], out[3 * x + 2] = in[3 * x + 2];
                return;
            }
            for (int k = 0; k < 3; ++k)
                out[3 * x + k] = MP_FrameTo16(e[k]);
        };
        const auto colour = [&](int x, float* c) {
            c[0] = in[3 * x] * MP_INV65535, c[1] = in[3 * x + 1] * MP_INV65535, c[2] = in[3 * x + 2] * MP_INV65535;
        };
        int x = 0;
#if MP_HAVE_VECTOR_KERNELS
        float innerSum = 0.0f;
        const bool innerVisited = vector && halo < groupsEnd && innerWeightSum(s, y, innerSum);
        while (vector && x < s.width) {
            float sw[16], sd[16];
            int visited, n = 8;
            if (x >= halo && x < groupsEnd) {
                n = x + 8 < groupsEnd ? 16 : 8;
                visited = n == 16 ? groupSums<2, false>(s, x, y, sw, sd) : groupSums<1, false>(s, x, y, sw, sd);
                for (int i = 0; i < n; ++i)
                    sw[i] = innerSum;
                visited = innerVisited ? visited : 0;
            } else {
                visited = groupSums<1, true>(s, x, y, sw, sd);
            }
            for (int i = 0; i < n && x + i < s.width; ++i) {
                float c[3], e[3];
                colour(x + i, c);
                const bool has = (visited >> i & 1) && sw[i] > 0.0f;
                if (has)
                    recoveredFromSums(s, c, w * y + static_cast<size_t>(x + i), sw[i], sd[i], e);
                write(x + i, has, e);
            }
            x += n;
        }
#endif
        for (; x < s.width; ++x) {
            float c[3], e[3];
            colour(x, c);
            write(x, recovered(s, c, x, y, e), e);
        }
    }
}

void blendBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    MP_DenoiseFinishRows(s, t, [&s](const unsigned short*, const float* c, float* r, int x, int y) {
        if (!recovered(s, c, x, y, r))
            r[0] = c[0], r[1] = c[1], r[2] = c[2];
    });
}

}  // namespace recover

int MP_calcPixelDeNoiseRecover(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                               MP_Params* params)
{
    using namespace recover;
    const uint64_t pixels = MP_FramePixels(width, height);
    if (int result; MP_FrameSizeDone(pixels, &result))
        return result;
    static thread_local MP_Window window;
    State s;
    MP_FootprintMemory memory;
    // r = trunc(v * 50 * preview scale * unit multiplier) lowered to a multiple of the fixed step 4; 0 gives 1.
    int r = MP_toInt(params->p[0][0] * 50.0f * params->previewscalingfactor * params->unit_kernel_multiplier, 0,
                     MP_MAX_KERNEL_HEIGHT);
    r -= r % 4;
    MP_FootprintRun how{&window, params->p[0][0], 50.0f, true, MP_UI_GetPanoramaMode() != 0, true};
    how.size = {MP_max(1, r), 4};
    // The current image is the destination: the bands read it (and its luminance plane) as their source.
    if (MP_FootprintStart(s, s.footprint, memory, how, width, height, destination, params,
                          MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    s.reference = source;
    s.strength = MP_clamp(params->p[1][0], 0.0f, 1.0f);
    MP_FootprintLuminance(s);
    MP_FrameRunValueBands(MP_calcCurveLUTBandC2, MP_FrameTask(s), MP_FrameValueSlices());
    s.maskingCurve = MP_curveTable2;
    const int result = MP_FrameRunPasses(s.blend ? blendBand : plainBand, MP_FrameTask(s), height, 1);
    return MP_FootprintFinish(result, memory.scratch, destination, pixels);
}
