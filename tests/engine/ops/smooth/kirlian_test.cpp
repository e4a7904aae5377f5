// Kirlian glow: the softened image on flat input, the streaks on black, streaks collapsed at "Basis" 0.5,
// the fixed wobble of "Unruhe", the two finishing workers, the shared driver checks and the streaks walked
// eight at a time against the plain walk.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/buffers.h"
#include "engine/core/mathutil.h"
#include "engine/core/tables.h"
#include "engine/ops/frame/frame_test_util.h"
#include "engine/ops/smooth/kirlian.h"
#include "engine/ops/smooth/glow_test_util.h"

namespace {

using glowtest::kKirlian;
using optest::Image;

class Kirlian : public ::testing::Test {
protected:
    void SetUp() override { MP_InitLookupTables(); }
};

// A flat image starts no streak: the result is min(1, Original * softened), and the softened flat image is
// the image itself.
TEST_F(Kirlian, FlatImageGivesTheSoftenedImageWeightedByOriginal)
{
    const Image in = glowtest::flat(30, 20, 40000, 30000, 9000);
    for (float original : {1.0f, 0.5f, 0.0f}) {
        SCOPED_TRACE(original);
        auto p = glowtest::record(kKirlian);
        p->p[3][0] = original;
        const Image out = optest::applied(kKirlian, in, *p);
        for (size_t i = 0; i < out.pixels.size(); ++i)
            ASSERT_NEAR(out.pixels[i], original * in.pixels[i], 2.0) << i;
    }
}

int blackPixels(const Image& img)
{
    int n = 0;
    for (size_t i = 0; i < img.pixels.size(); i += 3)
        n += img.pixels[i] == 0 && img.pixels[i + 1] == 0 && img.pixels[i + 2] == 0;
    return n;
}

// "Original" 0 gives the streaks on black: lit along the streaks, black where none passes; "Original" 1 adds
// the softened image, so nothing is black.
TEST_F(Kirlian, OriginalZeroGivesTheStreaksOnBlack)
{
    const Image in = glowtest::disc(120, 120, 60, 60, 6);
    auto p = glowtest::record(kKirlian);
    p->p[3][0] = 0.0f;
    const Image streaks = optest::applied(kKirlian, in, *p);
    EXPECT_GT(glowtest::sum(streaks, 40, 80, 40, 80), 0.0);
    EXPECT_GT(blackPixels(streaks), 200);
    EXPECT_EQ(blackPixels(optest::applied(kKirlian, in, *glowtest::record(kKirlian))), 0);
}

// At "Basis" 0.5 the step is 0 and every streak stays on its start pixel, so a second disc far to the right
// changes nothing on the left; at 0 and 1 its streaks travel there.
TEST_F(Kirlian, BasisOneHalfCollapsesEveryStreakIntoItsStartPixel)
{
    const Image one = glowtest::disc(160, 60, 30, 30, 5);
    Image two = one;
    const Image right = glowtest::disc(160, 60, 130, 30, 5);
    for (int y = 0; y < 60; ++y)
        for (int x = 100; x < 160; ++x)
            std::copy(right.at(x, y), right.at(x, y) + 3, two.at(x, y));
    auto leftHalf = [](const Image& img) {
        Image part(70, 60);
        for (int y = 0; y < 60; ++y)
            std::copy(img.at(0, y), img.at(70, y), part.at(0, y));
        return part;
    };
    auto p = glowtest::record(kKirlian);
    p->p[3][0] = 0.0f;
    for (float basis : {0.5f, 0.0f, 1.0f}) {
        SCOPED_TRACE(basis);
        p->p[4][0] = basis;
        const Image a = leftHalf(optest::applied(kKirlian, one, *p)), b = leftHalf(optest::applied(kKirlian, two, *p));
        if (basis == 0.5f)
            EXPECT_EQ(a, b);
        else
            EXPECT_NE(a, b);
    }
}

// "Unruhe" adds a wobble drawn from a fixed seed: it changes the streaks, and the same on every call (every
// frame of a video), whatever the generator held before.
TEST_F(Kirlian, UnrestGivesTheSameWobbleOnEveryFrame)
{
    const Image in = glowtest::disc(50, 40, 25, 20, 5);
    auto p = glowtest::record(kKirlian);
    p->p[3][0] = 0.0f;
    const Image calm = optest::applied(kKirlian, in, *p);
    p->p[6][0] = 0.6f;
    MP_SetRandomSeed(7);
    const Image first = optest::applied(kKirlian, in, *p);
    MP_SetRandomSeed(8);
    p->videoposinseconds = 1.5f;
    const Image second = optest::applied(kKirlian, in, *p);
    EXPECT_EQ(first, second);
    EXPECT_NE(first, calm);
}

// The plain worker (mode 0, 100 %, no shapes) writes the layer itself; the full worker blends it over the
// source: at 50 % opacity halfway between the source and the plain result.
TEST_F(Kirlian, FullWorkerBlendsThePlainResultOverTheSource)
{
    const Image in = glowtest::disc(40, 30, 20, 15, 5);
    auto p = glowtest::record(kKirlian);
    const Image plain = optest::applied(kKirlian, in, *p);
    optest::setLayer(*p, 8, 0.0f, 50.0f);
    const Image half = optest::applied(kKirlian, in, *p);
    for (size_t i = 0; i < in.pixels.size(); ++i)
        ASSERT_NEAR(half.pixels[i], (in.pixels[i] + plain.pixels[i]) / 2.0, 1.5) << i;
}

TEST_F(Kirlian, KeepsTheDriverProperties)
{
    const Image in = glowtest::disc(45, 33, 20, 15, 5);
    auto p = glowtest::record(kKirlian);
    p->p[6][0] = 0.3f;
    optest::expectSameForEveryThreadCount(kKirlian, in, *p);
    optest::expectInPlaceEqualsOutOfPlace(kKirlian, in, *p);
    for (int side : {1, 2}) {
        const Image tiny = optest::randomImage(side, side, 3);
        optest::applied(kKirlian, tiny, *p);
    }
}

// The smoothing pre-pass reports in the first tenth of the caller's progress range and the tracing batches
// in the rest; the run ends at the end of the range and leaves the caller's target as it was.
TEST_F(Kirlian, PrePassTakesTheFirstTenthOfTheProgress)
{
    frametest::ProgressRecorder recorder;
    Image in = glowtest::disc(40, 64, 20, 30, 6), out(40, 64);
    auto p = glowtest::record(kKirlian);
    ASSERT_EQ(MP_calcKernelCPU(kKirlian, 40, 64, in.data(), out.data(), 6, 6, p.get(), 3, 0.2f, 0.5f), MP_SUCCESS);
    const auto& reports = frametest::ProgressRecorder::reports();
    ASSERT_FALSE(reports.empty());
    int tracing = 0;
    for (const auto& [code, fraction] : reports) {
        EXPECT_EQ(code, 3);
        EXPECT_GE(fraction, 0.2f);
        EXPECT_LE(fraction, 0.7f + 1e-6f);
        tracing += fraction > 0.25f + 1e-6f && fraction < 0.7f - 1e-6f;
    }
    EXPECT_GT(tracing, 0);
    EXPECT_NEAR(reports.back().second, 0.7f, 1e-6f);
    EXPECT_FLOAT_EQ(MP_progress_base, 0.2f);
    EXPECT_FLOAT_EQ(MP_progress_scale, 0.5f);
}

TEST_F(Kirlian, RefusedWorkMemoryLeavesTheDestination)
{
    const Image in = glowtest::disc(30, 20, 15, 10, 4);
    Image src = in, out = optest::randomImage(30, 20, 9);
    const Image before = out;
    auto p = glowtest::record(kKirlian);
    MP_RefuseNextAllocations(1);
    EXPECT_EQ(optest::run(kKirlian, src, out, *p), MP_OUTOFMEMORY);
    MP_RefuseNextAllocations(0);
    EXPECT_EQ(out, before);
    EXPECT_EQ(src, in);
}

// The streaks walked eight at a time give the plain walk's bits: every width up to 67 on random images, straight
// streaks towards brighter and darker neighbours, streaks bent by the field and by the wobble, and streaks
// cut by a shape.
TEST_F(Kirlian, VectorStreaksEqualThePlainStreaks)
{
    struct Case {
        const char* name;
        float scale;
        float length, basis, cohesion, unrest;
        bool shape;
    };
    const Case cases[] = {
        {"straight", 0.4f, 0.5f, 1.0f, 0.5f, 0.0f, false},
        {"straight, darker", 1.0f, 1.0f, 0.1f, 0.5f, 0.0f, false},
        {"bent", 0.6f, 0.8f, 0.8f, 0.9f, 0.0f, false},
        {"wobbling", 0.3f, 0.6f, 0.3f, 0.2f, 0.7f, false},
        {"shaped", 0.5f, 0.7f, 0.9f, 0.7f, 0.4f, true},
    };
    for (const Case& c : cases) {
        auto p = glowtest::record(kKirlian, c.scale);
        p->p[1][0] = c.length, p->p[3][0] = 0.0f, p->p[4][0] = c.basis, p->p[5][0] = c.cohesion;
        p->p[6][0] = c.unrest;
        if (c.shape)
            glowtest::leftHalfShape(*p, 9);
        for (int w = 1; w <= 67; ++w) {
            SCOPED_TRACE(std::string(c.name) + " width " + std::to_string(w));
            const Image in = optest::randomImage(w, 3 + (5 * w) % 29, 500 + w);
            const Image vector = optest::applied(kKirlian, in, *p);
            optest::ScopedVectorCap plain;
            ASSERT_EQ(vector, optest::applied(kKirlian, in, *p));
        }
    }
}

// Sends bent streaks to the regions' walk for the life of the object.
class ScopedRegionsWalk {
public:
    ScopedRegionsWalk() { MP_KirlianSetSlabWalk(false); }
    ~ScopedRegionsWalk() { MP_KirlianSetSlabWalk(true); }
    ScopedRegionsWalk(const ScopedRegionsWalk&) = delete;
    ScopedRegionsWalk& operator=(const ScopedRegionsWalk&) = delete;
};

// Bent streaks handed from slab to slab of rows, up and down and several at a time, keep the plain walk's
// bits: pictures tall enough for several slabs and wider than a block of starts, long streaks pulled hard by
// the field and the wobble both ways, with eight workers and with one. The regions' walk, which bent streaks
// take when the slab walk's records cannot be had, reads the field and the wobble where they lie and gives
// the same bits.
TEST_F(Kirlian, StreaksCrossingSlabsEqualThePlainStreaks)
{
    struct Case {
        int width, height;
        float basis, cohesion, unrest;
        int workers;
    };
    const Case cases[] = {
        {70, 150, 1.0f, 1.0f, 1.0f, 8}, {45, 133, 0.0f, 0.0f, 0.5f, 8}, {70, 150, 1.0f, 1.0f, 1.0f, 1},
        {67, 41, 0.8f, 0.9f, 0.0f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height) + " basis " + std::to_string(c.basis) +
                     " workers " + std::to_string(c.workers));
        optest::ScopedThreads workers(c.workers);
        auto p = glowtest::record(kKirlian, 1.0f);
        p->p[1][0] = 1.0f, p->p[2][0] = 1.0f, p->p[4][0] = c.basis, p->p[5][0] = c.cohesion, p->p[6][0] = c.unrest;
        const Image in = optest::randomImage(c.width, c.height, 41 + c.width);
        const Image vector = optest::applied(kKirlian, in, *p);
        {
            ScopedRegionsWalk regions;
            ASSERT_EQ(vector, optest::applied(kKirlian, in, *p)) << "regions' walk";
        }
        optest::ScopedVectorCap plain;
        ASSERT_EQ(vector, optest::applied(kKirlian, in, *p));
    }
}

