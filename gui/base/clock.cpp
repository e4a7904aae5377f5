#include "gui/base/clock.h"

#include <atomic>

#include "engine/core/mathutil.h"

namespace Helper {

namespace clock_source {

// ms since the counter's own origin: the engine's stamps are nanosecond ticks.
double EngineMs() { return MP_GetElapsedTime(0.0); }

std::atomic<ClockSource> source{&EngineMs};

}  // namespace clock_source

double ClockMs() { return clock_source::source.load(std::memory_order_acquire)(); }

ClockSource SetClockSource(ClockSource source)
{
    return clock_source::source.exchange(source != nullptr ? source : &clock_source::EngineMs);
}

}  // namespace Helper
