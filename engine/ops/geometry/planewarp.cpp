// Warps of the image plane that do not turn it: keystone correction along both axes with one-sided
// stretching (Trapez), a logarithmic perspective about a centre (Perspective), a shear (Scissor) and a
// stretch about a centre (Stretch), the last three with a zoom. At their defaults every factor is 0 and
// the zoom 1, so each reproduces the source exactly (the sampler's weights are 0 at whole positions).
//
// Trapez has an AVX2 worker for the plain case that does the same float steps on eight pixels at a time.
// Perspective has one too: eight pixels at a time, the same float steps as the plain loop, its logarithm
// included (perspectiveLog, a short series whose every step the lanes repeat), then the bilinear samples;
// so it gives the plain loop's bits. It walks a band in strips of columns, as the turns do.

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstddef>
#include <type_traits>

#include "engine/core/params.h"
#include "engine/core/vectorclones.h"
#include "engine/ops/geometry/drivers.h"
#include "engine/ops/geometry/frame.h"
#include "engine/ops/geometry/keystone.h"
#include "engine/ops/geometry/lanes.h"

namespace planewarp {

// Trapez: factor a = th, b = tv, c = sh, d = sv.
struct TrapezMap {
    using State = GeometryBandState;
    struct Row {
        Row(const State&, int) {}
        bool position(const State& s, int x, int y, float& sx, float& sy) const
        {
            const float w = static_cast<float>(s.width), h = static_cast<float>(s.height);
            float fx = static_cast<float>(x), fy = static_cast<float>(y);
            keystone(s.b, fy, h, fx, w);
            keystone(s.a, fx, w, fy, h);
            fy = stretchSide(s.d, fy, h);
            fx = stretchSide(s.c, fx, w);
            sx = fx, sy = fy;
            return true;
        }
    };
};

#if MP_HAVE_VECTOR_KERNELS
// keystone() of eight lanes of u and v; a is the same in every lane, so each lane takes the same branch.
MP_TARGET_AVX2 inline __attribute__((always_inline)) void keystone8(float a, __m256& u, float U, __m256& v, float V)
{
    if (!(a < 0.0f) && !(a > 0.0f))
        return;
    const __m256 uu = _mm256_set1_ps(U), vv = _mm256_set1_ps(V), one = _mm256_set1_ps(1.0f);
    const __m256 two = _mm256_set1_ps(2.0f);
    __m256 f;
    if (a < 0.0f) {
        const __m256 minusA = _mm256_set1_ps(-a);
        const __m256 bend = _mm256_sub_ps(_mm256_div_ps(two, _mm256_sub_ps(two, _mm256_div_ps(u, uu))), one);
        u = _mm256_add_ps(_mm256_mul_ps(_mm256_mul_ps(bend, minusA), uu), _mm256_mul_ps(_mm256_set1_ps(1.0f + a), u));
        f = _mm256_mul_ps(
            _mm256_mul_ps(_mm256_mul_ps(_mm256_sub_ps(one, _mm256_div_ps(u, uu)), vv), _mm256_set1_ps(0.25f)),
            minusA);
    } else {
        const __m256 aa = _mm256_set1_ps(a);
        const __m256 bend = _mm256_sub_ps(two, _mm256_div_ps(two, _mm256_add_ps(_mm256_div_ps(u, uu), one)));
        u = _mm256_add_ps(_mm256_mul_ps(_mm256_mul_ps(bend, aa), uu), _mm256_mul_ps(_mm256_set1_ps(1.0f - a), u));
        f = _mm256_mul_ps(_mm256_set1_ps(V * 0.25f * a), _mm256_div_ps(u, uu));
    }
    v = _mm256_add_ps(f, _mm256_mul_ps(_mm256_sub_ps(vv, _mm256_mul_ps(two, f)), _mm256_div_ps(v, vv)));
}

// stretchSide() of eight lanes of u.
MP_TARGET_AVX2 inline __attribute__((always_inline)) __m256 stretchSide8(float s, __m256 u, float U)
{
    if (s < 0.0f) {
        const __m256 uu = _mm256_set1_ps(U);
        return _mm256_sub_ps(uu, _mm256_mul_ps(_mm256_set1_ps(1.0f - (-s) * 0.5f), _mm256_sub_ps(uu, u)));
    }
    if (s > 0.0f)
        return _mm256_mul_ps(u, _mm256_set1_ps(1.0f - s * 0.5f));
    return u;
}

// TrapezMap's plain worker for the groups of eight of row y; returns where they stop.
MP_TARGET_AVX2 int trapezGroups(const GeometryBandState& s, const TrapezMap::Row&, int y, unsigned short* out)
{
    const float w = static_cast<float>(s.width), h = static_cast<float>(s.height);
    int x = 0;
    for (; x + 8 <= s.width; x += 8, out += 24) {
        __m256 fx =
            _mm256_cvtepi32_ps(_mm256_add_epi32(_mm256_set1_epi32(x), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7)));
        __m256 fy = _mm256_set1_ps(static_cast<float>(y));
        keystone8(s.b, fy, h, fx, w);
        keystone8(s.a, fx, w, fy, h);
        fy = stretchSide8(s.d, fy, h);
        fx = stretchSide8(s.c, fx, w);
        geolanes::sampleTaps8(s.source, s.width, s.height, fx, fy, out);
    }
    return x;
}
#endif

