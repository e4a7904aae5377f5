#pragma once
// The colour module's calculation: the layer records turned into the engine's job (one column per layer, the column
// index being the layer's index in the list), and the window's own calculations of its result image and of the mask
// source of the open layer, each skipped while its job has not changed.
#include <vector>

#include "engine/ops/masks/colormodule.h"
#include "gui/base/buffers.h"
#include "model/colormodule/color_layer.h"

namespace ColorModule {

enum ECalcMode : int {
    eNONE = 0,
    eEXTERNAL = 1,  // for the render: every active layer, no images
    eRESULT = 2,    // the preview result through the layers into the result image
    eMASK = 3,      // the preview result through the layers below the open one into
                    // the mask source
};

}  // namespace ColorModule

// The engine's job and the mode it was filled in.
struct MP_CMEffectsParams {
    MP_CMEffectsJob job{};
    int mode = ColorModule::eNONE;

    // Sizes 0, pointers null, every table cell 0; the mode stays.
    void Reset();
    // Every table cell (flags as integers, the rest as floats, so a NaN cell never compares equal), the sizes and both
    // pointers. Neither the mode nor the images' contents are compared.
    bool Equals(const MP_CMEffectsParams& other) const;
};

namespace ColorModule {

// Resets the record, sets the mode and writes the column of every active layer whose index is below the limit (every
// active layer for a negative limit).
void FillLayerTable(MP_CMEffectsParams& params, int mode, const std::vector<SColorLayerData>& layers, int limit);

// The window's calculation state: its record, result image, mask-source image and the last record of each window mode.
// GUI thread.
class CColorCalc {
public:
    CColorCalc();

    // Record of every active layer for the render, without images; valid until the next fill.
    const MP_CMEffectsParams* GetCalcParams(const std::vector<SColorLayerData>& layers);
    // Record of eMASK (mask) or eRESULT with the source image (the preview result; null or 0 x 0 when there is none)
    // and the mask-source or result image as destination. Throws Helper::CExceptionInvalidImageMetric when both exist
    // with different sizes; without either the record has no images and the engine refuses it.
    MP_CMEffectsParams* PrepareCalc(const std::vector<SColorLayerData>& layers, int limit, bool mask,
                                    unsigned short* source, int width, int height);
    // True when the record's destination holds its calculation (now or unchanged since the last one of its mode); false
    // when the engine refused it.
    bool CalcImage(const MP_CMEffectsParams* params);
    // Sizes the result and mask-source images and clears them; throws Helper::CExceptionInvalidParameter for a
    // non-positive size.
    void tCreateImages(int width, int height);
    // Forgets the record and both remembered ones.
    void Reset();
    void FreeImages();

    Helper::CRGB48Buffer& ResultImage() { return m_ResultImage; }
    Helper::CRGB48Buffer& MaskSourceImage() { return m_MaskSourceImage; }
    const MP_CMEffectsParams& Current() const { return m_Params; }

private:
    MP_CMEffectsParams m_Params;
    MP_CMEffectsParams m_LastResult;
    MP_CMEffectsParams m_LastMask;
    bool m_bLastResultValid = false;
    bool m_bLastMaskValid = false;
    Helper::CRGB48Buffer m_ResultImage;
    Helper::CRGB48Buffer m_MaskSourceImage;
};

}  // namespace ColorModule
