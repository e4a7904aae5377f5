/*
 * Checks the mask fill and the picks by colour, luminance and detail on small pictures whose
 * results can be worked out by hand or compared with a slower reference. Fills write straight into
 * a 16-bit mask, while picks first go through a prepared, blurred copy of the picture that is held
 * in a global buffer and reused between calls. Much of the later code tests that buffer: when it
 * is reused, when it is rebuilt, and whether updating one area gives the same bits as preparing
 * everything. Since the buffer outlives a call, tests release it wherever they need a fresh start.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "engine/core/buffers.h"
#include "engine/core/codes.h"
#include "engine/core/settings/calc.h"
#include "engine/core/vectorclones.h"
#include "engine/ops/masks/maskatpos.h"
#include "painter_test_util.h"

namespace {

using namespace painter_test;

// The prepared buffer is global, so it is released on both sides of each test; otherwise a test
// could start with the preparation left by the one before.
struct MaskAtPos : PainterFixture {
    void SetUp() override
    {
        PainterFixture::SetUp();
        MP_UI_ReleaseCreateMaskBuffer();
    }
    void TearDown() override
    {
        // Released before the base class tears down, the reverse of the order in SetUp.
        MP_UI_ReleaseCreateMaskBuffer();
        PainterFixture::TearDown();
    }
};

TEST_F(MaskAtPos, FillValueIsTheOpacityLess192AndOnlyTheClickedPixelBelowIt)
{
    Plane mask(30, 1000);
    // The opacity's low 16 bits are 192, so the fill value is 192 - 192 = 0. No unsigned value
    // lies below 0, so the flood cannot spread, yet the clicked pixel (2, 3), index 3 * 6 + 2 =
    // 20, is written without that comparison.
    MP_UI_FillMaskAtPos(2, 3, 6, 5, mask.data(), 192 + 65536 * 4);  // low 16 bits: 192
    Plane expected(30, 1000);
    expected[3 * 6 + 2] = 0;
    EXPECT_EQ(mask, expected);
}

// The fill value is 65535 - 192 = 65343. The anti-diagonal holds 65535, which is not below it, and
// so blocks. The zeros beyond touch the filled triangle only across corners, so they stay 0 if the
// flood moves just along rows and columns.
TEST_F(MaskAtPos, FillStopsAtBlockedPixelsButNeverStepsDiagonally)
{
    const int n = 8;
    Plane mask(n * n, 0);
    for (int i = 0; i < n; ++i)
        mask[size_t(i) * n + (n - 1 - i)] = 65535;  // the anti-diagonal
    for (int threads : {1, 3, 8}) {
        MP_UI_SetThreadCountForTests(threads);
        Plane m = mask;
        MP_UI_FillMaskAtPos(0, 0, n, n, m.data(), 65535);
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x)
                EXPECT_EQ(m[size_t(y) * n + x], x + y < n - 1 ? 65343 : (x + y == n - 1 ? 65535 : 0)) << x << "," << y;
    }
    // With nothing blocked, a click away from the corners must reach all 64 pixels, so the flood
    // has to run in all four directions.
    Plane zeros(n * n, 0);
    MP_UI_FillMaskAtPos(5, 6, n, n, zeros.data(), 65535);
    EXPECT_EQ(zeros, Plane(n * n, 65343));
}

// The fill value is 200 - 192 = 8 and the neighbours hold 9, so none can be entered. The centre
// drops from 70 to 8 although it was above the fill value: the clicked pixel is not tested.
TEST_F(MaskAtPos, FillOfAnEnclosedPixelReportsOneIterationAndNoFront)
{
    Plane mask = {9, 9, 9, 9, 70, 9, 9, 9, 9};  // the centre is above the fill value 8
    MP_FillReport report{};
    MP_UI_FillMaskAtPos(1, 1, 3, 3, mask.data(), 200, &report);
    EXPECT_EQ(report.iterations, 1);
    EXPECT_EQ(report.largestFront, 0);
    EXPECT_EQ(mask, (Plane{9, 9, 9, 9, 8, 9, 9, 9, 9}));
}

TEST_F(MaskAtPos, FillClickOutsideTheMaskChangesNothing)
{
    Plane mask(12, 0);
    // The mask is 4 wide and 3 high, so (4, 0) and (0, 3) are the first positions past its right
    // and bottom borders.
    for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {4, 0}, {0, 3}, {100000, 100000}})
        MP_UI_FillMaskAtPos(x, y, 4, 3, mask.data(), 65535);
    EXPECT_EQ(mask, Plane(12, 0));
    // Nothing can be compared here; the call with a null mask only has to return.
    MP_UI_FillMaskAtPos(0, 0, 4, 3, nullptr, 65535);
}

// A binary tree of free lines whose 32 leaves all open into long free rows in the same iteration, so one
// front holds about 32 x 980 positions: far more than 4 x (width + height + 1).
void tree(Plane& mask, int n, int column, int centre, int half, int level)
{
    // One vertical line of free pixels. The levels 0 to 4 use columns 2, 4, 6, 8 and 10 with half
    // lengths 250, 125, 62, 31 and 15, so the rows stay between 17 and 983 and the branches never
    // touch each other.
    for (int y = centre - half; y <= centre + half; ++y)
        mask[size_t(y) * n + column] = 0;
    // Both ends lie equally far from the centre, so every leaf is the same distance from the root
    // and the rows open together. Five levels of doubling give the 32 leaves.
    for (int end : {centre - half, centre + half}) {
        if (level == 4) {
            for (int x = column + 1; x < n; ++x)
                mask[size_t(end) * n + x] = 0;
        } else {
            // A single free pixel bridges the blocked column between this line and the next one,
            // two columns further right.
            mask[size_t(end) * n + column + 1] = 0;
            tree(mask, n, column + 2, end, half / 2, level + 1);
        }
    }
}

TEST_F(MaskAtPos, FillFrontsLargerThanTheFirstListsGrowAndFillEverything)
{
    const int n = 1000;
    Plane mask(size_t(n) * n, 65535);
    // Two free pixels join the seed at (0, 500) to the trunk in column 2.
    mask[500 * n] = mask[500 * n + 1] = 0;
    tree(mask, n, 2, 500, 250, 0);
    MP_FillReport report{};
    Plane filled = mask;
    MP_UI_FillMaskAtPos(0, 500, n, n, filled.data(), 30000 + 192, &report);
    // The threshold is 4 * 2001 = 8004 positions. Without this check the test could pass with a
    // front that never needed larger lists.
    EXPECT_GT(report.largestFront, 4 * (n + n + 1));
    for (size_t i = 0; i < mask.size(); ++i)
        ASSERT_EQ(filled[i], mask[i] == 0 ? 30000 : 65535) << i;
}

// The fill returns no code, so an unchanged mask is the only sign that the refused allocation was
// handled.
TEST_F(MaskAtPos, FillWithoutWorkMemoryChangesNothing)
{
    Plane mask(16, 0);
    MP_RefuseNextAllocations(1);
    MP_UI_FillMaskAtPos(1, 1, 4, 4, mask.data(), 65535);
    EXPECT_EQ(mask, Plane(16, 0));
}

// The fill without a report takes the scanline road (with the processor's vector scans or the plain
// loops); the report's front-by-front flood is the reference. Masks of random blocked pixels at several
// densities, every width from 1 to 67 and a few larger ones, seeds on free and on blocked pixels, and
// fill values down to 0, where only the clicked pixel changes.
TEST_F(MaskAtPos, ScanlineFillMatchesTheFrontByFrontFlood)
{
    // A failed ASSERT leaves the test early; the destructor still lifts the cap again, so later
    // tests do not run limited to the plain loops.
    struct LevelCap {
        ~LevelCap() { MP_VectorSetLevelCap(MP_VECTOR_AVX512); }
    } cap;
    std::vector<std::pair<int, int>> sizes;
    // The height is 1 + (w % 7) * 3, so it runs from 1 (w = 7) to 19 (w = 6) and single-row masks
    // occur too.
    for (int w = 1; w <= 67; ++w)
        sizes.push_back({w, 1 + w % 7 * 3});
    for (auto size : {std::pair{1, 40}, {130, 90}, {257, 3}, {600, 400}})
        sizes.push_back(size);
    // A fixed seed makes each mask, click and opacity the same on every run, so a failure can be
    // repeated.
    std::mt19937 rng(5);
    int index = 0;
    for (auto [w, h] : sizes)
        for (int density : {0, 20, 45, 60}) {
            ++index;
            Plane mask(size_t(w) * h);
            // Free values are below 30000 and the others run from 30000 to 65535. The usual fill
            // value lies between 30000 and 49999, so free pixels can always be entered, while some
            // of the denser values fall below it as well.
            for (auto& v : mask)
                v = int(rng() % 100) < density ? uint16_t(30000 + rng() % 35536) : uint16_t(rng() % 30000);
            // Long blocked lines with gaps, so that runs wind around them.
            if (index % 3 == 0)
                for (int y = 1; y < h; y += 4)
                    for (int x = 0; x < w; ++x)
                        if ((x + y) % 23 != 0)
                            mask[size_t(y) * w + x] = 65535;
            const int x = int(rng() % unsigned(w)), y = int(rng() % unsigned(h));
            // Every eleventh case takes 150, less than the 192 that is subtracted.
            const int opacity = index % 11 == 0 ? 150 : 30000 + 192 + int(rng() % 20000);
            SCOPED_TRACE(testing::Message() << w << " x " << h << ", density " << density << ", seed " << x << ","
                                            << y << ", opacity " << opacity);
            Plane flooded = mask;
            MP_FillReport report{};
            MP_UI_FillMaskAtPos(x, y, w, h, flooded.data(), opacity, &report);
            // The report starts at zero, so this shows that the reference flood really ran and the
            // comparison below is not between two untouched masks.
            ASSERT_GE(report.iterations, 1);
            for (MP_VectorLevel level : {MP_VECTOR_PLAIN, MP_VECTOR_AVX512}) {
                MP_VectorSetLevelCap(level);
                Plane scanned = mask;
                MP_UI_FillMaskAtPos(x, y, w, h, scanned.data(), opacity);
                ASSERT_EQ(scanned, flooded) << "vector level " << level;
            }
        }
}

// Two flat halves, far enough apart that the prepared buffer's blur leaves them flat.
std::vector<uint16_t> halves(int w, int h, uint16_t left, uint16_t right)
{
    std::vector<uint16_t> image(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                image[(size_t(y) * w + x) * 3 + c] = x < w / 2 ? left : right;
    return image;
}

// The pixels run from black to 63221 (191 * 331), yet a tolerance of 0 still gives each one the
// full value: brightness plays no part in a pick by colour.
TEST_F(MaskAtPos, PickByColourGivesEveryGreyTheSameDirection)
{
    const int w = 16, h = 12;
    std::vector<uint16_t> image(size_t(w) * h * 3);
    for (size_t p = 0; p < size_t(w) * h; ++p)
        for (int c = 0; c < 3; ++c)
            image[p * 3 + c] = static_cast<uint16_t>(p * 331 % 65536);
    Plane mask(size_t(w) * h, 0);
    EXPECT_EQ(MP_UI_CreateMaskAtPos(1, 0, 3, 4, w, h, mask.data(), image.data(), 0.0f), MP_SUCCESS);
    EXPECT_EQ(mask, Plane(size_t(w) * h, 65535));
}

TEST_F(MaskAtPos, ToleranceZeroGivesTheLimit819)
{
    // Luminance distance (|L_ref - L| >> 2) of 818 keeps 65535 / 819 = 80; 819 gives 0.
    const int w = 64, h = 8;
    // 13272 - 10000 = 3272, a quarter of which is 818, leaving 1 * 65535 / 819 = 80. 13276 gives
    // 819, exactly the limit, so nothing is left.
    for (auto [right, expected] : {std::pair<uint16_t, uint16_t>{13272, 80}, {13276, 0}}) {
        MP_UI_ReleaseCreateMaskBuffer();
        const auto image = halves(w, h, 10000, right);
        // Starting at 7 lets the expected 0 show that the pixel was written and not skipped.
        Plane mask(size_t(w) * h, 7);
        EXPECT_EQ(MP_UI_CreateMaskAtPos(2, 0, 2, 2, w, h, mask.data(), image.data(), 0.0f), MP_SUCCESS);
        EXPECT_EQ(mask[0], 65535);
        EXPECT_EQ(mask[size_t(h - 1) * w + w - 1], expected) << right;
    }
}

// The right half is too far from the clicked tone, so the pick gives 0 there. Mode 1 keeps the
// larger value, 50000; mode 2 writes the 0 over it.
TEST_F(MaskAtPos, ModeOneNeverLowersAndOtherModesReplace)
{
    const int w = 64, h = 8;
    const auto image = halves(w, h, 10000, 40000);
    Plane mask(size_t(w) * h, 50000);
    EXPECT_EQ(MP_UI_CreateMaskAtPos(2, 1, 2, 2, w, h, mask.data(), image.data(), 0.3f), MP_SUCCESS);
    EXPECT_EQ(mask[0], 65535);
    EXPECT_EQ(mask[size_t(h) * w - 1], 50000);
    EXPECT_EQ(MP_UI_CreateMaskAtPos(2, 2, 2, 2, w, h, mask.data(), image.data(), 0.3f), MP_SUCCESS);
    EXPECT_EQ(mask[size_t(h) * w - 1], 0);
}

// All the failing calls share one mask, so the comparison at the end covers each of them.
TEST_F(MaskAtPos, UnknownTypesNullsAndRefusedMemoryLeaveTheMask)
{
    const int w = 8, h = 8;
    const auto image = halves(w, h, 100, 60000);
    Plane mask(size_t(w) * h, 3);
    EXPECT_EQ(MP_UI_CreateMaskAtPos(0, 0, 1, 1, w, h, mask.data(), image.data(), 0.5f), -99);
    EXPECT_EQ(MP_UI_CreateMaskAtPos(4, 0, 1, 1, w, h, mask.data(), image.data(), 0.5f), -99);
    EXPECT_EQ(MP_UI_CreateMaskAtPosFromDetail(1, 1, 1, w, h, nullptr, image.data(), 0.5f), MP_ZEROPOINTER);
    EXPECT_EQ(MP_UI_CreateMaskAtPosFromColor(1, 1, 1, w, h, mask.data(), nullptr, 0.5f), MP_ZEROPOINTER);
    MP_RefuseNextAllocations(1);
    EXPECT_EQ(MP_UI_CreateMaskAtPosFromLuminance(1, 1, 1, w, h, mask.data(), image.data(), 0.5f), MP_OUTOFMEMORY);
    EXPECT_EQ(mask, Plane(size_t(w) * h, 3));
}

// The address and size of the picture stay the same, so only its content can tell the pick that
// the preparation is out of date.
TEST_F(MaskAtPos, PickAfterTheImageChangedInPlaceUsesTheNewContent)
{
    const int w = 64, h = 16;
    auto image = halves(w, h, 10000, 10000);
    Plane mask(size_t(w) * h, 0);
    MP_UI_CreateMaskAtPos(2, 0, 1, 1, w, h, mask.data(), image.data(), 0.0f);
    EXPECT_EQ(mask, Plane(size_t(w) * h, 65535));
    const auto changed = halves(w, h, 10000, 30000);
    std::copy(changed.begin(), changed.end(), image.begin());  // a re-render into the same buffer
    MP_UI_CreateMaskAtPos(2, 0, 1, 1, w, h, mask.data(), image.data(), 0.0f);
    EXPECT_EQ(mask[size_t(h) * w - 1], 0);
    const unsigned short* prepared = MP_createmask_buffer;
    EXPECT_EQ(MP_UI_AllocCreateMaskBuffer(w, h, image.data(), 0), prepared);  // unchanged: reused
}

// The click is in the dark half, but the bright half is marked too: the pick compares the amount
// of detail, not the tone.
TEST_F(MaskAtPos, DetailPickMarksFlatAreasAwayFromTheEdge)
{
    const int w = 64, h = 16;
    const auto image = halves(w, h, 10000, 40000);
    Plane mask(size_t(w) * h, 0);
    EXPECT_EQ(MP_UI_CreateMaskAtPos(3, 0, 3, 3, w, h, mask.data(), image.data(), 0.0f), MP_SUCCESS);
    EXPECT_EQ(mask[0], 65535);                      // flat: no detail, like the clicked spot
    EXPECT_EQ(mask[size_t(h) * w - 1], 65535);
    EXPECT_EQ(mask[size_t(h / 2) * w + w / 2], 0);  // at the edge
}

// The prepared picture of a whole preparation, copied out.
Plane wholePreparation(const Plane& image, int w, int h, int type)
{
    // Releasing first forces a preparation from scratch. The call also leaves the global buffer
    // prepared for this image, which the update tests rely on even where they ignore the returned
    // copy.
    MP_UI_ReleaseCreateMaskBuffer();
    const unsigned short* buffer = MP_UI_AllocCreateMaskBuffer(w, h, image.data(), type);
    return buffer ? Plane(buffer, buffer + size_t(w) * h * 3) : Plane();
}

TEST_F(MaskAtPos, UpdatingAChangedAreaGivesTheBitsOfAWholePreparation)
{
    struct Area {
        int left, top, right, bottom;
    };
    // Corners and edges, a single pixel, a band across the bands' borders, rows past the picture, all of it.
    const int w = 67, h = 45;
    const Area areas[] = {{0, 0, 9, 7},   {60, 0, 67, 6},  {0, 39, 5, 45},  {58, 37, 67, 45}, {30, 0, 40, 3},
                          {0, 20, 4, 26}, {64, 18, 67, 30}, {33, 22, 34, 23}, {10, 5, 50, 40}, {20, -5, 30, 60},
                          {0, 0, w, h}};
    for (const int threads : {1, 8}) {
        MP_UI_SetThreadCountForTests(threads);
        for (const int type : {0, 1, 2}) {
            Plane image = randomImage(w, h, 70 + type);
            const Plane original = image;
            const Plane originalPrepared = wholePreparation(image, w, h, type);
            uint32_t seed = 90;
            for (const Area& a : areas) {
                SCOPED_TRACE(::testing::Message() << "threads " << threads << " type " << type << " area "
                                                  << a.left << "," << a.top << " - " << a.right << "," << a.bottom);
                // A stroke changes the area in place; the painter reports it.
                const Plane stroke = randomImage(w, h, ++seed);
                // Only the rows are clamped, because one area runs from -5 to 60 in a picture 45
                // high; the columns of every area lie inside. The update below still gets the
                // unclamped rows.
                for (int y = std::max(a.top, 0); y < std::min(a.bottom, h); ++y)
                    for (int i = a.left * 3; i < a.right * 3; ++i)
                        image[size_t(y) * w * 3 + i] = stroke[size_t(y) * w * 3 + i];
                ASSERT_EQ(MP_UI_UpdateCreateMaskBuffer(image.data(), w, h, a.left, a.top, a.right, a.bottom), 1);
                const Plane updated(MP_createmask_buffer, MP_createmask_buffer + image.size());
                // The copy above must be taken first, since this call releases the buffer and
                // prepares it again for the stroked picture.
                ASSERT_EQ(updated, wholePreparation(image, w, h, type));
                // Undo puts the area back: the update gives the original picture's preparation again.
                image = original;
                // The assignment copies equal-sized data into the existing storage, so the picture
                // keeps the address that the buffer was prepared for.
                ASSERT_EQ(MP_UI_UpdateCreateMaskBuffer(image.data(), w, h, a.left, a.top, a.right, a.bottom), 1);
                ASSERT_EQ(Plane(MP_createmask_buffer, MP_createmask_buffer + image.size()), originalPrepared);
                const unsigned short* kept = MP_createmask_buffer;
                EXPECT_EQ(MP_UI_AllocCreateMaskBuffer(w, h, image.data(), type), kept);  // a pick reuses it
            }
        }
    }
}

TEST_F(MaskAtPos, AWiderBlurOfALargerPictureUpdatesWithTheSameBits)
{
    // Three megapixels take the blur of radius 4; the detail preparation reaches one pixel further.
    const int w = 2000, h = 1500;
    Plane image = randomImage(w, h, 5);
    wholePreparation(image, w, h, 2);
    // The changed block covers columns 980 to 1019 and rows 700 to 759. The area passed to the
    // update ends one past them, at 1020 and 760.
    for (int y = 700; y < 760; ++y)
        for (int i = 0; i < 40 * 3; ++i)
            image[(size_t(y) * w + 980) * 3 + i] ^= 0x5A5A;
    ASSERT_EQ(MP_UI_UpdateCreateMaskBuffer(image.data(), w, h, 980, 700, 1020, 760), 1);
    const Plane updated(MP_createmask_buffer, MP_createmask_buffer + image.size());
    EXPECT_TRUE(updated == wholePreparation(image, w, h, 2));
}

TEST_F(MaskAtPos, AnotherPictureSizeOrNoBufferLeavesTheUpdateToTheNextPick)
{
    const int w = 20, h = 12;
    Plane image = randomImage(w, h, 3);
    EXPECT_EQ(MP_UI_UpdateCreateMaskBuffer(image.data(), w, h, 0, 0, 4, 4), 0);  // nothing prepared yet
    wholePreparation(image, w, h, 1);
    Plane other = image;
    // The content is equal but the address differs, and that alone makes it another picture. The
    // refusal keeps the old preparation, as the empty area below still returns 1.
    EXPECT_EQ(MP_UI_UpdateCreateMaskBuffer(other.data(), w, h, 0, 0, 4, 4), 0);  // a new picture
    EXPECT_EQ(MP_UI_UpdateCreateMaskBuffer(image.data(), w, h - 1, 0, 0, 4, 4), 0);  // another size
    EXPECT_EQ(MP_UI_UpdateCreateMaskBuffer(image.data(), w, h, 5, 5, 5, 9), 1);   // an empty area changes nothing
    // Without work memory the buffer goes, and the next pick prepares the whole picture.
    image[0] ^= 0xFFFF;
    MP_RefuseNextAllocations(1);
    EXPECT_EQ(MP_UI_UpdateCreateMaskBuffer(image.data(), w, h, 0, 0, 1, 1), 0);
    EXPECT_EQ(MP_createmask_buffer, nullptr);
    MP_RefuseNextAllocations(0);
    // Memory is available again, but an update does not prepare a picture by itself; it needs an
    // existing buffer to work on.
    EXPECT_EQ(MP_UI_UpdateCreateMaskBuffer(image.data(), w, h, 0, 0, 1, 1), 0);
}

// Positions outside the picture are moved to the nearest pixel and counted again, so the divisor
// stays 9 even in a corner. Red is (0 + 60 + 120 + 90) / 9 = 30, green 40 and blue 50.
TEST_F(MaskAtPos, MeanColourClampsItsBoxToTheImage)
{
    const std::vector<uint16_t> image = {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110};  // 2 x 2
    int r = -1, g = -1, b = -1;
    MP_CalcMeanColorAtPos(0, 0, 2, 2, image.data(), 1, &r, &g, &b);
    // 3 x 3 box at (0, 0): pixel (0, 0) four times, (1, 0) and (0, 1) twice, (1, 1) once.
    EXPECT_EQ(r, (4 * 0 + 2 * 30 + 2 * 60 + 90) / 9);
    EXPECT_EQ(g, (4 * 10 + 2 * 40 + 2 * 70 + 100) / 9);
    EXPECT_EQ(b, (4 * 20 + 2 * 50 + 2 * 80 + 110) / 9);
    // Without an image the outputs are overwritten with zeros; left alone, the earlier means would
    // add up to 120.
    MP_CalcMeanColorAtPos(0, 0, 2, 2, nullptr, 1, &r, &g, &b);
    EXPECT_EQ(r + g + b, 0);
}

}  // namespace
