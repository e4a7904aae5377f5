#pragma once
// The rules of stack editing that need no widgets: where each control of an operator's page keeps its value
// in a stack entry (the slot layout), bringing an entry that a preset or a project brought to that layout,
// the stack item's decoration for a layer type, the reorder of the entries after a drop, and the path the
// real-time sweep takes through a slider's range with its render pacing.
#include <QList>
#include <QString>
#include <functional>
#include <vector>

#include "model/postprocessing/postprocessing.h"

namespace stack_layout {

// How many controls of each kind an operator's page holds, hidden ones included.
struct SKindCounts {
    int sliders = 0;
    int positions = 0;
    int lines = 0;
    int curves = 0;
    int colours = 0;
    int layers = 0;
    int geometries = 0;
};

// The kinds in slot order. It is the block order the drivers read (a curve before a colour), so it is not
// the order of the kind numbers.
constexpr EPPParameterType kSlotOrder[7] = {eSLIDER, ePOS, eLINE, eSPLINE, eCOLOR, eCOMBO, eGEO};

int CountOf(const SKindCounts& counts, EPPParameterType kind);
int SlotCount(const SKindCounts& counts);
// The slot of the n-th control of a kind: the controls of the kinds before it, then n. -1 when n is not
// one of that kind's controls.
int SlotIndex(const SKindCounts& counts, EPPParameterType kind, int n);
// The kind of every slot, in slot order.
std::vector<EPPParameterType> LayoutKinds(const SKindCounts& counts);

// The slot the n-th control of a kind starts with (its defaults); it sets the kind itself.
using DefaultSlot = std::function<SPPParameter(EPPParameterType kind, int n)>;

// The slots of a new entry: one per control, each at its control's defaults.
std::vector<SPPParameter> NewSlots(const SKindCounts& counts, const DefaultSlot& defaults);

// Brings an entry's slots to the layout: slot j stays when it has the kind the layout puts there, otherwise
// it becomes its control's default; slots past the layout are dropped. Answers how many slots were replaced,
// added or dropped (0 when the entry already fitted).
int NormaliseSlots(std::vector<SPPParameter>& params, const SKindCounts& counts, const DefaultSlot& defaults);

// What a stack item shows for a layer type (CPostProcessing::GetLayerState): the theme icon name and the
// untranslated state text.
struct SLayerDecoration {
    QString icon;
    const char* stateText = "";
};
SLayerDecoration LayerDecoration(int layerType);

// After a drop the item now in row k was in row permutation[k]: the entries follow. A permutation that is
// not one of the rows 0..n-1 (a stale or foreign one) changes nothing and answers false.
bool ApplyPermutation(QList<SPPOperator>& entries, const QList<int>& permutation);

// ---- The real-time sweep of one slider

constexpr int kSweepSteps = 1500;
constexpr float kSweepIncrement = 0.0013333333f;  // one 750th of the range per step
constexpr double kSweepStepMs = 3.5;               // the render time one step may take

// The slider fraction for the running sum g: up to the top, down to the bottom, up again.
float SweepFraction(float g);
// The fraction after each of the 1500 steps of a sweep that starts at f, summed in single precision as the
// sweep sums it.
std::vector<float> SweepTable(float start);

// The step debt: after a render of T ms the next trunc(T / 3.5) steps move without rendering; the last step
// always renders.
class CSweepPacer {
public:
    // Whether this step renders; a skipped step pays 3.5 ms of the debt.
    bool renders(bool lastStep);
    void rendered(double ms) { m_dDebt = ms; }
    double debt() const { return m_dDebt; }

private:
    double m_dDebt = 0.0;
};

}  // namespace stack_layout
