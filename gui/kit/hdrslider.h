#pragma once
// The program's slider of the docks, the parameter pages, the preview's zoom and the sequence player: a
// top row of texts around a spin box above a horizontal slider. It keeps a default value that a second
// press on the handle within 200 ms restores, snaps values to a round step, picks its single step from
// the range, can paint its groove as a gradient, and tells a changed value (valueUpdated) apart from a
// drag in progress (controlUpdated) and a finished gesture or entry (controlFinished).
//
// A radius slider (m_bIsRadius) follows the engine's unit kernel multiplier: its range maximum becomes
// round(multiplier x 2 x the given maximum) at every paint, the handle keeping its relative position, and
// it drives the preview's radius overlay.
#include <QAbstractSlider>
#include <QSlider>
#include <QString>
#include <climits>
#include <functional>

class QLabel;
class QSpacerItem;

namespace GUI {
class CSpinBox;
}

// The visible slider inside HDRSlider: jumps to a click on its groove, takes keys at most every 100 ms
// and the wheel only while focused.
class _QSlider : public QSlider {
    Q_OBJECT
public:
    explicit _QSlider(QWidget* parent);
    void setKeyInterval(double ms) { m_dKeyInterval = ms; }  // the shortest time between two accepted keys

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    double m_dKeyInterval = 100.0;  // ms
    double m_dLastKeyTime = 0.0;    // clock of the last accepted key; 0: none yet
};

class HDRSlider : public QAbstractSlider {
    Q_OBJECT
public:
    // The full form. A single step of 5 picks the step from the range; a round step of 0 means 1. Gradient
    // stops of at most one character mean none.
    HDRSlider(QWidget* parent, const QString& title, const QString& leftText, const QString& rightText,
              const QString& unitText, int minimum, int maximum, int singleStep, int roundStep, bool tracking,
              const QString& gradientStops, bool centred);
    // Range 0..100, automatic step, unit "%", no gradient.
    HDRSlider(QWidget* parent, const QString& title, const QString& leftText, const QString& rightText,
              bool centred);
    // A bare slider with its two end texts; title, spin box and unit are hidden.
    HDRSlider(QWidget* parent, const QString& leftText, const QString& rightText);

    // Snaps to the round step and sets the control, the spin box and the slider, each silently.
    void setValueSilent(int value);
    // (value - minimum) / (maximum - minimum), not clamped.
    float valueRel() const;
    // The same clamped to 0..1; 0 for an empty range.
    float valueRelClamped() const;
    // minimum + trunc((maximum - minimum + 1) x clamp(x, 0, 1)).
    void setValueRel(float x);
    // The same, and the slider's present value counts as reported.
    void setValueRelKeepLast(float x);
    // minimum + round((maximum - minimum) x x), clamped.
    void setValueRelRounded(float x);
    void setDefault(int value);
    void setDefaultRel(float x);
    void setDefaultRelRounded(float x);
    float defaultRel() const;
    int defaultValue() const { return m_iDefault; }
    // Restores the default; the next slider event reports it as a change.
    void resetToDefault();
    void setEnabledSilent(bool enabled);
    // Arrowless spin box; while disabled its number is drawn in its own background colour.
    void refreshSpinBoxLook();
    void setGrooveGradient(const QString& stops);
    void setSpinBoxVisible(bool visible);
    void setTitle(const QString& title);
    int roundStep() const { return m_iRoundStep; }
    const QString& getTitle() const { return m_strTitle; }
    const QString& getUnit() const { return m_strUnit; }

    GUI::CSpinBox* spinBox() const { return m_pSpinBox; }
    QSlider* innerSlider() const { return m_pSlider; }
    void setKeyInterval(double ms) { m_pSlider->setKeyInterval(ms); }

    // Where a radius slider sends its title for the preview's radius caption (the main window installs
    // one that forwards to its central view).
    using RadiusCaptionSink = std::function<void(const QString&)>;
    static void setRadiusCaptionSink(RadiusCaptionSink sink);

    bool m_bTracking;
    bool m_bResetOnDoubleClick = true;
    bool m_bIsRadius = false;

signals:
    void valueUpdated();
    void controlUpdated();
    void controlFinished();

public slots:
    void spinboxUpdated();
    void sliderUpdated();
    void sliderClicked();
    void updateSpinBoxValue(int value);

protected:
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    enum EForm { eFULL, eBARE };
    void Build(const QString& title, const QString& leftText, const QString& rightText, const QString& unitText,
               int minimum, int maximum, int singleStep, int roundStep, const QString& gradientStops, bool centred,
               EForm form);
    void FollowKernelMultiplier();

    GUI::CSpinBox* m_pSpinBox = nullptr;
    _QSlider* m_pSlider = nullptr;
    bool m_bStyled = false;
    double m_dLastPressTime = 0.0;
    int m_iDefault = 0;
    int m_iRoundStep = 1;
    QLabel* m_pLeftLabel = nullptr;
    QLabel* m_pRightLabel = nullptr;
    QLabel* m_pTitleLabel = nullptr;
    QLabel* m_pUnitLabel = nullptr;
    QString m_strTitle;
    QString m_strUnit;
    QSpacerItem* m_pLeftSpacer = nullptr;
    QSpacerItem* m_pRightSpacer = nullptr;
    int m_iRangeMinimum = 0;
    int m_iRangeMaximum = 0;
    int m_iLastValue = INT_MAX;  // none reported yet
    int m_iTitleFontSize = 12;
    int m_iUnitFontSize = 10;
    int m_iLeftFontSize = 9;
    int m_iRightFontSize = 9;
};

// The single step a step argument of 5 selects for a range.
int HDRSliderAutoStep(int minimum, int maximum);
