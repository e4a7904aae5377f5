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

// How the pixels of a decoded bitmap reached the program's bitmap.
enum class EPixelHandOver {
    kTaken,   // copied straight from the decoder's memory
    kSend,    // to be read from the decoder's output
    kFailed,  // the decoder's memory did not hold what its record promised
};

// Reads what follows the decoder's bitmap record and its message text (both already read) and builds
// the bitmap. take (EPixelHandOver(BYTE* bits, unsigned pitch)) first offers the program's bitmap for the
// pixels to be copied in straight; when it answers kSend they are read through read (bool(void* data,
// size_t bytes), exactly that many bytes). Null when the record or the data do not hold together.
template <typename Read, typename Take>
FIBITMAP* ReadDecodedBitmap(const decoder_protocol::SDecoderRecord& record, Read&& read, Take&& take)
{
    if (!IsValidBitmapRecord(record)) return nullptr;
    FIBITMAP* bitmap = AllocateForRecord(record);
    if (bitmap == nullptr) return nullptr;
    bool ok = true;
    if (record.paletteEntries > 0) ok = read(FreeImage_GetPalette(bitmap), size_t(record.paletteEntries) * sizeof(RGBQUAD));
    const unsigned pitch = FreeImage_GetPitch(bitmap);
    BYTE* bits = FreeImage_GetBits(bitmap);
    const EPixelHandOver handOver = ok ? take(bits, pitch) : EPixelHandOver::kFailed;
    if (handOver == EPixelHandOver::kFailed) {
        ok = false;
    } else if (handOver == EPixelHandOver::kSend && pitch == record.lineBytes) {
        ok = read(bits, size_t(pitch) * record.height);
    } else if (handOver == EPixelHandOver::kSend) {
        for (unsigned y = 0; ok && y < record.height; ++y) ok = read(bits + size_t(y) * pitch, record.lineBytes);
    }
    if (!ok) {
        FreeImage_Unload(bitmap);
        return nullptr;
    }
    if (record.orientation > 0 && record.orientation <= 8) SetExifOrientation(bitmap, uint16_t(record.orientation));
    return bitmap;
}

// The same with every pixel read through read.
template <typename Read>
FIBITMAP* ReadDecodedBitmap(const decoder_protocol::SDecoderRecord& record, Read&& read)
{
    return ReadDecodedBitmap(record, read, [](BYTE*, unsigned) { return EPixelHandOver::kSend; });
}
