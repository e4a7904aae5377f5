// Side-file coding of exposure images: lossy recodings that make the image compress well (differences,
// byte planes, 8 x 8 DCT blocks grouped by frequency) and the checked reassembly of a side file's pieces.
// The DCT is an integer horizontal pass and a single-precision vertical pass with 106-entry cosine
// tables; coefficients are quantised to whole units of (orthonormal DCT / 64).
#include "engine/ops/merge/sidefile.h"

#include <QByteArray>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/codes.h"
#include "engine/core/tasks.h"
#include "platform/memory.h"

namespace sidefile {

// Every step runs in items with MP_MT_ForEachItem, which runs each item whatever the cancel flag says: a
// coding must never stop half way (the save decodes the picture in memory right after writing it).

// Items of about 2^18 samples (or pixels) over n of them: the count, and item i's range [begin, end).
constexpr size_t kChunk = size_t(1) << 18;
int chunks(size_t n) { return int((n + kChunk - 1) / kChunk); }
template <class Range>
void eachChunk(size_t n, const Range& range)
{
    MP_MT_ForEachItem(chunks(n), [&](int i) { range(size_t(i) * kChunk, std::min(n, size_t(i + 1) * kChunk)); });
}

// Rows of `height` in items of about 2^18 samples (rows of `rowSamples` samples each).
template <class Rows>
void eachRows(int height, size_t rowSamples, const Rows& rows)
{
    const int per = int(std::max<size_t>(1, kChunk / std::max<size_t>(1, rowSamples)));
    MP_MT_ForEachItem((height + per - 1) / per, [&](int i) { rows(i * per, std::min(height, (i + 1) * per)); });
}

// A copy of n words as memcpy makes it, in items on the workers.
void copyWords(uint16_t* to, const uint16_t* from, size_t n)
{
    eachChunk(n, [&](size_t b, size_t e) { std::memcpy(to + b, from + b, 2 * (e - b)); });
}

constexpr float kSqrtHalf = 0.70710677f;
constexpr int kCosEntries = 106;  // u (2x + 1) for u, x in 0..7 reaches 7 x 15 = 105

// Zig-zag order of the 64 positions of a block as row (vertical frequency) * 8 + column.
constexpr uint8_t kZigZag[64] = {
    0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,  12, 19, 26, 33, 40, 48,
    41, 34, 27, 20, 13, 6,  7,  14, 21, 28, 35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23,
    30, 37, 44, 51, 58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};

float cosArg(int n) { return std::cos(static_cast<float>(n) * 3.14159265f * 0.0625f); }

// cos(n pi / 16) x 2048, truncated: the integer pass's weights.
void integerTable(int* cI)
{
    for (int n = 0; n < kCosEntries; ++n)
        cI[n] = static_cast<int>(cosArg(n) * 2048.0f);
}

void forwardBlock(const uint16_t* in, uint16_t* out, size_t stride, const int* cI, const float* cF)
{
    int32_t t[8][8];  // t[y][u]
    for (int y = 0; y < 8; ++y) {
        const uint16_t* row = in + stride * y;
        for (int u = 0; u < 8; ++u) {
            int32_t s = 0;
            for (int x = 0; x < 8; ++x)
                s += int32_t(row[x]) * cI[u * (2 * x + 1)];
            t[y][u] = s;
        }
    }
    for (int v = 0; v < 8; ++v) {
        uint16_t* o = out + stride * v;
        for (int u = 0; u < 8; ++u) {
            float f = 0.0f;
            for (int y = 0; y < 8; ++y)
                f += static_cast<float>(t[y][u]) * cF[v * (2 * y + 1)];
            if (v == 0)
                f *= kSqrtHalf;
            if (u == 0)
                f *= kSqrtHalf;
            f = std::clamp(f, -32767.0f, 32767.0f);
            o[u] = static_cast<uint16_t>(f + 32767.5f);
        }
    }
}

void inverseBlock(const uint16_t* in, uint16_t* out, size_t stride, const int* cI, const float* cF)
{
    float t[8][8];  // t[v][x]
    for (int v = 0; v < 8; ++v) {
        const uint16_t* row = in + stride * v;
        const float dc = static_cast<float>(int32_t(row[0]) - 32767) * 2048.0f * kSqrtHalf;
        for (int x = 0; x < 8; ++x) {
            int32_t s = 0;
            for (int u = 1; u < 8; ++u)
                s += (int32_t(row[u]) - 32767) * cI[u * (2 * x + 1)];
            t[v][x] = dc + static_cast<float>(s);
        }
    }
    for (int y = 0; y < 8; ++y) {
        uint16_t* o = out + stride * y;
        for (int x = 0; x < 8; ++x) {
            float f = 0.0f;
            for (int v = 0; v < 8; ++v)
                f += t[v][x] * cF[v * (2 * y + 1)];
            o[x] = static_cast<uint16_t>(std::clamp(f, 0.0f, 65535.0f));
        }
    }
}

void forwardTables(int* cI, float* cF)
{
    integerTable(cI);
    for (int n = 0; n < kCosEntries; ++n)
        cF[n] = cosArg(n) * 0.25f * 0.015625f * 0.00048828125f;
}

void inverseTables(int* cI, float* cF)
{
    integerTable(cI);
    for (int n = 0; n < kCosEntries; ++n)
        cF[n] = cosArg(n) * 0.00048828125f * 0.25f * 64.0f;
    cF[0] *= kSqrtHalf;
}

// A transform of the complete blocks of `planes` planes of W H samples each from `in` to `out` (the same block
// positions), one item per plane and block row, with the tables built once per call.
template <void (*Tables)(int*, float*), void (*Block)(const uint16_t*, uint16_t*, size_t, const int*, const float*)>
void transformPlanes(const uint16_t* in, uint16_t* out, int width, int height, int planes)
{
    if (!in || !out || width < 8 || height < 8)
        return;
    int cI[kCosEntries];
    float cF[kCosEntries];
    Tables(cI, cF);
    const size_t w = size_t(width), n = w * size_t(height);
    const int rows = height / 8, columns = width / 8;
    MP_MT_ForEachItem(planes * rows, [&](int item) {
        const size_t plane = size_t(item / rows) * n, j = size_t(item % rows);
        for (int i = 0; i < columns; ++i)
            Block(in + plane + w * 8 * j + 8 * size_t(i), out + plane + w * 8 * j + 8 * size_t(i), w, cI, cF);
    });
}

void forwardPlanes(const uint16_t* in, uint16_t* out, int width, int height, int planes)
{
    transformPlanes<forwardTables, forwardBlock>(in, out, width, height, planes);
}

void inversePlanes(const uint16_t* in, uint16_t* out, int width, int height, int planes)
{
    transformPlanes<inverseTables, inverseBlock>(in, out, width, height, planes);
}

// Interleaved RGB -> three planes and back.
void split(const uint16_t* in, uint16_t* out, size_t n)
{
    uint16_t* r = out;
    uint16_t* g = out + n;
    uint16_t* b = out + 2 * n;
    eachChunk(n, [&](size_t first, size_t end) {
        for (size_t i = first; i < end; ++i) {
            r[i] = in[3 * i];
            g[i] = in[3 * i + 1];
            b[i] = in[3 * i + 2];
        }
    });
}

void interleave(const uint16_t* in, uint16_t* out, size_t n)
{
    const uint16_t* r = in;
    const uint16_t* g = in + n;
    const uint16_t* b = in + 2 * n;
    eachChunk(n, [&](size_t first, size_t end) {
        for (size_t i = first; i < end; ++i) {
            out[3 * i] = r[i];
            out[3 * i + 1] = g[i];
            out[3 * i + 2] = b[i];
        }
    });
}

// Step 0x02: per channel and row, s[0] kept, then ((s[x] >> 1) - (s[x - 1] >> 1) + 32768) mod 65536,
// right to left so that every difference reads the uncoded neighbour.
void encodeDifferences(uint16_t* buffer, int width, int height)
{
    eachRows(height, size_t(width) * 3, [&](int first, int end) {
        for (int y = first; y < end; ++y) {
            uint16_t* row = buffer + size_t(y) * width * 3;
            for (int x = width - 1; x >= 1; --x)
                for (int c = 0; c < 3; ++c)
                    row[3 * x + c] =
                        static_cast<uint16_t>((row[3 * x + c] >> 1) - (row[3 * (x - 1) + c] >> 1) + 32768);
        }
    });
}

void decodeDifferences(uint16_t* buffer, int width, int height)
{
    eachRows(height, size_t(width) * 3, [&](int first, int end) {
        for (int y = first; y < end; ++y) {
            uint16_t* row = buffer + size_t(y) * width * 3;
            for (int x = 1; x < width; ++x)
                for (int c = 0; c < 3; ++c)
                    row[3 * x + c] = static_cast<uint16_t>(row[3 * (x - 1) + c] + 2 * row[3 * x + c] - 65536);
        }
    });
}

// Step 0x01: the words' low bytes of R, G, B and then their high bytes, six planes of n bytes.
void encodeBytePlanes(uint16_t* buffer, uint16_t* scratch, size_t n)
{
    auto* planes = reinterpret_cast<uint8_t*>(scratch);
    eachChunk(n, [&](size_t first, size_t end) {
        for (size_t i = first; i < end; ++i)
            for (int c = 0; c < 3; ++c) {
                const uint16_t w = buffer[3 * i + c];
                planes[c * n + i] = static_cast<uint8_t>(w & 0xFF);
                planes[(3 + c) * n + i] = static_cast<uint8_t>(w >> 8);
            }
    });
    copyWords(buffer, scratch, 3 * n);
}

void decodeBytePlanes(uint16_t* buffer, uint16_t* scratch, size_t n)
{
    const auto* planes = reinterpret_cast<const uint8_t*>(buffer);
    eachChunk(n, [&](size_t first, size_t end) {
        for (size_t i = first; i < end; ++i)
            for (int c = 0; c < 3; ++c)
                scratch[3 * i + c] = static_cast<uint16_t>(planes[c * n + i] | (planes[(3 + c) * n + i] << 8));
    });
    copyWords(buffer, scratch, 3 * n);
}

// Step 0x04: planes with DCT blocks and sample margins.
void encodeBlocks(uint16_t* buffer, uint16_t* scratch, int width, int height)
{
    const size_t n = size_t(width) * height;
    split(buffer, scratch, n);
    copyWords(buffer, scratch, 3 * n);
    forwardPlanes(scratch, buffer, width, height, 3);
}

// decodeBlocks where scratch already holds the buffer's words (its margins are what it leaves there).
void decodeBlocksFromCopy(uint16_t* buffer, uint16_t* scratch, int width, int height)
{
    inversePlanes(buffer, scratch, width, height, 3);
    interleave(scratch, buffer, size_t(width) * height);
}

void decodeBlocks(uint16_t* buffer, uint16_t* scratch, int width, int height)
{
    copyWords(scratch, buffer, size_t(width) * height * 3);
    decodeBlocksFromCopy(buffer, scratch, width, height);
}

// Step 0x08 reordering of one plane: coefficient k of every block (block rows from the top, each from the
// left) for k in zig-zag order, then the right margin row by row, then the bottom margin row by row.
// toGrouped false puts the words back. The three planes of n words each from in to out, one item per plane
// and zig-zag index (the grouped words of index k of a plane start at k B_x B_y) and one per plane for its
// margins (they start at 64 B_x B_y, or at 0 without blocks).
void regroup(const uint16_t* in, uint16_t* out, int width, int height, bool toGrouped)
{
    const int bx = width / 8, by = height / 8;
    const bool blocks = bx > 0 && by > 0;
    const size_t w = size_t(width), n = w * size_t(height);
    const size_t coefficients = blocks ? size_t(bx) * size_t(by) : 0;
    const int perPlane = blocks ? 65 : 1;
    MP_MT_ForEachItem(3 * perPlane, [&](int item) {
        const size_t plane = size_t(item / perPlane) * n;
        const int k = item % perPlane;
        const uint16_t* from = in + plane;
        uint16_t* to = out + plane;
        size_t o = k < perPlane - 1 ? size_t(k) * coefficients : 64 * coefficients;
        auto move = [&](size_t position) {
            if (toGrouped)
                to[o++] = from[position];
            else
                to[position] = from[o++];
        };
        if (k < perPlane - 1) {
            const int v = kZigZag[k] >> 3, u = kZigZag[k] & 7;
            for (int j = 0; j < by; ++j)
                for (int i = 0; i < bx; ++i)
                    move(w * (8 * j + v) + 8 * i + u);
            return;
        }
        const int blockRows = bx > 0 ? 8 * by : 0;
        const int blockColumns = by > 0 ? 8 * bx : 0;
        for (int y = 0; y < blockRows; ++y)
            for (int x = blockColumns; x < width; ++x)
                move(w * y + x);
        for (int y = blockRows; y < height; ++y)
            for (int x = 0; x < width; ++x)
                move(w * y + x);
    });
}

void encodeGrouped(uint16_t* buffer, uint16_t* scratch, int width, int height)
{
    const size_t n = size_t(width) * height;
    encodeBlocks(buffer, scratch, width, height);
    regroup(buffer, scratch, width, height, true);
    copyWords(buffer, scratch, 3 * n);
}

void decodeGrouped(uint16_t* buffer, uint16_t* scratch, int width, int height)
{
    const size_t n = size_t(width) * height;
    regroup(buffer, scratch, width, height, false);
    copyWords(buffer, scratch, 3 * n);
    decodeBlocksFromCopy(buffer, scratch, width, height);
}

constexpr int kModeBits = 0x0F;
constexpr int kScratchSteps = 0x01 | 0x04 | 0x08;

}  // namespace sidefile

