// Push buttons, the context-menu button, the marking check box and the exclusive button group.
#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QHoverEvent>
#include <QPixmap>
#include <QSignalSpy>
#include <climits>

#include "gui/kit/buttons.h"
#include "kit_test_support.h"

using kit_test::StyleScope;

namespace {

QIcon SolidIcon(Qt::GlobalColor color)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(color);
    return QIcon(pixmap);
}

struct Group {
    explicit Group(bool allowNone) : group(allowNone)
    {
        for (int i = 0; i < 3; ++i) {
            buttons[i].setCheckable(true);
            group.AddButton(&buttons[i], 10 + i);
        }
    }
    int CheckedCount() const
    {
        int n = 0;
        for (const auto& b : buttons) n += b.isChecked() ? 1 : 0;
        return n;
    }
    GUI::CPushButton buttons[3];
    GUI::CButtonGroup group;
};

}  // namespace

TEST(CButtonGroup, KeepsExactlyOneButtonChecked)
{
    Group g(false);
    QSignalSpy pressed(&g.group, &GUI::CButtonGroup::SigButtonPressed);

    g.buttons[1].click();
    EXPECT_EQ(g.CheckedCount(), 1);
    EXPECT_EQ(g.group.CheckedId(), 11);
    g.buttons[2].click();
    EXPECT_EQ(g.CheckedCount(), 1);
    EXPECT_EQ(g.group.CheckedId(), 12);
    ASSERT_EQ(pressed.count(), 2);
    EXPECT_EQ(pressed.at(0).at(0).toInt(), 11);
    EXPECT_EQ(pressed.at(1).at(0).toInt(), 12);

    // Clicking the checked button would uncheck it: it stays checked and nothing is emitted.
    g.buttons[2].click();
    EXPECT_TRUE(g.buttons[2].isChecked());
    EXPECT_EQ(g.CheckedCount(), 1);
    EXPECT_EQ(pressed.count(), 2);
}

TEST(CButtonGroup, AllowNoneLetsTheCheckedButtonGo)
{
    Group g(true);
    QSignalSpy pressed(&g.group, &GUI::CButtonGroup::SigButtonPressed);
    g.buttons[0].click();
    g.buttons[0].click();
    EXPECT_EQ(g.CheckedCount(), 0);
    ASSERT_EQ(pressed.count(), 2);
    EXPECT_EQ(pressed.at(1).at(0).toInt(), -1);
}

TEST(CButtonGroup, SetCheckedAndIgnoredEntries)
{
    Group g(false);
    QSignalSpy pressed(&g.group, &GUI::CButtonGroup::SigButtonPressed);
    g.group.SetChecked(12, true);
    EXPECT_EQ(g.group.CheckedId(), 12);
    EXPECT_EQ(pressed.count(), 0);
    g.group.SetChecked(10, false);
    EXPECT_EQ(g.group.CheckedId(), 10);
    EXPECT_EQ(g.CheckedCount(), 1);
    ASSERT_EQ(pressed.count(), 1);
    g.group.SetChecked(99, false);  // unknown id: nothing checked, still reported
    EXPECT_EQ(g.CheckedCount(), 0);
    EXPECT_EQ(pressed.last().at(0).toInt(), 99);

    GUI::CPushButton extra;
    extra.setCheckable(true);
    g.group.AddButton(&extra, 11);         // id in use
    g.group.AddButton(&g.buttons[0], 50);  // button in the group
    g.group.AddButton(nullptr, 51);
    g.group.AddButton(&extra, -1);
    EXPECT_EQ(g.group.Count(), 3);
    g.group.SetChecked(10, true);
    extra.click();  // not a member: the group does not react
    EXPECT_EQ(g.group.CheckedId(), 10);
    EXPECT_TRUE(extra.isChecked());
    g.group.SetEnabled(false);
    EXPECT_FALSE(g.buttons[1].isEnabled());
}

TEST(CCheckBox, UserTogglesAndSilentSetsOfTheValueSignal)
{
    GUI::CCheckBox box(QStringLiteral("Box"));
    QSignalSpy changed(&box, &GUI::CCheckBox::SigValueChanged);
    box.click();
    EXPECT_EQ(changed.count(), 1);
    box.SetChecked(true, false);  // no change: nothing to report
    EXPECT_EQ(changed.count(), 1);
    box.SetChecked(false, false);
    EXPECT_EQ(changed.count(), 2);

    // A silent set updates the last state, so toggling back afterwards is a change again.
    box.SetChecked(true, true);
    EXPECT_EQ(changed.count(), 2);
    box.click();
    EXPECT_FALSE(box.isChecked());
    EXPECT_EQ(changed.count(), 3);
}

TEST(CCheckBox, MarksTheIndicatorWhileOffItsReference)
{
    GUI::CCheckBox box;
    box.SetMarkingEnabled(true);
    box.SetReferenceState(false);
    GUI::SetButtonColor(&box, QColor(0x12, 0x34, 0x56));
    box.SetChecked(true, true);
    EXPECT_EQ(box.styleSheet(), QStringLiteral("QCheckBox::indicator:checked { background: #123456; }"
                                               "QCheckBox::indicator:unchecked { background: #123456; }"));
    EXPECT_FALSE(box.IsAtReference());
    box.click();
    EXPECT_TRUE(box.styleSheet().isEmpty());
    EXPECT_TRUE(box.IsAtReference());
    box.SetMarkingEnabled(false);
    EXPECT_FALSE(box.IsAtReference());
}

