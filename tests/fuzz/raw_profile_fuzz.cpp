// Fuzz target of the RAW adjust profile reader: any bytes as a profile ini file, loaded with every value
// and switch active against a fallback; the loaded values must be finite and in 0..1. The settings reader
// turns "@Variant(...)" values into any streamable type, pictures included, so the target runs inside a
// GUI application as the program does.
#include <QFile>
#include <QGuiApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "model/raw_module_content.h"
#include "model/raw_module_data.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* input, size_t size)
{
    static int argc = 1;
    static char name[] = "raw_profile_fuzz";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = [] {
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
    const QString path = dir.filePath(QStringLiteral("fuzz.prf"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        file.write(reinterpret_cast<const char*>(input), qint64(size));
    }
    SRawModuleData fallback;
    for (int id = 0; id < SRawModuleData::eVALUE_FLOAT_COUNT; ++id) fallback.SetValue(id, 0.5f);
    QSettings ini(path, QSettings::IniFormat);
    SRawModuleData data;
    data.Load(ini, fallback);
    for (int id = 0; id < SRawModuleData::eVALUE_FLOAT_COUNT; ++id) {
        const float v = *data.GetFloatPtr(id);
        if (!std::isfinite(v) || v < 0.0f || v > 1.0f) std::abort();
    }
    if (data.strName.size() > SRawModuleData::kMaxHeaderText) std::abort();
    return 0;
}
