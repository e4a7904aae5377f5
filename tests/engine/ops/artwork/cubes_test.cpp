// Cubes: staggered rows of shaded cube pictures filled with the average colour under them.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "engine/core/texslots.h"
#include "engine/ops/op_test_util.h"

namespace {

constexpr const char* kCubify = "MP_calcPixelCubify";

// Slot 3 as 50 x 512 16-bit pictures of 43691 (1.5 x 43691 / 65535 just above 1 keeps the colour); the first
// `outside` picture columns of every row have red 0 and lie outside the cube.
void setCubes(int outside, int width = 50, int height = 512)
{
    ASSERT_EQ(MP_UI_AllocTexture(3, width, height, 6, 0), MP_SUCCESS);
    auto* data = static_cast<uint16_t*>(MP_GetTextureData(3));
    std::fill(data, data + static_cast<size_t>(width) * height * 3, 43691);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < outside; ++x)
            data[(static_cast<size_t>(y) * width + x) * 3] = 0;
}

// Slot 3 as 50 x 512 pictures of random samples whose red is 0 at random (about a quarter of the texels
// lie outside the cube).
void setHoledCubes()
{
    setCubes(0);
    auto* data = static_cast<uint16_t*>(MP_GetTextureData(3));
    const optest::Image picture = optest::randomImage(50, 512, 43);
    for (size_t i = 0; i < picture.pixels.size(); ++i)
        data[i] = i % 3 == 0 && picture.pixels[i] < 16384 ? 0 : picture.pixels[i];
}

class Cubes : public ::testing::Test {
protected:
    void TearDown() override { MP_UI_FreeTexture(3); }
};

std::unique_ptr<MP_Params> cubes(float transparency, float curve)
{
    auto p = optest::newParams();
    p->p[0][0] = 0.43f;
    p->p[1][0] = transparency;
    p->p[2][0] = 0.125f;
    optest::setCurve(*p, 3, {0.0f, curve, 0.2f, curve, 0.4f, curve, 0.6f, curve, 0.8f, curve, 1.0f, curve});
    optest::setLayer(*p, 4, 0.0f, 100.0f);
    return p;
}

// Red 1000 x column. Defaults: f = 4, g = 10, cells 20 x 20; row r centred on row 16 r - 20, so the rows
// show 0..1 (r = 1, odd), 2..17 (r = 2, even), 18..33 (r = 3, odd). Even rows cover columns 20 k - 10 ..
// 20 k + 9, odd rows 20 k .. 20 k + 19; each cube holds its window's average, the edge cube (columns 0..9)
// the average of its visible part.
TEST_F(Cubes, DefaultsGiveCellsOfTwentyWithRowSpacingSixteen)
{
    setCubes(0);
    optest::Image in(100, 60);
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 100; ++x)
            in.at(x, y)[0] = static_cast<uint16_t>(650 * x);
    const optest::Image out = optest::applied(kCubify, in, *cubes(0.0f, 1.0f));
    struct Case {
        int x, y, red;
    } cases[] = {{15, 1, 6175},  {15, 2, 12675}, {15, 17, 12675}, {15, 18, 6175}, {25, 25, 19175},
                 {35, 10, 25675}, {5, 10, 2925},  {99, 10, 61425}};
    for (const Case& c : cases)
        EXPECT_NEAR(out.at(c.x, c.y)[0], c.red, 1) << c.x << "," << c.y;
}

