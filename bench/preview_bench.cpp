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
#include <memory>

#include <FreeImage.h>

#include "bench_image.h"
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
