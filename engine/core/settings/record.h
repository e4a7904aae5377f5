#pragma once
// Engine settings that fill the operator parameter record (loop step, kernel shape, luminance
// weights, panorama mode, animation and video position).
// No locks: callers change settings only while no operator runs. The start values are set by
// MP_UI_InitSettings (engine/core/settings/calc.h).

int MP_UI_GetLoopstep();  // always 1
float MP_UI_GetKernelExponent();
void MP_UI_SetKernelExponent(float exponent);
float MP_UI_GetUnitKernelMultiplier();
void MP_UI_SetUnitKernelMultiplier(float multiplier);
float MP_UI_GetSampleRate();
void MP_UI_SetSampleRate(float rate);
// Luminance weights (red, green, blue). The setter divides by their sum when the sum is above 0 and
// stores them as given otherwise. Null out-pointers are skipped.
void MP_UI_SetLuminanceWeights(float r, float g, float b);
void MP_UI_GetLuminanceWeights(float* r, float* g, float* b);
// Edge protection of tone mapping: value is stored as the multiplier, 1 - 0.7 * value^0.4 as the exponent.
// (program: exponent 1, multiplier 0)
void MP_UI_SetTMEdgeProtect(float value);
float MP_UI_GetTMEdgeProtectExp();
float MP_UI_GetTMEdgeProtectMul();
int MP_UI_GetPanoramaMode();  // workers wrap x around when set
void MP_UI_SetPanoramaMode(int mode);
float MP_UI_GetAnimCount();  // (program: 0)
void MP_UI_SetAnimCount(float count);
float MP_UI_GetVideoPosInSeconds();  // frame number / frame rate, the rate taken as at least 0.001
float MP_UI_GetVideoDuration();      // seconds (program: 0)
void MP_UI_SetVideoDuration(float seconds);
// max(tw, th) / max(w, h) in float; 1 when w and h are both ≤ 0.
float MP_UI_CalcFitRatio(int w, int h, int tw, int th);
