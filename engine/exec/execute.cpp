// The run-kernel operation: the one entry through which every image operator runs. It completes the
// record's run-time fields, skips neutral operators, chooses the processor or an OpenCL device, runs the
// whole image or 500-row stripes on the device, repeats a failed device run on the processor and logs
// the time taken.
//
// The device image chain: a whole-image run with a clear download flag leaves its result in the device's
// output buffer, and the buffers swap roles, so that the next run (clear upload flag) starts from it
// without a transfer. The manager records whether the device really holds such an image (chain_valid,
// with its mode and byte size). Whenever a run cannot continue the chain on the device (processor run,
// stripes, a failed or cancelled run, another size or device), the pending image is read back into the
// run's source first, and a device run whose upload flag is clear uploads whenever the device does not
// hold the image. The caller's promise "the device holds my source" is thus checked, never trusted blind.

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>

#include "engine/core/buffers.h"
#include "engine/core/codes.h"
#include "engine/core/curves.h"
#include "engine/core/mathutil.h"
#include "engine/core/params.h"
#include "engine/core/progress.h"
#include "engine/core/settings/calc.h"
#include "engine/core/settings/interface.h"
#include "engine/core/settings/record.h"
#include "engine/core/runlock.h"
#include "engine/core/settings.h"
#include "engine/exec/control_traits.h"
#include "engine/exec/dispatcher.h"
#include "engine/exec/opencl.h"
#include "engine/exec/traits.h"

namespace execute {

// Largest image (width × height) run on a device: beyond it 12 bytes per pixel exceed 2^33 and the
// kernels' 32-bit indexes would overflow.
constexpr int64_t kMaxDevicePixels = 715827881;
constexpr int kStripeRows = MP_KERNELSTRIPE_HEIGHT;
// Half a stripe: the rows added to the border in the stripe memory estimate.
constexpr int kHalfStripe = 250;
// Share of a mode's allocation limit that a whole-image run may fill.
constexpr double kWholeShare = 0.9;
constexpr float kLoopstepScale = 17.5f;
// Kernel reach beyond which a footprint means nothing (the table is zero above 500 rows); bounds the
// stripe buffers against an absurd unit multiplier.
constexpr int kMaxBorder = 1 << 20;
constexpr size_t kRecordBytes = sizeof(MP_Params);
static_assert(kRecordBytes == 13776);

struct Name {
    char text[256];
    explicit Name(const char* kernelName)
    {
        text[0] = '\0';
        if (kernelName) {
            std::strncpy(text, kernelName, sizeof(text) - 1);
            text[sizeof(text) - 1] = '\0';
        }
    }
};

uint64_t imageBytes(int width, int height, int bytesPerPixel)
{
    if (width <= 0 || height <= 0 || bytesPerPixel <= 0)
        return 0;
    return static_cast<uint64_t>(width) * static_cast<uint64_t>(height) * static_cast<uint64_t>(bytesPerPixel);
}

// A destination that must equal the source (skipped operator, name without a driver, cancelled device
// run): copied when they are different buffers of the same layout.
void copySource(const unsigned short* source, unsigned short* destination, int width, int height,
                int sourceBytesPerPixel, int destinationBytesPerPixel)
{
    if (source && destination && source != destination && sourceBytesPerPixel == destinationBytesPerPixel) {
        const uint64_t bytes = imageBytes(width, height, sourceBytesPerPixel);
        if (bytes > 0)
            std::memmove(destination, source, bytes);
    }
}

// Border rows multiplied by the unit multiplier, truncated and raised to at least 1.
int scaledBorder(int border, float unitMultiplier)
{
    const float scaled = static_cast<float>(border) * unitMultiplier;
    if (!(scaled >= 1.0f))
        return 1;
    return scaled >= static_cast<float>(kMaxBorder) ? kMaxBorder : static_cast<int>(scaled);
}

// Sets the engine's mode for a run needing `bytes` in one device allocation and returns it: the device
// with room for it (the graphics device before the OpenCL processor device), the processor for kernels
// that must run there and for images beyond the device pixel bound; a forced mode replaces the choice
// within the same limits.
int chooseMode(const char* name, int64_t pixels, double bytes)
{
    MP_UI_SetCalcMode(MP_CALCMODE_CPU);
    const bool processorOnly = MP_isForceCPUKernel(name) != 0;
    const bool fits = pixels > 0 && pixels <= kMaxDevicePixels;
    if (fits && !processorOnly) {
        if (MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU) > bytes)
            MP_UI_SetCalcMode(MP_CALCMODE_OPENCL_CPU);
        if (MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU) > bytes)
            MP_UI_SetCalcMode(MP_CALCMODE_OPENCL_GPU);
    }
    const int forced = MP_UI_GetCalcForceMode();
    if (forced != MP_CALCMODE_NONE && !processorOnly && (fits || forced == MP_CALCMODE_CPU))
        MP_UI_SetCalcMode(forced);
    return MP_UI_GetCalcMode();
}

