#pragma once
// The engine's one gateway to OpenCL. The runtime is loaded at run time (nothing links against it): the
// manager resolves the 22 entry points it uses, checks the first device of the wanted kind on the first
// platform, builds the embedded program ":/kernels/MP_calc.cl" for it, and runs image operators on it
// (executeKernel) with a fallback to the processor drivers whenever anything on the device fails.
//
// Calculation modes: MP_CALCMODE_OPENCL_CPU (2) uses the cpu_* handles and an OpenCL processor device,
// MP_CALCMODE_OPENCL_GPU (3) the gpu_* handles and the graphics device. With the environment variable
// QUORREL_OPENCL_DEVICE=cpu, mode 3 takes the first processor device in place of the graphics device
// (machines and test runs with a CPU-only runtime such as PoCL); without it mode 3 looks for a graphics
// device only.
//
// Every OpenCL call runs on the calling thread. No locks: one operator runs at a time, and the start-up
// initialises the manager before any operator runs.

#ifndef CL_TARGET_OPENCL_VERSION
#define CL_TARGET_OPENCL_VERSION 120
#endif
#include <CL/cl.h>

#include <QByteArray>
#include <QLibrary>
#include <QString>
#include <QVarLengthArray>

#include <cstdint>

struct MP_Params;

class OpenCLManager {
public:
    static OpenCLManager* instance();  // created on first use
    static void deleteInstance();

    OpenCLManager();
    ~OpenCLManager();
    OpenCLManager(const OpenCLManager&) = delete;
    OpenCLManager& operator=(const OpenCLManager&) = delete;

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

    // The start-up's calling order in one call: when allowed (the check program exited 0), load the
    // runtime, check and initialise the graphics device (mode 3), set the limit of mode 2 to 0, read or
    // measure the per-kernel device choice and set the pixels per pack. Without success both OpenCL
    // limits are 0 and the forced mode is MP_CALCMODE_CPU; with it the forced mode is MP_CALCMODE_NONE.
    // Returns true when OpenCL is in use.
    bool startUp(bool allowed);

    // ---- Pack launcher and kernel footprint

    // Launches the kernel (arguments already set) over width × rows work items from row firstRow, in packs
    // of at most pixelsPerPack pixels, each waiting on wait_events and finished before the next. Progress
    // after each pack: base + scale × done; posted for slot >= 0 at most every 100 ms. 0, or -6 when a
    // query, a launch or a finish failed (or a pack would hold less than one row). A cancel stops further
    // packs and leaves the result 0.
    int enqueueKernelPacks(cl_kernel kernel, int firstRow, int width, int rows, int pixelsPerPack,
                           cl_command_queue queue, int progressSlot, float progressBase, float progressScale);
    // Fills lx and lx_max of the record for the kernel radius (at least 1).
    void calcKernelWidths(int radius, MP_Params* params);
    // Sets the engine's pixels per kernel pack (8192) and logs it.
    void calcPixelPerKernelPack();

    // ---- Run-kernel operation

    // Runs one image operator by its kernel name: completes the record's run-time fields, skips an operator
    // whose controls are neutral, chooses the processor or an OpenCL device, runs the whole image or
    // 500-row stripes, falls back to the processor when the device fails, logs its timing when verbose.
    // Images are interleaved 16-bit RGB; source and destination may be the same buffer. A clear upload
    // flag says the device still holds the source from the previous run (left there by a clear download
    // flag); the manager checks that claim and uploads whenever the device does not hold it, and when such
    // a run goes to the processor or to stripes it first reads the device's image into `source`. An
    // operator that runs nothing (neutral controls, no driver, cancelled on the device) leaves its input
    // in the destination. Returns 0, or the processor run's result (MP_OUTOFMEMORY, MP_ZEROPOINTER).
    int executeKernel(const char* kernelName, int width, int height, unsigned short* source,
                      unsigned short* destination, int sourceBytesPerPixel, int destinationBytesPerPixel,
                      MP_Params* params, int progressSlot, float progressBase, float progressScale,
                      bool upload, bool download);
    // The whole-image half: on the device with the persistent image buffers, or on the processor.
    int executeKernelWhole(const char* kernelName, int width, int height, unsigned short* source,
                           unsigned short* destination, int sourceBytesPerPixel, int destinationBytesPerPixel,
                           MP_Params* params, int progressSlot, float progressBase, float progressScale,
                           bool upload, bool download);

    // ---- Per-kernel device choice ("kernel.ini" in the per-user folder)

