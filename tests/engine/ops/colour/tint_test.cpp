#include <gtest/gtest.h>

#include <functional>

#include "engine/core/curves.h"
#include "engine/ops/op_test_util.h"

namespace {

using optest::Image;

constexpr const char* kTint = "MP_calcPixelColorTint";
constexpr const char* kRedEyes = "MP_calcPixelRedEyes";
constexpr std::array<float, 12> kFlatOne = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};

std::unique_ptr<MP_Params> tintRecord(float bleach, const std::array<float, 12>& mask = kFlatOne)
{
    auto p = optest::newParams();
    p->p[0][0] = bleach;
    optest::setCurve(*p, 1, mask);
    optest::setLayer(*p, 2, 0.0f, 100.0f);
    return p;
}

std::unique_ptr<MP_Params> redEyesRecord(float correction, float opacityPercent = 100.0f)
{
    auto p = optest::newParams();
    p->p[0][0] = correction;
    optest::setLayer(*p, 1, 0.0f, opacityPercent);
    return p;
}

// Shape 0 of a geometry block: additive, a hard ellipse of half-size 0.25 x 0.5 centred in the left half.
void setShape(MP_Params& p, int block)
{
    const float shape[8] = {1.0f, 0.25f, 0.5f, 0.0f, 0.5f, 1.0f, 0.25f, 0.5f};
    for (int i = 0; i < 8; ++i)
        p.p[block][i] = shape[i];
}

// Each channel x becomes x (1 - m c) + m c 65535: 20000 at c = 0.5 under a mask of 1 gives
// 10000 + 32767.5, truncated.
TEST(ColorTint, BleachesTowardWhiteByMaskTimesBleach)
{
    const Image in = optest::rowImage({{20000, 0, 65535}, {1234, 40000, 777}});
    const Image half = optest::applied(kTint, in, *tintRecord(0.5f));
    EXPECT_EQ(half.at(0, 0)[0], 42767);
    EXPECT_EQ(half.at(0, 0)[1], 32767);
    EXPECT_EQ(half.at(0, 0)[2], 65535);
    EXPECT_EQ(optest::applied(kTint, in, *tintRecord(0.0f)), in);  // w = 1: every value exactly
    const Image white = optest::applied(kTint, in, *tintRecord(1.0f));
    for (uint16_t v : white.pixels)
        EXPECT_EQ(v, 65535);
}

// A mask at 0 over the dark half keeps dark pixels and bleaches bright ones; both workers follow the mask
// table (which the run leaves in the shared curve table) at the pixel's luminance, the plain one with 14-bit
// weights (5460, 5462, 5460 of 16384), the blending one in single precision.
TEST(ColorTint, MaskOverLuminanceInBothWorkers)
{
    const std::array<float, 12> brightOnly = {0.0f, 0.0f, 0.2f, 0.0f, 0.4f, 0.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};
    const Image in = optest::randomImage(37, 5, 4);
    for (float opacity : {100.0f, 99.0f}) {
        SCOPED_TRACE(opacity);
        auto params = tintRecord(0.7f, brightOnly);
        optest::setLayer(*params, 2, 0.0f, opacity);
        const Image out = optest::applied(kTint, in, *params);
        for (int x = 0; x < in.width * in.height; ++x) {
            const uint16_t* s = in.pixels.data() + 3 * x;
            const uint16_t* o = out.pixels.data() + 3 * x;
            const int fixedPoint = (s[0] * 5460 + s[1] * 5462 + s[2] * 5460) >> 14;
            const float l = (0.3333f * s[0] + 0.3334f * s[1] + 0.3333f * s[2]) * 1.5259022e-05f;
            const float m = MP_curveTable[opacity < 100.0f ? static_cast<int>(l * 65535.0f) : fixedPoint];
            for (int c = 0; c < 3; ++c) {
                const float expected = s[c] * (1.0f - m * 0.7f) + m * 0.7f * 65535.0f;
                const float blended = opacity < 100.0f ? expected * 0.99f + s[c] * 0.01f : expected;
                ASSERT_NEAR(o[c], blended, 2.0f) << x;
            }
        }
    }
    const Image dark = optest::rowImage({{3000, 2000, 1000}, {60000, 61000, 62000}});
    const Image out = optest::applied(kTint, dark, *tintRecord(1.0f, brightOnly));
    EXPECT_LT(out.at(0, 0)[0], 3000 + 0.05 * 62535);  // less than 5 % of the way to white
    EXPECT_GT(out.at(1, 0)[0], 60000 + 0.9 * 5535);
}

