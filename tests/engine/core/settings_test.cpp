/*
 * Drives the engine's process-wide settings through their setters and checks what the getters,
 * derived values, global tables and log output show afterwards. Since this state outlives a test,
 * all tests share a fixture that initialises the settings before and after each one. Within a test
 * the order of calls often matters, because one setting decides how the next call behaves:
 * allocation limits limit the calculation mode, and earlier progress or preview sizes affect later
 * results. One test also narrows the processor affinity and has to widen it again before it checks
 * anything.
 */
#include <gtest/gtest.h>

#include <sched.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "engine/core/settings/align.h"
#include "engine/core/settings/calc.h"
#include "engine/core/settings/image.h"
#include "engine/core/settings/interface.h"
#include "engine/core/settings/project.h"
#include "engine/core/settings/record.h"
#include "engine/core/settings/style.h"
#include "engine/core/tasks.h"
#include "engine/core/settings/video.h"
#include "tests/affinity.h"

namespace {

// Every test starts from the initialised settings and leaves them so for the rest of the suite.
class Settings : public ::testing::Test {
protected:
    // Read while the fixture object is built, before SetUp runs. GoogleTest builds a new fixture
    // for each test, so this is the count in force before that test changed anything.
    int savedThreads = MP_UI_GetThreadCount();
    void SetUp() override { MP_UI_InitSettings(savedThreads, 1920, 1080); }
    void TearDown() override
    {
        // Initialisation alone is not enough here: the scaling factor survives it, so it is put
        // back by hand. Limits of 0 make later requests for an OpenCL mode end in plain CPU mode.
        MP_UI_InitSettings(savedThreads, 1920, 1080);
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 0.0);
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, 0.0);
        MP_UI_SetScalingFactor(1.0f);
    }
};

// Values travel as float so that float and int settings fit one table; the int cases convert back
// in their lambdas, and their small numbers are exact in float.
struct ClampCase {
    const char* name;
    std::function<void(float)> set;
    std::function<float()> get;
    float in;
    float expected;
};

TEST_F(Settings, SettersClampAsDocumented)
{
    // Not every case is a plain range limit. An odd MTB size drops to the even number below, 5 to
    // 4, and a delay of 0 becomes 250 although the smaller 100 is kept, so 250 is a replacement
    // for 0 and not a minimum.
    const ClampCase cases[] = {
        {"gamma low", [](float v) { MP_UI_SetGamma(v); }, [] { return MP_UI_GetGamma(); }, 0.0f, 0.01f},
        {"gamma high", [](float v) { MP_UI_SetGamma(v); }, [] { return MP_UI_GetGamma(); }, 12.0f, 9.99f},
        {"gamma kept", [](float v) { MP_UI_SetGamma(v); }, [] { return MP_UI_GetGamma(); }, 1.8f, 1.8f},
        {"compression high", [](float v) { MP_UI_SetCompressionLevel(int(v)); }, [] { return float(MP_UI_GetCompressionLevel()); }, 7, 5},
        {"compression low", [](float v) { MP_UI_SetCompressionLevel(int(v)); }, [] { return float(MP_UI_GetCompressionLevel()); }, -2, 0},
        {"scaling high", [](float v) { MP_UI_SetScalingFactor(v); }, [] { return MP_UI_GetScalingFactor(); }, 1.5f, 1.0f},
        {"scaling low", [](float v) { MP_UI_SetScalingFactor(v); }, [] { return MP_UI_GetScalingFactor(); }, -0.5f, 0.0f},
        {"mtb 5", [](float v) { MP_UI_SetAlignMTBSize(int(v)); }, [] { return float(MP_UI_GetAlignMTBSize()); }, 5, 4},
        {"mtb 6", [](float v) { MP_UI_SetAlignMTBSize(int(v)); }, [] { return float(MP_UI_GetAlignMTBSize()); }, 6, 6},
        {"mtb 2", [](float v) { MP_UI_SetAlignMTBSize(int(v)); }, [] { return float(MP_UI_GetAlignMTBSize()); }, 2, 2},
        {"tm3d", [](float v) { MP_UI_SetTM3d(int(v)); }, [] { return float(MP_UI_GetTM3d()); }, -3, 0},
        {"frame", [](float v) { MP_UI_SetVideoFrameNumber(int(v)); }, [] { return float(MP_UI_GetVideoFrameNumber()); }, -5, 0},
        {"delay 0", [](float v) { MP_UI_SetProgressBarUpdateDelayTime(int(v)); }, [] { return float(MP_UI_GetProgressBarUpdateDelayTime()); }, 0, 250},
        {"delay kept", [](float v) { MP_UI_SetProgressBarUpdateDelayTime(int(v)); }, [] { return float(MP_UI_GetProgressBarUpdateDelayTime()); }, 100, 100},
    };
    // Some of these setters write to stdout, so the output is captured around the whole loop and
    // searched afterwards.
    testing::internal::CaptureStdout();
    for (const ClampCase& c : cases) {
        c.set(c.in);
        EXPECT_FLOAT_EQ(c.get(), c.expected) << c.name;
    }
    const std::string log = testing::internal::GetCapturedStdout();
    // The logged numbers are the corrected ones, 4 for a request of 5 and 250 for a request of 0.
    EXPECT_NE(log.find("MP_UI_SetAlignMTBSize: 4\r\n"), std::string::npos);
    EXPECT_NE(log.find("MP_UI_SetProgressBarUpdateDelayTime(250) \r\n"), std::string::npos);
}

