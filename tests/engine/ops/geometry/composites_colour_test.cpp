// The polarising filter, the tone calibration and the automatic RGB transformation: the controls each
// chained step receives, the calibration curves, the curves drawn into the picture and the gamma search.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "engine/ops/geometry/composite_test_util.h"

namespace {

using namespace compositetest;

class ColourComposites : public CompositeChains {};

constexpr std::array<float, 12> kMiddleTones = {0.0f, 0.0f, 0.2f, 0.8f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 0.8f, 1.0f, 0.0f};

// "Lichter" 0 keeps the last curve at y = x up to 0.8; 1 darkens by 40 % there and rises steeply to white.
TEST_F(ColourComposites, PolfilterStepsReceiveTheirControls)
{
    struct Case {
        float details, highlights, colour, k;
    } cases[] = {{0.5f, 0.0f, 0.75f, 1.0f}, {1.0f, 1.0f, 0.2f, 0.6f}, {0.0f, 0.5f, 0.0f, 0.8f}};
    const optest::Image in = optest::randomImage(31, 23, 141);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.highlights);
        StepRecorder recorder;
        optest::applied("MP_calcPixelPolfilter", in, *composite({c.details, c.highlights, c.colour}, 3));
        const auto& steps = StepRecorder::steps();
        ASSERT_EQ(steps.size(), 6u);
        EXPECT_EQ(steps[0].kernel, "MP_calcPixelLocalContrast");
        EXPECT_FLOAT_EQ(steps[0].record.p[0][0], 1.0f);
        EXPECT_FLOAT_EQ(steps[0].record.p[1][0], 0.75f * c.details + 0.25f);
        expectKnots(steps[0], 2, kMiddleTones);
        expectNeutralLayer(steps[0], 3, 4);
        EXPECT_EQ(steps[1].kernel, "MP_calcPixelSoftContrast");
        EXPECT_FLOAT_EQ(steps[1].record.p[0][0], 1.0f);
        EXPECT_FLOAT_EQ(steps[1].record.p[1][0], 0.5f - 0.15f * c.details);
        expectKnots(steps[1], 2, kMiddleTones);
        expectNeutralLayer(steps[1], 3, 4);
        EXPECT_EQ(steps[2].kernel, "MP_calcPixelLightShadow");
        const float lightShadow[4] = {1.0f, 0.0f, c.highlights, 0.5f};
        for (int b = 0; b < 4; ++b)
            EXPECT_FLOAT_EQ(steps[2].record.p[b][0], lightShadow[b]) << b;
        expectNeutralLayer(steps[2], 4, 5);
        EXPECT_EQ(steps[3].kernel, "MP_calcPixelColorLightShadow");
        EXPECT_FLOAT_EQ(steps[3].record.p[0][0], c.colour);
        EXPECT_FLOAT_EQ(steps[3].record.p[1][0], 0.5f);
        expectNeutralLayer(steps[3], 2, 3);
        EXPECT_EQ(steps[4].kernel, "MP_calcPixelGradationLagrange");
        expectKnots(steps[4], 0, {0.0f, 0.0f, 0.2f, 0.2f * c.k, 0.4f, 0.4f * c.k, 0.6f, 0.6f * c.k, 0.8f, 0.8f * c.k,
                                  1.0f, 1.0f});
        expectNeutralLayer(steps[4], 1, 2);
        EXPECT_EQ(steps[5].kernel, "MP_calcPixelautomaticbwpoint");
        expectNeutralLayer(steps[5], 0, 1);
        EXPECT_LT(steps[5].record.lummin, steps[5].record.lummax);
    }
}

