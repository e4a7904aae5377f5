/*
 * Keeps the pixel buffers behind the image model in step with their sizes through loading,
 * developing, re-exposing, cropping and rotating. Sizes are recorded first by Describe or Load,
 * then developing allocates the buffers and fills them, and last the average luminance is
 * measured. Full-size and preview-size buffers exist side by side, and PreviewMode decides which
 * of them the "current" accessors hand out. One scratch buffer is shared by all instances: it is
 * created by the first Allocate that finds none and freed with the last instance. Allocate keeps
 * existing pictures, so the sizes must not change under them except in step with the pixels, as
 * Crop and Transform do.
 */
#include "model/exposure.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <utility>

#include "model/loading/decoded_picture.h"
#include "model/loading/image_files.h"
#include "model/loading/load_threads.h"
#include "gui/base/progress_report.h"
#include "engine/core/mathutil.h"
#include "engine/core/services/rescale.h"
#include "engine/core/services/stats.h"
#include "engine/core/settings.h"
#include "engine/core/params.h"
#include "engine/ops/merge/deghost.h"
#include "model/bitmap_rescale.h"
#include "model/model_services.h"
#include "model/raw_settings.h"
#include "platform/memory.h"

namespace exposure {

// Constructors and destructors run on the GUI thread and on the batch window's threads.
std::atomic<int> instances{0};
// Guards the scratch pointer and its size together. It is not recursive, so ReplaceScratchBuffer
// must not be called while holding it.
std::mutex scratchMutex;
uint8_t* scratch = nullptr;
uint64_t scratchBytes = 0;

QString Tr(const char* text) { return ModelTr("IExposure", text); }

// Moves every element of a width x height plane (N values a pixel) to its place after the transform;
// the plane goes through tmp. Returns the new width.
enum class Op { Mirror, Flip, Left, Right };

// Copies the plane to tmp first because source and target places overlap. tmp must hold at least w
// x h x N values of T. N values move together, so one template serves RGB pictures and one-value
// maps.
template <typename T, int N>
void TransformPlane(T* plane, int w, int h, Op op, uint8_t* tmpBytes)
{
    if (plane == nullptr || w <= 0 || h <= 0) return;
    T* tmp = reinterpret_cast<T*>(tmpBytes);
    const size_t count = size_t(w) * size_t(h) * N;
    std::memcpy(tmp, plane, count * sizeof(T));
    // A quarter turn makes the old height the new row length, and the target index below has to
    // use it. The pixel count stays the same, so the plane's own block still fits.
    const int nw = (op == Op::Left || op == Op::Right) ? h : w;
    for (int y = 0; y < h; ++y) {
        const T* src = tmp + size_t(y) * w * N;
        for (int x = 0; x < w; ++x) {
            int col = x, row = y;
            // Worked on w = 3, h = 2: Left sends the top right pixel (x 2, y 0) to column 0, row
            // 0, a counter-clockwise turn. Right sends the top left pixel (x 0, y 0) to column 1,
            // row 0, a clockwise turn.
            switch (op) {
            case Op::Mirror: col = w - 1 - x; break;
            case Op::Flip: row = h - 1 - y; break;
            case Op::Left: col = y; row = w - 1 - x; break;
            case Op::Right: col = h - 1 - y; row = x; break;
            }
            T* dst = plane + (size_t(row) * nw + col) * N;
            for (int c = 0; c < N; ++c) dst[c] = src[x * N + c];
        }
    }
}

}  // namespace exposure

uint8_t IExposure::s_BorderColor[3] = {46, 46, 46};

IExposure::IExposure() { exposure::instances.fetch_add(1); }

IExposure::~IExposure()
{
    ReleasePictures();
    // fetch_sub returns the count before the subtraction, so 1 means this was the last instance.
    if (exposure::instances.fetch_sub(1) == 1) {
        std::lock_guard lock(exposure::scratchMutex);
        // Asked again under the lock: another thread may have constructed an exposure since the
        // count fell to zero, and that one may already rely on the buffer.
        if (exposure::instances.load() == 0) {
            FreePixels(exposure::scratch);
            exposure::scratch = nullptr;
            exposure::scratchBytes = 0;
        }
    }
}

// Setting the pointers to null matters beyond the destructor, since Allocate takes a non-null
// pointer as a picture of the right size.
void IExposure::ReleasePictures()
{
    FreePixels(m_pImage);
    m_pImage = nullptr;
    FreePixels(m_pPreview);
    m_pPreview = nullptr;
}

