// The render routine and preset files. BM_Render10 prepares the working buffer from the image and renders a
// stack of ten operators (catalogue defaults with the first slider moved) on the 24-megapixel image
// (argument 0) and the preview (argument 1), read against BM_Memcpy and BM_MemcpyPreview; the first
// iteration grows the working buffers, later ones reuse them. BM_PresetSave20 and BM_PresetLoad20 write
// and read a 20-operator preset file, read against BM_MemcpyPresetBytes of the file's bytes.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <algorithm>
#include <cstring>
#include <map>
#include <vector>

#include "bench_image.h"
#include "render_stack.h"
#include "engine/core/settings/calc.h"
#include "engine/exec/opencl.h"
#include "model/postprocessing/postprocessing.h"
#include "model/postprocessing/render.h"

namespace {

using bench::TenOperators;

void BM_Render10(benchmark::State& state)
{
    const bench::Image16& img = state.range(0) == 0 ? bench::fullImage() : bench::previewImage();
    MP_UI_SetVerbose(0);
    CPostProcessing& stack = TenOperators();
    for (auto _ : state) {
        PrepareWorkBuffer(img.pixels.data(), img.width, img.height, img.width, img.height, false);
        stack.Process(img.width, img.height, false);
        benchmark::ClobberMemory();
    }
    bench::setMegapixels(state, img.width, img.height);
    FreeWorkBuffers();
    // The render made the OpenCL manager; it goes while Qt is still up, not among the exit handlers.
    OpenCLManager::deleteInstance();
}
BENCHMARK(BM_Render10)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);

// A preset of the ten operators twice, written into a temporary folder that goes with the fixture (a static
// one would be removed among the exit handlers, after Qt's own statics).
struct PresetFixture {
    QTemporaryDir dir;
    CPostProcessing stack;
    QString path;
    PresetFixture()
    {
        stack.m_Operators = TenOperators().m_Operators + TenOperators().m_Operators;
        path = dir.filePath("preset.ini");
        stack.SetFilePath(path);
        stack.Save(false);
    }
};

void BM_PresetSave20(benchmark::State& state)
{
    PresetFixture preset;
    for (auto _ : state) benchmark::DoNotOptimize(preset.stack.Save(false));
}
BENCHMARK(BM_PresetSave20)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_PresetLoad20(benchmark::State& state)
{
    PresetFixture preset;
    CPostProcessing read;
    read.SetFilePath(preset.path);
    for (auto _ : state) benchmark::DoNotOptimize(read.Load());
}
BENCHMARK(BM_PresetLoad20)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_MemcpyPresetBytes(benchmark::State& state)
{
    PresetFixture preset;
    QFile file(preset.path);
    file.open(QIODevice::ReadOnly);
    const QByteArray bytes = file.readAll();
    std::vector<char> dst(size_t(bytes.size()));
    for (auto _ : state) {
        std::memcpy(dst.data(), bytes.constData(), dst.size());
        benchmark::DoNotOptimize(dst.data());
        benchmark::ClobberMemory();
    }
    state.counters["bytes"] = double(bytes.size());
}
BENCHMARK(BM_MemcpyPresetBytes)->UseRealTime();

}  // namespace
