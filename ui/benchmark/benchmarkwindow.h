#pragma once
// The benchmark window in its least form.
#include <QDialog>

class HDRBenchmarkWindow : public QDialog {
public:
    explicit HDRBenchmarkWindow(QWidget* parent) : QDialog(parent) {}
};
