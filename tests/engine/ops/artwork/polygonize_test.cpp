// Polygon mosaic: meshes of flat polygons, their colour merge, borders and the elongated-image mends.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <set>
#include <tuple>
#include <vector>

#include "engine/core/codes.h"
#include "engine/core/vectorclones.h"
#include "engine/ops/artwork/drivers.h"
#include "engine/ops/op_test_util.h"

namespace {

constexpr const char* kPolygonize = "MP_calcPixelPolygonize";

// Only the mesh and its colours: no relief, border, detail or merge unless asked.
std::unique_ptr<MP_Params> mesh(float fineness, float corners)
{
    auto p = optest::newParams();
    p->p[1][0] = fineness;
    p->p[3][0] = corners;
    p->p[7][2] = 1.0f;  // red borders
    optest::setLayer(*p, 8, 0.0f, 100.0f);
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    return p;
}

size_t distinctColours(const optest::Image& img)
{
    std::set<std::tuple<int, int, int>> colours;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x)
            colours.insert({img.at(x, y)[0], img.at(x, y)[1], img.at(x, y)[2]});
    return colours.size();
}

// Every polygon of a noise picture has a colour of its own, so the colours count the polygons: at most
// the cells (quadrilaterals) or twice the cells (triangles). "Feinheit" 0 gives 5 cells on the longer side
// (and at least one across the shorter), 1 gives 200.
TEST(Polygonize, FinenessAndCornersSetTheNumberOfPolygons)
{
    struct Case {
        float fineness, corners;
        int width, height;
        size_t fewest, most;
    };
    const Case cases[] = {
        {0.0f, 1.0f, 50, 40, 15, 20},     // 5 x 4 quadrilaterals
        {0.0f, 0.98f, 50, 40, 30, 40},    // 5 x 4 cells of two triangles
        {0.0f, 1.0f, 400, 20, 3, 5},      // 5 x 1: the shorter side still gets a row of cells
        {1.0f, 1.0f, 400, 20, 300, 2000},  // 200 x 10
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fineness << " " << c.corners << " " << c.width);
        const optest::Image in = optest::randomImage(c.width, c.height, 21);
        const size_t n = distinctColours(optest::applied(kPolygonize, in, *mesh(c.fineness, c.corners)));
        EXPECT_GE(n, c.fewest);
        EXPECT_LE(n, c.most);
    }
}

TEST(Polygonize, SameSettingsGiveTheSameMesh)
{
    const optest::Image in = optest::randomImage(60, 45, 22);
    auto p = mesh(0.505f, 1.0f);
    p->p[2][0] = 0.5f;
    p->p[4][0] = 0.25f;
    const optest::Image first = optest::applied(kPolygonize, in, *p);
    EXPECT_EQ(optest::applied(kPolygonize, in, *p), first);
}

// A 2000 x 3 image has no whole cell row by the plain rule: it still gets one, and every pixel the mean of
// its polygon (far from black for noise). Stored values far outside the slider stay within the grid's
// capacity.
TEST(Polygonize, ElongatedImageGetsCellsAndLargeStoredFinenessStaysWithinCapacity)
{
    const optest::Image in = optest::randomImage(2000, 3, 23);
    const optest::Image out = optest::applied(kPolygonize, in, *mesh(0.505f, 1.0f));
    for (uint16_t v : out.pixels)
        ASSERT_GT(v, 5000);
    EXPECT_GT(distinctColours(out), 10u);
    const optest::Image small = optest::randomImage(64, 48, 24);
    EXPECT_GT(distinctColours(optest::applied(kPolygonize, small, *mesh(50.0f, 1.0f))), 100u);
}

// Two flat halves 3000 apart: "Auflösen" 1 (merge below 4096 in every channel) paints one colour, a value
// below 1/4096 merges nothing.
TEST(Polygonize, DissolveMergesColoursCloserThan4096)
{
    optest::Image in(60, 40);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 60; ++x)
            for (int c = 0; c < 3; ++c)
                in.at(x, y)[c] = x < 30 ? 20000 : 23000;
    auto p = mesh(0.0f, 1.0f);
    p->p[6][0] = 0.0002f;
    EXPECT_GE(distinctColours(optest::applied(kPolygonize, in, *p)), 2u);
    p->p[6][0] = 1.0f;
    EXPECT_EQ(distinctColours(optest::applied(kPolygonize, in, *p)), 1u);
}

