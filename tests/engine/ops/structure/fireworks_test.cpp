// Fireworks and sparklers: synthetic 8-bit bursts in their slots, drawn on black or grey images too
// small for the glow blurs (radius trunc(min(W, H) * 0.02 ...) is 0), so each addition's light is exact.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <utility>
#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/boxblur.h"
#include "engine/core/codes.h"
#include "engine/core/mathutil.h"
#include "engine/core/texslots.h"
#include "engine/ops/op_test_util.h"
#include "light_test_util.h"

namespace {

struct Member {
    const char* kernel;
    int firstSlot, slots;
    float sizeForScaleOne;  // "Größe" that makes the burst 64 texels span 64 pixels of a 160-wide image
    int jitter;             // largest displacement in texels
};
const Member kFirework = {"MP_calcPixelStructureFirework", 720, 18, 1.0f, 5};
const Member kSparkler = {"MP_calcPixelStructureSparkler", 1290, 10, 0.52f, 1};

// Every slot of both operators holds the same 64 x 64 burst, grey level f(x, y).
void fillBursts(const std::function<uint8_t(int, int)>& f)
{
    for (const Member& m : {kFirework, kSparkler})
        for (int slot = m.firstSlot; slot < m.firstSlot + m.slots; ++slot) {
            ASSERT_EQ(MP_UI_AllocTexture(slot, 64, 64, 3, 0), MP_SUCCESS);
            auto* t = static_cast<uint8_t*>(MP_GetTextureData(slot));
            for (int y = 0; y < 64; ++y)
                for (int x = 0; x < 64; ++x)
                    std::memset(t + (y * 64 + x) * 3, f(x, y), 3);
        }
}

class Fireworks : public ::testing::Test {
protected:
    void TearDown() override
    {
        for (const Member& m : {kFirework, kSparkler})
            for (int slot = m.firstSlot; slot < m.firstSlot + m.slots; ++slot)
                MP_UI_FreeTexture(slot);
    }
};

// Burst centred in the image, not turned, neutral colour.
std::unique_ptr<MP_Params> burst(const Member& m, float intensity, float jitter, float opacity = 100.0f)
{
    auto p = optest::newParams();
    p->p[0][0] = 0.0f;
    p->p[1][0] = m.sizeForScaleOne;
    p->p[2][0] = 0.5f;
    p->p[3][0] = intensity;
    p->p[4][0] = 0.5f;
    p->p[5][0] = 0.5f;
    p->p[6][0] = jitter;
    p->p[7][0] = 0.5f;
    p->p[7][1] = 0.5f;
    optest::setLayer(*p, 8, 0.0f, opacity);
    return p;
}

// First and last column that received light.
std::pair<int, int> litColumns(const optest::Image& out)
{
    int first = out.width, last = -1;
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x)
            if (out.at(x, y)[0] > 0) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    return {first, last};
}

// A burst of one bright column, on images too low for any blur: "Zufall" 0 keeps the column narrow,
// "Zufall" 1 moves each texel by up to the member's jitter, 5 texels for the firework and 1 for the sparkler
// (one pixel per texel here), so the light spreads that far beyond the narrow column and no farther.
TEST_F(Fireworks, RandomnessJittersTheSparksByUpToTheMembersStep)
{
    fillBursts([](int x, int) { return static_cast<uint8_t>(x == 32 ? 255 : 0); });
    for (const Member& m : {kFirework, kSparkler}) {
        SCOPED_TRACE(m.kernel);
        const optest::Image black(160, m.jitter == 5 ? 16 : 3);
        const auto [first, last] = litColumns(optest::applied(m.kernel, black, *burst(m, 0.5f, 0.0f)));
        ASSERT_LE(last - first, 4);
        ASSERT_GE(last, first);
        const auto [jfirst, jlast] = litColumns(optest::applied(m.kernel, black, *burst(m, 0.5f, 1.0f)));
        const int beyond = std::max(first - jfirst, jlast - last);
        EXPECT_LE(beyond, m.jitter + 1);
        EXPECT_GE(beyond, m.jitter - 1);
    }
}

// The displacement field is drawn last: seed 305419896, J reseeding rounds, then four draws per texel.
TEST_F(Fireworks, DisplacementFieldReseedsOncePerStepOfRandomness)
{
    fillBursts([](int, int) { return static_cast<uint8_t>(100); });
    for (float zufall : {0.0f, 0.5f, 1.0f}) {
        SCOPED_TRACE(zufall);
        MP_SetRandomSeed(305419896);
        for (int i = 0; i < static_cast<int>(zufall * 1000.0f); ++i) {
            const int a = MP_Random();
            const int b = MP_Random();
            MP_SetRandomSeed(a * 32768 + b);
        }
        for (int i = 0; i < 4 * 64 * 64; ++i)
            MP_Random();
        const int expected = MP_Random();
        optest::applied(kFirework.kernel, optest::Image(20, 10), *burst(kFirework, 0.5f, zufall));
        EXPECT_EQ(MP_Random(), expected);
    }
}

