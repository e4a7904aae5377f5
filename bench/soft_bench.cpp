// The soft family by kernel name on the 24-megapixel image (argument 0) and the preview (argument 1), out
// of place, each at its catalogue defaults and at its largest smoothing radius; read them against
// BM_Memcpy and BM_MemcpyPreview of the same bytes.
#include <benchmark/benchmark.h>

#include "bench_operator.h"

namespace {

using bench::setKnots;

// A masking curve that weights the midtones most.
void setMask(MP_Params& p, int block)
{
    setKnots(p, block, {0.0f, 0.2f, 0.2f, 0.6f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 0.6f, 1.0f, 0.2f});
}

void luminanceContrast(MP_Params& p, float details)
{
    p.p[0][0] = 0.5f, p.p[1][0] = details, p.p[2][0] = 0.5f;
    setMask(p, 3);
    p.p[4][1] = 100.0f;
}

void clarity(MP_Params& p, float smoothing)
{
    p.p[0][0] = 0.5f, p.p[1][0] = smoothing;
    p.p[2][1] = 100.0f;
}

// Soft contrast, detail and contour, intense glow: smoothing, strength, curve, layer.
void soft(MP_Params& p, float smoothing, float strength)
{
    p.p[0][0] = smoothing, p.p[1][0] = strength;
    setMask(p, 2);
    p.p[3][1] = 100.0f;
}

void borderLight(MP_Params& p, float smoothing)
{
    p.p[0][0] = smoothing, p.p[1][0] = 0.05f;
    for (int b = 2; b < 6; ++b)
        p.p[b][0] = 0.25f;
    setMask(p, 6);
    p.p[7][1] = 100.0f;
}

QUORREL_OP_BENCH(LuminanceContrast, "MP_calcPixelLuminanceContrast", luminanceContrast(p, 0.5f));
QUORREL_OP_BENCH(LuminanceContrastLargest, "MP_calcPixelLuminanceContrast", luminanceContrast(p, 1.0f));
QUORREL_OP_BENCH(SoftAstroDetail, "MP_calcPixelSoftAstroDetail", clarity(p, 0.3f));
QUORREL_OP_BENCH(SoftAstroDetailLargest, "MP_calcPixelSoftAstroDetail", clarity(p, 1.0f));
QUORREL_OP_BENCH(SoftContrast, "MP_calcPixelSoftContrast", soft(p, 0.75f, 0.375f));
QUORREL_OP_BENCH(SoftContrastLargest, "MP_calcPixelSoftContrast", soft(p, 1.0f, 0.375f));
QUORREL_OP_BENCH(SoftDetail, "MP_calcPixelSoftDetail", soft(p, 0.4f, 0.75f));
QUORREL_OP_BENCH(SoftDetailLargest, "MP_calcPixelSoftDetail", soft(p, 1.0f, 0.75f));
QUORREL_OP_BENCH(SoftContour, "MP_calcPixelSoftContour", soft(p, 0.498f, 0.25f));
QUORREL_OP_BENCH(SoftContourLargest, "MP_calcPixelSoftContour", soft(p, 1.0f, 0.25f));
QUORREL_OP_BENCH(SoftRGBContrast, "MP_calcPixelSoftRGBContrast", soft(p, 0.5f, 0.5f));
QUORREL_OP_BENCH(SoftRGBContrastLargest, "MP_calcPixelSoftRGBContrast", soft(p, 1.0f, 0.5f));
QUORREL_OP_BENCH(SoftBorderlight, "MP_calcPixelSoftBorderlight", borderLight(p, 0.75f));
QUORREL_OP_BENCH(SoftBorderlightLargest, "MP_calcPixelSoftBorderlight", borderLight(p, 1.0f));

}  // namespace