// Transparency 1 keeps the image's own pixels inside the cubes; a curve of 0 returns the source; a curve
// of 1 with pictures whose first two columns lie outside the cube leaves black there (columns 10 and 11 of
// the even cube row 2..17).
TEST_F(Cubes, TransparencyAndCurveEnds)
{
    setCubes(2);
    const optest::Image in = optest::randomImage(80, 50, 41);
    const optest::Image own = optest::applied(kCubify, in, *cubes(1.0f, 1.0f));
    const optest::Image none = optest::applied(kCubify, in, *cubes(0.5f, 0.0f));
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 80; ++x)
            for (int c = 0; c < 3; ++c) {
                ASSERT_NEAR(none.at(x, y)[c], in.at(x, y)[c], 1);
                if (c > 0 || (x % 20 != 10 && x % 20 != 11) || y < 6 || y > 17)
                    continue;
                ASSERT_EQ(own.at(x, y)[0], 0) << x << "," << y;
            }
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(own.at(40, 10)[c], in.at(40, 10)[c], 2) << c;
    optest::expectInPlaceEqualsOutOfPlace(kCubify, in, *cubes(0.3f, 1.0f));
}

// The cubes are laid in row bands; one worker lays them as one band, one after the other. With pictures
// whose red is 0 at random (cubes that cover each other only in part), every size and border, with and
// without transparency, more workers give the same image.
TEST_F(Cubes, RowBandsLayTheSameCubesAsOneBand)
{
    setHoledCubes();
    const optest::Image in = optest::randomImage(97, 83, 44);
    struct Case {
        float size, transparency, border;
    };
    for (const Case c : {Case{0.0f, 0.0f, 0.0f}, Case{0.43f, 0.6f, 0.125f}, Case{1.0f, 0.3f, 1.0f}}) {
        SCOPED_TRACE(c.size);
        auto p = cubes(c.transparency, 1.0f);
        p->p[0][0] = c.size;
        p->p[2][0] = c.border;
        optest::Image one;
        {
            optest::ScopedThreads threads(1);
            one = optest::applied(kCubify, in, *p);
        }
        for (int n : {3, 8}) {
            optest::ScopedThreads threads(n);
            EXPECT_EQ(optest::applied(kCubify, in, *p), one) << n << " workers";
        }
    }
}

// The laid cubes and the direct effect eight pixels at a time against the plain pixels, bit for bit: every
// width up to 67, pictures with random holes, masking curves that keep, mix in and drop the cubes, with and
// without transparency, in place and out of place.
TEST_F(Cubes, VectorRowsEqualThePlainRows)
{
    setHoledCubes();
    struct Case {
        float transparency, curve;
    };
    for (const Case c : {Case{0.0f, 1.0f}, Case{0.45f, 0.6f}, Case{1.0f, 0.0f}}) {
        auto p = cubes(c.transparency, c.curve);
        optest::setCurve(*p, 3, {0.0f, 0.0f, 0.2f, c.curve, 0.4f, 1.0f, 0.6f, 0.3f, 0.8f, c.curve, 1.0f, 1.0f});
        for (int w = 1; w <= 67; ++w) {
            SCOPED_TRACE(std::to_string(c.curve) + " width " + std::to_string(w));
            const optest::Image in = optest::randomImage(w, 1 + w % 9, 500 + w);
            const optest::Image vector = optest::applied(kCubify, in, *p);
            optest::Image inPlace = in;
            ASSERT_EQ(optest::run(kCubify, inPlace, inPlace, *p), MP_SUCCESS);
            optest::ScopedVectorCap plain;
            const optest::Image reference = optest::applied(kCubify, in, *p);
            ASSERT_EQ(vector, reference);
            ASSERT_EQ(inPlace, reference);
        }
    }
}

// Pictures narrower than 50 columns or shorter than 498 rows count as missing: -1, nothing written.
TEST_F(Cubes, TooSmallPicturesFail)
{
    const optest::Image in = optest::randomImage(30, 20, 42);
    for (const std::array<int, 2>& size : {std::array<int, 2>{40, 400}, {50, 497}, {49, 512}}) {
        setCubes(0, size[0], size[1]);
        optest::Image source = in;
        optest::Image out(30, 20);
        auto p = cubes(0.0f, 1.0f);
        EXPECT_EQ(optest::run(kCubify, source, out, *p), MP_OUTOFMEMORY) << size[0] << "x" << size[1];
        EXPECT_EQ(out, optest::Image(30, 20));
    }
}

}  // namespace
