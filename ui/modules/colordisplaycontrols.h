#pragma once
// Two control groups of the colour adjust window's right column: the display controls (whether a wheel drag
// recalculates the image continuously, the modified-mask tint, the pickable-mask colour; stored with the project) and
// the page controls with the close button.
#include <QColor>

#include "gui/kit/frames.h"

class HDRCollapsible;
class QButtonGroup;
class QSettings;

namespace GUI {
class CPushButton;
}

namespace ColorModule {

// A framed control group; groups that are disabled while a layer picks a colour say so.
class CControlBase : public GUI::CGlobalSectionFrame {
    Q_OBJECT
public:
    CControlBase(QWidget* parent, bool disabledWhilePicking);
    bool IsDisabledWhilePicking() const { return m_bDisabledWhilePicking; }

private:
    bool m_bDisabledWhilePicking;
};

class CDisplayControls : public CControlBase {
    Q_OBJECT
public:
    explicit CDisplayControls(QWidget* parent);

    // Realtime on, tint and pickable-mask colour 0, section collapsed.
    void Reset();
    // Group "DisplayControls": "m_bRealtimeUpdate", "m_iMMColor", "m_iPMColor".
    void tSave(QSettings& settings) const;
    void tLoad(QSettings& settings);
    void UpdateControls();

    // Tint of the modified-mask overlay (white for an index outside 0..7).
    QColor GetModifiedMaskColor() const;
    // White for 1, black otherwise.
    QColor GetPickableMaskColor() const;

    bool m_bRealtimeUpdate = true;
    int m_iPMColor = 0;
    int m_iMMColor = 0;

    HDRCollapsible* Section() const { return m_pSection; }
    GUI::CPushButton* RealtimeButton() const { return m_pRealtimeButton; }
    GUI::CPushButton* PickableMaskButton() const { return m_pPMButton; }
    GUI::CPushButton* ModifiedMaskButton(int i) const { return m_pMMButtons[i]; }

signals:
    void SigUpdate(uint uiUpdateFlags);

public slots:
    void OnRealtimeUpdate(bool bState);
    void OnMMColorChanged(int iId);
    void OnPMColorChanged(bool bState);

private:
    HDRCollapsible* m_pSection = nullptr;
    GUI::CPushButton* m_pRealtimeButton = nullptr;
    GUI::CPushButton* m_pPMButton = nullptr;
    GUI::CPushButton* m_pMMButtons[8] = {};
    QButtonGroup* m_pMMGroup = nullptr;
};

class CPageControls : public CControlBase {
    Q_OBJECT
public:
    // The close button's clicked() goes to the window's accept.
    explicit CPageControls(QWidget* parent);
    GUI::CPushButton* CloseButton() const { return m_pCloseButton; }

signals:
    void SigUpdate(uint uiUpdateFlags);

public slots:
    void OnUpdate(uint uiUpdateFlags);

private:
    GUI::CPushButton* m_pCloseButton = nullptr;
};

}  // namespace ColorModule
