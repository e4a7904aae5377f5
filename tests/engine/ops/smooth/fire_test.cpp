// Fire and smoke: nothing on flat images, flames above a bright disc, the aura, the wind, identical smoke
// for identical settings, the smoke colour, refused transposition memory, the shared driver checks, the
// flames and wisps walked eight at a time against the plain walk, and the plain flames' pictures pinned.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/core/buffers.h"
#include "engine/core/mathutil.h"
#include "engine/core/tables.h"
#include "engine/ops/smooth/smoke.h"
#include "engine/ops/smooth/glow_test_util.h"

namespace {

using glowtest::kFire;
using glowtest::kSmoke;
using optest::Image;

class FireAndSmoke : public ::testing::Test {
protected:
    void SetUp() override { MP_InitLookupTables(); }
};

// Brightening of the output over the source, summed over a region.
double gain(const Image& out, const Image& in, int x0, int x1, int y0, int y1)
{
    return glowtest::sum(out, x0, x1, y0, y1) - glowtest::sum(in, x0, x1, y0, y1);
}

int changedPixels(const Image& out, const Image& in)
{
    int n = 0;
    for (int y = 0; y < in.height; ++y)
        for (int x = 0; x < in.width; ++x)
            n += std::abs(out.at(x, y)[0] - in.at(x, y)[0]) > 1 ? 1 : 0;
    return n;
}

TEST_F(FireAndSmoke, FlatImageComesBackUnchanged)
{
    const Image in = glowtest::flat(41, 27, 30000, 20000, 10000);
    for (const char* kernel : {kFire, kSmoke}) {
        SCOPED_TRACE(kernel);
        const Image out = optest::applied(kernel, in, *glowtest::record(kernel));
        EXPECT_LE(optest::largestDifference(out, in), 1);
    }
}

TEST_F(FireAndSmoke, FlamesRiseAboveABrightDisc)
{
    const Image in = glowtest::disc(60, 90, 30, 60, 7);
    auto p = glowtest::record(kFire);
    p->p[3][0] = 0.0f;  // flames without aura
    const Image out = optest::applied(kFire, in, *p);
    const double above = gain(out, in, 15, 45, 0, 50), below = gain(out, in, 15, 45, 70, 90);
    EXPECT_GT(above, 0.0);
    EXPECT_GT(above, 4.0 * std::max(below, 1.0));
}

// "Aura" 0 leaves the flame pass alone; above 0 the blurred flames light pixels that no flame reached.
TEST_F(FireAndSmoke, AuraSpreadsLightBeyondTheFlames)
{
    const Image in = glowtest::disc(60, 90, 30, 60, 7);
    auto p = glowtest::record(kFire);
    p->p[3][0] = 0.0f;
    const Image flames = optest::applied(kFire, in, *p);
    p->p[3][0] = 1.0f;
    const Image aura = optest::applied(kFire, in, *p);
    EXPECT_GT(changedPixels(aura, in), changedPixels(flames, in) + 100);
}

// "Wind" pushes the flames sideways by (2 p - 1) 1.5 pixels a step at their start.
TEST_F(FireAndSmoke, WindDrivesTheFlamesSideways)
{
    const Image in = glowtest::disc(120, 90, 60, 70, 6);
    auto p = glowtest::record(kFire);
    p->p[3][0] = 0.0f;
    struct Case {
        float wind;
        int sign;  // of right minus left
    };
    for (const Case c : {Case{0.0f, -1}, Case{1.0f, 1}}) {
        p->p[4][0] = c.wind;
        const Image out = optest::applied(kFire, in, *p);
        const double left = gain(out, in, 0, 50, 0, 60), right = gain(out, in, 70, 120, 0, 60);
        EXPECT_GT(c.sign * (right - left), 0.0) << c.wind;
    }
    p->p[4][0] = 0.5f;
    const Image still = optest::applied(kFire, in, *p);
    const double left = gain(still, in, 0, 50, 0, 60), right = gain(still, in, 70, 120, 0, 60);
    EXPECT_LT(std::abs(right - left), 0.5 * std::max(left, right) + 1.0);
}

TEST_F(FireAndSmoke, SmokeRepeatsForTheSameSettingsAndVariationChangesTheSwirl)
{
    const Image in = glowtest::disc(70, 60, 35, 45, 8);
    auto p = glowtest::record(kSmoke);
    p->p[2][0] = 1.0f;
    MP_SetRandomSeed(1);
    const Image first = optest::applied(kSmoke, in, *p);
    MP_SetRandomSeed(2);
    const Image second = optest::applied(kSmoke, in, *p);
    EXPECT_EQ(first, second);
    EXPECT_NE(first, in);
    p->p[6][0] = 0.37f;
    EXPECT_NE(optest::applied(kSmoke, in, *p), first);
}

// The smoke colour is mixed in unnormalised: black smoke only darkens, white smoke only whitens, and where
// the blurred density reaches 1/3 the pixel is the smoke colour itself.
TEST_F(FireAndSmoke, SmokeColourCoversDensePixels)
{
    const Image in = glowtest::disc(70, 60, 35, 45, 8, 20000, 45000);
    for (float colour : {0.0f, 1.0f}) {
        SCOPED_TRACE(colour);
        auto p = glowtest::record(kSmoke, 0.0001f);  // a tiny preview scale: wisps of power 1.7
        p->p[0][0] = 0.0f;                            // the narrowest density blur
        p->p[2][0] = 1.0f;
        p->p[7][2] = p->p[7][3] = p->p[7][4] = colour;
        const Image out = optest::applied(kSmoke, in, *p);
        const uint16_t pure = static_cast<uint16_t>(colour * 65535.0f);
        int covered = 0;
        for (size_t i = 0; i < in.pixels.size(); ++i) {
            if (colour == 0.0f)
                ASSERT_LE(out.pixels[i], in.pixels[i]) << i;
            else
                ASSERT_GE(out.pixels[i], optest::roundTrip(in.pixels[i])) << i;
            covered += out.pixels[i] == pure;
        }
        EXPECT_GT(covered, 0);
    }
}

// The transposition block is refused: nothing is traced, the destination and the source stay as they were.
TEST_F(FireAndSmoke, RefusedTranspositionMemoryLeavesDestinationAndSource)
{
    const Image in = glowtest::disc(40, 30, 20, 20, 5);
    for (const char* kernel : {kFire, kSmoke}) {
        SCOPED_TRACE(kernel);
        Image src = in, out = optest::randomImage(40, 30, 4);
        const Image before = out;
        auto p = glowtest::record(kernel);
        MP_RefuseNextAllocations(1);
        EXPECT_EQ(optest::run(kernel, src, out, *p), MP_OUTOFMEMORY);
        MP_RefuseNextAllocations(0);
        EXPECT_EQ(out, before);
        EXPECT_EQ(src, in);
    }
}

// Fire's accumulator shares the family's block of running sums and its normalised flames take the scratch:
// whatever another operator left there (smoke on a larger picture, the Kirlian glow) changes no bit of the
// flames, walked eight at a time or one by one.
TEST_F(FireAndSmoke, FlamesIgnoreWhatOtherOperatorsLeftInTheSharedMemory)
{
    const Image in = optest::randomImage(53, 37, 21);
    auto p = glowtest::record(kFire);
    for (bool plain : {false, true}) {
        SCOPED_TRACE(plain ? "plain walk" : "vector walk");
        std::unique_ptr<optest::ScopedVectorCap> cap;
        if (plain)
            cap = std::make_unique<optest::ScopedVectorCap>();
        const Image first = optest::applied(kFire, in, *p);
        optest::applied(kSmoke, optest::randomImage(71, 64, 22), *glowtest::record(kSmoke));
        optest::applied(glowtest::kKirlian, optest::randomImage(60, 45, 23), *glowtest::record(glowtest::kKirlian));
        EXPECT_EQ(optest::applied(kFire, in, *p), first);
    }
}

TEST_F(FireAndSmoke, KeepTheDriverProperties)
{
    const Image in = glowtest::disc(45, 51, 22, 30, 6);
    for (const char* kernel : {kFire, kSmoke}) {
        SCOPED_TRACE(kernel);
        auto p = glowtest::record(kernel);
        optest::expectSameForEveryThreadCount(kernel, in, *p);
        optest::expectInPlaceEqualsOutOfPlace(kernel, in, *p);
        // 1 x 1 and 2 x 2 at full size: w + h below 5 takes the single-pass finishing.
        auto full = glowtest::record(kernel, 1.0f);
        for (int side : {1, 2}) {
            const Image flat = glowtest::flat(side, side, 1000, 2000, 3000);
            EXPECT_LE(optest::largestDifference(optest::applied(kernel, flat, *full), flat), 1);
            optest::applied(kernel, optest::randomImage(side, side, 6), *full);
        }
    }
}

// The flames walked eight at a time, in the AVX-512 and the AVX2 builds of the walk, give the plain walk's
// bits: every width up to 67 on random images (every pixel starts a flame), flames long and short, bent by
// wind and cohesion, cut by a shape, and an image too tall for the prescaled field.
TEST_F(FireAndSmoke, VectorFlamesEqualThePlainFlames)
{
    struct Case {
        const char* name;
        float scale;
        float length, heat, wind, cohesion;
        bool shape;
    };
    const Case cases[] = {
        {"defaults", 0.4f, 0.5f, 0.4f, 0.5f, 0.5f, false},
        {"long, windy", 1.0f, 1.0f, 0.9f, 0.95f, 0.9f, false},
        {"short, calm, shaped", 0.1f, 0.1f, 0.2f, 0.1f, 0.0f, true},
    };
    for (const Case& c : cases) {
        auto p = glowtest::record(kFire, c.scale);
        p->p[1][0] = c.length, p->p[2][0] = c.heat, p->p[4][0] = c.wind, p->p[5][0] = c.cohesion;
        if (c.shape)
            glowtest::leftHalfShape(*p, 9);
        for (int w = 1; w <= 67; ++w) {
            SCOPED_TRACE(std::string(c.name) + " width " + std::to_string(w));
            const Image in = optest::randomImage(w, 3 + (5 * w) % 29, 300 + w);
            const Image vector = optest::applied(kFire, in, *p);
            {
                optest::ScopedVectorCap avx2(MP_VECTOR_AVX2);
                ASSERT_EQ(vector, optest::applied(kFire, in, *p)) << "AVX2 build";
            }
            optest::ScopedVectorCap plain;
            ASSERT_EQ(vector, optest::applied(kFire, in, *p));
        }
    }
    const Image tall = optest::randomImage(4, 32767, 5);
    auto p = glowtest::record(kFire, 0.1f);
    const Image vector = optest::applied(kFire, tall, *p);
    optest::ScopedVectorCap plain;
    EXPECT_EQ(vector, optest::applied(kFire, tall, *p)) << "unscaled field";
}

// Flames and wisps handed from slab to slab of the traced frame, in both directions and several at a time,
// keep the plain walk's bits: pictures wide enough for several slabs and tall enough for more than one block
// of starts a slab, blown hard either way, long flames and dense wisps, with eight workers and with one.
TEST_F(FireAndSmoke, StreaksCrossingSlabsEqualThePlainStreaks)
{
    struct Case {
        const char* kernel;
        int width, height;
        float wind, cohesion;
        int workers;
    };
    const Case cases[] = {
        {kFire, 150, 140, 1.0f, 0.9f, 8}, {kFire, 97, 131, 0.0f, 1.0f, 8}, {kFire, 64, 200, 0.8f, 0.2f, 8},
        {kFire, 150, 140, 1.0f, 0.9f, 1}, {kSmoke, 150, 300, 1.0f, 0.9f, 8}, {kSmoke, 97, 263, 0.0f, 0.1f, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kernel) + " " + std::to_string(c.width) + " x " + std::to_string(c.height) +
                     " wind " + std::to_string(c.wind) + " workers " + std::to_string(c.workers));
        optest::ScopedThreads workers(c.workers);
        auto p = glowtest::record(c.kernel, 1.0f);
        if (c.kernel == kFire)
            p->p[1][0] = 1.0f, p->p[2][0] = 1.0f, p->p[4][0] = c.wind, p->p[5][0] = c.cohesion;
        else
            p->p[2][0] = 1.0f, p->p[3][0] = c.wind, p->p[4][0] = c.cohesion;
        const Image in = optest::randomImage(c.width, c.height, 77 + c.width);
        const Image vector = optest::applied(c.kernel, in, *p);
        optest::ScopedVectorCap plain;
        ASSERT_EQ(vector, optest::applied(c.kernel, in, *p));
    }
}

