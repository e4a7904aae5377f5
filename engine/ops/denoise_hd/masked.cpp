// Masked luma non-local means: the luma filter (or sharpener) runs into a second image, which is then
// blended into the source only where a mask of the source allows: a detail mask of its luminance (by
// default inverted, so flat areas are denoised and detail is kept) or a mask of the 8 x 8 block grid of
// compressed images. The blend factor may exceed 1 (0.75 s + 1), moving a pixel past the filtered value.
// The mask can be smoothed, lifted by luminance, inverted and painted over the result.
#include <algorithm>
#include <cstdint>

#include "engine/core/twins/denoise_hd_twin.h"
#include "engine/core/vectorclones.h"
#include "engine/exec/kernel_row.h"
#include "engine/ops/denoise_hd/drivers.h"
#include "engine/ops/denoise_hd/hdframe.h"
#include "engine/ops/frame/postfilter.h"
#include "engine/ops/frame/rgblanes.h"
#include "engine/ops/frame/valuebands.h"
#include "engine/ops/masks/mask_core.h"
#include "engine/ops/masks/maskop.h"

namespace {

enum class MaskKind { Detail, Artifacts };

struct BlendState {
    int width = 0;
    const uint16_t* source = nullptr;
    const uint16_t* filtered = nullptr;
    uint16_t* destination = nullptr;
    const uint16_t* mask = nullptr;
    float factor = 1.0f;
};

#if MP_HAVE_VECTOR_KERNELS
// Pixels [0, end) of a row (a multiple of eight), eight at a time (AVX2): the same integer steps, the
// shift of a negative difference arithmetic as in the plain loop, the clamp as the saturating pack.
MP_TARGET_AVX2 void blendRow256(const uint16_t* source, const uint16_t* filtered, uint16_t* destination,
                                const uint16_t* mask, int f0, size_t end)
{
    const __m256i factor = _mm256_set1_epi32(f0);
    for (size_t x = 0; x < end; x += 8) {
        const __m256i m = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(mask + x)));
        const __m256i f = _mm256_srai_epi32(_mm256_mullo_epi32(factor, m), 10);
        const MP_RgbPixels8 src = MP_RgbLoad8(source + 3 * x), to = MP_RgbLoad8(filtered + 3 * x);
        __m128i out[3];
        for (int c = 0; c < 3; ++c) {
            const __m256i a = _mm256_cvtepu16_epi32(MP_RgbChannel16(src, c));
            const __m256i b = _mm256_cvtepu16_epi32(MP_RgbChannel16(to, c));
            const __m256i v =
                _mm256_add_epi32(a, _mm256_srai_epi32(_mm256_mullo_epi32(_mm256_sub_epi32(b, a), f), 14));
            out[c] = _mm_packus_epi32(_mm256_castsi256_si128(v), _mm256_extracti128_si256(v, 1));
        }
        MP_RgbStore8(destination + 3 * x, out[0], out[1], out[2]);
    }
}
#endif

// out = s + ((t - s) f >> 14) with f = (trunc(256 x) m) >> 10 for mask sample m: 16384 (the filtered
// value t) for a full mask at x = 1, beyond it for x above 1, the source itself for m = 0. Each pixel
// reads the source before writing the same position, so source and destination may be one image.
void blendMaskedBand(TaskFuncParams t)
{
    const auto& s = *static_cast<const BlendState*>(t.shared);
    const int f0 = static_cast<int>(s.factor * 256.0f);
    const size_t w = static_cast<size_t>(s.width);
    const bool vector = MP_VectorLevelNow() != MP_VECTOR_PLAIN;
    for (int y = t.first_row; y < t.end_row; ++y) {
        const size_t row = w * y;
        size_t x = 0;
#if MP_HAVE_VECTOR_KERNELS
        if (vector) {
            x = w / 8 * 8;
            blendRow256(s.source + 3 * row, s.filtered + 3 * row, s.destination + 3 * row, s.mask + row, f0, x);
        }
#else
        (void)vector;
#endif
        for (; x < w; ++x) {
            const int f = (f0 * s.mask[row + x]) >> 10;
            for (size_t c = 3 * (row + x); c < 3 * (row + x) + 3; ++c) {
                const int src = s.source[c];
                const int v = src + (((s.filtered[c] - src) * f) >> 14);
                s.destination[c] = static_cast<uint16_t>(v < 0 ? 0 : (v > 65535 ? 65535 : v));
            }
        }
    }
}

