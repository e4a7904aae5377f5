// Exposure weight maps from a window around each pixel: local contrast of the mapped luminance (linear,
// log-linear, quadric), detail energy, colour spread against luminance, saturation and lightness, and
// local entropy. Each member fills its value tables, computes a per-pixel plane in a pre-pass, fills the
// window weights and then measures every pixel over its footprint (radius r > 1) or over its four
// neighbours (r = 1). Window weights are K(dx, dy) = exp(-trunc((dx^2 + dy^2) / r^2) / 65535).
#include <cmath>
#include <cstdlib>

#include "engine/core/buffers.h"
#include "engine/core/codes.h"
#include "engine/ops/merge/drivers.h"
#include "engine/core/mathutil.h"
#include "engine/ops/merge/hdr_frame.h"

namespace hdr_window {

using hdr_frame::centred;
using hdr_frame::enc;
using hdr_frame::kInv65535;

// What every member's band workers share.
struct Base {
    // Controls read once from the parameters: dn is the day-night target, ex and bp are exponents,
    // w is the gain, r the window radius and s the sample step.
    hdr_frame::Controls c;
    const MP_Params* p = nullptr;
    const uint16_t* source = nullptr;
    uint16_t* destination = nullptr;
    int width = 0, height = 0;
    bool window = false;  // window form (r > 1) or neighbour form
    // Null until run() has filled the weights; the table and pre-pass workers must not use it.
    const MP_Window* win = nullptr;  // footprint and window weights
    // The smoothing value goes to readControls unchanged. The log-linear member passes its own;
    // the others take the default.
    Base(const MP_Params* params, int w, int h, const uint16_t* s, uint16_t* d, float smoothing = 1.99f)
        : c(hdr_frame::readControls(params, smoothing)), p(params), source(s), destination(d), width(w), height(h)
    {
        window = c.r > 1;
    }
    // y is widened before the multiplication, so the index of a large image does not overflow int.
    size_t at(int x, int y) const { return size_t(y) * width + x; }
    // The four neighbours (left, right, above, below), clamped to the image.
    void neighbours(int x, int y, size_t* n) const
    {
        // At a border the clamped neighbour is the pixel itself. For the pixel (0, 0) the left and
        // upper entries are both its own index, so it is compared with itself twice.
        n[0] = at(hdr_frame::left(x), y);
        n[1] = at(hdr_frame::right(x, width), y);
        n[2] = at(x, y > 0 ? y - 1 : 0);
        n[3] = at(x, y + 1 < height ? y + 1 : height - 1);
    }
};

// Equals 1 where e meets dn and falls linearly with the distance: dn = 0.2 and e = 0.7 give 0.5.
float dayNight(float dn, float e) { return 1.0f - std::fabs(dn - e); }

// Reciprocal difference 1 / (|d| / 65535 + 0.001), the weight that favours samples of like value.
float reciprocal(int d) { return 1.0f / (static_cast<float>(std::abs(d)) * kInv65535 + 0.001f); }

// Applies the exponent to a value of 0 to 1 and returns a code held to 0..65535, so the result can
// index the value tables directly.
int mapped(float e, float ex) { return MP_toInt(std::pow(e, ex) * 65535.0f, 0, 65535); }

// Runs a member: table pass, pre-pass, window weights, measure passes.
template <typename Run>
int run(Run& r, MP_Params* params, MP_TaskFunc table, MP_TaskFunc pre, MP_TaskFunc measure)
{
    // The tables come first because most pre-passes look values up in them: detailPre reads A or
    // G, logLinearPre reads V and Lambda, and mappedPre reads E.
    hdr_frame::runTablePass(table, &r, params);
    if (r.width <= 0 || r.height <= 0)
        return MP_SUCCESS;
    if (pre)
        hdr_frame::runRowPass(pre, &r, params, r.height);
    MP_Window& window = hdr_frame::footprint(params, r.c.r);
    // The weights are needed at r = 1 as well: satLigMeasure and lumEntropyMeasure read the first
    // two weights of row 0 in their neighbour form. A failure returns before any output is
    // written.
    if (!window.fillWeights(0.0f, static_cast<float>(r.c.r) * static_cast<float>(r.c.r)))
        return MP_OUTOFMEMORY;
    // Has to be set before the measure pass, whose workers reach the footprint through this
    // pointer.
    r.win = &window;
    hdr_frame::runMeasurePasses(measure, &r, params, r.height);
    return MP_SUCCESS;
}

// A window measure called out of line: its footprint walk then has the registers to itself instead of
// sharing them with the band's row and column loops (inlined there, the members with several tables had
// their tables and sums spilled to the stack on every sample). Members with a light sample step stay
// inline, where the compiler keeps their short rows scalar.
template <typename Window>
struct OutOfLine {
    // Built as OutOfLine{lambda}, with the type deduced from the lambda. As no deduction guide is
    // declared, this relies on the aggregate deduction of C++20.
    Window window;
    [[gnu::noinline]] uint16_t operator()(int x, int y) const { return window(x, y); }
};

// The measure pass every member shares: each pixel of the band's rows gets window(x, y), measured over
// its footprint, in the window form, or near(x, y, n), measured over its four neighbours n (left, right,
// above, below, clamped to the image), in the neighbour form; both return the encoded weight.
template <typename R, typename Window, typename Near>
void measureRows(const R& r, const TaskFuncParams& t, Window&& window, Near&& near)
{
    for (int y = t.first_row; y < t.end_row; ++y) {
        uint16_t* out = r.destination + r.at(0, y);
        for (int x = 0; x < r.width; ++x) {
            if (r.window) {
                out[x] = window(x, y);
            } else {
                size_t n[4];
                r.neighbours(x, y, n);
                out[x] = near(x, y, n);
            }
        }
    }
}

// Scratch of n bytes per pixel from the engine's scratch buffer (null for an empty image).
void* scratch(int width, int height, uint64_t bytesPerPixel)
{
    // Negative sizes count as zero, since a cast to uint64_t would turn them into huge values. The
    // product is formed in 64 bits: 50,000 x 50,000 pixels of 8 bytes are 20,000,000,000 bytes,
    // beyond a 32-bit count.
    return MP_GetBuffer(uint64_t(width > 0 ? width : 0) * uint64_t(height > 0 ? height : 0) * bytesPerPixel);
}

// ---- linear: mean |mapped luminance difference|^bp over the stepped window, day-night damped

struct Linear : Base {
    using Base::Base;
    uint16_t* lum = nullptr;  // L, weights x 16383
    // E maps a luminance to its code after the exponent ex. B is indexed by the signed difference
    // of two such codes, and Dl by the unmapped luminance.
    int* E = hdr_frame::tables().valueInt[0];
    int* B = hdr_frame::tables().differenceInt;
    float* Dl = hdr_frame::tables().value[0];
};

void linearTable(TaskFuncParams t)
{
    Linear& r = *static_cast<Linear*>(t.shared);
    // Moves the origin to the middle of the table, so that indices from -65535 to 65535 are valid.
    int* B = r.B + 65535;
    for (int i = t.first_row; i < t.end_row; ++i) {
        const float e = static_cast<float>(i) * kInv65535;
        r.E[i] = mapped(e, r.c.ex);
        // The mirrored entry lets the measure index with a signed difference and skip the absolute
        // value. With bp = 2 and i = 32768 the entry is 32768^2 / 65535 = 16384.25, stored as
        // 16384.
        B[i] = B[-i] = static_cast<int>(std::pow(e, r.c.bp) * 65535.0f);
        // Uses E[i], so it must follow the line that sets it. The damping compares dn with the
        // mapped value although the table is indexed by the raw one.
        r.Dl[i] = dayNight(r.c.dn, static_cast<float>(r.E[i]) / 65535.0f) * r.c.w;
    }
}

// Writes one luminance per pixel into the plane. Each row is read and written on its own, so the
// bands do not depend on one another.
template <typename R>
void lumPre(TaskFuncParams t, R& r, float scale, uint16_t* plane)
{
    const hdr_frame::Lum lum(r.p, scale);
    for (int y = t.first_row; y < t.end_row; ++y) {
        const uint16_t* px = r.source + r.at(0, y) * 3;
        uint16_t* out = plane + r.at(0, y);
        for (int x = 0; x < r.width; ++x, px += 3)
            out[x] = static_cast<uint16_t>(lum(px));
    }
}

void linearPre(TaskFuncParams t)
{
    Linear& r = *static_cast<Linear*>(t.shared);
    lumPre(t, r, 16383.0f, r.lum);
}

void linearMeasure(TaskFuncParams t)
{
    const Linear& r = *static_cast<const Linear*>(t.shared);
    const int* B = centred(r.B);
    measureRows(
        r, t,
        [&](int x, int y) {
            const int m = r.E[r.lum[r.at(x, y)]];
            // A sample adds up to 65535, so a 32-bit sum could overflow from 32,769 samples on.
            int64_t sum = 0;
            int k = 0;
            // The window weight is ignored: all samples count alike, and k counts those actually
            // visited.
            r.win->forSamples(x, y, r.width, r.height, r.c.s, [&](float, size_t q) {
                sum += B[r.E[r.lum[q]] - m];
                ++k;
            });
            // Dividing by k, and not by the nominal footprint size, keeps this a mean whatever
            // number of samples the walk delivers.
            const float v = dayNight(r.c.dn, static_cast<float>(m) / 65535.0f) * (static_cast<float>(sum) / 65535.0f) /
                            static_cast<float>(k) * r.c.w;
            return enc(v);
        },
        [&](int x, int y, const size_t* n) {
            const int m = r.E[r.lum[r.at(x, y)]];
            int64_t sum = 0;
            for (int q = 0; q < 4; ++q)
                sum += B[r.E[r.lum[n[q]]] - m];
            // The four entries are summed without a division. The factor 1 / 16383 is about 16
            // times the 1 / (4 * 65535) of a plain mean, so this form sits on a larger scale than
            // the window form.
            return enc(static_cast<float>(sum) * (1.0f / 16383.0f) * r.Dl[r.lum[r.at(x, y)]]);
        });
}

// ---- detail: square root of the window's summed neighbour energy, damped by the pixel's mean

struct Detail : Base {
    using Base::Base;
    bool colour = false;      // per-channel member
    // Double precision matters because window sums are differences of long running sums. One
    // squared difference can reach about 4.3e9, and a float total would lose the small energies
    // beside it.
    double* prefix = nullptr;  // per row: W + 1 running sums of the energy Q
    float* Dd = hdr_frame::tables().value[0];
    float* A = hdr_frame::tables().value[1];
    int* G = hdr_frame::tables().valueInt[0];
    // Recovers the energy of one pixel as the step between two adjacent running sums.
    double q(int x, int y) const
    {
        const double* row = prefix + size_t(y) * (width + 1);
        return row[x + 1] - row[x];
    }
};

void detailTable(TaskFuncParams t)
{
    Detail& r = *static_cast<Detail*>(t.shared);
    // The exponent is ex^0.5 for the luminance member and ex^1.5 for the colour member: ex = 4
    // gives 2 and 8.
    const float rootEx = std::sqrt(r.c.ex), ex15 = std::pow(r.c.ex, 1.5f);
    for (int i = t.first_row; i < t.end_row; ++i) {
        const float e = static_cast<float>(i) * kInv65535;
        r.Dd[i] = dayNight(r.c.dn, e) * 0.2f * r.c.w;
        // One of the two tables is filled. detailPre branches on the same flag, so it does not
        // touch the other, which may hold values from another member.
        if (r.colour)
            r.G[i] = mapped(e, ex15);
        else
            r.A[i] = std::pow(e, rootEx) * 65535.0f;
    }
}

// Computes each pixel's energy against its four neighbours and accumulates it along the row.
// Neighbours in other bands are read from the source, never from prefix, so the bands stay
// independent.
void detailPre(TaskFuncParams t)
{
    Detail& r = *static_cast<Detail*>(t.shared);
    const hdr_frame::Lum lum(r.p, 16383.0f);
    for (int y = t.first_row; y < t.end_row; ++y) {
        // Rows of prefix are one entry longer than image rows, so at() must not be used to index
        // them.
        double* row = r.prefix + size_t(y) * (r.width + 1);
        row[0] = 0.0;
        for (int x = 0; x < r.width; ++x) {
            size_t n[4];
            r.neighbours(x, y, n);
            const uint16_t* c = r.source + r.at(x, y) * 3;
            float energy = 0.0f;
            if (r.colour) {
                for (size_t k : n) {
                    const uint16_t* o = r.source + k * 3;
                    int d = 0;
                    // The energy of a neighbour is the largest of the three channel differences,
                    // and it is not squared, unlike the luminance branch below.
                    for (int ch = 0; ch < 3; ++ch)
                        d = std::max(d, std::abs(r.G[o[ch]] - r.G[c[ch]]));
                    energy += static_cast<float>(d);
                }
            } else {
                const float centre = r.A[lum(c)];
                for (size_t k : n) {
                    const float d = r.A[lum(r.source + k * 3)] - centre;
                    energy += d * d;
                }
            }
            // Entry x + 1 includes pixel x, so the energy of columns a to b is row[b + 1] -
            // row[a].
            row[x + 1] = row[x] + static_cast<double>(energy);
        }
    }
}

void detailMeasure(TaskFuncParams t)
{
    const Detail& r = *static_cast<const Detail*>(t.shared);
    // sqrt(S) / 65535 damped by the table entry of the pixel's mean channel value.
    auto encode = [&r](int x, int y, double S) {
        const uint16_t* c = r.source + r.at(x, y) * 3;
        // 5461 / 16384 stands in for one third. White gives 196605 * 5461 = 1073659905, which fits
        // 32 bits, and a mean of 65531, so the index stays inside Dd.
        const uint32_t mean = ((uint32_t(c[0]) + c[1] + c[2]) * 5461u) >> 14;
        return enc(static_cast<float>(std::sqrt(S)) / 65535.0f * r.Dd[mean]);
    };
    measureRows(
        r, t,
        [&](int x, int y) {
            double S = 0.0;
            // Each footprint row costs two reads however wide it is, and the sample step s plays
            // no part. For energies 2, 3, 5 the prefix is 0, 2, 5, 10; at x = 1 with a = 0 and b =
            // 1 the row adds 10 - 2 = 8.
            r.win->forRows(x, y, r.width, r.height, 1, [&](int dy, int a, int b) {
                const double* row = r.prefix + size_t(y + dy) * (r.width + 1);
                S += row[x + b + 1] - row[x + a];
            });
            return encode(x, y, S);
        },
        [&](int x, int y, const size_t* n) {
            // The pixel's own energy plus that of its four neighbours. At a border the pixel
            // stands in for the missing neighbour and is counted again.
            double S = r.q(x, y);
            for (int k = 0; k < 4; ++k)
                S += r.q(int(n[k] % size_t(r.width)), int(n[k] / size_t(r.width)));
            return encode(x, y, S);
        });
}

// ---- lumrgb: colour spread against luminance, weighted toward samples of like luminance

struct LumRgb : Base {
    using Base::Base;
    // Signed, so that differences of two luminances can index Rc directly.
    int32_t* Li = nullptr;  // luminance, weights x 16384
    float* C = nullptr;     // (|R - L| + |G - L| + |B - L|) >> 2
    float* Rc = hdr_frame::tables().difference[0];
    float* Gs = hdr_frame::tables().value[0];
    float* Dn = hdr_frame::tables().value[1];
};

void lumRgbTable(TaskFuncParams t)
{
    LumRgb& r = *static_cast<LumRgb*>(t.shared);
    float* Rc = r.Rc + 65535;
    for (int i = t.first_row; i < t.end_row; ++i) {
        const float e = static_cast<float>(i) * kInv65535;
        // Ranges from 1000 at equal luminance down to about 0.999 at a difference of 65535, so
        // close samples dominate the weighted mean.
        Rc[i] = Rc[-i] = reciprocal(i);
        // The factor 4 takes back the quartering of C. A channel sum of 6000 is stored as 1500,
        // and 4 * 1500 / 65535 equals 6000 / 65535.
        r.Gs[i] = std::pow(4.0f * static_cast<float>(i) / 65535.0f, r.c.bp);
        r.Dn[i] = dayNight(r.c.dn, e) * r.c.w;
    }
}

void lumRgbPre(TaskFuncParams t)
{
    LumRgb& r = *static_cast<LumRgb*>(t.shared);
    const hdr_frame::Lum lum(r.p, 16384.0f);
    for (int y = t.first_row; y < t.end_row; ++y)
        for (int x = 0; x < r.width; ++x) {
            const size_t i = r.at(x, y);
            const uint16_t* px = r.source + i * 3;
            const int L = int(lum(px));
            r.Li[i] = L;
            // Three differences add up to at most 196605; a quarter of that is 49151, which fits
            // the 65,536 entries of Gs.
            r.C[i] = static_cast<float>((std::abs(px[0] - L) + std::abs(px[1] - L) + std::abs(px[2] - L)) >> 2);
        }
}

void lumRgbMeasure(TaskFuncParams t)
{
    const LumRgb& r = *static_cast<const LumRgb*>(t.shared);
    const float* Rc = centred(r.Rc);
    const float lr = r.p->lumr, lg = r.p->lumg, lb = r.p->lumb;
    measureRows(
        r, t,
        [&](int x, int y) {
            float num = 0.0f, den = 0.0f;
            const uint16_t* px = r.source + r.at(x, y) * 3;
            // The window form works out the centre luminance in floating point from the raw
            // weights, while the samples use the integer plane Li.
            const float Lc = (lr * px[0] + lg * px[1] + lb * px[2]) / 65535.0f;
            // Makes the spread relative to the centre's brightness. The 0.001 limits the factor to
            // 1000 for a black centre.
            const float q = 1.0f / (Lc + 0.001f);
            // Held to the code range so that its difference from a sample luminance in that range
            // stays within Rc.
            const int ic = MP_toInt(Lc * 65535.0f, 0, 65535);
            r.win->forSamples(x, y, r.width, r.height, r.c.s, [&](float K, size_t k) {
                const float w = K * Rc[ic - r.Li[k]];
                const float g = q * r.C[k];
                // The clamp is needed for dark centres: C = 1500 under a black pixel gives g =
                // 1500000, far beyond the table.
                num += w * r.Gs[MP_toInt(g, 0, 65535)];
                den += w;
            });
            return enc(dayNight(r.c.dn, Lc) * num / den * r.c.w);
        },
        [&](int x, int y, const size_t* n) {
            float num = 0.0f, den = 0.0f;
            const size_t i = r.at(x, y);
            for (int k = 0; k < 4; ++k) {
                const float w = Rc[r.Li[i] - r.Li[n[k]]];
                // Rc[d] is 1 / (|d| / 65535 + 0.001), so indexed with the luminance itself it
                // gives the reciprocal that the window form computes as q.
                const float g = r.C[n[k]] * Rc[r.Li[i]];
                num += w * r.Gs[MP_toInt(g, 0, 65535)];
                den += w;
            }
            return enc(r.Dn[r.Li[i]] * num / den);
        });
}

// ---- loglinear: window contrast of log2 of the mapped luminance

constexpr int kLogSteps = 524288;  // entries of the squared-difference power table

struct LogLinear : Base {
    using Base::Base;
    // The two values sit side by side: entry 2i is V and entry 2i + 1 its logarithm.
    float* pair = nullptr;  // per pixel V = (L / 65535)^ex and its log2
    // Allocated and freed by the member function, unlike the tables borrowed from hdr_frame.
    float* Qs = nullptr;    // pow((j / 524287)^2, bp)
    float* V = hdr_frame::tables().value[0];
    float* Lambda = hdr_frame::tables().value[1];
};

void logLinearTable(TaskFuncParams t)
{
    LogLinear& r = *static_cast<LogLinear*>(t.shared);
    // With bp within 0.001 of 1 the power is skipped and the square is stored directly.
    const bool plain = std::fabs(1.0f - r.c.bp) <= 0.001f;
    for (int i = t.first_row; i < t.end_row; ++i) {
        r.V[i] = std::pow(static_cast<float>(i) * kInv65535, r.c.ex);
        // A black sample has no logarithm; it stands at 2^-66, far below any lit value.
        r.Lambda[i] = std::log2(std::max(r.V[i], 1.0e-20f));
        // Index i owns the entries 8i to 8i + 7, so bands write separate parts of Qs and the full
        // pass reaches the last entry, 524287.
        for (int j = i * 8; j < i * 8 + 8; ++j) {
            const float e = static_cast<float>(j) / 524287.0f;
            r.Qs[j] = plain ? e * e : std::pow(e * e, r.c.bp);
        }
    }
}

void logLinearPre(TaskFuncParams t)
{
    LogLinear& r = *static_cast<LogLinear*>(t.shared);
    const hdr_frame::Lum lum(r.p, 16383.0f);
    for (int y = t.first_row; y < t.end_row; ++y)
        for (int x = 0; x < r.width; ++x) {
            const size_t i = r.at(x, y);
            const uint32_t L = lum(r.source + i * 3);
            r.pair[2 * i] = r.V[L];
            r.pair[2 * i + 1] = r.Lambda[L];
        }
}

void logLinearMeasure(TaskFuncParams t)
{
    const LogLinear& r = *static_cast<const LogLinear*>(t.shared);
    // The factor 150 lifts the small squared differences before the clamp and the fourth root.
    const float gain = r.c.w * 150.0f;
    // Sums of one pixel's samples: each of weight w at log-distance d adds a = w / (d + 0.001) and a Q(d).
    struct Sums {
        float num = 0.0f, den = 0.0f;
    };
    auto add = [&r](Sums& sums, float Lc, float weight, size_t k) {
        // Distance in powers of two, so doubling the mapped luminance gives d = 1 at any
        // brightness.
        const float d = std::fabs(r.pair[2 * k + 1] - Lc);
        const float a = weight / (d + 0.001f);
        // The floor of the logarithm keeps d below about 67, so the product stays near 35 million
        // and fits int. The mask keeps the index inside the table and makes the lookup repeat as d
        // grows: d = 1.5 gives 786430, masked to 262142, close to the entry for d = 0.5.
        sums.num += a * r.Qs[static_cast<int>(d * 524287.0f) & (kLogSteps - 1)];
        sums.den += a;
    };
    // The fourth root spreads out small contrasts: 0.0001 becomes 0.1. The max guards the root
    // against the neighbour form's value, which is limited from above only.
    auto encode = [](float v) { return enc(std::sqrt(std::sqrt(std::max(v, 0.0f)))); };
    measureRows(
        r, t,
        [&](int x, int y) {
            const size_t i = r.at(x, y);
            const float Vc = r.pair[2 * i], Lc = r.pair[2 * i + 1];
            Sums sums;
            r.win->forSamples(x, y, r.width, r.height, r.c.s, [&](float K, size_t k) { add(sums, Lc, K, k); });
            return encode(std::clamp(dayNight(r.c.dn, Vc) * sums.num / sums.den * gain, 0.0f, 1.0f));
        },
        [&](int x, int y, const size_t* n) {
            const size_t i = r.at(x, y);
            const float Vc = r.pair[2 * i], Lc = r.pair[2 * i + 1];
            Sums sums;
            for (int k = 0; k < 4; ++k)
                add(sums, Lc, 1.0f, n[k]);
            // The damping is one-sided here: pixels darker than dn are reduced and brighter ones
            // keep the full factor, whereas the window form damps both sides.
            return encode(std::min((1.0f - std::max(r.c.dn - Vc, 0.0f)) * gain * sums.num / sums.den, 1.0f));
        });
}

// ---- quadric: weighted mean of |mapped difference|^(4 bp), eighth root

struct Quadric : Base {
    using Base::Base;
    // Stored after mapping, so that a sample needs one read instead of a luminance lookup followed
    // by E.
    uint16_t* m = nullptr;  // E[L], weights x 16384
    float* Rc = hdr_frame::tables().difference[0];
    float* X = hdr_frame::tables().difference[1];
    float* Dn = hdr_frame::tables().value[0];
    int* E = hdr_frame::tables().valueInt[0];
};

void quadricTable(TaskFuncParams t)
{
    Quadric& r = *static_cast<Quadric*>(t.shared);
    float* Rc = r.Rc + 65535;
    float* X = r.X + 65535;
    for (int i = t.first_row; i < t.end_row; ++i) {
        const float e = static_cast<float>(i) * kInv65535;
        Rc[i] = Rc[-i] = reciprocal(i);
        // X already contains the factor Rc, so it has to be computed after Rc[i] in the same step.
        X[i] = X[-i] = std::pow(e, 4.0f * r.c.bp) * Rc[i];
        // Holds the damping, w and the gain of 150 together; encode applies it once per pixel.
        r.Dn[i] = dayNight(r.c.dn, e) * r.c.w * 150.0f;
        r.E[i] = mapped(e, r.c.ex);
    }
}

// Shared by the quadric and entropy members, which both declare m and E. E must be filled
// beforehand, which the order in run() provides.
template <typename R>
void mappedPre(TaskFuncParams t, R& r)
{
    const hdr_frame::Lum lum(r.p, 16384.0f);
    for (int y = t.first_row; y < t.end_row; ++y)
        for (int x = 0; x < r.width; ++x) {
            const size_t i = r.at(x, y);
            r.m[i] = static_cast<uint16_t>(std::clamp(r.E[lum(r.source + i * 3)], 0, 65535));
        }
}

void quadricPre(TaskFuncParams t) { mappedPre(t, *static_cast<Quadric*>(t.shared)); }

void quadricMeasure(TaskFuncParams t)
{
    const Quadric& r = *static_cast<const Quadric*>(t.shared);
    const float* Rc = centred(r.Rc);
    const float* X = centred(r.X);
    auto encode = [&r](int mc, float num, float den) {
        // Limited to 0..1 before the three square roots, since a negative value would give NaN.
        // The eighth root lifts small results strongly: 1 / 256 becomes 0.5.
        const float v = std::max(std::min(num / den * r.Dn[mc], 1.0f), 0.0f);
        return enc(std::sqrt(std::sqrt(std::sqrt(v))));
    };
    measureRows(
        r, t,
        [&](int x, int y) {
            const int mc = r.m[r.at(x, y)];
            float num = 0.0f, den = 0.0f;
            r.win->forSamples(x, y, r.width, r.height, r.c.s, [&](float K, size_t k) {
                // Both codes are 16-bit, so d lies between -65535 and 65535, the range of the
                // centred tables.
                const int d = mc - r.m[k];
                const float w = K * Rc[d];
                num += w * X[d];
                den += w;
            });
            return encode(mc, num, den);
        },
        [&](int x, int y, const size_t* n) {
            const int mc = r.m[r.at(x, y)];
            float num = 0.0f, den = 0.0f;
            for (int k = 0; k < 4; ++k) {
                const int d = mc - r.m[n[k]];
                // X[d] brings its own Rc factor, so num / den is the mean of the powered
                // differences weighted by Rc.
                num += X[d];
                den += Rc[d];
            }
            return encode(mc, num, den);
        });
}

// ---- satlig: differences of saturation and brightest channel, weighted toward like luminance

struct SatLig : Base {
    using Base::Base;
    // Per pixel L (weights x 16384), max(R, G, B) and trunc(min / max x 65535), side by side so a window
    // sample reads one place.
    uint16_t* lmq = nullptr;
    float* Rc = hdr_frame::tables().difference[0];
    // pow(|d| / 65535, bp), used for the brightness difference and the saturation difference
    // alike, as both are 16-bit codes.
    float* G1 = hdr_frame::tables().difference[1];
    float* Dn = hdr_frame::tables().value[0];
};

void satLigTable(TaskFuncParams t)
{
    SatLig& r = *static_cast<SatLig*>(t.shared);
    float* Rc = r.Rc + 65535;
    float* G1 = r.G1 + 65535;
    for (int i = t.first_row; i < t.end_row; ++i) {
        const float e = static_cast<float>(i) * kInv65535;
        Rc[i] = Rc[-i] = reciprocal(i);
        G1[i] = G1[-i] = std::pow(e, r.c.bp);
        // Includes the gain of 10 that precedes the clamp and the square root in encode.
        r.Dn[i] = dayNight(r.c.dn, e) * r.c.w * 10.0f;
    }
}

void satLigPre(TaskFuncParams t)
{
    SatLig& r = *static_cast<SatLig*>(t.shared);
    const hdr_frame::Lum lum(r.p, 16384.0f);
    for (int y = t.first_row; y < t.end_row; ++y)
        for (int x = 0; x < r.width; ++x) {
            const size_t i = r.at(x, y);
            const uint16_t* px = r.source + i * 3;
            const int M = std::max(px[0], std::max(px[1], px[2]));
            const int lo = std::min(px[0], std::min(px[1], px[2]));
            uint16_t* out = r.lmq + 3 * i;
            out[0] = static_cast<uint16_t>(lum(px));
            out[1] = static_cast<uint16_t>(M);
            // Grey gives 65535 and a pixel with an empty channel gives 0. For (40000, 20000,
            // 10000) the ratio is 0.25 and the stored value 16383. Black is tested first, as 0 / 0
            // has no value to store.
            out[2] = M > 0 ? static_cast<uint16_t>(static_cast<float>(lo) / static_cast<float>(M) * 65535.0f) : 0;
        }
}

void satLigMeasure(TaskFuncParams t)
{
    const SatLig& r = *static_cast<const SatLig*>(t.shared);
    const float* Rc = centred(r.Rc);
    const float* G1 = centred(r.G1);
    const uint16_t* lmq = r.lmq;
    // Sums of the pixel c (its L, M, Q): a sample s of weight K adds a = K Rc(dL) and a times the two
    // differences.
    struct Sums {
        float num = 0.0f, den = 0.0f;
    };
    auto add = [Rc, G1](Sums& sums, int Lc, int Mc, int Qc, float K, const uint16_t* s) {
        // The closeness in luminance alone sets the weight; differences in saturation and
        // brightness go into the measured value.
        const float a = K * Rc[Lc - s[0]];
        // G1 is symmetric, so the order of each subtraction does not matter.
        sums.num += a * (G1[s[2] - Qc] + G1[s[1] - Mc]);
        sums.den += a;
    };
    auto encode = [&r](int Lc, const Sums& sums) {
        // The clamp comes before the root, which needs a value that is not negative, and limits
        // the result to 1.
        return enc(std::sqrt(std::max(std::min(sums.num / sums.den * r.Dn[Lc], 1.0f), 0.0f)));
    };
    measureRows(
        r, t,
        OutOfLine{[&](int x, int y) {
            const uint16_t* c = lmq + 3 * r.at(x, y);
            const int Lc = c[0], Mc = c[1], Qc = c[2];
            Sums sums;
            // The stride of 3 makes s point at a sample's L, M and Q together. The lambda captures
            // the centre values by copy and only the sums by reference.
            r.win->forSamples<3>(lmq, x, y, r.width, r.height, r.c.s,
                                 [add, Lc, Mc, Qc, &sums](float K, const uint16_t* s) { add(sums, Lc, Mc, Qc, K, s); });
            return encode(Lc, sums);
        }},
        [&](int x, int y, const size_t* n) {
            const uint16_t* c = lmq + 3 * r.at(x, y);
            Sums sums;
            // The pixel itself differs from itself by nothing, so it adds to den alone and pulls
            // the result down. Its Rc is 1000, against about 91 for a neighbour whose luminance is
            // 655 codes away.
            sums.den = r.win->weightRow(0)[0] * Rc[0];
            const float K1 = r.win->weightRow(0)[1];
            for (int k = 0; k < 4; ++k)
                add(sums, c[0], c[1], c[2], K1, lmq + 3 * n[k]);
            return encode(c[0], sums);
        });
}

// ---- lumentropy: weighted local information of the mapped luminance

struct LumEntropy : Base {
    using Base::Base;
    uint16_t* m = nullptr;  // E[L], weights x 16384
    float* Rc = hdr_frame::tables().difference[0];
    float* Gt = hdr_frame::tables().difference[1];
    float* Ht = hdr_frame::tables().value[0];
    float* P2 = hdr_frame::tables().value[1];
    float* Dn = hdr_frame::tables().value[2];
    int* E = hdr_frame::tables().valueInt[0];
};

void lumEntropyTable(TaskFuncParams t)
{
    LumEntropy& r = *static_cast<LumEntropy*>(t.shared);
    float* Rc = r.Rc + 65535;
    float* Gt = r.Gt + 65535;
    for (int i = t.first_row; i < t.end_row; ++i) {
        const float e = static_cast<float>(i) * kInv65535;
        Rc[i] = Rc[-i] = reciprocal(i);
        // The tenth root rises steeply from zero: a difference of a single code already gives
        // about 0.33.
        Gt[i] = Gt[-i] = std::pow(e, 0.1f);
        // The 0.001 keeps the logarithm finite for black, whose entry is then 0.
        r.Ht[i] = -e * std::log2(0.999f * e + 0.001f);
        // Covers information values from 0 to 2 over the whole table, so entry i stands for 2i /
        // 65535.
        r.P2[i] = std::pow(2.0f * static_cast<float>(i) / 65535.0f, r.c.bp);
        r.Dn[i] = dayNight(r.c.dn, e) * r.c.w;
        r.E[i] = mapped(e, r.c.ex);
    }
}

void lumEntropyPre(TaskFuncParams t) { mappedPre(t, *static_cast<LumEntropy*>(t.shared)); }

void lumEntropyMeasure(TaskFuncParams t)
{
    const LumEntropy& r = *static_cast<const LumEntropy*>(t.shared);
    const float* Rc = centred(r.Rc);
    const float* Gt = centred(r.Gt);
    // dn as a code, so that it can be compared with mc directly. The wide limits leave a dn
    // outside 0..1 as it is.
    const float dnCode = static_cast<float>(MP_toInt(r.c.dn * 65535.0f, -1000000000, 1000000000));
    const uint16_t* m = r.m;
    const float* Ht = r.Ht;
    const float* P2 = r.P2;
    // Turns an information value into an index of P2: 1 gives 32767, and the cap at 2 gives 65535,
    // the last entry.
    auto information = [P2](float I) { return P2[static_cast<int>(std::min(I, 2.0f) * 32767.5f)]; };
    measureRows(
        r, t,
        OutOfLine{[&](int x, int y) {
            const int mc = m[r.at(x, y)];
            float num = 0.0f, den = 0.0f;
            // A sample's information is the entropy term of its own value plus a term for its
            // difference from the centre, weighted by the window and by closeness to the centre.
            auto sample = [Rc, Gt, Ht, information, mc, &num, &den](float K, const uint16_t* s) {
                const int d = mc - *s;
                const float w = K * Rc[d];
                num += w * information(Ht[*s] + Gt[d]);
                den += w;
            };
            r.win->forSamples(m, x, y, r.width, r.height, r.c.s, sample);
            // The same damping that the neighbour form takes from Dn, computed here from the code
            // of the centre.
            return enc((1.0f - std::fabs(dnCode - static_cast<float>(mc)) / 65535.0f) * num / den * r.c.w);
        }},
        [&](int x, int y, const size_t* n) {
            const int mc = r.m[r.at(x, y)];
            const float K0 = r.win->weightRow(0)[0] * Rc[0];
            const float K1 = r.win->weightRow(0)[1];
            // The centre's difference term Gt[0] is zero for d = 0, so its own entropy term is all
            // it contributes.
            float num = K0 * information(r.Ht[mc]);
            float den = K0;
            for (int k = 0; k < 4; ++k) {
                const int d = mc - r.m[n[k]];
                const float w = K1 * Rc[d];
                num += w * information(r.Ht[r.m[n[k]]] + Gt[d]);
                den += w;
            }
            return enc(r.Dn[mc] * num / den);
        });
}

// Both detail members differ only in the flag, which must be set before run() because the table
// pass already depends on it.
int detailDriver(int width, int height, unsigned short* source, unsigned short* destination, MP_Params* params,
                 bool colour)
{
    Detail r(params, width, height, source, destination);
    r.colour = colour;
    // One extra entry per row holds the leading zero, so the size cannot come from scratch(),
    // which counts whole pixels.
    r.prefix = static_cast<double*>(MP_GetBuffer(uint64_t(width > 0 ? width + 1 : 0) *
                                                 uint64_t(height > 0 ? height : 0) * sizeof(double)));
    if (!r.prefix)
        return MP_OUTOFMEMORY;
    return run(r, params, detailTable, detailPre, detailMeasure);
}

}  // namespace hdr_window

