// The batch list and its edits: appending and clearing series widgets, moving, cutting, pasting and
// removing images, removing and switching series, and opening one series as a project.
#include <QGroupBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include "model/exposure.h"
#include "ui/batch/batchexposurewidget.h"
#include "ui/batch/batchwindow.h"

int HDRBatchWindow::nonEmptyEntries() const
{
    int n = 0;
    for (const HDRBatchExposureWidget* w : m_vBatchExposures) n += w != nullptr ? 1 : 0;
    return n;
}

// Takes over the exposure in both outcomes: the new widget keeps it, or it is deleted here, so the
// caller must not use the pointer to free it again. The entry stays in the list even when the
// exposure was refused. Context menu signals are not wired here; that needs a call to
// connectBatchExposure.
HDRBatchExposureWidget* HDRBatchWindow::addBatchExposure(CExposureBatch* exposure)
{
    auto* widget = new HDRBatchExposureWidget(m_iBrowserMode, m_pHDROperatorDock);
    m_pSeriesLayout->addWidget(widget);
    widget->setFixedWidth(width() - 110);
    m_vBatchExposures.push_back(widget);
    if (!widget->addExposure(exposure)) delete exposure;
    if (widget->series() != nullptr)
        widget->setToolTip(QStringLiteral("<H4><p>") +
                           tr("Auflösung: %1 x %2 Pixel<br/>").arg(widget->series()->m_iWidth).arg(widget->series()->m_iHeight) +
                           widget->toolTip() + QStringLiteral("</p></H4><p></p>"));
    m_pSeriesGroupBox->setTitle(m_strSeriesTitle + QStringLiteral(": %1").arg(nonEmptyEntries()));
    // Up to the tenth entry the scroll content is fitted to its size hint after each append; from
    // the eleventh on this step is left out.
    if (m_vBatchExposures.size() <= 10 && m_pSeriesScrollArea->widget() != nullptr)
        m_pSeriesScrollArea->widget()->resize(m_pSeriesScrollArea->widget()->sizeHint());
    HideBatchMagnifier();
    return widget;
}

void HDRBatchWindow::clearBatchExposures()
{
    m_SplitScenes.clear();
    m_bStopRequested = false;
    // Goes from back to front, taking each widget out of the layout before deleting it. The list
    // holds dead pointers until the clear below, so nothing may walk it in between.
    for (auto it = m_vBatchExposures.rbegin(); it != m_vBatchExposures.rend(); ++it) {
        m_pSeriesLayout->removeWidget(*it);
        delete *it;
    }
    m_vBatchExposures.clear();
    m_pSeriesGroupBox->setTitle(m_strSeriesTitle);
    // The pointers are just dropped. clearCut would call setEnabled on a label whose series widget
    // has already been deleted.
    g_pCutBatchExposure = nullptr;
    g_pCutExposureLabel = nullptr;
    HideBatchMagnifier();
    m_pAllActiveButton->setEnabled(false);
    m_pAllInactiveButton->setEnabled(false);
    m_pOnePicButton->setEnabled(false);
}

void HDRBatchWindow::connectBatchExposure(HDRBatchExposureWidget* widget)
{
    // The flag makes a second call harmless: connecting again would run each slot twice per
    // signal.
    if (widget == nullptr || widget->m_bContextEnabled) return;
    connect(widget, &HDRBatchExposureWidget::openSeriesAsProject, this, &HDRBatchWindow::contextMenuOpenSeriesAsProject);
    connect(widget, &HDRBatchExposureWidget::removeSeries, this, &HDRBatchWindow::contextMenuRemoveSeries);
    connect(widget, &HDRBatchExposureWidget::createNewSeries, this, &HDRBatchWindow::contextCreateNewSeries);
    connect(widget, &HDRBatchExposureWidget::cutExposure, this, &HDRBatchWindow::contextMenuCutExposure);
    connect(widget, &HDRBatchExposureWidget::pasteExposure, this, &HDRBatchWindow::contextMenuPasteExposure);
    connect(widget, &HDRBatchExposureWidget::removeExposure, this, &HDRBatchWindow::contextMenuRemoveExposure);
    widget->m_bContextEnabled = true;
}

// Compares addresses without touching the object, so it can take whatever sender() returns. The
// slots below rely on -1 to ignore a sender that is not in the list.
int HDRBatchWindow::indexOf(QObject* widget) const
{
    for (size_t i = 0; i < m_vBatchExposures.size(); ++i)
        if (m_vBatchExposures[i] == widget) return int(i);
    return -1;
}

void HDRBatchWindow::clearCut()
{
    // Undoes the greying set by the cut, so the label must still exist at this point.
    if (g_pCutExposureLabel != nullptr) g_pCutExposureLabel->setEnabled(true);
    g_pCutBatchExposure = nullptr;
    g_pCutExposureLabel = nullptr;
}

// The entry is emptied and hidden but stays in the list. Other indices therefore keep their
// meaning for loops and for a running preview pass, and the widget whose own signal led here is
// not deleted under its feet. The cut is ended first, before the series that holds the cut image
// is released.
void HDRBatchWindow::disableBatchExposure(quint32 index)
{
    if (index >= m_vBatchExposures.size()) return;
    HDRBatchExposureWidget* widget = m_vBatchExposures[index];
    if (widget == g_pCutBatchExposure) clearCut();
    HideBatchMagnifier();
    widget->setChecked(false);
    widget->hide();
    widget->releaseSeries();
    m_pSeriesGroupBox->setTitle(m_strSeriesTitle + QStringLiteral(": %1").arg(nonEmptyEntries()));
}

