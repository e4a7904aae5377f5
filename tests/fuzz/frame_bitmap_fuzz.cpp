// Fuzz target for the reader of the frames ffmpeg extracts as BMP: the input is written to a file and read
// as a loaded clip's first frame is read. Every input either gives a bitmap of the header's size or none.
#include <FreeImage.h>

#include <unistd.h>

#include <QString>
#include <cstdint>
#include <cstdio>
#include <string>

#include "ui/video/job/frameimage.h"

namespace {

std::string inputPath()
{
    static const std::string path = "/tmp/frame_bitmap_fuzz_" + std::to_string(::getpid());
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FILE* file = std::fopen(inputPath().c_str(), "wb");
    if (file == nullptr) return 0;
    std::fwrite(data, 1, size, file);
    std::fclose(file);
    if (FIBITMAP* bitmap = ReadFrameBitmap(QString::fromStdString(inputPath()))) {
        // Touch the first and the last row: both lie inside the bitmap's own allocation.
        volatile BYTE first = FreeImage_GetScanLine(bitmap, 0)[0];
        volatile BYTE last = FreeImage_GetScanLine(bitmap, int(FreeImage_GetHeight(bitmap)) - 1)[0];
        (void)first;
        (void)last;
        FreeImage_Unload(bitmap);
    }
    return 0;
}
