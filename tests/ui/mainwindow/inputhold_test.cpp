// The input hold of a window at work: presses aimed at the window, its widgets and its floating docks are
// dropped while the hold lives; a dialog opened over the window and other windows still take theirs, and
// everything is delivered again once the hold ends.
#include <gtest/gtest.h>

#include <QDialog>
#include <QDockWidget>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <optional>

#include "ui/mainwindow/inputhold.h"

namespace {

// Counts the mouse presses that reach the object it watches.
class PressCounter : public QObject {
public:
    int presses = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress) ++presses;
        return false;
    }
};

bool pressReaches(QWidget* target)
{
    PressCounter counter;
    target->installEventFilter(&counter);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(target, &press);
    target->removeEventFilter(&counter);
    return counter.presses == 1;
}

TEST(InputHold, DropsTheWindowsInputAndLeavesDialogsAndOtherWindowsTheirs)
{
    QMainWindow window;
    auto* button = new QPushButton(&window);
    window.setCentralWidget(button);
    auto* dock = new QDockWidget(&window);
    auto* dockButton = new QPushButton(dock);
    dock->setWidget(dockButton);
    window.addDockWidget(Qt::LeftDockWidgetArea, dock);
    dock->setFloating(true);
    QDialog dialog(&window);
    auto* dialogButton = new QPushButton(&dialog);
    QWidget other;
    window.show();
    dialog.show();
    other.show();

    struct Case {
        const char* name;
        QWidget* target;
        bool reachesWhileHeld;
    };
    const Case cases[] = {
        {"the window", &window, false},
        {"a widget in the window", button, false},
        {"a widget in a floating dock", dockButton, false},
        {"a dialog over the window", &dialog, true},
        {"a widget in that dialog", dialogButton, true},
        {"another window", &other, true},
    };
    std::optional<CInputHold> hold(std::in_place, &window);
    for (const Case& c : cases) EXPECT_EQ(pressReaches(c.target), c.reachesWhileHeld) << c.name;
    hold.reset();
    for (const Case& c : cases) EXPECT_TRUE(pressReaches(c.target)) << c.name << " after the hold";
}

}  // namespace
