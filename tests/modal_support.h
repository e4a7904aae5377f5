#pragma once
// Acting on a modal dialog from inside its own event loop: the action runs once the dialog (or message
// box) is the active modal widget, so a test can answer a question the code under test asks.
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace test_support {

// Runs action(modal widget) as soon as a modal widget is shown; gives up after about two seconds, after
// which the dialog would hang the test, so it is closed instead.
inline void WhenModal(std::function<void(QWidget*)> action, int attempts = 200)
{
    QTimer::singleShot(10, [action = std::move(action), attempts]() mutable {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr && modal->isVisible()) {
            action(modal);
            return;
        }
        if (attempts > 0) {
            WhenModal(std::move(action), attempts - 1);
        } else if (modal != nullptr) {
            modal->close();
        }
    });
}

}  // namespace test_support
