#pragma once
// Engine settings: process-wide variables with one-line setters and getters. The user interface pushes
// its choices in through the setters; drivers and band workers only read them, between operators
// nothing changes them. No locks: callers change settings only while no operator runs.

#define MP_CALCMODE_NONE 0
#define MP_CALCMODE_CPU 1
#define MP_CALCMODE_OPENCL_CPU 2
#define MP_CALCMODE_OPENCL_GPU 3

#define MP_SUCCESS 0
#define MP_OUTOFMEMORY -1
#define MP_ZEROPOINTER -2
#define MP_NORESOLUTION -7
#define MP_NOPATH -8

// Accent colour of the interface (0xRRGGBB).
#define MP_ACCENT_COLOR 0xFF8528

// Worker count of the band launchers, 1..64; set by the engine initialisation.
extern int MP_threadcount;

// Sets every start value of the settings below (those marked "program" keep what they hold), the
// luminance weights 0.3333 / 0.3334 / 0.3333, the alignment settings of quality level 1, the bitmap
// level count 4 and the linear zoom table. threadCount is clamped to 1..64. Prints nothing: the engine
// initialisation prints its own lines in its own order.
void MP_UI_InitSettings(int threadCount, int screenWidth, int screenHeight);

// ---- Execution and calculation

int MP_UI_GetThreadCount();
void MP_UI_SetThreadCountForTests(int count);  // clamps to 1..64 like the initialisation

// Mode choice follows the OpenCL allocation limits: 1 → processor; 2 → OpenCL on the processor when its
// limit is above 0, else processor; 3 → graphics device, else the best of the two below; any other
// value leaves the mode as it is. (program: MP_CALCMODE_NONE)
int MP_UI_GetCalcMode();
void MP_UI_SetCalcMode(int mode);
int MP_UI_GetCalcForceMode();  // (program: MP_CALCMODE_NONE)
void MP_UI_SetCalcForceMode(int mode);
// Largest single device allocation in bytes per mode 0..3 (program: 0); other modes are not checked.
double MP_UI_GetMaxMemAllocSize(int mode);
void MP_UI_SetMaxMemAllocSize(int mode, double bytes);
// Megapixels of a 6-byte-in, 6-byte-out image that fit the mode's limit.
double MP_UI_GetMaxPictureSize(int mode);
int MP_UI_GetMaxPixelPerKernelPack();  // (program: 8192)
void MP_UI_SetMaxPixelPerKernelPack(int pixels);
int MP_UI_GetCancelCalculation();
void MP_UI_SetCancelCalculation(int cancel);
int MP_UI_GetCalculationRunning();  // 1 while an HDR merge, a training or a pipeline run is in progress
void MP_UI_SetCalculationRunning(int running);
int MP_UI_GetVerbose();  // switch of the optional log lines; 1 from program start
void MP_UI_SetVerbose(int verbose);
int MP_UI_GetArtifactFilter();  // bit mask of the artefact post-filter
void MP_UI_SetArtifactFilter(int mask);
int MP_UI_GetAIDenoiseStages();  // always 0

// ---- Values that fill the operator parameter record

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

// ---- Video

int MP_UI_GetVideoFrameNumber();
void MP_UI_SetVideoFrameNumber(int frame);  // negative → 0
float MP_UI_GetVideoFrameRate();
void MP_UI_SetVideoFrameRate(float rate);
int MP_UI_GetVideoProcessing();  // 1 while a video or a training runs: work buffers survive between frames
void MP_UI_SetVideoProcessing(int processing);
int MP_UI_GetVideoResolutionModulo();  // export sizes are rounded down to multiples of it
int MP_UI_GetProgressBarUpdateDelayTime();  // ms
void MP_UI_SetProgressBarUpdateDelayTime(int ms);  // ≤ 0 → 250; always logs the stored value

// ---- Image, preview, alignment and HDR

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
int MP_UI_GetAlignMTBSize();
void MP_UI_SetAlignMTBSize(int size);  // 2, 4, 6 kept, anything else → 4; logged when verbose
// Sets the alignment settings below from a quality level 0..4 (others → 1); logs them when verbose.
void MP_UI_SetAlignQuality(int level);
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

// Alignment settings, read directly by the alignment searches and the series alignment.
extern int MP_align_mtb_size;               // bitmap levels: 2, 4 or 6
extern int MP_align_skip_on_no_change;
extern int MP_align_use_self_congruence;
extern int MP_align_pass_reduce;
extern float MP_def_pic_min_equality;
extern float MP_align_minimum_improvement;
extern float MP_def_pic_percentil_for_equal;
extern int MP_align_zoom_predict_direction;
extern float MP_align_scroll_radius;        // fraction of the mean of width and height
extern int MP_align_scroll_abtastrate;      // sampling count
extern int MP_align_scroll_idlerows;
extern int MP_align_scroll_idlecolumns;
extern int MP_align_translate_idlerows;
extern float MP_align_zoom_percent;
extern int MP_align_zoom_steps;
extern int MP_align_zoom_centersteps;
extern int MP_align_zoom_abtastrate;
extern int MP_align_zoom_centered_abtastrate;
extern float MP_align_zoom_centerspan;
extern int MP_align_zoom_smooth;
extern float MP_align_zoom_passbase;
extern int MP_align_zoom_border;
extern float MP_align_rotate_maxangle;      // degrees
extern int MP_align_rotate_anglesteps;
extern int MP_align_rotate_centersteps;
extern int MP_align_rotate_abtastrate;
extern int MP_align_rotate_centered_abtastrate;
extern float MP_align_rotate_centerspan;
extern int MP_align_rotate_singleskip;
extern int MP_align_passes;
extern float MP_align_pass_min_improvement;

// Zoom weight table: 256 14-bit weights (16384 = 1.0) indexed by trunc(fraction × 255), read by the
// zoom samplers. MP_UI_CalcZoomTable fills it: 1 linear, 2 square root, 3 cube root, 4 sine, 5 sine of the
// square root, 6 sine of the cube root, any other type all 0. Logs the type when verbose.
extern int MP_zoomtable[256];
void MP_UI_CalcZoomTable(int type);

// ---- Project and saving

int MP_UI_GetCompressionLevel();
void MP_UI_SetCompressionLevel(int level);  // clamped to 0..5
int MP_UI_GetProjectCompression();
void MP_UI_SetProjectCompression(int on);
int MP_UI_GetSaveMultithreaded();
void MP_UI_SetSaveMultithreaded(int on);
int MP_UI_GetUndoSave();
void MP_UI_SetUndoSave(int on);
int MP_UI_GetAskSaveProject();
void MP_UI_SetAskSaveProject(int on);
int MP_UI_GetLoadExposureFlag();
void MP_UI_SetLoadExposureFlag(int on);

// ---- User-interface state kept in the engine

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

// ---- Style colours (0xRRGGBB)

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
