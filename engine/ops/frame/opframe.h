#pragma once
// Operator band frame: the shape every image operator driver shares. It lives in engine/ops/frame/
// (opframe.h and opframe.cpp), next to the operator families that use it.
//
// A driver (named by its kernel name, signature MP_KernelDriver of engine/exec/dispatcher.h) reads its
// controls, gets its work memory, prepares the local shapes and the blend (MP_FramePrepareBlend), fills its
// 65536-entry tables in value bands (MP_FrameRunValueBands), runs its row bands on the task pool
// (MP_FrameRunRows, or MP_FrameRunPasses with progress reports), reports, and returns MP_SUCCESS,
// MP_OUTOFMEMORY or the MP_CANCELLED of its passes. Band workers take one TaskFuncParams: rows
// first_row..end_row - 1 (or table indices for a value band), the record in `params` and the driver's band
// state in `shared`.
//
// Images are interleaved 16-bit RGB, rows without padding; source and destination may be the same image,
// since every pass here reads only the pixel it writes. A 16-bit value v enters floating point as
// v * MP_INV65535 and leaves as trunc(result * 65535); the round trip lowers 512 of the 65536 values by one
// step (257 comes back as 256) and keeps 0 and 65535.
//
// Per-pixel ending of the blending band workers (MP_FrameBlendRows): the local-shape opacity g of the
// pixel (1 without shapes; g = 0 keeps the source and skips the operator's work), the masking curve (when
// the operator has one: its weight m at the pixel's luminance mixes (1 - m) source + m result, so a blend
// mode sees the masked result), the layer method and the opacity over the source, a clamp to 0..1, then
// the mix of source and result by g.
//
// Cancel: once the engine's cancel flag is seen after a wait, MP_FrameRunPasses starts no further step and
// returns MP_CANCELLED; the driver then returns that code at once, without its final copy, so the caller
// knows the destination holds a partial result.

#include <cstddef>
#include <cstdint>

#include "engine/core/blend.h"
#include "engine/core/buffers.h"
#include "engine/core/blendrow.h"
#include "engine/core/codes.h"
#include "engine/core/curves.h"
#include "engine/core/params.h"
#include "engine/core/settings/calc.h"
#include "engine/core/shapes.h"
#include "engine/core/tasks.h"
#include "engine/exec/kernel_row.h"

// The float nearest 1/65535 (16-bit sample to 0..1) and the one nearest 1/32767 (planes of 0..32767).
constexpr float MP_INV65535 = 1.5259022e-05f;
constexpr float MP_INV32767 = 3.0518509e-05f;
// Lift of colours that must not reach 0: c * (1 - MP_EPSILON) + MP_EPSILON.
constexpr float MP_EPSILON = 0.001f;

constexpr int MP_TABLE_SIZE = MP_CURVE_TABLE_SIZE;

// ---- Band state

// The state a driver hands its band workers through TaskFuncParams::shared. One layout for every operator
// file, so that a band worker of one family can run on the state of a driver of another (the named scalars
// and planes below are the ones such workers read). An operator derives its own record from it and adds
// its prepared constants; the driver fills it completely before it starts a group of bands and changes it
// only between groups. Drivers keep it on their own stack, one per call, so a driver may run another one
// directly without either losing its state.
struct MP_BandState {
    int width = 0;
    int height = 0;
    int windowRadius = 0;              // radius of a weight window, in pixels
    float windowScale = 0.0f;          // scale of the squared window distance
    float powerExponent = 0.0f;        // exponent of a power table
    float scaledPowerExponent = 0.0f;  // exponent of a scaled power table
    // The blend of the result over the source (MP_FramePrepareBlend fills these four).
    float opacity = 1.0f;  // layer opacity in percent * 0.01
    int blendMode = 0;     // trunc(layer element 0); 0 none, 1..105 the layer methods
    int geometryControl = 0;  // control block of the local shapes
    bool blend = false;       // the result must be blended over the source (MP_FramePrepareBlend)
    MP_Params* params = nullptr;
    const unsigned short* source = nullptr;
    unsigned short* destination = nullptr;
    void* table = nullptr;                     // work buffer or lookup table
    unsigned short* luminancePlane = nullptr;  // 16-bit luminance, one sample per pixel
    float* floatPlane = nullptr;               // float luminance, one sample per pixel
    unsigned short* weights = nullptr;         // artefact-filter weights (wR, wG, wB per pixel, of 32767)
    // Masking curve (65536 entries, 0..1) indexed by the pixel's luminance: the luminancePlane value when
    // there is a plane, else the record's weighted source luminance; null for no masking.
    const float* maskingCurve = nullptr;
};

