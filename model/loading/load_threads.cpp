/*
 * Decodes or checks a list of image files in batches of threads and collects a bitmap, a picture
 * or a null for every file. A worker's Work asks DecodeImageFile for the pixels, settles the
 * orientation and, for some RAW files, decodes the preview a second time to measure its
 * brightness. LoadAll starts the workers, waits for them and only then reads their results, so
 * those fields need no lock. The workers of a loader share its concurrency counter and pixel
 * budget by pointer, so the loader has to outlive them. LoadImageFileToFiBitmap runs the same Work
 * without a thread or a loader.
 */
#include "model/loading/load_threads.h"

#include <QCoreApplication>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <new>

#include "model/loading/image_decoder.h"
#include "model/loading/image_files.h"
#include "model/loading/bitmap_convert.h"
#include "engine/core/mathutil.h"
#include "engine/core/services/stats.h"
#include "engine/core/settings.h"
#include "gui/base/progress_report.h"

CLoadThread::CLoadThread(const QString& path, bool load, SLoadConcurrency* concurrency, CPixelBudget* budget,
                         bool picture)
    : QThread(nullptr), m_strPath(path), m_bLoad(load), m_bPicture(picture), m_pConcurrency(concurrency), m_pBudget(budget)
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
    // A failed exchange reloads peak with the value now stored, so the loop ends once another
    // worker has recorded as much. With running 3 and peak read as 1, a rival's 4 makes the
    // exchange fail, peak becomes 4 and the loop stops.
    while (running > peak && !m_pConcurrency->peak.compare_exchange_weak(peak, running)) {
    }
    Work();
    m_pConcurrency->running.fetch_sub(1);
}

// Every early return on refusal leaves m_pResult null and m_Picture empty, which is how callers
// recognise a failed file.
void CLoadThread::Work()
{
    const QByteArray path8 = QFile::encodeName(m_strPath);
    const QString name = FileNameFromPath(m_strPath);
    const double stamp = MP_GetTimeStamp();
    SDecodeResult decoded = DecodeImageFile(m_strPath, m_bLoad ? decoder_protocol::kModeLoad : decoder_protocol::kModeCheck,
                                            m_pBudget, &m_Control, m_bLoad && m_bPicture);
    if (decoded.outcome != EDecodeOutcome::kOk) {
        // A refused RAW file is still measured, since its preview comes from a separate decode
        // that may succeed.
        if (m_bLoad && decoded.format == FIF_RAW && CRawLoadOptions::CameraDisplayAdjustment()) MeasurePreview(name);
        // Every refused file is named, with the reason; the decoder's own words go to the log.
        ProgressReport::postText(CATEGORY_LOAD, name + QStringLiteral(": ") + DecodeOutcomeText(decoded.outcome), 2);
        if (MP_UI_GetVerbose() != 0)
            std::printf("Load refused: %s (%s)\n", path8.constData(), decoded.detail.toLocal8Bit().constData());
        return;
    }
    if (!m_bLoad) {
        // This marker is the address 1, not a bitmap: it may be compared but never dereferenced or
        // unloaded.
        m_pResult = CheckedImage();
        return;
    }
    if (MP_UI_GetVerbose() != 0) std::printf("%8.2f ms       Load: %s\n", MP_GetElapsedTime(stamp), path8.constData());
    if (decoded.format == FIF_RAW && CRawLoadOptions::CameraDisplayAdjustment()) MeasurePreview(name);
    // m_pResult stays null on this path, so a null result alone does not mean failure; the picture
    // has to be looked at too.
    if (!decoded.picture.IsEmpty()) {  // upright already
        m_Picture = std::move(decoded.picture);
        return;
    }
    FIBITMAP* bitmap = decoded.bitmap;
    // Has to come before the rotation, which would otherwise turn an upright JPEG a second time.
    if (decoded.format == FIF_JPEG) MarkExifUpright(bitmap);  // the JPEG loader has turned it already
    m_pResult = RotateByExifOrientation(bitmap);
}

FIBITMAP* LoadImageFileToFiBitmap(const QString& path, bool load, float* previewLuminance)
{
    // The same decode as a load worker's, run on the calling thread.
    CLoadThread worker(path, load);
    // Work is called directly, so the thread is never started. The bitmap survives the local
    // worker because CLoadThread holds a plain pointer and does not free it.
    worker.Work();
    if (previewLuminance != nullptr) *previewLuminance = worker.PreviewLuminance();
    return worker.Result();
}

void CLoadThread::MeasurePreview(const QString& name)
{
    const double stamp = MP_GetTimeStamp();
    SDecodeResult decoded = DecodeImageFile(m_strPath, decoder_protocol::kModeRawPreview, m_pBudget, &m_Control);
    FIBITMAP* preview = decoded.bitmap;
    const int width = preview != nullptr ? int(FreeImage_GetWidth(preview)) : 0;
    const int height = preview != nullptr ? int(FreeImage_GetHeight(preview)) : 0;
    bool measured = false;
    if (preview != nullptr && IsAcceptedImageSize(width, height)) {
        try {
            // Three 16-bit channels take 6 bytes a pixel: a 6000 x 4000 preview needs 144,000,000
            // bytes. Widening to size_t first keeps the product out of int. A failed allocation is
            // caught and leaves the luminance at -1.
            std::vector<uint16_t> buffer(size_t(width) * size_t(height) * 3);
            ConvertFiBitmapToRGB48(preview, buffer.data(), true);
            m_fPreviewLuminance = MP_UI_GetAverageLuminance(float(width), float(height), buffer.data());
            measured = true;
        } catch (const std::bad_alloc&) {
        }
    }
    if (preview != nullptr) FreeImage_Unload(preview);
    // Given back only after the unload, so the budget never counts memory as free that the preview
    // still occupies.
    if (m_pBudget != nullptr && decoded.heldBytes > 0) m_pBudget->Release(decoded.heldBytes, false);
    if (!measured) {
        // The RAW file itself may still load; only the display adjustment goes without its measure.
        ProgressReport::postText(CATEGORY_LOAD, tr("%1: Vorschaubild nicht lesbar").arg(name), 1);
        return;
    }
    if (MP_UI_GetVerbose() != 0)
        std::printf("%8.2f ms PrvLumLoad: %s - PrevLum:%f \n", MP_GetElapsedTime(stamp),
                    QFile::encodeName(m_strPath).constData(), double(m_fPreviewLuminance));
}

