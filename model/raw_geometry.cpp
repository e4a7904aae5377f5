// The RAW adjust record's geometry group on pictures and masks: the activity test, the geometry operator
// run on an RGB48 picture or, through a grey picture, on a 16-bit mask, and the thumbnail size.
#include <cmath>
#include <cstring>

#include "engine/core/params.h"
#include "engine/core/runlock.h"
#include "engine/core/settings/record.h"
#include "model/model_services.h"
#include "model/raw_adjust.h"
#include "model/raw_module_data.h"
#include "model/series.h"

namespace raw_geometry {

float Value(const SRawModuleData& data, int id) { return *data.GetFloatPtr(id); }

bool Away(const SRawModuleData& data, int id, float tolerance)
{
    return std::fabs(Value(data, id) - 0.5f) >= tolerance;
}

}  // namespace raw_geometry

bool CExposureSeries::IsRAWGeometryActive(const SRawModuleData& data)
{
    using R = SRawModuleData;
    // Lens and rotation act over the whole frame, so they count from a tenth of the others' step.
    if (raw_geometry::Away(data, R::eDISTORTION_LENS, 0.0001f) || raw_geometry::Away(data, R::eDISTORTION_ROTATE, 0.0001f))
        return true;
    for (int id : {R::eDISTORTION_VERTICAL, R::eDISTORTION_HORIZONTAL, R::eDISTORTION_ZOOM, R::eDISTORTION_ASPECT,
                   R::eDISTORTION_SCROLLH, R::eDISTORTION_SCROLLV, R::eDISTORTION_TRAPEZH, R::eDISTORTION_TRAPEZV,
                   R::eDISTORTION_STRETCHH, R::eDISTORTION_STRETCHV})
        if (raw_geometry::Away(data, id, 0.001f)) return true;
    return false;
}

void FillRAWGeometryControls(MP_Params& params, const SRawModuleData& data)
{
    using R = SRawModuleData;
    auto v = [&data](int id) { return raw_geometry::Value(data, id); };
    params.p[0][0] = v(R::eDISTORTION_LENS);
    params.p[1][0] = v(R::eDISTORTION_VERTICAL);
    params.p[2][0] = v(R::eDISTORTION_HORIZONTAL);
    params.p[3][0] = v(R::eDISTORTION_ROTATE);
    params.p[4][0] = v(R::eDISTORTION_ZOOM) - 0.5f;
    params.p[5][0] = v(R::eDISTORTION_ASPECT);
    params.p[6][0] = v(R::eDISTORTION_SCROLLH);
    params.p[6][1] = v(R::eDISTORTION_SCROLLV);
    params.p[7][0] = 0.5f;
    params.p[7][1] = 0.5f;
    int32_t autofit = 0;  // the switch is held as a 32-bit integer in its value field
    std::memcpy(&autofit, &data.fValues[R::kAutofitField], sizeof(autofit));
    params.p[8][0] = autofit != 0 ? 1.0f : 0.0f;
    params.p[9][0] = 1.0f - v(R::eDISTORTION_TRAPEZH);
    params.p[9][1] = 1.0f - v(R::eDISTORTION_TRAPEZV);
    params.p[9][2] = 1.0f - v(R::eDISTORTION_STRETCHV);
    params.p[9][3] = 1.0f - v(R::eDISTORTION_STRETCHH);
}

void RawAdjustReferenceSize(int width, int height, int& referenceWidth, int& referenceHeight)
{
    const CExposureSeries* series = g_pCurrentExposureSeries;
    if (series != nullptr && series->m_iWidth > 0 && series->m_iHeight > 0) {
        referenceWidth = series->m_iWidth;
        referenceHeight = series->m_iHeight;
    } else {
        referenceWidth = width;
        referenceHeight = height;
    }
}

void CExposureSeries::ApplyRAWGeometry(const SRawModuleData& data, int width, int height, uint16_t* mask,
                                       uint16_t* picture, int mode)
{
    if (mask == nullptr || picture == nullptr || width <= 0 || height <= 0) return;
    const size_t pixels = size_t(width) * size_t(height);
    if (mode == 1)
        for (size_t i = 0; i < pixels; ++i) picture[3 * i] = picture[3 * i + 1] = picture[3 * i + 2] = mask[i];
    const int referenceWidth = m_iWidth > 0 ? m_iWidth : width;
    const int referenceHeight = m_iHeight > 0 ? m_iHeight : height;
    MP_Params params;
    InitModelParams(params, MP_UI_CalcFitRatio(referenceWidth, referenceHeight, width, height));
    FillRAWGeometryControls(params, data);
    {
        MP_EngineRunLock lock;
        RunModelKernel("MP_calcPixelRAWGeometry", width, height, picture, picture, &params);
    }
    if (mode == 1)
        for (size_t i = 0; i < pixels; ++i) mask[i] = picture[3 * i];
}

float CExposureSeries::ShrinkToThumbnailSize(int width, int height, int* outWidth, int* outHeight)
{
    // Steps of 0.1 % in single precision until the height reaches 120 or the width 160; the step that
    // went below is taken back, so the size stays just above the thumbnail's.
    float w = float(width);
    float h = float(height);
    if (w > 160.0f) {
        int steps = 0;
        while (h > 120.0f && steps < 1000000) {
            w *= 0.999f;
            h *= 0.999f;
            ++steps;
            if (!(w > 160.0f)) break;
        }
        if (steps > 0) {
            w /= 0.999f;
            h /= 0.999f;
        }
    }
    const int resultWidth = int(w);
    const int resultHeight = int(h);
    if (outWidth != nullptr) *outWidth = resultWidth;
    if (outHeight != nullptr) *outHeight = resultHeight;
    return float(resultHeight);
}
