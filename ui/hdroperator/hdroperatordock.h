#pragma once
// The HDR operator dock in its least form: the dock of the merge operators, with the hooks the main
// window calls at start and after every merge.
#include "ui/docks/dockwidget.h"

class HDROperatorDockWidget : public HDRDockWidget {
    Q_OBJECT
public:
    using HDRDockWidget::HDRDockWidget;
    void getDescription(QString&) override {}
    void resetOperatorList() {}
    void updateDynamicRangeLabel() {}
    // The host application that handed the picture over, and its plug-in type.
    void setImportApplication(const QString& host, const QString& pluginType)
    {
        m_strImportApplication = host;
        m_strImportPluginType = pluginType;
    }
    const QString& importApplication() const { return m_strImportApplication; }
    const QString& importPluginType() const { return m_strImportPluginType; }

private:
    QString m_strImportApplication;
    QString m_strImportPluginType;
};
