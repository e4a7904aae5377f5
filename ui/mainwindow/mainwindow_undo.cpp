// Undo points of the main window. Point i is a small project of its own in the folder "temp<i>" of the
// per-user folder, with a picture of the state ("undo.png", on a canvas of a third of the desktop width
// at 4:3), a raw 160 x 120 thumbnail ("undo.dat", 16-bit RGB, 115,200 bytes) and its date or note
// ("datetime.ini"). The points form a stack numbered 0 .. m_iUndoLevel without gaps; the timeline dock
// lists them and keeps folders, entries and level in step when one is deleted.
#include <QAction>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSettings>
#include <QTime>
#include <cmath>
#include <iostream>
#include <new>
#include <vector>

#include "engine/core/services/rescale.h"
#include "engine/core/settings/image.h"
#include "engine/core/settings/project.h"
#include "engine/core/settings/style.h"
#include "gui/base/program.h"
#include "gui/kit/dialogs.h"
#include "gui/kit/screen.h"
#include "model/model_services.h"
#include "model/project.h"
#include "model/series.h"
#include "platform/savefile.h"
#include "ui/exposure/exposuredock.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/options/optionswindow.h"
#include "ui/progress/progress.h"
#include "ui/statistics/statistic.h"
#include "ui/timeline/timelinedock.h"
#include "platform/inifile.h"

namespace undo_points {

// Shared by checkUndoSpace and clearUndo, which both show the same cleaning title.
constexpr int kCleanUpStage = 17;

// One check for the whole program, created on first use. While it is empty, saveUndoPoint goes by
// the result of writeProject alone.
std::function<bool()>& WriteCheck()
{
    static std::function<bool()> check;
    return check;
}

// Writes the 16-bit RGB canvas as an 8-bit PNG (the high byte of each channel).
bool WriteCanvasPng(const std::vector<uint16_t>& canvas, int width, int height, const QString& path)
{
    QImage image(width, height, QImage::Format_RGB888);
    // Row by row through scanLine, because QImage pads its rows to multiples of 4 bytes: 641
    // pixels are 1923 bytes but take 1924. The canvas has no such padding.
    for (int y = 0; y < height; ++y) {
        uchar* row = image.scanLine(y);
        const uint16_t* source = canvas.data() + size_t(y) * size_t(width) * 3;
        for (int x = 0; x < width * 3; ++x) row[x] = uchar(source[x] >> 8);
    }
    return image.save(path, "PNG");
}

// Writes the bare values in the machine's byte order, without a header, so a reader has to know
// the size of the picture.
bool WriteThumbnail(const std::vector<uint16_t>& thumbnail, const QString& path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    const qint64 bytes = qint64(thumbnail.size() * sizeof(uint16_t));
    // QSaveFile writes to a temporary file that takes the final name at the commit. After a short
    // write the commit is skipped, and a half-written thumbnail does not appear under the name.
    return file.write(reinterpret_cast<const char*>(thumbnail.data()), bytes) == bytes && platform::CommitWhole(file);
}

}  // namespace undo_points

// The check runs after the project copy was written; when it answers false, saveUndoPoint treats
// the copy as failed and removes its folder.
void HDRMainWindow::SetUndoWriteCheck(std::function<bool()> check) { undo_points::WriteCheck() = std::move(check); }

QString HDRMainWindow::UndoIconName(int level)
{
    if (level < 0) return QStringLiteral("UndoLaden");
    // Icon numbers start at 1 and have two digits: level 0 gives "UndoLaden01", level 9 gives
    // "UndoLaden10". From level 10 on the icon stays "UndoLaden10p".
    if (level <= 9) return QStringLiteral("UndoLaden%1").arg(level + 1, 2, 10, QLatin1Char('0'));
    return QStringLiteral("UndoLaden10p");
}

