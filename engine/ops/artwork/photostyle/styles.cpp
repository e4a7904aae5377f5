// The photo styles that are plain chains (Buttercream, Orton, Holga, Lomo, Dragan, lith print, infrared,
// high key, low key, cross development) and the aging operator. Each reads its few sliders (held inside
// 0..1, so a record from a file cannot push a step outside its range), then runs its steps on the chain
// frame: per step the values written into the working record, the step's layer block and, where it
// differs from (0, 100), its blend mode and opacity. Curves are written as their six y values at
// x = 0, 0.2 ... 1; M is the mid-tone mask, F the flat one.

#include <cmath>
#include <initializer_list>

#include "engine/core/params.h"
#include "engine/ops/artwork/drivers.h"
#include "engine/ops/artwork/frame.h"
#include "engine/ops/artwork/photostyle/chain.h"

namespace photostyle {
namespace {

constexpr MP_StyleCurve M = kStyleMidtoneMask;
constexpr MP_StyleCurve F = kStyleFlatMask;

// Reads the caller's record rather than the working one, whose blocks the steps overwrite as the
// chain goes on.
float slider(const MP_Params* params, int block) { return artframe::unit(params->p[block][0]); }

// Element 0 of blocks 0, 1, 2 ... in order.
void sliders(MP_Params& w, std::initializer_list<float> values)
{
    // Three values fill p[0][0], p[1][0] and p[2][0]. Blocks past the end of the list, and the
    // other elements of each block, keep what an earlier step or the caller left there, so a step
    // must set everything its driver reads.
    int block = 0;
    for (float v : values)
        w.p[block++][0] = v;
}

// Red, green and blue into elements 2..4 of a colour block.
void colour(MP_Params& w, int block, const float* rgb)
{
    // Elements 0 and 1 of the block are left alone; they may hold a slider value or the layer
    // control of an earlier step.
    for (int k = 0; k < 3; ++k)
        w.p[block][2 + k] = rgb[k];
}

struct Colour {
    float rgb[3];
};
// Copies the three values out, so the colour survives when a step reuses its block for something
// else.
Colour colourOf(const MP_Params* params, int block)
{
    return {{artframe::unit(params->p[block][2]), artframe::unit(params->p[block][3]),
             artframe::unit(params->p[block][4])}};
}

// The brightness step of the styles: their "Helligkeit" slider, no compression.
void brightness(MP_StyleChain& c, float b, bool run = true)
{
    // The values are written even when the step is skipped. Since step() still advances the
    // progress base then, skipping does not upset the division into shares.
    sliders(c.record(), {b, 0.0f});
    c.step("MP_calcPixelDynamicLuminance", 2, 100.0f, 0.0f, 0.0f, run);
}

// The film grain step: strength k, smoothing 0.1, mid-tone mask.
void grain(MP_StyleChain& c, float k, bool run = true)
{
    sliders(c.record(), {k, 0.1f});
    // The mask takes block 2, which brightness() uses as its layer block, so it has to be written
    // again for each grain step.
    MP_StyleSetCurve(c.record(), 2, M);
    c.step("MP_calcPixelAddGrain", 3, 100.0f, 0.0f, 0.0f, run);
}

// Local contrast of radius slider `radius` (footprint rebuilt for `pixels` when above 0) and strength s.
void localContrast(MP_StyleChain& c, float radius, float s, const MP_StyleCurve& mask, float pixels)
{
    // The slider value and the pixel radius are separate inputs. Where a footprint is rebuilt, the
    // callers keep them at a ratio of 1 to 500: 0.05 goes with 25 pixels, 0.3 with 150 and 1.0
    // with 500. Change one and the other has to follow.
    sliders(c.record(), {radius, s});
    MP_StyleSetCurve(c.record(), 2, mask);
    c.step("MP_calcPixelLocalContrast", 3, 100.0f, 0.0f, pixels);
}

void toneCurve(MP_StyleChain& c, const MP_StyleCurve& curve)
{
    // The curve fills block 0 from element 0 on, so it replaces the value sliders() put there; the
    // next step has to write its own first slider again.
    MP_StyleSetCurve(c.record(), 0, curve);
    c.step("MP_calcPixelGradationLagrange", 1);
}

// True when the slider is at least 0.001 away from its middle: 0.502 counts as moved, 0.5005 does
// not. Holga and Lomo use it to skip a brightness step that would change next to nothing.
bool beyondCentre(float b) { return std::fabs(b - 0.5f) >= 0.001f; }

// The shared chain of the high and the low key: colour, local contrast at growing radii with the tone
// curve after each, black and white spread; the high key adds its tint step.
int keyStyle(int width, int height, unsigned short* source, unsigned short* destination, MP_Params* params,
             MP_KernelBlocks blocks, bool high)
{
    const float I = slider(params, 0), D = slider(params, 1), Fc = slider(params, 2), S = slider(params, 3);
    // The detail strength runs from 0.25 at D = 0 to 0.75 at D = 1, while the smoothing strength
    // falls from 0.25 at S = 0 to 0.05 at S = 1.
    const float detail = 0.5f * D + 0.25f;
    const float smoothing = 0.25f - 0.2f * S;
    // The high key's mask peaks at x = 0.8 and the low key's at x = 0.2, so the detail steps weigh
    // opposite ends of the range.
    const MP_StyleCurve mask = high ? MP_StyleCurve{{0.0f, 0.1f, 0.25f, 0.65f, 1.0f, 0.0f}}
                                    : MP_StyleCurve{{0.0f, 1.0f, 0.35f, 0.1f, 0.05f, 0.0f}};
    // At I = 0 both curves are the straight line y = x. At I = 1 the inner knots become 0.28,
    // 0.64, 0.82 and 0.93 for the high key, and 0.07, 0.18, 0.36 and 0.72 for the low key. The
    // curve is applied three times, so its effect builds up.
    const MP_StyleCurve tone = high ? MP_StyleCurve{{0.0f, 0.2f + 0.08f * I, 0.4f + 0.24f * I, 0.6f + 0.22f * I,
                                                     0.8f + 0.13f * I, 1.0f}}
                                    : MP_StyleCurve{{0.0f, 0.2f - 0.13f * I, 0.4f - 0.22f * I, 0.6f - 0.24f * I,
                                                     0.8f - 0.08f * I, 1.0f}};
    // The count has to follow the steps below: one colour step, five local contrasts, three tone
    // curves and the black and white step make 10, and the tint makes 11.
    MP_StyleChain c(width, height, source, destination, params, blocks, high ? 11.0f : 10.0f);
    if (!c.ready())
        return c.result();
    MP_Params& w = c.record();
    sliders(w, {0.5f * Fc});
    MP_StyleSetCurve(w, 1, F);
    c.step("MP_calcPixelColorIntensity", 2);
    localContrast(c, 0.05f, smoothing, F, 25.0f);
    localContrast(c, 0.1f, detail, mask, 50.0f);
    toneCurve(c, tone);
    localContrast(c, 0.2f, detail, mask, 100.0f);
    toneCurve(c, tone);
    localContrast(c, 0.3f, detail, mask, 150.0f);
    toneCurve(c, tone);
    localContrast(c, 0.1f, smoothing, F, 50.0f);
    sliders(w, {0.0f});
    c.step("MP_calcPixelWeighedBW", 1);
    if (high) {
        // The tint is read from the caller's record because block 4 of the working one was cleared
        // as the geometry block of the local contrast steps. The low key never reads this slider.
        sliders(w, {0.5f * slider(params, 4)});
        MP_StyleSetCurve(w, 1, F);
        c.step("MP_calcPixelColorTint", 2);
    }
    return c.finish();
}

}  // namespace
}  // namespace photostyle

