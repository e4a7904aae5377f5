// Directional blur and directional sharpening: every pixel averages the source along a segment parallel
// to a line the user draws, a quarter of the line long and centred on the pixel. The blur takes that mean
// (with a glow min(1, 0.707 (mean^2 + src^2)) mixed in by the glow slider); the sharpening pushes the pixel
// away from the mean by |mean - src|^0.65 to undo motion blur. At most 500 * preview scale samples are
// taken; beyond a quarter of 1000 pixels the samples thin out (step (L - 1000)^0.125).
//
// The workers read along the segment, so they write the scratch image, which the driver copies at the end.
#include <cmath>

#include "engine/core/codes.h"
#include "engine/core/curves.h"
#include "engine/core/mathutil.h"
#include "engine/core/settings/record.h"
#include "engine/ops/frame/footprint.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/frame/valuebands.h"
#include "engine/ops/smooth/drivers.h"

namespace directional {

struct State : MP_BandState {
    float ox = 0, oy = 0;    // start offset of the segment from the pixel
    float ix = 0, iy = 0;    // increment between samples
    int samples = 1;         // a
    float meanScale = 0.0f;  // step / n / 65535
    float amount = 0.0f;     // glow g (blur) or strength k (sharpening)
    bool panorama = false;
    bool sharpen = false;
    const float* power = nullptr;  // d^0.65 by trunc(d * 65535)
};

// Mean of the samples along the segment of (x, y), per channel, 0..1 (it may exceed the largest sample by
// up to step / n when the samples overshoot n). Columns wrap around in panorama mode and are clamped
// otherwise; rows are clamped.
inline void segmentMean(const State& s, int x, int y, float* mean)
{
    const int w = s.width, h = s.height;
    float px = static_cast<float>(x) + s.ox, py = static_cast<float>(y) + s.oy;
    uint32_t sum[3] = {0, 0, 0};
    for (int k = 0; k < s.samples; ++k) {
        int cx = MP_truncToInt(px), cy = MP_truncToInt(py);
        cx = s.panorama ? MP_WindowWrap(cx, w) : MP_clampInt(cx, 0, w - 1);
        cy = MP_clampInt(cy, 0, h - 1);
        const unsigned short* p = s.source + 3 * (static_cast<size_t>(cy) * static_cast<size_t>(w) + cx);
        sum[0] += p[0], sum[1] += p[1], sum[2] += p[2];
        px += s.ix;
        py += s.iy;
    }
    for (int c = 0; c < 3; ++c)
        mean[c] = static_cast<float>(sum[c]) * s.meanScale;
}

// The unmasked effect of (x, y), source colour c.
inline void effectOf(const State& s, const float* c, float* r, int x, int y)
{
    float mean[3];
    segmentMean(s, x, y, mean);
    const float a = s.amount;
    for (int k = 0; k < 3; ++k) {
        if (!s.sharpen) {
            const float glow = MP_fmin(1.0f, (mean[k] * mean[k] + c[k] * c[k]) * 0.707f);
            r[k] = (1.0f - a) * mean[k] + a * glow;
        } else {
            const float t = s.power[MP_toInt(MP_fabs(mean[k] - c[k]) * 65535.0f, 0, 65535)];
            const float sharp = c[k] <= mean[k] ? c[k] - t : c[k] + t;
            r[k] = (1.0f - a) * c[k] + a * sharp;
        }
    }
}

void plainBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    MP_FramePlainRows(s, t, [&s](const unsigned short*, const float* c, float* r, int x, int y) { effectOf(s, c, r, x, y); });
}

void blendBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    MP_FrameBlendRows(s, t, [&s](const unsigned short*, const float* c, float* r, int x, int y) { effectOf(s, c, r, x, y); });
}

// For the slice: the masking curve of control 2 into MP_curveTable2 and, for the sharpening,
// d^0.65 into MP_curveTable.
void tablesBand(TaskFuncParams t)
{
    MP_calcCurveLUTBandC2(t);
    if (!MP_FrameState<State>(t).sharpen)
        return;
    for (int i = t.first_row; i < t.end_row; ++i)
        MP_curveTable[i] = MP_pow(static_cast<float>(i) * (1.0f / 65535.0f), 0.65f);
}

int run(int width, int height, unsigned short* source, unsigned short* destination, MP_Params* params, bool sharpen,
        MP_KernelBlocks blocks)
{
    const uint64_t pixels = MP_FramePixels(width, height);
    if (int result; MP_FrameSizeDone(pixels, &result))
        return result;
    auto* scratch = static_cast<unsigned short*>(MP_FrameScratch(pixels * 6));
    if (!scratch)
        return MP_OUTOFMEMORY;
    State s;
    if (MP_FramePrepareBlend(s, width, height, params, blocks) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FrameSetImages(s, width, height, source, scratch, params);
    s.sharpen = sharpen;
    s.amount = MP_clamp(params->p[0][0], 0.0f, 1.0f);
    s.panorama = MP_UI_GetPanoramaMode() != 0;
    // The segment: a quarter of the drawn line, centred on the pixel.
    const float* line = params->p[1];
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const float dx = line[2] * w - line[0] * w, dy = line[3] * h - line[1] * h;
    s.ox = dx * -0.125f;
    s.oy = dy * -0.125f;
    const float sx = dx * 0.125f - s.ox, sy = dy * 0.125f - s.oy;
    const int length = MP_toInt(std::sqrt(sx * sx + sy * sy), 0, 1 << 30);
    const int step = MP_max(1, MP_toInt(MP_pow(static_cast<float>(MP_max(length - 1000, 0)), 0.125f), 0, 1 << 30));
    const int n = MP_max(1, MP_min(MP_toInt(500.0f * params->previewscalingfactor, 0, 500), length));
    s.samples = (n + step - 1) / step;
    const float share = static_cast<float>(step) / static_cast<float>(n);
    s.ix = sx * share;
    s.iy = sy * share;
    s.meanScale = share * (1.0f / 65535.0f);
    s.power = MP_curveTable;
    MP_FrameRunValueBands(tablesBand, MP_FrameTask(s), sharpen ? MP_FrameValueSlices() : MP_FrameValueSlicesCapped());
    s.maskingCurve = MP_curveTable2;
    // The sharpening always takes the float path with the blend.
    const int result = MP_FrameRunPasses(s.blend || sharpen ? blendBand : plainBand, MP_FrameTask(s), height, 1);
    return MP_FootprintFinish(result, scratch, destination, pixels);
}

}  // namespace directional

int MP_calcPixelDirBlur(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                        MP_Params* params)
{
    return directional::run(width, height, source, destination, params, false, MP_GetKernelBlocks(__func__));
}

int MP_calcPixelDirSharpen(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                           MP_Params* params)
{
    return directional::run(width, height, source, destination, params, true, MP_GetKernelBlocks(__func__));
}