int IExposure::InstanceCount() { return exposure::instances.load(); }

// The lock covers only the reading of the pointer. ReplaceScratchBuffer frees the old block, so a
// pointer fetched before it must be fetched again.
uint8_t* IExposure::ScratchBuffer()
{
    std::lock_guard lock(exposure::scratchMutex);
    return exposure::scratch;
}

uint64_t IExposure::ScratchBytes()
{
    std::lock_guard lock(exposure::scratchMutex);
    return exposure::scratchBytes;
}

bool IExposure::ReplaceScratchBuffer(uint64_t bytes)
{
    // Four bytes a pixel: the request is a whole number of 2-value pixels for AllocPixels' cap.
    uint16_t* block = bytes > 0 ? AllocPixels(int64_t((bytes + 3) / 4), 1, 2) : nullptr;
    // The new block is taken before the old one is freed, so a failed request, or one for zero
    // bytes, leaves the old buffer and its size in place.
    if (block == nullptr) return false;
    std::lock_guard lock(exposure::scratchMutex);
    FreePixels(exposure::scratch);
    exposure::scratch = reinterpret_cast<uint8_t*>(block);
    // Records the rounded-up size that was really requested: 10 bytes become 3 pixels, thus 12
    // bytes.
    exposure::scratchBytes = (bytes + 3) / 4 * 4;
    return true;
}

void IExposure::ReportOutOfMemory()
{
    PostText(0, exposure::Tr("Es steht nicht genügend Arbeitsspeicher zur Verfügung."), 2);
}

bool IExposure::Allocate()
{
    if (m_pImage == nullptr) m_pImage = AllocPixels(m_iWidth, m_iHeight, 3);
    if (m_pImage == nullptr) {
        ReportOutOfMemory();
        return false;
    }
    if (m_pPreview == nullptr) m_pPreview = AllocPixels(m_iPreviewWidth, m_iPreviewHeight, 3);
    if (m_pPreview == nullptr) {
        ReportOutOfMemory();
        return false;
    }
    bool scratchMissing;
    {
        // The lock ends with this block because ReplaceScratchBuffer takes the same mutex; calling
        // it inside would deadlock.
        std::lock_guard lock(exposure::scratchMutex);
        scratchMissing = exposure::scratch == nullptr;
    }
    if (scratchMissing && !ReplaceScratchBuffer(uint64_t(m_iWidth) * uint64_t(m_iHeight) * 4)) {
        ReportOutOfMemory();
        return false;
    }
    // Runs only when pictures and scratch buffer exist, so an override may write to its buffers
    // without checking for a failed allocation.
    AfterAllocate();
    return true;
}

uint16_t* IExposure::CurrentPicture(int& width, int& height) const
{
    if (PreviewMode()) {
        width = m_iPreviewWidth;
        height = m_iPreviewHeight;
        return m_pPreview;
    }
    width = m_iWidth;
    height = m_iHeight;
    return m_pImage;
}

// ---- CExposure

CExposure::~CExposure()
{
    ReleaseWeightMaps();
    FreePixels(m_pDeGhostMap);
    FreePixels(m_pPreviewDeGhostMap);
}

void CExposure::ReleaseWeightMaps()
{
    FreePixels(m_pWeightMap);
    m_pWeightMap = nullptr;
    FreePixels(m_pPreviewWeightMap);
    m_pPreviewWeightMap = nullptr;
}

void CExposure::FitPreviewSize(int width, int height, float megapixels, int& previewWidth, int& previewHeight)
{
    float pw = 0.0f, ph = 0.0f;
    MP_FitSizeToMegapixels(float(width), float(height), megapixels, &pw, &ph, nullptr);
    // The conversion cuts the fraction off, so 387.9 becomes 387; buffers and kernels all work
    // with the cut sizes.
    previewWidth = int(pw);
    previewHeight = int(ph);
}

