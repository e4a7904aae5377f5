// Positional tone operators (vignette, centre light, tilt colour and gamma) and the hue operators
// (greyscale, colour filter, hue shift and hue expose) by kernel name on the 24-megapixel image (argument 0)
// and the preview (argument 1), out of place; read them against BM_Memcpy and BM_MemcpyPreview.
#include <benchmark/benchmark.h>

#include "bench_operator.h"

namespace {

QUORREL_OP_BENCH(Vignette, "MP_calcPixelVignette", p.p[0][0] = 0.3f; p.p[1][0] = 0.2f; p.p[2][0] = 1.0f;
                 p.p[3][0] = p.p[3][1] = 0.5f; p.p[4][2] = p.p[4][3] = p.p[4][4] = 1.0f; p.p[5][1] = 100.0f);
QUORREL_OP_BENCH(VignetteTinted, "MP_calcPixelVignette", p.p[0][0] = 0.7f; p.p[1][0] = 0.2f; p.p[2][0] = 1.0f;
                 p.p[3][0] = p.p[3][1] = 0.5f; p.p[4][2] = 1.0f; p.p[4][3] = 0.7f; p.p[4][4] = 0.4f;
                 p.p[5][1] = 100.0f);
QUORREL_OP_BENCH(VignetteBlend, "MP_calcPixelVignette", p.p[0][0] = 0.3f; p.p[1][0] = 0.2f; p.p[2][0] = 1.0f;
                 p.p[3][0] = p.p[3][1] = 0.5f; p.p[4][2] = p.p[4][3] = p.p[4][4] = 1.0f; p.p[5][1] = 60.0f);
QUORREL_OP_BENCH(CenterLight, "MP_calcPixelCenterLight", p.p[0][0] = 0.6f; p.p[1][0] = 0.4f; p.p[2][0] = 0.5f;
                 p.p[3][0] = p.p[3][1] = 0.5f; p.p[4][1] = 100.0f);
QUORREL_OP_BENCH(TiltColor, "MP_calcPixelTiltColor", p.p[0][0] = 0.5f; p.p[1][0] = 0.5f; p.p[2][0] = 0.1f;
                 p.p[2][1] = 0.4f; p.p[2][2] = 0.9f; p.p[2][3] = 0.6f; p.p[3][2] = 0.9f; p.p[3][3] = 0.8f;
                 p.p[3][4] = 0.45f; p.p[4][1] = 100.0f);
QUORREL_OP_BENCH(TiltGamma, "MP_calcPixelTiltGamma", p.p[0][0] = 0.25f; p.p[1][0] = 0.5f; p.p[2][0] = 0.1f;
                 p.p[2][1] = 1.0f; p.p[2][2] = 0.9f; p.p[2][3] = 1.0f; p.p[3][1] = 100.0f);
QUORREL_OP_BENCH(Greyscale, "MP_calcPixelGreyscale", for (int k = 0; k < 6; ++k) p.p[k][0] = 0.2f + 0.1f * k;
                 p.p[6][1] = 100.0f);
QUORREL_OP_BENCH(ColorFilter, "MP_calcPixelColorFilter", p.p[0][0] = 0.3f; p.p[1][0] = 0.4f; p.p[2][0] = 0.2f;
                 p.p[3][1] = 100.0f);
QUORREL_OP_BENCH(HueShift, "MP_calcPixelHueShift", for (int k = 0; k < 6; ++k) p.p[k][0] = 0.2f + 0.12f * k;
                 p.p[6][1] = 100.0f);
QUORREL_OP_BENCH(HueExpose, "MP_calcPixelHueExpose", for (int k = 0; k < 6; ++k) p.p[k][0] = 0.9f - 0.15f * k;
                 p.p[6][1] = 100.0f);

}  // namespace
