#include "model/loading/image_decoder.h"

#include <QCoreApplication>
#include <QFile>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstddef>
#include <utility>

#include "engine/core/settings/calc.h"
#include "model/loading/image_files.h"
#include "gui/base/program.h"
#include "platform/memory.h"
#include "platform/sysinfo.h"

extern char** environ;

using namespace decoder_protocol;

namespace image_decoder {

std::atomic<int> timeLimitMs{60000};
std::atomic<EPixelPath> pixelPath{EPixelPath::kDecoderMemory};

// Room for the decoder's own code and working buffers beside the pixels of the budget.
constexpr uint64_t kDecoderOverheadBytes = uint64_t(512) << 20;
constexpr uint64_t kMinimumBudgetBytes = uint64_t(256) << 20;
// A larger pipe means fewer switches between the two processes while the pixels pass.
constexpr int kPipeBytes = 1 << 20;

}  // namespace image_decoder

uint64_t CPixelBudget::AvailableBytes()
{
    platform::MemoryStatus status;
    if (!platform::queryMemoryStatus(status) || status.availablePhysical == 0) return uint64_t(4) << 30;
    // The freed blocks the allocator keeps are memory for the pictures as well: a picture takes one of
    // them, and they go back to the system when it refuses a block.
    const uint64_t available = status.availablePhysical + platform::keptLargeBytes();
    return std::max(available / 4 * 3, image_decoder::kMinimumBudgetBytes);
}

bool CPixelBudget::Reserve(uint64_t bytes, QDeadlineTimer deadline, bool newDecode)
{
    std::unique_lock lock(m_Mutex);
    // Held bytes of finished decodes stay held until the loader ends: only running decodes can make room.
    while (bytes > m_iLimit || m_iHeld + bytes > m_iLimit) {
        if (bytes > m_iLimit || m_iRunning == 0 || deadline.hasExpired()) return false;
        m_Changed.wait_for(lock, std::chrono::milliseconds(std::clamp<qint64>(deadline.remainingTime(), 1, 100)));
    }
    m_iHeld += bytes;
    if (newDecode) ++m_iRunning;
    return true;
}

void CPixelBudget::Release(uint64_t bytes, bool finished)
{
    {
        std::lock_guard lock(m_Mutex);
        m_iHeld -= std::min(bytes, m_iHeld);
        if (finished) --m_iRunning;
    }
    m_Changed.notify_all();
}

void CDecodeControl::Abort()
{
    std::lock_guard lock(m_Mutex);
    m_bAborted = true;
    if (m_iProcess > 0) ::kill(m_iProcess, SIGKILL);
}

bool CDecodeControl::Aborted() const
{
    std::lock_guard lock(m_Mutex);
    return m_bAborted;
}

int DecodeTimeLimitMs() { return image_decoder::timeLimitMs.load(); }

void SetDecodeTimeLimitMs(int ms) { image_decoder::timeLimitMs.store(std::max(ms, 100)); }

EPixelPath DecoderPixelPath() { return image_decoder::pixelPath.load(); }

void SetDecoderPixelPath(EPixelPath path) { image_decoder::pixelPath.store(path); }

// One run of the decoder: its process and the two pipes, read against a deadline.
class CDecoderProcess {
public:
    CDecoderProcess(CDecodeControl* control, QDeadlineTimer deadline) : m_pControl(control), m_Deadline(deadline) {}
    ~CDecoderProcess() { Finish(); }

