// Per-channel operators. Channel gamma raises each channel to its own power, (v / 65535)^e, through
// 65536-entry tables; colour balance does the same with exponents where each slider's deviation from 1 also
// lifts the two other channels by half of it; colour exchange cross-fades channel pairs in a fixed order.
#include <cmath>

#include "engine/core/mathutil.h"
#include "engine/core/params.h"
#include "engine/ops/colour/drivers.h"
#include "engine/ops/frame/opframe.h"

namespace channel {

// Slider 0..1 to exponent: 0 gives 1.995, the middle 1, 1 gives 0.005 (moving up lifts the channel).
// A stored value beyond the slider takes its end, one that is not a number its lower end.
inline float sliderExponent(float slider) { return (1.0f - MP_clamp(slider, 0.0f, 1.0f)) * 1.99f + 0.005f; }

// Plain gamma: each channel through its float table, trunc(T[v] * 65535).
void gammaColorBand(TaskFuncParams t)
{
    const MP_ChannelPowerState& s = MP_FrameState<MP_ChannelPowerState>(t);
    const float* tr = MP_curveTable;
    const float* tg = MP_curveTable2;
    const float* tb = MP_curveTable3;
    const size_t rowLength = static_cast<size_t>(s.width) * 3;
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* in = s.source + rowLength * y;
        unsigned short* out = s.destination + rowLength * y;
        for (size_t i = 0; i < rowLength; i += 3) {
            const float r = tr[in[i]], g = tg[in[i + 1]], b = tb[in[i + 2]];
            out[i] = static_cast<unsigned short>(r * 65535.0f);
            out[i + 1] = static_cast<unsigned short>(g * 65535.0f);
            out[i + 2] = static_cast<unsigned short>(b * 65535.0f);
        }
    }
}

// Plain colour balance: each channel through its integer table (the same values as the float path).
void colorBalanceBand(TaskFuncParams t)
{
    const MP_ChannelPowerState& s = MP_FrameState<MP_ChannelPowerState>(t);
    const int* tr = MP_intCurveTables;
    const int* tg = MP_intCurveTables + MP_TABLE_SIZE;
    const int* tb = MP_intCurveTables + 2 * MP_TABLE_SIZE;
    const size_t rowLength = static_cast<size_t>(s.width) * 3;
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* in = s.source + rowLength * y;
        unsigned short* out = s.destination + rowLength * y;
        for (size_t i = 0; i < rowLength; i += 3) {
            const int r = tr[in[i]], g = tg[in[i + 1]], b = tb[in[i + 2]];
            out[i] = static_cast<unsigned short>(r);
            out[i + 1] = static_cast<unsigned short>(g);
            out[i + 2] = static_cast<unsigned short>(b);
        }
    }
}

// Blending form of both: the float tables indexed by the 16-bit source, then the frame's blend.
void powerBlendBand(TaskFuncParams t)
{
    const MP_ChannelPowerState& s = MP_FrameState<MP_ChannelPowerState>(t);
    MP_FrameBlendRows(s, t, [](const unsigned short* in, const float*, float* r, int, int) {
        r[0] = MP_curveTable[in[0]];
        r[1] = MP_curveTable2[in[1]];
        r[2] = MP_curveTable3[in[2]];
    });
}

struct ExchangeState : MP_BandState {
    float a = 0.0f, b = 0.0f, c = 0.0f;  // red-green, red-blue, green-blue fades
};

// The three fades in order, each on the values of the step before.
inline void exchange(float a, float b, float c, float R, float G, float B, float* out)
{
    const float r1 = (1.0f - a) * R + a * G;
    const float g1 = (1.0f - a) * G + a * R;
    const float r2 = (1.0f - b) * r1 + b * B;
    const float b1 = (1.0f - b) * B + b * r1;
    out[0] = r2;
    out[1] = (1.0f - c) * g1 + c * b1;
    out[2] = (1.0f - c) * b1 + c * g1;
}

// Plain exchange on the 16-bit values themselves: every result is a mix of inputs, so no clamp is needed.
void colorExchangeBand(TaskFuncParams t)
{
    const ExchangeState& s = MP_FrameState<ExchangeState>(t);
    const float a = s.a, b = s.b, c = s.c;
    const size_t rowLength = static_cast<size_t>(s.width) * 3;
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* in = s.source + rowLength * y;
        unsigned short* out = s.destination + rowLength * y;
        for (size_t i = 0; i < rowLength; i += 3) {
            float r[3];
            exchange(a, b, c, in[i], in[i + 1], in[i + 2], r);
            out[i] = MP_FrameClamp16(r[0]);
            out[i + 1] = MP_FrameClamp16(r[1]);
            out[i + 2] = MP_FrameClamp16(r[2]);
        }
    }
}

