#pragma once
// Acting on a modal dialog from inside its own event loop: the action runs once the dialog (or message
// box) is the active modal widget, so a test can answer a question the code under test asks.
#include <gtest/gtest.h>

#include <QApplication>
#include <QColorDialog>
#include <QDeadlineTimer>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <functional>

namespace test_support {

namespace detail {
inline const ::testing::TestInfo* CurrentTest()
{
    return ::testing::UnitTest::GetInstance()->current_test_info();
}

// Watchers of the running test that are still waiting for their modal widget or running their action.
// While one is, a modal widget on screen may be the one it is about to answer.
inline int& ActiveWatchers()
{
    static int count = 0;
    return count;
}

// The modal widget a watcher's action answered last. It is still on screen after the action has returned
// only when the answer did not take (a file dialog that found no name, a button that did not close).
inline QPointer<QWidget>& LastAnswered()
{
    static QPointer<QWidget> answered;
    return answered;
}

// A file dialog takes a name from selectFile into its name field only while that field has no keyboard
// focus, and the field gets the focus when the window system activates the dialog, an event that can come
// before or after the watcher's timer. Taking the focus off first makes the answer land either way.
inline void PrepareForAnswer(QWidget* modal)
{
    if (qobject_cast<QFileDialog*>(modal) == nullptr) return;
    if (QWidget* focus = QApplication::focusWidget(); focus != nullptr && modal->isAncestorOf(focus))
        focus->clearFocus();
}

inline void WatchForModal(std::function<void(QWidget*)> action, QDeadlineTimer deadline,
                          const ::testing::TestInfo* owner)
{
    QTimer::singleShot(10, [action = std::move(action), deadline, owner]() mutable {
        if (CurrentTest() != owner) {  // the test that set it up is over: never answer another's
            --ActiveWatchers();
            return;
        }
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr && modal->isVisible()) {
            PrepareForAnswer(modal);
            QPointer<QWidget> answered = modal;
            action(modal);
            --ActiveWatchers();
            if (answered != nullptr && answered->isVisible()) LastAnswered() = answered;
            return;
        }
        if (!deadline.hasExpired()) {
            WatchForModal(std::move(action), deadline, owner);
        } else {
            --ActiveWatchers();
            if (modal != nullptr) modal->close();
        }
    });
}
}  // namespace detail

// Runs action(modal widget) as soon as a modal widget is shown, watching for a span of wall time: by
// default 20 seconds, so a slow construction before the question (a loaded machine, the sanitizers) still
// gets its answer; a test that checks that no question comes passes a short span in 10 ms steps and then
// waits past it, so the watcher has ended before the variables it writes go out of scope. A dialog still
// open at the end is closed, not left hanging.
inline void WhenModal(std::function<void(QWidget*)> action, int steps = 2000)
{
    ++detail::ActiveWatchers();
    detail::WatchForModal(std::move(action), QDeadlineTimer(10 * steps), detail::CurrentTest());
}

// A modal window that nobody answers would block the test run for good. The watchdog, installed once by
// the test program, fails the running test when the same modal window has been open for the limit, naming
// its title and text, and closes it, so the run goes on.
inline int& ModalWatchdogLimitMs()
{
    static int limitMs = 60000;
    return limitMs;
}

// The shorter limit for a window that nobody is going to answer: no watcher is waiting or acting, and the
// window is a standard question (message box, file, input, colour or font dialog) or one a watcher has
// already answered. Such a window only waits, so a few seconds tell.
inline int& UnansweredModalLimitMs()
{
    static int limitMs = 3000;
    return limitMs;
}

inline bool AwaitsNobody(QWidget* modal)
{
    if (detail::ActiveWatchers() > 0) return false;
    if (modal == detail::LastAnswered()) return true;
    return qobject_cast<QMessageBox*>(modal) != nullptr || qobject_cast<QFileDialog*>(modal) != nullptr ||
           qobject_cast<QInputDialog*>(modal) != nullptr || qobject_cast<QColorDialog*>(modal) != nullptr ||
           qobject_cast<QFontDialog*>(modal) != nullptr;
}

inline void InstallModalWatchdog()
{
    static QPointer<QWidget> seen;
    static QElapsedTimer openFor;
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, [] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible()) {
            seen = nullptr;
            return;
        }
        if (modal != seen) {
            seen = modal;
            openFor.start();
            return;
        }
        const int limit = AwaitsNobody(modal) ? std::min(UnansweredModalLimitMs(), ModalWatchdogLimitMs())
                                              : ModalWatchdogLimitMs();
        if (openFor.elapsed() < limit) return;
        QString text;
        if (const auto* box = qobject_cast<QMessageBox*>(modal)) text = box->text();
        const bool answered = modal == detail::LastAnswered();
        ADD_FAILURE() << (answered ? "a modal window stayed open after the test answered it: \""
                                   : "a modal window was left open, unanswered: \"")
                      << modal->windowTitle().toStdString() << "\" " << text.toStdString();
        seen = nullptr;
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    });
    timer->start(100);
}

}  // namespace test_support
