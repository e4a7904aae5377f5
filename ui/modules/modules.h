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

    // ---- Launch from the post-processing panel (ui/modules/colormodule_launch.cpp)
    // Runs the window modally: true when the user closed it, accepted or cancelled; false when the program
    // closed it (closeByProgram).
    bool Show();
    void closeByProgram();
    // Removes every colour layer and resets the window (the least form holds no layers; it counts).
    void Clear() { ++m_iClears; }
    int clears() const { return m_iClears; }

private:
    bool m_bClosedByProgram = false;
    int m_iClears = 0;
};
