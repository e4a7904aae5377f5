#pragma once
// Input as the window system delivers it, for the kit's focus and wheel rules.
#include <QApplication>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>
#include <QtTest/qtestspontaneevent.h>

namespace kit_test {

// A window that counts the wheel events its children let through (a dock's scroll area).
class ScrollHost : public QWidget {
public:
    int wheels = 0;

protected:
    void wheelEvent(QWheelEvent* event) override
    {
        ++wheels;
        event->accept();
    }
};

// One wheel notch per step at the widget's centre. Spontaneous, as from the window system: only then
// does an ignored wheel event travel on to the parent.
inline void Wheel(QWidget* target, int steps)
{
    const QPoint at(target->width() / 2, target->height() / 2);
    QWheelEvent event(at, target->mapToGlobal(at), QPoint(), QPoint(0, 120 * steps), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&event);
    qApp->notify(target, &event);  // sendEvent would clear the spontaneous mark
}

// Shows the window and waits until it is active, so that focus requests take effect.
inline bool ShowActive(QWidget* window)
{
    window->show();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

}  // namespace kit_test
