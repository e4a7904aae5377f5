// Photo mosaics: the image rebuilt from small pictures. The image is cut into a grid of blocks; each block
// takes the tile of a tile set that differs least from it and is painted with it, optionally toned with
// the block's average colour. The photo mosaic's tiles are cut-outs of the image itself (k x k of them, each
// in five tone curves and four orientations); the theme mosaic's are the 36 pictures of a theme texture
// (a 6 x 6 grid, each in five tone curves).
//
// Matching a block against thousands of tiles dominates at the finest settings. A tile is passed over
// without comparing its samples when a bound it cannot beat already stops it: per row and channel, the
// difference of the block's and the tile's sums is no larger than the sum of the samples' differences,
// so the bound sum_r (sum_ch |A_r,ch - B_r,ch| >> 8) never exceeds the tile's distance. A tile passed over
// that way would not have been taken by the full comparison either, so the chosen tiles stay the same.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/core/codes.h"
#include "engine/core/params.h"
#include "engine/core/progress.h"
#include "engine/core/services/rescale.h"
#include "engine/core/settings/calc.h"
#include "engine/core/tasks.h"
#include "engine/core/texslots.h"
#include "engine/core/vectorclones.h"
#include "engine/ops/artwork/drivers.h"
#include "engine/ops/artwork/frame.h"
#include "engine/ops/colour/drivers.h"
#include "engine/ops/frame/opframe.h"

namespace mosaic {

constexpr float kExponents[5] = {0.25f, 0.5f, 1.0f, 2.0f, 4.0f};

// Rows of a block that the bound above serves; taller tiles are compared sample by sample throughout.
constexpr int kMaxBoundRows = 1024;

struct State : MP_BandState {
    unsigned short* mosaic = nullptr;      // M
    const unsigned short* tiles = nullptr;  // the store, tile after tile
    const uint32_t* rowSums = nullptr;     // per tile, row and channel: the sum of that row's samples
    int tileWidth = 5;
    int tileHeight = 5;
    int tileCount = 0;
    float toning = 0.5f;  // tau
    int firstBlockRow = 0;
};

// The tile size of a fraction q of each side, at least 5 pixels.
inline int tileSide(int side, float q)
{
    const int v = static_cast<int>(static_cast<float>(side) * q);
    return v > 5 ? v : 5;
}

// Stores `tile` in the five tone curves (every sample trunc((s / 65535)^e 65535)), each in the given
// orientations (1: as is; 4: as is, rows reversed, columns reversed, both), one after another at `out`.
// Returns the position after the last stored tile.
unsigned short* storeVersions(const unsigned short* tile, int tw, int th, int orientations, unsigned short* out)
{
    const size_t samples = static_cast<size_t>(tw) * th * 3;
    for (float e : kExponents) {
        unsigned short* toned = out;
        for (size_t i = 0; i < samples; ++i)
            toned[i] = static_cast<unsigned short>(std::pow(tile[i] * (1.0f / 65535.0f), e) * 65535.0f);
        out += samples;
        for (int o = 1; o < orientations; ++o, out += samples) {
            const bool flipRows = o == 1 || o == 3;
            const bool flipColumns = o == 2 || o == 3;
            for (int y = 0; y < th; ++y)
                for (int x = 0; x < tw; ++x) {
                    const int sy = flipRows ? th - 1 - y : y;
                    const int sx = flipColumns ? tw - 1 - x : x;
                    const unsigned short* from = toned + (static_cast<size_t>(sy) * tw + sx) * 3;
                    unsigned short* to = out + (static_cast<size_t>(y) * tw + x) * 3;
                    to[0] = from[0];
                    to[1] = from[1];
                    to[2] = from[2];
                }
        }
    }
    return out;
}

// The sum of |a[i] - b[i]| over n samples, in 32-bit sums of at most 65535 differences (below 2^32), which
// the compiler vectorises.
MP_VECTOR_CLONES __attribute__((noinline)) int64_t rowDistance(const unsigned short* __restrict a,
                                                               const unsigned short* __restrict b, int n)
{
    int64_t total = 0;
    for (int from = 0; from < n; from += 65535) {
        const int to = n - from < 65535 ? n : from + 65535;
        uint32_t row = 0;
        for (int i = from; i < to; ++i)
            row += static_cast<uint32_t>(a[i] > b[i] ? a[i] - b[i] : b[i] - a[i]);
        total += row;
    }
    return total;
}

// The channel sums of every row of each tile, for the bound.
void rowSumsBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const size_t tileSamples = static_cast<size_t>(s.tileWidth) * s.tileHeight * 3;
    auto* sums = const_cast<uint32_t*>(s.rowSums);
    for (int k = t.first_row; k < t.end_row; ++k)
        for (int r = 0; r < s.tileHeight; ++r) {
            const unsigned short* p = s.tiles + tileSamples * k + static_cast<size_t>(r) * s.tileWidth * 3;
            uint32_t* out = sums + (static_cast<size_t>(k) * s.tileHeight + r) * 3;
            uint64_t c[3] = {0, 0, 0};
            for (int x = 0; x < s.tileWidth; ++x, p += 3)
                for (int ch = 0; ch < 3; ++ch)
                    c[ch] += p[ch];
            for (int ch = 0; ch < 3; ++ch)
                out[ch] = static_cast<uint32_t>(c[ch]);
        }
}

