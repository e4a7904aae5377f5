/*
 * Holds the process-wide hooks through which model code reaches the kernels, the progress display,
 * the series host and pixel memory. The runner, the host and the mode switches start on built-in
 * fallbacks, so their getters can dereference without a null check; an empty observer or failure
 * hook is skipped. One mutex guards those two functions and the mode pointers are atomic, while
 * runner and host are plain pointers, to be set while no other thread uses them.
 */
#include "model/model_services.h"
#include "model/postprocessing/render_steps.h"

#include <QCoreApplication>
#include <atomic>
#include <cstring>
#include <mutex>

#include "model/loading/image_files.h"
#include "gui/base/progress_report.h"
#include "engine/core/settings.h"
#include "engine/exec/dispatcher.h"
#include "engine/exec/opencl.h"
#include "engine/core/params.h"
#include "platform/memory.h"

namespace model_services {

class DefaultRunner final : public IKernelRunner {
public:
    int Run(const char* kernelName, int width, int height, uint16_t* source, uint16_t* destination,
            int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params, int progressSlot,
            float progressBase, float progressScale, bool upload, bool download) override
    {
        return OpenCLManager::instance()->executeKernel(kernelName, width, height, source, destination,
                                                        sourceBytesPerPixel, destinationBytesPerPixel, params,
                                                        progressSlot, progressBase, progressScale, upload,
                                                        download);
    }
    int RunDriver(const char* kernelName, int width, int height, uint16_t* source, uint16_t* destination,
                  MP_Params* params) override
    {
        // Bypasses the manager and calls the CPU routine directly, with 6 bytes per pixel on both
        // sides: three 16-bit channels.
        return MP_calcKernelCPU(kernelName, width, height, source, destination, 6, 6, params, -1, 0.0f, 0.0f);
    }
};

DefaultRunner defaultRunner;
IKernelRunner* runner = &defaultRunner;
ISeriesHost neutralHost;
ISeriesHost* host = &neutralHost;

std::mutex hookMutex;
std::function<void(int, const QString&, int)> observer;
std::function<bool(uint64_t)> allocationFailure;

void Observe(int code, const QString& text, int value)
{
    std::function<void(int, const QString&, int)> copy;
    {
        // The lock covers only the copy. The observer runs after it is released, so it may post
        // again or replace itself without deadlocking; a replaced observer can still get a call
        // already under way.
        std::lock_guard lock(hookMutex);
        copy = observer;
    }
    if (copy) copy(code, text, value);
}

}  // namespace model_services

void SetKernelRunner(IKernelRunner* runner)
{
    // Null brings the default back. The pointer is not owned, so the runner must outlive its time
    // here.
    model_services::runner = runner != nullptr ? runner : &model_services::defaultRunner;
}

IKernelRunner& KernelRunner() { return *model_services::runner; }
bool KernelRunnerIsDefault() { return model_services::runner == &model_services::defaultRunner; }

int RunModelKernel(const char* kernelName, int width, int height, uint16_t* source, uint16_t* destination,
                   MP_Params* params)
{
    // Source and destination are both three-channel 16-bit pictures. A kernel with a one-channel
    // result, such as a weight map, needs Run itself with 2 destination bytes.
    return KernelRunner().Run(kernelName, width, height, source, destination, 6, 6, params, -1, 0.0f, 0.0f, true,
                              true);
}

void InitModelParams(MP_Params& params, float previewScalingFactor)
{
    // Clears the control blocks in params.p as well, so controls have to be filled in after this
    // call.
    std::memset(&params, 0, sizeof(params));
    params.loopstep = MP_UI_GetLoopstep();
    params.previewscalingfactor = previewScalingFactor;
    params.kernel_exponent = MP_UI_GetKernelExponent();
    MP_UI_GetLuminanceWeights(&params.lumr, &params.lumg, &params.lumb);
}

void SetFlatCurve(MP_Params& params, int control)
{
    // Writes six x, y pairs into entries 0 to 11: (0, 1), (0.2, 1) and so on up to (1.0, 1), the
    // same height everywhere.
    for (int k = 0; k < 6; ++k) {
        params.p[control][2 * k] = 0.2f * float(k);
        params.p[control][2 * k + 1] = 1.0f;
    }
}

