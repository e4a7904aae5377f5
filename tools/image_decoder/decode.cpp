#include "tools/image_decoder/decode.h"

#include <FreeImage.h>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "model/loading/decoder_protocol.h"

using namespace decoder_protocol;

namespace {

// Messages of the decoders while the current file is read; damage marks a message that says data was
// missing or broken (a truncated JPEG still gives a bitmap, with "Premature end of JPEG file").
std::string messages;
bool damage = false;

// Lower-case parts of decoder messages that mean the picture is not whole. Other messages (an ICC
// profile the PNG library dislikes, an unknown TIFF tag) leave a good picture good.
const char* const kDamageMarks[] = {"premature end", "incomplete", "read error", "corrupt", "truncat",
                                    "unexpected end", "end of file", "not enough data"};

void note(const char* text, bool isDamage)
{
    if (text == nullptr) return;
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    for (const char* mark : kDamageMarks) isDamage |= lower.find(mark) != std::string::npos;
    damage |= isDamage;
    if (messages.size() < kMaxMessageBytes) {
        if (!messages.empty()) messages += "; ";
        messages += text;
        if (messages.size() > kMaxMessageBytes) messages.resize(kMaxMessageBytes);
    }
}

void freeImageMessage(FREE_IMAGE_FORMAT, const char* text) { note(text, false); }

// The TIFF library reports read errors of strips and tiles only through its own handlers, which print to
// the standard error output by default. Every error except a lookup of a tag it does not know (FreeImage
// asks for the EXIF tags of every file) marks the picture damaged; warnings are only noted.
void tiffError(const char* module, const char* format, va_list args)
{
    char text[512];
    std::vsnprintf(text, sizeof(text), format, args);
    const bool unknownTag = module != nullptr && std::strcmp(module, "TIFFFieldWithTag") == 0;
    if (!unknownTag) note(text, true);
}

void tiffWarning(const char*, const char*, va_list) {}

using TiffHandler = void (*)(const char*, const char*, va_list);
using SetTiffHandler = TiffHandler (*)(TiffHandler);

bool writeRecord(SDecoderIO& io, SDecoderRecord record, const std::string& text)
{
    record.messageBytes = uint32_t(std::min<size_t>(text.size(), kMaxMessageBytes));
    return io.write(&record, sizeof(record)) && io.write(text.data(), record.messageBytes);
}

bool fail(SDecoderIO& io, uint32_t recordKind, int32_t status, int format, const std::string& text)
{
    SDecoderRecord record;
    record.record = recordKind;
    record.status = status;
    record.format = format;
    return writeRecord(io, record, text);
}

bool acceptedSize(uint64_t width, uint64_t height)
{
    return width > 0 && height > 0 && width * height <= uint64_t(kMaxPixels);
}

int32_t exifOrientation(FIBITMAP* bitmap)
{
    FITAG* tag = nullptr;
    if (!FreeImage_GetMetadata(FIMD_EXIF_MAIN, bitmap, "Orientation", &tag) || tag == nullptr) return 0;
    if (FreeImage_GetTagType(tag) != FIDT_SHORT || FreeImage_GetTagCount(tag) < 1 || FreeImage_GetTagValue(tag) == nullptr)
        return 0;
    return *static_cast<const uint16_t*>(FreeImage_GetTagValue(tag));
}

// FreeImage's TIFF loader keeps no orientation tag; libtiff, loaded with FreeImage, reads it (tag 274,
// 1..8). 0 when the file has none or libtiff cannot be reached. The functions are looked up by name so
// that no TIFF headers are needed.
int32_t tiffOrientation(const char* path)
{
    using Open = void* (*)(const char*, const char*);
    using GetField = int (*)(void*, uint32_t, ...);
    using Close = void (*)(void*);
    auto open = reinterpret_cast<Open>(dlsym(RTLD_DEFAULT, "TIFFOpen"));
    auto getField = reinterpret_cast<GetField>(dlsym(RTLD_DEFAULT, "TIFFGetField"));
    auto close = reinterpret_cast<Close>(dlsym(RTLD_DEFAULT, "TIFFClose"));
    if (open == nullptr || getField == nullptr || close == nullptr) return 0;
    void* tiff = open(path, "r");
    if (tiff == nullptr) return 0;
    uint16_t orientation = 0;
    const int found = getField(tiff, 274u, &orientation);
    close(tiff);
    return found == 1 && orientation >= 1 && orientation <= 8 ? orientation : 0;
}

// The orientation of a decoded picture: its EXIF tag, else what the format keeps elsewhere.
int32_t orientationOf(FIBITMAP* bitmap, int format, const char* path)
{
    const int32_t exif = exifOrientation(bitmap);
    if (exif != 0 || format != FIF_TIFF) return exif;
    return tiffOrientation(path);
}

// The program takes the pixels from this process's memory at the record's address while the decoder waits
// for its answer; else they follow the record line by line (FreeImage's lines are padded to its pitch).
bool writeBitmap(SDecoderIO& io, FIBITMAP* bitmap, int format, int32_t orientation)
{
    SDecoderRecord record;
    record.record = kRecordBitmap;
    record.format = format;
    record.imageType = FreeImage_GetImageType(bitmap);
    record.bpp = FreeImage_GetBPP(bitmap);
    record.width = FreeImage_GetWidth(bitmap);
    record.height = FreeImage_GetHeight(bitmap);
    record.lineBytes = FreeImage_GetLine(bitmap);
    record.redMask = FreeImage_GetRedMask(bitmap);
    record.greenMask = FreeImage_GetGreenMask(bitmap);
    record.blueMask = FreeImage_GetBlueMask(bitmap);
    record.paletteEntries = FreeImage_GetPalette(bitmap) != nullptr ? FreeImage_GetColorsUsed(bitmap) : 0;
    record.dotsPerMeterX = FreeImage_GetDotsPerMeterX(bitmap);
    record.dotsPerMeterY = FreeImage_GetDotsPerMeterY(bitmap);
    record.orientation = orientation;
    const unsigned pitch = FreeImage_GetPitch(bitmap);
    const BYTE* bits = FreeImage_GetBits(bitmap);
    record.pitch = pitch;
    record.pixelAddress = io.pixelsTaken ? uint64_t(reinterpret_cast<uintptr_t>(bits)) : 0;
    if (!writeRecord(io, record, messages)) return false;
    if (record.paletteEntries > 0 &&
        !io.write(FreeImage_GetPalette(bitmap), size_t(record.paletteEntries) * sizeof(RGBQUAD)))
        return false;
    if (io.pixelsTaken && io.pixelsTaken()) return true;
    if (pitch == record.lineBytes) return io.write(bits, size_t(pitch) * record.height);
    for (unsigned y = 0; y < record.height; ++y)
        if (!io.write(bits + size_t(y) * pitch, record.lineBytes)) return false;
    return true;
}

}  // namespace

