// Per-kernel device choice: the measurement and the values the application stores (kernel_choice.h).

#include "engine/exec/kernel_choice.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

#include "engine/core/mathutil.h"
#include "engine/core/params.h"
#include "engine/core/settings/calc.h"
#include "engine/core/settings/record.h"
#include "engine/exec/opencl.h"
#include "engine/exec/traits.h"

// Decides for some image kernels whether the processor or the device runs them, and holds that
// decision in global force-CPU flags. At start-up the caller hands in the stored record. While its
// count is low enough the flags are copied from it, otherwise the caller is told to measure.
// Measuring first times the transfer between host and device, then runs each kernel under test on
// a synthetic image, once forced to the processor and once unforced, and sets its flag from the
// two times. The snapshot function reads the same globals, so it has to be called after the
// measurement for the new answers to be stored.
int forceCPU_MP_loaded = 0;

namespace kernel_choice {

// The processor wins below this ratio of (processor + copy) to device time; the single-precision 0.98
// widened to double.
constexpr double kWinRatio = static_cast<double>(0.98f);
constexpr int kSize = 700;      // test image, pixels per side
constexpr int kHDSize = 500;    // the HD denoise kernel is measured on a smaller image

// Six pairs of equal numbers, (0, 0), (0.2, 0.2) up to (1, 1), so each input maps to itself.
const float kIdentityCurve[12] = {0.0f, 0.0f, 0.2f, 0.2f, 0.4f, 0.4f, 0.6f, 0.6f, 0.8f, 0.8f, 1.0f, 1.0f};

// Base setting of the control blocks: a strength v, an identity curve, two layer controls "no blend mode,
// 100 %" around an empty geometry control. Other elements keep what they hold.
void baseSetting(MP_Params& params, float v)
{
    params.p[0][0] = v;
    std::memcpy(params.p[1], kIdentityCurve, sizeof(kIdentityCurve));
    params.p[2][0] = 0.0f;
    params.p[2][1] = 100.0f;
    std::memset(params.p[3], 0, sizeof(params.p[3]));
    params.p[4][0] = 0.0f;
    params.p[4][1] = 100.0f;
}

}  // namespace kernel_choice

MP_KernelChoice MP_GetKernelChoice()
{
    MP_KernelChoice choice;
    choice.starts = forceCPU_MP_loaded;
    choice.syntheticExposePicture = forceCPU_MP_calcPixelSyntheticExposePicture;
    choice.colorSpaceConversion = forceCPU_MP_calcPixelColorSpaceConversion;
    choice.deNoiseLumHD = forceCPU_MP_calcPixelDeNoiseLumHD;
    choice.hdLumSharpen = forceCPU_MP_calcPixelHDLumSharpen;
    return choice;
}

bool MP_TakeOverKernelChoice(const MP_KernelChoice& stored)
{
    // Stored 18 becomes 19 and the flags are taken over; stored 19 becomes 20, fails the test
    // below and restarts at 0.
    forceCPU_MP_loaded = stored.starts + 1;
    if (forceCPU_MP_loaded < MP_KERNEL_CHOICE_MEASURE_EVERY) {
        forceCPU_MP_calcPixelSyntheticExposePicture = stored.syntheticExposePicture;
        forceCPU_MP_calcPixelColorSpaceConversion = stored.colorSpaceConversion;
        forceCPU_MP_calcPixelDeNoiseLumHD = stored.deNoiseLumHD;
        forceCPU_MP_calcPixelHDLumSharpen = stored.hdLumSharpen;
        return true;
    }
    forceCPU_MP_loaded = 0;
    return false;
}

bool OpenCLManager::processorWins(double cpuMs, double copyMs, double autoMs)
{
    // The copy time is charged to the processor side. With 40 ms processor, 8 ms copy and 50 ms
    // device the ratio is 0.96 and the processor wins; with 10 ms copy it is 1.0 and the device
    // keeps the kernel. Near-ties therefore go to the device.
    return (cpuMs + copyMs) / autoMs < kernel_choice::kWinRatio;
}

bool OpenCLManager::measureKernel(const char* kernelName, int width, int height, unsigned short* source,
                                  unsigned short* destination, int sourceBytesPerPixel,
                                  int destinationBytesPerPixel, MP_Params* params, bool upload, bool download,
                                  double copyTimeMs)
{
    MP_UI_SetVerbose(0);
    // An image an earlier measurement left on the device is not this kernel's source: drop it, so that
    // neither timed run carries another run's transfer.
    releaseImageBuffers();

    MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
    MP_StartTimer();
    executeKernel(kernelName, width, height, source, destination, sourceBytesPerPixel, destinationBytesPerPixel,
                  params, -1, 0.0f, 0.0f, upload, download);
    const double cpuMs = MP_StopTimer();

    // This mode stays in force after the return, so the forced processor mode does not leak into
    // later calls.
    MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
    MP_StartTimer();
    executeKernel(kernelName, width, height, source, destination, sourceBytesPerPixel, destinationBytesPerPixel,
                  params, -1, 0.0f, 0.0f, upload, download);
    const double autoMs = MP_StopTimer();

    const bool processor = processorWins(cpuMs, copyTimeMs, autoMs);
    if (processor)
        std::printf("%s --> CPU: %g vs GPU: %g\r\n", kernelName, cpuMs, autoMs);
    else
        std::printf("%s --> GPU: %g vs CPU: %g\r\n", kernelName, autoMs, cpuMs);
    MP_UI_SetVerbose(1);
    return processor;
}

