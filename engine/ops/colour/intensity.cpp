// Colour intensity and vibrance: every channel of the lifted colour c' = c * 0.999 + 0.001 goes through
// the log-power curve Lg(x) = (ln(1 + x) / ln 2)^gamma and is rescaled so that the channel sum stays the
// same; the change is masked by a curve of the luminance and, for the vibrances, weighted by the pixel's
// saturation and hue (towards more colour saturated pixels and hues near orange are held back).
#include <cmath>

#include "engine/core/mathutil.h"
#include "engine/core/params.h"
#include "engine/ops/colour/drivers.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/frame/rgblanes.h"

namespace intensity {

using Weight = MP_IntensityWeight;

struct State : MP_BandState {
    float gamma = 1.25f;      // exponent of the log-power curve
    float normalise = 1.0f;   // 1 / (ln 2)^gamma, so that Lg(1) = 1
    float direction = 0.5f;   // d, the slider itself: >= 0.5 more colour, below less
    float lumr = 0.0f, lumg = 0.0f, lumb = 0.0f;
    const float* curve = nullptr;  // Lg
    const float* mask = nullptr;   // masking curve by luminance
};

inline int tableIndex(float v) { return static_cast<int>(MP_clamp(v * 65535.0f, 0.0f, 65535.0f)); }

// Saturation S and hue term A of a lifted colour: A = (H + 150) / 180 below 30 degrees, else
// |210 - H| / 180, so 1 at 30 degrees (orange) falling to 0 at 210.
inline void saturationAndHue(const float* c, float* saturation, float* hueTerm)
{
    const float mx = MP_fmax(MP_fmax(c[0], c[1]), c[2]);
    const float mn = MP_fmin(MP_fmin(c[0], c[1]), c[2]);
    float chroma = mx - mn;
    chroma = chroma <= 0.0f ? 0.001f : chroma;
    if (mx == 0.0f) {
        *saturation = 0.0f;
        *hueTerm = 150.0f / 180.0f;
        return;
    }
    *saturation = chroma / mx;
    float h;
    if (mx == c[0])
        h = (c[1] - c[2]) / chroma;
    else if (mx == c[1])
        h = (c[2] - c[0]) / chroma + 2.0f;
    else
        h = (c[0] - c[1]) / chroma + 4.0f;
    h *= 60.0f;
    if (h < 0.0f)
        h += 360.0f;
    *hueTerm = h < 30.0f ? (h + 150.0f) / 180.0f : MP_fabs(210.0f - h) / 180.0f;
}

template <Weight W>
inline float weight(const State& s, const float* c)
{
    if (W == Weight::Even)
        return 1.0f;
    float saturation, hueTerm;
    saturationAndHue(c, &saturation, &hueTerm);
    const float d = s.direction;
    const float vibrance = d >= 0.5f ? 1.0f - (std::sqrt(hueTerm) + saturation) * 0.5f
                                     : 1.0f - (0.6f * saturation * saturation + 0.4f * d);
    if (W == Weight::Vibrance)
        return vibrance;
    return d >= 0.5f ? vibrance * (1.0f - saturation) : vibrance * saturation;
}

// Lifted colour of a 16-bit pixel.
inline void lift(const unsigned short* in, float* c)
{
    for (int k = 0; k < 3; ++k)
        c[k] = in[k] * MP_INV65535 * (1.0f - MP_EPSILON) + MP_EPSILON;
}

// The masked intensity colour m = (1 - K) c' + K X and the weight w of a lifted colour.
template <Weight W>
inline float masked(const State& s, const float* c, float* m)
{
    const float mask = s.mask[tableIndex(s.lumr * c[0] + s.lumg * c[1] + s.lumb * c[2])];
    const float l[3] = {s.curve[tableIndex(c[0])], s.curve[tableIndex(c[1])], s.curve[tableIndex(c[2])]};
    const float sum = l[0] + l[1] + l[2];
    const float f = sum > 0.0f ? (c[0] + c[1] + c[2]) / sum : 1.0f;
    for (int k = 0; k < 3; ++k)
        m[k] = (1.0f - mask) * c[k] + mask * MP_fmin(l[k] * f, 1.0f);
    return weight<W>(s, c);
}

#if MP_HAVE_VECTOR_KERNELS
// Table entries at trunc(min(max(v * 65535, 0), 65535)) of eight values (NaN giving entry 0 as in tableIndex).
MP_TARGET_AVX2 inline __m256 tableAt(const float* table, __m256 v)
{
    v = _mm256_min_ps(_mm256_max_ps(_mm256_mul_ps(v, _mm256_set1_ps(65535.0f)), _mm256_setzero_ps()),
                      _mm256_set1_ps(65535.0f));
    return _mm256_i32gather_ps(table, _mm256_cvttps_epi32(v), 4);
}

MP_TARGET_AVX2 inline __m256 select(__m256 condition, __m256 yes, __m256 no)
{
    return _mm256_blendv_ps(no, yes, condition);
}

// weight() of eight lifted colours, in the same operations and order.
template <Weight W>
MP_TARGET_AVX2 inline __m256 weight8(const State& s, const __m256* c)
{
    const __m256 one = _mm256_set1_ps(1.0f), zero = _mm256_setzero_ps();
    if (W == Weight::Even)
        return one;
    const __m256 mx = _mm256_max_ps(c[2], _mm256_max_ps(c[1], c[0]));  // MP_fmax(a, b): a >= b ? a : b
    const __m256 mn = _mm256_min_ps(c[2], _mm256_min_ps(c[1], c[0]));  // MP_fmin(a, b): a <= b ? a : b
    __m256 chroma = _mm256_sub_ps(mx, mn);
    chroma = select(_mm256_cmp_ps(chroma, zero, _CMP_LE_OQ), _mm256_set1_ps(0.001f), chroma);
    const __m256 black = _mm256_cmp_ps(mx, zero, _CMP_EQ_OQ);
    __m256 saturation = _mm256_div_ps(chroma, mx);
    const __m256 hr = _mm256_div_ps(_mm256_sub_ps(c[1], c[2]), chroma);
    const __m256 hg = _mm256_add_ps(_mm256_div_ps(_mm256_sub_ps(c[2], c[0]), chroma), _mm256_set1_ps(2.0f));
    const __m256 hb = _mm256_add_ps(_mm256_div_ps(_mm256_sub_ps(c[0], c[1]), chroma), _mm256_set1_ps(4.0f));
    __m256 h = select(_mm256_cmp_ps(mx, c[0], _CMP_EQ_OQ), hr, select(_mm256_cmp_ps(mx, c[1], _CMP_EQ_OQ), hg, hb));
    h = _mm256_mul_ps(h, _mm256_set1_ps(60.0f));
    h = select(_mm256_cmp_ps(h, zero, _CMP_LT_OQ), _mm256_add_ps(h, _mm256_set1_ps(360.0f)), h);
    const __m256 absMask = _mm256_castsi256_ps(_mm256_set1_epi32(0x7fffffff));
    __m256 hueTerm = select(_mm256_cmp_ps(h, _mm256_set1_ps(30.0f), _CMP_LT_OQ),
                            _mm256_div_ps(_mm256_add_ps(h, _mm256_set1_ps(150.0f)), _mm256_set1_ps(180.0f)),
                            _mm256_div_ps(_mm256_and_ps(_mm256_sub_ps(_mm256_set1_ps(210.0f), h), absMask),
                                          _mm256_set1_ps(180.0f)));
    saturation = select(black, zero, saturation);
    hueTerm = select(black, _mm256_set1_ps(150.0f / 180.0f), hueTerm);
    const float d = s.direction;
    const __m256 vibrance =
        d >= 0.5f ? _mm256_sub_ps(one, _mm256_mul_ps(_mm256_add_ps(_mm256_sqrt_ps(hueTerm), saturation),
                                                     _mm256_set1_ps(0.5f)))
                  : _mm256_sub_ps(one, _mm256_add_ps(_mm256_mul_ps(_mm256_mul_ps(_mm256_set1_ps(0.6f), saturation),
                                                                   saturation),
                                                     _mm256_set1_ps(0.4f * d)));
    if (W == Weight::Vibrance)
        return vibrance;
    return _mm256_mul_ps(vibrance, d >= 0.5f ? _mm256_sub_ps(one, saturation) : saturation);
}

// Eight pixels of plainBand from in to out.
template <Weight W>
MP_TARGET_AVX2 void plain8(const State& s, const unsigned short* in, unsigned short* out)
{
    const MP_RgbPixels8 v = MP_RgbLoad8(in);
    __m256 c[3], l[3];
    for (int k = 0; k < 3; ++k)
        c[k] = _mm256_add_ps(_mm256_mul_ps(_mm256_mul_ps(MP_RgbChannel(v, k), _mm256_set1_ps(MP_INV65535)),
                                           _mm256_set1_ps(1.0f - MP_EPSILON)),
                             _mm256_set1_ps(MP_EPSILON));
    const __m256 luminance = _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(_mm256_set1_ps(s.lumr), c[0]),
                                                         _mm256_mul_ps(_mm256_set1_ps(s.lumg), c[1])),
                                           _mm256_mul_ps(_mm256_set1_ps(s.lumb), c[2]));
    const __m256 mask = tableAt(s.mask, luminance);
    for (int k = 0; k < 3; ++k)
        l[k] = tableAt(s.curve, c[k]);
    const __m256 one = _mm256_set1_ps(1.0f);
    const __m256 sum = _mm256_add_ps(_mm256_add_ps(l[0], l[1]), l[2]);
    const __m256 f = select(_mm256_cmp_ps(sum, _mm256_setzero_ps(), _CMP_GT_OQ),
                            _mm256_div_ps(_mm256_add_ps(_mm256_add_ps(c[0], c[1]), c[2]), sum), one);
    const __m256 w = _mm256_mul_ps(weight8<W>(s, c), _mm256_set1_ps(65535.0f));
    const __m256 rest = _mm256_sub_ps(_mm256_set1_ps(65535.0f), w);
    const __m256 keep = _mm256_sub_ps(one, mask);
    __m128i r[3];
    for (int k = 0; k < 3; ++k) {
        const __m256 m = _mm256_add_ps(_mm256_mul_ps(keep, c[k]),
                                       _mm256_mul_ps(mask, _mm256_min_ps(_mm256_mul_ps(l[k], f), one)));
        r[k] = MP_RgbClamped16(_mm256_add_ps(_mm256_mul_ps(m, w), _mm256_mul_ps(rest, c[k])));
    }
    MP_RgbStore8(out, r[0], r[1], r[2]);
}
#endif