// Shrinks both sides by the same 0.01 percent until they fit, which keeps the proportions. 4000 x
// 3000 into 640 x 480 takes about 18,300 rounds and ends at 640 x 480. A picture that already fits
// keeps its size, and 0 x 0 stays 0 x 0.
QSize HDRMainWindow::FitIntoCanvas(int width, int height, int canvasWidth, int canvasHeight)
{
    float w = float(width), h = float(height);
    while (w > float(canvasWidth) || h > float(canvasHeight)) {
        w *= 0.9999f;
        h *= 0.9999f;
    }
    // Rounding cannot push a side over the canvas again: after the loop it is at most the whole
    // number of the canvas side.
    return QSize(int(std::floor(w + 0.5f)), int(std::floor(h + 0.5f)));
}

void HDRMainWindow::setUndoLevel(int level)
{
    // -1 is the one value for "no undo point"; other negative levels are brought to it.
    m_iUndoLevel = level < 0 ? -1 : level;
    m_strUndoIconName = UndoIconName(m_iUndoLevel);
    // The level and the icon name are kept even while the action does not exist.
    if (getUndoAct != nullptr) {
        getUndoAct->setEnabled(m_iUndoLevel >= 0);
        getUndoAct->setIcon(QIcon::fromTheme(m_strUndoIconName));
    }
}

void HDRMainWindow::syncTimelineAction()
{
    if (m_pTimelineDock == nullptr || timelineWindowAct == nullptr) return;
    const bool entries = m_pTimelineDock->entryCount() > 0;
    // Nothing to do when the mark already agrees; without this the handler would run after each
    // saved point.
    if (entries == timelineWindowAct->isChecked()) return;
    // What a trigger does, also while the action is disabled: toggle the mark, then follow it.
    timelineWindowAct->setChecked(entries);
    // setChecked does not emit triggered, so the handler has to be called by hand.
    OnTimelineWindowAct();
}

void HDRMainWindow::setUndo()
{
    // Saved first, so that the space check below already counts the new point.
    saveUndoPoint();
    checkUndoSpace(true);
}

// Takes the newest point off the stack: load it, then remove its entry if the load succeeded. With
// an empty stack it does nothing.
void HDRMainWindow::getUndo()
{
    if (m_iUndoLevel < 0) return;
    const int level = m_iUndoLevel;
    // Set before the load, which resets the project. It is taken back below when the point stays
    // in the list.
    m_pTimelineDock->setKeepEntries(true);
    loadUndoPoint(level);
    // The point goes only once it was restored: a refused copy stays in the list.
    if (m_iUndoLevel == level && m_pExposureSeries != nullptr && m_strLastProjectError.isEmpty())
        m_pTimelineDock->removeEntry(level);
    else
        m_pTimelineDock->setKeepEntries(false);
}

