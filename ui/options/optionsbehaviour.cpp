// The options window while the user works in it: showing and closing, the help text per tab, the one
// change handler every control reaches, and the buttons that confirm or reset.
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBrowser>

#include "gui/kit/dialogs.h"
#include "gui/kit/hdrslider.h"
#include "gui/kit/screen.h"
#include "ui/docks/dockwidget.h"
#include "ui/options/optionswindow.h"

namespace {

// One sink for the whole process, shared by all instances of the window; while it is empty,
// notices appear as message boxes.
HDROptionsWindow::NoticeSink noticeSink;

}  // namespace

void HDROptionsWindow::SetNoticeSink(NoticeSink sink) { noticeSink = std::move(sink); }

// A sink replaces the box entirely. Without one, exec() blocks until the user answers, so the
// caller's remaining steps run only after that.
void HDROptionsWindow::notice(const QString& text)
{
    if (noticeSink) {
        noticeSink(text);
        return;
    }
    HDRMessageBox box(this, QMessageBox::Warning, QString(), text, QString(), tr("Ok"));
    box.setStyleSheet(GUI::IsLargeScreen() ? QStringLiteral("QPushButton{min-width:80px; min-height: 30px}")
                                           : QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
    box.exec();
}

// Replaces characters one for one, so the length stays: a/b.c becomes a_b_c. The underscore is
// itself allowed, so cleaning a cleaned text changes nothing, which anythingChanged() relies on to
// come to rest.
QString HDROptionsWindow::CleanExportName(const QString& text)
{
    static const QString allowed =
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-+()_ #");
    QString cleaned = text;
    for (QChar& c : cleaned)
        if (!allowed.contains(c)) c = QLatin1Char('_');
    return cleaned;
}

bool HDROptionsWindow::IsOwnProgram(const QString& path)
{
    if (path.isEmpty()) return false;
    const QString own = QCoreApplication::applicationFilePath();
    // Every text contains the empty string, so an unknown own path would otherwise match every
    // editor.
    if (own.isEmpty()) return false;
    const auto slashes = [](QString text) { return text.replace(QLatin1Char('\\'), QLatin1Char('/')); };
    // Containment rather than equality also catches the program's path inside quotes or followed
    // by arguments.
    if (slashes(path).contains(slashes(own), Qt::CaseInsensitive)) return true;
    // A link to the program, or a path through linked folders.
    const QString canonical = QFileInfo(slashes(path)).canonicalFilePath();
    // canonicalFilePath() is empty for a file that does not exist, so an empty result is ruled out
    // before comparing.
    return !canonical.isEmpty() && canonical == QFileInfo(own).canonicalFilePath();
}

// The case numbers are tab positions and must follow the order of the tabs; another index, such as
// -1 for no tab, gives an empty text.
QString HDROptionsWindow::helpText(int tab) const
{
    switch (tab) {
    case 0:
        return tr("HDROptionsWindow Programm MAC quorrel") + tr("HDROptionsWindow ToolTips") +
               tr("HDROptionsWindow Compression") + tr("HDROptionsWindow Undo");
    case 1: return tr("HDROptionsWindow Berechnung quorrel");
    case 2: return tr("HDROptionsWindow Fileformat");
    case 3: return tr("HDROptionsWindow Automatics");
    default: return QString();
    }
}

void HDROptionsWindow::showHelp(int tab)
{
    QString html = helpText(tab);
    if (g_pInfoDockWidget != nullptr) {
        g_pInfoDockWidget->setInfoText(html);
        // Reads the text back from the dock's browser, so this window shows it as the dock holds
        // it; without that browser the html from helpText() is used.
        html = g_pInfoDockWidget->Browser() != nullptr ? g_pInfoDockWidget->Browser()->toHtml() : html;
    }
    if (m_pInfoBrowser != nullptr) m_pInfoBrowser->setHtml(html);
}

void HDROptionsWindow::showEvent(QShowEvent* event)
{
    m_bSettingsChanged = false;
    // Must come before showHelp() puts the tab's help into the dock, since done() restores this
    // text.
    if (g_pInfoDockWidget != nullptr) m_strSavedInfoText = g_pInfoDockWidget->infoText();
    // QTabWidget signals only a real change of index, so with tab 0 already open the help is
    // filled in directly.
    if (m_pTabWidget->currentIndex() != 0)
        m_pTabWidget->setCurrentIndex(0);
    else
        showHelp(0);
    m_pApplyButton->setEnabled(false);
    HDRInfoDialog::showEvent(event);
    // The base fills the help area from the main window; without one it would stay empty.
    if (m_pInfoBrowser != nullptr && g_pInfoDockWidget == nullptr) m_pInfoBrowser->setHtml(helpText(m_pTabWidget->currentIndex()));
}

void HDROptionsWindow::done(int result)
{
    if (g_pInfoDockWidget != nullptr) g_pInfoDockWidget->setInfoText(m_strSavedInfoText);
    HDRInfoDialog::done(result);
}

void HDROptionsWindow::tabChanged(int index) { showHelp(index); }

// sender() tells which control changed and is null on a direct call, hence the null tests. While
// m_bBuilding is set nothing runs, so changes made then neither warn nor enable the apply button.
void HDROptionsWindow::anythingChanged()
{
    if (m_bBuilding) return;
    const QObject* from = sender();
    if (from != nullptr && from == m_pLanguageComboBox) notice(tr("Messagebox Erfordert einen Neustart des Programms."));
    if (from != nullptr && from == m_pAutoSafeBoxCheckBox && !m_pAutoSafeBoxCheckBox->isChecked() && isVisible())
        notice(tr("Das Abschalten der Sicherheitsabfragen ist gefährlich."));

    // Writing a cleaned text back runs this handler once more, which then finds nothing to clean.
    for (QLineEdit* edit : {m_pFileNamePrefixEdit, m_pFileNameSuffixEdit}) {
        const QString cleaned = CleanExportName(edit->text());
        // Only a differing text is written, since setText() also moves the cursor to the end.
        if (cleaned != edit->text()) edit->setText(cleaned);
    }
    // Comes after the cleaning so that the example shows the cleaned names.
    refreshExportExample();
    for (int i = 0; i < kExternalEditorSlots; ++i)
        m_pExternalEditorCheckBox[i]->setText(m_pExternalEditorNameEdits[i]->text());

    // No external editor may be this program itself.
    bool emptied = false;
    for (QLineEdit* edit : m_pExternalEditorEdits) {
        if (!IsOwnProgram(edit->text())) continue;
        edit->clear();
        emptied = true;
    }
    if (emptied) notice(tr("Unzulässiger Export exe Pfad gefunden"));

    m_pFFwebpQualitySlider->setEnabled(!m_pFFwebpLosslessCheckBox->isChecked());
    m_pApplyButton->setEnabled(true);
}

void HDROptionsWindow::refreshExportExample()
{
    const bool shown = m_pExternalUseOriginalPathCheckBox->isChecked();
    for (QWidget* widget : {static_cast<QWidget*>(m_pExportPrefixLabel), static_cast<QWidget*>(m_pFileNamePrefixEdit),
                            static_cast<QWidget*>(m_pExportSuffixLabel), static_cast<QWidget*>(m_pFileNameSuffixEdit),
                            static_cast<QWidget*>(m_pExportExampleLabel)})
        widget->setVisible(shown);
    const QString prefix = m_pFileNamePrefixEdit->text();
    const QString suffix = m_pFileNameSuffixEdit->text();
    QString example = QStringLiteral("-> <b>");
    // An empty part drops its underscore too; prefix a and suffix b put a_ before the name and _b
    // after it. The parts enter the markup unescaped, which relies on CleanExportName() letting no
    // angle bracket or ampersand through.
    if (!prefix.isEmpty()) example += prefix + QLatin1Char('_');
    example += tr("Dateiname");
    if (!suffix.isEmpty()) example += QLatin1Char('_') + suffix;
    example += externalSaveFormat() + QStringLiteral("</b>");
    m_pExportExampleLabel->setText(example);
}

void HDROptionsWindow::defaultClicked()
{
    // Only the page of the current tab; the page of external programs is never one.
    const QWidget* page = m_pTabWidget->currentWidget();
    // Comparing page pointers instead of tab numbers keeps this right if the tabs are reordered.
    resetPages(page == m_pProgramPage, false, page == m_pCalcPage, page == m_pFileFormatPage,
               page == m_pAutomaticsPage);
}

void HDROptionsWindow::confirmClicked()
{
    applyClicked();
    close();
}

void HDROptionsWindow::cancelClicked()
{
    // Hidden first, so that reading the file back warns of nothing the user did not do.
    close();
    // Replaces the dropped edits in the controls, which outlive the closing, so they do not
    // reappear at the next showing.
    readOptions();
}
