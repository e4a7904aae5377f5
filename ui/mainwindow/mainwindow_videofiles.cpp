// Video clips into the program and the processed video out of it: a clip opened on its first frame as
// the source of a video job, a clip turned into an image sequence on disk that loads as a series, and
// the save dialog in front of the video job (ProcessVideo, mainwindow_video.cpp).
//
// The sequence conversion runs ffmpeg as a child process with an argument list, never through a command
// interpreter; the GUI thread runs its event loop while it works, the progress window's Stop button ends
// it, and its exit code decides whether the images are offered.
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <iostream>
#include <optional>

#include "engine/core/settings/record.h"
#include "engine/core/settings/calc.h"
#include "gui/base/helpers.h"
#include "gui/base/program.h"
#include "gui/kit/dialogs.h"
#include "gui/kit/kit_helpers.h"
#include "gui/kit/screen.h"
#include "gui/kit/style.h"
#include "model/loading/dialog_memory.h"
#include "model/loading/video_names.h"
#include "model/series.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/mainwindow/questionbox.h"
#include "ui/options/optionswindow.h"
#include "ui/presets/presetsdock.h"
#include "ui/progress/progress.h"
#include "ui/progress/progress_window.h"
#include "ui/video/job/bin.h"
#include "ui/video/job/frameimage.h"
#include "ui/mainwindow/inputhold.h"
#include "ui/video/job/moviehandling.h"
#include "ui/video/videodock.h"
#include "ui/postprocessing/postprocessingdock.h"

namespace mainwindow_videofiles {

constexpr int kSingleImageFolder = 2;  // index of the options' default folder for single images
constexpr int kStage = 1;

QString MoviesFolder() { return QStandardPaths::writableLocation(QStandardPaths::MoviesLocation); }

QString SeriesText(const char* key) { return QCoreApplication::translate("CExposureSeries", key); }

}  // namespace mainwindow_videofiles

bool HDRMainWindow::s_bSequenceWarningPending = true;

void HDRMainWindow::ResetSequenceWarning() { s_bSequenceWarningPending = true; }

