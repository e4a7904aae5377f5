// Water waves: every pixel is taken from a position displaced by sine waves running diagonally across
// the picture, and brightened where a second, finer wave pattern (displaced again by the pixel's own
// luminance) forms crests, weighted by the reflection curve over luminance. The phases move with the
// record's animation counter and the frequencies and amplitudes drift slowly with the video position, so
// a video shows moving water.
//
// Controls: p[0], p[1] horizontal and vertical frequency, p[2], p[3] horizontal and vertical amplitude,
// p[4] zoom, p[5] the reflection curve; layer control 6, shapes 7.

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "engine/core/params.h"
#include "engine/core/samplers.h"
#include "engine/core/settings/record.h"
#include "engine/core/vectorintrinsics.h"
#include "engine/ops/geometry/drivers.h"
#include "engine/ops/geometry/frame.h"
#include "engine/ops/geometry/lanes.h"

namespace wave {

constexpr int kTable = 65536;
constexpr float kPi = 3.1415927f;

// One turn of sine and cosine over 65536 steps: entry i at angle 2 pi i / 65535.
struct Tables {
    float sine[kTable];
    float cosine[kTable];
    Tables()
    {
        for (int i = 0; i < kTable; ++i) {
            const float a = static_cast<float>(i) * 1.5259022e-05f * 2.0f * kPi;
            sine[i] = std::sin(a);
            cosine[i] = std::cos(a);
        }
    }
};

const Tables& tables()
{
    static const Tables t;
    return t;
}

// The frame's zoom and sine table plus the waves' own values.
struct State : GeometryBandState {
    float fx = 0.0f, fy = 0.0f;  // frequencies, radians over the picture side
    float ax = 0.0f, ay = 0.0f;  // amplitudes, fractions of the side
    float phase = 0.0f;          // animation counter
    const float* cosine = nullptr;
    bool vector = false;  // colours of eight pixels at a time
    // The reflection curve over luminance, refilled by every run.
    float* gReflection = MP_RunTable<State, 0, float, kTable>();
};

// Table index of a wave of frequency F over a side of L pixels at phase argument q: F / (2 pi) periods
// over the side, wrapped to 16 bits. Arguments beyond 64 bits give index 0.
inline unsigned index(float F, float L, float q)
{
    const float v = ((F / L) / 6.2831855f) * 65535.0f * q;
    const int64_t i = std::fabs(v) < 9.0e18f ? static_cast<int64_t>(v) : 0;
    return static_cast<unsigned>(static_cast<uint64_t>(i) & 0xFFFFu);
}

// Phase multipliers of the two position waves; the plain and the blending worker use slightly
// different ones, so a layer mode shifts the waves a little when the counter is not 0.
struct Phases {
    float x1, y1, y2, x2;
};
constexpr Phases kPlainPhases = {5.03f, 6.72f, 2.57f, 2.13f};
constexpr Phases kBlendPhases = {5.0f, 6.7f, 2.5f, 2.1f};

// The displaced and lit colour of pixel (x, y), unclamped; false where the first position falls outside.
inline bool colour(const State& s, const Phases& ph, int x, int y, float* out)
{
    const float W = static_cast<float>(s.width), H = static_cast<float>(s.height);
    const float fx = static_cast<float>(x), fy = static_cast<float>(y), a = s.phase;
    const float x1 = (((fx + W * s.ax * s.sine[index(s.fx, W, fy + fx + ph.x1 * a)]) / W - 0.5f) * s.zoom + 0.5f) * W;
    if (!(x1 >= 0.0f && x1 < W))
        return false;
    const float y1 = (((fy + H * s.ay * s.cosine[index(s.fy, H, fy - fx - ph.y1 * a)]) / H - 0.5f) * s.zoom + 0.5f) * H;
    if (!(y1 >= 0.0f && y1 < H))
        return false;
    const MP_Texel K = MP_tex2D16intBilinear(x1, y1, s.width, s.height, s.source);
    const MP_Params* p = s.params;
    const float M = K.g * p->lumg + K.r * p->lumr + K.b * p->lumb;
    const float n = fy - M * H * 0.1f, o = fx + M * W * 0.1f;
    const float y2 =
        (((n + 1.5f * H * s.ay * s.cosine[index(3.0f * s.fy, H, n - o - ph.y2 * a)]) / H - 0.5f) * s.zoom + 0.5f) * H;
    const float x2 =
        (((o + 1.5f * W * s.ax * s.sine[index(3.0f * s.fx, W, n + o + ph.x2 * a)]) / W - 0.5f) * s.zoom + 0.5f) * W;
    // Weights summing above 1 would point past the curve's end: the index is held to 0..65535.
    const float mi = M * 65535.0f;
    const float m = s.gReflection[mi >= 65535.0f ? 65535 : (mi > 0.0f ? static_cast<int>(mi) : 0)];
    const float Q = s.cosine[index(2.1f * s.fy, H, y2 - x2 + 1.9f * a)] + s.sine[index(1.7f * s.fx, W, y2 + x2 - 1.3f * a)];
    float r = 1.0f - std::fabs(Q) * 0.5f;
    r = r * r * r * r * 0.5f + 0.001f + 1.0f;  // 1.501 where Q = 0, 1.001 where |Q| = 2
    const float lit = r * m + (1.0f - m);
    out[0] = K.r * lit, out[1] = K.g * lit, out[2] = K.b * lit;
    return true;
}

// The two workers' colours; outside the picture black.
template <const Phases& P>
void waveColour(const State& s, const float*, float* r, int x, int y)
{
    if (!colour(s, P, x, y, r))
        r[0] = r[1] = r[2] = 0.0f;
}

#if MP_HAVE_VECTOR_KERNELS
// index() of eight lanes of q with k = ((F / L) / 2 pi) 65535; false where a lane's product leaves int
// range (or is not a number), where the caller takes the plain colour.
MP_TARGET_AVX2 inline __attribute__((always_inline)) bool index8(float F, float L, __m256 q, __m256i& index)
{
    const __m256i i = _mm256_cvttps_epi32(_mm256_mul_ps(_mm256_set1_ps(((F / L) / 6.2831855f) * 65535.0f), q));
    if (!_mm256_testz_si256(_mm256_cmpeq_epi32(i, _mm256_set1_epi32(INT32_MIN)), _mm256_set1_epi32(-1)))
        return false;
    index = _mm256_and_si256(i, _mm256_set1_epi32(0xFFFF));
    return true;
}

// One wave position of eight lanes: (((u + A table[i]) / L - 0.5) zoom + 0.5) L.
MP_TARGET_AVX2 inline __attribute__((always_inline)) __m256 wavePosition(const State& s, __m256 u, float A,
                                                                         const float* table, __m256i i, float L)
{
    const __m256 l = _mm256_set1_ps(L), half = _mm256_set1_ps(0.5f);
    const __m256 shifted = _mm256_add_ps(u, _mm256_mul_ps(_mm256_set1_ps(A), _mm256_i32gather_ps(table, i, 4)));
    return _mm256_mul_ps(
        _mm256_add_ps(_mm256_mul_ps(_mm256_sub_ps(_mm256_div_ps(shifted, l), half), _mm256_set1_ps(s.zoom)), half), l);
}

// The plain worker's colour() of pixels x .. x + 7 of row y into out (eight interleaved colours, black
// where the first position falls outside). Lanes whose table index leaves int range send the whole group
// to the plain colour.
MP_TARGET_AVX2 void colour8(const State& s, int x, int y, float* out)
{
    const Phases& ph = kPlainPhases;
    const float W = static_cast<float>(s.width), H = static_cast<float>(s.height), a = s.phase;
    const __m256 fx = _mm256_add_ps(_mm256_set1_ps(static_cast<float>(x)), _mm256_setr_ps(0, 1, 2, 3, 4, 5, 6, 7));
    const __m256 fy = _mm256_set1_ps(static_cast<float>(y));
    const __m256 w = _mm256_set1_ps(W), h = _mm256_set1_ps(H), zero = _mm256_setzero_ps();
    __m256i i1, i2, i3, i4, i5, i6;
    bool ok = index8(s.fx, W, _mm256_add_ps(_mm256_add_ps(fy, fx), _mm256_set1_ps(ph.x1 * a)), i1) &&
              index8(s.fy, H, _mm256_sub_ps(_mm256_sub_ps(fy, fx), _mm256_set1_ps(ph.y1 * a)), i2);
    __m256 x1 = zero, y1 = zero, inside = zero;
    if (ok) {
        x1 = wavePosition(s, fx, W * s.ax, s.sine, i1, W);
        y1 = wavePosition(s, fy, H * s.ay, s.cosine, i2, H);
        inside = _mm256_and_ps(
            _mm256_and_ps(_mm256_cmp_ps(x1, zero, _CMP_GE_OQ), _mm256_cmp_ps(x1, w, _CMP_LT_OQ)),
            _mm256_and_ps(_mm256_cmp_ps(y1, zero, _CMP_GE_OQ), _mm256_cmp_ps(y1, h, _CMP_LT_OQ)));
    }
    geolanes::Taps8 taps;
    geolanes::clampedTaps8(x1, y1, s.width, s.height, taps);
    alignas(16) unsigned short pixels[25];
    if (ok)
        geolanes::blend16(s.source, static_cast<size_t>(s.width) * s.height * 3, taps, pixels);
    const MP_Params* p = s.params;
    __m256 K[3] = {zero, zero, zero}, m = zero, lit = zero;
    if (ok) {
        for (int c = 0; c < 3; ++c)
            K[c] = geolanes::unitChannel(pixels, c);
        const __m256 M = _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(K[1], _mm256_set1_ps(p->lumg)),
                                                     _mm256_mul_ps(K[0], _mm256_set1_ps(p->lumr))),
                                       _mm256_mul_ps(K[2], _mm256_set1_ps(p->lumb)));
        const __m256 tenth = _mm256_set1_ps(0.1f);
        const __m256 n = _mm256_sub_ps(fy, _mm256_mul_ps(_mm256_mul_ps(M, h), tenth));
        const __m256 o = _mm256_add_ps(fx, _mm256_mul_ps(_mm256_mul_ps(M, w), tenth));
        ok = index8(3.0f * s.fy, H, _mm256_sub_ps(_mm256_sub_ps(n, o), _mm256_set1_ps(ph.y2 * a)), i3) &&
             index8(3.0f * s.fx, W, _mm256_add_ps(_mm256_add_ps(n, o), _mm256_set1_ps(ph.x2 * a)), i4);
        if (ok) {
            const __m256 y2 = wavePosition(s, n, 1.5f * H * s.ay, s.cosine, i3, H);
            const __m256 x2 = wavePosition(s, o, 1.5f * W * s.ax, s.sine, i4, W);
            ok = index8(2.1f * s.fy, H, _mm256_add_ps(_mm256_sub_ps(y2, x2), _mm256_set1_ps(1.9f * a)), i5) &&
                 index8(1.7f * s.fx, W, _mm256_sub_ps(_mm256_add_ps(y2, x2), _mm256_set1_ps(1.3f * a)), i6);
        }
        if (ok) {
            const __m256 mi = _mm256_mul_ps(M, _mm256_set1_ps(65535.0f));
            const __m256i mIndex = _mm256_and_si256(_mm256_cvttps_epi32(_mm256_min_ps(mi, _mm256_set1_ps(65535.0f))),
                                                    _mm256_castps_si256(_mm256_cmp_ps(mi, zero, _CMP_GT_OQ)));
            m = _mm256_i32gather_ps(s.gReflection, mIndex, 4);
            const __m256 Q = _mm256_add_ps(_mm256_i32gather_ps(s.cosine, i5, 4), _mm256_i32gather_ps(s.sine, i6, 4));
            const __m256 one = _mm256_set1_ps(1.0f);
            const __m256 magnitude = _mm256_andnot_ps(_mm256_set1_ps(-0.0f), Q);
            __m256 r = _mm256_sub_ps(one, _mm256_mul_ps(magnitude, _mm256_set1_ps(0.5f)));
            r = _mm256_mul_ps(_mm256_mul_ps(_mm256_mul_ps(r, r), r), r);
            r = _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(r, _mm256_set1_ps(0.5f)), _mm256_set1_ps(0.001f)), one);
            lit = _mm256_add_ps(_mm256_mul_ps(r, m), _mm256_sub_ps(one, m));
        }
    }
    if (!ok) {
        for (int i = 0; i < 8; ++i)
            waveColour<kPlainPhases>(s, nullptr, out + 3 * i, x + i, y);
        return;
    }
    __m256 colours[3];
    for (int c = 0; c < 3; ++c)
        colours[c] = _mm256_and_ps(_mm256_mul_ps(K[c], lit), inside);
    geolanes::storeColours8(colours, out);
}
#endif

