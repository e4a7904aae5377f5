// Six hue ranges (red, yellow, green, cyan, blue, violet), each with its own slider: hue shift turns the hue
// of the pixels in a range by that range's angle, hue expose brightens or darkens them. Hue and saturation
// are measured on the squared colour (each channel 0..1 squared), which narrows the ranges towards the
// saturated colours. The effect is weighted by a window 60 degrees wide around the range's centre hue
// (1 at the centre, 0 at the border, the windows do not overlap) and by the saturation, so greys keep
// their value; a range whose slider is neutral leaves its pixels exactly as they are.
#include <cmath>
#include <cstddef>

#include "engine/core/mathutil.h"
#include "engine/core/params.h"
#include "engine/ops/colour/drivers.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/frame/grouprows.h"
#include "engine/ops/frame/rgblanes.h"

namespace hueshift {

// Hue (degrees) and saturation of the squared colour of c (0..1). Black and greys have hue 0 and
// saturation 0; the chroma that divides the hue is floored at 0.001.
inline void hueOfSquares(const float* c, float& H, float& S, float& V)
{
    const float r = c[0] * c[0], g = c[1] * c[1], b = c[2] * c[2];
    V = MP_fmax(r, MP_fmax(g, b));
    const float m = MP_fmin(r, MP_fmin(g, b));
    if (V == 0.0f) {
        H = S = 0.0f;
        return;
    }
    S = (V - m) / V;
    float chroma = V - m;
    if (chroma <= 0.0f)
        chroma = 0.001f;
    if (V == r)
        H = (g - b) / chroma;
    else if (V == g)
        H = (b - r) / chroma + 2.0f;
    else
        H = (r - g) / chroma + 4.0f;
    H *= 60.0f;
    if (H < 0.0f)
        H += 360.0f;
}

// Window of hue H: 0 red (330..30), 1 yellow (30..90) ... 5 violet (270..330); d = distance in degrees
// from the window's centre, 0..30.
inline int windowOf(float H, float& d)
{
    if (H >= 330.0f || H < 30.0f) {
        d = H < 30.0f ? H : 360.0f - H;
        return 0;
    }
    const int k = MP_clampInt(static_cast<int>((H + 30.0f) / 60.0f), 1, 5);
    d = MP_fabs(H - 60.0f * static_cast<float>(k));
    return k;
}

struct ShiftState : MP_BandState {
    float angles[6] = {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f};  // degrees, red .. violet
    const float* saturationPower = nullptr;  // S^0.1
    const float* power06 = nullptr;          // x^0.6: cyan and violet windows
    const float* power08 = nullptr;          // x^0.8: green window
    bool vector = false;                     // the plain pass takes eight pixels at a time in AVX2 lanes
};

// Powers of i / 65535 that the shift reads instead of computing them per pixel.
void tablesBand(TaskFuncParams t)
{
    for (int i = t.first_row; i < t.end_row; ++i) {
        const float x = static_cast<float>(i) * MP_INV65535;
        MP_curveTable[i] = MP_pow(x, 0.1f);
        MP_curveTable2[i] = MP_pow(x, 0.6f);
        MP_curveTable3[i] = MP_pow(x, 0.8f);
    }
}

// Effect weight W (0 when the pixel's range is not turned) and the turned colour r (0..1) of c.
inline float shift(const ShiftState& s, const float* c, float* r)
{
    float H, S, V;
    hueOfSquares(c, H, S, V);
    float d;
    const int k = windowOf(H, d);
    const float a = s.angles[k];
    if (a == 0.0f || S <= 0.0f)
        return 0.0f;
    // Window weight: tri = 1 - d / 30, shaped per window (the tables take the index of tri).
    const float tri = MP_fmax(1.0f - d * 0.033333335f, 0.0f);
    const int index = MP_clampInt(static_cast<int>(65535.0f - d * 2184.5f), 0, 65535);
    float w;
    switch (k) {
    case 2: w = s.power08[index]; break;
    case 3:
    case 5: w = s.power06[index]; break;
    case 4: w = std::sqrt(tri); break;
    default: w = tri; break;
    }
    S = MP_fmin(S, 1.0f);
    const float W = w * s.saturationPower[static_cast<int>(S * 65535.0f)];
    // The turned hue, back to the squared colour by sectors of 60 degrees, then the square root.
    float h2 = H + a;
    h2 -= 360.0f * std::floor(h2 / 360.0f);
    const float sector = h2 / 60.0f;
    int i = 0;
    float f = 0.0f;
    if (sector >= 0.0f && sector < 6.0f) {  // false for NaN, which takes sector 0
        i = static_cast<int>(sector);
        f = sector - static_cast<float>(i);
    }
    const float p = (1.0f - S) * V, q = (1.0f - f * S) * V, t = (1.0f - (1.0f - f) * S) * V;
    float n[3];
    switch (i) {
    case 0: n[0] = V, n[1] = t, n[2] = p; break;
    case 1: n[0] = q, n[1] = V, n[2] = p; break;
    case 2: n[0] = p, n[1] = V, n[2] = t; break;
    case 3: n[0] = p, n[1] = q, n[2] = V; break;
    case 4: n[0] = t, n[1] = p, n[2] = V; break;
    default: n[0] = V, n[1] = p, n[2] = q; break;
    }
    r[0] = std::sqrt(n[0]);
    r[1] = std::sqrt(n[1]);
    r[2] = std::sqrt(n[2]);
    return W;
}

#if MP_HAVE_VECTOR_KERNELS
// The plain form of eight pixels in AVX2 lanes: the operations of shift() in the same order, its branches
// and switches as blends. Lanes of black (V = 0) take saturation 0 before dividing, as the plain form
// returns before it divides there.
// Lanes where v holds n.
MP_TARGET_AVX2 inline __m256 laneIs(__m256i v, int n)
{
    return _mm256_castsi256_ps(_mm256_cmpeq_epi32(v, _mm256_set1_epi32(n)));
}

MP_TARGET_AVX2 void shift8(const ShiftState& s, const unsigned short* in, unsigned short* out)
{
    const MP_RgbPixels8 pixels = MP_RgbLoad8(in);
    const __m256 zero = _mm256_setzero_ps(), one = _mm256_set1_ps(1.0f);
    __m256 v[3], sq[3];
    for (int k = 0; k < 3; ++k) {
        v[k] = MP_RgbChannel(pixels, k);
        const __m256 c = _mm256_mul_ps(v[k], _mm256_set1_ps(MP_INV65535));
        sq[k] = _mm256_mul_ps(c, c);
    }
    const __m256 r = sq[0], g = sq[1], b = sq[2];
    const __m256 V = _mm256_max_ps(r, _mm256_max_ps(g, b));
    const __m256 m = _mm256_min_ps(r, _mm256_min_ps(g, b));
    const __m256 black = _mm256_cmp_ps(V, zero, _CMP_EQ_OQ);
    const __m256 span = _mm256_sub_ps(V, m);
    __m256 S = _mm256_andnot_ps(black, _mm256_div_ps(span, _mm256_blendv_ps(V, one, black)));
    const __m256 chroma = _mm256_blendv_ps(span, _mm256_set1_ps(0.001f), _mm256_cmp_ps(span, zero, _CMP_LE_OQ));
    const __m256 hueR = _mm256_div_ps(_mm256_sub_ps(g, b), chroma);
    const __m256 hueG = _mm256_add_ps(_mm256_div_ps(_mm256_sub_ps(b, r), chroma), _mm256_set1_ps(2.0f));
    const __m256 hueB = _mm256_add_ps(_mm256_div_ps(_mm256_sub_ps(r, g), chroma), _mm256_set1_ps(4.0f));
    __m256 H = _mm256_blendv_ps(_mm256_blendv_ps(hueB, hueG, _mm256_cmp_ps(V, g, _CMP_EQ_OQ)), hueR,
                                _mm256_cmp_ps(V, r, _CMP_EQ_OQ));
    H = _mm256_mul_ps(H, _mm256_set1_ps(60.0f));
    H = _mm256_blendv_ps(H, _mm256_add_ps(H, _mm256_set1_ps(360.0f)), _mm256_cmp_ps(H, zero, _CMP_LT_OQ));

    // The window and the distance from its centre.
    const __m256 below30 = _mm256_cmp_ps(H, _mm256_set1_ps(30.0f), _CMP_LT_OQ);
    const __m256 red = _mm256_or_ps(_mm256_cmp_ps(H, _mm256_set1_ps(330.0f), _CMP_GE_OQ), below30);
    const __m256 dRed = _mm256_blendv_ps(_mm256_sub_ps(_mm256_set1_ps(360.0f), H), H, below30);
    __m256i k = _mm256_cvttps_epi32(_mm256_div_ps(_mm256_add_ps(H, _mm256_set1_ps(30.0f)), _mm256_set1_ps(60.0f)));
    k = _mm256_min_epi32(_mm256_max_epi32(k, _mm256_set1_epi32(1)), _mm256_set1_epi32(5));
    const __m256 centre = _mm256_mul_ps(_mm256_set1_ps(60.0f), _mm256_cvtepi32_ps(k));
    const __m256 dOther = _mm256_andnot_ps(_mm256_set1_ps(-0.0f), _mm256_sub_ps(H, centre));
    const __m256 d = _mm256_blendv_ps(dOther, dRed, red);
    k = _mm256_andnot_si256(_mm256_castps_si256(red), k);
    const __m256 a = _mm256_permutevar8x32_ps(
        _mm256_setr_ps(s.angles[0], s.angles[1], s.angles[2], s.angles[3], s.angles[4], s.angles[5], 0.0f, 0.0f), k);
    const __m256 skip = _mm256_or_ps(_mm256_cmp_ps(a, zero, _CMP_EQ_OQ), _mm256_cmp_ps(S, zero, _CMP_LE_OQ));

    // Window weight by the window's shape, times the saturation's power.
    const __m256 tri = _mm256_max_ps(_mm256_sub_ps(one, _mm256_mul_ps(d, _mm256_set1_ps(0.033333335f))), zero);
    __m256i index =
        _mm256_cvttps_epi32(_mm256_sub_ps(_mm256_set1_ps(65535.0f), _mm256_mul_ps(d, _mm256_set1_ps(2184.5f))));
    index = _mm256_min_epi32(_mm256_max_epi32(index, _mm256_setzero_si256()), _mm256_set1_epi32(65535));
    const __m256 w08 = _mm256_i32gather_ps(s.power08, index, 4);
    const __m256 w06 = _mm256_i32gather_ps(s.power06, index, 4);
    __m256 w = _mm256_blendv_ps(tri, _mm256_sqrt_ps(tri), laneIs(k, 4));
    w = _mm256_blendv_ps(w, w06, _mm256_or_ps(laneIs(k, 3), laneIs(k, 5)));
    w = _mm256_blendv_ps(w, w08, laneIs(k, 2));
    S = _mm256_min_ps(S, one);
    const __m256i saturationIndex = _mm256_cvttps_epi32(_mm256_mul_ps(S, _mm256_set1_ps(65535.0f)));
    const __m256 W =
        _mm256_andnot_ps(skip, _mm256_mul_ps(w, _mm256_i32gather_ps(s.saturationPower, saturationIndex, 4)));

    // The turned hue back to the squared colour by sectors.
    __m256 h2 = _mm256_add_ps(H, a);
    const __m256 turns = _mm256_floor_ps(_mm256_div_ps(h2, _mm256_set1_ps(360.0f)));
    h2 = _mm256_sub_ps(h2, _mm256_mul_ps(_mm256_set1_ps(360.0f), turns));
    const __m256 sector = _mm256_div_ps(h2, _mm256_set1_ps(60.0f));
    const __m256 inside = _mm256_and_ps(_mm256_cmp_ps(sector, zero, _CMP_GE_OQ),
                                        _mm256_cmp_ps(sector, _mm256_set1_ps(6.0f), _CMP_LT_OQ));
    const __m256i i = _mm256_and_si256(_mm256_castps_si256(inside), _mm256_cvttps_epi32(sector));
    const __m256 f = _mm256_and_ps(inside, _mm256_sub_ps(sector, _mm256_cvtepi32_ps(i)));
    const __m256 p = _mm256_mul_ps(_mm256_sub_ps(one, S), V);
    const __m256 q = _mm256_mul_ps(_mm256_sub_ps(one, _mm256_mul_ps(f, S)), V);
    const __m256 t = _mm256_mul_ps(_mm256_sub_ps(one, _mm256_mul_ps(_mm256_sub_ps(one, f), S)), V);
    __m256 n[3];
    n[0] = _mm256_blendv_ps(_mm256_blendv_ps(_mm256_blendv_ps(p, t, laneIs(i, 4)), q, laneIs(i, 1)), V,
                            _mm256_or_ps(laneIs(i, 0), laneIs(i, 5)));
    n[1] = _mm256_blendv_ps(_mm256_blendv_ps(_mm256_blendv_ps(p, q, laneIs(i, 3)), t, laneIs(i, 0)), V,
                            _mm256_or_ps(laneIs(i, 1), laneIs(i, 2)));
    n[2] = _mm256_blendv_ps(_mm256_blendv_ps(_mm256_blendv_ps(p, q, laneIs(i, 5)), t, laneIs(i, 2)), V,
                            _mm256_or_ps(laneIs(i, 3), laneIs(i, 4)));

    const __m256 keep = _mm256_cmp_ps(W, zero, _CMP_EQ_OQ);
    __m128i o[3];
    for (int c = 0; c < 3; ++c) {
        const __m256 turned = _mm256_mul_ps(_mm256_sqrt_ps(n[c]), _mm256_set1_ps(65535.0f));
        const __m256 mixed = _mm256_add_ps(v[c], _mm256_mul_ps(W, _mm256_sub_ps(turned, v[c])));
        o[c] = MP_RgbClamped16(_mm256_blendv_ps(mixed, v[c], keep));
    }
    MP_RgbStore8(out, o[0], o[1], o[2]);
}
#endif

// Plain form: out = c + W (r - c) on the 16-bit scale, so W = 0 writes the sample back unchanged.
void shiftBand(TaskFuncParams t)
{
    const ShiftState& s = MP_FrameState<ShiftState>(t);
#if MP_HAVE_VECTOR_KERNELS
    const auto group8 = [&s](const unsigned short* in, unsigned short* out) { shift8(s, in, out); };
#else
    const std::nullptr_t group8 = nullptr;
#endif
    MP_RgbRows(s, t.first_row, t.end_row, group8, [&s](const unsigned short* in, unsigned short* out) {
        const float c[3] = {in[0] * MP_INV65535, in[1] * MP_INV65535, in[2] * MP_INV65535};
        float r[3];
        const float W = shift(s, c, r);
        if (W == 0.0f) {
            out[0] = in[0], out[1] = in[1], out[2] = in[2];
            return;
        }
        for (int k = 0; k < 3; ++k)
            out[k] = MP_FrameClamp16(in[k] + W * (r[k] * 65535.0f - in[k]));
    });
}

void shiftBlendBand(TaskFuncParams t)
{
    const ShiftState& s = MP_FrameState<ShiftState>(t);
    MP_FrameBlendRows(s, t, [&s](const unsigned short*, const float* c, float* r, int, int) {
        float turned[3];
        const float W = shift(s, c, turned);
        for (int k = 0; k < 3; ++k)
            r[k] = W == 0.0f ? c[k] : W * turned[k] + (1.0f - W) * c[k];
    });
}

struct ExposeState : MP_BandState {
    float amounts[6] = {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f};  // -1..1, red .. violet
};

// Brightness gain of c (0..1): 1 + sqrt(tri) S e, doubling a saturated pixel at its window's centre at
// e = 1 and turning it black at e = -1.
inline float exposeGain(const ExposeState& s, const float* c)
{
    float H, S, V;
    hueOfSquares(c, H, S, V);
    float d;
    const int k = windowOf(H, d);
    return 1.0f + std::sqrt(MP_fmax(1.0f - d * 0.0333333f, 0.0f)) * S * s.amounts[k];
}

void exposeBand(TaskFuncParams t)
{
    const ExposeState& s = MP_FrameState<ExposeState>(t);
    const size_t rowLength = static_cast<size_t>(s.width) * 3;
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* in = s.source + rowLength * y;
        unsigned short* out = s.destination + rowLength * y;
        for (size_t i = 0; i < rowLength; i += 3) {
            const float c[3] = {in[i] * MP_INV65535, in[i + 1] * MP_INV65535, in[i + 2] * MP_INV65535};
            const float gain = exposeGain(s, c);
            out[i] = MP_FrameClamp16(in[i] * gain);
            out[i + 1] = MP_FrameClamp16(in[i + 1] * gain);
            out[i + 2] = MP_FrameClamp16(in[i + 2] * gain);
        }
    }
}

