// Writing and loading the 24-megapixel 16-bit image: the image writer's 16-bit TIFF (uncompressed and
// LZW), 16-bit PNG, 8-bit JPEG and half-float EXR, next to a memcpy and a plain file write of the same
// bytes; a 16-bit TIFF and a JPEG loaded through the load road into a one-image series; and the whole road
// of a bracket of three 16-bit TIFFs (load, shift alignment, merge at both sizes, first render of the
// preview) with the re-merge of the preview after a slider change, the load stage of the bracket at
// 24 and 96 megapixels, and a series of 64 frames of 6 megapixels. The files go to a temporary folder
// (page cache), so the ratios show encoding and decoding, not the disk.
#include <FreeImage.h>
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "bench_image.h"
#include "engine/core/mathutil.h"
#include "engine/core/settings.h"
#include "engine/core/tables.h"
#include "model/loading/image_writer.h"
#include "model/loading/load_threads.h"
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
    off.alignmentGroup = off.alignDisplacement = false;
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

// Three frames of a generated width x height image at -1, 0 and +1 EV (values scaled and clipped), the
// brighter ones shifted by a few pixels, as 16-bit TIFFs named after their size.
QStringList bracketFiles(int width, int height)
{
    static std::map<std::pair<int, int>, QStringList> written;
    QStringList& paths = written[{width, height}];
    if (!paths.isEmpty()) return paths;
    const bench::Image16 img = width == bench::kFullWidth && height == bench::kFullHeight
                                   ? bench::Image16()
                                   : bench::makeImage(width, height);
    const bench::Image16& base = img.pixels.empty() ? bench::fullImage() : img;
    std::vector<uint16_t> frame(base.pixels.size());
    const double gains[3] = {0.5, 1.0, 2.0};
    for (int k = 0; k < 3; ++k) {
        const int shift = 3 * k;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const int sx = std::min(width - 1, x + shift), sy = std::min(height - 1, y + shift / 2);
                for (int c = 0; c < 3; ++c) {
                    const double v = base.pixels[(size_t(sy) * width + size_t(sx)) * 3 + size_t(c)] * gains[k];
                    frame[(size_t(y) * width + size_t(x)) * 3 + size_t(c)] = uint16_t(std::min(v, 65535.0));
                }
            }
        SImageWriteRequest request;
        request.path = folder().filePath(QStringLiteral("bracket_%1x%2_%3.tiff").arg(width).arg(height).arg(k));
        request.pixels = frame.data();
        request.width = width;
        request.height = height;
        if (!SaveImageFile(request, SFileFormatOptions())) {
            paths.clear();
            return {};
        }
        paths << request.path;
    }
    return paths;
}

// The resident memory of this process in MB: its current size (VmRSS) or its peak since the last
// ResetPeakMemory (VmHWM).
double ResidentMB(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0.0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field)) return line.mid(int(std::strlen(field))).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0.0;
}

void ResetPeakMemory()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly)) clear.write("5");
}

// The settings of a bracket load in the main window: the shift alignment on or off, no picture luminance
// from the RAW preview, no messages.
struct BracketSettings {
    explicit BracketSettings(bool align, bool preview)
    {
        MP_InitLookupTables();
        SRawDevelopmentSettings settings;
        settings.rawJpgPreviewLuminance = false;
        settings.alignmentGroup = align;
        settings.alignDisplacement = align;
        SetCurrentRawSettings(settings);
        MP_UI_SetVerbose(0);
        SetPreviewMode(preview);
    }
    ~BracketSettings()
    {
        SetPreviewMode(savedPreview);
        MP_UI_SetVerbose(savedVerbose);
    }
    const bool savedPreview = PreviewMode();
    const int savedVerbose = MP_UI_GetVerbose();
};

void loadBracket(CExposureSeries& series, const QStringList& paths)
{
    float parameters[11][256] = {};
    parameters[0][0] = 0.01f, parameters[1][0] = 0.5f, parameters[3][0] = 0.5f, parameters[4][0] = 0.2f;
    series.SetMergeSettings(QStringLiteral("MP_calcPixelFastHDRentropy"), &parameters[0][0], SFusionSettings());
    VecSExp requests;
    for (const QString& p : paths) requests.push_back(SExp{p, nullptr, -1.0f});
    series.Load(requests);
}

// The first render of the series' merged preview through the operator stack, as the main window shows it
// after a merge; false when the work buffer could not be had.
bool renderPreview(CPostProcessing& stack, CExposureSeries& series)
{
    stack.SetExposureSeries(&series);
    const bool prepared = PrepareWorkBuffer(series.m_pPreview, series.m_iPreviewWidth, series.m_iPreviewHeight,
                                            series.m_iPreviewWidth, series.m_iPreviewHeight, false);
    if (prepared) stack.Process(series.m_iWidth, series.m_iHeight, false);
    int w = 0, h = 0;
    const uint16_t* rendered = GetWorkBuffer(false, &w, &h);
    stack.SetExposureSeries(nullptr);
    return prepared && rendered != nullptr && w == series.m_iPreviewWidth && h == series.m_iPreviewHeight;
}

