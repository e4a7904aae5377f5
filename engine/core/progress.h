#pragma once
// Engine progress. The application installs one hook at start (its progress service's engine callback);
// the engine never links against the user interface, it only calls the hook.
//
// The progress target is where the operator being run reports: a stage code of the progress service
// (-1 for none), a base and a scale. The processor dispatcher stores them before it calls a driver; the
// driver reports base + scale * f with f running from 0 to 1 over its work. Drivers that chain other
// drivers may narrow the target (divide the scale by their steps, advance the base after each step).
// No locks: one operator runs at a time and only its driving thread touches these.

extern int MP_progress_code;     // stage code, -1 for none
extern float MP_progress_base;   // start of the operator's share of the progress range
extern float MP_progress_scale;  // width of that share

// (stage code, overall fraction 0..1). Called on the thread that drives the operator.
typedef void (*MP_ProgressHook)(int code, float fraction);

// Installs the hook (null removes it). Returns the hook installed before.
MP_ProgressHook MP_SetProgressHook(MP_ProgressHook hook);
MP_ProgressHook MP_GetProgressHook();

void MP_SetProgressTarget(int code, float base, float scale);

// Raises the engine's monotonic progress fraction to `fraction`, then passes (code, fraction) to the hook,
// whatever the code (the hook decides what a code of -1 means).
void MP_EngineProgress(int code, float fraction);

// Reports `done` (0..1 of the current operator's work) as base + scale * done for the current stage code.
void MP_ReportProgress(float done);
