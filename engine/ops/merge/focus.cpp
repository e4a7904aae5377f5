// Sharpness weight maps for focus stacking: every member measures local sharpness m per pixel and writes
// enc(m x gain - threshold), gain = (2 p[2][0])^3, the threshold from p[3][0]. Measures: gradient power
// on a sparse grid whose step grows as r0^0.4 (psf), the luminance against its window (lin, lum), and the
// window mean of a point measure of the four neighbours (mce, mse, var, rgb), optionally averaged over
// the full, half and quarter size (pyramid).
#include <cmath>
#include <cstdlib>

#include "engine/core/buffers.h"
#include "engine/core/codes.h"
#include "engine/core/services/rescale.h"
#include "engine/core/settings/calc.h"
#include "engine/ops/merge/drivers.h"
#include "engine/ops/merge/hdr_frame.h"
#include "platform/memory.h"

namespace focus {

using hdr_frame::enc;
using hdr_frame::kInv65535;

// The values index kScale in boxThreshold, so a new measure or a changed order needs the matching
// factor there as well as a case in pointPass.
enum Point { kMce = 0, kMse = 1, kVar = 2, kRgb = 3 };

// Everything the passes of one image, or of one pyramid level, share through t.shared. It owns
// none of its planes: the run functions take them, set the pointers and threshold before the first
// pass, and release what needs releasing.
struct Run {
    hdr_frame::Controls c;
    const MP_Params* p = nullptr;
    const uint16_t* source = nullptr;
    uint16_t* destination = nullptr;
    int width = 0, height = 0;
    float gain = 0.0f, threshold = 0.0f;
    Point point = kMce;
    bool rgb = false;          // psf on the three channels
    uint16_t* lum = nullptr;   // luminance plane, weights x 16384
    float* measure = nullptr;  // point measures
    // Entry 0 of a row is 0 and entry x + 1 is the sum of columns 0..x, so a row takes W + 1
    // doubles and any segment costs one subtraction.
    double* prefix = nullptr;  // per row: W + 1 running sums (of the point measures or of the luminance)
    float* Dp = hdr_frame::tables().difference[0];
    uint32_t* accumulation = nullptr;
    // Working rows picked by t.band_index, so that bands running at the same time do not add into
    // each other's sums.
    double* bandSums = nullptr;  // per band: W segment sums and W pixel counts of the average pass
    int* bandCounts = nullptr;
    const MP_Window* win = nullptr;  // the footprint

