#include "ui/postprocessing/postprocessingdock.h"

// Sections of the finishing assistants and the network area.

void HDRPostProcessingDockWidget::SetupOptimizerTrends() {}
void HDRPostProcessingDockWidget::InitializeGreyConversion() {}
void HDRPostProcessingDockWidget::InitializeFilmtypes() {}
void HDRPostProcessingDockWidget::InitializeMultipleTonemapping() {}
void HDRPostProcessingDockWidget::InitializeStructureDetection() {}
void HDRPostProcessingDockWidget::InitializeHSLBlendArea() {}
void HDRPostProcessingDockWidget::InitializeOptimizerArea() {}
void HDRPostProcessingDockWidget::InitializeColorTones() {}
void HDRPostProcessingDockWidget::InitializeGrainEngine() {}
void HDRPostProcessingDockWidget::updateColorTonesControls() {}
void HDRPostProcessingDockWidget::InitializeNNArea() {}
