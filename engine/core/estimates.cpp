/*
 * Measures noise, sharpness, contrast, colourfulness and mean brightness of 16-bit images, and
 * corrects an image in place with a dark frame or a flat frame. Pixels are three interleaved
 * samples, so a row spans 3 x width values. Apart from the contrast estimate, which sums in the
 * calling thread over a reduced copy, the entry points fill a shared record and pass it through
 * TaskFuncParams to band workers started by MP_MT_RunBands. Estimate workers leave one partial sum
 * per band for the caller to add and scale, while calibration workers write flags or pixels
 * directly. An estimate given no image, or one too small for its grid, yields 0.
 */
#include "engine/core/estimates.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstddef>
#include <cstdlib>
#include <iterator>

#include "engine/core/buffers.h"
#include "engine/core/mathutil.h"
#include "engine/core/services/rescale.h"
#include "engine/core/services/stats.h"
#include "engine/core/settings/calc.h"
#include "engine/core/settings/interface.h"
#include "engine/core/settings/record.h"
#include "engine/core/tasks.h"
#include "platform/memory.h"

namespace estimates {

// Scales 16-bit values to 0..1; flatBand also uses it as a tiny positive floor for its divisors.
constexpr float kInv65535 = 1.5259022e-05f;  // the float nearest 1/65535
constexpr float kThird = 0.33333f;
// Length of the per-band partial arrays in the shared records, so a run that sums into them must
// not use more bands than this.
constexpr int kMaxBands = 64;

// For normally distributed noise, the mean absolute value times sqrt(pi / 2) is the standard
// deviation, which lets the estimates sum |t| instead of squares.
float sqrtHalfPi() { return std::sqrt(1.5707964f); }

// The upper clamp keeps band_index inside the partial arrays; the lower one guarantees a band even
// if the thread count is reported as 0.
int estimateBands() { return std::clamp(MP_UI_GetThreadCount() * MP_bandsperworker, 1, kMaxBands); }

void printTiming(const char* what, double stamp, float value)
{
    if (MP_UI_GetVerbose() && MP_UI_GetSliderAnimation() != 1)
        std::printf("%11.4f ms %s - %f\r\n", MP_GetElapsedTime(stamp), what, static_cast<double>(value));
}

// First row at or after `from` of the grid start, start + step, ...
inline int gridRow(int from, int start, int step)
{
    // A band that begins before the grid does must start on the first grid row, since the rounding
    // below expects a positive distance.
    if (from <= start)
        return start;
    // Rounds the distance up to a whole number of steps. With start 1 and step 3, from 10 stays at
    // 10 and from 11 gives 1 + 12 / 3 x 3 = 13. Every band therefore lands on the same global
    // grid, and the sampled rows do not depend on how the image is split.
    return start + (from - start + step - 1) / step * step;
}

// The sum reaches at most 3 x 65535 = 196605, so the weighted sums in laplace still fit an int.
inline int channelSum(const uint16_t* row, int x) { return row[3 * x] + row[3 * x + 1] + row[3 * x + 2]; }

// ---- Laplacian sums of the noise and sharpen estimates

enum class Kernel { Noise, Sharpen };

struct LaplaceShared {
    const uint16_t* image;
    // The step is the grid spacing in both directions and must be at least 1, or the loops would
    // not advance.
    int width, height, step;
    Kernel kernel;
    // Each band writes its own entry once, at its end, so the workers need no lock.
    int64_t partial[kMaxBands];
};

// |t| of one grid pixel, rows above, at and below.
inline int64_t laplace(Kernel kernel, const uint16_t* up, const uint16_t* mid, const uint16_t* down, int x)
{
    const int c = channelSum(mid, x);
    // The four neighbours sharing a side, and below the four corner ones. All of them are read
    // without a bounds check, so x and the row must lie at least one pixel inside the image.
    const int direct = channelSum(mid, x - 1) + channelSum(mid, x + 1) + channelSum(up, x) + channelSum(down, x);
    const int diagonal =
        channelSum(up, x - 1) + channelSum(up, x + 1) + channelSum(down, x - 1) + channelSum(down, x + 1);
    // Both weightings sum to zero, so a flat area gives 0. The noise form also cancels straight
    // horizontal and vertical edges, while the sharpen form responds to them: with columns of
    // channel sum 0, 0 and 300, noise gives -2 x 300 + 600 = 0 and sharpen gives -300 - 600, hence
    // 900.
    const int t = kernel == Kernel::Noise ? 4 * c - 2 * direct + diagonal : 8 * c - direct - diagonal;
    return std::abs(t);
}

void laplaceBand(TaskFuncParams t)
{
    auto* s = static_cast<LaplaceShared*>(t.shared);
    const size_t rowLength = 3 * static_cast<size_t>(s->width);
    // The last image row is left out because it has no row below; the grid's start at 1 likewise
    // spares the first row.
    const int last = std::min(t.end_row, s->height - 1);
    // A 64-bit sum is needed, since one pixel can contribute more than a million and a 32-bit
    // total would overflow after a few thousand of them.
    int64_t sum = 0;
    for (int y = gridRow(t.first_row, 1, s->step); y < last; y += s->step) {
        const uint16_t* mid = s->image + rowLength * y;
        for (int x = 1; x < s->width - 1; x += s->step)
            sum += laplace(s->kernel, mid - rowLength, mid, mid + rowLength, x);
    }
    s->partial[t.band_index] = sum;
}

// sqrt(pi / 2) x sum / 3 / 65535 over the grid's nominal sample count; 0 when the grid is too small.
float laplaceEstimate(int width, int height, const uint16_t* image, int step, Kernel kernel)
{
    // A step of 0 would divide by zero here and never advance the worker's loops.
    step = std::max(step, 1);
    if (!image || width <= 0 || height <= 0)
        return 0.0f;
    // The nominal count is a little below the number of pixels visited: width 100 with step 3
    // counts 98 / 3 - 2 = 30, while the worker visits 33 columns. A side with fewer than three
    // whole steps ends in the zero return below.
    const int64_t across = (width - 2) / step - 2;
    const int64_t down = (height - 2) / step - 2;
    if (across <= 0 || down <= 0)
        return 0.0f;
    // Value-initialising clears the partial sums, so a band that receives no rows adds 0.
    LaplaceShared shared{};
    shared.image = image;
    shared.width = width;
    shared.height = height;
    shared.step = step;
    shared.kernel = kernel;
    TaskFuncParams tmpl{};
    tmpl.shared = &shared;
    const int bands = estimateBands();
    MP_MT_RunBands(laplaceBand, tmpl, height, bands);
    int64_t sum = 0;
    for (int b = 0; b < bands; ++b)
        sum += shared.partial[b];
    // The 6 is the root of the noise kernel's summed squared weights, 16 + 4 x 4 + 4 x 1 = 36,
    // which turns the filter response back into the noise of one pixel. The third and 1/65535
    // bring the channel sum to a 0..1 mean.
    return sqrtHalfPi() * (static_cast<float>(sum) * kThird * kInv65535) / static_cast<float>(across * down * 6);
}

// ---- Colour and gamma

struct SampleShared {
    const uint16_t* image;
    int width;
    // One record serves both sampling workers: colourBand fills this array and brightnessBand the
    // next, and the caller must add up the one that matches its worker.
    double colour[kMaxBands];
    int64_t brightness[kMaxBands];
};

// Sums, over every third pixel of every third row, how far the channels lie from their mean
// relative to that mean, so the measure hardly depends on brightness.
void colourBand(TaskFuncParams t)
{
    auto* s = static_cast<SampleShared*>(t.shared);
    const size_t rowLength = 3 * static_cast<size_t>(s->width);
    double sum = 0.0;
    for (int y = gridRow(t.first_row, 0, 3); y < t.end_row; y += 3) {
        const uint16_t* row = s->image + rowLength * y;
        for (int x = 0; x < s->width; x += 3) {
            const int R = row[3 * x], G = row[3 * x + 1], B = row[3 * x + 2];
            const float l = static_cast<float>(R + G + B) * kThird;
            const int m = static_cast<int>(l);
            // The small addend keeps a black pixel from dividing 0 by 0. For (300, 0, 0) the mean
            // truncates to 99 and the term is (201 + 99 + 99) / 100, about 3.99; a grey pixel
            // gives almost 0.
            sum += static_cast<float>(std::abs(m - R) + std::abs(m - G) + std::abs(m - B)) / (l + 0.001f);
        }
    }
    s->colour[t.band_index] = sum;
}

void brightnessBand(TaskFuncParams t)
{
    auto* s = static_cast<SampleShared*>(t.shared);
    const size_t rowLength = 3 * static_cast<size_t>(s->width);
    // Integer sums make the total independent of the band split; 32 bits could overflow after
    // about 10900 white samples.
    int64_t sum = 0;
    for (int y = gridRow(t.first_row, 0, 2); y < t.end_row; y += 2) {
        const uint16_t* row = s->image + rowLength * y;
        for (int x = 0; x < s->width; x += 2)
            sum += channelSum(row, x);
    }
    s->brightness[t.band_index] = sum;
}

// Runs a sampling worker over every row of the image; returns the number of bands, each of which left its
// partial sum in `shared`.
int runSampleBands(MP_TaskFunc worker, SampleShared& shared, const uint16_t* image, int width, int height)
{
    // Clears both partial arrays, so callers may pass an uninitialised record.
    shared = SampleShared{};
    shared.image = image;
    shared.width = width;
    TaskFuncParams tmpl{};
    tmpl.shared = &shared;
    const int bands = estimateBands();
    MP_MT_RunBands(worker, tmpl, height, bands);
    return bands;
}

// ---- Image compare

struct CompareShared {
    const uint16_t* image;
    int width;
    // Also the margin kept free on all sides, so a shift of up to f pixels in either direction
    // stays inside the image.
    int f;       // half window
    int step;
    // Rewritten by the caller between band runs; the workers read them, so they must not change
    // while a run is in progress.
    int dx, dy;  // the shift being measured
    double partial[kMaxBands];
};

void compareBand(TaskFuncParams t)
{
    auto* s = static_cast<CompareShared*>(t.shared);
    const size_t rowLength = 3 * static_cast<size_t>(s->width);
    // Signed arithmetic is required because dy can be negative; multiplying by the unsigned row
    // length directly would wrap.
    const ptrdiff_t shift = static_cast<ptrdiff_t>(s->dy) * static_cast<ptrdiff_t>(rowLength);
    double sum = 0.0;
    // Bands cover rows f .. height - f - 1, offset by f in the launcher's range.
    for (int y = gridRow(t.first_row + s->f, s->f, s->step); y < t.end_row + s->f; y += s->step) {
        const uint16_t* row = s->image + rowLength * y;
        const uint16_t* other = row + shift;
        for (int x = s->f; x < s->width - s->f; x += s->step) {
            // The horizontal shift goes into the pixel index and the vertical one is already in
            // the row pointer. The difference of the channel means is scaled to -1..1 before
            // squaring.
            const float d = static_cast<float>(channelSum(other, x + s->dx) - channelSum(row, x)) * kInv65535 *
                            0.333333f;
            sum += d * d;
        }
    }
    s->partial[t.band_index] = sum;
}

// ---- Dark frame

struct DarkShared {
    const uint16_t* dark;
    // One entry per pixel, written by flagBand and then read by darkPassBand, also for rows
    // outside its own band. The flag run must therefore be complete before the first correction
    // pass.
    uint16_t* flags;
    // Source and target must be different buffers, because a band reads window rows that another
    // band may be writing to the target at the same time.
    const uint16_t* source;
    uint16_t* target;
    int width, height;
    int threshold;
    int radius;
    int kr, kg, kb;  // 14-bit luminance weights
};

// The comparison is strict, so a sample equal to the threshold does not count as hot.
inline unsigned hotBits(const uint16_t* px, int threshold)
{
    return (px[0] > threshold ? 1u : 0u) | (px[1] > threshold ? 2u : 0u) | (px[2] > threshold ? 4u : 0u);
}

// Bits 0..2: the pixel's own dark channel is hot; bits 4..6: that channel is hot in the pixel or one of
// its four direct neighbours (the edge pixel standing in for a missing one).
void flagBand(TaskFuncParams t)
{
    auto* s = static_cast<DarkShared*>(t.shared);
    const int w = s->width, h = s->height, T = s->threshold;
    for (int y = t.first_row; y < t.end_row; ++y) {
        const uint16_t* up = s->dark + 3 * static_cast<size_t>(w) * std::max(y - 1, 0);
        const uint16_t* mid = s->dark + 3 * static_cast<size_t>(w) * y;
        const uint16_t* down = s->dark + 3 * static_cast<size_t>(w) * std::min(y + 1, h - 1);
        uint16_t* flags = s->flags + static_cast<size_t>(w) * y;
        for (int x = 0; x < w; ++x) {
            const int xl = std::max(x - 1, 0), xr = std::min(x + 1, w - 1);
            const unsigned own = hotBits(mid + 3 * x, T);
            const unsigned near = own | hotBits(mid + 3 * xl, T) | hotBits(mid + 3 * xr, T) |
                                  hotBits(up + 3 * x, T) | hotBits(down + 3 * x, T);
            // A pixel hot in red alone stores 0x11, and its four direct neighbours, if cool
            // themselves, store 0x10. Diagonal neighbours are not marked.
            flags[x] = static_cast<uint16_t>(own | (near << 4));
        }
    }
}

// Replaces flagged pixels by a mix of their own value and the mean of a (2r + 1) square window,
// cut off at the image borders. The flags come from the dark frame and stay the same in every
// pass, while the samples come from the current source.
void darkPassBand(TaskFuncParams t)
{
    auto* s = static_cast<DarkShared*>(t.shared);
    const int w = s->width, h = s->height, r = s->radius;
    for (int y = t.first_row; y < t.end_row; ++y) {
        const uint16_t* in = s->source + 3 * static_cast<size_t>(w) * y;
        uint16_t* out = s->target + 3 * static_cast<size_t>(w) * y;
        const uint16_t* flags = s->flags + static_cast<size_t>(w) * y;
        for (int x = 0; x < w; ++x) {
            const uint16_t* px = in + 3 * x;
            // 0x70 covers the three neighbourhood bits. One of them is enough to send the whole
            // pixel, with all three channels, through the window mean.
            if (!(flags[x] & 0x70)) {
                out[3 * x] = px[0];
                out[3 * x + 1] = px[1];
                out[3 * x + 2] = px[2];
                continue;
            }
            int64_t clean[3] = {0, 0, 0}, all[3] = {0, 0, 0};
            int64_t cleanCount[3] = {0, 0, 0}, allCount = 0;
            for (int yy = std::max(y - r, 0); yy <= std::min(y + r, h - 1); ++yy) {
                const uint16_t* row = s->source + 3 * static_cast<size_t>(w) * yy;
                const uint16_t* rowFlags = s->flags + static_cast<size_t>(w) * yy;
                for (int xx = std::max(x - r, 0); xx <= std::min(x + r, w - 1); ++xx) {
                    ++allCount;
                    for (int c = 0; c < 3; ++c) {
                        all[c] += row[3 * xx + c];
                        // Tests the sample's own hot bit, not the neighbourhood bit, so cool
                        // pixels next to a hot one still count towards the mean.
                        if (!(rowFlags[xx] & (1u << c))) {
                            clean[c] += row[3 * xx + c];
                            ++cleanCount[c];
                        }
                    }
                }
            }
            // Luminance on a 14-bit scale, 0 to just under 16384 when the weights sum to 16384; it
            // decides how much of the pixel survives.
            const int L = (s->kr * px[0] + s->kg * px[1] + s->kb * px[2]) >> 16;
            for (int c = 0; c < 3; ++c) {
                // If every sample of this channel in the window is hot, the mean of all samples
                // takes over. allCount is at least 1 because the window contains the pixel itself.
                const int mean = static_cast<int>(cleanCount[c] > 0 ? clean[c] / cleanCount[c] : all[c] / allCount);
                // Bright pixels keep their value and dark ones take the mean. With weights summing
                // to 16384, a grey pixel of 16384 has L = 4096, so a mean of 1000 gives a quarter
                // of 16384 plus three quarters of 1000, which is 4846. The weighted sum then stays
                // below 2^31.
                out[3 * x + c] = static_cast<uint16_t>((px[c] * L + (16384 - L) * mean) >> 14);
            }
        }
    }
}

// ---- Flat frame

struct FlatShared {
    uint16_t* image;
    const uint16_t* flat;
    int width;
    float lumr, lumg, lumb;
    float meanLuminance;  // 65535 x the flat frame's mean luminance
    float balance[3];     // the flat frame's mean colour balance (1 for grey)
    // Blends both corrections: 0 leaves the image as it is, 1 applies them in full.
    float strength;
};

// Corrects brightness first, then colour. Each pixel depends on itself and on the flat pixel at
// the same place, so the image can be overwritten in place by parallel bands.
void flatBand(TaskFuncParams t)
{
    const auto* s = static_cast<const FlatShared*>(t.shared);
    const size_t rowLength = 3 * static_cast<size_t>(s->width);
    const float b = s->strength;
    for (int y = t.first_row; y < t.end_row; ++y) {
        uint16_t* px = s->image + rowLength * y;
        const uint16_t* fl = s->flat + rowLength * y;
        for (size_t i = 0; i < rowLength; i += 3) {
            const float f[3] = {static_cast<float>(fl[i]), static_cast<float>(fl[i + 1]), static_cast<float>(fl[i + 2])};
            // The floors here and below keep a black flat pixel from causing a division by zero;
            // the clamp at the end bounds the large gain that results.
            const float F = std::max(s->lumr * f[0] + s->lumg * f[1] + s->lumb * f[2], kInv65535);
            const float Q = std::max(f[0] + f[1] + f[2], kInv65535);
            // Where the flat frame is half as bright as its mean, strength 1 doubles the pixel and
            // strength 0.5 gives 0.5 x 2 + 0.5 = 1.5.
            const float J = b * (s->meanLuminance / F) + (1.0f - b);  // brightness falloff
            for (int c = 0; c < 3; ++c) {
                const float v = static_cast<float>(px[i + c]) * J;
                // 3 f / Q is the channel's share in the flat pixel, 1 for grey. With balance 1 and
                // strength 1, a flat pixel (200, 100, 100) has shares 1.5, 0.75 and 0.75, so red
                // is multiplied by 0.5 and green and blue by 1.25. A flat pixel with the mean
                // balance leaves the colour unchanged.
                const float fresh = (s->balance[c] - 3.0f * f[c] / Q + 1.0f) * (v * b) + (1.0f - b) * v;
                px[i + c] = static_cast<uint16_t>(std::clamp(fresh, 0.0f, 65535.0f));
            }
        }
    }
}

}  // namespace estimates

