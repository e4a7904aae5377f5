// A second start's files and the program's own arguments: a hand-over that arrives while a load runs is
// never handled inside the load's event processing, and arguments that open nothing are named.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>
#include <vector>

#include "engine/core/settings/project.h"
#include "engine/core/tables.h"
#include "model/loading/image_writer.h"
#include "model/series.h"
#include "tests/temp_home.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/progress/progress.h"

namespace {

// A message box as it was found open: its text, whether a long action still ran and whether the series
// of the first load was there.
struct SBoxSeen {
    QString text;
    bool duringCalculation = false;
    bool firstLoaded = false;
    bool overWindow = false;  // a transient of the shown main window, kept above it
};

class MainWindowSecondStart : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MP_InitLookupTables(); }
    void SetUp() override
    {
        m_iDisplay = HDRProgressThread::displaySetting();
        // The progress service processes events while it posts: that is where a hand-over came in.
        HDRProgressThread::setDisplaySetting(ePROGRESS_ALWAYS);
        window = std::make_unique<HDRMainWindow>(-1, QStringList(), QStringLiteral("Linux"));
        first = Picture(QStringLiteral("first.png"), 320, 240, 20000);
        second = Picture(QStringLiteral("second.png"), 64, 48, 50000);
        // Every box that shows is recorded and answered, modal or not.
        QObject::connect(&m_Watch, &QTimer::timeout, [this] {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(top);
                if (box == nullptr || !box->isVisible()) continue;
                seen.push_back({box->text(), HDRProgressThread::calculationRunning(), MasterPath() == first,
                                window != nullptr && window->isVisible() && box->parentWidget() == window.get()});
                box->done(0);
            }
        });
        m_Watch.start(10);
    }
    void TearDown() override
    {
        m_Watch.stop();
        window.reset();
        HDRProgressThread::setDisplaySetting(m_iDisplay);
        MP_UI_SetAskSaveProject(1);
    }
    QString Picture(const QString& name, int width, int height, uint16_t value)
    {
        std::vector<uint16_t> pixels(size_t(width) * height * 3, value);
        SImageWriteRequest request;
        request.path = dir.filePath(name);
        request.pixels = pixels.data();
        request.width = width;
        request.height = height;
        return SaveImageFile(request, SFileFormatOptions()) ? request.path : QString();
    }
    QString MasterPath() const
    {
        CExposureSeries* series = window != nullptr ? window->exposureSeries() : nullptr;
        return series != nullptr && series->Master() != nullptr ? series->Master()->GetFilePath() : QString();
    }
    // Runs events until `count` boxes were seen or two seconds passed.
    void SettleBoxes(size_t count)
    {
        const QDeadlineTimer deadline(2000);
        while (seen.size() < count && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QCoreApplication::processEvents();
    }

    test_support::TempHome home;
    QTemporaryDir dir;
    std::unique_ptr<HDRMainWindow> window;
    QString first;
    QString second;
    std::vector<SBoxSeen> seen;

private:
    QTimer m_Watch;
    int m_iDisplay = 0;
};

}  // namespace

// The freeze: the refusal ran modally inside the first load's event processing, above nothing, below
// the progress window. Now the load finishes first and the refusal follows it.
TEST_F(MainWindowSecondStart, HandOverDuringALoadIsRefusedAfterTheLoadEnds)
{
    ASSERT_FALSE(first.isEmpty());
    bool arrivedDuringLoad = false;
    QTimer::singleShot(0, window.get(), [&] {
        arrivedDuringLoad = HDRProgressThread::calculationRunning();
        window->receiveMessage({second});
    });
    window->interpretArguments({first}, true);
    ASSERT_TRUE(arrivedDuringLoad) << "the hand-over must come while the load runs";
    SettleBoxes(1);

    EXPECT_EQ(MasterPath(), first) << "the first load finished and was not replaced";
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text, QStringLiteral("Während einer Berechnung können keine neue Bilddaten geladen werden."));
    EXPECT_FALSE(seen[0].duringCalculation) << "the refusal waits until no calculation runs";
    EXPECT_TRUE(seen[0].firstLoaded);
}

// A hand-over while nothing runs is loaded at once, as before.
TEST_F(MainWindowSecondStart, HandOverWhileIdleLoadsAtOnce)
{
    window->receiveMessage({second});
    EXPECT_EQ(MasterPath(), second);
    SettleBoxes(0);
    EXPECT_TRUE(seen.empty());
}

// Folders, files of no known kind and missing files were left out without a word.
TEST_F(MainWindowSecondStart, ArgumentsThatOpenNothingAreNamed)
{
    const QString folder = dir.filePath(QStringLiteral("shots"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString notes = dir.filePath(QStringLiteral("notes.txt"));
    QFile(notes).open(QIODevice::WriteOnly);
    const QString missing = dir.filePath(QStringLiteral("gone.jpg"));
    const QString likePicture = dir.filePath(QStringLiteral("holiday.jpg"));
    ASSERT_TRUE(QDir().mkpath(likePicture));

    struct Case {
        QStringList arguments;
        QStringList named;
        QString master;
    };
    const Case cases[] = {
        {{folder, first}, {QDir::toNativeSeparators(folder)}, first},
        {{notes, QStringLiteral("--fast")}, {notes, QStringLiteral("--fast")}, QString()},
        // A folder named like a picture is there: it is no picture, not "not found".
        {{missing, likePicture},
         {QDir::toNativeSeparators(missing) + QStringLiteral(" (nicht gefunden)"),
          QDir::toNativeSeparators(likePicture) + QStringLiteral(" (kein Bild)")},
         QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        window.reset();
        window = std::make_unique<HDRMainWindow>(-1, QStringList(), QStringLiteral("Linux"));
        window->show();
        seen.clear();
        window->interpretArguments(c.arguments, true);
        SettleBoxes(1);
        EXPECT_EQ(MasterPath(), c.master);
        ASSERT_EQ(seen.size(), 1u);
        for (const QString& name : c.named) EXPECT_TRUE(seen[0].text.contains(name)) << seen[0].text.toStdString();
    }
}

// Before: at start-up the box came before the main window and ended up hidden behind it.
TEST_F(MainWindowSecondStart, NotOpenedBoxWaitsForTheWindowAndOpensAboveIt)
{
    window->interpretArguments({dir.filePath(QStringLiteral("gone.jpg"))}, true);
    for (const QDeadlineTimer wait(150); !wait.hasExpired();) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_TRUE(seen.empty()) << "no box before the window shows";
    window->show();
    SettleBoxes(1);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0].overWindow);
    EXPECT_TRUE(seen[0].text.contains(QStringLiteral("gone.jpg (nicht gefunden)"))) << seen[0].text.toStdString();
}
