// Tonal value and colour gradation: tone curves turned into gains, gain(l) = curve(l) / l, looked up by the
// pixel's luminance. The tonal value operator draws one curve through ten knots at fixed x = k / 9 whose
// heights are eight sliders; the colour gradation gives each channel its own six-knot curve, every gain
// taken at the common luminance; its logarithmic variant squares the knots first.
#include "engine/core/mathutil.h"
#include "engine/core/params.h"
#include "engine/core/services/hdrmerge32.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/tone/drivers.h"

namespace tonalvalue {

struct State : MP_BandState {
    const float* gain[3] = {nullptr, nullptr, nullptr};  // one table for AdjustLuminance, three for the colour form
    float lumr = 0.0f, lumg = 0.0f, lumb = 0.0f;
};

// Gain table index of a luminance on the 0..65535 scale. Weights that sum to more than 1 would take it past
// the table, so it is clamped to the last entry.
inline int gainIndex(float l) { return static_cast<int>(MP_clamp(l, 0.0f, 65535.0f)); }

// AdjustLuminance: one gain on all channels, out = trunc(min(gain * channel, 1) * 65535).
void adjustBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const float* gain = s.gain[0];
    const size_t rowLength = static_cast<size_t>(s.width) * 3;
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* in = s.source + rowLength * y;
        unsigned short* out = s.destination + rowLength * y;
        for (size_t i = 0; i < rowLength; i += 3) {
            const float r = in[i] * MP_INV65535, g = in[i + 1] * MP_INV65535, b = in[i + 2] * MP_INV65535;
            const float k = gain[gainIndex((s.lumr * r + s.lumg * g + s.lumb * b) * 65535.0f)];
            out[i] = MP_FrameTo16(MP_fmin(k * r, 1.0f));
            out[i + 1] = MP_FrameTo16(MP_fmin(k * g, 1.0f));
            out[i + 2] = MP_FrameTo16(MP_fmin(k * b, 1.0f));
        }
    }
}

// Colour gradation on the 16-bit values: each channel's own gain at the pixel's luminance.
void colourBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const float *gr = s.gain[0], *gg = s.gain[1], *gb = s.gain[2];
    const size_t rowLength = static_cast<size_t>(s.width) * 3;
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* in = s.source + rowLength * y;
        unsigned short* out = s.destination + rowLength * y;
        for (size_t i = 0; i < rowLength; i += 3) {
            const float r = in[i], g = in[i + 1], b = in[i + 2];
            const int j = gainIndex(s.lumr * r + s.lumg * g + s.lumb * b);
            out[i] = MP_FrameClamp16(r * gr[j]);
            out[i + 1] = MP_FrameClamp16(g * gg[j]);
            out[i + 2] = MP_FrameClamp16(b * gb[j]);
        }
    }
}

// Blending form of both: gain per channel (the same table thrice for AdjustLuminance), then the frame blend.
void blendBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    MP_FrameBlendRows(s, t, [&s](const unsigned short*, const float* c, float* r, int, int) {
        const int j = gainIndex((s.lumr * c[0] + s.lumg * c[1] + s.lumb * c[2]) * 65535.0f);
        r[0] = MP_fmin(s.gain[0][j] * c[0], 1.0f);
        r[1] = MP_fmin(s.gain[1][j] * c[1], 1.0f);
        r[2] = MP_fmin(s.gain[2][j] * c[2], 1.0f);
    });
}

// One value slice of the three colour gain tables: curve_c(i / 65535) / (i / 65535), entry 0 is 0.
void colourGainLUTBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    for (int c = 0; c < 3; ++c) {
        float* table = const_cast<float*>(s.gain[c]);
        MP_FrameCurveSlice(t.first_row, t.end_row, table, t.params, c);
        for (int i = t.first_row; i < t.end_row; ++i)
            table[i] = i == 0 ? 0.0f : table[i] * (1.0f / (static_cast<float>(i) * MP_INV65535));
    }
}

void setWeights(State& s, const MP_Params* params)
{
    s.lumr = params->lumr;
    s.lumg = params->lumg;
    s.lumb = params->lumb;
}

int runColour(int width, int height, unsigned short* source, unsigned short* destination, MP_Params* params)
{
    auto* tables = static_cast<float*>(MP_FrameScratch(3 * MP_TABLE_SIZE * sizeof(float)));
    if (!tables)
        return MP_OUTOFMEMORY;
    State s;
    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks("MP_calcPixelColorGradation")) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FrameSetImages(s, width, height, source, destination, params);
    setWeights(s, params);
    for (int c = 0; c < 3; ++c)
        s.gain[c] = tables + c * MP_TABLE_SIZE;
    MP_FrameRunValueBands(colourGainLUTBand, MP_FrameTask(s), MP_FrameValueSlicesCapped());
    return MP_FrameRunPasses(s.blend ? blendBand : colourBand, MP_FrameTask(s), height, 8);
}

}  // namespace tonalvalue

int MP_calcPixelAdjustLuminance(int width, int height, unsigned short* source, unsigned short* destination,
                                int sourceBpp, int destinationBpp, MP_Params* params)
{
    auto* gain = static_cast<float*>(MP_FrameScratch(MP_TABLE_SIZE * sizeof(float)));
    if (!gain)
        return MP_OUTOFMEMORY;
    tonalvalue::State s;
    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FrameSetImages(s, width, height, source, destination, params);
    tonalvalue::setWeights(s, params);
    // Ten knots: (0, 0), (k / 9, slider k - 1) for k = 1..8, (1, 1); the natural spline through them, negative
    // values set to 0 and no upper limit, divided by the level.
    float x[10], y[10];
    x[0] = y[0] = 0.0f;
    for (int k = 1; k <= 8; ++k) {
        x[k] = static_cast<float>(k) / 9.0f;
        y[k] = params->p[k - 1][0];
    }
    x[9] = y[9] = 1.0f;
    MP_CalcSplineTable(0.0f, 1.0f, MP_TABLE_SIZE - 1, gain, 10, x, y);
    gain[0] = 0.0f;
    for (int i = 1; i < MP_TABLE_SIZE; ++i)
        gain[i] /= static_cast<float>(i) * MP_INV65535;
    s.gain[0] = s.gain[1] = s.gain[2] = gain;
    return MP_FrameRunPasses(s.blend ? tonalvalue::blendBand : tonalvalue::adjustBand, MP_FrameTask(s), height, 8);
}

int MP_calcPixelColorGradation(int width, int height, unsigned short* source, unsigned short* destination,
                               int sourceBpp, int destinationBpp, MP_Params* params)
{
    return tonalvalue::runColour(width, height, source, destination, params);
}

int MP_calcPixelLogColorGradation(int width, int height, unsigned short* source, unsigned short* destination,
                                  int sourceBpp, int destinationBpp, MP_Params* params)
{
    // The knots act squared: a knot stored as (0.5, 0.5) bends the curve at (0.25, 0.25). The record keeps
    // the squared values.
    for (int c = 0; c < 3; ++c)
        for (int i = 0; i < 12; ++i)
            params->p[c][i] *= params->p[c][i];
    return tonalvalue::runColour(width, height, source, destination, params);
}
