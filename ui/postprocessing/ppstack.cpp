// Stack editing and the value flow of the parameter pages: the dock edits the entries of the installed
// stack in place (entry r always belongs to row r of the stack list), writes every control change into the
// selected entry's slot and asks the main window for a render. The slot rules without widgets live in
// model/postprocessing/stack_layout.h.
#include "ui/postprocessing/postprocessingdock.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QIcon>
#include <QListWidgetItem>
#include <QStackedWidget>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <iostream>

#include "engine/core/mathutil.h"
#include "engine/core/settings/calc.h"
#include "engine/core/settings/interface.h"
#include "engine/core/settings/record.h"
#include "gui/base/clock.h"
#include "gui/kit/buttons.h"
#include "gui/kit/dialogs.h"
#include "gui/kit/edits.h"
#include "gui/kit/hdrslider.h"
#include "gui/kit/screen.h"
#include "gui/kit/spinboxes.h"
#include "model/model_services.h"
#include "model/postprocessing/stack_layout.h"
#include "model/series.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/postprocessing/blendmodes.h"
#include "ui/postprocessing/positionpicker.h"
#include "ui/postprocessing/stacklist.h"
#include "ui/presets/presetsdock.h"
#include "ui/preview/imagepreview.h"
#include "ui/statistics/statistic.h"
#include "ui/views/algorithmbrowser.h"

namespace {

using stack_layout::SKindCounts;

// Counts the controls a page holds per kind. The layer count comes from the blend-mode combo
// boxes; the opacity spin boxes are not counted, because mode and opacity share one slot. The slot
// lookups here pair a slot with a control by kind and ordinal through these counts.
SKindCounts LayoutOf(const SPPOperatorControls& c)
{
    SKindCounts k;
    k.sliders = int(c.Sliders.size());
    k.positions = int(c.PositionPickers.size());
    k.lines = int(c.LinePickers.size());
    k.curves = int(c.SplinePickers.size());
    k.colours = int(c.ColorPickers.size());
    k.layers = int(c.LayerModeComboBoxes.size());
    k.geometries = int(c.GeometryPickers.size());
    return k;
}

// The picker of the n-th control of a picker kind; null when there is none.
HDRPositionPicker* PickerOf(const SPPOperatorControls& c, EPPParameterType kind, int n)
{
    // Sliders and layer combo boxes are not pickers, so their kinds leave through the default
    // branch with null.
    const PPControlList<HDRPositionPicker>* list = nullptr;
    switch (kind) {
    case ePOS: list = &c.PositionPickers; break;
    case eLINE: list = &c.LinePickers; break;
    case eSPLINE: list = &c.SplinePickers; break;
    case eCOLOR: list = &c.ColorPickers; break;
    case eGEO: list = &c.GeometryPickers; break;
    default: return nullptr;
    }
    // Null past the end is also what stops the open-ended picker loop in writeControlToSlot.
    return n >= 0 && n < list->size() ? (*list)[n] : nullptr;
}

// The blend-mode number a layer combo box shows: its current item's user data.
int BlendModeOf(const QComboBox* combo)
{
    // A combo box without a current item reads as 0, the number newEntrySlots stores for the
    // normal mode.
    return combo->currentIndex() >= 0 ? combo->currentData(Qt::UserRole).toInt() : 0;
}

// Values a picker kind compares before it sets the recompute flag.
int ComparedValues(EPPParameterType kind)
{
    // The counts follow the x/y pairs setPickerFromSlot reads: one point is 2 values, a line's two
    // points are 4, a spline's six points are 12. Values beyond the count are still copied into
    // the slot, but a change in them alone does not request a recompute.
    switch (kind) {
    case ePOS: return 2;
    case eLINE: return 4;
    case eSPLINE: return 12;
    case eCOLOR: return 5;
    default: return MP_MAX_PARAMETERSETS;
    }
}

// Plain float inequality over the first n values; a NaN on either side differs.
bool Differs(const float* a, const float* b, int n)
{
    for (int i = 0; i < n; ++i)
        if (!(a[i] == b[i])) return true;
    return false;
}

// A new stack entry of the operator a catalogue description describes, switched on and without slots.
SPPOperator EntryOf(const SPPOperator& d)
{
    // Parameters stays empty here. The callers assign it before the entry joins the stack: page
    // defaults for a new entry, the source's slots for a copy.
    SPPOperator entry;
    entry.Kernel = d.Kernel;
    entry.id = d.id;
    entry.strName = d.strName;
    entry.eType = d.eType;
    entry.iprecalcSmooth = d.iprecalcSmooth;
    entry.bReadBWPoint = d.bReadBWPoint;
    entry.bCalcBW = d.bCalcBW;
    entry.bCalcGradation = d.bCalcGradation;
    entry.bActive = true;
    return entry;
}

QString QuestionStyleSheet()
{
    return QLatin1String(GUI::IsLargeScreen() ? "QPushButton{min-width:110px; min-height: 30px}"
                                              : "QPushButton{min-width:80px; min-height: 20px}");
}

// Switches preview mode as the central view's button does (which renders through the main window); the
// model's flag alone when there is no view.
void ToggleViewPreviewMode()
{
    HDRImagePreview* preview = g_pMainWindow != nullptr ? g_pMainWindow->imagePreview() : nullptr;
    if (preview != nullptr && preview->previewModeButton() != nullptr)
        preview->previewModeButton()->toggle();
    else
        SetPreviewMode(!PreviewMode());
}

// The engine's quality settings, lowered for the sweep and restored on every way out of it.
class CSweepQuality {
public:
    // The initialisers save both settings before the body changes them. The exponent is raised to
    // at least 3.5, so 2.0 becomes 3.5 while 5.0 stays as it is.
    CSweepQuality() : m_fSampleRate(MP_UI_GetSampleRate()), m_fExponent(MP_UI_GetKernelExponent())
    {
        MP_UI_SetSampleRate(0.45f);
        if (m_fExponent < 3.5f) MP_UI_SetKernelExponent(3.5f);
    }
    // Covers the ways out of runSweep that break off before its last step. After a regular last
    // step the same saved values are simply written a second time.
    ~CSweepQuality()
    {
        restore();
        MP_UI_SetSliderAnimation(0);
    }
    // A copy would write the saved settings again when it is destroyed, possibly after they had
    // been changed elsewhere.
    CSweepQuality(const CSweepQuality&) = delete;
    CSweepQuality& operator=(const CSweepQuality&) = delete;
    void restore() const
    {
        MP_UI_SetSampleRate(m_fSampleRate);
        MP_UI_SetKernelExponent(m_fExponent);
    }

private:
    float m_fSampleRate;
    float m_fExponent;
};

}  // namespace