// One row of blocks: each block is matched against every tile (rows of absolute differences summed, each
// row's sum shifted right by 8, stopping as soon as the sum reaches the best so far; the first of equal
// tiles wins), then painted with its tile, toned towards the block's average colour.
void blockRowBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const int tw = s.tileWidth;
    const int th = s.tileHeight;
    const int top = (s.firstBlockRow + t.first_row) * th;
    const int rows = top + th < s.height ? th : s.height - top;
    const size_t rowLength = static_cast<size_t>(s.width) * 3;
    const size_t tileSamples = static_cast<size_t>(tw) * th * 3;
    // The bound needs whole tile rows and sums that fit 32 bits.
    const bool bounded = s.rowSums && rows <= kMaxBoundRows && static_cast<int64_t>(tw) * 65535 < (int64_t{1} << 32);
    uint32_t blockSums[kMaxBoundRows * 3];
    for (int left = 0; left < s.width; left += tw) {
        const int columns = left + tw < s.width ? tw : s.width - left;
        auto image = [&](int r) { return s.source + rowLength * (top + r) + static_cast<size_t>(left) * 3; };
        const bool bound = bounded && columns == tw;
        if (bound)
            for (int r = 0; r < rows; ++r) {
                const unsigned short* a = image(r);
                uint64_t c[3] = {0, 0, 0};
                for (int x = 0; x < tw; ++x)
                    for (int ch = 0; ch < 3; ++ch)
                        c[ch] += a[x * 3 + ch];
                for (int ch = 0; ch < 3; ++ch)
                    blockSums[r * 3 + ch] = static_cast<uint32_t>(c[ch]);
            }
        int best = 0;
        int64_t bestDistance = 2147483647;
        for (int k = 0; k < s.tileCount; ++k) {
            if (bound) {
                const uint32_t* sums = s.rowSums + static_cast<size_t>(k) * th * 3;
                int64_t least = 0;
                for (int r = 0; r < rows && least < bestDistance; ++r) {
                    int64_t row = 0;
                    for (int ch = 0; ch < 3; ++ch) {
                        const int64_t d = static_cast<int64_t>(blockSums[r * 3 + ch]) - sums[r * 3 + ch];
                        row += d < 0 ? -d : d;
                    }
                    least += row >> 8;
                }
                if (least >= bestDistance)
                    continue;
            }
            const unsigned short* tile = s.tiles + tileSamples * k;
            int64_t distance = 0;
            for (int r = 0; r < rows && distance < bestDistance; ++r)
                distance += rowDistance(image(r), tile + static_cast<size_t>(r) * tw * 3, columns * 3) >> 8;
            if (distance < bestDistance) {
                bestDistance = distance;
                best = k;
            }
        }
        uint64_t sum[3] = {0, 0, 0};
        for (int r = 0; r < rows; ++r) {
            const unsigned short* a = image(r);
            for (int c = 0; c < columns; ++c)
                for (int ch = 0; ch < 3; ++ch)
                    sum[ch] += a[c * 3 + ch];
        }
        const uint64_t count = static_cast<uint64_t>(rows) * columns;
        const float average[3] = {static_cast<float>(sum[0] / count), static_cast<float>(sum[1] / count),
                                  static_cast<float>(sum[2] / count)};
        // A black block counts as brightness 0.001.
        const float brightness =
            std::fmax(0.001f, (average[0] + average[1] + average[2]) / 3.0f * (1.0f / 65535.0f));
        const unsigned short* tile = s.tiles + tileSamples * best;
        for (int r = 0; r < rows; ++r) {
            const unsigned short* p = tile + static_cast<size_t>(r) * tw * 3;
            unsigned short* out = s.mosaic + rowLength * (top + r) + static_cast<size_t>(left) * 3;
            for (int c = 0; c < columns; ++c, p += 3, out += 3) {
                const float b = (static_cast<float>(p[0]) + p[1] + p[2]) / 3.0f * (1.0f / 65535.0f);
                for (int ch = 0; ch < 3; ++ch) {
                    const float toned = std::fmin(65535.0f, average[ch] * b / brightness);
                    out[ch] = artframe::clampSample(p[ch] * (1.0f - s.toning) + toned * s.toning);
                }
            }
        }
    }
}

