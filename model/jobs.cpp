#include "model/jobs.h"

#include <algorithm>

#include "model/loading/load_threads.h"
#include "engine/core/boxblur.h"
#include "engine/core/settings.h"
#include "engine/ops/merge/align.h"
#include "engine/ops/merge/deghost.h"
#include "engine/ops/merge/exposure.h"
#include "model/exposure.h"


void CAlignmentThread::run()
{
    CAlignmentThread& t = *this;
    auto* data = static_cast<uint8_t*>(t.m_pData);
    switch (t.m_iJob) {
    case 1:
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
        auto scroll = [&t, data] {
            return AlignScroll(t.m_iReferenceIndex, data, t.m_pImage1, t.m_pImage2, t.m_iWidth, t.m_iHeight,
                               t.m_fQuality, t.m_fRadius, &t.m_fScoreBefore, &t.m_fScoreAfter, &t.m_iCropX0,
                               &t.m_iCropY0, &t.m_iCropX1, &t.m_iCropY1, t.m_pReferenceBitmap);
        };
        t.m_iResult = scroll();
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
    m_iThreadLimit = MP_UI_GetSaveMultithreaded() != 0 ? 64 : 1;
}

CAlignmentThread* CAlignmentThreadGroup::AddJob(int job)
{
    m_Threads.push_back(new CAlignmentThread(job));
    return m_Threads.back();
}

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
        thread->wait();
        delete thread;
    }
    m_Threads.clear();
}
