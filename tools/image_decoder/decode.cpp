#include "tools/image_decoder/decode.h"

#include <FreeImage.h>

#include <dlfcn.h>
#include <fcntl.h>
#include <sched.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
#include <condition_variable>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "model/loading/decoder_protocol.h"

using namespace decoder_protocol;

namespace {

// Messages of the decoders while the current file is read; damage marks a message that says data was
// missing or broken (a truncated JPEG still gives a bitmap, with "Premature end of JPEG file"). The
// strip decoders note from several threads: the text is kept under its lock.
std::mutex messagesMutex;
std::string messages;
std::atomic<bool> damage{false};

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
    if (isDamage) damage = true;
    std::lock_guard lock(messagesMutex);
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

// libtiff maps a file it opens for reading into memory unless told not to ("m"): every page of the
// file it touches then counts as this process's memory, as much as the picture's own bytes for an
// uncompressed file and most of them for a compressed one, on top of the program's copy of the pixels
// while several files load at once. Read through plain reads, the strips pass through one buffer.
constexpr const char* kTiffReadMode = "rm";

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
    void* tiff = open(path, kTiffReadMode);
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

// The bitmap record of a FreeImage bitmap (or of the header bitmap of a file whose lines follow), its pitch
// the line's bytes and without a palette or an address.
SDecoderRecord bitmapRecord(FIBITMAP* bitmap, int format, int32_t orientation)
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
    record.dotsPerMeterX = FreeImage_GetDotsPerMeterX(bitmap);
    record.dotsPerMeterY = FreeImage_GetDotsPerMeterY(bitmap);
    record.orientation = orientation;
    record.pitch = record.lineBytes;
    return record;
}

