/*
 * Keeps the brush settings of the mask slots and fills the block that hands masks, pictures and
 * effect parameters to the engine. Settings are stored as fractions; a record turns them into
 * pixels and engine values only when GetBrushParam is called, using the pixel range
 * InitBrushRanges sets for the current image. PrepareData clears the shared m_PaintData, lets one
 * method per mask type write its slots, and adds the picture buffers last when asked to. The block
 * holds raw pointers to buffers owned elsewhere, so it has to be filled again once one of them is
 * replaced.
 */
#include "model/painter/paint_data.h"

#include <algorithm>
#include <cstring>

#include <QString>

#include "engine/ops/masks/painter_brush.h"
#include "gui/base/helpers.h"
#include "model/painter/image_container.h"
#include "model/painter/mask_container.h"
#include "model/painter/painter.h"
#include "model/painter/painter_host.h"

namespace paint_data {


float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

}  // namespace paint_data

// The -1 values have to be written after the memset, which would otherwise turn them into 0, a
// usable position and texture index.
void SSePa_PaintData::Reset()
{
    MP_SPPaintData& block = *this;
    std::memset(&block, 0, sizeof(MP_SPPaintData));  // null pointers, zero sizes, every slot off
    areaX = -1;
    areaY = -1;
    std::fill(std::begin(textureIndex), std::end(textureIndex), -1);
}

// The mapped value is clamped, not the fraction, so a fraction outside 0..1 ends at the nearer
// limit. For -1..1, 0.25 gives -0.5 and 1.5 gives 1. min must not exceed max, as std::clamp
// requires.
float SePa_FromRel(float rel, float min, float max) { return std::clamp(min + rel * (max - min), min, max); }

CSePa_PaintParam::CSePa_PaintParam(int kind, int slotIndex, const SSePa_PaintSettings& defaults)
    : m_Current(defaults), m_Default(defaults)
{
    // Kind and index are inherited members, which a derived class can't set in its initializer
    // list.
    m_iKind = kind;
    m_iIndex = slotIndex;
}

void CSePa_PaintParam::Reset()
{
    ResetRanges();
    m_Current = m_Default;
}

// With both brush limits at 2, BrushPx returns 2 for every size fraction until SetBrushRange opens
// the range again.
void CSePa_PaintParam::ResetRanges()
{
    m_bRangesSet = false;
    m_iSmallestBrush = 2;
    m_iLargestBrush = 2;
    for (float* range : {m_OpacityRange, m_EdgeDetectRange, m_SoftnessRange, m_ToleranceRange}) {
        range[0] = 0.0f;
        range[1] = 1.0f;
    }
}

// Stores a fraction, not pixels, so the setting keeps its meaning when another image brings
// another pixel range.
void CSePa_PaintParam::SetBrushSizeRel(float fraction)
{
    SePa_Trace(QStringLiteral("CSePa_PaintParam::SetBrushSizeRel() -> %1").arg(double(fraction)));
    m_Current.m_fBrushSizeRel = paint_data::Clamp01(fraction);
}

void CSePa_PaintParam::SetBrushRange(int largestBrush)
{
    m_iSmallestBrush = 2;
    // The lower limit keeps the largest brush from falling below the smallest: 0 becomes 2, 3000
    // becomes 1414.
    m_iLargestBrush = std::clamp(largestBrush, 2, kLargestBrush);
    m_bRangesSet = true;
}

// Interpolates between the two limits. The default fraction 0.49505049 gives 701 pixels in the
// range 2..1414 and 351 in the range 2..707.
int CSePa_PaintParam::BrushPx() const
{
    return Helper::LerpInt(m_iSmallestBrush, m_iLargestBrush, m_Current.m_fBrushSizeRel);
}

