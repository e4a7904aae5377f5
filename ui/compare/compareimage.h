#pragma once
// The image area of the compare window: the original and the processed image in the current display
// mode (0/1 split with the processed image left/right, 2/3 side by side), panned with the mouse or
// through the radar (an overview with the visible part marked), with a zoom lens that follows the
// cursor. The engine draws every picture; this file lays out rectangles and fills the render fields.
//
// SCompareLayout holds the geometry without any widget, so the pan limits, the radar and the lens can be
// checked on their own. Rectangles are Qt's inclusive ones; "inside" means strictly inside.
#include <QImage>
#include <QPoint>
#include <QRect>
#include <cstdint>

#include "gui/base/buffers.h"
#include "gui/kit/labels.h"

class CSRCompareWindow;
struct SCompareRenderDesc;

// The relative rectangle (x, y, width, height) of an image, in fractions of one image.
struct SRelRect {
    double x = 0, y = 0, w = 0, h = 0;
};

struct SCompareLayout {
    // Inputs, set before Update.
    int processedWidth = 0, processedHeight = 0;  // Wp, Hp
    int displayMode = 1;
    bool radarEnabled = true;
    int zoomMode = 0;
    int zoomStrength = 4;

    QRect widgetBox, mainArea, virtualImage, placedImage, viewBox, visiblePart;
    QRect radarFrame, radar, radarMarker, lensFrame, lensBox, lensPatch;
    SRelRect mainView, lensSource;
    QPoint panAnchor, panOffset;
    int lensDirX = 1, lensDirY = 1;
    QPoint lastCursor{-1, -1};
    double centreX = 0.5, centreY = 0.5;
    int dragMode = 0;
    bool doesNotFit = false;
    bool lensVisible = false;
    int lensSplit = 0;
    int mainSplit = 0;

    bool SideBySide() const { return displayMode == 2 || displayMode == 3; }
    void Reset();
    // Widget box, main area (6 pixels in) and lens box (34 % of the main area) for a w x h widget.
    void SetWidgetSize(int w, int h);
    void Layout(double cx, double cy);
    void SetCentre(double cx, double cy);
    void PanLimits(QPoint& low, QPoint& high) const;
    // Where the view box sits in the widget.
    QPoint CentringOffset() const;
    QRect DisplayedImage() const { return visiblePart.translated(CentringOffset()); }
    // Relative view of a placed rectangle: exclusive (e = 0) or inclusive (e = 1) of the last pixel.
    SRelRect RelativeView(const QRect& placed, int e) const;
    void PlaceRadar();
    // Placed image and visible part from the pan offset, then whether the image fits.
    void Place();
    // Split column, main view and radar marker for the main render.
    void PrepareMainRender();
    // Lens off (flag 0x40).
    void LensOff();
    // The lens follows p (flag 0x80); true when the lens changed.
    bool FollowCursor(const QPoint& p);
    bool RadarShown() const { return doesNotFit && radarEnabled && radar.isValid(); }
    // Pan by the mouse's movement from the pan anchor (the image follows the mouse).
    void PanTo(const QPoint& p);
    // Centre on the radar point p.
    void CentreOnRadar(const QPoint& p);
};

class CSuRe_Image : public GUI::CBaseLabel {
    Q_OBJECT
public:
    explicit CSuRe_Image(CSRCompareWindow* window);

    void Reset();
    // Flags: 1 repaint, 2 layout, 4 start centre, 8 backgrounds, 0x10 main image, 0x20 radar image,
    // 0x40 lens off, 0x80 lens follows the last cursor position.
    void Update(quint32 flags);
    void ReleaseImages();
    const SCompareLayout& Layout() const { return m_Layout; }
    const QImage& MainPicture() const { return m_MainPicture; }
    const QImage& LensPicture() const { return m_LensPicture; }
    const QImage& RadarPicture() const { return m_RadarPicture; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void ReadControls();
    bool RenderMain();
    bool RenderRadar();
    bool RenderLens();
    void DrawChequer(const QRect& r, int level, Helper::CGrowingBuffer<unsigned int>& buffer, QImage& picture);
    bool Render(Helper::CGrowingBuffer<unsigned int>& buffer, QImage& picture, int w, int h, int split,
                const SRelRect& source, double k);

    CSRCompareWindow* m_pWindow;
    SCompareLayout m_Layout;
    Helper::CGrowingBuffer<unsigned int> m_BackgroundBuffer, m_MainBuffer, m_RadarBuffer, m_LensBuffer,
        m_LensBackgroundBuffer;
    QImage m_BackgroundPicture, m_MainPicture, m_RadarPicture, m_LensPicture, m_LensBackgroundPicture;
};
