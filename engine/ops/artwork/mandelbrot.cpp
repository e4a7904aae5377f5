// Mandelbrot: replaces the image by a coloured rendering of the Mandelbrot set. Each pixel maps into
// the complex plane around a chosen centre and zoom; the escape-time iteration runs with cycle
// detection (points inside the set settle into a cycle long before the iteration limit) and the escape
// count becomes a colour through three triangle waves of different lengths, optionally averaged over an
// A x A grid of sub-pixel samples. The source only matters where a blend mode, a reduced opacity or local
// shapes mix the rendering with it.
//
// With AVX2 the samples of 24 neighbouring pixels iterate side by side, each lane in the plain loop's
// single-precision operations and with the same cycle-check schedule (which depends on the step alone), so
// the counts are the plain loop's; the colours are then summed pixel by pixel in the plain order.
//
// A sample inside the set adds nothing to its pixel, whether its orbit is caught cycling or runs to the
// limit. Deep in the main cardioid every orbit settles slowly and runs a hundred steps or more before the
// cycle check sees it repeat, so a set of pixels whose samples all lie there is first tried in disc
// arithmetic: one disc that holds the single-precision orbits of all its samples, rounding included, is
// followed until it lies in a disc around the attracting fixed point that the iteration can never leave.
// Such pixels are black exactly as the plain loop makes them; every other set iterates as before.

#include <cmath>
#include <complex>
#include <cstddef>
#include <utility>

#include "engine/core/blend.h"
#include "engine/core/codes.h"
#include "engine/core/params.h"
#include "engine/core/shapes.h"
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

// Largest change one single-precision step z <- z^2 + c can make to the exact step while |z| < 2: four
// roundings of values below 6.5 in the real part, two in the imaginary part, 2^-24 each, rounded up.
constexpr double kStepError = 2e-6;
constexpr int kProofSteps = 64;

// True when no sample of pixels x .. x + lanes - 1 of row y can escape: all of them lie in the main cardioid,
// where the fixed point a = (1 - sqrt(1 - 4c)) / 2 attracts with multiplier l = 2a, |l| < 1.
//  - The samples' c lie in a rectangle (the sample positions grow with x and with the sub-row), held in the
//    disc C = D(c0, rc).
//  - Every single-precision orbit stays in the disc D(z_n, R_n): z_{n+1} = z_n^2 + c0 and
//    R_{n+1} = 2|z_n| R_n + R_n^2 + rc + e, with e the rounding of one step (kStepError).
//  - Around the fixed point a0 of c0, f(a0 + h) - a0 = (c - c0) + l0 h + h^2, so D(a0, r) maps into itself,
//    rounding included, when rc + e + |l0| r + r^2 <= r: r between the roots of r^2 - (1 - |l0|) r + rc + e.
//  - Once D(z_n, R_n) lies in D(a0, r) every orbit stays there (|z| < 1), never reaching |z| = 2.
// The disc sums run in double precision; their own rounding is far below the margins taken.
bool settlesInTheCardioid(const Band& b, int x, int y, int lanes)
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
    const std::complex<double> c0(0.5 * (reLo + reHi), 0.5 * (imLo + imHi));
    const double rc = std::hypot(0.5 * (reHi - reLo), 0.5 * (imHi - imLo)) * (1.0 + 1e-9) + 1e-15;
    const std::complex<double> fixedPoint = 0.5 * (1.0 - std::sqrt(1.0 - 4.0 * c0));
    const double gap = 1.0 - 2.0 * std::sqrt(std::norm(fixedPoint));  // 1 - |l0|
    const double slack = rc + kStepError;
    const double discriminant = gap * gap - 4.0 * slack;
    if (!(gap > 0.0) || !(discriminant > 0.0))
        return false;
    // Between the two roots, leaning to the larger; the check below also keeps clear of its edge.
    const double radius = 0.5 * (gap + 0.98 * std::sqrt(discriminant));
    std::complex<double> z(0.0, 0.0);
    double spread = 0.0;
    for (int n = 0; n < kProofSteps; ++n) {
        if (std::sqrt(std::norm(z - fixedPoint)) + spread <= radius * (1.0 - 1e-9))
            return true;
        // A disc wider than the trap seldom shrinks back into it: such sets are left to the iteration.
        const double size = std::sqrt(std::norm(z));
        if (size + spread >= 1.99 || spread > radius)
            return false;
        spread = 2.0 * size * spread + spread * spread + slack + 1e-12;
        z = z * z + c0;
    }
    return false;
}

