// Weighted black and white points: every channel is stretched between a black and a white point. The
// plain operator sets them symmetrically by its spread (0.45 s and 1 - 0.45 s); the half operator finds
// them in the image's histogram (the share h = s^2 / 4 + 0.00005 of all samples below the black point,
// h / 4 above the white point) and applies the stretch at half strength. Both write the points into
// lummin and lummax of the record they are given. With a blend the stretch goes to the temporary image
// and is blended over the source: by the shapes and layer method, or by opacity alone in 14-bit fixed point.

#include <cstdint>
#include <cstring>

#include "engine/core/codes.h"
#include "engine/core/mathutil.h"
#include "engine/core/params.h"
#include "engine/core/progress.h"
#include "engine/ops/colour/drivers.h"
#include "engine/ops/geometry/composite.h"
#include "engine/ops/geometry/drivers.h"
#include "engine/ops/tone/drivers.h"

namespace weighedbw {

// The stretch `stretch` from the source into the destination, directly or through the temporary image
// and the result blend. Reports 0.5 before and 1.0 after.
int apply(MP_CompositeBandState& s, int width, int height, unsigned short* source, unsigned short* destination,
          MP_Params* params, MP_KernelBlocks blocks, MP_KernelDriver stretch)
{
    MP_ReportProgress(0.5f);
    if (MP_FramePrepareBlend(s, width, height, params, blocks) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FrameSetImages(s, width, height, source, destination, params);
    if (!s.blend) {
        const int code = stretch(width, height, source, destination, 6, 6, params);
        MP_ReportProgress(1.0f);
        return code;
    }
    static thread_local MP_FrameBlock imageBlock;
    unsigned short* image = MP_CompositeImage(imageBlock, width, height);
    if (!image) {
        MP_ReportProgress(1.0f);
        return MP_OUTOFMEMORY;
    }
    const int code = stretch(width, height, source, image, 6, 6, params);
    if (code != MP_SUCCESS)
        return code;
    const int run = MP_CompositeFinish(s, source, destination, image, MP_WeighedRGBBlendBand, MP_WeighedRGBApplyBand);
    MP_ReportProgress(1.0f);
    return run;
}

}  // namespace weighedbw

int MP_calcPixelWeighedBW(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                          MP_Params* params)
{
    int code;
    if (MP_FrameSizeDone(MP_FramePixels(width, height), &code))
        return code;
    const float spread = MP_clamp(params->p[0][0], 0.0f, 1.0f);
    params->lummin = 0.45f * spread;
    params->lummax = 1.0f - 0.45f * spread;
    MP_CompositeBandState s;
    return weighedbw::apply(s, width, height, source, destination, params, MP_GetKernelBlocks(__func__),
                            MP_calcPixelbwpoint);
}

int MP_calcPixelHalfWeighedBW(int width, int height, unsigned short* source, unsigned short* destination, int,
                              int, MP_Params* params)
{
    const uint64_t pixels = MP_FramePixels(width, height);
    int code;
    if (MP_FrameSizeDone(pixels, &code))
        return code;
    const float spread = MP_clamp(params->p[0][0], 0.0f, 1.0f);
    const double h = MP_clamp(spread * spread * 0.25f + 0.00005f, 0.0f, 1.0f);

    // Eight bands count their rows' samples into eight tables, which are then added up.
    constexpr int kBands = 8;
    static thread_local MP_FrameBlock countBlock;
    auto* counts = static_cast<uint32_t*>(countBlock.get(uint64_t{kBands} * MP_TABLE_SIZE * sizeof(uint32_t)));
    if (!counts)
        return MP_OUTOFMEMORY;
    // Bands without rows start no task and would leave last run's counts in their tables.
    std::memset(counts, 0, uint64_t{kBands} * MP_TABLE_SIZE * sizeof(uint32_t));
    MP_CompositeBandState s;
    MP_FrameSetImages(s, width, height, source, destination, params);
    s.histograms = counts;
    MP_MT_RunBands(MP_WeighedRGBHistogramBand, MP_FrameTask(s), height, kBands);

    // Black point: the largest level whose cumulative share is at most h; white point: the smallest whose
    // share exceeds 1 - h / 4. Levels become fractions with the same constant the stretch table uses for
    // its entries, so a level at the white point maps to exactly 1.
    const double total = 3.0 * static_cast<double>(pixels);
    float black = 0.0f, white = 1.0f;
    bool whiteFound = false;
    uint64_t cumulative = 0;
    for (int i = 0; i < MP_TABLE_SIZE; ++i) {
        for (int b = 0; b < kBands; ++b)
            cumulative += counts[static_cast<size_t>(b) * MP_TABLE_SIZE + i];
        const double share = static_cast<double>(cumulative) / total;
        if (share <= h)
            black = static_cast<float>(i) * MP_INV65535;
        if (!whiteFound && share > 1.0 - h * 0.25) {
            white = static_cast<float>(i) * MP_INV65535;
            whiteFound = true;
        }
    }
    params->lummin = black;
    params->lummax = white;
    return weighedbw::apply(s, width, height, source, destination, params, MP_GetKernelBlocks(__func__),
                            MP_calcHalfBWPoint);
}
