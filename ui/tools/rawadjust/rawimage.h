#pragma once
// The RAW adjust window's large preview: the selected exposure adjusted at full resolution, with zoom
// (1 = fitted, up to a screen-class number of screen pixels per picture pixel), panning, the unadjusted
// picture while the right button is held, a display-only brightness curve, an alignment grid, and two
// picking modes the controls start: a white-balance colour from the picture and a rotation from a line
// drawn along an edge. Every frame is composed off screen and copied in one step.
#include <QImage>
#include <QLineF>
#include <QPointF>
#include <QRect>
#include <QRectF>

#include "ui/tools/rawadjust/rawcalcthread.h"

class CRawModuleControls;
class CRawModuleHistogramm;
class IShortcutSource;

class CRawModuleImage : public CRawModuleLabel {
    Q_OBJECT
public:
    enum EMode : int { eMODE_IDLE = 0, eMODE_PAN = 1, eMODE_PICK_COLOR = 2, eMODE_PICK_ROTATE = 3 };

    CRawModuleImage(QWidget* parent, IRawModuleBusyLock* lock);

    void SetPanel(CRawModuleControls* panel) { m_pPanel = panel; }
    void SetHistogram(CRawModuleHistogramm* histogram) { m_pHistogram = histogram; }
    void ConnectShortcuts(IShortcutSource* shortcuts);

    Helper::CGrowingBuffer<uint16_t>& GetScratchBuffer() override;
    void OnBufferShown(const SRawModuleBufferView& view) override;

    // Recalculates the exposure with the set when recalculate is set (or a request is pending), repaints,
    // and reports the colour under the mouse.
    void Update(bool recalculate, int exposureIndex, const SRawModuleData& data);
    // Before the window shows: no pictures, idle, zoom 1 about the centre, brightness 1.
    void Reset();
    // After the window closed: both images and the pixmap released.
    void ClearImages();

    // ---- Zoom and brightness
    float Zoom() const { return m_fZoom; }
    QPointF Centre() const { return {m_dCentreX, m_dCentreY}; }
    void SetZoom(float zoom);
    void ZoomBy(float factor);
    void ZoomToPixels(const QPointF& centre, float factor);
    float MaxZoom() const;
    float GetZoomSliderPos() const;
    void SetZoomSliderPos(float position);
    bool IsZoomUseful() const;
    void SetBrightness(float position);
    float Gamma() const { return m_fGamma; }
    // The gamma of a brightness slider position, and the position that shows a gamma.
    static float GammaOfPosition(float position);
    static float PositionOfGamma(float gamma);

    // ---- Geometry
    // Recomputes the display rectangle; empty without pixmap, inner rectangle or a positive zoom.
    void UpdateImageRect();
    QRectF ImageRect() const { return m_ImageRect; }
    // A widget point relative to the picture (0..1 inside); (-1, -1) without a display rectangle.
    QPointF RelativePoint(const QPointF& point) const;
    bool IsOverPicture(const QPointF& point) const;

    // ---- Picking
    int Mode() const { return m_eMode; }
    int RotateStep() const { return m_iRotateStep; }
    int PickedRotation() const { return m_iPickedRotation; }
    int MaxRotation() const { return m_iMaxRotation; }
    bool IsRotationInBounds() const { return m_bInBounds; }
    QLineF RotateLine() const { return m_RotateLine; }
    // The rotation (1/60 degree) that turns a line of the angle (degrees, counter-clockwise) onto its
    // nearest axis, from the start rotation; and the axis (0..3) it would be turned to.
    static int RotationForLine(int startRotation, float angle);
    static int AxisForLine(int startRotation, float angle);

    // ---- Painting
    // Cell size of the grid for the contents size and grid size 0..1.
    static int GridCellSize(const QSize& contents, float gridSize);
    // Radius of the angle marker for a line length; 0 (no marker) below 50.
    static float AngleMarkerRadius(float length);
    bool IsGridPainted() const { return m_bGridPainted; }
    bool IsMouseOverPicture() const { return m_bMouseOver; }
    const QImage& Canvas() const { return m_Canvas; }
    const QImage& Overlay() const { return m_Overlay; }

signals:
    void SigPickColor(bool on);
    void SigSetColor(QColor color);
    void SigPickRotate(bool on);
    void SigSetRotate(int rotation);
    void SigMouseColor(bool valid, QColor color);

public slots:
    void OnWheel(int delta);
    void OnZoomIn();
    void OnZoomOut();
    void OnPickColor(bool on);
    void OnPickRotate(bool on);
    void OnResetZoom();
    void OnAbort();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void StartPickingRotate();
    void PickRotate(const QPointF& point);
    void PickColor(const QPointF& point);
    // The pixmap's colour at the picture-relative point; false when there is none.
    bool PixelAt(const QPointF& relative, QColor& color) const;
    void EmitMouseColor();
    void UpdateRotation();
    void DrawPicture(QPainter& painter);
    bool PaintGrid(QPainter& painter);
    void PaintRotateAngle(QPainter& painter);
    void PaintRotateLine(QPainter& painter);
    // What the still part of a frame (background, frame, picture, grid) is drawn from; the rotation line is
    // drawn over it.
    struct SFrameKey {
        QRect contents;
        QRectF inner, imageRect;
        qint64 picture = 0;
        float gamma = 1.0f, zoom = 1.0f, gridSize = 0.0f, gridOpacity = 0.0f;
        bool grid = false;
        QRgb background = 0, border = 0;
        bool operator==(const SFrameKey&) const = default;
    };
    SFrameKey FrameKey() const;
    void DrawStillFrame(const SFrameKey& key);
    QRect RotateLineArea() const;

    CRawModuleControls* m_pPanel = nullptr;
    CRawModuleHistogramm* m_pHistogram = nullptr;
    int m_eMode = eMODE_IDLE;
    bool m_bMouseOver = false;
    bool m_bResetZoomPending = false;
    bool m_bGridPainted = false;
    float m_fZoom = 1.0f;
    float m_fGamma = 1.0f;
    double m_dCentreX = 0.5;
    double m_dCentreY = 0.5;
    double m_dViewRatioX = 1.0;
    double m_dViewRatioY = 1.0;
    double m_dAnchorX = 0.0;
    double m_dAnchorY = 0.0;
    QPointF m_MousePos{-1.0, -1.0};
    QRectF m_ImageRect;
    QImage m_Canvas;
    QImage m_Overlay;
    // The still part of the last frame and what it was drawn from; the canvas shares it while no line is
    // drawn, else holds it with the line over the area m_LineArea (contents coordinates).
    QImage m_Still;
    SFrameKey m_StillKey;
    bool m_bStillValid = false;
    bool m_bStillGrid = false;
    QRect m_LineArea;
    int m_iRotateStep = 0;
    int m_iStartRotation = 0;
    int m_iPickedRotation = 0;
    int m_iMaxRotation = 0;
    int m_iAxis = 0;
    bool m_bInBounds = false;
    QLineF m_RotateLine;
    float m_fTableGamma = 0.0f;
    int m_Table[256] = {};
};
