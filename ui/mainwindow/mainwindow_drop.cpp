// Files dropped on the main window. One file opens by its kind: a project, an add-on package (after the
// user confirmed it), a host hand-over file or a video clip; still images, folders, other files and
// several files at once are refused with a warning, since still images come through the dialogs, the
// command line and hand-over files.
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>
#include <iostream>

#include "gui/kit/dialogs.h"
#include "gui/kit/screen.h"
#include "gui/kit/style.h"
#include "model/loading/video_names.h"
#include "ui/mainwindow/mainwindow.h"

void HDRMainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData() != nullptr && event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void HDRMainWindow::dropEvent(QDropEvent* event)
{
    if (isFilterPluginMode()) {
        showFilterPluginModeInfo(1);
        return;
    }
    const QMimeData* data = event->mimeData();
    if (data == nullptr || !data->hasUrls()) return;
    event->acceptProposedAction();
    activateWindow();
    raise();

    QStringList paths;
    for (const QUrl& url : data->urls()) paths << url.toLocalFile();
    if (paths.size() == 1) std::cout << paths.first().toStdString() << std::endl;
    const QString path = paths.value(0);
    switch (video_files::ClassifyDrop(paths)) {
    case video_files::eDROP_NOTHING: break;
    case video_files::eDROP_PROJECT:
        countUse("m_iDragDropLoadProject");
        openProject(path);
        break;
    case video_files::eDROP_ADDON: {
        // A package brings program files with it: nothing is installed before the user said so.
        HDRMessageBox box(this, QMessageBox::Question, tr("Addon importieren"),
                          tr("Soll das Addon \"%1\" installiert werden?").arg(QFileInfo(path).fileName()),
                          tr("Installieren"), tr("Abbrechen"));
        setGreenButtonStyle(box.firstButton());
        setRedButtonStyle(box.secondButton());
        box.setStyleSheet(GUI::IsLargeScreen() ? QStringLiteral("QPushButton{min-width:110px; min-height: 30px}")
                                               : QStringLiteral("QPushButton{min-width:80px; min-height: 20px}"));
        box.exec();
        if (box.isFirstButtonClicked()) importAddon(path);
        break;
    }
    case video_files::eDROP_HANDOVER: InterpretReceivedMessage(QStringList{path}, false); break;
    case video_files::eDROP_VIDEO:
        countUse("m_iDragDropLoadVideo");
        loadVideo(path, true);
        break;
    case video_files::eDROP_FOLDER:
        countUse("m_iDragDropLoadFolder");
        showVideoWarning(tr("Bitte laden Sie nur Videodateien ein."));
        break;
    case video_files::eDROP_OTHER:
        countUse("m_iDragDropLoadImage");
        showVideoWarning(tr("Bitte laden Sie nur Videodateien ein."));
        break;
    case video_files::eDROP_SEVERAL: showVideoWarning(tr("Bitte nur eine Video-Datei einladen.")); break;
    }
}

