// The image views per user step, each next to a memcpy of the picture it produces:
// BM_CompareDockMove renders the compare dock's split view of a 24-megapixel pair in a 1000 x 700 label
// for one mouse move (BM_MemcpyCompareDockPicture); BM_CompareLensMove lets the compare window's lens
// follow one cursor move over a 24-megapixel pair (BM_MemcpyLensPicture); BM_BrowserFrame512 draws one
// frame of the variants browser with 512 variants (BM_MemcpyBrowserFrame); BM_PanoramaFrame1920 renders
// one 1920 x 1080 panorama view of the 24-megapixel image (BM_MemcpyPanoramaFrame); BM_CropViewMove is one
// mouse move over the crop window's view on a 1920 x 1080 desktop: both view renders of the 24-megapixel
// image, the pixmap and the label's paint with handles and golden spiral (BM_MemcpyCropViewPicture).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <cstring>
#include <vector>

#include "bench_image.h"
#include "engine/core/services/panorama.h"
#include "engine/core/settings/calc.h"
#include "engine/core/tables.h"
#include "gui/kit/buttons.h"
#include "gui/kit/style.h"
#include "ui/tools/cropcontrols.h"
#include "ui/tools/croplabel.h"
#include "ui/tools/cropselection.h"
#include "ui/tools/cropwindow.h"
#include "ui/compare/comparedock.h"
#include "ui/compare/compareimage.h"
#include "ui/compare/comparewindow.h"
#include "ui/views/algorithmbrowser.h"

