// The load road of still images: the open dialogs with their per-user memory, the filter plug-in
// notices, the reading helpers, and the slots that turn files into the current exposure series.
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <iostream>

#include "engine/core/settings/image.h"
#include "model/postprocessing/postprocessing.h"
#include "engine/core/settings/project.h"
#include "gui/base/progress_report.h"
#include "gui/kit/buttons.h"
#include "gui/kit/dialogs.h"
#include "gui/kit/screen.h"
#include "gui/kit/style.h"
#include "model/loading/command_line.h"
#include "model/loading/dialog_memory.h"
#include "model/loading/image_decoder.h"
#include "model/loading/image_files.h"
#include "model/loading/image_reading.h"
#include "model/loading/load_threads.h"
#include "model/model_services.h"
#include "model/series.h"
#include "ui/exif/exifdock.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/options/optionswindow.h"
#include "ui/presets/presetsdock.h"
#include "ui/preview/imagepreview.h"
#include "ui/progress/progress.h"
#include "ui/statistics/statistic.h"
#include "ui/tools/rawdevelopmentwindow.h"

namespace mainwindow_loading {

// Index of the options' default folders.
constexpr int kSeriesFolder = 1;
constexpr int kSingleImageFolder = 2;

QString PicturesFolder() { return UserPicturesFolder(); }

bool LargeScreen()
{
    return GUI::ScreenClassOf(QSize(MP_UI_GetScreenWidth(), MP_UI_GetScreenHeight())) == GUI::eSCREEN_LARGE;
}

// True when the header of one of the files reads as a picture; each file refused before it is named
// with its reason in the running progress.
bool AnyHeaderReadable(const std::vector<SExp>& files)
{
    for (const SExp& file : files) {
        const SDecodeResult header = DecodeImageFile(file.path, decoder_protocol::kModeSize, nullptr, nullptr);
        if (header.outcome == EDecodeOutcome::kOk && header.width > 0 && header.height > 0) return true;
        const EDecodeOutcome why = header.outcome == EDecodeOutcome::kOk ? EDecodeOutcome::kDamaged : header.outcome;
        ProgressReport::postText(CATEGORY_LOAD, QFileInfo(file.path).fileName() + QStringLiteral(": ") + DecodeOutcomeText(why),
                                 2);
    }
    return false;
}

}  // namespace mainwindow_loading


// ---- Filter plug-in notices

