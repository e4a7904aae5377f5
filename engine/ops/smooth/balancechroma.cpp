// Chroma balance evens out strong chrominance pixel by pixel, without neighbours: in n iterations each
// channel loses kappa (u^2 + 0.001), kappa = a sqrt((1 - Y) / |q|^2), so the dominant channel loses most
// and dark tones more than bright ones; the colour is then rescaled to keep its luminance (pixels darker
// than 1/15 only in proportion). A per-channel tone curve T[i] = ln(1 + i)^e / ln(2)^e, renormalised to
// keep the channel sum, sets the overall character.
#include "engine/core/codes.h"
#include "engine/core/curves.h"
#include "engine/core/mathutil.h"
#include "engine/core/params.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/frame/valuebands.h"
#include "engine/ops/smooth/drivers.h"

namespace balancechroma {

constexpr int kMaxIterations = 20;  // the "Iterationen" slider's range is 1..20

struct State : MP_BandState {
    float strength = 0.0f;  // a
    int iterations = 1;     // n
    float exponent = 1.0f;  // e of the tone table
    const float* tone = nullptr;   // T
    const float* curve = nullptr;  // C, the masking curve by the source's luminance
};

void colourOf(const State& s, const float* c, float* result, int, int)
{
    const MP_Params* p = s.params;
    auto lum = [p](const float* v) { return p->lumr * v[0] + p->lumg * v[1] + p->lumb * v[2]; };
    const float y0 = lum(c);
    const float f = MP_fmin(15.0f * y0, 1.0f);
    float u[3] = {c[0], c[1], c[2]};
    for (int n = 0; n < s.iterations; ++n) {
        const float t = lum(u);
        float q[3], e[3];
        for (int k = 0; k < 3; ++k)
            q[k] = u[k] * u[k] + 0.001f;
        const float kappa = s.strength * MP_sqrt((1.0f - t) / (q[0] * q[0] + q[1] * q[1] + q[2] * q[2]));
        for (int k = 0; k < 3; ++k)
            e[k] = MP_fmax(u[k] - kappa * q[k], 0.001f);
        const float delta = t * f / lum(e);
        for (int k = 0; k < 3; ++k)
            u[k] = MP_fmin((1.0f - f) * u[k] + e[k] * delta, 1.0f);
    }
    float tk[3];
    for (int k = 0; k < 3; ++k)
        tk[k] = s.tone[MP_toInt(u[k] * 65535.0f, 0, 65535)];
    const float denominator = tk[0] + tk[1] + tk[2];
    const float nu = denominator > 0.0f ? (u[0] + u[1] + u[2]) / denominator : 1.0f;
    const float j = s.curve[MP_toInt(y0 * 65535.0f, 0, 65535)];
    for (int k = 0; k < 3; ++k)
        result[k] = (1.0f - j) * c[k] + j * MP_fmin(tk[k] * nu, 1.0f);
}

// For the slice's indices: the masking curve of control 2 into MP_curveTable2 and the tone table
// T[i] = ln(1 + i / 65535)^e * z, z = 1 / ln(2)^e, into MP_curveTable.
void tablesBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    MP_calcCurveLUTBandC2(t);
    const float z = 1.0f / MP_pow(MP_log(2.0f), s.exponent);
    for (int i = t.first_row; i < t.end_row; ++i)
        MP_curveTable[i] = MP_pow(MP_log(1.0f + static_cast<float>(i) / 65535.0f), s.exponent) * z;
}

}  // namespace balancechroma

int MP_calcPixelBalanceChroma(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                              MP_Params* params)
{
    using namespace balancechroma;
    const uint64_t pixels = MP_FramePixels(width, height);
    if (int result; MP_FrameSizeDone(pixels, &result))
        return result;
    State s;
    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FrameSetImages(s, width, height, source, destination, params);
    // n = trunc(p * 19 + 0.1) + 1, held to the slider's 1..20 so a stored record cannot ask for more.
    s.iterations = MP_toInt(MP_clamp(params->p[1][0], 0.0f, 1.0f) * 19.0f + 0.1f, 0, kMaxIterations - 1) + 1;
    s.strength = MP_clamp(params->p[0][0], 0.0f, 1.0f) * 0.1f;
    s.exponent = 10.0f * (s.strength * 1.5f * static_cast<float>(s.iterations) / 20.0f + 0.5f - 0.375f);
    MP_FrameRunValueBands(tablesBand, MP_FrameTask(s), MP_FrameValueSlices());
    s.tone = MP_curveTable;
    s.curve = MP_curveTable2;
    // Every pixel depends only on itself, so the bands write the destination directly.
    return MP_FrameRunPasses(s.blend ? MP_FrameBlendBand<State, colourOf> : MP_FramePlainBand<State, colourOf>,
                             MP_FrameTask(s), height, 1);
}
