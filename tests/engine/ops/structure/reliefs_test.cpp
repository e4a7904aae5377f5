// Texture reliefs: cloth, linen, crack, stone and paper from synthetic 8-bit textures in their slots.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/codes.h"
#include "engine/core/texslots.h"
#include "engine/ops/op_test_util.h"

namespace {

// An 8-bit RGB texture in a slot, each texel from f(x, y) -> {r, g, b}.
void setTexture(int slot, int w, int h, const std::function<std::array<uint8_t, 3>(int, int)>& f)
{
    ASSERT_EQ(MP_UI_AllocTexture(slot, w, h, 3, 0), MP_SUCCESS);
    auto* t = static_cast<uint8_t*>(MP_GetTextureData(slot));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const auto c = f(x, y);
            std::memcpy(t + (static_cast<size_t>(y) * w + x) * 3, c.data(), 3);
        }
}

std::array<uint8_t, 3> noise(int x, int y)
{
    const uint32_t h = (static_cast<uint32_t>(x) * 73856093u) ^ (static_cast<uint32_t>(y) * 19349663u);
    const uint32_t v = h * 2654435761u;
    return {static_cast<uint8_t>(v >> 24), static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8)};
}

struct Relief {
    const char* kernel;
    int firstSlot;
    int slots;
    int layerBlock;
};
const Relief kReliefs[] = {{"MP_calcPixelStructureCloth", 4, 7, 4},
                           {"MP_calcPixelStructureLinen", 46, 7, 4},
                           {"MP_calcPixelStructureCrack", 11, 7, 4},
                           {"MP_calcPixelStructureStone", 200, 28, 6},
                           {"MP_calcPixelStructurePaper", 18, 7, 4}};
const Relief& kCloth = kReliefs[0];
const Relief& kStone = kReliefs[3];
const Relief& kPaper = kReliefs[4];

// Catalogue defaults with the given embossing and blur (paper has no blur slider).
std::unique_ptr<MP_Params> controls(const Relief& r, float embossing, float blur)
{
    auto p = optest::newParams();
    p->p[1][0] = 0.1f;
    p->p[2][0] = embossing;
    if (r.firstSlot != 18)
        p->p[3][0] = blur;
    else
        p->p[3][2] = p->p[3][3] = p->p[3][4] = 1.0f;
    if (r.firstSlot == 200) {
        p->p[5][0] = 0.5f;
        p->p[5][1] = 0.5f;
    }
    optest::setLayer(*p, r.layerBlock, 0.0f, 100.0f);
    return p;
}

class Reliefs : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const Relief& r : kReliefs)
            for (int s = r.firstSlot; s < r.firstSlot + r.slots; ++s)
                setTexture(s, 32, 32, noise);
    }
    void TearDown() override
    {
        for (const Relief& r : kReliefs)
            for (int s = r.firstSlot; s < r.firstSlot + r.slots; ++s)
                MP_UI_FreeTexture(s);
    }
};

TEST_F(Reliefs, NoEmbossingAndNoBlurReturnTheSource)
{
    const optest::Image in = optest::randomImage(29, 19, 11);
    for (const Relief& r : kReliefs) {
        auto p = controls(r, 0.0f, 0.0f);
        p->previewscalingfactor = 1.0f;
        EXPECT_EQ(optest::applied(r.kernel, in, *p), in) << r.kernel;
    }
}

TEST_F(Reliefs, AnEmptySlotOrAnotherLayoutFailsAndLeavesTheDestination)
{
    const optest::Image in = optest::randomImage(13, 11, 12);
    for (const Relief& r : kReliefs) {
        for (bool sixteenBits : {false, true}) {
            MP_UI_FreeTexture(r.firstSlot);
            if (sixteenBits) {
                ASSERT_EQ(MP_UI_AllocTexture(r.firstSlot, 32, 32, 6, 0), MP_SUCCESS);
            }
            optest::Image source = in;
            optest::Image out(in.width, in.height);
            for (uint16_t& v : out.pixels)
                v = 0x5A5A;
            const optest::Image before = out;
            auto p = controls(r, 0.5f, 0.25f);
            EXPECT_EQ(optest::run(r.kernel, source, out, *p), MP_OUTOFMEMORY) << r.kernel;
            EXPECT_EQ(out, before) << r.kernel;
        }
    }
}

