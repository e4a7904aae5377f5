// Files from outside: the program's own arguments, a second start's arguments and host hand-over files
// (".lif"). Each argument is one path, whole; a project opens, a hand-over file is read and checked, one
// image loads as a single image and several as one series.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGroupBox>
#include <QMessageBox>
#include <iostream>

#include "engine/core/settings/image.h"
#include "engine/core/settings/project.h"
#include "gui/kit/dialogs.h"
#include "gui/kit/screen.h"
#include "model/loading/command_line.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/options/optionswindow.h"
#include "ui/progress/progress.h"
#include "ui/statistics/statistic.h"
#include "ui/tools/rawdevelopmentwindow.h"

namespace mainwindow_commandline {

const char* const kRule = "---------------------------------------------------------------";

}  // namespace mainwindow_commandline


void HDRMainWindow::loadFromCommandLine(const QStringList& arguments, bool fromCommandLine)
{
    QElapsedTimer timer;
    timer.start();
    if (HDRProgressThread::active() != nullptr) {
        // A long action is running: a second start's files are refused, not kept for later.
        HDRMessageBox box(this, QMessageBox::Information, tr("Ladevorgang abgelehnt"),
                          tr("Während einer Berechnung können keine neue Bilddaten geladen werden."), QString(), tr("Ok"));
        const bool large =
            GUI::ScreenClassOf(QSize(MP_UI_GetScreenWidth(), MP_UI_GetScreenHeight())) == GUI::eSCREEN_LARGE;
        box.setStyleSheet(large ? QStringLiteral("QPushButton{min-width:80px; min-height: 30px}")
                                : QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
        box.setWindowFlags(box.windowFlags() | Qt::WindowStaysOnTopHint);
        box.exec();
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
    // A path that names no file is left out here with a log line: at start-up its error would hold the
    // progress window open before the main window is even shown.
    for (qsizetype i = plan.images.size() - 1; i >= 0; --i) {
        if (QFileInfo(plan.images[i]).isFile()) continue;
        std::cout << "Command Line: no such file: " << plan.images[i].toStdString() << std::endl;
        plan.images.removeAt(i);
    }
    const bool anything = !plan.project.isEmpty() || !plan.handOver.isEmpty() || !plan.images.isEmpty();
    if (anything) {
        // Without "-rawdevelopment", and unless the options apply the RAW development to every import,
        // the files load without RAW development, alignment and de-ghosting; the option groups show
        // their former states again afterwards.
        HDRRAWDevelopmentWindow* raw = m_pRAWDevelopmentWindow;
        const bool autoRaw = m_pOptionsWindow != nullptr && m_pOptionsWindow->autoRawDevelopmentOnImport();
        const bool restoreGroups = raw != nullptr && !autoRaw;
        if (restoreGroups) raw->storeGroupStates();
        if (plan.rawDevelopment || autoRaw) {
            MP_UI_SetExposureLatitudeOption(1);
        } else {
            MP_UI_SetExposureLatitudeOption(0);
            if (raw != nullptr) raw->clearGroupStates();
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
