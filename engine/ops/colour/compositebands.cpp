// Band workers that composite operators of other families start as steps of their own work, after filling
// an MP_CompositeBandState: the pastel colour transform, the histogram and the fixed-point opacity mix of
// the weighted black and white points, and the flatness measure, grey weight table and power mix of the
// brightness flattening. None blends or reads local shapes; the callers own every buffer.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/core/mathutil.h"
#include "engine/core/params.h"
#include "engine/ops/colour/drivers.h"
#include "engine/ops/colour/hsvmodel.h"
#include "engine/ops/frame/opframe.h"

namespace compositebands {

inline const MP_CompositeBandState& stateOf(const TaskFuncParams& t)
{
    return *static_cast<const MP_CompositeBandState*>(static_cast<const MP_BandState*>(t.shared));
}

constexpr int kFlatRadius = 3;  // the flatness window is 7 x 7

}  // namespace compositebands

void MP_PastellColorBand(TaskFuncParams t)
{
    const MP_CompositeBandState& s = compositebands::stateOf(t);
    const float a = s.strength;
    const float exponent = 1.0f - 0.9f * a;
    const float m = 0.95f * a;
    const size_t rowLength = static_cast<size_t>(s.width) * 3;
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* in = s.source + rowLength * y;
        unsigned short* out = s.destination + rowLength * y;
        for (size_t i = 0; i < rowLength; i += 3) {
            const float c[3] = {in[i] * MP_INV65535, in[i + 1] * MP_INV65535, in[i + 2] * MP_INV65535};
            float h, sat, v;
            hsvmodel::toHSV(c[0], c[1], c[2], h, sat, v);
            const float v2 = MP_clamp(std::pow(v, exponent), 0.0f, 1.0f);
            const float s2 = MP_clamp(sat * 0.25f * m + (1.0f - m) * sat, 0.001f, 1.0f);
            float r[3];
            hsvmodel::toRGB(h, s2, v2, c, r);
            out[i] = MP_FrameTo16(r[0]);
            out[i + 1] = MP_FrameTo16(r[1]);
            out[i + 2] = MP_FrameTo16(r[2]);
        }
    }
}

void MP_WeighedRGBHistogramBand(TaskFuncParams t)
{
    const MP_CompositeBandState& s = compositebands::stateOf(t);
    uint32_t* counts = s.histograms + static_cast<size_t>(t.band_index) * 65536;
    std::memset(counts, 0, 65536 * sizeof(uint32_t));
    const size_t rowLength = static_cast<size_t>(s.width) * 3;
    const unsigned short* in = s.source + rowLength * t.first_row;
    const unsigned short* end = s.source + rowLength * t.end_row;
    for (; in < end; ++in)
        ++counts[*in];
}

void MP_WeighedRGBApplyBand(TaskFuncParams t)
{
    const MP_CompositeBandState& s = compositebands::stateOf(t);
    // An opacity outside 0..1 would carry the mix past the 16-bit range; it is kept within it.
    const int32_t f = MP_clampInt(static_cast<int>(MP_clamp(s.opacity, 0.0f, 1.0f) * 16384.0f), 0, 16384);
    const auto* work = static_cast<const unsigned short*>(s.table);
    const size_t rowLength = static_cast<size_t>(s.width) * 3;
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* in = s.source + rowLength * y;
        const unsigned short* w = work + rowLength * y;
        unsigned short* out = s.destination + rowLength * y;
        for (size_t i = 0; i < rowLength; ++i)
            out[i] = static_cast<unsigned short>((f * w[i] + (16384 - f) * in[i]) >> 14);
    }
}

