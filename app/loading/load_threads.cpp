#include "app/loading/load_threads.h"

#include <QCoreApplication>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <new>

#include "app/loading/bitmap_convert.h"
#include "app/loading/image_files.h"
#include "engine/core/convert.h"
#include "engine/core/mathutil.h"
#include "engine/core/services/stats.h"
#include "engine/core/settings/calc.h"
#include "ui/progress/progress.h"


CLoadThread::CLoadThread(const QString& path, bool load, SLoadConcurrency* concurrency)
    : QThread(nullptr), m_strPath(path), m_bLoad(load), m_pConcurrency(concurrency)
{
}

void CLoadThread::run()
{
    if (m_pConcurrency == nullptr) {
        Work();
        return;
    }
    const int running = m_pConcurrency->running.fetch_add(1) + 1;
    int peak = m_pConcurrency->peak.load();
    while (running > peak && !m_pConcurrency->peak.compare_exchange_weak(peak, running)) {
    }
    Work();
    m_pConcurrency->running.fetch_sub(1);
}

namespace load_threads {

QString Tr(const char* text) { return QCoreApplication::translate("CLoadThread", text); }

// Mean luminance of a RAW file's embedded preview, or -1 (with a warning) when it cannot be read.
float MeasurePreview(const QString& path, const QString& name)
{
    const double stamp = MP_GetTimeStamp();
    FIBITMAP* preview = LoadFiBitmapFromPath(FIF_RAW, path, RAW_PREVIEW);
    const int width = preview != nullptr ? int(FreeImage_GetWidth(preview)) : 0;
    const int height = preview != nullptr ? int(FreeImage_GetHeight(preview)) : 0;
    float luminance = -1.0f;
    if (preview != nullptr && FreeImage_HasPixels(preview) && IsAcceptedImageSize(width, height)) {
        try {
            std::vector<uint16_t> buffer(size_t(width) * size_t(height) * 3);
            ConvertFiBitmapToRGB48(preview, buffer.data(), true);
            luminance = MP_UI_GetAverageLuminance(float(width), float(height), buffer.data());
        } catch (const std::bad_alloc&) {
        }
    }
    if (preview != nullptr) FreeImage_Unload(preview);
    if (luminance < 0.0f) {
        // The RAW file itself may still load; only the display adjustment goes without its measure.
        HDRProgressThread::postText(CATEGORY_LOAD, name + QStringLiteral(": ") + Tr("Vorschaubild nicht lesbar"), 1);
        return -1.0f;
    }
    if (MP_UI_GetVerbose() != 0)
        std::printf("%8.2f ms PrvLumLoad: %s - PrevLum:%f \n", MP_GetElapsedTime(stamp),
                    QFile::encodeName(path).constData(), double(luminance));
    return luminance;
}

}  // namespace load_threads

FIBITMAP* LoadImageFileToFiBitmap(const QString& path, bool load, float* previewLuminance)
{
    if (previewLuminance != nullptr) *previewLuminance = -1.0f;
    const QByteArray path8 = QFile::encodeName(path);
    const QString name = FileNameFromPath(path);
    const QString notAnImage = name + QStringLiteral(": ") + load_threads::Tr("Datei ist kein Bild");

    int format = GetFiFileTypeFromPath(path, 0);
    if (format == FIF_UNKNOWN) format = GetFiFormatFromFileName(path);
    if (format == FIF_UNKNOWN || !FreeImage_FIFSupportsReading(FREE_IMAGE_FORMAT(format))) {
        HDRProgressThread::postText(CATEGORY_LOAD, notAnImage, 2);
        return nullptr;
    }
    if (!load) return CLoadThread::CheckedImage();

    // The size from the header, before any pixel memory is taken, where the format can read it alone.
    if (FreeImage_FIFSupportsNoPixels(FREE_IMAGE_FORMAT(format))) {
        if (FIBITMAP* header = LoadFiBitmapFromPath(format, path, FIF_LOAD_NOPIXELS)) {
            const bool accepted = IsAcceptedImageSize(FreeImage_GetWidth(header), FreeImage_GetHeight(header));
            FreeImage_Unload(header);
            if (!accepted) {
                HDRProgressThread::postText(CATEGORY_LOAD, notAnImage, 2);
                return nullptr;
            }
        }
    }

    const double stamp = MP_GetTimeStamp();
    int flags = 0;
    if (format == FIF_JPEG) flags = JPEG_ACCURATE | JPEG_EXIFROTATE;
    if (format == FIF_RAW && CRawLoadOptions::CameraDisplayAdjustment()) {
        const float luminance = load_threads::MeasurePreview(path, name);
        if (previewLuminance != nullptr) *previewLuminance = luminance;
    }
    FIBITMAP* bitmap = LoadFiBitmapFromPath(format, path, flags);
    if (bitmap != nullptr && !IsAcceptedImageSize(FreeImage_GetWidth(bitmap), FreeImage_GetHeight(bitmap))) {
        FreeImage_Unload(bitmap);
        HDRProgressThread::postText(CATEGORY_LOAD, notAnImage, 2);
        return nullptr;
    }
    if (MP_UI_GetVerbose() != 0) std::printf("%8.2f ms       Load: %s\n", MP_GetElapsedTime(stamp), path8.constData());
    if (format == FIF_JPEG) MarkExifUpright(bitmap);  // the JPEG loader has turned it already
    return RotateByExifOrientation(bitmap);
}

