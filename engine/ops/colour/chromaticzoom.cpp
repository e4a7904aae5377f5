// Chromatic correction by channel zoom: lateral colour fringes of a lens shrink or grow one channel's
// picture against the others about the optical centre. Each channel is resampled bilinearly from
// s * (p - c) / Z + c, s = 1 + k rho, where rho is the distance from the centre c as a fraction of the
// image diagonal and k the channel's factor (-0.025..0.025), so the displacement grows with the square
// of the distance. A small overall zoom Z (up to 1.015) keeps channels that are scaled outward inside
// the frame. Samples outside the image give 0.
#include <cmath>
#include <cstring>

#include "engine/core/mathutil.h"
#include "engine/core/params.h"
#include "engine/core/samplers.h"
#include "engine/ops/colour/drivers.h"
#include "engine/ops/frame/opframe.h"

namespace chromaticzoom {

struct State : MP_BandState {
    float k[3] = {0.0f, 0.0f, 0.0f};  // red, green, blue factor
    float cx = 0.0f, cy = 0.0f;       // centre in pixels
    float zoom = 1.0f;
};

// Factor of one channel slider: (v - 0.5)^2 * sign(v - 0.5) * 0.1, so the middle gives 0 and the ends
// +-0.025.
inline float channelFactor(float v)
{
    const float d = v - 0.5f;
    return std::pow(std::fabs(d), 2.0f) * MP_sign(d) * 2.0f * 0.05f;
}

// The three channels of pixel (x, y) in 0..1.
struct Sampler {
    const State& s;
    float diagonal;
    float inverseZoom;

    explicit Sampler(const State& state)
        : s(state),
          diagonal(std::sqrt(static_cast<float>(state.width) * static_cast<float>(state.width) +
                             static_cast<float>(state.height) * static_cast<float>(state.height))),
          inverseZoom(1.0f / state.zoom)
    {
    }

    void operator()(int x, int y, float* out) const
    {
        const float dx = static_cast<float>(x) - s.cx;
        const float dy = static_cast<float>(y) - s.cy;
        const float rho = std::sqrt(dx * dx + dy * dy) / diagonal;
        const float w = static_cast<float>(s.width);
        const float h = static_cast<float>(s.height);
        for (int c = 0; c < 3; ++c) {
            const float scale = rho * s.k[c] + 1.0f;
            const float sx = scale * dx * inverseZoom + s.cx;
            const float sy = scale * dy * inverseZoom + s.cy;
            // Written so that NaN positions fail the test too.
            if (sx >= 0.0f && sx < w && sy >= 0.0f && sy < h)
                out[c] = MP_sampleToUnit(MP_bilinear16(s.source, MP_tapsClamp(sx, sy, s.width, s.height), c));
            else
                out[c] = 0.0f;
        }
    }
};

void MP_ChromaticZoomBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const Sampler sample(s);
    const size_t rowLength = static_cast<size_t>(s.width) * 3;
    for (int y = t.first_row; y < t.end_row; ++y) {
        unsigned short* out = s.destination + rowLength * y;
        for (int x = 0; x < s.width; ++x, out += 3) {
            float v[3];
            sample(x, y, v);
            out[0] = MP_FrameTo16(v[0]);
            out[1] = MP_FrameTo16(v[1]);
            out[2] = MP_FrameTo16(v[2]);
        }
    }
}

void MP_ChromaticZoomBlendBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const Sampler sample(s);
    MP_FrameBlendRows(s, t, [&sample](const unsigned short*, const float*, float* r, int x, int y) {
        sample(x, y, r);
    });
}

}  // namespace chromaticzoom

int MP_calcPixelChromaticZoom(int width, int height, unsigned short* source, unsigned short* destination,
                              int sourceBpp, int destinationBpp, MP_Params* params)
{
    (void)sourceBpp;
    (void)destinationBpp;
    chromaticzoom::State s;
    // Factors in red, green, blue order: the sliders of blocks 2, 0 and 1.
    const float sliders[3] = {params->p[2][0], params->p[0][0], params->p[1][0]};
    float largest = 0.0f;
    for (int c = 0; c < 3; ++c) {
        s.k[c] = chromaticzoom::channelFactor(sliders[c]);
        if (sliders[c] > 0.5f) {
            const float d = 2.0f * std::fabs(sliders[c] - 0.5f);
            largest = MP_fmax(largest, d * d);
        }
    }
    s.zoom = 1.0f + 0.015f * largest;
    s.cx = static_cast<float>(width) * params->p[4][0];
    s.cy = static_cast<float>(height) * params->p[4][1];

    // The samples read the whole source, so the result gathers in the scratch block and reaches the
    // destination at the end (source and destination may be one image). Bands write three channels a
    // pixel, whatever the byte counts say.
    const uint64_t bytes = MP_FramePixels(width, height) * 6;
    auto* work = static_cast<unsigned short*>(MP_FrameScratch(bytes));
    if (!work)
        return MP_OUTOFMEMORY;
    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FrameSetImages(s, width, height, source, work, params);
    const MP_TaskFunc worker =
        s.blend ? chromaticzoom::MP_ChromaticZoomBlendBand : chromaticzoom::MP_ChromaticZoomBand;
    if (const int r = MP_FrameRunPasses(worker, MP_FrameTask(s), height, 8); r != MP_SUCCESS)
        return r;
    std::memcpy(destination, work, bytes);
    return MP_SUCCESS;
}
