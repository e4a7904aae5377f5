// Crop and subtitle compositing: the pixel rectangle, the picture size rule, the exact text blend, the
// untouched pixels away from the text, a crop at the image edge and a memory failure.
#include <gtest/gtest.h>

#include <QPainter>
#include <vector>

#include "engine/core/buffers.h"
#include "gui/base/progress_report.h"
#include "model/loading/crop_compose.h"
#include "model/model_services.h"

namespace {

// The generator starts from a fixed seed, so each run gives the same pixels and a failure can be
// repeated. Rows are packed without padding, three samples to a pixel.
std::vector<uint16_t> Noise(int width, int height)
{
    std::vector<uint16_t> pixels(size_t(width) * size_t(height) * 3);
    uint32_t seed = 12345;
    for (uint16_t& v : pixels) {
        seed = seed * 1664525u + 1013904223u;
        // The upper half of the state is taken because the low bits of a generator that wraps at
        // 2^32 repeat after short periods.
        v = uint16_t(seed >> 16);
    }
    return pixels;
}

// Paints a white block in the middle of the device: the text's stand-in, with known pixels.
void BlockPainter(QPainter& painter, const SCropData&)
{
    // The block follows the size of the device: on 30 x 30 it starts at column 15 - 3 = 12 and row
    // 15 - 2 = 13, which gives columns 12..17 and rows 13..16.
    const int w = painter.device()->width();
    const int h = painter.device()->height();
    painter.fillRect(QRect(w / 2 - 3, h / 2 - 2, 6, 4), Qt::white);
}

// A crop description with these edges and ratio, the edges as given (not clamped).
SCropData CropOf(float left, float top, float right, float bottom, float ratio)
{
    SCropData crop;
    crop.fLeft = left;
    crop.fTop = top;
    crop.fRight = right;
    crop.fBottom = bottom;
    crop.fAspectRatio = ratio;
    return crop;
}

// Points to the first of the pixel's three samples. The width must be that of the image passed in:
// a composed crop is packed to its own width, so indexing it with the source width would land in
// the wrong row.
const uint16_t* At(const std::vector<uint16_t>& image, int width, int x, int y)
{
    return &image[(size_t(y) * size_t(width) + size_t(x)) * 3];
}

}  // namespace

TEST(CropCompose, PixelRectangleOfFractionsAndAspectRatios)
{
    const struct {
        float left, top, right, bottom, ratio;
        int width, height;
        // The order here is left, right, top, bottom, unlike the left, top, right, bottom of the
        // fractions above. Right and bottom lie one past the last pixel, so a full 100 x 50
        // picture ends at 100 and 50.
        SCropRect expected;
    } cases[] = {
        {0.0f, 0.0f, 1.0f, 1.0f, -1.0f, 100, 50, {0, 100, 0, 50}},
        {0.25f, 0.1f, 0.75f, 0.9f, -1.0f, 100, 50, {25, 75, 5, 45}},
        // square: the longer side is cut about the centre
        {0.0f, 0.0f, 1.0f, 1.0f, 1.0f, 100, 50, {25, 75, 0, 50}},
        // 1:1 wanted of a tall picture: top and bottom cut
        {0.0f, 0.0f, 1.0f, 1.0f, 1.0f, 40, 100, {0, 40, 30, 70}},
        // 4:1 wider than 2:1: top and bottom cut to width / 4
        {0.0f, 0.0f, 1.0f, 1.0f, 4.0f, 100, 50, {0, 100, 12, 37}},
        // a fraction beyond the image is clamped
        {-0.5f, 0.0f, 2.0f, 1.0f, -1.0f, 10, 10, {0, 10, 0, 10}},
    };
    for (const auto& c : cases) {
        // A ratio of -1 leaves the rectangle as the edges give it. With 4:1 on 100 x 50 the height
        // becomes 100 / 4 = 25, and the 25 spare rows are split as 12 above and 13 below, hence
        // rows 12 to 37.
        const SCropData crop = CropOf(c.left, c.top, c.right, c.bottom, c.ratio);
        const SCropRect r = CalcCropPixelRect(crop, c.width, c.height);
        EXPECT_EQ(r.left, c.expected.left);
        EXPECT_EQ(r.right, c.expected.right);
        EXPECT_EQ(r.top, c.expected.top);
        EXPECT_EQ(r.bottom, c.expected.bottom);
    }
}

