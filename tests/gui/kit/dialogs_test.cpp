// Dialog bases: the tool-window base with its help column, the message box and the input dialog.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "gui/kit/dialogs.h"

namespace {

// Stands in for the main window: records what the dialogs ask of it.
class FakeHost : public GUI::IDialogHost {
public:
    // The window covers x from 100 to 999 and y from 80 to 779, since QRect's right and bottom are
    // one less than position plus size. The centring tests rely on these numbers.
    FakeHost() { window.setGeometry(100, 80, 900, 700); }
    QWidget* HostWindow() override { return &window; }
    bool IsInfoActionChecked() const override { return actionChecked; }
    QString InfoDockHtml() const override { return QStringLiteral("<p>Hilfe zum Fenster</p>"); }
    void HideInfoDock() override { ++hideCalls; }
    // The value is stored as well as counted, so a later IsInfoActionChecked() sees what the
    // dialog wrote back on closing.
    void SetInfoActionChecked(bool checked) override
    {
        ++setCalls;
        actionChecked = checked;
    }
    void ShowInfoClickedExternal(bool checked) override { reported.push_back(checked); }

    QWidget window;
    bool actionChecked = false;
    int hideCalls = 0;
    int setCalls = 0;
    std::vector<bool> reported;
};

// Registers the host for one test and clears it at the end. Declare it after the host and before
// the dialogs: destruction runs in reverse, so the dialogs go first, and the registered pointer is
// cleared before the host it points to dies.
class HostScope {
public:
    explicit HostScope(GUI::IDialogHost* host) { GUI::SetDialogHost(host); }
    ~HostScope() { GUI::SetDialogHost(nullptr); }
};

// Qt adds the title and system-menu hints it needs; what matters is that the requested flags are there
// and no minimise, maximise or help button.
void ExpectFlags(const QWidget& w, int requested)
{
    // Only the requested bits are compared, so additional flags set by Qt do not fail the check.
    const int flags = int(w.windowFlags());
    EXPECT_EQ(flags & requested, requested);
    EXPECT_EQ(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowContextHelpButtonHint), 0);
}

// A minimal derived dialog: it fills the main layout itself and then asks for the help column, as
// the constructor argument decides.
class ToolWindow : public HDRInfoDialog {
public:
    explicit ToolWindow(bool help)
    {
        auto* content = new QLabel(QStringLiteral("Inhalt"), this);
        content->setFixedSize(200, 120);
        m_pMainLayout->addWidget(content);
        if (help) createInfoArea();
    }
};

}  // namespace

TEST(HDRInfoDialog, HelpColumnMirrorsTheInformationDock)
{
    FakeHost host;
    HostScope scope(&host);
    // Set before the dialog is built, so it opens as if the information dock were showing.
    host.actionChecked = true;
    ToolWindow dialog(true);
    ExpectFlags(dialog, 0x0A001103);
    EXPECT_EQ(dialog.windowModality(), Qt::WindowModal);

    dialog.show();
    ASSERT_NE(dialog.HelpButton(), nullptr);
    EXPECT_TRUE(dialog.HelpButton()->isChecked());
    // The button is hidden while the column is open but still carries the checked state, so both
    // are tested separately.
    EXPECT_TRUE(dialog.HelpButton()->isHidden());
    EXPECT_TRUE(dialog.InfoBrowser()->isVisible());
    EXPECT_TRUE(dialog.InfoBrowser()->toPlainText().contains(QStringLiteral("Hilfe zum Fenster")));
    EXPECT_EQ(host.hideCalls, 1);
    // Integer division gives (549, 429). One pixel of difference is allowed because a frame with
    // an even width or height has no exact middle pixel.
    const QPoint hostCentre((100 + 999) / 2, (80 + 779) / 2);
    EXPECT_LE((dialog.frameGeometry().center() - hostCentre).manhattanLength(), 1);

    // click() works on a hidden button as long as it is enabled. It toggles the button off, which
    // closes the column and reports false to the host once.
    dialog.HelpButton()->click();  // the user closes the help column
    EXPECT_FALSE(dialog.InfoBrowser()->isVisible());
    ASSERT_EQ(host.reported.size(), 1u);
    EXPECT_FALSE(host.reported[0]);

    // Closing writes the column's last state back to the host's action. That makes the action
    // unchecked, which the second show() below then starts from.
    dialog.reject();
    EXPECT_EQ(host.setCalls, 1);
    EXPECT_FALSE(host.actionChecked);

    dialog.show();  // the action now unchecked: the column stays closed
    EXPECT_FALSE(dialog.InfoBrowser()->isVisible());
    dialog.accept();
}

