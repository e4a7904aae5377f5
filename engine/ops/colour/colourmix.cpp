// Colour mix and colour temperature. Colour mix replaces a fraction s of every pixel by a chosen colour
// scaled to the pixel's luminance, so brightness stays while the tint moves toward the colour. Colour
// temperature warms or cools through one power curve per channel (exponents from the slider position,
// balanced like the colour balance), weighted per pixel by a masking curve over luminance.
#include <cmath>
#include <cstddef>

#include "engine/core/mathutil.h"
#include "engine/core/params.h"
#include "engine/ops/colour/drivers.h"
#include "engine/ops/frame/opframe.h"

namespace colourmix {

struct MixState : MP_BandState {
    float strength = 0.0f;
    float colour[3] = {0.0f, 0.0f, 0.0f};
    float k = 0.0f;  // strength / (colour luminance + 0.001)
    float lumr = 0.0f, lumg = 0.0f, lumb = 0.0f;
};

// (1 - s) * c + L * k * colour, per channel, on colours in 0..1.
inline void mix(const MixState& s, const float* c, float* r)
{
    const float l = s.lumr * c[0] + s.lumg * c[1] + s.lumb * c[2];
    const float lk = l * s.k;
    const float keep = 1.0f - s.strength;
    r[0] = keep * c[0] + lk * s.colour[0];
    r[1] = keep * c[1] + lk * s.colour[1];
    r[2] = keep * c[2] + lk * s.colour[2];
}

void mixBand(TaskFuncParams t)
{
    const MixState& s = MP_FrameState<MixState>(t);
    MP_FramePlainRows(s, t, [&s](const unsigned short*, const float* c, float* r, int, int) { mix(s, c, r); });
}

void mixBlendBand(TaskFuncParams t)
{
    const MixState& s = MP_FrameState<MixState>(t);
    MP_FrameBlendRows(s, t, [&s](const unsigned short*, const float* c, float* r, int, int) { mix(s, c, r); });
}

struct TemperatureState : MP_ChannelPowerState {
    // The run's tables, taken once for the bands: the masking curve over luminance in the first 65536
    // entries of diff, the channel curves in curve, curve2 and curve3.
    const MP_RunTables* tables = nullptr;
    float lumr = 0.0f, lumg = 0.0f, lumb = 0.0f;
};

// Mask entry of a luminance in 0..1. Weights that sum to more than 1 would take the index past the table,
// so it is clamped to the last entry. The index is converted at the width of a pointer, which spares the
// widening before the lookup.
inline ptrdiff_t maskIndex(float l)
{
    return static_cast<ptrdiff_t>(MP_clamp(l * 65535.0f, 0.0f, 65535.0f));
}

// (1 - m) * c + m * T[v], per channel, with the channel tables indexed by the raw 16-bit values. The
// pixel step works on a copy of the weights and reaches all four tables through the one pointer to the
// run's set, which keeps the row loop's registers free.
struct TemperaturePixel {
    const MP_RunTables* tables;
    float lumr, lumg, lumb;

    explicit TemperaturePixel(const TemperatureState& s) : tables(s.tables), lumr(s.lumr), lumg(s.lumg), lumb(s.lumb)
    {
    }

