#pragma once
// The RAW adjust and colour adjust windows in their least forms; their issues fill them in.
#include <QDialog>

class CRawModule : public QDialog {
public:
    explicit CRawModule(QWidget* parent) : QDialog(parent) {}
};

class CColorModule : public QDialog {
public:
    explicit CColorModule(QWidget* parent) : QDialog(parent) {}
};
