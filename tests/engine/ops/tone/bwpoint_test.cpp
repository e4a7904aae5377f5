#include <gtest/gtest.h>

#include "engine/ops/tone/drivers.h"
#include "engine/ops/op_test_util.h"

namespace {

using optest::Image;

// One grey pixel per listed value.
Image greyRow(std::initializer_list<uint16_t> values)
{
    Image img(static_cast<int>(values.size()), 1);
    int x = 0;
    for (uint16_t v : values) {
        uint16_t* p = img.at(x++, 0);
        p[0] = p[1] = p[2] = v;
    }
    return img;
}

TEST(BWPoint, StretchesBetweenTheRecordsPointsByKernelName)
{
    auto params = optest::newParams();
    params->lummin = 0.2f;
    params->lummax = 0.6f;
    const Image in = greyRow({0, 13107, 26214, 39321, 65535});
    for (const char* kernel : {"MP_calcPixelbwpoint", "MP_calcPixelautomaticbwpoint"}) {
        SCOPED_TRACE(kernel);
        params->p[0][1] = 100.0f;  // automaticbwpoint: layer control in block 0, opacity 100
        Image out = optest::applied(kernel, in, *params);
        EXPECT_EQ(out.at(0, 0)[0], 0);
        EXPECT_EQ(out.at(1, 0)[0], 0);  // 0.2 is the black point
        EXPECT_NEAR(out.at(2, 0)[0], 32767, 1);
        EXPECT_EQ(out.at(3, 0)[0], 65535);  // 0.6 is the white point
        EXPECT_EQ(out.at(4, 0)[0], 65535);
    }
}

TEST(BWPoint, WhiteNotAboveBlackIsTheExactIdentity)
{
    const Image in = optest::randomImage(37, 11, 5);
    for (auto [black, white] : {std::pair{0.5f, 0.5f}, {0.6f, 0.2f}, {0.0f, 0.0f}}) {
        SCOPED_TRACE(black);
        auto params = optest::newParams();
        params->lummin = black;
        params->lummax = white;
        EXPECT_EQ(optest::applied("MP_calcPixelbwpoint", in, *params), in);
    }
}

TEST(BWPoint, FullRangeIsTheFloatRoundTrip)
{
    Image in(65536, 1);
    for (int i = 0; i < 65536; ++i)
        in.at(i, 0)[0] = in.at(i, 0)[1] = in.at(i, 0)[2] = static_cast<uint16_t>(i);
    auto params = optest::newParams();
    params->lummin = 0.0f;
    params->lummax = 1.0f;
    Image out = optest::applied("MP_calcPixelbwpoint", in, *params);
    int lowered = 0;
    for (int i = 0; i < 65536; ++i) {
        ASSERT_EQ(out.at(i, 0)[1], optest::roundTrip(static_cast<uint16_t>(i))) << i;
        lowered += out.at(i, 0)[1] != i;
    }
    EXPECT_EQ(out.at(257, 0)[0], 256);
    EXPECT_EQ(out.at(65535, 0)[0], 65535);
    EXPECT_EQ(lowered, 512);
}

TEST(BWPoint, HalfStrengthIsTheMeanOfEntryAndValue)
{
    auto params = optest::newParams();
    params->lummin = 0.2f;
    params->lummax = 0.6f;
    Image img = greyRow({13107, 39321, 65535});
    ASSERT_EQ(MP_calcHalfBWPoint(img.width, img.height, img.data(), img.data(), 6, 6, params.get()), MP_SUCCESS);
    EXPECT_EQ(img.at(0, 0)[0], (0 + 13107) >> 1);
    EXPECT_EQ(img.at(1, 0)[1], (65535 + 39321) >> 1);
    EXPECT_EQ(img.at(2, 0)[2], 65535);
}

TEST(BWPoint, ManualPointsAreWrittenToTheRecord)
{
    struct Case {
        float black, white;        // slider values
        float lummin, lummax;      // points written
    } cases[] = {
        {0.0f, 1.0f, 0.0f, 1.0f},  // defaults: the full-range table
        {0.5f, 0.5f, 0.2495f, 0.7505f},
        {1.0f, 0.0f, 0.499f, 0.501f},
    };
    const Image in = greyRow({0, 257, 32768, 65535});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.black);
        auto params = optest::newParams();
        params->p[0][0] = c.black;
        params->p[1][0] = c.white;
        params->p[2][1] = 100.0f;
        Image out = optest::applied("MP_calcPixelmanualbwpoint", in, *params);
        Image work = in;
        ASSERT_EQ(optest::run("MP_calcPixelmanualbwpoint", work, work, *params), MP_SUCCESS);
        EXPECT_FLOAT_EQ(params->lummin, c.lummin);
        EXPECT_FLOAT_EQ(params->lummax, c.lummax);
        // The same stretch as the stage with those points.
        auto stage = optest::newParams();
        stage->lummin = params->lummin;
        stage->lummax = params->lummax;
        EXPECT_EQ(out, optest::applied("MP_calcPixelbwpoint", in, *stage));
    }
}