// ---- Entries and items

std::vector<SPPParameter> HDRPostProcessingDockWidget::newEntrySlots(int index)
{
    // An index without a page gives an empty vector, so a caller that indexes the result has to
    // check the page range first, as resetOperator and setPostProcessing do.
    if (index < 0 || index >= operatorPageCount()) return {};
    const SPPOperatorControls& c = operatorControls(index);
    // The callback receives a kind and the ordinal within that kind, not the position in the
    // entry: on a page with two sliders and one line, the line is asked for as (eLINE, 0).
    return stack_layout::NewSlots(LayoutOf(c), [&c](EPPParameterType kind, int n) {
        SPPParameter slot;
        if (kind == eSLIDER) {
            slot.pfValues[0] = c.Sliders[n]->defaultRel();
        } else if (kind == eCOMBO) {
            slot.pfValues[0] = 0.0f;    // blend mode normal
            slot.pfValues[1] = 100.0f;  // opacity in percent
        } else if (HDRPositionPicker* picker = PickerOf(c, kind, n)) {
            picker->getDefaultPoints(slot.pfValues);
        }
        return slot;
    });
}

// The item's user data carries the operator id, which is turned into the index of its parameter
// page. A row without an item yields index 0, so a caller that needs a real entry must check the
// row itself.
int HDRPostProcessingDockWidget::operatorIndexOfRow(int row) const
{
    const QListWidgetItem* item = m_pFilterStackList->item(row);
    return item != nullptr ? findOperatorIndex(item->data(Qt::UserRole).toUInt()) : 0;
}

// Without an installed sink the event is dropped.
void HDRPostProcessingDockWidget::reportUsage(const char* key) const
{
    if (m_UsageEventSink) m_UsageEventSink(QLatin1String(key));
}

// The recompute flag has to be set before the signal goes out, because the main window renders
// only when it finds the flag set. With keepPreset the stack is marked as a dock edit as well; the
// sweep, the blend-mode browser and the display switches use that. Without a stack nothing is
// emitted.
void HDRPostProcessingDockWidget::renderStack(bool keepPreset)
{
    if (m_pPostProcessing == nullptr) return;
    m_pPostProcessing->m_bChanged = true;
    if (keepPreset) m_pPostProcessing->m_bDockEdit = true;
    emit updateCurrentPostProcessing();
}

// Remembers the check state of each row. operatorItemChanged compares against it to tell a
// switched check box from other item changes, so it has to be rebuilt whenever rows are added,
// removed or reordered.
void HDRPostProcessingDockWidget::rebuildActiveStates()
{
    m_ActiveStates.clear();
    // Avoids regrowing for usual stacks; longer lists still fit.
    m_ActiveStates.reserve(256);
    for (int i = 0; i < m_pFilterStackList->count(); ++i)
        m_ActiveStates.append(m_pFilterStackList->item(i)->checkState() == Qt::Checked);
}

// Setting an icon or tooltip makes the list report a changed item, so updateStackDecorations
// blocks the list's signals around this call. The operator index is found through the id in the
// item's user data.
void HDRPostProcessingDockWidget::decorateStackItem(QListWidgetItem* item, int layerType)
{
    if (item == nullptr) return;
    const stack_layout::SLayerDecoration d = stack_layout::LayerDecoration(layerType);
    item->setIcon(QIcon::fromTheme(d.icon, QIcon()));
    const int index = findOperatorIndex(item->data(Qt::UserRole).toUInt());
    const QString kernel = index < m_OperatorKernels.size() ? m_OperatorKernels[index] : QString();
    // The tooltip text is looked up under the key "tooltip " plus the kernel name. The temporary
    // byte array lives until the end of the statement, which is long enough for translate, as that
    // returns a string of its own.
    const QString tooltip =
        QCoreApplication::translate("PPOperators.xml", (QStringLiteral("tooltip ") + kernel).toLatin1().constData());
    item->setToolTip(QStringLiteral("<H4><p>") + tr("Layer Effekt: ") + tr(d.stateText) + QStringLiteral("<br/><br/>") +
                     tooltip + QStringLiteral("</p></H4><p></p>"));
}

void HDRPostProcessingDockWidget::updateStackDecorations()
{
    if (m_pPostProcessing == nullptr) return;
    // The earlier blocking state is put back instead of a plain false, so a caller that had
    // already blocked the list keeps it blocked.
    const bool was = m_pFilterStackList->blockSignals(true);
    for (int row = 0; row < m_pFilterStackList->count(); ++row)
        decorateStackItem(m_pFilterStackList->item(row), m_pPostProcessing->GetLayerState(row));
    m_pFilterStackList->blockSignals(was);
}

// Adds a row to the list but no entry to the stack. The entry must already be in m_Operators,
// because selecting the new row loads the entry of the same index into the controls. The item
// passed in is a template: it is cloned with its id and text and stays with its owner.
QListWidgetItem* HDRPostProcessingDockWidget::addOperator(QListWidgetItem* item, bool select)
{
    if (item == nullptr) return nullptr;
    auto* copy = new QListWidgetItem(*item);
    copy->setFlags(copy->flags() | Qt::ItemIsUserCheckable);
    // Checked before it joins the list, so no change of its box is reported.
    copy->setCheckState(Qt::Checked);
    // From here on the list owns the copy.
    m_pFilterStackList->addItem(copy);
    if (select) {
        selectOperator(m_pFilterStackList->count() - 1);
        LoadToolBarButtonsFromIni();
    }
    updateStackDecorations();
    return copy;
}

