// Translation search: the whole-pixel shift of an exposure against the reference, after Ward, "Fast,
// Robust Image Registration for Compositing High Dynamic Range Photographs from Hand-Held Exposures"
// (2003). Both pictures become grey pyramids (2 x 2 means per level); on every level each is cut at its
// own percentile into a threshold bitmap, with an exclusion bitmap that drops the pixels close to the
// cut, where noise decides the side. From the coarsest level down, the offsets around twice the offset of the level above are rated by the number
// of differing bits that neither picture excludes, counted over the whole level in 64-bit words. The
// shifted image replaces the exposure only when its level bitmap matches the reference's clearly better
// than before.
//
// The cut only marks the same contour of the scene in both pictures when both rank their pixels alike.
// A clipped pixel breaks that rank: a bright frame that clips the blue channel of a sky ranks it below
// an unclipped box that the reference shows darker than the sky, and where more than half the frame is
// clipped its median is no contour at all. So a pixel with any channel at the top of the range, or with
// every channel at the bottom, is clipped and ranked with the clipped end of its picture, and both
// pictures are cut at one common percentile that lies well inside the ranks neither clips (the median
// where little is clipped). A pixel that one picture clips then lies on the same side of the cut in
// both, and the edges of clipped areas (a clipped sky against an unclipped wall) still tell the offset.
#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/core/codes.h"
#include "engine/core/mathutil.h"
#include "engine/core/settings/align.h"
#include "engine/core/settings/calc.h"
#include "engine/core/settings/record.h"
#include "engine/core/tasks.h"
#include "engine/core/vectorclones.h"
#include "engine/ops/merge/align.h"
#include "engine/ops/merge/align_common.h"
#include "platform/memory.h"

