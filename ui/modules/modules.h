#pragma once
// The RAW adjust window in its least form, and the colour adjust window with its layers, display controls
// and calculation; the window's view, list, radar and histogram follow.
#include <QDialog>

#include "model/colormodule/color_calc.h"

class IShortcutSource;

namespace ColorModule {
class CColorControls;
class CDisplayControls;
class CPageControls;
}  // namespace ColorModule

class CRawModule : public QDialog {
public:
    explicit CRawModule(QWidget* parent) : QDialog(parent) {}
    // Reads the window's group of the shortcut file when the window is built; null is ignored.
    void setupShortcuts(IShortcutSource*) {}
};

class CColorModule : public QDialog {
public:
    using ECalcMode = ColorModule::ECalcMode;

    explicit CColorModule(QWidget* parent);
    ~CColorModule() override;
    // Reads the window's group of the shortcut file when the window is built; null is ignored.
    void setupShortcuts(IShortcutSource*) {}

    // ---- Launch from the post-processing panel (ui/modules/colormodule_launch.cpp)
    // Runs the window modally: true when the user closed it, accepted or cancelled; false when the program
    // closed it (closeByProgram).
    bool Show();
    void closeByProgram();
    // Removes every colour layer, resets the display settings and forgets the calculations.
    void Clear();
    int clears() const { return m_iClears; }

    // ---- Calculation (ui/modules/colormodule.cpp)
    // The record of every active layer for the render, without images; valid until the next fill.
    const MP_CMEffectsParams* GetCalcParams();
    // The record of eMASK (mask) or eRESULT over the main window's preview result. Throws
    // Helper::CExceptionInvalidImageMetric when the preview result's size differs from the window's images.
    MP_CMEffectsParams* PrepareCalc(int limit, bool mask);
    bool CalcImage(const MP_CMEffectsParams* params);
    // Sizes the result and mask-source images to the preview result; throws
    // Helper::CExceptionInvalidParameter without one.
    void tCreateImages();
    ColorModule::CColorCalc& Calc() { return m_Calc; }

    ColorModule::CColorControls* ColorControls() const { return m_pColorControls; }
    ColorModule::CDisplayControls* DisplayControls() const { return m_pDisplayControls; }
    ColorModule::CPageControls* PageControls() const { return m_pPageControls; }

private:
    bool m_bClosedByProgram = false;
    int m_iClears = 0;
    ColorModule::CColorCalc m_Calc;
    ColorModule::CColorControls* m_pColorControls = nullptr;
    ColorModule::CDisplayControls* m_pDisplayControls = nullptr;
    ColorModule::CPageControls* m_pPageControls = nullptr;
};