void OpenCLManager::compareKernelSpeeds()
{
    using kernel_choice::baseSetting;
    const double start = MP_GetTimeStamp();
    logSeparator();
    std::printf("Checking kernel specific execution speeds\r\n");

    const size_t samples = static_cast<size_t>(kernel_choice::kSize) * kernel_choice::kSize * 3;
    std::unique_ptr<unsigned short[]> source(new (std::nothrow) unsigned short[samples]);
    std::unique_ptr<unsigned short[]> destination(new (std::nothrow) unsigned short[samples]);
    // If either buffer could not be had, nothing is measured and the flags keep their values; only
    // the elapsed time is printed.
    if (source && destination) {
        // The fixed seed gives the same image at every measurement, with samples from 0 to 32766.
        uint32_t state = 0x5EED;
        for (size_t i = 0; i < samples; ++i)
            source[i] = static_cast<unsigned short>(MP_RandomNext(state) % 32767);

        auto params = std::make_unique<MP_Params>();
        std::memset(params.get(), 0, sizeof(MP_Params));
        params->loopstep = MP_UI_GetLoopstep();
        MP_UI_GetLuminanceWeights(&params->lumr, &params->lumg, &params->lumb);
        params->lummin = 0.1f;
        params->lummax = 0.9f;
        params->previewscalingfactor = 1.0f;
        params->kernel_exponent = MP_UI_GetKernelExponent();

        const int n = kernel_choice::kSize;
        // 6 bytes per pixel are three 16-bit channels, which matches the factor 3 in samples.
        auto run = [&](const char* name, bool upload, bool download) {
            executeKernel(name, n, n, source.get(), destination.get(), 6, 6, params.get(), -1, 0.0f, 0.0f, upload,
                          download);
        };

        // Copy time: the same operator with and without transfers between host and device.
        std::printf("Calulating GPU buffer copy time ...\r\n");
        const char intensity[] = "MP_calcPixelColorIntensity";
        baseSetting(*params, 0.4f);
        // This run is not timed, so one-time costs of the kernel's first call stay out of
        // withCopy.
        run(intensity, true, true);
        MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
        baseSetting(*params, 0.4f);
        MP_StartTimer();
        run(intensity, true, true);
        const double withCopy = MP_StopTimer();
        baseSetting(*params, 0.4f);
        // Uploads without downloading, also untimed, so that the image is already on the device
        // when the next run is timed with neither transfer.
        run(intensity, true, false);
        baseSetting(*params, 0.4f);
        MP_StartTimer();
        run(intensity, false, false);
        const double withoutCopy = MP_StopTimer();
        // For example, 12 ms with and 5 ms without transfers give 7 ms, which every measurement
        // below adds to its processor time.
        const double copyMs = withCopy - withoutCopy;
        std::printf("Time with Buffercopy: %g\r\n", withCopy);
        std::printf("Time without Buffercopy: %g\r\n", withoutCopy);
        std::printf("Time Buffercopy: %g\r\n", copyMs);

        baseSetting(*params, 0.4f);
        params->p[1][0] = 0.5f;
        forceCPU_MP_calcPixelSyntheticExposePicture =
            measureKernel("MP_calcPixelSyntheticExposePicture", n, n, source.get(), destination.get(), 6, 6,
                          params.get(), false, false, copyMs);

        baseSetting(*params, 0.5f);
        // baseSetting writes only the first element of block 0; this kernel is given nine values
        // there.
        for (int i = 0; i <= 8; ++i)
            params->p[0][i] = 0.5f;
        forceCPU_MP_calcPixelColorSpaceConversion =
            measureKernel("MP_calcPixelColorSpaceConversion", n, n, source.get(), destination.get(), 6, 6,
                          params.get(), false, false, copyMs);

        // This kernel has a further control in block 1, so curve, layer control and geometry each
        // move up one block. Block 4 must be cleared because baseSetting left 100 in it as a layer
        // control. Block 0 still holds the 0.5 values set above.
        params->p[1][0] = 0.445f;
        std::memcpy(params->p[2], kernel_choice::kIdentityCurve, sizeof(kernel_choice::kIdentityCurve));
        params->p[3][0] = 0.0f;
        params->p[3][1] = 100.0f;
        std::memset(params->p[4], 0, sizeof(params->p[4]));
        const int hd = kernel_choice::kHDSize;
        const bool hdProcessor = measureKernel("MP_calcPixelDeNoiseLumHD", hd, hd, source.get(), destination.get(),
                                               6, 6, params.get(), false, false, copyMs);
        forceCPU_MP_calcPixelDeNoiseLumHD = hdProcessor;
        // The sharpen kernel is not timed itself; it takes over the answer of the denoise kernel.
        forceCPU_MP_calcPixelHDLumSharpen = hdProcessor;
        // The last measurement may leave its result on the device; nothing follows it in a chain.
        releaseImageBuffers();
    }
    std::printf("compareKernelSpeeds: %g ms\r\n", MP_GetElapsedTime(start));
}