// Needs an installed stack, which both callers check. The entry goes in before the item, so that
// row r already has entry r when addOperator selects it.
void HDRPostProcessingDockWidget::appendEntry(const SPPOperator& entry, QListWidgetItem* item)
{
    m_pPostProcessing->m_Operators.append(entry);
    addOperator(item, true);
    renderStack();
    updateListHeader();
}

void HDRPostProcessingDockWidget::addNewOperator(QListWidgetItem* item)
{
    // Without an installed stack there is nothing to append to.
    if (item == nullptr || m_pPostProcessing == nullptr) return;
    reportUsage("0702_AddNewEffect");
    const int i = findOperatorIndex(item->data(Qt::UserRole).toUInt());
    // An operator without a catalogue description cannot be added, and the stack stays untouched.
    if (i >= m_OperatorDescriptions.size()) return;
    SPPOperator entry = EntryOf(m_OperatorDescriptions[i]);
    entry.Parameters = newEntrySlots(i);
    appendEntry(entry, item);
}

// The fixed fields come from the catalogue and the slot values from the entry being copied. The
// copy lands at the end of the stack, not beside its source.
void HDRPostProcessingDockWidget::copyOperator(QListWidgetItem* item)
{
    if (item == nullptr || m_pPostProcessing == nullptr) return;
    const int r = m_pFilterStackList->row(item);
    if (r < 0 || r >= m_pPostProcessing->m_Operators.size()) return;
    reportUsage("0705_CopyEffect");
    const int i = findOperatorIndex(item->data(Qt::UserRole).toUInt());
    if (i >= m_OperatorDescriptions.size()) return;
    // The copy is switched on even when the entry it copies is not.
    SPPOperator entry = EntryOf(m_OperatorDescriptions[i]);
    entry.Parameters.reserve(MP_MAX_PARAMETERSETS);
    entry.Parameters = m_pPostProcessing->m_Operators[r].Parameters;
    appendEntry(entry, item);
}

void HDRPostProcessingDockWidget::removeOperator(QListWidgetItem* item)
{
    if (item == nullptr) return;
    // A refusal changes neither list nor stack.
    if (!lutAskSafety(tr("Operator entfernen"),
                      tr("Soll der Operator \"%1\" aus der Liste entfernt werden?").arg(item->text()))) {
        updateListHeader();
        return;
    }
    const int r = m_pFilterStackList->row(item);
    if (r < 0) return;
    reportUsage("0703_RemoveEffect");
    // Read now, because the item is deleted two statements further on.
    const bool checked = item->checkState() == Qt::Checked;
    // Raised before the row goes, so that a sweep still running, whose event loop may have
    // delivered this call, sees a different generation and stops.
    ++m_uStackGeneration;
    delete m_pFilterStackList->takeItem(r);
    // Removing the same index from the entries keeps row r and entry r together.
    if (m_pPostProcessing != nullptr && r < m_pPostProcessing->m_Operators.size())
        m_pPostProcessing->m_Operators.removeAt(r);
    LoadToolBarButtonsFromIni();
    // An entry that was switched off is taken out without a new render.
    if (checked) renderStack();
    rebuildActiveStates();
    updateListHeader();
}

// Empties the list and the entries together, and the list alone when no stack is installed. It
// does not render; removeAllOperators does that afterwards.
void HDRPostProcessingDockWidget::clearStack()
{
    ++m_uStackGeneration;
    // Runs from the last row to the first, so the indices still to come do not shift: three rows
    // go as 2, 1, 0.
    for (int row = m_pFilterStackList->count() - 1; row >= 0; --row) {
        delete m_pFilterStackList->takeItem(row);
        if (m_pPostProcessing != nullptr && row < m_pPostProcessing->m_Operators.size())
            m_pPostProcessing->m_Operators.removeAt(row);
        LoadToolBarButtonsFromIni();
    }
    // Entries that had no item of their own go too, so items and entries stay one to one.
    if (m_pPostProcessing != nullptr) m_pPostProcessing->m_Operators.clear();
}

void HDRPostProcessingDockWidget::removeAllOperators()
{
    if (!lutAskSafety(tr("Alle Operatoren entfernen"), tr("Sollen alle Operatoren aus der Liste entfernt werden?")))
        return;
    reportUsage("0704_RemoveAllEffects");
    clearStack();
    renderStack();
    rebuildActiveStates();
    updateListHeader();
}

