#include "model/side_files.h"

#include <QByteArray>
#include <QFile>
#include <QSaveFile>
#include <algorithm>
#include <atomic>
#include <cstdint>

#include "engine/core/settings/project.h"
#include "engine/ops/merge/sidefile.h"
#include "platform/ownfile.h"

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
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return 1;
    const char* bytes = reinterpret_cast<const char*>(data + offset);
    qint64 written = 0;
    if (MP_UI_GetProjectCompression() != 0) {
        const QByteArray packed = qCompress(reinterpret_cast<const uchar*>(bytes), qsizetype(length),
                                            MP_UI_GetCompressionLevel());
        if (packed.isEmpty() && length > 0) return 1;  // no memory for the stream
        written = file.write(packed);
        if (written != packed.size()) return 1;
    } else if (length > 0) {
        written = file.write(bytes, qint64(length));
        if (written != qint64(length)) return 1;
    }
    // Flush and close: a full disk shows here at the latest.
    return file.commit() ? 0 : 1;
}

int ReadSideFilePieces(unsigned char* buffer, uint64_t bytes, const QString& path, bool compressed)
{
    if (bytes == 0) return 0;
    if (buffer == nullptr || bytes > MP_SIDEFILE_MAX_IMAGE_BYTES) return 1;
    uint64_t offset = 0;
    for (uint64_t k = 0; offset < bytes; ++k) {
        const uint64_t room = bytes - offset;
        // Only a regular file, its size checked before it is read, so a hostile piece never costs more
        // memory than the room it could fill and a pipe in its place never blocks.
        const uint64_t limit = compressed ? side_files::CompressedLimit(room) : room;
        QByteArray piece;
        if (platform::ReadOwnFile(SideFilePiecePath(path, k), int64_t(std::min<uint64_t>(limit, INT64_MAX)), &piece) !=
            platform::EOwnFile::kOk)
            return 1;
        const qint64 size = piece.size();
        if (size <= 0) return 1;
        const auto* data = reinterpret_cast<const unsigned char*>(piece.constData());
        const uint64_t length = MP_SideFilePieceLength(data, uint64_t(size), compressed ? 1 : 0);
        if (length == 0 || length > room) return 1;
        const uint64_t pieceSize = uint64_t(size);
        if (MP_AssembleSideFileBytes(1, &data, &pieceSize, compressed ? 1 : 0, length, buffer + offset) != 0) return 1;
        offset += length;
    }
    return 0;
}

int ReadSideFile(unsigned char* buffer, uint64_t bytes, const QString& path)
{
    return ReadSideFilePieces(buffer, bytes, path, MP_UI_GetProjectCompression() != 0);
}
