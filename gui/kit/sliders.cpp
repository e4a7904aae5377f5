/*
 * Implements a slider that paints with an opacity and the labelled control built around it, with
 * or without a spin box. User input reaches COpacitySlider, which keeps the last reported value
 * and emits SigValueChanged when it differs. CSlider takes that signal, or the spin box's, and
 * hands the value silently to both parts through ApplyValue, so that neither answers the other. It
 * then reports to its own listeners: SigValueChanged for a new value, SigControlFinished when the
 * change is complete. Silent changes also update the last reported values, so they are not
 * announced later.
 */
#include "gui/kit/sliders.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionSlider>
#include <QWheelEvent>
#include <algorithm>
#include <cstdio>

#include "gui/base/clock.h"
#include "gui/base/helpers.h"
#include "gui/kit/screen.h"
#include "gui/kit/spinboxes.h"
#include "gui/kit/style.h"

namespace GUI {

namespace sliders {

// Keys that QAbstractSlider steps by (page, home, end) repeat at most once per this many ms.
constexpr double kKeyRepeatMs = 100.0;

int RoundHalfAway(float v) { return v >= 0.0f ? int(v + 0.5f) : int(v - 0.5f); }

// 0 on a small, 2 on a medium, 4 on a large desktop: what the labels' font sizes grow by.
int FontGrowth()
{
    switch (CurrentScreenClass()) {
    case eSCREEN_LARGE: return 4;
    case eSCREEN_MEDIUM: return 2;
    case eSCREEN_SMALL: break;
    }
    return 0;
}

// The sheet is left pending and takes effect when the label is shown. The growth is fixed here, at
// creation: a size of 9 becomes 13 pixels on a large desktop.
COpacityLabel* NewLabel(const QString& text, int pixelSize, QWidget* parent)
{
    auto* label = new COpacityLabel(text, parent);
    label->SetPendingStyleSheet(QStringLiteral("font: %1px;").arg(pixelSize + FontGrowth()));
    return label;
}

}  // namespace sliders

QVBoxLayout* NewVBoxLayout()
{
    auto* layout = new QVBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

QHBoxLayout* NewHBoxLayout()
{
    auto* layout = new QHBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

QGridLayout* NewGridLayout()
{
    auto* layout = new QGridLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

// ---- COpacitySlider ----

COpacitySlider::COpacitySlider(int minimum, int maximum, QWidget* parent)
    : COpacityBase<QSlider>(Qt::Horizontal, parent),
      m_iResetValue((minimum + maximum) / 2),
      m_iDefaultValue((minimum + maximum) / 2),
      m_iLastValue((minimum + maximum) / 2)
{
    // Range and value are set before the connections below, so construction does not run
    // ValueChanged.
    setRange(minimum, maximum);
    setValue((minimum + maximum) / 2);
    setSingleStep(1);
    setPageStep(0);
    // Without this attribute Qt sends no hover events, and event() could not track the handle
    // under the pointer.
    setAttribute(Qt::WA_Hover);
    connect(this, &QSlider::valueChanged, this, &COpacitySlider::ValueChanged);
    connect(this, &QSlider::sliderReleased, this, &COpacitySlider::SliderReleased);
}

// Moves the slider with its signals blocked, so ValueChanged does not run and its work is done
// here: noting the value, reporting it unless silent, and refreshing the style. Listeners on
// QSlider's own valueChanged hear nothing either way. Returns false when the clamped value is the
// current one.
bool COpacitySlider::SetValue(int value, bool silent)
{
    value = std::clamp(value, minimum(), maximum());
    if (value == this->value()) return false;
    const bool wasBlocked = blockSignals(true);
    setValue(value);
    blockSignals(wasBlocked);
    if (value != m_iLastValue) {
        m_iLastValue = value;
        if (!silent) emit SigValueChanged();
    }
    // A hidden slider is left alone, since showEvent refreshes the style anyway.
    if (isVisible()) RefreshStyle();
    return true;
}

void COpacitySlider::SetResetValue(int value) { m_iResetValue = std::clamp(value, minimum(), maximum()); }

void COpacitySlider::SetDefaultValue(int value) { m_iDefaultValue = std::clamp(value, minimum(), maximum()); }

// The stops are the part of a qlineargradient after its coordinates; an empty string removes the
// gradient.
void COpacitySlider::SetGrooveGradient(const QString& stops)
{
    m_strGrooveSheet.clear();
    if (!stops.isEmpty())
        m_strGrooveSheet = QStringLiteral("QSlider::groove:horizontal { background: qlineargradient(x1:0, y1:0, x2:1, "
                                          "y2:0, ") +
                           stops + QStringLiteral("); }");
    if (isVisible()) RefreshStyle();
}

// The comparison asks for Shift alone, so Shift together with Ctrl gives the ordinary step.
int COpacitySlider::StepSize() const
{
    const bool tenfold = m_bShiftTenfold && QApplication::keyboardModifiers() == Qt::ShiftModifier;
    return tenfold ? singleStep() * 10 : singleStep();
}

void COpacitySlider::RefreshStyle()
{
    QString sheet = m_strGrooveSheet;
    if (m_bHighlightChanges && value() != m_iDefaultValue)
        sheet += ReplaceColorTags(QStringLiteral("QSlider::handle:horizontal { background: COLOR_TAG0; }"
                                                 "QSlider::handle:horizontal:hover { background: COLOR_TAG1; }"),
                                  m_HandleColor);
    // This runs at every value change, and setting a sheet makes Qt restyle the widget, so an
    // unchanged sheet is not set again.
    if (sheet != styleSheet()) setStyleSheet(sheet);
}

void COpacitySlider::SingleStepMinus()
{
    if (isEnabled()) SetValue(value() - StepSize(), false);
}

void COpacitySlider::SingleStepPlus()
{
    if (!isEnabled()) return;
    const int step = StepSize();
    int target = value() + step;
    // Leaving an uneven minimum, the first step lands on a multiple of the step. With minimum 1
    // and step 5 the target 6 becomes 5, and the following steps give 10 and 15 rather than 11 and
    // 16.
    if (m_bQuantiseFirstStep && step != 0 && value() == minimum() && target % step != 0) {
        std::printf("GUI::COpacitySlider::SingleStepPlus() -> New value has been quantised.\n");
        target = (target / step) * step;
    }
    SetValue(target, false);
}

// Reached by changes that Qt makes itself, such as a drag or a slider action, and by the direct
// setValue of a double click; SetValue blocks the signal that leads here.
void COpacitySlider::ValueChanged()
{
    RefreshStyle();
    if (value() != m_iLastValue) {
        m_iLastValue = value();
        emit SigValueChanged();
    }
}

void COpacitySlider::SliderReleased()
{
    RefreshStyle();
    emit SigSliderReleased();
}

// Asks the style afresh because the rectangle moves with the value and depends on the current
// style sheet.
QRect COpacitySlider::HandleRect() const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
}

QRect COpacitySlider::GrooveRect() const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
}

void COpacitySlider::UpdateHoveredPart(const QPoint& position)
{
    const int part = HandleRect().contains(position) ? int(QStyle::SC_SliderHandle) : 0;
    if (part != m_iHoveredPart) {
        m_iHoveredPart = part;
        update();
    }
}

// Arrow keys are finished here and do not reach keyPressEvent, so its time limit does not slow
// them down. Hover events only update the highlighted part and still go on to QSlider.
bool COpacitySlider::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Left || key == Qt::Key_Down) {
            std::printf("GUI::COpacitySlider::event() -> Key: Qt::Key_Left / Qt::Key_Down\n");
            SingleStepMinus();
            event->accept();
            return true;
        }
        if (key == Qt::Key_Right || key == Qt::Key_Up) {
            std::printf("GUI::COpacitySlider::event() -> Key: Qt::Key_Right / Qt::Key_Up\n");
            SingleStepPlus();
            event->accept();
            return true;
        }
        break;
    }
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
        UpdateHoveredPart(static_cast<QHoverEvent*>(event)->position().toPoint());
        break;
    case QEvent::HoverLeave:
        UpdateHoveredPart(QPoint(-1, -1));
        break;
    default: break;
    }
    return QSlider::event(event);
}

