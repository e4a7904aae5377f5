/*
 * Works out where the image lies in the stencil view and turns the stencils into source positions
 * and display pixels. Update() has to follow a change of zoom or centre, since the coordinate
 * conversions read the rectangle it leaves behind; ZoomBy() does this itself, SetZoom() does not.
 * The correction part borrows the 16-bit picture, runs the source search on it and builds each
 * display image from a fresh copy, so the picture itself stays unchanged. Overlap tests between
 * stencils use the view's placement.
 */
#include "ui/painters/stencilcorrection.h"

#include <QtGlobal>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <exception>

#include "engine/core/services/display.h"
#include "engine/ops/merge/stencil.h"
#include "gui/base/helpers.h"

// ---- View placement

void CStencilViewGeometry::Init()
{
    m_fZoom = 1.0f;
    m_Center = QPointF(0.5, 0.5);
    m_PanRatio = QPointF(1.0, 1.0);
    m_Inner = m_Source = m_Image = m_Allowed = QRectF();
}

void CStencilViewGeometry::Update(const QRectF& inner, int imageWidth, int imageHeight)
{
    m_Inner = inner;
    m_iImageWidth = imageWidth;
    m_iImageHeight = imageHeight;
    // Cleared before the checks, so that an early return leaves an empty image rectangle, which
    // CursorImagePos() and VisibleRect() test for.
    m_Source = m_Image = QRectF();
    if (inner.isEmpty() || imageWidth <= 0 || imageHeight <= 0 || !(m_fZoom > 0.0f)) return;
    m_Source = QRectF(0, 0, imageWidth, imageHeight);
    const QSizeF fitted = Helper::FitSizeF(inner.size(), QSizeF(imageWidth, imageHeight), 0);
    m_PanRatio = QPointF(inner.width() / fitted.width(), inner.height() / fitted.height());
    const float dw = float(fitted.width()) * m_fZoom;
    const float dh = float(fitted.height()) * m_fZoom;
    const float iw = float(inner.width());
    const float ih = float(inner.height());
    float x0 = 0.5f, x1 = 0.5f, y0 = 0.5f, y1 = 0.5f;
    // An axis that fits keeps the range 0.5 to 0.5, which centres the image on it. Only an axis
    // larger than the view gets room to pan, limited so that no gap opens at the edges.
    if (iw - dw < 0.0f) {
        x0 = (iw / 2.0f) / dw;
        x1 = 1.0f - (iw / 2.0f) / dw;
    }
    if (ih - dh < 0.0f) {
        y0 = (ih / 2.0f) / dh;
        y1 = 1.0f - (ih / 2.0f) / dh;
    }
    m_Allowed = QRectF(QPointF(x0, y0), QPointF(x1, y1));
    const float cx = std::clamp(float(m_Center.x()), x0, x1);
    const float cy = std::clamp(float(m_Center.y()), y0, y1);
    m_Center = QPointF(cx, cy);
    const float dx = float(inner.x()) + iw / 2.0f - cx * dw;
    const float dy = float(inner.y()) + ih / 2.0f - cy * dh;
    m_Image = QRectF(dx, dy, dw, dh);
}

// True when a relative radius of 0.009 covers at least 6 view pixels, that is from a shorter shown
// side of about 667 pixels on.
bool CStencilViewGeometry::IsEditable() const
{
    const float m = float(std::min(m_Image.width(), m_Image.height()));
    return m * 0.009f >= 6.0f;
}

float CStencilViewGeometry::MaxZoom(float maxZoomFactor) const
{
    if (m_iImageWidth <= 0 || m_iImageHeight <= 0 || m_Inner.isEmpty()) return 1.0f;
    // The larger of the two axis ratios counts: 4000 x 2000 in 800 x 600 with factor 1 gives
    // max(5, 3.33) = 5. The result is never below 1, which keeps the clamp range in SetZoom() in
    // order.
    const float z = std::max(maxZoomFactor * float(m_iImageWidth) / float(m_Inner.width()),
                             maxZoomFactor * float(m_iImageHeight) / float(m_Inner.height()));
    return z > 1.0f ? z : 1.0f;
}

void CStencilViewGeometry::SetZoom(float zoom, float maxZoomFactor)
{
    m_fZoom = std::clamp(zoom, 1.0f, MaxZoom(maxZoomFactor));
}