int MP_calcPixelStyleButtercream(int width, int height, unsigned short* source, unsigned short* destination, int,
                                 int, MP_Params* params)
{
    using namespace photostyle;
    const float I = slider(params, 0), B = slider(params, 1), K = slider(params, 2);
    // Taken before the chain starts, since LightShadow puts a value of its own into block 3 and
    // ColorMix then has that block cleared.
    const Colour tint = colourOf(params, 3);
    MP_StyleChain c(width, height, source, destination, params, MP_GetKernelBlocks(__func__), 7.0f);
    if (!c.ready())
        return c.result();
    MP_Params& w = c.record();
    // The last two values move apart evenly with I: both are 0.5 at I = 0, and they are 0.25 and
    // 0.75 at I = 1.
    sliders(w, {1.0f, 0.0f, 0.5f - 0.25f * I, 0.5f + 0.25f * I});
    c.step("MP_calcPixelLightShadow", 4);
    sliders(w, {0.8f * I});
    colour(w, 1, tint.rgb);
    c.step("MP_calcPixelColorMix", 2);
    MP_StyleSetCurve(w, 0, {{1.0f, 0.8f, 0.2f, 0.04f, 0.02f, 0.0f}});
    const float blue[3] = {0.1f, 0.1f, 0.8f};
    colour(w, 1, blue);
    c.step("MP_calcPixelSepia", 2, 100.0f * I);
    // No step of this chain passes a radius, so the footprint stays the one copied from the
    // caller's record.
    localContrast(c, 0.1f, 0.25f - 0.25f * I, M, 0.0f);
    sliders(w, {0.5f, 0.5f, 0.5f + 0.25f * I});
    MP_StyleSetCurve(w, 3, F);
    c.step("MP_calcPixelBasicTools", 4);
    brightness(c, B);
    grain(c, K);
    return c.finish();
}

