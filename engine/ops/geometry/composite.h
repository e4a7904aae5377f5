#pragma once
// The frame of the composite operators: they run other drivers one after another on a temporary image,
// each step with control values derived from the composite's own sliders, and blend the result over the
// source through the composite's own layer control and local shapes.
//
// The steps get a private copy of the composite's record (MP_CompositeNeutralise clears a step's own layer
// control and shapes in it), so their shape preparation and their writes into the header stay in the copy.
// The temporary image is a grow-only block the composite keeps between runs, apart from the engine's
// scratch buffer that the steps use. A step that does not return MP_SUCCESS ends the composite with that
// code and the destination untouched: blending a temporary image that was never written would pass an
// old picture off as the result.

#include <cstdint>

#include "engine/core/progress.h"
#include "engine/exec/kernel_row.h"
#include "engine/ops/frame/opframe.h"

// Neutral layer control (mode 0, opacity 100) and no shapes (all 256 floats 0) for a chained step.
void MP_CompositeNeutralise(MP_Params& copy, int layerBlock, int geometryBlock);

// The composite's temporary image of width x height RGB48 pixels from its own block; null when it cannot
// be had (also under the test switch MP_RefuseNextAllocations).
unsigned short* MP_CompositeImage(MP_FrameBlock& block, int width, int height);

// The start of a composite on a width x height image: true when it ends before any work, with *code
// MP_SUCCESS for an empty image, MP_OUTOFMEMORY for one too large or when the temporary image of `block`
// cannot be had; otherwise false with *image the temporary image.
bool MP_CompositeStart(MP_FrameBlock& block, int width, int height, unsigned short** image, int* code);

// The end of a composite whose result image is complete: MP_CompositeFinish on a state prepared with the
// layer control and shapes of `kernel`'s row in the composite's own record. MP_OUTOFMEMORY when the shapes
// cannot be prepared (nothing written).
int MP_CompositeEnd(const char* kernel, int width, int height, const unsigned short* source,
                    unsigned short* destination, MP_Params* params, const unsigned short* result,
                    MP_TaskFunc blendWorker);

// The end of a composite, on a state that MP_FramePrepareBlend has prepared with the composite's own
// record and blocks: without a blend the result image is copied into the destination; with one it is
// blended over the source into the destination by `blendWorker` (a result blend worker reading the result
// from the state's `table`), or, when only the opacity is reduced (no shapes, no blend mode) and an
// `opacityWorker` is given, by that one. The frame's row passes, without progress. Returns MP_SUCCESS or
// MP_CANCELLED.
[[nodiscard]]
int MP_CompositeFinish(MP_BandState& state, const unsigned short* source, unsigned short* destination,
                       const unsigned short* result, MP_TaskFunc blendWorker, MP_TaskFunc opacityWorker = nullptr);

// A chained step: the driver of `kernel` run on the copy (source and destination may be one image). All
// steps go through one replaceable runner, so that a test can record the controls each step receives or
// make a step fail. Returns the step's code; MP_ZEROPOINTER for a kernel without a driver.
typedef int (*MP_CompositeStepRunner)(const char* kernel, int width, int height, unsigned short* source,
                                      unsigned short* destination, MP_Params* copy);
int MP_CompositeStep(const char* kernel, int width, int height, unsigned short* source, unsigned short* destination,
                     MP_Params* copy);
// Installs a runner in place of the drivers themselves (null puts them back); returns the one before.
MP_CompositeStepRunner MP_SetCompositeStepRunner(MP_CompositeStepRunner runner);

// The curve at 1 everywhere: a masking curve that lets a step act fully at every level.
inline constexpr float MP_CompositeFlatCurve[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f,
                                                    0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};
// Six knots (x0, y0 ... x5, y5) into a curve block of the copy.
void MP_CompositeSetCurve(MP_Params& copy, int block, const float (&knots)[12]);

// The dispatcher's progress range split into `steps` equal shares, one per chained step (next() moves to
// the following share); restored when the object ends.
class MP_CompositeProgressShares {
public:
    explicit MP_CompositeProgressShares(int steps) : base_(MP_progress_base), scale_(MP_progress_scale)
    {
        MP_progress_scale = scale_ / static_cast<float>(steps);
    }
    void next() { MP_progress_base += MP_progress_scale; }
    ~MP_CompositeProgressShares()
    {
        MP_progress_base = base_;
        MP_progress_scale = scale_;
    }
    MP_CompositeProgressShares(const MP_CompositeProgressShares&) = delete;
    MP_CompositeProgressShares& operator=(const MP_CompositeProgressShares&) = delete;

private:
    float base_, scale_;
};
