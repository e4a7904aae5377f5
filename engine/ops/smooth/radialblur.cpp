// Radial blur: a spin around the image centre. Every pixel becomes the mean of c samples on the circle
// through it, along an arc that starts at the pixel and turns by J per sample, J = 0.002 A / s radians (A
// the angle slider's turn, s the preview scale), so the arc is 0.4 * length * A radians at every preview
// size. The walk along the arc (fixed-point angles, a sample's sine and cosine from the sine table by the
// angle's top 16 bits) is radial_twin.h's, which the device kernel shares. Pixels within half the shorter
// side less 5 of the centre keep all their samples inside the image; farther out the samples that leave
// it are skipped, and a pixel left with none keeps its source.
//
// The bands read along arcs, so they write the scratch image, which the driver copies at the end. A
// band's arcs are walked in tiles of a few columns and rows, sample by sample: for one sample number the
// pixels of a tile read a short piece of the image turned by that sample's angle, and the next sample
// reads a piece a little further round, so every piece is read from the cache once it is in. A tile whose
// arcs are short reads one small patch whatever the order and is walked pixel by pixel, which keeps the
// sums in registers. The sums are integers, so the order of the walk does not change them.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/codes.h"
#include "engine/core/curves.h"
#include "engine/core/mathutil.h"
#include "engine/core/twins/radial_twin.h"
#include "engine/ops/frame/footprint.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/frame/valuebands.h"
#include "engine/ops/smooth/drivers.h"

