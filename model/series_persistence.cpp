// The series' part of a project: the keys of groups ExposureSeries and Exposure0000, and the first
// exposure's side files "CMap0000.dat" (its full image, coded for compression) and "MWMap0000.dat" (its
// full de-ghost map) in the project's data folder, written and read by worker jobs 16 and 17.
#include <QDir>
#include <QFile>
#include <QSettings>
#include <algorithm>
#include <atomic>
#include <cstdio>

#include "engine/core/buffers.h"
#include "engine/core/mathutil.h"
#include "engine/core/settings.h"
#include "engine/ops/merge/exposure.h"
#include "gui/base/exceptions.h"
#include "model/jobs.h"
#include "model/loading/image_files.h"
#include "model/model_services.h"
#include "model/series.h"
#include "model/side_files.h"

namespace series_persistence {

std::atomic<int> saveMode{8};

QString Tr(const char* text) { return ModelTr("CExposureSeries", text); }

QString SideFilePath(const QString& folder, const char* pattern, int index)
{
    return QDir(folder).filePath(QString::asprintf(pattern, index));
}

QString ExposureKey(int index, const char* name) { return QString::asprintf("Exposure%04i/", index) + name; }

void PrintHeading(const char* title)
{
    std::printf("________________________________________________________________\n%s\n", title);
}

// The engine's count of how many picture blocks fit is only printed, so only measured when it is.
void PrintAllocatableCount(int width, int height, unsigned bytesPerPixel)
{
    if (MP_UI_GetVerbose() == 0 || width <= 0 || height <= 0) return;
    std::printf("Using up to %u threads at 32BIT\n", MP_GetMaxAllocatableCount(unsigned(width), unsigned(height), bytesPerPixel));
}

// Sizes read from a project pass the loaders' size check in 64 bits before anything is allocated, and
// the preview is never larger than the picture.
bool AcceptedSizes(int64_t width, int64_t height, int64_t previewWidth, int64_t previewHeight)
{
    return IsAcceptedImageSize(width, height) && IsAcceptedImageSize(previewWidth, previewHeight) &&
           previewWidth <= width && previewHeight <= height;
}

}  // namespace series_persistence

int ProjectSaveMode() { return series_persistence::saveMode.load(); }
void SetProjectSaveMode(int mode) { series_persistence::saveMode.store(mode); }

int WriteSideFile(const unsigned char* data, uint64_t bytes, const QString& path)
{
    const bool multithreaded = MultithreadCompression();
    const std::vector<uint64_t> sizes = SideFilePieceSizes(bytes, multithreaded, MP_UI_GetThreadCount());
    int result = 0;
    uint64_t offset = 0;
    if (multithreaded) {
        CAlignmentThreadGroup group;
        group.Init(int(sizes.size()));
        for (size_t k = 0; k < sizes.size(); ++k) {
            CAlignmentThread* job = group.AddJob(18);
            job->m_pData = const_cast<unsigned char*>(data);  // job 18 only reads it
            job->m_uOffset = offset;
            job->m_uBytes = sizes[k];
            job->m_strPath1 = SideFilePiecePath(path, k);
            offset += sizes[k];
        }
        group.Run();
        for (const CAlignmentThread* job : group.Threads()) result |= job->m_iResult != 0 ? 1 : 0;
    } else {
        for (size_t k = 0; k < sizes.size(); ++k) {
            result |= WriteSideFilePiece(data, offset, sizes[k], SideFilePiecePath(path, k));
            offset += sizes[k];
        }
    }
    return result;
}

