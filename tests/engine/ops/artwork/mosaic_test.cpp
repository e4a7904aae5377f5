// Photo and theme mosaics: blocks painted with their nearest tile, toned towards the block colour.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/core/services/rescale.h"
#include "engine/core/texslots.h"
#include "engine/ops/op_test_util.h"

namespace {

constexpr const char* kFoto = "MP_calcPixelFotoMosaik";
constexpr const char* kTheme = "MP_calcPixelThemeMosaik";

// Picture (column j, row i) of the theme grid: flat grey 1000 + 1800 (6 i + j).
uint16_t themeGrey(int picture) { return static_cast<uint16_t>(1000 + 1800 * picture); }

// Slot 540 as a 384 x 384 grid of 36 flat grey pictures of 64 x 64.
class ThemeMosaik : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(MP_UI_AllocTexture(540, 384, 384, 6, 0), MP_SUCCESS);
        auto* data = static_cast<uint16_t*>(MP_GetTextureData(540));
        for (int y = 0; y < 384; ++y)
            for (int x = 0; x < 384; ++x)
                std::fill_n(data + (static_cast<size_t>(y) * 384 + x) * 3, 3, themeGrey(y / 64 * 6 + x / 64));
    }
    void TearDown() override { MP_UI_FreeTexture(540); }
};

std::unique_ptr<MP_Params> mosaic(float a, float b, float toning)
{
    auto p = optest::newParams();
    p->p[0][0] = a;
    p->p[1][0] = b;
    p->p[2][0] = toning;
    optest::setLayer(*p, 3, 0.0f, 100.0f);
    return p;
}

// A block of one of the theme's greys finds that picture at exponent 1 (distance 0; a tone version of an
// earlier picture within 8 steps of it counts as distance 0 too and may come first): with any toning the
// block comes back within 9 steps (8, and one for the toning's rounding). The 1000 x 800 image at "Feinheit" 0.75 (q = 0.0105) has tiles of 10 x 8,
// so each block is one grey; blocks of 10 x 10 would mix two.
TEST_F(ThemeMosaik, BlockOfAThemeGreyTakesThatPicture)
{
    optest::Image in(1000, 800);
    for (int y = 0; y < 800; ++y)
        for (int x = 0; x < 1000; ++x)
            std::fill_n(in.at(x, y), 3, themeGrey((x / 10 + y / 8) % 36));
    for (float toning : {0.0f, 0.5f, 1.0f})
        EXPECT_LE(optest::largestDifference(optest::applied(kTheme, in, *mosaic(0.0f, 0.75f, toning)), in), 9)
            << toning;
}

// A 20 x 20 image still uses tiles of 5 x 5: columns alternating between two colours of one hue give flat
// 5 x 5 blocks of one grey tile each. "Tonung" 0 paints the grey tile as it is; 1 paints its brightness in
// the block's colour, red : green : blue = 4 : 2 : 1. A black block (brightness 0, counted as 0.001) stays
// black.
TEST_F(ThemeMosaik, TinyImagesUseFivePixelTilesAndTheToningTakesTheBlockColour)
{
    optest::Image in(20, 20);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 15; ++x) {
            const int level = x % 2 ? 6000 : 7500;
            in.at(x, y)[0] = static_cast<uint16_t>(4 * level);
            in.at(x, y)[1] = static_cast<uint16_t>(2 * level);
            in.at(x, y)[2] = static_cast<uint16_t>(level);
        }
    const optest::Image grey = optest::applied(kTheme, in, *mosaic(0.0f, 0.75f, 0.0f));
    const optest::Image toned = optest::applied(kTheme, in, *mosaic(0.0f, 0.75f, 1.0f));
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            for (int c = 0; c < 3; ++c) {
                // One tile a block; the tile's own pixels may differ by a step (by three once toned).
                ASSERT_NEAR(grey.at(x, y)[c], grey.at(x / 5 * 5, y / 5 * 5)[c], 1) << x << "," << y;
                ASSERT_NEAR(grey.at(x, y)[c], grey.at(x, y)[0], 1) << x << "," << y;
                ASSERT_NEAR(toned.at(x, y)[c], toned.at(x / 5 * 5, y / 5 * 5)[c], 3) << x << "," << y;
            }
    const uint16_t* v = toned.at(0, 0);
    EXPECT_NEAR(v[1] * 2.0, v[0], 3.0);
    EXPECT_NEAR(v[2] * 4.0, v[0], 6.0);
    EXPECT_EQ(toned.at(17, 17)[0] + toned.at(17, 17)[1] + toned.at(17, 17)[2], 0);
}

