// Light frames and exposure faults with synthetic 8-bit pictures: the size factor, the flickered strength
// and aura, the picture's edges, and the pulse in a clip.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include "engine/core/codes.h"
#include "engine/core/texslots.h"
#include "light_test_util.h"

namespace {

constexpr const char* kBorder = "MP_calcPixelLightBorder";
constexpr const char* kFault = "MP_calcPixelFaultExposure";

void setPicture(int slot, int w, int h, const std::function<bool(int, int)>& lit)
{
    ASSERT_EQ(MP_UI_AllocTexture(slot, w, h, 3, 0), MP_SUCCESS);
    auto* p = static_cast<uint8_t*>(MP_GetTextureData(slot));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x, p += 3)
            p[0] = p[1] = p[2] = lit(x, y) ? 255 : 0;
}

std::unique_ptr<MP_Params> frameRecord(float typ, float size, float intensity, float aura)
{
    auto p = optest::newParams();
    const float sliders[] = {typ, size, 0.0f, intensity, aura, 0.5f, 0.5f};
    for (int i = 0; i < 7; ++i)
        p->p[i][0] = sliders[i];
    optest::setCurve(*p, 7, {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f});
    optest::setLayer(*p, 8, 0.0f, 100.0f);
    return p;
}

struct Member {
    const char* kernel;
    int firstSlot, seed;
    double strengthF[3], auraF[3];
};
const Member kMembers[] = {{kBorder, 630, 591488901, {0.53, 0.29, 0.29}, {0.27, 0.13, 0.19}},
                           {kFault, 680, 324478056, {0.39, 0.29, 0.53}, {0.19, 0.13, 0.23}}};

class LightFrames : public ::testing::Test {
protected:
    void TearDown() override
    {
        for (int slot = 630; slot < 690; ++slot)
            MP_UI_FreeTexture(slot);
    }
};

// A flat white picture on black, mask 1: stage 1 gives L = D l (l = 65280 / 65535 of white, shifted to
// (1, 0.999, 0.999) of itself), stage 2 adds A l (1 + L^p - L) with p = 1.2 D + 1, the flat layer staying
// flat under the blur in the middle. D and A come from twelve seeded draws: "Aura" 0 gives A = 0, "Aura" 1
// an A within 3 (1 - 0.45) .. 3.
TEST_F(LightFrames, StrengthAndAuraFollowTheSeededFlicker)
{
    const optest::Image black(80, 80);
    for (const Member& m : kMembers)
        for (float aura : {0.0f, 0.3f, 1.0f}) {
            SCOPED_TRACE(testing::Message() << m.kernel << " aura " << aura);
            setPicture(m.firstSlot + 1, 16, 16, [](int, int) { return true; });
            const int n = 1;
            const float typ = m.firstSlot == 630 ? 1.0f / 23.0f : 1.0f / 9.0f;
            const std::vector<double> phi = optest::stillPhases(m.seed, n, 0, 6);
            const double d =
                std::clamp((1.0 + 0.15 * (std::sin(phi[0]) + std::cos(phi[1]) + std::sin(phi[2]))) * 0.7, 0.0, 1.0);
            const double a = std::clamp(
                3.0 * aura * (1.0 + 0.15 * (std::cos(phi[3]) + std::sin(phi[4]) + std::cos(phi[5]))), 0.0, 3.0);
            if (aura == 1.0f) {
                EXPECT_GE(a, 3.0 * (1.0 - 0.45));
                EXPECT_LE(a, 3.0);
            }
            const double l = 65280.0 / 65535.0;
            const double lit = d * l;
            const double expected = std::min(1.0, lit + a * l * (1.0 + std::pow(lit, 1.2 * d + 1.0) - lit));
            const optest::Image out = optest::applied(m.kernel, black, *frameRecord(typ, 0.0f, 0.7f, aura));
            EXPECT_NEAR(out.at(40, 38)[0], expected * 65535.0, 6.0);
            MP_UI_FreeTexture(m.firstSlot + 1);
        }
}