    // Counts the start and takes the stored force-CPU flags over; false when they must be measured (no
    // file, or the 20th start since the last measurement).
    bool loadKernelSettings();
    void saveKernelSettings();
    // Times the buffer copy and three kernels on the processor and on the device and sets the four flags.
    void compareKernelSpeeds();
    // Runs the kernel forced on the processor, then by the usual choice; true when the processor wins:
    // (cpu + copy) / auto < 0.98.
    bool measureKernel(const char* kernelName, int width, int height, unsigned short* source,
                       unsigned short* destination, int sourceBytesPerPixel, int destinationBytesPerPixel,
                       MP_Params* params, bool upload, bool download, double copyTimeMs);
    static bool processorWins(double cpuMs, double copyMs, double autoMs);

    // ---- Settings of tools and tests

    // Library to load in place of "OpenCL" (the check program's --library option, tests).
    void setLibraryFileName(const QString& fileName);
    // Program text to build in place of the embedded source (the switch lines are still put in front);
    // an empty text restores the embedded source.
    void setProgramSource(const QByteArray& source);
    // The device type the mode uses: processor for mode 2, graphics device for mode 3 unless
    // QUORREL_OPENCL_DEVICE=cpu.
    static cl_device_type deviceTypeForMode(int mode);
    // True while the device holds an image that a run with a clear upload flag may take as its source.
    bool deviceHoldsImage() const { return chain_valid; }

    // ---- State (declaration order as documented)

    cl_int err = 0;
    cl_context cpu_context = nullptr;
    cl_command_queue cpu_queue = nullptr;
    cl_program cpu_program = nullptr;
    cl_context gpu_context = nullptr;
    cl_command_queue gpu_queue = nullptr;
    cl_program gpu_program = nullptr;
    cl_mem image_buffers[2] = {nullptr, nullptr};
    unsigned int input_index = 0;
    unsigned int output_index = 1;
    QVarLengthArray<cl_event, 256> wait_events;
    QVarLengthArray<cl_event, 256> kernel_events;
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

private:
    // Which device the persistent image buffers belong to and what they hold (see executeKernelWhole).
    bool chain_valid = false;        // image_buffers[input_index] holds the pending image
    int chain_mode = 0;              // mode whose context made the buffers
    uint64_t buffer_bytes[2] = {0, 0};

    QByteArray program_source;       // replacement of the embedded source; empty: the embedded one
    bool library_loaded = false;

    static void logSeparator();  // the line of 61 underscores that opens each start-up step
    cl_context contextFor(int mode) const;
    cl_command_queue queueFor(int mode) const;
    cl_program programFor(int mode) const;

    void releaseEvents();
    void releaseImageBuffers();
    // Non-blocking write of bytes from host into buffer at offset 0; its event joins wait_events. False
    // when the call failed.
    bool enqueueUpload(cl_command_queue queue, cl_mem buffer, uint64_t bytes, const void* host);
    // The five arguments every image kernel takes: width, height, input, output, parameter record.
    bool setImageKernelArgs(cl_kernel kernel, int width, int height, cl_mem input, cl_mem output, cl_mem record);
    // Reads the pending image of the device chain into host (width × height × bytesPerPixel bytes) and
    // ends the chain. False when there was none or the read failed.
    bool fetchPendingImage(unsigned short* host, uint64_t bytes);
    // The processor half of both operations, after the device chain has been brought home.
    int runOnProcessor(const char* name, int width, int height, unsigned short* source,
                       unsigned short* destination, int sourceBytesPerPixel, int destinationBytesPerPixel,
                       MP_Params* params, int progressSlot, float progressBase, float progressScale,
                       bool upload);
    // Stripe run in the current mode: 0, -1 (no host or device memory) or -6 (an OpenCL call failed).
    int runStripes(const char* name, int width, int height, unsigned short* source, unsigned short* destination,
                   int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params, int border,
                   int progressSlot, float progressBase, float progressScale);
    // Whole-image device run in the current mode, same results as runStripes.
    int runWholeOnDevice(const char* name, int width, int height, unsigned short* source,
                         unsigned short* destination, int sourceBytesPerPixel, int destinationBytesPerPixel,
                         MP_Params* params, int progressSlot, float progressBase, float progressScale,
                         bool upload, bool download);
};

extern OpenCLManager* g_OpenCLManager;

// Starts since the last measurement of the per-kernel device choice (0..19), kept in "kernel.ini".
extern int forceCPU_MP_loaded;

// Log labels of the calculation modes 0..3: "none", "CPU", "OCL_CPU", "OCL_GPU".
const char* MP_calcModeLabel(int mode);
