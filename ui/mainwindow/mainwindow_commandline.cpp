// Files from outside: the program's own arguments, a second start's arguments and host hand-over files
// (".lif"). Each argument is one path, whole (made absolute by the starting process); a project opens, a
// hand-over file is read and checked, a video clip loads as a video, one image loads as a single image
// and several as one series. A second start's files that come while a long action runs wait until it
// has ended, and arguments that open nothing are named to the user.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGroupBox>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <utility>
#include <iostream>

#include "engine/core/settings/image.h"
#include "engine/core/settings/project.h"
#include "gui/kit/dialogs.h"
#include "gui/kit/screen.h"
#include "model/loading/command_line.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/options/optionswindow.h"
#include "ui/progress/progress.h"
#include "ui/progress/progress_window.h"
#include "ui/statistics/statistic.h"
#include "ui/tools/rawdevelopmentwindow.h"

namespace mainwindow_commandline {

const char* const kRule = "---------------------------------------------------------------";
// How often a waiting second start's message looks whether the running action has ended, in ms.
constexpr int kPendingRetryMs = 100;

}  // namespace mainwindow_commandline


bool HDRMainWindow::messageMustWait()
{
    // A running action (its progress object lives, whether or not its window shows) or a nested modal
    // loop: what the message asks for would start inside it.
    return HDRProgressThread::calculationRunning() || QThread::currentThread()->loopLevel() > 1;
}

void HDRMainWindow::schedulePendingMessages(int delayMs)
{
    if (m_bPendingScheduled) return;
    m_bPendingScheduled = true;
    QTimer::singleShot(delayMs, this, &HDRMainWindow::handlePendingMessages);
}

void HDRMainWindow::handlePendingMessages()
{
    m_bPendingScheduled = false;
    if (m_PendingMessages.isEmpty()) return;
    if (messageMustWait()) {
        schedulePendingMessages(mainwindow_commandline::kPendingRetryMs);
        return;
    }
    const SPendingMessage message = m_PendingMessages.takeFirst();
    if (message.refused) {
        std::cout << "Refused (arrived during a calculation): " << message.arguments.join(QLatin1Char(' ')).toStdString()
                  << std::endl;
        showLoadRefusal();
    } else {
        InterpretReceivedMessage(message.arguments, false);
    }
    if (!m_PendingMessages.isEmpty()) schedulePendingMessages(0);
}

void HDRMainWindow::showLoadRefusal()
{
    // Over a shown progress window the box is its transient: it stacks above it and takes input although
    // the progress window is application-modal, and it opens below it so that both stay readable.
    HDRProgressThread* progress = HDRProgressThread::active();
    QWidget* over = progress != nullptr && progress->window() != nullptr && progress->window()->isVisible()
                        ? static_cast<QWidget*>(progress->window())
                        : static_cast<QWidget*>(this);
    HDRMessageBox box(over, QMessageBox::Information, tr("Ladevorgang abgelehnt"),
                      tr("Während einer Berechnung können keine neue Bilddaten geladen werden."), QString(), tr("Ok"));
    const bool large =
        GUI::ScreenClassOf(QSize(MP_UI_GetScreenWidth(), MP_UI_GetScreenHeight())) == GUI::eSCREEN_LARGE;
    box.setStyleSheet(large ? QStringLiteral("QPushButton{min-width:80px; min-height: 30px}")
                            : QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
    box.setWindowFlags(box.windowFlags() | Qt::WindowStaysOnTopHint);
    if (over != this) {
        box.adjustSize();
        const QRect below = over->frameGeometry();
        QPoint at(below.center().x() - box.width() / 2, below.bottom() + 8);
        if (const QScreen* screen = over->screen()) {
            const QRect area = screen->availableGeometry();
            if (at.y() + box.height() > area.bottom()) at.setY(std::max(area.top(), below.top() - box.height() - 8));
            at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() - box.width())));
        }
        box.move(at);
    }
    box.exec();
}

