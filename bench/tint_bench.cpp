// Colour tint, red eyes, original blend and the film looks by kernel name, and the band workers that
// composite operators start themselves, on the 24-megapixel image (argument 0) and the preview
// (argument 1); read them against BM_Memcpy and BM_MemcpyPreview of the same bytes.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench_operator.h"
#include "engine/ops/colour/drivers.h"
#include "engine/ops/frame/opframe.h"

namespace {

// Times two kinds of code: whole operators run by kernel name through the macro, whose last
// argument is the statements that fill the record p, and band workers called directly. For the
// workers, runBand picks the image, builds a CompositeBuffers whose state points into its own
// vectors, lets a setup function redirect pointers, and then times the row runs alone. Allocation
// and setup therefore stay out of the measured time.
#define TINT_BENCH QUORREL_OP_BENCH

// The loop writes the pairs (0.0, 1.0), (0.2, 1.0) and so on up to (1.0, 1.0), a curve that stays
// at 1.
TINT_BENCH(ColorTint, "MP_calcPixelColorTint", p.p[0][0] = 0.4f;
           for (int i = 0; i < 12; ++i) p.p[1][i] = (i % 2) ? 1.0f : i / 10.0f; p.p[2][1] = 100.0f);
TINT_BENCH(RedEyes, "MP_calcPixelRedEyes", p.p[0][0] = 0.5f; p.p[1][1] = 100.0f);
TINT_BENCH(OriginalBlend, "MP_calcPixelOriginalBlend", p.p[0][0] = 0.8f;
           for (int i = 0; i < 12; ++i) p.p[1][i] = (i % 2) ? 1.0f : i / 10.0f; p.p[2][1] = 100.0f);
TINT_BENCH(BleachBypass, "MP_calcPixelBleachBypass", p.p[0][0] = 0.25f; p.p[1][0] = 0.5f;
           for (int i = 0; i < 12; ++i) p.p[2][i] = (i % 2) ? 1.0f : i / 10.0f; p.p[3][1] = 100.0f);
TINT_BENCH(SinCity, "MP_calcPixelSinCity", for (int i = 0; i < 12; ++i) p.p[0][i] = i / 10.0f;
           p.p[1][2] = 0.43f; p.p[1][3] = 0.2f; p.p[1][4] = 0.2f; p.p[2][1] = 100.0f);
TINT_BENCH(InvSinCity, "MP_calcPixelInvSinCity", for (int i = 0; i < 12; ++i) p.p[0][i] = i / 10.0f;
           p.p[1][2] = 0.43f; p.p[1][3] = 0.2f; p.p[1][4] = 0.2f; p.p[2][1] = 100.0f);

// The composite band workers over the whole image in MP_FrameBandCount() row bands (the histogram in eight,
// as its callers run it), with every buffer made outside the timed loop.
struct CompositeBuffers {
    std::vector<uint16_t> work, out, grey, flat;
    std::vector<uint32_t> histograms;
    // Holds raw pointers into the vectors above, so these must not be resized, and a copied struct
    // would still point at the buffers of its source.
    MP_CompositeBandState state;
    explicit CompositeBuffers(const bench::Image16& img)
        : work(img.pixels), out(img.pixels.size()), grey(img.pixels.size() / 3), flat(img.pixels.size() / 3, 40000),
          histograms(8 * 65536)
    {
        MP_FrameSetImages(state, img.width, img.height, img.pixels.data(), out.data(), nullptr);
        state.strength = 0.5f;
        state.exponent = 0.8f;
        state.opacity = 0.6f;
        state.histograms = histograms.data();
        state.luminancePlane = grey.data();
        for (size_t i = 0; i < grey.size(); ++i)
            grey[i] = img.pixels[3 * i + 1];
    }
};

// setup is a plain function pointer, so the lambdas passed to it cannot capture. A bands value of
// 0 selects MP_FrameBandCount().
void runBand(benchmark::State& state, MP_TaskFunc band, void (*setup)(CompositeBuffers&), int bands = 0)
{
    const bench::Image16& img = state.range(0) == 0 ? bench::fullImage() : bench::previewImage();
    CompositeBuffers b(img);
    setup(b);
    for (auto _ : state) {
        MP_FrameRunRows(band, MP_FrameTask(b.state), img.height, bands > 0 ? bands : MP_FrameBandCount());
        // Makes the compiler treat the workers' output as read, so the stores cannot be dropped
        // between iterations.
        benchmark::ClobberMemory();
    }
    bench::setMegapixels(state, img.width, img.height);
}

void BM_PastellColorBand(benchmark::State& state)
{
    runBand(state, MP_PastellColorBand, [](CompositeBuffers&) {});
}
void BM_WeighedRGBHistogramBand(benchmark::State& state)
{
    // Eight bands match the 8 * 65536 counters that CompositeBuffers allocates; change the two
    // together.
    runBand(state, MP_WeighedRGBHistogramBand, [](CompositeBuffers&) {}, 8);
}
void BM_WeighedRGBApplyBand(benchmark::State& state)
{
    runBand(state, MP_WeighedRGBApplyBand, [](CompositeBuffers& b) { b.state.table = b.work.data(); });
}
void BM_FlattenLuminanceFlatnessBand(benchmark::State& state)
{
    runBand(state, MP_FlattenLuminanceFlatnessBand, [](CompositeBuffers& b) { b.state.destination = b.flat.data(); });
}
void BM_FlattenLuminanceApplyBand(benchmark::State& state)
{
    runBand(state, MP_FlattenLuminanceApplyBand, [](CompositeBuffers& b) {
        // Called in setup so that its cost is not timed; flat then supplies a constant 40000 as
        // the table, without a run of the flatness band first.
        MP_FlattenLuminanceWeightTable(0.5f, 1.0f, 0.5f);
        b.state.table = b.flat.data();
        // work is this run's own copy of the pixels, so writing to it leaves the shared image as
        // it was.
        b.state.destination = b.work.data();
    });
}

BENCHMARK(BM_PastellColorBand)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WeighedRGBHistogramBand)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WeighedRGBApplyBand)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FlattenLuminanceFlatnessBand)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FlattenLuminanceApplyBand)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
