// Snow: flakes in ten depth layers, added to the image as grey light. Each flake is composed from a
// sprite sheet of 64 x 64 tiles (green channel of a 16-bit picture): the sum of three products of a shape
// tile of its size level and a variation tile, each product with a random 14-bit weight. Level 9 draws
// only the middle 10 x 10 pixels of a tile, level 0 the whole tile; deeper layers reach larger levels as
// "Größe" grows. Flakes are placed by the engine generator from a fixed seed and wrap around all four
// image edges. The flakes are drawn into the image in place by row bands: every band walks all flakes
// and writes only its own rows, so the picture is the same for any worker count.

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/core/codes.h"
#include "engine/core/mathutil.h"
#include "engine/core/params.h"
#include "engine/core/settings/calc.h"
#include "engine/core/tasks.h"
#include "engine/core/texslots.h"
#include "engine/ops/artwork/frame.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/structure/drawing.h"
#include "engine/ops/structure/drivers.h"

namespace snow {

constexpr unsigned kSeed = 0x12345678u;
constexpr int kSheetSlot = 32;
constexpr int kSheetWidth = 576, kSheetHeight = 640;  // 9 x 10 tiles of 64 x 64
constexpr int kLayers = 10;
constexpr int kMaxPerLayer = 40000;  // the record table holds ten layers of this many

struct State : skyframe::DrawnState {
    const unsigned short* sheet = nullptr;
    int sheetWidth = 0;
    const MP_SnowFlake* flakes = nullptr;
    int count = 0;
};

// True when every sample of the rows [first, end) is at full white; stops at the first one below.
bool bandIsWhite(const unsigned short* image, int width, int first, int end)
{
    const size_t rowLength = static_cast<size_t>(width) * 3;
    const unsigned short* p = image + rowLength * static_cast<size_t>(first);
    const unsigned short* stop = image + rowLength * static_cast<size_t>(end);
    for (; p < stop; ++p)
        if (*p != 65535)
            return false;
    return true;
}

// Flakes only add light, so a flake whose three weights are 0 draws nothing and a band that has reached full
// white stays white: the band stops there. On a tiny image (every flake wraps onto the same few pixels) this
// bounds the work by the image instead of by the flake count, with the same picture. The band is looked at
// again once the flakes drawn since the last look covered as many samples as the band holds.
void drawTask(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const uint64_t bandSamples = static_cast<uint64_t>(t.end_row - t.first_row) * static_cast<uint64_t>(s.width);
    uint64_t drawnSinceLook = 0;
    for (int i = 0; i < s.count; ++i) {
        const MP_SnowFlake& flake = s.flakes[i];
        if (flake.weight[0] == 0 && flake.weight[1] == 0 && flake.weight[2] == 0)
            continue;
        MP_snowDrawFlake(s.image, s.width, s.height, t.first_row, t.end_row, flake, s.sheet, s.sheetWidth);
        const int level = flake.level < 0 ? 0 : (flake.level > 9 ? 9 : flake.level);
        const int side = 64 - 2 * (3 * level < 31 ? 3 * level : 31);
        drawnSinceLook += static_cast<uint64_t>(side) * static_cast<uint64_t>(side);
        if (drawnSinceLook >= bandSamples) {
            drawnSinceLook = 0;
            if (bandIsWhite(s.image, s.width, t.first_row, t.end_row))
                return;
        }
    }
}

// The preview scale as the flake placement uses it: not clamped to 1 (a scale above 1 reaches the whole
// tile), but finite and bounded.
float placementScale(const MP_Params* params)
{
    const float v = params->previewscalingfactor;
    return v > 0.0f ? (v < 16.0f ? v : 16.0f) : 0.0f;
}

}  // namespace snow

