#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>
#include <vector>

#include "engine/core/codes.h"
#include "engine/ops/merge/align.h"
#include "tests/engine/ops/merge/bracket_scene.h"
#include "tests/engine/ops/merge/merge_test_images.h"

namespace {

using merge_test::Image;

constexpr int kW = 160, kH = 120;

class AlignScrollTest : public ::testing::Test {
protected:
    merge_test::SettingsGuard guard;
    merge_test::Scene scene{11};
    Image reference = scene.render(kW, kH);
    std::vector<uint8_t> refBitmap = merge_test::referenceBitmap(reference);
    std::vector<uint8_t> scratch = std::vector<uint8_t>(MP_AlignScratchBytes(kW, kH));
    float before = -1.0f, after = -1.0f;
    int left = 99, top = 99, right = 99, bottom = 99;

    int scroll(Image& img, float radiusFactor = 1.0f, int group = -1, uint8_t* block = nullptr)
    {
        return AlignScroll(group, block ? block : scratch.data(), reference.data(), img.data(), kW, kH, 0.0f,
                           radiusFactor, &before, &after, &left, &top, &right, &bottom, refBitmap.data());
    }
};

// Content 5 pixels further right than in the reference, and darker: the level bitmaps still match.
Image shiftedRight(const merge_test::Scene& scene)
{
    return scene.render(kW, kH, [](float x, float y, float& sx, float& sy) { sx = x - 5.0f; sy = y; }, 0.6f);
}

TEST_F(AlignScrollTest, FindsAShiftOfFivePixels)
{
    Image img = shiftedRight(scene);
    const Image original = img;
    ASSERT_EQ(scroll(img), MP_SUCCESS);
    EXPECT_EQ(left, -5);
    EXPECT_EQ(top, 0);
    EXPECT_EQ(right, kW - 5);
    EXPECT_EQ(bottom, kH);
    EXPECT_LT(before, 0.9f);
    EXPECT_GT(after, 0.95f);
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW - 5; ++x)
            ASSERT_EQ(img.at(x, y, 1), original.at(x + 5, y, 1)) << x << "," << y;
        for (int x = kW - 5; x < kW; ++x)
            ASSERT_EQ(img.at(x, y, 1), original.at(kW - 1, y, 1)) << x << "," << y;
    }
}

// Soft gradients without noise, the moved frame at half the brightness: a fixed band excluded around
// the median would hide every contour's neighbourhood and leave the search a pixel off.
TEST(AlignScrollSoft, FindsTheShiftOfANoiseFreePairOfSoftGradients)
{
    merge_test::SettingsGuard guard;
    constexpr int w = 480, h = 360;
    const merge_test::Scene soft(2024, 48);
    const Image reference = soft.render(w, h);
    const std::vector<uint8_t> refBitmap = merge_test::referenceBitmap(reference);
    for (const auto& [dx, dy] : {std::pair{17, -11}, std::pair{-6, 9}}) {
        Image img = soft.render(w, h, [dx = dx, dy = dy](float x, float y, float& sx, float& sy) { sx = x - dx; sy = y - dy; },
                                0.5f);
        float before = 0, after = 0;
        int left = 0, top = 0, right = 0, bottom = 0;
        ASSERT_EQ(AlignScroll(-1, nullptr, reference.data(), img.data(), w, h, 0.0f, 1.0f, &before, &after, &left, &top,
                              &right, &bottom, refBitmap.data()),
                  MP_SUCCESS);
        EXPECT_EQ(left, -dx);
        EXPECT_EQ(top, -dy);
    }
}

TEST_F(AlignScrollTest, ResultDoesNotDependOnThreadsOrGroup)
{
    Image expected = shiftedRight(scene);
    MP_UI_SetThreadCountForTests(1);
    ASSERT_EQ(scroll(expected), MP_SUCCESS);
    for (int threads : {3, 8})
        for (int group : {0, 12}) {
            MP_UI_SetThreadCountForTests(threads);
            Image img = shiftedRight(scene);
            ASSERT_EQ(scroll(img, 1.0f, group), MP_SUCCESS);
            EXPECT_EQ(img.px, expected.px) << threads << " threads, group " << group;
        }
}

TEST_F(AlignScrollTest, AllocatesItsOwnScratchWhenNoneIsGiven)
{
    Image img = shiftedRight(scene);
    ASSERT_EQ(AlignScroll(-1, nullptr, reference.data(), img.data(), kW, kH, 0.0f, 1.0f, &before, &after, &left,
                          &top, &right, &bottom, refBitmap.data()),
              MP_SUCCESS);
    EXPECT_EQ(left, -5);
}

TEST_F(AlignScrollTest, FindsAVerticalShift)
{
    Image img = scene.render(kW, kH, [](float x, float y, float& sx, float& sy) { sx = x; sy = y + 3.0f; });
    ASSERT_EQ(scroll(img), MP_SUCCESS);
    EXPECT_EQ(top, 3);
    EXPECT_EQ(bottom, kH + 3);
    EXPECT_EQ(left, 0);
}

