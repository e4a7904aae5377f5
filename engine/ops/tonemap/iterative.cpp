// Iterative tone mapping: P passes (4) over a work image, each a tone-mapping step (the core pass, or a
// network tone-mapping step) whose masking curve is replaced by a flat share c (0.4 for the contrast
// variant, 0.25 for the others, so the effect builds up pass by pass) and a finishing step whose smoothing
// radius grows with the pass: soft detail for the contrast variant, soft contrast for the others. The
// operator's own masking curve then mixes the result with the source by the source luminance, and its
// layer control and shapes put it over the source.
//
// A step that fails ends the run with MP_OUTOFMEMORY and the destination untouched: a half-mapped work
// image is no result to hand on. A step stopped by the engine's cancel flag ends it the same way but with
// MP_CANCELLED, so the cancel is not taken for a lack of memory.
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/core/buffers.h"
#include "engine/core/codes.h"
#include "engine/core/mathutil.h"
#include "engine/core/curves.h"
#include "engine/core/progress.h"
#include "engine/core/settings/calc.h"
#include "engine/ops/ai/drivers.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/init.h"
#include "engine/ops/tone/drivers.h"
#include "engine/ops/tonemap/drivers.h"

namespace tmiter {

// Runs the repeated tone mapping inside one private work image and writes the destination only at
// the very end. Each driver made by MP_TM_ITER enters MP_calcIterativeTM, which takes all its
// scratch memory from a per-thread Buffers and then alternates mapping and finishing steps on the
// work image. Every pass starts from a fresh copy of the caller's parameters in g_pass, so the
// caller's own curve, layer and shape blocks are still intact when MP_calcIterativeTMCurveMix and
// the final blend read them. The curve mix must come before that blend, because blendBand applies
// no mask itself.
constexpr int kCurveBlock = 5;
constexpr int kLayerBlock = 6;
constexpr int kGeometryBlock = 7;

MP_Params g_pass;

// The four buffers of a run, kept between runs: a repeated run of one size allocates nothing (and asks the
// work-memory switch nothing).
struct Buffers {
    unsigned short* block = nullptr;
    uint64_t size = 0;
    ~Buffers() { std::free(block); }
    unsigned short* get(uint64_t pixels)
    {
        // Ten 16-bit samples per pixel: three each for scratchA, scratchB and work, one for
        // luminance. A 1000 x 1000 image takes 20,000,000 bytes. The factor must follow the layout
        // carved out in MP_calcIterativeTM.
        const uint64_t bytes = pixels * 20u;
        if (bytes <= size && block)
            return block;
        // A refusal leaves the old block and its size in place, so a later run that fits into it
        // still succeeds.
        if (MP_AllocationRefused())
            return nullptr;
        // Nothing in the old block is needed by a new run, so it goes first and the two are never
        // held together. If malloc then fails, block is null and size 0, and the next call tries
        // again.
        std::free(block);
        block = static_cast<unsigned short*>(std::malloc(bytes > 0 ? bytes : 1));
        size = block ? bytes : 0;
        return block;
    }
};

// Stores a curve as six (x, y) pairs at x = 0, 0.2 .. 1.0, so the heights sit at the odd indices 1
// to 11, where MP_calcIterativeTMCurveMix tests them. The memset drops whatever the copied
// parameters held behind the twelfth entry.
void setKnots(float* block, const float (&y)[6])
{
    std::memset(block, 0, sizeof(float) * MP_MAX_PARAMETERSETS);
    for (int i = 0; i < 6; ++i) {
        block[2 * i] = 0.2f * static_cast<float>(i);
        block[2 * i + 1] = y[i];
    }
}

void setLayerNone(float* block)
{
    std::memset(block, 0, sizeof(float) * MP_MAX_PARAMETERSETS);
    block[1] = 100.0f;
}

void clearBlock(float* block) { std::memset(block, 0, sizeof(float) * MP_MAX_PARAMETERSETS); }

struct MixState : MP_BandState {
    unsigned short* work = nullptr;
    float* g_mixTable = MP_RunTable<MixState, 0, float, MP_CURVE_TABLE_SIZE>();
};

// The band range counts entries of the curve table here, not image rows.
void splineBand(TaskFuncParams t)
{
    const MixState& s = MP_FrameState<MixState>(t);
    MP_FrameCurveSlice(t.first_row, t.end_row, s.g_mixTable, t.params, kCurveBlock);
}

// work = (k work + (16384 - k) source) >> 14 with k = trunc(curve(L) 16384) at the source luminance L.
void curveMixBand(TaskFuncParams t)
{
    const MixState& s = MP_FrameState<MixState>(t);
    const MP_Params* p = s.params;
    // 64-bit weights keep the luminance sum from overflowing: one product can reach 65535 * 16383
    // = 1,073,659,905, and three of them can exceed an int.
    const int64_t wr = MP_toInt(p->lumr * 16383.0f, 0, 16383), wg = MP_toInt(p->lumg * 16383.0f, 0, 16383),
                  wb = MP_toInt(p->lumb * 16383.0f, 0, 16383);
    const size_t w = static_cast<size_t>(s.width) * 3;
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* src = s.source + w * y;
        unsigned short* work = s.work + w * y;
        for (size_t i = 0; i < w; i += 3) {
            const int L = static_cast<int>(((src[i] * wr + src[i + 1] * wg + src[i + 2] * wb) >> 14) & 0xFFFF);
            const int k = MP_weight14(s.g_mixTable[L]);
            for (int c = 0; c < 3; ++c) {
                // For a curve value of 0.25, k is 4096, and work 40000 over source 20000 gives
                // (163,840,000 + 245,760,000) >> 14 = 25000. With k in 0..16384 the sum fits an
                // int and the result lies between the two samples.
                const int v = (k * work[i + c] + (16384 - k) * src[i + c]) >> 14;
                work[i + c] = static_cast<unsigned short>(v < 0 ? 0 : (v > 65535 ? 65535 : v));
            }
        }
    }
}

