/*
 * Grades a colour lattice point by point, and hands the application of a lattice to an image over
 * to row bands. For the grading, the public routine checks its arguments, copies the values into a
 * shared block and starts one band per share of blue planes. A band turns the values into a bit
 * mask of active steps and runs the chain of steps on its points. The chain order is fixed, and
 * steps pass on a colour clamped to 0..1, while several weights come from the ungraded point
 * colour instead. Bands write separate output entries, so they need no locking.
 */
#include "engine/core/lattice.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/codes.h"
#include "engine/core/lut_bands.h"
#include "engine/core/mathutil.h"
#include "engine/core/settings/calc.h"
#include "platform/memory.h"

namespace lattice {

constexpr float kThird = 0.333333f;
constexpr float kChanged = 0.001f;  // a value further than this from neutral switches its step on

// Steps of the grading, one bit each; computed once per band from the values.
enum Step : uint32_t {
    // The entries up to kDarkBalance are masks, but kGroupFirst and kProtectFirst are bit
    // positions: shift 1 by them plus the index before testing. Six adjustments from bit 7 end at
    // bit 12, so a seventh would collide with the protections.
    kHueRanges = 1u << 0,
    kCompression = 1u << 1,
    kBrightness = 1u << 2,
    kContrast = 1u << 3,
    kSaturation = 1u << 4,
    kLevels = 1u << 5,
    kDarkBalance = 1u << 6,
    kGroupFirst = 7,  // bits 7..12: the six adjustments of the whole-image, shadow and highlight groups
    kProtectFirst = 13,  // bits 13..19: the seven protections
};
constexpr int kGroupAdjustments = 6;
constexpr int kProtections = 7;

// Read-only for the bands apart from the entries behind output. It lives on the stack of
// MP_calcLUTtoLUTCalc, which is valid because the band run is waited for.
struct GradingShared {
    int n;
    const float* input;
    float* output;
    float strength;
    float k[MP_LUT_GRADING_VALUES];
};

inline bool changed(float v, float neutral) { return std::fabs(v - neutral) > kChanged; }

// Adjustment 3 is the temperature, whose neutral point is not the middle of the slider.
float groupNeutral(int adjustment) { return adjustment == 3 ? MP_LUT_NEUTRAL_TEMPERATURE : 0.5f; }

// Turns the 58 values into the mask that gradePoint tests. k26 has no test here, because the
// colour model changes nothing while the hue ranges are neutral.
uint32_t stepsOf(const float* k)
{
    uint32_t steps = 0;
    for (int i = 27; i <= 50; ++i)
        if (changed(k[i], 0.5f))
            steps |= kHueRanges;
    if (changed(k[3], 0.0f))
        steps |= kCompression;
    if (changed(k[0], 0.5f))
        steps |= kBrightness;
    if (changed(k[1], 0.5f))
        steps |= kContrast;
    if (changed(k[2], 0.5f))
        steps |= kSaturation;
    if (changed(k[4], 1.0f) || changed(k[5], 0.0f))
        steps |= kLevels;
    if (changed(k[6], 0.5f) || changed(k[7], 0.5f))
        steps |= kDarkBalance;
    // One bit covers an adjustment in all three groups; a group whose own value is neutral runs it with
    // no effect.
    for (int j = 0; j < kGroupAdjustments; ++j)
        if (changed(k[8 + j], groupNeutral(j)) || changed(k[14 + j], groupNeutral(j)) ||
            changed(k[20 + j], groupNeutral(j)))
            steps |= 1u << (kGroupFirst + j);
    for (int j = 0; j < kProtections; ++j)
        if (changed(k[51 + j], 0.0f))
            steps |= 1u << (kProtectFirst + j);
    return steps;
}

// Keeps the working colour in 0..1 between steps. Later steps take roots and fractional powers,
// which give NaN for a negative base.
inline void clamp3(float* c)
{
    for (int i = 0; i < 3; ++i)
        c[i] = MP_clamp(c[i], 0.0f, 1.0f);
}

inline float mean3(const float* c) { return (c[0] + c[1] + c[2]) * kThird; }

// Hue brought into [0, 1) turns (the colour conversions leave their outputs unwritten for 1).
inline float wrapTurns(float h)
{
    // floor also handles negative turns: -0.25 becomes 0.75. A tiny negative h can round up to
    // exactly 1, and NaN fails the >= 0 test; both give 0.
    h -= std::floor(h);
    return h >= 1.0f || !(h >= 0.0f) ? 0.0f : h;
}

inline float wrapDegrees(float d)
{
    // fmod keeps the sign of d, so -30 stays -30 and needs the added 360 to become 330. That
    // addition can round to 360, hence the last check.
    d = std::fmod(d, 360.0f);
    if (d < 0.0f)
        d += 360.0f;
    return d >= 360.0f ? 0.0f : d;
}

// ---- Hue ranges

struct HueRange {
    int first;  // index of the hue-shift value; saturation, lightness and contrast follow
    float weight;
};

// The ranges whose window holds the hue d (degrees), with their weights, in the fixed order.
int rangesAt(float d, HueRange* out)
{
    // Neighbouring windows overlap so that ranges blend into each other; at most two hold the same
    // hue. Hue 100 gives yellow 1 - 35/45 = 0.22 and green 1 - 15/55 = 0.73. Red needs two
    // branches because its window wraps around 0.
    int count = 0;
    if (d >= 330.0f)
        out[count++] = {27, 1.0f - (360.0f - d) / 30.0f};
    else if (d < 30.0f)
        out[count++] = {27, 1.0f - d / 30.0f};
    if (d >= 20.0f && d < 110.0f)
        out[count++] = {31, 1.0f - std::fabs(65.0f - d) / 45.0f};
    if (d >= 60.0f && d < 170.0f)
        out[count++] = {35, 1.0f - std::fabs(115.0f - d) / 55.0f};
    if (d >= 130.0f && d < 230.0f)
        out[count++] = {39, 1.0f - std::fabs(180.0f - d) / 50.0f};
    if (d >= 170.0f && d < 270.0f)
        out[count++] = {43, 1.0f - std::fabs(220.0f - d) / 50.0f};
    if (d >= 230.0f && d < 350.0f)
        out[count++] = {47, 1.0f - std::fabs(290.0f - d) / 60.0f};
    return count;
}

// Hue ranges work on the squared colour (a gamma of 2 that spreads the dark colours) and take the square
// root of the result.
void hueRanges(float* c, const float* k)
{
    // In HSV mode the variable L below holds the value V, so lightness and contrast then act on V.
    const bool hsv = static_cast<int>(k[26]) == 1;
    float h0, s0, v0;
    MP_RGBtoHSV(c[0] * c[0], c[1] * c[1], c[2] * c[2], &h0, &s0, &v0);
    HueRange ranges[6];
    // The ranges are picked once from the incoming hue. The loop then works on the colour left by
    // the previous range, so a hue shift by the first does not change which ranges follow or their
    // weights.
    const int count = rangesAt(h0 * 360.0f, ranges);
    for (int i = 0; i < count; ++i) {
        const float* v = k + ranges[i].first;  // hue, saturation, lightness, contrast
        const float sq[3] = {c[0] * c[0], c[1] * c[1], c[2] * c[2]};
        float H, S, L;
        if (hsv)
            MP_RGBtoHSV(sq[0], sq[1], sq[2], &H, &S, &L);
        else
            MP_RGBtoHSL(sq[0], sq[1], sq[2], &H, &S, &L);
        // q is 1 for a fully saturated colour at L = 0.5 and falls to 0 for greys, black and L =
        // 1. It fades the saturation, lightness and contrast changes, but not the hue shift.
        const float q = std::sqrt((1.0f - std::fabs(L - 0.5f) * 2.0f) * S);
        const float hue = wrapDegrees(H * 360.0f + (v[0] - 0.5f) * 360.0f);
        // Contrast 0.5 reproduces S and saturation 0.5 adds nothing, so neutral values cancel out.
        // With q = 1, S = 0.6 and contrast 0.75 the result is 0.1 x 2 x 0.75 + 0.5 = 0.65.
        const float S2 = MP_clamp(((S - 0.5f) * 2.0f * v[3] + 0.5f) * q + (1.0f - q) * S + (v[1] - 0.5f) * 1.5f * q,
                                  0.0f, 1.0f);
        const float L2 = MP_clamp(((L - 0.5f) * 2.0f * v[3] + 0.5f) * q + (1.0f - q) * L + (v[2] - 0.5f) * 1.5f * q,
                                  0.0f, 1.0f);
        // Preset to the unchanged squared colour, so a conversion that writes no output leaves the
        // colour as it was.
        float rgb[3] = {sq[0], sq[1], sq[2]};
        if (hsv)
            MP_HSVtoRGB(wrapTurns(hue / 360.0f), S2, L2, &rgb[0], &rgb[1], &rgb[2]);
        else
            MP_HSLtoRGB(wrapTurns(hue / 360.0f), S2, L2, &rgb[0], &rgb[1], &rgb[2]);
        // The root widens the effect towards the window edges: a weight of 0.25 mixes in half of
        // the new colour.
        const float w = std::sqrt(MP_clamp(ranges[i].weight, 0.0f, 1.0f));
        for (int ch = 0; ch < 3; ++ch)
            c[ch] = w * std::sqrt(MP_clamp(rgb[ch], 0.0f, 1.0f)) + (1.0f - w) * c[ch];
        clamp3(c);
    }
}

// ---- The six adjustments of a group

void powers(float* c, float er, float eg, float eb)
{
    // On 0..1 channels a power keeps 0 and 1 fixed; an exponent below 1 brightens what lies
    // between, one above 1 darkens it.
    c[0] = std::pow(c[0], er);
    c[1] = std::pow(c[1], eg);
    c[2] = std::pow(c[2], eb);
}

// Temperature T: below the neutral value the red and green channels lose and blue gains (cooler in the
// exponent sense: powers above 1 darken), above it the reverse.
void temperature(float* c, float T)
{
    constexpr float N = MP_LUT_NEUTRAL_TEMPERATURE;
    if (T <= N) {
        // e runs from 0 at the neutral value to 1 at the slider's end. The divisor in the other
        // branch is 1 - N, so T = 1 gives the exponents 0.3, 0.88 and 1.6.
        const float e = (N - T) / N;
        powers(c, 1.0f + 0.4f * e, 1.0f + 0.05f * e, 1.0f - 0.3f * e);
    } else {
        const float e = (T - N) / 0.64614815f;
        powers(c, 1.0f - 0.7f * e, 1.0f - 0.12f * e, 1.0f + 0.6f * e);
    }
}

void rotateHue(float* c, float value, bool painter)
{
    float H, S, L;
    MP_RGBtoHSL(c[0], c[1], c[2], &H, &S, &L);
    float turns;
    if (painter) {
        // The offset is added on the painter's wheel and the result mapped back, so equal slider
        // moves are equal angles there and not on the RGB wheel. A value of 0.75 turns by 90
        // degrees.
        const float ryb = wrapDegrees(MP_hueRGBtoRYB(H * 360.0f) + (value - 0.5f) * 360.0f);
        turns = MP_hueRYBtoRGB(ryb) / 360.0f;
    } else {
        turns = H + (value - 0.5f);
    }
    MP_HSLtoRGB(wrapTurns(turns), S, L, &c[0], &c[1], &c[2]);
}

// Adjustment j (0 red, 1 green, 2 blue balance, 3 temperature, 4 hue rotation, 5 painter's hue rotation)
// with value v, applied to c.
void adjust(int j, float v, float* c)
{
    // At v = 0.5 the balance exponents are all 1, which changes nothing. Red at v = 1 gives 0.5,
    // 1.5, 1.5: red is lifted while green and blue are lowered.
    switch (j) {
    case 0: powers(c, 1.5f - v, v + 0.5f, v + 0.5f); break;
    case 1: powers(c, v + 0.5f, 1.5f - v, v + 0.5f); break;
    case 2: powers(c, v + 0.5f, v + 0.5f, 1.5f - v); break;
    case 3: temperature(c, v); break;
    case 4: rotateHue(c, v, false); break;
    case 5: rotateHue(c, v, true); break;
    }
    clamp3(c);
}

// keep is the share of the old colour that stays, not the strength of the adjustment.
inline void mix(float* c, const float* fresh, float keep)
{
    for (int i = 0; i < 3; ++i)
        c[i] = fresh[i] * (1.0f - keep) + c[i] * keep;
    clamp3(c);
}

// Group 0 whole image (k8..k13), 1 shadows (k14..k19), 2 highlights (k20..k25). Shadows and highlights
// fade the adjustment in by the mean of the current colour.
void group(int g, uint32_t steps, const float* k, float* c)
{
    for (int j = 0; j < kGroupAdjustments; ++j) {
        if (!(steps & (1u << (kGroupFirst + j))))
            continue;
        const float v = k[8 + 6 * g + j];
        // Measured again for each adjustment, so an earlier one that brightens the colour weakens
        // the next shadow adjustment.
        const float m = mean3(c);
        float fresh[3] = {c[0], c[1], c[2]};
        if (g == 0) {
            adjust(j, v, c);
        } else if (g == 1) {
            const float limit = j < 4 ? 0.65f : 0.6f;
            if (m < limit) {
                adjust(j, v, fresh);
                // Black takes the full adjustment and the effect ends smoothly at the limit. A
                // mean of 0.325 under the limit 0.65 gives r = 0.5, so a quarter of the old colour
                // is kept.
                const float r = m / limit;
                mix(c, fresh, r * r);
            }
        } else if (m > 0.35f) {
            adjust(j, v, fresh);
            // Mirrors the shadows: a mean of 0.35 keeps everything, 0.675 keeps a quarter, and
            // white takes practically the full adjustment.
            const float r = 1.0f - (m - 0.35f) / 0.65f;
            mix(c, fresh, r * r);
        }
    }
}

// ---- Protections: pull the graded colour back to the point colour o

float protectionWeight(int j, float v, float H0, float S0, float V0)
{
    switch (j) {
    case 0: return V0 * v;
    case 1: return (1.0f - std::fabs(V0 - 0.5f) * 2.0f) * v;
    case 2: return (1.0f - V0) * v;
    case 3: return S0 * v;
    case 4: return MP_calcSkinWeight(H0, S0, V0, v) * v;
    case 5:
        // H0 is in turns: the window is centred on about 216 degrees and reaches about 43 degrees
        // to either side.
        if (H0 < 0.599f - 0.119f || H0 > 0.599f + 0.119f)
            return 0.0f;
        return std::sqrt(MP_fmax(0.0f, (1.0f - std::fabs(0.599f - H0) / 0.119f) * S0)) * v;
    case 6: {
        const float deg = H0 * 360.0f;
        if (!(deg > 50.0f && deg < 170.0f))
            return 0.0f;
        // The fourth root keeps the weight high over most of the window: a product of 0.0625 still
        // gives 0.5.
        return std::sqrt(std::sqrt(MP_fmax(0.0f, (1.0f - std::fabs(110.0f - deg) / 60.0f) * S0))) * v;
    }
    }
    return 0.0f;
}

// The grading of one lattice point: o its point colour, in its input entry, out its output entry.
void gradePoint(const float* o, const float* in, float* out, float s, uint32_t steps, const float* k)
{
    float H0 = 0.0f, S0 = 0.0f, V0 = 0.0f;
    // A step that reads H0, S0 or V0 must have its bit in this mask, otherwise it sees zeros
    // whenever no other listed step is active.
    constexpr uint32_t kNeedsHSV = kBrightness | kContrast | kDarkBalance | (((1u << kProtections) - 1) << kProtectFirst);
    if (steps & kNeedsHSV)
        MP_RGBtoHSV(o[0], o[1], o[2], &H0, &S0, &V0);

    float c[3];
    // Mixed as (1 - s) o + s x, which gives x exactly at s = 1 (a grey entry stays grey) and o at s = 0.
    for (int i = 0; i < 3; ++i)
        c[i] = (1.0f - s) * o[i] + s * in[i];
    clamp3(c);

    if (steps & kHueRanges)
        hueRanges(c, k);
    if (steps & kCompression) {
        // The weight peaks at a middle mean and vanishes at black and white. With k3 = 1, a grey
        // of 0.25 has w = 0.5 and moves halfway to middle grey, to 0.375.
        const float w = 1.0f - std::fabs(0.5f - mean3(c)) * 2.0f;
        float H, S, L;
        MP_RGBtoHSL(c[0], c[1], c[2], &H, &S, &L);
        const float L2 = MP_clamp(((1.0f - k[3]) * L + k[3] * 0.5f) * w + (1.0f - w) * L, 0.0f, 1.0f);
        MP_HSLtoRGB(H, S, L2, &c[0], &c[1], &c[2]);
        clamp3(c);
    }
    if (steps & kBrightness) {
        if (2.0f * k[0] > 1.0f) {
            // Brightening mixes towards white in proportion to the point's own value, by at most
            // 0.75, so black points stay black.
            const float u = (2.0f * k[0] - 1.0f) * 0.75f * V0;
            for (float& ch : c)
                ch = (1.0f - u) * ch + u;
        } else {
            // Darkening spares bright points: at k0 = 0.25 a point with V0 = 1 is unchanged, while
            // the factor approaches 0.5 as V0 nears 0.
            const float u = 1.0f - (1.0f - V0 * V0) * (1.0f - 2.0f * k[0]);
            for (float& ch : c)
                ch = u * ch;
        }
        clamp3(c);
    }
    if (steps & kContrast) {
        // Spreads channels around 0.5, strongest for points of middle value: with V0 = 0.5 and k1
        // = 1, u is 1 and 0.6 becomes 0.7. k1 below 0.5 makes u negative and flattens.
        const float u = std::sqrt(MP_fmax(0.0f, 1.0f - std::fabs(V0 - 0.5f) * 2.0f)) * (2.0f * k[1] - 1.0f);
        for (float& ch : c)
            ch = (ch - 0.5f) * u + ch;
        clamp3(c);
    }
    if (steps & kSaturation) {
        // Distances from the mean are scaled: 0 gives grey. The power makes the upper half
        // steeper, up to about 5.7 at k2 = 1.
        float f = 2.0f * k[2];
        if (f > 1.0f)
            f = std::pow(f, 2.5f);
        const float m = mean3(c);
        for (float& ch : c)
            ch = (ch - m) * f + m;
        clamp3(c);
    }
    if (steps & kLevels) {
        // For values in 0..1, v stays at or below 0.4999 and top at or above 0.5001, so top - v
        // cannot reach zero. The floor on w likewise keeps the division by w defined for black.
        const float v = MP_fmax(k[5] * 0.4999f, 0.001f);
        const float w = MP_fmax(mean3(c), 0.001f);
        const float A = 1.0f - std::fabs(w - 0.5f) * 2.0f;
        const float top = MP_fmin(k[4] * 0.4999f + 0.5001f, 1.0f);
        const float g = (w - v) / (top - v);
        for (float& ch : c)
            ch = A * ch * g / w + (1.0f - A) * ch;
        clamp3(c);
    }
    if (steps & kDarkBalance) {
        // The first weight is largest at black; the second is 0 at both ends and peaks at V0 = 2/3
        // with about 0.15.
        const float weights[2] = {(1.0f - V0) * (1.0f - V0), V0 * V0 * (1.0f - V0)};
        for (int i = 0; i < 2; ++i) {
            const float v = weights[i];
            // The gain runs from -0.5 through 1 at the neutral 0.5 to 2.5; the clamp after the
            // loop catches negative results.
            const float gain = (k[6 + i] - 0.5f) * 3.0f + 1.0f;
            for (float& ch : c)
                ch = v * ch * gain + (1.0f - v) * ch;
            clamp3(c);
        }
    }
    for (int g = 0; g < 3; ++g)
        group(g, steps, k, c);
    for (int j = 0; j < kProtections; ++j) {
        if (!(steps & (1u << (kProtectFirst + j))))
            continue;
        // Protections act one after another on the remaining difference: two weights of 0.5 leave
        // a quarter of the grading.
        const float w = protectionWeight(j, k[51 + j], H0, S0, V0);
        for (int i = 0; i < 3; ++i)
            c[i] = w * o[i] + (1.0f - w) * c[i];
        clamp3(c);
    }
    for (int i = 0; i < 3; ++i)
        out[i] = MP_clamp((1.0f - s) * o[i] + s * c[i], 0.0f, 1.0f);
}

}  // namespace lattice