int MP_calcPixelHDRlinear(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                          MP_Params* params)
{
    using namespace hdr_window;
    Linear r(params, width, height, source, destination);
    r.lum = static_cast<uint16_t*>(scratch(width, height, sizeof(uint16_t)));
    if (!r.lum)
        return MP_OUTOFMEMORY;
    return run(r, params, linearTable, linearPre, linearMeasure);
}

int MP_calcPixelHDRdetail(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                          MP_Params* params)
{
    return hdr_window::detailDriver(width, height, source, destination, params, false);
}

int MP_calcPixelHDRrgbdetail(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                             MP_Params* params)
{
    return hdr_window::detailDriver(width, height, source, destination, params, true);
}

int MP_calcPixelHDRlumrgb(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                          MP_Params* params)
{
    using namespace hdr_window;
    LumRgb r(params, width, height, source, destination);
    // One block holds two planes of 32-bit values: the first width * height entries are Li and the
    // rest C.
    auto* block = static_cast<uint32_t*>(scratch(width, height, 2 * sizeof(uint32_t)));
    if (!block)
        return MP_OUTOFMEMORY;
    r.Li = reinterpret_cast<int32_t*>(block);
    r.C = reinterpret_cast<float*>(block + size_t(width) * height);
    return run(r, params, lumRgbTable, lumRgbPre, lumRgbMeasure);
}

