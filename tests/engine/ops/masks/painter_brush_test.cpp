#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "engine/core/boxblur.h"
#include "engine/core/settings/calc.h"
#include "engine/ops/masks/painter_brush.h"
#include "painter_test_util.h"

namespace {

using namespace painter_test;
constexpr int S = MP_BRUSH_SIZE;
constexpr int C = MP_BRUSH_CENTRE;

uint16_t* stamp() { return MP_UI_GetBrushStampBuffer(); }
uint16_t cell(int i, int j) { return stamp()[size_t(j) * S + i]; }
void fillStamp(uint16_t v) { std::fill(stamp(), stamp() + size_t(S) * S, v); }

std::vector<uint16_t> flatImage(int w, int h, uint16_t v) { return std::vector<uint16_t>(size_t(w) * h * 3, v); }

struct Brush : PainterFixture {};

TEST_F(Brush, ApplyingTheStampMovesValuesByTheFourteenBitWeightTwicePerCall)
{
    struct Case {
        const char* what;
        uint16_t stampValue, start;
        int op;  // 0 paint, 1 erase, 2 paint to 32768
        int calls;
        uint16_t expected;
    };
    const Case cases[] = {
        {"paint once from 0", 65535, 0, 0, 1, 49146},
        {"painting stops below full", 65535, 0, 0, 300, 65533},
        {"erase once from full", 65535, 65535, 1, 1, 16387},
        {"erasing reaches 0", 65535, 65535, 1, 300, 0},
        {"paint to level once", 65535, 0, 2, 1, 24573},
        {"values above the level stay", 65535, 40000, 2, 5, 40000},
        {"stamp 7 paints nothing", 7, 1000, 0, 5, 1000},
        {"stamp 7 erases nothing", 7, 1000, 1, 5, 1000},
    };
    for (const auto& c : cases) {
        fillStamp(c.stampValue);
        Plane mask(9, c.start);
        for (int k = 0; k < c.calls; ++k) {
            if (c.op == 0)
                MP_UI_PaintMaskAtPos(1, 1, 3, 3, mask.data());
            else if (c.op == 1)
                MP_UI_EraseMaskAtPos(1, 1, 3, 3, mask.data());
            else
                MP_UI_PaintMaskAtPosToLevel(1, 1, 3, 3, mask.data(), 32768 + 65536);  // low 16 bits count
        }
        EXPECT_EQ(mask, Plane(9, c.expected)) << c.what;
    }
}

TEST_F(Brush, OnlyTheCellsOverTheImageChangeAtCornersAndFarOutside)
{
    fillStamp(65535);
    const int w = 800, h = 760;
    Plane mask(size_t(w) * h, 0);
    MP_UI_PaintMaskAtPos(0, 0, w, h, mask.data());
    for (int y = 0; y < h; y += 7)
        for (int x = 0; x < w; x += 7)
            ASSERT_EQ(mask[size_t(y) * w + x], (x < 707 && y < 707) ? 49146 : 0) << x << "," << y;
    Plane untouched(size_t(w) * h, 5);
    for (auto [x, y] : {std::pair{-707, 10}, {10, -707}, {w + 707, 10}, {10, h + 707}}) {
        MP_UI_PaintMaskAtPos(x, y, w, h, untouched.data());
        MP_UI_SmoothMaskAtPos(x, y, w, h, untouched.data());
    }
    EXPECT_EQ(untouched, Plane(size_t(w) * h, 5));
}

TEST_F(Brush, GeometryOfSizeEdgeAndSoftness)
{
    struct Case {
        float size, edge, softness;
        int radius, rays, threshold, blurRadius, blurPasses;
    };
    const Case cases[] = {
        {0.0f, 0.0f, 0.0f, 1, 6, 65536, 0, 0},
        {1.0f, 0.0009f, 1.0f, 705, 4429, 65536, 70, 2},
        {1.0f, 0.001f, 0.0f, 705, 4429, 12582, 0, 0},
        {1.0f, 1.0f, 0.0f, 705, 4429, 20, 0, 0},
        {1.0f, 0.5f, 0.0f, 705, 4429, 2021, 0, 0},
        {1.0f, 0.1f, 0.0f, 705, 4429, 5869, 0, 0},
        {100.5f / 705.0f, 0.0f, 0.2f, 100, 628, 65536, 0, 0},
    };
    for (const auto& c : cases) {
        const MP_BrushGeometry g = MP_BrushGeometryOf(c.size, c.edge, c.softness);
        EXPECT_EQ(g.radius, c.radius) << c.size;
        EXPECT_EQ(g.rays, c.rays) << c.size;
        EXPECT_EQ(g.threshold, c.threshold) << c.edge;
        EXPECT_EQ(g.blurRadius, c.blurRadius) << c.softness;
        EXPECT_EQ(g.blurPasses, c.blurPasses) << c.softness;
    }
}

TEST_F(Brush, WithoutEdgesRaysFallLinearlyAndTheRegionIsAParabola)
{
    const auto image = flatImage(2000, 2000, 30000);
    MP_UI_CreateBrushStamp(1, 1000, 1000, 2000, 2000, image.data(), 1.0f, 1.0f, 0.0f, 0.0f);
    EXPECT_EQ(cell(C, C), 65535);
    for (int d : {100, 300, 600}) {
        const double expected = 65535.0 * (1.0 - d / 705.0);
        // The loss per step is trunc(65536 / L), a little below the exact share.
        EXPECT_NEAR(cell(C + d, C), expected, 800.0) << d;
        EXPECT_NEAR(cell(C, C - d), expected, 800.0) << d;
    }
    EXPECT_EQ(cell(C + 600, C + 600), 0);

    MP_UI_CreateBrushStamp(2, 1000, 1000, 2000, 2000, image.data(), 1.0f, 1.0f, 0.0f, 0.0f);
    EXPECT_EQ(cell(C, C), 65535);
    const double o = 705.0 * 705.0;
    for (int d : {1, 200, 500, 704}) {
        const double expected = 65535.0 * (1.0 - d * double(d) / o);
        EXPECT_NEAR(cell(C + d, C), expected, 2.0) << d;
        EXPECT_NEAR(cell(C, C + d), expected, 2.0) << d;
    }
    EXPECT_EQ(cell(C + 705, C), 0);
    EXPECT_EQ(cell(C + 706, C), 0);
    EXPECT_EQ(cell(C + 600, C + 600), 0);  // outside the disc
}

// A dark image with a bright ring of radius 100 around (300, 300).
std::vector<uint16_t> ringImage(int w, int h)
{
    auto image = flatImage(w, h, 5000);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double r = std::hypot(x - 300.0, y - 300.0);
            if (r >= 98.0 && r <= 102.0)
                for (int c = 0; c < 3; ++c)
                    image[(size_t(y) * w + x) * 3 + c] = 60000;
        }
    return image;
}

