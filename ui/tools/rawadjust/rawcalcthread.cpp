/*
 * Calculates RAW previews in a worker thread and shows them in labels. RequestCalculation only
 * marks a wish and starts the progress timer; StartCalculation prepares source and destination and
 * passes them to RunThread, which takes the busy lock and starts the thread. When it ends,
 * OnCalcFinished removes it, has ShowBuffer turn the destination into a pixmap, releases the lock
 * and emits SigUpdate. All labels share one running-thread pointer, so a single calculation runs
 * at a time. The pixels of shown pictures lie in pooled blocks that return for reuse when the last
 * picture using them is gone.
 */
#include "ui/tools/rawadjust/rawcalcthread.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <exception>

#include "engine/core/services/display.h"
#include "engine/core/services/rescale.h"
#include "engine/core/settings/interface.h"
#include "engine/core/buffers.h"
#include "gui/base/clock.h"
#include "gui/base/helpers.h"
#include "model/series.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/mainwindow/threadsafepixmap.h"

namespace raw_calc {

// Set in RunThread and cleared in OnCalcFinished or the label's destructor. It has no lock and
// belongs to the thread the labels live in; run() does not touch it.
CRawModuleCalcThread* g_pRunning = nullptr;
RawAdjustFunction g_pCalcFunction = nullptr;

RawAdjustFunction CalcFunction()
{
    return g_pCalcFunction != nullptr ? g_pCalcFunction : &CExposureSeries::CalcRAWAdjustOnBuffer;
}

// The preview's picture blocks outlive its windows, as its scratch buffer does: a new window's first
// picture finds them warm.
CRawModuleDisplayBlocks& PreviewBlocks()
{
    // Created at first use and kept until the program ends. Labels that are not thumbnails share
    // it; a thumbnail label uses its own m_DisplayBlocks.
    static CRawModuleDisplayBlocks blocks;
    return blocks;
}

}  // namespace raw_calc

CExposureSeries* RawModuleSeries()
{
    // With a main window its answer counts, even if that is null; the global series serves only
    // when there is no main window.
    if (g_pMainWindow != nullptr) return g_pMainWindow->exposureSeries();
    return g_pCurrentExposureSeries;
}

// ---- Thread

CRawModuleCalcThread::CRawModuleCalcThread(QObject* parent, const SRawModuleCalcJob& job) : QThread(parent), m_Job(job)
{
}

CRawModuleCalcThread* CRawModuleCalcThread::Running() { return raw_calc::g_pRunning; }

// Returns the former function so that a caller can put it back; null selects the series' own
// calculation. run() reads the pointer from the worker thread, so exchange it while no calculation
// is running.
RawAdjustFunction CRawModuleCalcThread::SetCalcFunction(RawAdjustFunction function)
{
    const RawAdjustFunction previous = raw_calc::g_pCalcFunction;
    raw_calc::g_pCalcFunction = function;
    return previous;
}

void CRawModuleCalcThread::run()
{
    const SRawModuleBufferView& src = m_Job.source;
    const SRawModuleBufferView& dst = m_Job.destination;
    // On unusable or unequal buffers the thread ends without writing, and finished is still
    // emitted, so the label's cleanup runs as usual. Source and destination may be the same
    // memory, as they are for thumbnails.
    if (!src.IsUsable() || !dst.IsUsable() || src.iWidth != dst.iWidth || src.iHeight != dst.iHeight) return;
    // The numeric block alone travels on; names and versions are no business of the adjustment.
    SRawModuleData values;
    values.CopyValuesFrom(m_Job.data);
    raw_calc::CalcFunction()(values, src.pData, dst.pData, src.iWidth, src.iHeight, -1, 0.0f, 1.0f, 1.0f);
}

// ---- Picture blocks

