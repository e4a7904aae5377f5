// Flatten and recover: two luminance operators that measure local structure as the weighted mean absolute
// luminance deviation D of a neighbourhood (the footprint walk on the operator's lattice step).
//  - Flatten: where the neighbourhood is flat, each pixel's colour is scaled so that its luminance moves
//    to the local mean; where it is structured (D towards 1/16 of full scale), the pixel stays. Spatial
//    weights fall linearly with the squared distance: 1 - (dx^2 + dy^2) / (2 r^2).
//  - Recover: gives back detail that earlier operators of the stack took away. Where the current image
//    (the destination) still shows structure, each channel x moves towards rho x by the share a x, rho the
//    ratio of the reference luminance (the source, the image before the stack) to the current one, so
//    bright channels move most. Spatial weights are the Gaussian exp(-(dx^2 + dy^2) / (2 r^2)).
// A pixel whose walk visits no offset keeps its value.
#include <cstring>

#include "engine/core/codes.h"
#include "engine/core/curves.h"
#include "engine/core/mathutil.h"
#include "engine/core/params.h"
#include "engine/core/settings/calc.h"
#include "engine/ops/denoise/drivers.h"
#include "engine/ops/denoise/finish.h"
#include "engine/ops/frame/footprint.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/frame/valuebands.h"

namespace flatten {

struct State : MP_BandState {
    const MP_Window* window = nullptr;  // the footprint's half-widths
    int radius = 1;
    int step = 1;
    bool panorama = false;
    float inverseTwoR2 = 0.5f;          // 1 / (2 r^2)
    const float* share = nullptr;       // T, the kept share by deviation
};

// Visits the footprint lattice of (x, y) as MP_FootprintWalk does, calling fn(dx, dy, pixel index).
template <class Fn>
inline void walkOffsets(const State& s, int x, int y, Fn&& fn)
{
    const int r = s.radius, t = s.step, w = s.width;
    int dy = -r;
    if (y + dy < 0)
        dy = s.panorama ? -y : dy + t * ((-(y + dy) + t - 1) / t);
    const int dyLast = MP_min(r, s.height - 1 - y);
    for (; dy <= dyLast; dy += t) {
        const size_t row = static_cast<size_t>(y + dy) * static_cast<size_t>(w);
        const int l = s.window->reach(dy);
        if (!s.panorama) {
            int dx = -l;
            if (x + dx < 0)
                dx += t * ((-(x + dx) + t - 1) / t);
            const int dxLast = MP_min(l, w - 1 - x);
            for (; dx <= dxLast; dx += t)
                fn(dx, dy, row + static_cast<size_t>(x + dx));
        } else {
            int column = MP_WindowWrap(x - l, w);
            for (int dx = -l; dx <= l; dx += t) {
                fn(dx, dy, row + static_cast<size_t>(column));
                column += t;
                if (column >= w)
                    column %= w;
            }
        }
    }
}

// The factor of a pixel of luminance l0 (0..1) and mask index `index`: f = (mean / (l0 + 0.001)) (1 - b)
// + b with b = T[trunc(16 D * 65535)], then mixed with 1 by the masking curve. False when the walk visited
// nothing.
inline bool factorOf(const State& s, int x, int y, float l0, int index, float& f)
{
    float sw = 0.0f, sl = 0.0f, sd = 0.0f;
    bool visited = false;
    const unsigned short* plane = s.luminancePlane;
    walkOffsets(s, x, y, [&](int dx, int dy, size_t i) {
        const float w = 1.0f - static_cast<float>(dx * dx + dy * dy) * s.inverseTwoR2;
        const float ln = static_cast<float>(plane[i]) / 65535.0f;
        sw += w;
        sl += w * ln;
        sd += w * MP_fabs(l0 - ln);
        visited = true;
    });
    if (!visited || !(sw > 0.0f))
        return false;
    const float mean = sl / sw, deviation = sd / sw;
    const float b = s.share[MP_toInt(deviation * 1048560.0f, 0, 65535)];
    f = (mean / (l0 + 0.001f)) * (1.0f - b) + b;
    const float mu = s.maskingCurve[index];
    f = f * mu + (1.0f - mu);
    return true;
}

// 16-bit worker: the luminance and mask index from the plane, each channel min(c f, 65535) truncated.
void plainBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const size_t w = static_cast<size_t>(s.width);
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* in = s.source + 3 * w * y;
        unsigned short* out = s.destination + 3 * w * y;
        for (int x = 0; x < s.width; ++x) {
            const int l = s.luminancePlane[w * y + x];
            float f;
            if (!factorOf(s, x, y, static_cast<float>(l) / 65535.0f, l, f)) {
                out[3 * x] = in[3 * x], out[3 * x + 1] = in[3 * x + 1], out[3 * x + 2] = in[3 * x + 2];
                continue;
            }
            for (int k = 0; k < 3; ++k)
                out[3 * x + k] = MP_FrameClamp16(static_cast<float>(in[3 * x + k]) * f);
        }
    }
}

