/*
 * Moves pixels between FreeImage bitmaps and the engine's images, blends one image into another,
 * sums images for stacking and paints a mask through a colour table. Each entry point checks its
 * arguments and returns silently when they don't fit, then fills a zeroed ConvertShared on its
 * stack and hands it to a band worker through MP_MT_RunBands. The workers recheck nothing, so the
 * entry checks are what keeps their row arithmetic in bounds. Bands need no lock because each
 * writes only the rows of its own range. The mask overlay differs: its launcher is the caller, so
 * that worker checks its shared block itself.
 */
#include "engine/core/convert.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/core/mathutil.h"
#include "engine/core/settings/image.h"

namespace {

// Arguments of one conversion, on the launcher's stack; the bands only read them until the wait returns.
struct ConvertShared {
    int width;
    // Set only by the conversions that flip rows. The blends and the accumulator leave it 0, so
    // their bands must not use it.
    int height;
    // 64 bits wide so that pitch * y is not computed in int, which a large bitmap could overflow.
    int64_t pitch;
    FIBITMAP* bitmap;
    const uint8_t* bits;        // first byte of the bitmap's bottom row
    // Input image of the linearising conversion, the blends and the accumulator. In linearBand a
    // null here selects srcF instead.
    const uint16_t* src16;
    const float* srcF;
    // Output of the conversions to RGB48; the blends also read it, as the target they change in
    // place.
    uint16_t* dst16;
    uint32_t* sums;
    int bytesPerPixel;
    FIBITMAP* dstBitmap;
    float low, range;           // float range mapping
    // Already in the direction the band applies: 1 / (gamma + add) towards RGB48, the plain gamma
    // towards a float bitmap.
    float exponent;
    int factor;                 // intensity blend, 13-bit fixed point
    float amount;               // blend by mode
    int mode;
};

// The float nearest 1/65535: 16-bit samples to 0..1.
constexpr float kUnit = 1.5259022e-05f;

// Index of a row's first sample, counted in samples rather than bytes. Widening before multiplying
// matters: 30000 x 30000 x 3 is 2.7 billion, past the range of int.
size_t rowStart(int y, int width) { return static_cast<size_t>(y) * static_cast<size_t>(width) * 3; }

// The bitmap holds at least width x height pixels of the given type (and bits per pixel, when given).
bool bitmapFits(FIBITMAP* bitmap, int width, int height, FREE_IMAGE_TYPE type, unsigned bpp = 0)
{
    // A bitmap loaded without pixel data has a header but no rows to read, hence the HasPixels
    // test.
    if (!bitmap || width <= 0 || height <= 0 || !FreeImage_HasPixels(bitmap))
        return false;
    if (FreeImage_GetImageType(bitmap) != type || (bpp != 0 && FreeImage_GetBPP(bitmap) != bpp))
        return false;
    // A larger bitmap is accepted. Since rows are counted from the bottom, its lowest height rows
    // and leftmost width columns are the ones used.
    return FreeImage_GetWidth(bitmap) >= static_cast<unsigned>(width) &&
           FreeImage_GetHeight(bitmap) >= static_cast<unsigned>(height);
}

// A caller's pitch must cover a row of pixels and stay inside the bitmap's own row distance.
bool pitchFits(FIBITMAP* bitmap, int width, int pitch, int bytesPerPixel)
{
    // Relies on width being positive, so bitmapFits has to run first, as it does in the callers'
    // conditions. A negative pitch fails this first test and never reaches the unsigned cast
    // below.
    return static_cast<int64_t>(pitch) >= static_cast<int64_t>(width) * bytesPerPixel &&
           static_cast<unsigned>(pitch) <= FreeImage_GetPitch(bitmap);
}

// Walks bitmap rows, bottom first, so with height 100 bitmap row 0 lands in image row 99. Bands
// stay disjoint because the flip maps each row to a different one.
void rgb16Band(TaskFuncParams t)
{
    const auto& s = *static_cast<const ConvertShared*>(t.shared);
    for (int y = t.first_row; y < t.end_row; ++y)
        std::memcpy(s.dst16 + rowStart(s.height - 1 - y, s.width), s.bits + s.pitch * y,
                    static_cast<size_t>(s.width) * 3 * sizeof(uint16_t));
}

// Walks image rows instead and fetches the matching scan line from the bottom up.
void bitmap8Band(TaskFuncParams t)
{
    const auto& s = *static_cast<const ConvertShared*>(t.shared);
    const int bpp = s.bytesPerPixel;
    for (int y = t.first_row; y < t.end_row; ++y) {
        const uint8_t* in = FreeImage_GetScanLine(s.bitmap, s.height - 1 - y);
        uint16_t* out = s.dst16 + rowStart(y, s.width);
        for (int x = 0; x < s.width; ++x) {
            // Steps by 3 or 4 bytes, so a fourth byte is passed over. The byte order is blue
            // first, hence the reversed indices.
            const uint8_t* p = in + static_cast<size_t>(x) * bpp;
            out[3 * x] = static_cast<uint16_t>(p[2] << 8);
            out[3 * x + 1] = static_cast<uint16_t>(p[1] << 8);
            out[3 * x + 2] = static_cast<uint16_t>(p[0] << 8);
        }
    }
}

// 0..65535 from a float, truncated; NaN gives 0, +inf 65535.
uint16_t clampToSample(float v) { return static_cast<uint16_t>(v > 0.0f ? (v < 65535.0f ? v : 65535.0f) : 0.0f); }

void rgbfBand(TaskFuncParams t)
{
    const auto& s = *static_cast<const ConvertShared*>(t.shared);
    for (int y = t.first_row; y < t.end_row; ++y) {
        const auto* in = reinterpret_cast<const float*>(s.bits + s.pitch * y);
        uint16_t* out = s.dst16 + rowStart(s.height - 1 - y, s.width);
        // The entry point has already zeroed negative samples and found the minimum, so the base
        // of pow is not negative for a finite sample. +inf ends as 65535 and NaN as 0 through
        // clampToSample.
        for (int i = 0; i < s.width * 3; ++i)
            out[i] = clampToSample(std::pow((in[i] - s.low) / s.range, s.exponent) * 65535.0f);
    }
}

void linearBand(TaskFuncParams t)
{
    const auto& s = *static_cast<const ConvertShared*>(t.shared);
    for (int y = t.first_row; y < t.end_row; ++y) {
        auto* out = reinterpret_cast<float*>(FreeImage_GetScanLine(s.dstBitmap, y));
        const size_t row = rowStart(s.height - 1 - y, s.width);
        if (s.src16) {
            const uint16_t* in = s.src16 + row;
            for (int i = 0; i < s.width * 3; ++i)
                out[i] = std::pow(static_cast<float>(in[i]) * kUnit, s.exponent);
        } else {
            const float* in = s.srcF + row;
            for (int i = 0; i < s.width * 3; ++i)
                out[i] = std::pow(in[i], s.exponent);
        }
    }
}

// New colour of one pixel: the colour source c by the mode, brought to the target t's brightness.
void blendColour(int mode, const float* c, const float* t, float* n)
{
    switch (mode) {
    case 0:
    case 3: {
        // The target's brightness is its green channel alone.
        const float w = mode == 0 ? (c[0] + c[1] + c[2]) / 3.0f : 0.299f * c[0] + 0.587f * c[1] + 0.114f * c[2];
        // Both floors are there for black: a black source would otherwise divide by zero. Example
        // for mode 0: source (0.6, 0.3, 0.3) has mean 0.4; with target green 0.2 the scale is 0.5
        // and the result (0.3, 0.15, 0.15).
        const float scale = std::max(t[1], 0.001f) / std::max(w, 0.001f);
        n[0] = c[0] * scale;
        n[1] = c[1] * scale;
        n[2] = c[2] * scale;
        break;
    }
    case 1:
    case 2: {
        // Hue and saturation of the source; the target's largest channel as value (1) or lightness (2).
        // n starts as the target: kept where the conversion writes nothing (h >= 1).
        float h = 0.0f, sat = 0.0f, unused = 0.0f;
        const float level = MP_clamp(std::max({t[0], t[1], t[2]}), 0.0f, 1.0f);
        if (mode == 1) {
            MP_RGBtoHSV(c[0], c[1], c[2], &h, &sat, &unused);
            MP_HSVtoRGB(h, MP_clamp(sat, 0.001f, 1.0f), level, &n[0], &n[1], &n[2]);
        } else {
            MP_RGBtoHSL(c[0], c[1], c[2], &h, &sat, &unused);
            MP_HSLtoRGB(h, MP_clamp(sat, 0.001f, 1.0f), level, &n[0], &n[1], &n[2]);
        }
        break;
    }
    }
}

void blendModeBand(TaskFuncParams t)
{
    const auto& s = *static_cast<const ConvertShared*>(t.shared);
    const float a = s.amount, keep = 1.0f - s.amount;
    // Scaling can push a channel past 1: source (1, 0, 0) has mean 0.333, so with a target green
    // of 1 mode 0 gives a red of 3.
    const bool clampToOne = s.mode == 0 || s.mode == 3;
    for (int y = t.first_row; y < t.end_row; ++y) {
        const uint16_t* colour = s.src16 + rowStart(y, s.width);
        uint16_t* target = s.dst16 + rowStart(y, s.width);
        for (int x = 0; x < s.width; ++x) {
            float c[3], tv[3], n[3];
            for (int k = 0; k < 3; ++k) {
                c[k] = static_cast<float>(colour[3 * x + k]) * kUnit;
                tv[k] = static_cast<float>(target[3 * x + k]) * kUnit;
                n[k] = tv[k];
            }
            blendColour(s.mode, c, tv, n);
            for (int k = 0; k < 3; ++k) {
                // With amount 0.25, a target of 0.8 and a new value of 0.4 give 0.75 * 0.8 + 0.25
                // * 0.4 = 0.7.
                float v = keep * tv[k] + a * n[k];
                if (clampToOne)
                    v = std::min(v, 1.0f);
                target[3 * x + k] = clampToSample(v * 65535.0f);
            }
        }
    }
}

void accumulateBand(TaskFuncParams t)
{
    const auto& s = *static_cast<const ConvertShared*>(t.shared);
    const size_t begin = rowStart(t.first_row, s.width), end = rowStart(t.end_row, s.width);
    // A sum holds 65537 samples of 65535 before it wraps, as 65535 * 65537 is exactly the largest
    // 32-bit value.
    for (size_t i = begin; i < end; ++i)
        s.sums[i] += s.src16[i];
}

// Moves each target sample along its difference from the reference. With reference 10000, target
// 12000 and amount 0.5, k is 4096 and (2000 * 4096) >> 13 = 1000, giving 11000. The shift rounds
// down, so at that amount a difference of 1 becomes 0 but -1 stays -1.
void intensityBand(TaskFuncParams t)
{
    const auto& s = *static_cast<const ConvertShared*>(t.shared);
    const size_t begin = rowStart(t.first_row, s.width), end = rowStart(t.end_row, s.width);
    const int64_t k = s.factor;
    for (size_t i = begin; i < end; ++i) {
        const int r = s.src16[i];
        // 64-bit product: amounts above 4 would overflow 32 bits.
        const int64_t v = r + ((static_cast<int64_t>(s.dst16[i] - r) * k) >> 13);
        s.dst16[i] = static_cast<uint16_t>(std::clamp<int64_t>(v, 0, 65535));
    }
}

}  // namespace