void CLoadThread::Work() { m_pResult = LoadImageFileToFiBitmap(m_strPath, m_bLoad, &m_fPreviewLuminance); }

CImageLoader::CImageLoader() : CImageLoader(std::min(16, QThread::idealThreadCount())) {}

CImageLoader::CImageLoader(int threadLimit) : m_iThreadLimit(threadLimit) {}

CImageLoader::~CImageLoader()
{
    for (CLoadThread* thread : m_Threads) {
        thread->wait();
        delete thread;
    }
    m_Threads.clear();
    m_Results.clear();
    m_PreviewLuminances.clear();
}

void CImageLoader::Add(const QString& path, bool load)
{
    m_Threads.push_back(new CLoadThread(path, load, &m_Concurrency));
}

bool CImageLoader::HasPending() const
{
    return std::any_of(m_Threads.begin(), m_Threads.end(),
                       [](const CLoadThread* t) { return !t->isRunning() && !t->isFinished(); });
}

void CImageLoader::LoadAll()
{
    HDRProgressThread::registerStage(CATEGORY_LOAD, false);
    HDRProgressThread::postText(CATEGORY_LOAD, QCoreApplication::translate("CImageLoader", "Ladevorgang"), 0);
    HDRProgressThread::setTitle(QCoreApplication::translate("ProgressWindowTitle", "Bilder laden"));

    const float total = float(m_Threads.size());
    while (!m_Threads.empty()) {
        if (std::all_of(m_Threads.begin(), m_Threads.end(), [](const CLoadThread* t) { return t->isFinished(); }))
            break;
        // Start a batch.
        int started = 0;
        for (CLoadThread* thread : m_Threads) {
            if (thread->isRunning() || thread->isFinished()) continue;
            const QString what = thread->IsLoad() ? QCoreApplication::translate("CImageLoader", "Lade Bild")
                                                  : QCoreApplication::translate("CImageLoader", "Prüfe Datei");
            HDRProgressThread::postText(CATEGORY_LOAD, what + QStringLiteral(": ") + FileNameFromPath(thread->Path()),
                                        0);
            thread->start(QThread::InheritPriority);
            ++started;
            if (m_iThreadLimit > 0 && started == m_iThreadLimit) break;
        }
        // Wait for all of it; the fraction rises with every file that ends.
        for (CLoadThread* thread : m_Threads) {
            if (!thread->isRunning()) continue;
            thread->wait();
            const auto finished = std::count_if(m_Threads.begin(), m_Threads.end(),
                                                [](const CLoadThread* t) { return t->isFinished(); });
            HDRProgressThread::postProgress(CATEGORY_LOAD, float(finished) / total);
        }
    }

    for (CLoadThread* thread : m_Threads) {
        m_Results.push_back(thread->Result());
        m_PreviewLuminances.push_back(thread->PreviewLuminance());
    }
    for (CLoadThread* thread : m_Threads) delete thread;
    m_Threads.clear();
    if (MP_UI_GetVerbose() != 0)
        std::printf("CImageLoader::LoadAll() -> %d files at most at once (limit %d)\n", PeakConcurrency(),
                    m_iThreadLimit);
}
