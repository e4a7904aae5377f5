// The AVX2 lanes of the soft family's result passes against their plain loops, bit for bit: every width up
// to 67 (no lane block, one, several, leftovers of every length), a few heights and controls, panorama
// smoothing on and off.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/ops/op_test_util.h"

namespace {

using optest::Image;

constexpr std::array<float, 12> kMidtoneMask = {0.0f, 0.2f, 0.2f, 0.6f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 0.6f, 1.0f, 0.2f};

// Runs `kernel` with its lanes and with the plain loops on random images of widths 1..67 and expects the
// same pixels.
void expectLanesEqualPlain(const char* kernel, const MP_Params& p, uint32_t seed)
{
    for (int w = 1; w <= 67; ++w) {
        const Image in = optest::randomImage(w, 1 + w % 5, seed + w);
        for (bool panorama : {false, true}) {
            SCOPED_TRACE("width " + std::to_string(w) + (panorama ? " panorama" : ""));
            optest::ScopedPanorama scoped(panorama ? 1 : 0);
            const Image vector = optest::applied(kernel, in, p);
            optest::ScopedVectorCap plain;
            ASSERT_EQ(vector, optest::applied(kernel, in, p));
        }
    }
}

// Strength, detail and brightness, the masking curve, and luminance weights (some summing above 1, which
// holds the mask's index at the table's end).
TEST(SoftLanes, LuminanceContrastEqualsThePlainLoop)
{
    struct Case {
        const char* name;
        float strength, detail, brightness;
        std::array<float, 12> mask;
        float lumWeight;  // all three; 0 keeps the record's
    };
    const Case cases[] = {
        {"defaults", 0.5f, 0.5f, 0.5f, kMidtoneMask, 0.0f},
        {"full strength, dark power", 1.0f, 1.0f, 0.1f, optest::kDiagonalKnots, 0.0f},
        {"light strength, bright power", 0.2f, 0.0f, 0.9f, kMidtoneMask, 0.0f},
        {"bright weights", 0.7f, 0.3f, 0.4f, optest::kDiagonalKnots, 0.6f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = optest::newParams();
        p->p[0][0] = c.strength, p->p[1][0] = c.detail, p->p[2][0] = c.brightness;
        optest::setCurve(*p, 3, c.mask);
        optest::setLayer(*p, 4, 0.0f, 100.0f);
        if (c.lumWeight > 0.0f)
            p->lumr = p->lumg = p->lumb = c.lumWeight;
        expectLanesEqualPlain("MP_calcPixelLuminanceContrast", *p, 500);
    }
}

// Smoothing and glow strength (0 keeps the overlay out, 1 doubles it) with two masking curves.
TEST(SoftLanes, SoftRGBContrastEqualsThePlainLoop)
{
    struct Case {
        const char* name;
        float smoothing, strength;
        std::array<float, 12> mask;
    } const cases[] = {
        {"defaults", 0.5f, 0.5f, kMidtoneMask},
        {"largest", 1.0f, 1.0f, optest::kDiagonalKnots},
        {"no glow", 0.2f, 0.0f, kMidtoneMask},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = optest::newParams();
        p->p[0][0] = c.smoothing, p->p[1][0] = c.strength;
        optest::setCurve(*p, 2, c.mask);
        optest::setLayer(*p, 3, 0.0f, 100.0f);
        expectLanesEqualPlain("MP_calcPixelSoftRGBContrast", *p, 700);
    }
}

}  // namespace