// Fills the frame part of a state: size, images, record.
inline void MP_FrameSetImages(MP_BandState& state, int width, int height, const unsigned short* source,
                              unsigned short* destination, MP_Params* params)
{
    state.width = width;
    state.height = height;
    state.source = source;
    state.destination = destination;
    state.params = params;
}

// The task template of a state: record and state pointer set, ranges zero.
inline TaskFuncParams MP_FrameTask(MP_BandState& state)
{
    TaskFuncParams t{};
    t.params = state.params;
    t.shared = &state;
    return t;
}

// The operator's own state record inside a band worker.
template <class State>
inline const State& MP_FrameState(const TaskFuncParams& t)
{
    return *static_cast<const State*>(static_cast<const MP_BandState*>(t.shared));
}

// ---- Bands and passes

// Row bands of one pass: band multiplier * thread count.
int MP_FrameBandCount();
// Row bands chosen by image size: 2 below 125,000 pixels, 4 below 250,000, 8 below 500,000 (never more than
// MP_FrameBandCount()), else MP_FrameBandCount().
int MP_FrameBandCountBySize(int width, int height);
// Slices of a value-band table fill: min(16, thread count), or the thread count.
int MP_FrameValueSlicesCapped();
int MP_FrameValueSlices();

// Runs the worker over rows 0..height - 1 in `bands` row bands (every non-empty band a task) and waits.
void MP_FrameRunRows(MP_TaskFunc worker, const TaskFuncParams& tmpl, int height, int bands);

// Runs the worker over rows 0..height - 1 in progress passes of MP_FrameBandCount() bands each: a pass
// covers at least thread count * 64 rows (S = trunc(height / (threads * 64)) passes, at least 1; band k of
// pass i ends at trunc(k * height / (bands * S) + (i / S) * height) in single precision, the last at
// height), and after passes 0, reportEvery, 2 * reportEvery ... the driver reports the rows done
// (MP_ReportProgress). reportEvery 0 reports nothing. Returns MP_SUCCESS, or MP_CANCELLED when the engine's
// cancel flag was set: no pass starts after a wait that finds it set, so the rows are partly done.
// bandsPerWorker > 1 cuts each pass finer, so a worker the system holds up a while holds up less of it.
[[nodiscard]] int MP_FrameRunPasses(MP_TaskFunc worker, const TaskFuncParams& tmpl, int height, int reportEvery,
                                    int bandsPerWorker = 1);

// Runs the worker over the table indices 0..65535 in `slices` value bands and waits.
void MP_FrameRunValueBands(MP_TaskFunc worker, const TaskFuncParams& tmpl, int slices);

// Row band worker shared by the table operators: every channel of every pixel becomes its entry in the
// 16-bit table `table` of the state (65536 entries).
void MP_FrameLUT16Band(TaskFuncParams t);

// Per-channel 16-bit tables: every channel of every pixel becomes its entry in its own channel's table
// (65536 entries each; the three may be one table). The plain worker writes the entries; the blending one
// blends them over the source (MP_FrameBlendRows).
struct MP_ChannelLUTState : MP_BandState {
    const unsigned short* lut[3] = {nullptr, nullptr, nullptr};  // red, green, blue
};
void MP_FrameChannelLUT16Band(TaskFuncParams t);
void MP_FrameChannelLUT16BlendBand(TaskFuncParams t);

// Final report of a driver: base + scale of the dispatcher's progress target.
void MP_FrameReportDone();

// ---- Work memory

// The largest image a driver of this frame takes on: 2^34 pixels, whose RGB48 bytes and work planes stay
// far inside 64-bit sizes. Sizes come from files and records, so a driver refuses a larger one with
// MP_OUTOFMEMORY before it allocates or reads anything.
constexpr uint64_t MP_FRAME_MAX_PIXELS = uint64_t{1} << 34;

