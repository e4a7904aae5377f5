#pragma once
// The chain frame of the photo styles: a style has no pixel formula of its own. It runs a fixed chain of
// other operators' drivers over a working image, each step with control values the style derives from its
// own few sliders, and blends the finished working image over the source with its own layer control and
// local shapes.
//
// The steps see a private copy of the caller's record; each step's layer control is set to plain
// replacement at full opacity (unless the style gives another pair) and its geometry block is cleared, so
// every step acts on the whole image and only the final blend honours the style's shapes. The first step
// reads the source and writes the working image, every later step works on the working image in place.
// The working image is a grow-only block kept between runs, apart from the engine's scratch buffer that
// the steps themselves use. A step that does not return MP_SUCCESS ends the chain with its code and the
// destination untouched: blending a working image that the first step may never have written would pass
// an old picture off as the result.
//
// Progress: the style's share is divided by its step count and the base advances after every step (also
// after a skipped one), so the steps report one after another into the caller's range.

#include <cstdint>

#include "engine/core/params.h"
#include "engine/exec/kernel_row.h"
#include "engine/ops/frame/opframe.h"

// The call of one step by its kernel name. The production call finds the driver in the chain's own table
// of step drivers (never through the dispatcher) and runs it; tests install a recorder that sees every
// step's kernel, images and record. Returns the step's result code.
typedef int (*MP_StyleStepCall)(const char* kernel, int width, int height, unsigned short* source,
                                unsigned short* destination, MP_Params* params);

// Installs the step call (null restores the production call); returns the call installed before.
MP_StyleStepCall MP_SetStyleStepCall(MP_StyleStepCall call);

// The production call: the driver the chain's table binds to `kernel`, run with bytes per pixel 6 and 6.
// MP_ZEROPOINTER for a kernel the table does not know.
int MP_RunStyleStep(const char* kernel, int width, int height, unsigned short* source, unsigned short* destination,
                    MP_Params* params);

// Six y values of a curve whose knots sit at x = 0, 0.2, 0.4, 0.6, 0.8 and 1.
struct MP_StyleCurve {
    float y[6];
};
inline constexpr MP_StyleCurve kStyleMidtoneMask = {{0.0f, 0.8f, 1.0f, 1.0f, 0.8f, 0.0f}};
inline constexpr MP_StyleCurve kStyleFlatMask = {{1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f}};

// Writes the curve into control block `block` as six (x, y) knots.
void MP_StyleSetCurve(MP_Params& params, int block, const MP_StyleCurve& curve);

// Result blend worker of a style whose local shapes sit in control block `geometryBlock` (2 and 4..7);
// null for another block.
MP_TaskFunc MP_StyleBlendWorker(int geometryBlock);

// One run of a style. Usage:
//     MP_StyleChain chain(width, height, source, destination, params, blocks, steps);
//     if (!chain.ready()) return chain.result();
//     MP_Params& w = chain.record();  w.p[0][0] = ...;  chain.step("MP_calcPixel...", layerBlock);
//     ...
//     return chain.finish();
// After a failed step the later steps run nothing and finish() returns that step's code without writing
// the destination.
class MP_StyleChain {
public:
    // Where the chain writes: always the working image, or the destination itself when no final blend is
    // needed (the style's shapes are then prepared first, and nothing is allocated without a blend).
    enum class Output { Working, DestinationUnlessBlended };

    // Takes the output image (MP_OUTOFMEMORY at once when the working image cannot be had: nothing
    // changed, no progress), copies the record and divides the progress share by `steps`.
    MP_StyleChain(int width, int height, const unsigned short* source, unsigned short* destination,
                  MP_Params* params, MP_KernelBlocks blocks, float steps, Output output = Output::Working);
    MP_StyleChain(const MP_StyleChain&) = delete;
    MP_StyleChain& operator=(const MP_StyleChain&) = delete;

    bool ready() const { return code_ == MP_SUCCESS && image_ != nullptr; }
    int result() const { return code_; }
    // The working record the next step reads; the style writes the step's values into it.
    MP_Params& record() { return work_; }
    // The image the steps write (working image or destination).
    unsigned short* image() { return image_; }

    // Runs one step: its layer control in block `layerBlock` set to (mode, opacity), the block after it
    // cleared, and for a radius R above 0 the footprint of trunc(preview scale x R x unit multiplier)
    // rebuilt in the working record first. `run` false skips the step; `advance` false leaves the progress
    // base where it is.
    void step(const char* kernel, int layerBlock, float opacity = 100.0f, float mode = 0.0f, float radius = 0.0f,
              bool run = true, bool advance = true);
    // Marks the first image of the chain as already written (the colour pass of Indian summer): the
    // next step reads the image in place.
    void written() { first_ = false; }
    // Every later step gets these 256 floats (the caller's own local shapes) in its geometry block instead
    // of an empty one, so the shapes act inside each step as well as in the final blend (the season).
    void giveStepsShapes(const float* shapes) { stepShapes_ = shapes; }
    // Advances the progress base by the current share.
    static void advance();

    // Final blend (or copy) into the destination; returns MP_SUCCESS, the failed step's code, or
    // MP_CANCELLED.
    int finish();

private:

    int width_;
    int height_;
    const unsigned short* source_;
    unsigned short* destination_;
    MP_Params* params_;
    MP_KernelBlocks blocks_;
    MP_Params work_;
    MP_BandState state_;
    unsigned short* image_ = nullptr;
    const float* stepShapes_ = nullptr;
    bool first_ = true;
    int code_ = MP_SUCCESS;
};
