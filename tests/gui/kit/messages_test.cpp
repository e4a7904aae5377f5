// Modal dialog base and the message functions: how a dialog ended, suppressed and asked questions,
// button sheets by screen class, the time entry of the input dialog, and the test run's watchdog for
// boxes nobody answers.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "kit_test_support.h"
#include "gui/kit/messages.h"
#include "modal_support.h"
#include "qt_print.h"

namespace {

// Both flags start as true, the setting under which nothing is suppressed. A test may change them
// after registering the object: the message functions are expected to follow the new value at
// their next call.
class Options : public GUI::IMessageOptions {
public:
    bool AlwaysShowSecurityQueries() const override { return queries; }
    bool AlwaysShowInformation() const override { return information; }
    bool queries = true;
    bool information = true;
};

// Declare it after the options object, so that the pointer is withdrawn before the object is
// destroyed. It ends with no options registered rather than with the earlier ones.
class OptionsScope {
public:
    explicit OptionsScope(GUI::IMessageOptions* options) { GUI::SetMessageOptions(options); }
    ~OptionsScope() { GUI::SetMessageOptions(nullptr); }
};

// Compares the whole label and gives null when no button matches. Callers click the result
// directly, so the label must be exactly the one handed to the message function.
QPushButton* ButtonWithText(QWidget* box, const QString& text)
{
    for (QPushButton* b : box->findChildren<QPushButton*>())
        if (b->text() == text) return b;
    return nullptr;
}

QLineEdit* EditOf(QWidget* dialog) { return dialog->findChild<QLineEdit*>(); }

}  // namespace

