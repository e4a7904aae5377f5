#pragma once
// The radar section of the colour adjust window: an overview of the input image with the part the image view shows
// framed, a 1:1 button and a logarithmic zoom slider. Clicks and drags on the overview move the view's centre, the
// wheel zooms the view.
#include <QImage>
#include <QRectF>

#include "gui/base/buffers.h"
#include "gui/kit/labels.h"
#include "ui/modules/colordisplaycontrols.h"

class CColorModule;
class HDRCollapsible;

namespace GUI {
class CPushButton;
class CSlider;
}  // namespace GUI

namespace ColorModule {

class CRadarImage : public GUI::CBaseLabel {
    Q_OBJECT
public:
    CRadarImage(QWidget* parent, CColorModule* window);
    ~CRadarImage() override;

    void Init();
    void CleanUp();
    // Rebuilds the overview from the input image; nothing without one. Throws Helper::CExceptionInvalidParameter when
    // the overview would be empty.
    void Update();
    QPointF MapToImageRel(const QPointF& position) const;
    QRectF GetZoomAreaRect() const;
    QRectF GetTargetRect() const { return m_TargetRect; }
    QRectF GetZoomArea() const { return m_ZoomArea; }
    const QImage& Picture() const { return m_Picture; }

signals:
    void SigUpdate(uint uiUpdateFlags);
    void SigWheel(int iDelta);
    void SigSetZoomCenter(QPointF fPntCenterRel);

public slots:
    void OnSetZoomArea(QRectF fRectZoomAreaRel);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void UpdateDrawRect();

    CColorModule* m_pWindow;
    Helper::CARGB32Buffer m_Buffer;
    bool m_bDragging = false;
    QImage m_Picture;
    QRectF m_TargetRect;
    QRectF m_ZoomArea{0.0, 0.0, 1.0, 1.0};
};

class CRadarControls : public CControlBase {
    Q_OBJECT
public:
    explicit CRadarControls(CColorModule* window);
    ~CRadarControls() override;

    // The 1:1 button and the slider follow the image view's zoom (the slider without emitting).
    void UpdateControls();
    CRadarImage* Image() const { return m_pImage; }
    HDRCollapsible* Section() const { return m_pSection; }
    GUI::CPushButton* OneToOneButton() const { return m_pOneToOne; }
    GUI::CSlider* ZoomSlider() const { return m_pZoomSlider; }

signals:
    void SigUpdate(uint uiUpdateFlags);

public slots:
    void OnUpdate(uint uiUpdateFlags);
    void OnZoom();

private:
    CColorModule* m_pWindow;
    HDRCollapsible* m_pSection = nullptr;
    CRadarImage* m_pImage = nullptr;
    GUI::CPushButton* m_pOneToOne = nullptr;
    GUI::CSlider* m_pZoomSlider = nullptr;
};

}  // namespace ColorModule