// Works the values out afresh on each call, so a changed setting or range takes effect with the
// next call.
SSePa_BrushParam CSePa_PaintParam::GetBrushParam() const
{
    SSePa_BrushParam brush;
    brush.iPickMode = m_Current.m_iPickMode;
    brush.iBrushKind = m_Current.m_bRayCastEnabled ? 1 : 2;
    brush.iBrushPx = BrushPx();
    // Relative to the fixed 1414, not to this image's largest brush: with a range of 2..707 a full
    // size fraction gives 707 pixels and 0.5 here. Starting from the whole pixel count keeps both
    // size values in step.
    brush.fBrushRel = paint_data::Clamp01(float(brush.iBrushPx) / float(kLargestBrush));
    brush.fOpacity = SePa_FromRel(m_Current.m_fOpacityRel, m_OpacityRange[0], m_OpacityRange[1]);
    brush.fEdgeDetect = SePa_FromRel(m_Current.m_fEdgeDetectRel, m_EdgeDetectRange[0], m_EdgeDetectRange[1]);
    brush.fSoftness = SePa_FromRel(m_Current.m_fSoftnessRel, m_SoftnessRange[0], m_SoftnessRange[1]);
    brush.fTolerance = SePa_FromRel(m_Current.m_fToleranceRel, m_ToleranceRange[0], m_ToleranceRange[1]);
    return brush;
}

// Each branch overrides only what differs; the other settings keep the initial values of the
// struct. The slot index matters for type 0 alone.
SSePa_PaintSettings CSePa_PaintParamTable::DefaultSettings(int type, int slotIndex)
{
    SSePa_PaintSettings settings;  // Texture, 3D, Colorfilter, Colorize and the fallback
    if (type == 1) {
        settings.m_fBrushSizeRel = 1.0f;
        settings.m_fOpacityRel = 1.0f;
        settings.m_fSoftnessRel = 0.75f;
    } else if (type == 0 && slotIndex == 12) {  // red eyes: a small, firm brush
        settings.m_fBrushSizeRel = 0.14151515f;
        settings.m_fOpacityRel = 0.75f;
        settings.m_fEdgeDetectRel = 0.0f;
    } else if (type == 0 && slotIndex == 13) {  // skin smoothing: a large, soft brush
        settings.m_fBrushSizeRel = 0.74757576f;
        settings.m_fEdgeDetectRel = 0.65f;
        settings.m_fSoftnessRel = 1.0f;
    }
    return settings;
}

// Records are added in index order, so the position in the vector equals the slot index that
// GetPaintParam looks up.
CSePa_PaintParamTable::CSePa_PaintParamTable()
{
    for (int type = 0; type < CSePa_MaskDescription::kTypeCount; ++type) {
        const int count = int(CSePa_MaskDescription::sGetCount(type));
        for (int i = 0; i < count; ++i)
            m_Records[size_t(type)].push_back(
                std::make_unique<CSePa_PaintParam>(eSEPA_KIND_PAINT_FIRST + type, i, DefaultSettings(type, i)));
    }
    // Type 2 has no branch of its own in DefaultSettings, so the fallback gets the plain defaults.
    m_pFallback = std::make_unique<CSePa_PaintParam>(eSEPA_KIND_NONE, -1, DefaultSettings(2, -1));
    ResetPaintParams();
}

// Hands out a pointer the table still owns. It is the fallback record, not null, when the
// description is invalid or its index is negative.
CSePa_PaintParam* CSePa_PaintParamTable::GetPaintParam(const CSePa_MaskDescription& description)
{
    const int index = description.IsValid() ? description.Index() : -1;
    if (index < 0) return m_pFallback.get();
    return m_Records[size_t(description.m_iType)][size_t(index)].get();
}

// This also closes the brush ranges to 2 pixels, so InitBrushRanges has to follow before the slots
// can offer larger brushes.
void CSePa_PaintParamTable::ResetPaintParams()
{
    for (auto& records : m_Records)
        for (auto& record : records) record->Reset();
    m_pFallback->Reset();
}

