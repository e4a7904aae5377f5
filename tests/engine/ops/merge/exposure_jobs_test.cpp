#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <vector>

#include "engine/core/codes.h"
#include "engine/core/params.h"
#include "engine/ops/merge/exposure.h"
#include "platform/sysinfo.h"

namespace {

MP_Params blurControls(float radius, float passes)
{
    MP_Params p;
    std::memset(&p, 0, sizeof(p));
    p.p[0][0] = radius;
    p.p[1][0] = passes;
    return p;
}

std::vector<int16_t> randomPlane(int w, int h, unsigned seed)
{
    std::vector<int16_t> plane(size_t(w) * h);
    std::mt19937 rng(seed);
    for (auto& v : plane)
        v = static_cast<int16_t>(int(rng() % 65535) - 32767);
    return plane;
}

// One pass of the (2r + 1)-tap box, horizontal then vertical, edges repeated, e (sum >> 8) >> 8.
std::vector<int16_t> naivePass(const std::vector<int16_t>& in, int w, int h, int r)
{
    const int e = 65536 / (2 * r + 1);
    std::vector<int16_t> mid(in.size()), out(in.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int32_t s = 0;
            for (int k = -r; k <= r; ++k)
                s += in[size_t(y) * w + std::clamp(x + k, 0, w - 1)];
            mid[size_t(y) * w + x] = static_cast<int16_t>((e * (s >> 8)) >> 8);
        }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int32_t s = 0;
            for (int k = -r; k <= r; ++k)
                s += mid[size_t(std::clamp(y + k, 0, h - 1)) * w + x];
            out[size_t(y) * w + x] = static_cast<int16_t>((e * (s >> 8)) >> 8);
        }
    return out;
}

TEST(BlurMap16, PassesOfTheSharedRadiusMatchTheNaiveBox)
{
    struct Case {
        int w, h;
        float radius, passes;
        int tapsRadius;  // r of each pass
    };
    // Radius 6 in 2 passes (the stencil edge view): two passes of 7 taps.
    const Case cases[] = {{23, 17, 6, 2, 3}, {40, 9, 4, 1, 4}, {5, 30, 9, 1, 4}, {13, 11, 3.9f, 1, 3}};
    for (const Case& c : cases) {
        std::vector<int16_t> plane = randomPlane(c.w, c.h, 5);
        std::vector<int16_t> expected = plane;
        for (int pass = 0; pass < int(c.passes); ++pass)
            expected = naivePass(expected, c.w, c.h, c.tapsRadius);
        const MP_Params p = blurControls(c.radius, c.passes);
        ASSERT_EQ(MP_BlurMap16(c.w, c.h, plane.data(), plane.data(), 0, 2, &p), MP_SUCCESS);
        EXPECT_EQ(plane, expected) << c.w << "x" << c.h << " radius " << c.radius;
    }
}

TEST(BlurMap16, RadiusBelowThePassCountLeavesThePlane)
{
    std::vector<int16_t> plane = randomPlane(12, 8, 1);
    const std::vector<int16_t> original = plane;
    for (const MP_Params& p : {blurControls(1, 2), blurControls(5, 0), blurControls(0, 1)}) {
        EXPECT_EQ(MP_BlurMap16(12, 8, plane.data(), plane.data(), 0, 2, &p), MP_SUCCESS);
        EXPECT_EQ(plane, original);
    }
    const MP_Params p = blurControls(3, 1);
    EXPECT_EQ(MP_BlurMap16(12, 8, nullptr, plane.data(), 0, 2, &p), MP_ZEROPOINTER);
}

TEST(MemoryProbe, EmptyAndTinyBlocksFitSixtyFourTimes)
{
    EXPECT_EQ(MP_GetMaxAllocatableCount(6000, 4000, 0), 64u);
    EXPECT_EQ(MP_GetMaxAllocatableCount(16, 16, 6), 64u);
}

TEST(MemoryProbe, ImpossibleBlockFitsOnce)
{
    EXPECT_EQ(MP_GetMaxAllocatableCount(0xFFFFFFFFu, 0xFFFFFFFFu, 8), 1u);
    // 4 GiB, which a 32-bit size would have wrapped to 0.
    EXPECT_LT(MP_GetMaxAllocatableCount(65536, 65536, 1), 64u);
}

// Under memory overcommit a trial allocation of twice a block succeeds even when the two blocks could
// never be touched; the probe counts what the system reports as available instead.
TEST(MemoryProbe, CountsAvailableMemoryNotTrialAllocations)
{
    platform::MemoryStatus status;
    ASSERT_TRUE(platform::queryMemoryStatus(status));
    // A block of about 60 % of the available memory: 4096 bytes per pixel, 1024 rows.
    const uint64_t width = status.availablePhysical * 6 / 10 / (4096 * 1024);
    ASSERT_GT(width, 0u);
    EXPECT_EQ(MP_GetMaxAllocatableCount(static_cast<unsigned>(width), 1024, 4096), 1u);
}

}  // namespace
