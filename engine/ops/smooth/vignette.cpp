// Vignette compensation: over N iterations each pixel's HSV value is pulled towards that of a box-blurred
// copy, the more the farther it lies from the centre (u = 0 at the centre, 1 at the corners) and the
// darker it is (q = Va^(1/4) keeps bright pixels), so darkened corners rise to their surroundings; very
// dark pixels lose saturation by min(1, 4 sqrt(V)) so lifted noise does not turn into colour.
//
// A holds the image being corrected (the source in the first iteration), B its blur and then the corrected
// image, which becomes the next iteration's A; the destination is written only once every iteration has
// succeeded, so a blur that cannot get its memory leaves it untouched.
#include <cmath>
#if defined(__SSE2__)
#include <immintrin.h>
#endif
#include <cstring>

#include "engine/core/boxblur.h"
#include "engine/core/mathutil.h"
#include "engine/core/progress.h"
#include "engine/core/twins/blend_twin.h"
#include "engine/core/vectorclones.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/smooth/drivers.h"
#include "engine/ops/smooth/vignette_rows.h"

void MP_VignetteCorrectRowPlain(const unsigned short* a, unsigned short* b, int count, int x0, float ty,
                                float halfW, float c)
{
    for (int x = 0; x < count; ++x, a += 3, b += 3) {
        float hsv[3];
        MP_twRGBtoHSV(a[0] * MP_INV65535, a[1] * MP_INV65535, a[2] * MP_INV65535, hsv);
        const float ha = hsv[0], sa = hsv[1], va = hsv[2];
        // Of the blur only the HSV value is read: the largest channel.
        unsigned short largest = b[0] > b[1] ? b[0] : b[1];
        largest = largest > b[2] ? largest : b[2];
        const float vb = largest * MP_INV65535;
        // V1 pulls dark pixels (q = va^(1/4) small) towards the blur; pixels below V = 1/16 lose saturation.
        const float rootV = std::sqrt(va);
        const float q = std::sqrt(rootV);
        const float v1 = vb / (va + 0.001f) * va * (1.0f - q) + q * va;
        const float lift = 4.0f * rootV;  // never NaN, so a plain minimum does what fmin does
        const float saturation = sa * (lift < 1.0f ? lift : 1.0f);
        // u: 0 at the centre, 1 at the corners.
        const float tx = (static_cast<float>(x0 + x) - halfW) / halfW;
        const float u = std::sqrt((tx * tx + ty * ty) * 0.5f);
        const float value = ((1.0f - u) * va + u * v1) * c + (1.0f - c) * va;
        float rgb[3];
        MP_twHSVtoRGB(ha, saturation, value, rgb);
        b[0] = MP_FrameTo16(rgb[0]);
        b[1] = MP_FrameTo16(rgb[1]);
        b[2] = MP_FrameTo16(rgb[2]);
    }
}

namespace vignette {

// Pixels a block of the row form holds in its structure-of-arrays buffers (a multiple of 4).
constexpr int kBlock = 64;

// out[i] = sqrt(in[i]) for the first n elements rounded up to a multiple of 4 (the buffers hold kBlock).
// The square root is correctly rounded in every form; the packed instruction is used because a call of
// sqrtf keeps its errno path, which stops the compiler from vectorising a loop around it.
inline void squareRoots(const float* in, float* out, int n)
{
#if defined(__SSE2__)
    for (int i = 0; i < n; i += 4)
        _mm_storeu_ps(out + i, _mm_sqrt_ps(_mm_loadu_ps(in + i)));
#else
    for (int i = 0; i < n; ++i)
        out[i] = std::sqrt(in[i]);
#endif
}

}  // namespace vignette

