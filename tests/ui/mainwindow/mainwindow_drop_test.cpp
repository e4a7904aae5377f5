// Files dropped on the main window: a video loads, everything else that is no project, add-on or
// hand-over file is refused with its warning and counted, an add-on asks first, and filter plug-in mode
// refuses every drop.
#include <gtest/gtest.h>

#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>
#include <memory>

#include "gui/base/program.h"
#include "model/series.h"
#include "tests/ui/mainwindow/series_support.h"
#include "tests/ui/mainwindow/videofiles_support.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/statistics/statistic.h"

using videofiles_test::Answer;
using videofiles_test::SSeen;

namespace {

// Sends hand-made drop and drag-enter events to the main window and checks what it accepts, which
// message boxes appear and which statistic counters move. Touch() makes small files in a temporary
// directory, Drop() delivers their paths as local URLs, and Count() reads a counter by its key.
// Where a box is expected, Answer() has to be called before Drop(), since the box is answered
// while the drop is still being handled; the texts it showed are then compared with the expected
// list. This constant is the warning shared by the refused single items.
const QString kOnlyVideos = QStringLiteral("Bitte laden Sie nur Videodateien ein.");

class MainWindowDrop : public series_test::WindowTest {
protected:
    QString Path(const QString& name) const { return dir.path() + QLatin1Char('/') + name; }
    // Creates a one-byte file and returns its full path, so the name can be used inside a case
    // table. It checks with EXPECT because gtest's ASSERT macros need a function that returns
    // void.
    QString Touch(const QString& name)
    {
        QFile file(Path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
        return file.fileName();
    }
    // Drops the files on the window; true when the drop was accepted.
    bool Drop(const QStringList& paths)
    {
        QMimeData data;
        QList<QUrl> urls;
        for (const QString& path : paths) urls << QUrl::fromLocalFile(path);
        data.setUrls(urls);
        QDropEvent event(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        // Starts as refused, so a true result from Drop() can come only from the window's own
        // handling.
        event.setAccepted(false);
        // Straight to the window: the application hands a drop only to the target of a running drag.
        static_cast<QObject*>(window.get())->event(&event);
        return event.isAccepted();
    }
    qint64 Count(const char* key) const { return window->statistic()->value(QString::fromLatin1(key)); }

    QTemporaryDir dir;
};

}  // namespace

TEST_F(MainWindowDrop, AVideoInAnyLetterCaseLoads)
{
    const QString clip = videofiles_test::MakeClip(Path(QStringLiteral("clip.MP4")));
    EXPECT_TRUE(Drop({clip}));
    // Stops here on null, since the next check dereferences the series.
    ASSERT_NE(window->exposureSeries(), nullptr);
    EXPECT_EQ(window->exposureSeries()->Count(), 1);
    EXPECT_EQ(window->videoFilePath(), clip);
    EXPECT_EQ(Count("m_iDragDropLoadVideo"), 1);
}

TEST_F(MainWindowDrop, RefusedDropsWarnAndCountTheirKind)
{
    // A real directory, so the folder row passes a path that exists but is no file.
    QDir(dir.path()).mkdir(QStringLiteral("folder"));
    struct {
        QStringList paths;
        QString warning;
        const char* counter;  // null: nothing counted
    } const cases[] = {
        {{Touch(QStringLiteral("photo.jpg"))}, kOnlyVideos, "m_iDragDropLoadImage"},
        {{Touch(QStringLiteral("work.QuorrelProject"))}, kOnlyVideos, "m_iDragDropLoadImage"},
        {{Touch(QStringLiteral("host.LIF"))}, kOnlyVideos, "m_iDragDropLoadImage"},
        {{Path(QStringLiteral("folder"))}, kOnlyVideos, "m_iDragDropLoadFolder"},
        {{Touch(QStringLiteral("one.mp4")), Touch(QStringLiteral("two.mov"))},
         QStringLiteral("Bitte nur eine Video-Datei einladen."), nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.paths.join(QLatin1Char(' ')).toStdString());
        // Compared as a difference because the window is shared by all rows: the three image rows
        // take the same counter from 0 to 1, 1 to 2 and 2 to 3. The row with two videos has no
        // counter, and Count() must not get its null key.
        const qint64 before = c.counter != nullptr ? Count(c.counter) : 0;
        // A new record for each row, so its texts hold just the boxes of this drop. It is shared
        // with the answering side.
        auto seen = std::make_shared<SSeen>();
        Answer(seen, {QStringLiteral("Ok")});
        // The event is accepted although the file is refused: the window takes the drop and then
        // warns. In filter plug-in mode the event itself stays unaccepted.
        EXPECT_TRUE(Drop(c.paths));
        EXPECT_EQ(seen->texts, QStringList{c.warning});
        if (c.counter != nullptr) {
            EXPECT_EQ(Count(c.counter), before + 1);
        }
        EXPECT_EQ(window->exposureSeries(), nullptr);
        EXPECT_EQ(Count("m_iDragDropLoadVideo"), 0);
    }
}

TEST_F(MainWindowDrop, AnAddonIsInstalledOnlyAfterTheUserConfirms)
{
    const QString addon = Touch(QStringLiteral("looks.praddon"));
    const QString question = QStringLiteral("Soll das Addon \"looks.praddon\" installiert werden?");
    // The touched file is no description of this program's add-ons: counted, then refused.
    const QString refused = QStringLiteral("Dieses Addon ist nicht kompatibel zu %1 %2")
                                .arg(Program::ProductName(), Program::EditionName());
    struct {
        QStringList answers;
        QStringList seen;
        // Cancel gives one box and adds 0. Install gives the question and then the refusal, so it
        // needs two answers, and adds 1 although the add-on turns out not to be compatible.
        int counted;
    } const cases[] = {
        {{QStringLiteral("Abbrechen")}, {question}, 0},
        {{QStringLiteral("Installieren"), QStringLiteral("Ok")}, {question, refused}, 1},
    };
    for (const auto& c : cases) {
        const qint64 before = Count("m_iAddonImported");
        auto seen = std::make_shared<SSeen>();
        Answer(seen, c.answers);
        Drop({addon});
        EXPECT_EQ(seen->texts, c.seen);
        EXPECT_EQ(Count("m_iAddonImported"), before + c.counted);
    }
}

TEST_F(MainWindowDrop, InFilterPluginModeEveryDropShowsTheNotice)
{
    series_test::EnterFilterPluginMode(*window, dir.path());
    // A fatal failure inside the helper returns only from the helper, so the test has to ask for
    // it before it uses the series.
    ASSERT_FALSE(HasFatalFailure());
    // Kept as a path to show after each drop that the series still has the same master image.
    const QString master = window->exposureSeries()->Master()->GetFilePath();
    for (const QString& path : {Touch(QStringLiteral("clip.mp4")), Touch(QStringLiteral("photo.jpg"))}) {
        auto seen = std::make_shared<SSeen>();
        Answer(seen, {QStringLiteral("Ok")});
        EXPECT_FALSE(Drop({path})) << "the drop is not taken";
        EXPECT_EQ(seen->texts, QStringList{QStringLiteral("Neue Bilddaten können im Filter-Plugin-Modus nicht eingeladen werden.")});
        EXPECT_EQ(window->exposureSeries()->Master()->GetFilePath(), master);
    }
    // The video and the image drop would move different counters; a sum of 0 covers both, as
    // counts do not go below zero.
    EXPECT_EQ(Count("m_iDragDropLoadVideo") + Count("m_iDragDropLoadImage"), 0);
}

TEST_F(MainWindowDrop, OnlyDragsWithFilesAreTaken)
{
    for (const bool withUrls : {true, false}) {
        QMimeData data;
        if (withUrls)
            data.setUrls({QUrl::fromLocalFile(Path(QStringLiteral("clip.mp4")))});
        else
            data.setText(QStringLiteral("clip.mp4"));
        // Tests the step before a drop: the window must accept the entering drag for Qt to offer
        // it the drop. The text case carries the same file name but no URL, so the name alone must
        // not be enough.
        QDragEnterEvent event(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        event.setAccepted(false);
        QCoreApplication::sendEvent(window.get(), &event);
        EXPECT_EQ(event.isAccepted(), withUrls);
    }
}
