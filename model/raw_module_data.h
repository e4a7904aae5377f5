#pragma once
// The RAW adjust parameter set. Its numeric block (the first 512 bytes) is what the merge and the RAW
// adjustment read: protect settings, 124 value fields (123 values 0..1 and the autofit switch) in the
// record's field order, and the panorama switch. GetFloatPtr maps a value identifier to its field. A
// header (name, check text, kind, version) follows and turns the set into a profile; Store and Load
// write and read profile ini files under the identifiers' names.
#include <QString>
#include <cstddef>
#include <cstdint>

class QSettings;

struct SRawModuleData {
    enum EValueFloat : int {
        eWHITEBALANCE_TEMPERATURE, eWHITEBALANCE_RED, eWHITEBALANCE_GREEN, eWHITEBALANCE_BLUE, eDENOISE_QUALITY,
        eDENOISE_NOISE, eDENOISE_COLOR, eDENOISE_COLORCLOUDS, eDENOISE_BANDING, eDENOISE_SMOOTH, eDENOISE_HOTPIXEL,
        eDENOISE_SHARPEN, eCOLORBALANCE_CR, eCOLORBALANCE_MG, eCOLORBALANCE_YB, eCOLORBALANCE_WHITE,
        eCOLORBALANCE_WHITE_CR, eCOLORBALANCE_WHITE_MG, eCOLORBALANCE_WHITE_YB, eCOLORBALANCE_BLACK,
        eCOLORBALANCE_BLACK_CR, eCOLORBALANCE_BLACK_MG, eCOLORBALANCE_BLACK_YB, eEXPOSE_EV, eEXPOSE_EV_FINE,
        eEXPOSE_BRILLIANCE, eEXPOSE_GAMMA, eEXPOSE_DYN_BRIGHTNESS, eEXPOSE_CONTRAST, eEXPOSE_SHADOWS,
        eEXPOSE_LIGHTS, eEXPOSE_SOFTCONTRAST, eEXPOSE_BALANCE_SHADOWS, eEXPOSE_BALANCE_LIGHTS,
        eEXPOSE_BLACKPOINT, eEXPOSE_WHITEPOINT, eEXPOSE_DEEPSHADOWS, eEXPOSE_HIGHLIGHTS, eDETAIL_CLARITY,
        eDETAIL_CLARITY_SHADOWS, eDETAIL_CLARITY_MIDTONES, eDETAIL_CLARITY_LIGHTS, eDETAIL_MICRODETAIL,
        eDETAIL_MICRODETAIL_SHADOWS, eDETAIL_MICRODETAIL_MIDTONES, eDETAIL_MICRODETAIL_LIGHTS,
        eDETAIL_SOFTDETAIL, eCOLOR_CA_GREEN, eCOLOR_CA_BLUE, eCOLOR_CA_RED, eCOLOR_ABERRATION, eCOLOR_DYNAMIC,
        eCOLOR_INTENSITY, eCOLOR_SHADOWS, eCOLOR_LIGHTS, eCOLOR_PASTELL, eCOLOR_BLEACHBYPASS, eCOLOR_GAMMA_RED,
        eCOLOR_GAMMA_GREEN, eCOLOR_GAMMA_BLUE, eCOLOR_HUE_ANGLE, eCOLOR_RYBHUE, eCOLOR_DYNAMICADAPTIVE,
        ePALETTE_RED, ePALETTE_ORANGE, ePALETTE_YELLOW, ePALETTE_GREEN, ePALETTE_CYAN, ePALETTE_BLUE,
        ePALETTE_PURPLE, ePALETTE_MAGENTA, eDISTORTION_VIGNETTE, eDISTORTION_LENS, eDISTORTION_ROTATE,
        eDISTORTION_VERTICAL, eDISTORTION_HORIZONTAL, eDISTORTION_ZOOM, eDISTORTION_TRAPEZH, eDISTORTION_TRAPEZV,
        eDISTORTION_STRETCHV, eDISTORTION_STRETCHH, eDISTORTION_ASPECT, eDISTORTION_SCROLLH, eDISTORTION_SCROLLV,
        eFX_FOG, eFX_HIGHLIGHTS, eFX_VEILINGGLARE, eFX_POLFILTER, eFX_GAUSS_BLUR, eFX_AURA, eFX_SEPIA, eFX_GRAIN,
        eFX_FRACTALGRAIN, eFX_ND_TOP, eFX_ND_BOTTOM, eFX_ND_LEFT, eFX_ND_RIGHT, eCOLORFILTER_RED,
        eCOLORFILTER_ORANGE, eCOLORFILTER_YELLOW, eCOLORFILTER_YELLOGREEN, eCOLORFILTER_GREEN, eCOLORFILTER_CYAN,
        eCOLORFILTER_BLUE, eCOLORFILTER_PURPLE, eAI_JPGARTIFACTS, eAI_DAYTONIGHT, eAI_OPTIMIZE, eAI_SUNLIGHT,
        eAI_COMPRESS, eAI_MICRODETAILS, eAI_SHARPEN, eAI_DENOISE, eAI_GLAMOUR, eAI_DETAILS, eAI_COLORBALANCE,
        eAI_COLORAGE, eAI_BLUESHADOW, eAI_DEHAZE, eAI_HDRCONTRAST, eAI_LANDSCAPE_SUNSET, eAI_LANDSCAPE_AUTUMN,
        eAI_LANDSCAPE_WINTER,
        eVALUE_FLOAT_COUNT,
        eCOLOR_HUE = eCOLOR_HUE_ANGLE  // the hue angle's other name; it has no key name of its own
    };
    enum EValueBool : int { eDISTORTION_AUTOFIT, ePANORAMA_MODE, eVALUE_BOOL_COUNT };

