#pragma once
// A disk that runs full, for tests of writers: for the life of the scope no regular file of this process
// can grow past the given number of bytes (the file-size resource limit). A write that would pass it
// writes what fits and the next fails, as on a disk with that much room left; 0 bytes is a full disk on
// which files can still be created. Every library's writes meet it, not only the program's own.
#include <csignal>
#include <cstdint>
#include <sys/resource.h>

namespace test_support {

class DiskRoom {
public:
    explicit DiskRoom(int64_t bytes)
    {
        // Without this the kernel ends the process at the limit instead of failing the write.
        m_OldHandler = std::signal(SIGXFSZ, SIG_IGN);
        m_bHeld = getrlimit(RLIMIT_FSIZE, &m_Old) == 0;
        if (!m_bHeld) return;
        rlimit limit = m_Old;
        limit.rlim_cur = rlim_t(bytes);
        m_bHeld = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~DiskRoom()
    {
        if (m_bHeld) setrlimit(RLIMIT_FSIZE, &m_Old);
        std::signal(SIGXFSZ, m_OldHandler);
    }
    DiskRoom(const DiskRoom&) = delete;
    DiskRoom& operator=(const DiskRoom&) = delete;
    bool IsHeld() const { return m_bHeld; }

private:
    rlimit m_Old{};
    bool m_bHeld = false;
    void (*m_OldHandler)(int) = SIG_DFL;
};

}  // namespace test_support
