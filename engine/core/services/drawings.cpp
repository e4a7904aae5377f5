/*
 * Draws small diagnostic pictures into 32-bit ARGB memory, and lines, markers, grids and curves
 * into 16-bit RGB images. The entry points reject unusable sizes before touching a pixel, then
 * reach memory through shared row and pixel address helpers. Lines go through one stepper that
 * computes truncated points and hands them to a callback, which does the clipping and the writing.
 * Positions taken from curves pass through one saturating conversion, so odd values end up clipped
 * instead of undefined. Composite pictures are painted back to front, so the order of the steps
 * decides what stays visible.
 */
#include "engine/core/services/drawings.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>

#include "engine/core/codes.h"
#include "engine/core/curves.h"
#include "engine/core/settings/interface.h"
#include "engine/core/settings/record.h"
#include "engine/core/settings/style.h"

namespace drawings {

constexpr uint32_t kHistogramBackground = 0xFF202020u;
constexpr uint32_t kHistogramGrid = 0xFF606060u;
constexpr uint32_t kPreviewBackground = 0xFF2E2E2Eu;
constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr int kCoordLimit = 1 << 28;  // far beyond any picture, near enough to zero to add sizes to

// Truncation toward zero held to +-2^28, NaN read as 0: coordinates derived from curves and counts can be
// anything, and what lies that far outside the picture is skipped anyway.
int coord(float v)
{
    // NaN is unequal to itself and fails both limit tests below, so without this line it would
    // reach the cast, whose result is undefined for it.
    if (!(v == v))
        return 0;
    if (v >= float(kCoordLimit))
        return kCoordLimit;
    if (v <= -float(kCoordLimit))
        return -kCoordLimit;
    return static_cast<int>(v);
}

// Expects channels already in 0..255: a larger value would spill into the neighbouring byte, so
// callers mask or clamp first.
uint32_t opaque(int r, int g, int b) { return 0xFF000000u | uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b); }
uint32_t greyWord(int c) { return opaque(c, c, c); }

bool pictureUsable(const void* picture, int width, int height, int stride)
{
    // The stride counts pixels, not bytes. RGB48 callers without a stride of their own pass the
    // width twice, which makes the last test hold.
    return picture && width > 0 && height > 0 && stride >= width;
}

uint32_t* rowOf(uint32_t* picture, int stride, int y) { return picture + static_cast<size_t>(y) * size_t(stride); }
uint16_t* pixelOf(uint16_t* image, int stride, int x, int y)
{
    // The offset is built in size_t before the multiplication by three samples per pixel, so large
    // images do not overflow int.
    return image + (static_cast<size_t>(y) * size_t(stride) + size_t(x)) * 3;
}

void fillPicture(uint32_t* picture, int width, int height, int stride, uint32_t colour)
{
    for (int y = 0; y < height; ++y)
        std::fill(rowOf(picture, stride, y), rowOf(picture, stride, y) + width, colour);
}