// The plain worker: without a masking curve the colours go straight to the stores, eight pixels at a
// time where the processor can (the last group of a row ends at its last pixel); else the frame's rows.
void plainBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
#if MP_HAVE_VECTOR_KERNELS
    if (s.vector && s.width >= 8 && !s.maskingCurve && s.source != s.destination) {
        geolanes::colourRows8<State, colour8>(s, t.first_row, t.end_row);
        return;
    }
#endif
    MP_FramePlainBand<State, waveColour<kPlainPhases>>(t);
}

void curveSlice(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    MP_FrameCurveSlice(t.first_row, t.end_row, s.gReflection, t.params, 5);
}

}  // namespace wave

int MP_calcPixelWaveDistort(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                            MP_Params* params)
{
    using geoframe::unit;
    wave::State s;
    // Drift with the video position t (0 for a still image): at t = 0 it adds 0.27 to the vertical
    // frequency and 0.009 to the vertical amplitude only.
    const float t = MP_UI_GetVideoPosInSeconds();
    const float w1 = std::sin(t * 0.29f * wave::kPi * 0.6f), w2 = std::cos(t * 0.23f * wave::kPi * 0.6f);
    const float w3 = std::sin(t * 0.37f * wave::kPi * 0.6f), w4 = std::cos(t * 0.43f * wave::kPi * 0.6f);
    s.fx = unit(params->p[0][0]) * 3.0f * 2.0f * wave::kPi + 0.09f * 3.0f * w1;
    s.fy = unit(params->p[1][0]) * 3.0f * 2.0f * wave::kPi + 0.09f * 3.0f * w2;
    s.ax = unit(params->p[2][0]) * 0.1f + 0.09f * 0.1f * w3;
    s.ay = unit(params->p[3][0]) * 0.1f + 0.09f * 0.1f * w4;
    s.zoom = 1.0f / (unit(params->p[4][0]) + 1.0f);
    s.phase = std::isfinite(params->anim_count) ? params->anim_count : 0.0f;
    s.sine = wave::tables().sine;
    s.cosine = wave::tables().cosine;
    s.params = params;
    s.vector = MP_VectorLevelNow() >= MP_VECTOR_AVX2;
    MP_FrameRunValueBands(wave::curveSlice, MP_FrameTask(s), MP_FrameValueSlices());
    return MP_GeometryRun(s, width, height, source, destination, params, MP_GetKernelBlocks(__func__),
                          wave::plainBand,
                          MP_FrameBlendBand<wave::State, wave::waveColour<wave::kBlendPhases>>);
}
