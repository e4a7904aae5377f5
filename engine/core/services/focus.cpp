/*
 * Measures how strongly neighbouring pixels differ and turns that into a coloured overlay, a mask,
 * a histogram picture or a single score. The entry points at the end check their arguments, fill a
 * shared parameter struct and have band functions process ranges of rows in parallel. Overlay,
 * mask and histogram first build a grey plane in a scratch buffer, while the score reads the RGB
 * samples directly. The histogram tables are global to the namespace, so two histogram pictures
 * must not be drawn at the same time.
 */
#include "engine/core/services/focus.h"

#include "engine/core/services/drawings.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>

#include "engine/core/buffers.h"
#include "engine/core/settings/calc.h"
#include "engine/core/tasks.h"

namespace focus {

constexpr float kInv65536 = 1.52587890625e-05f;  // 2^-16
// Size of the per-band result arrays, and therefore also the cap on the number of workers for the
// sharpness score.
constexpr int kMaxBands = 64;
// One bin for each 16-bit value, so a neighbour difference serves as an index without a range
// test.
constexpr int kBins = 65536;

int workers() { return std::max(1, MP_UI_GetThreadCount()); }

// The grey plane in the engine's scratch buffer; null when the buffer cannot be had.
uint16_t* greyPlane(int width, int height, const uint16_t* image)
{
    // The width is widened first so the byte count cannot overflow int. Callers do not free the
    // plane; they use it only until they return.
    auto* grey = static_cast<uint16_t*>(MP_GetBuffer(static_cast<uint64_t>(width) * height * sizeof(uint16_t)));
    if (grey)
        MP_RGB48ToLuminance16(width, height, image, grey);
    return grey;
}

// Sum and largest of the eight neighbour differences of pixel x in a row, with the rows above and below
// (already clamped) and the columns clamped to the row.
struct Differences {
    int sum;
    int largest;
};

inline Differences differences(const uint16_t* up, const uint16_t* mid, const uint16_t* down, int x, int width)
{
    // At the borders the column itself is repeated, so a missing neighbour counts with the
    // difference of the repeated pixel, which is 0 in the same row.
    const int xl = x > 0 ? x - 1 : 0;
    const int xr = x < width - 1 ? x + 1 : width - 1;
    const int g = mid[x];
    const int d[8] = {std::abs(up[xl] - g),  std::abs(up[x] - g),   std::abs(up[xr] - g),  std::abs(mid[xl] - g),
                      std::abs(mid[xr] - g), std::abs(down[xl] - g), std::abs(down[x] - g), std::abs(down[xr] - g)};
    int sum = 0, largest = 0;
    for (int v : d) {
        sum += v;
        largest = std::max(largest, v);
    }
    return {sum, largest};
}

struct PlaneRows {
    const uint16_t* up;
    const uint16_t* mid;
    const uint16_t* down;
};

inline PlaneRows rowsAt(const uint16_t* grey, int width, int height, int y)
{
    const size_t w = static_cast<size_t>(width);
    // The first and last rows stand in for their missing neighbours, so no read leaves the plane.
    return {grey + w * std::max(y - 1, 0), grey + w * y, grey + w * std::min(y + 1, height - 1)};
}

// ---- Grey plane

struct GreyShared {
    const uint16_t* image;
    uint16_t* grey;
    int width;
};

void greyBand(TaskFuncParams t)
{
    const auto* s = static_cast<const GreyShared*>(t.shared);
    const size_t w = static_cast<size_t>(s->width);
    for (int y = t.first_row; y < t.end_row; ++y) {
        const uint16_t* in = s->image + 3 * w * y;
        uint16_t* out = s->grey + w * y;
        // Plain mean of the three channels, without luminance weights: 300, 600 and 900 give 600.
        for (size_t x = 0; x < w; ++x)
            out[x] = static_cast<uint16_t>((in[3 * x] + in[3 * x + 1] + in[3 * x + 2]) / 3);
    }
}

// ---- Peaking and mask

struct PeakShared {
    const uint16_t* grey;
    // Output of both band functions: the photo itself for peaking, the mask when one is built.
    uint16_t* image;
    int width, height;
    int red, green, blue;  // 0..255
    // Compared with the largest single neighbour difference, not with the mean.
    int threshold;
    float exponent;        // mask only
};

void peakBand(TaskFuncParams t)
{
    const auto* s = static_cast<const PeakShared*>(t.shared);
    const int w = s->width;
    const int cr = s->red * 256, cg = s->green * 256, cb = s->blue * 256;
    for (int y = t.first_row; y < t.end_row; ++y) {
        const PlaneRows rows = rowsAt(s->grey, w, s->height, y);
        // The photo is overwritten in place. This works because the differences are read from the
        // grey plane, not from pixels that this or another band may already have coloured.
        uint16_t* px = s->image + 3 * static_cast<size_t>(w) * y;
        for (int x = 0; x < w; ++x) {
            const Differences d = differences(rows.up, rows.mid, rows.down, x, w);
            const int g = rows.mid[x];
            // Pixels without a strong enough edge lose their colour, so the tint stands out
            // against a grey picture. A threshold of 0 or less sends no pixel here.
            if (d.largest < s->threshold) {
                px[3 * x] = px[3 * x + 1] = px[3 * x + 2] = static_cast<uint16_t>(g);
                continue;
            }
            // Square root of the mean difference as a fraction of 65536, in steps of 1/16383. A
            // mean of 16384 is a quarter, its root one half, so the strength is 8191.
            const int strength =
                static_cast<int>(std::sqrt(static_cast<float>(d.sum) * 0.125f * kInv65536) * 16383.0f);
            // Tint and grey share a total weight of 16383, which keeps the sums below 2^31. The
            // shift divides by 16384, so the result fits 16 bits and ends slightly darker: 65535
            // at strength 0 becomes 65531.
            const int base = (16383 - strength) * g;
            px[3 * x] = static_cast<uint16_t>((cr * strength + base) >> 14);
            px[3 * x + 1] = static_cast<uint16_t>((cg * strength + base) >> 14);
            px[3 * x + 2] = static_cast<uint16_t>((cb * strength + base) >> 14);
        }
    }
}

void maskBand(TaskFuncParams t)
{
    const auto* s = static_cast<const PeakShared*>(t.shared);
    const int w = s->width;
    for (int y = t.first_row; y < t.end_row; ++y) {
        const PlaneRows rows = rowsAt(s->grey, w, s->height, y);
        uint16_t* out = s->image + 3 * static_cast<size_t>(w) * y;
        for (int x = 0; x < w; ++x) {
            const Differences d = differences(rows.up, rows.mid, rows.down, x, w);
            // With exponent 0.5 a mean difference of 16384 gives 0.5 and the mask value 32767.
            // Larger exponents push weak edges towards black; a flat area gives 0.
            const float v = std::pow(static_cast<float>(d.sum) * 0.125f * kInv65536, s->exponent) * 65535.0f;
            const int m = std::clamp(static_cast<int>(v), 0, 65535);
            out[3 * x] = out[3 * x + 1] = out[3 * x + 2] = static_cast<uint16_t>(m);
        }
    }
}

// ---- Histogram

int64_t histogram[kBins];
// Holds the smoothed bins first and the column values of the picture afterwards.
int64_t smoothed[kBins];

int histogramStep(int64_t pixels)
{
    // Descending, so the first limit exceeded decides. The limit for step n is 2 million x n
    // squared, which leaves roughly 2 million samples or more: 24 million pixels exceed 18 million
    // at index 7 and get step 3.
    static constexpr int64_t kAbove[] = {200000000, 162000000, 128000000, 98000000, 72000000,
                                         50000000,  32000000,  18000000,  8000000};
    for (int i = 0; i < 9; ++i)
        if (pixels > kAbove[i])
            return 10 - i;
    return 1;
}

inline uint32_t argb(int r, int g, int b) { return 0xFF000000u | (uint32_t(r) << 16) | (uint32_t(g) << 8) | uint32_t(b); }

// ---- Masked sharpness

struct SharpShared {
    const uint16_t* image;
    const uint16_t* mask;
    int width, height;
    int step;
    // One slot per band in each array, so the bands need no locking; band_index has to stay below
    // kMaxBands.
    double sum[kMaxBands];
    int64_t count[kMaxBands];
    int64_t largest[kMaxBands];
};

// Sum of three consecutive samples starting at sample i of a row.
inline int window(const uint16_t* row, int i) { return row[i] + row[i + 1] + row[i + 2]; }

void sharpBand(TaskFuncParams t)
{
    auto* s = static_cast<SharpShared*>(t.shared);
    const int w = s->width, h = s->height, step = s->step;
    const size_t rowLength = 3 * static_cast<size_t>(w);
    double sum = 0.0;
    int64_t count = 0, largest = 0;
    // The grid is the image's (rows 0, step, 2 step, ...), whatever the band limits.
    int y = (t.first_row + step - 1) / step * step;
    // The start is the first multiple of step not below first_row: row 10 with step 3 starts at
    // 12. The samples are therefore the same however the rows are divided, and a band shorter than
    // the step may have none.
    for (; y < t.end_row; y += step) {
        const uint16_t* above = s->image + rowLength * std::max(y - 1, 0);
        const uint16_t* current = s->image + rowLength * y;
        const uint16_t* below = s->image + rowLength * std::min(y + 1, h - 1);
        const uint16_t* mask = s->mask + static_cast<size_t>(w) * y;
        // The windows read samples 3x - 1 to 3x + 3, so the first and last columns are left out to
        // stay within the row. Images narrower than 3 pixels yield no samples.
        for (int x = 1; x < w - 1; x += step) {
            const int p = 3 * x;
            const int K = window(above, p);
            // The windows are shifted by one sample, not by one pixel, so the one at p - 1 covers
            // the last channel of the left pixel and two of this one. Seven differences of at most
            // 196605 each stay well within int.
            const int64_t U = std::abs(window(current, p - 1) - K) + std::abs(window(current, p + 1) - K) +
                              std::abs(window(above, p - 1) - K) + std::abs(window(above, p + 1) - K) +
                              std::abs(window(below, p - 1) - K) + std::abs(window(below, p) - K) +
                              std::abs(window(below, p + 1) - K);
            // Three square roots make the eighth root, so U = 256 counts as 2 and a few very
            // strong edges do not dominate. A mask value of 0 adds nothing to the sum, yet the
            // pixel is still counted.
            sum += static_cast<double>(std::sqrt(std::sqrt(std::sqrt(static_cast<float>(U)))) * mask[x]);
            ++count;
            largest = std::max(largest, U);
        }
    }
    // Written once at the end from local totals; the caller adds up the slots after the bands have
    // run.
    s->sum[t.band_index] = sum;
    s->count[t.band_index] = count;
    s->largest[t.band_index] = largest;
}

}  // namespace focus

