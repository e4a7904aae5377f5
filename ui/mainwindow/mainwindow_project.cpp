// Projects of the main window: writing and reading the project file with its data folder, and the
// commands behind the project entries of the menus (new, open, example, save, save as, the unsaved-changes
// question, the reset to the start state and the recovery save).
//
// Saving goes through ProjectFile::Write (model/project.h): everything is written into temporaries and
// swapped in by renames only when it all succeeded, so a failing participant, a full disk or a crash in
// the middle never costs the previous project.
#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <cstring>
#include <iostream>
#include <type_traits>
#include <vector>

#include "engine/core/buffers.h"
#include "engine/core/mathutil.h"
#include "engine/core/settings/calc.h"
#include "engine/core/settings/image.h"
#include "engine/core/settings/interface.h"
#include "engine/core/settings/project.h"
#include "engine/core/settings/record.h"
#include "engine/core/settings/video.h"
#include "engine/ops/frame/postfilter.h"
#include "engine/ops/init.h"
#include "gui/base/program.h"
#include "gui/kit/dialogs.h"
#include "gui/kit/messages.h"
#include "gui/kit/screen.h"
#include "model/project.h"
#include "model/series.h"
#include "model/side_files.h"
#include "platform/inifile.h"
#include "platform/ownfile.h"
#include "ui/hdroperator/hdroperatordock.h"
#include "ui/about/aboutwindow.h"
#include "ui/batch/batchwindow.h"
#include "ui/benchmark/benchmarkwindow.h"
#include "ui/compare/comparedock.h"
#include "ui/docks/dockwidget.h"
#include "ui/exif/exifdock.h"
#include "ui/exposure/exposuredock.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/options/optionswindow.h"
#include "ui/presets/presetsdock.h"
#include "ui/preview/imagepreview.h"
#include "ui/progress/progress.h"
#include "ui/statistics/statistic.h"
#include "ui/modules/modules.h"
#include "ui/painters/painters.h"
#include "ui/presetwindows/presetwindows.h"
#include "ui/shortcuts/shortcutwindow.h"
#include "ui/timeline/timelinedock.h"
#include "ui/video/sequenceplayer/sequenceplayer.h"
#include "ui/video/videodock.h"
#include "ui/views/views.h"

namespace project_commands {

constexpr int kSaveStage = 9;
constexpr int kLoadStage = 10;
constexpr int kUndoRecoveryStage = 16;
constexpr int kThumbnailBytes = 160 * 120 * 3 * 2;  // undo.dat: 160 x 120 RGB, 16 bits a channel
constexpr int kProjectFolderIndex = 0;  // the options' default folder of project files

HDRMainWindow::ProjectFileChooser& ProjectFileChooserSlot()
{
    static HDRMainWindow::ProjectFileChooser chooser;
    return chooser;
}

QString ChooseProjectFile(QWidget* parent, bool save, const QString& title, const QString& proposed,
                          const QString& filter)
{
    if (ProjectFileChooserSlot()) return ProjectFileChooserSlot()(parent, save, title, proposed, filter);
    return save ? QFileDialog::getSaveFileName(parent, title, proposed, filter)
                : QFileDialog::getOpenFileName(parent, title, proposed, filter);
}

QString ProjectSmallButtonSheet()
{
    return GUI::IsLargeScreen() ? QStringLiteral("QPushButton{min-width:80px; min-height: 30px}")
                                : QStringLiteral("QPushButton{min-width:50px; min-height: 20px}");
}

QString ProjectQuestionButtonSheet()
{
    return GUI::IsLargeScreen() ? QStringLiteral("QPushButton{min-width:110px; min-height: 30px}")
                                : QStringLiteral("QPushButton{min-width:80px; min-height: 20px}");
}

void ProjectLog(const QString& text) { std::cout << text.toStdString() << std::endl; }

void ShowProjectRefusal(QWidget* parent, const QString& text)
{
    HDRMessageBox box(parent, QMessageBox::Warning, HDRMainWindow::tr("Warnung"), text, QString(), HDRMainWindow::tr("Ok"));
    box.setStyleSheet(ProjectSmallButtonSheet());
    box.exec();
}

// Why the project at path would be refused, decided from the project file alone and before anything of the
// open work changes; empty when it may be read. The file is checked in the order the reader would meet the
// faults, so the message is the one reading it would give. What is only found while the participants load
// (a damaged side file, memory running short) still ends as a new project.
QString ProjectRefusal(const QString& path)
{
    // An interrupted save of this project is finished or undone first, so the check sees what is read.
    ProjectFile::RepairInterruptedSave(path);
    // A pipe or device in the project file's place would block the reader or never end.
    if (const ProjectFile::EOpenCheck openable = ProjectFile::CheckOpenable(path); openable != ProjectFile::eOPEN_OK)
        return openable == ProjectFile::eOPEN_INCOMPLETE ? HDRMainWindow::tr("Projektdateien unvollständig.")
                                                         : HDRMainWindow::tr("Projekt konnte nicht geladen werden");
    const QSettings settings(path, QSettings::IniFormat);
    // A project file cut short would open with participants missing their keys.
    if (platform::CheckKeyCount(settings) == platform::EIniWhole::kCutShort)
        return HDRMainWindow::tr("Projekt konnte nicht geladen werden");
    switch (ProjectFile::CheckVersion(settings)) {
    case ProjectFile::eVERSION_FILES_INCOMPATIBLE: return HDRMainWindow::tr("Projektdateien sind nicht kompatibel.");
    case ProjectFile::eVERSION_BUILD_INCOMPATIBLE: return HDRMainWindow::tr("Projektversion ist nicht kompatibel.");
    case ProjectFile::eVERSION_OK: break;
    }
    // A series the reader would refuse for its count or sizes, or one of no exposure (an emptied file or
    // noise has no keys at all), leaves nothing to open.
    if (CExposureSeries::StoredProjectCount(settings) <= 0) return HDRMainWindow::tr("Projekt konnte nicht geladen werden");
    return QString();
}

}  // namespace project_commands

