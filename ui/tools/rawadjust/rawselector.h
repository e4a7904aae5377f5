#pragma once
// The category selector above the RAW adjust panel: one checkable icon button for all groups and one per
// group the group data offers. Pressing a button announces its group (-1 for all); buttons of groups
// without an active control are hidden, buttons of changed groups are marked, and in video mode a
// reset-all button at the left end resets every value.
#include <QList>

#include "gui/kit/buttons.h"
#include "gui/kit/frames.h"

class QButtonGroup;

class CRawModuleGroupButton : public GUI::CPushButton {
    Q_OBJECT
public:
    CRawModuleGroupButton(int group, QWidget* parent) : GUI::CPushButton(parent), m_iGroup(group) {}
    int Group() const { return m_iGroup; }

private:
    int m_iGroup;
};

class CRawModuleSelector : public GUI::CGlobalSectionFrame {
    Q_OBJECT
public:
    explicit CRawModuleSelector(QWidget* parent = nullptr);

    // Shows "all" and the buttons of the registry's active groups; hides the others with a log line.
    void EnableSelectors();
    // Checks "all", announces -1, then EnableSelectors.
    void SelectAll();
    // Marks the buttons of the changed groups (marks[g] for group g); the reset-all button is shown and
    // enabled only in video mode and while some group is marked.
    void UpdateMarkers(const QList<bool>& marks, bool videoMode);

    const QList<CRawModuleGroupButton*>& Buttons() const { return m_Buttons; }
    CRawModuleGroupButton* ButtonOfGroup(int group) const;
    GUI::CPushButton* ResetAllButton() const { return m_pResetAllButton; }

signals:
    void SigGroupSelected(int group);
    void SigResetToDefaults();

public slots:
    void OnSelection(int group);

private:
    QList<CRawModuleGroupButton*> m_Buttons;
    GUI::CPushButton* m_pResetAllButton;
    QButtonGroup* m_pButtonGroup;
};