// A thread keeps its last displacement field: runs that find it (same size and randomness) give the image
// and leave the generator as the run that filled it, also after runs with another randomness or size.
TEST_F(Fireworks, KeptDisplacementFieldGivesWhatAFillGives)
{
    fillBursts([](int x, int y) { return static_cast<uint8_t>(x * 7 + y * 3); });
    const optest::Image in = optest::randomImage(40, 30, 61);
    struct Run {
        float zufall;
        int textureSize;
    };
    const Run runs[] = {{0.7f, 64}, {0.7f, 64}, {0.2f, 64}, {0.7f, 64}, {0.7f, 32}, {0.7f, 64}, {0.7f, 64}};
    std::map<std::pair<float, int>, std::pair<optest::Image, int>> first;
    for (const Run& r : runs) {
        SCOPED_TRACE(std::to_string(r.zufall) + " " + std::to_string(r.textureSize));
        for (int slot = kFirework.firstSlot; slot < kFirework.firstSlot + kFirework.slots; ++slot) {
            if (r.textureSize != 64) {
                ASSERT_EQ(MP_UI_AllocTexture(slot, r.textureSize, r.textureSize, 3, 0), MP_SUCCESS);
            }
        }
        const optest::Image out = optest::applied(kFirework.kernel, in, *burst(kFirework, 0.5f, r.zufall));
        const int next = MP_Random();
        const auto key = std::make_pair(r.zufall, r.textureSize);
        if (first.count(key) == 0)
            first[key] = {out, next};
        EXPECT_EQ(out, first[key].first);
        EXPECT_EQ(next, first[key].second);
        if (r.textureSize != 64) {
            fillBursts([](int x, int y) { return static_cast<uint8_t>(x * 7 + y * 3); });
        }
    }
}

// A uniform grey burst (l = 77 * 256) over a black image at "Intensität" 1 and video time 0: the strength is
// E = clamp(1.9 (1 + 0.11 (sin phi1 + cos phi2 + sin phi3)), 0, 1.9), phi_k = 2 pi r2 / 32767 drawn after 100
// reseeding rounds (position x + y = 1). Each of the three additions lifts s to s + g (1 - s + s^p),
// g = E l, p = 1.2 E + 1, and mixes it with s by the opacity.
TEST_F(Fireworks, ThreeAdditionsOfTheFlickeringStrengthMixedByTheOpacity)
{
    fillBursts([](int, int) { return static_cast<uint8_t>(77); });
    MP_SetRandomSeed(310863171);
    for (int i = 0; i < 100; ++i) {
        const int a = MP_Random();
        const int b = MP_Random();
        MP_SetRandomSeed(a * 32768 + b);
    }
    double sum = 0.0;
    for (int k = 0; k < 3; ++k) {
        MP_Random();
        const double phi = MP_Random() / 32767.0 * 2.0 * 3.14159265358979;
        sum += k == 1 ? std::cos(phi) : std::sin(phi);
    }
    const double e = std::clamp(1.9 * (1.0 + 0.11 * sum), 0.0, 1.9);
    const double g = e * (77 * 256) / 65535.0;
    for (float opacity : {100.0f, 50.0f}) {
        SCOPED_TRACE(opacity);
        double s = 0.0;
        for (int k = 0; k < 3; ++k) {
            const double lifted = std::min(1.0, s + g * (1.0 - s + std::pow(s, 1.2 * e + 1.0)));
            s = std::floor((s + (lifted - s) * opacity / 100.0) * 65535.0) / 65535.0;
        }
        const optest::Image out = optest::applied(kFirework.kernel, optest::Image(160, 3), *burst(kFirework, 1.0f, 0.0f, opacity));
        EXPECT_NEAR(out.at(80, 1)[0], s * 65535.0, 4.0);
    }
}