void HDRBatchWindow::allActiveClicked()
{
    for (HDRBatchExposureWidget* w : m_vBatchExposures)
        if (w->isEnabled()) w->setChecked(true);
}

void HDRBatchWindow::allInactiveClicked()
{
    for (HDRBatchExposureWidget* w : m_vBatchExposures)
        if (w->isEnabled()) w->setChecked(false);
}

void HDRBatchWindow::onepicSeriesClicked()
{
    for (size_t i = 0; i < m_vBatchExposures.size(); ++i) {
        HDRBatchExposureWidget* w = m_vBatchExposures[i];
        // Removing while looping is fine because disableBatchExposure does not erase the entry.
        if (w->series() != nullptr && w->isEnabled() && w->exposureCount() == 1) disableBatchExposure(quint32(i));
    }
}

void HDRBatchWindow::contextMenuRemoveSeries()
{
    const int i = indexOf(sender());
    if (i >= 0) disableBatchExposure(quint32(i));
}

// Nothing moves yet: the image stays in its series with a greyed label, and the two globals
// remember it until a paste. Only one cut exists at a time, so an earlier one is undone first.
void HDRBatchWindow::contextMenuCutExposure(HDRExposureLabel* label)
{
    auto* widget = qobject_cast<HDRBatchExposureWidget*>(sender());
    if (indexOf(widget) < 0 || label == nullptr) return;
    clearCut();
    label->setEnabled(false);
    g_pCutBatchExposure = widget;
    g_pCutExposureLabel = label;
}

void HDRBatchWindow::contextMenuPasteExposure()
{
    const int i = indexOf(sender());
    if (i < 0 || g_pCutBatchExposure == nullptr || g_pCutExposureLabel == nullptr) return;
    HDRBatchExposureWidget* target = m_vBatchExposures[size_t(i)];
    HDRBatchExposureWidget* source = g_pCutBatchExposure;
    HDRExposureLabel* label = g_pCutExposureLabel;
    label->setEnabled(true);
    // A full target would leave the image in neither series, so the paste waits until there is room.
    if (target == source || target->exposureCount() >= 3) {
        clearCut();
        return;
    }
    // From here until addExposure accepts it, the image belongs to this function, which is why a
    // refusal deletes it.
    CExposure* x = source->takeExposure(label, false);
    if (x != nullptr) {
        if (!target->addExposure(static_cast<CExposureBatch*>(x))) delete x;
        target->updateExposures(true);
        // The source is looked up again because only its pointer was remembered. If the paste took
        // its last image, the series is removed instead of updated.
        const int j = indexOf(source);
        if (source->exposureCount() > 0)
            source->updateExposures(true);
        else if (j >= 0)
            disableBatchExposure(quint32(j));
        refreshPreviews(j, i, true);
    }
    clearCut();
}

void HDRBatchWindow::contextMenuRemoveExposure(HDRExposureLabel* label)
{
    const int i = indexOf(sender());
    if (i < 0) return;
    HDRBatchExposureWidget* widget = m_vBatchExposures[size_t(i)];
    // The cut must end before the image is taken out, or the globals would go on naming a removed
    // image.
    if (widget == g_pCutBatchExposure && label == g_pCutExposureLabel) clearCut();
    widget->takeExposure(label, true);
    if (widget->exposureCount() == 0) {
        disableBatchExposure(quint32(i));
        return;
    }
    widget->updateExposures(true);
    refreshPreviews(i, -1, true);
}

void HDRBatchWindow::contextCreateNewSeries(HDRExposureLabel* label)
{
    const int i = indexOf(sender());
    if (i < 0 || label == nullptr) return;
    label->setEnabled(true);
    if (label == g_pCutExposureLabel) clearCut();
    HDRBatchExposureWidget* source = m_vBatchExposures[size_t(i)];
    CExposure* x = source->takeExposure(label, false);
    if (x == nullptr) return;
    source->updateExposures(true);
    HDRBatchExposureWidget* widget = addBatchExposure(static_cast<CExposureBatch*>(x));
    connectBatchExposure(widget);
    m_pSeriesScrollArea->verticalScrollBar()->setValue(0);
    // addBatchExposure appends, so the new series is the last entry: with six entries, index 5 is
    // the one rendered.
    refreshPreviews(int(m_vBatchExposures.size()) - 1, -1, true);
}

void HDRBatchWindow::contextMenuOpenSeriesAsProject()
{
    const int i = indexOf(sender());
    if (i >= 0) {
        HDRBatchExposureWidget* widget = m_vBatchExposures[size_t(i)];
        widget->collectFiles();
        m_VecSExp = widget->m_vSExp;
    }
    // The close waits for the event loop, so the signal handler of the child widget has returned
    // by then. The window closes even when the sender was not found; m_VecSExp is then left
    // unchanged.
    QTimer::singleShot(5, this, &QWidget::close);
}