TEST(HDRInfoDialog, WithoutHelpColumnTheHostIsLeftAlone)
{
    FakeHost host;
    HostScope scope(&host);
    ToolWindow dialog(false);
    dialog.show();
    dialog.accept();
    // Zero calls in both directions: without the column, the dialog neither hides the dock on
    // opening nor changes the action on closing.
    EXPECT_EQ(host.hideCalls, 0);
    EXPECT_EQ(host.setCalls, 0);
    EXPECT_EQ(dialog.HelpButton(), nullptr);
}

TEST(HDRInfoDialog, WorksBeforeAnyHostExists)
{
    // No HostScope here, so no host is registered. The column is still created but stays closed,
    // and closing the dialog has to cope without a host as well.
    ToolWindow dialog(true);
    dialog.show();
    EXPECT_FALSE(dialog.InfoBrowser()->isVisible());
    dialog.reject();
}

TEST(AdjustAndCenter, CentresOnTheHostWindow)
{
    FakeHost host;
    HostScope scope(&host);
    QWidget widget;
    widget.setFixedSize(100, 60);
    adjustAndCenterOnMainWindow(&widget, true);
    // The same centre as computed from the fake host's geometry: (100 + 999) / 2 = 549 and (80 +
    // 779) / 2 = 429.
    EXPECT_LE((widget.frameGeometry().center() - QPoint(549, 429)).manhattanLength(), 1);
}

TEST(HDRMessageBox, SecondButtonIsTheDefault)
{
    HDRMessageBox single(nullptr, QMessageBox::Information, QStringLiteral("Titel"), QStringLiteral("Text"), QString(),
                         QStringLiteral("OK"));
    EXPECT_EQ(single.buttons().size(), 1);
    // An empty first text creates no first button, so the accessor returns null. The only button
    // present counts as the second and is the default.
    EXPECT_EQ(single.firstButton(), nullptr);
    EXPECT_EQ(single.defaultButton(), single.secondButton());
    EXPECT_FALSE(single.isFirstButtonClicked());
    ExpectFlags(single, 0x103);
    EXPECT_EQ(single.styleSheet(), QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));

    HDRMessageBox both(nullptr, QMessageBox::Question, QStringLiteral("Frage"), QStringLiteral("Sicher?"),
                       QStringLiteral("Ja"), QStringLiteral("Nein"));
    EXPECT_EQ(both.buttons().size(), 2);
    EXPECT_EQ(both.defaultButton(), both.secondButton());
    EXPECT_EQ(both.buttonRole(both.firstButton()), QMessageBox::YesRole);
    EXPECT_EQ(both.buttonRole(both.secondButton()), QMessageBox::NoRole);
    // The default can still be moved after construction.
    both.setFirstButtonDefault();
    EXPECT_EQ(both.defaultButton(), both.firstButton());

    both.show();
    // The answer is read after the click, from the button the message box recorded. The
    // single-button box above was never clicked and has no first button, so it answers false.
    both.firstButton()->click();
    EXPECT_TRUE(both.isFirstButtonClicked());
}

TEST(HDRInputDialog, LabelIsFollowedByFiftyBlanks)
{
    HDRInputDialog dialog(nullptr, QStringLiteral("Name"), QStringLiteral("Neuer Name:"), QStringLiteral("Vorgabe"),
                          QStringLiteral("OK"), QStringLiteral("Abbrechen"));
    // The label grows by 50 trailing blanks, so labelText() is not equal to the text passed in.
    // The preset value and the button texts stay as given.
    EXPECT_EQ(dialog.labelText(), QStringLiteral("Neuer Name:") + QString(50, QLatin1Char(' ')));
    EXPECT_EQ(dialog.textValue(), QStringLiteral("Vorgabe"));
    EXPECT_EQ(dialog.inputMode(), QInputDialog::TextInput);
    EXPECT_EQ(dialog.okButtonText(), QStringLiteral("OK"));
    EXPECT_EQ(dialog.cancelButtonText(), QStringLiteral("Abbrechen"));
    ExpectFlags(dialog, 0x103);
}
