// The render road of the main window on a synthetic one-image series and a two-operator stack: real-time
// off, the refresh button, nested renders and the preset-preview pause, the accessors without a series,
// and the video preview throttle.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/settings/calc.h"
#include "engine/core/settings/video.h"
#include "engine/core/tables.h"
#include "gui/kit/style.h"
#include "model/model_services.h"
#include "model/postprocessing/postprocessing.h"
#include "model/postprocessing/render.h"
#include "model/series.h"
#include "tests/fake_clock.h"
#include "tests/model/model_test_support.h"
#include "tests/temp_home.h"
#include "tests/ui/mainwindow/mainwindow_support.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/postprocessing/postprocessingdock.h"
#include "ui/presets/presetsdock.h"
#include "ui/preview/imagepreview.h"

using namespace model_test;

namespace {

constexpr const char* kFirst = "MP_calcPixelTestFirst";
constexpr const char* kSecond = "MP_calcPixelTestSecond";

SPPOperator Op(const char* kernel)
{
    SPPOperator op;
    op.Kernel = kernel;
    op.bActive = true;
    SPPParameter slider;
    slider.pfValues[0] = 0.7f;
    op.Parameters.push_back(slider);
    return op;
}

// Counts the runs of the stack's operators; optionally calls back inside the first one.
class StackRunner : public RecordingRunner {
public:
    std::function<void()> insideFirstRun;
    int Run(const char* kernelName, int width, int height, uint16_t* source, uint16_t* destination, int a, int b,
            MP_Params* params, int slot, float base, float scale, bool upload, bool download) override
    {
        RecordingRunner::Run(kernelName, width, height, source, destination, a, b, params, slot, base, scale, upload,
                             download);
        if (insideFirstRun && std::string(kernelName) == kFirst) {
            auto call = std::move(insideFirstRun);
            insideFirstRun = nullptr;
            call();
        }
        return 0;
    }
    int Count(const char* kernel) const
    {
        int n = 0;
        for (const SRun& r : m_Runs) n += r.name == kernel ? 1 : 0;
        return n;
    }
};

class MainWindowRender : public mainwindow_test::WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        mainwindow_test::GiveOneImageSeries(*window, QStringLiteral("/photos/IMG_1.tif"), MakeBitmap24(800, 600));
        if (HasFatalFailure()) return;
        stack.m_Operators = {Op(kFirst), Op(kSecond)};
        window->setCurrentPostProcessing(&stack);
        runner.m_Runs.clear();
    }
    StackRunner runner;
};

}  // namespace

TEST_F(MainWindowRender, RealTimeOffLightsTheRefreshButtonAndOnePressRendersOnce)
{
    window->realTimeModeToggled(false);
    HDRImagePreview* preview = window->imagePreview();
    const int shownBefore = preview->pixmapUpdates();

    window->postProcessingDock()->invalidateAndUpdate(true, true);  // a slider moved in the dock
    EXPECT_TRUE(runner.m_Runs.empty()) << "nothing is rendered without real time";
    EXPECT_TRUE(preview->isRefreshEnabled());
    EXPECT_EQ(preview->pixmapUpdates(), shownBefore);

    window->refreshClicked();
    EXPECT_EQ(runner.Count(kFirst), 1);
    EXPECT_EQ(runner.Count(kSecond), 1);
    EXPECT_FALSE(preview->isRefreshEnabled());
    EXPECT_EQ(preview->pixmapUpdates(), shownBefore + 1);
    EXPECT_FALSE(preview->previewPixmap().isNull());
    EXPECT_FALSE(stack.m_bForceRecalc) << "the force flag lives only around the one render";
    EXPECT_FALSE(RealTimeMode()) << "the refresh gives the real-time flag back";

    int width = 0, height = 0;
    EXPECT_NE(window->resultImageBuffer(width, height), nullptr);
    EXPECT_EQ(width, window->exposureSeries()->m_iPreviewWidth);
    EXPECT_EQ(height, window->exposureSeries()->m_iPreviewHeight);
}