// The plain worker of one map, eight pixels at a time (Groups(s, row, y, out), returning where the groups
// stop) where it can; Groups is null where the build has no vector kernels.
template <class Map, auto Groups>
void rowBand(TaskFuncParams t)
{
    const auto& s = MP_FrameState<GeometryBandState>(t);
    const size_t rowLength = static_cast<size_t>(s.width) * 3;
    for (int y = t.first_row; y < t.end_row; ++y) {
        const typename Map::Row row(s, y);
        unsigned short* out = s.destination + rowLength * y;
        int x = 0;
        if constexpr (!std::is_null_pointer_v<decltype(Groups)>) {
            x = Groups(s, row, y, out);
            out += 3 * static_cast<size_t>(x);
        }
        for (; x < s.width; ++x, out += 3)
            geoframe::resamplePixel(s, row, x, y, out);
    }
}

#if MP_HAVE_VECTOR_KERNELS
void trapezVectorBand(TaskFuncParams t) { rowBand<TrapezMap, trapezGroups>(t); }
#else
void trapezVectorBand(TaskFuncParams t) { rowBand<TrapezMap, nullptr>(t); }
#endif

// The logarithm of Perspective's horizontal step, the same in the plain loop, the blending worker and the
// lanes. q = 2^e m with m in [sqrt(1/2), sqrt(2)) and x = m - 1 (exact); ln(1 + x) = x - x^2/2 + x^3 P(x)
// with P of degree 8 fitted for the least largest relative error on that interval, and e ln 2 added in two
// parts (ln 2 = 0.693359375 - 2.12194440e-4, the first exact in nine bits) so that e ln 2 loses nothing.
// Within 0.84 of a float step of the true value for every normal positive q; std::log's float lies within
// one step too, so the two differ by at most two steps (over every float from 0.05 to 3, by at most one).
// Not a normal positive finite q: std::log.
constexpr float kLogSeries[9] = {0.3333333f,   -0.24999858f, 0.20001085f,  -0.1667492f, 0.14242676f,
                                 -0.12305279f, 0.11635628f,  -0.12145083f, 0.07835115f};
constexpr float kLn2High = 0.693359375f, kLn2Low = -2.12194440e-4f;
constexpr uint32_t kSqrtHalfBits = 0x3F3504F3u;

inline float perspectiveLog(float q)
{
    if (!(q >= FLT_MIN && q <= FLT_MAX))
        return std::log(q);
    const int32_t shifted = static_cast<int32_t>(std::bit_cast<uint32_t>(q) - kSqrtHalfBits);
    const float e = static_cast<float>(shifted >> 23);
    const float m = std::bit_cast<float>((static_cast<uint32_t>(shifted) & 0x007FFFFFu) + kSqrtHalfBits);
    const float x = m - 1.0f, z = x * x, z2 = z * z;
    const float* c = kLogSeries;
    // P by pairs (Estrin), so the lanes' steps do not wait on one another in a chain of nine.
    const float p03 = (c[0] + c[1] * x) + (c[2] + c[3] * x) * z;
    const float p48 = ((c[4] + c[5] * x) + (c[6] + c[7] * x) * z) + c[8] * z2;
    float y = x * z * (p03 + p48 * z2);
    y = y + e * kLn2Low;
    y = y - 0.5f * z;
    return (x + y) + e * kLn2High;
}

// Perspective: factor a = pv, b = ph; the row terms gy and kv depend on y only.
struct PerspectiveMap {
    using State = GeometryBandState;
    struct Row {
        float gy = 0.0f, kv = 0.0f;
        Row(const State& s, int y)
        {
            gy = (static_cast<float>(y) - s.cy) * s.zoom + s.cy;
            kv = std::log(s.a * (gy - s.cy) / static_cast<float>(s.height) + 1.0f);
            gy = gy - (gy - s.cy) * kv;
        }
        bool position(const State& s, int x, int, float& sx, float& sy) const
        {
            float gx = (static_cast<float>(x) - s.cx) * s.zoom + s.cx;
            gx = gx - (gx - s.cx) * kv;
            const float kh = perspectiveLog(s.b * (gx - s.cx) / static_cast<float>(s.width) + 1.0f);
            sx = gx - (gx - s.cx) * kh;
            sy = gy - (gy - s.cy) * kh;
            return true;
        }
    };
};

