#pragma once
// The post-processing panel's section toolbar and its two modes as plain data, without widgets: the 36
// toggle buttons in member order (their key in "pptoolbar.ini", icon, tool-tip key, toolbar row, default
// state, whether they lead a section) and which of them each mode shows. The dock
// (ui/postprocessing/pptoolbar.cpp) builds its buttons from this table and asks it what to show.
//
// A section is shown exactly when its button is checked and visible on screen; the parameter pages in
// addition need at least one entry in the stack list. The mode decides which buttons are visible: the
// expert column first when the expert button is checked, then the finish column when the finish button is
// checked, so when both are checked the finish column wins every button it touches.
#include <QString>
#include <QVariant>

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace pptoolbar {

constexpr int kButtonCount = 36;

// What a mode does to a toolbar button's visibility.
enum class EShow : unsigned char {
    Hidden,
    Shown,
    Untouched,       // left as it is (hidden since creation)
    ShownWithStack,  // shown while the stack list holds at least one entry
};

struct SButton {
    const char* key;      // the dock member's name, also the key in "pptoolbar.ini"
    const char* icon;     // theme icon; two names have no picture and give an empty icon
    const char* tooltip;  // translation key of the tool-tip
    int row;              // toolbar row 1..3
    bool byDefault;       // checked state when the file lacks the key
    bool hasSection;      // the button shows or hides a section of the dock
    EShow expert;
    EShow finish;
};

// Button indices (member order) of the buttons that lead a section.
enum EButton : int {
    eRadar = 0,
    eExpertInfo = 6,
    eFilmtypes = 11,
    eHSLBlend = 19,
    eOptimizer = 20,
    eColortones = 21,
    eGrain = 23,
    eSelectivePainter = 24,
    eColorModule = 25,
    eLUT = 26,
    eNeuralNetwork = 27,
    eFocusPeaking = 29,
    eEffectList = 33,
    eChoosenEffects = 34,
    eEffectParams = 35,
};

using States = std::array<bool, kButtonCount>;

const std::array<SButton, kButtonCount>& Buttons();

// The button indices of toolbar row 1, 2 or 3 in the order they are laid out (row 1 is framed by the
// all-on and all-off buttons, which are not in the table).
const std::vector<int>& RowOrder(int row);

enum EColumn { eExpertColumn, eFinishColumn };

// The columns the mode applies, in order.
std::vector<EColumn> ColumnsToApply(bool expertChecked, bool finishChecked);

// The visibility a column gives button index; nothing when the column leaves it alone.
std::optional<bool> ButtonVisibility(int index, EColumn column, int stackEntries);

// The buttons' visibility after the mode is applied to their visibility before.
States ModeVisibility(const States& before, bool expertChecked, bool finishChecked, int stackEntries);

// Checked states from the stored values: value(key) answers an invalid QVariant for a missing key, which
// gives the default; a stored value counts through QVariant::toBool (the word false in any case, 0 and an
// empty text are false, any other text true).
States ReadStates(const std::function<QVariant(const QString&)>& value);

// The states of the all-on (state true) and all-off buttons: the section buttons take state, the others
// false.
States StatesForAll(bool state);

// Whether the section of button index is shown.
bool SectionVisible(int index, bool checked, bool buttonVisible, int stackEntries);

}  // namespace pptoolbar
