#pragma once
// The RAW adjust record's numeric block, 512 bytes, copied by value into the merge and the RAW
// adjustment: protect settings, 124 value fields (123 values 0..1 and the autofit switch) in the
// record's field order, and the panorama switch. GetFloatPtr maps a value identifier to its field.
#include <cstdint>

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
        eVALUE_FLOAT_COUNT
    };
    enum EValueBool : int { eDISTORTION_AUTOFIT, ePANORAMA_MODE };

    static constexpr int kValueFields = 124;
    static constexpr int kAutofitField = 92;

    int32_t iType = 0;        // protect mask number, 0 none
    int32_t bShow = 0;        // show the protect mask
    float fSoften = 0.05f;    // protect mask softening
    float fValues[kValueFields] = {};  // field order, not identifier order; the autofit switch at 92
    int32_t iPanoramaMode = 0;

    // Field of a value identifier (0..122); null outside.
    float* GetFloatPtr(int id);
    const float* GetFloatPtr(int id) const { return const_cast<SRawModuleData*>(this)->GetFloatPtr(id); }
    // The two switches' fields (the autofit one reinterpreted as a 32-bit flag); null otherwise.
    int32_t* GetBoolPtr(int id);
    // Field position of a value identifier, -1 outside 0..122.
    static int FieldOfValue(int id);
    // Protect settings 0, 0, 0.05; every value and switch 0.
    void Reset() { *this = SRawModuleData(); }
};

static_assert(sizeof(SRawModuleData) == 512, "the RAW adjust record's numeric block is an interface format");
