/*
 * Holds the engine's process-wide settings behind plain get and set functions, so each setter
 * decides what is stored and most getters just read it back. State sits in three places: the
 * record S, which initialisation replaces as a whole, loose variables that mostly keep their
 * values across initialisation, and the exported alignment, thread and zoom-table globals.
 * MP_UI_InitSettings puts the starting state in place, and later setter calls change it piecemeal.
 * Device memory sizes must be stored before a calculation mode is chosen, because the choice
 * depends on them. At the end, the render-relevant part of this state is hashed into one stamp, so
 * a render can tell whether its inputs changed.
 */
#include "engine/core/codes.h"
#include "engine/core/settings/align.h"
#include "engine/core/settings/calc.h"
#include "engine/core/settings/image.h"
#include "engine/core/settings/interface.h"
#include "engine/core/settings/project.h"
#include "engine/core/settings/record.h"
#include "engine/core/settings/render_inputs.h"
#include "engine/core/settings/style.h"
#include "engine/core/settings/video.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <thread>

#include <sched.h>

namespace {

// Keeps the count in 1..64: 0 or a negative request becomes 1 and 200 becomes 64, so
// MP_threadcount starts and stays a usable worker count on each path that sets it here.
int clampThreads(int n) { return std::clamp(n, 1, 64); }

// Settings that the engine initialisation resets; the member initialisers are their start values, so
// the initialisation is one assignment of a fresh record.
struct StartSettings {
    int screenWidth = 0;
    int screenHeight = 0;

    int cancelCalculation = 0;
    int calculationRunning = 0;
    int verbose = 1;
    int artifactFilter = 0;
    int previewQuality = 0;

    // Has a getter but no setter, so it stays 1. The same goes for videoResolutionModulo,
    // previewMegapixels and optimizeLatitudeExponent, which keep the values written in this
    // record.
    int loopstep = 1;
    float kernelExponent = 4.0f;
    float unitKernelMultiplier = 0.5f;
    float sampleRate = 0.65f;
    int panoramaMode = 0;

    int videoFrameNumber = 0;
    float videoFrameRate = 30.0f;
    int videoProcessing = 0;
    int videoResolutionModulo = 2;
    int progressBarUpdateDelay = 250;  // ms

    float previewMegapixels = 1.0f;
    int previewReduction = 1;
    float gamma = 2.2f;
    float optimizeLatitudeExponent = 1.7f;
    int deGhostLocal = 1;
    int rawPanorama = 0;
    int sourceIsFloat = 0;
    float hdrCurveLevel = 0.0f;
    int hdrCurveOffset = 0;
    int tm3d = 0;
    int tonemappingMultiple = 0;
    int maskGeometryMode = 0;
    int filmTypPrePost = 1;
    int exposureLatitudeOption = 1;
    int exposureEditMode = 0;

    int compressionLevel = 1;
    int projectCompression = 1;
    int saveMultithreaded = 1;
    int undoSave = 1;
    int askSaveProject = 1;
    int loadExposureFlag = 0;

    int displayQuality = 0;
    int radiusDisplay = 0;
    int pointSize = 4;
    int sliderAnimation = 0;
    int batchMode = 0;
    int stencilActive = 1;
    int selectivePainterActive = 0;
    int toolWindowOpen = 0;
    int resetConfirm = 1;
    int protectDefault = 0;
    int thumbnailState = 0;

