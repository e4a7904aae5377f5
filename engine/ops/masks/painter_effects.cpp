// The fifteen effect steps of the selective painter. Each launcher runs one band worker (or its smart
// variant) over the work rectangle; the worker weights its effect by the slot's mask, read through the
// column and row maps, and its intensity. Blends, colour intensity and contrast are 14-bit integer
// fixed point; the tone steps work in single precision with one table lookup (the fourth root for
// Expose).

#include <algorithm>
#include <cmath>

#include "engine/core/settings/calc.h"
#include "engine/core/tables.h"
#include "engine/ops/masks/painter.h"

namespace sp_effects {

// Rewrites the work rectangle of the result image in place, one RGB triple at a time. launch
// checks its arguments, turns the slot's intensity into a 14-bit factor and packs everything into
// one EffectState; effectBand walks its rows and finds the mask value of each pixel; effectPixel
// holds the arithmetic, picked at compile time by Step and Smart. As each step reads what the
// result already holds, steps accumulate and the order of the launcher calls matters. Bands share
// the state read-only and write only to their own rows, so their row ranges must not overlap.
constexpr float q = 1.0f / 65535.0f;

// Shared by the bands of one launch. It owns none of the buffers, so they must outlive the run.
// Image coordinates index result, unprocessed and both maps; the maps give the mask column and
// row.
struct EffectState {
    const uint16_t* mask;
    int maskWidth;
    int width;
    int height;
    int left;
    int right;
    const int* columnMap;
    const int* rowMap;
    uint16_t* result;
    const uint16_t* unprocessed;
    // The layout depends on the step: Blur reads three samples per pixel, while Sharpen and the
    // local-mean steps read one. A buffer of the wrong kind would be indexed wrongly without any
    // error.
    const uint16_t* scratch;  // blurred copy (RGB48) or luminance map
    int k;                    // 14-bit intensity
};

// Clamps before the cast, since converting an out-of-range float to an integer is undefined. The
// fraction is cut off, not rounded: 0.5 gives 32767.
inline uint16_t toSample(float y) { return static_cast<uint16_t>(static_cast<int>(std::clamp(y, 0.0f, 1.0f) * 65535.0f)); }

inline int clamp16(int v) { return std::clamp(v, 0, 65535); }

// Saturation (max - min) / max of the normalised channels.
inline float saturationOf(const uint16_t* p)
{
    const float r = p[0] * q, g = p[1] * q, b = p[2] * q;
    const float mx = std::max({r, g, b}), mn = std::min({r, g, b});
    // The tiny term keeps black from dividing zero by zero; its saturation comes out as 0.
    return (mx - mn) / (mx + 1e-20f);
}

// m is the 16-bit mask value and p points at the pixel inside result. Since p is overwritten
// channel by channel, any mean, luminance or saturation has to be taken before the loop that
// writes.
template <int Step, bool Smart>
inline void effectPixel(const EffectState& s, int x, int y, int m, uint16_t* p)
{
    // With m at 65535 and k at 16384 the product is 1073725440, which still fits a signed int. The
    // shift then gives 16383, so w never quite reaches 16384, the value that stands for one in the
    // blends.
    const int w = (m * s.k) >> 16;
    // The same product with two more bits kept, as a float from 0 to 1: full mask and full
    // intensity give 65535 * q, or 1.
    const float t = static_cast<float>((m * s.k) >> 14) * q;
    const size_t at = (size_t(y) * s.width + x) * 3;
    if constexpr (Step == MP_SP_ORIGINALBLEND) {
        if (w == 0)
            return;
        const uint16_t* o = s.unprocessed + at;
        for (int c = 0; c < 3; ++c)
            p[c] = static_cast<uint16_t>((o[c] * w + p[c] * (16384 - w)) >> 14);
    } else if constexpr (Step == MP_SP_EFFECTBLEND) {
        // 16383 is the largest weight that can occur, so it counts as full effect and the pixel
        // stays exactly as it is.
        if (w >= 16383)
            return;
        const uint16_t* o = s.unprocessed + at;
        for (int c = 0; c < 3; ++c)
            p[c] = static_cast<uint16_t>((p[c] * w + o[c] * (16384 - w)) >> 14);
    } else if constexpr (Step == MP_SP_BLUR) {
        const uint16_t* b = s.scratch + at;
        for (int c = 0; c < 3; ++c)
            p[c] = static_cast<uint16_t>((b[c] * w + p[c] * (16384 - w)) >> 14);
    } else if constexpr (Step == MP_SP_COLORINTENSITY) {
        const int mean = (p[0] + p[1] + p[2]) / 3;
        if constexpr (Smart) {
            // Falls from 255 for grey to 0 for a fully saturated pixel. The boost below is
            // multiplied by v * 2 / 256, so weakly coloured pixels get nearly the plain doubled
            // gain and pure colours get none.
            const int v = 255 - static_cast<int>(saturationOf(p) * 255.0f);
            for (int c = 0; c < 3; ++c)
                p[c] = static_cast<uint16_t>(clamp16(p[c] + ((((w * (p[c] - mean)) >> 14) * v * 2) >> 8)));
        } else {
            for (int c = 0; c < 3; ++c)
                p[c] = static_cast<uint16_t>(clamp16(p[c] + 2 * ((w * (p[c] - mean)) >> 14)));
        }
    } else if constexpr (Step == MP_SP_COLORINTENSITY_NEG) {
        const int mean = (p[0] + p[1] + p[2]) / 3;
        if constexpr (Smart) {
            // Squaring softens low weights: a half weight of 8192 becomes 4096, a quarter.
            const int w2 = (w * w) >> 14;
            const int ws = (w2 * static_cast<int>(saturationOf(p) * 255.0f)) >> 8;
            for (int c = 0; c < 3; ++c) {
                // Two pulls towards the mean in a row: the first by the squared weight alone, the
                // second by that weight scaled with saturation, so strong colours lose more than
                // pale ones.
                const int c1 = (mean * w2 + (16384 - w2) * p[c]) >> 14;
                p[c] = static_cast<uint16_t>((mean * ws + (16384 - ws) * c1) >> 14);
            }
        } else {
            for (int c = 0; c < 3; ++c)
                p[c] = static_cast<uint16_t>(((16384 - w) * p[c] + mean * w) >> 14);
        }
    } else if constexpr (Step == MP_SP_COLORSHIFT) {
        // The pixel takes the unprocessed colour at its own brightness.
        if (w == 0)
            return;
        const uint16_t* o = s.unprocessed + at;
        // Brings the 14-bit weight to about 0 to 1: 4 * 16383 is 65532, giving 0.99995.
        const float ow = static_cast<float>(4 * w) * q;
        const float sum = static_cast<float>(p[0] + p[1] + p[2]) + 0.001f;
        const float sum0 = static_cast<float>(o[0] + o[1] + o[2]) + 0.001f;
        // sum / sum0 scales the unprocessed colour to the current channel sum, and ow is folded in
        // so that the loop needs one multiplication. The 0.001 in both sums avoids a division by
        // zero on black.
        const float f = sum / sum0 * ow;
        for (int c = 0; c < 3; ++c)
            p[c] = static_cast<uint16_t>(std::min(65535.0f, (1.0f - ow) * p[c] + f * o[c]));
    } else if constexpr (Step == MP_SP_REDEYES) {
        const float r = p[0] * q, h = p[1] * q + p[2] * q;
        float d = h * 0.5f;
        if (d <= 0.0f)
            d = 0.001f;
        // Red against the mean of green and blue. Above about 0.5 red is blended towards that
        // mean, entirely so from a ratio of about 1.83. A neutral pixel has ratio 1 and a blend of
        // 0.375, but its red already equals the mean, so it does not change.
        const float ratio = r / d;
        float r1 = r;
        if (ratio > 0.5000001f) {
            const float o = std::min(1.0f, (ratio - 0.5000001f) * 0.75f);
            r1 = (1.0f - o) * r + h * o * 0.5f;
        }
        r1 = std::clamp(r1, 0.0f, 1.0f);
        p[0] = static_cast<uint16_t>((static_cast<int>(r1 * 65535.0f) * w + static_cast<int>(r * 65535.0f) * (16384 - w)) >>
                                     14);
    } else if constexpr (Step == MP_SP_EXPOSE || Step == MP_SP_EXPOSE_NEG) {
        float pr = 1.0f;
        if constexpr (Smart) {
            // Taken once, before any channel is rewritten, so all three share one protection
            // factor. At L = 0.5 Expose keeps 0.625 of its change; at L = 0.25 Expose_Neg keeps
            // 0.375.
            const float L = (p[0] * q + p[1] * q + p[2] * q) * 0.333333f;
            // Expose protects the highlights, Expose_Neg the shadows.
            pr = Step == MP_SP_EXPOSE ? 1.0f - (L * L + L) * 0.5f : (std::sqrt(L) + L) * 0.5f;
        }
        for (int c = 0; c < 3; ++c) {
            const float xv = p[c] * q;
            float z;
            if constexpr (Step == MP_SP_EXPOSE) {
                // The offset makes black look up entry 65 instead of 0, while white lands at the
                // top end of a 16-bit index.
                z = MP_root4_table[static_cast<int>((xv * 0.999f + 0.001f) * 65535.0f)];
            } else {
                // Squared twice, this is the fourth power, the counterpart of the root above: 0.5
                // becomes about 0.062.
                const float sq = (0.999f * xv) * (0.999f * xv);
                z = sq * sq;
            }
            float yv = t * z + (1.0f - t) * xv;
            if constexpr (Smart)
                yv = yv * pr + (1.0f - pr) * xv;
            p[c] = toSample(yv);
        }
    } else if constexpr (Step == MP_SP_CONTRAST || Step == MP_SP_CONTRAST_NEG) {
        // A slope around the pivot 32767: from 1 up to almost 2 for Contrast, from 1 down to
        // almost 0 for Contrast_Neg, where full weight leaves nearly flat grey.
        const int gain = Step == MP_SP_CONTRAST ? w + 16384 : 16384 - w;
        if constexpr (Smart) {
            // Full effect at mid grey, none at black and white.
            const int Y = (p[0] + 2 * p[1] + p[2]) >> 2;
            const int o = std::abs(32767 - Y);
            // mid and o always add up to 32767, which keeps the weighted sum below within a signed
            // int even for samples of 65535.
            const int mid = 32767 - o;
            for (int c = 0; c < 3; ++c) {
                const int c1 = clamp16((((p[c] - 32767) * gain) >> 14) + 32767);
                p[c] = static_cast<uint16_t>((mid * c1 + o * p[c]) >> 15);
            }
        } else {
            for (int c = 0; c < 3; ++c)
                p[c] = static_cast<uint16_t>(clamp16((((p[c] - 32767) * gain) >> 14) + 32767));
        }
    } else if constexpr (Step == MP_SP_SHARPEN) {
        const int W = s.width, H = s.height;
        const int c0 = s.scratch[size_t(y) * W + x];
        int mx = 0, mn = 65535;
        for (int dy = -1; dy <= 1; ++dy) {
            // Neighbours outside the image repeat the edge pixel. The clamp uses the image size,
            // not the work rectangle, so pixels at the rectangle's border still see their real
            // neighbours. Reading scratch rather than result keeps rows already rewritten by other
            // bands out of the comparison.
            const uint16_t* row = s.scratch + size_t(std::clamp(y + dy, 0, H - 1)) * W;
            for (int dx = -1; dx <= 1; ++dx) {
                const int v = row[std::clamp(x + dx, 0, W - 1)];
                mx = std::max(mx, v);
                mn = std::min(mn, v);
            }
        }
        float F = 1.0f;
        const bool flat = mx - mn <= 0;
        if (!flat) {
            if (c0 == 0) {
                // The gain divides by the centre luminance: a black centre in a varied neighbourhood ends
                // black.
                p[0] = p[1] = p[2] = 0;
                return;
            }
            // Strength grows with the local range and reaches its cap of 1.5 at a range of about
            // 3277, so faint variation is sharpened only slightly.
            const float K = std::min(1.5f, static_cast<float>(mx - mn) * 0.00045777066f);
            // Stretches the centre away from the middle of its neighbourhood. With mn 20000 and mx
            // 40000, a centre of 40000 gets a gain of about 1.15 and one of 20000 about 0.77.
            const float gain = static_cast<float>(c0 - (mn >> 1)) /
                               (static_cast<float>(c0) * q * static_cast<float>((mx >> 1) - (mn >> 1) + 32768));
            F = (1.0f - t) + t * ((1.0f - K) + K * gain);
        }
        for (int c = 0; c < 3; ++c) {
            const float cn = p[c] * q;
            float yv = cn;
            if (!flat) {
                yv = cn * F;
                // Extends the change by half again. Together with K this can push a dark pixel
                // below zero, which the clamp that follows catches.
                yv = yv + 0.5f * (yv - cn);
            }
            yv = std::clamp(yv, 0.0f, 1.0f);
            if constexpr (Smart) {
                const float d = yv - cn;
                // Shrinks large changes more than small ones: a change of 0.25 is halved, one of
                // 0.01 keeps nine tenths.
                yv = yv - std::sqrt(std::fabs(d)) * d;
            }
            p[c] = toSample(yv);
        }
    } else {
        // Beauty, Details, Details_Neg: brightness pulled towards (or pushed away from) the local mean.
        const float lum = s.scratch[size_t(y) * s.width + x];
        float cn[3];
        for (int c = 0; c < 3; ++c)
            cn[c] = std::max(p[c] * q, q);
        // Inverse of the local luminance; u * L is therefore the pixel's brightness relative to
        // its surroundings, above 1 when it is the brighter. The 0.001 bounds it where the
        // surroundings are black.
        const float u = 1.0f / (lum * q + 0.001f);
        float L, F;
        if constexpr (Step == MP_SP_DETAILS) {
            L = (cn[0] + cn[1] + cn[2]) * 0.33333f;
            const float A = (1.0f - t) + u * L * t;
            // Applies the relative brightness a second time to the already scaled value. At t = 1
            // the result is the cube of u * L, so differences from the surroundings grow quickly.
            const float A2 = A * ((1.0f - t) + A * L * u * t);
            const float v = std::min(A2 * L, 1.0f);
            // The further the new brightness v lies from L, the smaller P gets, which holds back
            // large jumps. The parabola o then fades the effect out towards black and white.
            const float P = 1.0f - std::fabs(L - v);
            const float G = (1.0f - P) + P * A2;
            const float o = 1.0f - 4.0f * (0.5f - L) * (0.5f - L);
            F = (1.0f - o) + G * o;
        } else {
            L = (cn[0] + cn[1] + cn[2]) * 0.333333f;
            const float A = (t + 1.0f) - u * L * t;
            // A second correction, computed on the brightness A has already adjusted. For t = 0.5
            // and u * L = 1.2, A is 0.9 and Bv 0.96; at mid grey F is then 0.864, which brings the
            // pixel from 1.2 to about 1.04 times its surroundings.
            const float Bv = (t + 1.0f) - A * L * u * t;
            const float o = 1.0f - 2.0f * std::fabs(0.5f - L);
            F = (1.0f - o) + Bv * A * o;
        }
        float sum = 0.0f;
        for (int c = 0; c < 3; ++c)
            sum += std::clamp(F * cn[c], 0.0f, 1.0f);
        // The channels are clipped first and only their mean is used, so a channel that overflows
        // lowers the common gain. Applying one ratio to all three keeps their proportions unless
        // the final clamp cuts in.
        const float ratio = sum * 0.33333f / (L + 0.001f);
        for (int c = 0; c < 3; ++c) {
            float yv = std::clamp(ratio * cn[c], 0.0f, 1.0f);
            if constexpr (Smart) {
                const float d = yv - cn[c];
                yv = yv - 0.5f * (std::sqrt(std::fabs(d)) + std::fabs(d)) * d;
            }
            p[c] = toSample(yv);
        }
    }
}

// Handles rows first_row up to but not including end_row, and columns left up to but not including
// right.
template <int Step, bool Smart>
void effectBand(TaskFuncParams t)
{
    const auto& s = *static_cast<const EffectState*>(t.shared);
    for (int y = t.first_row; y < t.end_row; ++y) {
        const uint16_t* maskRow = s.mask + size_t(s.rowMap[y]) * s.maskWidth;
        uint16_t* row = s.result + size_t(y) * s.width * 3;
        for (int x = s.left; x < s.right; ++x) {
            const int m = maskRow[s.columnMap[x]];
            // A zero mask leaves the pixel alone, except in EffectBlend: there weight zero means
            // the unprocessed pixel must be restored, so skipping it would leave the effects
            // visible outside the mask.
            if (Step != MP_SP_EFFECTBLEND && m == 0)
                continue;
            effectPixel<Step, Smart>(s, x, y, m, row + x * 3);
        }
    }
}

// Does nothing for a slot out of range, a slot without a mask or an empty rectangle. Both maps,
// result and unprocessed are not checked here.
template <int Step>
void launch(const MP_SPPaintData* d, int slot, int left, int top, int right, int bottom, const int* columnMap,
            const int* rowMap, const uint16_t* scratch, int smart)
{
    if (!d || slot < 0 || slot >= MP_SP_EFFECTSLOTS || !d->effectMask[slot] || left >= right || top >= bottom)
        return;
    // The upper limit matters beyond looks: it holds k to 16384, on which the overflow margin of
    // the products in effectPixel depends.
    const float intensity = std::clamp(d->effectIntensity[slot], 0.0f, 1.0f);
    // Beauty and Details_Neg run the same arithmetic and differ only in this share of the
    // intensity.
    const float share = Step == MP_SP_BEAUTY ? 0.5f : (Step == MP_SP_DETAILS_NEG ? 0.75f : 1.0f);
    EffectState s{d->effectMask[slot], d->maskWidth, d->width, d->height, left, right, columnMap, rowMap,
                  d->result, d->unprocessed, scratch, static_cast<int>(intensity * share * 16384.0f)};
    const TaskFuncParams tmpl = MP_MT_Task(&s);
    const int bands = 3 * MP_UI_GetThreadCount();
    // The state lives on this stack frame, so the call must not return before the last band has
    // finished.
    MP_SPRunBands(smart ? effectBand<Step, true> : effectBand<Step, false>, tmpl, top, bottom, bands);
}

}  // namespace sp_effects

