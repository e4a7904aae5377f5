// Fire: flames rise from the contours of the image. The glow field of a local-contrast copy decides where
// flames start (relative contrast) and how they bend; each flame starts in the source pixel's colour, rises
// at 0.8 pixel a step with a sideways drift from the wind and the field, and fades towards the fire tint.
// The flames are normalised so their brightest channel reaches G, added over the image more strongly
// where it is dark, and, blurred over a fifth of the image size, added once more as an aura.
//
// Flames travel mostly upwards, so they are traced in the transposed frame (a traced row is an image
// column) where a step walks along memory rows. The caller's source is never transposed in place: its
// transposed copy and the transposed field live in blocks taken before any work. Every step adds its colour
// times weight to the cells of its pixel at once, rounded to the cells' units (stepUnits), so the sums do not
// depend on how steps are grouped. With AVX2 the flames are walked in sets of eight lanes (flamelanes.h) with
// the plain walk's bits, slab by slab of the traced frame (slabwalk.h): a slab's task alone adds into its
// cells, and a flame blown into another slab is handed on to it, so no step needs an atomic addition however
// far the wind carries the flames. The plain walk's tracing regions take their slices without waiting for
// each other between batches (traceRegions), two regions a worker.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/core/blendrow.h"
#include "engine/core/boxblur.h"
#include "engine/core/mathutil.h"
#include "engine/core/vectorclones.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/smooth/drivers.h"
#include "engine/ops/smooth/flamelanes.h"
#include "engine/ops/smooth/glowfield.h"
#include "engine/ops/smooth/slabwalk.h"
#include "engine/ops/smooth/streaklanes.h"