void COpacitySlider::keyPressEvent(QKeyEvent* event)
{
    const double now = Helper::ClockMs();
    // A negative time lets the first key through. Dropped keys do not renew the time, so a held
    // key still gets through: of presses at 0, 40, 80 and 120 ms, those at 0 and 120 count.
    if (m_dLastKeyTime >= 0.0 && now - m_dLastKeyTime < sliders::kKeyRepeatMs) return;  // dropped
    m_dLastKeyTime = now;
    QAbstractSlider::keyPressEvent(event);
}

void COpacitySlider::mousePressEvent(QMouseEvent* event)
{
    m_bJumped = false;
    QSlider::mousePressEvent(event);
}

void COpacitySlider::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint position = event->position().toPoint();
    const QRect h = HandleRect();
    // A double click on the handle has just moved it to the reset value, perhaps away from the
    // pointer. Without the flag, the release that follows would pull it straight back.
    if (!h.contains(position) && !m_bDoubleClickDone) {
        // The handle's left edge goes under the click, less the half handle the pointer grabs it by; the
        // track is where that edge can travel. A track of no length leaves the value alone.
        const QRect g = GrooveRect();
        // QRect's right edge is inclusive, hence the + 1.
        const int handleWidth = h.right() - h.left() + 1;
        const int a = g.left();
        const int b = std::max(a, g.right() - handleWidth);
        const int length = b - a;
        // Example: a groove from 0 to 199 and a handle from 50 to 59 give a = 0, b = 189 and a
        // half handle of 4. A click at 100 gives p = 96, and in a range of 0 to 100 that is 50.8,
        // so the value becomes 51.
        const int p = std::clamp(position.x() - ((h.left() + h.right()) / 2 - h.left()), a, b);
        if (length > 0) {
            const float span = float(maximum() - minimum()) * (float(p - a) / float(length));
            SetValue(minimum() + sliders::RoundHalfAway(span), false);
        }
        UpdateHoveredPart(position);
        m_bJumped = true;
    }
    m_bDoubleClickDone = false;
    // Comes after the jump, so that a sliderReleased sent from here finds the final value in
    // place.
    QSlider::mouseReleaseEvent(event);
}