void HDRMainWindow::showVideoWarning(const QString& text)
{
    HDRMessageBox box(this, QMessageBox::Warning, tr("Warnung"), text, QString(), tr("Ok"));
    box.setStyleSheet(GUI::IsLargeScreen() ? QStringLiteral("QPushButton{min-width:80px; min-height: 30px}")
                                           : QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
    box.exec();
}

QString HDRMainWindow::getOpenVideoFileName(const QString& title)
{
    using namespace mainwindow_videofiles;
    const QString defaultFolder = m_pOptionsWindow != nullptr ? m_pOptionsWindow->getDefaultFolder(kSingleImageFolder) : QString();
    const QString start = dialog_memory::StartFolder(getLastDialogValue(QLatin1String(dialog_memory::kDialogPathKey)),
                                                     defaultFolder, MoviesFolder(), QString());
    QString selected = getLastVideoFileFilter();
    const QString chosen = QFileDialog::getOpenFileName(this, title, start, m_strVideoFileFilter, &selected);
    setLastVideoFileFilter(selected);
    storeDialogPath(kSingleImageFolder, chosen);
    return chosen;
}

// ---- A clip on its first frame

void HDRMainWindow::loadVideo(const QString& filePath, bool forceNewProject)
{
    using namespace mainwindow_videofiles;
    if (isFilterPluginMode()) {
        showFilterPluginModeInfo(1);
        return;
    }
    // The tools start on a clip as soon as it is known: ffmpeg extracts the frame and ffprobe, on a clip
    // not probed yet, asks for its rate and length, both while the project is reset. A cancelled reset
    // stops them and leaves nothing behind.
    CMovieHandling::SSrcDesc source;
    CMovieHandling::SJob job;
    bool started = false;
    const auto startTools = [&](const QString& clip) {
        source.m_strPath = video_files::NormalisedClipPath(clip);
        job = m_pMovieHandling->OpenJob(source, CMovieHandling::SDstDesc());
        started = m_pMovieHandling->StartSrcFrame(source, QStringLiteral("bmp"), 0, true, QSize(-1, -1));
        m_pMovieHandling->StartSrcProbe(source);
    };
    if (!filePath.isEmpty() && m_pMovieHandling != nullptr && m_pVideoDock != nullptr && !m_pMovieHandling->IsJobOpen())
        startTools(filePath);
    if (forceNewProject && m_pExposureSeries != nullptr && !resetProjectForLoad()) {
        if (job.IsOpened()) {
            m_pMovieHandling->FFmpeg()->Kill();
            m_pMovieHandling->FFprobe()->Kill();
            m_pMovieHandling->CloseJob(job);
        }
        return;
    }
    QString path = filePath.isEmpty() ? getOpenVideoFileName(tr("Video laden")) : filePath;
    if (path.isEmpty() || m_pMovieHandling == nullptr || m_pVideoDock == nullptr) return;
    path = video_files::NormalisedClipPath(path);
    if (!job.IsOpened() && !m_pMovieHandling->IsJobOpen()) startTools(path);
    // The window's first load reads the system textures; it does so while the tools work.
    if (started) ensureTexturesLoaded();

    // The frame is read before the dock is touched, so a clip that cannot be opened leaves the dock and a
    // loaded video as they were. The job stays open until the frame is loaded: closing it removes the
    // handler's temporary folder with the frame in it.
    source.m_strPath = path;
    QString frame;
    float rate = -1.0f;
    {
        HDRProgressThread progress(1, 0);
        HDRProgressThread::registerStage(kStage, false);
        HDRProgressThread::setTitle(tr("Videodatei öffnen"));
        HDRProgressThread::postProgress(kStage, 0.0f);
        if (!job.IsOpened()) job = m_pMovieHandling->OpenJob(source, CMovieHandling::SDstDesc());
        rate = m_pMovieHandling->SrcFPS(source, true);
        frame = m_pMovieHandling->ExtractSrcFrame(source, QStringLiteral("bmp"), 0, 1000, true, QSize(-1, -1));
        if (!frame.isEmpty()) MP_UI_SetVideoDuration(m_pMovieHandling->GetSrcDuration(source));
        HDRProgressThread::postProgress(kStage, 1.0f);
    }
    if (frame.isEmpty()) {
        m_pMovieHandling->CloseJob(job);
        const bool toolsThere = m_pMovieHandling->FFmpeg()->Exists() && m_pMovieHandling->FFprobe()->Exists();
        showVideoWarning(toolsThere ? tr("Die Videodatei konnte nicht geöffnet werden.")
                                    : tr("Das Programm ffmpeg wurde nicht gefunden."));
        return;
    }

    m_pVideoDock->Reset(m_pOptionsWindow != nullptr && m_pOptionsWindow->videoSettingsReset());
    m_pVideoDock->m_SrcDesc = source;
    m_pVideoDock->m_DstDesc.m_fFPS = rate;
    m_pVideoDock->m_DstDesc.m_bSrcFPS = true;

    std::optional<CInputHold> hold(std::in_place, this);
    m_bVideoLoaded = true;
    m_strVideoFilePath = path;
    countUse("m_iVideosLoaded");
    // The frame was just written by ffmpeg: it goes to the series without a separate readability check,
    // and a frame that does not load leaves no series, as an unreadable file would. Its plain BMP is read
    // here; only a layout other than ffmpeg's goes through the image decoder.
    std::vector<SExp> requests{SExp{frame, ReadFrameBitmap(frame), -1.0f}};
    loadExposureLatitudeVecSExp(requests, forceNewProject);
    for (SExp& request : requests) {
        if (request.bitmap != nullptr) FreeImage_Unload(request.bitmap);  // not taken: the load ended early
        request.bitmap = nullptr;
    }
    Helper::RemoveFileIfExists(frame);
    m_pMovieHandling->CloseJob(job);

    if (m_pExposureSeries != nullptr) {
        m_pVideoDock->Update();
        m_pVideoDock->setVisible(m_bVideoLoaded);
        if (m_bVideoLoaded) m_pVideoDock->raise();
        hold.reset();
        updateWindowTitle();
        updateSaveResultImageText();
        if (MP_UI_GetVerbose() != 0)
            std::cout << "Video loaded: " << (m_bVideoLoaded ? 1 : 0) << " - Path: " << m_strVideoFilePath.toStdString()
                      << std::endl;
    } else {
        // The frame did not load: no video is loaded either, whatever the reset below finds.
        m_bVideoLoaded = false;
        m_strVideoFilePath.clear();
        updateSaveResultImageText();
        hold.reset();
        newProject();
    }
}

// ---- A clip as an image sequence

HDRMainWindow::ESequenceConversion HDRMainWindow::convertVideoToSequence(const QString& clipPath, const QString& extension,
                                                                        QStringList& images)
{
    using namespace mainwindow_videofiles;
    images.clear();
    const QString clip = QFileInfo(clipPath).absoluteFilePath();
    const QString folder = video_files::SequenceFolder(clip, extension);
    const QString program = m_pMovieHandling != nullptr ? m_pMovieHandling->FFmpeg()->GetPath() : QString();
    const QStringList arguments = video_files::SequenceArguments(clip, folder, extension);
    std::cout << "Video to image sequence: " << program.toStdString() << ' ' << arguments.join(QLatin1Char(' ')).toStdString()
              << std::endl;

    ESequenceConversion result = eSEQUENCE_DONE;
    {
        HDRProgressThread progress(1, 0);
        HDRProgressThread::registerStage(kStage, false);
        HDRProgressThread::setTitle(QCoreApplication::translate("ProgressWindowTitle", "Video in Bildsequenz umwandeln"));
        HDRProgressThread::postProgress(kStage, 0.0f);
        QDir().mkdir(folder);

        // Declared before the process, whose handlers write them until it is gone.
        QByteArray tail;  // the end of ffmpeg's report, logged when it fails
        bool stopped = false;
        QProcess process;
        process.setProgram(program);
        process.setArguments(arguments);
        process.setStandardInputFile(QProcess::nullDevice());
        process.setProcessEnvironment(ToolEnvironment());
        process.setProcessChannelMode(QProcess::MergedChannels);
        connect(&process, &QProcess::readyReadStandardOutput, &process, [&process, &tail] {
            tail = (tail + process.readAllStandardOutput()).right(2048);
        });
        if (progress.window() != nullptr) {
            QPushButton* stop = progress.window()->showAbortButton(false);
            connect(stop, &QPushButton::clicked, &process, [&process, &stopped] {
                stopped = true;
                process.kill();
            });
        }
        HDRProgressThread::postProgress(kStage, 0.02f);
        const bool programThere = !program.isEmpty() && QFileInfo(program).isFile();
        if (programThere) process.start();
        if (!programThere || !process.waitForStarted()) {
            result = eSEQUENCE_NO_FFMPEG;
        } else {
            // The window stays usable for painting and the Stop button; its commands wait.
            setEnabled(false);
            QEventLoop loop;
            connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
            if (process.state() != QProcess::NotRunning) loop.exec();
            setEnabled(true);
            HDRProgressThread::postProgress(kStage, 0.9f);
            if (stopped) {
                result = eSEQUENCE_STOPPED;
            } else if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
                std::cout << "Video to image sequence failed: " << tail.toStdString() << std::endl;
                result = eSEQUENCE_FAILED;
            } else {
                images = QDir(folder).entryList(QStringList{QLatin1Char('*') + extension}, QDir::Files, QDir::Name);
                if (images.isEmpty()) result = eSEQUENCE_FAILED;
            }
        }
        HDRProgressThread::postProgress(kStage, 1.0f);
    }
    if (result == eSEQUENCE_NO_FFMPEG) showVideoWarning(tr("Das Programm ffmpeg wurde nicht gefunden."));
    if (result == eSEQUENCE_FAILED)
        showVideoWarning(tr("Das Video konnte nicht in eine Bildsequenz umgewandelt werden."));
    if (result != eSEQUENCE_DONE) images.clear();
    return result;
}

