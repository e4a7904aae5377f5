#pragma once
// The RAW adjust and colour adjust windows in their least forms; their issues fill them in.
#include <QDialog>

class IShortcutSource;

class CRawModule : public QDialog {
public:
    explicit CRawModule(QWidget* parent) : QDialog(parent) {}
    // Reads the window's group of the shortcut file when the window is built; null is ignored.
    void setupShortcuts(IShortcutSource*) {}
};

class CColorModule : public QDialog {
public:
    explicit CColorModule(QWidget* parent) : QDialog(parent) {}
    // Reads the window's group of the shortcut file when the window is built; null is ignored.
    void setupShortcuts(IShortcutSource*) {}
};
