// Stack editing and the value flow on a real dock with a stand-in for the main window that counts the
// render requests and the flags they find: adding, copying, removing, resetting, switching and reordering
// entries, installing a stack a preset brought, every control change written into its slot, and the
// real-time sweep with its pacing and its ways out.
#include <gtest/gtest.h>

#include <QListWidgetItem>
#include <QPushButton>
#include <QStackedWidget>

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/core/settings/calc.h"
#include "engine/core/settings/interface.h"
#include "engine/core/settings/record.h"
#include "engine/core/tables.h"
#include "gui/kit/buttons.h"
#include "gui/kit/dialogs.h"
#include "gui/kit/edits.h"
#include "gui/kit/hdrslider.h"
#include "gui/kit/spinboxes.h"
#include "model/model_services.h"
#include "model/postprocessing/render.h"
#include "model/postprocessing/stack_layout.h"
#include "tests/fake_clock.h"
#include "tests/modal_support.h"
#include "ui/options/optionswindow.h"
#include "ui/postprocessing/blendmodes.h"
#include "ui/postprocessing/positionpicker.h"
#include "ui/postprocessing/ppdock_test_util.h"
#include "ui/postprocessing/stacklist.h"
#include "ui/views/algorithmbrowser.h"

namespace {

using namespace ppdocktest;

const QString kFive = QStringLiteral("MP_calcPixelStackFive");

// Two sliders of 10001 steps (defaults 0.25 and 0.5) and one curve; the fixture adds a layer control and a
// geometry element.
QString FiveSlotOperator()
{
    // Placeholders are %1 isradius, %2 name and %3 default; the lone % in unit is followed by a
    // quote, so arg() leaves it alone. With min 0 and max 10000, slider position 7000 stands for
    // the relative value 0.7.
    const QString slider = QStringLiteral(
        "<slider visible=\"1\" isradius=\"%1\" hastexture=\"0\" version=\"0\" style=\" \" tooltip=\"t\" name=\"%2\" "
        "low=\"l\" high=\"h\" unit=\"%\" min=\"0\" max=\"10000\" default=\"%3\" grating=\"0\"/>");
    return Operator(kFive, QStringLiteral("Fuenf"), QStringLiteral("enhance"), {}, QStringLiteral("visible=\"1\""),
                    QStringLiteral("0"),
                    slider.arg("0", "Eins", "0.25") + slider.arg("1", "Zwei", "0.5") +
                        QStringLiteral("<spline visible=\"1\" version=\"0\" tooltip=\"t\" name=\"Kurve\" "
                                       "category=\"0\" default=\"2\" color=\"0\"/>"));
}

// Counts the dock's render requests and records the flags each one finds, then clears them as a render does.
struct FakeWindow {
    // Receiver object of the connection below. When it is destroyed Qt drops the connection, so
    // the lambda, which holds this and the stack by reference, cannot run after the window is
    // gone.
    QObject context;
    int calls = 0;
    // One entry per request in both vectors, so the same index in changed and keep means the same
    // request.
    std::vector<bool> changed, keep;
    // Runs while both flags are still set, so a test can render or edit the stack from inside a
    // request.
    std::function<void()> onRender;

    FakeWindow(HDRPostProcessingDockWidget& dock, CPostProcessing& stack)
    {
        // The order inside matters: the flags are recorded first, then the hook runs, and only
        // then are they cleared. Clearing earlier would hide from the hook what the dock asked
        // for.
        QObject::connect(&dock, &HDRPostProcessingDockWidget::updateCurrentPostProcessing, &context, [this, &stack] {
            ++calls;
            changed.push_back(stack.m_bChanged);
            keep.push_back(stack.m_bDockEdit);
            if (onRender) onRender();
            stack.m_bChanged = false;
            stack.m_bDockEdit = false;
        });
    }
    // Counts only requests that found m_bChanged set, while calls counts every request. A tiny
    // slider move gives calls 1 and renders 0.
    int renders() const { return int(std::count(changed.begin(), changed.end(), true)); }
    // Forgets what was counted so far but leaves onRender installed.
    void clear()
    {
        calls = 0;
        changed.clear();
        keep.clear();
    }
};

class StackEditing : public ::testing::Test {
protected:
    void SetUp() override
    {
        MP_InitLookupTables();
        SetPreviewMode(true);
        // The catalogue file is written before the folder is handed to Build as the source, so the
        // dock is built with kFive among its operators.
        m_Folder.write(QStringLiteral("Addons/xml/five.xml"), Catalogue(FiveSlotOperator()));
        m_Built = Build(m_Folder.source({{0, QStringLiteral("five.xml")}}));
        dock().setPostProcessing(&m_Stack);
        // Creates the listener now. Created later, on the first query of a test, it would miss the
        // requests sent by the add() calls before that query.
        window();
    }
    void TearDown() override
    {
        // The listener goes before the dock that signals to it. The dock is destroyed here rather
        // than with the members, because m_Stack is declared after m_Built and would otherwise die
        // first, while the dock still points to it.
        m_Window.reset();
        m_Built.dock.reset();
    }

