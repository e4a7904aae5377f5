// Protect masks by number: the operators and controls each number runs, the numbers that run nothing,
// and the plane an unlisted number leaves.
#include <gtest/gtest.h>

#include <QSize>
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/buffers.h"
#include "model/series.h"
#include "tests/model/model_test_support.h"

using namespace model_test;

namespace {

// One expected operator run. Only the controls listed are compared, so a row may name a subset:
// number 111 checks three and says nothing about the others.
struct SExpected {
    std::string kernel;
    std::vector<std::pair<std::pair<int, int>, float>> controls;  // (block, element) -> value
};

// Three 16-bit values per pixel in a fixed pattern, so a second call with the same size gives the
// reference for an unchanged picture. Values wrap at index 1772, where 65564 becomes 28.
std::vector<uint16_t> Picture(int width, int height)
{
    std::vector<uint16_t> picture(size_t(width) * size_t(height) * 3);
    for (size_t i = 0; i < picture.size(); ++i) picture[i] = uint16_t(i * 37 % 65536);
    return picture;
}

// This value appears nowhere else among the expected controls, so a control that equals it must
// have taken it from the argument. It lands in control 1 for numbers 1, 5 and 48, but in control 0
// for 121.
constexpr float S = 0.25f;  // softening

}  // namespace

TEST(ProtectMask, NumbersRunTheirOperatorsWithTheTableControls)
{
    // Runs are compared by index, so the order inside a row counts: number 48 must run the detail
    // mask before the skin mask.
    const std::vector<std::pair<int, std::vector<SExpected>>> cases = {
        {1,
         {{"MP_calcPixelMaskProtectSkin",
           {{{0, 0}, 0.3f}, {{1, 0}, S}, {{2, 0}, 0}, {{3, 0}, 1}, {{4, 0}, 0}, {{4, 1}, 100}, {{5, 0}, 0}}}}},
        {5,
         {{"MP_calcPixelMaskSky",
           {{{0, 0}, 0.8f}, {{1, 0}, S}, {{2, 0}, 1}, {{3, 0}, 1}, {{4, 0}, 0}, {{4, 1}, 1}, {{5, 1}, 100}}}}},
        {48,
         {{"MP_calcPixelMaskDetail",
           {{{0, 0}, 0.9f}, {{1, 0}, S}, {{2, 0}, 0.5f}, {{3, 0}, 0}, {{4, 0}, 0}, {{5, 1}, 100}}},
          {"MP_calcPixelMaskProtectSkin", {{{0, 0}, 0.68f}, {{1, 0}, S}, {{2, 0}, 0}, {{3, 0}, 1}, {{4, 1}, 100}}}}},
        {109,
         {{"MP_calcPixelMaskExpVignetteLevel",
           {{{0, 0}, 0.35f}, {{1, 0}, 1}, {{2, 0}, 1}, {{3, 0}, 1}, {{4, 0}, 0.5f}, {{4, 1}, 0.5f}, {{5, 0}, 0.75f},
            {{6, 1}, 100}}}}},
        {111, {{"MP_calcPixelMaskExpVignetteLevel", {{{0, 0}, 0.75f}, {{5, 0}, 1.0f}, {{6, 1}, 100}}}}},
        {121,
         {{"MP_calcPixelMaskGradation",
           {{{0, 0}, S}, {{1, 0}, 0.5f}, {{2, 0}, 0}, {{3, 0}, 1}, {{4, 0}, 0}, {{4, 1}, 0}, {{4, 5}, 0},
            {{4, 7}, 0.05f}, {{4, 8}, 0.8f}, {{4, 9}, 0.2f}, {{4, 10}, 1}, {{4, 11}, 1}, {{5, 1}, 100}}}}},
    };
    for (const auto& [number, expected] : cases) {
        RecordingRunner runner;
        CExposureSeries series;
        std::vector<uint16_t> picture = Picture(16, 12);
        // The second size is deliberately twice the first. The width check of 16 below shows that
        // the operators run at the QSize, not at 32 x 24.
        series.CalcProtectMask(picture.data(), QSize(16, 12), 32, 24, 1, number, S);
        // Fatal on a mismatch, because the loop below indexes the recorded runs by the expected
        // count.
        ASSERT_EQ(runner.m_Runs.size(), expected.size()) << "number " << number;
        for (size_t r = 0; r < expected.size(); ++r) {
            EXPECT_EQ(runner.m_Runs[r].name, expected[r].kernel) << "number " << number;
            EXPECT_EQ(runner.m_Runs[r].width, 16);
            for (const auto& [at, value] : expected[r].controls)
                EXPECT_FLOAT_EQ(runner.m_Runs[r].Control(at.first, at.second), value)
                    << "number " << number << " run " << r << " control " << at.first << "/" << at.second;
        }
    }
    MP_UI_FreeMaskBuffers(1);
}