void COpacitySlider::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QPoint position = event->position().toPoint();
    // The first click of a double click beside the handle already brought the handle under the
    // pointer. m_bJumped tells that case apart, so the second click does not reset the value just
    // chosen.
    if (HandleRect().contains(position) && !m_bJumped) {
        setValue(m_iResetValue);
        UpdateHoveredPart(position);
        m_bDoubleClickDone = true;
    }
    QWidget::mouseDoubleClickEvent(event);
}

void COpacitySlider::wheelEvent(QWheelEvent* event)
{
    if (hasFocus())
        QSlider::wheelEvent(event);
    else
        event->ignore();  // the surrounding scroll area scrolls
}

void COpacitySlider::focusInEvent(QFocusEvent* event)
{
    // The wheel can give focus only under this policy, and it holds only while the slider already
    // has focus. focusOutEvent goes back to StrongFocus; otherwise scrolling a page past the
    // slider would focus it and wheelEvent would start passing the wheel to it.
    setFocusPolicy(Qt::WheelFocus);
    QSlider::focusInEvent(event);
}

void COpacitySlider::focusOutEvent(QFocusEvent* event)
{
    setFocusPolicy(Qt::StrongFocus);
    QSlider::focusOutEvent(event);
}

void COpacitySlider::paintEvent(QPaintEvent* /*event*/)
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
    // The style draws the handle's hover look from this, including the hover rule that
    // RefreshStyle adds.
    option.activeSubControls = QStyle::SubControl(m_iHoveredPart);
    QPainter painter(this);
    painter.setOpacity(m_fOpacity);
    style()->drawComplexControl(QStyle::CC_Slider, &option, &painter, this);
}

