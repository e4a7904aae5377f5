// Colour micro structure with seven synthetic grain textures. Flat grain textures make each grain's triple
// sum a constant, 3 x 256 v - 98304 for a texel of green v, so one pixel among black neighbours can be
// worked out by hand: its local contrast, the grains its hue window admits, and the damping.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "engine/ops/op_test_util.h"
#include "engine/ops/structure/light_test_util.h"
#include "engine/ops/structure/overlay_test_util.h"
#include "engine/ops/texture_test_util.h"

namespace {

using overlaytest::OverlayTest;

constexpr const char* kMicro = "MP_calcPixelAddMicroStructure";

// Green of the flat grain textures: brightness, red, yellow, green, cyan, blue, magenta.
constexpr std::array<int, 7> kGrainGreen = {230, 20, 200, 100, 180, 60, 140};

void setFlatGrains(int first = 1000)
{
    for (int g = 0; g < 7; ++g)
        overlaytest::setFlat8(first + g, 32, 32, 9, static_cast<uint8_t>(kGrainGreen[g]), 9);
}

// Strength 1 (R = 3) and every grain at 0.01 (a = 0.06 at full preview scale).
std::unique_ptr<MP_Params> grain(float strength = 1.0f, float each = 0.01f)
{
    auto p = optest::newParams();
    p->p[0][0] = 0.0f;
    p->p[1][0] = strength;
    for (int g = 2; g < 9; ++g)
        p->p[g][0] = each;
    optest::setLayer(*p, 9, 0.0f, 100.0f);
    p->previewscalingfactor = 1.0f;
    return p;
}

double tripleSum(int g) { return 3.0 * 256.0 * kGrainGreen[g] - 98304.0; }

// One pixel of colour c (hue 0 when grey) whose neighbours are `blacks` black pixels and 8 - blacks copies
// of itself: rho = sqrt(blacks mean(c)^2 / 8), k = sqrt(1 - |1/2 - rho| 2); the admitted grains move V by
// sqrt(V) k sum / 65535, and the move keeps (1 - sqrt|move|) of itself. Hue and saturation stay, so the
// colour scales with the value.
std::array<double, 3> expectedPixel(const std::array<double, 3>& c, int blacks,
                                    const std::array<double, 7>& weights)
{
    const double v = std::max({c[0], c[1], c[2]});
    const double s = v > 0.0 ? (v - std::min({c[0], c[1], c[2]})) / v : 0.0;
    const double mean = (c[0] + c[1] + c[2]) / 3.0;
    const double rho = std::sqrt(blacks * mean * mean / 8.0);
    const double k = std::sqrt(std::max(0.0, 1.0 - std::fabs(0.5 - rho) * 2.0));
    double sum = 3.0 * 0.06 * (1.0 - std::pow(s, 0.125)) * tripleSum(0);
    for (int g = 1; g < 7; ++g)
        sum += tripleSum(g) * weights[g] * 3.0 * 0.06 * std::sqrt(s);
    const double lifted = v + std::sqrt(v) * k * sum / 65535.0;
    const double d = std::sqrt(std::fabs(lifted - v));
    const double value = std::clamp((1.0 - d) * lifted + d * v, 0.0, 1.0);
    return {c[0] * value / v * 65535.0, c[1] * value / v * 65535.0, c[2] * value / v * 65535.0};
}

// A grey pixel (s = 0) gets only the brightness grain at full weight; hue 60 only the yellow grain; hue 90
// the yellow and green grains at 1 - 30 / 55 = 0.4545 each; hue 0 the red one. Centre of a 3 x 3 image with
// black neighbours, and a corner of a 2 x 2 image with one black pixel, whose clamped neighbours repeat it.
TEST_F(OverlayTest, MicroStructureAddsTheGrainsOfThePixelsHueWindows)
{
    setFlatGrains();
    struct Case {
        const char* name;
        std::array<double, 3> colour;
        std::array<double, 7> weights;  // hue weight of each hue grain (index 1..6)
    };
    const double between = 1.0 - 30.0 / 55.0;
    for (const Case& c : {Case{"grey", {0.5, 0.5, 0.5}, {}}, Case{"yellow", {0.6, 0.6, 0.0}, {0, 0, 1, 0, 0, 0, 0}},
                          Case{"hue 90", {0.3, 0.6, 0.0}, {0, 0, between, between, 0, 0, 0}},
                          Case{"red", {0.7, 0.0, 0.0}, {0, 1, 0, 0, 0, 0, 0}},
                          Case{"pale blue", {0.2, 0.2, 0.4}, {0, 0, 0, 0, 0, 1, 0}}}) {
        SCOPED_TRACE(c.name);
        std::array<uint16_t, 3> sample;
        for (int ch = 0; ch < 3; ++ch)
            sample[ch] = static_cast<uint16_t>(std::lround(c.colour[ch] * 65535.0));
        std::array<double, 3> colour;
        for (int ch = 0; ch < 3; ++ch)
            colour[ch] = sample[ch] / 65535.0;

        optest::Image centre(3, 3);
        std::copy(sample.begin(), sample.end(), centre.at(1, 1));
        const auto inner = expectedPixel(colour, 8, c.weights);
        const optest::Image out = optest::applied(kMicro, centre, *grain());
        for (int ch = 0; ch < 3; ++ch)
            EXPECT_NEAR(out.at(1, 1)[ch], inner[ch], 3.0) << ch;

        // Corner (0, 0) of [c c / c black]: of its eight clamped neighbours only the diagonal is black.
        optest::Image corner(2, 2);
        for (const auto& [x, y] : {std::pair{0, 0}, std::pair{1, 0}, std::pair{0, 1}})
            std::copy(sample.begin(), sample.end(), corner.at(x, y));
        const auto edge = expectedPixel(colour, 1, c.weights);
        const optest::Image cornerOut = optest::applied(kMicro, corner, *grain());
        for (int ch = 0; ch < 3; ++ch)
            EXPECT_NEAR(cornerOut.at(0, 0)[ch], edge[ch], 3.0) << ch;
    }
}

// Nothing moves where the nine pixels are equal (no local contrast) or the overall strength is 0: the pixel
// passes through the HSV round trip only.
TEST_F(OverlayTest, MicroStructureLeavesFlatAreasAndZeroStrength)
{
    uint32_t seed = 8;
    for (int slot = 1000; slot < 1007; ++slot)
        ASSERT_TRUE(optest::setNoiseTexture(slot, 40, 40, 3, seed));
    const optest::Image flat = optest::flatColour(30, 20, 41000, 23000, 9000);
    EXPECT_LE(optest::largestDifference(optest::applied(kMicro, flat, *grain(1.0f, 1.0f)), flat), 1);
    const optest::Image noisy = optest::randomImage(30, 20, 4);
    EXPECT_LE(optest::largestDifference(optest::applied(kMicro, noisy, *grain(0.0f, 1.0f)), noisy), 1);
    EXPECT_GT(optest::largestDifference(optest::applied(kMicro, noisy, *grain(1.0f, 1.0f)), noisy), 100);
}

// Each of the seven slots must hold an 8-bit picture of the first one's size: the sampler reads all seven
// with the first one's width and height, so a smaller slot among them is refused rather than read beyond
// its end. An empty slot is refused the same way; the destination stays as it was.
TEST_F(OverlayTest, MicroStructureGrainOfAnotherSizeIsRefused)
{
    const optest::Image in = optest::randomImage(12, 10, 6);
    for (int odd = 1000; odd < 1007; ++odd) {
        SCOPED_TRACE(odd);
        setFlatGrains();
        overlaytest::setFlat8(odd, odd == 1000 ? 64 : 16, 16, 1, 2, 3);
        optest::Image source = in;
        optest::Image out(12, 10);
        const optest::Image before = out;
        EXPECT_EQ(optest::run(kMicro, source, out, *grain()), MP_OUTOFMEMORY);
        EXPECT_EQ(out, before);
        MP_UI_FreeTexture(odd);
        EXPECT_EQ(optest::run(kMicro, source, out, *grain()), MP_OUTOFMEMORY);
        EXPECT_EQ(out, before);
    }
}

// "Typ" picks the set's first slot in steps of one: 1000 + trunc(55 v + 0.05).
TEST_F(OverlayTest, MicroStructureTypPicksTheFirstOfSevenSlots)
{
    setFlatGrains(1055);
    const optest::Image in = optest::randomImage(12, 10, 7);
    auto p = grain();
    p->p[0][0] = 1.0f;
    EXPECT_NE(optest::applied(kMicro, in, *p), in);
    p->p[0][0] = 0.98f;  // 1000 + 53: slots 1053 and 1054 are empty
    optest::Image source = in;
    optest::Image out(12, 10);
    EXPECT_EQ(optest::run(kMicro, source, out, *p), MP_OUTOFMEMORY);
}

}  // namespace
