/*
 * Extends Qt's buttons with icon switching, text padding, colour markings and a group that checks
 * one member at a time. A push button refreshes its look in its own event handler when it is
 * shown, enabled or disabled, so SetIcons only has to store values. The check box and the group
 * apply changes made by the program with signals blocked, then emit their own change signal by
 * hand unless the caller asks for silence.
 */
#include "gui/kit/buttons.h"

#include <QContextMenuEvent>
#include <QEvent>
#include <QToolTip>
#include <QWheelEvent>
#include <climits>
#include <cstdio>

#include "gui/kit/style.h"

namespace GUI {

namespace buttons {
void Log(const char* line)
{
    std::printf("%s\n", line);
    std::fflush(stdout);
}
}  // namespace buttons

CPushButton::CPushButton(QWidget* parent, bool wheel) : QPushButton(parent), m_bWheel(wheel) { Init(); }

CPushButton::CPushButton(const QString& text, QWidget* parent, bool wheel)
    : QPushButton(text, parent), m_bWheel(wheel)
{
    Init();
}

CPushButton::CPushButton(const QIcon& icon, const QString& text, QWidget* parent, bool wheel)
    : QPushButton(icon, text, parent), m_bWheel(wheel), m_Icon(icon)
{
    Init();
}

void CPushButton::Init()
{
    // Qt makes push buttons in a dialog auto-default, which would let the Enter key press them.
    setDefault(false);
    setAutoDefault(false);
}

bool CPushButton::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::EnabledChange:
        // The icon comes first, because AdjustText pads the text only when an icon is set.
        UpdateIcon();
        AdjustText();
        if (m_bStyleApplied) ApplyStyle();
        break;
    case QEvent::Wheel:
        if (m_bWheel && !isEnabled()) {
            // QWidget's handler ignores the event, so Qt hands it on to the parent.
            QWidget::wheelEvent(static_cast<QWheelEvent*>(event));
            return true;
        }
        break;
    case QEvent::ToolTip:
        if (!m_bToolTipsEnabled) {
            // Accepting the event keeps it from going on to the parent, whose tool tip could
            // appear instead.
            if (QToolTip::isVisible()) QToolTip::hideText();
            event->accept();
            return true;
        }
        break;
    case QEvent::HoverEnter:
        if (isEnabled()) emit SigEnter();
        break;
    case QEvent::HoverLeave:
        if (isEnabled()) emit SigLeave();
        break;
    default: break;
    }
    return QPushButton::event(event);
}

void CPushButton::UpdateIcon()
{
    if (m_Icon.isNull()) return;
    setIcon(!isEnabled() && !m_DisabledIcon.isNull() ? m_DisabledIcon : m_Icon);
}

void CPushButton::AdjustText()
{
    if (!m_bTextPadding || text().isEmpty() || icon().isNull()) return;
    // This runs again at every show and enabled change, so text that is already padded must stay
    // as it is.
    if (text().startsWith(m_strPadding)) return;
    buttons::Log("GUI::CPushButton::AdjustText -> Leading spaces added.");
    setText(m_strPadding + text().trimmed());
}

void CPushButton::ApplyStyle()
{
    if (isCheckable())
        Style().setToggleButtonStyle(this);
    else
        setGreenButtonStyle(this);
    m_bStyleApplied = true;
}

void CPushButton::SetMarked(bool marked)
{
    const QString sheet =
        marked ? ReplaceColorTags(QStringLiteral("QPushButton { border: 2px solid COLOR_TAG; }"), m_MarkingColor)
               : QString();
    if (styleSheet() != sheet) setStyleSheet(sheet);
}

CContextMenuPushButton::CContextMenuPushButton(QWidget* parent) : CPushButton(parent, false) {}

void CContextMenuPushButton::contextMenuEvent(QContextMenuEvent* event)
{
    if (isEnabled() && m_iId != -1 && (!m_bOnlyWhenChecked || isChecked()))
        emit SigContextMenu(m_iId, event->globalPos());
    // QWidget's handler ignores the event, so the parent receives it as well.
    QWidget::contextMenuEvent(event);
}

CCheckBox::CCheckBox(QWidget* parent) : QCheckBox(parent) { Init(); }

CCheckBox::CCheckBox(const QString& text, QWidget* parent) : QCheckBox(parent)
{
    Init();
    setText(text);
}

void CCheckBox::Init()
{
    setChecked(false);
    connect(this, &QCheckBox::toggled, this, &CCheckBox::Toggled);
    UpdateLook();
}

QString CCheckBox::MarkingStyleSheet() const
{
    return ReplaceColorTags(QStringLiteral("QCheckBox::indicator:checked { background: COLOR_TAG; }"
                                           "QCheckBox::indicator:unchecked { background: COLOR_TAG; }"),
                            m_MarkingColor);
}

// Rebuilt from m_strBaseStyleSheet every time, so markings do not pile up and a sheet set directly
// on the box is lost. With marking on and a reference state of true, an unchecked box gets the
// marking and a checked one the base sheet alone.
void CCheckBox::UpdateLook()
{
    QString sheet = m_strBaseStyleSheet;
    if (m_bMarking && isChecked() != m_bReferenceState) sheet += MarkingStyleSheet();
    if (styleSheet() != sheet) setStyleSheet(sheet);
}

