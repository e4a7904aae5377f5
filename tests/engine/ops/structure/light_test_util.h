#pragma once
// Helpers of the light and sky operator tests: a scoped video time and flat images.

#include <cstdint>
#include <vector>

#include "engine/core/mathutil.h"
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

namespace optest {

// The phases phi_k = 2 pi r2 / 32767 of `terms` flicker terms at video position 0: the generator seeded,
// advanced `rounds` times (two draws, then the seed a * 32768 + b), `skip` single draws, then two draws per
// term (r1, which the still image does not use, and r2).
inline std::vector<double> stillPhases(int seed, int rounds, int skip, int terms)
{
    MP_SetRandomSeed(seed);
    for (int i = 0; i < rounds; ++i) {
        const int a = MP_Random();
        const int b = MP_Random();
        MP_SetRandomSeed(a * 32768 + b);
    }
    for (int i = 0; i < skip; ++i)
        (void)MP_Random();
    std::vector<double> phases;
    for (int k = 0; k < terms; ++k) {
        (void)MP_Random();
        phases.push_back(MP_Random() / 32767.0 * 2.0 * 3.1415927);
    }
    return phases;
}

}  // namespace optest
