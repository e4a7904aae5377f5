#include "model/loading/image_files.h"

#include "model/loading/decoded_bitmap.h"
#include "engine/core/convert.h"

#include <QFile>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace image_files {

std::atomic<bool> cameraDisplayAdjustment{false};
std::atomic<bool> autoRotate{false};

// EXIF orientation values (the first row and column of the stored picture as seen upright).
constexpr int kOrientationBottomRight = 3;  // "bottom, right side": upside down
constexpr int kOrientationRightTop = 6;     // "right side, top": needs a quarter turn clockwise
constexpr int kOrientationLeftBottom = 8;   // "left side, bottom": needs a quarter turn counter-clockwise

int ExifOrientation(FIBITMAP* bitmap)
{
    FITAG* tag = nullptr;
    if (!FreeImage_GetMetadata(FIMD_EXIF_MAIN, bitmap, "Orientation", &tag) || tag == nullptr) return 0;
    if (FreeImage_GetTagType(tag) != FIDT_SHORT || FreeImage_GetTagCount(tag) < 1) return 0;
    if (FreeImage_GetTagValue(tag) == nullptr) return 0;
    return *static_cast<const uint16_t*>(FreeImage_GetTagValue(tag));
}

// A file FreeImage writes through, which remembers every write that did not go through whole: the
// format plugins ignore short writes, so a full disk would otherwise pass for success.
struct SCheckedFile {
    std::FILE* file = nullptr;
    bool failed = false;
};

unsigned DLL_CALLCONV ReadProc(void* buffer, unsigned size, unsigned count, fi_handle handle)
{
    return unsigned(std::fread(buffer, size, count, static_cast<SCheckedFile*>(handle)->file));
}

unsigned DLL_CALLCONV WriteProc(void* buffer, unsigned size, unsigned count, fi_handle handle)
{
    auto* checked = static_cast<SCheckedFile*>(handle);
    const size_t written = std::fwrite(buffer, size, count, checked->file);
    if (written != count) checked->failed = true;
    return unsigned(written);
}

int DLL_CALLCONV SeekProc(fi_handle handle, long offset, int origin)
{
    auto* checked = static_cast<SCheckedFile*>(handle);
    const int result = std::fseek(checked->file, offset, origin);
    if (result != 0) checked->failed = true;
    return result;
}

long DLL_CALLCONV TellProc(fi_handle handle) { return std::ftell(static_cast<SCheckedFile*>(handle)->file); }

}  // namespace image_files

int GetFiFileTypeFromPath(const QString& path, int size)
{
    if (path.isEmpty() || !IsRegularFilePath(path)) return FIF_UNKNOWN;
    return FreeImage_GetFileType(QFile::encodeName(path).constData(), size);
}

int GetFiFormatFromFileName(const QString& path)
{
    if (path.isEmpty()) return FIF_UNKNOWN;
    return FreeImage_GetFIFFromFilename(QFile::encodeName(path).constData());
}

FIBITMAP* LoadFiBitmapFromPath(int format, const QString& path, int flags)
{
    if (format < 0 || path.isEmpty() || !IsRegularFilePath(path)) return nullptr;
    FIBITMAP* bitmap = FreeImage_Load(FREE_IMAGE_FORMAT(format), QFile::encodeName(path).constData(), flags);
    // A floatmap's scan lines run bottom to top, which the library reads as top to bottom.
    if (bitmap != nullptr && format == FIF_PFM && FreeImage_HasPixels(bitmap)) FreeImage_FlipVertical(bitmap);
    return bitmap;
}

bool SaveFiBitmapToPath(int format, FIBITMAP* bitmap, const QString& path, int flags)
{
    using namespace image_files;
    if (format < 0 || bitmap == nullptr || path.isEmpty()) return false;
    SCheckedFile checked;
    checked.file = std::fopen(QFile::encodeName(path).constData(), "w+b");
    if (checked.file == nullptr) return false;
    FreeImageIO io{ReadProc, WriteProc, SeekProc, TellProc};
    bool ok = FreeImage_SaveToHandle(FREE_IMAGE_FORMAT(format), bitmap, &io, &checked, flags) != FALSE;
    // Buffered bytes meet a full disk only here; the file counts as written once it is on the disk.
    ok = ok && !checked.failed && std::fflush(checked.file) == 0 && !std::ferror(checked.file) &&
         fsync(fileno(checked.file)) == 0;
    return std::fclose(checked.file) == 0 && ok;
}

QString FileNameFromPath(const QString& path)
{
    const qsizetype cut = std::max(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/')));
    return path.mid(cut + 1);
}

bool IsAcceptedImageSize(int64_t width, int64_t height)
{
    return width > 0 && height > 0 && width <= kMaxImagePixels && height <= kMaxImagePixels &&
           width * height <= kMaxImagePixels;
}

FIBITMAP* RotateByExifOrientation(FIBITMAP* bitmap)
{
    if (bitmap == nullptr || !CRawLoadOptions::AutoRotate()) return bitmap;
    // FreeImage turns counter-clockwise for positive angles.
    double angle = 0.0;
    switch (image_files::ExifOrientation(bitmap)) {
    case image_files::kOrientationBottomRight: angle = 180.0; break;
    case image_files::kOrientationRightTop: angle = -90.0; break;
    case image_files::kOrientationLeftBottom: angle = 90.0; break;
    default: return bitmap;
    }
    FIBITMAP* rotated = FreeImage_Rotate(bitmap, angle);
    if (rotated == nullptr) return bitmap;  // a type FreeImage cannot turn stays as loaded
    FreeImage_CloneMetadata(rotated, bitmap);
    FreeImage_Unload(bitmap);
    MarkExifUpright(rotated);
    return rotated;
}

void MarkExifUpright(FIBITMAP* bitmap)
{
    if (bitmap == nullptr || image_files::ExifOrientation(bitmap) == 0) return;
    SetExifOrientation(bitmap, 1);
}

void CRawLoadOptions::SetCameraDisplayAdjustment(bool on) { image_files::cameraDisplayAdjustment.store(on); }

bool CRawLoadOptions::CameraDisplayAdjustment() { return image_files::cameraDisplayAdjustment.load(); }

void CRawLoadOptions::SetAutoRotate(bool on) { image_files::autoRotate.store(on); }

bool CRawLoadOptions::AutoRotate() { return image_files::autoRotate.load(); }

bool IsRegularFilePath(const QString& path)
{
    struct stat info {};
    return !path.isEmpty() && ::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISREG(info.st_mode);
}