void MP_RGB48ToLuminance16(int width, int height, const uint16_t* image, uint16_t* grey)
{
    using namespace focus;
    if (!image || !grey || width <= 0 || height <= 0)
        return;
    // Lives on this stack frame, as in the other entry points, so the bands must have finished
    // when the run call returns.
    GreyShared shared{image, grey, width};
    TaskFuncParams tmpl{};
    tmpl.shared = &shared;
    MP_MT_RunBands(greyBand, tmpl, height, workers());
}

void MP_ApplyFocusPeaking(int width, int height, uint16_t* image, int red, int green, int blue, int threshold)
{
    using namespace focus;
    if (!image || width <= 0 || height <= 0)
        return;
    const uint16_t* grey = greyPlane(width, height, image);
    // Without the scratch buffer the image stays as it was, and the caller gets no signal.
    if (!grey)
        return;
    // Colours are clamped because peakBand relies on 0..255 to stay within int. The threshold is
    // passed as given: above 65535 the whole picture turns grey.
    PeakShared shared{grey, image, width, height, std::clamp(red, 0, 255), std::clamp(green, 0, 255),
                      std::clamp(blue, 0, 255), threshold, 0.0f};
    TaskFuncParams tmpl{};
    tmpl.shared = &shared;
    // The grey plane is complete before the bands start, so bands read unchanged neighbours.
    MP_MT_RunBands(peakBand, tmpl, height, workers());
}