// The calibration curves: directions 0 give the identity; a full lift at the reference 0.5 moves the two
// knots next to it by half way to 1 and the outer ones by the spread g = 0.05 + 0.2 * 0.5; a full drop of
// red at the reference 0.25 moves its knots toward 0 weighted by 1 - 0.25.
TEST_F(ColourComposites, ToneCalibrateCurvesFollowDirectionReferenceAndSpread)
{
    const optest::Image in = optest::randomImage(31, 23, 142);
    {
        StepRecorder recorder;
        auto p = composite({0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.0f}, 7);
        p->p[6][2] = p->p[6][3] = p->p[6][4] = 0.3f;
        optest::applied("MP_calcPixelToneCalibrate", in, *p);
        const auto& steps = StepRecorder::steps();
        ASSERT_EQ(steps.size(), 2u);
        EXPECT_EQ(steps[0].kernel, "MP_calcPixelColorGradation");
        EXPECT_EQ(steps[1].kernel, "MP_calcPixelGradationLagrange");
        const std::array<float, 12> identity = {0.0f, 0.0f, 0.162f, 0.162f, 0.27f, 0.27f, 0.37f, 0.37f,
                                                0.622f, 0.622f, 1.0f, 1.0f};
        for (int c = 0; c < 3; ++c)
            expectKnots(steps[0], c, identity);
        expectNeutralLayer(steps[0], 3, 4);
        expectKnots(steps[1], 0, identity);
        expectNeutralLayer(steps[1], 1, 2);
    }
    StepRecorder recorder;
    auto p = composite({0.0f, 0.5f, 0.5f, 1.0f, 0.5f, 0.0f}, 7);
    p->p[6][2] = 0.25f;
    p->p[6][3] = 0.5f;
    p->p[6][4] = 0.75f;
    optest::applied("MP_calcPixelToneCalibrate", in, *p);
    const auto& steps = StepRecorder::steps();
    ASSERT_EQ(steps.size(), 2u);
    // Red: d = -1, h = 0.75: knots 1 and 4 times 1 - 0.15 * 0.75, knots 2 and 3 times 1 - 0.5 * 0.75.
    expectKnots(steps[0], 0, {0.0f, 0.0f, 0.135f, 0.135f * 0.8875f, 0.225f, 0.225f * 0.625f, 0.325f,
                              0.325f * 0.625f, 0.595f, 0.595f * 0.8875f, 1.0f, 1.0f});
    // Luminance: reference (0.25 + 0.5 + 0.75) / 3 = 0.5 exactly, d = 1, h = 1.
    expectKnots(steps[1], 0, {0.0f, 0.0f, 0.27f, 0.27f * 0.85f + 0.15f, 0.45f, 0.45f * 0.5f + 0.5f, 0.55f,
                              0.55f * 0.5f + 0.5f, 0.73f, 0.73f * 0.85f + 0.15f, 1.0f, 1.0f});
}

// "Anzeige" draws the four curves as grey crosses whose centres stay one pixel inside the image: on a
// black picture with identity curves the low values land on the second row from the bottom (grey from 0.5
// on) and the value 1 on the second row from the top (grey almost 1); the corners are never reached.
TEST_F(ColourComposites, ToneCalibrateDrawsItsCurvesInsideTheImage)
{
    const int width = 20, height = 10;
    optest::Image in(width, height);
    std::fill(in.pixels.begin(), in.pixels.end(), static_cast<unsigned short>(0));
    auto p = composite({0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 1.0f}, 7);
    p->p[6][2] = p->p[6][3] = p->p[6][4] = 0.5f;
    const optest::Image out = optest::applied("MP_calcPixelToneCalibrate", in, *p);
    for (int c = 0; c < 3; ++c) {
        EXPECT_GE(out.at(1, height - 2)[c], 32767) << c;
        EXPECT_LE(out.at(1, height - 2)[c], 40000) << c;
        EXPECT_GE(out.at(width - 2, 1)[c], 65530) << c;
        for (const auto& corner : {std::array<int, 2>{0, 0}, {width - 1, 0}, {0, height - 1}, {width - 1, height - 1}})
            EXPECT_EQ(out.at(corner[0], corner[1])[c], 0) << corner[0] << "," << corner[1];
    }
    // Without the display the black picture stays black.
    p->p[5][0] = 0.0f;
    EXPECT_EQ(optest::applied("MP_calcPixelToneCalibrate", in, *p), in);
}

