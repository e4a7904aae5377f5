#pragma once
// The exposure dock of the exposure view: one group box showing the series' first exposure with its
// thumbnails, active switch and weight and exposure-value sliders, and the (hidden) weight-preset choice
// whose index the project keeps under "ExposureDock/Preset". The group box's reports go to the main
// window's exposure commands.
#include <QString>

#include "model/project.h"
#include "ui/docks/dockwidget.h"

class CExposureSeries;
class HDRExposureGroupBox;

namespace GUI {
class CComboBox;
}

class HDRExposureDockWidget : public HDRDockWidget, public IProject {
    Q_OBJECT
public:
    // receiver: the object whose exposure slots take the group box's reports (the main window); null
    // connects none.
    HDRExposureDockWidget(const QString& title, QObject* receiver = nullptr, QWidget* parent = nullptr,
                          Qt::WindowFlags flags = Qt::WindowFlags());
    ~HDRExposureDockWidget() override;
    void getDescription(QString& out) override { out = tr("HDRExposureDockWidget quorrel"); }

    // Shows the series' first exposure (null or empty: the empty group box); with thumbnailsOnly only
    // the two pictures are renewed.
    void setExposureSeries(CExposureSeries* series, bool thumbnailsOnly);
    void ClearAllSelectedExposureDockStates(CExposureSeries* series);
    // 0 for the dock's group box, -1 for anything else.
    int groupBoxIndex(const QObject* object) const;
    int masterMode() const { return 2; }
    void scrollToTop();

    HDRExposureGroupBox* groupBox() const { return m_pGroupBox; }
    GUI::CComboBox* presetComboBox() const { return m_pPresetCombo; }
    int shownGroupBoxes() const { return m_iShownGroupBoxes; }

    void SaveProject(QSettings* settings, const QString& dataFolder) override;
    void LoadProject(QSettings* settings, const QString& dataFolder) override;

public slots:
    void ResetPresetToIndex(int index);
    void resetLabelHighlights();
    void GetAnalyseExposureValues(float* sharpnessTolerance, float* darkLimit, float* brightLimit);
    void comboBoxIndexChanged(int index);

private:
    HDRExposureGroupBox* m_pGroupBox = nullptr;
    int m_iShownGroupBoxes = 0;
    GUI::CComboBox* m_pPresetCombo = nullptr;
};
