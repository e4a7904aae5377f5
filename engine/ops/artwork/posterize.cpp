// Posterize: the luminance of every pixel falls to the level below it, in levels of width s, and the
// colour is scaled by the same factor, so hue and saturation stay while brightness forms flat bands.
// The quantising (a float remainder and a division) is done once per table entry; a pixel costs one
// integer luminance, one lookup and three multiplications.

#include <cmath>
#include <cstddef>

#include "engine/core/codes.h"
#include "engine/core/params.h"
#include "engine/ops/artwork/drivers.h"
#include "engine/ops/artwork/frame.h"
#include "engine/ops/artwork/tones.h"
#include "engine/ops/tonemap/tmframe.h"

namespace tones {

void posterTableBand(TaskFuncParams t)
{
    const PosterState& s = MP_FrameState<PosterState>(t);
    const float step = s.step;
    for (int i = t.first_row; i < t.end_row; ++i) {
        if (i == 0) {
            MP_floatLUT[0] = 0.0f;
            continue;
        }
        const float b = static_cast<float>(i) * (1.0f / 65535.0f);
        MP_floatLUT[i] = (b - std::fmod(b, step)) / b * 0.99f + 0.005f;
    }
}

const float* fillPosterTable(float step, MP_Params* params)
{
    PosterState s;
    s.params = params;
    s.step = step;
    MP_FrameRunValueBands(posterTableBand, MP_FrameTask(s), MP_FrameValueSlices());
    return MP_floatLUT;
}

FixedWeights fixedWeights(const MP_Params* params)
{
    auto w = [](float v) { return static_cast<unsigned>(artframe::wholeNumber(v * 16384.0f, 0, 16384)); };
    return {w(params->lumr), w(params->lumg), w(params->lumb)};
}

}  // namespace tones

namespace posterize {

struct State : MP_BandState {
    const float* table = nullptr;  // posterisation factor by luminance index
    tones::FixedWeights w{};
};

// Factor of a pixel: T at (wr R + wg G + wb B) >> 14, held to the table's last entry (weights that sum
// above 1 would point past it).
inline float factor(const State& s, const unsigned short* in)
{
    const unsigned index = (s.w.r * in[0] + s.w.g * in[1] + s.w.b * in[2]) >> 14;
    return s.table[index < 65535u ? index : 65535u];
}

void directBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const size_t rowLength = static_cast<size_t>(s.width) * 3;
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* in = s.source + rowLength * y;
        unsigned short* out = s.destination + rowLength * y;
        for (int x = 0; x < s.width; ++x, in += 3, out += 3) {
            // f <= 0.995, so the product never leaves 0..65535.
            const float f = factor(s, in);
            const unsigned short r = static_cast<unsigned short>(in[0] * f);
            const unsigned short g = static_cast<unsigned short>(in[1] * f);
            const unsigned short b = static_cast<unsigned short>(in[2] * f);
            out[0] = r;
            out[1] = g;
            out[2] = b;
        }
    }
}

void blendBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    MP_FrameBlendRows(s, t, [&s](const unsigned short* in, const float* c, float* r, int, int) {
        const float f = factor(s, in);
        for (int k = 0; k < 3; ++k)
            r[k] = std::fmin(c[k] * f, 1.0f);
    });
}

}  // namespace posterize

int MP_calcPixelPosterize(int width, int height, unsigned short* source, unsigned short* destination,
                          int /*sourceBytesPerPixel*/, int /*destinationBytesPerPixel*/, MP_Params* params)
{
    posterize::State s;
    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    // Level width s = (0.3 - 0.3 v) * 0.99 + 0.005: 0.302 at "Abstufungen" 0, 0.005 (about 200 levels) at 1.
    const float v = artframe::unit(params->p[0][0]);
    s.table = tones::fillPosterTable((0.3f - 0.3f * v) * 0.99f + 0.005f, params);
    s.w = tones::fixedWeights(params);
    MP_FrameSetImages(s, width, height, source, destination, params);
    return artframe::runStandardPasses(s.blend ? posterize::blendBand : posterize::directBand, MP_FrameTask(s),
                                       height, artframe::kProgressEveryFourth);
}