void MP_UI_ConvertRGB16ToRGB48(int width, int height, FIBITMAP* bitmap, int pitch, uint16_t* dst)
{
    if (!dst || !bitmapFits(bitmap, width, height, FIT_RGB16) || !pitchFits(bitmap, width, pitch, 6))
        return;
    ConvertShared s{};
    s.width = width;
    s.height = height;
    s.pitch = pitch;
    s.bits = FreeImage_GetBits(bitmap);
    s.dst16 = dst;
    MP_MT_RunBands(rgb16Band, MP_MT_Task(&s), height);
}

void MP_UI_ConvertBitmapToRGB48(int width, int height, FIBITMAP* bitmap, int pitch, uint16_t* dst)
{
    if (!dst || !bitmapFits(bitmap, width, height, FIT_BITMAP))
        return;
    // Bytes per row over pixels per row tells the formats apart: 24 bits give 3 and 32 bits give
    // 4, while an 8-bit palette bitmap gives 1 and is refused.
    const unsigned bytesPerPixel = FreeImage_GetLine(bitmap) / FreeImage_GetWidth(bitmap);
    if (bytesPerPixel != 3 && bytesPerPixel != 4)
        return;
    ConvertShared s{};
    s.width = width;
    s.height = height;
    s.bitmap = bitmap;
    s.bytesPerPixel = static_cast<int>(bytesPerPixel);
    s.dst16 = dst;
    MP_MT_RunBands(bitmap8Band, MP_MT_Task(&s), height);
}

