#pragma once
// The focus-peaking histogram's hand-over from the render: after a full render with focus peaking on, the
// render passes its result (before the overlay turns it grey) and the threshold of the render-settings
// record to the installed sink. Outside batch mode only, and while a video is processed at most once
// every 500 ms on Helper::ClockMs, because the histogram is for the eye and the overlay is what every
// frame needs. The sink may be called on the render's thread.
#include <cstdint>
#include <functional>

using FocusPeakingHistogramSink =
    std::function<void(const uint16_t* image, int width, int height, float threshold)>;
void SetFocusPeakingHistogramSink(FocusPeakingHistogramSink sink);

// The render's call; image is read only.
void HandFocusPeakingHistogram(const uint16_t* image, int width, int height, float threshold);