// Puts the page defaults into the entry's slots and shows them in the controls. Slots that have no
// matching control keep their values.
void HDRPostProcessingDockWidget::resetOperator(QListWidgetItem* item)
{
    if (item == nullptr || m_pPostProcessing == nullptr) return;
    const int r = m_pFilterStackList->row(item);
    if (r < 0 || r >= m_pPostProcessing->m_Operators.size()) return;
    const int i = findOperatorIndex(item->data(Qt::UserRole).toUInt());
    if (i >= operatorPageCount()) return;
    const SPPOperatorControls& c = operatorControls(i);
    const std::vector<SPPParameter> defaults = newEntrySlots(i);
    std::vector<SPPParameter>& params = m_pPostProcessing->m_Operators[r].Parameters;
    int counter[7] = {};
    for (SPPParameter& slot : params) {
        // A slot of unknown type is passed over without counting, so the ordinals of the others do
        // not shift.
        if (slot.eType < 0 || slot.eType > eGEO) continue;
        const auto kind = EPPParameterType(slot.eType);
        const int n = counter[kind]++;
        // The defaults are ordered by the page's layout, so the index is computed from that layout
        // and not taken from the slot's position in the entry.
        const int d = stack_layout::SlotIndex(LayoutOf(c), kind, n);
        if (d < 0) continue;  // no control feeds this slot
        if (kind == eSLIDER) {
            slot.pfValues[0] = defaults[size_t(d)].pfValues[0];
            c.Sliders[n]->setValueRelKeepLast(slot.pfValues[0]);
        } else if (kind == eCOMBO) {
            GUI::CComboBox* combo = c.LayerModeComboBoxes[n];
            GUI::CDoubleSpinBox* opacity = c.OpacitySpinBoxes[n];
            // The value flow writes into the selected row, which need not be the row being reset.
            // With signals blocked, both slot values are written directly below instead.
            const bool comboWas = combo->blockSignals(true);
            const bool opacityWas = opacity->blockSignals(true);
            combo->setCurrentIndex(0);
            opacity->setValue(100.0);
            combo->blockSignals(comboWas);
            opacity->blockSignals(opacityWas);
            // The stored mode is the first item's user data, which keeps the slot in step with
            // what the combo box shows. An empty combo box gives 0.
            slot.pfValues[0] = float(combo->count() > 0 ? combo->itemData(0, Qt::UserRole).toInt() : 0);
            // Reading the value back stores what the spin box accepted after its own range and
            // rounding.
            slot.pfValues[1] = float(opacity->value());
        } else {
            std::copy_n(defaults[size_t(d)].pfValues, MP_MAX_PARAMETERSETS, slot.pfValues);
            setPickerFromSlot(PickerOf(c, kind, n), kind, slot);
        }
    }
    // The slots are reset even for an entry that is switched off, but then nothing is rendered.
    if (item->checkState() == Qt::Checked) renderStack();
    updateStackDecorations();
    updateListHeader();
}

// Takes over the check box into the entry and renders when the state really changed. The list
// reports text, icon and tooltip changes through the same signal, and those must not cost a
// render.
void HDRPostProcessingDockWidget::operatorItemChanged(QListWidgetItem* item)
{
    if (item == nullptr) return;
    const int r = m_pFilterStackList->row(item);
    if (r < 0) return;
    const bool active = item->checkState() == Qt::Checked;
    // The entry's switch is updated before the render below, so the render already sees it.
    if (m_pPostProcessing != nullptr && r < m_pPostProcessing->m_Operators.size())
        m_pPostProcessing->m_Operators[r].bActive = active;
    // With remembered states {on, on}, unchecking row 1 differs and renders, and the state becomes
    // {on, off}. A later text change of row 1 finds the same state and renders nothing. A row not
    // remembered yet counts as changed.
    if (r >= m_ActiveStates.size() || m_ActiveStates[r] != active) renderStack();
    if (r < m_ActiveStates.size())
        m_ActiveStates[r] = active;
    else
        rebuildActiveStates();
    updateListHeader();
}

void HDRPostProcessingDockWidget::choosenFilterButtonClicked()
{
    QObject* from = sender();
    _QListWidget* list = m_pFilterStackList;
    // Without blocking, each switched row would run operatorItemChanged and could render by
    // itself. The price is that the remembered states and the entries' switches have to be updated
    // by hand after the loop.
    const bool was = list->blockSignals(true);
    // The last selected row wins: with rows 1 and 3 of five selected, the "up to this" button
    // switches rows 0 to 3 on and row 4 off. Without a selection it stays 0, so row 0 alone is
    // switched on.
    int highest = 0;
    for (int row = 0; row < list->count(); ++row)
        if (list->item(row)->isSelected()) highest = row;
    for (int row = 0; row < list->count(); ++row) {
        QListWidgetItem* item = list->item(row);
        // The four buttons share this slot and are told apart by the sender. Any other sender
        // leaves each row as it was.
        bool on = item->checkState() == Qt::Checked;
        if (from == m_pStackAllActiveButton)
            on = true;
        else if (from == m_pStackUpToThisButton)
            on = row <= highest;
        else if (from == m_pStackOnlyThisButton)
            on = item->isSelected();
        else if (from == m_pStackAllInActiveButton)
            on = false;
        item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    }
    list->blockSignals(was);
    rebuildActiveStates();
    if (m_pPostProcessing != nullptr)
        for (int i = 0; i < std::min(int(m_ActiveStates.size()), int(m_pPostProcessing->m_Operators.size())); ++i)
            m_pPostProcessing->m_Operators[i].bActive = m_ActiveStates[i];
    // One render covers all switched rows.
    renderStack();
    updateListHeader();
}

// ---- Selecting and loading an entry

void HDRPostProcessingDockWidget::setPickerFromSlot(HDRPositionPicker* picker, EPPParameterType kind,
                                                    const SPPParameter& slot)
{
    if (picker == nullptr) return;
    // Points lie in the slot as consecutive x/y pairs: point k sits at 2k and 2k + 1, so spline
    // point 3 reads values 6 and 7.
    const float* v = slot.pfValues;
    switch (kind) {
    case ePOS: picker->setPoint(v[0], v[1], 0); break;
    case eLINE:
        picker->setPoint(v[0], v[1], 0);
        picker->setPoint(v[2], v[3], 1);
        break;
    case eSPLINE:
        for (unsigned k = 0; k < 6; ++k) picker->setPoint(v[2 * k], v[2 * k + 1], k);
        break;
    // The three colour values follow two leading values that are not passed on here.
    case eCOLOR: picker->setColor(v[2], v[3], v[4]); break;
    case eGEO:
        for (unsigned k = 0; k < unsigned(HDRPositionPicker::kPoints); ++k) picker->setPoint(v[2 * k], v[2 * k + 1], k);
        break;
    default: return;
    }
    // The picker redraws once, after all its points are in place.
    picker->updateImage();
    if (kind == eSPLINE) picker->selectMatchingPreset();
}

