#pragma once
// Shared by the OpenCL tests: a fixture that resets the engine's execution settings and the manager, a
// stdout capture, driver overrides and a seeded image. The device tests run on PoCL's processor device
// through QUORREL_OPENCL_DEVICE=cpu (set by ctest for the engine tests).

#include <gtest/gtest.h>

#include <QByteArray>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/codes.h"
#include "engine/core/mathutil.h"
#include "engine/core/params.h"
#include "engine/core/progress.h"
#include "engine/core/settings/align.h"
#include "engine/core/settings/calc.h"
#include "engine/core/settings/image.h"
#include "engine/core/settings/interface.h"
#include "engine/core/settings/project.h"
#include "engine/core/settings/record.h"
#include "engine/core/settings/style.h"
#include "engine/core/settings/video.h"
#include "engine/exec/dispatcher.h"
#include "engine/exec/opencl.h"

namespace opencl_test {

// Everything an OpenCL test may change, put back before and after each test.
inline void resetExecutionSettings()
{
    // PoCL offers a processor device only; ctest sets this too, a direct run of the binary may not.
    setenv("QUORREL_OPENCL_DEVICE", "cpu", 1);
    MP_UI_InitSettings(MP_UI_GetThreadCount(), 1920, 1080);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_NONE, 0.0);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_CPU, 1073741824.0);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 0.0);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, 0.0);
    MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
    MP_UI_SetCalcMode(MP_CALCMODE_CPU);
    MP_UI_SetCancelCalculation(0);
    MP_UI_SetVerbose(1);
    MP_UI_SetMaxPixelPerKernelPack(8192);
    MP_UI_SetUnitKernelMultiplier(1.0f);
    MP_UI_SetKernelExponent(1.0f);
    MP_SetProgressHook(nullptr);
}

class ManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetExecutionSettings();
        OpenCLManager::deleteInstance();
    }
    void TearDown() override
    {
        OpenCLManager::deleteInstance();
        resetExecutionSettings();
    }

    // Loads the runtime and builds `source` (empty: the embedded program) for mode 3 on PoCL.
    OpenCLManager* initDevice(const QByteArray& source = QByteArray())
    {
        OpenCLManager* manager = OpenCLManager::instance();
        if (!manager->loadLibrary())
            return nullptr;
        if (manager->setMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU) != 0)
            return nullptr;
        manager->setProgramSource(source);
        if (manager->init(MP_CALCMODE_OPENCL_GPU) != 0)
            return nullptr;
        return manager;
    }
};

// Captures what the engine prints to standard output between construction and text().
class StdoutCapture {
public:
    StdoutCapture() { ::testing::internal::CaptureStdout(); }
    ~StdoutCapture()
    {
        if (!taken_)
            ::testing::internal::GetCapturedStdout();
    }
    std::string text()
    {
        std::fflush(stdout);
        taken_ = true;
        return ::testing::internal::GetCapturedStdout();
    }

private:
    bool taken_ = false;
};

// Puts a test driver in place of a table entry for one test.
class DriverOverride {
public:
    DriverOverride(const char* name, MP_KernelDriver driver) : name_(name), saved_(MP_FindKernelDriver(name))
    {
        EXPECT_EQ(MP_SetKernelDriverForTests(name, driver), 1) << name;
    }
    ~DriverOverride() { MP_SetKernelDriverForTests(name_, saved_); }

private:
    const char* name_;
    MP_KernelDriver saved_;
};

inline std::vector<unsigned short> seededImage(int width, int height, uint32_t seed)
{
    std::vector<unsigned short> image(static_cast<size_t>(width) * height * 3);
    for (unsigned short& sample : image)
        sample = static_cast<unsigned short>(MP_RandomNext(seed) * 2);  // 0..65534
    return image;
}

inline std::unique_ptr<MP_Params> zeroRecord()
{
    auto params = std::make_unique<MP_Params>();
    std::memset(params.get(), 0, sizeof(MP_Params));
    params->loopstep = 1;
    params->previewscalingfactor = 1.0f;
    params->kernel_exponent = 1.0f;
    return params;
}

// Twin parity: a kernel of the embedded program run on the device over a whole interleaved 16-bit RGB
// image, the processor driver of the same name, and the largest difference of two results.
using Samples = std::vector<unsigned short>;

inline Samples onDevice(OpenCLManager* m, const char* kernel, int width, int height, const Samples& source,
                        const MP_Params& params)
{
    const size_t bytes = source.size() * sizeof(unsigned short);
    Samples result(source.size(), 0);
    cl_int err = 0;
    cl_mem in = m->clCreateBuffer(m->gpu_context, CL_MEM_READ_ONLY | CL_MEM_COPY_HOST_PTR, bytes,
                                  const_cast<unsigned short*>(source.data()), &err);
    EXPECT_EQ(err, CL_SUCCESS);
    cl_mem out = m->clCreateBuffer(m->gpu_context, CL_MEM_WRITE_ONLY, bytes, nullptr, &err);
    EXPECT_EQ(err, CL_SUCCESS);
    cl_mem record = m->clCreateBuffer(m->gpu_context, CL_MEM_READ_ONLY | CL_MEM_COPY_HOST_PTR, sizeof(MP_Params),
                                      const_cast<MP_Params*>(&params), &err);
    EXPECT_EQ(err, CL_SUCCESS);
    cl_kernel k = m->clCreateKernel(m->gpu_program, kernel, &err);
    EXPECT_EQ(err, CL_SUCCESS) << kernel;
    if (k) {
        const cl_uint sx = static_cast<cl_uint>(width), sy = static_cast<cl_uint>(height);
        EXPECT_EQ(m->clSetKernelArg(k, 0, sizeof(cl_uint), &sx), CL_SUCCESS);
        EXPECT_EQ(m->clSetKernelArg(k, 1, sizeof(cl_uint), &sy), CL_SUCCESS);
        EXPECT_EQ(m->clSetKernelArg(k, 2, sizeof(cl_mem), &in), CL_SUCCESS);
        EXPECT_EQ(m->clSetKernelArg(k, 3, sizeof(cl_mem), &out), CL_SUCCESS);
        EXPECT_EQ(m->clSetKernelArg(k, 4, sizeof(cl_mem), &record), CL_SUCCESS);
        MP_UI_SetCalcMode(MP_CALCMODE_OPENCL_GPU);
        EXPECT_EQ(m->enqueueKernelPacks(k, 0, width, height, 8192, m->gpu_queue, -1, 0.0f, 1.0f), 0);
        EXPECT_EQ(m->clEnqueueReadBuffer(m->gpu_queue, out, CL_TRUE, 0, bytes, result.data(), 0, nullptr, nullptr),
                  CL_SUCCESS);
        m->clReleaseKernel(k);
    }
    m->clReleaseMemObject(in);
    m->clReleaseMemObject(out);
    m->clReleaseMemObject(record);
    return result;
}

inline Samples onProcessor(const char* kernel, int width, int height, const Samples& source, const MP_Params& params)
{
    Samples in = source, out(source.size(), 0);
    auto copy = std::make_unique<MP_Params>(params);
    EXPECT_EQ(MP_calcKernelCPU(kernel, width, height, in.data(), out.data(), 6, 6, copy.get(), -1, 0.0f, 1.0f),
              MP_SUCCESS);
    return out;
}

inline int largestDifference(const Samples& a, const Samples& b)
{
    int worst = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        worst = std::max(worst, std::abs(static_cast<int>(a[i]) - static_cast<int>(b[i])));
    return worst;
}

}  // namespace opencl_test
