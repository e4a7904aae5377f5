// Turns about a centre. Rotate turns by an angle plus a twist that grows with the distance; Horizon turns
// by at most +-10 degrees given in minutes of arc; Twirl turns by a twist that fades to nothing at a
// radius. All three zoom by 0.9995 / z about the centre, so at zoom 1 the outermost pixels are sampled a
// little inside the border and no black edge shows. Angles are read from one-turn sine tables of 65536
// entries at 10430.378 steps per radian (65536 / 2 pi); the cosine is the entry a quarter turn further.
//
// Rotate, Horizon and Twirl have an AVX2 worker for the plain case: eight pixels at a time, the angle from a near
// atan2 taken at its two neighbouring floats as geolanes describes (lanes whose table index they leave
// open take the library atan2), then the bilinear samples; so it gives the plain loop's bits. It walks a
// band in strips of columns: a turned row crosses many source rows, and a strip keeps the source it reads
// in the cache. Rotate and Horizon also ask the cache for the source a few rows further down, which the
// processor's own prefetch does not foresee.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "engine/core/params.h"
#include "engine/core/tables.h"
#include "engine/core/vectorclones.h"
#include "engine/ops/geometry/drivers.h"
#include "engine/ops/geometry/frame.h"
#include "engine/ops/geometry/lanes.h"