    bool Start(EMode mode, uint64_t addressSpace, const QString& path)
    {
        const QByteArray program = QFile::encodeName(Program::ProgramFolder() + QStringLiteral("/ImageDecoder"));
        if (::access(program.constData(), X_OK) != 0) return false;
        int toChild[2] = {-1, -1};
        int fromChild[2] = {-1, -1};
        if (::pipe2(toChild, O_CLOEXEC) != 0) return false;
        if (::pipe2(fromChild, O_CLOEXEC) != 0) {
            ::close(toChild[0]);
            ::close(toChild[1]);
            return false;
        }
        ::fcntl(fromChild[0], F_SETPIPE_SZ, image_decoder::kPipeBytes);
        const int seconds = std::max(1, (DecodeTimeLimitMs() + 999) / 1000);
        const QByteArray modeText = QByteArray::number(int(mode));
        const QByteArray limitText = QByteArray::number(qulonglong(addressSpace));
        const QByteArray secondsText = QByteArray::number(seconds);
        const QByteArray threadsText = QByteArray::number(std::max(1, MP_UI_GetThreadCount()));
        const QByteArray path8 = QFile::encodeName(path);
        char* argv[] = {const_cast<char*>(program.constData()), const_cast<char*>(modeText.constData()),
                        const_cast<char*>(limitText.constData()), const_cast<char*>(secondsText.constData()),
                        const_cast<char*>(threadsText.constData()), const_cast<char*>(path8.constData()),
                        nullptr};
        // Only the two pipes reach the decoder; its error output goes nowhere.
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        sigset_t none;
        sigemptyset(&none);
        posix_spawnattr_setsigmask(&attributes, &none);
        sigset_t defaults;
        sigemptyset(&defaults);
        sigaddset(&defaults, SIGPIPE);
        posix_spawnattr_setsigdefault(&attributes, &defaults);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
        pid_t pid = 0;
        int spawned = 0;
        {
            // Under the control's lock, so that an abort never meets a half-started decoder.
            std::unique_lock<std::mutex> lock;
            if (m_pControl != nullptr) lock = std::unique_lock(m_pControl->m_Mutex);
            if (m_pControl == nullptr || !m_pControl->m_bAborted) {
                spawned = posix_spawn(&pid, program.constData(), &actions, &attributes, argv, environ);
                if (spawned == 0 && m_pControl != nullptr) m_pControl->m_iProcess = pid;
            } else {
                spawned = ECANCELED;
            }
        }
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attributes);
        ::close(toChild[0]);
        ::close(fromChild[1]);
        m_iIn = fromChild[0];
        m_iOut = toChild[1];
        if (spawned != 0) return false;
        m_iProcess = pid;
        return true;
    }

    // Exactly bytes; false at the end of the output, a failure or the deadline.
    bool Read(void* data, size_t bytes) { return ReadLines(static_cast<BYTE*>(data), std::ptrdiff_t(bytes), bytes, 1); }

    // count lines of bytes each, the first at first and each next one step bytes after it (step may be
    // negative); read in calls of many lines at once. False as Read.
    bool ReadLines(BYTE* first, std::ptrdiff_t step, size_t bytes, unsigned count)
    {
        if (step == std::ptrdiff_t(bytes)) {  // one run of lines
            bytes *= count;
            count = 1;
        }
        constexpr unsigned kPieces = 256;
        iovec pieces[kPieces];
        unsigned line = 0;
        size_t done = 0;  // bytes of the current line already read
        while (line < count && bytes > 0) {
            if (m_Deadline.hasExpired()) {
                m_bTimedOut = true;
                return false;
            }
            pollfd wait{m_iIn, POLLIN, 0};
            const int ready = ::poll(&wait, 1, int(std::min<qint64>(m_Deadline.remainingTime(), 1000)));
            if (ready < 0 && errno == EINTR) continue;
            if (ready < 0) return false;
            if (ready == 0) continue;
            unsigned n = 0;
            for (; n < kPieces && line + n < count; ++n) {
                const size_t skip = n == 0 ? done : 0;
                pieces[n] = {first + std::ptrdiff_t(line + n) * step + std::ptrdiff_t(skip), bytes - skip};
            }
            const ssize_t got = ::readv(m_iIn, pieces, int(n));
            if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
            if (got <= 0) return false;
            done += size_t(got);
            line += unsigned(done / bytes);
            done %= bytes;
        }
        return true;
    }

    // A record and its message text.
    bool ReadRecord(SDecoderRecord& record, QString& text)
    {
        if (!Read(&record, sizeof(record)) || record.magic != kMagic || record.messageBytes > kMaxMessageBytes) return false;
        QByteArray bytes(qsizetype(record.messageBytes), Qt::Uninitialized);
        if (!Read(bytes.data(), record.messageBytes)) return false;
        text = QString::fromUtf8(bytes);
        return true;
    }

    void SendGo(bool go) { SendAnswer(go ? kGo : 'q'); }

    // Copies the decoder's pixels (the record's lines at its address in the decoder) into the program's
    // memory, its first line at bits and each next one step bytes on (negative for a picture whose top
    // line comes first), and tells the decoder. The decoder waits on its input meanwhile,
    // so its bitmap holds still; the kernel checks every address against the decoder's own memory, so a
    // lying record costs only this file. kSend where the system does not let the program read the
    // decoder's memory.
    EPixelHandOver TakePixels(const SDecoderRecord& record, BYTE* bits, std::ptrdiff_t step)
    {
        EPixelHandOver handOver = EPixelHandOver::kSend;
        if (record.pixelAddress != 0 && record.pitch >= record.lineBytes && DecoderPixelPath() == EPixelPath::kDecoderMemory)
            handOver = CopyFromDecoder(record, bits, step);
        if (handOver != EPixelHandOver::kFailed) SendAnswer(handOver == EPixelHandOver::kTaken ? kTaken : kSend);
        m_bHandOverFailed = handOver == EPixelHandOver::kFailed;
        return handOver;
    }
    // The decoder's memory did not hold the pixels its record promised.
    bool HandOverFailed() const { return m_bHandOverFailed; }

    // Ends the decoder and tells how it ended: it may finish until the deadline (its output closes when it
    // exits), then it is killed; lines that broke off at damaged data end it damaged.
    EDecodeOutcome Finish()
    {
        if (m_iOut >= 0) ::close(m_iOut);
        m_iOut = -1;
        EDecodeOutcome ending = EDecodeOutcome::kOk;
        if (m_iProcess > 0) {
            char rest[4096];
            while (m_iIn >= 0 && !m_Deadline.hasExpired()) {
                pollfd wait{m_iIn, POLLIN, 0};
                const int ready = ::poll(&wait, 1, int(std::min<qint64>(m_Deadline.remainingTime(), 1000)));
                if (ready < 0 && errno != EINTR) break;
                if (ready > 0 && ::read(m_iIn, rest, sizeof(rest)) <= 0) break;
            }
            if (m_Deadline.hasExpired()) {
                Kill();
                ending = EDecodeOutcome::kTimedOut;  // still running at its deadline
            }
            int status = 0;
            pid_t done = 0;
            while ((done = ::waitpid(m_iProcess, &status, 0)) < 0 && errno == EINTR) {
            }
            {
                std::unique_lock<std::mutex> lock;
                if (m_pControl != nullptr) {
                    lock = std::unique_lock(m_pControl->m_Mutex);
                    m_pControl->m_iProcess = 0;
                }
            }
            m_iProcess = 0;
            if (ending == EDecodeOutcome::kOk && done > 0 && WIFSIGNALED(status))
                ending = WTERMSIG(status) == SIGXCPU || WTERMSIG(status) == SIGKILL ? EDecodeOutcome::kTimedOut
                                                                                     : EDecodeOutcome::kCrashed;
            if (ending == EDecodeOutcome::kOk && done > 0 && WIFEXITED(status) && WEXITSTATUS(status) == kExitDamaged)
                ending = EDecodeOutcome::kDamaged;
        }
        if (m_iIn >= 0) ::close(m_iIn);
        m_iIn = -1;
        if (m_bTimedOut || (m_pControl != nullptr && m_pControl->Aborted())) ending = EDecodeOutcome::kTimedOut;
        return ending;
    }