TEST_F(Brush, AnEdgeRingKeepsTheRegionInsideAndShortensTheRays)
{
    const auto image = ringImage(600, 600);
    MP_UI_CreateBrushStamp(2, 300, 300, 600, 600, image.data(), 0.5f, 1.0f, 0.5f, 0.0f);
    EXPECT_GT(cell(C + 50, C), 60000);
    EXPECT_EQ(cell(C + 150, C), 0);
    EXPECT_EQ(cell(C, C - 200), 0);
    MP_UI_CreateBrushStamp(1, 300, 300, 600, 600, image.data(), 0.5f, 1.0f, 0.5f, 0.0f);
    const uint16_t inside = cell(C + 50, C);
    EXPECT_GT(inside, 0);
    EXPECT_EQ(cell(C + 200, C), 0);
    MP_UI_CreateBrushStamp(1, 300, 300, 600, 600, image.data(), 0.5f, 1.0f, 0.0f, 0.0f);
    EXPECT_GT(cell(C + 200, C), 0);  // without edges the ring does not stop the rays
}

TEST_F(Brush, RayStampIsTheSameForOneAndEightWorkers)
{
    auto image = ringImage(900, 700);
    for (size_t i = 0; i < image.size(); i += 97)
        image[i] = static_cast<uint16_t>((i * 2654435761u) >> 16);
    std::vector<Plane> stamps;
    for (int threads : {1, 3, 8}) {
        MP_UI_SetThreadCountForTests(threads);
        MP_UI_CreateBrushStamp(1, 310, 290, 900, 700, image.data(), 0.6f, 0.8f, 0.3f, 0.5f);
        stamps.emplace_back(stamp(), stamp() + size_t(S) * S);
    }
    EXPECT_EQ(stamps[0], stamps[1]);
    EXPECT_EQ(stamps[0], stamps[2]);
}

