#pragma once
// The image decoder's work on one file, apart from its process set-up so that a fuzz target can drive it:
// identify the format, report the header's size, wait for the go, decode, and write the records of
// model/loading/decoder_protocol.h.
#include <cstddef>
#include <functional>

struct SDecoderIO {
    // Writes all bytes; false when the reader has gone.
    std::function<bool(const void* data, size_t bytes)> write;
    // Waits for the program's answer to the size record; true to decode the pixels.
    std::function<bool()> waitForGo;
    // Waits for the program's answer to the bitmap record: true when it needs the pixels no more (it has
    // copied them from this process's memory itself, or gave up), false to have them written on the
    // output. Null: they are always written.
    std::function<bool()> pixelsTaken;
    // The most threads that may decode one picture: the program's worker setting (0: no limit but the
    // processors this process may run on).
    unsigned threads = 0;
};

// Routes FreeImage's and the TIFF library's messages into the decoder's record of the current file. Call
// once before DecodeImageFile.
void InstallDecoderMessageHandlers();

// mode: decoder_protocol::EMode. Returns 0 when every record was written, 1 when the reader went away,
// decoder_protocol::kExitDamaged when the lines of an announced picture broke off at damaged data.
int DecodeImageFile(int mode, const char* path, SDecoderIO& io);
