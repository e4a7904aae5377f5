#pragma once
// Engine settings of execution and calculation: worker count, calculation mode and device limits,
// cancel and running flags, log switch and the artefact post-filter mask. The user interface pushes
// its choices in through the setters; drivers and band workers only read them.
// No locks: callers change settings only while no operator runs. MP_UI_InitSettings below sets the
// start values of every topic's settings.

#define MP_CALCMODE_NONE 0
#define MP_CALCMODE_CPU 1
#define MP_CALCMODE_OPENCL_CPU 2
#define MP_CALCMODE_OPENCL_GPU 3

// Worker count of the band launchers, 1..64; set by the engine initialisation, and before it the number
// of processors the process may run on.
extern int MP_threadcount;

// Processors the calling thread may run on (its affinity mask), at least 1.
int MP_UI_GetProcessorCount();

// Sets every start value of the settings below (those marked "program" keep what they hold), the
// luminance weights 0.3333 / 0.3334 / 0.3333, the alignment settings of quality level 1, the bitmap
// level count 4 and the linear zoom table. threadCount is capped by the processors the process may run on
// (MP_UI_GetProcessorCount) and clamped to 1..64. Prints nothing: the engine
// initialisation prints its own lines in its own order.
void MP_UI_InitSettings(int threadCount, int screenWidth, int screenHeight);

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
// 1 while a run draws only a preview of the view: operators whose exact form takes seconds at their largest
// settings may then use a faster form whose picture stays close to the exact one. 0 for every picture that is
// kept (saves, batch runs, video frames) and the start value; any value but 0 sets 1.
int MP_UI_GetPreviewQuality();
void MP_UI_SetPreviewQuality(int on);
int MP_UI_GetAIDenoiseStages();  // always 0
