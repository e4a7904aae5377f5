// The descriptor tables of the RAW adjust controls: counts, item ids, ranges, texts, the default set and
// the mapping between control values and stored fractions.
#include <gtest/gtest.h>

#include <QSet>
#include <algorithm>

#include "model/raw_module_content.h"
#include "ui/tools/rawadjust/rawdescriptors.h"

namespace {

using R = SRawModuleData;

// The three tables add up to 120 + 3 + 2 = 125 rows, which is the 128 item ids less the three
// custom controls. The counts are asserted first because the later checks rely on these table
// sizes.
TEST(RawDescriptors, TablesDescribeEveryValueItemOnce)
{
    const CRawModuleValueContainer values;
    const auto& sliders = values.Sliders();
    const auto& spins = values.SpinBoxes();
    const auto& checks = values.CheckBoxes();
    ASSERT_EQ(sliders.Count(), 120);
    ASSERT_EQ(spins.Count(), 3);
    ASSERT_EQ(checks.Count(), 2);

    // Items 0..127 except the custom controls (4 colour picker, 72 grid, 76 rotate picker) carry a
    // value and are described exactly once over the three tables; every float identifier once too.
    QList<int> items;
    // A set drops repeats, so two rows sharing one float identifier would leave its size below the
    // expected count. Check boxes add nothing here, since they hold switches rather than floats.
    QSet<int> floats;
    for (int i = 0; i < sliders.Count(); ++i) items << sliders[i].iItem, floats << sliders[i].eValue;
    for (int i = 0; i < spins.Count(); ++i) items << spins[i].iItem, floats << spins[i].eValue;
    for (int i = 0; i < checks.Count(); ++i) items << checks[i].iItem;
    // The items arrive table by table, not in ascending order, so they are sorted before the
    // comparison. The list keeps duplicates, so a repeated id fails the comparison just as a gap
    // does.
    std::sort(items.begin(), items.end());
    QList<int> expected;
    for (int item = 0; item < 128; ++item)
        if (item != 4 && item != 72 && item != 76) expected << item;
    EXPECT_EQ(items, expected);
    EXPECT_EQ(floats.size(), R::eVALUE_FLOAT_COUNT);
    // Items 1, 2, 3, 87 and 101 belong to the spin box and check box tables, and 4, 72 and 76 to
    // no table at all. A lookup among the sliders has to answer null for both groups.
    for (int item : {1, 2, 3, 4, 72, 76, 87, 101}) EXPECT_EQ(sliders.FindByItem(item), nullptr) << item;

    EXPECT_EQ(checks[0].eValue, R::eDISTORTION_AUTOFIT);
    EXPECT_EQ(checks[1].eValue, R::ePANORAMA_MODE);
}

TEST(RawDescriptors, RowsCarryTheirRangesAndTexts)
{
    const CRawModuleValueContainer values;
    const auto& sliders = values.Sliders();
    const SRawModuleSliderDesc* temperature = sliders.FindByItem(0);
    ASSERT_NE(temperature, nullptr);
    EXPECT_EQ(temperature->eValue, R::eWHITEBALANCE_TEMPERATURE);
    EXPECT_EQ(temperature->iMin, 1000);
    EXPECT_EQ(temperature->iMax, 14500);
    EXPECT_EQ(temperature->iDefault, 5700);
    EXPECT_EQ(temperature->strTitle, "Temperatur");
    EXPECT_EQ(temperature->strUnit, "K");
    EXPECT_EQ(temperature->strGradient,
              "stop:0 #a0d0f0, stop:0.16 #a0d0ff, stop:0.33 #ffffff, stop:0.67 #ffc090, stop:1 #e04002");
    EXPECT_EQ(temperature->strToolTip, "tooltip Raw Adjust Window Weißabgleich Temperatur");
    // The default is stored as its position in the range: (5700 - 1000) / (14500 - 1000) = 4700 /
    // 13500 = 0.348148.
    EXPECT_NEAR(temperature->DefaultFraction(), 0.348148f, 1e-6f);

    const SRawModuleSliderDesc* hue = sliders.FindByItem(61);
    ASSERT_NE(hue, nullptr);
    // Item id and value identifier are separate numbers: item 61 drives value 60. A value without
    // a readable name still has a working row, and the name lookup answers with a placeholder.
    EXPECT_EQ(hue->eValue, 60);
    EXPECT_EQ(R::GetFloatName(hue->eValue), "___UNKNOWN___");
    EXPECT_EQ(hue->strUnit, "°");

    const SRawModuleSliderDesc* ev = sliders.FindByItem(24);
    EXPECT_EQ(ev->iMin, -10);
    EXPECT_EQ(ev->iMax, 10);
    EXPECT_TRUE(ev->strUnit.isEmpty());
    EXPECT_EQ(ev->strLowText, "-10 EV");
    // The middle of -10..10 is 0, so a fraction of 0.5 means the control starts at zero.
    EXPECT_FLOAT_EQ(ev->DefaultFraction(), 0.5f);

    const SRawModuleSliderDesc* white = sliders.FindByItem(36);
    EXPECT_EQ(white->strTitle, "Weißpunkt");
    EXPECT_EQ(white->iMin, 50);
    EXPECT_EQ(white->iMax, 100);
    // The default sits at the upper end: (100 - 50) / (100 - 50) = 1, so the stored fraction is 1
    // and not 0.
    EXPECT_FLOAT_EQ(white->DefaultFraction(), 1.0f);

    EXPECT_EQ(sliders.FindByItem(85)->strHighText, "rechts ");  // its own key, with the blank
    EXPECT_EQ(sliders.FindByItem(78)->strHighText, "rechts");
    EXPECT_EQ(sliders.FindByItem(6)->strUnit, "‰");
    EXPECT_EQ(sliders.FindByItem(5)->iMinImageSide, 10);

    const auto& spins = values.SpinBoxes();
    EXPECT_EQ(spins[0].strStyleSheet, "QSpinBox { border-style: solid; border-width: 2px; border-color: #bf2f2f; }");
    EXPECT_EQ(spins[2].strStyleSheet, "QSpinBox { border-style: solid; border-width: 2px; border-color: #3f3fdf; }");
    EXPECT_EQ(spins[1].strToolTip, spins[0].strToolTip);
    EXPECT_EQ(values.CheckBoxes()[0].strTitle, "Automatisch einpassen");
    EXPECT_TRUE(values.CheckBoxes()[0].bDefault);
    EXPECT_FALSE(values.CheckBoxes()[1].bDefault);
}

TEST(RawDescriptors, IndicesOutsideGiveTheDefaultDescriptor)
{
    const CRawModuleValueContainer values;
    // Tries one below the first row, one past the last of the 120 rows and a far larger index.
    // Each gives a descriptor whose item id is -1, which no real row uses, so a caller can
    // recognise the miss by iItem.
    for (int index : {-1, 120, 1000}) {
        const SRawModuleSliderDesc& d = values.Sliders()[index];
        EXPECT_EQ(d.iItem, -1) << index;
        EXPECT_EQ(d.iMinImageSide, -1) << index;
        EXPECT_EQ(d.eValue, -1) << index;
        EXPECT_EQ(d.iMax, 0) << index;
        EXPECT_TRUE(d.strTitle.isEmpty()) << index;
    }
    EXPECT_EQ(values.SpinBoxes()[3].iItem, -1);
    EXPECT_EQ(values.CheckBoxes()[-1].iItem, -1);
    // Copies keep every field.
    SRawModuleSliderDesc copy;
    copy = values.Sliders()[0];
    EXPECT_EQ(copy.strGradient, values.Sliders()[0].strGradient);
    EXPECT_EQ(copy.iDefault, 5700);
}

TEST(RawDescriptors, ContainerGrowsBeyondItsInlineRoom)
{
    // Item id and title are both made from the same counter, so a row that was lost, moved or
    // damaged while the table grew shows up as a mismatch. Row 257 checks one from the middle and
    // 599 the last.
    CRawModuleDescContainer<SRawModuleCheckBoxDesc> table;
    for (int i = 0; i < 600; ++i)
        table.Append(SRawModuleCheckBoxDesc({i, -1, R::ePANORAMA_MODE}, i % 2 == 0, QString::number(i), QString()));
    ASSERT_EQ(table.Count(), 600);
    EXPECT_EQ(table[599].strTitle, "599");
    EXPECT_EQ(table[257].iItem, 257);
}

TEST(RawDescriptors, MinimumImageSideDecidesWhetherAControlSuits)
{
    const CRawModuleValueContainer values;
    // The shorter side decides: 6000 x 400 fails because 400 is below 500, although the width is
    // ample. 600 x 500 passes, so the limit itself is allowed.
    for (int item : {9, 32, 39, 40, 41, 42, 47, 90, 91}) {
        const SRawModuleSliderDesc* d = values.Sliders().FindByItem(item);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->iMinImageSide, 500) << item;
        EXPECT_FALSE(d->SuitsImage(6000, 400)) << item;
        EXPECT_TRUE(d->SuitsImage(600, 500)) << item;
        EXPECT_FALSE(d->SuitsImage(0, 0)) << item;  // no series
    }
    // Item 0 works on any picture, so it suits even a size of 0 x 0, which the limited controls
    // above refuse.
    const SRawModuleSliderDesc* always = values.Sliders().FindByItem(0);
    EXPECT_TRUE(always->SuitsImage(0, 0));
    EXPECT_TRUE(always->SuitsImage(1, 1));
}

