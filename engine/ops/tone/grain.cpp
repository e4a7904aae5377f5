// Film grain: a plane of signed grain values from a hash of the pixel position and the frame's seed,
// smoothed by a box blur, is added to every channel and weighted by a masking curve of the luminance.
// Amplitude and blur radius grow with the larger image side, so a preview and the full image get grain of
// the same relative size. The hash (instead of a running generator) lets every band make its own rows, so
// the grain never depends on the band split.
#include <cstring>
#include <memory>

#include "engine/core/boxblur.h"
#include "engine/core/mathutil.h"
#include "engine/core/params.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/tone/drivers.h"
#include "engine/ops/tone/grain_mask.h"
#include "engine/ops/tone/grain_seed.h"

namespace grain {

struct State : MP_BandState {
    int amplitude = 1;         // grain values run from -amplitude to amplitude - 1
    uint32_t seedTerm = 0;     // seed * 12727479, the frame's part of the hash
    short* plane = nullptr;    // width * height grain values
    MP_GrainMaskWeights weights;      // mask index weights trunc(weight * 16383)
    const int* mask14 = nullptr;      // masking curve in 14-bit fixed point (16384 = 1)
    const float* mask = nullptr;      // masking curve 0..1
};

// Masking curve of control block 2: float table, then the same in 14-bit fixed point.
void maskLUTBand(TaskFuncParams t) { MP_GrainMaskSlice(t, 2); }

void noiseBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const uint32_t width = static_cast<uint32_t>(s.width);
    const int a = s.amplitude;
    for (int row = t.first_row; row < t.end_row; ++row) {
        const uint32_t y = static_cast<uint32_t>(row);
        short* out = s.plane + static_cast<size_t>(row) * width;
        // u = 236 + 7y + x(y + 17), v = 246 + 13y + x(y + 11), all in 32-bit wrap-around arithmetic.
        const uint32_t u0 = 236u + 7u * y, du = y + 17u;
        const uint32_t v0 = 246u + 13u * y, dv = y + 11u;
        for (uint32_t x = 0; x < width; ++x) {
            const uint32_t u = u0 + x * du;
            const uint32_t v = v0 + x * dv;
            const int h = static_cast<int>(((u * v * 51379u - s.seedTerm) >> 16) & 0x7FFFu);
            out[x] = static_cast<short>(((a * h) >> 14) - a);
        }
    }
}

inline int addGrain(int c, int g) { return MP_GrainAdd(c, g); }

inline uint32_t maskIndex(const State& s, const unsigned short* in) { return MP_GrainMaskIndex(s.weights, in); }

void plainBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    for (int y = t.first_row; y < t.end_row; ++y) {
        const size_t first = static_cast<size_t>(y) * s.width;
        const unsigned short* in = s.source + first * 3;
        unsigned short* out = s.destination + first * 3;
        const short* g = s.plane + first;
        for (int x = 0; x < s.width; ++x)
            for (int c = 0; c < 3; ++c)
                out[3 * x + c] = static_cast<unsigned short>(addGrain(in[3 * x + c], g[x]));
    }
}

void maskBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    for (int y = t.first_row; y < t.end_row; ++y) {
        const size_t first = static_cast<size_t>(y) * s.width;
        const unsigned short* in = s.source + first * 3;
        unsigned short* out = s.destination + first * 3;
        const short* g = s.plane + first;
        for (int x = 0; x < s.width; ++x, in += 3, out += 3) {
            const int w = s.mask14[maskIndex(s, in)];
            const int c0 = in[0], c1 = in[1], c2 = in[2];
            out[0] = static_cast<unsigned short>((addGrain(c0, g[x]) * w + c0 * (16384 - w)) >> 14);
            out[1] = static_cast<unsigned short>((addGrain(c1, g[x]) * w + c1 * (16384 - w)) >> 14);
            out[2] = static_cast<unsigned short>((addGrain(c2, g[x]) * w + c2 * (16384 - w)) >> 14);
        }
    }
}

void blendBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    MP_FrameBlendRows(s, t, [&s](const unsigned short* in, const float* c, float* r, int x, int y) {
        const int g = s.plane[static_cast<size_t>(y) * s.width + x];
        const float w = s.mask[maskIndex(s, in)];
        for (int k = 0; k < 3; ++k)
            r[k] = static_cast<float>(addGrain(in[k], g)) * w * MP_INV65535 + (1.0f - w) * c[k];
    });
}

// Smooths the plane in place: three passes from a radius of 3 on, two from 2, else one; the panorama form
// wraps around all four borders.
void smooth(short* plane, int width, int height, float radius)
{
    const int passes = radius >= 3.0f ? 3 : (radius >= 2.0f ? 2 : 1);
    if (MP_UI_GetPanoramaMode() == 0) {
        MP_MT_BoxBlurShort(static_cast<int>(radius), passes, width, height, plane, plane, 2, 2);
        return;
    }
    static thread_local std::unique_ptr<MP_Params> blur = std::make_unique<MP_Params>();
    blur->p[0][0] = radius;
    blur->p[1][0] = static_cast<float>(passes);
    MP_BoxBlurShort(width, height, plane, plane, 2, 2, blur.get());
}

}  // namespace grain

int MP_calcPixelAddGrain(int width, int height, unsigned short* source, unsigned short* destination, int sourceBpp,
                         int destinationBpp, MP_Params* params)
{
    // Strength and smoothing are sliders (0..1; a stored value beyond takes the end, NaN the lower end).
    const float strength = MP_clamp(params->p[0][0], 0.0f, 1.0f);
    const float smoothing = MP_clamp(params->p[1][0], 0.0f, 1.0f);
    // Strength 0 adds nothing. Run through, its grain values -1 and 0 would be smoothed by the box blur,
    // whose 16-bit reciprocal floors small negative window sums, and the picture would come out darker by
    // up to about 170 steps.
    if (strength <= 0.0f) {
        if (destination != source)
            std::memmove(destination, source, MP_FramePixels(width, height) * 3 * sizeof(unsigned short));
        return MP_SUCCESS;
    }
    // Amplitude min(32767, trunc(M * (strength * 32766) / 4000 + 1)) and blur radius
    // max(M * (smoothing * 0.05) * 0.48 - 1, 1), M the larger side.
    const float larger = MP_fmax(static_cast<float>(width), static_cast<float>(height));
    const float amplitude = larger * (strength * 32766.0f) / 4000.0f + 1.0f;
    const float radius = MP_fmax(larger * (smoothing * 0.05f) * 0.48f - 1.0f, 1.0f);

    const uint32_t seed = MP_SetGrainFrameSeed();
    auto* plane = static_cast<short*>(MP_FrameScratch(MP_FramePixels(width, height) * sizeof(short)));
    if (!plane)
        return MP_OUTOFMEMORY;

    grain::State s;
    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    const bool blend = s.blend;
    MP_FrameSetImages(s, width, height, source, destination, params);
    s.amplitude = amplitude > 0.0f && amplitude < 32767.0f ? static_cast<int>(amplitude) : (amplitude > 0 ? 32767 : 0);
    s.seedTerm = seed * 12727479u;
    s.plane = plane;
    s.weights = MP_GrainMaskWeightsOf(params);
    s.mask = MP_curveTable;
    s.mask14 = MP_intCurveTables;

    MP_FrameRunValueBands(grain::maskLUTBand, MP_FrameTask(s), MP_FrameValueSlices());
    if (const int r = MP_FrameRunPasses(grain::noiseBand, MP_FrameTask(s), height, 0); r != MP_SUCCESS)
        return r;
    if (MP_FramePixels(width, height) > 0)
        grain::smooth(plane, width, height, radius);

    bool fullMask = true;  // all six knot values at 1 or above: the mask is 1 everywhere
    for (int k = 1; k < 12; k += 2)
        fullMask = fullMask && params->p[2][k] >= 1.0f;
    return MP_FrameRunPasses(blend ? grain::blendBand : (fullMask ? grain::plainBand : grain::maskBand),
                             MP_FrameTask(s), height, 8);
}
