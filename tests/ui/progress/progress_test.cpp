// Progress service and window: stage arithmetic, filters, nesting, delays, the error hold, the display
// setting, time texts, log colours and the remembered placement.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTextBlock>
#include <QTextEdit>
#include <QTest>
#include <vector>

#include "engine/core/progress.h"
#include "engine/core/settings/interface.h"
#include "engine/core/settings/video.h"
#include "fake_clock.h"
#include "gui/kit/dialogs.h"
#include "progress_capture.h"
#include "ui/progress/progress.h"
#include "ui/progress/progress_window.h"

using progress_test::Capture;

namespace {

// Restores the display setting and the video flag a test changes.
struct SettingScope {
    // Both members read the current values while the scope is being built, so declare it before
    // the test changes either setting. The destructor then puts them back even when an ASSERT
    // leaves the test early.
    int display = HDRProgressThread::displaySetting();
    int video = MP_UI_GetVideoProcessing();
    ~SettingScope()
    {
        HDRProgressThread::setDisplaySetting(display);
        MP_UI_SetVideoProcessing(video);
    }
};

// Only HostWindow matters here: it hands out a plain widget whose geometry the test sets. The info
// dock members are stubs that do nothing or answer with an empty value.
class FakeHost : public GUI::IDialogHost {
public:
    QWidget window;
    QWidget* HostWindow() override { return &window; }
    bool IsInfoActionChecked() const override { return false; }
    QString InfoDockHtml() const override { return QString(); }
    void HideInfoDock() override {}
    void SetInfoActionChecked(bool) override {}
    void ShowInfoClickedExternal(bool) override {}
};

}  // namespace

TEST(ProgressService, OverallFractionIsTheWeightedMeanOfTheStages)
{
    HDRProgressThread progress(3, 1000);
    Capture capture(&progress);
    HDRProgressThread::registerStage(CATEGORY_POSTPROCESSING, false);
    HDRProgressThread::postProgress(CATEGORY_POSTPROCESSING, 1.0f);
    EXPECT_FLOAT_EQ(capture.LastFraction(), 1.0f / 3.0f);  // two announced stages still count 1 each

    // The new stage takes the place of one announced stage, so the weights add up to 1 + 4 + 1 =
    // 6. Only the first stage's 1 is done, which gives 1/6.
    HDRProgressThread::registerStage(34, false);  // weight 4
    HDRProgressThread::postProgress(34, 0.0f);
    EXPECT_FLOAT_EQ(capture.LastFraction(), 1.0f / 6.0f);
    // All three announced places are filled now and the weights are 1 + 4 + 0.5 = 5.5. At 0.8 this
    // stage adds 0.5 * 0.8 = 0.4 to the finished 1.
    HDRProgressThread::registerStage(CATEGORY_HDRMERGE, false);  // weight 0.5
    HDRProgressThread::postProgress(CATEGORY_HDRMERGE, 0.8f);
    EXPECT_FLOAT_EQ(capture.LastFraction(), (1.0f + 0.4f) / 5.5f);
    HDRProgressThread::postProgress(CATEGORY_HDRMERGE, 0.5f);  // a stage never goes back
    EXPECT_FLOAT_EQ(capture.LastFraction(), (1.0f + 0.4f) / 5.5f);

    // The number of messages is compared, not the fraction: a post that was let through with an
    // unchanged fraction would go unnoticed otherwise.
    const size_t before = capture.Count();
    HDRProgressThread::postText(CATEGORY_SAVE, "not registered", 0);
    HDRProgressThread::postProgress(CATEGORY_SAVE, 1.0f);
    EXPECT_EQ(capture.Count(), before);

    // A locked list takes no further stages.
    HDRProgressThread::registerStage(CATEGORY_BATCH, true);
    // Without the lock this stage would be accepted and the post below would send a message. The
    // unchanged count also shows that registering sends nothing by itself.
    HDRProgressThread::registerStage(CATEGORY_SAVE, false);
    HDRProgressThread::postProgress(CATEGORY_SAVE, 1.0f);
    EXPECT_EQ(capture.Count(), before);

    // Stage 42 weighs next to nothing and hardly moves the overall fraction, while 51 counts as
    // much as an announced stage that is not registered yet.
    EXPECT_FLOAT_EQ(HDRProgressThread::stageWeight(42), 0.001f);
    EXPECT_FLOAT_EQ(HDRProgressThread::stageWeight(51), 1.0f);
}