// Tile store and mosaic image of one run; grow-only between runs.
struct Memory {
    unsigned short* mosaic;
    unsigned short* tiles;
    unsigned short* work;
    uint32_t* rowSums;
};

bool memory(uint64_t pixels, int tw, int th, int tiles, Memory& m)
{
    static thread_local MP_FrameBlock mosaicBlock, tileBlock, workBlock, sumBlock;
    const uint64_t tileBytes = static_cast<uint64_t>(tw) * th * 6;
    m.mosaic = static_cast<unsigned short*>(mosaicBlock.get(pixels * 6));
    m.tiles = m.mosaic ? static_cast<unsigned short*>(tileBlock.get(tileBytes * tiles)) : nullptr;
    m.work = m.tiles ? static_cast<unsigned short*>(workBlock.get(tileBytes)) : nullptr;
    m.rowSums = m.work ? static_cast<uint32_t*>(sumBlock.get(static_cast<uint64_t>(th) * 12 * tiles)) : nullptr;
    return m.rowSums != nullptr;
}

// The mosaic pass in groups of worker-count block rows, progress after each group, then the blend of M
// over the source (effect-image worker of shape control 4) or its copy.
int paint(State& s, const Memory& m, int width, int height, const unsigned short* source, unsigned short* destination,
          MP_Params* params, MP_KernelBlocks blocks)
{
    MP_FrameSetImages(s, width, height, source, destination, params);
    s.mosaic = m.mosaic;
    s.tiles = m.tiles;
    s.rowSums = m.rowSums;
    MP_FrameRunRows(rowSumsBand, MP_FrameTask(s), s.tileCount, MP_FrameBandCount());
    const int blockRows = (height + s.tileHeight - 1) / s.tileHeight;
    const int group = MP_UI_GetThreadCount() > 0 ? MP_UI_GetThreadCount() : 1;
    for (int first = 0; first < blockRows; first += group) {
        s.firstBlockRow = first;
        const int n = first + group < blockRows ? group : blockRows - first;
        MP_MT_RunBands(blockRowBand, MP_FrameTask(s), n, n);
        if (first + n < blockRows)
            MP_ReportProgress(static_cast<float>((first + n - 1) * s.tileHeight) / static_cast<float>(height));
        if (MP_UI_GetCancelCalculation() != 0)
            return MP_CANCELLED;
    }
    if (MP_FramePrepareBlend(s, width, height, params, blocks) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    const uint64_t bytes = MP_FramePixels(width, height) * 6;
    int result = MP_SUCCESS;
    if (s.blend) {
        s.table = s.mosaic;
        result = artframe::runStandardPasses(MP_RGBTransformBlendBand, MP_FrameTask(s), height,
                                             artframe::kProgressNever);
    } else {
        std::memcpy(destination, s.mosaic, bytes);
    }
    MP_ReportProgress(1.0f);
    return result;
}

}  // namespace mosaic

