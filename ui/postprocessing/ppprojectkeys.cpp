#include "ui/postprocessing/postprocessingdock.h"

// The panel's project keys.

void HDRPostProcessingDockWidget::SaveProject(QSettings*, const QString&) {}
void HDRPostProcessingDockWidget::LoadProject(QSettings*, const QString&) {}
