#pragma once
// Grey-plane steps of the mask pipeline that the operator frame's post-filter also runs: the luminance
// plane of an image, the detail (local variance) mask of a grey plane, the stretch of a plane to the full
// range and the box-blur smoothing of a plane. Planes are one unsigned 16-bit value per pixel, rows
// without gaps; images are RGB48.
//
// Every step splits its rows into bands on the task pool and waits for them before it returns. The
// bands of a step write disjoint rows; the detail mask reads rows outside its band only from its source
// plane, which no band writes. One step runs at a time (the engine runs one operator at a time).

#include <algorithm>
#include <cstdint>

#include "engine/core/mathutil.h"

struct MP_Params;

// Stored mask value of a raw value r (0..1) at a pixel of luminance L (0..65535) with the add factor a
// and the sign: v = trunc(r x 65535) plus the luminance term trunc(t x a), where t = 2 x max(0, L - 32768)
// for a > 0 and t = 2 x min(32767, L) - 65534 for a < 0 (t x a is never negative: positive factors lift
// bright areas, negative factors dark ones); v is capped at 65535 and stored as 65535 - v for a negative
// sign.
// Values a damaged record gives (infinite, NaN, 1e18) are bounded before they become integers: each term
// is truncated into +-2^17, which leaves every result inside the cap unchanged; a NaN raw value counts
// as the lowest.
inline uint16_t MP_maskValueOutput(float r, int L, float a, float sign)
{
    constexpr int kTermBound = 131072;
    int v = MP_toInt(r * 65535.0f, -kTermBound, kTermBound);
    if (a > 0.0f)
        v += MP_toInt(static_cast<float>(2 * std::max(0, L - 32768)) * a, -kTermBound, kTermBound);
    else if (a < 0.0f)
        v += MP_toInt(static_cast<float>(2 * std::min(32767, L) - 65534) * a, -kTermBound, kTermBound);
    v = std::clamp(v, 0, 65535);
    return static_cast<uint16_t>(sign < 0.0f ? 65535 - v : v);
}

// Band count of a step for a wanted count and image size: with P = width x height, at most 8 bands
// below 250,000 pixels, 12 below 500,000, 16 below 1,000,000 and 32 below 1,500,000.
int MP_maskStepBands(int bands, int width, int height);

// Luminance plane of an RGB48 image. With a weight image and a non-zero artefact filter mask
// (MP_UI_GetArtifactFilter) each value is (w_r x r + w_g x g + w_b x b) >> 15 with the weight image's
// three samples as channel weights in 1/32768 units (the artefact filter's colour-ratio image); a value
// beyond 16 bits (weights that add up to more than 32767) is stored as 65535. Otherwise each value is
// (trunc(lumr x 16384) x r + trunc(lumg x 16384) x g + trunc(lumb x 16384) x b) >> 14 with the record's
// luminance weights. Nothing happens for a missing image, plane or record.
void MP_calcMaskLuminance(const uint16_t* image, const uint16_t* weights, uint16_t* plane, int width, int height,
                          const MP_Params* params);

// Detail mask of a grey plane into a different plane: the weighted variance of each pixel's 3 x 3
// neighbourhood (weights 1 2 1 / 2 4 2 / 1 2 1, value scale 1/65535), floored and raised to a power set
// by the level (0: only strong detail, 1: nearly everything white), then lifted by the luminance term of
// the add factor and inverted for a negative sign. The flag is not read. `bands` is the caller's band
// count (before the size rule). Nothing happens when a plane is missing or the planes are the same.
void MP_calcDetailMask(float level, float addFactor, float sign, int flag, int bands, int width, int height,
                       const uint16_t* source, uint16_t* destination, const MP_Params* params);

// MP_calcDetailMask followed by MP_normaliseMask of the destination, with the plane's range taken while the
// mask is made (one pass over the plane fewer).
void MP_calcDetailMaskNormalised(float level, float addFactor, float sign, int bands, int width, int height,
                                 const uint16_t* source, uint16_t* destination, const MP_Params* params);

// 8 x 8 block pattern mask into a different plane: at column x and row y, with e = (x mod 8) - 3.5 and
// f = (y mod 8) - 3.5, r = (sqrt(e^2 + f^2) / (3.5 sqrt 2))^((1 - level) x 7 + 1): dark at the centre of
// every block, white at its corners (the grid of block-coded images). The source plane only gives the
// luminance of the add factor's term. `bands` as for the detail mask. Nothing when a plane is missing.
void MP_calcArtifactMask(float level, float addFactor, float sign, int bands, int width, int height,
                         const uint16_t* source, uint16_t* destination, const MP_Params* params);

// Stretches the plane in place: its minimum becomes 0 and its maximum 65532 (4 x 16383), through a
// 65536-entry table. A plane whose values are all equal stays as it is.
void MP_normaliseMask(uint16_t* plane, int width, int height, const MP_Params* params);

// Box blur of the plane in place: nothing for a radius below 1, one pass at radius 1, two passes above
// (MP_BoxBlurUShortWrap in panorama mode, which wraps around the left and right edges; otherwise
// MP_MT_BoxBlurUShortBuf of trunc(radius) with clamped edges and the caller's scratch plane of
// width x height values as its work plane).
void MP_smoothMaskBuffered(uint16_t* plane, int width, int height, float radius, uint16_t* scratch);

// Box blur of the plane in place as MP_smoothMaskBuffered; outside panorama mode the blur keeps its own
// work plane (MP_MT_BoxBlurUShort).
void MP_smoothMask(uint16_t* plane, int width, int height, float radius);

// Replaces every value v of the plane by 65535 - v when the flag is non-zero; nothing otherwise.
void MP_invertMask(uint16_t* plane, int width, int height, int flag, const MP_Params* params);

// Pulls the plane towards 65535 when the strength s is below 1: v := trunc(v x s + (1 - s) x 65535)
// (kept within 0..65535). Strength 0 makes the plane white, so the confined operator acts everywhere.
void MP_fadeMask(uint16_t* plane, int width, int height, float strength, const MP_Params* params);

// Squeezes each row into its left half (pairs averaged, rounding down) and repeats the left half in the
// right half; with an odd width the last column repeats the left half's last value. Rows of a plane
// narrower than two columns stay as they are.
void MP_duplicateMaskSideBySide(uint16_t* plane, int width, int height, const MP_Params* params);

// combined := min(combined, current) value by value: every further mask can only narrow the combined mask.
void MP_combineMask(uint16_t* combined, const uint16_t* current, int width, int height, const MP_Params* params);

// Paints the mask as grey over an RGB48 image: with o = opacity (clamped to 16384) and m the mask value,
// each channel c becomes v = (c x (16384 - o) + m x o) >> 14, stored through the float round trip
// trunc(v x (1/65535) x 65535) (which shows 257 as 256). Nothing for an opacity of 2 or less.
void MP_showMask(uint16_t* image, const uint16_t* mask, int width, int height, int opacity, const MP_Params* params);

// Masked blend of two RGB48 images: with m = mask >> 2, every channel of `after` becomes
// (m x after + (16384 - m) x before) >> 14, so a white mask keeps `after` (up to its 1/16384 share of
// `before`) and a black one restores `before`. Bands over the engine's worker count; nothing when a
// buffer is missing.
void MP_blendWithMask(int width, int height, const uint16_t* before, uint16_t* after, const uint16_t* mask);
