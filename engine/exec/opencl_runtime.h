#pragma once
// The device runtime of the OpenCL gateway (OpenCLManager, opencl.h): loads the runtime at run time
// (nothing links against it), resolves the 22 entry points it uses, checks the first device of the wanted
// kind on the first platform and builds the embedded program ":/kernels/MP_calc.cl" for it, with the
// CL_DISABLE_Pixel switch lines of the kernel rows whose twin is switched off in front.
//
// Calculation modes: MP_CALCMODE_OPENCL_CPU (2) uses the cpu_* handles and an OpenCL processor device,
// MP_CALCMODE_OPENCL_GPU (3) the gpu_* handles and the graphics device. With the environment variable
// QUORREL_OPENCL_DEVICE=cpu, mode 3 takes the first processor device in place of the graphics device
// (machines and test runs with a CPU-only runtime such as PoCL); without it mode 3 looks for a graphics
// device only.

#ifndef CL_TARGET_OPENCL_VERSION
#define CL_TARGET_OPENCL_VERSION 120
#endif
#include <CL/cl.h>

#include <QByteArray>
#include <QLibrary>
#include <QString>

class OpenCLRuntime {
public:
    OpenCLRuntime();
    ~OpenCLRuntime();  // releases programs, queues and contexts
    OpenCLRuntime(const OpenCLRuntime&) = delete;
    OpenCLRuntime& operator=(const OpenCLRuntime&) = delete;

    // ---- Runtime, device check and program

    // Loads the runtime and resolves the 22 entry points in order; false when the library or an entry
    // point is missing (the entry points after the missing one stay unset).
    bool loadLibrary();
    // Logs "SUCCESS checkFuncPtr: name address" or "ERROR checkFuncPtr: ..."; true when address is set.
    bool checkFuncPtr(const void* address, const char* name);
    // Logs "ERROR checkErr: name (code)" for a non-zero code; true when the code is 0.
    bool checkErr(cl_int code, const char* name);
    // As checkErr under "ERROR checkBuildErr: ", followed by the program's build log for the device.
    bool checkBuildErr(cl_int code, const char* name, cl_device_id device, cl_program program);
    // Checks the mode's device (2 or 3) and stores its allocation limit (CL_DEVICE_MAX_MEM_ALLOC_SIZE
    // minus 128 KiB, or 0 for a device that is not available or has no compiler). 0, or -1 for a failed
    // query or an OpenCL 1.0 device (limit 0).
    int setMaxMemAllocSize(int mode);
    // Creates context, queue and program of the mode's device. 0, or -1 when the device query failed, the
    // mode's limit is 0, or (mode 3) the program did not build.
    int init(int mode);

    // The device half of the calculation start-up (the program and the tests run it through
    // startCalculation in app/calculation_start.h): when allowed (the check program exited 0), load the
    // runtime, check and initialise the graphics device (mode 3) and set the limit of mode 2 to 0.
    // Without success both OpenCL limits are 0 and the forced mode is MP_CALCMODE_CPU; with it the forced
    // mode is MP_CALCMODE_NONE. Returns true when OpenCL is in use; the per-kernel device choice and the
    // pixels per pack follow.
    bool startUp(bool allowed);

    // ---- Settings of tools and tests

    // Library to load in place of "OpenCL" (the check program's --library option, tests).
    void setLibraryFileName(const QString& fileName);
    // Program text to build in place of the embedded source (the switch lines are still put in front);
    // an empty text restores the embedded source.
    void setProgramSource(const QByteArray& source);
    // The device type the mode uses: processor for mode 2, graphics device for mode 3 unless
    // QUORREL_OPENCL_DEVICE=cpu.
    static cl_device_type deviceTypeForMode(int mode);

    // ---- State (declaration order as documented)

    cl_int err = 0;
    cl_context cpu_context = nullptr;
    cl_command_queue cpu_queue = nullptr;
    cl_program cpu_program = nullptr;
    cl_context gpu_context = nullptr;
    cl_command_queue gpu_queue = nullptr;
    cl_program gpu_program = nullptr;
    QString device_opencl_version;
    QLibrary library;

    decltype(&::clGetPlatformIDs) clGetPlatformIDs = nullptr;
    decltype(&::clGetPlatformInfo) clGetPlatformInfo = nullptr;
    decltype(&::clGetDeviceIDs) clGetDeviceIDs = nullptr;
    decltype(&::clGetDeviceInfo) clGetDeviceInfo = nullptr;
    decltype(&::clCreateContext) clCreateContext = nullptr;
    decltype(&::clReleaseContext) clReleaseContext = nullptr;
    decltype(&::clCreateProgramWithSource) clCreateProgramWithSource = nullptr;
    decltype(&::clBuildProgram) clBuildProgram = nullptr;
    decltype(&::clGetProgramBuildInfo) clGetProgramBuildInfo = nullptr;
    decltype(&::clReleaseProgram) clReleaseProgram = nullptr;
    decltype(&::clCreateCommandQueue) clCreateCommandQueue = nullptr;
    decltype(&::clReleaseCommandQueue) clReleaseCommandQueue = nullptr;
    decltype(&::clEnqueueWriteBuffer) clEnqueueWriteBuffer = nullptr;
    decltype(&::clEnqueueReadBuffer) clEnqueueReadBuffer = nullptr;
    decltype(&::clCreateBuffer) clCreateBuffer = nullptr;
    decltype(&::clReleaseMemObject) clReleaseMemObject = nullptr;
    decltype(&::clCreateKernel) clCreateKernel = nullptr;
    decltype(&::clSetKernelArg) clSetKernelArg = nullptr;
    decltype(&::clEnqueueNDRangeKernel) clEnqueueNDRangeKernel = nullptr;
    decltype(&::clReleaseKernel) clReleaseKernel = nullptr;
    decltype(&::clFlush) clFlush = nullptr;
    decltype(&::clFinish) clFinish = nullptr;
    // Not one of the 22: resolved when present so that the events of a finished run are given back;
    // a runtime without it still runs (its events then stay with the runtime).
    decltype(&::clReleaseEvent) clReleaseEvent = nullptr;

protected:
    QByteArray program_source;       // replacement of the embedded source; empty: the embedded one
    bool library_loaded = false;

    static void logSeparator();  // the line of 61 underscores that opens each start-up step
    cl_context contextFor(int mode) const;
    cl_command_queue queueFor(int mode) const;
    cl_program programFor(int mode) const;
};
