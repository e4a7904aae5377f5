// Warp streaks: the path against a plain evaluation, the centre, the mask and the clamped centre.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/codes.h"
#include "engine/core/vectorclones.h"
#include "engine/ops/op_test_util.h"

namespace {

constexpr const char* kWarp = "MP_calcPixelWarp";

std::unique_ptr<MP_Params> warp(float length, float glow, float cx, float cy, float mask = 1.0f)
{
    auto p = optest::newParams();
    p->p[0][0] = length;
    p->p[1][0] = glow;
    p->p[2][0] = cx;
    p->p[2][1] = cy;
    optest::setCurve(*p, 3, {0.0f, mask, 0.2f, mask, 0.4f, mask, 0.6f, mask, 0.8f, mask, 1.0f, mask});
    optest::setLayer(*p, 4, 0.0f, 100.0f);
    return p;
}

// The streak of pixel (x, y) as the rule states it, with the mask at 1; also returns the sample count.
double streak(const optest::Image& in, int x, int y, int c, float length, float glow, float cx, float cy, int* samples)
{
    const float diagonal = std::sqrt(float(in.width * in.width + in.height * in.height));
    const float d = std::sqrt((cx - x) * (cx - x) + (cy - y) * (cy - y));
    const int l0 = std::max(int((length * 500.0f + 1.0f) * 10.0f), 1);
    const int count = std::max(int(float(l0) / diagonal * d), 1);
    const float step = float(l0) * 0.0003f / float(count);
    double sum = in.at(x, y)[c];
    float px = float(x), py = float(y);
    for (int i = 1; i < count; ++i) {
        py += (cy - py) * step;
        px += (cx - px) * step;
        sum += in.at(int(px), int(py))[c];
    }
    *samples = count;
    const double a = sum / count / 65535.0;
    const double s = in.at(x, y)[c] / 65535.0;
    const double q = std::min((a * a + s * s) * 0.707, 1.0);
    return (glow * q + (1.0 - glow) * a) * 65535.0;
}

TEST(Warp, EveryPixelAveragesItsPathTowardsTheCentre)
{
    const optest::Image in = optest::randomImage(23, 17, 5);
    struct Case {
        float length, glow;
        int mostSamples;  // at the farthest corner
    };
    // "Länge" 0: L0 = 10, so at most 10 samples; "Leuchten" 0 is the plain average.
    for (const Case& k : {Case{0.0f, 0.0f, 10}, Case{0.0f, 1.0f, 10}, Case{0.3f, 0.8f, 1510}}) {
        const optest::Image out = optest::applied(kWarp, in, *warp(k.length, k.glow, 0.25f, 0.5f));
        int most = 0;
        for (int y = 0; y < in.height; ++y)
            for (int x = 0; x < in.width; ++x)
                for (int c = 0; c < 3; ++c) {
                    int samples = 0;
                    const double expected = streak(in, x, y, c, k.length, k.glow, 23 * 0.25f, 17 * 0.5f, &samples);
                    most = std::max(most, samples);
                    ASSERT_NEAR(out.at(x, y)[c], expected, 1.5) << x << "," << y;
                }
        EXPECT_LE(most, k.mostSamples);
    }
}

// The pixel at the centre is its own only sample; a centre at 1.0 lies on the last column and row, and a
// stored centre of -3 is held at 0.
TEST(Warp, TheCentrePixelKeepsItsColourWherePositionsFallAtOrOutsideTheEdge)
{
    const optest::Image in = optest::randomImage(10, 8, 6);
    struct Case {
        float cx, cy;
        int x, y;
    };
    for (const Case& k : {Case{0.5f, 0.5f, 5, 4}, Case{1.0f, 1.0f, 9, 7}, Case{-3.0f, -3.0f, 0, 0}}) {
        const optest::Image out = optest::applied(kWarp, in, *warp(1.0f, 0.0f, k.cx, k.cy));
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(out.at(k.x, k.y)[c], optest::roundTrip(in.at(k.x, k.y)[c])) << k.cx;
    }
    EXPECT_EQ(optest::applied(kWarp, in, *warp(0.6f, 0.5f, -3.0f, -3.0f)),
              optest::applied(kWarp, in, *warp(0.6f, 0.5f, 0.0f, 0.0f)));
}

TEST(Warp, AZeroMaskCurveLeavesThePicture)
{
    const optest::Image in = optest::randomImage(15, 12, 8);
    const optest::Image out = optest::applied(kWarp, in, *warp(0.8f, 0.8f, 0.3f, 0.6f, 0.0f));
    for (size_t i = 0; i < in.pixels.size(); ++i)
        ASSERT_EQ(out.pixels[i], optest::roundTrip(in.pixels[i]));
}

// The picture at every vector level (groups of sixteen and eight with AVX-512, of eight with AVX2) equals the
// plain loop's.
void expectEveryLevelEqualsPlain(const optest::Image& in, const MP_Params& p)
{
    optest::Image plain;
    {
        optest::ScopedVectorCap cap(MP_VECTOR_PLAIN);
        plain = optest::applied(kWarp, in, p);
    }
    for (MP_VectorLevel level : {MP_VECTOR_AVX512, MP_VECTOR_AVX2}) {
        optest::ScopedVectorCap cap(level);
        ASSERT_EQ(optest::applied(kWarp, in, p), plain) << "level " << level;
    }
}

// The vector worker walks the paths of sixteen or eight pixels at a time; at every width from 1 to 67 (no
// group, groups beside single pixels, whole blocks) the picture has the same bits as with the plain loop, for
// a centre inside, one on the last column and row, and one in the first corner.
TEST(Warp, VectorWorkerMatchesThePlainLoopAtEveryWidth)
{
    for (const float centre : {0.4f, 1.0f, 0.0f})
        for (int width = 1; width <= 67; ++width) {
            SCOPED_TRACE(testing::Message() << centre << " " << width);
            const auto p = warp(0.05f, 0.5f, centre, 1.0f - centre);
            const optest::Image in = optest::randomImage(width, 11, 3 + width);
            expectEveryLevelEqualsPlain(in, *p);
        }
}

// Groups of eight read each sample as one 64-bit lane, which passes the image only at its last pixel: groups
// whose paths can reach it read one value early, which passes it only at its first, and groups whose paths
// can reach both (a single row) keep the narrower reads. Centres on and beside the last pixel and in the
// other corners, lanes whose paths end at different steps, paths of thousands of samples and a picture too
// wide for the 16-bit offset form all give the plain loop's bits.
TEST(Warp, WideReadsMatchThePlainLoopNearTheLastPixel)
{
    struct Case {
        float length, cx, cy;
        int width;  // 0: every width from 1 to 67
        int height;
    };
    const Case cases[] = {
        {0.1f, 0.999f, 0.999f, 0, 5}, {0.1f, 1.0f, 0.0f, 0, 5}, {0.1f, 0.0f, 1.0f, 0, 5},
        {0.1f, 0.97f, 0.3f, 0, 6},    {1.0f, 0.5f, 0.9f, 40, 3}, {0.0f, 0.6f, 0.5f, 10930, 3},
        {0.1f, 1.0f, 1.0f, 0, 5},     {0.1f, 0.5f, 0.5f, 0, 1},  {1.0f, 1.0f, 1.0f, 40, 30},
        {0.05f, 1.0f, 1.0f, 10930, 3},
    };
    for (const Case& k : cases)
        for (int width = k.width ? k.width : 1; width <= (k.width ? k.width : 67); ++width) {
            SCOPED_TRACE(testing::Message() << k.length << " " << k.cx << "," << k.cy << " " << width);
            const auto p = warp(k.length, 0.6f, k.cx, k.cy);
            const optest::Image in = optest::randomImage(width, k.height, 7 + width);
            expectEveryLevelEqualsPlain(in, *p);
        }
}

// With a reduced opacity or a local shape the blending rows take each pixel's path sums from the same group
// kernels, only for the pixels the shapes reach: every vector level gives the plain loop's bits, for centres
// inside and in the last corner, at widths beside multiples of eight and sixteen.
TEST(Warp, BlendingRowsMatchThePlainLoop)
{
    const float disc[8] = {1, 0.3f, 0.3f, 0.5f, 0.5f, 1, 0.5f, 0.5f};
    for (const bool shapes : {false, true})
        for (const float centre : {0.4f, 1.0f})
            for (const int width : {37, 67}) {
                SCOPED_TRACE(testing::Message() << (shapes ? "shapes " : "opacity ") << centre << " " << width);
                auto p = warp(0.1f, 0.6f, centre, centre);
                if (shapes)
                    std::copy(disc, disc + 8, p->p[5]);
                else
                    optest::setLayer(*p, 4, 0.0f, 50.0f);
                const optest::Image in = optest::randomImage(width, 23, 5 + width);
                expectEveryLevelEqualsPlain(in, *p);
                EXPECT_NE(optest::applied(kWarp, in, *p), in);
            }
}

// A path of a single sample moves no point, but its group walks on: at the longest length a step covers
// 1.503 of the remaining way, and beside a centre on the first row the point of a pixel two rows below
// overshoots above the picture. The group still gives the plain loop's bits and reads nothing outside.
TEST(Warp, LanesPastTheirEndReadInsideThePicture)
{
    const optest::Image in = optest::randomImage(5100, 4, 17);
    const auto p = warp(1.0f, 0.6f, 0.5f, 0.0f);
    const optest::Image vector = optest::applied(kWarp, in, *p);
    optest::ScopedVectorCap plain;
    ASSERT_EQ(vector, optest::applied(kWarp, in, *p));
}

}  // namespace