void MP_UI_ConvertRGBFToRGB48(int width, int height, FIBITMAP* bitmap, int pitch, uint16_t* dst)
{
    if (!dst || !bitmapFits(bitmap, width, height, FIT_RGBF) || !pitchFits(bitmap, width, pitch, 12))
        return;
    uint8_t* bits = FreeImage_GetBits(bitmap);
    // Range of the finite samples, on the calling thread; negative samples become 0 in the bitmap too.
    float low = 100000000.0f, high = 0.0f;
    // This pass must finish before the bands start, since every sample is mapped by the range of
    // the whole image. Negative samples are zeroed before the finite test, so -inf becomes 0 and
    // counts towards the range, while NaN and +inf stay in the bitmap and are left out of it.
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<float*>(bits + static_cast<int64_t>(pitch) * y);
        for (int i = 0; i < width * 3; ++i) {
            if (row[i] < 0.0f)
                row[i] = 0.0f;
            if (std::isfinite(row[i])) {
                low = std::min(low, row[i]);
                high = std::max(high, row[i]);
            }
        }
    }
    // A flat bitmap has no range of its own. If every sample is 0.5, the range becomes about 0.001
    // and all samples map to 0.
    if (low >= high)
        high = low + 0.001f;
    // Wide ranges get a flatter curve: the exponent shrinks with the range's doubly logarithmic size.
    const float range = high - low;
    // Continuous at a range of 1, where both forms give 0. A range of 100 gives ln(4.605 + 1) =
    // 1.72, so a gamma of 2.2 would lead to an exponent of about 0.255.
    const float add = range <= 1.0f ? 0.0f : static_cast<float>(std::log(std::log(static_cast<double>(range)) + 1.0));
    std::printf("Min: %f | Max: %f -> add: %f\r\n", low, high, add);
    ConvertShared s{};
    s.width = width;
    s.height = height;
    s.pitch = pitch;
    s.bits = bits;
    s.dst16 = dst;
    s.low = low;
    s.range = range;
    s.exponent = 1.0f / (MP_UI_GetGamma() + add);
    MP_MT_RunBands(rgbfBand, MP_MT_Task(&s), height);
}