// Calls put(x, y) with the truncated step points p0 + (p1 - p0) / L x (k + 0.5), k = 0 .. n - 1 (n =
// trunc(L), at most limit; L = 1 for a zero-length line). Only the steps whose point lies within `margin`
// pixels of the width x height box are visited, so a line reaching far outside costs nothing extra.
template <class Put>
void stepLine(float x0, float y0, float x1, float y1, int64_t limit, int width, int height, int margin, Put put)
{
    const float dx = x1 - x0, dy = y1 - y0;
    float length = std::sqrt(dx * dx + dy * dy);
    // Also true for a NaN length, which then fails the finite test below. For equal end points the
    // direction becomes 0 and n becomes 1, so one point is put at the start. A line longer than 0
    // but shorter than 1 has n = 0 and puts nothing.
    if (!(length > 0.0f))
        length = 1.0f;
    const float ux = dx / length, uy = dy / length;
    if (!std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(ux) || !std::isfinite(uy))
        return;
    // The cap keeps the cast to int64_t defined and lies below 2^53, so n converts to double
    // exactly.
    const int64_t n = std::min<int64_t>(limit, length >= 9.0e15f ? int64_t(9.0e15) : int64_t(length));
    // Range of the parameter t = k + 0.5 whose point can touch the box, per axis.
    double lo = 0.0, hi = double(n);
    // Intersects lo..hi with the steps for which one axis is near the box. Example: p = -100, u =
    // 1, size 50, margin 0 gives a = -1, b = 51, t from 99 to 151, and with the slack of two steps
    // lo = 97, hi = 153. The slack absorbs rounding and the half-step offset, so points slightly
    // outside are still visited and each callback has to clip for itself.
    const auto narrow = [&](float p, float u, int size) {
        const double a = -double(margin) - 1.0, b = double(size) + margin + 1.0;
        // The axis does not move, so either all steps qualify or none do. hi = -1 lies below the
        // smallest possible lo and empties the range, whatever the other axis yields.
        if (u == 0.0f) {
            if (p < a || p > b)
                hi = -1.0;
            return;
        }
        // A negative u swaps which border is met first, hence the min and max of the two below.
        const double t1 = (a - p) / u, t2 = (b - p) / u;
        lo = std::max(lo, std::min(t1, t2) - 2.0);
        hi = std::min(hi, std::max(t1, t2) + 2.0);
    };
    narrow(x0, ux, width);
    narrow(y0, uy, height);
    if (hi < lo)
        return;
    const int64_t kEnd = std::min<int64_t>(n, int64_t(std::ceil(hi)));
    for (int64_t k = std::max<int64_t>(0, int64_t(std::floor(lo))); k < kEnd; ++k) {
        const float t = float(k) + 0.5f;
        put(coord(x0 + ux * t), coord(y0 + uy * t));
    }
}

int clamp16(int v) { return std::clamp(v, 0, 65535); }

// The dotted grid of the histogram: rows every fifth of the height from the bottom, columns every fifth
// of the width from the left; without fullGrid only the outer rows and columns that the steps reach.
void histogramGrid(uint32_t* picture, int width, int height, int stride, bool fullGrid)
{
    // Sizes under 5 would give a step of 0 and loops that never end. Example: height 100 gives
    // step 20 and rows 99, 79, 59, 39, 19, so row 0 is not reached and the reduced grid shows only
    // the bottom row; height 101 does reach row 0.
    const int rowStep = std::max(1, height / 5), colStep = std::max(1, width / 5);
    for (int y = height - 1; y >= 0; y -= rowStep) {
        if (!fullGrid && y != height - 1 && y != 0)
            continue;
        uint32_t* row = rowOf(picture, stride, y);
        for (int x = 0; x < width; x += 2)
            row[x] = kHistogramGrid;
    }
    for (int x = 0; x < width; x += colStep) {
        if (!fullGrid && x != 0 && x != width - 1)
            continue;
        for (int y = 0; y < height; y += 2)
            rowOf(picture, stride, y)[x] = kHistogramGrid;
    }
}

// Replaces bins 0..width-1 by their moving average over 2e + 1 bins of 64 x count, edge bins repeated.
void smooth(int* bins, int* work, int width, int e)
{
    // Clamping the index repeats the edge bins, so the window keeps its 2e + 1 entries at both
    // ends.
    const auto at = [&](int i) { return int64_t(bins[std::clamp(i, 0, width - 1)]); };
    int64_t sum = 0;
    for (int k = -e; k <= e; ++k)
        sum += at(k);
    for (int i = 0; i < width; ++i) {
        // The factor 64 keeps fractions that integer division would lose: with e = 1 and bins 1,
        // 0, 0, ... the sum at bin 0 is 1 + 1 + 0 = 2 and the result 42. It goes to work because
        // the sliding sum still has to subtract unsmoothed bins.
        work[i] = static_cast<int>(sum * 64 / (2 * e + 1));
        // Turns the window around i into the one around i + 1: the bin entering on the right is
        // added, the one leaving on the left removed.
        sum += at(i + e + 1) - at(i - e);
    }
    std::copy(work, work + width, bins);
}