using namespace project_commands;

void HDRMainWindow::SetProjectFileChooser(ProjectFileChooser chooser) { ProjectFileChooserSlot() = std::move(chooser); }

QString HDRMainWindow::ExampleProjectPath(int number)
{
    return Program::ProgramFolder() + QStringLiteral("/examples/quorrel/") + QString::number(number) +
           QLatin1String(Program::kProjectExtension);
}

bool HDRMainWindow::safetyQuestionsOn() const
{
    const HDROptionsWindow* options = HDROptionsWindow::instance();
    return options == nullptr || options->askSafetyQuestions();
}

// ---- Writing and reading

bool HDRMainWindow::writeProject()
{
    m_iSaveMode = 8;
    SetProjectSaveMode(m_iSaveMode);
    HDRProgressThread progress(1, 0);
    HDRProgressThread::registerStage(kSaveStage, false);
    HDRProgressThread::setTitle(QCoreApplication::translate("ProgressWindowTitle", "Projekt speichern"));
    HDRProgressThread::postProgress(kSaveStage, 0.001f);

    ProjectFile::SHeader header;
    header.postProcessing = m_pExposureSeriesDock == nullptr || !m_pExposureSeriesDock->isVisible();
    header.saveMode = m_iSaveMode;
    header.actualProjectUndo = m_bActualProjectUndo;
    header.videoLoaded = m_bVideoLoaded;
    header.videoFilePath = m_strVideoFilePath;
    header.videoFrameNumber = MP_UI_GetVideoFrameNumber();
    header.videoDuration = MP_UI_GetVideoDuration();

    // Undo copies travel with the project; stale copies above the level, up to the first gap, are left
    // behind with the old data folder.
    const bool withUndo = MP_UI_GetUndoSave() != 0;
    const ProjectFile::SPaths paths = ProjectFile::SPaths::Of(m_strProjectPath);
    QStringList dropped;
    if (withUndo)
        for (int i = m_iUndoLevel + 1; i < 50000; ++i) {
            const QString name = QString::asprintf("temp%d", i);
            if (!QFileInfo(paths.dataFolder + QLatin1Char('/') + name).isDir()) break;
            ProjectLog(QStringLiteral("removeDir: ") + paths.dataFolder + QLatin1Char('/') + name);
            dropped << name;
        }

    const auto fill = [&](QSettings& settings, const QString& dataFolder) {
        header.Write(settings);
        IProject::SaveAll(&settings, dataFolder);
        if (!withUndo) return true;
        for (int i = 0; i <= m_iUndoLevel; ++i) {
            const QString source = m_strUserDataFolder + QString::asprintf("temp%d", i);
            const QString destination = dataFolder + QString::asprintf("/temp%d", i);
            ProjectLog(QStringLiteral("copyDir: ") + source + QStringLiteral(" -> ") + destination);
            QDir().mkpath(destination);
            // An undo point that did not copy whole (a full disk) fails the save: the old project stays.
            if (!copyDir(source, destination, true) && QFileInfo(source).isDir()) {
                ProjectLog(QStringLiteral("copyDir failed: ") + source);
                return false;
            }
            HDRProgressThread::postProgress(kSaveStage, 0.75f + 0.25f * float(i + 1) / float(m_iUndoLevel + 1));
        }
        const int level = m_iUndoLevel;
        return platform::WriteIniFile(
            dataFolder + QStringLiteral("/timeline.ini"),
            [level](QSettings& timeline) { return timeline.setValue(QStringLiteral("undolevel"), level), true; },
            platform::EIniWrite::kReplace);
    };
    const ProjectFile::SWriteResult result = ProjectFile::Write(m_strProjectPath, fill, dropped);
    if (!result.ok) {
        m_strLastProjectError = tr("Dateifehler:") + QLatin1Char(' ') + result.failedPath + QLatin1Char(' ') +
                                tr("konnte nicht erstellt werden");
        HDRProgressThread::postText(kSaveStage, m_strLastProjectError, 2);
        updateWindowTitle();
        return false;
    }
    m_strLastProjectError.clear();
    HDRProgressThread::postProgress(kSaveStage, 1.0f);
    saveProjectAct->setEnabled(false);
    updateWindowTitle();
    return true;
}

