// The edge enhancers: the neighbourhood walk (rows of the radius, panorama columns, images smaller than
// the step grid), the worker choice and blend, the hue match, and black staying black.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/core/curves.h"
#include "engine/core/tables.h"
#include "engine/core/settings/calc.h"
#include "engine/ops/op_test_util.h"

namespace {

constexpr const char* kEnhance = "MP_calcPixelEnhance";
constexpr const char* kColorEnhance = "MP_calcPixelColorEnhance";
constexpr const char* kArtworkEnhance = "MP_calcPixelArtworkEnhance";

// Radius p0 in pixels (p0 x 500 at preview scale 1), loop step 1, the footprint of `footprint` rows.
std::unique_ptr<MP_Params> enhancer(const char* kernel, int radius, int footprint)
{
    auto p = optest::newParams();
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->cpu_loopstep_mulitplier = 1000.0f;
    p->loopstep = 1;
    p->kernel_exponent = 2.0f;
    MP_calcKernelWidths(footprint, p.get());
    p->p[0][0] = static_cast<float>(radius) / 500.0f + 1e-6f;
    const bool artwork = kernel == kArtworkEnhance;
    if (artwork) {
        p->p[1][0] = 0.5f;
        optest::setLayer(*p, 2, 0.0f, 100.0f);
    } else {
        p->p[1][0] = 0.6f;
        p->p[2][0] = 0.1f;
        optest::setLayer(*p, 4, 0.0f, 100.0f);
    }
    if (kernel == kEnhance)
        optest::setCurve(*p, 3, {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f});
    if (kernel == kColorEnhance)
        p->p[3][2] = p->p[3][3] = p->p[3][4] = 1.0f;
    return p;
}

optest::Image flat(int w, int h, uint16_t v)
{
    optest::Image img(w, h);
    std::fill(img.pixels.begin(), img.pixels.end(), v);
    return img;
}

// The drivers weigh by the engine's exponential table, which the engine initialisation fills.
class GeometryEnhance : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MP_InitLookupTables(); }
};

// Radius 0 counts as 1: a bright row one above the pixel changes it, one two above (inside the footprint)
// does not.
TEST_F(GeometryEnhance, RadiusZeroVisitsTheRowsNextToThePixelOnly)
{
    for (int distance : {1, 2}) {
        optest::Image in = flat(9, 9, 20000);
        for (int x = 0; x < 9; ++x)
            std::fill(in.at(x, 4 - distance), in.at(x, 4 - distance) + 3, 50000);
        const optest::Image out = optest::applied(kEnhance, in, *enhancer(kEnhance, 0, 3));
        if (distance == 1)
            EXPECT_NE(out.at(4, 4)[0], optest::roundTrip(20000));
        else
            EXPECT_EQ(out.at(4, 4)[0], optest::roundTrip(20000));
    }
}

TEST_F(GeometryEnhance, OpacityOf99PercentMixesResultAndSource99To1)
{
    // Mid-range values, so that no result reaches the clamp before the mix.
    optest::Image in = optest::randomImage(24, 20, 51);
    for (uint16_t& v : in.pixels)
        v = static_cast<uint16_t>(10000 + v % 30000);
    auto p = enhancer(kEnhance, 3, 3);
    const optest::Image full = optest::applied(kEnhance, in, *p);
    optest::setLayer(*p, 4, 0.0f, 99.0f);
    const optest::Image mixed = optest::applied(kEnhance, in, *p);
    for (size_t i = 0; i < in.pixels.size(); ++i)
        ASSERT_NEAR(mixed.pixels[i], 0.99 * full.pixels[i] + 0.01 * in.pixels[i], 1.5) << i;
}

TEST_F(GeometryEnhance, APixelOutsideEveryShapeKeepsItsValue)
{
    const optest::Image in = optest::randomImage(32, 32, 52);
    auto p = enhancer(kEnhance, 3, 3);
    const float shape[8] = {1.0f, 0.25f, 0.25f, 0.0f, 0.5f, 1.0f, 0.5f, 0.5f};
    std::copy(std::begin(shape), std::end(shape), p->p[5]);
    const optest::Image out = optest::applied(kEnhance, in, *p);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(out.at(1, 1)[k], in.at(1, 1)[k]);
        EXPECT_EQ(out.at(30, 2)[k], in.at(30, 2)[k]);
    }
    EXPECT_NE(out.at(16, 16)[0], in.at(16, 16)[0]);
}