private:
    void SendAnswer(char answer)
    {
        if (m_iOut >= 0) (void)!::write(m_iOut, &answer, 1);
    }

    // Lines go over in calls of at most 1024 pieces and 256 MiB (the kernel caps one call's bytes): one
    // piece per block of lines when both sides have the same pitch, else one per line.
    EPixelHandOver CopyFromDecoder(const SDecoderRecord& record, BYTE* bits, std::ptrdiff_t step)
    {
        constexpr unsigned kPieces = 1024;
        constexpr uint64_t kCallBytes = uint64_t(256) << 20;
        const bool whole = step == std::ptrdiff_t(record.pitch);
        const unsigned blockLines =
            whole ? unsigned(std::clamp<uint64_t>(kCallBytes / std::max(record.pitch, 1u), 1, record.height)) : 1;
        iovec local[kPieces];
        iovec remote[kPieces];
        unsigned y = 0;
        bool first = true;
        while (y < record.height) {
            unsigned pieces = 0;
            uint64_t bytes = 0;
            for (; pieces < kPieces && y < record.height && bytes < kCallBytes; ++pieces) {
                const unsigned lines = std::min(blockLines, record.height - y);
                const size_t length = whole ? size_t(record.pitch) * lines : size_t(record.lineBytes);
                local[pieces] = {bits + std::ptrdiff_t(y) * step, length};
                remote[pieces] = {reinterpret_cast<void*>(uintptr_t(record.pixelAddress + uint64_t(y) * record.pitch)), length};
                bytes += length;
                y += lines;
            }
            const ssize_t copied = ::process_vm_readv(m_iProcess, local, pieces, remote, pieces, 0);
            if (copied < 0 && first && (errno == EPERM || errno == EACCES || errno == ENOSYS))
                return EPixelHandOver::kSend;  // refused from the first call on: the pipe carries them
            if (copied < 0 || uint64_t(copied) != bytes) return EPixelHandOver::kFailed;
            first = false;
        }
        return EPixelHandOver::kTaken;
    }

    void Kill()
    {
        std::unique_lock<std::mutex> lock;
        if (m_pControl != nullptr) lock = std::unique_lock(m_pControl->m_Mutex);
        ::kill(m_iProcess, SIGKILL);
    }

    CDecodeControl* m_pControl;
    QDeadlineTimer m_Deadline;
    pid_t m_iProcess = 0;
    int m_iIn = -1;
    int m_iOut = -1;
    bool m_bTimedOut = false;
    bool m_bHandOverFailed = false;
};

