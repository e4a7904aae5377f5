#pragma once
// The colour wheel page of the selective painter's central controls: a hue and whiteness wheel on which
// a click picks a colour. Straight up is pure red, 120 degrees counter-clockwise pure blue, 240 degrees
// pure green, with linear blends between neighbouring primaries; colours whiten linearly towards the
// white centre. The stepped ("grating") wheel has six rings and 30 hue steps of 12 degrees. The wheel
// marks where the current colour lies and on a click hands back its colour id with the chosen opaque
// colour, then asks to be closed.
#include <QColor>
#include <QImage>
#include <QPoint>
#include <QWidget>

#include "gui/base/buffers.h"
#include "gui/kit/labels.h"

class QPushButton;
class CSePa_ColorWheel;
namespace GUI {
class CPushButton;
}

class CSePa_ColorWheelLabel : public GUI::iCBaseLabel {
    Q_OBJECT
public:
    explicit CSePa_ColorWheelLabel(CSePa_ColorWheel* wheel);
    ~CSePa_ColorWheelLabel() override;

    // Both wheel images for the label's side (kept while the buffers are large enough), then the marker.
    // Throws Helper::CExceptionInvalidParameter for a side below 1 pixel.
    void CreateImage();
    // The marker on the shown image's pixel nearest to the wheel's current colour; none for black.
    void SetCurrentColorPos();
    void UpdateCursor();
    // The shown image's colour at the point; transparent black outside it.
    QColor GetColorAt(const QPoint& point) const;

    // 0 smooth, 1 grating.
    int ImageIndex() const { return m_iImageIndex; }
    void SetImageIndex(int index) { m_iImageIndex = index; }
    const QImage& Image(int index) const { return m_Images[index]; }
    int Radius() const { return m_iRadius; }
    QPoint Center() const { return m_Center; }
    // (0, 0): no marker.
    QPoint MarkerPos() const { return m_Marker; }
    bool IsOverWheel() const { return m_bOverWheel; }

signals:
    void SigColorSelect(QColor color);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // CreateImage from an event: a side too small leaves the images as they were.
    void CreateImageFromEvent();

    CSePa_ColorWheel* m_pWheel = nullptr;
    QPoint m_Marker{0, 0};
    int m_iRadius = 0;
    int m_iImageIndex = 0;
    bool m_bOverWheel = false;
    Helper::CGrowingBuffer<unsigned int> m_Buffers[2];
    QImage m_Images[2];
    QPoint m_Center{0, 0};
};

class CSePa_ColorWheel : public QWidget {
    Q_OBJECT
public:
    explicit CSePa_ColorWheel(QWidget* parent);
    ~CSePa_ColorWheel() override;

    // Set by whoever opens the wheel: the id comes back unchanged with the chosen colour; the current
    // colour is marked on the wheel.
    void SetColorId(int id) { m_iColorId = id; }
    int ColorId() const { return m_iColorId; }
    void SetCurrentColor(const QColor& color) { m_CurrentColor = color; }
    QColor CurrentColor() const { return m_CurrentColor; }

    CSePa_ColorWheelLabel* Label() const { return m_pLabel; }
    GUI::CPushButton* GratingButton() const { return m_pGrating; }
    QPushButton* CloseButton() const { return m_pClose; }

signals:
    void SigColorSelect(int id, QColor color);
    void SigClose();

public slots:
    void OnClose();
    void OnGrating();
    void OnColorSelect(QColor color);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void FitLabel();

    int m_iColorId = 0;
    QColor m_CurrentColor{0, 0, 0, 0};
    CSePa_ColorWheelLabel* m_pLabel = nullptr;
    GUI::CPushButton* m_pGrating = nullptr;
    QPushButton* m_pClose = nullptr;
};