void CSePa_PaintParamTable::InitBrushRanges(int imageWidth, int imageHeight)
{
    const bool image = imageWidth > 0 && imageHeight > 0;
    // The scale is applied to 1414, so a scale of 0.5 also ends at 707. SetBrushRange clamps the
    // result once more.
    const int largest = image ? Helper::RoundToInt(float(CSePa_PaintParam::kLargestBrush) *
                                                   MP_UI_ScaleBySize(1.0f, imageWidth, imageHeight))
                              : Helper::RoundToInt(707.0f);
    for (auto& records : m_Records)
        for (auto& record : records) {
            // Has to come before SetBrushRange, since it clears the limits and the flag which that
            // call sets.
            record->ResetRanges();  // the brush settings stay
            record->SetBrushRange(largest);
        }
}

// ---- Filling the block from the containers

CSePa_MaskDescription CSePa_Painter::DescriptionAt(int type, int position) const
{
    // m_SubTypeAt is an optional lookup from a position in the block to a slot index; without it
    // the two are the same.
    const int index = m_SubTypeAt ? m_SubTypeAt(type, position) : position;
    return CSePa_MaskDescription(type, CSePa_MaskDescription::sGetSubType(type, index));
}

void CSePa_Painter::PrepareData(bool internal)
{
    // Slots that the steps below leave out keep their null pointers and off state from this call,
    // so no pointer of an earlier fill survives.
    m_PaintData.Reset();
    if (m_pMasks != nullptr && m_pMasks->IsCreated()) {
        m_PaintData.maskWidth = m_pMasks->GetSize().width();
        m_PaintData.maskHeight = m_pMasks->GetSize().height();
    }
    PrepareStandardData();
    PrepareCompositeData();
    PrepareTextureData();
    if (internal) {
        Helper::SImageRef series, current;
        int w = 0, h = 0;
        uint16_t* pixels = PainterHost().seriesImageBuffer(&w, &h);
        // The first size has to be stored before the next call writes the second image's size into
        // the same w and h.
        series.Set(pixels, QSize(w, h));
        pixels = PainterHost().currentImageBuffer(&w, &h);
        current.Set(pixels, QSize(w, h));
        // The block has one width and height for all three pictures, so both images must be valid
        // and equal in size. Otherwise the picture pointers stay null and the sizes 0.
        if (Helper::IsValidImageRef(series) && Helper::IsValidImageRef(current) && series.m_Size == current.m_Size) {
            m_PaintData.unprocessed = series.m_pData;
            m_PaintData.source = current.m_pData;
            m_PaintData.result = m_ResultImage.GetData();
            m_PaintData.width = m_ResultImage.GetSize().width();
            m_PaintData.height = m_ResultImage.GetSize().height();
        }
        SePa_Trace(QStringLiteral("CSePa_Painter::PrepareData() -> Prepared for internal use."));
    } else {
        SePa_Trace(QStringLiteral("CSePa_Painter::PrepareData() -> Prepared for external use."));
    }
}

void CSePa_Painter::PrepareStandardData()
{
    if (m_pMasks == nullptr) return;
    for (int i = 0; i < MP_SP_EFFECTSLOTS; ++i) {
        // Block slot i is slot i of type 0; the m_SubTypeAt lookup used for composites and
        // textures plays no part here.
        const CSePa_MaskDescription description(0, CSePa_MaskDescription::sGetSubType(0, i));
        CSePa_MaskBuffer& mask = *m_pMasks->GetMaskBuffer(description);
        const SSePa_MaskBufferParam& param = *mask.GetParam();
        // Only an active mask hands over its data. The parameters below are written for inactive
        // slots too.
        if (param.bActive) m_PaintData.effectMask[i] = mask.GetData();
        m_PaintData.effectActive[i] = param.bActive ? 1 : 0;
        m_PaintData.effectIntensity[i] = SePa_FromRel(param.fIntensityRel, 0.0f, 1.0f);
        m_PaintData.effectSmart[i] = m_pMasks->GetMaskParam(description)->bSTD_SmartMode ? 1 : 0;
    }
}

