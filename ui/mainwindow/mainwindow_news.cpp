// The version check at start, the update and news boxes, the forced news and the web pages the window
// opens. Everything that comes from the server is outside input: the version file is kept only when it is
// a sensible size, its texts are shown as plain text or escaped, and only web addresses are opened.
#include <QAction>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QSaveFile>
#include <QSettings>
#include <QUrl>
#include <iostream>

#include "engine/core/settings/calc.h"
#include "gui/base/clock.h"
#include "gui/base/program.h"
#include "gui/kit/buttons.h"
#include "gui/kit/dialogs.h"
#include "gui/kit/screen.h"
#include "model/postprocessing/postprocessing.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/news/versionfile.h"
#include "ui/shortcuts/shortcutwindow.h"
#include "platform/ownfile.h"

namespace {

// Downloads that complete later than this after construction are not taken: the start must not wait.
constexpr double kDownloadBudgetMs = 2000.0;
// The statistics text is only logged; more than this is cut.
constexpr qsizetype kStatTextLimit = 64 * 1024;
// "newstimer.ini" holds one number; anything larger is not ours.
constexpr qint64 kTimerFileLimit = 4096;

HDRMainWindow::UrlOpener& UrlOpenerSlot()
{
    static HDRMainWindow::UrlOpener opener;
    return opener;
}

QString& LanguageLocaleSlot()
{
    static QString locale;
    return locale;
}

QString EntryPrefix()
{
    return News::EntryPrefix(QCoreApplication::translate("Program", "VERSION_NAME_NEUTRAL QUORREL"),
                             QCoreApplication::translate("Program", "QUORREL VERSION_PRO"));
}

// The box of the version check and the news: an information icon, one default button.
void RunBox(QWidget* parent, const QString& title, const QString& text, Qt::TextFormat format,
            const QString& buttonText, const char* largeStyle, const char* smallStyle)
{
    HDRMessageBox box(parent, QMessageBox::Information, title, text, QString(), buttonText);
    box.setTextFormat(format);
    box.setStyleSheet(QLatin1String(GUI::IsLargeScreen() ? largeStyle : smallStyle));
    box.exec();
}

}  // namespace

void HDRMainWindow::SetUrlOpener(UrlOpener opener) { UrlOpenerSlot() = std::move(opener); }
void HDRMainWindow::SetLanguageLocale(const QString& localeName) { LanguageLocaleSlot() = localeName; }

bool HDRMainWindow::OpenAddress(const QUrl& url)
{
    const UrlOpener& opener = UrlOpenerSlot();
    return opener ? opener(url) : QDesktopServices::openUrl(url);
}

bool HDRMainWindow::downloadTimeOver() const { return Helper::ClockMs() - m_dInitClockMs > kDownloadBudgetMs; }

void HDRMainWindow::getDownloadedVersionText(const QByteArray& data)
{
    const QString prefix = EntryPrefix();
    const QString path = m_strUserDataFolder + QStringLiteral("versiondownload.ini");
    if (downloadTimeOver()) {
        std::cout << "VersionText skipped (2000ms elapsed)" << std::endl;
    } else if (data.isEmpty() || data.size() > News::kVersionFileLimit) {
        // A failed download hands over nothing; neither it nor an oversized reply replaces the last good file.
        std::cout << "VersionText not stored: " << data.size() << " bytes" << std::endl;
    } else {
        QDir().mkpath(m_strUserDataFolder);
        QSaveFile file(path);
        if (file.open(QIODevice::WriteOnly)) {
            if (MP_UI_GetVerbose() != 0) std::cout << "Writing File: " << path.toLocal8Bit().constData() << std::endl;
            file.write(data);
            file.write("\n");
            if (!file.commit()) std::cout << "VersionText not stored: " << file.errorString().toStdString() << std::endl;
        }
    }

    const News::SVersionInfo info = News::ReadVersionFile(path, prefix, News::LanguageSuffix(LanguageLocaleSlot()));
    m_sNewsText = info.sNewsText;
    m_sForcedNewsText = info.sForcedNewsText;
    m_iForcedNewsHours = info.iForcedNewsHours;
    m_sVideoManualLink = info.sVideoManualLink;
    m_sNewsletterLink = info.sNewsletterLink;

    // Only a web address makes its action appear; nothing hides it again during the run.
    if (News::IsWebAddress(m_sVideoManualLink) && videomanualAct != nullptr) videomanualAct->setVisible(true);
    std::cout << "VideoLink: " << m_sVideoManualLink.toStdString() << std::endl;
    if (News::IsWebAddress(m_sNewsletterLink) && newsletterAct != nullptr) newsletterAct->setVisible(true);
    std::cout << "Newsletter: " << m_sNewsletterLink.toStdString() << std::endl;

    const qint64 downloaded = News::PackedVersion(info);
    m_bVersionChecked = downloaded > 0;
    std::cout << "|" << prefix.toStdString() << "| act: " << Program::kPackedVersionNumber
              << " - dwn: " << downloaded << std::endl;
    m_sUpdateText = downloaded > Program::kPackedVersionNumber
                        ? News::UpdateText(info, prefix, tr("Eine neue Version ist verfügbar"),
                                           tr("Zum Download bitte den Link anklicken"))
                        : QString();

    showUpdateInformation(false);
    showForcedNews();
    if (logoButton != nullptr)
        logoButton->setIcon(QIcon::fromTheme(m_sNewsText.isEmpty() ? QStringLiteral("NeutralLogo")
                                                                   : QStringLiteral("NeutralLogoNews")));
}

