// Gradient sharpen and soften by kernel name: strength 0, where the contour slider puts the weight, a
// uniform image, and the caller's record after the call.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/core/curves.h"
#include "engine/ops/denoise/driver_checks.h"
#include "engine/ops/frame/frame_test_util.h"
#include "engine/ops/op_test_util.h"

namespace {

using optest::Image;

constexpr const char* kSharpen = "MP_calcPixelGradientHDSharpen";
constexpr const char* kSoften = "MP_calcPixelGradientSoften";

std::unique_ptr<MP_Params> record(float contours, float strength)
{
    driverchecks::fillLookupTables();
    auto p = optest::newParams();
    p->p[0][0] = 0.125f;
    p->p[1][0] = contours;
    p->p[2][0] = strength;
    p->p[3][0] = 0.223f;
    optest::setCurve(*p, 4, frametest::flatKnots(1.0f));
    optest::setLayer(*p, 5, 0.0f, 100.0f);
    p->previewscalingfactor = 0.2f;  // radius 1, local contrast radius 10
    p->unit_kernel_multiplier = 1.0f;
    p->loopstep = 1;
    p->cpu_loopstep_mulitplier = 11.375f;
    p->kernel_exponent = 2.0f;
    MP_calcKernelWidths(1, p.get());
    return p;
}

// Smooth ramps with a few sharp steps, so gradients of every size occur.
Image ramps(int w, int h)
{
    Image img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int k = 0; k < 3; ++k)
                img.at(x, y)[k] = static_cast<uint16_t>(8000 + 300 * x + 200 * y + ((x / 9 + y / 7) % 2) * 12000 + k * 500);
    return img;
}

// Noise of +-8000 around mid grey: gradients of middling size everywhere.
Image texture(int w, int h)
{
    Image img = optest::randomImage(w, h, 9);
    for (uint16_t& v : img.pixels)
        v = static_cast<uint16_t>(24768 + v % 16000);
    return img;
}

double change(const Image& a, const Image& b)
{
    double sum = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i)
        sum += std::abs(int(a.pixels[i]) - int(b.pixels[i]));
    return sum;
}

TEST(GradientSharpenSoften, StrengthZeroReturnsTheSource)
{
    const Image in = ramps(33, 25);
    for (const char* kernel : {kSharpen, kSoften})
        EXPECT_EQ(optest::applied(kernel, in, *record(0.5f, 0.0f)), in) << kernel;
}

// Sharpen at "Konturen" 1 (exponent 0.001) weighs every pixel with any gradient nearly fully, at 0
// (exponent 2.251) only strong gradients; soften mirrors it.
TEST(GradientSharpenSoften, ContourSliderSetsWhereTheContrastIsMixedIn)
{
    const Image in = texture(33, 25);
    struct Case {
        const char* kernel;
        float wide, narrow;  // the "Konturen" value that mixes almost everywhere, and the one that does not
    } cases[] = {{kSharpen, 1.0f, 0.0f}, {kSoften, 0.0f, 1.0f}};
    for (const Case& c : cases) {
        const double wide = change(optest::applied(c.kernel, in, *record(c.wide, 1.0f)), in);
        const double narrow = change(optest::applied(c.kernel, in, *record(c.narrow, 1.0f)), in);
        EXPECT_GT(wide, narrow * 1.3) << c.kernel;
    }
}

// On a uniform image the distance weights cancel away from the borders: sharpen leaves those pixels
// exactly, soften mixes in the local-contrast result (which darkens a flat area a little) by its strength.
TEST(GradientSharpenSoften, UniformImageSharpenKeepsSoftenMixesLocalContrast)
{
    const Image in = frametest::flat(25, 21, 30000);
    const Image sharpened = optest::applied(kSharpen, in, *record(0.5f, 1.0f));
    const Image softened = optest::applied(kSoften, in, *record(0.5f, 1.0f));
    for (int y = 3; y < 18; ++y)
        for (int x = 3; x < 22; ++x) {
            EXPECT_EQ(sharpened.at(x, y)[0], 30000) << x << "," << y;
            EXPECT_LT(softened.at(x, y)[0], 30000) << x << "," << y;
        }
}

TEST(GradientSharpenSoften, CallersRecordIsBitIdenticalAfterTheCall)
{
    const Image in = ramps(21, 17);
    for (const char* kernel : {kSharpen, kSoften}) {
        auto p = record(0.3f, 0.8f);
        const auto before = std::make_unique<MP_Params>(*p);
        Image source = in, out(in.width, in.height);
        ASSERT_EQ(optest::run(kernel, source, out, *p), MP_SUCCESS);
        EXPECT_EQ(std::memcmp(p.get(), before.get(), sizeof(MP_Params)), 0) << kernel;
    }
}

}  // namespace
