// Brush strokes and watercolour strokes: a stroke texture stamped on a jittered grid in layers from large
// to small. Each stamp takes the mean source colour under the stroke's shape (texels whose coverage, the
// high byte of the second sample, is at least 4) and lays it over the canvas with that coverage K and the
// colour strength D (of 16384): o' = (o (256 - K) + K ((8 c D + o (16384 - D)) >> 14)) >> 8, c being the
// mean of the channels shifted right by 3. The brush strokes paint over a copy of the picture and may light
// it as a relief with the wax paint driver; the watercolour strokes paint on white paper, each layer only
// where the picture's detail mask lies in the layer's window, so large strokes fill calm areas and small
// strokes detailed ones.
//
// The stamp positions come from a jitter table indexed by a hash of the grid point, so every band finds the
// same stamps without drawing random numbers; a band paints only its own rows of every stamp that reaches
// them and takes the colour from the read-only source over the whole stamp, so the result does not depend
// on the band split. The texture row and column of a stamp pixel follow exact integer stepping, so a band
// needs no tables of its own.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "engine/core/codes.h"
#include "engine/core/mathutil.h"
#include "engine/core/params.h"
#include "engine/core/progress.h"
#include "engine/core/settings/record.h"
#include "engine/core/tables.h"
#include "engine/core/tasks.h"
#include "engine/core/texslots.h"
#include "engine/ops/artwork/brushstrokes.h"
#include "engine/ops/artwork/drivers.h"
#include "engine/ops/artwork/frame.h"
#include "engine/ops/colour/drivers.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/masks/mask_core.h"