// Straight streaks walked eight at a time (below AVX-512; sixteen at a time with it) give the plain walk's
// bits as well, towards brighter and towards darker neighbours.
TEST_F(Kirlian, EightLaneStraightStreaksEqualThePlainStreaks)
{
    const float bases[] = {1.0f, 0.1f};
    for (float basis : bases) {
        auto p = glowtest::record(kKirlian, 0.5f);
        p->p[1][0] = 0.7f, p->p[3][0] = 0.0f, p->p[4][0] = basis, p->p[5][0] = 0.5f, p->p[6][0] = 0.0f;
        for (int w = 1; w <= 67; ++w) {
            SCOPED_TRACE("basis " + std::to_string(basis) + " width " + std::to_string(w));
            const Image in = optest::randomImage(w, 3 + (7 * w) % 31, 300 + w);
            Image eight;
            {
                optest::ScopedVectorCap avx2(MP_VECTOR_AVX2);
                eight = optest::applied(kKirlian, in, *p);
            }
            optest::ScopedVectorCap plain;
            ASSERT_EQ(eight, optest::applied(kKirlian, in, *p));
        }
    }
}

// Sums a streak's pixel runs in double for the life of the object.
class ScopedDoubleRuns {
public:
    ScopedDoubleRuns() { MP_KirlianSetDoubleRuns(true); }
    ~ScopedDoubleRuns() { MP_KirlianSetDoubleRuns(false); }
    ScopedDoubleRuns(const ScopedDoubleRuns&) = delete;
    ScopedDoubleRuns& operator=(const ScopedDoubleRuns&) = delete;
};