// Vertical stripes of uneven widths, the same on every row: the horizontal move is found exactly, but
// every vertical offset then matches equally well. Of tied offsets the nearer one wins, so the frame is
// not moved up or down at all.
TEST_F(AlignScrollTest, TiedOffsetsOfVerticalStripesTakeTheNearestOne)
{
    // Stripe widths 3 to 10 in no repeating order, so no horizontal period ties with the true move.
    constexpr int kMargin = 16;
    std::vector<uint16_t> column(kW + 2 * kMargin);
    for (int x = 0, k = 0, bright = 0; x < int(column.size()); ++k, bright ^= 1)
        for (int n = 3 + (k * 5 + k * k) % 8; n > 0 && x < int(column.size()); --n)
            column[size_t(x++)] = bright ? 52000 : 9000;
    auto stripes = [&](int shift) {
        Image img = merge_test::uniform(kW, kH, 0);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                for (int c = 0; c < 3; ++c)
                    img.px[(size_t(y) * kW + x) * 3 + c] = column[size_t(x - shift + kMargin)];
        return img;
    };
    reference = stripes(0);
    refBitmap = merge_test::referenceBitmap(reference);
    Image img = stripes(3);
    ASSERT_EQ(scroll(img), MP_SUCCESS);
    EXPECT_EQ(left, -3);
    EXPECT_EQ(right, kW - 3);
    EXPECT_EQ(top, 0);
    EXPECT_EQ(bottom, kH);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW - 3; ++x)
            ASSERT_EQ(img.at(x, y, 0), reference.at(x, y, 0)) << x << "," << y;
}

TEST_F(AlignScrollTest, UniformGreyHasNoStructure)
{
    for (uint16_t grey : {0, 30000, 65535}) {
        Image img = merge_test::uniform(kW, kH, grey);
        EXPECT_EQ(scroll(img), MP_NOSTRUCTURE) << grey;
        EXPECT_EQ(img.px, merge_test::uniform(kW, kH, grey).px);
        EXPECT_EQ(left, 0);
        EXPECT_EQ(right, kW);
    }
}

TEST_F(AlignScrollTest, IdenticalImageIsAlreadyEqual)
{
    Image img = reference;
    EXPECT_EQ(scroll(img), MP_ALREADYEQUAL);
    EXPECT_EQ(before, 1.0f);
    EXPECT_EQ(left, 0);
    EXPECT_EQ(top, 0);
    EXPECT_EQ(right, kW);
    EXPECT_EQ(bottom, kH);
    EXPECT_EQ(img.px, reference.px);
}

TEST_F(AlignScrollTest, RadiusFactorZeroFindsNothing)
{
    Image img = shiftedRight(scene);
    const Image original = img;
    EXPECT_EQ(scroll(img, 0.0f), MP_NOIMPROVEMENT);
    EXPECT_EQ(img.px, original.px);
}

TEST_F(AlignScrollTest, MissingInputs)
{
    Image img = shiftedRight(scene);
    EXPECT_EQ(AlignScroll(-1, scratch.data(), nullptr, img.data(), kW, kH, 0, 1, &before, &after, &left, &top,
                          &right, &bottom, refBitmap.data()),
              MP_ZEROPOINTER);
    EXPECT_EQ(AlignScroll(-1, scratch.data(), reference.data(), nullptr, kW, kH, 0, 1, &before, &after, &left,
                          &top, &right, &bottom, refBitmap.data()),
              MP_ZEROPOINTER);
    EXPECT_EQ(AlignScroll(-1, scratch.data(), reference.data(), img.data(), 0, kH, 0, 1, &before, &after, &left,
                          &top, &right, &bottom, refBitmap.data()),
              MP_ZEROPOINTER);
    EXPECT_EQ(AlignScroll(-1, scratch.data(), reference.data(), img.data(), kW, kH, 0, 1, &before, &after, &left,
                          &top, &right, &bottom, nullptr),
              MP_OUTOFMEMORY);
    EXPECT_EQ(img.px, shiftedRight(scene).px);
}

}  // namespace

namespace {

// A bracket of a scene of known radiance (units where the middle frame clips at 1), defined at every
// whole position: a sun-lit sky with soft clouds in the upper third (2 .. 3.6, clipped by the middle
// frame), a dark interior with a faint chequer at the lower left, uniform wall strips and colour patches
// at the lower right, all over a mild texture. It is taken at -2, 0 and +2 EV through a gamma-2.2
// camera that clips at 1, with noise tied to the scene position, so that a frame taken with its content
// moved by (dx, dy) is the unmoved frame shifted by exactly that. Large flat areas and soft gradients
// make neighbouring offsets nearly as good as the true one.
class Bracket {
public:
    static constexpr int kW = 600, kH = 500;

