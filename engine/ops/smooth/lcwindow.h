#pragma once
// The edge-preserving window of the local-contrast family (local contrast, its masked form, veiling glare,
// local contour, colour contrast): a bilateral mean over the record's footprint, each sample weighing
// R(L - Lc) W(kx, ky), R(d) = 1 / (|d| / 65535 + 0.01) of its 16-bit luminance difference to the centre
// and W the spatial Gaussian exp(-(kx^2 + ky^2) / (2 r^2)). The operators differ only in what they do with
// the mean, so the size rule and the range table are kept here once.
#include <cstddef>

#include "engine/core/curves.h"
#include "engine/core/mathutil.h"
#include "engine/core/params.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/frame/window.h"

namespace lcwindow {

constexpr int kMaxRadius = 500;  // the spatial weights hold rows -500..500

// Radius r and lattice step q of slider value v: r0 = trunc(v * 500 * previewscalingfactor *
// unit_kernel_multiplier) held to 0..500, q = loopstep + r0 / trunc(cpu_loopstep_mulitplier) held to 1..r0
// (so the centre row is always sampled), r = r0 lowered to a multiple of q and at least 1.
struct Size {
    int radius;
    int step;
};
inline Size sizeOf(const MP_Params* params, float value)
{
    int r = MP_toInt(value * 500.0f * params->previewscalingfactor * params->unit_kernel_multiplier, 0, kMaxRadius);
    const int q = MP_clampInt(MP_calcLoopstep(MP_clampInt(params->loopstep, 0, kMaxRadius), r, params), 1, MP_max(1, r));
    r = MP_max(1, r - r % q);
    return {r, q};
}

// The offset c of the range weight R(d) = 1 / (|d| / 65535 + c).
constexpr float kRangeOffset = 0.01f;

// Range weights R(+-i) = 1 / (i / 65535 + c) into MP_diffTable (indexed by 65536 + d) for the slice's i, in
// the single-precision steps the row sums compute them in (MP_FootprintTerms::rangeOffset).
inline void rangeSlice(int first, int end)
{
    for (int i = first; i < end; ++i) {
        const float w = 1.0f / (static_cast<float>(i) / 65535.0f + kRangeOffset);
        MP_diffTable[MP_TABLE_SIZE + i] = w;
        MP_diffTable[MP_TABLE_SIZE - i] = w;
    }
}

// The footprint of one run, read by the band workers. Its samples are those of MP_FootprintWalk
// (engine/ops/frame/footprint.h) over the same window and lattice step; the workers add them up through
// MP_FootprintRowSums with R(|d|) = MP_diffTable[MP_TABLE_SIZE + |d|].
struct Walk {
    const MP_Window* window = nullptr;  // half-widths and spatial weights W
    const unsigned short* plane = nullptr;  // the 16-bit luminance L
    int width = 0;
    int height = 0;
    int radius = 1;
    int step = 1;
    bool panorama = false;
};

// Prepares `window` for radius r with the record's footprint rows (held to the table) and the Gaussian
// spatial weights of scale 65535 / (2 r^2). False when the weights cannot be had.
inline bool prepare(MP_Window& window, const MP_Params* params, int r)
{
    window.setFootprint(params, r, [](int l) { return MP_clampInt(l, 0, MP_Window::kMaxReach); });
    return window.fillWeights(65535.0f / static_cast<float>(2 * r * r));
}

}  // namespace lcwindow
