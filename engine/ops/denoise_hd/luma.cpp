// Luma non-local means: a candidate's weight exp(-d^2 / h^2) comes from the distance of its luminance
// patch alone and serves all three channels, so luminance grain goes while colour edges follow the
// luminance structure. h = 0.09 s^2 (at full size). The sharpeners push each pixel away from that mean,
// c + 1.2 (c - mean), which lifts structure that repeats nearby more than noise that does not.
#include "engine/core/twins/denoise_hd_twin.h"
#include "engine/exec/kernel_row.h"
#include "engine/ops/denoise_hd/drivers.h"
#include "engine/ops/denoise_hd/hdframe.h"

namespace {

int luma(const char* name, int width, int height, const unsigned short* source, unsigned short* destination,
         MP_Params* params, MP_HDScale scale, int curveBlock, bool sharpen)
{
    MP_HDOperator op;
    op.scale = scale;
    op.blocks = MP_GetKernelBlocks(name);
    op.curveBlock = curveBlock;
    op.sharpen = sharpen;
    op.overshoot = sharpen ? MP_HD_OVERSHOOT : 0.0f;
    MP_HDState s;
    return MP_hdLumaRun(s, width, height, source, destination, params, op);
}

}  // namespace

int MP_calcPixelDeNoiseLumHD(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                             MP_Params* params)
{
    return luma(__func__, width, height, source, destination, params, MP_HDScale::Hd, 2, false);
}

int MP_calcPixelDeNoiseLumIterHD(int width, int height, unsigned short* source, unsigned short* destination, int,
                                 int, MP_Params* params)
{
    return luma(__func__, width, height, source, destination, params, MP_HDScale::HdIter, 3, false);
}

int MP_calcPixelDeNoiseLumUHD(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                              MP_Params* params)
{
    return luma(__func__, width, height, source, destination, params, MP_HDScale::Uhd, 2, false);
}

int MP_calcPixelDeNoiseLumU2HD(int width, int height, unsigned short* source, unsigned short* destination, int,
                               int, MP_Params* params)
{
    return luma(__func__, width, height, source, destination, params, MP_HDScale::U2hd, 2, false);
}

int MP_calcPixelHDLumSharpen(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                             MP_Params* params)
{
    return luma(__func__, width, height, source, destination, params, MP_HDScale::Hd, 2, true);
}

int MP_calcPixelUHDLumSharpen(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                              MP_Params* params)
{
    return luma(__func__, width, height, source, destination, params, MP_HDScale::Uhd, 2, true);
}

int MP_calcPixelU2HDLumSharpen(int width, int height, unsigned short* source, unsigned short* destination, int,
                               int, MP_Params* params)
{
    return luma(__func__, width, height, source, destination, params, MP_HDScale::U2hd, 2, true);
}
