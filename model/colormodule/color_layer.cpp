// The colour layer record, its range arithmetic and its storage under member-name keys.
#include "model/colormodule/color_layer.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStringDecoder>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "platform/inifile.h"
#include "platform/ownfile.h"

namespace ColorModule {

float Clamp01(float x) { return std::clamp(x, 0.0f, 1.0f); }

float WrapHue(float x)
{
    if (x < 0.0f) x += std::ceil(-x);
    if (x > 1.0f) x += std::floor(1.0f - x);
    if (x == 1.0f) x = 0.0f;
    return Clamp01(x);
}

SColorLayerData::SColorLayerData()
{
    // Pure red has hue 0 and saturation 1, but the centring in SetSrcRange leaves a saturation of
    // 0.9. The reset values and the target are copied after that, so a new layer maps its source
    // colour onto itself.
    SetSrcColor(QColor(255, 0, 0), QPointF(-1.0, -1.0));
    TakeSrcResetValues();
    m_fDstHue = Clamp01(m_fSrcHue);
    m_fDstSat = Clamp01(m_fSrcSat);
    m_fDstVal = Clamp01(m_fSrcVal);
    TakeDstResetValues();
}

// Selects a hue range of 0.05 and a saturation range of 0.2 to either side of the colour. Qt
// reports hue -1 for a grey, which is clamped to 0; with saturation 0 the bounds become 0.1 and
// 0.2, and the centre 0.15.
void SColorLayerData::SetSrcColor(const QColor& color, const QPointF& posRel)
{
    SetSrcRange(float(color.hsvHueF()), float(color.hsvSaturationF()), float(color.valueF()), -0.05f, 0.05f, -0.2f,
                0.2f);
    m_pntSrcImagePosRel = posRel;
}

void SColorLayerData::SetSrcRange(float hue, float sat, float val, float dHueMin, float dHueMax, float dSatMin,
                                  float dSatMax)
{
    m_fSrcHue = Clamp01(hue);
    m_fSrcSat = Clamp01(sat);
    m_fSrcVal = Clamp01(val);
    // The bounds wrap, so the minimum may be larger than the maximum; the range then runs through
    // 0. Hue 0.02 gives 0.97 to 0.07 with the default offsets.
    m_fSrcHueMin = WrapHue(m_fSrcHue + dHueMin);
    m_fSrcHueMax = WrapHue(m_fSrcHue + dHueMax);
    // The saturation bounds never go below 0.1: colours that grey have no hue to select by.
    m_fSrcSatMin = std::clamp(m_fSrcSat + dSatMin, 0.1f, 1.0f);
    m_fSrcSatMax = std::clamp(m_fSrcSat + dSatMax, 0.1f, 1.0f);
    // Must come last, since it replaces the given hue and saturation by the middle of the final
    // bounds. Saturation 1.0 with offsets of 0.2 is cut to 0.8 to 1.0, so the centre moves to 0.9.
    UpdateSrcCentre();
}

void SColorLayerData::UpdateSrcCentre()
{
    // For a range through 0, the maximum is moved up one turn before averaging: 0.97 to 0.07 gives
    // (1.07 + 0.97) / 2 = 1.02, wrapped to 0.02. A plain average would give 0.52, on the opposite
    // side of the circle.
    if (m_fSrcHueMin <= m_fSrcHueMax)
        m_fSrcHue = (m_fSrcHueMin + m_fSrcHueMax) / 2.0f;
    else
        m_fSrcHue = WrapHue((m_fSrcHueMax + 1.0f + m_fSrcHueMin) / 2.0f);
    m_fSrcSat = (m_fSrcSatMin + m_fSrcSatMax) / 2.0f;
}

// Wrapping keeps the distance positive when the range passes 0: hue 0.02 with minimum 0.97 gives
// -0.95, which wraps to 0.05.
float SColorLayerData::GetSrcHueSpanBelow() const { return WrapHue(m_fSrcHue - m_fSrcHueMin); }

float SColorLayerData::GetSrcHueSpanAbove() const { return WrapHue(m_fSrcHueMax - m_fSrcHue); }

void SColorLayerData::SetDstColor(const QColor& color, const QPointF& posRel)
{
    // Only hue and saturation come from the picked colour; m_fDstVal keeps its value.
    m_fDstHue = Clamp01(float(color.hsvHueF()));
    m_fDstSat = Clamp01(float(color.hsvSaturationF()));
    m_pntDstImagePosRel = posRel;
}

// Compares the members that ResetParams puts back to their defaults, including the reset values.
// The active flag, the pick and display flags and the two image positions are left out, so layers
// that differ only in those count as equal.
bool SColorLayerData::EqualsParams(const SColorLayerData& o) const
{
    return m_bInverted == o.m_bInverted && m_fSrcHue == o.m_fSrcHue && m_fSrcHueMin == o.m_fSrcHueMin &&
           m_fSrcHueMax == o.m_fSrcHueMax && m_fSrcHueReset == o.m_fSrcHueReset && m_fSrcSat == o.m_fSrcSat &&
           m_fSrcSatMin == o.m_fSrcSatMin && m_fSrcSatMax == o.m_fSrcSatMax && m_fSrcSatReset == o.m_fSrcSatReset &&
           m_fSrcVal == o.m_fSrcVal && m_fSrcValReset == o.m_fSrcValReset && m_fSrcSoftness == o.m_fSrcSoftness &&
           m_fDstHue == o.m_fDstHue && m_fDstHueReset == o.m_fDstHueReset && m_fDstSat == o.m_fDstSat &&
           m_fDstSatReset == o.m_fDstSatReset && m_fDstVal == o.m_fDstVal && m_fDstValReset == o.m_fDstValReset &&
           m_fDstSatContrast == o.m_fDstSatContrast && m_fDstValContrast == o.m_fDstValContrast;
}

void SColorLayerData::ResetParams()
{
    // Starts from a default layer and carries over what is not a parameter. A new member goes back
    // to its default here unless it is added to this list.
    SColorLayerData fresh;
    fresh.m_bActive = m_bActive;
    fresh.m_bSrcFirstSet = m_bSrcFirstSet;
    fresh.m_bDstFirstSet = m_bDstFirstSet;
    fresh.m_bShowModifiedMask = m_bShowModifiedMask;
    fresh.m_bShowSrcBaseCtrls = m_bShowSrcBaseCtrls;
    fresh.m_pntSrcImagePosRel = m_pntSrcImagePosRel;
    fresh.m_pntDstImagePosRel = m_pntDstImagePosRel;
    *this = fresh;
}

void SColorLayerData::TakeSrcResetValues()
{
    m_fSrcHueReset = Clamp01(m_fSrcHue);
    m_fSrcSatReset = Clamp01(m_fSrcSat);
    m_fSrcValReset = Clamp01(m_fSrcVal);
}

void SColorLayerData::TakeDstResetValues()
{
    m_fDstHueReset = Clamp01(m_fDstHue);
    m_fDstSatReset = Clamp01(m_fDstSat);
    m_fDstValReset = Clamp01(m_fDstVal);
}

// The first pick defines the layer, so its colour also becomes the reset value. On later picks the
// reset values are taken before the new colour is set, so a reset leads back to the colour before
// the pick.
void SColorLayerData::ApplySrcPick(const QColor& color, const QPointF& posRel)
{
    if (m_bSrcFirstSet) {
        SetSrcColor(color, posRel);
        TakeSrcResetValues();
        // Only the first pick switches the layer on; a layer switched off by the user stays off on
        // later picks.
        m_bActive = true;
        // While no target has been chosen, the target starts as the source colour. Clearing its
        // flag makes the next target pick a later one, so its reset values come from this source
        // colour. A target picked earlier is kept.
        if (m_bDstFirstSet) {
            m_fDstHue = Clamp01(m_fSrcHue);
            m_fDstSat = Clamp01(m_fSrcSat);
            m_fDstVal = Clamp01(m_fSrcVal);
            TakeDstResetValues();
            m_bDstFirstSet = false;
        }
        m_bSrcFirstSet = false;
        return;
    }
    TakeSrcResetValues();
    SetSrcColor(color, posRel);
}

// Same order rule as ApplySrcPick: on the first pick the reset values follow the new colour,
// afterwards they hold the previous one. The first branch serves a target picked before the
// source, and the layer is not switched on here.
void SColorLayerData::ApplyDstPick(const QColor& color, const QPointF& posRel)
{
    if (m_bDstFirstSet) {
        SetDstColor(color, posRel);
        TakeDstResetValues();
        m_bDstFirstSet = false;
        return;
    }
    TakeDstResetValues();
    SetDstColor(color, posRel);
}

namespace {

// The key of every member, in the order written, with its place in the record.
struct SLayerBoolKey {
    const char* key;
    bool SColorLayerData::*member;
};
struct SLayerFloatKey {
    const char* key;
    float SColorLayerData::*member;
};

// tSave and tLoad both run over these tables, so a member added here is stored and read without
// further code. The strings are the names in existing files; after a rename, the old entry would
// no longer be found.
const SLayerBoolKey kLeadingBools[] = {
    {"m_bActive", &SColorLayerData::m_bActive},
    {"m_bSrcFirstSet", &SColorLayerData::m_bSrcFirstSet},
    {"m_bDstFirstSet", &SColorLayerData::m_bDstFirstSet},
    {"m_bShowModifiedMask", &SColorLayerData::m_bShowModifiedMask},
    {"m_bShowSrcBaseCtrls", &SColorLayerData::m_bShowSrcBaseCtrls},
};
const char* const kSrcPosKey = "m_pntSrcImagePosRel";
const char* const kDstPosKey = "m_pntDstImagePosRel";
const char* const kInvertedKey = "m_bInverted";
const SLayerFloatKey kLayerFloats[] = {
    {"m_fSrcHue", &SColorLayerData::m_fSrcHue},
    {"m_fSrcHueMin", &SColorLayerData::m_fSrcHueMin},
    {"m_fSrcHueMax", &SColorLayerData::m_fSrcHueMax},
    {"m_fSrcHueReset", &SColorLayerData::m_fSrcHueReset},
    {"m_fSrcSat", &SColorLayerData::m_fSrcSat},
    {"m_fSrcSatMin", &SColorLayerData::m_fSrcSatMin},
    {"m_fSrcSatMax", &SColorLayerData::m_fSrcSatMax},
    {"m_fSrcSatReset", &SColorLayerData::m_fSrcSatReset},
    {"m_fSrcVal", &SColorLayerData::m_fSrcVal},
    {"m_fSrcValReset", &SColorLayerData::m_fSrcValReset},
    {"m_fSrcSoftness", &SColorLayerData::m_fSrcSoftness},
    {"m_fDstHue", &SColorLayerData::m_fDstHue},
    {"m_fDstHueReset", &SColorLayerData::m_fDstHueReset},
    {"m_fDstSat", &SColorLayerData::m_fDstSat},
    {"m_fDstSatReset", &SColorLayerData::m_fDstSatReset},
    {"m_fDstVal", &SColorLayerData::m_fDstVal},
    {"m_fDstValReset", &SColorLayerData::m_fDstValReset},
    {"m_fDstSatContrast", &SColorLayerData::m_fDstSatContrast},
    {"m_fDstValContrast", &SColorLayerData::m_fDstValContrast},
};

const char* const kVersionMajorKey = "VersionMajor";
// Ten layers of 27 keys take about 10 KiB; anything past this is not a layer file.
constexpr qint64 kMaxFileBytes = 1 << 20;
const char* const kVersionMinorKey = "VersionMinor";
// Holds the number of layers; the layers themselves are in the groups "Layer0", "Layer1" and so
// on, counted from 0.
const char* const kLayerCountKey = "Layer";

QString LayerGroupName(int index) { return QStringLiteral("Layer%1").arg(index); }

// A stored float: the current value when the key is missing, the fallback when the text is not a finite
// single-precision number ("nan", "inf" and "1e39" all read, and a clamp keeps a NaN).
float ReadLayerFloat(const QSettings& settings, const char* key, float current, float fallback)
{
    const QVariant stored = settings.value(QLatin1String(key));
    if (!stored.isValid()) return current;
    bool ok = false;
    const double value = stored.toDouble(&ok);
    // The range is tested while the value is still a double, because converting one beyond the
    // float range is undefined.
    if (!ok || !std::isfinite(value) || std::fabs(value) > double(std::numeric_limits<float>::max())) return fallback;
    // A finite number outside 0 to 1 is clamped and not replaced: "1.7" reads as 1.
    return Clamp01(float(value));
}

QPointF ReadLayerPoint(const QSettings& settings, const char* key, const QPointF& current, const QPointF& fallback)
{
    const QVariant stored = settings.value(QLatin1String(key));
    if (!stored.isValid()) return current;
    // Plain text in place of a point cannot be converted and gives the fallback.
    if (!stored.canConvert<QPointF>()) return fallback;
    const QPointF p = stored.toPointF();
    // Tested before the clamp, which would let a NaN through.
    if (!std::isfinite(p.x()) || !std::isfinite(p.y())) return fallback;
    return QPointF(std::clamp(p.x(), -1.0, 1.0), std::clamp(p.y(), -1.0, 1.0));
}

}  // namespace

// Writes into the group that is open at the time, so the caller has to open one per layer;
// otherwise the layers would overwrite each other's keys.
void SColorLayerData::tSave(QSettings& settings) const
{
    for (const SLayerBoolKey& k : kLeadingBools) settings.setValue(QLatin1String(k.key), this->*k.member);
    settings.setValue(QLatin1String(kSrcPosKey), m_pntSrcImagePosRel);
    settings.setValue(QLatin1String(kDstPosKey), m_pntDstImagePosRel);
    settings.setValue(QLatin1String(kInvertedKey), m_bInverted);
    for (const SLayerFloatKey& k : kLayerFloats) settings.setValue(QLatin1String(k.key), this->*k.member);
}

void SColorLayerData::tLoad(QSettings& settings)
{
    // A default layer, built once, supplies the replacement for damaged floats and points, while a
    // missing key leaves the member as it was. Every value is taken as stored, so the source
    // centre is not derived again from the bounds.
    static const SColorLayerData fallback;
    for (const SLayerBoolKey& k : kLeadingBools)
        this->*k.member = settings.value(QLatin1String(k.key), this->*k.member).toBool();
    m_pntSrcImagePosRel = ReadLayerPoint(settings, kSrcPosKey, m_pntSrcImagePosRel, fallback.m_pntSrcImagePosRel);
    m_pntDstImagePosRel = ReadLayerPoint(settings, kDstPosKey, m_pntDstImagePosRel, fallback.m_pntDstImagePosRel);
    m_bInverted = settings.value(QLatin1String(kInvertedKey), m_bInverted).toBool();
    for (const SLayerFloatKey& k : kLayerFloats)
        this->*k.member = ReadLayerFloat(settings, k.key, this->*k.member, fallback.*k.member);
}

void SaveLayers(QSettings& settings, const std::vector<SColorLayerData>& layers)
{
    // Groups left by a longer list are not removed here; the count keeps LoadLayers from reading
    // them.
    settings.setValue(QLatin1String(kLayerCountKey), int(layers.size()));
    for (size_t i = 0; i < layers.size(); ++i) {
        settings.beginGroup(LayerGroupName(int(i)));
        layers[i].tSave(settings);
        // Each group must be closed before the next one opens, or the second layer would end up
        // under "Layer0/Layer1".
        settings.endGroup();
    }
}

std::vector<SColorLayerData> LoadLayers(QSettings& settings)
{
    // The count comes from outside: clamped before the loop, so a huge number cannot hold the GUI thread.
    bool ok = false;
    const qlonglong stored = settings.value(QLatin1String(kLayerCountKey), 0).toLongLong(&ok);
    // Read as 64 bits so that the clamp sees the real number: 5000000000 gives kMaxLayers, while a
    // negative count or text that is no number gives 0.
    const int count = ok ? int(std::clamp<qlonglong>(stored, 0, kMaxLayers)) : 0;
    // The layers start with default values, so a group that is absent from the file yields a
    // default layer.
    std::vector<SColorLayerData> layers(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        settings.beginGroup(LayerGroupName(i));
        layers[size_t(i)].tLoad(settings);
        settings.endGroup();
    }
    return layers;
}

bool SaveLayerFile(const QString& path, const std::vector<SColorLayerData>& layers, QString* error)
{
    // Written beside the old file and renamed over it only when whole; a link or special file in its
    // place is refused.
    const auto fill = [&layers](QSettings& settings) {
        // LoadLayerFile accepts major version 1 only, so raising this number makes it ignore the
        // new files.
        settings.setValue(QLatin1String(kVersionMajorKey), 1);
        settings.setValue(QLatin1String(kVersionMinorKey), 0);
        SaveLayers(settings, layers);
        return true;
    };
    if (platform::WriteIniFile(path, fill, platform::EIniWrite::kUpdate)) return true;
    if (error != nullptr) *error = QStringLiteral("Cannot write %1").arg(path);
    return false;
}

bool CheckSettingsFile(const QString& path, QString* error)
{
    // Sets the message when the caller wants one and returns false, so each check can end in a
    // single return.
    auto fail = [&](const QString& reason) {
        if (error != nullptr) *error = reason;
        return false;
    };
    // Only a regular file is read (a pipe would block the open, a device never end).
    QByteArray bytes;
    switch (platform::ReadOwnFile(path, kMaxFileBytes, &bytes)) {
    case platform::EOwnFile::kOk: break;
    case platform::EOwnFile::kTooLarge: return fail(QStringLiteral("%1 is too large").arg(path));
    case platform::EOwnFile::kNotRegular: return fail(QStringLiteral("%1 is no regular file").arg(path));
    case platform::EOwnFile::kMissing:
    case platform::EOwnFile::kUnreadable: return fail(QStringLiteral("Cannot open %1").arg(path));
    }
    // An empty file holds no settings at all, and a layer file is short UTF-8 text: neither is a layer file
    // of any version.
    if (bytes.isEmpty()) return fail(QStringLiteral("%1 is empty").arg(path));
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(bytes);
    // The zero byte needs its own test because it is valid UTF-8. The text can be empty although
    // the bytes are not: a file with only a byte order mark decodes to nothing.
    if (bytes.contains('\0') || utf8.hasError() || text.isEmpty())
        return fail(QStringLiteral("%1 is not a text file").arg(path));
    return true;
}

ELayerFileResult LoadLayerFile(const QString& path, std::vector<SColorLayerData>& layers, QString* error)
{
    // This check comes first because QSettings reports no error for a file that does not exist; it
    // would then pass for a file without a version and be ignored instead of failing.
    if (!CheckSettingsFile(path, error)) return ELayerFileResult::eFAILED;
    QSettings settings(path, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError) {
        if (error != nullptr) *error = QStringLiteral("Cannot read %1").arg(path);
        return ELayerFileResult::eFAILED;
    }
    // A missing or different major version is not treated as an error: no message is set and the
    // caller's layers stay as they are.
    if (settings.value(QLatin1String(kVersionMajorKey), -1).toInt() != 1) return ELayerFileResult::eIGNORED;
    (void)settings.value(QLatin1String(kVersionMinorKey), -1).toInt();
    // The caller's list is replaced only here, after all checks, so the other results leave it
    // untouched.
    layers = LoadLayers(settings);
    return ELayerFileResult::eLOADED;
}

}  // namespace ColorModule
