#pragma once
// The loupe's picture label: a press anywhere on it, with any button, switches the loupe's view.
#include <QLabel>

class _QRadarLabel : public QLabel {
    Q_OBJECT
public:
    explicit _QRadarLabel(QWidget* parent = nullptr) : QLabel(parent) {}

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        QLabel::mousePressEvent(event);
        emit clicked();
    }
};