// Each call renews both weight maps, losing what a merge wrote, while pictures and de-ghost maps
// survive. After a failure the blocks already obtained stay in their members, where the destructor
// frees them.
bool CExposure::Allocate()
{
    // A new weight map gives its exposure the full weight, which is what a lone exposure gets and what
    // the map pictures, the significance check and the series export read before a merge writes it. At
    // full size only a merge at full size writes it, so until then its pages share one page of the full
    // weight and take no memory of their own: a loaded 96-megapixel frame holds its picture alone.
    FreePixels(m_pWeightMap);
    m_pWeightMap = AllocFilledPixels(m_iWidth, m_iHeight, 1, 65535);
    // A new de-ghost map starts cleared ("no correction") and takes memory only once de-ghosting writes
    // it; an existing one keeps what it holds.
    if (m_pDeGhostMap == nullptr) m_pDeGhostMap = reinterpret_cast<int16_t*>(AllocZeroedPixels(m_iWidth, m_iHeight, 1));
    FreePixels(m_pPreviewWeightMap);
    m_pPreviewWeightMap = AllocFilledPixels(m_iPreviewWidth, m_iPreviewHeight, 1, 65535);
    if (m_pPreviewDeGhostMap == nullptr)
        m_pPreviewDeGhostMap = reinterpret_cast<int16_t*>(AllocZeroedPixels(m_iPreviewWidth, m_iPreviewHeight, 1));
    if (m_pWeightMap == nullptr || m_pDeGhostMap == nullptr || m_pPreviewWeightMap == nullptr ||
        m_pPreviewDeGhostMap == nullptr) {
        ReportOutOfMemory();
        return false;
    }
    // The base comes last because it ends with AfterAllocate, which may rely on the maps being
    // there.
    return IExposure::Allocate();
}

bool CExposure::Load(const QString& path, FIBITMAP* bitmap)
{
    if (bitmap == nullptr) {
        PostText(1, FileNameFromPath(path) + QStringLiteral(": ") + exposure::Tr("Datei konnte nicht geladen werden."),
                 2);
        return false;
    }
    Describe(path, int(FreeImage_GetWidth(bitmap)), int(FreeImage_GetHeight(bitmap)));
    return true;
}

// Changes sizes only and touches no buffer, so it belongs before the first allocation.
void CExposure::Describe(const QString& path, int width, int height)
{
    m_strFilePath = path;
    m_strFileName = FileNameFromPath(path);
    m_iWidth = width;
    m_iHeight = height;
    FitPreviewSize(m_iWidth, m_iHeight, MP_UI_GetPreviewMegapixels(), m_iPreviewWidth, m_iPreviewHeight);
}

namespace exposure {

// Develops (which allocates the pictures and maps, and frees the loaded pixels when it cannot) and
// measures the developed picture.
template <typename Develop>
bool Prepare(CExposure& e, Develop&& develop)
{
    const double stamp = MP_GetTimeStamp();
    if (!develop()) return false;
    // Measured on the full picture, whatever the mode. When developing fails, the earlier
    // luminance stays.
    e.m_fAvgLuminance = MP_UI_GetAverageLuminance(float(e.m_iWidth), float(e.m_iHeight), e.m_pImage);
    std::printf("%11.4f ms - Prepare Exposure \r\n", MP_GetElapsedTime(stamp));
    return true;
}

}  // namespace exposure

// The pointer arrives by value while Develop takes a reference, so the caller's own copy is not
// reset and must not be used afterwards.
bool CExposure::Prepare(FIBITMAP* bitmap, float targetLuminance)
{
    return exposure::Prepare(*this, [&] { return Develop(bitmap, targetLuminance); });
}

bool CExposure::PreparePicture(CDecodedPicture&& picture, float targetLuminance)
{
    // The namespace prefix is needed: inside the class, the plain name finds the member Prepare
    // instead of the template.
    return exposure::Prepare(*this, [&] { return DevelopPicture(std::move(picture), targetLuminance); });
}

