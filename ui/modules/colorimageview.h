#pragma once
// The colour adjust window's large picture: the result of the colour layers, zoomed and panned, the input image while
// the right button is held, and a hue/saturation wheel while a layer picks its destination colour. A left click picks
// a colour for the picking layer; while a source colour is picked, unpickable colours are covered, the cursor shows a
// pipette or a forbidden sign and a magnifier follows the cursor. It also draws the open layer's modified mask.
#include <QImage>
#include <QLabel>
#include <QPointF>
#include <QRectF>

#include "gui/base/buffers.h"
#include "gui/kit/labels.h"

class CColorModule;

namespace ColorModule {

class CImage : public GUI::CBaseLabel {
    Q_OBJECT
public:
    // The 7 x 7 magnifier beside the cursor, one screen pixel per cell.
    class CNestedCursorZoomLabel : public QLabel {
    public:
        explicit CNestedCursorZoomLabel(CImage* view);
        void Update(const QPointF& mouse);
        const QImage& Cells() const { return m_Cells; }

    protected:
        void paintEvent(QPaintEvent* event) override;

    private:
        CImage* m_pView;
        QImage m_Cells;
    };

    // parent: the image controls; window: the colour adjust window it shows.
    CImage(QWidget* parent, CColorModule* window);
    ~CImage() override;

    void Init();
    void CleanUp();
    // The view's share of the window's update dispatch (bits 1, 2, 4, 64, 128).
    void Update(uint uiUpdateFlags);
    // Throws Helper::CExceptionInvalidParameter for empty contents.
    void CreateColorWheelImage();
    bool GeneratePickableMask();
    bool CalcModifiedMask();
    bool UpdateShownImage();
    bool UpdateMaskOverlay();

    float GetScale(const QSizeF& size) const;
    float GetZoomForScale(float scale) const;
    float GetMaxZoom() const;
    void SetZoom(const QPointF& centre, float zoom);
    float GetZoomRel() const;
    void SetZoomRel(float rel);
    float GetZoom() const { return m_fZoom; }
    QPointF GetZoomCentre() const { return m_ZoomCentre; }
    QRectF GetZoomArea() const { return m_ZoomArea; }
    QRectF GetTargetRect() const { return m_TargetRect; }
    float GetShownScale() const { return m_fShownScale; }

    QPointF MapToImageRel(const QPointF& position) const;
    QPoint RelToPixel(const QPointF& rel) const;
    bool IsInsideImage(const QPointF& position) const;
    bool IsPickable(const QPointF& rel) const;
    bool IsCursorZoomWanted() const;

    // Set by the layer panel while its layer picks the destination colour.
    void SetDstPickMode(bool on) { m_bDstPicking = on; }
    bool IsDstPickMode() const { return m_bDstPicking; }
    bool IsShowingInput() const { return m_bShowInput; }
    const QImage& ShownImage() const { return m_ShownImage; }
    const QImage& OverlayImage() const { return m_OverlayImage; }
    const QImage& ColorWheelImage() const { return m_ColorWheelImage; }
    Helper::CMono16Buffer& MaskBuffer() { return m_MaskBuffer; }
    CNestedCursorZoomLabel* Magnifier() const { return m_pMagnifier; }

signals:
    void SigUpdate(uint uiUpdateFlags);
    void SigSetZoomArea(QRectF fRectZoomAreaRel);
    void SigSetSrcColor(QColor Color, QPointF fPntImagePosRel);
    void SigSetDstColor(QColor Color, QPointF fPntImagePosRel);
    void SigMouseColor(bool bVisible, QColor Color);

public slots:
    void OnSetZoomCenter(QPointF fPntCenterRel);
    void OnWheel(int iDelta);
    void OnZoomIn();
    void OnZoomOut();
    void OnZoom1To1();
    void OnDoubleClick(QPointF rfPntPos);
    void OnSaveModifiedMask();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void UpdateGeometry();
    void UpdateCursor();
    void UpdateCursorZoom();
    void RestoreCursor();
    void ZoomStep(float factor);
    // The first layer picking its source (src) or destination colour, -1 when none.
    int PickingLayer(bool src) const;
    void PaintPositionMarker(QPainter& painter, const QPointF& rel) const;

    CColorModule* m_pWindow;
    Helper::CARGB32Buffer m_DisplayBuffer;
    Helper::CMono16Buffer m_MaskBuffer;
    Helper::CARGB32Buffer m_OverlayBuffer;
    Helper::CARGB32Buffer m_ColorWheelBuffer;
    QImage m_ShownImage;
    QImage m_OverlayImage;
    QImage m_ColorWheelImage;
    bool m_bMouseInside = false;
    bool m_bShowInput = false;
    bool m_bDragging = false;
    bool m_bMoved = false;
    bool m_bDstPicking = false;
    bool m_bCursorOverridden = false;
    float m_fZoom = 1.0f;
    float m_fSavedZoom = -1.0f;
    float m_fShownScale = 1.0f;
    float m_fFitScale = 1.0f;
    QPointF m_MousePos;
    QPointF m_ImageOffset;
    QPointF m_ZoomCentre{0.5, 0.5};
    QPointF m_FitRatio{1.0, 1.0};
    QPointF m_PressPos;
    QRectF m_TargetRect;
    QRectF m_ZoomArea;
    CNestedCursorZoomLabel* m_pMagnifier = nullptr;
};

}  // namespace ColorModule