void HDRPostProcessingDockWidget::setLayerControlFromSlot(int p, int n, const SPPParameter& slot)
{
    const SPPOperatorControls& c = operatorControls(p);
    if (n >= c.LayerModeComboBoxes.size() || n >= c.OpacitySpinBoxes.size()) return;
    GUI::CComboBox* combo = c.LayerModeComboBoxes[n];
    const float stored = slot.pfValues[0];
    // Converting a NaN, an infinity or a value too large for int is undefined in C++, and a loaded
    // stack may hold any float. Such values become -1 instead, while 7.0 gives mode 7.
    const int mode = std::isfinite(stored) && std::fabs(stored) < 1.0e6f ? int(stored) : -1;
    // A combo signal would write mode and opacity together, and the opacity box still shows the
    // previous entry's value at this point. It would overwrite the opacity about to be loaded.
    const bool comboWas = combo->blockSignals(true);
    const int found = blend_modes::RowOfMode(combo, mode);
    // No item carries the mode: the last item stays current, as a walk through all of them leaves it.
    combo->setCurrentIndex(found >= 0 ? found : combo->count() - 1);
    combo->blockSignals(comboWas);
    combo->update();
    GUI::CDoubleSpinBox* opacity = c.OpacitySpinBoxes[n];
    const bool opacityWas = opacity->blockSignals(true);
    opacity->setValue(double(slot.pfValues[1]));
    opacity->blockSignals(opacityWas);
    opacity->update();
}

// Walks the entry's slots in order and hands each to the control of the same kind and ordinal. The
// result tells whether one of the sliders used is a radius slider, from which selectOperator
// decides about the radius display. An invalid row or page touches no control.
bool HDRPostProcessingDockWidget::loadEntryIntoControls(int row, int p)
{
    if (m_pPostProcessing == nullptr || row < 0 || row >= m_pPostProcessing->m_Operators.size()) return false;
    if (p < 0 || p >= operatorPageCount()) return false;
    const SPPOperatorControls& c = operatorControls(p);
    bool radius = false;
    int counter[7] = {};
    for (const SPPParameter& slot : m_pPostProcessing->m_Operators[row].Parameters) {
        if (slot.eType < 0 || slot.eType > eGEO) continue;
        const auto kind = EPPParameterType(slot.eType);
        const int n = counter[kind]++;
        if (kind == eSLIDER) {
            // Slots beyond the page's sliders are skipped, not treated as an error.
            if (n >= c.Sliders.size()) continue;
            c.Sliders[n]->setValueRelKeepLast(slot.pfValues[0]);
            radius = radius || c.Sliders[n]->m_bIsRadius;
        } else if (kind == eCOMBO) {
            setLayerControlFromSlot(p, n, slot);
        } else {
            HDRPositionPicker* picker = PickerOf(c, kind, n);
            if (picker == nullptr) continue;
            // Filling a picker must not look like a user edit, which would write the half-loaded
            // points back to the slot.
            const bool was = picker->blockSignals(true);
            setPickerFromSlot(picker, kind, slot);
            picker->blockSignals(was);
        }
    }
    return radius;
}

void HDRPostProcessingDockWidget::selectOperator(int row)
{
    _QListWidget* list = m_pFilterStackList;
    // The list itself reports a negative row when it has no current item; that is ignored. A
    // direct call with a row out of range is clamped instead: row 7 of three becomes 2.
    if (row < 0 && sender() == list) return;
    bool radius = false;
    if (list->count() == 0) {
        LoadToolBarButtonsFromIni();
    } else {
        row = std::clamp(row, 0, list->count() - 1);
        const int p = operatorIndexOfRow(row);
        if (p < m_pParameterPageStack->count()) m_pParameterPageStack->setCurrentIndex(p);
        LoadToolBarButtonsFromIni();
        // Setting the current row makes the list signal the change, which would enter this method
        // again.
        const bool was = list->blockSignals(true);
        list->setCurrentRow(row);
        list->blockSignals(was);
        // Loaded after the current row is set, since the value flow stores control changes in the
        // entry of the current row.
        radius = loadEntryIntoControls(row, p);
    }
    rebuildActiveStates();
    // The sections' own widget takes its new size; the dock's widget is the scroll area, which the dock's
    // layout places, and sized to its own hint it would shrink to a sliver under the toolbar.
    ContentWidget()->adjustSize();
    m_pRadiusDisplayButton->setEnabled(radius);
    // With no radius slider in the selected entry, a value left from the previous one must not
    // stay on display.
    if (!radius) MP_UI_SetRadiusDisplayValue(0.0f);
    // Pending events run here and may change the list or the selection, so nothing below uses the
    // row any more.
    QCoreApplication::processEvents();
    if (g_pMainWindow != nullptr && g_pMainWindow->imagePreview() != nullptr) g_pMainWindow->imagePreview()->repaint();
}

void HDRPostProcessingDockWidget::operatorOrderChanged()
{
    if (m_pPostProcessing == nullptr) return;
    // Entries are about to move, so a running sweep must not go on writing to its old row.
    ++m_uStackGeneration;
    // A permutation that does not fit the entries (none recorded for this list) leaves them as they are.
    stack_layout::ApplyPermutation(m_pPostProcessing->m_Operators, g_StackPermutation);
    rebuildActiveStates();
    const QListWidgetItem* current = m_pFilterStackList->currentItem();
    if (current != nullptr && current->checkState() != Qt::Unchecked) renderStack();
}