void HDRMainWindow::loadVideoExposureLatitudeFromAction(bool forceNewProject)
{
    using namespace mainwindow_videofiles;
    if (isFilterPluginMode()) {
        showFilterPluginModeInfo(1);
        return;
    }
    if (s_bSequenceWarningPending) {
        // Both buttons have the reject role: neither Escape nor closing the box passes it.
        QMessageBox box(QMessageBox::Warning, SeriesText("Video in Bildsequenz umwandeln"),
                        SeriesText("Video in Bildsequenz umwandeln"));
        box.setInformativeText(SeriesText("Video als Sequenz einladen Warnungen"));
        QPushButton* accept = box.addButton(SeriesText("Akzeptieren"), QMessageBox::RejectRole);
        QPushButton* cancel = box.addButton(SeriesText("Abbrechen"), QMessageBox::RejectRole);
        setGreenButtonStyle(accept);
        setRedButtonStyle(cancel);
        box.setStyleSheet(GUI::Style().applyStyleSheetPlaceholders(
            QStringLiteral("QLabel { color: #STYLE_TEXTCOLOR; } QMessageBox { background-color: #STYLE_BACKGROUND; } "
                           "QPushButton { min-width:220px; min-height: 30px; }")));
        box.exec();
        if (box.clickedButton() != accept) return;
        s_bSequenceWarningPending = false;
    }
    const QString clip = getOpenVideoFileName(tr("Video in Bildsequenz umwandeln"));
    if (clip.isEmpty()) return;

    SQuestion preparation;
    preparation.text = "Bildvorbereitung anzeigen";
    preparation.informative = "Wollen Sie die Bildvorbeitung öffnen?";
    preparation.choices = {"ohne Bildvorbereitung", "mit Bildvorbereitung"};
    preparation.green = 0;
    preparation.minWidth = 220;
    if (AskSeriesQuestion(nullptr, preparation) < 0) return;

    SQuestion format;
    format.text = "Bildformat wählen";
    format.informative = "In welchem Bildformat möchten Sie die Bildsequenz erzeugen?";
    format.choices = {"JPG", "BMP", "PNG"};
    format.green = 0;
    format.minWidth = 220;
    static const char* const kExtensions[] = {".jpg", ".bmp", ".png"};
    const int formatChoice = AskSeriesQuestion(nullptr, format);
    if (formatChoice < 0) return;

    QStringList images;
    if (convertVideoToSequence(clip, QLatin1String(kExtensions[formatChoice]), images) != eSEQUENCE_DONE) return;

    // The German key names no count; a translation places it with "%1".
    QString countText = SeriesText("Möchten Sie die aus dem Video erzeugte Bildsequenz direkt einladen?");
    if (countText.contains(QLatin1String("%1"))) countText = countText.arg(images.size());
    const QByteArray countKey = countText.toUtf8();
    SQuestion steps;
    steps.text = "Bildsequenz aus Video direkt einladen?";
    steps.informative = countKey.constData();
    steps.choices = {"Jedes Bild", "Jedes 2-te Bild", "Jedes 5-te Bild", "Jedes 10-te Bild", "Jedes 30-te Bild",
                     "Jedes 50-te Bild"};
    steps.green = 0;
    steps.minWidth = 120;
    static const int kSteps[] = {1, 2, 5, 10, 30, 50};
    const int stepChoice = AskSeriesQuestion(nullptr, steps);
    if (stepChoice < 0) return;

    const QString folder = video_files::SequenceFolder(QFileInfo(clip).absoluteFilePath(),
                                                       QLatin1String(kExtensions[formatChoice]));
    loadExposureLatitude(video_files::SequenceLoadList(folder, images, kSteps[stepChoice]), forceNewProject);
}

