// The stack list: its context menu for each place of a right click, the check state entries, moving an
// entry to the top or the bottom, and the reorder check that reports a changed order once.
#include <gtest/gtest.h>

#include <QListWidgetItem>
#include <QSignalSpy>

#include "ui/postprocessing/operatorlist.h"
#include "ui/postprocessing/ppdock_test_util.h"
#include "ui/postprocessing/stacklist.h"

namespace {

using namespace ppdocktest;

// A list of n items "0".."n-1", all checked.
void Fill(_QListWidget& list, int n)
{
    // Passing the list as parent appends the item and makes the list its owner, so nothing here
    // has to be deleted. With n = 0 the list stays empty.
    for (int i = 0; i < n; ++i) {
        auto* item = new QListWidgetItem(QString::number(i), &list);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
    }
}

// Reads the texts from top to bottom. Fill names each item after its first row, so the result also
// tells where each row came from: {"1", "0"} means the two have changed places.
QStringList Rows(const _QListWidget& list)
{
    QStringList rows;
    for (int i = 0; i < list.count(); ++i) rows << list.item(i)->text();
    return rows;
}

TEST(StackList, ContextMenuFitsThePlaceOfTheClick)
{
    // The block that the menus over an item share, between the check state entry and the move and
    // remove entries. Over an empty place only two of its filter entries appear.
    const QStringList head = {"m_pFilterAllActivateAct", "m_pFilterAllToggleAct", "m_pFilterAllSingleAct",
                              "m_pFilterAllDeactivateAct", "|", "kopieren", "zurücksetzen", "|"};
    const struct {
        const char* what;
        int items;
        int row;  // -1: an empty place
        bool checked;
        QStringList entries;
    } cases[] = {
        {"empty list", 0, -1, true,
         {"m_pFilterAllActivateAct", "m_pFilterAllDeactivateAct", "|", "alle entfernen"}},
        {"only item", 1, 0, true, QStringList{"deaktivieren", "|"} + head + QStringList{"entfernen", "alle entfernen"}},
        {"first of three", 3, 0, true,
         QStringList{"deaktivieren", "|"} + head + QStringList{"zum Listenende", "|", "entfernen", "alle entfernen"}},
        {"last of three", 3, 2, false,
         QStringList{"aktivieren", "|"} + head + QStringList{"zum Listenanfang", "|", "entfernen", "alle entfernen"}},
        {"middle of three", 3, 1, true,
         QStringList{"deaktivieren", "|"} + head +
             QStringList{"zum Listenanfang", "zum Listenende", "|", "entfernen", "alle entfernen"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        _QListWidget list;
        Fill(list, c.items);
        // The context item is set directly, in place of a real right click. A null item stands for
        // a click beside the entries.
        list.m_pContextItem = c.row >= 0 ? list.item(c.row) : nullptr;
        // The row is tested first because the context item is null for -1. Only "last of three" is
        // unchecked, which turns its first entry from "deaktivieren" to "aktivieren".
        if (c.row >= 0 && !c.checked) list.m_pContextItem->setCheckState(Qt::Unchecked);
        QMenu menu;
        list.fillContextMenu(menu);
        EXPECT_EQ(Entries(menu), c.entries);
    }
}

TEST(StackList, EntriesReportTheirItemOrSwitchIt)
{
    _QListWidget list;
    Fill(list, 2);
    QListWidgetItem* item = list.item(1);
    list.m_pContextItem = item;
    // The spies are made after Fill, because setting flags and check states there emits
    // itemChanged too and would spoil the count of 1 below.
    QSignalSpy changed(&list, &QListWidget::itemChanged);
    QSignalSpy copy(&list, &_QListWidget::itemContextCopyClicked);
    QSignalSpy removeAll(&list, &_QListWidget::itemContextRemoveAllClicked);
    QSignalSpy single(&list, &_QListWidget::contextFilterAllSingle);

    list.m_pDeactivateAct->trigger();
    EXPECT_EQ(item->checkState(), Qt::Unchecked);
    EXPECT_EQ(changed.count(), 1);
    list.m_pActivateAct->trigger();
    EXPECT_EQ(item->checkState(), Qt::Checked);
    list.m_pCopyAct->trigger();
    ASSERT_EQ(copy.count(), 1);
    // Compares the pointer and not the text, so a copy of the item would not pass.
    EXPECT_EQ(copy.at(0).at(0).value<QListWidgetItem*>(), item);
    list.m_pFilterAllSingleAct->trigger();
    EXPECT_EQ(single.count(), 1);
    // Over an empty place too.
    list.m_pContextItem = nullptr;
    // The context item is null here, so this entry has to work without reading it.
    list.m_pRemoveAllAct->trigger();
    EXPECT_EQ(removeAll.count(), 1);
}

TEST(StackList, MovingTheThirdOfFiveToTheTopReportsOneReorder)
{
    _QListWidget list;
    Fill(list, 5);
    // Set before the spies exist, so this change of the current row is not counted. The current
    // row must differ from the target row 0 for the later check of currentRow() to mean something.
    list.setCurrentRow(4);
    QSignalSpy order(&list, &_QListWidget::orderChanged);
    QSignalSpy rows(&list, &QListWidget::currentRowChanged);
    QSignalSpy items(&list, &QListWidget::itemChanged);
    list.m_pContextItem = list.item(2);
    list.m_pTopAct->trigger();
    EXPECT_EQ(Rows(list), (QStringList{"2", "0", "1", "3", "4"}));
    // Entry i holds the row that the item now in row i had before the move: the new first item
    // came from row 2, the next ones from rows 0 and 1.
    EXPECT_EQ(g_StackPermutation, (QList<int>{2, 0, 1, 3, 4}));
    EXPECT_EQ(order.count(), 1);
    // The current row goes from 4 to 0, yet the move must report neither that nor a changed item;
    // orderChanged is its one signal.
    EXPECT_EQ(rows.count(), 0);
    EXPECT_EQ(items.count(), 0);
    EXPECT_EQ(list.currentRow(), 0);

    list.m_pContextItem = list.item(1);
    list.m_pBottomAct->trigger();
    EXPECT_EQ(Rows(list), (QStringList{"2", "1", "3", "4", "0"}));
    // Counted from the order just before this move, not from the first one. In 2, 0, 1, 3, 4 row 1
    // goes to the end, so the rows are now the former 0, 2, 3, 4 and 1.
    EXPECT_EQ(g_StackPermutation, (QList<int>{0, 2, 3, 4, 1}));
    EXPECT_EQ(order.count(), 2);
    EXPECT_EQ(list.currentRow(), 4);
}

TEST(StackList, AnUnchangedOrderEmitsNothingButRewritesThePermutation)
{
    _QListWidget list;
    Fill(list, 4);
    // A stale value of another length, so that a rewritten permutation can be told from one left
    // alone.
    g_StackPermutation = {3, 3, 3};
    QSignalSpy order(&list, &_QListWidget::orderChanged);
    // What a drop onto the item's own place leaves: the same rows.
    list.compareOrderSnapshot(list.takeOrderSnapshot());
    EXPECT_EQ(order.count(), 0);
    EXPECT_EQ(g_StackPermutation, (QList<int>{0, 1, 2, 3}));

    // A move as the drop performs it: row 0 behind row 2.
    const std::vector<QListWidgetItem*> before = list.takeOrderSnapshot();
    // The target row is counted before the item is taken out: 3 means in front of the former row
    // 3, so the item ends in row 2. The snapshot has to be taken before this call, or there would
    // be no difference to find.
    ASSERT_TRUE(list.model()->moveRow(QModelIndex(), 0, QModelIndex(), 3));
    list.compareOrderSnapshot(before);
    EXPECT_EQ(Rows(list), (QStringList{"1", "2", "0", "3"}));
    EXPECT_EQ(g_StackPermutation, (QList<int>{1, 2, 0, 3}));
    EXPECT_EQ(order.count(), 1);
}

TEST(StackList, DockAreaHasItsSizesAndHiddenSwitches)
{
    const struct {
        QSize desktop;
        int width;
        // In each case the list is 24 narrower than its box, such as 334 - 24 = 310.
        int listWidth;
    } cases[] = {{QSize(1920, 1080), 334, 310}, {QSize(2560, 1440), 404, 380}, {QSize(3840, 2160), 504, 480}};
    for (const auto& c : cases) {
        // Has to stand before Build, so that the dock is built under this desktop size.
        DesktopScope desktop(c.desktop);
        const BuiltDock built = Build();
        const HDRPostProcessingDockWidget& dock = *built.dock;
        EXPECT_EQ(dock.m_pFilterStackGroupBox->maximumWidth(), c.width);
        EXPECT_EQ(dock.m_pFilterStackList->width(), c.listWidth);
        EXPECT_EQ(dock.m_pPostProcessCollapsible->maximumWidth(), c.width);
        EXPECT_EQ(dock.m_pPostProcessList->width(), c.listWidth);
    }
    const BuiltDock built = Build();
    const HDRPostProcessingDockWidget& dock = *built.dock;
    EXPECT_EQ(dock.m_pPPIntensitySlider->value(), 100);
    EXPECT_EQ(dock.m_pPPIntensitySlider->defaultValue(), 100);
    // The casts give the list one element type, as the members are of different widget classes.
    // isHidden() tells an explicitly hidden widget from one that is invisible just because its
    // dock is not shown.
    for (QWidget* hidden : {static_cast<QWidget*>(dock.m_pPanoramaModeCheckBox), static_cast<QWidget*>(dock.m_pStackAllActiveButton),
                            static_cast<QWidget*>(dock.m_pStackAllInActiveButton), static_cast<QWidget*>(dock.m_pFilterAllButton),
                            static_cast<QWidget*>(dock.m_pFilterPanoramaButton), static_cast<QWidget*>(dock.m_pTonemappingCollapsible)})
        EXPECT_TRUE(hidden->isHidden());
    EXPECT_TRUE(dock.m_pRadiusDisplayButton->isCheckable());
    EXPECT_FALSE(dock.m_pRadiusDisplayButton->isChecked());
}

}  // namespace
