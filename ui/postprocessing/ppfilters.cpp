/*
 * Decides which operators the dock's lists show and runs the buttons that edit geometry shapes and
 * pick textures for the selected stack row. The filter slots turn button states into a filter
 * state and apply it row by row, using an id-to-index map and a level list that ensureFilterLookup
 * builds on demand. The geometry and texture slots start from the stack's current row, find the
 * pressed button by comparing sender() with that operator's controls, and act on the picker or
 * slider at the same position. Results reach the value flow through the control's valueUpdated
 * signal or emitValueUpdated, after the new values are stored. Windows come from a dock member if
 * one is set, otherwise from the main window, and may be null.
 */
#include "ui/postprocessing/postprocessingdock.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPushButton>

#include <algorithm>
#include <iostream>

#include "engine/exec/control_traits.h"
#include "gui/kit/buttons.h"
#include "gui/kit/edits.h"
#include "gui/kit/hdrslider.h"
#include "gui/kit/screen.h"
#include "model/model_services.h"
#include "model/postprocessing/gradient_presets.h"
#include "model/postprocessing/postprocessing.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/painters/painters.h"
#include "ui/postprocessing/listfilter.h"
#include "ui/postprocessing/operatorlist.h"
#include "ui/postprocessing/positionpicker.h"
#include "ui/postprocessing/stacklist.h"
#include "ui/postprocessing/textureselector.h"
#include "ui/preview/imagepreview.h"
#include "ui/presetwindows/choosers.h"
#include "ui/statistics/statistic.h"

// Operator list filters, geometry shape tools and the texture selector.

// ---- Operator list filters

int HDRPostProcessingDockWidget::ToneMappingListHeight(int visibleRows)
{
    // A large desktop counts as medium too, so its steps add up: rows of 18, 23 or 28 pixels.
    const GUI::EScreenClass screen = GUI::CurrentScreenClass();
    const int steps = (screen >= GUI::eSCREEN_MEDIUM ? 1 : 0) + (screen == GUI::eSCREEN_LARGE ? 1 : 0);
    // On a large screen steps is 2, so a row takes 28 pixels and the minimum is 110: 3 rows give
    // max(110, 82) = 110, while 10 rows give 278.
    const int row = 18 + 5 * steps;
    const int minimum = 70 + 20 * steps;
    // The minimum also covers an empty list, where the product term would be -2.
    return std::max(minimum, row * visibleRows - 2);
}

// Both filter passes call this first. The level list gets one entry per operator item, so equal
// sizes mean the lookup is already filled and the call costs nothing; a different count rebuilds
// both containers from scratch.
void HDRPostProcessingDockWidget::ensureFilterLookup()
{
    if (m_FilterOperatorLevel.size() == m_OperatorItems.size()) return;
    m_FilterOperatorIndex.clear();
    m_FilterOperatorLevel.clear();
    for (int i = 0; i < m_OperatorItems.size(); ++i) {
        const uint32_t id = m_OperatorItems[i]->data(Qt::UserRole).toUInt();
        // When two items carry the same id the first one wins, so the map points to the lowest
        // index.
        if (!m_FilterOperatorIndex.contains(id)) m_FilterOperatorIndex.insert(id, i);
        // The descriptions can be fewer than the items; the surplus items are classified with an
        // empty kernel name rather than read past the end.
        const QByteArray kernel = i < m_OperatorDescriptions.size() ? m_OperatorDescriptions[i].Kernel.toLatin1()
                                                                     : QByteArray();
        // Appended for each item without exception: that keeps a position in this list equal to
        // the operator index and makes the size test at the top hold after the rebuild.
        m_FilterOperatorLevel.append(MP_getKernelCategory(kernel.constData()));
    }
}

// Shared by the filter buttons. "All" and "None" first force the eight type buttons on or off; the
// panorama button is not among them and keeps its state. setChecked emits toggled but not clicked,
// so a slot connected to clicked is not entered again for each of them.
void HDRPostProcessingDockWidget::filterButtonClicked()
{
    QObject* from = sender();
    if (from == m_pFilterAllButton || from == m_pFilterNoneButton) {
        const bool on = from == m_pFilterAllButton;
        for (QPushButton* button : {m_pFilterMaskButton, m_pFilterAIButton, m_pFilterEnhanceButton, m_pFilterGeometryButton,
                                    m_pFilterExposureButton, m_pFilterColorizeButton, m_pFilterSmoothButton,
                                    m_pFilterArtisticButton})
            button->setChecked(on);
    }
    // Reached for other senders too: a single type button has already changed its own state, and
    // the list just has to follow.
    updateFilterList();
}