// The zero result doubles as the size check of the other routines here, so a change of the limits
// needs no edit elsewhere in them.
int64_t MP_LUTLatticeFloats(int n)
{
    if (n < MP_LUT_MIN_SIZE || n > MP_LUT_MAX_SIZE)
        return 0;
    return int64_t(3) * n * n * n;
}

float* MP_AllocLUTLattice(int n)
{
    const int64_t floats = MP_LUTLatticeFloats(n);
    if (floats == 0)
        return nullptr;
    return static_cast<float*>(platform::allocLarge(static_cast<uint64_t>(floats) * sizeof(float)));
}

// Pairs with the platform allocation above; a lattice must not go to free or delete.
void MP_FreeLUTLattice(float* lattice) { platform::freeLarge(lattice); }

int MP_calcLUTtoImage(int width, int height, int n, const float* lattice, int layer, uint16_t* image)
{
    if (!image || !lattice)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0 || MP_LUTLatticeFloats(n) == 0)
        return MP_NORESOLUTION;
    const double stamp = MP_GetTimeStamp();
    MP_LUTBandShared shared{width, height, n, lattice, layer, image};
    TaskFuncParams tmpl{};
    tmpl.shared = &shared;
    // Working in place is possible because a pixel's result depends on that pixel and the lattice
    // alone, and bands own separate rows.
    MP_MT_RunBands(layer > 0 ? MP_calcLUTBlendBand : MP_calcLUTBand, tmpl, height, MP_UI_GetThreadCount());
    if (MP_UI_GetVerbose())
        std::printf("%11.4f ms MP_calcLUTtoImage \r\n", MP_GetElapsedTime(stamp));
    return MP_SUCCESS;
}

