// Per-kernel device choice. For three kernels that have both a device kernel and a processor driver, the
// start-up measures which side is faster on this machine and keeps the answers as force-CPU flags in
// "kernel.ini" (per-user folder); the flags are taken over at the next 19 starts and measured again at the
// 20th. The force-processor trait reads the flags.

#include <QDir>
#include <QFile>
#include <QSettings>

#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

#include "engine/core/mathutil.h"
#include "engine/core/settings.h"
#include "engine/exec/opencl.h"
#include "engine/exec/params.h"
#include "engine/exec/traits.h"

int forceCPU_MP_loaded = 0;

namespace kernel_bench {

// File and keys of the stored choice.
const char kFolderName[] = "Quorrel 2 Pro";
const char kFileName[] = "kernel.ini";
const char kKeyLoaded[] = "forceCPU_MP_loaded";
const char kKeySyntheticExpose[] = "forceCPU_MP_calcPixelSyntheticExposePicture";
const char kKeyColorSpace[] = "forceCPU_MP_calcPixelColorSpaceConversion";
const char kKeyDeNoiseLumHD[] = "forceCPU_MP_calcPixelDeNoiseLumHD";
const char kKeyHDLumSharpen[] = "forceCPU_MP_calcPixelHDLumSharpen";

// Starts between two measurements.
constexpr int kMeasureEvery = 20;
// The processor wins below this ratio of (processor + copy) to device time; the single-precision 0.98
// widened to double.
constexpr double kWinRatio = static_cast<double>(0.98f);
constexpr int kSize = 700;      // test image, pixels per side
constexpr int kHDSize = 500;    // the HD denoise kernel is measured on a smaller image

QString settingsPath() { return QDir::homePath() + QLatin1Char('/') + QLatin1String(kFolderName) + QLatin1Char('/') + QLatin1String(kFileName); }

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

// The start count read from the file, in 64 bits: 0 .. kMeasureEvery - 1, else kMeasureEvery - 1.
int storedCount(const QVariant& value)
{
    if (!value.isValid()) return 0;
    bool ok = false;
    const qlonglong count = value.toLongLong(&ok);
    return ok && count >= 0 && count < kMeasureEvery ? int(count) : kMeasureEvery - 1;
}

int storedFlag(const QVariant& value)
{
    bool ok = false;
    return value.toLongLong(&ok) == 1 && ok ? 1 : 0;
}

}  // namespace kernel_bench

bool OpenCLManager::loadKernelSettings()
{
    const QString path = kernel_bench::settingsPath();
    if (!QFile::exists(path))
        return false;
    QSettings settings(path, QSettings::IniFormat);
    // The file is the user's to edit: a count outside 0 .. kMeasureEvery - 1 (or no number) measures
    // again at this start, a flag other than 1 is 0.
    const int loaded = kernel_bench::storedCount(settings.value(QLatin1String(kernel_bench::kKeyLoaded)));
    forceCPU_MP_loaded = loaded + 1;
    if (forceCPU_MP_loaded < kernel_bench::kMeasureEvery) {
        settings.setValue(QLatin1String(kernel_bench::kKeyLoaded), forceCPU_MP_loaded);
        forceCPU_MP_calcPixelSyntheticExposePicture =
            kernel_bench::storedFlag(settings.value(QLatin1String(kernel_bench::kKeySyntheticExpose)));
        forceCPU_MP_calcPixelColorSpaceConversion =
            kernel_bench::storedFlag(settings.value(QLatin1String(kernel_bench::kKeyColorSpace)));
        forceCPU_MP_calcPixelDeNoiseLumHD =
            kernel_bench::storedFlag(settings.value(QLatin1String(kernel_bench::kKeyDeNoiseLumHD)));
        forceCPU_MP_calcPixelHDLumSharpen =
            kernel_bench::storedFlag(settings.value(QLatin1String(kernel_bench::kKeyHDLumSharpen)));
        return true;
    }
    forceCPU_MP_loaded = 0;
    return false;
}

void OpenCLManager::saveKernelSettings()
{
    QSettings settings(kernel_bench::settingsPath(), QSettings::IniFormat);
    settings.setValue(QLatin1String(kernel_bench::kKeyLoaded), forceCPU_MP_loaded);
    settings.setValue(QLatin1String(kernel_bench::kKeySyntheticExpose), forceCPU_MP_calcPixelSyntheticExposePicture);
    settings.setValue(QLatin1String(kernel_bench::kKeyColorSpace), forceCPU_MP_calcPixelColorSpaceConversion);
    settings.setValue(QLatin1String(kernel_bench::kKeyDeNoiseLumHD), forceCPU_MP_calcPixelDeNoiseLumHD);
    settings.setValue(QLatin1String(kernel_bench::kKeyHDLumSharpen), forceCPU_MP_calcPixelHDLumSharpen);
}

bool OpenCLManager::processorWins(double cpuMs, double copyMs, double autoMs)
{
    return (cpuMs + copyMs) / autoMs < kernel_bench::kWinRatio;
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
    using kernel_bench::baseSetting;
    const double start = MP_GetTimeStamp();
    logSeparator();
    std::printf("Checking kernel specific execution speeds\r\n");

    const size_t samples = static_cast<size_t>(kernel_bench::kSize) * kernel_bench::kSize * 3;
    std::unique_ptr<unsigned short[]> source(new (std::nothrow) unsigned short[samples]);
    std::unique_ptr<unsigned short[]> destination(new (std::nothrow) unsigned short[samples]);
    if (source && destination) {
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

        const int n = kernel_bench::kSize;
        auto run = [&](const char* name, bool upload, bool download) {
            executeKernel(name, n, n, source.get(), destination.get(), 6, 6, params.get(), -1, 0.0f, 0.0f, upload,
                          download);
        };

        // Copy time: the same operator with and without transfers between host and device.
        std::printf("Calulating GPU buffer copy time ...\r\n");
        const char intensity[] = "MP_calcPixelColorIntensity";
        baseSetting(*params, 0.4f);
        run(intensity, true, true);
        MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
        baseSetting(*params, 0.4f);
        MP_StartTimer();
        run(intensity, true, true);
        const double withCopy = MP_StopTimer();
        baseSetting(*params, 0.4f);
        run(intensity, true, false);
        baseSetting(*params, 0.4f);
        MP_StartTimer();
        run(intensity, false, false);
        const double withoutCopy = MP_StopTimer();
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
        for (int i = 0; i <= 8; ++i)
            params->p[0][i] = 0.5f;
        forceCPU_MP_calcPixelColorSpaceConversion =
            measureKernel("MP_calcPixelColorSpaceConversion", n, n, source.get(), destination.get(), 6, 6,
                          params.get(), false, false, copyMs);

        params->p[1][0] = 0.445f;
        std::memcpy(params->p[2], kernel_bench::kIdentityCurve, sizeof(kernel_bench::kIdentityCurve));
        params->p[3][0] = 0.0f;
        params->p[3][1] = 100.0f;
        std::memset(params->p[4], 0, sizeof(params->p[4]));
        const int hd = kernel_bench::kHDSize;
        const bool hdProcessor = measureKernel("MP_calcPixelDeNoiseLumHD", hd, hd, source.get(), destination.get(),
                                               6, 6, params.get(), false, false, copyMs);
        forceCPU_MP_calcPixelDeNoiseLumHD = hdProcessor;
        forceCPU_MP_calcPixelHDLumSharpen = hdProcessor;
        // The last measurement may leave its result on the device; nothing follows it in a chain.
        releaseImageBuffers();
    }
    std::printf("compareKernelSpeeds: %g ms\r\n", MP_GetElapsedTime(start));
}
