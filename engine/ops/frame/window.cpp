/*
 * Prepares what windowed operators read while walking a footprint: spatial weights, wrapped column
 * numbers, split colour planes and per-band work memory. The footprint has to be set first,
 * because the weight and column tables take their sizes from its radius and widest row, and both
 * must be prepared again when it changes. Larger fills run as bands on the task pool, each
 * described by a small struct on the caller's stack. A failed allocation is reported as false or
 * null, and that table must then not be used.
 */
#include "engine/ops/frame/window.h"

#include <atomic>

#include "engine/core/tables.h"

namespace window {

// Relaxed access is enough because the flag publishes no other data.
std::atomic<bool> pixelPathOnly{false};

struct WeightFill {
    float* centre;  // entry (0, 0)
    int stride;
    int radius;
    int widest;
    float scale;
    float divisor;
};

// Weight rows ky = first_row - radius .. end_row - 1 - radius.
void weightBand(TaskFuncParams t)
{
    const auto& f = *static_cast<const WeightFill*>(t.shared);
    for (int i = t.first_row; i < t.end_row; ++i) {
        const int ky = i - f.radius;
        float* row = f.centre + static_cast<ptrdiff_t>(ky) * f.stride;
        for (int kx = -f.widest; kx <= f.widest; ++kx) {
            const float d2 = static_cast<float>(kx * kx + ky * ky);
            // A positive divisor takes precedence and the scale is then ignored. With divisor 2,
            // offset (1, 2) gives 5 / 2 = 2.5 and reads entry 2.
            const float d = f.divisor > 0.0f ? d2 / f.divisor : d2 * f.scale;
            // The range is tested before the cast, since converting a float too large for an int
            // is undefined.
            const int k = d >= 65535.0f ? 65535 : (d > 0.0f ? static_cast<int>(d) : 0);
            row[kx] = MP_expLUT[k];
        }
    }
}

struct PlaneSplit {
    const unsigned short* rgb;
    unsigned short* planes;
    int width;
};

void planeBand(TaskFuncParams t)
{
    const auto& p = *static_cast<const PlaneSplit*>(t.shared);
    const size_t width = static_cast<size_t>(p.width);
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* in = p.rgb + 3 * width * y;
        // For width 4, row 2 has its red samples at 24, green at 28 and blue at 32.
        unsigned short* red = p.planes + 3 * width * y;
        unsigned short* green = red + width;
        unsigned short* blue = green + width;
        for (size_t x = 0; x < width; ++x) {
            red[x] = in[3 * x];
            green[x] = in[3 * x + 1];
            blue[x] = in[3 * x + 2];
        }
    }
}

}  // namespace window

bool MP_Window::fillWeights(float scale, float divisor)
{
    stride_ = 2 * widest_ + 1;
    const uint64_t rows = 2 * static_cast<uint64_t>(radius_) + 1;
    auto* block = static_cast<float*>(weightBlock_.get(rows * static_cast<uint64_t>(stride_) * sizeof(float)));
    if (!block) {
        weights_ = nullptr;
        return false;
    }
    // Moves from the block's start to offset (0, 0), so negative offsets stay inside it. Radius 2
    // and widest 3 give 5 rows of 7, with the centre at 2 * 7 + 3 = 17 of 35 entries.
    weights_ = block + static_cast<size_t>(radius_) * stride_ + widest_;
    window::WeightFill fill{weights_, stride_, radius_, widest_, scale, divisor};
    MP_BandPlan plan;
    plan.total = static_cast<int>(rows);
    plan.bands = MP_FrameValueSlicesCapped();
    MP_MT_Run(window::weightBand, MP_MT_Task(&fill), plan);
    return true;
}

bool MP_Window::prepareColumns(bool panorama, int width)
{
    // Cleared first, so an early return cannot leave the previous run's columns in use.
    wrap_ = nullptr;
    if (!panorama || width <= 0)
        return true;
    const int entries = width + 2 * widest_;
    auto* wrap = static_cast<int*>(wrapBlock_.get(static_cast<uint64_t>(entries) * sizeof(int)));
    if (!wrap)
        return false;
    // Width 4 with a halo of 2 gives the columns 2 3 0 1 2 3 0 1; the stored pointer then skips
    // the first two.
    for (int i = 0; i < entries; ++i)
        wrap[i] = MP_WindowWrap(i - widest_, width);
    wrap_ = wrap + widest_;
    return true;
}

bool MP_Window::prepareBands(int bands, size_t floats)
{
    // Whole cache lines per band, so neighbouring bands never share one.
    bandStride_ = (floats + 15) & ~static_cast<size_t>(15);
    // A count of zero or less is treated as one; a negative one would otherwise become huge when
    // made unsigned.
    const uint64_t count = static_cast<uint64_t>(bands > 0 ? bands : 1);
    bands_ = static_cast<float*>(bandBlock_.get(count * bandStride_ * sizeof(float)));
    return bands_ != nullptr;
}

unsigned short* MP_WindowSplitPlanes(MP_FrameBlock& block, const unsigned short* rgb, int width, int height)
{
    // Both sizes are tested before the conversion, as two negative ones would multiply to a
    // positive count.
    const uint64_t pixels = width > 0 && height > 0 ? static_cast<uint64_t>(width) * static_cast<uint64_t>(height) : 0;
    auto* planes = static_cast<unsigned short*>(block.get(pixels * 3 * sizeof(unsigned short)));
    if (!planes)
        return nullptr;
    window::PlaneSplit split{rgb, planes, width};
    MP_BandPlan plan;
    plan.total = pixels > 0 ? height : 0;
    MP_MT_Run(window::planeBand, MP_MT_Task(&split), plan);
    return planes;
}

bool MP_Window::preparePlanes(const unsigned short* rgb, int width, int height)
{
    planeWidth_ = width;
    planes_ = MP_WindowSplitPlanes(planeBlock_, rgb, width, height);
    return planes_ != nullptr;
}

MP_WindowSpan MP_WindowInterior(int width, int halo)
{
    const int first = MP_min(halo, width);
    if (window::pixelPathOnly.load(std::memory_order_relaxed))
        return {first, first};
    // Width 10 with halo 3 gives 3..6. Width 4 gives an empty span at 3, so the edge ranges 0..2
    // and 3..3 still cover each column once.
    return {first, MP_max(first, width - halo)};
}

void MP_WindowSetPixelPathOnly(bool on) { window::pixelPathOnly.store(on, std::memory_order_relaxed); }
