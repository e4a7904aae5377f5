/*
 * Carries out numbered jobs on worker threads, started in batches. run() switches on the job
 * number, takes its inputs from the fields of its own thread object and puts scores, crop edges,
 * bitmap or result code back into the same fields. A caller empties the group with Init, may lower
 * the limit with CapThreads, fills the record that each AddJob returns, calls Run, and reads the
 * records before Init or DeleteAll frees them.
 */
#include "model/jobs.h"

#include <algorithm>

#include "model/loading/load_threads.h"
#include "engine/core/boxblur.h"
#include "engine/core/settings.h"
#include "engine/ops/merge/align.h"
#include "engine/ops/merge/deghost.h"
#include "engine/ops/merge/exposure.h"
#include "engine/ops/merge/sidefile.h"
#include "model/exposure.h"
#include "model/model_services.h"
#include "model/side_files.h"

namespace side_file_jobs {

// The exposure's full image (unless synthetic: it is rebuilt from the master) and its full de-ghost map.
// With project compression the image is coded for the write and decoded right after, through one scratch
// block, so the decode cannot fail for memory and the image in memory equals what a reload gives.
int WriteExposure(CAlignmentThread& t)
{
    CExposure* e = t.m_pExposure;
    if (e == nullptr || e->m_iWidth <= 0 || e->m_iHeight <= 0) return 1;
    // Widening before the multiplication keeps a large picture from overflowing int. The image
    // takes three 2-byte samples per pixel and the map one: 100 x 50 pixels are 5000, so 30000 and
    // 10000 bytes.
    const uint64_t pixels = uint64_t(e->m_iWidth) * uint64_t(e->m_iHeight);
    int failed = 0;
    if (!e->m_bSynthetic) {
        if (e->m_pImage == nullptr) return 1;
        const bool coded = MP_UI_GetProjectCompression() != 0;
        uint16_t* scratch = coded ? AllocPixels(e->m_iWidth, e->m_iHeight, 3) : nullptr;
        // The encoder changes the image in place and returns the mode it applied. The decode below
        // needs that mode, and so does a later ReadExposure.
        if (coded) t.m_iSaveMode = MP_EncodeImageDCTWithScratch(e->m_pImage, e->m_iWidth, e->m_iHeight, t.m_iSaveMode, scratch);
        // A failure is only noted here, because the image in memory may still be coded and has to
        // be decoded before the function returns.
        failed |= WriteSideFile(reinterpret_cast<const unsigned char*>(e->m_pImage), pixels * 6, t.m_strPath1);
        if (coded) MP_DecodeImageDCTWithScratch(e->m_pImage, e->m_iWidth, e->m_iHeight, t.m_iSaveMode, scratch);
        FreePixels(scratch);
    }
    if (e->m_pDeGhostMap == nullptr) return 1;
    failed |= WriteSideFile(reinterpret_cast<const unsigned char*>(e->m_pDeGhostMap), pixels * 2, t.m_strPath2);
    return failed;
}

// Reads into buffers that must already be allocated for the exposure's size. It stops at the first
// failure, so the map can be left unread. The record's m_iSaveMode has to be the mode
// WriteExposure left behind.
int ReadExposure(CAlignmentThread& t)
{
    CExposure* e = t.m_pExposure;
    if (e == nullptr || e->m_iWidth <= 0 || e->m_iHeight <= 0) return 1;
    const uint64_t pixels = uint64_t(e->m_iWidth) * uint64_t(e->m_iHeight);
    if (!e->m_bSynthetic) {
        if (e->m_pImage == nullptr) return 1;
        if (ReadSideFile(reinterpret_cast<unsigned char*>(e->m_pImage), pixels * 6, t.m_strPath1) != 0) return 1;
        if (MP_UI_GetProjectCompression() != 0 &&
            MP_DecodeImageDCT(e->m_pImage, e->m_iWidth, e->m_iHeight, t.m_iSaveMode) != 0)
            return 1;
    }
    if (e->m_pDeGhostMap == nullptr) return 1;
    return ReadSideFile(reinterpret_cast<unsigned char*>(e->m_pDeGhostMap), pixels * 2, t.m_strPath2);
}

}  // namespace side_file_jobs

