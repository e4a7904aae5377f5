// Gauss smoothing: four box passes approximate a Gaussian whose radius is a fraction of the shorter image
// side (R = min(w, h) * p^1.3 * 0.48), so a preview and the full image blur alike. The colour variant
// keeps the source's lightness and takes hue and the geometric mean of the two saturations from the
// blurred image, which smooths colour noise and fringes while detail stays.
//
// The blur is made in the scratch image before the bands, which read only their own pixel of it and of the
// source, so the bands write the destination directly. Without a blend or the colour variant the blurred
// image is the result, and the blur writes it into the destination itself.
#include <cmath>
#include <cstring>

#include "engine/core/boxblur.h"
#include "engine/core/codes.h"
#include "engine/core/mathutil.h"
#include "engine/core/vectorintrinsics.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/smooth/drivers.h"
#include "engine/ops/smooth/velvet_bands.h"
#if MP_HAVE_VECTOR_KERNELS
#include "engine/ops/frame/rgblanes.h"
#include "engine/ops/geometry/lanes.h"
#endif

namespace gauss {

struct State : MP_BandState {
    const unsigned short* blurred = nullptr;  // B
};

// Hue and lightness of the blurred colour b, lightness of the source c, saturation sqrt(Sc * Sb).
inline void colourOf(const float* c, const float* b, float* r)
{
    float hb, sb, lb, hs, ss, ls;
    MP_RGBtoHSL(b[0], b[1], b[2], &hb, &sb, &lb);
    MP_RGBtoHSL(c[0], c[1], c[2], &hs, &ss, &ls);
    MP_HSLtoRGB(hb, std::sqrt(ss * sb), ls, &r[0], &r[1], &r[2]);
}

inline void blurredOf(const State& s, int x, int y, float* b)
{
    const unsigned short* p = s.blurred + 3 * (static_cast<size_t>(y) * static_cast<size_t>(s.width) + x);
    b[0] = p[0] * MP_INV65535, b[1] = p[1] * MP_INV65535, b[2] = p[2] * MP_INV65535;
}

// The blurred image itself, rows copied sample by sample.
void copyBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    if (s.blurred == s.destination)
        return;
    const size_t row = static_cast<size_t>(s.width) * 3;
    std::memmove(s.destination + row * t.first_row, s.blurred + row * t.first_row,
                 row * static_cast<size_t>(t.end_row - t.first_row) * sizeof(unsigned short));
}

void blurBlendBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    MP_FrameBlendRows(s, t, [&s](const unsigned short*, const float*, float* r, int x, int y) { blurredOf(s, x, y, r); });
}

void colourPlainBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    MP_FramePlainRows(s, t, [&s](const unsigned short*, const float* c, float* r, int x, int y) {
        float b[3];
        blurredOf(s, x, y, b);
        colourOf(c, b, r);
    });
}

void colourBlendBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    MP_FrameBlendRows(s, t, [&s](const unsigned short*, const float* c, float* r, int x, int y) {
        float b[3];
        blurredOf(s, x, y, b);
        colourOf(c, b, r);
    });
}

int run(int width, int height, unsigned short* source, unsigned short* destination, MP_Params* params, bool colour,
        MP_KernelBlocks blocks)
{
    const uint64_t pixels = MP_FramePixels(width, height);
    if (int result; MP_FrameSizeDone(pixels, &result))
        return result;
    // The blur's work image, then the blurred image B in the scratch image.
    static thread_local MP_FrameBlock work;
    auto* blurWork = static_cast<unsigned short*>(work.get(pixels * 6));
    if (!blurWork)
        return MP_OUTOFMEMORY;
    State s;
    if (MP_FramePrepareBlend(s, width, height, params, blocks) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    auto* blurred = !colour && !s.blend ? destination : static_cast<unsigned short*>(MP_FrameScratch(pixels * 6));
    if (!blurred)
        return MP_OUTOFMEMORY;
    const float side = static_cast<float>(MP_min(width, height));
    const int radius = MP_toInt(side * MP_pow(MP_clamp(params->p[0][0], 0.0f, 1.0f), 1.3f) * 0.48f, 0, 1 << 30);
    // A blur that fails leaves B stale: nothing is written and the run says why.
    if (MP_MT_BoxBlurRGB48Buf(radius, 4, width, height, source, blurred, 6, 6, blurWork) != 0)
        return MP_UI_GetCancelCalculation() ? MP_CANCELLED : MP_OUTOFMEMORY;
    MP_FrameSetImages(s, width, height, source, destination, params);
    s.blurred = blurred;
    MP_TaskFunc worker;
    if (colour)
        worker = s.blend ? colourBlendBand : colourPlainBand;
    else
        worker = s.blend ? blurBlendBand : copyBand;
    return MP_FrameRunPasses(worker, MP_FrameTask(s), height, 1);
}

}  // namespace gauss

int MP_calcPixelGaussSmooth(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                            MP_Params* params)
{
    return gauss::run(width, height, source, destination, params, false, MP_GetKernelBlocks(__func__));
}

