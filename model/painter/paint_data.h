#pragma once
// The paint data block that carries every mask of the selective painter with its parameters to the
// engine's effect chain, and the brush of each mask slot: the stored brush settings, their pixel ranges
// for the current image and the brush values of one step derived from them.
//
// The block adds only member functions to the engine record, so copies made by the render and the
// exposure series keep the engine's layout.
#include <array>
#include <memory>

#include "engine/ops/masks/painter.h"
#include "model/painter/mask_description.h"
#include "model/painter/painter_buffers.h"

struct SSePa_PaintData : MP_SPPaintData {
    SSePa_PaintData() { Reset(); }
    // No pointers, no brush area (-1, -1), sizes 0, every slot off, no texture (-1).
    void Reset();
};
static_assert(sizeof(SSePa_PaintData) == sizeof(MP_SPPaintData), "the block keeps the engine's layout");

// Maps a control fraction r to min + r x (max - min), clamped to the range.
float SePa_FromRel(float rel, float min, float max);

// The seven brush settings of a mask slot; the names are also the storage keys.
struct SSePa_PaintSettings {
    bool m_bRayCastEnabled = false;
    int m_iPickMode = 1;  // 1 colour, 2 luminance, 3 detail
    float m_fBrushSizeRel = 0.49505049f;
    float m_fOpacityRel = 0.5f;
    float m_fEdgeDetectRel = 0.5f;
    float m_fSoftnessRel = 0.5f;
    float m_fToleranceRel = 0.5f;
};

// The brush of one step (never stored).
struct SSePa_BrushParam {
    int iPickMode = 1;
    int iBrushKind = 2;  // 1 ray cast, 2 fill brush
    int iBrushPx = 2;
    float fBrushRel = 0.0f;  // brush pixels / 1414, 0..1
    float fOpacity = 0.0f;
    float fEdgeDetect = 0.0f;
    float fSoftness = 0.0f;
    float fTolerance = 0.0f;
};

class CSePa_PaintParam : public SSePa_ParamBase {
public:
    static constexpr int kLargestBrush = 1414;

    CSePa_PaintParam(int kind, int slotIndex, const SSePa_PaintSettings& defaults);

    // Current settings back to the defaults, brushes (2, 2), ranges (0, 1), ranges not set.
    void Reset();
    // Brushes (2, 2), ranges (0, 1), ranges not set; the settings stay.
    void ResetRanges();
    void SetBrushSizeRel(float fraction);
    // The pixel range for an image: largest brush clamped to 2..1414; marks the ranges set.
    void SetBrushRange(int largestBrush);
    SSePa_BrushParam GetBrushParam() const;
    // Brush pixels of the current size fraction.
    int BrushPx() const;

    bool m_bRangesSet = false;
    int m_iSmallestBrush = 2;
    int m_iLargestBrush = 2;
    float m_OpacityRange[2] = {0.0f, 1.0f};
    float m_EdgeDetectRange[2] = {0.0f, 1.0f};
    float m_SoftnessRange[2] = {0.0f, 1.0f};
    float m_ToleranceRange[2] = {0.0f, 1.0f};
    SSePa_PaintSettings m_Current;
    SSePa_PaintSettings m_Default;
};

// One paint parameter record for every mask slot (62) plus the fallback record for descriptions that
// name no slot. Owned by the paint controls; the painter reads the selected mask's record.
class CSePa_PaintParamTable {
public:
    CSePa_PaintParamTable();

    CSePa_PaintParam* GetPaintParam(const CSePa_MaskDescription& description);
    CSePa_PaintParam* Fallback() { return m_pFallback.get(); }
    void ResetPaintParams();
    // Largest brush of every slot record: 1414 scaled by the image area relative to 24 megapixels (at
    // most 1), 707 without an image. The fallback record keeps its range.
    void InitBrushRanges(int imageWidth, int imageHeight);

    static SSePa_PaintSettings DefaultSettings(int type, int slotIndex);

private:
    std::array<std::vector<std::unique_ptr<CSePa_PaintParam>>, CSePa_MaskDescription::kTypeCount> m_Records;
    std::unique_ptr<CSePa_PaintParam> m_pFallback;
};
