// Vignette compensation: over N iterations each pixel's HSV value is pulled towards that of a box-blurred
// copy, the more the farther it lies from the centre (u = 0 at the centre, 1 at the corners) and the
// darker it is (q = Va^(1/4) keeps bright pixels), so darkened corners rise to their surroundings; very
// dark pixels lose saturation by min(1, 4 sqrt(V)) so lifted noise does not turn into colour.
//
// A holds the image being corrected, B its blur and then the corrected image, which becomes the next
// iteration's A; the destination is written only once every iteration has succeeded, so a blur that cannot
// get its memory leaves it untouched.
#include <cmath>
#include <cstring>
#include <utility>

#include "engine/core/boxblur.h"
#include "engine/core/mathutil.h"
#include "engine/core/progress.h"
#include "engine/core/twins/blend_twin.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/smooth/drivers.h"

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
    const float c = s.strength;
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* pa = s.a + w * 3 * y;
        unsigned short* pb = s.b + w * 3 * y;
        const float ty = (static_cast<float>(y) - halfH) / halfH;
        for (size_t x = 0; x < w; ++x, pa += 3, pb += 3) {
            float hsv[3];
            MP_twRGBtoHSV(pa[0] * MP_INV65535, pa[1] * MP_INV65535, pa[2] * MP_INV65535, hsv);
            const float ha = hsv[0], sa = hsv[1], va = hsv[2];
            // Of the blur only the HSV value is read: the largest channel.
            unsigned short largest = pb[0] > pb[1] ? pb[0] : pb[1];
            largest = largest > pb[2] ? largest : pb[2];
            const float vb = largest * MP_INV65535;
            const float rootV = std::sqrt(va);
            const float q = std::sqrt(rootV);
            const float v1 = vb / (va + 0.001f) * va * (1.0f - q) + q * va;
            const float lift = 4.0f * rootV;  // never NaN, so a plain minimum does what fmin does
            const float saturation = sa * (lift < 1.0f ? lift : 1.0f);
            const float tx = (static_cast<float>(x) - halfW) / halfW;
            const float u = std::sqrt((tx * tx + ty * ty) * 0.5f);
            const float value = ((1.0f - u) * va + u * v1) * c + (1.0f - c) * va;
            float rgb[3];
            MP_twHSVtoRGB(ha, saturation, value, rgb);
            pb[0] = MP_FrameTo16(rgb[0]);
            pb[1] = MP_FrameTo16(rgb[1]);
            pb[2] = MP_FrameTo16(rgb[2]);
        }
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
    unsigned short* a = images;
    unsigned short* b = images + pixels * 3;
    std::memcpy(a, source, pixels * 6);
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
        // The corrected image is the next iteration's A; the old A takes the next blur.
        if (i + 1 < iterations) {
            std::swap(a, b);
            s.a = a;
            s.b = b;
        }
    }
    MP_ReportProgress(0.95f);
    const int code = MP_FrameRunPasses(s.blend ? blendBand : copyBand, MP_FrameTask(s), height, 0);
    MP_FrameReportDone();
    return code;
}
