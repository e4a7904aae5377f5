#include "ui/video/job/frameimage.h"

#include <QFile>
#include <QFileInfo>
#include <cstdint>

namespace {

constexpr qint64 kHeaderBytes = 54;  // file header and the smallest info header
constexpr int64_t kMaxSide = 65535;

uint32_t U32(const unsigned char* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }

uint16_t U16(const unsigned char* p) { return uint16_t(p[0] | p[1] << 8); }

}  // namespace

FIBITMAP* ReadFrameBitmap(const QString& path)
{
    // Only a plain file: a pipe or device in the frame's place would hold the open or the read.
    if (!QFileInfo(path).isFile()) return nullptr;
    QFile file(path);
    unsigned char h[kHeaderBytes];
    if (!file.open(QIODevice::ReadOnly) || file.read(reinterpret_cast<char*>(h), kHeaderBytes) != kHeaderBytes) return nullptr;
    if (h[0] != 'B' || h[1] != 'M') return nullptr;
    const int64_t offset = U32(h + 10);
    const int64_t infoBytes = U32(h + 14);
    const int64_t width = int32_t(U32(h + 18));
    const int64_t height = int32_t(U32(h + 22));  // negative: top-down rows, which ffmpeg does not write
    if (infoBytes < 40 || offset < 14 + infoBytes || U16(h + 26) != 1 || U16(h + 28) != 24 || U32(h + 30) != 0)
        return nullptr;
    if (width < 1 || width > kMaxSide || height < 1 || height > kMaxSide) return nullptr;
    const int64_t stride = (width * 3 + 3) / 4 * 4;
    if (offset + stride * height > file.size() || !file.seek(offset)) return nullptr;
    FIBITMAP* bitmap =
        FreeImage_Allocate(int(width), int(height), 24, FI_RGBA_RED_MASK, FI_RGBA_GREEN_MASK, FI_RGBA_BLUE_MASK);
    if (bitmap == nullptr) return nullptr;
    // A 24-bit bitmap pads its scan lines to four bytes as the file does: the rows are read in one piece.
    const bool read = int64_t(FreeImage_GetPitch(bitmap)) == stride &&
                      file.read(reinterpret_cast<char*>(FreeImage_GetBits(bitmap)), stride * height) == stride * height;
    if (!read) {
        FreeImage_Unload(bitmap);
        return nullptr;
    }
    FreeImage_SetDotsPerMeterX(bitmap, U32(h + 38));
    FreeImage_SetDotsPerMeterY(bitmap, U32(h + 42));
    return bitmap;
}
