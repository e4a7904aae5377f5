#pragma once
// The preset tool windows in their least forms: tone-mapping style, grain defaults, gradient, style
// selection and the preset combination. Their issues fill them in; the main window creates each once.
#include <QDialog>

class HDRPresetsDockWidget;

class HDRTMStyleWindow : public QDialog {
public:
    explicit HDRTMStyleWindow(QWidget* parent) : QDialog(parent) {}
};

class HDRGrainDefaultWindow : public QDialog {
public:
    explicit HDRGrainDefaultWindow(QWidget* parent) : QDialog(parent) {}
};

class HDRGradientWindow : public QDialog {
public:
    explicit HDRGradientWindow(QWidget* parent) : QDialog(parent) {}
};

class HDRStyleSelectWindow : public QDialog {
public:
    explicit HDRStyleSelectWindow(QWidget* parent) : QDialog(parent) {}
};

class HDRPresetCombineWindow : public QDialog {
public:
    HDRPresetCombineWindow(QWidget* parent, HDRPresetsDockWidget* presets) : QDialog(parent), m_pPresets(presets) {}

private:
    HDRPresetsDockWidget* m_pPresets;
};
