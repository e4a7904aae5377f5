/*
 * Turns a FreeImage bitmap into 16-bit RGB rows, with one branch per pixel type.
 * ConvertFiBitmapToRGB48 turns away what it has no rule for, replaces palette and other unusual
 * FIT_BITMAP layouts by a 24-bit copy, fills the picture through the engine's converters or its
 * own row loops, then frees the copy and runs the hook. NormaliseFloat needs two passes, since no
 * sample can be mapped before the range of the whole image is known.
 */
#include "model/loading/bitmap_convert.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <limits>

#include "model/loading/image_files.h"
#include "engine/core/convert.h"
#include "engine/core/settings.h"

namespace bitmap_convert {

// Atomic, so that one thread may replace the hook while a conversion on another reads it. Null
// means none.
std::atomic<void (*)()> luminanceWeightsHook{nullptr};

// Destination row of scan line i: FreeImage stores the bottom row first.
inline uint16_t* DestinationRow(uint16_t* picture, int64_t width, int height, int line)
{
    return picture + int64_t(height - 1 - line) * width * 3;
}

// The float normalisation over `channels` samples of each pixel (stride floats apart); writes all three
// destination channels, or the one grey value into all three when channels is 1.
void NormaliseFloat(FIBITMAP* bitmap, int width, int height, int channels, int stride, uint16_t* picture)
{
    float lo = 100000000.0f;
    float hi = 0.0f;
    for (int line = 0; line < height; ++line) {
        // Not const, because the clean-up below is stored in the bitmap and the second pass relies
        // on it.
        float* row = reinterpret_cast<float*>(FreeImage_GetScanLine(bitmap, line));
        for (int x = 0; x < width; ++x) {
            for (int c = 0; c < channels; ++c) {
                float& v = row[x * stride + c];
                if (!(v >= 0.0f)) v = 0.0f;  // negatives and NaN
                // An infinite sample would make the range infinite. Left out here, it is clipped
                // to 65535 by map below.
                if (!std::isfinite(v)) continue;
                lo = std::min(lo, v);
                hi = std::max(hi, v);
            }
        }
    }
    // Avoids a division by zero: if every sample is 0.5, hi becomes 0.501 and the picture comes
    // out black.
    if (lo >= hi) hi = lo + 0.001f;
    const float range = hi - lo;
    // The two cases meet at range 1, where the formula also gives 0; far below 1 the outer
    // logarithm would get a negative argument. With gamma 2.2 and range 100, add is about 1.72,
    // and a sample at 1 percent of the range reaches 0.31 of full scale instead of 0.12.
    const float add = range <= 1.0f ? 0.0f : std::log(std::log(range) + 1.0f);
    std::printf("Min: %f | Max: %f -> add: %f\r\n", double(lo), double(hi), double(add));
    const float exponent = 1.0f / (MP_UI_GetGamma() + add);
    // With lo 0, range 1 and gamma 2, a sample of 0.25 gives 0.5 x 65535 = 32767.5, stored as
    // 32767.
    auto map = [&](float v) {
        const float t = std::pow((v - lo) / range, exponent) * 65535.0f;
        return uint16_t(t >= 0.0f ? std::min(t, 65535.0f) : 0.0f);  // NaN falls to 0
    };
    for (int line = 0; line < height; ++line) {
        const float* row = reinterpret_cast<const float*>(FreeImage_GetScanLine(bitmap, line));
        uint16_t* out = DestinationRow(picture, width, height, line);
        for (int x = 0; x < width; ++x, out += 3) {
            if (channels == 1) {
                out[0] = out[1] = out[2] = map(row[x * stride]);
            } else {
                out[0] = map(row[x * stride + 0]);
                out[1] = map(row[x * stride + 1]);
                out[2] = map(row[x * stride + 2]);
            }
        }
    }
}

}  // namespace bitmap_convert

void SetLuminanceWeightsHook(void (*hook)()) { bitmap_convert::luminanceWeightsHook.store(hook); }

void ApplyLuminanceWeightsHook()
{
    // One load serves both the test and the call, so a hook removed in between cannot lead to a
    // call through null.
    if (void (*hook)() = bitmap_convert::luminanceWeightsHook.load()) hook();
}