void HDRMainWindow::readProject()
{
    const ProjectFile::SPaths paths = ProjectFile::SPaths::Of(m_strProjectPath);
    auto refuse = [this](const QString& text) {
        m_strLastProjectError = text;
        ShowProjectRefusal(this, text);
        m_strProjectPath.clear();
    };
    // The open road checked the file before its reset; the check runs again for a file that changed since.
    if (const QString refusal = ProjectRefusal(m_strProjectPath); !refusal.isEmpty()) {
        refuse(refusal);
        updateWindowTitle();
        return;
    }
    QSettings settings(m_strProjectPath, QSettings::IniFormat);
    const ProjectFile::SHeader header = ProjectFile::SHeader::Read(settings);
    m_iSaveMode = header.saveMode;
    ProjectLog(QStringLiteral("Loading with Mode: ") + QString::number(m_iSaveMode));
    m_strLastProjectError.clear();
    m_bVideoLoaded = header.videoLoaded;
    m_strVideoFilePath = header.videoFilePath;
    updateSaveResultImageText();
    MP_UI_SetVideoFrameNumber(header.videoFrameNumber);
    MP_UI_SetVideoDuration(header.videoDuration);

    setExposureSeries(new CExposureSeries());
    {
        HDRProgressThread progress(1, 0);
        HDRProgressThread::registerStage(kLoadStage, false);
        HDRProgressThread::setTitle(QCoreApplication::translate("ProgressWindowTitle", "Projekt laden"));
        HDRProgressThread::postProgress(kLoadStage, 0.001f);
        IProject::LoadAll(&settings, paths.dataFolder);
    }
    if (m_pExposureSeries->Count() == 0) {
        // Nothing usable came out of the file (an empty or damaged file, a series refused for its sizes or
        // side files): the window starts afresh, and says why it is empty.
        newProject();
        refuse(tr("Projekt konnte nicht geladen werden"));
        return;
    }
    // The dock shows the fusion the series was saved with (its keys; the HDR dynamics are the dock's
    // own), and the series merges with what the dock now shows.
    if (m_pHDROperatorDock != nullptr) {
        SFusionSettings fusion = m_pExposureSeries->m_Fusion;
        fusion.dynamics = m_pHDROperatorDock->sigmoidFraction();
        m_pHDROperatorDock->showFusionSettings(fusion);
    }
    updateSeriesOperator();
    {
        HDRProgressThread progress(1, progressThreadDelay());
        m_pExposureSeries->PrepareMergeData(true);
        m_pExposureSeries->CalculateHDR(false, true);
    }
    setupAfterLoad(true, header.postProcessing);
    saveProjectAct->setEnabled(false);
    QStringList notLoaded = IProject::NotLoadedNotes();
    const QString timelinePath = paths.dataFolder + QStringLiteral("/timeline.ini");
    bool timelineWhole = false;  // a regular file that holds its level as a number
    if (platform::CheckOwnFile(timelinePath, ProjectFile::kMaxMemberBytes) == platform::EOwnFile::kOk) {
        const QSettings timeline(timelinePath, QSettings::IniFormat);
        timeline.value(QStringLiteral("undolevel")).toString().toLongLong(&timelineWhole);
    }
    if (timelineWhole) {
        recoverUndoPoints(paths.dataFolder);
    } else if (IProject::MemberPresent(timelinePath)) {
        // Damaged, empty, a pipe or a device: the undo points are not taken over.
        IProject::NoteNotLoaded(tr("Zeitleiste"), timelinePath);
        notLoaded = IProject::NotLoadedNotes();
    }
    if (m_pVideoDock != nullptr) {
        m_pVideoDock->setVisible(m_bVideoLoaded);
        if (m_bVideoLoaded) m_pVideoDock->raise();
    }
    updateWindowTitle();
    if (!notLoaded.isEmpty()) {
        HDRMessageBox box(this, QMessageBox::Warning, tr("Warnung"),
                          tr("Diese Teile des Projekts konnten nicht geladen werden:") + QStringLiteral("\n\n") +
                              notLoaded.join(QLatin1Char('\n')),
                          QString(), tr("Ok"));
        box.setStyleSheet(ProjectSmallButtonSheet());
        box.exec();
    }
}

