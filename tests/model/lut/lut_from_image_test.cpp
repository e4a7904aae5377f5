// The LUT made from a picture's colours: the look of a grey picture, a picture whose channels span the
// whole range, no type selected, the title of a path, the thumbnail's size (also for very wide
// pictures) and the same lattice for one and eight workers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "engine/core/settings/calc.h"
#include "model/lut/lut_from_image.h"

namespace {

using lut_from_image::kWorkPixels;

// Every pixel grey, levels spread over the range.
std::vector<uint16_t> GreyPicture()
{
    std::vector<uint16_t> p(size_t(3) * kWorkPixels);
    // The factor is odd, so 65536 successive values of i give each 16-bit level once before the
    // sequence repeats.
    for (int i = 0; i < kWorkPixels; ++i) p[size_t(3 * i)] = p[size_t(3 * i + 1)] = p[size_t(3 * i + 2)] = uint16_t((i * 7919) & 0xFFFF);
    return p;
}

// Each channel on its own even ramp over 0..65535 (shuffled against the others, so the colours are
// saturated and vary).
std::vector<uint16_t> EvenPicture()
{
    std::vector<uint16_t> p(size_t(3) * kWorkPixels);
    for (int i = 0; i < kWorkPixels; ++i) {
        // Maps 0..kWorkPixels - 1 evenly onto 0..65535; the largest k still stays below 65536. The
        // 64-bit type keeps the product from overflowing.
        const auto level = [](int64_t k) { return uint16_t(k * 65536 / kWorkPixels); };
        p[size_t(3 * i)] = level(i);
        // Multiplying modulo the pixel count only reorders the ramp, as long as the factor shares
        // no divisor with kWorkPixels. The channel then keeps the same even spread of levels as
        // red.
        p[size_t(3 * i + 1)] = level((int64_t(i) * 7919) % kWorkPixels);
        p[size_t(3 * i + 2)] = level((int64_t(i) * 104729) % kWorkPixels);
    }
    return p;
}

// Runs both stages, analysis and lattice. The size n goes into the analysis only, and BuildLattice
// takes it from there, so the buffer must be sized with the same n. The start value -1 lies
// outside 0..1 and makes an entry that was never written stand out.
std::vector<float> Build(const std::vector<uint16_t>& picture, int n, int types)
{
    const lut_from_image::SAnalysis a = lut_from_image::Analyse(picture.data(), kWorkPixels, n);
    std::vector<float> lattice(size_t(3) * n * n * n, -1.0f);
    lut_from_image::BuildLattice(a, types, lattice.data());
    return lattice;
}

TEST(LUTFromImage, GreyPictureGivesLumaForEveryColourInTypesTwoAndThree)
{
    const int n = 17;
    const auto picture = GreyPicture();
    // The lattice of type 1 serves as the reference: the other two types must give, in all three
    // channels, the luma of its entry at the same place.
    const auto tone = Build(picture, n, lut_from_image::eType1);
    for (const int types : {int(lut_from_image::eType2), int(lut_from_image::eType3)}) {
        SCOPED_TRACE(types);
        const auto look = Build(picture, n, types);
        for (size_t e = 0; e < look.size(); e += 3) {
            // The weights add up to 1, so an entry that is already grey keeps its value.
            const float luma = 0.299f * tone[e] + 0.587f * tone[e + 1] + 0.114f * tone[e + 2];
            for (size_t c = 0; c < 3; ++c) ASSERT_NEAR(look[e + c], luma, 1e-5f) << "entry " << e / 3;
        }
    }
}

TEST(LUTFromImage, ChannelsSpanningTheRangeGiveANearIdentityToneLattice)
{
    const int n = 17;
    const auto look = Build(EvenPicture(), n, lut_from_image::eType1);
    float worst = 0.0f;
    for (int b = 0; b < n; ++b)
        for (int g = 0; g < n; ++g)
            for (int r = 0; r < n; ++r) {
                const float* e = &look[size_t(3) * (r + n * (g + n * b))];
                const float expected[3] = {float(r) / (n - 1), float(g) / (n - 1), float(b) / (n - 1)};
                for (int c = 0; c < 3; ++c) worst = std::max(worst, std::abs(e[c] - expected[c]));
            }
    // Neighbouring points are 1 / 16 = 0.0625 apart, so the limit allows less than a sixth of a
    // lattice step.
    EXPECT_LT(worst, 0.01f);
}

TEST(LUTFromImage, NoTypeGivesABlackLattice)
{
    const auto look = Build(EvenPicture(), 5, 0);
    // Build fills the buffer with -1, so zeros here prove that the lattice is written even when no
    // type is selected.
    EXPECT_TRUE(std::all_of(look.begin(), look.end(), [](float v) { return v == 0.0f; }));
}

TEST(LUTFromImage, SameLatticeForOneAndEightWorkers)
{
    std::mt19937 random(7);
    std::vector<uint16_t> picture(size_t(3) * kWorkPixels);
    for (uint16_t& v : picture) v = uint16_t(random());
    const int types = lut_from_image::eType1 | lut_from_image::eType3;
    // The count outlives this test, so it is put back after the two runs.
    const int before = MP_UI_GetThreadCount();
    MP_UI_SetThreadCountForTests(1);
    const auto one = Build(picture, 25, types);
    MP_UI_SetThreadCountForTests(8);
    const auto eight = Build(picture, 25, types);
    MP_UI_SetThreadCountForTests(before);
    // Compared without a tolerance: the way the work is split must not change even the last bit of
    // a float.
    EXPECT_EQ(one, eight);
}

TEST(LUTFromImage, TitleIsTheFileNameWithoutItsLastExtension)
{
    // Only the last dot starts an extension, a backslash separates folders as a slash does, and a
    // path that ends in a separator has an empty title.
    const struct {
        const char* path;
        const char* title;
    } cases[] = {
        {"/pictures/holiday.photo.jpg", "holiday.photo"},
        {"C:\\pictures\\beach.tif", "beach"},
        {"/pictures/noextension", "noextension"},
        {"/pictures/", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(lut_from_image::TitleOfPath(QString::fromUtf8(c.path)), QString::fromUtf8(c.title)) << c.path;
}

TEST(LUTFromImage, ThumbnailKeepsTheAspectAtTheHeightOfTheScreenClass)
{
    const struct {
        int width, height, screenValue;
        int expectedWidth, expectedHeight;
    } cases[] = {
        {6000, 4000, 80, 240, 160},
        {6000, 4000, 250, 367, 245},
        {4000, 6000, 150, 130, 195},
    };
    for (const auto& c : cases) {
        const QSize size = lut_from_image::ThumbnailSize(c.width, c.height, c.screenValue);
        EXPECT_NEAR(size.width(), c.expectedWidth, 1) << c.width << " x " << c.height << " / " << c.screenValue;
        EXPECT_NEAR(size.height(), c.expectedHeight, 1) << c.width << " x " << c.height << " / " << c.screenValue;
    }
}

TEST(LUTFromImage, VeryWidePictureKeepsItsThumbnailWithinTheBuffer)
{
    for (const int screenValue : {80, 150, 250}) {
        // At a height of 160 the true aspect of 10000 : 1 would need 1,600,000 columns, about 1 GB
        // at four bytes per pixel. The height is kept, so the width is what has to give way.
        const QSize size = lut_from_image::ThumbnailSize(100000, 10, screenValue);
        EXPECT_NEAR(size.height(), screenValue / 2 + 120, 1) << screenValue;
        EXPECT_LE(int64_t(size.width()) * size.height() * 4, lut_from_image::kThumbnailBytes) << screenValue;
        // The cut must still leave a wide strip and not collapse the width to a few pixels.
        EXPECT_GT(size.width(), 1000);
    }
}

}  // namespace