// The check after a bracket case: three exposures in the series, and a merged preview that is none of
// the frames' previews (a merge that copied one frame, or wrote nothing, did not run the work). The
// reason of the failure, or null.
const char* mergeFailure(const CExposureSeries& series, bool rendered)
{
    const size_t samples = size_t(series.m_iPreviewWidth) * size_t(series.m_iPreviewHeight) * 3;
    if (series.Count() != 3 || series.m_pPreview == nullptr || samples == 0) return "the bracket did not merge";
    const uint16_t* merged = series.m_pPreview;
    for (int k = 0; k < series.Count(); ++k) {
        const uint16_t* frame = series.Exposure(k)->m_pPreview;
        if (frame != nullptr && std::equal(merged, merged + samples, frame)) return "the merged preview is one of the frames";
    }
    if (std::all_of(merged, merged + samples, [](uint16_t v) { return v == 0; })) return "the merge wrote nothing";
    return rendered ? nullptr : "the preview did not render";
}

// Load + align (shift) + merge at preview and full size + the first render of the preview; the process's
// peak resident memory during the road (PeakMB) beside its size before (BaseMB, the generated images).
void BM_BracketRoadTiff16_3x24MP(benchmark::State& state)
{
    const QStringList paths = bracketFiles(bench::kFullWidth, bench::kFullHeight);
    if (paths.size() != 3) {
        state.SkipWithError("no bracket to load");
        return;
    }
    BracketSettings settings(true, false);
    CPostProcessing stack;
    double base = 0.0, peak = 0.0;
    const char* failure = nullptr;
    for (auto _ : state) {
        base = ResidentMB("VmRSS:");
        ResetPeakMemory();
        CExposureSeries series;
        loadBracket(series, paths);
        const bool rendered = renderPreview(stack, series);
        peak = std::max(peak, ResidentMB("VmHWM:"));
        state.PauseTiming();
        if (failure == nullptr) failure = mergeFailure(series, rendered);
        state.ResumeTiming();
    }
    if (failure != nullptr) state.SkipWithError(failure);
    state.counters["BaseMB"] = base;
    state.counters["PeakMB"] = peak;
    bench::setMegapixels(state, 3 * bench::kFullWidth, bench::kFullHeight);
}

// A slider of the HDR operator dock moved: the preview re-merged from the kept sources and rendered.
void BM_BracketSliderReMergePreview(benchmark::State& state)
{
    const QStringList paths = bracketFiles(bench::kFullWidth, bench::kFullHeight);
    BracketSettings settings(false, true);
    CExposureSeries series;
    loadBracket(series, paths);
    if (series.Count() != 3) {
        state.SkipWithError("the bracket did not load");
        return;
    }
    CPostProcessing stack;
    float dayNight = 0.5f;
    bool rendered = true;
    for (auto _ : state) {
        series.ResetMergeData();
        dayNight = dayNight == 0.5f ? 0.6f : 0.5f;
        series.m_HDRParameters[3][0] = dayNight;
        series.CalculateHDR(false, true);
        rendered = renderPreview(stack, series) && rendered;
    }
    if (const char* failure = mergeFailure(series, rendered)) state.SkipWithError(failure);
    bench::setMegapixels(state, series.m_iPreviewWidth, series.m_iPreviewHeight);
}

// Minor page faults so far of this process and of its waited-for children (the decoders).
struct SFaults {
    double self = 0.0, children = 0.0;
    static SFaults Now()
    {
        rusage own {}, decoders {};
        ::getrusage(RUSAGE_SELF, &own);
        ::getrusage(RUSAGE_CHILDREN, &decoders);
        return SFaults{double(own.ru_minflt), double(decoders.ru_minflt)};
    }
};