bool deviceMode(int mode) { return mode == MP_CALCMODE_OPENCL_CPU || mode == MP_CALCMODE_OPENCL_GPU; }

// Progress after a stripe or a pack: posted for a stage code of 0 or more, always raised in the engine.
void reportProgress(int slot, float fraction)
{
    if (slot >= 0)
        MP_EngineProgress(slot, fraction);
    else
        MP_UI_SetProgress(fraction);
}

}  // namespace execute

void OpenCLManager::releaseEvents()
{
    if (clReleaseEvent) {
        for (cl_event event : wait_events)
            if (event)
                clReleaseEvent(event);
        for (cl_event event : kernel_events)
            if (event)
                clReleaseEvent(event);
    }
    wait_events.clear();
    kernel_events.clear();
}

void OpenCLManager::releaseImageBuffers()
{
    for (int i = 0; i < 2; ++i) {
        if (image_buffers[i] && clReleaseMemObject) {
            err = clReleaseMemObject(image_buffers[i]);
            checkErr(err, "clReleaseMemObject");
        }
        image_buffers[i] = nullptr;
        buffer_bytes[i] = 0;
    }
    chain_valid = false;
}

bool OpenCLManager::enqueueUpload(cl_command_queue queue, cl_mem buffer, uint64_t bytes, const void* host)
{
    cl_event event = nullptr;
    const cl_int err = clEnqueueWriteBuffer(queue, buffer, CL_FALSE, 0, bytes, host, 0, nullptr, &event);
    if (!checkErr(err, "clEnqueueWriteBuffer"))
        return false;
    wait_events.append(event);
    return true;
}

bool OpenCLManager::setImageKernelArgs(cl_kernel kernel, int width, int height, cl_mem input, cl_mem output,
                                       cl_mem record)
{
    const cl_uint sizeX = static_cast<cl_uint>(width);
    const cl_uint sizeY = static_cast<cl_uint>(height);
    bool ok = checkErr(clSetKernelArg(kernel, 0, sizeof(sizeX), &sizeX), "clSetKernelArg");
    ok = checkErr(clSetKernelArg(kernel, 1, sizeof(sizeY), &sizeY), "clSetKernelArg") && ok;
    ok = checkErr(clSetKernelArg(kernel, 2, sizeof(cl_mem), &input), "clSetKernelArg") && ok;
    ok = checkErr(clSetKernelArg(kernel, 3, sizeof(cl_mem), &output), "clSetKernelArg") && ok;
    ok = checkErr(clSetKernelArg(kernel, 4, sizeof(cl_mem), &record), "clSetKernelArg") && ok;
    return ok;
}

bool OpenCLManager::fetchPendingImage(unsigned short* host, uint64_t bytes)
{
    const bool pending = chain_valid && host && bytes > 0 && buffer_bytes[input_index] == bytes
                         && image_buffers[input_index] && queueFor(chain_mode);
    chain_valid = false;
    if (!pending)
        return false;
    err = clEnqueueReadBuffer(queueFor(chain_mode), image_buffers[input_index], CL_TRUE, 0, bytes, host, 0, nullptr,
                              nullptr);
    return checkErr(err, "clEnqueueReadBuffer");
}

