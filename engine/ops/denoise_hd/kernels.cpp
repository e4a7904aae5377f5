// Kernel rows of the HD denoise and sharpen operators.
// One row per kernel name: its driver (or none yet), layer and geometry blocks, neutral rule, border rows,
// whole-image flag, OpenCL twin and control traits; engine/exec/kernel_row.h explains fields and defaults.

#include "engine/exec/kernel_row.h"
#include "engine/exec/traits.h"
#include "engine/ops/denoise_hd/drivers.h"

namespace denoise_hd_kernels {

using namespace kernel_traits;

// The block numbers must agree with what each driver reads from its parameters: the two kernel
// sharpen rows give 7 and 8, the same as kLayerBlock and kGeometryBlock in kernelsharpen.cpp. In
// each row that names a curve, the layer block follows the curve's block directly. The border has
// to cover search radius plus patch radius: U2HD reaches at most 50 + 2 = 52 rows, within its 100,
// and UHD 20 + 2 = 22, within its 80. Kernel sharpen needs the whole image because its sampling
// step and lattice come from width and height, so a tile would yield a different kernel.
constexpr MP_KernelRow kRows[] = {
    MP_ROW(MP_calcPixelDeNoiseAIQ1).blocks(2, 3).reads(rows(1)).curve(1).listed(1),
    MP_ROW(MP_calcPixelDeNoiseAIQ2).blocks(2, 3).reads(rows(1)).curve(1).listed(1),
    MP_ROW(MP_calcPixelDeNoiseAIQ3).blocks(2, 3).reads(rows(1)).curve(1).listed(1),
    MP_ROW(MP_calcPixelDeNoiseAIQ4).blocks(2, 3).reads(rows(1)).curve(1).listed(1),
    MP_ROW(MP_calcPixelDeNoiseHD).blocks(3, 4).reads(rows(80)).switchedOff().pack(HdPack::Hd).curve(2)
        .listed(1),
    MP_ROW(MP_calcPixelDeNoiseUHD).blocks(3, 4).reads(rows(80)).switchedOff().pack(HdPack::Uhd).curve(2)
        .listed(1),
    MP_ROW(MP_calcPixelDeNoiseU2HD).blocks(3, 4).reads(rows(100)).switchedOff().pack(HdPack::U2hd).curve(2)
        .listed(1),
    MP_ROW(MP_calcPixelDeNoiseLumHD).blocks(3, 4).reads(rows(80))
        .measured(&forceCPU_MP_calcPixelDeNoiseLumHD).pack(HdPack::Hd).curve(2).listed(1),
    MP_ROW(MP_calcPixelMaskDeNoiseLumHD).blocks(8, 9).reads(rows(80)).curve(7).listed(1),
    MP_ROW(MP_calcPixelMaskDeNoiseArtifactsLumHD).blocks(8, 9).reads(rows(80)).curve(7).listed(1),
    MP_ROW(MP_calcPixelDeNoiseLumIterHD).blocks(4, 5).reads(rows(80)).switchedOff().pack(HdPack::Hd)
        .curve(3).listed(2),
    MP_ROW(MP_calcPixelDeNoiseLumUHD).blocks(3, 4).reads(rows(80)).switchedOff().pack(HdPack::Uhd).curve(2),
    MP_ROW(MP_calcPixelDeNoiseLumU2HD).blocks(3, 4).reads(rows(100)).switchedOff().pack(HdPack::U2hd)
        .curve(2),
    MP_ROW(MP_calcPixelHDSharpen).blocks(3, 4).reads(rows(80)).switchedOff().pack(HdPack::Hd).curve(2)
        .listed(2),
    MP_ROW(MP_calcPixelHDLumSharpen).blocks(3, 4).reads(rows(80))
        .measured(&forceCPU_MP_calcPixelHDLumSharpen).pack(HdPack::Hd).curve(2).listed(1),
    MP_ROW(MP_calcPixelMaskHDLumSharpen).blocks(8, 9).reads(rows(80)).curve(7).listed(1),
    MP_ROW(MP_calcPixelUHDLumSharpen).blocks(3, 4).reads(rows(80)).switchedOff().pack(HdPack::Uhd).curve(2),
    MP_ROW(MP_calcPixelU2HDLumSharpen).blocks(3, 4).reads(rows(100)).switchedOff().pack(HdPack::U2hd)
        .curve(2),
    MP_ROW(MP_calcPixelGradientSharpen).blocks(6, 7).reads(rows(25)).whole().listed(2),
    MP_ROW(MP_calcPixelKernelSharpen).blocks(7, 8).reads(rows(25)).whole().listed(2),
    MP_ROW(MP_calcPixelKernelRGBSharpen).blocks(7, 8).reads(rows(25)).whole().listed(2),
    MP_ROW(MP_calcPixelLocalKernelSharpen).blocks(4, 5).reads(rows(16)).whole().listed(2),
};
// Evaluated while compiling, which is possible because the rows are constexpr, so a malformed row
// stops the build. It sees the rows alone and cannot compare their block numbers with the
// constants inside the drivers' own source files.
static_assert(wellFormed(kRows));

}  // namespace denoise_hd_kernels

// A namespace-scope const has internal linkage by default; extern on this definition lets other
// source files link to the section.
extern const MP_KernelSection MP_denoiseHdKernelRows = MP_KernelSectionOf(denoise_hd_kernels::kRows);