    static float radiance(int x, int y, int c)
    {
        auto cells = [](int v, int n) { return v >= 0 ? v / n : (v - n + 1) / n; };
        const float texture = 1.0f + 0.1f * bracket::valueNoise(float(x), float(y), 9.0f, 5);
        float e;
        if (y < kH / 3) {
            const float cloud = 0.5f + 0.5f * std::sin(x * 0.09f) * std::cos(y * 0.13f);
            e = (2.0f + 1.6f * cloud) * (c == 2 ? 1.0f : 0.9f);
        } else if (x < kW / 2) {
            e = (0.004f + 0.016f * float((cells(x, 25) + cells(y, 25)) & 1)) * (1.0f + 0.1f * c);
        } else if (y < kH * 2 / 3) {
            e = (cells(x, 50) & 1) == 0 ? 0.08f : 0.3f;
        } else {
            static const float patch[3][3] = {{0.4f, 0.1f, 0.1f}, {0.1f, 0.4f, 0.1f}, {0.1f, 0.1f, 0.4f}};
            e = patch[((cells(x, 40) % 3) + 3) % 3][c];
        }
        return e * texture;
    }

    // Camera noise, about 0.003 of full scale, from a hash of the scene position.
    static float noise(int x, int y, int c, unsigned seed)
    {
        float sum = 0.0f;
        for (unsigned k = 0; k < 4; ++k) {
            uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + (seed * 4 + k) * 2246822519u +
                         uint32_t(c) * 3266489917u;
            h = (h ^ (h >> 13)) * 1274126177u;
            sum += float((h ^ (h >> 16)) & 0xffff) / 65535.0f;
        }
        return (sum - 2.0f) * 0.0052f;
    }

    // The frame at relative exposure t whose content lies dx further right and dy further down.
    static Image frame(float t, int dx, int dy)
    {
        Image img = merge_test::uniform(kW, kH, 0);
        const unsigned seed = t < 0.5f ? 1 : t > 2.0f ? 3 : 2;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                for (int c = 0; c < 3; ++c) {
                    const int sx = x - dx, sy = y - dy;
                    const float z = std::pow(radiance(sx, sy, c) * t, 1.0f / 2.2f) + noise(sx, sy, c, seed);
                    img.px[(size_t(y) * kW + x) * 3 + c] = uint16_t(std::lround(std::clamp(z, 0.0f, 1.0f) * 65535.0f));
                }
        return img;
    }
};

// The bracket with its dark frame moved by (-4, -2) and its bright frame by (+7, +3), and a few more
// offsets (odd, negative, one on the edge of the search radius of quality level 0), are brought back
// onto the middle frame exactly, at every quality level: the offset found is the true one, and inside
// the overlap the aligned frame is the unmoved frame pixel for pixel.
TEST(AlignScrollBracket, RecoversWholePixelShiftsExactlyAtEveryQualityLevel)
{
    merge_test::SettingsGuard guard;
    constexpr int kW = Bracket::kW, kH = Bracket::kH;
    const Image middle = Bracket::frame(1.0f, 0, 0);
    const std::vector<uint8_t> refBitmap = merge_test::referenceBitmap(middle);
    const float kDark = 0.25f, kBright = 4.0f;
    MP_UI_SetAlignQuality(0);
    const int edge = int(float(kW + kH) * 0.5f * MP_align_scroll_radius);
    struct Case {
        float exposure;
        int dx, dy;
    };
    const Case cases[] = {{kDark, -4, -2}, {kBright, 7, 3}, {kDark, -9, 5}, {kBright, 3, -11}, {kBright, -1, 1},
                          {kDark, edge, -3}};
    const Image dark = Bracket::frame(kDark, 0, 0), bright = Bracket::frame(kBright, 0, 0);
    std::vector<Image> movedFrames;
    for (const Case& c : cases)
        movedFrames.push_back(Bracket::frame(c.exposure, c.dx, c.dy));
    std::vector<uint8_t> scratch(MP_AlignScratchBytes(kW, kH));
    for (int quality = 0; quality <= 4; ++quality) {
        MP_UI_SetAlignQuality(quality);
        for (size_t k = 0; k < std::size(cases); ++k) {
            const auto [exposure, dx, dy] = cases[k];
            Image img = movedFrames[k];
            float before = 0, after = 0;
            int left = 0, top = 0, right = 0, bottom = 0;
            const int result = AlignScroll(-1, scratch.data(), middle.data(), img.data(), kW, kH, 0.0f, 1.0f, &before,
                                           &after, &left, &top, &right, &bottom, refBitmap.data());
            SCOPED_TRACE(testing::Message() << "quality " << quality << ", exposure " << exposure << ", shift (" << dx
                                            << ", " << dy << "), found (" << -left << ", " << -top << "), match "
                                            << before << " -> " << after);
            ASSERT_EQ(result, MP_SUCCESS);
            ASSERT_EQ(left, -dx);
            ASSERT_EQ(top, -dy);
            EXPECT_EQ(right, kW - dx);
            EXPECT_EQ(bottom, kH - dy);
            const Image& still = exposure == kDark ? dark : bright;
            int differing = 0;
            for (int y = std::max(0, -dy); y < kH - std::max(0, dy); ++y)
                for (int x = std::max(0, -dx); x < kW - std::max(0, dx); ++x)
                    differing += img.at(x, y, 1) != still.at(x, y, 1);
            EXPECT_EQ(differing, 0);
        }
    }
}

}  // namespace