void HDRMainWindow::recoverUndoPoints(const QString& dataFolder)
{
    if (postProcessingAct->isChecked() && m_pPresetsDockWidget != nullptr) m_pPresetsDockWidget->waitForPreviews();
    // The level comes from a file: it never names more points than the limit allows or than copies exist.
    const QSettings timeline(dataFolder + QStringLiteral("/timeline.ini"), QSettings::IniFormat);
    const int64_t stored = timeline.value(QStringLiteral("undolevel"), 0).toLongLong();
    const HDROptionsWindow* options = HDROptionsWindow::instance();
    const int64_t limit = options != nullptr ? options->undoMaxAmount() : 10;
    int level = int(std::clamp<int64_t>(stored, -1, limit - 1));
    for (int i = 0; i <= level; ++i)
        if (!QFileInfo(dataFolder + QString::asprintf("/temp%d", i)).isDir()) {
            level = i - 1;
            break;
        }
    setUndoLevel(level);
    if (level >= 0 && !timelineWindowAct->isChecked()) timelineWindowAct->trigger();

    HDRProgressThread progress(1, 0);
    HDRProgressThread::registerStage(kUndoRecoveryStage, false);
    HDRProgressThread::setTitle(tr("Undo recovery"));
    HDRProgressThread::postProgress(kUndoRecoveryStage, 0.0f);
    for (int i = 0; i <= level; ++i) {
        const QString source = dataFolder + QString::asprintf("/temp%d", i);
        const QString destination = m_strUserDataFolder + QString::asprintf("temp%d", i);
        ProjectLog(QStringLiteral("copyDir: ") + source + QStringLiteral(" -> ") + destination);
        removeDir(destination);
        QDir().mkpath(destination);
        copyDir(source, destination, true);
        HDRProgressThread::postProgress(kUndoRecoveryStage, 0.8f * float(i + 1) / float(level + 1));
    }
    m_pTimelineDock->clearEntries();
    std::vector<uint16_t> thumbnail(size_t(kThumbnailBytes / 2));
    for (int i = 0; i <= level; ++i) {
        const QString copy = dataFolder + QString::asprintf("/temp%d", i);
        // Only a thumbnail of exactly the right length is shown; anything else leaves the picture empty.
        // Read only from regular files: a pipe or device in an undo point would never end its reading.
        QByteArray bytes;
        const bool picture =
            platform::ReadOwnFile(copy + QStringLiteral("/undo.dat"), kThumbnailBytes, &bytes) == platform::EOwnFile::kOk &&
            bytes.size() == kThumbnailBytes;
        if (picture) std::memcpy(thumbnail.data(), bytes.constData(), size_t(kThumbnailBytes));
        const QString datesPath = copy + QStringLiteral("/datetime.ini");
        QString text;
        if (platform::CheckOwnFile(datesPath, ProjectFile::kMaxMemberBytes) == platform::EOwnFile::kOk)
            text = QSettings(datesPath, QSettings::IniFormat).value(QStringLiteral("datetime"), QString()).toString();
        m_pTimelineDock->addEntry(picture ? thumbnail.data() : nullptr, i, text, i == level);
        HDRProgressThread::postProgress(kUndoRecoveryStage, 0.8f + 0.2f * float(i + 1) / float(level + 1));
    }
    HDRProgressThread::postProgress(kUndoRecoveryStage, 1.0f);
    checkUndoSpace(false);
    if (postProcessingAct->isChecked() && m_pPresetsDockWidget != nullptr) m_pPresetsDockWidget->updatePresetPreviews(1);
}