TEST_F(Settings, InitialisationResetsStartValuesButNotProgramValues)
{
    MP_UI_SetGamma(3.0f);
    MP_UI_SetBackgroundColor(0x101010);
    MP_UI_SetScalingFactor(0.5f);
    MP_UI_SetLuminanceWeights(1, 1, 2);
    // A thread count of 0 is raised to 1.
    MP_UI_InitSettings(0, 800, 600);
    EXPECT_EQ(MP_UI_GetThreadCount(), 1);
    EXPECT_FLOAT_EQ(MP_UI_GetGamma(), 2.2f);
    EXPECT_EQ(MP_UI_GetBackgroundColor(), 0x2E2E2E);
    // The scaling factor is the one value set above that has to survive the initialisation.
    EXPECT_FLOAT_EQ(MP_UI_GetScalingFactor(), 0.5f);
    EXPECT_EQ(MP_UI_GetScreenWidth(), 800);
    EXPECT_EQ(MP_UI_GetScreenHeight(), 600);
    float r, g, b;
    MP_UI_GetLuminanceWeights(&r, &g, &b);
    EXPECT_FLOAT_EQ(r, 0.3333f);
    EXPECT_FLOAT_EQ(g, 0.3334f);
    EXPECT_FLOAT_EQ(b, 0.3333f);
    // 20 steps is the value of alignment quality level one, and a last entry of 16384 shows that
    // the zoom table has been filled as well.
    EXPECT_EQ(MP_align_zoom_steps, 20);
    EXPECT_EQ(MP_zoomtable[255], 16384);
    // The worker count is bounded twice, by 64 and by the number of usable processors.
    MP_UI_InitSettings(200, 800, 600);
    EXPECT_EQ(MP_UI_GetThreadCount(), std::min(64, MP_UI_GetProcessorCount()));
}

