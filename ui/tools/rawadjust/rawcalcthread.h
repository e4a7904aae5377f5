#pragma once
// The calculation behind the RAW adjust window's pictures. A label (the large preview or an exposure
// thumbnail) hands a source buffer, a destination buffer and a copy of the parameter set to a worker
// thread that runs the RAW adjustment, then shows the result. At most one calculation runs in the whole
// program; while it runs the window's busy lock swallows the user's input. Half a second after a request
// that has not finished, a ring of sixteen dots turns over the label every 100 ms; on the preview a pie
// inside the ring shows the engine's progress.
#include <QImage>
#include <QThread>
#include <QTimer>
#include <cstdint>
#include <memory>
#include <vector>

#include "gui/base/buffers.h"
#include "gui/kit/labels.h"
#include "model/raw_module_data.h"

class CExposureSeries;

// An interleaved 16-bit RGB buffer, not owned.
struct SRawModuleBufferView {
    uint16_t* pData = nullptr;
    int iWidth = 0;
    int iHeight = 0;
    bool IsUsable() const { return pData != nullptr && iWidth > 0 && iHeight > 0; }
};

struct SRawModuleCalcJob {
    SRawModuleBufferView source;
    SRawModuleBufferView destination;  // may be the source: the adjustment then works in place
    SRawModuleData data;
};

// The busy lock of the RAW adjust window: while held, input reaches only the receiver (if any).
class IRawModuleBusyLock {
public:
    virtual ~IRawModuleBusyLock() = default;
    // False when the lock is already held.
    virtual bool BeginBusy(QObject* receiver) = 0;
    virtual void EndBusy() = 0;
    virtual bool IsBusy() const = 0;
};

// The series the RAW adjust window works on: the main window's current series, or the process's current
// one without a main window.
CExposureSeries* RawModuleSeries();

// The RAW adjustment the thread runs; tests put a stand-in in its place.
using RawAdjustFunction = void (*)(SRawModuleData data, uint16_t* source, uint16_t* destination, int width,
                                   int height, int progressSlot, float progressStart, float progressScale,
                                   float progressDivisor);

class CRawModuleCalcThread : public QThread {
    Q_OBJECT
public:
    CRawModuleCalcThread(QObject* parent, const SRawModuleCalcJob& job);
    const SRawModuleCalcJob& Job() const { return m_Job; }

    // The running thread of the program, null when none.
    static CRawModuleCalcThread* Running();
    // Replaces the adjustment (null restores the series' own); returns the one before.
    static RawAdjustFunction SetCalcFunction(RawAdjustFunction function);

protected:
    void run() override;

private:
    SRawModuleCalcJob m_Job;
};

// The blocks behind a label's pixmaps. An opaque 32-bit picture becomes a pixmap without a conversion, so
// the pixmap shares the block the picture was converted into and holds it for as long as it, or any copy
// of it, lives; the next picture goes into a block that nothing holds. Two blocks thus serve a label in
// turn: a new picture costs neither a copy nor fresh memory, and a pixmap kept elsewhere never changes.
class CRawModuleDisplayBlocks {
public:
    // An RGB32 image over a block no picture holds, grown to the size; the block stays taken while the
    // image or anything made from it lives. Throws like the growing buffers (std::bad_alloc,
    // CExceptionInvalidImageMetric).
    QImage Take(int width, int height);
    // Readies the pool for pictures of width x height: every block it keeps that no picture holds is
    // grown to that size, new ones are added up to kKeptBlocks, and the pages of every block grown or
    // added are touched now (in bands on the engine's pool), so that neither the next picture nor the one
    // after it faults in fresh memory. Throws like Take.
    void Reserve(int width, int height);
    // How many blocks the pool keeps; a block still held when a new one is needed lives on with its
    // pictures and is freed with the last of them.
    static constexpr std::size_t kKeptBlocks = 2;

private:
    struct SBlock {
        Helper::CGrowingBuffer<uint32_t> buffer;
    };
    static void Release(void* holder);
    std::vector<std::shared_ptr<SBlock>> m_Blocks;
};

class CRawModuleLabel : public GUI::CBaseLabel {
    Q_OBJECT
public:
    CRawModuleLabel(QWidget* parent, bool thumbnail, IRawModuleBusyLock* lock);
    ~CRawModuleLabel() override;

    // The buffer this label's calculations write into.
    virtual Helper::CGrowingBuffer<uint16_t>& GetScratchBuffer() = 0;
    // After a buffer became the label's pixmap.
    virtual void OnBufferShown(const SRawModuleBufferView& view) { (void)view; }

    // Marks a recalculation as wanted: pending, ring hidden and restarted.
    void RequestCalculation();
    // Builds the request for the exposure and starts the thread when none runs and the lock is free;
    // otherwise the request stays pending.
    void StartCalculation(int exposureIndex, const SRawModuleData& data);
    // The buffer as the label's pixmap; an unusable view changes nothing.
    void ShowBuffer(const SRawModuleBufferView& view);
    // Back to idle without a picture.
    void ClearLabel();

    bool IsThumbnail() const { return m_bThumbnail; }
    bool IsPending() const { return m_bPending; }
    bool IsCalculating() const { return m_bCalculating; }
    bool IsProgressVisible() const { return m_bProgressVisible; }
    int ProgressStep() const { return m_iProgressStep; }
    const SRawModuleBufferView& SourceView() const { return m_SourceView; }
    const SRawModuleBufferView& DestinationView() const { return m_DestinationView; }

    // Ring radius and dot radius: 24 and 3 for thumbnails, 40 and 5 for the preview.
    static int RingRadius(bool thumbnail) { return thumbnail ? 24 : 40; }
    static int DotRadius(bool thumbnail) { return thumbnail ? 3 : 5; }
    // Whether the ring fits into half the smaller side of the contents.
    static bool RingFits(const QSize& contents, bool thumbnail);
    // The pie's span in sixteenths of a degree, clockwise (negative); 0 up to one degree.
    static int PieSpan16(float fraction);
    // The progress delay (ms) and step (ms).
    static constexpr double kProgressDelayMs = 500.0;
    static constexpr int kProgressStepMs = 100;

signals:
    void SigUpdate(quint32 flags);

public slots:
    void OnProgressTimeout();
    void OnCalcFinished();

protected:
    void paintEvent(QPaintEvent* event) override;
    IRawModuleBusyLock* Lock() const { return m_pLock; }

private:
    void RunThread(const SRawModuleCalcJob& job);
    void PaintProgressRing(QPainter& painter, const QPointF& centre, float radius);

    bool m_bThumbnail;
    bool m_bPending = false;
    bool m_bCalculating = false;
    bool m_bProgressVisible = false;
    int m_iProgressStep = 0;
    double m_dRequestMs = 0.0;
    SRawModuleBufferView m_SourceView;
    SRawModuleBufferView m_DestinationView;
    CRawModuleDisplayBlocks m_DisplayBlocks;  // the thumbnails' own; the preview's live as long as the program
    QTimer m_StepTimer;
    IRawModuleBusyLock* m_pLock;
};
