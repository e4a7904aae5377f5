// The tileable maker's image steps: rolls, the mirror blend and its weights, the radial blend at the centre
// and the edge, and the stencil placements along the middle cross.
#include <gtest/gtest.h>

#include <vector>

#include "model/textures/tileable.h"

namespace {

using namespace tileable;

// The product outgrows 16 bits and the cast wraps it: x 1023, y 1023, c 2 gives 2041156, stored as
// 9540. One step in x adds 481 and one in y 1313 before wrapping, so a pixel taken from a
// neighbour shows as a different value.
std::vector<uint16_t> Pattern()
{
    std::vector<uint16_t> image(size_t(kSide) * kSide * 3);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            for (int c = 0; c < 3; ++c) image[(size_t(y) * kSide + x) * 3 + c] = uint16_t((x * 37 + y * 101 + c * 7919) * 13);
    return image;
}

// Points at the first of a pixel's three interleaved channels, row by row. It checks no bounds and
// is valid only while the vector keeps its storage.
const uint16_t* At(const std::vector<uint16_t>& image, int x, int y) { return &image[(size_t(y) * kSide + x) * 3]; }

TEST(Tileable, RollMovesHalfTheSideAlongTheChosenAxes)
{
    const std::vector<uint16_t> a = Pattern();
    std::vector<uint16_t> b(a.size());
    // fromX and fromY are the source of output pixel (3, 3): a rolled axis reads 3 + 512 = 515,
    // the other stays at 3.
    const struct {
        bool x, y;
        int fromX, fromY;
    } cases[] = {{true, true, 515, 515}, {false, true, 3, 515}, {true, false, 515, 3}};
    for (const auto& c : cases) {
        Roll(a.data(), b.data(), c.x, c.y);
        EXPECT_EQ(At(b, 3, 3)[1], At(a, c.fromX, c.fromY)[1]);
    }
}

TEST(Tileable, MirrorBlendMakesTheEdgeTheMeanOfBothEnds)
{
    // Weights count in 16384ths: 8192 splits evenly between a pixel and its mirror, 16384 at the
    // middle keeps the pixel alone.
    EXPECT_EQ(SymmetryWeight(0), 8192);
    EXPECT_EQ(SymmetryWeight(1023), 8554);
    EXPECT_EQ(SymmetryWeight(512), 16384);
    std::vector<uint16_t> a = Pattern();
    const std::vector<uint16_t> original = a;
    std::vector<uint16_t> b(a.size());
    std::vector<uint16_t> firstPass;
    // The final result lands in a, so the horizontal pass is copied out of b at the 0.6 report.
    // The comparison is exact: if that very float is not posted, firstPass stays empty and the
    // assert below stops the test before At indexes it.
    Symmetry(a.data(), b.data(), [&](float fraction) {
        if (fraction == 0.6f) firstPass = b;
    });
    ASSERT_FALSE(firstPass.empty());
    for (const int y : {0, 17, 1023})
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(At(firstPass, 0, y)[c], (uint32_t(At(original, 0, y)[c]) + At(original, 1023, y)[c]) / 2) << y;
    // The vertical pass does the same with the column's ends.
    EXPECT_EQ(At(a, 0, 0)[0], (uint32_t(At(firstPass, 0, 0)[0]) + At(firstPass, 0, 1023)[0]) / 2);
}

TEST(Tileable, RadialKeepsTheCentreAndTakesTheRolledCopyAtTheEdge)
{
    std::vector<uint16_t> a = Pattern();
    const std::vector<uint16_t> original = a;
    std::vector<uint16_t> b(a.size());
    Radial(a.data(), b.data());
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(At(a, 512, 512)[c], At(original, 512, 512)[c]);
        // The copy is rolled by 512 on both axes, so (0, 512) reads (512, 1024 - 1024 = 0).
        EXPECT_EQ(At(a, 0, 512)[c], At(original, 512, 0)[c]);
    }
}

TEST(Tileable, CrossPlacementsFollowTheStructureSize)
{
    const struct {
        float s;
        int count;
    } cases[] = {{0.03f, 50}, {0.06f, 24}, {0.1f, 14}, {0.05f, 30}};
    for (const auto& c : cases) {
        const SPlacements p = CrossPlacements(c.s);
        ASSERT_EQ(p.Count(), c.count) << c.s;
        // The first pair starts at 0.8 s on both middle lines, the last ends at 1 - 0.8 s.
        EXPECT_FLOAT_EQ(p.y[0], 0.8f * c.s);
        EXPECT_FLOAT_EQ(p.x[1], 0.8f * c.s);
        // Entries come in pairs, the even one stepping in y and the odd one in x, so count - 2 is
        // the last y step: for s 0.1 that is entry 12, at 0.92.
        EXPECT_NEAR(p.y[size_t(c.count - 2)], 1.0f - 0.8f * c.s, 1e-6f);
        for (int i = 0; i < c.count; ++i) EXPECT_FLOAT_EQ(p.radius[size_t(i)], c.s);
    }
}

TEST(Tileable, StencilCopyPlacesTheCrossAndTwoEdgeRepairs)
{
    std::vector<uint16_t> a = Pattern();
    std::vector<uint16_t> b(a.size());
    std::vector<float> posted;
    // A size of 0.1 gives 14 cross placements, and the two edge repairs make the returned 16.
    EXPECT_EQ(StencilCopy(a.data(), b.data(), 0.1f, [&](float f) { posted.push_back(f); }), 16);
    ASSERT_FALSE(posted.empty());
    EXPECT_FLOAT_EQ(posted.front(), 0.5f);
    EXPECT_NEAR(posted[posted.size() - 3], 0.78f, 1e-6f);
    EXPECT_FLOAT_EQ(posted[posted.size() - 2], 0.79f);
    EXPECT_FLOAT_EQ(posted.back(), 0.8f);
}

}  // namespace