void MP_UI_ConvertRGB48ToRGBF(int width, int height, FIBITMAP* bitmap, const uint16_t* src)
{
    if (!src || !bitmapFits(bitmap, width, height, FIT_RGBF))
        return;
    ConvertShared s{};
    s.width = width;
    s.height = height;
    s.dstBitmap = bitmap;
    s.src16 = src;
    // Read once here, so all bands of the image use the same gamma.
    s.exponent = MP_UI_GetGamma();
    MP_MT_RunBands(linearBand, MP_MT_Task(&s), height);
}

// Shares linearBand with the 16-bit conversion: src16 stays null from the zeroed block, which
// sends the band to the float branch.
void MP_UI_ConvertFloatToRGBF(int width, int height, FIBITMAP* bitmap, const float* src)
{
    if (!src || !bitmapFits(bitmap, width, height, FIT_RGBF))
        return;
    ConvertShared s{};
    s.width = width;
    s.height = height;
    s.dstBitmap = bitmap;
    s.srcF = src;
    s.exponent = MP_UI_GetGamma();
    MP_MT_RunBands(linearBand, MP_MT_Task(&s), height);
}

void MP_UI_BlendByMode(int width, int height, float amount, const uint16_t* colourSource, uint16_t* target,
                       int mode)
{
    // blendColour has no default case, so an unknown mode is turned away here.
    if (!colourSource || !target || width <= 0 || height <= 0 || mode < 0 || mode > 3)
        return;
    ConvertShared s{};
    s.width = width;
    s.src16 = colourSource;
    s.dst16 = target;
    s.amount = amount;
    s.mode = mode;
    MP_MT_RunBands(blendModeBand, MP_MT_Task(&s), height);
}