TEST_F(Brush, SoftnessBlursTheStampWithTheBoxBlur)
{
    const auto image = flatImage(1500, 1500, 20000);
    MP_UI_CreateBrushStamp(2, 750, 750, 1500, 1500, image.data(), 1.0f, 1.0f, 0.0f, 0.0f);
    Plane expected(stamp(), stamp() + size_t(S) * S);
    Plane work(expected.size());
    MP_MT_BoxBlurUShortBuf(70, 2, S, S, expected.data(), expected.data(), 2, 2, work.data());
    MP_UI_CreateBrushStamp(2, 750, 750, 1500, 1500, image.data(), 1.0f, 1.0f, 0.0f, 1.0f);
    EXPECT_EQ(Plane(stamp(), stamp() + size_t(S) * S), expected);
}

// The softness blur takes small radii its own way; the stamp must be the engine's box blur of the stamp
// without softness, whatever the square the build blurs (the whole window or a smaller one around the
// brush), for per-pass radii 1 to 8 and beyond, one pass and two.
TEST_F(Brush, SoftnessOfEveryRadiusIsTheBoxBlurOfTheSharpStamp)
{
    struct Case {
        int type;
        float size, softness;
        int radius, passes;  // of the softness blur, as the geometry gives them
    };
    const Case cases[] = {
        {2, 1.0f, 0.2f, 6, 2},   {1, 1.0f, 0.2f, 6, 2},   {2, 1.0f, 0.37f, 15, 2}, {2, 1.0f, 0.4f, 17, 2},
        {2, 1.0f, 0.42f, 19, 2}, {2, 0.3f, 0.6f, 9, 2},   {1, 0.09f, 1.0f, 6, 2},  {2, 0.05f, 0.7f, 2, 2},
        {2, 0.05f, 0.45f, 1, 1}, {2, 0.5f, 0.45f, 10, 2}, {1, 0.02f, 1.0f, 1, 1},
    };
    const int w = 900, h = 700;
    const auto image = ringImage(w, h);
    MP_UI_SetThreadCountForTests(3);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " size " << c.size << " softness " << c.softness);
        const MP_BrushGeometry g = MP_BrushGeometryOf(c.size, 0.3f, c.softness);
        ASSERT_EQ(g.blurRadius, c.radius);
        ASSERT_EQ(g.blurPasses, c.passes);
        MP_UI_CreateBrushStamp(c.type, 450, 350, w, h, image.data(), c.size, 1.0f, 0.3f, 0.0f);
        Plane expected(stamp(), stamp() + size_t(S) * S);
        Plane work(expected.size());
        MP_MT_BoxBlurUShortBuf(g.blurRadius, g.blurPasses, S, S, expected.data(), expected.data(), 2, 2, work.data());
        MP_UI_CreateBrushStamp(c.type, 450, 350, w, h, image.data(), c.size, 1.0f, 0.3f, c.softness);
        EXPECT_EQ(Plane(MP_UI_BrushStamp(), MP_UI_BrushStamp() + size_t(S) * S), expected);
    }
}

