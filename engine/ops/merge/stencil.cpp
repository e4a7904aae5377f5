// Stencil matching: an exhaustive search over the centres of a (possibly reduced) working image that
// compares rings of samples near the circle's rim, colour difference plus 256 x colour-direction
// difference, stopping each candidate as soon as it cannot beat the task's best; the soft-edged stamp;
// and the edge view of the stencil painter.
#include "engine/ops/merge/stencil.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>
#include <vector>

#include "engine/core/codes.h"
#include "engine/core/mathutil.h"
#include "engine/core/params.h"
#include "engine/core/services/rescale.h"
#include "engine/core/services/stats.h"
#include "engine/core/settings/calc.h"
#include "engine/core/settings/record.h"
#include "engine/core/tables.h"
#include "engine/core/tasks.h"
#include "engine/ops/init.h"
#include "engine/ops/merge/exposure.h"
#include "engine/ops/tone/drivers.h"
#include "platform/memory.h"

namespace stencil {

constexpr float kTwoPi = 6.28318530718f;

// Read-only state of one search, shared by its tasks; each task writes only its own result slot.
struct Search {
    const uint16_t* image = nullptr;
    // One byte per working pixel; a non-zero byte bars that pixel as a source centre, though its
    // samples may still be read by the rings of nearby centres.
    const uint8_t* mask = nullptr;
    int width = 0, height = 0;
    // Target centre in working-image pixels, not fractions, so the task can add ring offsets to it
    // directly.
    int targetX = 0, targetY = 0;
    float radius = 0.0f;  // fraction of the shorter side
    // Also the column stride of each task, so it must not exceed the 64 slots of best.
    int tasks = 1;
    // Position as fractions of the working size, negative when the task found nothing, with the
    // mean error per ring sample on which the tasks' results are compared.
    struct Best {
        float x, y;
        double meanError;
    } best[64];
};

// The top five bits of each sample form an index into a table of 32 x 32 x 32 entries; the largest
// is 31 * 1024 + 31 * 32 + 31 = 32767. Each entry packs three bytes, which are compared one by
// one, so the result lies in 0..765.
inline int directionDifference(const uint16_t* a, const uint16_t* b)
{
    const int da = MP_colorDirectionTable[(a[0] >> 11) * 1024 + (a[1] >> 11) * 32 + (a[2] >> 11)];
    const int db = MP_colorDirectionTable[(b[0] >> 11) * 1024 + (b[1] >> 11) * 32 + (b[2] >> 11)];
    return std::abs(((da >> 16) & 255) - ((db >> 16) & 255)) + std::abs(((da >> 8) & 255) - ((db >> 8) & 255)) +
           std::abs((da & 255) - (db & 255));
}

// The samples are promoted to int before subtracting, so the differences are signed. The largest
// result is 3 * 65535 + 256 * 765 = 392445, far inside an int; the running total over many samples
// is kept in a double.
inline int sampleError(const uint16_t* a, const uint16_t* b)
{
    return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) + 256 * directionDifference(a, b);
}