void MP_CreateFocusPeakingMask(int width, int height, const uint16_t* image, uint16_t* mask, int control)
{
    using namespace focus;
    if (!image || !mask || width <= 0 || height <= 0)
        return;
    const uint16_t* grey = greyPlane(width, height, image);
    if (!grey)
        return;
    // control 0..65535 maps to exponents 0.5..1.5. The zero colours and threshold only fill fields
    // that maskBand does not read.
    PeakShared shared{grey, mask, width, height, 0, 0, 0, 0, static_cast<float>(control) / 65535.0f + 0.5f};
    TaskFuncParams tmpl{};
    tmpl.shared = &shared;
    MP_MT_RunBands(maskBand, tmpl, height, workers());
}

void MP_DrawSharpnessHistogram(uint32_t* picture, int pictureWidth, int pictureHeight, int stride,
                               const uint16_t* image, int width, int height, int red, int green, int blue,
                               int threshold)
{
    using namespace focus;
    const int pw = pictureWidth, ph = pictureHeight;
    // The minimum of 5 keeps both grid steps at the end at 1 or more, so their loops terminate. At
    // most kBins columns means that each column covers at least one bin and that the column values
    // fit the reused table.
    if (!picture || !image || pw < 5 || ph < 5 || pw > kBins || stride < pw || width <= 0 || height <= 0)
        return;
    const uint16_t* grey = greyPlane(width, height, image);
    if (!grey)
        return;
    std::fill(std::begin(histogram), std::end(histogram), 0);

    const int step = histogramStep(static_cast<int64_t>(width) * height);
    // Border pixels are left out, so an image less than 3 pixels wide or high gives an empty
    // histogram.
    for (int y = 1; y < height - 1; y += step) {
        const PlaneRows rows = rowsAt(grey, width, height, y);
        for (int x = 1; x < width - 1; x += step)
            ++histogram[differences(rows.up, rows.mid, rows.down, x, width).largest];
    }

    // Smooth with a running sum over bins j - r .. j + r, indices clamped to the table.
    const int r = std::clamp(kBins / pw, 1, 1024);
    int64_t run = 0;
    for (int j = -r; j <= r; ++j)
        run += histogram[std::clamp(j, 0, kBins - 1)];
    for (int j = 0; j < kBins; ++j) {
        // The sum is not divided by the window length, since only the ratios between columns
        // matter later. A picture 256 wide has r = 256 and a window of 513 bins.
        smoothed[j] = run;
        run += histogram[std::min(j + r + 1, kBins - 1)] - histogram[std::max(j - r, 0)];
    }
    // Copied back so that the second table is free to receive the column values while the bins are
    // read from the first.
    std::copy(std::begin(smoothed), std::end(smoothed), std::begin(histogram));

    // Column values: column k covers the bins lo(k) .. lo(k + 1) - 1.
    auto lo = [pw](int k) { return static_cast<int>(std::min<int64_t>(int64_t(k) * kBins / pw, kBins)); };
    int64_t* value = smoothed;  // reused: one value per picture column
    for (int k = 0; k < pw; ++k) {
        int64_t v = 0;
        // Width 300 gives column 0 the bins 0..217. Neighbouring columns meet without gap or
        // overlap, because each one ends where the next begins.
        for (int j = lo(k); j < lo(k + 1); ++j)
            v += histogram[j];
        value[k] = v;
    }
    int64_t scale = 1;
    // The first and last columns are left out, so a mass of flat pixels in column 0 does not
    // squash the rest. Those two can therefore exceed the scale.
    for (int k = 1; k <= pw - 2; ++k)
        scale = std::max(scale, value[k]);
    auto bar = [&](int k) {
        // The exponent 0.33 lifts small counts: an eighth of the scale still reaches about half
        // the picture height.
        return static_cast<int>(std::pow(static_cast<float>(value[k]) / static_cast<float>(scale), 0.33f) *
                                static_cast<float>(ph));
    };

    for (int y = 0; y < ph; ++y)
        std::fill(picture + static_cast<size_t>(y) * stride, picture + static_cast<size_t>(y) * stride + pw,
                  0xFF202020u);
    red = std::clamp(red, 0, 255);
    green = std::clamp(green, 0, 255);
    blue = std::clamp(blue, 0, 255);
    // Column where the threshold falls: 32768 in a picture 256 wide gives 128. Bars left of it
    // stay grey and the others take the peaking colour. The product is 64-bit to avoid overflow.
    const int T = static_cast<int>(int64_t(pw) * threshold / 65535);
    for (int k = 0; k < pw; ++k) {
        const int c = k * 255 / pw;
        // Brightness rises from 64 to at most 254 across the picture, so the channels fit argb
        // without clamping.
        const int J = c * 3 / 4 + 64;
        const uint32_t colour = k < T ? argb(J, J, J) : argb((red + J) / 2, (green + J) / 2, (blue + J) / 2);
        // The bar of an edge column can be taller than the picture and is cut here.
        const int rows = std::min(bar(k), ph);
        for (int i = 0; i < rows; ++i)
            picture[static_cast<size_t>(ph - 1 - i) * stride + k] = colour;
    }
    // The outline runs from column 1 to pw - 2, the same columns that set the scale, so it stays
    // within the picture height.
    for (int k = 2; k <= pw - 2; ++k) {
        const int c = k * 255 / pw;
        const int O = (c * 3 / 4 + 256) / 2;
        const int r = k < T ? O : (red + 255) / 2;
        const int g = k < T ? O : (green + 255) / 2;
        const int b = k < T ? O : (blue + 255) / 2;
        MP_DrawLineARGB(picture, stride, pw, ph, static_cast<float>(k - 1), static_cast<float>(ph - bar(k - 1)),
                        static_cast<float>(k), static_cast<float>(ph - bar(k)), r, g, b);
    }

    const int L = static_cast<int>(ph / 5.0);
    const int M = static_cast<int>(pw / 5.0);
    // The grid goes over bars and outline, with rows counted from the bottom edge.
    for (int y = ph - 1; y >= 0; y -= L)
        for (int x = 0; x < pw; x += 2)
            picture[static_cast<size_t>(y) * stride + x] = 0xFF606060u;
    for (int x = 0; x < pw; x += M)
        for (int y = 0; y < ph; y += 2)
            picture[static_cast<size_t>(y) * stride + x] = 0xFF606060u;
}