float MP_UI_EstimateDeNoise(int width, int height, const uint16_t* image, int step)
{
    using namespace estimates;
    const double stamp = MP_GetTimeStamp();
    const float sigma = laplaceEstimate(width, height, image, step, Kernel::Noise);
    printTiming("Estimate DeNoise", stamp, sigma);
    // The caller gets ten times the noise level, while the timing line prints the unscaled value.
    return 10.0f * sigma;
}

// Takes step before image, the reverse of MP_UI_EstimateDeNoise, and returns the estimate
// unscaled.
float MP_UI_EstimateSharpen(int width, int height, int step, const uint16_t* image)
{
    using namespace estimates;
    const double stamp = MP_GetTimeStamp();
    const float value = laplaceEstimate(width, height, image, step, Kernel::Sharpen);
    printTiming("Estimate Sharpen", stamp, value);
    return value;
}

float MP_UI_EstimateColor(int width, int height, const uint16_t* image)
{
    using namespace estimates;
    const double stamp = MP_GetTimeStamp();
    float value = 0.0f;
    // Nominal number of samples when every third pixel of every third row is taken; images of
    // fewer than 9 pixels give 0 and skip the run.
    const int64_t divisor = static_cast<int64_t>(std::max(width, 0)) * std::max(height, 0) / 9;
    if (image && divisor > 0) {
        SampleShared shared;
        const int bands = runSampleBands(colourBand, shared, image, width, height);
        double sum = 0.0;
        for (int b = 0; b < bands; ++b)
            sum += shared.colour[b];
        // The third averages the three channel deviations, so the result is the mean relative
        // deviation per channel.
        value = static_cast<float>(sum) * kThird / static_cast<float>(divisor);
    }
    printTiming("Estimate Color", stamp, value);
    return value;
}