namespace fire {

using Slabs = glow::SlabQueues<Flame>;

struct State : MP_BandState {
    const unsigned short* tracedSource = nullptr;  // h wide, w high
    const unsigned short* tracedField = nullptr;
    const unsigned short* field = nullptr;  // the field in the image's layout, before any prescale
    unsigned short* tracedSourceOut = nullptr;  // where layTraced writes tracedSource and tracedField
    unsigned short* tracedFieldOut = nullptr;
    unsigned short* pulls = nullptr;  // 65536 prescaled pulls (pullsBand) when the run prescales
    int64_t* cells = nullptr;   // `stride` per traced pixel
    int stride = 3;             // four for the slab walk, the fourth holding the pixel's pull (CellPull)
    Slabs* slabs = nullptr;     // the slab walk's queues while it runs
    unsigned char* laid = nullptr;  // per slab: its traced rows written (layTraced) by its first turn
    glow::OwnedCells owned;     // the tracing regions' own windows of the cells
    float* flames = nullptr;    // the normalised accumulator, traced layout
    float decay = 0.0f, power = 0.0f, wind = 0.0f, k = 0.0f, quarterArea = 1.0f;
    float tint[3] = {0.0f, 0.0f, 0.0f};
    int cap = 0;
    bool prescaled = false;
    bool shapes = false;
    bool vector = false;   // flames walked eight at a time, slab by slab
    bool units32 = false;  // ... with every step's units below 2^31 (units32Fit)
    bool wide = false;     // ... in the AVX-512 build of the walk
    bool runs = false;     // the plain walk rounding runs of steps on one pixel (MP_FireSetRunRoundingForTests)
    // Finishing: the flame weight f; with an aura, the blurred flames (traced layout) and their weight.
    float weight = 1.0f;
    const float* aura = nullptr;
    float auraWeight = 0.0f;
    float scale = 0.0f;  // G / M
    float* largest = nullptr;  // per band
};

// The flame from traced pixel (a, b), image pixel (b, a), at its first step; false when it takes none.
bool begin(const State& s, int a, int b, glow::Streak& g)
{
    const int tw = s.height, th = s.width;  // traced width and height
    const size_t start = static_cast<size_t>(b) * tw + a;
    const unsigned short* f = s.tracedField + 3 * start;
    const float opacity =
        s.shapes ? MP_calcGeometryMethodOpacity(b, a, s.width, s.height, s.geometryControl, s.params) : 1.0f;
    float length = glow::streakLength(f[1], 0.005f, static_cast<float>(th), s.quarterArea, opacity);
    if (!(length >= 1.0f) || s.cap < 1)
        return false;
    length = std::fmin(length, static_cast<float>(s.cap));
    g.steps = static_cast<int>(length);
    const unsigned short* src = s.tracedSource + 3 * start;
    for (int k = 0; k < 3; ++k) {
        g.c[k] = src[k] * MP_INV65535;
        g.delta[k] = (s.tint[k] - g.c[k]) / length;
    }
    g.p0 = static_cast<float>(a), g.p1 = static_cast<float>(b), g.weight = s.power;
    g.v0 = -0.8f, g.v1 = f[0] * MP_INV65535 - 0.5f + s.wind;
    return true;
}

// Whether the plain walk rounds the sums of each run of steps on one pixel instead of each step.
bool runRounding = false;

// The units a step of colour times weight v adds to its cell: v 2^36 rounded to the nearest integer, ties to
// even (as the eight-lane walk converts).
inline int64_t stepUnits(float v) { return std::llrint(static_cast<double>(v) * glow::kFixedOne); }

// A flame from traced pixel (a, b); the loop is specialised for a prescaled field.
template <bool Prescaled>
void trace(const State& s, const glow::CellTarget& target, int a, int b)
{
    glow::Streak g;
    if (!begin(s, a, b, g))
        return;
    const int tw = s.height;
    float c[3] = {g.c[0], g.c[1], g.c[2]};
    const float* delta = g.delta;
    float pa = g.p0, pb = g.p1, weight = g.weight;
    float va = g.v0, vb = g.v1;
    const float fw = static_cast<float>(tw), fh = static_cast<float>(s.width);
    const float k = s.k;
    glow::StreakRun<3> run(target);
    for (int i = 0; i < g.steps; ++i) {
        if (!(pa >= 0.0f && pb >= 0.0f && pa < fw && pb < fh))
            break;
        const size_t at = static_cast<size_t>(static_cast<int>(pb)) * tw + static_cast<int>(pa);
        const float added[3] = {c[0] * weight, c[1] * weight, c[2] * weight};
        if (s.runs) {
            run.add(at, added);
        } else {
            for (int k = 0; k < 3; ++k)
                target.add(at, 3, k, stepUnits(added[k]));
        }
        const unsigned short* fa = s.tracedField + 3 * at;
        if constexpr (Prescaled) {
            vb += (fa[0] - glow::kNeutral) / 32768.0f;
            va += (fa[2] - glow::kNeutral) / 32768.0f;
        } else {
            vb += (fa[0] - glow::kNeutral) * k / 65535.0f;
            va += (fa[2] - glow::kNeutral) * k / 65535.0f;
        }
        weight *= s.decay;
        c[0] += delta[0], c[1] += delta[1], c[2] += delta[2];
        pa += va;
        pb += vb;
    }
}

template <bool Prescaled>
void traceRows(const State& s, const TaskFuncParams& t)
{
    const glow::CellTarget target = glow::cellTarget(s.owned, t);
    for (int b = t.first_row; b < t.end_row; ++b)
        for (int a = 0; a < s.height; ++a)
            trace<Prescaled>(s, target, a, b);
}

// Whether every step's units fit 32 bits: colour times weight stays below 2^-5 (colours below 1.002, weights
// at most the power).
bool units32Fit(const State& s) { return s.power < 0.03f; }

// Everything the tracing reads, for traced rows first..end - 1 (image columns) in one pass: the transposed
// source, the transposed field (its pulls prescaled on the way when the run prescales), and the rows' cells
// zeroed, for the eight-lane walk each with what the field adds to the velocities at its pixel. The image is
// read in blocks of 16 rows: a block's lines of the rows' columns first..end - 1 are read once from memory,
// all at once, and then from the first-level cache while each column's 16 traced pixels are written. The
// lines those are written to are asked for a few columns ahead.
template <bool Prescaled, bool Vector>
void layTracedRows(const State& s, int first, int end)
{
    constexpr size_t Y = 16;
    constexpr int kAhead = 4;  // columns
    const size_t w = static_cast<size_t>(s.width), h = static_cast<size_t>(s.height);
    const float k = s.k;
    const unsigned short* __restrict image = s.source;
    const unsigned short* __restrict imageField = s.field;
    const unsigned short* __restrict pulls = s.pulls;
    unsigned short* __restrict tracedSource = s.tracedSourceOut;
    unsigned short* __restrict tracedField = s.tracedFieldOut;
    int64_t* __restrict cells = s.cells;
    for (size_t y0 = 0; y0 < h; y0 += Y) {
        const size_t y1 = std::min(y0 + Y, h);
        for (int x = first; x < end; ++x) {
            const size_t i0 = static_cast<size_t>(x) * h;
            unsigned short* source = tracedSource + 3 * i0;
            unsigned short* traced = tracedField + 3 * i0;
            // A column's pieces of a block are short runs far apart, which the processor does not fetch
            // ahead of the stores by itself: those of the column kAhead on are asked for now.
            if (x + kAhead < end) {
                const size_t ahead = static_cast<size_t>(x + kAhead) * h + y0;
                if constexpr (Vector) {
                    const char* cell = reinterpret_cast<const char*>(cells + 4 * ahead);
                    for (size_t b = 0; b < (y1 - y0) * 4 * sizeof(int64_t); b += 64)
                        __builtin_prefetch(cell + b, 1);
                }
                __builtin_prefetch(tracedSource + 3 * ahead, 1);
                __builtin_prefetch(tracedSource + 3 * (ahead + y1 - y0) - 1, 1);
                __builtin_prefetch(tracedField + 3 * ahead, 1);
                __builtin_prefetch(tracedField + 3 * (ahead + y1 - y0) - 1, 1);
            }
            for (size_t y = y0; y < y1; ++y) {
                const unsigned short* in = image + (y * w + x) * 3;
                const unsigned short* field = imageField + (y * w + x) * 3;
                const size_t i = 3 * y;
                source[i] = in[0], source[i + 1] = in[1], source[i + 2] = in[2];
                const unsigned short f0 = Prescaled ? pulls[field[0]] : field[0];
                const unsigned short f2 = Prescaled ? pulls[field[2]] : field[2];
                traced[i] = f0, traced[i + 1] = field[1], traced[i + 2] = f2;
                if constexpr (!Vector)
                    continue;
                // What trace() adds to the velocities at this pixel.
                int64_t* cell = cells + 4 * (i0 + y);
                if constexpr (Prescaled)
                    CellPull::fill(cell, (f0 - glow::kNeutral) / 32768.0f, (f2 - glow::kNeutral) / 32768.0f);
                else
                    CellPull::fill(cell, (f0 - glow::kNeutral) * k / 65535.0f, (f2 - glow::kNeutral) * k / 65535.0f);
            }
        }
    }
    if constexpr (!Vector)
        std::memset(cells + 3 * h * first, 0, 3 * h * (end - first) * sizeof(int64_t));
}

// The prescaled pull of every field value, glow::cohesionPull(c, k) at pulls[c], rows of 256 values.
void pullsBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    for (int c = 256 * t.first_row; c < 256 * t.end_row; ++c)
        s.pulls[c] = glow::cohesionPull(static_cast<unsigned short>(c), s.k);
}

