/*
 * Runs modal dialogs and message boxes and turns their outcome into a result. CDialog uses a flag
 * to tell a close by code from a cancel. CInputDialog filters the whole application's events while
 * it is shown to keep a time text in shape: a key press stores the text, and the release compares
 * lengths and adds or removes separators. The free functions build a box on the stack, style it by
 * screen class and block in exec(). Questions and notices can be skipped through one shared
 * options object.
 */
#include "gui/kit/messages.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <cstdio>

#include "gui/kit/dialogs.h"
#include "gui/kit/screen.h"

namespace GUI {

namespace messages {

// Not owned: nothing here deletes it, so it must outlive its use or be reset to null. While it is
// null, nothing is suppressed.
IMessageOptions* g_pOptions = nullptr;

void Log(const char* line) { std::printf("%s\n", line); }

// Length of a full time text HH:MM:SS.mmm.
constexpr qsizetype kFullTimeLength = 12;

bool IsMouseButtonEvent(QEvent::Type type)
{
    return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
           type == QEvent::MouseButtonDblClick;
}

bool IsPassedKey(int key, qsizetype textLength)
{
    // 12:34:56.789 has 12 characters, so a further digit is refused once the text is that long.
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return textLength < kFullTimeLength;
    // These pass at any length. Separators, Delete and Escape are not among them, so the dialog's
    // filter swallows those keys.
    return key == Qt::Key_Backspace || key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Left ||
           key == Qt::Key_Right;
}

}  // namespace messages

// ---- CDialog ----

CDialog::CDialog(QWidget* parent) : QDialog(parent) {}

const char* CDialog::ResultName(EResult result)
{
    switch (result) {
    case eACCEPTED: return "eACCEPTED";
    case eREJECTED: return "eREJECTED";
    case eCONTROLLED_CLOSED: return "eCONTROLLED_CLOSED";
    }
    return "eCONTROLLED_CLOSED";
}

CDialog::EResult CDialog::Show()
{
    m_bControlledClose = false;
    const int code = exec();
    // This start value remains for a done() code that is neither Accepted nor Rejected.
    EResult result = eCONTROLLED_CLOSED;
    // The flag is tested before the code, because CloseControlled() ends through reject() and
    // would otherwise be reported as eREJECTED.
    if (m_bControlledClose)
        result = eCONTROLLED_CLOSED;
    else if (code == QDialog::Rejected)
        result = eREJECTED;
    else if (code == QDialog::Accepted)
        result = eACCEPTED;
    std::printf("GUI::CDialog::Show() -> Return value: %s\n", ResultName(result));
    return result;
}

void CDialog::CloseControlled()
{
    // A hidden dialog has no exec() to end, so neither the flag nor the result is touched.
    if (!isVisible()) return;
    m_bControlledClose = true;
    reject();
    messages::Log("GUI::CDialog::CloseControlled() -> Window closed.");
}

// ---- CInputDialog ----

CInputDialog::CInputDialog(QWidget* parent, const QString& title, const QString& label, const QString& text,
                           const QString& okText, const QString& cancelText)
    : QInputDialog(parent, Qt::WindowFlags()), m_pParent(parent)
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    setInputMode(QInputDialog::TextInput);
    setWindowTitle(title);
    setLabelText(label);
    setTextValue(text);
    setOkButtonText(okText);
    setCancelButtonText(cancelText);
}

bool CInputDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (messages::IsMouseButtonEvent(event->type())) {
        // The filter sits on the application, so clicks on anything but a push button are
        // swallowed, the text field included; the cursor moves by the arrow keys.
        const bool passed = watched != nullptr && watched->inherits("QPushButton");
        std::printf("CInputDialog::eventFilter() -> MouseButton -> Passed: %d\n", passed ? 1 : 0);
        return passed ? QDialog::eventFilter(watched, event) : true;
    }
    if (event->type() == QEvent::KeyPress) {
        // Taken before the key takes effect, this is the text that keyReleaseEvent compares with
        // to tell typing from erasing.
        m_strLastText = textValue();
        const int key = static_cast<QKeyEvent*>(event)->key();
        const bool passed = messages::IsPassedKey(key, m_strLastText.size());
        std::printf("CInputDialog::eventFilter() -> KeyPress -> Passed: %d\n", passed ? 1 : 0);
        return passed ? QDialog::eventFilter(watched, event) : true;
    }
    if (event->type() == QEvent::KeyRelease && watched != this && watched != nullptr && watched->isWidgetType() &&
        isAncestorOf(static_cast<QWidget*>(watched))) {
        // Qt 6's line edit keeps key releases to itself, so they no longer reach the dialog by
        // propagation. A release that still arrives there finds the text handled and changes nothing.
        keyReleaseEvent(static_cast<QKeyEvent*>(event));
    }
    return QDialog::eventFilter(watched, event);
}

