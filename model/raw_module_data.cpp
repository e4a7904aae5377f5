/*
 * Turns the RAW adjust set into profile ini files and back, and guards the range of its values on
 * the way. Storing writes the header and then each value the content registry lists as active;
 * loading resets the set, reads the header and fills every value from the file or from a fallback
 * set. The registry therefore has to be filled before either call. Settings text passes through
 * the parsers first and then through the clamping setters. Checking the header is a separate step
 * that loading does not take itself.
 */
#include "model/raw_module_data.h"

#include <QSettings>
#include <QVariant>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "gui/base/helpers.h"
#include "model/raw_module_content.h"

namespace raw_module_data {

// Key names in identifier order; the hue angle (60) has none and is stored as "___UNKNOWN___".
constexpr const char* kFloatNames[SRawModuleData::eVALUE_FLOAT_COUNT] = {
    "eWHITEBALANCE_TEMPERATURE", "eWHITEBALANCE_RED", "eWHITEBALANCE_GREEN", "eWHITEBALANCE_BLUE",
    "eDENOISE_QUALITY", "eDENOISE_NOISE", "eDENOISE_COLOR", "eDENOISE_COLORCLOUDS", "eDENOISE_BANDING",
    "eDENOISE_SMOOTH", "eDENOISE_HOTPIXEL", "eDENOISE_SHARPEN", "eCOLORBALANCE_CR", "eCOLORBALANCE_MG",
    "eCOLORBALANCE_YB", "eCOLORBALANCE_WHITE", "eCOLORBALANCE_WHITE_CR", "eCOLORBALANCE_WHITE_MG",
    "eCOLORBALANCE_WHITE_YB", "eCOLORBALANCE_BLACK", "eCOLORBALANCE_BLACK_CR", "eCOLORBALANCE_BLACK_MG",
    "eCOLORBALANCE_BLACK_YB", "eEXPOSE_EV", "eEXPOSE_EV_FINE", "eEXPOSE_BRILLIANCE", "eEXPOSE_GAMMA",
    "eEXPOSE_DYN_BRIGHTNESS", "eEXPOSE_CONTRAST", "eEXPOSE_SHADOWS", "eEXPOSE_LIGHTS", "eEXPOSE_SOFTCONTRAST",
    "eEXPOSE_BALANCE_SHADOWS", "eEXPOSE_BALANCE_LIGHTS", "eEXPOSE_BLACKPOINT", "eEXPOSE_WHITEPOINT",
    "eEXPOSE_DEEPSHADOWS", "eEXPOSE_HIGHLIGHTS", "eDETAIL_CLARITY", "eDETAIL_CLARITY_SHADOWS",
    "eDETAIL_CLARITY_MIDTONES", "eDETAIL_CLARITY_LIGHTS", "eDETAIL_MICRODETAIL", "eDETAIL_MICRODETAIL_SHADOWS",
    "eDETAIL_MICRODETAIL_MIDTONES", "eDETAIL_MICRODETAIL_LIGHTS", "eDETAIL_SOFTDETAIL", "eCOLOR_CA_GREEN",
    "eCOLOR_CA_BLUE", "eCOLOR_CA_RED", "eCOLOR_ABERRATION", "eCOLOR_DYNAMIC", "eCOLOR_INTENSITY", "eCOLOR_SHADOWS",
    "eCOLOR_LIGHTS", "eCOLOR_PASTELL", "eCOLOR_BLEACHBYPASS", "eCOLOR_GAMMA_RED", "eCOLOR_GAMMA_GREEN",
    "eCOLOR_GAMMA_BLUE", nullptr, "eCOLOR_RYBHUE", "eCOLOR_DYNAMICADAPTIVE", "ePALETTE_RED", "ePALETTE_ORANGE",
    "ePALETTE_YELLOW", "ePALETTE_GREEN", "ePALETTE_CYAN", "ePALETTE_BLUE", "ePALETTE_PURPLE", "ePALETTE_MAGENTA",
    "eDISTORTION_VIGNETTE", "eDISTORTION_LENS", "eDISTORTION_ROTATE", "eDISTORTION_VERTICAL",
    "eDISTORTION_HORIZONTAL", "eDISTORTION_ZOOM", "eDISTORTION_TRAPEZH", "eDISTORTION_TRAPEZV",
    "eDISTORTION_STRETCHV", "eDISTORTION_STRETCHH", "eDISTORTION_ASPECT", "eDISTORTION_SCROLLH",
    "eDISTORTION_SCROLLV", "eFX_FOG", "eFX_HIGHLIGHTS", "eFX_VEILINGGLARE", "eFX_POLFILTER", "eFX_GAUSS_BLUR",
    "eFX_AURA", "eFX_SEPIA", "eFX_GRAIN", "eFX_FRACTALGRAIN", "eFX_ND_TOP", "eFX_ND_BOTTOM", "eFX_ND_LEFT",
    "eFX_ND_RIGHT", "eCOLORFILTER_RED", "eCOLORFILTER_ORANGE", "eCOLORFILTER_YELLOW", "eCOLORFILTER_YELLOGREEN",
    "eCOLORFILTER_GREEN", "eCOLORFILTER_CYAN", "eCOLORFILTER_BLUE", "eCOLORFILTER_PURPLE", "eAI_JPGARTIFACTS",
    "eAI_DAYTONIGHT", "eAI_OPTIMIZE", "eAI_SUNLIGHT", "eAI_COMPRESS", "eAI_MICRODETAILS", "eAI_SHARPEN",
    "eAI_DENOISE", "eAI_GLAMOUR", "eAI_DETAILS", "eAI_COLORBALANCE", "eAI_COLORAGE", "eAI_BLUESHADOW", "eAI_DEHAZE",
    "eAI_HDRCONTRAST", "eAI_LANDSCAPE_SUNSET", "eAI_LANDSCAPE_AUTUMN", "eAI_LANDSCAPE_WINTER"
};
// Order follows EValueBool. GetBoolName tests the range but not for null, so each switch needs a
// name here.
constexpr const char* kBoolNames[SRawModuleData::eVALUE_BOOL_COUNT] = {"eDISTORTION_AUTOFIT", "ePANORAMA_MODE"};
// Also a real key: an active hue angle is stored and found again under "Param/___UNKNOWN___", so
// changing this text would lose it in existing profiles.
const char* const kUnknown = "___UNKNOWN___";

// NaN is tested first because std::clamp compares with < and would hand a NaN straight through.
float Clamp01(float v) { return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f); }

