// Intense glow and border light, members of the soft family (softfamily.h) whose guide plane is not the
// luminance. Intense glow smooths each channel into a plane of its own and gains each channel by the
// overlay of the channel against its smoothed plane, so bright colour areas glow into their
// surroundings. Border light builds its plane from four border values (left, right, top, bottom) around
// a neutral interior of 16384, smooths it over a large radius so the borders reach inwards, and gains the
// image by it: with the (default) negative strength a border value below the middle darkens towards that
// border and one above it brightens.
#include "engine/core/mathutil.h"
#include "engine/core/params.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/frame/rgblanes.h"
#include "engine/ops/frame/valuebands.h"
#include "engine/ops/tone/drivers.h"
#include "engine/ops/tone/softfamily.h"
#include "engine/ops/tone/softlanes.h"

namespace softglow {

using softfamily::tableIndex;

// ---- Intense glow

// One plane per channel: half the channel, or 32767 minus it for a negative amount.
void channelPlaneBand(TaskFuncParams t)
{
    const MP_SoftState& s = MP_FrameState<MP_SoftState>(t);
    const size_t width = static_cast<size_t>(s.width);
    const bool invert = s.amount < 0.0f;
    for (int y = t.first_row; y < t.end_row; ++y) {
        const size_t row = width * y;
        const unsigned short* in = s.source + row * 3;
        short* red = s.planes[0] + row;
        short* green = s.planes[1] + row;
        short* blue = s.planes[2] + row;
        for (size_t x = 0; x < width; ++x) {
            const int r = in[3 * x] >> 1, g = in[3 * x + 1] >> 1, b = in[3 * x + 2] >> 1;
            red[x] = static_cast<short>(invert ? 32767 - r : r);
            green[x] = static_cast<short>(invert ? 32767 - g : g);
            blue[x] = static_cast<short>(invert ? 32767 - b : b);
        }
    }
}

// Each channel c against its own smoothed plane S_c: g_c = the overlay gain of c over S_c, result
// (1 - W) c + W min(1, g_c c), W the masking weight of the channel mean.
inline void glowPixel(const MP_SoftState& s, size_t i, const float* c, float* r)
{
    const float m = s.mask[tableIndex((c[0] + c[1] + c[2]) * 0.3333f * 65535.0f)];
    for (int k = 0; k < 3; ++k) {
        const float g = softfamily::overlayGain(c[k], softfamily::planeValue(s.planes[k], i), s.strength);
        r[k] = (1.0f - m) * c[k] + m * MP_fmin(1.0f, g * c[k]);
    }
}

#if MP_HAVE_VECTOR_KERNELS
// glowPixel of eight pixels at in (pixel index i), stored at out.
MP_TARGET_AVX2 void glow8(const MP_SoftState& s, const unsigned short* in, size_t i, unsigned short* out)
{
    const MP_RgbPixels8 pixels = MP_RgbLoad8(in);
    const __m256 one = _mm256_set1_ps(1.0f), scale = _mm256_set1_ps(65535.0f);
    __m256 c[3];
    for (int k = 0; k < 3; ++k)
        c[k] = _mm256_mul_ps(MP_RgbChannel(pixels, k), _mm256_set1_ps(MP_INV65535));
    const __m256 mean = _mm256_mul_ps(_mm256_add_ps(_mm256_add_ps(c[0], c[1]), c[2]), _mm256_set1_ps(0.3333f));
    const __m256 m = _mm256_i32gather_ps(s.mask, softlanes::tableIndex8(_mm256_mul_ps(mean, scale)), 4);
    __m128i r[3];
    for (int k = 0; k < 3; ++k) {
        const __m256 g = softlanes::overlayGain8(c[k], softlanes::planeValue8(s.planes[k] + i), s.strength);
        // MP_fmin(1, g c): 1 only where 1 <= g c.
        const __m256 v = _mm256_add_ps(_mm256_mul_ps(_mm256_sub_ps(one, m), c[k]),
                                       _mm256_mul_ps(m, _mm256_min_ps(one, _mm256_mul_ps(g, c[k]))));
        r[k] = MP_RgbClamped16(_mm256_mul_ps(v, scale));
    }
    MP_RgbStore8(out, r[0], r[1], r[2]);
}
#endif

void glowBand(TaskFuncParams t)
{
    const MP_SoftState& s = MP_FrameState<MP_SoftState>(t);
    const auto pixel = [&s](const unsigned short*, const unsigned short*, size_t i, const float* c, float* r) {
        glowPixel(s, i, c, r);
    };
#if MP_HAVE_VECTOR_KERNELS
    // Eight pixels at a time in AVX2 lanes and the rest plainly.
    if (MP_VectorLevelNow() != MP_VECTOR_PLAIN) {
        softfamily::laneRows(
            s, t, [&s](const unsigned short* in, size_t i, unsigned short* out) { glow8(s, in, i, out); }, pixel);
        return;
    }
#endif
    softfamily::plainRows<false>(s, t, pixel);
}

void glowBlendBand(TaskFuncParams t)
{
    const MP_SoftState& s = MP_FrameState<MP_SoftState>(t);
    softfamily::blendRows(s, t, [&s](const unsigned short*, const unsigned short*, size_t i, const float* c,
                                     float* r) { glowPixel(s, i, c, r); });
}

// ---- Border light

void borderCurveBand(TaskFuncParams t) { MP_FrameCurveSlice(t.first_row, t.end_row, MP_curveTable2, t.params, 6); }

// A border value e (0..1 for sliders in range) on the plane's scale, trunc(e * 32767) kept within 0..32767.
int borderValue(float e)
{
    float v = e * 32767.0f;
    v = v > 0.0f ? v : 0.0f;
    v = v < 32767.0f ? v : 32767.0f;
    return static_cast<int>(v);
}

// Row 0 takes the top value, the last row the bottom value; every other row the left value in its first
// pixel, the right value in its last (which wins in an image one pixel wide) and 16384 between.
void borderFrameBand(TaskFuncParams t)
{
    const MP_SoftState& s = MP_FrameState<MP_SoftState>(t);
    const int width = s.width;
    const short left = static_cast<short>(s.border[0]), right = static_cast<short>(s.border[1]);
    const short top = static_cast<short>(s.border[2]), bottom = static_cast<short>(s.border[3]);
    for (int y = t.first_row; y < t.end_row; ++y) {
        short* out = s.plane + static_cast<size_t>(width) * y;
        const short fill = y == 0 ? top : (y == s.height - 1 ? bottom : 16384);
        for (int x = 0; x < width; ++x)
            out[x] = fill;
        if (y != 0 && y != s.height - 1 && width > 0) {
            out[0] = left;
            out[width - 1] = right;
        }
    }
}

void borderBand(TaskFuncParams t)
{
    const MP_SoftState& s = MP_FrameState<MP_SoftState>(t);
    softfamily::gainMixRows<false>(s, t, [](const unsigned short*, const unsigned short*, const float* c) {
        return (c[0] + c[1] + c[2]) * 0.33333f;
    });
}

void borderBlendBand(TaskFuncParams t)
{
    const MP_SoftState& s = MP_FrameState<MP_SoftState>(t);
    softfamily::gainMixBlendRows(s, t, [](const unsigned short*, const unsigned short*, const float* c) {
        return (c[0] + c[1] + c[2]) * 0.33333f;
    });
}

}  // namespace softglow