TEST(RawDescriptors, ActivatingMarksTheValueActive)
{
    auto& reg = CRawModuleContentManagement::Instance();
    // The registry is a single shared instance, so it is emptied before the test and again at the
    // end. Values left active by one test would otherwise appear in the lists of another.
    reg.ClearAll();
    const CRawModuleValueContainer values;
    SRawModuleSliderDesc hue = *values.Sliders().FindByItem(61);
    hue.ActivateValue();
    // The second activation must not add a second entry: the list compared below holds 60 exactly
    // once.
    hue.ActivateValue();
    SRawModuleCheckBoxDesc panorama = values.CheckBoxes()[1];
    // Activation goes through the base type here and must still reach the check box's own
    // handling, which puts the value in the list of switches and not in the list of floats.
    SRawModuleValueDescBase& base = panorama;
    base.ActivateValue();
    EXPECT_EQ(reg.ActiveFloatValues(), QList<int>{60});
    EXPECT_EQ(reg.ActiveBoolValues(), QList<int>{R::ePANORAMA_MODE});
    SRawModuleHeadlineDesc headline;
    headline.ActivateValue();
    EXPECT_EQ(headline.iItem, eITEM_HEADLINE);
    EXPECT_EQ(SRawModuleSeperatorDesc().iItem, eITEM_SEPERATOR);
    reg.ClearAll();
}

