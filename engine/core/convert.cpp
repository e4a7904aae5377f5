#include "engine/core/convert.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/core/settings.h"

namespace {

// Arguments of one conversion, on the launcher's stack; the bands only read them until the wait returns.
struct ConvertShared {
    int width;
    int height;
    int64_t pitch;
    FIBITMAP* bitmap;
    const uint8_t* bits;        // first byte of the bitmap's bottom row
    const uint16_t* src16;
    const float* srcF;
    uint16_t* dst16;
    uint32_t* sums;
    int bytesPerPixel;
    float low, range;           // float range mapping
    float exponent;
    int factor;                 // intensity blend, 13-bit fixed point
};

size_t rowStart(int y, int width) { return static_cast<size_t>(y) * static_cast<size_t>(width) * 3; }

// The bitmap holds at least width x height pixels of the given type (and bits per pixel, when given).
bool bitmapFits(FIBITMAP* bitmap, int width, int height, FREE_IMAGE_TYPE type, unsigned bpp = 0)
{
    if (!bitmap || width <= 0 || height <= 0 || !FreeImage_HasPixels(bitmap))
        return false;
    if (FreeImage_GetImageType(bitmap) != type || (bpp != 0 && FreeImage_GetBPP(bitmap) != bpp))
        return false;
    return FreeImage_GetWidth(bitmap) >= static_cast<unsigned>(width) &&
           FreeImage_GetHeight(bitmap) >= static_cast<unsigned>(height);
}

// A caller's pitch must cover a row of pixels and stay inside the bitmap's own row distance.
bool pitchFits(FIBITMAP* bitmap, int width, int pitch, int bytesPerPixel)
{
    return static_cast<int64_t>(pitch) >= static_cast<int64_t>(width) * bytesPerPixel &&
           static_cast<unsigned>(pitch) <= FreeImage_GetPitch(bitmap);
}

void runBands(MP_TaskFunc worker, ConvertShared& s, int rows)
{
    TaskFuncParams tmpl{};
    tmpl.shared = &s;
    MP_MT_RunBands(worker, tmpl, rows);
}

void rgb16Band(TaskFuncParams t)
{
    const auto& s = *static_cast<const ConvertShared*>(t.shared);
    for (int y = t.first_row; y < t.end_row; ++y)
        std::memcpy(s.dst16 + rowStart(s.height - 1 - y, s.width), s.bits + s.pitch * y,
                    static_cast<size_t>(s.width) * 3 * sizeof(uint16_t));
}

void bitmap8Band(TaskFuncParams t)
{
    const auto& s = *static_cast<const ConvertShared*>(t.shared);
    const int bpp = s.bytesPerPixel;
    for (int y = t.first_row; y < t.end_row; ++y) {
        const uint8_t* in = FreeImage_GetScanLine(s.bitmap, s.height - 1 - y);
        uint16_t* out = s.dst16 + rowStart(y, s.width);
        for (int x = 0; x < s.width; ++x) {
            const uint8_t* p = in + static_cast<size_t>(x) * bpp;
            out[3 * x] = static_cast<uint16_t>(p[2] << 8);
            out[3 * x + 1] = static_cast<uint16_t>(p[1] << 8);
            out[3 * x + 2] = static_cast<uint16_t>(p[0] << 8);
        }
    }
}

void accumulateBand(TaskFuncParams t)
{
    const auto& s = *static_cast<const ConvertShared*>(t.shared);
    const size_t begin = rowStart(t.first_row, s.width), end = rowStart(t.end_row, s.width);
    for (size_t i = begin; i < end; ++i)
        s.sums[i] += s.src16[i];
}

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
    runBands(rgb16Band, s, height);
}

void MP_UI_ConvertBitmapToRGB48(int width, int height, FIBITMAP* bitmap, int pitch, uint16_t* dst)
{
    if (!dst || !bitmapFits(bitmap, width, height, FIT_BITMAP))
        return;
    const unsigned bytesPerPixel = FreeImage_GetLine(bitmap) / FreeImage_GetWidth(bitmap);
    if (bytesPerPixel != 3 && bytesPerPixel != 4)
        return;
    ConvertShared s{};
    s.width = width;
    s.height = height;
    s.bitmap = bitmap;
    s.bytesPerPixel = static_cast<int>(bytesPerPixel);
    s.dst16 = dst;
    runBands(bitmap8Band, s, height);
}

void MP_UI_BlendIntensity(const uint16_t* reference, uint16_t* target, int width, int height, float amount)
{
    if (!reference || !target || width <= 0 || height <= 0 || !std::isfinite(amount))
        return;
    ConvertShared s{};
    s.width = width;
    s.src16 = reference;
    s.dst16 = target;
    // Amounts far beyond the slider's 0..2 saturate every sample anyway; the bound keeps k an int.
    s.factor = static_cast<int>(std::clamp(amount, -65536.0f, 65536.0f) * 8192.0f);
    runBands(intensityBand, s, height);
}

void MP_UI_AccumulateImage(int width, int height, uint32_t* sums, const uint16_t* image)
{
    if (!sums || !image || width <= 0 || height <= 0)
        return;
    ConvertShared s{};
    s.width = width;
    s.src16 = image;
    s.sums = sums;
    runBands(accumulateBand, s, height);
}

void MP_MaskOverlayBand(TaskFuncParams params)
{
    const auto* s = static_cast<const MP_MaskOverlayShared*>(params.shared);
    if (!s || !s->mask || !s->picture || !s->table || s->maskWidth <= 0 || s->pictureWidth <= 0 ||
        s->pictureHeight <= 0)
        return;
    // Never write outside the picture, whatever rectangle the caller passed.
    const int x0 = std::max(s->x0, 0);
    const int x1 = static_cast<int>(std::min<int64_t>({s->x1, s->maskWidth, static_cast<int64_t>(s->x0) + s->pictureWidth}));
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
