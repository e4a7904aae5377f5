#pragma once
// The histogram dock in its least form: the picture label the main window draws the histogram into, its
// five check states and the signals the main window answers.
#include <QCloseEvent>
#include <QLabel>
#include <QPixmap>

#include "ui/docks/dockwidget.h"

class HDRHistogramDockWidget : public HDRDockWidget {
    Q_OBJECT
public:
    HDRHistogramDockWidget(const QString& title, QWidget* parent = nullptr)
        : HDRDockWidget(title, parent), m_pPictureLabel(new QLabel(ContentWidget()))
    {
        m_pPictureLabel->setFixedSize(ContentWidget()->width() - 20, 160);
        ContentLayout()->addWidget(m_pPictureLabel);
    }
    void getDescription(QString&) override {}

    QLabel* pictureLabel() const { return m_pPictureLabel; }
    void setHistogramPixmap(const QPixmap& pixmap) { m_pPictureLabel->setPixmap(pixmap); }
    // Luminance, red, green, blue, cumulative.
    int checkState(int index) const { return index < 4 ? 1 : 0; }

signals:
    void updateHistogram();
    void showHistogram();
    void closeClicked();

protected:
    void closeEvent(QCloseEvent* event) override
    {
        emit closeClicked();
        HDRDockWidget::closeEvent(event);
    }

private:
    QLabel* m_pPictureLabel;
};
