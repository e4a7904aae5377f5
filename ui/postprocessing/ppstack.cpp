#include "ui/postprocessing/postprocessingdock.h"

// Stack editing and the value flow of the parameter pages.

void HDRPostProcessingDockWidget::addNewOperator(QListWidgetItem*) {}
void HDRPostProcessingDockWidget::removeOperator(QListWidgetItem*) {}
void HDRPostProcessingDockWidget::removeAllOperators() {}
void HDRPostProcessingDockWidget::copyOperator(QListWidgetItem*) {}
void HDRPostProcessingDockWidget::resetOperator(QListWidgetItem*) {}
void HDRPostProcessingDockWidget::operatorItemChanged(QListWidgetItem*) {}
void HDRPostProcessingDockWidget::selectOperator(int) {}
void HDRPostProcessingDockWidget::operatorOrderChanged() {}
void HDRPostProcessingDockWidget::choosenFilterButtonClicked() {}
void HDRPostProcessingDockWidget::panoramaModeClicked() {}
void HDRPostProcessingDockWidget::radiusDisplayClicked() {}
void HDRPostProcessingDockWidget::parameterValueChanged() {}
void HDRPostProcessingDockWidget::opactiySpinBoxValueChanged() {}
void HDRPostProcessingDockWidget::layermodeTypBrowserButtonClicked() {}
void HDRPostProcessingDockWidget::sliderButtonPressed() {}