int OpenCLManager::runOnProcessor(const char* name, int width, int height, unsigned short* source,
                                  unsigned short* destination, int sourceBytesPerPixel,
                                  int destinationBytesPerPixel, MP_Params* params, int progressSlot,
                                  float progressBase, float progressScale, bool upload)
{
    // The processor works on host memory: a source that only the device holds comes home first.
    if (!upload && chain_valid)
        fetchPendingImage(source, execute::imageBytes(width, height, sourceBytesPerPixel));
    chain_valid = false;

    MP_UI_SetCalcMode(MP_CALCMODE_CPU);
    if (params) {
        params->unit_kernel_multiplier = MP_UI_GetUnitKernelMultiplier();
        calcKernelWidths(execute::scaledBorder(MP_getKernelBorder(name, params), params->unit_kernel_multiplier),
                         params);
    }
    const int result = MP_calcKernelCPU(name, width, height, source, destination, sourceBytesPerPixel,
                                        destinationBytesPerPixel, params, progressSlot, progressBase,
                                        progressScale);
    // A name without a driver runs nothing: its destination is its source, as for a skipped operator.
    if (result == MP_SUCCESS && !MP_FindKernelDriver(name))
        execute::copySource(source, destination, width, height, sourceBytesPerPixel, destinationBytesPerPixel);
    // A cancelled run leaves the operator unapplied, as on the device: 0, and the destination gets the source
    // rather than the rows the driver wrote before the cancel.
    if (result == MP_CANCELLED) {
        execute::copySource(source, destination, width, height, sourceBytesPerPixel, destinationBytesPerPixel);
        return 0;
    }
    return result;
}

