/*
 * Provides the fixed-size dialogs of the program and ties them to the main window through one
 * registered host object. The host supplies the window to centre on, the help text and the state
 * of the information action. A dialog with an info area reads that state when it is shown, keeps
 * it in its help button while open and writes it back in done(). The message and input boxes stand
 * apart from the host and only preset Qt's own dialogs.
 */
#include "gui/kit/dialogs.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace GUI {

namespace dialogs {
// Not owned, and null until SetDialogHost is called. Users look it up at each use and test for
// null, so dialogs also work without a host; a host that goes away must be replaced or reset to
// null first.
IDialogHost* g_pHost = nullptr;

// Moves the widget's frame so that its centre is the centre of the host window.
void CentreOnHost(QWidget* widget)
{
    IDialogHost* host = DialogHost();
    QWidget* window = host != nullptr ? host->HostWindow() : nullptr;
    if (widget == nullptr || window == nullptr) return;
    const QRect g = window->geometry();
    // QRect's right() is left + width - 1: a host at x 100 with width 800 spans 100 to 899, and
    // the centre is 499.
    const QPoint centre((g.left() + g.right()) / 2, (g.top() + g.bottom()) / 2);
    QRect frame = widget->frameGeometry();
    frame.moveCenter(centre);
    // move() places the frame's corner, not the client area's, which is why the frame rectangle
    // was the one centred.
    widget->move(frame.topLeft());
}
}  // namespace dialogs

void SetDialogHost(IDialogHost* host) { dialogs::g_pHost = host; }

IDialogHost* DialogHost() { return dialogs::g_pHost; }

}  // namespace GUI

HDRInfoDialog::HDRInfoDialog(QWidget* parent) : QDialog(parent, Qt::WindowFlags())
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                   Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    m_pMainLayout = new QHBoxLayout(this);
    m_pMainLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Ties the dialog to its layout's size hint, so the user cannot resize it.
    m_pMainLayout->setSizeConstraint(QLayout::SetFixedSize);
}

// Adds the help column once; a second call returns at once. The main layout runs from left to
// right, so content that belongs left of the column must be added before this call.
void HDRInfoDialog::createInfoArea()
{
    if (m_pInfoLayout != nullptr) return;
    auto* separator = new QWidget(this);
    separator->setFixedWidth(2);
    separator->setStyleSheet(QStringLiteral("border: 2px solid black;"));
    m_pMainLayout->addWidget(separator);

    m_pInfoLayout = new QVBoxLayout();
    m_pInfoLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pMainLayout->addLayout(m_pInfoLayout);

    m_pHelpButton = new QPushButton(this);
    m_pHelpButton->setIcon(QIcon::fromTheme(QStringLiteral("help")));
    m_pHelpButton->setFixedSize(34, 34);
    m_pHelpButton->setCheckable(true);
    m_pHelpButton->setToolTip(QStringLiteral("<H4><p>") + tr("Informationen") + QStringLiteral("</p></H4><p></p>"));
    connect(m_pHelpButton, &QPushButton::clicked, this, &HDRInfoDialog::infoButtonClicked);
    m_pInfoLayout->addWidget(m_pHelpButton);
    // The help column follows the main window's information-window action, not this button.
    m_pHelpButton->hide();

    m_pInfoBrowser = new _QTextBrowser(this);
    m_pInfoBrowser->setFixedWidth(300);
    m_pInfoBrowser->setOpenExternalLinks(true);
    m_pInfoBrowser->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pInfoLayout->addWidget(m_pInfoBrowser);

    // The host is looked up when the signal fires, so one registered after this call is used too.
    connect(this, &HDRInfoDialog::showInfo, this, [](bool checked) {
        if (GUI::IDialogHost* host = GUI::DialogHost()) host->ShowInfoClickedExternal(checked);
    });
}

void HDRInfoDialog::showEvent(QShowEvent* event)
{
    if (m_pInfoLayout != nullptr) {
        GUI::IDialogHost* host = GUI::DialogHost();
        const bool checked = host != nullptr && host->IsInfoActionChecked();
        // setChecked emits toggled() but not clicked(), so infoButtonClicked does not run and the
        // host is not told about its own state.
        m_pHelpButton->setChecked(checked);
        m_pInfoBrowser->setHtml(host != nullptr ? host->InfoDockHtml() : QString());
        m_pInfoBrowser->setVisible(checked);
        if (host != nullptr) host->HideInfoDock();
        adjustSize();
        adjustSize();
        GUI::dialogs::CentreOnHost(this);
    }
    QDialog::showEvent(event);
}

// Accepting, rejecting and closing the dialog all end here, so the state is written back on each
// way out. It happens before QDialog::done emits finished(), so slots on that signal find the
// action already set. Dialogs without an info area leave the action alone.
void HDRInfoDialog::done(int result)
{
    if (m_pHelpButton != nullptr) {
        if (GUI::IDialogHost* host = GUI::DialogHost()) host->SetInfoActionChecked(m_pHelpButton->isChecked());
    }
    QDialog::done(result);
}

void HDRInfoDialog::infoButtonClicked()
{
    // clicked() arrives after a checkable button has switched, so this is the new state.
    const bool checked = m_pHelpButton != nullptr && m_pHelpButton->isChecked();
    if (m_pInfoBrowser != nullptr) m_pInfoBrowser->setVisible(checked);
    emit showInfo(checked);
    adjustSize();
}

// Without centre the widget is only fitted to its contents and keeps its position.
void adjustAndCenterOnMainWindow(QWidget* widget, bool centre)
{
    if (widget == nullptr) return;
    widget->adjustSize();
    if (!centre) return;
    widget->adjustSize();
    GUI::dialogs::CentreOnHost(widget);
}

HDRMessageBox::HDRMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
                             const QString& firstButtonText, const QString& secondButtonText)
    : QMessageBox(parent)
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    setIcon(icon);
    setWindowTitle(title);
    setText(text);
    setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
    // An empty first text gives a box with the second button alone, and m_pFirstButton stays null.
    if (!firstButtonText.isEmpty()) m_pFirstButton = addButton(firstButtonText, QMessageBox::YesRole);
    m_pSecondButton = addButton(secondButtonText, QMessageBox::NoRole);
    // Return therefore picks the second button unless setFirstButtonDefault is called. Escape does
    // as well, since it is the only button with NoRole.
    setDefaultButton(m_pSecondButton);
}

void HDRMessageBox::setFirstButtonDefault()
{
    if (m_pFirstButton != nullptr) setDefaultButton(m_pFirstButton);
}

bool HDRMessageBox::isFirstButtonClicked() const
{
    // The null test matters: clickedButton() is null until a button was used, and would otherwise
    // equal a missing first button and report a click.
    return m_pFirstButton != nullptr && clickedButton() == m_pFirstButton;
}

HDRInputDialog::HDRInputDialog(QWidget* parent, const QString& title, const QString& label, const QString& text,
                               const QString& okText, const QString& cancelText)
    : QInputDialog(parent, Qt::WindowFlags())
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    setInputMode(QInputDialog::TextInput);
    setWindowTitle(title);
    // The blanks widen the dialog.
    setLabelText(label + QString(50, QLatin1Char(' ')));
    // Start value of the field; the edited text is read back with textValue().
    setTextValue(text);
    setOkButtonText(okText);
    setCancelButtonText(cancelText);
}