// Pinned to a few processors (taskset, a container, a CI runner), the start-up's larger worker count is cut
// to them, and the launchers cut one band per processor; a smaller worker count stays as it is.
TEST_F(Settings, WorkersAndBandsFollowTheAffinityMask)
{
    cpu_set_t saved;
    ASSERT_EQ(sched_getaffinity(0, sizeof(saved), &saved), 0);
    // The narrowed mask must be smaller than the current one to show an effect. With 8 processors
    // want is 3, with 2 it is 1.
    if (CPU_COUNT(&saved) < 2)
        GTEST_SKIP() << "a single processor";
    const int want = std::min(3, CPU_COUNT(&saved) - 1);
    // The band workers start before the mask is narrowed, so they keep every processor for later tests.
    MP_MT_RunBands([](TaskFuncParams) {}, MP_MT_Task(nullptr), 1000);
    const cpu_set_t mask = test_support::FirstProcessorsOf(saved, want);
    ASSERT_EQ(sched_setaffinity(0, sizeof(mask), &mask), 0);
    // Results are only collected while the mask is narrow and compared after it is restored. An
    // ASSERT in between would return with the mask still narrowed and slow down or distort the
    // tests that follow.
    const int processors = MP_UI_GetProcessorCount();
    MP_UI_InitSettings(64, 800, 600);
    const int workers = MP_UI_GetThreadCount();
    const int bands = MP_MT_RunBands([](TaskFuncParams) {}, MP_MT_Task(nullptr), 1000);
    MP_UI_InitSettings(2, 800, 600);
    const int fewer = MP_UI_GetThreadCount();
    ASSERT_EQ(sched_setaffinity(0, sizeof(saved), &saved), 0);
    EXPECT_EQ(processors, want);
    EXPECT_EQ(workers, want);
    EXPECT_EQ(bands, want);
    // want can be 1 on a machine with two processors, in which case even 2 workers are cut.
    EXPECT_EQ(fewer, std::min(2, want));
}

TEST_F(Settings, CalcModeFollowsAllocationLimits)
{
    // A request only ever moves down: OpenCL on the GPU falls back to OpenCL on the CPU when its
    // limit is 0, and from there to plain CPU. A request for OpenCL on the CPU is not moved up to
    // the GPU, even if only the GPU has a limit above 0.
    struct Case {
        double limitCpu, limitGpu;
        int request, expected;
    } cases[] = {
        {0, 0, MP_CALCMODE_OPENCL_GPU, MP_CALCMODE_CPU},
        {1e9, 0, MP_CALCMODE_OPENCL_GPU, MP_CALCMODE_OPENCL_CPU},
        {1e9, 1e9, MP_CALCMODE_OPENCL_GPU, MP_CALCMODE_OPENCL_GPU},
        {0, 1e9, MP_CALCMODE_OPENCL_CPU, MP_CALCMODE_CPU},
        {1e9, 1e9, MP_CALCMODE_OPENCL_CPU, MP_CALCMODE_OPENCL_CPU},
        {1e9, 1e9, MP_CALCMODE_CPU, MP_CALCMODE_CPU},
    };
    for (const Case& c : cases) {
        // Both limits are set before the mode because the setter picks the mode by them.
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, c.limitCpu);
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, c.limitGpu);
        MP_UI_SetCalcMode(c.request);
        EXPECT_EQ(MP_UI_GetCalcMode(), c.expected) << c.limitCpu << " " << c.limitGpu << " " << c.request;
    }
    MP_UI_SetCalcMode(MP_CALCMODE_CPU);
    // 0 and 7 leave the mode at CPU, although both limits are still 1e9 from the last case and
    // would permit OpenCL.
    MP_UI_SetCalcMode(0);
    MP_UI_SetCalcMode(7);
    EXPECT_EQ(MP_UI_GetCalcMode(), MP_CALCMODE_CPU);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, 1.2e9);
    EXPECT_DOUBLE_EQ(MP_UI_GetMaxPictureSize(MP_CALCMODE_OPENCL_GPU), 100.0);
}

