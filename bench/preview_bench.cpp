// The central view's costs per frame on a 24-megapixel result, read against BM_Memcpy of the same bytes
// (core_bench.cpp). BM_PreviewPaintFit paints the whole picture scaled to fit a 1600 x 1000 view;
// BM_PreviewPaintActualSize paints the visible part of the picture at 100 % while the view pans by 40
// pixels per frame. BM_PreviewPixmapFromWorkBuffer turns the 16-bit working buffer into the view's pixmap.
// BM_PreviewPointerMove is one pointer move over the picture: pixel readout, status bar and magnifier.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <cstring>
#include <memory>
#include <vector>

#include <FreeImage.h>

#include "bench_image.h"
#include "engine/core/services/views.h"
#include "gui/kit/cursors.h"
#include "model/pictures.h"
#include "model/series.h"
#include "ui/preview/imagepreview.h"
#include "ui/preview/previewlabel.h"

namespace {

QPixmap ResultPixmap()
{
    static const bench::Image16 image = bench::makeImage(bench::kFullWidth, bench::kFullHeight);
    return CreatePixmapFromRGB48(image.pixels.data(), image.width, image.height, image.width, image.height);
}

std::unique_ptr<HDRImagePreview> ShownView()
{
    // The view sets the program's cursors, which exist only once the application has made them.
    static const bool cursors = (loadProgramCursors(), true);
    (void)cursors;
    auto view = std::make_unique<HDRImagePreview>(nullptr, nullptr);
    view->scrollArea()->setFixedSize(1600, 1000);
    view->show();
    view->setPreviewPixmap(ResultPixmap());
    return view;
}

void BM_PreviewPaintFit(benchmark::State& state)
{
    auto view = ShownView();
    view->fitToScreenAndCheck();
    QImage target(view->label()->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        view->label()->render(&target);
        benchmark::DoNotOptimize(target.constBits());
    }
    bench::setMegapixels(state, bench::kFullWidth, bench::kFullHeight);
}
BENCHMARK(BM_PreviewPaintFit)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_PreviewPaintActualSize(benchmark::State& state)
{
    auto view = ShownView();
    view->actualSizeClicked();
    QScrollBar* bar = view->scrollArea()->horizontalScrollBar();
    QWidget* viewport = view->scrollArea()->viewport();
    QImage target(viewport->size(), QImage::Format_ARGB32_Premultiplied);
    int step = 0;
    for (auto _ : state) {
        bar->setValue((step++ * 40) % (bar->maximum() + 1));
        viewport->render(&target);
        benchmark::DoNotOptimize(target.constBits());
    }
    bench::setMegapixels(state, target.width(), target.height());
}
BENCHMARK(BM_PreviewPaintActualSize)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_PreviewPixmapFromWorkBuffer(benchmark::State& state)
{
    const bench::Image16 image = bench::makeImage(bench::kFullWidth, bench::kFullHeight);
    for (auto _ : state) {
        QPixmap pixmap = CreatePixmapFromRGB48(image.pixels.data(), image.width, image.height, image.width, image.height);
        benchmark::DoNotOptimize(pixmap.cacheKey());
    }
    bench::setMegapixels(state, image.width, image.height);
}
BENCHMARK(BM_PreviewPixmapFromWorkBuffer)->UseRealTime()->Unit(benchmark::kMillisecond);

// The part of the working buffer that a 1920 x 1080 view shows at 100 %, turned into its place in a
// full-size picture kept from the last frame, and the whole buffer turned into a picture of the fitted
// size (1620 x 1080): what the view would convert after a render if it converted only what it shows.
// Read against BM_PreviewPixmapFromWorkBuffer and BM_Memcpy; the memcpy of the visible part's bytes is
// BM_PreviewVisiblePartMemcpy.
constexpr int kViewWidth = 1920;
constexpr int kViewHeight = 1080;

void BM_PreviewVisiblePartFromWorkBuffer(benchmark::State& state)
{
    const bench::Image16& image = bench::fullImage();
    QImage picture(image.width, image.height, QImage::Format_RGB32);
    picture.fill(0);
    const int x0 = (image.width - kViewWidth) / 2, y0 = (image.height - kViewHeight) / 2;
    auto* words = reinterpret_cast<uint32_t*>(picture.bits()) + size_t(y0) * image.width + x0;
    for (auto _ : state) {
        MP_RenderScaledPreview(float(kViewWidth), float(kViewHeight), float(image.width), float(image.width),
                               float(x0), float(y0), float(x0 + kViewWidth), float(y0 + kViewHeight),
                               image.pixels.data(), words, 0);
        benchmark::ClobberMemory();
    }
    bench::setMegapixels(state, kViewWidth, kViewHeight);
}
BENCHMARK(BM_PreviewVisiblePartFromWorkBuffer)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_PreviewFittedFromWorkBuffer(benchmark::State& state)
{
    const bench::Image16& image = bench::fullImage();
    const int w = kViewHeight * image.width / image.height;
    QImage picture(w, kViewHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        MP_RenderScaledPreview(float(w), float(kViewHeight), float(w), float(image.width), 0.0f, 0.0f,
                               float(image.width), float(image.height), image.pixels.data(),
                               reinterpret_cast<uint32_t*>(picture.bits()), 0);
        benchmark::ClobberMemory();
    }
    bench::setMegapixels(state, w, kViewHeight);
}
BENCHMARK(BM_PreviewFittedFromWorkBuffer)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_PreviewVisiblePartMemcpy(benchmark::State& state)
{
    const bench::Image16& image = bench::fullImage();
    std::vector<uint16_t> target(size_t(kViewWidth) * kViewHeight * 3);
    const int x0 = (image.width - kViewWidth) / 2, y0 = (image.height - kViewHeight) / 2;
    for (auto _ : state) {
        for (int y = 0; y < kViewHeight; ++y)
            std::memcpy(target.data() + size_t(y) * kViewWidth * 3,
                        image.pixels.data() + (size_t(y0 + y) * image.width + x0) * 3, size_t(kViewWidth) * 6);
        benchmark::ClobberMemory();
    }
    bench::setMegapixels(state, kViewWidth, kViewHeight);
}
BENCHMARK(BM_PreviewVisiblePartMemcpy)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_PreviewPointerMove(benchmark::State& state)
{
    // A current series, so the status bar is filled on every move.
    CExposureSeries series;
    SExp request{QStringLiteral("bench.tif"), FreeImage_Allocate(600, 400, 24), -1.0f};
    series.AddImage(request);
    auto view = ShownView();
    view->fitToScreenAndCheck();
    _QPreviewLabel* label = view->label();
    int step = 0;
    for (auto _ : state) {
        const QPoint at((step * 7) % label->width(), (step * 5) % label->height());
        ++step;
        QMouseEvent move(QEvent::MouseMove, QPointF(at), label->mapToGlobal(QPointF(at)), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(label, &move);
        const QImage magnified = label->magnifierImage(label->pixelAt(at));
        benchmark::DoNotOptimize(magnified.constBits());
    }
}
BENCHMARK(BM_PreviewPointerMove)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace
