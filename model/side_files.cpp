#include "model/side_files.h"

#include <QByteArray>
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>

#include "engine/core/settings/project.h"
#include "engine/core/tasks.h"
#include "engine/ops/merge/sidefile.h"
#include "platform/ownfile.h"
#include "platform/savefile.h"

namespace side_files {

std::atomic<bool (*)()> multithreadQuery{nullptr};

// A compressed piece is at most its bytes plus zlib's stored-block overhead (5 bytes per 16 KiB block),
// the stream header and Qt's length word; anything larger cannot be one of ours.
uint64_t CompressedLimit(uint64_t room) { return room + room / 1000 + 1024; }

}  // namespace side_files

std::vector<uint64_t> SideFilePieceSizes(uint64_t bytes, bool multithreaded, int workers)
{
    uint64_t piece = MP_SIDEFILE_MAX_PIECE_BYTES;
    if (multithreaded) {
        const int n = std::clamp(workers, 1, 8);
        const auto p = uint64_t((double(n) - 1.0 + double(bytes)) / double(n));
        piece = std::clamp<uint64_t>(p, 1, MP_SIDEFILE_MAX_PIECE_BYTES);
    }
    std::vector<uint64_t> sizes;
    uint64_t offset = 0;
    do {
        const uint64_t length = std::min(bytes - offset, piece);
        sizes.push_back(length);
        offset += length;
    } while (offset < bytes);
    return sizes;
}

QString SideFilePiecePath(const QString& path, uint64_t piece)
{
    return piece == 0 ? path : path + QString::number(piece);
}

void SetMultithreadCompressionQuery(bool (*query)()) { side_files::multithreadQuery.store(query); }

bool MultithreadCompression()
{
    bool (*query)() = side_files::multithreadQuery.load();
    return query == nullptr || query();
}

int WriteSideFilePiece(const unsigned char* data, uint64_t offset, uint64_t length, const QString& path)
{
    if (data == nullptr && length > 0) return 1;
    const char* bytes = reinterpret_cast<const char*>(data + offset);
    if (MP_UI_GetProjectCompression() != 0) {
        const QByteArray packed = qCompress(reinterpret_cast<const uchar*>(bytes), qsizetype(length),
                                            MP_UI_GetCompressionLevel());
        if (packed.isEmpty() && length > 0) return 1;  // no memory for the stream
        return platform::WriteBeside(path, packed.constData(), packed.size()) ? 0 : 1;
    }
    // Straight from the buffer: no copy, and no wait for the disk per piece (the pieces land in the
    // project's saving folder, which is put in place only when the whole save succeeded).
    return platform::WriteBeside(path, bytes, int64_t(length)) ? 0 : 1;
}