TEST_F(Settings, AlignQualityOutOfRangeActsAsLevelOne)
{
    // Level 4 goes first so that the tables hold other values, 360 zoom steps against 20. The
    // results after the out-of-range request can then not be leftovers.
    MP_UI_SetAlignQuality(4);
    EXPECT_EQ(MP_align_zoom_steps, 360);
    EXPECT_EQ(MP_align_rotate_anglesteps, 325);
    EXPECT_EQ(MP_align_translate_idlerows, 120);
    EXPECT_EQ(MP_align_zoom_centered_abtastrate, 200);

    testing::internal::CaptureStdout();
    MP_UI_SetAlignQuality(9);
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("Align Quality: 1\r\n"), std::string::npos);
    EXPECT_NE(log.find("MP_align_zoom_steps            : 20\r\n"), std::string::npos);
    EXPECT_FLOAT_EQ(MP_align_scroll_radius, 0.1f);
    EXPECT_EQ(MP_align_zoom_steps, 20);
    EXPECT_EQ(MP_align_rotate_anglesteps, 10);
    EXPECT_EQ(MP_align_passes, 5);
    EXPECT_EQ(MP_align_scroll_idlerows, 30);
    // This is the largest int.
    EXPECT_EQ(MP_align_scroll_idlecolumns, 2147483647);
    EXPECT_EQ(MP_align_mtb_size, 4);

    // With verbose off the same setter must print nothing at all. Level 0 is a valid level of its
    // own, with 10 zoom steps, and is not replaced by level one.
    MP_UI_SetVerbose(0);
    testing::internal::CaptureStdout();
    MP_UI_SetAlignQuality(0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(MP_align_zoom_steps, 10);
}

TEST_F(Settings, ZoomTableEntries)
{
    // Type 1 is linear and truncated: entry 127 is 127 x 16384 / 255 = 8159.9, stored as 8159.
    // Types 0 and 7 have no curve and must clear the table; the row for type 0 shows it, as the
    // type 4 row before it left 16384 in entry 255.
    struct Case {
        int type, index, expected;
    } cases[] = {
        {1, 0, 0}, {1, 127, 8159}, {1, 128, 8224}, {1, 255, 16384},
        {2, 0, 0}, {2, 64, 2410}, {2, 255, 16384},
        {3, 191, 14686},
        {4, 0, 0}, {4, 64, 2417}, {4, 255, 16384},
        {0, 255, 0}, {7, 128, 0},
    };
    MP_UI_SetVerbose(0);
    for (const Case& c : cases) {
        MP_UI_CalcZoomTable(c.type);
        EXPECT_EQ(MP_zoomtable[c.index], c.expected) << "type " << c.type << " entry " << c.index;
    }
    for (int type = 1; type <= 6; ++type) {
        MP_UI_CalcZoomTable(type);
        // Equal neighbours are allowed, a falling step is not. The ASSERT stops at the first bad
        // entry, which would otherwise be followed by many more.
        for (int i = 1; i < 256; ++i)
            ASSERT_LE(MP_zoomtable[i - 1], MP_zoomtable[i]) << "type " << type << " entry " << i;
    }
}

TEST_F(Settings, PreviewSizeHalvesLargePicturesAndCountsOnlyForLargeOnes)
{
    int w = 0, h = 0;
    // One halving brings 40000 down to 20000, which is accepted, and the reduction is recorded as
    // 2.
    MP_UI_CalcPreviewSize(40000, 20000, &w, &h);
    EXPECT_EQ(w, 20000);
    EXPECT_EQ(h, 10000);
    EXPECT_EQ(MP_UI_GetPreviewReduction(), 2);

    MP_UI_CalcPreviewSize(300, 200, &w, &h);
    EXPECT_EQ(w, 300);
    EXPECT_EQ(h, 200);
    // The small picture keeps its size but leaves the recorded reduction at 2, so this check
    // depends on the call before it.
    EXPECT_EQ(MP_UI_GetPreviewReduction(), 2);

    MP_UI_CalcPreviewSize(70000, 70000, &w, &h);  // 35000 is still too wide: two halvings
    EXPECT_EQ(w, 17500);
    EXPECT_EQ(MP_UI_GetPreviewReduction(), 4);

    MP_UI_CalcPreviewSize(6000, 4000, &w, &h);
    EXPECT_EQ(w, 6000);
    // 6000 x 4000 is large enough to count, so it replaces the 4 of the previous picture with 1.
    EXPECT_EQ(MP_UI_GetPreviewReduction(), 1);
}

