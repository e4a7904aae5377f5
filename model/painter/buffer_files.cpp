// Settings groups and keys of the painter's records.
#include "model/painter/buffer_files.h"

#include <QSettings>
#include <QVariant>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/blend.h"
#include "gui/base/exceptions.h"
#include "model/loading/image_files.h"

#include "model/painter/mask_description.h"
#include "model/painter/painter_buffers.h"

namespace buffer_files {

// Ties a settings key to the member it fills. Saving and loading walk the same table, so a field
// cannot be written under one name and read under another.
struct SFloatKey {
    const char* key;
    float SSePa_TypeParam::*field;
};

// Fields of kind 2. A new slider needs one row here and is then both saved and loaded. The key is
// the stored name: if it changes, values saved under the old one are no longer found and the
// fallback applies.
constexpr SFloatKey kCompositeFloats[] = {
    {"fCOM_ZoomRel", &SSePa_TypeParam::fCOM_ZoomRel},
    {"fCOM_ScrollHRel", &SSePa_TypeParam::fCOM_ScrollHRel},
    {"fCOM_ScrollVRel", &SSePa_TypeParam::fCOM_ScrollVRel},
    {"fCOM_DistortHRel", &SSePa_TypeParam::fCOM_DistortHRel},
    {"fCOM_DistortVRel", &SSePa_TypeParam::fCOM_DistortVRel},
    {"fCOM_LuminanceRel", &SSePa_TypeParam::fCOM_LuminanceRel},
    {"fCOM_ContrastRel", &SSePa_TypeParam::fCOM_ContrastRel},
    {"fCOM_SaturationRel", &SSePa_TypeParam::fCOM_SaturationRel},
    {"fCOM_TemperaturRel", &SSePa_TypeParam::fCOM_TemperaturRel},
    {"fCOM_BalanceRedRel", &SSePa_TypeParam::fCOM_BalanceRedRel},
    {"fCOM_BalanceGrnRel", &SSePa_TypeParam::fCOM_BalanceGrnRel},
    {"fCOM_BalanceBluRel", &SSePa_TypeParam::fCOM_BalanceBluRel},
    {"fCOM_BalanceLightRel", &SSePa_TypeParam::fCOM_BalanceLightRel},
    {"fCOM_BalanceShadowRel", &SSePa_TypeParam::fCOM_BalanceShadowRel},
    {"fCOM_AspectRel", &SSePa_TypeParam::fCOM_AspectRel},
};

// Fields of kind 3, used in the same way.
constexpr SFloatKey kTextureFloats[] = {
    {"fTXT_ScaleRel", &SSePa_TypeParam::fTXT_ScaleRel},
    {"fTXT_ScaleHRel", &SSePa_TypeParam::fTXT_ScaleHRel},
    {"fTXT_ScaleVRel", &SSePa_TypeParam::fTXT_ScaleVRel},
    {"fTXT_OffsetHRel", &SSePa_TypeParam::fTXT_OffsetHRel},
    {"fTXT_OffsetVRel", &SSePa_TypeParam::fTXT_OffsetVRel},
    {"fTXT_PerspectiveHRel", &SSePa_TypeParam::fTXT_PerspectiveHRel},
    {"fTXT_PerspectiveVRel", &SSePa_TypeParam::fTXT_PerspectiveVRel},
    {"fTXT_SpecularityRel", &SSePa_TypeParam::fTXT_SpecularityRel},
    {"fTXT_LuminanceRel", &SSePa_TypeParam::fTXT_LuminanceRel},
    {"fTXT_ContrastRel", &SSePa_TypeParam::fTXT_ContrastRel},
    {"fTXT_GammaRRel", &SSePa_TypeParam::fTXT_GammaRRel},
    {"fTXT_GammaGRel", &SSePa_TypeParam::fTXT_GammaGRel},
    {"fTXT_GammaBRel", &SSePa_TypeParam::fTXT_GammaBRel},
    {"fTXT_ImageStructureRel", &SSePa_TypeParam::fTXT_ImageStructureRel},
    {"fTXT_DistortHRel", &SSePa_TypeParam::fTXT_DistortHRel},
    {"fTXT_DistortVRel", &SSePa_TypeParam::fTXT_DistortVRel},
    {"fTXT_ColorSourceRel", &SSePa_TypeParam::fTXT_ColorSourceRel},
};

// A slider position: projects come from outside, so a value that is no number keeps the fallback and
// any other is held to 0..1 (the engine turns positions into integers).
float ReadRel(QSettings* settings, const QString& key, float fallback)
{
    // A stored 1.7 becomes 1 and -0.2 becomes 0. The finite test has to come before the clamp,
    // because NaN fails both comparisons of std::clamp and would pass through it; infinity keeps
    // the fallback as well.
    const float value = SePa_ReadFloat(settings, key, fallback);
    return std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : fallback;
}

}  // namespace buffer_files


