// The rules of the series commands: the bracketed series' controls, gammas and file names, the
// unused-image threshold, the analysis judgements and report, the mask softening.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <vector>

#include "engine/core/settings/calc.h"
#include "tests/engine/ops/op_test_util.h"
#include "ui/mainwindow/seriescommands.h"

using namespace series_commands;

using optest::ScopedThreads;

TEST(SeriesCommands, ExposureControlsSpanTheChosenRange)
{
    struct Case {
        int n, range;
        std::vector<float> controls;
    };
    const Case cases[] = {
        {3, 2, {0.4f, 0.5f, 0.6f}},
        {3, 1, {0.45f, 0.5f, 0.55f}},
        {5, 4, {0.3f, 0.4f, 0.5f, 0.6f, 0.7f}},
        {3, 6, {0.2f, 0.5f, 0.8f}},
    };
    for (const Case& c : cases)
        for (int i = 0; i < c.n; ++i)
            EXPECT_NEAR(SeriesExposureControl(c.n, c.range, i), c.controls[size_t(i)], 1e-6f)
                << c.n << " images at " << c.range << " EV, image " << i;
}

TEST(SeriesCommands, GammaMethodRunsFromTheDarkestToTheBrightestGamma)
{
    EXPECT_FLOAT_EQ(SeriesGamma(3, 6, 0), 6.0f);
    EXPECT_NEAR(SeriesGamma(3, 6, 1), 1.842f, 0.001f);  // g = sqrt(0.5) = 0.7071
    EXPECT_FLOAT_EQ(SeriesGamma(3, 6, 2), 0.12f);
    EXPECT_FLOAT_EQ(SeriesGamma(5, 1, 0), 2.0f);
    EXPECT_FLOAT_EQ(SeriesGamma(5, 1, 4), 0.5f);
}

TEST(SeriesCommands, GammaTableKeepsBlackAndWhiteAndHalvesMidGreyAtGammaTwo)
{
    std::vector<uint16_t> table(65536);
    BuildGammaTable(2.0, table.data());
    EXPECT_EQ(table[32768], 16384);
    for (double gamma : {0.12, 0.5, 1.842, 2.0, 6.0}) {
        BuildGammaTable(gamma, table.data());
        EXPECT_EQ(table[0], 0) << gamma;
        EXPECT_EQ(table[65535], 65535) << gamma;
    }
}

TEST(SeriesCommands, ChannelTableGivesTheSameImageForOneAndEightThreads)
{
    const int w = 37, h = 29;
    std::vector<uint16_t> table(65536), source(size_t(w) * h * 3);
    BuildGammaTable(1.842, table.data());
    for (size_t i = 0; i < source.size(); ++i) source[i] = uint16_t((i * 7919u) & 0xffff);
    std::vector<uint16_t> one(source.size()), eight(source.size());
    {
        ScopedThreads threads(1);
        ApplyChannelTable(table.data(), source.data(), one.data(), w, h);
    }
    {
        ScopedThreads threads(8);
        ApplyChannelTable(table.data(), source.data(), eight.data(), w, h);
    }
    EXPECT_EQ(one, eight);
    for (size_t i = 0; i < source.size(); ++i) ASSERT_EQ(one[i], table[source[i]]) << i;
}

TEST(SeriesCommands, FileNamesNumberTheImagesWithTwoDigits)
{
    EXPECT_EQ(SeriesFileName(QStringLiteral("/out/pic.tiff"), 0), QStringLiteral("/out/pic_01.tiff"));
    EXPECT_EQ(SeriesFileName(QStringLiteral("/out/pic.tiff"), 10), QStringLiteral("/out/pic_11.tiff"));
    EXPECT_EQ(SeriesFileName(QStringLiteral("/out/my.pic.jpg"), 2), QStringLiteral("/out/my.pic_03.jpg"));
}

TEST(SeriesCommands, UnusedThresholdShrinksWithTheRootOfTheCandidates)
{
    const std::pair<int, float> cases[] = {{0, 655.35f}, {1, 655.35f}, {4, 327.675f}, {9, 218.45f}, {100, 65.535f}};
    for (const auto& [n, u] : cases) EXPECT_NEAR(UnusedThreshold(n), u, 1e-3f) << n;
}

TEST(SeriesCommands, LuminanceFlagsFollowTheDarkAndBrightLimits)
{
    const SAnalysisThresholds defaults;
    const std::pair<double, int> cases[] = {{0.005, -2}, {0.015, -1}, {0.93, 1}, {0.96, 2}, {0.5, 0}};
    for (const auto& [l, flag] : cases) EXPECT_EQ(LuminanceFlag(l, defaults), flag) << l;
}

TEST(SeriesCommands, SharpnessFlagComparesWithTheMeasurableNeighbours)
{
    struct Case {
        std::vector<double> s;
        int k, flag;
    };
    const Case cases[] = {
        {{1.3, 1.0, 1.2}, 1, 2},     // 1.3 > 1.25 and 1.2 > 1.1875
        {{1.2, 1.0, 1.1}, 1, 1},     // only the second factors: 1.2 > 1.125, 1.1 > 1.0625
        {{1.3, 1.0, 1.05}, 1, 0},    // the next one is not sharper enough
        {{1.0, 1.3}, 0, 2},          // the first one judged by its single neighbour
        {{1.3, 1.0}, 1, 2},          // the last one as well
        {{-1.0, 1.0, 0.0005}, 1, 0}, // no measurable neighbour
        {{1.3, 0.0005, 1.3}, 1, 0},  // no measurable own value
    };
    for (const Case& c : cases) EXPECT_EQ(SharpnessFlag(c.s, c.k, 0.25f), c.flag) << c.s[size_t(c.k)];
}