    int backgroundColor = 0x2E2E2E;
};

// The initialisers are constants, so the record holds its start values before any code runs, and
// getters called ahead of MP_UI_InitSettings already return them. Its members are all four-byte
// ints and floats, which leaves no padding between them; the stamp relies on that when it hashes
// the record as raw bytes.
StartSettings S;

// Settings the initialisation leaves alone: they hold their program-start value until a setter runs.
int calcMode = MP_CALCMODE_NONE;
int calcForceMode = MP_CALCMODE_NONE;
// A value above 0 also marks the device of that mode as present; MP_UI_SetCalcMode tests it before
// accepting an OpenCL mode.
double maxMemAllocSize[4] = {0.0, 0.0, 0.0, 0.0};  // bytes per calculation mode
int maxPixelPerKernelPack = 8192;
float tmEdgeProtectExp = 1.0f;
float tmEdgeProtectMul = 0.0f;
float animCount = 0.0f;
float videoDuration = 0.0f;
float scalingFactor = 1.0f;
int deGhostLocalMethod = 0;
int seriesMergeOption = 0;
float radiusDisplayValue = 1.0f;
float sliderAnimationTime = 0.0f;
int escapePressed = 0;
int colorModuleActive = 0;
int painterWindowOpen = 0;
float thumbnailProgress = 0.0f;
float thumbnailTime = 0.0f;
float progress = 0.0f;
int lightColor = 0x2E2E2E;
int baseColor = 0x5E5E5E;
int greyColor = 0x8F8F8F;

// Luminance weights: program start is the Rec. 709 set, the initialisation sets equal thirds.
float lumWeights[3] = {0.2125f, 0.7154f, 0.0721f};

// Float setters store only finite values: NaN or an infinity from a damaged settings file or a caller
// keeps the previous value (an infinite weight or radius would reach the operators as NaN).
void keepFinite(float& stored, float value)
{
    if (std::isfinite(value))
        stored = value;
}

// Alignment settings per quality level 0..4.
struct AlignLevel {
    float scrollRadius;
    float zoomPercent;
    int zoomSteps;
    int zoomCenterSteps;
    int samplingRate;  // zoom and rotation comparisons, off-centre and centred alike
    float rotateMaxAngle;
    int rotateAngleSteps;
    int rotateCenterSteps;
    int passes;
    int scrollIdleRows;
    int translateIdleRows;
};

// The row index is the quality level, and the values are matched to the AlignLevel members by
// position, so reordering members means reordering each row. Level 1, for example, gives a scroll
// radius of 0.10, 20 zoom steps and 5 passes; level 4 gives 0.30, 360 and 7.
constexpr AlignLevel kAlignLevels[5] = {
    {0.06f, 0.08f, 10, 2, 80, 4.0f, 8, 1, 4, 20, 20},
    {0.10f, 0.10f, 20, 3, 100, 5.0f, 10, 2, 5, 30, 30},
    {0.16f, 0.12f, 30, 4, 100, 6.0f, 12, 3, 6, 40, 60},
    {0.24f, 0.15f, 40, 5, 100, 7.0f, 14, 4, 7, 50, 90},
    {0.30f, 0.20f, 360, 7, 200, 8.0f, 325, 7, 7, 70, 120},
};

// Rewrites the complete set of alignment globals except MP_align_mtb_size, including those that
// are equal at every level, so nothing from an earlier level survives a change. The level indexes
// the table without a check and must be 0..4; MP_UI_SetAlignQuality ensures that, and the other
// callers pass 1.
void applyAlignLevel(int level)
{
    const AlignLevel& q = kAlignLevels[level];
    MP_align_skip_on_no_change = 1;
    MP_align_use_self_congruence = 0;
    MP_align_pass_reduce = 0;
    MP_def_pic_min_equality = 0.5f;
    MP_align_minimum_improvement = 0.001f;
    MP_def_pic_percentil_for_equal = 0.99f;
    MP_align_zoom_predict_direction = 0;
    MP_align_scroll_radius = q.scrollRadius;
    MP_align_scroll_abtastrate = 37;
    MP_align_scroll_idlerows = q.scrollIdleRows;
    MP_align_scroll_idlecolumns = 2147483647;
    MP_align_translate_idlerows = q.translateIdleRows;
    MP_align_zoom_percent = q.zoomPercent;
    MP_align_zoom_steps = q.zoomSteps;
    MP_align_zoom_centersteps = q.zoomCenterSteps;
    MP_align_zoom_abtastrate = q.samplingRate;
    MP_align_zoom_centered_abtastrate = q.samplingRate;
    MP_align_zoom_centerspan = 1.0f;
    MP_align_zoom_smooth = 1;
    MP_align_zoom_passbase = 1.0f;
    MP_align_zoom_border = 0;
    MP_align_rotate_maxangle = q.rotateMaxAngle;
    MP_align_rotate_anglesteps = q.rotateAngleSteps;
    MP_align_rotate_centersteps = q.rotateCenterSteps;
    MP_align_rotate_abtastrate = q.samplingRate;
    MP_align_rotate_centered_abtastrate = q.samplingRate;
    MP_align_rotate_centerspan = 1.0f;
    MP_align_rotate_singleskip = 1;
    MP_align_passes = q.passes;
    MP_align_pass_min_improvement = 0.002f;
}

// Runs the function during static initialisation, so the alignment globals hold level 1 even if
// MP_UI_InitSettings is never called. The globals are defined further down without initialisers:
// they are zeroed before this runs and not touched afterwards. Giving one of them a start value
// computed at run time would overwrite what was set here, since such initialisers run in order of
// definition.
[[maybe_unused]] const bool alignProgramStart = (applyAlignLevel(1), true);

// Fills 256 entries that map a position i / 255 to a value in 14-bit fixed point, 0..16384. Types
// 1 to 6 choose the curve: linear, square root, roughly cube root, sine, and sine of the two
// roots. The root and sine curves are built symmetrically around the middle, which is why distance
// m and sign s are split. Index 64 gives 4112 with type 1, but 2410 with type 2, which is steeper
// near the middle and flatter at the ends. An unknown type fills the table with zeros.
void fillZoomTable(int type)
{
    const float pi = 3.1415927f;
    for (int i = 0; i < 256; ++i) {
        const float a = static_cast<float>(i) / 255.0f;
        const float b = a - 0.5f;
        const float m = 2.0f * std::fabs(b);
        const float s = b > 0.0f ? 1.0f : (b < 0.0f ? -1.0f : 0.0f);
        float t;
        switch (type) {
        case 1: t = a; break;
        case 2: t = (s * std::sqrt(m) + 1.0f) / 2.0f; break;
        case 3: t = (s * std::pow(m, 0.333f) + 1.0f) / 2.0f; break;
        case 4: t = (std::sin(pi * b) + 1.0f) / 2.0f; break;
        case 5: t = (std::sin(s * std::sqrt(m) * pi / 2.0f) + 1.0f) / 2.0f; break;
        case 6: t = (std::sin(s * std::pow(m, 0.333f) * pi / 2.0f) + 1.0f) / 2.0f; break;
        default: t = 0.0f; break;
        }
        // Rounding in the sine and power functions may leave t slightly outside 0..1; the clamp
        // keeps entries within 0..16384 for code that uses them as fixed-point factors.
        t = std::clamp(t, 0.0f, 1.0f);
        MP_zoomtable[i] = static_cast<int>(t * 16384.0f);
    }
}

int channel(int rgb, int shift) { return (rgb >> shift) & 0xFF; }
// Each part must already be 0..255: a larger one would spill its upper bits into the neighbouring
// channel. The callers below therefore cap their results or compute values that cannot exceed the
// range.
int packRgb(int r, int g, int b) { return (r << 16) | (g << 8) | b; }

}  // namespace

