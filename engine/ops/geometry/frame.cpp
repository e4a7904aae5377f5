/*
 * Runs a geometry operator from its filled state to the finished destination, and turns slider
 * values into zoom, centre and preview divisor. Both public runners share one internal routine and
 * differ only in whether the scratch image is forced. That routine settles size and memory first,
 * then the blend and the image pointers, and only then starts the row passes.
 */
#include "engine/ops/geometry/frame.h"

#include <cstdint>

#include "engine/core/codes.h"
#include "engine/core/params.h"
#include "engine/core/services/mirror.h"

unsigned short* MP_GeometryScratchImages(int width, int height, int images, int* result)
{
    const uint64_t pixels = MP_FramePixels(width, height);
    if (MP_FrameSizeDone(pixels, result))
        return nullptr;
    // Six bytes are three 16-bit channels; the 64-bit product keeps large sizes from wrapping int.
    // One 1920 x 1080 image takes 12441600 bytes.
    auto* scratch = static_cast<unsigned short*>(MP_FrameScratch(pixels * 6 * static_cast<uint64_t>(images)));
    *result = scratch ? MP_SUCCESS : MP_OUTOFMEMORY;
    return scratch;
}

namespace {

// Whether two images of `pixels` RGB48 pixels share any memory.
bool overlap(const unsigned short* a, const unsigned short* b, uint64_t pixels)
{
    const auto first = reinterpret_cast<uintptr_t>(a), second = reinterpret_cast<uintptr_t>(b);
    const uint64_t bytes = pixels * 6;
    // The smaller address is subtracted from the larger, so the unsigned difference cannot wrap.
    // With 100 pixels (600 bytes), starts 600 bytes apart are separate, while 598 apart or equal
    // overlap.
    return first < second ? second - first < bytes : first - second < bytes;
}

// Bands per worker and pass: every row of a turned or warped picture costs about the same, but a worker
// that the system holds up a while would hold up the whole pass; smaller bands go to whichever worker is
// free.
constexpr int kBandsPerWorker = 2;

int run(GeometryBandState& state, int width, int height, const unsigned short* source, unsigned short* destination,
        MP_Params* params, MP_KernelBlocks blocks, MP_TaskFunc plain, MP_TaskFunc blend, bool staged)
{
    int result;
    const uint64_t pixels = MP_FramePixels(width, height);
    if (MP_FrameSizeDone(pixels, &result))
        return result;
    unsigned short* target = destination;
    if (staged || overlap(source, destination, pixels)) {
        target = MP_GeometryScratchImages(width, height, 1, &result);
        if (!target)
            return result;
    }
    if (MP_FramePrepareBlend(state, width, height, params, blocks) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FrameSetImages(state, width, height, source, target, params);
    // The worker is chosen here because the blend flag is read after MP_FramePrepareBlend has run.
    if (MP_FrameRunPasses(state.blend ? blend : plain, MP_FrameTask(state), height, 8, kBandsPerWorker) != MP_SUCCESS)
        return MP_CANCELLED;
    // Reached only once the passes have succeeded, so a cancelled run never copies a half-filled
    // scratch image.
    if (target != destination)
        MP_MT_CopyImage(target, destination, width, height);
    return MP_SUCCESS;
}

}  // namespace

int MP_GeometryRun(GeometryBandState& state, int width, int height, const unsigned short* source,
                   unsigned short* destination, MP_Params* params, MP_KernelBlocks blocks, MP_TaskFunc plain,
                   MP_TaskFunc blend)
{
    return run(state, width, height, source, destination, params, blocks, plain, blend, false);
}

int MP_GeometryRunStaged(GeometryBandState& state, int width, int height, const unsigned short* source,
                         unsigned short* destination, MP_Params* params, MP_KernelBlocks blocks,
                         MP_TaskFunc plain, MP_TaskFunc blend)
{
    return run(state, width, height, source, destination, params, blocks, plain, blend, true);
}

namespace geoframe {

float previewDivisor(const MP_Params* params)
{
    const float s = params->previewscalingfactor;
    // Not a number fails the first comparison and gives 0.001, as 0 does; 0.5 stays 0.5 and 2
    // becomes 1.
    return s > 1.0e-3f ? (s < 1.0f ? s : 1.0f) : 1.0e-3f;
}

void zoomAndCentre(GeometryBandState& s, const MP_Params* params, int zoomBlock, int centreBlock, int width,
                   int height)
{
    // The divisor lies in 1..2, so zoom stays in 0.5..1: a control of 0.25 gives 0.8.
    s.zoom = 1.0f / (unit(params->p[zoomBlock][0]) + 1.0f);
    s.cx = static_cast<float>(width) * unit(params->p[centreBlock][0]);
    s.cy = static_cast<float>(height) * unit(params->p[centreBlock][1]);
}

}  // namespace geoframe
