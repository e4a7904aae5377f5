// Colour palette and colour spectra: selective colour by eight sliders, one per reference hue. Each pixel
// measures how close its colour direction lies to every reference colour (city-block distance of unit
// vectors); the slider weights times powers of these closeness values steer a change of saturation (HSV
// for the palette) or of saturation and lightness (HSL for the two spectra).
//
// The plain worker colours eight adjacent pixels at a time where the machine has AVX2 (the same
// operations in the same order in lanes); masking and stores stay with the row loop.
#include <cmath>

#include "engine/core/mathutil.h"
#include "engine/core/params.h"
#include "engine/core/vectorintrinsics.h"
#include "engine/ops/colour/drivers.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/frame/rgblanes.h"

namespace palette {

constexpr int kColours = 8;

// Reference colours (R, G, B) before normalisation, and the palette's exponent per reference: a larger
// exponent narrows the range of hues a slider reaches. The spectra use 7 for every reference.
constexpr float kMainHues[kColours][3] = {
    {1.0f, 0.01f, 0.01f},   // red
    {1.0f, 0.5f, 0.01f},    // orange
    {1.0f, 1.0f, 0.01f},    // yellow
    {0.01f, 1.0f, 0.01f},   // green
    {0.01f, 1.0f, 1.0f},    // sky blue
    {0.01f, 0.01f, 1.0f},   // royal blue
    {1.0f, 0.01f, 1.0f},    // purple
    {1.0f, 0.05f, 0.5f},    // magenta
};
constexpr int kPaletteExponents[kColours] = {4, 12, 12, 3, 7, 2, 12, 12};
constexpr float kBetweenHues[kColours][3] = {
    {1.0f, 0.25f, 0.01f}, {1.0f, 0.75f, 0.01f}, {0.5f, 1.0f, 0.01f},  {0.01f, 1.0f, 0.5f},
    {0.01f, 0.5f, 1.0f},  {0.51f, 0.01f, 1.0f}, {1.0f, 0.01f, 0.75f}, {1.0f, 0.05f, 0.25f},
};
constexpr int kSpectrumExponent = 7;

using Model = MP_PaletteModel;

struct State : MP_BandState {
    float weights[kColours] = {};  // slider * 2 - 1, -1..1
};

// What a band task prepares once: the normalised references.
struct References {
    float colour[kColours][3];
};

inline References referencesOf(Model model)
{
    References r;
    const float(*hues)[3] = model == Model::ExtendedSpectrum ? kBetweenHues : kMainHues;
    for (int k = 0; k < kColours; ++k) {
        float v[3] = {hues[k][0], hues[k][1], hues[k][2]};
        MP_normalize3(r.colour[k], v);
    }
    return r;
}

inline float power(float x, int n)
{
    float p = x;
#pragma GCC unroll 12
    for (int i = 1; i < n; ++i)
        p *= x;
    return p;
}

template <Model M>
constexpr int exponentOf(int k)
{
    return M == Model::Palette ? kPaletteExponents[k] : kSpectrumExponent;
}

// Steering value of a colour c (0..1): sum over the references of weight * closeness^exponent, where
// the closeness is 1 - (city-block distance of the unit colour direction and the reference) * 0.3333.
// The 0.001 lift points black to grey. The exponents are constants, so the powers unroll into products.
template <Model M>
inline float steering(const State& s, const References& refs, const float* c)
{
    float p[3] = {c[0] + 0.001f, c[1] + 0.001f, c[2] + 0.001f};
    const float inv = 1.0f / std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]);
    p[0] *= inv, p[1] *= inv, p[2] *= inv;
    float sum = 0.0f;
#pragma GCC unroll 8
    for (int k = 0; k < kColours; ++k) {
        const float* q = refs.colour[k];
        const float near =
            1.0f - (std::fabs(p[0] - q[0]) + std::fabs(p[1] - q[1]) + std::fabs(p[2] - q[2])) * 0.3333f;
        sum += s.weights[k] * power(near, exponentOf<M>(k));
    }
    return sum;
}

