// Soft relief: the image shaded as an embossed surface lit from a chosen direction. A smoothed luminance
// plane serves as the height field h; at each pixel a weighted difference kernel over the footprint gives
// the slope (gx, gy) of E - h, E the pixel's own luminance, with weights sign(k) R / (|k| + 1) that fall
// off with the offset k. The cosine between the surface normal (-gx, -gy, 1) and the light direction
// a = ((x - 0.5) 0.95, (y - 0.5) 0.95, 0.1) shades the pixel's colour through s = cos^e (e / 2 + 1), and
// a tint towards the colour T is mixed in twice by the amount d.
//
// The height field lives in the scratch image, so the bands write the destination directly. Its
// smoothing wraps around all four edges; the slope window wraps its columns in panorama mode (by
// arithmetic, so a window wider than the image wraps more than once) and is clipped otherwise.
#include <cmath>
#include <cstdint>

#include "engine/core/boxblur.h"
#include "engine/core/codes.h"
#include "engine/core/curves.h"
#include "engine/core/mathutil.h"
#include "engine/core/params.h"
#include "engine/core/settings/calc.h"
#include "engine/core/settings/record.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/frame/valuebands.h"
#include "engine/ops/smooth/drivers.h"

namespace relief {

constexpr int kReach = MP_MAX_KERNEL_HEIGHT;  // offsets -500..500

struct State : MP_BandState {
    int radius = 1;                // R
    float light[3] = {0, 0, 0};    // a
    float lightLength = 1.0f;      // |a|
    float tint[3] = {0, 0, 0};     // T
    float amount = 0.0f;           // d
    bool panorama = false;
    float* heights = nullptr;        // h, 0..1
    short* halfPlane = nullptr;      // the luminance / 2 before smoothing
    int reach[2 * kReach + 1] = {};  // the footprint row half-widths, held to 0..500
    float signedWeight[2 * kReach + 1] = {};    // K1[k] = sign(k) R / (|k| + 1)
    float absoluteWeight[2 * kReach + 1] = {};  // K2[k] = |K1[k]|
};

// Half the 14-bit luminance, 0..32767, as signed 16-bit samples.
void halfLuminanceBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const MP_Params* p = s.params;
    const int64_t wr = MP_weight14(p->lumr), wg = MP_weight14(p->lumg), wb = MP_weight14(p->lumb);
    const size_t w = static_cast<size_t>(s.width);
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* in = s.source + 3 * w * y;
        short* out = s.halfPlane + w * y;
        for (size_t x = 0; x < w; ++x) {
            const int64_t l = (wr * in[3 * x] + wg * in[3 * x + 1] + wb * in[3 * x + 2]) >> 15;
            out[x] = static_cast<short>(l < 32767 ? l : 32767);
        }
    }
}

void heightBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const size_t w = static_cast<size_t>(s.width);
    float* h = s.heights;
    for (size_t i = w * t.first_row; i < w * t.end_row; ++i)
        h[i] = static_cast<float>(s.halfPlane[i]) * (1.0f / 32768.0f);
}

inline float luminanceOf(const MP_Params* p, const float* c) { return p->lumr * c[0] + p->lumg * c[1] + p->lumb * c[2]; }

// One tint step: u = (v + T) / |v + T| (grey when that is 0), out = Lum(v) / (Lum(u) + 0.001) d u +
// (1 - d) shaded.
inline void tintStep(const State& s, const float* v, const float* shaded, float* out)
{
    float u[3] = {v[0] + s.tint[0], v[1] + s.tint[1], v[2] + s.tint[2]};
    const float length = std::sqrt(u[0] * u[0] + u[1] * u[1] + u[2] * u[2]);
    for (float& c : u)
        c = length > 0.0f ? c / length : 0.57735f;
    const float k = luminanceOf(s.params, v) / (luminanceOf(s.params, u) + 0.001f) * s.amount;
    for (int c = 0; c < 3; ++c)
        out[c] = k * u[c] + (1.0f - s.amount) * shaded[c];
}

