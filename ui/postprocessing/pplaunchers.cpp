#include "ui/postprocessing/postprocessingdock.h"

#include <QPushButton>

// Information assistant, tool launchers and send-to buttons.

void HDRPostProcessingDockWidget::InitializeExportArea() {}
void HDRPostProcessingDockWidget::InitializeExpertInfoArea() {}
void HDRPostProcessingDockWidget::RecalcExpertInfoArea() {}
void HDRPostProcessingDockWidget::PPIntensityChanged() {}
void HDRPostProcessingDockWidget::InitializeSelectivePainter() {}
void HDRPostProcessingDockWidget::InitializeColorModule() {}
void HDRPostProcessingDockWidget::InitializeStencilPainter() {}

void HDRPostProcessingDockWidget::resetSelectivePainterButtons()
{
    if (m_pSelectivePainterOptimizerButton != nullptr) m_pSelectivePainterOptimizerButton->setChecked(false);
    if (m_pSelectivePainterActiveButton != nullptr) m_pSelectivePainterActiveButton->setChecked(true);
}

void HDRPostProcessingDockWidget::resetColorModuleButton()
{
    if (m_pColorModuleActiveButton != nullptr) m_pColorModuleActiveButton->setChecked(true);
    resetFocusPeaking();
}
