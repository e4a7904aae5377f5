// Percentile points: three luminance points lo, mid and hi are read off the cumulative luminance
// histogram at the shares of the three sliders, and each pixel is scaled by a gain that maps its luminance
// lo -> 0, mid -> 0.5, hi -> 1 along two quadratic pieces; luminance above hi falls back as
// 1 - (L - hi)^2 / 2, luminance below lo becomes black.
#include <cstring>

#include "engine/core/mathutil.h"
#include "engine/core/params.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/tone/drivers.h"

namespace percentbwpoint {

struct State : MP_BandState {
    // Histogram pass: 14-bit luminance weights (trunc(weight * 16383)), one 65536-bin histogram per band.
    uint32_t wr = 0, wg = 0, wb = 0;
    uint32_t* histograms = nullptr;
    // Curve pass.
    float lumr = 0.0f, lumg = 0.0f, lumb = 0.0f;
    float lo = 0.0f, mid = 0.0f, hi = 0.0f;
    float upperScale = 0.0f;  // 1 / (hi - mid + 0.001)
    float lowerScale = 0.0f;  // 1 / (mid - lo + 0.001)
};

uint32_t weight14(float w) { return static_cast<uint32_t>(MP_clamp(w, 0.0f, 1.0f) * 16383.0f); }

void histogramBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    uint32_t* h = s.histograms + static_cast<size_t>(t.band_index) * MP_TABLE_SIZE;
    const size_t rowLength = static_cast<size_t>(s.width) * 3;
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* in = s.source + rowLength * y;
        for (size_t i = 0; i < rowLength; i += 3) {
            const uint32_t l = (s.wg * in[i + 1] + s.wb * in[i + 2] + s.wr * in[i]) >> 14;
            ++h[l < 65535u ? l : 65535u];
        }
    }
}

// Gain of a pixel of luminance L (0..1) by the three points.
inline float gainOf(const State& s, float L)
{
    const float k = L + 0.001f;
    if (L >= s.hi) {
        const float u = s.hi - L;
        return ((1.0f - u * u) * 0.5f + 0.5f) / k;
    }
    if (L >= s.mid) {
        const float u = 1.0f - (L - s.mid) * s.upperScale;
        return ((1.0f - u * u) * 0.5f + 0.5f) / k;
    }
    if (L >= s.lo) {
        const float u = (L - s.lo) * s.lowerScale;
        return u * u * 0.5f / k;
    }
    return 0.0f;
}

void curveBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const size_t rowLength = static_cast<size_t>(s.width) * 3;
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* in = s.source + rowLength * y;
        unsigned short* out = s.destination + rowLength * y;
        for (size_t i = 0; i < rowLength; i += 3) {
            const float r = in[i] * MP_INV65535, g = in[i + 1] * MP_INV65535, b = in[i + 2] * MP_INV65535;
            const float gain = gainOf(s, s.lumr * r + s.lumg * g + s.lumb * b);
            out[i] = MP_FrameTo16(gain * r);
            out[i + 1] = MP_FrameTo16(gain * g);
            out[i + 2] = MP_FrameTo16(gain * b);
        }
    }
}

void curveBlendBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    MP_FrameBlendRows(s, t, [&s](const unsigned short*, const float* c, float* r, int, int) {
        const float gain = gainOf(s, s.lumr * c[0] + s.lumg * c[1] + s.lumb * c[2]);
        r[0] = gain * c[0];
        r[1] = gain * c[1];
        r[2] = gain * c[2];
    });
}

}  // namespace percentbwpoint

int MP_calcPixelpercentbwpoint(int width, int height, unsigned short* source, unsigned short* destination,
                               int sourceBpp, int destinationBpp, MP_Params* params)
{
    percentbwpoint::State s;
    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    const bool blend = s.blend;
    MP_FrameSetImages(s, width, height, source, destination, params);

    // Histogram of the 14-bit luminance, one per band, summed in band order afterwards.
    const int bands = MP_FrameBandCount();
    static thread_local MP_FrameBlock histogramBlock;
    s.histograms = static_cast<uint32_t*>(histogramBlock.get(uint64_t(bands) * MP_TABLE_SIZE * sizeof(uint32_t)));
    if (!s.histograms)
        return MP_OUTOFMEMORY;
    s.wr = percentbwpoint::weight14(params->lumr);
    s.wg = percentbwpoint::weight14(params->lumg);
    s.wb = percentbwpoint::weight14(params->lumb);
    for (int b = 0; b < bands; ++b)
        std::memset(s.histograms + static_cast<size_t>(b) * MP_TABLE_SIZE, 0, MP_TABLE_SIZE * sizeof(uint32_t));
    MP_FrameRunRows(percentbwpoint::histogramBand, MP_FrameTask(s), height, bands);

    // Shares of the pixels below each point: shadows value^4 * 0.33, midtones (1 - value) * 0.33 + 0.335,
    // highlights value^0.25 * 0.33 + 0.67.
    const float n = static_cast<float>(MP_FramePixels(width, height));
    const float p0 = MP_clamp(params->p[0][0], 0.0f, 1.0f);
    const float p1 = MP_clamp(params->p[1][0], 0.0f, 1.0f);
    const float p2 = MP_clamp(params->p[2][0], 0.0f, 1.0f);
    const int64_t thresholdLo = static_cast<int64_t>(n * (MP_pow(p0, 4.0f) * 0.33f));
    const int64_t thresholdMid = static_cast<int64_t>(n * ((1.0f - p1) * 0.33f + 0.335f));
    const int64_t thresholdHi = static_cast<int64_t>(n * (MP_pow(p2, 0.25f) * 0.33f + 0.67f));
    int lo = -1, mid = -1, hi = -1;
    int64_t running = 0;
    for (int i = 0; i < MP_TABLE_SIZE; ++i) {
        for (int b = 0; b < bands; ++b)
            running += s.histograms[static_cast<size_t>(b) * MP_TABLE_SIZE + i];
        if (lo < 0 && running >= thresholdLo)
            lo = i;
        if (mid < 0 && running >= thresholdMid)
            mid = i;
        if (hi < 0 && running >= thresholdHi)
            hi = i;
    }
    // A share no running count reaches (the pixel count rounded up in float) takes the top index.
    s.lo = (lo < 0 ? 65535 : lo) / 65536.0f;
    s.mid = (mid < 0 ? 65535 : mid) / 65536.0f;
    s.hi = (hi < 0 ? 65535 : hi) / 65536.0f;
    s.upperScale = 1.0f / (s.hi - s.mid + 0.001f);
    s.lowerScale = 1.0f / (s.mid - s.lo + 0.001f);
    s.lumr = params->lumr;
    s.lumg = params->lumg;
    s.lumb = params->lumb;
    MP_FrameRunRows(blend ? percentbwpoint::curveBlendBand : percentbwpoint::curveBand, MP_FrameTask(s), height,
                    MP_FrameBandCount());
    return MP_SUCCESS;
}