// A picture whose outer band (columns and rows below 3 and above 28 of 32) is lit: at size factor 1 the
// band shows at the image's edges; "Größe" 1 (S = 1.5) shows only the middle two thirds of the picture,
// which are dark. The exposure fault holds S within 1..1.5 for stored values beyond 0..1.
TEST_F(LightFrames, TheSizeFactorShowsTheMiddleOfThePicture)
{
    const optest::Image black(60, 60);
    auto band = [](int x, int y) { return x < 3 || x > 28 || y < 3 || y > 28; };
    auto litPixels = [](const optest::Image& img) {
        int n = 0;
        for (size_t i = 0; i < img.pixels.size(); ++i)
            n += img.pixels[i] > 0;
        return n;
    };
    struct Case {
        const char* kernel;
        int slot;
        float size;
        bool lit;
    };
    for (const Case& c : {Case{kBorder, 630, 0.0f, true}, Case{kBorder, 630, 1.0f, false},
                          Case{kFault, 680, 1.0f, false}, Case{kFault, 680, 5.0f, false},
                          Case{kFault, 680, -3.0f, true}}) {
        SCOPED_TRACE(testing::Message() << c.kernel << " size " << c.size);
        setPicture(c.slot, 32, 32, band);
        const optest::Image out = optest::applied(c.kernel, black, *frameRecord(0.0f, c.size, 0.8f, 0.0f));
        EXPECT_EQ(litPixels(out) > 0, c.lit);
        MP_UI_FreeTexture(c.slot);
    }
}

// At size factor 1 the rows that map to the last picture row stay black in both; column 0 (t = 0) and the
// right-hand columns (t beyond the last column) stay black in the light frame but are lit by the exposure
// fault, whose samples hold to the picture's edge.
TEST_F(LightFrames, EdgesOfThePicture)
{
    const optest::Image black(64, 48);
    struct Case {
        const char* kernel;
        int slot;
        bool sidesLit;
    };
    for (const Case& c : {Case{kBorder, 630, false}, Case{kFault, 680, true}}) {
        SCOPED_TRACE(c.kernel);
        setPicture(c.slot, 16, 16, [](int, int) { return true; });
        const optest::Image out = optest::applied(c.kernel, black, *frameRecord(0.0f, 0.0f, 0.8f, 0.0f));
        EXPECT_EQ(out.at(10, 47)[0], 0);
        EXPECT_EQ(out.at(10, 45)[0], 0);
        EXPECT_GT(out.at(10, 44)[0], 0);
        EXPECT_EQ(out.at(0, 20)[0] > 0, c.sidesLit);
        EXPECT_EQ(out.at(63, 20)[0] > 0, c.sidesLit);
        EXPECT_GT(out.at(1, 20)[0], 0);
        MP_UI_FreeTexture(c.slot);
    }
}

TEST_F(LightFrames, AClipPulsesThreadsAndPlaceDoNotMatterAndAnEmptySlotFails)
{
    uint32_t seed = 12;
    const optest::Image in = optest::randomImage(45, 37, 6);
    for (const Member& m : kMembers) {
        SCOPED_TRACE(m.kernel);
        ASSERT_EQ(MP_UI_AllocTexture(m.firstSlot, 27, 19, 3, 0), MP_SUCCESS);
        auto* t = static_cast<uint8_t*>(MP_GetTextureData(m.firstSlot));
        for (int i = 0; i < 27 * 19 * 3; ++i) {
            seed = seed * 1664525u + 1013904223u;
            t[i] = static_cast<uint8_t>(seed >> 24);
        }
        auto record = frameRecord(0.0f, 0.4f, 0.6f, 0.4f);
        const optest::Image still = optest::applied(m.kernel, in, *record);
        {
            optest::ScopedVideoFrame video(53);
            EXPECT_NE(optest::applied(m.kernel, in, *record), still);
        }
        optest::expectSameForEveryThreadCount(m.kernel, in, *record);
        optest::expectInPlaceEqualsOutOfPlace(m.kernel, in, *record);
        optest::setLayer(*record, 8, 4.0f, 80.0f);
        optest::expectSameForEveryThreadCount(m.kernel, in, *record);

        optest::Image source = in;
        const optest::Image untouched = optest::randomImage(45, 37, 2);
        optest::Image dest = untouched;
        EXPECT_EQ(optest::run(m.kernel, source, dest, *frameRecord(1.0f, 0.4f, 0.6f, 0.4f)), MP_OUTOFMEMORY);
        EXPECT_EQ(dest, untouched);
    }
}

}  // namespace
