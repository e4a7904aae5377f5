// Loading 20 generated 24-megapixel 16-bit TIFF files (LZW, as FreeImage writes them by default) with the
// load threads, in batches of min(16, ideal thread count), next to the same loads one after another
// (a limit of one) in the same run, and next to FreeImage decoding them in the program's own threads in
// the same batches (the load threads hand every file to the image decoder process; this is what that
// costs), once with the pixels copied out of the decoder's memory and once through its output. The files
// are written once and then read from the page cache, so the ratios show the decoding,
// the passage of the pixels and the fresh bitmap memory, not the disk.
#include <FreeImage.h>
#include <benchmark/benchmark.h>

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include "model/loading/load_threads.h"
#include "bench_image.h"
#include "engine/core/settings/calc.h"

namespace {

constexpr int kFiles = 20;

struct TiffSet {
    QTemporaryDir dir;
    QStringList paths;
};

// The generated 24-megapixel image as one 16-bit TIFF, copied kFiles times.
const TiffSet& tiffSet()
{
    static const std::unique_ptr<TiffSet> set = [] {
        auto s = std::make_unique<TiffSet>();
        const bench::Image16& img = bench::fullImage();
        FIBITMAP* bitmap = FreeImage_AllocateT(FIT_RGB16, img.width, img.height);
        const size_t rowBytes = size_t(img.width) * 3 * sizeof(uint16_t);
        for (int y = 0; y < img.height; ++y)
            std::memcpy(FreeImage_GetScanLine(bitmap, img.height - 1 - y),
                        img.pixels.data() + size_t(y) * img.width * 3, rowBytes);
        const QString first = s->dir.filePath("exposure 0.tif");
        FreeImage_Save(FIF_TIFF, bitmap, QFile::encodeName(first).constData(), TIFF_DEFAULT);
        FreeImage_Unload(bitmap);
        s->paths << first;
        for (int i = 1; i < kFiles; ++i) {
            s->paths << s->dir.filePath(QString("exposure %1.tif").arg(i));
            QFile::copy(first, s->paths.back());
        }
        return s;
    }();
    return *set;
}

// threadLimit 0: the loader's own limit.
void loadAll(benchmark::State& state, int threadLimit, EPixelPath pixelPath = EPixelPath::kDecoderMemory)
{
    const TiffSet& set = tiffSet();
    const int verbose = MP_UI_GetVerbose();
    MP_UI_SetVerbose(0);  // no log line per file
    const EPixelPath savedPath = DecoderPixelPath();
    SetDecoderPixelPath(pixelPath);
    for (auto _ : state) {
        auto loader = threadLimit > 0 ? std::make_unique<CImageLoader>(threadLimit) : std::make_unique<CImageLoader>();
        for (const QString& path : set.paths) loader->Add(path, true);
        loader->LoadAll();
        for (FIBITMAP* bitmap : loader->m_Results) {
            if (bitmap == nullptr) state.SkipWithError("a file did not load");
            FreeImage_Unload(bitmap);
        }
    }
    MP_UI_SetVerbose(verbose);
    SetDecoderPixelPath(savedPath);
    state.counters["files at once"] = threadLimit > 0 ? threadLimit : CImageLoader().ThreadLimit();
    bench::setMegapixels(state, bench::kFullWidth, bench::kFullHeight * kFiles);
}

void BM_LoadTiff16_24MP_x20_LoadThreads(benchmark::State& state) { loadAll(state, 0); }
BENCHMARK(BM_LoadTiff16_24MP_x20_LoadThreads)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LoadTiff16_24MP_x20_LoadThreadsThroughPipe(benchmark::State& state) { loadAll(state, 0, EPixelPath::kPipe); }
BENCHMARK(BM_LoadTiff16_24MP_x20_LoadThreadsThroughPipe)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LoadTiff16_24MP_x20_OneAfterAnother(benchmark::State& state) { loadAll(state, 1); }
BENCHMARK(BM_LoadTiff16_24MP_x20_OneAfterAnother)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same batches decoded by FreeImage in threads of this process.
void BM_LoadTiff16_24MP_x20_InProcessFreeImage(benchmark::State& state)
{
    const TiffSet& set = tiffSet();
    const int limit = CImageLoader().ThreadLimit() > 0 ? CImageLoader().ThreadLimit() : kFiles;
    for (auto _ : state) {
        std::vector<FIBITMAP*> results(size_t(set.paths.size()), nullptr);
        for (int first = 0; first < int(set.paths.size()); first += limit) {
            std::vector<std::thread> batch;
            for (int i = first; i < std::min(first + limit, int(set.paths.size())); ++i)
                batch.emplace_back([&results, &set, i] {
                    results[size_t(i)] = FreeImage_Load(FIF_TIFF, QFile::encodeName(set.paths[i]).constData(), 0);
                });
            for (std::thread& t : batch) t.join();
        }
        for (FIBITMAP* bitmap : results) {
            if (bitmap == nullptr) state.SkipWithError("a file did not load");
            FreeImage_Unload(bitmap);
        }
    }
    state.counters["files at once"] = limit;
    bench::setMegapixels(state, bench::kFullWidth, bench::kFullHeight * kFiles);
}
BENCHMARK(BM_LoadTiff16_24MP_x20_InProcessFreeImage)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
