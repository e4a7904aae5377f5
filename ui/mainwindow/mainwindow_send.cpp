// Handing the result to other programs: the configured external editors, the sibling applications of the
// product family and, in filter plug-in mode, the host that handed the image over; and the export of the
// exposures as layer files with their merge weights as alpha.
//
// Files are written before anything is started, and a program is started only when the file it is to
// open exists. The export folder lies in the per-user folder (never in the shared temporary folder,
// where another user could plant a link or a folder of their own) and is emptied of earlier sends only
// after it was checked to be the user's own folder.
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QSettings>
#include <algorithm>
#include <iostream>
#include <unistd.h>

#include <FreeImage.h>

#include "engine/core/buffers.h"
#include "engine/core/settings/image.h"
#include "engine/core/settings/project.h"
#include "engine/core/tasks.h"
#include "gui/base/program.h"
#include "gui/base/progress_report.h"
#include "gui/kit/edits.h"
#include "gui/kit/dialogs.h"
#include "gui/kit/messages.h"
#include "model/loading/image_files.h"
#include "model/model_services.h"
#include "model/series.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/mainwindow/seriescommands.h"
#include "ui/options/optionswindow.h"
#include "ui/preview/imagepreview.h"
#include "ui/progress/progress.h"
#include "platform/inifile.h"
#include "platform/ownfile.h"

namespace mainwindow_send {

// The source lives in a function-local static, so it is built on first use. It stays empty until
// SetSendDateTimeSource assigns through this reference.
HDRMainWindow::DateTimeSource& DateTimeSourceSlot()
{
    static HDRMainWindow::DateTimeSource source;
    return source;
}

// Gives the time used in file names: the installed source when there is one, otherwise the
// system's local time.
QDateTime SendDateTime()
{
    const auto& source = DateTimeSourceSlot();
    return source ? source() : QDateTime::currentDateTime();
}

// A sibling's registration as its file gives it.
struct SRegistration {
    // The program file exactly as registered. It is what gets started later, but only after
    // IsOfferable has matched it against path and name.
    QString application;
    QString path;
    QString name;
    // A key missing from the registration file reads as 0, the same as this default, so it still
    // passes the range checks on family and version.
    int family = 0;
    int version = 0;
};

// The program file a registration describes: "Path/Display_Name", or with ".exe" when only that exists.
// Empty for a display name that is no plain file name.
QString RegisteredProgram(const SRegistration& r)
{
    // A separator or a dot name could lead the joined path out of r.path. With these refused, the
    // program can only be an entry directly in that folder.
    if (r.name.isEmpty() || r.path.isEmpty() || r.name.contains(QLatin1Char('/')) ||
        r.name.contains(QLatin1Char('\\')) || r.name == QLatin1String("..") || r.name == QLatin1String("."))
        return QString();
    const QString plain = r.path + QLatin1Char('/') + r.name;
    if (QFileInfo(plain).isFile()) return plain;
    const QString exe = plain + QStringLiteral(".exe");
    return QFileInfo(exe).isFile() ? exe : QString();
}

// The registration is offered only when its "Application" is that checked program file and can be run:
// the program started later is the program that was checked.
bool IsOfferable(const SRegistration& r)
{
    // Both sides are compared as cleaned absolute paths, so "/opt/x/../x/Tool" equals
    // "/opt/x/Tool". Links are not resolved: a link and its target count as different programs.
    const QString program = RegisteredProgram(r);
    if (program.isEmpty() || r.application.isEmpty()) return false;
    const QFileInfo checked(program);
    const QFileInfo application(QDir::fromNativeSeparators(r.application));
    return checked.isExecutable() && application.isFile() &&
           QDir::cleanPath(application.absoluteFilePath()) == QDir::cleanPath(checked.absoluteFilePath());
}

// The layer alpha of exposure index from its weight and de-ghost value, at 16 bits.
inline uint16_t LayerAlpha(int index, uint16_t weight, int16_t deghost)
{
    // The first exposure is the opaque bottom layer, and its weights are ignored. The layers above
    // it are blended over it by their alpha.
    if (index == 0) return 65535;
    // The sum is made in int, because 16 bits would wrap: 65000 + 1000 = 66000 is held at 65535,
    // and 100 - 300 = -200 becomes 0.
    return uint16_t(std::clamp(int(weight) + int(deghost), 0, 65535));
}

// What all bands of one layer share. It owns nothing: the buffers and the bitmap must outlive the
// run. The weights and deghost pointers may be null. The rgb buffer holds three values per pixel,
// the two maps one.
struct SLayerJob {
    const uint16_t* rgb;
    const uint16_t* weights;
    const int16_t* deghost;
    int width;
    int height;
    int index;
    FIBITMAP* bitmap;
    bool sixteen;
};

// Fills the rows of a band; the bitmap stores the bottom row first, so the file shows the top row first.
void FillLayerRows(TaskFuncParams p)
{
    const auto& job = *static_cast<const SLayerJob*>(p.shared);
    for (int y = p.first_row; y < p.end_row; ++y) {
        // The offset is computed in size_t so that large images do not overflow int. It counts
        // pixels, which suits the maps directly; the colour buffer needs it times three.
        const size_t row = size_t(y) * size_t(job.width);
        const uint16_t* src = job.rgb + row * 3;
        BYTE* line = FreeImage_GetScanLine(job.bitmap, job.height - 1 - y);
        for (int x = 0; x < job.width; ++x) {
            // Without a weight map the weight is 0, so a layer above the first becomes fully
            // transparent unless its de-ghost value is positive.
            const uint16_t weight = job.weights != nullptr ? job.weights[row + size_t(x)] : 0;
            const int16_t deghost = job.deghost != nullptr ? job.deghost[row + size_t(x)] : 0;
            const uint16_t alpha = LayerAlpha(job.index, weight, deghost);
            // The 16-bit pixel has named channels in a fixed order. The 8-bit branch goes through
            // the FI_RGBA_ indices instead, because FreeImage's byte order depends on the
            // platform.
            if (job.sixteen) {
                FIRGBA16& out = reinterpret_cast<FIRGBA16*>(line)[x];
                out.red = src[x * 3];
                out.green = src[x * 3 + 1];
                out.blue = src[x * 3 + 2];
                out.alpha = alpha;
            } else {
                BYTE* out = line + x * 4;
                // Keeps the high byte: 65535 gives 255, 256 gives 1 and 255 gives 0. The alpha is
                // reduced the same way, after it was clamped at 16 bits.
                out[FI_RGBA_RED] = BYTE(src[x * 3] >> 8);
                out[FI_RGBA_GREEN] = BYTE(src[x * 3 + 1] >> 8);
                out[FI_RGBA_BLUE] = BYTE(src[x * 3 + 2] >> 8);
                out[FI_RGBA_ALPHA] = BYTE(alpha >> 8);
            }
        }
    }
}

// Blocks until the user closes the box. The button text is looked up through HDRMainWindow::tr
// because a free function has no translation context of its own.
void ShowNotice(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text)
{
    HDRMessageBox box(parent, icon, title, text, QString(), HDRMainWindow::tr("Ok"));
    box.setStyleSheet(GUI::InformationBoxSheet());
    box.exec();
}

}  // namespace mainwindow_send