void HDRPostProcessingDockWidget::filterImportanceButtonClicked()
{
    // Exactly one level button stays checked, the clicked one, even when it was checked already.
    checkOnlySender(sender(), {m_pImportanceAllButton, m_pImportance1Button, m_pImportance2Button, m_pImportance3Button});
    updateFilterList();
}

// The tone mapping counterpart of the importance buttons: it has its own set of four level buttons
// and refilters the tone mapping list alone.
void HDRPostProcessingDockWidget::filterTMImportanceButtonClicked()
{
    checkOnlySender(sender(),
                    {m_pTMImportanceAllButton, m_pTMImportance1Button, m_pTMImportance2Button, m_pTMImportance3Button});
    updateFilterTMList();
}

// Takes one snapshot of the search text and the buttons, then lets list_filter::Hidden judge each
// row against it. A row's type is not stored as a number; it is derived from the tint of the
// item's background, so changing an item's background also changes how it is filtered.
void HDRPostProcessingDockWidget::updateFilterList()
{
    ensureFilterLookup();
    list_filter::SState state;
    state.search = m_pFilterSearchEdit->text();
    // Type codes 1 to 8: enhance, geometry, exposure, colour, smooth, artwork, mask, AI.
    const QPushButton* typeButtons[9] = {nullptr,
                                         m_pFilterEnhanceButton,
                                         m_pFilterGeometryButton,
                                         m_pFilterExposureButton,
                                         m_pFilterColorizeButton,
                                         m_pFilterSmoothButton,
                                         m_pFilterArtisticButton,
                                         m_pFilterMaskButton,
                                         m_pFilterAIButton};
    // Starts at 1 because entry 0 of the button table is null.
    for (int t = 1; t <= 8; ++t) state.typeShown[size_t(t)] = typeButtons[t]->isChecked();
    state.panoramaOnly = m_pFilterPanoramaButton->isChecked();
    state.allImportance = m_pImportanceAllButton->isChecked();
    state.levelShown = {false, m_pImportance1Button->isChecked(), m_pImportance2Button->isChecked(),
                        m_pImportance3Button->isChecked()};

    for (int row = 0; row < m_pPostProcessList->count(); ++row) {
        QListWidgetItem* item = m_pPostProcessList->item(row);
        // An id no operator carries is filtered as operator 0.
        const int index = m_FilterOperatorIndex.value(item->data(Qt::UserRole).toUInt(), 0);
        // Leaves the row's visibility as it is when no description exists for its operator, which
        // also covers an empty description list.
        if (index >= m_OperatorDescriptions.size()) continue;
        const SPPOperator& d = m_OperatorDescriptions[index];
        // The row's present hidden state goes in as an input, so the result can depend on it. The
        // level is handed over as a function and looked up when Hidden asks for it; an operator
        // without a cached level counts as level 3.
        const bool hidden =
            list_filter::Hidden(state, item->isHidden(), list_filter::TintType(item->background()), d.strName, d.bPano,
                                [&] { return m_FilterOperatorLevel.value(index, 3); });
        item->setHidden(hidden);
    }
    updateListHeader();
}

// Filters by importance level alone, without search text or types, and counts the rows that stay
// so the list can be given a height that fits them.
void HDRPostProcessingDockWidget::updateFilterTMList()
{
    ensureFilterLookup();
    const bool all = m_pTMImportanceAllButton->isChecked();
    const std::array<bool, 4> levels = {false, m_pTMImportance1Button->isChecked(), m_pTMImportance2Button->isChecked(),
                                        m_pTMImportance3Button->isChecked()};
    int visible = 0;
    for (int row = 0; row < m_pTonemappingList->count(); ++row) {
        QListWidgetItem* item = m_pTonemappingList->item(row);
        bool hidden = false;
        // With the "all" button checked the level lookup is skipped and each row is shown.
        if (!all) {
            const int index = m_FilterOperatorIndex.value(item->data(Qt::UserRole).toUInt(), 0);
            hidden = list_filter::HiddenByLevel(false, levels, m_FilterOperatorLevel.value(index, 3));
        }
        item->setHidden(hidden);
        if (!hidden) ++visible;
    }
    // Uses the count taken in the loop: 12 remaining rows on a small screen give max(70, 18 * 12 -
    // 2) = 214 pixels.
    m_pTonemappingList->setFixedHeight(ToneMappingListHeight(visible));
    updateListHeader();
}

