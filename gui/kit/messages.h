#pragma once
// The kit's modal dialog base and the free functions through which the user interface asks the user
// something: yes/no questions, information and warning boxes, a line of text and a time index.
//
// CDialog::Show tells a user's cancel apart from a close by the program (CloseControlled). Questions and
// information can be silenced program-wide by the options window's two "always show" check boxes; the
// options window registers itself as IMessageOptions once it exists. Button sizes follow the screen
// class, decided afresh at every call.
#include <QDialog>
#include <QInputDialog>
#include <QString>

class QWidget;

namespace GUI {

class CDialog : public QDialog {
    Q_OBJECT
public:
    enum EResult : int {
        eACCEPTED = 0,
        eREJECTED = 1,
        eCONTROLLED_CLOSED = 2,
    };

    explicit CDialog(QWidget* parent = nullptr);

    // Runs the dialog modally. A close by CloseControlled, or an end through done() with a code other
    // than 0 and 1, reports eCONTROLLED_CLOSED.
    EResult Show();
    // Closes a visible dialog as rejected and marks the close as the program's; a hidden dialog is left
    // alone.
    void CloseControlled();

    static const char* ResultName(EResult result);

private:
    bool m_bControlledClose = false;
};

// The input dialog of the time entry: it takes only digits and inserts the separators of HH:MM:SS.mmm
// by itself. While it is shown it filters every event of the application: clicks reach push buttons
// only, and of the keys only digits (up to the twelve characters of a full time), Backspace, Return,
// Enter, Left and Right pass.
class CInputDialog : public QInputDialog {
    Q_OBJECT
public:
    CInputDialog(QWidget* parent, const QString& title, const QString& label, const QString& text,
                 const QString& okText, const QString& cancelText);

    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    void keyReleaseEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QWidget* m_pParent;      // not owned
    QString m_strLastText;   // the text before the last key press
};

// The options window's two check boxes, read at every call. Without a registered instance every
// question is asked and every information shown.
class IMessageOptions {
public:
    virtual ~IMessageOptions() = default;
    // "Sicherheitsabfragen immer anzeigen"
    virtual bool AlwaysShowSecurityQueries() const = 0;
    // "Informationsdialoge immer anzeigen"
    virtual bool AlwaysShowInformation() const = 0;
};

void SetMessageOptions(IMessageOptions* options);
IMessageOptions* MessageOptions();

// Yes/no question; true for yes. ask false answers yes without asking; a suppressible question answers
// yes without asking while the options window's check box is cleared. Closing the box answers no.
bool SecurityQuery(QWidget* parent, const QString& title, const QString& question, const QString& yesText,
                   const QString& noText, bool ask = true, bool suppressible = true);
// One-button information; a suppressible one is not shown while the options window's check box is
// cleared.
void Information(QWidget* parent, const QString& title, const QString& text, const QString& buttonText,
                 bool show = true, bool suppressible = true);
// One-button warning; never suppressed.
void Warning(QWidget* parent, const QString& title, const QString& text, const QString& buttonText,
             bool show = true);
// A line of text; empty when the dialog was not accepted.
QString GetTextSilent(QWidget* parent, const QString& title, const QString& label, const QString& text,
                      const QString& okText, const QString& cancelText);
// A time index HH:MM:SS.mmm; the preset text unchanged when the dialog was not accepted.
QString GetTimeText(QWidget* parent, const QString& title, const QString& label, const QString& text,
                    const QString& okText, const QString& cancelText);

// The button sheets of the message boxes and the input dialogs for the current screen class.
QString QuestionBoxSheet();
QString InformationBoxSheet();
QString InputDialogSheet();

}  // namespace GUI