// Passes 0 for smart, as do ColorShift, Blur, Redeyes and EffectBlend: their branches in
// effectPixel have no smart variant.
void MP_CalcSPEffects_OriginalBlend(const MP_SPPaintData* d, int slot, int l, int t, int r, int b, const int* cm,
                                    const int* rm)
{
    using namespace sp_effects;
    launch<MP_SP_ORIGINALBLEND>(d, slot, l, t, r, b, cm, rm, nullptr, 0);
}

void MP_CalcSPEffects_Expose_Neg(const MP_SPPaintData* d, int slot, int l, int t, int r, int b, const int* cm,
                                 const int* rm, int smart)
{
    using namespace sp_effects;
    launch<MP_SP_EXPOSE_NEG>(d, slot, l, t, r, b, cm, rm, nullptr, smart);
}

void MP_CalcSPEffects_Expose(const MP_SPPaintData* d, int slot, int l, int t, int r, int b, const int* cm,
                             const int* rm, int smart)
{
    using namespace sp_effects;
    launch<MP_SP_EXPOSE>(d, slot, l, t, r, b, cm, rm, nullptr, smart);
}

void MP_CalcSPEffects_ColorIntensity(const MP_SPPaintData* d, int slot, int l, int t, int r, int b, const int* cm,
                                     const int* rm, int smart)
{
    using namespace sp_effects;
    launch<MP_SP_COLORINTENSITY>(d, slot, l, t, r, b, cm, rm, nullptr, smart);
}