// The whole run holds the engine run lock (engine/core/runlock.h). Failures on the device are
// MP_DEVICEFAILED (engine/core/codes.h) and send the run to the processor, whose result (MP_OUTOFMEMORY,
// MP_ZEROPOINTER) is returned; a cancelled run returns 0 with the source in the destination on both paths.
int OpenCLManager::executeKernel(const char* kernelName, int width, int height, unsigned short* source,
                                 unsigned short* destination, int sourceBytesPerPixel,
                                 int destinationBytesPerPixel, MP_Params* params, int progressSlot,
                                 float progressBase, float progressScale, bool upload, bool download)
{
    const MP_EngineRunLock run;
    if (MP_UI_GetCancelCalculation())
        return 0;
    const double start = MP_GetTimeStamp();
    const execute::Name copy(kernelName);
    const char* name = copy.text;
    if (!params || !source || !destination)
        return MP_calcKernelCPU(name, width, height, source, destination, sourceBytesPerPixel,
                                destinationBytesPerPixel, params, progressSlot, progressBase, progressScale);

    // A control that is not a number takes its lower end (0) before anything reads the record: the
    // neutral test, the border, the masking spline and the device kernels see the same values as the
    // processor drivers.
    MP_ZeroNaNControls(params);
    params->videoposinseconds = MP_UI_GetVideoPosInSeconds();
    params->videodurationinseconds = MP_UI_GetVideoDuration();

    if (!MP_isOperatorActive(name, params)) {
        // Nothing runs, and the destination is the operator's input: the image the device holds for this
        // run (it stays there while the chain goes on, and comes home when the chain ends here), or else
        // the host source.
        if (!upload && chain_valid && !download)
            return 0;
        const bool fetched = !upload && chain_valid
                             && fetchPendingImage(destination,
                                                  execute::imageBytes(width, height, destinationBytesPerPixel));
        chain_valid = false;
        if (!fetched)
            execute::copySource(source, destination, width, height, sourceBytesPerPixel, destinationBytesPerPixel);
        if (download)
            releaseImageBuffers();
        return 0;
    }

    // Shapes of the geometry control: n = 1 + the last slot whose direction is not 0.
    params->geometry_needed = 0;
    const int geometry = MP_getGeometryIndex(name);
    if (geometry >= 0 && geometry < MP_MAX_PARAMETER) {
        for (int k = 0; k < MP_MAX_GEOMETRYSETS; ++k)
            if (params->p[geometry][8 * k] != 0.0f)
                params->geometry_needed = k + 1;
    }
    const int curve = MP_getMaskingCurveIndex(name);
    if (curve >= 0 && curve < MP_MAX_PARAMETER) {
        const float* knots = params->p[curve];
        MP_cubicSpline(knots[0], knots[2], knots[4], knots[6], knots[8], knots[10], knots[1], knots[3], knots[5],
                       knots[7], knots[9], knots[11], params);
    }

    params->panoramamode = MP_UI_GetPanoramaMode();
    params->tmedgeprotectexp = MP_UI_GetTMEdgeProtectExp();
    params->tmedgeprotectmul = MP_UI_GetTMEdgeProtectMul();
    params->width = width;
    params->height = height;
    params->y_offset = 0;

    // A radius or preview scale of +Inf or 1e30 gives a border of INT_MAX: bounded before any size is
    // derived from it (stripe bytes, the stripe test, the footprint table).
    const int border = std::clamp(MP_getKernelBorder(name, params), 1, execute::kMaxBorder);
    const int64_t pixels = static_cast<int64_t>(width) * static_cast<int64_t>(height);
    const int bytesPerPixel = sourceBytesPerPixel + destinationBytesPerPixel;
    // One stripe with its border rows above and below.
    const double stripeBytes = static_cast<double>(bytesPerPixel) * (border + execute::kHalfStripe) * 2.0 * width;
    const int mode = execute::chooseMode(name, pixels, stripeBytes);

    params->unit_kernel_multiplier = MP_UI_GetUnitKernelMultiplier();
    params->anim_count = MP_UI_GetAnimCount();
    const float divisor = MP_getLoopstepFactor(name) * MP_UI_GetSampleRate() * execute::kLoopstepScale;
    params->gpu_loopstep_mulitplier = divisor;
    params->cpu_loopstep_mulitplier = divisor;

    const int border2 = execute::scaledBorder(border, params->unit_kernel_multiplier);
    calcKernelWidths(border2, params);

    const double wholeBytes = static_cast<double>(bytesPerPixel) * static_cast<double>(pixels);
    const char* runLabel = "komplett";
    int result;
    if (height < border2 + execute::kStripeRows || MP_isWholeImageKernel(name)
        || wholeBytes < execute::kWholeShare * MP_UI_GetMaxMemAllocSize(mode)) {
        result = executeKernelWhole(name, width, height, source, destination, sourceBytesPerPixel,
                                    destinationBytesPerPixel, params, progressSlot, progressBase, progressScale,
                                    upload, download);
    } else {
        // Stripes and the processor read the host source: a source the device holds comes home first.
        if (!upload && chain_valid)
            fetchPendingImage(source, execute::imageBytes(width, height, sourceBytesPerPixel));
        chain_valid = false;
        result = MP_DEVICEFAILED;
        if (execute::deviceMode(mode)) {
            runLabel = "zerlegt";
            result = runStripes(name, width, height, source, destination, sourceBytesPerPixel,
                                destinationBytesPerPixel, params, border2, progressSlot, progressBase,
                                progressScale);
        }
        if (result != 0) {
            runLabel = "komplett";
            result = runOnProcessor(name, width, height, source, destination, sourceBytesPerPixel,
                                    destinationBytesPerPixel, params, progressSlot, progressBase, progressScale,
                                    true);
        }
    }

    if (MP_UI_GetVerbose())
        std::printf("%11.4f ms %s/%s/%s(%d,%d),Err:%d\r\n", MP_GetElapsedTime(start), name,
                    MP_calcModeLabel(MP_UI_GetCalcMode()), runLabel, border2, execute::kStripeRows, result);
    return result;
}

