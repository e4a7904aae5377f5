// The brightness flattening and the velvet smoothing: the controls each chained step receives, strength 0
// keeping the source, and the velvet blur radius.
#include <gtest/gtest.h>

#include <memory>

#include "engine/ops/geometry/composite_test_util.h"
#include "engine/ops/geometry/drivers.h"

namespace {

using namespace compositetest;

// Inherits the suite setup that fills the engine's lookup tables once, before the first test of
// this fixture runs.
class LuminanceComposites : public CompositeChains {};

// Six x, y knots with y = 1 throughout, so a curve given these knots favours no tone.
constexpr std::array<float, 12> kFlat = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};

TEST_F(LuminanceComposites, FlattenLuminanceStepsReceiveTheirControls)
{
    // Must be alive while the composite runs: its constructor empties the shared step list and
    // hooks the runner, its destructor puts the previous runner back.
    StepRecorder recorder;
    optest::applied("MP_calcPixelFlattenLuminance", optest::randomImage(31, 23, 151),
                    *composite({0.6f, 0.3f, 0.5f}, 4));
    const auto& steps = StepRecorder::steps();
    // Fatal on a wrong count, because the lines below index both steps.
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0].kernel, "MP_calcPixelColorIntensity");
    EXPECT_FLOAT_EQ(steps[0].record.p[0][0], 0.1f);
    expectKnots(steps[0], 1, kFlat);
    expectNeutralLayer(steps[0], 2, 3);
    EXPECT_EQ(steps[1].kernel, "MP_calcPixelSoftDetail");
    EXPECT_FLOAT_EQ(steps[1].record.p[0][0], 0.3f);
    EXPECT_FLOAT_EQ(steps[1].record.p[1][0], 0.0f);
    expectKnots(steps[1], 2, kFlat);
    expectNeutralLayer(steps[1], 3, 4);
}

// Strength 0 gives every level the weight 0: the source comes back exactly, on busy and on flat pictures.
TEST_F(LuminanceComposites, FlattenLuminanceAtStrengthZeroReturnsTheSource)
{
    optest::Image flat(24, 18);
    // The index counts samples, not pixels, so the period of 5 shifts against the three channels;
    // the levels stay within 9000 to 9028.
    for (size_t i = 0; i < flat.pixels.size(); ++i)
        flat.pixels[i] = static_cast<unsigned short>(9000 + 7 * (i % 5));
    for (const optest::Image& in : {optest::randomImage(24, 18, 152), flat}) {
        auto p = composite({0.0f, 0.2f, 0.5f}, 4);
        // Block 3 holds the base colour in elements 2 to 4; 0.15 is about level 9830, close to the
        // flat picture's samples.
        p->p[3][2] = p->p[3][3] = p->p[3][4] = 0.15f;
        EXPECT_EQ(optest::applied("MP_calcPixelFlattenLuminance", in, *p), in);
    }
}

// On a flat picture at the base colour's grey, strength 1 and the brightness slider move the picture the
// way the power P = (1 - H) 1.9 + 0.05 says: darker below H = 0.5, brighter above.
TEST_F(LuminanceComposites, FlattenLuminanceBrightensFlatAreasNearTheBaseGrey)
{
    optest::Image in(24, 18);
    // 0.3 * 65535 is cut to 19660 in all three channels, matching the base colour of 0.3 set
    // below.
    std::fill(in.pixels.begin(), in.pixels.end(), static_cast<unsigned short>(0.3f * 65535.0f));
    const auto mean = [&](float brightness) {
        auto p = composite({1.0f, 0.2f, brightness}, 4);
        // The three weights sum to exactly 1, so a grey weighted by them keeps its own level.
        p->lumr = 0.25f, p->lumg = 0.5f, p->lumb = 0.25f;
        p->p[3][2] = p->p[3][3] = p->p[3][4] = 0.3f;
        const optest::Image out = optest::applied("MP_calcPixelFlattenLuminance", in, *p);
        double sum = 0.0;
        for (unsigned short v : out.pixels)
            sum += v;
        return sum / static_cast<double>(out.pixels.size());
    };
    // P is 1.95, 1 and 0.05 for H = 0, 0.5 and 1. Only the order of the means is checked, not
    // their distance from the source.
    EXPECT_LT(mean(0.0f), mean(0.5f));
    EXPECT_LT(mean(0.5f), mean(1.0f));
}

TEST_F(LuminanceComposites, VelvetGaussSmoothStepsReceiveTheirControls)
{
    StepRecorder recorder;
    auto p = composite({0.8f, 0.3f, 0.6f, 0.4f}, 5);
    // Elements 0 and 1 of block 4 form a pair that the first step must receive together in its
    // block 3.
    p->p[4][0] = 0.2f;
    p->p[4][1] = 0.7f;
    optest::applied("MP_calcPixelVelvetGaussSmooth", optest::randomImage(31, 23, 153), *p);
    const auto& steps = StepRecorder::steps();
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0].kernel, "MP_calcPixelRotate");
    EXPECT_FLOAT_EQ(steps[0].record.p[0][0], 0.5f);
    EXPECT_FLOAT_EQ(steps[0].record.p[1][0], 0.5f);
    EXPECT_FLOAT_EQ(steps[0].record.p[2][0], 0.061f);
    EXPECT_FLOAT_EQ(steps[0].record.p[3][0], 0.2f);
    EXPECT_FLOAT_EQ(steps[0].record.p[3][1], 0.7f);
    expectNeutralLayer(steps[0], 4, 5);
    EXPECT_EQ(steps[1].kernel, "MP_calcPixelWeighedBW");
    EXPECT_FLOAT_EQ(steps[1].record.p[0][0], 0.4f);
    // This step's layer range ends at 40 instead of 100, so expectNeutralLayer does not fit; the
    // range and the zero block after it are checked one by one.
    EXPECT_FLOAT_EQ(steps[1].record.p[1][0], 0.0f);
    EXPECT_FLOAT_EQ(steps[1].record.p[1][1], 40.0f);
    for (float v : steps[1].record.p[2])
        ASSERT_EQ(v, 0.0f);
}

// rho = trunc(min(width, height) (0.25 radius + 0.05)^1.3 0.48).
TEST(VelvetGaussSmooth, BlurRadiusFollowsTheShorterSide)
{
    struct Case {
        int width, height;
        float radius;
        int rho;
    } cases[] = {{100, 60, 0.15f, 1}, {60, 100, 0.15f, 1}, {6000, 4000, 1.0f, 401}, {6000, 4000, 0.0f, 39},
                 {1, 1, 1.0f, 0}, {6000, 4000, -1000.0f, 39}};
    for (const Case& c : cases)
        EXPECT_EQ(MP_VelvetGaussSmoothRadius(c.width, c.height, c.radius), c.rho)
            << c.width << " x " << c.height << " radius " << c.radius;
}

// Intensity 0 lays nothing over the source.
TEST_F(LuminanceComposites, VelvetGaussSmoothAtIntensityZeroReturnsTheSource)
{
    const optest::Image in = optest::randomImage(40, 30, 154);
    // One level of difference per sample is allowed here, unlike the exact match demanded of the
    // flattening at strength 0.
    EXPECT_LE(optest::largestDifference(optest::applied("MP_calcPixelVelvetGaussSmooth", in,
                                                        *composite({0.0f, 0.5f, 0.5f, 0.3f}, 5)),
                                        in),
              1);
}

}  // namespace