void MP_CalcSPEffects_ColorIntensity_Neg(const MP_SPPaintData* d, int slot, int l, int t, int r, int b,
                                         const int* cm, const int* rm, int smart)
{
    using namespace sp_effects;
    launch<MP_SP_COLORINTENSITY_NEG>(d, slot, l, t, r, b, cm, rm, nullptr, smart);
}

void MP_CalcSPEffects_ColorShift(const MP_SPPaintData* d, int slot, int l, int t, int r, int b, const int* cm,
                                 const int* rm)
{
    using namespace sp_effects;
    launch<MP_SP_COLORSHIFT>(d, slot, l, t, r, b, cm, rm, nullptr, 0);
}

void MP_CalcSPEffects_Sharpen(const MP_SPPaintData* d, int slot, int l, int t, int r, int b, const int* cm,
                              const int* rm, const uint16_t* scratch, int smart)
{
    using namespace sp_effects;
    // The worker reads scratch without a check, so a null buffer has to stop the step here. The
    // other steps that need scratch do the same.
    if (scratch)
        launch<MP_SP_SHARPEN>(d, slot, l, t, r, b, cm, rm, scratch, smart);
}

void MP_CalcSPEffects_Blur(const MP_SPPaintData* d, int slot, int l, int t, int r, int b, const int* cm,
                           const int* rm, const uint16_t* scratch)
{
    using namespace sp_effects;
    if (scratch)
        launch<MP_SP_BLUR>(d, slot, l, t, r, b, cm, rm, scratch, 0);
}

