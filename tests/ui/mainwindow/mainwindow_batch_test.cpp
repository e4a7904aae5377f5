// The batch launchers: the reset before the window, the first-call information box, the result of a
// window closed without a choice, and the filter plug-in refusals.
#include <gtest/gtest.h>

#include <QAction>
#include <QTemporaryDir>
#include <QTest>

#include "engine/core/tables.h"
#include "model/model_services.h"
#include "tests/model/model_test_support.h"
#include "tests/temp_home.h"
#include "tests/ui/mainwindow/mainwindow_support.h"
#include "tests/ui/mainwindow/series_support.h"
#include "ui/batch/batchwindow.h"
#include "ui/mainwindow/mainwindow.h"

using namespace model_test;

namespace {

// Checks what the slots for batch processing and series browsing do before, after and instead of
// showing the batch window. Each test queues answers for the modal windows it expects, calls a
// slot, and compares the recorded texts with the state of the main window and the modes of its
// batch window. The fixture adds a temporary folder, which is needed to enter the filter plug-in
// mode.
class MainWindowBatch : public series_test::WindowTest {
protected:
    QTemporaryDir dir;
};

}  // namespace

TEST_F(MainWindowBatch, CancellingTheSaveQuestionOfTheResetKeepsTheWindowClosedAndTheProject)
{
    window->setExposureSeries(
        series_test::MakeSeries({series_test::MakeExposure(64, 36, 20000, 30000, QStringLiteral("/photos/one.tif"))}, 0));
    // The reset asks about saving only for a changed project, and the hook below returns false in
    // place of a user who cancels.
    window->recordImageChange();
    window->setAskToSaveHook([] { return false; });
    // Compared as a pointer later: the very same series object must still be in the window, not an
    // equal one.
    const CExposureSeries* series = window->exposureSeries();
    auto log = std::make_shared<series_test::SAnswers>();
    series_test::AnswerInOrder(log, {"close"}, 20);  // watches 200 ms
    window->batchProcessingHDR32();
    EXPECT_EQ(window->exposureSeries(), series);
    EXPECT_EQ(window->batchWindow()->hdr32Mode(), 0) << "the window was never prepared";
    // Outlasts the 200 ms of the watcher, so the log is final when it is read and no watcher is
    // left to act on a later window.
    QTest::qWait(300);
    EXPECT_TRUE(log->texts.isEmpty()) << "no window came up";
}

TEST_F(MainWindowBatch, InformationBoxComesOnlyWithTheFirstBatchProcessing)
{
    auto log = std::make_shared<series_test::SAnswers>();
    series_test::AnswerInOrder(log, {"Weiter", "close"});
    window->batchProcessing();
    ASSERT_EQ(log->texts.size(), 2);
    EXPECT_EQ(log->texts[0], QStringLiteral("Stapelverarbeitung Infobox Überschrift"));
    // The box's own title (before: none, so the window manager showed the program file's name).
    EXPECT_EQ(log->titles[0], QStringLiteral("Stapelverarbeitung Infobox Überschrift"));
    EXPECT_EQ(window->batchWindow()->browserMode(), 0);
    // Closed without a choice: an empty project that has nothing to save.
    EXPECT_EQ(window->exposureSeries(), nullptr);
    EXPECT_FALSE(window->saveProjectAction()->isEnabled());

    // A fresh log drops the texts of the first call, so the exact list below shows that the
    // information box did not return.
    log = std::make_shared<series_test::SAnswers>();
    series_test::AnswerInOrder(log, {"close"});
    window->batchProcessing();
    EXPECT_EQ(log->texts, QStringList({"HDRBatchWindow"})) << "only the batch window the second time";

    series_test::AnswerInOrder(log, {"close"});
    window->exposureSeriesBrowse();
    // Browsing and batch processing share one batch window and differ in this mode, which was 0
    // after batchProcessing.
    EXPECT_EQ(window->batchWindow()->browserMode(), 1);
    EXPECT_EQ(window->batchWindow()->hdr32Mode(), 0);
}

TEST_F(MainWindowBatch, FilterPluginModeShowsItsNoticeInsteadOfTheWindow)
{
    series_test::EnterFilterPluginMode(*window, dir.path());
    // A failed ASSERT inside the helper only leaves the helper, so the test has to stop itself
    // here.
    ASSERT_FALSE(HasFatalFailure());
    struct Case {
        void (HDRMainWindow::*slot)();
        const char* notice;
    };
    const Case cases[] = {
        {&HDRMainWindow::batchProcessing, "Die Stapelverarbeitung kann im Filter-Plugin-Modus nicht gestartet werden."},
        {&HDRMainWindow::batchProcessingHDR32, "Die Stapelverarbeitung kann im Filter-Plugin-Modus nicht gestartet werden."},
        {&HDRMainWindow::exposureSeriesBrowse, "Bildbrowser können im Filter-Plugin-Modus nicht verwendet werden."},
    };
    for (const Case& c : cases) {
        auto log = std::make_shared<series_test::SAnswers>();
        series_test::AnswerInOrder(log, {"Ok"});
        (window.get()->*c.slot)();
        // The comparison is with the whole list, so a batch window opening after the notice would
        // fail it as a second entry.
        EXPECT_EQ(log->texts, QStringList({QString::fromUtf8(c.notice)}));
    }
}
