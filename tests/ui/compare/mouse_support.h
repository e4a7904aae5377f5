/*
 * Builds mouse and wheel events by hand and delivers them with sendEvent, which runs the widget's
 * handlers before the call returns, so a test can check the result on its next line. The button
 * helpers go through one function and differ in the event type, the button that caused the event
 * and the set still held.
 */
#pragma once
// Mouse events sent straight to a widget, without a window system in between.
#include <QApplication>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>

namespace compare_test {

inline void Mouse(QWidget* w, QEvent::Type type, QPoint p, Qt::MouseButton button = Qt::NoButton,
                  Qt::MouseButtons buttons = Qt::NoButton)
{
    QMouseEvent event(type, QPointF(p), w->mapToGlobal(QPointF(p)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}
inline void Move(QWidget* w, QPoint p, Qt::MouseButtons held = Qt::NoButton) { Mouse(w, QEvent::MouseMove, p, Qt::NoButton, held); }
inline void Press(QWidget* w, QPoint p) { Mouse(w, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton); }
// The button is named as the cause while the held set is already empty, as Qt reports a release.
inline void Release(QWidget* w, QPoint p) { Mouse(w, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton); }
inline void DoubleClick(QWidget* w, QPoint p)
{
    Mouse(w, QEvent::MouseButtonDblClick, p, Qt::LeftButton, Qt::LeftButton);
}
inline void Wheel(QWidget* w, QPoint p, int delta)
{
    QWheelEvent event(QPointF(p), w->mapToGlobal(QPointF(p)), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &event);
}

}  // namespace compare_test