// writeProject takes no path, so the window's project path and some engine settings are turned to
// the undo folder for the time of the copy. The finish step puts them back on both ways out.
void HDRMainWindow::saveUndoPoint()
{
    // Writing a copy is not saving the user's project, so the save action has to come out as it
    // went in.
    const bool saveEnabled = saveProjectAct->isEnabled();
    const int undoSave = MP_UI_GetUndoSave();
    MP_UI_SetUndoSave(0);
    // With level -1 the first point gets number 0 and the folder "temp0".
    const int number = m_iUndoLevel + 1;
    m_iChangeCount = 2;
    m_bActualProjectUndo = true;

    const QString projectPath = m_strProjectPath;
    // The number is appended directly, so the user data folder has to end with a separator.
    const QString folder = m_strUserDataFolder + QString::asprintf("temp%d", number);
    // A folder of that number left by an earlier run is replaced whole.
    removeDir(folder);
    QDir().mkpath(folder);
    m_strProjectPath = folder + QStringLiteral("/undo") + QLatin1String(Program::kProjectExtension);

    // The user's two settings are put back right after the copy, before the result is looked at,
    // so a failed copy leaves them unchanged too.
    const int compression = MP_UI_GetProjectCompression();
    const int multithreaded = MP_UI_GetSaveMultithreaded();
    MP_UI_SetProjectCompression(1);
    MP_UI_SetSaveMultithreaded(1);
    bool written = writeProject();
    MP_UI_SetProjectCompression(compression);
    MP_UI_SetSaveMultithreaded(multithreaded);
    // Asked only after a successful write, so it can turn success into failure but not the
    // reverse.
    if (written && undo_points::WriteCheck()) written = undo_points::WriteCheck()();

    // Captures by reference and has to run once on each way out; a new early return needs it as
    // well.
    auto finish = [&] {
        m_bActualProjectUndo = false;
        MP_UI_SetUndoSave(undoSave);
        m_strProjectPath = projectPath;
        saveProjectAct->setEnabled(saveEnabled);
        updateWindowTitle();
    };
    if (!written) {
        // A point whose copy could not be written does not exist: no level, no entry, no folder.
        removeDir(folder);
        finish();
        return;
    }
    // The level rises only now that the copy is on disk. The picture and the thumbnail below are
    // extras that do not take the point back.
    setUndoLevel(number);
    getUndoAct->setEnabled(true);
    saveProjectAct->setEnabled(saveEnabled);

    int canvasWidth = 0, canvasHeight = 0;
    desktopThirdSize(canvasWidth, canvasHeight);
    int width = 0, height = 0;
    const uint16_t* picture = nullptr;
    if (m_pExposureSeries != nullptr) {
        // With the exposure dock visible the point shows the series image, otherwise the result
        // image. If there is no result yet, the series image stands in.
        const bool exposureView = m_pExposureSeriesDock != nullptr && m_pExposureSeriesDock->isVisible();
        picture = exposureView ? nullptr : resultImageBuffer(width, height);
        if (picture == nullptr) picture = seriesImageBuffer(width, height);
    }
    // Without a picture the size is 0 x 0, the scaled buffer is empty, and the point shows the
    // plain background.
    if (picture == nullptr) width = height = 0;
    const QSize fitted = FitIntoCanvas(width, height, canvasWidth, canvasHeight);

    std::vector<uint16_t> scaled, canvas, thumbnail;
    bool allocated = true;
    try {
        scaled.resize(size_t(fitted.width()) * size_t(fitted.height()) * 3);
        canvas.resize(size_t(canvasWidth) * size_t(canvasHeight) * 3);
        thumbnail.resize(size_t(HDRTimelineDockWidget::kThumbnailWidth) * HDRTimelineDockWidget::kThumbnailHeight * 3);
    } catch (const std::bad_alloc&) {
        allocated = false;
    }
    if (allocated && canvasWidth > 0 && canvasHeight > 0) {
        // An empty buffer also covers the case of no picture, so the rescaler does not get a null
        // source here.
        if (!scaled.empty())
            MP_MT_RescaleImage(float(fitted.width()), float(fitted.height()), float(fitted.width()), float(width),
                               float(height), 0.0f, 0.0f, float(width), float(height), picture, scaled.data());
        // The style's background (0xRRGGBB) around the picture, each byte widened to 16 bits.
        const int background = MP_UI_GetBackgroundColor();
        // Multiplied by 256, 0x80 becomes 0x8000. WriteCanvasPng keeps the high byte, so the PNG
        // has exactly the style's colour again.
        const uint16_t rgb[3] = {uint16_t(((background >> 16) & 0xFF) * 256), uint16_t(((background >> 8) & 0xFF) * 256),
                                 uint16_t((background & 0xFF) * 256)};
        for (size_t i = 0; i < canvas.size(); i += 3) {
            canvas[i] = rgb[0];
            canvas[i + 1] = rgb[1];
            canvas[i + 2] = rgb[2];
        }
        // Centres the picture: 640 x 360 on a 640 x 480 canvas gives top 60 and left 0. Neither
        // can be negative, because the fitted size is at most the canvas.
        const int top = (canvasHeight - fitted.height()) / 2;
        const int left = (canvasWidth - fitted.width()) / 2;
        // Copied by rows, since a canvas row can be longer than a picture row.
        for (int y = 0; y < fitted.height(); ++y)
            std::copy_n(scaled.data() + size_t(y) * size_t(fitted.width()) * 3, size_t(fitted.width()) * 3,
                        canvas.data() + (size_t(top + y) * size_t(canvasWidth) + size_t(left)) * 3);
        undo_points::WriteCanvasPng(canvas, canvasWidth, canvasHeight, folder + QStringLiteral("/undo.png"));
        // Made from the finished canvas and not from the picture, so the thumbnail includes the
        // border and keeps the 4:3 shape without distortion.
        MP_MT_RescaleImage(float(HDRTimelineDockWidget::kThumbnailWidth), float(HDRTimelineDockWidget::kThumbnailHeight),
                           float(HDRTimelineDockWidget::kThumbnailWidth), float(canvasWidth), float(canvasHeight), 0.0f,
                           0.0f, float(canvasWidth), float(canvasHeight), canvas.data(), thumbnail.data());
        undo_points::WriteThumbnail(thumbnail, folder + QStringLiteral("/undo.dat"));

        // Worked out once, so that the list entry and "datetime.ini" carry the same text.
        const QString text = HDRTimelineDockWidget::CreationText(QDateTime::currentDateTime());
        m_pTimelineDock->addEntry(thumbnail.data(), number, text, true);
        platform::WriteSettingsFile(folder + QStringLiteral("/datetime.ini"), [&text](QSettings& dates) {
            dates.setValue(QStringLiteral("datetime"), text);
        });
    }
    if (m_pHDRStatistic != nullptr) m_pHDRStatistic->addValue(QStringLiteral("m_iUndoSaved"), 1);
    // The project path and the save action are back in place before the timeline handler can run.
    finish();
    syncTimelineAction();
}