// Black and white points from the source's histogram (the level reached by 0.25 % and by 99.999 % of the
// pixels), then one render per iteration; each moves the gammas by a halving step toward the target, down
// when the channel's median lies above it ("Helligkeit" 0) and up when below ("Helligkeit" 1).
TEST_F(ColourComposites, AutoRGBTransformFindsPointsAndHalvesItsGammaSteps)
{
    // 400 pixels: red takes 0, 100, ... 39900 once each, so the black point is 0 and the white point the
    // 399th level, 39800.
    optest::Image in(20, 20);
    for (int i = 0; i < 400; ++i) {
        unsigned short* px = in.at(i % 20, i / 20);
        px[0] = static_cast<unsigned short>(100 * i);
        px[1] = px[2] = 30000;
    }
    struct Case {
        float brightness, iterations;
        std::vector<float> gammas;
    } cases[] = {
        {0.0f, 0.0f, {0.5f, 0.25f, 0.125f, 0.0625f, 0.03125f}},
        {1.0f, 0.0f, {0.5f, 0.75f, 0.875f, 0.9375f, 0.96875f}},
        {0.5f, 1.0f, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.brightness);
        StepRecorder recorder;
        optest::applied("MP_calcPixelAutoRGBTransform", in, *composite({c.brightness, c.iterations}, 2));
        const auto& steps = StepRecorder::steps();
        ASSERT_EQ(steps.size(), c.iterations == 1.0f ? 11u : 5u);
        for (size_t n = 0; n < steps.size(); ++n) {
            const MP_Params& r = steps[n].record;
            EXPECT_EQ(steps[n].kernel, "MP_calcPixelRGBTransform");
            EXPECT_FLOAT_EQ(r.p[0][0], 0.0f);
            EXPECT_FLOAT_EQ(r.p[2][0], 39800.0f / 65535.0f);
            EXPECT_FLOAT_EQ(r.p[3][0], 30000.0f / 65535.0f);
            EXPECT_FLOAT_EQ(r.p[5][0], 30000.0f / 65535.0f);
            expectNeutralLayer(steps[n], 9, 10);
            if (n < c.gammas.size()) {
                for (int ch = 0; ch < 3; ++ch)
                    EXPECT_FLOAT_EQ(r.p[3 * ch + 1][0], c.gammas[n]) << n << " channel " << ch;
            }
        }
    }
}

// The gamma search against whole-image renders: every step's gammas are those that the median of every
// second pixel of every second row of the previous step's image (rendered whole with that step's record)
// gives, and without a blend the result is the render of the last step's record.
TEST_F(ColourComposites, AutoRGBTransformMediansAreThoseOfWholeRenders)
{
    struct Case {
        int width, height;
        float brightness, iterations;
        int range;  // source samples 0 .. range - 1
    } cases[] = {{1, 1, 0.5f, 0.0f, 65536}, {3, 2, 0.15f, 1.0f, 65536}, {17, 13, 0.3f, 0.5f, 20000},
                 {40, 31, 0.8f, 1.0f, 50000}, {64, 9, 0.15f, 1.0f, 3000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " brightness " << c.brightness);
        optest::Image in = optest::randomImage(c.width, c.height, 151 + c.width);
        for (uint16_t& v : in.pixels)
            v = static_cast<uint16_t>(v % c.range);
        StepRecorder recorder;
        const optest::Image out =
            optest::applied("MP_calcPixelAutoRGBTransform", in, *composite({c.brightness, c.iterations}, 2));
        const std::vector<Step> steps = StepRecorder::steps();
        ASSERT_FALSE(steps.empty());
        const int target = static_cast<int>(c.brightness * 65536.0f);
        const size_t sampled = static_cast<size_t>((c.width + 1) / 2) * static_cast<size_t>((c.height + 1) / 2);
        float step = 0.25f;
        optest::Image rendered(c.width, c.height);
        for (size_t n = 0; n < steps.size(); ++n) {
            auto record = std::make_unique<MP_Params>(steps[n].record);
            ASSERT_EQ(optest::run("MP_calcPixelRGBTransform", in, rendered, *record), MP_SUCCESS);
            if (n + 1 == steps.size())
                break;
            for (int ch = 0; ch < 3; ++ch) {
                std::vector<uint16_t> samples;
                for (int y = 0; y < c.height; y += 2)
                    for (int x = 0; x < c.width; x += 2)
                        samples.push_back(rendered.at(x, y)[ch]);
                std::sort(samples.begin(), samples.end());
                // The first level at or below which lie at least half (rounded down) of the samples.
                const int median = sampled / 2 == 0 ? 0 : samples[sampled / 2 - 1];
                const float gamma = steps[n].record.p[3 * ch + 1][0] + (target < median ? -step : step);
                EXPECT_EQ(steps[n + 1].record.p[3 * ch + 1][0], gamma) << "step " << n + 1 << " channel " << ch;
            }
            step *= 0.5f;
        }
        EXPECT_EQ(out, rendered);
    }
}

}  // namespace