// A picture with gradients, noise, a bright ring and blocks of stripes: edges of every strength.
std::vector<uint16_t> busyImage(int w, int h)
{
    std::vector<uint16_t> image(size_t(w) * h * 3);
    uint32_t state = 12345;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            state = state * 1664525u + 1013904223u;
            const double r = std::hypot(x - 300.0, y - 300.0);
            for (int c = 0; c < 3; ++c) {
                int v = 8000 + x * 20 + y * 10 * c + int((state >> (8 + c * 4)) & 1023);
                if (r >= 96.0 && r <= 104.0)
                    v = 60000 - c * 3000;
                if ((x / 37 + y / 53) % 5 == 0 && x > 500)
                    v += 20000;
                image[(size_t(y) * w + x) * 3 + c] = uint16_t(std::min(v, 65535));
            }
        }
    return image;
}

uint64_t fingerprint(const uint16_t* p, size_t n)
{
    uint64_t h = 1469598103934665603ull;
    for (size_t i = 0; i < n; ++i) {
        h ^= p[i];
        h *= 1099511628211ull;
    }
    return h;
}

// Fingerprints of the stamp and of a mask painted, erased to a level and smoothed with it, taken from the
// build that filled the whole window for every brush: building only the brush's square, the rays in
// wedges of their own and the region's values after its growth give the same bits. Brushes of every
// size, edge and softness, in the middle, at the corners and at the border of the picture, built one
// after the other so that each starts from what the last one left.
TEST_F(Brush, StampsAndTheirStrokesKeepTheirBits)
{
    struct Case {
        int type, x, y;
        float size, opacity, edge, softness;
        uint64_t stamp, mask;
    };
    const Case cases[] = {
        {1, 450, 350, 1.0f, 1.0f, 0.3f, 0.2f, 0xab9cf52386851685ull, 0x9065f89b93ca74d8ull},
        {2, 450, 350, 1.0f, 1.0f, 0.3f, 0.2f, 0x8b9da5f699f0f8bdull, 0xbb8efda7f64fd19eull},
        {1, 450, 350, 0.2f, 0.8f, 0.0f, 0.0f, 0x361da4856b0b8670ull, 0x63e4bfbc33c4d4d1ull},
        {2, 450, 350, 0.2f, 0.8f, 0.0f, 0.0f, 0x0ec98775402a01efull, 0x209c718f7983e0a8ull},
        {1, 310, 290, 0.6f, 0.8f, 0.7f, 0.5f, 0xbae44577c0d6357dull, 0x9533d86e07b09481ull},
        {2, 310, 290, 0.6f, 0.8f, 0.7f, 0.5f, 0x593d7d631533fa29ull, 0xfc496d789009b5deull},
        {1, 3, 4, 0.05f, 1.0f, 0.5f, 1.0f, 0xf5b5a3bb9252667eull, 0x70971f110617bd09ull},
        {2, 3, 4, 0.05f, 1.0f, 0.5f, 1.0f, 0xd6ee9601aa3d27f5ull, 0x1660092240e82669ull},
        {1, 899, 699, 0.35f, 0.6f, 1.0f, 0.3f, 0x34d1d887e40fff55ull, 0x048f2673996ff441ull},
        {2, 899, 699, 0.35f, 0.6f, 1.0f, 0.3f, 0x138a2d6efcac2fdcull, 0x72278818f8018926ull},
        {1, 100, 600, 0.0f, 1.0f, 0.2f, 0.0f, 0xb433d600a3a88076ull, 0x5731ddc31e30d347ull},
        {2, 100, 600, 0.0f, 1.0f, 0.2f, 0.0f, 0x00648b0672f9be12ull, 0xa73775e069dbb47full},
        {1, 500, 20, 0.9f, 0.5f, 0.05f, 0.9f, 0x26c3ce081ee9540cull, 0xde76b45cd890808bull},
        {2, 500, 20, 0.9f, 0.5f, 0.05f, 0.9f, 0x3d6deef019a7c32eull, 0x0abc2b622b9e6803ull},
        {1, 640, 330, 0.012f, 1.0f, 0.4f, 1.0f, 0xe8f029039f28ae92ull, 0x6e1cef35cba640efull},
        {2, 640, 330, 0.012f, 1.0f, 0.4f, 1.0f, 0xdb73ae9ab98e7522ull, 0xe66fed24f4359155ull},
    };
    const int w = 900, h = 700;
    const auto image = busyImage(w, h);
    // Three workers: the rays run in wedges of their own (one worker traces them straight into the stamp,
    // which RayStampIsTheSameForOneAndEightWorkers compares).
    MP_UI_SetThreadCountForTests(3);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " at " << c.x << "," << c.y << " size " << c.size);
        MP_UI_CreateBrushStamp(c.type, c.x, c.y, w, h, image.data(), c.size, c.opacity, c.edge, c.softness);
        EXPECT_EQ(fingerprint(MP_UI_BrushStamp(), size_t(S) * S), c.stamp);
        Plane mask(size_t(w) * h);
        for (size_t i = 0; i < mask.size(); ++i)
            mask[i] = uint16_t((i * 7919) % 65536);
        MP_UI_PaintMaskAtPos(c.x, c.y, w, h, mask.data());
        MP_UI_EraseMaskAtPosToLevel(c.x + 7, c.y - 3, w, h, mask.data(), 20000);
        MP_UI_SmoothMaskAtPos(c.x - 5, c.y + 2, w, h, mask.data());
        EXPECT_EQ(fingerprint(mask.data(), mask.size()), c.mask);
    }
}

