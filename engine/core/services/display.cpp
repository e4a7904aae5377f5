/*
 * Turns 16-bit RGB images into 8-bit pixels and back, and builds two video views: a before/after
 * split and a per-pixel blend of recent frames. Each public function checks its arguments, packs
 * them into a struct on its own stack and passes a band function to MP_MT_RunBands, which works on
 * a range of rows. A band derives its output rows from its own row numbers, so bands with separate
 * ranges write separate rows and need no locking. For blending, the ring is first flattened into a
 * newest-first list without nulls, then each pixel's samples are gathered into scratch arrays and
 * reduced to one value.
 */
#include "engine/core/services/display.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/core/settings/calc.h"
#include "engine/core/tasks.h"

namespace {

// Arguments of one call, on the launcher's stack: the workers read them until the launcher's wait returns.
struct DisplayShared {
    // Each launcher fills just the fields its own band reads; the others stay null or zero. A band
    // that starts reading another field needs it set in its launcher too.
    const uint16_t* src;
    uint16_t* dst16;
    uint32_t* dst32;
    const uint8_t* src8;
    uint8_t* dst8;
    int width;
    int height;
    // Counted in pixels, not samples or bytes, because sampleIndex multiplies by three itself.
    int srcStride;
    int mirror;
    int flip;
    int mode;
};

// The cast comes before the multiplication so that large images don't overflow int: 30000 x 30000
// pixels already give 2.7 billion samples.
size_t sampleIndex(int x, int y, int rowPixels) { return (static_cast<size_t>(y) * rowPixels + x) * 3; }

// The 8-bit video conversions run for every frame; small frames get fewer, larger bands.
int videoBandCount(int width, int height)
{
    // The limits are tried from the smallest frame up, so the first match is the tightest. With 24
    // threads, 640 x 360 (230400 pixels) gets 8 bands and 1280 x 720 (921600) gets 16; with 12
    // threads the latter keeps all 12.
    const int w = MP_UI_GetThreadCount();
    const int64_t pixels = static_cast<int64_t>(width) * height;
    if (w > 8 && pixels < 250000)
        return 8;
    if (w > 16 && pixels < 1000000)
        return 16;
    if (w > 32 && pixels < 1500000)
        return 32;
    return w;
}

void argb32Band(TaskFuncParams t)
{
    const auto& s = *static_cast<const DisplayShared*>(t.shared);
    for (int y = t.first_row; y < t.end_row; ++y) {
        const uint16_t* in = s.src + sampleIndex(0, y, s.width);
        uint32_t* out = s.dst32 + static_cast<size_t>(y) * s.width;
        for (int x = 0; x < s.width; ++x) {
            const uint32_t r = in[3 * x] >> 8, g = in[3 * x + 1] >> 8, b = in[3 * x + 2] >> 8;
            out[x] = 0xFF000000u | (r << 16) | (g << 8) | b;
        }
    }
}

void rgb24Band(TaskFuncParams t)
{
    const auto& s = *static_cast<const DisplayShared*>(t.shared);
    const size_t rowSamples = static_cast<size_t>(s.width) * 3;
    for (int y = t.first_row; y < t.end_row; ++y) {
        // The source advances by srcStride while the output rows stay packed at width, which is
        // how a crop is cut out of a wider image.
        const uint16_t* in = s.src + sampleIndex(0, y, s.srcStride);
        uint8_t* out = s.dst8 + rowSamples * y;
        for (size_t i = 0; i < rowSamples; ++i)
            out[i] = static_cast<uint8_t>(in[i] >> 8);
    }
}

void rgb48Band(TaskFuncParams t)
{
    const auto& s = *static_cast<const DisplayShared*>(t.shared);
    for (int y = t.first_row; y < t.end_row; ++y) {
        const uint8_t* in = s.src8 + sampleIndex(0, y, s.width);
        // Flipping changes only the destination row. The mapping is one to one, so bands still
        // never write the same row.
        uint16_t* out = s.dst16 + sampleIndex(0, s.flip ? s.height - 1 - y : y, s.width);
        if (s.mirror) {
            for (int x = 0; x < s.width; ++x) {
                // Mirroring reverses whole pixels, not samples; otherwise red and blue would
                // change places.
                const uint8_t* p = in + static_cast<size_t>(s.width - 1 - x) * 3;
                // Multiplying by 257 repeats the byte in both halves of the sample, so taking the
                // high byte later restores it: 200 becomes 51400, and 51400 >> 8 is 200 again.
                out[3 * x] = static_cast<uint16_t>(p[0] * 257);
                out[3 * x + 1] = static_cast<uint16_t>(p[1] * 257);
                out[3 * x + 2] = static_cast<uint16_t>(p[2] * 257);
            }
        } else {
            for (int i = 0; i < s.width * 3; ++i)
                out[i] = static_cast<uint16_t>(in[i] * 257);
        }
    }
}

// The seam marker: halfway between the sample and white.
uint16_t mark(uint16_t v) { return static_cast<uint16_t>((v >> 1) + 0x7FFF); }

// Works in place, so the pixel must already hold its final content. Black becomes 32767 and 65535
// becomes 65534, so the sum can't wrap.
void markPixel(uint16_t* p)
{
    p[0] = mark(p[0]);
    p[1] = mark(p[1]);
    p[2] = mark(p[2]);
}

void copyPixel(uint16_t* to, const uint16_t* from)
{
    to[0] = from[0];
    to[1] = from[1];
    to[2] = from[2];
}

void splitBand(TaskFuncParams t)
{
    const auto& s = *static_cast<const DisplayShared*>(t.shared);
    const int w = s.width;
    for (int y = t.first_row; y < t.end_row; ++y) {
        const uint16_t* u = s.src + sampleIndex(0, y, w);
        uint16_t* p = s.dst16 + sampleIndex(0, y, w);
        if (s.mode == 1) {
            // At width 1920, e is 960: columns 0 to 960 are copied, then 959 and 960 are marked.
            // Marking has to follow the copy, which would otherwise erase it.
            const int e = static_cast<int>(w * 0.5f);
            std::copy(u, u + static_cast<size_t>(e + 1) * 3, p);
            if (e >= 1)  // a frame one pixel wide has no column e - 1
                markPixel(p + static_cast<size_t>(e - 1) * 3);
            markPixel(p + static_cast<size_t>(e) * 3);
        } else if (s.mode == 2) {
            // At width 1920 the middle half is columns 480 to 1439. The processed one moves to 960
            // to 1919 first, then the unprocessed one fills 0 to 959. Swapping the two loops would
            // overwrite processed columns 480 to 959 before they are moved.
            const int first = static_cast<int>(w * 0.25f);
            const int end = static_cast<int>(w * 0.75f);
            const int shift = w - end;
            for (int x = end - 1; x >= first; --x)  // highest column first: the ranges overlap
                copyPixel(p + static_cast<size_t>(x + shift) * 3, p + static_cast<size_t>(x) * 3);
            const int seam = (end + first) / 2;
            for (int x = first; x < end; ++x) {
                copyPixel(p + static_cast<size_t>(x - first) * 3, u + static_cast<size_t>(x) * 3);
                if (x == seam)
                    markPixel(p + static_cast<size_t>(x) * 3);
            }
        }
    }
}

struct CombineShared {
    const uint16_t* const* frames;  // newest first, no null entries
    int count;
    uint16_t* frame;
    int width;
    int mode;
};

// Float nearest 1/32767: half deviations of 16-bit samples become fractions of about -1..1.
constexpr float kHalfScale = 3.0518509e-05f;

// Clamps before the cast because converting an out-of-range float to an integer is undefined; a
// NaN fails the first comparison and gives 0. Fractions are cut off, not rounded.
uint16_t toSample(float v) { return static_cast<uint16_t>(v > 0.0f ? (v < 65535.0f ? v : 65535.0f) : 0.0f); }

// Weighted mean of v with weights w; a weight sum at or below 0.001 counts as 0.001.
uint16_t weightedMean(const uint16_t* v, const float* w, int n)
{
    float sum = 0.0f, wsum = 0.0f;
    for (int k = 0; k < n; ++k) {
        sum += static_cast<float>(v[k]) * w[k];
        wsum += w[k];
    }
    if (wsum <= 0.001f)
        wsum = 0.001f;
    return toSample(sum / wsum);
}

struct Deviations {
    int d[MP_MAX_VIDEO_RING];    // half deviations from the integer mean
    float q[MP_MAX_VIDEO_RING];  // their squares as fractions
};

// Needs n of at least 1, since it divides by n. The sum fits an int because 1000 samples of 65535
// make about 65.5 million. Halving each deviation keeps d * d below 2^31, which a full deviation
// near 65535 would exceed.
void deviations(const uint16_t* v, int n, Deviations& dev)
{
    int sum = 0;
    for (int k = 0; k < n; ++k)
        sum += v[k];
    const int mean = sum / n;
    for (int k = 0; k < n; ++k) {
        const int d = (mean - v[k]) >> 1;
        dev.d[k] = d;
        dev.q[k] = static_cast<float>(d * d) * kHalfScale * kHalfScale;
    }
}

// One channel of one pixel; v holds the frames' samples (newest first) and may be reordered.
uint16_t combineChannel(uint16_t* v, int n, int mode, Deviations& dev, float* w)
{
    switch (mode) {
    case 1: {
        int sum = 0;
        for (int k = 0; k < n; ++k)
            sum += v[k];
        return static_cast<uint16_t>(sum / std::max(n, 1));
    }
    case 2:
        return *std::min_element(v, v + n);
    case 3:
        return *std::max_element(v, v + n);
    case 4:
        // The weight grows with the squared deviation. Samples 0, 0, 60000 have mean 20000 and
        // squares of about 0.093, 0.093 and 0.373, so the result is about 39900. The added 0.001
        // keeps equal samples from having no weight at all.
        deviations(v, n, dev);
        for (int k = 0; k < n; ++k)
            w[k] = dev.q[k] + 0.001f;
        return weightedMean(v, w, n);
    case 5:
        // The weight shrinks with distance from the mean: 0, 0, 60000 get about 0.696, 0.696 and
        // 0.391, which pulls the result down to about 13150.
        deviations(v, n, dev);
        for (int k = 0; k < n; ++k)
            w[k] = (1.0f - std::sqrt(dev.q[k])) + 0.001f;
        return weightedMean(v, w, n);
    case 6: {
        // Root of the mean squared half deviation, scaled to 16 bits. Because of the 0.001 added
        // per frame, identical frames give about 2072 instead of 0.
        deviations(v, n, dev);
        float sum = 0.0f;
        for (int k = 0; k < n; ++k)
            sum += dev.q[k] + 0.001f;
        return static_cast<uint16_t>(static_cast<int64_t>(std::sqrt(sum / n) * 65535.0f));
    }
    case 8:
        // A partial sort is enough to place the middle element. With an even count this is the
        // upper of the two middle samples, index 2 of 4, not their average.
        std::nth_element(v, v + (n >> 1), v + n);
        return v[n >> 1];
    case 9: {
        const auto [lo, hi] = std::minmax_element(v, v + n);
        return static_cast<uint16_t>((*lo + *hi) >> 1);
    }
    case 10: {
        // Weights fall with the square of the distance from the newest frame: five frames get 1,
        // 0.5625, 0.25, 0.0625 and 0. The oldest therefore contributes nothing, and two frames
        // yield just the newest. The minimum span of 1 avoids dividing by zero for a single frame.
        const float span = static_cast<float>(std::max(n - 1, 1));
        for (int k = 0; k < n; ++k) {
            const float a = 1.0f - static_cast<float>(k) / span;
            w[k] = a * a;
        }
        return weightedMean(v, w, n);
    }
    case 11: {
        deviations(v, n, dev);
        float sum = 0.0f;
        for (int k = 0; k < n; ++k)
            sum += dev.q[k];
        // Sigma and the deviations below are both in halved units, so the halving cancels in their
        // ratio. Sigma is 0 when no sample deviates; the division is then skipped and the result
        // is 0.
        const float sigma = std::sqrt((1.0f / n) * sum);
        float kurt = 0.0f;
        if (sigma != 0.0f) {
            for (int k = 0; k < n; ++k) {
                const float a = static_cast<float>(dev.d[k]) * kHalfScale / sigma;
                kurt += (a * a) * (a * a);
            }
        }
        // Kurtosis is capped at 256 and that range is spread over 16 bits. Samples split evenly
        // between two values have kurtosis 1, which becomes 255.
        return static_cast<uint16_t>(
            static_cast<int64_t>(std::min(kurt / n, 256.0f) * (1.0f / 256.0f) * 65535.0f));
    }
    default:
        return v[0];
    }
}

// Motion heat map: the mean deviation of the three channels picks a colour on a scale from dark grey
// through blue, cyan, green and yellow to red; strong motion (u >= 1) keeps the pixel.
void heatPixel(uint16_t (*v)[MP_MAX_VIDEO_RING], int n, Deviations& dev, uint16_t* out)
{
    float u = 0.0f;
    for (int c = 0; c < 3; ++c) {
        deviations(v[c], n, dev);
        float sum = 0.0f;
        for (int k = 0; k < n; ++k)
            sum += dev.q[k] + 0.001f;
        u += sum / n;
    }
    // Averages the three channels and stretches the result by 8, so a mean square of about 0.125
    // already reaches the top of the scale.
    u = u * 0.33333f * 8.0f;
    if (u >= 1.0f)
        return;
    static constexpr float kStart[5] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f};
    int segment = 4;
    while (segment > 0 && u < kStart[segment])
        --segment;
    // Position inside the segment, from 0 to 1. For example, u = 0.5 falls in segment 2 with f
    // near 0.5, giving no red, full green and about half blue.
    const float f = (u - kStart[segment]) / 0.2f;
    float r, g, b;
    switch (segment) {
    case 0:
        r = 64.0f * (1.0f - f);
        g = r;
        b = 255.0f * f + 64.0f * (1.0f - f);
        break;
    case 1:
        r = 0.0f, g = 255.0f * f, b = 255.0f;
        break;
    case 2:
        r = 0.0f, g = 255.0f, b = 255.0f * (1.0f - f);
        break;
    case 3:
        r = 255.0f * f, g = 255.0f, b = 0.0f;
        break;
    default:
        r = 255.0f, g = 255.0f * (1.0f - f), b = 0.0f;
        break;
    }
    out[0] = static_cast<uint16_t>(static_cast<int64_t>(std::max(r, 0.0f) * 256.0f));
    out[1] = static_cast<uint16_t>(static_cast<int64_t>(std::max(g, 0.0f) * 256.0f));
    out[2] = static_cast<uint16_t>(static_cast<int64_t>(std::max(b, 0.0f) * 256.0f));
}