TEST_F(MainWindowRender, NestedRendersRestartThePresetTimerOnceAfterTheOutermost)
{
    HDRPresetsDockWidget* presets = window->presetsDock();
    const int startsBefore = presets->previewTimerStarts();
    bool timerRanInside = true;
    int nestingInside = 0;
    runner.insideFirstRun = [&] {
        timerRanInside = presets->previewTimer()->isActive();
        window->updateCurrentPostProcessing();  // a control reacting inside the render asks again
        nestingInside = HDRMainWindow::presetPreviewNesting();
        timerRanInside = timerRanInside || presets->previewTimer()->isActive();
    };
    stack.m_bChanged = true;
    window->updateCurrentPostProcessing();
    EXPECT_FALSE(timerRanInside) << "no background preview between the steps of a render";
    EXPECT_EQ(nestingInside, 1);
    EXPECT_EQ(runner.Count(kFirst), 2) << "the outer and the nested render";
    EXPECT_EQ(presets->previewTimerStarts(), startsBefore + 1);
    EXPECT_TRUE(presets->previewTimer()->isActive());
    EXPECT_EQ(HDRMainWindow::presetPreviewNesting(), 0);
}

TEST_F(MainWindowRender, TenQuickChangesDuringARenderGiveOneMoreRenderWithTheLatestValueShown)
{
    // The first operator paints every sample with its slider value x 60000.
    class PaintingRunner : public StackRunner {
    public:
        std::vector<int> cancelSeen;  // the engine's cancel flag at each run's start
        int Run(const char* kernelName, int width, int height, uint16_t* source, uint16_t* destination, int a, int b,
                MP_Params* params, int slot, float base, float scale, bool upload, bool download) override
        {
            cancelSeen.push_back(MP_UI_GetCancelCalculation());
            if (std::string(kernelName) == kFirst)
                std::fill_n(destination, size_t(width) * size_t(height) * 3, uint16_t(params->p[0][0] * 60000.0f));
            return StackRunner::Run(kernelName, width, height, source, destination, a, b, params, slot, base, scale,
                                    upload, download);
        }
    } painter;
    HDRImagePreview* preview = window->imagePreview();
    const int shownBefore = preview->pixmapUpdates();
    painter.insideFirstRun = [&] {
        for (int k = 1; k <= 10; ++k) {  // ten slider values handled while the render runs
            stack.m_Operators[0].Parameters[0].pfValues[0] = 0.05f * float(k);
            stack.m_bChanged = true;
            window->updateCurrentPostProcessing();
        }
    };
    stack.m_bChanged = true;
    window->updateCurrentPostProcessing();
    ASSERT_EQ(painter.Count(kFirst), 2) << "the running render and one more, not one per value";
    float rendered = -1.0f;
    for (const SRun& run : painter.m_Runs)
        if (run.name == kFirst) rendered = run.Control(0);
    EXPECT_FLOAT_EQ(rendered, 0.5f) << "the tenth value";
    // The running render was cancelled for the engine (its operators stop at their next band) and its
    // out-of-date picture not shown; the engine's flag is clear again for the next render.
    ASSERT_GE(painter.cancelSeen.size(), 3u);
    EXPECT_EQ(painter.cancelSeen[0], 0);
    EXPECT_EQ(painter.cancelSeen[1], 2) << "the second operator of the superseded render";
    EXPECT_EQ(painter.cancelSeen.back(), 0) << "the render after it";
    EXPECT_EQ(MP_UI_GetCancelCalculation(), 0);
    EXPECT_EQ(preview->pixmapUpdates(), shownBefore + 1);
    const QImage shown = preview->previewPixmap().toImage();
    EXPECT_EQ(qRed(shown.pixel(shown.width() / 2, shown.height() / 2)), int(uint16_t(0.5f * 60000.0f)) >> 8);
    EXPECT_FALSE(stack.m_bChanged);
}

