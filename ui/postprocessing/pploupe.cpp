#include "ui/postprocessing/postprocessingdock.h"

#include "gui/kit/collapsible.h"

// Loupe, focus peaking, dynamic style sheets and the web animation area.

void HDRPostProcessingDockWidget::resetRadarImage() {}
void HDRPostProcessingDockWidget::InitializeFocusPeakingArea() {}
void HDRPostProcessingDockWidget::resetFocusPeaking() {}
void HDRPostProcessingDockWidget::SetDynamicStyleSheets() {}
void HDRPostProcessingDockWidget::InitializeWebAnimArea() {}

// The loupe's section; the loupe fills it.
void HDRPostProcessingDockWidget::InitializeRadarLabel()
{
    m_pRadarCollapsible = new HDRCollapsible(this);
    m_pRadarCollapsible->setTitle(tr("Lupe"));
    m_pRadarCollapsible->setMinimumWidth(WidthStep() + 254);
    m_pRadarCollapsible->setMaximumWidth(WidthStep() + 254);
    m_pContentLayout->addWidget(m_pRadarCollapsible);
}