void MP_snowDrawFlake(unsigned short* image, int width, int height, int first, int end, const MP_SnowFlake& flake,
                      const unsigned short* sheet, int sheetWidth)
{
    const int level = flake.level < 0 ? 0 : (flake.level > 9 ? 9 : flake.level);
    const int margin = 3 * level < 31 ? 3 * level : 31;
    const int top = flake.y + margin, bottom = flake.y + 64 - margin;  // rows before wrapping
    // A flake that reaches no row of the band is passed over without walking its rows.
    if (height >= 64) {
        const bool direct = top < end && bottom > first;
        const bool wrapped = bottom > height && bottom - height > first;
        if (!direct && !wrapped)
            return;
    }
    const size_t stride = static_cast<size_t>(sheetWidth) * 3;
    const size_t rowLength = static_cast<size_t>(width) * 3;
    for (int j = margin; j < 64 - margin; ++j) {
        int y = flake.y + j;
        if (y >= height)
            y %= height;
        if (y < first || y >= end)
            continue;
        const unsigned short* shape[3];
        const unsigned short* variation[3];
        for (int k = 0; k < 3; ++k) {
            shape[k] = sheet + stride * (64 * level + j) + static_cast<size_t>(64 * (flake.shape[k] & 7)) * 3 + 1;
            variation[k] = sheet + stride * (64 * (flake.variation[k] % 10) + j) + 512 * 3 + 1;
        }
        unsigned short* line = image + rowLength * y;
        for (int u = margin; u < 64 - margin; ++u) {
            int x = flake.x + u;
            if (x >= width)
                x %= width;
            int q = 0;
            for (int k = 0; k < 3; ++k) {
                const int a = shape[k][u * 3] / 2, b = variation[k][u * 3] / 2;
                q += (flake.weight[k] * ((a * b) >> 14)) >> 14;
            }
            unsigned short* p = line + static_cast<size_t>(x) * 3;
            for (int c = 0; c < 3; ++c) {
                const int v = p[c] + q;
                p[c] = static_cast<unsigned short>(v < 65535 ? v : 65535);
            }
        }
    }
}

int MP_calcPixelSnow(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                     MP_Params* params)
{
    using artframe::unit;
    int result;
    const uint64_t pixels = MP_FramePixels(width, height);
    if (MP_FrameSizeDone(pixels, &result))
        return result;
    snow::State s;
    // A sheet smaller than the tile layout counts as missing, like an empty slot.
    s.sheetWidth = MP_GetTextureWidth(snow::kSheetSlot);
    s.sheet = static_cast<const unsigned short*>(MP_GetTextureData(snow::kSheetSlot));
    if (!s.sheet || MP_GetTextureBytesPerPixel(snow::kSheetSlot) != 6 || s.sheetWidth < snow::kSheetWidth ||
        MP_GetTextureHeight(snow::kSheetSlot) < snow::kSheetHeight)
        return MP_OUTOFMEMORY;
    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;

    const float scale = snow::placementScale(params);
    const int wanted = static_cast<int>((0.99f * unit(params->p[0][0]) + 0.01f) * 40000.0f * scale);
    const int perLayer = wanted < snow::kMaxPerLayer ? wanted : snow::kMaxPerLayer;
    const float size = 0.99f * unit(params->p[1][0]) + 0.01f;
    const float weightScale = unit(params->p[2][0]) * 0.166f / 32768.0f;

    static thread_local MP_FrameBlock flakeBlock;
    auto* flakes = static_cast<MP_SnowFlake*>(
        flakeBlock.get(static_cast<uint64_t>(snow::kLayers) * perLayer * sizeof(MP_SnowFlake)));
    if (!flakes)
        return MP_OUTOFMEMORY;
    unsigned short* copy;
    if (skyframe::reserveOriginal(s, source, destination, pixels, &copy) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    skyframe::start(s, width, height, source, destination, copy, params);
    s.flakes = flakes;
    s.count = snow::kLayers * perLayer;

    MP_SetRandomSeed(static_cast<int>(snow::kSeed));
    const float columnStep = static_cast<float>(width) / 32768.0f;
    const float rowStep = static_cast<float>(height) / 32768.0f;
    for (int layer = 0, i = 0; layer < snow::kLayers; ++layer) {
        for (int n = 0; n < perLayer; ++n, ++i) {
            MP_SnowFlake& f = flakes[i];
            const int r1 = MP_Random() & 0x7fff;
            const int reach = static_cast<int>(static_cast<float>(r1) * static_cast<float>(layer) * scale / 32768.0f *
                                               size);
            f.level = 9 - reach > 0 ? 9 - reach : 0;
            for (int& c : f.shape)
                c = MP_Random() & 7;
            for (int& k : f.variation)
                k = MP_Random() % 10;
            for (int& g : f.weight)
                g = static_cast<int>(static_cast<float>(MP_Random()) * weightScale * 16384.0f);
            f.x = artframe::wholeNumber(columnStep * static_cast<float>(MP_Random()), 0, width - 1);
            f.y = artframe::wholeNumber(rowStep * static_cast<float>(MP_Random()), 0, height - 1);
        }
    }

    const TaskFuncParams tmpl = MP_FrameTask(s);
    MP_MT_RunBands(snow::drawTask, tmpl, height, MP_UI_GetThreadCount());
    if (s.blend)
        MP_MT_RunBands(skyframe::blendBand, tmpl, height, MP_UI_GetThreadCount());
    return MP_UI_GetCancelCalculation() != 0 ? MP_CANCELLED : MP_SUCCESS;
}