// Sets the tooltip on the list when the mouse enters an item, so the text is looked up for the
// hovered operator alone. Called directly, without a sending list, it falls back to the list that
// owns the item.
void HDRPostProcessingDockWidget::listItemEntered(QListWidgetItem* item)
{
    if (item == nullptr) return;
    auto* list = qobject_cast<QListWidget*>(sender());
    if (list == nullptr) list = item->listWidget();
    // The empty check must precede the lookup below, whose result indexes the descriptions
    // directly.
    if (list == nullptr || m_OperatorDescriptions.isEmpty()) return;
    const int index = findOperatorIndex(item->data(Qt::UserRole).toUInt());
    // The translation key is the word "tooltip", a space and the kernel name. Qt returns the key
    // itself when no translation is loaded for it.
    const QByteArray key = "tooltip " + m_OperatorDescriptions[index].Kernel.toLatin1();
    list->setToolTip(ppcat::PanelToolTip(QCoreApplication::translate("PPOperators.xml", key.constData())));
}

void HDRPostProcessingDockWidget::removeFilterButtonMargins()
{
    m_pFilterRowLayout->setSpacing(0);
    m_pFilterRowLayout->setContentsMargins(0, 0, 0, 0);
}

// ---- The selected stack row and the windows the tools open

int HDRPostProcessingDockWidget::currentStackOperatorIndex() const
{
    // No list and no selected row both end as -1, which callers test before they use the index.
    const int row = m_pFilterStackList != nullptr ? m_pFilterStackList->currentRow() : -1;
    return row >= 0 ? operatorIndexOfRow(row) : -1;
}

// A gallery set on the dock takes precedence over the main window's. The result is null when
// neither exists, so callers check it; the three getters below follow the same rule.
HDRGradientWindow* HDRPostProcessingDockWidget::geometryGallery() const
{
    if (m_pGeometryGallery != nullptr) return m_pGeometryGallery;
    return g_pMainWindow != nullptr ? g_pMainWindow->gradientWindow() : nullptr;
}

CGeometryPainter* HDRPostProcessingDockWidget::geometryPainterWindow() const
{
    if (m_pGeometryPainterWindow != nullptr) return m_pGeometryPainterWindow;
    return g_pMainWindow != nullptr ? g_pMainWindow->geometryPainter() : nullptr;
}

HDRImagePreview* HDRPostProcessingDockWidget::geometryPainterView() const
{
    if (m_pGeometryPainterView != nullptr) return m_pGeometryPainterView;
    return g_pMainWindow != nullptr ? g_pMainWindow->imagePreview() : nullptr;
}

CTextureSelector* HDRPostProcessingDockWidget::textureSelectorWindow() const
{
    if (m_pTextureSelectorWindow != nullptr) return m_pTextureSelectorWindow;
    return g_pMainWindow != nullptr ? g_pMainWindow->textureSelector() : nullptr;
}

// The event goes to one receiver: the callback if one is set, otherwise the main window's
// statistic with a count of 1. With neither it is dropped.
void HDRPostProcessingDockWidget::geometryUsage(const char* key)
{
    const QString event = QLatin1String(key);
    if (m_GeometryUsageEvent) {
        m_GeometryUsageEvent(event);
    } else if (g_pMainWindow != nullptr && g_pMainWindow->statistic() != nullptr) {
        g_pMainWindow->statistic()->addValue(event, 1);
    }
}

void HDRPostProcessingDockWidget::refreshGeometryDecorations()
{
    if (m_RefreshStackDecorations)
        m_RefreshStackDecorations();
    else
        updateStackDecorations();
}

// ---- Geometry shape tools

