// Focus blur: the sharp share around the centre, the blur far from it, and flat images.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/curves.h"
#include "engine/core/tables.h"
#include "engine/ops/frame/frame_test_util.h"
#include "engine/ops/op_test_util.h"

namespace {

using optest::Image;

constexpr const char* kFocus = "MP_calcPixelFocus";

std::unique_ptr<MP_Params> record(float blur, float zone)
{
    auto p = optest::newParams();
    p->p[0][0] = blur;
    p->p[1][0] = zone;
    p->p[2][0] = 0.5f, p->p[2][1] = 0.5f;
    optest::setLayer(*p, 3, 0.0f, 100.0f);
    p->loopstep = 1;
    p->cpu_loopstep_mulitplier = 11.375f;
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->kernel_exponent = 2.0f;
    MP_calcKernelWidths(static_cast<int>(blur * 500.0f), p.get());
    return p;
}

class Focus : public ::testing::Test {
protected:
    void SetUp() override { MP_InitLookupTables(); }
};

// With "Radius" 1 the sharp zone is g = 2: the centre keeps its value and a pixel one shorter side away
// keeps 16 / 25 = 64 % of itself. With "Radius" 0 (g = 0.01) the same pixel is the blur alone, which
// gives the 36 % share of the first run.
TEST_F(Focus, SharpShareFallsWithTheDistanceFromTheCentre)
{
    Image in = optest::randomImage(302, 100, 51);
    for (uint16_t& v : in.pixels)
        v = static_cast<uint16_t>(20000 + v % 20000);
    const Image wide = optest::applied(kFocus, in, *record(0.01f, 1.0f));
    const Image narrow = optest::applied(kFocus, in, *record(0.01f, 0.0f));
    for (int c = 0; c < 3; ++c) {
        EXPECT_NEAR(wide.at(151, 50)[c], in.at(151, 50)[c], 1);  // P = 1 up to the float distance
        const double expected = 0.64 * in.at(251, 50)[c] + 0.36 * narrow.at(251, 50)[c];
        EXPECT_NEAR(wide.at(251, 50)[c], expected, 2.0);
    }
    int changed = 0;
    for (int x = 0; x < in.width; ++x)
        changed += narrow.at(x, 20)[0] != in.at(x, 20)[0];
    EXPECT_GT(changed, in.width * 9 / 10);
}

TEST_F(Focus, FlatImageStaysFlat)
{
    const Image in = frametest::flat(45, 31, 33333);
    for (float zone : {0.0f, 0.5f, 1.0f}) {
        const Image out = optest::applied(kFocus, in, *record(0.02f, zone));
        for (size_t i = 0; i < out.pixels.size(); ++i)
            ASSERT_LE(std::abs(out.pixels[i] - 33333), 1) << i;
    }
}

// The vector sums take groups of eight or sixteen pixels whose footprints lie inside the row, with masked
// lanes at the edges; at every width from 1 to 67 the picture has the same bits as with the plain loop, for
// a unit and a wider lattice step and through the blending worker.
TEST_F(Focus, VectorRowsEqualThePlainRows)
{
    struct Case {
        const char* name;
        float blur;
        float zone;
        int loopstep;
        float opacity;
    };
    const Case cases[] = {
        {"small", 0.01f, 0.5f, 1, 100.0f},
        {"wide", 0.02f, 0.0f, 1, 100.0f},
        {"lattice", 0.03f, 0.8f, 3, 100.0f},
        {"blend", 0.02f, 0.3f, 1, 60.0f},
    };
    for (const Case& c : cases) {
        auto p = record(c.blur, c.zone);
        p->loopstep = c.loopstep;
        optest::setLayer(*p, 3, 0.0f, c.opacity);
        p->p[2][0] = 0.3f, p->p[2][1] = 0.6f;
        for (int w = 1; w <= 67; ++w) {
            SCOPED_TRACE(std::string(c.name) + " width " + std::to_string(w));
            const Image in = optest::randomImage(w, 2 + w % 7, 300 + w);
            const Image vector = optest::applied(kFocus, in, *p);
            optest::ScopedVectorCap plain;
            ASSERT_EQ(vector, optest::applied(kFocus, in, *p));
        }
    }
}

}  // namespace
