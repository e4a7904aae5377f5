#include "engine/ops/frame/window.h"

#include "engine/core/tables.h"

namespace window {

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
            const float d = f.divisor > 0.0f ? d2 / f.divisor : d2 * f.scale;
            const int k = d >= 65535.0f ? 65535 : (d > 0.0f ? static_cast<int>(d) : 0);
            row[kx] = MP_expLUT[k];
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
    wrap_ = nullptr;
    if (!panorama || width <= 0)
        return true;
    const int entries = width + 2 * widest_;
    auto* wrap = static_cast<int*>(wrapBlock_.get(static_cast<uint64_t>(entries) * sizeof(int)));
    if (!wrap)
        return false;
    for (int i = 0; i < entries; ++i)
        wrap[i] = MP_WindowWrap(i - widest_, width);
    wrap_ = wrap + widest_;
    return true;
}