// Task k scans columns k, k + tasks, k + 2 * tasks and so on of every usable row, so the tasks
// cover each column once without locking. Each prunes against its own best only, and the caller
// compares the slots after the run.
void searchTask(TaskFuncParams t)
{
    Search& s = *static_cast<Search*>(t.shared);
    const int k = t.band_index;
    const int W = s.width, H = s.height;
    const float R = s.radius * static_cast<float>(std::min(W, H));
    const int Ri = static_cast<int>(R);
    const int rings = std::max(1, MP_stencil_rings);
    // Number of angles as a float; A is its whole part, while the angle step below divides by O
    // itself. Neighbouring samples at radius R therefore lie 1 / density pixels apart along the
    // arc. With density 0.2 and R = 50, O is about 62.8, A is 62 and the spacing is 5 pixels.
    const float O = std::max(1.0f, MP_stencil_density * kTwoPi * R);
    const int A = static_cast<int>(O);

    // Offsets of every ring at every angle, ring 0 the outermost, and per angle the widest reach.
    std::vector<int> dx(size_t(A) * rings), dy(size_t(A) * rings), reachX(A), reachY(A);
    for (int j = 0; j < rings; ++j) {
        // Ring radii run evenly from outer to inner: three rings between 1.0 and 0.75 lie at 1.0,
        // 0.875 and 0.75 times R. A single ring takes the outer radius, which avoids dividing by
        // rings - 1 = 0.
        const float rj = rings > 1 ? (MP_stencil_outer * static_cast<float>(rings - 1 - j) +
                                      MP_stencil_inner * static_cast<float>(j)) /
                                         static_cast<float>(rings - 1) * R
                                   : MP_stencil_outer * R;
        for (int a = 0; a < A; ++a) {
            const float theta = static_cast<float>(a) / O * kTwoPi;
            // Offsets are stored angle by angle with the rings side by side, the order in which
            // the matching loop reads them. Truncation toward zero keeps an offset from exceeding
            // its ring radius.
            dx[size_t(a) * rings + j] = static_cast<int>(rj * std::sin(theta));
            dy[size_t(a) * rings + j] = static_cast<int>(rj * std::cos(theta));
        }
    }
    for (int a = 0; a < A; ++a) {
        int mx = 0, my = 0;
        for (int j = 0; j < rings; ++j) {
            mx = std::max(mx, std::abs(dx[size_t(a) * rings + j]));
            my = std::max(my, std::abs(dy[size_t(a) * rings + j]));
        }
        reachX[a] = mx;
        reachY[a] = my;
    }
    // An angle is used with all its rings or not at all. The reach is an absolute value tested on
    // both sides of the centre, so an angle also drops out when only the mirrored offset would
    // leave the image. Every pixel access in the matching loop relies on this test.
    auto inside = [&](int cx, int cy, int a) {
        return cx - reachX[a] >= 0 && cx + reachX[a] < W && cy - reachY[a] >= 0 && cy + reachY[a] < H;
    };
    auto pixel = [&](int x, int y) { return s.image + (size_t(y) * W + x) * 3; };

    // Starting bound: the sum if every sample differed fully in all three channels, without any
    // direction term. A candidate must come in below it to be accepted at all.
    double best = static_cast<double>(rings) * static_cast<double>(O) * 3.0 * 65535.0;
    int bestX = -1, bestY = -1, bestCount = 0;
    // The row limits, and the column test below, keep the circle of radius Ri inside the image.
    // Rings with an outer factor above 1 can still reach past the border, which the per-angle test
    // handles.
    for (int y = Ri; y + Ri < H; ++y)
        for (int x = k; x < W; x += s.tasks) {
            if (x - Ri < 0 || x + Ri >= W || s.mask[size_t(y) * W + x])
                continue;
            double sum = 0.0;
            int count = 0;
            bool abandoned = false;
            for (int a = 0; a < A && !abandoned; ++a) {
                // Both centres must pass, because a sample is compared only as a pair at the same
                // offset from target and candidate.
                if (!inside(s.targetX, s.targetY, a) || !inside(x, y, a))
                    continue;
                for (int j = 0; j < rings; ++j) {
                    const int ox = dx[size_t(a) * rings + j], oy = dy[size_t(a) * rings + j];
                    sum += sampleError(pixel(s.targetX + ox, s.targetY + oy), pixel(x + ox, y + oy));
                }
                count += rings;
                // Errors are never negative, so a sum that has reached the best can only stay
                // there or grow, and stopping early cannot lose a better match. On a tie the
                // candidate scanned first stays.
                abandoned = sum >= best;
            }
            if (!abandoned && sum < best) {
                best = sum;
                bestX = x;
                bestY = y;
                bestCount = count;
            }
        }
    Search::Best& out = s.best[k];
    // Dividing by the working size gives fractions that hold for the full-size image too. With
    // bestX still -1 the result is negative, which the caller reads as no match.
    out.x = static_cast<float>(bestX) / static_cast<float>(W);
    out.y = static_cast<float>(bestY) / static_cast<float>(H);
    // The mean over the samples actually compared, with a full difference in all three channels
    // counting as 1. Infinity loses against any finite mean when the caller picks a slot.
    out.meanError = bestX >= 0 && bestCount > 0 ? best / 65535.0 / 3.0 / bestCount
                                                : std::numeric_limits<double>::infinity();
}

