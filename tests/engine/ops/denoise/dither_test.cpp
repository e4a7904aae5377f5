// Floyd-Steinberg dither: the levels it quantises to, white and black, errors that only ever travel right
// and down, and what every driver keeps (in place, thread counts, tiny images, refused memory).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <utility>

#include "engine/core/buffers.h"
#include "engine/ops/op_test_util.h"

namespace {

using optest::Image;

constexpr const char* kDither = "MP_calcPixelDitherFS";

std::unique_ptr<MP_Params> record(float intensity, float mode = 0.0f, float opacity = 100.0f)
{
    auto p = optest::newParams();
    p->p[0][0] = intensity;
    optest::setLayer(*p, 1, mode, opacity);
    return p;
}

// Intensity 1 quantises to 32 levels: every channel is one of the 33 values trunc(k / 32 * 65535), and a
// mid grey turns into a pattern of more than one of them.
TEST(DitherFS, FullIntensityOutputsOnlyTheThirtyThreeLevels)
{
    std::set<int> levels;
    for (int k = 0; k <= 32; ++k)
        levels.insert(static_cast<int>(k / 32.0 * 65535.0));
    Image grey(40, 30);
    std::fill(grey.pixels.begin(), grey.pixels.end(), 30000);
    for (const Image& in : {optest::randomImage(40, 30, 1), grey}) {
        const Image out = optest::applied(kDither, in, *record(1.0f));
        std::set<int> seen;
        for (uint16_t v : out.pixels) {
            ASSERT_TRUE(levels.count(v)) << v;
            seen.insert(v);
        }
        EXPECT_GT(seen.size(), 1u);
    }
}

// At the default intensity Q = 77.39 levels: white comes out at 77 / Q, about 0.995, and black stays black
// (a neighbour's share is scaled by its own value, 0).
TEST(DitherFS, WhiteEndsBelowFullAndBlackStaysBlack)
{
    Image white(16, 9), black(16, 9);
    std::fill(white.pixels.begin(), white.pixels.end(), 65535);
    const double q = (1.0 - std::pow(0.5, 0.001)) * 65503.0 + 32.0;
    const Image out = optest::applied(kDither, white, *record(0.5f));
    for (uint16_t v : out.pixels) {
        ASSERT_NEAR(v, 77.0 / q * 65535.0, 2.0);
        ASSERT_NEAR(v / 65535.0, 0.995, 0.0005);
    }
    EXPECT_EQ(optest::applied(kDither, black, *record(0.5f)), black);
}

// Errors travel only right and down: a change at one pixel leaves every pixel before it in the walk as it
// was (in a one-row image, everything to its left; in a taller one, every row above).
TEST(DitherFS, ErrorsTravelOnlyRightAndDown)
{
    struct Case {
        int w, h, x, y;
    } cases[] = {{30, 1, 12, 0}, {20, 6, 7, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.h);
        Image in = optest::randomImage(c.w, c.h, 2);
        const Image out = optest::applied(kDither, in, *record(0.7f));
        std::fill(in.at(c.x, c.y), in.at(c.x, c.y) + 3, 50000);
        const Image changed = optest::applied(kDither, in, *record(0.7f));
        const size_t before = 3 * (static_cast<size_t>(c.y) * c.w + c.x);
        EXPECT_TRUE(std::equal(out.pixels.begin(), out.pixels.begin() + before, changed.pixels.begin()));
        EXPECT_NE(out, changed);
    }
}

// Blend mode 0 at an opacity above 99.9 % takes the plain path and equals the blending path at full
// opacity; a blend mode changes the result.
TEST(DitherFS, PlainAndBlendingPathsAgreeAtFullOpacity)
{
    const Image in = optest::randomImage(25, 19, 3);
    const Image plain = optest::applied(kDither, in, *record(0.6f));
    EXPECT_EQ(optest::applied(kDither, in, *record(0.6f, 0.0f, 99.95f)), plain);
    EXPECT_NE(optest::applied(kDither, in, *record(0.6f, 1.0f)), plain);
}

TEST(DitherFS, EveryDriverProperty)
{
    auto plain = record(0.6f);
    auto blended = record(0.6f, 1.0f, 70.0f);
    const float shape[8] = {1, 0.3f, 0.3f, 0.5f, 0.5f, 1, 0.5f, 0.5f};
    std::copy(shape, shape + 8, blended->p[2]);
    const Image in = optest::randomImage(37, 41, 4);
    for (const MP_Params* p : {plain.get(), blended.get()}) {
        optest::expectInPlaceEqualsOutOfPlace(kDither, in, *p);
        optest::expectSameForEveryThreadCount(kDither, in, *p);
        for (auto [w, h] : {std::pair{1, 1}, std::pair{1, 9}, std::pair{9, 1}}) {
            Image tiny = optest::randomImage(w, h, 5);
            Image out(w, h);
            auto copy = std::make_unique<MP_Params>(*p);
            EXPECT_EQ(optest::run(kDither, tiny, out, *copy), MP_SUCCESS);
        }
        Image out = optest::randomImage(37, 41, 6);
        const Image before = out;
        Image source = in;
        auto copy = std::make_unique<MP_Params>(*p);
        MP_RefuseNextAllocations(1);
        EXPECT_EQ(optest::run(kDither, source, out, *copy), MP_OUTOFMEMORY);
        MP_RefuseNextAllocations(0);
        EXPECT_EQ(out, before);
    }
}

}  // namespace