// The photo mosaic's tiles are its own cut-outs: a flat image is its own mosaic (exponent 1, distance 0;
// the tone curve's float round trip may lower a sample by one, the toning's once more), the same for every
// worker count; in place equals out of place on a random image.
TEST(FotoMosaik, FlatImageIsItsOwnMosaic)
{
    optest::Image flat(90, 70);
    std::fill(flat.pixels.begin(), flat.pixels.end(), 23456);
    for (float toning : {0.0f, 1.0f})
        EXPECT_LE(optest::largestDifference(optest::applied(kFoto, flat, *mosaic(0.75f, 0.56f, toning)), flat), 2)
            << toning;
    const optest::Image in = optest::randomImage(90, 70, 71);
    optest::expectSameForEveryThreadCount(kFoto, in, *mosaic(0.75f, 0.56f, 0.5f));
    optest::expectInPlaceEqualsOutOfPlace(kFoto, in, *mosaic(0.75f, 0.56f, 0.5f));
}

// The cut-out (0..5) holding coordinate v of a side of `side` pixels: cut-out j spans side j / 6 ..
// side (j + 1) / 6.
int sixth(int v, int side)
{
    int j = 0;
    while (j < 5 && side * (j + 1) / 6 <= v)
        ++j;
    return j;
}

// FotoMosaik defaults on 1000 x 800: q = 0.0135 gives tiles of 13 x 10 and k = 6 gives 6 x 6 cut-outs, in 20
// versions each, 720 tiles. Each cut-out of this picture is one flat grey, so every tile is flat (the
// scaling and the tone curve may leave a few steps between its samples): every block of 13 x 10 (counted
// from the top left) comes back as one grey, even where it straddles two cut-outs 1800 steps apart, and a
// block inside a cut-out finds that cut-out's grey (within the tone curve's round trip, or a tone version
// of another grey within 8 steps). Other cut-out counts would leave no tile of these greys.
TEST(FotoMosaik, DefaultsGiveSevenHundredTwentyTilesOfThirteenByTen)
{
    optest::Image in(1000, 800);
    for (int y = 0; y < 800; ++y)
        for (int x = 0; x < 1000; ++x)
            std::fill_n(in.at(x, y), 3, static_cast<uint16_t>(1000 + 1800 * (6 * sixth(y, 800) + sixth(x, 1000))));
    const optest::Image out = optest::applied(kFoto, in, *mosaic(0.75f, 0.56f, 0.0f));
    for (int top = 0; top < 800; top += 10)
        for (int left = 0; left < 1000; left += 13) {
            const int right = std::min(left + 13, 1000);
            const uint16_t grey = out.at(left, top)[0];
            for (int y = top; y < top + 10; ++y)
                for (int x = left; x < right; ++x)
                    for (int c = 0; c < 3; ++c)
                        ASSERT_NEAR(out.at(x, y)[c], grey, 8) << x << "," << y;
            const int row = sixth(top, 800), column = sixth(left, 1000);
            if (row == sixth(top + 9, 800) && column == sixth(right - 1, 1000)) {
                ASSERT_NEAR(grey, in.at(left, top)[0], 9) << left << "," << top;
            }
        }
}