int MP_calcPixelSoftRGBContrast(int width, int height, unsigned short* source, unsigned short* destination,
                                int sourceBpp, int destinationBpp, MP_Params* params)
{
    // Smoothing p0: radius 2 trunc(M (p0 / 40 + 0.005) / 2) in 2 passes. Glow p1: a = 2 p1, strength |a|.
    const float amount = softfamily::slider(params, 1) * 2.0f;
    const int radius = softfamily::radius(width, height, softfamily::slider(params, 0) * 0.025f + 0.005f, 2);
    // Red, green and blue planes and the blur's work image, one after the other in the engine's scratch.
    const uint64_t pixels = MP_FramePixels(width, height);
    auto* block = static_cast<short*>(MP_FrameScratch(pixels * 4 * sizeof(short)));
    MP_SoftState s;
    if (!block || MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FrameSetImages(s, width, height, source, destination, params);
    s.amount = amount;
    s.strength = MP_fabs(amount);
    for (int c = 0; c < 3; ++c)
        s.planes[c] = block + pixels * c;
    short* work = block + pixels * 3;
    s.mask = MP_curveTable2;
    const TaskFuncParams task = MP_FrameTask(s);
    MP_FrameRunValueBands(MP_calcCurveLUTBandC2, task, MP_FrameValueSlicesCapped());
    MP_FrameRunRows(softglow::channelPlaneBand, task, height, MP_FrameBandCount());
    for (short* plane : s.planes)
        softfamily::blur(plane, width, height, radius, 2, softfamily::BlurWork::Given, work);
    return MP_FrameRunPasses(s.blend ? softglow::glowBlendBand : softglow::glowBand, task, height, 8);
}

int MP_calcPixelSoftBorderlight(int width, int height, unsigned short* source, unsigned short* destination,
                                int sourceBpp, int destinationBpp, MP_Params* params)
{
    // Smoothing p0: radius 2 trunc(M (p0 / 4 + 0.05) / 2) in 2 passes. Strength p1: a = 8 p1 - 4. Border
    // sliders p2..p5: e = 1 - p, on the plane's scale, inverted when a < 0 (then a slider in the middle
    // gives the neutral interior value).
    const float amount = softfamily::slider(params, 1) * 8.0f - 4.0f;
    const int radius = softfamily::radius(width, height, softfamily::slider(params, 0) * 0.25f + 0.05f, 2);
    const uint64_t pixels = MP_FramePixels(width, height);
    auto* block = static_cast<short*>(MP_FrameScratch(pixels * 2 * sizeof(short)));
    MP_SoftState s;
    if (!block || MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FrameSetImages(s, width, height, source, destination, params);
    s.amount = amount;
    s.strength = MP_fabs(amount);
    s.plane = block;
    s.mask = MP_curveTable2;
    for (int k = 0; k < 4; ++k) {
        const int e = softglow::borderValue(1.0f - softfamily::slider(params, 2 + k));
        s.border[k] = amount < 0.0f ? 32767 - e : e;
    }
    const TaskFuncParams task = MP_FrameTask(s);
    MP_FrameRunValueBands(softglow::borderCurveBand, task, MP_FrameValueSlicesCapped());
    MP_FrameRunRows(softglow::borderFrameBand, task, height, MP_FrameBandCount());
    // Never wrapped: the borders are the point of the operator.
    softfamily::blur(block, width, height, radius, 2, softfamily::BlurWork::Given, block + pixels, false);
    return MP_FrameRunPasses(s.blend ? softglow::borderBlendBand : softglow::borderBand, task, height, 8);
}
