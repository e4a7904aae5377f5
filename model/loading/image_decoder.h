#pragma once
// Image files are decoded in the image decoder process (tools/image_decoder) next to the program: the
// program hands it the path and builds the same FreeImage bitmap from what it sends back (type, size,
// masks, palette, resolution, EXIF orientation, pixels). The pixels are copied once, straight from the
// decoder's bitmap into the program's while the decoder waits (the kernel checks every address against the
// decoder's memory), instead of passing a pipe in both directions. A decoder that crashes, exceeds its
// memory or processor limit or its time limit costs only that file.
//
// CPixelBudget keeps the pixel memory of all decodes of one loader within what the machine has: every
// decode reserves its bitmap twice (the decoder's and the program's copy) before the pixels are decoded,
// and gives the decoder's half back when it is done.
#include <FreeImage.h>

#include <QDeadlineTimer>
#include <QString>
#include <condition_variable>
#include <cstdint>
#include <mutex>

#include "model/loading/decoder_protocol.h"
#include "model/loading/decoded_bitmap.h"
#include "model/loading/decoded_picture.h"

enum class EDecodeOutcome {
    kOk,
    kNotAnImage,
    kNotAFile,
    kUnreadable,
    kDamaged,
    kTooLarge,
    kNoMemory,
    kCrashed,
    kTimedOut,
    kNoDecoder,
};

struct SDecodeResult {
    EDecodeOutcome outcome = EDecodeOutcome::kUnreadable;
    int format = -1;             // FREE_IMAGE_FORMAT, -1 when unknown
    FIBITMAP* bitmap = nullptr;  // load modes with kOk: the caller's
    CDecodedPicture picture;     // in place of the bitmap where the picture was asked for and the file allows it
    uint64_t heldBytes = 0;      // what the bitmap keeps reserved in the budget
    // Size mode: the header's size (0 x 0 when the format cannot read it without its pixels) and EXIF
    // orientation (0 without one).
    int width = 0;
    int height = 0;
    int orientation = 0;
    QString detail;              // the decoder's messages, for the log
};

class CPixelBudget {
public:
    explicit CPixelBudget(uint64_t bytes) : m_iLimit(bytes) {}
    // The budget of a loader started now: three quarters of the memory the system can hand out without
    // swapping and the freed blocks the allocator keeps, at least 256 MiB.
    static uint64_t AvailableBytes();

    // Takes bytes for a decode that is about to run. Waits while other decodes are running and the bytes do
    // not fit beside them; false when they cannot fit even with no other decode running, or at the deadline.
    // newDecode false: more bytes for a decode that already holds some (it is counted as running once).
    bool Reserve(uint64_t bytes, QDeadlineTimer deadline, bool newDecode = true);
    // A running decode gives back bytes and, when finished, stops counting as running.
    void Release(uint64_t bytes, bool finished);
    uint64_t Limit() const { return m_iLimit; }

private:
    std::mutex m_Mutex;
    std::condition_variable m_Changed;
    const uint64_t m_iLimit;
    uint64_t m_iHeld = 0;
    int m_iRunning = 0;
};

// Lets another thread end a running decode (the decoder is killed; the decode ends as timed out).
class CDecodeControl {
public:
    void Abort();
    bool Aborted() const;

private:
    friend class CDecoderProcess;
    mutable std::mutex m_Mutex;
    int m_iProcess = 0;
    bool m_bAborted = false;
};

// Time limit of one decode, wall clock and processor time, in milliseconds (default one minute).
int DecodeTimeLimitMs();
void SetDecodeTimeLimitMs(int ms);

// How decoded pixels reach the program: copied straight out of the decoder's memory (the default: one copy)
// or through the decoder's output (two copies and a pipe; what happens anyway where the system does not
// let the program read the decoder's memory).
enum class EPixelPath { kDecoderMemory, kPipe };
EPixelPath DecoderPixelPath();
void SetDecoderPixelPath(EPixelPath path);

// Runs the decoder on path in the given mode. budget may be null (no reservation); control may be null.
// asPicture: a plain 16-bit RGB image that needs no turning (EXIF orientation none or upright) comes as
// the picture, its lines read straight into the exposures' layout, and every other one as the bitmap.
SDecodeResult DecodeImageFile(const QString& path, decoder_protocol::EMode mode, CPixelBudget* budget,
                              CDecodeControl* control, bool asPicture = false);

// The text of a refused file's message, in the load threads' translation context (without the name).
QString DecodeOutcomeText(EDecodeOutcome outcome);
