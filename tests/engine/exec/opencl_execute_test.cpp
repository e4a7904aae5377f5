/*
 * Runs OpenCLManager::executeKernel with small test kernels under the names of real operators and
 * compares the result with a processor driver or with plain arithmetic. RunKernel supplies the
 * shared call, initDevice takes the test program, DriverOverride swaps the driver behind a name
 * and StdoutCapture collects the log. Pixels alone often cannot tell a device run from a fallback,
 * so the log text shows which path ran. Memory limit, pack size and force mode are global settings
 * and must be set before the run they are meant for.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/codes.h"
#include "engine/core/params.h"
#include "engine/core/progress.h"
#include "engine/core/settings/calc.h"
#include "engine/core/settings/record.h"
#include "engine/core/settings.h"
#include "engine/exec/dispatcher.h"
#include "engine/exec/opencl.h"
#include "engine/exec/traits.h"
#include "opencl_test_util.h"

namespace {

using opencl_test::DriverOverride;
using opencl_test::StdoutCapture;

// Test kernels under the names of OpenCL-capable operators (for their traits: border, no force-CPU).
// They read the record by byte offset, so the program needs nothing but themselves:
// 24 previewscalingfactor, 340 height, 344 y_offset.
const char kTestProgram[] = R"CL(
#define PARAM_F(p, at) (*(__global const float*)((__global const char*)(p) + (at)))
#define PARAM_I(p, at) (*(__global const int*)((__global const char*)(p) + (at)))

// Vertical box mean over trunc(previewscalingfactor * 25) rows above and below, clamped to the image.
__kernel void MP_calcPixelPencilPaint(const uint sizex, const uint sizey, __global unsigned short* source,
                                      __global unsigned short* dest, __global const char* params)
{
    const int x = get_global_id(0);
    const int y = get_global_id(1);
    const int reach = (int)(PARAM_F(params, 24) * 25.0f);
    const int offset = PARAM_I(params, 344);
    const int row = offset + y;
    const int top = max(row - reach, 0) - offset;
    const int bottom = min(row + reach, PARAM_I(params, 340) - 1) - offset;
    for (int c = 0; c < 3; ++c) {
        uint sum = 0;
        for (int r = top; r <= bottom; ++r)
            sum += source[((size_t)r * sizex + x) * 3 + c];
        dest[((size_t)y * sizex + x) * 3 + c] = (unsigned short)(sum / (uint)(bottom - top + 1));
    }
}

// Where each row was computed: first image row of the uploaded piece, its height, the row inside it.
__kernel void MP_calcPixelChromaticAberration(const uint sizex, const uint sizey, __global unsigned short* source,
                                              __global unsigned short* dest, __global const char* params)
{
    const size_t i = ((size_t)get_global_id(1) * sizex + get_global_id(0)) * 3;
    dest[i] = (unsigned short)PARAM_I(params, 344);
    dest[i + 1] = (unsigned short)sizey;
    dest[i + 2] = (unsigned short)get_global_id(1);
}

// Adds 1000 to every sample (modulo 65536).
__kernel void MP_calcPixelColorClouds(const uint sizex, const uint sizey, __global unsigned short* source,
                                      __global unsigned short* dest, __global const char* params)
{
    const size_t i = ((size_t)get_global_id(1) * sizex + get_global_id(0)) * 3;
    for (int c = 0; c < 3; ++c)
        dest[i + c] = (unsigned short)(source[i + c] + 1000);
}
)CL";

// Processor twins of the test kernels.
int boxDriver(int width, int height, unsigned short* source, unsigned short* destination, int, int,
              MP_Params* params)
{
    // The cast truncates as the kernel's does, so both sides use the same window: 0.8 * 25 gives
    // 20 rows each way, 41 in all away from the edges.
    const int reach = static_cast<int>(params->previewscalingfactor * 25.0f);
    // The copy keeps the sums right when source and destination are one buffer; without it, row 1
    // would already average the overwritten row 0.
    const std::vector<unsigned short> in(source, source + static_cast<size_t>(width) * height * 3);
    for (int y = 0; y < height; ++y) {
        // The clamp narrows the window instead of repeating edge rows: with a reach of 20, row 0
        // averages rows 0 to 20 and divides by 21. The kernel clamps against the image height in
        // the record, not the stripe's, so a stripe edge inside the image must not narrow its
        // window.
        const int top = std::max(y - reach, 0);
        const int bottom = std::min(y + reach, height - 1);
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c) {
                unsigned sum = 0;
                for (int r = top; r <= bottom; ++r)
                    sum += in[(static_cast<size_t>(r) * width + x) * 3 + c];
                // Integer division drops the remainder, as in the kernel; rounding here would
                // break the exact comparison between the two.
                destination[(static_cast<size_t>(y) * width + x) * 3 + c] =
                    static_cast<unsigned short>(sum / static_cast<unsigned>(bottom - top + 1));
            }
    }
    return MP_SUCCESS;
}

// Matches the ColorClouds test kernel sample for sample, including the wrap: 65000 becomes 66000 -
// 65536 = 464. Each sample is read and written at the same index, so it also works in place.
int addThousand(int width, int height, unsigned short* source, unsigned short* destination, int, int, MP_Params*)
{
    const size_t samples = static_cast<size_t>(width) * height * 3;
    for (size_t i = 0; i < samples; ++i)
        destination[i] = static_cast<unsigned short>(source[i] + 1000);
    return MP_SUCCESS;
}

// Gives the expected image after that many adding runs. Reducing once at the end equals wrapping
// after each run: 65000 plus 2 thousands is 1464 either way.
std::vector<unsigned short> plus(const std::vector<unsigned short>& image, int thousands)
{
    std::vector<unsigned short> result(image.size());
    for (size_t i = 0; i < image.size(); ++i)
        result[i] = static_cast<unsigned short>(image[i] + 1000 * thousands);
    return result;
}

// Lives outside the fixture because the progress hook is a plain function and cannot carry state;
// SetUp empties it so that fractions from an earlier test do not count.
std::vector<float> posted;
void recordProgress(int code, float fraction)
{
    // A run started with slot 5 reports its progress under code 5; other codes are left out of the
    // list.
    if (code == 5)
        posted.push_back(fraction);
}
// Raises the cancel flag from inside the running operation, at the first progress it reports.
void cancelOnProgress(int, float) { MP_UI_SetCancelCalculation(1); }

class RunKernel : public opencl_test::ManagerTest {
protected:
    void SetUp() override
    {
        ManagerTest::SetUp();
        posted.clear();
    }

    // By default a run stands alone: the source is uploaded and the result downloaded. Passing
    // false for either makes it a link in a chain of device runs. Both vectors must hold width *
    // height * 3 samples, since only their raw pointers are passed on, and they may be the same
    // vector.
    int run(const char* name, int width, int height, std::vector<unsigned short>& source,
            std::vector<unsigned short>& destination, MP_Params* params, bool upload = true, bool download = true,
            int slot = -1)
    {
        return OpenCLManager::instance()->executeKernel(name, width, height, source.data(), destination.data(), 6, 6,
                                                        params, slot, 0.0f, 1.0f, upload, download);
    }
};

constexpr int kStripeWidth = 301;  // a main block of 256 columns and a rest of 45
// Not a multiple of 500, so the third stripe has only 200 rows of its own.
constexpr int kStripeHeight = 1200;
// Room for one 540-row stripe of 301 pixels in and out (1.95 MB) but not for the whole image (4.3 MB).
constexpr double kStripeLimit = 3.0e6;

// The kernel writes where it ran instead of an image, so each result row tells which uploaded
// block it came from.
TEST_F(RunKernel, StripesBeginAtTheBorderOffsets)
{
    OpenCLManager* manager = initDevice(kTestProgram);
    ASSERT_NE(manager, nullptr);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, kStripeLimit);
    auto params = opencl_test::zeroRecord();
    params->p[0][0] = 2.0f / 3.0f;  // border trunc(v × 30 × s) = 20
    // The offsets expected below rest on a border of 20, so a different one stops the test here
    // rather than in the row loop.
    ASSERT_EQ(MP_getKernelBorder("MP_calcPixelChromaticAberration", params.get()), 20);

    std::vector<unsigned short> source = opencl_test::seededImage(kStripeWidth, kStripeHeight, 1);
    std::vector<unsigned short> where(source.size());
    MP_SetProgressHook(recordProgress);
    StdoutCapture out;
    EXPECT_EQ(run("MP_calcPixelChromaticAberration", kStripeWidth, kStripeHeight, source, where, params.get(), true,
                  true, 5),
              0);
    // In the log, "zerlegt" marks a run in stripes and "komplett" one over the whole image; the
    // pair holds the border and the rows per stripe.
    EXPECT_NE(out.text().find("MP_calcPixelChromaticAberration/OCL_GPU/zerlegt(20,500),Err:0"), std::string::npos);

    // Stripe J uploads rows from max(0, J - 20) up to J + 520 (or the end): 0..519, 480..1019, 980..1199.
    struct Stripe {
        int firstRow, yOffset, uploaded;
    };
    for (const Stripe& s : {Stripe{0, 0, 520}, Stripe{500, 480, 540}, Stripe{1000, 980, 220}}) {
        // Covers only the rows a stripe contributes to the result, not its border rows; the last
        // stripe ends at 1200, not at 1500.
        for (int y = s.firstRow; y < std::min(s.firstRow + 500, kStripeHeight); ++y) {
            // All columns of a row are computed from the same block of rows, so one is enough;
            // column 123 lies in the 256-column block.
            const size_t at = static_cast<size_t>(y) * kStripeWidth * 3 + 3 * 123;
            ASSERT_EQ(where[at], s.yOffset) << "row " << y;
            ASSERT_EQ(where[at + 1], s.uploaded) << "row " << y;
            // Row 1000, for example, is row 20 of the block that begins at 980.
            ASSERT_EQ(where[at + 2], y - s.yOffset) << "row " << y;
        }
    }
    // The run writes each stripe's first uploaded row into the caller's record, and the value of
    // the last stripe stays there.
    EXPECT_EQ(params->y_offset, 980);
    // Progress counts a full 500 rows for each stripe, also for the short last one, so the final
    // fraction is 1.25 and not 1.
    EXPECT_THAT(posted, ::testing::ElementsAre(::testing::FloatEq(500.0f / 1200.0f), ::testing::FloatEq(1000.0f / 1200.0f),
                                               ::testing::FloatEq(1500.0f / 1200.0f)));
}

TEST_F(RunKernel, StripedRunEqualsTheProcessorDriver)
{
    OpenCLManager* manager = initDevice(kTestProgram);
    ASSERT_NE(manager, nullptr);
    // Replaces the operator's own driver for the third run, which has to compute the same box mean
    // as the test kernel.
    DriverOverride driver("MP_calcPixelPencilPaint", boxDriver);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, kStripeLimit);
    MP_UI_SetMaxPixelPerKernelPack(64);  // 96 rows × 64: many packs per stripe in both column blocks
    auto params = opencl_test::zeroRecord();
    params->previewscalingfactor = 0.8f;  // border trunc(s × 25) = 20
    ASSERT_EQ(MP_getKernelBorder("MP_calcPixelPencilPaint", params.get()), 20);

    std::vector<unsigned short> source = opencl_test::seededImage(kStripeWidth, kStripeHeight, 2);
    std::vector<unsigned short> device(source.size()), inPlace = source, processor(source.size());
    StdoutCapture out;
    EXPECT_EQ(run("MP_calcPixelPencilPaint", kStripeWidth, kStripeHeight, source, device, params.get()), 0);
    // Same buffer in and out: rows 480 to 499 are results of the first stripe but border rows of
    // the second, which must still see their original values.
    EXPECT_EQ(run("MP_calcPixelPencilPaint", kStripeWidth, kStripeHeight, inPlace, inPlace, params.get()), 0);
    // Set only after both device runs, so that just the reference comes from boxDriver. The device
    // runs may have changed y_offset in the shared record, but boxDriver reads nothing except the
    // scale.
    MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
    EXPECT_EQ(run("MP_calcPixelPencilPaint", kStripeWidth, kStripeHeight, source, processor, params.get()), 0);
    const std::string log = out.text();

    // A failed device run would fall back to boxDriver, and the comparisons below would then pass
    // by comparing the driver with itself.
    EXPECT_EQ(log.find("ERROR"), std::string::npos) << log;
    EXPECT_NE(log.find("MP_calcPixelPencilPaint/OCL_GPU/zerlegt(20,500),Err:0"), std::string::npos) << log;
    EXPECT_NE(log.find("MP_calcPixelPencilPaint/CPU/komplett(20,500),Err:0"), std::string::npos) << log;
    EXPECT_TRUE(device == processor);
    EXPECT_TRUE(inPlace == processor) << "every stripe must read unchanged source rows";
}

// A border wider than a stripe (500 rows × unit multiplier 1.5 = 750): the second stripe's own rows lie
// 500 rows into a block uploaded from row 0, not at its top.
TEST_F(RunKernel, StripesWithABorderWiderThanAStripeKeepTheirRows)
{
    OpenCLManager* manager = initDevice(kTestProgram);
    ASSERT_NE(manager, nullptr);
    // Gives the same result as the kernel, so the pixels would match after a fallback too; only
    // the log line below proves the striped device run.
    DriverOverride driver("MP_calcPixelColorClouds", addThousand);
    MP_UI_SetUnitKernelMultiplier(1.5f);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, 1.4e6);  // a stripe (1.15 MB), not the image (1.5 MB)
    auto params = opencl_test::zeroRecord();
    params->p[0][0] = 1.0f;  // border trunc(v × 500 × s) = 500
    // The kernel looks at no neighbours, so a mismatch here means misplaced rows. By the rule
    // max(0, J - border), the stripe at 500 starts its upload at 0 and finds its rows 500 deep,
    // while the one at 1000 starts at 250 and finds them 750 deep.
    std::vector<unsigned short> source = opencl_test::seededImage(64, 2000, 10);
    std::vector<unsigned short> destination(source.size());
    StdoutCapture out;
    EXPECT_EQ(run("MP_calcPixelColorClouds", 64, 2000, source, destination, params.get()), 0);
    EXPECT_NE(out.text().find("MP_calcPixelColorClouds/OCL_GPU/zerlegt(750,500),Err:0"), std::string::npos);
    EXPECT_TRUE(destination == plus(source, 1));
}

// A device run that fails falls back to the processor driver, logs the failed call and the mode "CPU".
struct FallbackCase {
    const char* label;
    const char* kernel;
    // Passed to MP_UI_SetMaxPixelPerKernelPack; a setting of 1 leaves a pack too small for a
    // single row of the 301-pixel image.
    int pixelsPerPackSetting;
    // The logged call with its OpenCL error code: -46 is CL_INVALID_KERNEL_NAME, -63 is
    // CL_INVALID_GLOBAL_WORK_SIZE.
    const char* failedCall;
};

TEST_F(RunKernel, FailedDeviceRunFallsBackToTheProcessorAndLogsIt)
{
    const FallbackCase cases[] = {
        {"kernel missing from the program", "MP_calcPixelDeNoiseBanding", 8192,
         "ERROR checkErr: clCreateKernel (-46)"},
        {"pack smaller than one row", "MP_calcPixelColorClouds", 1, "ERROR checkErr: clEnqueueNDRangeKernel (-63)"},
    };
    OpenCLManager* manager = initDevice(kTestProgram);
    ASSERT_NE(manager, nullptr);
    // Both operators get a driver with a known result, so a correct image proves that the fallback
    // really computed it from the unchanged source.
    DriverOverride banding("MP_calcPixelDeNoiseBanding", addThousand);
    DriverOverride clouds("MP_calcPixelColorClouds", addThousand);
    for (const FallbackCase& c : cases) {
        SCOPED_TRACE(c.label);
        MP_UI_SetMaxPixelPerKernelPack(c.pixelsPerPackSetting);
        std::vector<unsigned short> source = opencl_test::seededImage(kStripeWidth, 40, 4);
        std::vector<unsigned short> destination(source.size());
        auto params = opencl_test::zeroRecord();
        StdoutCapture out;
        // The caller sees 0 although the device run failed; only the log tells of the failure.
        EXPECT_EQ(run(c.kernel, kStripeWidth, 40, source, destination, params.get()), 0);
        const std::string log = out.text();
        EXPECT_NE(log.find(c.failedCall), std::string::npos) << log;
        EXPECT_NE(log.find(std::string(c.kernel) + "/CPU/komplett(1,500),Err:0"), std::string::npos) << log;
        EXPECT_TRUE(destination == plus(source, 1));
    }
}

// The device keeps an image between runs with clear flags. Whatever interrupts such a chain, no run may
// read a stale image: every case must end with the sum of all the operators applied.
struct ChainStep {
    const char* kernel;  // ColorClouds adds 1000 on the device; DeNoiseBanding is not in the program;
                         // RadialBlur with these controls is neutral
    bool upload, download, forceProcessor, secondImage;
};
struct ChainCase {
    const char* label;
    // The steps run in order on the same host images, so each one needs the result of the step
    // before it, wherever that result is kept.
    std::vector<ChainStep> steps;
    // How often 1000 must have been added to each image at the end. In the changed-size case the
    // first image is used by two steps but counts 1: the result that step one left on the device
    // is given up when the other size arrives, and step three starts again from the host's copy.
    int firstThousands, secondThousands;
};

TEST_F(RunKernel, DeviceChainIsNeverReadStale)
{
    const char* clouds = "MP_calcPixelColorClouds";
    const char* banding = "MP_calcPixelDeNoiseBanding";
    const char* neutral = "MP_calcPixelRadialBlur";
    const ChainCase cases[] = {
        {"plain chain", {{clouds, true, false, false, false}, {clouds, false, true, false, false}}, 2, 0},
        {"failed device run in the chain",
         {{clouds, true, false, false, false}, {banding, false, false, false, false}, {clouds, false, true, false, false}},
         3, 0},
        {"processor run in the chain",
         {{clouds, true, false, false, false}, {clouds, false, false, true, false}, {clouds, false, true, false, false}},
         3, 0},
        {"skipped last operator",
         {{clouds, true, false, false, false}, {neutral, false, true, false, false}, {clouds, false, true, false, false}},
         2, 0},
        {"changed image size",
         {{clouds, true, false, false, false}, {clouds, false, true, false, true}, {clouds, false, true, false, false}},
         1, 1},
    };
    OpenCLManager* manager = initDevice(kTestProgram);
    ASSERT_NE(manager, nullptr);
    // Serves the steps that leave the device: banding cannot be created from the program and falls
    // back here, so the image held on the device has to reach the host first.
    DriverOverride bandingDriver(banding, addThousand);
    DriverOverride cloudsDriver(clouds, addThousand);
    auto params = opencl_test::zeroRecord();
    params->p[1][0] = 0.5f;  // RadialBlur's neutral centre; the other kernels ignore it
    for (const ChainCase& c : cases) {
        SCOPED_TRACE(c.label);
        const std::vector<unsigned short> first = opencl_test::seededImage(33, 20, 5);
        const std::vector<unsigned short> second = opencl_test::seededImage(17, 9, 6);
        // Each step works in place on these copies, while first and second stay untouched as the
        // base of the expected sums.
        std::vector<unsigned short> a = first, b = second;
        for (const ChainStep& step : c.steps) {
            // Set anew for each step because the mode is global; without MP_CALCMODE_NONE, the
            // steps after a forced one would stay on the processor.
            MP_UI_SetCalcForceMode(step.forceProcessor ? MP_CALCMODE_CPU : MP_CALCMODE_NONE);
            std::vector<unsigned short>& image = step.secondImage ? b : a;
            const int width = step.secondImage ? 17 : 33;
            const int height = step.secondImage ? 9 : 20;
            EXPECT_EQ(run(step.kernel, width, height, image, image, params.get(), step.upload, step.download), 0);
        }
        EXPECT_TRUE(a == plus(first, c.firstThousands));
        EXPECT_TRUE(b == plus(second, c.secondThousands));
        // The last step of each chain downloads, so nothing may remain on the device that the next
        // case could pick up.
        EXPECT_FALSE(manager->deviceHoldsImage());
    }
}

// Reads and writes no pixel, so a test may pass dimensions far beyond the buffer behind them.
int untouched(int, int, unsigned short*, unsigned short*, int, int, MP_Params*) { return MP_SUCCESS; }

// Beyond 715,827,881 pixels the device's 32-bit indexes would overflow: such an image runs on the
// processor even when OpenCL is forced. (The driver here touches no pixel, so the image is not allocated.)
TEST_F(RunKernel, ImageBeyondTheDevicePixelBoundRunsOnTheProcessor)
{
    OpenCLManager* manager = initDevice(kTestProgram);
    ASSERT_NE(manager, nullptr);
    DriverOverride driver("MP_calcPixelColorClouds", untouched);
    auto params = opencl_test::zeroRecord();
    std::vector<unsigned short> pixel(3, 0);
    for (int forced : {MP_CALCMODE_NONE, MP_CALCMODE_OPENCL_GPU}) {
        MP_UI_SetCalcForceMode(forced);
        StdoutCapture out;
        // A width of 1 and this height put the image exactly one pixel above the bound.
        EXPECT_EQ(manager->executeKernel("MP_calcPixelColorClouds", 1, 715827882, pixel.data(), pixel.data(), 6, 6,
                                         params.get(), -1, 0.0f, 0.0f, true, true),
                  0);
        EXPECT_NE(out.text().find("MP_calcPixelColorClouds/CPU/komplett"), std::string::npos) << "forced " << forced;
    }
}

// A radius of +Inf or 1e30, or a preview scale of +Inf, gave a border of INT_MAX, and the run-kernel
// operation overflowed adding half a stripe to it. Every name of the dispatcher runs with such a record
// (drivers replaced by one that touches nothing); the border of an operator that runs stops at 2^20 rows.
TEST_F(RunKernel, InfiniteRadiusOrPreviewScaleDoesNotOverflowTheBorder)
{
    const float inf = std::numeric_limits<float>::infinity();
    std::vector<unsigned short> pixel(3, 100);
    std::vector<unsigned short> out(3, 0);
    for (int k = 0; k < MP_GetKernelTableSize(); ++k) {
        const char* name = MP_GetKernelTableEntry(k).name;
        DriverOverride driver(name, untouched);
        // 1e30 is finite but far outside the range of int, so it tests the conversion without
        // relying on infinity; the third pair leaves the radius ordinary and puts the infinity
        // into the scale.
        for (auto [radius, scale] : {std::pair{inf, 1.0f}, std::pair{1e30f, 1.0f}, std::pair{0.5f, inf}}) {
            SCOPED_TRACE(testing::Message() << name << " radius " << radius << " scale " << scale);
            auto params = opencl_test::zeroRecord();
            params->p[0][0] = radius;
            params->previewscalingfactor = scale;
            // A fresh capture for each run, so the text searched below holds no line from an
            // earlier operator.
            StdoutCapture log;
            EXPECT_EQ(run(name, 1, 1, pixel, out, params.get()), 0);
            const std::string text = log.text();
            // Operators with a smaller border, or that these controls leave inactive, only have to
            // return 0; for the others the log must show the border cut to 1048576.
            if (MP_getKernelBorder(name, params.get()) == INT_MAX && MP_isOperatorActive(name, params.get())) {
                EXPECT_NE(text.find("(1048576,500)"), std::string::npos) << text;
            }
        }
    }
}

// The destination of an operator that runs nothing equals its source, also when it is another buffer.
TEST_F(RunKernel, SkippedOperatorOrNameWithoutDriverLeavesTheSourceInTheDestination)
{
    // Takes the driver away from a name that otherwise has one, unlike the last case, whose name
    // belongs to no operator.
    DriverOverride pending("MP_calcPixelSharpen", nullptr);
    struct Case {
        const char* kernel;
        float p0, p1;
    };
    for (const Case& c : {Case{"MP_calcPixelRadialBlur", 0.0f, 0.5f}, Case{"MP_calcPixelSharpen", 0.5f, 0.0f},
                          Case{"MP_calcPixelNoSuchOperator", 0.5f, 0.0f}}) {
        SCOPED_TRACE(c.kernel);
        std::vector<unsigned short> source = opencl_test::seededImage(13, 7, 8);
        // The fill value makes a destination that was never written differ from one that received
        // the source.
        std::vector<unsigned short> destination(source.size(), 0xABCD);
        auto params = opencl_test::zeroRecord();
        params->p[0][0] = c.p0;
        params->p[1][0] = c.p1;
        StdoutCapture out;
        EXPECT_EQ(run(c.kernel, 13, 7, source, destination, params.get()), 0);
        EXPECT_TRUE(destination == source);
    }
}

TEST_F(RunKernel, CancelDuringADeviceRunLeavesTheSourceInTheDestination)
{
    OpenCLManager* manager = initDevice(kTestProgram);
    ASSERT_NE(manager, nullptr);
    // If the run went to the processor after all, boxDriver would leave a blurred image and the
    // comparison at the end would fail.
    DriverOverride driver("MP_calcPixelPencilPaint", boxDriver);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, kStripeLimit);
    auto params = opencl_test::zeroRecord();
    params->previewscalingfactor = 0.8f;
    std::vector<unsigned short> source = opencl_test::seededImage(kStripeWidth, kStripeHeight, 9);
    std::vector<unsigned short> destination(source.size(), 0xABCD);
    MP_SetProgressHook(cancelOnProgress);  // the first stripe's progress cancels
    StdoutCapture out;
    // Cancelling is not reported as an error: the call returns 0, and a caller has to ask for the
    // cancel flag, which is still set afterwards.
    EXPECT_EQ(run("MP_calcPixelPencilPaint", kStripeWidth, kStripeHeight, source, destination, params.get(), true,
                  true, 5),
              0);
    EXPECT_EQ(MP_UI_GetCancelCalculation(), 1);
    // The first stripe was already computed when the flag was raised, yet none of it may show: the
    // destination gets the whole source, not a mix of both.
    EXPECT_TRUE(destination == source);
}

}  // namespace
