// Local contrast by kernel name and through its entry with the caller's buffers: the factor of flat areas,
// the masking curve surviving the denoise step, images narrower than the footprint.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/codes.h"
#include "engine/core/curves.h"
#include "engine/ops/frame/frame_test_util.h"
#include "engine/ops/op_test_util.h"
#include "engine/ops/smooth/drivers.h"

namespace {

using frametest::flat;
using optest::Image;

constexpr const char* kKernel = "MP_calcPixelLocalContrast";

// Radius slider and strength slider, a masking curve at knotY, no blend; the header as the run-kernel
// operation fills it (loop step 1, multiplier 11.375, footprint of the radius).
std::unique_ptr<MP_Params> record(float radius, float strength, float knotY = 1.0f)
{
    auto p = optest::newParams();
    p->p[0][0] = radius;
    p->p[1][0] = strength;
    optest::setCurve(*p, 2, frametest::flatKnots(knotY));
    optest::setLayer(*p, 3, 0.0f, 100.0f);
    p->loopstep = 1;
    p->cpu_loopstep_mulitplier = 11.375f;
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->kernel_exponent = 2.0f;
    MP_calcKernelWidths(static_cast<int>(radius * 500.0f), p.get());
    return p;
}

// In a flat area (and in a 1 x 1 image) the local mean is the pixel's own luminance, so whatever the
// strength F = 1 - m * 65.536 / (Lc + 65.536), m the detail mask of a flat plane: (f)^p with
// f = 0.2 * 0.99 * 1e-4 + 1e-6 and p = 0.8 - 0.799 sqrt(0.8) (about 0.398). Shadows darken most.
TEST(LocalContrast, FlatAreasFollowTheShadowFactor)
{
    const double m = std::pow((0.2 * 0.99 + 0.01) * 0.0001, 0.8 - 0.799 * std::sqrt(0.8));
    struct Case {
        int w, h;
        uint16_t value;
        float strength;
    } cases[] = {{21, 13, 300, 0.25f},  {21, 13, 3000, 0.25f}, {21, 13, 30000, 0.25f},
                 {21, 13, 300, 0.5f},   {1, 1, 300, 0.25f},    {1, 1, 3000, 0.9f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " " << c.value << " " << c.strength);
        const Image out = optest::applied(kKernel, flat(c.w, c.h, c.value), *record(0.01f, c.strength));
        const int lc = (c.value * 16382) >> 14;  // weights 5460 + 5462 + 5460
        const double f = 1.0 - m * 65.536 / (lc + 65.536);
        for (uint16_t v : out.pixels)
            ASSERT_NEAR(v, c.value * f, 1.0);
    }
}

// The denoise step fills the engine-wide masking table with its own flat curve: local contrast fills its
// table after that call, so a curve of 0 still leaves every pixel as it was.
TEST(LocalContrast, KeepsItsMaskingCurveAcrossTheDenoiseStep)
{
    const Image in = optest::randomImage(40, 30, 3);
    EXPECT_EQ(optest::applied(kKernel, in, *record(0.02f, 0.9f, 0.0f)), in);
    EXPECT_NE(optest::applied(kKernel, in, *record(0.02f, 0.9f, 1.0f)), in);
}

// Three columns under a footprint of radius 460 sampled every 46 pixels: every pixel is written (a
// destination full of 0 and one full of white end the same), with and without panorama mode.
TEST(LocalContrast, ImageNarrowerThanTheFootprintIsWrittenWhole)
{
    const Image in = optest::randomImage(3, 60, 4);
    for (int panorama : {0, 1}) {
        optest::ScopedPanorama scoped(panorama);
        Image zeros = flat(3, 60, 0), whites = flat(3, 60, 65535);
        Image source = in;
        auto p = record(1.0f, 0.8f);
        ASSERT_EQ(optest::run(kKernel, source, zeros, *p), MP_SUCCESS);
        p = record(1.0f, 0.8f);
        ASSERT_EQ(optest::run(kKernel, source, whites, *p), MP_SUCCESS);
        EXPECT_EQ(zeros, whites);
        EXPECT_NE(zeros, in);
    }
}

// The vector row sums against the plain ones, bit for bit: every width up to 67 (edge groups, interior
// groups, leftovers), radii of 5 to 14 pixels on and off a lattice of 2, smoothing and contrast strengths,
// the fast worker and the blended one, with and without panorama mode.
TEST(LocalContrast, VectorRowsEqualThePlainRows)
{
    struct Case {
        float radius, strength;
        float opacity;  // below 100: the blended worker
    };
    const Case cases[] = {{0.01f, 0.8f, 100.0f}, {0.024f, 0.1f, 100.0f}, {0.03f, 0.6f, 60.0f}};
    for (const Case& c : cases)
        for (int w = 1; w <= 67; ++w) {
            const Image in = optest::randomImage(w, 9, 300 + w);
            for (int panorama : {0, 1}) {
                SCOPED_TRACE(testing::Message() << "radius " << c.radius << " strength " << c.strength << " opacity "
                                                << c.opacity << " width " << w << " panorama " << panorama);
                optest::ScopedPanorama scoped(panorama);
                auto p = record(c.radius, c.strength);
                optest::setLayer(*p, 3, 0.0f, c.opacity);
                const Image vector = optest::applied(kKernel, in, *p);
                optest::ScopedVectorCap plain;
                ASSERT_EQ(vector, optest::applied(kKernel, in, *p));
            }
        }
}

// The fast worker's lanes against its plain loop, bit for bit: every width up to 67, images whose right
// part is flat (a detail mask near 0 there, whose pixels are copied) or all noise, masking curves that
// weaken the effect, the strongest and an inverted strength, with and without panorama mode.
TEST(LocalContrast, FastLanesEqualThePlainLoop)
{
    struct Case {
        float radius, strength, knotY;
        bool flatRight;
    };
    const Case cases[] = {{0.01f, 1.0f, 1.0f, true}, {0.02f, 0.6f, 0.3f, false}, {0.01f, 0.05f, 0.7f, true}};
    for (const Case& c : cases)
        for (int w = 1; w <= 67; ++w) {
            Image in = optest::randomImage(w, 7, 600 + w);
            if (c.flatRight)
                for (int y = 0; y < in.height; ++y)
                    for (int x = w / 3; x < w; ++x)
                        for (int k = 0; k < 3; ++k)
                            in.at(x, y)[k] = static_cast<uint16_t>(20000 + 7000 * k);
            for (int panorama : {0, 1}) {
                SCOPED_TRACE(testing::Message() << "radius " << c.radius << " strength " << c.strength << " knot "
                                                << c.knotY << " width " << w << " panorama " << panorama);
                optest::ScopedPanorama scoped(panorama);
                const auto p = record(c.radius, c.strength, c.knotY);
                const Image vector = optest::applied(kKernel, in, *p);
                optest::ScopedVectorCap plain;
                ASSERT_EQ(vector, optest::applied(kKernel, in, *p));
            }
        }
}

TEST(LocalContrastBuf, MissingBuffersAreRefusedAndGivenOnesMatchTheDriver)
{
    Image in = optest::randomImage(25, 19, 5);
    const size_t pixels = 25 * 19;
    std::vector<uint16_t> mask(pixels), denoised(pixels * 3), weights(pixels * 3);
    Image out(25, 19);
    auto p = record(0.02f, 0.7f);
    EXPECT_EQ(MP_calcLocalContrastBuf(25, 19, in.data(), out.data(), 6, 6, p.get(), nullptr, weights.data(),
                                      denoised.data()),
              MP_OUTOFMEMORY);
    EXPECT_EQ(MP_calcLocalContrastBuf(25, 19, in.data(), out.data(), 6, 6, p.get(), mask.data(), weights.data(),
                                      nullptr),
              MP_OUTOFMEMORY);
    EXPECT_EQ(out, Image(25, 19));
    EXPECT_EQ(MP_calcLocalContrastBuf(25, 19, in.data(), out.data(), 6, 6, p.get(), mask.data(), nullptr,
                                      denoised.data()),
              MP_SUCCESS);
    EXPECT_EQ(out, optest::applied(kKernel, in, *record(0.02f, 0.7f)));
}

}  // namespace