float MP_UI_EstimateGamma(int width, int height, const uint16_t* image)
{
    using namespace estimates;
    const double stamp = MP_GetTimeStamp();
    float value = 0.0f;
    // Matches the every-second-pixel grid: a 4 x 4 image gives 2 x 4 / 2 = 4, the number of
    // samples visited. A width of 1 gives 0 and skips the run.
    const int64_t divisor = (static_cast<int64_t>(std::max(width, 0) / 2) * std::max(height, 0)) / 2;
    if (image && divisor > 0) {
        SampleShared shared;
        const int bands = runSampleBands(brightnessBand, shared, image, width, height);
        int64_t sum = 0;
        for (int b = 0; b < bands; ++b)
            sum += shared.brightness[b];
        // The mean of all sampled channels on a 0..1 scale, close to 1 for a white image.
        value = static_cast<float>(sum) * kThird * kInv65535 / static_cast<float>(divisor);
    }
    printTiming("Estimate Gamma", stamp, value);
    return value;
}

// Compares the image with copies of itself shifted by up to N / 2 pixels in each direction: the
// more detail it has, the larger the differences. N = 3 measures nine shifts, and N = 1 leaves
// just the zero shift and so returns 0.
float MP_UI_EstimateSharpenImageCompare(int width, int height, int step, const uint16_t* image, int N)
{
    using namespace estimates;
    const double stamp = MP_GetTimeStamp();
    step = std::max(step, 1);
    const int f = N / 2;
    float value = 0.0f;
    int64_t C = 0;
    // Counts the grid points exactly, rounding up: height 100, f 1 and step 3 give (98 + 2) / 3 =
    // 33 rows, from 1 to 97. The size test guarantees at least one point inside the margin.
    if (image && N >= 1 && width > 2 * f && height > 2 * f)
        C = static_cast<int64_t>((height - 2 * f + step - 1) / step) * ((width - 2 * f + step - 1) / step);
    if (C > 0) {
        CompareShared shared{};
        shared.image = image;
        shared.width = width;
        shared.f = f;
        shared.step = step;
        TaskFuncParams tmpl{};
        tmpl.shared = &shared;
        const int bands = std::clamp(MP_UI_GetThreadCount(), 1, kMaxBands);
        // One band pass per shift: each shift's squared differences are summed over the whole grid
        // before its root is taken, so the bands only share out the rows.
        double total = 0.0;
        for (int dy = -f; dy <= f; ++dy) {
            for (int dx = -f; dx <= f; ++dx) {
                shared.dx = dx;
                shared.dy = dy;
                // The record is reused for all shifts, so sums from the previous shift must not
                // remain in bands that get no rows.
                std::fill(std::begin(shared.partial), std::end(shared.partial), 0.0);
                // The range excludes both margins; compareBand adds f to its row numbers to get
                // back to image rows.
                MP_MT_RunBands(compareBand, tmpl, height - 2 * f, bands);
                double D = 0.0;
                for (int b = 0; b < bands; ++b)
                    D += shared.partial[b];
                total += std::sqrt(D) / static_cast<double>(C);
            }
        }
        value = static_cast<float>(total / (static_cast<double>(N) * N) * 10000.0);
    }
    if (MP_UI_GetVerbose() && MP_UI_GetSliderAnimation() != 1)
        std::printf("%11.4f ms Estimate Sharpen ImageCompare (NxN:%d) - %f\r\n", MP_GetElapsedTime(stamp), N,
                    static_cast<double>(value));
    return value;
}

