#pragma once
// The benchmark window: it animates a panorama test image through six timed phases of image operators,
// shows every processed frame on a speedometer whose needle follows the frame rate, and writes the
// measured Megapixel/Sekunde per phase and, after 25 seconds, a point score with a star rating.
//
// The phases follow the wall time since the window was shown (Helper::ClockMs): phases 1 to 5 last five
// seconds each and are measured, phase 6 is an endless closing animation. One tick runs on the GUI
// thread from a 1 ms timer and holds the engine run lock, since it changes global engine settings for
// its duration; nothing is written to disk.
#include <QImage>
#include <QLabel>
#include <QDate>
#include <QString>
#include <cstdint>
#include <functional>

#include "gui/kit/dialogs.h"

class QComboBox;
class QPushButton;
class QTextBrowser;
class QTimer;
struct MP_Params;

// The frame view with the speedometer dial and needle in its top-left corner.
class benchmarkQLabel : public QLabel {
    Q_OBJECT
public:
    explicit benchmarkQLabel(QWidget* parent);

    // The needle's aim for a tick time in milliseconds: 10 log(1000 / time + 1) / log(1.35) - 120 degrees;
    // a time of zero or less counts as 0.001 ms.
    static float TargetAngle(float frameTimeMs);
    // Red at -120 degrees and below, yellow at 0, green from +120 on.
    static QColor NeedleColour(float angle);
    // One easing step of the drawn angle towards the aim (once per paint).
    void stepNeedle();

    float m_fFrameTime;     // last tick time in milliseconds
    QImage m_TachoImage;    // the dial
    float m_fTargetAngle;   // degrees
    float m_fAngle;         // degrees, as drawn

protected:
    void paintEvent(QPaintEvent* event) override;
};

class HDRBenchmarkWindow : public HDRInfoDialog {
    Q_OBJECT
public:
    explicit HDRBenchmarkWindow(QWidget* parent = nullptr);
    ~HDRBenchmarkWindow() override;

    static constexpr int kViewSize = 768;
    // Rebuilds the result text from the measurements and shows it; the first final text reports the
    // finish and the point range.
    void updateResultText();
    // Speed of a measured phase from its tick count and time sum; 0 without ticks.
    static float PhaseSpeed(float ticks, float sumMs);
    // The rating of a point score: its text (" (3/5)") and the five star images' names, left to right.
    static QString StarText(float points, QStringList* images = nullptr);
    // The usage event of a point score's range ("0590_Benchmark_to07500pts").
    static QString PointsEvent(float points);
    // The date of the result in the language's long form ("Friday, 18 December 2026").
    static QString DateText(const QDate& date);

    // Stand-ins (tests): the operator run (kernel name, 768 x 768 image in place, record), the usage
    // events and the two texts of the system line; null restores the engine, the main window's hook and
    // its texts.
    using KernelRunner = std::function<void(const char* kernel, unsigned short* image, MP_Params* params)>;
    static void SetKernelRunner(KernelRunner runner);
    using UsageEventSink = std::function<void(const QString& key)>;
    static void SetUsageEventSink(UsageEventSink sink);
    using SystemTexts = std::function<void(QString* system, QString* openCL)>;
    static void SetSystemTexts(SystemTexts texts);

    benchmarkQLabel* m_pSpeedometerLabel = nullptr;
    QComboBox* m_pTextSizeComboBox = nullptr;
    QTextBrowser* m_pResultBrowser = nullptr;
    QPushButton* m_pExitButton = nullptr;
    uint16_t* m_pWorkImage = nullptr;    // 768 x 768 interleaved 16-bit RGB
    uint8_t* m_pDisplayImage = nullptr;  // 768 x 768 32-bit display pixels
    double m_dStartTime = 0.0;
    double m_dElapsedTime = 0.0;
    QTimer* m_pTimer = nullptr;
    float m_fTimerInterval = 1.0f;
    float m_fViewX = 0.0f;
    float m_fViewTargetX = 0.0f;
    QImage m_TestImage;
    QString m_sResultHtml;
    bool m_bFinished = false;
    float m_fPhaseStats[5][2] = {};  // per measured phase: tick count, time sum in ms

public slots:
    void textSizeComboBoxChanged(int);
    void exitClicked();
    void done(int r) override;
    void SetGeometryToParams(MP_Params* params, qint32 block, float a, float b, float c, float d, float e, float f,
                             float g, float h);
    // One tick.
    void calcView();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void reportUsageEvent(const QString& key);
    // Copies the 768-pixel view at m_fViewX of the test image into the working image.
    void copyView();
    // Runs one operator of the tick on the working image.
    void runKernel(const char* kernel, MP_Params* params);
};