// ---- Commands

bool HDRMainWindow::newProject() { return resetProject(); }

bool HDRMainWindow::newProjectFromAction()
{
    // The host's image stays until its result went back: no command of the menus replaces it.
    if (isFilterPluginMode()) {
        showFilterPluginModeInfo(1);
        return false;
    }
    return newProject();
}

void HDRMainWindow::openProject(const QString& path) { openProjectPath(path, false); }

void HDRMainWindow::openProjectFromAction(const QString& path)
{
    if (isFilterPluginMode()) {
        showFilterPluginModeInfo(1);
        return;
    }
    openProject(path);
}

void HDRMainWindow::openProjectPath(const QString& path, bool example)
{
    // The file is chosen before anything is reset, so a cancelled dialog changes nothing.
    QString chosen = path;
    if (chosen.isEmpty()) {
        chosen = ChooseProjectFile(this, false, tr("Projekt laden"), startFolder(kProjectFolderIndex, false),
                                   m_strProjectFileFilter);
        if (m_pHDRStatistic != nullptr) m_pHDRStatistic->addValue(QStringLiteral("m_iProjectsLoaded"), 1);
        if (chosen.isEmpty()) return;
        storeDialogPath(kProjectFolderIndex, chosen);
    }
    // A file that would be refused is refused before the reset: the open work and its project path stay.
    if (const QString refusal = ProjectRefusal(chosen); !refusal.isEmpty()) {
        m_strLastProjectError = refusal;
        ShowProjectRefusal(this, refusal);
        return;
    }
    if (m_pExposureSeries != nullptr && !resetProject()) return;
    m_bExampleProject = example;
    m_strProjectPath = chosen;
    readProject();
}

void HDRMainWindow::exampleProject()
{
    if (isFilterPluginMode()) {
        showFilterPluginModeInfo(1);
        return;
    }
    const QObject* from = sender();
    const int number = from == example2Act ? 2 : from == example3Act ? 3 : 1;
    openProjectPath(ExampleProjectPath(number), true);
}

void HDRMainWindow::saveProject()
{
    if (m_strProjectPath.isEmpty()) {
        saveProjectAs();
        return;
    }
    if (m_bExampleProject) {
        HDRMessageBox box(this, QMessageBox::Information, tr("Projekt überschreiben nicht nöglich"),
                          tr("Beispielprojekte können nicht überschrieben werden."), QString(), tr("Ok"));
        box.setStyleSheet(ProjectSmallButtonSheet());
        box.exec();
        return;
    }
    writeProject();
}

void HDRMainWindow::saveProjectAs()
{
    const QString start = startFolder(kProjectFolderIndex, false);
    QString name;
    if (m_bVideoLoaded && !m_strVideoFilePath.isEmpty()) {
        name = m_strVideoFilePath.mid(m_strVideoFilePath.lastIndexOf(QLatin1Char('/')) + 1);
        name = name.left(name.lastIndexOf(QLatin1Char('.')));
    } else if (m_pExposureSeries != nullptr) {
        name = m_pExposureSeries->CommonFileName(30);
    }
    if (name.isEmpty()) name = tr("MyProject");
    QString chosen = ChooseProjectFile(this, true, tr("Projekt speichern"), start + QLatin1Char('/') + name,
                                       m_strProjectFileFilter);
    if (chosen.isEmpty()) return;
    storeDialogPath(kProjectFolderIndex, chosen);
    if (!chosen.endsWith(QLatin1String(Program::kProjectExtension))) chosen += QLatin1String(Program::kProjectExtension);
    if (m_pHDRStatistic != nullptr) m_pHDRStatistic->addValue(QStringLiteral("m_iProjectsSaved"), 1);
    const QString previous = m_strProjectPath;
    m_strProjectPath = chosen;
    if (writeProject()) {
        // The work now lives in the user's own file; an example it came from is no longer open.
        m_bExampleProject = false;
    } else {
        m_strProjectPath = previous;
        updateWindowTitle();
    }
}

