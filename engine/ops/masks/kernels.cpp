// Kernel rows of the engine masks and mask operators.
// One row per kernel name: its driver (or none yet), layer and geometry blocks, neutral rule, border rows,
// whole-image flag, OpenCL twin and control traits; engine/exec/kernel_row.h explains fields and defaults.

#include "engine/exec/kernel_row.h"

namespace masks_kernels {

using namespace kernel_traits;

constexpr MP_KernelRow kRows[] = {
    MP_ROW_PENDING(MP_calcPixelMaskRemove).blocks(0, 1).reads(rows(1)).listed(1).maskOperator().removesMask(),
    MP_ROW_PENDING(MP_calcPixelMaskDetail).blocks(5, 6).reads(rows(1)).listed(1).maskOperator(),
    MP_ROW_PENDING(MP_calcPixelMaskNonDetail).blocks(5, 6).reads(rows(1)).listed(1).maskOperator(),
    MP_ROW_PENDING(MP_calcPixelMaskLuminance).blocks(5, 6).reads(rows(1)).listed(2).maskOperator(),
    MP_ROW_PENDING(MP_calcPixelMaskSaturation).blocks(5, 6).reads(rows(1)).listed(2).maskOperator(),
    MP_ROW_PENDING(MP_calcPixelMaskColor).blocks(6, 7).reads(rows(1)).listed(1).maskOperator(),
    MP_ROW_PENDING(MP_calcPixelMaskHighlights).blocks(5, 6).reads(rows(1)).listed(1).maskOperator(),
    MP_ROW_PENDING(MP_calcPixelMaskMidtones).blocks(5, 6).reads(rows(1)).listed(1).maskOperator(),
    MP_ROW_PENDING(MP_calcPixelMaskShadows).blocks(5, 6).reads(rows(1)).listed(1).maskOperator(),
    MP_ROW_PENDING(MP_calcPixelMaskChannelR).blocks(5, 6).reads(rows(1)).listed(2).maskOperator(),
    MP_ROW_PENDING(MP_calcPixelMaskChannelG).blocks(5, 6).reads(rows(1)).listed(2).maskOperator(),
    MP_ROW_PENDING(MP_calcPixelMaskChannelB).blocks(5, 6).reads(rows(1)).listed(2).maskOperator(),
    MP_ROW_PENDING(MP_calcPixelMaskMinMax).blocks(6, 7).reads(rows(1)).listed(1).maskOperator(),
    MP_ROW_PENDING(MP_calcPixelMaskGradation).blocks(5, 6).reads(rows(1)).listed(1).maskOperator(),
    MP_ROW_PENDING(MP_calcPixelMaskGradient).blocks(4, 5).reads(rows(1)).listed(1).maskOperator(),
    MP_ROW_PENDING(MP_calcPixelMaskVignette).blocks(4, 5).reads(rows(1)).listed(1).maskOperator(),
    MP_ROW_PENDING(MP_calcPixelMaskExpVignette).blocks(5, 6).reads(rows(1)).listed(1).maskOperator(),
    MP_ROW_PENDING(MP_calcPixelMaskSkin).blocks(4, 5).reads(rows(1)).listed(1).maskOperator(),
    MP_ROW_PENDING(MP_calcPixelMaskProtectSkin).blocks(4, 5).reads(rows(1)).listed(1).maskOperator(),
    MP_ROW_PENDING(MP_calcPixelMaskSky).blocks(5, 6).reads(rows(1)).listed(1).maskOperator(),
    MP_ROW_PENDING(MP_calcPixelMaskGrass).blocks(4, 5).reads(rows(1)).listed(1).maskOperator(),
    MP_ROW_PENDING(MP_calcPixelMaskArtifacts).blocks(5, 6).reads(rows(1)).listed(2).maskOperator(),
    MP_ROW_PENDING(MP_calcPixelMaskAIDepthmap).blocks(4, 5).reads(rows(1)).listed(1).maskOperator(),
    MP_ROW_PENDING(MP_calcPixelMaskAISky).blocks(4, 5).reads(rows(1)).listed(1).maskOperator(),
};
static_assert(wellFormed(kRows));

}  // namespace masks_kernels

extern const MP_KernelSection MP_masksKernelRows = MP_KernelSectionOf(masks_kernels::kRows);