int MP_calcPixelGaussSaturationSmooth(int width, int height, unsigned short* source, unsigned short* destination,
                                      int, int, MP_Params* params)
{
    return gauss::run(width, height, source, destination, params, true, MP_GetKernelBlocks(__func__));
}

namespace velvet {

// Pixels first..end - 1 of a row, one by one.
inline void plainPixels(const unsigned short* in, const unsigned short* e, unsigned short* out, size_t first,
                        size_t end, float a)
{
    for (size_t i = 3 * first; i < 3 * end; i += 3) {
        const float c[3] = {in[i] * MP_INV65535, in[i + 1] * MP_INV65535, in[i + 2] * MP_INV65535};
        float r[3] = {e[i] * MP_INV65535, e[i + 1] * MP_INV65535, e[i + 2] * MP_INV65535};
        MP_calcLayerMethod(c, r, 102);
        for (int k = 0; k < 3; ++k)
            out[i + k] = MP_FrameTo16(a < 1.0f ? (1.0f - a) * c[k] + a * r[k] : r[k]);
    }
}

#if MP_HAVE_VECTOR_KERNELS
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpsabi"

// The 16-bit result of eight samples for the logarithm l: trunc(clamp(a < 1 ? (1 - a) c + a l : l) * 65535).
MP_TARGET_AVX2 inline __attribute__((always_inline)) __m128i result8(__m256 c, __m256 l, float a)
{
    const __m256 v =
        a < 1.0f ? _mm256_add_ps(_mm256_mul_ps(_mm256_set1_ps(1.0f - a), c), _mm256_mul_ps(_mm256_set1_ps(a), l)) : l;
    return MP_RgbClamped16(_mm256_mul_ps(v, _mm256_set1_ps(65535.0f)));
}

// Pixels of a row eight at a time (24 samples, each on its own: the method treats the channels alike):
// log((c + e + 1) / 3 e) from the near logarithm. The result is monotonic in the logarithm, so where it is
// the same at the floats just below and above the near value it is the same at the library's value; a
// block where some sample differs goes pixel by pixel. Returns the first pixel left.
MP_TARGET_AVX2 size_t vectorPixels(const unsigned short* in, const unsigned short* e, unsigned short* out,
                                   size_t width, float a)
{
    const __m256 unit = _mm256_set1_ps(MP_INV65535), one = _mm256_set1_ps(1.0f), three = _mm256_set1_ps(3.0f),
                 euler = _mm256_set1_ps(2.7182817f);
    size_t x = 0;
    for (; x + 8 <= width; x += 8) {
        __m128i low[3], high[3];
        bool same = true;
        for (int v = 0; v < 3; ++v) {
            const size_t i = 3 * x + 8 * static_cast<size_t>(v);
            const __m256 c = _mm256_mul_ps(
                _mm256_cvtepi32_ps(_mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i)))),
                unit);
            const __m256 r = _mm256_mul_ps(
                _mm256_cvtepi32_ps(_mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(e + i)))),
                unit);
            const __m256 q = _mm256_mul_ps(_mm256_div_ps(_mm256_add_ps(_mm256_add_ps(c, r), one), three), euler);
            __m256 lo, hi;
            geolanes::neighbours(geolanes::logNear(q), lo, hi);
            low[v] = result8(c, lo, a);
            high[v] = result8(c, hi, a);
            same = same && _mm_movemask_epi8(_mm_cmpeq_epi16(low[v], high[v])) == 0xFFFF;
        }
        if (!same) {
            plainPixels(in, e, out, x, x + 8, a);
            continue;
        }
        for (int v = 0; v < 3; ++v)
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 3 * x + 8 * static_cast<size_t>(v)), low[v]);
    }
    return x;
}

#pragma GCC diagnostic pop
#endif

}  // namespace velvet

void MP_calcVelvetBlendBand(TaskFuncParams t)
{
    const auto& s = MP_FrameState<MP_VelvetBandState>(t);
    const size_t width = static_cast<size_t>(s.width), row = width * 3;
    const float a = s.intensity;
#if MP_HAVE_VECTOR_KERNELS
    const bool vector = MP_VectorLevelNow() >= MP_VECTOR_AVX2;
#endif
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* in = s.source + row * y;
        const unsigned short* e = s.effect + row * y;
        unsigned short* out = s.output + row * y;
        size_t x = 0;
#if MP_HAVE_VECTOR_KERNELS
        if (vector)
            x = velvet::vectorPixels(in, e, out, width, a);
#endif
        velvet::plainPixels(in, e, out, x, width, a);
    }
}

void MP_calcVelvetFinishBand(TaskFuncParams t)
{
    const auto& s = MP_FrameState<MP_VelvetBandState>(t);
    const size_t w = static_cast<size_t>(s.width);
    MP_FrameBlendRows(s, t, [&s, w](const unsigned short*, const float*, float* r, int x, int y) {
        const unsigned short* e = s.effect + 3 * (w * y + x);
        r[0] = e[0] * MP_INV65535, r[1] = e[1] * MP_INV65535, r[2] = e[2] * MP_INV65535;
    });
}
