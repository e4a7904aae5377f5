/*
 * Runs the operators' workers over image rows or table indices in bands on the task pool, and
 * supplies what those operators share: sample conversions, table lookup workers, work memory,
 * artefact-filter weights and the blend setup. A driver fills a band state and points a task
 * template at it; the run functions pass that template on, and the workers read the state back
 * through t.shared. MP_FramePrepareBlend comes before the choice between a plain and a blending
 * worker, since it sets state.blend. Bands of one run share the same state, so it must not change
 * until the run has returned.
 */
#include "engine/ops/frame/opframe.h"

#include <atomic>
#include <cstdint>
#include <cstring>

#include "engine/core/buffers.h"
#include "engine/core/codes.h"
#include "engine/core/mathutil.h"
#include "engine/core/progress.h"
#include "engine/core/settings/calc.h"
#include "engine/core/twins/blend_twin.h"
#include "engine/core/vectorclones.h"
#include "engine/ops/frame/postfilter.h"
#include "platform/memory.h"

// ---- Row conversions

MP_VECTOR_CLONES void MP_FrameRowToUnit(const unsigned short* __restrict in, float* __restrict c, int count)
{
    for (int i = 0; i < count; ++i)
        c[i] = in[i] * MP_INV65535;
}

MP_VECTOR_CLONES void MP_FrameRowTo16(const float* __restrict r, unsigned short* __restrict out, int count)
{
    for (int i = 0; i < count; ++i)
        out[i] = MP_FrameTo16(r[i]);
}

// ---- Bands and passes

int MP_FrameBandCount() { return MP_bandsperworker * MP_UI_GetThreadCount(); }

int MP_FrameBandCountBySize(int width, int height)
{
    const int n = MP_FrameBandCount();
    const uint64_t pixels = MP_FramePixels(width, height);
    // The limits are tested from small to large, and each also asks for more bands than it would
    // return, so the result never exceeds n. With n = 16, a 400 x 300 image (120,000 pixels) gets
    // 2 bands; with n = 4, an image of 200,000 pixels passes all three tests and gets 4.
    if (pixels < 125000 && n >= 3)
        return 2;
    if (pixels < 250000 && n >= 5)
        return 4;
    if (pixels < 500000 && n > 8)
        return 8;
    return n;
}

int MP_FrameValueSlicesCapped() { return MP_min(16, MP_UI_GetThreadCount()); }

int MP_FrameValueSlices() { return MP_UI_GetThreadCount(); }

void MP_FrameRunRows(MP_TaskFunc worker, const TaskFuncParams& tmpl, int height, int bands)
{
    if (height > 0)
        MP_MT_RunBands(worker, tmpl, height, bands);
}

int MP_FrameRunPasses(MP_TaskFunc worker, const TaskFuncParams& tmpl, int height, int reportEvery,
                      int bandsPerWorker)
{
    // The launcher starts no band once the cancel flag is up; the run then reports the cancel.
    MP_BandPlan plan;
    plan.total = height;
    plan.bands = bandsPerWorker * MP_FrameBandCount();
    // With 8 threads a pass should cover at least 512 rows: 4000 rows give 4000 / 512 = 7.8, so 7
    // passes of about 571 rows. An image of 300 rows gives 0, which the maximum raises to one
    // pass.
    plan.passes = MP_max(1, static_cast<int>(static_cast<float>(height) /
                                             static_cast<float>(MP_UI_GetThreadCount() * 64)));
    plan.progress = reportEvery > 0 ? MP_BandProgress::Items : MP_BandProgress::None;
    plan.reportEvery = reportEvery;
    MP_MT_Run(worker, tmpl, plan);
    // The flag is read after the run has returned, so a cancel raised while the last bands finish
    // is reported too, even if all rows were written.
    return MP_UI_GetCancelCalculation() != 0 ? MP_CANCELLED : MP_SUCCESS;
}

void MP_FrameRunValueBands(MP_TaskFunc worker, const TaskFuncParams& tmpl, int slices)
{
    MP_BandPlan plan;
    plan.total = MP_TABLE_SIZE;
    plan.bands = slices;
    // On this axis first_row and end_row of a worker's task are table indices, not image rows.
    plan.axis = MP_BandAxis::Values;
    MP_MT_Run(worker, tmpl, plan);
}

