/*
 * Brings up the compute device and then settles which device each kernel uses, from stored flags
 * or from a fresh measurement. startCalculation is the entry: it asks loadKernelChoice first, and
 * on false it measures and has saveKernelChoice write the result. The choice in force lives in the
 * engine behind MP_GetKernelChoice and MP_TakeOverKernelChoice; kernel.ini carries it from one
 * start to the next.
 */
#include "app/calculation_start.h"

#include <QFile>
#include <QSettings>

#include "gui/base/program.h"
#include "engine/exec/kernel_choice.h"
#include "engine/exec/opencl.h"
#include "platform/inifile.h"
#include "platform/ownfile.h"

namespace {

// Keys of "kernel.ini".
const char kKeyStarts[] = "forceCPU_MP_loaded";
const char kKeySyntheticExpose[] = "forceCPU_MP_calcPixelSyntheticExposePicture";
const char kKeyColorSpace[] = "forceCPU_MP_calcPixelColorSpaceConversion";
const char kKeyDeNoiseLumHD[] = "forceCPU_MP_calcPixelDeNoiseLumHD";
const char kKeyHDLumSharpen[] = "forceCPU_MP_calcPixelHDLumSharpen";

// The file is the user's to edit: values are read in 64 bits. A start count outside 0 .. MEASURE_EVERY - 1
// (or no number) measures again at this start; a flag other than 1 is 0.
int readCount(const QSettings& settings, const char* key)
{
    bool ok = false;
    const qlonglong count = settings.value(QLatin1String(key), 0).toLongLong(&ok);
    // With a measurement every 20 starts, a stored "abc" or 25 becomes 19; counting this start
    // makes it 20, so the choice is measured again. A missing key reads as 0, a valid count. The
    // range test precedes the cast, so int cannot cut the number short.
    return ok && count >= 0 && count < MP_KERNEL_CHOICE_MEASURE_EVERY ? int(count) : MP_KERNEL_CHOICE_MEASURE_EVERY - 1;
}

int readFlag(const QSettings& settings, const char* key)
{
    bool ok = false;
    return settings.value(QLatin1String(key), 0).toLongLong(&ok) == 1 && ok ? 1 : 0;
}

}  // namespace

QString kernelChoicePath() { return Program::UserDataFolder() + QStringLiteral("kernel.ini"); }

bool loadKernelChoice()
{
    const QString path = kernelChoicePath();
    if (!QFile::exists(path))
        return false;
    const QSettings settings(platform::SettingsReadPath(path), QSettings::IniFormat);
    MP_KernelChoice stored;
    stored.starts = readCount(settings, kKeyStarts);
    stored.syntheticExposePicture = readFlag(settings, kKeySyntheticExpose);
    stored.colorSpaceConversion = readFlag(settings, kKeyColorSpace);
    stored.deNoiseLumHD = readFlag(settings, kKeyDeNoiseLumHD);
    stored.hdLumSharpen = readFlag(settings, kKeyHDLumSharpen);
    if (!MP_TakeOverKernelChoice(stored))
        return false;
    // The engine has counted this start, so the count is read back from it. Only that key is set
    // here; the flags were just read from the same file.
    const qlonglong starts = MP_GetKernelChoice().starts;
    platform::WriteSettingsFile(path, [starts](QSettings& out) { out.setValue(QLatin1String(kKeyStarts), starts); });
    return true;
}

void saveKernelChoice()
{
    const MP_KernelChoice choice = MP_GetKernelChoice();
    platform::WriteSettingsFile(kernelChoicePath(), [&choice](QSettings& settings) {
        settings.setValue(QLatin1String(kKeyStarts), choice.starts);
        settings.setValue(QLatin1String(kKeySyntheticExpose), choice.syntheticExposePicture);
        settings.setValue(QLatin1String(kKeyColorSpace), choice.colorSpaceConversion);
        settings.setValue(QLatin1String(kKeyDeNoiseLumHD), choice.deNoiseLumHD);
        settings.setValue(QLatin1String(kKeyHDLumSharpen), choice.hdLumSharpen);
    });
}

bool startCalculation(bool allowed)
{
    OpenCLManager* manager = OpenCLManager::instance();
    // Without OpenCL there is nothing to choose between, and kernel.ini is neither read nor
    // written.
    if (!manager->startUp(allowed))
        return false;
    if (!loadKernelChoice()) {
        manager->compareKernelSpeeds();
        saveKernelChoice();
    }
    // Runs on both paths, once the choice is in force, be it loaded or measured.
    manager->calcPixelPerKernelPack();
    return true;
}
