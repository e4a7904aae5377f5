#pragma once
// The compare dock and the super-resolution compare window in their least forms; the compare issues
// fill them in.
#include <QCloseEvent>
#include <QDialog>
#include <QDockWidget>

class CCompareDockWidget : public QDockWidget {
    Q_OBJECT
public:
    explicit CCompareDockWidget(QWidget* parent) : QDockWidget(parent) {}
    // Redraws the comparison; true when it drew anything.
    bool Refresh() { return false; }

signals:
    void SigClosed();

protected:
    void closeEvent(QCloseEvent* event) override
    {
        emit SigClosed();
        QDockWidget::closeEvent(event);
    }
};

class CSRCompareWindow : public QDialog {
public:
    explicit CSRCompareWindow(QWidget* parent) : QDialog(parent) {}
};
