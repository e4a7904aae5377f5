#pragma once
// The stencil painter's two pictures: the view, a zoomable picture of the corrected image on which the
// stencils are drawn, created, selected, dragged and resized, and the overview, the whole uncorrected
// image with a frame around the part the view shows. The view owns the pool of 500 stencils.
#include <QPointF>
#include <QRectF>

#include "gui/kit/labels.h"
#include "ui/painters/stencilcorrection.h"
#include "ui/painters/stencils.h"

class CStencilPainter;
class QPainter;

class CStencilLabel : public GUI::CBaseLabel {
    Q_OBJECT
public:
    explicit CStencilLabel(CStencilPainter* window);
    ~CStencilLabel() override;

    // Zoom 1, centred, not panning; the stencils are kept.
    void Init();
    void UpdateGeometry();
    bool IsEditable() const { return m_View.IsEditable(); }
    float MaxZoom() const;
    void SetZoom(float zoom);
    void InitialZoom();
    void SetZoomFromSlider(float fraction);
    float ZoomSliderValue() const;
    float Zoom() const { return m_View.m_fZoom; }
    QRectF VisibleRect() const { return m_View.VisibleRect(); }
    const CStencilViewGeometry& View() const { return m_View; }
    CStencilViewGeometry& View() { return m_View; }

    CStencilPool& Pool() { return m_Pool; }
    bool ShowUncorrected() const { return m_bShowUncorrected; }
    // The search for one slot and the re-matching around it, marking the pixmaps when anything ran.
    void FindBestMatch(int slot);
    void RematchOverlapping(int slot);
    // A stencil from the window's template at the relative position; its slot, or 500 when full.
    int NewStencil(const QPointF& position);
    void UpdateHover(const QPointF& point, const QPointF& cursor, bool held);

signals:
    void SigUpdate();
    void SigSetNewStencil(bool on);
    void SigToggleBestMatch();
    void SigCreatePixmap();

public slots:
    void OnSetZoomCenter(const QPointF& center);
    void OnWheel(int delta, const QPoint& position);
    void OnZoomIn();
    void OnZoomOut();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void StorePositions(const QPointF& point);
    bool CursorInImage() const;
    void StartGrab(int slot, bool pressed);
    void MouseUpdate(int slot, CStencilHandle& handle, const QPointF& point, bool held);
    void PaintStencils(QPainter& painter);
    void PaintStencil(QPainter& painter, int slot);
    void PaintCursor(QPainter& painter);

    CStencilPainter* m_pWindow;
    CStencilViewGeometry m_View;
    bool m_bPanning = false;
    bool m_bMouseInside = false;
    bool m_bShowUncorrected = false;
    QPointF m_MouseRel;
    QPointF m_Anchor;
    QPointF m_Cursor{-1, -1};
    CStencilPool m_Pool;
};

class CStencilPainterRadarLabel : public GUI::CBaseLabel {
    Q_OBJECT
public:
    explicit CStencilPainterRadarLabel(CStencilPainter* window);
    ~CStencilPainterRadarLabel() override;

    void UpdateGeometry();
    QPointF MapToImage(const QPoint& point) const;
    QRectF MapFromImage(const QRectF& relative) const;
    const QRectF& TargetRect() const { return m_Target; }

signals:
    void SigUpdate();
    void SigSetZoomCenter(const QPointF& center);
    void SigWheel(int delta, const QPoint& position);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    CStencilPainter* m_pWindow;
    bool m_bPressed = false;
    QRectF m_Contents;
    QRectF m_Source;
    QRectF m_Target;
};
