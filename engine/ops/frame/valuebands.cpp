#include "engine/ops/frame/valuebands.h"

#include "engine/core/mathutil.h"
#include "engine/ops/frame/opframe.h"

void MP_calcCurveLUTBandC3(TaskFuncParams t) { MP_FrameCurveSlice(t.first_row, t.end_row, MP_curveTable2, t.params, 3); }

void MP_calcCurveLUTBandC2(TaskFuncParams t) { MP_FrameCurveSlice(t.first_row, t.end_row, MP_curveTable2, t.params, 2); }

void MP_calcPowLUTBand(TaskFuncParams t)
{
    const float p = static_cast<const MP_BandState*>(t.shared)->powerExponent;
    for (int i = t.first_row; i < t.end_row; ++i)
        MP_curveTable[i] = MP_pow(static_cast<float>(i) * MP_INV65535, p);
}
