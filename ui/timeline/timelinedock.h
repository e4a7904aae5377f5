#pragma once
// The timeline dock in its least form; the undo issue lists the undo points in it.
#include <QCloseEvent>
#include <QDockWidget>

class HDRTimelineDockWidget : public QDockWidget {
    Q_OBJECT
public:
    HDRTimelineDockWidget(const QString& title, QWidget* parent) : QDockWidget(title, parent) {}

signals:
    void SigClosed();

protected:
    void closeEvent(QCloseEvent* event) override
    {
        emit SigClosed();
        QDockWidget::closeEvent(event);
    }
};