// On a flat picture only the borders show: none at "Umranden" 0, pure border colour at 1 between polygons,
// and never at the image's own frame where a pixel meets only its own polygon.
TEST(Polygonize, BordersOnlyBetweenPolygons)
{
    optest::Image in(50, 40);
    for (uint16_t& v : in.pixels)
        v = 30000;
    auto p = mesh(0.0f, 1.0f);
    // The mean is taken as sum x (1 / count) in floats, which may lose one step.
    EXPECT_LE(optest::largestDifference(optest::applied(kPolygonize, in, *p), in), 1);
    p->p[4][0] = 1.0f;
    const optest::Image out = optest::applied(kPolygonize, in, *p);
    int red = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 50; ++x) {
            const uint16_t* q = out.at(x, y);
            red += q[0] == 65535 && q[1] == 0 && q[2] == 0;
        }
    EXPECT_GT(red, 50);
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{49, 0}, std::pair{0, 39}, std::pair{49, 39}})
        EXPECT_NEAR(out.at(x, y)[1], 30000, 1) << x << "," << y;
}

// The colour merge equals the plain pairwise loop: each id, in order, still its own, takes every later
// id still its own whose colour is closer than T in all three channels.
TEST(Polygonize, ColourMergeEqualsThePairwiseLoop)
{
    for (int threshold : {1, 300, 4096, 20000}) {
        for (uint32_t seed : {1u, 2u, 3u}) {
            SCOPED_TRACE(testing::Message() << threshold << " " << seed);
            const int count = 700;
            std::vector<unsigned short> colours(4 * count);
            for (int i = 0; i < count; ++i)
                for (int c = 0; c < 4; ++c) {
                    seed = seed * 1664525u + 1013904223u;
                    // Clustered values, so that merges chain through neighbouring buckets.
                    colours[4 * i + c] = static_cast<unsigned short>((seed >> 16) % 9000 + 28000);
                }
            std::vector<int> expected(count);
            for (int i = 0; i < count; ++i)
                expected[i] = i;
            for (int k = 0; k < count; ++k) {
                if (expected[k] != k)
                    continue;
                for (int m = k + 1; m < count; ++m) {
                    bool close = expected[m] == m;
                    for (int c = 0; c < 3 && close; ++c)
                        close = std::abs(colours[4 * m + c] - colours[4 * k + c]) < threshold;
                    if (close)
                        expected[m] = k;
                }
            }
            std::vector<int> merged(count), order(count);
            std::vector<unsigned long long> keys(count);
            MP_PolygonMergeColours(colours.data(), count, threshold, merged.data(), order.data(), keys.data());
            EXPECT_EQ(merged, expected);
        }
    }
}

// The edge measure that places the points runs eight pixels side by side where a row's footprint fits
// between the image's sides; it must give the one-by-one loop's values, so the meshes are the same. Reaches 1,
// 15 and 50 (the slider's end) over footprints of a disc and of uneven row widths, on a picture with edges
// in both directions.
TEST(Polygonize, EdgeMeasureOfEightPixelsMatchesThePixelByPixelLoop)
{
    struct LevelCap {
        explicit LevelCap(MP_VectorLevel level) { MP_VectorSetLevelCap(level); }
        ~LevelCap() { MP_VectorSetLevelCap(MP_VECTOR_AVX512); }
    };
    const struct {
        float radius;
        bool disc;
        int width;
    } cases[] = {{0.02f, true, 61}, {0.3f, true, 203}, {1.0f, true, 203}, {0.3f, false, 150}, {1.0f, false, 37}};
    optest::Image in = optest::randomImage(203, 41, 25);
    for (int y = 0; y < in.height; ++y)
        for (int x = 0; x < in.width; ++x)
            for (int c = 0; c < 3; ++c)
                in.at(x, y)[c] = static_cast<uint16_t>(in.at(x, y)[c] / 4 + ((x / 17 + y / 9) % 2) * 40000);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.radius << " " << c.disc << " " << c.width);
        optest::Image part(c.width, in.height);
        for (int y = 0; y < in.height; ++y)
            for (int x = 0; x < c.width; ++x)
                for (int k = 0; k < 3; ++k)
                    part.at(x, y)[k] = in.at(x, y)[k];
        auto p = mesh(0.3f, 0.98f);
        p->p[0][0] = c.radius;
        const int reach = std::max(1, static_cast<int>(c.radius * 50.0f));
        for (int dy = -reach; dy <= reach; ++dy)
            p->lx[MP_MAX_KERNEL_HEIGHT + dy] = static_cast<short>(
                c.disc ? std::sqrt(static_cast<float>(reach * reach - dy * dy)) : 1 + ((dy + 60) * 7) % 40);
        std::unique_ptr<LevelCap> cap = std::make_unique<LevelCap>(MP_VECTOR_PLAIN);
        const optest::Image plain = optest::applied(kPolygonize, part, *p);
        cap.reset();
        EXPECT_EQ(optest::applied(kPolygonize, part, *p).pixels, plain.pixels);
    }
}

}  // namespace
