/*
 * Holds the display settings of the colour adjust window, and the frame with its close button. The
 * member values are the reference and the buttons only show them: a click stores the new value and
 * emits SigUpdate, while Reset changes the values and then calls UpdateControls. tLoad fills the
 * values alone, so the caller has to run UpdateControls afterwards for the buttons to match.
 */
#include "ui/modules/colordisplaycontrols.h"

#include <QButtonGroup>
#include <QDialog>
#include <QHBoxLayout>
#include <QIcon>
#include <QSettings>
#include <QVBoxLayout>

#include "gui/kit/buttons.h"
#include "gui/kit/collapsible.h"
#include "gui/kit/screen.h"
#include "ui/modules/colorbasecontrols.h"

namespace ColorModule {

namespace {


// Modified-mask tints by index, with the icon of their button.
struct STint {
    const char* icon;
    QRgb colour;
};
// The position in this table is at once the button's id and the number stored in the settings, so
// reordering it would change the tint of saved projects. The count 8 is repeated in the loops and
// range checks.
const STint kTints[8] = {
    {"Farbfilter_weiss", qRgb(255, 255, 255)}, {"Farbfilter_rot", qRgb(255, 32, 32)},
    {"Farbfilter_orange", qRgb(255, 165, 32)}, {"Farbfilter_gelb", qRgb(224, 224, 32)},
    {"Farbfilter_grun", qRgb(32, 192, 32)},    {"Farbfilter_cyan", qRgb(48, 224, 224)},
    {"Farbfilter_blau", qRgb(64, 64, 255)},    {"Farbfilter_violett", qRgb(192, 32, 192)},
};

// Group and key names as written to the settings; after a rename, values stored earlier would no
// longer be found.
const char* const kDisplayGroup = "DisplayControls";
const char* const kRealtimeKey = "m_bRealtimeUpdate";
const char* const kMMColorKey = "m_iMMColor";
const char* const kPMColorKey = "m_iPMColor";

void SetupColumnFrame(QFrame* frame)
{
    frame->setFixedWidth(ColumnWidth(0) + screenScaled(0));
    frame->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
}

}  // namespace

// The flag is only stored here. The display controls pass false, the page controls true.
CControlBase::CControlBase(QWidget* parent, bool disabledWhilePicking)
    : GUI::CGlobalSectionFrame(parent), m_bDisabledWhilePicking(disabledWhilePicking)
{
}

CDisplayControls::CDisplayControls(QWidget* parent) : CControlBase(parent, false)
{
    SetupColumnFrame(this);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);

    m_pSection = new HDRCollapsible(this);
    m_pSection->setTitle(tr("Color Adjust Window Display Controls Title"));
    m_pSection->setStyleSheet(QStringLiteral("padding-top: 0px; "));
    m_pSection->setToolTip(ToolTipText(tr("tooltip Color Adjust Window Display Controls")));
    outer->addWidget(m_pSection);

    auto* content = new QWidget(m_pSection);
    content->setAttribute(Qt::WA_TranslucentBackground);
    content->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->addSpacing(6);
    m_pSection->addWidget(content);

    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    column->addLayout(row);

    m_pRealtimeButton = new GUI::CPushButton(content);
    m_pRealtimeButton->setFixedSize(screenScaled(34), screenScaled(34));
    m_pRealtimeButton->setCheckable(true);
    m_pRealtimeButton->setToolTip(ToolTipText(tr("tooltip Color Adjust Window Realtime Update")));
    row->addWidget(m_pRealtimeButton, 0, Qt::AlignLeft);
    connect(m_pRealtimeButton, &QPushButton::toggled, this, &CDisplayControls::OnRealtimeUpdate);

    row->addStretch();
    row->addSpacing(4);
    m_pMMGroup = new QButtonGroup(this);
    m_pMMGroup->setExclusive(true);
    const QString tintTip = ToolTipText(tr("tooltip Color Adjust Window Modified Mask Color"));
    for (int i = 0; i < 8; ++i) {
        auto* button = new GUI::CPushButton(content);
        button->setFixedSize(screenScaled(22), screenScaled(22));
        button->setIcon(QIcon::fromTheme(QLatin1String(kTints[i].icon), QIcon()));
        button->setToolTip(tintTip);
        button->setCheckable(true);
        // The id equals the tint index, so OnMMColorChanged can store what it receives unchanged.
        m_pMMGroup->addButton(button, i);
        row->addWidget(button, 0, Qt::AlignCenter);
        m_pMMButtons[i] = button;
    }
    // idPressed fires when the mouse button goes down, not on release. Pressing the chosen tint
    // again also fires it, which the slot filters out.
    connect(m_pMMGroup, &QButtonGroup::idPressed, this, &CDisplayControls::OnMMColorChanged);
    row->addStretch();

    m_pPMButton = new GUI::CPushButton(content);
    m_pPMButton->setFixedSize(screenScaled(34), screenScaled(34));
    m_pPMButton->setIcon(QIcon::fromTheme(QStringLiteral("CM_PickMaskColor"), QIcon()));
    m_pPMButton->setToolTip(ToolTipText(tr("tooltip Color Adjust Window Pickable Mask Color")));
    m_pPMButton->setCheckable(true);
    row->addWidget(m_pPMButton, 0, Qt::AlignRight);
    connect(m_pPMButton, &QPushButton::toggled, this, &CDisplayControls::OnPMColorChanged);

