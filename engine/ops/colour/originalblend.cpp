// Blends the unprocessed picture (the source, as it entered the operator stack) back into the processed
// picture (the destination, read and overwritten in place): P + K k (O - P), K a masking curve over the
// processed picture's luminance and k the strength in -1..1. A negative k pushes the picture further away
// from the unprocessed one (2P - O at k = -1).
#include "engine/core/mathutil.h"
#include "engine/core/params.h"
#include "engine/ops/colour/drivers.h"
#include "engine/ops/frame/opframe.h"

namespace originalblend {

struct State : MP_BandState {
    const unsigned short* original = nullptr;  // the unprocessed picture
    float strength = 0.0f;                     // k
    float lumr = 0.0f, lumg = 0.0f, lumb = 0.0f;
    const float* mask = nullptr;
};

// Channels on the 0..65535 scale.
void plainBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const float k = s.strength;
    const float* mask = s.mask;
    const size_t rowLength = static_cast<size_t>(s.width) * 3;
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* o = s.original + rowLength * y;
        unsigned short* p = s.destination + rowLength * y;
        for (size_t i = 0; i < rowLength; i += 3) {
            const float pr = p[i], pg = p[i + 1], pb = p[i + 2];
            const float lum = MP_clamp(s.lumr * pr + s.lumg * pg + s.lumb * pb, 0.0f, 65535.0f);
            const float kk = mask[static_cast<int>(lum)] * k;
            p[i] = MP_FrameClamp16(pr + kk * (o[i] - pr));
            p[i + 1] = MP_FrameClamp16(pg + kk * (o[i + 1] - pg));
            p[i + 2] = MP_FrameClamp16(pb + kk * (o[i + 2] - pb));
        }
    }
}

// The frame's blend of one pixel with the processed pixel in the place of the source: shapes, layer method
// and opacity all act over P.
void blendBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    MP_BandState over = s;
    over.source = s.destination;
    const unsigned short* original = s.original;
    const size_t width = static_cast<size_t>(s.width);
    MP_FrameBlendRows(over, t, [&s, original, width](const unsigned short*, const float* p, float* r, int x, int y) {
        const unsigned short* o = original + (width * y + x) * 3;
        const float lum = s.lumr * p[0] + s.lumg * p[1] + s.lumb * p[2];
        const float K = s.mask[static_cast<int>(MP_clamp(lum * 65535.0f, 0.0f, 65535.0f))];
        const float k = s.strength;
        for (int c = 0; c < 3; ++c)
            r[c] = (1.0f - K) * p[c] + K * ((1.0f - k) * p[c] + k * (o[c] * MP_INV65535));
    });
}

}  // namespace originalblend

void MP_BandSplineLUTControl1(TaskFuncParams t)
{
    MP_FrameCurveSlice(t.first_row, t.end_row, MP_curveTable2, t.params, 1);
}

int MP_calcPixelOriginalBlend(int width, int height, unsigned short* source, unsigned short* destination,
                              int sourceBpp, int destinationBpp, MP_Params* params)
{
    originalblend::State s;
    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FrameSetImages(s, width, height, source, destination, params);
    s.original = source;
    s.lumr = params->lumr;
    s.lumg = params->lumg;
    s.lumb = params->lumb;
    s.mask = MP_curveTable2;
    MP_FrameRunValueBands(MP_BandSplineLUTControl1, MP_FrameTask(s), MP_FrameValueSlices());
    s.strength = params->p[0][0] * 2.0f - 1.0f;
    return MP_FrameRunPasses(s.blend ? originalblend::blendBand : originalblend::plainBand, MP_FrameTask(s), height, 8);
}