// Replaces the current project by the copy and then puts back what belongs to the session and not
// to the copy: project path, undo level, settings and save action. Returns false for an unusable
// copy, or when no series exists afterwards.
bool HDRMainWindow::loadUndoPoint(int index)
{
    const QString projectPath = m_strProjectPath;
    const bool saveEnabled = saveProjectAct->isEnabled();
    const QString file = m_strUserDataFolder + QString::asprintf("temp%d/undo", index) +
                         QLatin1String(Program::kProjectExtension);
    // The copy is checked before the current state is given up for it.
    bool usable = ProjectFile::IsComplete(file);
    // The settings object lives only in this block, so it is gone before openProject reads the
    // same file.
    if (usable) {
        const QSettings settings(file, QSettings::IniFormat);
        usable = settings.status() == QSettings::NoError && ProjectFile::CheckVersion(settings) == ProjectFile::eVERSION_OK;
    }
    if (!usable) {
        // getUndo looks at this text afterwards: as long as it is not empty, the point stays in
        // the list.
        m_strLastProjectError = tr("Projektdateien unvollständig.");
        HDRMessageBox box(this, QMessageBox::Warning, tr("Warnung"), m_strLastProjectError, QString(), tr("Ok"));
        box.exec();
        if (m_pTimelineDock != nullptr) m_pTimelineDock->setKeepEntries(false);
        return false;
    }

    const int askSave = MP_UI_GetAskSaveProject();
    const int compression = MP_UI_GetProjectCompression();
    MP_UI_SetAskSaveProject(0);
    MP_UI_SetProjectCompression(1);
    // Read before resetProject and set again after openProject, so the stack keeps its place over
    // the exchange. getUndo relies on the level being the same afterwards.
    const int level = m_iUndoLevel;
    const int lastIndex = m_pTimelineDock->lastUndoIndex();
    const QString importApplication = m_strImportApplication;
    const QString pluginType = m_strImportPluginType;

    resetProject();
    // Between the reset and the opening, so that the project is opened with the import application
    // of before.
    setImportApplication(importApplication, pluginType);
    openProject(file);

    m_pTimelineDock->setLastUndoIndex(lastIndex);
    setUndoLevel(level);
    MP_UI_SetAskSaveProject(askSave);
    MP_UI_SetProjectCompression(compression);
    getUndoAct->setEnabled(true);
    saveProjectAct->setEnabled(saveEnabled);
    if (m_pHDRStatistic != nullptr) m_pHDRStatistic->addValue(QStringLiteral("m_iUndoLoaded"), 1);
    // Back to the user's own project, so that the path does not stay on the undo folder.
    m_strProjectPath = projectPath;
    updateWindowTitle();
    m_pTimelineDock->updateTitle();
    return m_pExposureSeries != nullptr;
}

