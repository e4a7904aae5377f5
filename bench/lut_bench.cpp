// The LUT stage on the 24-megapixel image: grading a 64-point lattice by the area's settings and mapping
// the image through it (a fresh snapshot every run, so the grading is paid every time), and the same
// with the graded lattice kept (what every render after the first pays). Reading and writing a 64-point
// ".cube" file. Read against BM_Memcpy of the same bytes (core_bench.cpp).
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "bench_image.h"
#include "bench_lattice.h"
#include "engine/core/settings/calc.h"
#include "model/lut/cube_file.h"
#include "model/lut/lut_stage.h"

namespace {

// A snapshot with a few settings moved, so the grading runs several of its steps.
std::shared_ptr<const lut::SLUTSnapshot> snapshotOf(const std::vector<float>& lattice)
{
    auto s = std::make_shared<lut::SLUTSnapshot>();
    s->size = 64;
    s->lattice = lattice;
    s->settings = lut::SLUTSettings::Defaults();
    s->settings.sliders[1] = 0.6f;   // brightness
    s->settings.sliders[3] = 0.55f;  // saturation
    s->settings.sliders[12] = 0.4f;  // colour temperature
    s->settings.sliders[51] = 0.3f;  // protect lights
    return s;
}

// range(0): 1 grades afresh in every run, 0 keeps the graded lattice.
void BM_LUTStage(benchmark::State& state)
{
    const bench::Image16& img = bench::fullImage();
    const std::vector<float> lattice = bench::gradeLattice(64);
    std::vector<uint16_t> work(img.pixels);
    const int verbose = MP_UI_GetVerbose();
    MP_UI_SetVerbose(0);
    CLUTStage stage;
    auto snapshot = snapshotOf(lattice);
    for (auto _ : state) {
        state.PauseTiming();
        std::memcpy(work.data(), img.pixels.data(), img.bytes());
        if (state.range(0) != 0) snapshot = snapshotOf(lattice);
        state.ResumeTiming();
        stage.Apply(snapshot, true, img.width, img.height, work.data());
        benchmark::ClobberMemory();
    }
    MP_UI_SetVerbose(verbose);
    bench::setMegapixels(state, img.width, img.height);
}
BENCHMARK(BM_LUTStage)->Arg(1)->Arg(0)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_CubeWrite64(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.cube"));
    const std::vector<float> lattice = bench::gradeLattice(64);
    for (auto _ : state) benchmark::DoNotOptimize(cube::WriteFile(path, 64, QStringLiteral("Bench"), lattice.data()));
}
BENCHMARK(BM_CubeWrite64)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_CubeRead64(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.cube"));
    const std::vector<float> lattice = bench::gradeLattice(64);
    cube::WriteFile(path, 64, QStringLiteral("Bench"), lattice.data());
    for (auto _ : state) benchmark::DoNotOptimize(cube::ReadFile(path).sizeFound);
}
BENCHMARK(BM_CubeRead64)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
