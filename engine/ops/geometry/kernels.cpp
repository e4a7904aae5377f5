// Kernel rows of the geometry, enhance and composite operators.
// One row per kernel name: its driver (or none yet), layer and geometry blocks, neutral rule, border rows,
// whole-image flag, OpenCL twin and control traits; engine/exec/kernel_row.h explains fields and defaults.

#include "engine/exec/kernel_row.h"
#include "engine/ops/geometry/drivers.h"

namespace geometry_kernels {

using namespace kernel_traits;

// A kernel finds its row by its own function name: MP_calcPixelGlasStruct passes
// MP_GetKernelBlocks(__func__) to MP_GeometryRun, so a function and its row have to be renamed
// together. In blocks(a, b), a is the parameter block of the layer control and b that of the
// shapes, and here b is always a + 1. The glass kernel uses p[0] to p[2] for its own controls,
// which gives blocks(3, 4). A control added to a kernel in front of these blocks moves both
// numbers, and a stale pair would make the driver read the wrong parameters.
constexpr MP_KernelRow kRows[] = {
    MP_ROW(MP_calcPixelCombinedPrePass).reads(rows(2)),
    MP_ROW(MP_calcPixelRAWGeometry).whole(),
    MP_ROW(MP_calcPixelEnhance).blocks(4, 5).reads(radiusScaled(500)).switchedOff().curve(3).listed(2),
    MP_ROW(MP_calcPixelColorEnhance).blocks(4, 5).reads(radiusScaled(500)).switchedOff().listed(2),
    MP_ROW(MP_calcPixelArtworkEnhance).blocks(2, 3).reads(radiusScaled(500)).switchedOff(),
    MP_ROW(MP_calcPixelPolfilter).blocks(3, 4).reads(radiusScaled(500)).listed(2),
    MP_ROW(MP_calcPixelPastell).blocks(3, 4).listed(2),
    MP_ROW(MP_calcPixelWeighedBW).blocks(1, 2).listed(1),
    MP_ROW(MP_calcPixelHalfWeighedBW).blocks(1, 2),
    MP_ROW(MP_calcPixelReduceFog).blocks(1, 2).reads(radiusScaled(500)).listed(1),
    MP_ROW(MP_calcPixelFlattenLuminance).blocks(4, 5).listed(2),
    MP_ROW(MP_calcPixelVelvetGaussSmooth).blocks(5, 6).whole(),
    MP_ROW(MP_calcPixelLensCorrection).blocks(2, 3).whole().listed(2),
    MP_ROW(MP_calcPixelChromaticMove).blocks(5, 6).whole(),
    MP_ROW(MP_calcPixelBWcorrection).blocks(8, 9).neutralWhen(Neutral::BwCorrection).listed(1),
    MP_ROW(MP_calcPixelToneCalibrate).blocks(7, 8).listed(1),
    MP_ROW(MP_calcPixelAutoRGBTransform).blocks(2, 3).listed(1),
    MP_ROW(MP_calcPixelHistogramEqualize).blocks(1, 2),
    MP_ROW(MP_calcPixelDoubleDynamicLuminance).blocks(2, 3),
    MP_ROW(MP_calcPixelAirbag).blocks(3, 4).whole(),
    MP_ROW(MP_calcPixelRotate).blocks(4, 5).whole().switchedOff().listed(2),
    MP_ROW(MP_calcPixelAddFrame).blocks(2, 3).whole(),
    MP_ROW(MP_calcPixelMotivFrame).blocks(7, 8).whole(),
    MP_ROW(MP_calcPixelTrapez).blocks(4, 5).whole().listed(2),
    MP_ROW(MP_calcPixelOffset).blocks(2, 3).whole().listed(2),
    MP_ROW(MP_calcPixelPerspective).blocks(4, 5).whole().listed(2),
    MP_ROW(MP_calcPixelScissor).blocks(4, 5).whole().listed(2),
    MP_ROW(MP_calcPixelStretch).blocks(4, 5).whole().listed(2),
    MP_ROW(MP_calcPixelHorizon).blocks(3, 4).whole().listed(2),
    MP_ROW(MP_calcPixelDissolve).blocks(3, 4).whole(),
    MP_ROW(MP_calcPixelHorMirror).blocks(2, 3).whole().listed(2),
    MP_ROW(MP_calcPixelVerMirror).blocks(2, 3).whole().listed(2),
    MP_ROW(MP_calcPixelTwirl).blocks(4, 5).whole(),
    MP_ROW(MP_calcPixelMagnet).blocks(4, 5).whole(),
    MP_ROW(MP_calcPixelWaveDistort).blocks(6, 7).whole().curve(5),
    MP_ROW(MP_calcPixelGlasStruct).blocks(3, 4),
};
// Evaluated at compile time, which works only while kRows stays constexpr; a row that fails the
// check stops the build instead of surfacing at run time.
static_assert(wellFormed(kRows));

}  // namespace geometry_kernels

// A const object at namespace scope has internal linkage by default, so without extern here no
// other source file could link to this section. kRows itself stays private to this file, and the
// section is what carries its rows out.
extern const MP_KernelSection MP_geometryKernelRows = MP_KernelSectionOf(geometry_kernels::kRows);
