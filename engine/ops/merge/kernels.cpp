// Kernel rows of the alignment and HDR merge kernels.
// One row per kernel name: its driver (or none yet), layer and geometry blocks, neutral rule, border rows,
// whole-image flag, OpenCL twin and control traits; engine/exec/kernel_row.h explains fields and defaults.

#include "engine/exec/kernel_row.h"
#include "engine/ops/merge/drivers.h"

namespace merge_kernels {

using namespace kernel_traits;

// Each row starts from MP_ROW with the defaults, and the chained calls change only what that
// kernel needs, so a bare row such as MP_calcPixelHDRaverage keeps all of them. The reach given to
// reads() has to follow the kernel's own code: most rows here use radiusScaled(50), but
// MP_calcPixelHDRlinBlurHorVer uses plain radius(). device() is set row by row and does not follow
// from the reach: the detail, psf and pyramid rows read the same scaled radius without it.
constexpr MP_KernelRow kRows[] = {
    MP_ROW(MP_calcPixelHDRaverage),
    MP_ROW(MP_calcPixelFastHDRentropy),
    MP_ROW(MP_calcPixelFastHDRdistance),
    MP_ROW(MP_calcPixelFastHDRrgrbgb),
    MP_ROW(MP_calcPixelHDRlumentropy).reads(radiusScaled(50)).device(),
    MP_ROW(MP_calcPixelHDRlumrgb).reads(radiusScaled(50)).device(),
    MP_ROW(MP_calcPixelHDRlinear).reads(radiusScaled(50)).device(),
    MP_ROW(MP_calcPixelHDRloglinear).reads(radiusScaled(50)).device(),
    MP_ROW(MP_calcPixelHDRquadriclinear).reads(radiusScaled(50)).device(),
    MP_ROW(MP_calcPixelHDRsatlig).reads(radiusScaled(50)).device(),
    MP_ROW(MP_calcPixelFastHDRabsdist),
    MP_ROW(MP_calcPixelHDRdetail).reads(radiusScaled(50)),
    MP_ROW(MP_calcPixelHDRrgbdetail).reads(radiusScaled(50)),
    MP_ROW(MP_calcPixelFastHDRrgbabsdist),
    MP_ROW(MP_calcPixelFastHDRmaxentropy),
    MP_ROW(MP_calcPixelHDRfocusstackpsflum).reads(radiusScaled(50)),
    MP_ROW(MP_calcPixelHDRfocusstackpsfrgb).reads(radiusScaled(50)),
    MP_ROW(MP_calcPixelHDRfocusstacklin).reads(radiusScaled(50)).device(),
    MP_ROW(MP_calcPixelHDRfocusstacklum).reads(radiusScaled(50)).device(),
    MP_ROW(MP_calcPixelHDRfocusstackrgb).reads(radiusScaled(50)).device(),
    MP_ROW(MP_calcPixelHDRfocusstackvar).reads(radiusScaled(50)).device(),
    MP_ROW(MP_calcPixelHDRfocusstackmse).reads(radiusScaled(50)).device(),
    MP_ROW(MP_calcPixelHDRfocusstackmce).reads(radiusScaled(50)).device(),
    MP_ROW(MP_calcPixelHDRfocusstackpyramidmse).reads(radiusScaled(50)),
    MP_ROW(MP_calcPixelHDRfocusstackpyramidmce).reads(radiusScaled(50)),
    MP_ROW(MP_calcPixelHDRfocusstackpyramidrgb).reads(radiusScaled(50)),
    MP_ROW(MP_calcPixelHDRfocusstackpyramidvar).reads(radiusScaled(50)),
    MP_ROW(MP_calcPixelHDRlinBlurHorVer).reads(radius()),
};
// Checked while compiling, which is possible because the table is constexpr: a row that breaks the
// rules of wellFormed stops the build instead of failing at run time.
static_assert(wellFormed(kRows));

}  // namespace merge_kernels

// A const at namespace scope is private to its source file by default; extern gives this one
// external linkage, so that other files can link to it by name.
extern const MP_KernelSection MP_mergeKernelRows = MP_KernelSectionOf(merge_kernels::kRows);