// Installs a stack and rebuilds the list from its entries. Null is allowed and leaves an empty
// list. The previous stack is not deleted here, nor are its entries touched.
void HDRPostProcessingDockWidget::setPostProcessing(CPostProcessing* stack)
{
    if (stack != nullptr) m_strTitle = stack->GetTitle();
    setActive(false);
    // The generation changes along with the pointer, so a running sweep stops even if the same
    // stack is installed again.
    ++m_uStackGeneration;
    m_pPostProcessing = stack;
    if (stack != nullptr) stack->SetFilmType(m_RenderSettings.filmTypeIndex);

    _QListWidget* list = m_pFilterStackList;
    // Each row taken away could otherwise select another one and load entries of the new stack
    // through rows of the old list.
    const bool was = list->blockSignals(true);
    while (list->count() > 0) delete list->takeItem(list->count() - 1);
    list->blockSignals(was);
    if (stack != nullptr) {
        // A preset or project may bring entries whose slots do not fit the operator's page: each is brought
        // to the page's layout, so that every control has its slot of its kind.
        for (SPPOperator& entry : stack->m_Operators) {
            const int i = findOperatorIndex(entry.id);
            // An entry whose operator has no page keeps its slots as they came.
            if (i >= operatorPageCount()) continue;
            const std::vector<SPPParameter> defaults = newEntrySlots(i);
            stack_layout::NormaliseSlots(entry.Parameters, LayoutOf(operatorControls(i)),
                                         [&defaults, this, i](EPPParameterType kind, int n) {
                                             // The defaults are in page order, so the wanted kind
                                             // and ordinal are turned into an index first. A kind
                                             // the page lacks gets an empty slot.
                                             const int d = stack_layout::SlotIndex(LayoutOf(operatorControls(i)),
                                                                                   kind, n);
                                             return d >= 0 ? defaults[size_t(d)] : SPPParameter();
                                         });
        }
        const int n = int(stack->m_Operators.size());
        for (int j = 0; j < n; ++j) {
            const int i = findOperatorIndex(stack->m_Operators[j].id);
            // Selecting just the last entry avoids loading the controls for each row; the first
            // row is selected at the end.
            if (i < m_OperatorItems.size()) addOperator(m_OperatorItems[i], j == n - 1);
        }
        const bool blocked = list->blockSignals(true);
        for (int row = 0; row < list->count() && row < n; ++row) {
            stack->m_Operators[row].strName = list->item(row)->text();
            // addOperator checks each row it adds, so entries that are off are unchecked
            // afterwards. Signals are blocked, as this only mirrors the stack and must not render.
            if (!stack->m_Operators[row].bActive) list->item(row)->setCheckState(Qt::Unchecked);
        }
        list->blockSignals(blocked);
    }
    // A page built later fits its pickers to the image then.
    for (int p = 0; p < operatorPageCount(); ++p)
        if (isParameterPageBuilt(p)) FitPickersToImage(operatorControls(p));
    selectOperator(0);
    updateStackDecorations();
    updateListHeader();
}

// ---- Value flow

SPPParameter* HDRPostProcessingDockWidget::entrySlot(int row, int p, EPPParameterType kind, int n)
{
    // Null stands for every mismatch: no stack, no such entry, no such page, or a slot that is
    // absent or of another kind. Callers must test for it.
    if (m_pPostProcessing == nullptr || row < 0 || row >= m_pPostProcessing->m_Operators.size()) return nullptr;
    if (p < 0 || p >= operatorPageCount()) return nullptr;
    const int j = stack_layout::SlotIndex(LayoutOf(operatorControls(p)), kind, n);
    std::vector<SPPParameter>& params = m_pPostProcessing->m_Operators[row].Parameters;
    // The kind is compared as well as the index, so that a slider value cannot land in a line's
    // slot when an entry does not follow its page's layout.
    if (j < 0 || size_t(j) >= params.size() || params[size_t(j)].eType != kind) return nullptr;
    // The pointer leads into the entry's vector and is good until that vector or the entry
    // changes. runSweep therefore fetches it anew at each step.
    return &params[size_t(j)];
}

// Finds the control that sent the signal, copies its value into the matching slot and returns the
// control's kind, or -1 when nothing was stored. The slot is written even when the entry is
// switched off or the change is tiny; the recompute flag needs a switched-on entry and a real
// difference.
int HDRPostProcessingDockWidget::writeControlToSlot(QObject* from, int row, int p)
{
    const SPPOperatorControls& c = operatorControls(p);
    const bool checked = m_pFilterStackList->item(row)->checkState() == Qt::Checked;
    auto changed = [this, checked](bool differs) {
        if (differs && checked) m_pPostProcessing->m_bChanged = true;
    };
    for (int n = 0; n < c.Sliders.size(); ++n) {
        if (from != c.Sliders[n]) continue;
        SPPParameter* slot = entrySlot(row, p, eSLIDER, n);
        if (slot == nullptr) return -1;
        const float value = c.Sliders[n]->valueRel();
        // A move from 0.5 to 0.5001 is stored without a recompute, one to 0.51 sets the flag. The
        // negated comparison makes a NaN count as a difference, which a plain >= would not.
        changed(!(std::fabs(slot->pfValues[0] - value) < 0.0002f));
        slot->pfValues[0] = value;
        return eSLIDER;
    }
    // Geometry pickers are handled separately at the end.
    for (EPPParameterType kind : {ePOS, eLINE, eSPLINE, eCOLOR}) {
        for (int n = 0;; ++n) {
            HDRPositionPicker* picker = PickerOf(c, kind, n);
            if (picker == nullptr) break;
            if (from != picker) continue;
            SPPParameter* slot = entrySlot(row, p, kind, n);
            if (slot == nullptr) return -1;
            float values[MP_MAX_PARAMETERSETS];
            picker->getPoints(values);
            changed(Differs(slot->pfValues, values, ComparedValues(kind)));
            std::copy_n(values, MP_MAX_PARAMETERSETS, slot->pfValues);
            return kind;
        }
    }
    for (int n = 0; n < c.LayerModeComboBoxes.size(); ++n) {
        // A mode combo box and its opacity box feed the same slot, so a signal from either one
        // stores both values.
        if (from != c.LayerModeComboBoxes[n] && (n >= c.OpacitySpinBoxes.size() || from != c.OpacitySpinBoxes[n]))
            continue;
        SPPParameter* slot = entrySlot(row, p, eCOMBO, n);
        if (slot == nullptr || n >= c.OpacitySpinBoxes.size()) return -1;
        const float mode = float(BlendModeOf(c.LayerModeComboBoxes[n]));
        const float opacity = float(c.OpacitySpinBoxes[n]->value());
        changed(!(std::fabs(slot->pfValues[0] - mode) < 0.002f) || !(std::fabs(slot->pfValues[1] - opacity) < 0.001f));
        slot->pfValues[0] = mode;
        slot->pfValues[1] = opacity;
        return eCOMBO;
    }
    for (int n = 0; n < c.GeometryPickers.size(); ++n) {
        if (from != c.GeometryPickers[n]) continue;
        SPPParameter* slot = entrySlot(row, p, eGEO, n);
        if (slot == nullptr) return -1;
        float values[MP_MAX_PARAMETERSETS];
        c.GeometryPickers[n]->getPoints(values);
        changed(Differs(slot->pfValues, values, MP_MAX_PARAMETERSETS));
        std::copy_n(values, MP_MAX_PARAMETERSETS, slot->pfValues);
        return eGEO;
    }
    return -1;
}

