// Colour lattice LUT application on the 24-megapixel image: a 17^3 and a 33^3 lattice, plain and with a
// layer blend (mode 3, multiply). Read against BM_Memcpy of the same bytes (core_bench.cpp).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "bench_image.h"
#include "bench_lattice.h"
#include "engine/core/lattice.h"
#include "engine/core/settings/calc.h"

namespace {

// The image is restored from the source outside the timed part, so every run sees the same values.
void BM_LUTtoImage(benchmark::State& state)
{
    const bench::Image16& img = bench::fullImage();
    const int n = static_cast<int>(state.range(0));
    const int layer = static_cast<int>(state.range(1));
    const std::vector<float> lat = bench::gradeLattice(n);
    std::vector<uint16_t> work(img.pixels);
    const int verbose = MP_UI_GetVerbose();
    MP_UI_SetVerbose(0);
    for (auto _ : state) {
        state.PauseTiming();
        std::memcpy(work.data(), img.pixels.data(), img.bytes());
        state.ResumeTiming();
        MP_calcLUTtoImage(img.width, img.height, n, lat.data(), layer, work.data());
        benchmark::ClobberMemory();
    }
    MP_UI_SetVerbose(verbose);
    bench::setMegapixels(state, img.width, img.height);
}
BENCHMARK(BM_LUTtoImage)->Args({17, 0})->Args({33, 0})->Args({17, 3})->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
