#include "model/painter/painter_buffers.h"

#include <cstdio>

void SePa_Trace(const QString& text)
{
    std::printf("%s\n", text.toLocal8Bit().constData());
    std::fflush(stdout);
}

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
