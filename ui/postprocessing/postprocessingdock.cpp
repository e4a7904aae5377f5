#include "ui/postprocessing/postprocessingdock.h"

#include <algorithm>

#include "model/postprocessing/postprocessing.h"
#include "ui/mainwindow/mainwindow.h"

HDRPostProcessingDockWidget* g_pPostProcessingDockWidget = nullptr;

HDRPostProcessingDockWidget::HDRPostProcessingDockWidget(const QString& title, QWidget* parent)
    : HDRDockWidget(title, parent)
{
    g_pPostProcessingDockWidget = this;
}

HDRPostProcessingDockWidget::~HDRPostProcessingDockWidget()
{
    if (g_pPostProcessingDockWidget == this) g_pPostProcessingDockWidget = nullptr;
}

void HDRPostProcessingDockWidget::getDescription(QString& out)
{
    out = tr("Im Expertenmodus werden die Operatoren der Voreinstellung einzeln eingestellt.");
}

const QStringList& HDRPostProcessingDockWidget::SectionNames()
{
    static const QStringList names = {QStringLiteral("PostProcessingDock/PostProcess"),
                                      QStringLiteral("PostProcessingDock/Radar"),
                                      QStringLiteral("PostProcessingDock/SelectivePainter"),
                                      QStringLiteral("PostProcessingDock/ColorTones")};
    return names;
}

void HDRPostProcessingDockWidget::restoreSectionStates(const std::function<bool(const QString&)>& read)
{
    m_OpenSections.clear();
    for (const QString& name : SectionNames())
        if (read(name)) m_OpenSections.append(name);
}

void HDRPostProcessingDockWidget::saveSectionStates(const std::function<void(const QString&, bool)>& write) const
{
    for (const QString& name : SectionNames()) write(name, m_OpenSections.contains(name));
}

void HDRPostProcessingDockWidget::applySettingsToPreset(CPostProcessing* preset)
{
    if (preset != nullptr) preset->ReadFilmTypeSettings(m_RenderSettings);
    setActive(true);
}

void HDRPostProcessingDockWidget::invalidateAndUpdate(bool changed, bool dockEdit)
{
    CPostProcessing* stack = g_pMainWindow != nullptr ? g_pMainWindow->currentPostProcessing() : nullptr;
    if (stack != nullptr) {
        if (changed) stack->m_bChanged = true;
        if (dockEdit) stack->m_bDockEdit = true;
    }
    emit updateCurrentPostProcessing();
}

void HDRPostProcessingDockWidget::updateRadar(float x, float y)
{
    if (x >= 0.0f && y >= 0.0f) {
        m_fRadarX = std::clamp(x, 0.0f, 1.0f);
        m_fRadarY = std::clamp(y, 0.0f, 1.0f);
    }
    ++m_iRadarUpdates;
}

void HDRPostProcessingDockWidget::setImportApplication(const QString& host, const QString& pluginType)
{
    m_strImportApplication = host;
    m_strImportPluginType = pluginType;
}
