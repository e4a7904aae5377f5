#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ops/op_test_util.h"

namespace {

using optest::Image;

constexpr std::array<float, 12> kFlatOne = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};

std::unique_ptr<MP_Params> hslRecord(float hue, float sat, float value)
{
    auto p = optest::newParams();
    p->p[0][0] = hue;
    p->p[1][0] = sat;
    p->p[2][0] = value;
    optest::setCurve(*p, 3, kFlatOne);
    optest::setLayer(*p, 4, 0.0f, 100.0f);
    return p;
}

// At neutral settings the chroma floor of 0.001 gives a grey pixel hue 0 and saturation 0.001 / v, so it
// comes back as (v, v (1 - 0.001 / v), v (1 - 0.001 / v)): green and blue about 65 codes lower. Black stays
// black; colourful pixels come back within float rounding.
TEST(HSL, NeutralSettingsLowerGreyByTheChromaFloor)
{
    const Image in = optest::rowImage({{30000, 30000, 30000}, {0, 0, 0}, {50000, 20000, 5000}, {1000, 40000, 60000}});
    for (const char* kernel : {"MP_calcPixelHSL", "MP_calcPixelRYBHSL"}) {
        SCOPED_TRACE(kernel);
        const Image out = optest::applied(kernel, in, *hslRecord(0.5f, 0.5f, 0.5f));
        const float v = 30000 * 1.5259022e-05f;
        const auto lowered = static_cast<uint16_t>(v * (1.0f - 0.001f / v) * 65535.0f);
        EXPECT_EQ(out.at(0, 0)[0], optest::roundTrip(30000));
        EXPECT_EQ(out.at(0, 0)[1], lowered);
        EXPECT_EQ(out.at(0, 0)[2], lowered);
        EXPECT_NEAR(lowered, 30000 - 65, 1);
        for (int c = 0; c < 3; ++c) {
            EXPECT_EQ(out.at(1, 0)[c], 0);
            EXPECT_NEAR(out.at(2, 0)[c], in.at(2, 0)[c], 1);
            EXPECT_NEAR(out.at(3, 0)[c], in.at(3, 0)[c], 1);
        }
    }
}

// A hue turn of 180 degrees: red becomes cyan on the RGB wheel and green on the painter's wheel.
TEST(HSL, HalfTurnGivesTheComplementOfEachWheel)
{
    const Image red = optest::rowImage({{65535, 0, 0}});
    const Image rgb = optest::applied("MP_calcPixelHSL", red, *hslRecord(1.0f, 0.5f, 0.5f));
    EXPECT_LE(rgb.at(0, 0)[0], 70);
    EXPECT_GE(rgb.at(0, 0)[1], 65534);  // sector arithmetic in single precision: 180 degrees is 2.9999998 sectors
    EXPECT_GE(rgb.at(0, 0)[2], 65534);
    const Image ryb = optest::applied("MP_calcPixelRYBHSL", red, *hslRecord(1.0f, 0.5f, 0.5f));
    EXPECT_LE(ryb.at(0, 0)[0], 70);
    EXPECT_GE(ryb.at(0, 0)[1], 65534);
    EXPECT_LE(ryb.at(0, 0)[2], 70);
}

// Saturation at its low end leaves near-grey; value at its high end takes every largest channel to full;
// a masking curve of 0 leaves the source.
TEST(HSL, SaturationValueAndMask)
{
    const Image in = optest::randomImage(23, 7, 3);
    const Image grey = optest::applied("MP_calcPixelHSL", in, *hslRecord(0.5f, 0.0f, 0.5f));
    const Image bright = optest::applied("MP_calcPixelHSL", in, *hslRecord(0.5f, 0.5f, 1.0f));
    auto masked = hslRecord(0.8f, 0.9f, 0.2f);
    optest::setCurve(*masked, 3, {0.0f, 0.0f, 0.2f, 0.0f, 0.4f, 0.0f, 0.6f, 0.0f, 0.8f, 0.0f, 1.0f, 0.0f});
    const Image kept = optest::applied("MP_calcPixelHSL", in, *masked);
    for (int i = 0; i < in.width * in.height; ++i) {
        const uint16_t* g = grey.pixels.data() + 3 * i;
        const uint16_t* b = bright.pixels.data() + 3 * i;
        EXPECT_LE(std::max({g[0], g[1], g[2]}) - std::min({g[0], g[1], g[2]}), 66) << i;
        EXPECT_EQ(std::max({b[0], b[1], b[2]}), 65535) << i;
    }
    for (size_t i = 0; i < in.pixels.size(); ++i)
        ASSERT_EQ(kept.pixels[i], optest::roundTrip(in.pixels[i])) << i;
}

std::unique_ptr<MP_Params> adjustRecord(float hue, float tolerance, float r, float g, float b)
{
    auto p = optest::newParams();
    p->p[0][0] = hue;
    p->p[1][0] = 0.5f;
    p->p[2][0] = 0.5f;
    p->p[3][0] = tolerance;
    p->p[4][2] = r;
    p->p[4][3] = g;
    p->p[4][4] = b;
    optest::setLayer(*p, 5, 0.0f, 100.0f);
    return p;
}

// The reference colour itself turns fully; a pixel beyond (1 - tau) * 360 degrees of hue keeps its colour.
TEST(AdjustHSL, TurnsOnlyColoursNearTheReference)
{
    const Image in = optest::rowImage({{65535, 0, 0}, {0, 0, 65535}});
    const Image out = optest::applied("MP_calcPixelAdjustHSL", in, *adjustRecord(2.0f / 3.0f, 0.5f, 1.0f, 0.0f, 0.0f));
    // Red turned by 60 degrees: yellow (up to the single-precision sector arithmetic).
    EXPECT_GE(out.at(0, 0)[0], 65534);
    EXPECT_GE(out.at(0, 0)[1], 65534);
    EXPECT_EQ(out.at(0, 0)[2], 0);
    // Blue is 120 degrees away, beyond 27.6 degrees at the default tolerance.
    EXPECT_EQ(out.at(1, 0)[0], 0);
    EXPECT_EQ(out.at(1, 0)[1], 0);
    EXPECT_EQ(out.at(1, 0)[2], 65535);
}

}  // namespace
