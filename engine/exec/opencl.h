#pragma once
// The engine's one gateway to OpenCL, in three parts: the device runtime (OpenCLRuntime, opencl_runtime.h
// and opencl.cpp), the run-kernel operation that runs image operators on the device (executeKernel) with
// a fallback to the processor drivers whenever anything on the device fails (execute.cpp, packs.cpp), and
// the per-kernel device choice measured at start-up (kernel_choice.cpp; the application stores it,
// kernel_choice.h).
//
// Every OpenCL call runs on the calling thread. No locks: one operator runs at a time, and the start-up
// initialises the manager before any operator runs.

#include <QVarLengthArray>

#include <cstdint>

#include "engine/exec/opencl_runtime.h"

struct MP_Params;

class OpenCLManager : public OpenCLRuntime {
public:
    static OpenCLManager* instance();  // created on first use
    static void deleteInstance();

    OpenCLManager();
    ~OpenCLManager();  // gives back the events and image buffers before the runtime releases the contexts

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

    // ---- Per-kernel device choice (kernel_choice.cpp; the values the application stores: kernel_choice.h)

    // Times the buffer copy and three kernels on the processor and on the device and sets the four flags.
    void compareKernelSpeeds();
    // Runs the kernel forced on the processor, then by the usual choice; true when the processor wins:
    // (cpu + copy) / auto < 0.98.
    bool measureKernel(const char* kernelName, int width, int height, unsigned short* source,
                       unsigned short* destination, int sourceBytesPerPixel, int destinationBytesPerPixel,
                       MP_Params* params, bool upload, bool download, double copyTimeMs);
    static bool processorWins(double cpuMs, double copyMs, double autoMs);

    // True while the device holds an image that a run with a clear upload flag may take as its source.
    bool deviceHoldsImage() const { return chain_valid; }

    // ---- State of the run-kernel operation

    cl_mem image_buffers[2] = {nullptr, nullptr};
    unsigned int input_index = 0;
    unsigned int output_index = 1;
    QVarLengthArray<cl_event, 256> wait_events;
    QVarLengthArray<cl_event, 256> kernel_events;

private:
    // Which device the persistent image buffers belong to and what they hold (see executeKernelWhole).
    bool chain_valid = false;        // image_buffers[input_index] holds the pending image
    int chain_mode = 0;              // mode whose context made the buffers
    uint64_t buffer_bytes[2] = {0, 0};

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

// Starts since the last measurement of the per-kernel device choice (0..19), stored by the application.
extern int forceCPU_MP_loaded;

// Log labels of the calculation modes 0..3: "none", "CPU", "OCL_CPU", "OCL_GPU".
const char* MP_calcModeLabel(int mode);
