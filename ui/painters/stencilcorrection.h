#pragma once
// What the stencils do to the stencil painter's picture: the search for each stencil's best source, the
// re-matching of stencils whose sources a changed stencil now covers, and the building of the corrected
// and the uncorrected display images. Plain classes: the view's placement and zoom arithmetic and the
// correction work without widgets.
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <cstdint>

#include "gui/base/buffers.h"
#include "ui/painters/stencils.h"

// The stencil view's placement of the image: the inner rectangle of the view, the image fitted into it
// and scaled by the zoom about a relative centre.
class CStencilViewGeometry {
public:
    // Refits for the inner rectangle and the image size; zero rectangles when either is empty.
    void Update(const QRectF& inner, int imageWidth, int imageHeight);
    void Init();

    bool IsEditable() const;
    float MaxZoom(float maxZoomFactor) const;
    void SetZoom(float zoom, float maxZoomFactor);
    // The zoom at which the smallest stencil is about 6.6 view pixels in radius (at least 1).
    void InitialZoom(float maxZoomFactor);
    float ZoomSliderValue(float maxZoomFactor) const;
    void SetZoomFromSlider(float fraction, float maxZoomFactor);
    void ZoomBy(float factor, float maxZoomFactor);

    // Relative image position of a view point; (-1, -1) without an image.
    QPointF CursorImagePos(const QPointF& point) const;
    // The shown part of the image as a relative rectangle.
    QRectF VisibleRect() const;
    QPointF ToView(const QPointF& relative) const;
    // min(shown width, shown height): the view pixels of a radius of 1.
    float RadiusScale() const { return float(std::min(m_Image.width(), m_Image.height())); }

    float m_fZoom = 1.0f;
    QPointF m_Center{0.5, 0.5};
    QPointF m_PanRatio{1.0, 1.0};
    QRectF m_Inner;
    QRectF m_Source;
    QRectF m_Image;
    QRectF m_Allowed;
    int m_iImageWidth = 0;
    int m_iImageHeight = 0;
};

class CStencilCorrection {
public:
    static const char* const kQualityKeys[5];

    void SetImage(const uint16_t* image, int width, int height);
    bool ImageValid() const { return m_pImage != nullptr && m_iWidth > 0 && m_iHeight > 0; }
    const uint16_t* Image() const { return m_pImage; }
    int Width() const { return m_iWidth; }
    int Height() const { return m_iHeight; }
    int m_iQuality = 1;

    // Searches the source of the stencil in the slot when it is in use and matched automatically; a
    // failed search turns its matching off. True when a search ran.
    bool FindBestMatch(CStencilPool& pool, int slot) const;
    // Searches again the stencils whose source circle touches the destination circle of the slot.
    // True when any search ran.
    bool RematchOverlapping(CStencilPool& pool, int slot, const CStencilViewGeometry& view) const;
    static bool SourceTouches(const CStencil& source, const CStencil& destination, const CStencilViewGeometry& view);

    // The two buffers for an image of width x height; false for an empty size or without memory.
    bool CreateBuffers(int width, int height);
    void FreeBuffers();
    // Image 0 the corrected picture (stencils applied unless switched off or uncorrected is shown, then
    // the variation view when on), image 1 the uncorrected one. The images share the display buffer:
    // each must be copied (turned into a pixmap) before the next is built.
    bool BuildImage(int index, CStencilPool& pool, bool stencilsOn, bool uncorrected, bool variation,
                    float intensity, QImage& out);

private:
    const uint16_t* m_pImage = nullptr;
    int m_iWidth = 0;
    int m_iHeight = 0;
    Helper::CGrowingBuffer<unsigned int> m_Display;
    Helper::CGrowingBuffer<unsigned short int> m_Work;
};
