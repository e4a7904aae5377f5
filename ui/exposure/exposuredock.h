#pragma once
// The exposure dock of the exposure view: one group box per exposure of the series, in the series'
// order, each with its thumbnails, active switch and weight and exposure-value sliders, stacked in the
// dock's scroll area; and the (hidden) weight-preset choice whose index the project keeps under
// "ExposureDock/Preset". The group boxes' reports go to the main window's exposure commands.
#include <QString>
#include <vector>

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

    // Shows every exposure of the series in a group box of its own (null or empty: the first group box
    // empty, the others hidden); with thumbnailsOnly only the pictures of the shown boxes are renewed.
    // Group boxes are made when a series first needs them and kept for the next one.
    void setExposureSeries(CExposureSeries* series, bool thumbnailsOnly);
    void ClearAllSelectedExposureDockStates(CExposureSeries* series);
    // The position of a shown group box (its exposure's index in the series), -1 for anything else.
    int groupBoxIndex(const QObject* object) const;
    int masterMode() const { return 2; }
    void scrollToTop();

    // The first group box (the only one while no series is shown).
    HDRExposureGroupBox* groupBox() const { return m_GroupBoxes.front(); }
    // The group box at a position; null past the boxes made so far.
    HDRExposureGroupBox* groupBoxAt(int index) const;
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
    HDRExposureGroupBox* addGroupBox();

    QObject* m_pReceiver = nullptr;
    std::vector<HDRExposureGroupBox*> m_GroupBoxes;
    int m_iShownGroupBoxes = 0;
    GUI::CComboBox* m_pPresetCombo = nullptr;
};
