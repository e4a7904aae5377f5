// Hue, saturation and value operators in the HSV model (value = largest channel, saturation = chroma /
// value). HSL shifts all three for every pixel, weighted by a masking curve over luminance; RYBHSL turns
// the hue on the painter's red-yellow-blue wheel instead; AdjustHSL shifts only pixels near a reference
// colour, weighted by their hue, saturation and value distances from it.
#include <cmath>

#include "engine/core/mathutil.h"
#include "engine/core/params.h"
#include "engine/ops/colour/drivers.h"
#include "engine/ops/colour/hsvmodel.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/frame/valuebands.h"

namespace hsl {

struct State : MP_BandState {
    float hueShift = 0.0f;  // slider - 0.5; the band workers turn it into degrees (* 360)
    float ds = 0.0f, dv = 0.0f;
    float lumr = 0.0f, lumg = 0.0f, lumb = 0.0f;
    const float* mask = nullptr;  // HSL, RYBHSL: masking curve over luminance
    float tolerance = 0.0f;       // AdjustHSL: tau, 0.55..0.95
    float reference[3] = {0.0f, 0.0f, 0.0f};
};

using hsvmodel::toHSV;
using hsvmodel::toRGB;

// Mask entry of a luminance in 0..1; weights that sum to more than 1 clamp to the last entry.
inline int maskIndex(float l) { return static_cast<int>(MP_clamp(l * 65535.0f, 0.0f, 65535.0f)); }

// HSL and RYBHSL of one colour c (0..1) into r.
template <bool RYB>
inline void shift(const State& s, const float* c, float* r)
{
    float h, sat, v;
    toHSV(c[0], c[1], c[2], h, sat, v);
    const float dh = s.hueShift * 360.0f;
    const float v2 = MP_clamp(v + s.dv, 0.0f, 1.0f);
    const float s2 = MP_clamp(sat + s.ds, 0.001f, 1.0f);
    float h2 = (RYB ? MP_hueRGBtoRYB(h) : h) + dh;
    if (h2 < 0.0f)
        h2 += 360.0f;
    if (RYB)
        h2 = MP_hueRYBtoRGB(h2 >= 360.0f ? h2 - 360.0f : h2);
    float rgb[3];
    toRGB(h2, s2, v2, c, rgb);
    const float m = s.mask[maskIndex(s.lumr * c[0] + s.lumg * c[1] + s.lumb * c[2])];
    r[0] = (1.0f - m) * c[0] + m * rgb[0];
    r[1] = (1.0f - m) * c[1] + m * rgb[1];
    r[2] = (1.0f - m) * c[2] + m * rgb[2];
}

// AdjustHSL of one colour c: the weight falls linearly with the hue distance to the reference, reaching 0
// at (1 - tau) * 360 degrees, and further with the saturation and value distances.
inline void adjust(const State& s, float hr, float sr, float vr, const float* c, float* r)
{
    float h, sat, v;
    toHSV(c[0], c[1], c[2], h, sat, v);
    float d = std::fabs(hr - h);
    d = MP_fmin(d, 360.0f - d);
    const float tau = s.tolerance;
    const float w = MP_fmax(0.0f, 1.0f - d / 360.0f - tau) / (1.0f - tau) * (1.0f - std::fabs(sr - sat)) *
                    (1.0f - std::fabs(vr - v));
    const float v2 = MP_clamp(v + w * s.dv * 0.25f, 0.0f, 1.0f);
    const float s2 = MP_clamp(sat + w * s.ds * sat * 2.0f, 0.001f, 1.0f);
    float h2 = h + s.hueShift * 360.0f * w;
    if (h2 < 0.0f)
        h2 += 360.0f;
    toRGB(h2, s2, v2, c, r);
}

template <class Op>
inline void applyRows(const State& s, const TaskFuncParams& t, Op&& op)
{
    MP_FramePlainRows(s, t, [&](const unsigned short*, const float* c, float* r, int, int) { op(c, r); });
}

template <bool RYB>
void shiftBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    applyRows(s, t, [&s](const float* c, float* r) { shift<RYB>(s, c, r); });
}

template <bool RYB>
void shiftBlendBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    MP_FrameBlendRows(s, t, [&s](const unsigned short*, const float* c, float* r, int, int) { shift<RYB>(s, c, r); });
}

void adjustBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    float hr, sr, vr;
    toHSV(s.reference[0], s.reference[1], s.reference[2], hr, sr, vr);
    applyRows(s, t, [&](const float* c, float* r) { adjust(s, hr, sr, vr, c, r); });
}

void adjustBlendBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    float hr, sr, vr;
    toHSV(s.reference[0], s.reference[1], s.reference[2], hr, sr, vr);
    MP_FrameBlendRows(s, t, [&](const unsigned short*, const float* c, float* r, int, int) {
        adjust(s, hr, sr, vr, c, r);
    });
}

void readShifts(State& s, const MP_Params* params)
{
    s.hueShift = params->p[0][0] - 0.5f;
    s.ds = params->p[1][0] * 2.0f - 1.0f;
    s.dv = params->p[2][0] * 2.0f - 1.0f;
}

template <bool RYB>
int runShift(int width, int height, unsigned short* source, unsigned short* destination, MP_Params* params)
{
    State s;
    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks("MP_calcPixelHSL")) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FrameSetImages(s, width, height, source, destination, params);
    readShifts(s, params);
    s.lumr = params->lumr;
    s.lumg = params->lumg;
    s.lumb = params->lumb;
    s.mask = MP_curveTable2;
    MP_FrameRunValueBands(MP_calcCurveLUTBandC3, MP_FrameTask(s), MP_FrameValueSlices());
    return MP_FrameRunPasses(s.blend ? shiftBlendBand<RYB> : shiftBand<RYB>, MP_FrameTask(s), height, 8);
}

}  // namespace hsl

int MP_calcHueShift(MP_HueWheel wheel, int width, int height, unsigned short* source, unsigned short* destination,
                    MP_Params* params)
{
    return wheel == MP_HueWheel::Ryb ? hsl::runShift<true>(width, height, source, destination, params)
                                     : hsl::runShift<false>(width, height, source, destination, params);
}

int MP_calcPixelAdjustHSL(int width, int height, unsigned short* source, unsigned short* destination, int sourceBpp,
                          int destinationBpp, MP_Params* params)
{
    hsl::State s;
    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FrameSetImages(s, width, height, source, destination, params);
    hsl::readShifts(s, params);
    s.tolerance = std::pow(params->p[3][0], 0.1f) * 0.4f + 0.55f;
    s.reference[0] = params->p[4][2];
    s.reference[1] = params->p[4][3];
    s.reference[2] = params->p[4][4];
    return MP_FrameRunPasses(s.blend ? hsl::adjustBlendBand : hsl::adjustBand, MP_FrameTask(s), height, 8);
}