namespace radialblur {

struct State : MP_BandState {
    int samples = 0;   // c
    int32_t step = 0;  // J, fixed-point angle units per sample
    const float* sine = nullptr;
};

// Columns and rows of a tile, and rows of a run.
constexpr int kTileColumns = 32;
constexpr int kTileRows = 16;
constexpr int kRunRows = 32;
constexpr int kTilePixels = kTileColumns * kTileRows;
// Arcs at least this long (pixels, at the tile's farthest pixel) are walked sample by sample.
constexpr float kLongArc = 128.0f;

// The mean of pixel (x, y)'s samples in 0..1 into r; r[0] = -1 when no sample lies inside the image.
inline void spinPixel(const State& s, float* r, int x, int y)
{
    const int w = s.width, h = s.height;
    const float halfW = static_cast<float>(w) * 0.5f, halfH = static_cast<float>(h) * 0.5f;
    const float rx = static_cast<float>(x) - halfW, ry = static_cast<float>(y) - halfH;
    const float f = std::sqrt(rx * rx + ry * ry);
    const unsigned start = static_cast<unsigned>(MP_twRadialStartUnits(rx, ry));
    const bool inside = f < static_cast<float>(MP_min(w - 10, h - 10)) * 0.5f;
    uint32_t sum[3] = {0, 0, 0};
    int n = 0;
    unsigned g = start;
    for (int k = 0; k < s.samples; ++k, g += static_cast<unsigned>(s.step)) {
        const int i = MP_twRadialIndex(g);
        const int sx = MP_twRadialColumn(halfW, f, s.sine[i]);
        const int sy = MP_twRadialRow(halfH, f, s.sine[MP_twRadialCosineIndex(i)]);
        if (!inside && (sx < 0 || sx >= w || sy < 0 || sy >= h))
            continue;
        const unsigned short* p = s.source + 3 * (static_cast<size_t>(sy) * static_cast<size_t>(w) + sx);
        sum[0] += p[0], sum[1] += p[1], sum[2] += p[2];
        ++n;
    }
    if (n == 0) {
        r[0] = -1.0f;
        return;
    }
    const float scale = (1.0f / 65535.0f) / static_cast<float>(n);
    for (int k = 0; k < 3; ++k)
        r[k] = static_cast<float>(sum[k]) * scale;
}

// The walk of one tile, sample number after sample number, all its pixels at each: per pixel its
// distance, start angle, whether all its samples lie inside, and its sums.
struct Tile {
    float f[kTilePixels];
    unsigned start[kTilePixels];
    uint32_t sum[kTilePixels][3];
    int n[kTilePixels];
    bool inside[kTilePixels];
};

// The means of columns [x0, x1) of rows [y0, y1) into the run's means (row `first` at the top), as
// spinPixel gives them.
void spinTile(const State& s, Tile& tile, float* means, int first, int x0, int x1, int y0, int y1)
{
    const int w = s.width, h = s.height;
    const float halfW = static_cast<float>(w) * 0.5f, halfH = static_cast<float>(h) * 0.5f;
    const float reach = static_cast<float>(MP_min(w - 10, h - 10)) * 0.5f;
    const int count = (x1 - x0) * (y1 - y0);
    bool allInside = true;
    for (int y = y0, p = 0; y < y1; ++y)
        for (int x = x0; x < x1; ++x, ++p) {
            const float rx = static_cast<float>(x) - halfW, ry = static_cast<float>(y) - halfH;
            tile.f[p] = std::sqrt(rx * rx + ry * ry);
            tile.start[p] = static_cast<unsigned>(MP_twRadialStartUnits(rx, ry));
            tile.inside[p] = tile.f[p] < reach;
            allInside = allInside && tile.inside[p];
            tile.sum[p][0] = tile.sum[p][1] = tile.sum[p][2] = 0;
            tile.n[p] = 0;
        }
    const size_t width = static_cast<size_t>(w);
    for (int k = 0; k < s.samples; ++k) {
        const unsigned turn = static_cast<unsigned>(k) * static_cast<unsigned>(s.step);
        for (int p = 0; p < count; ++p) {
            const int i = MP_twRadialIndex(tile.start[p] + turn);
            const int sx = MP_twRadialColumn(halfW, tile.f[p], s.sine[i]);
            const int sy = MP_twRadialRow(halfH, tile.f[p], s.sine[MP_twRadialCosineIndex(i)]);
            if (!allInside && !tile.inside[p] && (sx < 0 || sx >= w || sy < 0 || sy >= h))
                continue;
            const unsigned short* q = s.source + 3 * (static_cast<size_t>(sy) * width + static_cast<size_t>(sx));
            tile.sum[p][0] += q[0], tile.sum[p][1] += q[1], tile.sum[p][2] += q[2];
            ++tile.n[p];
        }
    }
    for (int y = y0, p = 0; y < y1; ++y)
        for (int x = x0; x < x1; ++x, ++p) {
            float* r = means + 3 * (width * static_cast<size_t>(y - first) + static_cast<size_t>(x));
            if (tile.n[p] == 0) {
                r[0] = -1.0f;
                continue;
            }
            const float scale = (1.0f / 65535.0f) / static_cast<float>(tile.n[p]);
            for (int c = 0; c < 3; ++c)
                r[c] = static_cast<float>(tile.sum[p][c]) * scale;
        }
}

// The spun pixel from the source colour c, a pixel without samples keeping c.
inline void spun(const State& s, const float* c, float* r, int x, int y)
{
    spinPixel(s, r, x, y);
    if (r[0] < 0.0f)
        r[0] = c[0], r[1] = c[1], r[2] = c[2];
}

// A band in runs of rows: the run's means tile by tile into a work row block, then the frame's row loop
// (plain or blending) over the run, reading them. Without the block, pixel by pixel.
template <bool Blend>
void spinBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const size_t w = static_cast<size_t>(s.width);
    static thread_local MP_FrameBlock block;
    static thread_local MP_FrameBlock tileBlock;
    auto* means = static_cast<float*>(block.get(static_cast<uint64_t>(kRunRows) * w * 3 * sizeof(float)));
    auto* tile = means ? static_cast<Tile*>(tileBlock.get(sizeof(Tile))) : nullptr;
    if (!tile) {
        Blend ? MP_FrameBlendBand<State, spun>(t) : MP_FramePlainBand<State, spun>(t);
        return;
    }
    // The arc's turn in radians; its length in pixels grows with the distance from the centre.
    const float arc = std::abs(static_cast<float>(s.samples) * static_cast<float>(s.step)) / MP_RADIAL_UNITS_PER_RADIAN;
    const float halfW = static_cast<float>(s.width) * 0.5f, halfH = static_cast<float>(s.height) * 0.5f;
    for (int first = t.first_row; first < t.end_row; first += kRunRows) {
        const int end = std::min(t.end_row, first + kRunRows);
        for (int y0 = first; y0 < end; y0 += kTileRows)
            for (int x0 = 0; x0 < s.width; x0 += kTileColumns) {
                const int x1 = std::min(s.width, x0 + kTileColumns), y1 = std::min(end, y0 + kTileRows);
                const float dx = std::max(std::abs(static_cast<float>(x0) - halfW),
                                          std::abs(static_cast<float>(x1 - 1) - halfW));
                const float dy = std::max(std::abs(static_cast<float>(y0) - halfH),
                                          std::abs(static_cast<float>(y1 - 1) - halfH));
                if (arc * std::sqrt(dx * dx + dy * dy) >= kLongArc) {
                    spinTile(s, *tile, means, first, x0, x1, y0, y1);
                    continue;
                }
                for (int y = y0; y < y1; ++y)
                    for (int x = x0; x < x1; ++x)
                        spinPixel(s, means + 3 * (w * static_cast<size_t>(y - first) + static_cast<size_t>(x)), x, y);
            }
        TaskFuncParams run = t;
        run.first_row = first;
        run.end_row = end;
        const auto read = [&](const unsigned short*, const float* c, float* r, int x, int y) {
            const float* m = means + 3 * (w * static_cast<size_t>(y - first) + static_cast<size_t>(x));
            const float* v = m[0] < 0.0f ? c : m;
            r[0] = v[0], r[1] = v[1], r[2] = v[2];
        };
        if constexpr (Blend)
            MP_FrameBlendRows(s, run, read);
        else
            MP_FramePlainRows(s, run, read);
    }
}

}  // namespace radialblur

int MP_calcPixelRadialBlur(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                           MP_Params* params)
{
    using namespace radialblur;
    const uint64_t pixels = MP_FramePixels(width, height);
    if (int result; MP_FrameSizeDone(pixels, &result))
        return result;
    auto* scratch = static_cast<unsigned short*>(MP_FrameScratch(pixels * 6));
    if (!scratch)
        return MP_OUTOFMEMORY;
    State s;
    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FrameSetImages(s, width, height, source, scratch, params);
    MP_FrameRunValueBands(MP_calcSineLUTBand, MP_FrameTask(s), MP_FrameValueSlicesCapped());
    s.sine = MP_curveTable;
    s.samples = MP_twRadialSamples(params->p[0][0], params->previewscalingfactor);
    s.step = MP_twRadialStepUnits(params->p[1][0], params->previewscalingfactor);
    const MP_TaskFunc worker = s.blend ? spinBand<true> : spinBand<false>;
    return MP_FootprintFinish(MP_FrameRunPasses(worker, MP_FrameTask(s), height, 1), scratch, destination, pixels);
}