bool CExposure::Reload()
{
    ProgressReport::registerStage(1, false);
    ProgressReport::setTitle(ModelTr("ProgressWindowTitle", "Ladevorgang"));
    CImageLoader loader;
    loader.Add(m_strFilePath, true);
    loader.LoadAll();
    FIBITMAP* bitmap = loader.m_Results.empty() ? nullptr : loader.m_Results[0];
    // Without a preview luminance the negative value switches the brightness match off.
    const float previewLuminance = loader.m_PreviewLuminances.empty() ? -1.0f : loader.m_PreviewLuminances[0];
    bitmap = RescaleLoadedBitmap(bitmap, -1.0f, -1, -1, CurrentRawSettings());
    // Cleared before the checks, so the next request for the EXIF tables reads the file again even
    // when this reload fails.
    m_bExifLoaded = false;
    if (bitmap == nullptr) {
        PostText(1, m_strFileName + QStringLiteral(": ") + exposure::Tr("Die Bilddatei konnte nicht neu geladen werden"), 2);
        return false;
    }
    // The existing buffers are reused, so the new pixels must have exactly their size. After a
    // crop to 3000 x 2000, a bitmap of 6000 x 4000 is refused.
    if (int(FreeImage_GetWidth(bitmap)) != m_iWidth || int(FreeImage_GetHeight(bitmap)) != m_iHeight) {
        PostText(1,
                 m_strFileName + QStringLiteral(": ") +
                     exposure::Tr("Die neu geladene Bilddatei hat nicht die passene Auflösung"),
                 2);
        FreeImage_Unload(bitmap);
        return false;
    }
    if (!Develop(bitmap, previewLuminance)) return false;
    const double stamp = MP_GetTimeStamp();
    m_fAvgLuminance = MP_UI_GetAverageLuminance(float(m_iWidth), float(m_iHeight), m_pImage);
    std::printf("%11.4f ms MP_UI_GetAverageLuminance\n", MP_GetElapsedTime(stamp));
    // The pixels are fresh from the file, so the next ReExpose has to start from the neutral 0.5
    // and not from the value set before.
    m_fExposureValue = 0.5f;
    return true;
}

// Works in place and relative to the stored value: after a change from 0.5 to 0.7, the next call
// starts from 0.7. Both pictures are converted in every mode, so that one stored value holds for
// both.
float CExposure::ReExpose(float value)
{
    MP_Params params;
    InitModelParams(params, 1.0f);
    params.p[0][0] = m_fExposureValue;
    params.p[1][0] = value;
    RunModelKernel("MP_calcPixelReExposePicture", m_iPreviewWidth, m_iPreviewHeight, m_pPreview, m_pPreview, &params);
    RunModelKernel("MP_calcPixelReExposePicture", m_iWidth, m_iHeight, m_pImage, m_pImage, &params);
    m_fExposureValue = value;
    m_fAvgLuminance = MP_UI_GetAverageLuminance(float(m_iWidth), float(m_iHeight), m_pImage);
    return m_fAvgLuminance;
}

bool CExposure::MakeSynthetic(CExposure* master, float value)
{
    if (master == nullptr) {
        if (m_strFilePath.isEmpty()) return false;
        // Cleared before reloading, so the exposure no longer counts as synthetic even if Reload
        // fails.
        m_bSynthetic = false;
        return Reload();
    }
    // Only an exposure without a full picture takes over the master's sizes. One that has a
    // picture must already match them, because the kernels below read the master's pixels with
    // this exposure's width and height.
    if (m_pImage == nullptr) {
        m_iWidth = master->m_iWidth;
        m_iHeight = master->m_iHeight;
        m_iPreviewWidth = master->m_iPreviewWidth;
        m_iPreviewHeight = master->m_iPreviewHeight;
        if (!Allocate()) return false;
    }
    m_bSynthetic = true;
    m_fExposureValue = value < 0.0f ? 0.5f : value;
    // Remembers which of the two pictures was computed; the other one is not written here.
    m_bSyntheticPreview = PreviewMode();
    MP_Params params;
    InitModelParams(params, 1.0f);
    // The master's pixels are taken as standing at 0.5. With a negative value both parameters are
    // 0.5.
    params.p[0][0] = 0.5f;
    params.p[1][0] = m_fExposureValue;
    if (m_bSyntheticPreview) {
        RunModelKernel("MP_calcPixelReExposePicture", m_iPreviewWidth, m_iPreviewHeight, master->m_pPreview,
                       m_pPreview, &params);
        m_fAvgLuminance = MP_UI_GetAverageLuminance(float(m_iPreviewWidth), float(m_iPreviewHeight), m_pPreview);
    } else {
        RunModelKernel("MP_calcPixelReExposePicture", m_iWidth, m_iHeight, master->m_pImage, m_pImage, &params);
        m_fAvgLuminance = MP_UI_GetAverageLuminance(float(m_iWidth), float(m_iHeight), m_pImage);
    }
    return true;
}

