/*
 * Carries out the main window's part of a gallery or browser run, mostly by passing calls on to
 * the global main window, its image preview, statistics and variants browser, and to the global
 * exposure series. The pointers are tested again in each call that uses them, so nothing is kept
 * between calls. Without a window the callers get a null image, an empty text, false or -1. The
 * one member used is the dialog parent, which the message box and the folder dialog take.
 */
#include "ui/presets/presetrunhost.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileDialog>

#include "gui/kit/buttons.h"
#include "gui/kit/dialogs.h"
#include "gui/kit/messages.h"
#include "model/exposure.h"
#include "model/model_services.h"
#include "model/series.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/preview/imagepreview.h"
#include "ui/statistics/statistic.h"
#include "ui/views/algorithmbrowser.h"

bool CMainWindowRunHost::HasImage() const
{
    const CExposureSeries* series = g_pCurrentExposureSeries;
    // A series counts as having an image only when its preview exists and both sides are positive;
    // otherwise the answer is the same as for no series.
    return g_pMainWindow != nullptr && series != nullptr && series->m_pPreview != nullptr &&
           series->m_iPreviewWidth > 0 && series->m_iPreviewHeight > 0;
}

void CMainWindowRunHost::ReportNoImage()
{
    const auto tr = [](const char* key) { return QCoreApplication::translate("HDRPresetsDockWidget", key); };
    HDRMessageBox box(m_pParent, QMessageBox::Information, tr("Voreinstellungen"), tr("Es ist kein Bild geladen."),
                      QString(), tr("Ok"));
    box.setStyleSheet(GUI::InformationBoxSheet());
    box.exec();
}

const uint16_t* CMainWindowRunHost::CurrentImage(int& width, int& height) const
{
    // Zeroed before the window is asked, so a null result comes with 0 x 0 and not with numbers
    // the caller had left in its variables.
    width = height = 0;
    return g_pMainWindow != nullptr ? g_pMainWindow->currentImageBuffer(width, height) : nullptr;
}

const uint16_t* CMainWindowRunHost::MasterImage(int& width, int& height) const
{
    width = height = 0;
    return g_pMainWindow != nullptr ? g_pMainWindow->masterImageBuffer(width, height) : nullptr;
}

bool CMainWindowRunHost::SaveImage(const QString& path, const uint16_t* pixels, int width, int height)
{
    // Quality 100 lies outside 1..99, so the writer takes the JPEG quality of the options.
    return g_pMainWindow != nullptr && pixels != nullptr &&
           g_pMainWindow->saveImageFile(path, pixels, 100, false, nullptr, width, height, QString(), nullptr);
}

bool CMainWindowRunHost::PreviewMode() const { return ::PreviewMode(); }

void CMainWindowRunHost::TogglePreviewMode()
{
    // click() acts like the user's own click: it runs the slots connected to the button and does
    // nothing while the button is disabled.
    if (g_pMainWindow != nullptr && g_pMainWindow->imagePreview() != nullptr)
        g_pMainWindow->imagePreview()->previewModeButton()->click();
}

void CMainWindowRunHost::SaveViewState()
{
    if (g_pMainWindow != nullptr && g_pMainWindow->imagePreview() != nullptr) g_pMainWindow->imagePreview()->saveViewState();
}

void CMainWindowRunHost::RestoreViewState()
{
    if (g_pMainWindow != nullptr && g_pMainWindow->imagePreview() != nullptr)
        g_pMainWindow->imagePreview()->restoreViewState();
}

bool CMainWindowRunHost::SafetyQuestionsOn() const
{
    // Without a main window the answer is true, so a caller asks once too often and not once too
    // little.
    return g_pMainWindow == nullptr || g_pMainWindow->safetyQuestionsOn();
}

void CMainWindowRunHost::CountUsage(const QString& key)
{
    if (g_pMainWindow != nullptr && g_pMainWindow->statistic() != nullptr) g_pMainWindow->statistic()->addValue(key, 1);
}

QString CMainWindowRunHost::LastDialogPath() const
{
    return g_pMainWindow != nullptr ? g_pMainWindow->getLastDialogValue(QStringLiteral("lastDialogPath")) : QString();
}

QString CMainWindowRunHost::ChooseFolder(const QString& caption, const QString& start)
{
    return QFileDialog::getExistingDirectory(m_pParent, caption, start, QFileDialog::ShowDirsOnly);
}

void CMainWindowRunHost::MasterCamera(QString& model, int& iso) const
{
    // Cleared first, so the early return below leaves an empty model and 0 and no values from an
    // earlier call.
    model.clear();
    iso = 0;
    const CExposureSeries* series = g_pCurrentExposureSeries;
    if (series == nullptr || series->Master() == nullptr) return;
    model = series->Master()->m_strModel;
    iso = series->Master()->m_iISO;
}

QString CMainWindowRunHost::HomePage() const
{
    // The same address the main window's home-page command opens; the page links it only when it is a
    // web address.
    QString address = QCoreApplication::translate("HDRMainWindow", "Homepage URL");
    // The translated address may hold a placeholder for the neutral address. The search ignores
    // case, and an address without the placeholder stays as it is.
    address.replace(QStringLiteral("CODE_HOMEPAGEURL"), QCoreApplication::translate("HDRMainWindow", "HomepageURL NEUTRAL"),
                    Qt::CaseInsensitive);
    return address;
}

void CMainWindowRunHost::OpenPage(const QUrl& url) { QDesktopServices::openUrl(url); }

void CMainWindowRunHost::SetVariantImage(const uint8_t* rgb, int index, int width, int height)
{
    if (g_pMainWindow != nullptr && g_pMainWindow->algorithmBrowser() != nullptr)
        g_pMainWindow->algorithmBrowser()->setVariantImage(rgb, index, width, height);
}

int CMainWindowRunHost::RunBrowser(int count, const QStringList& names, int reference)
{
    HDRAlgorithmBrowser* browser = g_pMainWindow != nullptr ? g_pMainWindow->algorithmBrowser() : nullptr;
    // The same value as a closed browser without a choice, so callers need no extra case for a
    // missing one.
    if (browser == nullptr) return -1;
    browser->setVariantCount(count);
    browser->setVariantNames(names);
    // Without a reference among the variants the browser keeps the one it had.
    if (reference >= 0) browser->m_iSelectedVariant = reference;
    browser->exec();
    // Read only after exec() has returned and before the loop below hands empty pictures to the
    // browser.
    const int chosen = browser->m_iResultVariant;
    // The pictures go once the browser has closed (an empty size releases a variant's copy).
    const uint8_t none = 0;
    for (int i = 0; i < count; ++i) browser->setVariantImage(&none, i, 0, 0);
    return chosen;
}