// Row of the top of a histogram area: height - trunc(value / M x height), held to -1 .. height + 1.
int64_t areaTop(int value, int scale, int height)
{
    // Example: value 50, scale 200, height 100 gives 100 - 25 = row 75. The scale ignores the
    // outermost bins, so their values can exceed it and give rows far above the picture; the lower
    // bound of -1 still lets a test of y > top include row 0.
    const int64_t t = int64_t(height) - coord(float(value) / float(scale) * float(height));
    return std::clamp<int64_t>(t, -1, int64_t(height) + 1);
}

float curveRow(int value, int scale, int height)
{
    // An empty bin truncates -0.9 to 0 and lands on row height, just below the picture, so it
    // draws nothing. With value 50, scale 200 and height 100 the result is 100 - 24 = 76, the
    // first row below the top that areaTop gives.
    return float(height - coord(float(value) / float(scale) * float(height) - 0.9f));
}

void gridLineRGB48(uint16_t* image, int stride, int x, int y, bool edge)
{
    uint16_t* p = pixelOf(image, stride, x, y);
    // 24575.625 is half of 0xBFFF plus an eighth, so a sample already at 0xBFFF stays there after
    // truncation. Black becomes 24575, and full white 57343, so the cast cannot overflow.
    for (int c = 0; c < 3; ++c)
        p[c] = edge ? uint16_t(0xBFFF) : static_cast<uint16_t>(float(p[c]) * 0.5f + 24575.625f);
}

void pointMarker(int x, int y, int width, int height, int stride, int halfSize, uint16_t* image, int opacity256,
                 bool blend)
{
    if (!image || width <= 0 || height <= 0 || stride < width || halfSize < 0)
        return;
    // The lower bound is applied last, so widths under 3 give 1. std::clamp would be undefined
    // there, since its upper bound would lie below its lower one.
    x = std::max(std::min(x, width - 2), 1);
    y = std::max(std::min(y, height - 2), 1);
    // Wide arithmetic, so adding a large half size to the centre does not overflow int.
    const int64_t r = halfSize;
    const int64_t x0 = x - r, x1 = x + r, y0 = y - r, y1 = y + r;
    const int o = std::clamp(opacity256, 0, 256);
    for (int64_t yy = std::max<int64_t>(y0, 0); yy <= std::min<int64_t>(y1, height - 1); ++yy)
        for (int64_t xx = std::max<int64_t>(x0, 0); xx <= std::min<int64_t>(x1, width - 1); ++xx) {
            // Compared with the unclipped square, so a marker cut off by the image border shows no
            // outline along the cut. With half size 0 the only pixel is a corner and nothing is
            // drawn; with 1 the result is a plus sign around a white centre.
            const bool edgeX = xx == x0 || xx == x1, edgeY = yy == y0 || yy == y1;
            if (edgeX && edgeY)
                continue;  // the square's corners stay
            const int colour = (edgeX || edgeY) ? 0x3FFF : 0xFFFF;
            uint16_t* p = pixelOf(image, stride, int(xx), int(yy));
            // The weights o and 256 - o add up to 256, so the sum is at most 256 x 65535 and the
            // shift brings it back into 16 bits. o = 256 gives the colour exactly; o = 128 over
            // black gives 32767 for the inside.
            for (int c = 0; c < 3; ++c)
                p[c] = blend ? static_cast<uint16_t>((o * colour + (256 - o) * p[c]) >> 8) : uint16_t(colour);
        }
}

}  // namespace drawings

using namespace drawings;

