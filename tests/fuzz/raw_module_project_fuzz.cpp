// Fuzz target of the RAW adjust window's project folder: the input is split at its first zero byte into a
// "RawModule.ini" and a ".prf" (both arbitrary bytes), read as a project would be; the loaded protect
// softening and every loaded value must be finite and in 0..1, the protect type not negative.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "model/raw_module_content.h"
#include "model/raw_module_project.h"

// Turns one input into the two files of a project folder on disk, lets RawModuleProject::Read load
// them over defaults of 0.5, and aborts when a result breaks a rule. The application, the
// temporary folder and the registered value ids are set up by the first run and shared by later
// ones. Both files are truncated and rewritten on each run, so nothing of an earlier input stays
// in them.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* input, size_t size)
{
    static int argc = 1;
    static char name[] = "raw_module_project_fuzz";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = [] {
        // Qt reads this variable while the application is constructed, so it has to be set first;
        // "offscreen" needs no display.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
            if (type == QtFatalMsg) std::fprintf(stderr, "%s\n", qPrintable(text));
        });
        return new QGuiApplication(argc, argv);
    }();
    (void)app;
    static QTemporaryDir dir;
    static const bool registered = [] {
        auto& registry = CRawModuleContentManagement::Instance();
        for (int id = 0; id < SRawModuleData::eVALUE_FLOAT_COUNT; ++id) registry.AddActiveFloatValue(id);
        registry.AddActiveBoolValue(SRawModuleData::eDISTORTION_AUTOFIT);
        registry.AddActiveBoolValue(SRawModuleData::ePANORAMA_MODE);
        return true;
    }();
    (void)registered;
    const QString folder = RawModuleProject::Folder(dir.path());
    QDir().mkpath(folder);
    // The zero byte itself goes to neither file: with 5 bytes and the zero at index 2, the ini
    // gets 2 bytes and the profile 5 - 2 - 1 = 2. Without a zero byte the ini takes everything and
    // the profile is empty.
    const auto* split = static_cast<const uint8_t*>(std::memchr(input, 0, size));
    const size_t iniSize = split != nullptr ? size_t(split - input) : size;
    const auto write = [](const QString& path, const uint8_t* bytes, size_t count) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
        file.write(reinterpret_cast<const char*>(bytes), qint64(count));
    };
    write(RawModuleProject::IniFileName(folder), input, iniSize);
    const size_t rest = split != nullptr ? size - iniSize - 1 : 0;
    write(folder + QStringLiteral("/Video Profile.prf"), split != nullptr ? split + 1 : input, rest);

    SRawModuleData defaults;
    for (int id = 0; id < SRawModuleData::eVALUE_FLOAT_COUNT; ++id) defaults.SetValue(id, 0.5f);
    const SRawModuleProjectRead read = RawModuleProject::Read(dir.path(), defaults);
    const float soften = read.state.fProtectSoften;
    // The finite test is needed beside the range: NaN compares false with both bounds and would
    // pass them.
    if (!std::isfinite(soften) || soften < 0.0f || soften > 1.0f || read.state.iProtectType < 0) std::abort();
    for (const SRawModuleProjectProfile& profile : read.profiles) {
        for (int id = 0; id < SRawModuleData::eVALUE_FLOAT_COUNT; ++id) {
            const float v = profile.data.GetValue(id);
            if (!std::isfinite(v) || v < 0.0f || v > 1.0f) std::abort();
        }
        if (profile.strBaseName.isEmpty()) std::abort();
    }
    return 0;
}
