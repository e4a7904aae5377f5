// The blend-mode list: 124 rows with the separators where the groups end, every offered mode once, the
// list appended to what a box holds, and finding a stored mode.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QTemporaryDir>

#include <set>
#include <vector>

#include "ui/postprocessing/blendmodes.h"
#include "ui/postprocessing/postprocessingdock.h"

namespace {

// Points HOME at a temporary folder for the dock's whole lifetime. The order matters: HOME changes
// before the dock is built, and the dock is destroyed before the old value returns.
class BlendModes : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_OldHome = qgetenv("HOME");
        qputenv("HOME", m_Home.path().toUtf8());
        m_Dock = std::make_unique<HDRPostProcessingDockWidget>(QStringLiteral("Post"));
    }
    void TearDown() override
    {
        m_Dock.reset();
        qputenv("HOME", m_OldHome);
    }

    QTemporaryDir m_Home;
    QByteArray m_OldHome;
    std::unique_ptr<HDRPostProcessingDockWidget> m_Dock;
};

TEST_F(BlendModes, FilledBoxHoldsTheGroupsBetweenSeparators)
{
    QComboBox combo;
    m_Dock->fillBlendModeComboBox(&combo);
    // 103 modes plus 21 separators.
    ASSERT_EQ(combo.count(), 124);
    EXPECT_EQ(combo.currentIndex(), 0);
    EXPECT_EQ(combo.itemText(0), QStringLiteral("Blendmode Normal"));
    // Comparing with QVariant(0) also rules out an invalid variant, which toInt() alone would turn
    // into the same 0.
    EXPECT_EQ(combo.itemData(0), QVariant(0));
    EXPECT_EQ(combo.itemText(123), QStringLiteral("Blendmode Nur Organisches Grün"));

    const std::set<int> separatorRows = {4, 9, 19, 25, 33, 40, 47, 53, 61, 67, 70,
                                         74, 78, 82, 86, 91, 97, 102, 108, 112, 117};
    std::set<int> modes;
    for (int row = 0; row < combo.count(); ++row) {
        const QVariant data = combo.itemData(row);
        // A separator row is drawn as a line and can be neither chosen nor selected; every other row can.
        const Qt::ItemFlags flags = combo.model()->flags(combo.model()->index(row, 0));
        const bool separator = separatorRows.count(row) != 0;
        EXPECT_EQ(combo.itemData(row, Qt::AccessibleDescriptionRole).toString() == QStringLiteral("separator"),
                  separator)
            << row;
        EXPECT_EQ(flags.testFlag(Qt::ItemIsEnabled), !separator) << row;
        EXPECT_EQ(flags.testFlag(Qt::ItemIsSelectable), !separator) << row;
        if (separator) {
            // A separator carries no data at all. Read through toInt() it would look like mode 0,
            // Normal, so callers need isValid() to tell them apart.
            EXPECT_FALSE(data.isValid()) << row;
            EXPECT_TRUE(combo.itemText(row).isEmpty()) << row;
            continue;
        }
        ASSERT_TRUE(data.isValid()) << row;
        EXPECT_TRUE(combo.itemText(row).startsWith(QStringLiteral("Blendmode "))) << row;
        // insert() reports false for a value already in the set, which catches a mode listed under
        // two rows.
        EXPECT_TRUE(modes.insert(data.toInt()).second) << "twice: " << data.toInt();
    }
    std::set<int> offered;
    // Modes run from 0 to 105 without 48, 49 and 59: 106 - 3 = 103, the number of rows that are
    // not separators. Comparing whole sets finds a missing mode as well as an extra one.
    for (int m = 0; m <= 105; ++m)
        if (m != 48 && m != 49 && m != 59) offered.insert(m);
    EXPECT_EQ(modes, offered);
    // A few entries of the middle of the list, by row.
    const struct {
        int row, mode;
    } samples[] = {{3, 4}, {5, 45}, {8, 101}, {18, 30}, {54, 43}, {118, 76}, {122, 80}};
    for (const auto& s : samples) EXPECT_EQ(combo.itemData(s.row).toInt(), s.mode) << s.row;
}

TEST_F(BlendModes, FillingAppendsAndNeverClears)
{
    QComboBox combo;
    combo.addItem(QStringLiteral("vorher"));
    m_Dock->fillBlendModeComboBox(&combo);
    ASSERT_EQ(combo.count(), 125);
    // The entry already in the box keeps row 0 and the list moves down by one, so rows equal the
    // list's own positions only in a box that was empty before.
    EXPECT_EQ(combo.itemData(1).toInt(), 0);
    EXPECT_EQ(combo.itemText(1), QStringLiteral("Blendmode Normal"));

    QComboBox twice;
    m_Dock->fillBlendModeComboBox(&twice);
    m_Dock->fillBlendModeComboBox(&twice);
    // 2 * 124 rows: the second copy starts at row 124 directly after the first, with no separator
    // added between them.
    EXPECT_EQ(twice.count(), 248);
    EXPECT_EQ(twice.itemText(124), QStringLiteral("Blendmode Normal"));

    m_Dock->fillBlendModeComboBox(nullptr);  // nothing to fill
}

TEST_F(BlendModes, RowOfModeFindsTheEntryAndSkipsSeparators)
{
    QComboBox combo;
    m_Dock->fillBlendModeComboBox(&combo);
    EXPECT_EQ(blend_modes::RowOfMode(&combo, 0), 0);
    // Row 71 follows the separator in row 70, so the result is the real combo row with separators
    // counted, ready for setCurrentIndex().
    EXPECT_EQ(blend_modes::RowOfMode(&combo, 37), 71);
    EXPECT_EQ(blend_modes::RowOfMode(&combo, 81), 123);
    // 48 is one of the modes the list leaves out. It gives -1, as a null box does, so a caller has
    // to handle -1 before using the row.
    EXPECT_EQ(blend_modes::RowOfMode(&combo, 48), -1);
    EXPECT_EQ(blend_modes::RowOfMode(nullptr, 0), -1);
}

}  // namespace
