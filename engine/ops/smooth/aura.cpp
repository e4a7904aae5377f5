// Gauss aura: a soft glow laid over the image. The source is darkened by a power curve P(v) = v^k and a
// box-blurred copy B of the source is screened over it, mixed in by the intensity a:
//     aura = s + a ((1 - (1 - s)(1 - b)) - s),  s = P(v).
// With a = 0 the result is the darkened source; with k = 1 as well, the source itself.
//
// The blur is finished before the bands, which read only their own pixel of the source and of B, so the
// bands write the destination directly and the operator runs in place.
#include <cstring>

#include "engine/core/boxblur.h"
#include "engine/core/codes.h"
#include "engine/core/curves.h"
#include "engine/core/mathutil.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/frame/valuebands.h"
#include "engine/ops/smooth/drivers.h"

namespace aura {

struct State : MP_BandState {
    const unsigned short* blurred = nullptr;  // B
    float intensity = 0.0f;                   // a
};

inline void auraOf(const State& s, const unsigned short* in, float* r, int x, int y)
{
    const unsigned short* b = s.blurred + 3 * (static_cast<size_t>(y) * static_cast<size_t>(s.width) + x);
    const float a = s.intensity;
    for (int k = 0; k < 3; ++k) {
        const float d = MP_curveTable[in[k]];
        const float screen = 1.0f - (1.0f - d) * (1.0f - b[k] * MP_INV65535);
        r[k] = MP_clamp(d + a * (screen - d), 0.0f, 1.0f);
    }
}

void plainBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    MP_FramePlainRows(s, t, [&s](const unsigned short* in, const float*, float* r, int x, int y) {
        auraOf(s, in, r, x, y);
    });
}

void blendBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    MP_FrameBlendRows(s, t, [&s](const unsigned short* in, const float*, float* r, int x, int y) {
        auraOf(s, in, r, x, y);
    });
}

}  // namespace aura

int MP_calcGaussAuraBuf(int passes, int width, int height, unsigned short* source, unsigned short* destination, int,
                        int, MP_Params* params, unsigned short* blurred, unsigned short* work)
{
    using namespace aura;
    const uint64_t pixels = MP_FramePixels(width, height);
    if (int result; MP_FrameSizeDone(pixels, &result))
        return result;
    if (!blurred || !work)
        return MP_OUTOFMEMORY;
    State s;
    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks("MP_calcPixelGaussAura")) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    const float side = static_cast<float>(MP_min(width, height));
    const int radius = MP_toInt(side * MP_pow(MP_clamp(params->p[0][0], 0.0f, 1.0f), 1.3f) * 0.48f, 0, 1 << 30);
    MP_FrameSetImages(s, width, height, source, destination, params);
    // Darkening curve P = v^k, k = 1..4, in MP_curveTable.
    s.powerExponent = MP_clamp(params->p[2][0], 0.0f, 1.0f) * 3.0f + 1.0f;
    MP_FrameRunValueBands(MP_calcPowLUTBand, MP_FrameTask(s), MP_FrameValueSlicesCapped());
    // A blur that fails would leave B stale: nothing is written and the run says why.
    if (MP_MT_BoxBlurRGB48Buf(radius, MP_clampInt(passes, 1, 64), width, height, source, blurred, 6, 6, work) != 0)
        return MP_UI_GetCancelCalculation() ? MP_CANCELLED : MP_OUTOFMEMORY;
    s.blurred = blurred;
    s.intensity = MP_clamp(params->p[1][0], 0.0f, 1.0f);
    return MP_FrameRunPasses(s.blend ? blendBand : plainBand, MP_FrameTask(s), height, 4);
}

int MP_calcGaussAuraBufEntry(int passes, int width, int height, unsigned short* source, unsigned short* destination,
                             int sourceBpp, int destinationBpp, MP_Params* params, unsigned short* blurred,
                             unsigned short* work)
{
    return MP_calcGaussAuraBuf(passes, width, height, source, destination, sourceBpp, destinationBpp, params, blurred,
                               work);
}

int MP_calcGaussAuraPasses(int passes, int width, int height, unsigned short* source, unsigned short* destination,
                           int sourceBpp, int destinationBpp, MP_Params* params)
{
    const uint64_t pixels = MP_FramePixels(width, height);
    if (int result; MP_FrameSizeDone(pixels, &result))
        return result;
    // B first, the blur's work image behind it, both in the engine scratch image.
    auto* scratch = static_cast<unsigned short*>(MP_FrameScratch(pixels * 12));
    if (!scratch)
        return MP_OUTOFMEMORY;
    return MP_calcGaussAuraBuf(passes, width, height, source, destination, sourceBpp, destinationBpp, params, scratch,
                               scratch + pixels * 3);
}

int MP_calcPixelGaussAura(int width, int height, unsigned short* source, unsigned short* destination, int sourceBpp,
                          int destinationBpp, MP_Params* params)
{
    return MP_calcGaussAuraPasses(2, width, height, source, destination, sourceBpp, destinationBpp, params);
}

int MP_calcGaussAura(int width, int height, unsigned short* source, unsigned short* destination, int sourceBpp,
                     int destinationBpp, MP_Params* params)
{
    return MP_calcGaussAuraPasses(2, width, height, source, destination, sourceBpp, destinationBpp, params);
}
