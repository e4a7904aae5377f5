#pragma once
// Engine settings of video processing: frame number and rate, the processing flag that keeps work
// buffers between frames, the export size modulo and the progress-bar delay.
// No locks: callers change settings only while no operator runs. The start values are set by
// MP_UI_InitSettings (engine/core/settings/calc.h).

int MP_UI_GetVideoFrameNumber();
void MP_UI_SetVideoFrameNumber(int frame);  // negative → 0
float MP_UI_GetVideoFrameRate();
void MP_UI_SetVideoFrameRate(float rate);
int MP_UI_GetVideoProcessing();  // 1 while a video or a training runs: work buffers survive between frames
void MP_UI_SetVideoProcessing(int processing);
int MP_UI_GetVideoResolutionModulo();  // export sizes are rounded down to multiples of it
int MP_UI_GetProgressBarUpdateDelayTime();  // ms
void MP_UI_SetProgressBarUpdateDelayTime(int ms);  // ≤ 0 → 250; always logs the stored value