QImage CRawModuleDisplayBlocks::Take(int width, int height)
{
    if (width <= 0 || height <= 0) return QImage();
    const uint64_t count = uint64_t(width) * uint64_t(height);
    // A block only the pool refers to is free; one that is large enough already saves a reallocation.
    std::shared_ptr<SBlock> block;
    // Takes the first free block that is large enough, else the first free one, which tCreate then
    // enlarges. With free blocks of 2 and 8 million pixels and 6 million wanted, the loop passes
    // the first and ends at the second.
    for (const std::shared_ptr<SBlock>& candidate : m_Blocks) {
        if (candidate.use_count() != 1) continue;
        if (block == nullptr || candidate->buffer.GetCapacity() >= count) block = candidate;
        if (block->buffer.GetCapacity() >= count) break;
    }
    if (block == nullptr) {
        // All blocks are in use and the pool is full: the oldest leaves the pool. Its picture
        // keeps it alive through its own reference, and the memory is freed when that picture
        // goes.
        if (m_Blocks.size() >= kKeptBlocks) m_Blocks.erase(m_Blocks.begin());
        m_Blocks.push_back(std::make_shared<SBlock>());
        block = m_Blocks.back();
    }
    // The content is left undefined, so the caller has to write all pixels.
    block->buffer.tCreate(count, Helper::eCP_NO_CLEAR);
    // The heap copy of the shared pointer is the image's share in the block. Qt hands it to
    // Release when the last copy of the image is destroyed; until then use_count stays above 1 and
    // the block is not given out again.
    auto* holder = new std::shared_ptr<SBlock>(block);
    QImage image(reinterpret_cast<uchar*>(block->buffer.GetData()), width, height, qsizetype(width) * 4,
                 QImage::Format_RGB32, &CRawModuleDisplayBlocks::Release, holder);
    if (image.isNull()) Release(holder);  // Qt refused the size and will not call back
    return image;
}

void CRawModuleDisplayBlocks::Reserve(int width, int height)
{
    if (width <= 0 || height <= 0) return;
    const uint64_t count = uint64_t(width) * uint64_t(height);
    while (m_Blocks.size() < kKeptBlocks) m_Blocks.push_back(std::make_shared<SBlock>());
    for (const std::shared_ptr<SBlock>& block : m_Blocks) {
        // A block a picture holds stays as it is; it comes back to the pool when the picture goes.
        if (block.use_count() != 1) continue;
        // The pages are written before any picture is, so the zeros of a fresh block need no keeping.
        if (block->buffer.tCreate(count, Helper::eCP_NO_CLEAR))
            MP_MT_TouchPages(block->buffer.GetData(), count * sizeof(uint32_t));
    }
}

// Dropping the reference makes a pooled block free again, or destroys one that has already left
// the pool.
void CRawModuleDisplayBlocks::Release(void* holder) { delete static_cast<std::shared_ptr<SBlock>*>(holder); }

// ---- Label

CRawModuleLabel::CRawModuleLabel(QWidget* parent, bool thumbnail, IRawModuleBusyLock* lock)
    : GUI::CBaseLabel(parent), m_bThumbnail(thumbnail), m_pLock(lock)
{
    // Single shot: OnProgressTimeout restarts it while a request is pending, so the ticking ends
    // by itself afterwards.
    m_StepTimer.setSingleShot(true);
    m_StepTimer.setInterval(kProgressStepMs);
    connect(&m_StepTimer, &QTimer::timeout, this, &CRawModuleLabel::OnProgressTimeout);
}

CRawModuleLabel::~CRawModuleLabel()
{
    // A thread still running works on buffers this label may own: it ends first.
    CRawModuleCalcThread* running = raw_calc::g_pRunning;
    // The parent tells whether the running thread is this label's or another's. The thread object
    // is a child and is deleted with the label; EndBusy is called here because OnCalcFinished will
    // no longer run.
    if (running != nullptr && running->parent() == this) {
        running->wait();
        raw_calc::g_pRunning = nullptr;
        if (m_pLock != nullptr) m_pLock->EndBusy();
    }
}

bool CRawModuleLabel::RingFits(const QSize& contents, bool thumbnail)
{
    const float half = float(std::min(contents.width(), contents.height())) / 2.0f;
    // The dots sit on the ring, so their radius adds to it: if the two came to 45, the shorter
    // side would need at least 90 pixels.
    return float(RingRadius(thumbnail) + DotRadius(thumbnail)) <= half;
}

// Qt measures pie angles in sixteenths of a degree, negative meaning clockwise: 0.25 gives 90
// degrees and returns -1440. Up to one degree, and for NaN, the result is 0 and no pie is drawn.
int CRawModuleLabel::PieSpan16(float fraction)
{
    const float degrees = std::clamp(fraction, 0.0f, 1.0f) * 360.0f;
    if (!(degrees > 1.0f)) return 0;
    return -int(std::lround(degrees * 16.0f));
}

void CRawModuleLabel::RequestCalculation()
{
    m_bPending = true;
    m_bProgressVisible = false;
    m_iProgressStep = 0;
    m_dRequestMs = Helper::ClockMs();
    m_StepTimer.start();
}

