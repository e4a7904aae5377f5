// The LUT stage on the 24-megapixel image: grading a 64-point lattice by the area's settings and mapping
// the image through it (a fresh snapshot every run, so the grading is paid every time), and the same
// with the graded lattice kept (what every render after the first pays). Reading and writing a 64-point
// ".cube" file. The LUT makers: the difference lattice of a 24-megapixel pair (next to BM_LUTMemcpyPair,
// a memcpy of both pictures), the LUT from a 24-megapixel file (reading it at 1000 x 1000 and the fixed
// analysis), a 256-level Hald picture made and mapped, and one variant of the database browser at
// preview size. Read against BM_Memcpy of the same bytes (core_bench.cpp).
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "bench_image.h"
#include "bench_lattice.h"
#include "engine/core/settings/calc.h"
#include "engine/core/lattice.h"
#include "engine/core/services/display.h"
#include "model/loading/image_reading.h"
#include "model/loading/image_writer.h"
#include "model/lut/cube_file.h"
#include "model/lut/hald.h"
#include "model/lut/lut_from_image.h"
#include "model/lut/lut_from_images.h"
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

// The processed picture of the difference benchmarks: the unprocessed one through a curve.
const std::vector<uint16_t>& processedFull()
{
    static const std::vector<uint16_t> processed = [] {
        const bench::Image16& img = bench::fullImage();
        std::vector<uint16_t> p(img.pixels.size());
        for (size_t i = 0; i < p.size(); ++i) p[i] = uint16_t(std::sqrt(double(img.pixels[i]) / 65535.0) * 65535.0);
        return p;
    }();
    return processed;
}

void BM_LUTMemcpyPair(benchmark::State& state)
{
    const bench::Image16& img = bench::fullImage();
    const std::vector<uint16_t>& processed = processedFull();
    std::vector<uint16_t> a(img.pixels.size(), 1), b(img.pixels.size(), 1);  // touched before timing
    for (auto _ : state) {
        std::memcpy(a.data(), img.pixels.data(), img.bytes());
        std::memcpy(b.data(), processed.data(), img.bytes());
        benchmark::ClobberMemory();
    }
    bench::setMegapixels(state, img.width, img.height);
}
BENCHMARK(BM_LUTMemcpyPair)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_LUTFromDifference(benchmark::State& state)
{
    const bench::Image16& img = bench::fullImage();
    const std::vector<uint16_t>& processed = processedFull();
    std::vector<float> lattice(size_t(3) * lut_from_images::kPoints);
    for (auto _ : state) {
        lut_from_images::CDifferenceLattice d;
        d.Start();
        d.FirstPass(img.pixels.data(), processed.data(), img.width, img.height);
        d.ExposurePasses(img.pixels.data(), processed.data(), img.width, img.height);
        d.Fill();
        d.Result(lattice.data());
        benchmark::ClobberMemory();
    }
    bench::setMegapixels(state, img.width, img.height);
}
BENCHMARK(BM_LUTFromDifference)->UseRealTime()->Unit(benchmark::kMillisecond);

// Reading a 24-megapixel JPEG at 1000 x 1000 and making a 64-point LUT of it; range(0) 0 times only the
// analysis and the lattice of the copy.
void BM_LUTFromImage(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.jpg"));
    const bench::Image16& img = bench::fullImage();
    SImageWriteRequest request;
    request.path = path;
    request.pixels = img.pixels.data();
    request.width = img.width;
    request.height = img.height;
    SaveImageFile(request, SFileFormatOptions());
    const int side = lut_from_image::kWorkSide;
    std::vector<uint16_t> work(size_t(3) * lut_from_image::kWorkPixels);
    LoadImageToBuffer(path, side, side, work.data(), work.size(), nullptr, nullptr, false);
    std::vector<float> lattice(size_t(3) * 64 * 64 * 64);
    for (auto _ : state) {
        if (state.range(0) != 0) LoadImageToBuffer(path, side, side, work.data(), work.size(), nullptr, nullptr, false);
        const auto analysis = lut_from_image::Analyse(work.data(), lut_from_image::kWorkPixels, 64);
        lut_from_image::BuildLattice(analysis, lut_from_image::eType2, lattice.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_LUTFromImage)->Arg(1)->Arg(0)->UseRealTime()->Unit(benchmark::kMillisecond);

// The identity picture of 256 points (4096 x 4096) mapped through a 64-point lattice, as the Hald export
// makes it before writing.
void BM_HaldExport256(benchmark::State& state)
{
    const std::vector<float> lattice = bench::gradeLattice(64);
    std::vector<uint16_t> picture(size_t(3) * 4096 * 4096);
    const int verbose = MP_UI_GetVerbose();
    MP_UI_SetVerbose(0);
    for (auto _ : state) {
        hald::FillIdentity(256, picture.data());
        MP_calcLUTtoImage(4096, 4096, 64, lattice.data(), 0, picture.data());
        benchmark::ClobberMemory();
    }
    MP_UI_SetVerbose(verbose);
    bench::setMegapixels(state, 4096, 4096);
}
BENCHMARK(BM_HaldExport256)->UseRealTime()->Unit(benchmark::kMillisecond);

// One variant of the database browser: the entry's file read, graded and laid over the preview-size
// picture, and the 8-bit copy the browser receives.
void BM_LUTBrowserVariant(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("entry.cube"));
    cube::WriteFile(path, 33, QStringLiteral("Entry"), bench::gradeLattice(33).data());
    const bench::Image16& img = bench::previewImage();
    std::vector<uint16_t> work(img.pixels.size());
    std::vector<unsigned char> rgb(size_t(3) * img.width * img.height);
    const int verbose = MP_UI_GetVerbose();
    MP_UI_SetVerbose(0);
    CLUTStage stage;
    for (auto _ : state) {
        std::memcpy(work.data(), img.pixels.data(), img.bytes());
        cube::SReadResult read = cube::ReadFile(path);
        auto snapshot = std::make_shared<lut::SLUTSnapshot>();
        snapshot->size = read.sizeFound;
        snapshot->lattice = std::move(read.lattice);
        snapshot->settings = lut::SLUTSettings::Defaults();
        stage.Apply(snapshot, true, img.width, img.height, work.data());
        MP_ConvertRGB48ToRGB24(img.width, img.height, img.width, img.height, work.data(), rgb.data());
        benchmark::ClobberMemory();
    }
    MP_UI_SetVerbose(verbose);
    bench::setMegapixels(state, img.width, img.height);
}
BENCHMARK(BM_LUTBrowserVariant)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
