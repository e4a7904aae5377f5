/*
 * Moves the brush settings of one mask between memory and an ini file. One table pairs each
 * fraction's key with its struct field, and both tSave and tLoad walk it, so the two directions
 * stay in step. WriteFile puts the version at the top level and the settings in a group; ReadFile
 * checks the file and its major version before tLoad runs on a copy. tSave and tLoad work in
 * whatever group the caller has opened and never switch it themselves.
 */
#include "ui/painters/sepa_brushfiles.h"

#include <QFileInfo>
#include <QSettings>
#include <QVariant>
#include <algorithm>
#include <cmath>

#include "model/painter/paint_data.h"
#include "platform/inifile.h"

namespace sepa_brushfiles {

namespace {

struct SFractionKey {
    const char* key;
    float SSePa_PaintSettings::*field;
};
// A new entry is saved and loaded without further code, but its value is clamped to 0..1 on load.
// Changing a key's text makes older files lose that value, because a missing key keeps the
// fallback.
constexpr SFractionKey kFractions[] = {
    {"m_fBrushSizeRel", &SSePa_PaintSettings::m_fBrushSizeRel},
    {"m_fOpacityRel", &SSePa_PaintSettings::m_fOpacityRel},
    {"m_fEdgeDetectRel", &SSePa_PaintSettings::m_fEdgeDetectRel},
    {"m_fSoftnessRel", &SSePa_PaintSettings::m_fSoftnessRel},
    {"m_fToleranceRel", &SSePa_PaintSettings::m_fToleranceRel},
};

// "true"/"false" or a whole number; anything else keeps the fallback.
bool ReadBool(const QSettings& settings, const char* key, bool fallback)
{
    const QVariant value = settings.value(QLatin1String(key));
    if (!value.isValid()) return fallback;
    // Values read from an ini file arrive as text; this branch serves those the settings object
    // still holds as a real bool.
    if (value.typeId() == QMetaType::Bool) return value.toBool();
    const QString text = value.toString().trimmed().toLower();
    if (text == QLatin1String("true")) return true;
    if (text == QLatin1String("false")) return false;
    bool ok = false;
    const int number = text.toInt(&ok);
    // "0" gives false and "-3" true, while "1.5" is no whole number and keeps the fallback.
    return ok ? number != 0 : fallback;
}

// A finite number; anything else keeps the fallback.
double ReadNumber(const QSettings& settings, const char* key, double fallback)
{
    bool ok = false;
    const double value = settings.value(QLatin1String(key)).toDouble(&ok);
    return ok && std::isfinite(value) ? value : fallback;
}

}  // namespace

void tSave(QSettings& settings, const SSePa_PaintSettings& brush)
{
    settings.setValue(QStringLiteral("m_bRayCastEnabled"), brush.m_bRayCastEnabled);
    settings.setValue(QStringLiteral("m_iPickMode"), brush.m_iPickMode);
    for (const SFractionKey& k : kFractions) settings.setValue(QLatin1String(k.key), QVariant::fromValue(brush.*k.field));
}

void tLoad(QSettings& settings, SSePa_PaintSettings& brush, int major, int minor)
{
    brush.m_bRayCastEnabled = ReadBool(settings, "m_bRayCastEnabled", brush.m_bRayCastEnabled);
    const double pick = ReadNumber(settings, "m_iPickMode", brush.m_iPickMode);
    // Clamped while still a double, because casting an out-of-range value to int is undefined: 2.9
    // becomes 2, 0.4 becomes 1 and 1e12 becomes 3.
    brush.m_iPickMode = int(std::clamp(std::trunc(pick), 1.0, 3.0));
    for (const SFractionKey& k : kFractions)
        brush.*k.field = float(std::clamp(ReadNumber(settings, k.key, double(brush.*k.field)), 0.0, 1.0));
    // Data of version 2.0 knew only the luminance switch for picking.
    if (major == 2 && minor == 0 && ReadBool(settings, "m_bPickLuminanceEnabled", false)) brush.m_iPickMode = 2;
}

bool WriteFile(const QString& path, const SSePa_PaintSettings* brush)
{
    if (path.isEmpty()) return false;
    // Written beside and renamed over the old file when whole: a failed write leaves the old file in place.
    const bool written = platform::WriteIniFile(
        path,
        [brush](QSettings& file) {
            // Written before the group opens, since ReadFile looks for both keys at the top level.
            file.setValue(QStringLiteral("VersionMajor"), kVersionMajor);
            file.setValue(QStringLiteral("VersionMinor"), kVersionMinor);
            if (brush != nullptr) {
                file.beginGroup(QLatin1String(kGroup));
                tSave(file, *brush);
                file.endGroup();
            }
            return true;
        },
        platform::EIniWrite::kReplace);
    return written && QFileInfo(path).isFile();
}

EResult ReadFile(const QString& path, SSePa_PaintSettings& brush)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile() || !info.isReadable()) return eUNREADABLE;
    QSettings file(path, QSettings::IniFormat);
    const auto version = [&](const char* key) {
        bool ok = false;
        const int value = file.value(QLatin1String(key)).toInt(&ok);
        // A missing or non-numeric version becomes -1, which as major number ends in
        // eUNKNOWN_VERSION.
        return ok ? value : -1;
    };
    const int major = version("VersionMajor"), minor = version("VersionMinor");
    // Tested before the version, so a file that does not parse reports eUNREADABLE and not an
    // unknown version.
    if (file.status() != QSettings::NoError) return eUNREADABLE;
    // The minor number is not checked: a file of version 2.7 loads like one of 2.1.
    if (major != kVersionMajor) return eUNKNOWN_VERSION;
    // Starts from the caller's values, which tLoad uses as fallbacks. A file with version keys
    // only therefore reports eLOADED and leaves a brush whose values are in range as it was.
    SSePa_PaintSettings loaded = brush;
    file.beginGroup(QLatin1String(kGroup));
    tLoad(file, loaded, major, minor);
    file.endGroup();
    brush = loaded;
    return eLOADED;
}

}  // namespace sepa_brushfiles
