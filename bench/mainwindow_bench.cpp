// The main window's roads. BM_MainWindowRender10 runs the render from updateCurrentPostProcessing to the
// central view's pixmap for the ten-operator stack on the series' preview image (read against
// BM_MemcpyPreview); BM_MainWindowRender10Cold keeps no operator step from one render to the next;
// BM_SliderToPreview does the same after one slider change of the first, the sixth or the last operator. BM_PixmapHandOver hands a 1920 x 1080 image from a worker thread to the GUI thread and
// back as a pixmap (read against BM_MemcpyHandOverBytes). BM_MaskFilesParallel writes and reads twelve
// 24-megapixel 16-bit masks through the window's parallel buffer files with the side-file routines,
// BM_MaskFilesOneByOne does the same writes and reads one after another, BM_MemcpyMaskBytes copies the
// same bytes. BM_RawDevelopmentWindowConstruct builds the RAW development options window, which reads a
// full "rawdev.ini" (all 65 keys) as it does inside the main window's start.
#include <benchmark/benchmark.h>

#include <FreeImage.h>
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <atomic>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "app/helper/side_file_routines.h"
#include "bench_image.h"
#include "engine/core/settings/calc.h"
#include "engine/core/tables.h"
#include "engine/exec/opencl.h"
#include "model/postprocessing/render.h"
#include "model/postprocessing/render_steps.h"
#include "model/series.h"
#include "model/side_files.h"
#include "render_stack.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/mainwindow/threadsafepixmap.h"
#include "ui/preview/imagepreview.h"
#include "ui/tools/rawdevelopmentwindow.h"

namespace {

FIBITMAP* GradientBitmap(int width, int height)
{
    FIBITMAP* bitmap = FreeImage_Allocate(width, height, 24);
    for (int y = 0; y < height; ++y) {
        BYTE* line = FreeImage_GetScanLine(bitmap, y);
        for (int x = 0; x < width; ++x) {
            line[x * 3 + FI_RGBA_RED] = BYTE(x * 255 / width);
            line[x * 3 + FI_RGBA_GREEN] = BYTE(y * 255 / height);
            line[x * 3 + FI_RGBA_BLUE] = BYTE((x + y) & 255);
        }
    }
    return bitmap;
}

// A main window with a 24-megapixel series and the ten-operator stack as its current stack.
struct RenderWindow {
    std::unique_ptr<HDRMainWindow> owner;
    CExposureSeries* series = nullptr;
    CPostProcessing& stack = bench::TenOperators();

