// Kernel rows of the colour operators.
// One row per kernel name: its driver (or none yet), layer and geometry blocks, neutral rule, border rows,
// whole-image flag, OpenCL twin and control traits; engine/exec/kernel_row.h explains fields and defaults.

#include "engine/exec/kernel_row.h"
#include "engine/exec/traits.h"
#include "engine/ops/colour/drivers.h"

namespace colour_kernels {

using namespace kernel_traits;

// Names matter as well as values: drivers look up their blocks by kernel name. intensity::run asks
// for MP_calcPixelColorIntensity whatever its weight, so that row and the two vibrance rows need
// the same block pair. In blocks(2, 3) the operator's own parameters come first: local white
// balance reads p[0][0] and p[1][0], then block 2 is the layer and block 3 the geometry. Its
// radiusScaled(500) goes with kMaxRadius and the factor 500 on p[0][0]: at 0.2 and unit scales the
// radius is 100 rows, before rounding to the loop step. Change the three together.
constexpr MP_KernelRow kRows[] = {
    MP_ROW(MP_calcPixelLocalWhitebalance).blocks(2, 3).neutralWhen(Neutral::Off1And2).reads(radiusScaled(500))
        .switchedOff().listed(2),
    MP_ROW(MP_calcPixelOriginalBlend).blocks(2, 3).curve(1).listed(2).blendsOriginal(),
    MP_ROW(MP_calcPixelColorIntensity).blocks(2, 3).switchedOff().curve(1).listed(1),
    MP_ROW_AS(MP_calcPixelColorVibrance, MP_FormDriver<MP_calcColorIntensity, MP_IntensityWeight::Vibrance>)
        .blocks(2, 3).curve(1).listed(1),
    MP_ROW_AS(MP_calcPixelSmartColorVibrance, MP_FormDriver<MP_calcColorIntensity, MP_IntensityWeight::Smart>)
        .blocks(2, 3).curve(1).listed(1),
    MP_ROW(MP_calcPixelColorMix).blocks(2, 3).neutralWhen(Neutral::ColorMix),
    MP_ROW(MP_calcPixelColorTemperature).blocks(2, 3).neutralWhen(Neutral::ColorTemperature).curve(1).listed(1),
    MP_ROW(MP_calcPixelWeighedRGB).blocks(3, 4).listed(2),
    MP_ROW_AS(MP_calcPixelColorHarmonic, MP_FormDriver<MP_calcColorHarmony, MP_HarmonyScheme::D>)
        .blocks(7, 8).listed(1),
    MP_ROW_AS(MP_calcPixelColorAHarmonic, MP_FormDriver<MP_calcColorHarmony, MP_HarmonyScheme::A>)
        .blocks(7, 8).listed(1),
    MP_ROW_AS(MP_calcPixelColorBHarmonic, MP_FormDriver<MP_calcColorHarmony, MP_HarmonyScheme::B>)
        .blocks(7, 8).listed(1),
    MP_ROW_AS(MP_calcPixelColorCHarmonic, MP_FormDriver<MP_calcColorHarmony, MP_HarmonyScheme::C>)
        .blocks(7, 8).listed(1),
    MP_ROW_AS(MP_calcPixelColorDHarmonic, MP_FormDriver<MP_calcColorHarmony, MP_HarmonyScheme::D>)
        .blocks(7, 8).listed(1),
    MP_ROW(MP_calcPixelChromaticAberration).blocks(2, 3).reads(radiusScaled(30)).device().listed(1),
    MP_ROW(MP_calcPixelColorTint).blocks(2, 3).neutralWhen(Neutral::Off0And2).curve(1),
    MP_ROW_AS(MP_calcPixelHSL, MP_FormDriver<MP_calcHueShift, MP_HueWheel::Rgb>).blocks(4, 5)
        .neutralWhen(Neutral::Hsl).curve(3).listed(1),
    MP_ROW_AS(MP_calcPixelRYBHSL, MP_FormDriver<MP_calcHueShift, MP_HueWheel::Ryb>).blocks(4, 5)
        .neutralWhen(Neutral::Hsl).curve(3).listed(1),
    MP_ROW(MP_calcPixelAdjustHSL).blocks(5, 6).listed(2),
    MP_ROW(MP_calcPixelHueShift).blocks(6, 7).neutralWhen(Neutral::HueShift).listed(2),
    MP_ROW(MP_calcPixelHueExpose).blocks(6, 7).neutralWhen(Neutral::HueShift).listed(2),
    MP_ROW(MP_calcPixelRGBTransform).blocks(9, 10).listed(1),
    MP_ROW(MP_calcPixelGreyscale).blocks(6, 7).listed(2),
    MP_ROW(MP_calcPixelColorFilter).blocks(3, 4).listed(2),
    MP_ROW(MP_calcPixelAddReflector).blocks(2, 3).reads(scaled(25)).switchedOff().listed(2),
    MP_ROW(MP_calcPixelNegative).blocks(0, 1).listed(2),
    MP_ROW(MP_calcPixelGammaColor).blocks(3, 4),
    MP_ROW(MP_calcPixelSigmoidColor).blocks(6, 7),
    MP_ROW(MP_calcPixelSepia).blocks(2, 3).curve(0).listed(1),
    MP_ROW(MP_calcPixelColorBalance).blocks(3, 4).neutralWhen(Neutral::ColorBalance).listed(1),
    MP_ROW(MP_calcPixelColorExchange).blocks(3, 4).listed(2),
    MP_ROW(MP_calcPixelChromaticZoom).blocks(5, 6).whole().listed(2),
    MP_ROW(MP_calcPixelColorSpaceConversion).measured(&forceCPU_MP_calcPixelColorSpaceConversion),
    MP_ROW(MP_calcPixelRedEyes).blocks(1, 2).neutralWhen(Neutral::Off0And1).listed(2),
    MP_ROW(MP_calcPixelColorPalette).blocks(8, 9).neutralWhen(Neutral::ColorPalette).listed(2),
    MP_ROW_AS(MP_calcPixelColorSpectrum, MP_FormDriver<MP_calcColorPalette, MP_PaletteModel::Spectrum>)
        .blocks(8, 9).neutralWhen(Neutral::ColorPalette),
    MP_ROW_AS(MP_calcPixelExtendedColorSpectrum, MP_FormDriver<MP_calcColorPalette, MP_PaletteModel::ExtendedSpectrum>)
        .blocks(8, 9).neutralWhen(Neutral::ColorPalette),
};
// Checked while compiling, which is possible because kRows is constexpr: a row that breaks the
// rules of wellFormed stops the build instead of surfacing when a kernel is run. The assertion has
// to follow the complete array, and a new row is covered without any change here.
static_assert(wellFormed(kRows));

}  // namespace colour_kernels

// The extern is needed although this is a definition: a const object at namespace scope otherwise
// has internal linkage, and other translation units could not link to it. For the same reason
// kRows itself stays private to this one, so its rows are reached from elsewhere through this
// section. It stands outside colour_kernels so that its name is global.
extern const MP_KernelSection MP_colourKernelRows = MP_KernelSectionOf(colour_kernels::kRows);