// Per-band scratch of the combination: the samples of one pixel across the frames and their weights.
struct CombineScratch {
    // Indexed by channel, then frame, so each channel's samples lie side by side for the
    // reductions. The arrays are sized for the ring limit, so the frame count must never exceed
    // it.
    uint16_t v[3][MP_MAX_VIDEO_RING];
    float w[MP_MAX_VIDEO_RING];
    Deviations dev;
};

void combineBand(TaskFuncParams t)
{
    const auto& s = *static_cast<const CombineShared*>(t.shared);
    // Lives on the band's own stack, about 18000 bytes, so bands share no scratch. It is refilled
    // for each pixel, which is why the median may reorder it.
    CombineScratch scratch;
    const int n = s.count;
    for (int y = t.first_row; y < t.end_row; ++y) {
        const size_t row = sampleIndex(0, y, s.width);
        uint16_t* out = s.frame + row;
        for (int x = 0; x < s.width; ++x) {
            const size_t at = row + static_cast<size_t>(x) * 3;
            for (int k = 0; k < n; ++k) {
                const uint16_t* p = s.frames[k] + at;
                scratch.v[0][k] = p[0];
                scratch.v[1][k] = p[1];
                scratch.v[2][k] = p[2];
            }
            // The heat map needs all three channels at once to choose one colour, so it bypasses
            // the per-channel reduction.
            if (s.mode == 7) {
                heatPixel(scratch.v, n, scratch.dev, out + 3 * x);
                continue;
            }
            for (int c = 0; c < 3; ++c)
                out[3 * x + c] = combineChannel(scratch.v[c], n, s.mode, scratch.dev, scratch.w);
        }
    }
}

}  // namespace

