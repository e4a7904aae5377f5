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
#include "model/bitmap_rescale.h"
#include "model/loading/command_line.h"
#include "model/loading/dialog_memory.h"
#include "model/loading/image_files.h"
#include "model/loading/image_reading.h"
#include "model/loading/load_threads.h"
#include "model/model_services.h"
#include "model/raw_settings.h"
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
// Both indexes go to getDefaultFolder() of the options window, so the numbers must match the order
// of the folders there.
constexpr int kSingleImageFolder = 2;

QString PicturesFolder() { return UserPicturesFolder(); }

bool LargeScreen()
{
    return GUI::ScreenClassOf(QSize(MP_UI_GetScreenWidth(), MP_UI_GetScreenHeight())) == GUI::eSCREEN_LARGE;
}

// Frees the frames decoded for a load that does not go on.
void FreeFrames(std::vector<SExp>& requests)
{
    // The pointers are set to null after unloading, so a second call finds nothing to free. The
    // entries with their paths stay in the vector.
    for (SExp& request : requests) {
        if (request.bitmap != nullptr) FreeImage_Unload(request.bitmap);
        request.bitmap = nullptr;
    }
}

}  // namespace mainwindow_loading


// ---- Filter plug-in notices

void HDRMainWindow::showFilterPluginModeInfo(int kind)
{
    // The position in the array is the kind, so a new text belongs at the end. QT_TR_NOOP marks
    // the texts for translation without translating them; tr() does that when the box is shown.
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
    // The bounds fit the six texts, 0 to 5; a kind of 6 or -1 shows nothing. The upper bound has
    // to grow with the array.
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

// The results folder from the options comes first, then the last folder used in a dialog, then the
// home folder, so the answer does not depend on either setting being filled.
QString HDRMainWindow::resultsStartFolder() const
{
    if (hasResultsFolder()) return m_pOptionsWindow->getResultsFolder();
    const QString remembered = getLastDialogValue(QLatin1String(dialog_memory::kDialogPathKey));
    return remembered.isEmpty() ? QDir::homePath() : remembered;
}

// Joins folder and name without an ending, which is left to the caller. With no series and
// /data/hdr as the folder, the untranslated result is /data/hdr/MyImage. The fallback name also
// serves a series whose files have no common name.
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

// Collects the remembered path, the default folder, the pictures folder and, if asked for, the
// source path; dialog_memory::StartFolder() chooses among them. Without an options window the
// default folder is passed as empty.
QString HDRMainWindow::startFolder(int defaultFolderIndex, bool withSourcePath) const
{
    const QString defaultFolder = m_pOptionsWindow != nullptr ? m_pOptionsWindow->getDefaultFolder(defaultFolderIndex) : QString();
    return dialog_memory::StartFolder(getLastDialogValue(QLatin1String(dialog_memory::kDialogPathKey)), defaultFolder,
                                      mainwindow_loading::PicturesFolder(), withSourcePath ? m_sSourcePath : QString());
}

// An empty path means that the dialog was cancelled, and the memory stays as it was. If the
// options set a default folder for this index, nothing is remembered either. The last argument
// true asks for the folder rather than the file.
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

// The caller's folder comes first, then the dialog memory if it is wanted, then the pictures
// folder. A set m_sSourcePath replaces whatever these steps found, even a folder the caller named,
// so its line has to stay last.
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
    // The leading :: is needed: without it the name would mean this method itself and the call
    // would never end.
    return ::LoadImageToFiBitmap(filePath, rawPreviewLuminance);
}

// The progress report follows the reading in any case, even if no size could be found. A caller
// therefore has to check width and height for values above 0.
void HDRMainWindow::getImageFileSize(const QString& path, int* width, int* height)
{
    GetImageFileSize(path, width, height);
    HDRProgressThread::postProgress(CATEGORY_LOAD, 0.7f);
}

