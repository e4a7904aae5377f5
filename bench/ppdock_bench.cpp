// The post-processing dock's construction with the embedded operator catalogue: every step, the
// catalogue reader and one page per offered operator. The first construction prints the dock's timing
// lines; the timed ones print into nothing. BM_PPCatalogueParse parses the same catalogue into a DOM
// document alone, the floor under the reader. BM_NNDatabaseBrowse runs the network database's browser
// once in a main window holding a 24-megapixel picture in preview mode: ten tiny networks, each loaded and
// rendered as one variant, the browser closed and the former entry loaded again; read it against the
// preview BM_NNInference1x1 (ai_bench.cpp).
#include <benchmark/benchmark.h>

#include <FreeImage.h>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <iostream>
#include <memory>
#include <sstream>

#include "bench_image.h"
#include "engine/core/settings/calc.h"
#include "engine/core/settings/interface.h"
#include "engine/core/tables.h"
#include "engine/ops/ai/network.h"
#include "gui/kit/edits.h"
#include "gui/kit/icons.h"
#include "gui/kit/messages.h"
#include "model/model_services.h"
#include "model/postprocessing/postprocessing.h"
#include "model/postprocessing/render.h"
#include "model/series.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/postprocessing/postprocessingdock.h"
#include "ui/views/algorithmbrowser.h"

namespace {

void BM_PPDockConstruction(benchmark::State& state)
{
    GUI::InstallIconTheme();
    { HDRPostProcessingDockWidget first(QStringLiteral("Expertenmodus")); }
    std::ostringstream sink;
    std::streambuf* saved = std::cout.rdbuf(sink.rdbuf());
    int operators = 0;
    for (auto _ : state) {
        HDRPostProcessingDockWidget dock(QStringLiteral("Expertenmodus"));
        operators = int(dock.m_OperatorItems.size());
        benchmark::DoNotOptimize(operators);
        sink.str(std::string());
    }
    std::cout.rdbuf(saved);
    state.counters["operators"] = operators;
}
BENCHMARK(BM_PPDockConstruction)->Unit(benchmark::kMillisecond);

void BM_PPCatalogueParse(benchmark::State& state)
{
    QFile file(QStringLiteral(":/operators/PPOperators.xml"));
    file.open(QIODevice::ReadOnly);
    const QByteArray bytes = file.readAll();
    for (auto _ : state) {
        QDomDocument document;
        benchmark::DoNotOptimize(document.setContent(bytes));
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size());
}
BENCHMARK(BM_PPCatalogueParse)->Unit(benchmark::kMillisecond);

class NoQuestions : public GUI::IMessageOptions {
public:
    bool AlwaysShowSecurityQueries() const override { return false; }
    bool AlwaysShowInformation() const override { return false; }
};

// The benchmark picture as the 8-bit bitmap a loaded photograph gives.
FIBITMAP* BenchBitmap()
{
    const bench::Image16& image = bench::fullImage();
    FIBITMAP* bitmap = FreeImage_Allocate(image.width, image.height, 24);
    for (int y = 0; y < image.height; ++y) {
        BYTE* line = FreeImage_GetScanLine(bitmap, image.height - 1 - y);
        const uint16_t* row = image.pixels.data() + size_t(y) * size_t(image.width) * 3;
        for (int x = 0; x < image.width; ++x) {
            line[x * 3 + FI_RGBA_RED] = BYTE(row[x * 3] >> 8);
            line[x * 3 + FI_RGBA_GREEN] = BYTE(row[x * 3 + 1] >> 8);
            line[x * 3 + FI_RGBA_BLUE] = BYTE(row[x * 3 + 2] >> 8);
        }
    }
    return bitmap;
}

void BM_NNDatabaseBrowse(benchmark::State& state)
{
    QTemporaryDir home;
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", home.path().toLocal8Bit());
    const QString folder = home.path() + QStringLiteral("/BrimvaleData/AI/");
    QDir().mkpath(folder);
    QTemporaryDir system;
    HDRPostProcessingDockWidget::setSystemNNDatabasePath(system.path() + QLatin1Char('/'));
    MP_UI_SetVerbose(0);
    MP_InitLookupTables();
    SetRealTimeMode(true);
    SetPreviewMode(true);
    CPostProcessing stack;
    std::ostringstream sink;
    std::streambuf* saved = std::cout.rdbuf(sink.rdbuf());
    {
        HDRMainWindow window(-1, QStringList(), QStringLiteral("Linux"));
        NoQuestions quiet;
        GUI::SetMessageOptions(&quiet);
        auto* series = new CExposureSeries();
        SExp request{QStringLiteral("bench.tif"), BenchBitmap(), -1.0f};
        series->AddImage(request);
        series->UpdateMaster();
        series->CalculateHDR(true, false);
        window.setExposureSeries(series);
        window.setCurrentPostProcessing(&stack);
        HDRPostProcessingDockWidget& dock = *window.postProcessingDock();
        for (int i = 0; i < 10; ++i) {  // ten tiny networks: one pixel in, three hidden neurons a layer
            MP_NN_Reset();
            MP_NN_Configure(1, 1, 1, 1, 56, 1, 3, 3, 1, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, -1, -1, -1, -1, -1, 7);
            MP_NN_InitWeights();
            dock.ExportNNToPath(folder + QStringLiteral("net%1.xai").arg(i), false);
        }
        MP_NN_Reset();
        dock.fillNNDatabaseComboBox();
        dock.m_pNNComboBox->setCurrentIndex(2);
        // Closes the browser as soon as it shows.
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [] {
            if (auto* browser = qobject_cast<HDRAlgorithmBrowser*>(QApplication::activeModalWidget())) browser->reject();
        });
        answer.start(1);
        for (auto _ : state) {
            dock.NNDatabaseBrowserButtonClicked();
            sink.str(std::string());
        }
        answer.stop();
        state.counters["variants"] = dock.m_pNNComboBox->count() - 1;
        bench::setMegapixels(state, series->m_iPreviewWidth, series->m_iPreviewHeight);
        window.setCurrentPostProcessing(nullptr);
        GUI::SetMessageOptions(nullptr);
    }
    std::cout.rdbuf(saved);
    FreeWorkBuffers();
    MP_NN_Reset();
    HDRPostProcessingDockWidget::setSystemNNDatabasePath(QString());
    qputenv("HOME", oldHome);
}
BENCHMARK(BM_NNDatabaseBrowse)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
