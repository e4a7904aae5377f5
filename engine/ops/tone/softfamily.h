#pragma once
// The soft family of local contrast operators. Each member builds a guide plane of 0..32767 from the
// image (half the 16-bit luminance, or 32767 minus it, or a per-channel or border plane), smooths it with
// box blurs whose radius is a fraction of the larger image side, and then gains every pixel by comparing
// its luminance L with the smoothed plane S (read on a scale of 1/32767). The comparison is an overlay:
//   O = 2 L S when L < 0.5, else 1 - 2 (1 - L)(1 - S);   g = (1 - k) + k O / (L + 0.001), g >= 0,
// so a pixel darker than its surroundings gets g < 1 and a brighter one g > 1 (or the other way round on
// an inverted plane); k is the member's gain strength. A flat area gives O close to L and g close to 1.
//
// The radius follows the image being processed (not the preview scale), so a preview and the full image
// get the same relative smoothing.

#include <cstdint>

#include "engine/core/mathutil.h"
#include "engine/ops/frame/opframe.h"

// Band state of the soft family. The plane band worker MP_SoftLuminancePlaneBand (drivers.h) reads width,
// source, plane, weights and amount, and the luminance weights of the task's record.
struct MP_SoftState : MP_BandState {
    float amount = 0.0f;    // signed amount a; the luminance plane is inverted when a < 0
    float strength = 0.0f;  // gain strength k = |a|
    float mix = 0.0f;       // final mix of the member (0 keeps the source)
    float lumr = 0.0f, lumg = 0.0f, lumb = 0.0f;
    short* plane = nullptr;                   // guide plane, 0..32767 per pixel
    short* planes[3] = {nullptr, nullptr, nullptr};  // one plane per channel
    int* columnSums = nullptr;                // per band, width sums (contour plane)
    const float* mask = nullptr;              // masking curve over luminance, 65536 entries
    const float* power = nullptr;             // power curve, 65536 entries
    int border[4] = {0, 0, 0, 0};             // left, right, top, bottom border values, 0..32767
};

