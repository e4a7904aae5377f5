// AI HDR merge weights: the network of slot 80 or 81 looks at each pixel's neighbourhood in one exposure,
// its outputs are reduced to one level per pixel, and the level passes through the weight curve
// c = clamp(2 g x^(2 e + 0.5), 0, 1), written as trunc(c 65534 + 1) so no weight is ever 0.
//
// With an empty slot, or when the network's features cannot be prepared, the plane is filled with 32768:
// a merge reading it then averages the exposures instead of reading stale weights. A failed preparation
// returns MP_OUTOFMEMORY with the plane untouched.
#include <cmath>

#include "engine/core/codes.h"
#include "engine/core/mathutil.h"
#include "engine/core/netslots.h"
#include "engine/core/progress.h"
#include "engine/core/settings/calc.h"
#include "engine/ops/ai/drivers.h"
#include "engine/ops/ai/network.h"
#include "engine/ops/frame/opframe.h"

namespace aihdr {

struct TableState {
    float gain, exponent;
};

void weightTableBand(TaskFuncParams t)
{
    const TableState& s = *static_cast<const TableState*>(t.shared);
    for (int i = t.first_row; i < t.end_row; ++i) {
        const float x = static_cast<float>(i) * MP_INV65535;
        const float c = MP_clamp(2.0f * s.gain * std::pow(x, s.exponent), 0.0f, 1.0f);
        MP_AIOutputTable[i] = static_cast<int32_t>(c * 65534.0f + 1.0f);
    }
}

int run(int slot, int width, int height, const unsigned short* source, unsigned short* destination,
        const MP_Params* params)
{
    int result;
    const uint64_t pixels = MP_FramePixels(width, height);
    if (MP_FrameSizeDone(pixels, &result))
        return result;
    TableState ts{params->p[2][0], 2.0f * params->p[3][0] + 0.5f};
    const int workers = MP_UI_GetThreadCount();
    MP_MT_RunBands(weightTableBand, MP_MT_Task(&ts), 65536, workers);
    if (!MP_GetAINetLoaded(slot)) {
        for (uint64_t i = 0; i < pixels; ++i)
            destination[i] = 32768;
        return MP_SUCCESS;
    }
    const int d = MP_GetAINetDestHeight(slot);
    const bool ran = MP_NN_ApplyHDR(
        source, destination, width, height, MP_GetAINetWeights1(slot), MP_GetAINetWeights2(slot),
        MP_GetAINetWeights3(slot), MP_GetAINetWeights4(slot), MP_GetAINetSourceWidth(slot),
        MP_GetAINetSourceHeight(slot), MP_GetAINetSourceChannel(slot), d, d, MP_GetAINetDestChannel(slot),
        MP_GetAINetInputNeurons(slot), MP_GetAINetHidden1Neurons(slot), MP_GetAINetHidden2Neurons(slot),
        MP_GetAINetHidden3Neurons(slot), MP_GetAINetOutputNeurons(slot), MP_GetAINetPosition(slot),
        MP_GetAINetFourier(slot), MP_GetAINetGridSize(slot), MP_GetAINetAverages(slot), MP_GetAINetExtended(slot),
        static_cast<uint64_t>(MP_GetAINetConvolutionBlur(slot)), MP_GetAINetConvolutionBlurChannel(slot),
        MP_progress_code, MP_progress_base, MP_progress_scale * 0.5f, 2 * workers, 1);
    return ran ? MP_SUCCESS : MP_OUTOFMEMORY;
}

}  // namespace aihdr

MP_AI_DRIVER(MP_calcPixelAIHDR01)
{
    (void)sourceBpp;
    (void)destinationBpp;
    return aihdr::run(80, width, height, source, destination, params);
}

MP_AI_DRIVER(MP_calcPixelAIHDR02)
{
    (void)sourceBpp;
    (void)destinationBpp;
    return aihdr::run(81, width, height, source, destination, params);
}