int MP_DrawLineARGB(uint32_t* picture, int stride, int width, int height, float x0, float y0, float x1, float y1,
                    int red, int green, int blue)
{
    if (!pictureUsable(picture, width, height, stride))
        return MP_ZEROPOINTER;
    // Only the low byte counts, so 256 becomes 0 here, while the RGB48 lines saturate.
    const uint32_t colour = opaque(red & 0xFF, green & 0xFF, blue & 0xFF);
    // The limit counts steps from (x0, y0), including those outside the picture: a horizontal line
    // across a picture 200 wide and 50 high stops after 50 points.
    stepLine(x0, y0, x1, y1, height, width, height, 0, [&](int x, int y) {
        if (x >= 0 && x < width && y >= 0 && y < height)
            rowOf(picture, stride, y)[x] = colour;
    });
    return MP_SUCCESS;
}

int MP_DrawHistogram(const uint16_t* image, uint32_t* picture, int stride, int imageWidth, int imageHeight,
                     int width, int height, int luminance, int red, int green, int blue, int cumulative,
                     int fullGrid)
{
    if (!pictureUsable(picture, width, height, stride))
        return MP_ZEROPOINTER;
    // Frame and grid come before the image test and the allocation, so the picture holds an empty
    // frame when either of them fails.
    fillPicture(picture, width, height, stride, kHistogramBackground);
    histogramGrid(picture, width, height, stride, fullGrid != 0);
    if (!image || imageWidth <= 0 || imageHeight <= 0)
        return MP_ZEROPOINTER;

    // Bins: red, green, blue, luminance, and the smoothing work array; width + 1 entries each.
    const size_t entries = size_t(width) + 1;
    // calloc supplies the zero counts that the sampling loop increments. All five arrays share one
    // block, so the single free at the end releases them.
    int* block = static_cast<int*>(std::calloc(entries * 5, sizeof(int)));
    if (!block)
        return MP_OUTOFMEMORY;
    int* bins[4] = {block, block + entries, block + 2 * entries, block + 3 * entries};
    int* work = block + 4 * entries;
    const bool selected[4] = {red != 0, green != 0, blue != 0, luminance != 0};

    float wr, wg, wb;
    MP_UI_GetLuminanceWeights(&wr, &wg, &wb);
    // Luminance weights in 1/256 units, truncated: 0.299, 0.587 and 0.114 would become 76, 150 and
    // 29.
    const int iwr = int(256.0f * wr), iwg = int(256.0f * wg), iwb = int(256.0f * wb);
    const int sy = std::max(4, imageHeight / 150), sx = std::max(4, imageWidth / 150);
    // The extra entry at index width takes samples that reach past the last bin, as luminance can
    // if the weights add up to more than 1.
    const auto binOf = [&](int64_t b) { return static_cast<size_t>(std::clamp<int64_t>(b, 0, width)); };
    for (int y = 0; y < imageHeight; y += sy) {
        const uint16_t* row = image + static_cast<size_t>(y) * size_t(imageWidth) * 3;
        for (int x = 0; x < imageWidth; x += sx) {
            const int R = row[3 * x], G = row[3 * x + 1], B = row[3 * x + 2];
            // Both branches map a sample to bin width x sample / 65536, this one in integers:
            // width 256 and sample 32768 give bin 128.
            if (width <= 16383) {
                ++bins[0][binOf((int64_t(width) * R) >> 16)];
                ++bins[1][binOf((int64_t(width) * G) >> 16)];
                ++bins[2][binOf((int64_t(width) * B) >> 16)];
                ++bins[3][binOf((int64_t(width) * ((int64_t(iwr) * R + int64_t(iwg) * G + int64_t(iwb) * B) >> 8)) >> 16)];
            } else {
                const float fw = float(width);
                ++bins[0][binOf(coord(fw * float(R) / 65536.0f))];
                ++bins[1][binOf(coord(fw * float(G) / 65536.0f))];
                ++bins[2][binOf(coord(fw * float(B) / 65536.0f))];
                ++bins[3][binOf(coord(fw * (wr * float(R) + wg * float(G) + wb * float(B)) / 65536.0f))];
            }
        }
    }

    // Half width of the smoothing window: 0 below 50 bins, 1 up to a width of 299, 4 (a window of
    // 9 bins) at 600.
    const int e = width >= 50 ? std::max(1, width / 150) : 0;
    for (int* b : bins) {
        // Smoothing has to precede the accumulation, because it works on single counts. Without it
        // the bins lack the factor 64, which does not matter since heights are relative to the
        // largest bin.
        if (e > 0)
            smooth(b, work, width, e);
        if (cumulative)
            for (int i = 1; i < width; ++i)
                b[i] += b[i - 1];
    }

    // Scale from the inner bins only: the e + 1 outermost at each end hold clipped shadows and highlights.
    int scale = 1;
    // Width 300 has e = 2 and scales by bins 3..296. For very small widths both ends fall on the
    // same index, at most width, which the extra entry makes readable. The scale starts at 1, so
    // an empty histogram divides by 1 and not by 0.
    const int first = std::min(e + 1, width), last = std::max(width - e - 2, first);
    for (int c = 0; c < 4; ++c)
        if (selected[c])
            for (int i = first; i <= last; ++i)
                scale = std::max(scale, bins[c][i]);

    for (int i = 0; i < width; ++i) {
        int64_t tops[4];
        int64_t topmost = height;
        for (int c = 0; c < 4; ++c) {
            // A channel that is not selected gets its top at height, so the test y > tops[c] below
            // is false for it in all rows.
            tops[c] = selected[c] ? areaTop(bins[c][i], scale, height) : height;
            if (selected[c])
                topmost = std::min(topmost, tops[c]);
        }
        const int ramp = int(float(i) / float(width) * 255.0f);
        // Coloured areas are tinted only above the luminance area, because the solid grey painted
        // afterwards covers everything beneath its top.
        const int64_t areasEnd = selected[3] ? std::max<int64_t>(tops[3], 0) : height;
        for (int64_t y = std::max<int64_t>(topmost, 0); y < areasEnd; ++y) {
            uint32_t& p = rowOf(picture, stride, int(y))[i];
            // The tint is added to what the pixel already holds, so the grid shows through and
            // overlapping areas mix: red and green together tend to yellow.
            int ch[3] = {int(p >> 16) & 0xFF, int(p >> 8) & 0xFF, int(p) & 0xFF};
            for (int c = 0; c < 3; ++c)
                if (y > tops[c])
                    ch[c] = std::min(255, ch[c] + ramp);
            p = opaque(ch[0], ch[1], ch[2]);
        }
        if (selected[3])
            for (int64_t y = std::max<int64_t>(tops[3], 0); y < height; ++y)
                rowOf(picture, stride, int(y))[i] = greyWord(ramp);
    }

    static const int kCurveColours[4][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
    // Within a column pair luminance comes last, so white wins where curves coincide.
    for (int i = 0; i + 1 < width; ++i)
        for (int c = 0; c < 4; ++c)
            if (selected[c])
                MP_DrawLineARGB(picture, stride, width, height, float(i), curveRow(bins[c][i], scale, height),
                                float(i + 1), curveRow(bins[c][i + 1], scale, height), kCurveColours[c][0],
                                kCurveColours[c][1], kCurveColours[c][2]);

    // Drawn again because the areas and curves have covered or brightened the first grid.
    histogramGrid(picture, width, height, stride, fullGrid != 0);
    std::free(block);
    return MP_SUCCESS;
}

int MP_DrawKernelShapePreview(uint32_t* picture, int width, int height, int stride, float exponent)
{
    if (!pictureUsable(picture, width, height, stride))
        return MP_ZEROPOINTER;
    fillPicture(picture, width, height, stride, kPreviewBackground);
    const double k = exponent, half = 0.5 * height;
    const int m = width / 2;
    for (int i = 0; i < height; ++i) {
        const double yn = std::fabs(i - half) / half;
        // Half width of the shape |x|^(2/k) + |y|^(2/k) = 1 in this row: k = 1 gives an ellipse, k
        // = 2 a diamond. In a 100 x 100 picture with k = 1, row 20 has yn = 0.6 and v about 50 x
        // 0.8 = 40.
        const double v = 0.5 * width * std::pow(1.0 - std::pow(yn, 2.0 / k), k / 2.0);
        // The cap at the width is applied before the cast, so an infinite v is converted safely
        // too.
        const int d = v >= 0.0 ? int(std::min(v, double(width))) : 0;  // NaN draws nothing
        uint32_t* row = rowOf(picture, stride, i);
        for (int x = std::max(0, m - d); x < std::min(width, m + d); ++x)
            row[x] = kWhite;
    }
    for (int y = 0; y < height; ++y)
        rowOf(picture, stride, y)[width / 2] = kWhite;
    uint32_t* axis = rowOf(picture, stride, height / 2);
    std::fill(axis, axis + std::max(0, width - 1), kWhite);
    return MP_SUCCESS;
}

int MP_DrawPowerCurvePreview(uint32_t* picture, int width, int height, int stride, float power)
{
    if (!pictureUsable(picture, width, height, stride))
        return MP_ZEROPOINTER;
    fillPicture(picture, width, height, stride, kPreviewBackground);
    for (int i = 0; i < width; ++i) {
        const float u = float(i) / float(width);
        // Top row of the column; height means an empty one. Power 2 at u = 0.5 in a height of 100
        // gives row 75. A negative power makes column 0 infinite, which coord and the clamp turn
        // into a full column.
        const int r = std::clamp(coord((1.0f - std::pow(u, power)) * float(height)), 0, height);
        const uint32_t grey = greyWord(int(u * 255.0f));
        for (int y = r; y < height; ++y)
            rowOf(picture, stride, y)[i] = grey;
    }
    return MP_SUCCESS;
}

int MP_DrawSigmoidPreview(uint32_t* picture, int width, int height, int stride, float value)
{
    if (!pictureUsable(picture, width, height, stride))
        return MP_ZEROPOINTER;
    // The steepness grows with the distance from the middle: 0.1 at value 0.5, 0.8 at 0 and 1. It
    // does not reach 0, where the curve would be flat and the span f zero.
    const float b = std::fabs(value - 0.5f) * 2.0f * 0.7f + 0.1f;
    const float c = std::exp(5.0f * b), d = std::exp(-5.0f * b);
    const float h = 1.732f - 1.722f * value;
    // g is the sigmoid at the left end (across = 0) and f its rise up to the right end (across =
    // 10). Subtracting g and dividing by f below makes the curve run from 0 to 1 over the picture.
    const float g = 1.0f / (c * h + 1.0f);
    const float f = 1.0f / (d * h + 1.0f) - g;

    // The alpha byte of the setting is replaced, so the background is opaque whatever it holds.
    fillPicture(picture, width, height, stride, 0xFF000000u | (uint32_t(MP_UI_GetBackgroundColor()) & 0xFFFFFFu));
    constexpr uint32_t kGrid = 0xFF808080u;
    for (int k = 0; k <= 4; ++k) {
        const int y = std::clamp(coord(float(height - 1) - float(k) * float(height - 1) * 0.25f), 0, height - 1);
        uint32_t* row = rowOf(picture, stride, y);
        for (int x = 0; x < width; x += 2)
            row[x] = kGrid;
        const int col = std::clamp(coord(float(k) * float(width - 1) * 0.25f), 0, width - 1);
        for (int yy = 0; yy < height; yy += 2)
            rowOf(picture, stride, yy)[col] = kGrid;
    }
    for (int i = 0; i < width; ++i) {
        // Dividing by width - 1 puts the last column exactly at 10; a single column would divide
        // by zero and uses 0.
        const float across = width > 1 ? 10.0f * float(i) / float(width - 1) : 0.0f;
        const float s = 1.0f / (std::exp(-(across - 5.0f) * b) * h + 1.0f);
        const float n = (s - g) / f;
        const int r = std::clamp(height - coord(n * float(height)), 0, height);
        const uint32_t grey = greyWord(std::clamp(int(float(i) / float(width) * 255.0f), 0, 255));
        for (int y = r; y < height; ++y)
            rowOf(picture, stride, y)[i] = grey;
    }
    return MP_SUCCESS;
}

int MP_DrawLineRGB48(uint16_t* image, int width, int height, float x0, float y0, float x1, float y1, int red,
                     int green, int blue)
{
    if (!pictureUsable(image, width, height, width))
        return MP_ZEROPOINTER;
    // Clamped before narrowing: 70000 becomes 65535, whereas the bare cast would wrap it to 4464.
    const uint16_t colour[3] = {uint16_t(clamp16(red)), uint16_t(clamp16(green)), uint16_t(clamp16(blue))};
    stepLine(x0, y0, x1, y1, INT64_MAX, width, height, 0, [&](int x, int y) {
        if (x >= 0 && x < width && y >= 0 && y < height)
            std::copy(colour, colour + 3, pixelOf(image, width, x, y));
    });
    return MP_SUCCESS;
}

int MP_DrawLineRGB48Blend(uint16_t* image, int width, int height, float x0, float y0, float x1, float y1,
                          uint16_t red, uint16_t green, uint16_t blue, float opacity)
{
    if (!pictureUsable(image, width, height, width))
        return MP_ZEROPOINTER;
    const float colour[3] = {float(red), float(green), float(blue)};
    const float keep = 1.0f - opacity;
    stepLine(x0, y0, x1, y1, INT64_MAX, width, height, 0, [&](int x, int y) {
        if (x < 0 || x >= width || y < 0 || y >= height)
            return;
        uint16_t* p = pixelOf(image, width, x, y);
        // An opacity outside 0..1 is accepted; the clamp then holds the mixed value within the
        // sample range.
        for (int c = 0; c < 3; ++c)
            p[c] = uint16_t(std::clamp(coord(float(p[c]) * keep + colour[c] * opacity), 0, 65535));
    });
    return MP_SUCCESS;
}

int MP_DrawThickLineRGB48(uint16_t* image, int width, int height, float x0, float y0, float x1, float y1, int red,
                          int green, int blue)
{
    if (!pictureUsable(image, width, height, width))
        return MP_ZEROPOINTER;
    const uint16_t colour[3] = {uint16_t(clamp16(red)), uint16_t(clamp16(green)), uint16_t(clamp16(blue))};
    // Margin 1, because a block whose centre lies one pixel outside still covers border pixels.
    // For centres further out the clipped loops are empty.
    stepLine(x0, y0, x1, y1, INT64_MAX, width, height, 1, [&](int x, int y) {
        for (int yy = std::max(y - 1, 0); yy <= std::min(y + 1, height - 1); ++yy)
            for (int xx = std::max(x - 1, 0); xx <= std::min(x + 1, width - 1); ++xx)
                std::copy(colour, colour + 3, pixelOf(image, width, xx, yy));
    });
    return MP_SUCCESS;
}

void MP_DrawPointMarkerRGB48(int x, int y, int width, int height, int stride, int halfSize, uint16_t* image)
{
    pointMarker(x, y, width, height, stride, halfSize, image, 256, false);
}

void MP_DrawPointMarkerRGB48Blend(int x, int y, int width, int height, int stride, int halfSize, uint16_t* image,
                                  float opacity)
{
    // Opacity 0.5 becomes 128 of 256; values outside 0..1 are clamped by pointMarker.
    pointMarker(x, y, width, height, stride, halfSize, image, coord(opacity * 256.0f), true);
}

void MP_DrawGridRGB48(uint16_t* image, int width, int height, int stride, int divisions)
{
    if (!pictureUsable(image, width, height, stride) || divisions <= 0)
        return;
    for (int k = 0; k <= divisions; ++k) {
        // Rows are counted from the bottom, k = 0 giving height - 1 and k = divisions giving row
        // 0, while the columns below run from the left.
        const int y = std::clamp(
            coord(float(height - 1) - float(k) * float(height - 1) / float(divisions)), 0, height - 1);
        for (int x = 0; x < width; x += 2)
            gridLineRGB48(image, stride, x, y, y == 0 || y == height - 1);
        const int col = std::clamp(coord(float(k) * float(width - 1) / float(divisions)), 0, width - 1);
        for (int yy = 0; yy < height; yy += 2)
            gridLineRGB48(image, stride, col, yy, col == 0 || col == width - 1);
    }
}

int MP_DrawCurveRGB48(uint16_t* image, int width, int height, int stride, const float* knots, int kind)
{
    if (!pictureUsable(image, width, height, stride) || !knots)
        return MP_ZEROPOINTER;
    MP_DrawGridRGB48(image, width, height, stride, 5);
    const float* k = knots;
    // Three samples per column, so steep parts of the curve leave fewer gaps between rows.
    const int64_t steps = 3 * int64_t(width);
    for (int64_t i = 0; i < steps; ++i) {
        // The knots are stored as x, y pairs, but the call takes the six x values first and then
        // the six y values.
        const float v = MP_calcSplineCurve(float(i) / float(steps), k[0], k[2], k[4], k[6], k[8], k[10], k[1], k[3],
                                           k[5], k[7], k[9], k[11], 0);
        const int c = static_cast<int>(std::min<int64_t>(i / 3, width - 1));
        int colour[3] = {52000, 52000, 52000};
        if (v < 0.0f)
            colour[0] = colour[1] = 16000;
        else if (v > 1.0f)
            colour[1] = 22000, colour[2] = 16000;
        // Kinds 0 and 4 give 0 and stay neutral, as do kinds outside 0..7.
        const int tint = kind & 3;  // 1 red, 2 green, 3 blue: the two other channels are halved
        if (kind >= 0 && kind <= 7 && tint != 0)
            for (int ch = 0; ch < 3; ++ch)
                if (ch != tint - 1)
                    colour[ch] /= 2;
        // Values outside 0..1 run along the top or bottom row instead of vanishing, so their
        // warning colours stay visible.
        const int r = std::clamp(height - coord(float(height) * v), 0, height - 1);
        uint16_t* p = pixelOf(image, stride, c, r);
        for (int ch = 0; ch < 3; ++ch)
            p[ch] = uint16_t(colour[ch]);
        // The rows above and below take a quarter of the colour to soften the curve. At the image
        // edge the clamped row is the curve's own, where mixing the colour with itself changes
        // nothing.
        for (int rr : {std::max(r - 1, 0), std::min(r + 1, height - 1)}) {
            uint16_t* q = pixelOf(image, stride, c, rr);
            for (int ch = 0; ch < 3; ++ch)
                q[ch] = uint16_t((colour[ch] + 3 * q[ch]) >> 2);
        }
    }
    // The markers come last to lie on top of the curve. Knots on the border are moved inwards by
    // the marker code, so x = 0 shows at column 1.
    for (int n = 0; n < 6; ++n)
        MP_DrawPointMarkerRGB48Blend(coord(float(width) * k[2 * n]), height - coord(float(height) * k[2 * n + 1]),
                                     width, height, stride, MP_UI_GetPointSize(), image, 0.5f);
    return MP_SUCCESS;
}