void MP_CalcSPEffects_Details(const MP_SPPaintData* d, int slot, int l, int t, int r, int b, const int* cm,
                              const int* rm, const uint16_t* scratch, int smart)
{
    using namespace sp_effects;
    if (scratch)
        launch<MP_SP_DETAILS>(d, slot, l, t, r, b, cm, rm, scratch, smart);
}

void MP_CalcSPEffects_Details_Neg(const MP_SPPaintData* d, int slot, int l, int t, int r, int b, const int* cm,
                                  const int* rm, const uint16_t* scratch, int smart)
{
    using namespace sp_effects;
    if (scratch)
        launch<MP_SP_DETAILS_NEG>(d, slot, l, t, r, b, cm, rm, scratch, smart);
}

void MP_CalcSPEffects_Contrast(const MP_SPPaintData* d, int slot, int l, int t, int r, int b, const int* cm,
                               const int* rm, int smart)
{
    using namespace sp_effects;
    launch<MP_SP_CONTRAST>(d, slot, l, t, r, b, cm, rm, nullptr, smart);
}

void MP_CalcSPEffects_Contrast_Neg(const MP_SPPaintData* d, int slot, int l, int t, int r, int b, const int* cm,
                                   const int* rm, int smart)
{
    using namespace sp_effects;
    launch<MP_SP_CONTRAST_NEG>(d, slot, l, t, r, b, cm, rm, nullptr, smart);
}

void MP_CalcSPEffects_Redeyes(const MP_SPPaintData* d, int slot, int l, int t, int r, int b, const int* cm,
                              const int* rm)
{
    using namespace sp_effects;
    launch<MP_SP_REDEYES>(d, slot, l, t, r, b, cm, rm, nullptr, 0);
}

void MP_CalcSPEffects_Beauty(const MP_SPPaintData* d, int slot, int l, int t, int r, int b, const int* cm,
                             const int* rm, const uint16_t* scratch, int smart)
{
    using namespace sp_effects;
    if (scratch)
        launch<MP_SP_BEAUTY>(d, slot, l, t, r, b, cm, rm, scratch, smart);
}

// Acts on the whole rectangle, including pixels whose mask is zero. It compares against whatever
// result holds at that moment, so it belongs after the steps it is meant to confine.
void MP_CalcSPEffects_EffectBlend(const MP_SPPaintData* d, int slot, int l, int t, int r, int b, const int* cm,
                                  const int* rm)
{
    using namespace sp_effects;
    launch<MP_SP_EFFECTBLEND>(d, slot, l, t, r, b, cm, rm, nullptr, 0);
}
