#pragma once
// The frames every window of the program shares: the tool-window base with its optional help column,
// the message box with at most two buttons, and the one-line text input dialog.
#include <QDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QTextBrowser>

class QHBoxLayout;
class QPushButton;
class QVBoxLayout;

namespace GUI {

// What the dialog bases need of the main window: its geometry to centre on, and its information dock
// and information-window action, which the help column mirrors. The main window registers itself; until
// then dialogs are sized but not centred and the help column starts hidden.
class IDialogHost {
public:
    virtual ~IDialogHost() = default;
    virtual QWidget* HostWindow() = 0;
    virtual bool IsInfoActionChecked() const = 0;
    // The information dock's text as HTML.
    virtual QString InfoDockHtml() const = 0;
    virtual void HideInfoDock() = 0;
    // Sets the action without emitting its signals, then shows the information dock exactly when the
    // action is enabled and checked.
    virtual void SetInfoActionChecked(bool checked) = 0;
    // A tool window's help button reports its state.
    virtual void ShowInfoClickedExternal(bool checked) = 0;
};

void SetDialogHost(IDialogHost* host);
IDialogHost* DialogHost();

}  // namespace GUI

// The help text browser; it has no context menu.
class _QTextBrowser : public QTextBrowser {
    Q_OBJECT
public:
    using QTextBrowser::QTextBrowser;

protected:
    void contextMenuEvent(QContextMenuEvent*) override {}
};

// Base of the tool and option windows: window-modal, title bar with a close button only, content in a
// fixed-size row (m_pMainLayout), and an optional help column on the right that mirrors the main
// window's information dock while the dialog is open.
class HDRInfoDialog : public QDialog {
    Q_OBJECT
public:
    explicit HDRInfoDialog(QWidget* parent = nullptr);

    // Adds the help column; a subclass calls it at the end of its construction.
    void createInfoArea();

    QHBoxLayout* MainLayout() const { return m_pMainLayout; }
    QPushButton* HelpButton() const { return m_pHelpButton; }
    QTextBrowser* InfoBrowser() const { return m_pInfoBrowser; }

signals:
    void showInfo(bool checked);

public slots:
    void done(int result) override;
    void infoButtonClicked();

protected:
    void showEvent(QShowEvent* event) override;

    QHBoxLayout* m_pMainLayout = nullptr;
    QVBoxLayout* m_pInfoLayout = nullptr;
    QPushButton* m_pHelpButton = nullptr;
    _QTextBrowser* m_pInfoBrowser = nullptr;
};

// adjustSize; with centre, adjustSize again and centre the widget on the main window.
void adjustAndCenterOnMainWindow(QWidget* widget, bool centre);

// The program's message box: an optional first button (yes role) and a second button (no role) that is
// the default.
class HDRMessageBox : public QMessageBox {
    Q_OBJECT
public:
    HDRMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
                  const QString& firstButtonText, const QString& secondButtonText);

    void setFirstButtonDefault();
    bool isFirstButtonClicked() const;

    QPushButton* firstButton() const { return m_pFirstButton; }
    QPushButton* secondButton() const { return m_pSecondButton; }

private:
    QPushButton* m_pFirstButton = nullptr;
    QPushButton* m_pSecondButton = nullptr;
};

// The program's one-line text input dialog.
class HDRInputDialog : public QInputDialog {
    Q_OBJECT
public:
    HDRInputDialog(QWidget* parent, const QString& title, const QString& label, const QString& text,
                   const QString& okText, const QString& cancelText);
};
