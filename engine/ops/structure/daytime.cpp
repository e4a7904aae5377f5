// Time of day: the light of a chosen hour. The hour gives a colour temperature and a darkening exponent
// from two day tables; the image's average luminance gives an exposure normalisation; a luminance mask
// curve says how much of the hour's light each brightness receives. Three 65536-entry tables, then
// integer arithmetic in 14- and 15-bit fixed point per pixel.

#include "engine/ops/structure/daytime.h"

#include <cmath>
#include <cstdint>

#include "engine/core/curves.h"
#include "engine/core/params.h"
#include "engine/core/services/colortemp.h"
#include "engine/core/services/stats.h"
#include "engine/ops/artwork/frame.h"
#include "engine/ops/structure/drivers.h"

namespace daytime {

// Colour temperature and brightness of the whole hours 0..24.
constexpr float kTemperature[25] = {0.25f, 0.25f, 0.26f, 0.28f, 0.32f, 0.38f,   0.43f,   0.42f, 0.41f,
                                    0.38f, 0.36f, 0.3538f, 0.3538f, 0.36f, 0.38f, 0.41f, 0.43f, 0.45f,
                                    0.35f, 0.31f, 0.28f, 0.26f, 0.25f, 0.25f, 0.25f};
constexpr float kBrightness[25] = {0.0f,  0.08f, 0.15f, 0.30f, 0.55f, 0.70f, 0.80f, 0.86f, 0.92f,
                                   0.95f, 0.98f, 1.01f, 1.0f,  0.98f, 0.95f, 0.91f, 0.86f, 0.80f,
                                   0.70f, 0.55f, 0.30f, 0.15f, 0.08f, 0.0f,  0.0f};

struct State : MP_BandState {
    float g = 1.0f;
    float k = 1.0f;
    int shift[3] = {16384, 16384, 16384};  // k_mean16 - k_c16 + 16384: channels above the mean lose
    int lum[3] = {0, 0, 0};                // lumr, lumg, lumb x 16384
    // The module's tables: mask weight of a luminance (0..32767), the hour's darkening of a channel and the
    // exposure normalisation of a channel (both on the 16-bit scale).
    int* curveTable = MP_RunTable<State, 0, int, 65536>();
    int* timeTable = MP_RunTable<State, 1, int, 65536>();
    float* exposureTable = MP_RunTable<State, 2, float, 65536>();
};

void tablesBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const float* knots = s.params->p[1];
    for (int i = t.first_row; i < t.end_row; ++i) {
        const float x = static_cast<float>(i) * artframe::kToUnit;
        const float m = MP_calcSplineCurve(x, knots[0], knots[2], knots[4], knots[6], knots[8], knots[10], knots[1],
                                           knots[3], knots[5], knots[7], knots[9], knots[11], 1);
        // A flat curve comes back as it is, even outside 0..1: the weight is held to its range.
        s.curveTable[i] = static_cast<int>(artframe::unit(m) * 32767.0f);
        s.timeTable[i] = static_cast<int>(std::pow(x, s.g) * 65535.0f);
        s.exposureTable[i] = std::pow(x, s.k) * 65535.0f;
    }
}

// The hour's light of one pixel into out (16-bit scale).
inline void light(const State& s, const unsigned short* in, int* out)
{
    int e[3];
    for (int c = 0; c < 3; ++c)
        e[c] = static_cast<int>(s.exposureTable[in[c]]);
    const int64_t sum = static_cast<int64_t>(e[0]) * s.lum[0] + static_cast<int64_t>(e[1]) * s.lum[1] +
                        static_cast<int64_t>(e[2]) * s.lum[2];
    const int y = static_cast<int>(sum >> 14 > 65535 ? 65535 : sum >> 14);
    const int64_t w = s.curveTable[y];
    for (int c = 0; c < 3; ++c) {
        int shifted = static_cast<int>((static_cast<int64_t>(s.shift[c]) * e[c]) >> 14);
        shifted = shifted < 0 ? 0 : (shifted > 65535 ? 65535 : shifted);
        out[c] = static_cast<int>((s.timeTable[shifted] * w + (32767 - w) * e[c]) >> 15);
    }
}

void directBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const size_t row = static_cast<size_t>(s.width) * 3;
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* in = s.source + row * y;
        unsigned short* out = s.destination + row * y;
        for (int x = 0; x < s.width; ++x, in += 3, out += 3) {
            int r[3];
            light(s, in, r);
            for (int c = 0; c < 3; ++c)
                out[c] = static_cast<unsigned short>(r[c]);
        }
    }
}

void blendBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    MP_FrameBlendRows(s, t, [&s](const unsigned short* in, const float*, float* r, int, int) {
        int v[3];
        light(s, in, v);
        for (int c = 0; c < 3; ++c)
            r[c] = static_cast<float>(v[c]) * MP_INV65535;
    });
}

}  // namespace daytime

MP_DaytimeLight MP_daytimeLight(float v)
{
    using namespace daytime;
    const float h = 24.0f * 0.9999f * artframe::unit(v);
    const int i = static_cast<int>(h);
    const float t = h - static_cast<float>(i);
    MP_DaytimeLight l;
    l.temperature = t * kTemperature[i + 1] + (1.0f - t) * kTemperature[i];
    l.brightness = t * kBrightness[i + 1] + (1.0f - t) * kBrightness[i];
    // Noon gives exactly 1; below noon's brightness the exponent is squared: midnight 1.995^2.
    l.exponent = (1.0f - l.brightness * 0.5f) * 1.99f + 0.005f;
    if (l.exponent >= 1.0f)
        l.exponent *= l.exponent;
    l.kelvin = l.temperature * 15500.0f + 1000.0f;
    return l;
}

int MP_calcPixelDaytime(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                        MP_Params* params)
{
    using namespace daytime;
    int code;
    if (MP_FrameSizeDone(MP_FramePixels(width, height), &code))
        return code;
    const MP_DaytimeLight l = MP_daytimeLight(params->p[0][0]);
    float k[3];
    MP_GetRGBFromKelvin(l.kelvin, &k[0], &k[1], &k[2]);
    State s;
    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FrameSetImages(s, width, height, source, destination, params);
    s.g = l.exponent;
    s.k = MP_daytimeExposureExponent(MP_UI_GetAverageLuminance(static_cast<float>(width),
                                                               static_cast<float>(height), source));
    const int mean = static_cast<int>((k[0] + k[1] + k[2]) / 3.0f * 16384.0f);
    for (int c = 0; c < 3; ++c)
        s.shift[c] = mean - static_cast<int>(k[c] * 16384.0f) + 16384;
    // Weights held to 0..1 so that a luminance stays inside the mask table.
    s.lum[0] = static_cast<int>(artframe::unit(params->lumr) * 16384.0f);
    s.lum[1] = static_cast<int>(artframe::unit(params->lumg) * 16384.0f);
    s.lum[2] = static_cast<int>(artframe::unit(params->lumb) * 16384.0f);
    MP_FrameRunValueBands(tablesBand, MP_FrameTask(s), MP_FrameValueSlices());
    return artframe::runStandardPasses(s.blend ? blendBand : directBand, MP_FrameTask(s), height,
                                       artframe::kProgressStandard);
}
