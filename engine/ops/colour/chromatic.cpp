// Chromatic aberration removal: where the pixels around a pixel that have about its brightness differ
// from it in colour, the pixel is pulled toward its own grey luminance. A bilateral window (spatial
// weight exp(-(kx^2 + ky^2) / r^2), range weight 1 / (|dL| + 0.05)) measures the weighted mean channel
// difference; above 0.02 it turns into a grey share k = clamp((mean - 0.02) * power, 0, 1). The per-sample
// maths is shared with the OpenCL kernel (twins/chromatic_twin.h); here the two weights come from tables
// built once per run and the luminance from a 16-bit plane.
#include <cstring>

#include "engine/core/codes.h"
#include "engine/core/mathutil.h"
#include "engine/core/params.h"
#include "engine/core/settings/record.h"
#include "engine/core/twins/chromatic_twin.h"
#include "engine/ops/colour/drivers.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/frame/valuebands.h"
#include "engine/ops/frame/window.h"

namespace chromatic {

struct State : MP_BandState {
    int radius = 1;  // window rows -radius..radius
    float power = 0.0f;
    const MP_Window* window = nullptr;  // footprint, spatial weights and (panorama) column table
    const float* range = nullptr;       // range[65536 + d] = R(d), the weight of a luminance difference d
};

// Grey share k of pixel (x, y) with channels c0 and luminance l0. Window rows never leave the image;
// columns are clipped to it, or wrap around its left and right edges in panorama mode.
template <bool Panorama>
inline float greyShare(const State& s, int x, int y, const unsigned short* c0, int l0)
{
    const int width = s.width;
    const MP_Window& window = *s.window;
    const MP_WindowRows rows = MP_WindowRowsAt(y, s.radius, s.height);
    const float* range = s.range + MP_TABLE_SIZE - l0;  // range[l1] = R(l1 - l0)
    const int r0 = c0[0], g0 = c0[1], b0 = c0[2];
    float sum = 0.0f;
    float weights = 0.0f;
    for (int ky = rows.first; ky <= rows.last; ++ky) {
        const int l = window.reach(ky);
        const float* spatial = window.weightRow(ky);
        const unsigned short* lum = s.luminancePlane + static_cast<size_t>(y + ky) * width;
        const unsigned short* px = s.source + static_cast<size_t>(y + ky) * width * 3;
        if (Panorama) {
            const int* column = window.wrapColumns() + x;
            for (int kx = -l; kx <= l; ++kx) {
                const int c = column[kx];
                const float w = spatial[kx] * range[lum[c]];
                sum += w * static_cast<float>(
                               MP_twChromaDifference(r0, g0, b0, px[3 * c], px[3 * c + 1], px[3 * c + 2]));
                weights += w;
            }
        } else {
            const MP_WindowRows columns = MP_WindowColumnsAt(x, l, width);
            for (int kx = columns.first; kx <= columns.last; ++kx) {
                const int c = x + kx;
                const float w = spatial[kx] * range[lum[c]];
                sum += w * static_cast<float>(
                               MP_twChromaDifference(r0, g0, b0, px[3 * c], px[3 * c + 1], px[3 * c + 2]));
                weights += w;
            }
        }
    }
    return MP_twChromaDeviation(sum, weights, s.power);
}

template <bool Panorama>
void plainRows(const State& s, const TaskFuncParams& t)
{
    const size_t width = static_cast<size_t>(s.width);
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* in = s.source + width * 3 * y;
        const unsigned short* lum = s.luminancePlane + width * y;
        unsigned short* out = s.destination + width * 3 * y;
        for (int x = 0; x < s.width; ++x, in += 3, out += 3) {
            const int l0 = lum[x];
            const float k = greyShare<Panorama>(s, x, y, in, l0);
            out[0] = static_cast<unsigned short>(MP_twChromaMix16(in[0], l0, k));
            out[1] = static_cast<unsigned short>(MP_twChromaMix16(in[1], l0, k));
            out[2] = static_cast<unsigned short>(MP_twChromaMix16(in[2], l0, k));
        }
    }
}

