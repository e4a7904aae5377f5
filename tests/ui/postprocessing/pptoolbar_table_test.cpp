// The section toolbar's table and the two modes' columns, without widgets: which buttons each mode shows,
// how stored values read, what the all-on and all-off buttons set and when a section is shown.
#include <gtest/gtest.h>

#include <QSet>
#include <QStringList>

#include <algorithm>

#include "ui/postprocessing/pptoolbar_table.h"

namespace {

using namespace pptoolbar;

QSet<QString> KeysOf(const States& states)
{
    QSet<QString> keys;
    for (int i = 0; i < kButtonCount; ++i)
        if (states[size_t(i)]) keys.insert(QLatin1String(Buttons()[size_t(i)].key));
    return keys;
}

QSet<QString> Set(const QStringList& keys) { return QSet<QString>(keys.begin(), keys.end()); }

const QSet<QString> kFinish = Set({"m_pToolbarRadarButton", "m_pToolbarFilmtypesButton", "m_pToolbarHSLBlendButton",
                                   "m_pToolbarOptimizerButton", "m_pToolbarColortonesButton", "m_pToolbarGrainButton",
                                   "m_pToolbarSelectivePainterButton", "m_pToolbarColorModuleButton",
                                   "m_pToolbarLUTButton", "m_pToolbarNeuralNetworkButton",
                                   "m_pToolbarFocusPeakingButton"});
const QSet<QString> kExpert = Set({"m_pToolbarRadarButton", "m_pToolbarExpertInfoButton", "m_pToolbarEffectListButton",
                                   "m_pToolbarChoosenEffectsButton"});

TEST(ToolbarTable, EachModeShowsItsButtons)
{
    const States none{};
    States all{};
    all.fill(true);
    const QSet<QString> expertWithStack = kExpert + Set({"m_pToolbarEffectParamsButton"});
    // The sharpen button is never touched by a mode: it keeps what it had.
    const QSet<QString> sharpen = Set({"m_pToolbarSharpenButton"});
    const struct {
        const char* what;
        const States& before;
        bool expert, finish;
        int entries;
        QSet<QString> shown;
    } cases[] = {
        {"finish", none, false, true, 3, kFinish},
        {"expert, empty stack", none, true, false, 0, kExpert},
        {"expert, one entry", none, true, false, 1, expertWithStack},
        // A project that checks both: the finish column comes last and wins every button it touches.
        {"both from all shown", all, true, true, 1, kFinish + sharpen},
        {"both from none shown", none, true, true, 1, kFinish},
        // Neither checked: nothing changes.
        {"neither", all, false, false, 0, KeysOf(all)},
        {"finish from all shown", all, false, true, 0, kFinish + sharpen},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(KeysOf(ModeVisibility(c.before, c.expert, c.finish, c.entries)), c.shown);
    }
    EXPECT_EQ(ColumnsToApply(true, true), (std::vector<EColumn>{eExpertColumn, eFinishColumn}));
}

TEST(ToolbarTable, StoredValuesReadAsQVariantBools)
{
    const int lut = eLUT;
    const int poi = 1;  // m_pToolbarPOIButton, false by default
    const struct {
        QVariant stored;
        bool lutChecked;
        bool poiChecked;
    } cases[] = {
        {QVariant(), true, false},  // missing key: the defaults
        {QVariant(QStringLiteral("false")), false, false},
        {QVariant(QStringLiteral("FaLsE")), false, false},
        {QVariant(QStringLiteral("0")), false, false},
        {QVariant(QString()), false, false},
        {QVariant(QStringLiteral("true")), true, true},
        {QVariant(QStringLiteral("no")), true, true},  // any other text counts as true
        {QVariant(false), false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.toString().toStdString());
        const States states = ReadStates([&c](const QString& key) {
            return key == QLatin1String("m_pToolbarLUTButton") || key == QLatin1String("m_pToolbarPOIButton")
                       ? c.stored
                       : QVariant();
        });
        EXPECT_EQ(states[size_t(lut)], c.lutChecked);
        EXPECT_EQ(states[size_t(poi)], c.poiChecked);
    }
    // Without a file exactly the section buttons are checked.
    EXPECT_EQ(ReadStates([](const QString&) { return QVariant(); }), StatesForAll(true));
}

TEST(ToolbarTable, AllOnChecksExactlyTheSectionButtonsAndAllOffNone)
{
    const QSet<QString> sections =
        kFinish + kExpert + Set({"m_pToolbarEffectParamsButton"});
    EXPECT_EQ(KeysOf(StatesForAll(true)), sections);
    EXPECT_TRUE(KeysOf(StatesForAll(false)).isEmpty());
    for (int i = 0; i < kButtonCount; ++i)
        EXPECT_EQ(Buttons()[size_t(i)].hasSection, sections.contains(QLatin1String(Buttons()[size_t(i)].key)));
}

TEST(ToolbarTable, RowsHoldEveryButtonOnceInItsRow)
{
    QList<int> seen;
    for (int row = 1; row <= 3; ++row)
        for (const int index : RowOrder(row)) {
            EXPECT_EQ(Buttons()[size_t(index)].row, row) << Buttons()[size_t(index)].key;
            seen << index;
        }
    std::sort(seen.begin(), seen.end());
    QList<int> every;
    for (int i = 0; i < kButtonCount; ++i) every << i;
    EXPECT_EQ(seen, every);
    // Row 1 puts the emotion button before structure and documents.
    const std::vector<int>& first = RowOrder(1);
    EXPECT_LT(std::find(first.begin(), first.end(), 15), std::find(first.begin(), first.end(), 13));
}

TEST(ToolbarTable, SectionNeedsCheckedVisibleButtonAndPagesAStackEntry)
{
    const struct {
        int index;
        bool checked, visible;
        int entries;
        bool shown;
    } cases[] = {
        {eLUT, true, true, 0, true},
        {eLUT, false, true, 0, false},
        {eLUT, true, false, 0, false},
        {eEffectParams, true, true, 0, false},
        {eEffectParams, true, true, 1, true},
        {1, true, true, 1, false},  // no section behind the point-of-interest button
    };
    for (const auto& c : cases)
        EXPECT_EQ(SectionVisible(c.index, c.checked, c.visible, c.entries), c.shown)
            << Buttons()[size_t(c.index)].key << ' ' << c.checked << c.visible << c.entries;
}

}  // namespace
