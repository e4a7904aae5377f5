#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/samplers.h"
#include "engine/core/settings/image.h"

namespace {

// 3 x 2 pixels; channel c of pixel (i, j) is 1000 * (i + 3j) + c:
//   row 0:    0, 1000, 2000
//   row 1: 3000, 4000, 5000
constexpr int kW = 3, kH = 2;

std::vector<unsigned short> smallImage()
{
    std::vector<unsigned short> img(kW * kH * 3);
    for (int j = 0; j < kH; ++j)
        for (int i = 0; i < kW; ++i)
            for (int c = 0; c < 3; ++c)
                img[(j * kW + i) * 3 + c] = static_cast<unsigned short>(1000 * (i + 3 * j) + c);
    return img;
}

struct Case {
    float x, y;
    int expected;  // channel 0; channels 1 and 2 add 1 and 2
};

TEST(Samplers, ClampAtBordersExtrapolatesWithTheUnclampedFraction)
{
    const auto img = smallImage();
    const Case cases[] = {
        {0.0f, 0.0f, 0},        {1.5f, 0.0f, 1500},       {2.5f, 0.0f, 2000},  // x1 clamps to the last column
        {5.0f, 5.0f, 5000},     {1.0f, 0.5f, 2500},       {-3.0f, -3.0f, 0},
        {-0.5f, 0.0f, -500},    // x0 = 0, weight -8192: beyond the first pixel
        {0.5f, -0.5f, -1000},   // both weights negative
    };
    for (const Case& c : cases) {
        int r = 0, g = 0, b = 0;
        MP_tex2D16intBilinearInt(c.x, c.y, kW, kH, img.data(), &r, &g, &b);
        EXPECT_EQ(r, c.expected) << c.x << "," << c.y;
        EXPECT_EQ(g, c.expected + 1);
        EXPECT_EQ(b, c.expected + 2);
    }
    // The float member clamps extrapolated values to 0..1.
    float fr, fg, fb;
    MP_tex2D16intBilinearFloat3(-0.5f, 0.0f, kW, kH, img.data(), &fr, &fg, &fb);
    EXPECT_EQ(fr, 0.0f);
}

TEST(Samplers, WrapJoinsLastAndFirstColumnAndRow)
{
    const auto img = smallImage();
    const Case cases[] = {
        {2.5f, 0.0f, 1000},   {-0.5f, 0.0f, 1000},  // half the last, half the first column
        {0.0f, 1.5f, 1500},   {3.25f, 0.0f, 250},    {-3.75f, -2.0f, 1500},
        {301.5f, 5.0f, 4500},  // many periods away: reduced by a remainder, then wrapped
    };
    for (const Case& c : cases) {
        int r = 0, g = 0, b = 0;
        MP_tex2D16intBilinearSeemlessInt(c.x, c.y, kW, kH, img.data(), &r, &g, &b);
        EXPECT_EQ(r, c.expected) << c.x << "," << c.y;
        EXPECT_EQ(b, c.expected + 2);
    }
    // The float member gives the same values on the 0..1 scale.
    EXPECT_FLOAT_EQ(MP_tex2D16intBilinearSeemless(2.5f, 0.0f, kW, kH, img.data()).g, 1001 * 65537.0f / 4294967296.0f);
}

TEST(Samplers, BilinearBetweenBlackAndWhiteGivesHalfOnTheUnitScale)
{
    const unsigned short row[] = {0, 0, 0, 65535, 65535, 65535};
    const MP_Texel t = MP_tex2D16intBilinear(0.5f, 0.0f, 2, 1, row);
    EXPECT_FLOAT_EQ(t.r, 0.49999237f);  // (8192 * 65535) >> 14 = 32767, times 65537 / 2^32
    // The plain member sets negative coordinates to 0 instead of extrapolating.
    EXPECT_EQ(MP_tex2D16intBilinear(-0.5f, -2.0f, 2, 1, row).g, 0.0f);
    EXPECT_FLOAT_EQ(MP_tex2D16intBilinear(1.0f, 0.0f, 2, 1, row).b, 1.0f);
}

TEST(Samplers, NearestClampWrapAndUpperClamp)
{
    const auto img = smallImage();
    struct NearestCase {
        float x, y;
        int clip, upper, wrap;
    } cases[] = {
        {-1.0f, 0.0f, 0, 2000, 2000},   // upper clamp turns a negative index into the last one
        {-0.5f, 0.0f, 0, 0, 0},         // truncation toward zero: index 0 for all three
        {3.0f, 1.0f, 5000, 5000, 3000}, {1.7f, 7.2f, 4000, 4000, 4000},
        {-4.0f, -1.0f, 0, 5000, 5000},  {3000001.0f, 0.0f, 2000, 2000, 1000},
    };
    for (const auto& c : cases) {
        int r, g, b;
        MP_tex2D16intClip(c.x, c.y, kW, kH, img.data(), &r, &g, &b);
        EXPECT_EQ(r, c.clip) << c.x << "," << c.y;
        MP_tex2D16intClipUpper(c.x, c.y, kW, kH, img.data(), &r, &g, &b);
        EXPECT_EQ(r, c.upper) << c.x << "," << c.y;
        const MP_Texel t = MP_tex2D16intSeemless(c.x, c.y, kW, kH, img.data());
        EXPECT_FLOAT_EQ(t.r, c.wrap * 65537.0f / 4294967296.0f) << c.x << "," << c.y;
    }
}

TEST(Samplers, EightBitSamplesComeOnTheSixteenBitScale)
{
    std::vector<unsigned char> tex(4 * 4 * 3);
    for (size_t i = 0; i < tex.size(); ++i)
        tex[i] = (i % 3 == 1) ? 255 : static_cast<unsigned char>(i);
    EXPECT_EQ(MP_tex2D8intBilinearGrey(1.3f, 2.6f, 4, 4, tex.data()), 65280);
    EXPECT_EQ(MP_tex2D8intSeemlessGrey(3.5f, -0.25f, 4, 4, tex.data()), 65280);
    int r, g, b;
    MP_tex2D8intClip(1.0f, 0.0f, 4, 4, tex.data(), &r, &g, &b);
    EXPECT_EQ(r, 3 * 256);
    EXPECT_EQ(g, 255 * 256);

    // Two textures at one position add channels 0, 1, 2 of the first and 0, 2 of the second.
    int s[5] = {1, 1, 1, 1, 1};
    MP_tex2D8intSeemlessAccumulate(1.0f, 0.0f, 4, 4, tex.data(), tex.data(), &s[0], &s[1], &s[2], &s[3], &s[4]);
    EXPECT_EQ(s[0], 1 + 3 * 256);
    EXPECT_EQ(s[1], 1 + 255 * 256);
    EXPECT_EQ(s[4], 1 + 5 * 256);
}

TEST(Samplers, Blur3x3OfAConstantImageIsTheConstant)
{
    std::vector<unsigned short> img(5 * 4 * 3, 1234);
    int r, g, b;
    MP_tex2D16intBlur3x3Seemless(0.3f, 3.9f, 5, 4, img.data(), &r, &g, &b);
    EXPECT_EQ(r, 1234);
    EXPECT_EQ(b, 1234);
}

TEST(Samplers, Blur3x3MeansTheWrappedNeighbourhood)
{
    // A single bright pixel at (0, 0) of a 4 x 4 image reaches the sample at (3, 3) through both wraps.
    std::vector<unsigned short> img(4 * 4 * 3, 0);
    img[0] = 9000;
    int r, g, b;
    MP_tex2D16intBlur3x3Seemless(3.0f, 3.0f, 4, 4, img.data(), &r, &g, &b);
    EXPECT_EQ(r, 1000);
    EXPECT_EQ(g, 0);
}

// The zoom members read the engine's zoom weight table; each test sets the type it needs.
struct ZoomTableGuard {
    explicit ZoomTableGuard(int type) { MP_UI_CalcZoomTable(type); }
    ~ZoomTableGuard() { MP_UI_CalcZoomTable(1); }
};

TEST(Samplers, ZoomWeightsComeFromTheTable)
{
    // 2 x 2 pixels: top row 0 and 16384, bottom row 32768 and 49152 (all channels alike).
    const unsigned short img[] = {0, 0, 0, 16384, 16384, 16384, 32768, 32768, 32768, 49152, 49152, 49152};
    unsigned short r, g, b;
    {
        // Linear table: fraction 0.5 reads entry 127 = trunc(127 / 255 * 16384) = 8159, not 8192.
        ZoomTableGuard linear(1);
        MP_tex2D16intZoomBilinear(0.5f, 0.0f, 2, 2, img, &r, &g, &b);
        EXPECT_EQ(r, 8159);
        MP_tex2D16intZoomBilinear(0.0f, 0.5f, 2, 2, img, &r, &g, &b);
        EXPECT_EQ(b, 16318);  // (8159 * 32768) >> 14
    }
    {
        // An unknown type leaves an all-zero table: every sample is the top-left pixel of its four.
        ZoomTableGuard unknown(0);
        MP_tex2D16intZoomBilinear(0.9f, 0.9f, 2, 2, img, &r, &g, &b);
        EXPECT_EQ(g, 0);
    }
}

TEST(Samplers, ZoomColumnTableEntries)
{
    ZoomTableGuard linear(1);
    const int width = 10;
    MP_ZoomColumn t[width];
    MP_CalcZoomColumnTable(-0.2f, 0.0f, 1, t);  // -0.2 truncates to column 0; the fraction wraps to entry 205
    EXPECT_EQ(t[0].valid, 1);
    EXPECT_EQ(t[0].offset0, 0);
    EXPECT_EQ(t[0].weight, 13171);
    MP_CalcZoomColumnTable(-1.0f, 0.0f, 1, t);
    EXPECT_EQ(t[0].valid, 0);
    MP_CalcZoomColumnTable(width - 0.5f, 0.0f, width, t);
    EXPECT_EQ(t[0].valid, 1);
    EXPECT_EQ(t[0].offset0, (width - 1) * 3);
    EXPECT_EQ(t[0].offset1, (width - 1) * 3);
}

TEST(Samplers, ZoomRowsMatchSingleSamples)
{
    ZoomTableGuard sine(4);
    const int w = 7, h = 3;
    std::vector<unsigned short> img(w * h * 3);
    for (size_t i = 0; i < img.size(); ++i)
        img[i] = static_cast<unsigned short>((i * 7919) % 65536);
    const float x0 = -1.3f, step = 1.37f, y = 1.6f;
    std::vector<unsigned short> plain(w * 3, 7), inside(w * 3, 7), table(w * 3, 7), tableInside(w * 3, 7);
    std::vector<MP_ZoomColumn> cols(w);
    MP_CalcZoomColumnTable(x0, step, w, cols.data());
    MP_tex2D16intZoomRow(x0, step, y, w, h, img.data(), plain.data());
    MP_tex2D16intZoomRowInside(x0, step, y, w, h, img.data(), inside.data());
    MP_tex2D16intZoomRowTable(0, 0, y, w, h, img.data(), table.data(), cols.data());
    MP_tex2D16intZoomRowTableInside(0, 0, y, w, h, img.data(), tableInside.data(), cols.data());
    float x = x0;
    for (int i = 0; i < w; ++i, x += step) {
        const bool outside = static_cast<int>(x) < 0 || static_cast<int>(x) >= w;
        unsigned short px[3];
        MP_tex2D16intZoomBilinear(x, y, w, h, img.data(), &px[0], &px[1], &px[2]);
        for (int c = 0; c < 3; ++c) {
            EXPECT_EQ(plain[i * 3 + c], px[c]) << i;
            EXPECT_EQ(inside[i * 3 + c], outside ? 7 : px[c]) << i;
            EXPECT_EQ(tableInside[i * 3 + c], outside ? 7 : px[c]) << i;
            if (!outside) {
                EXPECT_EQ(table[i * 3 + c], px[c]) << i;
            }
        }
    }
}

// The span samplers against the single sample at the clamped position, stepped the same way: image
// widths 1 to 67, spans starting anywhere in a row and running past both edges, steps of any sign and
// size, and the zoom tables of two curves. The Inside variant leaves pixels whose truncated position is
// outside (x or y at or beyond the size, or at or below -1) as they were.
TEST(Samplers, ZoomSpanMatchesSingleSamplesAtEveryWidth)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Path {
        float x, y, stepX, stepY;
    };
    const Path paths[] = {
        {-2.3f, -1.7f, 0.93f, 0.41f},  // enters from above left
        {0.0f, 2.5f, 1.0f, 0.0f},      // whole columns along one row
        {70.2f, 0.3f, -1.21f, 0.07f},  // from beyond the right edge leftwards
        {3.6f, 4.9f, 0.013f, -0.37f},  // nearly vertical, leaving at the top
        {nan, 1.2f, 0.5f, 0.5f},       // a position that is not a number reads column 0
    };
    for (int type : {1, 4}) {
        ZoomTableGuard table(type);
        for (int w = 1; w <= 67; ++w) {
            const int h = 6;
            std::vector<unsigned short> img(size_t(w) * h * 3);
            for (size_t i = 0; i < img.size(); ++i)
                img[i] = static_cast<unsigned short>((i * 7919 + w * 31) % 65536);
            for (const Path& path : paths)
                for (int count : {1, w, w + 5}) {
                    std::vector<unsigned short> span(size_t(count) * 3), inside(size_t(count) * 3, 7);
                    MP_tex2D16intZoomSpanClamped(path.x, path.y, path.stepX, path.stepY, count, w, h, img.data(),
                                                 span.data());
                    MP_tex2D16intZoomSpanInside(path.x, path.y, path.stepX, path.stepY, count, w, h, img.data(),
                                                inside.data());
                    float x = path.x, y = path.y;
                    for (int i = 0; i < count; ++i, x += path.stepX, y += path.stepY) {
                        unsigned short px[3];
                        MP_tex2D16intZoomBilinear(std::clamp(x, 0.0f, float(w - 1)), std::clamp(y, 0.0f, float(h - 1)),
                                                  w, h, img.data(), &px[0], &px[1], &px[2]);
                        const bool outside = !(x > -1.0f && x < float(w) && y > -1.0f && y < float(h));
                        for (int c = 0; c < 3; ++c) {
                            ASSERT_EQ(span[size_t(i) * 3 + c], px[c])
                                << "table " << type << " width " << w << " start " << path.x << " pixel " << i;
                            ASSERT_EQ(inside[size_t(i) * 3 + c], outside ? 7 : px[c])
                                << "table " << type << " width " << w << " start " << path.x << " pixel " << i;
                        }
                    }
                }
        }
    }
}

// Positions far outside or not numbers once made the wrap loop forever or read outside the image.
TEST(Samplers, FarAndNonNumberPositionsStayInTheImage)
{
    const auto img = smallImage();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const float far[] = {-1e30f, 1e30f, nan, inf, -inf};
    for (float x : far) {
        int r, g, b;
        MP_tex2D16intBilinearSeemlessInt(x, x, kW, kH, img.data(), &r, &g, &b);
        EXPECT_GE(r, 0);
        EXPECT_LE(r, 5000);
        MP_tex2D16intBilinearInt(x, x, kW, kH, img.data(), &r, &g, &b);
        EXPECT_GE(r, 0);
        EXPECT_LE(r, 5000);
        const MP_Texel t = MP_tex2D16intSeemless(x, x, kW, kH, img.data());
        EXPECT_LE(t.r, 1.0f);
    }
}

}  // namespace
