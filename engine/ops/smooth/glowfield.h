#pragma once
// The glow field and the streak machinery that the Kirlian glow, fire, smoke and the soft and fluid Kirlian
// share. A working image becomes a glow field (RGB48): channel 0 how strongly the neighbourhood pulls to
// the right (above 32767 where the pixels to the right are darker), channel 2 the same downwards, channel
// 1 how much brighter the pixel is than its neighbourhood relative to its own brightness; 32767 is neutral
// in all three. Tracers then either scatter streaks that start at pixels and walk along the field adding
// colour into an accumulator, or gather the colours met along such a path.
//
// Scatter accumulators are 64-bit fixed point with atomic additions (or plain ones into a tracing region's
// own window, see OwnedCells): integer addition is associative, so every addition arrives and the sums are
// the same bit for bit whatever the number of tasks and the order in which streaks cross. Tracers walk in floating point; a walk ends at the first position outside
// [0, width) x [0, height) of the traced frame.

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "engine/core/tasks.h"
#include "engine/ops/frame/opframe.h"

namespace glow {

// Reach of the distance weight tables: a footprint row half-width may exceed the radius (at most 500) by one.
constexpr int kTableReach = 501;
constexpr int kNeutral = 32767;

// Signed and absolute distance weights, ws(i) = sign(i) R / (|i| + 1) and wa(i) = R / (|i| + 1), indexed by
// kTableReach + i.
struct DistanceTables {
    float ws[2 * kTableReach + 1];
    float wa[2 * kTableReach + 1];
};

// R = max(1, trunc(preview scale * 25 * unit multiplier)), at most 500: the field's vertical reach.
int fieldReach(const MP_Params* params);
void fillDistanceTables(int reach, DistanceTables& tables);

// Builds the glow field of `working` (width x height RGB48) into `field` (RGB48): the float luminance plane
// goes into `plane` (width x height floats, the caller's), then the field rows follow in batches of bands.
// The footprint is the record's lx (row dy from -R to R, half-width lx[500 + dy], cut at the image border).
void buildField(int width, int height, const unsigned short* working, float* plane, unsigned short* field,
                MP_Params* params, int reach, const DistanceTables& tables);

// Five box passes of radius g over channels 0 and 2 of the field when g = trunc(sqrt(preview scale) p * 25)
// is above 0. Returns MP_SUCCESS or the blur's failure code.
int fieldSmoothing(int width, int height, unsigned short* field, const MP_Params* params, float slider);

// Rescale of the pull channels around the neutral value so a tracer can add (channel - 32767) / 32768 to a
// velocity in pixels per step. The centre becomes 32769: a neutral pixel still pushes 2 / 32768 pixel a step.
enum class Prescale { Cohesion, Fluid };
void prescaleField(int width, int height, unsigned short* field, float k, Prescale kind);

// One pull sample c rescaled as Prescale::Cohesion does: (c - 32767) k / 2 around 32769, truncated and held
// to 16 bits.
inline unsigned short cohesionPull(unsigned short c, float k)
{
    const float r = 32769.0f + std::trunc(static_cast<float>(c - kNeutral) * k * 32767.0f / 65535.0f);
    return static_cast<unsigned short>(std::clamp(r, 0.0f, 65535.0f));
}

// dst (height wide, width high) = src (width wide, height high) transposed; channels samples a pixel.
void transpose(int width, int height, const unsigned short* src, unsigned short* dst, int channels);

// Turbulence field: the engine generator reseeded at 0x12345678, then per pixel, rows from the top, x and y
// = 2 (MP_Random() & 0x7fff) - 32767. `out` (2 values a pixel) may be null: the draws are made all the same,
// so the generator is left in the same state.
void drawTurbulence(int width, int height, short* out);

// Steps until power * e^n falls below 0.0001 (0 when power is below it already), at most cap.
int stepCap(float power, float decay, int cap);

// Streak length (2 |c1 / 65535 - 0.5| - o) (W H)^(1/4) m s; the caller clamps it to the step cap.
inline float streakLength(unsigned short c1, float o, float m, float quarterPowerOfArea, float s)
{
    float d = c1 * MP_INV65535 - 0.5f;
    d = d < 0.0f ? -d : d;
    return (2.0f * d - o) * quarterPowerOfArea * m * s;
}

// Tint (r, g, b) / sqrt(max(r^2 + g^2 + b^2, 0.001)) of colour control `block`.
void normalisedTint(const MP_Params* params, int block, float* tint);

// 64-bit fixed point of the scatter accumulators: 2^36 units per 1.0.
constexpr double kFixedOne = 68719476736.0;
constexpr double kFixedStep = 1.0 / kFixedOne;

inline int64_t fixedUnits(double v) { return static_cast<int64_t>(v * kFixedOne + 0.5); }

inline void accumulate(int64_t* cell, double v)
{
    std::atomic_ref<int64_t>(*cell).fetch_add(fixedUnits(v), std::memory_order_relaxed);
}

// Where a tracing task adds: its region's own window of cells (pixels first..first + count - 1, own[0]
// holding pixel first), which no other task touches while it runs, with plain additions; the shared cells
// with atomic ones elsewhere. Without a window (count 0) every addition is atomic.
struct CellTarget {
    int64_t* cells = nullptr;
    int64_t* own = nullptr;
    uint32_t first = 0, count = 0;

