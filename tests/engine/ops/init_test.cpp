/*
 * Runs the engine's start and exit routines and checks the global state they leave: settings,
 * printed lines, lookup tables, generated pictures, slot tables and work buffers. That state is
 * process-wide, so the tests start from their own initialisation through a helper that captures
 * the output, and the fixture shuts the engine down again after each test. The table tests compare
 * single entries with hand-computed values. The last two tests plant memory in the engine's
 * globals and follow which blocks survive a second start, an exit and the video processing flag.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/buffers.h"
#include "engine/core/codes.h"
#include "engine/core/netslots.h"
#include "engine/core/services/brushstamp.h"
#include "engine/core/settings/align.h"
#include "engine/core/settings/calc.h"
#include "engine/core/settings/image.h"
#include "engine/core/settings/interface.h"
#include "engine/core/settings/project.h"
#include "engine/core/settings/record.h"
#include "engine/core/settings/style.h"
#include "engine/core/settings/video.h"
#include "engine/core/tables.h"
#include "engine/core/texslots.h"
#include "engine/ops/ai/network.h"
#include "engine/ops/init.h"
#include "engine/ops/masks/colormodule.h"
#include "engine/ops/masks/maskatpos.h"
#include "engine/ops/masks/sptexture.h"

namespace {

// Initialises quietly; returns what the initialisation printed.
std::string initEngine(int threads, const char* folder = "/tmp/textures/")
{
    // GoogleTest allows one stdout capture at a time, so the capture ends before this returns; a
    // caller that opens its own must not call this helper inside it.
    testing::internal::CaptureStdout();
    MP_UI_Init(folder, threads, 1920, 1080);
    return testing::internal::GetCapturedStdout();
}

// GoogleTest builds a new fixture object for each test, so the thread count saved here is the one
// in force before the test body changes it.
class EngineInit : public ::testing::Test {
protected:
    int savedThreads = MP_UI_GetThreadCount();
    void TearDown() override
    {
        // The flag goes off first because an exit with video processing on keeps the shared
        // buffer, the auto-adapt blocks and the network scratch. The exit then releases what the
        // test left, and only after that are the settings rebuilt with the saved thread count.
        MP_UI_SetVideoProcessing(0);
        testing::internal::CaptureStdout();
        MP_UI_Exit();
        testing::internal::GetCapturedStdout();
        MP_UI_InitSettings(savedThreads, 1920, 1080);
    }
};

// Clamped to 1..64 and to the processors the process may run on.
TEST_F(EngineInit, ThreadCountIsClampedTo1To64)
{
    // The expected column holds only the 1..64 clamp; the processor limit is applied in the
    // comparison. On a machine with 8 processors the input 200 becomes 64 here and 8 there, while
    // 0 and -3 give 1 on any machine.
    const struct {
        int given, expected;
    } cases[] = {{0, 1}, {-3, 1}, {200, 64}, {64, 64}, {5, 5}};
    for (const auto& c : cases) {
        initEngine(c.given);
        EXPECT_EQ(MP_UI_GetThreadCount(), std::min(c.expected, MP_UI_GetProcessorCount())) << c.given;
    }
}

TEST_F(EngineInit, PrintsItsStartLinesInOrder)
{
    const std::string log = initEngine(4);
    const char* lines[] = {
        "MP_UI_SetAlignMTBSize: 4\r\n",
        "MP_UI_SetVideoResolutionModulo(2) \r\n",
        "MP_UI_SetProgressBarUpdateDelayTime(250) \r\n",
        "Align Quality: 1\r\n",
        "MP_UI_CalcZoomTable: 1\r\n",
    };
    // Each search starts where the previous line was found, so a line that was printed earlier
    // than its predecessor is missed and the test fails. The check must be an ASSERT, since a
    // failed search would otherwise pass npos on as the next start.
    size_t at = 0;
    for (const char* line : lines) {
        const size_t found = log.find(line, at);
        ASSERT_NE(found, std::string::npos) << line;
        at = found;
    }

    // The alignment line follows the log switch as it was before the settings were reset.
    MP_UI_SetVerbose(0);
    // With the switch off beforehand, the alignment line disappears but the modulo line is still
    // printed, and the switch reads 1 afterwards. The initialisation therefore does not preserve a
    // caller's quiet setting.
    const std::string quiet = initEngine(4);
    EXPECT_EQ(quiet.find("MP_UI_SetAlignMTBSize"), std::string::npos);
    EXPECT_NE(quiet.find("MP_UI_SetVideoResolutionModulo(2) \r\n"), std::string::npos);
    EXPECT_EQ(MP_UI_GetVerbose(), 1);
}

TEST_F(EngineInit, SetsTheValuesOtherPartsReadAndKeepsTheFolder)
{
    // Start values that differ from the expected ones (11 against 5, 0.4 against 0.25, 7 against
    // 50), so the checks pass only if the initialisation really writes these globals.
    MP_stencil_rings = 11;
    MP_stencil_density = 0.4f;
    MP_kernelsharpen_maxradius = 7;
    initEngine(2, "/opt/quorrel/textures/");
    EXPECT_STREQ(MP_UI_GetTextureFolder(), "/opt/quorrel/textures/");
    EXPECT_EQ(MP_stencil_rings, 5);
    EXPECT_FLOAT_EQ(MP_stencil_inner, 0.75f);
    EXPECT_FLOAT_EQ(MP_stencil_outer, 1.0f);
    EXPECT_FLOAT_EQ(MP_stencil_density, 0.25f);
    EXPECT_EQ(MP_kernelsharpen_maxradius, 50);
    EXPECT_EQ(MP_kernelsharpen_divisor, 93);

    // The -1 fill matters most for the ten outputs expected to be 0: one that the getter never
    // wrote would still read -1 and fail.
    int passes = -1;
    float f[12];
    for (float& v : f)
        v = -1.0f;
    MP_UI_GetOptimizerSettings(&passes, &f[0], &f[1], &f[2], &f[3], &f[4], &f[5], &f[6], &f[7], &f[8], &f[9],
                               &f[10], &f[11]);
    EXPECT_EQ(passes, 4);
    EXPECT_FLOAT_EQ(f[0], 3.0f);
    EXPECT_FLOAT_EQ(f[1], 1.0f);
    for (int i = 2; i < 12; ++i)
        EXPECT_EQ(f[i], 0.0f) << i;
    // Every output pointer may be null. Nothing is compared; returning without a crash is the
    // whole test.
    MP_UI_GetOptimizerSettings(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                               nullptr, nullptr, nullptr, nullptr);

    // An overlong folder is cut to its first 2047 characters, not rejected. The null folder that
    // follows must then clear this long name, so the empty string also proves that the old value
    // was replaced.
    const std::string longFolder(3000, 'a');
    initEngine(2, longFolder.c_str());
    EXPECT_EQ(std::string(MP_UI_GetTextureFolder()), longFolder.substr(0, 2047));
    initEngine(2, nullptr);
    EXPECT_STREQ(MP_UI_GetTextureFolder(), "");
}

TEST_F(EngineInit, LookupTablesHoldTheirFunctions)
{
    initEngine(2);
    // The exponential, square root and fourth root tables take index / 65535 as their argument,
    // the exponential one negated. Index 16384 is therefore slightly more than a quarter and its
    // root about 0.500004, which is why the inner entries are compared with a tolerance.
    EXPECT_FLOAT_EQ(MP_expLUT[0], 1.0f);
    EXPECT_FLOAT_EQ(MP_expLUT[65535], std::exp(-1.0f));
    EXPECT_FLOAT_EQ(MP_sqrtTable[0], 0.0f);
    EXPECT_NEAR(MP_sqrtTable[16384], 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(MP_sqrtTable[65535], 1.0f);
    EXPECT_NEAR(MP_root4_table[4096], 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(MP_root4_table[65535], 1.0f);
    EXPECT_FLOAT_EQ(MP_log2LUT[0], 0.001f);  // log2(1) = 0 would divide by zero
    EXPECT_NEAR(MP_log2LUT[65535], 1.0f, 1e-6f);
    EXPECT_NEAR(MP_log2LUT[32768], 0.58497f, 1e-4f);  // log2(1.5)
    // The cosine table counts in turns of 16384 entries: 2048 is an eighth of a turn, 4096 a
    // quarter and 8192 a half.
    EXPECT_FLOAT_EQ(MP_cosTable[0], 1.0f);
    EXPECT_NEAR(MP_cosTable[4096], 0.0f, 1e-6f);
    EXPECT_NEAR(MP_cosTable[8192], -1.0f, 1e-6f);
    EXPECT_NEAR(MP_cosTable[2048], std::sqrt(0.5f), 1e-6f);
}

TEST_F(EngineInit, ColourDirectionEntries)
{
    initEngine(2);
    // (index i, j, k) -> R, G, B: the unit vector towards (i, j, k) / 32, scaled to 255, a little short
    // of it because of the 0.001 added to the length.
    const struct {
        // The first case depends on the 0.001 in the length: for (0, 0, 0) the true length is 0,
        // and the added amount turns 0 / 0 into 0 / 0.001 = 0.
        int i, j, k, r, g, b;
    } cases[] = {
        {0, 0, 0, 0, 0, 0},
        {31, 0, 0, 254, 0, 0},       // trunc(0.96875 / 0.96975 * 255)
        {0, 31, 0, 0, 254, 0},
        {0, 0, 31, 0, 0, 254},
        {31, 31, 31, 147, 147, 147},  // 255 / sqrt(3), shortened
        {16, 8, 0, 227, 113, 0},      // (0.5, 0.25) / 0.5600
    };
    // Each axis takes five bits of the index, with i the slowest, and the entry packs red, green
    // and blue as 0xRRGGBB. For (16, 8, 0) the index is (16 * 32 + 8) * 32 = 16640 and the value
    // 227 * 65536 + 113 * 256 = 14905600.
    for (const auto& c : cases)
        EXPECT_EQ(MP_colorDirectionTable[(c.i * 32 + c.j) * 32 + c.k], c.r * 65536 + c.g * 256 + c.b)
            << c.i << "," << c.j << "," << c.k;
}

TEST_F(EngineInit, HSVCubeHoldsHueSaturationValueOfEachCell)
{
    initEngine(2);
    // The cube has 128 levels per channel and three 16-bit values per cell, with red the slowest
    // axis. Pure green (0, 127, 0) starts at 127 * 128 * 3 = 48768.
    const auto cell = [](int r, int g, int b) { return MP_CM_HSVTable + ((r * 128 + g) * 128 + b) * 3; };
    // Hue, saturation and value are all scaled to 0..65535, so a third of a turn is 65535 / 3 =
    // 21845. The comparison leaves one step of room for float rounding before the cut to an
    // integer.
    const struct {
        int r, g, b;
        int h, s, v;
    } cases[] = {
        {0, 0, 0, 0, 0, 0},
        {127, 127, 127, 0, 0, 65535},   // grey: no hue, no saturation
        {127, 0, 0, 0, 65535, 65535},   // red
        {0, 127, 0, 21845, 65535, 65535},  // green at a third of a turn
        {0, 0, 127, 43690, 65535, 65535},  // blue at two thirds
    };
    for (const auto& c : cases) {
        const unsigned short* hsv = cell(c.r, c.g, c.b);
        EXPECT_NEAR(hsv[0], c.h, 1) << c.r << "," << c.g << "," << c.b;
        EXPECT_NEAR(hsv[1], c.s, 1) << c.r << "," << c.g << "," << c.b;
        EXPECT_NEAR(hsv[2], c.v, 1) << c.r << "," << c.g << "," << c.b;
    }
}

TEST_F(EngineInit, ColourWheelPictureIsWhiteInTheCentreAndBlackOutside)
{
    initEngine(2);
    // The picture is 80 pixels wide with three values per pixel, so the centre (40, 40) starts at
    // (40 * 80 + 40) * 3 = 9720. The corner is pixel (0, 0), about 56 pixels away from it.
    const unsigned short* centre = MP_colorWheelPicture + (40 * 80 + 40) * 3;
    const unsigned short* corner = MP_colorWheelPicture;
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(centre[c], 65535) << c;
        EXPECT_EQ(corner[c], 0) << c;
    }
    // Straight above the centre lies red (hue 0): red leads, green and blue are equal.
    const unsigned short* top = MP_colorWheelPicture + (20 * 80 + 40) * 3;
    // The sample is pixel (40, 20), 20 rows above the centre. Only the order of the channels is
    // checked: equal green and blue below red mean hue 0, whatever the saturation is at that
    // distance.
    EXPECT_GT(top[0], top[1]);
    EXPECT_EQ(top[1], top[2]);
}

TEST_F(EngineInit, MandelbrotPictureIsTheSameForOneAndEightThreads)
{
    initEngine(1);
    // The picture is a global that the next initialisation draws again, so it has to be copied
    // before the second run. The thread count is also limited by the processors, so a machine with
    // fewer than 8 compares against that smaller count.
    const std::vector<unsigned short> single(std::begin(MP_mandelbrotPicture), std::end(MP_mandelbrotPicture));
    initEngine(8);
    const std::vector<unsigned short> eight(std::begin(MP_mandelbrotPicture), std::end(MP_mandelbrotPicture));
    EXPECT_EQ(single, eight);

    // Rows are 250 pixels long. Both sample points fit a step of 0.0132 per pixel: x = 159 gives
    // -2.3 + 159 * 0.0132, about -0.2, and y = 125 gives -1.65 + 125 * 0.0132 = 0.
    const auto pixel = [&](int x, int y) { return single.data() + (y * 250 + x) * 3; };
    // The corner c = (-2.3, -1.65) escapes after one step: colour wave t = 1 of spread 192, offset 0.5,
    // tinted (0.501, 0.701, 0.701) / 0.701.
    EXPECT_NEAR(pixel(0, 0)[0], 23174, 1);
    EXPECT_NEAR(pixel(0, 0)[1], 32426, 1);
    EXPECT_NEAR(pixel(0, 0)[2], 32426, 1);
    // c = (-0.2, 0) lies in the main cardioid: inside, black.
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(pixel(159, 125)[c], 0);
}

TEST_F(EngineInit, InitTwiceThenExitReleasesEverything)
{
    initEngine(2);
    // One texture slot and one network slot are filled so that the second initialisation finds
    // live blocks to release. The same two slots are filled again below, because that
    // initialisation leaves them empty.
    ASSERT_EQ(MP_UI_AllocTexture(3, 8, 8, 6, 1), MP_SUCCESS);
    ASSERT_EQ(MP_UI_SetAINet(7, 2, 2, 3, 1, 1, 3, 12, 4, 4, 4, 3, 0, 0, 0, 0, 0, 0, 0), MP_SUCCESS);
    // A second initialisation empties the slot tables; the blocks of the first run are released (the
    // leak checker of the sanitizer build fails the test otherwise).
    initEngine(2);
    EXPECT_EQ(MP_GetTextureData(3), nullptr);
    EXPECT_EQ(MP_GetAINetLoaded(7), 0);

    ASSERT_EQ(MP_UI_AllocTexture(3, 8, 8, 6, 1), MP_SUCCESS);
    ASSERT_EQ(MP_UI_SetAINet(7, 2, 2, 3, 1, 1, 3, 12, 4, 4, 4, 3, 0, 0, 0, 0, 0, 0, 0), MP_SUCCESS);
    ASSERT_NE(MP_GetBuffer(4096), nullptr);
    ASSERT_EQ(MP_UI_PrepareMaskBuffers(16, 16, 1), MP_SUCCESS);
    ASSERT_NE(MP_UI_AllocTransferBuffer(16, 16, 16), nullptr);
    // From here the test plays the part of the operations that normally fill these globals. The
    // malloc blocks pass to the engine and are never freed here; pointer, size and dimensions are
    // set together so that they describe one consistent buffer.
    MP_previewStampBuffer = static_cast<uint32_t*>(std::malloc(129 * 129 * 4));
    MP_createmask_buffer = static_cast<unsigned short*>(std::malloc(16 * 16 * 6));
    MP_createmask_width = 16;
    MP_createmask_height = 16;
    MP_autoadapt_buffer[1] = std::malloc(64);
    MP_autoadapt_size = 64;
    MP_NN_scratch = std::malloc(256);
    MP_NN_scratch_size = 256;
    initEngine(2);
    // Checked before the exit, so it is the third initialisation, not the exit, that must have
    // dropped the transfer buffer.
    EXPECT_EQ(MP_transfer_buffer, nullptr);

    testing::internal::CaptureStdout();
    MP_UI_Exit();
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("MP ---> MP_UI_ReleaseCreateMaskBuffer \r\n"), std::string::npos);
    EXPECT_EQ(MP_GetTextureData(3), nullptr);
    EXPECT_EQ(MP_GetAINetLoaded(7), 0);
    EXPECT_EQ(MP_buffer_size, 0u);
    EXPECT_EQ(MP_UI_GetMaskImageBuffer(), nullptr);
    EXPECT_EQ(MP_previewStampBuffer, nullptr);
    EXPECT_EQ(MP_createmask_buffer, nullptr);
    // The released create-mask buffer is marked by width 0 and height -1, not by two zeros.
    EXPECT_EQ(MP_createmask_width, 0);
    EXPECT_EQ(MP_createmask_height, -1);
    EXPECT_EQ(MP_autoadapt_buffer[1], nullptr);
    EXPECT_EQ(MP_autoadapt_size, 0u);
    EXPECT_EQ(MP_NN_scratch, nullptr);
    EXPECT_EQ(MP_NN_scratch_size, 0u);
}

TEST_F(EngineInit, VideoProcessingKeepsTheFrameBuffersAtExitAndReset)
{
    initEngine(2);
    ASSERT_NE(MP_GetBuffer(4096), nullptr);
    ASSERT_EQ(MP_UI_PrepareMaskBuffers(16, 16, 1), MP_SUCCESS);
    MP_autoadapt_buffer[0] = std::malloc(64);
    MP_NN_scratch = std::malloc(256);
    MP_NN_scratch_size = 256;

    MP_UI_SetVideoProcessing(1);
    // With the flag on, this call must leave the auto-adapt block alone. The same call with the
    // flag off, at the end of the test, frees it, so the flag alone makes the difference.
    MP_ClearAutoAdaptBuffer();
    EXPECT_NE(MP_autoadapt_buffer[0], nullptr);
    testing::internal::CaptureStdout();
    MP_UI_Exit();
    testing::internal::GetCapturedStdout();
    // The shared buffer may be larger than the 4096 bytes asked for, hence the lower bound. It and
    // the scratch block are still held when the test ends; the exit in TearDown, with the flag
    // off, releases them.
    EXPECT_GE(MP_buffer_size, 4096u);
    EXPECT_NE(MP_autoadapt_buffer[0], nullptr);
    EXPECT_NE(MP_NN_scratch, nullptr);
    EXPECT_EQ(MP_UI_GetMaskImageBuffer(), nullptr);  // the mask work set goes whatever the flag

    MP_UI_SetVideoProcessing(0);
    MP_ClearAutoAdaptBuffer();
    EXPECT_EQ(MP_autoadapt_buffer[0], nullptr);
}

}  // namespace