inline float bound01(float v)
{
    if (v > 1.0f)
        return 1.0f;
    return v < 0.001f ? 0.001f : v;
}

// Palette: saturation in the HSV model, S' = S + sqrt(S) * I; hue and value stay. The chroma is taken
// as at least 0.001, so a grey gets hue 0 and a small saturation.
inline void paletteColour(float steer, const float* c, float* r)
{
    const float v = MP_fmax(c[0], MP_fmax(c[1], c[2]));
    float d = v - MP_fmin(c[0], MP_fmin(c[1], c[2]));
    if (d <= 0.0f)
        d = 0.001f;
    float h = 0.0f, sat = 0.0f, value = 0.0f;
    if (v > 0.0f) {
        value = v;
        sat = d / v;
        if (c[0] == v)
            h = (c[1] - c[2]) / d;
        else if (c[1] == v)
            h = (c[2] - c[0]) / d + 2.0f;
        else
            h = (c[0] - c[1]) / d + 4.0f;
        h *= 60.0f;
        if (h < 0.0f)
            h += 360.0f;
        // A hue just below 0 can round to a full turn; it is the same hue as 0.
        if (h >= 360.0f)
            h -= 360.0f;
    }
    const float s2 = bound01(sat + std::sqrt(sat) * steer);
    const float sector = h / 60.0f;
    const float i = std::floor(sector);
    const float f = sector - i;
    const float p = (1.0f - s2) * value;
    const float q = (1.0f - f * s2) * value;
    const float t = (1.0f - (1.0f - f) * s2) * value;
    switch (static_cast<int>(i)) {
    case 0: r[0] = value, r[1] = t, r[2] = p; break;
    case 1: r[0] = q, r[1] = value, r[2] = p; break;
    case 2: r[0] = p, r[1] = value, r[2] = t; break;
    case 3: r[0] = p, r[1] = q, r[2] = value; break;
    case 4: r[0] = t, r[1] = p, r[2] = value; break;
    case 5: r[0] = value, r[1] = p, r[2] = q; break;
    default: r[0] = c[0], r[1] = c[1], r[2] = c[2]; break;
    }
}

// Spectra: saturation as for the palette, in the HSL model; lightness moves against the steering value,
// most in the mid-tones: L' = L - (1 - |2L - 1|^4) * I / 2, within 0.001..1.
inline void spectrumColour(float steer, const float* c, float* r)
{
    float h, sat, l;
    MP_RGBtoHSL(c[0], c[1], c[2], &h, &sat, &l);
    const float s2 = bound01(sat + std::sqrt(sat) * steer);
    const float z = std::fabs(l - 0.5f) * 2.0f;
    const float z2 = z * z;
    const float l2 = bound01(l + (1.0f - z2 * z2) * (steer * -0.5f));
    MP_HSLtoRGB(h, s2, l2, &r[0], &r[1], &r[2]);
}

template <Model M>
inline void colour(const State& s, const References& refs, const float* c, float* r)
{
    const float steer = steering<M>(s, refs, c);
    if (M == Model::Palette)
        paletteColour(steer, c, r);
    else
        spectrumColour(steer, c, r);
}

#if MP_HAVE_VECTOR_KERNELS
MP_TARGET_AVX2 inline __m256 bound01(__m256 v)
{
    v = _mm256_blendv_ps(v, _mm256_set1_ps(0.001f), _mm256_cmp_ps(v, _mm256_set1_ps(0.001f), _CMP_LT_OQ));
    return _mm256_blendv_ps(v, _mm256_set1_ps(1.0f), _mm256_cmp_ps(v, _mm256_set1_ps(1.0f), _CMP_GT_OQ));
}

