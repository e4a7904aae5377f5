// Mandelbrot: replaces the image by a coloured rendering of the Mandelbrot set. Each pixel maps into
// the complex plane around a chosen centre and zoom; the escape-time iteration runs with cycle
// detection (points inside the set settle into a cycle long before the iteration limit) and the escape
// count becomes a colour through three triangle waves of different lengths, optionally averaged over an
// A x A grid of sub-pixel samples. The source only matters where a blend mode, a reduced opacity or local
// shapes mix the rendering with it.
//
// With AVX2 the samples of 24 neighbouring pixels start side by side, each lane in the plain loop's
// single-precision operations and with the same cycle-check schedule (which depends on the step alone), so
// the counts are the plain loop's; the colours are then summed pixel by pixel in the plain order. Once no
// more than a third of such a set is still going, its orbits move on to lanes of their own, each with its
// own schedule, and a lane whose orbit ends takes the next one: near the set's edge a few long orbits no
// longer hold 23 idle lanes with them. With AVX-512 two sets start together and all lanes run sixteen to a
// register; there the sets hand on once half their lanes have ended and the lanes of their own take new
// orbits once two of 32 wait, so fewer lanes idle (the state moves cost less than the idle steps did).
//
// A sample inside the set adds nothing to its pixel, whether its orbit is caught cycling or runs to the
// limit. Deep in the main cardioid every orbit settles slowly and runs a hundred steps or more before the
// cycle check sees it repeat, so a set of pixels whose samples all lie there is first tried in disc
// arithmetic: one disc that holds the single-precision orbits of all its samples, rounding included, is
// followed until it lies in a disc around the attracting fixed point that the iteration can never leave.
// Such pixels are black exactly as the plain loop makes them. An orbit that runs on past a few dozen steps
// in the cardioid or the bulb at -1 is given discs around its own attracting cycle that single-precision
// steps never leave; once it lies in one it is inside too, long before it would settle onto the cycle.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include "engine/core/blend.h"
#include "engine/core/codes.h"
#include "engine/core/params.h"
#include "engine/core/settings/calc.h"
#include "engine/core/shapes.h"
#include "engine/core/tasks.h"
#include "engine/core/vectorintrinsics.h"
#include "engine/ops/artwork/drivers.h"
#include "engine/ops/artwork/frame.h"