// A number from a settings value: a float or double variant, or decimal text. Anything that is not a
// finite number (NaN, infinities, "1e999", other text, binary data) gives no value.
bool FiniteNumber(const QVariant& v, float& out)
{
    bool ok = false;
    double d = 0.0;
    // The stored type decides, not what QVariant could convert: a bool or a missing key (an
    // invalid variant) ends in the default branch, and the caller keeps its fallback.
    switch (v.typeId()) {
    case QMetaType::Float:
    case QMetaType::Double:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        d = v.toDouble(&ok);
        break;
    case QMetaType::QString:
        d = v.toString().trimmed().toDouble(&ok);
        break;
    case QMetaType::QByteArray:
        d = QString::fromLatin1(v.toByteArray()).trimmed().toDouble(&ok);
        break;
    default:
        return false;
    }
    if (!ok || !std::isfinite(d)) return false;
    // Narrowed before the cast, since a double beyond float's range has no defined conversion. The
    // margin around 0..1 leaves the last clamp to SetValue: "1e300" becomes 2 here and 1 in the
    // field, "-7" becomes -1 and then 0.
    out = float(std::clamp(d, -1.0, 2.0));
    return true;
}

// A switch from a settings value: a bool variant, "true"/"false", or a finite number (non-zero is on).
bool SwitchValue(const QVariant& v, bool& out)
{
    if (v.typeId() == QMetaType::Bool) {
        out = v.toBool();
        return true;
    }
    // Ini files hold switches as text, so a stored bool comes back as "true" or "false"; other
    // text, such as "1", goes on to the number parser.
    if (v.typeId() == QMetaType::QString) {
        const QString text = v.toString().trimmed().toLower();
        if (text == QLatin1String("true") || text == QLatin1String("false")) {
            out = text == QLatin1String("true");
            return true;
        }
    }
    float number = 0.0f;
    if (!FiniteNumber(v, number)) return false;
    out = number != 0.0f;
    return true;
}

// A missing or unreadable number gives 0, not the member's default. A profile without a major
// version thus loads as 0 and fails IsValid, although Reset had set 1.
int HeaderInt(QSettings& ini, const char* key)
{
    bool ok = false;
    const int value = ini.value(QLatin1String(key), 0).toInt(&ok);
    return ok ? value : 0;
}