    static constexpr int kValueFields = 124;
    static constexpr int kAutofitField = 92;

    int32_t iType = 0;        // protect mask number, 0 none
    int32_t bShow = 0;        // show the protect mask
    float fSoften = 0.05f;    // protect mask softening
    float fValues[kValueFields] = {};  // field order, not identifier order; the autofit switch at 92
    int32_t iPanoramaMode = 0;

    // Header: display name, check text, profile kind (0 camera, 1 user; key "Header/iType"), version.
    QString strName;
    QString strHash;
    int32_t iProfileType = 0;
    int32_t iVersionMajor = 1;
    int32_t iVersionMinor = 0;

    // Field of a value identifier (0..122); null outside.
    float* GetFloatPtr(int id);
    const float* GetFloatPtr(int id) const { return const_cast<SRawModuleData*>(this)->GetFloatPtr(id); }
    // The two switches' fields (the autofit one reinterpreted as a 32-bit flag); null otherwise.
    int32_t* GetBoolPtr(int id);
    const int32_t* GetBoolPtr(int id) const { return const_cast<SRawModuleData*>(this)->GetBoolPtr(id); }
    // Field position of a value identifier, -1 outside 0..122.
    static int FieldOfValue(int id);
    // Protect settings 0, 0, 0.05; every value and switch 0; empty strings, kind 0, version 1.0.
    void Reset() { *this = SRawModuleData(); }
    // Copies the numeric block alone (protect settings, values, switches); the header stays.
    void CopyValuesFrom(const SRawModuleData& other);

    // Value of an identifier clamped to 0..1; 0 outside 0..122.
    float GetValue(int id) const;
    // Writes the value clamped to 0..1 (a NaN becomes 0); nothing outside 0..122.
    void SetValue(int id, float value);
    bool GetSwitch(int id) const;
    void SetSwitch(int id, bool on);

    // Key names: the enumerator's name; "___UNKNOWN___" for the hue angle (60) and outside the range.
    static QString GetFloatName(int id);
    static QString GetBoolName(int id);

    // The 123 values (clamped, within 1.1920929e-6) and both switches agree; header and protect
    // settings take no part.
    bool IsEqual(const SRawModuleData& other) const;

    // Header and every value the content registry lists as active; inactive ones are skipped with a line.
    void Store(QSettings& ini) const;
    void WriteToSettings(EValueFloat id, QSettings& ini) const;
    void WriteToSettings(EValueBool id, QSettings& ini) const;
    // Reset, header, then every value: the file's one when active and readable as a finite number,
    // the fallback's otherwise; always clamped to 0..1.
    void Load(QSettings& ini, const SRawModuleData& fallback);
    void ReadFromSettings(EValueFloat id, QSettings& ini, const SRawModuleData& fallback);
    void ReadFromSettings(EValueBool id, QSettings& ini, const SRawModuleData& fallback);

    // A profile's header is whole: name and check text present, the kind and check text expected, a
    // major version above 0. The first failed check is logged.
    bool IsValid(const QString& expectedHash, int expectedType) const;

    // Longest name or check text a load keeps; profile files come from other people.
    static constexpr int kMaxHeaderText = 1024;
};

// The numeric block is an interface format: 512 bytes before the header.
static_assert(offsetof(SRawModuleData, bShow) == 4);
static_assert(offsetof(SRawModuleData, fSoften) == 8);
static_assert(offsetof(SRawModuleData, fValues) == 12);
static_assert(offsetof(SRawModuleData, iPanoramaMode) == 12 + 4 * SRawModuleData::kValueFields);
static_assert(offsetof(SRawModuleData, iPanoramaMode) + 4 == 512, "the RAW adjust numeric block is 512 bytes");
static_assert(offsetof(SRawModuleData, strName) >= 512);