void MP_ConvertRGB48ToARGB32(int width, int height, const uint16_t* src, uint32_t* dst)
{
    if (!src || !dst || width <= 0 || height <= 0)
        return;
    DisplayShared s{};
    s.src = src;
    s.dst32 = dst;
    s.width = width;
    TaskFuncParams tmpl{};
    tmpl.shared = &s;
    MP_MT_RunBands(argb32Band, tmpl, height, MP_UI_GetThreadCount());
}

void MP_ConvertRGB48ToRGB24(int width, int height, int srcStride, int srcHeight, const uint16_t* src,
                            uint8_t* dst)
{
    if (!src || !dst || width <= 0 || height <= 0)
        return;
    DisplayShared s{};
    s.src = src;
    s.dst8 = dst;
    s.width = width;
    s.srcStride = srcStride;
    TaskFuncParams tmpl{};
    tmpl.shared = &s;
    MP_MT_RunBands(rgb24Band, tmpl, height, videoBandCount(width, height));
}

void MP_ConvertRGB24ToRGB48(int width, int height, const uint8_t* src, uint16_t* dst, int mirror, int flip)
{
    if (!src || !dst || width <= 0 || height <= 0)
        return;
    DisplayShared s{};
    s.src8 = src;
    s.dst16 = dst;
    s.width = width;
    // The height is passed along here because the band needs it to find the flipped row.
    s.height = height;
    s.mirror = mirror;
    s.flip = flip;
    TaskFuncParams tmpl{};
    tmpl.shared = &s;
    MP_MT_RunBands(rgb48Band, tmpl, height, videoBandCount(width, height));
}

