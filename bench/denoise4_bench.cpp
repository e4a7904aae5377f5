// Gap-fill, variance, iterative, flatten and recover denoise, gradient sharpen and soften, Doppler,
// artefact removal and the local-contrast family around local contrast by kernel name, on the 24-megapixel
// image (argument 0) and the preview (argument 1), out of place; read them against BM_Memcpy and
// BM_MemcpyPreview of the same bytes. The windowed operators get the header the run-kernel operation gives
// them (bench::footprint): quality 1, the default sample rate's loop-step multiplier and the footprint of
// their radius. Recover reads its destination as the stack's current image: there it finds the picture as
// flatten at its defaults left it, put back before every run.
// Peers (bilateralFilter, an unsharp mask, detailEnhance) are timed by scripts/bench-peers.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "bench_operator.h"

namespace {

using bench::flatCurve;
using bench::footprint;

void gapfill(MP_Params& p)
{
    p.p[0][0] = 0.25f, p.p[1][0] = 0.30f, p.p[2][0] = 0.0f;
    flatCurve(p, 3);
    p.p[4][1] = 100.0f;
}

// Variance ("Radius" 0.2: r = 10) and iterative denoise at their defaults.
void variance(MP_Params& p)
{
    footprint(p, 0.2f, 50.0f);
    p.p[1][0] = 0.25f;
    flatCurve(p, 2);
    p.p[3][1] = 100.0f;
}

void iterative(MP_Params& p)
{
    footprint(p, 0.2f, 50.0f);
    p.p[1][0] = 0.334f, p.p[2][0] = 0.25f;
    flatCurve(p, 3);
    p.p[4][1] = 100.0f;
}

// Flatten and recover at their defaults: radius 50, strength 0.75 and 0.5.
void flatten(MP_Params& p, float strength)
{
    footprint(p, 1.0f, 50.0f);
    p.p[1][0] = strength;
    flatCurve(p, 2);
    p.p[3][1] = 100.0f;
}

// The current image recover works on: img after flatten at its defaults took part of its detail away, made
// once per picture.
const std::vector<uint16_t>& flattened(const bench::Image16& img)
{
    static std::map<const bench::Image16*, std::vector<uint16_t>> made;
    std::vector<uint16_t>& out = made[&img];
    if (out.empty()) {
        std::vector<uint16_t> src = img.pixels;
        out.resize(src.size());
        auto p = std::make_unique<MP_Params>();
        bench::refill(*p, [](MP_Params& q) { flatten(q, 0.75f); });
        MP_calcKernelCPU("MP_calcPixelDeNoiseFlatten", img.width, img.height, src.data(), out.data(), 6, 6, p.get(),
                         -1, 0.0f, 1.0f);
    }
    return out;
}

void BM_DeNoiseRecover(benchmark::State& state)
{
    bench::runOperator(state, "MP_calcPixelDeNoiseRecover", [](MP_Params& p) { flatten(p, 0.5f); }, flattened);
}
BENCHMARK(BM_DeNoiseRecover)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);

void gradient(MP_Params& p)
{
    footprint(p, 0.125f, 50.0f);
    p.p[1][0] = 0.5f, p.p[2][0] = 0.75f, p.p[3][0] = 0.223f;
    flatCurve(p, 4);
    p.p[5][1] = 100.0f;
}

void doppler(MP_Params& p, float quality)
{
    p.p[0][0] = quality, p.p[1][0] = 0.3f;
    flatCurve(p, 2);
    p.p[3][1] = 100.0f;
}

void artifacts(MP_Params& p, float dither)
{
    p.p[0][0] = 0.3f, p.p[1][0] = 0.3f, p.p[2][0] = dither;
    p.p[3][1] = 100.0f;
}

// The local-contrast family: radius slider, strength, curve in block `curve`, layer after it.
void contrast(MP_Params& p, float radius, float strength, int curve)
{
    footprint(p, radius, 500.0f);
    p.p[1][0] = strength;
    flatCurve(p, curve);
    p.p[curve + 1][1] = 100.0f;
}

void maskContrast(MP_Params& p, float radius)
{
    contrast(p, radius, 0.5f, 7);
    p.p[2][0] = 0.5f, p.p[3][0] = 0.2f, p.p[4][0] = 0.5f;
}

void chroma(MP_Params& p)
{
    p.p[0][0] = 0.5f, p.p[1][0] = 0.49f;
    flatCurve(p, 2);
    p.p[3][1] = 100.0f;
}

QUORREL_OP_BENCH(DeNoiseGapfill, "MP_calcPixelDeNoiseGapfill", gapfill(p));
QUORREL_OP_BENCH(DeNoiseVariance, "MP_calcPixelDeNoiseVariance", variance(p));
QUORREL_OP_BENCH(DeNoiseIterative, "MP_calcPixelDeNoiseIterative", iterative(p));
QUORREL_OP_BENCH(DeNoiseFlatten, "MP_calcPixelDeNoiseFlatten", flatten(p, 0.75f));
QUORREL_OP_BENCH(GradientHDSharpen, "MP_calcPixelGradientHDSharpen", gradient(p));
QUORREL_OP_BENCH(GradientSoften, "MP_calcPixelGradientSoften", gradient(p));
QUORREL_OP_BENCH(DopplerQuality1, "MP_calcPixelDoppler", doppler(p, 1.0f));
QUORREL_OP_BENCH(RemoveArtifactsDither, "MP_calcPixelRemoveArtifacts", artifacts(p, 0.5f));
QUORREL_OP_BENCH(MaskLocalContrast, "MP_calcPixelMaskLocalContrast", maskContrast(p, 0.5f));
QUORREL_OP_BENCH(MaskLocalContrastRadius500, "MP_calcPixelMaskLocalContrast", maskContrast(p, 1.0f));
QUORREL_OP_BENCH(VeilingGlare, "MP_calcPixelVeilingGlare", contrast(p, 0.75f, 0.5f, 2));
QUORREL_OP_BENCH(VeilingGlareRadius500, "MP_calcPixelVeilingGlare", contrast(p, 1.0f, 0.5f, 2));
QUORREL_OP_BENCH(LocalContour, "MP_calcPixelLocalContour", contrast(p, 0.2f, 0.75f, 2));
QUORREL_OP_BENCH(LocalContourRadius500, "MP_calcPixelLocalContour", contrast(p, 1.0f, 0.75f, 2));
QUORREL_OP_BENCH(ColorContrast, "MP_calcPixelColorContrast", contrast(p, 0.5f, 0.5f, 2));
QUORREL_OP_BENCH(ColorContrastRadius500, "MP_calcPixelColorContrast", contrast(p, 1.0f, 0.5f, 2));
QUORREL_OP_BENCH(BalanceChroma, "MP_calcPixelBalanceChroma", chroma(p));

}  // namespace