void layTraced(const State& s, int first, int end)
{
    if (s.prescaled && s.vector)
        layTracedRows<true, true>(s, first, end);
    else if (s.prescaled)
        layTracedRows<true, false>(s, first, end);
    else if (s.vector)
        layTracedRows<false, true>(s, first, end);
    else
        layTracedRows<false, false>(s, first, end);
}

// layTraced in bands, for the plain walk.
void tracedBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    layTraced(s, t.first_row, t.end_row);
}

#if MP_HAVE_VECTOR_KERNELS
// Sets of eight flames walked side by side.
constexpr int kFlameGroups = 3;
// The pixels of a slab a block of starts spans. A start row's flames cross a slab of a 24-megapixel frame
// (some 190 traced rows) drifting about a hundred columns at the strongest wind; their cells over 256
// columns and that drift fill a worker's 2 MiB second-level cache, over 64 columns half of it, so the next
// row's flames, which take nearly the same paths one row on, still find most of their cells there. The
// blocks narrow as the slabs grow taller: the preview's slabs, a third as tall, take blocks of some 200
// columns, whose cells fit as well, in fewer turns.
constexpr int kBlockPixels = 12288;

// The flames of one turn on a slab (slabwalk.h).
MP_TARGET_AVX2 void slabBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    // A slab's first turn lays its traced rows, while other workers walk theirs.
    if (!s.laid[t.band_index]) {
        layTraced(s, t.first_row, t.end_row);
        s.laid[t.band_index] = 1;
    }
    Slabs::Turn task(*s.slabs, t.band_index);
    const SlabFrame frame = slabFrame(s.cells, s.height, s.width, task.firstRow(), task.endRow(), s.decay);
    auto start = [&s](int a, int b, Flame& f) {
        glow::Streak g;
        if (!begin(s, a, b, g))
            return false;
        f.p0 = g.p0, f.p1 = g.p1, f.v0 = g.v0, f.v1 = g.v1, f.w = g.weight * kUnitScale;
        for (int k = 0; k < 3; ++k) {
            f.c[k] = g.c[k];
            f.d[k] = g.delta[k];
        }
        f.left = g.steps;
        return true;
    };
    auto next = [&](Flame& f) { return task.next(f, start); };
    auto leave = [&](const Flame& f) { task.leave(f, f.p1); };
    if (s.wide && s.units32)
        walkSlabStepsWide<kFlameGroups, true>(frame, next, leave);
    else if (s.wide)
        walkSlabStepsWide<kFlameGroups, false>(frame, next, leave);
    else if (s.units32)
        walkSlabSteps<kFlameGroups, true>(frame, next, leave);
    else
        walkSlabSteps<kFlameGroups, false>(frame, next, leave);
}
#endif