void CSePa_Painter::PrepareCompositeData()
{
    if (m_pMasks == nullptr) return;
    MP_SPPaintData& d = m_PaintData;
    for (int i = 0; i < MP_SP_COMPOSITESLOTS; ++i) {
        // The order in the block is the one m_SubTypeAt gives, so slot i need not be mask i.
        const CSePa_MaskDescription description = DescriptionAt(1, i);
        CSePa_MaskBuffer& mask = *m_pMasks->GetMaskBuffer(description);
        const SSePa_MaskBufferParam& param = *mask.GetParam();
        if (param.bActive) {
            d.compositeMask[i] = mask.GetData();
            // A slot without a picture of its own lays nothing in: the engine runs a composite slot only
            // when it has both a mask and a picture, so strokes on it leave the photograph as it is. (The
            // container's checkerboard is a placeholder for the thumbnails, not a picture to paint.)
            if (m_pImages != nullptr) {
                // The picture is looked up with the same index as the mask. If position 0 maps to
                // index 3, slot 0 gets mask 3 and picture 3.
                const int index = m_SubTypeAt ? m_SubTypeAt(1, i) : i;
                CSePa_ImageBuffer* image = m_pImages->GetImageBuffer(index);
                if (image->GetParam()->bOccupied) d.compositeImage[i] = image->GetData();
            }
        }
        d.compositeActive[i] = param.bActive ? 1 : 0;
        d.compositeIntensity[i] = SePa_FromRel(param.fIntensityRel, 0.0f, 1.0f);
        d.compositeBlendMode[i] = param.iLayerFX;
        const SSePa_TypeParam& t = *m_pMasks->GetMaskParam(description);
        // Ranges such as 0.5..1.5, -1..1 and 0.1..1.9 put the control's middle on the neutral
        // value: 0.5 gives zoom 1, scroll 0 and luminance 1.
        d.compositeZoom[i] = SePa_FromRel(t.fCOM_ZoomRel, 0.5f, 1.5f);
        d.compositeScrollH[i] = SePa_FromRel(t.fCOM_ScrollHRel, -1.0f, 1.0f);
        d.compositeScrollV[i] = SePa_FromRel(t.fCOM_ScrollVRel, -1.0f, 1.0f);
        d.compositeDistortH[i] = SePa_FromRel(t.fCOM_DistortHRel, -1.0f, 1.0f);
        d.compositeDistortV[i] = SePa_FromRel(t.fCOM_DistortVRel, -1.0f, 1.0f);
        d.compositeTiling[i] = t.bCOM_Tiling ? 1 : 0;
        d.compositeLuminance[i] = SePa_FromRel(t.fCOM_LuminanceRel, 0.1f, 1.9f);
        d.compositeContrast[i] = SePa_FromRel(t.fCOM_ContrastRel, 0.0f, 1.0f);
        d.compositeSaturation[i] = SePa_FromRel(t.fCOM_SaturationRel, 0.0f, 1.0f);
        d.compositeTemperature[i] = SePa_FromRel(t.fCOM_TemperaturRel, 0.0f, 1.0f);
        d.compositeBalanceRed[i] = SePa_FromRel(t.fCOM_BalanceRedRel, 0.0f, 1.0f);
        d.compositeBalanceGreen[i] = SePa_FromRel(t.fCOM_BalanceGrnRel, 0.0f, 1.0f);
        d.compositeBalanceBlue[i] = SePa_FromRel(t.fCOM_BalanceBluRel, 0.0f, 1.0f);
        d.compositeBalanceLight[i] = SePa_FromRel(t.fCOM_BalanceLightRel, 0.0f, 1.0f);
        d.compositeBalanceShadow[i] = SePa_FromRel(t.fCOM_BalanceShadowRel, 0.0f, 1.0f);
        d.compositeAutoAspect[i] = t.bCOM_AutoAspect ? 1 : 0;
        d.compositeAspect[i] = SePa_FromRel(t.fCOM_AspectRel, 0.1f, 1.9f);
        // The original size is in whole numbers already and is passed on without mapping.
        d.compositeOriginalWidth[i] = t.iCOM_OriginalWidth;
        d.compositeOriginalHeight[i] = t.iCOM_OriginalHeight;
    }
}