// The plain form's arithmetic, operation for operation, with every value computed and the branches of the
// HSV conversions written as selects, so the compiler vectorises the loops between the square roots; the
// first and last loops only (de)interleave the channels.
MP_VECTOR_CLONES
void MP_VignetteCorrectRow(const unsigned short* __restrict a, unsigned short* __restrict b, int count, int x0,
                           float ty, float halfW, float c)
{
    using namespace vignette;
    alignas(32) float red[kBlock], green[kBlock], blue[kBlock], blurV[kBlock];
    alignas(32) float hue[kBlock], sat[kBlock], val[kBlock], dist2[kBlock];
    alignas(32) float rootV[kBlock], quarterV[kBlock], dist[kBlock], keep[kBlock];
    alignas(32) float outR[kBlock], outG[kBlock], outB[kBlock];
    for (int i = 0; i < kBlock; ++i)
        val[i] = dist2[i] = rootV[i] = 0.0f;  // the lanes past a short block's end stay defined
    for (int first = 0; first < count; first += kBlock) {
        const int n = count - first < kBlock ? count - first : kBlock;
        const unsigned short* pa = a + 3 * static_cast<size_t>(first);
        unsigned short* pb = b + 3 * static_cast<size_t>(first);
        for (int i = 0; i < n; ++i) {
            red[i] = pa[3 * i] * MP_INV65535;
            green[i] = pa[3 * i + 1] * MP_INV65535;
            blue[i] = pa[3 * i + 2] * MP_INV65535;
            unsigned short largest = pb[3 * i] > pb[3 * i + 1] ? pb[3 * i] : pb[3 * i + 1];
            largest = largest > pb[3 * i + 2] ? largest : pb[3 * i + 2];
            blurV[i] = largest * MP_INV65535;
        }
        const float xFirst = static_cast<float>(x0 + first);
        for (int i = 0; i < n; ++i) {
            // RGB to HSV: sorted so r2 is the largest channel, k2 the hue offset of the sort.
            const float r = red[i], g = green[i], bl = blue[i];
            const bool swapGB = g < bl;
            const float g1 = swapGB ? bl : g, b1 = swapGB ? g : bl;
            const float k1 = swapGB ? -1.0f : 0.0f;
            const float k1Swapped = -1.0f / 3.0f - k1;
            const bool swapRG = r < g1;
            const float r2 = swapRG ? g1 : r, g2 = swapRG ? r : g1;
            const float k2 = swapRG ? k1Swapped : k1;
            const float chroma = r2 - (g2 <= b1 ? g2 : b1);
            const float h = k2 + (g2 - b1) / (6.0f * chroma + 1e-20f);
            hue[i] = h < 0.0f ? -h : h;
            sat[i] = chroma / (r2 + 1e-20f);
            val[i] = r2;
            const float tx = (xFirst + static_cast<float>(i) - halfW) / halfW;
            dist2[i] = (tx * tx + ty * ty) * 0.5f;
        }
        squareRoots(val, rootV, n);
        squareRoots(rootV, quarterV, n);
        squareRoots(dist2, dist, n);
        // The share of saturation kept, min(1, 4 sqrt(V)), stored apart: inside the next loop the compiler
        // would fold the product with 1 into a branch that stops it vectorising.
        for (int i = 0; i < n; ++i) {
            const float lift = 4.0f * rootV[i];
            keep[i] = lift < 1.0f ? lift : 1.0f;
        }
        for (int i = 0; i < n; ++i) {
            const float va = val[i], vb = blurV[i], q4 = quarterV[i], u = dist[i];
            const float v1 = vb / (va + 0.001f) * va * (1.0f - q4) + q4 * va;
            const float s = sat[i] * keep[i];
            const float v = ((1.0f - u) * va + u * v1) * c + (1.0f - c) * va;

            // HSV to RGB by the six sectors. The hue lies in 0 .. 7/6 (|g - b| <= chroma), so its truncation
            // is its floor and hh lies in [0, 1).
            const float ha = hue[i];
            const float hh = ha - static_cast<float>(static_cast<int>(ha));
            const float h6 = hh * 6.0f;
            int sector = static_cast<int>(h6);
            sector = sector > 5 ? 5 : sector;
            const float f = h6 - static_cast<float>(sector);
            const float p = v * (1.0f - s);
            const float q = v * (1.0f - s * f);
            const float t = v * (1.0f - s * (1.0f - f));
            // Sector k holds h6 >= k (sector 5 also h6 >= 6); each test overrides the sectors below it.
            // Comparisons of h6 rather than of the sector keep the selects from becoming a jump table.
            float ro = v, go = t, bo = p;
            const bool ge1 = h6 >= 1.0f, ge2 = h6 >= 2.0f, ge3 = h6 >= 3.0f, ge4 = h6 >= 4.0f, ge5 = h6 >= 5.0f;
            ro = ge1 ? q : ro;
            go = ge1 ? v : go;
            ro = ge2 ? p : ro;
            bo = ge2 ? t : bo;
            go = ge3 ? q : go;
            bo = ge3 ? v : bo;
            ro = ge4 ? t : ro;
            go = ge4 ? p : go;
            ro = ge5 ? v : ro;
            bo = ge5 ? q : bo;
            const bool grey = s == 0.0f;
            ro = grey ? v : ro;
            go = grey ? v : go;
            bo = grey ? v : bo;

            // MP_FrameTo16: scaled and clamped here, truncated when stored (in the loop below, for the same
            // reason as the kept saturation).
            float sr = ro * 65535.0f, sg = go * 65535.0f, sb = bo * 65535.0f;
            sr = sr > 0.0f ? sr : 0.0f;
            sg = sg > 0.0f ? sg : 0.0f;
            sb = sb > 0.0f ? sb : 0.0f;
            sr = sr < 65535.0f ? sr : 65535.0f;
            sg = sg < 65535.0f ? sg : 65535.0f;
            sb = sb < 65535.0f ? sb : 65535.0f;
            outR[i] = sr;
            outG[i] = sg;
            outB[i] = sb;
        }
        for (int i = 0; i < n; ++i) {
            pb[3 * i] = static_cast<unsigned short>(static_cast<int>(outR[i]));
            pb[3 * i + 1] = static_cast<unsigned short>(static_cast<int>(outG[i]));
            pb[3 * i + 2] = static_cast<unsigned short>(static_cast<int>(outB[i]));
        }
    }
}

