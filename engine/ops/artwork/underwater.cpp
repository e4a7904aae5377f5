// Underwater: the colours of deep water. Red is absorbed first, then green, then blue; the absorption
// grows with the chosen water depth and by a further 0.2 from the top row to the bottom row. The factors
// depend only on the row, so the two sides of a panorama stay seamless.

#include <cstddef>

#include "engine/core/codes.h"
#include "engine/core/params.h"
#include "engine/ops/artwork/drivers.h"
#include "engine/ops/artwork/frame.h"
#include "engine/ops/frame/opframe.h"

namespace underwater {

struct State : MP_BandState {
    float depth = 0.0f;  // 0..1, the absorption at the top row
};

// Channel factors of row y in 14-bit fixed point (16384 keeps the channel, 0 removes it): with
// g = y / height * 0.2 + depth, red loses the fraction 1.5 g, green 1.5 (g - 0.25) and blue 1.5 (g - 0.5),
// each held inside 0..1.
inline void rowFactors(const State& s, int y, int* k)
{
    const float g = static_cast<float>(y) / static_cast<float>(s.height) * 0.2f + s.depth;
    const float absorbed[3] = {g * 1.5f, (g - 0.25f) * 1.5f, (g - 0.5f) * 1.5f};
    for (int c = 0; c < 3; ++c)
        k[c] = 16384 - static_cast<int>(artframe::unit(absorbed[c]) * 16384.0f);
}

void directBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const size_t rowLength = static_cast<size_t>(s.width) * 3;
    for (int y = t.first_row; y < t.end_row; ++y) {
        int k[3];
        rowFactors(s, y, k);
        // The three factors repeated over 48 samples (16 pixels), so that the inner loop multiplies whole
        // vectors of samples by a fixed vector of factors.
        int pattern[48];
        for (int j = 0; j < 48; ++j)
            pattern[j] = k[j % 3];
        const unsigned short* in = s.source + rowLength * y;
        unsigned short* out = s.destination + rowLength * y;
        size_t i = 0;
        for (; i + 48 <= rowLength; i += 48)
            for (int j = 0; j < 48; ++j)
                out[i + j] = static_cast<unsigned short>((in[i + j] * pattern[j]) >> 14);
        for (; i < rowLength; ++i)
            out[i] = static_cast<unsigned short>((in[i] * pattern[i % 48]) >> 14);
    }
}

void blendBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    int row = -1;
    int k[3] = {0, 0, 0};
    MP_FrameBlendRows(s, t, [&](const unsigned short* in, const float*, float* r, int, int y) {
        if (y != row) {
            rowFactors(s, y, k);
            row = y;
        }
        for (int c = 0; c < 3; ++c)
            r[c] = static_cast<float>((in[c] * k[c]) >> 14) * artframe::kToUnit;
    });
}

}  // namespace underwater

int MP_calcPixelUnderWater(int width, int height, unsigned short* source, unsigned short* destination,
                           int /*sourceBytesPerPixel*/, int /*destinationBytesPerPixel*/, MP_Params* params)
{
    underwater::State s;
    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FrameSetImages(s, width, height, source, destination, params);
    s.depth = artframe::unit(params->p[0][0]);
    return artframe::runStandardPasses(s.blend ? underwater::blendBand : underwater::directBand, MP_FrameTask(s),
                                       height, artframe::kProgressStandard);
}