void HDRPostProcessingDockWidget::copyGeometryToClipboard(const HDRPositionPicker* picker)
{
    // Pages built later enable theirs when they are built.
    m_bGeometryPasteEnabled = true;
    for (int p = 0; p < operatorPageCount(); ++p)
        if (isParameterPageBuilt(p)) EnablePaste(operatorControls(p));
    // Without a picker the paste buttons are still enabled, but the clipboard keeps what it held
    // before.
    if (picker == nullptr) return;
    // Each shape occupies eight consecutive floats, so shape 2 starts at element 16. The paste
    // branch reads the same layout; both must change together.
    for (unsigned n = 0; n < MP_MAX_PARAMETERSETS / 8; ++n) {
        float* s = m_GeometryClipboard + 8 * n;
        picker->getGeometry(s, s + 1, s + 2, s + 3, s + 4, s + 5, s + 6, s + 7, n);
    }
}

// One slot serves the five kinds of geometry button. It first works out from sender() which action
// was meant and which picker belongs to it, then carries the action out in the switch. A button
// that belongs to another operator than the selected row's matches nothing and the call ends.
void HDRPostProcessingDockWidget::geometryButtonPressed()
{
    const int p = currentStackOperatorIndex();
    if (p < 0 || p >= operatorPageCount()) return;
    const SPPOperatorControls& c = operatorControls(p);
    enum EAction { eNONE, eEDIT, ePRESET, eCOPY, ePASTE, eCLEAR } action = eNONE;
    HDRPositionPicker* picker = nullptr;
    const QObject* from = sender();
    // The edit buttons set the number of rounds. The other lists may be shorter, so a missing
    // entry becomes null instead of being read out of range.
    for (int n = 0; n < c.GeometryEditButtons.size(); ++n) {
        const struct {
            const GUI::CPushButton* button;
            EAction action;
            const char* usage;
        } buttons[] = {
            {c.GeometryEditButtons[n], eEDIT, "0707_GeometryEditOpen"},
            {n < c.GeometryPresetButtons.size() ? c.GeometryPresetButtons[n] : nullptr, ePRESET, "0710_GeometryEditGradient"},
            {n < c.GeometryCopyButtons.size() ? c.GeometryCopyButtons[n] : nullptr, eCOPY, "0708_GeometryEditCopy"},
            {n < c.GeometryPasteButtons.size() ? c.GeometryPasteButtons[n] : nullptr, ePASTE, "0709_GeometryEditPaste"},
            {n < c.GeometryClearButtons.size() ? c.GeometryClearButtons[n] : nullptr, eCLEAR, "0711_GeometryEditDelete"},
        };
        for (const auto& b : buttons) {
            // The null test is needed besides the comparison: with no sender, a missing button
            // would otherwise compare equal and start an action.
            if (b.button == nullptr || b.button != from) continue;
            action = b.action;
            geometryUsage(b.usage);
            // The picker can stay null although an action was found, so the branches below check
            // it before writing shapes.
            picker = n < c.GeometryPickers.size() ? c.GeometryPickers[n] : nullptr;
        }
    }
    if (picker != nullptr) std::cout << "corresponding GeometryPicker found" << std::endl;

    switch (action) {
    case eNONE: return;
    case eEDIT: {
        CGeometryPainter* painter = geometryPainterWindow();
        if (painter == nullptr) return;
        // The painter works on the preview-size image. The renders at preview size and back again leave
        // the view at 100 %: it comes back with the zoom, scroll position and fit it was lent with.
        HDRImagePreview* view = geometryPainterView();
        // Remembered before any switching, because preview mode can only be toggled here and the
        // way back has to be decided by comparison.
        const bool previewWas = PreviewMode();
        auto togglePreview = [view] {
            if (view != nullptr) view->previewModeButton()->toggle();
        };
        if (view != nullptr) view->saveViewState();
        if (!previewWas) togglePreview();
        const int row = m_pFilterStackList->currentRow();
        // Starts with the operator's general name; a name stored on the selected stack entry
        // replaces it if it is not empty.
        QString title = m_OperatorDescriptions.value(p).strName;
        if (m_pPostProcessing != nullptr && row >= 0 && row < m_pPostProcessing->m_Operators.size() &&
            !m_pPostProcessing->m_Operators[row].strName.isEmpty())
            title = m_pPostProcessing->m_Operators[row].strName;
        // A painter closed by the program (a project reset) leaves preview mode on.
        if (!painter->Show(picker, title)) return;
        // Compares again after the painter closes instead of toggling blindly, so a mode that
        // already matches is not flipped away.
        if (PreviewMode() != previewWas) togglePreview();
        if (view != nullptr) view->restoreViewState();
        refreshGeometryDecorations();
        return;
    }
    case eCOPY: copyGeometryToClipboard(picker); return;
    case ePASTE:
        if (!lutAskSafety(tr("Geometrien einfügen"), tr("Sollen alle Geometrien aus dem Zwischenspeicher eingefügt werden?")))
            return;
        if (picker != nullptr) {
            // Writes every slot, including those the clipboard holds no shape for, so the picker
            // ends up with the clipboard's set rather than a mixture.
            for (unsigned n = 0; n < MP_MAX_PARAMETERSETS / 8; ++n) {
                const float* s = m_GeometryClipboard + 8 * n;
                picker->setGeometry(s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7], n);
            }
            // Announced once after the last slot, so listeners do not see a half-pasted set.
            picker->emitValueUpdated();
        }
        refreshGeometryDecorations();
        return;
    case eCLEAR:
        if (!lutAskSafety(tr("Alle Geometrien löschen"), tr("Sollen alle Geometrien für diesen Effekt entfernt werden?"))) {
            refreshGeometryDecorations();
            return;
        }
        if (picker != nullptr) {
            picker->applyPositions(true);
            picker->emitValueUpdated();
        }
        refreshGeometryDecorations();
        return;
    case ePRESET: {
        // Shapes about to be replaced go to the clipboard first: pasting brings them back.
        if (picker != nullptr) {
            // A shape counts as present when its direction value is not 0. One such shape is
            // enough, and the search stops there; with none, the clipboard keeps its earlier
            // content.
            bool any = false;
            for (unsigned n = 0; n < MP_MAX_PARAMETERSETS / 8 && !any; ++n) {
                float direction = 0.0f;
                picker->getGeometry(&direction, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, n);
                any = direction != 0.0f;
            }
            if (any) copyGeometryToClipboard(picker);
        }
        HDRGradientWindow* gallery = geometryGallery();
        int chosen = -1;
        if (gallery != nullptr) {
            // The choice is read after exec() returns. It stays at -1 when there is no gallery,
            // which is treated like a gallery closed without a choice.
            gallery->exec();
            chosen = gallery->chosen();
        }
        if (picker == nullptr) {
            refreshGeometryDecorations();
            return;
        }
        if (chosen >= 0) {
            // Applied before the preset is written because a preset fills just its first
            // shapeCount slots; with 2 shapes, slots from 2 on would otherwise keep their old
            // values.
            picker->applyPositions(true);
            gradient_presets::SPreset preset;
            if (gradient_presets::Get(chosen, preset))
                for (int n = 0; n < preset.shapeCount; ++n) {
                    const float* s = preset.shapes[n];
                    picker->setGeometry(s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7], unsigned(n));
                }
        }
        // Without a choice the values are unchanged and the announcement recomputes nothing.
        picker->emitValueUpdated();
        refreshGeometryDecorations();
        return;
    }
    }
}

// ---- Texture selector

void HDRPostProcessingDockWidget::textureButtonPressed()
{
    const int p = currentStackOperatorIndex();
    // Guards the access to the controls: no selected row gives -1, and the index must also lie
    // within the existing pages.
    if (p < 0 || p >= operatorPageCount()) return;
    const SPPOperatorControls& c = operatorControls(p);
    const QObject* from = sender();
    HDRSlider* slider = nullptr;
    // Button n belongs to slider n. Stopping at the shorter list keeps the pair valid, and the
    // null test stops an empty entry from matching a missing sender.
    for (int n = 0; n < c.SliderButtons.size() && n < c.Sliders.size(); ++n)
        if (c.SliderButtons[n] != nullptr && c.SliderButtons[n] == from) slider = c.Sliders[n];
    CTextureSelector* selector = textureSelectorWindow();
    if (slider == nullptr || selector == nullptr) return;
    const int value = selector->chooseTexture(slider);
    // A negative result leaves the slider untouched and announces nothing.
    if (value < 0) return;
    // The value flow takes the new fraction; the unchanged value of a closed selector recomputes nothing.
    slider->setValueSilent(value);
    emit slider->valueUpdated();
}