QString HeaderText(QSettings& ini, const char* key)
{
    // An unquoted text with commas reads as a list; anything else that is not text gives an empty one.
    const QVariant v = ini.value(QLatin1String(key), QString());
    QString text;
    if (v.typeId() == QMetaType::QString) text = v.toString();
    else if (v.typeId() == QMetaType::QStringList) text = v.toStringList().join(QLatin1String(", "));
    // The cut comes after the join, so the limit holds for lists too: an unquoted a,b becomes "a,
    // b" and counts as four characters.
    return text.left(SRawModuleData::kMaxHeaderText);
}

}  // namespace raw_module_data

using namespace raw_module_data;

// The fields are copied as raw bytes because the autofit field holds an integer's bits, not a
// float.
void SRawModuleData::CopyValuesFrom(const SRawModuleData& other)
{
    iType = other.iType;
    bShow = other.bShow;
    fSoften = other.fSoften;
    std::memcpy(fValues, other.fValues, sizeof(fValues));
    iPanoramaMode = other.iPanoramaMode;
}

// Clamps on reading as well, since a field can be written through GetFloatPtr without passing
// SetValue.
float SRawModuleData::GetValue(int id) const
{
    const float* p = GetFloatPtr(id);
    return p != nullptr ? Clamp01(*p) : 0.0f;
}

void SRawModuleData::SetValue(int id, float value)
{
    if (float* p = GetFloatPtr(id)) *p = Clamp01(value);
}

// Any non-zero integer counts as on. The autofit flag must be read this way: the integer 1 seen as
// a float is about 1.4e-45, which looks like 0.
bool SRawModuleData::GetSwitch(int id) const
{
    const int32_t* p = GetBoolPtr(id);
    return p != nullptr && *p != 0;
}

void SRawModuleData::SetSwitch(int id, bool on)
{
    if (int32_t* p = GetBoolPtr(id)) *p = on ? 1 : 0;
}

// The range test has to come before the table is indexed. The result doubles as the ini key, so
// identifier 23 gives "eEXPOSE_EV" and is stored as "Param/eEXPOSE_EV".
QString SRawModuleData::GetFloatName(int id)
{
    if (id < 0 || id >= eVALUE_FLOAT_COUNT || kFloatNames[id] == nullptr) return QLatin1String(kUnknown);
    return QLatin1String(kFloatNames[id]);
}

QString SRawModuleData::GetBoolName(int id)
{
    if (id < 0 || id >= eVALUE_BOOL_COUNT) return QLatin1String(kUnknown);
    return QLatin1String(kBoolNames[id]);
}

bool SRawModuleData::IsEqual(const SRawModuleData& other) const
{
    // Every window update compares each group preset with the current set: fields by a table made once
    // instead of a search per identifier.
    static const auto fields = [] {
        std::array<int, eVALUE_FLOAT_COUNT> table{};
        for (int id = 0; id < eVALUE_FLOAT_COUNT; ++id) table[size_t(id)] = FieldOfValue(id);
        return table;
    }();
    // Both sides are clamped first, so a field holding 1.3 equals one holding 1.0, just as
    // GetValue would report them.
    for (const int field : fields)
        if (!Helper::IsEqual(Clamp01(fValues[field]), Clamp01(other.fValues[field]))) return false;
    // Compared as on or off, not as integers: 1 and 2 are the same state.
    for (int id = 0; id < eVALUE_BOOL_COUNT; ++id)
        if (GetSwitch(id) != other.GetSwitch(id)) return false;
    return true;
}

// Removes nothing from the ini: a key already there for a value that is now inactive stays as it
// was. The protect settings are not written, so a loaded set has their defaults.
void SRawModuleData::Store(QSettings& ini) const
{
    ini.setValue(QStringLiteral("Header/iVersionMajor"), iVersionMajor);
    ini.setValue(QStringLiteral("Header/iVersionMinor"), iVersionMinor);
    ini.setValue(QStringLiteral("Header/strName"), strName);
    ini.setValue(QStringLiteral("Header/strHash"), strHash);
    // The key's name is misleading: it carries the profile kind, not the member iType, which is
    // the protect mask number.
    ini.setValue(QStringLiteral("Header/iType"), iProfileType);
    std::printf("SRawModuleData::Store() -> File: %s\n", ini.fileName().toLocal8Bit().constData());
    // The casts choose the overload. Both enumerations start at 0, which is the white balance
    // temperature in one and the autofit switch in the other.
    for (int id = 0; id < eVALUE_FLOAT_COUNT; ++id) WriteToSettings(EValueFloat(id), ini);
    for (int id = 0; id < eVALUE_BOOL_COUNT; ++id) WriteToSettings(EValueBool(id), ini);
    std::fflush(stdout);
}

