// Posterize: levels of luminance, colour scaled with them.
#include <gtest/gtest.h>

#include <memory>

#include "engine/ops/op_test_util.h"

namespace {

constexpr const char* kPosterize = "MP_calcPixelPosterize";

std::unique_ptr<MP_Params> posterize(float levels)
{
    auto p = optest::newParams();
    p->p[0][0] = levels;
    optest::setLayer(*p, 1, 0.0f, 100.0f);
    return p;
}

optest::Image grey(int w, int h, uint16_t v)
{
    optest::Image img(w, h);
    for (uint16_t& s : img.pixels)
        s = v;
    return img;
}

// "Abstufungen" 0: levels 0.302 apart. A grey of luminance b keeps level * 0.99 + 0.005 b: nearly black
// below the first level, else 0.302, 0.604 or 0.906 times 0.99 (the fixed-point weights sum to 16382 of
// 16384, so the level is divided by a luminance 0.012 % below the channel: the tolerance).
TEST(Posterize, CoarsestStepFallsToTheFourLevels)
{
    struct Case {
        float in, out;
    } cases[] = {{0.2f, 0.001f}, {0.5f, 0.29898f + 0.0025f}, {0.7f, 0.59796f + 0.0035f}, {0.95f, 0.89694f + 0.00475f}};
    for (const Case& c : cases) {
        const optest::Image out =
            optest::applied(kPosterize, grey(3, 2, static_cast<uint16_t>(c.in * 65535.0f)), *posterize(0.0f));
        for (uint16_t v : out.pixels)
            EXPECT_NEAR(v / 65535.0f, c.out, 2e-4f) << c.in;
    }
}

// "Abstufungen" 1: steps of 0.005, so a grey ramp over every 16-bit value climbs in about 200 jumps of
// 0.005 * 0.99 (between them only the 0.005 b share grows), each output below its input by less than one
// step and about 1 %.
TEST(Posterize, FinestStepGivesAboutTwoHundredLevels)
{
    optest::Image ramp(256, 256);
    for (int i = 0; i < 65536; ++i)
        for (int c = 0; c < 3; ++c)
            ramp.pixels[i * 3 + c] = static_cast<uint16_t>(i);
    const optest::Image out = optest::applied(kPosterize, ramp, *posterize(1.0f));
    int jumps = 0;
    for (int i = 1; i < 65536; ++i) {
        const int rise = out.pixels[i * 3] - out.pixels[(i - 1) * 3];
        ASSERT_GE(rise, -2) << i;  // the fixed-point index moves in steps of about one sample
        jumps += rise > 100;
    }
    EXPECT_GE(jumps, 195);
    EXPECT_LE(jumps, 201);
    for (int i = 1000; i < 65536; i += 997) {
        const float in = i / 65535.0f;
        const float v = out.pixels[i * 3] / 65535.0f;
        EXPECT_LE(v, in) << i;
        EXPECT_GT(v, (in - 0.005f) * 0.99f - 1e-4f) << i;
    }
}

// T[0] = 0 and every factor is at most 0.995: black stays black and no channel grows, with or without
// the blend; in place equals out of place.
TEST(Posterize, BlackStaysBlackAndNoChannelGrows)
{
    optest::Image in = optest::randomImage(41, 29, 11);
    in.at(5, 5)[0] = in.at(5, 5)[1] = in.at(5, 5)[2] = 0;
    for (float levels : {0.0f, 0.48f, 1.0f}) {
        for (float mode : {0.0f, 1.0f}) {
            auto p = posterize(levels);
            optest::setLayer(*p, 1, mode, 100.0f);
            const optest::Image out = optest::applied(kPosterize, in, *p);
            for (size_t i = 0; i < in.pixels.size(); ++i)
                ASSERT_LE(out.pixels[i], in.pixels[i]) << levels << " " << mode << " at " << i;
            EXPECT_EQ(out.at(5, 5)[0] + out.at(5, 5)[1] + out.at(5, 5)[2], 0);
            optest::expectInPlaceEqualsOutOfPlace(kPosterize, in, *p);
        }
    }
}

}  // namespace
