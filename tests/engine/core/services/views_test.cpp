/*
 * Renders tiny synthetic 16-bit RGB images into 32-bit view buffers and compares chosen pixels
 * with words worked out by hand. The buffers start out filled with a sentinel, so a pixel that the
 * renderer must leave alone can be told from one it has drawn. Several tests change state shared
 * by the whole process, such as the gamma, the running flag, a texture slot or the gain table, and
 * put it back at their end, so a new early exit between the two would affect later tests.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/codes.h"
#include "engine/core/curves.h"
#include "engine/core/services/views.h"
#include "engine/core/settings/calc.h"
#include "engine/core/settings/image.h"
#include "engine/core/settings/style.h"
#include "engine/core/shapes.h"
#include "engine/core/texslots.h"
#include "engine/core/vectorclones.h"

namespace {

// The top byte is 0x12 while drawn pixels are expected with 0xFF there, so an opaque pixel can't
// be mistaken for an untouched one.
constexpr uint32_t kSentinel = 0x12345678u;

// Components must lie in 0 to 255: nothing is masked, so a larger value would spill into the next
// channel.
uint32_t rgbWord(int r, int g, int b) { return 0xFF000000u | uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b); }
uint32_t greyWord(int c) { return rgbWord(c, c, c); }

std::vector<uint16_t> uniformImage(int w, int h, uint16_t r, uint16_t g, uint16_t b)
{
    // The cast comes first so that the whole product is computed in size_t rather than int.
    std::vector<uint16_t> img(size_t(w) * h * 3);
    for (size_t i = 0; i < img.size(); i += 3) {
        img[i] = r;
        img[i + 1] = g;
        img[i + 2] = b;
    }
    return img;
}

TEST(ViewLetterbox, FitsWidthOrHeightAndCentres)
{
    // Right and bottom are exclusive. A 200 x 100 image in a 100 x 100 view shrinks to 100 x 50,
    // which leaves 50 rows to share: 25 above, the image in rows 25 to 74, and so bottom = 75.
    struct Case {
        int W, H, w, h;
        MP_FitRect expected;
    } cases[] = {
        {100, 50, 200, 100, {0, 0, 100, 50}},   // same aspect: fills the height, no margins
        {100, 100, 200, 100, {0, 25, 100, 75}}, // wider image: bars above and below
        {100, 100, 50, 100, {25, 0, 75, 100}},  // taller image: bars left and right
        {7, 5, 0, 3, {0, 0, 0, 0}},             // empty image
    };
    for (const Case& c : cases) {
        const MP_FitRect r = MP_CalcLetterbox(c.W, c.H, c.w, c.h);
        EXPECT_EQ(r.left, c.expected.left) << c.W << "x" << c.H << " " << c.w << "x" << c.h;
        EXPECT_EQ(r.top, c.expected.top);
        EXPECT_EQ(r.right, c.expected.right);
        EXPECT_EQ(r.bottom, c.expected.bottom);
    }
    // These variants return the same rectangle as fractions of the view, so row 25 of 100 becomes
    // 0.25.
    float l, t, r, b;
    EXPECT_EQ(MP_CalcFitRect(100, 100, 200, 100, &l, &t, &r, &b), 1);
    EXPECT_FLOAT_EQ(t, 0.25f);
    EXPECT_FLOAT_EQ(b, 0.75f);
    EXPECT_EQ(MP_CalcFitRectF(100, 100, 50, 100, &l, &t, &r, &b), 1);
    EXPECT_FLOAT_EQ(l, 0.25f);
    EXPECT_FLOAT_EQ(r, 0.75f);
    EXPECT_FLOAT_EQ(b, 1.0f);
}

TEST(CropView, DimsTheEdgeOutsideTheCropAndKeepsMarginsInBackground)
{
    MP_UI_SetBackgroundColor(0x101820);
    const int W = 8, H = 4;
    // The image is as high as the view, so it is drawn at scale 1 and the two spare columns become
    // one margin on each side.
    const auto img = uniformImage(6, 4, 0x8000, 0x4000, 0x2000);  // fitted at columns 1..6
    std::vector<uint32_t> pic(W * H, kSentinel);
    EXPECT_EQ(MP_RenderCropView(W, H, pic.data(), 6, 4, img.data(), 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr),
              1);
    // The dimmed grey weights red, green and blue 1:2:1 and is then averaged with 32: (128 + 128 +
    // 32) / 4 = 72, and (72 + 32) / 2 = 52.
    const uint32_t bright = rgbWord(0x80, 0x40, 0x20), dim = greyWord(((0x80 + 2 * 0x40 + 0x20) / 4 + 32) / 2);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            // Even with the crop spanning the full image, 0 to 1 in both directions, the outermost
            // pixel ring of the fitted image is expected dim. That leaves columns 2 to 5 of rows 1
            // and 2 bright.
            uint32_t expected = dim;
            if (x == 0 || x == W - 1)
                expected = 0xFF101820u;
            else if (x >= 2 && x <= 5 && y >= 1 && y <= 2)
                expected = bright;
            EXPECT_EQ(pic[y * W + x], expected) << x << "," << y;
        }

    // Asking only for the rectangle draws nothing; a missing image reports -1.
    std::vector<uint32_t> untouched(W * H, kSentinel);
    float l, t, r, b;
    // Passing the output pointers turns the call into a query. The fitted image covers columns 1
    // to 6 of 8, hence 1/8 and, with the exclusive right edge, 7/8.
    EXPECT_EQ(MP_RenderCropView(W, H, untouched.data(), 6, 4, img.data(), 0, 0, 1, 1, &l, &t, &r, &b), 1);
    EXPECT_EQ(untouched, std::vector<uint32_t>(W * H, kSentinel));
    EXPECT_FLOAT_EQ(l, 1.0f / 8);
    EXPECT_FLOAT_EQ(r, 7.0f / 8);
    // Without an image the call returns 0, and the two null outputs are accepted beside the two
    // that receive -1.
    EXPECT_EQ(MP_RenderCropView(W, H, untouched.data(), 6, 4, nullptr, 0, 0, 1, 1, &l, &t, nullptr, nullptr), 0);
    EXPECT_EQ(l, -1.0f);
    EXPECT_EQ(t, -1.0f);
}

TEST(GeometryView, OverlayHalvesTheImageAndAddsShapeOpacity)
{
    // The odd size gives the view a true centre pixel at (4, 4), where the centred shape is
    // sampled.
    const int W = 9, H = 9;
    const auto img = uniformImage(9, 9, 0x8000, 0x8000, 0x8000);
    std::vector<float> none(256, 0.0f), shape(256, 0.0f);
    const float hard[8] = {1, 0.2f, 0.2f, 0, 0.5f, 1, 0.5f, 0.5f};  // additive, hard, opaque, centred
    std::copy(hard, hard + 8, shape.begin());
    // The shape's opacity at the centre pixel, from the local shapes themselves.
    MP_Params record{};
    std::copy(hard, hard + 8, record.p[0]);
    // The record is prepared for the same 9 x 9 size at which its opacity is then read and the
    // view is drawn.
    ASSERT_EQ(MP_prepareGeometry(W, H, 0, &record), MP_SUCCESS);
    const int centreOpacity = int(65535.0f * MP_calcGeometryMethodOpacity(4, 4, W, H, 0, &record));
    // With an opacity of zero the full-strength case would expect black everywhere and could no
    // longer show that the shape is drawn.
    ASSERT_GT(centreOpacity, 0);
    // At strength 0.5 the image keeps a weight of 128 / 256 and is halved once more: 128 x 0x8000
    // >> 17 = 32, against 128 for the plain image. At full strength the image drops out, so the
    // corner outside the shape is 0.
    struct Case {
        const float* shapes;
        float strength;
        int centre, corner;
    } cases[] = {
        {nullptr, 1.0f, 0x80, 0x80},                            // no overlay: the plain image
        {none.data(), 0.5f, (128 * 0x8000) >> 17, (128 * 0x8000) >> 17},  // no shape in use
        {shape.data(), 1.0f, centreOpacity >> 9, 0},            // full strength: the opacity alone
    };
    for (const Case& c : cases) {
        std::vector<uint32_t> pic(W * H, kSentinel);
        ASSERT_EQ(MP_RenderGeometryView(W, H, pic.data(), 9, 9, img.data(), c.shapes, 256, c.strength), 1);
        EXPECT_EQ(pic[4 * W + 4], greyWord(c.centre)) << c.strength;
        EXPECT_EQ(pic[0], greyWord(c.corner)) << c.strength;
    }
    // While this flag is set the renderer returns 0 and leaves the buffer alone. The checks that
    // follow don't end the test on failure, so the flag is cleared in either case.
    MP_UI_SetCalculationRunning(1);
    std::vector<uint32_t> pic(W * H, kSentinel);
    EXPECT_EQ(MP_RenderGeometryView(W, H, pic.data(), 9, 9, img.data(), nullptr, 0, 1), 0);
    EXPECT_EQ(pic[0], kSentinel);
    MP_UI_SetCalculationRunning(0);
}

TEST(TextureThumbnail, DrawsEachDisplayKind)
{
    const int slot = 77, W = 16, H = 16;
    // Kind 2 expects each sample raised by 0x7FFF and then shifted by 9, so green is 0x4000 +
    // 0x7FFF = 0xBFFF, giving 95. Kind 7 draws nothing, yet the call still returns 1.
    struct Case {
        int kind;
        uint32_t expected;
    } cases[] = {{0, greyWord(0x40)},
                 {1, rgbWord(0x80, 0x40, 0x20)},
                 {2, rgbWord(0xFFFF >> 9, 0xBFFF >> 9, 0x9FFF >> 9)},
                 {3, greyWord(0xC000 >> 9)},
                 {4, rgbWord(0x80, 0x40, 0x20)},
                 {7, kSentinel}};
    for (const Case& c : cases) {
        ASSERT_EQ(MP_UI_AllocTexture(slot, 2, 2, 6, c.kind), MP_SUCCESS);
        const auto img = uniformImage(2, 2, 0x8000, 0x4000, 0x2000);
        // The data pointer is fetched again after each allocation because the slot is allocated
        // anew for every kind. The 12 samples copied take 24 bytes, which is 2 x 2 pixels of 6
        // bytes.
        std::copy(img.begin(), img.end(), static_cast<uint16_t*>(MP_GetTextureData(slot)));
        std::vector<uint32_t> pic(W * H, kSentinel);
        EXPECT_EQ(MP_RenderTextureThumbnail(W, H, pic.data(), slot), 1);
        EXPECT_EQ(pic[5 * W + 9], c.expected) << "kind " << c.kind;
    }

    // Pure magenta of kind 1 becomes a checkerboard of 8 x 8 view pixels; one step below full red does not.
    ASSERT_EQ(MP_UI_AllocTexture(slot, 1, 1, 6, 1), MP_SUCCESS);
    auto* px = static_cast<uint16_t*>(MP_GetTextureData(slot));
    px[0] = 65535, px[1] = 0, px[2] = 65535;
    std::vector<uint32_t> pic(W * H, kSentinel);
    MP_RenderTextureThumbnail(W, H, pic.data(), slot);
    // Tiles whose column and row numbers are both even or both odd are dark, the others light.
    EXPECT_EQ(pic[0], greyWord(0x2F));
    EXPECT_EQ(pic[8], greyWord(0x4F));
    EXPECT_EQ(pic[8 * W], greyWord(0x4F));
    EXPECT_EQ(pic[8 * W + 8], greyWord(0x2F));
    // 65279 is 0xFEFF, so the step below full red is one step of the high byte, not of the 16-bit
    // value.
    px[0] = 65279;
    MP_RenderTextureThumbnail(W, H, pic.data(), slot);
    EXPECT_EQ(pic[8], rgbWord(0xFE, 0, 0xFF));
    MP_UI_FreeTexture(slot);

    // The test's own slot belongs in this list only because it was freed just above.
    for (int empty : {-1, 1360, slot})
        EXPECT_EQ(MP_RenderTextureThumbnail(W, H, pic.data(), empty), 0);
}

TEST(ScaledPreview, NearestColumnsInFixedPointAndGammaTable)
{
    // 4 x 2 source, column c has red c * 0x1000, row r has green r * 0x4000.
    std::vector<uint16_t> src(4 * 2 * 3);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 4; ++c) {
            src[(r * 4 + c) * 3] = uint16_t(c * 0x1000);
            src[(r * 4 + c) * 3 + 1] = uint16_t(r * 0x4000);
            src[(r * 4 + c) * 3 + 2] = 0x8000;
        }
    std::vector<uint32_t> pic(3 * 2, kSentinel);  // 2 x 2 output with stride 3
    MP_RenderScaledPreview(2, 2, 3, 4, 0, 0, 4, 2, src.data(), pic.data(), 0);
    EXPECT_EQ(pic[0], rgbWord(0x00, 0x00, 0x80));
    // Four source columns on two output columns make a step of 2, so output column 1 reads source
    // column 2, whose red is 0x2000.
    EXPECT_EQ(pic[1], rgbWord(0x20, 0x00, 0x80));
    EXPECT_EQ(pic[2], kSentinel);
    EXPECT_EQ(pic[4], rgbWord(0x20, 0x40, 0x80));

    MP_UI_SetGamma(2.0f);
    MP_RenderScaledPreview(2, 2, 3, 4, 0, 0, 4, 2, src.data(), pic.data(), 1);
    // Gamma 2 squares the normalised value: 0x8000 becomes about 16384, whose high byte is 0x40.
    EXPECT_EQ(pic[0], rgbWord(0, 0, int(0x8000 / 65535.0 * 0x8000 / 65535.0 * 65535) >> 8));
    MP_UI_SetGamma(1.0f);
}

TEST(ScaledPreview, SameSizeRowsAreTheHighBytesAtEveryWidthAndVectorLevel)
{
    // Every width from 1 to 67 covers the four-pixel steps and every tail; each level must give the high
    // bytes of the plain per-pixel rule, and the sentinel after each row must stay.
    struct Restore {
        ~Restore() { MP_VectorSetLevelCap(MP_VECTOR_AVX512); }
    } restore;
    // A fixed seed makes a failure repeatable. The upper 16 bits are taken because the low bits of
    // such a generator repeat after short periods.
    uint32_t seed = 99;
    for (int w = 1; w <= 67; ++w) {
        // The extra column per row holds the sentinel that reveals a vector store running past the
        // row's end.
        const int h = 2, stride = w + 1;
        std::vector<uint16_t> src(size_t(w) * h * 3);
        for (uint16_t& v : src) {
            seed = seed * 1664525u + 1013904223u;
            v = uint16_t(seed >> 16);
        }
        for (MP_VectorLevel level : {MP_VECTOR_PLAIN, MP_VECTOR_AVX2, MP_VECTOR_AVX512}) {
            MP_VectorSetLevelCap(level);
            std::vector<uint32_t> pic(size_t(stride) * h, kSentinel);
            MP_RenderScaledPreview(float(w), float(h), float(stride), float(w), 0, 0, float(w), float(h), src.data(),
                                   pic.data(), 0);
            for (int y = 0; y < h; ++y) {
                for (int x = 0; x < w; ++x) {
                    const uint16_t* p = &src[(size_t(y) * w + x) * 3];
                    ASSERT_EQ(pic[size_t(y) * stride + x], rgbWord(p[0] >> 8, p[1] >> 8, p[2] >> 8))
                        << "width " << w << " level " << level << " at " << x << ", " << y;
                }
                ASSERT_EQ(pic[size_t(y) * stride + w], kSentinel) << "width " << w << " level " << level;
            }
        }
    }
}

TEST(MapPreview, SumOfWeightAndGainClampedToBytes)
{
    const uint16_t plane[3] = {0, 0x1000, 0xFF00};
    const int16_t map[3] = {-5, 7, 7};
    // The gain table is global, so the two entries are saved here. It is indexed by the map value
    // plus 32768, which lets negative values address it: -5 reads entry 32763.
    const short saved[2] = {MP_mapGainLUT[32768 - 5], MP_mapGainLUT[32768 + 7]};
    MP_mapGainLUT[32768 - 5] = -100;
    MP_mapGainLUT[32768 + 7] = 0x100;
    std::vector<uint32_t> pic(3, kSentinel);
    MP_RenderMapPreview(3, 1, 3, 3, 0, 0, 3, 1, plane, map, pic.data());
    EXPECT_EQ(pic[0], greyWord(0));     // negative sum clamps to black
    EXPECT_EQ(pic[1], greyWord(0x12));  // (0x1000 + 2 x 0x100) >> 8
    // 0xFF00 + 2 x 0x100 = 0x10100, and shifted by 8 that is 257.
    EXPECT_EQ(pic[2], greyWord(255));   // above 255 clamps to white
    MP_mapGainLUT[32768 - 5] = saved[0];
    MP_mapGainLUT[32768 + 7] = saved[1];
}

TEST(PixelMagnifier, WritesItsWholeSquareAndLeavesTheRestBeyondWholeCells)
{
    std::vector<uint32_t> cells(49);
    // The factors 1 to 49 give each cell its own colour without a carry between channels, as the
    // largest blue is 49 x 3 = 147. The top byte stays 0, so the expected words have to add the
    // opaque alpha.
    for (int i = 0; i < 49; ++i)
        cells[i] = 0x00010203u * uint32_t(i + 1);
    // 105 / 7 gives cells of 15 pixels. The centre cell (3, 3) therefore spans 45 to 59, with its
    // outline at 45 and its middle at 52.
    std::vector<uint32_t> pic(105 * 105, kSentinel);
    MP_RenderPixelMagnifier(105, 105, 7, 7, cells.data(), pic.data());
    for (uint32_t p : pic)
        ASSERT_NE(p, kSentinel);
    EXPECT_EQ(pic[7 * 105 + 7], cells[0] | 0xFF000000u);             // inside cell (0, 0)
    EXPECT_EQ(pic[0], 0xFFFFFFFFu);                                  // outer frame
    EXPECT_EQ(pic[7 * 105 + 14], 0xFF2E2E2Eu);                       // grid between cells 0 and 1
    EXPECT_EQ(pic[52 * 105 + 45], 0xFFFFFFFFu);                      // outline of the centre cell
    EXPECT_EQ(pic[52 * 105 + 52], cells[24] | 0xFF000000u);          // centre cell colour

    // 100 / 7 leaves whole cells of 14 pixels, which cover 98 pixels, so columns and rows 98 and
    // 99 must keep the sentinel.
    std::vector<uint32_t> small(100 * 100, kSentinel);
    MP_RenderPixelMagnifier(100, 100, 7, 7, cells.data(), small.data());
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            EXPECT_EQ(small[y * 100 + x] == kSentinel, x >= 98 || y >= 98) << x << "," << y;
}

}  // namespace