int MP_calcPixelFotoMosaik(int width, int height, unsigned short* source, unsigned short* destination,
                           int /*sourceBytesPerPixel*/, int /*destinationBytesPerPixel*/, MP_Params* params)
{
    using namespace mosaic;
    int result;
    const uint64_t pixels = MP_FramePixels(width, height);
    if (MP_FrameSizeDone(pixels, &result))
        return result;
    // q = (1 - v) 0.022 + 0.008 of each side; k x k cut-outs, k = 1..10; 20 versions of each.
    const float q = (1.0f - artframe::unit(params->p[0][0])) * 0.022f + 0.008f;
    const int k = artframe::wholeNumber((artframe::unit(params->p[1][0]) + 0.001f) * 9.0f + 1.0f, 1, 10);
    State s;
    s.tileWidth = tileSide(width, q);
    s.tileHeight = tileSide(height, q);
    s.tileCount = 20 * k * k;
    Memory m;
    if (!memory(pixels, s.tileWidth, s.tileHeight, s.tileCount, m))
        return MP_OUTOFMEMORY;
    const float tw = static_cast<float>(s.tileWidth);
    const float th = static_cast<float>(s.tileHeight);
    unsigned short* next = m.tiles;
    // Cut-out (j, i) spans width j / k .. width (j + 1) / k and likewise in rows; on an image narrower
    // than k pixels a cut-out keeps at least one pixel, so no tile is left unwritten.
    auto span = [k](int side, int i, int& from, int& to) {
        from = side * i / k < side - 1 ? side * i / k : side - 1;
        to = side * (i + 1) / k > from + 1 ? side * (i + 1) / k : from + 1;
    };
    for (int i = 0; i < k; ++i)
        for (int j = 0; j < k; ++j) {
            int x0, x1, y0, y1;
            span(width, j, x0, x1);
            span(height, i, y0, y1);
            MP_MT_RescaleImage(tw, th, tw, static_cast<float>(width), static_cast<float>(height),
                               static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1),
                               static_cast<float>(y1), source, m.work);
            next = storeVersions(m.work, s.tileWidth, s.tileHeight, 4, next);
        }
    s.toning = artframe::unit(params->p[2][0]);
    return paint(s, m, width, height, source, destination, params, MP_GetKernelBlocks(__func__));
}

int MP_calcPixelThemeMosaik(int width, int height, unsigned short* source, unsigned short* destination,
                            int /*sourceBytesPerPixel*/, int /*destinationBytesPerPixel*/, MP_Params* params)
{
    using namespace mosaic;
    int result;
    const uint64_t pixels = MP_FramePixels(width, height);
    if (MP_FrameSizeDone(pixels, &result))
        return result;
    // Theme slot 540 + trunc(2 v + 0.05): a 16-bit 6 x 6 grid of pictures, each at least one pixel.
    const int slot = 540 + artframe::wholeNumber(artframe::unit(params->p[0][0]) * 2.0f + 0.05f, 0, 2);
    const auto* theme = static_cast<const unsigned short*>(MP_GetTextureData(slot));
    const int themeWidth = MP_GetTextureWidth(slot);
    const int themeHeight = MP_GetTextureHeight(slot);
    if (!theme || MP_GetTextureBytesPerPixel(slot) != 6 || themeWidth < 6 || themeHeight < 6)
        return MP_OUTOFMEMORY;
    const float q = (1.0f - artframe::unit(params->p[1][0])) * 0.026f + 0.004f;
    State s;
    s.tileWidth = tileSide(width, q);
    s.tileHeight = tileSide(height, q);
    s.tileCount = 180;
    Memory m;
    if (!memory(pixels, s.tileWidth, s.tileHeight, s.tileCount, m))
        return MP_OUTOFMEMORY;
    const int pw = themeWidth / 6;
    const int ph = themeHeight / 6;
    const float tw = static_cast<float>(s.tileWidth);
    const float th = static_cast<float>(s.tileHeight);
    unsigned short* next = m.tiles;
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j) {
            MP_MT_RescaleImage(tw, th, tw, static_cast<float>(themeWidth), static_cast<float>(themeHeight),
                               static_cast<float>(j * pw), static_cast<float>(i * ph),
                               static_cast<float>((j + 1) * pw), static_cast<float>((i + 1) * ph), theme, m.work);
            next = storeVersions(m.work, s.tileWidth, s.tileHeight, 1, next);
        }
    s.toning = artframe::unit(params->p[2][0]);
    return paint(s, m, width, height, source, destination, params, MP_GetKernelBlocks(__func__));
}
