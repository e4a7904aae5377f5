// The optimizer's trend store: what a recording writes, how the learned trend weighs the newest records,
// and that damaged files give finite trends and stop growing.
#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <cmath>

#include "model/postprocessing/optimizer_trends.h"

namespace {

using namespace optimizer_trends;

// Exercises the optimizer trend store through an INI file in a temporary folder that each test
// gets for itself. Some tests record with RecordTrends and inspect the stored keys through
// QSettings, others put raw records in place with writeRecords and ask ReadLearnedTrend for the
// result. The local QSettings in writeRecords writes its data out when it is destroyed, so the
// file is complete before the reader opens it. Cases that share one test remove the file first, or
// records of the previous case would remain.
class TrendStore : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path() const { return dir.path() + QStringLiteral("/optimizer.ini"); }

    // Writes records (trend x 100, time) of one optimizer, oldest first.
    void writeRecords(const char* name, const std::vector<std::pair<QVariant, QVariant>>& records) const
    {
        QSettings s(path(), QSettings::IniFormat);
        s.setValue(QLatin1String(name) + QStringLiteral("/amount"), int(records.size()));
        for (size_t n = 0; n < records.size(); ++n) {
            s.setValue(QStringLiteral("%1/%2/trend").arg(QLatin1String(name)).arg(n), records[n].first);
            s.setValue(QStringLiteral("%1/%2/timestamp").arg(QLatin1String(name)).arg(n), records[n].second);
        }
    }
};

TEST_F(TrendStore, NoFileGivesZeroAndARecordingWritesOnlyTheOptimizersThatAreOn)
{
    for (const char* name : kStoreNames) EXPECT_EQ(ReadLearnedTrend(path(), name), 0.0f);
    // The five switches follow the order DeNoise, Gamma, Contrast, Color, Sharpen, so this turns
    // on the first and the last.
    const bool on[5] = {true, false, false, false, true};
    const float trend[5] = {0.237f, 0.5f, 0.5f, 0.5f, -0.059f};
    RecordTrends(path(), on, trend, 1700000000u);
    const QSettings s(path(), QSettings::IniFormat);
    EXPECT_EQ(s.value(QStringLiteral("DeNoise/amount")).toInt(), 1);
    // 0.237 x 100 is 23.7 and is cut to 23; the -0.059 of Sharpen becomes -5.9 and then -5, not
    // -6.
    EXPECT_EQ(s.value(QStringLiteral("DeNoise/0/trend")).toInt(), 23);
    EXPECT_EQ(s.value(QStringLiteral("DeNoise/0/timestamp")).toUInt(), 1700000000u);
    EXPECT_EQ(s.value(QStringLiteral("Sharpen/0/trend")).toInt(), -5);
    // An optimizer that is off gets no group at all, not even an amount of 0.
    for (const char* off : {"Gamma", "Contrast", "Color"}) EXPECT_FALSE(s.childGroups().contains(QLatin1String(off)));
}

TEST_F(TrendStore, StoredHundredthsAreTruncatedTowardZero)
{
    const struct {
        float trend;
        float learned;
    } cases[] = {{0.999f, 0.99f}, {-0.004f, 0.0f}, {-0.059f, -0.05f}};
    for (const auto& c : cases) {
        QFile::remove(path());
        const bool on[5] = {false, true, false, false, false};
        const float trend[5] = {0.0f, c.trend, 0.0f, 0.0f, 0.0f};
        RecordTrends(path(), on, trend, 1000u);
        EXPECT_FLOAT_EQ(ReadLearnedTrend(path(), "Gamma"), c.learned) << c.trend;
    }
}