void COpacitySlider::showEvent(QShowEvent* event)
{
    RefreshStyle();
    QWidget::showEvent(event);
}

// ---- CSlider ----

CSlider::CSlider(QWidget* parent, const QString& title, const QString& minimumText, const QString& maximumText)
    : QWidget(parent), m_iMinimum(0), m_iMaximum(100), m_iValue(50), m_iLastValue(50), m_bHasSpinBox(false)
{
    Build(title, minimumText, maximumText, QString(), 0);
}

CSlider::CSlider(QWidget* parent, const QString& title, const QString& minimumText, const QString& maximumText,
                 const QString& unitText, int minimum, int maximum, int spinBoxWidth)
    : QWidget(parent),
      m_iMinimum(minimum),
      m_iMaximum(maximum),
      m_iValue((minimum + maximum) / 2),
      m_iLastValue((minimum + maximum) / 2),
      m_bHasSpinBox(true)
{
    Build(title, minimumText, maximumText, unitText, spinBoxWidth);
}

// Needs the range and m_bHasSpinBox, which both constructors set first. The grid's three cells
// hold the texts and the spin box, with the slider in a row below. With a spin box the title sits
// at the right of the first cell, next to the box; without one it has the middle cell to itself.
void CSlider::Build(const QString& title, QString minimumText, QString maximumText, const QString& unitText,
                    int spinBoxWidth)
{
    if (minimumText.isEmpty()) minimumText = QString::number(m_iMinimum);
    if (maximumText.isEmpty()) maximumText = QString::number(m_iMaximum);
    const int middle = (m_iMinimum + m_iMaximum) / 2;

    QVBoxLayout* v = NewVBoxLayout();
    QHBoxLayout* h1 = NewHBoxLayout();
    QHBoxLayout* h2 = NewHBoxLayout();
    QHBoxLayout* h3 = NewHBoxLayout();
    QHBoxLayout* h4 = NewHBoxLayout();
    QGridLayout* grid = NewGridLayout();
    grid->addLayout(h1, 0, 0);
    grid->addLayout(h2, 0, 1);
    grid->addLayout(h3, 0, 2);
    setLayout(v);
    v->setSpacing(4);
    v->addLayout(grid);
    v->addLayout(h4);

    m_pMinimumLabel = sliders::NewLabel(minimumText, 9, this);
    m_pMaximumLabel = sliders::NewLabel(maximumText, 9, this);
    m_pTitleLabel = sliders::NewLabel(title, 12, this);
    h1->addWidget(m_pMinimumLabel, 0, Qt::AlignLeft | Qt::AlignBottom);
    h1->addStretch();

    if (m_bHasSpinBox) {
        m_pUnitLabel = sliders::NewLabel(unitText, 10, this);
        h2->setSpacing(2);
        h1->addWidget(m_pTitleLabel, 0, Qt::AlignRight | Qt::AlignVCenter);
        m_pSpinBox = new CSpinBoxExt(this, m_iMinimum, m_iMaximum);
        if (spinBoxWidth > 0) m_pSpinBox->setFixedWidth(screenScaled(spinBoxWidth, 1.5f));
        // Set before the connection below, so the starting value does not run SpinBoxUpdated while
        // m_pSlider is still to be created.
        SetSpinValueSilent(m_pSpinBox, middle, true);
        h3->addWidget(m_pSpinBox, 0, Qt::AlignLeft | Qt::AlignVCenter);
        h3->addSpacing(2);
        h3->addWidget(m_pUnitLabel, 0, Qt::AlignLeft | Qt::AlignVCenter);
        connect(m_pSpinBox, &CSpinBoxExt::SigValueChanged, this, &CSlider::SpinBoxUpdated);
    } else {
        h2->addWidget(m_pTitleLabel, 0, Qt::AlignCenter);
    }
    h3->addStretch();
    h3->addWidget(m_pMaximumLabel, 0, Qt::AlignRight | Qt::AlignBottom);

    m_pSlider = new COpacitySlider(m_iMinimum, m_iMaximum, this);
    m_pSlider->SetValue(middle, true);
    h4->addWidget(m_pSlider);
    connect(m_pSlider, &COpacitySlider::SigValueChanged, this, &CSlider::SliderUpdated);
    // A release often brings no new value, so it needs its own connection for SliderUpdated to
    // finish a drag.
    connect(m_pSlider, &COpacitySlider::SigSliderReleased, this, &CSlider::SliderUpdated);
    m_pSlider->setSingleStep(std::clamp(AutoStep(), 1, 1000));
    SetOpacity(1.0f);
}