// paletteColour of eight colours c0..c2 (the channels) with their steering values.
MP_TARGET_AVX2 inline void paletteColour8(__m256 steer, __m256 c0, __m256 c1, __m256 c2, __m256* out)
{
    const __m256 v = _mm256_max_ps(c0, _mm256_max_ps(c1, c2));
    __m256 d = _mm256_sub_ps(v, _mm256_min_ps(c0, _mm256_min_ps(c1, c2)));
    d = _mm256_blendv_ps(d, _mm256_set1_ps(0.001f), _mm256_cmp_ps(d, _mm256_setzero_ps(), _CMP_LE_OQ));
    const __m256 lit = _mm256_cmp_ps(v, _mm256_setzero_ps(), _CMP_GT_OQ);
    const __m256 value = _mm256_and_ps(v, lit);
    const __m256 sat = _mm256_and_ps(_mm256_div_ps(d, v), lit);
    // Each lane divides only the difference its branch takes; the red branch adds nothing.
    const __m256 redMost = _mm256_cmp_ps(c0, v, _CMP_EQ_OQ), greenMost = _mm256_cmp_ps(c1, v, _CMP_EQ_OQ);
    __m256 difference = _mm256_blendv_ps(_mm256_sub_ps(c0, c1), _mm256_sub_ps(c2, c0), greenMost);
    difference = _mm256_blendv_ps(difference, _mm256_sub_ps(c1, c2), redMost);
    const __m256 offset = _mm256_blendv_ps(_mm256_set1_ps(4.0f), _mm256_set1_ps(2.0f), greenMost);
    __m256 h = _mm256_div_ps(difference, d);
    h = _mm256_blendv_ps(_mm256_add_ps(h, offset), h, redMost);
    h = _mm256_mul_ps(h, _mm256_set1_ps(60.0f));
    const __m256 turn = _mm256_set1_ps(360.0f);
    h = _mm256_blendv_ps(h, _mm256_add_ps(h, turn), _mm256_cmp_ps(h, _mm256_setzero_ps(), _CMP_LT_OQ));
    h = _mm256_blendv_ps(h, _mm256_sub_ps(h, turn), _mm256_cmp_ps(h, turn, _CMP_GE_OQ));
    h = _mm256_and_ps(h, lit);
    const __m256 one = _mm256_set1_ps(1.0f);
    const __m256 s2 = bound01(_mm256_add_ps(sat, _mm256_mul_ps(_mm256_sqrt_ps(sat), steer)));
    const __m256 sector = _mm256_div_ps(h, _mm256_set1_ps(60.0f));
    const __m256 i = _mm256_floor_ps(sector);
    const __m256 f = _mm256_sub_ps(sector, i);
    const __m256 p = _mm256_mul_ps(_mm256_sub_ps(one, s2), value);
    const __m256 q = _mm256_mul_ps(_mm256_sub_ps(one, _mm256_mul_ps(f, s2)), value);
    const __m256 t = _mm256_mul_ps(_mm256_sub_ps(one, _mm256_mul_ps(_mm256_sub_ps(one, f), s2)), value);
    const __m256i k = _mm256_cvttps_epi32(i);
    const __m256 k0 = _mm256_castsi256_ps(_mm256_cmpeq_epi32(k, _mm256_setzero_si256()));
    const __m256 k1 = _mm256_castsi256_ps(_mm256_cmpeq_epi32(k, _mm256_set1_epi32(1)));
    const __m256 k2 = _mm256_castsi256_ps(_mm256_cmpeq_epi32(k, _mm256_set1_epi32(2)));
    const __m256 k3 = _mm256_castsi256_ps(_mm256_cmpeq_epi32(k, _mm256_set1_epi32(3)));
    const __m256 k4 = _mm256_castsi256_ps(_mm256_cmpeq_epi32(k, _mm256_set1_epi32(4)));
    const __m256 k5 = _mm256_castsi256_ps(_mm256_cmpeq_epi32(k, _mm256_set1_epi32(5)));
    // Sectors outside 0..5 keep the colour.
    __m256 r = _mm256_blendv_ps(c0, value, _mm256_or_ps(k0, k5));
    r = _mm256_blendv_ps(r, q, k1);
    r = _mm256_blendv_ps(r, p, _mm256_or_ps(k2, k3));
    out[0] = _mm256_blendv_ps(r, t, k4);
    __m256 g = _mm256_blendv_ps(c1, t, k0);
    g = _mm256_blendv_ps(g, value, _mm256_or_ps(k1, k2));
    g = _mm256_blendv_ps(g, q, k3);
    out[1] = _mm256_blendv_ps(g, p, _mm256_or_ps(k4, k5));
    __m256 b = _mm256_blendv_ps(c2, p, _mm256_or_ps(k0, k1));
    b = _mm256_blendv_ps(b, t, k2);
    b = _mm256_blendv_ps(b, value, _mm256_or_ps(k3, k4));
    out[2] = _mm256_blendv_ps(b, q, k5);
}

