// ImageDecoder: decodes one image file for the program, in a process of its own, so that a decoder that
// crashes, runs away or eats memory on a hostile file costs only this process. The program reads the
// records of model/loading/decoder_protocol.h from its output.
//
//   ImageDecoder <mode> <address space limit in bytes, 0: none> <processor seconds, 0: none> <path>
//
// Exit codes: 0 done; 1 the program went away; 2 wrong arguments; 3 (kExitDamaged) the lines of an
// announced picture broke off at damaged data.

#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "model/loading/decoder_protocol.h"
#include "tools/image_decoder/decode.h"

namespace {

bool writeAll(const void* data, size_t bytes)
{
    const char* p = static_cast<const char*>(data);
    while (bytes > 0) {
        const ssize_t n = ::write(STDOUT_FILENO, p, bytes);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        bytes -= size_t(n);
    }
    return true;
}

// The program's one-byte answer; 0 at the end of the input.
char readAnswer()
{
    char answer = 0;
    for (;;) {
        const ssize_t n = ::read(STDIN_FILENO, &answer, 1);
        if (n < 0 && errno == EINTR) continue;
        return n == 1 ? answer : char(0);
    }
}

bool waitForGo() { return readAnswer() == decoder_protocol::kGo; }

// kTaken, or a program that gave up: the pixels are not written.
bool pixelsTaken() { return readAnswer() != decoder_protocol::kSend; }

void limit(int resource, rlim_t value)
{
    const rlimit bound{value, value};
    ::setrlimit(resource, &bound);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 6) {
        std::fprintf(stderr, "usage: ImageDecoder <mode> <address space bytes> <processor seconds> <threads> <path>\n");
        return 2;
    }
    const int mode = std::atoi(argv[1]);
    const unsigned long long addressSpace = std::strtoull(argv[2], nullptr, 10);
    const unsigned long long seconds = std::strtoull(argv[3], nullptr, 10);
    const unsigned long threads = std::strtoul(argv[4], nullptr, 10);
    if (mode < decoder_protocol::kModeCheck || mode > decoder_protocol::kModeBrowse) return 2;

    // Whatever the program left open besides the two pipes and the error output goes first.
    ::close_range(3, ~0u, 0);
    // Ends with the thread that started it; writes into a pipe nobody reads end it instead of stopping it.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    std::signal(SIGPIPE, SIG_IGN);
    if (addressSpace > 0) limit(RLIMIT_AS, rlim_t(addressSpace));
    if (seconds > 0) limit(RLIMIT_CPU, rlim_t(seconds));
    limit(RLIMIT_CORE, 0);
    limit(RLIMIT_FSIZE, 0);  // the decoder writes no file

    InstallDecoderMessageHandlers();
    SDecoderIO io{writeAll, waitForGo, pixelsTaken, unsigned(std::min(threads, 64ul))};
    return DecodeImageFile(mode, argv[5], io);
}