// A fitted shorter side of 400 pixels gives 666.6667 / 400 * 1.1 = 1.83, which shows that side at
// about 733 pixels and so passes IsEditable(). MaxZoom() may cap the value below that.
void CStencilViewGeometry::InitialZoom(float maxZoomFactor)
{
    float z = 1.0f;
    if (!m_Inner.isEmpty() && m_iImageWidth > 0 && m_iImageHeight > 0) {
        const QSizeF fitted = Helper::FitSizeF(m_Inner.size(), QSizeF(m_iImageWidth, m_iImageHeight), 0);
        const float s = float(std::min(fitted.width(), fitted.height()));
        if (s > 0.0f && 666.6667f / s > 1.0f) z = 666.6667f / s * 1.1f;
    }
    SetZoom(z, maxZoomFactor);
}

// The slider is logarithmic, so equal steps multiply the zoom by equal factors: with a maximum of
// 4, zoom 2 sits at 0.5. A maximum of 1 has the logarithm 0 and returns early instead of dividing
// by it.
float CStencilViewGeometry::ZoomSliderValue(float maxZoomFactor) const
{
    const float l = Helper::LogBase(1.1f, MaxZoom(maxZoomFactor));
    if (l <= 0.0f) return 0.0f;
    return std::clamp(Helper::LogBase(1.1f, m_fZoom) / l, 0.0f, 1.0f);
}

void CStencilViewGeometry::SetZoomFromSlider(float fraction, float maxZoomFactor)
{
    const float l = Helper::LogBase(1.1f, MaxZoom(maxZoomFactor));
    SetZoom(std::pow(1.1f, std::clamp(fraction * l, 0.0f, std::max(l, 0.0f))), maxZoomFactor);
}

void CStencilViewGeometry::ZoomBy(float factor, float maxZoomFactor)
{
    if (m_Inner.isEmpty() || m_iImageWidth <= 0 || m_iImageHeight <= 0) return;
    SetZoom(m_fZoom * factor, maxZoomFactor);
    Update(m_Inner, m_iImageWidth, m_iImageHeight);
}

// Not clamped: a point beside the image gives values below 0 or above 1.
QPointF CStencilViewGeometry::CursorImagePos(const QPointF& point) const
{
    if (m_Inner.isEmpty() || m_Image.isEmpty()) return QPointF(-1, -1);
    return QPointF((point.x() - m_Image.x()) / m_Image.width(), (point.y() - m_Image.y()) / m_Image.height());
}

QRectF CStencilViewGeometry::VisibleRect() const
{
    if (m_Inner.isEmpty() || m_Image.isEmpty()) return QRectF();
    double x = 0, w = 1, y = 0, h = 1;
    const double ox = m_Image.x() - m_Inner.x();
    // A margin on the left means the axis is centred, so the same margin is taken off twice and
    // the whole width counts as visible. Otherwise the hidden left part gives the start: offset
    // -400 at width 1600 gives 0.25.
    if (ox >= 0) {
        x = 0;
        w = (m_Inner.width() - 2 * ox) / m_Image.width();
    } else {
        x = -ox / m_Image.width();
        w = m_Inner.width() / m_Image.width();
    }
    const double oy = m_Image.y() - m_Inner.y();
    if (oy >= 0) {
        y = 0;
        h = (m_Inner.height() - 2 * oy) / m_Image.height();
    } else {
        y = -oy / m_Image.height();
        h = m_Inner.height() / m_Image.height();
    }
    return QRectF(x, y, w, h);
}

QPointF CStencilViewGeometry::ToView(const QPointF& p) const
{
    return QPointF(float(p.x() * m_Image.width() + m_Image.x()), float(p.y() * m_Image.height() + m_Image.y()));
}

// ---- Correction

// Texts of the stencil painter's quality list, translated there.
const char* const CStencilCorrection::kQualityKeys[5] = {
    QT_TRANSLATE_NOOP("CStencilPainter", "StencilQualityFast"),
    QT_TRANSLATE_NOOP("CStencilPainter", "StencilQualityGood"),
    QT_TRANSLATE_NOOP("CStencilPainter", "StencilQualityExcellent"),
    QT_TRANSLATE_NOOP("CStencilPainter", "StencilQualityWiderange"),
    QT_TRANSLATE_NOOP("CStencilPainter", "StencilQualityUltrawiderange")};

// Keeps the pointer only; the pixels must outlive their use here, until another image or null is
// set.
void CStencilCorrection::SetImage(const uint16_t* image, int width, int height)
{
    m_pImage = image;
    m_iWidth = width;
    m_iHeight = height;
}