// Slot 4 + trunc(6 v + 0.05): each cloth slot holds a flat texture of its own green, which sets the
// factor 1.8 g at full embossing.
TEST_F(Reliefs, ClothTypePicksItsSlotWithTheRoundingOffset)
{
    for (int s = 4; s <= 10; ++s)
        setTexture(s, 8, 8, [s](int, int) { return std::array<uint8_t, 3>{0, static_cast<uint8_t>(20 + 30 * (s - 4)), 0}; });
    struct Case {
        float type;
        int slot;
    };
    optest::Image in(6, 4);
    for (uint16_t& v : in.pixels)
        v = 10000;
    // 0.95 / 6 = 0.158333... is the first value that reaches slot 5.
    for (const Case& c : {Case{0.1583f, 4}, Case{0.1584f, 5}, Case{0.5f, 7}, Case{1.0f, 10}}) {
        auto p = controls(kCloth, 1.0f, 0.0f);
        p->p[0][0] = c.type;
        const double g = (20 + 30 * (c.slot - 4)) * 256 / 65535.0;
        EXPECT_NEAR(optest::applied(kCloth.kernel, in, *p).at(2, 2)[1], 10000 * 1.8 * g, 2.0) << c.type;
    }
}

TEST_F(Reliefs, BrightestReliefAtFullEmbossingLightsBy179AndStoneBy249)
{
    optest::Image in(10, 10);
    for (uint16_t& v : in.pixels)
        v = 10000;
    for (const Relief& r : {kCloth, kStone}) {
        for (int s = r.firstSlot; s < r.firstSlot + r.slots; ++s)
            setTexture(s, 16, 16, [](int, int) { return std::array<uint8_t, 3>{255, 255, 255}; });
        const optest::Image out = optest::applied(r.kernel, in, *controls(r, 1.0f, 0.0f));
        EXPECT_NEAR(out.at(5, 5)[0] / 10000.0, r.firstSlot == 200 ? 2.49 : 1.79, 0.005) << r.kernel;
    }
}

double variation(const optest::Image& img, int dx, int dy)
{
    double sum = 0.0;
    for (int y = 0; y + dy < img.height; ++y)
        for (int x = 0; x + dx < img.width; ++x)
            sum += std::abs(img.at(x, y)[1] - img.at(x + dx, y + dy)[1]);
    return sum;
}

// Horizontal stripes stay horizontal at angle 0 and stand upright at 0.5 (a quarter turn).
TEST_F(Reliefs, StoneAngleHalfTurnsTheTextureByNinetyDegrees)
{
    for (int s = 200; s < 228; ++s)
        setTexture(s, 64, 64, [](int, int y) {
            const uint8_t g = (y / 16) % 2 ? 255 : 0;
            return std::array<uint8_t, 3>{g, g, g};
        });
    optest::Image in(64, 64);
    for (uint16_t& v : in.pixels)
        v = 20000;
    auto p = controls(kStone, 1.0f, 0.0f);
    const optest::Image level = optest::applied(kStone.kernel, in, *p);
    p->p[4][0] = 0.5f;
    const optest::Image turned = optest::applied(kStone.kernel, in, *p);
    EXPECT_GT(variation(level, 0, 1), 20.0 * variation(level, 1, 0));
    EXPECT_GT(variation(turned, 1, 0), 20.0 * variation(turned, 0, 1));
}

// A 32-texel texture on a 64 x 16 image at "Feinheit" 0: a tile spans 2 x 16 pixels at one texel per
// pixel, so "Position" x = 1 moves the pattern by half a tile, 16 pixels.
TEST_F(Reliefs, StonePositionOneShiftsByHalfATile)
{
    optest::Image in(64, 16);
    for (uint16_t& v : in.pixels)
        v = 20000;
    auto p = controls(kStone, 1.0f, 0.0f);
    p->p[1][0] = 0.0f;
    const optest::Image centred = optest::applied(kStone.kernel, in, *p);
    p->p[5][0] = 1.0f;
    const optest::Image moved = optest::applied(kStone.kernel, in, *p);
    ASSERT_NE(moved, centred);
    for (int y = 0; y < 16; ++y)
        for (int x = 16; x < 64; ++x)
            ASSERT_EQ(moved.at(x, y)[1], centred.at(x - 16, y)[1]) << x << "," << y;
}

// Tint (1, 0, 0): red weighs 1 / 1 + 0.5 = 1.5, green and blue 0.001 / 1 + 0.5 = 0.501.
TEST_F(Reliefs, PaperTintWeighsTheReliefPerChannel)
{
    for (int s = 18; s < 25; ++s)
        setTexture(s, 8, 8, [](int, int) { return std::array<uint8_t, 3>{128, 255, 128}; });
    optest::Image in(6, 6);
    for (uint16_t& v : in.pixels)
        v = 20000;
    auto p = controls(kPaper, 1.0f, 0.0f);
    p->p[3][2] = 1.0f;
    p->p[3][3] = 0.0f;
    p->p[3][4] = 0.0f;
    const optest::Image out = optest::applied(kPaper.kernel, in, *p);
    const double g = 255 * 256 / 65535.0;
    EXPECT_NEAR(out.at(3, 3)[0], 20000 * 1.5 * g, 2.0);
    EXPECT_NEAR(out.at(3, 3)[1], 20000 * 0.501 * g, 2.0);
    EXPECT_NEAR(out.at(3, 3)[2], 20000 * 0.501 * g, 2.0);
}

