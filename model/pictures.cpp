#include "model/pictures.h"

#include <QCoreApplication>
#include <QThread>
#include <algorithm>
#include <mutex>
#include <vector>

#include "engine/core/services/drawings.h"
#include "engine/core/services/stats.h"
#include "engine/core/services/views.h"
#include "engine/core/settings.h"
#include "model/exposure.h"
#include "model/model_services.h"
#include "platform/memory.h"

namespace pictures {

QPixmap DefaultMaker(const QImage& image)
{
    const QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr || QThread::currentThread() != app->thread()) return QPixmap();
    return QPixmap::fromImage(image);
}

PixmapMaker maker = DefaultMaker;

// Blocks for the pictures. A pixmap made from a 32-bit RGB image keeps the image's pixels instead of
// copying them, so every picture needs a block of its own; a fresh block costs a first touch of each page
// (for a 24-megapixel picture more than drawing it), so large blocks come back here when the last pixmap
// or image using them is gone and serve the next picture. A few idle blocks are kept; the pool is never
// destroyed, because pixmaps may be released after static destruction has begun.
struct Block {
    void* data = nullptr;
    uint64_t bytes = 0;
};

struct BlockPool {
    std::mutex mutex;
    std::vector<Block> idle;  // guarded by mutex
};

constexpr size_t kIdleBlocks = 2;
// Smaller pictures take ordinary image memory: their pages are few and a pooled block would be too large.
constexpr uint64_t kPooledBytes = platform::kHugePageBytes;

BlockPool& Pool()
{
    static BlockPool* pool = new BlockPool;
    return *pool;
}

// A block of at least bytes: the smallest idle one that is not more than twice as large, else a new one.
Block TakeBlock(uint64_t bytes)
{
    BlockPool& pool = Pool();
    {
        std::lock_guard lock(pool.mutex);
        auto best = pool.idle.end();
        for (auto it = pool.idle.begin(); it != pool.idle.end(); ++it)
            if (it->bytes >= bytes && it->bytes / 2 <= bytes && (best == pool.idle.end() || it->bytes < best->bytes))
                best = it;
        if (best != pool.idle.end()) {
            const Block block = *best;
            pool.idle.erase(best);
            return block;
        }
    }
    return Block{platform::allocLarge(bytes), bytes};
}

// QImage's clean-up hook: the block goes back to the pool, the smallest one is freed when the pool is full.
void ReturnBlock(void* info)
{
    Block* record = static_cast<Block*>(info);
    Block freed = *record;
    delete record;
    BlockPool& pool = Pool();
    {
        std::lock_guard lock(pool.mutex);
        pool.idle.push_back(freed);
        if (pool.idle.size() <= kIdleBlocks) return;
        auto smallest = std::min_element(pool.idle.begin(), pool.idle.end(),
                                         [](const Block& a, const Block& b) { return a.bytes < b.bytes; });
        freed = *smallest;
        pool.idle.erase(smallest);
    }
    platform::freeLarge(freed.data);
}

// An uninitialised w x h picture in QImage::Format_RGB32 (the renderers' 0xFFRRGGBB words), rows packed;
// null when a side is not positive or memory is short.
QImage NewPicture(int w, int h)
{
    if (w <= 0 || h <= 0) return QImage();
    const uint64_t bytes = uint64_t(w) * uint64_t(h) * 4;
    if (bytes < kPooledBytes) return QImage(w, h, QImage::Format_RGB32);
    const Block block = TakeBlock(bytes);
    if (block.data == nullptr) return QImage();
    QImage picture(static_cast<uchar*>(block.data), w, h, qsizetype(w) * 4, QImage::Format_RGB32, ReturnBlock,
                   new Block(block));
    return picture;
}

uint32_t* Words(QImage& picture) { return reinterpret_cast<uint32_t*>(picture.bits()); }

void TakeBorderColor(const QImage& picture)
{
    MP_GetBorderColor(picture.width(), picture.height(), reinterpret_cast<const uint32_t*>(picture.constBits()),
                      &IExposure::s_BorderColor[0], &IExposure::s_BorderColor[1], &IExposure::s_BorderColor[2]);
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

QImage CreatePictureFromRGB48(const uint16_t* picture, int width, int height, int targetWidth, int targetHeight)
{
    if (picture == nullptr) return QImage();
    int w = 0, h = 0;
    MP_UI_CalcPreviewSize(targetWidth, targetHeight, &w, &h);
    QImage target = pictures::NewPicture(w, h);
    if (target.isNull()) return target;
    const int gammaView = SeriesHost().GammaView() && MP_UI_GetExposureEditMode() != 0 ? 1 : 0;
    MP_RenderScaledPreview(float(w), float(h), float(w), float(width), 0.0f, 0.0f, float(width), float(height),
                           picture, pictures::Words(target), gammaView);
    return target;
}

QPixmap CreatePixmapFromRGB48(const uint16_t* picture, int width, int height, int targetWidth, int targetHeight)
{
    const QImage target = CreatePictureFromRGB48(picture, width, height, targetWidth, targetHeight);
    return target.isNull() ? QPixmap() : MakePixmap(target);
}

void TakeBorderColor(const QImage& picture) { pictures::TakeBorderColor(picture); }

QPixmap CreateHistogramPixmapFromRGB48(const uint16_t* picture, int width, int height, int targetWidth,
                                       int targetHeight, int luminance, int red, int green, int blue,
                                       int cumulative)
{
    int w = int(std::min(unsigned(targetWidth), unsigned(width)));
    int h = int(std::min(unsigned(targetHeight), unsigned(height)));
    MP_UI_CalcPreviewSize(w, h, &w, &h);
    IExposure::s_BorderColor[0] = IExposure::s_BorderColor[1] = IExposure::s_BorderColor[2] = 46;
    QImage target = pictures::NewPicture(w, h);
    if (target.isNull()) return QPixmap();
    MP_DrawHistogram(picture, pictures::Words(target), w, width, height, w, h, luminance, red, green, blue, cumulative,
                     1);
    return MakePixmap(target);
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
    const QImage picture = CreatePictureFromRGB48(source, sw, sh, w, h);
    if (picture.isNull()) return QPixmap();
    QPixmap pixmap = MakePixmap(picture);
    // The border of what was rendered (the image's size unless the renderer had to reduce it).
    if (!requested && !pixmap.isNull()) pictures::TakeBorderColor(picture);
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
    if (weights == nullptr || deGhost == nullptr) return QPixmap();
    QImage picture = pictures::NewPicture(w, h);
    if (picture.isNull()) return QPixmap();
    MP_RenderMapPreview(float(w), float(h), float(w), float(W), 0.0f, 0.0f, float(W), float(H), weights, deGhost,
                        pictures::Words(picture));
    if (!requested) pictures::TakeBorderColor(picture);
    return MakePixmap(picture);
}