// Float worker: the luminance from the pixel with the record's weights, e = min(c f, 1), then the blend.
void blendBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    MP_DenoiseFinishRows(s, t, [&s](const unsigned short*, const float* c, float* r, int x, int y) {
        const MP_Params* p = s.params;
        const float l0 = p->lumr * c[0] + p->lumg * c[1] + p->lumb * c[2];
        float f;
        if (!factorOf(s, x, y, l0, MP_FrameLuminanceIndex(p, c), f)) {
            r[0] = c[0], r[1] = c[1], r[2] = c[2];
            return;
        }
        for (int k = 0; k < 3; ++k)
            r[k] = MP_fmin(c[k] * f, 1.0f);
    });
}

// For the slice's indices: the masking curve of control 2 into MP_curveTable2 and
// T[i] = (i / 65535)^(0.01 + 1.49 s) into MP_curveTable.
void tablesBand(TaskFuncParams t)
{
    MP_calcCurveLUTBandC2(t);
    MP_calcPowLUTBand(t);
}

}  // namespace flatten

int MP_calcPixelDeNoiseFlatten(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                               MP_Params* params)
{
    using namespace flatten;
    const uint64_t pixels = MP_FramePixels(width, height);
    if (int result; MP_FrameSizeDone(pixels, &result))
        return result;
    // The luminance plane lives in the engine scratch buffer; results go straight to the destination.
    auto* plane = static_cast<unsigned short*>(MP_FrameScratch(pixels * 2));
    if (!plane)
        return MP_OUTOFMEMORY;
    State s;
    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FrameSetImages(s, width, height, source, destination, params);
    const MP_FootprintSize size = MP_FootprintSizeOf(params, params->p[0][0], 50.0f);
    static thread_local MP_Window window;
    window.setFootprint(params, size.radius, [](int l) { return MP_clampInt(l, 0, MP_MAX_KERNEL_HEIGHT); });
    s.window = &window;
    s.radius = size.radius;
    s.step = size.step;
    s.panorama = MP_UI_GetPanoramaMode() != 0;
    s.inverseTwoR2 = 1.0f / (2.0f * static_cast<float>(size.radius) * static_cast<float>(size.radius));
    s.luminancePlane = plane;
    s.powerExponent = 0.01f + 1.49f * MP_clamp(params->p[1][0], 0.0f, 1.0f);
    MP_FrameRunRows(MP_calcLuminanceBand, MP_FrameTask(s), height, MP_FrameBandCount());
    MP_FrameRunValueBands(tablesBand, MP_FrameTask(s), MP_FrameValueSlices());
    s.share = MP_curveTable;
    s.maskingCurve = MP_curveTable2;
    return MP_FrameRunPasses(s.blend ? blendBand : plainBand, MP_FrameTask(s), height, 1);
}