    // Adds `units` to channel k of `pixel`, a cell having `channels` values.
    void add(size_t pixel, int channels, int k, int64_t units) const
    {
        const size_t inWindow = pixel - first;
        if (inWindow < count)
            own[channels * inWindow + k] += units;
        else
            std::atomic_ref<int64_t>(cells[channels * pixel + k]).fetch_add(units, std::memory_order_relaxed);
    }
};

// The own windows of the tracing regions: region r of `regions` (the traced rows rows * r / regions up to
// rows * (r + 1) / regions, as traceBatches lays them out) adds without atomics into its rows widened by a
// margin on either side, as far as a memory budget allows. Every task of one region runs after the last
// one of it has ended, so a window has one writer at a time; mergeOwned adds the windows into the shared
// cells afterwards. The cells hold 64-bit integers, so neither the split nor the order of the additions
// changes a bit of the sums.
struct OwnedCells {
    static constexpr int kMaxRegions = 64;
    // Values after each window that belong to no pixel: an addition of 0 past the window's last cell (a
    // whole cell of three values added as four) lands there.
    static constexpr int kSpare = 1;
    int64_t* cells = nullptr;
    int64_t* block = nullptr;  // the windows one after the other; null: every addition is atomic
    int channels = 1, rowLength = 0, rows = 0, regions = 1;
    int margin = 0;  // rows a window reaches beyond its region on either side
    int windowFirst[kMaxRegions] = {}, windowEnd[kMaxRegions] = {};  // rows
    size_t offset[kMaxRegions] = {};                                   // in cells, into block
};

// Sets up (and zeroes) the windows of `regions` regions with up to `margin` rows beyond a region on either
// side, for cells of `channels` values a pixel in `rows` rows of `rowLength`. Without the memory the
// windows are left out and the tracing adds atomically.
void ownCells(OwnedCells& owned, int64_t* cells, int channels, int rowLength, int rows, int regions, int margin);

// The target of a tracing task of traceBatches (its band_index is the region).
CellTarget cellTarget(const OwnedCells& owned, const TaskFuncParams& t);

// Adds the windows into the shared cells (in bands of rows).
void mergeOwned(const OwnedCells& owned);

// Row y of the cells as mergeOwned would leave it, read without merging: parts[0] the row in the shared
// cells, then the row in each window that holds it. Returns the number of parts (at most 1 + kMaxRegions).
int rowParts(const OwnedCells& owned, int y, const int64_t** parts);

// The regions traceBatches gives tracers with own windows: one per worker.
int ownedRegions();

// The additions of one streak, gathered while it stays on one pixel and handed to the cells when it moves
// on or ends: slow streaks take many steps per pixel, and one addition per pixel visited instead of per
// step is what keeps the accumulation cheap. The gathered sum depends only on the streak, so the result
// still does not depend on which task traced it.
template <int Channels>
class StreakRun {
public:
    explicit StreakRun(int64_t* cells) { target_.cells = cells; }
    explicit StreakRun(const CellTarget& target) : target_(target) {}
    ~StreakRun() { flush(); }
    // Adds v (Channels values) at pixel `at`.
    void add(size_t at, const float* v)
    {
        if (at != at_) {
            flush();
            at_ = at;
        }
        for (int c = 0; c < Channels; ++c)
            sum_[c] += v[c];
    }

private:
    void flush()
    {
        if (at_ == kNone)
            return;
        for (int c = 0; c < Channels; ++c) {
            target_.add(at_, Channels, c, fixedUnits(sum_[c]));
            sum_[c] = 0.0;
        }
    }
    static constexpr size_t kNone = ~size_t{0};
    CellTarget target_;
    size_t at_ = kNone;
    double sum_[Channels] = {};
};

inline float accumulated(int64_t cell) { return static_cast<float>(static_cast<double>(cell) * kFixedStep); }

// Runs `worker` over the traced rows 0..rows - 1 in at most `batches` progress batches, each batch waited
// for and reported (its share of the rows, as a share of the current progress target). A batch hands the
// worker one slice of rows from each of several regions spread over the frame (one band with one worker).
// Streaks started in one batch may add anywhere; the accumulation makes the split irrelevant to the result.
// The worker's band_index is its region. `regions` above 0 sets the number of regions (at most 64).
// Returns MP_SUCCESS or MP_CANCELLED.
[[nodiscard]] int traceBatches(MP_TaskFunc worker, const TaskFuncParams& tmpl, int rows, int batches,
                               int regions = 0);

// traceBatches without a wait between batches, for tracers with own windows (ownCells with the same
// `regions`): the workers take slices one at a time, each from the free region (no other worker in it)
// that is least far on, so a region still has one writer at a time, and a worker that finishes early
// takes another region's slice instead of waiting for the batch's slowest. A batch is reported (on the
// driving thread) once every region has traced its slice of it. Returns MP_SUCCESS or MP_CANCELLED.
[[nodiscard]] int traceRegions(MP_TaskFunc worker, const TaskFuncParams& tmpl, int rows, int batches, int regions);

// Regions for traceRegions: two per worker, so a free one is at hand while the others are taken; one
// with one worker.
int balancedRegions();

// Batches of a tracer: max(1, trunc(extent / (divisor * threads))).
int batchCount(int extent, int divisor);

// Progress share of a pre-pass: the first tenth of the target for the sub-operator, the rest for the
// glow passes. Restores the target when it goes.
class ProgressSplit {
public:
    ProgressSplit();
    ~ProgressSplit();
    void enterPrePass();   // the target narrowed to its first tenth
    void enterTracing();   // the remaining nine tenths

private:
    float base_, scale_;
};

// A slider of the record held to 0..1 (a value that is not a number counts as 0).
inline float slider(const MP_Params* params, int block)
{
    const float v = params->p[block][0];
    return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f;
}

// The record's preview scale held to 1e-6..4 (a value that is not a number counts as the least), so the
// 1 / sqrt(scale) of the streak power and the sizes derived from the scale stay finite.
inline float previewScale(const MP_Params* params)
{
    const float s = params->previewscalingfactor;
    return s > 1e-6f ? (s < 4.0f ? s : 4.0f) : 1e-6f;
}

// Decay of a streak's weight per step, sqrt(length) sqrt(scale) 0.01 + 0.989, at most 1: a weight never
// grows along its streak.
inline float streakDecay(float length, float scale)
{
    const float e = std::sqrt(length) * std::sqrt(scale) * 0.01f + 0.989f;
    return e < 1.0f ? e : 1.0f;
}

// Elements 2..4 of a colour control, each held to 0..1 (not a number counts as 0).
inline void colourControl(const MP_Params* params, int block, float* rgb)
{
    for (int c = 0; c < 3; ++c) {
        const float v = params->p[block][2 + c];
        rgb[c] = v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f;
    }
}

// Sets up the record of a pre-pass (edge-preserving smoothing or local contrast, whose first two sliders,
// masking curve, layer and shapes sit in blocks 0 to 4): sliders 0 and 1, a masking curve of weight 1
// everywhere, blend mode 0 at 100 % and no shapes.
void prePassRecord(MP_Params& copy, float first, float second);

// The return of a glow driver that stops early: it reports the end of its progress and gives MP_CANCELLED
// when `code` is MP_CANCELLED or the engine's cancel flag is up, else MP_OUTOFMEMORY.
int failure(int code);

// The local-contrast pre-pass of fire and smoke (radius 0.2, strength 0, neutral curve, layer and shapes) from
// `source` into `contrast`, in the first tenth of the progress target; the rest is left to the tracing.
int localContrastPrePass(int width, int height, unsigned short* source, unsigned short* contrast, int sourceBpp,
                         int destinationBpp, const MP_Params* params, ProgressSplit& progress);

// What every glow driver does after its pre-pass: reads the layer control and prepares the shapes of its row
// into `state`, takes the luminance plane in the engine scratch buffer (*plane, width * height floats), builds
// the field of `working` and smooths it by slider 0. MP_SUCCESS, or MP_OUTOFMEMORY with nothing written.
int prepareField(MP_BandState& state, MP_KernelBlocks blocks, int width, int height, const unsigned short* working,
                 unsigned short* field, MP_Params* params, float** plane);

// The work images of a scatter tracer that traces a transposed frame (fire, smoke).
struct ScatterImages {
    unsigned short* tracedField = nullptr;  // the transposed field
    unsigned short* contrast = nullptr;     // the local-contrast image, later free for the tracer's own use
    unsigned short* field = nullptr;
    int64_t* cells = nullptr;               // the accumulator
    float* floats = nullptr;
};

// The start fire and smoke share: the transposition scratch first (without it nothing is done), then the
// contrast image, the field, `cellBytes` of cells and `floatBytes` of floats (none for 0); the local-contrast
// pre-pass of `source`, then prepareField on its result. The cells share the block of the field's running
// sums, so they hold whatever the sums left: the tracer fills them whole before it adds into them.
// MP_SUCCESS, or the driver's early return (failure()).
int prepareScatter(MP_BandState& state, MP_KernelBlocks blocks, int width, int height, unsigned short* source,
                   int sourceBpp, int destinationBpp, MP_Params* params, ProgressSplit& progress, uint64_t cellBytes,
                   uint64_t floatBytes, ScatterImages& images);

// Zeroes `count` 64-bit cells (in bands).
void clearCells(int64_t* cells, size_t count);

// A work block of the glow family, shared by its operators so only one set lives between runs. Returns
// null when refused or not to be had.
enum class Block { Working, Field, Traced, Image, Cells, Floats, Sums, Owned, Count };
void* workBlock(Block which, uint64_t bytes);

}  // namespace glow