// The colour (steering, then paletteColour or spectrumColour) of the eight interleaved 16-bit pixels at in,
// stored as eight interleaved float colours at r.
template <Model M>
MP_TARGET_AVX2 void colour8(const State& s, const References& refs, const unsigned short* in, float* r)
{
    const MP_RgbPixels8 pixels = MP_RgbLoad8(in);
    const __m256 unit = _mm256_set1_ps(MP_INV65535);
    const __m256 c0 = _mm256_mul_ps(MP_RgbChannel(pixels, 0), unit);
    const __m256 c1 = _mm256_mul_ps(MP_RgbChannel(pixels, 1), unit);
    const __m256 c2 = _mm256_mul_ps(MP_RgbChannel(pixels, 2), unit);
    const __m256 lift = _mm256_set1_ps(0.001f);
    __m256 p0 = _mm256_add_ps(c0, lift), p1 = _mm256_add_ps(c1, lift), p2 = _mm256_add_ps(c2, lift);
    const __m256 squares =
        _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(p0, p0), _mm256_mul_ps(p1, p1)), _mm256_mul_ps(p2, p2));
    const __m256 inv = _mm256_div_ps(_mm256_set1_ps(1.0f), _mm256_sqrt_ps(squares));
    p0 = _mm256_mul_ps(p0, inv), p1 = _mm256_mul_ps(p1, inv), p2 = _mm256_mul_ps(p2, inv);
    const __m256 magnitude = _mm256_castsi256_ps(_mm256_set1_epi32(0x7FFFFFFF));
    __m256 steer = _mm256_setzero_ps();
    for (int k = 0; k < kColours; ++k) {
        const float* q = refs.colour[k];
        const __m256 distance =
            _mm256_add_ps(_mm256_add_ps(_mm256_and_ps(_mm256_sub_ps(p0, _mm256_set1_ps(q[0])), magnitude),
                                        _mm256_and_ps(_mm256_sub_ps(p1, _mm256_set1_ps(q[1])), magnitude)),
                          _mm256_and_ps(_mm256_sub_ps(p2, _mm256_set1_ps(q[2])), magnitude));
        const __m256 near = _mm256_sub_ps(_mm256_set1_ps(1.0f), _mm256_mul_ps(distance, _mm256_set1_ps(0.3333f)));
        __m256 power = near;
        for (int i = 1; i < exponentOf<M>(k); ++i)
            power = _mm256_mul_ps(power, near);
        steer = _mm256_add_ps(steer, _mm256_mul_ps(_mm256_set1_ps(s.weights[k]), power));
    }
    __m256 out[3];
    if constexpr (M == Model::Palette) {
        paletteColour8(steer, c0, c1, c2, out);
    } else {
        __m256 h, sat, l;
        MP_RgbToHsl8(c0, c1, c2, h, sat, l);
        const __m256 s2 = bound01(_mm256_add_ps(sat, _mm256_mul_ps(_mm256_sqrt_ps(sat), steer)));
        const __m256 z =
            _mm256_mul_ps(_mm256_and_ps(_mm256_sub_ps(l, _mm256_set1_ps(0.5f)), magnitude), _mm256_set1_ps(2.0f));
        const __m256 z2 = _mm256_mul_ps(z, z);
        const __m256 reach = _mm256_sub_ps(_mm256_set1_ps(1.0f), _mm256_mul_ps(z2, z2));
        const __m256 l2 = bound01(_mm256_add_ps(l, _mm256_mul_ps(reach, _mm256_mul_ps(steer, _mm256_set1_ps(-0.5f)))));
        MP_HslToRgb8(h, s2, l2, out[0], out[1], out[2]);
    }
    alignas(32) float lanes[3][8];
    for (int c = 0; c < 3; ++c)
        _mm256_store_ps(lanes[c], out[c]);
    for (int i = 0; i < 8; ++i)
        for (int c = 0; c < 3; ++c)
            r[3 * i + c] = lanes[c][i];
}
#endif