TEST(CDialog, ReportsHowItEnded)
{
    struct Case {
        const char* name;
        std::function<void(GUI::CDialog&)> end;
        GUI::CDialog::EResult expected;
    };
    // QDialog uses 1 for accepted and 0 for rejected. The last case ends with 5, which is neither,
    // and must be reported as closed by the program.
    const Case cases[] = {
        {"accepted", [](GUI::CDialog& d) { d.accept(); }, GUI::CDialog::eACCEPTED},
        {"rejected", [](GUI::CDialog& d) { d.reject(); }, GUI::CDialog::eREJECTED},
        {"closed by the program", [](GUI::CDialog& d) { d.CloseControlled(); }, GUI::CDialog::eCONTROLLED_CLOSED},
        {"other done code", [](GUI::CDialog& d) { d.done(5); }, GUI::CDialog::eCONTROLLED_CLOSED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GUI::CDialog dialog;
        // Show() blocks, so the ending is queued beforehand and runs inside the dialog's own event
        // loop. The captured references stay valid because Show() returns before this round of the
        // loop ends.
        QTimer::singleShot(0, &dialog, [&] { c.end(dialog); });
        testing::internal::CaptureStdout();
        const GUI::CDialog::EResult result = dialog.Show();
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(result, c.expected);
        EXPECT_NE(out.find(std::string("GUI::CDialog::Show() -> Return value: ") +
                           GUI::CDialog::ResultName(c.expected)),
                  std::string::npos);
    }
}

TEST(CDialog, ControlledCloseOfHiddenDialogChangesNothing)
{
    GUI::CDialog dialog;
    testing::internal::CaptureStdout();
    // No event loop is running for this dialog, so the call must neither print a result nor leave
    // its mark. A flag left set would turn the rejection below into eCONTROLLED_CLOSED.
    dialog.CloseControlled();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    // The next Show starts with the flag cleared.
    QTimer::singleShot(0, &dialog, [&] { dialog.reject(); });
    EXPECT_EQ(dialog.Show(), GUI::CDialog::eREJECTED);
}

// The last two arguments of SecurityQuery decide whether a box appears: the first says whether to
// ask at all, the second whether the user's options may suppress the question. With queries off,
// true and true gives a silent yes, while true and false still asks.
TEST(MessageFunctions, SuppressedOnlyWhenAllowed)
{
    Options options;
    OptionsScope scope(&options);

    // ask false answers yes at once, even with the check box ticked.
    EXPECT_TRUE(GUI::SecurityQuery(nullptr, "T", "Q?", "Ja", "Nein", false, true));

    options.queries = false;
    testing::internal::CaptureStdout();
    EXPECT_TRUE(GUI::SecurityQuery(nullptr, "T", "Q?", "Ja", "Nein", true, true));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "GUI::SecurityQuery() -> Security query suppressed.\n");

    // Not suppressible: still asks; answering Nein gives false, Ja gives true.
    test_support::WhenModal([](QWidget* box) { ButtonWithText(box, "Nein")->click(); });
    // The answer has to be registered before this call, which does not return until the box is
    // closed.
    EXPECT_FALSE(GUI::SecurityQuery(nullptr, "T", "Q?", "Ja", "Nein", true, false));
    test_support::WhenModal([](QWidget* box) { ButtonWithText(box, "Ja")->click(); });
    EXPECT_TRUE(GUI::SecurityQuery(nullptr, "T", "Q?", "Ja", "Nein", true, false));
    // Closing the box answers no.
    test_support::WhenModal([](QWidget* box) { box->close(); });
    EXPECT_FALSE(GUI::SecurityQuery(nullptr, "T", "Q?", "Ja", "Nein", true, false));

    options.information = false;
    testing::internal::CaptureStdout();
    GUI::Information(nullptr, "T", "Text", "OK", true, true);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "GUI::Information() -> Information suppressed.\n");
    testing::internal::CaptureStdout();
    // Here the first flag already says not to show anything, so not even the suppression message
    // is printed. No answer is registered either: a box appearing here would be left to the
    // watchdog.
    GUI::Information(nullptr, "T", "Text", "OK", false, true);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST(MessageFunctions, InformationAndWarningHaveOneButton)
{
    // Fixes the desktop size, because the expected sheet depends on the screen class.
    kit_test::StyleScope style(GUI::kStyleCodeFreeColor, QSize(1920, 1080));
    struct Case {
        const char* name;
        std::function<void()> call;
        QMessageBox::Icon icon;
    };
    const Case cases[] = {
        {"information", [] { GUI::Information(nullptr, "T", "Text", "Weiter"); }, QMessageBox::Information},
        {"warning", [] { GUI::Warning(nullptr, "T", "Text", "Weiter"); }, QMessageBox::Warning},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting values that no case expects: if the answer below never ran, the checks would
        // fail instead of passing on leftovers.
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        int buttons = 0;
        QString sheet;
        test_support::WhenModal([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            // Leaves the lambda only, not the test; the values collected so far are still compared
            // after the call.
            ASSERT_NE(box, nullptr);
            icon = box->icon();
            buttons = int(box->buttons().size());
            sheet = box->styleSheet();
            ButtonWithText(box, "Weiter")->click();
        });
        c.call();
        EXPECT_EQ(icon, c.icon);
        EXPECT_EQ(buttons, 1);
        EXPECT_EQ(sheet, "QPushButton{min-width:50px; min-height: 20px}");
    }
}

TEST(MessageFunctions, ButtonSheetsFollowTheScreenClass)
{
    struct Case {
        QSize desktop;
        bool large;
    };
    // Either dimension is enough for the large class: 3264 x 1080 qualifies by its width, 1920 x
    // 1836 by its height, while 2560 x 1440 reaches neither mark.
    const Case cases[] = {{QSize(2560, 1440), false}, {QSize(3264, 1080), true}, {QSize(1920, 1836), true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.desktop.width());
        kit_test::StyleScope style(GUI::kStyleCodeFreeColor, c.desktop);
        EXPECT_EQ(GUI::QuestionBoxSheet(), c.large ? "QPushButton{min-width:110px; min-height: 30px}"
                                                   : "QPushButton{min-width:80px; min-height: 20px}");
        EXPECT_EQ(GUI::InformationBoxSheet(), c.large ? "QPushButton{min-width:80px; min-height: 30px}"
                                                      : "QPushButton{min-width:50px; min-height: 20px}");
        EXPECT_EQ(GUI::InputDialogSheet(),
                  c.large ? "QPushButton{min-width:110px; min-height: 30px} QLineEdit{min-height: 30px};"
                          : "QPushButton{min-width:80px; min-height: 25px} QLineEdit{min-height: 22px};");
    }
}