void CSePa_Painter::PrepareTextureData()
{
    if (m_pMasks == nullptr) return;
    MP_SPPaintData& d = m_PaintData;
    for (int i = 0; i < MP_SP_TEXTURESLOTS; ++i) {
        const CSePa_MaskDescription description = DescriptionAt(2, i);
        CSePa_MaskBuffer& mask = *m_pMasks->GetMaskBuffer(description);
        const SSePa_MaskBufferParam& param = *mask.GetParam();
        if (param.bActive) d.textureMask[i] = mask.GetData();
        d.textureActive[i] = param.bActive ? 1 : 0;
        d.textureIntensity[i] = SePa_FromRel(param.fIntensityRel, 0.0f, 1.0f);
        d.textureBlendMode[i] = param.iLayerFX;
        const SSePa_TypeParam& t = *m_pMasks->GetMaskParam(description);
        // Replaces the -1 from Reset with the slot's own choice, whether or not the mask is
        // active.
        d.textureIndex[i] = t.iTXT_TextureIdx;
        d.textureQuality[i] = t.iTXT_TextureQuality;
        // Here the middle isn't neutral: 0.5 gives 10.5, and a scale of 1 needs the fraction 0.
        d.textureScale[i] = SePa_FromRel(t.fTXT_ScaleRel, 1.0f, 20.0f);
        d.textureScaleH[i] = SePa_FromRel(t.fTXT_ScaleHRel, -1.0f, 1.0f);
        d.textureScaleV[i] = SePa_FromRel(t.fTXT_ScaleVRel, -1.0f, 1.0f);
        d.textureOffsetH[i] = SePa_FromRel(t.fTXT_OffsetHRel, -1.0f, 1.0f);
        d.textureOffsetV[i] = SePa_FromRel(t.fTXT_OffsetVRel, -1.0f, 1.0f);
        d.texturePerspectiveH[i] = SePa_FromRel(t.fTXT_PerspectiveHRel, -1.0f, 1.0f);
        d.texturePerspectiveV[i] = SePa_FromRel(t.fTXT_PerspectiveVRel, -1.0f, 1.0f);
        // The lowest value is 1, so the fraction 0 does not give 0; 0.5 gives 128.5.
        d.textureSpecularity[i] = SePa_FromRel(t.fTXT_SpecularityRel, 1.0f, 256.0f);
        d.textureLuminance[i] = SePa_FromRel(t.fTXT_LuminanceRel, 0.0f, 2.0f);
        d.textureContrast[i] = SePa_FromRel(t.fTXT_ContrastRel, -1.0f, 1.0f);
        d.textureGammaR[i] = SePa_FromRel(t.fTXT_GammaRRel, 0.0f, 1.0f);
        d.textureGammaG[i] = SePa_FromRel(t.fTXT_GammaGRel, 0.0f, 1.0f);
        d.textureGammaB[i] = SePa_FromRel(t.fTXT_GammaBRel, 0.0f, 1.0f);
        d.textureStructure[i] = SePa_FromRel(t.fTXT_ImageStructureRel, 0.0f, 2.0f);
        d.textureDistortH[i] = SePa_FromRel(t.fTXT_DistortHRel, -1.0f, 1.0f);
        d.textureDistortV[i] = SePa_FromRel(t.fTXT_DistortVRel, -1.0f, 1.0f);
        d.textureColorSource[i] = SePa_FromRel(t.fTXT_ColorSourceRel, 0.0f, 1.0f);
    }
}
