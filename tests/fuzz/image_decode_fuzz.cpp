// Fuzz target for the image decoder's decode path: the input is written to a file, the decoder process's
// work runs on it in this process (identification, header size, decode, records), and the records are
// read back as the program reads them. FreeImage's own decoders run here without the decoder process's
// protection, so findings inside FreeImage are the failures the process isolates; findings in the
// decoder's or the program's code are faults to mend.
#include <FreeImage.h>

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "model/loading/decoded_bitmap.h"
#include "tools/image_decoder/decode.h"

namespace {

std::string inputPath()
{
    static const std::string path = "/tmp/image_decode_fuzz_" + std::to_string(::getpid());
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InstallDecoderMessageHandlers();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FILE* file = std::fopen(inputPath().c_str(), "wb");
    if (file == nullptr) return 0;
    std::fwrite(data, 1, size, file);
    std::fclose(file);

    std::vector<uint8_t> out;
    SDecoderIO io{[&out](const void* bytes, size_t n) {
                      // A picture beyond 64 MB of records is not read on: the fuzzer looks for faults, not size.
                      if (out.size() + n > (size_t(64) << 20)) return false;
                      out.insert(out.end(), static_cast<const uint8_t*>(bytes), static_cast<const uint8_t*>(bytes) + n);
                      return true;
                  },
                  [] { return true; }};
    DecodeImageFile(decoder_protocol::kModeLoad, inputPath().c_str(), io);

    size_t at = 0;
    auto read = [&](void* to, size_t n) {
        if (n > out.size() - at) return false;
        std::memcpy(to, out.data() + at, n);
        at += n;
        return true;
    };
    decoder_protocol::SDecoderRecord record;
    while (read(&record, sizeof(record))) {
        if (record.messageBytes > decoder_protocol::kMaxMessageBytes || record.messageBytes > out.size() - at) break;
        at += record.messageBytes;
        if (record.record == decoder_protocol::kRecordBitmap && record.status == decoder_protocol::kOk) {
            if (FIBITMAP* bitmap = ReadDecodedBitmap(record, read)) FreeImage_Unload(bitmap);
            break;
        }
    }
    return 0;
}