// Pixels of a width * height image in 64 bits; 0 when a side is not positive.
inline uint64_t MP_FramePixels(int width, int height)
{
    return width > 0 && height > 0 ? static_cast<uint64_t>(width) * static_cast<uint64_t>(height) : 0;
}

// A driver's first question about an image of `pixels` pixels: true when it is done before any work, with
// *result MP_SUCCESS for an empty image (nothing to write) or MP_OUTOFMEMORY above MP_FRAME_MAX_PIXELS.
inline bool MP_FrameSizeDone(uint64_t pixels, int* result)
{
    *result = pixels == 0 ? MP_SUCCESS : MP_OUTOFMEMORY;
    return pixels == 0 || pixels > MP_FRAME_MAX_PIXELS;
}

// Shortcuts past work that cannot change a pixel (discs that cannot raise a stroke plane any further,
// candidates measured a row at a time instead of one by one) are taken unless a test turns them off to
// compare a run against the plain computation.
bool MP_FrameShortcuts();
void MP_FrameSetShortcutsForTests(bool on);

// The engine's scratch buffer of at least `bytes` (at least one byte is asked for, so an empty image
// still gets a valid block); null when it cannot be had. The engine owns it; the next user may replace it.
void* MP_FrameScratch(uint64_t bytes);

// A grow-only block that a driver keeps between its runs (declare it `static thread_local` in the driver):
// a repeated run of the same size allocates and first-touches nothing. It is one of the operators' kept
// blocks (engine/core/buffers.h), which go back when their operator has not run for a while and they
// hold more than the kept work memory.
class MP_FrameBlock {
public:
    MP_FrameBlock() = default;
    MP_FrameBlock(const MP_FrameBlock&) = delete;
    MP_FrameBlock& operator=(const MP_FrameBlock&) = delete;
    ~MP_FrameBlock();
    // At least `bytes` (one byte at least); contents are whatever the last run left. Null when the block
    // cannot be had (the old one is then released).
    void* get(uint64_t bytes);
    // Changes whenever get hands out another block than before: what a run left in the block is there
    // for the next run only while this stays the same.
    uint64_t generation() const { return block_.generation; }

private:
    MP_OperatorBlock block_;
};

// Weight image of the artefact filter for the operators that steer their effect by the source's luminance:
// three 16-bit weights per pixel (wR, wG, wB, of 32767) that take the place of lumr, lumg, lumb, so the
// steering luminance becomes (wR * R + wG * G + wB * B) / 32767. It exists only while the engine's artefact
// filter is on (MP_UI_GetArtifactFilter() > 0): it starts from the record's weights and is then shaped by
// MP_calcArtifactFilter with the given strength (colour ratios and blurs, as the filter's bits say).
// The owner frees the image when it goes out of scope.
// Fills a weight image the caller owns (width * height * 3 values) the same way; returns it, or null
// (writing nothing) while the filter is off.
unsigned short* MP_FrameFillWeights(unsigned short* image, float strength, const unsigned short* source, int width,
                                    int height, int sourceBpp, int destinationBpp, const MP_Params* params);

class MP_FrameWeights {
public:
    MP_FrameWeights() = default;
    MP_FrameWeights(const MP_FrameWeights&) = delete;
    MP_FrameWeights& operator=(const MP_FrameWeights&) = delete;
    ~MP_FrameWeights();
    // The image, or null when the filter is off; `missing` is set when the filter is on and the image
    // cannot be had.
    unsigned short* make(float strength, const unsigned short* source, int width, int height, int sourceBpp,
                         int destinationBpp, const MP_Params* params, bool* missing = nullptr);

private:
    unsigned short* image_ = nullptr;
};

// ---- Shared tables (the run's own, engine/core/runtables.h; an operator refills the ones it uses and reads
// them only within its call)

// Besides the float curve tables MP_curveTable, MP_curveTable2 and MP_curveTable3: MP_intCurveTables (red,
// green, blue integer tables one after another), MP_intScratchTable, MP_diffTable (indexed by 65536 + a
// signed 16-bit difference) and the window weights MP_kernelWeightTable, row stride 1001, centre at
// (500, 500), as MP_calcRadialWeightTableBand fills them. The windowed operators keep their weights in
// their own window (engine/ops/frame/window.h) instead.

