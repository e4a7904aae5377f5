#include "ui/postprocessing/postprocessingdock.h"

#include <QGroupBox>
#include <QStackedWidget>

#include "gui/kit/collapsible.h"
#include "ui/postprocessing/stacklist.h"

// The section toolbar and the finish and expert modes.

void HDRPostProcessingDockWidget::InitializeEditingMode() {}
void HDRPostProcessingDockWidget::InitializeToolbarArea() {}
void HDRPostProcessingDockWidget::SetupDockWidgetByMode() {}

// Until the section toolbar holds its buttons, every section counts as switched on: a section is shown
// while the dock is, and the page stack only while the stack holds an entry.
void HDRPostProcessingDockWidget::LoadToolBarButtonsFromIni()
{
    const bool on = isVisible();
    for (QWidget* section : {static_cast<QWidget*>(m_pRadarCollapsible), static_cast<QWidget*>(m_pPostProcessCollapsible),
                             static_cast<QWidget*>(m_pFilterStackGroupBox), static_cast<QWidget*>(m_pLUTGroupBox)})
        if (section != nullptr) section->setVisible(on);
    if (m_pParameterPageStack != nullptr)
        m_pParameterPageStack->setVisible(on && m_pFilterStackList != nullptr && m_pFilterStackList->count() > 0);
}
