// Vignette and centre light: the brightness of a pixel changes with its distance from a chosen centre,
// measured on an ellipse that either follows the picture's proportions (aspect 1) or stays a circle in
// units of the shorter side (aspect 0). The vignette darkens or brightens towards the edges by a steep
// power falloff (optionally turning the edges into a tinted monochrome); the centre light applies a gamma
// whose exponent runs from a centre value through 1 (at half the distance unit) to a border value.
#include <cmath>

#include "engine/core/mathutil.h"
#include "engine/core/vectorintrinsics.h"
#include "engine/core/params.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/frame/valuebands.h"
#include "engine/ops/tone/drivers.h"

namespace vignette {

// Smallest falloff entry the brightening factor 1 / T divides by. The table can hold 0 (or a denormal)
// far out at high sharpness; 1 / 1e-20 still saturates any non-zero channel, while a zero channel (the
// blending form's black, or a colour component of 0) times the factor stays 0 instead of 0 * inf.
constexpr float kMinFalloff = 1e-20f;

// Normalised position of a pixel: dx = (x / width - px) * sx, dy = (y / height - py) * sy, with
// s = side / min(width, height) * (1 - aspect) + aspect.
struct Ellipse {
    float invWidth = 0.0f, invHeight = 0.0f;
    float px = 0.5f, py = 0.5f;
    float sx = 1.0f, sy = 1.0f;

