// The selective painter as a project participant. Its data live in the data folder's sub-folder
// "SelectivePainter": "SelectivePainter.ini" with the data version and the groups of the containers and
// panels, and the buffer files of the masks and composite images. Each part writes and reads its own
// groups, in a fixed order: masks, images, paint controls, mask controls, mask display controls.
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStringDecoder>

#include "gui/base/exceptions.h"
#include "gui/kit/kit_helpers.h"
#include "model/painter/buffer_files.h"
#include "model/painter/image_container.h"
#include "model/painter/mask_container.h"
#include "model/painter/painter.h"
#include "model/project.h"
#include "ui/painters/selectivepainterwindow.h"
#include "ui/painters/sepa_maskcontrols.h"
#include "ui/painters/sepa_maskdisplaycontrols.h"
#include "ui/painters/sepa_paintcontrols.h"
#include "platform/inifile.h"

namespace painter_project {

const QString kFolder = QStringLiteral("SelectivePainter");
constexpr int kVersionMajor = 2;
constexpr int kVersionMinor = 1;

// Removes the plain files (and links, never what they point to) a folder holds, so a save into a used
// folder leaves only its own files. The project layer hands out fresh folders; this is for any other.
void RemoveFiles(const QString& folder)
{
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries)
        if (!QFile::remove(entry.filePath())) throw Helper::CExceptionIOFailure();
}

// The settings file comes from outside: one larger than any the painter writes, or one that is no text
// (a zero byte, or bytes that are no UTF-8), is no painter data of this program and is refused before the
// settings reader guesses keys out of it.
void CheckSettingsFile(const QString& path)
{
    QFile file(path);
    if (file.size() > ProjectFile::kMaxMemberBytes || !file.open(QIODevice::ReadOnly)) throw Helper::CExceptionIOFailure();
    const QByteArray bytes = file.read(ProjectFile::kMaxMemberBytes + 1);
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(bytes);
    if (bytes.size() > ProjectFile::kMaxMemberBytes || utf8.hasError() || text.contains(QChar(0))) throw Helper::CExceptionIOFailure();
}

}  // namespace painter_project

QString CSelectivePainter::GetSettingsPath(const QString& folder) { return folder + QStringLiteral("/SelectivePainter.ini"); }

void CSelectivePainter::SaveProject(QSettings*, const QString& dataFolder)
{
    SePa_Trace(QStringLiteral("CSelectivePainter::SaveProject() -> ") + dataFolder);
    // Without its folder the painter would silently be missing from the project while the save reports
    // success: the save fails instead and the previous project stays.
    const QDir data(dataFolder);
    if (!data.exists(painter_project::kFolder) && !data.mkdir(painter_project::kFolder)) throw Helper::CExceptionIOFailure();
    const QString folder = data.filePath(painter_project::kFolder);
    if (!QFileInfo(folder).isDir()) throw Helper::CExceptionIOFailure();
    painter_project::RemoveFiles(folder);

    // Written whole or not at all; what throws on the way leaves nothing behind.
    platform::CIniWriter writer(GetSettingsPath(folder), platform::EIniWrite::kReplace);
    QSettings& settings = writer.Settings();
    settings.setValue("VersionMajor", painter_project::kVersionMajor);
    settings.setValue("VersionMinor", painter_project::kVersionMinor);
    SePa_Trace(QStringLiteral("CSelectivePainter::SaveProject() -> Saving data version  V%1.%2")
                   .arg(painter_project::kVersionMajor)
                   .arg(painter_project::kVersionMinor));
    m_pMasks->tSave(&settings, folder);
    m_pImages->tSave(&settings, folder);
    m_pPaintControls->tSave(&settings);
    m_pMaskControls->tSave(&settings);
    m_pMaskDisplayControls->tSave(&settings);
    if (!writer.Commit()) throw Helper::CExceptionIOFailure();
}

void CSelectivePainter::LoadProject(QSettings*, const QString& dataFolder)
{
    SePa_Trace(QStringLiteral("CSelectivePainter::LoadProject() -> ") + dataFolder);
    Clear();
    const QString folder = QDir(dataFolder).filePath(painter_project::kFolder);
    const QString path = GetSettingsPath(folder);
    if (!QFileInfo(folder).isDir() || !IProject::MemberPresent(path)) return;
    // While a project opens, the window tells all parts that were not loaded at once.
    const auto notLoaded = [&] { IProject::NoteNotLoaded(tr("Selektives Malen"), path); };
    if (!QFileInfo(path).isFile()) {
        if (IProject::IsLoading()) notLoaded();
        return;
    }
    try {
        painter_project::CheckSettingsFile(path);
        QSettings settings(path, QSettings::IniFormat);
        if (settings.status() != QSettings::NoError) throw Helper::CExceptionIOFailure();
        const int version[2] = {SePa_ReadInt(&settings, "VersionMajor", -1), SePa_ReadInt(&settings, "VersionMinor", -1)};
        SePa_Trace(QStringLiteral("CSelectivePainter::LoadProject() -> Found data version  V%1.%2").arg(version[0]).arg(version[1]));
        if (version[0] != 1 && version[0] != 2) {
            if (IProject::IsLoading()) notLoaded();
            return;
        }
        m_pMasks->tLoad(&settings, folder, version);
        m_pImages->tLoad(&settings, folder, version, m_pMasks->IsCreated() ? m_pMasks->GetSize() : QSize(0, 0));
        m_pPaintControls->tLoad(&settings, version);
        m_pMaskControls->tLoad(&settings, version);
        m_pMaskDisplayControls->tLoad(&settings);
        // The render and the series read the loaded masks before the window is ever opened.
        PrepareExternalData();
    } catch (const std::exception& error) {
        Clear();
        if (IProject::IsLoading())
            notLoaded();
        else
            Helper::ShowCriticalError(error);
    }
}