// The layer is blurred before the second and the third addition with the total radii trunc(min(W, H) x
// 0.02) and trunc(min(W, H) x 0.06), each in three passes of a third of it. Below 50 pixels both are under
// three, so every addition adds the sharp layer: a uniform grey burst lighting columns 49..110 of every row
// gives each row of a 160 x 49 image exactly the row of a 160 x 16 one. At 100 pixels the second layer is
// still sharp (total radius 2) and only the third is blurred (6, passes of 2): the pixels just outside the
// lit columns, where the sharp layer is 0, get exactly one addition, E times the blurred layer, which the
// test blurs itself. A blurred second layer would light them twice.
TEST_F(Fireworks, SmallImagesAddTheSharpLayerBeforeTheWideGlow)
{
    fillBursts([](int, int) { return static_cast<uint8_t>(77); });
    const optest::Image sharp = optest::applied(kFirework.kernel, optest::Image(160, 16), *burst(kFirework, 1.0f, 0.0f));
    const auto [first, last] = litColumns(sharp);
    ASSERT_LT(first, last);
    const optest::Image small = optest::applied(kFirework.kernel, optest::Image(160, 49), *burst(kFirework, 1.0f, 0.0f));
    for (int y = 0; y < 49; ++y)
        for (int x = 0; x < 160; ++x)
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(small.at(x, y)[c], sharp.at(x, 8)[c]) << x << "," << y;

    optest::Image layer(160, 100);
    for (int y = 0; y < 100; ++y)
        for (int x = first; x <= last; ++x)
            std::fill(layer.at(x, y), layer.at(x, y) + 3, static_cast<uint16_t>(77 << 8));
    ASSERT_EQ(MP_MT_BoxBlurRGB48(6, 3, 160, 100, layer.data(), layer.data(), 6, 6), MP_SUCCESS);
    const std::vector<double> phi = optest::stillPhases(310863171, 100, 0, 3);
    const double e = std::clamp(1.9 * (1.0 + 0.11 * (std::sin(phi[0]) + std::cos(phi[1]) + std::sin(phi[2]))), 0.0, 1.9);
    const optest::Image out = optest::applied(kFirework.kernel, optest::Image(160, 100), *burst(kFirework, 1.0f, 0.0f));
    for (int x : {first - 6, first - 4, first - 2, first - 1, last + 1, last + 3, last + 6})
        EXPECT_NEAR(out.at(x, 50)[0], e * layer.at(x, 50)[0], 3) << x;
    EXPECT_GT(out.at(first - 1, 50)[0], 1000);
}

// A burst placed beyond the image lights nothing: the three additions give the source back.
TEST_F(Fireworks, BurstOutsideTheImageLeavesTheSource)
{
    fillBursts([](int, int) { return static_cast<uint8_t>(200); });
    const optest::Image in = optest::randomImage(30, 20, 8);
    for (const Member& m : {kFirework, kSparkler}) {
        auto p = burst(m, 1.0f, 0.5f);
        p->p[7][0] = 3.0f;
        p->p[7][1] = -2.0f;
        const optest::Image out = optest::applied(m.kernel, in, *p);
        for (size_t i = 0; i < in.pixels.size(); ++i)
            ASSERT_EQ(out.pixels[i], optest::roundTrip(in.pixels[i])) << m.kernel << " " << i;
    }
}

TEST_F(Fireworks, EmptySlotFailsAndLeavesTheDestination)
{
    const optest::Image in = optest::randomImage(12, 9, 2);
    for (const Member& m : {kFirework, kSparkler}) {
        optest::Image source = in;
        optest::Image out(in.width, in.height);
        for (uint16_t& v : out.pixels)
            v = 0x4242;
        const optest::Image before = out;
        EXPECT_EQ(optest::run(m.kernel, source, out, *burst(m, 0.5f, 0.5f)), MP_OUTOFMEMORY);
        EXPECT_EQ(out, before);
    }
}

// Noisy bursts in every colour setting: the eight-pixel direct additions give the plain rows' bits.
TEST_F(Fireworks, VectorRowsEqualThePlainRows)
{
    fillBursts([](int x, int y) { return static_cast<uint8_t>((x * 7919 + y * 104729) % 256); });
    struct Case {
        const char* name;
        const Member& member;
        float intensity, hue, saturation;
        float x, y;       // position
        float sizeShare;  // of the member's size for scale one
        int height;       // 0: 1 + width % 5
    };
    const Case cases[] = {
        {"firework", kFirework, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 1.0f, 0},
        {"firework turned hue", kFirework, 1.0f, 0.1f, 0.2f, 0.5f, 0.5f, 1.0f, 0},
        {"sparkler saturated", kSparkler, 0.8f, 0.9f, 0.9f, 0.5f, 0.5f, 1.0f, 0},
        {"small burst at a corner, dark rows", kFirework, 0.7f, 0.3f, 0.6f, 0.9f, 0.1f, 0.1f, 24},
    };
    for (const Case& c : cases) {
        auto p = burst(c.member, c.intensity, 0.3f);
        p->p[1][0] = c.member.sizeForScaleOne * c.sizeShare;
        p->p[4][0] = c.hue;
        p->p[5][0] = c.saturation;
        p->p[7][0] = c.x;
        p->p[7][1] = c.y;
        for (int w = 1; w <= 67; ++w) {
            SCOPED_TRACE(std::string(c.name) + " width " + std::to_string(w));
            const optest::Image in = optest::randomImage(w, c.height ? c.height : 1 + w % 5, 900 + w);
            const optest::Image vector = optest::applied(c.member.kernel, in, *p);
            optest::ScopedVectorCap plain;
            ASSERT_EQ(vector, optest::applied(c.member.kernel, in, *p));
        }
    }
}

}  // namespace
