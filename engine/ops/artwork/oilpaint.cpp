// Oil paint: a rank test over a disc-shaped neighbourhood. A pixel whose brightness lies in the middle
// half of its neighbourhood's order keeps its colour; one that is darker or brighter than at least three
// quarters of its neighbours becomes the neighbourhood's mean colour. Flat areas and outliers smear into
// patches of mean colour while mid-tone detail survives, which gives the dabbed look.
//
// The neighbourhood reaches K rows up and down and lx[500 + ky] columns to either side in row ky, sampled
// on a grid of step S that grows with the radius (S = loop step + K / loop-step divisor). Brightness is the
// plain integer sum R + G + B. Every pixel reads others, so the result goes into the scratch image and is
// copied into the destination after the last pass.

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/core/codes.h"
#include "engine/core/curves.h"
#include "engine/core/params.h"
#include "engine/core/settings/record.h"
#include "engine/ops/artwork/drivers.h"
#include "engine/ops/artwork/frame.h"
#include "engine/ops/frame/opframe.h"

namespace oilpaint {

struct State : MP_BandState {
    int reach = 1;                          // K: rows up and down, a multiple of the step, 1..500
    int step = 1;                           // S: sampling step of rows and columns
    bool panorama = false;                  // columns wrap around the sides
    short halfWidths[MP_LX_SIZE] = {};      // lx of the record, held inside 0..500
};

// 64-bit sums: a neighbourhood of up to 1001 x 1001 samples of 65535 overflows 32 bits.
struct Sums {
    int64_t r = 0, g = 0, b = 0;
    int samples = 0;
    int darker = 0;
};

// First offset of the grid -reach, -reach + step, ... that does not lie before `limit` (a non-positive
// number: the furthest offset that stays inside the image).
inline int firstOnGrid(int reach, int step, int limit)
{
    if (-reach >= limit)
        return -reach;
    return -reach + (limit + reach + step - 1) / step * step;
}

// Channel sums, sample count and darker count of the neighbourhood of (x, y).
inline Sums gather(const State& s, int x, int y, int centre)
{
    Sums n;
    const int width = s.width;
    const int step = s.step;
    const int last = s.reach < s.height - 1 - y ? s.reach : s.height - 1 - y;
    const int first = s.panorama ? (s.reach < y ? -s.reach : -y) : firstOnGrid(s.reach, step, -y);
    const size_t rowLength = static_cast<size_t>(width) * 3;
    for (int ky = first; ky <= last; ky += step) {
        const unsigned short* row = s.source + rowLength * (y + ky);
        const int half = s.halfWidths[MP_MAX_KERNEL_HEIGHT + ky];
        if (!s.panorama) {
            const int right = half < width - 1 - x ? half : width - 1 - x;
            for (int kx = firstOnGrid(half, step, -x); kx <= right; kx += step) {
                const unsigned short* p = row + (x + kx) * 3;
                n.r += p[0];
                n.g += p[1];
                n.b += p[2];
                n.darker += p[0] + p[1] + p[2] < centre;
                ++n.samples;
            }
        } else {
            // Column (x + kx) modulo the width; the reach is at most 500, so a few additions suffice.
            int column = x - half;
            while (column < 0)
                column += width;
            for (int kx = -half; kx <= half; kx += step) {
                while (column >= width)
                    column -= width;
                const unsigned short* p = row + column * 3;
                n.r += p[0];
                n.g += p[1];
                n.b += p[2];
                n.darker += p[0] + p[1] + p[2] < centre;
                ++n.samples;
                column += step;
            }
        }
    }
    return n;
}

// The centre stays when more than a quarter and less than three quarters of the samples are darker, and
// when the grid finds no sample at all (a sparse grid next to the left edge can miss every column of a
// narrow footprint), which leaves no mean to take.
inline bool keepsCentre(const Sums& n)
{
    return n.samples == 0 || (n.darker > (n.samples >> 2) && n.darker < ((3 * n.samples) >> 2));
}

void directBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const size_t rowLength = static_cast<size_t>(s.width) * 3;
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* in = s.source + rowLength * y;
        unsigned short* out = s.destination + rowLength * y;
        for (int x = 0; x < s.width; ++x, in += 3, out += 3) {
            const Sums n = gather(s, x, y, in[0] + in[1] + in[2]);
            if (keepsCentre(n)) {
                out[0] = in[0];
                out[1] = in[1];
                out[2] = in[2];
            } else {
                const float inverse = 1.0f / static_cast<float>(n.samples);
                out[0] = static_cast<unsigned short>(static_cast<float>(n.r) * inverse);
                out[1] = static_cast<unsigned short>(static_cast<float>(n.g) * inverse);
                out[2] = static_cast<unsigned short>(static_cast<float>(n.b) * inverse);
            }
        }
    }
}

void blendBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    MP_FrameBlendRows(s, t, [&s](const unsigned short* in, const float* c, float* r, int x, int y) {
        const Sums n = gather(s, x, y, in[0] + in[1] + in[2]);
        if (keepsCentre(n)) {
            r[0] = c[0];
            r[1] = c[1];
            r[2] = c[2];
        } else {
            const float scale = artframe::kToUnit / static_cast<float>(n.samples);
            r[0] = static_cast<float>(n.r) * scale;
            r[1] = static_cast<float>(n.g) * scale;
            r[2] = static_cast<float>(n.b) * scale;
        }
    });
}

}  // namespace oilpaint

int MP_calcPixelOilpaint(int width, int height, unsigned short* source, unsigned short* destination,
                         int /*sourceBytesPerPixel*/, int destinationBytesPerPixel, MP_Params* params)
{
    if (width < 1 || height < 1)
        return MP_SUCCESS;
    const uint64_t bytes = MP_FramePixels(width, height) * 6;
    auto* scratch = static_cast<unsigned short*>(MP_FrameScratch(bytes));
    if (!scratch)
        return MP_OUTOFMEMORY;
    (void)destinationBytesPerPixel;

    // K = trunc(radius * 500 * preview scale * unit multiplier), at most the 500 rows lx describes; the
    // step S grows with K, and K is trimmed to the grid so the vertical reach ends on a sampled row.
    oilpaint::State s;
    const float radius = artframe::unit(params->p[0][0]) * 500.0f * params->previewscalingfactor *
                         params->unit_kernel_multiplier;
    int reach = artframe::wholeNumber(radius, 0, MP_MAX_KERNEL_HEIGHT);
    int step = MP_calcLoopstep(params->loopstep, reach, params);
    step = step < 1 ? 1 : step;
    reach -= reach % step;
    s.reach = reach < 1 ? 1 : reach;
    s.step = step;
    s.panorama = MP_UI_GetPanoramaMode() != 0;
    for (int i = 0; i < MP_LX_SIZE; ++i) {
        const short v = params->lx[i];
        s.halfWidths[i] = v < 0 ? 0 : (v > MP_MAX_KERNEL_HEIGHT ? MP_MAX_KERNEL_HEIGHT : v);
    }

    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FrameSetImages(s, width, height, source, scratch, params);
    const int result = artframe::runStandardPasses(s.blend ? oilpaint::blendBand : oilpaint::directBand,
                                                   MP_FrameTask(s), height, artframe::kProgressEveryPass);
    if (result != MP_SUCCESS)
        return result;  // cancelled: the destination stays as it was
    std::memcpy(destination, scratch, bytes);
    return MP_SUCCESS;
}