TEST(BWPoint, RGBPointsWithRedBlackAboveWhiteShiftRedWithoutScaling)
{
    auto params = optest::newParams();
    params->p[0][0] = 1.5f;  // red black 0.7485
    params->p[1][0] = 0.0f;  // red white 0.501
    params->p[2][0] = 0.0f;
    params->p[3][0] = 1.0f;
    params->p[4][0] = 0.5f;  // blue 0.2495 .. 0.7505
    params->p[5][0] = 0.5f;
    params->p[6][1] = 100.0f;
    Image img = optest::rowImage({{65535, 257, 32768}, {40000, 65535, 0}});
    ASSERT_EQ(optest::run("MP_calcPixelManualRGBpoint", img, img, *params), MP_SUCCESS);
    EXPECT_EQ(img.at(0, 0)[0], static_cast<uint16_t>((65535 * 1.5259022e-05f - 1.5f * 0.499f) * 65535.0f));
    EXPECT_EQ(img.at(1, 0)[0], 0);  // below the red black point
    EXPECT_EQ(img.at(0, 0)[1], 256);  // green 0..1: the round trip
    EXPECT_EQ(img.at(1, 0)[1], 65535);
    EXPECT_NEAR(img.at(0, 0)[2], 32767, 1);  // mid blue stays mid
    EXPECT_EQ(img.at(1, 0)[2], 0);
    EXPECT_FLOAT_EQ(params->lummin, 0.2495f);  // the record keeps the blue points
    EXPECT_FLOAT_EQ(params->lummax, 0.7505f);
}

TEST(BWPoint, PercentilePointsAtTheirDefaults)
{
    // Grey levels 1000, 30000 (three times) and 50000: the running count first reaches half the pixels
    // (trunc(5 * 0.5) = 2) at 30000. Defaults: shadows 0, midtones 0.5, highlights 1.
    auto params = optest::newParams();
    params->lumr = params->lumg = params->lumb = 1.0f / 3.0f;
    params->p[1][0] = 0.5f;
    params->p[2][0] = 1.0f;
    params->p[3][1] = 100.0f;
    const Image in = greyRow({1000, 30000, 30000, 30000, 50000});
    Image out = optest::applied("MP_calcPixelpercentbwpoint", in, *params);
    auto lum = [](uint16_t v) { return v * 1.5259022e-05f; };
    // The median luminance L gets about 0.5 * L / (L + 0.001), just under one half (the 14-bit index puts
    // the midtone point a hair below L).
    EXPECT_NEAR(out.at(2, 0)[0], 0.5f * lum(30000) / (lum(30000) + 0.001f) * 65535.0f, 10.0f);
    EXPECT_LT(out.at(2, 0)[0], 32768);
    // The highest luminance present is the white point: L / (L + 0.001).
    EXPECT_NEAR(out.at(4, 0)[1], lum(50000) / (lum(50000) + 0.001f) * 65535.0f, 2.0f);
    // The black point is index 0: the darkest level rises quadratically from it toward the midtone point
    // (index (30000 * 16383) >> 14 of the 14-bit weights 5461 each, over 65536).
    const float u = lum(1000) / (29998 / 65536.0f + 0.001f);
    EXPECT_NEAR(out.at(0, 0)[2], u * u * 0.5f * lum(1000) / (lum(1000) + 0.001f) * 65535.0f, 1.0f);
}

TEST(BWPoint, PercentileShadowPointBlackensEverythingBelowIt)
{
    // 100 levels; "Schatten" at 1 puts the black point at the 33rd percentile.
    Image in(100, 1);
    for (int x = 0; x < 100; ++x)
        in.at(x, 0)[0] = in.at(x, 0)[1] = in.at(x, 0)[2] = static_cast<uint16_t>(600 * x + 300);
    auto params = optest::newParams();
    params->p[0][0] = 1.0f;
    params->p[1][0] = 0.5f;
    params->p[2][0] = 1.0f;
    params->p[3][1] = 100.0f;
    Image out = optest::applied("MP_calcPixelpercentbwpoint", in, *params);
    EXPECT_EQ(out.at(31, 0)[0], 0);
    EXPECT_GT(out.at(34, 0)[0], 0);
}

}  // namespace
