// Line edit with clear button and editing-finished rules; combo box wheel, list and item helpers.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include "gui/kit/edits.h"
#include "kit_test_support.h"
#include "qt_print.h"

TEST(CLineEdit, ClearButtonFollowsTheText)
{
    // The scope sets style and screen size before the edit is built, because the pixel sizes
    // checked below depend on them.
    kit_test::StyleScope style(GUI::kStyleCodeFreeColor, QSize(2560, 1440));  // medium: height 26
    GUI::CLineEdit edit(GUI::CLineEdit::kClearButton);
    edit.resize(200, edit.height());
    edit.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&edit));
    QToolButton* clear = edit.ClearButton();
    ASSERT_NE(clear, nullptr);

    EXPECT_EQ(edit.height(), 26);
    EXPECT_EQ(clear->size(), QSize(24, 24));
    // The right padding of 28 is wider than the 24 pixel button, so the text does not run
    // underneath it.
    EXPECT_EQ(edit.styleSheet(), "QLineEdit {padding-right: 28px;}");

    EXPECT_FALSE(clear->isVisible());
    QTest::keyClicks(&edit, "abc");
    EXPECT_TRUE(clear->isVisible());
    EXPECT_TRUE(clear->isEnabled());
    // Clearing the text through the button also hides the button, by the same rule that showed it
    // when typing began.
    clear->click();
    EXPECT_EQ(edit.text(), "");
    EXPECT_FALSE(clear->isVisible());
}

TEST(CLineEdit, EditingFinishesOnReturnAndTabOnly)
{
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* edit = new GUI::CLineEdit(0);
    auto* other = new QPushButton("Anderes");
    auto* okButton = new QPushButton("OK");
    // A default button makes Return meaningful to the dialog: QDialog clicks it when a Return key
    // press arrives unhandled from a child.
    okButton->setDefault(true);
    layout->addWidget(edit);
    layout->addWidget(other);
    layout->addWidget(okButton);
    // The widget's own signal is watched, not QLineEdit's editingFinished, which would also fire
    // when focus is lost.
    QSignalSpy finished(edit, &GUI::CLineEdit::SigEditingFinished);
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    dialog.activateWindow();
    edit->setFocus();

    QTest::keyClicks(edit, "x");
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(accepted.count(), 0) << "Return reached the default button";
    EXPECT_TRUE(dialog.isVisible());

    QTest::keyClicks(edit, "y");
    // Moving the focus away leaves the count at 1, although the text was edited.
    other->setFocus();  // a click elsewhere
    EXPECT_EQ(finished.count(), 1);

    // The focus has to come back first, because Tab is tested as the key that leaves the field.
    edit->setFocus();
    QTest::keyClicks(edit, "z");
    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_EQ(finished.count(), 2);
}

TEST(CComboBox, WheelOnlyWhileFocused)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    // Holds the focus at the start. Otherwise the combo box could receive it when the window is
    // activated, and the first wheel step would count.
    auto* focusHolder = new QLineEdit;
    auto* combo = new GUI::CComboBox(nullptr);
    combo->addItems({"a", "b", "c"});
    layout->addWidget(focusHolder);
    layout->addWidget(combo);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    focusHolder->setFocus();
    // Focus may arrive only after the event loop has run, so the check is repeated until it holds
    // or times out.
    QTRY_VERIFY(focusHolder->hasFocus());

    // An ignored wheel event goes on to the parent, which scrolls the dock.
    auto wheel = [&] {
        // Sends one wheel notch downwards (-120) straight to the combo box and returns whether it
        // was accepted.
        const QPoint pos = combo->rect().center();
        QWheelEvent event(pos, combo->mapToGlobal(pos), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(combo, &event);
        return event.isAccepted();
    };
    EXPECT_FALSE(wheel());
    EXPECT_EQ(combo->currentIndex(), 0);

    combo->setFocus();
    QTRY_VERIFY(combo->hasFocus());
    EXPECT_TRUE(wheel());
    // One notch down moves from index 0 to 1.
    EXPECT_EQ(combo->currentIndex(), 1);
}