void exposeBlendBand(TaskFuncParams t)
{
    const ExposeState& s = MP_FrameState<ExposeState>(t);
    MP_FrameBlendRows(s, t, [&s](const unsigned short*, const float* c, float* r, int, int) {
        const float gain = exposeGain(s, c);
        for (int k = 0; k < 3; ++k)
            r[k] = MP_clamp(c[k] * gain, 0.0f, 1.0f);
    });
}

// A slider that is not a number counts as neutral.
inline float slider(const MP_Params* params, int block)
{
    return std::isfinite(params->p[block][0]) ? params->p[block][0] : 0.5f;
}

}  // namespace hueshift

int MP_calcPixelHueShift(int width, int height, unsigned short* source, unsigned short* destination, int sourceBpp,
                         int destinationBpp, MP_Params* params)
{
    hueshift::ShiftState s;
    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FrameSetImages(s, width, height, source, destination, params);
    for (int k = 0; k < 6; ++k)
        s.angles[k] = hueshift::slider(params, k) * 360.0f - 180.0f;
    s.vector = MP_VectorLevelNow() != MP_VECTOR_PLAIN;
    MP_FrameRunValueBands(hueshift::tablesBand, MP_FrameTask(s), MP_FrameValueSlicesCapped());
    s.saturationPower = MP_curveTable;
    s.power06 = MP_curveTable2;
    s.power08 = MP_curveTable3;
    return MP_FrameRunPasses(s.blend ? hueshift::shiftBlendBand : hueshift::shiftBand, MP_FrameTask(s), height, 8);
}

int MP_calcPixelHueExpose(int width, int height, unsigned short* source, unsigned short* destination, int sourceBpp,
                          int destinationBpp, MP_Params* params)
{
    hueshift::ExposeState s;
    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FrameSetImages(s, width, height, source, destination, params);
    for (int k = 0; k < 6; ++k)
        s.amounts[k] = hueshift::slider(params, k) * 2.0f - 1.0f;
    return MP_FrameRunPasses(s.blend ? hueshift::exposeBlendBand : hueshift::exposeBand, MP_FrameTask(s), height, 8);
}