// The program takes the pixels from this process's memory at the record's address while the decoder waits
// for its answer; else they follow the record line by line (FreeImage's lines are padded to its pitch).
bool writeBitmap(SDecoderIO& io, FIBITMAP* bitmap, int format, int32_t orientation)
{
    SDecoderRecord record = bitmapRecord(bitmap, format, orientation);
    record.paletteEntries = FreeImage_GetPalette(bitmap) != nullptr ? FreeImage_GetColorsUsed(bitmap) : 0;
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

// ---- 16-bit RGB TIFF strips straight to the program

// FreeImage reads a TIFF strip by strip into a bitmap of its own, which the program then copies: for a
// 16-bit RGB picture of 96 megapixels that is 576 MB of fresh memory in this process alone, cleared,
// filled and handed over. A plain 16-bit RGB file (the first directory's three 16-bit unsigned samples
// a pixel, contiguous, in strips of a coder libtiff has, every strip inside the file) goes to the program
// one strip at a time instead, through a buffer of one strip: the same strips decoded by the same calls
// as FreeImage's strip loader makes, the same lines in its order (bottom line first), so the program
// builds the same bitmap. Every other file takes FreeImage's road.
class CTiffStrips {
public:
    // Opens path when it is such a file and its header agrees with FreeImage's header bitmap; false (and
    // closed) otherwise.
    bool Open(const char* path, FIBITMAP* header, uint64_t fileBytes)
    {
        if (!Bind() || FreeImage_GetImageType(header) != FIT_RGB16 || FreeImage_GetBPP(header) != 48) return false;
        m_pTiff = m_Open(path, kTiffReadMode);
        if (m_pTiff == nullptr) return false;
        m_strPath = path;
        if (!Plain(header, fileBytes)) {
            Close();
            return false;
        }
        return true;
    }
    void Close()
    {
        if (m_pTiff != nullptr) m_Close(m_pTiff);
        m_pTiff = nullptr;
    }
    ~CTiffStrips() { Close(); }

    // Writes the lines after the record: 0 when all went, 1 when the program went away, kExitDamaged when
    // a strip could not be decoded or libtiff reported an error (what would make FreeImage's bitmap a
    // damaged one). Large pictures are decoded by several threads, each with a handle of its own on the
    // file, a run of strips at a time into a window of buffers that this thread writes out in order.
    int WriteLines(SDecoderIO& io)
    {
        const uint32_t strips = (m_iHeight + m_iRowsPerStrip - 1) / m_iRowsPerStrip;
        const size_t stripBytes = size_t(m_iRowsPerStrip) * m_iLineBytes;
        // About four runs for each decoding thread, of at most 2 MB each (at least one strip); the window
        // of two buffers a thread stays within 64 MB, or one thread decodes.
        const unsigned threads = DecodingThreads(io.threads);
        const uint32_t most = uint32_t(std::max<size_t>(1, (size_t(2) << 20) / stripBytes));
        const uint32_t run = std::clamp<uint32_t>(strips / (4 * threads), 1, most);
        const uint32_t runs = (strips + run - 1) / run;
        const size_t window = (size_t(64) << 20) / (2 * size_t(run) * stripBytes);
        const unsigned helpers = unsigned(std::min<size_t>({threads, runs, window}));
        std::vector<void*> handles;
        for (unsigned k = 0; helpers > 1 && k < helpers; ++k) {
            void* handle = m_Open(m_strPath.c_str(), kTiffReadMode);
            if (handle == nullptr) break;
            handles.push_back(handle);
        }
        int result = 0;
        if (handles.size() < 2) {
            // One thread: one run of one strip at a time.
            std::vector<unsigned char> strip(stripBytes);
            for (uint32_t k = strips; result == 0 && k-- > 0;)
                result = DecodeRun(m_pTiff, k, k + 1, strip.data()) ? WriteRun(io, k, k + 1, strip.data()) : kExitDamaged;
        } else {
            result = WriteRunsInParallel(io, handles, strips, run);
        }
        for (void* handle : handles) m_Close(handle);
        return result;
    }

private:
    // Half the processors this process may run on, at most 4 (several pictures are decoded at once) and
    // at most the program's worker setting when it gave one.
    static unsigned DecodingThreads(unsigned most)
    {
        cpu_set_t set;
        CPU_ZERO(&set);
        const int cpus = sched_getaffinity(0, sizeof(set), &set) == 0 ? CPU_COUNT(&set) : 1;
        const unsigned threads = unsigned(std::clamp(cpus / 2, 1, 4));
        return most > 0 ? std::min(threads, most) : threads;
    }

    uint32_t RowsOf(uint32_t strip) const { return std::min(m_iRowsPerStrip, m_iHeight - strip * m_iRowsPerStrip); }

    // Decodes strips [first, end) into buffer, strip after strip; false at a strip that failed.
    bool DecodeRun(void* tiff, uint32_t first, uint32_t end, unsigned char* buffer) const
    {
        for (uint32_t k = first; k < end; ++k) {
            const int64_t want = int64_t(RowsOf(k)) * int64_t(m_iLineBytes);
            unsigned char* at = buffer + size_t(k - first) * m_iRowsPerStrip * m_iLineBytes;
            if (m_ReadStrip(tiff, m_ComputeStrip(tiff, k * m_iRowsPerStrip, 0), at, want) < 0 || damage) return false;
        }
        return true;
    }

    // Writes the lines of strips [first, end) from buffer, the bottom line first; 0, or 1 when the
    // program went away.
    int WriteRun(SDecoderIO& io, uint32_t first, uint32_t end, const unsigned char* buffer) const
    {
        for (uint32_t k = end; k-- > first;) {
            const unsigned char* strip = buffer + size_t(k - first) * m_iRowsPerStrip * m_iLineBytes;
            for (uint32_t r = RowsOf(k); r-- > 0;)
                if (!io.write(strip + size_t(r) * m_iLineBytes, m_iLineBytes)) return 1;
        }
        return 0;
    }

    // Run c holds the strips [max(0, strips - (c + 1) * run), strips - c * run): the runs go out in their
    // order, from the bottom of the picture. Each thread takes the next run and decodes it into the
    // buffer of its slot once the run before it in that slot has gone out; this thread writes the runs.
    int WriteRunsInParallel(SDecoderIO& io, const std::vector<void*>& handles, uint32_t strips, uint32_t run)
    {
        const uint32_t runs = (strips + run - 1) / run;
        const uint32_t slots = 2 * uint32_t(handles.size());
        const auto span = [&](uint32_t c, uint32_t& first, uint32_t& end) {
            end = strips - c * run;
            first = end > run ? end - run : 0;
        };
        std::vector<std::vector<unsigned char>> buffers(slots, std::vector<unsigned char>(size_t(run) * m_iRowsPerStrip * m_iLineBytes));
        std::vector<int64_t> ready(slots, -1);  // the run a slot holds, decoded
        std::vector<bool> failed(slots, false);
        std::mutex mutex;
        std::condition_variable changed;
        uint32_t next = 0, written = 0;
        bool stop = false;
        std::vector<std::thread> threads;
        for (void* handle : handles)
            threads.emplace_back([&, handle] {
                for (;;) {
                    uint32_t c = 0;
                    {
                        std::unique_lock lock(mutex);
                        changed.wait(lock, [&] { return stop || next >= runs || next < written + slots; });
                        if (stop || next >= runs) return;
                        c = next++;
                    }
                    uint32_t first = 0, end = 0;
                    span(c, first, end);
                    const bool ok = DecodeRun(handle, first, end, buffers[c % slots].data());
                    std::lock_guard lock(mutex);
                    ready[c % slots] = c;
                    failed[c % slots] = !ok;
                    changed.notify_all();
                }
            });
        int result = 0;
        for (uint32_t c = 0; c < runs && result == 0; ++c) {
            {
                std::unique_lock lock(mutex);
                changed.wait(lock, [&] { return ready[c % slots] == int64_t(c); });
                if (failed[c % slots]) result = kExitDamaged;
            }
            uint32_t first = 0, end = 0;
            span(c, first, end);
            if (result == 0) result = WriteRun(io, first, end, buffers[c % slots].data());
            std::lock_guard lock(mutex);
            written = c + 1;
            changed.notify_all();
        }
        {
            std::lock_guard lock(mutex);
            stop = true;
        }
        changed.notify_all();
        for (std::thread& t : threads) t.join();
        return result;
    }

    template <typename F>
    static bool Find(F& f, const char* name)
    {
        f = reinterpret_cast<F>(dlsym(RTLD_DEFAULT, name));
        return f != nullptr;
    }
    bool Bind()
    {
        return Find(m_Open, "TIFFOpen") && Find(m_Close, "TIFFClose") && Find(m_GetField, "TIFFGetField") &&
               Find(m_GetDefaulted, "TIFFGetFieldDefaulted") && Find(m_IsTiled, "TIFFIsTiled") &&
               Find(m_ReadStrip, "TIFFReadEncodedStrip") && Find(m_ComputeStrip, "TIFFComputeStrip") &&
               Find(m_StripCount, "TIFFNumberOfStrips") && Find(m_ScanlineSize, "TIFFScanlineSize");
    }
    template <typename T>
    T Field(uint32_t tag, T otherwise)
    {
        T value = otherwise;
        return m_GetDefaulted(m_pTiff, tag, &value) == 1 ? value : otherwise;
    }
    bool Plain(FIBITMAP* header, uint64_t fileBytes)
    {
        // Tags: 256 width, 257 height, 258 bits a sample, 259 compression, 262 photometric (2 RGB),
        // 273 strip offsets, 277 samples a pixel, 278 rows a strip, 279 strip bytes, 284 planar (1
        // contiguous), 338 extra samples, 339 sample format (1 unsigned).
        uint32_t width = 0, height = 0;
        if (m_GetField(m_pTiff, 256u, &width) != 1 || m_GetField(m_pTiff, 257u, &height) != 1) return false;
        if (width != FreeImage_GetWidth(header) || height != FreeImage_GetHeight(header) || m_IsTiled(m_pTiff) != 0)
            return false;
        const uint16_t compression = Field<uint16_t>(259u, 0);
        const bool coder = compression == 1 || compression == 5 || compression == 8 || compression == 32946 ||
                           compression == 32773;
        uint16_t photometric = 0;
        if (m_GetField(m_pTiff, 262u, &photometric) != 1 || photometric != 2 || !coder) return false;
        if (Field<uint16_t>(258u, 0) != 16 || Field<uint16_t>(277u, 0) != 3 || Field<uint16_t>(284u, 0) != 1 ||
            Field<uint16_t>(339u, 0) != 1)
            return false;
        uint16_t extras = 0;
        uint16_t* extraKinds = nullptr;
        if (m_GetField(m_pTiff, 338u, &extras, &extraKinds) == 1 && extras != 0) return false;
        const int64_t line = m_ScanlineSize(m_pTiff);
        if (line != int64_t(width) * 6 || uint64_t(line) != FreeImage_GetLine(header)) return false;
        const uint32_t rowsPerStrip = std::min(Field<uint32_t>(278u, 0), height);
        if (rowsPerStrip == 0 || uint64_t(rowsPerStrip) * uint64_t(line) > (uint64_t(1) << 30)) return false;
        // Every strip the lines need lies inside the file: a file cut short keeps FreeImage's road, which
        // reports it damaged.
        const uint32_t strips = (height + rowsPerStrip - 1) / rowsPerStrip;
        uint64_t* offsets = nullptr;
        uint64_t* counts = nullptr;
        if (m_StripCount(m_pTiff) < strips || m_GetField(m_pTiff, 273u, &offsets) != 1 ||
            m_GetField(m_pTiff, 279u, &counts) != 1 || offsets == nullptr || counts == nullptr)
            return false;
        for (uint32_t k = 0; k < strips; ++k)
            if (counts[k] == 0 || offsets[k] > fileBytes || counts[k] > fileBytes - offsets[k]) return false;
        m_iHeight = height;
        m_iRowsPerStrip = rowsPerStrip;
        m_iLineBytes = size_t(line);
        return true;
    }

    void* m_pTiff = nullptr;
    std::string m_strPath;
    uint32_t m_iHeight = 0, m_iRowsPerStrip = 0;
    size_t m_iLineBytes = 0;
    void* (*m_Open)(const char*, const char*) = nullptr;
    void (*m_Close)(void*) = nullptr;
    int (*m_GetField)(void*, uint32_t, ...) = nullptr;
    int (*m_GetDefaulted)(void*, uint32_t, ...) = nullptr;
    int (*m_IsTiled)(void*) = nullptr;
    int64_t (*m_ReadStrip)(void*, uint32_t, void*, int64_t) = nullptr;
    uint32_t (*m_ComputeStrip)(void*, uint32_t, uint16_t) = nullptr;
    uint32_t (*m_StripCount)(void*) = nullptr;
    int64_t (*m_ScanlineSize)(void*) = nullptr;
};

// ---- Pixel data the header promises

// Formats that store their pixels plainly say in their header how many bytes follow; a file shorter than
// that was cut off, and FreeImage would fill the missing rows with whatever it had and call the picture
// good. Each reader returns the bytes the file must hold at least, or 0 when it cannot tell (compressed
// forms, other formats); everything is computed in 64 bits and capped, so no header can overflow it.
struct SHeaderBytes {
    const unsigned char* data;
    size_t size;
    uint64_t le(size_t at, int bytes) const
    {
        uint64_t v = 0;
        for (int i = bytes - 1; i >= 0; --i) v = v << 8 | (at + size_t(i) < size ? data[at + size_t(i)] : 0);
        return v;
    }
    uint64_t be(size_t at, int bytes) const
    {
        uint64_t v = 0;
        for (int i = 0; i < bytes; ++i) v = v << 8 | (at + size_t(i) < size ? data[at + size_t(i)] : 0);
        return v;
    }
};

constexpr uint64_t kSideCap = uint64_t(1) << 20;  // any side beyond this is refused by the size check anyway

uint64_t bmpNeeds(const SHeaderBytes& h)
{
    if (h.size < 34) return 0;
    const uint64_t offset = h.le(10, 4), headerSize = h.le(14, 4);
    if (headerSize < 40) return 0;  // the old core header: FreeImage checks it itself
    const uint64_t width = std::min(h.le(18, 4), kSideCap);
    const int32_t height = int32_t(uint32_t(h.le(22, 4)));
    const uint64_t rows = std::min<uint64_t>(height < 0 ? uint64_t(-int64_t(height)) : uint64_t(height), kSideCap);
    const uint64_t bpp = h.le(28, 2), compression = h.le(30, 4);
    if (compression != 0 && compression != 3) return 0;  // run-length and embedded pictures
    return offset + (width * bpp + 31) / 32 * 4 * rows;
}

uint64_t tgaNeeds(const SHeaderBytes& h)
{
    if (h.size < 18) return 0;
    const uint64_t type = h.data[2];
    if (type != 1 && type != 2 && type != 3) return 0;  // run-length forms
    const uint64_t palette = h.data[1] != 0 ? h.le(5, 2) * ((h.data[7] + 7) / 8) : 0;
    const uint64_t width = h.le(12, 2), height = h.le(14, 2), bpp = h.data[16];
    return 18 + h.data[0] + palette + width * height * ((bpp + 7) / 8);
}

// Binary PNM ("P5", "P6"): magic, width, height, maximum, each after white space and comments, then one
// white-space byte and the samples.
uint64_t pnmNeeds(const SHeaderBytes& h)
{
    if (h.size < 3 || h.data[0] != 'P' || (h.data[1] != '5' && h.data[1] != '6')) return 0;
    size_t at = 2;
    uint64_t values[3] = {0, 0, 0};
    for (uint64_t& value : values) {
        for (;;) {
            while (at < h.size && std::isspace(h.data[at])) ++at;
            if (at < h.size && h.data[at] == '#') {
                while (at < h.size && h.data[at] != '\n') ++at;
                continue;
            }
            break;
        }
        if (at >= h.size || !std::isdigit(h.data[at])) return 0;
        while (at < h.size && std::isdigit(h.data[at])) value = std::min<uint64_t>(value * 10 + (h.data[at++] - '0'), kSideCap);
    }
    const uint64_t channels = h.data[1] == '6' ? 3 : 1, sampleBytes = values[2] > 255 ? 2 : 1;
    return at + 1 + values[0] * values[1] * channels * sampleBytes;
}

// Photoshop files: the header, three sections that carry their lengths, then the merged picture: raw, or
// run-length with a table of the byte count of every row of every channel.
uint64_t psdNeeds(const char* path, const SHeaderBytes& h)
{
    if (h.size < 26 || std::memcmp(h.data, "8BPS", 4) != 0) return 0;
    const uint64_t version = h.be(4, 2);
    if (version != 1) return 0;
    const uint64_t channels = h.be(12, 2), height = std::min(h.be(14, 4), kSideCap),
                   width = std::min(h.be(18, 4), kSideCap), depth = h.be(22, 2);
    std::FILE* file = std::fopen(path, "rb");
    if (file == nullptr) return 0;
    uint64_t at = 26, needed = 0;
    auto readBe = [file](uint64_t position, int bytes, uint64_t* value) {
        unsigned char b[4];
        if (std::fseek(file, long(position), SEEK_SET) != 0 || std::fread(b, 1, size_t(bytes), file) != size_t(bytes))
            return false;
        *value = 0;
        for (int i = 0; i < bytes; ++i) *value = *value << 8 | b[i];
        return true;
    };
    uint64_t length = 0, compression = 0;
    bool ok = true;
    for (int section = 0; section < 3 && ok; ++section) {
        ok = readBe(at, 4, &length);
        at += 4 + length;
        ok = ok && at < (uint64_t(1) << 40);
    }
    if (ok) ok = readBe(at, 2, &compression);
    at += 2;
    if (!ok) {
        needed = at;  // the sections already run past the end
    } else if (compression == 0) {
        needed = at + width * height * channels * ((depth + 7) / 8);
    } else if (compression == 1 && channels * height <= (uint64_t(1) << 24)) {
        // The table is read in one piece; a file too short for it is cut off as well.
        const uint64_t rows = channels * height;
        std::vector<unsigned char> table(size_t(rows) * 2);
        needed = at + rows * 2;
        if (std::fseek(file, long(at), SEEK_SET) == 0 && std::fread(table.data(), 1, table.size(), file) == table.size())
            for (uint64_t r = 0; r < rows; ++r) needed += uint64_t(table[r * 2]) << 8 | table[r * 2 + 1];
    }
    std::fclose(file);
    return needed;
}

// The text header of the portable formats, token by token: white space and "#" comments between tokens.
struct SHeaderTokens {
    const SHeaderBytes& h;
    size_t at = 2;  // after the magic
    std::string Next()
    {
        for (;;) {
            while (at < h.size && std::isspace(h.data[at])) ++at;
            if (at < h.size && h.data[at] == '#') {
                while (at < h.size && h.data[at] != '\n') ++at;
                continue;
            }
            break;
        }
        std::string token;
        while (at < h.size && !std::isspace(h.data[at]) && token.size() < 64) token.push_back(char(h.data[at++]));
        return token;
    }
};

// A positive decimal number of at most 9 digits (no sign, no exponent).
bool isPositiveCount(const std::string& token, uint64_t most)
{
    if (token.empty() || token.size() > 9) return false;
    uint64_t value = 0;
    for (const char c : token) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
        value = value * 10 + uint64_t(c - '0');
    }
    return value >= 1 && value <= most;
}