namespace brushstrokes {

struct State : MP_BandState {
    const unsigned short* texture = nullptr;  // 16-bit RGB stroke picture; coverage = sample 1 >> 8
    int textureWidth = 1, textureHeight = 1;
    unsigned short* canvas = nullptr;
    int* jitter = nullptr;  // 65536 offsets
    int size = 1;                 // s: a stamp covers 2 s x 2 s pixels
    int gridStep = 2;             // 2 s, or s / 2 for the watercolour strokes
    int strength = 0;             // D, of 16384
    // Watercolour: a stamp is painted only when the mask at its grid point lies in [low, high).
    const unsigned short* mask = nullptr;
    int low = 0, high = 0;
};

// The texel coverage of the stamp pixel with texture row `row` (pointer to its first texel's samples).
inline int coverage(const unsigned short* row, int u) { return row[3 * u + 1] >> 8; }

// The texture index of offset d (0 .. 2 s - 1) inside a stamp: trunc(d * n / (2 s)), stepped exactly.
struct Stepper {
    int index = 0;
    int64_t remainder = 0;  // d * n - index * 2 s
    int64_t n = 0, span = 1;
    Stepper(int64_t first, int64_t n_, int64_t span_) : n(n_), span(span_)
    {
        const int64_t product = first * n;
        index = static_cast<int>(product / span);
        remainder = product - static_cast<int64_t>(index) * span;
    }
    void next()
    {
        remainder += n;
        while (remainder >= span) {
            remainder -= span;
            ++index;
        }
    }
};

// One stamp at centre (cx, cy): its colour from the source over the whole stamp, its paint on the band's
// rows of the canvas.
void stamp(const State& s, int cx, int cy, int firstRow, int endRow)
{
    const int size = s.size;
    const int top = cy - size > 0 ? cy - size : 0;
    const int bottom = cy + size < s.height ? cy + size : s.height;
    const int left = cx - size > 0 ? cx - size : 0;
    const int right = cx + size < s.width ? cx + size : s.width;
    if (bottom < firstRow || top > endRow || bottom <= top || right <= left)
        return;
    const int64_t span = 2 * static_cast<int64_t>(size);
    const size_t width = static_cast<size_t>(s.width);
    const size_t textureRow = static_cast<size_t>(s.textureWidth) * 3;

    int64_t sum[3] = {0, 0, 0};
    int64_t count = 0;
    Stepper v(top - (cy - size), s.textureHeight, span);
    for (int y = top; y < bottom; ++y, v.next()) {
        const unsigned short* texels = s.texture + textureRow * v.index;
        const unsigned short* in = s.source + (width * y + left) * 3;
        Stepper u(left - (cx - size), s.textureWidth, span);
        for (int x = left; x < right; ++x, u.next(), in += 3) {
            if (coverage(texels, u.index) < 4)
                continue;
            sum[0] += in[0] >> 3;
            sum[1] += in[1] >> 3;
            sum[2] += in[2] >> 3;
            ++count;
        }
    }
    if (count == 0)
        return;
    const int64_t colour[3] = {sum[0] / count, sum[1] / count, sum[2] / count};
    const int64_t d = s.strength;

    const int from = top > firstRow ? top : firstRow;
    const int to = bottom < endRow ? bottom : endRow;
    if (from >= to)
        return;
    Stepper rows(from - (cy - size), s.textureHeight, span);
    for (int y = from; y < to; ++y, rows.next()) {
        const unsigned short* texels = s.texture + textureRow * rows.index;
        unsigned short* out = s.canvas + (width * y + left) * 3;
        Stepper u(left - (cx - size), s.textureWidth, span);
        for (int x = left; x < right; ++x, u.next(), out += 3) {
            const int64_t k = coverage(texels, u.index);
            if (k < 4)
                continue;
            for (int c = 0; c < 3; ++c) {
                const int64_t o = out[c];
                const int64_t mixed = (8 * colour[c] * d + o * (16384 - d)) >> 14;
                out[c] = static_cast<unsigned short>((o * (256 - k) + k * mixed) >> 8);
            }
        }
    }
}

// The grid of one layer: points every gridStep from -s while before the far edge plus s; each point's
// stamp is moved by the jitter table at its hash.
void stampBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const int size = s.size;
    for (int ty = -size; ty < s.height + size; ty += s.gridStep) {
        for (int tx = -size; tx < s.width + size; tx += s.gridStep) {
            if (s.mask) {
                const int my = ty < 0 ? 0 : (ty < s.height ? ty : s.height - 1);
                const int mx = tx < 0 ? 0 : (tx < s.width ? tx : s.width - 1);
                const int m = s.mask[static_cast<size_t>(my) * static_cast<size_t>(s.width) + mx];
                if (m < s.low || m >= s.high)
                    continue;
            }
            // The hash, truncated and taken modulo 65536 (the sine table's index rule).
            const float h = static_cast<float>(tx) * 0.1415926f * 17.0f + static_cast<float>(ty) * 0.71281826f * 31.0f;
            const unsigned short i = MP_SineIndex(h);
            stamp(s, tx + s.jitter[i], ty + s.jitter[65535 - i], t.first_row, t.end_row);
        }
    }
}

// The stroke picture of a slot: 16-bit RGB, or null when the slot is empty or holds another layout.
const unsigned short* strokeTexture(int slot, int* width, int* height)
{
    *width = MP_GetTextureWidth(slot);
    *height = MP_GetTextureHeight(slot);
    if (MP_GetTextureBytesPerPixel(slot) != 6 || *width < 1 || *height < 1)
        return nullptr;
    return static_cast<const unsigned short*>(MP_GetTextureData(slot));
}

// The seed 0x12345678 advanced by n rounds of two draws.
void seed(int rounds)
{
    MP_SetRandomSeed(0x12345678);
    for (int i = 0; i < rounds; ++i) {
        const int r1 = MP_Random();
        const int r2 = MP_Random();
        MP_SetRandomSeed(((r1 & 0x7fff) << 16) + (r2 & 0x7fff));
    }
}