TEST(MessageFunctions, CancelledTextDialogsReturnTheirOwnDefault)
{
    test_support::WhenModal([](QWidget* d) { ButtonWithText(d, "Abbrechen")->click(); });
    // A cancelled text dialog gives an empty string, not the preset "Vorgabe", so a caller can't
    // tell it from an empty entry.
    EXPECT_EQ(GUI::GetTextSilent(nullptr, "T", "Name", "Vorgabe", "OK", "Abbrechen"), "");

    test_support::WhenModal([](QWidget* d) {
        EditOf(d)->setText("Neu");
        ButtonWithText(d, "OK")->click();
    });
    EXPECT_EQ(GUI::GetTextSilent(nullptr, "T", "Name", "Vorgabe", "OK", "Abbrechen"), "Neu");

    test_support::WhenModal([](QWidget* d) {
        QTest::keyClicks(EditOf(d), "1");
        ButtonWithText(d, "Abbrechen")->click();
    });
    // The time dialog differs: cancelling returns the starting time, and the digit typed before is
    // discarded.
    EXPECT_EQ(GUI::GetTimeText(nullptr, "T", "Zeitindex", "00:00:01.000", "OK", "Abbrechen"), "00:00:01.000");
}

TEST(CInputDialog, TypedDigitsBecomeATime)
{
    GUI::CInputDialog dialog(nullptr, "Zeitindex", "Zeit", "", "OK", "Abbrechen");
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QLineEdit* edit = EditOf(&dialog);
    ASSERT_NE(edit, nullptr);
    edit->setFocus();

    struct Step {
        const char* keys;
        const char* text;
    };
    // The steps build on each other, so their order matters. A separator appears as soon as a pair
    // is complete: "12" becomes "12:", and "3456" passes through "12:34:" to "12:34:56.". Nine
    // digits and three separators fill all 12 characters, so the final "0" is dropped.
    const Step steps[] = {
        {"12", "12:"}, {"3456", "12:34:56."}, {"789", "12:34:56.789"}, {"0", "12:34:56.789"},  // a 13th digit
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.keys);
        // Qt numbers the digit keys in sequence, so '7' - '0' added to Key_0 gives Key_7.
        for (const char* k = s.keys; *k != '\0'; ++k) QTest::keyClick(edit, Qt::Key(Qt::Key_0 + (*k - '0')));
        EXPECT_EQ(dialog.textValue(), s.text);
    }

    // Letters, Tab and Delete are swallowed.
    QTest::keyClick(edit, Qt::Key_A);
    QTest::keyClick(edit, Qt::Key_Delete);
    EXPECT_EQ(dialog.textValue(), "12:34:56.789");

    // Escape does not close the dialog; a click into the edit does nothing.
    QTest::keyClick(edit, Qt::Key_Escape);
    // QDialog itself would reject on Escape, so the input dialog has to intercept the key.
    EXPECT_TRUE(dialog.isVisible());
    // Position 12 is the end of the full text. The click lands 2 pixels from the left edge, where
    // a plain QLineEdit would move the cursor towards the start.
    edit->setCursorPosition(12);
    QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, QPoint(2, edit->height() / 2));
    EXPECT_EQ(edit->cursorPosition(), 12);
    dialog.reject();
}

// Without this rule, backspace would be stuck at a separator that is put in automatically. From
// "12:34:" one press removes the colon and the 4, leaving "12:3". From "12:34:5" it removes just
// the 5, and the separator stays.
TEST(CInputDialog, BackspaceTakesTheDigitBeforeAnAutomaticSeparator)
{
    struct Case {
        const char* start;
        const char* afterBackspace;
    };
    // Erasing a separator the dialog inserted also erases the digit before it.
    const Case cases[] = {{"12:34:", "12:3"}, {"12:", "1"}, {"12:34:56.", "12:34:5"}, {"12:34:5", "12:34:"},
                          {"12:34:56.7", "12:34:56."}};
    GUI::CInputDialog dialog(nullptr, "Zeitindex", "Zeit", "", "OK", "Abbrechen");
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QLineEdit* edit = EditOf(&dialog);
    edit->setFocus();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        dialog.setTextValue(c.start);
        // Backspace deletes to the left of the cursor, so it is placed behind the last character
        // of each starting text.
        edit->setCursorPosition(int(qstrlen(c.start)));
        QTest::keyClick(edit, Qt::Key_Backspace);
        EXPECT_EQ(dialog.textValue(), c.afterBackspace);
    }
    dialog.reject();
}

