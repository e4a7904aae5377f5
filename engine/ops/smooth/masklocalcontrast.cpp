// Masked local contrast: local contrast with its detail mask opened to the user. "Details" sets how much
// structure the mask follows, "Maske glätten" how far it is smoothed, "Luminanz addieren" lifts it in
// bright (or dark) tones, "Maske invertieren" turns it over, and "Maske anzeigen" lays the mask, weighted
// by the masking curve, over the result as a grey image. The band workers are those of local contrast.
#include <memory>

#include "engine/core/buffers.h"
#include "engine/core/codes.h"
#include "engine/core/curves.h"
#include "engine/core/mathutil.h"
#include "engine/core/params.h"
#include "engine/core/progress.h"
#include "engine/core/settings/calc.h"
#include "engine/ops/denoise/drivers.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/frame/postfilter.h"
#include "engine/ops/frame/valuebands.h"
#include "engine/ops/masks/mask_core.h"
#include "engine/ops/smooth/drivers.h"
#include "engine/ops/smooth/localcontrast_bands.h"

namespace masklocalcontrast {

// For the slice's indices: the masking curve of control 7 into MP_curveTable2, the amplification into
// MP_curveTable and the range weights into MP_diffTable.
void tablesBand(TaskFuncParams t)
{
    MP_FrameCurveSlice(t.first_row, t.end_row, MP_curveTable2, t.params, 7);
    localcontrast::amplificationSlice(t.first_row, t.end_row);
}

}  // namespace masklocalcontrast

int MP_calcPixelMaskLocalContrast(int width, int height, unsigned short* source, unsigned short* destination,
                                  int sourceBpp, int destinationBpp, MP_Params* params)
{
    using namespace masklocalcontrast;
    const uint64_t pixels = MP_FramePixels(width, height);
    if (int result; MP_FrameSizeDone(pixels, &result))
        return result;
    static thread_local MP_FrameBlock maskBlock, denoisedBlock, weightBlock, luminanceBlock;
    auto* mask = static_cast<unsigned short*>(maskBlock.get(pixels * 2));
    auto* denoised = mask ? static_cast<unsigned short*>(denoisedBlock.get(pixels * 6)) : nullptr;
    if (!denoised)
        return MP_OUTOFMEMORY;
    // Without the weight image the luminance is taken from the denoised copy alone: not a failure.
    auto* weights = MP_UI_GetArtifactFilter() > 0 ? static_cast<unsigned short*>(weightBlock.get(pixels * 6)) : nullptr;

    const lcwindow::Size size = lcwindow::sizeOf(params, params->p[0][0]);
    float t = MP_clamp(params->p[1][0], 0.0f, 1.0f) - 0.25f;
    if (t > 0.0f)
        t = 2.0f * 0.75f * MP_pow(t / 0.75f, 0.75f);
    const float strength = 5.0f * t;

    // Denoised copy, within the first tenth of the progress range; then the engine scratch buffer, which
    // the denoise step may have grown, is given back.
    const int code = MP_progress_code;
    const float base = MP_progress_base, scale = MP_progress_scale;
    {
        auto copy = std::make_unique<MP_Params>(*params);
        localcontrast::denoiseRecord(*copy);
        MP_SetProgressTarget(code, base, scale / 10.0f);
        const int result = MP_calcPixelDeNoiseMinMax(width, height, source, denoised, sourceBpp, destinationBpp,
                                                     copy.get());
        MP_SetProgressTarget(code, base, scale);
        if (result != MP_SUCCESS)
            return result;
    }
    MP_ClearBuffer();
    auto* luminance = static_cast<unsigned short*>(luminanceBlock.get(pixels * 2));
    if (!luminance)
        return MP_OUTOFMEMORY;

    localcontrast::State s;
    MP_FrameSetImages(s, width, height, source, destination, params);
    s.luminancePlane = luminance;
    s.weights = weights ? MP_FrameFillWeights(weights, params->p[0][0], denoised, width, height, sourceBpp,
                                              destinationBpp, params)
                        : nullptr;
    MP_FrameRunValueBands(tablesBand, MP_FrameTask(s), MP_FrameValueSlices());
    MP_BandState planeState = s;
    planeState.source = denoised;
    MP_FrameRunRows(MP_calcMaskLuminanceBand, MP_FrameTask(planeState), height, MP_FrameBandCount());
    MP_ReportProgress(0.2f);

    // The user's detail mask: detail a, the luminance term v = sign(p - 0.5) (2 (p - 0.5))^2, never
    // inverted by the strength; smoothed and stretched, then inverted from "Maske invertieren" 0.6 up.
    const float lift = MP_clamp(params->p[4][0], 0.0f, 1.0f) - 0.5f;
    const float v = MP_sign(lift) * (2.0f * lift) * (2.0f * lift);
    MP_calcDetailMask(MP_clamp(params->p[2][0], 0.0f, 1.0f), v, 1.0f, 1, MP_FrameBandCount(), width, height, luminance,
                      mask, params);
    // The smoothing radius in pixels of the rendered image, held to the image's size.
    const float smoothing = MP_fmin(MP_clamp(params->p[3][0], 0.0f, 1.0f) * 50.0f * params->previewscalingfactor,
                                    static_cast<float>(MP_max(width, height)));
    if (smoothing >= 0.001f) {
        MP_normaliseMask(mask, width, height, params);
        MP_smoothMask(mask, width, height, smoothing);
    }
    MP_normaliseMask(mask, width, height, params);
    MP_invertMask(mask, width, height, MP_toInt(params->p[5][0] + 0.4f, 0, 1), params);

    static thread_local MP_Window window;
    if (!lcwindow::prepare(window, params, size.radius))
        return MP_OUTOFMEMORY;
    MP_ReportProgress(0.5f);
    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_SetProgressTarget(code, base + scale / 2.0f, scale / 2.0f);
    if (!localcontrast::prepareRows(s, window, size.radius, size.step))
        return MP_OUTOFMEMORY;
    s.strength = strength;
    s.mask = mask;
    s.amplification = MP_curveTable;
    s.curve = MP_curveTable2;
    const int result =
        MP_FrameRunPasses(s.blend ? localcontrast::blendBand : localcontrast::fastBand, MP_FrameTask(s), height, 1);
    if (result != MP_SUCCESS)
        return result;

    // The mask shown over the result: b = trunc(p * 16384) of 16384, nothing below 3.
    const int shown = MP_toInt(MP_clamp(params->p[6][0], 0.0f, 1.0f) * 16384.0f, 0, 16384);
    if (shown >= 3) {
        MP_GreyPlaneBlendShared blend{width, height, destination, luminance, mask, shown, s.geometryControl};
        TaskFuncParams task{};
        task.params = params;
        task.shared = &blend;
        MP_FrameRunRows(MP_BlendGreyPlaneBand, task, height, MP_FrameBandCount());
    }
    return MP_SUCCESS;
}