// False while marking is off, even if the states agree.
bool CCheckBox::IsAtReference() const { return m_bMarking && isChecked() == m_bReferenceState; }

void CCheckBox::Toggled(bool /*checked*/)
{
    UpdateLook();
    // m_bLastState is the last state seen here or in SetChecked, so one change is signalled once.
    if (isChecked() != m_bLastState) {
        m_bLastState = isChecked();
        emit SigValueChanged();
    }
}

void CCheckBox::SetChecked(bool checked, bool silent)
{
    // Blocked, because toggled would run Toggled, which emits SigValueChanged even for a silent
    // change. Its work is therefore done by hand below, and m_bLastState follows silent changes
    // too, so that the next click counts as a change.
    blockSignals(true);
    setChecked(checked);
    blockSignals(false);
    if (checked != m_bLastState) {
        m_bLastState = checked;
        if (!silent) emit SigValueChanged();
    }
    UpdateLook();
}

CButtonGroup::CButtonGroup(bool allowNone, QObject* parent) : QObject(parent), m_bAllowNone(allowNone) {}

void CButtonGroup::AddButton(QAbstractButton* button, int id)
{
    // Negative ids are refused because -1 stands for no button.
    if (button == nullptr || id < 0 || IndexOfButton(button) >= 0 || IndexOfId(id) >= 0) return;
    m_Entries.emplace_back(button, id);
    connect(button, &QAbstractButton::clicked, this, &CButtonGroup::OnButtonClicked);
}

int CButtonGroup::IndexOfButton(const QAbstractButton* button) const
{
    for (std::size_t i = 0; i < m_Entries.size(); ++i)
        if (m_Entries[i].first == button) return int(i);
    return -1;
}

int CButtonGroup::IndexOfId(int id) const
{
    for (std::size_t i = 0; i < m_Entries.size(); ++i)
        if (m_Entries[i].second == id) return int(i);
    return -1;
}

void CButtonGroup::CheckIndex(int index)
{
    for (const auto& entry : m_Entries) SetCheckedSilent(entry.first, false, true);
    if (index >= 0 && index < int(m_Entries.size())) SetCheckedSilent(m_Entries[std::size_t(index)].first, true, true);
}

void CButtonGroup::SetChecked(int id, bool silent)
{
    // An unknown id gives index -1 and leaves every button unchecked, even without m_bAllowNone.
    CheckIndex(IndexOfId(id));
    if (!silent) emit SigButtonPressed(id);
}

void CButtonGroup::SetEnabled(bool enabled)
{
    for (const auto& entry : m_Entries) entry.first->setEnabled(enabled);
}

int CButtonGroup::CheckedId() const
{
    for (const auto& entry : m_Entries)
        if (entry.first->isChecked()) return entry.second;
    return -1;
}

void CButtonGroup::OnButtonClicked()
{
    const int index = IndexOfButton(qobject_cast<QAbstractButton*>(sender()));
    if (index < 0) return;
    QAbstractButton* button = m_Entries[std::size_t(index)].first;
    // Qt has already switched the button when clicked arrives. With ids 0 and 1 and 0 checked, a
    // click on 1 gives id 1 and unchecks 0; a second click gives -1, which clears the group if
    // m_bAllowNone is set and otherwise checks 1 again without a signal.
    const int id = button->isChecked() ? m_Entries[std::size_t(index)].second : -1;
    std::printf("CButtonGroup::OnButtonClicked(): %d\n", id);
    std::fflush(stdout);
    if (!m_bAllowNone && id == -1) {
        // The user clicked the checked button and so unchecked it: one member always stays checked.
        buttons::Log("CButtonGroup::OnButtonClicked(): -> Button cannot be disabled.");
        SetCheckedSilent(button, true, true);
        return;
    }
    CheckIndex(IndexOfId(id));
    emit SigButtonPressed(id);
}

// Stores the icons only; they show at the next UpdateIcon, which the button runs when shown,
// enabled or disabled.
void SetIcons(CPushButton* button, const QIcon& icon, const QIcon& disabledIcon)
{
    if (button == nullptr) return;
    button->m_Icon = icon;
    button->m_DisabledIcon = disabledIcon;
    button->m_iTag = INT_MIN;
}

// The colour takes effect at the next SetMarked or UpdateLook; null and other button types are
// ignored.
void SetButtonColor(QAbstractButton* button, const QColor& color)
{
    if (auto* push = qobject_cast<CPushButton*>(button))
        push->m_MarkingColor = color;
    else if (auto* box = qobject_cast<CCheckBox*>(button))
        box->m_MarkingColor = color;
}

void SetCheckedSilent(QAbstractButton* button, bool checked, bool block)
{
    if (button == nullptr) return;
    button->blockSignals(block);
    button->setChecked(checked);
    button->blockSignals(false);
}

}  // namespace GUI
