// Tilt-shift blur: a band along a drawn line stays sharp and the image blurs with the distance from it,
// as through a tilted lens; a colour curve then strengthens or removes the colour, for the look of a
// miniature. Distances are measured in fractions of width and height; the blur amount M = LS(min(2 dist, 1)),
// LS(t) = t^e_s, mixes the footprint mean a into the pixel three times: c' = (1 - M)^3 c + (1 - (1 - M)^3) a.
// The colour step maps every channel through LK(v) = (ln(1 + v) / ln 2)^e_c and rescales the three to
// their old sum: e_c = 0 gives grey, larger e_c spread the channels apart.
//
// The bands read footprints of the source, so they write the scratch image, copied at the end.
#include <cmath>

#include "engine/core/codes.h"
#include "engine/core/curves.h"
#include "engine/core/mathutil.h"
#include "engine/ops/frame/footprint.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/smooth/drivers.h"

namespace tiltshift {

struct State : MP_BandState {
    MP_Footprint footprint;
    float p1[2] = {0, 0}, d[2] = {0, 0};  // P1 and D = P2 - P1
    float dd = 0.001f;                     // |D|^2, 0.001 when the points coincide
    float sharpExponent = 1.0f;            // e_s
    float colourExponent = 1.0f;           // e_c
};

// LS into MP_curveTable, LK into MP_curveTable2.
void tablesBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const float norm = MP_pow(0.6931472f, s.colourExponent);
    for (int i = t.first_row; i < t.end_row; ++i) {
        const float v = static_cast<float>(i) * MP_INV65535;
        MP_curveTable[i] = MP_pow(v, s.sharpExponent);
        MP_curveTable2[i] = MP_pow(std::log(1.0f + v), s.colourExponent) / norm;
    }
}

void tilted(const State& s, const float* c, float* r, int x, int y)
{
    const float qx = static_cast<float>(x) / static_cast<float>(s.width) - s.p1[0];
    const float qy = static_cast<float>(y) / static_cast<float>(s.height) - s.p1[1];
    const float lambda = (qx * s.d[0] + qy * s.d[1]) / s.dd;
    const float ex = qx - lambda * s.d[0], ey = qy - lambda * s.d[1];
    const float distance = std::sqrt(ex * ex + ey * ey);
    const float m = MP_curveTable[MP_toInt(MP_fmin(2.0f * distance, 1.0f) * 65535.0f, 0, 65535)];
    float b[3] = {c[0], c[1], c[2]};
    if (m > 0.025f) {
        uint32_t sum[3] = {0, 0, 0};
        uint32_t count = 0;
        MP_FootprintWalk(s.footprint, x, y, [&](float, size_t i) {
            const unsigned short* p = s.source + 3 * i;
            sum[0] += p[0], sum[1] += p[1], sum[2] += p[2];
            ++count;
        });
        if (count == 0) {
            // No sample of the footprint lies in the image (one narrower than the sample step): the
            // pixel keeps its source.
            r[0] = c[0], r[1] = c[1], r[2] = c[2];
            return;
        }
        const float keep = (1.0f - m) * (1.0f - m) * (1.0f - m);
        const float scale = MP_INV65535 / static_cast<float>(count);
        for (int k = 0; k < 3; ++k)
            b[k] = keep * c[k] + (1.0f - keep) * static_cast<float>(sum[k]) * scale;
    }
    float f[3];
    for (int k = 0; k < 3; ++k)
        f[k] = MP_curveTable2[MP_toInt(b[k] * 65535.0f, 0, 65535)];
    const float fs = f[0] + f[1] + f[2];
    const float q = fs > 0.0f ? (b[0] + b[1] + b[2]) / fs : 1.0f;
    for (int k = 0; k < 3; ++k)
        r[k] = MP_fmin(f[k] * q, 1.0f);
}

}  // namespace tiltshift

int MP_calcPixelTiltShift(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                          MP_Params* params)
{
    using namespace tiltshift;
    const uint64_t pixels = MP_FramePixels(width, height);
    if (int result; MP_FrameSizeDone(pixels, &result))
        return result;
    static thread_local MP_Window window;
    State s;
    MP_FootprintMemory memory;
    const MP_FootprintRun how{&window, params->p[0][0], 500.0f, false, false, false};
    if (MP_FootprintStart(s, s.footprint, memory, how, width, height, source, params, MP_GetKernelBlocks(__func__)) !=
        MP_SUCCESS)
        return MP_OUTOFMEMORY;
    s.sharpExponent = MP_clamp(params->p[1][0], 0.0f, 1.0f) * 3.99f + 0.001f;
    const float colour = MP_clamp(params->p[2][0], 0.0f, 1.0f);
    s.colourExponent = colour < 0.5f ? 10.0f * colour / 4.0f : 10.0f * (colour - 0.375f);
    const float* line = params->p[3];
    s.p1[0] = line[0], s.p1[1] = line[1];
    s.d[0] = line[2] - line[0], s.d[1] = line[3] - line[1];
    const float dd = s.d[0] * s.d[0] + s.d[1] * s.d[1];
    s.dd = dd > 0.0f ? dd : 0.001f;
    MP_FrameRunValueBands(tablesBand, MP_FrameTask(s), MP_FrameValueSlices());
    const MP_TaskFunc worker = s.blend ? MP_FrameBlendBand<State, tilted> : MP_FramePlainBand<State, tilted>;
    return MP_FootprintFinish(MP_FrameRunPasses(worker, MP_FrameTask(s), height, 1), memory.scratch, destination,
                              pixels);
}