void ConvertFiBitmapToRGB48(FIBITMAP* bitmap, uint16_t* picture, bool threaded)
{
    using namespace bitmap_convert;
    if (bitmap == nullptr || picture == nullptr || !FreeImage_HasPixels(bitmap)) return;
    const int width = int(FreeImage_GetWidth(bitmap));
    const int height = int(FreeImage_GetHeight(bitmap));
    if (!IsAcceptedImageSize(width, height)) return;

    FIBITMAP* source = bitmap;
    FIBITMAP* copy = nullptr;
    const FREE_IMAGE_TYPE type = FreeImage_GetImageType(bitmap);
    if (type == FIT_BITMAP) {
        const FREE_IMAGE_COLOR_TYPE colour = FreeImage_GetColorType(bitmap);
        const unsigned bpp = FreeImage_GetBPP(bitmap);
        // 16-bit 555/565 colour is FIC_RGB as well; only 3- and 4-byte pixels are read directly.
        if (!((colour == FIC_RGB || colour == FIC_RGBALPHA) && (bpp == 24 || bpp == 32))) {
            // This is a new bitmap and the caller's stays as it is. From here on rows and pitch
            // must come from source, not from bitmap.
            copy = FreeImage_ConvertTo24Bits(bitmap);
            if (copy == nullptr) return;
            source = copy;
        }
    } else if (type != FIT_UINT16 && type != FIT_FLOAT && type != FIT_RGB16 && type != FIT_RGBA16 &&
               type != FIT_RGBF && type != FIT_RGBAF) {
        // Returns before the float flag is set and without running the hook.
        return;
    }
    const int pitch = int(FreeImage_GetPitch(source));

    switch (type) {
    case FIT_BITMAP:
        MP_UI_SetSourceIsFloat(0);
        if (threaded) {
            MP_UI_ConvertBitmapToRGB48(width, height, source, pitch, picture);
        } else {
            // FreeImage_GetLine counts the row's bytes without padding, so this gives 3 or 4.
            const int bytes = int(FreeImage_GetLine(source) / unsigned(width));
            for (int line = 0; line < height; ++line) {
                const BYTE* row = FreeImage_GetScanLine(source, line);
                uint16_t* out = DestinationRow(picture, width, height, line);
                for (int x = 0; x < width; ++x, row += bytes, out += 3) {
                    // 255 becomes 65280, not 65535. The FI_RGBA indices follow the platform's byte
                    // order, so the channels must not be read as 0, 1, 2.
                    out[0] = uint16_t(row[FI_RGBA_RED] << 8);
                    out[1] = uint16_t(row[FI_RGBA_GREEN] << 8);
                    out[2] = uint16_t(row[FI_RGBA_BLUE] << 8);
                }
            }
        }
        break;
    case FIT_UINT16:
        MP_UI_SetSourceIsFloat(0);
        for (int line = 0; line < height; ++line) {
            const uint16_t* row = reinterpret_cast<const uint16_t*>(FreeImage_GetScanLine(source, line));
            uint16_t* out = DestinationRow(picture, width, height, line);
            for (int x = 0; x < width; ++x, out += 3) out[0] = out[1] = out[2] = row[x];
        }
        break;
    case FIT_RGB16:
    case FIT_RGBA16:
        MP_UI_SetSourceIsFloat(0);
        if (threaded && type == FIT_RGB16) {
            MP_UI_ConvertRGB16ToRGB48(width, height, source, pitch, picture);
        } else {
            // FIT_RGBA16 comes here even when threaded is set; its stride of 4 steps over alpha.
            const int stride = type == FIT_RGB16 ? 3 : 4;
            for (int line = 0; line < height; ++line) {
                const uint16_t* row = reinterpret_cast<const uint16_t*>(FreeImage_GetScanLine(source, line));
                uint16_t* out = DestinationRow(picture, width, height, line);
                for (int x = 0; x < width; ++x, row += stride, out += 3) {
                    out[0] = row[0];
                    out[1] = row[1];
                    out[2] = row[2];
                }
            }
        }
        break;
    case FIT_FLOAT:
        MP_UI_SetSourceIsFloat(1);
        NormaliseFloat(source, width, height, 1, 1, picture);
        break;
    case FIT_RGBAF:
        MP_UI_SetSourceIsFloat(1);
        // Three of every four samples are used, so alpha neither counts for the range nor gets
        // cleaned.
        NormaliseFloat(source, width, height, 3, 4, picture);
        break;
    case FIT_RGBF:
        MP_UI_SetSourceIsFloat(1);
        if (threaded) {
            MP_UI_ConvertRGBFToRGB48(width, height, source, pitch, picture);
        } else {
            const float exponent = 1.0f / MP_UI_GetGamma();
            for (int line = 0; line < height; ++line) {
                const float* row = reinterpret_cast<const float*>(FreeImage_GetScanLine(source, line));
                uint16_t* out = DestinationRow(picture, width, height, line);
                for (int x = 0; x < width * 3; ++x) {
                    // Without a range, samples above 1 are clipped: with gamma 2, 0.25 gives 32767
                    // and 4.0 stops at 65535.
                    const float t = std::pow(row[x], exponent) * 65535.0f;
                    out[x] = uint16_t(t >= 0.0f ? std::min(t, 65535.0f) : 0.0f);  // NaN (negative input) to 0
                }
            }
        }
        break;
    default:
        break;
    }
    if (copy != nullptr) FreeImage_Unload(copy);
    ApplyLuminanceWeightsHook();
}

void (*LuminanceWeightsHook())() { return bitmap_convert::luminanceWeightsHook.load(); }