// A build keeps the smoothed window and edge map of the last one while the image under the brush is the
// same. After a build elsewhere, or on a picture changed in place in the same buffer, the stamp must be
// the one a build from scratch gives (made after a build of another size, which keeps nothing).
TEST_F(Brush, AStampFollowsTheImageUnderItWhenTheBrushMovesOrThePictureChanges)
{
    struct Case {
        const char* what;
        int dx, dy;
        bool paintOver;
    };
    const Case cases[] = {
        {"same place, picture unchanged", 0, 0, false},
        {"moved by three pixels", 3, 0, false},
        {"moved by one row", 0, 1, false},
        {"same place, picture painted over", 0, 0, true},
    };
    const int w = 900, h = 700, x = 450, y = 350;
    const auto original = busyImage(w, h);
    MP_UI_SetThreadCountForTests(3);
    for (const auto& c : cases) {
        for (int type : {1, 2}) {
            SCOPED_TRACE(testing::Message() << c.what << ", type " << type);
            auto image = original;
            MP_UI_CreateBrushStamp(type, x, y, w, h, image.data(), 0.2f, 1.0f, 0.5f, 0.3f);
            if (c.paintOver)
                for (int row = y - 40; row < y + 40; ++row)
                    std::fill_n(image.begin() + (size_t(row) * w + x + 20) * 3, 6 * 3, uint16_t(64000));
            MP_UI_CreateBrushStamp(type, x + c.dx, y + c.dy, w, h, image.data(), 0.2f, 1.0f, 0.5f, 0.3f);
            const Plane kept(stamp(), stamp() + size_t(S) * S);
            MP_UI_CreateBrushStamp(type, x, y, w, h, image.data(), 0.05f, 1.0f, 0.5f, 0.3f);
            MP_UI_CreateBrushStamp(type, x + c.dx, y + c.dy, w, h, image.data(), 0.2f, 1.0f, 0.5f, 0.3f);
            EXPECT_EQ(kept, Plane(stamp(), stamp() + size_t(S) * S));
        }
    }
    // The painted bar lies in the brush's way: the stamp differs from the one over the original picture.
    auto image = original;
    MP_UI_CreateBrushStamp(2, x, y, w, h, image.data(), 0.2f, 1.0f, 0.5f, 0.3f);
    const Plane before(stamp(), stamp() + size_t(S) * S);
    for (int row = y - 40; row < y + 40; ++row)
        std::fill_n(image.begin() + (size_t(row) * w + x + 20) * 3, 6 * 3, uint16_t(64000));
    MP_UI_CreateBrushStamp(2, x, y, w, h, image.data(), 0.2f, 1.0f, 0.5f, 0.3f);
    EXPECT_NE(before, Plane(stamp(), stamp() + size_t(S) * S));
}

