#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "engine/core/codes.h"
#include "engine/core/lattice.h"
#include "engine/ops/op_test_util.h"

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

// The eight-pixel path gives the plain loop's bits: every width up to a few groups of eight plus leftovers,
// lattices with entries outside 0..1 (and one NaN), samples on the ends of the range, with and without a
// blend.
TEST(LUTBands, VectorRowsEqualThePlainRows)
{
    struct Case {
        const char* name;
        int n;
        int layer;
        bool nanEntry;
    };
    const Case cases[] = {
        {"two", 2, 0, false},       {"seventeen", 17, 0, false}, {"thirty-three", 33, 0, true},
        {"no blend", 9, -1, false}, {"multiply", 17, 3, false},  {"screen", 5, 4, true},
    };
    for (const Case& c : cases) {
        std::vector<float> lattice(size_t(3) * c.n * c.n * c.n);
        std::mt19937 rng(static_cast<uint32_t>(c.n * 7 + c.layer));
        std::uniform_real_distribution<float> wide(-0.25f, 1.25f);
        for (float& v : lattice)
            v = wide(rng);
        if (c.nanEntry)
            lattice[lattice.size() / 2] = std::nanf("");
        for (int w = 1; w <= 67; ++w) {
            const int h = 1 + w % 3;
            Image in(size_t(3) * w * h);
            uint32_t seed = 300u + static_cast<uint32_t>(w);
            for (uint16_t& v : in) {
                seed = seed * 1664525u + 1013904223u;
                const uint32_t pick = seed >> 16;
                v = pick % 11 == 0 ? 65535 : pick % 13 == 0 ? 0 : static_cast<uint16_t>(pick);
            }
            SCOPED_TRACE(std::string(c.name) + " width " + std::to_string(w));
            Image vector = in;
            ASSERT_EQ(MP_calcLUTtoImage(w, h, c.n, lattice.data(), c.layer, vector.data()), MP_SUCCESS);
            optest::ScopedVectorCap plain;
            Image reference = in;
            ASSERT_EQ(MP_calcLUTtoImage(w, h, c.n, lattice.data(), c.layer, reference.data()), MP_SUCCESS);
            ASSERT_EQ(vector, reference);
        }
    }
}

}  // namespace
