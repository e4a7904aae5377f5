// Season: the day of the year gives the settings of three chained operators.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/ops/artwork/photostyle/step_recorder.h"
#include "engine/ops/op_test_util.h"
#include "engine/ops/structure/season.h"

namespace {

// Checks the season operator at two levels. The settings function is called directly to pin its
// values at the ends and middle of the year; the whole operator is then run under a step recorder,
// which shows the parameter record each chained operator received. Both operator tests build their
// input with the same helper, and the recorder must be in place before the run.
constexpr const char* kSeason = "MP_calcPixelYeartime";

TEST(Season, FirstAndLastDayLookAlikeAndMidYearIsNearNeutral)
{
    const MP_SeasonSettings first = MP_seasonSettings(0.0f), last = MP_seasonSettings(1.0f);
    for (int k = 0; k < 8; ++k)
        EXPECT_NEAR(first.palette[k], last.palette[k], 1e-3f) << k;
    EXPECT_NEAR(first.temperature, last.temperature, 1e-3f);
    EXPECT_NEAR(first.highlights, last.highlights, 1e-3f);
    const MP_SeasonSettings mid = MP_seasonSettings(0.5f);
    const float palette[8] = {0.5f, 0.57f, 0.62f, 0.58f, 0.5f, 0.5f, 0.5f, 0.5f};
    for (int k = 0; k < 8; ++k)
        EXPECT_NEAR(mid.palette[k], palette[k], 1e-3f) << k;
    EXPECT_NEAR(mid.temperature, 0.5f, 1e-3f);
    EXPECT_NEAR(mid.highlights, 0.5f, 1e-3f);
}

// Block 0 holds the day from 0 to 1, block 1 the layer control and block 2 the shapes, so the
// shapes directly follow the layer block.
std::unique_ptr<MP_Params> season(float day)
{
    auto p = optest::newParams();
    p->p[0][0] = day;
    optest::setLayer(*p, 1, 0.0f, 100.0f);
    const float shape[8] = {1.0f, 0.25f, 0.25f, 0.0f, 0.5f, 1.0f, 0.5f, 0.5f};
    std::copy(std::begin(shape), std::end(shape), p->p[2]);
    return p;
}

TEST(Season, EveryStepGetsTheSettingsAndTheOperatorsOwnShapes)
{
    steprec::Scoped rec;
    const optest::Image in = optest::randomImage(8, 6, 3);
    auto p = season(0.5f);
    // Copies the whole block, so the later comparisons also cover the entries after the eight set
    // by the helper.
    const auto shapes = std::vector<float>(p->p[2], p->p[2] + MP_MAX_PARAMETERSETS);
    optest::applied(kSeason, in, *p);
    // Fatal on mismatch, because the lines below index steps 0 to 2.
    ASSERT_EQ(rec.kernels(), (std::vector<std::string>{"MP_calcPixelColorPalette", "MP_calcPixelColorTemperature",
                                                       "MP_calcPixelLightShadow"}));
    const MP_Params& palette = *rec->steps[0].params;
    // Palette entry 2 peaks at 0.62 at mid-year; its neighbours 0.57 and 0.58 lie outside the
    // tolerance, so a shift by one block fails here.
    EXPECT_NEAR(palette.p[2][0], 0.62f, 1e-3f);
    EXPECT_EQ((std::vector<float>{palette.p[8][0], palette.p[8][1]}), (std::vector<float>{0.0f, 100.0f}));
    EXPECT_EQ(std::vector<float>(palette.p[9], palette.p[9] + MP_MAX_PARAMETERSETS), shapes);
    const MP_Params& temperature = *rec->steps[1].params;
    EXPECT_NEAR(temperature.p[0][0], 0.5f, 1e-3f);
    EXPECT_EQ(steprec::curveYs(temperature, 1), std::vector<float>(6, 1.0f));
    EXPECT_EQ(std::vector<float>(temperature.p[3], temperature.p[3] + MP_MAX_PARAMETERSETS), shapes);
    const MP_Params& light = *rec->steps[2].params;
    EXPECT_EQ(light.p[0][0], 1.0f);
    EXPECT_EQ(light.p[1][0], 0.0f);
    EXPECT_NEAR(light.p[2][0], 0.5f, 1e-3f);
    EXPECT_EQ(light.p[3][0], 0.5f);
    EXPECT_EQ(std::vector<float>(light.p[5], light.p[5] + MP_MAX_PARAMETERSETS), shapes);
}

TEST(Season, AFailingStepReturnsItsCodeWithTheDestinationUntouched)
{
    steprec::Scoped rec;
    // Counts from zero: the second step fails, so two steps are recorded and the third never
    // starts.
    rec->failAt = 1;
    optest::Image in = optest::randomImage(8, 6, 4);
    optest::Image out(8, 6);
    // A non-zero fill makes even a write of black pixels show up in the final comparison.
    std::fill(out.pixels.begin(), out.pixels.end(), 0x2222);
    const optest::Image before = out;
    auto p = season(0.2f);
    EXPECT_EQ(optest::run(kSeason, in, out, *p), MP_OUTOFMEMORY);
    EXPECT_EQ(rec->steps.size(), 2u);
    EXPECT_EQ(out, before);
}

}  // namespace