    Run(const MP_Params* params, int w, int h, const uint16_t* s, uint16_t* d)
        : c(hdr_frame::readControls(params)), p(params), source(s), destination(d), width(w), height(h)
    {
        win = &hdr_frame::footprint(params, c.r);
        // The control is neutral at 0.5 (gain 1); 1 gives 8, and 0 gives 0, which leaves
        // enc(-threshold) for every pixel.
        gain = std::pow(2.0f * params->p[2][0], 3.0f);
    }
    size_t at(int x, int y) const { return size_t(y) * width + x; }
    // Both ends are inclusive and must lie inside the row. With columns 3, 5, 2 the prefix row is
    // 0, 3, 8, 10, and columns 1..2 give 10 - 3 = 7.
    double rowSum(int y, int a, int b) const  // sum of columns a..b of row y
    {
        const double* row = prefix + size_t(y) * (width + 1);
        return row[b + 1] - row[a];
    }
};

// Multiplied in double because width x height can exceed the int range.
float megapixels(int width, int height) { return static_cast<float>(double(width) * double(height) / 1.0e6); }

// ---- sparse-grid gradient power

void psfTable(TaskFuncParams t)
{
    // The rows of this pass are table indices, not image rows. The table is centred on entry 65535
    // and mirrored, so psfMeasure can index it with a signed difference and needs no abs. Index i
    // also writes -i, so bands with separate ranges touch separate entries.
    Run& r = *static_cast<Run*>(t.shared);
    float* Dp = r.Dp + 65535;
    // The exponent differs between the rgb and luminance variants, so the table has to be refilled
    // for each run before psfMeasure reads it.
    const float e = r.rgb ? 1.25f : 1.5f;
    for (int i = t.first_row; i < t.end_row; ++i)
        Dp[i] = Dp[-i] = std::pow(static_cast<float>(i) * kInv65535, e);
}

// Fills the luminance plane and, when prefix is set, its row sums. The sums add the stored,
// truncated values, not the exact luminances, so in a flat area linMeasure gets a difference of
// exactly 0.
void lumPlane(TaskFuncParams t)
{
    Run& r = *static_cast<Run*>(t.shared);
    const hdr_frame::Lum lum(r.p, 16384.0f);
    for (int y = t.first_row; y < t.end_row; ++y) {
        const uint16_t* px = r.source + r.at(0, y) * 3;
        uint16_t* out = r.lum + r.at(0, y);
        double* sums = r.prefix ? r.prefix + size_t(y) * (r.width + 1) : nullptr;
        if (sums)
            sums[0] = 0.0;
        for (int x = 0; x < r.width; ++x, px += 3) {
            out[x] = static_cast<uint16_t>(lum(px));
            if (sums)
                sums[x + 1] = sums[x] + out[x];
        }
    }
}

// Averages Dp over the differences between each grid point around the pixel and its four direct
// neighbours. The grid is sparse but the differences are always between adjacent pixels, so a wide
// window costs less without measuring coarser detail.
void psfMeasure(TaskFuncParams t)
{
    const Run& r = *static_cast<const Run*>(t.shared);
    const float* Dp = hdr_frame::centred(r.Dp);
    const int g = std::max(1, r.c.r0);
    // For r0 = 20 the step is trunc(3.31) = 3 and the offsets run -20, -17 .. 19: 14 per axis
    // instead of 41. The grid starts at -g, so it may miss both the centre and +g.
    const int h = std::max(1, static_cast<int>(std::pow(static_cast<float>(std::max(1, r.c.r0)), 0.4f)));
    const int W = r.width, H = r.height;
    constexpr int kDirections[4][2] = {{-1, 0}, {0, -1}, {0, 1}, {1, 0}};  // (dy, dx)
    for (int y = t.first_row; y < t.end_row; ++y) {
        uint16_t* out = r.destination + r.at(0, y);
        for (int x = 0; x < W; ++x) {
            float sum = 0.0f;
            int count = 0;
            for (const auto& d : kDirections) {
                const int dy = d[0], dx = d[1];
                for (int oy = -g; oy <= g; oy += h) {
                    const int row = y + oy;
                    // Both pixels of a difference must lie in the image. Skipped pairs are not
                    // counted either, so the mean at a border is taken over the pairs that exist
                    // and is not pulled towards 0.
                    if (row < 0 || row >= H || row + dy < 0 || row + dy >= H)
                        continue;
                    for (int ox = -g; ox <= g; ox += h) {
                        const int col = x + ox;
                        if (col < 0 || col >= W || col + dx < 0 || col + dx >= W)
                            continue;
                        const size_t a = r.at(col, row), b = r.at(col + dx, row + dy);
                        if (r.rgb) {
                            const uint16_t* pa = r.source + a * 3;
                            const uint16_t* pb = r.source + b * 3;
                            sum += Dp[pa[0] - pb[0]] + Dp[pa[1] - pb[1]] + Dp[pa[2] - pb[2]];
                            // Three table values were added, so the result stays a mean per
                            // channel difference and has the same range as the luminance variant.
                            count += 3;
                        } else {
                            sum += Dp[r.lum[a] - r.lum[b]];
                            ++count;
                        }
                    }
                }
            }
            // In a 1 x 1 image no pair exists; the floor of 1 then gives a measure of 0 instead of
            // 0 / 0.
            out[x] = enc(sum / static_cast<float>(std::max(1, count)) * r.gain - r.threshold);
        }
    }
}

// ---- luminance against the window (not stepped)

void linMeasure(TaskFuncParams t)
{
    // Distance of the pixel from its window mean, with each window row summed by one prefix
    // subtraction. Needs lumPlane to have finished with prefix set, for all rows, since the window
    // reaches into rows of other bands.
    const Run& r = *static_cast<const Run*>(t.shared);
    for (int y = t.first_row; y < t.end_row; ++y) {
        uint16_t* out = r.destination + r.at(0, y);
        for (int x = 0; x < r.width; ++x) {
            double sum = 0.0;
            int64_t k = 0;
            r.win->forRows(x, y, r.width, r.height, 1, [&](int dy, int a, int b) {
                sum += r.rowSum(y + dy, x + a, x + b);
                k += b - a + 1;
            });
            const double kd = static_cast<double>(k);
            // Equals |centre - mean| / 65535. With 4 pixels, centre 100 and sum 360: |400 - 360| /
            // 4 = 10, so m = 10 / 65535.
            const float m = static_cast<float>(std::fabs(kd * r.lum[r.at(x, y)] - sum) / kd / 65535.0);
            out[x] = enc(m * r.gain - r.threshold);
        }
    }
}

// Mean absolute difference between the pixel and its window. Unlike linMeasure, opposite
// differences do not cancel: centre 100 in a window of 90, 100, 110 gives 20 / 3 here and 0 there.
// The terms depend on the centre value, so prefix sums cannot help and every window pixel is read.
void lumMeasure(TaskFuncParams t)
{
    const Run& r = *static_cast<const Run*>(t.shared);
    for (int y = t.first_row; y < t.end_row; ++y) {
        uint16_t* out = r.destination + r.at(0, y);
        for (int x = 0; x < r.width; ++x) {
            const int c = r.lum[r.at(x, y)];
            int64_t sum = 0, k = 0;
            r.win->forRows(x, y, r.width, r.height, 1, [&](int dy, int a, int b) {
                // The pointer already stands at column x, so dx is an offset from the pixel and
                // may be negative.
                const uint16_t* row = r.lum + r.at(x, y + dy);
                for (int dx = a; dx <= b; ++dx)
                    sum += std::abs(c - row[dx]);
                k += b - a + 1;
            });
            const float m = static_cast<float>(double(sum) / double(k) / 65535.0);
            out[x] = enc(m * r.gain - r.threshold);
        }
    }
}

// ---- window mean of a point measure

void pointPass(TaskFuncParams t)
{
    // First of the two box passes: computes the point measure of each pixel and its running row
    // sums, from which averagePass forms the window means.
    Run& r = *static_cast<Run*>(t.shared);
    const hdr_frame::Lum lum(r.p, 16384.0f);
    const int W = r.width, H = r.height;
    for (int y = t.first_row; y < t.end_row; ++y) {
        // At the top and bottom edge the missing row is replaced by the pixel's own row, so that
        // neighbour contributes a difference of 0.
        const uint16_t* rows[3] = {r.source + r.at(0, y > 0 ? y - 1 : 0) * 3, r.source + r.at(0, y) * 3,
                                   r.source + r.at(0, y + 1 < H ? y + 1 : H - 1) * 3};
        float* out = r.measure + r.at(0, y);
        double* sums = r.prefix + size_t(y) * (W + 1);
        sums[0] = 0.0;
        for (int x = 0; x < W; ++x) {
            const uint16_t* c = rows[1] + 3 * x;
            const uint16_t* n[4] = {rows[1] + 3 * hdr_frame::left(x), rows[1] + 3 * hdr_frame::right(x, W),
                                    rows[0] + 3 * x, rows[2] + 3 * x};
            float v = 0.0f;
            switch (r.point) {
            case kMce: {
                // h = |S(n) - S(c)| / 65535 x 0.33333, S = R + G + B; point = sqrt(sum of h^3 / 4)
                const int S = c[0] + c[1] + c[2];
                for (const uint16_t* q : n) {
                    // The cube favours one strong edge over several weak ones. One neighbour white
                    // against a black centre gives h of about 1 and a point value of sqrt(1 / 4) =
                    // 0.5.
                    const float hq = static_cast<float>(std::abs(q[0] + q[1] + q[2] - S)) * (0.33333f / 65535.0f);
                    v += hq * hq * hq;
                }
                v = std::sqrt(v * 0.25f);
                break;
            }
            case kMse: {
                // sqrt of the mean of the twelve squared differences, in units of full scale
                int64_t sum = 0;
                for (const uint16_t* q : n)
                    for (int ch = 0; ch < 3; ++ch) {
                        // 64 bits because a single squared difference can reach 65535 x 65535,
                        // beyond a 32-bit int.
                        const int64_t d = q[ch] - c[ch];
                        sum += d * d;
                    }
                // One channel of one neighbour off by full scale gives sqrt(1 / 12), about 0.29;
                // the same input gives 1 / 12, about 0.08, under kVar.
                v = std::sqrt(static_cast<float>(static_cast<double>(sum) * (1.0 / (65535.0 * 65535.0 * 12.0))));
                break;
            }
            case kVar: {
                // mean of the twelve absolute differences
                int sum = 0;
                for (const uint16_t* q : n)
                    for (int ch = 0; ch < 3; ++ch)
                        sum += std::abs(q[ch] - c[ch]);
                v = static_cast<float>(sum) * (1.0f / (65535.0f * 12.0f));
                break;
            }
            case kRgb: {
                // mean absolute deviation of the five luminances from their integer mean
                const int L[5] = {int(lum(c)), int(lum(n[0])), int(lum(n[1])), int(lum(n[2])), int(lum(n[3]))};
                // The division truncates: luminances 10, 10, 10, 10, 14 have M = 54 / 5 = 10 and a
                // deviation sum of 4, where the exact mean 10.8 would give 6.4.
                const int M = (L[0] + L[1] + L[2] + L[3] + L[4]) / 5;
                int sum = 0;
                for (int l : L)
                    sum += std::abs(l - M);
                v = static_cast<float>(sum) * (1.0f / (65535.0f * 5.0f));
                break;
            }
            }
            out[x] = v;
            // Summed in double because averagePass subtracts two running sums of nearly equal
            // size, and single precision would lose the small measures towards the end of a long
            // row.
            sums[x + 1] = sums[x] + static_cast<double>(v);
        }
    }
}

// Row by row of the footprint, all columns at once: sums[x] collects the row segment sums (prefix
// differences) and counts[x] the pixels, so the inner loops run straight along memory.
void averagePass(TaskFuncParams t)
{
    // Reads prefix rows up to R above and below its own band, so pointPass must have completed for
    // the whole image before this starts.
    const Run& r = *static_cast<const Run*>(t.shared);
    const int R = r.c.r, W = r.width, H = r.height;
    // Half-widths of the footprint rows, fetched once per band; the array holds them only while R
    // does not exceed MP_MAX_KERNEL_HEIGHT.
    int hw[2 * MP_MAX_KERNEL_HEIGHT + 1];
    for (int dy = -R; dy <= R; ++dy)
        hw[dy + R] = r.win->reach(dy);
    const size_t stride = size_t(W) + 1;
    double* sums = r.bandSums + size_t(t.band_index) * W;
    int* counts = r.bandCounts + size_t(t.band_index) * W;
    for (int y = t.first_row; y < t.end_row; ++y) {
        std::fill(sums, sums + W, 0.0);
        std::fill(counts, counts + W, 0);
        // Footprint rows outside the image are left out, not repeated: y = 2 with R = 5 in a tall
        // image uses dy = -2 .. 5. The counts shrink with them, which keeps the mean correct at
        // the borders.
        for (int dy = std::max(-R, -y); dy <= std::min(R, H - 1 - y); ++dy) {
            const double* row = r.prefix + size_t(y + dy) * stride;
            const int h = hw[dy + R];
            auto clipped = [&](int x) {
                const int a = std::max(x - h, 0), b = std::min(x + h, W - 1);
                sums[x] += row[b + 1] - row[a];
                counts[x] += b - a + 1;
            };
            // Columns h .. W - 1 - h see the whole segment; the others are clipped at an edge.
            const int first = std::min(h, W), last = W - 1 - h;
            for (int x = 0; x < first; ++x)
                clipped(x);
            for (int x = first; x <= last; ++x) {
                sums[x] += row[x + h + 1] - row[x - h];
                counts[x] += 2 * h + 1;
            }
            // The max keeps a column from being added twice when the segment is wider than the
            // image. W = 10, h = 6 gives first = 6 and last = 3: the middle loop is empty and this
            // one starts at 6, not 4. With h = 3 the three loops cover 0..2, 3..6 and 7..9.
            for (int x = std::max(first, last + 1); x < W; ++x)
                clipped(x);
        }
        uint16_t* out = r.destination + r.at(0, y);
        for (int x = 0; x < W; ++x)
            out[x] = enc(static_cast<float>(sums[x] / static_cast<double>(counts[x])) * r.gain - r.threshold);
    }
}

// Adds whatever map the destination holds at that moment, so it has to run after a level has
// reached full size there and before the next level overwrites it.
void accumulate(TaskFuncParams t)
{
    const Run& r = *static_cast<const Run*>(t.shared);
    for (size_t i = r.at(0, t.first_row), e = r.at(0, t.end_row); i < e; ++i)
        r.accumulation[i] += r.destination[i];
}

// Input of the closing pass of the pyramid; levels is the number of maps that were really added,
// which is below 3 for very small images.
struct Divide {
    const uint32_t* accumulation;
    uint16_t* destination;
    int width;
    uint32_t levels;
};

// Truncating mean of the level maps: 100, 101, 101 give 302 / 3 = 100. A mean of 16-bit values
// fits 16 bits again, so the cast loses nothing.
void divide(TaskFuncParams t)
{
    const Divide& d = *static_cast<const Divide*>(t.shared);
    for (size_t i = size_t(d.width) * t.first_row, e = size_t(d.width) * t.end_row; i < e; ++i)
        d.destination[i] = static_cast<uint16_t>(d.accumulation[i] / d.levels);
}

// Threshold of the box measures, scaled per measure because their typical sizes differ. For kMce
// with t3 = 1 it is 0.07 up to one megapixel, and about 0.07 / 1.29 = 0.054 at 24 megapixels.
// Smaller images are left alone, since the power of a value below 1 would raise the threshold.
float boxThreshold(Point point, float t3, int width, int height)
{
    constexpr float kScale[4] = {0.14f, 0.27f, 0.4f, 0.72f};
    float threshold = 0.5f * t3 * kScale[point];
    const float mp = megapixels(width, height);
    if (mp > 1.0f)
        threshold /= std::pow(mp, 0.08f);
    return threshold;
}

// Point measures, their row sums and the average pass's per-band rows for a W x H image, from the
// engine's scratch buffer.
bool takePlanes(Run& r, int width, int height)
{
    // Widened before multiplying so the byte counts cannot wrap in int; callers reject sizes not
    // above 0 first, as a negative one would turn into a huge count here.
    const uint64_t w = uint64_t(width), h = uint64_t(height);
    const uint64_t bands = uint64_t(MP_UI_GetThreadCount());
    const uint64_t prefixBytes = (w + 1) * h * sizeof(double);
    const uint64_t sumBytes = bands * w * sizeof(double);
    const uint64_t countBytes = bands * w * sizeof(int);
    // One block holds all four arrays, the doubles first and the 4-byte types after them, so each
    // part starts on a multiple of its element size within the block.
    auto* block = static_cast<uint8_t*>(MP_GetBuffer(prefixBytes + sumBytes + countBytes + w * h * sizeof(float)));
    if (!block)
        return false;
    r.prefix = reinterpret_cast<double*>(block);
    r.bandSums = reinterpret_cast<double*>(block + prefixBytes);
    r.bandCounts = reinterpret_cast<int*>(block + prefixBytes + sumBytes);
    r.measure = reinterpret_cast<float*>(block + prefixBytes + sumBytes + countBytes);
    return true;
}

// Single-size version: point measures first, then their window means straight into the
// destination. An empty size returns MP_OUTOFMEMORY, like a failed buffer.
int runBox(int width, int height, const uint16_t* source, uint16_t* destination, MP_Params* params, Point point)
{
    Run r(params, width, height, source, destination);
    r.point = point;
    r.threshold = boxThreshold(point, params->p[3][0], width, height);
    if (width <= 0 || height <= 0 || !takePlanes(r, width, height))
        return MP_OUTOFMEMORY;
    hdr_frame::runRowPass(pointPass, &r, params, height);
    hdr_frame::runMeasurePasses(averagePass, &r, params, height);
    return MP_SUCCESS;
}

// Builds the box map at up to three sizes, brings each back to full size in the destination, sums
// them and divides by their number. The destination doubles as the staging plane, so its content
// is only final after the divide pass.
int runPyramid(int width, int height, const uint16_t* source, uint16_t* destination, MP_Params* params, Point point)
{
    if (width <= 0 || height <= 0)
        return MP_OUTOFMEMORY;
    // Supplies the scratch planes for all levels, sized for the largest one, and later the
    // full-size view for the accumulate pass.
    Run full(params, width, height, source, destination);
    if (!takePlanes(full, width, height))
        return MP_OUTOFMEMORY;
    // The half-size work image and plane (the quarter size fits in them), and the accumulation plane.
    const int hw = width / 2, hh = height / 2;
    // 6 bytes for the RGB pixel plus 2 for the map value. An image one pixel wide or high makes
    // this 0; work then stays null, which is no failure because both smaller levels are skipped
    // below.
    const uint64_t workBytes = uint64_t(hw) * uint64_t(hh) * 8;  // RGB48 image + 16-bit plane
    auto* work = static_cast<uint16_t*>(workBytes ? platform::allocLarge(workBytes) : nullptr);
    auto* accumulation = static_cast<uint32_t*>(platform::allocLarge(uint64_t(width) * uint64_t(height) * 4));
    if ((workBytes && !work) || !accumulation) {
        platform::freeLarge(work);
        platform::freeLarge(accumulation);
        return MP_OUTOFMEMORY;
    }
    std::fill(accumulation, accumulation + size_t(width) * height, 0u);

    // Taken from the full size once and used for every level, so the reduced images are not judged
    // by their own, smaller megapixel count.
    const float threshold = boxThreshold(point, params->p[3][0], width, height);
    uint32_t levels = 0;
    // The full-size level writes the destination directly; the smaller ones go through work and
    // are then scaled up over it.
    for (const float f : {1.0f, 0.5f, 0.25f}) {
        const int ws = static_cast<int>(static_cast<float>(width) * f);
        const int hs = static_cast<int>(static_cast<float>(height) * f);
        if (ws <= 0 || hs <= 0)
            continue;  // an image narrower than 4 (or 2) pixels has no such level
        // The same params give the same footprint in pixels at every level, so a radius of 10
        // spans about 20 original pixels at half size and 40 at quarter size.
        Run level(params, ws, hs, source, destination);
        level.point = point;
        level.threshold = threshold;
        // Levels run one after another and each refills the planes from the start with its own row
        // length, so sharing them is enough.
        level.prefix = full.prefix;
        level.measure = full.measure;
        level.bandSums = full.bandSums;
        level.bandCounts = full.bandCounts;
        uint16_t* plane = nullptr;
        if (f < 1.0f) {
            uint16_t* image = work;
            plane = work + size_t(hw) * hh * 3;
            const float W = static_cast<float>(width), H = static_cast<float>(height);
            // Each reduced image is made from the original source, so the quarter size does not
            // inherit the resampling of the half size.
            MP_MT_RescaleImage(static_cast<float>(ws), static_cast<float>(hs), static_cast<float>(ws), W, H, 0, 0, W,
                               H, source, image);
            level.source = image;
            level.destination = plane;
        }
        hdr_frame::runRowPass(pointPass, &level, params, hs);
        hdr_frame::runMeasurePasses(averagePass, &level, params, hs);
        if (plane)
            MP_MT_ResampleImage(static_cast<float>(width), static_cast<float>(height), static_cast<float>(width),
                                static_cast<float>(ws), static_cast<float>(hs), 0, 0, static_cast<float>(ws),
                                static_cast<float>(hs), plane, destination);
        full.accumulation = accumulation;
        hdr_frame::runRowPass(accumulate, &full, params, height);
        ++levels;
    }
    Divide d{accumulation, destination, width, levels};
    hdr_frame::runRowPass(divide, &d, params, height);
    platform::freeLarge(work);
    platform::freeLarge(accumulation);
    return MP_SUCCESS;
}

// Order matters: the table, then the luminance plane if needed, then the measure that reads both.
// The rgb variant takes its differences from the source and needs no plane.
int runPsf(int width, int height, const uint16_t* source, uint16_t* destination, MP_Params* params, bool rgb)
{
    Run r(params, width, height, source, destination);
    r.rgb = rgb;
    // The power makes the control finer at its low end: 0.5 gives 0.13 x 0.287 = 0.037, not half
    // of 0.13.
    r.threshold = 0.13f * std::pow(params->p[3][0], 1.8f);
    if (!rgb) {
        // Negative sizes are raised to 0 before the conversion to unsigned, where they would
        // become enormous. prefix stays null, so lumPlane skips the row sums.
        r.lum = static_cast<uint16_t*>(MP_GetBuffer(uint64_t(std::max(width, 0)) * uint64_t(std::max(height, 0)) * 2));
        if (!r.lum)
            return MP_OUTOFMEMORY;
    }
    hdr_frame::runTablePass(psfTable, &r, params);
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    if (!rgb)
        hdr_frame::runRowPass(lumPlane, &r, params, height);
    hdr_frame::runMeasurePasses(psfMeasure, &r, params, height);
    return MP_SUCCESS;
}

// Shared by the two luminance measures: lin needs row sums and uses a threshold independent of
// image size, while lum works on the plane alone and lowers its threshold very slightly above one
// megapixel (about 3 percent at 24).
int runLum(int width, int height, const uint16_t* source, uint16_t* destination, MP_Params* params, bool lin)
{
    Run r(params, width, height, source, destination);
    if (lin) {
        r.threshold = 0.13f * params->p[3][0];
    } else {
        r.threshold = 0.29f * params->p[3][0];
        const float mp = megapixels(width, height);
        if (mp > 1.0f)
            r.threshold /= std::pow(mp, 0.01f);
    }
    if (width <= 0 || height <= 0)
        return MP_OUTOFMEMORY;
    const uint64_t lumBytes = uint64_t(width) * uint64_t(height) * 2;
    // The row sums exist only for lin and lie in front of the luminance plane, so the doubles
    // begin at the start of the block.
    const uint64_t sumBytes = lin ? uint64_t(width + 1) * uint64_t(height) * sizeof(double) : 0;
    auto* block = static_cast<uint8_t*>(MP_GetBuffer(sumBytes + lumBytes));
    if (!block)
        return MP_OUTOFMEMORY;
    r.prefix = lin ? reinterpret_cast<double*>(block) : nullptr;
    r.lum = reinterpret_cast<uint16_t*>(block + sumBytes);
    hdr_frame::runRowPass(lumPlane, &r, params, height);
    hdr_frame::runMeasurePasses(lin ? linMeasure : lumMeasure, &r, params, height);
    return MP_SUCCESS;
}

}  // namespace focus