// A checkerboard of two reds (hue of the chosen colour) next to one of two yellows (far from it).
TEST_F(GeometryEnhance, ColorEnhanceChangesTheChosenHueAndKeepsOthers)
{
    optest::Image in(16, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x) {
            const uint16_t v = (x + y) % 2 ? 50000 : 20000;
            uint16_t* p = in.at(x, y);
            p[0] = v;
            p[1] = x < 8 ? 0 : v;
            p[2] = 0;
        }
    auto p = enhancer(kColorEnhance, 2, 2);
    p->p[3][2] = 1.0f;
    p->p[3][3] = p->p[3][4] = 0.0f;
    const optest::Image out = optest::applied(kColorEnhance, in, *p);
    EXPECT_LT(out.at(3, 3)[0], in.at(3, 3)[0]);  // a dark red among bright ones gets darker
    EXPECT_GT(out.at(4, 3)[0], in.at(4, 3)[0]);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(out.at(12, 3)[k], in.at(12, 3)[k]);
}

TEST_F(GeometryEnhance, InPanoramaModeTheLeftEdgeSeesTheRightEdge)
{
    optest::Image in = flat(12, 5, 20000);
    for (int y = 0; y < 5; ++y)
        std::fill(in.at(11, y), in.at(11, y) + 3, 60000);
    for (int panorama : {0, 1}) {
        optest::ScopedPanorama scoped(panorama);
        const optest::Image out = optest::applied(kEnhance, in, *enhancer(kEnhance, 1, 1));
        if (panorama)
            EXPECT_NE(out.at(0, 2)[0], optest::roundTrip(20000));
        else
            EXPECT_EQ(out.at(0, 2)[0], optest::roundTrip(20000));
    }
}

TEST_F(GeometryEnhance, BlackStaysBlack)
{
    optest::Image in = optest::randomImage(20, 20, 53);
    for (int y = 5; y < 15; ++y)
        for (int x = 5; x < 15; ++x)
            std::fill(in.at(x, y), in.at(x, y) + 3, 0);
    for (const char* kernel : {kEnhance, kColorEnhance, kArtworkEnhance}) {
        const optest::Image out = optest::applied(kernel, in, *enhancer(kernel, 4, 4));
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(out.at(10, 10)[k], 0) << kernel;
    }
}

// Loop step 3 and radius 1: in a one-row image the step grid holds no row (-1 moves to 2), so the weight
// sums stay 0; the pixel keeps its source value instead of becoming 0 / 0.
TEST_F(GeometryEnhance, NeighbourhoodWithoutSamplesKeepsTheSourcePixel)
{
    for (const char* kernel : {kEnhance, kArtworkEnhance})
        for (int width : {1, 3}) {
            const optest::Image in = optest::randomImage(width, 1, 54);
            auto p = enhancer(kernel, 1, 1);
            p->loopstep = 3;
            EXPECT_EQ(optest::applied(kernel, in, *p), in) << kernel << " " << width;
        }
}

// The vector row sums against the plain ones, bit for bit, for the three enhancers: every width up to 67,
// radii of 3 and 7 pixels on lattices of 1 and 2, with and without panorama mode.
TEST_F(GeometryEnhance, VectorRowsEqualThePlainRows)
{
    struct Case {
        const char* kernel;
        int radius, step;
    };
    const Case cases[] = {{kEnhance, 3, 1}, {kEnhance, 7, 2}, {kColorEnhance, 7, 2}, {kArtworkEnhance, 3, 1}};
    for (const Case& c : cases)
        for (int w = 1; w <= 67; ++w) {
            const optest::Image in = optest::randomImage(w, 9, 700 + w);
            for (int panorama : {0, 1}) {
                SCOPED_TRACE(testing::Message() << c.kernel << " radius " << c.radius << " step " << c.step
                                                << " width " << w << " panorama " << panorama);
                optest::ScopedPanorama scoped(panorama);
                auto p = enhancer(c.kernel, c.radius, c.radius);
                p->loopstep = c.step;
                const optest::Image vector = optest::applied(c.kernel, in, *p);
                optest::ScopedVectorCap plain;
                ASSERT_EQ(vector, optest::applied(c.kernel, in, *p));
            }
        }
}

}  // namespace
