// Writing and loading the 24-megapixel 16-bit image: the image writer's 16-bit TIFF (uncompressed and
// LZW), 16-bit PNG, 8-bit JPEG and half-float EXR, next to a memcpy and a plain file write of the same
// bytes; a 16-bit TIFF and a JPEG loaded through the load road into a one-image series; and the whole road
// of a bracket of three 16-bit TIFFs (load, shift alignment, merge at both sizes, first render of the
// preview) with the re-merge of the preview after a slider change. The files go to a temporary folder
// (page cache), so the ratios show encoding and decoding, not the disk.
#include <FreeImage.h>
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "bench_image.h"
#include "engine/core/settings.h"
#include "engine/core/tables.h"
#include "model/loading/image_writer.h"
#include "model/postprocessing/postprocessing.h"
#include "model/postprocessing/render.h"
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

// Three frames of the generated image at -1, 0 and +1 EV (values scaled and clipped), the brighter ones
// shifted by a few pixels, as 16-bit TIFFs.
QStringList bracketFiles()
{
    static QStringList paths;
    if (!paths.isEmpty()) return paths;
    const bench::Image16& img = bench::fullImage();
    std::vector<uint16_t> frame(img.pixels.size());
    const double gains[3] = {0.5, 1.0, 2.0};
    for (int k = 0; k < 3; ++k) {
        const int shift = 3 * k;
        for (int y = 0; y < img.height; ++y)
            for (int x = 0; x < img.width; ++x) {
                const int sx = std::min(img.width - 1, x + shift), sy = std::min(img.height - 1, y + shift / 2);
                for (int c = 0; c < 3; ++c) {
                    const double v = img.pixels[(size_t(sy) * img.width + size_t(sx)) * 3 + size_t(c)] * gains[k];
                    frame[(size_t(y) * img.width + size_t(x)) * 3 + size_t(c)] = uint16_t(std::min(v, 65535.0));
                }
            }
        SImageWriteRequest request;
        request.path = folder().filePath(QStringLiteral("bracket_%1.tiff").arg(k));
        request.pixels = frame.data();
        request.width = img.width;
        request.height = img.height;
        if (!SaveImageFile(request, SFileFormatOptions())) return {};
        paths << request.path;
    }
    return paths;
}

void loadBracket(CExposureSeries& series, const QStringList& paths)
{
    float parameters[11][256] = {};
    parameters[0][0] = 0.01f, parameters[1][0] = 0.5f, parameters[3][0] = 0.5f, parameters[4][0] = 0.2f;
    series.SetMergeSettings(QStringLiteral("MP_calcPixelFastHDRentropy"), &parameters[0][0], SFusionSettings());
    VecSExp requests;
    for (const QString& p : paths) requests.push_back(SExp{p, nullptr, -1.0f});
    series.Load(requests);
}

// Load + align (shift) + merge at preview and full size + the first render of the preview.
void BM_BracketRoadTiff16_3x24MP(benchmark::State& state)
{
    MP_InitLookupTables();
    SRawDevelopmentSettings settings;
    settings.rawJpgPreviewLuminance = false;
    settings.alignmentGroup = true;
    settings.alignDisplacement = true;
    SetCurrentRawSettings(settings);
    const int verbose = MP_UI_GetVerbose();
    MP_UI_SetVerbose(0);
    const QStringList paths = bracketFiles();
    if (paths.size() != 3) {
        state.SkipWithError("no bracket to load");
        return;
    }
    const bool preview = PreviewMode();
    SetPreviewMode(false);
    CPostProcessing stack;
    for (auto _ : state) {
        CExposureSeries series;
        loadBracket(series, paths);
        if (series.Count() != 3 || series.m_pPreview == nullptr) state.SkipWithError("the bracket did not merge");
        int w = 0, h = 0;
        stack.SetExposureSeries(&series);
        if (PrepareWorkBuffer(series.m_pPreview, series.m_iPreviewWidth, series.m_iPreviewHeight, series.m_iPreviewWidth,
                              series.m_iPreviewHeight, false)) {
            stack.Process(series.m_iWidth, series.m_iHeight, false);
            GetWorkBuffer(false, &w, &h);
        }
        stack.SetExposureSeries(nullptr);
    }
    SetPreviewMode(preview);
    MP_UI_SetVerbose(verbose);
    bench::setMegapixels(state, 3 * bench::kFullWidth, bench::kFullHeight);
}

// A slider of the HDR operator dock moved: the preview re-merged from the kept sources and rendered.
void BM_BracketSliderReMergePreview(benchmark::State& state)
{
    MP_InitLookupTables();
    SRawDevelopmentSettings settings;
    settings.rawJpgPreviewLuminance = false;
    SetCurrentRawSettings(settings);
    const int verbose = MP_UI_GetVerbose();
    MP_UI_SetVerbose(0);
    const QStringList paths = bracketFiles();
    const bool preview = PreviewMode();
    SetPreviewMode(true);
    CExposureSeries series;
    loadBracket(series, paths);
    if (series.Count() != 3) {
        state.SkipWithError("the bracket did not load");
        SetPreviewMode(preview);
        return;
    }
    CPostProcessing stack;
    float dayNight = 0.5f;
    for (auto _ : state) {
        series.ResetMergeData();
        dayNight = dayNight == 0.5f ? 0.6f : 0.5f;
        series.m_HDRParameters[3][0] = dayNight;
        series.CalculateHDR(false, true);
        int w = 0, h = 0;
        stack.SetExposureSeries(&series);
        if (PrepareWorkBuffer(series.m_pPreview, series.m_iPreviewWidth, series.m_iPreviewHeight, series.m_iPreviewWidth,
                              series.m_iPreviewHeight, false)) {
            stack.Process(series.m_iWidth, series.m_iHeight, false);
            GetWorkBuffer(false, &w, &h);
        }
        stack.SetExposureSeries(nullptr);
    }
    SetPreviewMode(preview);
    MP_UI_SetVerbose(verbose);
    bench::setMegapixels(state, series.m_iPreviewWidth, series.m_iPreviewHeight);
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
BENCHMARK(BM_BracketRoadTiff16_3x24MP)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_BracketSliderReMergePreview)->UseRealTime()->Unit(benchmark::kMillisecond);
