// The OpenCL twins of the chromatic aberration removal and the colour space conversion on PoCL's processor
// device, against their processor drivers: seeded input of an odd width and a height that spans several
// stripes, on the whole image and in the run-kernel operation's stripes.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/curves.h"
#include "engine/core/tables.h"
#include "engine/exec/opencl_test_util.h"

namespace {

using Image = opencl_test::Samples;
using opencl_test::largestDifference;
using opencl_test::onDevice;
using opencl_test::onProcessor;

constexpr int kWidth = 301;
constexpr int kHeight = 1203;

// Grey levels with a colour cast of up to +-spread per channel, so the grey share of the removal takes
// every value from 0 to 1.
Image castImage(int w, int h, uint32_t seed, int spread)
{
    Image img(static_cast<size_t>(w) * h * 3);
    for (size_t i = 0; i < img.size(); i += 3) {
        seed = seed * 1664525u + 1013904223u;
        const int grey = 2000 + static_cast<int>((seed >> 8) % 60000u);
        for (int c = 0; c < 3; ++c) {
            seed = seed * 1664525u + 1013904223u;
            img[i + c] = static_cast<unsigned short>(
                std::clamp(grey + static_cast<int>((seed >> 8) % (2u * spread + 1)) - spread, 0, 65535));
        }
    }
    return img;
}
class ColourOpenCL : public opencl_test::ManagerTest {
protected:
    static void SetUpTestSuite() { MP_InitLookupTables(); }
    void TearDown() override
    {
        MP_UI_SetPanoramaMode(0);
        opencl_test::ManagerTest::TearDown();
    }
};

// The record of the removal as the run-kernel operation completes it for a whole-image run.
std::unique_ptr<MP_Params> aberrationRecord(int width, int height, float radius, float preview, float strength)
{
    auto p = opencl_test::zeroRecord();
    p->lumr = 0.2126f;
    p->lumg = 0.7152f;
    p->lumb = 0.0722f;
    p->previewscalingfactor = preview;
    p->unit_kernel_multiplier = 1.0f;
    p->kernel_exponent = 1.0f;
    p->width = width;
    p->height = height;
    p->panoramamode = MP_UI_GetPanoramaMode();
    p->p[0][0] = radius;
    p->p[1][0] = strength;
    p->p[2][1] = 100.0f;
    MP_calcKernelWidths(std::max(1, static_cast<int>(radius * 30.0f * preview)), p.get());
    return p;
}

// The device computes the spatial weight with its own exp where the processor reads a table computed in
// double precision; the grey share moves by a few parts in a million, a result by at most one step.
constexpr int kAberrationTolerance = 1;

TEST_F(ColourOpenCL, ChromaticAberrationTwinEqualsTheProcessorDriver)
{
    OpenCLManager* manager = initDevice();
    ASSERT_NE(manager, nullptr);
    struct Case {
        const char* what;
        float radius, preview, strength;
        bool panorama;
        float mode, opacity;
    };
    const Case cases[] = {
        {"default radius at preview scale 0.5", 0.4f, 0.5f, 0.5f, false, 0.0f, 100.0f},
        {"radius 4, full strength", 0.14f, 1.0f, 1.0f, false, 0.0f, 100.0f},
        {"panorama", 0.2f, 1.0f, 0.5f, true, 0.0f, 100.0f},
        {"blend: multiply at 70 percent", 0.2f, 1.0f, 0.7f, false, 3.0f, 70.0f},
    };
    const Image source = castImage(kWidth, kHeight, 17, 6000);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MP_UI_SetPanoramaMode(c.panorama ? 1 : 0);
        auto params = aberrationRecord(kWidth, kHeight, c.radius, c.preview, c.strength);
        params->p[2][0] = c.mode;
        params->p[2][1] = c.opacity;
        const Image device = onDevice(manager, "MP_calcPixelChromaticAberration", kWidth, kHeight, source, *params);
        const Image processor = onProcessor("MP_calcPixelChromaticAberration", kWidth, kHeight, source, *params);
        EXPECT_LE(largestDifference(device, processor), kAberrationTolerance);
        EXPECT_NE(processor, source);
    }
}

// In 500-row stripes the kernel sees only the uploaded rows: its window must stop at the image's first and
// last rows, not at the stripe's, and read the rows above and below a stripe from the border.
TEST_F(ColourOpenCL, ChromaticAberrationInStripesThroughTheRunKernelOperation)
{
    OpenCLManager* manager = initDevice();
    ASSERT_NE(manager, nullptr);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, 3.0e6);  // room for a stripe, not the whole image
    auto params = aberrationRecord(kWidth, kHeight, 0.4f, 0.5f, 0.5f);
    const Image source = castImage(kWidth, kHeight, 29, 6000);
    Image in = source, device(source.size(), 0);
    opencl_test::StdoutCapture out;
    EXPECT_EQ(manager->executeKernel("MP_calcPixelChromaticAberration", kWidth, kHeight, in.data(), device.data(), 6,
                                     6, params.get(), -1, 0.0f, 1.0f, true, true),
              0);
    const std::string log = out.text();
    EXPECT_NE(log.find("MP_calcPixelChromaticAberration/OCL_GPU/zerlegt"), std::string::npos) << log;
    params->y_offset = 0;
    const Image processor = onProcessor("MP_calcPixelChromaticAberration", kWidth, kHeight, source, *params);
    EXPECT_LE(largestDifference(device, processor), kAberrationTolerance);
}

// Both sides run the same fixed-point arithmetic: identical results.
TEST_F(ColourOpenCL, ColorSpaceConversionTwinEqualsTheProcessorDriver)
{
    OpenCLManager* manager = initDevice();
    ASSERT_NE(manager, nullptr);
    using Matrix = std::array<float, 9>;
    const Matrix identity = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    const Matrix srgbToXyz = {0.4124f, 0.3576f, 0.1805f, 0.2126f, 0.7152f, 0.0722f, 0.0193f, 0.1192f, 0.9505f};
    const Matrix xyzToAdobe = {2.0414f, -0.5649f, -0.3447f, -0.9693f, 1.8760f, 0.0416f, 0.0134f, -0.1184f, 1.0154f};
    const Matrix huge = {1000, -1000, 3, 0, 1000, 0, -7, 0, 1000};
    const std::array<Matrix, 2> pairs[] = {{identity, identity}, {srgbToXyz, xyzToAdobe}, {huge, xyzToAdobe}};
    const Image source = opencl_test::seededImage(kWidth, kHeight, 31);
    for (const auto& [m1, m2] : pairs) {
        auto params = opencl_test::zeroRecord();
        std::copy(m1.begin(), m1.end(), params->p[3]);
        std::copy(m2.begin(), m2.end(), params->p[4]);
        const Image device = onDevice(manager, "MP_calcPixelColorSpaceConversion", kWidth, kHeight, source, *params);
        EXPECT_TRUE(device == onProcessor("MP_calcPixelColorSpaceConversion", kWidth, kHeight, source, *params));
    }
}

}  // namespace