TEST_F(TrendStore, LearnedTrendWeighsTheNewestRecordsByTime)
{
    // Equal times weigh equally: (0.20 + 0.40) / 2 = 0.30. In the second case the older record
    // lies 100 seconds back and counts e^-1, about 0.368, against 1 for the newest.
    const struct {
        std::vector<std::pair<QVariant, QVariant>> records;
        double expected;
    } cases[] = {
        {{{20, 5000u}, {40, 5000u}}, 0.30},                                          // the same second
        {{{10, 5000u}, {40, 5100u}}, (0.10 * std::exp(-1.0) + 0.40) / (std::exp(-1.0) + 1.0)},  // about 0.319
        {{{10, 5000u}, {40, 0u}}, 0.10},   // a newest time stamp of 0 leaves that record out
        {{{90, 0u}}, 0.0},
    };
    for (const auto& c : cases) {
        QFile::remove(path());
        writeRecords("Contrast", c.records);
        EXPECT_NEAR(ReadLearnedTrend(path(), "Contrast"), c.expected, 1e-6) << c.records.size();
    }
}

TEST_F(TrendStore, OnlyTheNewestThirtyRecordsAreRead)
{
    // Records 0..14 would pull the mean to -1; records 15..44 all hold 0.5.
    std::vector<std::pair<QVariant, QVariant>> records;
    // 45 records less the newest 30 leaves 0 to 14 unread, exactly those that hold -1.
    for (int n = 0; n < 45; ++n) records.push_back({n < 15 ? -100 : 50, 1000u + unsigned(n)});
    writeRecords("Color", records);
    EXPECT_FLOAT_EQ(ReadLearnedTrend(path(), "Color"), 0.5f);
}

TEST_F(TrendStore, DamagedFilesGiveFiniteTrends)
{
    // Texts stand where numbers belong, and times run backwards. Under exponential weighting a
    // record stamped far later than the last one could get an infinite weight, yet the result must
    // stay finite.
    const std::vector<std::vector<std::pair<QVariant, QVariant>>> files = {
        {{QStringLiteral("viel"), QStringLiteral("gestern")}, {30, 100u}},
        {{50, 4000000000u}, {20, 1u}, {70, 3000000000u}},  // time stamps out of order
    };
    for (const auto& records : files) {
        QFile::remove(path());
        writeRecords("Sharpen", records);
        EXPECT_TRUE(std::isfinite(ReadLearnedTrend(path(), "Sharpen")));
    }
    // A negative count and one just above the largest signed 32-bit integer, 2147483647, must both
    // read as no records.
    for (const QVariant& amount : {QVariant(-5), QVariant(QStringLiteral("2147483648"))}) {
        QFile::remove(path());
        QSettings(path(), QSettings::IniFormat).setValue(QStringLiteral("Sharpen/amount"), amount);
        EXPECT_EQ(ReadLearnedTrend(path(), "Sharpen"), 0.0f);
    }
}

TEST_F(TrendStore, ARecordingCutsAnOverfullFileToThirtyRecordsPerOptimizer)
{
    std::vector<std::pair<QVariant, QVariant>> records;
    // The values repeat every hundred records, so record 999 holds 99.
    for (int n = 0; n < 1000; ++n) records.push_back({n % 100, 1000u + unsigned(n)});
    for (const char* name : kStoreNames) writeRecords(name, records);
    const float before = ReadLearnedTrend(path(), "Gamma");
    const bool on[5] = {true, false, true, true, true};
    const float trend[5] = {0.2f, 0.2f, 0.2f, 0.2f, 0.2f};
    RecordTrends(path(), on, trend, 5000u);
    const QSettings s(path(), QSettings::IniFormat);
    for (const char* name : kStoreNames) {
        // The cut applies to all five optimizers, also to Gamma, which is off and gets no new
        // record.
        EXPECT_EQ(s.value(QLatin1String(name) + QStringLiteral("/amount")).toInt(), kMaxRecords) << name;
        EXPECT_FALSE(s.contains(QLatin1String(name) + QStringLiteral("/30/trend"))) << name;
    }
    EXPECT_EQ(s.value(QStringLiteral("DeNoise/29/trend")).toInt(), 20);
    // The new record takes place 29, so the old ones keep 29 places and record 999 with its 99
    // moves to 28.
    EXPECT_EQ(s.value(QStringLiteral("DeNoise/28/trend")).toInt(), 99);
    // The off optimizer keeps the records its learned trend is made of.
    EXPECT_FLOAT_EQ(ReadLearnedTrend(path(), "Gamma"), before);
}

}  // namespace