int MP_calcPixelHDRloglinear(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                             MP_Params* params)
{
    using namespace hdr_window;
    // The one member that replaces the default smoothing of 1.99.
    LogLinear r(params, width, height, source, destination, 1.999f);
    r.pair = static_cast<float*>(scratch(width, height, 2 * sizeof(float)));
    if (!r.pair)
        return MP_OUTOFMEMORY;
    // Uninitialised until the table pass of run() fills it, and released below once the measure
    // pass no longer reads it.
    r.Qs = static_cast<float*>(std::malloc(kLogSteps * sizeof(float)));
    if (!r.Qs)
        return MP_OUTOFMEMORY;
    // The result is kept so that Qs is freed on failure as well as on success.
    const int result = run(r, params, logLinearTable, logLinearPre, logLinearMeasure);
    std::free(r.Qs);
    return result;
}

int MP_calcPixelHDRquadriclinear(int width, int height, unsigned short* source, unsigned short* destination, int,
                                 int, MP_Params* params)
{
    using namespace hdr_window;
    Quadric r(params, width, height, source, destination);
    r.m = static_cast<uint16_t*>(scratch(width, height, sizeof(uint16_t)));
    if (!r.m)
        return MP_OUTOFMEMORY;
    return run(r, params, quadricTable, quadricPre, quadricMeasure);
}

int MP_calcPixelHDRsatlig(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                          MP_Params* params)
{
    using namespace hdr_window;
    SatLig r(params, width, height, source, destination);
    // Three 16-bit values per pixel, in the interleaved layout that satLigPre writes and
    // forSamples<3> walks.
    auto* block = static_cast<uint16_t*>(scratch(width, height, 3 * sizeof(uint16_t)));
    if (!block)
        return MP_OUTOFMEMORY;
    r.lmq = block;
    return run(r, params, satLigTable, satLigPre, satLigMeasure);
}

int MP_calcPixelHDRlumentropy(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                              MP_Params* params)
{
    using namespace hdr_window;
    LumEntropy r(params, width, height, source, destination);
    // Only the mapped codes need scratch space; all lookup tables of this member come from
    // hdr_frame::tables().
    r.m = static_cast<uint16_t*>(scratch(width, height, sizeof(uint16_t)));
    if (!r.m)
        return MP_OUTOFMEMORY;
    return run(r, params, lumEntropyTable, lumEntropyPre, lumEntropyMeasure);
}
