// Tilt-shift blur: the sharp line, full blur from half the image away, the colour exponent, the disc of a
// line whose points coincide, and footprints that find no sample.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "engine/core/curves.h"
#include "engine/core/tables.h"
#include "engine/ops/footprint_test_util.h"
#include "engine/ops/op_test_util.h"

namespace {

using optest::Image;

constexpr const char* kTilt = "MP_calcPixelTiltShift";

std::unique_ptr<MP_Params> record(std::array<float, 4> line, float colour = 0.5f, float width = 0.5f)
{
    auto p = optest::newParams();
    p->loopstep = 1;
    p->cpu_loopstep_mulitplier = 11.375f;
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->kernel_exponent = 2.0f;
    p->p[0][0] = 0.01f;  // r = 5
    MP_calcKernelWidths(5, p.get());
    p->p[1][0] = width;
    p->p[2][0] = colour;
    std::copy(line.begin(), line.end(), p->p[3]);
    optest::setLayer(*p, 4, 0.0f, 100.0f);
    return p;
}

// The colour step of one pixel: f = (ln(1 + v) / ln 2)^e per channel (at the table entry the float path
// reaches), rescaled to the channel sum.
std::array<double, 3> coloured(const uint16_t* c, double e)
{
    double f[3], sum = 0, fs = 0;
    for (int k = 0; k < 3; ++k) {
        const double v = optest::roundTrip(c[k]) / 65535.0;
        f[k] = std::pow(std::log(1.0 + v) / std::log(2.0), e);
        sum += c[k] / 65535.0;
        fs += f[k];
    }
    return {std::min(1.0, f[0] * sum / fs), std::min(1.0, f[1] * sum / fs), std::min(1.0, f[2] * sum / fs)};
}

// The spatial weights of the footprint come from the engine's exponential table.
class TiltShift : public ::testing::Test {
protected:
    void SetUp() override { MP_InitLookupTables(); }
};

// A horizontal line through the middle row: its pixels get only the colour step (e_c = 2.5 p below
// "Farbe" 0.5, 10 (p - 0.375) above: 1.25 at 0.5, 6.25 at 1), whatever their neighbours; pixels half the
// height away are blurred, so their neighbours matter.
TEST_F(TiltShift, TheLineStaysSharpAndHalfTheImageAwayIsBlurred)
{
    const Image in = optest::randomImage(40, 40, 1);
    Image other = optest::randomImage(40, 40, 2);
    std::copy(in.at(0, 20), in.at(0, 21), other.at(0, 20));  // the line's row kept
    for (auto [colour, e] : {std::pair{0.25f, 0.625}, std::pair{0.5f, 1.25}, std::pair{1.0f, 6.25}}) {
        SCOPED_TRACE(colour);
        const auto p = record({0.0f, 0.5f, 1.0f, 0.5f}, colour);
        const Image out = optest::applied(kTilt, in, *p);
        const Image changed = optest::applied(kTilt, other, *p);
        for (int x = 0; x < 40; ++x) {
            const auto expected = coloured(in.at(x, 20), e);
            for (int k = 0; k < 3; ++k)
                ASSERT_NEAR(out.at(x, 20)[k], expected[k] * 65535.0, 2.0) << x;
            ASSERT_TRUE(std::equal(out.at(x, 20), out.at(x, 20) + 3, changed.at(x, 20))) << x;
        }
        EXPECT_FALSE(std::equal(out.at(0, 0), out.at(0, 1), changed.at(0, 0)));
    }
}

// A flat grey image comes back within a step; "Farbe" 0 makes every pixel grey with its channel sum kept (on
// the sharp line, where the sum is the source's).
TEST_F(TiltShift, FlatImagesAndGreyColour)
{
    Image flat(30, 30);
    std::fill(flat.pixels.begin(), flat.pixels.end(), 30000);
    const Image same = optest::applied(kTilt, flat, *record({0.0f, 0.3f, 1.0f, 0.6f}, 0.5f));
    for (size_t i = 0; i < flat.pixels.size(); ++i)
        ASSERT_NEAR(same.pixels[i], flat.pixels[i], 1);
    const Image in = optest::randomImage(30, 30, 3);
    const Image grey = optest::applied(kTilt, in, *record({0.0f, 0.5f, 1.0f, 0.5f}, 0.0f));
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x) {
            const uint16_t* g = grey.at(x, y);
            ASSERT_NEAR(g[0], g[1], 1);
            ASSERT_NEAR(g[0], g[2], 1);
        }
    for (int x = 0; x < 30; ++x) {
        const uint16_t* s = in.at(x, 15);
        ASSERT_NEAR(3.0 * grey.at(x, 15)[0], s[0] + s[1] + s[2], 4.0);
    }
}

// Both points equal: a sharp disc around them. Its centre ignores the neighbours, a corner does not.
TEST_F(TiltShift, EqualPointsGiveASharpDisc)
{
    const Image in = optest::randomImage(40, 40, 4);
    Image other = optest::randomImage(40, 40, 5);
    std::copy(in.at(20, 20), in.at(21, 20), other.at(20, 20));
    std::copy(in.at(0, 0), in.at(1, 0), other.at(0, 0));
    const auto p = record({0.5f, 0.5f, 0.5f, 0.5f});
    const Image out = optest::applied(kTilt, in, *p), changed = optest::applied(kTilt, other, *p);
    EXPECT_TRUE(std::equal(out.at(20, 20), out.at(21, 20), changed.at(20, 20)));
    EXPECT_FALSE(std::equal(out.at(0, 0), out.at(1, 0), changed.at(0, 0)));
}

// A footprint whose lattice misses both columns of a two-pixel-wide image: with no sample to average the
// pixels keep their source instead of a mean of nothing.
TEST_F(TiltShift, FootprintWithoutSamplesKeepsTheSource)
{
    auto p = record({0.0f, -5.0f, 1.0f, -5.0f});  // far away: full blur
    optest::setSparseFootprint(*p);
    const Image in = optest::randomImage(2, 4, 6);
    EXPECT_EQ(optest::applied(kTilt, in, *p), optest::roundTripped(in));
}

}  // namespace
