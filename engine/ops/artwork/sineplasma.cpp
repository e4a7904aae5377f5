// Sine plasma: a smooth pattern in which each channel is a sum of four sines and cosines of the two
// diagonal coordinates u = (X + Y) / 4 and v = (X - Y) / 4, X and Y running about -1..1 from the image
// centre. Only v's cosines appear, so the pattern is mirror-symmetric about the line X = Y. The direct
// worker does not read the source; nothing depends on time.

#include <cmath>
#include <cstddef>

#include "engine/core/codes.h"
#include "engine/core/params.h"
#include "engine/ops/artwork/drivers.h"
#include "engine/ops/artwork/frame.h"
#include "engine/ops/frame/opframe.h"

namespace sineplasma {

struct State : MP_BandState {
    float amplitude[3] = {};  // A per channel
    float f1[3] = {};         // first frequency per channel
    float f2[3] = {};         // second frequency per channel
    int halfWidth = 1;        // integer half sizes, at least 1 so a one-pixel side stays finite
    int halfHeight = 1;
};

// The four-term sums of the three channels at pixel (x, y).
inline void sums(const State& s, int x, int y, float* out)
{
    const float X = static_cast<float>(x - s.halfWidth) / static_cast<float>(s.halfWidth);
    const float Y = static_cast<float>(y - s.halfHeight) / static_cast<float>(s.halfHeight);
    const float u = (Y + X) * 0.25f;
    const float v = (X - Y) * 0.25f;
    const float* a = s.f1;
    const float* b = s.f2;
    out[0] = std::sin(u * 17.0f * a[0]) + std::cos(v * 29.0f * b[0]) + std::sin(u * 27.3f * b[0]) +
             std::cos(v * 35.3f * a[0]);
    out[1] = std::sin(u * 31.0f * a[1]) + std::cos(v * 19.0f * b[1]) + std::sin(u * 22.7f * b[1]) +
             std::cos(v * 26.8f * a[1]);
    out[2] = std::sin(u * 23.0f * a[2]) + std::cos(v * 37.0f * b[2]) + std::sin(u * 41.4f * b[2]) +
             std::cos(v * 26.7f * a[2]);
}

void directBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const size_t rowLength = static_cast<size_t>(s.width) * 3;
    for (int y = t.first_row; y < t.end_row; ++y) {
        unsigned short* out = s.destination + rowLength * y;
        for (int x = 0; x < s.width; ++x, out += 3) {
            float sum[3];
            sums(s, x, y, sum);
            // (S A / 4 + 1) * 32767: 0..65534 for amplitudes up to 1, held to the sample range beyond.
            for (int c = 0; c < 3; ++c)
                out[c] = MP_FrameClamp16((sum[c] * s.amplitude[c] * 0.25f + 1.0f) * 32767.0f);
        }
    }
}

void blendBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    MP_FrameBlendRows(s, t, [&s](const unsigned short*, const float*, float* r, int x, int y) {
        float sum[3];
        sums(s, x, y, sum);
        for (int c = 0; c < 3; ++c)
            r[c] = (sum[c] * s.amplitude[c] * 0.25f + 1.0f) * 0.5f;
    });
}

}  // namespace sineplasma

int MP_calcPixelSinePlasma(int width, int height, unsigned short* source, unsigned short* destination,
                           int /*sourceBytesPerPixel*/, int /*destinationBytesPerPixel*/, MP_Params* params)
{
    int result;
    if (MP_FrameSizeDone(MP_FramePixels(width, height), &result))
        return result;
    sineplasma::State s;
    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    for (int c = 0; c < 3; ++c) {
        s.amplitude[c] = params->p[3 * c][0];
        s.f1[c] = params->p[3 * c + 1][0];
        s.f2[c] = params->p[3 * c + 2][0];
    }
    s.halfWidth = width / 2 > 1 ? width / 2 : 1;
    s.halfHeight = height / 2 > 1 ? height / 2 : 1;
    MP_FrameSetImages(s, width, height, source, destination, params);
    return artframe::runStandardPasses(s.blend ? sineplasma::blendBand : sineplasma::directBand, MP_FrameTask(s),
                                       height, artframe::kProgressStandard);
}
