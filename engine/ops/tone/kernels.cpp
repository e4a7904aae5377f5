// Kernel rows of the tone, light and grain operators.
// One row per kernel name: its driver (or none yet), layer and geometry blocks, neutral rule, border rows,
// whole-image flag, OpenCL twin and control traits; engine/exec/kernel_row.h explains fields and defaults.

#include "engine/exec/kernel_row.h"
#include "engine/exec/traits.h"
#include "engine/ops/tone/drivers.h"

namespace tone_kernels {

using namespace kernel_traits;

// The two numbers in blocks() must follow the control blocks a driver reads for itself.
// MP_calcPixelAddGrain takes strength from p[0], smoothing from p[1] and the mask knots from p[2],
// so its row says 3, 4. That driver and both highlight drivers look their blocks up with
// MP_GetKernelBlocks(__func__), so row name and function name have to stay equal. MP_ROW_AS ties a
// name to one form of a shared driver, as with the three fractal grains. HighlightProtect has no
// neutral rule: at value 0 it still makes trunc(0 * 9 + 1) = 1 pass, which mixes in the curve
// colour.
constexpr MP_KernelRow kRows[] = {
    MP_ROW(MP_calcPixelSyntheticExposePicture).measured(&forceCPU_MP_calcPixelSyntheticExposePicture),
    MP_ROW(MP_calcPixelReExposePicture),
    MP_ROW(MP_calcPixelbwpoint).listed(2),
    MP_ROW(MP_calcPixelmanualbwpoint).blocks(2, 3).neutralWhen(Neutral::ManualBwpoint).listed(1),
    MP_ROW(MP_calcPixelautomaticbwpoint).blocks(0, 1).listed(2),
    MP_ROW(MP_calcPixelManualRGBpoint).blocks(6, 7).listed(2),
    MP_ROW(MP_calcPixelLightShadow).blocks(4, 5).neutralWhen(Neutral::LightShadow).listed(1),
    MP_ROW(MP_calcPixelColorLightShadow).blocks(2, 3).neutralWhen(Neutral::ColorLightShadow).listed(1),
    MP_ROW(MP_calcPixelExposureValue).blocks(2, 3).listed(2),
    MP_ROW(MP_calcPixelBalanceShadowLight).blocks(2, 3).listed(2),
    MP_ROW(MP_calcPixelBalanceRGBShadowLight).blocks(6, 7).listed(2),
    MP_ROW(MP_calcPixelBasicTools).blocks(4, 5).neutralWhen(Neutral::Hsl).curve(3).listed(1),
    MP_ROW(MP_calcPixelHighlightProtect).blocks(3, 4),
    MP_ROW(MP_calcPixelHighlightRecover).blocks(3, 4).listed(1),
    MP_ROW(MP_calcPixelAddGrain).blocks(3, 4).neutralWhen(Neutral::Off0And3).listed(1),
    MP_ROW_AS(MP_calcPixelFractalGrain, MP_FormDriver<MP_calcFractalGrain, MP_GrainForm::Rgb>).blocks(4, 5),
    MP_ROW_AS(MP_calcPixelFractalHSVGrain, MP_FormDriver<MP_calcFractalGrain, MP_GrainForm::Hsv>).blocks(4, 5),
    MP_ROW_AS(MP_calcPixelFractalHSLGrain, MP_FormDriver<MP_calcFractalGrain, MP_GrainForm::Hsl>).blocks(4, 5),
    MP_ROW_AS(MP_calcPixelAnalogGrain, MP_FormDriver<MP_calcAnalogGrain, MP_GrainForm::Rgb>).blocks(6, 7).listed(2),
    MP_ROW_AS(MP_calcPixelAnalogHSVGrain, MP_FormDriver<MP_calcAnalogGrain, MP_GrainForm::Hsv>).blocks(6, 7).listed(2),
    MP_ROW_AS(MP_calcPixelAnalogHSLGrain, MP_FormDriver<MP_calcAnalogGrain, MP_GrainForm::Hsl>).blocks(6, 7).listed(2),
    MP_ROW(MP_calcPixelWhitebalance).blocks(1, 2).neutralWhen(Neutral::Whitebalance).listed(2),
    MP_ROW(MP_calcPixelVignette).blocks(5, 6).whole().listed(1),
    MP_ROW(MP_calcPixelCenterLight).blocks(4, 5).whole(),
    MP_ROW(MP_calcPixelTiltColor).blocks(4, 5).whole().listed(2),
    MP_ROW(MP_calcPixelTiltGamma).blocks(3, 4).whole().listed(2),
    MP_ROW(MP_calcPixelGradationLagrange).blocks(1, 2).neutralWhen(Neutral::Gradation).reads(rows(500)).curve(0)
        .listed(1),
    MP_ROW(MP_calcPixelLogGradationLagrange).blocks(1, 2).neutralWhen(Neutral::Gradation).curve(0).listed(2),
    MP_ROW_AS(MP_calcPixelGradationHSLLagrange, MP_FormDriver<MP_calcGradationModel, MP_GradationModel::Hsl>)
        .blocks(1, 2).neutralWhen(Neutral::Gradation).reads(rows(500)).curve(0)
        .listed(1),
    MP_ROW_AS(MP_calcPixelGradationHSVLagrange, MP_FormDriver<MP_calcGradationModel, MP_GradationModel::Hsv>)
        .blocks(1, 2).neutralWhen(Neutral::Gradation).reads(rows(500)).curve(0)
        .listed(1),
    MP_ROW(MP_calcPixelAdjustLuminance).blocks(8, 9),
    MP_ROW(MP_calcPixelColorGradation).blocks(3, 4).curve(0).listed(1),
    MP_ROW(MP_calcPixelLogColorGradation).blocks(3, 4).curve(0).listed(2),
    MP_ROW(MP_calcPixelDynamicLuminance).blocks(2, 3).listed(1),
    MP_ROW(MP_calcPixelLightTuner).blocks(3, 4).reads(radiusScaled(50)).switchedOff().listed(2),
    MP_ROW(MP_calcPixelSoftAstroDetail).blocks(2, 3).listed(2),
    MP_ROW(MP_calcPixelSoftContrast).blocks(3, 4).neutralWhen(Neutral::SoftContrast).curve(2).listed(1),
    MP_ROW(MP_calcPixelLuminanceContrast).blocks(4, 5).curve(3).listed(2),
    MP_ROW(MP_calcPixelSoftDetail).blocks(3, 4).neutralWhen(Neutral::SoftContrast).curve(2).listed(1),
    MP_ROW(MP_calcPixelSoftContour).blocks(3, 4).curve(2),
    MP_ROW(MP_calcPixelSoftRGBContrast).blocks(3, 4).neutralWhen(Neutral::SoftRgbContrast).curve(2),
    MP_ROW(MP_calcPixelSoftBorderlight).blocks(7, 8).curve(6).listed(2),
    MP_ROW(MP_calcPixelBleachBypass).blocks(3, 4).curve(2),
    MP_ROW_AS(MP_calcPixelSinCity, MP_FormDriver<MP_calcSinCity, MP_SinCityForm::KeepColour>).blocks(2, 3),
    MP_ROW_AS(MP_calcPixelInvSinCity, MP_FormDriver<MP_calcSinCity, MP_SinCityForm::Inverse>).blocks(2, 3),
    MP_ROW(MP_calcPixelpercentbwpoint).blocks(3, 4),
};
// Evaluated while compiling, so a row that breaks the table's rules stops the build instead of
// surfacing when a kernel is run. This works only as long as kRows stays constexpr, which also
// means that everything put into a row, driver addresses and template forms included, must be a
// constant expression.
static_assert(wellFormed(kRows));

}  // namespace tone_kernels

// A const object at namespace scope is private to its source file in C++, so the extern is needed
// here even with an initialiser: without it, code elsewhere that refers to MP_toneKernelRows would
// fail to link. kRows itself stays private, and this section is the way its rows leave the file.
// The whole array is handed over, so a row added to or removed from kRows needs no change here.
extern const MP_KernelSection MP_toneKernelRows = MP_KernelSectionOf(tone_kernels::kRows);
