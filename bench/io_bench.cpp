// Writing and loading the 24-megapixel 16-bit image: the image writer's 16-bit TIFF (uncompressed and
// LZW), 16-bit PNG, 8-bit JPEG and half-float EXR, next to a memcpy and a plain file write of the same
// bytes; and a 16-bit TIFF and a JPEG loaded through the load road into a one-image series. The files go
// to a temporary folder (page cache), so the ratios show encoding and decoding, not the disk.
#include <FreeImage.h>
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>
#include <cstring>
#include <memory>
#include <vector>

#include "bench_image.h"
#include "engine/core/settings.h"
#include "engine/core/tables.h"
#include "model/loading/image_writer.h"
#include "model/model_services.h"
#include "model/raw_settings.h"
#include "model/series.h"

namespace {

QTemporaryDir& folder()
{
    static QTemporaryDir dir;
    return dir;
}

bool writeImage(const QString& name, const SFileFormatOptions& options)
{
    const bench::Image16& img = bench::fullImage();
    SImageWriteRequest request;
    request.path = folder().filePath(name);
    request.pixels = img.pixels.data();
    request.width = img.width;
    request.height = img.height;
    return SaveImageFile(request, options);
}

void BM_IoMemcpy24MP(benchmark::State& state) { bench::memcpyOf(state, bench::fullImage()); }

void BM_IoPlainFileWrite24MP(benchmark::State& state)
{
    const bench::Image16& img = bench::fullImage();
    const QString path = folder().filePath(QStringLiteral("plain.raw"));
    for (auto _ : state) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(reinterpret_cast<const char*>(img.pixels.data()), qint64(img.bytes())) != qint64(img.bytes()))
            state.SkipWithError("plain write failed");
    }
    bench::setMegapixels(state, img.width, img.height);
}

void writeCase(benchmark::State& state, const char* name, int tifCompression)
{
    SFileFormatOptions options;
    options.tifCompression = tifCompression;
    const int verbose = MP_UI_GetVerbose();
    MP_UI_SetVerbose(0);
    for (auto _ : state)
        if (!writeImage(QLatin1String(name), options)) state.SkipWithError("the writer failed");
    MP_UI_SetVerbose(verbose);
    bench::setMegapixels(state, bench::kFullWidth, bench::kFullHeight);
}

void BM_WriteTiff16Uncompressed24MP(benchmark::State& state) { writeCase(state, "w.tiff", 0); }
void BM_WriteTiff16Lzw24MP(benchmark::State& state) { writeCase(state, "w.tiff", 3); }
void BM_WritePng16_24MP(benchmark::State& state) { writeCase(state, "w.png", 2); }
void BM_WriteJpeg8_24MP(benchmark::State& state) { writeCase(state, "w.jpg", 0); }
void BM_WriteExrHalf24MP(benchmark::State& state) { writeCase(state, "w.exr", 0); }

void loadCase(benchmark::State& state, const char* name)
{
    MP_InitLookupTables();
    SRawDevelopmentSettings off;
    off.rawJpgPreviewLuminance = false;
    SetCurrentRawSettings(off);
    const int verbose = MP_UI_GetVerbose();
    MP_UI_SetVerbose(0);
    const QString path = folder().filePath(QLatin1String(name));
    if (!QFile::exists(path) && !writeImage(QLatin1String(name), SFileFormatOptions())) {
        state.SkipWithError("no file to load");
        return;
    }
    for (auto _ : state) {
        CExposureSeries series;
        VecSExp requests{SExp{path, nullptr, -1.0f}};
        series.Load(requests);
        if (series.Count() != 1) state.SkipWithError("the file did not load");
    }
    MP_UI_SetVerbose(verbose);
    bench::setMegapixels(state, bench::kFullWidth, bench::kFullHeight);
}

void BM_LoadRoadTiff16_24MP(benchmark::State& state) { loadCase(state, "l.tiff"); }
void BM_LoadRoadJpeg24MP(benchmark::State& state) { loadCase(state, "l.jpg"); }

}  // namespace

BENCHMARK(BM_IoMemcpy24MP)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IoPlainFileWrite24MP)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteTiff16Uncompressed24MP)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteTiff16Lzw24MP)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WritePng16_24MP)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteJpeg8_24MP)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteExrHalf24MP)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadRoadTiff16_24MP)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadRoadJpeg24MP)->UseRealTime()->Unit(benchmark::kMillisecond);