namespace mandelbrot {

constexpr int kGeometryControl = 9;
constexpr int kLayerControl = 8;
constexpr int kPasses = 8;

constexpr int kMaxIterations = 10000;
constexpr int kMaxAlias = 10;

// Working values of one run, single precision; workers only read them.
struct Band {
    int width;
    int height;
    const unsigned short* source;
    unsigned short* destination;
    int layerMethod;
    float opacity;         // 0..1
    MP_Params* params;
    int maxIterations;     // M
    int alias;             // A: sub-samples per axis
    float left;            // real part of the view's left edge, cx - hx
    float top;             // imaginary part of the view's top edge, cy - hy
    float pixelWidth;      // pw
    float pixelHeight;     // ph
    // Colour of an escape count n < M: the three triangle waves at t = n, each times its tint weight.
    // The waves have lengths T x S (red), S (green) and (2 - T) x S (blue) and the phase O.
    float colour[kMaxIterations][3];
};

Band band;

// Triangle wave of period 2: 1 at u = 0, 0 at u = 1, back to 1 at u = 2.
inline float wave(float u) { return u <= 1.0f ? 1.0f - u : u - 1.0f; }

// Escape count of c = (re, im): the number of steps until |z| reaches 2, at most maxIterations; an
// orbit that returns exactly (to 1e-8) to a reference point counts as inside and gives maxIterations + 1.
// The reference is renewed after 1, 2, 3, ... steps, so cycles of any length are caught once the window
// has grown past them.
inline int escapeCount(float re, float im, int maxIterations)
{
    float zx = 0.0f, zy = 0.0f, zx2 = 0.0f, zy2 = 0.0f;
    float refX = 1.0f, refY = 1.0f;
    int cycleLength = 1, step = 0, n = 0;
    while (n < maxIterations && zx2 + zy2 < 4.0f) {
        zy = 2.0f * zx * zy + im;
        zx = zx2 - zy2 + re;
        zx2 = zx * zx;
        zy2 = zy * zy;
        if (std::fabs(zx - refX) < 1e-8f && std::fabs(zy - refY) < 1e-8f)
            return maxIterations + 1;
        if (++step == cycleLength) {
            step = 0;
            ++cycleLength;
            refX = zx;
            refY = zy;
        }
        ++n;
    }
    return n;
}

// The imaginary part of sub-row i of pixel row y; the row that holds the real axis samples it exactly.
inline float sampleIm(const Band& b, int y, int i)
{
    const float step = 1.0f / static_cast<float>(b.alias);
    float im = (static_cast<float>(y) + static_cast<float>(i) * step) * b.pixelHeight + b.top;
    if (std::fabs(im) < b.pixelHeight * 0.5f)
        im = 0.0f;
    return im;
}

inline float sampleRe(const Band& b, int x, int j)
{
    const float step = 1.0f / static_cast<float>(b.alias);
    return (static_cast<float>(x) + static_cast<float>(j) * step) * b.pixelWidth + b.left;
}

// A sample whose single-precision orbit enters one of these discs never escapes: the disc around the
// attracting fixed point of the main cardioid, or the two discs around the attracting 2-cycle of the bulb at
// -1, each mapped by one step into the next (the fixed point's into itself), rounding included. Such a
// sample adds nothing to its pixel, as the plain loop finds at the limit or when it catches the cycle.
struct Trap {
    float x[2], y[2];
    float r2[2];  // squared radius, a little below the proven one; below 0 when there is no disc
};

constexpr Trap kNoTrap{{0.0f, 0.0f}, {0.0f, 0.0f}, {-1.0f, -1.0f}};

// Largest distance of one single-precision step z <- z^2 + c from the exact step while |z| <= m and the
// result lies within m2 of 0: the rounding of zx^2, zy^2, their difference and the sum with re gives at most
// 2^-24 (2|z|^2 + |zx'|), that of 2 zx zy and the sum with im 2^-24 (|z|^2 + |zy'|).
inline double stepError(double m, double m2)
{
    return 1.01 * 0x1p-24 * (3.0 * m * m + 1.5 * m2) + 1e-12;
}

// A point of the plane in double precision, with the few operations the traps need (std::complex's
// products guard against infinities that cannot occur here, at a cost).
struct Point {
    double x, y;
};

inline Point plus(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
inline Point square(Point a) { return {a.x * a.x - a.y * a.y, 2.0 * a.x * a.y}; }
inline double size(Point a) { return std::sqrt(a.x * a.x + a.y * a.y); }
inline Point toSingle(Point a) { return {static_cast<float>(a.x), static_cast<float>(a.y)}; }

// A square root of w; any rounding of it only moves the trap centres, which the proof then uses as they are.
inline Point root(Point w)
{
    const double r = size(w);
    const double re = std::sqrt(0.5 * (r + std::fabs(w.x)));
    if (!(re > 0.0))
        return {0.0, 0.0};
    const double other = w.y / (2.0 * re);
    return w.x >= 0.0 ? Point{re, other} : Point{std::fabs(other), std::copysign(re, w.y)};
}

// |a^2 + c - b|: how far one exact step from a lands from b.
inline double missOf(Point c, Point a, Point b)
{
    const Point to = plus(square(a), c);
    return size({to.x - b.x, to.y - b.y});
}

// True when the discs D(a1, r1) and D(a2, r2) take turns: every single-precision step of any c within
// `spread` of c from one lands in the other. |f(a + h) - a'| <= |a^2 + c - a'| + spread + 2 |a| r + r^2,
// plus the step's rounding. Given s1 = |a1|, s2 = |a2| and the misses miss2 = missOf(c, a1, a2) and
// miss1 = missOf(c, a2, a1), which do not depend on the radii, so the callers that try several radii
// take them once.
inline bool takeTurns(double spread, double s1, double miss2, double r1, double s2, double miss1, double r2)
{
    const double m1 = s1 + r1, m2 = s2 + r2;
    if (!(m1 < 1.99) || !(m2 < 1.99))
        return false;
    const double into2 = miss2 + spread + 1e-15 + stepError(m1, m2) + 2.0 * s1 * r1 + r1 * r1;
    const double into1 = miss1 + spread + 1e-15 + stepError(m2, m1) + 2.0 * s2 * r2 + r2 * r2;
    return into2 <= r2 && into1 <= r1;
}

inline float provenSquare(double r) { return static_cast<float>(r * r * (1.0 - 1e-5)); }

// The trap discs of every c within `spread` of c; none outside the cardioid and the bulb. The centres are
// the cycle points of c rounded to single precision, and the proof is made for those rounded centres.
Trap trapOf(Point c, double spread)
{
    Trap t = kNoTrap;
    const double x = c.x - 0.25, y = c.y, q = x * x + y * y;
    if (q * (q + x) < 0.25 * y * y) {
        // The fixed point a = (1 - sqrt(1 - 4c)) / 2 with multiplier 2a; D(a, r) maps into itself when
        // |a^2 + c - a| + spread + e + 2|a| r + r^2 <= r. The margin (1 - 2|a|) r - r^2 is widest at
        // r = (1 - 2|a|) / 2; a wider disc, towards the larger root, catches orbits sooner when it passes.
        const Point w = root({1.0 - 4.0 * c.x, -4.0 * c.y});
        const Point a = toSingle({0.5 * (1.0 - w.x), -0.5 * w.y});
        const double s = size(a);
        const double gap = 1.0 - 2.0 * s;
        double r = 0.5 * gap;
        if (!(r > 0.0))
            return t;
        const double miss = missOf(c, a, a);
        if (!takeTurns(spread, s, miss, r, s, miss, r))
            return t;
        const double need = miss + spread + stepError(1.0, 1.0);
        const double wider = 0.5 * (gap + 0.9 * std::sqrt(std::fmax(0.0, gap * gap - 4.4 * need)));
        if (takeTurns(spread, s, miss, wider, s, miss, wider))
            r = wider;
        t.x[0] = t.x[1] = static_cast<float>(a.x);
        t.y[0] = t.y[1] = static_cast<float>(a.y);
        t.r2[0] = t.r2[1] = provenSquare(r);
        return t;
    }
    if ((c.x + 1.0) * (c.x + 1.0) + y * y < 1.0 / 16.0) {
        // The 2-cycle: the roots of z^2 + z + c + 1, multiplier 4 a1 a2. With r2 = k r1, k = sqrt(|a1| / |a2|),
        // both steps shrink a radius by sqrt(4 |a1 a2|) to first order; the largest of a few shares of the
        // margin that passes is taken.
        const Point w = root({-3.0 - 4.0 * c.x, -4.0 * c.y});
        const Point a1 = toSingle({0.5 * (-1.0 + w.x), 0.5 * w.y});
        const Point a2 = toSingle({0.5 * (-1.0 - w.x), -0.5 * w.y});
        const double s1 = size(a1), s2 = size(a2);
        const double rho = std::sqrt(4.0 * s1 * s2);
        if (!(rho < 1.0) || !(s2 > 0.0))
            return t;
        const double k = std::sqrt(s1 / s2);
        const double miss2 = missOf(c, a1, a2), miss1 = missOf(c, a2, a1);
        for (double share = 0.5; share > 0.01; share *= 0.5) {
            const double r1 = share * (1.0 - rho) / std::fmax(1.0, k), r2 = k * r1;
            if (takeTurns(spread, s1, miss2, r1, s2, miss1, r2)) {
                t.x[0] = static_cast<float>(a1.x), t.y[0] = static_cast<float>(a1.y);
                t.x[1] = static_cast<float>(a2.x), t.y[1] = static_cast<float>(a2.y);
                t.r2[0] = provenSquare(r1), t.r2[1] = provenSquare(r2);
                break;
            }
        }
    }
    return t;
}

inline Trap trapOf(float re, float im) { return trapOf(Point{re, im}, 0.0); }

// Largest change one single-precision step z <- z^2 + c can make to the exact step while |z| < 2: four
// roundings of values below 6.5 in the real part, two in the imaginary part, 2^-24 each, rounded up.
constexpr double kStepError = 2e-6;
constexpr int kProofSteps = 64;

// True when no sample of pixels x .. x + lanes - 1 of row y can escape: all of them lie in the main cardioid
// or the bulb at -1, with trap discs (trapOf) that hold every sample's single-precision orbit once it enters.
//  - The samples' c lie in a rectangle (the sample positions grow with x and with the sub-row), held in the
//    disc C = D(c0, rc).
//  - Every single-precision orbit stays in the disc D(z_n, R_n): z_{n+1} = z_n^2 + c0 and
//    R_{n+1} = 2|z_n| R_n + R_n^2 + rc + e, with e the rounding of one step (kStepError).
//  - Once D(z_n, R_n) lies in a trap disc every orbit stays in the traps (|z| < 2), never escaping.
// The disc sums run in double precision; their own rounding is far below the margins taken.
bool settles(const Band& b, int x, int y, int lanes)
{
    const int a = b.alias;
    double reLo = sampleRe(b, x, 0), reHi = sampleRe(b, x + lanes - 1, a - 1);
    if (reLo > reHi)
        std::swap(reLo, reHi);
    double imLo = sampleIm(b, y, 0), imHi = imLo;
    for (int i = 1; i < a; ++i) {
        const double im = sampleIm(b, y, i);
        imLo = std::fmin(imLo, im);
        imHi = std::fmax(imHi, im);
    }
    const Point c0{0.5 * (reLo + reHi), 0.5 * (imLo + imHi)};
    const double rc = std::hypot(0.5 * (reHi - reLo), 0.5 * (imHi - imLo)) * (1.0 + 1e-9) + 1e-15;
    const Trap t = trapOf(c0, rc);
    if (!(t.r2[0] > 0.0f))
        return false;
    const double radius[2] = {std::sqrt(static_cast<double>(t.r2[0])), std::sqrt(static_cast<double>(t.r2[1]))};
    const double slack = rc + kStepError + 1e-12;
    Point z{0.0, 0.0};
    double spread = 0.0;
    for (int n = 0; n < kProofSteps; ++n) {
        for (int d = 0; d < 2; ++d)
            if (size({z.x - t.x[d], z.y - t.y[d]}) + spread <= radius[d] * (1.0 - 1e-9))
                return true;
        // A disc wider than the traps seldom shrinks back into one: such sets are left to the iteration.
        const double reach = size(z);
        if (reach + spread >= 1.99 || spread > std::fmax(radius[0], radius[1]))
            return false;
        spread = 2.0 * reach * spread + spread * spread + slack;
        z = plus(square(z), c0);
    }
    return false;
}

// Pixels whose sets are tried in disc arithmetic together, and the lanes of the vector iteration: kGroups
// sets of eight.
constexpr int kGroups = 3;
constexpr int kLanes = 8 * kGroups;

// A span: up to kSpanPixels pixels of a row whose samples, at most kSpanSamples, stream through the lanes.
constexpr int kSpanSamples = 16384;
constexpr int kSpanPixels = 2040;  // a multiple of kLanes
constexpr int kPixelProofAlias = 3;  // from A x A = 9 samples a pixel, a pixel is worth a proof of its own

inline int spanPixels(const Band& b) { return std::min(kSpanPixels, kSpanSamples / (b.alias * b.alias) / kLanes * kLanes); }

// The samples of a span's pixels in sets: kLanes pixels at a time (fewer in the last set), sub-sample by
// sub-sample (sub-rows outer, sub-columns inner). Sample k of the pixel at span position l counts into
// counts[l A^2 + k].
struct Samples {
    const Band& b;
    int x0, y;
    const int* pixels;  // span positions of the pixels to iterate
    int listed;         // their count
    int total;          // the samples' numbers: kLanes per set, sets of kLanes pixels times A^2
    int next = 0;
    int* counts;
};

void countsPlain(Samples& q)
{
    const Band& b = q.b;
    const int a = b.alias, per = a * a;
    for (int i = 0; i < q.listed; ++i)
        for (int k = 0; k < per; ++k) {
            const int l = q.pixels[i];
            q.counts[l * per + k] = escapeCount(sampleRe(b, q.x0 + l, k % a), sampleIm(b, q.y, k / a), b.maxIterations);
        }
}

#if MP_HAVE_VECTOR_KERNELS
// An orbit handed from the side-by-side start to a lane of its own: its sample, where its count goes, the
// plain loop's state after n steps (orbit, cycle reference, steps left until the reference is renewed, the
// current window) and its trap, once made.
struct Orbit {
    float re, im, zx, zy, refX, refY;
    int n, left, window, slot;
    bool trapped;  // the trap below has been made
    Trap trap;
};

// Samples start kLanes at a time on one shared schedule. Traps are made for the lanes still going after
// kTrapAfter steps and looked at every kBlock steps, when the set also hands its orbits on to lanes of their
// own once no more than a third of it is still going.
constexpr int kBlock = 8;
constexpr int kTrapAfter = 24;
constexpr int kTrapBudget = 256;  // a trap costs about as much as 30 steps of one lane: made only with more ahead
constexpr int kStartSets = 16;  // sets started at once, to have orbits for the lanes that wait

// The orbits handed on, waiting for a lane.
struct Waiting {
    Orbit orbits[kStartSets * kLanes];
    int count = 0, taken = 0;
};

// Whether single-precision z lies in one of trap t's discs.
inline bool inTrap(const Trap& t, float zx, float zy)
{
    bool held = false;
    for (int d = 0; d < 2; ++d) {
        const float dx = zx - t.x[d], dy = zy - t.y[d];
        held = held || dx * dx + dy * dy < t.r2[d];
    }
    return held;
}

// The traps of the lanes still going.
MP_TARGET_AVX2 __attribute__((noinline)) void makeTraps(const float* re, const float* im, const __m256* active,
                                                         float (*trapX)[kLanes], float (*trapY)[kLanes],
                                                         float (*trapR2)[kLanes])
{
    alignas(32) int going[kLanes];
    for (int g = 0; g < kGroups; ++g)
        _mm256_store_ps(reinterpret_cast<float*>(going + 8 * g), active[g]);
    for (int l = 0; l < kLanes; ++l) {
        const Trap t = going[l] ? trapOf(re[l], im[l]) : kNoTrap;
        for (int d = 0; d < 2; ++d)
            trapX[d][l] = t.x[d], trapY[d][l] = t.y[d], trapR2[d][l] = t.r2[d];
    }
}

// The lanes still going whose orbit lies in their trap leave as inside.
MP_TARGET_AVX2 __attribute__((noinline)) void catchTrapped(const __m256* zx, const __m256* zy, const float (*trapX)[kLanes],
                                                            const float (*trapY)[kLanes], const float (*trapR2)[kLanes],
                                                            __m256 inside, __m256* out, __m256* active)
{
    for (int g = 0; g < kGroups; ++g) {
        __m256 held = _mm256_setzero_ps();
        for (int d = 0; d < 2; ++d) {
            const __m256 dx = _mm256_sub_ps(zx[g], _mm256_load_ps(trapX[d] + 8 * g));
            const __m256 dy = _mm256_sub_ps(zy[g], _mm256_load_ps(trapY[d] + 8 * g));
            const __m256 d2 = _mm256_add_ps(_mm256_mul_ps(dx, dx), _mm256_mul_ps(dy, dy));
            held = _mm256_or_ps(held, _mm256_cmp_ps(d2, _mm256_load_ps(trapR2[d] + 8 * g), _CMP_LT_OQ));
        }
        const __m256 trapped = _mm256_and_ps(active[g], held);
        out[g] = _mm256_blendv_ps(out[g], inside, trapped);
        active[g] = _mm256_andnot_ps(trapped, active[g]);
    }
}

// The next kLanes samples of q side by side on the plain loop's schedule, as escapeCount runs them: a lane
// that escapes or is caught cycling writes its count, and so does one that reaches the limit or lies in its
// trap (as inside). The lanes still going when a third of them are left join the waiting orbits.
// The plain loop's cycle-check schedule after one more step: true when the reference is renewed, after 1,
// 2, 3, ... steps.
inline bool renewed(int& step, int& cycleLength)
{
    if (++step < cycleLength)
        return false;
    step = 0;
    ++cycleLength;
    return true;
}

// The samples of set q.next / kLanes into re, im and slot (kLanes lanes, those past the set's pixels with re 0):
// sub-sample k of up to kLanes listed pixels, as sampleRe and sampleIm place it. Returns the set's lanes.
MP_TARGET_AVX2 int takeSet(Samples& q, float* re, float* im, int* slot)
{
    const int a = q.b.alias, per = a * a;
    const int set = q.next / kLanes, first = set / per * kLanes, k = set % per;
    const int lanes = std::min(kLanes, q.listed - first);
    q.next += kLanes;
    const float im0 = sampleIm(q.b, q.y, k / a);
    const float shift = static_cast<float>(k % a) * (1.0f / static_cast<float>(a));
    for (int g = 0; g < kGroups; ++g) {
        const __m256i lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
        const __m256i live = _mm256_cmpgt_epi32(_mm256_set1_epi32(lanes - 8 * g), lane);
        const __m256i pixel = _mm256_maskload_epi32(q.pixels + first + 8 * g, live);
        const __m256 x = _mm256_cvtepi32_ps(_mm256_add_epi32(pixel, _mm256_set1_epi32(q.x0)));
        const __m256 r = _mm256_add_ps(_mm256_mul_ps(_mm256_add_ps(x, _mm256_set1_ps(shift)),
                                                     _mm256_set1_ps(q.b.pixelWidth)),
                                       _mm256_set1_ps(q.b.left));
        _mm256_store_ps(re + 8 * g, _mm256_and_ps(r, _mm256_castsi256_ps(live)));
        _mm256_store_ps(im + 8 * g, _mm256_set1_ps(im0));
        _mm256_store_si256(reinterpret_cast<__m256i*>(slot + 8 * g),
                           _mm256_add_epi32(_mm256_mullo_epi32(pixel, _mm256_set1_epi32(per)), _mm256_set1_epi32(k)));
    }
    return lanes;
}

// The end of the first steps of a lane that stopped at the top of step n (n steps done), on the shared
// schedule `left` and `window`: its count when it has left or reached the limit, else its orbit, handed on
// with its trap when one was made.
inline void handOn(Samples& q, Waiting& w, bool going, int result, int n, int left, int window, float re, float im,
                   const float* held, int slot, const Trap* trap)
{
    if (!going || n >= q.b.maxIterations) {
        q.counts[slot] = result;
        return;
    }
    Orbit& o = w.orbits[w.count++];
    o = Orbit{re, im, held[0], held[1], held[2], held[3], n, left, window, slot, trap != nullptr, {}};
    if (trap)
        o.trap = *trap;
}

MP_TARGET_AVX2 void startSet(Samples& q, Waiting& w)
{
    constexpr int G = kGroups;
    const int m = q.b.maxIterations;
    alignas(32) float re[kLanes], im[kLanes];
    alignas(32) float trapX[2][kLanes], trapY[2][kLanes], trapR2[2][kLanes];
    alignas(32) int slot[kLanes], result[kLanes], going[kLanes];
    const int lanes = takeSet(q, re, im, slot);
    const float im0 = im[0];
    const __m256 four = _mm256_set1_ps(4.0f), tiny = _mm256_set1_ps(1e-8f);
    const __m256 absMask = _mm256_castsi256_ps(_mm256_set1_epi32(0x7fffffff));
    const __m256 inside = _mm256_castsi256_ps(_mm256_set1_epi32(m + 1));
    const __m256 vim = _mm256_set1_ps(im0);
    __m256 zx[G], zy[G], zx2[G], zy2[G], refX[G], refY[G], vre[G];  // zx2, zy2: the squares of this step
    __m256 out[G], active[G];
    for (int g = 0; g < G; ++g) {
        zx[g] = zy[g] = _mm256_setzero_ps();
        refX[g] = refY[g] = _mm256_set1_ps(1.0f);
        vre[g] = _mm256_load_ps(re + 8 * g);
        out[g] = _mm256_castsi256_ps(_mm256_set1_epi32(m));  // the lanes still going at the limit
        active[g] = _mm256_castsi256_ps(
            _mm256_cmpgt_epi32(_mm256_set1_epi32(lanes - 8 * g), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7)));
    }
    bool traps = false;
    int cycleLength = 1, step = 0, n = 0;
    for (; n < m; ++n) {
        const __m256 count = _mm256_castsi256_ps(_mm256_set1_epi32(n));
        __m256 any = _mm256_setzero_ps();
        for (int g = 0; g < G; ++g) {
            zx2[g] = _mm256_mul_ps(zx[g], zx[g]);
            zy2[g] = _mm256_mul_ps(zy[g], zy[g]);
            const __m256 escaped =
                _mm256_and_ps(active[g], _mm256_cmp_ps(_mm256_add_ps(zx2[g], zy2[g]), four, _CMP_NLT_UQ));
            out[g] = _mm256_blendv_ps(out[g], count, escaped);
            active[g] = _mm256_andnot_ps(escaped, active[g]);
            any = _mm256_or_ps(any, active[g]);
        }
        if (_mm256_testz_ps(any, any))
            break;
        if (n % kBlock == 0) {
            int running = 0;
            for (int g = 0; g < G; ++g)
                running += __builtin_popcount(_mm256_movemask_ps(active[g]));
            if (n >= kTrapAfter && m - n >= kTrapBudget) {
                if (!traps)
                    makeTraps(re, im, active, trapX, trapY, trapR2);
                traps = true;
                catchTrapped(zx, zy, trapX, trapY, trapR2, inside, out, active);
            }
            if (n > 0 && 3 * running <= kLanes)
                break;
        }
        for (int g = 0; g < G; ++g) {
            zy[g] = _mm256_add_ps(_mm256_mul_ps(_mm256_add_ps(zx[g], zx[g]), zy[g]), vim);
            zx[g] = _mm256_add_ps(_mm256_sub_ps(zx2[g], zy2[g]), vre[g]);
            const __m256 apart = _mm256_max_ps(_mm256_and_ps(_mm256_sub_ps(zx[g], refX[g]), absMask),
                                               _mm256_and_ps(_mm256_sub_ps(zy[g], refY[g]), absMask));
            const __m256 cycled = _mm256_and_ps(active[g], _mm256_cmp_ps(apart, tiny, _CMP_LT_OQ));
            out[g] = _mm256_blendv_ps(out[g], inside, cycled);
            active[g] = _mm256_andnot_ps(cycled, active[g]);
        }
        if (renewed(step, cycleLength))
            for (int g = 0; g < G; ++g)
                refX[g] = zx[g], refY[g] = zy[g];
    }
    alignas(32) float held[4][kLanes];
    for (int g = 0; g < G; ++g) {
        _mm256_store_ps(reinterpret_cast<float*>(result + 8 * g), out[g]);
        _mm256_store_ps(reinterpret_cast<float*>(going + 8 * g), active[g]);
        _mm256_store_ps(held[0] + 8 * g, zx[g]), _mm256_store_ps(held[1] + 8 * g, zy[g]);
        _mm256_store_ps(held[2] + 8 * g, refX[g]), _mm256_store_ps(held[3] + 8 * g, refY[g]);
    }
    for (int l = 0; l < lanes; ++l) {
        const float lane[4] = {held[0][l], held[1][l], held[2][l], held[3][l]};
        const Trap t{{trapX[0][l], trapX[1][l]}, {trapY[0][l], trapY[1][l]}, {trapR2[0][l], trapR2[1][l]}};
        handOn(q, w, going[l] != 0, result[l], n, cycleLength - step, cycleLength, re[l], im[l], lane, slot[l],
               traps ? &t : nullptr);
    }
}

// max(|a|, |b|) lane by lane, for the cycle check. Where a lane's orbit still runs both are finite, so this is
// the plain loop's comparison; a NaN in a lane that has ended gives whatever, and that lane is masked off.
MP_TARGET_AVX512 inline __attribute__((always_inline)) __m512 largerMagnitude(__m512 a, __m512 b)
{
    return _mm512_range_ps(a, b, 0x0B);  // the larger magnitude, sign cleared
}

// startSet for two sets at once, sixteen lanes to a register: both start at step 0, so they share the
// schedule, and they hand their orbits on together once no more than half of their lanes are going.
MP_TARGET_AVX512 void startSets(Samples& q, Waiting& w)
{
    constexpr int L = 2 * kLanes, G = L / 16;
    const int m = q.b.maxIterations;
    alignas(64) float re[L], im[L], trapX[2][L], trapY[2][L], trapR2[2][L], held[4][L];
    alignas(64) int slot[L], result[L], going[L];
    int lanes[2] = {takeSet(q, re, im, slot), 0};
    if (q.next < q.total)
        lanes[1] = takeSet(q, re + kLanes, im + kLanes, slot + kLanes);
    alignas(64) int live[L];
    for (int l = 0; l < L; ++l)
        live[l] = l % kLanes < lanes[l / kLanes] ? -1 : 0;
    const __m512 four = _mm512_set1_ps(4.0f), tiny = _mm512_set1_ps(1e-8f);
    const __m512i inside = _mm512_set1_epi32(m + 1);
    __m512 zx[G], zy[G], zx2[G], zy2[G], refX[G], refY[G], vre[G], vim[G];
    __m512i out[G];
    __mmask16 active[G];
    for (int g = 0; g < G; ++g) {
        zx[g] = zy[g] = _mm512_setzero_ps();
        refX[g] = refY[g] = _mm512_set1_ps(1.0f);
        vre[g] = _mm512_load_ps(re + 16 * g), vim[g] = _mm512_load_ps(im + 16 * g);
        out[g] = _mm512_set1_epi32(m);  // the lanes still going at the limit
        active[g] = _mm512_cmpneq_epi32_mask(_mm512_load_si512(live + 16 * g), _mm512_setzero_si512());
    }
    bool traps = false;
    int cycleLength = 1, step = 0, n = 0;
    for (; n < m; ++n) {
        const __m512i count = _mm512_set1_epi32(n);
        int running = 0;
        for (int g = 0; g < G; ++g) {
            zx2[g] = _mm512_mul_ps(zx[g], zx[g]);
            zy2[g] = _mm512_mul_ps(zy[g], zy[g]);
            const __mmask16 escaped = _mm512_mask_cmp_ps_mask(active[g], _mm512_add_ps(zx2[g], zy2[g]), four, _CMP_NLT_UQ);
            out[g] = _mm512_mask_mov_epi32(out[g], escaped, count);
            active[g] = _kandn_mask16(escaped, active[g]);
            running |= active[g];
        }
        if (running == 0)
            break;
        if (n % kBlock == 0) {
            running = 0;
            for (int g = 0; g < G; ++g)
                running += __builtin_popcount(static_cast<unsigned>(active[g]));
            if (n >= kTrapAfter && m - n >= kTrapBudget) {
                if (!traps) {
                    for (int g = 0; g < G; ++g)
                        _mm512_store_si512(going + 16 * g, _mm512_maskz_mov_epi32(active[g], _mm512_set1_epi32(-1)));
                    for (int l = 0; l < L; ++l) {
                        const Trap t = going[l] ? trapOf(re[l], im[l]) : kNoTrap;
                        for (int d = 0; d < 2; ++d)
                            trapX[d][l] = t.x[d], trapY[d][l] = t.y[d], trapR2[d][l] = t.r2[d];
                    }
                    traps = true;
                }
                for (int g = 0; g < G; ++g) {
                    __mmask16 caught = 0;
                    for (int d = 0; d < 2; ++d) {
                        const __m512 dx = _mm512_sub_ps(zx[g], _mm512_load_ps(trapX[d] + 16 * g));
                        const __m512 dy = _mm512_sub_ps(zy[g], _mm512_load_ps(trapY[d] + 16 * g));
                        const __m512 d2 = _mm512_add_ps(_mm512_mul_ps(dx, dx), _mm512_mul_ps(dy, dy));
                        caught |= _mm512_mask_cmp_ps_mask(active[g], d2, _mm512_load_ps(trapR2[d] + 16 * g), _CMP_LT_OQ);
                    }
                    out[g] = _mm512_mask_mov_epi32(out[g], caught, inside);
                    active[g] = _kandn_mask16(caught, active[g]);
                }
            }
            if (n > 0 && 2 * running <= L)
                break;
        }
        for (int g = 0; g < G; ++g) {
            zy[g] = _mm512_add_ps(_mm512_mul_ps(_mm512_add_ps(zx[g], zx[g]), zy[g]), vim[g]);
            zx[g] = _mm512_add_ps(_mm512_sub_ps(zx2[g], zy2[g]), vre[g]);
            const __m512 apart = largerMagnitude(_mm512_sub_ps(zx[g], refX[g]), _mm512_sub_ps(zy[g], refY[g]));
            const __mmask16 cycled = _mm512_mask_cmp_ps_mask(active[g], apart, tiny, _CMP_LT_OQ);
            out[g] = _mm512_mask_mov_epi32(out[g], cycled, inside);
            active[g] = _kandn_mask16(cycled, active[g]);
        }
        if (renewed(step, cycleLength))
            for (int g = 0; g < G; ++g)
                refX[g] = zx[g], refY[g] = zy[g];
    }
    for (int g = 0; g < G; ++g) {
        _mm512_store_si512(result + 16 * g, out[g]);
        _mm512_store_si512(going + 16 * g, _mm512_maskz_mov_epi32(active[g], _mm512_set1_epi32(-1)));
        _mm512_store_ps(held[0] + 16 * g, zx[g]), _mm512_store_ps(held[1] + 16 * g, zy[g]);
        _mm512_store_ps(held[2] + 16 * g, refX[g]), _mm512_store_ps(held[3] + 16 * g, refY[g]);
    }
    for (int l = 0; l < L; ++l) {
        if (!live[l])
            continue;
        const float lane[4] = {held[0][l], held[1][l], held[2][l], held[3][l]};
        const Trap t{{trapX[0][l], trapX[1][l]}, {trapY[0][l], trapY[1][l]}, {trapR2[0][l], trapR2[1][l]}};
        handOn(q, w, going[l] != 0, result[l], n, cycleLength - step, cycleLength, re[l], im[l], lane, slot[l],
               traps ? &t : nullptr);
    }
}

// Orbits on lanes of their own run in two sets of eight with AVX2 (the state of more does not fit its
// registers) and in two sets of sixteen with AVX-512.
constexpr int kOwnGroups = 2;
constexpr int kOwnLanes = 8 * kOwnGroups;
constexpr int kWideLanes = 32;

// The lanes' iteration state between rounds of refilling, lane by lane as in Orbit, and whether the lane
// still runs.
struct alignas(64) LaneState {
    float re[kWideLanes], im[kWideLanes], zx[kWideLanes], zy[kWideLanes], refX[kWideLanes], refY[kWideLanes];
    int n[kWideLanes], left[kWideLanes], window[kWideLanes], active[kWideLanes], slot[kWideLanes];
    float trapX[2][kWideLanes], trapY[2][kWideLanes], trapR2[2][kWideLanes];
};

// Lane l takes the next waiting orbit, or is left idle when none is left. An orbit that lies in its trap
// already is counted as inside at once.
void takeSample(Samples& q, Waiting& w, LaneState& s, int l)
{
    s.active[l] = 0;
    s.slot[l] = -1;
    for (;;) {
        if (w.taken == w.count) {
            w.taken = w.count = 0;
            const bool wide = MP_VectorLevelNow() >= MP_VECTOR_AVX512;
            for (int i = 0; i < kStartSets && q.next < q.total; i += wide ? 2 : 1)
                wide ? startSets(q, w) : startSet(q, w);
            // Sets whose orbits all ended side by side hand nothing on: start more while samples are left.
            if (w.count == 0) {
                if (q.next < q.total)
                    continue;
                return;
            }
        }
        const Orbit& o = w.orbits[w.taken++];
        const Trap t = o.trapped ? o.trap
                       : q.b.maxIterations - o.n >= kTrapBudget ? trapOf(o.re, o.im)
                                                                : kNoTrap;
        if (inTrap(t, o.zx, o.zy)) {
            q.counts[o.slot] = q.b.maxIterations + 1;
            continue;
        }
        s.re[l] = o.re, s.im[l] = o.im;
        s.zx[l] = o.zx, s.zy[l] = o.zy;
        s.refX[l] = o.refX, s.refY[l] = o.refY;
        s.n[l] = o.n, s.left[l] = o.left, s.window[l] = o.window;
        s.active[l] = -1;
        s.slot[l] = o.slot;
        for (int d = 0; d < 2; ++d)
            s.trapX[d][l] = t.x[d], s.trapY[d][l] = t.y[d], s.trapR2[d][l] = t.r2[d];
        return;
    }
}

// Fills lanes 0 .. lanes - 1; false when no orbit is left for any.
bool startLanes(Samples& q, Waiting& w, LaneState& s, int lanes)
{
    w.count = w.taken = 0;
    bool started = false;
    for (int l = 0; l < lanes; ++l) {
        takeSample(q, w, s, l);
        started = started || s.active[l];
    }
    return started;
}

// Whether the lanes stop for a refill: when none runs, or when `waiting` of them wait and orbits are left.
inline bool refillDue(const Samples& q, const Waiting& w, int running, int lanes, int waiting)
{
    return running == 0 || ((q.next < q.total || w.taken < w.count) && running <= lanes - waiting);
}

// The counts of the lanes that have left, and the next orbits for them; false when no lane runs any more.
bool refillLanes(Samples& q, Waiting& w, LaneState& s, int lanes)
{
    bool any = false;
    for (int l = 0; l < lanes; ++l) {
        if (!s.active[l]) {
            if (s.slot[l] >= 0)
                q.counts[s.slot[l]] = s.n[l];
            takeSample(q, w, s, l);
        }
        any = any || s.active[l];
    }
    return any;
}

// escapeCount for every sample of q, kOwnLanes at a time: each lane follows the plain loop's single-precision
// steps and its cycle check on its own schedule, and leaves with the plain loop's count, or with a count at
// or above the limit when the plain loop's is (the limit is looked at every kBlock steps, and a lane whose
// orbit lies in its trap leaves then as inside). A lane that has left takes the next sample once a third of
// the lanes wait, so long orbits do not hold the others up.

MP_TARGET_AVX2 void countsVector(Samples& q)
{
    constexpr int G = kOwnGroups;
    LaneState s;
    static thread_local Waiting waiting;
    Waiting& w = waiting;
    if (!startLanes(q, w, s, kOwnLanes))
        return;
    const __m256 four = _mm256_set1_ps(4.0f), tiny = _mm256_set1_ps(1e-8f);
    const __m256 absMask = _mm256_castsi256_ps(_mm256_set1_epi32(0x7fffffff));
    const __m256i inside = _mm256_set1_epi32(q.b.maxIterations + 1);
    const __m256i lastBelow = _mm256_set1_epi32(q.b.maxIterations - 1);
    const __m256i zero = _mm256_setzero_si256();
    for (;;) {
        __m256 re[G], im[G], zx[G], zy[G], refX[G], refY[G];
        __m256i n[G], left[G], window[G], active[G];
        for (int g = 0; g < G; ++g) {
            const int o = 8 * g;
            re[g] = _mm256_load_ps(s.re + o), im[g] = _mm256_load_ps(s.im + o), zx[g] = _mm256_load_ps(s.zx + o), zy[g] = _mm256_load_ps(s.zy + o);
            refX[g] = _mm256_load_ps(s.refX + o), refY[g] = _mm256_load_ps(s.refY + o);
            n[g] = _mm256_load_si256(reinterpret_cast<const __m256i*>(s.n + o)), left[g] = _mm256_load_si256(reinterpret_cast<const __m256i*>(s.left + o)), window[g] = _mm256_load_si256(reinterpret_cast<const __m256i*>(s.window + o));
            active[g] = _mm256_load_si256(reinterpret_cast<const __m256i*>(s.active + o));
        }
        int running;
        for (;;) {
            for (int k = 0; k < kBlock; ++k)
                for (int g = 0; g < G; ++g) {
                    const __m256 zx2 = _mm256_mul_ps(zx[g], zx[g]), zy2 = _mm256_mul_ps(zy[g], zy[g]);
                    // The plain loop's test zx2 + zy2 < 4, negated: the lane leaves with its count.
                    const __m256 escaped = _mm256_cmp_ps(_mm256_add_ps(zx2, zy2), four, _CMP_NLT_UQ);
                    active[g] = _mm256_andnot_si256(_mm256_castps_si256(escaped), active[g]);
                    zy[g] = _mm256_add_ps(_mm256_mul_ps(_mm256_add_ps(zx[g], zx[g]), zy[g]), im[g]);
                    zx[g] = _mm256_add_ps(_mm256_sub_ps(zx2, zy2), re[g]);
                    // |zx - refX| < 1e-8 and |zy - refY| < 1e-8: for a running lane both are finite.
                    const __m256 apart = _mm256_max_ps(_mm256_and_ps(_mm256_sub_ps(zx[g], refX[g]), absMask),
                                                       _mm256_and_ps(_mm256_sub_ps(zy[g], refY[g]), absMask));
                    const __m256i cycled =
                        _mm256_and_si256(active[g], _mm256_castps_si256(_mm256_cmp_ps(apart, tiny, _CMP_LT_OQ)));
                    n[g] = _mm256_blendv_epi8(n[g], inside, cycled);
                    active[g] = _mm256_andnot_si256(cycled, active[g]);
                    // The schedule: after `window` steps the reference is renewed and the window grows by one.
                    left[g] = _mm256_add_epi32(left[g], active[g]);
                    const __m256i renew = _mm256_and_si256(active[g], _mm256_cmpeq_epi32(left[g], zero));
                    refX[g] = _mm256_blendv_ps(refX[g], zx[g], _mm256_castsi256_ps(renew));
                    refY[g] = _mm256_blendv_ps(refY[g], zy[g], _mm256_castsi256_ps(renew));
                    window[g] = _mm256_sub_epi32(window[g], renew);
                    left[g] = _mm256_blendv_epi8(left[g], window[g], renew);
                    n[g] = _mm256_sub_epi32(n[g], active[g]);
                }
            running = 0;
            for (int g = 0; g < G; ++g) {
                const int o = 8 * g;
                __m256 held = _mm256_setzero_ps();
                for (int d = 0; d < 2; ++d) {
                    const __m256 dx = _mm256_sub_ps(zx[g], _mm256_load_ps(s.trapX[d] + o));
                    const __m256 dy = _mm256_sub_ps(zy[g], _mm256_load_ps(s.trapY[d] + o));
                    const __m256 d2 = _mm256_add_ps(_mm256_mul_ps(dx, dx), _mm256_mul_ps(dy, dy));
                    held = _mm256_or_ps(held, _mm256_cmp_ps(d2, _mm256_load_ps(s.trapR2[d] + o), _CMP_LT_OQ));
                }
                const __m256i trapped = _mm256_and_si256(active[g], _mm256_castps_si256(held));
                n[g] = _mm256_blendv_epi8(n[g], inside, trapped);
                active[g] = _mm256_andnot_si256(trapped, active[g]);
                active[g] = _mm256_andnot_si256(_mm256_cmpgt_epi32(n[g], lastBelow), active[g]);
                running += __builtin_popcount(_mm256_movemask_ps(_mm256_castsi256_ps(active[g])));
            }
            if (refillDue(q, w, running, kOwnLanes, kOwnLanes / 3))
                break;
        }
        for (int g = 0; g < G; ++g) {
            const int o = 8 * g;
            _mm256_store_ps(s.zx + o, zx[g]), _mm256_store_ps(s.zy + o, zy[g]);
            _mm256_store_ps(s.refX + o, refX[g]), _mm256_store_ps(s.refY + o, refY[g]);
            _mm256_store_si256(reinterpret_cast<__m256i*>(s.n + o), n[g]);
            _mm256_store_si256(reinterpret_cast<__m256i*>(s.left + o), left[g]);
            _mm256_store_si256(reinterpret_cast<__m256i*>(s.window + o), window[g]);
            _mm256_store_si256(reinterpret_cast<__m256i*>(s.active + o), active[g]);
        }
        if (!refillLanes(q, w, s, kOwnLanes))
            return;
    }
}

// countsVector with sixteen lanes to a register, in two sets: the masks live in mask registers and the whole
// state in vector registers.
MP_TARGET_AVX512 void countsWide(Samples& q)
{
    constexpr int G = kWideLanes / 16;
    LaneState s;
    static thread_local Waiting waiting;
    Waiting& w = waiting;
    if (!startLanes(q, w, s, kWideLanes))
        return;
    const __m512 four = _mm512_set1_ps(4.0f), tiny = _mm512_set1_ps(1e-8f);
    const __m512i inside = _mm512_set1_epi32(q.b.maxIterations + 1);
    const __m512i lastBelow = _mm512_set1_epi32(q.b.maxIterations - 1);
    const __m512i zero = _mm512_setzero_si512(), one = _mm512_set1_epi32(1);
    for (;;) {
        __m512 re[G], im[G], zx[G], zy[G], refX[G], refY[G];
        __m512i n[G], left[G], window[G];
        __mmask16 active[G];
        for (int g = 0; g < G; ++g) {
            const int o = 16 * g;
            re[g] = _mm512_load_ps(s.re + o), im[g] = _mm512_load_ps(s.im + o);
            zx[g] = _mm512_load_ps(s.zx + o), zy[g] = _mm512_load_ps(s.zy + o);
            refX[g] = _mm512_load_ps(s.refX + o), refY[g] = _mm512_load_ps(s.refY + o);
            n[g] = _mm512_load_si512(s.n + o), left[g] = _mm512_load_si512(s.left + o);
            window[g] = _mm512_load_si512(s.window + o);
            active[g] = _mm512_cmpneq_epi32_mask(_mm512_load_si512(s.active + o), zero);
        }
        int running;
        for (;;) {
            for (int k = 0; k < kBlock; ++k)
                for (int g = 0; g < G; ++g) {
                    const __m512 zx2 = _mm512_mul_ps(zx[g], zx[g]), zy2 = _mm512_mul_ps(zy[g], zy[g]);
                    active[g] = _mm512_mask_cmp_ps_mask(active[g], _mm512_add_ps(zx2, zy2), four, _CMP_LT_OQ);
                    zy[g] = _mm512_add_ps(_mm512_mul_ps(_mm512_add_ps(zx[g], zx[g]), zy[g]), im[g]);
                    zx[g] = _mm512_add_ps(_mm512_sub_ps(zx2, zy2), re[g]);
                    const __m512 apart =
                        largerMagnitude(_mm512_sub_ps(zx[g], refX[g]), _mm512_sub_ps(zy[g], refY[g]));
                    const __mmask16 cycled = _mm512_mask_cmp_ps_mask(active[g], apart, tiny, _CMP_LT_OQ);
                    n[g] = _mm512_mask_mov_epi32(n[g], cycled, inside);
                    active[g] = _kandn_mask16(cycled, active[g]);
                    left[g] = _mm512_mask_sub_epi32(left[g], active[g], left[g], one);
                    const __mmask16 renew = _mm512_mask_cmpeq_epi32_mask(active[g], left[g], zero);
                    refX[g] = _mm512_mask_mov_ps(refX[g], renew, zx[g]);
                    refY[g] = _mm512_mask_mov_ps(refY[g], renew, zy[g]);
                    window[g] = _mm512_mask_add_epi32(window[g], renew, window[g], one);
                    left[g] = _mm512_mask_mov_epi32(left[g], renew, window[g]);
                    n[g] = _mm512_mask_add_epi32(n[g], active[g], n[g], one);
                }
            running = 0;
            for (int g = 0; g < G; ++g) {
                const int o = 16 * g;
                __mmask16 held = 0;
                for (int d = 0; d < 2; ++d) {
                    const __m512 dx = _mm512_sub_ps(zx[g], _mm512_load_ps(s.trapX[d] + o));
                    const __m512 dy = _mm512_sub_ps(zy[g], _mm512_load_ps(s.trapY[d] + o));
                    const __m512 d2 = _mm512_add_ps(_mm512_mul_ps(dx, dx), _mm512_mul_ps(dy, dy));
                    held |= _mm512_mask_cmp_ps_mask(active[g], d2, _mm512_load_ps(s.trapR2[d] + o), _CMP_LT_OQ);
                }
                n[g] = _mm512_mask_mov_epi32(n[g], held, inside);
                active[g] = _kandn_mask16(held, active[g]);
                active[g] = _kandn_mask16(_mm512_cmpgt_epi32_mask(n[g], lastBelow), active[g]);
                running += __builtin_popcount(static_cast<unsigned>(active[g]));
            }
            if (refillDue(q, w, running, kWideLanes, 2))
                break;
        }
        for (int g = 0; g < G; ++g) {
            const int o = 16 * g;
            _mm512_store_ps(s.zx + o, zx[g]), _mm512_store_ps(s.zy + o, zy[g]);
            _mm512_store_ps(s.refX + o, refX[g]), _mm512_store_ps(s.refY + o, refY[g]);
            _mm512_store_si512(s.n + o, n[g]);
            _mm512_store_si512(s.left + o, left[g]);
            _mm512_store_si512(s.window + o, window[g]);
            _mm512_store_si512(s.active + o, _mm512_maskz_mov_epi32(active[g], _mm512_set1_epi32(-1)));
        }
        if (!refillLanes(q, w, s, kWideLanes))
            return;
    }
}
#endif

// Effect colours of the pixels x0 .. x0 + count - 1 of row y (count at most spanPixels), 0..1 per channel:
// the mean colour of each pixel's A x A samples (sub-rows outer, sub-columns inner), samples inside the set
// counting black. Only the pixels marked in `wanted` (all when it is null) are computed.
void effects(const Band& b, int x0, int y, int count, const bool* wanted, float (*rgb)[3])
{
    int pixels[kSpanPixels];
    int listed = 0;
    for (int g0 = 0; g0 < count; g0 += kLanes) {
        const int lanes = std::min(kLanes, count - g0);
        // A set that cannot be proven as a whole may still hold pixels that can, each with A x A samples.
        const bool black = settles(b, x0 + g0, y, lanes);
        for (int l = g0; l < g0 + lanes; ++l) {
            rgb[l][0] = rgb[l][1] = rgb[l][2] = 0.0f;
            if (!black && (!wanted || wanted[l]) && !(b.alias >= kPixelProofAlias && settles(b, x0 + l, y, 1)))
                pixels[listed++] = l;
        }
    }
    if (listed == 0)
        return;
    const int a = b.alias, per = a * a;
    int counts[kSpanSamples];
    Samples q{b, x0, y, pixels, listed, (listed + kLanes - 1) / kLanes * per * kLanes, 0, counts};
#if MP_HAVE_VECTOR_KERNELS
    if (MP_VectorLevelNow() >= MP_VECTOR_AVX512)
        countsWide(q);
    else if (MP_VectorLevelNow() != MP_VECTOR_PLAIN)
        countsVector(q);
    else
#endif
        countsPlain(q);
    const float samples = static_cast<float>(per);
    for (int i = 0; i < listed; ++i) {
        const int l = pixels[i];
        const int* n = counts + l * per;
        float sr = 0.0f, sg = 0.0f, sb = 0.0f;
        for (int k = 0; k < per; ++k) {
            if (n[k] >= b.maxIterations)
                continue;
            sr += b.colour[n[k]][0];
            sg += b.colour[n[k]][1];
            sb += b.colour[n[k]][2];
        }
        rgb[l][0] = sr / samples;
        rgb[l][1] = sg / samples;
        rgb[l][2] = sb / samples;
    }
}

void directBand(TaskFuncParams t)
{
    const Band& b = *static_cast<const Band*>(t.shared);
    const int span = spanPixels(b);
    float e[kSpanPixels][3];
    for (int y = t.first_row; y < t.end_row; ++y) {
        unsigned short* out = b.destination + static_cast<size_t>(y) * b.width * 3;
        for (int x0 = 0; x0 < b.width; x0 += span) {
            const int count = std::min(span, b.width - x0);
            effects(b, x0, y, count, nullptr, e);
            for (int l = 0; l < count; ++l) {
                const int x = x0 + l;
                out[x * 3 + 0] = artframe::toSample(e[l][0]);
                out[x * 3 + 1] = artframe::toSample(e[l][1]);
                out[x * 3 + 2] = artframe::toSample(e[l][2]);
            }
        }
    }
}

// Pixels outside every local shape (opacity 0) keep the source colour and are not iterated.
void blendBand(TaskFuncParams t)
{
    const Band& b = *static_cast<const Band*>(t.shared);
    const MP_Params* params = b.params;
    const bool shapes = params->geometry_needed != 0;
    const int span = spanPixels(b);
    float e[kSpanPixels][3];
    float v[kSpanPixels];
    bool wanted[kSpanPixels];
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* in = b.source + static_cast<size_t>(y) * b.width * 3;
        unsigned short* out = b.destination + static_cast<size_t>(y) * b.width * 3;
        for (int x0 = 0; x0 < b.width; x0 += span) {
            const int count = std::min(span, b.width - x0);
            for (int l = 0; l < count; ++l) {
                v[l] = shapes ? MP_calcGeometryMethodOpacity(x0 + l, y, b.width, b.height, kGeometryControl, params)
                              : 1.0f;
                wanted[l] = v[l] > 0.0f;
            }
            effects(b, x0, y, count, wanted, e);
            for (int l = 0; l < count; ++l) {
                const int x = x0 + l;
                const float s[3] = {in[x * 3 + 0] * artframe::kToUnit, in[x * 3 + 1] * artframe::kToUnit,
                                    in[x * 3 + 2] * artframe::kToUnit};
                float r[3] = {s[0], s[1], s[2]};
                if (v[l] > 0.0f) {
                    r[0] = e[l][0], r[1] = e[l][1], r[2] = e[l][2];
                    MP_calcLayerMethodOpacity(s, r, b.layerMethod, b.opacity);
                    if (v[l] < 1.0f)
                        MP_calcGeometryMethodBlend(s, r, v[l]);
                }
                out[x * 3 + 0] = artframe::toSample(r[0]);
                out[x * 3 + 1] = artframe::toSample(r[1]);
                out[x * 3 + 2] = artframe::toSample(r[2]);
            }
        }
    }
}

}  // namespace mandelbrot

