// Chroma non-local means: each of R, G and B becomes the weighted mean of the same channel over the
// search window, a candidate weighing exp(-d^2 / h^2) by the distance of its patch in that channel
// alone, so colour speckle goes while luminance structure stays. The sharpener takes the mean as the blur
// of an unsharp mask: 2c - mean. h = 0.27 s^2 (at full size).
#include "engine/exec/kernel_row.h"
#include "engine/ops/denoise_hd/drivers.h"
#include "engine/ops/denoise_hd/hdframe.h"

namespace {

int chroma(const char* name, int width, int height, const unsigned short* source, unsigned short* destination,
           MP_Params* params, MP_HDScale scale, bool sharpen)
{
    MP_HDOperator op;
    op.scale = scale;
    op.blocks = MP_GetKernelBlocks(name);
    op.sharpen = sharpen;
    return MP_hdChromaRun(width, height, source, destination, params, op);
}

}  // namespace

int MP_calcPixelDeNoiseHD(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                          MP_Params* params)
{
    return chroma(__func__, width, height, source, destination, params, MP_HDScale::Hd, false);
}

int MP_calcPixelDeNoiseUHD(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                           MP_Params* params)
{
    return chroma(__func__, width, height, source, destination, params, MP_HDScale::Uhd, false);
}

int MP_calcPixelDeNoiseU2HD(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                            MP_Params* params)
{
    return chroma(__func__, width, height, source, destination, params, MP_HDScale::U2hd, false);
}

int MP_calcPixelHDSharpen(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                          MP_Params* params)
{
    return chroma(__func__, width, height, source, destination, params, MP_HDScale::Hd, true);
}
