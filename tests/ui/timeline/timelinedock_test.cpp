// The timeline dock: its title, entry titles and tool-tips, deleting an entry with the renumbering of the
// later folders, a delete that fails, the limits rule, and the dock as it is seen with three entries.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QPixmap>
#include <vector>

#include "tests/file_tree_support.h"
#include "tests/modal_support.h"
#include "tests/temp_home.h"
#include "ui/exposure/exposurelabel.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/progress/progress.h"
#include "ui/timeline/timelinedock.h"

using test_support::WhenModal;

namespace {

// Drives the timeline dock of a real main window whose undo folders lie in a temporary home. The
// fixture replaces the free-space query and the progress setting, both static, and resets them
// after each test. Tests add entries through the dock, with small marker files as the folders'
// contents, and then delete some. Folders, dock entries and the window's undo level have to agree
// afterwards: entry i belongs to folder temp<i>, and the level is the index of the last point. The
// last test compares the painted dock with the colours of the thumbnails.
std::vector<uint16_t> SolidThumbnail(int red, int green, int blue)
{
    // addEntry gets a bare pointer without a length, so the buffer must have the full 160 x 120
    // size with three values a pixel.
    std::vector<uint16_t> pixels(size_t(160) * 120 * 3);
    for (size_t i = 0; i < pixels.size(); i += 3) {
        // A factor of 257 stretches 0..255 to 0..65535 and keeps the 8-bit value in the high byte:
        // 220 becomes 56540, which is 220 * 256 + 220.
        pixels[i] = uint16_t(red * 257);
        pixels[i + 1] = uint16_t(green * 257);
        pixels[i + 2] = uint16_t(blue * 257);
    }
    return pixels;
}

void WriteMarker(const QString& folder, const QByteArray& text)
{
    QDir().mkpath(folder);
    QFile file(folder + QStringLiteral("/marker"));
    // A failed ASSERT returns from this helper only; the calling test goes on with the failure
    // recorded.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// A missing file and an empty one both give an empty array, so the tests compare with non-empty
// texts.
QByteArray Marker(const QString& folder)
{
    QFile file(folder + QStringLiteral("/marker"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class TimelineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        HDRProgressThread::setDisplaySetting(ePROGRESS_NEVER);
        window = std::make_unique<HDRMainWindow>(-1, QStringList(), QStringLiteral("Linux"));
        // The options window applies its progress setting while it is built.
        HDRProgressThread::setDisplaySetting(ePROGRESS_NEVER);
        dock = window->timelineDock();
        // A fixed answer keeps the title's text independent of the disk the test runs on.
        HDRTimelineDockWidget::SetFreeSpaceQuery([](const QString&) { return 120.5; });
    }
    void TearDown() override
    {
        HDRTimelineDockWidget::SetFreeSpaceQuery(nullptr);
        // dock points into the window and is not valid after this.
        window.reset();
        HDRProgressThread::setDisplaySetting(-1);
    }
    QString Temp(int i) const { return home.UserFolder() + QStringLiteral("/temp%1").arg(i); }
    // n points with marker folders, listed in the dock and counted by the window.
    void AddPoints(int n)
    {
        const auto thumbnail = SolidThumbnail(90, 90, 90);
        for (int i = 0; i < n; ++i) {
            // The marker holds the index the point was created with, so after a renumbering it
            // tells which point a folder now contains.
            WriteMarker(Temp(i), QByteArray::number(i));
            dock->addEntry(thumbnail.data(), i, QStringLiteral("point %1").arg(i), true);
        }
        // The level is the last index, not the count: three points give level 2.
        window->setUndoLevel(n - 1);
    }
    // Declared before the window, so the temporary home is destroyed after it.
    test_support::TempHome home;
    std::unique_ptr<HDRMainWindow> window;
    HDRTimelineDockWidget* dock = nullptr;
};

}  // namespace

TEST_F(TimelineTest, TitleCountsEntriesAndTellsTheSpace)
{
    EXPECT_EQ(dock->windowTitle(), QStringLiteral("Timeline Window"));
    // One point's one-byte marker is the byte the used-space sum starts below zero with: no space part.
    AddPoints(1);
    EXPECT_EQ(dock->windowTitle(), QStringLiteral("Timeline Window - 1 Undo-Eintrag(120.50 GB verfügbar)"));
    dock->clearEntries();
    AddPoints(2);
    EXPECT_EQ(dock->windowTitle(), QStringLiteral("Timeline Window - 2 Undo-Einträge - 0.00 GB (120.50 GB verfügbar)"));
    HDRTimelineDockWidget::SetFreeSpaceQuery([](const QString&) { return -1.0; });
    // The new query shows in the title once the title is built again. A negative answer drops the
    // part in brackets but leaves the space before it.
    dock->updateTitle();
    EXPECT_EQ(dock->windowTitle(), QStringLiteral("Timeline Window - 2 Undo-Einträge - 0.00 GB ")) << "free space unknown";
    dock->clearEntries();
    EXPECT_EQ(dock->windowTitle(), QStringLiteral("Timeline Window"));
}

TEST_F(TimelineTest, EntryTitlesAreShortenedAndNotesShowAsText)
{
    // The limit is 25 characters including the dots: 30 letters become 22 plus "...", while
    // exactly 25 stay as they are. A creation time has 21 and fits.
    const std::pair<QString, QString> titles[] = {
        {QString(30, QLatin1Char('n')), QString(22, QLatin1Char('n')) + QStringLiteral("...")},
        {QString(25, QLatin1Char('n')), QString(25, QLatin1Char('n'))},
    };
    for (const auto& [text, shown] : titles) EXPECT_EQ(HDRTimelineDockWidget::ShortTitle(text), shown);
    // The creation time of a new point shows whole, also on a two-digit day (it was cut to "...15:1...").
    const QString created = HDRTimelineDockWidget::CreationText(QDateTime(QDate(2026, 12, 18), QTime(15, 12, 33)));
    EXPECT_EQ(HDRTimelineDockWidget::ShortTitle(created), created);
    EXPECT_EQ(created, QStringLiteral("2026-12-18 - 15:12:33"));

    const auto thumbnail = SolidThumbnail(1, 2, 3);
    dock->addEntry(thumbnail.data(), 0, QStringLiteral("<img src=x>"), true);
    EXPECT_EQ(dock->entryBox(0)->title(), QStringLiteral("<img src=x>"));
    // The group box shows its title as plain text, but a tool-tip can be read as rich text, so
    // there the markup has to be escaped.
    const QString tip = dock->entryToolTipText(0);
    EXPECT_TRUE(tip.contains(QStringLiteral("&lt;img src=x&gt;"))) << tip.toStdString();
    EXPECT_FALSE(tip.contains(QStringLiteral("<img src=x>"))) << tip.toStdString();
}

TEST_F(TimelineTest, DeletingTheMiddleEntryRenumbersTheLaterFolders)
{
    AddPoints(3);
    // Gives the last point a picture file, so that its tool-tip has a path that must change when
    // temp2 becomes temp1.
    QFile(Temp(2) + QStringLiteral("/marker")).copy(Temp(2) + QStringLiteral("/undo.png"));
    ASSERT_TRUE(dock->removeEntry(1));
    EXPECT_EQ(Marker(Temp(0)), QByteArray("0"));
    // The content of the old temp2 now lies in temp1, and no temp2 is left over.
    EXPECT_EQ(Marker(Temp(1)), QByteArray("2"));
    EXPECT_FALSE(QFileInfo::exists(Temp(2)));
    EXPECT_EQ(window->undoLevel(), 1);
    EXPECT_EQ(dock->entryCount(), 2);
    EXPECT_EQ(dock->entryText(1), QStringLiteral("point 2"));
    EXPECT_TRUE(dock->entryToolTipText(1).contains(Temp(1) + QStringLiteral("/undo.png")))
        << dock->entryToolTipText(1).toStdString();
}

TEST_F(TimelineTest, AFailedDeleteRenumbersNothing)
{
    AddPoints(3);
    // Locking the marker inside temp1 makes the deletion of that folder fail. Where a lock cannot
    // be had, the test has nothing to check and is skipped.
    test_support::ImmutableEntry locked(Temp(1) + QStringLiteral("/marker"));
    if (!locked.Held()) GTEST_SKIP() << "the file system cannot lock a file";
    // Arranged before the call, because a modal dialog would hold removeEntry until something
    // closes it.
    WhenModal([](QWidget* modal) { modal->close(); });
    const bool removed = dock->removeEntry(1);
    // Released before the checks, so that the temporary home can be removed whatever their result.
    locked.Release();
    EXPECT_FALSE(removed);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Marker(Temp(i)), QByteArray::number(i)) << i;
    EXPECT_EQ(window->undoLevel(), 2);
    EXPECT_EQ(dock->entryCount(), 3);
}

TEST_F(TimelineTest, TheLimitsNeverRemoveTheLastEntry)
{
    // last is the index of the newest point, so last + 1 points exist. A result of -1 means that
    // nothing is to be removed.
    struct Case {
        double used, free;
        int last, maxCount;
        double minFree;
        int expected;
    };
    // In the fourth row 4 points use 2 GB, 0.5 GB each; 1 GB free against a minimum of 2 takes 2
    // points. The last two rows have 4 points over a maximum of one and still give -1, because
    // without usable measurements the count limit is not applied either.
    const Case cases[] = {
        {1.0, 100.0, 0, 1, 0.0, -1},     // one point is never removed
        {1.0, 100.0, 1, 1, 0.0, 1},      // two points over a maximum of one
        {1.0, 100.0, 4, 134217727, 0.0, -1},
        {2.0, 1.0, 3, 10, 2.0, 2},       // 1 GB short, 0.5 GB a point
        {0.0, 1.0, 3, 1, 0.0, -1},       // nothing measured
        {1.0, -1.0, 3, 1, 0.0, -1},      // free space unknown
    };
    for (const Case& c : cases)
        EXPECT_EQ(HDRTimelineDockWidget::PointsToRemove(c.used, c.free, c.last, c.maxCount, c.minFree), c.expected)
            << c.used << " " << c.free << " " << c.last;

    AddPoints(3);
    // Even a limit of 0 leaves one point. It is the newest, marker "2", moved down to temp0.
    dock->removeOldestUndoPoints(0, 0.0, 5);
    EXPECT_EQ(dock->entryCount(), 1);
    EXPECT_EQ(Marker(Temp(0)), QByteArray("2"));
}

TEST_F(TimelineTest, ThreeEntriesAreSeenSideBySideWithTheirPictures)
{
    // A different channel dominates in each colour, so swapped entries or swapped channels would
    // be noticed.
    const int colours[3][3] = {{220, 30, 30}, {30, 200, 40}, {40, 60, 230}};
    for (int i = 0; i < 3; ++i) {
        const auto thumbnail = SolidThumbnail(colours[i][0], colours[i][1], colours[i][2]);
        dock->addEntry(thumbnail.data(), i, QStringLiteral("Punkt %1").arg(i), true);
    }
    // Floating makes the dock a window of its own, which can be shown without showing the main
    // window.
    dock->setFloating(true);
    dock->resize(900, dock->height());
    dock->show();
    // Lets the pending show and layout events run, so that the labels have their final places
    // before the grab.
    QCoreApplication::processEvents();
    const QPixmap seen = dock->grab();
    seen.save(QStringLiteral("/tmp/quorrel_timeline_dock.png"));
    const QImage image = seen.toImage();
    // Starts below zero so that a first entry at the very left edge passes.
    int previousRight = -1;
    for (int i = 0; i < 3; ++i) {
        HDRExposureLabel* label = dock->entryLabel(i);
        ASSERT_NE(label, nullptr);
        ASSERT_TRUE(label->isVisible()) << i;
        // Mapped to the dock's coordinates, the ones the grabbed picture uses.
        const QRect area(label->mapTo(dock, QPoint(0, 0)), label->size());
        EXPECT_EQ(area.size(), QSize(160, 120)) << i;
        EXPECT_GT(area.left(), previousRight) << "entries stand left to right without overlap";
        EXPECT_TRUE(image.rect().contains(area)) << i;
        // QRect::right() is the last column inside the rectangle, so entries that touch without a
        // gap still pass.
        previousRight = area.right();
        const QColor centre = image.pixelColor(area.center());
        EXPECT_NEAR(centre.red(), colours[i][0], 3) << i;
        EXPECT_NEAR(centre.green(), colours[i][1], 3) << i;
        EXPECT_NEAR(centre.blue(), colours[i][2], 3) << i;
    }
}