namespace softfamily {

// Blur radius R = 2 trunc(M * fraction * 0.5) of the larger side M, kept where the blur can take it: no
// pass radius beyond 32767, and 0 for a negative or undefined fraction.
int radius(int width, int height, float fraction, int passes);

// A slider of the family as stored (0..1): values beyond it take its end, a value that is not a number
// its lower end, so every out-of-range record gives the result of a reachable slider position.
inline float slider(const MP_Params* params, int block) { return MP_clamp(params->p[block][0], 0.0f, 1.0f); }

// Where a member's blur takes its work image.
enum class BlurWork { Own, Given };

// Smooths the plane in place with R spread over `passes` box passes. In panorama mode the passes wrap
// around all four borders unless `wrapAllowed` is false; otherwise the edges repeat. With BlurWork::Given
// the work image is `work` (a null work image leaves the plane as it is). A blur that cannot get its
// memory leaves the plane unblurred.
void blur(short* plane, int width, int height, int radius, int passes, BlurWork mode, short* work,
          bool wrapAllowed = true);

// Copies the record's luminance weights into the state.
void setLuminance(MP_SoftState& s, const MP_Params* params);

// Index of a 0..65535 value into a 65536-entry table: truncated and kept within the table (undefined
// values give 0).
inline int tableIndex(float v)
{
    v = v > 0.0f ? v : 0.0f;
    v = v < 65535.0f ? v : 65535.0f;
    return static_cast<int>(v);
}

// The overlay gain of a luminance l against the smoothed plane value s (both 0..1) at strength k.
inline float overlayGain(float l, float s, float k)
{
    const float o = l < 0.5f ? 2.0f * l * s : 1.0f - 2.0f * (1.0f - l) * (1.0f - s);
    const float g = (1.0f - k) + k * o / (l + 0.001f);
    return g > 0.0f ? g : 0.0f;
}

// Luminance (0..1) of a 16-bit pixel whose channels are c (0..1): the state's weights, or the pixel's own
// weights of the artefact filter (of 32767) when w is not null.
inline float luminance(const MP_SoftState& s, const unsigned short* in, const unsigned short* w, const float* c)
{
    if (w) {
        const int64_t sum = static_cast<int64_t>(w[0]) * in[0] + static_cast<int64_t>(w[1]) * in[1] +
                            static_cast<int64_t>(w[2]) * in[2];
        return static_cast<float>(sum) * MP_INV32767 * MP_INV65535;
    }
    return s.lumr * c[0] + s.lumg * c[1] + s.lumb * c[2];
}

// The smoothed plane value at a pixel, 0..1.
inline float planeValue(const short* plane, size_t index) { return static_cast<float>(plane[index]) * MP_INV32767; }

// Row loops of a member whose result is computed alike in its plain and its blending worker:
// pixel(in, w, i, c, r) writes the result r (0..1) of the 16-bit pixel `in` with channels c (0..1), at
// pixel index i, w its artefact-filter weights or null. The plain loop stores trunc(r * 65535); the
// blending loop blends r over the source (MP_FrameBlendRows).
template <bool Weights, class Pixel>
inline void plainRows(const MP_SoftState& s, const TaskFuncParams& t, Pixel&& pixel)
{
    const size_t width = static_cast<size_t>(s.width);
    for (int y = t.first_row; y < t.end_row; ++y) {
        const size_t row = width * y;
        const unsigned short* in = s.source + row * 3;
        unsigned short* out = s.destination + row * 3;
        const unsigned short* w = Weights ? s.weights + row * 3 : nullptr;
        for (size_t x = 0; x < width; ++x, in += 3, out += 3) {
            const float c[3] = {in[0] * MP_INV65535, in[1] * MP_INV65535, in[2] * MP_INV65535};
            float r[3];
            pixel(in, Weights ? w + 3 * x : nullptr, row + x, c, r);
            out[0] = MP_FrameTo16(r[0]);
            out[1] = MP_FrameTo16(r[1]);
            out[2] = MP_FrameTo16(r[2]);
        }
    }
}

template <class Pixel>
inline void plainRows(const MP_SoftState& s, const TaskFuncParams& t, Pixel&& pixel)
{
    if (s.weights)
        plainRows<true>(s, t, pixel);
    else
        plainRows<false>(s, t, pixel);
}

// plainRows<false> with each row's whole groups of eight pixels handed to group8(in, i, out) (the 16-bit
// pixels at in, the first's pixel index i, their stores at out) and the row's last pixels to pixel.
template <class Group, class Pixel>
inline void laneRows(const MP_SoftState& s, const TaskFuncParams& t, Group&& group8, Pixel&& pixel)
{
    const size_t width = static_cast<size_t>(s.width);
    for (int y = t.first_row; y < t.end_row; ++y) {
        const size_t row = width * y;
        const unsigned short* in = s.source + row * 3;
        unsigned short* out = s.destination + row * 3;
        size_t x = 0;
        for (; x + 8 <= width; x += 8)
            group8(in + 3 * x, row + x, out + 3 * x);
        for (; x < width; ++x) {
            const unsigned short* p = in + 3 * x;
            const float c[3] = {p[0] * MP_INV65535, p[1] * MP_INV65535, p[2] * MP_INV65535};
            float r[3];
            pixel(p, nullptr, row + x, c, r);
            out[3 * x] = MP_FrameTo16(r[0]);
            out[3 * x + 1] = MP_FrameTo16(r[1]);
            out[3 * x + 2] = MP_FrameTo16(r[2]);
        }
    }
}

// Plain rows of the members that mix the overlay gain in by the masking weight W on the 16-bit values v:
// H = W g + (1 - W), each channel min(65535, H v) truncated (the mix before the clamp). luminance(in, w, c)
// gives the pixel's luminance in 0..1.
template <bool Weights, class Luminance>
inline void gainMixRows(const MP_SoftState& s, const TaskFuncParams& t, Luminance&& luminance)
{
    const size_t width = static_cast<size_t>(s.width);
    const float k = s.strength;
    const float* mask = s.mask;
    for (int y = t.first_row; y < t.end_row; ++y) {
        const size_t row = width * y;
        const unsigned short* in = s.source + row * 3;
        unsigned short* out = s.destination + row * 3;
        const unsigned short* w = Weights ? s.weights + row * 3 : nullptr;
        const short* plane = s.plane + row;
        for (size_t x = 0; x < width; ++x, in += 3, out += 3) {
            const float c[3] = {in[0] * MP_INV65535, in[1] * MP_INV65535, in[2] * MP_INV65535};
            const float l = luminance(in, Weights ? w + 3 * x : nullptr, c);
            const float g = overlayGain(l, planeValue(plane, x), k);
            const float m = mask[tableIndex(l * 65535.0f)];
            const float h = m * g + (1.0f - m);
            out[0] = MP_FrameClamp16(h * in[0]);
            out[1] = MP_FrameClamp16(h * in[1]);
            out[2] = MP_FrameClamp16(h * in[2]);
        }
    }
}

template <class Pixel>
inline void blendRows(const MP_SoftState& s, const TaskFuncParams& t, Pixel&& pixel)
{
    const size_t width = static_cast<size_t>(s.width);
    MP_FrameBlendRows(s, t, [&s, &pixel, width](const unsigned short* in, const float* c, float* r, int x, int y) {
        const size_t i = width * y + x;
        pixel(in, s.weights ? s.weights + 3 * i : nullptr, i, c, r);
    });
}

// The blending form of the gain-mix members: (1 - W) c + W min(1, g c) (the clamp before the mix), then
// the blend over the source.
template <class Luminance>
inline void gainMixBlendRows(const MP_SoftState& s, const TaskFuncParams& t, Luminance&& luminance)
{
    blendRows(s, t, [&s, &luminance](const unsigned short* in, const unsigned short* w, size_t i, const float* c,
                                     float* r) {
        const float l = luminance(in, w, c);
        const float g = overlayGain(l, planeValue(s.plane, i), s.strength);
        const float m = s.mask[tableIndex(l * 65535.0f)];
        for (int k = 0; k < 3; ++k)
            r[k] = (1.0f - m) * c[k] + m * MP_fmin(1.0f, g * c[k]);
    });
}

}  // namespace softfamily
