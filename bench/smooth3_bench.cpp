// The aura, erode and dilate, bokeh, colour smoothing, tilt-shift, neon, dither, axis blurs, radial blur
// and soft relief by kernel name on the 24-megapixel image (argument 0) and the preview (argument 1), out
// of place; read them against BM_Memcpy and BM_MemcpyPreview of the same bytes. Footprint operators run
// with the header the run-kernel operation gives them (quality 1, the processor's loop-step multiplier of
// the default sample rate, the footprint of their radius). Their peers (OpenCV erode, ImageMagick's
// rotational blur and dither, G'MIC's radial blur) are timed by scripts/bench-peers.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "bench_operator.h"
#include "engine/core/curves.h"
#include "engine/core/texslots.h"

namespace {

using bench::flatCurve;
using bench::footprint;
using bench::setKnots;

void aura(MP_Params& p, float radius)
{
    p.p[0][0] = radius;
    p.p[1][0] = 0.5f;
    p.p[3][1] = 100.0f;
}

void erode(MP_Params& p, float radius)
{
    p.p[0][0] = radius;
    p.p[1][0] = 0.75f;
    flatCurve(p, 2);
    p.p[3][1] = 100.0f;
}

// A 65 x 65 disc as the first shape of the blur and of the light, registered once.
void bokeh(MP_Params& p, float glow)
{
    static const bool shapes = [] {
        for (int slot : {68, 660}) {
            auto* disc = static_cast<uint16_t*>(std::malloc(65 * 65 * 6));
            for (int y = 0; y < 65; ++y)
                for (int x = 0; x < 65; ++x)
                    for (int k = 0; k < 3; ++k)
                        disc[3 * (y * 65 + x) + k] = (x - 32) * (x - 32) + (y - 32) * (y - 32) <= 30 * 30 ? 0xFF00 : 0;
            MP_UI_SetTexture(slot, 65, 65, disc, 6);
        }
        return true;
    }();
    (void)shapes;
    p.previewscalingfactor = 1.0f;
    p.p[1][0] = 0.5f;
    p.p[2][0] = 0.5f;
    p.p[3][0] = glow;
    p.p[4][0] = 0.5f;
    p.p[5][0] = 0.5f;
    p.p[6][1] = 100.0f;
}

void colourSmooth(MP_Params& p)
{
    footprint(p, 0.25f, 500.0f);
    p.p[1][0] = 0.5f;
    p.p[2][2] = 0.39f, p.p[2][3] = 0.5f, p.p[2][4] = 0.74f;
    p.p[3][1] = 100.0f;
}

void tiltShift(MP_Params& p)
{
    footprint(p, 0.35f, 500.0f);
    p.p[1][0] = 0.5f;
    p.p[2][0] = 0.5f;
    p.p[3][0] = 0.1f, p.p[3][1] = 0.4f, p.p[3][2] = 0.9f, p.p[3][3] = 0.6f;
    p.p[4][1] = 100.0f;
}

void neon(MP_Params& p)
{
    p.p[0][0] = 0.5f;
    p.p[1][0] = 0.5f;
    p.p[2][0] = 0.1f;
    p.p[3][2] = 1.0f, p.p[3][3] = 0.2f, p.p[3][4] = 0.2f;
    p.p[4][1] = 100.0f;
}

void dither(MP_Params& p)
{
    p.p[0][0] = 0.5f;
    p.p[1][1] = 100.0f;
}

void axisBlur(MP_Params& p, bool vertical)
{
    if (vertical)
        p.p[1][0] = 0.5f, p.p[1][1] = 0.4f, p.p[1][2] = 0.5f, p.p[1][3] = 0.6f;
    else
        p.p[1][0] = 0.4f, p.p[1][1] = 0.5f, p.p[1][2] = 0.6f, p.p[1][3] = 0.5f;
    flatCurve(p, 2);
    p.p[3][1] = 100.0f;
}

void radial(MP_Params& p)
{
    p.previewscalingfactor = 1.0f;
    p.p[0][0] = 0.3f;
    p.p[1][0] = 0.55f;
    p.p[2][1] = 100.0f;
}

void relief(MP_Params& p)
{
    footprint(p, 0.5f, 50.0f);
    p.p[1][0] = 0.75f;
    p.p[2][0] = 0.35f;
    p.p[3][0] = 0.5f;
    p.p[4][0] = 0.4f, p.p[4][1] = 0.4f;
    p.p[5][2] = 0.47f, p.p[5][3] = 0.33f, p.p[5][4] = 0.16f;
    p.p[6][1] = 100.0f;
}

QUORREL_OP_BENCH(GaussAuraSmall, "MP_calcPixelGaussAura", aura(p, 0.05f));
QUORREL_OP_BENCH(GaussAuraLargest, "MP_calcPixelGaussAura", aura(p, 1.0f));
QUORREL_OP_BENCH(ErodeRadius1, "MP_calcPixelErode", erode(p, 0.1f));
QUORREL_OP_BENCH(DilateRadius1, "MP_calcPixelDilate", erode(p, 0.1f));
QUORREL_OP_BENCH(BokehBlur, "MP_calcPixelBokehBlur", bokeh(p, 0.25f));
QUORREL_OP_BENCH(BokehLight, "MP_calcPixelBokehLight", bokeh(p, 0.625f));
QUORREL_OP_BENCH(ColorSmooth, "MP_calcPixelColorSmooth", colourSmooth(p));
QUORREL_OP_BENCH(SkySmooth, "MP_calcPixelSkySmooth", colourSmooth(p));
QUORREL_OP_BENCH(TiltShift, "MP_calcPixelTiltShift", tiltShift(p));
QUORREL_OP_BENCH(NeonLight, "MP_calcPixelNeonLight", neon(p));
QUORREL_OP_BENCH(DitherFS, "MP_calcPixelDitherFS", dither(p));
QUORREL_OP_BENCH(HorBlur, "MP_calcPixelHorBlur", axisBlur(p, false));
QUORREL_OP_BENCH(VerBlur, "MP_calcPixelVerBlur", axisBlur(p, true));
QUORREL_OP_BENCH(RadialBlur, "MP_calcPixelRadialBlur", radial(p));
QUORREL_DEVICE_BENCH(RadialBlur, "MP_calcPixelRadialBlur", radial(p));
QUORREL_OP_BENCH(SoftRelief, "MP_calcPixelSoftRelief", relief(p));

}  // namespace
