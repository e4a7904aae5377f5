// BM_SendResult16BitTiff sends a 24-megapixel result as a 16-bit TIFF: the export folder is emptied and the
// file written, as the send does before it starts the receiving program (no program is configured here,
// so none starts). Read against BM_MemcpySendBytes, a copy of the same 24-megapixel 16-bit RGB bytes.
#include <benchmark/benchmark.h>

#include <FreeImage.h>
#include <QTemporaryDir>

#include <cstring>
#include <memory>
#include <vector>

#include "bench_image.h"
#include "engine/core/settings/calc.h"
#include "engine/core/tables.h"
#include "model/model_services.h"
#include "model/postprocessing/render.h"
#include "model/series.h"
#include "ui/mainwindow/mainwindow.h"

namespace {

FIBITMAP* SendBitmap(int width, int height)
{
    const bench::Image16& image = bench::fullImage();
    FIBITMAP* bitmap = FreeImage_AllocateT(FIT_RGB16, width, height);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(bitmap, height - 1 - y));
        const uint16_t* src = image.pixels.data() + size_t(y) * size_t(width) * 3;
        for (int x = 0; x < width; ++x) line[x] = FIRGB16{src[x * 3], src[x * 3 + 1], src[x * 3 + 2]};
    }
    return bitmap;
}

void BM_SendResult16BitTiff(benchmark::State& state)
{
    QTemporaryDir home;
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", home.path().toLocal8Bit());
    MP_UI_SetVerbose(0);
    MP_InitLookupTables();
    // Full-size work: the send then asks no preview-mode question, which nobody would answer here.
    const bool previewWas = PreviewMode();
    SetPreviewMode(false);
    {
        auto window = std::make_unique<HDRMainWindow>(-1, QStringList(), QStringLiteral("Linux"));
        auto* series = new CExposureSeries();
        SExp request{QStringLiteral("send.tif"), SendBitmap(bench::kFullWidth, bench::kFullHeight), -1.0f};
        series->AddImage(request);
        series->CalculateHDR(true, false);
        window->setExposureSeries(series);
        for (auto _ : state) {
            const QString written = window->saveResultImageAndSendTo(QString(), false, QStringLiteral(".tiff"));
            if (written.isEmpty()) state.SkipWithError("the send wrote nothing");
        }
        bench::setMegapixels(state, bench::kFullWidth, bench::kFullHeight);
    }
    FreeWorkBuffers();
    SetPreviewMode(previewWas);
    qputenv("HOME", oldHome);
}
BENCHMARK(BM_SendResult16BitTiff)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_MemcpySendBytes(benchmark::State& state)
{
    const bench::Image16& image = bench::fullImage();
    std::vector<uint16_t> copy(image.pixels.size());
    for (auto _ : state) {
        std::memcpy(copy.data(), image.pixels.data(), image.bytes());
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
    bench::setMegapixels(state, bench::kFullWidth, bench::kFullHeight);
}
BENCHMARK(BM_MemcpySendBytes)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
