/*
 * Runs a photo style as a series of existing pixel drivers over one image and then merges the
 * outcome with the source. The constructor picks the image to write and copies the caller's
 * record; each step puts its layer control into that copy, goes through the installed step call to
 * reach its driver, and works on what the step before it left. The stored result code ties the
 * calls together: once it is not MP_SUCCESS, later steps return at once and finish() hands it
 * back. finish() comes last and blends by the caller's record, not the copy.
 */
#include "engine/ops/artwork/photostyle/chain.h"

#include <cstring>
#include <string_view>

#include "engine/core/codes.h"
#include "engine/core/curves.h"
#include "engine/core/progress.h"
#include "engine/ops/artwork/frame.h"
#include "engine/ops/colour/drivers.h"
#include "engine/ops/denoise/drivers.h"
#include "engine/ops/geometry/composite.h"
#include "engine/ops/geometry/drivers.h"
#include "engine/ops/smooth/drivers.h"
#include "engine/ops/tone/drivers.h"

namespace photostyle {

struct StepDriver {
    std::string_view kernel;
    MP_KernelDriver driver;
};

// Every operator a style, the aging operator or the season runs as a step, bound to its driver.
constexpr StepDriver kStepDrivers[] = {
    {"MP_calcPixelLightShadow", MP_calcPixelLightShadow},
    {"MP_calcPixelBasicTools", MP_calcPixelBasicTools},
    {"MP_calcPixelDynamicLuminance", MP_calcPixelDynamicLuminance},
    {"MP_calcPixelAddGrain", MP_calcPixelAddGrain},
    {"MP_calcPixelFractalGrain", MP_FormDriver<MP_calcFractalGrain, MP_GrainForm::Rgb>},
    {"MP_calcPixelSoftRGBContrast", MP_calcPixelSoftRGBContrast},
    {"MP_calcPixelSoftBorderlight", MP_calcPixelSoftBorderlight},
    {"MP_calcPixelCenterLight", MP_calcPixelCenterLight},
    {"MP_calcPixelBleachBypass", MP_calcPixelBleachBypass},
    {"MP_calcPixelGradationLagrange", MP_calcPixelGradationLagrange},
    {"MP_calcPixelColorGradation", MP_calcPixelColorGradation},
    {"MP_calcPixelColorMix", MP_calcPixelColorMix},
    {"MP_calcPixelSepia", MP_calcPixelSepia},
    {"MP_calcPixelGammaColor", MP_calcPixelGammaColor},
    {"MP_calcPixelColorFilter", MP_calcPixelColorFilter},
    {"MP_calcPixelColorIntensity", MP_calcPixelColorIntensity},
    {"MP_calcPixelColorTint", MP_calcPixelColorTint},
    {"MP_calcPixelColorPalette", MP_calcPixelColorPalette},
    {"MP_calcPixelColorTemperature", MP_calcPixelColorTemperature},
    {"MP_calcPixelLocalContrast", MP_calcPixelLocalContrast},
    {"MP_calcPixelImageSmooth", MP_calcPixelImageSmooth},
    {"MP_calcPixelImageBloom", MP_calcPixelImageBloom},
    {"MP_calcPixelFocus", MP_calcPixelFocus},
    {"MP_calcPixelSharpen", MP_calcPixelSharpen},
    {"MP_calcPixelDeNoiseAverage", MP_calcPixelDeNoiseAverage},
    {"MP_calcPixelChromaticMove", MP_calcPixelChromaticMove},
    {"MP_calcPixelEnhance", MP_calcPixelEnhance},
    {"MP_calcPixelWeighedBW", MP_calcPixelWeighedBW},
};

// One pointer for the whole process, not one per thread. It is read anew at each step, so a call
// installed while a chain runs takes effect from that chain's next step.
MP_StyleStepCall stepCall = MP_RunStyleStep;

}  // namespace photostyle

MP_StyleStepCall MP_SetStyleStepCall(MP_StyleStepCall call)
{
    const MP_StyleStepCall before = photostyle::stepCall;
    photostyle::stepCall = call ? call : MP_RunStyleStep;
    return before;
}

int MP_RunStyleStep(const char* kernel, int width, int height, unsigned short* source, unsigned short* destination,
                    MP_Params* params)
{
    // string_view compares the characters, not the pointers, so the name must match a row letter
    // for letter but need not be the same literal.
    for (const photostyle::StepDriver& d : photostyle::kStepDrivers)
        if (d.kernel == kernel)
            return d.driver(width, height, source, destination, 6, 6, params);
    return MP_ZEROPOINTER;
}

void MP_StyleSetCurve(MP_Params& params, int block, const MP_StyleCurve& curve)
{
    for (int i = 0; i < 6; ++i) {
        // Knot i fills elements 2i and 2i + 1: i = 3 puts x = 0.6 in element 6 and its y in
        // element 7. Elements from 12 on keep what they held.
        params.p[block][2 * i] = 0.2f * static_cast<float>(i);
        params.p[block][2 * i + 1] = curve.y[i];
    }
}