void HDRMainWindow::SetSendDateTimeSource(DateTimeSource source)
{
    // Replaces the source for all later sends. An empty source brings back the system clock.
    mainwindow_send::DateTimeSourceSlot() = std::move(source);
}

// Starts a program that runs on independently of this one. False means that the path is empty, is
// no executable file, or could not be started.
bool HDRMainWindow::startExternalProgram(const QString& program, const QStringList& arguments)
{
    const QFileInfo file(QDir::fromNativeSeparators(program));
    if (program.isEmpty() || !file.isFile() || !file.isExecutable()) return false;
    // The arguments go over as a list without a shell, so file names with spaces need no quoting.
    // The empty working folder lets the program inherit the current one.
    return QProcess::startDetached(program, arguments, QString());
}

// Creates the folder on first use and checks it on every call. An empty result means that it must
// not be used, neither for writing nor for clearing.
QString HDRMainWindow::exportFolder() const
{
    // Joined without a separator, so m_strUserDataFolder has to end in one.
    const QString folder = m_strUserDataFolder + QStringLiteral("Export");
    QFileInfo info(folder);
    // exists() follows links and is false for a dangling one. The extra link test keeps mkdir away
    // from it, and the check below then rejects it.
    if (!info.exists() && !info.isSymLink()) {
        QDir().mkpath(m_strUserDataFolder);
        // Only the owner may read, write or enter the new folder.
        QDir().mkdir(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // QFileInfo caches what it has read; without the refresh the new folder would still count
        // as absent in the check below.
        info.refresh();
    }
    // Files are deleted in it: it must be a real folder of this user, not a link to somewhere else.
    if (info.isSymLink() || !info.isDir() || info.ownerId() != uint(::geteuid())) return QString();
    // The closing slash lets callers append a file name directly.
    return folder + QLatin1Char('/');
}

// Picks folder, name and format, writes the file through saveResultImageTo, then hands it to the
// editor or back to the host. Returns the written path, or an empty string when no file was made.
// A path returned says that the file exists, not that the editor started.
QString HDRMainWindow::saveResultImageAndSendTo(const QString& externalEditor, bool useOriginalPath,
                                                const QString& formatIn)
{
    if (m_pExposureSeries == nullptr) return QString();
    const bool filterMode = isFilterPluginMode();
    QString format = formatIn;
    QString baseName = m_pExposureSeries->CommonFileName(30);
    if (baseName.isEmpty()) baseName = tr("MyImage");

    QString folder;
    if (useOriginalPath) {
        QString source = m_sSourcePath;
        // The explicit source path goes first; the master exposure's file is only the fallback.
        if (source.isEmpty() && m_pExposureSeries->Master() != nullptr) source = m_pExposureSeries->Master()->GetFilePath();
        source.replace(QLatin1Char('\\'), QLatin1Char('/'));
        // Keeps the part up to and including the last slash: "C:/pics/a.jpg" gives "C:/pics/".
        // Without a slash lastIndexOf is -1, so left(0) leaves the folder empty and nothing is
        // written.
        folder = source.left(source.lastIndexOf(QLatin1Char('/')) + 1);
        std::cout << "MasterPath: " << folder.toStdString() << std::endl;
        const QString prefix = m_pOptionsWindow != nullptr ? m_pOptionsWindow->fileNamePrefix() : QString();
        const QString suffix = m_pOptionsWindow != nullptr ? m_pOptionsWindow->fileNameSuffix() : QString();
        // Prefix "web" and suffix "v2" turn "IMG" into "web_IMG_v2". An empty part adds no
        // underscore either.
        if (!prefix.isEmpty()) baseName = prefix + QLatin1Char('_') + baseName;
        if (!suffix.isEmpty()) baseName += QLatin1Char('_') + suffix;
        std::cout << "MasterName: " << baseName.toStdString() << std::endl;
    } else {
        folder = exportFolder();
        // In plug-in mode a missing export folder is no error, because the host's own folder
        // replaces it further down.
        if (folder.isEmpty() && !filterMode) {
            mainwindow_send::ShowNotice(this, QMessageBox::Warning, tr("Warnung"),
                       tr("Dateifehler:") + QLatin1Char(' ') + m_strUserDataFolder + QStringLiteral("Export ") +
                           tr("kann nicht als Exportordner verwendet werden."));
            return QString();
        }
        if (!folder.isEmpty()) {
            const QDir dir(folder);
            // Only earlier results with TIFF or JPEG endings are collected, and only files, not
            // subfolders. Anything else in the folder stays.
            const QStringList old = dir.entryList({QStringLiteral("*.ti*"), QStringLiteral("*.jp*")},
                                                  QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
            for (const QString& name : old) {
                const QString path = folder + name;
                std::cout << "Remove File: " << path.toStdString() << std::endl;
                // For a link this removes the link itself, not the file it points to.
                QFile::remove(path);
            }
        }
    }

    // The host waits for one particular file, so its path, name and ending override everything
    // chosen above, including the format argument.
    if (filterMode) {
        folder = m_sExportPath.isEmpty() ? QString() : m_sExportPath + QLatin1Char('\\');
        folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
        // Splits at the last dot and leaves the dot in the format: "a.b.tif" gives "a.b" and
        // ".tif". A name without a dot gets an empty format.
        const int dot = m_sExportImage.lastIndexOf(QLatin1Char('.'));
        baseName = dot >= 0 ? m_sExportImage.left(dot) : m_sExportImage;
        format = dot >= 0 ? m_sExportImage.mid(dot) : QString();
    }

    QString written;
    if (!folder.isEmpty()) {
        QString test = format;
        // The writer stores ".tif32" under ".tif", so the search for an existing file has to use
        // the name that ends up on disk.
        if (test == QLatin1String(".tif32")) test = QStringLiteral(".tif");
        QString path = folder + baseName + format;
        // An existing file is kept and the new one gets a time stamp. The host's file is exempt:
        // it has to be written under the agreed name even if it exists.
        if (!filterMode && QFileInfo::exists(folder + baseName + test)) {
            // Read once, so that date and time belong together even at midnight. The fields are
            // padded with zeros: 9:05:07 ends the name in "_090507".
            const QDateTime now = mainwindow_send::SendDateTime();
            const QDate d = now.date();
            const QTime t = now.time();
            path = folder + baseName +
                   QString::asprintf("_%04d%02d%02d_%02d%02d%02d", d.year(), d.month(), d.day(), t.hour(),
                                     t.minute(), t.second()) +
                   format;
        }
        // With sendTo set, the format is not remembered for the save dialog. The user may still be
        // asked to recalculate at full size in preview mode.
        written = saveResultImageTo(path, true);
    }

    if (written.isEmpty()) {
        // Nothing is started on a file that is not there; the host keeps waiting for its file, so the
        // window stays open with the edits.
        if (filterMode)
            mainwindow_send::ShowNotice(this, QMessageBox::Warning, tr("Warnung"),
                       tr("Das Ergebnisbild konnte nicht an die Host-Anwendung zurückgegeben werden."));
        return QString();
    }
    const QString native = QDir::toNativeSeparators(written);
    countUse("m_iImagesExported");
    if (filterMode) {
        MP_UI_SetAskSaveProject(0);
        // Called without an argument, so this is the window's own exit() and not the C library's.
        // The setting above has to be made before closing begins.
        exit();
    } else {
        startExternalProgram(QDir::toNativeSeparators(externalEditor), {native});
    }
    return written;
}

void HDRMainWindow::showExampleExportRefusal()
{
    mainwindow_send::ShowNotice(this, QMessageBox::Information, tr("Export nicht möglich"),
               tr("Beispielprojekte können nicht exportiert werden."));
}

// Sends to the editor selected in the options. This method does not refuse plug-in mode, because
// it is also the way back to the host; entry points that must not run there check first.
void HDRMainWindow::sendResultImageTo()
{
    if (m_bExampleProject) {
        showExampleExportRefusal();
        return;
    }
    if (m_pExposureSeries == nullptr || m_pOptionsWindow == nullptr) return;
    QString editor = m_pOptionsWindow->selectedExternalEditorPath();
    // With no editor configured the user is asked once. The choice is applied before it is read
    // again, and if it is still empty the send is dropped before anything is written. A host needs
    // no editor.
    if (!isFilterPluginMode() && editor.isEmpty()) {
        m_pOptionsWindow->selectExternalClicked();
        m_pOptionsWindow->applyClicked();
        editor = m_pOptionsWindow->selectedExternalEditorPath();
        if (editor.isEmpty()) return;
    }
    saveResultImageAndSendTo(editor, m_pOptionsWindow->externalUseOriginalPath(),
                             m_pOptionsWindow->externalSaveFormat());
}

// Entry point that turns plug-in mode away before sendResultImageTo could write the host's file
// and close the window.
void HDRMainWindow::sendResultImageToAction()
{
    if (isFilterPluginMode()) {
        showFilterPluginModeInfo(5);
        return;
    }
    sendResultImageTo();
}

// The slot becomes the selected editor in the options and stays selected afterwards. With guarded
// false the call is let through in plug-in mode too.
void HDRMainWindow::sendResultImageToSlot(int slot, bool guarded)
{
    if (guarded && isFilterPluginMode()) {
        showFilterPluginModeInfo(5);
        return;
    }
    if (m_pOptionsWindow != nullptr) m_pOptionsWindow->setExternalEditorIndex(slot);
    sendResultImageTo();
}

void HDRMainWindow::sendResultImageToImportApplication()
{
    // -1 stands for an application without a slot; the method then returns before the view or the
    // selected editor is touched.
    int slot = -1;
    if (m_strImportApplication == QLatin1String("Photoshop"))
        slot = 1;
    else if (m_strImportApplication == QLatin1String("Lightroom"))
        slot = 2;
    else if (m_strImportApplication == QLatin1String("Photoshop Elements"))
        slot = 3;
    if (slot < 0) return;
    if (m_pImagePreview != nullptr) m_pImagePreview->saveViewState();
    const bool previewWas = PreviewMode();
    // Leaving preview mode first gives a full-size result and spares the user the preview question
    // in saveResultImageTo.
    if (previewWas) togglePreviewModeButton();
    if (m_pOptionsWindow != nullptr) m_pOptionsWindow->setExternalEditorIndex(slot);
    sendResultImageTo();
    // The window may have closed (the host got its file); the view is put back all the same.
    if (PreviewMode() != previewWas) togglePreviewModeButton();
    // Restored last, after the mode is back, so that the toggle cannot disturb the restored view.
    if (m_pImagePreview != nullptr) m_pImagePreview->restoreViewState();
}

// ---- Sibling applications

void HDRMainWindow::LoadAllProductSeriesIniInformation()
{
    // The two lists run in parallel: one index names a product and its program. Both are cleared
    // and refilled together.
    m_lProductNames.clear();
    m_lProductApplications.clear();
    using SRegistration = mainwindow_send::SRegistration;
    const QDir dir(Program::FamilyFolder());
    std::vector<SRegistration> found;
    for (const QFileInfo& file : dir.entryInfoList({QStringLiteral("*.ini")}, QDir::Files, QDir::Name)) {
        // Missing text keys read as empty strings, and IsOfferable later drops such an entry.
        const QSettings ini(file.filePath(), QSettings::IniFormat);
        SRegistration r;
        r.application = ini.value(QStringLiteral("Application")).toString();
        r.path = ini.value(QStringLiteral("Path")).toString();
        r.name = ini.value(QStringLiteral("Display_Name")).toString();
        r.family = ini.value(QStringLiteral("Version_Family")).toInt();
        r.version = ini.value(QStringLiteral("Version_Version")).toInt();
        found.push_back(r);
    }
    // Lower families first, within a family higher versions first, then the files' name order. Families
    // below 0, versions outside 0..4 and this program's own pair are never offered.
    std::vector<SRegistration> offered;
    for (const SRegistration& r : found) {
        if (r.family < 0 || r.version < 0 || r.version > 4) continue;
        if (r.family == Program::kFamily && r.version == Program::kFamilyVersion) continue;
        if (r.name.contains(QStringLiteral("video"), Qt::CaseInsensitive)) continue;
        if (mainwindow_send::IsOfferable(r)) offered.push_back(r);
    }
    // Pairs of family and version (2,1), (1,0), (1,3) end up as (1,3), (1,0), (2,1). The sort must
    // be stable, as equal pairs keep the file name order of the listing.
    std::stable_sort(offered.begin(), offered.end(), [](const SRegistration& a, const SRegistration& b) {
        return a.family != b.family ? a.family < b.family : a.version > b.version;
    });
    for (const SRegistration& r : offered) {
        m_lProductNames << r.name;
        m_lProductApplications << QDir::fromNativeSeparators(r.application);
    }
    // Parentheses matter here: a count and a character give 61 underscores, while braces would
    // make a string of two characters.
    const std::string line(61, '_');
    std::cout << line << std::endl << "Looking for other installed products" << std::endl;
    for (const QString& name : m_lProductNames) std::cout << name.toStdString() << std::endl;
    std::cout << line << std::endl;
}

void HDRMainWindow::loadSelectedExternal()
{
    if (selectedBrimvaleComboBox == nullptr) return;
    const QSettings ini(platform::SettingsReadPath(m_strUserDataFolder + QStringLiteral("selectedexternal.ini")), QSettings::IniFormat);
    // With nothing stored the current selection stays. The same happens when the stored name is no
    // longer in the list.
    if (!ini.contains(QStringLiteral("Selected"))) return;
    const QString selected = ini.value(QStringLiteral("Selected")).toString();
    for (int i = 0; i < selectedBrimvaleComboBox->count(); ++i)
        if (selectedBrimvaleComboBox->itemText(i) == selected) selectedBrimvaleComboBox->setCurrentIndex(i);
}

void HDRMainWindow::saveSelectedExternal()
{
    if (selectedBrimvaleComboBox == nullptr || m_lProductNames.isEmpty()) return;
    const int index = selectedBrimvaleComboBox->currentIndex();
    if (index < 0 || index >= m_lProductNames.size()) return;
    QDir().mkpath(m_strUserDataFolder);
    // The name is stored rather than the index, because the position changes when products are
    // installed or removed.
    const QString selected = m_lProductNames[index];
    platform::WriteSettingsFile(m_strUserDataFolder + QStringLiteral("selectedexternal.ini"),
                                [&selected](QSettings& ini) { ini.setValue(QStringLiteral("Selected"), selected); });
}

// The index passed in is not needed, since saveSelectedExternal reads the current one from the
// box.
void HDRMainWindow::SelectedBrimvaleComboBoxChanged(int) { saveSelectedExternal(); }

void HDRMainWindow::sendResultImageToBrimvale()
{
    if (isFilterPluginMode()) {
        showFilterPluginModeInfo(5);
        return;
    }
    if (m_bExampleProject) {
        showExampleExportRefusal();
        return;
    }
    if (selectedBrimvaleComboBox == nullptr || m_pExposureSeries == nullptr) return;
    const int index = selectedBrimvaleComboBox->currentIndex();
    // The box's index is used directly on the program list, so the box must show the products in
    // the order of m_lProductNames. An empty box has index -1 and ends here.
    if (index < 0 || index >= m_lProductApplications.size()) return;
    const bool useOriginalPath = m_pOptionsWindow != nullptr && m_pOptionsWindow->externalUseOriginalPath();
    // Without an options window the file goes to the export folder as 16-bit TIFF.
    const QString format = m_pOptionsWindow != nullptr ? m_pOptionsWindow->externalSaveFormat() : QStringLiteral(".tiff");
    saveResultImageAndSendTo(m_lProductApplications[index], useOriginalPath, format);
}

// ---- Exposure-series export

bool HDRMainWindow::exportExposureImage(const QString& path, const uint16_t* rgb, const uint16_t* weights,
                                        const int16_t* deghost, int width, int height, int index)
{
    MP_ClearBuffer();
    const QString lower = path.toLower();
    // The ending sets the depth: ".tif" means 8 bits per channel, ".tiff" 16. A name ending in
    // ".tiff" does not end in ".tif", so at most one of the two is true.
    const bool eight = lower.endsWith(QLatin1String(".tif"));
    const bool sixteen = lower.endsWith(QLatin1String(".tiff"));
    if ((!eight && !sixteen) || rgb == nullptr || width <= 0 || height <= 0) return false;
    // 32 is the whole pixel, four channels of 8 bits, which matches the step of four bytes in
    // FillLayerRows.
    FIBITMAP* bitmap = sixteen ? FreeImage_AllocateT(FIT_RGBA16, width, height) : FreeImage_Allocate(width, height, 32);
    if (bitmap == nullptr) {
        HDRProgressThread::postText(CATEGORY_SAVE, tr("Nicht genug Arbeitsspeicher zum Speichern verfügbar."), 2);
        return false;
    }
    // The job lives on this stack and the bitmap is saved right after the run, so all bands must
    // be finished when MP_MT_RunBands returns.
    mainwindow_send::SLayerJob job{rgb, weights, deghost, width, height, index, bitmap, sixteen};
    TaskFuncParams band{};
    band.first_column = 0;
    band.end_column = width;
    band.shared = &job;
    MP_MT_RunBands(&mainwindow_send::FillLayerRows, band, height);
    const bool ok = SaveFiBitmapToPath(FIF_TIFF, bitmap, path, TIFF_NONE);
    // Released before the result is looked at, so that success and failure both free the bitmap.
    FreeImage_Unload(bitmap);
    if (!ok)
        HDRProgressThread::postText(CATEGORY_SAVE,
                                    tr("Dateifehler:") + QLatin1Char(' ') + path + QLatin1Char(' ') +
                                        tr("konnte nicht erstellt werden"),
                                    2);
    return ok;
}

// Writes each exposure as a layer file of its own, then opens all written files in the external
// editor at once. An empty path asks for one; the parameter is a copy because it is reassigned.
void HDRMainWindow::exportExposureSeries(QString path)
{
    if (isFilterPluginMode()) {
        showFilterPluginModeInfo(5);
        return;
    }
    if (m_pExposureSeries == nullptr || m_pExposureSeries->m_Exposures.empty()) return;
    if (path.isEmpty()) {
        const QString proposed = proposedSeriesPath();
        // An installed chooser takes the place of the dialog. Both get the same proposal, and an
        // empty answer cancels.
        if (m_ExposureExportChooser) {
            path = m_ExposureExportChooser(proposed);
        } else {
            QString selected = QStringLiteral("TIFF 16-Bit (*.tiff)");
            path = QFileDialog::getSaveFileName(this, tr("Belichtungsreihe exportieren"), proposed,
                                                QStringLiteral("TIF 8-Bit (*.tif)") + QStringLiteral(";;TIFF 16-Bit (*.tiff)"),
                                                &selected);
        }
        if (path.isEmpty()) return;
        // The folder is remembered only if the options set no fixed results folder.
        if (!hasResultsFolder()) setLastDialogValue(path, QStringLiteral("lastDialogPath"), true);
    }
    // Only TIFF carries the layers' alpha: another ending would hand the editor names of files that were
    // never written.
    const QString lower = path.toLower();
    // The path's ending decides, not the filter selected in the dialog, so a name without an
    // ending is refused as well.
    if (!lower.endsWith(QLatin1String(".tif")) && !lower.endsWith(QLatin1String(".tiff"))) {
        mainwindow_send::ShowNotice(this, QMessageBox::Warning, tr("Belichtungsreihe exportieren"),
                   tr("Belichtungsreihen können nur als TIF (8 Bit) oder TIFF (16 Bit) exportiert werden."));
        return;
    }

    if (m_pImagePreview != nullptr) m_pImagePreview->saveViewState();
    bool toggled = false;
    // Leaves the reduced preview for the export; toggled records it, so that only a switch made
    // here is undone.
    if (PreviewMode() && MP_UI_GetScalingFactor() < 1.0f) {
        togglePreviewModeButton();
        toggled = true;
    }
    QStringList written;
    {
        // The block ends the progress display before the view is switched back and an editor may
        // be asked for.
        HDRProgressThread progress(1, 0);
        HDRProgressThread::registerStage(CATEGORY_SAVE, false);
        HDRProgressThread::postText(CATEGORY_SAVE, tr("Belichtungsreihe wird exportiert."), 0);
        HDRProgressThread::setTitle(QCoreApplication::translate("ProgressWindowTitle", "Belichtungsreihe exportieren"));
        HDRProgressThread::postProgress(CATEGORY_SAVE, 0.0f);
        const CExposureSeries& series = *m_pExposureSeries;
        const int count = int(series.m_Exposures.size());
        // Selects one complete set of buffers. Image, weights, de-ghost map and size must come
        // from the same set, because FillLayerRows reads all of them with one width.
        const bool full = MP_UI_GetScalingFactor() < 1.0f;
        for (int i = 0; i < count; ++i) {
            // A null entry writes no file but still uses up its index, so file numbers match
            // positions in the series.
            const CExposure* e = series.m_Exposures[size_t(i)];
            const QString name = series_commands::SeriesFileName(path, i);
            const int w = full ? series.m_iWidth : series.m_iPreviewWidth;
            const int h = full ? series.m_iHeight : series.m_iPreviewHeight;
            bool ok = false;
            if (e != nullptr)
                ok = exportExposureImage(name, full ? e->m_pImage : e->m_pPreview,
                                         full ? e->m_pWeightMap : e->m_pPreviewWeightMap,
                                         full ? e->m_pDeGhostMap : e->m_pPreviewDeGhostMap, w, h, i);
            std::cout << "Exportiere " << name.toStdString() << std::endl;
            // Counts finished exposures: the third of four gives 0.75. The count cannot be 0,
            // since an empty series returned earlier.
            HDRProgressThread::postProgress(CATEGORY_SAVE, float(i + 1) / float(count));
            // Only files that were really written reach the editor; one failed layer does not stop
            // the others.
            if (ok) written << QDir::toNativeSeparators(name);
        }
        HDRProgressThread::postProgress(CATEGORY_SAVE, 1.0f);
    }
    if (toggled) togglePreviewModeButton();
    if (m_pImagePreview != nullptr) m_pImagePreview->restoreViewState();
    if (written.isEmpty() || m_pOptionsWindow == nullptr) return;

    QString editor = m_pOptionsWindow->selectedExternalEditorPath();
    // The files are already on disk at this point. If no editor is chosen they stay there, and
    // just the start and the usage count are skipped.
    if (editor.isEmpty()) {
        m_pOptionsWindow->selectExternalClicked();
        m_pOptionsWindow->applyClicked();
        editor = m_pOptionsWindow->selectedExternalEditorPath();
        if (editor.isEmpty()) return;
    }
    countUse("m_iExposureSeriesExported");
    // One start with all files as arguments, in the order of the exposures, so the opaque layer
    // comes first if it was written.
    startExternalProgram(QDir::toNativeSeparators(editor), written);
}
