#pragma once
// Helpers of the light and sky operator tests: a scoped video time and flat images.

#include <cstdint>

#include "engine/core/settings/video.h"
#include "engine/ops/op_test_util.h"

namespace optest {

// The engine's video position for one scope: frame `frame` at 25 frames per second.
class ScopedVideoFrame {
public:
    explicit ScopedVideoFrame(int frame) : frame_(MP_UI_GetVideoFrameNumber()), rate_(MP_UI_GetVideoFrameRate())
    {
        MP_UI_SetVideoFrameRate(25.0f);
        MP_UI_SetVideoFrameNumber(frame);
    }
    ~ScopedVideoFrame()
    {
        MP_UI_SetVideoFrameNumber(frame_);
        MP_UI_SetVideoFrameRate(rate_);
    }

private:
    int frame_;
    float rate_;
};

inline Image flatColour(int w, int h, uint16_t r, uint16_t g, uint16_t b)
{
    Image img(w, h);
    for (int i = 0; i < w * h; ++i) {
        img.pixels[3 * i] = r;
        img.pixels[3 * i + 1] = g;
        img.pixels[3 * i + 2] = b;
    }
    return img;
}

}  // namespace optest
