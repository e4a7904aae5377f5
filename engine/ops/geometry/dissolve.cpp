// Dissolve scatters the picture: in each of several passes every pixel takes the colour of a random
// neighbour at most 3 pixels away in x and in y, optionally mixed with its own colour; many passes spread
// colours over a larger radius. The random streams start from a fixed seed advanced by the frame number,
// so a still image is repeatable and a video changes from frame to frame. Each pass runs in 16 row bands,
// each with its own stream, so the result depends on those 16 bands and never on the worker count.
//
// Controls: p[0] radius (passes), p[1] randomness (extra draws per band seed), p[2] smoothing (weight of
// the own colour, at most a quarter); layer control 3, shapes 4.

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "engine/core/codes.h"
#include "engine/core/mathutil.h"
#include "engine/core/params.h"
#include "engine/core/progress.h"
#include "engine/core/services/mirror.h"
#include "engine/core/settings/record.h"
#include "engine/core/settings/video.h"
#include "engine/ops/colour/drivers.h"
#include "engine/ops/geometry/drivers.h"
#include "engine/ops/geometry/frame.h"

namespace dissolve {

constexpr int kBands = 16;
constexpr int kStartSeed = 0x12345678;
// Offsets of a 3-bit draw; 0 twice, so a pixel stays in place with probability 1/4 per axis.
constexpr int kOffsets[8] = {-3, -2, -1, 0, 0, 1, 2, 3};
// Frame numbers beyond this are taken as this one (days of video at any frame rate).
constexpr float kMaxFrame = 16777216.0f;

struct State : MP_BandState {
    int own = 0;  // weight of the own colour, of 256
    uint32_t seeds[kBands] = {};
};

// A seed of 30 bits made of two draws of 15: the first shifted left by 16.
template <class Draw>
inline int twoDraws(Draw draw)
{
    const int high = draw() & 0x7fff;
    const int low = draw() & 0x7fff;
    return (high << 16) + low;
}

void scatterBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const int width = s.width, height = s.height, own = s.own;
    const size_t rowLength = static_cast<size_t>(width) * 3;
    uint32_t seed = s.seeds[t.band_index];
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* in = s.source + rowLength * y;
        unsigned short* out = s.destination + rowLength * y;
        for (int x = 0; x < width; ++x) {
            seed = seed * 214013u + 2531011u;
            const int ox = kOffsets[(seed >> 16) & 7];
            seed = seed * 214013u + 2531011u;
            const int oy = kOffsets[(seed >> 16) & 7];
            const int qx = MP_min(MP_max(x + ox, 0), width - 1);
            const int qy = MP_min(MP_max(y + oy, 0), height - 1);
            const unsigned short* q = s.source + rowLength * qy + 3 * static_cast<size_t>(qx);
            unsigned short* o = out + 3 * x;
            if (own == 0) {
                o[0] = q[0], o[1] = q[1], o[2] = q[2];
            } else {
                const unsigned short* p = in + 3 * x;
                for (int k = 0; k < 3; ++k)
                    o[k] = static_cast<unsigned short>((q[k] * (256 - own) + p[k] * own) >> 8);
            }
        }
    }
}

// The engine generator from the fixed seed, advanced once per frame of the video position. The frame
// number is rate * position rounded to the nearest whole frame: the position is frame / rate in single
// precision, and truncating the product would give frame - 1 for many frames (25 fps frame 53, for one),
// so two consecutive frames would scatter alike.
void seedGenerator()
{
    MP_SetRandomSeed(kStartSeed);
    float frame = std::floor(MP_UI_GetVideoFrameRate() * MP_UI_GetVideoPosInSeconds() + 0.5f);
    frame = frame > 0.0f ? (frame < kMaxFrame ? frame : kMaxFrame) : 0.0f;
    for (int v = 0, n = static_cast<int>(frame); v < n; ++v)
        MP_SetRandomSeed(twoDraws(MP_Random));
}

// Seeds of the 16 bands of one pass: a draw of the engine generator each, advanced `extra` times in the
// band's own slot.
void seedBands(State& s, int extra)
{
    for (int j = 0; j < kBands; ++j) {
        int seed = twoDraws(MP_Random);
        MP_SetRandomSeedSlot(j, seed);
        for (int k = 0; k < extra; ++k) {
            seed = twoDraws([j] { return MP_RandomSlot(j); });
            MP_SetRandomSeedSlot(j, seed);
        }
        s.seeds[j] = static_cast<uint32_t>(seed);
    }
}

}  // namespace dissolve

int MP_calcPixelDissolve(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                         MP_Params* params)
{
    using geoframe::unit;
    int result;
    unsigned short* work = MP_GeometryScratchImages(width, height, 2, &result);
    if (!work)
        return result;
    unsigned short* images[2] = {work, work + MP_FramePixels(width, height) * 3};  // A, B

    dissolve::State s;
    const float scale = params->previewscalingfactor > 0.0f ? (params->previewscalingfactor < 1.0f
                                                                   ? params->previewscalingfactor
                                                                   : 1.0f)
                                                            : 0.0f;
    const int passes = static_cast<int>(unit(params->p[0][0]) * 49.0f * scale + 1.0f);
    const int extra = static_cast<int>(unit(params->p[1][0]) * 100.0f);
    s.own = static_cast<int>(unit(params->p[2][0]) * 0.25f * 256.0f);

    dissolve::seedGenerator();
    const unsigned short* input = source;
    for (int i = 0; i < passes; ++i) {
        dissolve::seedBands(s, extra);
        // Pass 0 reads the input and writes B, pass 1 reads B and writes A, and so on.
        MP_FrameSetImages(s, width, height, i == 0 ? input : images[i % 2 == 0 ? 0 : 1],
                          images[i % 2 == 0 ? 1 : 0], params);
        MP_MT_RunBands(dissolve::scatterBand, MP_FrameTask(s), height, dissolve::kBands);
        if (MP_UI_GetCancelCalculation() != 0)
            return MP_CANCELLED;
        if (i == 0 || i == passes / 2 || i == passes - 1)
            MP_ReportProgress(static_cast<float>(i + 1) * 0.9f / static_cast<float>(passes));
    }
    unsigned short* last = images[passes % 2 == 1 ? 1 : 0];

    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    if (s.blend) {
        MP_FrameSetImages(s, width, height, input, destination, params);
        s.table = last;
        MP_MT_RunBands(MP_RGBTransformBlendBand, MP_FrameTask(s), height, dissolve::kBands);
    } else {
        MP_MT_CopyImage(last, destination, width, height);
    }
    MP_FrameReportDone();
    return MP_SUCCESS;
}