void reliefOf(const State& s, const float* c, float* r, int x, int y)
{
    const int w = s.width, hgt = s.height, radius = s.radius;
    const float e = luminanceOf(s.params, c);
    float sx = 0.0f, nx = 0.0f, sy = 0.0f, ny = 0.0f;
    const int j0 = MP_max(-radius, -y), j1 = MP_min(radius, hgt - 1 - y);
    for (int j = j0; j <= j1; ++j) {
        const int reach = s.reach[kReach + j];
        const float* row = s.heights + static_cast<size_t>(y + j) * static_cast<size_t>(w);
        int k0 = -reach, k1 = reach;
        if (!s.panorama) {
            k0 = MP_max(k0, -x);
            k1 = MP_min(k1, w - 1 - x);
        }
        float rowSum = 0.0f;
        int column = s.panorama ? ((x + k0) % w + w) % w : x + k0;
        for (int k = k0; k <= k1; ++k) {
            const float d = e - row[column];
            sx += d * s.signedWeight[kReach + k];
            nx += s.absoluteWeight[kReach + k];
            rowSum += d;
            if (++column == w)
                column = 0;  // only in panorama mode does a row run past the last column
        }
        sy += s.signedWeight[kReach + j] * rowSum;
        ny += static_cast<float>(k1 - k0 + 1 > 0 ? k1 - k0 + 1 : 0) * s.absoluteWeight[kReach + j];
    }
    const float gx = nx > 0.0f ? 40.0f * sx / nx : sx;
    const float gy = ny > 0.0f ? 40.0f * sy / ny : sy;
    const float cosine = (gx * s.light[0] + gy * s.light[1] + s.light[2]) /
                         (std::sqrt(gx * gx + gy * gy + 1.0f) * s.lightLength);
    // Light from behind shades like light from the front.
    const float shade = MP_curveTable[MP_toInt(MP_fabs(cosine) * 65535.0f, 0, 65535)];
    const float shaded[3] = {shade * c[0], shade * c[1], shade * c[2]};
    float once[3];
    tintStep(s, shaded, shaded, once);
    tintStep(s, once, shaded, r);
    for (int k = 0; k < 3; ++k)
        r[k] = MP_clamp(r[k], 0.0f, 1.0f);
}

}  // namespace relief

int MP_calcPixelSoftRelief(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                           MP_Params* params)
{
    using namespace relief;
    const uint64_t pixels = MP_FramePixels(width, height);
    if (int result; MP_FrameSizeDone(pixels, &result))
        return result;
    // The height field (floats) and behind it the half-luminance plane (16 bits).
    auto* scratch = static_cast<float*>(MP_FrameScratch(pixels * 6));
    if (!scratch)
        return MP_OUTOFMEMORY;
    State s;
    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FrameSetImages(s, width, height, source, destination, params);
    s.heights = scratch;
    s.halfPlane = reinterpret_cast<short*>(scratch + pixels);
    MP_FrameRunRows(halfLuminanceBand, MP_FrameTask(s), height, MP_FrameBandCount());
    // Box size trunc(max(W, H) (v 0.05 + 0.001) / 2) * 2 in two passes of half that radius, wrapping at
    // every edge. A smoothing that cannot get its memory leaves the plane as it is.
    static thread_local MP_Params smoothing;
    const float side = static_cast<float>(MP_max(width, height));
    smoothing.p[0][0] = static_cast<float>(
        MP_toInt(side * (MP_clamp(params->p[2][0], 0.0f, 1.0f) * 0.05f + 0.001f) * 0.5f, 0, 1 << 29) * 2);
    smoothing.p[1][0] = 2.0f;
    if (smoothing.p[0][0] > 0.0f)
        MP_BoxBlurShort(width, height, s.halfPlane, s.halfPlane, 2, 2, &smoothing);
    MP_FrameRunRows(heightBand, MP_FrameTask(s), height, MP_FrameBandCount());
    s.radius = MP_max(1, MP_toInt(MP_clamp(params->p[0][0], 0.0f, 1.0f) * 50.0f * params->previewscalingfactor *
                                      params->unit_kernel_multiplier,
                                  0, kReach));
    for (int k = -kReach; k <= kReach; ++k) {
        const float weight = static_cast<float>(s.radius) / static_cast<float>((k < 0 ? -k : k) + 1);
        s.signedWeight[kReach + k] = k == 0 ? 0.0f : (k < 0 ? -weight : weight);
        s.absoluteWeight[kReach + k] = k == 0 ? 0.0f : weight;
        s.reach[kReach + k] = MP_clampInt(params->lx[kReach + k], 0, kReach);
    }
    s.scaledPowerExponent = MP_clamp(params->p[1][0], 0.0f, 1.0f) * 1.5f + 0.001f;
    MP_FrameRunValueBands(MP_calcPowScaledLUTBand, MP_FrameTask(s), MP_FrameValueSlicesCapped());
    s.light[0] = (params->p[4][0] - 0.5f) * 0.95f;
    s.light[1] = (params->p[4][1] - 0.5f) * 0.95f;
    s.light[2] = 0.1f;
    s.lightLength = std::sqrt(s.light[0] * s.light[0] + s.light[1] * s.light[1] + s.light[2] * s.light[2]);
    for (int k = 0; k < 3; ++k)
        s.tint[k] = params->p[5][2 + k];
    s.amount = MP_clamp(params->p[3][0], 0.0f, 1.0f);
    s.panorama = MP_UI_GetPanoramaMode() != 0;
    const MP_TaskFunc worker = s.blend ? MP_FrameBlendBand<State, reliefOf> : MP_FramePlainBand<State, reliefOf>;
    return MP_FrameRunPasses(worker, MP_FrameTask(s), height, 1);
}