int MP_calcPixelStyleOrton(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                           MP_Params* params)
{
    using namespace photostyle;
    const float I = slider(params, 0), B = slider(params, 1), K = slider(params, 2);
    MP_StyleChain c(width, height, source, destination, params, MP_GetKernelBlocks(__func__), 6.0f);
    if (!c.ready())
        return c.result();
    MP_Params& w = c.record();
    sliders(w, {0.5f, 0.5f, 0.5f + 0.1f * I});
    MP_StyleSetCurve(w, 3, M);
    c.step("MP_calcPixelBasicTools", 4);
    sliders(w, {0.2f, 0.5f});
    MP_StyleSetCurve(w, 2, M);
    c.step("MP_calcPixelImageSmooth", 3, 100.0f * I);
    // The strength rises from 0.25 to 0.75 with I. The radius of 0 leaves the caller's footprint
    // in use.
    localContrast(c, 0.2f, 0.5f * I + 0.25f, M, 0.0f);
    sliders(w, {0.5f, I});
    MP_StyleSetCurve(w, 2, {{0.0f, 0.8f, 1.0f, 0.9f, 0.5f, 0.0f}});
    c.step("MP_calcPixelSoftRGBContrast", 3);
    brightness(c, B);
    grain(c, K);
    return c.finish();
}

int MP_calcPixelStyleHolga(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                           MP_Params* params)
{
    using namespace photostyle;
    const float I = slider(params, 0), B = slider(params, 1), K = slider(params, 2);
    // The centre is kept in locals because the working record loses it at once: the first
    // sliders() call below already writes into block 3.
    const float x = artframe::unit(params->p[3][0]), y = artframe::unit(params->p[3][1]);
    MP_StyleChain c(width, height, source, destination, params, MP_GetKernelBlocks(__func__), 6.0f);
    if (!c.ready())
        return c.result();
    MP_Params& w = c.record();
    // The colour fringes are laid over the source by lightening (blend mode 1).
    sliders(w, {1.0f, 1.0f, 0.0f, 0.0f});
    w.p[4][0] = x;
    w.p[4][1] = y;
    c.step("MP_calcPixelChromaticMove", 5, 100.0f * I, 1.0f);
    sliders(w, {0.08f, 0.75f});
    // Each driver expects the centre in another block: 4 for ChromaticMove, 2 for Focus and 3 for
    // CenterLight. It is therefore written anew before each of them.
    w.p[2][0] = x;
    w.p[2][1] = y;
    c.step("MP_calcPixelFocus", 3);
    sliders(w, {1.0f, 0.0f, 0.5f - 0.3f * I, 0.5f + 0.25f * I});
    c.step("MP_calcPixelLightShadow", 4);
    sliders(w, {0.5f + 0.25f * I, 0.5f - 0.4f * I, 1.0f});
    // Block 3 has since served as the layer block of Focus and as the fourth value of LightShadow,
    // so the centre has to be put back.
    w.p[3][0] = x;
    w.p[3][1] = y;
    c.step("MP_calcPixelCenterLight", 4);
    brightness(c, B, beyondCentre(B));
    grain(c, K, K >= 0.001f);
    return c.finish();
}