void MP_UI_BlendIntensity(const uint16_t* reference, uint16_t* target, int width, int height, float amount)
{
    // A NaN would pass through std::clamp, and converting it to int below is undefined.
    if (!reference || !target || width <= 0 || height <= 0 || !std::isfinite(amount))
        return;
    ConvertShared s{};
    s.width = width;
    s.src16 = reference;
    s.dst16 = target;
    // Amounts far beyond the slider's 0..2 saturate every sample anyway; the bound keeps k an int.
    s.factor = static_cast<int>(std::clamp(amount, -65536.0f, 65536.0f) * 8192.0f);
    MP_MT_RunBands(intensityBand, MP_MT_Task(&s), height);
}

void MP_UI_AccumulateImage(int width, int height, uint32_t* sums, const uint16_t* image)
{
    if (!sums || !image || width <= 0 || height <= 0)
        return;
    ConvertShared s{};
    s.width = width;
    s.src16 = image;
    s.sums = sums;
    MP_MT_RunBands(accumulateBand, MP_MT_Task(&s), height);
}

void MP_MaskOverlayBand(TaskFuncParams params)
{
    const auto* s = static_cast<const MP_MaskOverlayShared*>(params.shared);
    if (!s || !s->mask || !s->picture || !s->table || s->maskWidth <= 0 || s->pictureWidth <= 0 ||
        s->pictureHeight <= 0)
        return;
    // Never write outside the picture, whatever rectangle the caller passed.
    const int x0 = std::max(s->x0, 0);
    // Computed in 64 bits so that x0 + pictureWidth cannot overflow. With x0 = -5 and a picture
    // 100 wide, columns 0 to 94 are drawn, landing in picture columns 5 to 99.
    const int x1 = static_cast<int>(std::min<int64_t>({s->x1, s->maskWidth, static_cast<int64_t>(s->x0) + s->pictureWidth}));
    // The shared block carries no mask height, so the launcher has to choose bands that end within
    // the mask's rows.
    for (int y = params.first_row; y < params.end_row; ++y) {
        const int64_t row = static_cast<int64_t>(y) - s->y0;
        if (y < 0 || row < 0 || row >= s->pictureHeight)
            continue;
        const uint16_t* in = s->mask + static_cast<size_t>(y) * s->maskWidth;
        uint32_t* out = s->picture + static_cast<size_t>(row) * s->pictureWidth;
        for (int x = x0; x < x1; ++x)
            out[x - s->x0] = s->table[in[x] >> 8];
    }
}