// ---- The processed video

void HDRMainWindow::saveVideo() { saveVideo(QString()); }

void HDRMainWindow::saveVideo(const QString& filePath)
{
    using namespace mainwindow_videofiles;
    if (!m_bVideoLoaded) return;
    if (m_pPostProcessingDockWidget != nullptr) m_pPostProcessingDockWidget->recordOptimizerTrends();
    if (postProcessingAct != nullptr && postProcessingAct->isChecked() && m_pPresetsDockWidget != nullptr)
        m_pPresetsDockWidget->waitForPreviews();
    QString path = filePath;
    if (path.isEmpty()) {
        QString start = getLastDialogValue(QLatin1String(dialog_memory::kDialogPathKey));
        if (start.isEmpty() && m_pOptionsWindow != nullptr) start = m_pOptionsWindow->getResultsFolder();
        if (start.isEmpty()) start = MoviesFolder();
        const QString name = video_files::VideoSaveProposal(
            m_strVideoFilePath, Program::ProductName(), tr("Mein Video"));
        const CMovieHandling::SJob job = m_pVideoDock != nullptr ? CMovieHandling::SJob(m_pVideoDock->m_SrcDesc, m_pVideoDock->m_DstDesc)
                                                                 : CMovieHandling::SJob();
        QString extension = CMovieHandling::GetContainerExtension(job);
        // The source clip is never offered nor returned: a choice of it becomes "<name> 2" beside it.
        path = Helper::GetSaveFileName(this, tr("Video speichern"), start + QLatin1Char('/') + name,
                                       video_files::VideoSaveFilter(extension), &extension, job.m_SrcDesc.m_strPath);
        storeDialogPath(kSingleImageFolder, path);
    }
    if (!path.isEmpty()) {
        ProcessVideo(path);
    } else if (m_pVideoDock != nullptr) {
        m_pVideoDock->ReleaseSaveButton();
    }
}
