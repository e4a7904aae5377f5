// Fuzz target of the side-file reader: the reassembly of a side file's pieces (compressed or raw) into an
// image of a given size, and the decoding of any words such a file can hold with any coding mode.
//
// Input: byte 0 width - 1, byte 1 height - 1 (each 1..64), byte 2 the mode (bits 0..3), the compressed
// flag (bit 4) and the piece count - 1 (bits 5..7); the rest is the file data, cut into that many nearly
// equal pieces.
#include <QtGlobal>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/ops/merge/sidefile.h"

namespace {

void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    qInstallMessageHandler(quiet);  // corrupt streams make the uncompressor warn on every run
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* input, size_t size)
{
    if (size < 3)
        return 0;
    const int width = 1 + input[0] % 64;
    const int height = 1 + input[1] % 64;
    const int mode = input[2] & 0x0F;
    const int compressed = (input[2] >> 4) & 1;
    const int count = 1 + (input[2] >> 5);
    const uint8_t* file = input + 3;
    const size_t fileBytes = size - 3;

    // Each piece in a block of its own, so that a read beyond a piece is caught.
    std::vector<std::vector<unsigned char>> pieces(count);
    std::vector<const unsigned char*> data(count);
    std::vector<uint64_t> sizes(count);
    size_t start = 0;
    for (int k = 0; k < count; ++k) {
        const size_t end = fileBytes * size_t(k + 1) / size_t(count);
        pieces[k].assign(file + start, file + end);
        data[k] = pieces[k].data();
        sizes[k] = end - start;
        start = end;
    }
    const size_t samples = size_t(width) * height * 3;
    std::vector<uint16_t> image(samples);
    if (MP_AssembleSideFile(count, data.data(), sizes.data(), compressed, width, height, image.data()) == 0)
        MP_DecodeImageDCT(image.data(), width, height, mode);

    // The decoder on whatever words the data holds, repeated to fill the image.
    if (fileBytes > 0) {
        auto* bytes = reinterpret_cast<unsigned char*>(image.data());
        for (size_t i = 0; i < samples * 2; ++i)
            bytes[i] = file[i % fileBytes];
        MP_DecodeImageDCT(image.data(), width, height, mode);
    }
    return 0;
}