void HDRMainWindow::showNotOpened(const QStringList& lines)
{
    std::cout << "Command Line: not opened: " << lines.join(QStringLiteral("; ")).toStdString() << std::endl;
    auto* box = new HDRMessageBox(this, QMessageBox::Warning, tr("Nicht geöffnet"),
                                  tr("Diese Angaben wurden nicht geöffnet:") + QStringLiteral("\n\n") +
                                      lines.join(QLatin1Char('\n')),
                                  QString(), tr("Ok"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    // At start-up the window is still being built and shows later: a box shown before it would end up
    // behind it. It waits for the window's show, then opens above it as its transient.
    if (isVisible()) {
        QTimer::singleShot(0, box, [box] { ShowAbove(box); });
    } else {
        m_PendingNotOpenedBoxes.push_back(box);
    }
}

void HDRMainWindow::ShowAbove(QWidget* box)
{
    box->show();
    box->raise();
    box->activateWindow();
}

void HDRMainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    for (const QPointer<QWidget>& box : std::exchange(m_PendingNotOpenedBoxes, {}))
        if (box != nullptr) QTimer::singleShot(0, box.data(), [box] { ShowAbove(box.data()); });
}

void HDRMainWindow::loadFromCommandLine(const QStringList& arguments, bool fromCommandLine)
{
    QElapsedTimer timer;
    timer.start();
    if (HDRProgressThread::active() != nullptr) {
        // A long action is running: a second start's files are refused, not kept for later.
        showLoadRefusal();
        return;
    }
    if (isFilterPluginMode()) {
        showFilterPluginModeInfo(1);
        return;
    }
    const int latitude = MP_UI_GetExposureLatitudeOption();
    const int askSave = MP_UI_GetAskSaveProject();
    MP_UI_SetAskSaveProject(0);  // loads of this call never ask to save

    command_line::SCommandPlan plan = command_line::PlanArguments(arguments);
    // A path that names no file is left out here: at start-up its error would hold the progress window
    // open before the main window is even shown. What was left out is named in one box.
    QStringList notOpened;
    for (const QString& item : plan.ignored)
        notOpened << (QFileInfo(item).isDir() ? tr("%1 (Ordner)").arg(QDir::toNativeSeparators(item))
                                              : tr("%1 (kein bekannter Dateityp)").arg(item));
    // A folder or device named like a picture is there but is no picture; only what does not exist at all
    // is "not found".
    const auto missingOrNoFile = [this](const QString& path, const char* noFileText) {
        const QFileInfo info(path);
        if (info.isFile()) return QString();
        return info.exists() ? tr(noFileText).arg(QDir::toNativeSeparators(path))
                             : tr("%1 (nicht gefunden)").arg(QDir::toNativeSeparators(path));
    };
    for (qsizetype i = 0; i < plan.images.size();) {
        const QString why = missingOrNoFile(plan.images[i], QT_TR_NOOP("%1 (kein Bild)"));
        if (why.isEmpty()) {
            ++i;
            continue;
        }
        notOpened << why;
        plan.images.removeAt(i);
    }
    if (!plan.video.isEmpty()) {
        QString why = missingOrNoFile(plan.video, QT_TR_NOOP("%1 (kein Video)"));
        if (why.isEmpty() && !plan.images.isEmpty())
            why = tr("%1 (ein Video öffnet nur allein)").arg(QDir::toNativeSeparators(plan.video));
        if (!why.isEmpty()) {
            notOpened << why;
            plan.video.clear();
        }
    }
    if (!notOpened.isEmpty()) showNotOpened(notOpened);
    const bool anything =
        !plan.project.isEmpty() || !plan.handOver.isEmpty() || !plan.images.isEmpty() || !plan.video.isEmpty();
    if (anything) {
        // Without "-rawdevelopment", and unless the options apply the RAW development to every import,
        // a single file loads without RAW development, alignment and de-ghosting; the option groups show
        // their former states again afterwards. A bracket (several files) takes the road of the series
        // dialog: aligned and de-ghosted as the RAW development options ask.
        HDRRAWDevelopmentWindow* raw = m_pRAWDevelopmentWindow;
        const bool autoRaw = m_pOptionsWindow != nullptr && m_pOptionsWindow->autoRawDevelopmentOnImport();
        const bool bracket = plan.project.isEmpty() && plan.handOver.isEmpty() && plan.images.size() > 1;
        const bool restoreGroups = raw != nullptr && !autoRaw && !bracket;
        if (restoreGroups) raw->storeGroupStates();
        if (plan.rawDevelopment || autoRaw) {
            MP_UI_SetExposureLatitudeOption(1);
        } else {
            MP_UI_SetExposureLatitudeOption(0);
            if (raw != nullptr && !bracket) raw->clearGroupStates();
        }
        std::cout << "Command Line Load:" << arguments.join(QLatin1Char(' ')).toStdString() << std::endl;

        if (!plan.project.isEmpty()) {
            MP_UI_SetAskSaveProject(1);
            std::cout << "OpenProject: " << plan.project.toStdString() << std::endl;
            activateWindow();
            raise();
            m_iWelcomeWindowHandled = 1;
            openProject(plan.project);
        } else if (!plan.handOver.isEmpty()) {
            if (restoreGroups) raw->restoreGroupStates();  // a hand-over loads with the options as set
            loadHandOverFile(plan.handOver, fromCommandLine, plan.rawDevelopment);
        } else if (!plan.video.isEmpty()) {
            // A clip loads as Load video and a drop load it: its first frame becomes the picture.
            activateWindow();
            raise();
            m_iWelcomeWindowHandled = 1;
            loadVideo(plan.video, true);
        } else {
            activateWindow();
            raise();
            m_iWelcomeWindowHandled = 1;
            if (plan.images.size() == 1) {
                const QString lower = plan.images.first().toLower();
                if (m_pHDRStatistic != nullptr &&
                    (lower.endsWith(QLatin1String(".ppm")) || lower.endsWith(QLatin1String(".pfm"))))
                    m_pHDRStatistic->addValue(QStringLiteral("m_iImagesFromPlugin"), 1);
                loadImage(plan.images.first(), true);
            } else {
                loadExposureLatitude(plan.images, true);
            }
        }
        if (restoreGroups && !plan.rawDevelopment) raw->restoreGroupStates();
    }
    MP_UI_SetExposureLatitudeOption(latitude);
    MP_UI_SetAskSaveProject(askSave);
    std::cout << "InterpretReceivedMessage: " << timer.elapsed() << " ms" << std::endl;
}

void HDRMainWindow::loadHandOverFile(const QString& path, bool fromCommandLine, bool rawDevelopmentGiven)
{
    Q_UNUSED(rawDevelopmentGiven);
    std::cout << mainwindow_commandline::kRule << "\nOpen .lif File: " << path.toStdString() << std::endl;
    const command_line::SHandOver h = command_line::ReadHandOverFile(path);
    std::cout << "SourceApplication: " << h.sourceApplication.toStdString() << "\nImageCount: " << h.imageCount
              << "\nImportPath: " << h.importPath.toStdString() << "\nExportPath: " << h.exportPath.toStdString()
              << "\nSourcePath: " << h.sourcePath.toStdString() << "\nPluginType: " << h.pluginType.toStdString()
              << "\nExportFile: " << h.exportImage.toStdString() << std::endl;
    for (qsizetype i = 0; i < h.images.size(); ++i)
        std::cout << "Path of Image " << i << ": " << h.images[i].toStdString() << std::endl;
    std::cout << mainwindow_commandline::kRule << std::endl;
    activateWindow();
    raise();
    if (h.IsFilter() && !fromCommandLine) {
        // Filter plug-in mode begins only with the program's own start.
        showFilterPluginModeInfo(4);
        return;
    }
    const QString refusal = command_line::HandOverRefusal(h);
    if (!refusal.isEmpty()) {
        std::cout << refusal.toStdString() << std::endl;
        HDRMessageBox box(this, QMessageBox::Warning, tr("Warnung"), refusal, QString(), tr("Ok"));
        box.setWindowFlags(box.windowFlags() | Qt::WindowStaysOnTopHint);
        box.exec();
        return;
    }
    m_iWelcomeWindowHandled = 1;
    if (m_pHDRStatistic != nullptr) {
        m_pHDRStatistic->addValue(QStringLiteral("m_iLIFImports"), 1);
        m_pHDRStatistic->addValue(QStringLiteral("m_iLIFImagesLoaded"), h.images.size());
    }
    // A hand-over that names no image leaves the choice to the user: the series dialog opens.
    loadExposureLatitude(h.images, true);
    // After the load: its project reset clears the hand-over of an earlier host.
    m_sPluginType = h.pluginType;
    m_sSourcePath = h.sourcePath;
    m_sExportImage = h.exportImage;
    m_sImportPath = h.importPath;
    m_sExportPath = h.exportPath;
    setImportApplication(h.sourceApplication, h.pluginType);
    updateWindowTitle();
}
