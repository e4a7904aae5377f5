#include <gtest/gtest.h>

#include <functional>

#include "engine/core/curves.h"
#include "engine/ops/op_test_util.h"

namespace {

using optest::Image;

constexpr const char* kBleach = "MP_calcPixelBleachBypass";
constexpr const char* kSinCity = "MP_calcPixelSinCity";
constexpr const char* kInvSinCity = "MP_calcPixelInvSinCity";
constexpr std::array<float, 12> kFlatOne = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};
constexpr std::array<float, 12> kFlatHalf = {0.0f, 0.5f, 0.2f, 0.5f, 0.4f, 0.5f, 0.6f, 0.5f, 0.8f, 0.5f, 1.0f, 0.5f};

std::unique_ptr<MP_Params> bleachRecord(float strength, float desaturation, float opacity = 100.0f)
{
    auto p = optest::newParams();
    p->p[0][0] = strength;
    p->p[1][0] = desaturation;
    optest::setCurve(*p, 2, kFlatOne);
    optest::setLayer(*p, 3, 0.0f, opacity);
    return p;
}

std::unique_ptr<MP_Params> sinCityRecord(float r, float g, float b, const std::array<float, 12>& grey = kFlatHalf,
                                         float opacity = 100.0f)
{
    auto p = optest::newParams();
    optest::setCurve(*p, 0, grey);
    p->p[1][2] = r;
    p->p[1][3] = g;
    p->p[1][4] = b;
    optest::setLayer(*p, 2, 0.0f, opacity);
    return p;
}

// Strength 0 and desaturation 0 keep every pixel (the gain table is 1 within float error, black has gain
// 0 and stays black); desaturation 1 makes each pixel its luminance grey.
TEST(BleachBypass, NeutralAndFullDesaturation)
{
    const Image in = optest::randomImage(29, 4, 12);
    for (float opacity : {100.0f, 99.99f}) {
        SCOPED_TRACE(opacity);
        const Image kept = optest::applied(kBleach, in, *bleachRecord(0.0f, 0.0f, opacity));
        for (size_t i = 0; i < in.pixels.size(); ++i)
            ASSERT_NEAR(kept.pixels[i], in.pixels[i], 2) << i;
        const Image grey = optest::applied(kBleach, optest::rowImage({{30000, 20000, 10000}, {0, 0, 0}}),
                                           *bleachRecord(0.0f, 1.0f, opacity));
        for (int c = 0; c < 3; ++c) {
            EXPECT_NEAR(grey.at(0, 0)[c], 20000, 2);
            EXPECT_EQ(grey.at(1, 0)[c], 0);
        }
    }
}

// The curve spline's end knots sit at -0.01 and 1.01, so a gain of Sc(x) / x would be about 10 near black
// on the diagonal; taken against the spline's own diagonal it is 1 at strength 0 and below 1 in the shadows
// at the default strength.
TEST(BleachBypass, NeutralStrengthDoesNotLiftNearBlack)
{
    const Image in = optest::rowImage({{65, 65, 65}, {300, 200, 100}, {1, 1, 1}});
    const Image neutral = optest::applied(kBleach, in, *bleachRecord(0.0f, 0.0f));
    for (size_t i = 0; i < in.pixels.size(); ++i)
        EXPECT_NEAR(neutral.pixels[i], in.pixels[i], 1) << i;
    const Image deeper = optest::applied(kBleach, in, *bleachRecord(0.25f, 0.0f));
    EXPECT_NEAR(deeper.at(0, 0)[0], 65 * 0.68, 2);
    EXPECT_LT(deeper.at(1, 0)[0], 300);
}

// At strength 1 the contrast knots are 0.04, 0.16, 0.84, 0.96: a grey of 0.2 falls to 0.04 and one of 0.8
// rises to 0.96 (red alone weighs the luminance here, so the table index is the red value).
TEST(BleachBypass, StrengthSteepensTheContrastCurve)
{
    const Image in = optest::rowImage({{13107, 13107, 13107}, {52428, 52428, 52428}});
    for (float opacity : {100.0f, 99.99f}) {
        SCOPED_TRACE(opacity);
        auto params = bleachRecord(1.0f, 0.0f, opacity);
        params->lumr = 1.0f;
        params->lumg = params->lumb = 0.0f;
        const Image out = optest::applied(kBleach, in, *params);
        for (int c = 0; c < 3; ++c) {
            EXPECT_NEAR(out.at(0, 0)[c], 2621, 3);
            EXPECT_NEAR(out.at(1, 0)[c], 62913, 3);
        }
    }
}