// Edge view state: grey plane (blurred), curve table, strength factor.
struct Edges {
    const uint16_t* source = nullptr;
    uint16_t* destination = nullptr;
    // Signed 16-bit is enough because greyBand stores grey at half scale, at most 32767.
    int16_t* grey = nullptr;
    float* curve = nullptr;
    float exponent = 1.0f;
    // Share of the curve value in 256ths; the source sample gets the remaining 256 - b.
    int b = 0;
    int width = 0, height = 0;
};

// The weights 1, 2, 1 add up to 4, but the shift divides by 8. White gives 4 * 65535 >> 3 = 32767,
// the largest value an int16_t holds; a shift by 2 would overflow it.
void greyBand(TaskFuncParams t)
{
    const Edges& e = *static_cast<const Edges*>(t.shared);
    for (int y = t.first_row; y < t.end_row; ++y) {
        const uint16_t* px = e.source + size_t(y) * e.width * 3;
        int16_t* out = e.grey + size_t(y) * e.width;
        for (int x = 0; x < e.width; ++x, px += 3)
            out[x] = static_cast<int16_t>((px[0] + 2 * px[1] + px[2]) >> 3);
    }
}

// The rows of this run are table entries, not image rows. The index is scaled to 0..1, raised to
// the exponent and scaled back; with exponent 0.6, entry 16384 becomes about 28500, which lifts
// weak gradients.
void curveBand(TaskFuncParams t)
{
    const Edges& e = *static_cast<const Edges*>(t.shared);
    for (int i = t.first_row; i < t.end_row; ++i)
        e.curve[i] = std::pow(static_cast<float>(i) / 65535.0f, e.exponent) * 65535.0f;
}

// Gradients come from the finished grey plane and the source is read only at the pixel being
// written. That is why source and destination may be the same image and why bands may read rows
// beyond their own.
void shadeBand(TaskFuncParams t)
{
    const Edges& e = *static_cast<const Edges*>(t.shared);
    const int W = e.width, H = e.height;
    for (int y = t.first_row; y < t.end_row; ++y) {
        const int16_t* rows[3] = {e.grey + size_t(std::max(y - 1, 0)) * W, e.grey + size_t(y) * W,
                                  e.grey + size_t(std::min(y + 1, H - 1)) * W};
        const uint16_t* in = e.source + size_t(y) * W * 3;
        uint16_t* out = e.destination + size_t(y) * W * 3;
        for (int x = 0; x < W; ++x) {
            const int c = rows[1][x];
            // Border pixels are repeated outward, so a missing neighbour adds no gradient of its
            // own.
            const int xs[3] = {std::max(x - 1, 0), x, std::min(x + 1, W - 1)};
            double S = 0.0;
            for (int r = 0; r < 3; ++r)
                for (int i = 0; i < 3; ++i) {
                    const double d = rows[r][xs[i]] - c;
                    S += d * d;
                }
            // If all eight neighbours differ from the centre by 32767, S is 8 * 32767 * 32767, the
            // scaled value is about 1 and the index about 65535. The minimum guards the table's
            // end against rounding.
            const int index = std::min(65535, static_cast<int>(std::sqrt(static_cast<float>(S) * 1.1642243e-10f) * 65535.0f));
            // At most 256 * 65535, so the blend below stays within an int.
            const int m = e.b * static_cast<int>(e.curve[index]);
            for (int ch = 0; ch < 3; ++ch)
                out[3 * x + ch] = static_cast<uint16_t>(std::clamp((in[3 * x + ch] * (256 - e.b) + m) >> 8, 0, 65535));
        }
    }
}

}  // namespace stencil

void MP_SetStencilMatchType(int type)
{
    struct Setting {
        int rings;
        float inner, outer, density;
    };
    Setting s;
    if (type <= 0 || type == 100)
        s = {3, 0.75f, 1.0f, 0.2f};
    else if (type == 1)
        s = {5, 0.75f, 1.0f, 0.25f};
    else if (type == 2)
        s = {7, 0.75f, 1.0f, 0.3f};
    else if (type == 3)
        s = {9, 0.75f, 1.1f, 0.35f};
    else if (type == 4)
        s = {11, 0.75f, 1.2f, 0.4f};
    else if (type == 99)
        s = {2, 0.75f, 1.0f, 0.1f};
    else
        return;
    // Stored only once a known type has been chosen, so an unknown one leaves the previous set
    // whole. Each searchTask reads these globals for itself; changing them during a search could
    // give its tasks different rings.
    MP_stencil_rings = s.rings;
    MP_stencil_inner = s.inner;
    MP_stencil_outer = s.outer;
    MP_stencil_density = s.density;
}