void HDRMainWindow::saveProjectUndo()
{
    if (m_strProjectPath.isEmpty())
        saveProjectAs();
    else
        writeProject();
}

bool HDRMainWindow::saveRecoveryProject(const QString& path)
{
    if (saveProjectAsAct == nullptr || !saveProjectAsAct->isEnabled()) return false;
    // A copy: the user's project path and unsaved mark stay as they were.
    const QString previous = m_strProjectPath;
    const bool unsaved = saveProjectAct->isEnabled();
    m_strProjectPath = path;
    const bool written = writeProject();
    m_strProjectPath = previous;
    saveProjectAct->setEnabled(unsaved);
    updateWindowTitle();
    return written;
}

int HDRMainWindow::askSaveChanges(bool withCancel)
{
    if (m_AskToSaveHook) return m_AskToSaveHook() ? 0 : -1;
    if (m_bExampleProject || !safetyQuestionsOn()) return 0;
    int answer = 0;
    if (withCancel) {
        // Titled and worded as the box without cancel: a box without a title would carry the program's
        // name, and "Warnung" alone as its text says nothing.
        QMessageBox box(this);
        box.setIcon(QMessageBox::Question);
        box.setWindowTitle(tr("Warnung"));
        box.setText(tr("Projekt nicht gespeichert. Speichern?"));
        QPushButton* yes = box.addButton(tr("Ja"), QMessageBox::YesRole);
        box.addButton(tr("Nein"), QMessageBox::NoRole);
        QPushButton* cancel = box.addButton(tr("Abbrechen"), QMessageBox::RejectRole);
        cancel->setObjectName(QStringLiteral("cancelButton"));
        box.setEscapeButton(cancel);
        box.setStyleSheet(GUI::QuestionBoxSheet());
        box.exec();
        // Closing the box keeps the work: it counts as "Abbrechen", never as "Nein".
        answer = box.clickedButton() == yes ? 1 : box.clickedButton() == cancel || box.clickedButton() == nullptr ? -1 : 0;
    } else {
        HDRMessageBox box(this, QMessageBox::Question, tr("Warnung"), tr("Projekt nicht gespeichert. Speichern?"),
                          tr("Ja"), tr("Nein"));
        box.setStyleSheet(ProjectQuestionButtonSheet());
        box.exec();
        answer = box.isFirstButtonClicked() ? 1 : 0;
    }
    if (answer == 1) {
        saveProject();
        // A save that did not happen (dialog cancelled, write failed) must not let the caller drop the work.
        if (withCancel && saveProjectAct->isEnabled()) return -1;
    }
    return answer;
}