// "Image", "Composite" and 3 give "Image_Composite_03"; index -1 leaves the number out and gives
// "Image_Composite".
QString SePa_GroupName(const QString& prefix, const QString& typeName, int index)
{
    if (index == -1) return QStringLiteral("%1_%2").arg(prefix, typeName);
    return QStringLiteral("%1_%2_%3").arg(prefix, typeName).arg(index, 2, 10, QLatin1Char('0'));
}

QString SePa_MaskFilePrefix(int maskType) { return CSePa_MaskDescription::sTypeName(maskType) + "Mask"; }

bool SePa_ReadBool(QSettings* settings, const QString& key, bool fallback)
{
    const QVariant value = settings->value(key);
    if (!value.isValid()) return fallback;
    // Text-based settings formats hand values back as strings, and QVariant::toBool would take
    // nearly any non-empty text as true. Here " TRUE " and "2" are true, "0" is false, and a word
    // such as "yes" keeps the fallback.
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString().trimmed().toLower();
        if (text == "true") return true;
        if (text == "false") return false;
        bool ok = false;
        const int number = text.toInt(&ok);
        return ok ? number != 0 : fallback;
    }
    return value.toBool();
}

// A missing key gives an invalid variant, whose conversion fails just as text that is no number
// does, so both end at the fallback. The range is left to the caller.
int SePa_ReadInt(QSettings* settings, const QString& key, int fallback)
{
    bool ok = false;
    const int value = settings->value(key).toInt(&ok);
    return ok ? value : fallback;
}

// Works like SePa_ReadInt, but "nan" and "inf" count as numbers for the conversion and are
// returned; ReadRel is what sorts them out.
float SePa_ReadFloat(QSettings* settings, const QString& key, float fallback)
{
    bool ok = false;
    const float value = settings->value(key).toFloat(&ok);
    return ok ? value : fallback;
}

// Tells a missing entry from a bad one: no key gives 0 x 0, while a stored value that is not a
// positive size or exceeds the pixel limit throws.
QSize SePa_ReadStoredSize(QSettings* settings, const QString& key)
{
    const QVariant stored = settings->value(key);
    if (!stored.isValid()) return QSize(0, 0);
    const QSize size = stored.toSize();
    const bool positive = size.width() > 0 && size.height() > 0;
    // The product is formed in 64 bits, since 60000 x 60000 = 3600000000 would overflow an int and
    // could slip under the limit.
    if (!positive || int64_t(size.width()) * int64_t(size.height()) > kMaxImagePixels) throw Helper::CExceptionInvalidImageMetric();
    return size;
}

void SePa_WriteFloat(QSettings* settings, const QString& key, float value)
{
    settings->setValue(key, QVariant::fromValue(value));
}

// ---- Groups

QString SSePa_ParamBase::GroupName(int kindOverride) const
{
    // An override of 0 means the record's own kind; anything else names the group of another kind
    // under the same index.
    const int kind = kindOverride != 0 ? kindOverride : m_iKind;
    if (kind < 1 || kind > 19) return QString();
    if (kind == eSEPA_KIND_IMAGE) return SePa_GroupName("Image", "Composite", m_iIndex);
    static const char* const prefixes[] = {"Type", "PaintParam", "Mask"};
    // Kinds run in blocks of six, one block per prefix, with the mask type as the remainder. Kind
    // 8 gives 7 / 6 = 1, "PaintParam", and type 1; kind 15 gives "Mask" and type 2. The table ends
    // at kind 18 (17 / 6 = 2), so the image kind is answered before it.
    return SePa_GroupName(prefixes[(kind - 1) / 6], CSePa_MaskDescription::sTypeName((kind - 1) % 6), m_iIndex);
}

// True means a group is open and the caller owes an endGroup. On false none was opened, and an
// endGroup would close one that belongs to somebody else.
bool SSePa_ParamBase::BeginGroup(QSettings* settings, int kindOverride) const
{
    const QString name = GroupName(kindOverride);
    if (name.isEmpty() || settings == nullptr) return false;
    settings->beginGroup(name);
    return true;
}

// ---- Buffer records

void SSePa_BufferParam::SaveData(QSettings* settings) const { settings->setValue("bOccupied", bOccupied); }

// Reads from the group the caller has open. A missing key keeps the present value, and the version
// plays no part here.
void SSePa_BufferParam::LoadData(QSettings* settings, const int*)
{
    bOccupied = SePa_ReadBool(settings, "bOccupied", bOccupied);
}

