#pragma once
// The panorama view: the current result taken as an equirectangular picture (360 degrees across, 180
// down) and shown as a perspective view whose direction and zoom the user steers by dragging and with
// the wheel, or that an automatic tour moves. A timer drives the frames; frames that would not change
// the picture are skipped. The two mouse-direction inverts persist in "panorama.ini" of the per-user
// folder.
#include <QLabel>
#include <QPoint>
#include <QScrollArea>
#include <cstdint>
#include <functional>

#include "gui/kit/dialogs.h"

class QPushButton;
class QTimer;
namespace GUI {
class CPushButton;
}

// Direction, speeds and zoom of the view; one frame of motion at a time. Rates are per 30 ms and scaled
// by the frame period e.
struct SPanoramaMotion {
    static constexpr float kPole = 1.5707963f;

    float yaw = -1.57f, pitch = 0.0f;
    float yawSpeed = 0.003f, pitchSpeed = 0.0f;
    float zoom = 1.3f, targetZoom = 1.0f;
    bool forced = true;
    bool automatic = false;
    int autoCounter = 0;

    void Reset();
    // Nothing moves and nothing is forced: the frame can be skipped.
    bool Idle() const;
    // One frame of period e ms: motion, pole stops, tour or coasting, zoom easing.
    void Step(float e);
    // Mouse offset from the press point (press minus current).
    void Drag(int dx, int dy, bool invertHorizontal, bool invertVertical);
    // Target from the current zoom (not the previous target), within 0.5..5.
    void Wheel(int delta);
};

class panoviewQScrollArea : public QScrollArea {
    Q_OBJECT
public:
    explicit panoviewQScrollArea(QWidget* parent = nullptr) : QScrollArea(parent) {}
    QPoint m_PressPos;
    int m_iPressH = 0, m_iPressV = 0;
    bool m_bPressed = false;

signals:
    void wheelZoom(qint32 delta);
    void cursorDrag(qint32 dx, qint32 dy);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
};

class panoviewQLabel : public QLabel {
    Q_OBJECT
public:
    explicit panoviewQLabel(QWidget* parent = nullptr) : QLabel(parent) {}
    float m_fLastFrameMs = 1000.0f;
};

class HDRPanoramaView : public HDRInfoDialog {
    Q_OBJECT
public:
    // The picture to show: 16-bit RGB with its size, null without one. The main window's current image
    // unless a test installs another.
    using SourceFunction = std::function<const uint16_t*(int& width, int& height)>;

    explicit HDRPanoramaView(QWidget* parent);
    void SetSource(SourceFunction source) { m_Source = std::move(source); }

    SPanoramaMotion& motion() { return m_Motion; }
    bool verticalInvert() const { return m_bVerticalInvert; }
    bool horizontalInvert() const { return m_bHorizontalInvert; }
    QSize viewSize() const { return QSize(m_iViewWidth, m_iViewHeight); }
    float framePeriod() const { return m_fPeriod; }
    panoviewQLabel* pictureLabel() const { return m_pLabel; }
    QPushButton* autoButton() const { return m_pAutoButton; }
    GUI::CPushButton* verticalInvertButton() const { return m_pVerticalInvertButton; }
    GUI::CPushButton* horizontalInvertButton() const { return m_pHorizontalInvertButton; }
    // "panorama.ini" of the per-user folder.
    static QString SettingsPath();

public slots:
    void calcView();
    void resetClicked();
    void mouseVertikalInvertClicked();
    void mouseHorizontalInvertClicked();
    void autoClicked();
    void exitClicked();
    void wheelZoom(qint32 delta);
    void cursorDrag(qint32 dx, qint32 dy);
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ReadSettings();
    void WriteSettings() const;

    panoviewQScrollArea* m_pViewArea = nullptr;
    panoviewQLabel* m_pLabel = nullptr;
    QPushButton* m_pResetButton = nullptr;
    GUI::CPushButton* m_pVerticalInvertButton = nullptr;
    GUI::CPushButton* m_pHorizontalInvertButton = nullptr;
    QPushButton* m_pAutoButton = nullptr;
    QPushButton* m_pExitButton = nullptr;
    QTimer* m_pTimer = nullptr;
    int m_iViewWidth = 0, m_iViewHeight = 0;
    SPanoramaMotion m_Motion;
    bool m_bVerticalInvert = false;
    bool m_bHorizontalInvert = false;
    float m_fPeriod = 1.0f;
    SourceFunction m_Source;
};