// True when a portable pixmap or float map states an impossible header: a size that is no positive
// number ("P6 -2 -2", which the library reads as 2 x 2), a maximum outside 1..65535, or a float map's scale
// that is no finite number other than 0.
bool impossibleHeader(FREE_IMAGE_FORMAT format, const SHeaderBytes& h)
{
    if (h.size < 2 || h.data[0] != 'P') return false;
    const char kind = char(h.data[1]);
    SHeaderTokens tokens{h};
    if (format == FIF_PFM) {
        if (kind != 'F' && kind != 'f') return false;
        if (!isPositiveCount(tokens.Next(), kSideCap) || !isPositiveCount(tokens.Next(), kSideCap)) return true;
        const std::string scale = tokens.Next();
        char* end = nullptr;
        const double value = std::strtod(scale.c_str(), &end);
        return scale.empty() || end != scale.c_str() + scale.size() || !std::isfinite(value) || value == 0.0;
    }
    if (kind < '1' || kind > '6') return false;
    if (!isPositiveCount(tokens.Next(), kSideCap) || !isPositiveCount(tokens.Next(), kSideCap)) return true;
    const bool bitmap = kind == '1' || kind == '4';
    return !bitmap && !isPositiveCount(tokens.Next(), 65535);
}

// True when the file is shorter than its header says its pixels need.
bool cutShort(FREE_IMAGE_FORMAT format, const char* path, uint64_t fileBytes)
{
    unsigned char head[512];
    std::FILE* file = std::fopen(path, "rb");
    if (file == nullptr) return false;
    const size_t got = std::fread(head, 1, sizeof head, file);
    std::fclose(file);
    const SHeaderBytes h{head, got};
    uint64_t needed = 0;
    switch (format) {
    case FIF_BMP: needed = bmpNeeds(h); break;
    case FIF_TARGA: needed = tgaNeeds(h); break;
    // The library names every PNM file by its first PNM plugin (the bitmap one); the magic decides.
    case FIF_PBM:
    case FIF_PBMRAW:
    case FIF_PGM:
    case FIF_PGMRAW:
    case FIF_PPM:
    case FIF_PPMRAW: needed = pnmNeeds(h); break;
    case FIF_PSD: needed = psdNeeds(path, h); break;
    default: break;
    }
    return needed > fileBytes;
}