bool CStencilCorrection::FindBestMatch(CStencilPool& pool, int slot) const
{
    if (slot < 0 || slot >= CStencilPool::eMAX_STENCILS || !pool[slot].m_bInUse || !ImageValid()) return false;
    if (!pool[slot].data.bFindBestMatch) return false;
    const SStencilArrays& arrays = pool.BuildArrays();
    // The slot also serves as index into the arrays, so it must lie below their count.
    if (uint32_t(slot) >= arrays.count) return false;
    MP_SetStencilMatchType(m_iQuality);
    float x = -1.0f, y = -1.0f;
    const int result = MP_StencilFindBestMatch(1.0f, int(arrays.count), slot, arrays.dstX, arrays.dstY, arrays.radius,
                                               m_iWidth, m_iHeight, m_pImage, &x, &y);
    CStencil& stencil = pool[slot];
    // A failed search keeps the old source position.
    if (result == 0)
        stencil.data.fPntSrcPosRel = QPointF(x, y);
    else
        stencil.data.bFindBestMatch = false;
    stencil.m_bInUse = true;
    return true;
}

// Compares in view pixels, because relative x and y have different scales on an image that isn't
// square. With a radius scale of 800, radii of 0.01 and 0.02 touch up to a distance of 24 pixels.
bool CStencilCorrection::SourceTouches(const CStencil& source, const CStencil& destination, const CStencilViewGeometry& view)
{
    if (!source.m_bInUse || !destination.m_bInUse) return false;
    const QPointF a = view.ToView(source.data.fPntSrcPosRel);
    const QPointF b = view.ToView(destination.data.fPntDstPosRel);
    const float m = view.RadiusScale();
    const float distance = float(std::hypot(a.x() - b.x(), a.y() - b.y()));
    return distance <= (source.data.fRadiusRel + destination.data.fRadiusRel) * m;
}

bool CStencilCorrection::RematchOverlapping(CStencilPool& pool, int slot, const CStencilViewGeometry& view) const
{
    if (slot < 0 || slot >= CStencilPool::eMAX_STENCILS || !pool[slot].m_bInUse) return false;
    bool searched = false;
    // The search stands before the "||", so an earlier success doesn't skip it. One pass only:
    // sources moved here start no further round.
    for (int i = 0; i < CStencilPool::eMAX_STENCILS; ++i)
        if (i != slot && SourceTouches(pool[i], pool[slot], view)) searched = FindBestMatch(pool, i) || searched;
    return searched;
}

bool CStencilCorrection::CreateBuffers(int width, int height)
{
    FreeBuffers();
    if (width <= 0 || height <= 0) return false;
    // Multiplied in 64 bits, since the product of two int sizes can overflow int.
    const std::uint64_t pixels = std::uint64_t(width) * std::uint64_t(height);
    try {
        m_Work.tCreate(pixels * 3u, Helper::eCP_ON_CREATE);
        m_Display.tCreate(pixels, Helper::eCP_ON_CREATE);
    } catch (const std::exception&) {
        // The first buffer may already exist when the second fails.
        FreeBuffers();
        return false;
    }
    return true;
}

void CStencilCorrection::FreeBuffers()
{
    m_Work.Destroy();
    m_Display.Destroy();
}

bool CStencilCorrection::BuildImage(int index, CStencilPool& pool, bool stencilsOn, bool uncorrected, bool variation,
                                    float intensity, QImage& out)
{
    if (index < 0 || index > 1 || !ImageValid() || m_Work.GetData() == nullptr || m_Display.GetData() == nullptr)
        return false;
    const std::uint64_t pixels = std::uint64_t(m_iWidth) * std::uint64_t(m_iHeight);
    // SetImage() can change the size without touching the buffers, so the capacity is checked
    // before the copy.
    if (std::uint64_t(m_Work.GetCapacity()) < pixels * 3u || std::uint64_t(m_Display.GetCapacity()) < pixels) return false;
    uint16_t* work = m_Work.GetData();
    std::memcpy(work, m_pImage, size_t(pixels * 3u * sizeof(uint16_t)));
    if (index == 0) {
        if (stencilsOn && !uncorrected) {
            const SStencilArrays& a = pool.BuildArrays();
            MP_StencilApply(int(a.count), a.dstX, a.dstY, a.radius, a.srcX, a.srcY, m_iWidth, m_iHeight, work, m_pImage);
        }
        // Runs in place on the work copy, after the stencils, and also when the uncorrected state
        // is shown.
        if (variation) MP_StencilPrepareImage(intensity, m_iWidth, m_iHeight, work, work);
    }
    MP_ConvertRGB48ToARGB32(m_iWidth, m_iHeight, work, m_Display.GetData());
    // QImage wraps the display buffer without copying it; FreeBuffers() would leave the image
    // dangling.
    out = QImage(reinterpret_cast<const uchar*>(m_Display.GetData()), m_iWidth, m_iHeight, 4 * m_iWidth,
                 QImage::Format_ARGB32);
    return true;
}