    void set(int width, int height, float aspect, const float* position)
    {
        const float w = static_cast<float>(width), h = static_cast<float>(height);
        const float m = MP_fmax(MP_fmin(w, h), 1.0f);  // an empty image has no pixel to place
        invWidth = 1.0f / MP_fmax(w, 1.0f);
        invHeight = 1.0f / MP_fmax(h, 1.0f);
        px = position[0];
        py = position[1];
        sx = (w / m) * (1.0f - aspect) + aspect;
        sy = (h / m) * (1.0f - aspect) + aspect;
    }
    float dx(int x) const { return (static_cast<float>(x) * invWidth - px) * sx; }
    float dy(int y) const { return (static_cast<float>(y) * invHeight - py) * sy; }
};

struct VignetteState : MP_BandState {
    Ellipse ellipse;
    float strength = 0.0f;  // c, -1.95..1.95; below 0 darkens
    float e = 2.0f;         // 2 - |c|: the distance offset that sets where the falloff starts
    float t = 0.0f;         // sqrt(|2c|), how far the factor reaches
    float colour[3] = {1.0f, 1.0f, 1.0f};
    float lumr = 0.0f, lumg = 0.0f, lumb = 0.0f;
    const float* falloff = nullptr;  // (i / 65535)^(3q)
};

// Falloff T and brightness factor J at squared distance d2 from the centre (both axes already scaled).
inline void factorAt(const VignetteState& s, float d2, float& T, float& J)
{
    const float D = std::sqrt(d2 + s.e * s.e);
    const float ratio = D > 0.0f ? s.e / D : 0.0f;  // 1 at the centre, falling outwards
    // An infinite or NaN control makes ratio NaN (inf / inf): the index takes 0 then.
    T = s.falloff[MP_truncToInt(ratio * 65535.0f) & 0xFFFF];
    J = s.strength > 0.0f ? 1.0f / MP_fmax(T, kMinFalloff) : T;
}

// One pixel v (any scale) into r. The tinted form blends the edges towards the pixel's luminance times the
// edge colour; K is 1 near the centre and 0 far out.
template <bool Tint>
inline void apply(const VignetteState& s, float T, float J, const float* v, float* r)
{
    const float keep = 1.0f - s.t;
    if (!Tint) {
        const float gain = J * s.t;
        r[0] = keep * v[0] + gain * v[0];
        r[1] = keep * v[1] + gain * v[1];
        r[2] = keep * v[2] + gain * v[2];
        return;
    }
    const float K = MP_clamp((T - 0.25f) * 2.0f, 0.0f, 1.0f);
    const float lum = v[0] * s.lumr + v[1] * s.lumg + v[2] * s.lumb;
    const float edge = lum * (1.0f - K);
    for (int k = 0; k < 3; ++k)
        r[k] = (edge * s.colour[k] + v[k] * K) * J * s.t + keep * v[k];
}

// The untinted gain J t of n pixels of one row from column x0, eight at a time (the falloff lookup a
// gather), with factorAt's steps in its order; returns the first pixel left for the plain loop.
#if MP_HAVE_VECTOR_KERNELS
MP_TARGET_AVX2 int rowGainLanes(const VignetteState& s, float dy2, int x0, int n, float* gain)
{
    const __m256 invWidth = _mm256_set1_ps(s.ellipse.invWidth), px = _mm256_set1_ps(s.ellipse.px);
    const __m256 sx = _mm256_set1_ps(s.ellipse.sx), d2y = _mm256_set1_ps(dy2);
    const __m256 e = _mm256_set1_ps(s.e), e2 = _mm256_set1_ps(s.e * s.e), t = _mm256_set1_ps(s.t);
    const __m256 scale = _mm256_set1_ps(65535.0f), limit = _mm256_set1_ps(2147483648.0f);
    const __m256 floor = _mm256_set1_ps(kMinFalloff), one = _mm256_set1_ps(1.0f), zero = _mm256_setzero_ps();
    const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7), low16 = _mm256_set1_epi32(0xFFFF);
    const __m256i largest = _mm256_set1_epi32(2147483647);
    const bool brighten = s.strength > 0.0f;
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m256 x = _mm256_cvtepi32_ps(_mm256_add_epi32(_mm256_set1_epi32(x0 + i), lanes));
        const __m256 dx = _mm256_mul_ps(_mm256_sub_ps(_mm256_mul_ps(x, invWidth), px), sx);
        const __m256 D = _mm256_sqrt_ps(_mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(dx, dx), d2y), e2));
        const __m256 ratio = _mm256_and_ps(_mm256_cmp_ps(D, zero, _CMP_GT_OQ), _mm256_div_ps(e, D));
        // MP_truncToInt: NaN gives 0, 2^31 and beyond the largest int; the conversion itself gives the
        // smallest int below -2^31, as MP_truncToInt does.
        const __m256 v = _mm256_mul_ps(ratio, scale);
        __m256i k = _mm256_cvttps_epi32(v);
        k = _mm256_and_si256(k, _mm256_castps_si256(_mm256_cmp_ps(v, v, _CMP_ORD_Q)));
        k = _mm256_blendv_epi8(k, largest, _mm256_castps_si256(_mm256_cmp_ps(v, limit, _CMP_GE_OQ)));
        const __m256 T = _mm256_i32gather_ps(s.falloff, _mm256_and_si256(k, low16), 4);
        __m256 J = T;
        if (brighten)
            J = _mm256_div_ps(one, _mm256_blendv_ps(floor, T, _mm256_cmp_ps(T, floor, _CMP_GE_OQ)));
        _mm256_storeu_ps(gain + i, _mm256_mul_ps(J, t));
    }
    return i;
}
#endif

void rowGains(const VignetteState& s, float dy2, int x0, int n, float* gain)
{
    int i = 0;
#if MP_HAVE_VECTOR_KERNELS
    if (MP_VectorLevelNow() >= MP_VECTOR_AVX2)
        i = rowGainLanes(s, dy2, x0, n, gain);
#endif
    for (; i < n; ++i) {
        const float dx = s.ellipse.dx(x0 + i);
        float T, J;
        factorAt(s, dx * dx + dy2, T, J);
        gain[i] = J * s.t;
    }
}

// The samples raised to at least 1 (so that black can be brightened), as floats.
MP_VECTOR_CLONES void raisedValues(const unsigned short* __restrict in, float* __restrict v, int n)
{
    for (int i = 0; i < n; ++i)
        v[i] = static_cast<float>(in[i] > 1 ? in[i] : 1);
}