bool CExposure::Crop(int x0, int y0, int x1, int y1, bool rebuildPreviews)
{
    if (m_pImage == nullptr || x0 < 0 || y0 < 0 || x1 > m_iWidth || y1 > m_iHeight || x0 >= x1 || y0 >= y1)
        return false;
    const int nw = x1 - x0;
    const int nh = y1 - y0;
    int pw = 0, ph = 0;
    FitPreviewSize(nw, nh, MP_UI_GetPreviewMegapixels(), pw, ph);
    // Every new block first, so that a failure leaves the exposure as it was.
    const bool grow = int64_t(pw) * ph > int64_t(m_iPreviewWidth) * m_iPreviewHeight;
    uint16_t* preview = nullptr;
    uint16_t* previewWeights = nullptr;
    int16_t* previewDeGhost = nullptr;
    if (grow) {
        preview = AllocPixels(pw, ph, 3);
        previewWeights = AllocFilledPixels(pw, ph, 1, 65535);
        previewDeGhost = reinterpret_cast<int16_t*>(AllocPixels(pw, ph, 1));
        if (preview == nullptr || previewWeights == nullptr || previewDeGhost == nullptr) {
            FreePixels(preview);
            FreePixels(previewWeights);
            FreePixels(previewDeGhost);
            return false;
        }
    }
    // Packs the rows to the front of the same block. Going top down is essential: with old width
    // 10, x0 = 2, y0 = 1 and nw = 5, row 0 moves from pixel 12 to 0 and row 1 from 22 to 5, so a
    // target never reaches a row still to be read. memmove covers overlap within one row.
    for (int r = 0; r < nh; ++r)
        std::memmove(m_pImage + size_t(r) * nw * 3, m_pImage + (size_t(y0 + r) * m_iWidth + x0) * 3, size_t(nw) * 6);
    if (m_pDeGhostMap != nullptr)
        for (int r = 0; r < nh; ++r)
            std::memmove(m_pDeGhostMap + size_t(r) * nw, m_pDeGhostMap + size_t(y0 + r) * m_iWidth + x0,
                         size_t(nw) * 2);
    // Set only now, because the moves above step through the source by the old width.
    m_iWidth = nw;
    m_iHeight = nh;
    if (grow) {
        FreePixels(m_pPreview);
        FreePixels(m_pPreviewWeightMap);
        FreePixels(m_pPreviewDeGhostMap);
        m_pPreview = preview;
        m_pPreviewWeightMap = previewWeights;
        m_pPreviewDeGhostMap = previewDeGhost;
    }
    m_iPreviewWidth = pw;
    m_iPreviewHeight = ph;
    // A kept block holds values laid out for the old size and a new one holds nothing defined, so
    // the map is reset to "no correction".
    if (m_pPreviewDeGhostMap != nullptr) std::memset(m_pPreviewDeGhostMap, 0, size_t(pw) * size_t(ph) * 2);
    // With false, the preview picture does not show the cropped area until the caller runs
    // RebuildPreviews.
    if (rebuildPreviews) RebuildPreviews();
    return true;
}

void CExposure::RebuildPreviews()
{
    const float w = float(m_iWidth), h = float(m_iHeight);
    const float pw = float(m_iPreviewWidth), ph = float(m_iPreviewHeight);
    if (m_pImage != nullptr && m_pPreview != nullptr)
        MP_RescaleImage(pw, ph, pw, w, h, 0.0f, 0.0f, w, h, m_pImage, m_pPreview);
    if (m_pDeGhostMap != nullptr && m_pPreviewDeGhostMap != nullptr)
        MP_RescaleMap16(m_iPreviewWidth, m_iPreviewHeight, m_iPreviewWidth, m_iWidth, m_iHeight, 0.0f, 0.0f, w, h,
                        m_pDeGhostMap, m_pPreviewDeGhostMap);
}

namespace exposure {

void Transform(CExposure& e, Op op)
{
    // Sized for the largest plane, the full RGB picture, and reused for the four planes in turn.
    // It is taken before anything moves, so a failure leaves all planes and sizes unchanged.
    uint8_t* tmp = reinterpret_cast<uint8_t*>(AllocPixels(e.m_iWidth, e.m_iHeight, 3));
    if (tmp == nullptr) return;
    TransformPlane<uint16_t, 3>(e.m_pImage, e.m_iWidth, e.m_iHeight, op, tmp);
    TransformPlane<int16_t, 1>(e.m_pDeGhostMap, e.m_iWidth, e.m_iHeight, op, tmp);
    TransformPlane<uint16_t, 3>(e.m_pPreview, e.m_iPreviewWidth, e.m_iPreviewHeight, op, tmp);
    TransformPlane<int16_t, 1>(e.m_pPreviewDeGhostMap, e.m_iPreviewWidth, e.m_iPreviewHeight, op, tmp);
    FreePixels(tmp);
    // Swapped after all four planes are done, since each call above needs the sizes from before
    // the turn.
    if (op == Op::Left || op == Op::Right) {
        std::swap(e.m_iWidth, e.m_iHeight);
        std::swap(e.m_iPreviewWidth, e.m_iPreviewHeight);
    }
}

}  // namespace exposure