// Does not stop a running thread. Since the views are reset, ShowBuffer finds nothing usable when
// that thread finishes, and the outdated result does not appear.
void CRawModuleLabel::ClearLabel()
{
    setPixmap(QPixmap());
    m_bPending = m_bCalculating = m_bProgressVisible = false;
    m_iProgressStep = 0;
    m_SourceView = SRawModuleBufferView();
    m_DestinationView = SRawModuleBufferView();
    m_StepTimer.stop();
}

void CRawModuleLabel::StartCalculation(int exposureIndex, const SRawModuleData& data)
{
    // This and the other early returns leave m_bPending and the timer as they are, so the request
    // stays open for a later attempt.
    if (raw_calc::g_pRunning != nullptr) return;
    CExposureSeries* series = RawModuleSeries();
    if (series == nullptr || exposureIndex < 0 || exposureIndex >= series->Count()) return;
    CExposure* exposure = series->Exposure(exposureIndex);
    if (exposure == nullptr) return;
    SRawModuleBufferView source, destination;
    try {
        Helper::CGrowingBuffer<uint16_t>& scratch = GetScratchBuffer();
        if (m_bThumbnail) {
            const int pw = exposure->m_iPreviewWidth, ph = exposure->m_iPreviewHeight;
            if (exposure->m_pPreview == nullptr || pw <= 0 || ph <= 0) return;
            int w = 0, h = 0;
            CExposureSeries::ShrinkToThumbnailSize(pw, ph, &w, &h);
            if (w <= 0 || h <= 0) return;
            scratch.tCreate(uint64_t(w) * uint64_t(h) * 3u, Helper::eCP_ON_CREATE);
            MP_MT_RescaleImage(float(w), float(h), float(w), float(pw), float(ph), 0.0f, 0.0f, float(pw), float(ph),
                               exposure->m_pPreview, scratch.GetData());
            // The reduced picture is a throwaway copy, made anew for each calculation, so it may
            // be adjusted in place. The full picture below belongs to the series and needs a
            // separate destination.
            source = destination = {scratch.GetData(), w, h};
        } else {
            // The full picture; in preview mode a series may hold only the preview-size one.
            uint16_t* picture = exposure->m_pImage;
            int w = exposure->m_iWidth, h = exposure->m_iHeight;
            if (picture == nullptr) {
                picture = exposure->m_pPreview;
                w = exposure->m_iPreviewWidth;
                h = exposure->m_iPreviewHeight;
            }
            if (picture == nullptr || w <= 0 || h <= 0) return;
            // A new picture size: the preview's buffer and both picture blocks are had and touched now,
            // once, rather than page by page in this and the next calculation.
            if (scratch.tCreate(uint64_t(w) * uint64_t(h) * 3u, Helper::eCP_ON_CREATE)) {
                MP_MT_TouchPages(scratch.GetData(), uint64_t(w) * uint64_t(h) * 3u * sizeof(uint16_t));
                raw_calc::PreviewBlocks().Reserve(w, h);
            }
            source = {picture, w, h};
            destination = {scratch.GetData(), w, h};
        }
    } catch (const std::exception& error) {
        std::printf("CRawModuleLabel::StartCalculation -> %s\n", error.what());
        return;
    }
    // Kept as members because OnCalcFinished shows m_DestinationView. They are set after the
    // allocations, so a failed one leaves the former views intact.
    m_SourceView = source;
    m_DestinationView = destination;
    RunThread({source, destination, data});
}

void CRawModuleLabel::RunThread(const SRawModuleCalcJob& job)
{
    if (raw_calc::g_pRunning != nullptr) return;
    // If the lock is refused nothing has been changed yet. Once it is granted, exactly one EndBusy
    // must follow, from OnCalcFinished or the destructor.
    if (m_pLock != nullptr && !m_pLock->BeginBusy(nullptr)) return;
    m_bCalculating = true;
    // Reset before the start, or the ring would first show the progress of the previous run.
    MP_UI_ResetProgress();
    auto* thread = new CRawModuleCalcThread(this, job);
    raw_calc::g_pRunning = thread;
    connect(thread, &QThread::finished, this, &CRawModuleLabel::OnCalcFinished);
    thread->start(QThread::InheritPriority);
}