// Scales the image down to at most the given number of megapixels and applies the noise Laplacian
// to the copy, so that pictures of different resolution are measured at a similar scale. Smaller
// images are not enlarged.
float MP_UI_EstimateContrast(int width, int height, const uint16_t* image, float megapixels)
{
    using namespace estimates;
    const double stamp = MP_GetTimeStamp();
    float value = 0.0f;
    if (image && width > 0 && height > 0 && megapixels > 0.0f) {
        float w = static_cast<float>(width), h = static_cast<float>(height);
        // Shrinks both sides by 5 % per turn, which keeps the aspect ratio but usually ends below
        // the limit: 2000 x 1000 with a limit of 1 MP takes seven turns and gives 1396 x 698.
        while (w * h > megapixels * 1000000.0f) {
            w *= 0.95f;
            h *= 0.95f;
        }
        const int cw = std::max(1, static_cast<int>(w));
        const int ch = std::max(1, static_cast<int>(h));
        auto* copy = static_cast<uint16_t*>(MP_GetBuffer(static_cast<uint64_t>(cw) * ch * 6));
        if (!copy) {
            // Without a buffer the result is a small fixed value, distinct from the 0 of unusable
            // input.
            value = 0.01f;
        } else {
            MP_MT_RescaleImage(static_cast<float>(cw), static_cast<float>(ch), static_cast<float>(cw),
                               static_cast<float>(width), static_cast<float>(height), 0.0f, 0.0f,
                               static_cast<float>(width), static_cast<float>(height), image, copy);
            // Both sides of the copy need at least 15 pixels for a positive count; otherwise the
            // value stays 0.
            const int64_t across = cw / 3 - 4, down = ch / 3 - 4;
            if (across > 0 && down > 0) {
                const size_t rowLength = 3 * static_cast<size_t>(cw);
                int64_t sum = 0;
                // Starting at 3 and stopping at ch - 4 keeps the rows above and below, and
                // likewise the columns, inside the copy.
                for (int y = 3; y <= ch - 4; y += 3) {
                    const uint16_t* mid = copy + rowLength * y;
                    for (int x = 3; x <= cw - 4; x += 3)
                        sum += laplace(Kernel::Noise, mid - rowLength, mid, mid + rowLength, x);
                }
                value = static_cast<float>(sum) * kThird * kInv65535 * sqrtHalfPi() /
                        static_cast<float>(down * across * 6);
            }
        }
    }
    if (MP_UI_GetVerbose() && MP_UI_GetSliderAnimation() != 1)
        std::printf("%11.4f ms Estimate Contrast (%f MP) - %f\r\n", MP_GetElapsedTime(stamp),
                    static_cast<double>(megapixels), static_cast<double>(value));
    return value;
}