// Edges in the wrong order are swapped and a collapsed side keeps one pixel, before and after a ratio.
TEST(CropCompose, InvertedOrCollapsedEdgesGiveAProperRectangle)
{
    const struct {
        float left, top, right, bottom, ratio;
        SCropRect expected;
    } cases[] = {
        {0.8f, 0.0f, 0.2f, 1.0f, -1.0f, {20, 80, 0, 100}},
        {0.0f, 0.9f, 1.0f, 0.1f, -1.0f, {0, 100, 10, 90}},
        {0.5f, 0.5f, 0.5f, 0.5f, -1.0f, {50, 51, 50, 51}},
        {1.0f, 1.0f, 1.0f, 1.0f, -1.0f, {99, 100, 99, 100}},
        {0.9f, 0.6f, 0.1f, 0.4f, 1.0f, {40, 60, 40, 60}},
        {0.5f, 0.0f, 0.5f, 1.0f, 2.0f, {50, 51, 49, 50}},
    };
    for (const auto& c : cases) {
        const SCropData crop = CropOf(c.left, c.top, c.right, c.bottom, c.ratio);
        // The fifth case shows the order of the steps: the swapped edges give 80 x 20 pixels, then
        // 1:1 cuts the width to 20 about the centre, 40 to 60. In the last case one column at 2:1
        // would be half a row high, so the height is held at one. Edges at 1.0 step back to pixel
        // 99 to stay inside the image.
        const SCropRect r = CalcCropPixelRect(crop, 100, 100);
        EXPECT_EQ(r.left, c.expected.left) << c.left << " " << c.right << " ratio " << c.ratio;
        EXPECT_EQ(r.right, c.expected.right);
        EXPECT_EQ(r.top, c.expected.top);
        EXPECT_EQ(r.bottom, c.expected.bottom);
        EXPECT_GE(r.Width(), 1);
    }
}

TEST(CropCompose, SubtitlePictureIsHalvedUntilQImageTakesIt)
{
    const struct {
        int cw, ch, sw, sh, factor;
    } cases[] = {{40000, 2000, 20000, 1000, 2}, {3000, 2000, 3000, 2000, 1}, {32767, 16384, 32767, 16384, 1},
                 {30000, 30000, 15000, 15000, 2}, {140000, 3, 17500, 1, 8}};
    for (const auto& c : cases) {
        int sw = 0, sh = 0;
        EXPECT_EQ(SubtitlePictureSize(c.cw, c.ch, sw, sh), c.factor) << c.cw << "x" << c.ch;
        EXPECT_EQ(sw, c.sw);
        EXPECT_EQ(sh, c.sh);
    }
}

TEST(CropCompose, EmptySubtitleOnlyCrops)
{
    const int width = 31, height = 17;
    const std::vector<uint16_t> image = Noise(width, height);
    SCropData crop;
    crop.fLeft = 0.2f;
    crop.fRight = 0.8f;
    crop.fTop = 0.3f;
    crop.fBottom = 1.0f;
    std::vector<uint16_t> composed;
    int cw = 0, ch = 0;
    // The painter would draw its block if its output were used, so the comparison below also shows
    // that an empty text keeps the painter out of the result.
    ASSERT_EQ(ComposeCropAndSubtitle(image.data(), width, height, crop, &BlockPainter, composed, cw, ch),
              ECropOutcome::kCropped);
    // The expected position comes from the same function that the rectangle tests check against
    // fixed numbers, so this test covers only the copying.
    const SCropRect r = CalcCropPixelRect(crop, width, height);
    ASSERT_EQ(cw, r.Width());
    ASSERT_EQ(ch, r.Height());
    for (int y = 0; y < ch; ++y)
        for (int x = 0; x < cw; ++x)
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(At(composed, cw, x, y)[c], At(image, width, x + r.left, y + r.top)[c]) << x << "," << y;
}