TEST(SeriesCommands, ReportOfTwelveFlaggedExposuresListsTheFirstAndLastFive)
{
    std::vector<SMeasured> measured(12);
    for (int i = 0; i < 12; ++i) {
        measured[size_t(i)].index = i;
        measured[size_t(i)].fileName = QStringLiteral("img%1.tif").arg(i + 1);
        measured[size_t(i)].luminanceFlag = -2;
    }
    const QString report = AnalysisReport(measured, 12, 12);
    for (int i = 1; i <= 12; ++i)
        EXPECT_EQ(report.contains(QStringLiteral(": %1 - img%1.tif").arg(i)), i <= 5 || i >= 8) << i;
    EXPECT_EQ(report.count(QStringLiteral("<br/>.<br/>.<br/>")), 1);
}

TEST(SeriesCommands, DeactivatingEveryFlaggedExposureKeepsTheOneNearestTheMaster)
{
    struct Case {
        int reference, kept;
    };
    for (const Case c : {Case{3, 3}, Case{0, 0}, Case{9, 4}}) {
        std::vector<SMeasured> measured(5);
        for (int i = 0; i < 5; ++i) {
            measured[size_t(i)].index = i;
            measured[size_t(i)].sharpnessFlag = 1;
            measured[size_t(i)].luminanceFlag = i % 2 == 0 ? 1 : 0;
        }
        EXPECT_EQ(DeactivateFlagged(measured, true, true, c.reference), 5);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(measured[size_t(i)].active, i == c.kept) << c.reference << " " << i;
    }
    // Only the chosen kind counts: the luminance button leaves the merely blurred ones active.
    std::vector<SMeasured> measured(3);
    measured[0].luminanceFlag = -1;
    measured[1].sharpnessFlag = 2;
    EXPECT_EQ(DeactivateFlagged(measured, true, false, 1), 1);
    EXPECT_FALSE(measured[0].active);
    EXPECT_TRUE(measured[1].active);
}

TEST(SeriesCommands, RegionSharpnessIsTheSameForOneAndEightThreads)
{
    const int w = 61, h = 47;
    std::vector<uint16_t> image(size_t(w) * h * 3), detail(size_t(w) * h);
    for (size_t i = 0; i < image.size(); ++i) image[i] = uint16_t(8000 + (i * 2654435761u) % 20000);
    for (size_t i = 0; i < detail.size(); ++i) detail[i] = uint16_t((i * 40503u) & 0xffff);
    double one = 0.0, eight = 0.0;
    {
        ScopedThreads threads(1);
        one = RegionSharpness(image.data(), detail.data(), w, h, 3, 50, 2, 40);
    }
    {
        ScopedThreads threads(8);
        eight = RegionSharpness(image.data(), detail.data(), w, h, 3, 50, 2, 40);
    }
    EXPECT_GT(one, 0.0);
    EXPECT_EQ(one, eight);
    // A flat picture has no contrast.
    std::vector<uint16_t> flat(image.size(), 20000);
    EXPECT_EQ(RegionSharpness(flat.data(), detail.data(), w, h, 0, w, 0, h), 0.0);
}

TEST(SeriesCommands, MaskSofteningMixesTheGrownCopyIntoEveryPixel)
{
    // One white pixel in the middle row of each half: every zero beside one takes x of the grown value,
    // on the left half as on the right. The engine's grey dilate weighs an edge neighbour 16 against the
    // centre 1, so a zero beside one white pixel grows to 16 x 65535 / 17 = 61680.
    const int w = 8, h = 3;
    struct Case {
        float x;
        uint16_t beside;  // trunc(61680 x)
    };
    for (const Case c : {Case{0.95f, 58596}, Case{0.5f, 30840}, Case{0.05f, 3084}}) {
        std::vector<uint16_t> mask(size_t(w) * h, 0);
        mask[size_t(w) + 1] = 65535;
        mask[size_t(w) + 6] = 65535;
        ASSERT_TRUE(SoftenMaskEdge(mask.data(), w, h, c.x));
        for (int i : {0, 2, 5, 7}) EXPECT_EQ(mask[size_t(w + i)], c.beside) << c.x << " at " << i;
        EXPECT_EQ(mask[size_t(w) + 1], 65535);
        EXPECT_EQ(mask[size_t(w) + 6], 65535);
        EXPECT_EQ(mask[size_t(w) + 3], 0) << "two pixels away nothing grows";
    }
}

TEST(SeriesCommands, MostDetailedWindowIsTheOverlappingEighthAroundTheDetail)
{
    // 80 x 64: window columns are eighths of 80 widened by 5 on each side, rows eighths of 64 widened by 4.
    const int w = 80, h = 64;
    std::vector<uint16_t> detail(size_t(w) * h, 0);
    int x0 = 0, x1 = w, y0 = 0, y1 = h;
    MostDetailedWindow(detail.data(), w, h, x0, x1, y0, y1);
    EXPECT_EQ(std::vector<int>({x0, x1, y0, y1}), std::vector<int>({0, w, 0, h})) << "no detail keeps the whole image";

    // Detail only in column band 5 (x 50..59) and row band 2 (y 16..23): the first window holding all of it
    // with the fewest pixels is band 5 of the columns, band 2 of the rows.
    for (int y = 16; y < 24; ++y)
        for (int x = 50; x < 60; ++x) detail[size_t(y) * w + x] = 65535;
    MostDetailedWindow(detail.data(), w, h, x0, x1, y0, y1);
    EXPECT_EQ(std::vector<int>({x0, x1, y0, y1}), std::vector<int>({45, 65, 12, 28}));
}
