#pragma once
// The preset tool windows the main window creates once: tone-mapping style and style selection (least
// forms), the gradient and grain-default choosers, and the preset combination.
#include <QDialog>

#include "ui/presets/presetcombiner.h"
#include "ui/presetwindows/choosers.h"

class HDRTMStyleWindow : public QDialog {
public:
    explicit HDRTMStyleWindow(QWidget* parent) : QDialog(parent) {}
};

class HDRStyleSelectWindow : public QDialog {
public:
    explicit HDRStyleSelectWindow(QWidget* parent) : QDialog(parent) {}
};