// From a span of 30 up to 15000 the table gives between 12 and 30 steps across the range. The
// default range of 0 to 100 gets step 5, which makes 20 steps.
int CSlider::AutoStep() const
{
    const int d = m_iMaximum - m_iMinimum;
    if (d >= 15000) return 1000;
    if (d >= 7500) return 500;
    if (d >= 3000) return 250;
    if (d >= 1500) return 100;
    if (d >= 750) return 50;
    if (d >= 300) return 25;
    if (d >= 150) return 10;
    if (d >= 60) return 5;
    if (d >= 30) return 2;
    return 1;
}

// Brings slider, spin box and m_iValue to the same clamped value and returns whether one of them
// had to change. m_iLastValue stays untouched, so the caller can still see that the value is
// unreported.
bool CSlider::ApplyValue(int value, bool silent)
{
    value = std::clamp(value, m_iMinimum, m_iMaximum);
    bool changed = m_pSlider->SetValue(value, silent);
    if (m_pSpinBox != nullptr && SetSpinValueSilent(m_pSpinBox, value, silent)) changed = true;
    if (value != m_iValue) changed = true;
    m_iValue = value;
    return changed;
}

// Ends a change. A tracked drag has reported its values on the way, so its release sends just
// SigControlFinished; an untracked one sends both signals here. A release without a change sends
// neither.
void CSlider::ReportFinished()
{
    if (m_iValue != m_iLastValue) {
        m_iLastValue = m_iValue;
        m_bFinishPending = true;
        emit SigValueChanged();
    }
    if (m_bFinishPending) {
        // Cleared before the signal, so a listener that sets a value from within it does not cause
        // a second finish for the same change.
        m_bFinishPending = false;
        emit SigControlFinished();
    }
}

void CSlider::SetValue(int value, bool silent)
{
    if (!ApplyValue(value, silent)) return;
    // When not silent, the slider's own signal has usually passed through SliderUpdated inside
    // ApplyValue and reported everything. The value and the flag then match already, and these two
    // blocks keep the signals from going out twice. After a silent change they only bring the
    // records up to date.
    if (m_iValue != m_iLastValue) {
        m_iLastValue = m_iValue;
        m_bFinishPending = true;
        if (!silent) emit SigValueChanged();
    }
    if (m_bFinishPending) {
        m_bFinishPending = false;
        if (!silent) emit SigControlFinished();
    }
}

void CSlider::SetValueRelSilent(float fraction, bool silent)
{
    SetValue(Helper::LerpInt(m_iMinimum, m_iMaximum, fraction), silent);
}

void CSlider::SetResetValue(int value) { m_pSlider->SetResetValue(value); }

void CSlider::SetResetValueRel(float fraction) { SetResetValue(Helper::LerpInt(m_iMinimum, m_iMaximum, fraction)); }

void CSlider::SetDefaultValueRel(float fraction)
{
    m_pSlider->SetDefaultValue(Helper::LerpInt(m_iMinimum, m_iMaximum, fraction));
}

void CSlider::SetSingleStep(int step)
{
    // Zero or a negative step returns to the step derived from the range.
    if (step <= 0) step = AutoStep();
    m_pSlider->setSingleStep(std::clamp(step, 1, 1000));
}

void CSlider::SetGrooveGradient(const QString& stops) { m_pSlider->SetGrooveGradient(stops); }

