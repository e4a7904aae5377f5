// Median denoise: each channel is mixed with the median of its 3 x 3 neighbourhood by the slider's share,
// which removes isolated speckles while straight edges survive (an edge holds at least five of the nine
// samples on either side). Rows beyond the image repeat the edge row; columns repeat the edge column, or
// wrap around in panorama mode.
//
// The workers read neighbourhoods of the source, so they write the scratch image, copied at the end.
#include <utility>

#include "engine/core/codes.h"
#include "engine/core/curves.h"
#include "engine/core/mathutil.h"
#include "engine/core/settings/record.h"
#include "engine/ops/denoise/drivers.h"
#include "engine/ops/frame/footprint.h"
#include "engine/ops/frame/opframe.h"

namespace median {

struct State : MP_BandState {
    float share = 0.0f;  // k
    bool panorama = false;
    const float* curve = nullptr;  // the masking curve, for the 16-bit worker
};

// The fifth smallest of nine values by a nineteen-exchange network that orders only what the middle needs.
inline unsigned short medianOf9(unsigned short* p)
{
    auto order = [p](int a, int b) {
        if (p[a] > p[b])
            std::swap(p[a], p[b]);
    };
    order(1, 2), order(4, 5), order(7, 8), order(0, 1), order(3, 4), order(6, 7), order(1, 2), order(4, 5);
    order(7, 8), order(0, 3), order(5, 8), order(4, 7), order(3, 6), order(1, 4), order(2, 5), order(4, 7);
    order(4, 2), order(6, 4), order(4, 2);
    return p[4];
}

// Per-channel medians of the 3 x 3 window of (x, y).
inline void windowMedians(const State& s, int x, int y, unsigned short* medians)
{
    const size_t w = static_cast<size_t>(s.width);
    const size_t rows[3] = {w * static_cast<size_t>(y > 0 ? y - 1 : 0), w * static_cast<size_t>(y),
                            w * static_cast<size_t>(y + 1 < s.height ? y + 1 : s.height - 1)};
    int left, right;
    MP_FrameNeighbourColumns(x, s.width, s.panorama, left, right);
    const int columns[3] = {left, x, right};
    for (int c = 0; c < 3; ++c) {
        unsigned short v[9];
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                v[3 * i + j] = s.source[3 * (rows[i] + static_cast<size_t>(columns[j])) + c];
        medians[c] = medianOf9(v);
    }
}

// 16-bit worker: v = k median + (1 - k) c, masked by the curve at trunc(lumr R + lumg G + lumb B); a convex
// mix, stored truncated.
void plainBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const size_t w = static_cast<size_t>(s.width);
    const MP_Params* p = s.params;
    const float k = s.share;
    for (int y = t.first_row; y < t.end_row; ++y) {
        for (int x = 0; x < s.width; ++x) {
            const unsigned short* c = s.source + 3 * (w * y + x);
            unsigned short* o = s.destination + 3 * (w * y + x);
            unsigned short med[3];
            windowMedians(s, x, y, med);
            const int index = MP_toInt(c[0] * p->lumr + c[1] * p->lumg + c[2] * p->lumb, 0, 65535);
            const float m = s.curve[index];
            for (int i = 0; i < 3; ++i) {
                float v = med[i] * k + (1.0f - k) * c[i];
                if (m < 1.0f)
                    v = m * v + (1.0f - m) * c[i];
                o[i] = MP_FrameClamp16(v);
            }
        }
    }
}

void blendBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    MP_FrameBlendRows(s, t, [&s](const unsigned short*, const float* c, float* r, int x, int y) {
        unsigned short med[3];
        windowMedians(s, x, y, med);
        for (int i = 0; i < 3; ++i)
            r[i] = med[i] * MP_INV65535 * s.share + (1.0f - s.share) * c[i];
    });
}

void curveBand(TaskFuncParams t) { MP_FrameCurveSlice(t.first_row, t.end_row, MP_curveTable2, t.params, 1); }

}  // namespace median

int MP_calcPixelDeNoiseMedian(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                              MP_Params* params)
{
    using namespace median;
    const uint64_t pixels = MP_FramePixels(width, height);
    if (int result; MP_FrameSizeDone(pixels, &result))
        return result;
    auto* scratch = static_cast<unsigned short*>(MP_FrameScratch(pixels * 6));
    if (!scratch)
        return MP_OUTOFMEMORY;
    State s;
    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FrameSetImages(s, width, height, source, scratch, params);
    s.share = MP_clamp(params->p[0][0], 0.0f, 1.0f);
    s.panorama = MP_UI_GetPanoramaMode() != 0;
    MP_FrameRunValueBands(curveBand, MP_FrameTask(s), MP_FrameValueSlicesCapped());
    s.curve = MP_curveTable2;
    s.maskingCurve = MP_curveTable2;
    const int result = MP_FrameRunPasses(s.blend ? blendBand : plainBand, MP_FrameTask(s), height, 8);
    return MP_FootprintFinish(result, scratch, destination, pixels);
}