// No stage is registered here, yet a text for stage 0 goes through where one for another
// unregistered stage is dropped. It carries the fraction 0 because nothing is done.
TEST(ProgressService, StageZeroMessagesAreShownNotDropped)
{
    HDRProgressThread progress(1, 1000);
    Capture capture(&progress);
    HDRProgressThread::postText(0, "Die maximale Anzahl ladbarer Bilddateien ist erreicht.", 1);
    ASSERT_EQ(capture.Count(), 1u);
    EXPECT_EQ(capture.Got()[0].first.text, "Die maximale Anzahl ladbarer Bilddateien ist erreicht.");
    EXPECT_FLOAT_EQ(capture.Got()[0].second, 0.0f);
    // The capture is connected directly and has the message as soon as the post returns. The
    // window's log is read only after pending events have run, so a queued delivery has arrived by
    // then.
    QCoreApplication::processEvents();
    EXPECT_TRUE(progress.window()->log()->toPlainText().contains("ladbarer"));
}

TEST(ProgressService, EngineProgressReachesTheActiveStage)
{
    HDRProgressThread progress(1, 1000);
    Capture capture(&progress);
    EXPECT_EQ(MP_GetProgressHook(), &HDRProgressThread::engineProgress);
    HDRProgressThread::registerStage(CATEGORY_POSTPROCESSING, false);
    // The target maps the engine's 0..1 to a part of the stage: start 0.5 plus 0.5 * width 0.5
    // gives 0.75. With a single stage that is also the overall fraction.
    MP_SetProgressTarget(CATEGORY_POSTPROCESSING, 0.5f, 0.5f);
    MP_ReportProgress(0.5f);
    // Stage -1 with the full range takes the engine off this stage again, so the target is not
    // left behind for the tests that follow.
    MP_SetProgressTarget(-1, 0.0f, 1.0f);
    EXPECT_FLOAT_EQ(capture.LastFraction(), 0.75f);
    MP_EngineProgress(-1, 0.9f);  // no stage: the engine's fraction only
    EXPECT_FLOAT_EQ(capture.LastFraction(), 0.75f);
}

TEST(ProgressService, NestedProgressIsInert)
{
    HDRProgressThread outer(1, 1000);
    Capture capture(&outer);
    HDRProgressThread::registerStage(CATEGORY_LOAD, false);
    {
        // A second progress gets no window, not even with a delay of 0, and the outer one stays
        // the active progress that the static calls work on.
        HDRProgressThread inner(2, 0);
        EXPECT_EQ(inner.window(), nullptr);
        EXPECT_EQ(HDRProgressThread::active(), &outer);
        HDRProgressThread::registerStage(CATEGORY_SAVE, false);
        HDRProgressThread::postProgress(CATEGORY_LOAD, 0.5f);
    }
    // The end of the inner progress must neither clear the active pointer nor take the outer
    // window away.
    EXPECT_EQ(HDRProgressThread::active(), &outer);
    ASSERT_NE(outer.window(), nullptr);
    // Both stages have the same weight, so the mean is (0.5 + 1) / 2 = 0.75. The half posted
    // inside the inner scope counts, and a second stage is accepted although only one was
    // announced.
    HDRProgressThread::postProgress(CATEGORY_SAVE, 1.0f);  // registered on the active progress
    EXPECT_FLOAT_EQ(capture.LastFraction(), 0.75f);
}

TEST(ProgressService, WindowShowsAfterTheDelayOnly)
{
    {
        // With a delay of 0 the window is visible when the constructor returns, without any event
        // loop run in between.
        HDRProgressThread progress(1, 0);
        EXPECT_TRUE(progress.window()->isVisible());
    }
    EXPECT_EQ(HDRProgressThread::active(), nullptr);

    int shown = 0;
    {
        HDRProgressThread progress(1, 500);
        // The direct connection counts the signal in whichever thread emits it. This progress ends
        // long before its 500 ms are over, so it must not ask for its window at all, not even
        // while ending.
        QObject::connect(&progress, &HDRProgressThread::showWindow, &progress, [&shown] { ++shown; },
                         Qt::DirectConnection);
        EXPECT_FALSE(progress.window()->isVisible());
    }
    EXPECT_EQ(shown, 0);
}

TEST(ProgressService, VideoProcessingLetsOnlyVideoStagesThrough)
{
    // Declared before the progress and therefore destroyed after it, so the video flag keeps the
    // test's value until the progress has ended.
    SettingScope scope;
    HDRProgressThread progress(2, 1000);
    Capture capture(&progress);
    HDRProgressThread::registerStage(CATEGORY_POSTPROCESSING, false);
    HDRProgressThread::registerStage(CATEGORY_VIDEOPROCESS, false);
    // Both stages are registered before the flag is set. From here on a post for the first one
    // sends no message, although its stage is known.
    MP_UI_SetVideoProcessing(1);
    HDRProgressThread::postProgress(CATEGORY_POSTPROCESSING, 1.0f);
    EXPECT_EQ(capture.Count(), 0u);
    HDRProgressThread::postProgress(CATEGORY_VIDEOPROCESS, 1.0f);
    EXPECT_EQ(capture.Count(), 1u);
}