// The flames walked eight at a time in 32-bit units give the plain walk's bits in both builds of the walk,
// and so do the flames they leave to the plain walk: every width up to 67 on random images, dark ones whose
// flames start at colours of 0 and 1 / 65535 and fade towards a trace of blue, a tint without blue (flames
// fading to 0), hot flames on a small preview (too strong for the units), and flames that never fade on a
// large one.
TEST_F(FireAndSmoke, UnitFlamesEqualThePlainFlames)
{
    struct Case {
        const char* name;
        float scale;
        float length, heat;
        float blue;    // the tint's blue
        int darkening; // bits the image is shifted down by
    };
    const Case cases[] = {
        {"dark", 0.4f, 0.5f, 0.4f, 0.0005f, 15},
        {"no blue, dim", 0.4f, 0.8f, 0.6f, 0.0f, 12},
        {"hot on a small preview", 0.05f, 0.5f, 1.0f, 0.05f, 0},
        {"never fading", 4.0f, 1.0f, 0.3f, 0.05f, 14},
    };
    for (const Case& c : cases) {
        auto p = glowtest::record(kFire, c.scale);
        p->p[1][0] = c.length, p->p[2][0] = c.heat, p->p[7][4] = c.blue;
        for (int w = 1; w <= 67; ++w) {
            SCOPED_TRACE(std::string(c.name) + " width " + std::to_string(w));
            Image in = optest::randomImage(w, 2 + (7 * w) % 31, 900 + w);
            for (uint16_t& v : in.pixels)
                v = static_cast<uint16_t>(v >> c.darkening);
            const Image vector = optest::applied(kFire, in, *p);
            {
                optest::ScopedVectorCap avx2(MP_VECTOR_AVX2);
                ASSERT_EQ(vector, optest::applied(kFire, in, *p)) << "AVX2 build";
            }
            optest::ScopedVectorCap plain;
            ASSERT_EQ(vector, optest::applied(kFire, in, *p));
        }
    }
}

