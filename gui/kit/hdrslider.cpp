/*
 * Implements a composite control: labels and a number box above an inner slider, with the control
 * itself, also a QAbstractSlider, holding a third copy of the value. setValueSilent rounds a value
 * and writes it to all three with signals blocked, so that one part does not trigger another.
 * Moves of the inner slider arrive in sliderUpdated and edits of the box in spinboxUpdated; both
 * emit valueUpdated only when the value differs from m_iLastValue, and then report the state of
 * the interaction. Controls marked as radius also adapt their range to a global multiplier
 * whenever they paint.
 */
#include "gui/kit/hdrslider.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "engine/core/settings/interface.h"
#include "engine/core/settings/record.h"
#include "gui/base/clock.h"
#include "gui/kit/screen.h"
#include "gui/kit/spinboxes.h"

namespace hdrslider {

// A second press on the handle within this many ms restores the default.
constexpr double kDoublePressMs = 200.0;

// One sink shared by all sliders. As a function-local static it is created on first use, and it
// stays empty until setRadiusCaptionSink is called, which is why paintEvent tests it.
HDRSlider::RadiusCaptionSink& CaptionSink()
{
    static HDRSlider::RadiusCaptionSink sink;
    return sink;
}

// 250 on a large, 150 on a medium, 80 on a small desktop: the base the label and box widths grow from.
int WidthBase()
{
    switch (GUI::CurrentScreenClass()) {
    case GUI::eSCREEN_LARGE: return 250;
    case GUI::eSCREEN_MEDIUM: return 150;
    case GUI::eSCREEN_SMALL: break;
    }
    return 80;
}

// Pixels added to each label font: the title's 12 becomes 16 on a large and 14 on a medium screen.
int FontGrowth()
{
    switch (GUI::CurrentScreenClass()) {
    case GUI::eSCREEN_LARGE: return 4;
    case GUI::eSCREEN_MEDIUM: return 2;
    case GUI::eSCREEN_SMALL: break;
    }
    return 0;
}

// Values come from presets and projects: NaN counts as 0 and the rest is held inside +-2^30 before it
// becomes an integer (the callers clamp to the slider's range afterwards).
int RoundHalfAway(float v)
{
    if (!(v == v)) return 0;
    // Converting a float outside the range of int is undefined, so the limit has to come before
    // the cast.
    v = std::clamp(v, -1073741824.0f, 1073741824.0f);
    // The cast cuts toward zero, so the half is added away from zero: 2.5 gives 3 and -2.5 gives
    // -3.
    return v >= 0.0f ? int(v + 0.5f) : int(v - 0.5f);
}

// A fraction 0..1 of the range; NaN counts as 0.
float Fraction(float x) { return x == x ? std::clamp(x, 0.0f, 1.0f) : 0.0f; }

void SetLabelFont(QLabel* label, int pixelSize)
{
    if (label != nullptr && pixelSize > 0) label->setStyleSheet(QStringLiteral("font: %1px;").arg(pixelSize));
}

}  // namespace hdrslider

// Picks a round step near a twentieth of the range; the 0.1 keeps a quotient just under a whole
// number from being cut down. 0..100 gives n = 5 and step 5, 0..255 gives n = 12 and step 10,
// 0..1000 gives n = 50 and step 50.
int HDRSliderAutoStep(int minimum, int maximum)
{
    const int n = int(float(maximum - minimum) / 20.0f + 0.1f);
    if (n <= 1) return 1;
    if (n == 2) return 2;
    if (n <= 7) return 5;
    if (n <= 15) return 10;
    if (n <= 36) return 25;
    if (n <= 74) return 50;
    if (n <= 174) return 100;
    if (n <= 374) return 250;
    if (n <= 749) return 500;
    if (n <= 1499) return 1000;
    if (n <= 2999) return 2000;
    if (n <= 5999) return 4000;
    return 8000;
}

// ---- _QSlider ----

_QSlider::_QSlider(QWidget* parent) : QSlider(Qt::Horizontal, parent) {}

void _QSlider::mousePressEvent(QMouseEvent* event) { QSlider::mousePressEvent(event); }

void _QSlider::mouseReleaseEvent(QMouseEvent* event)
{
    // Asked before the base handler runs, because that one ends the handle's pressed state.
    if (!isSliderDown() && width() > 0) {
        // The press was on the groove: the value under the click, the ends one step wider so that the
        // outermost pixels reach minimum and maximum.
        const float x = float(event->position().x());
        // With a width of 200 and a range of 0..100, a click at 100 gives 50, one at 199 gives
        // 100.49 and so 100, and one at 0 gives -1, which setValue limits to 0.
        const float v = x / float(width()) * float(maximum() - minimum() + 2) + float(minimum()) - 1.0f;
        setValue(int(v));
    }
    QSlider::mouseReleaseEvent(event);
}

