#pragma once
// How the selected mask is shown over the image in the painting view: an opacity slider, eight colour
// buttons, and two shortcuts that force the shown opacity to 0 or 1 for a while without moving the
// slider. The settings touch only the display, never the masks.
#include <QColor>
#include <array>

#include "gui/kit/frames.h"
#include "ui/painters/sepa_controlbase.h"

class IShortcutSource;
class QButtonGroup;
class QSettings;
namespace GUI {
class CPushButton;
class CSlider;
}  // namespace GUI

class CSePa_MaskDisplayControls : public GUI::CGlobalSectionFrame {
    Q_OBJECT
public:
    explicit CSePa_MaskDisplayControls(CSelectivePainter* window);

    static constexpr int kColors = 8;
    // The colour of an index; white for an index outside 0..7.
    static QColor MaskColorOf(int index);
    QColor GetMaskColor() const { return MaskColorOf(m_iMaskColor); }
    void UpdateSliderColor();
    // The window's refresh: slider, its enabled state, groove and checked colour, all silent.
    void Refresh();
    // Opacity 0.5, no overwrite, colour 3 (yellow) checked.
    void Reset();
    // The opacity the mask is shown with.
    float EffectiveOpacity() const { return m_bOverwrite ? m_fOverwriteOpacity : m_fMaskOpacity; }

    void tSave(QSettings* settings);
    void tLoad(QSettings* settings);
    // "toggleMaskOpacity": the stored sequence forces opacity 0, the same with Shift forces 1.
    void RegisterShortcuts(IShortcutSource* shortcuts);

    GUI::CSlider* OpacitySlider() const { return m_pSlider; }
    GUI::CPushButton* ColorButton(int index) const { return m_ColorButtons[size_t(index)]; }
    QButtonGroup* ColorGroup() const { return m_pColorGroup; }
    // Grooves "stop:0 #3f3f3f, stop:1 #RRGGBB" ending in the mask colour at three quarters.
    QString GrooveStops() const;

    float m_fMaskOpacity = 0.5f;
    float m_fOverwriteOpacity = 0.0f;
    bool m_bOverwrite = false;
    int m_iMaskColor = 3;

signals:
    void SigUpdate(quint32 flags);

public slots:
    void OnMaskOpacity();
    void OnOpacityOverwriteMin();
    void OnOpacityOverwriteMax();
    void OnMaskColorChanged(int id);

private:
    void ToggleOverwrite(float opacity);

    CSelectivePainter* m_pWindow = nullptr;
    GUI::CSlider* m_pSlider = nullptr;
    std::array<GUI::CPushButton*, kColors> m_ColorButtons{};
    QButtonGroup* m_pColorGroup = nullptr;
};
