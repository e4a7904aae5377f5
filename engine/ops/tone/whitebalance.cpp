// White balance by a picked colour w (block 0, elements 2..4): every channel is multiplied by
// k_c = (m - w_c)^2 with m = mean(w) + 1. A grey pick (black and white included) gives factors 1; a pick with
// too much of one channel lowers that channel and raises the other two.
#include "engine/core/mathutil.h"
#include "engine/core/params.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/tone/drivers.h"

namespace whitebalance {

struct State : MP_BandState {
    float k[3] = {1.0f, 1.0f, 1.0f};
};

// The mean is formed in double: for a grey pick 3w / 3 then gives w back exactly, so m - w is exactly 1
// and the image passes with nothing but the float round trip.
void setFactors(State& s, const float* colour)
{
    const double mean = (static_cast<double>(colour[0]) + colour[1] + colour[2]) / 3.0;
    for (int c = 0; c < 3; ++c) {
        const double d = mean + 1.0 - colour[c];
        s.k[c] = static_cast<float>(d * d);
    }
}

void plainBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const float kr = s.k[0] * MP_INV65535, kg = s.k[1] * MP_INV65535, kb = s.k[2] * MP_INV65535;
    const size_t rowLength = static_cast<size_t>(s.width) * 3;
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* in = s.source + rowLength * y;
        unsigned short* out = s.destination + rowLength * y;
        for (size_t i = 0; i < rowLength; i += 3) {
            out[i] = MP_FrameTo16(kr * in[i]);
            out[i + 1] = MP_FrameTo16(kg * in[i + 1]);
            out[i + 2] = MP_FrameTo16(kb * in[i + 2]);
        }
    }
}

void blendBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    MP_FrameBlendRows(s, t, [&s](const unsigned short*, const float* c, float* r, int, int) {
        r[0] = s.k[0] * c[0];
        r[1] = s.k[1] * c[1];
        r[2] = s.k[2] * c[2];
    });
}

}  // namespace whitebalance

int MP_calcPixelWhitebalance(int width, int height, unsigned short* source, unsigned short* destination,
                             int sourceBpp, int destinationBpp, MP_Params* params)
{
    whitebalance::State s;
    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FrameSetImages(s, width, height, source, destination, params);
    whitebalance::setFactors(s, params->p[0] + 2);
    return MP_FrameRunPasses(s.blend ? whitebalance::blendBand : whitebalance::plainBand, MP_FrameTask(s), height, 8);
}