void SetPlainLayer(MP_Params& params, int control)
{
    params.p[control][0] = 0.0f;
    params.p[control][1] = 100.0f;
}

QString ModelTr(const char* context, const char* text) { return QCoreApplication::translate(context, text); }

void PostText(int code, const QString& text, int value)
{
    ProgressReport::postText(code, text, value);
    model_services::Observe(code, text, value);
}

void PostMessage(int code, const QString& text, int value, float fraction)
{
    ProgressReport::postMessage(code, text, value, fraction);
    // The fraction goes to the progress display alone; the observer cannot tell this call from
    // PostText.
    model_services::Observe(code, text, value);
}

void SetMessageObserver(std::function<void(int, const QString&, int)> observer)
{
    std::lock_guard lock(model_services::hookMutex);
    model_services::observer = std::move(observer);
}

void SetSeriesHost(ISeriesHost* host)
{
    model_services::host = host != nullptr ? host : &model_services::neutralHost;
}

ISeriesHost& SeriesHost() { return *model_services::host; }

namespace model_services {

// The byte count of a picture or map of that size, 0 when it is refused (size, failure hook).
uint64_t PixelBytes(int64_t width, int64_t height, int channels)
{
    if (!IsAcceptedImageSize(width, height) || channels < 1) return 0;
    // Two bytes per channel, counted in 64 bits: 6000 x 4000 with 3 channels gives 144,000,000.
    const uint64_t bytes = uint64_t(width) * uint64_t(height) * uint64_t(channels) * 2;
    std::lock_guard lock(hookMutex);
    // Runs with hookMutex held, so the hook must not allocate pixels, post messages or set a hook:
    // each would lock the same mutex again.
    if (allocationFailure && allocationFailure(bytes)) return 0;
    return bytes;
}

}  // namespace model_services

uint16_t* AllocPixels(int64_t width, int64_t height, int channels)
{
    const uint64_t bytes = model_services::PixelBytes(width, height, channels);
    return bytes > 0 ? static_cast<uint16_t*>(platform::allocLarge(bytes)) : nullptr;
}

uint16_t* AllocZeroedPixels(int64_t width, int64_t height, int channels)
{
    const uint64_t bytes = model_services::PixelBytes(width, height, channels);
    return bytes > 0 ? static_cast<uint16_t*>(platform::allocLargeZeroed(bytes)) : nullptr;
}

uint16_t* AllocFilledPixels(int64_t width, int64_t height, int channels, uint16_t value)
{
    const uint64_t bytes = model_services::PixelBytes(width, height, channels);
    return bytes > 0 ? static_cast<uint16_t*>(platform::allocLargeFilled16(bytes, value)) : nullptr;
}

// Takes back the blocks of the three Alloc functions, which the caller owns.
void FreePixels(void* block) { platform::freeLarge(block); }

void SetAllocationFailureHook(std::function<bool(uint64_t)> hook)
{
    std::lock_guard lock(model_services::hookMutex);
    model_services::allocationFailure = std::move(hook);
}

namespace model_services {
// The options' own switches once the application hands them over; until then these, at the options'
// start values.
bool ownPreviewMode = true;
bool ownRealTimeMode = true;
std::atomic<bool*> previewMode{&ownPreviewMode};
std::atomic<bool*> realTimeMode{&ownRealTimeMode};
}  // namespace model_services

void SetModeSwitches(bool* previewMode, bool* realTimeMode)
{
    // The caller's bools are used in place, so they must outlive their use here, and
    // SetPreviewMode writes into them. No value is carried over: a mode set earlier stays in the
    // own switch and counts again once null is passed. The two fall back independently.
    model_services::previewMode.store(previewMode != nullptr ? previewMode : &model_services::ownPreviewMode);
    model_services::realTimeMode.store(realTimeMode != nullptr ? realTimeMode : &model_services::ownRealTimeMode);
}

bool PreviewMode() { return *model_services::previewMode.load(); }
// Changes the mode for the whole process, so a caller that needs it only for one step saves the
// old value and puts it back, as MergeFrames does.
void SetPreviewMode(bool on) { *model_services::previewMode.load() = on; }
bool RealTimeMode() { return *model_services::realTimeMode.load(); }
void SetRealTimeMode(bool on) { *model_services::realTimeMode.load() = on; }
