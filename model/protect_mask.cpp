// Ready-made protect masks by number.
#include "model/series.h"

void CExposureSeries::CalcProtectMask(uint16_t*, QSize, int, int, int, int, float) {}