void MP_UI_CalibrateDarkFrame(int iterations, uint16_t* image, const uint16_t* dark, int width, int height,
                              int radius, int threshold)
{
    using namespace estimates;
    const double stamp = MP_GetTimeStamp();
    // At least one pass is made, even for an iteration count of 0 or less.
    const int passes = std::max(iterations, 1);
    if (image && dark && width > 0 && height > 0) {
        const uint64_t pixels = static_cast<uint64_t>(width) * static_cast<uint64_t>(height);
        auto* second = static_cast<uint16_t*>(platform::allocLarge(pixels * 6));
        auto* flags = static_cast<uint16_t*>(platform::allocLarge(pixels * 2));
        // Both buffers are needed; if either allocation fails, the image stays unchanged.
        if (second && flags) {
            float lr, lg, lb;
            MP_UI_GetLuminanceWeights(&lr, &lg, &lb);
            DarkShared shared{};
            shared.dark = dark;
            shared.flags = flags;
            shared.width = width;
            shared.height = height;
            shared.threshold = threshold;
            shared.radius = std::max(radius, 0);
            // Fixed-point weights let the worker blend in integers; 16384 stands for 1.
            shared.kr = static_cast<int>(lr * 16384.0f);
            shared.kg = static_cast<int>(lg * 16384.0f);
            shared.kb = static_cast<int>(lb * 16384.0f);
            TaskFuncParams tmpl{};
            tmpl.shared = &shared;
            // No limit of kMaxBands is needed, since these workers keep no per-band sums.
            const int bands = std::max(1, MP_UI_GetThreadCount() * MP_bandsperworker);
            MP_MT_RunBands(flagBand, tmpl, height, bands);
            for (int p = 0; p < passes; ++p) {
                // Passes alternate between the two buffers: three passes go image to second,
                // second to image, image to second.
                shared.source = p % 2 == 0 ? image : second;
                shared.target = p % 2 == 0 ? second : image;
                MP_MT_RunBands(darkPassBand, tmpl, height, bands);
            }
            // After an odd number of passes the result lies in the second buffer and must be
            // copied back; after an even number it is already in the image.
            if (passes % 2 == 1)
                std::copy(second, second + pixels * 3, image);
        }
        platform::freeLarge(second);
        platform::freeLarge(flags);
    }
    std::printf("MP_UI_CalibrateDarkFrame: s=%d, It=%d, sigma=%d - %f ms \r\n", radius, passes, threshold,
                MP_GetElapsedTime(stamp));
}

