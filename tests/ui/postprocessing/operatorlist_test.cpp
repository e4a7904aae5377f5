// The operator lists: their context menus and what choosing an entry does, the type tints of their
// items, the importance rows after construction and the search field's limit.
#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QListWidgetItem>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "gui/kit/edits.h"
#include "ui/postprocessing/operatorlist.h"
#include "ui/postprocessing/ppdock_test_util.h"

namespace {

using namespace ppdocktest;

TEST(OperatorLists, ToneMappingMenuOffersOnlyAddingAndOnlyOverAnItem)
{
    // The list works without a dock here. The test sets m_pContextItem by hand, which otherwise
    // happens when a context menu event arrives over an item.
    HDRTonemappingListWidget list;
    auto* item = new QListWidgetItem(QStringLiteral("TM"), &list);
    QSignalSpy added(&list, &HDRTonemappingListWidget::contextItemAdd);

    QMenu empty;
    list.m_pContextItem = nullptr;
    list.fillContextMenu(empty);
    EXPECT_TRUE(empty.isEmpty());

    QMenu over;
    list.m_pContextItem = item;
    list.fillContextMenu(over);
    EXPECT_EQ(Entries(over), QStringList{QStringLiteral("hinzufügen")});
    // The signal carries m_pContextItem, so it must still be set when the action fires, not just
    // while the menu is filled.
    list.m_pAddAct->trigger();
    // An assertion rather than an expectation, since at(0) on a spy that recorded nothing would
    // read past its end.
    ASSERT_EQ(added.count(), 1);
    EXPECT_EQ(added.at(0).at(0).value<QListWidgetItem*>(), item);
}

TEST(OperatorLists, PostProcessingMenuShowsTheTypeFilterStateAndTogglesIt)
{
    const BuiltDock built = Build();
    HDRPostProcessingDockWidget& dock = *built.dock;
    HDRPostProcessListWidget& list = *dock.m_pPostProcessList;
    ASSERT_GT(list.count(), 0);
    // The comparison below goes element by element, so the order of the entries counts as well as
    // their presence.
    const QStringList types = {"m_pFilterAIAct",      "m_pFilterMaskAct",     "m_pFilterEnhanceAct",
                               "m_pFilterGeometryAct", "m_pFilterExposureAct", "m_pFilterColorizeAct",
                               "m_pFilterSmoothAct",   "m_pFilterArtisticAct"};

    QMenu empty;
    list.m_pContextItem = nullptr;
    list.fillContextMenu(empty);
    EXPECT_EQ(Entries(empty), QStringList({"m_pFilterAllAct", "m_pFilterNoneAct", "|"}) + types);

    QMenu over;
    list.m_pContextItem = list.item(0);
    list.fillContextMenu(over);
    EXPECT_EQ(Entries(over), QStringList({"hinzufügen", "|", "m_pFilterAllAct", "m_pFilterNoneAct", "|"}) + types);
    // Panorama is left out of the menu on purpose, and choosing all types does not switch its
    // button on either, as the last check shows.
    EXPECT_FALSE(over.actions().contains(list.m_pFilterPanoramaAct));
    // The construction switched every type on.
    EXPECT_EQ(list.m_pFilterEnhanceAct->icon().name(), QStringLiteral("FilterListEnhanceActive"));
    EXPECT_EQ(list.m_pFilterAIAct->icon().name(), QStringLiteral("FilterListAiActive"));

    // Triggering the entry goes through the dock's own filter button, so menu and button cannot
    // disagree about a type.
    list.m_pFilterEnhanceAct->trigger();
    EXPECT_FALSE(dock.m_pFilterEnhanceButton->isChecked());
    // The icons are read after another fill. The test therefore asks what a newly opened menu
    // shows, not whether an open one is repainted. Smooth must keep its active icon, which shows
    // that one toggle touches one type.
    QMenu next;
    list.fillContextMenu(next);
    EXPECT_EQ(list.m_pFilterEnhanceAct->icon().name(), QStringLiteral("FilterListEnhanceInActive"));
    EXPECT_EQ(list.m_pFilterSmoothAct->icon().name(), QStringLiteral("FilterListSmoothActive"));

    // Smooth was still on and Enhance already off, so the first check can pass only through the
    // "none" entry and the later one on Enhance only through the "all" entry.
    list.m_pFilterNoneAct->trigger();
    EXPECT_FALSE(dock.m_pFilterSmoothButton->isChecked());
    list.m_pFilterAllAct->trigger();
    EXPECT_TRUE(dock.m_pFilterEnhanceButton->isChecked());
    EXPECT_FALSE(dock.m_pFilterPanoramaButton->isChecked());
}

TEST(OperatorLists, ARightClickOverAnItemOpensTheMenuAtTheCursor)
{
    const BuiltDock built = Build();
    HDRPostProcessListWidget& list = *built.dock->m_pPostProcessList;
    // A fixed size gives the viewport room for the first item, so that the centre of its rectangle
    // is a point the viewport really has.
    list.resize(300, 200);
    QListWidgetItem* first = list.item(0);
    const QPoint at = list.visualItemRect(first).center();
    QStringList shown;
    // The timer has to be queued before the event is sent. The menu runs its own event loop inside
    // sendEvent(), which returns only once the menu is closed, so the lambda must read and close
    // it from within that loop.
    QTimer::singleShot(0, [&shown] {
        // If no menu is open, shown stays empty and the assertion after the event reports it, with
        // no null pointer touched.
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            shown = Entries(*menu);
            menu->close();
        }
    });
    // The event takes the position twice: in viewport coordinates to find the item, and in screen
    // coordinates for the cursor.
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, list.viewport()->mapToGlobal(at));
    QApplication::sendEvent(list.viewport(), &event);
    EXPECT_EQ(list.m_pContextItem, first);
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_EQ(shown.first(), QStringLiteral("hinzufügen"));
}

