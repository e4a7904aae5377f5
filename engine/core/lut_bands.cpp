// Lattice-LUT lookup bands: one multiply per channel finds the cell and the fraction, eight lattice reads
// per output channel interpolate along red, then green, then blue. No allocation, no division per pixel.
#include "engine/core/lut_bands.h"

#include <cstddef>

#include "engine/core/blend.h"

namespace lut_bands {

constexpr float kInv65535 = 1.5259022e-05f;  // the float nearest 1/65535

// Cell of one channel: float offsets of the lower and upper lattice index along an axis of the given
// stride, and the fraction between them. 65535 lands exactly on index n - 1 with fraction 0.
struct Axis {
    ptrdiff_t lo, hi;
    float f;
};

inline Axis axis(uint16_t sample, int n, ptrdiff_t stride)
{
    const float x = static_cast<float>(n - 1) * (static_cast<float>(sample) * kInv65535);
    int i = static_cast<int>(x);
    if (i > n - 1)
        i = n - 1;
    const int j = i + 1 < n - 1 ? i + 1 : n - 1;
    return {i * stride, j * stride, x - static_cast<float>(static_cast<int>(x))};
}

// Trilinear interpolation of the pixel's colour in the lattice; out is unclamped.
inline void lookup(const float* lattice, int n, const uint16_t* px, float* out)
{
    const ptrdiff_t n3 = 3 * static_cast<ptrdiff_t>(n);
    const Axis r = axis(px[0], n, 3);
    const Axis g = axis(px[1], n, n3);
    const Axis b = axis(px[2], n, n3 * n);
    const float r0 = 1.0f - r.f, g0 = 1.0f - g.f, b0 = 1.0f - b.f;
    const float* e00 = lattice + g.lo + b.lo;  // (green, blue) = (lo, lo)
    const float* e10 = lattice + g.hi + b.lo;
    const float* e01 = lattice + g.lo + b.hi;
    const float* e11 = lattice + g.hi + b.hi;
    for (int c = 0; c < 3; ++c) {
        const float l00 = r0 * e00[r.lo + c] + r.f * e00[r.hi + c];
        const float l10 = r0 * e10[r.lo + c] + r.f * e10[r.hi + c];
        const float l01 = r0 * e01[r.lo + c] + r.f * e01[r.hi + c];
        const float l11 = r0 * e11[r.lo + c] + r.f * e11[r.hi + c];
        const float p0 = g0 * l00 + g.f * l10;
        const float p1 = g0 * l01 + g.f * l11;
        out[c] = b0 * p0 + b.f * p1;
    }
}

inline uint16_t store(float v)
{
    v = v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f;  // NaN becomes 0
    return static_cast<uint16_t>(v * 65535.0f);
}

}  // namespace lut_bands

void MP_calcLUTBand(TaskFuncParams t)
{
    using namespace lut_bands;
    const auto* s = static_cast<const MP_LUTBandShared*>(t.shared);
    const size_t rowLength = static_cast<size_t>(s->width) * 3;
    for (int y = t.first_row; y < t.end_row; ++y) {
        uint16_t* row = s->image + rowLength * y;
        for (size_t i = 0; i < rowLength; i += 3) {
            float out[3];
            lookup(s->lattice, s->n, row + i, out);
            row[i] = store(out[0]);
            row[i + 1] = store(out[1]);
            row[i + 2] = store(out[2]);
        }
    }
}

void MP_calcLUTBlendBand(TaskFuncParams t)
{
    using namespace lut_bands;
    const auto* s = static_cast<const MP_LUTBandShared*>(t.shared);
    const size_t rowLength = static_cast<size_t>(s->width) * 3;
    for (int y = t.first_row; y < t.end_row; ++y) {
        uint16_t* row = s->image + rowLength * y;
        for (size_t i = 0; i < rowLength; i += 3) {
            float out[3];
            lookup(s->lattice, s->n, row + i, out);
            if (s->layer > 0) {
                const float own[3] = {row[i] * kInv65535, row[i + 1] * kInv65535, row[i + 2] * kInv65535};
                MP_calcLayerMethod(own, out, s->layer);
            }
            row[i] = store(out[0]);
            row[i + 1] = store(out[1]);
            row[i + 2] = store(out[2]);
        }
    }
}