void _QSlider::wheelEvent(QWheelEvent* event)
{
    if (hasFocus())
        QSlider::wheelEvent(event);
    else
        event->ignore();  // the dock's scroll area scrolls
}

void _QSlider::keyPressEvent(QKeyEvent* event)
{
    const double now = Helper::ClockMs();
    if (now - m_dLastKeyTime < m_dKeyInterval) return;  // held keys repeat at most every interval
    m_dLastKeyTime = now;
    QAbstractSlider::keyPressEvent(event);
}

// ---- HDRSlider ----

HDRSlider::HDRSlider(QWidget* parent, const QString& title, const QString& leftText, const QString& rightText,
                     const QString& unitText, int minimum, int maximum, int singleStep, int roundStep,
                     bool tracking, const QString& gradientStops, bool centred)
    : QAbstractSlider(parent), m_bTracking(tracking)
{
    Build(title, leftText, rightText, unitText, minimum, maximum, singleStep, roundStep, gradientStops, centred,
          eFULL);
}

HDRSlider::HDRSlider(QWidget* parent, const QString& title, const QString& leftText, const QString& rightText,
                     bool centred)
    : QAbstractSlider(parent), m_bTracking(false)
{
    // The single space as gradient is too short to count, so the groove keeps its normal look.
    Build(title, leftText, rightText, tr("%"), 0, 100, 5, 1, QStringLiteral(" "), centred, eFULL);
}

HDRSlider::HDRSlider(QWidget* parent, const QString& leftText, const QString& rightText)
    : QAbstractSlider(parent), m_bTracking(false)
{
    // The UNDEFINED texts go into labels that Build hides for eBARE.
    Build(QStringLiteral("UNDEFINED"), leftText, rightText, QStringLiteral("UNDEFINED"), 0, 100, 5, 1, QString(),
          false, eBARE);
}