int MP_calcPixelMandelbrot(int width, int height, unsigned short* source, unsigned short* destination,
                           int /*sourceBytesPerPixel*/, int /*destinationBytesPerPixel*/, MP_Params* params)
{
    using namespace mandelbrot;
    using artframe::wholeNumber;
    if (width < 1 || height < 1)
        return MP_SUCCESS;
    // Sliders, the position and the colour are held inside 0..1.
    const auto control = [params](int block, int element) { return artframe::unit(params->p[block][element]); };

    // Controls, each 0..1. The iteration limit and the sub-sample count are held inside their ranges
    // (16..10000 and 1..10), so out-of-range values from a file cannot stall the render or divide by 0.
    const int maxIterations = wholeNumber(control(0, 0) * 9984.0f + 16.0f, 16, kMaxIterations);
    const float zoomControl = control(1, 0);
    const float zoom = (zoomControl * zoomControl * zoomControl * 649900.0f + 100.0f) / 100.0f;
    const float offset = control(2, 0) * 2.0f;
    const float spread = std::pow(control(3, 0), 1.5f) * 1024.0f + 64.0f;
    const float twirl = control(4, 0) * 1.6f + 0.2f;
    const int alias = wholeNumber(control(5, 0) * 9.0f + 1.001f, 1, kMaxAlias);

    // The centre spans x -2.3..1.0 and y -1.65..1.65 of a square view; a wider image keeps square
    // pixels by shrinking the vertical extent.
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    const float cx = control(6, 0) * 3.3f - 2.3f;
    const float cy = control(6, 1) * 3.3f / aspect - 1.65f / aspect;
    const float hy = 1.65f / aspect / zoom;
    const float hx = 1.65f / zoom;

    const float tintR = control(7, 2) + 0.001f;
    const float tintG = control(7, 3) + 0.001f;
    const float tintB = control(7, 4) + 0.001f;
    float strongest = std::fmax(tintR, std::fmax(tintG, tintB));
    if (!(strongest > 0.0f))
        strongest = 0.001f;

    if (MP_prepareGeometry(width, height, kGeometryControl, params) != MP_SUCCESS)
        return MP_OUTOFMEMORY;

    band.width = width;
    band.height = height;
    band.source = source;
    band.destination = destination;
    band.layerMethod = wholeNumber(params->p[kLayerControl][0], 0, 1 << 20);
    band.opacity = params->p[kLayerControl][1] * 0.01f;
    band.params = params;
    band.maxIterations = maxIterations;
    band.alias = alias;
    band.left = cx - hx;
    band.top = cy - hy;
    band.pixelWidth = ((cx + hx) - (cx - hx)) / static_cast<float>(width);
    band.pixelHeight = ((cy + hy) - (cy - hy)) / static_cast<float>(height);
    const float redLength = twirl * spread;
    const float blueLength = (2.0f - twirl) * spread;
    const float redWeight = tintR / strongest;
    const float greenWeight = tintG / strongest;
    const float blueWeight = tintB / strongest;
    for (int n = 0; n < maxIterations; ++n) {
        const float t = static_cast<float>(n);
        band.colour[n][0] = redWeight * wave(std::fmod(t / redLength + offset, 2.0f));
        band.colour[n][1] = greenWeight * wave(std::fmod(t / spread + offset, 2.0f));
        band.colour[n][2] = blueWeight * wave(std::fmod(t / blueLength + offset, 2.0f));
    }

    const bool blend = band.layerMethod > 0 || band.opacity < 1.0f || params->geometry_needed != 0;
    TaskFuncParams task{};
    task.params = params;
    task.shared = &band;
    // Rows through the set cost many times those beside it, so each pass is cut into short bands that the
    // workers claim one after another (eight a worker): a costly stretch of rows holds the wait at the end of
    // the pass up by one short band at most.
    const int workers = MP_UI_GetThreadCount();
    MP_BandPlan plan;
    plan.total = height;
    plan.bands = std::min(workers * 8, 64);
    plan.passes = kPasses;
    plan.split = MP_BandSplit::Exact;
    plan.progress = MP_BandProgress::Items;
    plan.reportEvery = 1;
    MP_MT_Run(blend ? blendBand : directBand, task, plan);
    return MP_UI_GetCancelCalculation() != 0 ? MP_CANCELLED : MP_SUCCESS;
}