namespace {

// out[i] = lut[in[i]] for n samples, four at a time: the four indices are loaded one by one (a load is
// cheaper than the shifts and masks that split one 64-bit load) and the four adjacent stores are merged
// by the compiler into one 64-bit store. in and out may be the same row: the four samples are read before
// any is written.
void lut16Row(const unsigned short* lut, const unsigned short* in, unsigned short* out, size_t n)
{
    size_t i = 0;
    for (; i + 4 <= n; i += 4) {
        const unsigned short a = lut[in[i]], b = lut[in[i + 1]], c = lut[in[i + 2]], d = lut[in[i + 3]];
        out[i] = a;
        out[i + 1] = b;
        out[i + 2] = c;
        out[i + 3] = d;
    }
    // Takes the last 0 to 3 samples: a row of 5 pixels has 15, of which the loop above did 12.
    for (; i < n; ++i)
        out[i] = lut[in[i]];
}

}  // namespace

void MP_FrameLUT16Band(TaskFuncParams t)
{
    const MP_BandState& s = *static_cast<const MP_BandState*>(t.shared);
    const auto* lut = static_cast<const unsigned short*>(s.table);
    const size_t rowLength = static_cast<size_t>(s.width) * 3;
    for (int y = t.first_row; y < t.end_row; ++y)
        lut16Row(lut, s.source + rowLength * y, s.destination + rowLength * y, rowLength);
}

void MP_FrameChannelLUT16Band(TaskFuncParams t)
{
    const MP_ChannelLUTState& s = MP_FrameState<MP_ChannelLUTState>(t);
    const unsigned short* r = s.lut[0];
    const unsigned short* g = s.lut[1];
    const unsigned short* b = s.lut[2];
    const size_t rowLength = static_cast<size_t>(s.width) * 3;
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* in = s.source + rowLength * y;
        unsigned short* out = s.destination + rowLength * y;
        // Each sample is read just before its own place is written, so source and destination may
        // be one image here too.
        for (size_t i = 0; i < rowLength; i += 3) {
            out[i] = r[in[i]];
            out[i + 1] = g[in[i + 1]];
            out[i + 2] = b[in[i + 2]];
        }
    }
}

void MP_FrameChannelLUT16BlendBand(TaskFuncParams t)
{
    const MP_ChannelLUTState& s = MP_FrameState<MP_ChannelLUTState>(t);
    const unsigned short* r = s.lut[0];
    const unsigned short* g = s.lut[1];
    const unsigned short* b = s.lut[2];
    // The tables are indexed by the 16-bit sample itself. Going through the float colour and back
    // would turn 257 into 256 and pick the wrong entry.
    MP_FrameBlendRows(s, t, [r, g, b](const unsigned short* in, const float*, float* out, int, int) {
        out[0] = r[in[0]] * MP_INV65535;
        out[1] = g[in[1]] * MP_INV65535;
        out[2] = b[in[2]] * MP_INV65535;
    });
}

void MP_FrameReportDone() { MP_ReportProgress(1.0f); }

// ---- Work memory

namespace {
// Relaxed order is enough because the flag stands alone: no other data is published through it.
std::atomic<bool> shortcuts{true};
}

bool MP_FrameShortcuts() { return shortcuts.load(std::memory_order_relaxed); }

void MP_FrameSetShortcutsForTests(bool on) { shortcuts.store(on, std::memory_order_relaxed); }

void* MP_FrameScratch(uint64_t bytes) { return MP_GetBuffer(bytes > 0 ? bytes : 1); }

MP_FrameBlock::~MP_FrameBlock() { MP_OperatorBlockFree(block_); }

void* MP_FrameBlock::get(uint64_t bytes) { return MP_OperatorBlockGet(block_, bytes); }

// ---- Weight image of the artefact filter