TEST(RawDescriptors, ValueFractionMappingRoundsHalfAwayFromZero)
{
    // Rounding applies to the final control value, not to the offset from the minimum. For 0.5 in
    // -1..0 the sum is -1 + 0.5 = -0.5, which gives -1; rounding the offset first would give -1 +
    // 1 = 0. Fractions outside 0..1 end at the nearer limit.
    const struct {
        float fraction;
        int min, max, value;
    } toControl[] = {
        {0.5f, -1, 0, -1},       // -0.5 rounds away from zero
        {0.25f, -2, 0, -2},      // -1.5 → -2
        {0.5f, 0, 1, 1},         // 0.5 → 1
        {0.75f, 0, 2, 2},        // 1.5 → 2
        {0.348148f, 1000, 14500, 5700},
        {1.0f, 50, 100, 100},
        {1.5f, 0, 255, 255},     // clamped
        {-0.5f, -100, 100, -100},
        {0.3f, 5, 5, 5},         // empty range
    };
    for (const auto& c : toControl)
        EXPECT_EQ(RawFractionToControl(c.fraction, c.min, c.max), c.value) << c.fraction << " " << c.min << ".." << c.max;
    // The reverse mapping is (value - min) / (max - min), so 3 in 1..10 gives 2/9 and 0 in
    // -100..300 gives 0.25. 20000 is held at 1. An empty range (5..5) or a reversed one (9..3)
    // gives 0 instead of a division by zero or a negative width.
    const struct {
        int value, min, max;
        float fraction;
    } toFraction[] = {
        {5700, 1000, 14500, 0.3481481f}, {14500, 1000, 14500, 1.0f}, {1000, 1000, 14500, 0.0f},
        {20000, 1000, 14500, 1.0f},      {247, 0, 255, 0.9686275f},  {3, 1, 10, 2.0f / 9.0f},
        {0, -100, 300, 0.25f},           {5, 5, 5, 0.0f},            {7, 9, 3, 0.0f},
    };
    for (const auto& c : toFraction)
        EXPECT_NEAR(RawControlToFraction(c.value, c.min, c.max), c.fraction, 1e-6f) << c.value;
}

TEST(RawDescriptors, DefaultSetTakesEachDescriptorsDefault)
{
    const CRawModuleValueContainer values;
    // The set holds fractions, not control values: the temperature reads 0.348148 here although
    // its row says 5700. Switches are taken over as they are.
    const R d = values.DefaultData();
    EXPECT_NEAR(d.GetValue(R::eWHITEBALANCE_TEMPERATURE), 0.348148f, 1e-6f);
    EXPECT_FLOAT_EQ(d.GetValue(R::eDENOISE_QUALITY), 2.0f / 9.0f);
    EXPECT_FLOAT_EQ(d.GetValue(R::eDETAIL_CLARITY), 0.25f);
    EXPECT_FLOAT_EQ(d.GetValue(R::eDETAIL_MICRODETAIL), 0.25f);
    EXPECT_FLOAT_EQ(d.GetValue(R::eEXPOSE_WHITEPOINT), 1.0f);
    EXPECT_FLOAT_EQ(d.GetValue(R::eDISTORTION_ZOOM), 0.5f);
    EXPECT_FLOAT_EQ(d.GetValue(R::eCOLORBALANCE_CR), 0.5f);
    EXPECT_FLOAT_EQ(d.GetValue(R::eWHITEBALANCE_GREEN), 1.0f);
    EXPECT_FLOAT_EQ(d.GetValue(R::eFX_AURA), 0.0f);
    EXPECT_TRUE(d.GetSwitch(R::eDISTORTION_AUTOFIT));
    EXPECT_FALSE(d.GetSwitch(R::ePANORAMA_MODE));
    EXPECT_EQ(d.iVersionMajor, 1);
    // The reverse lookup covers both float tables: item 75 is a slider and item 3 a spin box. An
    // identifier that no row uses gives -1.
    EXPECT_EQ(values.ItemOfFloatValue(R::eDISTORTION_ROTATE), 75);
    EXPECT_EQ(values.ItemOfFloatValue(R::eWHITEBALANCE_BLUE), 3);
    EXPECT_EQ(values.ItemOfFloatValue(200), -1);
}

}  // namespace