double MP_MT_GetMaskedSharpness(const uint16_t* image, const uint16_t* mask, int width, int height)
{
    using namespace focus;
    if (!image || !mask || width <= 0 || height <= 0)
        return 0.0;
    const int64_t pixels = static_cast<int64_t>(width) * height;
    // Coarser sampling for larger images bounds the work: 24 million pixels use step 5 and about
    // 960000 samples.
    const int step = pixels > 15999999 ? 5 : pixels > 8999999 ? 4 : pixels > 3999999 ? 3 : pixels > 999999 ? 2 : 1;
    // Zeroed as a whole, so slots of bands that did not run add nothing when all of them are
    // summed below.
    SharpShared shared{};
    shared.image = image;
    shared.mask = mask;
    shared.width = width;
    shared.height = height;
    shared.step = step;
    TaskFuncParams tmpl{};
    tmpl.shared = &shared;
    // Capped so that no band index exceeds the result arrays.
    MP_MT_RunBands(sharpBand, tmpl, height, std::min(workers(), kMaxBands));
    double sum = 0.0;
    int64_t count = 0, largest = 0;
    for (int b = 0; b < kMaxBands; ++b) {
        sum += shared.sum[b];
        count += shared.count[b];
        largest = std::max(largest, shared.largest[b]);
    }
    // Every band is normalised by the largest energy of the whole image, so the bands agree.
    const float root = std::sqrt(std::sqrt(std::sqrt(std::max(static_cast<float>(largest), 0.001f))));
    // Equals the mean of mask x (U / largest)^(1/8), so the score lies between 0 and 65535.
    // Dividing here is possible only after all bands have reported, since the largest energy is
    // unknown before. The lower limits of 0.001 and 1 avoid dividing by zero for flat or tiny
    // images.
    return sum / static_cast<double>(root) / static_cast<double>(std::max<int64_t>(count, 1));
}
