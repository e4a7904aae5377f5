#pragma once
// The program's side of a decoded bitmap: the description the image decoder sends is checked against
// what FreeImage itself makes of that type and size before a byte of pixels is taken, then the bitmap
// is allocated and filled. Needs FreeImage only, so that a fuzz target can drive it.
#include <FreeImage.h>

#include <cstddef>
#include <cstdint>

#include "model/loading/decoder_protocol.h"

// The record describes a bitmap the program takes: a known type, an accepted size, a depth FreeImage
// has for it and a palette exactly where FreeImage has one.
bool IsValidBitmapRecord(const decoder_protocol::SDecoderRecord& record);
// The bitmap the record describes, allocated but not filled; null when FreeImage's own layout differs
// from the record or there is no memory.
FIBITMAP* AllocateForRecord(const decoder_protocol::SDecoderRecord& record);
// Sets the EXIF orientation (1..8) of the bitmap, creating the tag.
void SetExifOrientation(FIBITMAP* bitmap, uint16_t orientation);

// Reads what follows the decoder's bitmap record and its message text (both already read) through read
// (bool(void* data, size_t bytes), exactly that many bytes) and builds the bitmap. Null when the record
// or the data do not hold together.
template <typename Read>
FIBITMAP* ReadDecodedBitmap(const decoder_protocol::SDecoderRecord& record, Read&& read)
{
    if (!IsValidBitmapRecord(record)) return nullptr;
    FIBITMAP* bitmap = AllocateForRecord(record);
    if (bitmap == nullptr) return nullptr;
    bool ok = true;
    if (record.paletteEntries > 0) ok = read(FreeImage_GetPalette(bitmap), size_t(record.paletteEntries) * sizeof(RGBQUAD));
    const unsigned pitch = FreeImage_GetPitch(bitmap);
    BYTE* bits = FreeImage_GetBits(bitmap);
    if (ok && pitch == record.lineBytes) {
        ok = read(bits, size_t(pitch) * record.height);
    } else {
        for (unsigned y = 0; ok && y < record.height; ++y) ok = read(bits + size_t(y) * pitch, record.lineBytes);
    }
    if (!ok) {
        FreeImage_Unload(bitmap);
        return nullptr;
    }
    if (record.orientation > 0 && record.orientation <= 8) SetExifOrientation(bitmap, uint16_t(record.orientation));
    return bitmap;
}
