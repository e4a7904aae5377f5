// The mask generators of the selective painter: the setting boxes, the softening of the sky mask, the
// codes returned without networks, and the gradient presets drawn into a mask.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/tables.h"
#include "model/model_services.h"
#include "tests/model/model_test_support.h"
#include "tests/temp_home.h"
#include "tests/ui/mainwindow/mainwindow_support.h"
#include "tests/ui/mainwindow/series_support.h"
#include "ui/mainwindow/mainwindow.h"

using namespace model_test;

namespace {

class MainWindowMasks : public series_test::WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        window->setExposureSeries(
            series_test::MakeSeries({series_test::MakeExposure(8, 3, 20000, 30000, QStringLiteral("/photos/sky.tif"))}, 0));
    }
    // A zero mask of the series' size with one white pixel in the middle row of each half.
    std::vector<uint16_t> TwoDots() const
    {
        std::vector<uint16_t> mask(size_t(8) * 3, 0);
        mask[8 + 1] = 65535;
        mask[8 + 6] = 65535;
        return mask;
    }
    int Sky(const char* answer, std::vector<uint16_t>& mask)
    {
        auto log = std::make_shared<series_test::SAnswers>();
        series_test::AnswerInOrder(log, {answer});
        return window->createAISkyMask(nullptr, 8, 3, mask.data());
    }
};

}  // namespace

TEST_F(MainWindowMasks, SkyMaskEdgeIsSoftenedByTheChosenContourOverTheWholeRow)
{
    // Without the sky network the engine writes nothing and returns its code; the softening still runs.
    struct Case {
        const char* answer;
        uint16_t beside;  // 61680 (the dilated zero beside a white pixel) x contour, truncated
    };
    for (const Case c : {Case{"Intensiv", 58596}, Case{"Schwach", 3084}}) {
        std::vector<uint16_t> mask = TwoDots();
        EXPECT_EQ(Sky(c.answer, mask), -1) << c.answer;
        for (int x : {0, 2, 5, 7}) EXPECT_EQ(mask[size_t(8 + x)], c.beside) << c.answer << " x " << x;
    }
}

TEST_F(MainWindowMasks, CancelledSettingBoxesReturnMinusElevenAndLeaveTheMask)
{
    std::vector<uint16_t> mask = TwoDots();
    EXPECT_EQ(Sky("Abbrechen", mask), -11);
    EXPECT_EQ(mask, TwoDots());
    auto log = std::make_shared<series_test::SAnswers>();
    series_test::AnswerInOrder(log, {"Abbrechen"});
    EXPECT_EQ(window->createAIDepthMap(nullptr, 8, 3, mask.data()), -11);
    EXPECT_EQ(mask, TwoDots());
    // A depth map the engine could not make is neither written nor normalised.
    series_test::AnswerInOrder(log, {"Weich"});
    EXPECT_EQ(window->createAIDepthMap(nullptr, 8, 3, mask.data()), -1);
    EXPECT_EQ(mask, TwoDots());
}

TEST_F(MainWindowMasks, GradientOutsideThePresetsOrWithoutMaskDoesNothing)
{
    std::vector<uint16_t> mask(size_t(40) * 30, 1234);
    for (int index : {0, 89, -1}) {
        window->addGradientToMask(index, mask.data(), 40, 30, 0);
        EXPECT_TRUE(std::all_of(mask.begin(), mask.end(), [](uint16_t v) { return v == 1234; })) << index;
    }
    window->addGradientToMask(1, nullptr, 40, 30, 0);  // no mask: no crash
}

TEST_F(MainWindowMasks, GradientModesReplaceRaiseOrLower)
{
    const int w = 40, h = 30;
    std::vector<uint16_t> replaced(size_t(w) * h, 0);
    window->addGradientToMask(1, replaced.data(), w, h, 0);
    const auto [low, high] = std::minmax_element(replaced.begin(), replaced.end());
    EXPECT_LT(*low, *high) << "a gradient, not a flat mask";

    std::vector<uint16_t> white(size_t(w) * h, 65535);
    window->addGradientToMask(1, white.data(), w, h, 1);
    EXPECT_TRUE(std::all_of(white.begin(), white.end(), [](uint16_t v) { return v == 65535; }));

    std::vector<uint16_t> lowered(size_t(w) * h, 65535);
    window->addGradientToMask(1, lowered.data(), w, h, 2);
    EXPECT_EQ(lowered, replaced) << "the minimum with white is the gradient itself";
}
