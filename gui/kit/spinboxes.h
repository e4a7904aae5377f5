#pragma once
// The kit's number entries. All of them commit a typed value only on Enter or when the focus leaves
// (keyboard tracking off) and take the mouse wheel only while they have the focus, so that an unfocused
// box lets the surrounding dock scroll. CSpinBoxExt is the arrowless entry of the sliders and colour
// elements: it keeps a reset and a default value, reports its own changes with SigValueChanged and can
// colour its number while the value differs from the default.
#include <QColor>
#include <QDoubleSpinBox>
#include <QFocusEvent>
#include <QSpinBox>
#include <QString>
#include <QWheelEvent>

namespace GUI {

// Up and down buttons of zero size.
QString ArrowlessSpinBoxSheet();

template <class T>
class CSpinBoxBase : public T {
public:
    explicit CSpinBoxBase(QWidget* parent = nullptr) : T(parent) { SetUpSpinBox(this); }

protected:
    void wheelEvent(QWheelEvent* event) override
    {
        if (this->hasFocus())
            T::wheelEvent(event);
        else
            event->ignore();  // goes on to the parent, which scrolls
    }
    void focusInEvent(QFocusEvent* event) override
    {
        this->setFocusPolicy(Qt::WheelFocus);
        T::focusInEvent(event);
    }
    void focusOutEvent(QFocusEvent* event) override
    {
        this->setFocusPolicy(Qt::StrongFocus);
        T::focusOutEvent(event);
    }

    // No context menu, correction to the previous value, keyboard tracking off, strong focus, text on the
    // right, fixed screen-scaled size.
    static void SetUpSpinBox(QAbstractSpinBox* box);
};

class CSpinBox : public CSpinBoxBase<QSpinBox> {
    Q_OBJECT
public:
    explicit CSpinBox(QWidget* parent = nullptr);
};

class CDoubleSpinBox : public CSpinBoxBase<QDoubleSpinBox> {
    Q_OBJECT
public:
    explicit CDoubleSpinBox(QWidget* parent = nullptr);
};

class CSpinBoxExt : public CSpinBoxBase<QSpinBox> {
    Q_OBJECT
public:
    // Reset, default and last value start at the middle of the range (integer halves toward zero).
    CSpinBoxExt(QWidget* parent, int minimum, int maximum);

    // Both clamped into the box's range.
    void SetResetValue(int value);
    void SetDefaultValue(int value);
    void ResetValue(bool silent);
    bool IsAtResetValue() const { return value() == m_iResetValue; }
    void SetHighlightChanges(bool highlight) { m_bHighlightChanges = highlight; }
    // Only with the highlight on.
    bool IsDefault() const { return m_bHighlightChanges && value() == m_iDefaultValue; }
    // Colour and base sheet are used from the next refresh.
    void SetHighlightColor(const QColor& color) { m_HighlightColor = color; }
    void SetBaseStyleSheet(const QString& sheet) { m_strBaseStyleSheet = sheet; }
    // Base sheet, plus the number in the highlight colour while it differs from the default.
    void RefreshStyle();

    int GetResetValue() const { return m_iResetValue; }
    int GetDefaultValue() const { return m_iDefaultValue; }

signals:
    void SigValueChanged();

public slots:
    void ValueChanged();

protected:
    void wheelEvent(QWheelEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    friend bool SetSpinValueSilent(CSpinBoxExt* box, int value, bool silent);

    int m_iResetValue;
    int m_iDefaultValue;
    int m_iLastValue;
    bool m_bHighlightChanges = false;
    QColor m_HighlightColor = QColor(Qt::red);
    QString m_strBaseStyleSheet;
};

// Sets the value (clamped) with the box's signals blocked. False when it equals the current value.
// A value other than the last reported one becomes the last value and, unless silent, is reported with
// SigValueChanged.
bool SetSpinValueSilent(CSpinBoxExt* box, int value, bool silent);

// Sets the value, with the box's signals blocked when block is set; the signals end unblocked whatever
// they were before. Always true.
bool SetDoubleValueSilent(QDoubleSpinBox* box, double value, bool block);

}  // namespace GUI
