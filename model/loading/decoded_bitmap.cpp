/*
 * Checks a decoder's record for a bitmap and allocates the FreeImage bitmap it describes.
 * ReadDecodedBitmap runs IsValidBitmapRecord first, then AllocateForRecord, fills the pixels, and
 * sets the orientation last.
 */
#include "model/loading/decoded_bitmap.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

using namespace decoder_protocol;

bool IsValidBitmapRecord(const SDecoderRecord& record)
{
    if (record.magic != kMagic || record.record != kRecordBitmap || record.status != kOk) return false;
    if (record.imageType < FIT_BITMAP || record.imageType > FIT_RGBAF) return false;
    // The product is formed in 64 bits so that large sides cannot wrap round and pass the limit.
    if (record.width == 0 || record.height == 0 ||
        uint64_t(record.width) * record.height > uint64_t(decoder_protocol::kMaxPixels))
        return false;
    if (record.imageType == FIT_BITMAP) {
        static const uint32_t kDepths[] = {1, 4, 8, 16, 24, 32};
        if (std::find(std::begin(kDepths), std::end(kDepths), record.bpp) == std::end(kDepths)) return false;
        // Depths up to 8 need the full palette, so 4 bits require exactly 16 entries and 24 bits
        // none.
        const uint32_t colours = record.bpp <= 8 ? 1u << record.bpp : 0u;
        if (record.paletteEntries != colours) return false;
    } else if (record.paletteEntries != 0) {
        return false;
    }
    return true;
}

FIBITMAP* AllocateForRecord(const SDecoderRecord& record)
{
    FIBITMAP* bitmap = FreeImage_AllocateT(FREE_IMAGE_TYPE(record.imageType), int(record.width), int(record.height),
                                           int(record.bpp), record.redMask, record.greenMask, record.blueMask);
    if (bitmap == nullptr) return nullptr;
    // The record must describe exactly the layout FreeImage gives this type and size.
    if (FreeImage_GetBPP(bitmap) != record.bpp || FreeImage_GetLine(bitmap) != record.lineBytes ||
        (record.paletteEntries > 0 && (FreeImage_GetPalette(bitmap) == nullptr ||
                                       FreeImage_GetColorsUsed(bitmap) != record.paletteEntries))) {
        // Pixels are later read by the record's line length, so a bitmap of another layout must
        // not get that far. On success the caller owns the bitmap.
        FreeImage_Unload(bitmap);
        return nullptr;
    }
    // No page advice here: FreeImage has cleared the bitmap, so every page is in already.
    FreeImage_SetDotsPerMeterX(bitmap, record.dotsPerMeterX);
    FreeImage_SetDotsPerMeterY(bitmap, record.dotsPerMeterY);
    return bitmap;
}

void SetExifOrientation(FIBITMAP* bitmap, uint16_t orientation)
{
    FITAG* tag = FreeImage_CreateTag();
    if (tag == nullptr) return;
    FreeImage_SetTagKey(tag, "Orientation");
    FreeImage_SetTagID(tag, 0x0112);
    FreeImage_SetTagType(tag, FIDT_SHORT);
    // Type, count and length must be set before the value, because FreeImage uses them to check
    // and copy it.
    FreeImage_SetTagCount(tag, 1);
    FreeImage_SetTagLength(tag, sizeof(orientation));
    FreeImage_SetTagValue(tag, &orientation);
    FreeImage_SetMetadata(FIMD_EXIF_MAIN, bitmap, "Orientation", tag);
    // FreeImage_SetMetadata stores its own copy of the tag, so this one is still ours to delete.
    FreeImage_DeleteTag(tag);
}