namespace opframe {

struct WeightFill {
    unsigned short* image;
    int width;
    unsigned short w[3];
};

void weightFillBand(TaskFuncParams t)
{
    const auto* f = static_cast<const WeightFill*>(t.shared);
    // The cast makes the whole product size_t. In int, row 30000 of an image 30000 pixels wide
    // would already overflow at 2,700,000,000.
    unsigned short* p = f->image + static_cast<size_t>(t.first_row) * f->width * 3;
    unsigned short* end = f->image + static_cast<size_t>(t.end_row) * f->width * 3;
    for (; p < end; p += 3) {
        p[0] = f->w[0];
        p[1] = f->w[1];
        p[2] = f->w[2];
    }
}

}  // namespace opframe

unsigned short* MP_FrameFillWeights(unsigned short* image, float strength, const unsigned short* source, int width,
                                    int height, int sourceBpp, int destinationBpp, const MP_Params* params)
{
    if (MP_UI_GetArtifactFilter() <= 0 || MP_FramePixels(width, height) == 0)
        return nullptr;
    // The record's weights on the scale of 32767, the blue one taking the rest so the three sum to 32767.
    opframe::WeightFill fill{image, width, {}};
    const int wr = static_cast<int>(MP_clamp(params->lumr, 0.0f, 1.0f) * 32767.0f);
    // Green gets at most what red left, so blue cannot go negative. Weights 0.3 and 0.59 give
    // 9830, 19332 and 3605 for blue; 0.8 and 0.6 give 26213, 6554 and 0.
    const int wg = MP_min(32767 - wr, static_cast<int>(MP_clamp(params->lumg, 0.0f, 1.0f) * 32767.0f));
    fill.w[0] = static_cast<unsigned short>(wr);
    fill.w[1] = static_cast<unsigned short>(wg);
    fill.w[2] = static_cast<unsigned short>(32767 - wr - wg);
    // The bands read fill on this stack frame, and the filter below reshapes the weights they
    // write, so the fill has to be complete before either goes on.
    MP_MT_RunBands(opframe::weightFillBand, MP_MT_Task(&fill), height, MP_FrameBandCount());
    MP_calcArtifactFilter(strength, source, image, width, height, sourceBpp, destinationBpp);
    return image;
}

MP_FrameWeights::~MP_FrameWeights() { platform::freeLarge(image_); }

unsigned short* MP_FrameWeights::make(float strength, const unsigned short* source, int width, int height,
                                      int sourceBpp, int destinationBpp, const MP_Params* params, bool* missing)
{
    // Cleared before any return, so a null result with missing false means the filter is off or
    // the image is empty, not that memory ran out.
    if (missing)
        *missing = false;
    const uint64_t pixels = MP_FramePixels(width, height);
    if (MP_UI_GetArtifactFilter() <= 0 || pixels == 0)
        return nullptr;
    // The earlier image goes first, so two are not held at once; a pointer from a previous make is
    // invalid from here on. If the allocation fails, image_ becomes null and the destructor does
    // not free the old block again.
    platform::freeLarge(image_);
    image_ = static_cast<unsigned short*>(platform::allocLarge(pixels * 3 * sizeof(unsigned short)));
    if (!image_) {
        if (missing)
            *missing = true;
        return nullptr;
    }
    MP_FrameFillWeights(image_, strength, source, width, height, sourceBpp, destinationBpp, params);
    return image_;
}

// ---- Blend

int MP_FramePrepareBlend(MP_BandState& state, int width, int height, MP_Params* params, int layerBlock,
                         int geometryBlock)
{
    state.blendMode = MP_twLayerMode(params->p[layerBlock][0]);
    state.opacity = params->p[layerBlock][1] * 0.01f;
    state.geometryControl = geometryBlock;
    // An empty image has nothing to prepare (and nothing to blend); geometry_needed is then 0.
    if (MP_prepareGeometry(width, height, geometryBlock, params) == MP_OUTOFMEMORY)
        return MP_OUTOFMEMORY;
    // Read only after MP_prepareGeometry, which updates geometry_needed. An opacity element of 50
    // gives 0.5 and so asks for a blend even with mode 0 and no shapes.
    state.blend = state.blendMode > 0 || state.opacity < 1.0f || params->geometry_needed != 0;
    return MP_SUCCESS;
}
