// Runs the network of one slot over an image with the knots of a masking curve: the call every operator
// that reads a network slot makes, with the slot's description and weights.
#include "engine/core/netslots.h"
#include "engine/ops/ai/drivers.h"
#include "engine/ops/ai/network.h"

bool MP_AIApplySlot(int slot, const unsigned short* input, unsigned short* result, int width, int height,
                    float intensity, const float* knots, int progressCode, float progressBase, float progressScale)
{
    if (!MP_GetAINetLoaded(slot))
        return false;
    const float* k = knots;
    // The inference takes square destination blocks only: the block height stands for both sides.
    const int d = MP_GetAINetDestHeight(slot);
    MP_NN_Apply(input, result, width, height, intensity, k[0], k[2], k[4], k[6], k[8], k[10], k[1], k[3], k[5], k[7],
                k[9], k[11], MP_GetAINetWeights1(slot), MP_GetAINetWeights2(slot), MP_GetAINetWeights3(slot),
                MP_GetAINetWeights4(slot), MP_GetAINetSourceWidth(slot), MP_GetAINetSourceHeight(slot),
                MP_GetAINetSourceChannel(slot), d, d, MP_GetAINetDestChannel(slot), MP_GetAINetInputNeurons(slot),
                MP_GetAINetHidden1Neurons(slot), MP_GetAINetHidden2Neurons(slot), MP_GetAINetHidden3Neurons(slot),
                MP_GetAINetOutputNeurons(slot), MP_GetAINetPosition(slot), MP_GetAINetFourier(slot),
                MP_GetAINetGridSize(slot), MP_GetAINetAverages(slot), MP_GetAINetExtended(slot),
                static_cast<uint64_t>(MP_GetAINetConvolutionBlur(slot)), MP_GetAINetConvolutionBlurChannel(slot),
                progressCode, progressBase, progressScale);
    return true;
}
