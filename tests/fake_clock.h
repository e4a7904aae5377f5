#pragma once
// A clock the test moves by hand: installed as the user interface's clock for the life of the object.
// Time only moves forward across the whole test run, because some stamps are process-wide.
#include <atomic>

#include "gui/base/clock.h"

namespace test_clock {

inline std::atomic<double>& Now()
{
    static std::atomic<double> now{1.0e9};
    return now;
}

inline double Read() { return Now().load(); }

class FakeClock {
public:
    FakeClock() : m_Previous(Helper::SetClockSource(&Read)) { Advance(1.0e6); }
    ~FakeClock() { Helper::SetClockSource(m_Previous); }
    FakeClock(const FakeClock&) = delete;
    FakeClock& operator=(const FakeClock&) = delete;

    void Advance(double ms) { Now().store(Now().load() + ms); }

private:
    Helper::ClockSource m_Previous;
};

}  // namespace test_clock
