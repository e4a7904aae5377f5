// The series' part of a project: the keys of group ExposureSeries (sizes and the fusion settings) and of
// one group Exposure%04i per exposure, and each exposure's side files "CMap%04i.dat" (its full image,
// coded for compression; none for a synthetic exposure, which is rebuilt from the master) and
// "MWMap%04i.dat" (its full de-ghost map) in the project's data folder, written and read by worker jobs
// 16 and 17. A project of one exposure reads and writes exactly the keys and files it always had.
#include <QDir>
#include <QFile>
#include <QSettings>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>

#include "engine/core/buffers.h"
#include "engine/core/mathutil.h"
#include "engine/core/settings.h"
#include "engine/ops/merge/radiance.h"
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

// A stored number within lo..hi (NaN and infinities never are), else the default with a log line: a
// damaged or edited project must not bring an infinite weight or brightness into the merge.
float StoredFloat(const QSettings* settings, const QString& key, float lo, float hi, float fallback)
{
    if (!settings->contains(key)) return fallback;
    bool ok = false;
    const float value = settings->value(key).toFloat(&ok);
    if (ok && value >= lo && value <= hi) return value;
    std::printf("%s = %s out of range, %g taken\n", qPrintable(key), qPrintable(settings->value(key).toString()),
                double(fallback));
    return fallback;
}

void PrintHeading(const char* title)
{
    std::printf("________________________________________________________________\n%s\n", title);
}

