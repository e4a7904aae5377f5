#pragma once
// Pieces the tone artwork operators share: the posterisation table of the posterize and pop-art
// operators, the hue-saturation-value round trip of the pop-art and psychedelic operators, and the
// guarded conversions their hostile-record paths need.

#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/core/codes.h"
#include "engine/core/mathutil.h"
#include "engine/core/tasks.h"
#include "engine/ops/artwork/frame.h"
#include "engine/ops/frame/opframe.h"

namespace tones {

// ---- Drivers that render into the scratch image
//
// The operators whose pixels read the source elsewhere than where they write (or that must leave the
// destination as it was when cancelled) render into the engine's scratch image and copy it to the
// destination after the last pass. Without the scratch image they return MP_OUTOFMEMORY having written
// nothing. `setup(state)` fills the operator's values once the blend is prepared and returns the band
// worker for the state's blend.
template <class State, class Setup>
int runThroughScratch(State& s, int width, int height, unsigned short* source, unsigned short* destination,
                      MP_Params* params, MP_KernelBlocks blocks, int cadence, Setup&& setup)
{
    int result;
    const uint64_t pixels = MP_FramePixels(width, height);
    if (MP_FrameSizeDone(pixels, &result))
        return result;
    auto* scratch = static_cast<unsigned short*>(MP_FrameScratch(pixels * 6));
    if (!scratch)
        return MP_OUTOFMEMORY;
    if (MP_FramePrepareBlend(s, width, height, params, blocks) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FrameSetImages(s, width, height, source, scratch, params);
    const MP_TaskFunc worker = setup(s);
    result = artframe::runStandardPasses(worker, MP_FrameTask(s), height, cadence);
    if (result != MP_SUCCESS)
        return result;  // cancelled: the destination stays as it was
    std::memcpy(destination, scratch, pixels * 6);
    return MP_SUCCESS;
}

// ---- Posterisation table (MP_floatLUT)
//
// For a luminance b = i / 65535 and a level width s, T[i] = (b - fmod(b, s)) / b * 0.99 + 0.005: the
// ratio of the level below b to b itself, squeezed into 0.005..0.995 so that no channel ever grows; T[0]
// = 0 keeps black black. The driver fills it in value bands before its row passes and only reads it then.
struct PosterState : MP_BandState {
    float step = 0.3f;  // level width s, 0.005..0.5
};
void posterTableBand(TaskFuncParams t);
// Fills MP_floatLUT for the level width `step` in value bands and waits; returns the table.
const float* fillPosterTable(float step, MP_Params* params);

// Integer luminance weights trunc(w * 16384), each held inside 0..16384, so the weighted sum of three
// 16-bit channels fits 32 unsigned bits whatever the record holds.
struct FixedWeights {
    unsigned r, g, b;
};
FixedWeights fixedWeights(const MP_Params* params);

// A float index taken modulo 65536 (a negative value wraps as two's complement, as a 16-bit cast does;
// not a number or a value beyond the int range gives 0).
inline int wrapIndex(float v)
{
    if (!(v > -2147483648.0f && v < 2147483648.0f))
        return 0;
    return static_cast<int>(v) & 0xFFFF;
}

// ---- Hue turns

// A hue brought into 0 <= hue < 360 by whole turns, one turn at a time as the effects expect; a value
// beyond a million degrees (only a hostile record gives one) is first reduced with fmod so the loop stays
// short, and an infinity or not a number gives 0.
inline float normaliseHue(float hue)
{
    if (!(std::fabs(hue) < 1.0e6f))
        hue = std::isfinite(hue) ? std::fmod(hue, 360.0f) : 0.0f;
    while (hue < 0.0f)
        hue += 360.0f;
    while (hue >= 360.0f)
        hue -= 360.0f;
    return hue;
}

struct Hsv {
    float h, s, v;  // degrees 0..360, 0..1, 0..1
};

// Hue, saturation and value of an RGB colour (0..1). The range is floored at 0.001, so grey gets hue 0
// and saturation 0.001 / V; black gives all zeros.
inline Hsv toHsv(const float* c)
{
    const float mx = std::fmax(c[0], std::fmax(c[1], c[2]));
    const float mn = std::fmin(c[0], std::fmin(c[1], c[2]));
    float range = mx - mn;
    if (!(range > 0.0f))
        range = 0.001f;
    if (mx == 0.0f)
        return {0.0f, 0.0f, 0.0f};
    float h;
    if (c[0] == mx)
        h = (c[1] - c[2]) / range;
    else if (c[1] == mx)
        h = (c[2] - c[0]) / range + 2.0f;
    else
        h = (c[0] - c[1]) / range + 4.0f;
    h *= 60.0f;
    if (h < 0.0f)
        h += 360.0f;
    const float v = mx > 1.0f ? 1.0f : (mx < 0.0f ? 0.0f : mx);
    return {h, range / mx, v};
}

// Saturation change held inside 0.001..1, then the hue turned by `turn` degrees on the RGB wheel or, with
// `ryb`, on the painter's red-yellow-blue wheel, and the colour rebuilt into out. A sector outside 0..5
// (not reachable after normalising, but kept as the defined answer) leaves `keep`.
inline void turnHue(Hsv x, float saturationOffset, float turn, bool ryb, const float* keep, float* out)
{
    float s = x.s + saturationOffset;
    s = s < 0.001f ? 0.001f : (s > 1.0f ? 1.0f : s);
    float h = normaliseHue((ryb ? MP_hueRGBtoRYB(x.h) : x.h) + turn);
    if (ryb)
        h = MP_hueRYBtoRGB(h);
    const float sixth = h * 0.016666666f;
    const float sector = std::floor(sixth);
    const float frac = sixth - sector;
    const float v = x.v;
    const float p = (1.0f - s) * v;
    const float q = (1.0f - frac * s) * v;
    const float u = (1.0f - (1.0f - frac) * s) * v;
    switch (static_cast<int>(sector)) {
    case 0: out[0] = v; out[1] = u; out[2] = p; break;
    case 1: out[0] = q; out[1] = v; out[2] = p; break;
    case 2: out[0] = p; out[1] = v; out[2] = u; break;
    case 3: out[0] = p; out[1] = q; out[2] = v; break;
    case 4: out[0] = u; out[1] = p; out[2] = v; break;
    case 5: out[0] = v; out[1] = p; out[2] = q; break;
    default: out[0] = keep[0]; out[1] = keep[1]; out[2] = keep[2]; break;
    }
}

}  // namespace tones
