// Colour solarisation: the luminance folded by a triangle wave, the colour's direction kept.
#include <gtest/gtest.h>

#include <memory>

#include "engine/ops/op_test_util.h"

namespace {

constexpr const char* kSolarize = "MP_calcPixelColorSolarize";

struct Case {
    float strength;
    std::array<uint16_t, 3> in;
    std::array<float, 3> out;  // 0..1
};

// Equal weights of 1/3 each (as the test record's 0.3333, 0.3334, 0.3333 within 1e-4).
TEST(ColorSolarize, FoldsTheLuminanceAndKeepsTheColourDirection)
{
    const Case cases[] = {
        {0.2f, {0, 0, 0}, {0, 0, 0}},                                // black passes
        {0.0f, {65535, 0, 0}, {0.999f / 3.0f, 0, 0}},                // k = 0.999: largest channel = 0.999 v
        {0.0f, {65535, 65535, 0}, {0.999f * 2 / 3, 0.999f * 2 / 3, 0}},  // saturated colours darken
        {0.2f, {26214, 26214, 26214}, {0.7996f, 0.7996f, 0.7996f}},  // k = 1.999, v = 0.4: no fold yet
        {0.2f, {52428, 52428, 52428}, {0.4008f, 0.4008f, 0.4008f}},  // v = 0.8 folds back: 2 - 1.5992
        {1.0f, {32768, 32768, 32768}, {0.9996f, 0.9996f, 0.9996f}},  // k = 5.999: 3.0 - 2
        {1.0f, {58982, 58982, 58982}, {0.6009f, 0.6009f, 0.6009f}},  // 5.399 - 4 = 1.399 folds to 0.601
    };
    for (const Case& c : cases) {
        auto p = optest::newParams();
        p->p[0][0] = c.strength;
        optest::setLayer(*p, 1, 0.0f, 100.0f);
        const optest::Image out = optest::applied(kSolarize, optest::rowImage({c.in}), *p);
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(out.pixels[k] / 65535.0f, c.out[k], 6e-4f) << c.strength << " " << c.in[0] << " ch " << k;
    }
}

TEST(ColorSolarize, GreyStaysGreyAtEveryStrength)
{
    optest::Image in(256, 1);
    for (int x = 0; x < 256; ++x)
        for (int c = 0; c < 3; ++c)
            in.at(x, 0)[c] = static_cast<uint16_t>(x * 257);
    for (float strength : {0.0f, 0.2f, 0.55f, 1.0f}) {
        auto p = optest::newParams();
        p->p[0][0] = strength;
        optest::setLayer(*p, 1, 0.0f, 100.0f);
        const optest::Image out = optest::applied(kSolarize, in, *p);
        for (int x = 0; x < 256; ++x) {
            EXPECT_EQ(out.at(x, 0)[0], out.at(x, 0)[1]) << strength << " " << x;
            EXPECT_EQ(out.at(x, 0)[1], out.at(x, 0)[2]) << strength << " " << x;
        }
    }
}

}  // namespace
