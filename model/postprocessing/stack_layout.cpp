/*
 * Turns per-kind control counts into a flat run of slots and fits stack entries to it, and holds
 * the small calculations behind the layer icon, the reorder and the slider sweep. The slot
 * functions all walk kSlotOrder and take their counts from CountOf, so index, kind list and new
 * entry agree on where a control's value sits. A negative count yields no slots. Nothing here
 * keeps state except the debt in CSweepPacer, which relies on its caller reporting each render's
 * time through rendered().
 */
#include "model/postprocessing/stack_layout.h"

#include <algorithm>

namespace stack_layout {

int CountOf(const SKindCounts& counts, EPPParameterType kind)
{
    switch (kind) {
    case eSLIDER: return counts.sliders;
    case ePOS: return counts.positions;
    case eLINE: return counts.lines;
    case eSPLINE: return counts.curves;
    case eCOLOR: return counts.colours;
    case eCOMBO: return counts.layers;
    case eGEO: return counts.geometries;
    }
    return 0;
}

int SlotCount(const SKindCounts& counts)
{
    int n = 0;
    for (EPPParameterType kind : kSlotOrder) n += std::max(0, CountOf(counts, kind));
    return n;
}

int SlotIndex(const SKindCounts& counts, EPPParameterType kind, int n)
{
    // With 2 sliders, 1 line, 1 curve and 1 colour, the colour's slot is 2 + 0 + 1 + 1 = 4.
    int first = 0;
    for (EPPParameterType k : kSlotOrder) {
        const int count = std::max(0, CountOf(counts, k));
        if (k == kind) return n >= 0 && n < count ? first + n : -1;
        first += count;
    }
    return -1;
}

std::vector<EPPParameterType> LayoutKinds(const SKindCounts& counts)
{
    std::vector<EPPParameterType> kinds;
    kinds.reserve(size_t(SlotCount(counts)));
    for (EPPParameterType kind : kSlotOrder)
        for (int n = 0; n < CountOf(counts, kind); ++n) kinds.push_back(kind);
    return kinds;
}

namespace {

SPPParameter DefaultOf(const DefaultSlot& defaults, EPPParameterType kind, int n)
{
    SPPParameter slot = defaults ? defaults(kind, n) : SPPParameter();
    // Set after the callback, so a default carrying another kind cannot break the layout; an empty
    // callback gives a plain SPPParameter.
    slot.eType = kind;
    return slot;
}

}  // namespace

std::vector<SPPParameter> NewSlots(const SKindCounts& counts, const DefaultSlot& defaults)
{
    std::vector<SPPParameter> params;
    // An entry holds at most 256 slots; room for all of them is taken once.
    params.reserve(MP_MAX_PARAMETERSETS);
    for (EPPParameterType kind : kSlotOrder)
        for (int n = 0; n < CountOf(counts, kind); ++n) params.push_back(DefaultOf(defaults, kind, n));
    return params;
}

int NormaliseSlots(std::vector<SPPParameter>& params, const SKindCounts& counts, const DefaultSlot& defaults)
{
    int changed = 0;
    // j runs on across the kinds and slots are compared by position, never moved. For the layout
    // slider, slider, line, an entry of slider, line gets a default slider over its line and a
    // default line appended: 2 changes, and the old line's value is gone.
    size_t j = 0;
    for (EPPParameterType kind : kSlotOrder) {
        for (int n = 0; n < CountOf(counts, kind); ++n, ++j) {
            if (j < params.size()) {
                if (params[j].eType == kind) continue;
                params[j] = DefaultOf(defaults, kind, n);
            } else {
                params.push_back(DefaultOf(defaults, kind, n));
            }
            ++changed;
        }
    }
    if (params.size() > j) {
        changed += int(params.size() - j);
        params.resize(j);
    }
    return changed;
}

SLayerDecoration LayerDecoration(int layerType)
{
    // Bits 0..6: the blend-mode group (0 normal, 1 any other mode, 2..4 the red, green and blue channel
    // modes); bit 7: a geometry slot holds a shape.
    static const char* const kIcons[5] = {"Layer_00_normal", "Layer_01_lighten", "Layer_02_lighten",
                                          "Layer_03_lighten", "Layer_04_lighten"};
    const int group = layerType & 0x7F;
    // Checked before kIcons is indexed: -1 would give group 127. 0x82 gives group 2 with the
    // selective suffix and "aktiv".
    const bool known = layerType >= 0 && layerType <= 0xFF && group <= 4;
    if (!known) return {QStringLiteral("Layer_xx_impossible"), "nicht verfügbar"};
    SLayerDecoration d;
    d.icon = QLatin1String(kIcons[group]);
    if (layerType & 0x80) d.icon += QStringLiteral("+selective");
    d.stateText = group != 0 ? "aktiv" : "normal";
    return d;
}

bool ApplyPermutation(QList<SPPOperator>& entries, const QList<int>& permutation)
{
    if (permutation.size() != entries.size()) return false;
    // Equal size, rows in range and no repeats together prove a permutation; this finishes before
    // the first write, so a refusal leaves the entries untouched.
    std::vector<bool> seen(size_t(entries.size()), false);
    for (int row : permutation) {
        if (row < 0 || row >= entries.size() || seen[size_t(row)]) return false;
        seen[size_t(row)] = true;
    }
    // The copy keeps the old order readable while rows are overwritten: A, B, C with 2, 0, 1
    // becomes C, A, B.
    const QList<SPPOperator> old = entries;
    for (int k = 0; k < permutation.size(); ++k) entries[k] = old[permutation[k]];
    return true;
}

float SweepFraction(float g)
{
    if (g <= 1.0f) return g;
    if (g <= 2.0f) return 2.0f - g;
    return g - 2.0f;
}

std::vector<float> SweepTable(float start)
{
    std::vector<float> table(kSweepSteps);
    float g = start;
    for (int step = 0; step < kSweepSteps; ++step) {
        // Added before storing, so the first value is already one step past start. 1500 steps add
        // about 2: from 0.4 the path rises to 1, falls to 0 and returns to about 0.4.
        g = g + kSweepIncrement;
        table[size_t(step)] = SweepFraction(g);
    }
    return table;
}

bool CSweepPacer::renders(bool lastStep)
{
    // After a 10 ms render the debt goes 10, 6.5, 3: two steps are skipped and the third renders.
    if (lastStep || m_dDebt < kSweepStepMs) return true;
    m_dDebt -= kSweepStepMs;
    return false;
}

}  // namespace stack_layout