// keep v + g v over n adjacent samples, each with its pixel's gain g (one per sample).
MP_VECTOR_CLONES void applyGains(float keep, const float* __restrict gain, const float* __restrict v,
                                 unsigned short* __restrict out, int n)
{
    for (int i = 0; i < n; ++i)
        out[i] = MP_FrameClamp16(keep * v[i] + gain[i] * v[i]);
}

// Untinted plain form, the pixels of a row in runs of kRun: gains, spread to the three samples of each
// pixel, the samples read, then written (the source may be the destination).
void plainBandUntinted(TaskFuncParams t)
{
    constexpr int kRun = 256;
    const VignetteState& s = MP_FrameState<VignetteState>(t);
    const size_t rowLength = static_cast<size_t>(s.width) * 3;
    const float keep = 1.0f - s.t;
    float gain[kRun], spread[3 * kRun], values[3 * kRun];
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* in = s.source + rowLength * y;
        unsigned short* out = s.destination + rowLength * y;
        const float dy = s.ellipse.dy(y);
        const float dy2 = dy * dy;
        for (int x0 = 0; x0 < s.width; x0 += kRun) {
            const int n = s.width - x0 < kRun ? s.width - x0 : kRun;
            rowGains(s, dy2, x0, n, gain);
            for (int i = 0; i < n; ++i)
                spread[3 * i] = spread[3 * i + 1] = spread[3 * i + 2] = gain[i];
            raisedValues(in + 3 * static_cast<size_t>(x0), values, 3 * n);
            applyGains(keep, spread, values, out + 3 * static_cast<size_t>(x0), 3 * n);
        }
    }
}

// Plain form on the 16-bit values, each raised to at least 1 so that black can be brightened.
template <bool Tint>
void plainBand(TaskFuncParams t)
{
    const VignetteState& s = MP_FrameState<VignetteState>(t);
    const size_t rowLength = static_cast<size_t>(s.width) * 3;
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* in = s.source + rowLength * y;
        unsigned short* out = s.destination + rowLength * y;
        const float dy = s.ellipse.dy(y);
        const float dy2 = dy * dy;
        for (int x = 0; x < s.width; ++x, in += 3, out += 3) {
            const float dx = s.ellipse.dx(x);
            float T, J;
            factorAt(s, dx * dx + dy2, T, J);
            const float v[3] = {MP_fmax(in[0], 1.0f), MP_fmax(in[1], 1.0f), MP_fmax(in[2], 1.0f)};
            float r[3];
            apply<Tint>(s, T, J, v, r);
            out[0] = MP_FrameClamp16(r[0]);
            out[1] = MP_FrameClamp16(r[1]);
            out[2] = MP_FrameClamp16(r[2]);
        }
    }
}

template <bool Tint>
void blendBand(TaskFuncParams t)
{
    const VignetteState& s = MP_FrameState<VignetteState>(t);
    MP_FrameBlendRows(s, t, [&s](const unsigned short*, const float* c, float* r, int x, int y) {
        const float dx = s.ellipse.dx(x), dy = s.ellipse.dy(y);
        float T, J;
        factorAt(s, dx * dx + dy * dy, T, J);
        apply<Tint>(s, T, J, c, r);
    });
}

struct CenterLightState : MP_BandState {
    Ellipse ellipse;
    float centreChange = 0.0f;  // cc: exponent 1 - cc at the centre
    float borderChange = 0.0f;  // bc: exponent (1 + bc)^3 from distance 1 on
};

// Gamma exponent at distance r: 1 - (1 - 2r) cc inside r < 0.5, (u bc + 1)^3 outside with
// u = clamp(2r - 1, 0, 1).
inline float exponentAt(const CenterLightState& s, float r)
{
    const float K = 1.0f - (2.0f * r - 0.5f);
    if (K > 0.5f)
        return 1.0f - MP_fmin(K - 0.5f, 1.0f) * s.centreChange;
    const float u = MP_clamp(1.0f - (K + 0.5f), 0.0f, 1.0f);
    const float g = u * s.borderChange + 1.0f;
    return g * g * g;
}

