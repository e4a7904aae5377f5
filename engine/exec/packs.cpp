// Pack launcher of the OpenCL runs, the kernel footprint of a run and the engine's pixels per pack.
// One kernel launch is cut into packs of whole rows so that no single launch runs long enough for a
// display driver to reset the device, and so that progress and the cancel flag are seen between packs.

#include <algorithm>
#include <cstdio>

#include "engine/core/curves.h"
#include "engine/core/mathutil.h"
#include "engine/core/params.h"
#include "engine/core/progress.h"
#include "engine/core/settings/calc.h"
#include "engine/core/settings/interface.h"
#include "engine/core/codes.h"
#include "engine/core/settings.h"
#include "engine/exec/opencl.h"

namespace packs {

// Largest work-group width used, whatever the device allows.
constexpr size_t kMaxGroupWidth = 256;
// Pixels per pack of a kernel with a pack factor of 1: small enough that one launch never runs long
// enough for a display driver to reset the device.
constexpr int kPixelsPerPack = 8192;
// Least time between two posted progress values, ms.
constexpr double kProgressInterval = 100.0;

// One block of columns [x0, x0 + blockWidth) over rows [r0, r0 + h), launched in packs of
// rowsPerPack rows with work groups localWidth × 1.
struct Block {
    size_t x0;
    size_t blockWidth;
    size_t localWidth;
    int rowsPerPack;
};

}  // namespace packs