namespace recover {

struct State : MP_BandState {
    MP_Footprint footprint;
    const unsigned short* reference = nullptr;  // the image before the stack
    float strength = 0.0f;                      // s
};

// The recovered colour of the current pixel c (0..1) at (x, y); false when the walk visited nothing.
inline bool recovered(const State& s, const float* c, int x, int y, float* e)
{
    const MP_Params* p = s.params;
    const size_t i = static_cast<size_t>(y) * static_cast<size_t>(s.width) + static_cast<size_t>(x);
    const float lc = p->lumr * c[0] + p->lumg * c[1] + p->lumb * c[2];
    // The centre's 16-bit luminance is its plane value, the same measure as its neighbours', so a flat
    // current image has no deviation at all.
    const int index = s.luminancePlane[i];
    const unsigned short* ref = s.reference + 3 * i;
    const float lref = p->lumr * (ref[0] * MP_INV65535) + p->lumg * (ref[1] * MP_INV65535) +
                       p->lumb * (ref[2] * MP_INV65535);
    float sw = 0.0f, sd = 0.0f;
    bool visited = false;
    const unsigned short* plane = s.luminancePlane;
    MP_FootprintWalk(s.footprint, x, y, [&](float w, size_t n) {
        sw += w;
        sd += w * static_cast<float>(index > plane[n] ? index - plane[n] : plane[n] - index);
        visited = true;
    });
    if (!visited || !(sw > 0.0f))
        return false;
    const float a = MP_fmin(4.0f * (sd / sw) / 65535.0f, 1.0f) * s.strength;
    const float rho = lc > 0.0f ? lref / lc : lref;
    const float mu = s.maskingCurve[index];
    for (int k = 0; k < 3; ++k) {
        const float x0 = c[k];
        // (1 - a x) x + a x (rho x), written as the move from x so that rho = 1 or a = 0 keeps x exactly.
        const float moved = MP_fmin(x0 + a * x0 * (rho * x0 - x0), 1.0f);
        e[k] = mu * moved + (1.0f - mu) * x0;
    }
    return true;
}

// Both workers read the current image as `source` of the state and write the result image.
void plainBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const size_t w = static_cast<size_t>(s.width);
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* in = s.source + 3 * w * y;
        unsigned short* out = s.destination + 3 * w * y;
        for (int x = 0; x < s.width; ++x) {
            const float c[3] = {in[3 * x] * MP_INV65535, in[3 * x + 1] * MP_INV65535, in[3 * x + 2] * MP_INV65535};
            float e[3];
            if (!recovered(s, c, x, y, e)) {
                out[3 * x] = in[3 * x], out[3 * x + 1] = in[3 * x + 1], out[3 * x + 2] = in[3 * x + 2];
                continue;
            }
            for (int k = 0; k < 3; ++k)
                out[3 * x + k] = MP_FrameTo16(e[k]);
        }
    }
}

void blendBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    MP_DenoiseFinishRows(s, t, [&s](const unsigned short*, const float* c, float* r, int x, int y) {
        if (!recovered(s, c, x, y, r))
            r[0] = c[0], r[1] = c[1], r[2] = c[2];
    });
}

}  // namespace recover

int MP_calcPixelDeNoiseRecover(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                               MP_Params* params)
{
    using namespace recover;
    const uint64_t pixels = MP_FramePixels(width, height);
    if (int result; MP_FrameSizeDone(pixels, &result))
        return result;
    static thread_local MP_Window window;
    State s;
    MP_FootprintMemory memory;
    // r = trunc(v * 50 * preview scale * unit multiplier) lowered to a multiple of the fixed step 4; 0 gives 1.
    int r = MP_toInt(params->p[0][0] * 50.0f * params->previewscalingfactor * params->unit_kernel_multiplier, 0,
                     MP_MAX_KERNEL_HEIGHT);
    r -= r % 4;
    MP_FootprintRun how{&window, params->p[0][0], 50.0f, true, MP_UI_GetPanoramaMode() != 0, true};
    how.size = {MP_max(1, r), 4};
    // The current image is the destination: the bands read it (and its luminance plane) as their source.
    if (MP_FootprintStart(s, s.footprint, memory, how, width, height, destination, params,
                          MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    s.reference = source;
    s.strength = MP_clamp(params->p[1][0], 0.0f, 1.0f);
    MP_FootprintLuminance(s);
    MP_FrameRunValueBands(MP_calcCurveLUTBandC2, MP_FrameTask(s), MP_FrameValueSlices());
    s.maskingCurve = MP_curveTable2;
    const int result = MP_FrameRunPasses(s.blend ? blendBand : plainBand, MP_FrameTask(s), height, 1);
    return MP_FootprintFinish(result, memory.scratch, destination, pixels);
}
