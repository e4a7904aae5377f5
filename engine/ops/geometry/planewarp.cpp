// Warps of the image plane that do not turn it: keystone correction along both axes with one-sided
// stretching (Trapez), a logarithmic perspective about a centre (Perspective), a shear (Scissor) and a
// stretch about a centre (Stretch), the last three with a zoom. At their defaults every factor is 0 and
// the zoom 1, so each reproduces the source exactly (the sampler's weights are 0 at whole positions).
//
// Trapez has an AVX2 worker for the plain case that does the same float steps on eight pixels at a time.
// Perspective has one too: eight pixels at a time, the logarithm of each pixel
// from a near log taken at its two neighbouring floats as geolanes describes (lanes whose source pixel or
// weights they leave open take the library log), then the bilinear samples; so it gives the plain loop's
// bits. It walks a band in strips of columns, as the turns do.

#include <cfloat>
#include <cmath>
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
            const float kh = std::log(s.b * (gx - s.cx) / static_cast<float>(s.width) + 1.0f);
            sx = gx - (gx - s.cx) * kh;
            sy = gy - (gy - s.cy) * kh;
            return true;
        }
    };
};

#if MP_HAVE_VECTOR_KERNELS
// Whether the sampler takes the same pixel and weight from positions a and b of eight lanes, and both lie
// inside (0 <= v < size) or both outside.
MP_TARGET_AVX2 inline __m256i sameTaps(__m256 a, __m256 b, float size)
{
    const __m256 zero = _mm256_setzero_ps(), end = _mm256_set1_ps(size), scale = _mm256_set1_ps(16384.0f);
    const __m256 insideA = _mm256_and_ps(_mm256_cmp_ps(a, zero, _CMP_GE_OQ), _mm256_cmp_ps(a, end, _CMP_LT_OQ));
    const __m256 insideB = _mm256_and_ps(_mm256_cmp_ps(b, zero, _CMP_GE_OQ), _mm256_cmp_ps(b, end, _CMP_LT_OQ));
    const __m256i ia = _mm256_cvttps_epi32(a), ib = _mm256_cvttps_epi32(b);
    const __m256i wa = _mm256_cvttps_epi32(_mm256_mul_ps(_mm256_sub_ps(a, _mm256_cvtepi32_ps(ia)), scale));
    const __m256i wb = _mm256_cvttps_epi32(_mm256_mul_ps(_mm256_sub_ps(b, _mm256_cvtepi32_ps(ib)), scale));
    const __m256i same = _mm256_and_si256(_mm256_cmpeq_epi32(ia, ib), _mm256_cmpeq_epi32(wa, wb));
    return _mm256_andnot_si256(_mm256_castps_si256(_mm256_xor_ps(insideA, insideB)), same);
}

// PerspectiveMap's plain worker for pixels x .. x + 7 of a row.
MP_TARGET_AVX2 inline __attribute__((always_inline)) void perspectiveGroup(const GeometryBandState& s,
                                                                           const PerspectiveMap::Row& row, int x,
                                                                           int y, unsigned short* out)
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
    // The near log holds for normal positive finite arguments only.
    const __m256 normal = _mm256_and_ps(_mm256_cmp_ps(q, _mm256_set1_ps(FLT_MIN), _CMP_GE_OQ),
                                        _mm256_cmp_ps(q, _mm256_set1_ps(FLT_MAX), _CMP_LE_OQ));
    __m256 low, high;
    geolanes::neighbours(geolanes::logNear(q), low, high);
    const __m256 gy = _mm256_set1_ps(row.gy), ry = _mm256_set1_ps(row.gy - s.cy);
    const __m256 sx = _mm256_sub_ps(gx, _mm256_mul_ps(rx, low));
    const __m256 sy = _mm256_sub_ps(gy, _mm256_mul_ps(ry, low));
    const __m256i same = _mm256_and_si256(
        _mm256_castps_si256(normal),
        _mm256_and_si256(sameTaps(sx, _mm256_sub_ps(gx, _mm256_mul_ps(rx, high)), static_cast<float>(s.width)),
                         sameTaps(sy, _mm256_sub_ps(gy, _mm256_mul_ps(ry, high)), static_cast<float>(s.height))));
    unsigned open = ~static_cast<unsigned>(_mm256_movemask_ps(_mm256_castsi256_ps(same))) & 0xFFu;
    if (!open) {
        geolanes::sampleTaps8(s.source, s.width, s.height, sx, sy, out);
        return;
    }
    // The open lanes take the library's log of the same argument; the steps around it are the lanes' own.
    alignas(32) float arguments[8], logs[8];
    _mm256_store_ps(arguments, q);
    _mm256_store_ps(logs, low);
    for (; open; open &= open - 1) {
        const int i = __builtin_ctz(open);
        logs[i] = std::log(arguments[i]);
    }
    const __m256 kh = _mm256_load_ps(logs);
    geolanes::sampleTaps8(s.source, s.width, s.height, _mm256_sub_ps(gx, _mm256_mul_ps(rx, kh)),
                          _mm256_sub_ps(gy, _mm256_mul_ps(ry, kh)), out);
}

// The groups of eight of pixels x .. end - 1 of a row; returns where they stop.
MP_TARGET_AVX2 int perspectiveGroups(const GeometryBandState& s, const PerspectiveMap::Row& row, int y, int x,
                                     int end, unsigned short* out)
{
    for (; x + 8 <= end; x += 8, out += 24)
        perspectiveGroup(s, row, x, y, out);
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
