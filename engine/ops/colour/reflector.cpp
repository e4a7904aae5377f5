// Photo reflector: lights the picture as a reflector board lights a subject. Every pixel gains light of a
// chosen colour in proportion to its own luminance and to how squarely its local surface lines up with a
// light direction. The surface is read from the luminance gradient in a window around the pixel: the
// slope vector (gx, gy, 0.125) against the light vector L; the gain is |cos|^q of their angle.
#include <cmath>

#include "engine/core/mathutil.h"
#include "engine/core/settings.h"
#include "engine/exec/params.h"
#include "engine/ops/colour/drivers.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/frame/valuebands.h"

namespace reflector {

// Largest horizontal reach a footprint row can have: the footprint of a radius of 500 rounds its
// half-widths up to odd numbers.
constexpr int kMaxReach = MP_MAX_KERNEL_HEIGHT + 1;
constexpr int kWeights = 2 * kMaxReach + 1;
constexpr float kPi = 3.1415927f;
constexpr float kSurfaceZ = 0.125f;  // height of the surface vector; its square is 0.015625

struct State : MP_BandState {
    int radius = 1;  // vertical reach of the window, 1..500
    bool panorama = false;
    float light[3] = {0.0f, 0.0f, 0.15f};
    float lightLength = 0.15f;
    float exponent = 4.001f;  // light exponent q = 4 + MP_EPSILON
    float colour[3] = {0.0f, 0.0f, 0.0f};  // light colour scaled so that its largest channel is about 1
    // Horizontal reach of the window row at offset ky (entry MP_MAX_KERNEL_HEIGHT + ky), 0..kMaxReach.
    short reach[MP_LX_SIZE] = {};
    // Direction weights W(d) = sign(d) exp(-d^2 / k^2) / (pi k^2) and their magnitudes A(d) = |W(d)|, entry
    // kMaxReach + d; areaPrefix[kMaxReach + d + 1] = the sum of A over -kMaxReach..d.
    float weight[kWeights] = {};
    float area[kWeights] = {};
    float areaPrefix[kWeights + 1] = {};
};

// Sums over one contiguous run of n window samples: sx += sum (y0 - y[i]) * w[i], sd += sum (y0 - y[i]).
// Four partial sums each, in a fixed order, so the result depends only on the pixel.
inline void runSums(const float* y, const float* w, int n, float y0, float& sx, float& sd)
{
    float x0 = 0.0f, x1 = 0.0f, x2 = 0.0f, x3 = 0.0f;
    float d0 = 0.0f, d1 = 0.0f, d2 = 0.0f, d3 = 0.0f;
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        const float e0 = y0 - y[i], e1 = y0 - y[i + 1], e2 = y0 - y[i + 2], e3 = y0 - y[i + 3];
        x0 += e0 * w[i], x1 += e1 * w[i + 1], x2 += e2 * w[i + 2], x3 += e3 * w[i + 3];
        d0 += e0, d1 += e1, d2 += e2, d3 += e3;
    }
    for (; i < n; ++i) {
        const float e = y0 - y[i];
        x0 += e * w[i];
        d0 += e;
    }
    sx += (x0 + x1) + (x2 + x3);
    sd += (d0 + d1) + (d2 + d3);
}

// The light a pixel gains, per unit of colour factor: |cos|^q * (q / 2 + 1) * 0.95 Y0 * |L|, the cosine
// taken between the local surface vector (gx, gy, 0.125) and L. gx and gy are the luminance differences to
// the window, weighted by W of the column and of the row offset and normalised by the summed |W|.
inline float lightAt(const State& s, int x, int y)
{
    const int width = s.width;
    const float* plane = s.floatPlane;
    const float y0 = plane[static_cast<size_t>(y) * width + x];
    const float* weight = s.weight + kMaxReach;
    const float* area = s.area + kMaxReach;
    const float* areaPrefix = s.areaPrefix + kMaxReach + 1;  // areaPrefix[d] = sum of A over ..d
    const int top = MP_max(-s.radius, -y);
    const int bottom = MP_min(s.radius, s.height - 1 - y);
    float gx = 0.0f, gy = 0.0f, nx = 0.0f, ny = 0.0f;
    for (int ky = top; ky <= bottom; ++ky) {
        const int h = s.reach[MP_MAX_KERNEL_HEIGHT + ky];
        const float* row = plane + static_cast<size_t>(y + ky) * width;
        float sx = 0.0f, sd = 0.0f;
        int first, last;
        if (!s.panorama) {
            first = MP_max(-h, -x);
            last = MP_min(h, width - 1 - x);
            runSums(row + x + first, weight + first, last - first + 1, y0, sx, sd);
        } else {
            // Columns wrap modulo the width, however wide the window: contiguous runs up to the right edge.
            first = -h;
            last = h;
            int column = (x - h) % width;
            if (column < 0)
                column += width;
            for (int kx = first; kx <= last;) {
                const int n = MP_min(last - kx + 1, width - column);
                runSums(row + column, weight + kx, n, y0, sx, sd);
                kx += n;
                column = 0;
            }
        }
        gx += sx;
        nx += areaPrefix[last] - areaPrefix[first - 1];
        gy += weight[ky] * sd;
        ny += area[ky] * static_cast<float>(last - first + 1);
    }
    gx = nx > 0.0f ? gx / nx : 0.0f;
    gy = ny > 0.0f ? gy / ny : 0.0f;
    const float cosine = (gx * s.light[0] + gy * s.light[1] + kSurfaceZ * s.light[2]) /
                         (std::sqrt(gx * gx + gy * gy + kSurfaceZ * kSurfaceZ) * s.lightLength);
    const float q = s.exponent;
    return std::pow(std::fabs(cosine), q) * (q * 0.5f + 1.0f) * (y0 * 0.95f) * s.lightLength;
}

void applyBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const size_t rowLength = static_cast<size_t>(s.width) * 3;
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* in = s.source + rowLength * y;
        unsigned short* out = s.destination + rowLength * y;
        for (int x = 0; x < s.width; ++x, in += 3, out += 3) {
            const float gain = lightAt(s, x, y);
            const float r = in[0] * MP_INV65535 + gain * s.colour[0];
            const float g = in[1] * MP_INV65535 + gain * s.colour[1];
            const float b = in[2] * MP_INV65535 + gain * s.colour[2];
            out[0] = MP_FrameTo16(r);
            out[1] = MP_FrameTo16(g);
            out[2] = MP_FrameTo16(b);
        }
    }
}

void blendBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    MP_FrameBlendRows(s, t, [&s](const unsigned short*, const float* c, float* r, int x, int y) {
        const float gain = lightAt(s, x, y);
        r[0] = c[0] + gain * s.colour[0];
        r[1] = c[1] + gain * s.colour[1];
        r[2] = c[2] + gain * s.colour[2];
    });
}

// The window's vertical reach: previewscalingfactor * 25 (half the light tuner's largest kernel) times the
// unit multiplier, at least 1 and at most the footprint table's reach.
int radiusOf(const MP_Params* params)
{
    const float r = (params->previewscalingfactor * 25.0f) * params->unit_kernel_multiplier;
    if (!(r >= 1.0f))
        return 1;
    return r < static_cast<float>(MP_MAX_KERNEL_HEIGHT) ? static_cast<int>(r) : MP_MAX_KERNEL_HEIGHT;
}

void fillWeights(State& s)
{
    const int k2 = s.radius * s.radius;
    const float norm = kPi * static_cast<float>(k2);
    double prefix = 0.0;
    s.areaPrefix[0] = 0.0f;
    for (int d = -kMaxReach; d <= kMaxReach; ++d) {
        const float w = MP_sign(static_cast<float>(d)) * MP_exp(-static_cast<float>(d * d) / static_cast<float>(k2)) /
                        norm;
        s.weight[kMaxReach + d] = w;
        s.area[kMaxReach + d] = MP_fabs(w);
        prefix += MP_fabs(w);
        s.areaPrefix[kMaxReach + d + 1] = static_cast<float>(prefix);
    }
}

}  // namespace reflector

int MP_calcPixelAddReflector(int width, int height, unsigned short* source, unsigned short* destination,
                             int sourceBpp, int destinationBpp, MP_Params* params)
{
    reflector::State s;
    auto* plane = static_cast<float*>(MP_FrameScratch(MP_FramePixels(width, height) * sizeof(float)));
    if (!plane)
        return MP_OUTOFMEMORY;
    if (MP_FramePrepareBlend(s, width, height, params, 2, 3) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FrameSetImages(s, width, height, source, destination, params);
    s.floatPlane = plane;
    MP_FrameRunRows(MP_calcLuminanceFloatBand, MP_FrameTask(s), height, MP_FrameBandCount());

    s.radius = reflector::radiusOf(params);
    s.panorama = MP_UI_GetPanoramaMode() != 0;
    // The position is a direction from the picture centre, the same for every pixel.
    s.light[0] = (params->p[0][0] - 0.5f) * 0.5f;
    s.light[1] = (params->p[0][1] - 0.5f) * 0.5f;
    s.light[2] = 0.15f;
    s.lightLength = std::sqrt(s.light[0] * s.light[0] + s.light[1] * s.light[1] + s.light[2] * s.light[2]);
    s.exponent = 4.0f + MP_EPSILON;
    const float* c = params->p[1] + 2;
    const float n = 1.0f / (MP_fmax(c[0], MP_fmax(c[1], c[2])) + 0.001f);
    s.colour[0] = c[0] * n;
    s.colour[1] = c[1] * n;
    s.colour[2] = c[2] * n;
    // The footprint the run-kernel operation filled; rows it leaves out read one pixel, and a reach
    // outside 0..kMaxReach (a footprint of another size) is held inside the weight tables.
    for (int i = 0; i < MP_LX_SIZE; ++i)
        s.reach[i] = static_cast<short>(MP_clampInt(params->lx[i], 0, reflector::kMaxReach));
    reflector::fillWeights(s);

    MP_FrameRunPasses(s.blend ? reflector::blendBand : reflector::applyBand, MP_FrameTask(s), height, 1);
    return MP_SUCCESS;
}
