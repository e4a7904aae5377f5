#pragma once
// The frame of the geometry operators. They move pixels instead of changing colours: every destination
// pixel is mapped back to a position in the source (inverse mapping), the source is sampled there and the
// sample is written, or blended over the untouched source pixel by the layer control and the local shapes.
//
// A driver derives its values from the controls (held inside 0..1, so a record from a file cannot push a
// position to infinity), fills a GeometryBandState on its own stack and hands it to MP_GeometryRun, which
// prepares the blend and runs the row passes (progress after passes 0, 8, 16 ...; each pass in two bands
// per worker, taken by whichever worker is free). When source and destination are separate buffers the
// passes write the destination directly; when they share memory (the render runs operators in place) the
// passes write the engine's scratch image, which is then copied into the destination, so no worker reads
// a pixel another one has already replaced. Memory that cannot be had leaves the destination as it was; a
// cancel leaves it as it was in place and partly written out of place (the caller then puts the source
// there). MP_GeometryRunStaged always goes through the scratch image.
//
// Workers come in two kinds. The plain one (no blend mode, full opacity, no shapes) stays in 16-bit
// samples: the bilinear samplers with 14-bit weights write straight into the pixel. The blending
// one samples as floats and ends every pixel with the frame's blend (MP_FrameBlendRows): the shape opacity
// g (g = 0 keeps the source as c * 65535 truncated), the layer method and opacity, a clamp, the mix by g.

#include <cstddef>
#include <type_traits>

#include "engine/core/samplers.h"
#include "engine/exec/kernel_row.h"
#include "engine/ops/frame/opframe.h"

// The values a geometry driver hands its workers. Each operator fills the fields it uses.
struct GeometryBandState : MP_BandState {
    float strength = 0.0f;  // Magnet strength, Airbag exponent
    float angle = 0.0f;     // radians (Rotate, Horizon)
    float twist = 0.0f;     // radians per pixel of radius (Rotate, Twirl)
    float zoom = 1.0f;
    float cx = 0.0f, cy = 0.0f;  // centre in pixels, or as fractions (Lens, ChromaticMove, Airbag)
    float lensAmount = 0.0f;     // LensCorrection amount L, ChromaticMove distance constant 8c
    float lensControl = 0.5f;    // LensCorrection raw slider
    float size = 0.0f;           // Magnet and Twirl radius
    float amount[3] = {0.0f, 0.0f, 0.0f};  // ChromaticMove channel amounts
    float direction = 0.0f;                // mirror direction and amount -1..1
    float a = 0.0f, b = 0.0f, c = 0.0f, d = 0.0f;  // per-operator factors
    const float* sine = nullptr;   // sine table of the rotations
    const float* table = nullptr;  // radial table (Airbag)
};

// The engine's scratch image as `images` RGB48 images of width x height one after another, for a driver's
// first step: null when the driver is done before any work, with *result MP_SUCCESS for an empty image
// (nothing to write) or MP_OUTOFMEMORY for a size beyond the frame's limit or memory that cannot be had.
unsigned short* MP_GeometryScratchImages(int width, int height, int images, int* result);

// Runs a geometry operator: the blend of the kernel's layer and shape blocks, then the passes of `plain` or
// `blend`, straight into a destination that shares no memory with the source, else into the scratch image
// and from there into the destination. MP_OUTOFMEMORY, nothing written, when the scratch image or the
// shapes cannot be had; MP_CANCELLED when a cancel stopped the passes (in place nothing written then, out
// of place the rows done so far).
[[nodiscard]]
int MP_GeometryRun(GeometryBandState& state, int width, int height, const unsigned short* source,
                   unsigned short* destination, MP_Params* params, MP_KernelBlocks blocks, MP_TaskFunc plain,
                   MP_TaskFunc blend);

// The same through the scratch image whatever the buffers, so that a cancel leaves the destination as it
// was in both cases.
[[nodiscard]]
int MP_GeometryRunStaged(GeometryBandState& state, int width, int height, const unsigned short* source,
                         unsigned short* destination, MP_Params* params, MP_KernelBlocks blocks,
                         MP_TaskFunc plain, MP_TaskFunc blend);

// Plain worker of the shrink into a black frame: source position (x - cx) zoom + cx, (y - cy) zoom + cy
// of the state's zoom and centre, sampled with the 16-bit bilinear; black outside, rows outside cleared.
void MP_GeometryShrinkBand(TaskFuncParams t);

