// Texture toning: slot choice, the window of the turned picture, the pull of the shadows, the hue of a grey
// picture, and a turn that cannot get its memory.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/buffers.h"
#include "engine/core/codes.h"
#include "engine/core/texslots.h"
#include "engine/ops/op_test_util.h"

namespace {

constexpr const char* kTone = "MP_calcPixelStructureTone";
constexpr const char* kGradient = "MP_calcPixelStructureGradientTone";

// A square 16-bit picture of one colour with a black frame `border` pixels wide.
void setPicture(int slot, int side, uint16_t r, uint16_t g, uint16_t b, int border = 0)
{
    ASSERT_EQ(MP_UI_AllocTexture(slot, side, side, 6, 0), MP_SUCCESS);
    auto* p = static_cast<uint16_t*>(MP_GetTextureData(slot));
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x, p += 3) {
            const bool frame = x < border || y < border || x >= side - border || y >= side - border;
            p[0] = frame ? 0 : r;
            p[1] = frame ? 0 : g;
            p[2] = frame ? 0 : b;
        }
}

std::unique_ptr<MP_Params> toning(float typ, float intensity, float angle, float hue, float saturation, float shadows,
                                  float lights)
{
    auto p = optest::newParams();
    const float sliders[] = {typ, intensity, angle, hue, saturation, shadows, lights};
    for (int i = 0; i < 7; ++i)
        p->p[i][0] = sliders[i];
    optest::setCurve(*p, 7, {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f});
    optest::setLayer(*p, 8, 0.0f, 100.0f);
    return p;
}

optest::Image flat(int w, int h, uint16_t v)
{
    optest::Image img(w, h);
    for (uint16_t& s : img.pixels)
        s = v;
    return img;
}

class TextureTone : public ::testing::Test {
protected:
    void TearDown() override
    {
        MP_RefuseNextAllocations(0);
        for (int slot : {140, 171, 1310, 1359})
            MP_UI_FreeTexture(slot);
    }
};

// "Typ" picks first + trunc((slots - 1) v + 0.05); the other end of the range is then empty and fails.
TEST_F(TextureTone, TypPicksTheSlotAndAnEmptySlotFailsWithoutWriting)
{
    struct Case {
        const char* kernel;
        float typ;
        int slot;
        float emptyTyp;
    };
    const optest::Image in = optest::randomImage(6, 5, 3);
    for (const Case& c : {Case{kTone, 1.0f, 171, 0.0f}, Case{kTone, 0.0f, 140, 1.0f},
                          Case{kGradient, 1.0f, 1359, 0.0f}, Case{kGradient, 0.0f, 1310, 1.0f}}) {
        SCOPED_TRACE(c.slot);
        setPicture(c.slot, 8, 40000, 20000, 10000);
        optest::Image source = in;
        optest::Image out = flat(6, 5, 0x1234);
        EXPECT_EQ(optest::run(c.kernel, source, out, *toning(c.typ, 0.5f, 0.5f, 0.5f, 0.5f, 0.1f, 0.1f)), MP_SUCCESS);
        const optest::Image untouched = flat(6, 5, 0x1234);
        out = untouched;
        EXPECT_EQ(optest::run(c.kernel, source, out, *toning(c.emptyTyp, 0.5f, 0.5f, 0.5f, 0.5f, 0.1f, 0.1f)),
                  MP_OUTOFMEMORY);
        EXPECT_EQ(out, untouched);
        MP_UI_FreeTexture(c.slot);
    }
}

// The image samples the centred fraction m of the turned picture: 0.95 upright, 0.525 at 45 degrees. A
// frame of 2 pixels (of 100) stays outside the upright window, one of 10 does not; at 45 degrees the
// turned picture's black corners stay outside the smaller window.
TEST_F(TextureTone, TheWindowShrinksWithTheTurnSoNoBlackShows)
{
    struct Case {
        float angle;
        int border;
        bool uniform;
    };
    const optest::Image in = flat(20, 20, 30000);
    for (const Case& c : {Case{0.5f, 2, true}, Case{0.5f, 10, false}, Case{0.375f, 0, true}, Case{0.625f, 0, true}}) {
        setPicture(140, 100, 50000, 30000, 10000, c.border);
        const optest::Image out = optest::applied(kTone, in, *toning(0.0f, 1.0f, c.angle, 0.5f, 0.5f, 0.0f, 0.0f));
        bool uniform = true;
        for (size_t i = 3; i < out.pixels.size(); ++i)
            uniform = uniform && out.pixels[i] == out.pixels[i % 3];
        EXPECT_EQ(uniform, c.uniform) << c.angle << " " << c.border;
    }
}

// Black stays black through the toning (b = 0); the shadow pull then lifts it: Lb = 0.001,
// F = ((1 - S) 0.001 + S 0.5) 0.999 / 0.001, result 0.001 F.
TEST_F(TextureTone, ShadowsLiftABlackPixelTowardGrey)
{
    setPicture(140, 8, 40000, 20000, 10000);
    for (float shadows : {0.0f, 0.1f}) {
        const optest::Image out = optest::applied(kTone, flat(5, 4, 0), *toning(0.0f, 0.5f, 0.5f, 0.5f, 0.5f, shadows, 0.0f));
        const double expected = ((1.0 - shadows) * 0.001 + shadows * 0.5) * 0.999 * 65535.0;  // 3332 at 0.10
        for (uint16_t v : out.pixels)
            EXPECT_NEAR(v, expected, 2.0) << shadows;
    }
}

