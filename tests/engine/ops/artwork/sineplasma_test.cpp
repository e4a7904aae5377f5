// Sine plasma: a pattern of the position only.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "engine/ops/op_test_util.h"

namespace {

constexpr const char* kPlasma = "MP_calcPixelSinePlasma";

std::unique_ptr<MP_Params> plasma()
{
    auto p = optest::newParams();
    const float v[9] = {1.0f, 0.3f, 0.7f, 0.8f, 0.5f, 0.4f, 0.6f, 0.9f, 0.2f};
    for (int b = 0; b < 9; ++b)
        p->p[b][0] = v[b];
    optest::setLayer(*p, 9, 0.0f, 100.0f);
    return p;
}

TEST(SinePlasma, AllZeroBlockGivesMidGrey)
{
    auto p = optest::newParams();
    optest::setLayer(*p, 9, 0.0f, 100.0f);
    for (uint16_t v : optest::applied(kPlasma, optest::randomImage(13, 9, 1), *p).pixels)
        ASSERT_EQ(v, 32767);
}

TEST(SinePlasma, PatternIgnoresTheSourceAndIsSymmetricAboutTheDiagonal)
{
    const optest::Image a = optest::applied(kPlasma, optest::randomImage(40, 40, 2), *plasma());
    const optest::Image b = optest::applied(kPlasma, optest::randomImage(40, 40, 3), *plasma());
    EXPECT_EQ(a, b);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < y; ++x)
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(a.at(x, y)[c], a.at(y, x)[c]) << x << "," << y;
    std::set<uint16_t> values(a.pixels.begin(), a.pixels.end());
    EXPECT_GT(values.size(), 100u);
}

// A side of one pixel has an integer half size of 0; held at 1 it maps the single column (row) to -1, as
// the first column of a two-pixel side, instead of dividing by zero.
TEST(SinePlasma, OnePixelSideDividesByAHalfSizeOfOneNotZero)
{
    const optest::Image narrow = optest::applied(kPlasma, optest::Image(1, 7), *plasma());
    const optest::Image two = optest::applied(kPlasma, optest::Image(2, 7), *plasma());
    const optest::Image flat = optest::applied(kPlasma, optest::Image(7, 1), *plasma());
    const optest::Image twoRows = optest::applied(kPlasma, optest::Image(7, 2), *plasma());
    for (int i = 0; i < 7; ++i)
        for (int c = 0; c < 3; ++c) {
            EXPECT_EQ(narrow.at(0, i)[c], two.at(0, i)[c]) << i;
            EXPECT_EQ(flat.at(i, 0)[c], twoRows.at(i, 0)[c]) << i;
        }
    EXPECT_NE(narrow.at(0, 3)[0], 0);
}

}  // namespace
