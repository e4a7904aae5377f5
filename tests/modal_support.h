#pragma once
// Acting on a modal dialog from inside its own event loop: the action runs once the dialog (or message
// box) is the active modal widget, so a test can answer a question the code under test asks.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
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

}  // namespace test_support
