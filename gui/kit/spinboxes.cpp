#include "gui/kit/spinboxes.h"

#include <algorithm>

#include "gui/kit/screen.h"

namespace GUI {

QString ArrowlessSpinBoxSheet()
{
    return QStringLiteral(
        "QSpinBox::up-button { width: 0px; height: 0px; } QSpinBox::down-button { width: 0px; height: 0px; }");
}

template <class T>
void CSpinBoxBase<T>::SetUpSpinBox(QAbstractSpinBox* box)
{
    box->setContextMenuPolicy(Qt::NoContextMenu);
    box->setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    box->setKeyboardTracking(false);
    box->setFocusPolicy(Qt::StrongFocus);
    box->setAlignment(Qt::AlignRight);
    box->setFixedWidth(screenScaled(40, 1.0f));
    box->setFixedHeight(screenScaled(22, 1.0f));
}

template class CSpinBoxBase<QSpinBox>;
template class CSpinBoxBase<QDoubleSpinBox>;

CSpinBox::CSpinBox(QWidget* parent) : CSpinBoxBase<QSpinBox>(parent) {}

CDoubleSpinBox::CDoubleSpinBox(QWidget* parent) : CSpinBoxBase<QDoubleSpinBox>(parent) {}

CSpinBoxExt::CSpinBoxExt(QWidget* parent, int minimum, int maximum)
    : CSpinBoxBase<QSpinBox>(parent),
      m_iResetValue((minimum + maximum) / 2),
      m_iDefaultValue((minimum + maximum) / 2),
      m_iLastValue((minimum + maximum) / 2),
      m_strBaseStyleSheet(ArrowlessSpinBoxSheet())
{
    setRange(minimum, maximum);
    setValue((minimum + maximum) / 2);
    setButtonSymbols(QAbstractSpinBox::NoButtons);
    setContextMenuPolicy(Qt::NoContextMenu);
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    setKeyboardTracking(false);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QSpinBox::valueChanged, this, &CSpinBoxExt::ValueChanged);
}

void CSpinBoxExt::SetResetValue(int value) { m_iResetValue = std::clamp(value, minimum(), maximum()); }

void CSpinBoxExt::SetDefaultValue(int value) { m_iDefaultValue = std::clamp(value, minimum(), maximum()); }

void CSpinBoxExt::ResetValue(bool silent)
{
    if (value() != m_iResetValue) SetSpinValueSilent(this, m_iResetValue, silent);
}

void CSpinBoxExt::RefreshStyle()
{
    QString sheet = m_strBaseStyleSheet;
    if (m_bHighlightChanges && value() != m_iDefaultValue)
        sheet += QStringLiteral("QSpinBox { color: COLOR_TAG; }")
                     .replace(QStringLiteral("COLOR_TAG"), m_HighlightColor.name());
    if (sheet != styleSheet()) setStyleSheet(sheet);
}

void CSpinBoxExt::ValueChanged()
{
    if (isVisible()) RefreshStyle();
    if (value() != m_iLastValue) {
        m_iLastValue = value();
        emit SigValueChanged();
    }
}

void CSpinBoxExt::wheelEvent(QWheelEvent* event) { CSpinBoxBase<QSpinBox>::wheelEvent(event); }

void CSpinBoxExt::showEvent(QShowEvent* event)
{
    RefreshStyle();
    QSpinBox::showEvent(event);
}

bool SetSpinValueSilent(CSpinBoxExt* box, int value, bool silent)
{
    value = std::clamp(value, box->minimum(), box->maximum());
    if (value == box->value()) return false;
    const bool wasBlocked = box->blockSignals(true);
    box->setValue(value);
    box->blockSignals(wasBlocked);
    if (value != box->m_iLastValue) {
        box->m_iLastValue = value;
        if (!silent) emit box->SigValueChanged();
    }
    if (box->isVisible()) box->RefreshStyle();
    return true;
}

bool SetDoubleValueSilent(QDoubleSpinBox* box, double value, bool block)
{
    if (block) box->blockSignals(true);
    box->setValue(value);
    if (box->signalsBlocked()) box->blockSignals(false);
    return true;
}

}  // namespace GUI