// Rows of the plain pass; with AVX2 eight pixels at a time (plain8), the pixels left over one by one.
template <Weight W>
void plainBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const size_t rowLength = static_cast<size_t>(s.width) * 3;
#if MP_HAVE_VECTOR_KERNELS
    const bool vector = MP_VectorLevelNow() >= MP_VECTOR_AVX2;
#else
    const bool vector = false;
#endif
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* in = s.source + rowLength * y;
        unsigned short* out = s.destination + rowLength * y;
        size_t i = 0;
#if MP_HAVE_VECTOR_KERNELS
        if (vector)
            for (; i + 24 <= rowLength; i += 24)
                plain8<W>(s, in + i, out + i);
#endif
        for (; i < rowLength; i += 3) {
            float c[3], m[3];
            lift(in + i, c);
            const float w = masked<W>(s, c, m) * 65535.0f;
            // m w + (1 - w) c' on the 16-bit scale.
            for (int k = 0; k < 3; ++k)
                out[i + k] = MP_FrameClamp16(m[k] * w + (65535.0f - w) * c[k]);
        }
    }
}

// The frame's blend of one pixel with the lifted colour in the place of the source: outside the shapes
// the pixel is written as c', and the layer method, the opacity and the shape mix all take c' as base.
template <Weight W>
void blendBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const int width = s.width;
    const int height = s.height;
    const size_t rowLength = static_cast<size_t>(width) * 3;
    const MP_Params* params = s.params;
    const bool shapes = params->geometry_needed != 0;
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* in = s.source + rowLength * y;
        unsigned short* out = s.destination + rowLength * y;
        for (int x = 0; x < width; ++x, in += 3, out += 3) {
            float c[3];
            lift(in, c);
            const float g = shapes ? MP_calcGeometryMethodOpacity(x, y, width, height, 3, params) : 1.0f;
            float r[3] = {c[0], c[1], c[2]};
            if (g > 0.0f) {
                float m[3];
                const float w = masked<W>(s, c, m);
                for (int k = 0; k < 3; ++k)
                    r[k] = m[k] * w + (1.0f - w) * c[k];
                MP_calcLayerMethodOpacity(c, r, s.blendMode, s.opacity);
                if (g < 1.0f)
                    MP_calcGeometryMethodBlend(c, r, g);
            }
            out[0] = MP_FrameTo16(r[0]);
            out[1] = MP_FrameTo16(r[1]);
            out[2] = MP_FrameTo16(r[2]);
        }
    }
}

