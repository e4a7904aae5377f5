#include <gtest/gtest.h>

#include <array>
#include <limits>

#include "engine/core/mathutil.h"
#include "engine/ops/op_test_util.h"
#include "engine/ops/tone/grain_seed.h"

namespace {

using optest::Image;

// Puts the engine's video position at a frame for one test and back to a still image afterwards.
class ScopedVideoFrame {
public:
    ScopedVideoFrame(float rate, int frame) : rate_(MP_UI_GetVideoFrameRate()), frame_(MP_UI_GetVideoFrameNumber())
    {
        MP_UI_SetVideoFrameRate(rate);
        MP_UI_SetVideoFrameNumber(frame);
    }
    ~ScopedVideoFrame()
    {
        MP_UI_SetVideoFrameRate(rate_);
        MP_UI_SetVideoFrameNumber(frame_);
    }

private:
    float rate_;
    int frame_;
};

std::unique_ptr<MP_Params> grainRecord(float strength, float smoothing, float maskLevel)
{
    auto p = optest::newParams();
    p->p[0][0] = strength;
    p->p[1][0] = smoothing;
    std::array<float, 12> knots = optest::kDiagonalKnots;
    for (int k = 1; k < 12; k += 2)
        knots[k] = maskLevel;
    optest::setCurve(*p, 2, knots);
    optest::setLayer(*p, 3, 0.0f, 100.0f);
    return p;
}

Image grained(const Image& in, float rate, int frame, float maskLevel = 1.0f)
{
    ScopedVideoFrame video(rate, frame);
    auto params = grainRecord(0.5f, 0.1f, maskLevel);
    return optest::applied("MP_calcPixelAddGrain", in, *params);
}

TEST(FilmGrain, StillImageGetsTheSameGrainAtEveryRun)
{
    const Image in = optest::randomImage(83, 41, 9);
    const Image first = grained(in, 30.0f, 0);
    EXPECT_NE(first, in);
    EXPECT_EQ(grained(in, 30.0f, 0), first);
    EXPECT_EQ(grained(in, 0.0f, 25), first);  // a frame rate of 0: the still-image grain
}

TEST(FilmGrain, EveryVideoFrameGetsAGrainOfItsOwn)
{
    const Image in = optest::randomImage(83, 41, 9);
    const Image frame0 = grained(in, 30.0f, 0);
    const Image frame1 = grained(in, 30.0f, 1);
    EXPECT_NE(frame1, frame0);
    EXPECT_NE(grained(in, 30.0f, 2), frame1);
    EXPECT_EQ(grained(in, 30.0f, 1), frame1);  // the same frame again repeats its grain
}

// The frame number is rate * (frame / rate) in float; truncating it gave frame - 1 for many frames (at
// 30 fps first for frame 63), so two neighbouring frames shared their grain.
TEST(FilmGrain, NeighbouringVideoFramesNeverShareTheirGrain)
{
    for (float rate : {23.976f, 24.0f, 25.0f, 29.97f, 30.0f, 59.94f, 60.0f}) {
        for (int frame = 0; frame < 5000; ++frame) {
            ScopedVideoFrame video(rate, frame);
            ASSERT_EQ(MP_GrainFrameNumber(), frame) << rate << " fps";
        }
    }
    const Image in = optest::randomImage(16, 16, 4);
    EXPECT_NE(grained(in, 30.0f, 62), grained(in, 30.0f, 63));
}

TEST(FilmGrain, SlotSeedsFollowTheFrameAndTheVariationCount)
{
    auto slots = [](int frame, int variations) {
        ScopedVideoFrame video(30.0f, frame);
        MP_SetGrainFrameSeed();
        MP_SetGrainSlotSeeds(8, variations);
        std::vector<int> seeds;
        for (int j = 0; j < 8; ++j)
            seeds.push_back(MP_GetRandomSeedSlot(j));
        return seeds;
    };
    EXPECT_EQ(slots(3, 2), slots(3, 2));
    EXPECT_NE(slots(3, 2), slots(4, 2));
    EXPECT_NE(slots(3, 2), slots(3, 5));
}

// At strength 0 the grain values -1 and 0, smoothed by the box blur with its flooring 16-bit reciprocal,
// darkened the picture by up to about 170 steps. Strength 0 (and a strength that is not a number) now
// returns the source, with smoothing and in a blending layer too.
TEST(FilmGrain, StrengthZeroReturnsTheSourceInsteadOfDarkeningIt)
{
    const Image in = optest::randomImage(64, 32, 21);
    for (float strength : {0.0f, -0.5f, std::numeric_limits<float>::quiet_NaN()}) {
        for (float smoothing : {0.0f, 0.6f}) {
            SCOPED_TRACE(testing::Message() << strength << " " << smoothing);
            auto params = grainRecord(strength, smoothing, 1.0f);
            EXPECT_EQ(optest::applied("MP_calcPixelAddGrain", in, *params), in);
            optest::setLayer(*params, 3, 0.0f, 40.0f);
            EXPECT_EQ(optest::applied("MP_calcPixelAddGrain", in, *params), in);
        }
    }
}

TEST(FilmGrain, MaskingCurveWeightsTheGrain)
{
    const Image in = optest::randomImage(64, 32, 21);
    // A curve at 0 everywhere: the masked form leaves every pixel as it was.
    EXPECT_EQ(grained(in, 30.0f, 0, 0.0f), in);
    // A curve at 0.5: every pixel moves by about half the grain of the plain form.
    const Image full = grained(in, 30.0f, 0, 1.0f);
    const Image half = grained(in, 30.0f, 0, 0.5f);
    for (size_t i = 0; i < in.pixels.size(); ++i)
        ASSERT_NEAR(half.pixels[i] - in.pixels[i], (full.pixels[i] - in.pixels[i]) / 2.0, 1.5) << i;
}

}  // namespace