void CExposureSeries::SaveProject(QSettings* settings, const QString& dataFolder)
{
    using namespace series_persistence;
    if (settings == nullptr) return;
    constexpr int code = 9;
    PostText(code, Tr("Speichere Projektdatei."), 0);
    settings->setValue("ExposureSeries/Size", uint(m_Exposures.size()));
    settings->setValue("ExposureSeries/Width", uint(std::max(m_iWidth, 0)));
    settings->setValue("ExposureSeries/Height", uint(std::max(m_iHeight, 0)));
    settings->setValue("ExposureSeries/WidthPrev", uint(std::max(m_iPreviewWidth, 0)));
    settings->setValue("ExposureSeries/HeightPrev", uint(std::max(m_iPreviewHeight, 0)));
    settings->setValue("ExposureSeries/ScalingFactor", MP_UI_GetScalingFactor());

    const double stamp = MP_GetTimeStamp();
    PrintHeading("Save Project");
    MP_ClearBuffer();
    PrintAllocatableCount(m_iWidth, m_iHeight, 14);
    CAlignmentThreadGroup group;
    group.Init(int(m_Exposures.size()));
    const QString imagePath = SideFilePath(dataFolder, "CMap%04i.dat", 0);
    const QString mapPath = SideFilePath(dataFolder, "MWMap%04i.dat", 0);
    QFile::remove(imagePath);
    QFile::remove(mapPath);
    if (!m_Exposures.empty()) {
        const CExposure* e = m_Exposures[0];
        settings->setValue(ExposureKey(0, "FileName"), e->m_strFileName);
        settings->setValue(ExposureKey(0, "FilePath"), e->m_strFilePath);
        settings->setValue(ExposureKey(0, "Active"), e->m_bActive);
        settings->setValue(ExposureKey(0, "Master"), e->m_bMaster);
        settings->setValue(ExposureKey(0, "Dark"), e->m_bDark);
        settings->setValue(ExposureKey(0, "Flat"), e->m_bFlat);
        settings->setValue(ExposureKey(0, "Synthetic"), e->m_bSynthetic);
        settings->setValue(ExposureKey(0, "GlobalWeight"), e->m_fGlobalWeight);
        settings->setValue(ExposureKey(0, "ExposureValue"), e->m_fExposureValue);
        settings->setValue(ExposureKey(0, "AvgLuminance"), e->m_fAvgLuminance);
        CAlignmentThread* job = group.AddJob(16);
        job->m_pExposure = m_Exposures[0];
        job->m_strPath1 = imagePath;
        job->m_strPath2 = mapPath;
        job->m_iSaveMode = ProjectSaveMode();
        const int count = int(m_Exposures.size());
        PostMessage(code, Tr("Belichtungsreihenbild wird komprimiert") + QStringLiteral(" ... %1/%2").arg(1).arg(count),
                    0, 0.75f / float(count));
    }
    PostText(code, Tr("Bitte Geduld"), 1);
    group.Run();
    bool failed = false;
    for (const CAlignmentThread* job : group.Threads()) {
        if (job->m_iResult != 0) {
            failed = true;
            PostText(code, Tr("Dateifehler:") + QStringLiteral(" ") + Tr("Eine Datei konnte nicht geschrieben werden"), 2);
        } else if (job->m_iJob == 16 && MP_UI_GetProjectCompression() != 0 && !job->m_pExposure->m_bSynthetic) {
            // The coding the image really got: without its scratch block the encoder leaves steps out,
            // and a reload must decode exactly what was written.
            settings->setValue("SaveMode", job->m_iSaveMode);
        }
    }
    if (!failed) PostText(code, Tr("Projekt gespeichert"), 0);
    std::printf("%11.4f ms Save Project time\n", MP_GetElapsedTime(stamp));
    std::fflush(stdout);
    // The project writer keeps the previous project when a participant fails.
    if (failed) throw Helper::CExceptionIOFailure();
}