int MP_StencilFindBestMatch(float scale, int count, int index, const float* targetX, const float* targetY,
                            const float* radius, int width, int height, const uint16_t* image, float* sourceX,
                            float* sourceY)
{
    using namespace stencil;
    const double start = MP_GetTimeStamp();
    // Checked before the outputs are touched. From here on they hold -1, so each later early
    // return leaves them marked as not found.
    if (!targetX || !targetY || !radius || !image || !sourceX || !sourceY)
        return MP_ZEROPOINTER;
    *sourceX = -1.0f;
    *sourceY = -1.0f;
    if (index < 0 || index >= count || width <= 0 || height <= 0)
        return MP_STENCIL_NOTFOUND;
    const float tx = targetX[index], ty = targetY[index];
    // Written as a negated range test so that NaN is rejected as well.
    if (!(tx >= 0.0f && tx <= 1.0f && ty >= 0.0f && ty <= 1.0f))
        return MP_STENCIL_NOTFOUND;

    // Working size: the whole image, or shrunk in steps of 1 % per side to the wanted share of its area.
    int ww = width, wh = height;
    if (scale < 1.0f) {
        // The share never falls below 0.1, so the loop ends. Each step scales the area by 0.9801:
        // for scale 0.5 the share is 0.55, reached after 30 steps, and a side of 1000 becomes 739.
        const float share = 0.1f + 0.9f * std::max(scale, 0.0f);
        float w = static_cast<float>(width), h = static_cast<float>(height);
        const float wanted = share * static_cast<float>(width) * static_cast<float>(height);
        while (w * h > wanted) {
            w *= 0.99f;
            h *= 0.99f;
        }
        ww = static_cast<int>(w);
        wh = static_cast<int>(h);
        // Truncation can bring a very thin image to 0 on one side, for example 1 * 0.99.
        if (ww < 1 || wh < 1)
            return MP_STENCIL_NOTFOUND;
    }
    auto* work = static_cast<uint16_t*>(platform::allocLarge(uint64_t(ww) * uint64_t(wh) * 6));
    // Zeroed memory means that every centre is allowed until the circles below are marked.
    auto* mask = static_cast<uint8_t*>(std::calloc(size_t(ww) * wh, 1));
    if (!work || !mask) {
        platform::freeLarge(work);
        std::free(mask);
        return MP_OUTOFMEMORY;
    }
    if (ww == width && wh == height)
        std::memcpy(work, image, size_t(ww) * wh * 6);
    else
        MP_MT_RescaleImage(static_cast<float>(ww), static_cast<float>(wh), static_cast<float>(ww),
                           static_cast<float>(width), static_cast<float>(height), 0.0f, 0.0f,
                           static_cast<float>(width), static_cast<float>(height), image, work);

    // No source centre may lie where its circle would cover the searched target or any other one.
    const float shorter = static_cast<float>(std::min(ww, wh));
    const float own = radius[index];
    for (int i = 0; i < count; ++i) {
        // Two circles overlap when their centres are closer than the sum of their radii; one
        // full-size pixel is added as margin. With both radii 0.05 and a shorter side of 1000 at
        // full size, R is 101 pixels. The loop includes the searched placement itself, so the
        // source also keeps clear of its own target.
        const float R = (radius[i] + own + 1.0f / static_cast<float>(std::min(width, height))) * shorter;
        // NaN and very large coordinates are skipped before they reach the conversions to int
        // below.
        if (!(R > 0.0f) || !(std::fabs(targetX[i]) < 1.0e4f) || !(std::fabs(targetY[i]) < 1.0e4f))
            continue;
        const float cx = targetX[i] * static_cast<float>(ww), cy = targetY[i] * static_cast<float>(wh);
        // The box is clipped to the image; for a circle entirely outside, the lower limit passes
        // the upper and nothing is marked.
        const int y0 = std::max(0, static_cast<int>(std::floor(cy - R))), y1 = std::min(wh - 1, static_cast<int>(std::ceil(cy + R)));
        const int x0 = std::max(0, static_cast<int>(std::floor(cx - R))), x1 = std::min(ww - 1, static_cast<int>(std::ceil(cx + R)));
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const float dx = static_cast<float>(x) - cx, dy = static_cast<float>(y) - cy;
                if (dx * dx + dy * dy < R * R)
                    mask[size_t(y) * ww + x] = 1;
            }
    }

    Search* search = new (std::nothrow) Search;
    if (!search) {
        platform::freeLarge(work);
        std::free(mask);
        return MP_OUTOFMEMORY;
    }
    search->image = work;
    search->mask = mask;
    search->width = ww;
    search->height = wh;
    search->targetX = static_cast<int>(tx * static_cast<float>(ww));
    search->targetY = static_cast<int>(ty * static_cast<float>(wh));
    search->radius = own;
    // Capped at 64, the number of result slots.
    search->tasks = std::min(64, MP_UI_GetThreadCount());
    // Preset to no match, so the comparison below treats a slot without a result as the worst.
    for (auto& b : search->best)
        b = {-1.0f / static_cast<float>(ww), -1.0f / static_cast<float>(wh), std::numeric_limits<double>::infinity()};
    // One task per column class k (columns x = k mod tasks), told apart by band_index.
    MP_MT_RunBands(searchTask, MP_MT_Task(search), search->tasks, search->tasks);

    int chosen = 0;
    for (int k = 1; k < search->tasks; ++k)
        if (search->best[k].meanError < search->best[chosen].meanError)
            chosen = k;
    const Search::Best best = search->best[chosen];
    *sourceX = best.x;
    *sourceY = best.y;
    delete search;
    platform::freeLarge(work);
    std::free(mask);
    if (MP_UI_GetVerbose())
        std::printf("%6.2f ms - MP_StencilFindBestMatch - r=%5.3f - ME: %8.6f - Circle: %d \n",
                    MP_GetElapsedTime(start), own, std::isfinite(best.meanError) ? best.meanError : 0.0,
                    MP_stencil_rings);
    return best.x < 0.0f || best.y < 0.0f ? MP_STENCIL_NOTFOUND : MP_SUCCESS;
}

