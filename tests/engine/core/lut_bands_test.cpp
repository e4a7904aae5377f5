#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/core/codes.h"
#include "engine/core/lattice.h"

namespace {

using Image = std::vector<uint16_t>;

// Black and white fall exactly on the lattice's first and last entry: no interpolation, only the store.
TEST(LUTBands, BlackAndWhiteGiveTheCornerEntriesExactly)
{
    const int n = 5;
    std::vector<float> lattice(size_t(3) * n * n * n);
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    for (float& v : lattice)
        v = unit(rng);
    const size_t last = 3 * (size_t(n) * n * n - 1);
    for (int layer : {0, -1}) {
        Image img = {0, 0, 0, 65535, 65535, 65535};
        ASSERT_EQ(MP_calcLUTtoImage(2, 1, n, lattice.data(), layer, img.data()), MP_SUCCESS);
        for (int c = 0; c < 3; ++c) {
            EXPECT_EQ(img[c], static_cast<uint16_t>(lattice[c] * 65535.0f)) << c;
            EXPECT_EQ(img[3 + c], static_cast<uint16_t>(lattice[last + c] * 65535.0f)) << c;
        }
    }
}

// Entries outside 0..1 are used as they are and only the result is clamped: two thirds of the way from
// -1 to 2 is 1, where clamping the entries first would give two thirds.
TEST(LUTBands, ValuesOutsideTheUnitRangeClampAfterInterpolationAndBlend)
{
    std::vector<float> lattice(3 * 8);
    for (int b = 0; b < 2; ++b)
        for (int g = 0; g < 2; ++g)
            for (int r = 0; r < 2; ++r) {
                float* e = &lattice[3 * (b * 4 + g * 2 + r)];
                e[0] = r == 0 ? -1.0f : 2.0f;
                e[1] = 2.0f;
                e[2] = 2.0f;
            }
    Image img = {43690, 26214, 26214};
    ASSERT_EQ(MP_calcLUTtoImage(1, 1, 2, lattice.data(), 0, img.data()), MP_SUCCESS);
    EXPECT_GE(img[0], 65530);
    EXPECT_EQ(img[1], 65535);
    // Multiply (layer 3) of 2.0 over 0.4 is 0.8 when the blend sees the entry as it is, 0.4 if it were
    // clamped before.
    Image blended = {26214, 26214, 26214};
    ASSERT_EQ(MP_calcLUTtoImage(1, 1, 2, lattice.data(), 3, blended.data()), MP_SUCCESS);
    EXPECT_NEAR(blended[1], 52428, 2);
    EXPECT_NEAR(blended[2], 52428, 2);
}

}  // namespace