// Fills table[first..end - 1] with the six-knot curve of control block `block` (x at elements 0, 2 ... 10,
// y at 1, 3 ... 11), evaluated at i / 65535 and clamped to 0..1. For value band workers.
inline void MP_FrameCurveSlice(int first, int end, float* table, const MP_Params* params, int block)
{
    const float* k = params->p[block];
    MP_cubicSplineFromCoefficients(first, end, table, k[0], k[2], k[4], k[6], k[8], k[10], k[1], k[3], k[5], k[7],
                                   k[9], k[11]);
}

// ---- Blend of the result over the source

// Reads the layer control of block `layerBlock` into the state and prepares the local shapes of block
// `geometryBlock` (MP_prepareGeometry; geometry_needed then counts the shapes in use). state.blend tells
// whether the result must be blended: a blend mode above 0, an opacity below 1 or shapes in use.
// Returns MP_SUCCESS, or MP_OUTOFMEMORY when the shapes cannot be prepared (the driver then returns it
// and writes nothing, rather than apply its effect outside the shapes).
int MP_FramePrepareBlend(MP_BandState& state, int width, int height, MP_Params* params, int layerBlock,
                         int geometryBlock);
// The same with the blocks of a kernel's row: a driver passes MP_GetKernelBlocks(__func__), its own row.
inline int MP_FramePrepareBlend(MP_BandState& state, int width, int height, MP_Params* params,
                                MP_KernelBlocks blocks)
{
    return MP_FramePrepareBlend(state, width, height, params, blocks.layer, blocks.geometry);
}

// Left and right neighbour columns of column x: the edge column itself beyond the image, or in panorama
// mode the column on the other side (-1 -> width - 1, width -> 0).
inline void MP_FrameNeighbourColumns(int x, int width, bool panorama, int& left, int& right)
{
    left = x > 0 ? x - 1 : (panorama ? width - 1 : 0);
    right = x + 1 < width ? x + 1 : (panorama ? 0 : width - 1);
}

// The 3 x 3 window of the building blocks that leave out what lies outside the image instead of repeating
// the edge: without panorama mode the rows are clamped (three always) and only columns inside the image are
// used; in panorama mode the columns wrap and only rows inside the image are used. n = rowCount * columnCount
// pixels (9, or 6 at the edges that are left out, fewer in a one-pixel image).
struct MP_FrameTrimmedWindow {
    int rows[3];
    int rowCount = 0;
    int columns[3];
    int columnCount = 0;

    MP_FrameTrimmedWindow(int x, int y, int width, int height, bool panorama)
    {
        if (!panorama) {
            rows[rowCount++] = y > 0 ? y - 1 : 0;
            rows[rowCount++] = y;
            rows[rowCount++] = y + 1 < height ? y + 1 : height - 1;
            if (x > 0)
                columns[columnCount++] = x - 1;
            columns[columnCount++] = x;
            if (x + 1 < width)
                columns[columnCount++] = x + 1;
            return;
        }
        if (y > 0)
            rows[rowCount++] = y - 1;
        rows[rowCount++] = y;
        if (y + 1 < height)
            rows[rowCount++] = y + 1;
        int left, right;
        MP_FrameNeighbourColumns(x, width, true, left, right);
        columns[columnCount++] = left;
        columns[columnCount++] = x;
        columns[columnCount++] = right;
    }
};

// Luminance index 0..65535 of a colour c (0..1) with the record's weights: trunc((lumr R + lumg G + lumb B)
// * 65535), held to the table (weights that sum above 1 would point past its end; NaN gives 0).
inline int MP_FrameLuminanceIndex(const MP_Params* params, const float* c)
{
    const float l = (c[0] * params->lumr + c[1] * params->lumg + c[2] * params->lumb) * 65535.0f;
    return l >= 65535.0f ? 65535 : (l > 0.0f ? static_cast<int>(l) : 0);
}

