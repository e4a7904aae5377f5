#pragma once
// How long a call takes, in three clocks: the processor time of the calling thread and of the whole process,
// which other programs on a busy machine do not stretch, and the wall time. A call that must be quick is
// checked on processor time with the bound it must keep; the wall clock only catches a call that blocks (a
// pipe waiting for a writer), with a bound far above any scheduling delay.
#include <QElapsedTimer>
#include <ctime>

namespace test_support {

class CWorkClock {
public:
    static constexpr qint64 kBlockedMs = 20000;

    CWorkClock() : m_StartCpu(Ms(CLOCK_THREAD_CPUTIME_ID)), m_StartProcessCpu(Ms(CLOCK_PROCESS_CPUTIME_ID)) { m_Wall.start(); }

    // Processor time of this thread since construction.
    qint64 CpuMs() const { return Ms(CLOCK_THREAD_CPUTIME_ID) - m_StartCpu; }
    qint64 WallMs() const { return m_Wall.elapsed(); }
    // For work spread over the task pool: within the limit when either the wall time (a quiet machine, many
    // workers) or the processor time of all threads together (a busy machine) stays below it.
    bool WorkWithinMs(qint64 limitMs) const
    {
        return m_Wall.elapsed() < limitMs || Ms(CLOCK_PROCESS_CPUTIME_ID) - m_StartProcessCpu < limitMs;
    }

private:
    static qint64 Ms(clockid_t clock)
    {
        timespec t{};
        clock_gettime(clock, &t);
        return qint64(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
    }

    qint64 m_StartCpu;
    qint64 m_StartProcessCpu;
    QElapsedTimer m_Wall;
};

}  // namespace test_support