// The photo mosaic written out plainly, for the plain layer at full opacity: the tile store as the operator
// builds it (k x k cut-outs scaled to the tile size, five tone curves, four orientations), then every block
// compared with every tile sample by sample (the rows' absolute differences, each row's sum shifted right
// by 8; the first of equal tiles wins) and painted with its tile, toned towards the block's average.
optest::Image plainFotoMosaik(const optest::Image& in, float fineness, float cutouts, float toning)
{
    const int w = in.width, h = in.height;
    const float q = (1.0f - fineness) * 0.022f + 0.008f;
    const int k = std::clamp(static_cast<int>((cutouts + 0.001f) * 9.0f + 1.0f), 1, 10);
    const int tw = std::max(5, static_cast<int>(static_cast<float>(w) * q));
    const int th = std::max(5, static_cast<int>(static_cast<float>(h) * q));
    const size_t samples = static_cast<size_t>(tw) * th * 3;
    std::vector<uint16_t> tiles, work(samples), toned(samples);
    for (int i = 0; i < k; ++i)
        for (int j = 0; j < k; ++j) {
            const int x0 = std::min(w * j / k, w - 1), x1 = std::max(w * (j + 1) / k, x0 + 1);
            const int y0 = std::min(h * i / k, h - 1), y1 = std::max(h * (i + 1) / k, y0 + 1);
            MP_MT_RescaleImage(float(tw), float(th), float(tw), float(w), float(h), float(x0), float(y0), float(x1),
                               float(y1), in.pixels.data(), work.data());
            for (float e : {0.25f, 0.5f, 1.0f, 2.0f, 4.0f}) {
                for (size_t n = 0; n < samples; ++n)
                    toned[n] = static_cast<uint16_t>(std::pow(work[n] * (1.0f / 65535.0f), e) * 65535.0f);
                for (int o = 0; o < 4; ++o)
                    for (int y = 0; y < th; ++y)
                        for (int x = 0; x < tw; ++x)
                            for (int c = 0; c < 3; ++c) {
                                const int sy = (o == 1 || o == 3) ? th - 1 - y : y;
                                const int sx = (o == 2 || o == 3) ? tw - 1 - x : x;
                                tiles.push_back(toned[(size_t(sy) * tw + sx) * 3 + c]);
                            }
            }
        }
    const int count = 20 * k * k;
    optest::Image out(w, h);
    for (int top = 0; top < h; top += th)
        for (int left = 0; left < w; left += tw) {
            const int rows = std::min(th, h - top), columns = std::min(tw, w - left);
            int best = 0;
            int64_t bestDistance = INT64_MAX;
            for (int t = 0; t < count; ++t) {
                int64_t distance = 0;
                for (int r = 0; r < rows; ++r) {
                    int64_t row = 0;
                    for (int x = 0; x < columns; ++x)
                        for (int c = 0; c < 3; ++c)
                            row += std::abs(in.at(left + x, top + r)[c] - tiles[t * samples + (size_t(r) * tw + x) * 3 + c]);
                    distance += row >> 8;
                }
                if (distance < bestDistance) {
                    bestDistance = distance;
                    best = t;
                }
            }
            uint64_t sum[3] = {0, 0, 0};
            for (int r = 0; r < rows; ++r)
                for (int x = 0; x < columns; ++x)
                    for (int c = 0; c < 3; ++c)
                        sum[c] += in.at(left + x, top + r)[c];
            const uint64_t n = uint64_t(rows) * columns;
            const float average[3] = {float(sum[0] / n), float(sum[1] / n), float(sum[2] / n)};
            const float brightness = std::fmax(0.001f, (average[0] + average[1] + average[2]) / 3.0f * (1.0f / 65535.0f));
            for (int r = 0; r < rows; ++r)
                for (int x = 0; x < columns; ++x) {
                    const uint16_t* p = &tiles[best * samples + (size_t(r) * tw + x) * 3];
                    const float b = (float(p[0]) + p[1] + p[2]) / 3.0f * (1.0f / 65535.0f);
                    for (int c = 0; c < 3; ++c) {
                        const float v = p[c] * (1.0f - toning) + std::fmin(65535.0f, average[c] * b / brightness) * toning;
                        out.at(left + x, top + r)[c] = static_cast<uint16_t>(v > 0.0f ? (v < 65535.0f ? v : 65535.0f) : 0.0f);
                    }
                }
        }
    return out;
}

// Most tiles are passed over by a bound on their distance; the chosen tiles must stay the full comparison's.
// The finest tiles (5 x 5) with 2,000 of them, the defaults, and the coarsest with 20 tiles, on widths and
// heights that leave part blocks at the right and the bottom; a smooth picture with noise, where many tiles
// come close.
TEST(FotoMosaik, TilesChosenAsTheFullComparisonChoosesThem)
{
    const struct {
        int width, height;
        float fineness, cutouts, toning;
    } cases[] = {{96, 61, 1.0f, 1.0f, 0.5f}, {161, 122, 0.75f, 0.56f, 0.3f}, {403, 302, 0.0f, 0.0f, 1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " " << c.fineness << " " << c.cutouts);
        optest::Image in = optest::randomImage(c.width, c.height, 72);
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x)
                for (int ch = 0; ch < 3; ++ch)
                    in.at(x, y)[ch] = static_cast<uint16_t>(in.at(x, y)[ch] / 16 + (x * 150 + y * (90 + 40 * ch)) % 60000);
        EXPECT_EQ(optest::applied(kFoto, in, *mosaic(c.fineness, c.cutouts, c.toning)).pixels,
                  plainFotoMosaik(in, c.fineness, c.cutouts, c.toning).pixels);
    }
}

}  // namespace