// Masking step of pixel (x, y) with source colour s: r = (1 - m) s + m r, m = the state's masking curve
// at the pixel's luminance (see MP_BandState::maskingCurve). Nothing without a curve. Always inlined: a call
// per pixel spills the row loop's colours, and whether the compiler inlines it otherwise depends on what
// else shares the family's unity batch.
__attribute__((always_inline)) inline void MP_FrameMask(const MP_BandState& state, const float* s, float* r, int x,
                                                        int y)
{
    if (!state.maskingCurve)
        return;
    const int index = state.luminancePlane
                          ? state.luminancePlane[static_cast<size_t>(y) * static_cast<size_t>(state.width) + x]
                          : MP_FrameLuminanceIndex(state.params, s);
    const float m = state.maskingCurve[index];
    for (int k = 0; k < 3; ++k)
        r[k] = (1.0f - m) * s[k] + m * r[k];
}

// 16-bit sample of a 0..1 value: trunc(v * 65535), with anything below 0 (or not a number) giving 0 and
// anything above 1 giving 65535.
inline unsigned short MP_FrameTo16(float v)
{
    float s = v * 65535.0f;
    s = s > 0.0f ? s : 0.0f;
    s = s < 65535.0f ? s : 65535.0f;
    return static_cast<unsigned short>(s);
}

// The same on the 0..65535 scale: trunc(v) clamped.
inline unsigned short MP_FrameClamp16(float v)
{
    v = v > 0.0f ? v : 0.0f;
    v = v < 65535.0f ? v : 65535.0f;
    return static_cast<unsigned short>(v);
}

// Plain row loop of the float operators: for each pixel of rows first_row..end_row - 1, result(in, c, r, x, y)
// writes the operator's colour r (0..1) of the source colour c (0..1; `in` points at the 16-bit source pixel),
// which is masked (MP_FrameMask), stored clamped and truncated. The source pixel is read before the
// destination pixel is written. The row runs in steps of MP_FRAME_PLAIN_CHUNK pixels whose samples enter
// floating point together (MP_FrameRowToUnit). With separate images the step's colours also leave together
// (MP_FrameRowTo16); on one image each pixel is stored as soon as it is done, so a result that reads the
// source elsewhere in the row sees what it saw pixel by pixel.
constexpr int MP_FRAME_PLAIN_CHUNK = 64;

// The conversions of a step, compiled for AVX2 beside the baseline: count samples to 0..1
// (in[i] * MP_INV65535), and count colours back to 16 bits (MP_FrameTo16 of each). The arrays do not overlap.
void MP_FrameRowToUnit(const unsigned short* in, float* c, int count);
void MP_FrameRowTo16(const float* r, unsigned short* out, int count);

template <class Result>
inline void MP_FramePlainRows(const MP_BandState& state, const TaskFuncParams& t, Result&& result)
{
    constexpr int K = MP_FRAME_PLAIN_CHUNK;
    const int width = state.width;
    const size_t rowLength = static_cast<size_t>(width) * 3;
    const bool separate = state.source != state.destination;
    float c[3 * K], r[3 * K];
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* rowIn = state.source + rowLength * y;
        unsigned short* rowOut = state.destination + rowLength * y;
        for (int x0 = 0; x0 < width; x0 += K) {
            const int n = width - x0 < K ? width - x0 : K;
            const unsigned short* in = rowIn + 3 * static_cast<size_t>(x0);
            unsigned short* out = rowOut + 3 * static_cast<size_t>(x0);
            MP_FrameRowToUnit(in, c, 3 * n);
            if (separate) {
                for (int p = 0; p < n; ++p) {
                    result(in + 3 * p, c + 3 * p, r + 3 * p, x0 + p, y);
                    MP_FrameMask(state, c + 3 * p, r + 3 * p, x0 + p, y);
                }
                MP_FrameRowTo16(r, out, 3 * n);
                continue;
            }
            for (int p = 0; p < n; ++p) {
                float* rp = r + 3 * p;
                result(in + 3 * p, c + 3 * p, rp, x0 + p, y);
                MP_FrameMask(state, c + 3 * p, rp, x0 + p, y);
                out[3 * p] = MP_FrameTo16(rp[0]);
                out[3 * p + 1] = MP_FrameTo16(rp[1]);
                out[3 * p + 2] = MP_FrameTo16(rp[2]);
            }
        }
    }
}

// Pixels per step of MP_FrameBlendRows: the colours of a step stay in the L1 cache.
constexpr int MP_FRAME_BLEND_CHUNK = 64;


