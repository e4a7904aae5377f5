// The painting operators' band workers for other families: the power table, and the edge strength plane
// of a flat image, a step, and the step mirrored.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/curves.h"
#include "engine/ops/artwork/edgebands.h"
#include "engine/ops/op_test_util.h"

namespace {

using optest::Image;

// The edge plane of `in` with power e and radius 3 (footprint rows of half-width 3), on `bands` bands.
std::vector<unsigned short> edgesOf(const Image& in, float e, int bands)
{
    auto params = optest::newParams();
    params->kernel_exponent = 2.0f;
    MP_calcKernelWidths(3, params.get());
    MP_EdgeStrengthState s;
    MP_FrameSetImages(s, in.width, in.height, in.pixels.data(), nullptr, params.get());
    s.powerExponent = e;
    MP_FrameRunValueBands(MP_calcArtPowLUTBand, MP_FrameTask(s), 4);
    std::vector<float> plane(static_cast<size_t>(in.width) * in.height);
    for (size_t i = 0; i < plane.size(); ++i) {
        const uint16_t* c = in.pixels.data() + 3 * i;
        plane[i] = (c[0] * 0.3333f + c[1] * 0.3334f + c[2] * 0.3333f) / 65535.0f;
    }
    std::vector<float> t1(1001), t2(1001);
    for (int k = -500; k <= 500; ++k) {
        const float w = 3.0f / static_cast<float>(std::abs(k) + 1);
        t1[500 + k] = k == 0 ? 0.0f : (k < 0 ? -w : w);
        t2[500 + k] = k == 0 ? 0.0f : w;
    }
    std::vector<unsigned short> edges(plane.size(), 0xFFFF);
    s.floatPlane = plane.data();
    s.radius = 3;
    s.signedDistance = t1.data();
    s.absoluteDistance = t2.data();
    s.edges = edges.data();
    MP_FrameRunRows(MP_calcEdgeStrengthBand, MP_FrameTask(s), in.height, bands);
    return edges;
}

TEST(EdgeBands, PowerTableRaisesToTheStateExponent)
{
    MP_BandState s;
    auto params = optest::newParams();
    s.params = params.get();
    s.powerExponent = 2.0f;
    MP_FrameRunValueBands(MP_calcArtPowLUTBand, MP_FrameTask(s), 3);
    EXPECT_NEAR(MP_curveTable[32768], 0.25f, 1e-4f);
    EXPECT_EQ(MP_curveTable[65535], 1.0f);
}

// A flat image has no slope anywhere; a step has slopes only within the footprint's reach of it, equally
// strong when it is mirrored; the band count changes nothing.
TEST(EdgeBands, EdgeStrengthFollowsTheSlope)
{
    Image flat(20, 12);
    std::fill(flat.pixels.begin(), flat.pixels.end(), 30000);
    for (unsigned short v : edgesOf(flat, 0.5f, 3))
        ASSERT_EQ(v, 0);
    Image step(20, 12), mirrored(20, 12);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 20; ++x) {
            std::fill(step.at(x, y), step.at(x, y) + 3, x < 10 ? 10000 : 50000);
            std::fill(mirrored.at(19 - x, y), mirrored.at(19 - x, y) + 3, x < 10 ? 10000 : 50000);
        }
    const std::vector<unsigned short> edges = edgesOf(step, 0.5f, 3), other = edgesOf(mirrored, 0.5f, 3);
    EXPECT_EQ(edgesOf(step, 0.5f, 1), edges);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 20; ++x) {
            const unsigned short e = edges[y * 20 + x];
            if (x < 5 || x > 14) {
                EXPECT_EQ(e, 0) << x;
            }
            if (x == 9 || x == 10) {
                EXPECT_GT(e, 10000) << x;
            }
            EXPECT_NEAR(e, other[y * 20 + (19 - x)], 1) << x;
        }
}

}  // namespace
