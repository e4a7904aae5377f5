#pragma once
// Loading or checking a list of image files in parallel, with progress under the load stage.
//
// CLoadThread is one worker: it finds the file's format and either only confirms that it is a readable
// image or loads it as a FreeImage bitmap. CImageLoader runs the workers of a list of files in batches of
// at most min(16, ideal thread count): it starts a batch, waits for all of it, then starts the next, and
// hands back the results in the order the files were added. It runs on the calling (GUI) thread and
// blocks it while it waits, never longer than the decoders' time limits; the caller holds the progress
// scope. The files are decoded in the image decoder process (image_decoder.h), within one pixel budget.
#include <FreeImage.h>

#include <QString>
#include <QThread>
#include <atomic>
#include <memory>
#include <utility>
#include <vector>

#include "model/loading/decoded_picture.h"
#include "model/loading/image_decoder.h"

// How many workers of one loader run at the same moment, and the most that ever did.
struct SLoadConcurrency {
    std::atomic<int> running{0};
    std::atomic<int> peak{0};
};

class CLoadThread : public QThread {
    Q_OBJECT
public:
    // load: true loads the bitmap; false only checks that the file is a readable image. concurrency,
    // when given, counts this worker while it runs; budget, when given, holds its pixel memory. picture:
    // a plain 16-bit RGB file that needs no turning is loaded as a picture instead (DecodeImageFile).
    CLoadThread(const QString& path, bool load, SLoadConcurrency* concurrency = nullptr, CPixelBudget* budget = nullptr,
                bool picture = false);

    // The result of a check that found an image (no bitmap is kept).
    static FIBITMAP* CheckedImage() { return reinterpret_cast<FIBITMAP*>(uintptr_t(1)); }

    // The loaded bitmap (not owned: whoever takes it frees it), CheckedImage() for a checked image, null
    // when the file is not a readable image or loading failed.
    FIBITMAP* Result() const { return m_pResult; }
    // The loaded picture, where it came as one (Result() is null then), handed to the caller.
    CDecodedPicture TakePicture() { return std::move(m_Picture); }
    // Mean luminance 0..1 of a RAW file's embedded preview; -1 when not measured.
    float PreviewLuminance() const { return m_fPreviewLuminance; }
    const QString& Path() const { return m_strPath; }
    bool IsLoad() const { return m_bLoad; }
    // Ends the decode in progress (from any thread): the file counts as failed.
    void Abort() { m_Control.Abort(); }

protected:
    void run() override;

private:
    friend FIBITMAP* LoadImageFileToFiBitmap(const QString& path, bool load, float* previewLuminance);
    void MeasurePreview(const QString& name);

    void Work();

    QString m_strPath;
    bool m_bLoad;
    bool m_bPicture;
    SLoadConcurrency* m_pConcurrency;
    CPixelBudget* m_pBudget;
    CDecodeControl m_Control;
    FIBITMAP* m_pResult = nullptr;
    CDecodedPicture m_Picture;
    float m_fPreviewLuminance = -1.0f;
};

// What one worker does, callable from any thread (the image-load job runs it too): finds the file's
// format and loads it (load) or only checks that it is a readable image (CheckedImage()). Null, with the
// reason posted, when the file is refused. previewLuminance, when
// given, receives the measured mean luminance of a RAW file's embedded preview, else -1.
FIBITMAP* LoadImageFileToFiBitmap(const QString& path, bool load, float* previewLuminance);

class CImageLoader {
public:
    // At most min(16, the engine's worker count) files at a time, each read by its own decoder process;
    // a limit of 0 or less starts all of them at once.
    CImageLoader();
    // pixelBudgetBytes: the pixel memory all files of this loader may take at once (0: three quarters of
    // the memory available now).
    explicit CImageLoader(int threadLimit, uint64_t pixelBudgetBytes = 0);
    // Deletes the workers; the bitmaps in the results are the caller's.
    ~CImageLoader();
    CImageLoader(const CImageLoader&) = delete;
    CImageLoader& operator=(const CImageLoader&) = delete;

    // picture: the file comes back in m_Pictures where it loads as a picture (CLoadThread), else in
    // m_Results.
    void Add(const QString& path, bool load, bool picture = false);
    // Some worker has been neither started nor finished.
    bool HasPending() const;
    // Runs every worker to its end with progress, then fills the two result vectors in the order the
    // files were added and deletes the workers. It waits for a worker at most as long as its decodes may
    // take; a worker still running then is aborted and its file fails.
    void LoadAll();
    int ThreadLimit() const { return m_iThreadLimit; }
    // The most files that were being worked on at once during LoadAll.
    int PeakConcurrency() const { return m_Concurrency.peak.load(); }

    std::vector<FIBITMAP*> m_Results;
    std::vector<CDecodedPicture> m_Pictures;  // beside m_Results: the files that came as pictures
    std::vector<float> m_PreviewLuminances;

private:
    int m_iThreadLimit;
    std::vector<CLoadThread*> m_Threads;
    SLoadConcurrency m_Concurrency;
    std::unique_ptr<CPixelBudget> m_pBudget;
};