bool HDRMainWindow::resetProject()
{
    // Every new, opened or restored project passes here: the compare dock must not draw the series
    // that is being taken apart.
    const CCompareDockUpdateLock compareLock(m_pCompareDock);
    const bool verbose = MP_UI_GetVerbose() != 0;
    if (verbose) {
        ProjectLog(QStringLiteral("--------------------------------------------------"));
        ProjectLog(QStringLiteral("----------------- newProject() -------------------"));
        ProjectLog(QStringLiteral("--------------------------------------------------"));
    }
    closeToolWindows();
    if (m_pSelectivePainter != nullptr) m_pSelectivePainter->Clear();
    if (m_pCropWindow != nullptr) m_pCropWindow->Reset(true, false);
    if (m_pStencilPainter != nullptr) m_pStencilPainter->Clear();
    if (m_pRawModule != nullptr) m_pRawModule->Clear();
    if (showFullscreenAct != nullptr && showFullscreenAct->isChecked()) showFullscreenAct->trigger();
    // The colour layers go only once the reset is certain: a cancelled question keeps them.
    if (m_pExposureSeries == nullptr) {
        if (m_pColorModule != nullptr) m_pColorModule->Clear();
        return true;
    }

    // A cancelled question keeps the work as it was, the loaded video included.
    if (MP_UI_GetAskSaveProject() != 0 && saveProjectAct->isEnabled() && askSaveChanges(true) == -1) return false;
    if (m_pColorModule != nullptr) m_pColorModule->Clear();

    m_bVideoLoaded = false;
    m_strVideoFilePath.clear();
    updateSaveResultImageText();
    MP_UI_SetVideoFrameNumber(0);
    if (HDROptionsWindow* options = HDROptionsWindow::instance()) options->applyLuminanceWeights();
    MP_UI_SetExposureEditMode(0);

    if (m_pVideoDock != nullptr) m_pVideoDock->hide();
    if (postProcessingAct->isChecked() && m_pPresetsDockWidget != nullptr) m_pPresetsDockWidget->waitForPreviews();
    m_bExampleProject = false;
    setImportApplication(QStringLiteral("none"), QString());
    m_bFitToScreenPending = true;
    m_pExposureSeriesDock->ClearAllSelectedExposureDockStates(m_pExposureSeries);
    m_pDisplayedExposure = nullptr;
    setExposureSeries(nullptr);
    hideAllSubWindows();
    MP_ClearBuffer();
    MP_ClearAutoAdaptBuffer();
    MP_free_TMcalcColmap();
    if (m_pImagePreview != nullptr) m_pImagePreview->resetControls();
    m_pExposureSeriesDock->ResetPresetToIndex(1);
    if (m_pPresetsDockWidget != nullptr) {
        // Every preset back to its file, no search, no previews of the former image.
        m_pPresetsDockWidget->resetSearchFilter();
        m_pPresetsDockWidget->ResetAllPresets();
        m_pPresetsDockWidget->ClearAllPreviews();
    }
    if (m_pExifDock != nullptr) m_pExifDock->resetGroups();
    resetImageViews();
    m_pTimelineDock->clearEntries();

    saveProjectAct->setEnabled(false);
    saveProjectAsAct->setEnabled(false);
    m_strProjectPath.clear();
    syncTimelineAction();
    setUndoLevel(-1);
    m_iChangeCount = 0;
    setUndoAct->setEnabled(false);
    getUndoAct->setEnabled(false);
    timelineWindowAct->setEnabled(false);
    switchToolBarLayout(false);
    setFocus();
    updateDockWidgets(eNONE);
    m_pInfoDockWidget->setFixedSizeMode(false);
    m_pInfoDockWidget->hide();
    m_pInfoDockWidget->setInfoText(m_strStartPageText);
    showInfoAct->setEnabled(false);
    m_pInfoDockWidgetStart->setInfoText(m_strStartPageText);
    m_pInfoDockWidgetStart->show();
    updateWindowTitle();
    if (verbose) ProjectLog(QStringLiteral("--------------------------------------------------"));
    return true;
}

namespace project_commands {

// A tool window of the kit's dialog base is closed as the program's own close; the other windows are
// closed when they are shown.
template <class T>
void CloseToolWindow(T* window)
{
    if (window == nullptr) return;
    if constexpr (std::is_base_of_v<GUI::CDialog, T>)
        window->CloseControlled();
    else if (window->isVisible())
        window->close();
}

}  // namespace project_commands

void HDRMainWindow::closeToolWindows()
{
    for (QDialog* dialog : std::initializer_list<QDialog*>{m_pAboutWindow, m_pShortcutWindow, m_pTMStyleWindow,
                                                           m_pGrainDefaultWindow, m_pGradientWindow})
        if (dialog != nullptr && dialog->isVisible()) dialog->reject();
    for (QDialog* dialog : std::initializer_list<QDialog*>{m_pPresetCombineWindow, m_pOptionsWindow, m_pAlgorithmBrowser})
        if (dialog != nullptr) dialog->close();
    if (m_pBenchmarkWindow != nullptr && m_pBenchmarkWindow->isVisible()) m_pBenchmarkWindow->exitClicked();
    CloseToolWindow(m_pRawModule);
    CloseToolWindow(m_pSequencePlayer);
    CloseToolWindow(m_pSRCompareWindow);
    CloseToolWindow(m_pSelectivePainter);
    CloseToolWindow(m_pCropWindow);
    CloseToolWindow(m_pStencilPainter);
    CloseToolWindow(m_pGeometryPainter);
}
