// Coffee stains: flat synthetic 8-bit stains in every stain slot, laid at "Größe" 1 over a 100 x 100 image,
// where the stain covers columns and rows 12..87 (76 pixels wide, centred).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "engine/ops/op_test_util.h"
#include "engine/ops/structure/light_test_util.h"
#include "engine/ops/structure/overlay_test_util.h"

namespace {

using overlaytest::OverlayTest;

constexpr const char* kCoffee = "MP_calcPixelStructureCoffee";

void setStains(uint8_t r, uint8_t g, uint8_t b)
{
    for (int slot = 1300; slot < 1310; ++slot)
        overlaytest::setFlat8(slot, 64, 64, r, g, b);
}

// The catalogue's defaults of the hidden controls: no hue shift, saturation kept, no jitter.
std::unique_ptr<MP_Params> stain(float intensity, float angle = 0.5f)
{
    auto p = optest::newParams();
    const float sliders[] = {0.0f, 1.0f, angle, intensity, 0.5f, 0.5f, 0.0f};
    for (int i = 0; i < 7; ++i)
        p->p[i][0] = sliders[i];
    p->p[7][0] = p->p[7][1] = 0.5f;
    optest::setLayer(*p, 8, 0.0f, 100.0f);
    return p;
}

// At video position 0 and "Position" (0.5, 0.5) (100 reseeding rounds) the strength is
// E = clamp((1 + 0.11 (sin phi1 + cos phi2 + sin phi3)) I, 0, 1.9). Inside the stain of colour k (its own
// colour, unshifted) and weight w = mean(k)^0.2, each channel is pulled five times toward w s k and the
// result mixed with s by E, which may lie above 1.
TEST_F(OverlayTest, CoffeeStainPullsTheImageTowardItsColourByTheFlickeringStrength)
{
    const std::array<int, 3> colour = {200, 150, 100};
    setStains(colour[0], colour[1], colour[2]);
    const optest::ScopedVideoFrame still(0);
    const std::vector<double> phi = optest::stillPhases(310863171, 100, 0, 3);
    const double flicker = 1.0 + 0.11 * (std::sin(phi[0]) + std::cos(phi[1]) + std::sin(phi[2]));
    const optest::Image in = optest::flatColour(100, 100, 50000, 30000, 12000);
    for (float intensity : {1.0f, 0.6f, 0.0f}) {
        SCOPED_TRACE(intensity);
        const double e = std::clamp(flicker * intensity, 0.0, 1.9);
        const optest::Image out = optest::applied(kCoffee, in, *stain(intensity));
        double k[3], mean = 0.0;
        for (int ch = 0; ch < 3; ++ch) {
            k[ch] = colour[ch] * 256.0 / 65535.0;
            mean += k[ch] / 3.0;
        }
        const double w = std::pow(mean, 0.2);
        for (int ch = 0; ch < 3; ++ch) {
            const double s = in.at(50, 50)[ch] / 65535.0;
            double x = s;
            for (int i = 0; i < 5; ++i)
                x = (1.0 - w) * x + w * s * k[ch];
            const double expected = std::clamp((1.0 - e) * s + e * x, 0.0, 1.0) * 65535.0;
            EXPECT_NEAR(out.at(50, 50)[ch], expected, 4.0) << ch;
            EXPECT_EQ(out.at(5, 5)[ch], optest::roundTrip(in.at(5, 5)[ch])) << "outside the stain";
        }
        if (intensity == 0.0f) {
            for (size_t i = 0; i < in.pixels.size(); ++i)
                ASSERT_EQ(out.pixels[i], optest::roundTrip(in.pixels[i])) << i;
        }
    }
}

// A black stain has the weight 0 and leaves the image as it is; only colours below white darken.
TEST_F(OverlayTest, CoffeeStainOfBlackLeavesTheImage)
{
    setStains(0, 0, 0);
    const optest::Image in = optest::randomImage(100, 100, 21);
    const optest::Image out = optest::applied(kCoffee, in, *stain(1.0f));
    for (size_t i = 0; i < in.pixels.size(); ++i)
        ASSERT_EQ(out.pixels[i], optest::roundTrip(in.pixels[i])) << i;
}

// Turned by 45 degrees the stain's square no longer reaches the corners of its rectangle: the turn fills
// them white, and white leaves the image unchanged there, while upright the corner is stained too.
TEST_F(OverlayTest, CoffeeStainTurnLeavesTheUncoveredCornersUnchanged)
{
    setStains(60, 60, 60);
    const optest::Image in = optest::flatColour(100, 100, 40000, 40000, 40000);
    const optest::Image upright = optest::applied(kCoffee, in, *stain(1.0f, 0.5f));
    EXPECT_LT(upright.at(14, 14)[0], 39000);
    for (float angle : {0.625f, 0.375f}) {
        SCOPED_TRACE(angle);
        const optest::Image turned = optest::applied(kCoffee, in, *stain(1.0f, angle));
        for (const auto& [x, y] : {std::pair{14, 14}, std::pair{85, 14}, std::pair{14, 85}, std::pair{85, 85}})
            EXPECT_NEAR(turned.at(x, y)[0], 40000, 1) << x << "," << y;
        EXPECT_LT(turned.at(50, 50)[0], 39000);
    }
}

}  // namespace