// The wisps walked eight at a time give the plain walk's bits: every width up to 67 on random images, wisps
// dense and sparse, blown both ways, pulled and swirled hard or hardly, another variation, cut by a shape.
TEST_F(FireAndSmoke, VectorWispsEqualThePlainWisps)
{
    struct Case {
        const char* name;
        float scale;
        float density, wind, pull, swirl, variation;
        bool shape;
    };
    const Case cases[] = {
        {"defaults", 0.4f, 0.75f, 0.5f, 0.4f, 0.7f, 0.0f, false},
        {"dense, windy, swirling", 1.0f, 1.0f, 0.95f, 0.9f, 1.0f, 0.3f, false},
        {"sparse, calm, shaped", 0.1f, 0.2f, 0.05f, 0.0f, 0.0f, 0.0f, true},
    };
    for (const Case& c : cases) {
        auto p = glowtest::record(kSmoke, c.scale);
        p->p[2][0] = c.density, p->p[3][0] = c.wind, p->p[4][0] = c.pull, p->p[5][0] = c.swirl;
        p->p[6][0] = c.variation;
        if (c.shape)
            glowtest::leftHalfShape(*p, 9);
        int smoky = 0;  // widths whose wisps change the image
        for (int w = 1; w <= 67; ++w) {
            SCOPED_TRACE(std::string(c.name) + " width " + std::to_string(w));
            const Image in = optest::randomImage(w, 3 + (5 * w) % 29, 500 + w);
            const Image vector = optest::applied(kSmoke, in, *p);
            smoky += optest::largestDifference(vector, in) > 0 ? 1 : 0;
            optest::ScopedVectorCap plain;
            ASSERT_EQ(vector, optest::applied(kSmoke, in, *p));
        }
        EXPECT_GT(smoky, 50) << c.name;
    }
}

