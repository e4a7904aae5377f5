#include "ui/postprocessing/postprocessingdock.h"

#include <QPushButton>

#include "gui/kit/buttons.h"

// Operator list filters, geometry shape tools and the texture selector.

void HDRPostProcessingDockWidget::filterTMImportanceButtonClicked() {}
void HDRPostProcessingDockWidget::filterImportanceButtonClicked() {}
void HDRPostProcessingDockWidget::updateFilterList() {}
void HDRPostProcessingDockWidget::listItemEntered(QListWidgetItem*) {}
void HDRPostProcessingDockWidget::removeFilterButtonMargins() {}
void HDRPostProcessingDockWidget::updateFilterTMList() {}
void HDRPostProcessingDockWidget::geometryButtonPressed() {}
void HDRPostProcessingDockWidget::textureButtonPressed() {}

void HDRPostProcessingDockWidget::filterButtonClicked()
{
    QObject* from = sender();
    if (from == m_pFilterAllButton || from == m_pFilterNoneButton) {
        const bool on = from == m_pFilterAllButton;
        for (QPushButton* button : {m_pFilterMaskButton, m_pFilterAIButton, m_pFilterEnhanceButton, m_pFilterGeometryButton,
                                    m_pFilterExposureButton, m_pFilterColorizeButton, m_pFilterSmoothButton,
                                    m_pFilterArtisticButton})
            button->setChecked(on);
    }
    updateFilterList();
}