TEST(CComboBox, ListCloseAndContextMenu)
{
    GUI::CComboBox combo(nullptr);
    combo.addItems({"a", "b", "c"});
    combo.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&combo));
    QSignalSpy closed(&combo, &GUI::CComboBox::SigListClosed);
    QSignalSpy menu(&combo, &GUI::CComboBox::SigContextMenu);

    // The list must be open before visualRect() is asked, so that the item rectangles come from a
    // list that has been laid out.
    combo.showPopup();
    QAbstractItemView* view = combo.view();
    const QRect second = view->visualRect(combo.model()->index(1, 0));
    // The position is in the coordinates of the list's viewport. The handler turns it into a row
    // and sends that as the signal's first argument, here 1 for "b".
    combo.OnContextMenu(second.center());
    ASSERT_EQ(menu.count(), 1);
    EXPECT_EQ(menu.at(0).at(0).toInt(), 1);
    // A right release on an item is swallowed: the list stays open, the item is not chosen.
    QTest::mouseRelease(view->viewport(), Qt::RightButton, Qt::NoModifier, second.center());
    EXPECT_EQ(combo.currentIndex(), 0);
    // Below the last item: nothing.
    combo.OnContextMenu(QPoint(2, view->viewport()->height() + 50));
    EXPECT_EQ(menu.count(), 1);

    combo.hidePopup();
    EXPECT_EQ(closed.count(), 1);
    // Hiding a list that is already closed sends no second signal, so SigListClosed stands for one
    // real closing.
    combo.hidePopup();
    EXPECT_EQ(closed.count(), 1);
}

// The list's right-click handling is attached when the list first opens; opening it again neither
// attaches it twice (one request, one signal) nor loses it.
TEST(CComboBox, ListContextMenuIsAttachedOnceAcrossOpenings)
{
    GUI::CComboBox combo(nullptr);
    combo.addItems({"a", "b", "c"});
    combo.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&combo));
    QSignalSpy menu(&combo, &GUI::CComboBox::SigContextMenu);
    // The spy is not cleared between rounds, so its count must equal the round number. A second
    // connection would make it run ahead, a lost one would leave it behind.
    for (int opening = 1; opening <= 3; ++opening) {
        combo.showPopup();
        QAbstractItemView* view = combo.view();
        EXPECT_EQ(view->contextMenuPolicy(), Qt::CustomContextMenu);
        const QPoint second = view->visualRect(combo.model()->index(1, 0)).center();
        // The view's own signal is emitted instead of calling OnContextMenu directly, so the
        // connection between list and combo box is what gets tested.
        emit view->customContextMenuRequested(second);
        EXPECT_EQ(menu.count(), opening) << "opening " << opening;
        // The swallowing of right releases must also survive reopening. If it were lost, the
        // release could choose row 1.
        QTest::mouseRelease(view->viewport(), Qt::RightButton, Qt::NoModifier, second);
        EXPECT_EQ(combo.currentIndex(), 0);
        // Closing here makes the next showPopup a real opening.
        combo.hidePopup();
    }
}

TEST(CComboBox, UpDownCanBeConsumed)
{
    GUI::CComboBox combo(nullptr);
    combo.addItems({"a", "b", "c"});
    combo.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&combo));
    QTest::keyClick(&combo, Qt::Key_Down);
    EXPECT_EQ(combo.currentIndex(), 1);
    // From here on Up and Down no longer change the selection: the second Down leaves index 1,
    // although index 2 exists.
    combo.SetPassUpDown(false);
    QTest::keyClick(&combo, Qt::Key_Down);
    EXPECT_EQ(combo.currentIndex(), 1);
}