// The text of call is pasted behind focus::, which qualifies the run function but not its
// arguments; hence the explicit focus:: on the Point values below. The two byte counts stay
// unnamed because they are ignored.
#define MP_FOCUS_DRIVER(name, call)                                                                            \
    int name(int width, int height, unsigned short* source, unsigned short* destination, int, int, MP_Params* params) \
    {                                                                                                           \
        return focus::call;                                                                                     \
    }

MP_FOCUS_DRIVER(MP_calcPixelHDRfocusstackpsflum, runPsf(width, height, source, destination, params, false))
MP_FOCUS_DRIVER(MP_calcPixelHDRfocusstackpsfrgb, runPsf(width, height, source, destination, params, true))
MP_FOCUS_DRIVER(MP_calcPixelHDRfocusstacklin, runLum(width, height, source, destination, params, true))
MP_FOCUS_DRIVER(MP_calcPixelHDRfocusstacklum, runLum(width, height, source, destination, params, false))
MP_FOCUS_DRIVER(MP_calcPixelHDRfocusstackmce, runBox(width, height, source, destination, params, focus::kMce))
MP_FOCUS_DRIVER(MP_calcPixelHDRfocusstackmse, runBox(width, height, source, destination, params, focus::kMse))
MP_FOCUS_DRIVER(MP_calcPixelHDRfocusstackvar, runBox(width, height, source, destination, params, focus::kVar))
MP_FOCUS_DRIVER(MP_calcPixelHDRfocusstackrgb, runBox(width, height, source, destination, params, focus::kRgb))
MP_FOCUS_DRIVER(MP_calcPixelHDRfocusstackpyramidmce, runPyramid(width, height, source, destination, params, focus::kMce))
MP_FOCUS_DRIVER(MP_calcPixelHDRfocusstackpyramidmse, runPyramid(width, height, source, destination, params, focus::kMse))
MP_FOCUS_DRIVER(MP_calcPixelHDRfocusstackpyramidvar, runPyramid(width, height, source, destination, params, focus::kVar))
MP_FOCUS_DRIVER(MP_calcPixelHDRfocusstackpyramidrgb, runPyramid(width, height, source, destination, params, focus::kRgb))

#undef MP_FOCUS_DRIVER