namespace {
// Blocks in exec() until something else closes the box. The message text matters, since the
// watchdog test looks for it in the reported failure.
void ShowABoxNobodyAnswers()
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Fehler"), QStringLiteral("Die Datei konnte nicht geschrieben werden."));
    box.exec();
}
}  // namespace

// A test whose code meets an unexpected box fails, naming the box, instead of blocking the run.
TEST(ModalWatchdog, ABoxNobodyAnswersFailsTheTestAndIsClosed)
{
    const int limit = test_support::ModalWatchdogLimitMs();
    // The function returns a reference to the limit, so the assignment changes it for the whole
    // run and the saved value must be put back. 300 ms keeps the deliberate wait short.
    test_support::ModalWatchdogLimitMs() = 300;
    // Passes when the call produces exactly one non-fatal failure containing this text, so the
    // watchdog's report is consumed here and does not fail this test.
    EXPECT_NONFATAL_FAILURE(ShowABoxNobodyAnswers(), "Die Datei konnte nicht geschrieben werden.");
    test_support::ModalWatchdogLimitMs() = limit;
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// The watcher answers a box without closing it: the box is one nobody is going to answer, so the run
// fails within the short limit, not the long one.
TEST(ModalWatchdog, AnAnswerThatLeavesTheBoxOpenFailsWithinSeconds)
{
    const int limit = test_support::UnansweredModalLimitMs();
    test_support::UnansweredModalLimitMs() = 300;
    QElapsedTimer waited;
    waited.start();
    // An empty answer counts as given but leaves the box open, which puts it under the shorter
    // limit for answered boxes.
    test_support::WhenModal([](QWidget*) {});
    EXPECT_NONFATAL_FAILURE(ShowABoxNobodyAnswers(), "stayed open after the test answered it");
    test_support::UnansweredModalLimitMs() = limit;
    EXPECT_LT(waited.elapsed(), 5000);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

namespace {
// Opens a file dialog whose window the window system has activated (its name field holds the keyboard
// focus) before the watcher answers it with file; returns the dialog's result.
QString ChooseInAnActivatedFileDialog(const QString& file, QFileDialog::AcceptMode mode)
{
    // The static file dialog functions below block, so this is queued first and runs in the
    // dialog's event loop. The file name is captured by value.
    QTimer::singleShot(0, [file] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(qobject_cast<QFileDialog*>(dialog), nullptr);
        (void)QTest::qWaitFor([dialog] { return dialog->isActiveWindow() && dialog->isAncestorOf(QApplication::focusWidget()); },
                        2000);
        // Registered after the wait, so the answer meets a dialog that has had up to two seconds
        // to become active and take the focus.
        test_support::WhenModal([file](QWidget* modal) {
            auto* chooser = qobject_cast<QFileDialog*>(modal);
            ASSERT_NE(chooser, nullptr);
            chooser->selectFile(file);
            // accept() is protected in QFileDialog but public in QDialog. The call through the
            // base is virtual and still runs the file dialog's own version.
            static_cast<QDialog*>(chooser)->accept();
        });
    });
    const QString folder = QFileInfo(file).path();
    return mode == QFileDialog::AcceptOpen ? QFileDialog::getOpenFileName(nullptr, QStringLiteral("Datei laden"), folder)
                                           : QFileDialog::getSaveFileName(nullptr, QStringLiteral("Datei speichern"), folder);
}
}  // namespace

// Whether the window system has activated a file dialog before the watcher comes decides whether the
// dialog takes a chosen name: the watcher's answer lands either way.
TEST(ModalWatchdog, AFileDialogTakesTheAnswerAfterItsWindowWasActivated)
{
    QTemporaryDir dir;
    const QString existing = dir.filePath(QStringLiteral("net.xai"));
    QFile file(existing);
    // Opening for writing creates the empty file, which the load dialog needs because it accepts
    // existing files only.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_EQ(ChooseInAnActivatedFileDialog(existing, QFileDialog::AcceptOpen), existing);
    // This file does not exist yet, so the save dialog has no reason to ask about overwriting, a
    // second box that nothing here would answer.
    const QString fresh = dir.filePath(QStringLiteral("new.xai"));
    EXPECT_EQ(ChooseInAnActivatedFileDialog(fresh, QFileDialog::AcceptSave), fresh);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}
