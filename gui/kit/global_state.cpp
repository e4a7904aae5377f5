#include "gui/kit/global_state.h"

#include <QCoreApplication>
#include <QEvent>

namespace global_state {

CGlobalState* current = nullptr;  // owned

}  // namespace global_state

void CGlobalState::Install(IGlobalStateReceiver* receiver)
{
    Remove();
    if (receiver == nullptr) return;
    global_state::current = new CGlobalState(receiver);
    receiver->Activated();
    if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(global_state::current);
}

void CGlobalState::Remove()
{
    delete global_state::current;  // a deleted filter stops acting with it
    global_state::current = nullptr;
}

CGlobalState* CGlobalState::Current()
{
    return global_state::current;
}

bool CGlobalState::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Drop:
        break;
    default:
        return QObject::eventFilter(watched, event);
    }
    // The receiver may start or end a mode itself while it tests: after the test only the current state
    // is touched, never this one.
    if (!m_pReceiver->TestEvent(watched, event)) return true;
    if (global_state::current != nullptr) {
        global_state::current->m_pReceiver->Released();
        if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(global_state::current);
    }
    return false;
}
