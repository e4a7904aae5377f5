/*
 * Works out the working size of a loaded bitmap and resamples it when that size differs from its
 * own. CalcRescaleSize holds the arithmetic, and RescaledSize adds the plug-in mode, the "close
 * enough" test and the size cap. Both the predicting functions and RescaleLoadedBitmap go through
 * RescaledSize, so a prediction and the real load cannot disagree for the same input.
 */
#include "model/bitmap_rescale.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "model/loading/image_files.h"
#include "engine/core/mathutil.h"
#include "model/model_services.h"
#include "model/raw_settings.h"

namespace bitmap_rescale {
// Sizes are truncated to whole pixels later; the extra quarter pixel keeps a rounding error from
// turning 500 into 499, which kSeriesShortestSide would reject.
constexpr float kShortestSide = 500.25f;
constexpr float kMaxMegapixels = 715.827881f;
}  // namespace bitmap_rescale

SRescaleSize CalcRescaleSize(int bitmapWidth, int bitmapHeight, double percent, float factor, int width, int height)
{
    using namespace bitmap_rescale;
    if (width > 0 && height > 0) return {float(width), float(height)};
    // The root turns a share of the pixel count into a side scale: 25 % gives 0.5, so each side is
    // halved.
    float f = std::sqrt(float(percent * 0.01));
    if (factor > 0.0f) f *= factor;
    // The side scale is cut to whole percent: 50 % gives 0.7071, so p = 70 and 6000 x 4000 becomes
    // 4200 x 2800. A zero or NaN scale (the root of a negative percent) gives p = 0, and both
    // sides then start at 1.
    const uint64_t p = f > 0.0f ? uint64_t(f * 100.0f) : 0;
    float w = float(std::max<uint64_t>(1, p * uint64_t(std::max(bitmapWidth, 0)) / 100));
    float h = float(std::max<uint64_t>(1, p * uint64_t(std::max(bitmapHeight, 0)) / 100));
    // Dividing both sides by the smaller ratio keeps the proportions: 400 x 300 gives k = 0.5997
    // and about 667 x 500.25.
    if (w < kShortestSide || h < kShortestSide) {
        const float k = std::min(w / kShortestSide, h / kShortestSide);
        w /= k;
        h /= k;
    }
    // Runs after the enlargement, so the cap has the last word and a very long, narrow picture can
    // end with a short side below 500.25. Each step takes about 1 % off the area.
    while (w * h / 1000000.0f > kMaxMegapixels) {
        w *= 0.995f;
        h *= 0.995f;
    }
    return {w, h};
}

FREE_IMAGE_FILTER RescaleFilterOfIndex(int index)
{
    switch (index) {
    case 0: return FILTER_BOX;
    case 1: return FILTER_BILINEAR;
    case 2: return FILTER_BSPLINE;
    case 3: return FILTER_BICUBIC;
    case 4: return FILTER_CATMULLROM;
    case 5: return FILTER_LANCZOS3;
    default: return FILTER_BILINEAR;
    }
}

namespace bitmap_rescale {

// The size a loaded picture is rescaled to; false when it keeps its own.
bool RescaledSize(int bw, int bh, float factor, int width, int height, const SRawDevelopmentSettings& settings,
                  int& w, int& h)
{
    const double percent = SeriesHost().IsFilterPluginMode() ? 100.0 : settings.scalePercent;
    const SRescaleSize size = CalcRescaleSize(bw, bh, percent, factor, width, height);
    // Less than one pixel on both sides is not worth resampling: 750 x 500 computes to 750.375 x
    // 500.25 and keeps its size.
    if (std::fabs(float(bw) - size.width) < 1.0f && std::fabs(float(bh) - size.height) < 1.0f) return false;
    // Both outputs are written before the size check, so they can hold a refused size when the
    // result is false.
    w = int(size.width);
    h = int(size.height);
    return IsAcceptedImageSize(w, h);  // else the caller's size checks decide
}

}  // namespace bitmap_rescale

bool LoadedSizeChanges(int bitmapWidth, int bitmapHeight, float factor, int width, int height,
                       const SRawDevelopmentSettings& settings)
{
    int w = 0, h = 0;
    return bitmap_rescale::RescaledSize(bitmapWidth, bitmapHeight, factor, width, height, settings, w, h);
}

bool LoadedFrameStartsSeries(int bitmapWidth, int bitmapHeight, const SRawDevelopmentSettings& settings)
{
    int w = bitmapWidth, h = bitmapHeight;
    // The -1 arguments mean no extra factor and no fixed size. On false, w and h may hold a
    // refused size, so the picture's own size is put back.
    if (!bitmap_rescale::RescaledSize(bitmapWidth, bitmapHeight, -1.0f, -1, -1, settings, w, h)) {
        w = bitmapWidth;
        h = bitmapHeight;
    }
    return w >= kSeriesShortestSide && h >= kSeriesShortestSide;
}

FIBITMAP* RescaleLoadedBitmap(FIBITMAP* bitmap, float factor, int width, int height,
                              const SRawDevelopmentSettings& settings)
{
    const double stamp = MP_GetTimeStamp();
    const FREE_IMAGE_FILTER filter = RescaleFilterOfIndex(settings.scaleFilter);
    if (bitmap == nullptr) return nullptr;
    const int bw = int(FreeImage_GetWidth(bitmap));
    const int bh = int(FreeImage_GetHeight(bitmap));
    int w = 0, h = 0;
    if (!bitmap_rescale::RescaledSize(bw, bh, factor, width, height, settings, w, h)) return bitmap;
    std::printf("ReScaling Image: %d,%d -> %d,%d\n", bw, bh, w, h);
    if (FIBITMAP* rescaled = FreeImage_Rescale(bitmap, w, h, filter)) {
        std::printf("Clone Metadata\n");
        // The metadata must be copied before the source is unloaded below; after that only the
        // returned pointer is valid.
        FreeImage_CloneMetadata(rescaled, bitmap);
        std::printf("Unload Source Image\n");
        FreeImage_Unload(bitmap);
        bitmap = rescaled;
    }
    std::printf("ReScaling finsihed - %11.4f ms\n", MP_GetElapsedTime(stamp));
    return bitmap;
}
