// The render's hand-over of the focus-peaking histogram: every full render outside batch mode, at most
// every 500 ms while a video is processed.
#include <gtest/gtest.h>

#include "engine/core/settings/interface.h"
#include "engine/core/settings/video.h"
#include "model/postprocessing/focus_histogram.h"
#include "tests/fake_clock.h"

// The steps share one clock and build on each other, so their order matters. The second step draws
// at 1 ms; the video steps at 2 ms and 501 ms don't, the one at 502 ms does. Leaving video draws
// at once with no wait, and batch mode blocks even after 1000 ms.
TEST(FocusHistogramHandOver, DuringAVideoTheHistogramIsDrawnAtMostEvery500ms)
{
    test_clock::FakeClock clock;
    int drawn = 0;
    float threshold = 0.0f;
    // The lambda holds references to locals of this test, so the sink has to be removed before
    // they go out of scope.
    SetFocusPeakingHistogramSink([&](const uint16_t*, int, int, float t) {
        ++drawn;
        threshold = t;
    });
    const uint16_t pixel[3] = {};
    const struct {
        int video, batch;
        double waitMs;
        bool drawnNow;
    } steps[] = {
        {0, 0, 0.0, true},   {0, 0, 1.0, true},   {1, 0, 1.0, false}, {1, 0, 499.0, false},
        {1, 0, 1.0, true},   {1, 0, 100.0, false}, {0, 0, 0.0, true},  {0, 1, 1000.0, false},
    };
    const int video = MP_UI_GetVideoProcessing();
    for (size_t i = 0; i < std::size(steps); ++i) {
        MP_UI_SetVideoProcessing(steps[i].video);
        MP_UI_SetBatchMode(steps[i].batch);
        clock.Advance(steps[i].waitMs);
        const int before = drawn;
        HandFocusPeakingHistogram(pixel, 1, 1, 0.25f);
        EXPECT_EQ(drawn > before, steps[i].drawnNow) << "step " << i;
    }
    EXPECT_FLOAT_EQ(threshold, 0.25f);
    MP_UI_SetVideoProcessing(video);
    MP_UI_SetBatchMode(0);
    SetFocusPeakingHistogramSink(nullptr);
}