void colorExchangeBlendBand(TaskFuncParams t)
{
    const ExchangeState& s = MP_FrameState<ExchangeState>(t);
    MP_FrameBlendRows(s, t, [&s](const unsigned short*, const float* c, float* r, int, int) {
        exchange(s.a, s.b, s.c, c[0], c[1], c[2], r);
    });
}

}  // namespace channel

void MP_ChannelPowerTableBand(TaskFuncParams t)
{
    const MP_ChannelPowerState& s = MP_FrameState<MP_ChannelPowerState>(t);
    for (int i = t.first_row; i < t.end_row; ++i) {
        const float v = static_cast<float>(i) * MP_INV65535;
        MP_curveTable[i] = std::pow(v, s.exponentR);
        MP_curveTable2[i] = std::pow(v, s.exponentG);
        MP_curveTable3[i] = std::pow(v, s.exponentB);
    }
}

void MP_ChannelPowerIntTableBand(TaskFuncParams t)
{
    const MP_ChannelPowerState& s = MP_FrameState<MP_ChannelPowerState>(t);
    int* tr = MP_intCurveTables;
    int* tg = MP_intCurveTables + MP_TABLE_SIZE;
    int* tb = MP_intCurveTables + 2 * MP_TABLE_SIZE;
    for (int i = t.first_row; i < t.end_row; ++i) {
        const float v = static_cast<float>(i) * MP_INV65535;
        tr[i] = static_cast<int>(std::pow(v, s.exponentR) * 65535.0f);
        tg[i] = static_cast<int>(std::pow(v, s.exponentG) * 65535.0f);
        tb[i] = static_cast<int>(std::pow(v, s.exponentB) * 65535.0f);
    }
}

int MP_calcPixelGammaColor(int width, int height, unsigned short* source, unsigned short* destination,
                           int sourceBpp, int destinationBpp, MP_Params* params)
{
    MP_ChannelPowerState s;
    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FrameSetImages(s, width, height, source, destination, params);
    s.exponentR = channel::sliderExponent(params->p[0][0]);
    s.exponentG = channel::sliderExponent(params->p[1][0]);
    s.exponentB = channel::sliderExponent(params->p[2][0]);
    MP_FrameRunValueBands(MP_ChannelPowerTableBand, MP_FrameTask(s), MP_FrameValueSlices());
    return MP_FrameRunPasses(s.blend ? channel::powerBlendBand : channel::gammaColorBand, MP_FrameTask(s), height, 8);
}

int MP_calcPixelColorBalance(int width, int height, unsigned short* source, unsigned short* destination,
                             int sourceBpp, int destinationBpp, MP_Params* params)
{
    MP_ChannelPowerState s;
    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FrameSetImages(s, width, height, source, destination, params);
    // Raw exponents and their deviations from 1; each channel's working exponent drops by half the other two
    // deviations, so a slider moved either way lifts the other channels. With all three sliders at 0 every
    // working exponent is 1.995 - 0.995 = 1 exactly.
    const float eR = channel::sliderExponent(params->p[0][0]);
    const float eG = channel::sliderExponent(params->p[1][0]);
    const float eB = channel::sliderExponent(params->p[2][0]);
    const float dR = std::fabs(1.0f - eR), dG = std::fabs(1.0f - eG), dB = std::fabs(1.0f - eB);
    s.exponentR = MP_clamp(eR - (dG + dB) * 0.5f, 0.0f, 4.0f);
    s.exponentG = MP_clamp(eG - (dR + dB) * 0.5f, 0.0f, 4.0f);
    s.exponentB = MP_clamp(eB - (dR + dG) * 0.5f, 0.0f, 4.0f);
    MP_FrameRunValueBands(s.blend ? MP_ChannelPowerTableBand : MP_ChannelPowerIntTableBand, MP_FrameTask(s),
                          MP_FrameValueSlicesCapped());
    return MP_FrameRunPasses(s.blend ? channel::powerBlendBand : channel::colorBalanceBand, MP_FrameTask(s), height, 8);
}

int MP_calcPixelColorExchange(int width, int height, unsigned short* source, unsigned short* destination,
                              int sourceBpp, int destinationBpp, MP_Params* params)
{
    channel::ExchangeState s;
    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FrameSetImages(s, width, height, source, destination, params);
    s.a = params->p[0][0];
    s.b = params->p[1][0];
    s.c = params->p[2][0];
    return MP_FrameRunPasses(s.blend ? channel::colorExchangeBlendBand : channel::colorExchangeBand, MP_FrameTask(s),
                             height, 8);
}
