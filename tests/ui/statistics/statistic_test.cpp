// Usage counters: the first file, maxima and sums with their writes, foreign and damaged files, the
// 32-bit limit and counting from two threads at once.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <atomic>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include <pthread.h>
#include <sched.h>

#include "ui/statistics/statistic.h"

namespace {

// The number a line "key=number" of the file holds; -1 without one. Cheaper than a settings reader for
// reading the file after every count.
qint64 StoredNumber(const QString& path, const char* key)
{
    std::FILE* file = std::fopen(QFile::encodeName(path).constData(), "rb");
    if (file == nullptr) return -1;
    char text[8192];
    const size_t size = std::fread(text, 1, sizeof(text) - 1, file);
    std::fclose(file);
    text[size] = '\0';
    const std::string prefix = std::string("\n") + key + '=';
    const char* at = std::strstr(text, prefix.c_str());
    return at != nullptr ? std::strtoll(at + prefix.size(), nullptr, 10) : -1;
}

// Keeps the calling thread on the index-th processor it may run on, when there is one.
void RunOnProcessor(int index)
{
    cpu_set_t allowed;
    if (sched_getaffinity(0, sizeof(allowed), &allowed) != 0) return;
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
        if (!CPU_ISSET(cpu, &allowed) || index-- > 0) continue;
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(cpu, &one);
        pthread_setaffinity_np(pthread_self(), sizeof(one), &one);
        return;
    }
}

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
    // Qt keeps parsed settings files by name and takes a file rewritten within one time stamp tick, at the
    // same size, for unchanged: every read of the counters' file goes through a copy of its own.
    QString Snapshot(const QString& path) const
    {
        const QString folder = m_Dir.path() + QStringLiteral("/reads/");
        QDir().mkpath(folder);
        const QString copy = folder + QString::number(++m_iReads) + QStringLiteral(".ini");
        EXPECT_TRUE(QFile::copy(path, copy));
        return copy;
    }
    QVariant Stored(const char* key) const { return QSettings(Snapshot(File()), QSettings::IniFormat).value(QLatin1String(key)); }

    QTemporaryDir m_Dir;
    mutable int m_iReads = 0;
};

TEST_F(Counters, FirstConstructionWritesEveryKeyAndTheStartCount)
{
    HDRStatistic statistic(Folder());
    {
        QSettings file(Snapshot(File()), QSettings::IniFormat);
        EXPECT_EQ(file.allKeys().size(), 110);
        EXPECT_EQ(file.value("Title").toString(), "This values are generated for support and debug purposes.");
        EXPECT_EQ(file.value("VERSION_FAMILY").toString(), "Quorrel Brimvale");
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

// Other sections, a value going on over two lines and a key another writer adds while the program runs
// all survive the counts; a stale copy of one of ours in a second general section does not come back.
TEST_F(Counters, ForeignSectionsAndLaterForeignKeysSurvive)
{
    WriteFile("[General]\nm_iHelpOpened=4\nnote=\"one, two\"\nlong=a\\\nb\n\n[Other]\nx=1\nm_iHelpOpened=9\n"
              "[General]\nm_iHelpOpened=4\n");
    const char* foreign[] = {"note", "long", "Other/x", "Other/m_iHelpOpened"};
    QVariantList before;
    for (const char* key : foreign) before << Stored(key);
    HDRStatistic statistic(Folder());
    statistic.addValue(QStringLiteral("m_iHelpOpened"), 1);
    QSettings(File(), QSettings::IniFormat).setValue("later", "added");
    statistic.addValue(QStringLiteral("m_iHelpOpened"), 1);
    QSettings file(Snapshot(File()), QSettings::IniFormat);
    EXPECT_EQ(file.allKeys().size(), 110 + 5) << file.allKeys().join(' ').toStdString();
    EXPECT_EQ(file.value("m_iHelpOpened").toInt(), 6);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(file.value(foreign[i]), before[i]) << foreign[i];
    EXPECT_EQ(before[0].toString(), "one, two");
    EXPECT_EQ(file.value("later").toString(), "added");
}

TEST_F(Counters, ADamagedFileIsRewrittenWhole)
{
    QByteArray garbage(4096, '\0');
    for (int i = 0; i < garbage.size(); ++i) garbage[i] = char((i * 131 + 7) & 0xFF);
    garbage.prepend("[General\nm_iProjectsLoaded=\"5\n");
    WriteFile(garbage);
    HDRStatistic statistic(Folder());
    QSettings file(Snapshot(File()), QSettings::IniFormat);
    EXPECT_EQ(file.status(), QSettings::NoError);
    EXPECT_EQ(file.allKeys().size(), 110);
    EXPECT_EQ(file.value("m_iProgramStarted").toInt(), 0);
}

// Two threads count the same counter at once, one in ones and one in steps of 100,000, so that the sum
// tells their counts apart. Changes and writes follow each other one at a time and every write carries
// the whole state, so once a thread's call has returned the file holds at least that thread's count; a
// write of an older state landing after a newer one would show there. At the end memory and file hold
// the exact sum.
TEST_F(Counters, TwoThreadsCountExactly)
{
    constexpr int kEach = 10'000;
    constexpr qint64 kStep = 100'000;
    const QTemporaryDir memory(QFileInfo(QStringLiteral("/dev/shm")).isWritable() ? QStringLiteral("/dev/shm/counters-XXXXXX")
                                                                                 : QString());
    HDRStatistic statistic(memory.path() + QStringLiteral("/"));
    std::atomic<int> behind{0};
    std::atomic<int> started{0};
    auto count = [&](qint64 amount, int cpu) {
        // Both begin together on processors of their own, so that the calls overlap from the first: two
        // threads taking turns on one processor could hide a write of an older state from the other.
        RunOnProcessor(cpu);
        ++started;
        while (started < 2) std::this_thread::yield();
        for (int i = 1; i <= kEach; ++i) {
            statistic.addValue(QStringLiteral("m_iImagesSaved"), amount);
            const qint64 stored = StoredNumber(statistic.filePath(), "m_iImagesSaved");
            if ((amount == 1 ? stored % kStep : stored / kStep) < i) ++behind;
        }
    };
    std::thread gui(count, 1, 0);
    std::thread batch(count, kStep, 1);
    gui.join();
    batch.join();
    EXPECT_EQ(behind, 0);
    EXPECT_EQ(statistic.value(QStringLiteral("m_iImagesSaved")), kEach * (kStep + 1));
    EXPECT_EQ(QSettings(Snapshot(statistic.filePath()), QSettings::IniFormat).value("m_iImagesSaved").toLongLong(),
              kEach * (kStep + 1));
}

}  // namespace
