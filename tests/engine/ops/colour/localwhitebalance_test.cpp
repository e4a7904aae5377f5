// Local white balance: each pixel moves away from the colour cast of its neighbourhood.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/codes.h"
#include "engine/core/curves.h"
#include "engine/core/settings/record.h"
#include "engine/core/tables.h"
#include "engine/core/vectorclones.h"
#include "engine/ops/colour/quotient65535.h"
#include "engine/ops/op_test_util.h"
#include "tests/engine/ops/colour/vector_levels.h"

namespace {

using optest::Image;

constexpr const char* kKernel = "MP_calcPixelLocalWhitebalance";

// The spatial weights come from the engine's exponential table, which the engine's start fills.
class LocalWhitebalance : public testing::Test {
protected:
    static void SetUpTestSuite() { MP_InitLookupTables(); }
};

// The record as the run-kernel operation completes it for a full-size render: quality step 1, loop step
// divisor 17.5, and the footprint table lx of the border radius trunc(radius * 500).
std::unique_ptr<MP_Params> record(float radius, float strength, float opacity = 100.0f)
{
    auto p = optest::newParams();
    p->p[0][0] = radius;
    p->p[1][0] = strength;
    optest::setLayer(*p, 2, 0.0f, opacity);
    p->loopstep = 1;
    p->cpu_loopstep_mulitplier = 17.5f;
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->kernel_exponent = 1.0f;
    MP_calcKernelWidths(std::max(1, static_cast<int>(radius * 500.0f)), p.get());
    return p;
}

Image uniform(int w, int h, uint16_t r, uint16_t g, uint16_t b)
{
    Image img(w, h);
    for (size_t i = 0; i < img.pixels.size(); i += 3)
        img.pixels[i] = r, img.pixels[i + 1] = g, img.pixels[i + 2] = b;
    return img;
}

Image roundTripOf(const Image& in)
{
    Image out = in;
    for (uint16_t& v : out.pixels)
        v = optest::roundTrip(v);
    return out;
}

// Mean colour (40000, 20000, 10000) everywhere: squared means normalised by red give a = (1, 0.25, 0.0625),
// v = 1 + (a_r + a_g + a_b) * 0.33333, and each channel is scaled by (v - a)^2 s + 1 - s with s = 0.45.
TEST_F(LocalWhitebalance, CastOfTheNeighbourhoodIsRemoved)
{
    const Image in = uniform(24, 16, 40000, 20000, 10000);
    const Image out = optest::applied(kKernel, in, *record(0.01f, 1.0f));
    const double mean[3] = {40000, 20000, 10000};
    double a[3];
    for (int c = 0; c < 3; ++c)
        a[c] = (mean[c] / 65535) * (mean[c] / 65535);
    const double top = a[0];
    for (double& v : a)
        v /= top;
    const double v = 1 + (a[0] + a[1] + a[2]) * 0.33333;
    for (int c = 0; c < 3; ++c) {
        const double expected = mean[c] * ((v - a[c]) * (v - a[c]) * 0.45 + 0.55);
        for (int y : {0, 7, 15})
            EXPECT_NEAR(out.at(11, y)[c], expected, 2.0) << c;
    }
    EXPECT_LT(out.at(3, 3)[0], 40000);  // the dominant channel is lowered, the weak ones raised
    EXPECT_GT(out.at(3, 3)[2], 10000);
}

// Cases that leave every pixel as it was, up to the float round trip (and a factor of about 0.99999 for a
// grey neighbourhood).
TEST_F(LocalWhitebalance, NeutralCasesKeepThePixels)
{
    Image grey(30, 20);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x)
            std::fill(grey.at(x, y), grey.at(x, y) + 3, static_cast<uint16_t>((x * 1733 + y * 4099) % 65536));
    const struct {
        const char* name;
        Image in;
        std::function<void(MP_Params&)> set;
        int tolerance;
    } cases[] = {
        {"strength 0", optest::randomImage(30, 20, 7), [](MP_Params& p) { p.p[1][0] = 0.0f; }, 0},
        {"black", uniform(30, 20, 0, 0, 0), [](MP_Params&) {}, 0},
        {"grey neighbourhoods", grey, [](MP_Params&) {}, 2},
        {"shape of opacity 0", optest::randomImage(30, 20, 8),
         [](MP_Params& p) {
             const float shape[8] = {1.0f, 0.25f, 0.5f, 0.0f, 0.5f, 0.0f, 0.25f, 0.5f};
             std::copy(shape, shape + 8, p.p[3]);
         },
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto params = record(0.02f, 1.0f);
        c.set(*params);
        const Image out = optest::applied(kKernel, c.in, *params);
        const Image expected = roundTripOf(c.in);
        for (size_t i = 0; i < out.pixels.size(); ++i)
            ASSERT_NEAR(out.pixels[i], expected.pixels[i], c.tolerance) << i;
    }
}

// Radius 1 with a loop step of 3: the lattice of the footprint misses the image for every pixel of the
// first row and the first column, and those keep their own colour instead of a mean of nothing.
TEST_F(LocalWhitebalance, FootprintWithoutSampleKeepsThePixelsColour)
{
    const Image in = optest::randomImage(12, 8, 21);
    auto params = record(0.001f, 1.0f);
    params->loopstep = 3;
    const Image out = optest::applied(kKernel, in, *params);
    for (int x = 0; x < in.width; ++x)
        for (int c = 0; c < 3; ++c)
            ASSERT_EQ(out.at(x, 0)[c], optest::roundTrip(in.at(x, 0)[c])) << x;
    for (int y = 0; y < in.height; ++y)
        for (int c = 0; c < 3; ++c)
            ASSERT_EQ(out.at(0, y)[c], optest::roundTrip(in.at(0, y)[c])) << y;
    EXPECT_NE(out, roundTripOf(in));
}

// Radii beyond the 1001-entry window and footprint tables are clamped to them (a fault here reads past
// the tables) and give the result of the largest radius, 500; a zero loop step advances as a step of 1.
TEST_F(LocalWhitebalance, RadiusAndFootprintStayInsideTheTables)
{
    const Image in = optest::randomImage(33, 21, 4);
    const struct {
        const char* name;
        std::function<void(MP_Params&)> set;
        std::function<void(MP_Params&)> actsAs;  // the change that gives the same result
    } cases[] = {
        {"largest radius", [](MP_Params& p) { MP_calcKernelWidths(500, &p); }, [](MP_Params&) {}},
        {"unit multiplier 3", [](MP_Params& p) { p.unit_kernel_multiplier = 3.0f; }, [](MP_Params&) {}},
        {"loop step 0", [](MP_Params& p) { p.loopstep = 0, p.cpu_loopstep_mulitplier = 0.0f, p.previewscalingfactor = 0.0f; },
         [](MP_Params& p) { p.loopstep = 1, p.cpu_loopstep_mulitplier = 0.0f, p.previewscalingfactor = 0.0f; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto params = record(1.0f, 1.0f), same = record(1.0f, 1.0f);
        c.set(*params);
        c.actsAs(*same);
        Image out(in.width, in.height);
        Image source = in;
        EXPECT_EQ(optest::run(kKernel, source, out, *params), MP_SUCCESS);
        EXPECT_EQ(out, optest::applied(kKernel, in, *same));
    }
}

// In panorama mode a pixel at the left edge takes samples from the right edge of its rows.
TEST_F(LocalWhitebalance, PanoramaWrapsColumnsAroundTheEdges)
{
    Image a = uniform(40, 9, 30000, 30000, 30000);
    Image b = a;
    for (int y = 0; y < 9; ++y)
        for (int x = 36; x < 40; ++x)
            b.at(x, y)[0] = 60000;
    auto params = record(0.008f, 1.0f);  // radius 4
    for (int panorama : {0, 1}) {
        MP_UI_SetPanoramaMode(panorama);
        const Image outA = optest::applied(kKernel, a, *params);
        const Image outB = optest::applied(kKernel, b, *params);
        const bool same = std::equal(outA.at(0, 4), outA.at(0, 4) + 3, outB.at(0, 4));
        EXPECT_EQ(same, panorama == 0) << panorama;
    }
    MP_UI_SetPanoramaMode(0);
}

// The vector sums against the plain ones, bit for bit, at every vector level the processor has: every
// width up to 67 (edge sides narrower and wider than a lane group, interior blocks with leftovers), loop
// steps 1 and 2, with the blend, in panorama mode, and with every pixel on the edge path.
TEST_F(LocalWhitebalance, VectorRowsEqualThePlainRows)
{
    struct Case {
        const char* name;
        float radius;
        float opacity;
        bool panorama;
        bool pixelPath;
    };
    const Case cases[] = {
        {"radius 10", 0.02f, 100.0f, false, false},
        {"radius 40, loop step 2", 0.08f, 100.0f, false, false},
        {"radius 10, every pixel on the edge path", 0.02f, 100.0f, false, true},
        {"radius 10, blend at 60 percent", 0.02f, 60.0f, false, false},
        {"radius 10, panorama", 0.02f, 100.0f, true, false},
    };
    for (const Case& c : cases) {
        auto p = record(c.radius, 0.8f, c.opacity);
        optest::ScopedPanorama panorama(c.panorama ? 1 : 0);
        std::optional<optest::ScopedWindowPixelPath> pixelPath;
        if (c.pixelPath)
            pixelPath.emplace();
        for (int w = 1; w <= 67; ++w) {
            SCOPED_TRACE(std::string(c.name) + " width " + std::to_string(w));
            const Image in = optest::randomImage(w, 2 + 3 * (w % 7), 500 + w);
            ASSERT_NO_FATAL_FAILURE(optest::expectEveryLevelEqualsPlain(kKernel, in, *p));
        }
    }
}

// The division-free quotient rounds as the division does, for every whole number it is used on, in its
// vector form and its plain one.
TEST(Quotient65535, EqualsTheDivisionForEveryWholeNumberUpTo65535)
{
    const volatile float divisor = 65535.0f;
    std::vector<float> in(65536), quotient(65536), plain(65536);
    for (int a = 0; a <= 65535; ++a)
        in[a] = static_cast<float>(a);
    MP_Quotient65535Row(in.data(), quotient.data(), 65536);
    {
        optest::ScopedVectorCap cap;
        MP_Quotient65535Row(in.data(), plain.data(), 65536);
    }
    for (int a = 0; a <= 65535; ++a) {
        ASSERT_EQ(quotient[a], in[a] / divisor) << a;
        ASSERT_EQ(plain[a], in[a] / divisor) << a;
    }
}

std::unique_ptr<MP_Params> busyRecord(bool blending)
{
    auto p = record(0.02f, 0.8f, blending ? 60.0f : 100.0f);
    if (blending)
        p->p[2][0] = 3.0f;
    return p;
}

TEST_F(LocalWhitebalance, InPlaceEqualsOutOfPlace)
{
    const Image in = optest::randomImage(45, 23, 11);
    for (bool blending : {false, true}) {
        SCOPED_TRACE(blending ? "blending" : "plain");
        optest::expectInPlaceEqualsOutOfPlace(kKernel, in, *busyRecord(blending));
    }
}

TEST_F(LocalWhitebalance, ResultDoesNotDependOnTheThreadCount)
{
    const Image in = optest::randomImage(61, 150, 23);
    for (int panorama : {0, 1}) {
        MP_UI_SetPanoramaMode(panorama);
        for (bool blending : {false, true}) {
            SCOPED_TRACE(testing::Message() << (blending ? "blending" : "plain") << " panorama " << panorama);
            optest::expectSameForEveryThreadCount(kKernel, in, *busyRecord(blending));
        }
    }
    MP_UI_SetPanoramaMode(0);
}

}  // namespace
