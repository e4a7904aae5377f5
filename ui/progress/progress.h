#pragma once
// The progress service of long actions. An action creates an HDRProgressThread as a scoped object; the
// first live one becomes the active progress, owns the progress window and a small thread that only
// shows the window after a delay and, after an error, keeps the action's end waiting until the user
// presses Continue. Later objects created while one is active (nested actions) are inert, and their
// messages go to the active one.
//
// Everything else is static and works on the active progress from any thread: stages are registered,
// texts and fractions posted; the window, which lives on the GUI thread, receives them by queued
// signals. The overall fraction is the weighted mean of the stage fractions, where every stage the
// action announced but has not registered yet counts with weight 1 and fraction 0.
#include <QMetaType>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QWaitCondition>
#include <cstdint>
#include <vector>

#include "gui/base/progress_report.h"

typedef float f32;

// One message from the service to the window.
struct SMessage {
    int32_t code = 0;      // stage code
    QString text;          // log line; empty for a pure progress update
    int32_t value = 0;     // severity: 0 normal, 1 warning, 2 error
    float progress = -1.0f;  // fraction 0..1 reached in the stage; negative: none
};
Q_DECLARE_METATYPE(SMessage)

// The progress-window setting of the options window (its combo box index).
enum EProgressDisplay : int {
    ePROGRESS_NEVER = 0,      // the whole service is off
    ePROGRESS_HALF_SECOND = 1,  // shown after 500 ms
    ePROGRESS_ONE_SECOND = 2,   // shown after 1000 ms
    ePROGRESS_ALWAYS = 3,       // the caller's delay
};

class HDRProgressWindow;

class HDRProgressThread : public QThread {
    Q_OBJECT
public:
    // expectedStages: how many stages the action will register; showDelay in ms.
    HDRProgressThread(int expectedStages, int showDelay);
    ~HDRProgressThread() override;

    // Adds a stage unless the stage list is locked, then sets the lock to the given value.
    static void registerStage(int code, bool lock);
    // The window's title becomes its base title, a blank and the text.
    static void setTitle(const QString& text);
    static void postMessage(int code, const QString& text, int value, float progress);
    static void postText(int code, const QString& text, int value);
    static void postProgress(int code, float progress);
    // The engine's progress hook: always raises the engine's own fraction, then posts the fraction
    // under the code when the code is not negative.
    static void engineProgress(int code, float progress);
    // Makes engineProgress the engine's progress hook unless one is installed.
    static void installEngineHook();
    // Ends the active progress without destroying it (the main window closes).
    static void finishActive();
    // Shows or hides this object's window.
    void hideWindow(bool hide);

    static float stageWeight(int code);

    // The options window's progress-window setting, read afresh by every operation; -1 (the start) means
    // there is no options window yet and counts as on with the caller's delay.
    static void setDisplaySetting(int index);
    static int displaySetting();
    // The options window's combo box items, in index order, and the box's tool-tip key.
    static QStringList displaySettingTexts();
    static QString displaySettingToolTipKey() { return QStringLiteral("tooltip ProgressBar ComboBox"); }

    static HDRProgressThread* active();
    // True while any progress object lives, the inert ones included: a long action runs, whether or not
    // the display is on. GUI thread.
    static bool calculationRunning();
    HDRProgressWindow* window() const { return m_pWindow; }
    int showDelay() const { return m_iShowDelay; }

signals:
    void showWindow();
    void repaintWindow();
    void sendMessage(SMessage message, f32 fraction);
    void updateWindowTitle(QString text);

public slots:
    void continueClicked();

protected:
    void run() override;

private:
    struct SStage {
        int32_t code;
        float fraction;  // highest reported
    };

    SStage* findStage(int code);
    void addStage(int code);
    float overallFraction() const;
    static bool displayOn();
    static void deliverMessage(const SMessage& message);
    static void finish(HDRProgressThread* progress);

    std::vector<SStage> m_Stages;
    int32_t m_iExpectedStages = 0;
    bool m_bStageLock = false;
    QMutex m_Mutex;  // guards the two flags below, pairs with the wait condition
    bool m_bFinished = false;
    bool m_bHold = false;
    int32_t m_iShowDelay = 0;
    QWaitCondition m_Wait;
    HDRProgressWindow* m_pWindow = nullptr;
};