uint64_t MP_SideFileImageBytes(int width, int height)
{
    if (width <= 0 || height <= 0)
        return 0;
    const uint64_t bytes = uint64_t(6) * uint64_t(width) * uint64_t(height);
    return bytes <= MP_SIDEFILE_MAX_IMAGE_BYTES ? bytes : 0;
}

void MP_ForwardDCT8x8(const uint16_t* source, uint16_t* destination, int width, int height)
{
    sidefile::forwardPlanes(source, destination, width, height, 1);
}

void MP_InverseDCT8x8(const uint16_t* source, uint16_t* destination, int width, int height)
{
    sidefile::inversePlanes(source, destination, width, height, 1);
}

int MP_EncodeImageDCTWithScratch(uint16_t* buffer, int width, int height, int mode, uint16_t* scratch)
{
    using namespace sidefile;
    if (!buffer)
        return MP_ZEROPOINTER;
    if (MP_SideFileImageBytes(width, height) == 0)
        return 0;
    int applied = mode & kModeBits;
    if (!scratch)
        applied &= ~kScratchSteps;
    const size_t n = size_t(width) * height;
    if (applied & 0x02)
        encodeDifferences(buffer, width, height);
    if (applied & 0x01)
        encodeBytePlanes(buffer, scratch, n);
    if (applied & 0x04)
        encodeBlocks(buffer, scratch, width, height);
    if (applied & 0x08)
        encodeGrouped(buffer, scratch, width, height);
    return applied;
}