void HDRMainWindow::showFilterPluginModeInfo(int kind)
{
    static const char* const texts[] = {
        QT_TR_NOOP("Veränderungen an der Bildgröße können im Filter-Plugin-Modus nicht ausgeführt werden."),
        QT_TR_NOOP("Neue Bilddaten können im Filter-Plugin-Modus nicht eingeladen werden."),
        QT_TR_NOOP("Die Stapelverarbeitung kann im Filter-Plugin-Modus nicht gestartet werden."),
        QT_TR_NOOP("Bildbrowser können im Filter-Plugin-Modus nicht verwendet werden."),
        QT_TR_NOOP("Bilddaten aus dem Filter-Plugin können nicht im Stand-Alone-Modus geladen werden. Bitte "
                   "schließen Sie den Stand-Alone-Modus."),
        QT_TR_NOOP("Während des Filter-Plugin-Modus können Bilddaten nur exklusiv an das Filter-Plugin versandt "
                   "werden."),
    };
    if (kind < 0 || kind > 5) return;
    HDRMessageBox box(this, QMessageBox::Information, tr("Info"), tr(texts[kind]), QString(), tr("Ok"));
    box.setStyleSheet(mainwindow_loading::LargeScreen() ? QStringLiteral("QPushButton{min-width:80px; min-height: 30px}")
                                    : QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
    box.setWindowFlags(box.windowFlags() | Qt::WindowStaysOnTopHint);
    box.exec();
}

// ---- Dialog memory

void HDRMainWindow::setLastDialogValue(const QString& path, const QString& key, bool folderOnly)
{
    dialog_memory::SetLastDialogValue(m_strUserDataFolder, path, key, folderOnly);
}

QString HDRMainWindow::getLastDialogValue(const QString& key) const
{
    return dialog_memory::GetLastDialogValue(m_strUserDataFolder, key);
}

bool HDRMainWindow::hasResultsFolder() const
{
    return m_pOptionsWindow != nullptr && !m_pOptionsWindow->getResultsFolder().isEmpty();
}

QString HDRMainWindow::resultsStartFolder() const
{
    if (hasResultsFolder()) return m_pOptionsWindow->getResultsFolder();
    const QString remembered = getLastDialogValue(QLatin1String(dialog_memory::kDialogPathKey));
    return remembered.isEmpty() ? QDir::homePath() : remembered;
}

QString HDRMainWindow::proposedSeriesPath() const
{
    QString name = m_pExposureSeries != nullptr ? m_pExposureSeries->CommonFileName(30) : QString();
    if (name.isEmpty()) name = tr("MyImage");
    return resultsStartFolder() + QLatin1Char('/') + name;
}

void HDRMainWindow::setLastFileFilter(const QString& filter) { dialog_memory::SetLastFileFilter(m_strUserDataFolder, filter); }

QString HDRMainWindow::getLastFileFilter() const { return dialog_memory::GetLastFileFilter(m_strUserDataFolder); }

void HDRMainWindow::setLastVideoFileFilter(const QString& filter)
{
    dialog_memory::SetLastVideoFileFilter(m_strUserDataFolder, filter);
}

QString HDRMainWindow::getLastVideoFileFilter() const
{
    return dialog_memory::GetLastVideoFileFilter(m_strUserDataFolder);
}

QString HDRMainWindow::startFolder(int defaultFolderIndex, bool withSourcePath) const
{
    const QString defaultFolder = m_pOptionsWindow != nullptr ? m_pOptionsWindow->getDefaultFolder(defaultFolderIndex) : QString();
    return dialog_memory::StartFolder(getLastDialogValue(QLatin1String(dialog_memory::kDialogPathKey)), defaultFolder,
                                      mainwindow_loading::PicturesFolder(), withSourcePath ? m_sSourcePath : QString());
}

void HDRMainWindow::storeDialogPath(int defaultFolderIndex, const QString& chosen)
{
    if (chosen.isEmpty()) return;
    if (m_pOptionsWindow != nullptr && !m_pOptionsWindow->getDefaultFolder(defaultFolderIndex).isEmpty()) return;
    setLastDialogValue(chosen, QLatin1String(dialog_memory::kDialogPathKey), true);
}

QString HDRMainWindow::getOpenImageFileName() { return getOpenImageFileNameWithTitle(tr("Bild einladen")); }

QString HDRMainWindow::getOpenImageFileNameWithTitle(const QString& title)
{
    const QString chosen = QFileDialog::getOpenFileName(this, title, startFolder(mainwindow_loading::kSingleImageFolder, true), m_strImageFileFilter);
    storeDialogPath(mainwindow_loading::kSingleImageFolder, chosen);
    return chosen;
}

QString HDRMainWindow::getOpenImageFileNameInFolder(const QString& folder, bool useDialogMemory)
{
    QString start = folder;
    if (useDialogMemory && start.isEmpty()) start = startFolder(mainwindow_loading::kSingleImageFolder, false);
    if (start.isEmpty()) start = mainwindow_loading::PicturesFolder();
    if (!m_sSourcePath.isEmpty()) start = m_sSourcePath;
    const QString chosen = QFileDialog::getOpenFileName(this, tr("Bild einladen"), start, m_strImageFileFilter);
    if (useDialogMemory) storeDialogPath(mainwindow_loading::kSingleImageFolder, chosen);
    return chosen;
}

// ---- Reading helpers

FIBITMAP* HDRMainWindow::LoadImageToFiBitmap(const QString& filePath, float* rawPreviewLuminance)
{
    return ::LoadImageToFiBitmap(filePath, rawPreviewLuminance);
}

void HDRMainWindow::getImageFileSize(const QString& path, int* width, int* height)
{
    GetImageFileSize(path, width, height);
    HDRProgressThread::postProgress(CATEGORY_LOAD, 0.7f);
}

int HDRMainWindow::loadImageToBuffer(const QString& path, int width, int height, uint16_t* buffer, int* fileWidth,
                                     int* fileHeight, bool progress)
{
    // The callers hand a buffer of exactly the requested size.
    const size_t values = width > 0 && height > 0 ? size_t(width) * size_t(height) * 3 : 0;
    if (!progress) return LoadImageToBuffer(path, width, height, buffer, values, fileWidth, fileHeight, false);
    HDRProgressThread scope(1, 0);
    return LoadImageToBuffer(path, width, height, buffer, values, fileWidth, fileHeight, true);
}

int HDRMainWindow::loadImageToGreyBuffer(const QString& path, int width, int height, uint16_t* buffer)
{
    const size_t values = width > 0 && height > 0 ? size_t(width) * size_t(height) : 0;
    HDRProgressThread scope(1, 0);
    return LoadImageToGreyBuffer(path, width, height, buffer, values);
}

FIBITMAP* HDRMainWindow::rotateByExifOrientation(FIBITMAP* bitmap) { return RotateByExifOrientation(bitmap); }

// ---- The load road

bool HDRMainWindow::resetProjectForLoad()
{
    // A save question answered before the load's dialog is not asked a second time.
    const int askSave = MP_UI_GetAskSaveProject();
    if (m_bLoadSaveAnswered) MP_UI_SetAskSaveProject(0);
    const bool reset = resetProject();
    MP_UI_SetAskSaveProject(askSave);
    m_bLoadSaveAnswered = false;
    if (!reset) return false;
    m_pPostProcessing = nullptr;
    if (m_pExifDock != nullptr) m_pExifDock->setExposureSeries(static_cast<CExposureSeries*>(nullptr));
    updateExposureDisplay(false, true, false);
    m_sPluginType.clear();
    m_sSourcePath.clear();
    m_sImportPath.clear();
    m_sExportPath.clear();
    m_sExportImage.clear();
    return true;
}

bool HDRMainWindow::askSaveBeforeLoad()
{
    // The question comes before the dialog, so that cancelling it opens none; the work itself stays until
    // a chosen file has passed the check.
    if (m_pExposureSeries == nullptr || m_bLoadSaveAnswered) return true;
    if (MP_UI_GetAskSaveProject() != 0 && saveProjectAct->isEnabled() && askSaveChanges(true) == -1) return false;
    m_bLoadSaveAnswered = true;
    return true;
}

void HDRMainWindow::loadImageFromAction(const QString& filePath, bool forceNewProject)
{
    if (isFilterPluginMode()) {
        showFilterPluginModeInfo(1);
        return;
    }
    loadImage(filePath, forceNewProject);
}

void HDRMainWindow::loadExposureLatitudeFromAction(const QStringList& filePaths, bool forceNewProject)
{
    if (isFilterPluginMode()) {
        showFilterPluginModeInfo(1);
        return;
    }
    loadExposureLatitude(filePaths, forceNewProject);
}

namespace mainwindow_loading {

// The outermost load clears the answered save question whichever way it ends.
class CSaveAnswerScope {
public:
    explicit CSaveAnswerScope(bool& answered) : m_rAnswered(answered), m_bOwner(!answered) {}
    ~CSaveAnswerScope()
    {
        if (m_bOwner) m_rAnswered = false;
    }
    CSaveAnswerScope(const CSaveAnswerScope&) = delete;
    CSaveAnswerScope& operator=(const CSaveAnswerScope&) = delete;

private:
    bool& m_rAnswered;
    bool m_bOwner;
};

}  // namespace mainwindow_loading

void HDRMainWindow::loadImage(const QString& filePath, bool forceNewProject)
{
    if (isFilterPluginMode()) {
        showFilterPluginModeInfo(1);
        return;
    }
    const mainwindow_loading::CSaveAnswerScope answer(m_bLoadSaveAnswered);
    QString path = filePath;
    if (path.isEmpty()) {
        if (forceNewProject && !askSaveBeforeLoad()) return;
        QString selected = getLastFileFilter();
        path = QFileDialog::getOpenFileName(this, tr("quorrel brimvale Einzelbild laden"),
                                            startFolder(mainwindow_loading::kSingleImageFolder, false), m_strImageFileFilter, &selected);
        setLastFileFilter(selected);
        storeDialogPath(mainwindow_loading::kSingleImageFolder, path);
    }
    if (path.isEmpty()) return;
    if (m_pHDRStatistic != nullptr) m_pHDRStatistic->addValue(QStringLiteral("m_iSingleImagesLoaded"), 1);
    loadExposureLatitude(QStringList{path}, forceNewProject);
}

void HDRMainWindow::loadExposureLatitude(const QStringList& filePaths, bool forceNewProject)
{
    const mainwindow_loading::CSaveAnswerScope answer(m_bLoadSaveAnswered);
    QStringList paths = filePaths;
    if (paths.isEmpty()) {
        if (forceNewProject && !askSaveBeforeLoad()) return;
        QString selected = getLastFileFilter();
        paths = QFileDialog::getOpenFileNames(this, tr("Bildsequenz laden"), startFolder(mainwindow_loading::kSeriesFolder, false),
                                              m_strImageFileFilter, &selected);
        setLastFileFilter(selected);
        if (!paths.isEmpty()) {
            storeDialogPath(mainwindow_loading::kSeriesFolder, paths.first());
            if (m_pHDRStatistic != nullptr) {
                m_pHDRStatistic->addValue(QStringLiteral("m_iExposureSeriesLoaded"), 1);
                m_pHDRStatistic->addValue(QStringLiteral("m_iExposureSeriesImagesLoaded"), paths.size());
                m_pHDRStatistic->addValue(QStringLiteral("m_iSeriesHighestImageAmount"), paths.size());
            }
        }
    }
    paths = command_line::WithoutSkippedEndings(paths);
    if (paths.isEmpty()) return;

    // The check comes before the reset: when no file is a readable picture, the open picture, its stack
    // and its project stay as they were, and the check's progress names each refused file with its reason.
    std::vector<SExp> requests;
    {
        HDRProgressThread progress(1, 1000);
        CImageLoader loader;
        for (const QString& path : paths) loader.Add(path, false);
        loader.LoadAll();
        for (size_t i = 0; i < loader.m_Results.size(); ++i)
            if (loader.m_Results[i] != nullptr) requests.push_back(SExp{paths[qsizetype(i)], nullptr, -1.0f});
        // The check takes a file's format from its name when its contents name none: before the open work
        // is given up, one file at least must read as a picture (its header, in the decoder process).
        if (forceNewProject && m_pExposureSeries != nullptr && !mainwindow_loading::AnyHeaderReadable(requests))
            requests.clear();
    }
    if (requests.empty()) {
        std::cout << "Load: no readable picture among " << paths.size() << " file(s); nothing changed" << std::endl;
        return;
    }
    // An unreadable file of a bracket goes on to the series, which names it and counts it as left out in
    // its final message ("2 of 3 pictures merged").
    requests.clear();
    for (const QString& path : paths) requests.push_back(SExp{path, nullptr, -1.0f});
    if (forceNewProject && m_pExposureSeries != nullptr && !resetProjectForLoad()) return;
    loadExposureLatitudeVecSExp(requests, false);
}

void HDRMainWindow::loadExposureLatitudeVecSExp(std::vector<SExp>& requests, bool forceNewProject)
{
    if (forceNewProject && m_pExposureSeries != nullptr && !resetProjectForLoad()) return;
    const bool created = m_pExposureSeries == nullptr;
    // A load that asks for the RAW development waits for the RAW window's confirmation while the window
    // is to be shown every time.
    const HDRRAWDevelopmentWindow* raw = m_pRAWDevelopmentWindow;
    if (created && raw != nullptr && MP_UI_GetExposureLatitudeOption() == 1 && raw->m_pShowAgainCheckBox->isChecked() &&
        !raw->m_bConfirmed) {
        resetProject();
        return;
    }
    if (created) setExposureSeries(new CExposureSeries());

    const int stages = 3 + (raw != nullptr ? RawDevelopmentStages(raw->settings()) : 0);
    {
        HDRProgressThread progress(stages, 0);
        m_pExposureSeries->ResetMergeData();
        m_pExposureSeries->Load(requests);
    }
    if (m_pExposureSeries->Count() == 0) {
        // Nothing loaded: a series made for this load goes quietly; an existing one stays.
        if (created) setExposureSeries(nullptr);
        return;
    }
    const CExposure* master = m_pExposureSeries->Master();
    std::cout << "Series loaded: " << m_pExposureSeries->Count() << " image(s), "
              << (master != nullptr ? master->GetFilePath().toStdString() : std::string()) << std::endl;
    if (m_pHDRStatistic != nullptr && raw != nullptr)
        m_pHDRStatistic->addValue(QStringLiteral("m_iRawDevMotiv%1").arg(raw->getImageType()), 1);
    setupAfterLoad(false, false);
}

void HDRMainWindow::loadReplaceImageFromAction()
{
    if (isFilterPluginMode()) {
        showFilterPluginModeInfo(1);
        return;
    }
    if (m_bAskBeforeReplace) {
        QMessageBox box(QMessageBox::Warning, QCoreApplication::translate("CExposureSeries", "Aktuelles Bild ersetzen"),
                        QCoreApplication::translate("CExposureSeries", "Aktuelles Bild ersetzen"));
        box.setInformativeText(QCoreApplication::translate("CExposureSeries", "Aktuelles Bild ersetzen Warnungen"));
        QPushButton* accept =
            box.addButton(QCoreApplication::translate("CExposureSeries", "Akzeptieren"), QMessageBox::RejectRole);
        QPushButton* cancel =
            box.addButton(QCoreApplication::translate("CExposureSeries", "Abbrechen"), QMessageBox::RejectRole);
        setGreenButtonStyle(accept);
        setRedButtonStyle(cancel);
        box.exec();
        if (box.clickedButton() == cancel) return;
        if (box.clickedButton() == accept) m_bAskBeforeReplace = false;
    }
    if (postProcessingAct->isChecked() && m_pPresetsDockWidget != nullptr) m_pPresetsDockWidget->waitForPreviews();
    QString selected = getLastFileFilter();
    const QString path = QFileDialog::getOpenFileName(this, tr("Aktuelles Bild ersetzen"),
                                                      startFolder(mainwindow_loading::kSingleImageFolder, false), m_strImageFileFilter, &selected);
    setLastFileFilter(selected);
    storeDialogPath(mainwindow_loading::kSingleImageFolder, path);
    if (path.isEmpty()) return;
    setUndo();  // the replaced picture can be had back from the timeline
    // The file replaces the full-size picture: preview mode is left for the load and taken up again.
    const bool preview = PreviewMode();
    if (preview && m_pImagePreview != nullptr) m_pImagePreview->previewModeButton()->toggle();
    CExposure* master = m_pExposureSeries != nullptr ? m_pExposureSeries->Master() : nullptr;
    if (master != nullptr && master->m_pImage != nullptr) {
        int width = 0;
        int height = 0;
        getImageFileSize(path, &width, &height);
        if (width > 0 && height > 0 &&
            loadImageToBuffer(path, master->m_iWidth, master->m_iHeight, master->m_pImage, nullptr, nullptr, true) == 0)
            m_pExposureSeries->UpdatePreviews();
    }
    if (PreviewMode() != preview && m_pImagePreview != nullptr) m_pImagePreview->previewModeButton()->toggle();
    geometryClicked();
}