namespace align_scroll {

struct ShiftShared {
    const uint16_t* source;
    uint16_t* destination;
    int width, height, dx, dy;
};

void shiftBand(TaskFuncParams t)
{
    const auto* s = static_cast<const ShiftShared*>(t.shared);
    MP_ShiftImage(s->dx, s->dy, s->width, s->height, t.first_row, t.end_row, s->destination, s->source);
}

// ---- Pyramid and bitmaps

constexpr int kMinSide = 32;        // the coarsest level keeps at least this many pixels on its shorter side
constexpr int kMostLevels = 16;
constexpr int kHistBits = 12;       // medians are found on 4096 bins of the 16-bit grey
constexpr int kHistBins = 1 << kHistBits;
constexpr int kTolerance = 4 * 257; // widest half-width of the excluded band around the cut: 4 of 255
constexpr float kNoiseFactor = 2.5f; // ... and at most this many noise deviations

// Clipped pixels: a channel at 98 % of full scale or above (a white balance or a raw converter leaves the
// sensor's clip a little below full scale), or every channel below half a step of an 8-bit picture. Their
// grey is set to one of two marks that no resolved pixel takes, 0 (black) and 65535 (white); resolved
// grey is kept within [kGreyLow, kGreyHigh], so that the marks fill the end bins of the histogram alone.
constexpr uint32_t kClipHigh = 64224;
constexpr uint32_t kClipLow = 128;
constexpr uint32_t kGreyLow = 1u << (16 - kHistBits), kGreyHigh = 65535 - (1u << (16 - kHistBits));

// One level of one picture: its grey (16 bits; level 0 keeps none), and its threshold bitmap t
// (grey > cut) and exclusion bitmap e (|grey - cut| > tolerance), `words` 64-bit words per row, bits
// past the width clear.
struct Plane {
    uint16_t* grey = nullptr;
    uint64_t* t = nullptr;
    uint64_t* e = nullptr;
};

struct Level {
    int w = 0, h = 0, words = 0;
    Plane ref, img;
};

struct Pyramid {
    int count = 0;
    Level level[kMostLevels];
    uint16_t* rows = nullptr;  // two grey rows of level 0 per band
};

// Levels 0..count-1 so that the +-1 steps of the levels below the coarsest reach the radius
// (2^count - 1 >= radius), but none smaller than kMinSide on its shorter side (level 0 always counts).
int levelCount(int width, int height, int radius)
{
    int count = 1;
    int w = width, h = height;
    while (count < kMostLevels && (1 << count) - 1 < radius && std::min(w / 2, h / 2) >= kMinSide) {
        w /= 2;
        h /= 2;
        ++count;
    }
    return count;
}

// Lays the pyramid out in the block (or, with block null, only counts); returns the bytes it takes.
uint64_t layOut(Pyramid& p, int width, int height, int count, int bands, uint8_t* block)
{
    uint64_t bytes = 0;
    auto take = [&](uint64_t n) {
        uint8_t* at = block ? block + bytes : nullptr;
        bytes += (n + 63) & ~uint64_t(63);
        return at;
    };
    p.count = count;
    p.rows = reinterpret_cast<uint16_t*>(take(uint64_t(bands) * 2 * 2 * uint64_t(width)));
    int w = width, h = height;
    for (int l = 0; l < count; ++l) {
        Level& lv = p.level[l];
        lv.w = w;
        lv.h = h;
        lv.words = (w + 63) / 64;
        const uint64_t pixels = l == 0 ? 0 : uint64_t(w) * uint64_t(h);
        const uint64_t bitmapBytes = uint64_t(lv.words) * uint64_t(h) * 8;
        for (Plane* plane : {&lv.ref, &lv.img}) {
            plane->grey = reinterpret_cast<uint16_t*>(take(2 * pixels));
            plane->t = reinterpret_cast<uint64_t*>(take(bitmapBytes));
            plane->e = reinterpret_cast<uint64_t*>(take(bitmapBytes));
        }
        w /= 2;
        h /= 2;
    }
    return bytes;
}

// Per-band histograms of the grey on 4096 bins, summed when read; integer sums keep the result
// independent of the split.
struct Histograms {
    std::vector<uint32_t> partial;
    int bands = 1;
    uint32_t* reset()
    {
        std::fill(partial.begin(), partial.end(), 0u);
        return partial.data();
    }
    uint64_t count() const
    {
        uint64_t n = 0;
        for (uint32_t c : partial)
            n += c;
        return n;
    }
    uint64_t bin(int i) const
    {
        uint64_t n = 0;
        for (int k = 0; k < bands; ++k)
            n += partial[size_t(k) * kHistBins + i];
        return n;
    }
    // The grey at which the cumulative count first passes the share q / 65536 of the counted pixels (a
    // bin centre).
    int percentile(uint64_t pixels, uint32_t q) const
    {
        uint64_t sum = 0;
        for (int i = 0; i < kHistBins; ++i) {
            sum += bin(i);
            if (65536 * sum > pixels * uint64_t(q))
                return (i << (16 - kHistBits)) + (1 << (15 - kHistBits));
        }
        return 65535;
    }
};

// The common percentile of a pair of pictures, in 1/65536. The ranks that neither picture clips lie
// between the larger share of black marks (the first bin) and one less the larger share of white marks
// (the last bin). The cut is the median while it stays a quarter of that span away from either end, and
// is moved towards the middle of the span otherwise: next to the clipped end the cut would run along the
// edge of the clipped area, which one picture shows and the other hides. Integer shares keep it
// independent of the split into bands.
uint32_t commonShare(const Histograms& a, const Histograms& b)
{
    auto share = [](const Histograms& h, int i) {
        const uint64_t n = h.count();
        return n > 0 ? uint32_t(65536 * h.bin(i) / n) : 0u;
    };
    const uint32_t black = std::max(share(a, 0), share(b, 0));
    const uint32_t white = std::max(share(a, kHistBins - 1), share(b, kHistBins - 1));
    if (black + white >= 65536)
        return 32768;  // nothing both resolve: the median, and the count finds no structure
    const uint32_t margin = (65536 - black - white) / 4;
    return std::clamp(32768u, black + margin, 65536 - white - margin);
}

// The cut of one level: the threshold bitmap cuts at the common percentile; the exclusion bitmap drops
// the grey within the tolerance of it, the band in which the noise decides the side: Ward's 4 of 255,
// narrowed to 2.5 times the picture's noise deviation where that is smaller. A wide band in a picture of
// soft gradients and little noise would cover several pixels on each side of every contour and hide a
// misalignment of one pixel.
struct Cut {
    int median = 0, tolerance = 0;
};

Cut cutOf(const Histograms& hist, uint32_t share, float noise)
{
    return {hist.percentile(hist.count(), share), std::min(kTolerance, static_cast<int>(kNoiseFactor * noise + 0.5f))};
}

// Bits of one grey row: bit x of t is g(x) > m, of e is |g(x) - m| > tol.
[[gnu::always_inline]] inline void packRow(const uint16_t* g, int width, int words, Cut cut, uint64_t* tr, uint64_t* er)
{
    const int m = cut.median;
    // |v - m| > tol as one unsigned comparison: v - m + tol wraps round below 0.
    const uint32_t low = uint32_t(cut.tolerance - m), span = uint32_t(2 * cut.tolerance);
    const int full = width / 64;
    for (int k = 0; k < full; ++k) {
        // The 64 tests as bytes 0 or 1 (a loop the compiler vectorises), then eight bytes at a time to
        // bits: with byte i of x holding b_i, x * 0x0102040810204080 carries b_i to bit 56 + i.
        const uint16_t* gg = g + 64 * k;
        uint8_t tb8[64], eb8[64];
        for (int b = 0; b < 64; ++b) {
            tb8[b] = uint8_t(int(gg[b]) > m);
            eb8[b] = uint8_t(uint32_t(gg[b]) + low > span);
        }
        uint64_t tb = 0, eb = 0;
        for (int q = 0; q < 8; ++q) {
            uint64_t xt, xe;
            std::memcpy(&xt, tb8 + 8 * q, 8);
            std::memcpy(&xe, eb8 + 8 * q, 8);
            tb |= ((xt * 0x0102040810204080ull) >> 56) << (8 * q);
            eb |= ((xe * 0x0102040810204080ull) >> 56) << (8 * q);
        }
        tr[k] = tb;
        er[k] = eb;
    }
    for (int k = full; k < words; ++k) {
        const int x0 = 64 * k, n = width - x0;
        uint64_t tb = 0, eb = 0;
        for (int b = 0; b < n; ++b) {
            tb |= uint64_t(int(g[x0 + b]) > m) << b;
            eb |= uint64_t(uint32_t(g[x0 + b]) + low > span) << b;
        }
        tr[k] = tb;
        er[k] = eb;
    }
}

// Grey of the RGB48 picture with the engine's luminance weights (14-bit, so that weights summing to 1
// map white to 65535), or the clip marks.
struct GreyWeights {
    uint32_t r, g, b;
};

[[gnu::always_inline]] inline void greyRow(const uint16_t* in, int width, GreyWeights w, uint16_t* out)
{
    for (int x = 0; x < width; ++x) {
        const uint32_t r = in[3 * x], g = in[3 * x + 1], b = in[3 * x + 2];
        const uint32_t v = std::clamp<uint32_t>((w.r * r + w.g * g + w.b * b) >> 14, kGreyLow, kGreyHigh);
        const uint32_t top = std::max(r, std::max(g, b));
        out[x] = static_cast<uint16_t>(top >= kClipHigh ? 65535u : top < kClipLow ? 0u : v);
    }
}

// The 2 x 2 mean of the level below; a block that holds a clip mark takes it (white before black): the
// mean of a clipped pixel is no measure of the scene, and the block stays at the clipped end of the rank.
[[gnu::always_inline]] inline uint16_t halve(uint32_t a, uint32_t b, uint32_t c, uint32_t d)
{
    const uint32_t top = std::max(std::max(a, b), std::max(c, d));
    const uint32_t bottom = std::min(std::min(a, b), std::min(c, d));
    const uint32_t mean = (a + b + c + d + 2) >> 2;
    return static_cast<uint16_t>(top == 65535u ? 65535u : bottom == 0u ? 0u : mean);
}

// The cut of level 0 comes from a grid of about 250 x 250 samples, so that the full picture is read
// only once, by the pass below: the histogram of their grey, and that of the second difference
// d = g(x - 1) - 2 g(x) + g(x + 1) along the row, which a soft gradient leaves near 0 and white noise of
// deviation sigma spreads with median |d| = 0.6745 sqrt(6) sigma.
constexpr int kNoiseBins = 4096;  // |d| in grey steps, the last bin holding everything above

struct SampleShared {
    const uint16_t* image;
    uint32_t* hist;
    uint32_t* noise;  // kNoiseBins per band
    int width, rowStep, columnStep;
    GreyWeights w;
};

MP_VECTOR_CLONES void sampleBand(TaskFuncParams t)
{
    const auto* s = static_cast<const SampleShared*>(t.shared);
    uint32_t* hist = s->hist + size_t(t.band_index) * kHistBins;
    uint32_t* noise = s->noise + size_t(t.band_index) * kNoiseBins;
    for (int i = t.first_row; i < t.end_row; ++i) {
        const uint16_t* in = s->image + size_t(i) * s->rowStep * s->width * 3;
        for (int x = 0; x < s->width; x += s->columnStep) {
            uint16_t g[3];
            const int x0 = std::clamp(x - 1, 0, std::max(0, s->width - 3));
            greyRow(in + size_t(x0) * 3, std::min(3, s->width), s->w, g);
            ++hist[g[x - x0] >> (16 - kHistBits)];
            // Flat clipped areas would pull the noise towards 0.
            const bool resolved = std::all_of(g, g + std::min(3, s->width), [](uint16_t v) { return v != 0 && v != 65535; });
            if (s->width >= 3 && resolved) {
                const int d = std::abs(int(g[0]) - 2 * int(g[1]) + int(g[2]));
                ++noise[std::min(d, kNoiseBins - 1)];
            }
        }
    }
}

// The noise deviation from the median |d| of the samples, in grey steps (0 when no sample was resolved).
float noiseOf(const std::vector<uint32_t>& partial, int bands)
{
    uint64_t n = 0;
    for (uint32_t c : partial)
        n += c;
    if (n == 0)
        return 0.0f;
    uint64_t sum = 0;
    for (int i = 0; i < kNoiseBins; ++i) {
        for (int k = 0; k < bands; ++k)
            sum += partial[size_t(k) * kNoiseBins + i];
        if (2 * sum > n)
            return float(i) / (0.6745f * 2.4495f);
    }
    return float(kNoiseBins);
}

// Level 0 in one pass over pairs of rows: the grey of rows 2k and 2k + 1 into the band's two row
// buffers, their bits, and row k of level 1, g1(x, k) = (g(2x, 2k) + g(2x + 1, 2k) + g(2x, 2k + 1) +
// g(2x + 1, 2k + 1) + 2) / 4, with its histogram.
struct BaseShared {
    const uint16_t* image;
    const Level* base;
    const Plane* plane;
    const Level* next;     // level 1, or null
    const Plane* nextPlane;
    uint16_t* rows;
    uint32_t* hist;
    Cut cut;
    GreyWeights w;
};

MP_VECTOR_CLONES void baseBand(TaskFuncParams t)
{
    const auto* s = static_cast<const BaseShared*>(t.shared);
    const Level& lv = *s->base;
    uint16_t* a = s->rows + size_t(t.band_index) * 2 * lv.w;
    uint16_t* b = a + lv.w;
    uint32_t* hist = s->hist + size_t(t.band_index) * kHistBins;
    for (int k = t.first_row; k < t.end_row; ++k) {
        for (int r = 0; r < 2; ++r) {
            const int y = 2 * k + r;
            if (y >= lv.h)
                break;
            uint16_t* g = r == 0 ? a : b;
            greyRow(s->image + size_t(y) * lv.w * 3, lv.w, s->w, g);
            packRow(g, lv.w, lv.words, s->cut, s->plane->t + size_t(y) * lv.words, s->plane->e + size_t(y) * lv.words);
        }
        if (!s->next || k >= s->next->h)
            continue;
        uint16_t* out = s->nextPlane->grey + size_t(k) * s->next->w;
        for (int x = 0; x < s->next->w; ++x)
            out[x] = halve(a[2 * x], a[2 * x + 1], b[2 * x], b[2 * x + 1]);
        for (int x = 0; x < s->next->w; ++x)
            ++hist[out[x] >> (16 - kHistBits)];
    }
}

// Level l + 1 from level l as above, with its histogram.
struct HalveShared {
    const uint16_t* in;
    uint16_t* out;
    uint32_t* hist;
    int inWidth, outWidth;
};

MP_VECTOR_CLONES void halveBand(TaskFuncParams t)
{
    const auto* s = static_cast<const HalveShared*>(t.shared);
    uint32_t* hist = s->hist + size_t(t.band_index) * kHistBins;
    for (int y = t.first_row; y < t.end_row; ++y) {
        const uint16_t* a = s->in + size_t(2 * y) * s->inWidth;
        const uint16_t* b = a + s->inWidth;
        uint16_t* out = s->out + size_t(y) * s->outWidth;
        for (int x = 0; x < s->outWidth; ++x)
            out[x] = halve(a[2 * x], a[2 * x + 1], b[2 * x], b[2 * x + 1]);
        for (int x = 0; x < s->outWidth; ++x)
            ++hist[out[x] >> (16 - kHistBits)];
    }
}

struct PackShared {
    const Level* lv;
    const Plane* plane;
    Cut cut;
};

MP_VECTOR_CLONES void packBand(TaskFuncParams t)
{
    const auto* s = static_cast<const PackShared*>(t.shared);
    const Level& lv = *s->lv;
    for (int y = t.first_row; y < t.end_row; ++y)
        packRow(s->plane->grey + size_t(y) * lv.w, lv.w, lv.words, s->cut, s->plane->t + size_t(y) * lv.words,
                s->plane->e + size_t(y) * lv.words);
}

// Every level of both pictures: cuts and bitmaps, and the grey of the levels above 0. The pictures go
// through the levels side by side, since the cut of each level needs the clipped shares of both.
void buildPlanes(int group, int bands, const uint16_t* reference, const uint16_t* image, Pyramid& p,
                 Histograms (&hist)[2])
{
    float wr = 0.0f, wg = 0.0f, wb = 0.0f;
    MP_UI_GetLuminanceWeights(&wr, &wg, &wb);
    auto to14 = [](float v) { return static_cast<uint32_t>(std::clamp(v, 0.0f, 1.0f) * 16384.0f); };
    const GreyWeights w{to14(wr), to14(wg), to14(wb)};
    const uint16_t* pictures[2] = {reference, image};
    auto planeOf = [](Level& lv, int k) -> Plane& { return k == 0 ? lv.ref : lv.img; };
    Level& base = p.level[0];
    float noise[2] = {};
    for (int k = 0; k < 2; ++k) {
        std::vector<uint32_t> noiseHist(size_t(hist[k].bands) * kNoiseBins, 0u);
        SampleShared sample{pictures[k], hist[k].reset(), noiseHist.data(), base.w, std::max(1, base.h / 250),
                            std::max(1, base.w / 250), w};
        MP_MT_RunGroupBands(sampleBand, MP_MT_Task(&sample), (base.h + sample.rowStep - 1) / sample.rowStep, group,
                            bands);
        noise[k] = noiseOf(noiseHist, hist[k].bands);
    }
    uint32_t share = commonShare(hist[0], hist[1]);
    Level* next = p.count > 1 ? &p.level[1] : nullptr;
    for (int k = 0; k < 2; ++k) {
        BaseShared b{pictures[k], &base, &planeOf(base, k), next, next ? &planeOf(*next, k) : nullptr, p.rows, nullptr,
                     cutOf(hist[k], share, noise[k]), w};
        b.hist = hist[k].reset();
        MP_MT_RunGroupBands(baseBand, MP_MT_Task(&b), (base.h + 1) / 2, group, bands);
    }
    for (int l = 1; l < p.count; ++l) {
        Level& lv = p.level[l];
        if (l > 1)
            for (int k = 0; k < 2; ++k) {
                HalveShared s{planeOf(p.level[l - 1], k).grey, planeOf(lv, k).grey, hist[k].reset(), p.level[l - 1].w,
                              lv.w};
                MP_MT_RunGroupBands(halveBand, MP_MT_Task(&s), lv.h, group, bands);
            }
        // A clipped pixel marks its whole block, so the clipped shares grow from level to level.
        share = commonShare(hist[0], hist[1]);
        for (int k = 0; k < 2; ++k) {
            // Each level's 2 x 2 means halve the deviation of white noise.
            PackShared s{&lv, &planeOf(lv, k), cutOf(hist[k], share, noise[k] / float(1 << l))};
            MP_MT_RunGroupBands(packBand, MP_MT_Task(&s), lv.h, group, bands);
        }
    }
}

// ---- Rating the candidates

struct Candidate {
    int dx, dy;
};

// Bits of the image row starting at bit 64 j + shift (0..63), zero outside the row.
[[gnu::always_inline]] inline uint64_t wordAt(const uint64_t* row, int words, int j, int shift)
{
    const uint64_t lo = j >= 0 && j < words ? row[j] : 0;
    if (shift == 0)
        return lo;
    const uint64_t hi = j + 1 >= 0 && j + 1 < words ? row[j + 1] : 0;
    return (lo >> shift) | (hi << (64 - shift));
}

// Differing, unexcluded bits between reference row bits x and image row bits x + dx:
// popcount((tR xor tI) and eR and eI). Image bits outside the row read as excluded.
[[gnu::always_inline]] inline uint64_t rowErrors(const uint64_t* tr, const uint64_t* er, const uint64_t* ti, const uint64_t* ei, int words,
                          int dx)
{
    const int offset = dx >> 6;  // floor(dx / 64)
    const int shift = dx & 63;
    // Words k whose image words j = k + offset and j + 1 may hold bits; inside [inner0, inner1) both do.
    const int k0 = std::max(0, -offset - 1), k1 = std::min(words, words - offset);
    const int inner0 = std::max(k0, -offset), inner1 = std::max(inner0, std::min(k1, words - 1 - offset));
    uint64_t errors = 0;
    auto edge = [&](int k) {
        const int j = k + offset;
        const uint64_t t = wordAt(ti, words, j, shift), e = wordAt(ei, words, j, shift);
        errors += std::popcount((tr[k] ^ t) & er[k] & e);
    };
    for (int k = k0; k < inner0; ++k)
        edge(k);
    if (shift == 0) {
        for (int k = inner0; k < inner1; ++k)
            errors += std::popcount((tr[k] ^ ti[k + offset]) & er[k] & ei[k + offset]);
    } else {
        const int back = 64 - shift;
        for (int k = inner0; k < inner1; ++k) {
            const int j = k + offset;
            const uint64_t t = (ti[j] >> shift) | (ti[j + 1] << back);
            const uint64_t e = (ei[j] >> shift) | (ei[j + 1] << back);
            errors += std::popcount((tr[k] ^ t) & er[k] & e);
        }
    }
    for (int k = inner1; k < k1; ++k)
        edge(k);
    return errors;
}

struct CountShared {
    const Level* lv;
    const Candidate* candidates;
    int count;
    uint64_t* errors;  // count per band
};

// Counts every candidate over the reference rows of the band whose image row y + dy lies inside; row
// by row, so that the reference row is read once for all candidates.
MP_VECTOR_CLONES void countBand(TaskFuncParams t)
{
    const auto* s = static_cast<const CountShared*>(t.shared);
    const Level& lv = *s->lv;
    uint64_t* errors = s->errors + size_t(t.band_index) * s->count;
    for (int y = t.first_row; y < t.end_row; ++y) {
        const size_t r = size_t(y) * lv.words;
        for (int c = 0; c < s->count; ++c) {
            const Candidate cand = s->candidates[c];
            const int yi = y + cand.dy;
            if (yi < 0 || yi >= lv.h)
                continue;
            const size_t i = size_t(yi) * lv.words;
            errors[c] += rowErrors(lv.ref.t + r, lv.ref.e + r, lv.img.t + i, lv.img.e + i, lv.words, cand.dx);
        }
    }
}

struct Rated {
    Candidate c{0, 0};
    uint64_t errors = 0, area = 0;  // errors per overlapping position: errors / area
};

// Errors of every candidate on one level, counted in row bands.
std::vector<Rated> rate(int group, int bands, const Level& lv, const std::vector<Candidate>& candidates)
{
    const int n = static_cast<int>(candidates.size());
    std::vector<uint64_t> partial(size_t(n) * size_t(std::max(bands, 1)), 0);
    CountShared s{&lv, candidates.data(), n, partial.data()};
    MP_MT_RunGroupBands(countBand, MP_MT_Task(&s), lv.h, group, bands);
    const int used = group < 0 ? 1 : bands;
    std::vector<Rated> rated(static_cast<size_t>(n));
    for (int c = 0; c < n; ++c) {
        Rated& r = rated[size_t(c)];
        r.c = candidates[size_t(c)];
        for (int k = 0; k < used; ++k)
            r.errors += partial[size_t(k) * n + c];
        r.area = uint64_t(lv.w - std::abs(r.c.dx)) * uint64_t(lv.h - std::abs(r.c.dy));
    }
    return rated;
}

inline int64_t distance2(Candidate a, Candidate b)
{
    const int64_t dx = a.dx - b.dx, dy = a.dy - b.dy;
    return dx * dx + dy * dy;
}

// Whether a rates better than b: fewer errors per overlapping position (compared exactly as
// e_a n_b < e_b n_a), on equal rates the one nearer the centre. Equal in both keeps the earlier one.
inline bool better(const Rated& a, const Rated& b, Candidate centre)
{
    const uint64_t lhs = a.errors * b.area, rhs = b.errors * a.area;
    if (lhs != rhs)
        return lhs < rhs;
    return distance2(a.c, centre) < distance2(b.c, centre);
}

// Whether offset o on level l can still end inside the radius: the levels below move it by at most
// 2^l - 1 pixels of level 0.
inline bool reachable(int o, int l, int radius)
{
    return int64_t(std::abs(o)) * (int64_t(1) << l) - ((int64_t(1) << l) - 1) <= radius;
}

// The offsets within reach of the centre on level l that can still end inside the radius and overlap.
void candidatesAround(Candidate centre, int reach, int l, const Level& lv, int radius, std::vector<Candidate>& out)
{
    out.clear();
    for (int j = -reach; j <= reach; ++j)
        for (int i = -reach; i <= reach; ++i) {
            const Candidate c{centre.dx + i, centre.dy + j};
            if (reachable(c.dx, l, radius) && reachable(c.dy, l, radius) && std::abs(c.dx) < lv.w &&
                std::abs(c.dy) < lv.h)
                out.push_back(c);
        }
}

constexpr int kHypotheses = 4;  // best separate offsets of the coarsest level that are followed down

// Coarse to fine: on the coarsest level every offset within radius / 2^level; its best few offsets that
// are not neighbours of a better one are each followed down, every level trying the 3 x 3 offsets
// around twice the offset found above; the best of them on level 0 wins. Following more than one
// keeps a repeating pattern (strips, tiles) from locking the search onto a neighbouring period, which the
// coarse levels cannot tell apart.
Candidate search(int group, int bands, const Pyramid& p, int radius)
{
    const int top = p.count - 1;
    std::vector<Candidate> candidates, around;
    candidatesAround({0, 0}, radius >> top, top, p.level[top], radius, candidates);
    std::vector<Rated> coarse = rate(group, bands, p.level[top], candidates);
    std::stable_sort(coarse.begin(), coarse.end(),
                     [](const Rated& a, const Rated& b) { return better(a, b, Candidate{0, 0}); });
    std::vector<Rated> paths;  // the offset each followed start has reached, with its rating there
    for (const Rated& r : coarse) {
        const bool beside = std::any_of(paths.begin(), paths.end(), [&](const Rated& q) {
            return std::abs(q.c.dx - r.c.dx) <= 1 && std::abs(q.c.dy - r.c.dy) <= 1;
        });
        if (!beside)
            paths.push_back(r);
        if (int(paths.size()) == kHypotheses)
            break;
    }
    // Level by level, the 3 x 3 offsets around every path are rated together, each once.
    for (int l = top - 1; l >= 0 && !paths.empty(); --l) {
        const Level& lv = p.level[l];
        candidates.clear();
        for (const Rated& q : paths) {
            candidatesAround({2 * q.c.dx, 2 * q.c.dy}, 1, l, lv, radius, around);
            for (Candidate c : around)
                if (std::none_of(candidates.begin(), candidates.end(),
                                 [&](Candidate d) { return d.dx == c.dx && d.dy == c.dy; }))
                    candidates.push_back(c);
        }
        const std::vector<Rated> rated = rate(group, bands, lv, candidates);
        std::vector<Rated> next;
        for (const Rated& q : paths) {
            const Candidate centre{2 * q.c.dx, 2 * q.c.dy};
            const Rated* best = nullptr;
            for (const Rated& r : rated)
                if (std::abs(r.c.dx - centre.dx) <= 1 && std::abs(r.c.dy - centre.dy) <= 1 &&
                    (!best || better(r, *best, centre)))
                    best = &r;
            // Paths that meet go on as one.
            if (best && std::none_of(next.begin(), next.end(),
                                     [&](const Rated& n) { return n.c.dx == best->c.dx && n.c.dy == best->c.dy; }))
                next.push_back(*best);
        }
        paths = std::move(next);
    }
    const Rated* winner = nullptr;
    for (const Rated& q : paths)
        if (q.area > 0 && (!winner || better(q, *winner, Candidate{0, 0})))
            winner = &q;
    return winner ? winner->c : Candidate{0, 0};
}

// The whole-pixel offset (dx, dy) with reference(x, y) ~ image(x + dx, y + dy). The pyramid takes the
// block when it fits, otherwise a block of its own.
bool findOffset(int group, uint8_t* block, uint64_t blockBytes, const uint16_t* reference, const uint16_t* image,
                int width, int height, int radius, Candidate& offset)
{
    Pyramid p;
    const int count = levelCount(width, height, radius);
    const int bands = std::max(1, MP_UI_GetThreadCount());
    const uint64_t bytes = layOut(p, width, height, count, bands, nullptr);
    // 64-byte alignment for the word rows.
    const uint64_t skip = (64 - reinterpret_cast<uintptr_t>(block) % 64) % 64;
    block += skip;
    blockBytes = blockBytes > skip ? blockBytes - skip : 0;
    void* own = nullptr;
    if (bytes > blockBytes) {
        own = platform::allocLarge(bytes);
        if (!own)
            return false;
        block = static_cast<uint8_t*>(own);
    }
    layOut(p, width, height, count, bands, block);
    Histograms hist[2];
    for (Histograms& h : hist) {
        h.bands = group < 0 ? 1 : bands;
        h.partial.assign(size_t(h.bands) * kHistBins, 0u);
    }
    buildPlanes(group, bands, reference, image, p, hist);
    offset = search(group, bands, p, radius);
    if (own)
        platform::freeLarge(own);
    return true;
}

int align(int group, uint8_t* block, const align_common::Work& work, const uint16_t* reference, uint16_t* image,
          int width, int height, int radius, float* before, float* after, int* left, int* top, int* right,
          int* bottom, const uint8_t* referenceBitmap)
{
    const int code = align_common::buildBitmap(group, image, work, width, height, true);
    if (code != MP_SUCCESS)
        return code;
    align_common::smooth(group, work, width, height);
    const float ratioBefore = MP_CalcBitmapDifference(referenceBitmap, work.a, width, height);
    *before = ratioBefore;
    if (ratioBefore >= MP_def_pic_percentil_for_equal)
        return MP_ALREADYEQUAL;

    // The whole scratch block is free while the search runs: A, B and C are written again below.
    Candidate best{0, 0};
    if (radius > 0 &&
        !findOffset(group, block, MP_AlignScratchBytes(width, height), reference, image, width, height, radius, best))
        return MP_OUTOFMEMORY;
    if (best.dx == 0 && best.dy == 0)
        return MP_NOIMPROVEMENT;

    ShiftShared shift{image, work.c, width, height, best.dx, best.dy};
    TaskFuncParams tmpl{};
    tmpl.shared = &shift;
    MP_MT_RunGroupBands(shiftBand, tmpl, height, group, MP_UI_GetThreadCount());

    const float ratioAfter = align_common::ratioOfCopy(group, work, width, height, referenceBitmap, true);
    *after = ratioAfter;
    if (!align_common::accepts(ratioAfter, ratioBefore))
        return MP_NOIMPROVEMENT;
    align_common::copyInGroup(group, width, height, work.c, image);
    if (left)
        *left -= best.dx;
    if (right)
        *right -= best.dx;
    if (top)
        *top -= best.dy;
    if (bottom)
        *bottom -= best.dy;
    return MP_SUCCESS;
}

}  // namespace align_scroll

int AlignScroll(int group, uint8_t* scratch, const uint16_t* reference, uint16_t* image, int width, int height,
                float /*extra*/, float radiusFactor, float* before, float* after, int* left, int* top, int* right,
                int* bottom, const uint8_t* referenceBitmap)
{
    const double start = MP_GetTimeStamp();
    if (left)
        *left = 0;
    if (top)
        *top = 0;
    if (right)
        *right = width;
    if (bottom)
        *bottom = height;
    const int radius = static_cast<int>(static_cast<float>(width + height) * 0.5f * MP_align_scroll_radius * radiusFactor);
    if (!reference || !image || !before || !after || width <= 0 || height <= 0)
        return MP_ZEROPOINTER;

    align_common::Work work;
    int result = MP_OUTOFMEMORY;
    if (referenceBitmap && align_common::acquire(work, scratch, width, height))
        result = align_scroll::align(group, work.a, work, reference, image, width, height, radius, before, after,
                                     left, top, right, bottom, referenceBitmap);
    align_common::release(work);
    align_common::logTiming("AlignScroll", before, after, start);
    return result;
}
