// Doppler: each pixel becomes the mean of its square neighbourhood with every neighbour weighted by how far
// its luminance lies from the pixel's own, times a spatial weight. Neighbours of equal luminance do not
// count and strongly differing ones dominate, so an isolated outlier takes the colour of its surroundings
// while they take its colour, and near an edge each side takes on colour from the other: edges and points
// are doubled. The result is built in the engine scratch image, so source and destination may be one.
#include <cstring>
#include <memory>

#include "engine/core/codes.h"
#include "engine/core/curves.h"
#include "engine/core/mathutil.h"
#include "engine/core/params.h"
#include "engine/core/settings/calc.h"
#include "engine/ops/denoise/drivers.h"
#include "engine/ops/denoise/finish.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/frame/valuebands.h"

namespace doppler {

constexpr int kMaxRadius = 20;  // the spatial table's half-size
constexpr int kSide = 2 * kMaxRadius + 1;

struct State : MP_BandState {
    int radius = 1;  // R'
    bool panorama = false;
    float spatial[kSide * kSide] = {};  // W(dx, dy) at (dy + R') * kSide + dx + R', already divided by 65535
};

// The difference-weighted mean of the window of (x, y), or the pixel's own colour when every window
// pixel has its luminance a; then masked by the curve at a. c is the pixel's colour 0..1.
inline void dopplerColour(const State& s, const float* c, int x, int y, float* v)
{
    const MP_Params* p = s.params;
    const int a = MP_toInt((p->lumg * c[1] + p->lumr * c[0] + p->lumb * c[2]) * 65535.0f, 0, 65535);
    const int r = s.radius, w = s.width;
    const size_t width = static_cast<size_t>(w);
    float sw = 0.0f, sr = 0.0f, sg = 0.0f, sb = 0.0f;
    const int dyFirst = MP_max(-r, -y), dyLast = MP_min(r, s.height - 1 - y);
    const bool inside = x - r >= 0 && x + r < w;
    for (int dy = dyFirst; dy <= dyLast; ++dy) {
        const size_t row = width * static_cast<size_t>(y + dy);
        const float* weights = s.spatial + (dy + r) * kSide + r;
        auto sample = [&](int dx, int column) {
            const size_t i = row + static_cast<size_t>(column);
            const int l = s.luminancePlane[i];
            const float omega = static_cast<float>(l > a ? l - a : a - l) * weights[dx];
            const unsigned short* n = s.source + 3 * i;
            sw += omega;
            sr += omega * n[0];
            sg += omega * n[1];
            sb += omega * n[2];
        };
        if (inside) {
            for (int dx = -r; dx <= r; ++dx)
                sample(dx, x + dx);
        } else if (!s.panorama) {
            for (int dx = MP_max(-r, -x); dx <= MP_min(r, w - 1 - x); ++dx)
                sample(dx, x + dx);
        } else {
            for (int dx = -r; dx <= r; ++dx)
                sample(dx, MP_WindowWrap(x + dx, w));
        }
    }
    const float m = s.maskingCurve[a];
    if (!(sw > 0.0f)) {
        v[0] = c[0], v[1] = c[1], v[2] = c[2];
        return;
    }
    const float mean[3] = {sr * (1.0f / 65535.0f) / sw, sg * (1.0f / 65535.0f) / sw, sb * (1.0f / 65535.0f) / sw};
    for (int k = 0; k < 3; ++k)
        v[k] = (1.0f - m) * c[k] + m * mean[k];
}

void plainBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const size_t w = static_cast<size_t>(s.width);
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* in = s.source + 3 * w * y;
        unsigned short* out = s.destination + 3 * w * y;
        for (int x = 0; x < s.width; ++x) {
            const float c[3] = {in[3 * x] * MP_INV65535, in[3 * x + 1] * MP_INV65535, in[3 * x + 2] * MP_INV65535};
            float v[3];
            dopplerColour(s, c, x, y, v);
            out[3 * x] = MP_FrameTo16(v[0]), out[3 * x + 1] = MP_FrameTo16(v[1]), out[3 * x + 2] = MP_FrameTo16(v[2]);
        }
    }
}

void blendBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    MP_DenoiseFinishRows(s, t, [&s](const unsigned short*, const float* c, float* r, int x, int y) {
        dopplerColour(s, c, x, y, r);
    });
}

}  // namespace doppler

int MP_calcPixelDoppler(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                        MP_Params* params)
{
    using namespace doppler;
    const uint64_t pixels = MP_FramePixels(width, height);
    if (int result; MP_FrameSizeDone(pixels, &result))
        return result;
    static thread_local MP_FrameBlock planeBlock;
    auto* plane = static_cast<unsigned short*>(planeBlock.get(pixels * 2));
    auto* scratch = plane ? static_cast<unsigned short*>(MP_FrameScratch(pixels * 6)) : nullptr;
    if (!scratch)
        return MP_OUTOFMEMORY;
    auto s = std::make_unique<State>();
    if (MP_FramePrepareBlend(*s, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FrameSetImages(*s, width, height, source, scratch, params);

    // R = trunc(quality * 9 + 1.01), 1..10; sigma = (sharpness * 0.5 + 0.5) R; mu = sharpness^0.75.
    const float quality = MP_clamp(params->p[0][0], 0.0f, 1.0f), sharpness = MP_clamp(params->p[1][0], 0.0f, 1.0f);
    const int r = MP_clampInt(static_cast<int>(quality * 9.0f + 1.01f), 0, kMaxRadius);
    const float sigma = (sharpness * 0.5f + 0.5f) * static_cast<float>(r);
    const float mu = MP_pow(sharpness, 0.75f);
    s->radius = r;
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx)
            s->spatial[(dy + r) * kSide + dx + r] =
                ((1.0f - mu) + mu * MP_exp(-static_cast<float>(dx * dx + dy * dy) / (sigma * sigma))) / 65535.0f;
    s->panorama = MP_UI_GetPanoramaMode() != 0;
    s->luminancePlane = plane;
    MP_FrameRunRows(MP_calcLuminanceBand, MP_FrameTask(*s), height, MP_FrameBandCount());
    MP_FrameRunValueBands(MP_calcCurveLUTBandC2, MP_FrameTask(*s), MP_FrameValueSlices());
    s->maskingCurve = MP_curveTable2;
    // Costly rows: progress after every fourth step for large radii, every eighth for small ones.
    const int result = MP_FrameRunPasses(s->blend ? blendBand : plainBand, MP_FrameTask(*s), height, r > 4 ? 4 : 8);
    if (result == MP_SUCCESS)
        std::memcpy(destination, scratch, pixels * 6);
    return result;
}
