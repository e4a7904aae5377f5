#pragma once
// Load-time rescaling of a freshly loaded bitmap to the working size of the RAW development settings:
// the percentage applies to the pixel count, small images are enlarged until the shorter side is
// 500.25 pixels, large ones reduced in 0.5 % steps to at most 715.827881 megapixels, and a size the
// series fixed replaces all of that. The metadata go over to the rescaled bitmap.
#include <FreeImage.h>

struct SRawDevelopmentSettings;

struct SRescaleSize {
    float width;
    float height;
};

// The size rule alone (before truncation): percent of the pixel count, factor > 0 multiplies the side
// scale, width and height > 0 are taken exactly.
SRescaleSize CalcRescaleSize(int bitmapWidth, int bitmapHeight, double percent, float factor, int width,
                             int height);
// FreeImage filter of the scale combo index: box, bilinear, B-spline, bicubic, Catmull-Rom, Lanczos-3;
// bilinear for any other index.
FREE_IMAGE_FILTER RescaleFilterOfIndex(int index);

// The bitmap to use: the given one (unchanged size, a failed rescale, or a result above the loaders' size
// cap), or the rescaled one, after which the given one is released. Null passes through. In filter
// plug-in mode (the series host says so) the scale is 100 %.
FIBITMAP* RescaleLoadedBitmap(FIBITMAP* bitmap, float factor, int width, int height,
                              const SRawDevelopmentSettings& settings);
// RescaleLoadedBitmap would rescale a loaded picture of bitmapWidth x bitmapHeight.
bool LoadedSizeChanges(int bitmapWidth, int bitmapHeight, float factor, int width, int height,
                       const SRawDevelopmentSettings& settings);

// The shortest side of a picture that can start a series, after the load's rescale.
constexpr int kSeriesShortestSide = 500;
// A loaded picture of bitmapWidth x bitmapHeight, brought to its working size as a series' first picture
// is, is large enough to start a series.
bool LoadedFrameStartsSeries(int bitmapWidth, int bitmapHeight, const SRawDevelopmentSettings& settings);
