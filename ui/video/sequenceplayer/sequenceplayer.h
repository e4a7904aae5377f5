#pragma once
// The image-sequence player window in its least form; the video issue fills it in.
#include <QDialog>

class CSequencePlayer : public QDialog {
public:
    explicit CSequencePlayer(QWidget* parent) : QDialog(parent) {}
};
