// Image bloom: strength 0, the tint of the colour temperature, bright images held at white, and the vector
// rows against the plain ones.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/curves.h"
#include "engine/core/tables.h"
#include "engine/ops/frame/frame_test_util.h"
#include "engine/ops/op_test_util.h"

namespace {

using optest::Image;

constexpr const char* kBloom = "MP_calcPixelImageBloom";

std::unique_ptr<MP_Params> record(float strength, float temperature)
{
    auto p = optest::newParams();
    p->p[0][0] = 0.01f;
    p->p[1][0] = strength;
    p->p[2][0] = temperature;
    optest::setCurve(*p, 3, frametest::flatKnots(1.0f));
    optest::setLayer(*p, 4, 0.0f, 100.0f);
    p->loopstep = 1;
    p->cpu_loopstep_mulitplier = 11.375f;
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->kernel_exponent = 2.0f;
    MP_calcKernelWidths(5, p.get());
    return p;
}

class ImageBloom : public ::testing::Test {
protected:
    void SetUp() override { MP_InitLookupTables(); }
};

TEST_F(ImageBloom, StrengthZeroReturnsTheSource)
{
    const Image in = optest::randomImage(21, 17, 61);
    const Image out = optest::applied(kBloom, in, *record(0.0f, 0.387097f));
    for (size_t i = 0; i < in.pixels.size(); ++i)
        ASSERT_EQ(out.pixels[i], optest::roundTrip(in.pixels[i])) << i;
}

// On mid grey (no clamp) the glow of channel c is 1.7 g^2 b with g proportional to its tint f_c, so the
// square root of the ratio of two channels' glow is the ratio of their tints: within 10 % at the default
// 7000 K, blue above red at 1000 K and red above blue at 16500 K.
TEST_F(ImageBloom, TemperatureTintsTheGlow)
{
    const Image in = frametest::flat(15, 15, 32768);
    struct Case {
        float temperature;
        double lowestRedOverBlue, highestRedOverBlue;
    } cases[] = {{0.387097f, 0.9, 1.1}, {0.0f, 0.0, 0.9}, {1.0f, 1.1, 100.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.temperature);
        const Image out = optest::applied(kBloom, in, *record(1.0f, c.temperature));
        double tint[3];
        for (int k = 0; k < 3; ++k)
            tint[k] = std::sqrt(out.at(7, 7)[k] / 65535.0 - 0.5 * 0.5000076);
        if (c.temperature > 0.3f && c.temperature < 0.5f) {
            EXPECT_NEAR(tint[1] / tint[0], 1.0, 0.1);
            EXPECT_NEAR(tint[2] / tint[0], 1.0, 0.1);
        }
        EXPECT_GT(tint[0] / tint[2], c.lowestRedOverBlue);
        EXPECT_LT(tint[0] / tint[2], c.highestRedOverBlue);
    }
}

// At the default temperature a white image glows above 1 in every channel (1.7 g^2 b + (1 - b) with
// g near 1); the result is held at white, not wrapped into dark samples.
TEST_F(ImageBloom, BrightImageStaysWhite)
{
    const Image in = frametest::flat(11, 9, 65535);
    const Image out = optest::applied(kBloom, in, *record(1.0f, 0.387097f));
    for (size_t i = 0; i < out.pixels.size(); ++i)
        ASSERT_EQ(out.pixels[i], 65535) << i;
}

// The vector rows against the plain ones, bit for bit: every width up to 67 (no group of eight, edge groups
// only, interior groups of one and of four, leftovers of every length), both edge modes, radii with lattice
// steps of 1 to 4 (a radius of 1 with step 3 leaves some walks empty), masking curves that keep and mix
// in the glow, strengths and temperatures across their range, and the blending rows of a layer opacity.
TEST_F(ImageBloom, VectorRowsEqualThePlainRows)
{
    struct Case {
        const char* name;
        float size;  // the radius slider: 0.002 per pixel
        int loopstep;
        bool diagonal;
        float strength, temperature;
        float opacity;
    };
    const Case cases[] = {
        {"radius 5", 0.01f, 1, false, 1.0f, 0.387097f, 100.0f},
        {"radius 9 step 3", 0.02f, 3, true, 0.6f, 0.0f, 100.0f},
        {"radius 1 step 3", 0.002f, 3, false, 0.8f, 1.0f, 100.0f},
        {"radius 24 step 4", 0.05f, 2, true, 0.3f, 0.6f, 100.0f},
        {"radius 9 step 3 blended", 0.02f, 3, true, 0.9f, 0.4f, 60.0f},
    };
    for (const Case& c : cases) {
        auto p = record(c.strength, c.temperature);
        optest::setLayer(*p, 4, 0.0f, c.opacity);
        p->p[0][0] = c.size;
        p->loopstep = c.loopstep;
        MP_calcKernelWidths(static_cast<int>(c.size * 500.0f + 0.5f), p.get());
        if (c.diagonal)
            optest::setCurve(*p, 3, optest::kDiagonalKnots);
        for (int w = 1; w <= 67; ++w) {
            const Image in = optest::randomImage(w, 1 + w % 7, 300 + w);
            for (bool panorama : {false, true}) {
                SCOPED_TRACE(std::string(c.name) + " width " + std::to_string(w) + (panorama ? " panorama" : ""));
                optest::ScopedPanorama scoped(panorama ? 1 : 0);
                const Image vector = optest::applied(kBloom, in, *p);
                optest::ScopedVectorCap plain;
                ASSERT_EQ(vector, optest::applied(kBloom, in, *p));
            }
        }
    }
}

}  // namespace
