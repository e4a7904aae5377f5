#pragma once
// The geometry painter's control rows: above the image three sliders for the selected shape (rounding,
// sharpness, strength), below it the buttons that clear, add, invert, duplicate, delete and select shapes,
// the display buttons with their strength menu, and the finish button.
#include <QShortcut>

#include "gui/kit/frames.h"

class CGeometryPainter;
class IShortcutSource;
class QButtonGroup;
class QMenu;
class QPushButton;

namespace GUI {
class CSlider;
class CPushButton;
class CContextMenuPushButton;
}  // namespace GUI

// The tool-tip form of a translated text.
QString GeometryToolTip(const QString& translated);

class CGePaTopControls : public GUI::CGlobalSectionFrame {
    Q_OBJECT
public:
    explicit CGePaTopControls(CGeometryPainter* painter);

    // Towards the sliders (silently) or from them into the selected shape; nothing without a selection.
    void SyncWithSelection(bool toSliders);
    void UpdateEnabled();

    GUI::CSlider* ExponentSlider() const { return m_pExponent; }
    GUI::CSlider* SharpnessSlider() const { return m_pSharpness; }
    GUI::CSlider* StrengthSlider() const { return m_pStrength; }

signals:
    void SigUpdate();
    void SigUpdateGeometry();

public slots:
    void OnSliderControlUpdated();
    void OnSliderControlFinished();

private:
    CGeometryPainter* m_pPainter;
    GUI::CSlider* m_pExponent = nullptr;
    GUI::CSlider* m_pSharpness = nullptr;
    GUI::CSlider* m_pStrength = nullptr;
};

class CGePaBottomControls : public GUI::CGlobalSectionFrame {
    Q_OBJECT
public:
    enum EButton {
        eRESET,
        eFINISH,
        eADD_POSITIVE,
        eADD_NEGATIVE,
        eINVERT,
        eDUPLICATE,
        eDELETE,
        eINVERT_ALL,
        eSHOW_NONE,
        eSHOW_SINGLE,
        eSHOW_ALL,
        eNEXT,
        ePREVIOUS,
        eBUTTON_COUNT
    };

    explicit CGePaBottomControls(CGeometryPainter* painter);

    void UpdateEnabled();
    void CreateShortcuts(IShortcutSource* shortcuts);
    // The three strengths as checkable entries, opened above the position.
    void ShowDisplayMenu(const QPoint& globalPosition);
    // Blocks or unblocks the row's shortcuts (the painter does while the pointer is outside).
    void BlockShortcuts(bool block);

    int DisplayMode() const { return m_iDisplayMode; }
    void SetDisplayMode(int mode) { m_iDisplayMode = mode; }
    float DisplayStrength() const { return m_fDisplayStrength; }
    void SetDisplayStrength(float strength) { m_fDisplayStrength = strength; }
    QPushButton* Button(EButton which) const { return m_pButtons[which]; }
    // The strength menu while it is open (for the tests).
    QMenu* DisplayMenu() const { return m_pMenu; }

signals:
    void SigUpdate();
    void SigUpdateGeometry();

public slots:
    void OnAddPos();
    void OnAddNeg();
    void OnSelectOther(int next);
    void OnInvertSelected();
    void OnDuplicateSelected();
    void OnDeleteSelected();
    void OnInvertAll();
    void OnDisplayGeometriesChanged(int id);
    void OnContextmenu(int id, const QPoint& position);

private:
    CGeometryPainter* m_pPainter;
    bool m_bShortcutsCreated = false;
    float m_fDisplayStrength = 0.5f;
    int m_iDisplayMode = 0;
    QPushButton* m_pButtons[eBUTTON_COUNT] = {};
    QButtonGroup* m_pDisplayGroup = nullptr;
    QMenu* m_pMenu = nullptr;
    QShortcut* m_pShortcuts[6] = {};
};
