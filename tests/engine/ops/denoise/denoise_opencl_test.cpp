// The luma non-local-means, colour-cloud and banding twins on PoCL's processor device, run through the
// run-kernel operation in 500-row stripes, against their processor drivers: seeded random input of an odd
// width and a height that spans several stripes.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/settings/calc.h"
#include "engine/core/tables.h"
#include "engine/core/settings/record.h"
#include "engine/exec/opencl_test_util.h"

namespace {

using Image = opencl_test::Samples;

constexpr int kWidth = 301;
constexpr int kHeight = 1203;

struct Twin {
    const char* kernel;
    float size;      // control 0: strength (HD) or radius (clouds, banding)
    float quality;   // control 1: quality (HD) or strength (clouds, banding)
    float mode, opacity;
    bool panorama;
    // Largest difference in 16-bit steps. The sums run in the processor's order; what differs is the
    // device's exp and pow, multiply-adds the program may fuse (a weight or share then read one table step
    // away where a distance lies on a boundary) and the curve from the spline instead of its table.
    int tolerance;
};

const Twin kTwins[] = {
    {"MP_calcPixelDeNoiseLumHD", 0.6f, 0.1f, 0.0f, 100.0f, false, 4},
    {"MP_calcPixelDeNoiseLumHD", 0.8f, 0.45f, 3.0f, 70.0f, false, 4},
    {"MP_calcPixelHDLumSharpen", 0.7f, 0.3f, 0.0f, 100.0f, false, 4},
    {"MP_calcPixelColorClouds", 0.04f, 0.5f, 0.0f, 100.0f, false, 2},
    {"MP_calcPixelColorClouds", 0.04f, 0.8f, 3.0f, 70.0f, true, 2},
    {"MP_calcPixelDeNoiseBanding", 0.03f, 0.4f, 0.0f, 100.0f, false, 2},
};

class DenoiseOpenCL : public opencl_test::ManagerTest {
protected:
    void TearDown() override
    {
        MP_UI_SetPanoramaMode(0);
        opencl_test::ManagerTest::TearDown();
    }
};

// Gentle colour ramps with seeded grain of about +-2 % of full scale: the neighbourhoods the operators
// are made for, where their weights and shares vary from pixel to pixel.
Image grainyRamps(int width, int height)
{
    const Image grain = opencl_test::seededImage(width, height, 53);
    Image image(grain.size());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c) {
                const size_t i = (static_cast<size_t>(y) * width + x) * 3 + c;
                const int ramp = 8000 + (c == 0 ? x * 150 : (c == 1 ? y * 40 : (x + y) * 30));
                image[i] = static_cast<unsigned short>(std::min(65535, ramp % 50000 + grain[i] / 50));
            }
    return image;
}

std::unique_ptr<MP_Params> record(const Twin& twin)
{
    auto params = opencl_test::zeroRecord();
    params->lumr = 0.2125f;
    params->lumg = 0.7154f;
    params->lumb = 0.0721f;
    params->unit_kernel_multiplier = 1.0f;
    params->previewscalingfactor = 0.8f;
    params->p[0][0] = twin.size;
    params->p[1][0] = twin.quality;
    const float knots[12] = {0.0f, 0.2f, 0.2f, 0.9f, 0.4f, 0.5f, 0.6f, 1.0f, 0.8f, 0.3f, 1.0f, 0.8f};
    for (int i = 0; i < 12; ++i)
        params->p[2][i] = knots[i];
    params->p[3][0] = twin.mode;
    params->p[3][1] = twin.opacity;
    return params;
}

TEST_F(DenoiseOpenCL, TwinsEqualTheProcessorDriversInStripesAndLeaveTheirSource)
{
    OpenCLManager* manager = initDevice();
    ASSERT_NE(manager, nullptr);
    MP_InitLookupTables();
    const Image source = grainyRamps(kWidth, kHeight);
    for (const Twin& twin : kTwins) {
        SCOPED_TRACE(testing::Message() << twin.kernel << " mode " << twin.mode << " panorama " << twin.panorama);
        MP_UI_SetPanoramaMode(twin.panorama ? 1 : 0);
        auto params = record(twin);
        Image in = source;
        Image device(source.size(), 0);
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, 3.0e6);  // room for a stripe, not the whole image
        MP_UI_SetCalcForceMode(MP_CALCMODE_OPENCL_GPU);
        {
            opencl_test::StdoutCapture out;
            ASSERT_EQ(manager->executeKernel(twin.kernel, kWidth, kHeight, in.data(), device.data(), 6, 6,
                                             params.get(), -1, 0.0f, 1.0f, true, true),
                      0);
            const std::string log = out.text();
            EXPECT_NE(log.find(std::string(twin.kernel) + "/OCL_GPU/zerlegt"), std::string::npos) << log;
        }
        MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
        EXPECT_TRUE(in == source) << "the device run wrote its source";
        const Image processor = opencl_test::onProcessor(twin.kernel, kWidth, kHeight, in, *params);
        EXPECT_LE(opencl_test::largestDifference(device, processor), twin.tolerance);
        EXPECT_GT(opencl_test::largestDifference(processor, source), 1000) << "the operator did nothing";
    }
}

}  // namespace