// Each step of a wisp adds its own fixed-point units. Against the additions of a run of steps on one pixel
// summed in double first (walked one wisp at a time), the smoke stays within one step of the 16-bit scale:
// every width up to 67 on random images and a larger one with a bright disc, wisps at the defaults, dense,
// windy and swirling, and of great power on a tiny preview; the larger one at full size takes the step.
class ScopedRunSums {
public:
    ScopedRunSums() { MP_SmokeSetRunSumsForTests(true); }
    ~ScopedRunSums() { MP_SmokeSetRunSumsForTests(false); }
    ScopedRunSums(const ScopedRunSums&) = delete;
    ScopedRunSums& operator=(const ScopedRunSums&) = delete;
};

TEST_F(FireAndSmoke, WispStepsStayWithinOneStepOfTheRunSums)
{
    struct Case {
        const char* name;
        float scale;
        float density, wind, pull, swirl;
        int width;  // 0: every width from 1 to 67
    };
    const Case cases[] = {
        {"defaults", 0.4f, 0.75f, 0.5f, 0.4f, 0.7f, 0},
        {"dense, windy, swirling", 1.0f, 1.0f, 0.95f, 0.9f, 1.0f, 0},
        {"a tiny preview", 0.0001f, 1.0f, 0.5f, 0.4f, 0.7f, 0},
        {"full size, a larger picture", 1.0f, 0.75f, 0.5f, 0.4f, 0.7f, 320},
    };
    int largest = 0;
    for (const Case& c : cases) {
        auto p = glowtest::record(kSmoke, c.scale);
        p->p[0][0] = 0.25f;
        p->p[2][0] = c.density, p->p[3][0] = c.wind, p->p[4][0] = c.pull, p->p[5][0] = c.swirl;
        for (int w = c.width ? c.width : 1; w <= (c.width ? c.width : 67); ++w) {
            SCOPED_TRACE(std::string(c.name) + " width " + std::to_string(w));
            const Image in = c.width ? glowtest::disc(w, w * 2 / 3, w / 2.0f, w / 3.0f, w / 5.0f)
                                     : optest::randomImage(w, 3 + (5 * w) % 29, 700 + w);
            const Image steps = optest::applied(kSmoke, in, *p);
            ScopedRunSums runSums;
            const int d = optest::largestDifference(steps, optest::applied(kSmoke, in, *p));
            ASSERT_LE(d, 1);
            largest = std::max(largest, d);
        }
    }
    EXPECT_EQ(largest, 1);
}

}  // namespace

