/*
 * Copies the state of the assistants' widgets into m_RenderSettings and starts a render from it.
 * Both render functions call syncAssistantSettings first, since the render reads the record and
 * not the widgets; without that step it would use the previous values. The preset previews are
 * waited for before the image is invalidated and requested anew afterwards, provided that dock
 * exists.
 */
#include <QComboBox>
#include <QGroupBox>

#include "model/postprocessing/postprocessing.h"
#include "ui/presets/presetsdock.h"
#include "ui/postprocessing/assistants/assistant_widgets.h"

// What the finishing assistants share: the render request and the copy of their widgets into the
// render settings record the render reads.

void HDRPostProcessingDockWidget::assistantRender()
{
    syncAssistantSettings();
    if (g_pPresetsDockWidget != nullptr) g_pPresetsDockWidget->waitForPreviews();
    invalidateAndUpdate(true, true);
    if (g_pPresetsDockWidget != nullptr) g_pPresetsDockWidget->updatePresetPreviews(1);
}

// Unlike assistantRender, this marks the image as changed by the dock and renders only if there is
// one; the settings are copied even without an image. Callers can leave the previews out.
void HDRPostProcessingDockWidget::toneSectionRender(bool withPreviews)
{
    syncAssistantSettings();
    if (withPreviews && g_pPresetsDockWidget != nullptr) g_pPresetsDockWidget->waitForPreviews();
    if (m_pPostProcessing != nullptr) {
        m_pPostProcessing->m_bChanged = true;
        m_pPostProcessing->m_bDockEdit = true;
        invalidateAndUpdate(true, true);
    }
    if (withPreviews && g_pPresetsDockWidget != nullptr) g_pPresetsDockWidget->updatePresetPreviews(1);
}

// Each block is guarded by one widget that stands for its whole section. A section not yet built
// keeps its values in the record, but once the tested widget exists, the others read in that block
// must exist too.
void HDRPostProcessingDockWidget::syncAssistantSettings()
{
    SRenderSettings& r = m_RenderSettings;
    if (m_pHSLBlendSlider != nullptr) {
        r.hslBlendValue = m_pHSLBlendSlider->valueRel();
        r.hslBlendMethod = m_pHSLBlendComboBox->currentIndex();
    }
    // The first entry of m_FilmTypes is left out of the copy, so five entries become four and film
    // type 1 lands at index 0. With one entry or none the range is empty, which avoids stepping
    // past the end.
    if (m_pFilmTypComboBox != nullptr) {
        r.filmTypeIndex = currentFilmType();
        r.filmIntensity = m_pFilmTypIntensitySlider->valueRel();
        r.filmGrain = m_pFilmTypGrainingSlider->valueRel();
        // The render's table starts at film type 1.
        r.filmTypes.assign(m_FilmTypes.size() > 1 ? m_FilmTypes.begin() + 1 : m_FilmTypes.end(), m_FilmTypes.end());
    }
    if (m_Optimizer[0].m_pOptimizeButton != nullptr) {
        // Both arrays follow the order of m_Optimizer: noise, gamma, contrast, colour, sharpening.
        // A change of order has to be made in all three places, or a button would switch another
        // stage.
        bool* on[5] = {&r.optimizeDeNoise, &r.optimizeGamma, &r.optimizeContrast, &r.optimizeColor, &r.optimizeSharpen};
        float* trend[5] = {&r.trendDeNoise, &r.trendGamma, &r.trendContrast, &r.trendColor, &r.trendSharpen};
        for (int i = 0; i < 5; ++i) {
            *on[i] = m_Optimizer[i].m_pOptimizeButton->isChecked();
            *trend[i] = m_Optimizer[i].m_fTrend;
        }
        r.optimizeTypeIndex = m_pOptimizeTypComboBox->currentIndex();
        r.optimizeOpacity = m_pOptimizeOpacitySlider->valueRel();
        r.optimizeProtect = protectMaskNumber(m_pOptimizeProtectComboBox);
    }
    if (m_pColorTonesHueSlider != nullptr) {
        r.colorTonesType = getColorTonesType();
        r.colorTonesOpacity = getColorTonesOpacity();
        r.colorTonesSaturation = getColorTonesSaturation();
        r.colorTonesHue = m_pColorTonesHueSlider->valueRel();
        r.colorTonesProtect = protectMaskNumber(m_pColorTonesProtectComboBox);
    }
    if (m_pGrainQualityComboBox != nullptr) {
        r.grainQualityIndex = m_pGrainQualityComboBox->currentIndex();
        r.grainColorMode = getGrainSpace();
        r.grainNatural = m_pGrainAnalogButton->isChecked();
        r.grainNaturalProtect = protectMaskNumber(m_pGrainAnalogProtectComboBox);
        const QPushButton* forms[6] = {m_pGrainAnalogFormButton1, m_pGrainAnalogFormButton2, m_pGrainAnalogFormButton3,
                                       m_pGrainAnalogFormButton4, m_pGrainAnalogFormButton5, m_pGrainAnalogFormButton6};
        // Forms are stored in steps of three: the third button gives 6. With none checked the
        // value is 0, the same as for the first button.
        r.grainFormIndex = 0;
        for (int i = 0; i < 6; ++i)
            if (forms[i]->isChecked()) r.grainFormIndex = 3 * i;  // a later button wins
        r.grainNaturalISO = m_pGrainAnalogISOSlider->valueRel();
        r.grainNaturalSize = m_pGrainAnalogSizeSlider->valueRel();
        const QPushButton* masks[4] = {m_pGrainAnalogMaskButton1, m_pGrainAnalogMaskButton2, m_pGrainAnalogMaskButton3,
                                       m_pGrainAnalogMaskButton4};
        // Here 0 means no mask, so the buttons count from 1 and the third gives 3.
        r.grainMaskButton = 0;
        for (int i = 0; i < 4; ++i)
            if (masks[i]->isChecked()) r.grainMaskButton = i + 1;
        // The two random values come from members, not from widgets, so they stay the same from
        // one copy to the next until other code changes them.
        r.grainNaturalRandom = m_pGrainAnalogRandomValue;
        r.grainFractal = m_pGrainFraktalButton->isChecked();
        r.grainFractalProtect = protectMaskNumber(m_pGrainFraktalProtectComboBox);
        r.grainFractalISO = m_pGrainFraktalISOSlider->valueRel();
        r.grainFractalIterations = m_pGrainFraktalIterationSlider->valueRel();
        r.grainFractalRandom = m_pGrainFraktalRandomValue;
    }
    if (m_pNNActiveButton != nullptr) {
        r.networkActive = m_pNNActiveButton->isChecked();
        r.networkIntensity = m_pNNIntensitySlider->valueRel();
        r.networkProtect = protectMaskNumber(m_pNNProtectComboBox);
    }
}
