/*
 * Prints trace lines and gives the type record its defaults, its comparison and its full wipe.
 * Reset restores the adjustable settings, Clear empties the picture and texture fields and then
 * calls Reset, and IsDifferent compares exactly the fields that Reset writes. A setting added to
 * Reset therefore also belongs in IsDifferent, or a change to it goes unnoticed.
 */
#include "model/painter/painter_buffers.h"

#include <cstdio>

#include "gui/base/helpers.h"

void SePa_Trace(const QString& text)
{
    // The text is an argument and not the format, so a percent sign in it prints as it stands.
    std::printf("%s\n", text.toLocal8Bit().constData());
    // Output redirected to a file or pipe is normally block-buffered; without the flush the last
    // lines would be lost in a crash.
    std::fflush(stdout);
}

// Both constructors call this last, so these values win over the member initialisers.
void SSePa_TypeParam::Reset()
{
    bSTD_SmartMode = true;
    iTXT_TextureQuality = 0;
    fCOM_ZoomRel = fCOM_ScrollHRel = fCOM_ScrollVRel = 0.5f;
    fCOM_DistortHRel = fCOM_DistortVRel = 0.5f;
    fCOM_LuminanceRel = fCOM_ContrastRel = fCOM_SaturationRel = 0.5f;
    fCOM_TemperaturRel = 0.35f;  // the neutral temperature lies at 0.35 of the slider
    fCOM_BalanceRedRel = fCOM_BalanceGrnRel = fCOM_BalanceBluRel = 0.5f;
    fCOM_BalanceLightRel = fCOM_BalanceShadowRel = 0.5f;
    fCOM_AspectRel = 0.5f;
    fTXT_ScaleRel = 0.0f;        // scale 1 of 1..20
    fTXT_ScaleHRel = fTXT_ScaleVRel = 0.5f;
    fTXT_OffsetHRel = fTXT_OffsetVRel = 0.5f;
    fTXT_PerspectiveHRel = fTXT_PerspectiveVRel = 0.5f;
    fTXT_SpecularityRel = 0.0f;  // 1 of 1..256
    fTXT_LuminanceRel = fTXT_ContrastRel = 0.5f;
    fTXT_GammaRRel = fTXT_GammaGRel = fTXT_GammaBRel = 0.5f;
    fTXT_ImageStructureRel = 0.2f;  // 0.4 of 0..2
    fTXT_DistortHRel = fTXT_DistortVRel = 0.5f;
    fTXT_ColorSourceRel = 0.5f;
}

bool SSePa_TypeParam::IsDifferent(const SSePa_TypeParam& o) const
{
    if (bSTD_SmartMode != o.bSTD_SmartMode || iTXT_TextureQuality != o.iTXT_TextureQuality) return true;
    // Compared with a tolerance, so a rounding error around 0.35 does not count as a change.
    if (!Helper::IsEqual(fCOM_TemperaturRel, o.fCOM_TemperaturRel)) return true;
    // The fold stops at the first differing field. The comparison is exact: 0.5 against 0.5001
    // differs, and a NaN differs even from itself.
    const auto exact = [&](auto... fields) { return ((this->*fields != o.*fields) || ...); };
    return exact(&SSePa_TypeParam::fCOM_ZoomRel, &SSePa_TypeParam::fCOM_ScrollHRel, &SSePa_TypeParam::fCOM_ScrollVRel,
                 &SSePa_TypeParam::fCOM_DistortHRel, &SSePa_TypeParam::fCOM_DistortVRel, &SSePa_TypeParam::fCOM_LuminanceRel,
                 &SSePa_TypeParam::fCOM_ContrastRel, &SSePa_TypeParam::fCOM_SaturationRel, &SSePa_TypeParam::fCOM_BalanceRedRel,
                 &SSePa_TypeParam::fCOM_BalanceGrnRel, &SSePa_TypeParam::fCOM_BalanceBluRel,
                 &SSePa_TypeParam::fCOM_BalanceLightRel, &SSePa_TypeParam::fCOM_BalanceShadowRel,
                 &SSePa_TypeParam::fCOM_AspectRel, &SSePa_TypeParam::fTXT_ScaleRel, &SSePa_TypeParam::fTXT_ScaleHRel,
                 &SSePa_TypeParam::fTXT_ScaleVRel, &SSePa_TypeParam::fTXT_OffsetHRel, &SSePa_TypeParam::fTXT_OffsetVRel,
                 &SSePa_TypeParam::fTXT_PerspectiveHRel, &SSePa_TypeParam::fTXT_PerspectiveVRel,
                 &SSePa_TypeParam::fTXT_SpecularityRel, &SSePa_TypeParam::fTXT_LuminanceRel,
                 &SSePa_TypeParam::fTXT_ContrastRel, &SSePa_TypeParam::fTXT_GammaRRel, &SSePa_TypeParam::fTXT_GammaGRel,
                 &SSePa_TypeParam::fTXT_GammaBRel, &SSePa_TypeParam::fTXT_ImageStructureRel,
                 &SSePa_TypeParam::fTXT_DistortHRel, &SSePa_TypeParam::fTXT_DistortVRel,
                 &SSePa_TypeParam::fTXT_ColorSourceRel);
}

// The record's kind and index stay, so it still belongs to the same slot.
void SSePa_TypeParam::Clear()
{
    strCOM_ImagePath.clear();
    bCOM_Tiling = false;
    bCOM_AutoAspect = false;
    iCOM_OriginalWidth = 0;
    iCOM_OriginalHeight = 0;
    iTXT_TextureIdx = -1;
    Reset();
}