TEST(CComboBox, HighlightsTheCurrentItemInTheSelectionColour)
{
    kit_test::StyleScope style(3);
    // The second argument switches on the highlighting of the current item.
    GUI::CComboBox combo(nullptr, true);
    combo.addItems({"a", "b", "c"});
    combo.setCurrentIndex(2);
    const QColor selection = GUI::StyleColorOf("STYLE_SELECTCOLOR");
    EXPECT_EQ(combo.itemData(2, Qt::ForegroundRole).value<QColor>(), selection);
    // Other items have no foreground entry at all, so they keep the palette's text colour. When
    // the selection moves, the entry on the old item is removed, not overwritten.
    EXPECT_FALSE(combo.itemData(0, Qt::ForegroundRole).isValid());
    combo.setCurrentIndex(0);
    EXPECT_FALSE(combo.itemData(2, Qt::ForegroundRole).isValid());
    EXPECT_EQ(combo.itemData(0, Qt::ForegroundRole).value<QColor>(), selection);
}

TEST(ComboHelpers, SilentIndexAndSelectableItems)
{
    GUI::CComboBox combo(nullptr);
    combo.addItems({"a", "b", "c"});
    // Created after addItems, because filling an empty combo box already moves the index from -1
    // to 0 and would be counted. qOverload picks the int version of the signal.
    QSignalSpy changed(&combo, qOverload<int>(&QComboBox::currentIndexChanged));

    // Valid indexes are 0 to 2, so 3 is the first one out of range. It is ignored and the
    // selection stays.
    GUI::SetComboIndexSilent(&combo, 3, true);  // index equal to the count
    EXPECT_EQ(combo.currentIndex(), 0);
    GUI::SetComboIndexSilent(&combo, 1, true);
    EXPECT_EQ(combo.currentIndex(), 1);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_FALSE(combo.signalsBlocked());
    // The helper must put back the blocking state it found, not simply unblock. Otherwise a
    // caller's own blocking would end too early.
    combo.blockSignals(true);
    GUI::SetComboIndexSilent(&combo, 2, true);
    EXPECT_TRUE(combo.signalsBlocked()) << "blocking that was on before stays on";
    combo.blockSignals(false);
    // Not silent: the move from 2 to 0 is the first change the spy sees, so the count is 1.
    GUI::SetComboIndexSilent(&combo, 0, false);
    EXPECT_EQ(changed.count(), 1);

    EXPECT_EQ(GUI::CountSelectableComboItems(&combo), 3);
    // An item that cannot be selected is shown in italics. Making it selectable again removes the
    // font entry instead of setting an upright font.
    GUI::SetComboItemSelectable(&combo, 2, false);
    EXPECT_EQ(GUI::CountSelectableComboItems(&combo), 2);
    EXPECT_TRUE(combo.itemData(2, Qt::FontRole).value<QFont>().italic());
    EXPECT_FALSE(combo.itemData(1, Qt::FontRole).isValid());
    GUI::SetComboItemSelectable(&combo, 2, true);
    EXPECT_FALSE(combo.itemData(2, Qt::FontRole).isValid());
    EXPECT_EQ(GUI::CountSelectableComboItems(&combo), 3);
}

TEST(ComboHelpers, FindIndexByDataSkipsItemsWithoutData)
{
    // An empty combo box and a null pointer both give -1, the same answer as for a value that is
    // not found.
    QComboBox empty;
    EXPECT_EQ(GUI::FindComboBoxIndexByData(&empty, 0), -1);
    EXPECT_EQ(GUI::FindComboBoxIndexByData(nullptr, 0), -1);

    QComboBox combo;
    combo.addItem("no data");                 // 0: skipped, though no data would read as 0
    combo.addItem("seven", 7);                // 1
    combo.insertSeparator(2);                 // 2
    combo.addItem("zero", 0);                 // 3
    combo.addItem("seven again", 7);          // 4
    combo.addItem("text", QStringLiteral("x"));  // 5: does not convert
    combo.addItem("negative", -3);            // 6
    // 7 occurs at 1 and 4, and the first match wins. 0 must give 3: the plain item at 0 and the
    // separator at 2 have no data and are skipped. 5 occurs nowhere and gives -1.
    const struct {
        int value, index;
    } cases[] = {{7, 1}, {0, 3}, {-3, 6}, {5, -1}};
    for (const auto& c : cases) EXPECT_EQ(GUI::FindComboBoxIndexByData(&combo, c.value), c.index) << c.value;
}
