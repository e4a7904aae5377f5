// Geometry operators, edge enhancers and the weighted black and white point on the 24-megapixel and the
// preview image, next to BM_Memcpy / BM_MemcpyPreview; Rotate and ChromaticMove also on the benchmark
// window's 768 x 768 picture. Peers doing the same mapping: scripts/bench-peers.d/geometry.sh.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench_image.h"
#include "bench_operator.h"
#include "engine/core/curves.h"
#include "engine/core/params.h"
#include "engine/core/tables.h"
#include "engine/exec/dispatcher.h"

namespace {

void centre(MP_Params& p, int block)
{
    p.p[block][0] = 0.5f;
    p.p[block][1] = 0.5f;
}

// The enhancers as the run-kernel operation prepares them: preview scale 1, loop step 1 with its divisor
// 0.65 x 17.5, and the footprint of the radius; after the engine's lookup tables (the spatial weights)
// exist, since without them every weight is 0 and each pixel keeps its source.
void enhancer(MP_Params& p, float radius, int layer)
{
    static const bool tables = (MP_InitLookupTables(), true);
    (void)tables;
    p.p[0][0] = radius;
    p.p[1][0] = 0.6f;
    p.p[2][0] = 0.1f;
    p.p[layer][1] = 100.0f;
    p.previewscalingfactor = 1.0f;
    p.unit_kernel_multiplier = 1.0f;
    p.kernel_exponent = 1.0f;
    p.loopstep = 1;
    p.cpu_loopstep_mulitplier = 0.65f * 17.5f;
    MP_calcKernelWidths(static_cast<int>(radius * 500.0f), &p);
    bench::setKnots(p, 3, {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f});
}

}  // namespace

QUORREL_OP_BENCH(Offset, "MP_calcPixelOffset", bench::sliders(p, {0.3f, 0.7f}, 2));
QUORREL_OP_BENCH(HorMirror, "MP_calcPixelHorMirror", bench::sliders(p, {0.0f}, 2); centre(p, 1));
QUORREL_OP_BENCH(VerMirror, "MP_calcPixelVerMirror", bench::sliders(p, {1.0f}, 2); centre(p, 1));
QUORREL_OP_BENCH(AddFrame, "MP_calcPixelAddFrame", bench::sliders(p, {0.9f}, 2); centre(p, 1));
QUORREL_OP_BENCH(Rotate, "MP_calcPixelRotate", bench::sliders(p, {0.45f, 0.5f, 0.1f}, 4); centre(p, 3));
QUORREL_OP_BENCH(Horizon, "MP_calcPixelHorizon", bench::sliders(p, {0.6f, 0.1f}, 3); centre(p, 2));
QUORREL_OP_BENCH(Twirl, "MP_calcPixelTwirl", bench::sliders(p, {0.5f, 0.7f, 0.0f}, 4); centre(p, 3));
QUORREL_OP_BENCH(Trapez, "MP_calcPixelTrapez", bench::sliders(p, {0.3f, 0.6f, 0.5f, 0.5f}, 4));
QUORREL_OP_BENCH(Perspective, "MP_calcPixelPerspective", bench::sliders(p, {0.3f, 0.6f, 0.1f}, 4); centre(p, 3));
QUORREL_OP_BENCH(Scissor, "MP_calcPixelScissor", bench::sliders(p, {0.6f, 0.5f, 0.1f}, 4); centre(p, 3));
QUORREL_OP_BENCH(Stretch, "MP_calcPixelStretch", bench::sliders(p, {0.3f, 0.5f, 0.0f}, 4); centre(p, 3));
QUORREL_OP_BENCH(LensCorrection, "MP_calcPixelLensCorrection", bench::sliders(p, {0.3f}, 2); centre(p, 1));
QUORREL_OP_BENCH(ChromaticMove, "MP_calcPixelChromaticMove", bench::sliders(p, {0.3f, 1.0f, 0.0f, 0.0f}, 5); centre(p, 4));
QUORREL_OP_BENCH(Magnet, "MP_calcPixelMagnet", bench::sliders(p, {0.25f, 0.5f, 0.0f}, 4); centre(p, 3));
QUORREL_OP_BENCH(Airbag, "MP_calcPixelAirbag", bench::sliders(p, {0.25f, 0.0f}, 3); centre(p, 2));
QUORREL_OP_BENCH(Enhance, "MP_calcPixelEnhance", enhancer(p, 0.7f, 4));
QUORREL_OP_BENCH(EnhanceRadius500, "MP_calcPixelEnhance", enhancer(p, 1.0f, 4));
QUORREL_OP_BENCH(ColorEnhance, "MP_calcPixelColorEnhance", enhancer(p, 0.7f, 4); p.p[3][2] = p.p[3][3] = 1.0f);
QUORREL_OP_BENCH(ArtworkEnhance, "MP_calcPixelArtworkEnhance", enhancer(p, 0.5f, 2));
QUORREL_OP_BENCH(ArtworkEnhanceRadius500, "MP_calcPixelArtworkEnhance", enhancer(p, 1.0f, 2));
QUORREL_OP_BENCH(ColorEnhanceRadius500, "MP_calcPixelColorEnhance", enhancer(p, 1.0f, 4); p.p[3][2] = p.p[3][3] = 1.0f);
QUORREL_OP_BENCH(WeighedBW, "MP_calcPixelWeighedBW", bench::sliders(p, {0.1f}, 1));
QUORREL_OP_BENCH(HalfWeighedBW, "MP_calcPixelHalfWeighedBW", bench::sliders(p, {0.5f}, 1));

namespace {

// The benchmark window's picture size.
void runWindow(benchmark::State& state, const char* kernel, void (*set)(MP_Params&))
{
    static const bench::Image16 img = bench::makeImage(768, 768);
    std::vector<uint16_t> work = img.pixels;
    for (auto _ : state) {
        MP_Params p{};
        p.lumr = p.lumb = 0.3333f;
        p.lumg = 0.3334f;
        set(p);
        MP_calcKernelCPU(kernel, img.width, img.height, work.data(), work.data(), 6, 6, &p, -1, 0.0f, 1.0f);
        benchmark::ClobberMemory();
    }
    bench::setMegapixels(state, img.width, img.height);
}

void BM_RotateWindow(benchmark::State& state)
{
    runWindow(state, "MP_calcPixelRotate", [](MP_Params& p) {
        bench::sliders(p, {0.45f, 0.5f, 0.1f}, 4);
        centre(p, 3);
    });
}
BENCHMARK(BM_RotateWindow)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_ChromaticMoveWindow(benchmark::State& state)
{
    runWindow(state, "MP_calcPixelChromaticMove", [](MP_Params& p) {
        bench::sliders(p, {0.3f, 1.0f, 0.0f, 0.0f}, 5);
        centre(p, 4);
    });
}
BENCHMARK(BM_ChromaticMoveWindow)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