int MP_StencilStamp(float targetX, float targetY, float radius, float sourceX, float sourceY, int width, int height,
                    uint16_t* destination, const uint16_t* source)
{
    if (!destination || !source)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    float r = static_cast<float>(std::min(width, height)) * radius;
    // Also catches NaN and negative radii. With r = 0.001 the offset range is 0, so just the
    // centre pixel is copied, at full weight.
    if (!(r > 0.0f))
        r = 0.001f;
    r = std::min(r, 1.0e7f);
    const int n = static_cast<int>(r);
    // Clamped before the conversion because a float outside the int range has no defined result;
    // the limit also leaves room for the subtractions in the offset limits below.
    auto centre = [](float fraction, int size) {
        return static_cast<int>(std::clamp(static_cast<float>(size) * fraction, -1.0e8f, 1.0e8f));
    };
    const int tx = centre(targetX, width), ty = centre(targetY, height);
    const int sx = centre(sourceX, width), sy = centre(sourceY, height);
    const float r2 = r * r;
    // Offsets where both the target and the source pixel lie inside the image.
    const int dyLow = std::max({-n, -ty, -sy}), dyHigh = std::min({n, height - 1 - ty, height - 1 - sy});
    // With width 100, tx = 10, sx = 95 and n = 20 the columns run from -10 to 4: the target stops
    // the left side and the source the right. If no offset fits both, the range is empty and
    // nothing is written.
    const int dxLow = std::max({-n, -tx, -sx}), dxHigh = std::min({n, width - 1 - tx, width - 1 - sx});
    for (int dy = dyLow; dy <= dyHigh; ++dy) {
        uint16_t* out = destination + size_t(ty + dy) * width * 3;
        const uint16_t* in = source + size_t(sy + dy) * width * 3;
        for (int dx = dxLow; dx <= dxHigh; ++dx) {
            // Squared in 64 bits, since offsets may reach 10 million and their squares would
            // overflow an int.
            const float d2 = static_cast<float>(int64_t(dx) * dx + int64_t(dy) * dy);
            if (!(d2 < r2))
                continue;
            const float q = d2 / r2;
            // At half the radius q is 0.25 and the weight 0.9375 * 4096 = 3840, so the copy stays
            // nearly full well outward and fades mainly close to the rim. The test above keeps q
            // below 1, hence w within 0..4096 and the mix within 16 bits.
            const int w = static_cast<int>((1.0f - q * q) * 4096.0f);
            uint16_t* o = out + size_t(tx + dx) * 3;
            const uint16_t* i = in + size_t(sx + dx) * 3;
            for (int c = 0; c < 3; ++c)
                o[c] = static_cast<uint16_t>((w * i[c] + (4096 - w) * o[c]) >> 12);
        }
    }
    return MP_SUCCESS;
}

