// The bilateral smoothing, focus, bloom, Gauss, median, colour-cloud, colour noise and directional
// operators by kernel name on the 24-megapixel image (argument 0) and the preview (argument 1), out of
// place; read them against BM_Memcpy and BM_MemcpyPreview of the same bytes. Footprint operators run with
// the header the run-kernel operation gives them: quality 1, the processor's loop-step multiplier of the
// default sample rate (17.5 x 0.65) and the footprint of their radius, so radius 500 is sampled as
// coarsely as the run-kernel operation would. Their peers (OpenCV bilateralFilter, edgePreservingFilter,
// GaussianBlur, medianBlur; G'MIC blur) are timed by scripts/bench-peers.
#include <benchmark/benchmark.h>

#include "bench_operator.h"
#include "engine/core/curves.h"

namespace {

using bench::flatCurve;
using bench::footprint;
using bench::setKnots;

void channelSmooth(MP_Params& p, float radius)
{
    footprint(p, radius, 500.0f);
    p.p[1][0] = p.p[2][0] = p.p[3][0] = 0.5f;
    p.p[4][1] = 100.0f;
}

void imageSmooth(MP_Params& p, float radius)
{
    footprint(p, radius, 500.0f);
    p.p[1][0] = 0.25f;
    flatCurve(p, 2);
    p.p[3][1] = 100.0f;
}

void colourClouds(MP_Params& p, float radius)
{
    footprint(p, radius, 500.0f);
    p.p[1][0] = 0.5f;
    flatCurve(p, 2);
    p.p[3][1] = 100.0f;
}

void colourNoise(MP_Params& p)
{
    footprint(p, 1.0f, 50.0f / 3.0f);
    p.p[1][0] = 1.0f;
    flatCurve(p, 2);
    p.p[3][1] = 100.0f;
}

void focus(MP_Params& p)
{
    footprint(p, 0.02f, 500.0f);  // a blur of 10 pixels
    p.p[1][0] = 0.5f;
    p.p[2][0] = p.p[2][1] = 0.5f;
    p.p[3][1] = 100.0f;
}

void bloom(MP_Params& p)
{
    footprint(p, 0.5f, 500.0f);
    p.p[1][0] = 0.5f;
    p.p[2][0] = 0.387097f;
    flatCurve(p, 3);
    p.p[4][1] = 100.0f;
}

void gauss(MP_Params& p, float radius)
{
    p.p[0][0] = radius;
    p.p[1][1] = 100.0f;
}

void median(MP_Params& p)
{
    p.p[0][0] = 1.0f;
    flatCurve(p, 1);
    p.p[2][1] = 100.0f;
}

void directional(MP_Params& p)
{
    p.p[0][0] = 0.8f;
    p.p[1][0] = 0.4f, p.p[1][1] = 0.55f, p.p[1][2] = 0.6f, p.p[1][3] = 0.45f;
    flatCurve(p, 2);
    p.p[3][1] = 100.0f;
    p.previewscalingfactor = 1.0f;
}

QUORREL_OP_BENCH(ChannelSmoothRadius4, "MP_calcPixelChannelSmooth", channelSmooth(p, 0.008f));
QUORREL_OP_BENCH(ChannelSmooth, "MP_calcPixelChannelSmooth", channelSmooth(p, 0.5f));
QUORREL_OP_BENCH(ChannelSmoothRadius500, "MP_calcPixelChannelSmooth", channelSmooth(p, 1.0f));
QUORREL_OP_BENCH(ImageSmooth, "MP_calcPixelImageSmooth", imageSmooth(p, 0.5f));
QUORREL_OP_BENCH(ImageSmoothRadius500, "MP_calcPixelImageSmooth", imageSmooth(p, 1.0f));
QUORREL_OP_BENCH(ColorClouds, "MP_calcPixelColorClouds", colourClouds(p, 0.5f));
QUORREL_OP_BENCH(ColorCloudsRadius500, "MP_calcPixelColorClouds", colourClouds(p, 1.0f));
QUORREL_OP_BENCH(DeNoiseBanding, "MP_calcPixelDeNoiseBanding", colourClouds(p, 1.0f));
QUORREL_DEVICE_BENCH(ColorClouds, "MP_calcPixelColorClouds", colourClouds(p, 0.5f));
QUORREL_DEVICE_BENCH(DeNoiseBanding, "MP_calcPixelDeNoiseBanding", colourClouds(p, 1.0f));
QUORREL_OP_BENCH(DeNoiseColor, "MP_calcPixelDeNoiseColor", colourNoise(p));
QUORREL_OP_BENCH(Focus, "MP_calcPixelFocus", focus(p));
QUORREL_OP_BENCH(ImageBloom, "MP_calcPixelImageBloom", bloom(p));
QUORREL_OP_BENCH(GaussSmooth01, "MP_calcPixelGaussSmooth", gauss(p, 0.1f));
QUORREL_OP_BENCH(GaussSmooth10, "MP_calcPixelGaussSmooth", gauss(p, 1.0f));
QUORREL_OP_BENCH(GaussSaturationSmooth, "MP_calcPixelGaussSaturationSmooth", gauss(p, 0.25f));
QUORREL_OP_BENCH(DeNoiseMedian, "MP_calcPixelDeNoiseMedian", median(p));
QUORREL_OP_BENCH(DirBlur, "MP_calcPixelDirBlur", directional(p));
QUORREL_OP_BENCH(DirSharpen, "MP_calcPixelDirSharpen", directional(p));

}  // namespace
