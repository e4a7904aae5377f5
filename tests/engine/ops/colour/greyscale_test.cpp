// Greyscale and colour filter: greys keep their value, hand-computed hue weights, the filter colour on
// the hue circle, and the properties of the four hue operators (in place, thread count).
#include <gtest/gtest.h>

#include <functional>

#include "engine/ops/op_test_util.h"

namespace {

using optest::Image;

constexpr const char* kGreyscale = "MP_calcPixelGreyscale";
constexpr const char* kColorFilter = "MP_calcPixelColorFilter";

std::unique_ptr<MP_Params> greyRecord(const std::array<float, 6>& sliders, float opacity = 100.0f)
{
    auto p = optest::newParams();
    for (int k = 0; k < 6; ++k)
        p->p[k][0] = sliders[k];
    optest::setLayer(*p, 6, 0.0f, opacity);
    return p;
}

std::unique_ptr<MP_Params> filterRecord(float hue, float strength, float desaturation, float opacity = 100.0f)
{
    auto p = optest::newParams();
    p->p[0][0] = hue;
    p->p[1][0] = strength;
    p->p[2][0] = desaturation;
    optest::setLayer(*p, 3, 0.0f, opacity);
    return p;
}

TEST(Greyscale, GreysKeepTheirValueWhateverTheHueWeights)
{
    // The channel mean weights sum to 1 and a grey has no saturation, so no hue weight reaches it.
    Image in(256, 3);
    for (int x = 0; x < in.width; ++x)
        for (int y = 0; y < in.height; ++y) {
            const uint16_t v = static_cast<uint16_t>(x * 257 + (x < 255 ? y : 0));
            in.at(x, y)[0] = in.at(x, y)[1] = in.at(x, y)[2] = v;
        }
    for (const auto& sliders : {std::array<float, 6>{0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f},
                                std::array<float, 6>{0.0f, 1.0f, 0.2f, 0.9f, 0.0f, 0.7f}}) {
        EXPECT_EQ(optest::applied(kGreyscale, in, *greyRecord(sliders)), in);
    }
}

TEST(Greyscale, SaturatedHuesTakeTheirInterpolatedWeight)
{
    // Weights w = slider * 2, each hue its own: red 2, yellow 0, green 1, cyan 0.5, blue 1.5, violet 1.25.
    const std::array<float, 6> sliders = {1.0f, 0.0f, 0.5f, 0.25f, 0.75f, 0.625f};
    struct Case {
        std::array<uint16_t, 3> pixel;
        uint16_t expected;
    };
    const Case cases[] = {
        {{60000, 0, 0}, 40000},      // red: mean 20000 * 2
        {{30000, 30000, 0}, 0},      // yellow: weight 0
        {{0, 60000, 0}, 20000},      // green: 20000 * 1
        {{0, 60000, 60000}, 20000},  // cyan: 40000 * 0.5
        {{0, 0, 60000}, 30000},      // blue: 20000 * 1.5
        {{60000, 0, 60000}, 50000},  // violet: 40000 * 1.25
        {{60000, 30000, 0}, 30000},  // hue 30, halfway between red and yellow: 30000 * (2 + 0) / 2
        {{60000, 0, 30000}, 48750},  // hue 330, halfway between violet and red: 30000 * (1.25 + 2) / 2
        {{0, 0, 0}, 0},              // black stays black
    };
    for (const Case& c : cases) {
        const Image in = optest::rowImage({c.pixel});
        const Image out = optest::applied(kGreyscale, in, *greyRecord(sliders));
        SCOPED_TRACE(testing::Message() << c.pixel[0] << " " << c.pixel[1] << " " << c.pixel[2]);
        EXPECT_NEAR(out.at(0, 0)[0], c.expected, 1);
        EXPECT_EQ(out.at(0, 0)[1], out.at(0, 0)[0]);
        EXPECT_EQ(out.at(0, 0)[2], out.at(0, 0)[0]);
    }
}

TEST(ColorFilter, StrengthZeroKeepsThePixelUpToTruncation)
{
    const Image in = optest::randomImage(40, 12, 31);
    const Image out = optest::applied(kColorFilter, in, *filterRecord(0.3f, 0.0f, 0.0f));
    for (size_t i = 0; i < in.pixels.size(); ++i)
        ASSERT_NEAR(out.pixels[i], in.pixels[i], 1) << i;
}

TEST(ColorFilter, HueWrapsAroundTheCircle)
{
    // Slider 1 is a full turn back to red; values outside 0..1 (from an old or edited preset) wrap the same way.
    const Image in = optest::randomImage(17, 9, 5);
    const std::pair<float, float> same[] = {{1.0f, 0.0f}, {-0.5f, 0.5f}, {1.25f, 0.25f}, {-0.25f, 0.75f}};
    for (const auto& [a, b] : same) {
        SCOPED_TRACE(a);
        EXPECT_EQ(optest::applied(kColorFilter, in, *filterRecord(a, 0.4f, 0.2f)),
                  optest::applied(kColorFilter, in, *filterRecord(b, 0.4f, 0.2f)));
    }
}

TEST(ColorFilter, FullStrengthBlackensTheOppositeHueAndDesaturationGivesGrey)
{
    const Image in = optest::rowImage({{0, 50000, 50000}, {40000, 10000, 10000}, {20000, 30000, 40000}});
    // A red filter at full strength (k = 4): weights 2.5, -1.1, -1.1; cyan has a negative brightness.
    const Image red = optest::applied(kColorFilter, in, *filterRecord(0.0f, 1.0f, 0.0f));
    EXPECT_EQ(red.at(0, 0)[0], 0);
    EXPECT_EQ(red.at(0, 0)[1], 0);
    EXPECT_EQ(red.at(0, 0)[2], 0);
    // Full desaturation: every channel becomes the weighted brightness o. Green filter at k = 1: weights
    // 0.1, 1, 0.1, so o = (0.1 R + G + 0.1 B) / 1.2.
    const Image grey = optest::applied(kColorFilter, in, *filterRecord(2.0f / 6.0f, 0.25f, 1.0f));
    for (int x = 0; x < in.width; ++x) {
        const uint16_t* p = in.at(x, 0);
        const double o = (0.1 * p[0] + p[1] + 0.1 * p[2]) / 1.2;
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(grey.at(x, 0)[k], o, 1.0) << x;
    }
}

// ---- Properties of the hue operators

struct Operator {
    const char* kernel;
    int layerBlock;
    std::function<void(MP_Params&)> set;  // non-neutral controls
};

const Operator kOperators[] = {
    {kGreyscale, 6,
     [](MP_Params& p) {
         for (int k = 0; k < 6; ++k)
             p.p[k][0] = 0.1f + 0.15f * k;
     }},
    {kColorFilter, 3, [](MP_Params& p) { p.p[0][0] = 0.4f, p.p[1][0] = 0.5f, p.p[2][0] = 0.3f; }},
    {"MP_calcPixelHueShift", 6,
     [](MP_Params& p) {
         for (int k = 0; k < 6; ++k)
             p.p[k][0] = 0.2f + 0.12f * k;
     }},
    {"MP_calcPixelHueExpose", 6,
     [](MP_Params& p) {
         for (int k = 0; k < 6; ++k)
             p.p[k][0] = 0.9f - 0.15f * k;
     }},
};

TEST(HueOperators, InPlaceEqualsOutOfPlaceAndThreadCountsAgree)
{
    const Image in = optest::randomImage(61, 67, 29);
    for (const Operator& op : kOperators) {
        for (bool blending : {false, true}) {
            SCOPED_TRACE(testing::Message() << op.kernel << (blending ? " blending" : " plain"));
            auto params = optest::newParams();
            op.set(*params);
            optest::setLayer(*params, op.layerBlock, 0.0f, blending ? 60.0f : 100.0f);
            optest::expectSameForEveryThreadCount(op.kernel, in, *params);
            optest::expectInPlaceEqualsOutOfPlace(op.kernel, in, *params);
        }
    }
}

}  // namespace