// Jobs of a group that run at once: the helper count, at most as many picture blocks of bytesPerPixel
// as fit in memory; printed in verbose mode.
int GroupThreads(int width, int height, unsigned bytesPerPixel)
{
    const unsigned blocks =
        width > 0 && height > 0 ? MP_GetMaxAllocatableCount(unsigned(width), unsigned(height), bytesPerPixel) : 0;
    const int n = HelperThreadCount(blocks);
    if (MP_UI_GetVerbose() != 0) std::printf("Using up to %d threads at 32BIT\n", n);
    return n;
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
        group.CapThreads(HelperThreadCount());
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
    const int threads = GroupThreads(m_iWidth, m_iHeight, 14);
    CAlignmentThreadGroup group;
    group.Init(int(m_Exposures.size()));
    group.CapThreads(threads);
    const int count = int(m_Exposures.size());
    if (count == 0) {
        QFile::remove(SideFilePath(dataFolder, "CMap%04i.dat", 0));
        QFile::remove(SideFilePath(dataFolder, "MWMap%04i.dat", 0));
    }
    for (int i = 0; i < count; ++i) {
        const CExposure* e = m_Exposures[size_t(i)];
        const QString imagePath = SideFilePath(dataFolder, "CMap%04i.dat", i);
        const QString mapPath = SideFilePath(dataFolder, "MWMap%04i.dat", i);
        QFile::remove(imagePath);
        QFile::remove(mapPath);
        settings->setValue(ExposureKey(i, "FileName"), e->m_strFileName);
        settings->setValue(ExposureKey(i, "FilePath"), e->m_strFilePath);
        settings->setValue(ExposureKey(i, "Active"), e->m_bActive);
        settings->setValue(ExposureKey(i, "Master"), e->m_bMaster);
        settings->setValue(ExposureKey(i, "Dark"), e->m_bDark);
        settings->setValue(ExposureKey(i, "Flat"), e->m_bFlat);
        settings->setValue(ExposureKey(i, "Synthetic"), e->m_bSynthetic);
        settings->setValue(ExposureKey(i, "GlobalWeight"), e->m_fGlobalWeight);
        settings->setValue(ExposureKey(i, "ExposureValue"), e->m_fExposureValue);
        settings->setValue(ExposureKey(i, "AvgLuminance"), e->m_fAvgLuminance);
        // What the radiance merge reads of the EXIF information.
        if (e->m_fExposureTime > 0.0f) settings->setValue(ExposureKey(i, "ExposureTime"), e->m_fExposureTime);
        if (!e->m_strFNumber.isEmpty()) settings->setValue(ExposureKey(i, "FNumber"), e->m_strFNumber);
        if (e->m_iISO > 0) settings->setValue(ExposureKey(i, "ISO"), e->m_iISO);
        CAlignmentThread* job = group.AddJob(16);
        job->m_pExposure = m_Exposures[size_t(i)];
        job->m_strPath1 = imagePath;
        job->m_strPath2 = mapPath;
        job->m_iSaveMode = ProjectSaveMode();
        PostMessage(code, Tr("Belichtungsreihenbild wird komprimiert") + QStringLiteral(" ... %1/%2").arg(i + 1).arg(count),
                    0, 0.75f * float(i + 1) / float(count));
    }
    // The fusion the picture was merged with (the HDR dynamics are the operator dock's key).
    settings->setValue("ExposureSeries/Fusion", m_Fusion.fusion);
    settings->setValue("ExposureSeries/FusionMetric", m_Fusion.metric);
    settings->setValue("ExposureSeries/FusionSum", m_Fusion.fusionSum);
    settings->setValue("ExposureSeries/FusionSharp", m_Fusion.sharp);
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

int64_t CExposureSeries::StoredProjectCount(const QSettings& settings)
{
    using namespace series_persistence;
    bool countIsNumber = false;
    const qlonglong storedCount = settings.value("ExposureSeries/Size", 0u).toLongLong(&countIsNumber);
    if (!countIsNumber || storedCount < 0 || storedCount > kMaxExposures) return -1;
    for (int i = 0; i < int(storedCount); ++i)
        if (!settings.contains(ExposureKey(i, "FileName"))) return -1;
    if (storedCount >= 1 &&
        !AcceptedSizes(settings.value("ExposureSeries/Width", 0u).toUInt(), settings.value("ExposureSeries/Height", 0u).toUInt(),
                       settings.value("ExposureSeries/WidthPrev", 0u).toUInt(),
                       settings.value("ExposureSeries/HeightPrev", 0u).toUInt()))
        return -1;
    return storedCount;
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
    MP_UI_SetScalingFactor(StoredFloat(settings, QStringLiteral("ExposureSeries/ScalingFactor"), 0.0f, 1.0f, 0.0f));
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
    // Every exposure of the list; a count beyond what the series can hold is refused before anything is
    // allocated.
    if (count > uint(kMaxExposures)) {
        refuse();
        return;
    }
    for (uint i = 0; i < count; ++i) {
        const int k = int(i);
        auto* e = new CExposure();
        m_Exposures.push_back(e);
        e->m_strFileName = settings->value(ExposureKey(k, "FileName"), QString()).toString();
        e->m_strFilePath = settings->value(ExposureKey(k, "FilePath"), QString()).toString();
        e->m_bActive = settings->value(ExposureKey(k, "Active"), false).toBool();
        e->m_bMaster = settings->value(ExposureKey(k, "Master"), false).toBool();
        e->m_bDark = settings->contains(ExposureKey(k, "Dark")) && settings->value(ExposureKey(k, "Dark")).toBool();
        e->m_bFlat = settings->contains(ExposureKey(k, "Flat")) && settings->value(ExposureKey(k, "Flat")).toBool();
        e->m_bSynthetic = settings->value(ExposureKey(k, "Synthetic"), false).toBool();
        // Weights 0..1 (-1 marks one a preset set), a mean luminance 0..1, a finite exposure value, the
        // exposure time and ISO within what a camera records (0 and -1: unknown).
        e->m_fGlobalWeight = StoredFloat(settings, ExposureKey(k, "GlobalWeight"), -1.0f, 1.0f, 0.0f);
        e->m_fExposureValue = StoredFloat(settings, ExposureKey(k, "ExposureValue"), -1000.0f, 1000.0f, 0.0f);
        e->m_fAvgLuminance = StoredFloat(settings, ExposureKey(k, "AvgLuminance"), 0.0f, 1.0f, 0.0f);
        const float time = StoredFloat(settings, ExposureKey(k, "ExposureTime"), 0.0f, MP_EXPOSURE_TIME_MAX, 0.0f);
        e->m_fExposureTime = time >= MP_EXPOSURE_TIME_MIN ? time : 0.0f;
        e->m_strFNumber = settings->value(ExposureKey(k, "FNumber"), QString()).toString().left(32);
        e->m_iISO = int(StoredFloat(settings, ExposureKey(k, "ISO"), -1.0f, MP_ISO_MAX, -1.0f));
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
    SFusionSettings fusion;
    fusion.fusion = std::clamp(settings->value("ExposureSeries/Fusion", 0).toInt(), 0, 1);
    fusion.metric = std::clamp(settings->value("ExposureSeries/FusionMetric", 0).toInt(), 0, 6);
    fusion.fusionSum = std::clamp(settings->value("ExposureSeries/FusionSum", 0).toInt(), 0, 3);
    fusion.sharp = settings->value("ExposureSeries/FusionSharp", false).toBool();
    fusion.dynamics = m_Fusion.dynamics;
    m_Fusion = fusion;
    const int threads = GroupThreads(m_iWidth, m_iHeight, 14);
    {
        CAlignmentThreadGroup group;
        group.Init(int(count));
        group.CapThreads(threads);
        for (uint i = 0; i < count; ++i) {
            CAlignmentThread* job = group.AddJob(17);
            job->m_pExposure = m_Exposures[i];
            job->m_strPath1 = SideFilePath(dataFolder, "CMap%04i.dat", int(i));
            job->m_strPath2 = SideFilePath(dataFolder, "MWMap%04i.dat", int(i));
            job->m_iSaveMode = ProjectSaveMode();
            PostMessage(code,
                        Tr("Belichtungsreihenbild wird dekomprimiert") + QStringLiteral(" ... %1/%2").arg(i + 1).arg(count),
                        0, 0.8f * float(i + 1) / float(count));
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
    const int previewThreads = GroupThreads(m_iWidth, m_iHeight, 1);
    {
        CAlignmentThreadGroup group;
        group.Init(int(m_Exposures.size()));
        group.CapThreads(previewThreads);
        for (CExposure* e : m_Exposures) group.AddJob(19)->m_pExposure = e;
        group.Run();
    }
    PostMessage(code, Tr("Erzeuge synthetische Bilder"), 0, 0.92f);
    UpdateSyntheticExposures();
    PostMessage(code, Tr("Projekt geladen"), 0, 1.0f);
    std::printf("%11.4f ms Zoom Previews\n", MP_GetElapsedTime(previewStamp));
    std::fflush(stdout);
}