template <Weight W>
int run(int width, int height, unsigned short* source, unsigned short* destination, MP_Params* params)
{
    State s;
    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks("MP_calcPixelColorIntensity")) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    const bool blend = s.blend;
    MP_FrameSetImages(s, width, height, source, destination, params);
    // gamma(0) = 0, gamma(0.5) = 1.25, gamma(1) = 6.25, continuous at 0.5.
    const float p = params->p[0][0];
    s.gamma = p < 0.5f ? 10.0f * p / 4.0f : 10.0f * (p - 0.375f);
    const float lnTwoPower = W == Weight::Even ? static_cast<float>(std::pow(std::log(2.0), static_cast<double>(s.gamma)))
                                               : MP_pow(std::log(2.0f), s.gamma);
    s.normalise = 1.0f / lnTwoPower;
    MP_FrameRunValueBands(MP_ColorIntensityLUTBand, MP_FrameTask(s), MP_FrameValueSlicesCapped());
    s.curve = MP_curveTable;
    s.mask = MP_curveTable2;
    s.direction = p;
    s.lumr = params->lumr;
    s.lumg = params->lumg;
    s.lumb = params->lumb;
    return MP_FrameRunPasses(blend ? blendBand<W> : plainBand<W>, MP_FrameTask(s), height, 8);
}

}  // namespace intensity

void MP_ColorIntensityLUTBand(TaskFuncParams t)
{
    const intensity::State& s = MP_FrameState<intensity::State>(t);
    for (int i = t.first_row; i < t.end_row; ++i)
        MP_curveTable[i] = MP_pow(std::log(1.0f + static_cast<float>(i) * MP_INV65535), s.gamma) * s.normalise;
    MP_FrameCurveSlice(t.first_row, t.end_row, MP_curveTable2, t.params, 1);
}

int MP_calcColorIntensity(MP_IntensityWeight weight, int width, int height, unsigned short* source,
                          unsigned short* destination, MP_Params* params)
{
    switch (weight) {
    case MP_IntensityWeight::Vibrance:
        return intensity::run<MP_IntensityWeight::Vibrance>(width, height, source, destination, params);
    case MP_IntensityWeight::Smart:
        return intensity::run<MP_IntensityWeight::Smart>(width, height, source, destination, params);
    default:
        return intensity::run<MP_IntensityWeight::Even>(width, height, source, destination, params);
    }
}
