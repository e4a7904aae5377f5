#pragma once
// The shortcut list window in its least form; the shortcut issue lists the bound keys in it.
#include <QDialog>

class HDRShortcutWindow : public QDialog {
public:
    explicit HDRShortcutWindow(QWidget* parent) : QDialog(parent) {}
};