int MP_calcPixelStyleLomo(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                          MP_Params* params)
{
    using namespace photostyle;
    const float I = slider(params, 0), B = slider(params, 1), K = slider(params, 2);
    const float x = artframe::unit(params->p[3][0]), y = artframe::unit(params->p[3][1]);
    MP_StyleChain c(width, height, source, destination, params, MP_GetKernelBlocks(__func__), 7.0f);
    if (!c.ready())
        return c.result();
    MP_Params& w = c.record();
    sliders(w, {0.5f + 0.15f * I, 0.5f - 0.5f * I, 1.0f});
    w.p[3][0] = x;
    w.p[3][1] = y;
    c.step("MP_calcPixelCenterLight", 4);
    sliders(w, {0.5f - 0.05f * I, 0.5f + 0.25f * I, 0.5f});
    // The mask overwrites the centre that CenterLight read from block 3; Focus gets it again in
    // block 2.
    MP_StyleSetCurve(w, 3, M);
    c.step("MP_calcPixelBasicTools", 4);
    sliders(w, {0.1f, 0.75f});
    w.p[2][0] = x;
    w.p[2][1] = y;
    c.step("MP_calcPixelFocus", 3, 100.0f * I);
    sliders(w, {0.5f + 0.15f * I, 0.5f + 0.1f * I, 0.5f - 0.075f * I});
    c.step("MP_calcPixelGammaColor", 3);
    // Only the two dark knots move: at I = 1 they rise to 0.24 and 0.43, and from 0.6 upwards the
    // curve stays on y = x.
    toneCurve(c, {{0.0f, 0.2f + 0.04f * I, 0.4f + 0.03f * I, 0.6f, 0.8f, 1.0f}});
    brightness(c, B, beyondCentre(B));
    grain(c, K, K >= 0.001f);
    return c.finish();
}

int MP_calcPixelStyleDragan(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                            MP_Params* params)
{
    using namespace photostyle;
    const float I = slider(params, 0), B = slider(params, 1), D = slider(params, 2), Fc = slider(params, 3);
    MP_StyleChain c(width, height, source, destination, params, MP_GetKernelBlocks(__func__), 9.0f);
    if (!c.ready())
        return c.result();
    MP_Params& w = c.record();
    sliders(w, {0.3f * I, 1.0f - Fc});
    MP_StyleSetCurve(w, 2, M);
    c.step("MP_calcPixelBleachBypass", 3);
    localContrast(c, 0.1f, 0.25f - 0.125f * I, F, 50.0f);
    sliders(w, {0.1f, 0.1f * I + 0.5f * D, I});
    MP_StyleSetCurve(w, 3, F);
    c.step("MP_calcPixelEnhance", 4, 100.0f, 0.0f, 50.0f);
    localContrast(c, 0.3f, 0.5f * I + 0.25f, M, 150.0f);
    localContrast(c, 1.0f, 0.5f * I + 0.25f, M, 500.0f);
    sliders(w, {I});
    MP_StyleSetCurve(w, 1, F);
    c.step("MP_calcPixelSharpen", 2);
    // Sharpen, DeNoiseAverage and Sharpen share the values set above: a step writes only its layer
    // block and the one after it, here 2 and 3, so blocks 0 and 1 carry over. The denoise step
    // does not advance the progress base, so the second sharpening reports from the same base.
    c.step("MP_calcPixelDeNoiseAverage", 2, 100.0f, 0.0f, 0.0f, true, false);
    c.step("MP_calcPixelSharpen", 2);
    brightness(c, B);
    return c.finish();
}

