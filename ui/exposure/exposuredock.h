#pragma once
// The exposure dock in its least form: the dock of the exposure view, with the hook the renders call.
// The exposure dock issue fills in the exposure group boxes.
#include "ui/docks/dockwidget.h"

class HDRExposureDockWidget : public HDRDockWidget {
    Q_OBJECT
public:
    using HDRDockWidget::HDRDockWidget;
    void getDescription(QString& out) override
    {
        out = tr("Die Belichtungsreihe zeigt die geladenen Bilder mit ihren Gewichten.");
    }
    // Removes the highlight of every exposure label.
    void resetLabelHighlights() {}
};
