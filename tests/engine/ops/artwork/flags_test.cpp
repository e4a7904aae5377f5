// Flags and motifs: slot choice, strength, the mix, and how a motif is fitted over the picture.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/core/codes.h"
#include "engine/core/texslots.h"
#include "engine/ops/op_test_util.h"

namespace {

struct Overlay {
    const char* kernel;
    int first, last;
    bool multiply;
};

const Overlay kOverlays[] = {{"MP_calcPixelFlags", 360, 391, false},
                             {"MP_calcPixelMotiv", 420, 429, true},
                             {"MP_calcPixelHWMotiv", 480, 497, true}};

// An 8-bit w x h texture whose pixel (x, y) is colour(x, y).
void setTexture(int slot, int w, int h, const std::function<std::array<uint8_t, 3>(int, int)>& colour)
{
    ASSERT_EQ(MP_UI_AllocTexture(slot, w, h, 3, 0), MP_SUCCESS);
    auto* data = static_cast<uint8_t*>(MP_GetTextureData(slot));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const auto c = colour(x, y);
            for (int k = 0; k < 3; ++k)
                data[(y * w + x) * 3 + k] = c[k];
        }
}

std::unique_ptr<MP_Params> overlay(float type, float strength)
{
    auto p = optest::newParams();
    p->p[0][0] = type;
    p->p[1][0] = strength;
    optest::setLayer(*p, 2, 0.0f, 100.0f);
    return p;
}

class FlagsAndMotifs : public ::testing::Test {
protected:
    void TearDown() override
    {
        for (int slot = 360; slot < 500; ++slot)
            MP_UI_FreeTexture(slot);
    }
};

// Every slot of a range holds a flat colour of its own; "Typ" 0 and 1 pick the first and the last slot,
// and at full strength a flag shows its texture, a motif the source times the texture (an 8-bit b reads
// as b * 256 / 65535).
TEST_F(FlagsAndMotifs, TypeEndsPickTheFirstAndLastSlotAndFullStrengthShowsTheTexture)
{
    const optest::Image in = optest::randomImage(16, 12, 3);
    for (const Overlay& o : kOverlays) {
        for (int slot = o.first; slot <= o.last; ++slot) {
            const uint8_t v = static_cast<uint8_t>(slot - 300);
            setTexture(slot, 8, 8, [v](int, int) { return std::array<uint8_t, 3>{v, 255, 128}; });
        }
        for (const auto& [type, slot] : {std::pair{0.0f, o.first}, std::pair{1.0f, o.last}}) {
            const optest::Image out = optest::applied(o.kernel, in, *overlay(type, 1.0f));
            const float t[3] = {(slot - 300) * 256 / 65535.0f, 65280 / 65535.0f, 32768 / 65535.0f};
            for (int i = 0; i < 16 * 12; ++i)
                for (int k = 0; k < 3; ++k) {
                    const float s = in.pixels[i * 3 + k] / 65535.0f;
                    ASSERT_NEAR(out.pixels[i * 3 + k] / 65535.0f, o.multiply ? s * t[k] : t[k], 3e-5f)
                        << o.kernel << " slot " << slot << " pixel " << i;
                }
        }
    }
}

// "Intensität" 0 returns the source (its float round trip); a white motif at full strength keeps
// 65280 / 65535 of the picture, about 0.4 % darker.
TEST_F(FlagsAndMotifs, StrengthZeroKeepsTheSourceAndAWhiteMotifDarkensSlightly)
{
    const optest::Image in = optest::randomImage(16, 12, 4);
    for (const Overlay& o : kOverlays) {
        setTexture(o.first, 8, 8, [](int, int) { return std::array<uint8_t, 3>{255, 255, 255}; });
        const optest::Image kept = optest::applied(o.kernel, in, *overlay(0.0f, 0.0f));
        for (size_t i = 0; i < in.pixels.size(); ++i)
            ASSERT_EQ(kept.pixels[i], optest::roundTrip(in.pixels[i])) << o.kernel << " " << i;
        if (!o.multiply)
            continue;
        const optest::Image white = optest::applied(o.kernel, in, *overlay(0.0f, 1.0f));
        for (size_t i = 0; i < in.pixels.size(); ++i)
            ASSERT_NEAR(white.pixels[i], in.pixels[i] * (65280.0 / 65535.0), 1.0) << o.kernel << " " << i;
    }
}

// A 16 x 16 motif whose red grows with the column and green with the row (x * 16, y * 16). Over a 64 x 16
// picture (aspect 4 against 1) it shows its full width and only rows 6..10; over a 16 x 64 picture its
// full height and only columns 6..10.
TEST_F(FlagsAndMotifs, CoverFitCutsTheOverhangingSides)
{
    setTexture(420, 16, 16, [](int x, int y) {
        return std::array<uint8_t, 3>{static_cast<uint8_t>(x * 16), static_cast<uint8_t>(y * 16), 255};
    });
    struct Case {
        int w, h;
        int channelCut;  // 1: rows cut (green stays in 6..10 * 16), 0: columns cut (red)
    } cases[] = {{64, 16, 1}, {16, 64, 0}};
    for (const Case& c : cases) {
        optest::Image white(c.w, c.h);
        for (uint16_t& v : white.pixels)
            v = 65535;
        const optest::Image out = optest::applied("MP_calcPixelMotiv", white, *overlay(0.0f, 1.0f));
        int cutLow = 65535, cutHigh = 0, fullHigh = 0;
        for (int i = 0; i < c.w * c.h; ++i) {
            const int cut = out.pixels[i * 3 + c.channelCut];
            const int full = out.pixels[i * 3 + 1 - c.channelCut];
            cutLow = std::min(cutLow, cut);
            cutHigh = std::max(cutHigh, cut);
            fullHigh = std::max(fullHigh, full);
        }
        EXPECT_GE(cutLow, 6 * 16 * 256 - 64) << c.w << "x" << c.h;
        EXPECT_LE(cutHigh, 10 * 16 * 256 + 64) << c.w << "x" << c.h;
        EXPECT_GE(fullHigh, 14 * 16 * 256) << c.w << "x" << c.h;
    }
}

TEST_F(FlagsAndMotifs, EmptySlotFailsAndLeavesTheDestination)
{
    const optest::Image in = optest::randomImage(9, 7, 5);
    for (const Overlay& o : kOverlays) {
        optest::Image source = in;
        optest::Image out = in;
        for (uint16_t& v : out.pixels)
            v = 0x5A5A;
        const optest::Image before = out;
        auto p = overlay(1.0f, 0.5f);
        EXPECT_EQ(optest::run(o.kernel, source, out, *p), MP_OUTOFMEMORY) << o.kernel;
        EXPECT_EQ(out, before) << o.kernel;
    }
}

}  // namespace