namespace side_files {

// A piece is compressed when it starts with a 4-byte big-endian length of 1 .. room bytes followed by a
// zlib stream that inflates to exactly that length; the header test here is the cheap part of that.
bool MayBeCompressed(const unsigned char* data, uint64_t size, uint64_t room, uint64_t* claimed)
{
    if (size < 4 + 2 + 4) return false;  // length, zlib header, Adler-32 trailer
    const uint64_t length = (uint64_t(data[0]) << 24) | (uint64_t(data[1]) << 16) | (uint64_t(data[2]) << 8) | data[3];
    if (length == 0 || length > room || size > CompressedLimit(length)) return false;
    const unsigned cmf = data[4], flg = data[5];
    // Deflate with a window of at most 32 KiB, a valid check value and no preset dictionary.
    if ((cmf & 0x0F) != 8 || (cmf >> 4) > 7 || ((cmf << 8) | flg) % 31 != 0 || (flg & 0x20) != 0) return false;
    *claimed = length;
    return true;
}

// Inflates a candidate piece into out; false (out untouched) unless it yields exactly `length` bytes.
bool Inflate(const unsigned char* data, uint64_t size, uint64_t length, unsigned char* out)
{
    const QByteArray inflated = qUncompress(data, qsizetype(size));
    if (uint64_t(inflated.size()) != length) return false;
    std::memcpy(out, inflated.constData(), size_t(length));
    return true;
}

// The pieces one after the other, each inflated or copied before the next is read.
int ReadPieces(unsigned char* buffer, uint64_t bytes, const QString& path)
{
    uint64_t offset = 0;
    for (uint64_t k = 0; offset < bytes; ++k) {
        const uint64_t room = bytes - offset;
        // Only a regular file, its size checked before it is read, so a hostile piece never costs more
        // memory than the room it could fill and a pipe in its place never blocks. Whether a piece is
        // compressed is decided by its content, not by the switch in force now: files written under either
        // setting read back.
        const uint64_t limit = CompressedLimit(room);  // never below the room itself
        QByteArray piece;
        if (platform::ReadOwnFile(SideFilePiecePath(path, k), int64_t(std::min<uint64_t>(limit, INT64_MAX)), &piece) !=
            platform::EOwnFile::kOk)
            return 1;
        if (piece.isEmpty()) return 1;
        const auto size = uint64_t(piece.size());
        const auto* data = reinterpret_cast<const unsigned char*>(piece.constData());
        uint64_t claimed = 0;
        if (MayBeCompressed(data, size, room, &claimed) && Inflate(data, size, claimed, buffer + offset)) {
            offset += claimed;
            continue;
        }
        if (size > room) return 1;
        std::memcpy(buffer + offset, data, size_t(size));
        offset += size;
    }
    return 0;
}

// A piece read ahead: its bytes, where it lands and how many bytes it gives there, inflated or copied.
struct Piece {
    QByteArray bytes;
    uint64_t offset = 0;
    uint64_t length = 0;
    bool compressed = false;
};

// The pieces inflated side by side: every file is read first, each against the room that the pieces before
// it leave (a piece whose header promises a stream taken at its word), then all are inflated or copied at
// once. A stream that does not keep its header's promise would have been read as raw bytes, which moves
// every piece after it: then the pieces are read again one after the other, so a read gives what ReadPieces
// gives. -1 for that case, else 0 or 1 as ReadSideFile.
int ReadPiecesTogether(unsigned char* buffer, uint64_t bytes, const QString& path)
{
    std::vector<Piece> pieces;
    uint64_t offset = 0;
    bool failed = false;
    for (uint64_t k = 0; offset < bytes && !failed; ++k) {
        const uint64_t room = bytes - offset;
        Piece piece;
        if (platform::ReadOwnFile(SideFilePiecePath(path, k), int64_t(std::min<uint64_t>(CompressedLimit(room), INT64_MAX)),
                                  &piece.bytes) != platform::EOwnFile::kOk ||
            piece.bytes.isEmpty()) {
            failed = true;
            break;
        }
        const auto size = uint64_t(piece.bytes.size());
        const auto* data = reinterpret_cast<const unsigned char*>(piece.bytes.constData());
        uint64_t claimed = 0;
        piece.compressed = MayBeCompressed(data, size, room, &claimed);
        piece.length = piece.compressed ? claimed : size;
        if (piece.length > room) {
            failed = true;
            break;
        }
        piece.offset = offset;
        offset += piece.length;
        pieces.push_back(std::move(piece));
    }
    std::atomic<bool> broken{false};
    // The calling thread takes the pieces no worker took: it may itself be one of several readers on the
    // thread pool (the painter's buffers load side by side).
    MP_MT_ForEachItem(int(pieces.size()), [&pieces, buffer, &broken](int k) {
        Piece& piece = pieces[size_t(k)];
        const auto* data = reinterpret_cast<const unsigned char*>(piece.bytes.constData());
        if (!piece.compressed)
            std::memcpy(buffer + piece.offset, data, size_t(piece.length));
        else if (!Inflate(data, uint64_t(piece.bytes.size()), piece.length, buffer + piece.offset))
            broken.store(true, std::memory_order_relaxed);
        piece.bytes = QByteArray();
    });
    if (broken.load()) return -1;
    return failed ? 1 : 0;
}

}  // namespace side_files

int ReadSideFile(unsigned char* buffer, uint64_t bytes, const QString& path)
{
    using namespace side_files;
    if (bytes == 0) return 0;
    if (buffer == nullptr || bytes > MP_SIDEFILE_MAX_IMAGE_BYTES) return 1;
    // With the options' "alle Prozessorkerne nutzen" the pieces inflate side by side, as they were written.
    if (MultithreadCompression()) {
        const int together = ReadPiecesTogether(buffer, bytes, path);
        if (together >= 0) return together;
    }
    return ReadPieces(buffer, bytes, path);
}