// Pixels iterated together: kGroups sets of eight lanes.
constexpr int kGroups = 3;
constexpr int kLanes = 8 * kGroups;

// Escape counts of the A x A samples of up to kLanes pixels x, x + 1, ... of row y: counts[i * A + j][l] for
// pixel x + l, sub-row i, sub-column j.
using Counts = int[kMaxAlias * kMaxAlias][kLanes];

void countsPlain(const Band& b, int x, int y, int lanes, Counts& counts)
{
    const int a = b.alias;
    for (int i = 0; i < a; ++i) {
        const float im = sampleIm(b, y, i);
        for (int j = 0; j < a; ++j)
            for (int l = 0; l < lanes; ++l)
                counts[i * a + j][l] = escapeCount(sampleRe(b, x + l, j), im, b.maxIterations);
    }
}

#if MP_HAVE_VECTOR_KERNELS
// escapeCount for kGroups x 8 values of re at once: a lane leaves the loop where the plain loop would return,
// with the same count; the others go on. The groups' chains of multiplies and adds are independent, so they
// fill each other's waits.
MP_TARGET_AVX2 void escapeCounts(const __m256* re, float im, int maxIterations, int* out)
{
    constexpr int G = kGroups;
    const __m256 vim = _mm256_set1_ps(im), two = _mm256_set1_ps(2.0f), four = _mm256_set1_ps(4.0f);
    const __m256 tiny = _mm256_set1_ps(1e-8f);
    const __m256 absMask = _mm256_castsi256_ps(_mm256_set1_epi32(0x7fffffff));
    const __m256 inside = _mm256_castsi256_ps(_mm256_set1_epi32(maxIterations + 1));
    __m256 zx[G], zy[G], zx2[G], zy2[G], refX[G], refY[G], result[G], active[G];
    for (int g = 0; g < G; ++g) {
        zx[g] = zy[g] = zx2[g] = zy2[g] = _mm256_setzero_ps();
        refX[g] = refY[g] = _mm256_set1_ps(1.0f);
        result[g] = _mm256_castsi256_ps(_mm256_set1_epi32(maxIterations));  // the lanes still going at the end
        active[g] = _mm256_castsi256_ps(_mm256_set1_epi32(-1));
    }
    int cycleLength = 1, step = 0;
    for (int n = 0; n < maxIterations; ++n) {
        const __m256 count = _mm256_castsi256_ps(_mm256_set1_epi32(n));
        __m256 any = _mm256_setzero_ps();
        for (int g = 0; g < G; ++g) {
            // The plain loop's test zx2 + zy2 < 4, negated.
            const __m256 escaped =
                _mm256_and_ps(active[g], _mm256_cmp_ps(_mm256_add_ps(zx2[g], zy2[g]), four, _CMP_NLT_UQ));
            result[g] = _mm256_blendv_ps(result[g], count, escaped);
            active[g] = _mm256_andnot_ps(escaped, active[g]);
            any = _mm256_or_ps(any, active[g]);
        }
        if (_mm256_testz_ps(any, any))
            break;
        for (int g = 0; g < G; ++g) {
            zy[g] = _mm256_add_ps(_mm256_mul_ps(_mm256_mul_ps(two, zx[g]), zy[g]), vim);
            zx[g] = _mm256_add_ps(_mm256_sub_ps(zx2[g], zy2[g]), re[g]);
            zx2[g] = _mm256_mul_ps(zx[g], zx[g]);
            zy2[g] = _mm256_mul_ps(zy[g], zy[g]);
            const __m256 near = _mm256_and_ps(
                _mm256_cmp_ps(_mm256_and_ps(_mm256_sub_ps(zx[g], refX[g]), absMask), tiny, _CMP_LT_OQ),
                _mm256_cmp_ps(_mm256_and_ps(_mm256_sub_ps(zy[g], refY[g]), absMask), tiny, _CMP_LT_OQ));
            const __m256 cycled = _mm256_and_ps(active[g], near);
            result[g] = _mm256_blendv_ps(result[g], inside, cycled);
            active[g] = _mm256_andnot_ps(cycled, active[g]);
        }
        if (++step == cycleLength) {
            step = 0;
            ++cycleLength;
            for (int g = 0; g < G; ++g) {
                refX[g] = zx[g];
                refY[g] = zy[g];
            }
        }
    }
    for (int g = 0; g < G; ++g)
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + 8 * g), _mm256_castps_si256(result[g]));
}