// Runs on the worker thread. Jobs that do not assign m_iResult leave it at the 0 of a fresh
// record, even when a null exposure made them do nothing.
void CAlignmentThread::run()
{
    CAlignmentThread& t = *this;
    auto* data = static_cast<uint8_t*>(t.m_pData);
    switch (t.m_iJob) {
    case 1:
        // The search gets the crop edges by address, so they start as the whole picture, for
        // example 0, 0, 4000, 3000.
        t.m_iCropX0 = t.m_iCropY0 = 0;
        t.m_iCropX1 = t.m_iWidth;
        t.m_iCropY1 = t.m_iHeight;
        t.m_iResult = AlignScroll(t.m_iReferenceIndex, data, t.m_pImage1, t.m_pImage2, t.m_iWidth, t.m_iHeight,
                                  t.m_fQuality, t.m_fRadius, &t.m_fScoreBefore, &t.m_fScoreAfter, &t.m_iCropX0,
                                  &t.m_iCropY0, &t.m_iCropX1, &t.m_iCropY1, t.m_pReferenceBitmap);
        break;
    case 2:
        t.m_iResult = MP_AlignTranslate(t.m_iReferenceIndex, data, t.m_pImage1, t.m_pImage2, t.m_iWidth, t.m_iHeight,
                                        t.m_iInterpolation, t.m_fQuality, t.m_fRadius, t.m_iSteps, t.m_fAcceptance,
                                        &t.m_fScoreBefore, &t.m_fScoreAfter, t.m_pReferenceBitmap);
        break;
    case 3:
        t.m_iResult = MP_AlignTranslateDefault(t.m_iReferenceIndex, data, t.m_pImage1, t.m_pImage2, t.m_iWidth,
                                               t.m_iHeight, t.m_iInterpolation, &t.m_fScoreBefore, &t.m_fScoreAfter,
                                               t.m_pReferenceBitmap);
        break;
    case 4:
    case 28:
        if (t.m_pExposure != nullptr)
            t.m_pExposure->Crop(t.m_iCropX0, t.m_iCropY0, t.m_iCropX1, t.m_iCropY1, t.m_iJob == 28);
        break;
    case 5:
    case 19:
        if (t.m_pExposure != nullptr) t.m_pExposure->RebuildPreviews();
        break;
    case 9:
        if (MP_UI_GetRAWPanorama() == 1)
            MP_BoxBlurShort(t.m_iWidth, t.m_iHeight, t.m_pMap, t.m_pMap, 2, 2, t.m_pBlurParams);
        else
            MP_BlurMap16(t.m_iWidth, t.m_iHeight, t.m_pMap, t.m_pMap, 2, 2, t.m_pBlurParams);
        break;
    case 10:
        t.m_iResult = MP_CalcDeGhostMap(t.m_iWidth2, t.m_iHeight2, t.m_iWidth, t.m_iHeight, t.m_pImage2,
                                        t.m_pReferenceBitmap, t.m_pPreviewMap, t.m_pMap, t.m_fDeGhostValues[0],
                                        t.m_fDeGhostValues[1], t.m_fDeGhostValues[2], t.m_iDeGhostFlags);
        break;
    case 11:
        t.m_iResult = MP_MatchMeanLuminanceGamma(t.m_iWidth, t.m_iHeight, t.m_iWidth2, t.m_iHeight2,
                                                 t.m_fCurrentLuminance, t.m_fTargetLuminance, t.m_pImage1, t.m_pImage2,
                                                 t.m_pPreview1);
        break;
    case 16: t.m_iResult = side_file_jobs::WriteExposure(t); break;
    case 17: t.m_iResult = side_file_jobs::ReadExposure(t); break;
    case 18: t.m_iResult = WriteSideFilePiece(data, t.m_uOffset, t.m_uBytes, t.m_strPath1); break;
    case 32: t.m_iResult = WriteSideFile(data, t.m_uBytes, t.m_strPath1); break;
    case 33: t.m_iResult = ReadSideFile(data, t.m_uBytes, t.m_strPath1); break;
    case 20:
        if (t.m_pExposure != nullptr) t.m_pExposure->RotateLeft();
        break;
    case 21:
        if (t.m_pExposure != nullptr) t.m_pExposure->RotateRight();
        break;
    case 22:
        if (t.m_pExposure != nullptr) t.m_pExposure->Mirror();
        break;
    case 23:
        if (t.m_pExposure != nullptr) t.m_pExposure->Flip();
        break;
    case 25:
    case 26: {
        t.m_iCropX0 = t.m_iCropY0 = 0;
        t.m_iCropX1 = t.m_iWidth;
        t.m_iCropY1 = t.m_iHeight;
        // Both searches have the same signature, so one argument list serves either. The 0.1 is
        // fixed here and does not come from the record.
        auto search = t.m_iJob == 25 ? AlignRotate : AlignZoom;
        t.m_iResult = search(t.m_iPass, t.m_iReferenceIndex, data, t.m_pImage1, t.m_pImage2, t.m_iWidth, t.m_iHeight,
                             t.m_iInterpolation, t.m_fQuality, 0.1f, t.m_fAcceptance, &t.m_fScoreBefore,
                             &t.m_fScoreAfter, &t.m_iCropX0, &t.m_iCropY0, &t.m_iCropX1, &t.m_iCropY1,
                             t.m_pReferenceBitmap);
        break;
    }
    case 29: t.m_pBitmap = LoadImageFileToFiBitmap(t.m_strFilePath, true, &t.m_fPreviewLuminance); break;
    case 31: {
        t.m_iCropX0 = t.m_iCropY0 = 0;
        t.m_iCropX1 = t.m_iWidth;
        t.m_iCropY1 = t.m_iHeight;
        // All searches of this job share one image and one set of crop fields. The fields are set
        // only once above, so each search starts from what the one before left there.
        auto scroll = [&t, data] {
            return AlignScroll(t.m_iReferenceIndex, data, t.m_pImage1, t.m_pImage2, t.m_iWidth, t.m_iHeight,
                               t.m_fQuality, t.m_fRadius, &t.m_fScoreBefore, &t.m_fScoreAfter, &t.m_iCropX0,
                               &t.m_iCropY0, &t.m_iCropX1, &t.m_iCropY1, t.m_pReferenceBitmap);
        };
        t.m_iResult = scroll();
        // A first result of -5 skips the second scroll pass, but not rotation and zoom. Each step
        // overwrites m_iResult, so the caller sees the zoom search's value.
        if (t.m_iResult != -5) t.m_iResult = scroll();
        for (auto search : {AlignRotate, AlignZoom})
            t.m_iResult = search(t.m_iPass, t.m_iReferenceIndex, data, t.m_pImage1, t.m_pImage2, t.m_iWidth,
                                 t.m_iHeight, t.m_iInterpolation, t.m_fQuality, 0.1f, t.m_fAcceptance,
                                 &t.m_fScoreBefore, &t.m_fScoreAfter, &t.m_iCropX0, &t.m_iCropY0, &t.m_iCropX1,
                                 &t.m_iCropY1, t.m_pReferenceBitmap);
        break;
    }
    default: break;  // numbers nothing requests, and those outside 1..35
    }
}