// Blending row loop. For each pixel of rows first_row..end_row - 1 of the state's images: s = the source
// colour in 0..1; g = the local-shape opacity (1 without shapes); g = 0 writes s back. Otherwise
// result(in, s, r, x, y) writes the operator's colour r (0..1, unclamped; `in` points at the 16-bit source
// pixel), which is masked (MP_FrameMask), blended over s by the state's layer method and opacity, clamped,
// mixed with s by g and stored. The row runs in steps of MP_FRAME_BLEND_CHUNK pixels: the step's results
// first, then the layer step of all of them at once (MP_calcLayerMethodOpacityRow, whose plain loops
// vectorise), then the stores; every source pixel of a step is read before any of its pixels is written.
template <class Result>
inline void MP_FrameBlendRows(const MP_BandState& state, const TaskFuncParams& t, Result&& result)
{
    constexpr int K = MP_FRAME_BLEND_CHUNK;
    const int width = state.width;
    const size_t rowLength = static_cast<size_t>(width) * 3;
    const int height = state.height;
    const MP_Params* params = state.params;
    const bool shapes = params->geometry_needed != 0;
    const int mode = state.blendMode;
    const float opacity = state.opacity;
    const int control = state.geometryControl;
    float s[3 * K], r[3 * K], g[K];
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* rowIn = state.source + rowLength * y;
        unsigned short* rowOut = state.destination + rowLength * y;
        for (int x0 = 0; x0 < width; x0 += K) {
            const int n = width - x0 < K ? width - x0 : K;
            const unsigned short* in = rowIn + 3 * static_cast<size_t>(x0);
            unsigned short* out = rowOut + 3 * static_cast<size_t>(x0);
            MP_FrameRowToUnit(in, s, 3 * n);
            if (!shapes) {
                // Every pixel runs the operator; the opacities of the shapes are not needed.
                for (int p = 0; p < n; ++p) {
                    result(in + 3 * p, s + 3 * p, r + 3 * p, x0 + p, y);
                    MP_FrameMask(state, s + 3 * p, r + 3 * p, x0 + p, y);
                }
                MP_calcLayerMethodOpacityRow(s, r, n, mode, opacity);
                MP_FrameRowTo16(r, out, 3 * n);
                continue;
            }
            for (int p = 0; p < n; ++p) {
                float* sp = s + 3 * p;
                float* rp = r + 3 * p;
                g[p] = MP_calcGeometryMethodOpacity(x0 + p, y, width, height, control, params);
                if (g[p] <= 0.0f) {
                    rp[0] = sp[0];  // kept through the layer step and dropped at the store
                    rp[1] = sp[1];
                    rp[2] = sp[2];
                    continue;
                }
                result(in + 3 * p, sp, rp, x0 + p, y);
                MP_FrameMask(state, sp, rp, x0 + p, y);
            }
            MP_calcLayerMethodOpacityRow(s, r, n, mode, opacity);
            for (int p = 0; p < n; ++p) {
                const float* sp = s + 3 * p;
                float* rp = r + 3 * p;
                if (g[p] <= 0.0f) {
                    rp[0] = sp[0];
                    rp[1] = sp[1];
                    rp[2] = sp[2];
                } else if (g[p] < 1.0f) {
                    MP_calcGeometryMethodBlend(sp, rp, g[p]);
                }
                out[3 * p] = MP_FrameTo16(rp[0]);
                out[3 * p + 1] = MP_FrameTo16(rp[1]);
                out[3 * p + 2] = MP_FrameTo16(rp[2]);
            }
        }
    }
}

// The two row workers of an operator whose colour is Result(state, c, r, x, y) (r of the source colour c,
// both 0..1, at pixel (x, y)): the plain one (MP_FramePlainRows) and the blending one (MP_FrameBlendRows).
template <class State, void (*Result)(const State&, const float*, float*, int, int)>
void MP_FramePlainBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    MP_FramePlainRows(s, t, [&s](const unsigned short*, const float* c, float* r, int x, int y) {
        Result(s, c, r, x, y);
    });
}

template <class State, void (*Result)(const State&, const float*, float*, int, int)>
void MP_FrameBlendBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    MP_FrameBlendRows(s, t, [&s](const unsigned short*, const float* c, float* r, int x, int y) {
        Result(s, c, r, x, y);
    });
}