TEST_F(Settings, ProgressNeverGoesBack)
{
    // Progress can't be lowered by setting it, so a higher value left behind would hide the 0.4
    // set next.
    MP_UI_ResetProgress();  // whatever ran before in this process
    MP_UI_SetProgress(0.4f);
    MP_UI_SetProgress(0.2f);
    EXPECT_FLOAT_EQ(MP_UI_GetProgress(), 0.4f);
    MP_UI_SetProgress(3.0f);
    EXPECT_FLOAT_EQ(MP_UI_GetProgress(), 1.0f);
    MP_UI_ResetProgress();
    EXPECT_FLOAT_EQ(MP_UI_GetProgress(), 0.0f);
}

TEST_F(Settings, DerivedValues)
{
    MP_UI_SetTMEdgeProtect(1.0f);
    EXPECT_NEAR(MP_UI_GetTMEdgeProtectExp(), 0.3f, 1e-6f);
    EXPECT_FLOAT_EQ(MP_UI_GetTMEdgeProtectMul(), 1.0f);
    // The two derived values move in opposite directions: from protection 1 to 0 the exponent
    // rises from 0.3 to 1 while the multiplier falls from 1 to 0.
    MP_UI_SetTMEdgeProtect(0.0f);
    EXPECT_FLOAT_EQ(MP_UI_GetTMEdgeProtectExp(), 1.0f);
    EXPECT_FLOAT_EQ(MP_UI_GetTMEdgeProtectMul(), 0.0f);

    MP_UI_SetVideoFrameNumber(90);
    // A rate of 0 doesn't divide by zero but acts like 0.001 frames per second: 90 / 0.001 = 90000
    // seconds.
    MP_UI_SetVideoFrameRate(0.0f);
    EXPECT_FLOAT_EQ(MP_UI_GetVideoPosInSeconds(), 90000.0f);
    MP_UI_SetVideoFrameRate(30.0f);
    EXPECT_FLOAT_EQ(MP_UI_GetVideoPosInSeconds(), 3.0f);

    // 0.25 is the width ratio 1000 / 4000; the height ratio 500 / 3000 would be about 0.167. An
    // empty picture yields 1 instead of a division by zero.
    EXPECT_FLOAT_EQ(MP_UI_CalcFitRatio(4000, 3000, 1000, 500), 0.25f);
    EXPECT_FLOAT_EQ(MP_UI_CalcFitRatio(0, 0, 1000, 500), 1.0f);

    float r, g, b;
    // Weights are stored divided by their sum, 2 / 8, 2 / 8 and 4 / 8. A sum of zero stores zeros,
    // and the getter accepts null for a component that isn't wanted.
    MP_UI_SetLuminanceWeights(2, 2, 4);
    MP_UI_GetLuminanceWeights(&r, &g, &b);
    EXPECT_FLOAT_EQ(r, 0.25f);
    EXPECT_FLOAT_EQ(g, 0.25f);
    EXPECT_FLOAT_EQ(b, 0.5f);
    MP_UI_SetLuminanceWeights(0, 0, 0);
    MP_UI_GetLuminanceWeights(&r, nullptr, &b);
    EXPECT_EQ(r, 0.0f);
    EXPECT_EQ(b, 0.0f);
}

