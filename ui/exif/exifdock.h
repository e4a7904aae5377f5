#pragma once
// The EXIF dock in its least form: it only floats and tells the main window when it is closed.
#include <QCloseEvent>

#include "ui/docks/dockwidget.h"

class CExposureSeries;

class HDRExifDockwidget : public HDRDockWidget {
    Q_OBJECT
public:
    HDRExifDockwidget(const QString& title, QWidget* parent = nullptr) : HDRDockWidget(title, parent)
    {
        setAllowedAreas(Qt::NoDockWidgetArea);
    }
    void getDescription(QString&) override {}
    void setExposureSeries(CExposureSeries*) {}

signals:
    void closeClicked();

protected:
    void closeEvent(QCloseEvent* event) override
    {
        emit closeClicked();
        HDRDockWidget::closeEvent(event);
    }
};
