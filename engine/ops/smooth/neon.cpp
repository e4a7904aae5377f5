// Neon light: the areas of one colour direction glow like neon tubes. A mask says how closely each pixel's
// normalised colour matches the chosen one (a = max(0, 0.6 - D) / 0.6, D the largest channel difference of
// the unit colour vectors, mask a^4), a wide box blur spreads it, and the image, darkened by a power curve
// v^k, gets the blurred mask added in the chosen colour: out = min(1, g m c + v^k).
//
// Mask and blur are finished before the bands, which read only their own pixel, so the bands write the
// destination directly.
#include <cmath>

#include "engine/core/boxblur.h"
#include "engine/core/codes.h"
#include "engine/core/curves.h"
#include "engine/core/mathutil.h"
#include "engine/core/params.h"
#include "engine/core/settings/calc.h"
#include "engine/core/settings/record.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/frame/valuebands.h"
#include "engine/ops/smooth/drivers.h"

namespace neon {

struct State : MP_BandState {
    float direction[3] = {0, 0, 0};  // u, the chosen colour as a unit vector
    float colour[3] = {0, 0, 0};     // c
    float gain = 0.0f;               // g
    short* mask = nullptr;           // M, 0..32767
};

void maskBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const size_t w = static_cast<size_t>(s.width);
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* in = s.source + 3 * w * y;
        short* out = s.mask + w * y;
        for (size_t x = 0; x < w; ++x, in += 3) {
            const float p[3] = {in[0] * MP_INV65535 + 0.001f, in[1] * MP_INV65535 + 0.001f,
                                in[2] * MP_INV65535 + 0.001f};
            const float n = std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]);
            float d = 0.0f;
            for (int k = 0; k < 3; ++k)
                d = MP_fmax(d, MP_fabs(s.direction[k] - p[k] / n));
            const float a = MP_fmax(0.0f, 0.6f - d) / 0.6f;
            out[x] = static_cast<short>(MP_fmin(a * a * a * a, 1.0f) * 32767.0f);
        }
    }
}

inline void glowOf(const State& s, const unsigned short* in, float* r, int x, int y)
{
    const float m = static_cast<float>(s.mask[static_cast<size_t>(y) * static_cast<size_t>(s.width) + x]) * s.gain *
                    (1.0f / 32767.0f);
    for (int k = 0; k < 3; ++k)
        r[k] = MP_fmin(1.0f, m * s.colour[k] + MP_curveTable[in[k]]);
}

void plainBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    MP_FramePlainRows(s, t, [&s](const unsigned short* in, const float*, float* r, int x, int y) {
        glowOf(s, in, r, x, y);
    });
}

void blendBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    MP_FrameBlendRows(s, t, [&s](const unsigned short* in, const float*, float* r, int x, int y) {
        glowOf(s, in, r, x, y);
    });
}

}  // namespace neon

int MP_calcPixelNeonLight(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                          MP_Params* params)
{
    using namespace neon;
    const uint64_t pixels = MP_FramePixels(width, height);
    if (int result; MP_FrameSizeDone(pixels, &result))
        return result;
    // The mask and behind it the blur's work plane.
    auto* mask = static_cast<short*>(MP_FrameScratch(pixels * 4));
    if (!mask)
        return MP_OUTOFMEMORY;
    State s;
    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FrameSetImages(s, width, height, source, destination, params);
    const float darken = MP_clamp(params->p[2][0], 0.0f, 1.0f);
    s.powerExponent = darken * darken * 10.0f + 1.0f;
    MP_FrameRunValueBands(MP_calcPowLUTBand, MP_FrameTask(s), MP_FrameValueSlicesCapped());
    float u[3];
    for (int k = 0; k < 3; ++k) {
        s.colour[k] = MP_clamp(params->p[3][2 + k], 0.0f, 1.0f);
        u[k] = s.colour[k] + 0.001f;
    }
    const float length = std::sqrt(u[0] * u[0] + u[1] * u[1] + u[2] * u[2]);
    for (int k = 0; k < 3; ++k)
        s.direction[k] = u[k] / length;
    s.mask = mask;
    MP_FrameRunRows(maskBand, MP_FrameTask(s), height, MP_FrameBandCount());
    // Rf never falls below 2; it follows the longer side.
    const float side = static_cast<float>(MP_max(width, height));
    const float radius =
        MP_fmax(side * (MP_clamp(params->p[1][0], 0.0f, 1.0f) * 0.1f + 0.025f) * 0.48f - 1.0f, 2.0f);
    if (MP_UI_GetPanoramaMode() != 0) {
        static thread_local MP_Params blur;
        blur.p[0][0] = radius;
        blur.p[1][0] = 2.0f;
        MP_BoxBlurShort(width, height, mask, mask, 2, 2, &blur);
    } else {
        MP_MT_BoxBlurShortBuf(MP_toInt(radius, 0, 1 << 29), 2, width, height, mask, mask, 2, 2, mask + pixels);
    }
    s.gain = MP_clamp(params->p[0][0], 0.0f, 1.0f) * 5.0f;
    return MP_FrameRunPasses(s.blend ? blendBand : plainBand, MP_FrameTask(s), height, 8);
}