MP_TaskFunc MP_StyleBlendWorker(int geometryBlock)
{
    switch (geometryBlock) {
    case 2:
        return MP_WeighedRGBBlendBand;
    case 4:
        return MP_RGBTransformBlendBand;
    case 5:
        return MP_BlendBandC5;
    case 6:
        return MP_BlendBandC6;
    case 7:
        return MP_BlendBandC7;
    // Block 3 ends here too. finish() turns the null into MP_ZEROPOINTER, but only after all steps
    // have run.
    default:
        return nullptr;
    }
}

MP_StyleChain::MP_StyleChain(int width, int height, const unsigned short* source, unsigned short* destination,
                             MP_Params* params, MP_KernelBlocks blocks, float steps, Output output)
    : width_(width), height_(height), source_(source), destination_(destination), params_(params), blocks_(blocks),
      work_(*params)
{
    // An empty image leaves the chain not ready with MP_SUCCESS (nothing to write); one beyond the frame's
    // limit fails.
    if (MP_FrameSizeDone(MP_FramePixels(width, height), &code_))
        return;
    code_ = MP_SUCCESS;
    // The shapes are prepared before the image is chosen because the test below reads
    // state_.blend.
    if (output == Output::DestinationUnlessBlended) {
        if (MP_FramePrepareBlend(state_, width, height, params, blocks) != MP_SUCCESS) {
            code_ = MP_OUTOFMEMORY;
            return;
        }
    }
    if (output == Output::Working || state_.blend) {
        // The block outlives the chain and is shared by the chains of one thread, so two chains
        // that use it must not overlap on the same thread. Its old content is not cleared here.
        static thread_local MP_FrameBlock imageBlock;
        image_ = MP_CompositeImage(imageBlock, width, height);
        if (!image_) {
            code_ = MP_OUTOFMEMORY;
            return;
        }
    } else {
        image_ = destination;
    }
    MP_SetProgressTarget(MP_progress_code, MP_progress_base, MP_progress_scale / steps);
}

void MP_StyleChain::advance()
{
    // Relies on the constructor having divided the scale: with 4 steps the base moves on by a
    // quarter of the style's share each time.
    MP_SetProgressTarget(MP_progress_code, MP_progress_base + MP_progress_scale, MP_progress_scale);
}

void MP_StyleChain::step(const char* kernel, int layerBlock, float opacity, float mode, float radius, bool run,
                         bool advanceBase)
{
    if (!ready())
        return;
    if (run) {
        // Neutralising comes first; done later, it would wipe the shapes and the layer values
        // written below.
        MP_CompositeNeutralise(work_, layerBlock, layerBlock + 1);
        if (stepShapes_)
            std::memcpy(work_.p[layerBlock + 1], stepShapes_, sizeof(work_.p[layerBlock + 1]));
        work_.p[layerBlock][0] = mode;
        work_.p[layerBlock][1] = opacity;
        // A radius of 0 keeps the footprint of an earlier step or, if none was built, the one
        // copied from the caller.
        if (radius > 0.0f) {
            // trunc(preview scale x R x unit multiplier), held inside the footprint table's 500 rows (a record
            // from a file may carry any scale).
            const float r = work_.previewscalingfactor * radius * work_.unit_kernel_multiplier;
            // For example, a preview scale of 0.5, R = 25 and a multiplier of 1 give 12.5, hence
            // 12.
            MP_calcKernelWidths(artframe::wholeNumber(r, 0, 500), &work_);
        }
        // The flag is cleared only by a step that runs, so when the first step is skipped the next
        // one still reads the source.
        const unsigned short* from = first_ ? source_ : image_;
        first_ = false;
        // The cast is needed because the drivers take a non-const source. After the first step,
        // both image arguments are the same pointer.
        code_ = photostyle::stepCall(kernel, width_, height_, const_cast<unsigned short*>(from), image_, &work_);
        if (code_ != MP_SUCCESS)
            return;
    }
    if (advanceBase)
        advance();
}

int MP_StyleChain::finish()
{
    if (!ready())
        return code_;
    // The steps prepared their own (empty) shapes in the engine's shape tables: the style's shapes are
    // prepared again now, on the caller's record.
    if (MP_FramePrepareBlend(state_, width_, height_, params_, blocks_) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FrameSetImages(state_, width_, height_, source_, destination_, params_);
    // The steps already wrote the destination, so there is nothing left to blend.
    if (image_ == destination_)
        return MP_SUCCESS;
    const MP_TaskFunc blend = MP_StyleBlendWorker(blocks_.geometry);
    if (!blend)
        return MP_ZEROPOINTER;
    return MP_CompositeFinish(state_, source_, destination_, image_, blend);
}
