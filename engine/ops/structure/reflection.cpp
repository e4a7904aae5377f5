// Water reflection: everything below the horizon row Ho becomes a water surface mirroring the picture
// above it. Row y below the horizon, at depth beta = (y - Ho) / height, shows the source row
// m = Ho - (wave a |Ho - y| c 3 beta / height + beta) (1 + e) height (clamped into the image): with no
// waves and no stretch (e = 0) that is row Ho - (y - Ho), an exact mirror. The reflection fades by
// 1 - sqrt(beta) with depth and is mixed with the source by the intensity. Without a blend the waves move
// with the video time and are twice as high as with one, where they stand still.
//
// The image is split into column bands; every band walks all rows of its columns and reads only the
// source, so out of place it writes the destination directly and in place it renders into the scratch
// image, which is copied into the destination at the end.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/core/codes.h"
#include "engine/core/params.h"
#include "engine/core/samplers.h"
#include "engine/core/settings/record.h"
#include "engine/core/tasks.h"
#include "engine/ops/artwork/frame.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/structure/drivers.h"

namespace reflection {

struct State : MP_BandState {
    float mix = 0.0f;      // b
    float stretch = 0.0f;  // e
    float waves = 0.0f;    // c
    float horizon = 0.0f;  // Ho
    float time = 0.0f;     // video seconds, 0 for the standing waves of the blending worker
    float amplitude = 0.05f;
    unsigned short* output = nullptr;
};

struct Row {
    bool water;
    float mirror;  // m
    float fade;    // b (1 - sqrt(beta))
};

Row rowAt(const State& s, int y)
{
    Row r{false, 0.0f, 0.0f};
    const double height = s.height;
    // Without reflection the water rows keep their samples (the float round trip would lower some by one).
    if (!(static_cast<float>(y) >= s.horizon) || !(s.mix > 0.0f))
        return r;
    r.water = true;
    const double beta = (y - static_cast<double>(s.horizon)) / height;
    const double u = y / height * 3.14159265358979;
    const double t = s.time;
    const double wave = std::sin(67.73521 * s.waves * u + 0.89 * t) + std::cos(91.56325 * s.waves * u - 1.07 * t);
    // In double, so that with no waves and no stretch the mirror row is a whole row.
    const double m = s.horizon - (wave * s.amplitude * std::fabs(s.horizon - y) * s.waves * 3.0 * beta / height + beta) *
                                     (1.0 + s.stretch) * height;
    r.mirror = static_cast<float>(m > 0.0 ? (m < height - 1.0 ? m : height - 1.0) : 0.0);
    r.fade = static_cast<float>(s.mix * (1.0 - std::sqrt(beta)));
    return r;
}

inline void reflect(const State& s, const Row& row, int x, const float* c, float* r)
{
    const MP_Texel m = MP_tex2D16intBilinear(static_cast<float>(x), row.mirror, s.width, s.height, s.source);
    const float keep = 1.0f - s.mix;
    r[0] = keep * c[0] + row.fade * m.r;
    r[1] = keep * c[1] + row.fade * m.g;
    r[2] = keep * c[2] + row.fade * m.b;
}

void directBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const size_t rowLength = static_cast<size_t>(s.width) * 3;
    for (int y = 0; y < s.height; ++y) {
        const unsigned short* in = s.source + rowLength * y;
        unsigned short* out = s.output + rowLength * y;
        const Row row = rowAt(s, y);
        if (!row.water) {
            std::memcpy(out + static_cast<size_t>(t.first_column) * 3, in + static_cast<size_t>(t.first_column) * 3,
                        static_cast<size_t>(t.end_column - t.first_column) * 3 * sizeof(unsigned short));
            continue;
        }
        for (int x = t.first_column; x < t.end_column; ++x) {
            const unsigned short* p = in + static_cast<size_t>(x) * 3;
            const float c[3] = {p[0] * MP_INV65535, p[1] * MP_INV65535, p[2] * MP_INV65535};
            float r[3];
            reflect(s, row, x, c, r);
            unsigned short* q = out + static_cast<size_t>(x) * 3;
            q[0] = MP_FrameTo16(r[0]);
            q[1] = MP_FrameTo16(r[1]);
            q[2] = MP_FrameTo16(r[2]);
        }
    }
}

// Every pixel, above the horizon too, ends with the local shapes, the layer blend and the opacity.
void blendBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const size_t rowLength = static_cast<size_t>(s.width) * 3;
    const bool shapes = s.params->geometry_needed != 0;
    for (int y = 0; y < s.height; ++y) {
        const unsigned short* in = s.source + rowLength * y;
        unsigned short* out = s.output + rowLength * y;
        const Row row = rowAt(s, y);
        for (int x = t.first_column; x < t.end_column; ++x) {
            const unsigned short* p = in + static_cast<size_t>(x) * 3;
            const float c[3] = {p[0] * MP_INV65535, p[1] * MP_INV65535, p[2] * MP_INV65535};
            const float g =
                shapes ? MP_calcGeometryMethodOpacity(x, y, s.width, s.height, s.geometryControl, s.params) : 1.0f;
            float r[3] = {c[0], c[1], c[2]};
            if (g > 0.0f) {
                if (row.water)
                    reflect(s, row, x, c, r);
                MP_calcLayerMethodOpacity(c, r, s.blendMode, s.opacity);
                if (g < 1.0f)
                    MP_calcGeometryMethodBlend(c, r, g);
            }
            unsigned short* q = out + static_cast<size_t>(x) * 3;
            q[0] = MP_FrameTo16(r[0]);
            q[1] = MP_FrameTo16(r[1]);
            q[2] = MP_FrameTo16(r[2]);
        }
    }
}

}  // namespace reflection

int MP_calcPixelReflection(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                           MP_Params* params)
{
    using artframe::unit;
    int result;
    const uint64_t pixels = MP_FramePixels(width, height);
    if (MP_FrameSizeDone(pixels, &result))
        return result;
    reflection::State s;
    s.output = destination;
    if (source == destination) {
        s.output = static_cast<unsigned short*>(MP_FrameScratch(pixels * 6));
        if (!s.output)
            return MP_OUTOFMEMORY;
    }
    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FrameSetImages(s, width, height, source, destination, params);
    s.mix = unit(params->p[0][0]);
    s.stretch = 2.0f * unit(params->p[1][0]) - 0.5f;
    s.waves = unit(params->p[2][0]);
    s.horizon = static_cast<float>(height) * unit(params->p[3][1]);
    if (!s.blend) {
        s.amplitude = 0.1f;
        const float t = MP_UI_GetVideoPosInSeconds();
        s.time = t > -1.0e6f && t < 1.0e6f ? t : 0.0f;
    }

    // Band k of pass i ends at column floor(width (i B + k) / (P B)): the bands of all passes cover every
    // column once.
    MP_BandPlan plan;
    plan.total = width;
    plan.bands = MP_UI_GetThreadCount() * MP_bandsperworker;
    plan.passes = artframe::standardPassCount(height);
    plan.axis = MP_BandAxis::Columns;
    plan.split = MP_BandSplit::Exact;
    plan.progress = MP_BandProgress::Items;
    plan.reportEvery = artframe::kProgressStandard;
    MP_MT_Run(s.blend ? reflection::blendBand : reflection::directBand, MP_FrameTask(s), plan);
    if (MP_UI_GetCancelCalculation() != 0)
        return MP_CANCELLED;
    if (s.output != destination)
        std::memcpy(destination, s.output, pixels * 6);
    return MP_SUCCESS;
}