int OpenCLManager::executeKernelWhole(const char* kernelName, int width, int height, unsigned short* source,
                                      unsigned short* destination, int sourceBytesPerPixel,
                                      int destinationBytesPerPixel, MP_Params* params, int progressSlot,
                                      float progressBase, float progressScale, bool upload, bool download)
{
    const execute::Name copy(kernelName);
    const char* name = copy.text;
    if (!params || !source || !destination)
        return MP_calcKernelCPU(name, width, height, source, destination, sourceBytesPerPixel,
                                destinationBytesPerPixel, params, progressSlot, progressBase, progressScale);

    const int64_t pixels = static_cast<int64_t>(width) * static_cast<int64_t>(height);
    const double bytes = static_cast<double>(sourceBytesPerPixel + destinationBytesPerPixel) * static_cast<double>(pixels);
    const int mode = execute::chooseMode(name, pixels, bytes);
    params->unit_kernel_multiplier = MP_UI_GetUnitKernelMultiplier();

    if (execute::deviceMode(mode)) {
        const int result = runWholeOnDevice(name, width, height, source, destination, sourceBytesPerPixel,
                                            destinationBytesPerPixel, params, progressSlot, progressBase,
                                            progressScale, upload, download);
        if (result == 0)
            return 0;
        // A failed run keeps the chain's pending image in the input buffer (kernels never write their
        // input), so the processor run below can take it from there.
    }
    return runOnProcessor(name, width, height, source, destination, sourceBytesPerPixel, destinationBytesPerPixel,
                          params, progressSlot, progressBase, progressScale, upload);
}

int OpenCLManager::runWholeOnDevice(const char* name, int width, int height, unsigned short* source,
                                    unsigned short* destination, int sourceBytesPerPixel,
                                    int destinationBytesPerPixel, MP_Params* params, int progressSlot,
                                    float progressBase, float progressScale, bool upload, bool download)
{
    const int mode = MP_UI_GetCalcMode();
    const cl_context context = contextFor(mode);
    const cl_command_queue queue = queueFor(mode);
    const cl_program program = programFor(mode);
    if (!context || !queue || !program) {
        checkErr(CL_INVALID_CONTEXT, "OpenCL device not initialised");
        return MP_DEVICEFAILED;
    }
    const uint64_t inBytes = execute::imageBytes(width, height, sourceBytesPerPixel);
    const uint64_t outBytes = execute::imageBytes(width, height, destinationBytesPerPixel);
    if (inBytes == 0 || outBytes == 0)
        return MP_DEVICEFAILED;

    // Does the device hold this run's source? Only a pending image of this size, on this device.
    bool fromDevice = !upload && chain_valid && chain_mode == mode && buffer_bytes[input_index] == inBytes;
    if (!upload && chain_valid && !fromDevice)
        fetchPendingImage(source, inBytes);  // the pending image lives on another device: home first
    if (chain_mode != mode)
        releaseImageBuffers();
    chain_valid = false;
    chain_mode = mode;
    // Buffers of another size (a new image, a preview after a full-size run) are replaced.
    for (unsigned int i : {input_index, output_index}) {
        const uint64_t wanted = i == input_index ? inBytes : outBytes;
        if (image_buffers[i] && buffer_bytes[i] != wanted) {
            err = clReleaseMemObject(image_buffers[i]);
            checkErr(err, "clReleaseMemObject");
            image_buffers[i] = nullptr;
            buffer_bytes[i] = 0;
        }
    }
    const bool mustUpload = !fromDevice;

    int result = 0;
    auto create = [&](cl_mem_flags flags, uint64_t bytes, const char* what) -> cl_mem {
        cl_mem buffer = clCreateBuffer(context, flags, bytes, nullptr, &err);
        if (!checkErr(err, what) || !buffer)
            result = err == CL_MEM_OBJECT_ALLOCATION_FAILURE ? MP_OUTOFMEMORY : (result == 0 ? MP_DEVICEFAILED : result);
        return buffer;
    };
    if (!image_buffers[input_index]) {
        image_buffers[input_index] = create(CL_MEM_READ_WRITE, inBytes, "clCreateBuffer");
        buffer_bytes[input_index] = image_buffers[input_index] ? inBytes : 0;
    }
    if (!image_buffers[output_index]) {
        image_buffers[output_index] = create(CL_MEM_READ_WRITE, outBytes, "clCreateBuffer");
        buffer_bytes[output_index] = image_buffers[output_index] ? outBytes : 0;
    }
    cl_mem record = create(CL_MEM_READ_ONLY, execute::kRecordBytes, "clCreateBuffer");
    cl_mem input = image_buffers[input_index];
    cl_mem output = image_buffers[output_index];

    cl_kernel kernel = nullptr;
    releaseEvents();
    if (result == 0) {
        if (mustUpload && !enqueueUpload(queue, input, inBytes, source))
            result = MP_DEVICEFAILED;
        if (!enqueueUpload(queue, record, execute::kRecordBytes, params))
            result = MP_DEVICEFAILED;
    }
    if (result == 0) {
        kernel = clCreateKernel(program, name, &err);
        if (!checkErr(err, "clCreateKernel"))
            result = MP_DEVICEFAILED;
    }
    if (result == 0) {
        if (!setImageKernelArgs(kernel, width, height, input, output, record))
            result = MP_DEVICEFAILED;
    }
    if (result == 0
        && enqueueKernelPacks(kernel, 0, width, height, MP_getPixelPerKernelPack(name, params), queue, progressSlot,
                              progressBase, progressScale)
               != 0)
        result = MP_DEVICEFAILED;
    const bool cancelled = MP_UI_GetCancelCalculation() != 0;
    if (result == 0 && !cancelled && download) {
        err = clEnqueueReadBuffer(queue, output, CL_FALSE, 0, outBytes, destination,
                                  static_cast<cl_uint>(kernel_events.size()),
                                  kernel_events.isEmpty() ? nullptr : kernel_events.data(), nullptr);
        if (!checkErr(err, "clEnqueueReadBuffer"))
            result = MP_DEVICEFAILED;
    }
    err = clFlush(queue);
    if (!checkErr(err, "clFlush"))
        result = MP_DEVICEFAILED;
    err = clFinish(queue);
    if (!checkErr(err, "clFinish"))
        result = MP_DEVICEFAILED;
    if (kernel) {
        err = clReleaseKernel(kernel);
        checkErr(err, "clReleaseKernel");
    }
    releaseEvents();

    // The input buffer still holds the source (kernels never write their input), whatever happened to
    // the output. After a failure or a cancel that source stays the pending image; after a good run the
    // output becomes the next run's input, or goes home with the download.
    if (result == 0 && !cancelled) {
        if (download) {
            releaseImageBuffers();
        } else {
            std::swap(input_index, output_index);
            chain_valid = true;
        }
    } else if (result == 0 && cancelled) {
        // A cancelled run leaves the operator unapplied: the destination gets the source.
        if (download) {
            if (mustUpload) {
                execute::copySource(source, destination, width, height, sourceBytesPerPixel,
                                    destinationBytesPerPixel);
            } else {
                chain_valid = true;
                fetchPendingImage(destination, outBytes);
            }
            releaseImageBuffers();
        } else {
            chain_valid = true;
        }
    } else {
        // Failed: the processor run follows; it can only take the source from the device when the host
        // does not hold it.
        chain_valid = !mustUpload && input != nullptr;
        if (!chain_valid)
            releaseImageBuffers();
    }
    if (record) {
        err = clReleaseMemObject(record);
        checkErr(err, "clReleaseMemObject");
    }
    return result;
}

