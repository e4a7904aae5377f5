// Kernel rows of the structure and scene operators.
// One row per kernel name: its driver (or none yet), layer and geometry blocks, neutral rule, border rows,
// whole-image flag, OpenCL twin and control traits; engine/exec/kernel_row.h explains fields and defaults.

#include "engine/exec/kernel_row.h"
#include "engine/ops/structure/drivers.h"

namespace structure_kernels {

using namespace kernel_traits;

// Block numbers are indices into params->p and must agree with the indices the driver itself uses.
// MP_calcPixelStructureGlow, for example, reads its controls from p[0] to p[6] and sets curveBlock
// to 7, so its row has curve(7) and blocks(8, 9). In each row here the second block follows the
// first directly, and a curve block, where given, sits just before both. A driver that gets its
// blocks with MP_GetKernelBlocks(__func__), as the firework, sparkler and glow drivers do, depends
// on its function name matching the name in its row, so rename both together.
constexpr MP_KernelRow kRows[] = {
    MP_ROW(MP_calcPixelDaytime).blocks(2, 3).curve(1),
    MP_ROW(MP_calcPixelYeartime).blocks(1, 2),
    MP_ROW(MP_calcPixelTiltFog).blocks(6, 7).whole(),
    MP_ROW(MP_calcPixelFlash).blocks(8, 9).whole(),
    MP_ROW(MP_calcPixelStars).blocks(5, 6),
    MP_ROW(MP_calcPixelReflection).blocks(4, 5),
    MP_ROW(MP_calcPixelMoon).blocks(6, 7),
    MP_ROW(MP_calcPixelLightBorder).blocks(8, 9).curve(7),
    MP_ROW(MP_calcPixelBokehGlow).blocks(9, 10).curve(8),
    MP_ROW(MP_calcPixelBokehHeartGlow).blocks(9, 10).curve(8),
    MP_ROW(MP_calcPixelBokehStarGlow).blocks(9, 10).curve(8),
    MP_ROW(MP_calcPixelStructureNeonLights).blocks(9, 10).curve(8),
    MP_ROW(MP_calcPixelLightWindow).blocks(6, 7).curve(5),
    MP_ROW(MP_calcPixelFaultExposure).blocks(8, 9).curve(7),
    MP_ROW(MP_calcPixelStructureTone).blocks(8, 9).curve(7),
    MP_ROW(MP_calcPixelStructureGradientTone).blocks(8, 9).curve(7),
    MP_ROW(MP_calcPixelStructureDust).blocks(6, 7),
    MP_ROW(MP_calcPixelStructureLight).blocks(6, 7).curve(5),
    MP_ROW(MP_calcPixelStructureGlow).blocks(8, 9).curve(7),
    MP_ROW(MP_calcPixelStructureLaser).blocks(8, 9).curve(7),
    MP_ROW(MP_calcPixelStructureSpot).blocks(7, 8),
    MP_ROW(MP_calcPixelStructureFirework).blocks(8, 9),
    MP_ROW(MP_calcPixelStructureCoffee).blocks(8, 9),
    MP_ROW(MP_calcPixelStructureSparkler).blocks(8, 9),
    MP_ROW(MP_calcPixelStructureDouble).blocks(6, 7).curve(5),
    MP_ROW(MP_calcPixelStructureFilmframe).blocks(2, 3),
    MP_ROW(MP_calcPixelStructureProjection).blocks(4, 5),
    MP_ROW(MP_calcPixelStructureVignette).blocks(4, 5),
    MP_ROW(MP_calcPixelStructureCloth).blocks(4, 5),
    MP_ROW(MP_calcPixelStructureLinen).blocks(4, 5),
    MP_ROW(MP_calcPixelStructureCrack).blocks(4, 5),
    MP_ROW(MP_calcPixelStructureStone).blocks(6, 7),
    MP_ROW(MP_calcPixelStructurePaper).blocks(4, 5),
    MP_ROW(MP_calcPixelStructureMetal).blocks(5, 6),
    MP_ROW(MP_calcPixelStructureWave).blocks(4, 5),
    MP_ROW(MP_calcPixelStructurePuzzle).blocks(4, 5),
    MP_ROW(MP_calcPixelAddMicroStructure).blocks(9, 10),
    MP_ROW(MP_calcPixelLensFlare).blocks(7, 8),
    MP_ROW(MP_calcPixelLensGlow).blocks(7, 8),
    MP_ROW(MP_calcPixelRain).blocks(4, 5),
    MP_ROW(MP_calcPixelSnow).blocks(3, 4),
    MP_ROW(MP_calcPixelRegenbogen).blocks(6, 7),
    MP_ROW(MP_calcPixelPolarLight).blocks(6, 7),
};
// Evaluated at compile time, which needs kRows to be constexpr: a table that fails the check stops
// the build. The check sees just the table, so a block number that disagrees with an index written
// inside a driver still compiles.
static_assert(wellFormed(kRows));

}  // namespace structure_kernels

// A const at namespace scope has internal linkage by default; extern gives this one external
// linkage so that other source files can refer to it.
extern const MP_KernelSection MP_structureKernelRows = MP_KernelSectionOf(structure_kernels::kRows);
