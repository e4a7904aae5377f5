// One redraw of a parameter page's picker during a drag, at its largest size of 483 x 483 over a preview
// image of 1600 x 1067: a curve knot dragged (the picture maps every pixel through the curve) and a line
// end dragged, next to a memcpy of the picture's bytes (483 x 483 x 4).
#include <benchmark/benchmark.h>

#include <QSize>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/core/tables.h"
#include "engine/core/settings/interface.h"
#include "gui/kit/style.h"
#include "model/series.h"
#include "ui/postprocessing/positionpicker.h"

namespace {

constexpr int kPreviewWidth = 1600;
constexpr int kPreviewHeight = 1067;
constexpr size_t kPictureBytes = size_t(483) * 483 * 4;

// A current series whose preview is a diagonal ramp.
struct SPickerBenchSeries {
    std::vector<uint16_t> pixels;
    std::unique_ptr<CExposureSeries> series;
    SPickerBenchSeries() : pixels(size_t(kPreviewWidth) * kPreviewHeight * 3)
    {
        for (int y = 0; y < kPreviewHeight; ++y)
            for (int x = 0; x < kPreviewWidth; ++x)
                for (int c = 0; c < 3; ++c)
                    pixels[(size_t(y) * kPreviewWidth + x) * 3 + c] = uint16_t((x * 37 + y * 23 + c * 1000) & 0xFFFF);
        series = std::make_unique<CExposureSeries>();
        series->m_iWidth = series->m_iPreviewWidth = kPreviewWidth;
        series->m_iHeight = series->m_iPreviewHeight = kPreviewHeight;
        series->m_pImage = nullptr;
        series->m_pPreview = pixels.data();
    }
    ~SPickerBenchSeries() { series->m_pPreview = nullptr; }
};

void Prepare()
{
    MP_InitLookupTables();
    MP_InitColorWheelPicture();
    MP_UI_SetPointSize(6);
    GUI::Style().SetDesktopSize(QSize(3840, 2160));
}

// Drags one point back and forth; every step redraws the picture.
void DragBench(benchmark::State& state, int mode, unsigned point, float x0, float y0)
{
    Prepare();
    SPickerBenchSeries bench;
    g_pCurrentExposureSeries = bench.series.get();
    HDRPositionPicker picker(mode, QStringLiteral("Bench"), nullptr, 0);
    if (mode == ePPM_CURVE) {
        picker.setSplinePreset(0, 2);  // knot 3 at (0.6, 0.74)
    } else {
        picker.setPoint(0.2f, 0.2f, 0);
        picker.setPoint(x0, y0, point);
    }
    picker.updateImage();
    const float hy = mode == ePPM_CURVE ? 1.0f - y0 : y0;
    picker.mouseMove(x0, hy);
    if (picker.selected() != int(point)) state.SkipWithError("the dragged point was not hit");
    int step = 0;
    for (auto _ : state) {
        const float dy = (step++ & 1) != 0 ? 0.02f : -0.02f;
        picker.mouseDrag(x0, hy + dy);
        benchmark::DoNotOptimize(picker.picture());
    }
    g_pCurrentExposureSeries = nullptr;
    state.counters["MP/s"] = benchmark::Counter(double(state.iterations()) * 483.0 * 483.0 / 1e6,
                                                benchmark::Counter::kIsRate);
}

void BM_PickerCurveDragRedraw(benchmark::State& state) { DragBench(state, ePPM_CURVE, 3, 0.6f, 0.74f); }
void BM_PickerLineDragRedraw(benchmark::State& state) { DragBench(state, ePPM_LINE, 1, 0.8f, 0.7f); }

void BM_PickerMemcpy(benchmark::State& state)
{
    std::vector<uint8_t> from(kPictureBytes, 1), to(kPictureBytes);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), kPictureBytes);
        benchmark::DoNotOptimize(to.data());
    }
    state.counters["MP/s"] = benchmark::Counter(double(state.iterations()) * 483.0 * 483.0 / 1e6,
                                                benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK(BM_PickerCurveDragRedraw)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PickerLineDragRedraw)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PickerMemcpy)->Unit(benchmark::kMicrosecond);
