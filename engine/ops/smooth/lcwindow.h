#pragma once
// The edge-preserving window of the local-contrast family (local contrast, its masked form, veiling glare,
// local contour, colour contrast): a bilateral mean over the record's footprint, each sample weighing
// R(L - Lc) W(kx, ky), R(d) = 1 / (|d| / 65535 + 0.01) of its 16-bit luminance difference to the centre
// and W the spatial Gaussian exp(-(kx^2 + ky^2) / (2 r^2)). The operators differ only in what they do with
// the mean, so the walk, the size rule and the range table are kept here once.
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

// Range weights R(+-i) = 1 / (i / 65535 + 0.01) into MP_diffTable (indexed by 65536 + d) for the slice's i.
inline void rangeSlice(int first, int end)
{
    for (int i = first; i < end; ++i) {
        const float w = 1.0f / (static_cast<float>(i) / 65535.0f + 0.01f);
        MP_diffTable[MP_TABLE_SIZE + i] = w;
        MP_diffTable[MP_TABLE_SIZE - i] = w;
    }
}

// The footprint of one run, read by the band workers.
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

// First lattice offset at or after `from` on the lattice -reach + k * step.
inline int firstOnLattice(int reach, int from, int step)
{
    const int offset = -reach;
    return from <= offset ? offset : offset + step * ((from - offset + step - 1) / step);
}

// Visits the window of (x, y): fn(weight, index) with weight = R(L - Lc) W(kx, ky) and index the sample's
// pixel index, Lc the centre's plane value. Rows ky step by q from the first one inside the image (in
// panorama mode the first row inside, 0 - y, when the window reaches above the image) to
// min(r, height - 1 - y); rows never wrap. Columns of row ky step by q from -h (h its half-width) up to
// min(h, width - 1 - x), starting at the first lattice column inside the image; in panorama mode they run
// from -h to h, wrapped around the image's width.
template <class Fn>
inline void visit(const Walk& s, int x, int y, int lc, Fn&& fn)
{
    const int width = s.width, q = s.step, r = s.radius;
    const size_t w = static_cast<size_t>(width);
    const float* range = MP_diffTable + MP_TABLE_SIZE - lc;  // range[L] = R(L - Lc)
    const int yFirst = s.panorama ? (y - r < 0 ? -y : -r) : firstOnLattice(r, -y, q);
    const int yLast = MP_min(r, s.height - 1 - y);
    for (int ky = yFirst; ky <= yLast; ky += q) {
        const size_t rowStart = w * static_cast<size_t>(y + ky);
        const unsigned short* row = s.plane + rowStart;
        const float* spatial = s.window->weightRow(ky);
        const int h = s.window->reach(ky);
        if (!s.panorama) {
            const int kxLast = MP_min(h, width - 1 - x);
            for (int kx = firstOnLattice(h, -x, q); kx <= kxLast; kx += q) {
                const unsigned short l = row[x + kx];
                fn(range[l] * spatial[kx], l, rowStart + static_cast<size_t>(x + kx));
            }
        } else {
            int column = MP_WindowWrap(x - h, width);
            for (int kx = -h; kx <= h; kx += q) {
                const unsigned short l = row[column];
                fn(range[l] * spatial[kx], l, rowStart + static_cast<size_t>(column));
                column += q;
                if (column >= width)
                    column %= width;
            }
        }
    }
}

// S0 = sum w and S1 = sum L w over the window of (x, y).
inline void luminanceSums(const Walk& s, int x, int y, int lc, float& s0, float& s1)
{
    float sum0 = 0.0f, sum1 = 0.0f;
    visit(s, x, y, lc, [&](float weight, unsigned short l, size_t) {
        sum0 += weight;
        sum1 += static_cast<float>(l) * weight;
    });
    s0 = sum0;
    s1 = sum1;
}

// S0 = sum w and S[k] = sum c_k w over the 16-bit channels c of `image` in the window of (x, y).
inline void channelSums(const Walk& s, const unsigned short* image, int x, int y, int lc, float& s0, float* sums)
{
    float sum0 = 0.0f, sr = 0.0f, sg = 0.0f, sb = 0.0f;
    visit(s, x, y, lc, [&](float weight, unsigned short, size_t i) {
        const unsigned short* p = image + 3 * i;
        sum0 += weight;
        sr += static_cast<float>(p[0]) * weight;
        sg += static_cast<float>(p[1]) * weight;
        sb += static_cast<float>(p[2]) * weight;
    });
    s0 = sum0;
    sums[0] = sr, sums[1] = sg, sums[2] = sb;
}

}  // namespace lcwindow