namespace rotation {

constexpr float kPi = 3.1415927f;
constexpr float kStepsPerRadian = 10430.378f;

// Source position at radius len and angle theta about the centre: (cx - len sin, len cos + cy).
inline void polar(const GeometryBandState& s, float theta, float len, float& sx, float& sy)
{
    const unsigned short index = MP_SineIndex(theta * kStepsPerRadian);
    sx = s.cx - len * s.sine[index];
    sy = len * s.sine[static_cast<unsigned short>(index + 16384)] + s.cy;
}

// Rotate: r' = r / z * 0.9995, theta = atan2 + A + r' k. Horizon is the same with k = 0 (the sum then
// adds an exact zero).
struct RotateMap {
    using State = GeometryBandState;
    struct Row {
        float dy;
        Row(const State& s, int y) : dy(static_cast<float>(y) - s.cy) {}
        bool position(const State& s, int x, int, float& sx, float& sy) const
        {
            const float dx = static_cast<float>(x) - s.cx;
            const float len = std::sqrt(dx * dx + dy * dy) * s.zoom * 0.9995f;
            polar(s, std::atan2(dy, dx) + s.angle + len * s.twist, len, sx, sy);
            return true;
        }
    };
};

// Twirl: theta = atan2 - pi/2, turned by r k (1 - r/R)^2 inside the radius R; the radius r itself is
// scaled by 0.9995 / z after the lookup.
struct TwirlMap {
    using State = GeometryBandState;
    struct Row {
        float dy;
        Row(const State& s, int y) : dy(static_cast<float>(y) - s.cy) {}
        bool position(const State& s, int x, int, float& sx, float& sy) const
        {
            const float dx = static_cast<float>(x) - s.cx;
            const float r = std::sqrt(dx * dx + dy * dy);
            float theta = std::atan2(dy, dx) - 1.5707964f;
            if (s.size > r) {
                const float fade = 1.0f - r / s.size;
                theta += r * s.twist * fade * fade;
            }
            const unsigned short index = MP_SineIndex(theta * kStepsPerRadian);
            const float f = s.zoom * 0.9995f;
            sx = -(r * s.sine[index]) * f + s.cx;
            sy = r * s.sine[static_cast<unsigned short>(index + 16384)] * f + s.cy;
            return true;
        }
    };
};

// Columns per strip of the vector worker.
constexpr int kStripColumns = 64;
// Rows ahead whose source the vector worker asks the cache for.
constexpr int kPrefetchRows = 8;

#if MP_HAVE_VECTOR_KERNELS
// Stores the sine-table indices of the lanes' lower angles and returns the lanes whose upper angle gives
// another index (or whose index is outside int range): those the caller works out with the library's atan2.
MP_TARGET_AVX2 inline __attribute__((always_inline)) unsigned bracketIndices(__m256i index, __m256i last,
                                                                             int* indices)
{
    const __m256i invalid = _mm256_set1_epi32(INT32_MIN);  // outside int range, or not a number
    const __m256i same = _mm256_andnot_si256(_mm256_cmpeq_epi32(index, invalid),
                                             _mm256_cmpeq_epi32(index, last));
    _mm256_store_si256(reinterpret_cast<__m256i*>(indices), index);
    return ~static_cast<unsigned>(_mm256_movemask_ps(_mm256_castsi256_ps(same))) & 0xFFu;
}

// Sine and cosine of eight turn indices from the 65,536-step sine table.
MP_TARGET_AVX2 inline __attribute__((always_inline)) void sineCosine8(const float* table, const int* indices,
                                                                      __m256& sine, __m256& cosine)
{
    const __m256i mask = _mm256_set1_epi32(0xFFFF);
    const __m256i sineIndex = _mm256_and_si256(_mm256_load_si256(reinterpret_cast<const __m256i*>(indices)), mask);
    const __m256i cosineIndex = _mm256_and_si256(_mm256_add_epi32(sineIndex, _mm256_set1_epi32(16384)), mask);
    sine = _mm256_i32gather_ps(table, sineIndex, 4);
    cosine = _mm256_i32gather_ps(table, cosineIndex, 4);
}

// RotateMap's plain worker for pixels x .. x + 7 of a row dy = y - cy below the centre.
MP_TARGET_AVX2 inline __attribute__((always_inline)) void rotateGroup(const GeometryBandState& s, int x, float dy,
                                                                      unsigned short* out)
{
    const __m256 dx = _mm256_sub_ps(
        _mm256_cvtepi32_ps(_mm256_add_epi32(_mm256_set1_epi32(x), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7))),
        _mm256_set1_ps(s.cx));
    const __m256 ry = _mm256_set1_ps(dy);
    const __m256 len = _mm256_mul_ps(
        _mm256_mul_ps(_mm256_sqrt_ps(_mm256_add_ps(_mm256_mul_ps(dx, dx), _mm256_mul_ps(ry, ry))),
                      _mm256_set1_ps(s.zoom)),
        _mm256_set1_ps(0.9995f));
    const __m256 turn = _mm256_mul_ps(len, _mm256_set1_ps(s.twist));
    const __m256 angle = _mm256_set1_ps(s.angle), perRadian = _mm256_set1_ps(kStepsPerRadian);
    __m256 low, high;
    geolanes::neighbours(geolanes::atan2NearOneDivision(ry, dx), low, high);
    const __m256i index = _mm256_cvttps_epi32(_mm256_mul_ps(_mm256_add_ps(_mm256_add_ps(low, angle), turn), perRadian));
    const __m256i last = _mm256_cvttps_epi32(_mm256_mul_ps(_mm256_add_ps(_mm256_add_ps(high, angle), turn), perRadian));
    alignas(32) int indices[8];
    unsigned open = bracketIndices(index, last, indices);
    if (open) {
        alignas(32) float dxs[8], lens[8];
        _mm256_store_ps(dxs, dx);
        _mm256_store_ps(lens, len);
        for (; open; open &= open - 1) {
            const int i = __builtin_ctz(open);
            indices[i] = MP_SineIndex((std::atan2(dy, dxs[i]) + s.angle + lens[i] * s.twist) * kStepsPerRadian);
        }
    }
    __m256 sine, cosine;
    sineCosine8(s.sine, indices, sine, cosine);
    const __m256 sx = _mm256_sub_ps(_mm256_set1_ps(s.cx), _mm256_mul_ps(len, sine));
    const __m256 sy = _mm256_add_ps(_mm256_mul_ps(len, cosine), _mm256_set1_ps(s.cy));
    geolanes::prefetch8(s.source, s.width, s.height, _mm256_add_ps(sx, _mm256_set1_ps(s.c)),
                        _mm256_add_ps(sy, _mm256_set1_ps(s.d)));
    geolanes::sampleTaps8(s.source, s.width, s.height, sx, sy, out);
}