// Set from the processor count at program start, so the value is usable before initialisation.
// This works during static initialisation because MP_UI_GetProcessorCount reads no other variable
// of the program.
int MP_threadcount = clampThreads(MP_UI_GetProcessorCount());

int MP_align_mtb_size = 4;
int MP_align_skip_on_no_change;
int MP_align_use_self_congruence;
int MP_align_pass_reduce;
float MP_def_pic_min_equality;
float MP_align_minimum_improvement;
float MP_def_pic_percentil_for_equal;
int MP_align_zoom_predict_direction;
float MP_align_scroll_radius;
int MP_align_scroll_abtastrate;
int MP_align_scroll_idlerows;
int MP_align_scroll_idlecolumns;
int MP_align_translate_idlerows;
float MP_align_zoom_percent;
int MP_align_zoom_steps;
int MP_align_zoom_centersteps;
int MP_align_zoom_abtastrate;
int MP_align_zoom_centered_abtastrate;
float MP_align_zoom_centerspan;
int MP_align_zoom_smooth;
float MP_align_zoom_passbase;
int MP_align_zoom_border;
float MP_align_rotate_maxangle;
int MP_align_rotate_anglesteps;
int MP_align_rotate_centersteps;
int MP_align_rotate_abtastrate;
int MP_align_rotate_centered_abtastrate;
float MP_align_rotate_centerspan;
int MP_align_rotate_singleskip;
int MP_align_passes;
float MP_align_pass_min_improvement;

int MP_zoomtable[256];

// Can be called again to return to the start state, but calculation mode, device memory sizes,
// progress and the other loose settings above keep their values; only the luminance weights among
// them are reset. The requested thread count can lower the number of threads but not raise it
// above the available processors: 16 requested on 8 processors gives 8.
void MP_UI_InitSettings(int threadCount, int screenWidth, int screenHeight)
{
    MP_threadcount = clampThreads(std::min(threadCount, MP_UI_GetProcessorCount()));
    // Must come before the screen size is stored, because it replaces the whole record and would
    // set both sizes back to 0.
    S = StartSettings{};
    S.screenWidth = screenWidth;
    S.screenHeight = screenHeight;
    lumWeights[0] = 0.3333f;
    lumWeights[1] = 0.3334f;
    lumWeights[2] = 0.3333f;
    MP_align_mtb_size = 4;
    // The internal functions are called here instead of MP_UI_SetAlignQuality and
    // MP_UI_CalcZoomTable because those print when verbose is on, and the fresh record has just
    // switched it on.
    applyAlignLevel(1);
    fillZoomTable(1);
}

// ---- Execution and calculation