TEST(ProgressService, ErrorKeepsTheWindowUntilContinue)
{
    progress_test::ContinueWhenPrompted user;
    {
        HDRProgressThread progress(1, 1000);
        HDRProgressThread::registerStage(CATEGORY_LOAD, false);
        // Severity 2 counts as an error, so the progress does not end at once at the closing
        // brace: its destructor waits with events running until Continue is pressed. Only then can
        // the timer started by Arm fire.
        HDRProgressThread::postText(CATEGORY_LOAD, "a.txt: Datei ist kein Bild", 2);
        user.Arm(progress);
    }
    // Held means that the progress was still running when the prompt was on screen.
    EXPECT_TRUE(user.Held());
    EXPECT_TRUE(user.Log().contains("a.txt: Datei ist kein Bild"));
    EXPECT_TRUE(user.Log().contains("Es ist ein Fehler aufgetreten, Protokoll oder fortfahren"));
    EXPECT_EQ(HDRProgressThread::active(), nullptr);
}

TEST(ProgressService, DisplaySettingSwitchesOffAndChoosesTheDelay)
{
    SettingScope scope;
    HDRProgressThread::setDisplaySetting(ePROGRESS_NEVER);
    // Clears the fraction left by earlier tests, so that the 0.4 read below can only come from the
    // call in this block.
    MP_UI_ResetProgress();
    {
        HDRProgressThread progress(1, 0);
        EXPECT_EQ(progress.window(), nullptr);
        EXPECT_EQ(HDRProgressThread::active(), nullptr);
        // With the display switched off there is no active progress to post to, but the engine's
        // fraction still reaches the value the user interface reads.
        HDRProgressThread::engineProgress(CATEGORY_LOAD, 0.4f);
        EXPECT_FLOAT_EQ(MP_UI_GetProgress(), 0.4f);
    }
    struct Case {
        int setting, delay;
    };
    // Each progress asks for 2000 ms. The half and one second settings replace that delay, while
    // "always" and the unknown setting -1 leave it as requested.
    for (const Case c : {Case{ePROGRESS_HALF_SECOND, 500}, Case{ePROGRESS_ONE_SECOND, 1000},
                         Case{ePROGRESS_ALWAYS, 2000}, Case{-1, 2000}}) {
        HDRProgressThread::setDisplaySetting(c.setting);
        HDRProgressThread progress(1, 2000);
        EXPECT_EQ(progress.showDelay(), c.delay) << c.setting;
    }
    // Switched off while an action runs: the action still ends and releases its progress.
    HDRProgressThread::setDisplaySetting(ePROGRESS_ALWAYS);
    {
        HDRProgressThread progress(1, 1000);
        HDRProgressThread::setDisplaySetting(ePROGRESS_NEVER);
    }
    EXPECT_EQ(HDRProgressThread::active(), nullptr);
    EXPECT_EQ(HDRProgressThread::displaySettingTexts().size(), 4);
}

TEST(ProgressWindow, TimeTexts)
{
    struct Case {
        double elapsedMs;
        float fraction;
        const char* elapsed;
        const char* remaining;
    };
    const double hour = 3600000.0;
    // The remaining time is elapsed * (1 - fraction) / fraction: 30 s at 0.0625 leave 30 * 15 =
    // 450 s, or 7 minutes 30. A fraction as small as 0.00005 gives no estimate. In the 25 hour
    // case 10.5 s are left and read as 10, so part seconds are dropped; the extra half second also
    // keeps the float's rounding, a few milliseconds here, away from the limit.
    for (const Case c : {
             Case{60000.0, 0.5f, "1 Minute 0 Sekunden", "1 Minute 0 Sekunden"},
             Case{1000.0, 0.00005f, "0 Stunden 0 Minuten 1 Sekunde", "wird ermittelt..."},
             Case{25.0 * hour, float(25.0 * hour / (25.0 * hour + 10500.0)), "1 Tag 1 Stunde 0 Minuten 0 Sekunden",
                  "0 Minuten 10 Sekunden"},
             Case{2.0 * hour + 61000.0, 0.25f, "2 Stunden 1 Minute 1 Sekunde", "6 Stunden 3 Minuten 3 Sekunden"},
             Case{30000.0, 0.0625f, "0 Minuten 30 Sekunden", "7 Minuten 30 Sekunden"},
             Case{48.0 * hour, 0.5f, "2 Tage 0 Stunden 0 Minuten 0 Sekunden", "2 Tage 0 Stunden 0 Minuten 0 Sekunden"},
         }) {
        const auto [elapsed, remaining] = HDRProgressWindow::TimeTexts(c.elapsedMs, c.fraction);
        EXPECT_EQ(elapsed.toStdString(), c.elapsed) << c.elapsedMs << " " << c.fraction;
        EXPECT_EQ(remaining.toStdString(), c.remaining) << c.elapsedMs << " " << c.fraction;
    }
}

