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

inline void WatchForModal(std::function<void(QWidget*)> action, int attempts, QDeadlineTimer deadline,
                          const ::testing::TestInfo* owner)
{
    QTimer::singleShot(10, [action = std::move(action), attempts, deadline, owner]() mutable {
        if (CurrentTest() != owner) return;  // the test that set it up is over: never answer another's
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr && modal->isVisible()) {
            action(modal);
            return;
        }
        const bool goOn = attempts < 0 ? !deadline.hasExpired() : attempts > 0;
        if (goOn) {
            WatchForModal(std::move(action), attempts < 0 ? attempts : attempts - 1, deadline, owner);
        } else if (modal != nullptr) {
            modal->close();
        }
    });
}
}  // namespace detail

// Runs action(modal widget) as soon as a modal widget is shown. By default it watches for 20 seconds of
// wall time, so a slow construction before the question (a loaded machine, the sanitizers) still gets
// its answer; with a count of attempts it watches only that many 10 ms turns of the event loop (for
// tests that check no question comes). A dialog still open at the end is closed, not left hanging.
inline void WhenModal(std::function<void(QWidget*)> action, int attempts = -1)
{
    detail::WatchForModal(std::move(action), attempts, QDeadlineTimer(20000), detail::CurrentTest());
}

}  // namespace test_support
