#pragma once
// The presets dock in its least form: the 20 ms timer that computes the entries' previews one by one in
// the background, and what the main window's renders use of it (the selected entry, pausing and waiting
// for the previews, the calculated marks). The presets issue fills in the entries and their previews.
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include "ui/docks/dockwidget.h"

class CPostProcessing;

// One preset entry: its preview label (whose size is the wanted size of the preset-entry working buffer),
// its reset and save buttons and its calculated mark.
class HDRPresetGroupBox : public QWidget {
    Q_OBJECT
public:
    explicit HDRPresetGroupBox(CPostProcessing* preset, QWidget* parent = nullptr);

    CPostProcessing* preset() const { return m_pPreset; }
    QLabel* previewLabel() const { return m_pPreviewLabel; }
    QPushButton* resetButton() const { return m_pResetButton; }
    QPushButton* saveButton() const { return m_pSaveButton; }
    // Shows the preset-entry working buffer in the label.
    void refreshPreview();
    bool calculated() const { return m_bCalculated; }
    void setCalculated(bool on) { m_bCalculated = on; }

private:
    CPostProcessing* m_pPreset;
    QLabel* m_pPreviewLabel;
    QPushButton* m_pResetButton;
    QPushButton* m_pSaveButton;
    bool m_bCalculated = false;
};

class HDRPresetsDockWidget : public HDRDockWidget {
    Q_OBJECT
public:
    static constexpr int kPreviewIntervalMs = 20;

    explicit HDRPresetsDockWidget(const QString& title, QWidget* parent = nullptr);
    ~HDRPresetsDockWidget() override;

    void getDescription(QString& out) override;

    // The background preview timer; the renders stop it while they run and start it again afterwards.
    QTimer* previewTimer() { return &m_PreviewTimer; }
    void startPreviewTimer(int intervalMs);
    void stopPreviewTimer() { m_PreviewTimer.stop(); }
    // How often the timer was started: the renders must start it once per outermost render.
    int previewTimerStarts() const { return m_iPreviewTimerStarts; }

    // Stops the timer and waits (up to 2000 ms) while a preview is being computed.
    void waitForPreviews();
    // Waits for running previews, marks the selected entry again and clears the calculated marks; mode 1
    // renders the selected entry first.
    void updatePresetPreviews(int mode);
    void resetCalculatedStates();
    void resetLabelHighlights() {}

    // The selected entry or null.
    HDRPresetGroupBox* selectedPresetBox() const { return m_pSelected; }
    void setSelectedPresetBox(HDRPresetGroupBox* box) { m_pSelected = box; }

signals:
    void combineClicked();

private slots:
    void createOnePreview();

private:
    QTimer m_PreviewTimer;
    HDRPresetGroupBox* m_pSelected = nullptr;
    int m_iPreviewTimerStarts = 0;
    bool m_bPreviewRunning = false;
};

// The dock; null before it exists.
extern HDRPresetsDockWidget* g_pPresetsDockWidget;
