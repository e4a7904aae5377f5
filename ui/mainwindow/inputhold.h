#pragma once
// Input held from a window while it does a short piece of work in the event loop.

#include <QCoreApplication>
#include <QDockWidget>
#include <QEvent>
#include <QObject>
#include <QWidget>

// While it lives (a clip's frame becoming the series, say), the window and its docks take no input: clicks,
// keys, shortcuts, wheel turns and drops made meanwhile are dropped, as a disabled window drops them.
// Disabling the window itself would restyle every widget in it twice for work that takes a fraction of a
// second.
class CInputHold : public QObject {
public:
    explicit CInputHold(QWidget* window) : m_pWindow(window) { QCoreApplication::instance()->installEventFilter(this); }
    ~CInputHold() override { QCoreApplication::instance()->removeEventFilter(this); }
    CInputHold(const CInputHold&) = delete;
    CInputHold& operator=(const CInputHold&) = delete;

    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Shortcut:
        case QEvent::ShortcutOverride:
            return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
            return InWindow(receiver);
        default:
            return false;
        }
    }

private:
    // Floating docks are windows of their own and still belong to the main window; a dialog the load opens
    // over it (a message, a question) takes its input as usual.
    bool InWindow(const QObject* receiver) const
    {
        for (const QObject* o = receiver; o != nullptr; o = o->parent()) {
            if (o == m_pWindow) return true;
            const auto* widget = qobject_cast<const QWidget*>(o);
            if (widget != nullptr && widget->isWindow() && qobject_cast<const QDockWidget*>(widget) == nullptr)
                return false;
        }
        return false;
    }
    QWidget* m_pWindow;
};