namespace image_decoder {

EDecodeOutcome outcomeOfStatus(int32_t status)
{
    switch (status) {
    case kNotAnImage: return EDecodeOutcome::kNotAnImage;
    case kNotAFile: return EDecodeOutcome::kNotAFile;
    case kDamaged: return EDecodeOutcome::kDamaged;
    case kTooLarge: return EDecodeOutcome::kTooLarge;
    default: return EDecodeOutcome::kUnreadable;
    }
}

// The outcome when the talk broke off: how the decoder ended says why.
EDecodeOutcome broken(CDecoderProcess& process)
{
    const EDecodeOutcome ending = process.Finish();
    return ending == EDecodeOutcome::kOk ? EDecodeOutcome::kCrashed : ending;
}

uint64_t pixelBytes(const SDecoderRecord& record) { return uint64_t(record.lineBytes) * record.height; }

// A bitmap record of plain 16-bit RGB lines that needs no turning: its lines are the picture's, in the
// other order.
bool isUprightRgb16(const SDecoderRecord& record)
{
    return IsValidBitmapRecord(record) && record.imageType == FIT_RGB16 && record.bpp == 48 &&
           uint64_t(record.lineBytes) == uint64_t(record.width) * 6 && record.orientation <= 1;
}

// The lines that follow the record, read into a picture: FreeImage's order is the bottom line first, so
// they fill it from its last line up. Empty when there is no memory or the lines did not come.
CDecodedPicture readPicture(CDecoderProcess& process, const SDecoderRecord& record)
{
    CDecodedPicture picture = CDecodedPicture::Allocate(int(record.width), int(record.height));
    if (picture.IsEmpty()) return picture;
    BYTE* bottom = reinterpret_cast<BYTE*>(picture.Pixels()) + uint64_t(record.height - 1) * record.lineBytes;
    const std::ptrdiff_t step = -std::ptrdiff_t(record.lineBytes);
    const EPixelHandOver handOver = process.TakePixels(record, bottom, step);
    const bool ok = handOver == EPixelHandOver::kTaken ||
                    (handOver == EPixelHandOver::kSend && process.ReadLines(bottom, step, record.lineBytes, record.height));
    return ok ? std::move(picture) : CDecodedPicture();
}

// A picture larger than the whole budget is too large for this machine; one that does not fit beside
// the pictures already loaded meets a lack of memory.
EDecodeOutcome refusedReservation(const CPixelBudget& budget, uint64_t bytes)
{
    return bytes > budget.Limit() ? EDecodeOutcome::kTooLarge : EDecodeOutcome::kNoMemory;
}

}  // namespace image_decoder