void centerLightBand(TaskFuncParams t)
{
    const CenterLightState& s = MP_FrameState<CenterLightState>(t);
    const size_t rowLength = static_cast<size_t>(s.width) * 3;
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* in = s.source + rowLength * y;
        unsigned short* out = s.destination + rowLength * y;
        const float dy = s.ellipse.dy(y);
        const float dy2 = dy * dy;
        for (int x = 0; x < s.width; ++x, in += 3, out += 3) {
            const float dx = s.ellipse.dx(x);
            const float ex = exponentAt(s, std::sqrt(dx * dx + dy2));
            out[0] = MP_FrameTo16(MP_pow(in[0] * MP_INV65535, ex));
            out[1] = MP_FrameTo16(MP_pow(in[1] * MP_INV65535, ex));
            out[2] = MP_FrameTo16(MP_pow(in[2] * MP_INV65535, ex));
        }
    }
}

void centerLightBlendBand(TaskFuncParams t)
{
    const CenterLightState& s = MP_FrameState<CenterLightState>(t);
    MP_FrameBlendRows(s, t, [&s](const unsigned short*, const float* c, float* r, int x, int y) {
        const float dx = s.ellipse.dx(x), dy = s.ellipse.dy(y);
        const float ex = exponentAt(s, std::sqrt(dx * dx + dy * dy));
        r[0] = MP_pow(c[0], ex);
        r[1] = MP_pow(c[1], ex);
        r[2] = MP_pow(c[2], ex);
    });
}

}  // namespace vignette

int MP_calcPixelVignette(int width, int height, unsigned short* source, unsigned short* destination, int sourceBpp,
                         int destinationBpp, MP_Params* params)
{
    vignette::VignetteState s;
    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FrameSetImages(s, width, height, source, destination, params);
    s.strength = 3.9f * (params->p[0][0] - 0.5f);
    s.e = 2.0f - MP_fabs(s.strength);
    s.t = std::sqrt(MP_fabs(2.0f * s.strength));
    const float q = (params->p[1][0] * 5.0f + 1.0f) * (params->p[1][0] * 5.0f + 1.0f);
    s.ellipse.set(width, height, params->p[2][0], params->p[3]);
    for (int k = 0; k < 3; ++k)
        s.colour[k] = params->p[4][2 + k];
    s.lumr = params->lumr;
    s.lumg = params->lumg;
    s.lumb = params->lumb;
    // Falloff table (i / 65535)^(3q): the steep power (up to 108) is evaluated once per run, the pixels only
    // look it up by their distance ratio.
    s.powerExponent = 3.0f * q;
    MP_FrameRunValueBands(MP_calcPowLUTBand, MP_FrameTask(s), MP_FrameValueSlicesCapped());
    s.falloff = MP_curveTable;
    // A grey edge colour has no effect; only a true colour takes the tinted form.
    const bool tint = s.colour[0] != s.colour[1] || s.colour[1] != s.colour[2];
    MP_TaskFunc band = s.blend ? (tint ? vignette::blendBand<true> : vignette::blendBand<false>)
                               : (tint ? vignette::plainBand<true> : vignette::plainBandUntinted);
    return MP_FrameRunPasses(band, MP_FrameTask(s), height, 4);
}

int MP_calcPixelCenterLight(int width, int height, unsigned short* source, unsigned short* destination,
                            int sourceBpp, int destinationBpp, MP_Params* params)
{
    vignette::CenterLightState s;
    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FrameSetImages(s, width, height, source, destination, params);
    s.centreChange = params->p[0][0] * 2.0f - 1.0f;
    s.borderChange = (1.0f - params->p[1][0]) * 2.0f - 1.0f;
    s.ellipse.set(width, height, params->p[2][0], params->p[3]);
    return MP_FrameRunPasses(s.blend ? vignette::centerLightBlendBand : vignette::centerLightBand, MP_FrameTask(s),
                             height, 4);
}
