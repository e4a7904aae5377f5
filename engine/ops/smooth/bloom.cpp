// Image bloom: bright areas glow. The near-uniform mean m of the luminance over the footprint becomes a
// glow colour g = (n c + (1 - q)) m f, q = sqrt(L0), n = q / (L0 + 0.001): it follows the pixel's own
// colour c where the pixel is bright and is neutral grey where it is dark, tinted by f, the complement of
// a colour temperature's factors. The glow is squared (1.7 g^2), so only bright neighbourhoods bloom, and
// mixed in by the strength b; a masking curve over luminance limits which tones receive it.
//
// Neighbourhoods are read only from the luminance plane, so the bands write the destination directly.
#include "engine/core/codes.h"
#include "engine/core/curves.h"
#include "engine/core/mathutil.h"
#include "engine/core/services/colortemp.h"
#include "engine/core/settings/calc.h"
#include "engine/core/settings/record.h"
#include "engine/core/tables.h"
#include "engine/ops/frame/footprint.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/frame/valuebands.h"
#include "engine/ops/smooth/drivers.h"

namespace bloom {

struct State : MP_BandState {
    MP_Footprint footprint;
    float strength = 0.0f;       // b
    float tint[3] = {1, 1, 1};   // f
    const float* curve = nullptr;  // C
};

// The bloomed colour of (x, y), source colour c (0..1), masked; false when the walk found no weight.
inline bool bloomed(const State& s, const float* c, float* r, int x, int y)
{
    const size_t w = static_cast<size_t>(s.width);
    float s0 = 0.0f, sl = 0.0f;
    MP_FootprintWalk(s.footprint, x, y, [&](float spatial, size_t i) {
        s0 += spatial;
        sl += spatial * s.luminancePlane[i];
    });
    if (!(s0 > 0.0f))
        return false;
    const int l0 = s.luminancePlane[w * y + x];
    const float m = sl / s0 / 65535.0f;
    const float q = MP_sqrtTable[l0];
    const float n = q / (static_cast<float>(l0) / 65535.0f + 0.001f);
    const float v = s.curve[l0];
    const float b = s.strength;
    for (int k = 0; k < 3; ++k) {
        const float g = (n * c[k] + (1.0f - q)) * m * s.tint[k];
        const float e = 1.7f * g * g * b + (1.0f - b) * c[k];
        r[k] = (1.0f - v) * c[k] + v * e;
    }
    return true;
}

void plainBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const size_t w = static_cast<size_t>(s.width);
    for (int y = t.first_row; y < t.end_row; ++y) {
        for (int x = 0; x < s.width; ++x) {
            const unsigned short* in = s.source + 3 * (w * y + x);
            unsigned short* o = s.destination + 3 * (w * y + x);
            const float c[3] = {in[0] * MP_INV65535, in[1] * MP_INV65535, in[2] * MP_INV65535};
            float r[3];
            if (!bloomed(s, c, r, x, y)) {
                o[0] = in[0], o[1] = in[1], o[2] = in[2];
                continue;
            }
            o[0] = MP_FrameTo16(r[0]), o[1] = MP_FrameTo16(r[1]), o[2] = MP_FrameTo16(r[2]);
        }
    }
}

void blendBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    MP_FrameBlendRows(s, t, [&s](const unsigned short*, const float* c, float* r, int x, int y) {
        if (!bloomed(s, c, r, x, y))
            r[0] = c[0], r[1] = c[1], r[2] = c[2];
    });
}

}  // namespace bloom

int MP_calcPixelImageBloom(int width, int height, unsigned short* source, unsigned short* destination, int sourceBpp,
                           int destinationBpp, MP_Params* params)
{
    using namespace bloom;
    const uint64_t pixels = MP_FramePixels(width, height);
    if (int result; MP_FrameSizeDone(pixels, &result))
        return result;
    // The artefact filter's weight image steers the luminance while the filter is on; without it the
    // operator would glow differently than the filter asks, so a missing image stops the run.
    MP_FrameWeights weights;
    bool missing = false;
    unsigned short* weightImage =
        weights.make(params->p[0][0], source, width, height, sourceBpp, destinationBpp, params, &missing);
    if (missing)
        return MP_OUTOFMEMORY;
    static thread_local MP_Window window;
    State s;
    MP_FootprintMemory memory;
    const MP_FootprintRun how{&window, params->p[0][0], 500.0f, false, MP_UI_GetPanoramaMode() != 0, true, false};
    if (MP_FootprintStart(s, s.footprint, memory, how, width, height, source, params, MP_GetKernelBlocks(__func__)) !=
        MP_SUCCESS)
        return MP_OUTOFMEMORY;
    s.destination = destination;  // the workers read neighbourhoods from the plane only
    s.weights = weightImage;
    MP_FrameRunValueBands(MP_calcCurveLUTBandC3, MP_FrameTask(s), MP_FrameValueSlicesCapped());
    s.curve = MP_curveTable2;
    MP_FrameRunRows(MP_calcMaskLuminanceBand, MP_FrameTask(s), height, MP_FrameBandCount());
    s.strength = MP_clamp(params->p[1][0], 0.0f, 1.0f) * 0.5f;
    float t[3];
    MP_GetRGBFromKelvin(MP_clamp(params->p[2][0], 0.0f, 1.0f) * 15500.0f + 1000.0f, &t[0], &t[1], &t[2]);
    const float v = 1.0f + (t[0] + t[1] + t[2]) * 0.33333f;
    for (int k = 0; k < 3; ++k)
        s.tint[k] = v - t[k];
    const int result = MP_FrameRunPasses(s.blend ? blendBand : plainBand, MP_FrameTask(s), height, 1);
    return result;
}
