// Kernel rows of the tone-mapping operators.
// One row per kernel name: its driver (or none yet), layer and geometry blocks, neutral rule, border rows,
// whole-image flag, OpenCL twin and control traits; engine/exec/kernel_row.h explains fields and defaults.

#include "engine/exec/kernel_row.h"
#include "engine/ops/tonemap/drivers.h"

namespace tonemap_kernels {

using namespace kernel_traits;

// Describes the tone-mapping drivers to the engine as a table built at compile time, one chained
// expression per driver. Every row names layer block 6, geometry block 7 and curve block 5, the
// same numbers the drivers use when they read their parameters, so a block moved in a driver must
// move here too. The two Retinex rows declare no scaled read radius, unlike all the others. The
// iterative rows lack the switchedOff mark of the ten single-pass mappers before them, and the
// network variants among them carry no listed entry. The table reaches the rest of the engine
// through the section at the end.
constexpr MP_KernelRow kRows[] = {
    MP_ROW(MP_calcPixelTMmeandiff).blocks(6, 7).reads(radiusScaled(500)).switchedOff().coarse().curve(5)
        .listed(2).toneMapper(),
    MP_ROW(MP_calcPixelTMmeanlog).blocks(6, 7).reads(radiusScaled(500)).switchedOff().coarse().curve(5)
        .listed(2).toneMapper(),
    MP_ROW(MP_calcPixelTMmeanlin).blocks(6, 7).reads(radiusScaled(500)).switchedOff().coarse().curve(5)
        .listed(2).toneMapper(),
    MP_ROW(MP_calcPixelTMmeanexp).blocks(6, 7).reads(radiusScaled(500)).switchedOff().coarse().curve(5)
        .listed(2).toneMapper(),
    MP_ROW(MP_calcPixelTMfattal).blocks(6, 7).reads(radiusScaled(500)).switchedOff().coarse().curve(5)
        .listed(2).toneMapper(),
    MP_ROW(MP_calcPixelTMgradlum).blocks(6, 7).reads(radiusScaled(500)).switchedOff().coarse().curve(5)
        .listed(2).toneMapper(),
    MP_ROW(MP_calcPixelTMconstgradlum).blocks(6, 7).reads(radiusScaled(500)).switchedOff().coarse()
        .curve(5).listed(2).toneMapper(),
    MP_ROW(MP_calcPixelTMsigmoid).blocks(6, 7).reads(radiusScaled(500)).switchedOff().curve(5).listed(2)
        .toneMapper(),
    MP_ROW(MP_calcPixelTMlummeangrad).blocks(6, 7).reads(radiusScaled(500)).switchedOff().coarse().curve(5)
        .listed(2).toneMapper(),
    MP_ROW(MP_calcPixelTMintense).blocks(6, 7).reads(radiusScaled(500)).switchedOff().curve(5).listed(2)
        .toneMapper(),
    MP_ROW(MP_calcPixelTMitercontrast).blocks(6, 7).reads(radiusScaled(500)).coarse().curve(5).listed(1)
        .toneMapper(),
    MP_ROW(MP_calcPixelTMiterbrillance).blocks(6, 7).reads(radiusScaled(500)).coarse().curve(5).listed(1)
        .toneMapper(),
    MP_ROW(MP_calcPixelTMiterAI01).blocks(6, 7).reads(radiusScaled(500)).coarse().curve(5).toneMapper(),
    MP_ROW(MP_calcPixelTMiterAI02).blocks(6, 7).reads(radiusScaled(500)).coarse().curve(5).toneMapper(),
    MP_ROW(MP_calcPixelTMiterAI03).blocks(6, 7).reads(radiusScaled(500)).coarse().curve(5).toneMapper(),
    MP_ROW(MP_calcPixelTMiterAI04).blocks(6, 7).reads(radiusScaled(500)).coarse().curve(5).toneMapper(),
    MP_ROW(MP_calcPixelTMiterAIU01).blocks(6, 7).reads(radiusScaled(500)).coarse().curve(5).toneMapper(),
    MP_ROW(MP_calcPixelTMiterAIU02).blocks(6, 7).reads(radiusScaled(500)).coarse().curve(5).toneMapper(),
    MP_ROW(MP_calcPixelTMiterAIU03).blocks(6, 7).reads(radiusScaled(500)).coarse().curve(5).toneMapper(),
    MP_ROW(MP_calcPixelTMiterAIU04).blocks(6, 7).reads(radiusScaled(500)).coarse().curve(5).toneMapper(),
    MP_ROW(MP_calcPixelRetinex).blocks(6, 7).curve(5).listed(1).toneMapper(),
    MP_ROW(MP_calcPixelLumRetinex).blocks(6, 7).curve(5).listed(1).toneMapper(),
};
// A row that breaks the rules of wellFormed stops the build here, so a mistake in a new row shows
// up before anything runs.
static_assert(wellFormed(kRows));

}  // namespace tonemap_kernels

// A const object at namespace scope is private to its source file by default; extern makes this
// one visible to the linker, while kRows itself stays private.
extern const MP_KernelSection MP_tonemapKernelRows = MP_KernelSectionOf(tonemap_kernels::kRows);