void CRawModuleLabel::OnCalcFinished()
{
    CRawModuleCalcThread* thread = raw_calc::g_pRunning;
    if (thread == nullptr || thread->parent() != this) return;
    // finished is emitted while the thread is still winding down, and deleting a QThread that is
    // still running aborts the program.
    thread->wait();
    delete thread;
    raw_calc::g_pRunning = nullptr;
    m_bPending = m_bCalculating = m_bProgressVisible = false;
    m_StepTimer.stop();
    // Converted before EndBusy, while the lock still keeps others from starting work that would
    // overwrite the scratch buffer.
    ShowBuffer(m_DestinationView);
    if (m_pLock != nullptr) m_pLock->EndBusy();
    emit SigUpdate(4);
}

void CRawModuleLabel::ShowBuffer(const SRawModuleBufferView& view)
{
    if (!view.IsUsable()) return;
    CRawModuleDisplayBlocks& blocks = m_bThumbnail ? m_DisplayBlocks : raw_calc::PreviewBlocks();
    QImage image;
    try {
        image = blocks.Take(view.iWidth, view.iHeight);
    } catch (const std::exception& error) {
        std::printf("CRawModuleLabel::ShowBuffer -> %s\n", error.what());
        return;
    }
    if (image.isNull()) return;
    // The conversion writes opaque pixels (alpha 0xFF), so the picture is RGB32 as it stands and the
    // pixmap takes the block as it is.
    MP_ConvertRGB48ToARGB32(view.iWidth, view.iHeight, view.pData, reinterpret_cast<uint32_t*>(image.bits()));
    {
        CThreadSafePixmap pixmap(image);
        image = QImage();  // the pixmap alone holds the block now
        setPixmap(pixmap.m_Pixmap);
    }
    OnBufferShown(view);
}

void CRawModuleLabel::OnProgressTimeout()
{
    if (!m_bPending) return;
    if (Helper::ClockMs() - m_dRequestMs >= kProgressDelayMs) {
        m_bProgressVisible = true;
        // Counts down because the dots are numbered counter-clockwise, which makes the highlight
        // travel clockwise. Below 0 it wraps to 15, the last of the 16 dots.
        m_iProgressStep = Helper::WrapIntoRange(m_iProgressStep - 1, 0, 15);
    }
    m_StepTimer.start();
    update();
}

void CRawModuleLabel::PaintProgressRing(QPainter& painter, const QPointF& centre, float radius)
{
    painter.save();
    // Under the path's default odd-even rule the two circles leave a band 6 pixels wide. As the
    // clip it cuts the black disc and the white pie down to a ring.
    QPainterPath ring;
    ring.addEllipse(centre, radius, radius);
    ring.addEllipse(centre, radius - 6.0f, radius - 6.0f);
    painter.setClipPath(ring);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawEllipse(centre, radius, radius);
    const int span = PieSpan16(MP_UI_GetProgress());
    if (span != 0) {
        painter.setBrush(Qt::white);
        // 90 * 16 starts the pie at twelve o'clock; the negative span fills it clockwise.
        painter.drawPie(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), 90 * 16, span);
    }
    // Without the clip both outlines keep their full pen width; half of each would otherwise fall
    // outside the band.
    painter.setClipping(false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0x50, 0x50, 0x50), 2));
    painter.drawEllipse(centre, radius, radius);
    painter.drawEllipse(centre, radius - 6.0f, radius - 6.0f);
    painter.restore();
}

void CRawModuleLabel::paintEvent(QPaintEvent* event)
{
    (void)event;
    if (!m_bProgressVisible) return;
    const QRect contents = contentsRect();
    if (!RingFits(contents.size(), m_bThumbnail)) return;
    const int R = RingRadius(m_bThumbnail), r = DotRadius(m_bThumbnail);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QPointF centre = QRectF(contents).center();
    const QColor outline(0x50, 0x50, 0x50);
    for (int i = 0; i < 16; ++i) {
        const double angle = i * 22.5 * M_PI / 180.0;
        // The sine is subtracted because y grows downwards: dot 0 lies to the right and dot 4, at
        // 90 degrees, at the top.
        const QPointF end(centre.x() + R * std::cos(angle), centre.y() - R * std::sin(angle));
        painter.setPen(outline);
        painter.drawLine(centre, end);
        painter.setBrush(i == m_iProgressStep ? Qt::white : Qt::black);
        painter.drawEllipse(end, qreal(r), qreal(r));
    }
    // A request that is waiting shows the dots alone; the progress ring joins them while this
    // label's calculation runs, and not on thumbnails.
    if (!m_bThumbnail && m_bCalculating && R > 10) PaintProgressRing(painter, centre, float(R - 10));
}