void HDRMainWindow::checkUndoSpace(bool ask)
{
    const HDROptionsWindow* options = HDROptionsWindow::instance();
    // Without an options window the limits are 10 points and no minimum of free space.
    const int maxCount = options != nullptr ? options->undoMaxAmount() : 10;
    const double minFreeGB = options != nullptr ? options->undoMinimumFreeGB() : 0.0;
    const int remove = m_pTimelineDock->undoPointsToRemove(maxCount, minFreeGB);
    if (remove <= 0) return;
    // The question appears only when the caller wants it and safety questions are on. Any answer
    // but the first button leaves the points alone.
    if (ask && safetyQuestionsOn()) {
        HDRMessageBox box(this, QMessageBox::Question, tr("Undo-Speicherplatz"),
                          tr("Es steht nur noch wenig Speicher für weitere Undo-Punkte zur Verfügung. Wollen Sie "
                             "die Undo-Punkte automatisch bereinigen lassen?"),
                          tr("Ja"), tr("Nein"));
        box.setFirstButtonDefault();
        box.setStyleSheet(GUI::IsLargeScreen() ? QStringLiteral("QPushButton{min-width:110px; min-height: 30px}")
                                               : QStringLiteral("QPushButton{min-width:80px; min-height: 20px}"));
        box.exec();
        if (!box.isFirstButtonClicked()) return;
    }
    HDRProgressThread progress(1, 0);
    HDRProgressThread::registerStage(undo_points::kCleanUpStage, false);
    HDRProgressThread::setTitle(QCoreApplication::translate("ProgressWindowTitle", "Undo-Daten bereinigen"));
    // Gets the same limits the number was worked out with.
    m_pTimelineDock->removeOldestUndoPoints(maxCount, minFreeGB, remove);
}

void HDRMainWindow::clearUndo()
{
    ++m_iUndoCleared;
    // Only the undo folders themselves: "temp" and digits, nothing that merely holds "temp".
    static const QRegularExpression undoFolder(QStringLiteral("^temp\\d+$"));
    QStringList names =
        QDir(m_strUserDataFolder).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::NoSort);
    // "temp0" and "temp12" pass; "temp", "temp1a" and "mytemp1" do not.
    names = names.filter(undoFolder);
    // Without undo folders there is nothing to show progress for (a plain close shows no window).
    if (!names.isEmpty()) {
        HDRProgressThread progress(1, 0);
        HDRProgressThread::registerStage(undo_points::kCleanUpStage, false);
        HDRProgressThread::setTitle(QCoreApplication::translate("ProgressWindowTitle", "Undo-Daten bereinigen"));
        for (qsizetype i = 0; i < names.size(); ++i) {
            const QString path = m_strUserDataFolder + names[i];
            std::cout << "removeDir: " << path.toStdString() << std::endl;
            removeDir(path);
            // Counts finished folders: with four of them the steps are 0.25, 0.5, 0.75 and 1.
            HDRProgressThread::postProgress(undo_points::kCleanUpStage, float(i + 1) / float(names.size()));
        }
    }
    // Also done when no folder was found, so the list and the level are emptied in any case.
    if (m_pTimelineDock != nullptr) m_pTimelineDock->clearEntries();
    setUndoLevel(-1);
    m_iChangeCount = 0;
}