void HDRMainWindow::getDownloadedStatText(const QByteArray& data)
{
    if (downloadTimeOver()) {
        std::cout << "StatText skipped (2000ms elapsed)" << std::endl;
        return;
    }
    std::cout << "---------- downloaded stat/*.txt ------------" << std::endl;
    std::cout << QString::fromLatin1(data.left(kStatTextLimit)).toStdString() << std::endl;
    std::cout << "------ end downloaded stat/*.txt ------------" << std::endl;
}

void HDRMainWindow::showUpdateInformation(bool askedByUser)
{
    if (!m_sUpdateText.isEmpty()) {
        RunBox(this, tr("Update-Information"), m_sUpdateText, Qt::RichText, tr("Ok"),
               "QMessageBox { background-color: #5f5f5f; } QPushButton {min-width:80px; min-height: 30px}",
               "QMessageBox { background-color: #5f5f5f; } QPushButton {min-width:50px; min-height: 20px}");
    } else if (askedByUser) {
        // Without this product's version from the server (no download yet, a failed or foreign one) the
        // check has no result: saying the version is current would report what nobody found out.
        const QString text = QStringLiteral("<center><p><font size=\"5\" color=\"#001f00\">") +
                             (m_bVersionChecked ? tr("Sie benutze die aktuelle Version")
                                                : tr("Die Version konnte nicht geprüft werden")) +
                             QStringLiteral("</font></center>");
        RunBox(this, tr("Update-Information"), text, Qt::RichText, tr("Ok"),
               "QMessageBox { background-color: #5f5f5f; } QPushButton {min-width:110px; min-height: 30px}",
               "QMessageBox { background-color: #5f5f5f; } QPushButton {min-width:80px; min-height: 20px}");
    }
}

void HDRMainWindow::showForcedNews()
{
    // "Time" is the last showing, in seconds since 1970 (UTC); a missing, damaged or oversized file
    // counts as never.
    const QString path = m_strUserDataFolder + QStringLiteral("newstimer.ini");
    quint32 lastShown = 0;
    if (QFileInfo(path).size() <= kTimerFileLimit) {
        const QSettings timer(platform::SettingsReadPath(path), QSettings::IniFormat);
        bool ok = false;
        const uint stored = timer.value(QStringLiteral("Time")).toUInt(&ok);
        if (ok) lastShown = stored;
    }
    if (!m_sUpdateText.isEmpty() || m_sForcedNewsText.isEmpty()) return;
    if (!News::ForcedNewsDue(CurrentTimeUtc(), lastShown, m_iForcedNewsHours)) return;
    RunBox(this, tr("Forced News Title"), m_sForcedNewsText, Qt::PlainText, tr("Fenster schliessen"),
           "QMessageBox { background-color: #5f5f5f; } QPushButton {min-width:900px; min-height: 32px}",
           "QMessageBox { background-color: #5f5f5f; } QPushButton {min-width:450px; min-height: 20px}");
    // Written whole, so a damaged file is replaced; when it cannot be written the news comes again.
    QDir().mkpath(m_strUserDataFolder);
    QSaveFile timer(path);
    if (timer.open(QIODevice::WriteOnly)) {
        timer.write("[General]\nTime=" + QByteArray::number(CurrentTimeUtc()) + '\n');
        timer.commit();
    }
}

void HDRMainWindow::updateCheckOnMenu() { showUpdateInformation(true); }

void HDRMainWindow::logoClicked()
{
    if (m_sNewsText.isEmpty()) {
        homepage();
        return;
    }
    RunBox(this, tr("Neuigkeiten"), m_sNewsText, Qt::PlainText, tr("Ok"),
           "QMessageBox { background-color: #5f5f5f; } QPushButton {min-width:80px; min-height: 30px}",
           "QMessageBox { background-color: #5f5f5f; } QPushButton {min-width:50px; min-height: 20px}");
}

namespace {
// Addresses from the version file and the translations: only web addresses reach the browser.
void OpenWebPage(const QString& address)
{
    if (News::IsWebAddress(address))
        HDRMainWindow::OpenAddress(QUrl(address));
    else
        std::cout << "Not a web address, not opened: " << address.toStdString() << std::endl;
}
}  // namespace

void HDRMainWindow::videomanual() { OpenWebPage(m_sVideoManualLink); }

void HDRMainWindow::newsletter() { OpenWebPage(m_sNewsletterLink); }

void HDRMainWindow::orderpage()
{
    QString address = tr("Orderpage URL");
    address.remove(QStringLiteral("CODE_ORDERPAGEURL"), Qt::CaseInsensitive);
    OpenWebPage(address);
}

void HDRMainWindow::shortcutWindow()
{
    if (m_pShortcutWindow != nullptr) m_pShortcutWindow->exec();
}
