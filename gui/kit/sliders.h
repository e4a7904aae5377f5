#pragma once
// The tool windows' slider compound: a top row of texts with an optional arrowless spin box above an
// opacity slider. It keeps an integer value in a fixed range, chooses its single step from the range,
// reports a changed value with SigValueChanged and the end of a gesture with SigControlFinished.
//
// COpacitySlider is the slider inside: a horizontal QSlider painted with an opacity that jumps to a
// click on its groove, restores a reset value on a double click on its handle, steps with the arrow keys
// (ten times with Shift when asked) and can colour its handle while the value differs from a default.
#include <QColor>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QSlider>
#include <QString>
#include <QVBoxLayout>

#include "gui/kit/opacity.h"

namespace GUI {

class CSpinBoxExt;

// New layouts with all margins and the spacing 0.
QVBoxLayout* NewVBoxLayout();
QHBoxLayout* NewHBoxLayout();
QGridLayout* NewGridLayout();

class COpacitySlider : public COpacityBase<QSlider> {
    Q_OBJECT
public:
    COpacitySlider(int minimum, int maximum, QWidget* parent = nullptr);

    // Clamps; false when equal to the current value. Sets it with the slider's signals blocked; a value
    // other than the last reported one becomes the last value and is reported unless silent.
    bool SetValue(int value, bool silent);
    // Both clamped into the range.
    void SetResetValue(int value);
    void SetDefaultValue(int value);
    // Colour stops in style-sheet form ("stop:0 #3f3f3f, stop:1.0 #bfbfbf"); empty removes the gradient.
    void SetGrooveGradient(const QString& stops);
    // The single step, ten times while exactly Shift is held and the tenfold flag is on.
    int StepSize() const;
    void RefreshStyle();

    void SetQuantiseFirstStep(bool on) { m_bQuantiseFirstStep = on; }
    void SetShiftTenfold(bool on) { m_bShiftTenfold = on; }
    void SetHighlightChanges(bool on) { m_bHighlightChanges = on; }
    void SetHandleColor(const QColor& color) { m_HandleColor = color; }
    bool GetHighlightChanges() const { return m_bHighlightChanges; }
    int GetResetValue() const { return m_iResetValue; }
    int GetDefaultValue() const { return m_iDefaultValue; }

signals:
    void SigValueChanged();
    void SigSliderReleased();

public slots:
    void SingleStepMinus();
    void SingleStepPlus();
    void ValueChanged();
    void SliderReleased();

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QRect HandleRect() const;
    QRect GrooveRect() const;
    void UpdateHoveredPart(const QPoint& position);

    bool m_bQuantiseFirstStep = false;
    bool m_bDoubleClickDone = false;
    bool m_bJumped = false;
    bool m_bHighlightChanges = false;
    bool m_bShiftTenfold = false;
    int m_iResetValue;
    int m_iDefaultValue;
    int m_iLastValue;
    // Keys QAbstractSlider handles (page, home, end) are taken at most once per 100 ms; < 0: none yet.
    double m_dLastKeyTime = -1.0;
    int m_iHoveredPart = 0;  // QStyle::SC_SliderHandle while the pointer is over the handle
    QColor m_HandleColor = QColor(Qt::red);
    QString m_strGrooveSheet;
};

class CSlider : public QWidget {
    Q_OBJECT
public:
    // Range 0..100, no spin box, no unit text.
    CSlider(QWidget* parent, const QString& title, const QString& minimumText, const QString& maximumText);
    // With a spin box; a spin-box width above 0 is screen-scaled (factor 1.5) and fixes the box's width.
    // Empty end texts show the range ends as numbers.
    CSlider(QWidget* parent, const QString& title, const QString& minimumText, const QString& maximumText,
            const QString& unitText, int minimum, int maximum, int spinBoxWidth);

    void SetValue(int value, bool silent);
    // Value Helper::LerpInt(minimum, maximum, fraction).
    void SetValueRelSilent(float fraction, bool silent);
    int GetValue() const { return m_iValue; }
    int GetMinimum() const { return m_iMinimum; }
    int GetMaximum() const { return m_iMaximum; }
    void SetResetValue(int value);
    void SetResetValueRel(float fraction);
    void SetDefaultValueRel(float fraction);
    // A step of 0 or less takes AutoStep; then clamped to 1..1000.
    void SetSingleStep(int step);
    int AutoStep() const;
    void SetGrooveGradient(const QString& stops);
    // With a spin box the compound stays opaque.
    void SetOpacity(float opacity);
    void SetControlsEnabled(bool enabled);
    bool IsControlEnabled() const;
    void SetTracking(bool tracking) { m_bTracking = tracking; }
    void TriggerAction(QAbstractSlider::SliderAction action);
    void SetQuantiseFirstStep(bool on);
    void SetShiftTenfold(bool on);
    void SetHighlightChanges(bool on);
    void SetHandleColor(const QColor& color);
    bool IsDefault() const;

    COpacitySlider* Slider() const { return m_pSlider; }
    CSpinBoxExt* SpinBox() const { return m_pSpinBox; }
    COpacityLabel* TitleLabel() const { return m_pTitleLabel; }

signals:
    void SigValueChanged();
    void SigControlFinished();

public slots:
    void SingleStepMinus();
    void SingleStepPlus();
    void SliderUpdated();
    void SpinBoxUpdated();

protected:
    bool event(QEvent* event) override;

private:
    void Build(const QString& title, QString minimumText, QString maximumText, const QString& unitText,
               int spinBoxWidth);
    // Clamps, sets the slider and the spin box, stores the value; true when anything changed.
    bool ApplyValue(int value, bool silent);
    // The report that ends a gesture: a changed value, then the owed finish.
    void ReportFinished();

    int m_iMinimum;
    int m_iMaximum;
    int m_iValue;
    int m_iLastValue;
    bool m_bHasSpinBox;
    bool m_bTracking = false;
    bool m_bFinishPending = false;
    COpacitySlider* m_pSlider = nullptr;
    CSpinBoxExt* m_pSpinBox = nullptr;
    COpacityLabel* m_pMinimumLabel = nullptr;
    COpacityLabel* m_pTitleLabel = nullptr;
    COpacityLabel* m_pMaximumLabel = nullptr;
    COpacityLabel* m_pUnitLabel = nullptr;
};

}  // namespace GUI

namespace Helper {

// The compound's value as a fraction of its range, clamped to 0..1; 0 for an empty range.
float ValueRel(const GUI::CSlider& slider);

}  // namespace Helper