// Hands the finished work pixel, scaled to 0..1, to the frame's blend. The source arguments stay
// unused because the masking curve is already mixed into work.
void blendBand(TaskFuncParams t)
{
    const MixState& s = MP_FrameState<MixState>(t);
    const size_t w = static_cast<size_t>(s.width) * 3;
    MP_FrameBlendRows(s, t, [&s, w](const unsigned short*, const float*, float* r, int x, int y) {
        const unsigned short* p = s.work + w * y + static_cast<size_t>(x) * 3;
        r[0] = p[0] * MP_INV65535, r[1] = p[1] * MP_INV65535, r[2] = p[2] * MP_INV65535;
    });
}

MP_BandPlan chunks(int height)
{
    const int T = MP_UI_GetThreadCount();
    MP_BandPlan plan;
    plan.total = height;
    plan.bands = T;
    // With 8 threads, 4000 rows give 4000 / 512 = 7 passes, and anything below 1024 rows gives 1.
    plan.passes = MP_max(1, height / (T * 64));
    return plan;
}

}  // namespace tmiter

float MP_IterativeTMShare(int brilliance, int passes)
{
    return MP_fmin(1.0f, (brilliance ? 0.25f : 0.4f) / (static_cast<float>(passes) * 0.25f));
}

// With factor 3, exponent 1 and 4 passes the radii are 0.75, 1.5, 2.25 and 3. The last pass gets
// the plain factor whatever the exponent.
float MP_IterativeTMFinishingRadius(int pass, int passes, float factor, float exponent)
{
    return factor * std::pow(static_cast<float>(pass + 1) / static_cast<float>(passes), exponent);
}