int MP_DecodeImageDCTWithScratch(uint16_t* buffer, int width, int height, int mode, uint16_t* scratch)
{
    using namespace sidefile;
    if (!buffer)
        return MP_ZEROPOINTER;
    if (MP_SideFileImageBytes(width, height) == 0)
        return MP_NORESOLUTION;
    mode &= kModeBits;
    if ((mode & kScratchSteps) && !scratch)
        return MP_OUTOFMEMORY;
    const size_t n = size_t(width) * height;
    if (mode & 0x08)
        decodeGrouped(buffer, scratch, width, height);
    if (mode & 0x04)
        decodeBlocks(buffer, scratch, width, height);
    if (mode & 0x01)
        decodeBytePlanes(buffer, scratch, n);
    if (mode & 0x02)
        decodeDifferences(buffer, width, height);
    return MP_SUCCESS;
}

int MP_EncodeImageDCT(uint16_t* buffer, int width, int height, int mode)
{
    const uint64_t bytes = MP_SideFileImageBytes(width, height);
    uint16_t* scratch = nullptr;
    if (buffer && bytes && (mode & sidefile::kScratchSteps))
        scratch = static_cast<uint16_t*>(platform::allocLarge(bytes));
    const int applied = MP_EncodeImageDCTWithScratch(buffer, width, height, mode, scratch);
    platform::freeLarge(scratch);
    return applied;
}