int MP_UI_GetProcessorCount()
{
    // The processors of the calling thread's affinity mask (taskset, a container's CPU set, a CI runner's
    // share), which is what the threads it starts inherit; every processor of the machine only when the
    // mask cannot be read.
    cpu_set_t mask;
    CPU_ZERO(&mask);
    // Process id 0 means the calling thread. The call fails when the kernel's mask is larger than
    // cpu_set_t, and the function then goes on to the fallback below.
    if (sched_getaffinity(0, sizeof(mask), &mask) == 0) {
        const int count = CPU_COUNT(&mask);
        if (count > 0)
            return count;
    }
    // hardware_concurrency may return 0 when the number is unknown, hence the minimum of 1.
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

int MP_UI_GetThreadCount() { return MP_threadcount; }
// Unlike initialisation, this does not limit the count to the available processors, so 8 threads
// can be forced on a machine with 2; only the range 1..64 applies.
void MP_UI_SetThreadCountForTests(int count) { MP_threadcount = clampThreads(count); }

int MP_UI_GetCalcMode() { return calcMode; }
// Stores the best available mode at or below the request: GPU falls back to the OpenCL CPU device,
// and that to the plain CPU path. With a GPU size of 0 and an OpenCL CPU size of 2e9, a GPU
// request stores MP_CALCMODE_OPENCL_CPU. The choice is made once, from the sizes known at that
// moment; storing a size later does not revisit it. An unknown mode leaves the current one
// unchanged.
void MP_UI_SetCalcMode(int mode)
{
    const bool cpuDevice = maxMemAllocSize[MP_CALCMODE_OPENCL_CPU] > 0.0;
    const bool gpuDevice = maxMemAllocSize[MP_CALCMODE_OPENCL_GPU] > 0.0;
    switch (mode) {
    case MP_CALCMODE_CPU:
        calcMode = MP_CALCMODE_CPU;
        break;
    case MP_CALCMODE_OPENCL_CPU:
        calcMode = cpuDevice ? MP_CALCMODE_OPENCL_CPU : MP_CALCMODE_CPU;
        break;
    case MP_CALCMODE_OPENCL_GPU:
        calcMode = gpuDevice ? MP_CALCMODE_OPENCL_GPU : (cpuDevice ? MP_CALCMODE_OPENCL_CPU : MP_CALCMODE_CPU);
        break;
    default:
        break;
    }
}
int MP_UI_GetCalcForceMode() { return calcForceMode; }
void MP_UI_SetCalcForceMode(int mode) { calcForceMode = mode; }
double MP_UI_GetMaxMemAllocSize(int mode) { return maxMemAllocSize[mode]; }
void MP_UI_SetMaxMemAllocSize(int mode, double bytes)
{
    if (std::isfinite(bytes))
        maxMemAllocSize[mode] = bytes;
}
// Turns the byte limit into millions of 12-byte units: 1.2e9 bytes gives 100.
double MP_UI_GetMaxPictureSize(int mode) { return maxMemAllocSize[mode] / 12.0 / 1000000.0; }
int MP_UI_GetMaxPixelPerKernelPack() { return maxPixelPerKernelPack; }
void MP_UI_SetMaxPixelPerKernelPack(int pixels) { maxPixelPerKernelPack = pixels; }
int MP_UI_GetCancelCalculation() { return S.cancelCalculation; }
void MP_UI_SetCancelCalculation(int cancel) { S.cancelCalculation = cancel; }
int MP_UI_GetCalculationRunning() { return S.calculationRunning; }
void MP_UI_SetCalculationRunning(int running) { S.calculationRunning = running; }
int MP_UI_GetVerbose() { return S.verbose; }
void MP_UI_SetVerbose(int verbose) { S.verbose = verbose; }
int MP_UI_GetArtifactFilter() { return S.artifactFilter; }
void MP_UI_SetArtifactFilter(int mask) { S.artifactFilter = mask; }
int MP_UI_GetPreviewQuality() { return S.previewQuality; }
// Any non-zero value is stored as 1, so two callers switching it on with different numbers leave
// the same record, and the render inputs stamp does not change between them.
void MP_UI_SetPreviewQuality(int on) { S.previewQuality = on != 0 ? 1 : 0; }
int MP_UI_GetAIDenoiseStages() { return 0; }

// ---- Values that fill the operator parameter record

int MP_UI_GetLoopstep() { return S.loopstep; }
float MP_UI_GetKernelExponent() { return S.kernelExponent; }
void MP_UI_SetKernelExponent(float exponent) { keepFinite(S.kernelExponent, exponent); }
float MP_UI_GetUnitKernelMultiplier() { return S.unitKernelMultiplier; }
void MP_UI_SetUnitKernelMultiplier(float multiplier) { keepFinite(S.unitKernelMultiplier, multiplier); }
float MP_UI_GetSampleRate() { return S.sampleRate; }
void MP_UI_SetSampleRate(float rate) { keepFinite(S.sampleRate, rate); }

// Scales the weights to a sum of 1, so 2, 1, 1 is stored as 0.5, 0.25, 0.25. The sum is tested as
// well because three finite values can still add up to infinity, and dividing by that would turn
// the weights into zeros. When the sum is zero or negative, the weights are stored unscaled. A
// rejected call changes none of the three.
void MP_UI_SetLuminanceWeights(float r, float g, float b)
{
    const float s = r + g + b;
    if (!std::isfinite(r) || !std::isfinite(g) || !std::isfinite(b) || !std::isfinite(s))
        return;
    if (s > 0.0f) {
        r /= s;
        g /= s;
        b /= s;
    }
    lumWeights[0] = r;
    lumWeights[1] = g;
    lumWeights[2] = b;
}

void MP_UI_GetLuminanceWeights(float* r, float* g, float* b)
{
    if (r)
        *r = lumWeights[0];
    if (g)
        *g = lumWeights[1];
    if (b)
        *b = lumWeights[2];
}

// Derives both stored values from one input, so they change together or not at all. An input of 0
// gives multiplier 0 and exponent 1.0, the program-start pair; an input of 1 gives multiplier 1
// and exponent 0.3.
void MP_UI_SetTMEdgeProtect(float value)
{
    if (!std::isfinite(value))
        return;
    tmEdgeProtectMul = value;
    tmEdgeProtectExp = 1.0f - 0.7f * std::pow(value, 0.4f);
}
float MP_UI_GetTMEdgeProtectExp() { return tmEdgeProtectExp; }
float MP_UI_GetTMEdgeProtectMul() { return tmEdgeProtectMul; }
int MP_UI_GetPanoramaMode() { return S.panoramaMode; }
void MP_UI_SetPanoramaMode(int mode) { S.panoramaMode = mode; }
float MP_UI_GetAnimCount() { return animCount; }
void MP_UI_SetAnimCount(float count) { keepFinite(animCount, count); }
float MP_UI_GetVideoPosInSeconds()
{
    // The rate setter accepts any finite number, including 0, so the divisor gets a lower bound
    // here. Frame 90 at 30 frames per second gives 3 seconds.
    return static_cast<float>(S.videoFrameNumber) / std::max(S.videoFrameRate, 0.001f);
}
float MP_UI_GetVideoDuration() { return videoDuration; }
void MP_UI_SetVideoDuration(float seconds) { keepFinite(videoDuration, seconds); }

// Compares only the longer sides, whichever direction they lie in: 4000 x 3000 to 1000 x 800 gives
// 0.25.
float MP_UI_CalcFitRatio(int w, int h, int tw, int th)
{
    const int from = std::max(w, h);
    if (from <= 0)
        return 1.0f;  // no source size: leave the scale neutral instead of dividing by zero
    return static_cast<float>(std::max(tw, th)) / static_cast<float>(from);
}

// ---- Video

int MP_UI_GetVideoFrameNumber() { return S.videoFrameNumber; }
void MP_UI_SetVideoFrameNumber(int frame) { S.videoFrameNumber = std::max(frame, 0); }
float MP_UI_GetVideoFrameRate() { return S.videoFrameRate; }
void MP_UI_SetVideoFrameRate(float rate) { keepFinite(S.videoFrameRate, rate); }
int MP_UI_GetVideoProcessing() { return S.videoProcessing; }
void MP_UI_SetVideoProcessing(int processing) { S.videoProcessing = processing; }
int MP_UI_GetVideoResolutionModulo() { return S.videoResolutionModulo; }
int MP_UI_GetProgressBarUpdateDelayTime() { return S.progressBarUpdateDelay; }
void MP_UI_SetProgressBarUpdateDelayTime(int ms)
{
    // Zero or a negative delay restores the 250 ms start value instead of being stored; the line
    // printed below shows the value in effect, not the one passed.
    S.progressBarUpdateDelay = ms <= 0 ? 250 : ms;
    std::printf("MP_UI_SetProgressBarUpdateDelayTime(%d) \r\n", S.progressBarUpdateDelay);
}

// ---- Image, preview, alignment and HDR

int MP_UI_GetScreenWidth() { return S.screenWidth; }
int MP_UI_GetScreenHeight() { return S.screenHeight; }
float MP_UI_GetPreviewMegapixels() { return S.previewMegapixels; }
float MP_UI_GetScalingFactor() { return scalingFactor; }
void MP_UI_SetScalingFactor(float factor)
{
    if (std::isfinite(factor))
        scalingFactor = std::clamp(factor, 0.0f, 1.0f);
}
int MP_UI_GetPreviewReduction() { return S.previewReduction; }

// Halves both sides until the image fits the limits and records the total reduction factor for
// MP_UI_GetPreviewReduction. For 40000 x 20000 one step is enough: 20000 x 10000, factor 2.
// Halving is integer division, so an odd side loses its remainder. The factor is stored even when
// both out-pointers are null.
void MP_UI_CalcPreviewSize(int width, int height, int* previewWidth, int* previewHeight)
{
    // An image with both sides under 500 does not count: it leaves the recorded factor alone, so
    // sizing a small picture does not disturb the factor belonging to the last large one.
    const bool counts = width >= 500 || height >= 500;
    int reduction = counts ? 1 : S.previewReduction;
    // 32767 is the largest side and 2^29 - 1 the largest pixel count the views can hold.
    while (width > 32767 || height > 32767 || static_cast<double>(width) * static_cast<double>(height) > 536870911.0) {
        width /= 2;
        height /= 2;
        if (counts)
            reduction *= 2;
    }
    S.previewReduction = reduction;
    if (previewWidth)
        *previewWidth = width;
    if (previewHeight)
        *previewHeight = height;
}

float MP_UI_GetGamma() { return S.gamma; }
void MP_UI_SetGamma(float gamma)
{
    // The lower bound keeps gamma above zero; NaN and infinities leave the previous value. The
    // result is the exponent the engine's gamma table is built with.
    if (std::isfinite(gamma))
        S.gamma = std::clamp(gamma, 0.01f, 9.99f);
}
float MP_UI_GetOptimizeLatitudeExponent() { return S.optimizeLatitudeExponent; }
int MP_UI_GetAlignMTBSize() { return MP_align_mtb_size; }
// Accepts 2, 4 and 6; anything else becomes 4. The size is independent of the quality level:
// MP_UI_SetAlignQuality prints it but does not change it, while initialisation sets it back to 4.
void MP_UI_SetAlignMTBSize(int size)
{
    MP_align_mtb_size = (size == 2 || size == 4 || size == 6) ? size : 4;
    if (S.verbose)
        std::printf("MP_UI_SetAlignMTBSize: %d\r\n", MP_align_mtb_size);
}

// An out-of-range level selects level 1, not the nearest end of the range, so 7 gives level 1 and
// not 4. The values are applied before the verbose test; the printout reads them back from the
// globals and so shows what is in effect.
void MP_UI_SetAlignQuality(int level)
{
    if (level < 0 || level > 4)
        level = 1;
    applyAlignLevel(level);
    if (!S.verbose)
        return;
    const char* rule = "----------------------------------------- \r\n";
    std::printf("%s", rule);
    std::printf("Align Quality: %d\r\n", level);
    std::printf("%s", rule);
    std::printf("MP_align_mtb_size              : %d\r\n", MP_align_mtb_size);
    std::printf("MP_align_skip_on_no_change     : %d\r\n", MP_align_skip_on_no_change);
    std::printf("MP_align_use_self_congruence   : %d\r\n", MP_align_use_self_congruence);
    std::printf("MP_align_pass_reduce           : %d\r\n", MP_align_pass_reduce);
    std::printf("\r\n");
    std::printf("MP_def_pic_min_equality        : %f\r\n", MP_def_pic_min_equality);
    std::printf("MP_align_minimum_improvement   : %f\r\n", MP_align_minimum_improvement);
    std::printf("MP_def_pic_percentil_for_equal : %f\r\n", MP_def_pic_percentil_for_equal);
    std::printf("\r\n");
    std::printf("MP_align_zoom_predict_direction: %d\r\n", MP_align_zoom_predict_direction);
    std::printf("\r\n");
    std::printf("MP_align_scroll_radius         : %f\r\n", MP_align_scroll_radius);
    std::printf("MP_align_scroll_abtastrate     : %d\r\n", MP_align_scroll_abtastrate);
    std::printf("\r\n");
    std::printf("MP_align_zoom_percent          : %f\r\n", MP_align_zoom_percent);
    std::printf("MP_align_zoom_steps            : %d\r\n", MP_align_zoom_steps);
    std::printf("MP_align_zoom_centersteps      : %d\r\n", MP_align_zoom_centersteps);
    std::printf("MP_align_zoom_abtastrate       : %d\r\n", MP_align_zoom_abtastrate);
    std::printf("MP_align_zoom_centerspan       : %f\r\n", MP_align_zoom_centerspan);
    std::printf("\r\n");
    std::printf("MP_align_rotate_maxangle       : %f\r\n", MP_align_rotate_maxangle);
    std::printf("MP_align_rotate_anglesteps     : %d\r\n", MP_align_rotate_anglesteps);
    std::printf("MP_align_rotate_centersteps    : %d\r\n", MP_align_rotate_centersteps);
    std::printf("MP_align_rotate_abtastrate     : %d\r\n", MP_align_rotate_abtastrate);
    std::printf("MP_align_rotate_centerspan     : %f\r\n", MP_align_rotate_centerspan);
    std::printf("MP_align_rotate_singleskip     : %d\r\n", MP_align_rotate_singleskip);
    std::printf("%s", rule);
}

int MP_UI_GetDeGhostLocal() { return S.deGhostLocal; }
void MP_UI_SetDeGhostLocal(int on) { S.deGhostLocal = on; }
int MP_UI_GetDeGhostLocalMethod() { return deGhostLocalMethod; }
void MP_UI_SetDeGhostLocalMethod(int method)
{
    deGhostLocalMethod = method;
    std::printf("DeGhostLocalMethod: %d\n", method);
}
int MP_UI_GetRAWPanorama() { return S.rawPanorama; }
void MP_UI_SetRAWPanorama(int on) { S.rawPanorama = on; }
int MP_UI_GetSeriesMergeOption() { return seriesMergeOption; }
void MP_UI_SetSeriesMergeOption(int option) { seriesMergeOption = option; }
int MP_UI_GetHeatmapFlag() { return 0; }
int MP_UI_GetDeGhostOptimizing() { return 0; }
int MP_UI_GetTM3d() { return S.tm3d; }
void MP_UI_SetTM3d(int value) { S.tm3d = std::max(value, 0); }
int MP_UI_GetTonemappingMultiple() { return S.tonemappingMultiple; }
void MP_UI_SetTonemappingMultiple(int value) { S.tonemappingMultiple = value; }
int MP_UI_GetMaskGeometryMode() { return S.maskGeometryMode; }
void MP_UI_SetMaskGeometryMode(int mode) { S.maskGeometryMode = mode; }
int MP_UI_GetFilmTypPrePost() { return S.filmTypPrePost; }
void MP_UI_SetFilmTypPrePost(int value) { S.filmTypPrePost = value; }
int MP_UI_GetExposureLatitudeOption() { return S.exposureLatitudeOption; }
void MP_UI_SetExposureLatitudeOption(int option) { S.exposureLatitudeOption = option; }
int MP_UI_GetExposureEditMode() { return S.exposureEditMode; }
void MP_UI_SetExposureEditMode(int mode) { S.exposureEditMode = mode; }
int MP_UI_GetSourceIsFloat() { return S.sourceIsFloat; }
void MP_UI_SetSourceIsFloat(int isFloat) { S.sourceIsFloat = isFloat; }
float MP_UI_GetHDRCurveLevel() { return S.hdrCurveLevel; }
// Differs from the other float setters: NaN resets the level to 0, and infinities end up at 0 or
// 31. NaN needs its own test because std::clamp returns it unchanged, as all its comparisons with
// the limits are false.
void MP_UI_SetHDRCurveLevel(float level) { S.hdrCurveLevel = std::isnan(level) ? 0.0f : std::clamp(level, 0.0f, 31.0f); }
int MP_UI_GetHDRCurveOffset() { return S.hdrCurveOffset; }
void MP_UI_SetHDRCurveOffset(int offset) { S.hdrCurveOffset = offset; }

void MP_UI_CalcZoomTable(int type)
{
    fillZoomTable(type);
    if (S.verbose)
        std::printf("MP_UI_CalcZoomTable: %d\r\n", type);
}

// ---- Project and saving

int MP_UI_GetCompressionLevel() { return S.compressionLevel; }
// Out-of-range levels move to the nearest end, so 9 is stored as 5.
void MP_UI_SetCompressionLevel(int level) { S.compressionLevel = std::clamp(level, 0, 5); }
int MP_UI_GetProjectCompression() { return S.projectCompression; }
void MP_UI_SetProjectCompression(int on) { S.projectCompression = on; }
int MP_UI_GetSaveMultithreaded() { return S.saveMultithreaded; }
void MP_UI_SetSaveMultithreaded(int on) { S.saveMultithreaded = on; }
int MP_UI_GetUndoSave() { return S.undoSave; }
void MP_UI_SetUndoSave(int on) { S.undoSave = on; }
int MP_UI_GetAskSaveProject() { return S.askSaveProject; }
void MP_UI_SetAskSaveProject(int on) { S.askSaveProject = on; }
int MP_UI_GetLoadExposureFlag() { return S.loadExposureFlag; }
void MP_UI_SetLoadExposureFlag(int on) { S.loadExposureFlag = on; }

// ---- User-interface state kept in the engine

int MP_UI_GetDisplayQuality() { return S.displayQuality; }
void MP_UI_SetDisplayQuality(int quality) { S.displayQuality = quality; }
int MP_UI_GetRadiusDisplay() { return S.radiusDisplay; }
void MP_UI_SetRadiusDisplay(int on) { S.radiusDisplay = on; }
float MP_UI_GetRadiusDisplayValue() { return radiusDisplayValue; }
void MP_UI_SetRadiusDisplayValue(float radius) { keepFinite(radiusDisplayValue, radius); }
int MP_UI_GetPointSize() { return S.pointSize; }
void MP_UI_SetPointSize(int size) { S.pointSize = size; }
int MP_UI_GetSliderAnimation() { return S.sliderAnimation; }
void MP_UI_SetSliderAnimation(int on) { S.sliderAnimation = on; }
float MP_UI_GetSliderAnimationTime() { return sliderAnimationTime; }
void MP_UI_SetSliderAnimationTime(float ms) { keepFinite(sliderAnimationTime, ms); }
int MP_UI_GetEscapePressed() { return escapePressed; }
void MP_UI_SetEscapePressed(int pressed) { escapePressed = pressed; }
int MP_UI_GetBatchMode() { return S.batchMode; }
void MP_UI_SetBatchMode(int on) { S.batchMode = on; }
int MP_UI_GetStencilActive() { return S.stencilActive; }
void MP_UI_SetStencilActive(int on) { S.stencilActive = on; }
int MP_UI_GetSelectivePainterActive() { return S.selectivePainterActive; }
void MP_UI_SetSelectivePainterActive(int on) { S.selectivePainterActive = on; }
int MP_UI_GetColorModuleActive() { return colorModuleActive; }
void MP_UI_SetColorModuleActive(int on) { colorModuleActive = on; }
int MP_UI_GetPainterWindowOpen() { return painterWindowOpen; }
void MP_UI_SetPainterWindowOpen(int open) { painterWindowOpen = open; }
int MP_UI_GetToolWindowOpen() { return S.toolWindowOpen; }
void MP_UI_SetToolWindowOpen(int open) { S.toolWindowOpen = open; }
int MP_UI_GetResetConfirm() { return S.resetConfirm; }
void MP_UI_SetResetConfirm(int on) { S.resetConfirm = on; }
int MP_UI_GetProtectDefault() { return S.protectDefault; }
void MP_UI_SetProtectDefault(int on) { S.protectDefault = on; }
int MP_UI_GetThumbnailState() { return S.thumbnailState; }
void MP_UI_SetThumbnailState(int state) { S.thumbnailState = state; }
float MP_UI_GetThumbnailProgress() { return thumbnailProgress; }
void MP_UI_SetThumbnailProgress(float fraction) { keepFinite(thumbnailProgress, fraction); }
float MP_UI_GetThumbnailTime() { return thumbnailTime; }
void MP_UI_SetThumbnailTime(float ms) { keepFinite(thumbnailTime, ms); }

// Progress only moves forward: after 0.4, a report of 0.3 is ignored, so steps reporting out of
// order do not make the value jump back. MP_UI_ResetProgress must be called before a new run,
// since otherwise smaller values have no effect; initialisation does not reset it.
void MP_UI_SetProgress(float fraction)
{
    if (!std::isfinite(fraction))
        return;
    fraction = std::clamp(fraction, 0.0f, 1.0f);
    if (fraction > progress)
        progress = fraction;
}
float MP_UI_GetProgress() { return std::clamp(progress, 0.0f, 1.0f); }
void MP_UI_ResetProgress() { progress = 0.0f; }

// ---- Style colours

int MP_UI_GetBackgroundColor() { return S.backgroundColor; }
void MP_UI_SetBackgroundColor(int rgb) { S.backgroundColor = rgb; }
int MP_UI_GetLightColor() { return lightColor; }
void MP_UI_SetLightColor(int rgb) { lightColor = rgb; }
int MP_UI_GetBaseColor() { return baseColor; }
void MP_UI_SetBaseColor(int rgb) { baseColor = rgb; }
void MP_UI_SetGreyColor(int rgb) { greyColor = rgb; }

// Kinds 0, 2 and 3 return the stored grey at 50, 150 and 300 percent; any other kind returns it
// unchanged. For the start value 0x8F8F8F each channel is 143, which gives 71, 214 and, capped
// from 429, 255.
int MP_UI_GetGreyColor(int kind)
{
    int percent;
    switch (kind) {
    case 0: percent = 50; break;
    case 2: percent = 150; break;
    case 3: percent = 300; break;
    default: return greyColor;
    }
    int c[3];
    // The shift 16 - 8 * k runs through 16, 8 and 0, so c holds red, green and blue in the order
    // packRgb expects. The two functions below use the same scheme.
    for (int k = 0; k < 3; ++k) {
        c[k] = std::min(channel(greyColor, 16 - 8 * k) * percent / 100, 255);
    }
    return packRgb(c[0], c[1], c[2]);
}

int MP_UI_GetButtonColor()
{
    int c[3];
    // Mixes three parts background with seven parts accent. A background channel of 46 and an
    // accent channel of 200 give (138 + 1400) / 10 = 153. A weighted mean of two values in 0..255
    // stays in that range, so no cap is needed.
    for (int k = 0; k < 3; ++k)
        c[k] = (channel(S.backgroundColor, 16 - 8 * k) * 3 + channel(MP_ACCENT_COLOR, 16 - 8 * k) * 7) / 10;
    return packRgb(c[0], c[1], c[2]);
}

// Scales a lifted and halved form of the background, not the colour itself, so 100 percent does
// not return the background. A channel of 46 becomes (46 + 60) * 50 / 100 = 53 first; 200 percent
// then gives 106, and 500 percent gives 265, capped to 255. The lift of 60 lets even a black
// background yield a visible grey.
int MP_UI_GetScaledBackgroundColor(int percent)
{
    const int p = std::clamp(percent, 0, 1000);
    int c[3];
    for (int k = 0; k < 3; ++k) {
        const int v = ((channel(S.backgroundColor, 16 - 8 * k) + 60) * 50 / 100) * p / 100;
        c[k] = std::clamp(v, 0, 255);
    }
    return packRgb(c[0], c[1], c[2]);
}

// ---- Render inputs stamp

namespace {

// Stands in for changes the stamp cannot see by itself: each MP_UI_TouchRenderInputs call raises
// it, and it is mixed into the hash. Initialisation does not set it back.
uint64_t renderInputsTouches = 0;

// FNV-1a over the bytes, with unsigned wrap-around as part of the method. The incoming h carries
// the state of earlier calls, so the result depends on the order in which values are mixed.
uint64_t mixBytes(uint64_t h, const void* data, size_t bytes)
{
    const auto* b = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < bytes; ++i)
        h = (h ^ b[i]) * 1099511628211ull;
    return h;
}

// Hashes the object representation, so T must have no padding bytes, whose content is unspecified,
// and no pointers to the real data. Taking the value by reference keeps an array whole: lumWeights
// enters with all 12 bytes rather than as a pointer.
template <typename T>
uint64_t mixValue(uint64_t h, const T& value)
{
    return mixBytes(h, &value, sizeof(value));
}

}  // namespace

