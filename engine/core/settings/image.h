#pragma once
// Engine settings of the image, its preview and the HDR merge: screen and preview sizes, gamma,
// de-ghosting, tone-mapping and exposure options, and the zoom weight table.
// No locks: callers change settings only while no operator runs. The start values are set by
// MP_UI_InitSettings (engine/core/settings/calc.h).

int MP_UI_GetScreenWidth();
int MP_UI_GetScreenHeight();
float MP_UI_GetPreviewMegapixels();
float MP_UI_GetScalingFactor();  // (program: 1)
void MP_UI_SetScalingFactor(float factor);  // clamped to 0..1
int MP_UI_GetPreviewReduction();
// Halves width and height until each is at most 32767 and their product at most 536,870,911. For
// pictures of 500 pixels or more in either direction the preview reduction becomes the number of
// halvings as a power of two; smaller pictures (thumbnails) leave it as it is.
void MP_UI_CalcPreviewSize(int width, int height, int* previewWidth, int* previewHeight);
float MP_UI_GetGamma();
void MP_UI_SetGamma(float gamma);  // clamped to 0.01..9.99
float MP_UI_GetOptimizeLatitudeExponent();
int MP_UI_GetDeGhostLocal();
void MP_UI_SetDeGhostLocal(int on);
int MP_UI_GetDeGhostLocalMethod();
void MP_UI_SetDeGhostLocalMethod(int method);  // (program: 0); always logs
int MP_UI_GetRAWPanorama();
void MP_UI_SetRAWPanorama(int on);
int MP_UI_GetSeriesMergeOption();  // (program: 0)
void MP_UI_SetSeriesMergeOption(int option);
int MP_UI_GetHeatmapFlag();         // always 0
int MP_UI_GetDeGhostOptimizing();   // always 0
int MP_UI_GetTM3d();
void MP_UI_SetTM3d(int value);  // negative → 0
int MP_UI_GetTonemappingMultiple();
void MP_UI_SetTonemappingMultiple(int value);
int MP_UI_GetMaskGeometryMode();
void MP_UI_SetMaskGeometryMode(int mode);
int MP_UI_GetFilmTypPrePost();
void MP_UI_SetFilmTypPrePost(int value);
int MP_UI_GetExposureLatitudeOption();
void MP_UI_SetExposureLatitudeOption(int option);
int MP_UI_GetExposureEditMode();
void MP_UI_SetExposureEditMode(int mode);
// 1 when the last picture converted into RGB48 held float samples, 0 for integer samples. (program: 0)
int MP_UI_GetSourceIsFloat();
void MP_UI_SetSourceIsFloat(int isFloat);
// Level (clamped to 0..31, NaN as 0) and offset of the HDR curve builder; the merge sets 0 and 0.
float MP_UI_GetHDRCurveLevel();
void MP_UI_SetHDRCurveLevel(float level);
int MP_UI_GetHDRCurveOffset();
void MP_UI_SetHDRCurveOffset(int offset);

// Zoom weight table: 256 14-bit weights (16384 = 1.0) indexed by trunc(fraction × 255), read by the
// zoom samplers. MP_UI_CalcZoomTable fills it: 1 linear, 2 square root, 3 cube root, 4 sine, 5 sine of the
// square root, 6 sine of the cube root, any other type all 0. Logs the type when verbose.
extern int MP_zoomtable[256];
void MP_UI_CalcZoomTable(int type);