    // Comes last because it folds the section and sets every button, so all of them have to exist.
    Reset();
}

// The defaults are realtime on, the white tint at index 0 and a black pickable mask. No SigUpdate
// is emitted here.
void CDisplayControls::Reset()
{
    m_bRealtimeUpdate = true;
    m_iMMColor = 0;
    m_iPMColor = 0;
    m_pSection->setExpanded(false);
    UpdateControls();
}

void CDisplayControls::tSave(QSettings& settings) const
{
    settings.beginGroup(QLatin1String(kDisplayGroup));
    settings.setValue(QLatin1String(kRealtimeKey), m_bRealtimeUpdate);
    settings.setValue(QLatin1String(kMMColorKey), m_iMMColor);
    settings.setValue(QLatin1String(kPMColorKey), m_iPMColor);
    settings.endGroup();
}

void CDisplayControls::tLoad(QSettings& settings)
{
    settings.beginGroup(QLatin1String(kDisplayGroup));
    // The present value serves as the default, so a missing key leaves that setting as it was.
    // Numbers are taken without a range check; the methods that use them cope with any value.
    m_bRealtimeUpdate = settings.value(QLatin1String(kRealtimeKey), m_bRealtimeUpdate).toBool();
    m_iMMColor = settings.value(QLatin1String(kMMColorKey), m_iMMColor).toInt();
    m_iPMColor = settings.value(QLatin1String(kPMColorKey), m_iPMColor).toInt();
    settings.endGroup();
}

void CDisplayControls::UpdateControls()
{
    // The icon is set only here, so after a click on the button it changes with the next
    // UpdateControls and not in OnRealtimeUpdate.
    GUI::SetCheckedSilent(m_pRealtimeButton, m_bRealtimeUpdate, true);
    m_pRealtimeButton->setIcon(QIcon::fromTheme(
        m_bRealtimeUpdate ? QStringLiteral("CM_Realtime_on") : QStringLiteral("CM_Realtime_off"), QIcon()));
    if (m_iMMColor >= 0 && m_iMMColor < 8) {
        // Checking one button is enough, as the exclusive group unchecks the previous one.
        GUI::SetCheckedSilent(m_pMMButtons[m_iMMColor], true, true);
    } else {
        // No tint of its own: no button shows as chosen.
        m_pMMGroup->setExclusive(false);
        // An exclusive group does not let its checked button be unchecked directly, so exclusivity
        // is lifted for the loop and restored after it.
        for (GUI::CPushButton* b : m_pMMButtons) GUI::SetCheckedSilent(b, false, true);
        m_pMMGroup->setExclusive(true);
    }
    GUI::SetCheckedSilent(m_pPMButton, m_iPMColor == 1, true);
}

QColor CDisplayControls::GetModifiedMaskColor() const
{
    if (m_iMMColor >= 0 && m_iMMColor < 8) return QColor(kTints[m_iMMColor].colour);
    // A stored index outside the table, such as 8 or -1, gives white, the same as tint 0, though
    // no button is shown as chosen.
    return QColor(255, 255, 255);
}

QColor CDisplayControls::GetPickableMaskColor() const
{
    // Only 1 means white. Any other stored number gives black, which agrees with the unchecked
    // button in UpdateControls.
    return m_iPMColor == 1 ? QColor(255, 255, 255) : QColor(0, 0, 0);
}

void CDisplayControls::OnRealtimeUpdate(bool bState)
{
    m_bRealtimeUpdate = bState;
    // Code 0 sets no bits, so in the layer list's UpdateControls, for one, it would rebuild no
    // wheel pictures.
    emit SigUpdate(0);
}

void CDisplayControls::OnMMColorChanged(int iId)
{
    // Without this test, pressing the tint already in use would send out a needless update.
    if (iId == m_iMMColor) return;
    m_iMMColor = iId;
    emit SigUpdate(64);
}

void CDisplayControls::OnPMColorChanged(bool bState)
{
    const int value = bState ? 1 : 0;
    if (value == m_iPMColor) return;
    m_iPMColor = value;
    emit SigUpdate(64);
}

CPageControls::CPageControls(QWidget* parent) : CControlBase(parent, true)
{
    SetupColumnFrame(this);
    auto* row = new QHBoxLayout(this);
    m_pCloseButton = new GUI::CPushButton(tr("Schließen"), this);
    m_pCloseButton->setFixedSize(ColumnWidth(26), screenScaled(34));
    m_pCloseButton->setToolTip(ToolTipText(tr("tooltip Color Adjust Window Close")));
    row->addWidget(m_pCloseButton, 0, Qt::AlignCenter);
    // The button is wired only if the direct parent is a QDialog; with any other parent, whoever
    // creates the frame has to connect it.
    if (auto* dialog = qobject_cast<QDialog*>(parent))
        connect(m_pCloseButton, &QPushButton::clicked, dialog, &QDialog::accept);
}

// Passes the code on unchanged, so this frame can stand in a chain of update signals.
void CPageControls::OnUpdate(uint uiUpdateFlags) { emit SigUpdate(uiUpdateFlags); }

}  // namespace ColorModule