MP_TARGET_AVX2 void countsVector(const Band& b, int x, int y, Counts& counts)
{
    const int a = b.alias;
    const float step = 1.0f / static_cast<float>(a);
    __m256 xs[kGroups];
    for (int g = 0; g < kGroups; ++g)
        xs[g] = _mm256_cvtepi32_ps(
            _mm256_add_epi32(_mm256_set1_epi32(x + 8 * g), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7)));
    for (int i = 0; i < a; ++i) {
        const float im = sampleIm(b, y, i);
        for (int j = 0; j < a; ++j) {
            __m256 re[kGroups];
            for (int g = 0; g < kGroups; ++g)
                re[g] = _mm256_add_ps(
                    _mm256_mul_ps(_mm256_add_ps(xs[g], _mm256_set1_ps(static_cast<float>(j) * step)),
                                  _mm256_set1_ps(b.pixelWidth)),
                    _mm256_set1_ps(b.left));
            escapeCounts(re, im, b.maxIterations, counts[i * a + j]);
        }
    }
}
#endif

// Effect colours of pixels x .. x + lanes - 1 of row y (lanes at most kLanes), 0..1 per channel: the mean colour
// of each pixel's A x A samples (sub-rows outer, sub-columns inner), samples inside the set counting black.
void effects(const Band& b, int x, int y, int lanes, float (*rgb)[3])
{
    if (settlesInTheCardioid(b, x, y, lanes)) {
        for (int l = 0; l < lanes; ++l)
            rgb[l][0] = rgb[l][1] = rgb[l][2] = 0.0f;
        return;
    }
    Counts counts;
#if MP_HAVE_VECTOR_KERNELS
    if (lanes == kLanes && MP_VectorLevelNow() != MP_VECTOR_PLAIN)
        countsVector(b, x, y, counts);
    else
#endif
        countsPlain(b, x, y, lanes, counts);
    const int a = b.alias;
    const float samples = static_cast<float>(a * a);
    for (int l = 0; l < lanes; ++l) {
        float sr = 0.0f, sg = 0.0f, sb = 0.0f;
        for (int k = 0; k < a * a; ++k) {
            const int n = counts[k][l];
            if (n >= b.maxIterations)
                continue;
            sr += b.colour[n][0];
            sg += b.colour[n][1];
            sb += b.colour[n][2];
        }
        rgb[l][0] = sr / samples;
        rgb[l][1] = sg / samples;
        rgb[l][2] = sb / samples;
    }
}

void directBand(TaskFuncParams t)
{
    const Band& b = *static_cast<const Band*>(t.shared);
    for (int y = t.first_row; y < t.end_row; ++y) {
        unsigned short* out = b.destination + static_cast<size_t>(y) * b.width * 3;
        for (int x0 = 0; x0 < b.width; x0 += kLanes) {
            const int lanes = b.width - x0 < kLanes ? b.width - x0 : kLanes;
            float e[kLanes][3];
            effects(b, x0, y, lanes, e);
            for (int l = 0; l < lanes; ++l) {
                const int x = x0 + l;
                out[x * 3 + 0] = artframe::toSample(e[l][0]);
                out[x * 3 + 1] = artframe::toSample(e[l][1]);
                out[x * 3 + 2] = artframe::toSample(e[l][2]);
            }
        }
    }
}

// Pixels outside every local shape (opacity 0) keep the source colour; a group of kLanes of them is not
// iterated.
void blendBand(TaskFuncParams t)
{
    const Band& b = *static_cast<const Band*>(t.shared);
    const MP_Params* params = b.params;
    const bool shapes = params->geometry_needed != 0;
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* in = b.source + static_cast<size_t>(y) * b.width * 3;
        unsigned short* out = b.destination + static_cast<size_t>(y) * b.width * 3;
        for (int x0 = 0; x0 < b.width; x0 += kLanes) {
            const int lanes = b.width - x0 < kLanes ? b.width - x0 : kLanes;
            float v[kLanes];
            bool any = false;
            for (int l = 0; l < lanes; ++l) {
                v[l] = shapes ? MP_calcGeometryMethodOpacity(x0 + l, y, b.width, b.height, kGeometryControl, params)
                              : 1.0f;
                any = any || v[l] > 0.0f;
            }
            float e[kLanes][3];
            if (any)
                effects(b, x0, y, lanes, e);
            for (int l = 0; l < lanes; ++l) {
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
    return artframe::runPasses(blend ? blendBand : directBand, task, height, kPasses, artframe::kProgressEveryPass);
}
