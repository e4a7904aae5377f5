// Motif frame: the picture shrinks toward the middle inside a frame made of small copies of itself. A
// softened, colour-shifted copy is tiled N times across and N times down, lined up from the top-left
// corner, and the outermost ring of tiles forms the frame.
//
// Controls: p[0] tile count, p[1] hue turn, p[2] saturation, p[3] lightness, p[4] softness, p[5] zoom,
// p[6] centre (not read: always the middle); layer control 7, shapes 8.

#include <cstddef>

#include "engine/core/boxblur.h"
#include "engine/core/codes.h"
#include "engine/core/mathutil.h"
#include "engine/core/params.h"
#include "engine/core/progress.h"
#include "engine/core/samplers.h"
#include "engine/core/services/mirror.h"
#include "engine/ops/colour/drivers.h"
#include "engine/ops/geometry/drivers.h"
#include "engine/ops/geometry/frame.h"

namespace motif {

struct State : GeometryBandState {
    float hue = 0.0f, saturation = 0.0f, lightness = 0.0f;  // shifts: turns, and -1..1
    int tiles = 4;                                           // N
    const unsigned short* tileSource = nullptr;              // B, for the frame pass
};

// Hue, saturation and lightness shift of B in place: lightness held to 0..1, saturation to 0.001..1 (so
// a trace of colour stays), hue wrapped into 0..1.
void colourBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const size_t rowLength = static_cast<size_t>(s.width) * 3;
    for (int y = t.first_row; y < t.end_row; ++y) {
        unsigned short* p = s.destination + rowLength * y;
        for (int x = 0; x < s.width; ++x, p += 3) {
            float h, sat, l;
            MP_RGBtoHSL(p[0] * MP_INV65535, p[1] * MP_INV65535, p[2] * MP_INV65535, &h, &sat, &l);
            l = MP_clamp(l + s.lightness, 0.0f, 1.0f);
            sat = MP_clamp(sat + s.saturation, 0.001f, 1.0f);
            h += s.hue;
            if (h < 0.0f)
                h += 1.0f;
            else if (h >= 1.0f)
                h -= 1.0f;
            float r, g, b;
            MP_HSLtoRGB(h, sat, l, &r, &g, &b);
            p[0] = MP_FrameTo16(r);
            p[1] = MP_FrameTo16(g);
            p[2] = MP_FrameTo16(b);
        }
    }
}

// The ring of tiles over the zoomed picture in A: a frame pixel takes B reduced N times, repeated.
void frameBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const int width = s.width, height = s.height, n = s.tiles;
    const int bx = width / n, by = height / n;
    const size_t rowLength = static_cast<size_t>(width) * 3;
    for (int y = t.first_row; y < t.end_row; ++y) {
        unsigned short* out = s.destination + rowLength * y;
        const bool rowInFrame = y < by || y > height - by;
        for (int x = 0; x < width; ++x) {
            if (!(rowInFrame || x < bx || x > width - bx))
                continue;
            const MP_Texel c = MP_tex2D16intBilinearSeemless(static_cast<float>(x) * n, static_cast<float>(y) * n,
                                                             width, height, s.tileSource);
            out[3 * x] = MP_FrameTo16(c.r);
            out[3 * x + 1] = MP_FrameTo16(c.g);
            out[3 * x + 2] = MP_FrameTo16(c.b);
        }
    }
}

}  // namespace motif

int MP_calcPixelMotivFrame(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                           MP_Params* params)
{
    using geoframe::unit;
    // A (the result) and B (the tile source). The input itself stays untouched until the last pass, so it
    // serves as the source of the blend also when it is the destination.
    int result;
    unsigned short* a = MP_GeometryScratchImages(width, height, 2, &result);
    if (!a)
        return result;
    unsigned short* b = a + MP_FramePixels(width, height) * 3;

    motif::State s;
    s.tiles = static_cast<int>(unit(params->p[0][0]) * 16.01f + 4.0f);
    s.hue = unit(params->p[1][0]) - 0.5f;
    s.saturation = 2.0f * unit(params->p[2][0]) - 1.0f;
    s.lightness = 2.0f * unit(params->p[3][0]) - 1.0f;
    const float softness = unit(params->p[4][0]);
    s.zoom = 1.0f / (0.5f * unit(params->p[5][0]) + 0.5f) * 0.9995f;
    s.cx = static_cast<float>(width) * 0.5f;
    s.cy = static_cast<float>(height) * 0.5f;
    const int bands = MP_max(1, MP_UI_GetThreadCount());

    MP_MT_CopyImage(source, b, width, height);
    if (softness > 0.001f) {
        const int radius = MP_max(2, static_cast<int>(static_cast<float>(width) * 0.12f * softness));
        if (MP_MT_BoxBlurRGB48(radius, 2, width, height, b, b, 6, 6) != MP_SUCCESS)
            return MP_OUTOFMEMORY;
    }
    MP_ReportProgress(0.25f);
    MP_FrameSetImages(s, width, height, b, b, params);
    MP_MT_RunBands(motif::colourBand, MP_FrameTask(s), height, bands);
    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_ReportProgress(0.5f);
    MP_FrameSetImages(s, width, height, source, a, params);
    MP_MT_RunBands(MP_GeometryShrinkBand, MP_FrameTask(s), height, bands);
    s.tileSource = b;
    MP_MT_RunBands(motif::frameBand, MP_FrameTask(s), height, bands);
    MP_ReportProgress(0.75f);
    if (MP_UI_GetCancelCalculation() != 0)
        return MP_CANCELLED;
    if (s.blend) {
        MP_FrameSetImages(s, width, height, source, destination, params);
        static_cast<MP_BandState&>(s).table = a;  // the result image the blend reads
        MP_MT_RunBands(MP_BlendBandC8, MP_FrameTask(s), height, bands);
    } else {
        MP_MT_CopyImage(a, destination, width, height);
    }
    MP_FrameReportDone();
    return MP_SUCCESS;
}