    void operator()(const unsigned short* in, const float* c, float* r, int, int) const
    {
        const float t0 = tables->curve[in[0]], t1 = tables->curve2[in[1]], t2 = tables->curve3[in[2]];
        const float m = tables->diff[maskIndex(lumr * c[0] + lumg * c[1] + lumb * c[2])];
        const float keep = 1.0f - m;
        r[0] = keep * c[0] + m * t0;
        r[1] = keep * c[1] + m * t1;
        r[2] = keep * c[2] + m * t2;
    }
};

void maskBand(TaskFuncParams t)
{
    const TemperatureState& s = MP_FrameState<TemperatureState>(t);
    MP_FrameCurveSlice(t.first_row, t.end_row, const_cast<float*>(s.tables->diff), t.params, 1);
}

void temperatureBand(TaskFuncParams t)
{
    const TemperatureState& s = MP_FrameState<TemperatureState>(t);
    MP_FramePlainRows(s, t, TemperaturePixel(s));
}

void temperatureBlendBand(TaskFuncParams t)
{
    const TemperatureState& s = MP_FrameState<TemperatureState>(t);
    MP_FrameBlendRows(s, t, TemperaturePixel(s));
}

// The three channel exponents of a temperature slider position t (0..1).
void temperatureExponents(float t, float* eR, float* eG, float* eB)
{
    // Raw exponents: linear in the slider on each side of the neutral position N (5777 K on the shown
    // scale). Cold side darkens red and lifts blue; warm side the reverse. The comparison is made in double
    // precision, so the stored default (N rounded to single precision, slightly above N) counts as warm.
    constexpr double kNeutral = 0.353851852;
    constexpr float kNeutralF = 0.35385185f;
    float r0, g0, b0;
    if (static_cast<double>(t) < kNeutral) {
        const float d = (kNeutralF - t) / kNeutralF;
        r0 = 1.0f + 0.4f * d;
        g0 = 1.0f + 0.05f * d;
        b0 = 1.0f - 0.3f * d;
    } else {
        const float d = (t - kNeutralF) / 0.64614815f;
        r0 = 1.0f - 0.7f * d;
        g0 = 1.0f - 0.12f * d;
        b0 = 1.0f + 0.6f * d;
    }
    // Balance by the differences of the other deviations; on the cold side green comes out at 1.
    const float dR = std::fabs(1.0f - r0), dG = std::fabs(1.0f - g0), dB = std::fabs(1.0f - b0);
    *eR = MP_clamp(r0 - (dG - dB) * 0.5f, 0.0f, 4.0f);
    *eG = MP_clamp(g0 - (dR - dB) * 0.5f, 0.0f, 4.0f);
    *eB = MP_clamp(b0 - (dR - dG) * 0.5f, 0.0f, 4.0f);
}

}  // namespace colourmix

int MP_calcPixelColorMix(int width, int height, unsigned short* source, unsigned short* destination, int sourceBpp,
                         int destinationBpp, MP_Params* params)
{
    colourmix::MixState s;
    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FrameSetImages(s, width, height, source, destination, params);
    s.lumr = params->lumr;
    s.lumg = params->lumg;
    s.lumb = params->lumb;
    s.strength = params->p[0][0];
    float cr = params->p[1][2], cg = params->p[1][3], cb = params->p[1][4];
    if (!(cr * cr + cg * cg + cb * cb > 0.0f))
        cr = cg = cb = 0.57735f;  // black (or not a number): neutral grey
    s.colour[0] = cr;
    s.colour[1] = cg;
    s.colour[2] = cb;
    s.k = s.strength / (s.lumr * cr + s.lumg * cg + s.lumb * cb + 0.001f);
    return MP_FrameRunPasses(s.blend ? colourmix::mixBlendBand : colourmix::mixBand, MP_FrameTask(s), height, 8);
}

int MP_calcPixelColorTemperature(int width, int height, unsigned short* source, unsigned short* destination,
                                 int sourceBpp, int destinationBpp, MP_Params* params)
{
    colourmix::TemperatureState s;
    colourmix::temperatureExponents(params->p[0][0], &s.exponentR, &s.exponentG, &s.exponentB);
    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FrameSetImages(s, width, height, source, destination, params);
    s.lumr = params->lumr;
    s.lumg = params->lumg;
    s.lumb = params->lumb;
    s.tables = MP_runTables;
    MP_FrameRunValueBands(colourmix::maskBand, MP_FrameTask(s), MP_FrameValueSlicesCapped());
    MP_FrameRunValueBands(MP_ChannelPowerTableBand, MP_FrameTask(s), MP_FrameValueSlicesCapped());
    return MP_FrameRunPasses(s.blend ? colourmix::temperatureBlendBand : colourmix::temperatureBand, MP_FrameTask(s),
                             height, 8);
}