SDecodeResult DecodeImageFile(const QString& path, EMode mode, CPixelBudget* budget, CDecodeControl* control,
                              bool asPicture)
{
    SDecodeResult result;
    // A folder, pipe or device is refused before anything opens it: a pipe named x.jpg would block the
    // reader for ever.
    const QByteArray path8 = QFile::encodeName(path);
    struct stat info {};
    if (::stat(path8.constData(), &info) != 0 || ::access(path8.constData(), R_OK) != 0) {
        result.outcome = EDecodeOutcome::kUnreadable;
        return result;
    }
    if (!S_ISREG(info.st_mode)) {
        result.outcome = EDecodeOutcome::kNotAFile;
        return result;
    }

    const QDeadlineTimer deadline(DecodeTimeLimitMs());
    CDecoderProcess process(control, deadline);
    const uint64_t limit = budget != nullptr ? budget->Limit() : CPixelBudget::AvailableBytes();
    if (!process.Start(mode, limit + image_decoder::kDecoderOverheadBytes, path)) {
        result.outcome = control != nullptr && control->Aborted() ? EDecodeOutcome::kTimedOut : EDecodeOutcome::kNoDecoder;
        return result;
    }
    SDecoderRecord record;
    if (!process.ReadRecord(record, result.detail) || record.record != kRecordFormat) {
        result.outcome = image_decoder::broken(process);
        return result;
    }
    result.format = record.format;
    if (record.status != kOk) {
        result.outcome = image_decoder::outcomeOfStatus(record.status);
        return result;
    }
    if (mode == kModeCheck) {
        result.outcome = EDecodeOutcome::kOk;
        return result;
    }

    if (!process.ReadRecord(record, result.detail) || record.record != kRecordSize) {
        result.outcome = image_decoder::broken(process);
        return result;
    }
    if (record.status != kOk) {
        result.outcome = image_decoder::outcomeOfStatus(record.status);
        return result;
    }
    if (mode == kModeSize) {
        result.outcome = EDecodeOutcome::kOk;
        result.width = int(record.width);
        result.height = int(record.height);
        result.orientation = record.orientation;
        return result;
    }
    // With the size known, the decoder's bitmap and the program's copy are reserved before decoding.
    uint64_t reserved = 0;
    bool running = false;
    if (budget != nullptr && record.width > 0) {
        reserved = 2 * image_decoder::pixelBytes(record);
        if (!budget->Reserve(reserved, deadline)) {
            process.SendGo(false);
            result.outcome = image_decoder::refusedReservation(*budget, reserved);
            return result;
        }
        running = true;
    }
    process.SendGo(true);
    const auto release = [&](uint64_t keep) {
        if (running) budget->Release(reserved - keep, true);
        running = false;
    };

    if (!process.ReadRecord(record, result.detail) || record.record != kRecordBitmap) {
        release(0);
        result.outcome = image_decoder::broken(process);
        return result;
    }
    if (record.status != kOk) {
        release(0);
        result.outcome = image_decoder::outcomeOfStatus(record.status);
        // No bitmap: the decoder's words tell a memory limit or broken data from a file it just cannot read.
        if (result.outcome == EDecodeOutcome::kUnreadable && result.detail.contains(QLatin1String("emory")))
            result.outcome = EDecodeOutcome::kNoMemory;
        else if (result.outcome == EDecodeOutcome::kUnreadable && !result.detail.isEmpty())
            result.outcome = EDecodeOutcome::kDamaged;
        return result;
    }
    if (budget != nullptr && !running) {
        // A format that cannot read its size alone: the decoder holds its bitmap already.
        reserved = 2 * image_decoder::pixelBytes(record);
        if (!budget->Reserve(reserved, deadline)) {
            result.outcome = image_decoder::refusedReservation(*budget, reserved);
            return result;
        }
        running = true;
    } else if (budget != nullptr && 2 * image_decoder::pixelBytes(record) > reserved) {
        // More pixels than the header promised (a RAW developer's own size, a rounding of packed lines):
        // the difference is reserved as well.
        const uint64_t extra = 2 * image_decoder::pixelBytes(record) - reserved;
        if (!budget->Reserve(extra, deadline, false)) {
            release(0);
            result.outcome = image_decoder::refusedReservation(*budget, reserved + extra);
            return result;
        }
        reserved += extra;
    }
    FIBITMAP* bitmap = nullptr;
    if (asPicture && image_decoder::isUprightRgb16(record)) {
        result.picture = image_decoder::readPicture(process, record);
    } else {
        bitmap = ReadDecodedBitmap(
            record, [&process](void* data, size_t bytes) { return process.Read(data, bytes); },
            [&process, &record](BYTE* bits, unsigned pitch) { return process.TakePixels(record, bits, std::ptrdiff_t(pitch)); });
    }
    const EDecodeOutcome ending = process.Finish();
    if ((bitmap == nullptr && result.picture.IsEmpty()) || ending != EDecodeOutcome::kOk) {
        if (bitmap != nullptr) FreeImage_Unload(bitmap);
        result.picture = CDecodedPicture();
        release(0);
        result.outcome = ending != EDecodeOutcome::kOk  ? ending
                         : process.HandOverFailed()     ? EDecodeOutcome::kCrashed
                         : IsValidBitmapRecord(record) ? EDecodeOutcome::kNoMemory
                                                       : EDecodeOutcome::kDamaged;
        return result;
    }
    // The decoder's half goes back; the program's bitmap or picture keeps its half while the loader holds it.
    result.heldBytes = reserved / 2;
    release(result.heldBytes);
    result.bitmap = bitmap;
    result.outcome = EDecodeOutcome::kOk;
    return result;
}