int MP_calcPixelStyleLithPrint(int width, int height, unsigned short* source, unsigned short* destination, int,
                               int, MP_Params* params)
{
    using namespace photostyle;
    const float I = slider(params, 0), B = slider(params, 1), K = slider(params, 2);
    const Colour tint = colourOf(params, 3);
    MP_StyleChain c(width, height, source, destination, params, MP_GetKernelBlocks(__func__), 7.0f);
    if (!c.ready())
        return c.result();
    MP_Params& w = c.record();
    toneCurve(c, {{0.0f, 0.2f - 0.18f * I, 0.4f - 0.12f * I, 0.6f + 0.05f * I, 0.8f + 0.1f * I, 1.0f}});
    localContrast(c, 0.1f, 0.25f - 0.25f * I, M, 50.0f);
    localContrast(c, 1.0f, 0.5f * I + 0.25f, M, 500.0f);
    // The flat curve has to replace the local contrast radius that was left in block 0.
    MP_StyleSetCurve(w, 0, F);
    colour(w, 1, tint.rgb);
    c.step("MP_calcPixelSepia", 2);
    // Glow of 5777 K on the glow's 1000..14500 K scale.
    sliders(w, {0.15f, I, 0.353851854801178f});
    MP_StyleSetCurve(w, 3, {{0.0f, 0.04f, 0.1f, 0.6f, 0.8f, 1.0f}});
    // The base stays put after the glow, so the brightness step reports over the same share.
    c.step("MP_calcPixelImageBloom", 4, 100.0f, 0.0f, 75.0f, true, false);
    brightness(c, B);
    grain(c, K);
    return c.finish();
}

int MP_calcPixelStyleInfrared(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                              MP_Params* params)
{
    using namespace photostyle;
    const float I = slider(params, 0), B = slider(params, 1), K = slider(params, 2);
    MP_StyleChain c(width, height, source, destination, params, MP_GetKernelBlocks(__func__), 6.0f);
    if (!c.ready())
        return c.result();
    MP_Params& w = c.record();
    localContrast(c, 0.1f, 0.25f - 0.25f * I, F, 50.0f);
    brightness(c, B);
    // Two filter passes run one after the other, the second on the output of the first. Both fade
    // out with I, the first reaching a strength of 0.5 and the second 0.95.
    sliders(w, {0.0f, 0.5f * I, 0.0f});
    c.step("MP_calcPixelColorFilter", 3);
    // Hue 0.291 reads about -75 degrees: the foliage is bleached.
    sliders(w, {0.291f, 0.95f * I, 1.0f});
    c.step("MP_calcPixelColorFilter", 3);
    // Glow of 5700 K on the glow's 1000..14500 K scale.
    sliders(w, {0.1f, 0.3f * I, 0.348147988319397f});
    MP_StyleSetCurve(w, 3, {{0.0f, 0.6f, 1.0f, 1.0f, 0.6f, 0.0f}});
    c.step("MP_calcPixelImageBloom", 4, 100.0f, 0.0f, 50.0f, true, false);
    grain(c, K);
    return c.finish();
}

int MP_calcPixelStyleHighKey(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                             MP_Params* params)
{
    using namespace photostyle;
    // The block lookup goes by function name, so __func__ has to be evaluated here; inside
    // keyStyle() it would give that function's name instead.
    return photostyle::keyStyle(width, height, source, destination, params, MP_GetKernelBlocks(__func__), true);
}

