// The OpenCL twins of the tone operators on PoCL's processor device, against their processor drivers:
// seeded random input of an odd width and a height that spans several stripes, and every 16-bit value.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/exec/opencl_test_util.h"

namespace {

using Image = opencl_test::Samples;
using opencl_test::largestDifference;
using opencl_test::onDevice;
using opencl_test::onProcessor;

constexpr int kWidth = 301;
constexpr int kHeight = 1203;

// Every 16-bit value once per channel, as a 256 x 256 image (the channels in different orders).
Image everyValue()
{
    Image img(256 * 256 * 3);
    for (int i = 0; i < 65536; ++i) {
        img[3 * i] = static_cast<unsigned short>(i);
        img[3 * i + 1] = static_cast<unsigned short>(65535 - i);
        img[3 * i + 2] = static_cast<unsigned short>((i * 7919) & 0xFFFF);
    }
    return img;
}

class ToneOpenCL : public opencl_test::ManagerTest {
protected:
    // Samples where the synthetic exposure of the device and of the processor differ by more than the
    // processor's table quantisation explains: the processor looks the gain (L + 0.001)^(q - 1) up at
    // trunc((L + 0.001) * 65535) / 65535, up to one step below the exact luminance the device uses, so a
    // channel c may differ by c * |gain(l) - gain(l - 1/65535)| (in 16-bit steps), plus one for rounding.
    static int outsideGainQuantisation(const Image& device, const Image& processor, const Image& source,
                                       const MP_Params& params)
    {
        const double v = params.p[0][0];
        const double q = v > 0.5 ? 1.0 / (2.0 * (v - 0.5) * 2.0 + 1.0) : 2.0 * (0.5 - v) * 2.0 + 1.0;
        int outside = 0;
        for (size_t i = 0; i < source.size(); i += 3) {
            const double l = std::min(1.0, (params.lumr * source[i] + params.lumg * source[i + 1] +
                                             params.lumb * source[i + 2]) / 65535.0 + 0.001);
            const double step = std::fabs(std::pow(l, q - 1.0) - std::pow(std::max(l - 1.0 / 65535.0, 1e-9), q - 1.0));
            for (int c = 0; c < 3; ++c) {
                const double allowed = source[i + c] * step + 1.0;
                outside += std::abs(static_cast<int>(device[i + c]) - static_cast<int>(processor[i + c])) > allowed;
            }
        }
        return outside;
    }
};

// Tolerance of a twin: a largest difference in 16-bit steps, or the gain quantisation of the synthetic
// exposure's table.
constexpr int kGainQuantisation = -1;

struct Twin {
    const char* kernel;
    float block0, block1;  // control blocks 0 and 1 (exposure settings)
    float lummin, lummax;
    int tolerance;
};

// bwpoint computes the values of the processor's table: exact. ReExposePicture differs only by the
// precision of the device's pow: one step. SyntheticExposePicture differs by the quantisation of the
// processor's gain table.
const Twin kTwins[] = {
    {"MP_calcPixelbwpoint", 0.0f, 0.0f, 0.2f, 0.6f, 0},
    {"MP_calcPixelbwpoint", 0.0f, 0.0f, 0.0f, 1.0f, 0},
    {"MP_calcPixelbwpoint", 0.0f, 0.0f, 0.013f, 0.871f, 0},
    {"MP_calcPixelReExposePicture", 0.5f, 1.0f, 0.0f, 0.0f, 1},
    {"MP_calcPixelReExposePicture", 0.3f, 0.7f, 0.0f, 0.0f, 1},
    {"MP_calcPixelReExposePicture", 0.9f, 0.1f, 0.0f, 0.0f, 1},
    {"MP_calcPixelSyntheticExposePicture", 0.5f, 0.0f, 0.0f, 0.0f, 1},
    {"MP_calcPixelSyntheticExposePicture", 0.6f, 0.0f, 0.0f, 0.0f, kGainQuantisation},
    {"MP_calcPixelSyntheticExposePicture", 0.8f, 0.0f, 0.0f, 0.0f, kGainQuantisation},
    {"MP_calcPixelSyntheticExposePicture", 1.0f, 0.0f, 0.0f, 0.0f, kGainQuantisation},
    {"MP_calcPixelSyntheticExposePicture", 0.3f, 0.0f, 0.0f, 0.0f, kGainQuantisation},
    {"MP_calcPixelSyntheticExposePicture", 0.0f, 0.0f, 0.0f, 0.0f, kGainQuantisation},
};

TEST_F(ToneOpenCL, TwinsEqualTheProcessorDrivers)
{
    OpenCLManager* manager = initDevice();
    ASSERT_NE(manager, nullptr);
    const Image random = opencl_test::seededImage(kWidth, kHeight, 17);
    const Image all = everyValue();
    for (const Twin& twin : kTwins) {
        SCOPED_TRACE(testing::Message() << twin.kernel << " " << twin.block0 << " " << twin.block1 << " "
                                        << twin.lummin << " " << twin.lummax);
        auto params = opencl_test::zeroRecord();
        params->lumr = 0.3333f;
        params->lumg = 0.3334f;
        params->lumb = 0.3333f;
        params->lummin = twin.lummin;
        params->lummax = twin.lummax;
        params->p[0][0] = twin.block0;
        params->p[1][0] = twin.block1;
        for (const auto& [image, width, height] : {std::tuple{&random, kWidth, kHeight}, {&all, 256, 256}}) {
            const Image device = onDevice(manager, twin.kernel, width, height, *image, *params);
            const Image processor = onProcessor(twin.kernel, width, height, *image, *params);
            if (twin.tolerance == kGainQuantisation)
                EXPECT_EQ(outsideGainQuantisation(device, processor, *image, *params), 0);
            else
                EXPECT_LE(largestDifference(device, processor), twin.tolerance);
        }
    }
}

// The device stretch turned a flat image (lummax <= lummin, as the stack measures it) black; it leaves it
// as it is, like the processor driver.
TEST_F(ToneOpenCL, BWPointTwinLeavesTheImageUnchangedWhenWhiteIsNotAboveBlack)
{
    OpenCLManager* manager = initDevice();
    ASSERT_NE(manager, nullptr);
    const Image random = opencl_test::seededImage(kWidth, 37, 5);
    for (auto [black, white] : {std::pair{0.4f, 0.4f}, {0.7f, 0.3f}, {0.0f, 0.0f}}) {
        SCOPED_TRACE(testing::Message() << black << " " << white);
        auto params = opencl_test::zeroRecord();
        params->lummin = black;
        params->lummax = white;
        EXPECT_TRUE(onDevice(manager, "MP_calcPixelbwpoint", kWidth, 37, random, *params) == random);
    }
}

// The road of a render: the run-kernel operation takes the synthetic exposure to the device (its
// force-processor flag is clear), here in 500-row stripes, and the result matches the processor driver.
TEST_F(ToneOpenCL, SyntheticExposureRunsOnTheDeviceThroughTheRunKernelOperation)
{
    OpenCLManager* manager = initDevice();
    ASSERT_NE(manager, nullptr);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, 3.0e6);  // room for a stripe, not the whole image
    auto params = opencl_test::zeroRecord();
    params->lumr = 0.2125f;
    params->lumg = 0.7154f;
    params->lumb = 0.0721f;
    params->p[0][0] = 0.75f;
    const Image source = opencl_test::seededImage(kWidth, kHeight, 23);
    Image device(source.size(), 0);
    Image in = source;
    opencl_test::StdoutCapture out;
    EXPECT_EQ(manager->executeKernel("MP_calcPixelSyntheticExposePicture", kWidth, kHeight, in.data(), device.data(), 6,
                                     6, params.get(), -1, 0.0f, 1.0f, true, true),
              0);
    const std::string log = out.text();
    EXPECT_NE(log.find("MP_calcPixelSyntheticExposePicture/OCL_GPU/zerlegt"), std::string::npos) << log;
    const Image processor = onProcessor("MP_calcPixelSyntheticExposePicture", kWidth, kHeight, source, *params);
    EXPECT_EQ(outsideGainQuantisation(device, processor, source, *params), 0);
}

}  // namespace