namespace vignette {

struct State : MP_BandState {
    const unsigned short* a = nullptr;  // the image being corrected
    unsigned short* b = nullptr;        // its blur, corrected in place
    float strength = 0.0f;              // c = p0^0.5
};

void correctBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const size_t w = static_cast<size_t>(s.width);
    const float halfW = static_cast<float>(s.width) * 0.5f, halfH = static_cast<float>(s.height) * 0.5f;
    for (int y = t.first_row; y < t.end_row; ++y) {
        const float ty = (static_cast<float>(y) - halfH) / halfH;
        MP_VignetteCorrectRow(s.a + w * 3 * y, s.b + w * 3 * y, s.width, 0, ty, halfW, s.strength);
    }
}

void copyBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const size_t row = static_cast<size_t>(s.width) * 3;
    std::memmove(s.destination + row * t.first_row, s.b + row * t.first_row,
                 row * static_cast<size_t>(t.end_row - t.first_row) * sizeof(unsigned short));
}

void blendBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const size_t w = static_cast<size_t>(s.width);
    MP_FrameBlendRows(s, t, [&s, w](const unsigned short*, const float*, float* r, int x, int y) {
        const unsigned short* e = s.b + 3 * (w * y + x);
        r[0] = e[0] * MP_INV65535, r[1] = e[1] * MP_INV65535, r[2] = e[2] * MP_INV65535;
    });
}

}  // namespace vignette

int MP_calcPixelReduceVignette(int width, int height, unsigned short* source, unsigned short* destination, int,
                               int, MP_Params* params)
{
    using namespace vignette;
    const uint64_t pixels = MP_FramePixels(width, height);
    if (int result; MP_FrameSizeDone(pixels, &result))
        return result;
    // The blur's work image, then A and B in one block.
    static thread_local MP_FrameBlock workBlock, imagesBlock;
    auto* work = static_cast<unsigned short*>(workBlock.get(pixels * 6));
    auto* images = work ? static_cast<unsigned short*>(imagesBlock.get(pixels * 12)) : nullptr;
    if (!images) {
        MP_FrameReportDone();
        return MP_OUTOFMEMORY;
    }
    State s;
    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS) {
        MP_FrameReportDone();
        return MP_OUTOFMEMORY;
    }
    const float p0 = MP_clamp(params->p[0][0], 0.0f, 1.0f);
    const float p1 = MP_clamp(params->p[1][0], 0.0f, 1.0f);
    const float side = static_cast<float>(MP_min(width, height));
    const int radius = MP_toInt(side * MP_pow(p0, 1.3f) * 0.48f, 0, 1 << 29);
    const int iterations = MP_clampInt(static_cast<int>(p1 * 8.0f + 4.0001f), 4, 12);
    // The first iteration corrects the source itself (it is only read), so no copy of it is made; the two
    // halves of the block then take turns as the corrected image and the next blur.
    const unsigned short* a = source;
    unsigned short* b = images + pixels * 3;
    MP_FrameSetImages(s, width, height, source, destination, params);
    s.a = a;
    s.b = b;
    s.strength = std::sqrt(p0);
    const float n = static_cast<float>(iterations);
    for (int i = 0; i < iterations; ++i) {
        if (MP_MT_BoxBlurRGB48Buf(2 * radius, 2, width, height, a, b, 6, 6, work) != 0) {
            MP_FrameReportDone();
            return MP_UI_GetCancelCalculation() ? MP_CANCELLED : MP_OUTOFMEMORY;
        }
        MP_ReportProgress(0.5f / n + 0.95f * static_cast<float>(i) / n);
        MP_FrameRunRows(correctBand, MP_FrameTask(s), height, MP_FrameBandCount());
        if (MP_UI_GetCancelCalculation())
            return MP_CANCELLED;
        MP_ReportProgress(0.99f / n + 0.95f * static_cast<float>(i) / n);
        // The corrected image is the next iteration's A; the other half takes the next blur.
        if (i + 1 < iterations) {
            a = b;
            b = b == images ? images + pixels * 3 : images;
            s.a = a;
            s.b = b;
        }
    }
    MP_ReportProgress(0.95f);
    const int code = MP_FrameRunPasses(s.blend ? blendBand : copyBand, MP_FrameTask(s), height, 0);
    MP_FrameReportDone();
    return code;
}
