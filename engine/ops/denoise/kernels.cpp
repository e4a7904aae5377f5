// Kernel rows of the denoise and repair operators.
// One row per kernel name: its driver (or none yet), layer and geometry blocks, neutral rule, border rows,
// whole-image flag, OpenCL twin and control traits; engine/exec/kernel_row.h explains fields and defaults.

#include "engine/exec/kernel_row.h"
#include "engine/ops/denoise/drivers.h"

namespace denoise_kernels {

using namespace kernel_traits;

// The block and curve numbers index the parameter blocks p[n] that the driver reads, so they
// change together with it. Gap-fill uses p[0] to p[2] for its controls and builds its masking
// curve with MP_calcCurveLUTBandC3, hence curve(3) and blocks(4, 5). The two gradient rows share
// gradient::run and must agree: the 50 in radiusScaled(50) is the factor in its radius, so a
// slider at 0.1 with both scale factors 1 gives r = 5. Both drivers ask for their blocks by
// __func__, so a renamed function needs its row renamed too.
constexpr MP_KernelRow kRows[] = {
    MP_ROW(MP_calcPixelDeNoiseAverage).blocks(2, 3).neutralWhen(Neutral::Off0And2).reads(rows(2)).curve(1)
        .listed(2),
    MP_ROW(MP_calcPixelSubDeNoiseAverage).reads(rows(2)),
    MP_ROW(MP_calcPixelDeNoiseMedian).blocks(2, 3).neutralWhen(Neutral::Off0And2).reads(rows(1))
        .switchedOff().curve(1).listed(1),
    MP_ROW(MP_calcPixelDeNoiseGapfill).blocks(4, 5).reads(rows(1)).curve(3).listed(2),
    MP_ROW(MP_calcPixelDeNoiseVariance).blocks(3, 4).reads(radiusScaled(50)).switchedOff().curve(2),
    MP_ROW(MP_calcPixelDeNoiseMinMax).blocks(2, 3).neutralWhen(Neutral::Off0And2).reads(rows(1)).curve(1)
        .listed(1),
    MP_ROW(MP_calcPixelDeNoiseIterative).blocks(4, 5).reads(radiusScaled(50)).curve(3).listed(2),
    MP_ROW(MP_calcPixelColorClouds).blocks(3, 4).reads(radiusScaled(500)).device().curve(2).listed(1),
    MP_ROW(MP_calcPixelDeNoiseBanding).blocks(3, 4).reads(radiusScaled(500)).device().curve(2).listed(1),
    MP_ROW(MP_calcPixelDeNoiseColor).blocks(3, 4).reads(radiusThirdScaled(50)).switchedOff().curve(2)
        .listed(2),
    MP_ROW(MP_calcPixelDeNoiseFlatten).blocks(3, 4).reads(radiusScaled(50)).switchedOff().curve(2),
    MP_ROW(MP_calcPixelDeNoiseRecover).blocks(3, 4).reads(radiusScaled(50)).curve(2).blendsOriginal(),
    MP_ROW(MP_calcPixelColorSmooth).blocks(3, 4).reads(radiusScaled(500)).switchedOff(),
    MP_ROW(MP_calcPixelSkySmooth).blocks(3, 4).reads(radiusScaled(500)).switchedOff().listed(1),
    MP_ROW(MP_calcPixelSharpen).blocks(2, 3).neutralWhen(Neutral::Off0And2).reads(rows(1)).switchedOff()
        .curve(1).listed(2),
    MP_ROW(MP_calcPixelSubSharpen).reads(rows(1)),
    MP_ROW(MP_calcPixelGradientHDSharpen).blocks(5, 6).reads(radiusScaled(50)).curve(4),
    MP_ROW(MP_calcPixelGradientSoften).blocks(5, 6).reads(radiusScaled(50)).curve(4),
    MP_ROW(MP_calcPixelRemoveArtifacts).blocks(3, 4),
    MP_ROW(MP_calcPixelDitherFS).blocks(1, 2),
    MP_ROW(MP_calcPixelErode).blocks(3, 4).reads(rows(10)).curve(2),
    MP_ROW(MP_calcPixelDilate).blocks(3, 4).reads(rows(10)).curve(2),
    MP_ROW(MP_calcPixelDoppler).blocks(3, 4).reads(rows(10)).curve(2),
};
// Evaluated while compiling, which is why the table is constexpr: a row that breaks the rules of
// wellFormed stops the build instead of surfacing at run time.
static_assert(wellFormed(kRows));

}  // namespace denoise_kernels

// A const at namespace scope has internal linkage by default; without extern here, other
// translation units could not link to this section.
extern const MP_KernelSection MP_denoiseKernelRows = MP_KernelSectionOf(denoise_kernels::kRows);
