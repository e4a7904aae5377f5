#pragma once
// The hue/saturation wheel of a colour layer's source: the ring of all hues (red at the top, hue growing clockwise) and
// saturations (0.1 at the inner ring of radius 50, 1 at the rim), shaded by the layer's selection weight and source
// value, with the selection's hue limits as radial lines and its saturation limits as arcs. The mouse drags each limit,
// or the whole selection from inside it.
//
// Only the open layer's wheel is shown, so all wheels share the large pictures and one pixel buffer; an init count
// tells when the last wheel is gone and they can be freed.
#include <QImage>
#include <QPointF>

#include "gui/base/buffers.h"
#include "gui/kit/labels.h"

namespace ColorModule {

class CColorLayer;
struct SColorLayerData;

class CColorImage : public GUI::CBaseLabel {
    Q_OBJECT
public:
    enum EMode : int {
        eNONE = 0,
        eHUE_MIN = 1,
        eHUE_MAX = 2,
        eSAT_MIN = 3,
        eSAT_MAX = 4,
        eINSIDE = 5,
    };
    // Offsets taken at a press so that the grabbed element keeps its distance from the cursor.
    struct SDragStart {
        float m_fAngleOffset = 0.0f;   // degrees
        float m_fLengthOffset = 0.0f;  // pixels
        float m_fHalfHueSpan = 0.0f;   // degrees
        float m_fHalfSatSpan = 0.0f;   // pixels
    };

    explicit CColorImage(CColorLayer* layer);
    ~CColorImage() override;

    void Init();
    void Release();
    void CleanUp();

    // Each returns whether the wheel must repaint.
    bool UpdateHoverMode();
    bool UpdateDrag();
    bool CreateBackgroundImage();
    bool CreateImages();
    bool RenderWheel(float value);

    // ---- Geometry (widget pixels; angles in degrees, counter-clockwise on the
    // screen)
    int GetSide() const;
    QPointF GetCentre() const;
    int GetOuterRadius() const;
    static constexpr float kInnerRadius = 50.0f;
    static float HueToAngle(float hue);
    float SatToRadius(float sat) const;
    float RadiusToSat(float radius) const;
    float GetCentreHue() const;
    QPointF GetRangeCentrePoint() const;
    QPointF PointAt(float hue, float sat) const;
    bool IsNearHueLine(const QPointF& p, float tolerance, float hue) const;
    bool IsNearHueLines(const QPointF& p, float tolerance) const;
    bool IsInHueRange(const QPointF& p) const;
    bool IsInSatRange(const QPointF& p) const;
    bool IsInRange(const QPointF& p) const;
    bool IsNearSatCircle(const QPointF& p, float tolerance, float sat) const;
    bool IsNearSatCircles(const QPointF& p, float tolerance) const;

    // ---- Range edits; each returns whether it changed the record
    bool SetHueMin(float x);
    bool SetHueMax(float x);
    bool SetSatMin(float x);
    bool SetSatMax(float x);
    void MoveRange(float hue, float sat);

    int HoverMode() const { return m_iHoverMode; }
    int DragMode() const { return m_iDragMode; }
    bool IsInitialised() const { return m_bInitialised; }
    bool IsGreyscaleDone() const { return m_bGreyscaleDone; }
    void SetGreyscaleStale() { m_bGreyscaleDone = false; }
    const QImage& OwnPicture() const { return m_OwnPicture; }
    static int InitCount();
    static bool HasSharedResources();

signals:
    void SigUpdate(uint uiUpdateFlags);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    SColorLayerData& Data() const;
    bool IsLive() const;
    void InitDrag();
    void PaintWheel(QPainter& painter, bool live);
    void PaintRings(QPainter& painter);
    void PaintSatLimits(QPainter& painter);
    void PaintHueLine(QPainter& painter, int which);
    void PaintSatArc(QPainter& painter, int which);
    float HueSpan() const;

    CColorLayer* m_pLayer;
    bool m_bInitialised = false;
    bool m_bMouseOver = false;
    bool m_bGreyscaleDone = false;
    QPointF m_MousePos;
    int m_iHoverMode = eNONE;
    int m_iDragMode = eNONE;
    SDragStart m_DragStart;
    QImage m_OwnPicture;
};

}  // namespace ColorModule
