#include "engine/ops/structure/lightcolour.h"

#include "engine/core/vectorclones.h"
#include "engine/ops/structure/rgblanes.h"

namespace lightcolour {
namespace {

constexpr float kToUnit = 1.5259022e-05f;  // 1/65535, as addLight reads a 16-bit light

using rgblanes::Lanes;
using rgblanes::Masks;
using rgblanes::kLanes;

// Inlined into each variant, so that each clone compiles the loop for its own processor.
template <bool ChromaFloor, bool KeepOwnColour>
__attribute__((always_inline)) inline void shiftLoop(float hueShift, float saturation,
                                                     const unsigned short* __restrict light, int n,
                                                     float* __restrict r, float* __restrict g, float* __restrict b)
{
    for (int i0 = 0; i0 < n; i0 += kLanes) {
        // Eight lights at a time (shift()'s branches as selects, see rgblanes.h); the last group is filled
        // up with black lights, whose results are not stored.
        const int count = n - i0 < kLanes ? n - i0 : kLanes;
        const Lanes zero = {};
        Lanes l0, l1, l2;
        if (count == kLanes) {
            // Eight black lights (the dark parts of a light picture) stay black.
            if (rgblanes::black(light + 3 * i0)) {
                __builtin_memcpy(r + i0, &zero, sizeof zero);
                __builtin_memcpy(g + i0, &zero, sizeof zero);
                __builtin_memcpy(b + i0, &zero, sizeof zero);
                continue;
            }
            rgblanes::split(light + 3 * i0, kToUnit, l0, l1, l2);
        } else
            rgblanes::splitPart(light + 3 * i0, count, kToUnit, l0, l1, l2);
        const Lanes one = zero + 1.0f;
        // Hue in turns, saturation and value, with the maximum and the order of the other two found by the
        // swaps of shift().
        const Masks swap = l2 > l1;
        Lanes k = (swap ? zero - 1.0f : zero);
        Lanes mid = (swap ? l2 : l1);
        const Lanes low = (swap ? l1 : l2);
        const Masks greenHigh = mid > l0;
        k = (greenHigh ? -1.0f / 3.0f - k : k);
        Lanes v = (greenHigh ? mid : l0);
        mid = (greenHigh ? l0 : mid);
        const Lanes chroma = v - (mid < low ? mid : low);
        const Lanes angle = k + (mid - low) / (6.0f * chroma + 1e-20f);
        Masks bits;  // fabsf: the sign bit cleared
        __builtin_memcpy(&bits, &angle, sizeof bits);
        bits &= 0x7fffffff;
        Lanes h;
        __builtin_memcpy(&h, &bits, sizeof h);
        Lanes sat = chroma / (v + 1e-20f);
        if (ChromaFloor) {
            Lanes high = (l0 > l1 ? l0 : l1);
            high = (high > l2 ? high : l2);
            Lanes least = (l0 < l1 ? l0 : l1);
            least = (least < l2 ? least : l2);
            Lanes c = high - least;
            c = (c > 0.0f ? c : zero + 0.001f);
            const Lanes red = (l1 - l2) / c;
            const Lanes green = (l2 - l0) / c + 2.0f;
            const Lanes blue = (l0 - l1) / c + 4.0f;
            Lanes hue = (l0 == high ? red : (l1 == high ? green : blue));
            hue *= 60.0f;
            hue += (hue < 0.0f ? zero + 360.0f : zero);
            sat = c / high;
            v = (high < 1.0f ? high : one);
            h = hue / 360.0f;
        }
        sat += saturation;
        sat = (sat < 0.001f ? zero + 0.001f : (sat > 1.0f ? one : sat));
        Lanes hue = 360.0f * h + hueShift;
        hue += (hue < 0.0f ? zero + 360.0f : zero);
        hue -= (hue >= 360.0f ? zero + 360.0f : zero);

        // HSV to RGB (MP_twHSVtoRGB): six sectors of the hue circle, the sector picking each channel from
        // v, p, q and t.
        const Lanes turns = hue / 360.0f;
        // floorf: truncate, one down where that went up (|turns| stays far below 2^31; a lane out of range
        // or not a number fails the range check below as floorf's result would).
        Lanes whole = __builtin_convertvector(__builtin_convertvector(turns, Masks), Lanes);
        whole = whole > turns ? whole - 1.0f : whole;
        Lanes hh = turns - whole;
        hh = ((hh >= 0.0f) & (hh < 1.0f) ? hh : zero);
        const Lanes h6 = hh * 6.0f;
        Masks sector = __builtin_convertvector(h6, Masks);
        sector = sector > 5 ? Masks{} + 5 : sector;
        const Lanes f = h6 - __builtin_convertvector(sector, Lanes);
        const Lanes p = v * (1.0f - sat);
        const Lanes q = v * (1.0f - sat * f);
        const Lanes t = v * (1.0f - sat * (1.0f - f));
        Lanes red = v, green = t, blue = p;
        const Masks s1 = sector == 1, s2 = sector == 2, s3 = sector == 3, s4 = sector == 4, s5 = sector == 5;
        red = (s1 ? q : red);
        green = (s1 ? v : green);
        red = (s2 ? p : red);
        green = (s2 ? v : green);
        blue = (s2 ? t : blue);
        red = (s3 ? p : red);
        green = (s3 ? q : green);
        blue = (s3 ? v : blue);
        red = (s4 ? t : red);
        green = (s4 ? p : green);
        blue = (s4 ? v : blue);
        green = (s5 ? p : green);
        blue = (s5 ? q : blue);
        const Masks grey = sat == 0.0f;
        red = (grey ? v : red);
        green = (grey ? v : green);
        blue = (grey ? v : blue);

        // With a positive offset bright lights keep more of their own colour.
        if (KeepOwnColour) {
            const Lanes m = (l0 + l1 + l2) * 0.33333f;
            red = (1.0f - m) * red + m * l0;
            green = (1.0f - m) * green + m * l1;
            blue = (1.0f - m) * blue + m * l2;
        }
        const Masks lit = (l0 > 0.0f) | (l1 > 0.0f) | (l2 > 0.0f);
        const Lanes outR = lit ? red : zero, outG = lit ? green : zero, outB = lit ? blue : zero;
        if (count == kLanes) {
            // Whole groups with stores of a fixed size, which stay single vector stores.
            __builtin_memcpy(r + i0, &outR, sizeof outR);
            __builtin_memcpy(g + i0, &outG, sizeof outG);
            __builtin_memcpy(b + i0, &outB, sizeof outB);
        } else {
            rgblanes::store(outR, count, r + i0);
            rgblanes::store(outG, count, g + i0);
            rgblanes::store(outB, count, b + i0);
        }
    }
}

// The four variants, each compiled for AVX2 and for the baseline processor.
MP_VECTOR_CLONES
void shiftRowHSV(float hueShift, float saturation, const unsigned short* __restrict light, int n, float* __restrict r,
                 float* __restrict g, float* __restrict b)
{
    shiftLoop<false, false>(hueShift, saturation, light, n, r, g, b);
}

MP_VECTOR_CLONES
void shiftRowHSVOwn(float hueShift, float saturation, const unsigned short* __restrict light, int n,
                    float* __restrict r, float* __restrict g, float* __restrict b)
{
    shiftLoop<false, true>(hueShift, saturation, light, n, r, g, b);
}

MP_VECTOR_CLONES
void shiftRowChromaFloor(float hueShift, float saturation, const unsigned short* __restrict light, int n,
                         float* __restrict r, float* __restrict g, float* __restrict b)
{
    shiftLoop<true, false>(hueShift, saturation, light, n, r, g, b);
}

MP_VECTOR_CLONES
void shiftRowChromaFloorOwn(float hueShift, float saturation, const unsigned short* __restrict light, int n,
                            float* __restrict r, float* __restrict g, float* __restrict b)
{
    shiftLoop<true, true>(hueShift, saturation, light, n, r, g, b);
}

}  // namespace

void shiftRow(float hueShift, float saturation, bool chromaFloor, const unsigned short* light, int n, float* r,
              float* g, float* b)
{
    // A positive offset mixes each light back towards its own colour (shift()'s last step).
    const bool own = saturation > 0.0f;
    auto* variant = chromaFloor ? (own ? shiftRowChromaFloorOwn : shiftRowChromaFloor)
                                : (own ? shiftRowHSVOwn : shiftRowHSV);
    variant(hueShift, saturation, light, n, r, g, b);
}

}  // namespace lightcolour