QString DecodeOutcomeText(EDecodeOutcome outcome)
{
    const char* text = "";
    switch (outcome) {
    case EDecodeOutcome::kOk: return QString();
    case EDecodeOutcome::kNotAnImage: text = QT_TRANSLATE_NOOP("CLoadThread", "Datei ist kein Bild"); break;
    case EDecodeOutcome::kNotAFile: text = QT_TRANSLATE_NOOP("CLoadThread", "Keine gewöhnliche Datei (Ordner, Pipe oder Gerät)"); break;
    case EDecodeOutcome::kUnreadable: text = QT_TRANSLATE_NOOP("CLoadThread", "Datei kann nicht gelesen werden"); break;
    case EDecodeOutcome::kDamaged: text = QT_TRANSLATE_NOOP("CLoadThread", "Datei ist beschädigt oder unvollständig"); break;
    case EDecodeOutcome::kTooLarge: text = QT_TRANSLATE_NOOP("CLoadThread", "Bild ist zu groß"); break;
    case EDecodeOutcome::kNoMemory: text = QT_TRANSLATE_NOOP("CLoadThread", "Es steht nicht genug Arbeitsspeicher zur Verfügung."); break;
    case EDecodeOutcome::kCrashed: text = QT_TRANSLATE_NOOP("CLoadThread", "Der Bilddecoder ist an dieser Datei gescheitert"); break;
    case EDecodeOutcome::kTimedOut: text = QT_TRANSLATE_NOOP("CLoadThread", "Zeitlimit beim Lesen der Datei überschritten"); break;
    case EDecodeOutcome::kNoDecoder: text = QT_TRANSLATE_NOOP("CLoadThread", "Bilddecoder nicht gefunden"); break;
    }
    return QCoreApplication::translate("CLoadThread", text);
}