int OpenCLManager::enqueueKernelPacks(cl_kernel kernel, int firstRow, int width, int rows, int pixelsPerPack,
                                      cl_command_queue queue, int progressSlot, float progressBase,
                                      float progressScale)
{
    if (MP_UI_GetCancelCalculation())
        return 0;
    double stamp = MP_GetTimeStamp();
    int result = 0;
    if (width <= 0 || rows <= 0)
        return 0;

    // The device limits are asked afresh on every launch, for the device of the current mode.
    const int mode = MP_UI_GetCalcMode();
    const cl_device_type type = deviceTypeForMode(mode);
    cl_platform_id platforms[2] = {};
    cl_uint numPlatforms = 0;
    cl_device_id devices[2] = {};
    cl_uint numDevices = 0;
    err = clGetPlatformIDs(2, platforms, &numPlatforms);
    if (!checkErr(err, "clGetPlatformIDs, num_entries"))
        result = MP_DEVICEFAILED;
    err = numPlatforms > 0 ? clGetDeviceIDs(platforms[0], type, 2, devices, &numDevices) : CL_INVALID_PLATFORM;
    if (!checkErr(err, "clGetDeviceIDs, platforms"))
        result = MP_DEVICEFAILED;

    cl_uint dimensions = 0;
    size_t itemSizes[16] = {};
    size_t groupSize = 0;
    bool groupKnown = false;
    if (numDevices > 0) {
        err = clGetDeviceInfo(devices[0], CL_DEVICE_MAX_WORK_ITEM_DIMENSIONS, sizeof(dimensions), &dimensions,
                              nullptr);
        if (!checkErr(err, "max_work_item_dimensions"))
            result = MP_DEVICEFAILED;
        const cl_uint asked = std::clamp<cl_uint>(dimensions, 1, 16);
        err = clGetDeviceInfo(devices[0], CL_DEVICE_MAX_WORK_ITEM_SIZES, asked * sizeof(size_t), itemSizes, nullptr);
        if (!checkErr(err, "max_work_item_sizes"))
            result = MP_DEVICEFAILED;
        err = clGetDeviceInfo(devices[0], CL_DEVICE_MAX_WORK_GROUP_SIZE, sizeof(groupSize), &groupSize, nullptr);
        groupKnown = checkErr(err, "max_work_group_size");
        if (!groupKnown)
            result = MP_DEVICEFAILED;
    }

    const size_t groupLimit = groupKnown ? std::min(groupSize, packs::kMaxGroupWidth)
                                         : (mode == MP_CALCMODE_OPENCL_GPU ? packs::kMaxGroupWidth : 1);
    const size_t w = static_cast<size_t>(width);
    size_t localWidth = std::min(groupLimit, w);
    if (itemSizes[0] > 0)
        localWidth = std::min(localWidth, itemSizes[0]);
    localWidth = std::max<size_t>(localWidth, 1);
    const size_t mainWidth = localWidth * (w / localWidth);

    const double totalPixels = static_cast<double>(width) * static_cast<double>(rows);
    double pixelsDone = 0.0;
    auto progress = [&]() {
        const float f = progressBase + progressScale * static_cast<float>(pixelsDone / totalPixels);
        if (progressSlot >= 0 && MP_GetElapsedTime(stamp) >= packs::kProgressInterval) {
            stamp = MP_GetTimeStamp();
            MP_EngineProgress(progressSlot, f);  // raises the engine's fraction and posts it
        } else {
            MP_UI_SetProgress(f);
        }
    };

    // One launch of columns [x0, x0 + blockWidth) × rows [y, y + count); the event joins kernel_events.
    auto launch = [&](const packs::Block& block, int y, int count) {
        const size_t offset[2] = {block.x0, static_cast<size_t>(y)};
        const size_t global[2] = {block.blockWidth, static_cast<size_t>(count)};
        const size_t local[2] = {block.localWidth, 1};
        cl_event event = nullptr;
        err = clEnqueueNDRangeKernel(queue, kernel, 2, offset, global, local,
                                     static_cast<cl_uint>(wait_events.size()),
                                     wait_events.isEmpty() ? nullptr : wait_events.data(), &event);
        if (checkErr(err, "clEnqueueNDRangeKernel")) {
            kernel_events.append(event);
        } else {
            result = MP_DEVICEFAILED;
        }
        pixelsDone += static_cast<double>(block.blockWidth) * count;
        progress();
        err = clFinish(queue);
        if (!checkErr(err, "clFinish"))
            result = MP_DEVICEFAILED;
    };

    auto runBlock = [&](const packs::Block& block) {
        if (block.rowsPerPack <= 0) {
            // A pack smaller than one row of the block: nothing would ever be computed.
            checkErr(CL_INVALID_GLOBAL_WORK_SIZE, "clEnqueueNDRangeKernel");
            result = MP_DEVICEFAILED;
            return;
        }
        int done = 0;
        if (!MP_UI_GetCancelCalculation()) {
            for (int y = firstRow; done + block.rowsPerPack <= rows && result == 0; y += block.rowsPerPack) {
                launch(block, y, block.rowsPerPack);
                done += block.rowsPerPack;
                if (MP_UI_GetCancelCalculation())
                    break;
            }
        }
        if (!MP_UI_GetCancelCalculation() && done < rows && result == 0)
            launch(block, firstRow + done, rows - done);
    };

    if (result == 0 && mainWidth > 0) {
        const int rowsPerPack = std::min(pixelsPerPack / static_cast<int>(mainWidth), rows);
        runBlock({0, mainWidth, localWidth, rowsPerPack});
    }
    // Columns right of the main block: fewer than one work group, so they form their own group width.
    if (mainWidth < w && result == 0) {
        const size_t rest = w - mainWidth;
        const int rowsPerPack = std::min(pixelsPerPack / static_cast<int>(rest), rows);
        runBlock({mainWidth, rest, rest, rowsPerPack});
    }
    return result;
}

void OpenCLManager::calcKernelWidths(int radius, MP_Params* params)
{
    if (params)
        MP_calcKernelWidths(radius, params);
}

void OpenCLManager::calcPixelPerKernelPack()
{
    logSeparator();
    std::printf("Calculating PixelPerKernelPack\r\n");
    MP_UI_SetMaxPixelPerKernelPack(packs::kPixelsPerPack);
    std::printf("MaxPixelPerKernelPack: %d\r\n", MP_UI_GetMaxPixelPerKernelPack());
    logSeparator();
}
