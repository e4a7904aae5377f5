// Kernel rows of the smoothing, blur and glow operators.
// One row per kernel name: its driver (or none yet), layer and geometry blocks, neutral rule, border rows,
// whole-image flag, OpenCL twin and control traits; engine/exec/kernel_row.h explains fields and defaults.

#include "engine/exec/kernel_row.h"
#include "engine/ops/smooth/drivers.h"

namespace smooth_kernels {

using namespace kernel_traits;

// The block numbers given here must agree with the ones the drivers read from the record. Kirlian
// reads its sliders from blocks 0 to 6 and its tint from block 7, so its layer and geometry blocks
// are 8 and 9. MP_calcPixelImageSmooth has sliders in 0 and 1, the masking curve in 2, then blocks
// 3 and 4, the layout glow::prePassRecord fills when a glow driver runs it as a pre-pass, so
// renumbering means changing both. The Kirlian driver looks up its blocks by __func__, so its row
// has to carry the function's exact name.
constexpr MP_KernelRow kRows[] = {
    MP_ROW(MP_calcPixelChannelSmooth).blocks(4, 5).reads(radiusScaled(500)).switchedOff(),
    MP_ROW(MP_calcPixelImageSmooth).blocks(3, 4).neutralWhen(Neutral::Off1And3).reads(radiusScaled(500))
        .switchedOff().curve(2),
    MP_ROW(MP_calcPixelGaussSmooth).blocks(1, 2).whole().listed(2),
    MP_ROW(MP_calcPixelGaussSaturationSmooth).blocks(1, 2).whole().listed(2),
    MP_ROW(MP_calcPixelReduceVignette).blocks(2, 3).whole(),
    // the standard-argument form (variant 2) of the driver
    MP_ROW(MP_calcPixelGaussAura).blocks(3, 4).whole().listed(1),
    MP_ROW(MP_calcPixelVeilingGlare).blocks(3, 4).reads(radiusScaled(500)).switchedOff().curve(2).listed(2),
    MP_ROW(MP_calcPixelLocalContrast).blocks(3, 4).neutralWhen(Neutral::LocalContrast)
        .reads(radiusScaled(500)).switchedOff().curve(2).listed(1),
    MP_ROW(MP_calcPixelMaskLocalContrast).blocks(8, 9).reads(radiusScaled(500)).curve(7).listed(1),
    MP_ROW(MP_calcPixelLocalContour).blocks(3, 4).neutralWhen(Neutral::SoftContrast)
        .reads(radiusScaled(500)).switchedOff().curve(2),
    MP_ROW(MP_calcPixelColorContrast).blocks(3, 4).neutralWhen(Neutral::LocalContrast)
        .reads(radiusScaled(500)).switchedOff().curve(2).listed(2),
    MP_ROW(MP_calcPixelBalanceChroma).blocks(3, 4).switchedOff().curve(2),
    MP_ROW(MP_calcPixelImageBloom).blocks(4, 5).neutralWhen(Neutral::Off1And4).reads(radiusScaled(500))
        .switchedOff().curve(3).listed(1),
    MP_ROW(MP_calcPixelNeonLight).blocks(4, 5),
    MP_ROW(MP_calcPixelFocus).blocks(3, 4).reads(radiusScaled(500)).whole().switchedOff().listed(2),
    MP_ROW(MP_calcPixelBokehBlur).blocks(6, 7).reads(rows(256)),
    MP_ROW(MP_calcPixelBokehLight).blocks(6, 7).reads(rows(256)),
    MP_ROW(MP_calcPixelTiltShift).blocks(4, 5).reads(radiusScaled(500)).whole().switchedOff(),
    MP_ROW(MP_calcPixelKirlian).blocks(8, 9).reads(scaled(25)).whole(),
    MP_ROW(MP_calcPixelFire).blocks(8, 9).reads(scaled(25)).whole(),
    MP_ROW(MP_calcPixelSmoke).blocks(8, 9).reads(scaled(25)).whole(),
    MP_ROW(MP_calcPixelSoftKirlian).blocks(3, 4).reads(scaled(25)).whole(),
    MP_ROW(MP_calcPixelFluidKirlian).blocks(3, 4).reads(scaled(25)).whole(),
    MP_ROW(MP_calcPixelSoftRelief).blocks(6, 7).reads(radiusScaled(50)),
    MP_ROW(MP_calcPixelDirBlur).blocks(3, 4).reads(scaled(500)).whole().switchedOff().curve(2),
    MP_ROW(MP_calcPixelHorBlur).blocks(3, 4).reads(scaled(500)).whole().curve(2),
    MP_ROW(MP_calcPixelVerBlur).blocks(3, 4).reads(scaled(500)).whole().curve(2),
    MP_ROW(MP_calcPixelDirSharpen).blocks(3, 4).reads(scaled(500)).whole().switchedOff().curve(2),
    MP_ROW(MP_calcPixelRadialBlur).blocks(2, 3).neutralWhen(Neutral::RadialBlur).reads(radiusScaled(200))
        .whole().device(),
};
// The rows are constexpr, so this check runs while compiling: a row that breaks the rules of
// wellFormed stops the build instead of showing up when a kernel is run.
static_assert(wellFormed(kRows));

}  // namespace smooth_kernels

// A const object at namespace scope has internal linkage by default, and extern with an
// initialiser defines it with external linkage so that other translation units can link to it.
// kRows itself stays local to this one, so its rows are reached from elsewhere through this
// section.
extern const MP_KernelSection MP_smoothKernelRows = MP_KernelSectionOf(smooth_kernels::kRows);
