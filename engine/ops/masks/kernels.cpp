// Kernel rows of the engine masks and mask operators.
// One row per kernel name: its driver, layer and geometry blocks, neutral rule, border rows,
// whole-image flag, OpenCL twin and control traits; engine/exec/kernel_row.h explains fields and defaults.

#include "engine/exec/kernel_row.h"
#include "engine/ops/masks/drivers.h"

namespace masks_kernels {

using namespace kernel_traits;

// Lists the mask operators by driver, each row built at compile time. The first number of blocks()
// matches the parameter blocks the driver reads according to drivers.h, and the second is one
// higher. For example, the colour mask has p[0] to p[4] plus the colour in block 5, hence
// blocks(6, 7), while the vignette has p[0] to p[2] plus a position in block 3, hence blocks(4,
// 5). A driver that gains a parameter needs its row changed too. Only the remove operator takes no
// parameters and carries removesMask().
constexpr MP_KernelRow kRows[] = {
    MP_ROW(MP_calcPixelMaskRemove).blocks(0, 1).reads(rows(1)).listed(1).maskOperator().removesMask(),
    MP_ROW(MP_calcPixelMaskDetail).blocks(5, 6).reads(rows(1)).listed(1).maskOperator(),
    MP_ROW(MP_calcPixelMaskNonDetail).blocks(5, 6).reads(rows(1)).listed(1).maskOperator(),
    MP_ROW(MP_calcPixelMaskLuminance).blocks(5, 6).reads(rows(1)).listed(2).maskOperator(),
    MP_ROW(MP_calcPixelMaskSaturation).blocks(5, 6).reads(rows(1)).listed(2).maskOperator(),
    MP_ROW(MP_calcPixelMaskColor).blocks(6, 7).reads(rows(1)).listed(1).maskOperator(),
    MP_ROW(MP_calcPixelMaskHighlights).blocks(5, 6).reads(rows(1)).listed(1).maskOperator(),
    MP_ROW(MP_calcPixelMaskMidtones).blocks(5, 6).reads(rows(1)).listed(1).maskOperator(),
    MP_ROW(MP_calcPixelMaskShadows).blocks(5, 6).reads(rows(1)).listed(1).maskOperator(),
    MP_ROW(MP_calcPixelMaskChannelR).blocks(5, 6).reads(rows(1)).listed(2).maskOperator(),
    MP_ROW(MP_calcPixelMaskChannelG).blocks(5, 6).reads(rows(1)).listed(2).maskOperator(),
    MP_ROW(MP_calcPixelMaskChannelB).blocks(5, 6).reads(rows(1)).listed(2).maskOperator(),
    MP_ROW(MP_calcPixelMaskMinMax).blocks(6, 7).reads(rows(1)).listed(1).maskOperator(),
    MP_ROW(MP_calcPixelMaskGradation).blocks(5, 6).reads(rows(1)).listed(1).maskOperator(),
    MP_ROW(MP_calcPixelMaskGradient).blocks(4, 5).reads(rows(1)).listed(1).maskOperator(),
    MP_ROW(MP_calcPixelMaskVignette).blocks(4, 5).reads(rows(1)).listed(1).maskOperator(),
    MP_ROW(MP_calcPixelMaskExpVignette).blocks(5, 6).reads(rows(1)).listed(1).maskOperator(),
    MP_ROW(MP_calcPixelMaskSkin).blocks(4, 5).reads(rows(1)).listed(1).maskOperator(),
    MP_ROW(MP_calcPixelMaskProtectSkin).blocks(4, 5).reads(rows(1)).listed(1).maskOperator(),
    MP_ROW(MP_calcPixelMaskSky).blocks(5, 6).reads(rows(1)).listed(1).maskOperator(),
    MP_ROW(MP_calcPixelMaskGrass).blocks(4, 5).reads(rows(1)).listed(1).maskOperator(),
    MP_ROW(MP_calcPixelMaskArtifacts).blocks(5, 6).reads(rows(1)).listed(2).maskOperator(),
    MP_ROW(MP_calcPixelMaskAIDepthmap).blocks(4, 5).reads(rows(1)).listed(1).maskOperator(),
    MP_ROW(MP_calcPixelMaskAISky).blocks(4, 5).reads(rows(1)).listed(1).maskOperator(),
};
// Checked by the compiler, which is possible because the table is constexpr; a row that breaks the
// rules of wellFormed stops the build.
static_assert(wellFormed(kRows));

}  // namespace masks_kernels

// A const object at namespace scope has internal linkage by default, so extern is needed here for
// other source files to refer to this section by name.
extern const MP_KernelSection MP_masksKernelRows = MP_KernelSectionOf(masks_kernels::kRows);
