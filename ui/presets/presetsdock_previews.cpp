// The entries' previews: the 20 ms timer step, the start of a new cycle, and the settings every preset
// renders with. Everything here runs on the GUI thread, between the renders of the main window.
#include <QPixmap>
#include <QScrollArea>
#include <QScrollBar>

#include "model/postprocessing/postprocessing.h"
#include "ui/exposure/exposurelabel.h"
#include "ui/presets/presetsdock.h"

void HDRPresetsDockWidget::startPreviewTimer(int intervalMs)
{
    ++m_iPreviewTimerStarts;
    m_PreviewTimer.start(intervalMs);
}

int HDRPresetsDockWidget::renderOnePreview(HDRPresetGroupBox* box)
{
    // The picture shown before, put back when a wait from inside this render makes its result stale: the
    // caller changed what the render reads (and may have used the second working buffer itself).
    const QPixmap before = box->previewLabel()->pixmap();
    m_bPreviewStale = false;
    const bool rendered = box->renderPreview();
    if (m_bPreviewStale) {
        m_bPreviewStale = false;
        box->previewLabel()->setPixmap(before);
        box->setPreviewDone(false);
        return -1;
    }
    if (!rendered) return 0;
    box->setPreviewDone(true);
    startPreviewTimer(kPreviewIntervalMs);
    return 1;
}

void HDRPresetsDockWidget::createOnePreview()
{
    // One preview render at a time: a timer step reached through events processed inside a render waits
    // for the next step.
    if (m_iPreviewsInProgress > 0) return;
    ++m_iPreviewsInProgress;
    if (!isVisible() || !hasPreviewImage()) {
        --m_iPreviewsInProgress;
        return;
    }
    QString category;
    for (int i = 1; i < m_FilterButtons.size(); ++i)
        if (m_FilterButtons[i]->isChecked()) {
            category = m_FilterButtons[i]->key();
            break;
        }
    bool stopped = false;
    for (int pass = 0; pass < 2 && !stopped; ++pass) {
        for (HDRPresetGroupBox* box : m_PresetGroupBoxes) {
            if (box->isPreviewDone()) continue;
            if (pass == 0 && !category.isEmpty() && box->preset()->GetCategory() != category) continue;
            // A wait during the render stopped the previews: nothing more in this step.
            stopped = renderOnePreview(box) < 0;
            break;
        }
    }
    --m_iPreviewsInProgress;
}

void HDRPresetsDockWidget::waitForPreviews()
{
    m_PreviewTimer.stop();
    // A preview render can only be running further up this call stack; waiting for it here would never end.
    // Its result is marked stale instead, so it is dropped and rendered again in a later step.
    if (m_iPreviewsInProgress > 0) m_bPreviewStale = true;
}

void HDRPresetsDockWidget::updatePresetPreviews(int /*mode*/)
{
    waitForPreviews();
    bool applied = false;
    for (int i = int(m_PresetGroupBoxes.size()) - 1; i >= 0; --i)
        if (m_PresetGroupBoxes[i]->isApplied()) {
            m_PresetGroupBoxes[i]->setHighlighted(true);
            applied = true;
        }
    if (!applied)
        for (HDRPresetGroupBox* box : m_PresetGroupBoxes)
            if (box->isEntryVisible()) {
                box->setHighlighted(true);
                break;
            }
    for (HDRPresetGroupBox* box : m_PresetGroupBoxes) box->setPreviewDone(false);
    if (!m_PresetGroupBoxes.isEmpty()) {
        HDRPresetGroupBox* selected = m_PresetGroupBoxes.first();
        for (HDRPresetGroupBox* box : m_PresetGroupBoxes)
            if (box->isHighlighted()) selected = box;
        emit updatePostProcessing(selected->preset(), selected, true);
        selected->setPreviewDone(true);
        emit updatePostProcessing(selected->preset(), selected, false);
    }
    startPreviewTimer(kPreviewIntervalMs);
    if (m_iPendingScrollVer >= 0) {
        m_pEntryArea->verticalScrollBar()->setValue(m_iPendingScrollVer);
        m_iPendingScrollVer = -1;
    }
    if (m_iPendingScrollHor >= 0) {
        m_pEntryArea->horizontalScrollBar()->setValue(m_iPendingScrollHor);
        m_iPendingScrollHor = -1;
    }
}

void HDRPresetsDockWidget::ClearAllPreviews()
{
    m_PreviewTimer.stop();
    for (HDRPresetGroupBox* box : m_PresetGroupBoxes) box->clearPreview();
}

void HDRPresetsDockWidget::ResetAllPresets()
{
    for (HDRPresetGroupBox* box : m_PresetGroupBoxes) {
        box->preset()->Load();
        box->setResetEnabled(false);
    }
}

void HDRPresetsDockWidget::setGreyScaleValues(float value1, float value2)
{
    for (int i = int(m_PresetGroupBoxes.size()) - 1; i >= 0; --i) {
        m_PresetGroupBoxes[i]->preset()->SetGreyScaleValue1(value1);
        m_PresetGroupBoxes[i]->preset()->SetGreyScaleValue2(value2);
    }
}

void HDRPresetsDockWidget::setFilmType(int index)
{
    for (int i = int(m_PresetGroupBoxes.size()) - 1; i >= 0; --i) m_PresetGroupBoxes[i]->preset()->SetFilmType(index);
}

void HDRPresetsDockWidget::setStructureValues(int type, float f1, float f2, float f3, float f4, float f5, bool show,
                                              int c1, int c2, int c3, int c4)
{
    for (int i = int(m_PresetGroupBoxes.size()) - 1; i >= 0; --i)
        m_PresetGroupBoxes[i]->preset()->SetStructureValues(type, f1, f2, f3, f4, f5, show, c1, c2, c3, c4);
}
