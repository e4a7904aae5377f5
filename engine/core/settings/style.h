#pragma once
// The style colours of the interface (0xRRGGBB) and the accent colour.
// No locks: callers change settings only while no operator runs. The start values are set by
// MP_UI_InitSettings (engine/core/settings/calc.h).

// Accent colour of the interface (0xRRGGBB).
#define MP_ACCENT_COLOR 0xFF8528

int MP_UI_GetBackgroundColor();
void MP_UI_SetBackgroundColor(int rgb);
int MP_UI_GetLightColor();  // (program: 0x2E2E2E)
void MP_UI_SetLightColor(int rgb);
int MP_UI_GetBaseColor();  // (program: 0x5E5E5E)
void MP_UI_SetBaseColor(int rgb);
void MP_UI_SetGreyColor(int rgb);  // (program: 0x8F8F8F)
// kind 0: half; 2: ×1.5; 3: ×3 (each channel capped at 255); any other kind: the grey colour itself.
int MP_UI_GetGreyColor(int kind);
// Per channel (background × 3 + accent × 7) / 10.
int MP_UI_GetButtonColor();
// Per channel ((c + 60) × 50 / 100) × percent / 100, percent clamped to 0..1000, result capped at 255.
int MP_UI_GetScaledBackgroundColor(int percent);