namespace {

// Common baseline of this file. Both buffers are filled when they are constructed, so their pages
// are already in use and the loop times the copy alone. The caller passes the byte count of the
// picture it compares with.
void MemcpyBytes(benchmark::State& state, std::size_t bytes)
{
    std::vector<char> a(bytes, 1), b(bytes);
    for (auto _ : state) {
        std::memcpy(b.data(), a.data(), bytes);
        benchmark::DoNotOptimize(b.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes));
}

// Moves the split and renders directly, without mouse events. The byte count is that of the 1000 x
// 700 label at four bytes a pixel, 2,800,000, the same as in the memcpy below.
void BM_CompareDockMove(benchmark::State& state)
{
    MP_UI_SetVerbose(0);
    MP_InitLookupTables();
    const bench::Image16& image = bench::fullImage();
    CCompareLabel label;
    label.resize(1000, 700);
    // Both sides of the pair point at the same pixels, so the image is in memory only once; the
    // source merely borrows them.
    const SCompareSource source{image.pixels.data(), image.width, image.height, image.pixels.data(),
                                image.width, image.height, true, true};
    // One render ahead of the loop keeps first-time costs out of the measurement.
    label.Render(source, 0, false, false, 0.1f, 0.9f);
    int x = 200;
    for (auto _ : state) {
        label.Split().JumpTo(QPointF(x, 350));
        // Switches between 200 and 800, so the split is somewhere else in each round and a render
        // never repeats the one before it.
        x = x == 200 ? 800 : 200;
        label.Render(source, 0, false, false, 0.1f, 0.9f);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * 1000 * 700 * 4);
}
BENCHMARK(BM_CompareDockMove)->UseRealTime()->Unit(benchmark::kMillisecond);
void BM_MemcpyCompareDockPicture(benchmark::State& state) { MemcpyBytes(state, 1000u * 700u * 4u); }
BENCHMARK(BM_MemcpyCompareDockPicture)->UseRealTime()->Unit(benchmark::kMillisecond);

// Drives the lens through a real mouse event, so event delivery and the view's own handler are
// part of the time.
void BM_CompareLensMove(benchmark::State& state)
{
    MP_UI_SetVerbose(0);
    MP_InitLookupTables();
    const bench::Image16& image = bench::fullImage();
    CSRCompareWindow window(nullptr);
    SSRCompareData& data = window.Data();
    // The window's data gets pointers into the benchmark image, which must stay alive as long as
    // the window uses them.
    data.original = data.processed = image.pixels.data();
    data.originalWidth = data.processedWidth = image.width;
    data.originalHeight = data.processedHeight = image.height;
    // Zoom is switched on before the view is updated and before the first move, since the lens is
    // what is being measured.
    window.TopControls()->m_bZoomEnabled = true;
    CSuRe_Image* view = window.Image();
    view->resize(1600, 900);
    // The size and this update come before the layout is read; the cursor positions below are
    // derived from the displayed image's rectangle.
    view->Update(62);
    const QPoint centre = view->Layout().DisplayedImage().center();
    int dx = 0;
    for (auto _ : state) {
        const QPointF p(centre + QPoint(dx, 0));
        // The cursor alternates between the centre and 40 pixels to its right, so no event reports
        // the position of the previous one.
        dx = dx == 0 ? 40 : 0;
        // No button is held, which makes this a hover and not a drag.
        QMouseEvent move(QEvent::MouseMove, p, view->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        // sendEvent runs the handler before it returns, so its work falls inside the round and the
        // event can live on the stack.
        QApplication::sendEvent(view, &move);
    }
    // Read after the loop, so the byte count uses the lens size the moves ended with.
    const QRect lens = view->Layout().lensPatch;
    state.SetBytesProcessed(int64_t(state.iterations()) * lens.width() * lens.height() * 4);
    state.counters["lens_width"] = lens.width();
}
BENCHMARK(BM_CompareLensMove)->UseRealTime()->Unit(benchmark::kMillisecond);
// The lens patch at strength 4 in a 1600 x 900 image area: about 540 x 300 pixels.
void BM_MemcpyLensPicture(benchmark::State& state) { MemcpyBytes(state, 540u * 300u * 4u); }
BENCHMARK(BM_MemcpyLensPicture)->UseRealTime()->Unit(benchmark::kMillisecond);

// Only calcView is timed; handing over the images and names is done beforehand.
void BM_BrowserFrame512(benchmark::State& state)
{
    MP_UI_SetVerbose(0);
    HDRAlgorithmBrowser browser(nullptr);
    const int w = 160, h = 107;
    std::vector<unsigned char> rgb(std::size_t(w) * h * 3);
    // A repeating byte pattern, since the cast wraps at 256: i = 36 gives 252 and i = 37 gives 3.
    for (std::size_t i = 0; i < rgb.size(); ++i) rgb[i] = static_cast<unsigned char>(i * 7);
    QStringList names;
    for (int i = 0; i < HDRAlgorithmBrowser::kMaxVariants; ++i) {
        // The same 160 x 107 picture is passed for every variant, so the variants differ in index
        // and name but not in content.
        browser.setVariantImage(rgb.data(), i, w, h);
        names << QStringLiteral("Variante %1").arg(i + 1);
    }
    browser.setVariantCount(HDRAlgorithmBrowser::kMaxVariants);
    browser.setVariantNames(names);
    browser.view().period = 16.66f;
    for (auto _ : state) browser.calcView();
    const QSize size = browser.viewSize();
    state.SetBytesProcessed(int64_t(state.iterations()) * size.width() * size.height() * 4);
    state.counters["view_width"] = size.width();
}
BENCHMARK(BM_BrowserFrame512)->UseRealTime()->Unit(benchmark::kMillisecond);
// Creates a browser just to ask for its view size, so the copy follows the browser's layout and
// not a fixed number.
void BM_MemcpyBrowserFrame(benchmark::State& state)
{
    HDRAlgorithmBrowser browser(nullptr);
    MemcpyBytes(state, std::size_t(browser.viewSize().width()) * browser.viewSize().height() * 4u);
}
BENCHMARK(BM_MemcpyBrowserFrame)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_PanoramaFrame1920(benchmark::State& state)
{
    const bench::Image16& image = bench::fullImage();
    std::vector<uint32_t> picture(1920u * 1080u);
    float yaw = 0.0f;
    for (auto _ : state) {
        // The view turns a little before each render, so consecutive frames differ; the first one
        // is drawn at 0.01. The angle is not wrapped and grows with the number of rounds.
        yaw += 0.01f;
        MP_RenderPanoramaView(yaw, 0.1f, 1.0f, 1920, 1080, 1920, image.width, image.height, image.pixels.data(),
                              picture.data());
        benchmark::DoNotOptimize(picture.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * 1920 * 1080 * 4);
}
BENCHMARK(BM_PanoramaFrame1920)->UseRealTime()->Unit(benchmark::kMillisecond);
void BM_MemcpyPanoramaFrame(benchmark::State& state) { MemcpyBytes(state, 1920u * 1080u * 4u); }
BENCHMARK(BM_MemcpyPanoramaFrame)->UseRealTime()->Unit(benchmark::kMillisecond);

// The crop window shown on a 1920 x 1080 desktop over the 24-megapixel image, a frame with the golden
// spiral set.
struct SCropBench {
    // The image and size sources are in place before the window is shown, and the help line and
    // frame are set before the final Update, so the timed moves meet a fully prepared view.
    SCropBench() : window(nullptr)
    {
        MP_UI_SetVerbose(0);
        MP_InitLookupTables();
        // Fixes the desktop size before the window is shown, so the figures do not depend on the
        // screen of the machine.
        GUI::Style().SetDesktopSize(QSize(1920, 1080));
        const bench::Image16& image = bench::fullImage();
        // The captured reference denotes the benchmark image itself and not the local name, so it
        // remains valid after the constructor returns. The pixels are lent, not copied, by this
        // callback.
        window.SetImageSource([&image](int& width, int& height) -> const uint16_t* {
            width = image.width;
            height = image.height;
            return image.pixels.data();
        });
        window.SetSizeSource([&image] { return QSize(image.width, image.height); });
        window.show();
        window.TopControls()->HelpLineButton(3)->click();
        Helper::SClampedValue3 frame;
        frame.Set(0.2f, 0.2f, 0.8f, 0.8f);
        window.Selection()->SetRelativeRect(frame);
        window.Update(3);
    }
    // The picture's size is the label's less four units in either direction: with a unit of 10, a
    // 1000 x 700 label leaves 960 x 660.
    QSize View() const { return window.Label()->size() - QSize(4 * window.Unit(), 4 * window.Unit()); }
    CCropWindow window;
};

}  // namespace

// One round is a hover event followed by a paint, with the cursor switching between the centre and
// 40 pixels to its right.
void BM_CropViewMove(benchmark::State& state)
{
    SCropBench bench;
    CCropLabel* label = bench.window.Label();
    const QPoint centre = label->rect().center();
    int dx = 0;
    for (auto _ : state) {
        const QPointF p(centre + QPoint(dx, 0));
        dx = dx == 0 ? 40 : 0;
        QMouseEvent move(QEvent::MouseMove, p, label->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(label, &move);
        // repaint paints before it returns. An update() would only queue the paint, and no event
        // loop runs here to carry it out within the round.
        label->repaint();
    }
    const QSize view = bench.View();
    state.SetBytesProcessed(int64_t(state.iterations()) * view.width() * view.height() * 4);
    state.counters["view_width"] = view.width();
    state.counters["view_height"] = view.height();
}
BENCHMARK(BM_CropViewMove)->UseRealTime()->Unit(benchmark::kMillisecond);
void BM_MemcpyCropViewPicture(benchmark::State& state)
{
    // Builds the same window as BM_CropViewMove, so the copied size matches the view measured
    // there.
    SCropBench bench;
    const QSize view = bench.View();
    MemcpyBytes(state, std::size_t(view.width()) * std::size_t(view.height()) * 4u);
}
BENCHMARK(BM_MemcpyCropViewPicture)->UseRealTime()->Unit(benchmark::kMillisecond);