// The channel sums of the band's rows and the three rows either side are formed once into a per-thread
// block; the 7 x 7 sums of absolute differences then run row by row as plain loops over x.
void MP_FlattenLuminanceFlatnessBand(TaskFuncParams t)
{
    using compositebands::kFlatRadius;
    const MP_CompositeBandState& s = compositebands::stateOf(t);
    const int width = s.width;
    const int height = s.height;
    if (width <= 0 || t.first_row >= t.end_row)
        return;
    const int top = MP_max(0, t.first_row - kFlatRadius);
    const int bottom = MP_min(height, t.end_row + kFlatRadius);
    static thread_local std::vector<int32_t> sums;
    static thread_local std::vector<int32_t> acc;
    sums.resize(static_cast<size_t>(bottom - top) * width);
    acc.resize(static_cast<size_t>(width));
    for (int y = top; y < bottom; ++y) {
        const unsigned short* in = s.source + static_cast<size_t>(y) * width * 3;
        int32_t* row = sums.data() + static_cast<size_t>(y - top) * width;
        for (int x = 0; x < width; ++x)
            row[x] = in[3 * x] + in[3 * x + 1] + in[3 * x + 2];
    }
    for (int y = t.first_row; y < t.end_row; ++y) {
        const int32_t* centre = sums.data() + static_cast<size_t>(y - top) * width;
        int32_t* a = acc.data();
        std::fill(a, a + width, 0);
        const int y0 = MP_max(0, y - kFlatRadius), y1 = MP_min(height - 1, y + kFlatRadius);
        for (int yy = y0; yy <= y1; ++yy) {
            const int32_t* row = sums.data() + static_cast<size_t>(yy - top) * width;
            for (int dx = -kFlatRadius; dx <= kFlatRadius; ++dx) {
                const int x0 = MP_max(0, -dx), x1 = MP_min(width, width - dx);
                for (int x = x0; x < x1; ++x)
                    a[x] += std::abs(row[x + dx] - centre[x]);
            }
        }
        const int rows = y1 - y0 + 1;
        unsigned short* flat = s.destination + static_cast<size_t>(y) * width;
        unsigned short* grey = s.luminancePlane + static_cast<size_t>(y) * width;
        for (int x = 0; x < width; ++x) {
            const int n = rows * (MP_min(width - 1, x + kFlatRadius) - MP_max(0, x - kFlatRadius) + 1);
            const float mu = static_cast<float>(a[x] / 3) / static_cast<float>(n);
            const float v = MP_clamp((mu * MP_INV65535 - 0.025f) / 0.975f, 0.0f, 1.0f);
            const float flatness = 1.0f - MP_clamp(2.0f * std::sqrt(v), 0.0f, 1.0f);
            flat[x] = static_cast<unsigned short>(flatness * 65535.0f);
            grey[x] = static_cast<unsigned short>(centre[x] / 3);
        }
    }
}

void MP_FlattenLuminanceWeightTable(float a, float b, float c)
{
    // A smoothing below -2/3 would leave no arch at all (d <= 0); the arch is then a single grey level wide.
    const float d = MP_fmax(c * 0.15f + 0.1f, 1.0e-6f);
    const float scale = 16383.0f * b;
    int* w = MP_intCurveTables;
    for (int i = 0; i < MP_TABLE_SIZE; ++i) {
        const float distance = MP_clamp(std::fabs(a - static_cast<float>(i) / 65535.0f), 0.0f, d);
        w[i] = static_cast<int>(MP_clamp(std::sqrt(1.0f - distance / d), 0.0f, 1.0f) * scale);
    }
}

void MP_FlattenLuminanceApplyBand(TaskFuncParams t)
{
    const MP_CompositeBandState& s = compositebands::stateOf(t);
    const float exponent = s.exponent;
    const int* weights = MP_intCurveTables;
    const auto* flatness = static_cast<const unsigned short*>(s.table);
    const size_t width = static_cast<size_t>(s.width);
    for (int y = t.first_row; y < t.end_row; ++y) {
        const size_t row = width * y;
        const unsigned short* in = s.source + row * 3;
        unsigned short* out = s.destination + row * 3;
        const unsigned short* grey = s.luminancePlane + row;
        const unsigned short* flat = flatness + row;
        for (size_t x = 0; x < width; ++x) {
            // A strength above 1 would give weights above 16384 and mixes outside the 16-bit range.
            const int32_t w = MP_clampInt(weights[grey[x]], 0, 16384);
            const int32_t m = flat[x] >> 2;
            const unsigned short* src = in + 3 * x;
            unsigned short* dst = out + 3 * x;
            // With either weight 0 the result is the source exactly; the power is skipped there.
            if (w == 0 || m == 0) {
                dst[0] = src[0], dst[1] = src[1], dst[2] = src[2];
                continue;
            }
            for (int c = 0; c < 3; ++c) {
                const int32_t p = MP_FrameClamp16(std::pow(dst[c] * MP_INV65535, exponent) * 65535.0f);
                const int32_t mix = ((16384 - w) * src[c] + w * p) >> 14;
                dst[c] = static_cast<unsigned short>((m * mix + (16384 - m) * src[c]) >> 14);
            }
        }
    }
}