int masked(const char* name, int width, int height, const unsigned short* source, unsigned short* destination,
           MP_Params* params, MaskKind kind, bool sharpen)
{
    using namespace maskop;
    const MP_KernelBlocks blocks = MP_GetKernelBlocks(name);
    MP_HDOperator op;
    op.scale = MP_HDScale::Hd;
    op.blocks = blocks;
    op.curveBlock = 7;
    op.sharpen = sharpen;
    op.overshoot = sharpen ? MP_HD_OVERSHOOT : 0.0f;
    MP_HDState s;
    // The filter writes only the second image in the scratch block; the destination is still untouched.
    if (const int result = MP_hdLumaRun(s, width, height, source, nullptr, params, op); result != MP_SUCCESS)
        return result;
    if (s.planeSize == 0)
        return MP_SUCCESS;

    // Sliders held to 0..1 (records from projects may hold anything), so the factor and radius stay finite.
    const float strength = std::clamp(slider(params, 0), 0.0f, 1.0f);
    const float level = std::clamp(slider(params, 2), 0.0f, 1.0f);
    const float psf = std::clamp(params->previewscalingfactor, 0.0f, 1.0f);
    const float radius = std::clamp(slider(params, 3), 0.0f, 1.0f) * 50.0f * (psf == psf ? psf : 0.0f);
    const float add = addFactorOf(std::clamp(slider(params, 4), 0.0f, 1.0f));
    const int invert = invertOf(slider(params, 5));
    const int show = opacityOf(slider(params, 6));

    // The float image is done with: its area holds the grey plane, the mask and the smoothing plane.
    const size_t pixels = s.planeSize;
    uint16_t* grey = reinterpret_cast<uint16_t*>(s.planes);
    uint16_t* mask = grey + pixels;
    uint16_t* smoothing = mask + pixels;
    MP_BandState g;
    MP_FrameSetImages(g, width, height, source, nullptr, params);
    g.luminancePlane = grey;
    MP_FrameRunRows(MP_calcMaskLuminanceBand, MP_FrameTask(g), height, MP_FrameBandCount());

    const int bands = MP_FrameBandCount();
    if (kind == MaskKind::Detail) {
        MP_calcDetailMask(level, add, 1.0f, 1, bands, width, height, grey, mask, params);
        if (radius >= 0.001f) {
            MP_normaliseMask(mask, width, height, params);
            MP_smoothMaskBuffered(mask, width, height, radius, smoothing);
        }
        MP_normaliseMask(mask, width, height, params);
    } else {
        MP_calcArtifactMask(level, add, 1.0f, bands, width, height, grey, mask, params);
        if (radius >= 0.001f) {
            MP_smoothMaskBuffered(mask, width, height, radius, smoothing);
            MP_normaliseMask(mask, width, height, params);
        }
    }
    MP_invertMask(mask, width, height, invert, params);
    if (MP_UI_GetCancelCalculation() != 0)
        return MP_CANCELLED;

    BlendState b;
    b.width = width;
    b.source = source;
    b.filtered = s.destination;
    b.destination = destination;
    b.mask = mask;
    b.factor = kind == MaskKind::Detail ? 0.75f * strength + 1.0f : 1.0f;
    MP_BandPlan plan;
    plan.total = height;
    plan.bands = bands;
    plan.passes = MP_max(1, height / (64 * MP_UI_GetThreadCount()));
    plan.split = MP_BandSplit::Exact;
    MP_MT_Run(blendMaskedBand, MP_MT_Task(&b, params), plan);
    // The overlay weighs the mask by the masking curve at the grey value (MP_curveTable2, still the curve).
    if (show > 2)
        MP_BlendGreyPlane(width, height, destination, grey, mask, show, blocks.geometry, params);
    return MP_UI_GetCancelCalculation() != 0 ? MP_CANCELLED : MP_SUCCESS;
}

}  // namespace

int MP_calcPixelMaskDeNoiseLumHD(int width, int height, unsigned short* source, unsigned short* destination, int,
                                 int, MP_Params* params)
{
    return masked(__func__, width, height, source, destination, params, MaskKind::Detail, false);
}

int MP_calcPixelMaskDeNoiseArtifactsLumHD(int width, int height, unsigned short* source, unsigned short* destination,
                                          int, int, MP_Params* params)
{
    return masked(__func__, width, height, source, destination, params, MaskKind::Artifacts, false);
}

int MP_calcPixelMaskHDLumSharpen(int width, int height, unsigned short* source, unsigned short* destination, int,
                                 int, MP_Params* params)
{
    return masked(__func__, width, height, source, destination, params, MaskKind::Detail, true);
}