// Layer k's jitter table: random offsets in [low, low + range).
void fillJitter(int* table, int range, int low)
{
    for (int i = 0; i < MP_TABLE_SIZE; ++i)
        table[i] = MP_Random() % range + low;
}

// The stroke picture of slot first + trunc(v * steps + 0.05), the canvas and the jitter table, kept between
// runs; false when any is missing.
bool takeMemory(State& s, int first, int steps, float v, uint64_t pixels)
{
    static thread_local MP_FrameBlock canvasBlock;
    static thread_local MP_FrameBlock jitterBlock;
    const int slot = first + static_cast<int>(artframe::unit(v) * static_cast<float>(steps) + 0.05f);
    s.texture = strokeTexture(slot, &s.textureWidth, &s.textureHeight);
    s.canvas = s.texture ? static_cast<unsigned short*>(canvasBlock.get(pixels * 6)) : nullptr;
    s.jitter = s.canvas ? static_cast<int*>(jitterBlock.get(MP_TABLE_SIZE * sizeof(int))) : nullptr;
    return s.jitter != nullptr;
}

// The layers from large to small: setLayer(k) sets layer k's size, jitter and window, then its stamps are
// painted in as many bands as there are workers; progress after every fourth layer.
template <class SetLayer>
int paintLayers(State& s, int layers, SetLayer&& setLayer)
{
    for (int k = 0; k < layers; ++k) {
        setLayer(k);
        MP_FrameRunRows(stampBand, MP_FrameTask(s), s.height, MP_UI_GetThreadCount());
        if (MP_UI_GetCancelCalculation() != 0)
            return MP_CANCELLED;
        if (k % 4 == 0)
            MP_ReportProgress(static_cast<float>(k + 1) / static_cast<float>(layers) * 0.9f);
    }
    return MP_SUCCESS;
}

// The canvas over the source into the destination, blended by the layer control and the shapes of block 8.
int finish(State& s, int width, int height, const unsigned short* source, unsigned short* destination)
{
    if (s.blend) {
        MP_BandState blend = s;
        blend.source = source;
        blend.destination = destination;
        blend.table = s.canvas;
        return artframe::runStandardPasses(MP_BlendBandC8, MP_FrameTask(blend), height, artframe::kProgressNever);
    }
    std::memcpy(destination, s.canvas, MP_FramePixels(width, height) * 6);
    return MP_SUCCESS;
}

}  // namespace brushstrokes

int MP_BrushLayerSize(int layer, int layers, float reach)
{
    const float size = (1.0f - static_cast<float>(layer) / static_cast<float>(layers) * 0.8f) * reach;
    return artframe::wholeNumber(size, 1, 1 << 24);
}

int MP_WatercolourLayerSize(int layer, int layers, float reach, float decay)
{
    const float f = static_cast<float>(layer) / static_cast<float>(layers);
    return artframe::wholeNumber(std::pow(1.0f - f * 0.99f, decay) * reach, 2, 1 << 24);
}