template <bool Panorama>
void blendRows(const State& s, const TaskFuncParams& t)
{
    MP_FrameBlendRows(s, t, [&s](const unsigned short* in, const float* c, float* r, int x, int y) {
        const int l0 = s.luminancePlane[static_cast<size_t>(y) * s.width + x];
        const float k = greyShare<Panorama>(s, x, y, in, l0);
        r[0] = MP_twChromaMixUnit(c[0], l0, k);
        r[1] = MP_twChromaMixUnit(c[1], l0, k);
        r[2] = MP_twChromaMixUnit(c[2], l0, k);
    });
}

// Range weights of the run's table, range[65536 +- i] = 1 / (i / 65535 + 0.05), for the slice's i.
void rangeTableBand(TaskFuncParams t)
{
    float* range = const_cast<float*>(MP_FrameState<State>(t).range);
    for (int i = t.first_row; i < t.end_row; ++i) {
        const float w = MP_twChromaRangeWeight(i);
        range[MP_TABLE_SIZE + i] = w;
        range[MP_TABLE_SIZE - i] = w;
    }
}

}  // namespace chromatic

void MP_ChromaticAberrationLumBand(TaskFuncParams t) { MP_calcLuminanceBand(t); }

void MP_ChromaticAberrationBand(TaskFuncParams t)
{
    const auto& s = MP_FrameState<chromatic::State>(t);
    if (s.window->wrapColumns())
        chromatic::plainRows<true>(s, t);
    else
        chromatic::plainRows<false>(s, t);
}

void MP_ChromaticAberrationBlendBand(TaskFuncParams t)
{
    const auto& s = MP_FrameState<chromatic::State>(t);
    if (s.window->wrapColumns())
        chromatic::blendRows<true>(s, t);
    else
        chromatic::blendRows<false>(s, t);
}

int MP_calcPixelChromaticAberration(int width, int height, unsigned short* source, unsigned short* destination,
                                    int sourceBpp, int destinationBpp, MP_Params* params)
{
    (void)sourceBpp;
    (void)destinationBpp;
    chromatic::State s;
    s.radius = MP_twChromaRadius(params->p[0][0], params->previewscalingfactor, params->unit_kernel_multiplier);
    s.power = params->p[1][0] * 20.0f;

    // Scratch: the luminance plane (2 bytes a pixel), then the result image (6 bytes a pixel), which
    // reaches the destination at the end, so source and destination may be one image.
    const uint64_t pixels = MP_FramePixels(width, height);
    auto* block = static_cast<unsigned short*>(MP_FrameScratch(pixels * 8));
    if (!block)
        return MP_OUTOFMEMORY;
    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FrameSetImages(s, width, height, source, block + pixels, params);
    s.luminancePlane = block;
    MP_FrameRunRows(MP_ChromaticAberrationLumBand, MP_FrameTask(s), height, MP_FrameBandCount());

    // The footprint of the record (lx, filled by the run-kernel operation), each row kept within the
    // tables. Its rows may reach beyond r (odd half-widths, other footprint forms): the spatial table is
    // filled as wide as the widest row, by the same formula, so no sample reads a stale weight.
    static thread_local MP_Window window;
    window.setFootprint(params, s.radius, MP_twChromaReach);
    if (!window.fillWeights(MP_twChromaSpatialScale(s.radius)))
        return MP_OUTOFMEMORY;
    // Panorama mode: the column of every offset, modulo the width (the reach may exceed the width of a
    // small image).
    if (!window.prepareColumns(params->panoramamode != 0, width))
        return MP_OUTOFMEMORY;
    s.window = &window;
    static thread_local MP_FrameBlock rangeBlock;
    auto* range = static_cast<float*>(rangeBlock.get(2 * MP_TABLE_SIZE * sizeof(float)));
    if (!range)
        return MP_OUTOFMEMORY;
    s.range = range;
    MP_FrameRunValueBands(chromatic::rangeTableBand, MP_FrameTask(s), MP_FrameValueSlicesCapped());

    MP_FrameRunPasses(s.blend ? MP_ChromaticAberrationBlendBand : MP_ChromaticAberrationBand, MP_FrameTask(s),
                      height, 1);
    if (pixels > 0)
        std::memcpy(destination, block + pixels, pixels * 6);
    return MP_SUCCESS;
}
