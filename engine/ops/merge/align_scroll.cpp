// Translation search: the whole-pixel shift of an exposure against the reference, after Ward, "Fast,
// Robust Image Registration for Compositing High Dynamic Range Photographs from Hand-Held Exposures"
// (2003). Both pictures become grey pyramids (2 x 2 means per level); on every level each is cut at its
// own median into a threshold bitmap, with an exclusion bitmap that drops the pixels close to the
// median, where noise decides the side. From the coarsest level down, the offsets around twice the
// offset of the level above are rated by the number of differing bits that neither picture excludes,
// counted over the whole level in 64-bit words. The shifted image replaces the exposure only when its
// level bitmap matches the reference's clearly better than before.
#include <algorithm>
#include <bit>
#include <cstdlib>
#include <vector>

#include "engine/core/codes.h"
#include "engine/core/mathutil.h"
#include "engine/core/settings/align.h"
#include "engine/core/settings/calc.h"
#include "engine/core/settings/record.h"
#include "engine/core/tasks.h"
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
constexpr int kTolerance = 4 * 257; // half-width of the excluded band around the median: 4 of 255

// One level of one picture: its grey (16 bits), and its threshold bitmap t (grey > median) and exclusion
// bitmap e (|grey - median| > tolerance), `words` 64-bit words per row, bits past the width clear.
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
uint64_t layOut(Pyramid& p, int width, int height, int count, uint8_t* block)
{
    uint64_t bytes = 0;
    auto take = [&](uint64_t n) {
        uint8_t* at = block ? block + bytes : nullptr;
        bytes += (n + 63) & ~uint64_t(63);
        return at;
    };
    p.count = count;
    int w = width, h = height;
    for (int l = 0; l < count; ++l) {
        Level& lv = p.level[l];
        lv.w = w;
        lv.h = h;
        lv.words = (w + 63) / 64;
        const uint64_t pixels = uint64_t(w) * uint64_t(h);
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

// Grey of level 0 from the RGB48 picture with the engine's luminance weights (14-bit, so that weights
// summing to 1 map white to 65535), and the histogram of each band.
struct GreyShared {
    const uint16_t* image;
    uint16_t* grey;
    uint32_t* hist;  // kHistBins per band
    int width;
    uint32_t wr, wg, wb;
};

void greyBand(TaskFuncParams t)
{
    const auto* s = static_cast<const GreyShared*>(t.shared);
    uint32_t* hist = s->hist + size_t(t.band_index) * kHistBins;
    for (int y = t.first_row; y < t.end_row; ++y) {
        const uint16_t* in = s->image + size_t(y) * s->width * 3;
        uint16_t* out = s->grey + size_t(y) * s->width;
        for (int x = 0; x < s->width; ++x) {
            const uint32_t v = (s->wr * in[3 * x] + s->wg * in[3 * x + 1] + s->wb * in[3 * x + 2]) >> 14;
            out[x] = static_cast<uint16_t>(std::min<uint32_t>(v, 65535));
        }
        for (int x = 0; x < s->width; ++x)
            ++hist[out[x] >> (16 - kHistBits)];
    }
}

// Level l + 1 from level l: g'(x, y) = (g(2x, 2y) + g(2x + 1, 2y) + g(2x, 2y + 1) + g(2x + 1, 2y + 1) + 2) / 4.
struct HalveShared {
    const uint16_t* in;
    uint16_t* out;
    uint32_t* hist;
    int inWidth, outWidth;
};

void halveBand(TaskFuncParams t)
{
    const auto* s = static_cast<const HalveShared*>(t.shared);
    uint32_t* hist = s->hist + size_t(t.band_index) * kHistBins;
    for (int y = t.first_row; y < t.end_row; ++y) {
        const uint16_t* a = s->in + size_t(2 * y) * s->inWidth;
        const uint16_t* b = a + s->inWidth;
        uint16_t* out = s->out + size_t(y) * s->outWidth;
        for (int x = 0; x < s->outWidth; ++x)
            out[x] = static_cast<uint16_t>((a[2 * x] + a[2 * x + 1] + b[2 * x] + b[2 * x + 1] + 2) >> 2);
        for (int x = 0; x < s->outWidth; ++x)
            ++hist[out[x] >> (16 - kHistBits)];
    }
}

// Threshold and exclusion bits of one level: bit x of a row is pixel x.
struct PackShared {
    const uint16_t* grey;
    uint64_t* t;
    uint64_t* e;
    int width, words, median;
};

void packBand(TaskFuncParams t)
{
    const auto* s = static_cast<const PackShared*>(t.shared);
    const int m = s->median;
    for (int y = t.first_row; y < t.end_row; ++y) {
        const uint16_t* g = s->grey + size_t(y) * s->width;
        uint64_t* tr = s->t + size_t(y) * s->words;
        uint64_t* er = s->e + size_t(y) * s->words;
        for (int k = 0; k < s->words; ++k) {
            const int x0 = 64 * k, n = std::min(64, s->width - x0);
            uint64_t tb = 0, eb = 0;
            for (int b = 0; b < n; ++b) {
                const int v = g[x0 + b];
                tb |= uint64_t(v > m) << b;
                eb |= uint64_t(v > m + kTolerance || v < m - kTolerance) << b;
            }
            tr[k] = tb;
            er[k] = eb;
        }
    }
}

// Per-band histograms, summed after the launch; integer sums keep the result independent of the split.
struct Histograms {
    std::vector<uint32_t> partial;
    int bands = 1;
    uint32_t* reset()
    {
        std::fill(partial.begin(), partial.end(), 0u);
        return partial.data();
    }
    // The median's bin centre: the first bin whose cumulative count passes half the pixels.
    int median(uint64_t pixels) const
    {
        uint64_t sum = 0;
        for (int i = 0; i < kHistBins; ++i) {
            for (int k = 0; k < bands; ++k)
                sum += partial[size_t(k) * kHistBins + i];
            if (2 * sum > pixels)
                return (i << (16 - kHistBits)) + (1 << (15 - kHistBits));
        }
        return 65535;
    }
};

void pack(int group, int bands, const Level& lv, const Plane& plane, int median)
{
    PackShared s{plane.grey, plane.t, plane.e, lv.w, lv.words, median};
    MP_MT_RunGroupBands(packBand, MP_MT_Task(&s), lv.h, group, bands);
}

// Every level of one picture: grey, median, bitmaps.
void buildPlanes(int group, int bands, const uint16_t* image, Pyramid& p, bool reference, Histograms& hist)
{
    float wr = 0.0f, wg = 0.0f, wb = 0.0f;
    MP_UI_GetLuminanceWeights(&wr, &wg, &wb);
    auto to14 = [](float v) { return static_cast<uint32_t>(std::clamp(v, 0.0f, 1.0f) * 16384.0f); };
    auto planeOf = [reference](Level& lv) -> Plane& { return reference ? lv.ref : lv.img; };
    Level& base = p.level[0];
    GreyShared g{image, planeOf(base).grey, hist.reset(), base.w, to14(wr), to14(wg), to14(wb)};
    MP_MT_RunGroupBands(greyBand, MP_MT_Task(&g), base.h, group, bands);
    pack(group, bands, base, planeOf(base), hist.median(uint64_t(base.w) * uint64_t(base.h)));
    for (int l = 1; l < p.count; ++l) {
        Level& lv = p.level[l];
        HalveShared s{planeOf(p.level[l - 1]).grey, planeOf(lv).grey, hist.reset(), p.level[l - 1].w, lv.w};
        MP_MT_RunGroupBands(halveBand, MP_MT_Task(&s), lv.h, group, bands);
        pack(group, bands, lv, planeOf(lv), hist.median(uint64_t(lv.w) * uint64_t(lv.h)));
    }
}

// ---- Rating the candidates

struct Candidate {
    int dx, dy;
};

// Bits of the image row starting at bit 64 j + shift (0..63), zero outside the row.
inline uint64_t wordAt(const uint64_t* row, int words, int j, int shift)
{
    const uint64_t lo = j >= 0 && j < words ? row[j] : 0;
    if (shift == 0)
        return lo;
    const uint64_t hi = j + 1 >= 0 && j + 1 < words ? row[j + 1] : 0;
    return (lo >> shift) | (hi << (64 - shift));
}

// Differing, unexcluded bits between reference row bits x and image row bits x + dx:
// popcount((tR xor tI) and eR and eI). Image bits outside the row read as excluded.
inline uint64_t rowErrors(const uint64_t* tr, const uint64_t* er, const uint64_t* ti, const uint64_t* ei, int words,
                          int dx)
{
    const int offset = dx >> 6;  // floor(dx / 64)
    const int shift = dx & 63;
    const int k0 = std::max(0, -offset - 1), k1 = std::min(words, words - offset);
    uint64_t errors = 0;
    for (int k = k0; k < k1; ++k) {
        const int j = k + offset;
        const uint64_t t = wordAt(ti, words, j, shift), e = wordAt(ei, words, j, shift);
        errors += std::popcount((tr[k] ^ t) & er[k] & e);
    }
    return errors;
}

struct CountShared {
    const Level* lv;
    const Candidate* candidates;
    int count;
    uint64_t* errors;  // count per band
};

// Counts every candidate over the reference rows of the band whose image row y + dy lies inside.
void countBand(TaskFuncParams t)
{
    const auto* s = static_cast<const CountShared*>(t.shared);
    const Level& lv = *s->lv;
    uint64_t* errors = s->errors + size_t(t.band_index) * s->count;
    for (int c = 0; c < s->count; ++c) {
        const Candidate cand = s->candidates[c];
        const int y0 = std::max(t.first_row, -cand.dy), y1 = std::min(t.end_row, lv.h - cand.dy);
        uint64_t sum = 0;
        for (int y = y0; y < y1; ++y) {
            const size_t r = size_t(y) * lv.words, i = size_t(y + cand.dy) * lv.words;
            sum += rowErrors(lv.ref.t + r, lv.ref.e + r, lv.img.t + i, lv.img.e + i, lv.words, cand.dx);
        }
        errors[c] = sum;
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

constexpr int kHypotheses = 4;  // best separate offsets of the coarsest level followed down

// Coarse to fine: on the coarsest level every offset within radius / 2^level; its best few offsets that
// are not neighbours of a better one are each followed down, every level trying the 3 x 3 offsets
// around twice the offset found above; the best of them on level 0 wins. Following more than one
// keeps a repeating pattern (strips, tiles) from locking the search onto a neighbouring period, which the
// coarse levels cannot tell apart.
Candidate search(int group, int bands, const Pyramid& p, int radius)
{
    const int top = p.count - 1;
    std::vector<Candidate> candidates;
    candidatesAround({0, 0}, radius >> top, top, p.level[top], radius, candidates);
    std::vector<Rated> coarse = rate(group, bands, p.level[top], candidates);
    std::stable_sort(coarse.begin(), coarse.end(),
                     [](const Rated& a, const Rated& b) { return better(a, b, Candidate{0, 0}); });
    std::vector<Candidate> starts;
    for (const Rated& r : coarse) {
        const bool beside = std::any_of(starts.begin(), starts.end(), [&](Candidate s) {
            return std::abs(s.dx - r.c.dx) <= 1 && std::abs(s.dy - r.c.dy) <= 1;
        });
        if (!beside)
            starts.push_back(r.c);
        if (int(starts.size()) == kHypotheses)
            break;
    }
    Rated winner;
    bool any = false;
    for (Candidate found : starts) {
        Rated best = top == 0 ? *std::find_if(coarse.begin(), coarse.end(), [&](const Rated& r) {
            return r.c.dx == found.dx && r.c.dy == found.dy;
        })
                              : Rated{};
        for (int l = top - 1; l >= 0; --l) {
            const Candidate centre{2 * found.dx, 2 * found.dy};
            candidatesAround(centre, 1, l, p.level[l], radius, candidates);
            if (candidates.empty()) {
                best = Rated{};
                break;
            }
            const std::vector<Rated> rated = rate(group, bands, p.level[l], candidates);
            best = rated[0];
            for (const Rated& r : rated)
                if (better(r, best, centre))
                    best = r;
            found = best.c;
        }
        if (best.area > 0 && (!any || better(best, winner, Candidate{0, 0}))) {
            winner = best;
            any = true;
        }
    }
    return any ? winner.c : Candidate{0, 0};
}

// The whole-pixel offset (dx, dy) with reference(x, y) ~ image(x + dx, y + dy). The pyramid takes the
// block when it fits, otherwise a block of its own.
bool findOffset(int group, uint8_t* block, uint64_t blockBytes, const uint16_t* reference, const uint16_t* image,
                int width, int height, int radius, Candidate& offset)
{
    Pyramid p;
    const int count = levelCount(width, height, radius);
    const uint64_t bytes = layOut(p, width, height, count, nullptr);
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
    layOut(p, width, height, count, block);
    const int bands = std::max(1, MP_UI_GetThreadCount());
    Histograms hist;
    hist.bands = group < 0 ? 1 : bands;
    hist.partial.assign(size_t(hist.bands) * kHistBins, 0u);
    buildPlanes(group, bands, reference, p, true, hist);
    buildPlanes(group, bands, image, p, false, hist);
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