TEST(OperatorLists, ItemsCarryTheTintOfTheirType)
{
    AddonFolder folder;
    // The add-on catalogue supplies a tone mapping operator, so that the tone mapping list has an
    // item to check.
    folder.write(QStringLiteral("Addons/xml/tm.xml"),
                 Catalogue(Operator(QStringLiteral("MP_calcPixelFixtureTone"), QStringLiteral("Tone"),
                                    QStringLiteral("tonemapping"))));
    const BuiltDock built = Build(folder.source({{0, QStringLiteral("tm.xml")}}));
    const HDRPostProcessingDockWidget& dock = *built.dock;
    bool sawColour = false;
    // Items and descriptions are parallel lists: entry i of both belongs to the same operator, and
    // its type is the index into the tint table.
    for (qsizetype i = 0; i < dock.m_OperatorItems.size(); ++i) {
        const int type = dock.m_OperatorDescriptions[i].eType;
        EXPECT_EQ(dock.m_OperatorItems[i]->background().color(), g_OperatorTypeTints[type]);
        if (type == eOP_COLOR) {
            sawColour = true;
            // The comparison with the table would follow any change made to it. The written-out
            // colour pins the value itself, with 28 of 255 as its alpha.
            EXPECT_EQ(dock.m_OperatorItems[i]->background().color(), QColor(57, 99, 255, 28));
        }
    }
    // Without this the colour check could pass by never running.
    EXPECT_TRUE(sawColour);
    ASSERT_EQ(dock.m_pTonemappingList->count(), 1);
    EXPECT_EQ(dock.m_pTonemappingList->item(0)->background().color(), QColor(255, 127, 57, 28));
    // The filter tells types apart by their tints alone.
    for (int a = 0; a < kOperatorTypeCount; ++a)
        for (int b = a + 1; b < kOperatorTypeCount; ++b) EXPECT_NE(g_OperatorTypeTints[a], g_OperatorTypeTints[b]);
}

TEST(OperatorLists, ImportanceRowsStartWithOneButtonChecked)
{
    const BuiltDock built = Build();
    const HDRPostProcessingDockWidget& dock = *built.dock;
    // The two rows start differently: the tone mapping row on button 3, the other on "all". The
    // whole row is checked each time, so a second checked button would be noticed.
    EXPECT_FALSE(dock.m_pTMImportanceAllButton->isChecked());
    EXPECT_TRUE(dock.m_pTMImportance3Button->isChecked());
    EXPECT_FALSE(dock.m_pTMImportance1Button->isChecked());
    EXPECT_FALSE(dock.m_pTMImportance2Button->isChecked());
    EXPECT_TRUE(dock.m_pImportanceAllButton->isChecked());
    EXPECT_FALSE(dock.m_pImportance1Button->isChecked());
    EXPECT_FALSE(dock.m_pImportance2Button->isChecked());
    EXPECT_FALSE(dock.m_pImportance3Button->isChecked());
}

TEST(OperatorLists, SearchFieldRefusesTheHundredAndFirstCharacter)
{
    const BuiltDock built = Build();
    GUI::CLineEdit* search = built.dock->m_pFilterSearchEdit;
    // All 100 characters must survive setText(), so a lower limit fails the test. The key typed
    // afterwards is a different letter, so a higher limit would show as a trailing b.
    search->setText(QString(100, QLatin1Char('a')));
    search->setFocus();
    QTest::keyClick(search, Qt::Key_B);
    EXPECT_EQ(search->text(), QString(100, QLatin1Char('a')));
}

}  // namespace
