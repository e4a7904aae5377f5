// The radial blur's OpenCL twin on PoCL's processor device against the processor driver: called directly
// and run whole through the run-kernel operation, plainly and blended, on seeded grainy ramps of an odd
// width.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/core/tables.h"
#include "engine/exec/opencl_test_util.h"

namespace {

using Image = opencl_test::Samples;

constexpr int kWidth = 301;
constexpr int kHeight = 1203;

// Ramps that stay inside the 16-bit range (a ramp that wrapped around would put neighbours 65436 steps
// apart, and a sample one pixel over would then look like a wrong result), with seeded grain of up to 64
// steps: neighbouring pixels differ by at most 40 + 2 * 64 steps in any channel.
Image grainyRamps()
{
    const Image grain = opencl_test::seededImage(kWidth, kHeight, 187);
    Image img(grain.size());
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            for (int c = 0; c < 3; ++c) {
                const size_t i = (static_cast<size_t>(y) * kWidth + x) * 3 + c;
                const int ramp = c == 0 ? 40 * x + 30 * y : (c == 1 ? 60000 - 40 * y : 5000 + 40 * x + 10 * y);
                img[i] = static_cast<unsigned short>(ramp + grain[i] / 1024);
            }
    return img;
}

struct Case {
    float length, angle, mode, opacity, previewScale;
};

// Both sides walk the same fixed-point angles; the device computes the sine table's entries where the
// processor looks them up, and an entry one unit in the last place apart can put a sample on the other
// side of a pixel edge: at most a few samples of a pixel's c move one pixel, each by at most 168 steps.
constexpr int kTolerance = 168;

const Case kCases[] = {
    {0.3f, 0.55f, 0.0f, 100.0f, 0.5f},  // the defaults at half size: 30 samples
    {0.8f, 0.2f, 0.0f, 100.0f, 1.0f},   // 160 samples over a long arc
    {1.0f, 1.0f, 0.0f, 100.0f, 1.0f},   // 200 samples, the largest turn the other way
    {0.5f, 0.9f, 3.0f, 70.0f, 0.5f},    // blended
};

int refuse(int, int, unsigned short*, unsigned short*, int, int, MP_Params*) { return MP_OUTOFMEMORY; }

class RadialBlurOpenCL : public opencl_test::ManagerTest {};

TEST_F(RadialBlurOpenCL, TwinEqualsTheProcessorDriverAndLeavesItsSource)
{
    OpenCLManager* manager = initDevice();
    ASSERT_NE(manager, nullptr);
    MP_InitLookupTables();
    const Image source = grainyRamps();
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.length << " " << c.angle << " mode " << c.mode);
        auto params = opencl_test::zeroRecord();
        params->lumr = 0.3333f;
        params->lumg = 0.3334f;
        params->lumb = 0.3333f;
        params->previewscalingfactor = c.previewScale;
        params->unit_kernel_multiplier = 1.0f;
        params->p[0][0] = c.length;
        params->p[1][0] = c.angle;
        params->p[2][0] = c.mode;
        params->p[2][1] = c.opacity;
        const Image processor = opencl_test::onProcessor("MP_calcPixelRadialBlur", kWidth, kHeight, source, *params);
        EXPECT_GT(opencl_test::largestDifference(processor, source), 300) << "the operator did nothing";
        const Image direct = opencl_test::onDevice(manager, "MP_calcPixelRadialBlur", kWidth, kHeight, source, *params);
        EXPECT_LE(opencl_test::largestDifference(direct, processor), kTolerance);

        Image in = source, whole(source.size(), 0);
        auto copy = std::make_unique<MP_Params>(*params);
        MP_UI_SetCalcForceMode(MP_CALCMODE_OPENCL_GPU);
        {
            // The processor driver refuses here, so a silent fallback to it would fail the run.
            opencl_test::DriverOverride refusing("MP_calcPixelRadialBlur", refuse);
            ASSERT_EQ(manager->executeKernel("MP_calcPixelRadialBlur", kWidth, kHeight, in.data(), whole.data(), 6,
                                             6, copy.get(), -1, 0.0f, 1.0f, true, true),
                      0);
        }
        MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
        EXPECT_TRUE(in == source) << "the device run wrote its source";
        EXPECT_LE(opencl_test::largestDifference(whole, processor), kTolerance);
    }
}

}  // namespace