void CExposure::Mirror() { exposure::Transform(*this, exposure::Op::Mirror); }
void CExposure::Flip() { exposure::Transform(*this, exposure::Op::Flip); }
void CExposure::RotateLeft() { exposure::Transform(*this, exposure::Op::Left); }
void CExposure::RotateRight() { exposure::Transform(*this, exposure::Op::Right); }

uint16_t* CExposure::CurrentWeightMap(int& width, int& height) const
{
    if (PreviewMode()) {
        width = m_iPreviewWidth;
        height = m_iPreviewHeight;
        return m_pPreviewWeightMap;
    }
    width = m_iWidth;
    height = m_iHeight;
    return m_pWeightMap;
}

// Returns no size; the map has the width and height CurrentWeightMap reports in the same mode.
int16_t* CExposure::CurrentDeGhostMap() const { return PreviewMode() ? m_pPreviewDeGhostMap : m_pDeGhostMap; }

// ---- CExposureBatch

bool CExposureBatch::Allocate()
{
    const bool preview = PreviewMode();
    // References to the members, so the allocations below land in the pair of the current mode.
    // The other pair is left untouched.
    uint16_t*& weights = preview ? m_pPreviewWeightMap : m_pWeightMap;
    int16_t*& deGhost = preview ? m_pPreviewDeGhostMap : m_pDeGhostMap;
    const int w = preview ? m_iPreviewWidth : m_iWidth;
    const int h = preview ? m_iPreviewHeight : m_iHeight;
    FreePixels(weights);
    weights = AllocPixels(w, h, 1);
    if (deGhost == nullptr) deGhost = reinterpret_cast<int16_t*>(AllocPixels(w, h, 1));
    if (weights == nullptr || deGhost == nullptr) {
        ReportOutOfMemory();
        return false;
    }
    // Goes past CExposure::Allocate, which would create the maps of both modes. The new maps are
    // still unset here; the base call ends in AfterAllocate, which clears them.
    return IExposure::Allocate();
}

void CExposureBatch::AfterAllocate()
{
    const bool preview = PreviewMode();
    const size_t bytes = preview ? size_t(m_iPreviewWidth) * size_t(m_iPreviewHeight) * 2
                                 : size_t(m_iWidth) * size_t(m_iHeight) * 2;
    // Weights start at 0 here, unlike the full weight CExposure gives, and a de-ghost map kept
    // from an earlier picture is cleared as well. Both maps hold two bytes a pixel, so one byte
    // count serves them.
    std::memset(preview ? m_pPreviewWeightMap : m_pWeightMap, 0, bytes);
    std::memset(preview ? m_pPreviewDeGhostMap : m_pDeGhostMap, 0, bytes);
}

bool CExposureBatch::Load(const QString& path, FIBITMAP* bitmap)
{
    if (bitmap == nullptr) return false;
    m_strFilePath = path;
    m_strFileName = FileNameFromPath(path);
    m_iWidth = int(FreeImage_GetWidth(bitmap));
    m_iHeight = int(FreeImage_GetHeight(bitmap));
    FitPreviewSize(m_iWidth, m_iHeight, 0.1f, m_iPreviewWidth, m_iPreviewHeight);
    return true;
}

bool CExposureBatch::Prepare(FIBITMAP* bitmap, float targetLuminance)
{
    if (!Develop(bitmap, targetLuminance)) return false;
    // Measured on the preview, whereas CExposure measures the full picture.
    m_fAvgLuminance = MP_UI_GetAverageLuminance(float(m_iPreviewWidth), float(m_iPreviewHeight), m_pPreview);
    return true;
}

void CExposureBatch::ReleaseFullImage()
{
    // Outside preview mode the full picture is the current one and has to stay.
    if (!PreviewMode()) return;
    FreePixels(m_pImage);
    // Null makes the next Allocate create a new full picture.
    m_pImage = nullptr;
}