// The plain walk's flames of the band's traced rows.
void streakBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    if (s.prescaled)
        traceRows<true>(s, t);
    else
        traceRows<false>(s, t);
}

// The sums of n cells of Stride values (the first three of each) as floats, three a pixel, into out:
// glow::accumulated of each. A sum from 0 to below 2^52 is the double whose bits are the sum's under the
// exponent of 2^52, less 2^52, exactly, which vectorises where the integer conversion does not; a row with
// another sum converts one by one.
template <int Stride>
MP_VECTOR_CLONES void cellFloats(const int64_t* __restrict cells, size_t n, float* __restrict out)
{
    uint64_t high = 0;
    for (size_t i = 0; i < n; ++i)
        for (int k = 0; k < 3; ++k)
            high |= static_cast<uint64_t>(cells[Stride * i + k]) >> 52;
    if (high != 0) {
        for (size_t i = 0; i < n; ++i)
            for (int k = 0; k < 3; ++k)
                out[3 * i + k] = glow::accumulated(cells[Stride * i + k]);
        return;
    }
    constexpr uint64_t kExponent = 0x4330000000000000;  // the bits of 2^52
    for (size_t i = 0; i < n; ++i)
        for (int k = 0; k < 3; ++k) {
            const uint64_t bits = static_cast<uint64_t>(cells[Stride * i + k]) | kExponent;
            double d;
            std::memcpy(&d, &bits, sizeof d);
            out[3 * i + k] = static_cast<float>((d - 4503599627370496.0) * glow::kFixedStep);
        }
}