void CInputDialog::keyReleaseEvent(QKeyEvent*)
{
    messages::Log("CInputDialog::keyReleaseEvent()");
    QString text = textValue();
    const qsizetype n = text.size();
    const qsizetype b = m_strLastText.size();
    if (n < b) {
        // Erasing an automatic separator takes the digit before it with it.
        if (n == 2 || n == 5 || n == 8) {
            // Erasing the colon of 12: leaves length 2 after 3, so the 2 goes as well and 1
            // remains. If 12 were left standing, the next digit would give 123 without a colon, as
            // separators are added only on reaching these lengths.
            text.remove(n - 1, 1);
            setTextValue(text);
        }
    } else if (n > b) {
        // Typing 2 after 1 gives 12:, and typing 6 after 12:34:5 gives 12:34:56 followed by the
        // point. Setting the text by code sends no key release, so this does not repeat itself.
        if (n == 2 || n == 5)
            setTextValue(text + QLatin1Char(':'));
        else if (n == 8)
            setTextValue(text + QLatin1Char('.'));
    }
    // The text is the one remembered for the next key, also when no key press came in between.
    m_strLastText = textValue();
}

void CInputDialog::showEvent(QShowEvent* event)
{
    messages::Log("CInputDialog::showEvent()");
    // Key and mouse events go to the child widgets first, so only a filter on the application sees
    // them in time.
    qApp->installEventFilter(this);
    QDialog::showEvent(event);
}

void CInputDialog::hideEvent(QHideEvent* event)
{
    messages::Log("CInputDialog::hideEvent()");
    // Pairs with showEvent; a filter left installed would go on swallowing clicks and keys in the
    // rest of the program.
    qApp->removeEventFilter(this);
    QWidget::hideEvent(event);
}

// ---- Message functions ----

void SetMessageOptions(IMessageOptions* options) { messages::g_pOptions = options; }

IMessageOptions* MessageOptions() { return messages::g_pOptions; }

QString QuestionBoxSheet()
{
    return IsLargeScreen() ? QStringLiteral("QPushButton{min-width:110px; min-height: 30px}")
                           : QStringLiteral("QPushButton{min-width:80px; min-height: 20px}");
}

QString InformationBoxSheet()
{
    return IsLargeScreen() ? QStringLiteral("QPushButton{min-width:80px; min-height: 30px}")
                           : QStringLiteral("QPushButton{min-width:50px; min-height: 20px}");
}

QString InputDialogSheet()
{
    return IsLargeScreen() ? QStringLiteral("QPushButton{min-width:110px; min-height: 30px} QLineEdit{min-height: 30px};")
                           : QStringLiteral("QPushButton{min-width:80px; min-height: 25px} QLineEdit{min-height: 22px};");
}

bool SecurityQuery(QWidget* parent, const QString& title, const QString& question, const QString& yesText,
                   const QString& noText, bool ask, bool suppressible)
{
    if (!ask) return true;
    IMessageOptions* options = MessageOptions();
    // A suppressed question counts as answered with yes, so the caller goes ahead. Without an
    // options object the question is shown.
    if (suppressible && options != nullptr && !options->AlwaysShowSecurityQueries()) {
        messages::Log("GUI::SecurityQuery() -> Security query suppressed.");
        return true;
    }
    HDRMessageBox box(parent, QMessageBox::Question, title, question, yesText, noText);
    box.setStyleSheet(QuestionBoxSheet());
    box.exec();
    return box.isFirstButtonClicked();
}

void Information(QWidget* parent, const QString& title, const QString& text, const QString& buttonText, bool show,
                 bool suppressible)
{
    if (!show) return;
    IMessageOptions* options = MessageOptions();
    if (suppressible && options != nullptr && !options->AlwaysShowInformation()) {
        messages::Log("GUI::Information() -> Information suppressed.");
        return;
    }
    HDRMessageBox box(parent, QMessageBox::Information, title, text, QString(), buttonText);
    box.setStyleSheet(InformationBoxSheet());
    box.exec();
}

void Warning(QWidget* parent, const QString& title, const QString& text, const QString& buttonText, bool show)
{
    if (!show) return;
    HDRMessageBox box(parent, QMessageBox::Warning, title, text, QString(), buttonText);
    box.setStyleSheet(InformationBoxSheet());
    box.exec();
}

QString GetTextSilent(QWidget* parent, const QString& title, const QString& label, const QString& text,
                      const QString& okText, const QString& cancelText)
{
    HDRInputDialog dialog(parent, title, label, text, okText, cancelText);
    dialog.setStyleSheet(InputDialogSheet());
    dialog.exec();
    // Cancelling gives an empty string, which the caller cannot tell from an accepted empty text.
    return dialog.result() == QDialog::Accepted ? dialog.textValue() : QString();
}

QString GetTimeText(QWidget* parent, const QString& title, const QString& label, const QString& text,
                    const QString& okText, const QString& cancelText)
{
    CInputDialog dialog(parent, title, label, text, okText, cancelText);
    dialog.setStyleSheet(InputDialogSheet());
    dialog.exec();
    // Unlike GetTextSilent, a cancel returns the text passed in, so the caller keeps its old time.
    return dialog.result() == QDialog::Accepted ? dialog.textValue() : text;
}

}  // namespace GUI
