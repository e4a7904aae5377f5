// The iterative tone mapping, the AI styles, HDR weights, MD sharpen and the depth mask by kernel name on the
// 24-megapixel image (argument 0) and the preview (argument 1), read against BM_Memcpy and BM_MemcpyPreview.
// The network operators run with empty slots (their frame: copies, the chained operators and the blend);
// the iterative tone mapping's brilliance variant reads against four times BM_TMCorePass (one core pass
// each pass).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench_operator.h"
#include "engine/core/netslots.h"
#include "engine/core/tables.h"
#include "engine/ops/ai/aimasks.h"
#include "engine/ops/tonemap/drivers.h"

namespace {

void iterative(MP_Params& p)
{
    bench::toneMapperHeader(p);
    p.p[0][0] = 0.5f;
    p.p[1][0] = 0.65f;
    p.p[2][0] = 0.25f;
    bench::flatCurve(p, 5);
    p.p[6][1] = 100.0f;
    MP_calcKernelWidths(125, &p);
}

QUORREL_OP_BENCH(TMiterbrillance, "MP_calcPixelTMiterbrillance", iterative(p));
QUORREL_OP_BENCH(TMitercontrast, "MP_calcPixelTMitercontrast", iterative(p));
QUORREL_OP_BENCH(TMiterAI01, "MP_calcPixelTMiterAI01", iterative(p));
QUORREL_OP_BENCH(TMiterAI02, "MP_calcPixelTMiterAI02", iterative(p));
QUORREL_OP_BENCH(TMiterAI03, "MP_calcPixelTMiterAI03", iterative(p));
QUORREL_OP_BENCH(TMiterAI04, "MP_calcPixelTMiterAI04", iterative(p));
QUORREL_OP_BENCH(TMiterAIU01, "MP_calcPixelTMiterAIU01", iterative(p));
QUORREL_OP_BENCH(TMiterAIU02, "MP_calcPixelTMiterAIU02", iterative(p));
QUORREL_OP_BENCH(TMiterAIU03, "MP_calcPixelTMiterAIU03", iterative(p));
QUORREL_OP_BENCH(TMiterAIU04, "MP_calcPixelTMiterAIU04", iterative(p));

void landscape(MP_Params& p) { bench::sliders(p, {1.0f, 0.5f, 0.5f, 0.5f}, 5), bench::flatCurve(p, 4); }
void artwork(MP_Params& p) { bench::sliders(p, {1.0f, 0.6f, 0.5f, 0.4f, 0.15f}, 5); }

QUORREL_OP_BENCH(AILandscapeAutumn, "MP_calcPixelAILandscapeAutumn", landscape(p));
QUORREL_OP_BENCH(AILandscapeBW2Col, "MP_calcPixelAILandscapeBW2Col", landscape(p));
QUORREL_OP_BENCH(AILandscapeIRPurple, "MP_calcPixelAILandscapeIRPurple", landscape(p));
QUORREL_OP_BENCH(AILandscapeSunset, "MP_calcPixelAILandscapeSunset", landscape(p));
QUORREL_OP_BENCH(AILandscapeWinter, "MP_calcPixelAILandscapeWinter", landscape(p));
QUORREL_OP_BENCH(AIArtwork2, "MP_calcPixelAIArtwork2", artwork(p));
QUORREL_OP_BENCH(AIArtwork5, "MP_calcPixelAIArtwork5", artwork(p));
QUORREL_OP_BENCH(AIArtwork6, "MP_calcPixelAIArtwork6", artwork(p));
QUORREL_OP_BENCH(AIArtwork9, "MP_calcPixelAIArtwork9", artwork(p));
QUORREL_OP_BENCH(AIFairytale, "MP_calcPixelAIFairytale", bench::sliders(p, {1.0f, 0.6f, 0.3f, 0.6f}, 4));
QUORREL_OP_BENCH(AIMDSharpen, "MP_calcPixelAIMDSharpen", bench::sliders(p, {0.5f, 1.0f}, 3); bench::flatCurve(p, 2));
QUORREL_OP_BENCH(AIHDR01, "MP_calcPixelAIHDR01", p.p[2][0] = 0.5f; p.p[3][0] = 0.25f);
QUORREL_OP_BENCH(AIHDR02, "MP_calcPixelAIHDR02", p.p[2][0] = 0.5f; p.p[3][0] = 0.25f);

// One core pass at the iterative tone mapping's settings, on the caller's planes as each of its passes runs
// it (the luminance plane and the artefact weights are the pass's inputs, filled once here).
void BM_TMCorePass(benchmark::State& state)
{
    const bench::Image16& img = state.range(0) == 0 ? bench::fullImage() : bench::previewImage();
    const size_t pixels = static_cast<size_t>(img.width) * img.height;
    auto params = std::make_unique<MP_Params>();
    iterative(*params);
    std::vector<uint16_t> source(img.pixels), out(source.size());
    std::vector<uint16_t> luminance(pixels), weights(pixels * 3, 65535);
    for (size_t i = 0; i < pixels; ++i)
        luminance[i] = static_cast<uint16_t>((source[3 * i] + 2u * source[3 * i + 1] + source[3 * i + 2]) / 4u);
    for (auto _ : state) {
        MP_calcTMCorePass(img.width, img.height, source.data(), out.data(), 6, 6, params.get(), luminance.data(),
                          weights.data());
        benchmark::ClobberMemory();
    }
    bench::setMegapixels(state, img.width, img.height);
}
BENCHMARK(BM_TMCorePass)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);

// The depth mask with an empty slot refuses at once; this times its table and conversion with a slot of a
// 1 x 1 network.
void BM_AIDepthMask(benchmark::State& state)
{
    const bench::Image16& img = state.range(0) == 0 ? bench::fullImage() : bench::previewImage();
    MP_UI_SetAINet(100, 1, 1, 3, 1, 1, 3, 3, 3, 3, 3, 3, 0, 0, 0, 0, 0, 0, 1);
    std::vector<uint16_t> mask(static_cast<size_t>(img.width) * img.height);
    for (auto _ : state) {
        MP_calcAIDepthMask(0.5f, 0.5f, img.width, img.height, img.pixels.data(), mask.data(), nullptr, -1, 0.0f,
                           0.0f);
        benchmark::ClobberMemory();
    }
    MP_UI_FreeAINet(100);
    bench::setMegapixels(state, img.width, img.height);
}
BENCHMARK(BM_AIDepthMask)->Arg(0)->Arg(1)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
