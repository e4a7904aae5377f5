#pragma once
// The progress service's window: a colour-coded log (hidden until needed), a percentage bar, elapsed and
// estimated remaining time, a waiting icon, and a Continue button after errors or a Stop button for
// cancellable jobs. It stays on top, takes all input of the program while shown and cannot be closed by
// the user. Created, shown and deleted by the active progress; everything reaches it through queued
// signals, so it runs entirely on the GUI thread. It remembers where it was moved, and the next progress
// window of the run opens there.
#include <QRect>
#include <QString>
#include <QWidget>
#include <utility>

#include "ui/progress/progress.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QTextEdit;

namespace GUI {
class CPushButton;
}

class HDRProgressWindow : public QWidget {
    Q_OBJECT
public:
    HDRProgressWindow();

    // Swaps the waiting icon for an enabled Stop button (and shows the log when asked); the caller
    // connects the returned button's clicked() to its own abort slot.
    QPushButton* showAbortButton(bool withLog);
    // The error state at the end of an action: Continue button, error line, log.
    void showErrorPrompt();
    // Sized to the layout; at the remembered placement, else centred on the main window.
    void placeWindow();

    void setBaseTitle(const QString& title) { m_strBaseTitle = title; }
    // Largest severity of the messages received.
    unsigned largestSeverity() const { return m_uLargestSeverity; }
    float overallFraction() const { return m_fOverall; }

    QTextEdit* log() const { return m_pLog; }
    QProgressBar* bar() const { return m_pBar; }
    QPushButton* continueButton() const;
    QPushButton* stopButton() const;
    QLabel* waitingIcon() const { return m_pWaitIcon; }
    QString elapsedText() const;
    QString remainingText() const;

    // The elapsed and the estimated remaining time as texts, for elapsedMs at an overall fraction above 0.
    static std::pair<QString, QString> TimeTexts(double elapsedMs, float fraction);

    // The placements are remembered for the run; this starts over as if no progress window had been
    // shown yet (after the screens changed).
    static void resetPlacement();

public slots:
    void receiveMessage(SMessage message, f32 fraction);
    void updateWindowTitle(QString text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void UpdateTimeTexts();

    QTextEdit* m_pLog = nullptr;
    QProgressBar* m_pBar = nullptr;
    QLabel* m_pElapsedCaption = nullptr;
    QLabel* m_pElapsedValue = nullptr;
    QLabel* m_pRemainingCaption = nullptr;
    QLabel* m_pRemainingValue = nullptr;
    double m_dStartTime = 0.0;  // Helper::ClockMs at construction
    QLabel* m_pWaitIcon = nullptr;
    GUI::CPushButton* m_pContinueButton = nullptr;
    GUI::CPushButton* m_pStopButton = nullptr;
    unsigned m_uLargestSeverity = 0;
    QString m_strBaseTitle;
    float m_fOverall = 0.0f;
};
