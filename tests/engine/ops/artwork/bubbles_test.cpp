// Air and soap bubbles: seeded bubble pictures added around an emitter.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/core/mathutil.h"
#include "engine/core/texslots.h"
#include "engine/ops/op_test_util.h"
#include "engine/ops/texture_test_util.h"

namespace {

constexpr const char* kAir = "MP_calcPixelAirBubbles";
constexpr const char* kSoap = "MP_calcPixelSoapBubbles";

// Six 128 x 128 pictures of one 16-bit value in slots 40..45.
void setPictures(uint16_t value, int width = 128, int height = 128)
{
    for (int slot = 40; slot < 46; ++slot) {
        ASSERT_EQ(MP_UI_AllocTexture(slot, width, height, 6, 0), MP_SUCCESS);
        auto* data = static_cast<uint16_t*>(MP_GetTextureData(slot));
        std::fill(data, data + static_cast<size_t>(width) * height * 3, value);
    }
}

class Bubbles : public ::testing::Test {
protected:
    void SetUp() override { setPictures(32768); }
    void TearDown() override
    {
        for (int slot = 40; slot < 46; ++slot)
            MP_UI_FreeTexture(slot);
    }
};

std::unique_ptr<MP_Params> bubbles(float density, float size, float strength, float spread, float x, float y)
{
    auto p = optest::newParams();
    p->p[0][0] = density;
    p->p[1][0] = size;
    p->p[2][0] = strength;
    p->p[3][0] = spread;
    p->p[4][0] = x;
    p->p[4][1] = y;
    optest::setLayer(*p, 5, 0.0f, 100.0f);
    p->previewscalingfactor = 1.0f;
    return p;
}

// The same controls place the same bubbles for any worker count, with the direct and the blending ending.
TEST_F(Bubbles, SameControlsPlaceTheSameBubbles)
{
    const optest::Image in = optest::randomImage(150, 110, 31);
    for (const char* kernel : {kAir, kSoap}) {
        auto p = bubbles(0.495f, 0.2f, 0.3f, 0.5f, 0.5f, 0.5f);
        optest::expectSameForEveryThreadCount(kernel, in, *p);
        optest::expectInPlaceEqualsOutOfPlace(kernel, in, *p);
        optest::setLayer(*p, 5, 3.0f, 70.0f);
        optest::expectSameForEveryThreadCount(kernel, in, *p);
        optest::expectInPlaceEqualsOutOfPlace(kernel, in, *p);
    }
}

// Strength 0.01 gives k = 163, so each bubble adds (163 x 32768) >> 14 = 326 to every channel it covers
// (the air bubble's brightness (R + 2 G + B) >> 2 is 32768 too). With no spread every soap bubble sits on
// the emitter: the centre of a black image holds a whole multiple of 326. "Intensität" 0 and a radius of 0
// (preview scale 0) draw nothing.
TEST_F(Bubbles, EachBubbleAddsItsShareAndZeroStrengthOrRadiusAddsNothing)
{
    const optest::Image black(100, 100);
    for (const char* kernel : {kAir, kSoap}) {
        const optest::Image out = optest::applied(kernel, black, *bubbles(0.0f, 0.5f, 0.01f, 0.0f, 0.5f, 0.5f));
        int brightest = 0;
        for (uint16_t v : out.pixels) {
            ASSERT_EQ(v % 326, 0) << kernel;
            brightest = std::max<int>(brightest, v);
        }
        EXPECT_GT(brightest, 0) << kernel;
        const optest::Image in = optest::randomImage(90, 70, 32);
        EXPECT_EQ(optest::applied(kernel, in, *bubbles(1.0f, 1.0f, 0.0f, 0.5f, 0.5f, 0.5f)), in) << kernel;
        auto still = bubbles(1.0f, 1.0f, 1.0f, 0.5f, 0.5f, 0.5f);
        still->previewscalingfactor = 0.0f;
        EXPECT_EQ(optest::applied(kernel, in, *still), in) << kernel;
    }
    const optest::Image out = optest::applied(kSoap, black, *bubbles(0.0f, 0.5f, 0.01f, 0.0f, 0.5f, 0.5f));
    EXPECT_GT(out.at(50, 50)[0], 0);
}

// Soap bubbles on the left edge (emitter x 0, no spread): only in panorama mode do they come in again on
// the right.
TEST_F(Bubbles, PanoramaWrapsABubbleAtTheLeftEdgeToTheRightmostColumns)
{
    const optest::Image black(200, 60);
    auto p = bubbles(0.0f, 0.5f, 0.5f, 0.0f, 0.0f, 0.5f);
    const optest::Image flat = optest::applied(kSoap, black, *p);
    optest::ScopedPanorama panorama;
    const optest::Image wrapped = optest::applied(kSoap, black, *p);
    EXPECT_GT(flat.at(0, 30)[0], 0);
    EXPECT_EQ(flat.at(199, 30)[0], 0);
    EXPECT_GT(wrapped.at(199, 30)[0], 0);
    EXPECT_EQ(wrapped.at(0, 30)[0], flat.at(0, 30)[0]);
}

// Mended: a missing, smaller or 8-bit picture used to be read past its end (or drawn nothing with success
// reported); each now fails with -1 and leaves the destination as it was.
TEST_F(Bubbles, MissingOrSmallerPictureFailsAndLeavesTheDestination)
{
    const optest::Image in = optest::randomImage(40, 30, 33);
    const std::pair<const char*, void (*)()> faults[] = {
        {"missing", [] { MP_UI_FreeTexture(43); }},
        {"smaller", [] { ASSERT_EQ(MP_UI_AllocTexture(44, 128, 127, 6, 0), MP_SUCCESS); }},
        {"8-bit", [] { ASSERT_EQ(MP_UI_AllocTexture(45, 128, 128, 3, 0), MP_SUCCESS); }},
        {"first missing", [] { MP_UI_FreeTexture(40); }},
    };
    for (const auto& [name, spoil] : faults) {
        setPictures(32768);
        spoil();
        for (const char* kernel : {kAir, kSoap}) {
            optest::Image source = in;
            optest::Image out(40, 30);
            auto p = bubbles(0.495f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f);
            EXPECT_EQ(optest::run(kernel, source, out, *p), MP_OUTOFMEMORY) << name << " " << kernel;
            EXPECT_EQ(out, optest::Image(40, 30)) << name;
            EXPECT_EQ(source, in) << name;
        }
    }
}

// Soap bubbles drawn one after another, pixel by pixel, as the rule states it: the seeded placement, the
// picture pixel of each covered pixel (rows from the middle upwards, columns from the middle), its channels
// times k >> 14 added and held to 65535, columns wrapped in panorama mode.
optest::Image soapByHand(const optest::Image& in, float density, float size, float strength, float spread, float ex,
                         float ey, bool panorama)
{
    optest::Image out = in;
    const int pw = MP_GetTextureWidth(40), ph = MP_GetTextureHeight(40);
    const int count = std::clamp(int((density * 0.99f + 0.01f) * 1000.0f), 10, 1000);
    const int k = int(strength * 16383.0f);
    const auto share = [](int draw) { return float(draw & 0x7ff) / 2047.0f; };
    MP_SetRandomSeed(int(0x86315279u));
    for (int i = 0; i < count; ++i) {
        const int a = MP_Random(), b = MP_Random(), r = MP_Random(), d = MP_Random();
        const int cx = int(float(in.width) * ((share(a) - 0.5f) * spread + ex));
        const int cy = int(float(in.height) * ((share(b) - 0.5f) * spread + ey));
        const int radius = int(float(r & 0xff) / 256.0f * (size * 0.99f + 0.01f) * float(pw) * 2.0f);
        const auto* picture = static_cast<const uint16_t*>(MP_GetTextureData(40 + d % 6));
        for (int y = cy - radius; radius > 0 && y <= cy + radius; ++y)
            for (int x = cx - radius; x <= cx + radius; ++x) {
                const int row = ph - 1 - ph / 2 - (y - cy) * (ph / 2 - 1) / radius;
                const int column = pw / 2 + (x - cx) * (pw / 2 - 1) / radius;
                const int wrapped = panorama ? (x + in.width) % in.width : x;
                if (y < 0 || y >= in.height || x < -in.width || x >= 2 * in.width || wrapped < 0 ||
                    wrapped >= in.width || row < 0 || row >= ph || column < 0 || column >= pw)
                    continue;
                for (int c = 0; c < 3; ++c) {
                    uint16_t& v = out.at(wrapped, y)[c];
                    v = uint16_t(std::min(v + ((k * picture[(size_t(row) * pw + column) * 3 + c]) >> 14), 65535));
                }
            }
    }
    return out;
}

// The bands draw the parts of every bubble over their own rows, each picture row spread once: on an odd
// image with bubbles over every edge, with and without panorama mode, with pictures one, two and 37 pixels
// wide, the result is the one drawn pixel by pixel.
TEST_F(Bubbles, BandsDrawWhatThePixelByPixelRuleDraws)
{
    const optest::Image in = optest::randomImage(61, 43, 34);
    for (const int side : {1, 2, 37})
        for (const bool panorama : {false, true}) {
            SCOPED_TRACE(testing::Message() << side << " " << panorama);
            for (int slot = 40; slot < 46; ++slot) {
                ASSERT_EQ(MP_UI_AllocTexture(slot, side, side + 3, 6, 0), MP_SUCCESS);
                auto* data = static_cast<uint16_t*>(MP_GetTextureData(slot));
                for (int i = 0; i < side * (side + 3) * 3; ++i)
                    data[i] = uint16_t((i * 7919 + slot * 104729) % 65536);
            }
            optest::ScopedPanorama mode(panorama ? 1 : 0);
            const optest::Image out =
                optest::applied(kSoap, in, *bubbles(0.05f, 0.7f, 0.9f, 1.0f, 0.5f, 0.5f));
            ASSERT_EQ(out, soapByHand(in, 0.05f, 0.7f, 0.9f, 1.0f, 0.5f, 0.5f, panorama));
        }
}

}  // namespace