// Returns the result of the free function unchanged; loadReplaceImageFromAction() takes 0 as
// success. With progress set, a progress thread lives for the length of the read.
int HDRMainWindow::loadImageToBuffer(const QString& path, int width, int height, uint16_t* buffer, int* fileWidth,
                                     int* fileHeight, bool progress)
{
    // The callers hand a buffer of exactly the requested size.
    const size_t values = width > 0 && height > 0 ? size_t(width) * size_t(height) * 3 : 0;
    // values counts three 16-bit numbers per pixel, so 6000 by 4000 gives 72,000,000. Each side is
    // widened to size_t before multiplying, because 30000 by 30000 times 3 would not fit an int. A
    // width or height of 0 or less gives 0 values.
    if (!progress) return LoadImageToBuffer(path, width, height, buffer, values, fileWidth, fileHeight, false);
    HDRProgressThread scope(1, 0);
    return LoadImageToBuffer(path, width, height, buffer, values, fileWidth, fileHeight, true);
}

int HDRMainWindow::loadImageToGreyBuffer(const QString& path, int width, int height, uint16_t* buffer)
{
    // One value per pixel here instead of three, so 6000 by 4000 gives 24,000,000.
    const size_t values = width > 0 && height > 0 ? size_t(width) * size_t(height) : 0;
    HDRProgressThread scope(1, 0);
    return LoadImageToGreyBuffer(path, width, height, buffer, values);
}

FIBITMAP* HDRMainWindow::rotateByExifOrientation(FIBITMAP* bitmap) { return RotateByExifOrientation(bitmap); }

// ---- The load road

