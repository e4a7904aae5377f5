// The RAW adjust record's geometry group on pictures and masks.
#include "model/raw_module_data.h"
#include "model/series.h"

bool CExposureSeries::IsRAWGeometryActive(const SRawModuleData&) { return false; }

void CExposureSeries::ApplyRAWGeometry(const SRawModuleData&, int, int, uint16_t*, uint16_t*, int) {}

float CExposureSeries::ShrinkToThumbnailSize(int width, int height, int* outWidth, int* outHeight)
{
    if (outWidth) *outWidth = width;
    if (outHeight) *outHeight = height;
    return float(height);
}
