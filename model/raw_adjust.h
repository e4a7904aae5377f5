#pragma once
// Helpers shared by the RAW adjustment of a buffer, the RAW geometry and the protect masks: the neutral
// RAW adjust record, the geometry controls of the RAW geometry operator, and the protect-mask build that
// reads nothing of a series. CExposureSeries (model/series.h) carries the entry points callers use.
#include <cstdint>

struct MP_Params;
struct SRawModuleData;

// The record whose every value sits at the neutral value of its adjustment step (protect mask none,
// show off, softening 0.05): CalcRAWAdjustOnBuffer runs nothing for it.
SRawModuleData NeutralRawAdjustRecord();

// Controls 0..9 of "MP_calcPixelRAWGeometry" from the record's geometry group: lens, vertical, horizontal,
// rotation, zoom - 0.5, aspect, scroll x and y, centre 0.5 0.5, autofit 0 or 1, and 1 - trapezoid h, 1 -
// trapezoid v, 1 - stretch v, 1 - stretch h.
void FillRAWGeometryControls(MP_Params& params, const SRawModuleData& data);

// The protect mask of `number` for the RGB48 image into the engine's mask work set (see
// CExposureSeries::CalcProtectMask). False when nothing was built: a number below 1, no image, or no
// work set to be had.
bool BuildProtectMask(uint16_t* image, int width, int height, int referenceWidth, int referenceHeight, int show,
                      int number, float soften);

// The reference size every RAW adjustment scales its radii by: the current series' full size, or the
// buffer's own when there is no series.
void RawAdjustReferenceSize(int width, int height, int& referenceWidth, int& referenceHeight);