void MP_UI_CalibrateFlatFrame(uint16_t* image, const uint16_t* flat, int width, int height, float strength)
{
    using namespace estimates;
    const double stamp = MP_GetTimeStamp();
    // These defaults appear in the printed line when the input is unusable and no correction runs.
    float mL = 0.5f, mR = 0.5f, mG = 0.5f, mB = 0.5f;
    if (image && flat && width > 0 && height > 0) {
        MP_GetMeanColor(static_cast<float>(width), static_cast<float>(height), flat, &mL, &mR, &mG, &mB);
        // The floor avoids a division by zero for a black flat frame.
        const float P = std::max(65535.0f * (mR + mG + mB), 0.001f);
        FlatShared shared{};
        shared.image = image;
        shared.flat = flat;
        shared.width = width;
        MP_UI_GetLuminanceWeights(&shared.lumr, &shared.lumg, &shared.lumb);
        shared.meanLuminance = 65535.0f * mL;
        // The three balances add up to 3 unless the floor applied, on the same scale as the
        // per-pixel shares in flatBand, so the two can be subtracted.
        shared.balance[0] = 3.0f * 65535.0f * mR / P;
        shared.balance[1] = 3.0f * 65535.0f * mG / P;
        shared.balance[2] = 3.0f * 65535.0f * mB / P;
        shared.strength = strength;
        TaskFuncParams tmpl{};
        tmpl.shared = &shared;
        MP_MT_RunBands(flatBand, tmpl, height, std::max(1, MP_UI_GetThreadCount() * MP_bandsperworker));
    }
    std::printf("MP_UI_CalibrateFlatFrame %f (%f,%f,%f): %f - %f ms \r\n", static_cast<double>(mL),
                static_cast<double>(mR), static_cast<double>(mG), static_cast<double>(mB),
                static_cast<double>(strength), MP_GetElapsedTime(stamp));
}