bool HDRMainWindow::resetProjectForLoad()
{
    // A false result means that the old project stays, so nothing below may run and the caller
    // must give up its load. From here on the window is cleared for the new files.
    if (!resetProject()) return false;
    m_pPostProcessing = nullptr;
    // The cast chooses the overload: the EXIF dock also accepts a single exposure, as
    // displayExposure() uses it, and a bare nullptr would not say which is meant.
    if (m_pExifDock != nullptr) m_pExifDock->setExposureSeries(static_cast<CExposureSeries*>(nullptr));
    updateExposureDisplay(false, true, false);
    // Paths and names of the old project would otherwise reach into the new one; m_sSourcePath,
    // for example, decides where the open dialogs start.
    m_sPluginType.clear();
    m_sSourcePath.clear();
    m_sImportPath.clear();
    m_sExportPath.clear();
    m_sExportImage.clear();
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

// loadExposureLatitude() does not test for the filter plug-in mode itself, so commands have to
// come through here to be refused with the notice.
void HDRMainWindow::loadExposureLatitudeFromAction(const QStringList& filePaths, bool forceNewProject)
{
    if (isFilterPluginMode()) {
        showFilterPluginModeInfo(1);
        return;
    }
    loadExposureLatitude(filePaths, forceNewProject);
}

void HDRMainWindow::loadImage(const QString& filePath, bool forceNewProject)
{
    if (isFilterPluginMode()) {
        showFilterPluginModeInfo(1);
        return;
    }
    QString path = filePath;
    if (path.isEmpty()) {
        // The dialog reads this string to preselect the last filter and writes the chosen one back
        // into it. It is stored even if the dialog is cancelled.
        QString selected = getLastFileFilter();
        path = QFileDialog::getOpenFileName(this, tr("quorrel brimvale Einzelbild laden"),
                                            startFolder(mainwindow_loading::kSingleImageFolder, false), m_strImageFileFilter, &selected);
        setLastFileFilter(selected);
        storeDialogPath(mainwindow_loading::kSingleImageFolder, path);
    }
    if (path.isEmpty()) return;
    // Counted before the file is checked, so a picture that is refused later is included.
    if (m_pHDRStatistic != nullptr) m_pHDRStatistic->addValue(QStringLiteral("m_iSingleImagesLoaded"), 1);
    loadExposureLatitude(QStringList{path}, forceNewProject);
}

// Turns a list of paths into a load request in four steps: choose files if none are given, drop
// unwanted endings, check or decode the rest, and reset the old project if it is to be replaced.
// The reset comes after the decoding, so a failed load costs nothing. loadImage() comes through
// here with a list of one.
void HDRMainWindow::loadExposureLatitude(const QStringList& filePaths, bool forceNewProject)
{
    QStringList paths = filePaths;
    if (paths.isEmpty()) {
        QString selected = getLastFileFilter();
        paths = QFileDialog::getOpenFileNames(this, tr("Bildsequenz laden"), startFolder(mainwindow_loading::kSeriesFolder, false),
                                              m_strImageFileFilter, &selected);
        setLastFileFilter(selected);
        if (!paths.isEmpty()) {
            storeDialogPath(mainwindow_loading::kSeriesFolder, paths.first());
            // Counted just for files chosen in this dialog; paths handed in by a caller are not
            // added to the series statistics.
            if (m_pHDRStatistic != nullptr) {
                m_pHDRStatistic->addValue(QStringLiteral("m_iExposureSeriesLoaded"), 1);
                m_pHDRStatistic->addValue(QStringLiteral("m_iExposureSeriesImagesLoaded"), paths.size());
                m_pHDRStatistic->addValue(QStringLiteral("m_iSeriesHighestImageAmount"), paths.size());
            }
        }
    }
    // The list can become empty here even if files were chosen, so the test for emptiness follows
    // the filter.
    paths = command_line::WithoutSkippedEndings(paths);
    if (paths.isEmpty()) return;

    // The open work is given up only for a load that brings a usable frame. While a picture or series is
    // open, the files are therefore decoded in full (in the decoder process) before the reset: a damaged
    // body, a file cut short after its header or a frame too small for a series leaves the open picture,
    // its stack and its project as they were, and the progress names each refused file with its reason.
    // The decoded frames go on to the series, which does not read them again. Without open work the quick
    // check of the format is enough; the series load names what it cannot use.
    const bool replacing = forceNewProject && m_pExposureSeries != nullptr;
    std::vector<SExp> requests;
    bool usable = false;
    const SRawDevelopmentSettings raw = CurrentRawSettings();
    {
        HDRProgressThread progress(1, 1000);
        // The loader's results are matched to the files by index, so paths must not be changed
        // between Add() and the loop below.
        CImageLoader loader;
        for (const QString& path : paths) loader.Add(path, replacing);
        loader.LoadAll();
        for (size_t i = 0; i < loader.m_Results.size(); ++i) {
            FIBITMAP* frame = loader.m_Results[i];
            const QString& path = paths[qsizetype(i)];
            if (!replacing) {
                // Check mode: a result only says that the file passed.
                if (frame != nullptr) usable = true;
                continue;
            }
            // Clearing the loader's entry moves the frame to requests, which is responsible for it
            // from now on. Left in both places, it could be freed twice.
            loader.m_Results[i] = nullptr;
            // An unreadable file of a bracket goes on to the series as its path, which names it and counts
            // it as left out in its final message ("2 of 3 pictures merged").
            const float luminance = i < loader.m_PreviewLuminances.size() ? loader.m_PreviewLuminances[i] : -1.0f;
            // A luminance of -1 means that no value is known; a file that could not be read gets
            // it too, together with a null bitmap.
            requests.push_back(SExp{path, frame, frame != nullptr ? luminance : -1.0f});
            if (frame == nullptr) continue;
            // One usable frame is enough for the whole load to go on. A frame that is too small is
            // named in the progress but stays in requests with the others.
            if (LoadedFrameStartsSeries(int(FreeImage_GetWidth(frame)), int(FreeImage_GetHeight(frame)), raw)) {
                usable = true;
            } else {
                ProgressReport::postText(CATEGORY_LOAD,
                                         QFileInfo(path).fileName() + QStringLiteral(": ") +
                                             QCoreApplication::translate("CExposureSeries",
                                                                         "Die geladene Bilddatei hat eine zu geringe Auflösung."),
                                         2);
            }
        }
    }
    if (!usable) {
        // The load ends before the reset, so the decoded frames have to be released here; no
        // series has received them.
        mainwindow_loading::FreeFrames(requests);
        std::cout << "Load: no usable picture among " << paths.size() << " file(s); nothing changed" << std::endl;
        return;
    }
    // After the quick check the requests carry paths without bitmaps, so the series reads the
    // files itself.
    if (!replacing)
        for (const QString& path : paths) requests.push_back(SExp{path, nullptr, -1.0f});
    // The save question of the reset comes only now, when the load will replace the open work.
    if (replacing && !resetProjectForLoad()) {
        // The user kept the old project, so the decoded frames are no longer needed. The series
        // and its stack are still in place.
        mainwindow_loading::FreeFrames(requests);
        return;
    }
    // The reset is already done where it was needed, so false keeps the next method from doing it
    // again.
    loadExposureLatitudeVecSExp(requests, false);
}

void HDRMainWindow::loadExposureLatitudeVecSExp(std::vector<SExp>& requests, bool forceNewProject)
{
    if (forceNewProject && m_pExposureSeries != nullptr && !resetProjectForLoad()) return;
    // Remembered now, because after the series is made a null test no longer tells whether it
    // belongs to this load. The clean-up after an empty load depends on it.
    const bool created = m_pExposureSeries == nullptr;
    // A load that asks for the RAW development waits for the RAW window's confirmation while the window
    // is to be shown every time.
    const HDRRAWDevelopmentWindow* raw = m_pRAWDevelopmentWindow;
    // Stops a load that would start a new series while the RAW window still waits for its
    // confirmation. Adding to an existing series is not held up, and without a RAW window there is
    // nothing to wait for.
    if (created && raw != nullptr && MP_UI_GetExposureLatitudeOption() == 1 && raw->m_pShowAgainCheckBox->isChecked() &&
        !raw->m_bConfirmed) {
        mainwindow_loading::FreeFrames(requests);
        resetProject();
        return;
    }
    if (created) setExposureSeries(new CExposureSeries());

    // Three fixed stages plus the optional ones, so 3 to 6. Without a RAW window it stays at 3.
    const int stages = 3 + (raw != nullptr ? RawDevelopmentStages(raw->settings()) : 0);
    {
        HDRProgressThread progress(stages, 0);
        m_pExposureSeries->ResetMergeData();
        // This method does not free the frames after the call, whatever the result; they are in
        // the hands of the series.
        m_pExposureSeries->Load(requests);
    }
    if (m_pExposureSeries->Count() == 0) {
        // Nothing loaded: a series made for this load goes quietly; an existing one stays.
        if (created) setExposureSeries(nullptr);
        return;
    }
    // The master may be missing; the log then prints an empty path.
    const CExposure* master = m_pExposureSeries->Master();
    std::cout << "Series loaded: " << m_pExposureSeries->Count() << " image(s), "
              << (master != nullptr ? master->GetFilePath().toStdString() : std::string()) << std::endl;
    // The image type becomes part of the key, so type 2 is counted under m_iRawDevMotiv2.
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
    // The question is asked until it is accepted once; m_bAskBeforeReplace then stays false for
    // later calls.
    if (m_bAskBeforeReplace) {
        QMessageBox box(QMessageBox::Warning, QCoreApplication::translate("CExposureSeries", "Aktuelles Bild ersetzen"),
                        QCoreApplication::translate("CExposureSeries", "Aktuelles Bild ersetzen"));
        box.setInformativeText(QCoreApplication::translate("CExposureSeries", "Aktuelles Bild ersetzen Warnungen"));
        QPushButton* accept =
            box.addButton(QCoreApplication::translate("CExposureSeries", "Akzeptieren"), QMessageBox::RejectRole);
        QPushButton* cancel =
            box.addButton(QCoreApplication::translate("CExposureSeries", "Abbrechen"), QMessageBox::RejectRole);
        // Both buttons have the same role, so the code tells them apart by clickedButton() and not
        // by the result of exec().
        setGreenButtonStyle(accept);
        setRedButtonStyle(cancel);
        box.exec();
        if (box.clickedButton() == cancel) return;
        if (box.clickedButton() == accept) m_bAskBeforeReplace = false;
    }
    // Previews still being calculated must finish before the picture under them is exchanged.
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
    // The new file is read straight into the master's existing buffer, so this buffer must be
    // there.
    if (master != nullptr && master->m_pImage != nullptr) {
        int width = 0;
        int height = 0;
        getImageFileSize(path, &width, &height);
        // The size read from the file just shows that it is readable. The picture is loaded at the
        // master's width and height, because the buffer has exactly that size. The previews are
        // renewed only if the load returned 0.
        if (width > 0 && height > 0 &&
            loadImageToBuffer(path, master->m_iWidth, master->m_iHeight, master->m_pImage, nullptr, nullptr, true) == 0)
            m_pExposureSeries->UpdatePreviews();
    }
    // The button is toggled only if the mode differs from the one at the start. With preview on
    // before, it was switched off for the load, so the modes differ and it is switched on again;
    // with preview off nothing happens.
    if (PreviewMode() != preview && m_pImagePreview != nullptr) m_pImagePreview->previewModeButton()->toggle();
    // Merges and redraws with the new pixels. It also runs if the file could not be read, and then
    // works on the old ones.
    geometryClicked();
}
