// Usage counters: the first file, maxima and sums with their writes, foreign and damaged files, the
// 32-bit limit and counting from two threads at once.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <climits>
#include <thread>

#include "ui/statistics/statistic.h"

namespace {

class Counters : public ::testing::Test {
protected:
    QString Folder() const { return m_Dir.path() + QStringLiteral("/"); }
    QString File() const { return Folder() + QStringLiteral("statistic.ini"); }
    void WriteFile(const QByteArray& bytes) const
    {
        QFile f(File());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QVariant Stored(const char* key) const { return QSettings(File(), QSettings::IniFormat).value(QLatin1String(key)); }

    QTemporaryDir m_Dir;
};

TEST_F(Counters, FirstConstructionWritesEveryKeyAndTheStartCount)
{
    HDRStatistic statistic(Folder());
    {
        QSettings file(File(), QSettings::IniFormat);
        EXPECT_EQ(file.allKeys().size(), 110);
        EXPECT_EQ(file.value("VERSION").toInt(), 300);
        EXPECT_EQ(file.value("VERSION_BUILD").toInt(), 4078);
        for (const char* key : HDRStatistic::Keys()) EXPECT_EQ(file.value(QLatin1String(key)).toString(), "0") << key;
    }
    statistic.addValue(QStringLiteral("m_iProgramStarted"), 1);
    EXPECT_EQ(statistic.value(QStringLiteral("m_iProgramStarted")), 1);
    EXPECT_EQ(Stored("m_iProgramStarted").toInt(), 1);
}

// Each step on one object: the key, the amount, the value after it and whether the file was written.
TEST_F(Counters, MaximaTakeOnlyLargerAmountsAndSumsAddAnything)
{
    HDRStatistic statistic(Folder());
    const struct {
        const char* key;
        qint64 amount;
        qint64 expected;
        bool written;
    } steps[] = {
        {"m_iHighestPPCalcTime", -1, 0, false},
        {"m_iLargestImageLoaded", 10, 10, true},
        {"m_iLargestImageLoaded", 5, 10, false},
        {"m_iLargestImageLoaded", 20, 20, true},
        {"m_iLargestImageLoaded", 10, 20, false},
        {"m_iPresetDeleted", -1, -1, true},
        {"m_iprogramstarted", 5, 0, true},
        {"m_iProgramStarted", 0, 0, true},
        {"m_iAddonImported", INT_MAX, INT_MAX, true},
        {"m_iAddonImported", 1, INT_MAX, true},
        {"m_iSeriesHighestImageAmount", 5'000'000'000LL, INT_MAX, true},
    };
    for (const auto& s : steps) {
        QFile::remove(File());
        statistic.addValue(QLatin1String(s.key), s.amount);
        EXPECT_EQ(statistic.value(QLatin1String(s.key)), s.expected) << s.key << " " << s.amount;
        EXPECT_EQ(QFile::exists(File()), s.written) << s.key << " " << s.amount;
        if (s.written) {
            EXPECT_EQ(Stored(s.key).toLongLong(), s.expected) << s.key;
        }
    }
}

TEST_F(Counters, ForeignKeysSurviveAndBadValuesReadAsZero)
{
    WriteFile("[General]\nVERSION=999\nmy_own_key=keep me\nm_iProjectsSaved=abc\nm_iProjectsLoaded=7\n");
    HDRStatistic statistic(Folder());
    EXPECT_EQ(statistic.value(QStringLiteral("m_iProjectsSaved")), 0);
    EXPECT_EQ(statistic.value(QStringLiteral("m_iProjectsLoaded")), 7);
    statistic.addValue(QStringLiteral("m_iProjectsLoaded"), 1);
    EXPECT_EQ(Stored("my_own_key").toString(), "keep me");
    EXPECT_EQ(Stored("m_iProjectsSaved").toString(), "0");
    EXPECT_EQ(Stored("m_iProjectsLoaded").toInt(), 8);
    EXPECT_EQ(Stored("VERSION").toInt(), 300);
}

TEST_F(Counters, ADamagedFileIsRewrittenWhole)
{
    QByteArray garbage(4096, '\0');
    for (int i = 0; i < garbage.size(); ++i) garbage[i] = char((i * 131 + 7) & 0xFF);
    garbage.prepend("[General\nm_iProjectsLoaded=\"5\n");
    WriteFile(garbage);
    HDRStatistic statistic(Folder());
    QSettings file(File(), QSettings::IniFormat);
    EXPECT_EQ(file.status(), QSettings::NoError);
    EXPECT_EQ(file.allKeys().size(), 110);
    EXPECT_EQ(file.value("m_iProgramStarted").toInt(), 0);
}

// Two threads count at once; no count is lost in memory or in the file. Every count rewrites and syncs the
// whole file (a few milliseconds under the sanitizers), so the case counts a few hundred times each, in a
// memory-backed folder where one is at hand.
TEST_F(Counters, TwoThreadsCountExactly)
{
    constexpr int kEach = 200;
    const QTemporaryDir memory(QFileInfo(QStringLiteral("/dev/shm")).isWritable() ? QStringLiteral("/dev/shm/counters-XXXXXX")
                                                                                 : QString());
    HDRStatistic statistic(memory.path() + QStringLiteral("/"));
    auto count = [&] {
        for (int i = 0; i < kEach; ++i) statistic.addValue(QStringLiteral("m_iImagesSaved"), 1);
    };
    std::thread batch(count);
    count();
    batch.join();
    EXPECT_EQ(statistic.value(QStringLiteral("m_iImagesSaved")), 2 * kEach);
    EXPECT_EQ(QSettings(statistic.filePath(), QSettings::IniFormat).value("m_iImagesSaved").toInt(), 2 * kEach);
}

}  // namespace
