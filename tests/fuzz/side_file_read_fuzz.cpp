// Fuzz target of the project's side-file reader (ReadSideFile): piece files on disk, read back into a
// buffer of exactly the asked byte count. The reader decides per piece whether it is compressed, so the
// input mixes raw pieces with real compressed streams (framed here) whose length header may lie.
//
// Input: byte 0 bit 0 the compression switch, bits 1..3 the piece count - 1, bit 4 "bend the length
// header of framed pieces"; bytes 1 and 2 the byte count N - 1 (little-endian, so 1..65536); byte 3 the
// framing mask (bit k: piece k is written as qCompress of its bytes); then every piece but the last as a
// 2-byte little-endian length and its bytes, the last piece taking the rest. They are written as path,
// path1, path2, ...; the count decides how many files exist (a reader asking beyond them finds none).
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "model/side_files.h"

namespace {

int g_Compressed = 1;

void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

QTemporaryDir* Folder()
{
    static QTemporaryDir dir;
    return &dir;
}

}  // namespace

// The engine switches the reader consults, fixed here instead of linking the engine's settings.
int MP_UI_GetProjectCompression() { return g_Compressed; }
int MP_UI_GetCompressionLevel() { return 1; }

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    qInstallMessageHandler(quiet);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* input, size_t size)
{
    if (size < 4)
        return 0;
    g_Compressed = input[0] & 1;
    const int count = ((input[0] >> 1) & 7) + 1;
    const bool bend = (input[0] & 0x10) != 0;
    const size_t bytes = size_t(input[1] | (input[2] << 8)) + 1;
    const unsigned framing = input[3];
    const QString path = Folder()->filePath("piece.dat");
    for (int k = 0; k < 9; ++k)
        QFile::remove(SideFilePiecePath(path, uint64_t(k)));
    size_t at = 4;
    for (int k = 0; k < count; ++k) {
        size_t length = size - at;
        if (k + 1 < count) {
            if (size - at < 2)
                break;
            length = std::min(size_t(input[at] | (input[at + 1] << 8)), size - at - 2);
            at += 2;
        }
        QFile file(SideFilePiecePath(path, uint64_t(k)));
        if (!file.open(QIODevice::WriteOnly))
            return 0;
        QByteArray piece(reinterpret_cast<const char*>(input + at), qsizetype(length));
        if ((framing >> k) & 1) {
            piece = qCompress(piece, 1);
            // A header that claims one byte more or less, or a wildly different length.
            if (bend && !piece.isEmpty() && length > 0)
                piece[3] = char(piece[3] ^ (input[at] & 0x81));
        }
        file.write(piece);
        at += length;
    }
    auto buffer = std::make_unique<unsigned char[]>(bytes);  // exactly N: a write past it is a finding
    ReadSideFile(buffer.get(), bytes, path);
    return 0;
}
