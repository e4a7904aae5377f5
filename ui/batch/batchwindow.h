#pragma once
// The batch and benchmark windows in their least forms; the batch issue fills them in.
#include <QDialog>

class HDROperatorDockWidget;
class HDRPresetsDockWidget;

class HDRBatchWindow : public QDialog {
public:
    HDRBatchWindow(QWidget* parent, HDROperatorDockWidget* operators, HDRPresetsDockWidget* presets)
        : QDialog(parent), m_pOperators(operators), m_pPresets(presets)
    {
    }

private:
    HDROperatorDockWidget* m_pOperators;
    HDRPresetsDockWidget* m_pPresets;
};

class HDRBenchmarkWindow : public QDialog {
public:
    explicit HDRBenchmarkWindow(QWidget* parent) : QDialog(parent) {}
};