TEST(CPushButton, PadsTheTextOfIconButtonsOnce)
{
    GUI::CPushButton withIcon(SolidIcon(Qt::red), QStringLiteral("OK"));
    GUI::CPushButton padded(SolidIcon(Qt::red), QStringLiteral("  Go"));
    GUI::CPushButton plain(QStringLiteral("OK"));
    for (QWidget* w : {static_cast<QWidget*>(&withIcon), static_cast<QWidget*>(&padded), static_cast<QWidget*>(&plain)})
        w->show();
    EXPECT_EQ(withIcon.text(), QStringLiteral("  OK"));
    EXPECT_EQ(padded.text(), QStringLiteral("  Go"));
    EXPECT_EQ(plain.text(), QStringLiteral("OK"));
    withIcon.hide();
    withIcon.show();
    EXPECT_EQ(withIcon.text(), QStringLiteral("  OK"));
    EXPECT_FALSE(withIcon.isDefault());
    EXPECT_FALSE(withIcon.autoDefault());
}

TEST(CPushButton, ShowsTheDisabledIconWhileDisabled)
{
    GUI::CPushButton button;
    const QIcon normal = SolidIcon(Qt::green);
    const QIcon disabled = SolidIcon(Qt::gray);
    GUI::SetIcons(&button, normal, disabled);
    EXPECT_EQ(button.GetTag(), INT_MIN);
    button.show();
    EXPECT_EQ(button.icon().cacheKey(), normal.cacheKey());
    button.setEnabled(false);
    EXPECT_EQ(button.icon().cacheKey(), disabled.cacheKey());
    button.setEnabled(true);
    EXPECT_EQ(button.icon().cacheKey(), normal.cacheKey());
}

TEST(CPushButton, MarkingReplacesTheStyleUntilTheNextShow)
{
    StyleScope style(0);
    GUI::CPushButton button(QStringLiteral("Apply"));
    button.ApplyStyle();
    EXPECT_TRUE(button.styleSheet().contains(QStringLiteral("#6f8f6f")));  // green: not checkable

    GUI::SetButtonColor(&button, QColor(Qt::blue));
    button.SetMarked(true);
    EXPECT_EQ(button.styleSheet(), QStringLiteral("QPushButton { border: 2px solid #0000ff; }"));
    button.SetMarked(false);
    EXPECT_TRUE(button.styleSheet().isEmpty());
    button.show();  // the applied style comes back with the show
    EXPECT_TRUE(button.styleSheet().contains(QStringLiteral("#6f8f6f")));

    GUI::CPushButton toggle;
    toggle.setCheckable(true);
    toggle.ApplyStyle();
    EXPECT_TRUE(toggle.styleSheet().contains(QStringLiteral("rgb(111, 143, 111)")));

    GUI::CPushButton never;
    never.SetMarked(true);
    never.SetMarked(false);
    never.show();
    EXPECT_TRUE(never.styleSheet().isEmpty());
}

TEST(CPushButton, ReportsHoverOnlyWhileEnabled)
{
    GUI::CPushButton button;
    QSignalSpy enter(&button, &GUI::CPushButton::SigEnter);
    QSignalSpy leave(&button, &GUI::CPushButton::SigLeave);
    QHoverEvent in(QEvent::HoverEnter, QPointF(1, 1), QPointF(1, 1), QPointF(-1, -1));
    QHoverEvent out(QEvent::HoverLeave, QPointF(-1, -1), QPointF(-1, -1), QPointF(1, 1));
    QApplication::sendEvent(&button, &in);
    QApplication::sendEvent(&button, &out);
    EXPECT_EQ(enter.count(), 1);
    EXPECT_EQ(leave.count(), 1);
    button.setEnabled(false);
    QApplication::sendEvent(&button, &in);
    QApplication::sendEvent(&button, &out);
    EXPECT_EQ(enter.count(), 1);
    EXPECT_EQ(leave.count(), 1);
}

TEST(CContextMenuPushButton, AsksForAMenuWithItsId)
{
    GUI::CContextMenuPushButton button;
    QSignalSpy menu(&button, &GUI::CContextMenuPushButton::SigContextMenu);
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 3), QPoint(40, 50));
    QApplication::sendEvent(&button, &event);
    EXPECT_EQ(menu.count(), 0);  // no id yet

    button.SetId(7);
    QApplication::sendEvent(&button, &event);
    ASSERT_EQ(menu.count(), 1);
    EXPECT_EQ(menu.at(0).at(0).toInt(), 7);
    EXPECT_EQ(menu.at(0).at(1).toPoint(), QPoint(40, 50));

    button.SetOnlyWhenChecked(true);
    button.setCheckable(true);
    QApplication::sendEvent(&button, &event);
    EXPECT_EQ(menu.count(), 1);
    button.setChecked(true);
    QApplication::sendEvent(&button, &event);
    EXPECT_EQ(menu.count(), 2);
}

TEST(SetCheckedSilent, BlocksSignalsAndAlwaysUnblocks)
{
    GUI::CCheckBox box;
    QSignalSpy toggled(&box, &QCheckBox::toggled);
    box.blockSignals(true);
    GUI::SetCheckedSilent(&box, true, true);
    EXPECT_TRUE(box.isChecked());
    EXPECT_EQ(toggled.count(), 0);
    EXPECT_FALSE(box.signalsBlocked());
    GUI::SetCheckedSilent(&box, false, false);
    EXPECT_EQ(toggled.count(), 1);
}
