// The radial blur's OpenCL twin on PoCL's processor device against the processor driver, called directly
// and run whole through the run-kernel operation, plainly and blended.
#include <gtest/gtest.h>

#include <memory>

#include "engine/exec/opencl_test_util.h"

namespace {

using Image = opencl_test::Samples;

constexpr int kWidth = 301;
constexpr int kHeight = 601;

// A smooth picture: neighbouring pixels differ by at most 160 steps in any channel.
Image gradients()
{
    Image img(static_cast<size_t>(kWidth) * kHeight * 3);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            unsigned short* p = img.data() + 3 * (static_cast<size_t>(y) * kWidth + x);
            p[0] = static_cast<unsigned short>(100 * x + 60 * y);
            p[1] = static_cast<unsigned short>(60000 - 80 * y);
            p[2] = static_cast<unsigned short>(5000 + 90 * x + 20 * y);
        }
    return img;
}

// The device takes exact angles and float positions, the processor fixed-point angles from a sine table:
// a sample may land one pixel over, which on this picture moves a channel by at most two gradient steps.
constexpr int kTolerance = 2 * 160;

class RadialBlurOpenCL : public opencl_test::ManagerTest {};

TEST_F(RadialBlurOpenCL, TwinEqualsTheProcessorDriver)
{
    OpenCLManager* manager = initDevice();
    ASSERT_NE(manager, nullptr);
    const Image source = gradients();
    struct Case {
        float length, angle, mode, opacity;
    } cases[] = {{0.3f, 0.55f, 0, 100}, {0.8f, 0.2f, 0, 100}, {0.5f, 0.9f, 3, 70}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.length << " " << c.angle << " mode " << c.mode);
        auto params = opencl_test::zeroRecord();
        params->lumr = 0.3333f;
        params->lumg = 0.3334f;
        params->lumb = 0.3333f;
        params->previewscalingfactor = 0.5f;
        params->unit_kernel_multiplier = 1.0f;
        params->p[0][0] = c.length;
        params->p[1][0] = c.angle;
        params->p[2][0] = c.mode;
        params->p[2][1] = c.opacity;
        const Image processor = opencl_test::onProcessor("MP_calcPixelRadialBlur", kWidth, kHeight, source, *params);
        EXPECT_NE(processor, source);
        const Image direct = opencl_test::onDevice(manager, "MP_calcPixelRadialBlur", kWidth, kHeight, source, *params);
        EXPECT_LE(opencl_test::largestDifference(direct, processor), kTolerance);
        Image in = source, whole(source.size(), 0);
        auto copy = std::make_unique<MP_Params>(*params);
        ASSERT_EQ(manager->executeKernel("MP_calcPixelRadialBlur", kWidth, kHeight, in.data(), whole.data(), 6, 6,
                                         copy.get(), -1, 0.0f, 1.0f, true, true),
                  0);
        EXPECT_TRUE(in == source) << "the device run wrote its source";
        EXPECT_LE(opencl_test::largestDifference(whole, processor), kTolerance);
    }
}

}  // namespace