// The groups of eight of pixels x .. end - 1 of a row through Group(s, x, row.dy, out); returns where they
// stop.
template <void (*Group)(const GeometryBandState&, int, float, unsigned short*), class Row>
MP_TARGET_AVX2 int groups(const GeometryBandState& s, const Row& row, int, int x, int end, unsigned short* out)
{
    for (; x + 8 <= end; x += 8, out += 24)
        Group(s, x, row.dy, out);
    return x;
}
#endif

#if MP_HAVE_VECTOR_KERNELS
// TwirlMap's plain worker for pixels x .. x + 7 of a row dy = y - cy below the centre.
MP_TARGET_AVX2 inline __attribute__((always_inline)) void twirlGroup(const GeometryBandState& s, int x, float dy,
                                                                     unsigned short* out)
{
    const __m256 dx = _mm256_sub_ps(
        _mm256_cvtepi32_ps(_mm256_add_epi32(_mm256_set1_epi32(x), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7))),
        _mm256_set1_ps(s.cx));
    const __m256 ry = _mm256_set1_ps(dy);
    const __m256 r = _mm256_sqrt_ps(_mm256_add_ps(_mm256_mul_ps(dx, dx), _mm256_mul_ps(ry, ry)));
    // The turn inside the radius, an exact zero outside it (adding it then changes nothing).
    const __m256 size = _mm256_set1_ps(s.size);
    const __m256 fade = _mm256_sub_ps(_mm256_set1_ps(1.0f), _mm256_div_ps(r, size));
    const __m256 twist = _mm256_mul_ps(_mm256_mul_ps(_mm256_mul_ps(r, _mm256_set1_ps(s.twist)), fade), fade);
    const __m256 turn = _mm256_and_ps(_mm256_cmp_ps(size, r, _CMP_GT_OQ), twist);
    const __m256 quarter = _mm256_set1_ps(1.5707964f), perRadian = _mm256_set1_ps(kStepsPerRadian);
    __m256 low, high;
    geolanes::neighbours(geolanes::atan2NearOneDivision(ry, dx), low, high);
    const __m256i index =
        _mm256_cvttps_epi32(_mm256_mul_ps(_mm256_add_ps(_mm256_sub_ps(low, quarter), turn), perRadian));
    const __m256i last =
        _mm256_cvttps_epi32(_mm256_mul_ps(_mm256_add_ps(_mm256_sub_ps(high, quarter), turn), perRadian));
    alignas(32) int indices[8];
    unsigned open = bracketIndices(index, last, indices);
    if (open) {
        alignas(32) float dxs[8], rs[8];
        _mm256_store_ps(dxs, dx);
        _mm256_store_ps(rs, r);
        for (; open; open &= open - 1) {
            const int i = __builtin_ctz(open);
            float theta = std::atan2(dy, dxs[i]) - 1.5707964f;
            if (s.size > rs[i]) {
                const float f = 1.0f - rs[i] / s.size;
                theta += rs[i] * s.twist * f * f;
            }
            indices[i] = MP_SineIndex(theta * kStepsPerRadian);
        }
    }
    __m256 sine, cosine;
    sineCosine8(s.sine, indices, sine, cosine);
    const __m256 f = _mm256_set1_ps(s.zoom * 0.9995f);
    const __m256 sx = _mm256_add_ps(_mm256_mul_ps(_mm256_xor_ps(_mm256_mul_ps(r, sine), _mm256_set1_ps(-0.0f)), f),
                                    _mm256_set1_ps(s.cx));
    const __m256 sy = _mm256_add_ps(_mm256_mul_ps(_mm256_mul_ps(r, cosine), f), _mm256_set1_ps(s.cy));
    geolanes::sampleTaps8(s.source, s.width, s.height, sx, sy, out);
}

