// Kaleidoscope: n passes, each keeping the lighter of the image and a copy of it turned about the centre by
// one n-th of a turn (enlarged by z and twisted by tau radians per pixel of radius), so that after n passes
// the light structures stand n times around the centre; a contrast stretch follows, then the blend.
//
// Pass geometry: for pixel (x, y) at radius r and angle theta about (cx, cy) the copy is read at radius
// rho = r / z * 0.9995 and table angle k = (theta + phi + rho * tau) * 65536 / (2 pi); the sample point
// (cx - rho sin k, cy + rho cos k) lies a quarter turn further on, so with phi = -pi/2 - 2 pi / n the copy
// comes from theta - 2 pi / n. Samples wrap around the image edges. With a video the figure turns by
// 0.37 radians per second.
//
// Each pass reads one image and writes the other (the source feeds the first), so bands may sample any row.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/core/codes.h"
#include "engine/core/params.h"
#include "engine/core/progress.h"
#include "engine/core/samplers.h"
#include "engine/core/settings/record.h"
#include "engine/core/tables.h"
#include "engine/ops/artwork/drivers.h"
#include "engine/ops/artwork/frame.h"
#include "engine/ops/colour/drivers.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/geometry/drivers.h"

namespace kaleidoscope {

struct State : MP_BandState {
    const unsigned short* input = nullptr;  // the pass's input image
    unsigned short* output = nullptr;       // the pass's output image
    const float* sine = nullptr;            // MP_TurnSineTable
    float phi = 0.0f;                       // rotation offset, radians
    float twist = 0.0f;                     // tau, radians per pixel of radius
    float zoom = 1.0f;                      // z
    float cx = 0.0f, cy = 0.0f;             // centre, pixels
};

// Corners n = trunc(v * 13 + 3.051), 3..16.
int cornersOf(float v) { return static_cast<int>(artframe::unit(v) * 13.0f + 3.051f); }

// Twist tau = (1 - v - 0.5) * 0.0007 / preview scale: 0 at 0.5; a preview scale of 0 or less (or not a
// number) counts as 1.
float twistOf(float v, float previewScale)
{
    const float scale = previewScale > 0.0f ? previewScale : 1.0f;
    return (1.0f - artframe::unit(v) - 0.5f) * 0.0007f / scale;
}

void passBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const size_t width = static_cast<size_t>(s.width);
    const float reach = 0.9995f / s.zoom;
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* in = s.input + width * 3 * y;
        unsigned short* out = s.output + width * 3 * y;
        const float dy = static_cast<float>(y) - s.cy;
        for (int x = 0; x < s.width; ++x, in += 3, out += 3) {
            const float dx = static_cast<float>(x) - s.cx;
            const float r = std::sqrt(dx * dx + dy * dy);
            const float theta = std::atan2(dy, dx);
            const float rho = r * reach;
            const unsigned short k = MP_SineIndex((theta + s.phi + rho * s.twist) * 10430.378f);
            const float sx = s.cx - rho * s.sine[k];
            const float sy = s.cy + rho * s.sine[static_cast<unsigned short>(k + 16384)];
            int c[3];
            MP_tex2D16intBilinearSeemlessInt(sx, sy, s.width, s.height, s.input, &c[0], &c[1], &c[2]);
            for (int i = 0; i < 3; ++i)
                out[i] = static_cast<unsigned short>(in[i] > c[i] ? in[i] : c[i]);
        }
    }
}

}  // namespace kaleidoscope

int MP_calcPixelKaleidoskop(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                            MP_Params* params)
{
    using namespace kaleidoscope;
    int result = MP_SUCCESS;
    const uint64_t pixels = MP_FramePixels(width, height);
    if (MP_FrameSizeDone(pixels, &result))
        return result;
    static thread_local MP_FrameBlock blockA;
    static thread_local MP_FrameBlock blockB;
    auto* a = static_cast<unsigned short*>(blockA.get(pixels * 6));
    auto* b = a ? static_cast<unsigned short*>(blockB.get(pixels * 6)) : nullptr;
    if (!b)
        return MP_OUTOFMEMORY;

    const int corners = cornersOf(params->p[0][0]);
    State s;
    s.sine = MP_TurnSineTable();
    s.twist = twistOf(params->p[1][0], params->previewscalingfactor);
    s.zoom = std::pow(artframe::unit(params->p[2][0]), 1.8f) + 1.0f;
    s.cx = static_cast<float>(width) * params->p[4][0];
    s.cy = static_cast<float>(height) * params->p[4][1];
    s.phi = (1.0f - (0.5f / static_cast<float>(corners) * 2.0f + 0.5f) - 0.75f) * 2.0f * 3.1415927f +
            MP_UI_GetVideoPosInSeconds() * 0.37f;
    MP_FrameSetImages(s, width, height, source, destination, params);

    // Pass j reads the source (j = 0), A (j odd) or B (j even); it writes A (j even) or B (j odd).
    const unsigned short* input = source;
    for (int j = 0; j < corners; ++j) {
        s.input = input;
        s.output = j % 2 == 0 ? a : b;
        result = artframe::runStandardPasses(passBand, MP_FrameTask(s), height, artframe::kProgressNever);
        if (result != MP_SUCCESS)
            return result;
        input = s.output;
        MP_ReportProgress(static_cast<float>(j + 1) * 0.8f / static_cast<float>(corners));
    }

    // Contrast step on a private record, in place on the last pass's image, narrowed to its share of the
    // progress. In place, so that a stretch that gives up without writing leaves the pass result.
    auto* effect = const_cast<unsigned short*>(input);
    {
        MP_Params contrast = *params;
        contrast.p[0][0] = artframe::unit(params->p[3][0]) * 0.99f + 0.01f;
        std::memset(contrast.p[1], 0, sizeof(contrast.p[1]));
        contrast.p[1][1] = 100.0f;
        std::memset(contrast.p[2], 0, sizeof(contrast.p[2]));
        const float base = MP_progress_base, scale = MP_progress_scale;
        MP_progress_base = base + 0.8f * scale;
        MP_progress_scale = 0.1f * scale;
        result = MP_calcPixelWeighedBW(width, height, effect, effect, 6, 6, &contrast);
        MP_progress_base = base;
        MP_progress_scale = scale;
        if (result != MP_SUCCESS)
            return result;
        MP_ReportProgress(0.9f);
    }

    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    if (s.blend) {
        MP_BandState blend = s;
        blend.source = source;
        blend.destination = destination;
        blend.table = effect;
        result = artframe::runStandardPasses(MP_BlendBandC6, MP_FrameTask(blend), height, artframe::kProgressNever);
        if (result != MP_SUCCESS)
            return result;
    } else {
        std::memcpy(destination, effect, pixels * 6);
    }
    MP_ReportProgress(1.0f);
    return MP_SUCCESS;
}
