// LUTs made from pictures: stepping through a folder's pictures with wrap-around, the row step of the
// exposure passes, the pixels those passes read, filling a point nothing hit, the difference lattice of
// a result equal to its source, and the same lattice for one and eight workers.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "engine/core/settings/calc.h"
#include "model/lut/lut_from_images.h"

namespace {

using lut_from_images::CDifferenceLattice;

std::vector<uint16_t> Random(int width, int height, unsigned seed)
{
    std::mt19937 random(seed);
    std::vector<uint16_t> p(size_t(3) * width * height);
    for (uint16_t& v : p) v = uint16_t(random());
    return p;
}

std::vector<float> DifferenceLattice(const std::vector<uint16_t>& unprocessed, const std::vector<uint16_t>& processed,
                                     int width, int height)
{
    CDifferenceLattice d;
    d.Start();
    d.FirstPass(unprocessed.data(), processed.data(), width, height);
    d.ExposurePasses(unprocessed.data(), processed.data(), width, height);
    d.Fill();
    std::vector<float> lattice(size_t(3) * lut_from_images::kPoints);
    d.Result(lattice.data());
    return lattice;
}

double AddedWeight(const CDifferenceLattice& d)
{
    double sum = 0.0;
    for (int i = 0; i < lut_from_images::kPoints; ++i) sum += d.weight(i) - 0.25;
    return sum;
}

TEST(LUTFromImages, BrowsingWrapsAtBothEndsOfTheFolder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const char* name : {"b.png", "a.jpg", "c.TIF", "notes.txt", "d.cube"}) {
        QFile f(dir.filePath(QLatin1String(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const QString folder = dir.path() + QLatin1Char('/');
    const struct {
        const char* current;
        int step;
        const char* expected;
    } cases[] = {
        {"a.jpg", -1, "c.TIF"},  // patterns match any letter case
        {"c.TIF", 1, "a.jpg"},
        {"a.jpg", 1, "b.png"},
        {"b.png", 0, "b.png"},
        {"gone.jpg", 1, "b.png"},  // not in the folder: counts as the first file
    };
    for (const auto& c : cases)
        EXPECT_EQ(lut_from_images::BrowseImage(folder + QLatin1String(c.current), c.step),
                  folder + QLatin1String(c.expected))
            << c.current << " " << c.step;
    EXPECT_TRUE(lut_from_images::BrowseImage(QDir::tempPath() + QStringLiteral("/no-such-folder-here/x.jpg"), 1).isEmpty());
}

TEST(LUTFromImages, RowStepGrowsWithThePixelCount)
{
    const struct {
        int64_t pixels;
        int step;
    } cases[] = {{1, 1},          {10000000, 1},  {10000001, 2},  {40000001, 3},  {160000001, 6},
                 {250000000, 6},  {250000001, 7}, {360000001, 8}, {640000000, 9}, {640000001, 10}};
    for (const auto& c : cases) EXPECT_EQ(lut_from_images::RowStep(c.pixels), c.step) << c.pixels;
}

TEST(LUTFromImages, FiveWidePictureGivesFourColumnsToTheExposurePassesAndFiveToTheFirst)
{
    const auto picture = Random(5, 3, 11);
    CDifferenceLattice first, exposures;
    first.Start();
    exposures.Start();
    first.FirstPass(picture.data(), picture.data(), 5, 3);
    exposures.ExposurePasses(picture.data(), picture.data(), 5, 3);
    EXPECT_DOUBLE_EQ(AddedWeight(first), 15.0);
    EXPECT_DOUBLE_EQ(AddedWeight(exposures), 26.0 * 4 * 3);
}

TEST(LUTFromImages, PointNeverHitTakesTheMeanOfItsHitNeighbours)
{
    // Three pixels hit three neighbours of the point (0, 0, 0), which the filling visits first.
    const std::vector<uint16_t> unprocessed = {1100, 0, 0, 0, 1100, 0, 1100, 1100, 1100};
    const std::vector<uint16_t> processed = {60000, 1000, 2000, 3000, 50000, 4000, 5000, 6000, 40000};
    CDifferenceLattice d;
    d.Start();
    d.FirstPass(unprocessed.data(), processed.data(), 3, 1);
    const int hit[] = {CDifferenceLattice::Index(1, 0, 0), CDifferenceLattice::Index(0, 1, 0),
                       CDifferenceLattice::Index(1, 1, 1)};
    double expected[3] = {0, 0, 0};
    for (const int i : hit) {
        ASSERT_GE(d.weight(i), 1.0);
        for (int c = 0; c < 3; ++c) expected[c] += d.sum(i, c) / d.weight(i) / 3.0;
    }
    const int origin = CDifferenceLattice::Index(0, 0, 0);
    ASSERT_LT(d.weight(origin), 1.0);
    d.Fill(1);
    EXPECT_DOUBLE_EQ(d.weight(origin), 3.0);
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(d.sum(origin, c) / d.weight(origin), expected[c], 1e-9) << c;
    // The rounds reach every point of the lattice from the hit ones.
    d.Fill();
    for (int i = 0; i < lut_from_images::kPoints; ++i) ASSERT_GE(d.weight(i), 1.0) << i;
}

TEST(LUTFromImages, ResultEqualToItsSourceGivesANearIdentityLattice)
{
    const int width = 301, height = 203;
    const auto picture = Random(width, height, 5);
    CDifferenceLattice d;
    d.Start();
    d.FirstPass(picture.data(), picture.data(), width, height);
    d.ExposurePasses(picture.data(), picture.data(), width, height);
    std::vector<double> weight(size_t(lut_from_images::kPoints));
    int hits = 0;
    for (int i = 0; i < lut_from_images::kPoints; ++i) hits += (weight[size_t(i)] = d.weight(i)) >= 1.0 ? 1 : 0;
    ASSERT_GT(hits, 1000);
    d.Fill();
    std::vector<float> lattice(size_t(3) * lut_from_images::kPoints);
    d.Result(lattice.data());
    // A point that pixels reached holds their mean, which lies up to one lattice step above the point;
    // the start weight of 0.25 (with a sum on the 0..1 scale) pulls it down by a quarter pixel's share.
    for (int b = 0; b < 64; ++b)
        for (int g = 0; g < 64; ++g)
            for (int r = 0; r < 64; ++r) {
                const int i = CDifferenceLattice::Index(r, g, b);
                const double w = weight[size_t(i)];
                if (w < 1.0) continue;
                const int idx[3] = {r, g, b};
                for (int c = 0; c < 3; ++c) {
                    const double above = double(lattice[size_t(3 * i + c)]) - idx[c] / 63.0;
                    ASSERT_GE(above, -(idx[c] / 63.0) * 0.25 / w - 1e-6) << r << " " << g << " " << b;
                    ASSERT_LE(above, 1.0 / 63.0 + 1e-4) << r << " " << g << " " << b;
                }
            }
}

TEST(LUTFromImages, SameDifferenceLatticeForOneAndEightWorkers)
{
    const int width = 257, height = 131;
    const auto unprocessed = Random(width, height, 1);
    const auto processed = Random(width, height, 2);
    const int before = MP_UI_GetThreadCount();
    MP_UI_SetThreadCountForTests(1);
    const auto one = DifferenceLattice(unprocessed, processed, width, height);
    MP_UI_SetThreadCountForTests(8);
    const auto eight = DifferenceLattice(unprocessed, processed, width, height);
    MP_UI_SetThreadCountForTests(before);
    EXPECT_EQ(one, eight);
}

}  // namespace
