#include "model/loading/image_files.h"

#include "model/loading/decoded_bitmap.h"
#include "engine/core/convert.h"

#include <QFile>
#include <algorithm>
#include <atomic>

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

}  // namespace image_files

int GetFiFileTypeFromPath(const QString& path, int size)
{
    if (path.isEmpty()) return FIF_UNKNOWN;
    return FreeImage_GetFileType(QFile::encodeName(path).constData(), size);
}

int GetFiFormatFromFileName(const QString& path)
{
    if (path.isEmpty()) return FIF_UNKNOWN;
    return FreeImage_GetFIFFromFilename(QFile::encodeName(path).constData());
}

FIBITMAP* LoadFiBitmapFromPath(int format, const QString& path, int flags)
{
    if (format < 0 || path.isEmpty()) return nullptr;
    return FreeImage_Load(FREE_IMAGE_FORMAT(format), QFile::encodeName(path).constData(), flags);
}

bool SaveFiBitmapToPath(int format, FIBITMAP* bitmap, const QString& path, int flags)
{
    if (format < 0 || bitmap == nullptr || path.isEmpty()) return false;
    return FreeImage_Save(FREE_IMAGE_FORMAT(format), bitmap, QFile::encodeName(path).constData(), flags) != FALSE;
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