int MP_DecodeImageDCT(uint16_t* buffer, int width, int height, int mode)
{
    const uint64_t bytes = MP_SideFileImageBytes(width, height);
    uint16_t* scratch = nullptr;
    if (buffer && bytes && (mode & sidefile::kScratchSteps))
        scratch = static_cast<uint16_t*>(platform::allocLarge(bytes));
    const int result = MP_DecodeImageDCTWithScratch(buffer, width, height, mode, scratch);
    platform::freeLarge(scratch);
    return result;
}

uint64_t MP_SideFilePieceLength(const unsigned char* data, uint64_t size, int compressed)
{
    if (!compressed)
        return size;
    if (!data || size <= 4)
        return 0;
    return (uint64_t(data[0]) << 24) | (uint64_t(data[1]) << 16) | (uint64_t(data[2]) << 8) | uint64_t(data[3]);
}

int MP_AssembleSideFile(int count, const unsigned char* const* data, const uint64_t* sizes, int compressed,
                        int width, int height, uint16_t* image)
{
    if (!data || !sizes || !image || count < 0)
        return MP_ZEROPOINTER;
    const uint64_t total = MP_SideFileImageBytes(width, height);
    if (total == 0)
        return MP_NORESOLUTION;
    return MP_AssembleSideFileBytes(count, data, sizes, compressed, total, reinterpret_cast<unsigned char*>(image));
}