// The tracing regions' windows added into the cells of the band's traced rows, the rows' sums as floats
// into flames and the largest of them into largest[band]: the merge, the sums' conversion and the search
// for the brightest flame in one pass over the cells. The conversion is monotonic, so the largest float is
// the largest cell's.
void mergeLargestBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const size_t tw = static_cast<size_t>(s.height), rowCells = tw * s.stride;
    float largest[8] = {};
    for (int y = t.first_row; y < t.end_row; ++y) {
        const int64_t* parts[1 + glow::OwnedCells::kMaxRegions];
        int64_t* row = s.cells + rowCells * y;
        const int n = s.vector ? 1 : glow::rowParts(s.owned, y, parts);
        for (int p = 1; p < n; ++p)
            for (size_t i = 0; i < rowCells; ++i)
                row[i] += parts[p][i];
        // The slab walk's fourth value a pixel is its pull, not a sum.
        float* flames = s.flames + 3 * tw * y;
        if (s.stride == 4)
            cellFloats<4>(row, tw, flames);
        else
            cellFloats<3>(row, tw, flames);
        // The row's largest in eight running maxima side by side.
        const size_t samples = 3 * tw;
        size_t i = 0;
        for (; i + 8 <= samples; i += 8)
            for (int j = 0; j < 8; ++j)
                largest[j] = flames[i + j] > largest[j] ? flames[i + j] : largest[j];
        for (; i < samples; ++i)
            largest[0] = flames[i] > largest[0] ? flames[i] : largest[0];
    }
    float m = 0.0f;
    for (float v : largest)
        m = v > m ? v : m;
    s.largest[t.band_index] = m;
}

// flames = cells * G / M, the flames holding the cells as floats.
void normaliseBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const size_t first = 3 * static_cast<size_t>(t.first_row) * s.height;
    const size_t end = 3 * static_cast<size_t>(t.end_row) * s.height;
    float* flames = s.flames;
    const float scale = s.scale;
    for (size_t i = first; i < end; ++i)
        flames[i] *= scale;
}

// layer = s + f A k', k' = (f (Ar + Ag + Ab) + 1) / (sr + sg + sb + 1): flames count more over dark pixels.
// n pixels of s (0..1) in `base` and of A in `A` give the unblended layer in r.
inline void addFlames(const float* base, const float* A, float f, int n, float* r)
{
    for (int p = 0; p < 3 * n; p += 3) {
        const float kk = (f * (A[p] + A[p + 1] + A[p + 2]) + 1.0f) / (base[p] + base[p + 1] + base[p + 2] + 1.0f);
        for (int c = 0; c < 3; ++c)
            r[p + c] = base[p + c] + f * A[p + c] * kk;
    }
}

