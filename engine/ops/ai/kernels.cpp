// Kernel rows of the neural-network operators.
// One row per kernel name: its driver (or none yet), layer and geometry blocks, neutral rule, border rows,
// whole-image flag, OpenCL twin and control traits; engine/exec/kernel_row.h explains fields and defaults.

#include "engine/exec/kernel_row.h"
#include "engine/ops/ai/drivers.h"

namespace ai_kernels {

using namespace kernel_traits;

// Compile-time table that ties each kernel name to the settings the engine runs it with; nothing
// here executes pixel work. The rows fall into families that share one chain of settings, and a
// row without a chain, as the last two, takes the defaults. Where a neutral rule is given, its
// second number equals the first number of blocks: Off0And2 goes with blocks(2, 3), Off0And4 with
// blocks(4, 5) and Off0And5 with blocks(5, 6). The finished table is checked by a static_assert
// and then handed out as one section object.
constexpr MP_KernelRow kRows[] = {
    MP_ROW(MP_calcPixelAIJpgArtifacts).blocks(2, 3).neutralWhen(Neutral::Off0And2).reads(rows(1)).curve(1)
        .listed(1),
    MP_ROW(MP_calcPixelAIDayToNight).blocks(2, 3).neutralWhen(Neutral::Off0And2).reads(rows(1)).curve(1)
        .listed(1),
    MP_ROW(MP_calcPixelAIOptimize).blocks(2, 3).neutralWhen(Neutral::Off0And2).reads(rows(1)).curve(1)
        .listed(1),
    MP_ROW(MP_calcPixelAISunlight).blocks(2, 3).neutralWhen(Neutral::Off0And2).reads(rows(1)).curve(1)
        .listed(1),
    MP_ROW(MP_calcPixelAICompress).blocks(2, 3).neutralWhen(Neutral::Off0And2).reads(rows(1)).curve(1)
        .listed(1),
    MP_ROW(MP_calcPixelAIMicrodetails).blocks(2, 3).neutralWhen(Neutral::Off0And2).reads(rows(1)).curve(1)
        .listed(1),
    MP_ROW(MP_calcPixelAISharpen).blocks(2, 3).neutralWhen(Neutral::Off0And2).reads(rows(1)).curve(1)
        .listed(1),
    MP_ROW(MP_calcPixelAIDenoise).blocks(2, 3).neutralWhen(Neutral::Off0And2).reads(rows(1)).curve(1)
        .listed(1),
    MP_ROW(MP_calcPixelAIGlamour).blocks(2, 3).neutralWhen(Neutral::Off0And2).reads(rows(1)).curve(1)
        .listed(1),
    MP_ROW(MP_calcPixelAIDetails).blocks(2, 3).neutralWhen(Neutral::Off0And2).reads(rows(1)).curve(1)
        .listed(1),
    MP_ROW(MP_calcPixelAIColorBalance).blocks(2, 3).neutralWhen(Neutral::Off0And2).reads(rows(1)).curve(1)
        .listed(1),
    MP_ROW(MP_calcPixelAIColorAge).blocks(2, 3).neutralWhen(Neutral::Off0And2).reads(rows(1)).curve(1)
        .listed(1),
    MP_ROW(MP_calcPixelAIBlueShadow).blocks(2, 3).neutralWhen(Neutral::Off0And2).reads(rows(1)).curve(1)
        .listed(1),
    MP_ROW(MP_calcPixelAIDeHaze).blocks(2, 3).neutralWhen(Neutral::Off0And2).reads(rows(1)).curve(1)
        .listed(1),
    MP_ROW(MP_calcPixelAIHDRContrast).blocks(2, 3).neutralWhen(Neutral::Off0And2).reads(rows(1)).curve(1)
        .listed(1),
    MP_ROW(MP_calcPixelAILandscapeAutumn).blocks(5, 6).reads(rows(1)).curve(4).listed(1),
    MP_ROW(MP_calcPixelAILandscapeBW2Col).blocks(5, 6).reads(rows(1)).curve(4).listed(1),
    MP_ROW(MP_calcPixelAILandscapeIRPurple).blocks(5, 6).reads(rows(1)).curve(4).listed(1),
    MP_ROW(MP_calcPixelAILandscapeSunset).blocks(5, 6).reads(rows(1)).curve(4).listed(1),
    MP_ROW(MP_calcPixelAILandscapeWinter).blocks(5, 6).reads(rows(1)).curve(4).listed(1),
    MP_ROW(MP_calcPixelAIArtwork2).blocks(5, 6).neutralWhen(Neutral::Off0And5).reads(rows(1)).listed(2),
    MP_ROW(MP_calcPixelAIArtwork5).blocks(5, 6).neutralWhen(Neutral::Off0And5).reads(rows(1)).listed(2),
    MP_ROW(MP_calcPixelAIArtwork6).blocks(5, 6).neutralWhen(Neutral::Off0And5).reads(rows(1)).listed(2),
    MP_ROW(MP_calcPixelAIArtwork9).blocks(5, 6).neutralWhen(Neutral::Off0And5).reads(rows(1)).listed(2),
    MP_ROW(MP_calcPixelAIFairytale).blocks(4, 5).neutralWhen(Neutral::Off0And4).reads(rows(1)).listed(2),
    MP_ROW(MP_calcPixelAIMDSharpen).blocks(3, 4).reads(rows(16)).whole().listed(2),
    MP_ROW(MP_calcPixelAIHDR01),
    MP_ROW(MP_calcPixelAIHDR02),
};
// Runs during compilation, so a row that breaks the table rules stops the build instead of
// surfacing when a kernel is looked up. It has to follow the complete array, because wellFormed
// takes the whole table and not a single row.
static_assert(wellFormed(kRows));

}  // namespace ai_kernels

// The explicit extern is needed because a const object at namespace scope otherwise has internal
// linkage, and other translation units could not link to it. The array itself stays internal to
// this one, so this section is the way to reach the rows.
extern const MP_KernelSection MP_aiKernelRows = MP_KernelSectionOf(ai_kernels::kRows);