int MP_calcPixelStyleLowKey(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                            MP_Params* params)
{
    using namespace photostyle;
    return photostyle::keyStyle(width, height, source, destination, params, MP_GetKernelBlocks(__func__), false);
}

int MP_calcPixelStyleCross(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                           MP_Params* params)
{
    using namespace photostyle;
    // Maps a slider of 0..1 to an offset of -0.5..0.5, with 0.5 giving 0.
    const float r = (2.0f * slider(params, 0) - 1.0f) * 0.5f;
    const float g = (2.0f * slider(params, 1) - 1.0f) * 0.5f;
    const float b = (2.0f * slider(params, 2) - 1.0f) * 0.5f;
    const float H = slider(params, 3), K = slider(params, 4), V = slider(params, 5);
    // Each channel's amount is its own offset less a quarter of the other two; a positive amount raises the
    // knots at 0.2 and 0.4 and lowers those at 0.6 and 0.8 (flatter mid-tones), a negative one the reverse.
    const float amounts[3] = {r - (g + b) * 0.25f, g - (b + r) * 0.25f, b - (g + r) * 0.25f};
    MP_StyleChain c(width, height, source, destination, params, MP_GetKernelBlocks(__func__), 4.0f);
    if (!c.ready())
        return c.result();
    MP_Params& w = c.record();
    for (int k = 0; k < 3; ++k) {
        const float d = amounts[k];
        // Blocks 0, 1 and 2 take the red, green and blue curve, which puts the layer control in
        // block 3.
        MP_StyleSetCurve(w, k, {{0.0f, 0.2f + 0.195f * d, 0.4f + 0.095f * d, 0.6f - 0.095f * d, 0.8f - 0.195f * d,
                                 1.0f}});
    }
    c.step("MP_calcPixelColorGradation", 3);
    brightness(c, H);
    grain(c, K);
    // One vignette value for the four borders.
    sliders(w, {0.75f, 0.05f, V, V, V, V});
    MP_StyleSetCurve(w, 6, F);
    c.step("MP_calcPixelSoftBorderlight", 7);
    return c.finish();
}

int MP_calcPixelAging(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                      MP_Params* params)
{
    using namespace photostyle;
    const float A = slider(params, 0), variation = slider(params, 1);
    // Read up front because block 2 of the working record becomes a driver value first and a layer
    // block afterwards.
    const Colour tone = colourOf(params, 2);
    MP_StyleChain c(width, height, source, destination, params, MP_GetKernelBlocks(__func__), 5.0f);
    if (!c.ready())
        return c.result();
    MP_Params& w = c.record();
    // Two grain layers whose random values both follow the one "Variation" slider.
    sliders(w, {0.13f * A, std::pow(variation, 0.81f), 0.5f * A + 0.5f});
    MP_StyleSetCurve(w, 3, M);
    c.step("MP_calcPixelFractalGrain", 4);
    sliders(w, {0.5f - 0.25f * A});
    MP_StyleSetCurve(w, 1, F);
    c.step("MP_calcPixelColorIntensity", 2);
    // The whole curve scales with A, so A = 0 makes it zero everywhere and A = 1 lets it fall from
    // 1 to 0.
    MP_StyleSetCurve(w, 0, {{A, 0.9f * A, 0.6f * A, 0.4f * A, 0.1f * A, 0.0f}});
    colour(w, 1, tone.rgb);
    c.step("MP_calcPixelSepia", 2);
    sliders(w, {0.5f, 0.5f - 0.2f * A, 0.5f});
    MP_StyleSetCurve(w, 3, F);
    c.step("MP_calcPixelBasicTools", 4);
    sliders(w, {0.11f * A, std::pow(1.0f - variation, 0.75f), 0.5f * A + 0.5f});
    // The mid-tone mask has to be written again: the steps with layer block 2 cleared block 3, and
    // BasicTools then got the flat mask there.
    MP_StyleSetCurve(w, 3, M);
    c.step("MP_calcPixelFractalGrain", 4);
    return c.finish();
}
