/*
 * Builds the blending controls and reacts to them. The combo box, the slider and the reset button
 * all end in the same two steps, toneSectionRender followed by updateHSLBlendResetButton. The
 * widgets themselves hold the method and the intensity; no copy is kept here, so a handler passes
 * no values on.
 */
#include <QHBoxLayout>

#include <cmath>

#include "ui/postprocessing/assistants/assistant_widgets.h"

// Luminance blending: gives the picture back its colours from before the stack while the processed
// brightness stays; a method (combo index 0..3) and an intensity. Neutral is method 0 at intensity 0.

void HDRPostProcessingDockWidget::InitializeHSLBlendArea()
{
    using namespace assistants;
    m_pHSLBlendGroupBox = NewSection(this, "Luminanz-Blending", "tooltip Luminanz-Blending");
    m_pHSLBlendResetButton = NewButton(m_pHSLBlendGroupBox, QString(), "ResetHSLBlend",
                                       "Tooltip Luminanz-Blending Reset", false);
    m_pHSLBlendResetButton->setFixedSize(LargeOr(28, 22), LargeOr(28, 22));
    m_pHSLBlendResetButton->setEnabled(false);
    connect(m_pHSLBlendResetButton, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::hslblendResetButtonClicked);
    m_pHSLBlendComboBox = new GUI::CComboBox(m_pHSLBlendGroupBox);
    m_pHSLBlendComboBox->setToolTip(Tip("Tooltip Luminanz-Blending Combobox"));
    for (const char* text : {QT_TR_NOOP("HSL Blend: RGB gleichmäßig"), QT_TR_NOOP("HSL Blend: HSV Belichtung"),
                             QT_TR_NOOP("HSL Blend: HSL Belichtung"), QT_TR_NOOP("HSL Blend: Luma")})
        m_pHSLBlendComboBox->addItem(tr(text));
    m_pHSLBlendComboBox->setMaxVisibleItems(10);
    m_pHSLBlendComboBox->setFixedHeight(LargeOr(32, 24));
    // Index 0 is selected before the signal is connected, so building the area does not start a
    // render.
    m_pHSLBlendComboBox->setCurrentIndex(0);
    connect(m_pHSLBlendComboBox, &QComboBox::currentIndexChanged, this, &HDRPostProcessingDockWidget::hslblendComboBoxChanged);
    auto* row = new QHBoxLayout;
    row->addWidget(m_pHSLBlendResetButton);
    row->addWidget(m_pHSLBlendComboBox);
    LayoutOf(m_pHSLBlendGroupBox)->addLayout(row);
    m_pHSLBlendSlider = NewSlider(m_pHSLBlendGroupBox, "Intensität", "schwach", "stark", "%", 100,
                                  "stop:0 #3f3f3f, stop:1 #bfbfbf", "tooltip HSL Blend Slider", 0.0f);
    m_pHSLBlendSlider->setKeyInterval(400.0);
    connect(m_pHSLBlendSlider, &HDRSlider::valueUpdated, this, &HDRPostProcessingDockWidget::hslblendSliderChanged);
    LayoutOf(m_pHSLBlendGroupBox)->addWidget(m_pHSLBlendSlider);
}

void HDRPostProcessingDockWidget::updateHSLBlendResetButton()
{
    // Either deviation is enough: method 2 at the default intensity enables the button, and so
    // does method 0 at intensity 0.25. Differences up to 0.001 of the slider range count as
    // rounding.
    m_pHSLBlendResetButton->setEnabled(m_pHSLBlendComboBox->currentIndex() != 0 ||
                                       std::fabs(m_pHSLBlendSlider->defaultRel() - m_pHSLBlendSlider->valueRel()) > 0.001f);
    RecalcExpertInfoArea();
}

void HDRPostProcessingDockWidget::hslblendComboBoxChanged(int)
{
    toneSectionRender(true);
    updateHSLBlendResetButton();
}

void HDRPostProcessingDockWidget::hslblendSliderChanged()
{
    toneSectionRender(true);
    updateHSLBlendResetButton();
}

void HDRPostProcessingDockWidget::hslblendResetButtonClicked()
{
    // The combo box is set through the silent helper and the slider goes back to its default
    // before the explicit render, so that render is requested with both controls already neutral.
    GUI::SetComboIndexSilent(m_pHSLBlendComboBox, 0, true);
    m_pHSLBlendSlider->resetToDefault();
    toneSectionRender(true);
    updateHSLBlendResetButton();
}