#if MP_HAVE_VECTOR_KERNELS
// c[k] + c[k + 1] x of the logarithm's series.
MP_TARGET_AVX2 inline __attribute__((always_inline)) __m256 seriesPair(int k, __m256 x)
{
    return _mm256_add_ps(_mm256_set1_ps(kLogSeries[k]), _mm256_mul_ps(_mm256_set1_ps(kLogSeries[k + 1]), x));
}

// perspectiveLog of eight lanes, step for step; lanes whose q is not normal, positive and finite take
// std::log.
MP_TARGET_AVX2 inline __attribute__((always_inline)) __m256 perspectiveLog8(__m256 q)
{
    const __m256i offset = _mm256_set1_epi32(static_cast<int>(kSqrtHalfBits));
    const __m256i shifted = _mm256_sub_epi32(_mm256_castps_si256(q), offset);
    const __m256 e = _mm256_cvtepi32_ps(_mm256_srai_epi32(shifted, 23));
    const __m256 m =
        _mm256_castsi256_ps(_mm256_add_epi32(_mm256_and_si256(shifted, _mm256_set1_epi32(0x007FFFFF)), offset));
    const __m256 x = _mm256_sub_ps(m, _mm256_set1_ps(1.0f)), z = _mm256_mul_ps(x, x), z2 = _mm256_mul_ps(z, z);
    const __m256 p03 = _mm256_add_ps(seriesPair(0, x), _mm256_mul_ps(seriesPair(2, x), z));
    const __m256 p48 = _mm256_add_ps(_mm256_add_ps(seriesPair(4, x), _mm256_mul_ps(seriesPair(6, x), z)),
                                     _mm256_mul_ps(_mm256_set1_ps(kLogSeries[8]), z2));
    __m256 y = _mm256_mul_ps(_mm256_mul_ps(x, z), _mm256_add_ps(p03, _mm256_mul_ps(p48, z2)));
    y = _mm256_add_ps(y, _mm256_mul_ps(e, _mm256_set1_ps(kLn2Low)));
    y = _mm256_sub_ps(y, _mm256_mul_ps(_mm256_set1_ps(0.5f), z));
    __m256 r = _mm256_add_ps(_mm256_add_ps(x, y), _mm256_mul_ps(e, _mm256_set1_ps(kLn2High)));
    const __m256 normal = _mm256_and_ps(_mm256_cmp_ps(q, _mm256_set1_ps(FLT_MIN), _CMP_GE_OQ),
                                        _mm256_cmp_ps(q, _mm256_set1_ps(FLT_MAX), _CMP_LE_OQ));
    if (unsigned open = ~static_cast<unsigned>(_mm256_movemask_ps(normal)) & 0xFFu) {
        alignas(32) float arguments[8], logs[8];
        _mm256_store_ps(arguments, q);
        _mm256_store_ps(logs, r);
        for (; open; open &= open - 1) {
            const int i = __builtin_ctz(open);
            logs[i] = std::log(arguments[i]);
        }
        r = _mm256_load_ps(logs);
    }
    return r;
}

// PerspectiveMap's plain worker for pixels x .. x + 7 of a row.
MP_TARGET_AVX2 inline __attribute__((always_inline)) void perspectiveGroup(const GeometryBandState& s,
                                                                           const PerspectiveMap::Row& row, int x,
                                                                           unsigned short* out)
{
    const __m256 cx = _mm256_set1_ps(s.cx);
    const __m256 fx =
        _mm256_cvtepi32_ps(_mm256_add_epi32(_mm256_set1_epi32(x), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7)));
    __m256 gx = _mm256_add_ps(_mm256_mul_ps(_mm256_sub_ps(fx, cx), _mm256_set1_ps(s.zoom)), cx);
    gx = _mm256_sub_ps(gx, _mm256_mul_ps(_mm256_sub_ps(gx, cx), _mm256_set1_ps(row.kv)));
    const __m256 rx = _mm256_sub_ps(gx, cx);
    const __m256 q = _mm256_add_ps(_mm256_div_ps(_mm256_mul_ps(_mm256_set1_ps(s.b), rx),
                                                 _mm256_set1_ps(static_cast<float>(s.width))),
                                   _mm256_set1_ps(1.0f));
    const __m256 kh = perspectiveLog8(q);
    const __m256 sx = _mm256_sub_ps(gx, _mm256_mul_ps(rx, kh));
    const __m256 sy = _mm256_sub_ps(_mm256_set1_ps(row.gy), _mm256_mul_ps(_mm256_set1_ps(row.gy - s.cy), kh));
    geolanes::sampleTaps8(s.source, s.width, s.height, sx, sy, out);
}

