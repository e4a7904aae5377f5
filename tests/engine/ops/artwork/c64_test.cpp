// C64 colours: cells twice as wide as high, each filled with the palette colour nearest its average.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/ops/op_test_util.h"

namespace {

constexpr const char* kC64 = "MP_calcPixelC64";

std::unique_ptr<MP_Params> c64(float raster)
{
    auto p = optest::newParams();
    p->p[0][0] = raster;
    optest::setLayer(*p, 1, 0.0f, 100.0f);
    return p;
}

optest::Image filled(int w, int h, uint16_t v)
{
    optest::Image img(w, h);
    for (uint16_t& s : img.pixels)
        s = v;
    return img;
}

// Raster 0.2222: cells of 3 rows by 6 columns. White on the 3 x 3 corner averages its cell to 127 of 255,
// nearest to grey 108 (entry 12); every other cell stays black. Cells of 3 x 3 or 6 x 2 would differ.
TEST(C64, DefaultRasterGivesCellsOfThreeRowsBySixColumns)
{
    optest::Image in(13, 7);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            std::fill(in.at(x, y), in.at(x, y) + 3, 65535);
    const optest::Image out = optest::applied(kC64, in, *c64(0.2222f));
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 13; ++x)
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(out.at(x, y)[c], x < 6 && y < 3 ? 108 * 256 : 0) << x << "," << y;
}

// The nearest entry by squared distance of the 8-bit averages: white is 255 x 256 = 65280, not 65535;
// grey 88 lies exactly between greys 68 (entry 11) and 108 (entry 12) and takes the lower index.
TEST(C64, CellTakesTheNearestPaletteEntryAndTheLowerIndexOnATie)
{
    struct Case {
        uint16_t in, out;
    } cases[] = {{65535, 65280}, {88 * 256, 68 * 256}, {88 * 256 + 255, 68 * 256}, {89 * 256, 108 * 256},
                 {87 * 256, 68 * 256}, {0, 0}};
    for (float raster : {0.0f, 0.2222f, 1.0f})
        for (const Case& c : cases) {
            const optest::Image out = optest::applied(kC64, filled(23, 11, c.in), *c64(raster));
            for (uint16_t v : out.pixels)
                ASSERT_EQ(v, c.out) << c.in << " raster " << raster;
        }
}

// Width 8 with cells 6 wide: the last cell of each strip is columns 6 and 7 only and is averaged over its
// own two columns (grey 88.5 there, white in the first cell).
TEST(C64, NarrowLastCellIsAveragedOverItsOwnPixels)
{
    optest::Image in = filled(8, 4, 65535);
    for (int y = 0; y < 4; ++y)
        for (int x = 6; x < 8; ++x)
            std::fill(in.at(x, y), in.at(x, y) + 3, static_cast<uint16_t>(88 * 256 + 128));
    const optest::Image out = optest::applied(kC64, in, *c64(0.2222f));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x)
            ASSERT_EQ(out.at(x, y)[1], x < 6 ? 65280 : 68 * 256) << x << "," << y;
}

// A naive reference: every cell averaged by truncating division, shifted to 8 bits and given the palette
// entry of least squared distance (the first on a tie). The image is patches of random colours with a
// little noise, so the cell averages spread over the whole colour cube and meet every palette entry.
TEST(C64, EveryCellMatchesANaiveNearestColourReference)
{
    constexpr int kPalette[16][3] = {
        {0, 0, 0},       {255, 255, 255}, {104, 55, 43},  {112, 164, 178}, {111, 61, 134},  {88, 141, 67},
        {53, 40, 121},   {184, 199, 111}, {111, 79, 37},  {67, 57, 0},     {154, 103, 89},  {68, 68, 68},
        {108, 108, 108}, {154, 210, 132}, {108, 94, 181}, {149, 149, 149},
    };
    const optest::Image patches = optest::randomImage(437 / 7 + 1, 61 / 5 + 1, 29);
    const optest::Image noise = optest::randomImage(437, 61, 31);
    optest::Image in(437, 61);
    for (int y = 0; y < in.height; ++y)
        for (int x = 0; x < in.width; ++x)
            for (int c = 0; c < 3; ++c)
                in.at(x, y)[c] = static_cast<uint16_t>(
                    std::clamp(patches.at(x / 7, y / 5)[c] + noise.at(x, y)[c] / 16 - 2048, 0, 65535));
    for (int rows = 1; rows <= 10; ++rows) {
        const optest::Image out = optest::applied(kC64, in, *c64((static_cast<float>(rows) - 0.5f) / 9.0f));
        const int columns = 2 * rows;
        for (int y0 = 0; y0 < in.height; y0 += rows)
            for (int x0 = 0; x0 < in.width; x0 += columns) {
                const int y1 = std::min(y0 + rows, in.height), x1 = std::min(x0 + columns, in.width);
                uint32_t sum[3] = {0, 0, 0};
                for (int y = y0; y < y1; ++y)
                    for (int x = x0; x < x1; ++x)
                        for (int c = 0; c < 3; ++c)
                            sum[c] += in.at(x, y)[c];
                const uint32_t count = static_cast<uint32_t>((x1 - x0) * (y1 - y0));
                int best = 0, bestDistance = 1 << 30;
                for (int i = 0; i < 16; ++i) {
                    int d = 0;
                    for (int c = 0; c < 3; ++c) {
                        const int diff = static_cast<int>((sum[c] / count) >> 8) - kPalette[i][c];
                        d += diff * diff;
                    }
                    if (d < bestDistance) {
                        bestDistance = d;
                        best = i;
                    }
                }
                for (int y = y0; y < y1; ++y)
                    for (int x = x0; x < x1; ++x)
                        for (int c = 0; c < 3; ++c)
                            ASSERT_EQ(out.at(x, y)[c], kPalette[best][c] * 256)
                                << "rows " << rows << " at " << x << "," << y;
            }
    }
}

std::vector<std::pair<int, float>> reports;
void recordProgress(int code, float fraction) { reports.emplace_back(code, fraction); }

// Strips of 3 rows end on a multiple of 1024 only at rows 3072 and 6144 of 6145.
TEST(C64, ProgressFollowsStripEndsOnMultiplesOf1024)
{
    optest::Image img = optest::randomImage(2, 6145, 3);
    auto p = c64(0.2222f);
    reports.clear();
    const MP_ProgressHook saved = MP_SetProgressHook(recordProgress);
    const int result = MP_calcKernelCPU(kC64, img.width, img.height, img.data(), img.data(), 6, 6, p.get(), 5,
                                        0.25f, 0.5f);
    MP_SetProgressHook(saved);
    EXPECT_EQ(result, MP_SUCCESS);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].first, 5);
    EXPECT_FLOAT_EQ(reports[0].second, 0.25f + 0.5f * 3072.0f / 6145.0f);
    EXPECT_FLOAT_EQ(reports[1].second, 0.25f + 0.5f * 6144.0f / 6145.0f);
}

// The blend: at opacity 50 % without a mode each sample lies halfway between source and palette colour.
TEST(C64, HalfOpacityMixesThePaletteColourWithTheSource)
{
    const optest::Image in = filled(12, 6, 65535);
    auto p = c64(0.2222f);
    optest::setLayer(*p, 1, 0.0f, 50.0f);
    const optest::Image out = optest::applied(kC64, in, *p);
    for (uint16_t v : out.pixels)
        ASSERT_NEAR(v, (65535 + 65280) / 2, 1);
    optest::expectInPlaceEqualsOutOfPlace(kC64, optest::randomImage(17, 9, 5), *p);
}

}  // namespace