void InstallDecoderMessageHandlers()
{
    FreeImage_SetOutputMessage(freeImageMessage);
    // The TIFF library is loaded with FreeImage; its handlers are set by name so that no TIFF headers
    // are needed.
    if (auto setError = reinterpret_cast<SetTiffHandler>(dlsym(RTLD_DEFAULT, "TIFFSetErrorHandler")))
        setError(tiffError);
    if (auto setWarning = reinterpret_cast<SetTiffHandler>(dlsym(RTLD_DEFAULT, "TIFFSetWarningHandler")))
        setWarning(tiffWarning);
}

int DecodeImageFile(int mode, const char* path, SDecoderIO& io)
{
    messages.clear();
    damage = false;
    // Only a plain readable file is opened: a pipe would block the decoder, a device could be endless.
    struct stat info {};
    if (::stat(path, &info) != 0) return fail(io, kRecordFormat, kUnreadable, -1, std::strerror(errno)) ? 0 : 1;
    if (!S_ISREG(info.st_mode)) return fail(io, kRecordFormat, kNotAFile, -1, std::string()) ? 0 : 1;
    const int probe = ::open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (probe < 0) return fail(io, kRecordFormat, kUnreadable, -1, std::strerror(errno)) ? 0 : 1;
    ::close(probe);

    FREE_IMAGE_FORMAT format = FreeImage_GetFileType(path, 0);
    if (format == FIF_UNKNOWN) format = FreeImage_GetFIFFromFilename(path);
    if (format == FIF_UNKNOWN || !FreeImage_FIFSupportsReading(format))
        return fail(io, kRecordFormat, kNotAnImage, format, std::string()) ? 0 : 1;
    if (!fail(io, kRecordFormat, kOk, format, std::string())) return 1;
    if (mode == kModeCheck) return 0;
    if (mode == kModeRawPreview && format != FIF_RAW) return fail(io, kRecordSize, kNotAnImage, format, std::string()) ? 0 : 1;

    // The header's size, before any pixel memory is taken, where the format can read it alone.
    SDecoderRecord size;
    size.record = kRecordSize;
    size.format = format;
    if ((mode == kModeLoad || mode == kModeSize) && FreeImage_FIFSupportsNoPixels(format)) {
        if (FIBITMAP* header = FreeImage_Load(format, path, FIF_LOAD_NOPIXELS)) {
            size.orientation = orientationOf(header, format, path);
            size.imageType = FreeImage_GetImageType(header);
            size.bpp = FreeImage_GetBPP(header);
            size.width = FreeImage_GetWidth(header);
            size.height = FreeImage_GetHeight(header);
            size.lineBytes = FreeImage_GetLine(header);
            FreeImage_Unload(header);
            if (!acceptedSize(size.width, size.height)) {
                size.status = kTooLarge;
                return writeRecord(io, size, std::string()) ? 0 : 1;
            }
        }
    }
    if (!writeRecord(io, size, std::string())) return 1;
    if (mode == kModeSize) return 0;
    if (!io.waitForGo()) return 0;

    messages.clear();
    damage = false;
    int flags = 0;
    if (format == FIF_JPEG) flags = JPEG_ACCURATE | JPEG_EXIFROTATE;
    if (mode == kModeRawPreview) flags = RAW_PREVIEW;
    FIBITMAP* bitmap = FreeImage_Load(format, path, flags);
    bool written = false;
    if (bitmap == nullptr || !FreeImage_HasPixels(bitmap)) {
        written = fail(io, kRecordBitmap, kUnreadable, format, messages);
    } else if (!acceptedSize(FreeImage_GetWidth(bitmap), FreeImage_GetHeight(bitmap))) {
        written = fail(io, kRecordBitmap, kTooLarge, format, messages);
    } else if (damage) {
        written = fail(io, kRecordBitmap, kDamaged, format, messages);
    } else {
        written = writeBitmap(io, bitmap, format, orientationOf(bitmap, format, path));
    }
    if (bitmap != nullptr) FreeImage_Unload(bitmap);
    return written ? 0 : 1;
}