void CExposureSeries::LoadProject(QSettings* settings, const QString& dataFolder)
{
    using namespace series_persistence;
    if (settings == nullptr) return;
    constexpr int code = 10;
    PostText(code, Tr("Lade Projektdatei."), 0);
    // The count comes from the file: every exposure it counts must be stored (4294967295, or 2 with one
    // exposure, would otherwise be taken as it stands).
    bool countIsNumber = false;
    const qlonglong storedCount = settings->value("ExposureSeries/Size", 0u).toLongLong(&countIsNumber);
    qlonglong storedExposures = 0;
    while (storedExposures < storedCount && settings->contains(ExposureKey(int(storedExposures), "FileName")))
        ++storedExposures;
    if (!countIsNumber || storedCount < 0 || storedExposures < storedCount) {
        std::printf("ExposureSeries/Size %s does not match the %lld stored exposures: project refused\n",
                    qPrintable(settings->value("ExposureSeries/Size").toString().left(40)), storedExposures);
        for (CExposure* e : m_Exposures) delete e;
        m_Exposures.clear();
        m_pMaster = nullptr;
        PostText(code, Tr("Projekt could not be loaded"), 2);
        return;
    }
    const uint count = uint(storedCount);
    const int64_t width = settings->value("ExposureSeries/Width", 0u).toUInt();
    const int64_t height = settings->value("ExposureSeries/Height", 0u).toUInt();
    const int64_t previewWidth = settings->value("ExposureSeries/WidthPrev", 0u).toUInt();
    const int64_t previewHeight = settings->value("ExposureSeries/HeightPrev", 0u).toUInt();
    MP_UI_SetScalingFactor(settings->value("ExposureSeries/ScalingFactor", 0.0f).toFloat());
    if (settings->contains("SaveMode")) SetProjectSaveMode(settings->value("SaveMode").toInt());

    auto refuse = [this, code] {
        for (CExposure* e : m_Exposures) delete e;
        m_Exposures.clear();
        m_pMaster = nullptr;
        PostText(code, Tr("Projekt could not be loaded"), 2);
    };
    if (count >= 1 && !AcceptedSizes(width, height, previewWidth, previewHeight)) {
        refuse();
        return;
    }
    m_iWidth = int(width);
    m_iHeight = int(height);
    m_iPreviewWidth = int(previewWidth);
    m_iPreviewHeight = int(previewHeight);

    const double stamp = MP_GetTimeStamp();
    PrintHeading("Load Project");
    MP_ClearBuffer();
    if (count >= 1) {
        auto* e = new CExposure();
        m_Exposures.push_back(e);
        e->m_strFileName = settings->value(ExposureKey(0, "FileName"), QString()).toString();
        e->m_strFilePath = settings->value(ExposureKey(0, "FilePath"), QString()).toString();
        e->m_bActive = settings->value(ExposureKey(0, "Active"), false).toBool();
        e->m_bMaster = settings->value(ExposureKey(0, "Master"), false).toBool();
        e->m_bDark = settings->contains(ExposureKey(0, "Dark")) && settings->value(ExposureKey(0, "Dark")).toBool();
        e->m_bFlat = settings->contains(ExposureKey(0, "Flat")) && settings->value(ExposureKey(0, "Flat")).toBool();
        e->m_bSynthetic = settings->value(ExposureKey(0, "Synthetic"), false).toBool();
        e->m_fGlobalWeight = settings->value(ExposureKey(0, "GlobalWeight"), 0.0f).toFloat();
        e->m_fExposureValue = settings->value(ExposureKey(0, "ExposureValue"), 0.0f).toFloat();
        e->m_fAvgLuminance = settings->value(ExposureKey(0, "AvgLuminance"), 0.0f).toFloat();
        e->m_iWidth = m_iWidth;
        e->m_iHeight = m_iHeight;
        e->m_iPreviewWidth = m_iPreviewWidth;
        e->m_iPreviewHeight = m_iPreviewHeight;
        if (!e->Allocate()) {
            refuse();
            return;
        }
        if (e->m_bMaster) m_pMaster = e;
    }
    PrintAllocatableCount(m_iWidth, m_iHeight, 14);
    {
        CAlignmentThreadGroup group;
        group.Init(1);
        if (count >= 1) {
            CAlignmentThread* job = group.AddJob(17);
            job->m_pExposure = m_Exposures[0];
            job->m_strPath1 = SideFilePath(dataFolder, "CMap%04i.dat", 0);
            job->m_strPath2 = SideFilePath(dataFolder, "MWMap%04i.dat", 0);
            job->m_iSaveMode = ProjectSaveMode();
            PostMessage(code,
                        Tr("Belichtungsreihenbild wird dekomprimiert") + QStringLiteral(" ... %1/%2").arg(1).arg(count), 0,
                        0.8f / float(count));
        }
        PostText(code, Tr("Bitte Geduld"), 1);
        group.Run();
        for (const CAlignmentThread* job : group.Threads())
            if (job->m_iResult != 0) {
                // A missing, short or corrupt side file: no half-read exposure stays in the series.
                refuse();
                return;
            }
    }
    PostMessage(code, Tr("Erzeuge Previewbilder"), 0, 0.8f);
    std::printf("%11.4f ms time for Load\n", MP_GetElapsedTime(stamp));
    const double previewStamp = MP_GetTimeStamp();
    PrintAllocatableCount(m_iWidth, m_iHeight, 1);
    {
        CAlignmentThreadGroup group;
        group.Init(int(m_Exposures.size()));
        for (CExposure* e : m_Exposures) group.AddJob(19)->m_pExposure = e;
        group.Run();
    }
    PostMessage(code, Tr("Erzeuge synthetische Bilder"), 0, 0.92f);
    UpdateSyntheticExposures();
    PostMessage(code, Tr("Projekt geladen"), 0, 1.0f);
    std::printf("%11.4f ms Zoom Previews\n", MP_GetElapsedTime(previewStamp));
    std::fflush(stdout);
}