// Luminance weights summing above 1 carry the index past the table: it stays at the last entry in both
// workers rather than overflowing (plain) or wrapping to the dark entries (blending).
TEST(ColorTint, LuminanceIndexPastTheTableIsKeptAtItsEnd)
{
    const std::array<float, 12> brightOnly = {0.0f, 0.0f, 0.2f, 0.0f, 0.4f, 0.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};
    const Image in = optest::rowImage({{60000, 60000, 60000}});
    for (float opacity : {100.0f, 99.0f}) {
        auto params = tintRecord(1.0f, brightOnly);
        params->lumr = params->lumg = params->lumb = 1.0f;
        optest::setLayer(*params, 2, 0.0f, opacity);
        EXPECT_GE(optest::applied(kTint, in, *params).at(0, 0)[0], 65000) << opacity;
    }
}

// At the default correction T = 2.5: q = 2 stays, q = 3 is pulled by t = 0.375, q >= 3.83 becomes the
// mean. Green and blue never change.
TEST(RedEyes, PullsStrongRedTowardTheGreenBlueMean)
{
    const Image in = optest::rowImage({{20000, 10000, 10000}, {30000, 10000, 10000}, {40000, 12000, 8000}, {100, 0, 0}});
    const Image out = optest::applied(kRedEyes, in, *redEyesRecord(0.5f));
    EXPECT_EQ(out.at(0, 0)[0], 20000);
    EXPECT_EQ(out.at(1, 0)[0], 22500);  // 0.625 * 30000 + 20000 * 0.375 / 2
    EXPECT_EQ(out.at(2, 0)[0], 10000);
    EXPECT_EQ(out.at(3, 0)[0], 0);  // raw mean 0 -> 0.001: q = 100000
    for (int x = 0; x < 4; ++x) {
        EXPECT_EQ(out.at(x, 0)[1], in.at(x, 0)[1]);
        EXPECT_EQ(out.at(x, 0)[2], in.at(x, 0)[2]);
    }
    // Correction 0: T = 5, so only red above five times the mean moves.
    const Image strict = optest::applied(kRedEyes, in, *redEyesRecord(0.0f));
    EXPECT_EQ(strict.at(1, 0)[0], 30000);
    EXPECT_EQ(strict.at(2, 0)[0], 40000);
    EXPECT_EQ(strict.at(3, 0)[0], 0);
}

// The blending worker works on 0..1, where the 0.001 floor of the mean is large: red 100 over black green
// and blue gives q = 1.53 < 2.5 and stays.
TEST(RedEyes, BlendingWorkerComparesNormalisedValues)
{
    const Image in = optest::rowImage({{100, 0, 0}, {30000, 10000, 10000}});
    const Image out = optest::applied(kRedEyes, in, *redEyesRecord(0.5f, 99.99f));
    EXPECT_NEAR(out.at(0, 0)[0], 100, 1);
    EXPECT_NEAR(out.at(1, 0)[0], 22500, 2);
}

// Local shapes confine the correction: outside them pixels keep their source values.
TEST(RedEyes, LocalShapesConfineTheCorrection)
{
    Image in(48, 20);
    for (int i = 0; i < in.width * in.height; ++i) {
        in.pixels[3 * i] = 50000;
        in.pixels[3 * i + 1] = in.pixels[3 * i + 2] = 5000;
    }
    auto params = redEyesRecord(0.5f);
    setShape(*params, 2);
    const Image out = optest::applied(kRedEyes, in, *params);
    EXPECT_EQ(out.at(40, 10)[0], optest::roundTrip(50000));
    EXPECT_NEAR(out.at(12, 10)[0], 5000, 1);
}

struct Operator {
    const char* kernel;
    int layerBlock;
    std::function<std::unique_ptr<MP_Params>()> record;
};

const Operator kOperators[] = {
    {kTint, 2,
     [] { return tintRecord(0.6f, {0.0f, 0.1f, 0.2f, 0.3f, 0.4f, 0.9f, 0.6f, 0.4f, 0.8f, 1.0f, 1.0f, 0.5f}); }},
    {kRedEyes, 1, [] { return redEyesRecord(0.9f); }},
};

TEST(TintFamily, InPlaceEqualsOutOfPlaceAndThreadCountsAgree)
{
    const Image in = optest::randomImage(61, 150, 17);
    for (const Operator& op : kOperators) {
        for (bool blending : {false, true}) {
            SCOPED_TRACE(testing::Message() << op.kernel << (blending ? " blending" : " plain"));
            auto params = op.record();
            optest::setLayer(*params, op.layerBlock, 0.0f, blending ? 60.0f : 100.0f);
            optest::expectSameForEveryThreadCount(op.kernel, in, *params);
            optest::expectInPlaceEqualsOutOfPlace(op.kernel, in, *params);
        }
    }
}

}  // namespace
