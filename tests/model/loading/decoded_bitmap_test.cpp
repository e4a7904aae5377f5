// A bitmap allocated ahead from a file's header is the one the decoded pixels go into only when it has
// exactly the layout of the decoder's bitmap record; any other is freed and a bitmap of the record's
// layout takes its place.
#include <gtest/gtest.h>

#include <FreeImage.h>

#include "model/loading/decoded_bitmap.h"

namespace {

struct SLayout {
    FREE_IMAGE_TYPE type;
    int width, height, bpp;
    unsigned red, green, blue;  // masks of 16-bit colour
};

FIBITMAP* Allocate(const SLayout& l) { return FreeImage_AllocateT(l.type, l.width, l.height, l.bpp, l.red, l.green, l.blue); }

decoder_protocol::SDecoderRecord RecordOf(FIBITMAP* bitmap)
{
    decoder_protocol::SDecoderRecord record;
    record.record = decoder_protocol::kRecordBitmap;
    decoder_protocol::DescribeLayout(record, bitmap);
    record.dotsPerMeterX = 2835;
    record.dotsPerMeterY = 3780;
    return record;
}

constexpr SLayout kRgb16{FIT_RGB16, 37, 11, 48, 0, 0, 0};
constexpr SLayout kPaletted{FIT_BITMAP, 20, 9, 8, 0, 0, 0};
constexpr SLayout k565{FIT_BITMAP, 20, 9, 16, FI16_565_RED_MASK, FI16_565_GREEN_MASK, FI16_565_BLUE_MASK};

}  // namespace

TEST(DecodedBitmap, BitmapAllocatedAheadIsTakenOnlyWithTheRecordsLayout)
{
    const struct {
        const char* name;
        SLayout decoded, ahead;
        bool taken;
    } cases[] = {
        {"16-bit RGB as announced", kRgb16, kRgb16, true},
        {"another width", kRgb16, {FIT_RGB16, 38, 11, 48, 0, 0, 0}, false},
        {"another height", kRgb16, {FIT_RGB16, 37, 12, 48, 0, 0, 0}, false},
        {"alpha as well", kRgb16, {FIT_RGBA16, 37, 11, 64, 0, 0, 0}, false},
        {"eight bits a channel", kRgb16, {FIT_BITMAP, 37, 11, 24, 0, 0, 0}, false},
        {"paletted as announced", kPaletted, kPaletted, true},
        {"a smaller palette", kPaletted, {FIT_BITMAP, 20, 9, 4, 0, 0, 0}, false},
        {"565 colour as announced", k565, k565, true},
        {"555 colour for 565", k565, {FIT_BITMAP, 20, 9, 16, FI16_555_RED_MASK, FI16_555_GREEN_MASK, FI16_555_BLUE_MASK}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FIBITMAP* model = Allocate(c.decoded);
        ASSERT_NE(model, nullptr);
        const decoder_protocol::SDecoderRecord record = RecordOf(model);
        FreeImage_Unload(model);
        FIBITMAP* ahead = Allocate(c.ahead);
        ASSERT_NE(ahead, nullptr);
        // A new bitmap starts cleared: a mark in the first byte tells the one allocated ahead.
        FreeImage_GetBits(ahead)[0] = 0x5a;
        FIBITMAP* bitmap = AllocateForRecord(record, ahead);
        ASSERT_NE(bitmap, nullptr);
        EXPECT_EQ(FreeImage_GetBits(bitmap)[0] == 0x5a, c.taken);
        EXPECT_TRUE(BitmapFitsRecord(bitmap, record));
        EXPECT_EQ(FreeImage_GetDotsPerMeterX(bitmap), record.dotsPerMeterX);
        EXPECT_EQ(FreeImage_GetDotsPerMeterY(bitmap), record.dotsPerMeterY);
        FreeImage_Unload(bitmap);  // a bitmap ahead that was freed and still returned shows as a double free
    }
}
