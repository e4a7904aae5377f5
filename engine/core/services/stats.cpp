/*
 * Reduces interleaved three-channel 16-bit images to luminance and colour figures on a 0..1 scale,
 * and a packed 32-bit picture to one 8-bit border colour. Exact means add raw samples as integers
 * and apply the luminance weights once, to the totals; the extremes and the sampled average weight
 * each pixel they visit in fixed point. The banded variants put a shared struct on the caller's
 * stack, let every band write its own slot, and combine the slots once MP_MT_RunBands returns, so
 * they rely on that call finishing all bands first.
 */
#include "engine/core/services/stats.h"

#include <algorithm>
#include <climits>
#include <iterator>

#include "engine/core/settings/calc.h"
#include "engine/core/settings/record.h"
#include "engine/core/tasks.h"

namespace stats {

constexpr float kInv65535 = 1.5259022e-05f;       // the float nearest 1/65535
constexpr float kInv65536 = 1.5258789e-05f;       // 2^-16: 8-bit weights times 16-bit samples
constexpr double kFixed14Full = 1073725440.0;     // 65535 x 16384: full scale of 14-bit weighted sums
// Length of the per-band result arrays. Band counts are clamped to it before a run, because
// band_index is used as an array index unchecked.
constexpr int kMaxBands = 64;

// Sizes arrive as floats; truncation toward zero, with NaN and negative values read as 0.
int toInt(float v)
{
    // Written as a negated comparison so that NaN, which fails every comparison, also ends up as
    // 0.
    if (!(v > 0.0f))
        return 0;
    // 2147483520 is the largest float below 2^31; converting anything larger to int would be
    // undefined.
    return v >= 2147483520.0f ? 2147483520 : static_cast<int>(v);
}

float clamp01(double v) { return v < 0.0 ? 0.0f : (v > 1.0 ? 1.0f : static_cast<float>(v)); }

struct Weights {
    float r, g, b;
};

Weights luminanceWeights()
{
    Weights w{};
    MP_UI_GetLuminanceWeights(&w.r, &w.g, &w.b);
    return w;
}

struct ChannelSums {
    uint64_t r, g, b;
};

// Channel sums of rows [first, end). 32-bit sums over runs of at most 65,537 pixels (65535 x 65537 stays
// below 2^32), added into 64-bit totals: exact for any image, so the split into bands cannot change it.
ChannelSums sumRows(const uint16_t* image, int width, int first, int end)
{
    constexpr int kRun = 65537;
    ChannelSums s{0, 0, 0};
    for (int y = first; y < end; ++y) {
        // Rows are packed without padding. The offset is widened before multiplying: at 30000 x
        // 30000 it reaches about 2.7e9, more than an int holds.
        const uint16_t* row = image + static_cast<size_t>(width) * 3 * static_cast<size_t>(y);
        for (int x0 = 0; x0 < width; x0 += kRun) {
            const int x1 = std::min(width, x0 + kRun);
            uint32_t r = 0, g = 0, b = 0;
            for (int x = x0; x < x1; ++x) {
                r += row[3 * x];
                g += row[3 * x + 1];
                b += row[3 * x + 2];
            }
            s.r += r;
            s.g += g;
            s.b += b;
        }
    }
    return s;
}

// Mean luminance of summed channels over `pixels` pixels, 0..1.
float meanLuminance(const ChannelSums& s, const Weights& w, double pixels)
{
    // Weighting the totals rather than each pixel leaves no per-pixel rounding. With weights that
    // add up to 1, an all-65535 image comes to about 1 - 2^-32, which becomes 1.0 as a float.
    const double total = double(w.r) * double(s.r) + double(w.g) * double(s.g) + double(w.b) * double(s.b);
    return clamp01(total * double(kInv65535) / pixels);
}

// Input and results of one banded sum. Bands only read the image and each writes just its own
// partial entry, so no lock is needed.
struct SumShared {
    const uint16_t* image;
    int width;
    ChannelSums partial[kMaxBands];
};

void sumBand(TaskFuncParams t)
{
    auto* s = static_cast<SumShared*>(t.shared);
    s->partial[t.band_index] = sumRows(s->image, s->width, t.first_row, t.end_row);
}

// Channel sums in row bands, one band per worker, combined in band order.
ChannelSums sumInBands(const uint16_t* image, int width, int height)
{
    // The empty braces zero every partial, so a band that gets no rows adds nothing to the total.
    SumShared shared{image, width, {}};
    TaskFuncParams tmpl{};
    tmpl.shared = &shared;
    const int bands = std::clamp(MP_UI_GetThreadCount(), 1, kMaxBands);
    MP_MT_RunBands(sumBand, tmpl, height, bands);
    ChannelSums total{0, 0, 0};
    for (int b = 0; b < bands; ++b) {
        total.r += shared.partial[b].r;
        total.g += shared.partial[b].g;
        total.b += shared.partial[b].b;
    }
    return total;
}

// Luminance weights scaled by 16384 and truncated. Truncation can leave their sum a little short:
// 0.299, 0.587 and 0.114 become 4898, 9617 and 1867, together 16382, so white then reads about
// 0.99988.
struct Fixed14 {
    int64_t r, g, b;
};

Fixed14 fixed14Weights()
{
    const Weights w = luminanceWeights();
    return {static_cast<int64_t>(w.r * 16384.0f), static_cast<int64_t>(w.g * 16384.0f),
            static_cast<int64_t>(w.b * 16384.0f)};
}

// Smallest and largest 14-bit weighted luminance of rows [first, end); min starts at INT_MAX, max at 0.
void minMaxRows(const uint16_t* image, int width, int first, int end, const Fixed14& w, int64_t& lo,
                int64_t& hi)
{
    lo = INT_MAX;
    hi = 0;
    for (int y = first; y < end; ++y) {
        const uint16_t* row = image + static_cast<size_t>(width) * 3 * static_cast<size_t>(y);
        for (int x = 0; x < width; ++x) {
            const int64_t v = w.r * row[3 * x] + w.g * row[3 * x + 1] + w.b * row[3 * x + 2];
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
    }
}

struct MinMaxShared {
    const uint16_t* image;
    int width;
    Fixed14 weights;
    float lo[kMaxBands];
    float hi[kMaxBands];
};

void minMaxBand(TaskFuncParams t)
{
    auto* s = static_cast<MinMaxShared*>(t.shared);
    int64_t lo, hi;
    minMaxRows(s->image, s->width, t.first_row, t.end_row, s->weights, lo, hi);
    // Scaling to float preserves order, so taking the minimum or maximum over the scaled band
    // results gives the same value as scaling the overall integer extreme.
    s->lo[t.band_index] = static_cast<float>(double(lo) / kFixed14Full);
    s->hi[t.band_index] = static_cast<float>(double(hi) / kFixed14Full);
}

bool usable(const void* image, int width, int height) { return image && width > 0 && height > 0; }

// One border sample: the red, green and blue bytes of a 0xAARRGGBB word.
void addSample(uint32_t p, uint64_t sums[3], uint64_t& count)
{
    sums[0] += (p >> 16) & 0xFF;
    sums[1] += (p >> 8) & 0xFF;
    sums[2] += p & 0xFF;
    ++count;
}

}  // namespace stats

// An estimate from every fourth pixel of every fourth row, about one sixteenth of the image, with
// weights cut to 8 bits. The shift by 8 removes the weight scale and kInv65536 then scales the
// sample, so white stays slightly below 1.
float MP_UI_GetAverageLuminance(float width, float height, const uint16_t* image)
{
    const int w = stats::toInt(width), h = stats::toInt(height);
    if (!stats::usable(image, w, h))
        return 0.0f;
    const stats::Weights lw = stats::luminanceWeights();
    const int64_t wr = static_cast<int64_t>(lw.r * 256.0f), wg = static_cast<int64_t>(lw.g * 256.0f),
                  wb = static_cast<int64_t>(lw.b * 256.0f);
    float total = 0.0f;
    for (int y = 0; y < h; y += 4) {
        const uint16_t* row = image + static_cast<size_t>(w) * 3 * static_cast<size_t>(y);
        int64_t sum = 0;
        for (int x = 0; x < w; x += 4)
            sum += (wr * row[3 * x] + wg * row[3 * x + 1] + wb * row[3 * x + 2]) >> 8;
        total += static_cast<float>(sum) * stats::kInv65536;
    }
    // Rounded up to match the loops, which start at 0: a width of 10 visits x = 0, 4 and 8, and
    // (10 + 3) / 4 is 3.
    const float samples = static_cast<float>(int64_t((w + 3) / 4) * int64_t((h + 3) / 4));
    return stats::clamp01(total / samples);
}

float MP_GetMeanLuminance(float width, float height, const uint16_t* image)
{
    const int w = stats::toInt(width), h = stats::toInt(height);
    if (!stats::usable(image, w, h))
        return 0.0f;
    // The product is formed in double because w * h can exceed an int, as 50000 x 50000 does.
    return stats::meanLuminance(stats::sumRows(image, w, 0, h), stats::luminanceWeights(), double(w) * h);
}

float MP_MT_GetMeanLuminance(float width, float height, const uint16_t* image)
{
    const int w = stats::toInt(width), h = stats::toInt(height);
    if (!stats::usable(image, w, h))
        return 0.0f;
    return stats::meanLuminance(stats::sumInBands(image, w, h), stats::luminanceWeights(), double(w) * h);
}

// All four means come from a single pass over the image. Any output pointer may be null; an
// unusable image yields zeros, and the return value is 1 in either case.
int MP_GetMeanColor(float width, float height, const uint16_t* image, float* luminance, float* red, float* green,
                    float* blue)
{
    const int w = stats::toInt(width), h = stats::toInt(height);
    float out[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    if (stats::usable(image, w, h)) {
        const stats::ChannelSums s = stats::sumInBands(image, w, h);
        const double pixels = double(w) * h;
        out[0] = stats::meanLuminance(s, stats::luminanceWeights(), pixels);
        out[1] = stats::clamp01(double(s.r) * double(stats::kInv65535) / pixels);
        out[2] = stats::clamp01(double(s.g) * double(stats::kInv65535) / pixels);
        out[3] = stats::clamp01(double(s.b) * double(stats::kInv65535) / pixels);
    }
    float* outs[4] = {luminance, red, green, blue};
    for (int k = 0; k < 4; ++k)
        if (outs[k])
            *outs[k] = out[k];
    return 1;
}

void MP_GetLuminanceMinMax(float width, float height, const uint16_t* image, float* minimum, float* maximum)
{
    const int w = stats::toInt(width), h = stats::toInt(height);
    // These start values survive when the image is unusable: the minimum is then about 2.0
    // (2147483647 / 1073725440) and the maximum 0, so minimum above maximum means nothing was
    // measured.
    int64_t lo = INT_MAX, hi = 0;
    if (stats::usable(image, w, h))
        stats::minMaxRows(image, w, 0, h, stats::fixed14Weights(), lo, hi);
    if (minimum)
        *minimum = static_cast<float>(double(lo) / stats::kFixed14Full);
    if (maximum)
        *maximum = static_cast<float>(double(hi) / stats::kFixed14Full);
}

// Limits the bands for small images. With 16 workers, 400 x 300 runs as 1 band, 640 x 480 as 4,
// 1024 x 768 as 8, and a million pixels or more as 16. When the workers are already within a
// tier's limit its test fails and control falls through, so 2 workers on 200000 pixels reach
// min(2, 8) and keep 2 bands.
int MP_MT_LuminanceMinMaxBands(int workers, int width, int height)
{
    const int c = std::clamp(workers, 1, stats::kMaxBands);
    const double pixels = double(width) * double(height);
    if (pixels < 125000)
        return 1;
    if (pixels < 250000 && c > 2)
        return 2;
    if (pixels < 500000 && c > 4)
        return 4;
    if (pixels < 1000000)
        return std::min(c, 8);
    return c;
}

void MP_MT_GetLuminanceMinMax(float width, float height, const uint16_t* image, float* minimum, float* maximum)
{
    const int w = stats::toInt(width), h = stats::toInt(height);
    // Returned unchanged for an unusable image, so the minimum is then 1e9 here, unlike the
    // single-threaded function's value of about 2.0.
    float lo = 1.0e9f, hi = 0.0f;
    if (stats::usable(image, w, h)) {
        // Zero from the braces is already neutral for the maxima, but as a minimum it would win
        // every comparison, hence the separate fill of lo.
        stats::MinMaxShared shared{image, w, stats::fixed14Weights(), {}, {}};
        const int bands = MP_MT_LuminanceMinMaxBands(MP_UI_GetThreadCount(), w, h);
        // Bands that do not run keep the neutral start values and drop out of the combination.
        std::fill(std::begin(shared.lo), std::end(shared.lo), 1.0e9f);
        TaskFuncParams tmpl{};
        tmpl.shared = &shared;
        MP_MT_RunBands(stats::minMaxBand, tmpl, h, bands);
        for (int b = 0; b < bands; ++b) {
            lo = std::min(lo, shared.lo[b]);
            hi = std::max(hi, shared.hi[b]);
        }
    }
    if (minimum)
        *minimum = lo;
    if (maximum)
        *maximum = hi;
}

// Averages strips along the four edges, taking every fourth pixel lengthwise. Strip depth is 1/25
// of the dimension, at most 10: a 100 x 200 picture uses 8 rows at top and bottom and 4 columns at
// each side. Samples in the corners can be counted by both passes.
void MP_GetBorderColor(int width, int height, const uint32_t* picture, uint8_t* red, uint8_t* green,
                       uint8_t* blue)
{
    uint64_t sums[3] = {0, 0, 0};
    uint64_t count = 0;
    if (stats::usable(picture, width, height)) {
        // Below 25 pixels the depth is 0 and that pair of strips is skipped. The limit of 1/25
        // also keeps opposite strips from overlapping.
        const int n = std::clamp(height / 25, 0, 10);
        const int m = std::clamp(width / 25, 0, 10);
        auto pixel = [&](int x, int y) { return picture[static_cast<size_t>(y) * width + x]; };
        for (int i = 0; i < n; ++i)
            for (int x = 0; x < width; x += 4) {
                stats::addSample(pixel(x, i), sums, count);
                stats::addSample(pixel(x, height - 1 - i), sums, count);
            }
        for (int i = 0; i < m; ++i)
            for (int y = 0; y < height; y += 4) {
                stats::addSample(pixel(i, y), sums, count);
                stats::addSample(pixel(width - 1 - i, y), sums, count);
            }
    }
    uint8_t out[3] = {MP_BORDERCOLOR_NEUTRAL, MP_BORDERCOLOR_NEUTRAL, MP_BORDERCOLOR_NEUTRAL};
    // If both dimensions are under 25, or the picture is unusable, nothing was sampled; the
    // neutral colour stays and the division by zero is avoided. Otherwise the mean is rounded
    // down.
    if (count > 0)
        for (int c = 0; c < 3; ++c)
            out[c] = static_cast<uint8_t>(sums[c] / count);
    if (red)
        *red = out[0];
    if (green)
        *green = out[1];
    if (blue)
        *blue = out[2];
}
