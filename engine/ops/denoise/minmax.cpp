// Min-max denoise: luminance noise goes, colour stays. Every pixel's three channels are scaled by one
// factor that moves its luminance towards the mean of its 3 x 3 neighbourhood: fully where the
// neighbourhood is flat, less the larger its spread (maximum minus minimum), not at all across an edge.
// One factor for all channels keeps hue and saturation.
#include "engine/core/codes.h"
#include "engine/core/curves.h"
#include "engine/core/mathutil.h"
#include "engine/core/params.h"
#include "engine/core/settings/calc.h"
#include "engine/core/settings/record.h"
#include "engine/ops/colour/drivers.h"
#include "engine/ops/denoise/drivers.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/frame/valuebands.h"

namespace minmax {

struct State : MP_BandState {
    float mix = 0.0f;         // k = s^0.25: share of the pull towards the mean
    float spreadGain = 1.0f;  // g = (1 - s^4) * 10 + 1: how fast a spread turns the pull off
    bool panorama = false;
    const float* ratio = nullptr;  // Q[i] = 0.111111 / (i + 0.001): a ninth of 1 / luminance
};

// Masking curve of control 1 into MP_curveTable2 and Q into MP_curveTable, for the slice's indices.
void tablesBand(TaskFuncParams t)
{
    MP_BandSplineLUTControl1(t);
    for (int i = t.first_row; i < t.end_row; ++i)
        MP_curveTable[i] = 0.111111f / (static_cast<float>(i) + 0.001f);
}

// Factor f of the pixel at column x of the plane row `mid` (rows `up` and `down` are its clamped
// neighbours): 1 for a black pixel or a flat neighbourhood; otherwise
// f = 1 - k + (sum * Q[L0] * (1 - J) + J) k with J = min(1, spread / 65535 * g), which tends to
// mean / L0 where the spread is small and to 1 where it is large.
inline float factor(const State& s, const unsigned short* up, const unsigned short* mid, const unsigned short* down,
                    int x)
{
    const int l0 = mid[x];
    if (l0 == 0)
        return 1.0f;
    int left, right;
    MP_FrameNeighbourColumns(x, s.width, s.panorama, left, right);
    const int v[9] = {up[left], up[x], up[right], mid[left], l0, mid[right], down[left], down[x], down[right]};
    int hi = l0, lo = l0, sum = 0;
    for (int n : v) {
        hi = MP_max(hi, n);
        lo = MP_min(lo, n);
        sum += n;
    }
    if (hi == lo)
        return 1.0f;
    const float j = MP_fmin(1.0f, static_cast<float>(hi - lo) / 65535.0f * s.spreadGain);
    return 1.0f - s.mix + (static_cast<float>(sum) * s.ratio[l0] * (1.0f - j) + j) * s.mix;
}

struct Rows {
    const unsigned short *up, *mid, *down;
};

inline Rows planeRows(const State& s, int y)
{
    const size_t w = static_cast<size_t>(s.width);
    return {s.luminancePlane + w * MP_max(y - 1, 0), s.luminancePlane + w * y,
            s.luminancePlane + w * MP_min(y + 1, s.height - 1)};
}

// Plain worker on the 16-bit scale: out = channel * (m f + 1 - m), clamped and truncated.
void plainBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const size_t rowLength = static_cast<size_t>(s.width) * 3;
    for (int y = t.first_row; y < t.end_row; ++y) {
        const Rows r = planeRows(s, y);
        const unsigned short* in = s.source + rowLength * y;
        unsigned short* out = s.destination + rowLength * y;
        for (int x = 0; x < s.width; ++x) {
            const float m = s.maskingCurve[r.mid[x]];
            const float f = m * factor(s, r.up, r.mid, r.down, x) + (1.0f - m);
            out[3 * x] = MP_FrameClamp16(in[3 * x] * f);
            out[3 * x + 1] = MP_FrameClamp16(in[3 * x + 1] * f);
            out[3 * x + 2] = MP_FrameClamp16(in[3 * x + 2] * f);
        }
    }
}

// The factored colour of the full worker, masked and blended by the frame.
void factored(const State& s, const float* c, float* r, int x, int y)
{
    const Rows rows = planeRows(s, y);
    const float f = factor(s, rows.up, rows.mid, rows.down, x);
    r[0] = c[0] * f;
    r[1] = c[1] * f;
    r[2] = c[2] * f;
}

}  // namespace minmax

int MP_calcPixelDeNoiseMinMax(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                              MP_Params* params)
{
    using namespace minmax;
    const uint64_t pixels = MP_FramePixels(width, height);
    if (int result; MP_FrameSizeDone(pixels, &result))
        return result;
    static thread_local MP_FrameBlock planeBlock;
    auto* plane = static_cast<unsigned short*>(planeBlock.get(pixels * sizeof(unsigned short)));
    if (!plane)
        return MP_OUTOFMEMORY;

    State s;
    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FrameSetImages(s, width, height, source, destination, params);
    // Strength s = 0.99 p^0.25 (the slider held to 0..1).
    const float strength = 0.99f * MP_pow(MP_clamp(params->p[0][0], 0.0f, 1.0f), 0.25f);
    const float s2 = strength * strength;
    s.mix = MP_pow(strength, 0.25f);
    s.spreadGain = (1.0f - s2 * s2) * 10.0f + 1.0f;
    s.panorama = MP_UI_GetPanoramaMode() != 0;
    s.luminancePlane = plane;

    MP_FrameRunRows(MP_calcLuminanceBand, MP_FrameTask(s), height, MP_FrameBandCount());
    MP_FrameRunValueBands(tablesBand, MP_FrameTask(s), MP_FrameValueSlicesCapped());
    s.maskingCurve = MP_curveTable2;
    s.ratio = MP_curveTable;
    // Neighbourhoods come from the plane, so the bands write the destination directly.
    return MP_FrameRunPasses(s.blend ? MP_FrameBlendBand<State, factored> : plainBand, MP_FrameTask(s), height, 8);
}
