// The pencil and warp twins on PoCL's processor device, run through the run-kernel operation, against their
// processor drivers: seeded random input of an odd width and a height that spans several 500-row stripes.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/curves.h"

#include "engine/exec/opencl_test_util.h"

namespace {

using Image = opencl_test::Samples;

constexpr int kWidth = 301;
constexpr int kHeight = 1203;

struct Twin {
    const char* kernel;
    int curve, layer;
    float mode, opacity;
    int tolerance;  // largest difference in 16-bit steps: float sums and powers, and the device's pow
};

// Pencil: the mean of float powers summed in the same order, the strength index can step by one where the
// mean lies on a boundary. Warp: the same integer sums; the curve from the spline instead of its table.
const Twin kTwins[] = {
    {"MP_calcPixelPencilPaint", 2, 3, 0.0f, 100.0f, 8},
    {"MP_calcPixelPencilPaint", 2, 3, 3.0f, 70.0f, 8},
    {"MP_calcPixelWarp", 3, 4, 0.0f, 100.0f, 2},
    {"MP_calcPixelWarp", 3, 4, 3.0f, 70.0f, 2},
};

class SketchOpenCL : public opencl_test::ManagerTest {};

std::unique_ptr<MP_Params> record(const Twin& twin)
{
    auto params = opencl_test::zeroRecord();
    params->lumr = 0.2125f;
    params->lumg = 0.7154f;
    params->lumb = 0.0721f;
    params->unit_kernel_multiplier = 1.0f;
    params->previewscalingfactor = 0.3f;
    params->p[0][0] = 0.4f;
    params->p[1][0] = 0.6f;
    params->p[2][0] = 0.3f;
    params->p[2][1] = 0.7f;
    const float knots[12] = {0.0f, 0.2f, 0.2f, 0.9f, 0.4f, 0.5f, 0.6f, 1.0f, 0.8f, 0.3f, 1.0f, 0.8f};
    for (int i = 0; i < 12; ++i)
        params->p[twin.curve][i] = knots[i];
    params->p[twin.layer][0] = twin.mode;
    params->p[twin.layer][1] = twin.opacity;
    return params;
}

// The pencil reads rows around each pixel: the run-kernel operation runs it in 500-row stripes with their
// border rows. The warp reads the whole image and runs as one piece.
TEST_F(SketchOpenCL, TwinsEqualTheProcessorDriversAndLeaveTheirSource)
{
    OpenCLManager* manager = initDevice();
    ASSERT_NE(manager, nullptr);
    const Image source = opencl_test::seededImage(kWidth, kHeight, 29);
    for (const Twin& twin : kTwins) {
        SCOPED_TRACE(testing::Message() << twin.kernel << " mode " << twin.mode);
        auto params = record(twin);
        Image in = source;
        Image device(source.size(), 0);
        if (std::string(twin.kernel) == "MP_calcPixelPencilPaint") {
            MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, 3.0e6);  // room for a stripe, not the whole image
            opencl_test::StdoutCapture out;
            ASSERT_EQ(manager->executeKernel(twin.kernel, kWidth, kHeight, in.data(), device.data(), 6, 6,
                                             params.get(), -1, 0.0f, 1.0f, true, true),
                      0);
            const std::string log = out.text();
            EXPECT_NE(log.find("MP_calcPixelPencilPaint/OCL_GPU/zerlegt"), std::string::npos) << log;
        } else {
            params->width = kWidth;
            params->height = kHeight;
            const float* k = params->p[twin.curve];
            MP_cubicSpline(k[0], k[2], k[4], k[6], k[8], k[10], k[1], k[3], k[5], k[7], k[9], k[11], params.get());
            device = opencl_test::onDevice(manager, twin.kernel, kWidth, kHeight, in, *params);
        }
        EXPECT_TRUE(in == source) << "the device run wrote its source";
        const Image processor = opencl_test::onProcessor(twin.kernel, kWidth, kHeight, in, *params);
        EXPECT_LE(opencl_test::largestDifference(device, processor), twin.tolerance);
    }
}

}  // namespace
