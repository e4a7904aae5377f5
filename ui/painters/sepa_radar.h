#pragma once
// The top section of the selective painter's right-hand panel: an overview of the whole image (the
// radar) with a white frame around the part the painting view shows, a 1:1 button and a zoom slider on
// an exponential scale. Dragging in the radar moves the view, its wheel zooms the view.
#include <QPointF>
#include <QRect>

#include "gui/kit/frames.h"
#include "gui/kit/labels.h"
#include "ui/painters/sepa_controlbase.h"

class HDRCollapsible;
namespace GUI {
class CPushButton;
class CSlider;
}  // namespace GUI

class CSePa_Radar : public GUI::iCBaseLabel {
    Q_OBJECT
public:
    explicit CSePa_Radar(QWidget* parent = nullptr);

    // The overview pixmap from the current image, scaled to fit the radar.
    void UpdatePixmap();
    void Reset();

    // Where the pixmap is drawn inside the frame; null without a pixmap.
    QRect PixmapRect() const;
    // Widget position -> fractions of the picture (beside it: outside 0..1); (-1, -1) without a picture.
    QPointF MapToImageRel(const QPoint& point) const;
    // The zoom frame's corners (left, top, right, bottom) in widget pixels.
    QRect ZoomFrame() const;
    Helper::CRectF ZoomArea() const { return m_ZoomArea; }
    bool IsDragging() const { return m_bDragging; }

signals:
    void SigSetZoomCenter(const QPointF& centre);
    void SigWheel(int delta);
    void SigUpdate(quint32 flags);

public slots:
    void OnSetZoomAera(const Helper::CRectF& area) { m_ZoomArea = area; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_bDragging = false;
    QRect m_PixmapRect;
    Helper::CRectF m_ZoomArea{0.0, 0.0, 1.0, 1.0};
};

class CSePa_MainControls : public CSePa_ControlBase<GUI::CGlobalSectionFrame> {
    Q_OBJECT
public:
    explicit CSePa_MainControls(CSelectivePainter* window);

    void Update(quint32 flags);
    // Empty overview, radar reset, section opened or closed as stored.
    void Reset();
    // The radar section's open state stored for the next opening.
    void SaveSectionState();
    // Width of full-width controls in the right-hand panel sections.
    static int GetPanelInnerWidth();
    // 250, 150 or 80 by screen class.
    static int ScreenClassWidth();

    CSePa_Radar* Radar() const { return m_pRadar; }
    HDRCollapsible* Section() const { return m_pSection; }
    GUI::CPushButton* OneToOneButton() const { return m_pOneToOne; }
    GUI::CSlider* ZoomSlider() const { return m_pZoomSlider; }

signals:
    void SigUpdate(quint32 flags);

public slots:
    void OnZoom();

private:
    HDRCollapsible* m_pSection = nullptr;
    CSePa_Radar* m_pRadar = nullptr;
    GUI::CPushButton* m_pOneToOne = nullptr;
    GUI::CSlider* m_pZoomSlider = nullptr;
};