// Under a cancel request the task pool starts no bands, so a build then makes no edge map; the next
// build of that brush over the same window must not take what the edge map holds for its own.
TEST_F(Brush, ABuildUnderACancelRequestLeavesNothingTheNextBuildKeeps)
{
    const int w = 900, h = 700, x = 450, y = 350;
    const auto image = busyImage(w, h);
    MP_UI_SetThreadCountForTests(3);
    MP_UI_CreateBrushStamp(1, x, y, w, h, image.data(), 0.3f, 1.0f, 0.5f, 0.3f);
    MP_UI_CreateBrushStamp(1, x, y, w, h, image.data(), 0.2f, 1.0f, 0.5f, 0.3f);
    MP_UI_SetCancelCalculation(1);
    MP_UI_CreateBrushStamp(1, x, y, w, h, image.data(), 0.25f, 1.0f, 0.5f, 0.3f);
    MP_UI_SetCancelCalculation(0);
    MP_UI_CreateBrushStamp(1, x, y, w, h, image.data(), 0.25f, 1.0f, 0.5f, 0.3f);
    const Plane after(stamp(), stamp() + size_t(S) * S);
    MP_UI_CreateBrushStamp(1, x, y, w, h, image.data(), 0.05f, 1.0f, 0.5f, 0.3f);
    MP_UI_CreateBrushStamp(1, x, y, w, h, image.data(), 0.25f, 1.0f, 0.5f, 0.3f);
    EXPECT_EQ(after, Plane(stamp(), stamp() + size_t(S) * S));
}

TEST_F(Brush, ScaleBySizeFollowsTheSquareRootOfTheImageShareOf24Megapixels)
{
    EXPECT_FLOAT_EQ(MP_UI_ScaleBySize(0.8f, 6000, 4000), 0.8f);
    EXPECT_FLOAT_EQ(MP_UI_ScaleBySize(0.8f, 12000, 8000), 0.8f);
    EXPECT_FLOAT_EQ(MP_UI_ScaleBySize(0.8f, 3000, 2000), 0.4f);
}

TEST_F(Brush, SmoothingBlendsWithTheBoxMeanOfTheUnchangedCopy)
{
    fillStamp(65535);
    const int w = 40, h = 30;
    Plane uniform(size_t(w) * h, 12345);
    MP_UI_SmoothMaskAtPos(20, 15, w, h, uniform.data());
    EXPECT_EQ(uniform, Plane(size_t(w) * h, 12345));

    Plane mask(size_t(w) * h);
    for (size_t i = 0; i < mask.size(); ++i)
        mask[i] = static_cast<uint16_t>((i * 7919) % 65536);
    const Plane before = mask;
    MP_UI_SmoothMaskAtPos(20, 15, w, h, mask.data());
    const int r = 4, wgt = 65535 >> 3;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int sum = 0, count = 0;
            for (int yy = std::max(y - r, 0); yy <= std::min(y + r, h - 1); ++yy)
                for (int xx = std::max(x - r, 0); xx <= std::min(x + r, w - 1); ++xx, ++count)
                    sum += before[size_t(yy) * w + xx];
            const int m = before[size_t(y) * w + x];
            ASSERT_EQ(mask[size_t(y) * w + x], ((16384 - wgt) * m + (sum / count) * wgt) >> 14) << x << "," << y;
        }
    fillStamp(7);
    const Plane kept = mask;
    MP_UI_SmoothMaskAtPos(20, 15, w, h, mask.data());
    EXPECT_EQ(mask, kept);
}