TEST(CropCompose, TextIsWhiteOverTheDarkenedPixelAndFarPixelsAreCopied)
{
    // The crop clamped to the right and bottom edges of the image.
    const int width = 60, height = 40;
    // Noise makes neighbouring pixels differ, so a copy shifted by a row or column would not pass
    // unnoticed.
    const std::vector<uint16_t> image = Noise(width, height);
    SCropData crop;
    crop.fLeft = 0.5f;
    crop.fTop = 0.25f;
    // The painter ignores the crop data, so the text only has to be non-empty to switch the
    // subtitle on.
    crop.strText = QStringLiteral("x");
    std::vector<uint16_t> composed;
    int cw = 0, ch = 0;
    ASSERT_EQ(ComposeCropAndSubtitle(image.data(), width, height, crop, &BlockPainter, composed, cw, ch),
              ECropOutcome::kCropped);
    ASSERT_EQ(cw, 30);
    ASSERT_EQ(ch, 30);
    // The block covers crop columns 12..17 and rows 13..16.
    int text = 0, far = 0;
    for (int y = 0; y < ch; ++y)
        for (int x = 0; x < cw; ++x) {
            const uint16_t* k = At(composed, cw, x, y);
            // The crop starts at 0.5 * 60 = 30 and 0.25 * 40 = 10, which is the offset back into
            // the source.
            const uint16_t* s = At(image, width, x + 30, y + 10);
            const bool inBlock = x >= 12 && x < 18 && y >= 13 && y < 17;
            // The shadow may reach 5 pixels beyond the block on each side, here columns 7..22 and
            // rows 8..21.
            const bool nearBlock = x >= 12 - 5 && x < 18 + 5 && y >= 13 - 5 && y < 17 + 5;
            for (int c = 0; c < 3; ++c) {
                if (inBlock) {
                    // The weights 76 and 180 add up to 256, so a white source stays 65535 and the
                    // sum fits 32 bits. A source sample of 40000 becomes 14836300 >> 8 = 57954.
                    ASSERT_EQ(k[c], uint16_t((uint32_t(s[c]) * 76u + 65535u * 180u) >> 8)) << x << "," << y;
                } else if (!nearBlock) {
                    ASSERT_EQ(k[c], s[c]) << x << "," << y;
                } else {
                    ASSERT_LE(k[c], s[c]) << "the shadow only darkens";
                }
            }
            text += inBlock;
            far += !nearBlock;
        }
    // The counts keep the loop from passing with a branch never entered: 6 x 4 = 24 text pixels,
    // and 900 - 16 * 14 = 676 far ones.
    EXPECT_EQ(text, 24);
    EXPECT_GT(far, 0);
}

TEST(CropCompose, BackgroundBoxFadesOutInFourRings)
{
    const int width = 200, height = 200;
    std::vector<uint16_t> image(size_t(width) * height * 3, 40000);
    SCropData crop;
    crop.strText = QStringLiteral("x");
    crop.bBackground = true;
    // A tall text: columns 97..102, rows 65..134, so the box margin (69 / 6)^0.8 + 1 = 8 reaches beyond
    // the 5 pixels of the shadow.
    const SubtitlePainter tall = [](QPainter& painter, const SCropData&) {
        // The shadow ends at column 92, so the columns checked below are darkened by the box
        // alone.
        painter.fillRect(QRect(97, 65, 6, 70), Qt::white);
    };
    std::vector<uint16_t> composed;
    int cw = 0, ch = 0;
    ASSERT_EQ(ComposeCropAndSubtitle(image.data(), width, height, crop, tall, composed, cw, ch), ECropOutcome::kCropped);
    // Left of the text on row 100: column 89 lies in all four passes, 86 only in the last, 85 in none.
    uint16_t expected = 40000;
    for (int x = 85; x <= 89; ++x) {
        EXPECT_EQ(At(composed, cw, x, 100)[0], expected) << "column " << x;
        // Each pass truncates, so the value is stepped and not taken from a power: 40000, 37500,
        // 35156, 32958, 30898. One multiplication by (240 / 256)^4 would give 30899.
        expected = uint16_t((uint32_t(expected) * 240u) >> 8);
    }
}

TEST(CropCompose, MemoryFailurePostsAnErrorAndLeavesTheImageWhole)
{
    const int width = 8, height = 8;
    const std::vector<uint16_t> image = Noise(width, height);
    SCropData crop;
    crop.fRight = 0.5f;
    int kind = -1;
    // The observer holds a reference to the local kind, so it has to be removed before the test
    // ends. A kind still at -1 means that no save message came.
    SetMessageObserver([&](int code, const QString&, int value) {
        if (code == CATEGORY_SAVE) kind = value;
    });
    std::vector<uint16_t> composed;
    int cw = 0, ch = 0;
    MP_RefuseNextAllocations(1);
    // This is EXPECT and not ASSERT, because an early return would leave the refusal and the
    // observer in place for later tests.
    EXPECT_EQ(ComposeCropAndSubtitle(image.data(), width, height, crop, &BlockPainter, composed, cw, ch),
              ECropOutcome::kNoMemory);
    // Clears a refusal that was not used up, which would otherwise hit an allocation of a later
    // test.
    MP_RefuseNextAllocations(0);
    SetMessageObserver(nullptr);
    EXPECT_EQ(kind, 2);
    EXPECT_TRUE(composed.empty());
}

// ---- The crop description

