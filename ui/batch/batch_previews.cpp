// Series previews: a pass announces the list indices from a thread of its own and every announced series
// is merged again (when asked) and rendered with the chosen preset on the GUI thread.
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "model/model_services.h"
#include "ui/batch/batchexposurewidget.h"
#include "ui/batch/batchwindow.h"
#include "platform/sysinfo.h"
#include "ui/mainwindow/mainwindow.h"

// Only announces indices and does not wait for the rendering, so many calls may already be queued
// when the stop flag is seen. The count is fixed when the thread is created.
void HDRBatchPreviewsThread::run()
{
    platform::lowerCurrentThreadPriority();
    for (quint32 index = 0; index < m_uiCount && !m_bStop; ++index) emit calculatePreview(index);
}

// first and second limit the pass to those two list indices; -1 for both renders the whole list.
void HDRBatchWindow::refreshPreviews(int first, int second, bool recalculate)
{
    if (m_bScanning) return;
    m_bRecalculateHDR = recalculate;
    if (m_vBatchExposures.empty()) {
        m_pStatusLabel->setText(tr("Der Quellordner enthält keine Bilddateien."));
        m_pProgressBar->setValue(0);
        m_bPreviewsDone = true;
        m_pStartButton->setText(tr("Starten"));
        m_pStartButton->setEnabled(true);
        return;
    }
    m_pAllActiveButton->setEnabled(true);
    m_pAllInactiveButton->setEnabled(true);
    m_pOnePicButton->setEnabled(true);
    // Has to come before the two indices are stored, because it resets them to -1.
    stopPreviewsThread();
    m_iPreviewFirst = first;
    m_iPreviewSecond = second;
    m_pStatusLabel->setText(tr("Previews der gefundenen Belichtungsreihen werden erzeugt..."));
    m_pPreviewsThread = new HDRBatchPreviewsThread(quint32(m_vBatchExposures.size()));
    // Queued calls outlive a stopped pass; only those of the current pass get through.
    const quint64 pass = ++m_iPreviewPass;
    connect(
        m_pPreviewsThread, &HDRBatchPreviewsThread::calculatePreview, this,
        [this, pass](quint32 index) {
            if (pass == m_iPreviewPass && m_pPreviewsThread != nullptr) calculatePreview(index);
        },
        Qt::QueuedConnection);
    // Queued to the same receiver as the indices, so it is handled after the last of them.
    connect(
        m_pPreviewsThread, &QThread::finished, this,
        [this, pass] {
            if (pass == m_iPreviewPass && m_pPreviewsThread != nullptr) previewsThreadFinished();
        },
        Qt::QueuedConnection);
    m_pPreviewsThread->start(QThread::LowestPriority);  // lowered in run, never starved
}

void HDRBatchWindow::stopPreviewsThread()
{
    m_bPreviewsDone = false;
    if (m_pPreviewsThread != nullptr) {
        m_pPreviewsThread->m_bStop = true;
        // Waiting on the GUI thread cannot deadlock, since run only posts its signals. The thread
        // must have ended before it is deleted.
        m_pPreviewsThread->wait();
        ++m_iPreviewPass;
        delete m_pPreviewsThread;
        m_pPreviewsThread = nullptr;
    }
    m_iPreviewFirst = m_iPreviewSecond = -1;
}

void HDRBatchWindow::calculatePreview(quint32 index)
{
    // The list may have been cleared after the index was announced; this also keeps the division
    // below away from zero.
    if (index >= m_vBatchExposures.size()) return;
    const int i = int(index);
    if ((m_iPreviewFirst == -1 && m_iPreviewSecond == -1) || i == m_iPreviewFirst || i == m_iPreviewSecond) {
        m_vBatchExposures[index]->updatePreview(m_bRecalculateHDR, currentPreset());
        const HDRMainWindow* main = qobject_cast<HDRMainWindow*>(parentWidget());
        // Points the global back to the main window's series once the preview has been rendered.
        if (main != nullptr) g_pCurrentExposureSeries = main->exposureSeries();
    }
    const float max = float(m_pProgressBar->maximum());
    const float fifth = 0.19999999f;
    // Previews fill the last fifth of the bar, and skipped series advance it too. With a maximum
    // of 1000 and three series, the first two steps give about 866 and 933.
    m_pProgressBar->setValue(int(max * 0.8f + max * fifth * float(index + 1) / float(m_vBatchExposures.size())));
}

void HDRBatchWindow::previewsThreadFinished()
{
    m_pProgressBar->setValue(m_pProgressBar->maximum());
    m_iPreviewFirst = m_iPreviewSecond = -1;
    m_pStatusLabel->setText(m_iBrowserMode == 1 ? tr("Bildersuche abgeschlossen") : tr("Belichtungsreihen anpassen oder Berechnung starten"));
    QMutexLocker lock(&m_Mutex);
    m_bPreviewsDone = true;
    // A start requested while the previews were running is carried out now. The lock is still held
    // during startBatch. The thread object itself remains until the next stopPreviewsThread.
    if (m_bStartRequested) startBatch();
}
