#pragma once
// Acting on a modal dialog from inside its own event loop: the action runs once the dialog (or message
// box) is the active modal widget, so a test can answer a question the code under test asks.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace test_support {

namespace detail {
inline const ::testing::TestInfo* CurrentTest()
{
    return ::testing::UnitTest::GetInstance()->current_test_info();
}

inline void WatchForModal(std::function<void(QWidget*)> action, QDeadlineTimer deadline,
                          const ::testing::TestInfo* owner)
{
    QTimer::singleShot(10, [action = std::move(action), deadline, owner]() mutable {
        if (CurrentTest() != owner) return;  // the test that set it up is over: never answer another's
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr && modal->isVisible()) {
            action(modal);
            return;
        }
        if (!deadline.hasExpired()) {
            WatchForModal(std::move(action), deadline, owner);
        } else if (modal != nullptr) {
            modal->close();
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
        if (openFor.elapsed() < ModalWatchdogLimitMs()) return;
        QString text;
        if (const auto* box = qobject_cast<QMessageBox*>(modal)) text = box->text();
        ADD_FAILURE() << "a modal window was left open, unanswered: \"" << modal->windowTitle().toStdString()
                      << "\" " << text.toStdString();
        seen = nullptr;
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    });
    timer->start(100);
}

}  // namespace test_support