TEST(ProgressWindow, TimeTextsFollowTheClockAtMostEvery100Ms)
{
    // The clock is in place before the window, so the window's start is measured on it and an
    // advance of 60000 ms reads as exactly one minute.
    test_clock::FakeClock clock;
    HDRProgressWindow window;
    window.show();
    // The texts are read after a repaint, and Qt repaints only a visible widget, so the window has
    // to be on screen first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    clock.Advance(60000.0);
    window.receiveMessage(SMessage(), 0.5f);
    window.repaint();
    EXPECT_EQ(window.elapsedText(), "1 Minute 0 Sekunden");
    EXPECT_EQ(window.remainingText(), "1 Minute 0 Sekunden");
    EXPECT_EQ(window.bar()->value(), 50);

    // Only 50 ms have passed since the last update, so the text stays. Had it been renewed, 60.05
    // s at 0.25 would read about 3 minutes.
    clock.Advance(50.0);
    window.receiveMessage(SMessage(), 0.25f);
    window.repaint();
    EXPECT_EQ(window.remainingText(), "1 Minute 0 Sekunden");
    window.receiveMessage(SMessage(), 1.0f);  // completion always updates
    window.repaint();
    EXPECT_EQ(window.remainingText(), "0 Minuten 0 Sekunden");
}

TEST(ProgressWindow, LogLinesColouredBySeverity)
{
    HDRProgressWindow window;
    // Severity 7 stands for a value without a colour of its own: it gets the same green as 0 but
    // still counts for the largest severity.
    for (int severity : {0, 1, 2, 7}) {
        SMessage message;
        message.text = QString("line %1").arg(severity);
        message.value = severity;
        window.receiveMessage(message, 0.0f);
    }
    window.receiveMessage(SMessage(), 0.3f);  // an empty text only moves the bar
    EXPECT_EQ(window.bar()->value(), 30);
    EXPECT_EQ(window.largestSeverity(), 7u);
    const std::vector<QColor> expected = {QColor(128, 255, 128), QColor(255, 255, 128), QColor(255, 128, 128),
                                          QColor(128, 255, 128)};
    // Each log line is a text block of its own, and the colour is taken from its first fragment.
    QTextBlock block = window.log()->document()->firstBlock();
    for (const QColor& colour : expected) {
        ASSERT_TRUE(block.isValid());
        EXPECT_EQ(block.begin().fragment().charFormat().foreground().color(), colour) << block.text().toStdString();
        block = block.next();
    }
    // There is no fifth block: the message with the empty text added no line.
    EXPECT_FALSE(block.isValid());
}

TEST(ProgressWindow, OpensCentredOnTheMainWindowThenWhereItWasMoved)
{
    FakeHost host;
    // QRect's centre lies halfway between the first and last pixel: (100 + 1100) / 2 = 600 across
    // and (200 + 1000) / 2 = 600 down.
    host.window.setGeometry(100, 200, 1001, 801);
    GUI::IDialogHost* previous = GUI::DialogHost();
    GUI::SetDialogHost(&host);
    // The placement outlives the windows, so one remembered from an earlier test would keep the
    // first window from being centred.
    HDRProgressWindow::resetPlacement();
    {
        HDRProgressWindow first;
        first.show();
        // Placed before it is shown, when the window frame is not known yet: within the frame's margins.
        EXPECT_NEAR(first.frameGeometry().center().x(), 600, 4);
        EXPECT_NEAR(first.frameGeometry().center().y(), 600, 4);
        first.move(40, 50);
    }
    {
        HDRProgressWindow second;
        second.show();
        EXPECT_EQ(second.pos(), QPoint(40, 50));
    }
    // The host is a local object, so the global pointer must go back before the test returns or it
    // would dangle. The placement is cleared too, so that later windows do not open at (40, 50).
    GUI::SetDialogHost(previous);
    HDRProgressWindow::resetPlacement();
}

TEST(ProgressWindow, AbortLayoutOffersAnEnabledStopButtonAndTheUserCannotClose)
{
    HDRProgressWindow window;
    const int heightWithoutLog = window.height();
    window.show();
    EXPECT_FALSE(window.stopButton()->isVisible());
    QPushButton* stop = window.showAbortButton(true);
    EXPECT_EQ(stop, window.stopButton());
    EXPECT_TRUE(stop->isEnabled());
    EXPECT_TRUE(stop->isVisible());
    EXPECT_FALSE(window.waitingIcon()->isVisible());
    EXPECT_TRUE(window.log()->isVisible());
    EXPECT_GT(window.height(), heightWithoutLog);  // grown to hold the log
    // QWidget::close returns false when the window refuses the close event, and the window then
    // stays on screen.
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());
}
