// The protect-mask choices every assistant offers: the fixed list of indices, numbers, texts and icons,
// and what the render does with the number of the chosen entry.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QIcon>

#include <set>
#include <string>
#include <vector>

#include "gui/kit/icons.h"
#include "model/postprocessing/postprocessing.h"
#include "model/postprocessing/render.h"
#include "model/postprocessing/render_settings.h"
#include "model/series.h"
#include "tests/model/model_test_support.h"
#include "ui/postprocessing/postprocessingdock.h"

namespace {

using Dock = HDRPostProcessingDockWidget;

// Qt marks a separator row by storing the string "separator" under the accessible-description
// role. An index past the end gives an invalid variant, whose string is empty, so the answer there
// is false.
bool IsSeparator(const QComboBox& combo, int i)
{
    return combo.itemData(i, Qt::AccessibleDescriptionRole).toString() == QLatin1String("separator");
}

TEST(ProtectMasks, FillKeepsItsIndicesNumbersTextsAndIcons)
{
    GUI::InstallIconTheme();
    QComboBox combo;
    Dock::fillProtectMaskComboBox(&combo);
    // 122 choices plus 41 separators make 163 rows, so the last index is 162.
    ASSERT_EQ(combo.count(), 163);
    EXPECT_EQ(combo.maxVisibleItems(), 80);
    EXPECT_EQ(combo.currentIndex(), 0);
    const struct {
        int index;
        int number;
        const char* text;
    } choices[] = {
        {0, 0, "ShProt: None"},
        {2, 1, "ShProt: Hauttöne leicht schützen"},
        {24, 101, "ShProt: Glatte Bereiche minimal schützen"},
        {28, 102, "ShProt: Glatte Bereiche intensiv schützen"},
        {42, 115, "ShProt: Tiefe Schatten schützen"},
        {62, 111, "ShProt: ZentrumQ intensiv schützen"},
        {162, 100, "ShProt: Himmelblau + Oben stark schützen"},
    };
    // The number sits in the item's user data and does not follow the index: row 24 carries 101
    // and row 162 carries 100. Code that stores one must not read it back as the other.
    for (const auto& c : choices) {
        EXPECT_EQ(combo.itemData(c.index).toInt(), c.number) << c.index;
        EXPECT_EQ(combo.itemText(c.index), Dock::tr(c.text)) << c.index;
    }

    // 41 separators, one between neighbouring groups; the 122 choices carry 0..121 once each, with icons.
    std::set<int> numbers;
    int separators = 0;
    for (int i = 0; i < combo.count(); ++i) {
        if (IsSeparator(combo, i)) {
            ++separators;
            // Two separators in a row would enclose an empty group. For the last row, i + 1 equals
            // count() and IsSeparator answers false.
            EXPECT_FALSE(IsSeparator(combo, i + 1)) << i;
            continue;
        }
        // The set drops duplicates, so 122 distinct numbers from 163 - 41 = 122 rows means none
        // repeats; with minimum 0 and maximum 121 there is also no gap.
        numbers.insert(combo.itemData(i).toInt());
        EXPECT_FALSE(combo.itemIcon(i).isNull()) << i;
    }
    EXPECT_TRUE(IsSeparator(combo, 1));
    EXPECT_EQ(separators, 41);
    EXPECT_EQ(numbers.size(), 122u);
    EXPECT_EQ(*numbers.begin(), 0);
    EXPECT_EQ(*numbers.rbegin(), 121);

    // A project that restores a separator's index protects nothing.
    combo.setCurrentIndex(1);
    EXPECT_EQ(Dock::protectMaskNumber(&combo), 0);
    Dock::fillProtectMaskComboBox(nullptr);
}

// Runs renders against a recording runner and compares operator names. The render settings and
// work buffers live outside the fixture, so TearDown frees and resets them for the next test.
class ProtectedRender : public ::testing::Test {
protected:
    model_test::RecordingRunner runner;
    CExposureSeries series;
    CPostProcessing stack;

    void TearDown() override
    {
        FreeWorkBuffers();
        SetRenderSettings(SRenderSettings());
    }
    // The operators a full render with the gamma optimizer runs under the protect number.
    std::vector<std::string> RunsWith(int number)
    {
        SRenderSettings s;
        s.optimizeGamma = true;
        s.optimizeProtect = number;
        SetRenderSettings(s);
        // One test calls this several times on the same runner; without the clear, names from
        // earlier renders would be counted again.
        runner.m_Runs.clear();
        std::vector<uint16_t> image(16 * 12 * 3, 30000);
        EXPECT_TRUE(PrepareWorkBuffer(image.data(), 16, 12, 16, 12, false));
        stack.SetExposureSeries(&series);
        stack.Process(16, 12, false);
        return runner.Names();
    }
};

TEST_F(ProtectedRender, NoneAndNumbersOutsideTheListBuildNoMask)
{
    QComboBox combo;
    Dock::fillProtectMaskComboBox(&combo);
    // A freshly filled box stands on index 0, number 0, which makes this run the baseline without
    // a mask.
    const std::vector<std::string> bare = RunsWith(Dock::protectMaskNumber(&combo));
    ASSERT_FALSE(bare.empty());
    combo.setCurrentIndex(2);
    EXPECT_GT(RunsWith(Dock::protectMaskNumber(&combo)).size(), bare.size());  // the skin mask's operators
    // 122 is the first number past the list's maximum of 121. The whole name list is compared, so
    // order counts as well as length.
    for (int outside : {-3, 122, 500}) EXPECT_EQ(RunsWith(outside), bare) << outside;
}

}  // namespace