bool impossibleHeader(FREE_IMAGE_FORMAT format, const char* path)
{
    switch (format) {
    case FIF_PBM:
    case FIF_PBMRAW:
    case FIF_PGM:
    case FIF_PGMRAW:
    case FIF_PPM:
    case FIF_PPMRAW:
    case FIF_PFM: break;
    default: return false;
    }
    unsigned char head[512];
    std::FILE* file = std::fopen(path, "rb");
    if (file == nullptr) return false;
    const size_t got = std::fread(head, 1, sizeof head, file);
    std::fclose(file);
    return impossibleHeader(format, SHeaderBytes{head, got});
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
    const bool rawPreview = mode == kModeRawPreview || (mode == kModeBrowse && format == FIF_RAW);
    if (mode == kModeRawPreview && format != FIF_RAW) return fail(io, kRecordSize, kNotAnImage, format, std::string()) ? 0 : 1;

    // The header's size, before any pixel memory is taken, where the format can read it alone.
    SDecoderRecord size;
    size.record = kRecordSize;
    size.format = format;
    // A plain 16-bit RGB TIFF whose header read without complaint goes out strip by strip (bitmap holds
    // its record).
    CTiffStrips strips;
    SDecoderRecord bitmap;
    bool stripByStrip = false;
    if ((mode == kModeLoad || mode == kModeSize || (mode == kModeBrowse && !rawPreview)) && FreeImage_FIFSupportsNoPixels(format)) {
        if (FIBITMAP* header = FreeImage_Load(format, path, FIF_LOAD_NOPIXELS)) {
            size.orientation = orientationOf(header, format, path);
            size.imageType = FreeImage_GetImageType(header);
            size.bpp = FreeImage_GetBPP(header);
            size.width = FreeImage_GetWidth(header);
            size.height = FreeImage_GetHeight(header);
            size.lineBytes = FreeImage_GetLine(header);
            if (mode == kModeLoad && format == FIF_TIFF && !damage && strips.Open(path, header, uint64_t(info.st_size))) {
                bitmap = bitmapRecord(header, format, size.orientation);
                stripByStrip = true;
            }
            FreeImage_Unload(header);
            if (!acceptedSize(size.width, size.height)) {
                size.status = kTooLarge;
                return writeRecord(io, size, std::string()) ? 0 : 1;
            }
        }
    }
    // A header that states an impossible size or scale is damaged, whatever the library makes of it.
    if (impossibleHeader(format, path))
        return fail(io, kRecordSize, kDamaged, format, "the header states an impossible size or scale") ? 0 : 1;
    // A file cut short, or a tiny one claiming a picture its bytes cannot hold, is refused before any pixel
    // memory is taken; a picture too large for any budget was named as such above.
    if (!rawPreview && cutShort(format, path, uint64_t(info.st_size)))
        return fail(io, kRecordSize, kDamaged, format, "the file is shorter than its header says") ? 0 : 1;
    if (!writeRecord(io, size, std::string())) return 1;
    if (mode == kModeSize) return 0;
    if (!io.waitForGo()) return 0;

    messages.clear();
    damage = false;
    if (stripByStrip) {
        if (!writeRecord(io, bitmap, messages)) return 1;
        if (io.pixelsTaken && io.pixelsTaken()) return 0;
        return strips.WriteLines(io);
    }
    int flags = 0;
    if (format == FIF_JPEG) flags = (mode == kModeBrowse ? JPEG_FAST : JPEG_ACCURATE) | JPEG_EXIFROTATE;
    if (rawPreview) flags = RAW_PREVIEW;
    FIBITMAP* decoded = FreeImage_Load(format, path, flags);
    // A floatmap's scan lines run bottom to top, which the library reads as top to bottom.
    if (decoded != nullptr && format == FIF_PFM) FreeImage_FlipVertical(decoded);
    bool written = false;
    if (decoded == nullptr || !FreeImage_HasPixels(decoded)) {
        written = fail(io, kRecordBitmap, kUnreadable, format, messages);
    } else if (!acceptedSize(FreeImage_GetWidth(decoded), FreeImage_GetHeight(decoded))) {
        written = fail(io, kRecordBitmap, kTooLarge, format, messages);
    } else if (damage) {
        written = fail(io, kRecordBitmap, kDamaged, format, messages);
    } else {
        written = writeBitmap(io, decoded, format, orientationOf(decoded, format, path));
    }
    if (decoded != nullptr) FreeImage_Unload(decoded);
    return written ? 0 : 1;
}