    RenderWindow()
    {
        MP_UI_SetVerbose(0);
        MP_InitLookupTables();
        owner = std::make_unique<HDRMainWindow>(-1, QStringList(), QStringLiteral("Linux"));
        series = new CExposureSeries();
        SExp request{QStringLiteral("bench.tif"), GradientBitmap(bench::kFullWidth, bench::kFullHeight), -1.0f};
        series->AddImage(request);
        series->CalculateHDR(true, false);
        owner->setExposureSeries(series);
        owner->setCurrentPostProcessing(&stack);
    }
    ~RenderWindow()
    {
        owner->setCurrentPostProcessing(nullptr);
        // The shared stack outlives the window, which deletes the series its renders handed the stack: a
        // later render of the stack (BM_Render10, the first-run cases) would read the series' freed memory.
        stack.SetExposureSeries(nullptr);
        owner.reset();  // the window goes before the work buffers and the device it may still hold
        FreeWorkBuffers();
        OpenCLManager::deleteInstance();
    }
    qint64 render()
    {
        stack.m_bChanged = true;
        owner->updateCurrentPostProcessing();
        return owner->imagePreview()->previewPixmap().cacheKey();
    }
};

// Both renders are timed after one untimed render: a window's first render grows the work buffers on
// fresh pages, which on a virtual machine can cost many times the render (see runOn in bench_operator.h),
// and a first batch of that one render that outlasts the minimum time is reported alone.
void BM_MainWindowRender10(benchmark::State& state)
{
    RenderWindow window;
    window.render();
    for (auto _ : state) benchmark::DoNotOptimize(window.render());
    bench::setMegapixels(state, window.series->m_iPreviewWidth, window.series->m_iPreviewHeight);
}
BENCHMARK(BM_MainWindowRender10)->UseRealTime()->Unit(benchmark::kMillisecond);

// The same render with no operator step kept from the render before.
void BM_MainWindowRender10Cold(benchmark::State& state)
{
    RenderWindow window;
    window.render();
    for (auto _ : state) {
        DropRenderSteps();
        benchmark::DoNotOptimize(window.render());
    }
    bench::setMegapixels(state, window.series->m_iPreviewWidth, window.series->m_iPreviewHeight);
}
BENCHMARK(BM_MainWindowRender10Cold)->UseRealTime()->Unit(benchmark::kMillisecond);

// One slider change of the operator at the argument's place in the ten-operator stack, from the changed
// value to the view's new pixmap; the value swings between two settings so every change is a real one.
void BM_SliderToPreview(benchmark::State& state)
{
    RenderWindow window;
    float& value = window.stack.m_Operators[int(state.range(0))].Parameters[0].pfValues[0];
    const float kept = value;
    window.render();
    int step = 0;
    for (auto _ : state) {
        value = kept - 0.05f * float(++step & 1);
        benchmark::DoNotOptimize(window.render());
    }
    value = kept;
    bench::setMegapixels(state, window.series->m_iPreviewWidth, window.series->m_iPreviewHeight);
}
BENCHMARK(BM_SliderToPreview)->Arg(0)->Arg(5)->Arg(9)->UseRealTime()->Unit(benchmark::kMillisecond);


void BM_PixmapHandOver(benchmark::State& state)
{
    HDRMainWindow window(-1, QStringList(), QStringLiteral("Linux"));
    QImage image(1920, 1080, QImage::Format_RGB32);
    image.fill(qRgb(90, 120, 150));
    // One persistent worker asks once per iteration; the benchmark thread is the GUI thread and serves.
    std::mutex mutex;
    std::condition_variable wake;
    int asked = 0, done = 0;
    bool quit = false;
    std::thread worker([&] {
        int served = 0;
        for (;;) {
            {
                std::unique_lock lock(mutex);
                wake.wait(lock, [&] { return quit || asked > served; });
                if (quit) return;
            }
            CThreadSafePixmap request(image);
            benchmark::DoNotOptimize(request.m_Pixmap.cacheKey());
            std::lock_guard lock(mutex);
            done = ++served;
        }
    });
    for (auto _ : state) {
        int target = 0;
        {
            std::lock_guard lock(mutex);
            target = ++asked;
        }
        wake.notify_all();
        for (;;) {
            QCoreApplication::processEvents();
            std::lock_guard lock(mutex);
            if (done >= target) break;
        }
    }
    {
        std::lock_guard lock(mutex);
        quit = true;
    }
    wake.notify_all();
    worker.join();
    bench::setMegapixels(state, 1920, 1080);
}
BENCHMARK(BM_PixmapHandOver)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_MemcpyHandOverBytes(benchmark::State& state)
{
    const size_t bytes = size_t(1920) * 1080 * 4;
    std::vector<unsigned char> source(bytes, 7), destination(bytes);
    for (auto _ : state) {
        std::memcpy(destination.data(), source.data(), bytes);
        benchmark::ClobberMemory();
    }
    bench::setMegapixels(state, 1920, 1080);
}
BENCHMARK(BM_MemcpyHandOverBytes)->UseRealTime()->Unit(benchmark::kMillisecond);

// Twelve 24-megapixel 16-bit masks with smooth content and some texture, as painted masks have.
struct SMasks {
    static constexpr int kCount = 12;
    QTemporaryDir dir;
    std::vector<std::vector<unsigned char>> data;
    QString paths[kCount];
    unsigned char* buffers[kCount];
    int widths[kCount], heights[kCount], bytes[kCount];
    SMasks()
    {
        const bench::Image16& image = bench::fullImage();
        const size_t size = size_t(bench::kFullWidth) * bench::kFullHeight * 2;
        data.resize(kCount);
        for (int i = 0; i < kCount; ++i) {
            data[size_t(i)].resize(size);
            std::memcpy(data[size_t(i)].data(), image.pixels.data() + size_t(i) * 1024, size);
            paths[i] = dir.path() + QStringLiteral("/mask%1").arg(i);
            buffers[i] = data[size_t(i)].data();
            widths[i] = bench::kFullWidth;
            heights[i] = bench::kFullHeight;
            bytes[i] = 2;
        }
    }
    uint64_t Size(int i) const { return uint64_t(widths[i]) * uint64_t(heights[i]) * uint64_t(bytes[i]); }
};

void BM_MaskFilesParallel(benchmark::State& state)
{
    InstallSideFileRoutines();
    SMasks masks;
    for (auto _ : state) {
        HDRMainWindow::MT_SaveDataBuffer(SMasks::kCount, masks.paths, masks.buffers, masks.widths, masks.heights,
                                         masks.bytes);
        HDRMainWindow::MT_LoadDataBuffer(SMasks::kCount, masks.paths, masks.buffers, masks.widths, masks.heights,
                                         masks.bytes);
    }
    bench::setMegapixels(state, bench::kFullWidth, bench::kFullHeight * SMasks::kCount);
    RemoveSideFileRoutines();
}
BENCHMARK(BM_MaskFilesParallel)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_MaskFilesOneByOne(benchmark::State& state)
{
    InstallSideFileRoutines();
    SMasks masks;
    for (auto _ : state) {
        for (int i = 0; i < SMasks::kCount; ++i) WriteSideFile(masks.buffers[i], masks.Size(i), masks.paths[i]);
        for (int i = 0; i < SMasks::kCount; ++i) ReadSideFile(masks.buffers[i], masks.Size(i), masks.paths[i]);
    }
    bench::setMegapixels(state, bench::kFullWidth, bench::kFullHeight * SMasks::kCount);
    RemoveSideFileRoutines();
}
BENCHMARK(BM_MaskFilesOneByOne)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_MemcpyMaskBytes(benchmark::State& state)
{
    SMasks masks;
    std::vector<unsigned char> destination(masks.Size(0));
    for (auto _ : state) {
        for (int i = 0; i < SMasks::kCount; ++i) std::memcpy(destination.data(), masks.buffers[i], masks.Size(i));
        benchmark::ClobberMemory();
    }
    bench::setMegapixels(state, bench::kFullWidth, bench::kFullHeight * SMasks::kCount);
}
BENCHMARK(BM_MemcpyMaskBytes)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

// The window with a full "rawdev.ini" in a home of its own; the file is written once by a first window.
void BM_RawDevelopmentWindowConstruct(benchmark::State& state)
{
    QTemporaryDir home;
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", home.path().toLocal8Bit());
    QDir().mkpath(home.path() + QStringLiteral("/Quorrel 2 Pro"));
    {
        HDRRAWDevelopmentWindow first;
        first.m_pDeGhostGroupBox->setChecked(true);
        first.saveSettings(QStringLiteral("rawdev"));
    }
    const SRawDevelopmentSettings saved = CurrentRawSettings();
    for (auto _ : state) {
        HDRRAWDevelopmentWindow window;
        benchmark::DoNotOptimize(window.m_pDeGhostGroupBox->isChecked());
    }
    SetCurrentRawSettings(saved);
    qputenv("HOME", oldHome);
}
BENCHMARK(BM_RawDevelopmentWindowConstruct)->UseRealTime()->Unit(benchmark::kMillisecond);