void HDRSlider::Build(const QString& title, const QString& leftText, const QString& rightText,
                      const QString& unitText, int minimum, int maximum, int singleStep, int roundStep,
                      const QString& gradientStops, bool centred, EForm form)
{
    setRange(minimum, maximum);
    // Kept apart from minimum() and maximum() because FollowKernelMultiplier derives each new
    // maximum from the original one; starting from the current maximum would make repeated changes
    // add up.
    m_iRangeMinimum = minimum;
    m_iRangeMaximum = maximum;
    const int growth = hdrslider::FontGrowth();
    m_iTitleFontSize = 12 + growth;
    m_iUnitFontSize = 10 + growth;
    m_iLeftFontSize = 9 + growth;
    m_iRightFontSize = 9 + growth;
    m_strTitle = title;
    m_strUnit = unitText;

    // A step of 5 doubles as the request for an automatic step: it becomes 50 for 0..1000 and
    // stays 5 for 0..100. Other steps are used as given.
    setSingleStep(singleStep == 5 ? HDRSliderAutoStep(minimum, maximum) : singleStep);
    setPageStep(0);
    // Needs the range set above, since the default is computed from it and clamped to it; 0..100
    // gives 50.
    setDefaultRel(0.5f);
    m_iRoundStep = roundStep == 0 ? 1 : roundStep;

    auto* column = new QVBoxLayout(this);
    column->setAlignment(Qt::AlignTop);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    auto* row1 = new QHBoxLayout;
    auto* row2 = new QHBoxLayout;
    for (QHBoxLayout* row : {row1, row2}) {
        row->setSpacing(0);
        row->setContentsMargins(0, 0, 0, 0);
        column->addLayout(row);
    }

    m_pLeftLabel = new QLabel(leftText, this);
    m_pRightLabel = new QLabel(rightText, this);
    m_pTitleLabel = new QLabel(title, this);
    m_pUnitLabel = new QLabel(unitText, this);
    m_pSpinBox = new GUI::CSpinBox(this);
    m_pSpinBox->setButtonSymbols(QAbstractSpinBox::NoButtons);
    m_pSpinBox->setRange(minimum, maximum);
    m_pSpinBox->setContextMenuPolicy(Qt::NoContextMenu);
    // Otherwise typing 120 would report 1, 12 and 120 in turn; now the box reports once the entry
    // is finished.
    m_pSpinBox->setKeyboardTracking(false);
    if (GUI::IsLargeScreen()) m_pSpinBox->setFixedHeight(26);

    row1->addWidget(m_pLeftLabel, 0, Qt::AlignLeft | Qt::AlignBottom);
    if (!centred) {
        m_pTitleLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_pTitleLabel->setMinimumWidth(90 + hdrslider::WidthBase() / 6);
        m_pSpinBox->setFixedWidth(screenScaled(40, 1.5f));
        m_pUnitLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        row1->addWidget(m_pTitleLabel);
        row1->addSpacing(2);
        row1->addWidget(m_pSpinBox);
        row1->addSpacing(2);
        row1->addWidget(m_pUnitLabel);
    } else {
        auto* group = new QHBoxLayout;
        // The layout owns the spacers. The members are kept so that setSpinBoxVisible can collapse
        // them, as a spacer cannot be hidden like a widget.
        m_pLeftSpacer = new QSpacerItem(4, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
        m_pRightSpacer = new QSpacerItem(4, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
        m_pSpinBox->setFixedWidth(40 + hdrslider::WidthBase() / 6);
        m_pSpinBox->setAlignment(m_pSpinBox->alignment() | Qt::AlignVCenter);
        group->addStretch(8);
        group->addWidget(m_pTitleLabel, 0, Qt::AlignVCenter);
        group->addSpacerItem(m_pLeftSpacer);
        group->addWidget(m_pSpinBox);
        group->addSpacerItem(m_pRightSpacer);
        group->addWidget(m_pUnitLabel, 0, Qt::AlignVCenter);
        group->addStretch(8);
        row1->addLayout(group);
    }
    row1->addWidget(m_pRightLabel, 0, Qt::AlignRight | Qt::AlignBottom);
    // Connected after setRange on purpose: a minimum above 0 moves the box's value, and
    // spinboxUpdated would then use m_pSlider before it is created.
    connect(m_pSpinBox, &QSpinBox::valueChanged, this, &HDRSlider::spinboxUpdated);

    m_pSlider = new _QSlider(this);
    m_pSlider->setFixedHeight(14);
    m_pSlider->setRange(minimum, maximum);
    m_pSlider->setSingleStep(this->singleStep());
    m_pSlider->setPageStep(0);
    // The inner slider reports every move so that the number follows the handle; m_bTracking
    // decides in sliderUpdated whether the owner hears of it during a drag.
    m_pSlider->setTracking(true);
    row2->addWidget(m_pSlider);
    if (gradientStops.length() > 1) setGrooveGradient(gradientStops);

    if (form == eBARE) {
        m_pTitleLabel->hide();
        setSpinBoxVisible(false);
    }

    // Slots run in the order of connection, so the box shows the new number before sliderUpdated
    // sends anything. It follows the handle even while a drag without tracking leaves the
    // control's own value untouched.
    connect(m_pSlider, &QSlider::valueChanged, this, &HDRSlider::updateSpinBoxValue);
    connect(m_pSlider, &QSlider::valueChanged, this, &HDRSlider::sliderUpdated);
    // After a tracked drag the release need not change the value, so valueChanged alone would not
    // bring the closing controlFinished.
    connect(m_pSlider, &QSlider::sliderReleased, this, &HDRSlider::sliderUpdated);
    connect(m_pSlider, &QSlider::sliderPressed, this, &HDRSlider::sliderClicked);
}

void HDRSlider::setValueSilent(int value)
{
    if (m_iRoundStep > 1) {
        // Only non-negative ranges use a round step above 1: the nearest multiple, halves upward.
        const unsigned s = unsigned(m_iRoundStep);
        // With a round step of 10, 14 becomes 19 and then 10, while 15 becomes 20. The range is
        // applied afterwards by each setValue, so a multiple above the maximum ends at the
        // maximum.
        const unsigned v = unsigned(value) + s / 2;
        value = int(v - v % s);
    }
    // The earlier blocking state is restored rather than switched off, because callers such as
    // FollowKernelMultiplier hold blocks of their own around this call.
    bool was = blockSignals(true);
    setValue(value);
    blockSignals(was);
    was = m_pSpinBox->blockSignals(true);
    m_pSpinBox->setValue(value);
    m_pSpinBox->blockSignals(was);
    was = m_pSlider->blockSignals(true);
    m_pSlider->setValue(value);
    m_pSlider->blockSignals(was);
}

float HDRSlider::valueRel() const
{
    // An empty range gives 0 / 0 and so NaN, which setValueRel later takes as 0; valueRelClamped
    // returns 0 for it directly.
    return float(double(value() - minimum()) / double(maximum() - minimum()));
}

float HDRSlider::valueRelClamped() const
{
    if (maximum() - minimum() <= 0) return 0.0f;
    return std::clamp(float(value() - minimum()) / float(maximum() - minimum()), 0.0f, 1.0f);
}

void HDRSlider::setValueRel(float x)
{
    x = hdrslider::Fraction(x);
    // The + 1 gives every integer an equal share of 0..1. For 0..100, 0.29 gives 29.29 and so 29,
    // where a plain product could fall just short and be cut to 28; 1.0 gives 101, which setValue
    // limits to 100.
    setValueSilent(minimum() + int(float(maximum() - minimum() + 1) * x));
}

void HDRSlider::setValueRelKeepLast(float x)
{
    setValueRel(x);
    // Marks the value as already reported, so a release at the same position sends no
    // valueUpdated.
    m_iLastValue = m_pSlider->value();
}

void HDRSlider::setValueRelRounded(float x)
{
    // Rounds to the nearest value instead of using equal shares: for 0..10, 0.25 gives 3 here but
    // 2 in setValueRel.
    const int v = minimum() + hdrslider::RoundHalfAway(float(maximum() - minimum()) * x);
    setValueSilent(std::clamp(v, minimum(), maximum()));
}

void HDRSlider::setDefault(int value) { m_iDefault = std::clamp(value, minimum(), maximum()); }

void HDRSlider::setDefaultRel(float x)
{
    x = hdrslider::Fraction(x);
    setDefault(minimum() + int(float(maximum() - minimum()) * x));
}

void HDRSlider::setDefaultRelRounded(float x)
{
    setDefault(std::clamp(minimum() + hdrslider::RoundHalfAway(float(maximum() - minimum()) * x), minimum(), maximum()));
}

float HDRSlider::defaultRel() const { return float(m_iDefault - minimum()) / float(maximum() - minimum()); }

void HDRSlider::resetToDefault()
{
    setValueSilent(m_iDefault);
    // No signal is sent here. INT_MAX differs from the values a slider normally holds, so the next
    // user action is reported even if it ends on the default again.
    m_iLastValue = INT_MAX;
}

void HDRSlider::setEnabledSilent(bool enabled)
{
    const bool was = blockSignals(true);
    setEnabled(enabled);
    blockSignals(was);
    // Comes after setEnabled because the look depends on isEnabled().
    refreshSpinBoxLook();
}

void HDRSlider::refreshSpinBoxLook()
{
    QString sheet = GUI::ArrowlessSpinBoxSheet();
    if (!isEnabled()) {
        // A disabled box draws its number in its own background colour, which makes the number
        // disappear while the box keeps its place.
        const QColor c = m_pSpinBox->palette().color(m_pSpinBox->backgroundRole());
        sheet += QStringLiteral(" QSpinBox { color : rgba( %1, %2, %3, %4 ); }")
                     .arg(c.red())
                     .arg(c.green())
                     .arg(c.blue())
                     .arg(c.alpha());
    }
    m_pSpinBox->setStyleSheet(sheet);
}

void HDRSlider::setGrooveGradient(const QString& stops)
{
    if (stops.length() <= 1) return;
    m_pSlider->setStyleSheet(
        QStringLiteral("QSlider::groove:horizontal { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, ") + stops +
        QStringLiteral("); }"));
}

void HDRSlider::setSpinBoxVisible(bool visible)
{
    if (m_pSpinBox != nullptr && m_pUnitLabel != nullptr) {
        m_pSpinBox->setVisible(visible);
        m_pUnitLabel->setVisible(visible);
    }
    for (QSpacerItem* spacer : {m_pLeftSpacer, m_pRightSpacer})
        if (spacer != nullptr) spacer->changeSize(visible ? 4 : 0, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
    // changeSize does not tell the layout about the new size, so without this the old gaps would
    // stay.
    if (layout() != nullptr) layout()->invalidate();
}

void HDRSlider::setTitle(const QString& title)
{
    m_strTitle = title;
    m_pTitleLabel->setText(title);
}

void HDRSlider::setRadiusCaptionSink(RadiusCaptionSink sink) { hdrslider::CaptionSink() = std::move(sink); }

// A drag with tracking sends controlUpdated for each move and controlFinished on release; without
// tracking nothing is sent until the release. Keyboard, wheel and groove changes arrive with the
// handle up and count as finished at once.
void HDRSlider::sliderUpdated()
{
    const bool down = m_pSlider->isSliderDown();
    if (!down || m_bTracking) {
        // Writes the rounded value back to the inner slider too, so the handle snaps to the round
        // step.
        setValueSilent(m_pSlider->value());
        if (m_pSlider->value() != m_iLastValue) {
            m_iLastValue = m_pSlider->value();
            emit valueUpdated();
        }
    }
    if (!down)
        emit controlFinished();
    else if (m_bTracking)
        emit controlUpdated();
}

void HDRSlider::spinboxUpdated()
{
    setValueSilent(m_pSpinBox->value());
    // The box stays blocked while listeners run, so one that sets its value does not re-enter this
    // method.
    const bool was = m_pSpinBox->blockSignals(true);
    if (m_pSlider->value() != m_iLastValue) {
        m_iLastValue = m_pSlider->value();
        emit valueUpdated();
    }
    // Sent even when rounding undoes the edit: with a round step of 10 and 20 as the last value,
    // typing 22 returns to 20 and only this signal goes out.
    emit controlFinished();
    m_pSpinBox->blockSignals(was);
}

void HDRSlider::updateSpinBoxValue(int value)
{
    const bool was = m_pSpinBox->blockSignals(true);
    m_pSpinBox->setValue(value);
    m_pSpinBox->blockSignals(was);
}

void HDRSlider::sliderClicked()
{
    if (!m_bResetOnDoubleClick) return;
    const double now = Helper::ClockMs();
    // Measured from press to press: presses at 1000 and 1150 ms restore the default, presses at
    // 1000 and 1300 ms do not.
    if (now - m_dLastPressTime <= hdrslider::kDoublePressMs) {
        // The release that follows reports the default through sliderUpdated.
        setValueSilent(m_iDefault);
        m_iLastValue = INT_MAX;
    }
    m_dLastPressTime = now;
}

void HDRSlider::wheelEvent(QWheelEvent* event)
{
    if (hasFocus())
        QAbstractSlider::wheelEvent(event);
    else
        event->ignore();
}

void HDRSlider::FollowKernelMultiplier()
{
    // With an original maximum of 100, a multiplier of 0.5 gives 100 and 1.0 gives 200. Going from
    // 100 to 200 moves a value of 50 and a default of 50 both to 100.
    const int newMaximum = int(MP_UI_GetUnitKernelMultiplier() * float(m_iRangeMaximum) * 2.0f + 0.5f);
    // This runs on every paint, and the early return keeps an ordinary repaint from setting ranges
    // and values again.
    if (newMaximum == maximum()) return;
    const bool wasControl = blockSignals(true);
    const bool wasSlider = m_pSlider->blockSignals(true);
    const bool wasSpin = m_pSpinBox->blockSignals(true);
    // The fraction, the default and the old maximum are read before setRange, which can clamp the
    // value and replaces the maximum.
    const float rel = valueRel();
    const int oldDefault = m_iDefault;
    const int oldMaximum = maximum();
    // Has to precede setDefault, which clamps to the range in force and would cut a growing
    // default at the old maximum.
    setRange(m_iRangeMinimum, newMaximum);
    if (oldMaximum > 0)
        setDefault(int(float(oldDefault - m_iRangeMinimum) * float(newMaximum) / float(oldMaximum) +
                       float(m_iRangeMinimum) + 0.5f));
    m_pSlider->setRange(m_iRangeMinimum, newMaximum);
    m_pSpinBox->setRange(m_iRangeMinimum, newMaximum);
    setValueRel(rel);
    m_pSpinBox->blockSignals(wasSpin);
    m_pSlider->blockSignals(wasSlider);
    blockSignals(wasControl);
}

void HDRSlider::paintEvent(QPaintEvent* event)
{
    if (m_bIsRadius) {
        // Goes first so that the radius passed on below is computed from the adapted range. A new
        // multiplier therefore reaches the control at its next repaint.
        FollowKernelMultiplier();
        if (hdrslider::CaptionSink()) hdrslider::CaptionSink()(m_strTitle);
        MP_UI_SetRadiusDisplayValue(float(minimum()) + valueRel() * float(maximum() - minimum()));
    }
    QAbstractSlider::paintEvent(event);
}

void HDRSlider::showEvent(QShowEvent* event)
{
    // Fonts and the box's sheet are applied on the first show only; later shows leave the sheets
    // as they are.
    if (!m_bStyled) {
        m_bStyled = true;
        if (m_pSlider != nullptr) {
            hdrslider::SetLabelFont(m_pTitleLabel, m_iTitleFontSize);
            hdrslider::SetLabelFont(m_pUnitLabel, m_iUnitFontSize);
            hdrslider::SetLabelFont(m_pLeftLabel, m_iLeftFontSize);
            hdrslider::SetLabelFont(m_pRightLabel, m_iRightFontSize);
            m_pSpinBox->setStyleSheet(GUI::ArrowlessSpinBoxSheet());
        }
    }
    QAbstractSlider::showEvent(event);
}