void CSlider::SetOpacity(float opacity)
{
    // With a spin box, which the list below leaves out, every requested opacity becomes 1.0 and
    // labels and slider stay opaque.
    if (m_bHasSpinBox) opacity = 1.0f;
    auto apply = [opacity](auto* widget) {
        if (widget != nullptr && widget->GetOpacity() != opacity) {
            widget->SetOpacity(opacity);
            // Paints at once instead of waiting for the update that SetOpacity queues.
            widget->repaint();
        }
    };
    apply(m_pMinimumLabel);
    apply(m_pMaximumLabel);
    apply(m_pTitleLabel);
    apply(m_pUnitLabel);
    apply(m_pSlider);
}

void CSlider::SetControlsEnabled(bool enabled)
{
    m_pSlider->setEnabled(enabled);
    if (m_pSpinBox != nullptr) m_pSpinBox->setEnabled(enabled);
}

bool CSlider::IsControlEnabled() const
{
    return m_pSlider->isEnabled() || (m_pSpinBox != nullptr && m_pSpinBox->isEnabled());
}

void CSlider::TriggerAction(QAbstractSlider::SliderAction action) { m_pSlider->triggerAction(action); }

void CSlider::SetQuantiseFirstStep(bool on) { m_pSlider->SetQuantiseFirstStep(on); }

void CSlider::SetShiftTenfold(bool on) { m_pSlider->SetShiftTenfold(on); }

void CSlider::SetHighlightChanges(bool on) { m_pSlider->SetHighlightChanges(on); }

void CSlider::SetHandleColor(const QColor& color) { m_pSlider->SetHandleColor(color); }

bool CSlider::IsDefault() const
{
    // With highlighting off the answer is false even when the value equals the default.
    return m_pSlider->GetHighlightChanges() && m_pSlider->value() == m_pSlider->GetDefaultValue();
}

void CSlider::SingleStepMinus()
{
    // Not silent, so the slider's signal leads to SliderUpdated, which moves the spin box and
    // reports.
    if (m_pSlider->isEnabled()) m_pSlider->SetValue(m_pSlider->value() - m_pSlider->StepSize(), false);
}

void CSlider::SingleStepPlus() { m_pSlider->SingleStepPlus(); }

void CSlider::SliderUpdated()
{
    // Applied silently: the spin box follows without reporting back into SpinBoxUpdated.
    ApplyValue(m_pSlider->value(), true);
    // While the handle is held, values are reported only with tracking on, and the finish waits
    // for the release.
    if (m_pSlider->isSliderDown()) {
        if (m_bTracking && m_iValue != m_iLastValue) {
            m_iLastValue = m_iValue;
            m_bFinishPending = true;
            emit SigValueChanged();
        }
        return;
    }
    ReportFinished();
}

void CSlider::SpinBoxUpdated()
{
    // The silent call moves the slider without its signal, so SliderUpdated does not run and
    // ReportFinished speaks once.
    ApplyValue(m_pSpinBox->value(), true);
    ReportFinished();
}

bool CSlider::event(QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (m_pSpinBox != nullptr && m_pSpinBox->hasFocus()) {
                // Focus goes to the slider, so the arrow keys step the value from here on.
                m_pSlider->setFocus(Qt::OtherFocusReason);
                std::printf("GUI::CSlider::event() -> Focus of spinbox removed.\n");
            }
            event->accept();
            return true;
        }
        return false;  // travels on to the parent
    }
    return QWidget::event(event);
}

}  // namespace GUI

namespace Helper {

// The value's place in its range from 0 to 1: 30 in 20 to 40 gives 0.5. An empty range gives 0
// instead of dividing by zero.
float ValueRel(const GUI::CSlider& slider)
{
    const int span = slider.GetMaximum() - slider.GetMinimum();
    if (span <= 0) return 0.0f;
    return std::clamp(float(slider.GetValue() - slider.GetMinimum()) / float(span), 0.0f, 1.0f);
}

}  // namespace Helper