// Samples, every 5 ms on a thread of its own, the resident memory of this process and its children
// (the decoders) summed: the memory a load really needs at its peak, decoders included, which neither
// this process's peak nor the largest child's shows. Pages of files mapped for reading count too, as
// a look at the processes' sizes counts them.
class CMemorySampler {
public:
    CMemorySampler() : m_Thread([this] { Run(); }) {}
    ~CMemorySampler() { Stop(); }
    // The largest sum seen, in MB.
    double Stop()
    {
        m_bStop = true;
        if (m_Thread.joinable()) m_Thread.join();
        return double(m_iPeakKB) / 1024.0;
    }

private:
    static uint64_t ResidentKB(const std::string& pid)
    {
        std::ifstream status("/proc/" + pid + "/status");
        std::string line;
        while (std::getline(status, line))
            if (line.rfind("VmRSS:", 0) == 0) return std::strtoull(line.c_str() + 6, nullptr, 10);
        return 0;
    }
    // A child between its spawn and its exec still runs in this process's memory and shows its size:
    // only a child that is the decoder already counts.
    static bool IsDecoder(const std::string& pid)
    {
        std::ifstream comm("/proc/" + pid + "/comm");
        std::string name;
        return std::getline(comm, name) && name == "ImageDecoder";
    }
    void Run()
    {
        const std::string self = std::to_string(::getpid());
        while (!m_bStop) {
            uint64_t sum = ResidentKB(self);
            // The children of every thread of this process: a load thread starts each decoder.
            std::error_code error;
            for (const auto& task : std::filesystem::directory_iterator("/proc/" + self + "/task", error)) {
                std::ifstream children(task.path() / "children");
                std::string child;
                while (children >> child)
                    if (IsDecoder(child)) sum += ResidentKB(child);
            }
            m_iPeakKB = std::max<uint64_t>(m_iPeakKB, sum);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    std::atomic<bool> m_bStop{false};
    uint64_t m_iPeakKB = 0;
    std::thread m_Thread;
};

// The times and the fresh pages of one load of a bracket: the decodes (with the hand-over of their
// pixels) and the exposures.
struct SStageFigures {
    double decodeMs = 0.0, prepareMs = 0.0;
    double decodeFaults = 0.0, decoderFaults = 0.0, prepareFaults = 0.0;
    // Summed resident memory of the program and its decoders at the load's peak, and while decoding.
    double peakMB = 0.0, decodePeakMB = 0.0;
    double Ms() const { return decodeMs + prepareMs; }
};

// One load of a bracket as the main window's load stage does it: the files decoded by the load threads
// (as pictures where they allow it), then each prepared as the series' exposure (picture, preview,
// maps); false unless all three joined.
bool loadBracketStage(const QStringList& paths, SStageFigures* figures = nullptr)
{
    const SFaults before = SFaults::Now();
    auto decodeSampler = std::make_unique<CMemorySampler>();
    const double start = MP_GetTimeStamp();
    CExposureSeries series;
    CImageLoader loader;
    for (const QString& path : paths) loader.Add(path, true, true);
    loader.LoadAll();
    const double decodePeakMB = decodeSampler->Stop();
    CMemorySampler sampler;
    const double decoded = MP_GetTimeStamp();
    const SFaults afterDecode = SFaults::Now();
    for (size_t k = 0; k < loader.m_Results.size(); ++k) {
        if (!loader.m_Pictures[k].IsEmpty()) {
            series.AddImage(paths[int(k)], loader.m_Pictures[k], loader.m_PreviewLuminances[k]);
            continue;
        }
        SExp request{paths[int(k)], loader.m_Results[k], loader.m_PreviewLuminances[k]};
        loader.m_Results[k] = nullptr;
        series.AddImage(request);
        if (request.bitmap != nullptr) FreeImage_Unload(request.bitmap);
    }
    const SFaults afterPrepare = SFaults::Now();
    const double peakMB = sampler.Stop();
    if (figures != nullptr) {
        figures->peakMB = std::max(peakMB, decodePeakMB);
        figures->decodePeakMB = decodePeakMB;
        figures->decodeMs = MP_GetElapsedTime(start) - MP_GetElapsedTime(decoded);
        figures->prepareMs = MP_GetElapsedTime(decoded);
        figures->decodeFaults = afterDecode.self - before.self;
        figures->decoderFaults = afterDecode.children - before.children;
        figures->prepareFaults = afterPrepare.self - afterDecode.self;
    }
    return series.Count() == 3;
}

// The load stage of a bracket alone: three 16-bit TIFFs of 24 or 96 megapixels (the argument), without
// the alignment and the merge. The 96-megapixel case should take about four times the 24-megapixel one,
// in every round: each round's time is reported (R1Ms...), and the slowest round's parts with their
// minor page faults (in thousands: the program's while decoding, DecFaultsK, the decoders', ChildFaultsK,
// and the program's while preparing, PrepFaultsK), and the memory the loads took at their peak,
// program and decoders summed, over the whole stage (LoadPeakMB) and while decoding (DecodePeakMB),
// beside the pictures' own bytes (PixelMB); the exposures' full-size weight maps come on top of them.
// The first load after writing the files runs untimed (FirstMs): it meets the memory the writing left,
// which on a virtual machine that hands freed memory back to its host is fresh to the host, where a
// load after a load takes much of its memory from the one before; the timed loads all follow a load.
void BM_LoadBracketTiff16(benchmark::State& state)
{
    const int scale = state.range(0) == 96 ? 2 : 1;
    const int width = bench::kFullWidth * scale, height = bench::kFullHeight * scale;
    const QStringList paths = bracketFiles(width, height);
    if (paths.size() != 3) {
        state.SkipWithError("no bracket to load");
        return;
    }
    BracketSettings settings(false, false);
    // The program's size before its first load: what a load holds at its peak counts from here, blocks
    // the allocator keeps from an earlier load (and a later load takes again) included.
    const double startMB = ResidentMB("VmRSS:");
    const double first = MP_GetTimeStamp();
    bool loaded = loadBracketStage(paths);
    state.counters["FirstMs"] = MP_GetElapsedTime(first);
    SStageFigures slowest;
    int round = 0;
    double peakMB = 0.0, decodePeakMB = 0.0;
    for (auto _ : state) {
        SStageFigures figures;
        loaded = loadBracketStage(paths, &figures) && loaded;
        peakMB = std::max(peakMB, figures.peakMB);
        decodePeakMB = std::max(decodePeakMB, figures.decodePeakMB);
        if (figures.Ms() > slowest.Ms()) slowest = figures;
        state.counters["R" + std::to_string(++round) + "Ms"] = figures.Ms();
    }
    if (!loaded) state.SkipWithError("the bracket did not load");
    state.counters["DecodeMs"] = slowest.decodeMs;
    state.counters["PrepareMs"] = slowest.prepareMs;
    state.counters["DecFaultsK"] = slowest.decodeFaults / 1000.0;
    state.counters["ChildFaultsK"] = slowest.decoderFaults / 1000.0;
    state.counters["PrepFaultsK"] = slowest.prepareFaults / 1000.0;
    // The loads' peak: the summed resident memory of the program and its decoders above the program's
    // size before the first load, beside the pictures' bytes (three RGB48 frames).
    state.counters["LoadPeakMB"] = peakMB - startMB;
    state.counters["DecodePeakMB"] = decodePeakMB - startMB;
    state.counters["PixelMB"] = 3.0 * width * height * 6.0 / 1048576.0;
    bench::setMegapixels(state, 3 * width, height);
}

// The largest series there is: 64 frames of 6 megapixels (3000 x 2000, 16-bit TIFFs at gains from 1/4
// to 4, clipped) loaded and merged at both sizes, one run; then a 65th is offered and must be refused.
// Reports the time of the load and merge, the summed resident memory of the program and its decoders
// at the peak above what the program held before (PeakMB), and Refused65 (1 when the 65th stayed out).
void BM_Series64Frames6MP(benchmark::State& state)
{
    constexpr int kFrames = CExposureSeries::kMaxExposures, kW = 3000, kH = 2000;
    static QStringList paths;
    if (paths.isEmpty()) {
        const bench::Image16 base = bench::makeImage(kW, kH);
        std::vector<uint16_t> frame(base.pixels.size());
        for (int k = 0; k <= kFrames; ++k) {
            const double gain = std::pow(2.0, -2.0 + 4.0 * k / kFrames);
            for (size_t i = 0; i < frame.size(); ++i) frame[i] = uint16_t(std::min(base.pixels[i] * gain, 65535.0));
            SImageWriteRequest request;
            request.path = folder().filePath(QStringLiteral("series64_%1.tiff").arg(k, 2, 10, QLatin1Char('0')));
            request.pixels = frame.data();
            request.width = kW;
            request.height = kH;
            if (!SaveImageFile(request, SFileFormatOptions())) {
                paths.clear();
                state.SkipWithError("the frames could not be written");
                return;
            }
            paths << request.path;
        }
    }
    BracketSettings settings(false, false);
    double peakMB = 0.0, baseMB = 0.0;
    bool loaded = false, refused = false;
    for (auto _ : state) {
        baseMB = ResidentMB("VmRSS:");
        CMemorySampler sampler;
        CExposureSeries series;
        loadBracket(series, paths.mid(0, kFrames));
        peakMB = sampler.Stop();
        state.PauseTiming();
        loaded = series.Count() == kFrames && series.m_pPreview != nullptr;
        SExp extra{paths.back(), nullptr, -1.0f};
        refused = !series.AddImage(extra) && series.Count() == kFrames;
        state.ResumeTiming();
    }
    if (!loaded) state.SkipWithError("the 64 frames did not load and merge");
    state.counters["PeakMB"] = peakMB - baseMB;
    state.counters["PixelMB"] = double(kFrames) * kW * kH * 6.0 / 1048576.0;
    state.counters["Refused65"] = refused ? 1.0 : 0.0;
    bench::setMegapixels(state, kFrames * kW, kH);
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
BENCHMARK(BM_Series64Frames6MP)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_LoadBracketTiff16)->Arg(24)->Arg(96)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(3);
