/*
 * Offers three exclusive light modes and an edge protection slider, and writes both straight to
 * the engine through the MP_UI functions. The engine holds the mode that counts: a click writes to
 * it, and updateTonemappingMultipleButtons copies it back into the check states. A mode click
 * renders only if the engine's mode changed, while moving the slider goes on to a settings sync
 * and an update.
 */
#include <QHBoxLayout>

#include "engine/core/settings/image.h"
#include "engine/core/settings/record.h"
#include "ui/postprocessing/assistants/assistant_widgets.h"

// Light effect of the tone mapping: day (0), dusk (1) or night (2) as the engine's multiple mode, and the
// edge protection, whose slider fraction goes to the engine. The section is built hidden.

void HDRPostProcessingDockWidget::InitializeMultipleTonemapping()
{
    using namespace assistants;
    m_pTonemappingMultipleGroupBox = NewSection(this, "Lichtwirkung", "tooltip Lichtwirkung im Tonemapping");
    const char* texts[3] = {"Tageslicht", "Dämmerung", "Nacht"};
    const char* tips[3] = {"tooltip Lichtwirkung Tageslicht", "tooltip Lichtwirkung Dämmerung",
                           "tooltip Lichtwirkung Nacht"};
    auto* row = new QHBoxLayout;
    for (int i = 0; i < 3; ++i) {
        auto* button = new QPushButton(tr(texts[i]), m_pTonemappingMultipleGroupBox);
        button->setToolTip(Tip(tips[i]));
        button->setCheckable(true);
        button->setChecked(i == 0);
        button->setFixedHeight(LargeOr(32, 24));
        connect(button, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::tonemappingMultipleButtonClicked);
        m_pTonemappingMultipleButton[i] = button;
        row->addWidget(button);
    }
    LayoutOf(m_pTonemappingMultipleGroupBox)->addLayout(row);
    m_pTonemappingEdgeProtectSlider = NewSlider(m_pTonemappingMultipleGroupBox, "Detailschutz", "-", "+", "%", 100,
                                                "stop:0 #7f7f7f, stop:1 #2f2f2f", "tooltip TM Detailschutz Slider", 0.0f);
    m_pTonemappingEdgeProtectSlider->setKeyInterval(400.0);
    connect(m_pTonemappingEdgeProtectSlider, &HDRSlider::valueUpdated, this,
            &HDRPostProcessingDockWidget::tonemappingEdgeProtectSliderClicked);
    LayoutOf(m_pTonemappingMultipleGroupBox)->addWidget(m_pTonemappingEdgeProtectSlider);
    // Only button 0 is checked at this point, so the engine starts in mode 0.
    for (int i = 0; i < 3; ++i)
        if (m_pTonemappingMultipleButton[i]->isChecked()) MP_UI_SetTonemappingMultiple(i);
    MP_UI_SetTMEdgeProtect(m_pTonemappingEdgeProtectSlider->valueRel());
    // Hidden on its own as well as with the group, so showing the group box alone does not bring
    // the slider back.
    m_pTonemappingEdgeProtectSlider->hide();
    m_pTonemappingMultipleGroupBox->hide();
}

void HDRPostProcessingDockWidget::updateTonemappingMultipleButtons()
{
    const int mode = MP_UI_GetTonemappingMultiple();
    // A mode outside 0..2 is shown as day: an engine value of 7 checks button 0, and the engine
    // keeps its 7. setChecked does not emit clicked, so the click slot stays out of this.
    const int checked = mode == 1 || mode == 2 ? mode : 0;
    for (int i = 0; i < 3; ++i) m_pTonemappingMultipleButton[i]->setChecked(i == checked);
}

void HDRPostProcessingDockWidget::tonemappingMultipleButtonClicked()
{
    // Read before the buttons are written back. Clicking the active button makes Qt uncheck it,
    // the loop checks it again, the mode stays equal to old and no render follows.
    const int old = MP_UI_GetTonemappingMultiple();
    for (QPushButton* button : m_pTonemappingMultipleButton) button->setChecked(button == sender());
    for (int i = 0; i < 3; ++i)
        if (m_pTonemappingMultipleButton[i]->isChecked()) MP_UI_SetTonemappingMultiple(i);
    MP_UI_SetTMEdgeProtect(m_pTonemappingEdgeProtectSlider->valueRel());
    if (MP_UI_GetTonemappingMultiple() != old) assistantRender();
}

void HDRPostProcessingDockWidget::tonemappingEdgeProtectSliderClicked()
{
    MP_UI_SetTMEdgeProtect(m_pTonemappingEdgeProtectSlider->valueRel());
    syncAssistantSettings();
    invalidateAndUpdate(true, true);
}