// A grey picture has no hue of its own: it tones at hue 0 plus the shift, and full saturation makes the
// toned colour pure, keeping the source luminance 0.2 in its one channel (0.2 / weight).
TEST_F(TextureTone, AGreyPictureTonesAtHueZeroPlusTheShift)
{
    setPicture(140, 8, 32768, 32768, 32768);
    struct Case {
        float hue;
        int channel;
    };
    const float weights[3] = {0.3333f, 0.3334f, 0.3333f};
    for (const Case& c : {Case{0.5f, 0}, Case{0.5f + 120.0f / 360.0f, 1}, Case{0.5f - 120.0f / 360.0f, 2}}) {
        const optest::Image out = optest::applied(kTone, flat(4, 4, 13107), *toning(0.0f, 1.0f, 0.5f, c.hue, 1.0f, 0.0f, 0.0f));
        for (int k = 0; k < 3; ++k) {
            const double expected = ((k == c.channel ? 0.2 / weights[k] : 0.0) + 0.001) * 0.999 * 65535.0;
            EXPECT_NEAR(out.at(1, 2)[k], expected, 40.0) << c.hue << " channel " << k;
        }
    }
}

// The turn of the picture needs its own memory; when it cannot have it, the copy holds nothing defined and
// the run fails before writing.
TEST_F(TextureTone, AFailedTurnFailsInsteadOfToningFromAnUndefinedCopy)
{
    setPicture(140, 16, 40000, 20000, 10000);
    const optest::Image in = optest::randomImage(7, 6, 4);
    optest::Image out = flat(7, 6, 0x2222);
    optest::Image source = in;
    ASSERT_EQ(optest::run(kTone, source, out, *toning(0.0f, 0.5f, 0.4f, 0.5f, 0.5f, 0.1f, 0.1f)), MP_SUCCESS);
    const optest::Image before = flat(7, 6, 0x2222);
    out = before;
    MP_RefuseNextAllocations(1);  // the picture's copy is kept from the first run: the turn asks next
    EXPECT_EQ(optest::run(kTone, source, out, *toning(0.0f, 0.5f, 0.4f, 0.5f, 0.5f, 0.1f, 0.1f)), MP_OUTOFMEMORY);
    MP_RefuseNextAllocations(0);
    EXPECT_EQ(out, before);
    EXPECT_EQ(source, in);
}

// The vector rows give the plain rows' bits: a random picture with grey and black texels (hue 0, value 0)
// and sources with black pixels (luminance 0), over several turns, hue shifts, saturations and pulls.
TEST_F(TextureTone, VectorRowsEqualThePlainRows)
{
    const int side = 23;
    ASSERT_EQ(MP_UI_AllocTexture(140, side, side, 6, 0), MP_SUCCESS);
    const optest::Image picture = optest::randomImage(side, side, 77);
    auto* texels = static_cast<uint16_t*>(MP_GetTextureData(140));
    for (size_t i = 0; i < picture.pixels.size(); i += 3) {
        const size_t pixel = i / 3;
        for (size_t k = 0; k < 3; ++k)
            texels[i + k] = pixel % 7 == 0 ? 0 : (pixel % 5 == 0 ? picture.pixels[i] : picture.pixels[i + k]);
    }
    struct Case {
        const char* name;
        float intensity, angle, hue, saturation, shadows, lights;
        bool curve;
    };
    const Case cases[] = {
        {"upright", 0.7f, 0.5f, 0.5f, 0.5f, 0.1f, 0.2f, false},
        {"turned, hue up", 1.0f, 0.4f, 0.9f, 0.2f, 0.6f, 0.3f, true},
        {"eighth turn, hue down, full saturation", 0.3f, 0.375f, 0.1f, 1.0f, 0.0f, 0.9f, false},
        {"no saturation", 0.5f, 0.8f, 0.5f, 0.0f, 0.3f, 0.0f, true},
    };
    for (const Case& c : cases) {
        auto p = toning(0.0f, c.intensity, c.angle, c.hue, c.saturation, c.shadows, c.lights);
        if (c.curve)
            optest::setCurve(*p, 7, optest::kDiagonalKnots);
        for (int w = 1; w <= 67; ++w) {
            SCOPED_TRACE(std::string(c.name) + " width " + std::to_string(w));
            optest::Image in = optest::randomImage(w, 1 + w % 5, 500 + w);
            for (size_t i = 0; i < in.pixels.size(); i += 33)
                in.pixels[i] = in.pixels[i + 1] = in.pixels[i + 2] = 0;
            const optest::Image vector = optest::applied(kTone, in, *p);
            optest::ScopedVectorCap plain;
            ASSERT_EQ(vector, optest::applied(kTone, in, *p));
        }
    }
}

}  // namespace