#endif

#if MP_HAVE_VECTOR_KERNELS
void twirlVectorBand(TaskFuncParams t) { geoframe::stripBand<TwirlMap, kStripColumns, groups<twirlGroup, TwirlMap::Row>>(t); }
void rotateVectorBand(TaskFuncParams t) { geoframe::stripBand<RotateMap, kStripColumns, groups<rotateGroup, RotateMap::Row>>(t); }
#else
void twirlVectorBand(TaskFuncParams t) { geoframe::stripBand<TwirlMap, kStripColumns, nullptr>(t); }
void rotateVectorBand(TaskFuncParams t) { geoframe::stripBand<RotateMap, kStripColumns, nullptr>(t); }
#endif

// Rotate and Horizon through the frame, with the vector worker for the plain case where the processor has
// it.
int runRotate(GeometryBandState& s, int width, int height, unsigned short* source, unsigned short* destination,
              MP_Params* params, MP_KernelBlocks blocks)
{
    // Where the source position has moved kPrefetchRows rows further down, for the vector worker's
    // prefetch: by -(cos A, sin A) 0.9995 / z per row under the turn alone (the twist adds a little).
    const float ahead = -static_cast<float>(kPrefetchRows) * s.zoom * 0.9995f;
    s.c = ahead * std::cos(s.angle);
    s.d = ahead * std::sin(s.angle);
    const bool vector = MP_VectorLevelNow() != MP_VECTOR_PLAIN;
    return MP_GeometryRun(s, width, height, source, destination, params, blocks,
                          vector ? rotateVectorBand : geoframe::resamplePlainBand<RotateMap>,
                          geoframe::resampleBlendBand<RotateMap>);
}

}  // namespace rotation

int MP_calcPixelRotate(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                       MP_Params* params)
{
    using rotation::kPi;
    GeometryBandState s;
    s.angle = (1.0f - geoframe::unit(params->p[0][0]) - 0.75f) * 2.0f * kPi;
    s.twist = (1.0f - geoframe::unit(params->p[1][0]) - 0.5f) * 0.01f / geoframe::previewDivisor(params);
    geoframe::zoomAndCentre(s, params, 2, 3, width, height);
    s.sine = MP_TurnSineTable();
    return rotation::runRotate(s, width, height, source, destination, params, MP_GetKernelBlocks(__func__));
}

int MP_calcPixelHorizon(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                        MP_Params* params)
{
    using rotation::kPi;
    GeometryBandState s;
    s.angle = (1.0f - (geoframe::unit(params->p[0][0]) - 0.5f) / 18.0f + 0.5f - 0.75f) * 2.0f * kPi;
    geoframe::zoomAndCentre(s, params, 1, 2, width, height);
    s.sine = MP_SineTable();
    return rotation::runRotate(s, width, height, source, destination, params, MP_GetKernelBlocks(__func__));
}

int MP_calcPixelTwirl(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                      MP_Params* params)
{
    GeometryBandState s;
    const float size = geoframe::unit(params->p[0][0]) + 0.001f;
    s.twist = (1.0f - geoframe::unit(params->p[1][0]) - 0.5f) * 0.01f / geoframe::previewDivisor(params);
    geoframe::zoomAndCentre(s, params, 2, 3, width, height);
    s.size = static_cast<float>(width < height ? width : height) * size * 0.5f;
    s.sine = MP_SineTable();
    const bool vector = MP_VectorLevelNow() != MP_VECTOR_PLAIN;
    return MP_GeometryRun(s, width, height, source, destination, params, MP_GetKernelBlocks(__func__),
                          vector ? rotation::twirlVectorBand : geoframe::resamplePlainBand<rotation::TwirlMap>,
                          geoframe::resampleBlendBand<rotation::TwirlMap>);
}
