#pragma once
// Helpers of the tests of the operator frame and of the drivers built on it: small fixtures and a recorder
// of the engine's progress reports.

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/progress.h"
#include "engine/core/settings/interface.h"
#include "engine/ops/op_test_util.h"

namespace frametest {

using optest::Image;

// A w x h image with every sample v.
inline Image flat(int w, int h, uint16_t v)
{
    Image img(w, h);
    for (uint16_t& s : img.pixels)
        s = v;
    return img;
}

// A 3 x 3 grey image whose centre differs from the eight pixels around it.
inline Image centred(uint16_t centre, uint16_t around)
{
    Image img = flat(3, 3, around);
    for (int c = 0; c < 3; ++c)
        img.at(1, 1)[c] = centre;
    return img;
}

// Six knots at x = 0, 0.2 ... 1, all of height y: a flat masking curve.
inline std::array<float, 12> flatKnots(float y)
{
    return {0.0f, y, 0.2f, y, 0.4f, y, 0.6f, y, 0.8f, y, 1.0f, y};
}

// Records the engine's progress reports (stage code, fraction) while it lives; then restores the hook, the
// progress target and the engine's fraction.
class ProgressRecorder {
public:
    ProgressRecorder() : saved_(MP_SetProgressHook(record)) { reports().clear(); }
    ~ProgressRecorder()
    {
        MP_SetProgressHook(saved_);
        MP_SetProgressTarget(-1, 0.0f, 1.0f);
        MP_UI_ResetProgress();
    }
    static std::vector<std::pair<int, float>>& reports()
    {
        static std::vector<std::pair<int, float>> list;
        return list;
    }

private:
    static void record(int code, float fraction) { reports().emplace_back(code, fraction); }
    MP_ProgressHook saved_;
};

}  // namespace frametest