#include "engine/ops/smooth/flamelanes.h"

namespace {

// Rounding every step of a flame to the cells' units on its own moves the output from the rounding of whole
// runs of steps on one pixel by at most one 16-bit step: random images of every width up to 67, flames at the
// defaults (where some widths do move), long and windy, and hot on a small preview (steps too large for
// 32-bit units).
TEST_F(FireAndSmoke, StepRoundingStaysWithinOneOfRunRounding)
{
    struct Case {
        const char* name;
        float scale;
        float length, heat, wind;
        int moving;  // widths whose output the rounding moves, at least
    };
    const Case cases[] = {
        {"defaults", 0.4f, 0.5f, 0.4f, 0.5f, 1},
        {"long, windy", 1.0f, 1.0f, 0.9f, 0.95f, 0},
        {"hot on a small preview", 0.05f, 0.5f, 1.0f, 0.5f, 0},
    };
    struct ScopedRunRounding {
        ScopedRunRounding() { MP_FireSetRunRoundingForTests(true); }
        ~ScopedRunRounding() { MP_FireSetRunRoundingForTests(false); }
    };
    for (const Case& c : cases) {
        auto p = glowtest::record(kFire, c.scale);
        p->p[1][0] = c.length, p->p[2][0] = c.heat, p->p[4][0] = c.wind;
        int moved = 0;
        for (int w = 1; w <= 67; ++w) {
            SCOPED_TRACE(std::string(c.name) + " width " + std::to_string(w));
            const Image in = optest::randomImage(w, 3 + (5 * w) % 29, 700 + w);
            const Image steps = optest::applied(kFire, in, *p);
            ScopedRunRounding runs;
            const int difference = optest::largestDifference(steps, optest::applied(kFire, in, *p));
            ASSERT_LE(difference, 1);
            moved += difference > 0 ? 1 : 0;
        }
        EXPECT_GE(moved, c.moving) << c.name;
    }
}

}  // namespace


namespace {

// FNV-1a over the samples: a digest that moves with any bit of the picture.
uint64_t digestOf(const Image& img)
{
    uint64_t h = 0xcbf29ce484222325ull;
    for (uint16_t v : img.pixels)
        for (int shift : {0, 8})
            h = (h ^ ((v >> shift) & 0xFFu)) * 0x100000001b3ull;
    return h;
}

}  // namespace

// The whole run, preparation, walk and finish, keeps the pictures it gave when these digests were taken.
// The vector builds are held to the plain walk above; this holds the plain build itself, whose preparation
// and finish no other test compares with anything.
TEST_F(FireAndSmoke, PlainFlamesKeepTheirPictures)
{
    struct Case {
        const char* name;
        Image in;
        float scale, length, heat, wind, cohesion, aura;
        uint64_t digest;
    };
    const Case cases[] = {
        {"defaults on a disc", glowtest::disc(96, 80, 30, 50, 7), 0.4f, 0.5f, 0.4f, 0.5f, 0.5f, 0.5f,
         9660722381055397154ull},
        {"long, windy, no aura", optest::randomImage(67, 41, 12), 1.0f, 1.0f, 0.9f, 0.95f, 0.9f, 0.0f,
         5446884162582493895ull},
        {"short, calm, full aura", optest::randomImage(33, 52, 13), 0.1f, 0.1f, 0.2f, 0.1f, 0.0f, 1.0f,
         3111255303846511254ull},
    };
    optest::ScopedVectorCap plain;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = glowtest::record(kFire, c.scale);
        p->p[1][0] = c.length, p->p[2][0] = c.heat, p->p[3][0] = c.aura, p->p[4][0] = c.wind, p->p[5][0] = c.cohesion;
        const Image out = optest::applied(kFire, c.in, *p);
        EXPECT_NE(out, c.in);
        EXPECT_EQ(digestOf(out), c.digest);
    }
}
