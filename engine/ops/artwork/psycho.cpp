// Psychedelic colour shift: every pixel's hue turns by an amount that grows with its distance from
// mid-grey luminance (u = (L - 0.5) D 360 degrees, up to +-1800 degrees), its saturation shifts, and the
// new colour is mixed into the picture by a curve of the luminance. The RYB form turns the hue on the
// painter's red-yellow-blue wheel.
//
// Grey pixels have hue 0 and saturation 0.001 / V (the floored range), so at neutral controls a dark grey
// takes a faint red tint wherever the curve is above 0; that is the effect's own look and stays.

#include <cstddef>

#include "engine/core/codes.h"
#include "engine/core/curves.h"
#include "engine/core/params.h"
#include "engine/ops/artwork/drivers.h"
#include "engine/ops/artwork/frame.h"
#include "engine/ops/artwork/tones.h"

namespace psycho {

constexpr int kCurveBlock = 3;

struct State : MP_BandState {
    float shift = 0.0f;       // hue turn of all pixels, degrees
    float saturation = 0.0f;  // saturation offset, -1..1
    float spread = 0.0f;      // D: turns per unit of luminance, 0..10
    const float* mask = nullptr;
};

void maskTableBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    MP_FrameCurveSlice(t.first_row, t.end_row, MP_curveTable, s.params, kCurveBlock);
}

// Effect colour e = (1 - m) c + m turned(c), m the curve at the pixel's luminance.
template <bool Ryb>
inline void effect(const State& s, const float* c, float* e)
{
    const MP_Params* p = s.params;
    const float l = p->lumr * c[0] + p->lumg * c[1] + p->lumb * c[2];
    float turned[3];
    tones::turnHue(tones::toHsv(c), s.saturation, (l - 0.5f) * s.spread * 360.0f + s.shift, Ryb, c, turned);
    const float m = s.mask[tones::wrapIndex(l * 65535.0f)];
    for (int i = 0; i < 3; ++i)
        e[i] = (1.0f - m) * c[i] + m * turned[i];
}

template <bool Ryb>
void directBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const size_t rowLength = static_cast<size_t>(s.width) * 3;
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* in = s.source + rowLength * y;
        unsigned short* out = s.destination + rowLength * y;
        for (int x = 0; x < s.width; ++x, in += 3, out += 3) {
            const float c[3] = {in[0] * MP_INV65535, in[1] * MP_INV65535, in[2] * MP_INV65535};
            float e[3];
            effect<Ryb>(s, c, e);
            out[0] = MP_FrameTo16(e[0]);
            out[1] = MP_FrameTo16(e[1]);
            out[2] = MP_FrameTo16(e[2]);
        }
    }
}

template <bool Ryb>
void blendBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    MP_FrameBlendRows(s, t, [&s](const unsigned short*, const float* c, float* r, int, int) { effect<Ryb>(s, c, r); });
}

template <bool Ryb>
int run(int width, int height, unsigned short* source, unsigned short* destination, MP_Params* params,
        MP_KernelBlocks blocks)
{
    State s;
    return tones::runThroughScratch(s, width, height, source, destination, params, blocks,
                                    artframe::kProgressStandard, [params](State& st) -> MP_TaskFunc {
        st.shift = (artframe::unit(params->p[0][0]) - 0.5f) * 360.0f;
        st.saturation = artframe::unit(params->p[1][0]) * 2.0f - 1.0f;
        st.spread = artframe::unit(params->p[2][0]) * 10.0f;
        // The masking-curve table, not the engine's cached power curve, so that no other operator's table
        // is left stale.
        MP_FrameRunValueBands(maskTableBand, MP_FrameTask(st), MP_FrameValueSlices());
        st.mask = MP_curveTable;
        return st.blend ? blendBand<Ryb> : directBand<Ryb>;
    });
}

}  // namespace psycho

int MP_calcPixelPsycho(int width, int height, unsigned short* source, unsigned short* destination,
                       int /*sourceBytesPerPixel*/, int /*destinationBytesPerPixel*/, MP_Params* params)
{
    return psycho::run<false>(width, height, source, destination, params, MP_GetKernelBlocks(__func__));
}

int MP_calcPixelRybPsycho(int width, int height, unsigned short* source, unsigned short* destination,
                          int /*sourceBytesPerPixel*/, int /*destinationBytesPerPixel*/, MP_Params* params)
{
    return psycho::run<true>(width, height, source, destination, params, MP_GetKernelBlocks(__func__));
}