// The region's growth as the build runs it (direct cells by quadrant, then the cells behind edges) must
// reach the cells of the plain wave-by-wave growth: on maps of random blocked cells around the density at
// which free cells stop joining up, with the centre blocked too, and with fronts so small that waves drop
// cells (the build then grows wave by wave itself). Behind a wall three columns right of the centre, with
// a gap 50 rows down, the cells grown around it and the direct ones fit a front of 134 on their own but
// not together.
TEST_F(Brush, TheRegionGrowsToTheSameCellsAsWaveByWave)
{
    struct Case {
        int radius;
        double blocked;  // share of the disc's cells
        int capacity;
        bool centreBlocked;
        bool wall;
    };
    const Case cases[] = {
        {705, 0.0, 11311, false, false}, {705, 0.1, 11311, false, false}, {705, 0.38, 11311, false, false},
        {705, 0.41, 11311, true, false}, {300, 0.3, 60, false, false},    {300, 0.45, 11311, false, false},
        {40, 0.2, 11311, true, false},   {2, 0.0, 11311, false, false},   {1, 0.5, 4, false, false},
        {200, 0.0, 16, false, false},    {200, 0.25, 40, false, false},   {60, 0.0, 134, false, true},
        {60, 0.0, 140, false, true},
    };
    MP_UI_SetThreadCountForTests(3);
    std::mt19937 rng(7);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "radius " << c.radius << " blocked " << c.blocked << " capacity "
                                        << c.capacity << (c.wall ? " wall" : ""));
        std::vector<uint8_t> map(size_t(S) * S, 1);
        std::bernoulli_distribution blocked(c.blocked);
        for (int j = C - c.radius; j <= C + c.radius; ++j)
            for (int i = C - c.radius; i <= C + c.radius; ++i)
                if ((i - C) * (i - C) + (j - C) * (j - C) <= c.radius * c.radius)
                    map[size_t(j) * S + i] = blocked(rng) || (c.wall && i == C + 3 && (j < C + 50 || j > C + 52));
        map[size_t(C) * S + C] = c.centreBlocked ? 1 : 0;
        auto plain = map;
        MP_BrushGrowRegionForTests(plain.data(), c.radius, c.capacity, true);
        MP_BrushGrowRegionForTests(map.data(), c.radius, c.capacity, false);
        EXPECT_EQ(map, plain);
        EXPECT_GT(std::count(plain.begin(), plain.end(), uint8_t(2)), 0);
    }
}

TEST_F(Brush, TinyImagesAndCornerBrushesStayInBounds)
{
    for (auto [w, h] : {std::pair{1, 1}, {3, 2000}}) {
        const auto image = flatImage(w, h, 40000);
        for (auto [x, y] : {std::pair{0, 0}, {w - 1, h - 1}, {w - 1, 0}, {0, h - 1}}) {
            for (int type : {1, 2}) {
                MP_UI_CreateBrushStamp(type, x, y, w, h, image.data(), 0.2f, 1.0f, 0.5f, 1.0f);
                Plane mask(size_t(w) * h, 0);
                MP_UI_PaintMaskAtPos(x, y, w, h, mask.data());
                EXPECT_GT(mask[size_t(y) * w + x], 0) << w << "x" << h << " type " << type;
                MP_UI_SmoothMaskAtPos(x, y, w, h, mask.data());
                MP_UI_EraseMaskAtPosToLevel(x, y, w, h, mask.data(), 0);
            }
        }
    }
}

}  // namespace
