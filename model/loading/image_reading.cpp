/*
 * Turns image files into FreeImage bitmaps, picture sizes and 16-bit buffers. Both buffer loaders
 * take the same path: check the request, open the progress, decode through LoadImageToFiBitmap,
 * rescale where needed, convert to RGB values and unload the bitmaps. GetImageFileSize asks the
 * decoder process for the header first and decodes the whole file when the header gives no size.
 * The state shared between calls is one atomic count of rescales.
 */
#include "model/loading/image_reading.h"

#include <QCoreApplication>
#include <atomic>
#include <utility>
#include <new>
#include <vector>

#include "engine/core/buffers.h"
#include "gui/base/progress_report.h"
#include "model/loading/bitmap_convert.h"
#include "model/loading/image_decoder.h"
#include "model/loading/image_files.h"
#include "model/loading/load_threads.h"

namespace image_reading {

std::atomic<int64_t> rescales{0};

// When several arguments are wrong, the order of the tests decides the code: a null buffer is
// reported before a bad size, and that before an empty path. A 4000 x 3000 RGB request needs
// 36,000,000 values, a grey one 12,000,000.
int CheckRequest(const QString& path, int width, int height, const uint16_t* buffer, size_t bufferValues,
                 int channels)
{
    if (buffer == nullptr) return kLoadNoBuffer;
    if (width < 1 || height < 1) return kLoadNoResolution;
    if (path.isEmpty()) return kLoadNoPath;
    // The product in 64 bits: a size that overflows int can never fit a buffer.
    if (!IsAcceptedImageSize(width, height) || uint64_t(width) * uint64_t(height) * uint64_t(channels) > bufferValues)
        return kLoadNoResolution;
    return kLoadOk;
}

void Progress(bool on, float fraction)
{
    if (on) ProgressReport::postProgress(CATEGORY_LOAD, fraction);
}

void OpenProgress(bool on)
{
    if (!on) return;
    ProgressReport::registerStage(CATEGORY_LOAD, false);
    ProgressReport::setTitle(QCoreApplication::translate("ProgressWindowTitle", "Bild einladen"));
    ProgressReport::postProgress(CATEGORY_LOAD, 0.0f);
}

// The given bitmap stays the caller's, and so does the new one, which needs its own unload. Null
// means the rescale failed.
FIBITMAP* Rescaled(FIBITMAP* bitmap, int width, int height)
{
    rescales.fetch_add(1);
    return FreeImage_Rescale(bitmap, width, height, FILTER_CATMULLROM);
}

// EXIF orientations 5..8 store the picture with its sides swapped.
bool SidesSwapped(int orientation) { return orientation >= 5 && orientation <= 8; }

}  // namespace image_reading

FIBITMAP* LoadImageToFiBitmap(const QString& path, float* previewLuminance)
{
    // Set before the path is looked at, so an empty path also reports "not measured".
    if (previewLuminance != nullptr) *previewLuminance = -1.0f;
    if (path.isEmpty()) return nullptr;
    return LoadImageFileToFiBitmap(path, true, previewLuminance);
}

bool GetImageFileSize(const QString& path, int* width, int* height)
{
    if (path.isEmpty()) return false;
    // The header is read in the decoder process too: a damaged header costs that process, not the program.
    const SDecodeResult header = DecodeImageFile(path, decoder_protocol::kModeSize, nullptr, nullptr);
    if (header.outcome != EDecodeOutcome::kOk) return false;
    int w = header.width;
    int h = header.height;
    if (w > 0 && h > 0) {
        // JPEGs are always loaded upright; the other formats only with the automatic rotation, which
        // turns 6 and 8 alone of the orientations that swap the sides.
        const bool turned = header.format == FIF_JPEG ? image_reading::SidesSwapped(header.orientation)
                                                      : CRawLoadOptions::AutoRotate() &&
                                                            (header.orientation == 6 || header.orientation == 8);
        // A JPEG stored as 6000 x 4000 with orientation 6 is reported as 4000 x 6000. A TIFF with
        // orientation 5 keeps its stored size even with the automatic rotation on.
        if (turned) std::swap(w, h);
    } else {
        // A format that cannot read its size alone: the whole file is decoded.
        FIBITMAP* bitmap = LoadImageToFiBitmap(path, nullptr);
        if (bitmap == nullptr) return false;
        // This bitmap has been turned already, so its sides are taken as they are, without the
        // swap above.
        w = int(FreeImage_GetWidth(bitmap));
        h = int(FreeImage_GetHeight(bitmap));
        FreeImage_Unload(bitmap);
    }
    // Tested before the outputs are written, which is what leaves them untouched when the answer
    // is false.
    if (!IsAcceptedImageSize(w, h)) return false;
    if (width != nullptr) *width = w;
    if (height != nullptr) *height = h;
    return true;
}

