// Split bilinear taps: the column half and the row half, taken apart, read exactly the samples the
// clamped sampler reads position by position, at the edges and beyond them too.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/twins/samplers_twin.h"
#include "engine/ops/structure/stretchtaps.h"

namespace {

TEST(StretchTaps, SplitTapsReadWhatTheClampedSamplerReads)
{
    constexpr int kWidth = 7, kHeight = 5;
    std::vector<unsigned char> picture(kWidth * kHeight * 3);
    uint32_t seed = 17;
    for (unsigned char& v : picture) {
        seed = seed * 1664525u + 1013904223u;
        v = static_cast<unsigned char>(seed >> 24);
    }
    // Inside, on texel centres, fractional, left of and above the first texel (extrapolating), past the
    // last one, far away and not a number.
    const float positions[] = {0.0f, 0.25f, 1.0f, 2.999f, 3.5f, 4.0f, 5.75f, 6.0f, 6.5f, 9.0f, -0.25f, -1.5f,
                               -40.0f, 1e9f, std::nanf("")};
    for (float x : positions)
        for (float y : positions) {
            const MP_BilinearTaps whole = MP_tapsClamp(x, y, kWidth, kHeight);
            const MP_StretchTaps column = MP_StretchColumn(x, kWidth);
            const MP_StretchTaps row = MP_StretchRow(y, kWidth, kHeight);
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(MP_StretchSample8(picture.data(), row, column, c), MP_bilinear8(picture.data(), whole, c))
                    << "at " << x << ", " << y << " channel " << c;
        }
}

}  // namespace
