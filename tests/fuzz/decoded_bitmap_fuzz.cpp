// Fuzz target for the program's side of the image decoder: whatever the decoder process sends (it runs
// the decoders on hostile files, so its output is not trusted either) is read as a bitmap record, its
// palette and pixels, and the bitmap goes through the loaders' conversion to 16-bit RGB.
#include <FreeImage.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "model/loading/decoded_bitmap.h"
#include "model/loading/bitmap_convert.h"
#include "model/loading/image_files.h"
#include "engine/core/tasks.h"

// The converters run their rows as one band on this thread here; the engine's task pool and settings
// stay out of the fuzz build.
int MP_MT_RunBands(MP_TaskFunc worker, const TaskFuncParams& tmpl, int total, int)
{
    TaskFuncParams band = tmpl;
    band.first_row = 0;
    band.end_row = total;
    band.band_index = 0;
    band.band_count = 1;
    worker(band);
    return 1;
}
float MP_UI_GetGamma() { return 2.2f; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    decoder_protocol::SDecoderRecord record;
    if (size < sizeof(record)) return 0;
    std::memcpy(&record, data, sizeof(record));
    // Small pictures only: the point is the checks, not the allocator.
    if (uint64_t(record.width) * record.height > 4096 * 4096) return 0;
    record.magic = decoder_protocol::kMagic;
    record.record = decoder_protocol::kRecordBitmap;
    record.status = decoder_protocol::kOk;
    size_t at = sizeof(record);
    auto read = [&](void* to, size_t bytes) {
        if (bytes > size - at) return false;
        std::memcpy(to, data + at, bytes);
        at += bytes;
        return true;
    };
    FIBITMAP* bitmap = ReadDecodedBitmap(record, read);
    if (bitmap == nullptr) return 0;
    const int width = int(FreeImage_GetWidth(bitmap));
    const int height = int(FreeImage_GetHeight(bitmap));
    std::vector<uint16_t> rgb(size_t(width) * size_t(height) * 3);
    ConvertFiBitmapToRGB48(bitmap, rgb.data(), false);
    FreeImage_Unload(bitmap);
    return 0;
}