    HDRPostProcessingDockWidget& dock() { return *m_Built.dock; }
    _QListWidget* list() { return dock().m_pFilterStackList; }
    int indexOf(const QString& kernel) { return int(dock().m_OperatorKernels.indexOf(kernel)); }
    // There is one set of controls per operator, not per stack entry. Entries with the same kernel
    // share it, and it shows the values of whichever entry is selected.
    const SPPOperatorControls& controls(const QString& kernel) { return dock().operatorControls(indexOf(kernel)); }
    // Adds the operator as a double click in its list does.
    void add(const QString& kernel) { dock().addNewOperator(dock().m_OperatorItems[indexOf(kernel)]); }
    FakeWindow& window()
    {
        if (!m_Window) m_Window = std::make_unique<FakeWindow>(dock(), m_Stack);
        return *m_Window;
    }
    // Moves a slider as the user does: a new value and its report.
    static void move(HDRSlider* slider, int value)
    {
        slider->setValue(value);
        emit slider->valueUpdated();
    }
    // Reads value 0 of slot 0 from each entry in stack order, which makes it a fingerprint of the
    // order as well. Each entry must have at least one slot.
    QList<float> firstSliderValues()
    {
        QList<float> values;
        for (const SPPOperator& op : m_Stack.m_Operators) values << op.Parameters[0].pfValues[0];
        return values;
    }

