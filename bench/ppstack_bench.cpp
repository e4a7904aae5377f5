// The post-processing dock's value flow with the render behind it, at preview size. BM_PPStackSliderChange:
// one slider change of the first entry of the ten-operator stack, from the slider's report through the slot
// write to the finished render. BM_PPStackBlendModeRenders: the blend-mode browser's renders, one per blend
// mode of the first entry's layer combo box (103), each followed by the 8-bit copy the browser gets. Read
// against BM_MemcpyPreview.
#include <benchmark/benchmark.h>

#include <QComboBox>

#include <iostream>
#include <memory>
#include <sstream>
#include <vector>

#include "bench_image.h"
#include "render_stack.h"
#include "engine/core/services/display.h"
#include "engine/core/settings/calc.h"
#include "engine/core/tables.h"
#include "engine/exec/opencl.h"
#include "gui/kit/edits.h"
#include "gui/kit/hdrslider.h"
#include "gui/kit/icons.h"
#include "model/postprocessing/render.h"
#include "ui/postprocessing/postprocessingdock.h"

namespace {

// A dock with the ten-operator stack installed and a render at preview size behind its render requests.
struct StackDock {
    std::unique_ptr<HDRPostProcessingDockWidget> dock;
    CPostProcessing stack;
    QObject context;
    int renders = 0;

    StackDock()
    {
        GUI::InstallIconTheme();
        MP_InitLookupTables();
        MP_UI_SetVerbose(0);
        std::ostringstream sink;
        std::streambuf* saved = std::cout.rdbuf(sink.rdbuf());
        dock = std::make_unique<HDRPostProcessingDockWidget>(QStringLiteral("Expertenmodus"));
        std::cout.rdbuf(saved);
        stack.m_Operators = bench::TenOperators().m_Operators;
        dock->setPostProcessing(&stack);
        const bench::Image16& img = bench::previewImage();
        QObject::connect(dock.get(), &HDRPostProcessingDockWidget::updateCurrentPostProcessing, &context, [this, &img] {
            if (!stack.m_bChanged) return;
            PrepareWorkBuffer(img.pixels.data(), img.width, img.height, img.width, img.height, false);
            stack.Process(img.width, img.height, false);
            ++renders;
        });
    }
    ~StackDock()
    {
        dock.reset();
        FreeWorkBuffers();
        OpenCLManager::deleteInstance();
    }
    const SPPOperatorControls& firstControls() const
    {
        return dock->operatorControls(dock->operatorIndexOfRow(0));
    }
};

void BM_PPStackSliderChange(benchmark::State& state)
{
    StackDock d;
    HDRSlider* slider = d.firstControls().Sliders[0];
    const int values[2] = {slider->minimum() + (slider->maximum() - slider->minimum()) / 3,
                           slider->minimum() + 2 * (slider->maximum() - slider->minimum()) / 3};
    int i = 0;
    for (auto _ : state) {
        slider->setValue(values[i++ & 1]);
        emit slider->valueUpdated();
        benchmark::ClobberMemory();
    }
    const bench::Image16& img = bench::previewImage();
    bench::setMegapixels(state, img.width, img.height);
    state.counters["renders"] = d.renders;
}
BENCHMARK(BM_PPStackSliderChange)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_PPStackBlendModeRenders(benchmark::State& state)
{
    StackDock d;
    if (d.firstControls().LayerModeComboBoxes.isEmpty()) {
        state.SkipWithError("the first entry has no layer control");
        return;
    }
    QComboBox* combo = d.firstControls().LayerModeComboBoxes[0];
    const bench::Image16& img = bench::previewImage();
    std::vector<unsigned char> rgb(size_t(3) * img.width * img.height);
    int modes = 0;
    for (auto _ : state) {
        modes = 0;
        for (int item = 0; item < combo->count(); ++item) {
            if (combo->itemText(item).isEmpty()) continue;
            combo->setCurrentIndex(item);
            int w = 0, h = 0;
            const uint16_t* shown = GetWorkBuffer(false, &w, &h);
            if (shown != nullptr) MP_ConvertRGB48ToRGB24(w, h, w, h, shown, rgb.data());
            ++modes;
        }
        combo->setCurrentIndex(0);
        benchmark::ClobberMemory();
    }
    state.counters["modes"] = modes;
}
BENCHMARK(BM_PPStackBlendModeRenders)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
