// The render's colour stage (every active layer in one engine call, in place) at 24 megapixels (argument 0)
// and at the preview size 1920 x 1280 (argument 1), read against BM_Memcpy and BM_MemcpyPreview; and one
// redraw of a colour wheel during a drag; the colour adjust window's view after a zoom step, its pickable-mask
// overlay and its histogram redraw. The second argument of the stage says what changed since the
// last render: 0 every layer's source (every table built), 1 one layer's source (one table built), 2 only
// destinations (no table built).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <cstring>
#include <memory>
#include <vector>

#include "bench_image.h"
#include "engine/core/settings/calc.h"
#include "engine/ops/masks/colormodule.h"
#include "ui/modules/colorcontrols.h"
#include "ui/modules/colorhistogram.h"
#include "ui/modules/colorimageview.h"
#include "ui/modules/colorlayerpanel.h"
#include "ui/modules/colorwheel.h"
#include "ui/modules/modules.h"

namespace {

// Ten layers, each selecting a tenth of the hues with soft edges and moving it on.
void fillTenLayers(MP_CMEffectsJob& job, float jitter)
{
    for (int i = 0; i < MP_CM_LAYERS; ++i) {
        job.active[i] = 1;
        job.srchuemin[i] = 0.1f * i + jitter;
        job.srchuemax[i] = 0.1f * i + 0.12f + jitter;
        job.srcsatmin[i] = 0.1f;
        job.srcsatmax[i] = 1.0f;
        job.srcval[i] = 0.1f;
        job.srcsoftness[i] = 0.3f;
        job.dsthue[i] = 0.1f * i + 0.1f;
        job.dstsat[i] = 0.6f;
        job.dstval[i] = 0.15f;
        job.dstsatcontrast[i] = 0.5f;
        job.dstvalcontrast[i] = 0.55f;
    }
}

void BM_ColorStage(benchmark::State& state)
{
    const bench::Image16& img = state.range(0) == 0 ? bench::fullImage() : bench::previewImage();
    const int changed = static_cast<int>(state.range(1));
    std::vector<uint16_t> work(img.pixels);
    MP_CM_InitHSVTable();
    auto job = std::make_unique<MP_CMEffectsJob>();
    std::memset(job.get(), 0, sizeof(MP_CMEffectsJob));
    job->width = img.width;
    job->height = img.height;
    job->src = job->dst = work.data();
    fillTenLayers(*job, 0.0f);
    const int verbose = MP_UI_GetVerbose();
    MP_UI_SetVerbose(0);
    MP_UI_CalcCMEffects(job.get());  // tables of the first render
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::memcpy(work.data(), img.pixels.data(), img.bytes());
        const float jitter = (++round % 2) * 0.001f;
        if (changed == 0) {
            fillTenLayers(*job, jitter);
        } else if (changed == 1) {
            job->srchuemin[3] = 0.3f + jitter;
        } else {
            job->dsthue[3] = 0.4f + jitter;
        }
        state.ResumeTiming();
        MP_UI_CalcCMEffects(job.get());
        benchmark::ClobberMemory();
    }
    MP_UI_SetVerbose(verbose);
    bench::setMegapixels(state, img.width, img.height);
}
BENCHMARK(BM_ColorStage)
    ->Args({1, 0})
    ->Args({1, 1})
    ->Args({1, 2})
    ->Args({0, 0})
    ->Args({0, 1})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// One drag step of the open layer's wheel as the layer list runs it: the drag applied, the ring shaded
// again and the widget painted.
void BM_ColorWheelDragRedraw(benchmark::State& state)
{
    ColorModule::CColorControls list(nullptr);
    ColorModule::CColorLayer* layer = list.AddLayer();
    layer->Data().m_bActive = true;
    ColorModule::CColorImage* wheel = layer->ColorImage();
    list.UpdateControls(16);
    QImage target(wheel->size(), QImage::Format_ARGB32);
    const QPointF from = wheel->GetRangeCentrePoint();
    auto send = [wheel](QEvent::Type type, const QPointF& p, Qt::MouseButtons buttons) {
        QMouseEvent e(type, p, wheel->mapToGlobal(p), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(wheel, &e);
    };
    send(QEvent::MouseMove, from, Qt::NoButton);
    send(QEvent::MouseButtonPress, from, Qt::LeftButton);
    int step = 0;
    for (auto _ : state) {
        const float hue = 0.3f + 0.002f * float(++step % 100);
        send(QEvent::MouseMove, wheel->PointAt(hue, 0.8f), Qt::LeftButton);  // drag, shading, repaint
        wheel->render(&target);
        benchmark::ClobberMemory();
    }
    send(QEvent::MouseButtonRelease, wheel->PointAt(0.3f, 0.8f), Qt::NoButton);
    state.counters["side"] = wheel->width();
}
BENCHMARK(BM_ColorWheelDragRedraw)->UseRealTime()->Unit(benchmark::kMillisecond);

// A shown colour adjust window over a result image of the given picture (no main window: the result is set directly).
struct SShownWindow {
    explicit SShownWindow(const bench::Image16& img) : module(nullptr)
    {
        module.Calc().tCreateImages(img.width, img.height);
        std::memcpy(module.Calc().ResultImage().GetData(), img.pixels.data(), img.bytes());
        std::memcpy(module.Calc().MaskSourceImage().GetData(), img.pixels.data(), img.bytes());
        module.show();
        QApplication::processEvents();
        module.ImageView()->Update(2);
    }
    ~SShownWindow() { module.hide(); }
    CColorModule module;
};

// One zoom step of the view and its repaint (argument 0: 24 megapixels, 1: preview size).
void BM_ColorViewZoomStep(benchmark::State& state)
{
    const bench::Image16& img = state.range(0) == 0 ? bench::fullImage() : bench::previewImage();
    SShownWindow shown(img);
    ColorModule::CImage* view = shown.module.ImageView();
    QImage target(view->size(), QImage::Format_ARGB32);
    int step = 0;
    for (auto _ : state) {
        if (++step % 2 != 0)
            view->OnZoomIn();
        else
            view->OnZoomOut();
        view->render(&target);
        benchmark::ClobberMemory();
    }
    bench::setMegapixels(state, img.width, img.height);
}
BENCHMARK(BM_ColorViewZoomStep)->Arg(1)->Arg(0)->UseRealTime()->Unit(benchmark::kMillisecond);

// The pickable-mask overlay of a source pick: the mask from the result image and its drawing.
void BM_ColorPickableOverlay(benchmark::State& state)
{
    const bench::Image16& img = state.range(0) == 0 ? bench::fullImage() : bench::previewImage();
    SShownWindow shown(img);
    shown.module.ColorControls()->AddLayer()->OnPickSrcColor(true);
    for (auto _ : state) {
        benchmark::DoNotOptimize(shown.module.ImageView()->UpdateMaskOverlay());
        benchmark::ClobberMemory();
    }
    shown.module.ColorControls()->StopPicking();
    bench::setMegapixels(state, img.width, img.height);
}
BENCHMARK(BM_ColorPickableOverlay)->Arg(0)->UseRealTime()->Unit(benchmark::kMillisecond);

// One redraw of the histogram picture from the preview-size result.
void BM_ColorHistogramRedraw(benchmark::State& state)
{
    SShownWindow shown(bench::previewImage());
    ColorModule::CHistogrammImage* histogram = shown.module.HistogramControls()->Image();
    for (auto _ : state) {
        benchmark::DoNotOptimize(histogram->Update());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ColorHistogramRedraw)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