// Every result channel lies in 0..1, so the plain form stores without a clamp but for stray rounding.
// The vector worker colours the step's groups of eight first, then masks and stores the step's
// pixels in order as the row loop does (the colour of a pixel depends on that pixel alone, so colouring
// ahead of the stores on one image changes nothing).
template <Model M>
void applyBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const References refs = referencesOf(M);
#if MP_HAVE_VECTOR_KERNELS
    if (MP_VectorLevelNow() != MP_VECTOR_PLAIN) {
        constexpr int K = MP_FRAME_PLAIN_CHUNK;
        const size_t rowLength = static_cast<size_t>(s.width) * 3;
        float c[3 * K], r[3 * K];
        for (int y = t.first_row; y < t.end_row; ++y) {
            const unsigned short* rowIn = s.source + rowLength * y;
            unsigned short* rowOut = s.destination + rowLength * y;
            for (int x0 = 0; x0 < s.width; x0 += K) {
                const int n = s.width - x0 < K ? s.width - x0 : K;
                const unsigned short* in = rowIn + 3 * static_cast<size_t>(x0);
                MP_FrameRowToUnit(in, c, 3 * n);
                int p = 0;
                for (; p + 8 <= n; p += 8)
                    colour8<M>(s, refs, in + 3 * p, r + 3 * p);
                for (; p < n; ++p)
                    colour<M>(s, refs, c + 3 * p, r + 3 * p);
                for (p = 0; p < n; ++p)
                    MP_FrameMask(s, c + 3 * p, r + 3 * p, x0 + p, y);
                MP_FrameRowTo16(r, rowOut + 3 * static_cast<size_t>(x0), 3 * n);
            }
        }
        return;
    }
#endif
    MP_FramePlainRows(s, t, [&](const unsigned short*, const float* c, float* r, int, int) {
        colour<M>(s, refs, c, r);
    });
}

template <Model M>
void blendBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const References refs = referencesOf(M);
    MP_FrameBlendRows(s, t, [&](const unsigned short*, const float* c, float* r, int, int) {
        colour<M>(s, refs, c, r);
    });
}

template <Model M>
int run(int width, int height, unsigned short* source, unsigned short* destination, MP_Params* params)
{
    State s;
    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks("MP_calcPixelColorPalette")) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FrameSetImages(s, width, height, source, destination, params);
    for (int k = 0; k < kColours; ++k)
        s.weights[k] = params->p[k][0] * 2.0f - 1.0f;
    return MP_FrameRunPasses(s.blend ? blendBand<M> : applyBand<M>, MP_FrameTask(s), height, 4);
}

}  // namespace palette

int MP_calcColorPalette(MP_PaletteModel model, int width, int height, unsigned short* source,
                        unsigned short* destination, MP_Params* params)
{
    switch (model) {
    case MP_PaletteModel::Spectrum:
        return palette::run<MP_PaletteModel::Spectrum>(width, height, source, destination, params);
    case MP_PaletteModel::ExtendedSpectrum:
        return palette::run<MP_PaletteModel::ExtendedSpectrum>(width, height, source, destination, params);
    default:
        return palette::run<MP_PaletteModel::Palette>(width, height, source, destination, params);
    }
}