void CAlignmentThreadGroup::Init(int countHint)
{
    (void)countHint;
    DeleteAll();
    // As many at a time as the engine has workers (the processors the process may run on, at most 64).
    m_iThreadLimit = MP_UI_GetSaveMultithreaded() != 0 ? MP_UI_GetThreadCount() : 1;
}

void CAlignmentThreadGroup::CapThreads(int count)
{
    // Run treats a limit of 0 or less as no limit, so any count from 1 up replaces it. With a
    // limit of 8, a count of 3 gives 3, while 12 or 0 leaves 8.
    if (count >= 1 && (m_iThreadLimit <= 0 || count < m_iThreadLimit)) m_iThreadLimit = count;
}

int HelperThreadCount(unsigned memoryBlocks)
{
    // With 16 workers, 8 processors and 3 memory blocks the result is 3; with memoryBlocks 0
    // memory sets no bound and it is 8.
    const int workers = MP_UI_GetSaveMultithreaded() != 0 ? MP_UI_GetThreadCount() : 1;
    int n = std::min(workers, MP_UI_GetProcessorCount());
    if (memoryBlocks > 0 && memoryBlocks < unsigned(n)) n = int(memoryBlocks);
    return std::max(1, n);
}

// The group owns the new thread, and the pointer is valid until Init, DeleteAll or the destructor.
// The list holds pointers, so adding more jobs does not move earlier records.
CAlignmentThread* CAlignmentThreadGroup::AddJob(int job)
{
    m_Threads.push_back(new CAlignmentThread(job));
    return m_Threads.back();
}

// Starts jobs in list order: 10 jobs under a limit of 4 give batches of 4, 4 and 2. The next batch
// waits for the slowest job of the current one. A second call on finished jobs starts nothing and
// leaves BatchSizes() empty, as does an empty list.
void CAlignmentThreadGroup::Run()
{
    m_BatchSizes.clear();
    while (!m_Threads.empty()) {
        if (std::all_of(m_Threads.begin(), m_Threads.end(), [](const CAlignmentThread* t) { return t->isFinished(); }))
            return;
        int started = 0;
        for (CAlignmentThread* thread : m_Threads) {
            if (thread->isRunning() || thread->isFinished()) continue;
            thread->start(QThread::InheritPriority);
            ++started;
            if (m_iThreadLimit > 0 && started >= m_iThreadLimit) break;
        }
        m_BatchSizes.push_back(started);
        for (CAlignmentThread* thread : m_Threads)
            if (thread->isRunning()) thread->wait();
        if (started == 0) return;  // nothing could start: never spin
    }
}

void CAlignmentThreadGroup::DeleteAll()
{
    for (CAlignmentThread* thread : m_Threads) {
        // Destroying a QThread that still runs aborts the program, so the wait has to come first.
        // On a thread that was never started it returns at once.
        thread->wait();
        delete thread;
    }
    m_Threads.clear();
}
