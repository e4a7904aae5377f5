// Wax paint and foil: the light factor on flat areas, the reach, the foil's floor and narrow images.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/codes.h"
#include "engine/core/vectorclones.h"
#include "engine/ops/op_test_util.h"

namespace {

constexpr const char* kWax = "MP_calcPixelWaxPaint";
constexpr const char* kFoil = "MP_calcPixelPlastics";

// Radius slider r, sharpness 0.5, light at (lx, ly); footprint half-width `half` in every row.
std::unique_ptr<MP_Params> relief(float r, float lx, float ly, int half = 3)
{
    auto p = optest::newParams();
    p->p[0][0] = r;
    p->p[1][0] = 0.5f;
    p->p[2][0] = lx;
    p->p[2][1] = ly;
    optest::setLayer(*p, 3, 0.0f, 100.0f);
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    for (short& n : p->lx)
        n = static_cast<short>(half);
    return p;
}

optest::Image flat(int w, int h, uint16_t r, uint16_t g, uint16_t b)
{
    optest::Image img(w, h);
    for (int i = 0; i < w * h; ++i) {
        img.pixels[3 * i] = r;
        img.pixels[3 * i + 1] = g;
        img.pixels[3 * i + 2] = b;
    }
    return img;
}

// A flat picture has no slope: f = T(0.1 / |L|) everywhere, |L| from the light position.
TEST(WaxPaint, AFlatImageTakesTheFactorOfTheLightDirectionAlone)
{
    struct Case {
        const char* kernel;
        float lx, ly;
        uint16_t in;
        double expected;
    };
    const double e = 1.001;
    const double defaults = std::pow(0.1 / std::sqrt(0.03), e) * (1.0 + e / 2.0);  // about 0.866
    const Case cases[] = {
        {kWax, 0.4f, 0.4f, 40000, 40000 * defaults},
        {kWax, 0.5f, 0.5f, 40000, 40000 * 1.5005},  // light from straight above: 1 + e / 2
        {kWax, 0.5f, 0.5f, 50000, 65535},           // clipped
        {kFoil, 0.5f, 0.5f, 1000, 65535},           // f above 1 turns the foil white
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kernel);
        const optest::Image out = optest::applied(c.kernel, flat(11, 9, c.in, c.in, c.in), *relief(0.1f, c.lx, c.ly));
        for (uint16_t v : out.pixels)
            EXPECT_NEAR(v, c.expected, 2.0);
    }
    EXPECT_NEAR(defaults, 0.866, 0.001);
}

// Light from a low corner: f = 0.14^2.001 x 2.0005, about 2600 of 65535, below every channel.
TEST(Foil, AFactorBelowEveryChannelChangesNothing)
{
    const optest::Image in = flat(9, 7, 30000, 40000, 50000);
    auto p = relief(0.2f, 0.0f, 0.0f);
    p->p[1][0] = 1.0f;
    const optest::Image out = optest::applied(kFoil, in, *p);
    for (size_t i = 0; i < in.pixels.size(); ++i)
        EXPECT_EQ(out.pixels[i], optest::roundTrip(in.pixels[i]));
}

// Radius 0 still reaches one row: in one column, dark rows 0..1 and bright rows 2..5, row 4 sees only bright
// rows and takes the flat factor, row 2 sees the edge.
TEST(WaxPaint, RadiusZeroReachesOneRow)
{
    optest::Image in = flat(1, 6, 50000, 50000, 50000);
    for (int y : {0, 1})
        in.at(0, y)[0] = in.at(0, y)[1] = in.at(0, y)[2] = 5000;
    const optest::Image out = optest::applied(kWax, in, *relief(0.0f, 0.4f, 0.4f, 0));
    const optest::Image flatOut = optest::applied(kWax, flat(1, 6, 50000, 50000, 50000), *relief(0.0f, 0.4f, 0.4f, 0));
    EXPECT_EQ(out.at(0, 4)[0], flatOut.at(0, 4)[0]);
    EXPECT_NE(out.at(0, 2)[0], flatOut.at(0, 2)[0]);
}

TEST(WaxPaint, AnImageOnePixelWideRunsInPlace)
{
    const optest::Image in = optest::randomImage(1, 40, 7);
    for (const char* kernel : {kWax, kFoil})
        optest::expectInPlaceEqualsOutOfPlace(kernel, in, *relief(0.3f, 0.2f, 0.7f, 2));
}

// A reach of 1000 rows (radius 1 times a unit multiplier of 20) would read past the 1001-entry footprint
// table; it is held at 500, which gives the same picture as a multiplier of 10.
TEST(WaxPaint, AReachAboveTheFootprintTableIsHeldAt500)
{
    const optest::Image in = optest::randomImage(2, 1100, 9);
    for (const char* kernel : {kWax, kFoil}) {
        auto far = relief(1.0f, 0.3f, 0.6f, 1);
        far->unit_kernel_multiplier = 20.0f;
        auto held = relief(1.0f, 0.3f, 0.6f, 1);
        held->unit_kernel_multiplier = 10.0f;
        EXPECT_EQ(optest::applied(kernel, in, *far), optest::applied(kernel, in, *held)) << kernel;
    }
}

// The vector worker lights groups of pixels whose windows lie inside the row; at every width from 1 to 67
// (edge pixels only, one group of eight, groups of sixteen and eight beside a rest) wax paint and foil have
// the same bits as with the plain loop, for narrow and wide window rows.
TEST(WaxPaint, VectorWorkerMatchesThePlainLoopAtEveryWidth)
{
    for (const char* kernel : {kWax, kFoil})
        for (int half : {2, 9})
            for (int width = 1; width <= 67; ++width) {
                SCOPED_TRACE(testing::Message() << kernel << " " << half << " " << width);
                const auto p = relief(0.08f, 0.3f, 0.8f, half);
                const optest::Image in = optest::randomImage(width, 13, 5 + width);
                const optest::Image vector = optest::applied(kernel, in, *p);
                optest::ScopedVectorCap plain;
                ASSERT_EQ(vector, optest::applied(kernel, in, *p));
            }
}

}  // namespace
