// Kernel rows of the artwork and painting operators.
// One row per kernel name: its driver (or none yet), layer and geometry blocks, neutral rule, border rows,
// whole-image flag, OpenCL twin and control traits; engine/exec/kernel_row.h explains fields and defaults.

#include "engine/exec/kernel_row.h"
#include "engine/ops/artwork/drivers.h"

namespace artwork_kernels {

using namespace kernel_traits;

// The first number in blocks() is the layer block and the second the geometry block, and in every
// row the second directly follows the first. They have to stay in step with the parameter blocks
// the driver reads itself: the kaleidoscope takes its settings from p[0] to p[4], so its layer
// block is 5 and its geometry block 6, and light drawing has the same layout. Both drivers fetch
// these numbers through MP_GetKernelBlocks(__func__), so the function's own name is the key. Both
// are marked whole() because an output row depends on distant rows: kaleidoscope passes sample
// anywhere in the image and place the centre by the full height, and light drawing blurs its edges
// again at every step.
constexpr MP_KernelRow kRows[] = {
    MP_ROW(MP_calcPixelOilpaint).blocks(1, 2).reads(radiusScaled(500)).switchedOff(),
    MP_ROW(MP_calcPixelLightPaint).blocks(5, 6).whole(),
    MP_ROW(MP_calcPixelComicPaint).blocks(5, 6).reads(radiusScaled(50)).switchedOff().listed(2),
    MP_ROW(MP_calcPixelPencilPaint).blocks(3, 4).reads(scaled(25)).device().curve(2).listed(2),
    MP_ROW(MP_calcPixelColorPencilPaint).blocks(3, 4).reads(scaled(25)).switchedOff().curve(2).listed(2),
    MP_ROW(MP_calcPixelPosterize).blocks(1, 2),
    MP_ROW(MP_calcPixelWaxPaint).blocks(3, 4).reads(radiusScaled(50)).switchedOff(),
    MP_ROW(MP_calcPixelOelbild).blocks(4, 5).reads(radiusScaled(50)).whole(),
    MP_ROW(MP_calcPixelPaintbrush).blocks(7, 8).reads(scaled(5)).whole(),
    MP_ROW(MP_calcPixelAquaPaintbrush).blocks(7, 8).reads(scaled(5)).whole(),
    MP_ROW(MP_calcPixelChalkPaint).blocks(6, 7).whole(),
    MP_ROW(MP_calcPixelPlastics).blocks(3, 4).reads(radiusScaled(50)).switchedOff(),
    MP_ROW(MP_calcPixelUnderWater).blocks(1, 2).whole(),
    MP_ROW(MP_calcPixelSinePlasma).blocks(9, 10).whole(),
    MP_ROW(MP_calcPixelColorSolarize).blocks(1, 2),
    MP_ROW(MP_calcPixelMandelbrot).blocks(8, 9).reads(rows(1)).whole().switchedOff(),
    MP_ROW(MP_calcPixelC64).blocks(1, 2),
    MP_ROW(MP_calcPixelHalftone).blocks(3, 4),
    MP_ROW(MP_calcPixelPainting).blocks(2, 3),
    MP_ROW(MP_calcPixelBubble).blocks(3, 4),
    MP_ROW(MP_calcPixelKaleidoskop).blocks(5, 6).whole(),
    MP_ROW(MP_calcPixelPointilize).blocks(2, 3).whole(),
    MP_ROW(MP_calcPixelWarp).blocks(4, 5).reads(radiusScaled(500)).whole().device().curve(3),
    MP_ROW(MP_calcPixelBorder).blocks(3, 4).whole().listed(1),
    MP_ROW(MP_calcPixelOrnament).blocks(8, 9),
    MP_ROW(MP_calcPixelCubify).blocks(4, 5),
    MP_ROW(MP_calcPixelAging).blocks(3, 4).listed(2),
    MP_ROW(MP_calcPixelFlags).blocks(2, 3),
    MP_ROW(MP_calcPixelMotiv).blocks(2, 3),
    MP_ROW(MP_calcPixelHWMotiv).blocks(2, 3),
    MP_ROW(MP_calcPixelBlackWhite).blocks(3, 4).reads(radiusScaled(500)),
    MP_ROW(MP_calcPixelHatching).blocks(4, 5),
    MP_ROW(MP_calcPixelAirBubbles).blocks(5, 6),
    MP_ROW(MP_calcPixelSoapBubbles).blocks(5, 6),
    MP_ROW(MP_calcPixelPopart).blocks(5, 6).whole(),
    MP_ROW(MP_calcPixelRybPopart).blocks(5, 6).whole(),
    MP_ROW(MP_calcPixelPsycho).blocks(4, 5).curve(3),
    MP_ROW(MP_calcPixelRybPsycho).blocks(4, 5).curve(3),
    MP_ROW(MP_calcPixelPolygonize).blocks(8, 9).reads(radiusScaled(50)),
    MP_ROW(MP_calcPixelStyleIndianSummer).blocks(5, 6).reads(scaled(500)),
    MP_ROW(MP_calcPixelStyleButtercream).blocks(4, 5).reads(scaled(50)),
    MP_ROW(MP_calcPixelStyleHolga).blocks(4, 5).reads(scaled(80)),
    MP_ROW(MP_calcPixelStyleOrton).blocks(3, 4).reads(scaled(100)),
    MP_ROW(MP_calcPixelStyleLomo).blocks(4, 5).reads(scaled(100)),
    MP_ROW(MP_calcPixelStyleDragan).blocks(4, 5).reads(scaled(500)),
    MP_ROW(MP_calcPixelStyleLithPrint).blocks(4, 5).reads(scaled(500)),
    MP_ROW(MP_calcPixelStyleInfrared).blocks(3, 4).reads(scaled(500)),
    MP_ROW(MP_calcPixelStyleHighKey).blocks(5, 6).reads(scaled(500)),
    MP_ROW(MP_calcPixelStyleLowKey).blocks(4, 5).reads(scaled(500)),
    MP_ROW(MP_calcPixelFotoMosaik).blocks(3, 4).whole(),
    MP_ROW(MP_calcPixelThemeMosaik).blocks(3, 4).whole(),
    MP_ROW(MP_calcPixelStyleCross).blocks(6, 7).reads(scaled(500)),
};
// Evaluated by the compiler, which is why the table has to be constexpr: a row that breaks the
// rules of wellFormed stops the build and costs nothing at run time. The array takes its length
// from its initialiser, so a new row is covered without a count to update.
static_assert(wellFormed(kRows));

}  // namespace artwork_kernels

// A const object at namespace scope has internal linkage by default in C++, so without extern here
// other translation units could not link to this name. It stands outside artwork_kernels to keep
// the name global, while kRows itself stays local to this source and lives as long as the program.
extern const MP_KernelSection MP_artworkKernelRows = MP_KernelSectionOf(artwork_kernels::kRows);