TEST(CropDescription, FreshEqualsResetExceptTheImageProportions)
{
    // The fields are first moved away from their defaults, so one that Reset passes over shows up
    // in the comparisons below.
    SCropData edited;
    edited.ratio.fValueA = 1.5f;
    edited.ratio.fValueB = 1.0f;
    edited.bInUse = true;
    edited.SetRect(0.1f, 0.2f, 0.8f, 0.9f);
    edited.fAspectRatio = 1.5f;
    edited.fHelpLineRatio = SCropData::kThirds;
    edited.bCenterMarking = edited.bCenterCrop = edited.bFlipX = edited.bFlipY = true;
    edited.iHelpLineKind = SCropData::eLINES_SPIRAL;
    edited.ratio.Set(3.0f, 2.0f, 34);
    edited.strText = QStringLiteral("Sommer");
    edited.strFontFamily = QStringLiteral("Courier");
    edited.iSizeStep = 2;
    edited.bBottom = false;
    edited.bBackground = true;
    edited.Reset();

    const SCropData fresh;
    EXPECT_FALSE(edited.bInUse);
    EXPECT_EQ(edited.fLeft, fresh.fLeft);
    EXPECT_EQ(edited.fTop, fresh.fTop);
    EXPECT_EQ(edited.fRight, 1.0f);
    EXPECT_EQ(edited.fBottom, 1.0f);
    EXPECT_EQ(edited.fAspectRatio, -1.0f);
    EXPECT_EQ(edited.fHelpLineRatio, -1.0f);
    EXPECT_FALSE(edited.bCenterMarking || edited.bCenterCrop || edited.bFlipX || edited.bFlipY);
    EXPECT_EQ(edited.iHelpLineKind, fresh.iHelpLineKind);
    EXPECT_EQ(edited.ratio.iEntry, 0);
    EXPECT_EQ(edited.ratio.fWidth, 1.0f);
    EXPECT_EQ(edited.ratio.fHeight, 1.0f);
    EXPECT_TRUE(edited.strText.isEmpty());
    EXPECT_EQ(edited.strFontFamily, fresh.strFontFamily);
    EXPECT_EQ(edited.iSizeStep, 1);
    EXPECT_TRUE(edited.bBottom);
    EXPECT_FALSE(edited.bBackground);
    // Value A and value B keep the proportions of the image the window was reset for.
    EXPECT_EQ(edited.ratio.fValueA, 1.5f);
    EXPECT_EQ(fresh.ratio.fValueA, 1.0f);
    EXPECT_EQ(fresh.ratio.fValueB, 1.0f);

    // A copy keeps them too, so entry 1 of a copied description still means that image.
    edited.ratio.SetRatio(CAspectRatio::eIMAGE);
    // Choosing the image entry has just replaced the 1:1 left by Reset with values A and B, 1.5 to
    // 1.
    const SCropData copy = edited;
    EXPECT_EQ(copy.ratio.fValueA, 1.5f);
    EXPECT_EQ(copy.ratio.fWidth, 1.5f);
    EXPECT_EQ(copy.ratio.fHeight, 1.0f);
}

TEST(CropDescription, AspectNumbersAreClampedAndListedEntriesGiveTheirNumbers)
{
    struct SCase {
        float width, height;
        int entry;
        float wantWidth, wantHeight;
    };
    // Both numbers are held within 1 to 999.99 one by one, while the entry is stored as given: 0.5
    // rises to 1 and 1500 drops to 999.99.
    const SCase cases[] = {{-1.0f, -1.0f, 0, 1.0f, 1.0f}, {0.5f, 1500.0f, 7, 1.0f, 999.99f}, {3.0f, 2.0f, 2, 3.0f, 2.0f}};
    for (const SCase& c : cases) {
        CAspectRatio ratio;
        ratio.Set(c.width, c.height, c.entry);
        EXPECT_EQ(ratio.iEntry, c.entry);
        EXPECT_EQ(ratio.fWidth, c.wantWidth);
        EXPECT_EQ(ratio.fHeight, c.wantHeight);
    }
    // The float nearest to 999.99 lies slightly below it, so a comparison with the double 999.99
    // would fail.
    EXPECT_EQ(double(CAspectRatio::kMaximum), 999.989990234375);

    struct SEntry {
        int entry;
        float width, height;
    };
    const SEntry entries[] = {{3, 10, 7},    {18, 20, 30},  {20, 3, 4},          {21, 6, 6},     {38, 29.7f, 21},
                              {47, 10, 16.18f}, {53, 10.16f, 15.24f}, {56, 3, 2}, {71, 16, 25}, {2, 1, 1}};
    for (const SEntry& e : entries) {
        CAspectRatio ratio;
        ratio.SetRatio(e.entry);
        EXPECT_EQ(ratio.iEntry, e.entry);
        EXPECT_EQ(ratio.fWidth, e.width) << e.entry;
        EXPECT_EQ(ratio.fHeight, e.height) << e.entry;
    }
    CAspectRatio outside;
    // Entry 71 is still listed and 72 is not. An unlisted entry leaves iEntry at its old 19 but
    // sets the width to -1, so iEntry alone does not tell that the choice failed.
    outside.Set(4, 3, 19);
    outside.SetRatio(72);
    EXPECT_EQ(outside.iEntry, 19);
    EXPECT_EQ(outside.fWidth, -1.0f);
}