int MP_calcPixelPaintbrush(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                           MP_Params* params)
{
    using namespace brushstrokes;
    int result = MP_SUCCESS;
    const uint64_t pixels = MP_FramePixels(width, height);
    if (MP_FrameSizeDone(pixels, &result))
        return result;
    State s;
    if (!takeMemory(s, 440, 31, params->p[0][0], pixels))
        return MP_OUTOFMEMORY;

    // The relief step's record and shapes, taken before the shapes are prepared.
    auto relief = std::make_unique<MP_Params>(*params);
    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    std::memcpy(s.canvas, source, pixels * 6);
    MP_FrameSetImages(s, width, height, source, destination, params);
    s.strength = static_cast<int>(artframe::unit(params->p[3][0]) * 16384.0f);

    const int layers = static_cast<int>(artframe::unit(params->p[1][0]) * 95.0f + 5.0f);
    const float reach = artframe::unit(params->p[2][0]) * artframe::previewScale(params) *
                        static_cast<float>(s.textureWidth) * 3.0f;
    seed(static_cast<int>(artframe::unit(params->p[4][0]) * 1000.0f));
    result = paintLayers(s, layers, [&s, layers, reach](int k) {
        s.size = MP_BrushLayerSize(k, layers, reach);
        s.gridStep = 2 * s.size;
        fillJitter(s.jitter, 2 * s.size, -s.size);
    });
    if (result == MP_SUCCESS)
        result = finish(s, width, height, source, destination);
    if (result != MP_SUCCESS)
        return result;

    const float lightness = params->p[5][0];
    if (lightness > 0.01f) {
        const int geometry = MP_GetKernelBlocks(__func__).geometry;
        MP_Params& r = *relief;
        std::memcpy(r.p[4], r.p[geometry], sizeof(r.p[4]));
        r.p[0][0] = 0.1f;
        r.p[1][0] = 0.5f;
        r.p[2][0] = params->p[6][0];
        r.p[2][1] = params->p[6][1];
        r.p[3][0] = 0.0f;
        r.p[3][1] = artframe::unit(lightness) * 100.0f;
        MP_calcPixelWaxPaint(width, height, destination, destination, 6, 6, &r);
    }
    return MP_SUCCESS;
}

int MP_calcPixelAquaPaintbrush(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                               MP_Params* params)
{
    using namespace brushstrokes;
    int result = MP_SUCCESS;
    const uint64_t pixels = MP_FramePixels(width, height);
    if (MP_FrameSizeDone(pixels, &result))
        return result;
    State s;
    static thread_local MP_FrameBlock planeBlock;
    static thread_local MP_FrameBlock maskBlock;
    const bool taken = takeMemory(s, 770, 15, params->p[0][0], pixels);
    auto* plane = taken ? static_cast<unsigned short*>(planeBlock.get(pixels * 2)) : nullptr;
    auto* mask = plane ? static_cast<unsigned short*>(maskBlock.get(pixels * 2)) : nullptr;
    if (!mask)
        return MP_OUTOFMEMORY;
    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;

    // White paper; the detail mask of the luminance steers which layer paints where.
    std::memset(s.canvas, 0xFF, pixels * 6);
    MP_calcMaskLuminance(source, nullptr, plane, width, height, params);
    MP_calcDetailMask(artframe::unit(params->p[3][0]), 0.0f, 1.0f, 1, MP_UI_GetThreadCount() * MP_bandsperworker,
                      width, height, plane, mask, params);
    MP_normaliseMask(mask, width, height, params);

    MP_FrameSetImages(s, width, height, source, destination, params);
    s.mask = mask;
    s.strength = static_cast<int>((artframe::unit(params->p[2][0]) * 0.99f + 0.01f) * 16384.0f);
    const int layers = static_cast<int>(artframe::unit(params->p[1][0]) * 19.0f + 2.0f);
    const float decay = artframe::unit(params->p[4][0]) + 1.0f;
    const float overlap = static_cast<float>(layers) * 0.25f * (1.0f - artframe::unit(params->p[5][0]) * 0.9f);
    const float reach = static_cast<float>(s.textureWidth) * artframe::previewScale(params);
    seed(static_cast<int>(artframe::unit(params->p[6][0]) * 1000.0f));
    result = paintLayers(s, layers, [&s, layers, decay, overlap, reach](int k) {
        s.size = MP_WatercolourLayerSize(k, layers, reach, decay);
        s.gridStep = s.size / 2;
        fillJitter(s.jitter, s.size >> 1, -(s.size >> 2));
        s.low = static_cast<int>((static_cast<float>(k) - overlap) / static_cast<float>(layers) * 65535.0f);
        s.high = static_cast<int>((static_cast<float>(k + 1) + overlap) / static_cast<float>(layers) * 65535.0f);
    });
    return result == MP_SUCCESS ? finish(s, width, height, source, destination) : result;
}
