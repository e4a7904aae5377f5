#pragma once
// The painting view of the selective painter: the painter's result with the selected mask tinted over
// it and, in the paint modes, the brush under the pointer. Presses and releases run the painter's draw,
// pick, pick-mask and fill blocks; the wheel, double clicks and drags zoom and pan.
//
// Zoom 1 fits the whole image into the view; the zoom centre is the image point (fractions 0..1) shown
// in the middle, clamped so that a zoomed image never leaves space beside it. Every change reaches the
// window as SigUpdate flags: 1 new display image, 4 brush moved, 8 pick preview, 0x20 only the cursor.
#include <QImage>
#include <QPointF>
#include <QRect>
#include <QRegion>

#include "gui/base/buffers.h"
#include "gui/kit/labels.h"
#include "ui/painters/sepa_controlbase.h"

class CSePa_Image : public GUI::iCBaseLabel {
    Q_OBJECT
public:
    explicit CSePa_Image(CSelectivePainter* window, QWidget* parent = nullptr);
    ~CSePa_Image() override;

    void Reset();
    void Update(quint32 flags);
    // Frees the display buffer and shows nothing (the window's close and clear).
    void ReleaseDisplay();

    // The one place where zoom and centre change; the zoom is clamped to 1..GetMaxZoom.
    void SetZoom(const QPointF& centre, float zoom);
    float GetMaxZoom() const;
    float GetZoomForScale(float scale) const;
    float GetScaleForSize(const QSize& size) const;
    void SetZoomRel(float fraction);
    float GetZoomRel() const;

    QRect GetVisibleImageRect() const;
    QPointF MapToImageRel(const QPoint& point) const;
    QPoint MapToImagePixel(const QPoint& point) const;
    void SetHoverPoint(const QPoint& point);

    float Zoom() const { return m_fZoom; }
    float DisplayScale() const { return m_fScale; }
    QPointF ZoomCenter() const { return m_ZoomCenter; }
    QRect DisplayedRect() const { return m_DisplayedRect; }
    Helper::CRectF ZoomArea() const { return m_ZoomArea; }
    QPoint HoverPoint() const { return m_HoverPoint; }
    const QImage& DisplayImage() const { return m_DisplayImage; }
    bool IsRightButtonHeld() const { return m_bRightButton; }
    bool IsPanning() const { return m_bPanning; }
    bool IsPanMoved() const { return m_bPanMoved; }
    QRect CursorRect() const { return m_CursorRect; }

signals:
    void SigImageEntered();
    void SigUpdate(quint32 flags);
    void SigSetZoomAera(const Helper::CRectF& area);

public slots:
    void OnSetZoomCenter(const QPointF& centre);
    void OnWheel(int delta);
    void OnZoomIn();
    void OnZoomOut();
    void OnZoom1To1();
    void OnZoomMin();
    void OnDoubleClick(const QPointF& point);
    void OnHideOnMaskControls() {}
    void OnShowOnMaskControls() {}

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    int Mode() const;
    void UpdateGeometry();
    void UpdateDisplayImage();
    void UpdateCursorShape();
    void UpdateCursorRect();
    QRegion GetCursorRegion() const;
    void PaintImage(QPainter& painter);
    void PaintBrushCursor(QPainter& painter);
    void StartPan(const QPoint& point);
    void EmitModeUpdate();

    CSelectivePainter* m_pWindow = nullptr;
    bool m_bPanning = false;
    bool m_bPanMoved = false;
    bool m_bRightButton = false;
    float m_fZoom = 1.0f;
    float m_fScale = 1.0f;
    QPoint m_HoverPoint{-1, -1};
    QPoint m_PanStart{0, 0};
    QPointF m_LastFraction{0.0, 0.0};
    QPointF m_ZoomCenter{0.5, 0.5};
    QPointF m_ViewPerFit{1.0, 1.0};
    QPoint m_ImageOffset{0, 0};
    QPoint m_LastPress{-1, -1};
    QRect m_DisplayedRect;
    Helper::CRectF m_ZoomArea;
    QRect m_PreviousCursorRect;
    QRect m_CursorRect;
    QImage m_DisplayImage;
    bool m_bDisplayShowsResult = false;  // the display holds the painter's result, not the plain image
    bool m_bStrokeEnded = false;         // the next update shows a stroke's result: only its rows changed
    int m_iChangedFirst = 0, m_iChangedRows = -1;  // image rows the last display update converted; -1: all
    Helper::CARGB32Buffer m_DisplayBuffer;
};