// Entry point for the controls' change signals. sender() names the control and the list's current
// row names the entry, so code that sets controls while loading an entry has to block their
// signals.
void HDRPostProcessingDockWidget::parameterValueChanged()
{
    const int row = m_pFilterStackList->currentRow();
    if (m_pFilterStackList->count() == 0 || row < 0 || m_pPostProcessing == nullptr) return;
    const int p = operatorIndexOfRow(row);
    if (p >= operatorPageCount()) return;
    const int kind = writeControlToSlot(sender(), row, p);
    if (kind < 0) return;
    // The row's icon and tooltip depend on the entry's layer state, which a new mode or opacity
    // can change.
    if (kind == eCOMBO) updateStackDecorations();
    // The main window renders only when the recompute flag was set.
    if (m_pFilterStackList->item(row)->checkState() == Qt::Checked) emit updateCurrentPostProcessing();
}

void HDRPostProcessingDockWidget::opactiySpinBoxValueChanged()
{
    // An opacity change during a merge or another long calculation is dropped.
    if (MP_UI_GetCalculationRunning() == 1) return;
    // A direct call keeps sender() pointing at the spin box, which parameterValueChanged needs to
    // find the slot.
    parameterValueChanged();
}

// ---- Real-time sweep

void HDRPostProcessingDockWidget::sliderButtonPressed()
{
    // The sweep runs the event loop, so the button can be pressed again before it ends; a second
    // sweep must not nest inside the first.
    if (m_bSweepRunning) return;
    const int row = m_pFilterStackList->currentRow();
    if (m_pPostProcessing == nullptr || row < 0 || row >= m_pFilterStackList->count()) return;
    const int p = operatorIndexOfRow(row);
    if (p >= operatorPageCount()) return;
    const SPPOperatorControls& c = operatorControls(p);
    int k = -1;
    // Button n belongs to slider n, and a sender that is none of them ends the call.
    for (int n = 0; n < c.SliderButtons.size() && n < c.Sliders.size(); ++n)
        if (sender() == c.SliderButtons[n]) k = n;
    if (k < 0) return;

    const bool previewWas = PreviewMode();
    // The sweep runs in preview mode only: the user is asked first, and declining leaves
    // everything unchanged.
    if (!previewWas) {
        HDRMessageBox box(this, QMessageBox::Question, tr("Titel Echtzeit-Wiedergabe"),
                          tr("Message Echtzeit-Wiedergabe nur im Preview Mode"), tr("Ja"), tr("Nein"));
        box.setStyleSheet(QuestionStyleSheet());
        box.exec();
        if (!box.isFirstButtonClicked()) return;
        ToggleViewPreviewMode();
    }
    if (g_pMainWindow != nullptr && g_pMainWindow->statistic() != nullptr)
        g_pMainWindow->statistic()->addValue(QStringLiteral("m_iAnimModeUsed"), 1);
    reportUsage("0407_RealtimePreview");
    runSweep(c.Sliders[k], k);
    // Compares with the mode before the sweep instead of toggling blindly, because the user may
    // have switched it meanwhile.
    if (PreviewMode() != previewWas) ToggleViewPreviewMode();
}

void HDRPostProcessingDockWidget::runSweep(HDRSlider* slider, int k)
{
    // Set before the first processEvents below, which could already deliver another button press.
    m_bSweepRunning = true;
    const CSweepQuality quality;
    if (g_pMainWindow != nullptr) g_pMainWindow->recordImageChange();
    QCoreApplication::processEvents();
    MP_UI_SetSliderAnimation(1);
    // Clears an Escape from earlier, which would otherwise end the sweep at its first step.
    MP_UI_SetEscapePressed(0);

    // The sweep holds the selected entry across 1500 turns of the event loop: before every step it makes sure
    // that nothing took the stack, the entry or its row away meanwhile.
    CPostProcessing* const stack = m_pPostProcessing;
    const int row = m_pFilterStackList->currentRow();
    const int p = operatorIndexOfRow(row);
    // Pointer and row alone are not enough: after a removal another entry can sit in the same row.
    // The counter reveals that.
    const quint64 generation = m_uStackGeneration;
    auto stillThere = [&] {
        return m_pPostProcessing == stack && m_uStackGeneration == generation &&
               m_pFilterStackList->currentRow() == row && operatorIndexOfRow(row) == p &&
               entrySlot(row, p, eSLIDER, k) != nullptr;
    };

    // f keeps the starting position for the end of the sweep, while g runs on and is folded into
    // the slider's range by SweepFraction.
    const float f = slider->valueRel();
    float g = f;
    stack_layout::CSweepPacer pacer;
    HDRImagePreview* preview = g_pMainWindow != nullptr ? g_pMainWindow->imagePreview() : nullptr;
    for (int step = 0; step < stack_layout::kSweepSteps; ++step) {
        QCoreApplication::processEvents();
        // Tested after each processEvents, since that is where other handlers can run and alter
        // the stack.
        if (!stillThere()) break;
        bool last = step == stack_layout::kSweepSteps - 1;
        const bool escaped = MP_UI_GetEscapePressed() != 0;
        // Escape, or an animation flag cleared elsewhere, turns the current step into the last
        // one, so that a final render still takes place.
        if (escaped || MP_UI_GetSliderAnimation() == 0) last = true;
        g = g + stack_layout::kSweepIncrement;
        slider->setValueRel(stack_layout::SweepFraction(g));
        if (last) {
            // The saved quality comes back before the final render, so the image left standing is
            // not a reduced one.
            quality.restore();
            MP_UI_SetSliderAnimation(0);
            // A sweep that runs out returns the slider to where it started; Escape keeps the
            // position reached.
            if (!escaped) slider->setValueRel(f);
            QCoreApplication::processEvents();
            if (!stillThere()) break;
        }
        // The pacer is told how long each render took and decides which steps render. On the
        // others just the slider moves.
        if (!pacer.renders(last)) continue;
        const double start = Helper::ClockMs();
        // The slot is written directly, so the render below uses the swept value without depending
        // on the slider's own signal.
        entrySlot(row, p, eSLIDER, k)->pfValues[0] = slider->valueRel();
        if (m_pFilterStackList->item(row)->checkState() == Qt::Checked) renderStack(true);
        const double took = Helper::ClockMs() - start;
        pacer.rendered(took);
        MP_UI_SetSliderAnimationTime(float(took));
        if (preview != nullptr) {
            // Converts the relative position to the slider's scale: for a range of -100 to 100,
            // 0.25 gives -50. The text shows it cut to a whole number, so 49.9 reads as 49.
            const float value = float(slider->minimum()) + slider->valueRel() * float(slider->maximum() - slider->minimum());
            preview->setAnimationText(slider->getTitle() + QStringLiteral(" %1").arg(int(value)) + slider->getUnit());
        }
        if (last) break;
    }
    // All breaks from the loop lead here, so the next sweep is not locked out.
    m_bSweepRunning = false;
}

