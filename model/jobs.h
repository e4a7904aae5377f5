#pragma once
// Numbered worker jobs on the pictures of the image model. A CAlignmentThread carries one job: its
// number and a record that the caller fills before the group runs and reads afterwards. A
// CAlignmentThreadGroup starts its threads in batches of at most 64 (one when the engine's multi-thread
// switch is off), waits for each batch, and returns when all have finished. Jobs of one group never write
// the same memory: each has its own exposure, buffer or file piece.
//
// Jobs: 1, 2, 3, 25, 26, 31 alignment searches; 4, 28 crop; 5, 19 preview rebuild; 9 map blur; 10
// de-ghost map; 11 luminance match; 20 to 23 rotations, mirror, flip; 29 image load. Numbers outside
// 1..35, and those nothing requests, finish at once with the record unchanged. Side files
// (model/side_files.h): 16 writes an exposure's image and de-ghost map (m_strPath1, m_strPath2; the image
// coded with m_iSaveMode, which afterwards holds the mode actually applied), 17 reads them, 18 writes one
// piece (m_pData, m_uOffset, m_uBytes to m_strPath1), 32 and 33 write and read a data buffer (m_pData,
// m_uBytes, m_strPath1). Their m_iResult is 0 on success, 1 on failure.
#include <FreeImage.h>

#include <QString>
#include <QThread>
#include <cstdint>
#include <vector>

class CExposure;
struct MP_Params;

class CAlignmentThread : public QThread {
    Q_OBJECT
public:
    explicit CAlignmentThread(int job) : m_iJob(job) {}

    int m_iJob;
    int m_iResult = 0;
    CExposure* m_pExposure = nullptr;
    uint16_t* m_pImage1 = nullptr;
    uint16_t* m_pImage2 = nullptr;
    uint16_t* m_pPreview1 = nullptr;
    uint16_t* m_pPreview2 = nullptr;
    uint64_t m_uOffset = 0;
    uint64_t m_uBytes = 0;
    int m_iSaveMode = 0;
    int m_iWidth = 0;
    int m_iHeight = 0;
    int m_iWidth2 = 0;
    int m_iHeight2 = 0;
    float m_fQuality = 0.0f;
    float m_fRadius = 0.0f;
    int m_iSteps = 0;
    float m_fAcceptance = 0.0f;
    float m_fScoreBefore = 0.0f;
    float m_fScoreAfter = 1.0f;
    int m_iCropX0 = 0, m_iCropY0 = 0, m_iCropX1 = 0, m_iCropY1 = 0;
    int m_iIndex = -1;
    int m_iReferenceIndex = -1;
    const uint8_t* m_pReferenceBitmap = nullptr;
    MP_Params* m_pBlurParams = nullptr;
    int16_t* m_pMap = nullptr;
    int16_t* m_pPreviewMap = nullptr;
    float m_fDeGhostValues[3] = {0.5f, 0.5f, 0.0f};
    int m_iDeGhostFlags = 0;
    float m_fCurrentLuminance = 0.5f;
    float m_fTargetLuminance = 0.5f;
    QString m_strPath1;
    QString m_strPath2;
    void* m_pData = nullptr;
    int m_iInterpolation = 0;
    int m_iPass = 0;
    float m_fPreviewLuminance = -1.0f;
    FIBITMAP* m_pBitmap = nullptr;  // job 29's result; the caller takes it over
    QString m_strFilePath;
    int m_iBytesPerPixel = 0;

protected:
    void run() override;
};

// Jobs of one group that run at once: the engine's worker count (one with the multi-thread switch off), at
// most the processors the calling thread may run on (its affinity mask), and at most memoryBlocks when that
// is above 0 (how many picture blocks fit in memory, MP_GetMaxAllocatableCount). At least 1.
int HelperThreadCount(unsigned memoryBlocks = 0);

class CAlignmentThreadGroup {
public:
    CAlignmentThreadGroup() = default;
    ~CAlignmentThreadGroup() { DeleteAll(); }
    CAlignmentThreadGroup(const CAlignmentThreadGroup&) = delete;
    CAlignmentThreadGroup& operator=(const CAlignmentThreadGroup&) = delete;

    // Empties the list and takes the thread limit from the engine's multi-thread switch (one thread, or
    // the engine's worker count); the count hint is not used.
    void Init(int countHint);
    // Lowers the thread limit to count when count is at least 1 and below it (a caller's own cap, such as
    // HelperThreadCount's); Init sets the limit again.
    void CapThreads(int count);
    CAlignmentThread* AddJob(int job);
    // Runs every thread of the list in batches; returns when all have finished.
    void Run();
    void DeleteAll();

    int ThreadLimit() const { return m_iThreadLimit; }
    const std::vector<CAlignmentThread*>& Threads() const { return m_Threads; }
    // The size of every batch Run started, in order.
    const std::vector<int>& BatchSizes() const { return m_BatchSizes; }

private:
    int m_iThreadLimit = 64;
    std::vector<CAlignmentThread*> m_Threads;
    std::vector<int> m_BatchSizes;
};
