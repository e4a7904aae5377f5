/*
 * Points descriptor 1 at a file and later back. The duplicate of the earlier target sits in one
 * process-wide variable, which also tells whether a redirection is active; both switches flush
 * first.
 */
#include "platform/outputredirect.h"

#include <cstdio>
#include <fcntl.h>
#include <iostream>
#include <unistd.h>

namespace platform {

namespace outputredirect {
// Duplicate of descriptor 1 as it was before the redirection; -1 while none is active.
int g_savedStdout = -1;

void flushAll()
{
    std::cout.flush();
    std::fflush(stdout);
}
}  // namespace outputredirect

bool redirectStandardOutput(const char* path)
{
    restoreStandardOutput();
    if (path == nullptr || *path == '\0') return false;
    const int file = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file < 0) return false;
    // Text still buffered belongs to the earlier target.
    outputredirect::flushAll();
    // The duplicate closes on exec; descriptor 1 itself, set by dup2, does not, so child programs
    // inherit only the file.
    const int saved = ::fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 0);
    if (saved < 0 || ::dup2(file, STDOUT_FILENO) < 0) {
        if (saved >= 0) ::close(saved);
        ::close(file);
        return false;
    }
    ::close(file);
    outputredirect::g_savedStdout = saved;
    return true;
}

void restoreStandardOutput()
{
    if (outputredirect::g_savedStdout < 0) return;
    outputredirect::flushAll();
    ::dup2(outputredirect::g_savedStdout, STDOUT_FILENO);
    ::close(outputredirect::g_savedStdout);
    outputredirect::g_savedStdout = -1;
}

bool isStandardOutputRedirected() { return outputredirect::g_savedStdout >= 0; }

}  // namespace platform
