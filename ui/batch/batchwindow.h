#pragma once
// The batch and benchmark windows in their least forms; the batch issue fills them in.
#include <QDialog>
#include <QStringList>

#include "model/series.h"

class HDROperatorDockWidget;
class HDRPresetsDockWidget;

class HDRBatchWindow : public QDialog {
public:
    HDRBatchWindow(QWidget* parent, HDROperatorDockWidget* operators, HDRPresetsDockWidget* presets)
        : QDialog(parent), m_pOperators(operators), m_pPresets(presets)
    {
    }

    // 0 batch processing, 1 the image data browser.
    void setBrowserMode(int mode) { m_iBrowserMode = mode; }
    int browserMode() const { return m_iBrowserMode; }
    // 1: the results are 32-bit HDR images.
    void setHDR32Mode(int mode) { m_iHDR32Mode = mode; }
    int hdr32Mode() const { return m_iHDR32Mode; }

    // What the user picked, read by the main window after the window closed: prepared exposure
    // descriptions, or else a list of files to load as a series.
    VecSExp m_VecSExp;
    QStringList m_FileList;

private:
    HDROperatorDockWidget* m_pOperators;
    HDRPresetsDockWidget* m_pPresets;
    int m_iBrowserMode = 0;
    int m_iHDR32Mode = 0;
};

class HDRBenchmarkWindow : public QDialog {
public:
    explicit HDRBenchmarkWindow(QWidget* parent) : QDialog(parent) {}
};
