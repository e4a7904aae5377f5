// Dissolve: the number of passes, the band seeds of the engine generator, the share of the own colour,
// tiny images, the worker count and the video position.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/mathutil.h"
#include "engine/core/settings/video.h"
#include "engine/ops/frame/frame_test_util.h"
#include "engine/ops/geometry/geometry_test_util.h"

namespace {

constexpr const char* kKernel = "MP_calcPixelDissolve";

std::unique_ptr<MP_Params> dissolve(float radius, float randomness, float smoothing)
{
    return geotest::sliders(3, {radius, randomness, smoothing});
}

// The first report follows pass 0 at 0.9 / n of the work.
TEST(Dissolve, RadiusZeroRunsOnePassAndOneRunsFiftyAtFullSize)
{
    const optest::Image in = optest::randomImage(12, 20, 101);
    for (const auto& [radius, passes] : {std::pair{0.0f, 1}, std::pair{1.0f, 50}}) {
        frametest::ProgressRecorder recorder;
        optest::applied(kKernel, in, *dissolve(radius, 0.5f, 0.0f));
        ASSERT_FALSE(recorder.reports().empty());
        EXPECT_FLOAT_EQ(recorder.reports().front().second, 0.9f / passes) << radius;
    }
}

// One pass over a 20 x 16 coordinate image: row 0 is band 0, whose seed is two draws of the engine
// generator started at 0x12345678 (Zufall 0), or those two draws advanced once in the band's slot
// (Zufall 0.01). Each pixel then draws its x and y offsets from that seed.
TEST(Dissolve, BandSeedsComeFromTheEngineGeneratorAdvancedByTheRandomness)
{
    const optest::Image in = geotest::coordinateImage(20, 16);
    for (const auto& [randomness, extra] : {std::pair{0.0f, 0}, std::pair{0.01f, 1}}) {
        MP_SetRandomSeed(0x12345678);
        const int high = MP_Random() & 0x7fff;
        int seed = (high << 16) + (MP_Random() & 0x7fff);
        for (int k = 0; k < extra; ++k) {
            MP_SetRandomSeedSlot(0, seed);
            const int h = MP_RandomSlot(0) & 0x7fff;
            seed = (h << 16) + (MP_RandomSlot(0) & 0x7fff);
        }
        const optest::Image out = optest::applied(kKernel, in, *dissolve(0.0f, randomness, 0.0f));
        const int offsets[8] = {-3, -2, -1, 0, 0, 1, 2, 3};
        uint32_t s = static_cast<uint32_t>(seed);
        for (int x = 0; x < 20; ++x) {
            s = s * 214013u + 2531011u;
            const int ox = offsets[(s >> 16) & 7];
            s = s * 214013u + 2531011u;
            const int oy = offsets[(s >> 16) & 7];
            const geotest::Position at = geotest::sampledAt(out, x, 0);
            EXPECT_EQ(at.x, static_cast<float>(std::clamp(x + ox, 0, 19))) << randomness << " at " << x;
            EXPECT_EQ(at.y, static_cast<float>(std::clamp(oy, 0, 15))) << randomness << " at " << x;
        }
    }
}

// Glättung 1 (c = 64): the same displacement as Glättung 0, mixed 192 : 64 with the own colour.
TEST(Dissolve, FullSmoothingKeepsAQuarterOfTheOwnColour)
{
    const optest::Image in = optest::randomImage(23, 17, 102);
    const optest::Image hard = optest::applied(kKernel, in, *dissolve(0.0f, 0.3f, 0.0f));
    const optest::Image soft = optest::applied(kKernel, in, *dissolve(0.0f, 0.3f, 1.0f));
    for (size_t i = 0; i < in.pixels.size(); ++i)
        ASSERT_EQ(soft.pixels[i], (hard.pixels[i] * 192 + in.pixels[i] * 64) >> 8) << i;
}

// Without smoothing every result pixel is one of the source's pixels, whatever the size (the sanitizer
// build catches a read outside the image).
TEST(Dissolve, ImagesSmallerThanTheReachReadNothingOutside)
{
    for (const auto& [w, h] : {std::pair{1, 1}, std::pair{3, 2}, std::pair{7, 1}, std::pair{2, 7}}) {
        const optest::Image in = optest::randomImage(w, h, 103);
        std::set<std::array<uint16_t, 3>> colours;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                colours.insert({in.at(x, y)[0], in.at(x, y)[1], in.at(x, y)[2]});
        const optest::Image out = optest::applied(kKernel, in, *dissolve(1.0f, 0.5f, 0.0f));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                EXPECT_TRUE(colours.count({out.at(x, y)[0], out.at(x, y)[1], out.at(x, y)[2]})) << w << " x " << h;
    }
}

// The first frame of a video (frame number 0) equals a still image; the next frame scatters differently.
TEST(Dissolve, AStillImageEqualsTheFirstFrameOfAVideo)
{
    const optest::Image in = optest::randomImage(19, 21, 105);
    auto p = dissolve(0.05f, 0.5f, 0.25f);
    const optest::Image still = optest::applied(kKernel, in, *p);
    const float rate = MP_UI_GetVideoFrameRate();
    MP_UI_SetVideoFrameRate(25.0f);
    MP_UI_SetVideoFrameNumber(0);
    EXPECT_EQ(optest::applied(kKernel, in, *p), still);
    MP_UI_SetVideoFrameNumber(1);
    EXPECT_NE(optest::applied(kKernel, in, *p), still);
    MP_UI_SetVideoFrameNumber(0);
    MP_UI_SetVideoFrameRate(rate);
}

// At 25 frames per second the position of frame 53 is 53 / 25 in single precision, and 25 times it falls
// just below 53: a truncated frame number gave frame 53 the scatter of frame 52.
TEST(Dissolve, ConsecutiveFramesNeverShareAScatterWhenTheFrameTimeRoundsDown)
{
    const optest::Image in = optest::randomImage(19, 21, 106);
    auto p = dissolve(0.05f, 0.5f, 0.25f);
    const float rate = MP_UI_GetVideoFrameRate();
    MP_UI_SetVideoFrameRate(25.0f);
    MP_UI_SetVideoFrameNumber(52);
    const optest::Image frame52 = optest::applied(kKernel, in, *p);
    MP_UI_SetVideoFrameNumber(53);
    EXPECT_NE(optest::applied(kKernel, in, *p), frame52);
    MP_UI_SetVideoFrameNumber(0);
    MP_UI_SetVideoFrameRate(rate);
}

}  // namespace