    DesktopScope m_Desktop{QSize(1920, 1080)};
    AddonFolder m_Folder;
    BuiltDock m_Built;
    CPostProcessing m_Stack;
    std::unique_ptr<FakeWindow> m_Window;
};

TEST_F(StackEditing, AddedOperatorGetsItsSlotsInKindOrderAndIsSelectedAndRendered)
{
    add(kFive);
    ASSERT_EQ(m_Stack.m_Operators.size(), 1);
    const SPPOperator& entry = m_Stack.m_Operators[0];
    EXPECT_EQ(entry.Kernel, kFive);
    EXPECT_TRUE(entry.bActive);
    // This gives the slot numbers used throughout: 0 and 1 are the sliders, 2 the curve, 3 the
    // layer control and 4 the geometry. In slot 3, value 0 is the blend mode and value 1 the
    // opacity in percent.
    const std::vector<int> kinds = {eSLIDER, eSLIDER, eSPLINE, eCOMBO, eGEO};
    ASSERT_EQ(entry.Parameters.size(), kinds.size());
    for (size_t j = 0; j < kinds.size(); ++j) EXPECT_EQ(entry.Parameters[j].eType, kinds[j]) << j;
    EXPECT_FLOAT_EQ(entry.Parameters[0].pfValues[0], 0.25f);
    EXPECT_FLOAT_EQ(entry.Parameters[1].pfValues[0], 0.5f);
    EXPECT_EQ(entry.Parameters[3].pfValues[0], 0.0f);
    EXPECT_EQ(entry.Parameters[3].pfValues[1], 100.0f);
    ASSERT_EQ(list()->count(), 1);
    EXPECT_EQ(list()->item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(list()->currentRow(), 0);
    // The parameter pages are in the same order as m_OperatorKernels, so the index of a kernel is
    // also the index of its page.
    EXPECT_EQ(dock().m_pParameterPageStack->currentIndex(), indexOf(kFive));
    EXPECT_EQ(window().renders(), 1);
}

TEST_F(StackEditing, SepiaReadsTheBlueToneThePageShows)
{
    const int w = 16, h = 8;
    const std::vector<uint16_t> grey(size_t(w) * h * 3, 30000);
    std::vector<uint16_t> result;
    // Processes the stack for real inside each request, so the result reflects the slot values at
    // that moment. Each request overwrites the previous result, and the last one is what gets
    // checked.
    window().onRender = [&] {
        // The work buffer is filled from the untouched grey again for each render; otherwise the
        // tint of the first render would be the input of the second. A failed ASSERT here leaves
        // only the lambda, which is why the size of result is checked later.
        ASSERT_TRUE(PrepareWorkBuffer(grey.data(), w, h, w, h, false));
        m_Stack.Process(w, h, false);
        int ww = 0, hh = 0;
        const uint16_t* pixels = GetWorkBuffer(false, &ww, &hh);
        result.assign(pixels, pixels + size_t(ww) * hh * 3);
    };
    add(QStringLiteral("MP_calcPixelSepia"));
    ASSERT_EQ(m_Stack.m_Operators.size(), 1);
    // This reference stays usable because no entry is added or removed after this point.
    const std::vector<SPPParameter>& params = m_Stack.m_Operators[0].Parameters;
    ASSERT_GE(params.size(), 2u);
    EXPECT_EQ(params[0].eType, eSPLINE);
    EXPECT_EQ(params[1].eType, eCOLOR);

    HDRPositionPicker* colour = controls(QStringLiteral("MP_calcPixelSepia")).ColorPickers[0];
    colour->setColorRGB(0, 0, 255);
    colour->emitValueUpdated();
    // The picker takes 0 to 255 and the slot holds 0 to 1: red 0 arrives as 0.0 at index 2, blue
    // 255 as 1.0 at index 4.
    EXPECT_EQ(params[1].pfValues[2], 0.0f);
    EXPECT_EQ(params[1].pfValues[4], 1.0f);
    ASSERT_EQ(result.size(), grey.size());
    double red = 0, blue = 0;
    // Adds up the first and third value of each pixel triple. The input has 30000 in all channels,
    // so without a tint both sums would be equal.
    for (size_t i = 0; i < result.size(); i += 3) red += result[i], blue += result[i + 2];
    EXPECT_GT(blue, red * 1.2);
}

TEST_F(StackEditing, TwoEntriesOfOneOperatorKeepTheirOwnValues)
{
    add(kFive);
    add(kFive);
    HDRSlider* slider = controls(kFive).Sliders[0];
    // Adding selects the new entry, so the first one has to be selected again before the shared
    // slider writes to it.
    dock().selectOperator(0);
    move(slider, 9000);
    EXPECT_EQ(firstSliderValues(), (QList<float>{0.9f, 0.25f}));
    dock().selectOperator(1);
    EXPECT_FLOAT_EQ(slider->valueRel(), 0.25f);
    dock().selectOperator(0);
    EXPECT_FLOAT_EQ(slider->valueRel(), 0.9f);
}

TEST_F(StackEditing, CopyOfASwitchedOffEntryIsSwitchedOnAtTheEnd)
{
    add(kFive);
    add(QStringLiteral("MP_calcPixelSepia"));
    dock().selectOperator(0);
    move(controls(kFive).Sliders[0], 7000);
    // Unchecking a checked entry requests a render itself, hence the clear() before the copy.
    list()->item(0)->setCheckState(Qt::Unchecked);
    ASSERT_FALSE(m_Stack.m_Operators[0].bActive);
    window().clear();
    dock().copyOperator(list()->item(0));
    // The stack held two entries, so the copy must be at index 2. It takes over the moved value
    // 0.7, not the default 0.25, and only the switched-off state is left behind.
    ASSERT_EQ(m_Stack.m_Operators.size(), 3);
    EXPECT_TRUE(m_Stack.m_Operators[2].bActive);
    EXPECT_EQ(m_Stack.m_Operators[2].Kernel, kFive);
    EXPECT_FLOAT_EQ(m_Stack.m_Operators[2].Parameters[0].pfValues[0], 0.7f);
    EXPECT_EQ(list()->item(2)->checkState(), Qt::Checked);
    EXPECT_EQ(list()->currentRow(), 2);
    EXPECT_EQ(window().renders(), 1);
}

TEST_F(StackEditing, RemovingRendersOnlyForACheckedEntry)
{
    // Each round starts with an empty stack because the previous one removed its only entry, so
    // row 0 is always the entry just added.
    for (bool checked : {false, true}) {
        SCOPED_TRACE(checked);
        add(kFive);
        list()->item(0)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
        window().clear();
        dock().removeOperator(list()->item(0));
        EXPECT_EQ(list()->count(), 0);
        EXPECT_TRUE(m_Stack.m_Operators.isEmpty());
        EXPECT_EQ(window().renders(), checked ? 1 : 0);
        // m_ActiveStates runs parallel to the rows. A state left behind here would be matched with
        // the wrong entry later.
        EXPECT_TRUE(dock().m_ActiveStates.isEmpty());
    }
}

TEST_F(StackEditing, RemoveAllAsksAndOnlyYesEmptiesWithOneRender)
{
    HDROptionsWindow options;
    add(kFive);
    add(kFive);
    window().clear();
    // The refusal comes first, as it must leave both entries in place for the round that confirms.
    for (bool yes : {false, true}) {
        SCOPED_TRACE(yes);
        QString title;
        // Has to be set up before removeAllOperators(), which returns only once the message box
        // has been answered.
        test_support::WhenModal([&](QWidget* modal) {
            auto* box = qobject_cast<HDRMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            title = box->windowTitle();
            (yes ? box->firstButton() : box->secondButton())->click();
        });
        dock().removeAllOperators();
        EXPECT_EQ(title, QStringLiteral("Alle Operatoren entfernen"));
        EXPECT_EQ(m_Stack.m_Operators.size(), yes ? 0 : 2);
        EXPECT_EQ(list()->count(), yes ? 0 : 2);
        EXPECT_EQ(window().renders(), yes ? 1 : 0);
    }
}

TEST_F(StackEditing, ResetPutsTheLayerControlBackWithoutARenderWhenUnchecked)
{
    add(kFive);
    const SPPOperatorControls& c = controls(kFive);
    // Rows and mode numbers differ, since the combo box can also have rows without text. RowOfMode
    // finds the row that belongs to mode 37.
    c.LayerModeComboBoxes[0]->setCurrentIndex(blend_modes::RowOfMode(c.LayerModeComboBoxes[0], 37));
    c.OpacitySpinBoxes[0]->setValue(40.0);
    move(c.Sliders[1], 1000);
    // Bound to slot 3 across the reset, so the reset has to write into the existing slots; a
    // reallocated Parameters vector would leave this reference dangling.
    const SPPParameter& layer = m_Stack.m_Operators[0].Parameters[3];
    ASSERT_EQ(layer.pfValues[0], 37.0f);
    ASSERT_EQ(layer.pfValues[1], 40.0f);
    list()->item(0)->setCheckState(Qt::Unchecked);
    window().clear();
    dock().resetOperator(list()->item(0));
    EXPECT_EQ(c.LayerModeComboBoxes[0]->currentIndex(), 0);
    EXPECT_EQ(c.OpacitySpinBoxes[0]->value(), 100.0);
    EXPECT_EQ(layer.pfValues[0], 0.0f);
    EXPECT_EQ(layer.pfValues[1], 100.0f);
    EXPECT_FLOAT_EQ(m_Stack.m_Operators[0].Parameters[1].pfValues[0], 0.5f);
    EXPECT_FLOAT_EQ(c.Sliders[1]->valueRel(), 0.5f);
    // Stricter than renders() == 0: for an unchecked entry the reset must not even send a request
    // without the flag.
    EXPECT_EQ(window().calls, 0);
}

TEST_F(StackEditing, ActivationButtonsSwitchGroupsAndTheEntriesFollow)
{
    for (int i = 0; i < 5; ++i) add(kFive);
    // The cases build on each other, each starting from the states the previous one left, the
    // first from five active entries. Each one changes at least two rows, so the single render
    // expected below shows that a click is one change, not one per check box. With nothing
    // selected, the up-to-this button acts as if row 0 were selected.
    const struct {
        QPushButton* button;
        int selected;  // -1: none
        std::vector<bool> on;
    } cases[] = {
        {dock().m_pStackAllInActiveButton, -1, {false, false, false, false, false}},
        {dock().m_pStackUpToThisButton, 2, {true, true, true, false, false}},
        {dock().m_pStackUpToThisButton, -1, {true, false, false, false, false}},
        {dock().m_pStackOnlyThisButton, 3, {false, false, false, true, false}},
        {dock().m_pStackAllActiveButton, -1, {true, true, true, true, true}},
    };
    for (const auto& c : cases) {
        // clearSelection() leaves Qt's current item as it is, so the buttons are tested against
        // the selection and not the current row.
        list()->clearSelection();
        if (c.selected >= 0) list()->item(c.selected)->setSelected(true);
        window().clear();
        c.button->click();
        for (int row = 0; row < 5; ++row) {
            // The check box, the flag in the stack and the dock's recorded state must agree after
            // each click.
            EXPECT_EQ(list()->item(row)->checkState() == Qt::Checked, c.on[size_t(row)]) << row;
            EXPECT_EQ(m_Stack.m_Operators[row].bActive, c.on[size_t(row)]) << row;
            EXPECT_EQ(dock().m_ActiveStates[row], c.on[size_t(row)]) << row;
        }
        EXPECT_EQ(window().renders(), 1);
    }
}

TEST_F(StackEditing, ACheckBoxRendersOnlyWhenItReallyChanged)
{
    add(kFive);
    window().clear();
    // QListWidget sends itemChanged for a new icon or tooltip too, so the signal alone does not
    // mean that the check box was switched. The dock has to compare with the state it recorded.
    emit list()->itemChanged(list()->item(0));  // still as recorded
    EXPECT_EQ(window().renders(), 0);
    list()->item(0)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(window().renders(), 1);
    EXPECT_FALSE(m_Stack.m_Operators[0].bActive);
}

TEST_F(StackEditing, DroppingTheThirdOnTopReordersTheEntries)
{
    for (int i = 0; i < 3; ++i) {
        add(kFive);
        // add() leaves the new entry selected, so each move writes to the entry just added and the
        // values become 0.1, 0.2 and 0.3.
        move(controls(kFive).Sliders[0], 1000 * (i + 1));
    }
    // Must be taken before the rows move, as it is the only record of the old order.
    // compareOrderSnapshot() uses it afterwards to bring the entries into line with the rows.
    const auto snapshot = list()->takeOrderSnapshot();
    // takeItem() hands the item to the caller and insertItem() gives it back to the list. Rows 0,
    // 1, 2 become 2, 0, 1, hence the expected 0.3, 0.1, 0.2.
    list()->insertItem(0, list()->takeItem(2));
    list()->setCurrentRow(0);
    window().clear();
    list()->compareOrderSnapshot(snapshot);
    EXPECT_EQ(firstSliderValues(), (QList<float>{0.3f, 0.1f, 0.2f}));
    EXPECT_EQ(window().renders(), 1);
}

TEST_F(StackEditing, BlendModeAndAShapeDecorateTheItem)
{
    add(kFive);
    const SPPOperatorControls& c = controls(kFive);
    c.GeometryPickers[0]->setGeometry(1, 0.8f, 0.8f, 0.1f, 0.5f, 1, 0.5f, 0.5f, 0);
    c.GeometryPickers[0]->emitValueUpdated();
    c.LayerModeComboBoxes[0]->setCurrentIndex(blend_modes::RowOfMode(c.LayerModeComboBoxes[0], 38));
    // The icon combines both settings: the mode supplies the base name and the active shape the
    // +selective suffix. The shape was set first, so the later mode change must keep it.
    EXPECT_EQ(list()->item(0)->icon().name(), QStringLiteral("Layer_03_lighten+selective"));
    EXPECT_TRUE(list()->item(0)->toolTip().contains(QStringLiteral("aktiv")));
}

TEST_F(StackEditing, APresetWithMissingAndExtraSlotsInstallsNormalisedAndEditable)
{
    CPostProcessing preset;
    SPPOperator shortEntry;
    shortEntry.Kernel = kFive;
    shortEntry.id = OperatorId(kFive);
    shortEntry.bActive = true;
    shortEntry.Parameters.resize(1);  // one slider only
    shortEntry.Parameters[0].pfValues[0] = 0.75f;
    // Copied before its slots are resized, so it also has 0.75 in the first slider.
    SPPOperator longEntry = shortEntry;
    longEntry.bActive = false;
    longEntry.Parameters.resize(9);  // five too many, and the layer slot of the wrong kind
    for (SPPParameter& s : longEntry.Parameters) s.eType = eSLIDER;
    preset.m_Operators = {shortEntry, longEntry};

    // From here the dock works on a local object, which is why the test hands m_Stack back at its
    // end, before preset goes out of scope.
    dock().setPostProcessing(&preset);
    ASSERT_EQ(list()->count(), 2);
    EXPECT_EQ(list()->currentRow(), 0);
    EXPECT_EQ(list()->item(1)->checkState(), Qt::Unchecked);
    const std::vector<int> kinds = {eSLIDER, eSLIDER, eSPLINE, eCOMBO, eGEO};
    for (const SPPOperator& entry : preset.m_Operators) {
        ASSERT_EQ(entry.Parameters.size(), kinds.size());
        for (size_t j = 0; j < kinds.size(); ++j) EXPECT_EQ(entry.Parameters[j].eType, kinds[j]) << j;
        // Applies to both entries: the short one had no layer slot, and the long one had a slider
        // in its place. Either way the slot must start at full opacity.
        EXPECT_EQ(entry.Parameters[3].pfValues[1], 100.0f);
    }
    EXPECT_FLOAT_EQ(preset.m_Operators[0].Parameters[0].pfValues[0], 0.75f);
    EXPECT_FLOAT_EQ(controls(kFive).Sliders[0]->valueRel(), 0.75f);

    // Every control of the page now writes into its own slot.
    const SPPOperatorControls& c = controls(kFive);
    // Row 1 is switched off, yet its values must be stored like those of row 0.
    for (int row : {0, 1}) {
        dock().selectOperator(row);
        move(c.Sliders[1], 4000);
        c.LayerModeComboBoxes[0]->setCurrentIndex(blend_modes::RowOfMode(c.LayerModeComboBoxes[0], 39));
        // The curve and the geometry report to slots 2 and 4, which the short entry did not have
        // before it was installed.
        c.SplinePickers[0]->emitValueUpdated();
        c.GeometryPickers[0]->emitValueUpdated();
        EXPECT_FLOAT_EQ(preset.m_Operators[row].Parameters[1].pfValues[0], 0.4f);
        EXPECT_EQ(preset.m_Operators[row].Parameters[3].pfValues[0], 39.0f);
    }
    dock().setPostProcessing(&m_Stack);
}

TEST_F(StackEditing, AddingOrCopyingWithoutAStackDoesNothing)
{
    add(kFive);
    QListWidgetItem* item = list()->item(0);
    // Set directly instead of through setPostProcessing(), so the list keeps its row and the item
    // is still valid for the copy attempt.
    dock().m_pPostProcessing = nullptr;
    dock().addNewOperator(dock().m_OperatorItems[indexOf(kFive)]);
    dock().copyOperator(item);
    EXPECT_EQ(list()->count(), 1);
    EXPECT_EQ(m_Stack.m_Operators.size(), 1);
    dock().m_pPostProcessing = &m_Stack;
}

// ---- Value flow

TEST_F(StackEditing, SwitchedOffEntryStoresItsValuesWithoutRendering)
{
    add(kFive);
    list()->item(0)->setCheckState(Qt::Unchecked);
    window().clear();
    move(controls(kFive).Sliders[0], 6000);
    EXPECT_FLOAT_EQ(m_Stack.m_Operators[0].Parameters[0].pfValues[0], 0.6f);
    // Not even a request without the flag is sent; the stored value takes effect with the render
    // that switching the entry on requests.
    EXPECT_EQ(window().calls, 0);
    list()->item(0)->setCheckState(Qt::Checked);
    EXPECT_EQ(window().renders(), 1);
}

TEST_F(StackEditing, ChangesSetTheRecomputeFlagOnlyWhenTheyMatter)
{
    add(kFive);
    const SPPOperatorControls& c = controls(kFive);
    window().clear();
    // The default 0.25 is position 2500, so this is a single step. The value is stored and a
    // request is sent, but the change is too small to set the recompute flag.
    move(c.Sliders[0], 2501);  // 0.0001 of the range
    EXPECT_EQ(window().calls, 1);
    EXPECT_EQ(window().renders(), 0);
    EXPECT_FLOAT_EQ(m_Stack.m_Operators[0].Parameters[0].pfValues[0], 0.2501f);

    window().clear();
    c.LayerModeComboBoxes[0]->setCurrentIndex(blend_modes::RowOfMode(c.LayerModeComboBoxes[0], 37));
    EXPECT_EQ(m_Stack.m_Operators[0].Parameters[3].pfValues[0], 37.0f);
    EXPECT_EQ(list()->item(0)->icon().name(), QStringLiteral("Layer_02_lighten"));
    EXPECT_EQ(window().renders(), 1);

    // An opacity change while a merge runs is dropped.
    window().clear();
    // This state is set through a free function and not held by the fixture, so it is put back to
    // 0 right after the change.
    MP_UI_SetCalculationRunning(1);
    c.OpacitySpinBoxes[0]->setValue(30.0);
    MP_UI_SetCalculationRunning(0);
    EXPECT_EQ(m_Stack.m_Operators[0].Parameters[3].pfValues[1], 100.0f);
    EXPECT_EQ(window().calls, 0);
}

TEST_F(StackEditing, BlendModeBrowserRendersEveryModeAndAClosedBrowserRestoresTheMode)
{
    add(kFive);
    const SPPOperatorControls& c = controls(kFive);
    GUI::CComboBox* combo = c.LayerModeComboBoxes[0];
    // A mode other than the default 0, so that going back to it can be told apart from a plain
    // reset.
    const int before = blend_modes::RowOfMode(combo, 12);
    combo->setCurrentIndex(before);
    int modes = 0;
    // Only rows with text are modes; blank rows must neither be counted nor rendered by the
    // browser.
    for (int i = 0; i < combo->count(); ++i) modes += combo->itemText(i).isEmpty() ? 0 : 1;
    ASSERT_EQ(modes, 103);
    window().clear();
    int shown = -1;
    test_support::WhenModal([&](QWidget* modal) {
        auto* browser = qobject_cast<HDRAlgorithmBrowser*>(modal);
        ASSERT_NE(browser, nullptr);
        shown = browser->variantCount();
        // Leaves the browser without choosing a mode, which must bring back mode 12.
        browser->exitClicked();
    });
    dock().layermodeTypBrowserButtonClicked();
    EXPECT_EQ(shown, 103);
    EXPECT_EQ(combo->currentIndex(), before);
    EXPECT_EQ(m_Stack.m_Operators[0].Parameters[3].pfValues[0], 12.0f);
    // One render per mode, the way back to the mode before, and the closing render.
    EXPECT_EQ(window().renders(), 103 + 1 + 1);
    EXPECT_EQ(MP_UI_GetThumbnailState(), 0);
}

// ---- The real-time sweep

class Sweep : public StackEditing {
protected:
    void SetUp() override
    {
        StackEditing::SetUp();
        add(kFive);
        // Known starting values for the quality settings; expectQualityRestored() compares with
        // exactly these after the sweep.
        MP_UI_SetSampleRate(1.0f);
        MP_UI_SetKernelExponent(2.0f);
        window().clear();
        // Installed after add(), so the render of the adding is not in m_Values and index 0 is the
        // first step of the sweep.
        window().onRender = [this] {
            // An entry removed during the sweep leaves an empty stack, for which -1 is recorded
            // instead of reading a slot. The value is stored before m_Action runs, so a render
            // triggered by the action gets the next index.
            m_Values.push_back(m_Stack.m_Operators.isEmpty() ? -1.0f : m_Stack.m_Operators[0].Parameters[0].pfValues[0]);
            m_Clock.Advance(m_fRenderMs);
            if (m_Action) m_Action(int(m_Values.size()) - 1);
        };
    }
    // The whole sweep runs inside this click; when play() returns it is over, and the tests can
    // check the result at once.
    void play() { controls(kFive).SliderButtons[0]->click(); }
    void expectQualityRestored()
    {
        EXPECT_EQ(MP_UI_GetSampleRate(), 1.0f);
        EXPECT_EQ(MP_UI_GetKernelExponent(), 2.0f);
        EXPECT_EQ(MP_UI_GetSliderAnimation(), 0);
        EXPECT_FALSE(dock().sweepRunning());
    }

    test_clock::FakeClock m_Clock;
    // Simulated duration of one render. At 0 no time passes and every step renders.
    double m_fRenderMs = 0.0;
    std::vector<float> m_Values;
    std::function<void(int)> m_Action;
};

TEST_F(Sweep, FromAQuarterItRisesFallsRisesAndEndsWhereItStarted)
{
    play();
    // Every step renders the slider's place on the path, as the slider's 10001 steps hold it.
    ASSERT_EQ(m_Values.size(), 1500u);
    // The same path the sweep follows from 0.25. The last point is left out of the loop and
    // checked separately, as the sweep must end on the starting value itself.
    const std::vector<float> path = stack_layout::SweepTable(0.25f);
    for (size_t step = 0; step + 1 < path.size(); ++step)
        ASSERT_NEAR(m_Values[step], std::min(10000, int(10001.0f * path[step])) / 10000.0f, 1.5e-4f) << step;
    // A full range takes 750 steps. From 0.25 the top is reached after about 0.75 * 750 = 562
    // steps, the bottom 750 later at about 1312, and the remaining 187 or so lead back to 0.25.
    // The pairs compare values on both sides of these turns.
    EXPECT_GT(m_Values[561], m_Values[559]);
    EXPECT_LT(m_Values[563], m_Values[561]);
    EXPECT_LT(m_Values[1311], m_Values[1309]);
    EXPECT_GT(m_Values[1313], m_Values[1311]);
    EXPECT_FLOAT_EQ(m_Values.back(), 0.25f);
    EXPECT_FLOAT_EQ(controls(kFive).Sliders[0]->valueRel(), 0.25f);
    EXPECT_FLOAT_EQ(m_Stack.m_Operators[0].Parameters[0].pfValues[0], 0.25f);
    // Each render of the sweep must find both flags set, m_bChanged as well as m_bDockEdit.
    for (size_t i = 0; i < window().keep.size(); ++i) ASSERT_TRUE(window().changed[i] && window().keep[i]) << i;
    expectQualityRestored();
}

TEST_F(Sweep, SlowRendersLetTheFollowingStepsMoveWithoutRendering)
{
    m_fRenderMs = 10.0;  // two steps without a render after each one
    play();
    // Steps 0, 3, 6, ... render, and the last one in any case.
    EXPECT_EQ(m_Values.size(), size_t(1 + 1499 / 3 + (1499 % 3 != 0)));
    EXPECT_FLOAT_EQ(m_Values.back(), 0.25f);
    expectQualityRestored();
}

TEST_F(Sweep, EscapeEndsItWhereItIs)
{
    // Index 100 is the 101st render. One closing render follows, hence 102 values.
    m_Action = [](int render) {
        if (render == 100) MP_UI_SetEscapePressed(1);
    };
    play();
    // Cleared by hand so that the pressed key does not carry over into later tests.
    MP_UI_SetEscapePressed(0);
    ASSERT_EQ(m_Values.size(), 102u);
    // A hundred steps at 750 per range lead from 0.25 to about 0.38, so a value above 0.3 shows
    // that the sweep did not jump back to its start.
    EXPECT_GT(m_Values.back(), 0.3f);
    EXPECT_FLOAT_EQ(controls(kFive).Sliders[0]->valueRel(), m_Values.back());
    expectQualityRestored();
}

TEST_F(Sweep, RemovingTheEntryDuringTheSweepStopsIt)
{
    m_Action = [this](int render) {
        // Runs inside the 51st render, and the removal requests the 52nd from within it. That
        // nested call arrives with index 51, so the entry is not removed a second time. Afterwards
        // the sweep must not touch the entry again.
        if (render == 50) dock().removeOperator(list()->item(0));
    };
    play();
    EXPECT_EQ(m_Values.size(), 52u);  // the removal's own render is the last
    EXPECT_TRUE(m_Stack.m_Operators.isEmpty());
    expectQualityRestored();
}

}  // namespace
