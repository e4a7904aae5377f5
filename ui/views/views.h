#pragma once
// The panorama view and the variants browser in their least forms; their issues fill them in.
#include <QDialog>

class HDRPanoramaView : public QDialog {
public:
    explicit HDRPanoramaView(QWidget* parent) : QDialog(parent) {}
};

class HDRAlgorithmBrowser : public QDialog {
public:
    explicit HDRAlgorithmBrowser(QWidget* parent) : QDialog(parent) {}
};
