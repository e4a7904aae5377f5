// Erode and dilate: soft grey-scale morphology on colour images. A pass moves every pixel towards the
// weighted mean of those 3 x 3 neighbours that are darker (erosion) or brighter (dilation) than it, the
// weights exp(-kappa (dx^2 + dy^2)) falling off with the sharpness slider (kappa = 0.5 .. 1.48), the share
// taken from the masking curve at the pixel's luminance. The radius slider gives F = 10 p passes of full
// strength and a last one of strength F - trunc(F), so the radius acts continuously.
//
// Each pass reads the working image and its luminance plane and writes the result image, which becomes
// the next working image; the result reaches the destination only at the end, so the operator runs in
// place.
#include <cmath>
#include <cstring>

#include "engine/core/codes.h"
#include "engine/core/curves.h"
#include "engine/core/mathutil.h"
#include "engine/core/progress.h"
#include "engine/core/settings/calc.h"
#include "engine/core/settings/record.h"
#include "engine/ops/denoise/drivers.h"
#include "engine/ops/frame/footprint.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/frame/valuebands.h"

namespace morphology {

struct State : MP_BandState {
    const unsigned short* working = nullptr;  // the pass's input
    unsigned short* result = nullptr;         // the pass's output
    float weight[3][3] = {};                  // by dy + 1, dx + 1
    float strength = 0.0f;                    // t
    bool dilate = false;
    bool panorama = false;
};

void passBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const int w = s.width, h = s.height;
    const size_t row = static_cast<size_t>(w) * 3;
    const MP_Params* p = s.params;
    const float strength = s.strength;
    for (int y = t.first_row; y < t.end_row; ++y) {
        // Rows outside the image are left out of the window.
        const int y0 = y > 0 ? -1 : 0, y1 = y + 1 < h ? 1 : 0;
        for (int x = 0; x < w; ++x) {
            const unsigned short* c = s.working + row * y + 3 * static_cast<size_t>(x);
            const float lf = p->lumr * c[0] + p->lumg * c[1] + p->lumb * c[2];
            // Luminance weights that sum above 1 would point past the masking table.
            const int a = MP_toInt(lf, 0, 65535);
            float ws = 0.0f, sum[3] = {0.0f, 0.0f, 0.0f};
            for (int dy = y0; dy <= y1; ++dy) {
                const size_t r = static_cast<size_t>(y + dy);
                for (int dx = -1; dx <= 1; ++dx) {
                    int cx = x + dx;
                    if (cx < 0 || cx >= w) {
                        if (!s.panorama)
                            continue;
                        cx = cx < 0 ? cx + w : cx - w;
                    }
                    const int lq = s.luminancePlane[r * static_cast<size_t>(w) + cx];
                    if (s.dilate ? !(lq > a) : !(lq < a))
                        continue;
                    const float wq = s.weight[dy + 1][dx + 1];
                    const unsigned short* q = s.working + r * row + 3 * static_cast<size_t>(cx);
                    ws += wq;
                    sum[0] += wq * q[0], sum[1] += wq * q[1], sum[2] += wq * q[2];
                }
            }
            unsigned short* out = s.result + row * y + 3 * static_cast<size_t>(x);
            if (!(ws > 0.0f)) {
                out[0] = c[0], out[1] = c[1], out[2] = c[2];
                continue;
            }
            const float m = s.maskingCurve[a];
            const float share = m / ws;
            for (int k = 0; k < 3; ++k) {
                const float v = static_cast<float>(c[k]);
                out[k] = MP_FrameClamp16(((1.0f - m) * v + sum[k] * share) * strength + (1.0f - strength) * v);
            }
        }
    }
}

// The result over the operator's source, through the layer, opacity and shapes (masking happened in the
// passes).
void finishBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const size_t w = static_cast<size_t>(s.width);
    MP_FrameBlendRows(s, t, [&s, w](const unsigned short*, const float*, float* r, int x, int y) {
        const unsigned short* e = s.result + 3 * (w * y + x);
        r[0] = e[0] * MP_INV65535, r[1] = e[1] * MP_INV65535, r[2] = e[2] * MP_INV65535;
    });
}

int run(int width, int height, unsigned short* source, unsigned short* destination, MP_Params* params, bool dilate,
        MP_KernelBlocks blocks)
{
    const uint64_t pixels = MP_FramePixels(width, height);
    if (int result; MP_FrameSizeDone(pixels, &result))
        return result;
    static thread_local MP_FrameBlock planeBlock, workingBlock;
    auto* plane = static_cast<unsigned short*>(planeBlock.get(pixels * 2));
    auto* working = static_cast<unsigned short*>(plane ? workingBlock.get(pixels * 6) : nullptr);
    auto* result = static_cast<unsigned short*>(working ? MP_FrameScratch(pixels * 6) : nullptr);
    if (!result)
        return MP_OUTOFMEMORY;
    State s;
    if (MP_FramePrepareBlend(s, width, height, params, blocks) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FrameSetImages(s, width, height, working, destination, params);
    const float kappa = (MP_clamp(params->p[1][0], 0.0f, 1.0f) * 0.98f * 2.0f + 1.0f) * 0.5f;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            s.weight[dy + 1][dx + 1] = std::exp(-kappa * static_cast<float>(dx * dx + dy * dy)) / 65535.0f;
    s.dilate = dilate;
    s.panorama = MP_UI_GetPanoramaMode() != 0;
    MP_FrameRunValueBands(MP_calcCurveLUTBandC2, MP_FrameTask(s), MP_FrameValueSlices());
    s.maskingCurve = MP_curveTable2;
    s.working = working;
    s.result = result;
    s.luminancePlane = plane;
    std::memcpy(working, source, pixels * 6);
    const float f = MP_clamp(params->p[0][0], 0.0f, 1.0f) * 10.0f;
    const int n = static_cast<int>(f);
    float left = f;  // F - k
    for (int k = 0; k <= n; ++k) {
        MP_FrameRunRows(MP_calcLuminanceBand, MP_FrameTask(s), height, MP_FrameBandCount());
        s.strength = left > 1.0f ? 1.0f : MP_clamp(left, 0.0f, 1.0f);
        if (const int code = MP_FrameRunPasses(passBand, MP_FrameTask(s), height, 0); code != MP_SUCCESS)
            return code;
        if (k < n)
            std::memcpy(working, result, pixels * 6);
        left -= 1.0f;
        // Passes done of the n + 1 that run, so the last report is the whole range and no more.
        MP_ReportProgress(static_cast<float>(k + 1) / static_cast<float>(n + 1));
    }
    if (!s.blend)
        return MP_FootprintFinish(MP_SUCCESS, result, destination, pixels);
    s.source = source;
    s.maskingCurve = nullptr;
    return MP_FrameRunPasses(finishBand, MP_FrameTask(s), height, 0);
}

}  // namespace morphology

int MP_calcPixelErode(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                      MP_Params* params)
{
    return morphology::run(width, height, source, destination, params, false, MP_GetKernelBlocks(__func__));
}

int MP_calcPixelDilate(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                       MP_Params* params)
{
    return morphology::run(width, height, source, destination, params, true, MP_GetKernelBlocks(__func__));
}