namespace geoframe {

// A slider or position element held inside 0..1 (not a number gives 0).
inline float unit(float v) { return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f; }

// The record's preview scale as a divisor: inside 1e-3..1, so a twist divided by it stays finite.
float previewDivisor(const MP_Params* params);

// zoom = 1 / (p[zoomBlock] + 1) and the centre of position block `centreBlock` in pixels.
void zoomAndCentre(GeometryBandState& s, const MP_Params* params, int zoomBlock, int centreBlock, int width,
                   int height);

inline bool inside(float sx, float sy, int width, int height)
{
    return sx >= 0.0f && sx < static_cast<float>(width) && sy >= 0.0f && sy < static_cast<float>(height);
}

// Workers of an operator that maps a destination pixel to a source position: Map::position(state, x, y,
// sx, sy) gives the position and returns false where the mapping has none; Map::row(state, y) runs once
// per row before it (row terms). Outside the source the pixel is black.
// Pixel (x, y) of such a worker through its row terms: the source at the pixel's position, black outside.
template <class State, class Row>
inline void resamplePixel(const State& s, const Row& row, int x, int y, unsigned short* out)
{
    float sx, sy;
    if (row.position(s, x, y, sx, sy) && inside(sx, sy, s.width, s.height))
        MP_tex2D16intBilinearShort(sx, sy, s.width, s.height, s.source, out, out + 1, out + 2);
    else
        out[0] = out[1] = out[2] = 0;
}

template <class Map>
void resamplePlainBand(TaskFuncParams t)
{
    const auto& s = MP_FrameState<typename Map::State>(t);
    const size_t rowLength = static_cast<size_t>(s.width) * 3;
    for (int y = t.first_row; y < t.end_row; ++y) {
        typename Map::Row row(s, y);
        unsigned short* out = s.destination + rowLength * y;
        for (int x = 0; x < s.width; ++x, out += 3)
            resamplePixel(s, row, x, y, out);
    }
}

// The plain worker of one map strip by strip, StripColumns columns wide (a turned or warped row crosses many
// source rows; a strip keeps the source its rows read in the cache), eight pixels at a time through
// Groups(s, row, y, x, end, out), which returns where its groups stop, where it can; Groups is null where the
// build has no vector kernels.
template <class Map, int StripColumns, auto Groups>
void stripBand(TaskFuncParams t)
{
    const auto& s = MP_FrameState<GeometryBandState>(t);
    const size_t rowLength = static_cast<size_t>(s.width) * 3;
    for (int x0 = 0; x0 < s.width; x0 += StripColumns) {
        const int x1 = s.width - x0 < StripColumns ? s.width : x0 + StripColumns;
        for (int y = t.first_row; y < t.end_row; ++y) {
            const typename Map::Row row(s, y);
            unsigned short* out = s.destination + rowLength * y + 3 * static_cast<size_t>(x0);
            int x = x0;
            if constexpr (!std::is_null_pointer_v<decltype(Groups)>) {
                x = Groups(s, row, y, x0, x1, out);
                out += 3 * static_cast<size_t>(x - x0);
            }
            for (; x < x1; ++x, out += 3)
                resamplePixel(s, row, x, y, out);
        }
    }
}

template <class Map>
void resampleBlendBand(TaskFuncParams t)
{
    const auto& s = MP_FrameState<typename Map::State>(t);
    const int width = s.width, height = s.height;
    int current = -1;
    typename Map::Row row(s, t.first_row);
    MP_FrameBlendRows(s, t, [&](const unsigned short*, const float*, float* r, int x, int y) {
        if (y != current) {
            row = typename Map::Row(s, y);
            current = y;
        }
        float sx, sy;
        if (row.position(s, x, y, sx, sy) && inside(sx, sy, width, height)) {
            const MP_Texel texel = MP_tex2D16intBilinear(sx, sy, width, height, s.source);
            r[0] = texel.r, r[1] = texel.g, r[2] = texel.b;
        } else {
            r[0] = r[1] = r[2] = 0.0f;
        }
    });
}

// Both workers of a mapping, for MP_GeometryRun.
template <class Map>
int runResample(GeometryBandState& state, int width, int height, unsigned short* source,
                unsigned short* destination, MP_Params* params, MP_KernelBlocks blocks)
{
    return MP_GeometryRun(state, width, height, source, destination, params, blocks, resamplePlainBand<Map>,
                          resampleBlendBand<Map>);
}

}  // namespace geoframe
