/*
 * Builds the strip of group buttons, passes a press on as a signal and updates the buttons from
 * two sources: the registry decides which are visible, the caller's list of marks which are
 * highlighted. The constructor makes the buttons once from the category table, and the later
 * methods walk m_Buttons and change their state. A press and SelectAll both end in
 * SigGroupSelected. A group that the registry does not offer at construction gets no button in
 * this selector.
 */
#include "ui/tools/rawadjust/rawselector.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QIcon>
#include <cstdio>

#include "gui/kit/screen.h"
#include "model/raw_module_content.h"
#include "ui/tools/rawadjust/rawgroups.h"

namespace raw_selector {

QString ToolTip(const QString& text) { return QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>"); }

}  // namespace raw_selector

CRawModuleSelector::CRawModuleSelector(QWidget* parent) : GUI::CGlobalSectionFrame(parent)
{
    const GUI::EScreenClass screen = GUI::CurrentScreenClass();
    // The number is added to a base of 370, so the strip is 450, 520 or 620 pixels wide.
    const int s = screen == GUI::eSCREEN_LARGE ? 250 : screen == GUI::eSCREEN_MEDIUM ? 150 : 80;
    setFixedWidth(s + 370);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(6);
    layout->addSpacing(2);

    const int side = screenScaled(22);
    m_pResetAllButton = new GUI::CPushButton(this);
    m_pResetAllButton->setFixedSize(side, side);
    m_pResetAllButton->setIcon(QIcon::fromTheme(QStringLiteral("RAW_Cat_ResetAll")));
    m_pResetAllButton->setToolTip(raw_selector::ToolTip(tr("tooltip Raw Adjust Window Reset To Defaults")));
    m_pResetAllButton->hide();
    m_pResetAllButton->setEnabled(false);
    connect(m_pResetAllButton, &QPushButton::clicked, this, &CRawModuleSelector::SigResetToDefaults);
    layout->addWidget(m_pResetAllButton);

    // The exclusive group only keeps one button checked; its ids cannot be -1 (that asks for an automatic
    // id), so each button announces its own group.
    m_pButtonGroup = new QButtonGroup(this);
    m_pButtonGroup->setExclusive(true);

    const auto& registry = CRawModuleContentManagement::Instance();
    bool firstGroup = true;
    for (const SRawModuleCategory& category : CRawModuleGroupData::Categories()) {
        const int group = category.group;
        // The entry for all groups has a negative number and skips the registry test, so it gets
        // its button whatever the registry offers.
        if (group >= 0 && !registry.IsAvailableGroup(group)) continue;
        auto* button = new CRawModuleGroupButton(group, this);
        button->setFixedSize(side, side);
        button->setIcon(QIcon::fromTheme(QLatin1String(category.icon)));
        button->setCheckable(true);
        const QString text = group < 0 ? tr("tooltip Raw Adjust Window Category Selector All")
                                       : tr("tooltip Raw Adjust Window Category Selector %1")
                                             .arg(CRawModuleGroupData::GetGroupName(group));
        button->setToolTip(raw_selector::ToolTip(text));
        m_Buttons.append(button);
        m_pButtonGroup->addButton(button);
        // pressed comes at mouse down and also for a button that is already checked, so choosing
        // the current group again announces it again; toggled would stay silent there.
        connect(button, &QPushButton::pressed, this, [this, group] { OnSelection(group); });
        if (group < 0) {
            layout->addWidget(button, 0, Qt::AlignLeft);
        } else {
            // The first group button takes the spare width and sits at its right edge, which
            // pushes it and the groups after it to the right end of the strip.
            layout->addWidget(button, firstGroup ? 1 : 0, Qt::AlignRight);
            firstGroup = false;
        }
    }
    layout->addSpacing(2);
}

CRawModuleGroupButton* CRawModuleSelector::ButtonOfGroup(int group) const
{
    for (CRawModuleGroupButton* button : m_Buttons)
        if (button->Group() == group) return button;
    return nullptr;
}

void CRawModuleSelector::OnSelection(int group) { emit SigGroupSelected(group); }

void CRawModuleSelector::EnableSelectors()
{
    const auto& registry = CRawModuleContentManagement::Instance();
    for (CRawModuleGroupButton* button : m_Buttons) {
        const bool visible = button->Group() < 0 || registry.IsActiveGroup(button->Group());
        if (!visible) std::printf("CRawModuleSelector::EnableSelectors() -> Disable selector: %d\n", button->Group());
        button->setVisible(visible);
    }
    std::fflush(stdout);
}

void CRawModuleSelector::SelectAll()
{
    for (CRawModuleGroupButton* button : m_Buttons) {
        if (button->Group() != -1) continue;
        button->setChecked(true);
        // setChecked emits no pressed signal, so the choice has to be announced here.
        emit SigGroupSelected(-1);
        break;
    }
    EnableSelectors();
}

void CRawModuleSelector::UpdateMarkers(const QList<bool>& marks, bool videoMode)
{
    bool anyMarked = false;
    for (CRawModuleGroupButton* button : m_Buttons) {
        const int g = button->Group();
        if (g < 0 || g >= CRawModuleGroupData::eGRP_COUNT) continue;
        // A list too short for a group counts as unmarked: with three marks, group 5 is cleared
        // instead of being read past the end.
        const bool marked = g < marks.size() && marks[g];
        button->SetMarked(marked);
        anyMarked = anyMarked || marked;
    }
    m_pResetAllButton->setVisible(videoMode && anyMarked);
    m_pResetAllButton->setEnabled(videoMode && anyMarked);
}
