#pragma once
// The colour adjust window: the image view with its controls on the left; radar, histogram, display controls, the
// layer list and the page controls on the right. It routes every control's update code to all of them, keeps picking
// safe (Escape stops a pick, closing is refused while one is armed), owns the calculation shared with the render,
// and stores its layers in every project as "ColorModule/ColorModule.ini".
#include <QSize>

#include "gui/kit/messages.h"
#include "model/colormodule/color_calc.h"
#include "model/project.h"

class IShortcutSource;
class QSettings;
class QShortcut;

namespace ColorModule {
class CColorControls;
class CDisplayControls;
class CHistogrammControls;
class CImage;
class CImageControls;
class CPageControls;
class CRadarControls;
}  // namespace ColorModule

class CColorModule : public GUI::CDialog, public IProject {
    Q_OBJECT
public:
    using ECalcMode = ColorModule::ECalcMode;

    explicit CColorModule(QWidget* parent);
    ~CColorModule() override;

    // Installs the window's keyboard shortcuts from the "ColorModule" group; null is ignored.
    void SetShortcuts(IShortcutSource* shortcuts);
    void setupShortcuts(IShortcutSource* shortcuts) { SetShortcuts(shortcuts); }

    // Runs the window modally over the main window's preview result: true when the user closed it; false when it
    // could not be prepared (no preview result) or the program closed it (closeByProgram).
    bool Show();
    void closeByProgram() { CloseControlled(); }
    // Removes every colour layer and the clipboard, resets the display settings, collapses the sections and forgets
    // the calculations.
    void Clear();
    int clears() const { return m_iClears; }

    void SaveProject(QSettings* settings, const QString& dataFolder) override;
    void LoadProject(QSettings* settings, const QString& dataFolder) override;
    static QString GetIniPath(const QString& dataFolder);

    // ---- Calculation
    // The record of every active layer for the render, without images; valid until the next fill.
    const MP_CMEffectsParams* GetCalcParams();
    // The record of eMASK (mask) or eRESULT over the main window's preview result. Throws
    // Helper::CExceptionInvalidImageMetric when the preview result's size differs from the window's images.
    MP_CMEffectsParams* PrepareCalc(int limit, bool mask);
    bool CalcImage(const MP_CMEffectsParams* params);
    // Sizes the result and mask-source images to the preview result; throws Helper::CExceptionInvalidParameter
    // without one.
    void tCreateImages();
    ColorModule::CColorCalc& Calc() { return m_Calc; }
    // The main window's preview result (the render without the colour stage); null and 0 x 0 without one.
    uint16_t* InputImage(int& width, int& height) const;

    // True while a layer picks its source or destination colour.
    bool IsPicking() const;

    ColorModule::CImageControls* ImageControls() const { return m_pImageControls; }
    ColorModule::CImage* ImageView() const;
    ColorModule::CRadarControls* RadarControls() const { return m_pRadarControls; }
    ColorModule::CHistogrammControls* HistogramControls() const { return m_pHistogramControls; }
    ColorModule::CColorControls* ColorControls() const { return m_pColorControls; }
    ColorModule::CDisplayControls* DisplayControls() const { return m_pDisplayControls; }
    ColorModule::CPageControls* PageControls() const { return m_pPageControls; }
    QShortcut* EscapeShortcut() const { return m_pEscapeShortcut; }

public slots:
    void OnUpdate(uint uiUpdateFlags);
    void OnAbort();
    void OnClose();
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool Init();
    void CleanUp();
    void UpdateControls(uint uiUpdateFlags);
    void UpdateEnabled();

    QSize m_FixedSize;
    ColorModule::CImageControls* m_pImageControls = nullptr;
    ColorModule::CRadarControls* m_pRadarControls = nullptr;
    ColorModule::CHistogrammControls* m_pHistogramControls = nullptr;
    ColorModule::CDisplayControls* m_pDisplayControls = nullptr;
    ColorModule::CColorControls* m_pColorControls = nullptr;
    ColorModule::CPageControls* m_pPageControls = nullptr;
    QShortcut* m_pEscapeShortcut = nullptr;
    ColorModule::CColorCalc m_Calc;
    int m_iClears = 0;
};
