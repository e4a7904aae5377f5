#include "model/pictures.h"

#include <QCoreApplication>
#include <QThread>
#include <algorithm>

#include "engine/core/services/drawings.h"
#include "engine/core/services/stats.h"
#include "engine/core/services/views.h"
#include "engine/core/settings.h"
#include "model/exposure.h"
#include "model/model_services.h"

namespace pictures {

QPixmap DefaultMaker(const QImage& image)
{
    const QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr || QThread::currentThread() != app->thread()) return QPixmap();
    return QPixmap::fromImage(image);
}

PixmapMaker maker = DefaultMaker;

// The scratch buffer with room for a w x h picture; grown when the request is larger than the buffer
// (a picture larger than the first exposure), null when it cannot be.
uint32_t* Scratch(int w, int h)
{
    const uint64_t bytes = uint64_t(std::max(w, 0)) * uint64_t(std::max(h, 0)) * 4;
    if (bytes == 0) return nullptr;
    if (IExposure::ScratchBytes() < bytes && !IExposure::ReplaceScratchBuffer(bytes)) return nullptr;
    return reinterpret_cast<uint32_t*>(IExposure::ScratchBuffer());
}

QPixmap FromScratch(const uint32_t* scratch, int w, int h)
{
    const QImage image(reinterpret_cast<const uchar*>(scratch), w, h, qsizetype(w) * 4, QImage::Format_ARGB32);
    return MakePixmap(image);
}

void TakeBorderColor(const uint32_t* scratch, int w, int h)
{
    MP_GetBorderColor(w, h, scratch, &IExposure::s_BorderColor[0], &IExposure::s_BorderColor[1],
                      &IExposure::s_BorderColor[2]);
}

// The fit of IExposure::CreatePixmap: both sides requested and inside the image, else the image size.
bool FitRequest(int& w, int& h, int W, int H)
{
    const bool requested = w > 0 || h > 0;
    if (w > 0 && h > 0 && W >= w && H >= h && H > 0) {
        if (float(w) / float(h) >= float(W) / float(H))
            w = int(float(W) * (float(h) / float(H)));
        else
            h = int(float(w) / float(W) * float(H));
    } else {
        w = W;
        h = H;
    }
    return requested;
}

}  // namespace pictures

void SetPixmapMaker(PixmapMaker maker) { pictures::maker = maker != nullptr ? maker : pictures::DefaultMaker; }

QPixmap MakePixmap(const QImage& image) { return pictures::maker(image); }

bool FitSizeKeepAspect(int& w, int& h, int W, int H)
{
    const bool requested = w > 0 || h > 0;
    if (w > 0 && W >= w && h > 0 && H >= h && H > 0) {
        if (float(w) / float(h) >= float(W) / float(H))
            w = int(float(h) / float(H) * float(W));
        else
            h = int(float(w) / float(W) * float(H));
    } else {
        w = W;
        h = H;
    }
    return requested;
}

QPixmap CreatePixmapFromRGB48(const uint16_t* picture, int width, int height, int targetWidth, int targetHeight)
{
    int w = 0, h = 0;
    MP_UI_CalcPreviewSize(targetWidth, targetHeight, &w, &h);
    uint32_t* scratch = pictures::Scratch(w, h);
    if (scratch == nullptr || picture == nullptr) return QPixmap();
    const int gammaView = SeriesHost().GammaView() && MP_UI_GetExposureEditMode() != 0 ? 1 : 0;
    MP_RenderScaledPreview(float(w), float(h), float(w), float(width), 0.0f, 0.0f, float(width), float(height),
                           picture, scratch, gammaView);
    return pictures::FromScratch(scratch, w, h);
}

QPixmap CreateHistogramPixmapFromRGB48(const uint16_t* picture, int width, int height, int targetWidth,
                                       int targetHeight, int luminance, int red, int green, int blue,
                                       int cumulative)
{
    int w = int(std::min(unsigned(targetWidth), unsigned(width)));
    int h = int(std::min(unsigned(targetHeight), unsigned(height)));
    MP_UI_CalcPreviewSize(w, h, &w, &h);
    IExposure::s_BorderColor[0] = IExposure::s_BorderColor[1] = IExposure::s_BorderColor[2] = 46;
    uint32_t* scratch = pictures::Scratch(w, h);
    if (scratch == nullptr) return QPixmap();
    MP_DrawHistogram(picture, scratch, w, width, height, w, h, luminance, red, green, blue, cumulative, 1);
    return pictures::FromScratch(scratch, w, h);
}

QPixmap IExposure::CreatePixmap(int width, int height)
{
    int W = 0, H = 0;
    const uint16_t* current = CurrentPicture(W, H);
    int w = width, h = height;
    const bool requested = pictures::FitRequest(w, h, W, H);
    const uint16_t* source = current;
    int sw = W, sh = H;
    if (w < 500 || h < 500) {
        source = m_pPreview;
        sw = m_iPreviewWidth;
        sh = m_iPreviewHeight;
    }
    QPixmap pixmap = CreatePixmapFromRGB48(source, sw, sh, w, h);
    if (!requested && !pixmap.isNull()) {
        // The border of what was rendered (the image's size unless the renderer had to reduce it).
        int rw = 0, rh = 0;
        MP_UI_CalcPreviewSize(w, h, &rw, &rh);
        pictures::TakeBorderColor(reinterpret_cast<const uint32_t*>(ScratchBuffer()), rw, rh);
    }
    return pixmap;
}

QPixmap IExposure::CreateHistogramPixmap(int width, int height, int luminance, int red, int green, int blue,
                                         int cumulative)
{
    int W = 0, H = 0;
    const uint16_t* current = CurrentPicture(W, H);
    if (width < 0 && height < 0) {
        width = W;
        height = H;
    }
    if (width < 500 || height < 500)
        return CreateHistogramPixmapFromRGB48(m_pPreview, m_iPreviewWidth, m_iPreviewHeight, width, height, luminance,
                                              red, green, blue, cumulative);
    return CreateHistogramPixmapFromRGB48(current, W, H, width, height, luminance, red, green, blue, cumulative);
}

QPixmap CExposure::CreateMapPixmap(int width, int height)
{
    int W = 0, H = 0;
    const uint16_t* weights = CurrentWeightMap(W, H);
    const int16_t* deGhost = CurrentDeGhostMap();
    int w = width, h = height;
    const bool requested = pictures::FitRequest(w, h, W, H);
    MP_UI_CalcPreviewSize(w, h, &w, &h);
    uint32_t* scratch = pictures::Scratch(w, h);
    if (scratch == nullptr || weights == nullptr || deGhost == nullptr) return QPixmap();
    MP_RenderMapPreview(float(w), float(h), float(w), float(W), 0.0f, 0.0f, float(W), float(H), weights, deGhost,
                        scratch);
    if (!requested) pictures::TakeBorderColor(scratch, w, h);
    return pictures::FromScratch(scratch, w, h);
}