// The finish of image rows first_row..end_row - 1: the flames added over the source and, with an aura, the
// blurred flames added over that result once it is rounded to 16 bits, blended over the source. The rows go
// in tiles of a few rows by a few dozen pixels: the flames of a tile (traced layout, where the tile's rows
// of one column lie side by side) are gathered first, a column's run at a time, so the arithmetic and the
// layer step run as plain loops over a tile row. The runs, rows and pieces of rows of the next tile are short
// and far apart, so the processor would not fetch them ahead by itself: they are asked for while this tile
// is worked.
void finishBand(TaskFuncParams t)
{
    constexpr int K = MP_FRAME_PLAIN_CHUNK;
    constexpr int T = 8;  // rows a tile
    const State& s = MP_FrameState<State>(t);
    const int w = s.width;
    const size_t h = static_cast<size_t>(s.height);
    const bool aura = s.aura != nullptr;
    const int mode = aura ? 0 : s.blendMode;
    const float opacity = aura ? 1.0f : s.opacity;
    float base[3 * K], r[3 * K];
    float A[T][3 * K], B[T][3 * K];
    unsigned short first[3 * K];
    // The flames of columns x0..x0 + n - 1 on rows y0..y0 + rows - 1 into tile[row].
    auto gather = [h, w](const float* flames, int x0, int n, int y0, int rows, float (*tile)[3 * K]) {
        for (int p = 0; p < n; ++p) {
            const float* f = flames + 3 * (static_cast<size_t>(x0 + p) * h + y0);
            if (x0 + K + p < w) {
                const float* next = f + 3 * static_cast<size_t>(K) * h;
                __builtin_prefetch(next);
                __builtin_prefetch(next + 3 * rows - 1);
            }
            for (int q = 0; q < rows; ++q, f += 3)
                tile[q][3 * p] = f[0], tile[q][3 * p + 1] = f[1], tile[q][3 * p + 2] = f[2];
        }
    };
    for (int y0 = t.first_row; y0 < t.end_row; y0 += T) {
        const int rows = std::min(T, t.end_row - y0);
        for (int x0 = 0; x0 < w; x0 += K) {
            const int n = std::min(K, w - x0);
            if (x0 + K < w)
                for (int q = 0; q < rows; ++q) {
                    const size_t at = 3 * (static_cast<size_t>(w) * (y0 + q) + x0 + K);
                    const char* in = reinterpret_cast<const char*>(s.source + at);
                    const char* out = reinterpret_cast<const char*>(s.destination + at);
                    for (int b = 0, bytes = 6 * std::min(K, w - x0 - K); b < bytes; b += 64) {
                        __builtin_prefetch(in + b);
                        __builtin_prefetch(out + b, 1);
                    }
                }
            gather(s.flames, x0, n, y0, rows, A);
            if (aura)
                gather(s.aura, x0, n, y0, rows, B);
            for (int q = 0; q < rows; ++q) {
                const size_t at = 3 * (static_cast<size_t>(w) * (y0 + q) + x0);
                const unsigned short* in = s.source + at;
                unsigned short* out = s.destination + at;
                MP_FrameRowToUnit(in, base, 3 * n);
                addFlames(base, A[q], s.weight, n, r);
                MP_calcLayerMethodOpacityRow(base, r, n, mode, opacity);
                if (!aura) {
                    MP_FrameRowTo16(r, out, 3 * n);
                    continue;
                }
                MP_FrameRowTo16(r, first, 3 * n);
                MP_FrameRowToUnit(first, base, 3 * n);
                addFlames(base, B[q], s.auraWeight, n, r);
                MP_calcLayerMethodOpacityRow(base, r, n, s.blendMode, s.opacity);
                MP_FrameRowTo16(r, out, 3 * n);
            }
        }
    }
}

}  // namespace fire

