// Psychedelic colour shift: hue turns by luminance, mixed in through a curve of the luminance.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "engine/ops/op_test_util.h"

namespace {

constexpr const char* kPsycho = "MP_calcPixelPsycho";
constexpr const char* kRybPsycho = "MP_calcPixelRybPsycho";

constexpr std::array<float, 12> kCurveZero = {0.0f, 0.0f, 0.2f, 0.0f, 0.4f, 0.0f, 0.6f, 0.0f, 0.8f, 0.0f, 1.0f, 0.0f};
constexpr std::array<float, 12> kCurveHalf = {0.0f, 0.5f, 0.2f, 0.5f, 0.4f, 0.5f, 0.6f, 0.5f, 0.8f, 0.5f, 1.0f, 0.5f};
constexpr std::array<float, 12> kCurveOne = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};

// Neutral hue and saturation controls, the given spread and curve.
std::unique_ptr<MP_Params> psycho(float spread, const std::array<float, 12>& curve)
{
    auto p = optest::newParams();
    p->p[0][0] = 0.5f;
    p->p[1][0] = 0.5f;
    p->p[2][0] = spread;
    optest::setCurve(*p, 3, curve);
    optest::setLayer(*p, 4, 0.0f, 100.0f);
    return p;
}

const char* const kBoth[] = {kPsycho, kRybPsycho};

void expectNear(const uint16_t* px, std::array<float, 3> c, float tolerance, const std::string& what)
{
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(px[k] / 65535.0f, c[k], tolerance) << what << " channel " << k;
}

// At "Farbabstand" 1 the turn is (L - 0.5) * 3600 degrees: none at mid-grey luminance, -900 (half a turn)
// at L = 0.25 and +900 at 0.75. Orange of hue 30 comes back at hue 210 with its saturation and value.
TEST(Psycho, LuminanceTurnIsZeroAtMidGreyAndHalfATurnAQuarterAway)
{
    const optest::Image in = optest::rowImage({{49151, 32768, 16384},    // L = 0.5, hue 30
                                               {24576, 16384, 8192},     // L = 0.25, hue 30
                                               {65535, 49151, 32768}});  // L = 0.75, hue 30
    const optest::Image out = optest::applied(kPsycho, in, *psycho(1.0f, kCurveOne));
    expectNear(out.at(0, 0), {0.75f, 0.5f, 0.25f}, 2e-3f, "mid-grey luminance");
    expectNear(out.at(1, 0), {0.125f, 0.25f, 0.375f}, 1e-3f, "dark");
    expectNear(out.at(2, 0), {0.5f, 0.75f, 1.0f}, 1e-3f, "bright");
}

// At neutral controls coloured pixels come back as they went in; a grey of 0.01 has saturation 0.1 and
// comes back with green and blue 10 % below red. Black stays black.
TEST(Psycho, NeutralControlsKeepColoursButTintDarkGreys)
{
    const optest::Image in = optest::rowImage({{40000, 20000, 5000}, {3000, 50000, 61000}, {655, 655, 655}, {0, 0, 0}});
    for (const char* kernel : kBoth) {
        const optest::Image out = optest::applied(kernel, in, *psycho(0.0f, kCurveOne));
        for (int x = 0; x < 2; ++x)
            for (int k = 0; k < 3; ++k)
                EXPECT_NEAR(out.at(x, 0)[k], in.at(x, 0)[k], 2) << kernel << " " << x;
        EXPECT_NEAR(out.at(2, 0)[0], 655, 1) << kernel;
        EXPECT_NEAR(out.at(2, 0)[1] / static_cast<float>(out.at(2, 0)[0]), 0.9f, 3e-3f) << kernel;
        EXPECT_EQ(out.at(2, 0)[1], out.at(2, 0)[2]) << kernel;
        EXPECT_EQ(out.at(3, 0)[0] + out.at(3, 0)[1] + out.at(3, 0)[2], 0) << kernel;
    }
}

// The curve mixes the turned colour in: 0 leaves the picture (the float round trip aside), 1 applies the
// turned colour fully, and 0.5 lies half-way between.
TEST(Psycho, CurveMixesTheTurnedColourIn)
{
    const optest::Image in = optest::randomImage(23, 19, 7);
    for (const char* kernel : kBoth) {
        const optest::Image none = optest::applied(kernel, in, *psycho(0.7f, kCurveZero));
        for (size_t i = 0; i < in.pixels.size(); ++i)
            ASSERT_EQ(none.pixels[i], optest::roundTrip(in.pixels[i])) << kernel << " " << i;
        const optest::Image full = optest::applied(kernel, in, *psycho(0.7f, kCurveOne));
        const optest::Image half = optest::applied(kernel, in, *psycho(0.7f, kCurveHalf));
        EXPECT_NE(full, none);
        for (size_t i = 0; i < in.pixels.size(); ++i)
            ASSERT_NEAR(half.pixels[i], (in.pixels[i] + full.pixels[i]) / 2.0, 1.5) << kernel << " " << i;
    }
}

// The AVX2 lanes of both forms against the plain pixels, bit for bit: every width up to 67 (no lane block,
// one, several, leftovers), hue and saturation controls at their ends, spreads that turn the hue several
// times round, luminance weights that reach the mask's wrap, and images of a few levels (greys, black and
// pure colours on the wheels' breakpoints).
TEST(Psycho, VectorRowsEqualThePlainRows)
{
    struct Case {
        const char* name;
        float shift, saturation, spread;
        std::array<float, 12> curve;
        float lumWeight;  // all three; 0 keeps the record's
        uint16_t levelStep;
    };
    const Case cases[] = {
        {"defaults", 0.5f, 0.5f, 0.25f, kCurveOne, 0.0f, 1},
        {"full spread", 0.1f, 0.9f, 1.0f, kCurveHalf, 0.0f, 1},
        {"desaturated", 0.9f, 0.0f, 0.6f, optest::kDiagonalKnots, 0.0f, 1},
        {"wrapping mask", 0.3f, 1.0f, 0.8f, optest::kDiagonalKnots, 0.7f, 1},
        {"few levels", 0.7f, 0.6f, 0.45f, kCurveOne, 0.0f, 8192},
    };
    for (const char* kernel : kBoth) {
        for (const Case& c : cases) {
            auto p = psycho(c.spread, c.curve);
            p->p[0][0] = c.shift;
            p->p[1][0] = c.saturation;
            if (c.lumWeight > 0.0f)
                p->lumr = p->lumg = p->lumb = c.lumWeight;
            for (int w = 1; w <= 67; ++w) {
                SCOPED_TRACE(std::string(kernel) + " " + c.name + " width " + std::to_string(w));
                optest::Image in = optest::randomImage(w, 1 + w % 3, 900 + w);
                for (uint16_t& v : in.pixels)
                    v = static_cast<uint16_t>(v - v % c.levelStep);
                const optest::Image vector = optest::applied(kernel, in, *p);
                optest::ScopedVectorCap plain;
                ASSERT_EQ(vector, optest::applied(kernel, in, *p));
            }
        }
    }
}

}  // namespace
