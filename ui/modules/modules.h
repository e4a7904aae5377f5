#pragma once
// The RAW adjust window in its least form, and the colour adjust window.
#include <QDialog>

#include "ui/modules/colormodulewindow.h"

class IShortcutSource;

class CRawModule : public QDialog {
public:
    explicit CRawModule(QWidget* parent) : QDialog(parent) {}
    // Reads the window's group of the shortcut file when the window is built; null is ignored.
    void setupShortcuts(IShortcutSource*) {}
};