void MP_CopySplitView(const uint16_t* unprocessed, uint16_t* processed, int width, int height, int mode)
{
    if (!unprocessed || !processed || width <= 0 || height <= 0 || mode <= 0)
        return;
    DisplayShared s{};
    s.src = unprocessed;
    s.dst16 = processed;
    s.width = width;
    s.mode = mode;
    TaskFuncParams tmpl{};
    tmpl.shared = &s;
    MP_MT_RunBands(splitBand, tmpl, height, MP_UI_GetThreadCount());
}

void MP_CombineVideoFrames(uint16_t* const* ring, uint16_t* frame, int width, int height, int position,
                           int length, int mode)
{
    if (!ring || !frame || width <= 0 || height <= 0 || mode <= 0 || mode > 11)
        return;
    // The ring never holds more than MP_MAX_VIDEO_RING slots, and the newest sits inside it.
    length = std::min(length, MP_MAX_VIDEO_RING);
    // Checked after the length is capped, so position must also lie inside the capped length.
    if (length <= 0 || position < 0 || position >= length)
        return;
    const uint16_t* frames[MP_MAX_VIDEO_RING];
    int count = 0;
    for (int i = 0; i < length; ++i) {
        // Walks backwards and wraps once: position 1 with length 4 visits slots 1, 0, 3, 2.
        // Skipped nulls leave no gaps, so an index in the list counts the frames present, not the
        // age in slots; the fading trail weights by that index.
        int slot = position - i;
        if (slot < 0)
            slot += length;
        if (ring[slot])
            frames[count++] = ring[slot];
    }
    if (count == 0)  // nothing to combine: leave the frame as it is
        return;
    CombineShared s{frames, count, frame, width, mode};
    TaskFuncParams tmpl{};
    tmpl.shared = &s;
    MP_MT_RunBands(combineBand, tmpl, height, MP_UI_GetThreadCount());
}
