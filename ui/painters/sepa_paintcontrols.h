#pragma once
// The tool bar of the selective painter window: what a stroke does (paint, erase, smooth, pick, fill),
// how the brush works (fill or ray cast; picking by colour, luminance or detail) and the five brush
// sliders. Every mask slot keeps its own brush record; the controls always edit the one of the mask
// selected in the mask container, tell the painter the active mode and report each change with
// SigUpdate.
#include <QString>
#include <array>
#include <functional>

#include "gui/kit/frames.h"
#include "model/painter/paint_data.h"
#include "ui/painters/sepa_controlbase.h"

class IShortcutSource;
class QButtonGroup;
class QSettings;
class QShortcut;
namespace GUI {
class CButtonGroup;
class CPushButton;
class COpacityPushButton;
class CSlider;
class CSliderHideCapsule;
class CPushButtonHideCapsule;
}  // namespace GUI

class CSePa_PaintControls : public GUI::CGlobalSectionFrame {
    Q_OBJECT
public:
    explicit CSePa_PaintControls(CSelectivePainter* window);
    ~CSePa_PaintControls() override;

    // The record of the description; descriptions that name no slot get the fallback record, reset.
    CSePa_PaintParam* GetPaintParam(const CSePa_MaskDescription& description);
    CSePa_PaintParam* SelectedPaintParam();
    CSePa_PaintParamTable* ParamTable() { return &m_Params; }

    void UpdateControls();
    void UpdateVisibility();
    void ResetPaintParams();
    void InitBrushRanges();

    // The records of the enabled slots in groups PaintParam_<Type>_NN; version: major and minor.
    void tSave(QSettings* settings);
    void tLoad(QSettings* settings, const int* version);

    // The edit-mode, brush-mode and slider actions of the window's shortcut group, each on its control;
    // an action without key sequence or without control is left out.
    void RegisterShortcuts(IShortcutSource* shortcuts);

    // Brush settings files: the file dialogs can be replaced (tests); the chooser gets save and the
    // start path and returns the chosen path, empty when cancelled.
    using FileChooser = std::function<QString(bool save, const QString& start)>;
    void SetFileChooser(FileChooser chooser) { m_FileChooser = std::move(chooser); }

    // ---- Widgets, for the window's shortcuts and tests
    enum ESlider : int { eSIZE, eTOLERANCE, eOPACITY, eEDGEDETECT, eSOFTNESS, eSLIDERS };
    GUI::CSlider* Slider(int which) const { return m_Sliders[size_t(which)]; }
    GUI::CPushButton* EditButton(int id) const { return m_EditButtons[size_t(id)]; }
    GUI::CButtonGroup* EditGroup() const { return m_pEditGroup; }
    QButtonGroup* BrushModeGroup() const { return m_pBrushModeGroup; }
    QButtonGroup* PickModeGroup() const { return m_pPickModeGroup; }
    QShortcut* StopShortcut() const { return m_pStopShortcut; }
    // The member index each capsule shows (-1: its empty placeholder).
    int VisibleSliderIndex(int capsule) const;
    int VisibleButtonIndex(int capsule) const;
    // The capsule's member of the given index: 0 brush mode, 1 pick mode in the button capsules;
    // Size 0 and Toleranz 1 in the first slider capsule.
    GUI::CSliderHideCapsule* SliderCapsule(int i) const { return m_SliderCapsules[size_t(i)]; }
    GUI::CPushButtonHideCapsule* ButtonCapsule(int i) const { return m_ButtonCapsules[size_t(i)]; }

signals:
    void SigUpdate(quint32 flags);

public slots:
    void OnEdit(int id);
    void OnStopPainting();
    void OnBrushMode(int id);
    void OnPickMode(int id);
    void OnBrushSize();
    void OnTolerance();
    void OnOpacity();
    void OnEdgeDetect();
    void OnSoftness();
    void OnRestoreEditFocus();
    // The selected mask's brush to a ".spb" file, and such a file into it.
    void OnSave();
    void OnLoad();

private:
    GUI::CSlider* NewSlider(const QString& title, const QString& unit, int minimum, int maximum, const QString& tip);
    void SetRel(float& field, int slider, quint32 flags, const char* name);

    CSelectivePainter* m_pWindow = nullptr;
    std::array<GUI::CSliderHideCapsule*, 4> m_SliderCapsules{};
    GUI::CButtonGroup* m_pEditGroup = nullptr;
    std::array<GUI::CPushButton*, 7> m_EditButtons{};
    std::array<GUI::CPushButtonHideCapsule*, 3> m_ButtonCapsules{};
    std::array<GUI::COpacityPushButton*, 3> m_BrushModeButtons{};
    std::array<GUI::COpacityPushButton*, 3> m_PickModeButtons{};
    QButtonGroup* m_pBrushModeGroup = nullptr;
    QButtonGroup* m_pPickModeGroup = nullptr;
    QShortcut* m_pStopShortcut = nullptr;
    int m_iBrushModeMember = -1;
    int m_iPickModeMember = -1;
    std::array<int, eSLIDERS> m_SliderMember{};
    std::array<GUI::CSlider*, eSLIDERS> m_Sliders{};
    CSePa_PaintParamTable m_Params;
    FileChooser m_FileChooser;
};