void MP_UI_TouchRenderInputs() { ++renderInputsTouches; }

// Equal settings give equal stamps, so a caller can compare the result with an earlier one to see
// whether anything mixed in here has changed. The neutral fields are zeroed in a copy, which
// leaves S untouched. A new member of the record enters the stamp automatically and must be zeroed
// here if it does not affect pixels; a new variable outside the record needs its own mixValue
// line, or a touch whenever it changes.
uint64_t MP_UI_GetRenderInputsStamp()
{
    // The whole start record except the switches that change around every run without touching a pixel.
    StartSettings read = S;
    read.cancelCalculation = 0;
    read.calculationRunning = 0;
    read.verbose = 0;
    read.progressBarUpdateDelay = 0;
    // A browser's thumbnail state reaches the pixels only through the optimizer's denoise, which works on
    // the image before the stack's operators, and the render hashes that image: the kept steps of the
    // operators stay valid across the browser's renders and the render after it.
    read.thumbnailState = 0;
    uint64_t h = mixValue(14695981039346656037ull, read);
    h = mixValue(h, renderInputsTouches);
    h = mixValue(h, MP_threadcount);
    h = mixValue(h, calcMode);
    h = mixValue(h, calcForceMode);
    h = mixValue(h, maxPixelPerKernelPack);
    h = mixValue(h, tmEdgeProtectExp);
    h = mixValue(h, tmEdgeProtectMul);
    h = mixValue(h, animCount);
    h = mixValue(h, videoDuration);
    h = mixValue(h, scalingFactor);
    h = mixValue(h, radiusDisplayValue);
    h = mixValue(h, colorModuleActive);
    h = mixValue(h, painterWindowOpen);
    h = mixValue(h, lumWeights);
    return h;
}