// Below a blur of 0.001 the stone relief once wrote the image it was reading from band by band; it now
// renders into its scratch image as at larger blurs, so an in-place run equals a run that reads an
// untouched copy, for any worker count.
TEST_F(Reliefs, StoneWithTinyBlurReadsNoRowThatABandRewrites)
{
    const optest::Image in = optest::randomImage(61, 90, 13);
    auto p = controls(kStone, 0.7f, 0.0005f);
    p->previewscalingfactor = 1.0f;
    optest::Image reference;
    {
        optest::ScopedThreads one(1);
        reference = optest::applied(kStone.kernel, in, *p);
    }
    ASSERT_NE(reference, in);
    for (int threads : {1, 3, 8}) {
        optest::ScopedThreads scoped(threads);
        optest::Image work = in;
        auto copy = std::make_unique<MP_Params>(*p);
        ASSERT_EQ(optest::run(kStone.kernel, work, work, *copy), MP_SUCCESS);
        EXPECT_EQ(work, reference) << threads;
    }
}

// The five reliefs over noisy textures of several sizes, plain, blended and in place, with shifts from none
// to ones that leave the image: the eight-pixel rows give the plain rows' bits at every width up to 67.
TEST_F(Reliefs, VectorRowsEqualThePlainRows)
{
    struct Case {
        const char* name;
        int mapWidth, mapHeight;
        float tiles, embossing, blur, opacity;
        bool inPlace;
    };
    const Case cases[] = {
        {"defaults", 32, 32, 0.1f, 0.5f, 0.25f, 100.0f, false},
        {"small map, many tiles", 5, 3, 1.0f, 1.0f, 1.0f, 100.0f, false},
        {"no shift", 17, 9, 0.4f, 0.8f, 0.0f, 100.0f, false},
        {"blended", 16, 16, 0.6f, 0.7f, 0.6f, 60.0f, false},
        {"in place", 32, 32, 0.3f, 0.6f, 0.5f, 100.0f, true},
    };
    for (const Case& c : cases)
        for (const Relief& r : kReliefs) {
            for (int s = r.firstSlot; s < r.firstSlot + r.slots; ++s)
                setTexture(s, c.mapWidth, c.mapHeight, noise);
            auto p = controls(r, c.embossing, c.blur);
            p->p[1][0] = c.tiles;
            if (r.firstSlot == 200) {
                p->p[4][0] = 0.3f;
                p->p[5][0] = 0.8f;
            }
            if (r.firstSlot == 18)
                p->p[3][3] = 0.4f;
            optest::setLayer(*p, r.layerBlock, 0.0f, c.opacity);
            for (int w = 1; w <= 67; ++w) {
                SCOPED_TRACE(std::string(c.name) + " " + r.kernel + " width " + std::to_string(w));
                const optest::Image in = optest::randomImage(w, 1 + w % 5, 900 + w);
                const auto render = [&] {
                    if (!c.inPlace)
                        return optest::applied(r.kernel, in, *p);
                    optest::Image work = in;
                    auto copy = std::make_unique<MP_Params>(*p);
                    EXPECT_EQ(optest::run(r.kernel, work, work, *copy), MP_SUCCESS);
                    return work;
                };
                const optest::Image vector = render();
                optest::ScopedVectorCap plain;
                ASSERT_EQ(vector, render());
            }
        }
}

// Stone keeps its turned texture between renders; new pixels written into the same slot are picked up.
TEST_F(Reliefs, StoneFollowsPixelsRewrittenInItsSlot)
{
    const optest::Image in = optest::randomImage(40, 30, 21);
    auto p = controls(kStone, 1.0f, 0.3f);
    const auto striped = [](int, int y) {
        const uint8_t g = (y / 4) % 2 ? 250 : 10;
        return std::array<uint8_t, 3>{g, g, g};
    };
    for (int s = 200; s < 228; ++s)
        setTexture(s, 32, 32, striped);
    const optest::Image stripes = optest::applied(kStone.kernel, in, *p);
    for (int s = 200; s < 228; ++s)
        setTexture(s, 32, 32, noise);
    const optest::Image noisy = optest::applied(kStone.kernel, in, *p);
    ASSERT_NE(noisy, stripes);
    for (int s = 200; s < 228; ++s) {
        auto* t = static_cast<uint8_t*>(MP_GetTextureData(s));
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                std::memcpy(t + (static_cast<size_t>(y) * 32 + x) * 3, striped(x, y).data(), 3);
    }
    EXPECT_EQ(optest::applied(kStone.kernel, in, *p), stripes);
}

}  // namespace