int MP_calcPixelFire(int width, int height, unsigned short* source, unsigned short* destination, int sourceBpp,
                     int destinationBpp, MP_Params* params)
{
    using namespace fire;
    const uint64_t pixels = MP_FramePixels(width, height);
    if (int result; MP_FrameSizeDone(pixels, &result))
        return result;
    glow::ProgressSplit progress;
    State s;
    s.runs = runRounding;
    s.vector = !s.runs && MP_VectorLevelNow() != MP_VECTOR_PLAIN && glow::lanesFit(width, height);
    // The slab walk's cells hold four values a pixel.
    if (s.vector)
        s.stride = 4;
    glow::ScatterImages images;
    if (int code = glow::prepareScatter(s, MP_GetKernelBlocks(__func__), width, height, source, sourceBpp,
                                        destinationBpp, params, progress, pixels * 8 * s.stride, 0, images);
        code != MP_SUCCESS)
        return code;
    unsigned short* contrast = images.contrast;
    unsigned short* field = images.field;
    unsigned short* tracedField = images.tracedField;
    int64_t* cells = images.cells;
    // The turbulence draws leave the engine generator where the other glow operators leave it; fire reads none.
    glow::drawTurbulence(width, height, nullptr);

    const float psf = glow::previewScale(params);
    const float heat = glow::slider(params, 2), aura = glow::slider(params, 3);
    const float k = (glow::slider(params, 5) + 0.1f) * 0.1f;
    MP_FrameSetImages(s, width, height, source, destination, params);
    s.prescaled = width < 32767 && height < 32767;
    // The contrast image is free once the field is built: it takes the transposed source.
    s.field = field;
    s.tracedSource = s.tracedSourceOut = contrast;
    s.tracedField = s.tracedFieldOut = tracedField;
    s.cells = cells;
    s.decay = glow::streakDecay(glow::slider(params, 1), psf);
    s.power = heat * 0.012f / std::sqrt(psf) + 0.001f;
    s.wind = (2.0f * glow::slider(params, 4) - 1.0f) * 1.5f;
    s.k = k;
    glow::normalisedTint(params, 7, s.tint);
    s.quarterArea = static_cast<float>(std::pow(static_cast<double>(pixels), 0.25));
    s.cap = glow::stepCap(s.power, s.decay, width);
    s.shapes = params->geometry_needed != 0;
    s.units32 = s.vector && units32Fit(s);
    // The AVX-512 build finds a step's pixel from 16-bit column and row.
    s.wide = s.vector && MP_VectorLevelNow() == MP_VECTOR_AVX512 && width < 32768 && height < 32768;
    if (s.prescaled) {
        // The scratch is free while the flames are traced; at the picture's size it was readied with its
        // pages touched.
        s.pulls = static_cast<unsigned short*>(MP_FrameScratch(65536 * sizeof(unsigned short)));
        if (!s.pulls)
            return glow::failure(MP_OUTOFMEMORY);
        MP_FrameRunRows(pullsBand, MP_FrameTask(s), 256, MP_FrameBandCount());
    }
    if (!s.vector)
        MP_FrameRunRows(tracedBand, MP_FrameTask(s), width, MP_FrameBandCount());
#if MP_HAVE_VECTOR_KERNELS
    if (s.vector) {
        // At most a slab a traced row.
        std::vector<unsigned char> laid(static_cast<size_t>(width), 0);
        s.laid = laid.data();
        if (int code = glow::walkSlabs<Flame>(s, slabBand, width, height, 1, 1, kBlockPixels); code != MP_SUCCESS)
            return code;
    }
#endif
    if (!s.vector) {
        // Flames drift up to about a hundred traced rows sideways at the preview's size.
        const int regions = glow::balancedRegions();
        glow::ownCells(s.owned, cells, 3, height, width, regions, 128);
        if (int code = glow::traceRegions(streakBand, MP_FrameTask(s), width, glow::batchCount(width, 8), regions);
            code != MP_SUCCESS)
            return code;
    }

    // Normalisation: the brightest flame channel becomes G. The normalised flames take the scratch, free
    // again since the field was built: at the picture's size it was readied with its pages touched, while a
    // block of the driver's own would be fresh memory.
    float* flames = static_cast<float*>(MP_FrameScratch(pixels * 12));
    if (!flames)
        return glow::failure(MP_OUTOFMEMORY);
    s.flames = flames;
    float largest[256] = {};
    s.largest = largest;
    const int bands = MP_min(MP_FrameBandCount(), 256);
    MP_FrameRunRows(mergeLargestBand, MP_FrameTask(s), width, bands);
    float m = 0.0f;
    for (int i = 0; i < bands; ++i)
        m = largest[i] > m ? largest[i] : m;
    const float target = heat * heat * 10.0f * (psf + 1.0f) + 0.25f;
    s.scale = m > 0.0f ? target / m : 0.0f;
    MP_FrameRunRows(normaliseBand, MP_FrameTask(s), width, bands);

    const int auraRadius = static_cast<int>(std::sqrt(psf) * static_cast<float>(static_cast<double>(width) + height) * 0.2f);
    s.weight = 1.0f - aura * 0.5f;
    if (auraRadius >= 1) {
        // The cells are read no more: their block (at least 24 bytes a pixel) takes the blurred flames and,
        // after them, the blur's work image, which would otherwise be the blur's own memory, fresh at a
        // thread's first aura.
        float* blurred = reinterpret_cast<float*>(cells);
        if (MP_MT_BoxBlurFloatRGBBuf(auraRadius, 5, height, width, flames, blurred, blurred + 3 * pixels) != 0)
            return glow::failure(MP_OUTOFMEMORY);
        s.aura = blurred;
        s.auraWeight = 2.0f * aura;
    }
    const int code = MP_FrameRunPasses(finishBand, MP_FrameTask(s), height, 0);
    MP_FrameReportDone();
    return code;
}

void MP_FireSetRunRoundingForTests(bool on) { fire::runRounding = on; }