// MP_UI_SetLuminanceWeights(INFINITY, 1, 1) stored NaN (Inf / Inf), which then reached the operators'
// table indexes. Every float setter keeps its previous value for NaN and the infinities.
TEST_F(Settings, NonFiniteFloatsLeaveTheSettingAsItWas)
{
    struct Case {
        const char* name;
        std::function<void(float)> set;
        std::function<float()> get;
    };
    const Case cases[] = {
        {"kernel exponent", MP_UI_SetKernelExponent, MP_UI_GetKernelExponent},
        {"unit kernel multiplier", MP_UI_SetUnitKernelMultiplier, MP_UI_GetUnitKernelMultiplier},
        {"sample rate", MP_UI_SetSampleRate, MP_UI_GetSampleRate},
        {"edge protection", MP_UI_SetTMEdgeProtect, MP_UI_GetTMEdgeProtectMul},
        {"animation count", MP_UI_SetAnimCount, MP_UI_GetAnimCount},
        {"video duration", MP_UI_SetVideoDuration, MP_UI_GetVideoDuration},
        {"video frame rate", MP_UI_SetVideoFrameRate, MP_UI_GetVideoFrameRate},
        {"scaling factor", MP_UI_SetScalingFactor, MP_UI_GetScalingFactor},
        {"gamma", MP_UI_SetGamma, MP_UI_GetGamma},
        {"radius display", MP_UI_SetRadiusDisplayValue, MP_UI_GetRadiusDisplayValue},
        {"thumbnail progress", MP_UI_SetThumbnailProgress, MP_UI_GetThumbnailProgress},
        {"thumbnail time", MP_UI_SetThumbnailTime, MP_UI_GetThumbnailTime},
        {"red weight", [](float v) { MP_UI_SetLuminanceWeights(v, 1.0f, 1.0f); },
         [] {
             float r;
             MP_UI_GetLuminanceWeights(&r, nullptr, nullptr);
             return r;
         }},
    };
    const float inf = std::numeric_limits<float>::infinity();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.set(0.5f);
        // The reference is read back rather than taken as 0.5, since a getter may return a derived
        // value: the red weight becomes 0.5 / 2.5 = 0.2.
        const float before = c.get();
        // If an infinity were already stored here, the comparison below could pass without the
        // setter having kept anything.
        ASSERT_TRUE(std::isfinite(before));
        for (float hostile : {std::numeric_limits<float>::quiet_NaN(), inf, -inf}) {
            c.set(hostile);
            // NaN compares unequal to everything, itself included, so a stored NaN fails this
            // check.
            EXPECT_EQ(c.get(), before) << hostile;
        }
    }
    // The allocation limit is a double and belongs to a mode, so it doesn't fit the table above.
    const double bytes = MP_UI_GetMaxMemAllocSize(MP_CALCMODE_CPU);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_CPU, std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(MP_UI_GetMaxMemAllocSize(MP_CALCMODE_CPU), bytes);
    // Progress is checked apart because it has to be reset before 0.25 can take effect.
    MP_UI_ResetProgress();
    MP_UI_SetProgress(0.25f);
    MP_UI_SetProgress(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(MP_UI_GetProgress(), 0.25f);
    MP_UI_ResetProgress();
}

TEST_F(Settings, StyleColours)
{
    EXPECT_EQ(MP_UI_GetButtonColor(), 0xC06A29);
    // At 100 % the grey is 0x35, or 53, and not the background's own 0x2E.
    EXPECT_EQ(MP_UI_GetScaledBackgroundColor(100), 0x353535);
    EXPECT_EQ(MP_UI_GetScaledBackgroundColor(0), 0x000000);
    EXPECT_EQ(MP_UI_GetScaledBackgroundColor(5000), 0xFFFFFF);  // 1000 % of 53 is capped at 255

    MP_UI_SetGreyColor(0x8F8F8F);
    // With a grey of 143 the kinds 0 to 3 give 0.5, 1, 1.5 and 2 times that: 71, 143, 214 and 286,
    // the last capped at 255. An unknown kind acts like kind 1.
    const int kinds[][2] = {{0, 0x474747}, {1, 0x8F8F8F}, {2, 0xD6D6D6}, {3, 0xFFFFFF}, {-1, 0x8F8F8F}};
    for (const auto& k : kinds)
        EXPECT_EQ(MP_UI_GetGreyColor(k[0]), k[1]) << "kind " << k[0];
}

}  // namespace