// The streaks' float runs (at most 64 steps each) stay within one 16-bit step of runs summed in double, on
// random images of every width up to 67 and on discs whose streaks linger for hundreds of steps on a pixel;
// streaks on black show every difference, and the differences are there (the runs are not the same sums).
TEST_F(Kirlian, FloatRunsStayWithinAStepOfDoubleRuns)
{
    struct Case {
        const char* name;
        float scale;
        float length, basis, cohesion, unrest;
    };
    const Case cases[] = {
        {"straight", 0.32f, 0.5f, 1.0f, 0.5f, 0.0f},
        {"straight, longest", 1.0f, 1.0f, 1.0f, 0.5f, 0.0f},
        {"bent", 0.6f, 0.8f, 0.8f, 0.9f, 0.0f},
        {"wobbling", 0.3f, 0.6f, 0.3f, 0.2f, 0.7f},
    };
    int moved = 0;
    for (const Case& c : cases) {
        auto p = glowtest::record(kKirlian, c.scale);
        p->p[1][0] = c.length, p->p[3][0] = 0.0f, p->p[4][0] = c.basis, p->p[5][0] = c.cohesion;
        p->p[6][0] = c.unrest;
        std::vector<Image> images;
        for (int w = 1; w <= 67; ++w)
            images.push_back(optest::randomImage(w, 3 + (5 * w) % 29, 700 + w));
        images.push_back(glowtest::disc(160, 120, 80, 60, 30));
        images.push_back(glowtest::disc(97, 130, 20, 100, 12, 30000, 50000));
        for (const Image& in : images) {
            SCOPED_TRACE(std::string(c.name) + " " + std::to_string(in.width) + " x " + std::to_string(in.height));
            const Image floatRuns = optest::applied(kKirlian, in, *p);
            ScopedDoubleRuns exact;
            const int d = optest::largestDifference(floatRuns, optest::applied(kKirlian, in, *p));
            ASSERT_LE(d, 1);
            moved += d;
        }
    }
    EXPECT_GT(moved, 0);
}

}  // namespace