int LoadImageToBuffer(const QString& path, int width, int height, uint16_t* buffer, size_t bufferValues,
                      int* fileWidth, int* fileHeight, bool progress)
{
    using namespace image_reading;
    if (const int refused = CheckRequest(path, width, height, buffer, bufferValues, 3); refused != kLoadOk)
        return refused;
    OpenProgress(progress);
    FIBITMAP* bitmap = LoadImageToFiBitmap(path, nullptr);
    Progress(progress, 0.7f);
    // Stays as the answer both when the file gives no bitmap and when the rescale returns null; in
    // either case the progress still runs to 1.0.
    int result = kLoadFailed;
    if (bitmap != nullptr) {
        const int w = int(FreeImage_GetWidth(bitmap));
        const int h = int(FreeImage_GetHeight(bitmap));
        if (fileWidth != nullptr) *fileWidth = w;
        if (fileHeight != nullptr) *fileHeight = h;
        // At equal size the pixels are converted directly and pass no filter.
        if (w == width && h == height) {
            ConvertFiBitmapToRGB48(bitmap, buffer, true);
            result = kLoadOk;
        } else if (FIBITMAP* copy = Rescaled(bitmap, width, height)) {
            Progress(progress, 0.9f);
            ConvertFiBitmapToRGB48(copy, buffer, true);
            FreeImage_Unload(copy);
            result = kLoadOk;
        }
        Progress(progress, 0.99f);
        FreeImage_Unload(bitmap);
    }
    Progress(progress, 1.0f);
    return result;
}

int LoadImageToGreyBuffer(const QString& path, int width, int height, uint16_t* buffer, size_t bufferValues)
{
    using namespace image_reading;
    if (const int refused = CheckRequest(path, width, height, buffer, bufferValues, 1); refused != kLoadOk)
        return refused;
    // The RGB values need three times the room of the grey result. They are allocated before the
    // progress is opened, so running out of memory here leaves no progress behind.
    std::vector<uint16_t> rgb;
    try {
        if (MP_AllocationRefused()) throw std::bad_alloc();
        rgb.resize(size_t(width) * size_t(height) * 3);
    } catch (const std::bad_alloc&) {
        return kLoadFailed;
    }
    OpenProgress(true);
    FIBITMAP* bitmap = LoadImageToFiBitmap(path, nullptr);
    Progress(true, 0.7f);
    int result = kLoadFailed;
    if (bitmap != nullptr) {
        // Unlike LoadImageToBuffer, this has no shortcut for an equal size: the bitmap is rescaled
        // regardless.
        if (FIBITMAP* copy = Rescaled(bitmap, width, height)) {
            Progress(true, 0.9f);
            ConvertFiBitmapToRGB48(copy, rgb.data(), true);
            FreeImage_Unload(copy);
            Progress(true, 0.97f);
            // The sum reaches 3 x 65535 = 196605, too much for 16 bits, so it is formed in 32. The
            // division cuts off: 100, 200 and 50 give 350 / 3 = 116.
            const size_t count = size_t(width) * size_t(height);
            for (size_t i = 0; i < count; ++i)
                buffer[i] = uint16_t((uint32_t(rgb[3 * i]) + rgb[3 * i + 1] + rgb[3 * i + 2]) / 3u);
            Progress(true, 0.99f);
            result = kLoadOk;
        }
        FreeImage_Unload(bitmap);
    }
    Progress(true, 1.0f);
    return result;
}

int64_t BufferLoaderRescales() { return image_reading::rescales.load(); }