void SRawModuleData::WriteToSettings(EValueFloat id, QSettings& ini) const
{
    const QString name = GetFloatName(id);
    if (!CRawModuleContentManagement::Instance().IsActiveFloatValue(id)) {
        std::printf("  SRawModuleData::WriteToSettings() -> Skipping unused value '%s'.\n", name.toLatin1().constData());
        return;
    }
    ini.setValue(QStringLiteral("Param/") + name, QVariant(GetValue(id)));
}

void SRawModuleData::WriteToSettings(EValueBool id, QSettings& ini) const
{
    const QString name = GetBoolName(id);
    if (!CRawModuleContentManagement::Instance().IsActiveBoolValue(id)) {
        std::printf("  SRawModuleData::WriteToSettings() -> Skipping unused value '%s'.\n", name.toLatin1().constData());
        return;
    }
    ini.setValue(QStringLiteral("Param/") + name, QVariant(GetSwitch(id)));
}

// The fallback must be a different object: Reset runs first, so passing the set itself would make
// every fallback value 0.
void SRawModuleData::Load(QSettings& ini, const SRawModuleData& fallback)
{
    Reset();
    iVersionMajor = HeaderInt(ini, "Header/iVersionMajor");
    iVersionMinor = HeaderInt(ini, "Header/iVersionMinor");
    strName = HeaderText(ini, "Header/strName");
    strHash = HeaderText(ini, "Header/strHash");
    iProfileType = HeaderInt(ini, "Header/iType");
    for (int id = 0; id < eVALUE_FLOAT_COUNT; ++id) ReadFromSettings(EValueFloat(id), ini, fallback);
    for (int id = 0; id < eVALUE_BOOL_COUNT; ++id) ReadFromSettings(EValueBool(id), ini, fallback);
}

// With a fallback of 0.4, an active key holding "0.75" gives 0.75, "1.5" ends as 1 in SetValue,
// and "abc" or a missing key gives 0.4. An inactive value takes 0.4 whatever the file says.
void SRawModuleData::ReadFromSettings(EValueFloat id, QSettings& ini, const SRawModuleData& fallback)
{
    float value = fallback.GetValue(id);
    if (CRawModuleContentManagement::Instance().IsActiveFloatValue(id)) {
        float read = 0.0f;
        if (FiniteNumber(ini.value(QStringLiteral("Param/") + GetFloatName(id)), read)) value = read;
    }
    SetValue(id, value);
}

// Same path for a switch: "true" or "2" turns it on, "0" turns it off, and other text such as
// "maybe" leaves the fallback's state.
void SRawModuleData::ReadFromSettings(EValueBool id, QSettings& ini, const SRawModuleData& fallback)
{
    bool on = fallback.GetSwitch(id);
    if (CRawModuleContentManagement::Instance().IsActiveBoolValue(id)) {
        bool read = false;
        if (SwitchValue(ini.value(QStringLiteral("Param/") + GetBoolName(id)), read)) on = read;
    }
    SetSwitch(id, on);
}

bool SRawModuleData::IsValid(const QString& expectedHash, int expectedType) const
{
    if (strName.isEmpty() || strHash.isEmpty()) {
        std::printf("strName isn't valid: %s\n", strName.toLocal8Bit().constData());
        return false;
    }
    if (iProfileType != expectedType) {
        std::printf("iType isn't valid: %d - Expected: %d\n", iProfileType, expectedType);
        return false;
    }
    // Exact, case-sensitive comparison. HeaderText cuts at kMaxHeaderText, so a loaded check text
    // never matches an expected one longer than that.
    if (strHash != expectedHash) {
        std::printf("strHash isn't valid: %s\n", strHash.toLocal8Bit().constData());
        return false;
    }
    if (iVersionMajor <= 0) {
        std::printf("iVersionMajor isn't valid: %d\n", iVersionMajor);
        return false;
    }
    return true;
}
