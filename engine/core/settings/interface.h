#pragma once
// User-interface state kept in the engine: display quality, radius display, open tool windows, batch
// and escape flags, thumbnail state, and the monotonic progress fraction.
// No locks: callers change settings only while no operator runs. The start values are set by
// MP_UI_InitSettings (engine/core/settings/calc.h).

int MP_UI_GetDisplayQuality();
void MP_UI_SetDisplayQuality(int quality);
int MP_UI_GetRadiusDisplay();
void MP_UI_SetRadiusDisplay(int on);
float MP_UI_GetRadiusDisplayValue();  // (program: 1)
void MP_UI_SetRadiusDisplayValue(float radius);
int MP_UI_GetPointSize();
void MP_UI_SetPointSize(int size);
int MP_UI_GetSliderAnimation();
void MP_UI_SetSliderAnimation(int on);
float MP_UI_GetSliderAnimationTime();  // ms of the last sweep step (program: 0)
void MP_UI_SetSliderAnimationTime(float ms);
int MP_UI_GetEscapePressed();  // (program: 0)
void MP_UI_SetEscapePressed(int pressed);
int MP_UI_GetBatchMode();
void MP_UI_SetBatchMode(int on);
int MP_UI_GetStencilActive();
void MP_UI_SetStencilActive(int on);
int MP_UI_GetSelectivePainterActive();
void MP_UI_SetSelectivePainterActive(int on);
int MP_UI_GetColorModuleActive();  // (program: 0)
void MP_UI_SetColorModuleActive(int on);
int MP_UI_GetPainterWindowOpen();  // (program: 0)
void MP_UI_SetPainterWindowOpen(int open);
int MP_UI_GetToolWindowOpen();
void MP_UI_SetToolWindowOpen(int open);
int MP_UI_GetResetConfirm();
void MP_UI_SetResetConfirm(int on);
int MP_UI_GetProtectDefault();
void MP_UI_SetProtectDefault(int on);
int MP_UI_GetThumbnailState();  // 0 none, 1 previews being created, 2 gallery being built
void MP_UI_SetThumbnailState(int state);
float MP_UI_GetThumbnailProgress();  // 0..1 (program: 0)
void MP_UI_SetThumbnailProgress(float fraction);
float MP_UI_GetThumbnailTime();  // ms (program: 0)
void MP_UI_SetThumbnailTime(float ms);

// Monotonic progress fraction: the setter clamps to 0..1 and keeps only a larger value.
void MP_UI_SetProgress(float fraction);
float MP_UI_GetProgress();
void MP_UI_ResetProgress();
