// The history view: period filter, title elision, paging, thumbnails under a home folder holding "hist",
// and entries or thumbnails that cannot be read.
#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSettings>
#include <QTemporaryDir>

#include "ui/views/historyview.h"

namespace {

QString WriteEntry(const QString& folder, const QString& name, qint64 day, const QStringList& images)
{
    const QString path = folder + QLatin1Char('/') + name;
    QSettings file(path, QSettings::IniFormat);
    file.setValue(QStringLiteral("NumberOfDay"), day);
    file.setValue(QStringLiteral("Images"), int(images.size()));
    // The index is padded with zeros to five digits, so the keys run ImagePath_00000,
    // ImagePath_00001 and so on.
    for (int i = 0; i < images.size(); ++i)
        file.setValue(QStringLiteral("ImagePath_%1").arg(i, 5, 10, QLatin1Char('0')), images[i]);
    // Writes the settings to disk now, so that a reader opening the path afterwards finds the
    // entry complete.
    file.sync();
    return path;
}

}  // namespace

TEST(HDRHistoryView, PeriodAndTextFilterTheEntries)
{
    QTemporaryDir dir;
    // Entry ages are counted in Julian day numbers, so they can be subtracted across month and
    // year ends. The same value is passed to the filter, which keeps the two in step if midnight
    // passes during the test.
    const qint64 today = QDate::currentDate().toJulianDay();
    const QStringList entries = {
        WriteEntry(dir.path(), QStringLiteral("hist1.ini"), today, {QStringLiteral("/pics/Beach.jpg")}),
        WriteEntry(dir.path(), QStringLiteral("hist2.ini"), today - 3, {QStringLiteral("/pics/forest.jpg")}),
        WriteEntry(dir.path(), QStringLiteral("hist3.ini"), today - 40, {QStringLiteral("/pics/beach2.jpg")}),
        WriteEntry(dir.path(), QStringLiteral("hist4.ini"), today, {}),  // no image paths: never kept
    };
    struct Case {
        int period;
        QString text;
        int kept;
    };
    // Period 0 keeps only today's hist1, period 1 adds the entry three days old, and period 5 also
    // the one forty days old. The text BEACH then matches Beach.jpg and beach2.jpg whatever their
    // case and drops forest.jpg.
    const Case cases[] = {{0, QString(), 1}, {1, QString(), 2}, {5, QString(), 3}, {5, QStringLiteral("BEACH"), 2}};
    for (const Case& c : cases)
        EXPECT_EQ(FilterHistoryEntries(entries, today, HistoryPeriodDays(c.period), c.text).size(), c.kept)
            << c.period << " " << c.text.toStdString();
}

TEST(HDRHistoryView, LongTitleIsCutAroundItsMiddle)
{
    // Different letters in the two halves show which end each kept part comes from. The cut result
    // has 23 + 5 + 23 = 51 characters, the five being the dots with their spaces.
    const QString title = QString(50, QLatin1Char('a')) + QString(50, QLatin1Char('b'));
    EXPECT_EQ(HistoryElidedTitle(title, 700), QString(23, QLatin1Char('a')) + QStringLiteral(" ... ") + QString(23, QLatin1Char('b')));
    EXPECT_EQ(HistoryElidedTitle(QStringLiteral("short"), 700), QStringLiteral("short"));
}

TEST(HDRHistoryView, PagingAndStepping)
{
    // The step is a pointer to a member function, so one loop can run all four moves from a given
    // start.
    struct Case {
        void (SHistoryPosition::*step)();
        float from, to;
    };
    // A page is three entries. From 2 a page back would be -1, which ends at 0, and from 5 it
    // gives 2. Next from 2.4 goes to the whole position 3, not to 3.4.
    const Case cases[] = {{&SHistoryPosition::PreviousPage, 2.0f, 0.0f}, {&SHistoryPosition::PreviousPage, 5.0f, 2.0f},
                          {&SHistoryPosition::Prev, 3.0f, 2.0f},         {&SHistoryPosition::NextPage, 2.0f, 5.0f},
                          {&SHistoryPosition::Next, 2.4f, 3.0f}};
    for (const Case& c : cases) {
        SHistoryPosition p;
        p.largest = 10.0f;
        p.target = c.from;
        (p.*c.step)();
        p.ClampTarget();
        EXPECT_FLOAT_EQ(p.target, c.to) << c.from;
    }
    SHistoryPosition drag;
    drag.largest = 10.0f;
    // Dragging is not tied to whole entries: 350 moves the target by 1.25, one entry for every
    // 280.
    drag.Drag(350);
    EXPECT_FLOAT_EQ(drag.target, 1.25f);
}

TEST(HDRHistoryView, ThumbnailUnderAHomeNamedWhistlerIsFound)
{
    QTemporaryDir dir;
    // The folder name "whistler" contains "hist" just as the file name does. Replacing that text
    // throughout the path would point to a folder that does not exist; only the file name may
    // change, from hist7.ini to image7.png.
    const QString folder = dir.path() + QStringLiteral("/whistler/Quorrel 2 Pro/History");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString entry = WriteEntry(folder, QStringLiteral("hist7.ini"), 0, {QStringLiteral("/a.jpg")});
    EXPECT_EQ(HistoryThumbnailPath(entry), folder + QStringLiteral("/image7.png"));
    QImage thumb(40, 30, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so it is filled before being saved.
    thumb.fill(Qt::red);
    ASSERT_TRUE(thumb.save(HistoryThumbnailPath(entry), "PNG"));

    HDRHistoryView view(nullptr, folder + QLatin1Char('/'));
    EXPECT_FALSE(view.cachedThumbnail(HistoryThumbnailPath(entry)).isNull());
}

TEST(HDRHistoryView, UnreadableEntriesAndThumbnailsLoseNothing)
{
    QTemporaryDir dir;
    const QString garbage = dir.filePath(QStringLiteral("hist1.ini"));
    QFile file(garbage);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("\x00\x01\x02[[[=\xff");
    file.close();
    const SHistoryEntry e = SHistoryEntry::Read(garbage);
    // An entry that yields no values falls back to defaults: one image but no paths, no day, and
    // sizes of -1. Code that uses an entry must therefore go by imagePaths and not assume that
    // images matches its length.
    EXPECT_EQ(e.images, 1);
    EXPECT_EQ(e.dayNumber, SHistoryEntry::kNoDay);
    EXPECT_EQ(e.width, -1);
    EXPECT_TRUE(e.imagePaths.isEmpty());
    EXPECT_EQ(SHistoryEntry::Read(dir.filePath(QStringLiteral("missing.ini"))).height, -1);

    const QString fake = dir.filePath(QStringLiteral("image1.png"));
    QFile notPng(fake);
    ASSERT_TRUE(notPng.open(QIODevice::WriteOnly));
    // The name ends in .png but the content is plain text, so decoding fails and the lookup has to
    // return a null pixmap.
    notPng.write("this is no picture");
    notPng.close();
    HDRHistoryView view(nullptr, dir.path() + QLatin1Char('/'));
    EXPECT_TRUE(view.cachedThumbnail(fake).isNull());
    // With both lists empty there is no entry to place or divide by, and calcView still has to
    // produce a picture.
    view.setEntryLists({}, {});
    view.calcView();
    EXPECT_FALSE(view.pictureLabel()->pixmap().isNull()) << "the empty view still draws its message";
}
