// The large-window operators (UHD and U2HD scales) work a candidate's weight out instead of reading the
// weight table; their results stay within one unit of the table's at every pixel.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/vectorclones.h"
#include "engine/ops/denoise_hd/hdframe.h"
#include "engine/ops/denoise_hd/hd_test_util.h"
#include "engine/ops/op_test_util.h"

namespace {

using hdtest::Image;
using hdtest::kernelNamed;

// The table's weights for the life of the object.
class ScopedTableWeights {
public:
    ScopedTableWeights() { MP_hdSetTableWeightsForTests(true); }
    ~ScopedTableWeights() { MP_hdSetTableWeightsForTests(false); }
    ScopedTableWeights(const ScopedTableWeights&) = delete;
    ScopedTableWeights& operator=(const ScopedTableWeights&) = delete;
};

// The tap-by-tap distances for the life of the object.
class ScopedTapDistances {
public:
    ScopedTapDistances() { MP_hdSetTapDistancesForTests(true); }
    ~ScopedTapDistances() { MP_hdSetTapDistancesForTests(false); }
    ScopedTapDistances(const ScopedTapDistances&) = delete;
    ScopedTapDistances& operator=(const ScopedTapDistances&) = delete;
};

// The kernel's pixels at each vector level against the plain loop's.
void expectEveryLevelGivesThePlainPixels(const char* name, const Image& in, const MP_Params& p)
{
    Image plain;
    {
        optest::ScopedVectorCap cap;
        plain = optest::applied(name, in, p);
    }
    for (MP_VectorLevel level : {MP_VECTOR_AVX2, MP_VECTOR_AVX512}) {
        SCOPED_TRACE(testing::Message() << "level " << level);
        optest::ScopedVectorCap cap(level);
        ASSERT_EQ(plain, optest::applied(name, in, p));
    }
}

// Every family at windows the paired kernel takes and beyond it, over the block kernel's tiles and the
// border rows: widths without an interior, with one group, with groups and a rest and with two tiles; ramps
// whose weights sit near the table's start and random images whose weights reach its far end, weak and
// strong noise widths, one band and several. On random images some results move by one unit.
TEST(HDLargeWindows, WorkedOutWeightsStayWithinOneOfTheTable)
{
    struct Case {
        const char* name;
        float strength;
        float quality;  // UHD 0: search radius 11, 0.5: 15; U2HD 0.05: 3, 0.3: 15, 0.45: 23
        int height;
        int threads;
        bool ramp;
        std::vector<int> widths;
        bool moves;  // some pixel differs from the table's result
    };
    std::vector<int> every, odd;
    for (int w = 1; w <= 67; ++w) {
        every.push_back(w);
        if (w % 2 == 1)
            odd.push_back(w);
    }
    const std::vector<int> wide = {40, 67};
    const Case cases[] = {
        {"MP_calcPixelDeNoiseUHD", 1.0f, 0.0f, 30, 1, false, odd, true},
        {"MP_calcPixelDeNoiseUHD", 0.3f, 0.5f, 40, 2, true, wide, false},
        {"MP_calcPixelDeNoiseU2HD", 1.0f, 0.05f, 20, 1, false, every, true},
        {"MP_calcPixelDeNoiseU2HD", 0.8f, 0.3f, 40, 3, false, wide, true},
        {"MP_calcPixelDeNoiseLumUHD", 1.0f, 0.0f, 30, 2, false, odd, true},
        {"MP_calcPixelDeNoiseLumU2HD", 1.0f, 0.45f, 55, 1, true, {60}, false},
        {"MP_calcPixelUHDLumSharpen", 0.5f, 0.5f, 40, 1, false, wide, true},
        {"MP_calcPixelU2HDLumSharpen", 0.5f, 0.05f, 20, 3, false, every, true},
    };
    for (const Case& c : cases) {
        const auto p = hdtest::record(kernelNamed(c.name), c.strength, c.quality);
        optest::ScopedThreads threads(c.threads);
        int largest = 0;
        for (int width : c.widths) {
            SCOPED_TRACE(testing::Message() << c.name << " quality " << c.quality << " width " << width);
            const Image in = c.ramp ? hdtest::noisy(width, c.height, 2500.0, width,
                                                    [](int x, int y) { return 9000.0 + 700.0 * x + 400.0 * y; })
                                    : optest::randomImage(width, c.height, 11 + width);
            const Image worked = optest::applied(c.name, in, *p);
            ScopedTableWeights table;
            const int d = hdtest::maxDifference(worked, optest::applied(c.name, in, *p));
            ASSERT_LE(d, 1);
            largest = std::max(largest, d);
        }
        if (c.moves) {
            EXPECT_EQ(largest, 1) << c.name << " quality " << c.quality;
        }
    }
}

// Past the windows whose offsets they pair, the vector kernels take their blocks offset by offset (in the window's
// order, without the strips) and give the plain loop's pixels at each level: interiors of one group, of a tile with a rest, of two tiles and of a tile
// with a rest that joins it or not, over blocks of rows with an odd last block, per channel and on luminance.
TEST(HDLargeWindows, BlocksPastThePairedWindowsEqualThePlainRows)
{
    struct Case {
        const char* name;
        float strength;
        float quality;  // U2HD 0.35: search radius 19 (past the per-channel pairs), 0.41: 21 (past the luma pairs)
        int height;
    };
    const Case cases[] = {
        {"MP_calcPixelDeNoiseU2HD", 0.8f, 0.35f, 48},
        {"MP_calcPixelDeNoiseLumU2HD", 1.0f, 0.41f, 63},
    };
    optest::ScopedThreads threads(2);
    const hdtest::ScopedWindowOrder order;
    for (const Case& c : cases) {
        const auto p = hdtest::record(kernelNamed(c.name), c.strength, c.quality);
        const int reach = MP_hdRadii(MP_HDScale::U2hd, c.quality).search + 2;
        for (int interior : {8, 39, 66, 79, 80}) {
            SCOPED_TRACE(testing::Message() << c.name << " interior " << interior);
            const Image in = optest::randomImage(interior + 2 * reach, c.height, 5 + interior);
            ASSERT_NO_FATAL_FAILURE(expectEveryLevelGivesThePlainPixels(c.name, in, *p));
        }
    }
}

// Distances by the taps' classes against the tap-by-tap order: both families and both vector kernels (paired
// windows and the wider ones), the plain loop on narrow interiors, ramps and random images, weak and strong
// noise widths, and the rows near the top and bottom whose windows the interior kernels cut (the widest window
// over most of its rows). The interiors' distances round differently, so results move, by one unit at most.
TEST(HDLargeWindows, ClassDistancesStayWithinOneOfTheTapOrder)
{
    struct Case {
        const char* name;
        float strength;
        float quality;  // UHD 0: search radius 11, 0.5: 15; U2HD 0.05: 3, 0.35: 19, 1: 50
        int height;
        bool ramp;
        std::vector<int> widths;
    };
    std::vector<int> odd;
    for (int w = 1; w <= 67; w += 2)
        odd.push_back(w);
    const std::vector<int> wide = {40, 67, 101};
    const Case cases[] = {
        {"MP_calcPixelDeNoiseUHD", 0.3f, 0.5f, 40, false, wide},
        {"MP_calcPixelDeNoiseUHD", 1.0f, 0.0f, 34, true, wide},
        {"MP_calcPixelDeNoiseU2HD", 1.0f, 0.05f, 20, false, odd},
        {"MP_calcPixelDeNoiseU2HD", 0.8f, 0.35f, 48, false, {50, 81}},
        {"MP_calcPixelDeNoiseU2HD", 1.0f, 1.0f, 112, false, {123}},
        {"MP_calcPixelDeNoiseLumUHD", 1.0f, 0.0f, 30, false, odd},
        {"MP_calcPixelUHDLumSharpen", 0.5f, 0.5f, 40, false, wide},
    };
    int largest = 0;
    for (const Case& c : cases) {
        const auto p = hdtest::record(kernelNamed(c.name), c.strength, c.quality);
        optest::ScopedThreads threads(2);
        for (int width : c.widths) {
            SCOPED_TRACE(testing::Message() << c.name << " quality " << c.quality << " width " << width);
            const Image in = c.ramp ? hdtest::noisy(width, c.height, 2500.0, width,
                                                    [](int x, int y) { return 9000.0 + 700.0 * x + 400.0 * y; })
                                    : optest::randomImage(width, c.height, 23 + width);
            const Image classes = optest::applied(c.name, in, *p);
            ScopedTapDistances taps;
            const int d = hdtest::maxDifference(classes, optest::applied(c.name, in, *p));
            ASSERT_LE(d, 1);
            largest = std::max(largest, d);
        }
    }
    EXPECT_EQ(largest, 1);
}

// The interiors past the paired windows pair their offsets across the image in strips (where the processor has
// AVX-512, or AVX2 with fused multiply-adds), per channel and on luminance: within one unit of the window's order
// at every pixel, the same for every thread count and in place. Windows just past the block kernels' pairs,
// mid-range and the widest; interiors of one group, of a strip with a short group, of two and three strips;
// heights with a short last block and blocks whose windows run past the bottom rows; random images and a noisy
// ramp.
TEST(HDLargeWindows, PairedStripsStayWithinOneOfTheWindowOrder)
{
    struct Case {
        const char* name;
        float quality;  // search radius 0.062: 4, 0.245: 13, 0.31: 16, 0.41: 21, 0.6: 30, 1: 50
        int width, height;
        bool ramp;
    };
    const char* chroma = "MP_calcPixelDeNoiseU2HD";
    const char* luma = "MP_calcPixelDeNoiseLumU2HD";
    const Case cases[] = {
        {chroma, 0.31f, 37, 40, false},  {chroma, 0.31f, 83, 23, false},
        {chroma, 0.31f, 330, 40, false}, {chroma, 0.31f, 620, 45, true},
        {chroma, 0.6f, 200, 70, false},  {chroma, 1.0f, 123, 60, false},
        {chroma, 1.0f, 300, 60, true},   {luma, 0.41f, 83, 40, false},
        {luma, 1.0f, 560, 60, false},    {"MP_calcPixelU2HDLumSharpen", 0.6f, 330, 50, true},
        // Tall enough that the strips run passes ahead and their rows' sums wrap round their ring.
        {chroma, 0.31f, 120, 700, false}, {luma, 0.31f, 120, 700, false},
        // The smallest windows the strips take.
        {chroma, 0.062f, 83, 30, false}, {chroma, 0.062f, 330, 40, true}, {luma, 0.245f, 300, 40, false},
    };
    if (MP_VectorLevelNow() == MP_VECTOR_PLAIN || !MP_VectorFusedNow())
        GTEST_SKIP() << "the strips need AVX2 with fused multiply-adds";
    int largest = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " quality " << c.quality << " " << c.width << " x " << c.height);
        const auto p = hdtest::record(kernelNamed(c.name), 1.0f, c.quality);
        const Image in = c.ramp ? hdtest::noisy(c.width, c.height, 2500.0, c.width,
                                                [](int x, int y) { return 9000.0 + 90.0 * x + 300.0 * y; })
                                : optest::randomImage(c.width, c.height, 41 + c.width);
        optest::ScopedThreads threads(3);
        const Image strips = optest::applied(c.name, in, *p);
        const hdtest::ScopedWindowOrder order;
        const int d = hdtest::maxDifference(strips, optest::applied(c.name, in, *p));
        ASSERT_LE(d, 1);
        largest = std::max(largest, d);
    }
    EXPECT_EQ(largest, 1);
    for (const char* name : {chroma, luma}) {
        SCOPED_TRACE(name);
        const auto p = hdtest::record(kernelNamed(name), 1.0f, 0.6f);
        const Image in = optest::randomImage(300, 40, 7);
        optest::expectSameForEveryThreadCount(name, in, *p);
        optest::expectInPlaceEqualsOutOfPlace(name, in, *p);
        // Many more of a run's blocks than workers, taken by whichever worker is free.
        optest::expectSameForEveryThreadCount(name, optest::randomImage(150, 400, 9),
                                              *hdtest::record(kernelNamed(name), 1.0f, 0.31f));
    }
}

}  // namespace