int MP_AssembleSideFileBytes(int count, const unsigned char* const* data, const uint64_t* sizes, int compressed,
                             uint64_t total, unsigned char* out)
{
    if (!data || !sizes || !out || count < 0)
        return MP_ZEROPOINTER;
    if (total == 0 || total > MP_SIDEFILE_MAX_IMAGE_BYTES)
        return MP_NORESOLUTION;

    // Every piece's length (the claimed one for a compressed stream) is checked before anything is written.
    uint64_t expected = 0;
    for (int i = 0; i < count; ++i) {
        if (!data[i])
            return MP_ZEROPOINTER;
        if (compressed && (sizes[i] <= 4 || sizes[i] > MP_SIDEFILE_MAX_IMAGE_BYTES))
            return MP_SIDEFILE_BADPIECE;
        const uint64_t length = MP_SideFilePieceLength(data[i], sizes[i], compressed);
        if (length == 0 || length > MP_SIDEFILE_MAX_PIECE_BYTES || length > total - expected)
            return MP_SIDEFILE_BADPIECE;
        expected += length;
    }
    if (expected != total)
        return MP_SIDEFILE_BADPIECE;

    uint64_t offset = 0;
    for (int i = 0; i < count; ++i) {
        if (!compressed) {
            std::memcpy(out + offset, data[i], size_t(sizes[i]));
            offset += sizes[i];
            continue;
        }
        const uint64_t claimed = MP_SideFilePieceLength(data[i], sizes[i], compressed);
        const QByteArray piece = qUncompress(data[i], static_cast<qsizetype>(sizes[i]));
        if (uint64_t(piece.size()) != claimed)
            return MP_SIDEFILE_BADPIECE;
        std::memcpy(out + offset, piece.constData(), size_t(claimed));
        offset += claimed;
    }
    return MP_SUCCESS;
}