void MP_calcIterativeTMCurveMix(int width, int height, const unsigned short* source, unsigned short* work,
                                MP_Params* params)
{
    using namespace tmiter;
    const float* k = params->p[kCurveBlock];
    // All six knots at 1 mean the result replaces the source completely, so work is already right
    // and the table need not be built.
    if (k[1] > 0.999f && k[3] > 0.999f && k[5] > 0.999f && k[7] > 0.999f && k[9] > 0.999f && k[11] > 0.999f)
        return;
    MixState s;
    MP_MT_RunBands(splineBand, MP_MT_Task(&s, params), MP_CURVE_TABLE_SIZE, MP_UI_GetThreadCount());
    MP_FrameSetImages(s, width, height, source, work, params);
    s.work = work;
    MP_MT_Run(curveMixBand, MP_FrameTask(s), chunks(height));
}

int MP_calcIterativeTM(int width, int height, unsigned short* source, unsigned short* destination, int sourceBpp,
                       int destinationBpp, MP_Params* params, int brilliance, int contrast, int mode)
{
    using namespace tmiter;
    int result;
    const uint64_t pixels = MP_FramePixels(width, height);
    if (MP_FrameSizeDone(pixels, &result))
        return result;
    const float strength = params->p[1][0] * 0.99f + 0.01f;
    int P = 4;
    float F = 3.0f, X = 1.0f;
    MP_UI_GetOptimizerSettings(&P, &F, &X, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                               nullptr, nullptr);
    // The pass count is a divisor below and in both helper functions, so it must not be 0.
    P = MP_max(1, P);
    static thread_local Buffers buffers;
    unsigned short* scratchA = buffers.get(pixels);
    if (!scratchA)
        return MP_OUTOFMEMORY;
    unsigned short* luminance = scratchA + pixels * 3u;
    unsigned short* scratchB = luminance + pixels;
    unsigned short* work = scratchB + pixels * 3u;

    const int code = MP_progress_code;
    const float base = MP_progress_base, step = MP_progress_scale / static_cast<float>(P * 2);
    const float passes = static_cast<float>(P) * 0.25f;
    const float share = MP_IterativeTMShare(brilliance, P);
    MP_Params& q = g_pass;
    int steps = 0;
    for (int i = 0; i < P; ++i) {
        // The finishing step overwrites blocks 0 to 4 of q, so each pass needs a new copy or the
        // mapping step would read finishing values as its own controls. Layer and shapes are reset
        // as well, since they are applied once, after the loop.
        q = *params;
        const float flat[6] = {share, share, share, share, share, share};
        setKnots(q.p[kCurveBlock], flat);
        setLayerNone(q.p[kLayerBlock]);
        clearBlock(q.p[kGeometryBlock]);
        q.geometry_needed = 0;
        MP_SetProgressTarget(code, base + step * static_cast<float>(steps++), step);
        unsigned short* input = i == 0 ? source : work;
        int r;
        // Mode 0 is the core pass; modes 3..6 become network numbers 60..63 and 23..26 become
        // 70..73, so mode 24 selects 71. Any other mode passes -1.
        if (mode == 0)
            r = MP_calcTMCorePass(width, height, input, work, sourceBpp, destinationBpp, &q, luminance, scratchB);
        else if (mode >= 3 && mode <= 6)
            r = MP_calcAITonemapStep(width, height, input, work, sourceBpp, destinationBpp, &q, 60 + mode - 3);
        else if (mode >= 23 && mode <= 26)
            r = MP_calcAITonemapStep(width, height, input, work, sourceBpp, destinationBpp, &q, 70 + mode - 23);
        else
            r = MP_calcAITonemapStep(width, height, input, work, sourceBpp, destinationBpp, &q, -1);
        MP_SetProgressTarget(code, base + step * static_cast<float>(steps++), step);
        if (r != MP_SUCCESS) {
            // Gives the progress target back its full original range before leaving, since the
            // loop had narrowed it to one step.
            MP_SetProgressTarget(code, base, step * static_cast<float>(P * 2));
            return r == MP_CANCELLED ? MP_CANCELLED : MP_OUTOFMEMORY;
        }

        q.p[0][0] = MP_IterativeTMFinishingRadius(i, P, F, X);
        if (contrast) {
            // At strength 1 and 4 passes this gives 1.0, and the other branch 0.4. More passes
            // bring both closer to 0.5, so each single step gets weaker.
            q.p[1][0] = 0.5f + MP_fmin(0.5f, strength * 0.5f / passes);
            setKnots(q.p[2], {1.0f, 0.9f, 0.65f, 0.35f, 0.1f, 0.0f});
        } else {
            q.p[1][0] = 0.5f - MP_fmin(0.5f, strength * 0.1f / passes);
            setKnots(q.p[2], {0.0f, 0.8f, 1.0f, 1.0f, 0.8f, 0.0f});
        }
        setLayerNone(q.p[3]);
        clearBlock(q.p[4]);
        // The mapping step is done with luminance and scratchB, so the finishing step may
        // overwrite them.
        auto* plane = reinterpret_cast<short*>(luminance);
        auto* blurWork = reinterpret_cast<short*>(scratchA);
        r = contrast ? MP_calcPixelSoftDetailBuf(width, height, work, work, sourceBpp, destinationBpp, &q, plane,
                                                 scratchB, blurWork)
                     : MP_calcPixelSoftContrastBuf(width, height, work, work, sourceBpp, destinationBpp, &q, plane,
                                                   scratchB, blurWork);
        if (r != MP_SUCCESS) {
            MP_SetProgressTarget(code, base, step * static_cast<float>(P * 2));
            return r == MP_CANCELLED ? MP_CANCELLED : MP_OUTOFMEMORY;
        }
    }
    MP_SetProgressTarget(code, base + step * static_cast<float>(steps), step);

    MP_calcIterativeTMCurveMix(width, height, source, work, params);
    MixState s;
    MP_FrameSetImages(s, width, height, source, destination, params);
    s.work = work;
    // This can still fail, so it runs before the first write to the destination.
    if (MP_FramePrepareBlend(s, width, height, params, kLayerBlock, kGeometryBlock) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    if (s.blend)
        MP_MT_Run(blendBand, MP_FrameTask(s), chunks(height));
    else
        std::memcpy(destination, work, pixels * 6u);
    return MP_SUCCESS;
}

// The brilliance flag picks the share and the contrast flag the finishing step, so exactly one of
// them should be set in each line below.
#define MP_TM_ITER(name, brilliance, contrast, mode)                                                             \
    int name(int width, int height, unsigned short* source, unsigned short* destination, int sourceBpp,          \
             int destinationBpp, MP_Params* params)                                                              \
    {                                                                                                            \
        return MP_calcIterativeTM(width, height, source, destination, sourceBpp, destinationBpp, params,         \
                                  brilliance, contrast, mode);                                                   \
    }

MP_TM_ITER(MP_calcPixelTMitercontrast, 0, 1, 0)
MP_TM_ITER(MP_calcPixelTMiterbrillance, 1, 0, 0)
MP_TM_ITER(MP_calcPixelTMiterAI01, 1, 0, 3)
MP_TM_ITER(MP_calcPixelTMiterAI02, 1, 0, 4)
MP_TM_ITER(MP_calcPixelTMiterAI03, 1, 0, 5)
MP_TM_ITER(MP_calcPixelTMiterAI04, 1, 0, 6)
MP_TM_ITER(MP_calcPixelTMiterAIU01, 1, 0, 23)
MP_TM_ITER(MP_calcPixelTMiterAIU02, 1, 0, 24)
MP_TM_ITER(MP_calcPixelTMiterAIU03, 1, 0, 25)
MP_TM_ITER(MP_calcPixelTMiterAIU04, 1, 0, 26)
