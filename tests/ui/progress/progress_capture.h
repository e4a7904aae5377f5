#pragma once
// Test support for the progress service: every message the active progress hands to its window, and a
// user who presses Continue once the error prompt is on screen.
#include <QMutex>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <utility>
#include <vector>

#include "ui/progress/progress.h"
#include "ui/progress/progress_window.h"

namespace progress_test {

// Messages with the overall fraction, in the order they were posted, from any thread.
class Capture {
public:
    explicit Capture(HDRProgressThread* progress)
    {
        m_Connection = QObject::connect(
            progress, &HDRProgressThread::sendMessage, progress,
            [this](SMessage message, f32 fraction) {
                QMutexLocker lock(&m_Mutex);
                m_Got.emplace_back(std::move(message), fraction);
            },
            Qt::DirectConnection);
    }
    // The progress may post after the capture is gone (its end posts the error prompt).
    ~Capture() { QObject::disconnect(m_Connection); }
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    std::vector<std::pair<SMessage, float>> Got()
    {
        QMutexLocker lock(&m_Mutex);
        return m_Got;
    }
    float LastFraction()
    {
        const auto got = Got();
        return got.empty() ? -1.0f : got.back().second;
    }
    size_t Count() { return Got().size(); }

private:
    QMetaObject::Connection m_Connection;
    QMutex m_Mutex;
    std::vector<std::pair<SMessage, float>> m_Got;
};

// Waits for the error prompt of the progress's window, keeps the log, presses Continue. Create it before
// the progress (it must outlive the progress's end, where the waiting happens); Arm it once the window
// exists. A failsafe presses Continue after ten seconds so that a broken hold fails instead of hanging.
class ContinueWhenPrompted {
public:
    void Arm(HDRProgressThread& progress)
    {
        HDRProgressWindow* window = progress.window();
        QObject::connect(&m_Timer, &QTimer::timeout, window, [this, window, &progress] {
            if (!window->isVisible() || !window->continueButton()->isVisible()) return;
            m_strLog = window->log()->toPlainText();
            if (!m_strLog.contains("Protokoll")) return;
            m_bHeld = progress.isRunning();
            m_Timer.stop();
            window->continueButton()->click();
        });
        m_Timer.start(10);
        QTimer::singleShot(10000, window, [window] { window->continueButton()->click(); });
    }
    bool Held() const { return m_bHeld; }
    const QString& Log() const { return m_strLog; }

private:
    QTimer m_Timer;
    bool m_bHeld = false;
    QString m_strLog;
};

}  // namespace progress_test