TEST_F(MainWindowRender, RenderLeftByAnExceptionStillResumesThePresetPreviews)
{
    HDRPresetsDockWidget* presets = window->presetsDock();
    const int startsBefore = presets->previewTimerStarts();
    runner.insideFirstRun = [] { throw std::runtime_error("operator failed"); };
    window->realTimeModeToggled(false);
    EXPECT_THROW(window->refreshClicked(), std::runtime_error);
    EXPECT_EQ(HDRMainWindow::presetPreviewNesting(), 0);
    EXPECT_EQ(presets->previewTimerStarts(), startsBefore + 1);
    EXPECT_FALSE(stack.m_bForceRecalc);
    EXPECT_FALSE(RealTimeMode());
}

TEST(MainWindowCurrentImage, WithoutASeriesEveryAccessorIsNullAndEmpty)
{
    test_support::TempHome home;
    HDRMainWindow window(-1, QStringList(), QStringLiteral("Linux"));
    using Accessor = uint16_t* (HDRMainWindow::*)(int&, int&) const;
    for (Accessor accessor : {&HDRMainWindow::currentImageBuffer, &HDRMainWindow::seriesImageBuffer,
                              &HDRMainWindow::masterImageBuffer, &HDRMainWindow::resultImageBuffer}) {
        int width = 7, height = 7;
        EXPECT_EQ((window.*accessor)(width, height), nullptr);
        EXPECT_EQ(width, 0);
        EXPECT_EQ(height, 0);
    }
    EXPECT_TRUE(window.originalPixmap().isNull());
    EXPECT_TRUE(window.resultPixmap().isNull());
    EXPECT_EQ(window.progressThreadDelay(), 0);
    // A render without a series ends quietly and resumes the previews.
    window.updateCurrentPostProcessing();
    EXPECT_EQ(HDRMainWindow::presetPreviewNesting(), 0);
}

TEST(MainWindowVideoThrottle, TenThousandUhdFramesRefreshAtTheFirstAndThenByFramesOrTime)
{
    // 10,000 frames at 3840 x 2160: 2 ms per frame, except frames 2000..2100 which take 40 ms each (a
    // slow stretch that must refresh by time before 1000 frames have passed).
    test_clock::FakeClock clock;
    std::vector<int> refreshed;
    double last = Helper::ClockMs();
    int lastFrame = -99999999;
    for (int frame = 0; frame < 10000; ++frame) {
        clock.Advance(frame >= 2000 && frame < 2100 ? 40.0 : 2.0);
        const double now = Helper::ClockMs();
        if (HDRMainWindow::VideoPreviewDue(frame, lastFrame, now, last, 3840, 2160)) {
            refreshed.push_back(frame);
            last = now;
            lastFrame = frame;
        }
    }
    // By hand: frames 1001 apart while 1000 frames take 2 s (1001, and 2002, reached after 2116 ms); in the
    // slow stretch 3 s have passed 75 frames later (2077, 75 x 40 ms); then 1001 apart again, because the
    // remaining 22 slow frames and 1000 fast ones take less than 3 s.
    const std::vector<int> expected = {0, 1001, 2002, 2077, 3078, 4079, 5080, 6081, 7082, 8083, 9084};
    EXPECT_EQ(refreshed, expected);
    // Larger frames wait longer: twice the pixels, twice the time.
    EXPECT_FALSE(HDRMainWindow::VideoPreviewDue(10, 0, 5000.0, 0.0, 7680, 2160));
    EXPECT_TRUE(HDRMainWindow::VideoPreviewDue(10, 0, 6000.0, 0.0, 7680, 2160));
    EXPECT_TRUE(HDRMainWindow::VideoPreviewDue(10, 0, 3000.0, 0.0, 1920, 1080)) << "small frames: 3 s";
    EXPECT_FALSE(HDRMainWindow::VideoPreviewDue(1000, 0, 10.0, 0.0, 3840, 2160)) << "1000 frames are not more";
    EXPECT_TRUE(HDRMainWindow::VideoPreviewDue(1001, 0, 10.0, 0.0, 3840, 2160));
}
