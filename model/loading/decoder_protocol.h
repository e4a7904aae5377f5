#pragma once
// What the image decoder process (tools/image_decoder) and the program say to each other. Plain C++ and
// FreeImage types only: both sides include it.
//
// The program starts "ImageDecoder <mode> <address space bytes> <processor seconds> <path>" with its
// standard input and output on two pipes and nothing else open. The decoder answers with records on its
// output, each an SDecoderRecord followed by the bytes it announces:
//   1. kRecordFormat: the format found (status kOk) or why there is none. In check mode this is all.
//   2. kRecordSize: the size and EXIF orientation from the file's header (0 x 0 when the format cannot
//      read it alone). In size mode this is all; otherwise the decoder then waits for one byte on its input: kGo decodes the pixels, anything else (or the end
//      of the input) ends it. Between the two the program reserves the pixel memory.
//   3. kRecordBitmap: the decoded bitmap's description, then messageBytes of text (the decoders'
//      messages) and paletteEntries RGBQUADs; or a failure status with its message text. The decoder
//      then waits for one byte: kTaken when the program has copied the pixels straight out of the
//      decoder's memory (height lines of pitch bytes from pixelAddress, the bottom line first, FreeImage's
//      order; one copy and no pipe in between), kSend to have them follow on the output as height lines
//      of lineBytes each (where the system does not let the program read the decoder's memory, or
//      pixelAddress is 0: a decoder that sends the lines as it decodes them offers no address). Lines
//      that break off with the decoder's exit code kExitDamaged mean damaged data.
// Every record is followed by its messageBytes of text.
// Both sides run on the same machine: the fields are in its byte order.
#include <cstdint>

namespace decoder_protocol {

constexpr uint32_t kMagic = 0x31444951;  // "QID1"
constexpr char kGo = 'g';
constexpr char kTaken = 't';
constexpr char kSend = 's';

enum ERecord : uint32_t { kRecordFormat = 1, kRecordSize = 2, kRecordBitmap = 3 };

enum EStatus : int32_t {
    kOk = 0,
    kNotAnImage = 1,  // no format identified, or one FreeImage cannot read
    kNotAFile = 2,    // a folder, pipe or device: never opened
    kUnreadable = 3,  // the file cannot be opened, or the decoder gave no bitmap
    kDamaged = 4,     // the decoder reported missing or corrupt data
    kTooLarge = 5,    // more pixels than the program takes
};

// kModeBrowse is the quick look of a browser: JPEG with its fast decoding, a camera RAW as its embedded
// preview, every other format in full.
enum EMode : int32_t { kModeCheck = 0, kModeLoad = 1, kModeRawPreview = 2, kModeSize = 3, kModeBrowse = 4 };

// Largest picture the program takes, in pixels: 2^29 - 1, so that a 16-bit RGB copy (6 bytes a pixel,
// 3.2 GB) and the engine's halved previews stay addressable.
constexpr int64_t kMaxPixels = 536870911;

// The decoder's exit code when the lines of a picture it had announced broke off because its data turned
// out damaged (its records went out whole; the lines end early).
constexpr int kExitDamaged = 3;

// Longest message text a record carries.
constexpr uint32_t kMaxMessageBytes = 4096;

struct SDecoderRecord {
    uint32_t magic = kMagic;
    uint32_t record = 0;
    int32_t status = kOk;
    int32_t format = -1;  // FREE_IMAGE_FORMAT
    int32_t imageType = 0;  // FREE_IMAGE_TYPE
    uint32_t bpp = 0;
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t lineBytes = 0;  // FreeImage_GetLine: the pixel bytes of one line, without padding
    uint32_t redMask = 0, greenMask = 0, blueMask = 0;
    uint32_t paletteEntries = 0;
    uint32_t dotsPerMeterX = 0, dotsPerMeterY = 0;
    int32_t orientation = 0;  // EXIF orientation 1..8, 0 without one
    uint32_t messageBytes = 0;
    uint32_t pitch = 0;          // FreeImage_GetPitch: bytes from one line to the next in the decoder
    uint64_t pixelAddress = 0;   // where the decoder's bitmap keeps its lines, 0 when it offers none
};

}  // namespace decoder_protocol
