// Focus blur: sharp around a chosen centre, increasingly blurred towards the outside, like a lens focused
// on one spot. The blur is bilateral (spatial Gaussian of sigma r times 1 / (|d| / 65535 + 0.25) of the
// luminance difference, so edges stay crisp), and the pixel keeps the share P = g^4 / (dx^2 + dy^2 + g^2)^2
// of itself, dx and dy its distance from the centre in units of the shorter image side: P is 1 at the
// centre and falls outwards, the faster the smaller the sharp zone g.
#include "engine/core/codes.h"
#include "engine/core/curves.h"
#include "engine/core/mathutil.h"
#include "engine/ops/frame/footprint.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/smooth/drivers.h"

namespace focus {

// The offset c of the range weight 1 / (|d| / 65535 + c).
constexpr float kRangeOffset = 0.25f;

struct State : MP_BandState {
    MP_Footprint footprint;
    float zone = 2.0f;  // g
    float cx = 0.5f, cy = 0.5f;
    float side = 1.0f;  // min(width, height)
    const float* range = nullptr;  // 1 / (|d| / 65535 + 0.25) by |d|
};

// Share of the sharp pixel at (x, y).
inline float sharpShare(const State& s, int x, int y)
{
    const float w = static_cast<float>(s.width), h = static_cast<float>(s.height);
    const float dx = (static_cast<float>(x) * (1.0f / w) - s.cx) * w / s.side;
    const float dy = (static_cast<float>(y) * (1.0f / h) - s.cy) * h / s.side;
    const float g2 = s.zone * s.zone;
    const float q = dx * dx + dy * dy + g2;
    return g2 * g2 / (q * q);
}

// What the walk adds up: sums.w = sum w, sums.r, g, b = sum w * R, G, B (16-bit), the range weight from the
// table or computed in the table's steps.
inline MP_FootprintTerms termsOf(const State& s)
{
    return {s.range, MP_FootprintExtra::None, nullptr, true, 0.0f, kRangeOffset, false, true};
}

// Bilateral mean of column x of the row in `sums` on the 16-bit scale into mean[0..2]; false when the walk
// found no weight.
inline bool bilateralMean(const MP_FootprintRowSums& sums, int x, float* mean)
{
    const MP_FootprintSums m = sums.at(x);
    if (!(m.w > 0.0f))
        return false;
    mean[0] = m.r / m.w, mean[1] = m.g / m.w, mean[2] = m.b / m.w;
    return true;
}

void plainBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const size_t w = static_cast<size_t>(s.width);
    MP_FootprintRowSums rowSums(s, s.footprint, termsOf(s), t);
    for (int y = t.first_row; y < t.end_row; ++y) {
        rowSums.computeFromPlane(y);
        for (int x = 0; x < s.width; ++x) {
            const unsigned short* c = s.source + 3 * (w * y + x);
            unsigned short* o = s.destination + 3 * (w * y + x);
            float mean[3];
            if (!bilateralMean(rowSums, x, mean)) {
                o[0] = c[0], o[1] = c[1], o[2] = c[2];
                continue;
            }
            const float p = sharpShare(s, x, y);
            for (int k = 0; k < 3; ++k)
                o[k] = MP_FrameClamp16(p * c[k] + (1.0f - p) * mean[k]);
        }
    }
}

// The sums of a row are taken when its first pixel asks for them.
void blendBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    MP_FootprintRowSums rowSums(s, s.footprint, termsOf(s), t);
    int row = -1;
    MP_FrameBlendRows(s, t, [&](const unsigned short*, const float* c, float* r, int x, int y) {
        if (y != row) {
            rowSums.computeFromPlane(y);
            row = y;
        }
        float mean[3];
        if (!bilateralMean(rowSums, x, mean)) {
            r[0] = c[0], r[1] = c[1], r[2] = c[2];
            return;
        }
        const float p = sharpShare(s, x, y);
        for (int k = 0; k < 3; ++k)
            r[k] = p * c[k] + (1.0f - p) * mean[k] * MP_INV65535;
    });
}

void rangeBand(TaskFuncParams t)
{
    for (int i = t.first_row; i < t.end_row; ++i)
        MP_curveTable[i] = 1.0f / (static_cast<float>(i) * (1.0f / 65535.0f) + kRangeOffset);
}

}  // namespace focus

int MP_calcPixelFocus(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                      MP_Params* params)
{
    using namespace focus;
    const uint64_t pixels = MP_FramePixels(width, height);
    if (int result; MP_FrameSizeDone(pixels, &result))
        return result;
    static thread_local MP_Window window;
    State s;
    MP_FootprintMemory memory;
    MP_FootprintRun how{&window, params->p[0][0], 500.0f, true, false, true};
    how.rowSums = true;
    if (MP_FootprintStart(s, s.footprint, memory, how, width, height, source, params, MP_GetKernelBlocks(__func__)) !=
        MP_SUCCESS)
        return MP_OUTOFMEMORY;
    s.zone = 2.0f - 1.99f * MP_pow(1.0f - MP_clamp(params->p[1][0], 0.0f, 1.0f), 0.33f);
    s.cx = params->p[2][0];
    s.cy = params->p[2][1];
    s.side = static_cast<float>(MP_min(width, height));
    s.range = MP_curveTable;
    MP_FootprintLuminance(s);
    MP_FrameRunValueBands(rangeBand, MP_FrameTask(s), MP_FrameValueSlices());
    const int result = MP_FrameRunPasses(s.blend ? blendBand : plainBand, MP_FrameTask(s), height, 1);
    return MP_FootprintFinish(result, memory.scratch, destination, pixels);
}
