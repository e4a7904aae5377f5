#pragma once
// The user interface's clock in milliseconds on a monotonic time line. Everything that behaves by time
// (a second press within 200 ms, key repeat every 100 ms, repaint intervals, the progress window's time
// texts) reads it here, so that a test can set the time instead of sleeping.
namespace Helper {

using ClockSource = double (*)();

// Milliseconds; only differences mean anything.
double ClockMs();

// Replaces the source (null restores the engine's high-resolution clock); returns the one before.
ClockSource SetClockSource(ClockSource source);

}  // namespace Helper
