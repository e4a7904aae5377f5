#pragma once
// What the image model needs from outside itself, each behind one small seam so that the model runs
// without a window and tests can watch it:
//   - the kernel runner: every engine operator the model runs goes through it (default: the OpenCL
//     manager's executeKernel, which picks processor or device);
//   - messages: every progress text the model posts goes through PostText/PostMessage to the active
//     progress, and to an observer when one is set;
//   - the series host: the main window's few answers and reactions (video state, change marking,
//     statistics, correction frames, the RAW adjust record); without one, the neutral answers;
//   - picture memory: every picture and map comes from AllocPixels, which refuses sizes above the
//     loaders' cap and can be made to fail by a test hook;
//   - the preview-mode and real-time flags of the options singleton.
#include <QString>
#include <cstdint>
#include <functional>

struct MP_Params;
struct SRawModuleData;

// ---- Kernel runner

class IKernelRunner {
public:
    virtual ~IKernelRunner() = default;
    // The arguments of OpenCLManager::executeKernel; returns its error code.
    virtual int Run(const char* kernelName, int width, int height, uint16_t* source, uint16_t* destination,
                    int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params, int progressSlot,
                    float progressBase, float progressScale, bool upload, bool download) = 0;
    // An operator's processor driver called directly, never through the run-kernel operation (no device,
    // no neutral-control skip): the protect masks run so. A runner that does not override it gets the
    // call through Run.
    virtual int RunDriver(const char* kernelName, int width, int height, uint16_t* source, uint16_t* destination,
                          MP_Params* params)
    {
        return Run(kernelName, width, height, source, destination, 6, 6, params, -1, 0.0f, 0.0f, true, true);
    }
};

// Null restores the default runner. The runner is not owned.
void SetKernelRunner(IKernelRunner* runner);
IKernelRunner& KernelRunner();
// The model's operator call: 6 bytes per pixel in and out, no progress slot, upload and download on.
int RunModelKernel(const char* kernelName, int width, int height, uint16_t* source, uint16_t* destination,
                   MP_Params* params);

// A zero-filled record headed with loop step, preview scaling factor, kernel exponent and the engine's
// luminance weights.
void InitModelParams(MP_Params& params, float previewScalingFactor);
// Control block value: params.p[control][element].
void SetFlatCurve(MP_Params& params, int control);   // six knots at height 1
void SetPlainLayer(MP_Params& params, int control);  // blend mode 0, opacity 100

// ---- Messages

// Translated text of the model (QCoreApplication::translate with the context).
QString ModelTr(const char* context, const char* text);
// Posts through HDRProgressThread and tells the observer.
void PostText(int code, const QString& text, int value);
void PostMessage(int code, const QString& text, int value, float fraction);
// Observer of every posted text (code, text, value); null removes it. Called on the posting thread.
void SetMessageObserver(std::function<void(int, const QString&, int)> observer);

// ---- Series host

struct SCorrectionFrame {
    const uint16_t* pixels = nullptr;  // 16-bit RGB
    int width = 0;
    int height = 0;
};

// The selective painter's masks and images as its paint data block holds them (width x height each; a
// null entry where the painter holds none). The buffers stay the painter's: work on them changes them.
struct SPainterBuffers {
    static constexpr int kCount = 12;
    int width = 0;
    int height = 0;
    uint16_t* masks[kCount] = {};   // 16-bit grey
    uint16_t* images[kCount] = {};  // 16-bit RGB
};

class ISeriesHost {
public:
    virtual ~ISeriesHost() = default;
    virtual bool VideoIsLoaded() const { return false; }
    // Copies the RAW adjust window's record; false when there is no RAW adjust window.
    virtual bool RawAdjustData(SRawModuleData* data) const { return false; }
    // The change marking of a merge: save action enabled, change counter, timeline labels, title.
    virtual void MarkChanged() {}
    virtual void ApplyPendingFitToScreen() {}
    virtual void RefreshCompareDock() {}
    // Index of the exposure dock's weight preset, -1 without an exposure dock.
    virtual int ExposureWeightPreset() const { return -1; }
    virtual bool HasStatistics() const { return false; }
    virtual void AddStatistic(const QString& key, int64_t amount) {}
    virtual QString ImportApplication() const { return QString(); }
    virtual bool IsFilterPluginMode() const { return false; }
    virtual SCorrectionFrame DarkFrame() const { return {}; }
    virtual SCorrectionFrame FlatFrame() const { return {}; }
    // The options window's "gamma/view" check box.
    virtual bool GammaView() const { return false; }
    // The selective painter's buffers; false without a painter.
    virtual bool PainterBuffers(SPainterBuffers* buffers) const { return false; }
};

// Null restores the neutral host. Not owned.
void SetSeriesHost(ISeriesHost* host);
ISeriesHost& SeriesHost();

// ---- Picture memory

// width x height x channels 16-bit values, uninitialised; null when a side is not positive, the size is
// above the loaders' cap (2^29 - 1 pixels), the failure hook refuses or the system has no memory.
uint16_t* AllocPixels(int64_t width, int64_t height, int channels);
// As AllocPixels, every value 0; the pages of a large block take memory only where they are written.
uint16_t* AllocZeroedPixels(int64_t width, int64_t height, int channels);
// As AllocPixels, every value `value`; a large block takes memory only where it is written.
uint16_t* AllocFilledPixels(int64_t width, int64_t height, int channels, uint16_t value);
void FreePixels(void* block);
// Test hook: called with the byte count of every request; returning true makes it fail.
void SetAllocationFailureHook(std::function<bool(uint64_t)> hook);

// ---- Options flags

// The options' preview and real-time switches, handed over by the application (null: the model's own).
void SetModeSwitches(bool* previewMode, bool* realTimeMode);
bool PreviewMode();
void SetPreviewMode(bool on);
bool RealTimeMode();
void SetRealTimeMode(bool on);
