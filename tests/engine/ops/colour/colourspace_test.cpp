// Colour space conversion: exact identity, the fixed-point arithmetic on a hand-computed fixture, the
// clamps, and matrices far beyond the loader's range.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/ops/op_test_util.h"

namespace {

using optest::Image;

constexpr const char* kKernel = "MP_calcPixelColorSpaceConversion";
using Matrix = std::array<float, 9>;
constexpr Matrix kIdentity = {1, 0, 0, 0, 1, 0, 0, 0, 1};

std::unique_ptr<MP_Params> record(const Matrix& m1, const Matrix& m2)
{
    auto p = optest::newParams();
    std::copy(m1.begin(), m1.end(), p->p[3]);
    std::copy(m2.begin(), m2.end(), p->p[4]);
    return p;
}

// Every 16-bit value in every channel.
Image everyValue()
{
    Image img(256, 256);
    for (int i = 0; i < 65536; ++i) {
        img.pixels[3 * i] = static_cast<uint16_t>(i);
        img.pixels[3 * i + 1] = static_cast<uint16_t>(65535 - i);
        img.pixels[3 * i + 2] = static_cast<uint16_t>((i * 7919) & 0xFFFF);
    }
    return img;
}

TEST(ColorSpaceConversion, IdentityMatricesKeepEveryValueExactly)
{
    const Image in = everyValue();
    EXPECT_EQ(optest::applied(kKernel, in, *record(kIdentity, kIdentity)), in);
}

TEST(ColorSpaceConversion, FixedPointArithmetic)
{
    // M1: X = 0.5 R + 0.25 G, Y = G, Z = 0.1 B (coefficient trunc(102.4) = 102); M2: R' = X + Y,
    // G' = Y - 0.3 X (coefficient -307), B' = Z.
    const Matrix m1 = {0.5f, 0.25f, 0, 0, 1, 0, 0, 0, 0.1f};
    const Matrix m2 = {1, 1, 0, -0.3f, 1, 0, 0, 0, 1};
    Image in = optest::rowImage({{1000, 2000, 3000}, {65535, 0, 65535}, {40000, 100, 7}});
    const Image out = optest::applied(kKernel, in, *record(m1, m2));
    for (int x = 0; x < in.width; ++x) {
        const int64_t r = in.at(x, 0)[0], g = in.at(x, 0)[1], b = in.at(x, 0)[2];
        const int64_t X = (512 * r + 256 * g) >> 8, Y = (1024 * g) >> 8, Z = (102 * b) >> 8;
        const int64_t expected[3] = {(1024 * X + 1024 * Y) >> 12, (-307 * X + 1024 * Y) >> 12, (1024 * Z) >> 12};
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(out.at(x, 0)[c], std::clamp<int64_t>(expected[c], 0, 65535)) << x << " " << c;
    }
    // 1000, 2000, 3000: X = 4000, Y = 8000 (four times the 16-bit scale), Z = 1195 -> 3000, 1700, 298.
    EXPECT_EQ(out.at(0, 0)[0], 3000);
    EXPECT_EQ(out.at(0, 0)[1], 1700);
    EXPECT_EQ(out.at(0, 0)[2], 298);
}

TEST(ColorSpaceConversion, ColoursOutsideTheTargetClampPerChannel)
{
    // Red turned negative, green tripled twice, blue kept.
    const Matrix m1 = {1, 0, 0, 0, 3, 0, 0, 0, 1};
    const Matrix m2 = {-1, 0, 0, 0, 3, 0, 0, 0, 1};
    const Image in = optest::rowImage({{30000, 30000, 30000}, {0, 7000, 65535}, {65535, 7500, 1}});
    const Image out = optest::applied(kKernel, in, *record(m1, m2));
    EXPECT_EQ(out, optest::rowImage({{0, 65535, 30000}, {0, 63000, 65535}, {0, 65535, 1}}));
}

// Matrices whose products exceed 32 bits (entries 1000 give 10^6 times the input) or hold no numbers used
// to wrap around into arbitrary colours; they now clamp like any colour outside the target space.
TEST(ColorSpaceConversion, HugeMatricesClampInsteadOfOverflowing)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* what;
        Matrix m1, m2;
        uint16_t expected[3];  // of the pixel (20000, 40000, 60000)
    };
    const Case cases[] = {
        {"entries 1000", {1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000}, {1000, 0, 0, 0, 1000, 0, -1000, 0, 0},
         {65535, 65535, 0}},
        {"entries 1e30", {1e30f, 0, 0, 0, 1, 0, 0, 0, 1}, {1, 0, 0, 0, 1, 0, 0, 0, -1e30f}, {65535, 40000, 0}},
        {"infinite and NaN entries", {inf, 0, 0, 0, nan, 0, 0, 0, 1}, {1, 0, 0, 0, 1, 0, 0, 0, 1}, {65535, 0, 60000}},
    };
    Image in = optest::rowImage({{20000, 40000, 60000}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Image out = optest::applied(kKernel, in, *record(c.m1, c.m2));
        EXPECT_EQ(out.at(0, 0)[0], c.expected[0]);
        EXPECT_EQ(out.at(0, 0)[1], c.expected[1]);
        EXPECT_EQ(out.at(0, 0)[2], c.expected[2]);
    }
}

}  // namespace