TEST(ProtectMask, EveryListedNumberRunsOneOrTwoOperators)
{
    // The range overshoots the listed numbers 1 to 121 on both sides, so the edges are covered as
    // well.
    for (int number = -3; number <= 130; ++number) {
        RecordingRunner runner;
        CExposureSeries series;
        std::vector<uint16_t> picture = Picture(8, 8);
        series.CalcProtectMask(picture.data(), QSize(8, 8), 8, 8, 0, number, S);
        const bool pair = (number >= 47 && number <= 100) || (number >= 106 && number <= 108);
        // For example 0 and 122 give no run, 47 gives two, 101 gives one, 106 gives two again and
        // 109 one.
        const size_t runs = number < 1 || number > 121 ? 0 : pair ? 2 : 1;
        EXPECT_EQ(runner.m_Runs.size(), runs) << "number " << number;
    }
    MP_UI_FreeMaskBuffers(1);
}

TEST(ProtectMask, NumbersBelowOneLeaveTheWorkSetAlone)
{
    ASSERT_EQ(MP_UI_PrepareMaskBuffers(8, 8, 1), 0);
    // Markers in both buffers must survive the calls. They tell "returned without touching
    // anything" apart from the reset to 65535 that number 122 causes.
    MP_UI_GetCombinedMaskBuffer()[5] = 77;
    MP_UI_GetMaskImageBuffer()[5] = 99;
    for (int number : {0, -3}) {
        RecordingRunner runner;
        CExposureSeries series;
        std::vector<uint16_t> picture = Picture(8, 8);
        series.CalcProtectMask(picture.data(), QSize(8, 8), 8, 8, 1, number, S);
        EXPECT_TRUE(runner.m_Runs.empty());
        EXPECT_EQ(MP_UI_GetCombinedMaskBuffer()[5], 77);
        EXPECT_EQ(MP_UI_GetMaskImageBuffer()[5], 99);
        EXPECT_EQ(picture, Picture(8, 8));
    }
    MP_UI_FreeMaskBuffers(1);
}

TEST(ProtectMask, UnlistedNumberLeavesAFullEffectPlaneAndTheImage)
{
    RecordingRunner runner;
    CExposureSeries series;
    std::vector<uint16_t> picture = Picture(9, 7);
    // 122 is the first number past the list. This test prepares no buffers itself, so the planes
    // read below come from this call.
    series.CalcProtectMask(picture.data(), QSize(9, 7), 9, 7, 1, 122, S);
    EXPECT_TRUE(runner.m_Runs.empty());
    EXPECT_EQ(picture, Picture(9, 7));
    const uint16_t* plane = MP_UI_GetCombinedMaskBuffer();
    const uint16_t* entering = MP_UI_GetMaskImageBuffer();
    ASSERT_NE(plane, nullptr);
    // The plane holds one value per pixel, 63 here, while the image buffer compared next holds
    // three per pixel, 189 in all.
    for (int i = 0; i < 9 * 7; ++i) EXPECT_EQ(plane[i], 65535) << i;
    EXPECT_TRUE(std::equal(picture.begin(), picture.end(), entering));
    MP_UI_FreeMaskBuffers(1);
}