int OpenCLManager::runStripes(const char* name, int width, int height, unsigned short* source,
                              unsigned short* destination, int sourceBytesPerPixel, int destinationBytesPerPixel,
                              MP_Params* params, int border, int progressSlot, float progressBase,
                              float progressScale)
{
    const int mode = MP_UI_GetCalcMode();
    const cl_context context = contextFor(mode);
    const cl_command_queue queue = queueFor(mode);
    const cl_program program = programFor(mode);
    if (!context || !queue || !program) {
        checkErr(CL_INVALID_CONTEXT, "OpenCL device not initialised");
        return MP_DEVICEFAILED;
    }
    const uint64_t inRow = static_cast<uint64_t>(width) * static_cast<uint64_t>(sourceBytesPerPixel);
    const uint64_t outRow = static_cast<uint64_t>(width) * static_cast<uint64_t>(destinationBytesPerPixel);
    const uint64_t blockRows = 2 * static_cast<uint64_t>(border) + execute::kStripeRows;

    // Results gather in the engine's scratch buffer and reach the destination after the last stripe, so
    // that every stripe reads unchanged source rows even when source and destination are one buffer.
    auto* host = static_cast<unsigned char*>(MP_GetBuffer(static_cast<uint64_t>(height) * outRow));
    if (!host)
        return MP_OUTOFMEMORY;

    int result = 0;
    cl_mem input = nullptr, output = nullptr, record = nullptr;
    auto create = [&](cl_mem_flags flags, uint64_t bytes) -> cl_mem {
        cl_mem buffer = clCreateBuffer(context, flags, bytes, nullptr, &err);
        if (!checkErr(err, "clCreateBuffer") || !buffer)
            result = err == CL_MEM_OBJECT_ALLOCATION_FAILURE ? MP_OUTOFMEMORY : (result == 0 ? MP_DEVICEFAILED : result);
        return buffer;
    };
    input = create(CL_MEM_READ_ONLY, blockRows * inRow);
    output = create(CL_MEM_WRITE_ONLY, blockRows * outRow);
    record = create(CL_MEM_READ_ONLY, execute::kRecordBytes);

    cl_kernel kernel = nullptr;
    if (result == 0) {
        kernel = clCreateKernel(program, name, &err);
        if (!checkErr(err, "clCreateKernel"))
            result = MP_DEVICEFAILED;
    }

    bool cancelled = false;
    for (int J = 0; J < height && result == 0; J += execute::kStripeRows) {
        // Uploaded block: image rows [first, last), the stripe's own rows [J, J + rows) inside it from
        // row offset T; the border reaches `border` rows above and below where the image has them.
        const int first = std::max(0, J - border);
        const int last = static_cast<int>(std::min<int64_t>(height, static_cast<int64_t>(J) + execute::kStripeRows + border));
        const int uploaded = last - first;
        const int offset = J - first;
        const int rows = std::min(execute::kStripeRows, height - J);
        params->y_offset = first;

        releaseEvents();
        if (!enqueueUpload(queue, input, static_cast<uint64_t>(uploaded) * inRow,
                           reinterpret_cast<unsigned char*>(source) + static_cast<uint64_t>(first) * inRow))
            result = MP_DEVICEFAILED;
        if (!enqueueUpload(queue, record, execute::kRecordBytes, params))
            result = MP_DEVICEFAILED;

        if (result == 0) {
            if (!setImageKernelArgs(kernel, width, uploaded, input, output, record))
                result = MP_DEVICEFAILED;
        }
        if (result == 0
            && enqueueKernelPacks(kernel, offset, width, rows, MP_getPixelPerKernelPack(name, params), queue, -1,
                                  0.0f, 0.0f)
                   != 0)
            result = MP_DEVICEFAILED;
        cancelled = MP_UI_GetCancelCalculation() != 0;
        if (result == 0 && !cancelled) {
            err = clEnqueueReadBuffer(queue, output, CL_FALSE, static_cast<uint64_t>(offset) * outRow,
                                      static_cast<uint64_t>(rows) * outRow, host + static_cast<uint64_t>(J) * outRow,
                                      static_cast<cl_uint>(kernel_events.size()),
                                      kernel_events.isEmpty() ? nullptr : kernel_events.data(), nullptr);
            if (!checkErr(err, "clEnqueueReadBuffer"))
                result = MP_DEVICEFAILED;
        }
        err = clFlush(queue);
        if (!checkErr(err, "clFlush"))
            result = MP_DEVICEFAILED;
        err = clFinish(queue);
        if (!checkErr(err, "clFinish"))
            result = MP_DEVICEFAILED;
        releaseEvents();
        if (cancelled)
            break;

        const float fraction = progressBase
                               + static_cast<float>(J + execute::kStripeRows) * progressScale / static_cast<float>(height);
        execute::reportProgress(progressSlot, fraction);
    }

    if (result == 0) {
        // A cancelled run leaves the operator unapplied rather than half-written.
        if (cancelled)
            execute::copySource(source, destination, width, height, sourceBytesPerPixel, destinationBytesPerPixel);
        else
            std::memcpy(destination, host, static_cast<uint64_t>(height) * outRow);
    }
    if (kernel) {
        err = clReleaseKernel(kernel);
        checkErr(err, "clReleaseKernel");
    }
    for (cl_mem buffer : {input, output, record}) {
        if (buffer) {
            err = clReleaseMemObject(buffer);
            checkErr(err, "clReleaseMemObject");
        }
    }
    return result;
}
