// The stack's slot rules without widgets: the layout of a new entry and the index of each control's slot,
// bringing a foreign entry to its layout, the layer-type decoration, the reorder after a drop and the real-time
// sweep's path and pacing.
#include <gtest/gtest.h>

#include <vector>

#include "model/postprocessing/stack_layout.h"

namespace {

using namespace stack_layout;

// A slot of the kind whose value 0 tells where it came from.
SPPParameter Slot(EPPParameterType kind, float mark)
{
    SPPParameter s;
    s.eType = kind;
    s.pfValues[0] = mark;
    return s;
}

// Defaults mark themselves with 100 + the control's number within its kind.
SPPParameter Marked(EPPParameterType kind, int n) { return Slot(kind, 100.0f + float(n)); }

// Each kind has its own count, so a slot's position depends on the counts of the kinds before it.
// The curve is expected at slot 2 and the colour at slot 3.
TEST(StackLayout, NewEntryFollowsTheBlockOrderWithCurvesBeforeColours)
{
    SKindCounts counts;
    counts.sliders = 2;
    counts.curves = 1;
    counts.colours = 1;
    counts.layers = 1;
    counts.geometries = 1;
    const std::vector<SPPParameter> params = NewSlots(counts, Marked);
    const std::vector<EPPParameterType> kinds = {eSLIDER, eSLIDER, eSPLINE, eCOLOR, eCOMBO, eGEO};
    ASSERT_EQ(params.size(), kinds.size());
    for (size_t j = 0; j < kinds.size(); ++j) EXPECT_EQ(params[j].eType, kinds[j]) << j;
    EXPECT_EQ(params[1].pfValues[0], 101.0f);

    // The value-flow index S + P + L + K + C + n of each control, and none past a kind's controls.
    counts.positions = 2;
    counts.lines = 1;
    // Two sliders, two positions and a line, curve and colour put the layer at 2 + 2 + 1 + 1 + 1 +
    // 0 = 7. Slider number 2 has to give -1: without the range check it would give 2, which is the
    // first position's slot.
    const struct {
        EPPParameterType kind;
        int n, slot;
    } cases[] = {{eSLIDER, 1, 1}, {ePOS, 0, 2},  {ePOS, 1, 3},   {eLINE, 0, 4}, {eSPLINE, 0, 5},
                 {eCOLOR, 0, 6},  {eCOMBO, 0, 7}, {eGEO, 0, 8},  {eSLIDER, 2, -1}, {eGEO, 1, -1},
                 {eCOLOR, -1, -1}};
    for (const auto& c : cases) EXPECT_EQ(SlotIndex(counts, c.kind, c.n), c.slot) << c.kind << " " << c.n;
    EXPECT_EQ(SlotCount(counts), 9);
}

TEST(StackLayout, ForeignEntriesAreBroughtToTheLayout)
{
    SKindCounts counts;
    counts.sliders = 2;
    counts.layers = 1;
    counts.geometries = 1;
    // A slot keeps its value only if the kind at that same place fits. In "wrong kinds" the combo
    // and geometry are present but swapped, so both are replaced by defaults rather than moved.
    // The default mark 100 at slots 2 and 3 shows that the callback gets the number within the
    // kind, not the slot index.
    const struct {
        const char* what;
        std::vector<SPPParameter> given;
        std::vector<float> marks;  // value 0 of each slot afterwards
        int changed;
    } cases[] = {
        {"fits", {Slot(eSLIDER, 1), Slot(eSLIDER, 2), Slot(eCOMBO, 38), Slot(eGEO, 1)}, {1, 2, 38, 1}, 0},
        {"empty", {}, {100, 101, 100, 100}, 4},
        {"short", {Slot(eSLIDER, 1)}, {1, 101, 100, 100}, 3},
        {"extra params", {Slot(eSLIDER, 1), Slot(eSLIDER, 2), Slot(eCOMBO, 5), Slot(eGEO, 1), Slot(eGEO, 7), Slot(eSLIDER, 9)},
         {1, 2, 5, 1}, 2},
        {"wrong kinds", {Slot(eSLIDER, 1), Slot(eCOLOR, 2), Slot(eGEO, 3), Slot(eCOMBO, 4)}, {1, 101, 100, 100}, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<SPPParameter> params = c.given;
        // The result counts replaced, added and dropped slots alike: "extra params" has six
        // entries for four slots, keeps the first four and reports the two cut off.
        EXPECT_EQ(NormaliseSlots(params, counts, Marked), c.changed);
        const std::vector<EPPParameterType> kinds = LayoutKinds(counts);
        ASSERT_EQ(params.size(), kinds.size());
        for (size_t j = 0; j < params.size(); ++j) {
            EXPECT_EQ(params[j].eType, kinds[j]) << j;
            EXPECT_EQ(params[j].pfValues[0], c.marks[j]) << j;
        }
    }
}

TEST(StackLayout, LayerTypeDecorations)
{
    // 128 acts as a flag on top of the base type: 131 is 128 + 3 and takes the icon of type 3 with
    // the selective suffix. The state text follows the base type alone, so 128 stays "normal".
    // Base types past 4 and negative values fall to the impossible icon.
    const struct {
        int type;
        const char* icon;
        const char* state;
    } cases[] = {
        {0, "Layer_00_normal", "normal"},
        {1, "Layer_01_lighten", "aktiv"},
        {2, "Layer_02_lighten", "aktiv"},
        {4, "Layer_04_lighten", "aktiv"},
        {128, "Layer_00_normal+selective", "normal"},
        {131, "Layer_03_lighten+selective", "aktiv"},
        {132, "Layer_04_lighten+selective", "aktiv"},
        {65535, "Layer_xx_impossible", "nicht verfügbar"},
        {5, "Layer_xx_impossible", "nicht verfügbar"},
        {-1, "Layer_xx_impossible", "nicht verfügbar"},
    };
    for (const auto& c : cases) {
        const SLayerDecoration d = LayerDecoration(c.type);
        EXPECT_EQ(d.icon, QString::fromUtf8(c.icon)) << c.type;
        EXPECT_STREQ(d.stateText, c.state) << c.type;
    }
}

TEST(StackLayout, ReorderFollowsThePermutationAndRefusesAForeignOne)
{
    auto entries = [] {
        QList<SPPOperator> list;
        for (const char* k : {"one", "two", "three"}) {
            SPPOperator op;
            op.Kernel = QLatin1String(k);
            list.append(op);
        }
        return list;
    };
    auto kernels = [](const QList<SPPOperator>& list) {
        QStringList names;
        for (const SPPOperator& op : list) names << op.Kernel;
        return names;
    };
    QList<SPPOperator> list = entries();
    // The third of three dropped on top.
    EXPECT_TRUE(ApplyPermutation(list, {2, 0, 1}));
    EXPECT_EQ(kernels(list), (QStringList{"three", "one", "two"}));

    // In turn: too short, a duplicate, an index past the end and a negative one. The list is
    // rebuilt for each, and a refusal must not leave it partly reordered.
    for (const QList<int>& bad : {QList<int>{0, 1}, QList<int>{0, 1, 1}, QList<int>{0, 1, 3}, QList<int>{-1, 0, 1}}) {
        list = entries();
        EXPECT_FALSE(ApplyPermutation(list, bad));
        EXPECT_EQ(kernels(list), (QStringList{"one", "two", "three"}));
    }
}

TEST(StackLayout, SweepFromAQuarterRisesFallsAndRisesAgain)
{
    const std::vector<float> table = SweepTable(0.25f);
    ASSERT_EQ(table.size(), size_t(kSweepSteps));
    // Entry 561 is the peak and entry 1311 the trough, 750 steps apart. At that pace the three
    // quarters from 0.25 up to 1 take 0.75 * 750 = 562.5 steps, which agrees with entries 0 to
    // 561.
    EXPECT_GT(table[561], table[560]);
    EXPECT_LT(table[562], table[561]);
    EXPECT_LT(table[1311], table[1310]);
    EXPECT_GT(table[1312], table[1311]);
    EXPECT_NEAR(table.back(), 0.25f, 0.002f);
    for (float h : table) {
        EXPECT_GE(h, 0.0f);
        EXPECT_LE(h, 1.0f);
    }
}

TEST(StackLayout, PacerSkipsOneStepPerThreeAndAHalfMillisecondsButNeverTheLast)
{
    CSweepPacer pacer;
    EXPECT_TRUE(pacer.renders(false));
    pacer.rendered(10.0);  // trunc(10 / 3.5) = 2 steps move without rendering
    // Every refused call uses up one of the owed steps, so the number and order of these calls
    // matter.
    EXPECT_FALSE(pacer.renders(false));
    EXPECT_FALSE(pacer.renders(false));
    EXPECT_TRUE(pacer.renders(false));
    // trunc(3.4 / 3.5) = 0, so nothing is owed and the next step renders.
    pacer.rendered(3.4);
    EXPECT_TRUE(pacer.renders(false));
    // This owes 28 steps, yet the argument true marks the last step, which renders regardless.
    pacer.rendered(100.0);
    EXPECT_TRUE(pacer.renders(true));
}

}  // namespace