// The groups of eight of pixels x .. end - 1 of a row; returns where they stop.
MP_TARGET_AVX2 int perspectiveGroups(const GeometryBandState& s, const PerspectiveMap::Row& row, int, int x,
                                     int end, unsigned short* out)
{
    for (; x + 8 <= end; x += 8, out += 24)
        perspectiveGroup(s, row, x, out);
    return x;
}
#endif

// Columns per strip of the Perspective worker.
constexpr int kStripColumns = 256;


#if MP_HAVE_VECTOR_KERNELS
void perspectiveVectorBand(TaskFuncParams t) { geoframe::stripBand<PerspectiveMap, kStripColumns, perspectiveGroups>(t); }
#else
void perspectiveVectorBand(TaskFuncParams t) { geoframe::stripBand<PerspectiveMap, kStripColumns, nullptr>(t); }
#endif

// Scissor: factor a = qv, b = qh.
struct ScissorMap {
    using State = GeometryBandState;
    struct Row {
        float dy;
        Row(const State& s, int y) : dy(static_cast<float>(y) - s.cy) {}
        bool position(const State& s, int x, int, float& sx, float& sy) const
        {
            const float w = static_cast<float>(s.width), h = static_cast<float>(s.height);
            const float dx = static_cast<float>(x) - s.cx;
            sx = (dx + s.b * w * dy / h) * s.zoom + s.cx;
            sy = (s.a * h * dx / w + dy) * s.zoom + s.cy;
            return true;
        }
    };
};

// Stretch: factor a = fv, b = fh.
struct StretchMap {
    using State = GeometryBandState;
    struct Row {
        float sy;
        Row(const State& s, int y) : sy((static_cast<float>(y) - s.cy) * (1.0f + s.a) * s.zoom + s.cy) {}
        bool position(const State& s, int x, int, float& sx, float& y) const
        {
            sx = (static_cast<float>(x) - s.cx) * (1.0f + s.b) * s.zoom + s.cx;
            y = sy;
            return true;
        }
    };
};

}  // namespace planewarp

int MP_calcPixelTrapez(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                       MP_Params* params)
{
    GeometryBandState s;
    s.b = (geoframe::unit(params->p[0][0]) - 0.5f) * 2.0f;
    s.a = (geoframe::unit(params->p[1][0]) - 0.5f) * 2.0f;
    s.d = (geoframe::unit(params->p[2][0]) - 0.5f) * 2.0f;
    s.c = (geoframe::unit(params->p[3][0]) - 0.5f) * 2.0f;
    const bool vector = MP_VectorLevelNow() != MP_VECTOR_PLAIN;
    return MP_GeometryRun(s, width, height, source, destination, params, MP_GetKernelBlocks(__func__),
                          vector ? planewarp::trapezVectorBand : geoframe::resamplePlainBand<planewarp::TrapezMap>,
                          geoframe::resampleBlendBand<planewarp::TrapezMap>);
}

int MP_calcPixelPerspective(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                            MP_Params* params)
{
    GeometryBandState s;
    s.a = 0.5f - geoframe::unit(params->p[0][0]);
    s.b = 0.5f - geoframe::unit(params->p[1][0]);
    geoframe::zoomAndCentre(s, params, 2, 3, width, height);
    const bool vector = MP_VectorLevelNow() != MP_VECTOR_PLAIN;
    return MP_GeometryRun(s, width, height, source, destination, params, MP_GetKernelBlocks(__func__),
                          vector ? planewarp::perspectiveVectorBand
                                 : geoframe::resamplePlainBand<planewarp::PerspectiveMap>,
                          geoframe::resampleBlendBand<planewarp::PerspectiveMap>);
}

int MP_calcPixelScissor(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                        MP_Params* params)
{
    GeometryBandState s;
    s.b = geoframe::unit(params->p[0][0]) - 0.5f;
    s.a = 0.5f - geoframe::unit(params->p[1][0]);
    geoframe::zoomAndCentre(s, params, 2, 3, width, height);
    return geoframe::runResample<planewarp::ScissorMap>(s, width, height, source, destination, params,
                                                        MP_GetKernelBlocks(__func__));
}

int MP_calcPixelStretch(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                        MP_Params* params)
{
    GeometryBandState s;
    s.a = 0.5f - geoframe::unit(params->p[1][0]);
    s.b = 0.5f - geoframe::unit(params->p[0][0]);
    geoframe::zoomAndCentre(s, params, 2, 3, width, height);
    return geoframe::runResample<planewarp::StretchMap>(s, width, height, source, destination, params,
                                                        MP_GetKernelBlocks(__func__));
}