// Where targets overlap, a later placement blends over the result of the earlier ones, while its
// own samples still come from the unchanged source. List order therefore matters only in
// destination.
void MP_StencilApply(int count, const float* targetX, const float* targetY, const float* radius,
                     const float* sourceX, const float* sourceY, int width, int height, uint16_t* destination,
                     const uint16_t* source)
{
    if (!targetX || !targetY || !radius || !sourceX || !sourceY || !destination || !source)
        return;
    auto set = [](float v) { return v >= 0.0f && v <= 1.0f; };
    for (int i = 0; i < count; ++i)
        if (set(targetX[i]) && set(targetY[i]) && set(sourceX[i]) && set(sourceY[i]))
            MP_StencilStamp(targetX[i], targetY[i], radius[i], sourceX[i], sourceY[i], width, height, destination,
                            source);
}

void MP_StencilPrepareImage(float strength, int width, int height, const uint16_t* source, uint16_t* destination)
{
    using namespace stencil;
    if (!source || !destination || width <= 0 || height <= 0)
        return;
    Edges e;
    e.source = source;
    e.destination = destination;
    e.width = width;
    e.height = height;
    e.grey = static_cast<int16_t*>(platform::allocLarge(uint64_t(width) * uint64_t(height) * 2));
    e.curve = static_cast<float*>(std::malloc(65536 * sizeof(float)));
    MP_Params* p = new (std::nothrow) MP_Params;
    // Everything is allocated before the first write, so a failure here leaves the destination as
    // it was.
    if (!e.grey || !e.curve || !p) {
        platform::freeLarge(e.grey);
        std::free(e.curve);
        delete p;
        return;
    }
    std::memset(p, 0, sizeof(MP_Params));
    // The task refers to e itself, so the exponent and b set further down are seen by the later
    // runs. Each must be set before the run that uses it: the exponent before curveBand, b before
    // shadeBand.
    const TaskFuncParams t = MP_MT_Task(&e);
    MP_MT_RunBands(greyBand, t, height);
    p->p[0][0] = 6.0f;  // radius 6 in 2 passes
    p->p[1][0] = 2.0f;
    MP_BlurMap16(width, height, e.grey, e.grey, 0, 2, p);

    // Strength 0 gives exponent 1.6, 0.6 gives 1.0 (a straight line) and 1 gives 0.6, so a higher
    // strength brightens weak edges.
    e.exponent = 2.0f * (0.8f - strength * 0.5f);
    MP_MT_RunBands(curveBand, t, 65536);
    // Even at strength 0 this is 245 of 256, so the source contributes only 11 parts in 256.
    e.b = std::clamp(static_cast<int>((strength * 0.04f + 0.96f) * 256.0f), 0, 256);
    MP_MT_RunBands(shadeBand, t, height);
    platform::freeLarge(e.grey);
    std::free(e.curve);

    // Stretch between the luminance extremes with the automatic black and white point, in place.
    std::memset(p, 0, sizeof(MP_Params));
    // Measured on the shaded result, so this has to follow shadeBand. The parameter block was
    // cleared first because p[0][0], the blur radius before, is the blend mode in the next call.
    MP_GetLuminanceMinMax(static_cast<float>(width), static_cast<float>(height), destination, &p->lummin,
                          &p->lummax);
    p->loopstep = MP_UI_GetLoopstep();
    MP_UI_GetLuminanceWeights(&p->lumr, &p->lumg, &p->lumb);
    p->previewscalingfactor = 1.0f;
    p->kernel_exponent = MP_UI_GetKernelExponent();
    p->p[0][0] = 0.0f;    // blend mode 0
    p->p[0][1] = 100.0f;  // at 100 percent
    MP_calcPixelautomaticbwpoint(width, height, destination, destination, 6, 6, p);
    delete p;
}
