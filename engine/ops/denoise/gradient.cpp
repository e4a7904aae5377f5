// Gradient sharpen and soften: local contrast, run on a private copy of the record, is mixed into the
// source pixel by pixel with a weight from a gradient plane. The plane holds P[u] (sharpen) or P[1 - u]
// (soften), u = min(1, |Gh| + |Gv|) the distance-weighted luminance slope over the footprint and
// P[i] = i^e a power table whose exponent follows the "Konturen" slider. Sharpen mixes local contrast at
// full strength in where the gradient is strong (edges, texture); soften mixes local contrast at the
// bottom of its range (a pull towards the local mean) in where the gradient is weak (flat areas).
#include <algorithm>
#include <memory>

#include "engine/core/codes.h"
#include "engine/core/curves.h"
#include "engine/core/mathutil.h"
#include "engine/core/params.h"
#include "engine/core/progress.h"
#include "engine/ops/artwork/edgebands.h"
#include "engine/ops/denoise/drivers.h"
#include "engine/ops/denoise/finish.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/frame/valuebands.h"
#include "engine/ops/smooth/drivers.h"

namespace gradient {

struct State : MP_BandState {
    const unsigned short* gradient = nullptr;  // E
    const unsigned short* contrast = nullptr;  // LC, the local-contrast image
    float share = 0.0f;                        // s
};

// 14-bit integer mix: h = (trunc(s * 16384) (E >> 2)) >> 14, out = (h LC + (16384 - h) src) >> 14.
void plainBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const size_t w = static_cast<size_t>(s.width);
    const int share = MP_toInt(s.share * 16384.0f, 0, 16384);
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* in = s.source + 3 * w * y;
        const unsigned short* lc = s.contrast + 3 * w * y;
        const unsigned short* e = s.gradient + w * y;
        unsigned short* out = s.destination + 3 * w * y;
        for (size_t x = 0; x < w; ++x) {
            const int h = (share * (e[x] >> 2)) >> 14;
            for (size_t k = 3 * x; k < 3 * x + 3; ++k)
                out[k] = static_cast<unsigned short>((h * lc[k] + (16384 - h) * in[k]) >> 14);
        }
    }
}

// Float mix by B = E / 65535 * s, then the blend.
void blendBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const size_t w = static_cast<size_t>(s.width);
    MP_DenoiseFinishRows(s, t, [&s, w](const unsigned short*, const float* c, float* r, int x, int y) {
        const size_t i = w * static_cast<size_t>(y) + static_cast<size_t>(x);
        const float b = static_cast<float>(s.gradient[i]) / 65535.0f * s.share;
        const unsigned short* lc = s.contrast + 3 * i;
        for (int k = 0; k < 3; ++k)
            r[k] = (1.0f - b) * c[k] + b * (lc[k] * MP_INV65535);
    });
}

// The record of the local-contrast run: radius slider 0.1 with its footprint, strength 1 (sharpen) or 0
// (soften), the masking curve of block 4, no blend, full opacity, no shapes; the rest as the caller's.
void contrastRecord(const MP_Params& params, MP_Params& copy, bool sharpen)
{
    copy = params;
    copy.p[0][0] = 0.1f;
    MP_calcKernelWidths(MP_toInt(params.previewscalingfactor * 50.0f * params.unit_kernel_multiplier, 0,
                                 MP_MAX_KERNEL_HEIGHT),
                        &copy);
    copy.p[1][0] = sharpen ? 1.0f : 0.0f;
    std::copy(params.p[4], params.p[4] + MP_MAX_PARAMETERSETS, copy.p[2]);
    copy.p[3][0] = 0.0f;
    copy.p[3][1] = 100.0f;
    std::fill(copy.p[4], copy.p[4] + MP_MAX_PARAMETERSETS, 0.0f);
}

