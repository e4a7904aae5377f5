/*
 * Passes an image and its focus peaking threshold to one installed sink, not in batch mode and,
 * while video is processed, only when more than 500 ms have passed since the last hand-over.
 */
#include "model/postprocessing/focus_histogram.h"

#include <mutex>

#include "engine/core/settings/interface.h"
#include "engine/core/settings/video.h"
#include "gui/base/clock.h"

namespace {

struct SHistogramHandOver {
    std::mutex mutex;
    FocusPeakingHistogramSink sink;
    // So far in the past that the first hand-over passes the interval test.
    double lastMs = -1.0e18;  // no drawing yet
};

SHistogramHandOver& HandOver()
{
    static SHistogramHandOver handOver;
    return handOver;
}

}  // namespace

void SetFocusPeakingHistogramSink(FocusPeakingHistogramSink sink)
{
    std::lock_guard lock(HandOver().mutex);
    HandOver().sink = std::move(sink);
}

void HandFocusPeakingHistogram(const uint16_t* image, int width, int height, float threshold)
{
    if (MP_UI_GetBatchMode() != 0) return;
    FocusPeakingHistogramSink sink;
    {
        std::lock_guard lock(HandOver().mutex);
        const double now = Helper::ClockMs();
        if (!HandOver().sink || (MP_UI_GetVideoProcessing() != 0 && now - HandOver().lastMs <= 500.0)) return;
        HandOver().lastMs = now;
        sink = HandOver().sink;
    }
    // Called on a copy with the lock released, so the sink may itself install another one without
    // a deadlock.
    sink(image, width, height, threshold);
}