void MP_setLUTGradingNeutral(float* k)
{
    if (!k)
        return;
    // The common value goes in first and the exceptions overwrite it, so the fill must stay ahead
    // of the lines below.
    std::fill(k, k + MP_LUT_GRADING_VALUES, 0.5f);
    k[3] = 0.0f;
    k[4] = 1.0f;
    k[5] = 0.0f;
    // Adjustment 3 of the three groups, at 8 + 3, 14 + 3 and 20 + 3.
    k[11] = k[17] = k[23] = MP_LUT_NEUTRAL_TEMPERATURE;
    k[26] = 1.0f;
    std::fill(k + 51, k + 58, 0.0f);
}

void MP_calcLUTtoLUTCalcBand(TaskFuncParams t)
{
    using namespace lattice;
    const auto* s = static_cast<const GradingShared*>(t.shared);
    const int n = s->n;
    const uint32_t steps = stepsOf(s->k);
    // The root is taken because gradePoint applies it twice; a negative strength counts as 0.
    const float sq = std::sqrt(MP_fmax(s->strength, 0.0f));
    // At least 1, since sizes below 2 are refused before the bands start; the coordinates below
    // divide by it.
    const float last = static_cast<float>(n - 1);
    for (int b = t.first_row; b < t.end_row; ++b) {
        for (int g = 0; g < n; ++g) {
            // Float offset of the row's first entry, computed in size_t. For n = 33, b = 1, g = 2
            // it is 3 x (1089 + 66) = 3465.
            const size_t rowAt = 3 * (static_cast<size_t>(b) * n * n + static_cast<size_t>(g) * n);
            for (int r = 0; r < n; ++r) {
                const float o[3] = {static_cast<float>(r) / last, static_cast<float>(g) / last,
                                    static_cast<float>(b) / last};
                gradePoint(o, s->input + rowAt + 3 * r, s->output + rowAt + 3 * r, sq, steps, s->k);
            }
        }
    }
}

int MP_calcLUTtoLUTCalc(int n, const float* input, float* output, float strength, const float* k)
{
    using namespace lattice;
    if (!input || !output || !k)
        return MP_ZEROPOINTER;
    if (MP_LUTLatticeFloats(n) == 0)
        return MP_NORESOLUTION;
    const double stamp = MP_GetTimeStamp();
    GradingShared shared{};
    shared.n = n;
    shared.input = input;
    shared.output = output;
    shared.strength = strength;
    // Bands read this copy, so the caller's array is not touched after this point.
    std::copy(k, k + MP_LUT_GRADING_VALUES, shared.k);
    TaskFuncParams tmpl{};
    tmpl.shared = &shared;
    // Splits n blue planes, not image rows: first_row and end_row are plane indices in this
    // worker.
    MP_MT_RunBands(MP_calcLUTtoLUTCalcBand, tmpl, n, MP_UI_GetThreadCount());
    if (MP_UI_GetVerbose())
        std::printf("%11.4f ms MP_calcLUTtoLUTCalc \r\n", MP_GetElapsedTime(stamp));
    return MP_SUCCESS;
}