// Writes into the group that is already open, the base record's key first.
void SSePa_MaskBufferParam::SaveData(QSettings* settings) const
{
    SSePa_BufferParam::SaveData(settings);
    settings->setValue("bActive", bActive);
    SePa_WriteFloat(settings, "fIntensityRel", fIntensityRel);
    settings->setValue("iLayerFX", iLayerFX);
}

void SSePa_MaskBufferParam::LoadData(QSettings* settings, const int* version)
{
    SSePa_BufferParam::LoadData(settings, version);
    // Standard, Composite and Texture masks of major version 1 kept these three in the type group.
    const bool convert = version != nullptr && version[0] == 1 && m_iKind >= 13 && m_iKind <= 15;
    // Groups nest in QSettings, so the mask group must be closed before the type group is opened.
    // Subtracting 12 leads from one to the other: kind 14 becomes 2, the "Type" group of the same
    // mask type and index. bOccupied was already read from the mask group.
    if (convert) {
        std::printf("SSePa_MaskBufferParam::LoadData() -> Converting saved data from V1.x to V2.x...\n");
        std::fflush(stdout);
        settings->endGroup();
        BeginGroup(settings, m_iKind - 12);
    }
    bActive = SePa_ReadBool(settings, "bActive", bActive);
    fIntensityRel = buffer_files::ReadRel(settings, "fIntensityRel", fIntensityRel);
    iLayerFX = SePa_ReadInt(settings, "iLayerFX", iLayerFX);
    // A number that names no blend mode is drawn as the plain mix.
    if (MP_isBlendMode(iLayerFX) == 0) iLayerFX = 0;
    // Reopens the record's own group, so that the caller's endGroup closes the one it opened.
    if (convert) {
        settings->endGroup();
        BeginGroup(settings);
    }
}

// ---- Type records

void SSePa_TypeParam::SaveData(QSettings* settings) const
{
    // Without a valid group name nothing is written. Only kinds 1 to 3 have fields to store.
    if (!BeginGroup(settings)) return;
    if (m_iKind == 1) {
        settings->setValue("bSTD_SmartMode", bSTD_SmartMode);
    } else if (m_iKind == 2) {
        settings->setValue("strCOM_ImagePath", strCOM_ImagePath);
        settings->setValue("bCOM_Tiling", bCOM_Tiling);
        settings->setValue("bCOM_AutoAspect", bCOM_AutoAspect);
        settings->setValue("iCOM_OriginalWidth", iCOM_OriginalWidth);
        settings->setValue("iCOM_OriginalHeight", iCOM_OriginalHeight);
        for (const buffer_files::SFloatKey& k : buffer_files::kCompositeFloats) SePa_WriteFloat(settings, k.key, this->*k.field);
    } else if (m_iKind == 3) {
        settings->setValue("iTXT_TextureIdx", iTXT_TextureIdx);
        settings->setValue("iTXT_TextureQuality", iTXT_TextureQuality);
        for (const buffer_files::SFloatKey& k : buffer_files::kTextureFloats) SePa_WriteFloat(settings, k.key, this->*k.field);
    }
    settings->endGroup();
}

void SSePa_TypeParam::LoadData(QSettings* settings)
{
    // Clearing first makes the cleared values the fallbacks for the reads below, and a record
    // whose group cannot be opened ends up cleared instead of keeping old values.
    Clear();
    if (!BeginGroup(settings)) return;
    if (m_iKind == 1) {
        bSTD_SmartMode = SePa_ReadBool(settings, "bSTD_SmartMode", false);
    } else if (m_iKind == 2) {
        strCOM_ImagePath = settings->value("strCOM_ImagePath").toString();
        bCOM_Tiling = SePa_ReadBool(settings, "bCOM_Tiling", bCOM_Tiling);
        bCOM_AutoAspect = SePa_ReadBool(settings, "bCOM_AutoAspect", bCOM_AutoAspect);
        iCOM_OriginalWidth = SePa_ReadInt(settings, "iCOM_OriginalWidth", iCOM_OriginalWidth);
        iCOM_OriginalHeight = SePa_ReadInt(settings, "iCOM_OriginalHeight", iCOM_OriginalHeight);
        for (const buffer_files::SFloatKey& k : buffer_files::kCompositeFloats) this->*k.field = buffer_files::ReadRel(settings, k.key, this->*k.field);
    } else if (m_iKind == 3) {
        // -1 stands in when the index is missing or is no number.
        iTXT_TextureIdx = SePa_ReadInt(settings, "iTXT_TextureIdx", -1);
        // The quality is held to 0..2, so a stored 7 is loaded as 2.
        iTXT_TextureQuality = std::clamp(SePa_ReadInt(settings, "iTXT_TextureQuality", 0), 0, 2);
        for (const buffer_files::SFloatKey& k : buffer_files::kTextureFloats) this->*k.field = buffer_files::ReadRel(settings, k.key, this->*k.field);
    }
    settings->endGroup();
}
