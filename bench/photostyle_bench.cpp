// Photo styles, aging, time of day and season on the 24-megapixel and the preview image, next to
// BM_Memcpy / BM_MemcpyPreview. BM_<Style> is the style through the dispatcher (repeated run: its working
// image is kept), BM_<Style>First a first run with the engine's scratch buffer released, BM_<Style>Steps
// the same steps called by hand one after another on one image: the style's own cost is the difference,
// one working-image copy or one blend pass.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench_image.h"
#include "bench_operator.h"
#include "engine/core/curves.h"
#include "engine/core/params.h"
#include "engine/ops/artwork/photostyle/chain.h"

namespace {

// The catalogue defaults of a style: its sliders, then its colour or centre block, then its layer control.
void styleRecord(MP_Params& p, std::initializer_list<float> sliders, int layer)
{
    int b = 0;
    for (float v : sliders)
        p.p[b++][0] = v;
    for (; b < layer; ++b) {
        p.p[b][0] = p.p[b][1] = 0.5f;
        p.p[b][2] = 0.63f, p.p[b][3] = 0.4f, p.p[b][4] = 0.4f;
    }
    p.p[layer][1] = 100.0f;
    p.previewscalingfactor = 1.0f;
    p.unit_kernel_multiplier = 1.0f;
    p.kernel_exponent = 1.0f;
    p.loopstep = 1;
    p.cpu_loopstep_mulitplier = 0.65f * 17.5f;
    MP_calcKernelWidths(50, &p);
}

#define STYLE_DEFAULTS(name, layer, ...) \
    void name(MP_Params& p) { styleRecord(p, {__VA_ARGS__}, layer); }
STYLE_DEFAULTS(buttercream, 4, 0.5f, 0.5f, 0.1f)
STYLE_DEFAULTS(orton, 3, 0.5f, 0.5f, 0.1f)
STYLE_DEFAULTS(holga, 4, 0.75f, 0.5f, 0.25f)
STYLE_DEFAULTS(lomo, 4, 0.5f, 0.5f, 0.15f)
STYLE_DEFAULTS(dragan, 4, 0.5f, 0.5f, 0.5f, 0.5f)
STYLE_DEFAULTS(lith, 4, 0.75f, 0.5f, 0.4f)
STYLE_DEFAULTS(infrared, 3, 0.6f, 0.5f, 0.0f)
STYLE_DEFAULTS(highKey, 5, 0.5f, 0.25f, 0.15f, 0.5f, 0.0f)
STYLE_DEFAULTS(lowKey, 4, 0.5f, 0.25f, 0.4f, 0.5f)
STYLE_DEFAULTS(cross, 6, 0.5f, 0.5f, 0.5f, 0.55f, 0.2f, 0.3f)
STYLE_DEFAULTS(indianSummer, 5, 0.6f, 0.55f, 0.65f, 0.0f, 0.0f)
STYLE_DEFAULTS(aging, 3, 0.5f, 0.5f)
STYLE_DEFAULTS(season, 1, 0.5f)
#undef STYLE_DEFAULTS

void daytime(MP_Params& p)
{
    styleRecord(p, {0.65f}, 2);
    bench::setKnots(p, 1, {0.0f, 0.0f, 0.2f, 0.5f, 0.4f, 0.8f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f});
}

// The steps of one run, as the chain handed them over (each record as it was at its call).
struct Captured {
    std::string kernel;
    MP_Params params;
};
std::vector<Captured>* captured = nullptr;

int capture(const char* kernel, int width, int height, unsigned short* source, unsigned short* destination,
            MP_Params* params)
{
    captured->push_back({kernel, *params});
    return MP_RunStyleStep(kernel, width, height, source, destination, params);
}

// The style's steps called directly one after another: the first from the source into the work image,
// the others in place on it. A style that hands no step over at these controls (its own pass is all its
// work) is timed as that pass, so the case never times an empty loop.
void runSteps(benchmark::State& state, const char* kernel, void (*set)(MP_Params&))
{
    const bench::Image16& img = state.range(0) == 0 ? bench::fullImage() : bench::previewImage();
    std::vector<uint16_t> src = img.pixels;
    std::vector<uint16_t> work(img.pixels.size());
    std::vector<Captured> steps;
    {
        // The record exactly as the style's own case fills it, luminance weights included: the steps
        // steered by luminance (focus, light and shadow) cost differently on a plane of zeros.
        auto params = std::make_unique<MP_Params>();
        bench::refill(*params, set);
        captured = &steps;
        const MP_StyleStepCall before = MP_SetStyleStepCall(capture);
        MP_calcKernelCPU(kernel, img.width, img.height, src.data(), work.data(), 6, 6, params.get(), -1, 0.0f, 1.0f);
        MP_SetStyleStepCall(before);
    }
    if (steps.empty()) {
        state.SetLabel("no chain steps: the style's own pass");
        bench::runOn(state, img, kernel, [set](MP_Params& p) { set(p); });
        bench::setMegapixels(state, img.width, img.height);
        return;
    }
    std::fill(work.begin(), work.end(), 0);
    auto record = std::make_unique<MP_Params>();
    int result = 0;
    for (auto _ : state) {
        bool first = true;
        for (const Captured& s : steps) {
            state.PauseTiming();
            *record = s.params;
            state.ResumeTiming();
            const int r = MP_RunStyleStep(s.kernel.c_str(), img.width, img.height, first ? src.data() : work.data(),
                                          work.data(), record.get());
            result = r != 0 ? r : result;
            first = false;
        }
        benchmark::ClobberMemory();
    }
    bench::checkRan(state, result, src, work);
    bench::setMegapixels(state, img.width, img.height);
}

#define PHOTOSTYLE_BENCH(Name, kernel, set)                                                                    \
    QUORREL_OP_BENCH(Name, kernel, set(p));                                                                    \
    void BM_##Name##First(benchmark::State& state) { bench::runOperatorFirst(state, kernel, set); }           \
    BENCHMARK(BM_##Name##First)->UseRealTime()->Unit(benchmark::kMillisecond);                                 \
    void BM_##Name##Steps(benchmark::State& state) { runSteps(state, kernel, set); }                           \
    BENCHMARK(BM_##Name##Steps)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond)

PHOTOSTYLE_BENCH(StyleButtercream, "MP_calcPixelStyleButtercream", buttercream);
PHOTOSTYLE_BENCH(StyleOrton, "MP_calcPixelStyleOrton", orton);
PHOTOSTYLE_BENCH(StyleHolga, "MP_calcPixelStyleHolga", holga);
PHOTOSTYLE_BENCH(StyleLomo, "MP_calcPixelStyleLomo", lomo);
PHOTOSTYLE_BENCH(StyleDragan, "MP_calcPixelStyleDragan", dragan);
PHOTOSTYLE_BENCH(StyleLithPrint, "MP_calcPixelStyleLithPrint", lith);
PHOTOSTYLE_BENCH(StyleInfrared, "MP_calcPixelStyleInfrared", infrared);
PHOTOSTYLE_BENCH(StyleHighKey, "MP_calcPixelStyleHighKey", highKey);
PHOTOSTYLE_BENCH(StyleLowKey, "MP_calcPixelStyleLowKey", lowKey);
PHOTOSTYLE_BENCH(StyleCross, "MP_calcPixelStyleCross", cross);
PHOTOSTYLE_BENCH(StyleIndianSummer, "MP_calcPixelStyleIndianSummer", indianSummer);
PHOTOSTYLE_BENCH(Aging, "MP_calcPixelAging", aging);
PHOTOSTYLE_BENCH(Yeartime, "MP_calcPixelYeartime", season);
QUORREL_OP_BENCH(Daytime, "MP_calcPixelDaytime", daytime(p));
void BM_DaytimeFirst(benchmark::State& state) { bench::runOperatorFirst(state, "MP_calcPixelDaytime", daytime); }
BENCHMARK(BM_DaytimeFirst)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
