/*
 * Checks the operations on 16-bit grey masks: erode, dilate, median, gamma, blur, paste and
 * drawing into a 32-bit view. All but the drawing return a result code, and the mask operations
 * work in place on the caller's buffer. Expected values are worked out by hand, taken from a plain
 * reference computation or compared between one pass of many and many passes of one. The failure
 * test also fixes the order in which arguments are checked, and the last test chains the
 * operations on several thread counts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "engine/core/boxblur.h"
#include "engine/core/buffers.h"
#include "engine/core/codes.h"
#include "engine/core/settings/calc.h"
#include "engine/ops/masks/grey16.h"

namespace {

using Plane = std::vector<uint16_t>;
using Op = int (*)(int, int, int, unsigned short*);

// One value per pixel. The fixed seed makes the plane the same in every run, so a failure can be
// repeated.
Plane randomPlane(int w, int h, uint32_t seed)
{
    std::mt19937 rng(seed);
    Plane p(size_t(w) * h);
    for (auto& v : p)
        v = static_cast<uint16_t>(rng());
    return p;
}

struct Grey16 : ::testing::Test {
    int savedThreads = MP_UI_GetThreadCount();
    void TearDown() override
    {
        MP_UI_SetThreadCountForTests(savedThreads);
        // Cancels refusals that were not used up. If an operation returned before it allocated
        // anything, the pending refusal would otherwise hit a later test.
        MP_RefuseNextAllocations(0);
    }
};

TEST_F(Grey16, OnePassOnASinglePixelErodesToItsShareAndDilatesItsNeighbours)
{
    struct Case {
        const char* name;
        Op op;
        uint16_t centre, edge, diagonal;
    };
    // Eroding leaves a lone pixel 1/97 of its value. Dilating keeps it whole and gives 16/17 to
    // the four side neighbours and 8/9 to the four diagonal ones. The divisions are integer ones
    // and cut the fraction: 65535 / 97 is 675.6 and becomes 675.
    const Case cases[] = {
        {"erode", MP_MT_CalcSPGrey16Erode, 65535 / 97, 0, 0},
        {"dilate", MP_MT_CalcSPGrey16Dilate, 65535, 16 * 65535 / 17, 8 * 65535 / 9},
    };
    for (const Case& c : cases) {
        // In the 5 x 5 plane index 12 is the middle (2, 2); 7, 11, 13 and 17 touch it by a side
        // and 6, 8, 16 and 18 by a corner. Index 0 is two steps away, so one pass cannot reach it.
        Plane mask(25, 0);
        mask[12] = 65535;
        ASSERT_EQ(c.op(1, 5, 5, mask.data()), MP_SUCCESS);
        EXPECT_EQ(mask[12], c.centre) << c.name;
        for (int i : {7, 11, 13, 17})
            EXPECT_EQ(mask[i], c.edge) << c.name;
        for (int i : {6, 8, 16, 18})
            EXPECT_EQ(mask[i], c.diagonal) << c.name;
        EXPECT_EQ(mask[0], 0) << c.name;
    }
    EXPECT_EQ(65535 / 97, 675);
    EXPECT_EQ(16 * 65535 / 17, 61680);
    EXPECT_EQ(8 * 65535 / 9, 58253);
}

TEST_F(Grey16, NeighbourhoodOperationsKeepUniformAndSinglePixelMasksAndRunOddPassesIntoTheMask)
{
    for (Op op : {MP_MT_CalcSPGrey16Erode, MP_MT_CalcSPGrey16Dilate, MP_MT_CalcSPGrey16Median}) {
        // A uniform plane also tests the borders: if pixels outside the image counted as 0, the
        // edge values would change. The single pixel is the extreme case, with no neighbour at
        // all.
        Plane uniform(35, 4321);
        ASSERT_EQ(op(2, 7, 5, uniform.data()), MP_SUCCESS);
        EXPECT_EQ(uniform, Plane(35, 4321));
        Plane single = {999};
        ASSERT_EQ(op(3, 1, 1, single.data()), MP_SUCCESS);
        EXPECT_EQ(single, Plane{999});
        // Three passes equal three single passes; a pass count of 0 changes nothing.
        const Plane start = randomPlane(13, 11, 5);
        // Three passes are an odd count, so the result must end in the caller's buffer and not in
        // a work buffer. The check against the start plane excludes an operation that does
        // nothing.
        Plane three = start, stepwise = start, none = start;
        ASSERT_EQ(op(3, 13, 11, three.data()), MP_SUCCESS);
        for (int i = 0; i < 3; ++i)
            ASSERT_EQ(op(1, 13, 11, stepwise.data()), MP_SUCCESS);
        EXPECT_EQ(three, stepwise);
        EXPECT_NE(three, start);
        ASSERT_EQ(op(0, 13, 11, none.data()), MP_SUCCESS);
        EXPECT_EQ(none, start);
    }
}

TEST_F(Grey16, MedianIsTheExactMedianOfNineAndRemovesASpeckButKeepsAnEdge)
{
    const int w = 9, h = 7;
    // The speck is one of nine values in each neighbourhood that contains it, so the fifth
    // smallest stays 100 everywhere.
    Plane speck(size_t(w) * h, 100);
    speck[size_t(3) * w + 4] = 60000;
    ASSERT_EQ(MP_MT_CalcSPGrey16Median(1, w, h, speck.data()), MP_SUCCESS);
    EXPECT_EQ(speck, Plane(size_t(w) * h, 100));
    // The edge lies between columns 3 and 4. A pixel in column 3 sees six zeros and three values
    // of 65535, one in column 4 the reverse, so both keep their value.
    Plane edge(size_t(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            edge[size_t(y) * w + x] = x < 4 ? 0 : 65535;
    Plane kept = edge;
    ASSERT_EQ(MP_MT_CalcSPGrey16Median(1, w, h, kept.data()), MP_SUCCESS);
    EXPECT_EQ(kept, edge);
    // Against a sort of the clamped neighbourhood.
    const Plane in = randomPlane(w, h, 9);
    Plane out = in;
    ASSERT_EQ(MP_MT_CalcSPGrey16Median(1, w, h, out.data()), MP_SUCCESS);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // The border is clamped, so edge pixels count repeatedly: for the corner (0, 0) the
            // corner pixel itself enters four times. After nth_element, index 4 holds the fifth
            // smallest of the nine, the exact median.
            std::vector<uint16_t> n;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    n.push_back(in[size_t(std::clamp(y + dy, 0, h - 1)) * w + std::clamp(x + dx, 0, w - 1)]);
            std::nth_element(n.begin(), n.begin() + 4, n.end());
            ASSERT_EQ(out[size_t(y) * w + x], n[4]) << x << "," << y;
        }
    }
}

TEST_F(Grey16, GammaCurveKeepsSelectedPixelsAboveZero)
{
    struct Case {
        float gamma;
        uint16_t in, out;
    };
    // Zero stays zero, but small selected values do not fall to it: 64 and 65 both give 1 at gamma
    // 1.16. Full selection is not a fixed point there (65535 gives 65460), while at 0.84 it is.
    const Case cases[] = {
        {1.16f, 0, 0}, {1.16f, 64, 1}, {1.16f, 65, 1}, {1.16f, 32768, 29261}, {1.16f, 65535, 65460},
        {0.84f, 0, 0}, {0.84f, 65535, 65535},
    };
    for (const Case& c : cases) {
        Plane mask = {c.in, c.in, c.in};
        ASSERT_EQ(MP_MT_CalcSPGrey16Gamma(c.gamma, 3, 1, mask.data()), MP_SUCCESS);
        EXPECT_EQ(mask, Plane(3, c.out)) << c.gamma << " " << c.in;
    }
}

TEST_F(Grey16, PasteCombinesByModeAndIgnoresUnknownModes)
{
    const Plane source = {0, 100, 5000, 65535};
    const Plane destination = {50, 50, 60000, 0};
    struct Case {
        int mode;
        Plane expected;
    };
    // Mode 0 copies the source, 1 takes the larger value, 2 the smaller and 3 the absolute
    // difference; other numbers leave the destination alone and still report success. For 5000
    // onto 60000 the modes 0 to 3 give 5000, 60000, 5000 and 55000.
    const Case cases[] = {
        {0, source}, {1, {50, 100, 60000, 65535}}, {2, {0, 50, 5000, 0}}, {3, {50, 50, 55000, 65535}}, {4, destination},
        {-1, destination},
    };
    for (const Case& c : cases) {
        Plane out = destination;
        EXPECT_EQ(MP_MT_CalcSPGrey16PasteBoolean(c.mode, 2, 2, source.data(), out.data()), MP_SUCCESS);
        EXPECT_EQ(out, c.expected) << "mode " << c.mode;
    }
    // Source and destination may be the same buffer; each pixel minus itself is 0.
    Plane self = source;
    ASSERT_EQ(MP_MT_CalcSPGrey16PasteBoolean(3, 2, 2, self.data(), self.data()), MP_SUCCESS);
    EXPECT_EQ(self, Plane(4, 0));
}

TEST_F(Grey16, FailuresAreReportedInOrderAndWriteNothing)
{
    Plane mask = {1, 2, 3, 4};
    const Plane kept = mask;
    for (Op op : {MP_MT_CalcSPGrey16Erode, MP_MT_CalcSPGrey16Dilate, MP_MT_CalcSPGrey16Median}) {
        // Both arguments are bad here, and the null pointer is reported, so these three check the
        // pointer before the size.
        EXPECT_EQ(op(1, 0, 0, nullptr), MP_ZEROPOINTER);
        EXPECT_EQ(op(1, 0, 4, mask.data()), MP_NORESOLUTION);
        // Only the next allocation is refused. The operation needs a work buffer for its pass and
        // must report the failure before it has touched the mask.
        MP_RefuseNextAllocations(1);
        EXPECT_EQ(op(1, 2, 2, mask.data()), MP_OUTOFMEMORY);
        EXPECT_EQ(mask, kept);
    }
    // The blur checks in the opposite order: with a zero size and a null pointer it reports the
    // size. Gamma, two lines down, names the pointer first.
    EXPECT_EQ(MP_MT_CalcSPGrey16Blur(0, 0, 2, nullptr), MP_NORESOLUTION);
    EXPECT_EQ(MP_MT_CalcSPGrey16Blur(0, 2, 2, nullptr), MP_ZEROPOINTER);
    EXPECT_EQ(MP_MT_CalcSPGrey16Gamma(1.2f, 0, 0, nullptr), MP_ZEROPOINTER);
    EXPECT_EQ(MP_MT_CalcSPGrey16Gamma(1.2f, 2, -1, mask.data()), MP_NORESOLUTION);
    EXPECT_EQ(MP_MT_CalcSPGrey16PasteBoolean(0, 2, 2, nullptr, mask.data()), MP_ZEROPOINTER);
    EXPECT_EQ(MP_MT_CalcSPGrey16PasteBoolean(0, 0, 2, kept.data(), mask.data()), MP_NORESOLUTION);
    EXPECT_EQ(mask, kept);
}

TEST_F(Grey16, SmoothingTypesScaleWithTheLongerSide)
{
    struct Case {
        int type, width, height, radius, passes;
    };
    // The radius follows the longer side, whether it is width or height, but grows more slowly:
    // seven times the side turns 6 into 33, not 42. The pass count depends on the type alone.
    const Case cases[] = {
        {0, 1000, 400, 6, 2},   {1, 1000, 400, 18, 3},  {2, 1000, 400, 36, 3},
        {0, 7000, 4000, 33, 2}, {1, 7000, 4000, 100, 3}, {2, 4000, 7000, 200, 3},
    };
    for (const Case& c : cases) {
        int radius = 0, passes = 0;
        ASSERT_TRUE(MP_Grey16BlurShape(c.type, c.width, c.height, &radius, &passes));
        EXPECT_EQ(radius, c.radius) << c.type << " " << c.width;
        EXPECT_EQ(passes, c.passes) << c.type << " " << c.width;
    }
    const Plane start = randomPlane(1000, 400, 2);
    Plane smoothed = start, expected = start, unknown = start;
    ASSERT_EQ(MP_MT_CalcSPGrey16Blur(1, 1000, 400, smoothed.data()), MP_SUCCESS);
    // The reference calls the box blur directly with the radius 18 and 3 passes that the table
    // above lists for type 1 at 1000 x 400.
    MP_MT_BoxBlurUShort(18, 3, 1000, 400, expected.data(), expected.data(), 2, 2);
    EXPECT_EQ(smoothed, expected);
    // An unknown type is no error: the call reports success and leaves the mask as it was.
    EXPECT_EQ(MP_MT_CalcSPGrey16Blur(3, 1000, 400, unknown.data()), MP_SUCCESS);
    EXPECT_EQ(unknown, start);
}

TEST_F(Grey16, DrawingTintsAndClipsToTheMaskAndTheView)
{
    const Plane mask = {65535, 0, 32768, 1000, 65535, 0};  // 3 x 2
    std::vector<unsigned int> view(6, 0x12345678u);
    // The rectangle 0, 0 to 3, 2 excludes its right and lower ends. With the flag at 1 the high
    // byte of the mask becomes alpha and also scales the colour: 32768 gives alpha 128 and red
    // (255 * 128) >> 8 = 127, or 0x7F.
    MP_UI_DrawMaskToARGB(3, 2, 0, 0, 3, 2, 3, 2, mask.data(), view.data(), 1, 1.0f, 255, 0, 0);
    EXPECT_EQ(view[0], 0xFFFE0000u);  // alpha 255, red (255 x 255) >> 8
    EXPECT_EQ(view[1], 0x00000000u);
    EXPECT_EQ(view[2], 0x807F0000u);  // high byte 128
    std::fill(view.begin(), view.end(), 0x12345678u);
    // With the flag at 0 the alpha is 255 throughout, so an unselected pixel is drawn as opaque
    // black instead of transparent.
    MP_UI_DrawMaskToARGB(3, 2, 0, 0, 3, 2, 3, 2, mask.data(), view.data(), 0, 1.0f, 255, 255, 255);
    EXPECT_EQ(view[1], 0xFF000000u);
    EXPECT_EQ(view[0], 0xFFFEFEFEu);

    // Right beyond the mask: only columns 1 and 2 are drawn, into view columns 0 and 1.
    std::vector<unsigned int> wide(8, 7u);
    MP_UI_DrawMaskToARGB(3, 2, 1, 0, 10, 2, 4, 2, mask.data(), wide.data(), 0, 1.0f, 255, 255, 255);
    // Mask column 1 holds 0 and column 2 holds 32768, hence black and 0x7F grey. The rest of the
    // row keeps its 7: pixels without a mask value are not cleared.
    EXPECT_EQ(wide[0], 0xFF000000u);
    EXPECT_EQ(wide[1], 0xFF7F7F7Fu);
    EXPECT_EQ(wide[2], 7u);
    EXPECT_EQ(wide[3], 7u);
    std::vector<unsigned int> none(8, 7u);
    // An empty rectangle (2 to 2) and a reversed one (2 to 1) draw nothing.
    MP_UI_DrawMaskToARGB(3, 2, 2, 0, 2, 2, 4, 2, mask.data(), none.data(), 0, 1.0f, 255, 255, 255);
    MP_UI_DrawMaskToARGB(3, 2, 2, 0, 1, 2, 4, 2, mask.data(), none.data(), 0, 1.0f, 255, 255, 255);
    EXPECT_EQ(none, std::vector<unsigned int>(8, 7u));
}

// A rectangle larger than the view the caller gave is drawn only as far as the view reaches.
TEST_F(Grey16, DrawingNeverWritesBeyondTheView)
{
    const Plane mask(100, 65535);  // 10 x 10
    std::vector<unsigned int> view(2 * 3 + 1, 5u);  // a 2 x 3 view and one guard pixel
    // Rectangle and mask are 10 x 10, but the view has only 2 x 3 pixels. Index 6 is the first one
    // past its end and must keep its 5.
    MP_UI_DrawMaskToARGB(10, 10, 0, 0, 10, 10, 2, 3, mask.data(), view.data(), 0, 1.0f, 255, 255, 255);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(view[i], 0xFFFEFEFEu);
    EXPECT_EQ(view[6], 5u);
}

TEST_F(Grey16, ResultsDoNotDependOnTheThreadCount)
{
    // The narrow sizes have fewer rows than the largest thread count, down to one row for 8
    // threads, so some threads have nothing to do.
    for (auto [w, h] : {std::pair{33, 17}, std::pair{1, 7}, std::pair{1, 1}}) {
        const Plane start = randomPlane(w, h, 77);
        Plane first;
        for (int threads : {1, 3, 8}) {
            MP_UI_SetThreadCountForTests(threads);
            // The operations run one after another on the same plane, so a difference in an early
            // step is carried into the final comparison.
            Plane m = start;
            ASSERT_EQ(MP_MT_CalcSPGrey16Erode(2, w, h, m.data()), MP_SUCCESS);
            ASSERT_EQ(MP_MT_CalcSPGrey16Dilate(1, w, h, m.data()), MP_SUCCESS);
            ASSERT_EQ(MP_MT_CalcSPGrey16Median(1, w, h, m.data()), MP_SUCCESS);
            ASSERT_EQ(MP_MT_CalcSPGrey16Gamma(0.8f, w, h, m.data()), MP_SUCCESS);
            ASSERT_EQ(MP_MT_CalcSPGrey16Blur(0, w, h, m.data()), MP_SUCCESS);
            std::vector<unsigned int> view(size_t(w) * h);
            MP_UI_DrawMaskToARGB(w, h, 0, 0, w, h, w, h, m.data(), view.data(), 1, 0.25f, 10, 200, 30);
            // Appends the drawn view to the mask so that one comparison covers both. The cast
            // keeps the low 16 bits, green and blue; alpha and red are not compared.
            for (unsigned int v : view)
                m.push_back(static_cast<uint16_t>(v));
            // The list starts with one thread, so the reference exists before the other counts are
            // compared with it.
            if (threads == 1)
                first = m;
            else
                EXPECT_EQ(m, first) << w << "x" << h << " " << threads << " threads";
        }
    }
}

}  // namespace
