// The result blend family: one body, instantiated per shape control, so that every composite operator
// blends its result exactly as the frame's blending band workers do.
#include "engine/core/params.h"
#include "engine/ops/colour/drivers.h"
#include "engine/ops/frame/opframe.h"

namespace resultblend {

template <int Control>
void blendBand(TaskFuncParams t)
{
    MP_BandState s = *static_cast<const MP_BandState*>(t.shared);
    s.geometryControl = Control;
    const auto* result = static_cast<const unsigned short*>(s.table);
    const size_t width = static_cast<size_t>(s.width);
    MP_FrameBlendRows(s, t, [result, width](const unsigned short*, const float*, float* r, int x, int y) {
        const unsigned short* w = result + (width * y + x) * 3;
        r[0] = w[0] * MP_INV65535;
        r[1] = w[1] * MP_INV65535;
        r[2] = w[2] * MP_INV65535;
    });
}

}  // namespace resultblend

void MP_WeighedRGBBlendBand(TaskFuncParams t) { resultblend::blendBand<2>(t); }
void MP_RGBTransformBlendBand(TaskFuncParams t) { resultblend::blendBand<4>(t); }
void MP_BlendBandC3(TaskFuncParams t) { resultblend::blendBand<3>(t); }
void MP_BlendBandC5(TaskFuncParams t) { resultblend::blendBand<5>(t); }
void MP_BlendBandC6(TaskFuncParams t) { resultblend::blendBand<6>(t); }
void MP_BlendBandC7(TaskFuncParams t) { resultblend::blendBand<7>(t); }
void MP_BlendBandC8(TaskFuncParams t) { resultblend::blendBand<8>(t); }
void MP_BlendBandC9(TaskFuncParams t) { resultblend::blendBand<9>(t); }
void MP_BlendBandC10(TaskFuncParams t) { resultblend::blendBand<10>(t); }