// ---- Blend-mode browser

void HDRPostProcessingDockWidget::layermodeTypBrowserButtonClicked()
{
    const int row = m_pFilterStackList->currentRow();
    if (m_pPostProcessing == nullptr || row < 0 || row >= m_pFilterStackList->count()) return;
    const int p = operatorIndexOfRow(row);
    if (p >= operatorPageCount() || operatorControls(p).LayerModeComboBoxes.isEmpty()) return;
    runBlendModeBrowser(operatorControls(p).LayerModeComboBoxes[0]);
}

// Steps the combo box through its modes, captures one picture per mode and lets the user choose
// among them. The combo box is really switched each time, so the entry's slot changes along and
// has to be set to the final choice at the end.
void HDRPostProcessingDockWidget::runBlendModeBrowser(GUI::CComboBox* combo)
{
    reportUsage("0706_LayermodeBrowser");
    const bool previewWas = PreviewMode();
    HDRImagePreview* preview = g_pMainWindow != nullptr ? g_pMainWindow->imagePreview() : nullptr;
    if (preview != nullptr) preview->saveViewState();
    if (g_pPresetsDockWidget != nullptr) g_pPresetsDockWidget->waitForPreviews();
    if (!previewWas) ToggleViewPreviewMode();

    HDRAlgorithmBrowser* browser = lutVariantsBrowser();
    const int n = combo->count();
    const int c0 = combo->currentIndex();
    MP_UI_SetThumbnailState(1);
    MP_UI_SetThumbnailTime(0.0f);
    const double start = MP_GetTimeStamp();
    QStringList names;
    // Separators take no variant number, so this list leads from variant back to combo item. For
    // items A, separator, B, C it holds {0, 2, 3}, and choosing variant 1 selects item 2.
    std::vector<int> itemOfVariant;
    int marked = 0;
    for (int d = 0; d < n && int(itemOfVariant.size()) < HDRAlgorithmBrowser::kMaxVariants; ++d) {
        MP_UI_SetThumbnailProgress(float(d + 1) / float(n));
        if (combo->itemText(d).isEmpty()) continue;  // a separator
        combo->setCurrentIndex(d);                   // the value flow writes the slot and renders
        MP_UI_SetThumbnailTime(float(MP_GetElapsedTime(start)));
        const int v = int(itemOfVariant.size());
        // Captured after the index change, whose value flow has updated the slot and asked for the
        // render by then.
        captureLUTVariant(browser, v);
        names << combo->itemText(d);
        itemOfVariant.push_back(d);
        if (d == c0) marked = v;
    }
    MP_UI_SetThumbnailState(0);
    std::cout << "Create Images: " << MP_GetElapsedTime(start) << " ms" << std::endl;

    if (g_pPresetsDockWidget != nullptr) g_pPresetsDockWidget->waitForPreviews();
    browser->setVariantCount(int(names.size()));
    browser->setVariantNames(names);
    browser->m_iSelectedVariant = marked;
    browser->exec();
    const int chosen = browser->m_iResultVariant;
    if (chosen == -2) return;  // closed by a project reset

    // A result outside the captured variants falls back to the mode that was set before the
    // browser opened.
    const int target = chosen >= 0 && chosen < int(itemOfVariant.size()) ? itemOfVariant[size_t(chosen)] : c0;
    combo->setCurrentIndex(target);
    // When the preview mode has to be switched back, the switch itself brings the render;
    // otherwise it is requested here.
    if (PreviewMode() == previewWas)
        renderStack(true);
    else
        ToggleViewPreviewMode();
    if (preview != nullptr) preview->restoreViewState();
}

// ---- Switches of the stack area

void HDRPostProcessingDockWidget::panoramaModeClicked()
{
    // Stored first, so that the recalculation of the exposure series and the render after it both
    // run with the new setting.
    MP_UI_SetPanoramaMode(m_pPanoramaModeCheckBox->isChecked() ? 1 : 0);
    if (g_pMainWindow != nullptr && g_pMainWindow->exposureSeries() != nullptr)
        g_pMainWindow->exposureSeries()->CalculateHDR(false, true);
    renderStack(true);
}

void HDRPostProcessingDockWidget::radiusDisplayClicked()
{
    // The setting is stored before the render is requested, so the new image already follows it.
    MP_UI_SetRadiusDisplay(m_pRadiusDisplayButton->isChecked() ? 1 : 0);
    renderStack(true);
}
