#pragma once
// The histogram dock: five switches (luminance, red, green, blue, cumulative) that choose what the
// histogram picture holds, and the picture itself. The dock draws nothing: every switch toggle asks the
// main window (updateHistogram) to draw the picture with the five states and hand it back; a click on the
// picture asks for it enlarged in the central view (showHistogram).
#include <QCloseEvent>
#include <QLabel>
#include <QPixmap>

#include "ui/docks/dockwidget.h"

class QCheckBox;

// A label that reports any mouse press as a click.
class _QLabel : public QLabel {
    Q_OBJECT
public:
    explicit _QLabel(QWidget* parent) : QLabel(parent) {}

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

class HDRHistogramDockWidget : public HDRDockWidget {
    Q_OBJECT
public:
    HDRHistogramDockWidget(const QString& title, QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    void getDescription(QString&) override {}

    // The picture area: (E + 248) x (3E / 4 + 150) with the dock's extra width E of the screen class.
    static QSize PictureSizeFor(int desktopWidth, int desktopHeight);

    QLabel* pictureLabel() const { return m_pPictureLabel; }
    void setHistogramPixmap(const QPixmap& pixmap) { m_pPictureLabel->setPixmap(pixmap); }
    // 1 or 0 for luminance, red, green, blue and cumulative (index 0 .. 4).
    int checkState(int index) const;
    QCheckBox* checkBox(int index) const { return m_pChecks[index]; }

signals:
    void updateHistogram();
    void showHistogram();
    void closeClicked();

public slots:
    void checkBoxToggled() { emit updateHistogram(); }
    void labelClicked() { emit showHistogram(); }

protected:
    void closeEvent(QCloseEvent* event) override
    {
        emit closeClicked();
        HDRDockWidget::closeEvent(event);
    }

private:
    QCheckBox* m_pChecks[5] = {};
    _QLabel* m_pPictureLabel = nullptr;
};