// Each vector level gives the plain loop's pixels on the large windows' interiors (distances by tap class,
// offsets paired), so the narrower kernels stay checked on a processor that has the wider ones: the sixteen-
// pixel kernel's groups under a lane mask and the eight-pixel kernel's overlapping groups, at every width from
// 1 to 67 and on interiors of two and three tiles with a rest, per channel and on luminance.
TEST(HDLargeWindows, EveryVectorLevelGivesThePlainPixels)
{
    struct Case {
        const char* name;
        float strength;
        float quality;  // U2HD 0.05: search radius 3; UHD 0: 11
        int height;
        bool ramp;
    };
    std::vector<int> widths;
    for (int w = 1; w <= 67; ++w)
        widths.push_back(w);
    for (int w : {82, 89, 160})
        widths.push_back(w);
    const Case cases[] = {
        {"MP_calcPixelDeNoiseU2HD", 0.8f, 0.05f, 21, false},
        {"MP_calcPixelDeNoiseLumU2HD", 1.0f, 0.05f, 24, true},
        {"MP_calcPixelUHDLumSharpen", 0.5f, 0.0f, 40, false},
    };
    optest::ScopedThreads threads(2);
    for (const Case& c : cases) {
        const auto p = hdtest::record(kernelNamed(c.name), c.strength, c.quality);
        for (int width : widths) {
            SCOPED_TRACE(testing::Message() << c.name << " width " << width);
            const Image in = c.ramp ? hdtest::noisy(width, c.height, 2500.0, width,
                                                    [](int x, int y) { return 9000.0 + 700.0 * x + 400.0 * y; })
                                    : optest::randomImage(width, c.height, 31 + width);
            ASSERT_NO_FATAL_FAILURE(expectEveryLevelGivesThePlainPixels(c.name, in, *p));
        }
    }
}