int run(int width, int height, unsigned short* source, unsigned short* destination, int sourceBpp, int destinationBpp,
        MP_Params* params, bool sharpen, MP_KernelBlocks blocks)
{
    const uint64_t pixels = MP_FramePixels(width, height);
    if (int result; MP_FrameSizeDone(pixels, &result))
        return result;
    static thread_local MP_FrameBlock floatBlock, gradientBlock, contrastBlock;
    auto* plane = static_cast<float*>(floatBlock.get(pixels * sizeof(float)));
    auto* edges = plane ? static_cast<unsigned short*>(gradientBlock.get(pixels * 2)) : nullptr;
    auto* contrast = edges ? static_cast<unsigned short*>(contrastBlock.get(pixels * 6)) : nullptr;
    if (!contrast)
        return MP_OUTOFMEMORY;

    const int r = MP_max(1, MP_toInt(params->p[0][0] * 50.0f * params->previewscalingfactor *
                                         params->unit_kernel_multiplier,
                                     0, MP_MAX_KERNEL_HEIGHT));
    const float contours = MP_clamp(params->p[1][0], 0.0f, 1.0f);

    // Power table P, the float luminance plane and the distance tables T1[i] = sign(i) r / (|i| + 1),
    // T2 = |T1|, for offsets -r..r (0 beyond, so wider footprint rows add nothing).
    MP_EdgeStrengthState g;
    MP_FrameSetImages(g, width, height, source, nullptr, params);
    const float lean = sharpen ? (1.0f - contours) * 0.75f : contours * 0.75f;
    g.powerExponent = 4.0f * MP_pow(lean, 2.0f) + 0.001f;
    MP_FrameRunValueBands(MP_calcArtPowLUTBand, MP_FrameTask(g), MP_FrameValueSlices());
    g.floatPlane = plane;
    MP_FrameRunRows(MP_calcLuminanceFloatBand, MP_FrameTask(g), height, MP_FrameBandCount());
    static thread_local float t1[2 * MP_MAX_KERNEL_HEIGHT + 1], t2[2 * MP_MAX_KERNEL_HEIGHT + 1];
    std::fill(t1, t1 + 2 * MP_MAX_KERNEL_HEIGHT + 1, 0.0f);
    std::fill(t2, t2 + 2 * MP_MAX_KERNEL_HEIGHT + 1, 0.0f);
    for (int i = -r; i <= r; ++i) {
        const float v = static_cast<float>(r) / static_cast<float>((i < 0 ? -i : i) + 1);
        t1[MP_MAX_KERNEL_HEIGHT + i] = i > 0 ? v : (i < 0 ? -v : 0.0f);
        t2[MP_MAX_KERNEL_HEIGHT + i] = i != 0 ? v : 0.0f;
    }
    g.radius = r;
    g.signedDistance = t1;
    g.absoluteDistance = t2;
    g.edges = edges;
    g.flatness = !sharpen;

    // The gradient plane reports the first half of the range, local contrast the second.
    const int code = MP_progress_code;
    const float base = MP_progress_base, scale = MP_progress_scale;
    MP_SetProgressTarget(code, base, scale / 2.0f);
    int result = MP_FrameRunPasses(MP_calcEdgeStrengthBand, MP_FrameTask(g), height, 1);
    MP_SetProgressTarget(code, base + scale / 2.0f, scale / 2.0f);
    if (result == MP_SUCCESS) {
        // A copy of the record, so the caller's stays as it was even during the run.
        auto copy = std::make_unique<MP_Params>();
        contrastRecord(*params, *copy, sharpen);
        result = MP_calcPixelLocalContrast(width, height, source, contrast, sourceBpp, destinationBpp, copy.get());
    }
    MP_SetProgressTarget(code, base, scale);
    if (result != MP_SUCCESS)
        return result;

    State s;
    if (MP_FramePrepareBlend(s, width, height, params, blocks) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FrameSetImages(s, width, height, source, destination, params);
    s.gradient = edges;
    s.contrast = contrast;
    s.share = MP_clamp(params->p[2][0], 0.0f, 1.0f);
    const int mixed = MP_FrameRunPasses(s.blend ? blendBand : plainBand, MP_FrameTask(s), height, 0);
    if (mixed == MP_SUCCESS)
        MP_FrameReportDone();
    return mixed;
}

}  // namespace gradient

int MP_calcPixelGradientHDSharpen(int width, int height, unsigned short* source, unsigned short* destination,
                                  int sourceBpp, int destinationBpp, MP_Params* params)
{
    return gradient::run(width, height, source, destination, sourceBpp, destinationBpp, params, true,
                         MP_GetKernelBlocks(__func__));
}

int MP_calcPixelGradientSoften(int width, int height, unsigned short* source, unsigned short* destination,
                               int sourceBpp, int destinationBpp, MP_Params* params)
{
    return gradient::run(width, height, source, destination, sourceBpp, destinationBpp, params, false,
                         MP_GetKernelBlocks(__func__));
}