CImageLoader::CImageLoader() : CImageLoader(std::min(16, MP_UI_GetThreadCount())) {}

CImageLoader::CImageLoader(int threadLimit, uint64_t pixelBudgetBytes)
    : m_iThreadLimit(threadLimit),
      m_pBudget(std::make_unique<CPixelBudget>(pixelBudgetBytes > 0 ? pixelBudgetBytes : CPixelBudget::AvailableBytes()))
{
}

CImageLoader::~CImageLoader()
{
    // Destroying a QThread that still runs ends the program, hence the wait; for a worker that was
    // never started it returns at once.
    for (CLoadThread* thread : m_Threads) {
        thread->wait();
        delete thread;
    }
    m_Threads.clear();
    m_Results.clear();
    m_Pictures.clear();
    m_PreviewLuminances.clear();
}

void CImageLoader::Add(const QString& path, bool load, bool picture)
{
    m_Threads.push_back(new CLoadThread(path, load, &m_Concurrency, m_pBudget.get(), picture));
}

bool CImageLoader::HasPending() const
{
    return std::any_of(m_Threads.begin(), m_Threads.end(),
                       [](const CLoadThread* t) { return !t->isRunning() && !t->isFinished(); });
}

// Each round scans the list from the front and starts the next workers not yet begun: 20 files
// with a limit of 8 run as 8, 8 and 4. An empty list skips the loop, so the division by total
// never meets zero.
void CImageLoader::LoadAll()
{
    ProgressReport::registerStage(CATEGORY_LOAD, false);
    ProgressReport::postText(CATEGORY_LOAD, QCoreApplication::translate("CImageLoader", "Ladevorgang"), 0);
    ProgressReport::setTitle(QCoreApplication::translate("ProgressWindowTitle", "Bilder laden"));

    const float total = float(m_Threads.size());
    while (!m_Threads.empty()) {
        // The list keeps its workers until after the loop, so this test is what ends it.
        if (std::all_of(m_Threads.begin(), m_Threads.end(), [](const CLoadThread* t) { return t->isFinished(); }))
            break;
        // Start a batch.
        int started = 0;
        for (CLoadThread* thread : m_Threads) {
            if (thread->isRunning() || thread->isFinished()) continue;
            const QString what = thread->IsLoad() ? QCoreApplication::translate("CImageLoader", "Lade Bild")
                                                  : QCoreApplication::translate("CImageLoader", "Prüfe Datei");
            ProgressReport::postText(CATEGORY_LOAD, what + QStringLiteral(": ") + FileNameFromPath(thread->Path()),
                                        0);
            thread->start(QThread::InheritPriority);
            ++started;
            if (m_iThreadLimit > 0 && started == m_iThreadLimit) break;
        }
        // Wait for all of it; the fraction rises with every file that ends.
        const auto postFinished = [&] {
            // Counts over the whole list, not the batch: 5 files ended out of 20 give 0.25.
            const auto finished = std::count_if(m_Threads.begin(), m_Threads.end(),
                                                [](const CLoadThread* t) { return t->isFinished(); });
            ProgressReport::postProgress(CATEGORY_LOAD, float(finished) / total);
        };
        for (CLoadThread* thread : m_Threads) {
            // Skips workers that have ended as well as those left for a later batch.
            if (!thread->isRunning()) continue;
            // A load and a RAW preview, each within the decoders' time limit, and the wait for memory.
            if (!thread->wait(QDeadlineTimer(3 * qint64(DecodeTimeLimitMs()) + 5000))) {
                // The deadline starts when this worker's turn to be waited for comes, not when it
                // was started: a decode limit of 20,000 ms allows 65,000 ms here. The second wait
                // has no limit, because the object may be deleted only once its thread has ended.
                thread->Abort();
                thread->wait();
            }
            postFinished();
        }
        // Once more after the waits: a worker that ended while an earlier one was waited for was skipped
        // above, and were it the batch's last the fraction would stay short of its end.
        postFinished();
    }

    // One entry goes into each vector per worker, so the same index means the same file in all
    // three; a file that came as a picture has a null in m_Results. The vectors are not cleared
    // first, so a second Add and LoadAll append behind the earlier results.
    for (CLoadThread* thread : m_Threads) {
        m_Results.push_back(thread->Result());
        m_Pictures.push_back(thread->TakePicture());
        m_PreviewLuminances.push_back(thread->PreviewLuminance());
    }
    for (CLoadThread* thread : m_Threads) delete thread;
    m_Threads.clear();
    if (MP_UI_GetVerbose() != 0)
        std::printf("CImageLoader::LoadAll() -> %d files at most at once (limit %d)\n", PeakConcurrency(),
                    m_iThreadLimit);
}
