// Light and shadow: the defaults, the clip levels, the curve strength, grey pixels of the colour form and
// the adjust operation's buffer check, and the vector rows against the plain ones.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/ops/op_test_util.h"
#include "engine/ops/tone/drivers.h"

namespace {

using optest::Image;

constexpr const char* kLightShadow = "MP_calcPixelLightShadow";
constexpr const char* kColour = "MP_calcPixelColorLightShadow";

std::unique_ptr<MP_Params> record(float highlights, float shadows, float light, float dark, float opacity = 100.0f)
{
    auto p = optest::newParams();
    p->p[0][0] = highlights;
    p->p[1][0] = shadows;
    p->p[2][0] = light;
    p->p[3][0] = dark;
    optest::setLayer(*p, 4, 0.0f, opacity);
    return p;
}

TEST(LightShadow, DefaultsOnlyLiftTheDarkPartsSlightly)
{
    // Shadow curve 0.999 x + 0.001 with weight (1 - L) / 2: at most about 33 steps at black, nothing at white.
    const Image in = optest::rowImage({{0, 0, 0}, {1000, 2000, 3000}, {30000, 30000, 30000}, {65535, 65535, 65535}});
    for (float opacity : {100.0f, 60.0f}) {
        const Image out = optest::applied(kLightShadow, in, *record(1.0f, 0.0f, 0.5f, 0.5f, opacity));
        for (size_t i = 0; i < in.pixels.size(); ++i) {
            const double l = in.pixels[i / 3 * 3] / 65535.0;  // grey or near-grey pixels: L ~ the red channel
            const double lift = (1.0 - l) * 0.5 * (0.001 * 65535.0 - 0.001 * in.pixels[i]);
            EXPECT_NEAR(out.pixels[i], in.pixels[i] + lift * opacity / 100.0, 2.0 + 0.1 * lift) << i << " opacity " << opacity;
        }
    }
}

TEST(LightShadow, ClipLevels)
{
    // Shadow level 0.1: a pixel of luminance 0.05 turns black, and then gets only the shadow curve's lift
    // of black, 0.001 with weight (1 - 0.05) / 2. Highlight level 0.75: a pixel of luminance 0.9 keeps its
    // hue at luminance 0.75 (then the curves, which at eL = eS = 1 move it little).
    const Image in = optest::rowImage({{3277, 3277, 3277}, {65535, 58982, 52428}});
    const Image out = optest::applied(kLightShadow, in, *record(0.5f, 0.2f, 0.5f, 0.5f));
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(out.at(0, 0)[c], static_cast<uint16_t>(0.475 * 0.001 * 65535.0));
    const double l = (65535 + 58982 + 52428) / 3.0 / 65535.0;
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(out.at(1, 0)[c], in.at(1, 0)[c] * 0.75 / l, 200.0) << c;
}

TEST(LightShadow, LightSliderBrightensOrDarkensTheHighlights)
{
    const Image in = optest::rowImage({{45000, 45000, 45000}});
    const uint16_t brighter = optest::applied(kLightShadow, in, *record(1.0f, 0.0f, 1.0f, 0.5f)).at(0, 0)[0];
    const uint16_t darker = optest::applied(kLightShadow, in, *record(1.0f, 0.0f, 0.0f, 0.5f)).at(0, 0)[0];
    // x = 0.687, w1 = L^2 = 0.47: x^0.0025 ~ 1 and x^3.8 ~ 0.24 mixed in by w1.
    EXPECT_NEAR(brighter, (0.47 * std::pow(0.6867, 0.0025) + 0.53 * 0.6867) * 65535.0, 300.0);
    EXPECT_NEAR(darker, (0.47 * std::pow(0.6867, 3.8025) + 0.53 * 0.6867) * 65535.0, 300.0);
}

TEST(ColorLightShadow, GreyPixelsStayGrey)
{
    const Image in = optest::rowImage({{0, 0, 0}, {5000, 5000, 5000}, {40000, 40000, 40000}, {65535, 65535, 65535}});
    for (auto [high, low] : {std::pair{1.0f, 0.0f}, {0.0f, 1.0f}, {0.8f, 0.3f}}) {
        auto p = optest::newParams();
        p->p[0][0] = high;
        p->p[1][0] = low;
        optest::setLayer(*p, 2, 0.0f, 100.0f);
        const Image out = optest::applied(kColour, in, *p);
        for (size_t i = 0; i < in.pixels.size(); ++i)
            EXPECT_NEAR(out.pixels[i], in.pixels[i], 1.0) << i;
    }
}

TEST(LightShadowAdjust, NullBufferChangesNothing)
{
    Image in = optest::randomImage(8, 4, 3);
    Image out(8, 4);
    std::vector<uint16_t> buffer(in.pixels.size());
    auto p = record(1.0f, 0.0f, 0.9f, 0.1f);
    EXPECT_EQ(MP_calcLightShadowAdjust(8, 4, in.data(), out.data(), 6, 6, p.get(), nullptr, buffer.data()), MP_SUCCESS);
    EXPECT_EQ(MP_calcLightShadowAdjust(8, 4, in.data(), out.data(), 6, 6, p.get(), buffer.data(), nullptr), MP_SUCCESS);
    EXPECT_EQ(out, Image(8, 4));
    // With both buffers it applies the curves, without the clip of the operator.
    std::vector<uint16_t> second(in.pixels.size());
    EXPECT_EQ(MP_calcLightShadowAdjust(8, 4, in.data(), out.data(), 6, 6, p.get(), buffer.data(), second.data()),
              MP_SUCCESS);
    EXPECT_NE(out, Image(8, 4));
}

// The vector rows against the plain ones, bit for bit, for the operator (with its clip) and the adjust
// operation (without): every width up to 67 (no block of eight, one, several, leftovers of every length),
// clip levels that black out, pull down or leave alone, curve strengths from flat to steep, and luminance
// weights that sum above 1 (indices held at the tables' ends).
TEST(LightShadow, VectorRowsEqualThePlainRows)
{
    struct Case {
        const char* name;
        float highlights, shadows, light, dark;
        float lumWeight;  // all three; 0 keeps the record's
    };
    const Case cases[] = {
        {"defaults", 1.0f, 0.0f, 0.5f, 0.5f, 0.0f},
        {"clipped", 0.3f, 0.6f, 0.9f, 0.1f, 0.0f},
        {"steep", 0.7f, 0.2f, 0.0f, 1.0f, 0.0f},
        {"bright weights", 0.5f, 0.1f, 0.2f, 0.8f, 0.7f},
    };
    for (const Case& c : cases) {
        auto p = record(c.highlights, c.shadows, c.light, c.dark);
        if (c.lumWeight > 0.0f)
            p->lumr = p->lumg = p->lumb = c.lumWeight;
        for (int w = 1; w <= 67; ++w) {
            SCOPED_TRACE(std::string(c.name) + " width " + std::to_string(w));
            const int h = 1 + w % 3;
            const Image in = optest::randomImage(w, h, 500 + w);
            std::vector<uint16_t> buffer(in.pixels.size()), second(in.pixels.size());
            auto adjusted = [&] {
                Image out(w, h);
                Image source = in;
                MP_calcLightShadowAdjust(w, h, source.data(), out.data(), 6, 6, p.get(), buffer.data(), second.data());
                return out;
            };
            const Image vector = optest::applied(kLightShadow, in, *p);
            const Image vectorAdjusted = adjusted();
            optest::ScopedVectorCap plain;
            ASSERT_EQ(vector, optest::applied(kLightShadow, in, *p));
            ASSERT_EQ(vectorAdjusted, adjusted());
        }
    }
}

}  // namespace
