/*
 * Builds the colour filter section and carries its two slider values to the places that use them.
 * Buttons and sliders share one path: a filter button writes its table pair into the sliders, then
 * GreyScaleChanged reads both sliders back, so the sliders are the single source of the values.
 * From there the pair goes to the presets dock and the current stack, and a render is requested
 * last. InitializeGreyConversion has to run before the other methods, since they use its widgets
 * without a null test.
 */
#include <QHBoxLayout>

#include <cmath>

#include "model/postprocessing/postprocessing.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/postprocessing/assistants/assistant_widgets.h"
#include "ui/presets/presetsdock.h"

// Grey conversion: the colour filter of a black-and-white conversion as a hue (fraction of 0..360
// degrees, neutral 0.5) and an intensity (fraction of 0..300 %, neutral 0). The section is built hidden;
// its two values travel with the presets and the project.

namespace {

// Hue and intensity fractions of the reset button and the eight filter buttons.
struct SFilter {
    const char* icon;
    const char* toolTipKey;
    // A fraction of the full circle: orange is 1/12, which is 30 of 360 degrees, and blue is 2/3,
    // which is 240.
    float hue;
    float intensity;
};

// Entry 0 is the reset button and entry i belongs to m_pFarbfilterButton[i - 1], an order the
// build and click loops share. Entries 0 and 1 hold the same neutral pair; the 0.333 of a tinted
// entry is 99.9 % on the 300 % slider.
const SFilter kFilters[9] = {
    {"FarbfilterToDefault", "Tooltip Farbfilter Reset", 0.5f, 0.0f},
    {"Farbfilter_weiss", "Tooltip Farbfilter weiss", 0.5f, 0.0f},
    {"Farbfilter_rot", "Tooltip Farbfilter rot", 0.0f, 0.333f},
    {"Farbfilter_orange", "Tooltip Farbfilter orange", 1.0f / 12.0f, 0.333f},
    {"Farbfilter_gelb", "Tooltip Farbfilter gelb", 1.0f / 6.0f, 0.333f},
    {"Farbfilter_grun", "Tooltip Farbfilter grun", 1.0f / 3.0f, 0.333f},
    {"Farbfilter_cyan", "Tooltip Farbfilter cyan", 0.5f, 0.333f},
    {"Farbfilter_blau", "Tooltip Farbfilter blau", 2.0f / 3.0f, 0.333f},
    {"Farbfilter_violett", "Tooltip Farbfilter violett", 5.0f / 6.0f, 0.333f},
};

}  // namespace

void HDRPostProcessingDockWidget::InitializeGreyConversion()
{
    using namespace assistants;
    m_pGreyConversionGroupBox = NewSection(this, "Grauwandlung", nullptr);
    auto* row = new QHBoxLayout;
    const int s = WidthStep() / 9 + 18;
    for (int i = 0; i < 9; ++i) {
        GUI::CPushButton* button = NewButton(m_pGreyConversionGroupBox, QString(), kFilters[i].icon,
                                             kFilters[i].toolTipKey, false);
        if (i == 0) {
            m_pFarbfilterResetButton = button;
            button->setFixedSize(18, LargeOr(22, 18));
            button->setEnabled(false);
        } else {
            m_pFarbfilterButton[i - 1] = button;
            button->setFixedSize(s, s);
        }
        connect(button, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::farbfilterButtonClicked);
        row->addWidget(button);
    }
    LayoutOf(m_pGreyConversionGroupBox)->addLayout(row);
    m_pGreyScaleColorSlider = NewSlider(m_pGreyConversionGroupBox, "Farbton", "-180°", "180°", "°", 360,
                                        "stop:0.0 #ff0000, stop:0.16 #ffff00, stop:0.33 #00ff00, stop:0.5 #00ffff, "
                                        "stop:0.66 #0000ff, stop:0.83 #ff00ff, stop:1.0 #ff0000",
                                        "tooltip Greyscale Farbton Slider", 0.5f);
    m_pGreyScaleIntensitySlider = NewSlider(m_pGreyConversionGroupBox, "Intensität", "schwach", "stark", "%", 300,
                                            "stop:0 #7f7f7f, stop:1 #ffffff", "tooltip Greyscale Intensity Slider",
                                            0.0f);
    m_pGreyScaleColorSlider->setValueRel(0.5f);
    m_pGreyScaleColorSlider->setKeyInterval(400.0);
    m_pGreyScaleIntensitySlider->setKeyInterval(400.0);
    // Connected after the start value is set, so building the section neither stores values nor
    // asks for a render.
    connect(m_pGreyScaleColorSlider, &HDRSlider::valueUpdated, this,
            &HDRPostProcessingDockWidget::greyScaleColorSliderChanged);
    connect(m_pGreyScaleIntensitySlider, &HDRSlider::valueUpdated, this,
            &HDRPostProcessingDockWidget::greyScaleIntensitySliderChanged);
    LayoutOf(m_pGreyConversionGroupBox)->addWidget(m_pGreyScaleColorSlider);
    LayoutOf(m_pGreyConversionGroupBox)->addWidget(m_pGreyScaleIntensitySlider);
    m_pGreyConversionGroupBox->hide();
}

void HDRPostProcessingDockWidget::farbfilterButtonClicked()
{
    for (int i = 0; i < 9; ++i) {
        const QObject* button = i == 0 ? static_cast<QObject*>(m_pFarbfilterResetButton) : m_pFarbfilterButton[i - 1];
        // The clicked button is found by address. With no match the sliders stay as they are and
        // their present values are pushed again.
        if (sender() != button) continue;
        m_pGreyScaleColorSlider->setValueRel(kFilters[i].hue);
        m_pGreyScaleIntensitySlider->setValueRel(kFilters[i].intensity);
    }
    GreyScaleChanged();
}

void HDRPostProcessingDockWidget::greyScaleColorSliderChanged() { GreyScaleChanged(); }
void HDRPostProcessingDockWidget::greyScaleIntensitySliderChanged() { GreyScaleChanged(); }

void HDRPostProcessingDockWidget::GreyScaleChanged()
{
    updateFarbfilterResetButton();
    const float hue = m_pGreyScaleColorSlider->valueRel();
    const float intensity = m_pGreyScaleIntensitySlider->valueRel();
    if (g_pPresetsDockWidget != nullptr) g_pPresetsDockWidget->setGreyScaleValues(hue, intensity);
    // Without a main window or a current stack the values still reach the presets dock; the stack
    // must have them before the render is requested.
    CPostProcessing* stack = g_pMainWindow != nullptr ? g_pMainWindow->currentPostProcessing() : nullptr;
    if (stack != nullptr) {
        stack->SetGreyScaleValue1(hue);
        stack->SetGreyScaleValue2(intensity);
    }
    assistantRender();
}

void HDRPostProcessingDockWidget::updateFarbfilterResetButton()
{
    // The tolerance absorbs float rounding: 0.001 is 0.36 degrees of hue and 0.3 % of intensity.
    // At hue 0.7 and intensity 0 the button is enabled, because both values must be neutral to
    // disable it.
    const bool neutral = std::fabs(m_pGreyScaleColorSlider->valueRel() - 0.5f) < 0.001f &&
                         std::fabs(m_pGreyScaleIntensitySlider->valueRel()) < 0.001f;
    m_pFarbfilterResetButton->setEnabled(!neutral);
}
