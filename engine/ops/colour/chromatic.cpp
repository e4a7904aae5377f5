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

namespace chromatic {

constexpr int kCentre = MP_CHROMA_MAX_REACH;  // entry of row offset 0 in lx, reach and the weight table
constexpr int kStride = 2 * MP_CHROMA_MAX_REACH + 1;

struct State : MP_BandState {
    int radius = 1;  // window rows -radius..radius
    float power = 0.0f;
    int reach[kStride] = {};  // footprint half-width of row offset ky at kCentre + ky, 0..500
    const int* wrap = nullptr;  // panorama: column of x + kx at wrap[x + kx + wrapMargin]
    int wrapMargin = 0;
};

// Grey share k of pixel (x, y) with channels c0 and luminance l0. Window rows never leave the image;
// columns are clipped to it, or wrap around its left and right edges in panorama mode.
template <bool Panorama>
inline float greyShare(const State& s, int x, int y, const unsigned short* c0, int l0)
{
    const int width = s.width;
    const int y1 = MP_max(-s.radius, -y);
    const int y2 = MP_min(s.radius, s.height - 1 - y);
    const float* range = MP_diffTable + MP_TABLE_SIZE - l0;  // range[l1] = R(l1 - l0)
    const int r0 = c0[0], g0 = c0[1], b0 = c0[2];
    float sum = 0.0f;
    float weights = 0.0f;
    for (int ky = y1; ky <= y2; ++ky) {
        const int l = s.reach[kCentre + ky];
        const float* spatial = MP_kernelWeightTable + (kCentre + ky) * kStride + kCentre;
        const unsigned short* lum = s.luminancePlane + static_cast<size_t>(y + ky) * width;
        const unsigned short* px = s.source + static_cast<size_t>(y + ky) * width * 3;
        if (Panorama) {
            const int* column = s.wrap + x + s.wrapMargin;
            for (int kx = -l; kx <= l; ++kx) {
                const int c = column[kx];
                const float w = spatial[kx] * range[lum[c]];
                sum += w * static_cast<float>(
                               MP_twChromaDifference(r0, g0, b0, px[3 * c], px[3 * c + 1], px[3 * c + 2]));
                weights += w;
            }
        } else {
            const int x1 = MP_max(-l, -x);
            const int x2 = MP_min(l, width - 1 - x);
            for (int kx = x1; kx <= x2; ++kx) {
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

// The window rows -r..r in `slices` bands; neighbouring bands share their boundary row.
void runWeightRows(State& s, int slices)
{
    TaskFuncParams t = MP_FrameTask(s);
    const int r = s.radius;
    int previous = -r;
    for (int j = 1; j <= slices; ++j) {
        const int end = MP_min(static_cast<int>(static_cast<float>(j) * static_cast<float>(2 * r + 1) /
                                                static_cast<float>(slices)) - r,
                               r);
        if (end > previous) {
            t.first_row = previous;
            t.end_row = end;
            MP_MT_StartTask(MP_calcRadialWeightTableBand, &t);
            previous = end;
        }
    }
    MP_MT_WaitTasks();
}

}  // namespace chromatic

void MP_ChromaticAberrationLumBand(TaskFuncParams t) { MP_calcLuminanceBand(t); }

void MP_ChromaticAberrationRangeTableBand(TaskFuncParams t)
{
    for (int i = t.first_row; i < t.end_row; ++i) {
        const float w = MP_twChromaRangeWeight(i);
        MP_diffTable[MP_TABLE_SIZE + i] = w;
        MP_diffTable[MP_TABLE_SIZE - i] = w;
    }
}

void MP_ChromaticAberrationBand(TaskFuncParams t)
{
    const auto& s = MP_FrameState<chromatic::State>(t);
    if (s.wrap)
        chromatic::plainRows<true>(s, t);
    else
        chromatic::plainRows<false>(s, t);
}

void MP_ChromaticAberrationBlendBand(TaskFuncParams t)
{
    const auto& s = MP_FrameState<chromatic::State>(t);
    if (s.wrap)
        chromatic::blendRows<true>(s, t);
    else
        chromatic::blendRows<false>(s, t);
}

int MP_calcPixelChromaticAberration(int width, int height, unsigned short* source, unsigned short* destination,
                                    int sourceBpp, int destinationBpp, MP_Params* params)
{
    (void)sourceBpp;
    (void)destinationBpp;
    using chromatic::kCentre;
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
    int widest = s.radius;
    for (int ky = -s.radius; ky <= s.radius; ++ky) {
        s.reach[kCentre + ky] = MP_twChromaReach(params->lx[kCentre + ky]);
        widest = MP_max(widest, s.reach[kCentre + ky]);
    }
    s.windowRadius = widest;
    s.windowScale = MP_twChromaSpatialScale(s.radius);
    chromatic::runWeightRows(s, MP_FrameValueSlicesCapped());
    MP_FrameRunValueBands(MP_ChromaticAberrationRangeTableBand, MP_FrameTask(s), MP_FrameValueSlicesCapped());

    // Panorama mode: the column of every offset from -widest to width - 1 + widest, modulo the width
    // (the reach may exceed the width of a small image).
    static thread_local MP_FrameBlock wrapBlock;
    if (MP_UI_GetPanoramaMode() != 0 && width > 0) {
        const int entries = width + 2 * widest;
        auto* wrap = static_cast<int*>(wrapBlock.get(static_cast<uint64_t>(entries) * sizeof(int)));
        if (!wrap)
            return MP_OUTOFMEMORY;
        for (int i = 0; i < entries; ++i)
            wrap[i] = ((i - widest) % width + width) % width;
        s.wrap = wrap;
        s.wrapMargin = widest;
    }

    MP_FrameRunPasses(s.blend ? MP_ChromaticAberrationBlendBand : MP_ChromaticAberrationBand, MP_FrameTask(s),
                      height, 1);
    if (pixels > 0)
        std::memcpy(destination, block + pixels, pixels * 6);
    return MP_SUCCESS;
}