// The chosen colour itself keeps its strengthened colour: the curve (ln(x + 1) / ln 2)^3 at 0.43 and 0.2,
// scaled back to the channel sum 0.83. A grey pixel far from a saturated chosen colour takes the grey
// curve (here 0.5 everywhere) but for (1 - d)^8 of its own colour.
TEST(SinCity, KeepsTheChosenColourAndGreysTheRest)
{
    const Image in = optest::rowImage({{28180, 13107, 13107}, {30000, 30000, 30000}, {0, 0, 0}});
    for (float opacity : {100.0f, 99.99f}) {
        SCOPED_TRACE(opacity);
        const Image out = optest::applied(kSinCity, in, *sinCityRecord(0.43f, 0.2f, 0.2f, kFlatHalf, opacity));
        EXPECT_NEAR(out.at(0, 0)[0], 43002, 12);
        EXPECT_NEAR(out.at(0, 0)[1], 5696, 12);
        // Black: direction neutral, d = 0.2112, w = 0.1499; the kept colour is 0.
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(out.at(2, 0)[c], 27855, 3);
        const Image red = optest::applied(kSinCity, in, *sinCityRecord(1.0f, 0.0f, 0.0f, kFlatHalf, opacity));
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(red.at(1, 0)[c], 32767, 10);
    }
}

// The inverse greys the chosen colour itself (d <= 1/6: grey weight 1) and keeps a far colour; a black
// chosen colour is the neutral direction, so Sin City then keeps greys and greys saturated pixels.
TEST(SinCity, InverseAndBlackChosenColour)
{
    const Image in = optest::rowImage({{28180, 13107, 13107}, {0, 0, 65535}, {30000, 30000, 30000}, {65535, 0, 0}});
    const Image inv = optest::applied(kInvSinCity, in, *sinCityRecord(0.43f, 0.2f, 0.2f));
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(inv.at(0, 0)[c], 32767);
    EXPECT_GT(inv.at(1, 0)[2], 60000);
    EXPECT_LT(inv.at(1, 0)[0], 4000);
    const Image black = optest::applied(kSinCity, in, *sinCityRecord(0.0f, 0.0f, 0.0f));
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(black.at(2, 0)[c], 30000, 2);
    EXPECT_NEAR(black.at(3, 0)[0], 32767, 200);
    EXPECT_NEAR(black.at(3, 0)[1], 32767, 200);
}

struct Operator {
    const char* kernel;
    int layerBlock;
    std::function<std::unique_ptr<MP_Params>()> record;
};

const Operator kOperators[] = {
    {kBleach, 3,
     [] {
         auto p = bleachRecord(0.4f, 0.6f);
         optest::setCurve(*p, 2, {0.0f, 0.1f, 0.2f, 0.3f, 0.4f, 0.9f, 0.6f, 0.4f, 0.8f, 1.0f, 1.0f, 0.5f});
         return p;
     }},
    {kSinCity, 2, [] { return sinCityRecord(0.43f, 0.2f, 0.2f, {0.0f, 0.0f, 0.2f, 0.1f, 0.4f, 0.3f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f, 1.0f}); }},
    {kInvSinCity, 2, [] { return sinCityRecord(0.1f, 0.6f, 0.3f); }},
};

TEST(FilmLooks, InPlaceEqualsOutOfPlaceAndThreadCountsAgree)
{
    const Image in = optest::randomImage(61, 150, 19);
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

// The vector worker of the bleach bypass against the plain one, bit for bit, at every width up to 67 (the
// last pixels of a row left to the plain loop), with a steep contrast and a masking curve that dips.
TEST(BleachBypass, VectorRowsEqualThePlainRows)
{
    auto params = kOperators[0].record();
    params->p[0][0] = 0.9f;
    for (int w = 1; w <= 67; ++w) {
        SCOPED_TRACE(w);
        const Image in = optest::randomImage(w, 5, 900 + w);
        const Image vector = optest::applied(kBleach, in, *params);
        optest::ScopedVectorCap plain;
        ASSERT_EQ(vector, optest::applied(kBleach, in, *params));
    }
}

}  // namespace
