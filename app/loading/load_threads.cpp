#include "app/loading/load_threads.h"

#include <QCoreApplication>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <new>

#include "app/loading/image_files.h"
#include "engine/core/convert.h"
#include "engine/core/mathutil.h"
#include "engine/core/services/stats.h"
#include "engine/core/settings/calc.h"
#include "ui/progress/progress.h"

namespace load_threads {

// A bitmap as 16-bit RGB, top row first, into a buffer of width x height x 3 values: 8-bit colour
// through the engine's byte converter, everything else through FreeImage's RGB16 form. False when the
// bitmap's type cannot be brought there.
bool ToRGB48(FIBITMAP* bitmap, int width, int height, uint16_t* buffer)
{
    const FREE_IMAGE_TYPE type = FreeImage_GetImageType(bitmap);
    if (type == FIT_BITMAP) {
        const FREE_IMAGE_COLOR_TYPE colour = FreeImage_GetColorType(bitmap);
        const unsigned bpp = FreeImage_GetBPP(bitmap);
        if ((colour == FIC_RGB || colour == FIC_RGBALPHA) && (bpp == 24 || bpp == 32)) {
            MP_UI_ConvertBitmapToRGB48(width, height, bitmap, int(FreeImage_GetPitch(bitmap)), buffer);
            return true;
        }
        FIBITMAP* copy = FreeImage_ConvertTo24Bits(bitmap);
        if (copy == nullptr) return false;
        MP_UI_ConvertBitmapToRGB48(width, height, copy, int(FreeImage_GetPitch(copy)), buffer);
        FreeImage_Unload(copy);
        return true;
    }
    if (type == FIT_RGB16) {
        MP_UI_ConvertRGB16ToRGB48(width, height, bitmap, int(FreeImage_GetPitch(bitmap)), buffer);
        return true;
    }
    FIBITMAP* copy = FreeImage_ConvertToRGB16(bitmap);
    if (copy == nullptr) return false;
    MP_UI_ConvertRGB16ToRGB48(width, height, copy, int(FreeImage_GetPitch(copy)), buffer);
    FreeImage_Unload(copy);
    return true;
}

}  // namespace load_threads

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

void CLoadThread::Work()
{
    const QByteArray path8 = QFile::encodeName(m_strPath);
    const QString name = FileNameFromPath(m_strPath);
    const QString notAnImage = name + QStringLiteral(": ") + tr("Datei ist kein Bild");

    int format = GetFiFileTypeFromPath(m_strPath, 0);
    if (format == FIF_UNKNOWN) format = GetFiFormatFromFileName(m_strPath);
    if (format == FIF_UNKNOWN || !FreeImage_FIFSupportsReading(FREE_IMAGE_FORMAT(format))) {
        HDRProgressThread::postText(CATEGORY_LOAD, notAnImage, 2);
        return;
    }
    if (!m_bLoad) {
        m_pResult = CheckedImage();
        return;
    }

    // The size from the header, before any pixel memory is taken, where the format can read it alone.
    if (FreeImage_FIFSupportsNoPixels(FREE_IMAGE_FORMAT(format))) {
        if (FIBITMAP* header = LoadFiBitmapFromPath(format, m_strPath, FIF_LOAD_NOPIXELS)) {
            const bool accepted = IsAcceptedImageSize(FreeImage_GetWidth(header), FreeImage_GetHeight(header));
            FreeImage_Unload(header);
            if (!accepted) {
                HDRProgressThread::postText(CATEGORY_LOAD, notAnImage, 2);
                return;
            }
        }
    }

    const double stamp = MP_GetTimeStamp();
    int flags = 0;
    if (format == FIF_JPEG) flags = JPEG_ACCURATE | JPEG_EXIFROTATE;
    if (format == FIF_RAW && CRawLoadOptions::CameraDisplayAdjustment()) MeasurePreview(name);
    FIBITMAP* bitmap = LoadFiBitmapFromPath(format, m_strPath, flags);
    if (bitmap != nullptr && !IsAcceptedImageSize(FreeImage_GetWidth(bitmap), FreeImage_GetHeight(bitmap))) {
        FreeImage_Unload(bitmap);
        HDRProgressThread::postText(CATEGORY_LOAD, notAnImage, 2);
        return;
    }
    if (MP_UI_GetVerbose() != 0) std::printf("%8.2f ms       Load: %s\n", MP_GetElapsedTime(stamp), path8.constData());
    if (format == FIF_JPEG) MarkExifUpright(bitmap);  // the JPEG loader has turned it already
    m_pResult = RotateByExifOrientation(bitmap);
}

void CLoadThread::MeasurePreview(const QString& name)
{
    const double stamp = MP_GetTimeStamp();
    FIBITMAP* preview = LoadFiBitmapFromPath(FIF_RAW, m_strPath, RAW_PREVIEW);
    const int width = preview != nullptr ? int(FreeImage_GetWidth(preview)) : 0;
    const int height = preview != nullptr ? int(FreeImage_GetHeight(preview)) : 0;
    bool measured = false;
    if (preview != nullptr && FreeImage_HasPixels(preview) && IsAcceptedImageSize(width, height)) {
        try {
            std::vector<uint16_t> buffer(size_t(width) * size_t(height) * 3);
            if (load_threads::ToRGB48(preview, width, height, buffer.data())) {
                m_fPreviewLuminance = MP_UI_GetAverageLuminance(float(width), float(height), buffer.data());
                measured = true;
            }
        } catch (const std::bad_alloc&) {
        }
    }
    if (preview != nullptr) FreeImage_Unload(preview);
    if (!measured) {
        // The RAW file itself may still load; only the display adjustment goes without its measure.
        HDRProgressThread::postText(CATEGORY_LOAD, name + QStringLiteral(": ") + tr("Vorschaubild nicht lesbar"), 1);
        return;
    }
    if (MP_UI_GetVerbose() != 0)
        std::printf("%8.2f ms PrvLumLoad: %s - PrevLum:%f \n", MP_GetElapsedTime(stamp),
                    QFile::encodeName(m_strPath).constData(), double(m_fPreviewLuminance));
}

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
