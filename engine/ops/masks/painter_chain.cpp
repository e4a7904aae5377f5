// The selective painter's chain: reads the paint data block, confines the work to the square around the
// last brush stroke (or the whole image), prepares the column and row maps and the scratch that the
// steps share, and runs every enabled step in its fixed order. Only the result image is written.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/core/boxblur.h"
#include "engine/core/buffers.h"
#include "engine/core/codes.h"
#include "engine/core/runlock.h"
#include "engine/core/services/mirror.h"
#include "engine/core/settings/calc.h"
#include "engine/core/texslots.h"
#include "engine/ops/masks/painter.h"
#include "engine/ops/masks/sptexture.h"

void MP_SPRunBands(MP_TaskFunc worker, TaskFuncParams tmpl, int first, int end, int bands)
{
    if (end <= first)
        return;
    bands = std::max(bands, 1);
    const float total = static_cast<float>(end - first);
    // Up to 64 bands are laid out here and run as one pass (see MP_MT_RunPrepared); more go to the pool
    // one by one.
    constexpr int kListed = 64;
    TaskFuncParams list[kListed];
    int count = 0;
    int begin = first;
    tmpl.band_count = bands;
    for (int i = 1; i <= bands; ++i) {
        int stop = i == bands ? end
                              : std::min(end, first + static_cast<int>(static_cast<float>(i) * total /
                                                                       static_cast<float>(bands)));
        if (stop <= begin)
            continue;
        tmpl.first_row = begin;
        tmpl.end_row = stop;
        tmpl.band_index = i - 1;
        if (bands <= kListed)
            list[count++] = tmpl;
        else
            MP_MT_StartTask(worker, &tmpl);
        begin = stop;
    }
    if (bands <= kListed)
        MP_MT_RunPrepared(worker, list, count);
    else
        MP_MT_WaitTasks();
}

namespace sp_chain {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct LuminanceState {
    const MP_SPPaintData* data;
    uint16_t* plane;
    int left, right;
};

void luminanceBand(TaskFuncParams t)
{
    const auto* s = static_cast<const LuminanceState*>(t.shared);
    const int W = s->data->width;
    for (int y = t.first_row; y < t.end_row; ++y) {
        const uint16_t* p = s->data->result + size_t(y) * W * 3;
        uint16_t* out = s->plane + size_t(y) * W;
        for (int x = s->left; x < s->right; ++x)
            out[x] = static_cast<uint16_t>(((p[x * 3] + p[x * 3 + 1] + p[x * 3 + 2]) * 5461) >> 14);
    }
}

// The result rows of the rectangle start as the source's.
struct CopyState {
    const MP_SPPaintData* data;
    int left, right;
};

void copyBand(TaskFuncParams t)
{
    const auto* s = static_cast<const CopyState*>(t.shared);
    const size_t W = size_t(s->data->width);
    for (int y = t.first_row; y < t.end_row; ++y) {
        const size_t at = (size_t(y) * W + size_t(s->left)) * 3;
        std::memcpy(s->data->result + at, s->data->source + at, size_t(s->right - s->left) * 6);
    }
}

// Which filling the scratch holds. Every effect step that reads a luminance map has its own value, so
// each computes its map from the image as it is when the step runs.
enum class Filling { None, BlurredCopy, Texture, Sharpen, Details, DetailsNeg, Beauty };

bool effectOn(const MP_SPPaintData* d, int s)
{
    return d->effectMask[s] && d->effectActive[s] == 1 && d->effectIntensity[s] > 0.0f;
}

bool compositeOn(const MP_SPPaintData* d, int s)
{
    return d->compositeMask[s] && d->compositeImage[s] && d->compositeActive[s] == 1 &&
           d->compositeIntensity[s] > 0.0f;
}

bool textureOn(const MP_SPPaintData* d, int s)
{
    return d->textureMask[s] && d->textureActive[s] == 1 && d->textureIntensity[s] > 0.0f &&
           d->textureIndex[s] >= 0 && d->textureIndex[s] < MP_TEXTURESLOTS;
}

// A slot whose texture has no pixels is left out silently, like one outside the table.
bool textureLoaded(const MP_SPPaintData* d, int s)
{
    const int index = d->textureIndex[s];
    return MP_GetTextureData(index) && MP_GetTextureWidth(index) > 0 && MP_GetTextureHeight(index) > 0;
}

const char* effectName(int slot)
{
    static const char* const names[MP_SP_EFFECTSLOTS] = {
        "MP_CalcSPEffects_OriginalBlend",  "MP_CalcSPEffects_Expose_Neg",        "MP_CalcSPEffects_Expose",
        "MP_CalcSPEffects_ColorIntensity", "MP_CalcSPEffects_ColorIntensity_Neg", "MP_CalcSPEffects_ColorShift",
        "MP_CalcSPEffects_Sharpen",        "MP_CalcSPEffects_Blur",              "MP_CalcSPEffects_Details",
        "MP_CalcSPEffects_Details_Neg",    "MP_CalcSPEffects_Contrast",          "MP_CalcSPEffects_Contrast_Neg",
        "MP_CalcSPEffects_Redeyes",        "MP_CalcSPEffects_Beauty",            "MP_CalcSPEffects_EffectBlend"};
    return names[slot];
}

struct Chain {
    const MP_SPPaintData* d;
    int left, top, right, bottom;
    const int* columnMap;
    const int* rowMap;
    uint16_t* scratch;
    Filling filling = Filling::None;
    bool verbose;
    bool memoryShort = false;  // a step was left out for want of work memory
    uint16_t* blurWork = nullptr;  // work image of the blurred copy, taken when Blur runs

    // Luminance map grown by the radius and blurred over the whole image (Beauty and the two Details).
    bool blurredLuminance(Filling kind, int passes, int minimum)
    {
        if (filling == kind)
            return true;
        const int W = d->width, H = d->height;
        const int r = std::max(minimum, static_cast<int>(std::max(static_cast<float>(W), static_cast<float>(H)) * 0.02f));
        MP_CalcSPLuminanceMap(d, scratch, left, top, right, bottom, r);
        filling = Filling::None;
        if (MP_MT_BoxBlurUShort(r, passes, W, H, scratch, scratch, 2, 2) != MP_SUCCESS) {
            memoryShort = true;
            return false;
        }
        filling = kind;
        return true;
    }

    void effect(int slot)
    {
        if (!effectOn(d, slot))
            return;
        const auto start = Clock::now();
        const int smart = d->effectSmart[slot];
        const int l = left, t = top, r = right, b = bottom;
        switch (slot) {
        case MP_SP_BLUR:
            if (filling != Filling::BlurredCopy) {
                const int radius = std::max(d->width, d->height) / 10;
                filling = Filling::None;
                if (!blurWork && !MP_AllocationRefused())
                    blurWork = static_cast<uint16_t*>(std::malloc(uint64_t(d->width) * uint64_t(d->height) * 6));
                if (!blurWork || MP_MT_BoxBlurRGB48Buf(radius, 2, d->width, d->height, d->source, scratch, 6, 6,
                                                       blurWork) != MP_SUCCESS) {
                    memoryShort = true;
                    return;
                }
                filling = Filling::BlurredCopy;
            }
            MP_CalcSPEffects_Blur(d, slot, l, t, r, b, columnMap, rowMap, scratch);
            break;
        case MP_SP_EFFECTBLEND:
            MP_CalcSPEffects_EffectBlend(d, slot, l, t, r, b, columnMap, rowMap);
            break;
        case MP_SP_ORIGINALBLEND:
            MP_CalcSPEffects_OriginalBlend(d, slot, l, t, r, b, columnMap, rowMap);
            break;
        case MP_SP_REDEYES:
            MP_CalcSPEffects_Redeyes(d, slot, l, t, r, b, columnMap, rowMap);
            break;
        case MP_SP_BEAUTY:
            if (!blurredLuminance(Filling::Beauty, 3, 3))
                return;
            MP_CalcSPEffects_Beauty(d, slot, l, t, r, b, columnMap, rowMap, scratch, smart);
            break;
        case MP_SP_EXPOSE_NEG:
            MP_CalcSPEffects_Expose_Neg(d, slot, l, t, r, b, columnMap, rowMap, smart);
            break;
        case MP_SP_EXPOSE:
            MP_CalcSPEffects_Expose(d, slot, l, t, r, b, columnMap, rowMap, smart);
            break;
        case MP_SP_DETAILS:
            if (!blurredLuminance(Filling::Details, 3, 3))
                return;
            MP_CalcSPEffects_Details(d, slot, l, t, r, b, columnMap, rowMap, scratch, smart);
            break;
        case MP_SP_DETAILS_NEG:
            if (!blurredLuminance(Filling::DetailsNeg, 3, 3))
                return;
            MP_CalcSPEffects_Details_Neg(d, slot, l, t, r, b, columnMap, rowMap, scratch, smart);
            break;
        case MP_SP_COLORSHIFT:
            MP_CalcSPEffects_ColorShift(d, slot, l, t, r, b, columnMap, rowMap);
            break;
        case MP_SP_COLORINTENSITY:
            MP_CalcSPEffects_ColorIntensity(d, slot, l, t, r, b, columnMap, rowMap, smart);
            break;
        case MP_SP_COLORINTENSITY_NEG:
            MP_CalcSPEffects_ColorIntensity_Neg(d, slot, l, t, r, b, columnMap, rowMap, smart);
            break;
        case MP_SP_CONTRAST:
            MP_CalcSPEffects_Contrast(d, slot, l, t, r, b, columnMap, rowMap, smart);
            break;
        case MP_SP_CONTRAST_NEG:
            MP_CalcSPEffects_Contrast_Neg(d, slot, l, t, r, b, columnMap, rowMap, smart);
            break;
        case MP_SP_SHARPEN:
            if (filling != Filling::Sharpen) {
                MP_CalcSPLuminanceMap(d, scratch, l, t, r, b, 1);
                filling = Filling::Sharpen;
            }
            MP_CalcSPEffects_Sharpen(d, slot, l, t, r, b, columnMap, rowMap, scratch, smart);
            break;
        default:
            return;
        }
        if (verbose)
            std::printf("%6.2f ms - %s \r\n", msSince(start), effectName(slot));
    }

    void composite(int slot)
    {
        if (!compositeOn(d, slot))
            return;
        auto start = Clock::now();
        MP_CalcSPCompositeTable(d, slot);
        if (verbose)
            std::printf("%6.2f ms - Composite create table \r\n", msSince(start));
        start = Clock::now();
        if (MP_CalcSPCompositeMask(d, slot, left, top, right, bottom, columnMap, rowMap) != MP_SUCCESS)
            memoryShort = true;
        if (verbose)
            std::printf("%6.2f ms - Compositemask: %d - Active: %d - Scale:%f - Scroll H:%f V:%f \r\n",
                        msSince(start), slot, d->compositeActive[slot], d->compositeZoom[slot],
                        d->compositeScrollH[slot], d->compositeScrollV[slot]);
    }

    // The texture filling (blurred luminance map and its gradient), shared by every texture slot.
    bool textureFilling()
    {
        if (filling == Filling::Texture)
            return true;
        const int W = d->width, H = d->height;
        const int r = static_cast<int>(std::max(static_cast<float>(W), static_cast<float>(H)) * 0.02f);
        auto start = Clock::now();
        // Two more rows and columns than the blur reaches: the gradient of the pixels next to the rectangle
        // reads one pixel further, and so sees only filled values.
        MP_CalcSPLuminanceMap(d, scratch, left, top, right, bottom, r + 2);
        filling = Filling::None;
        if (verbose)
            std::printf("%6.2f ms - MP_CalcSPLuminanceMap \r\n", msSince(start));
        start = Clock::now();
        if (MP_MT_BoxBlurUShort(r, 2, W, H, scratch, scratch, 2, 2) != MP_SUCCESS) {
            memoryShort = true;
            return false;
        }
        if (verbose)
            std::printf("%6.2f ms - MP_MT_BlurUnsignedShortBufferKernelSize \r\n", msSince(start));
        start = Clock::now();
        const float ratio = static_cast<float>(std::max(W, H)) / static_cast<float>(std::max(d->maskWidth, d->maskHeight));
        const float gain = std::clamp(std::pow(ratio, 0.9f), 0.001f, 1.0f);
        MP_CalcGradientFromLuminanceMap(d, scratch, left, top, right, bottom, 1, gain);
        if (verbose)
            std::printf("%6.2f ms - MP_CalcGradientFromLuminanceMap \r\n", msSince(start));
        filling = Filling::Texture;
        return true;
    }

    void texture(int slot)
    {
        if (!textureOn(d, slot) || !textureLoaded(d, slot) || !textureFilling())
            return;
        auto start = Clock::now();
        MP_CalcSPPhongTable(d, slot);
        if (verbose)
            std::printf("%6.2f ms - Phongtable \r\n", msSince(start));
        start = Clock::now();
        const unsigned char* uv = MP_CreateSPUVMap(d, slot);
        if (verbose)
            std::printf("%6.2f ms - Create UV-Map \r\n", msSince(start));
        if (!uv) {
            memoryShort = true;
            return;
        }
        start = Clock::now();
        MP_CalcSPTextureMask(d, slot, left, top, right, bottom, d->width, d->height, columnMap, rowMap, scratch, uv);
        if (verbose)
            std::printf("%6.2f ms - Texturemask: %d - Index:%d - Scale:%f - Phong:%f \r\n", msSince(start), slot,
                        d->textureIndex[slot], d->textureScale[slot], d->textureSpecularity[slot]);
    }
};

// The chain's maps and scratch in one grow-only block, kept between calls so that repeated brush strokes
// allocate nothing. A new block comes zeroed (fresh pages, no pass over them): the blurs run over the
// whole image while the maps are filled only around the rectangle, and what they read beyond it is
// then 0 rather than whatever the heap held.
uint8_t* chainMemory = nullptr;
uint64_t chainCapacity = 0;

uint8_t* chainBlock(uint64_t bytes)
{
    if (bytes <= chainCapacity)
        return chainMemory;
    std::free(chainMemory);
    chainMemory = nullptr;
    chainCapacity = 0;
    if (MP_AllocationRefused())
        return nullptr;
    chainMemory = static_cast<uint8_t*>(std::calloc(bytes, 1));
    if (chainMemory)
        chainCapacity = bytes;
    return chainMemory;
}

}  // namespace sp_chain

void MP_CalcSPLuminanceMap(const MP_SPPaintData* data, uint16_t* plane, int left, int top, int right, int bottom,
                           int margin)
{
    using namespace sp_chain;
    if (!data || !plane || !data->result)
        return;
    const int W = data->width, H = data->height;
    LuminanceState s{data, plane, std::max(0, left - margin), std::min(W, right + margin)};
    if (s.left >= s.right)
        return;
    const int first = std::max(0, top - margin), end = std::min(H, bottom + margin);
    MP_SPRunBands(luminanceBand, MP_MT_Task(&s), first, end, 3 * MP_UI_GetThreadCount());
}

int MP_UI_SPAreaIsExact(const MP_SPPaintData* d, unsigned int flags)
{
    using namespace sp_chain;
    if (!d)
        return 0;
    for (int s = 0; s < MP_SP_EFFECTSLOTS; ++s)
        if ((flags & MP_SP_FLAG_EFFECTS) && effectOn(d, s))
            return 0;
    for (int s = 0; s < MP_SP_TEXTURESLOTS; ++s)
        if ((flags & MP_SP_FLAG_TEXTURES) && textureOn(d, s))
            return 0;
    for (int s = 0; s < MP_SP_COMPOSITESLOTS; ++s)
        if ((flags & MP_SP_FLAG_COMPOSITES) && compositeOn(d, s) &&
            (std::fabs(d->compositeDistortH[s]) > 0.001f || std::fabs(d->compositeDistortV[s]) > 0.001f))
            return 0;
    return 1;
}

void MP_SPFreeWorkBuffers()
{
    using namespace sp_chain;
    MP_EngineRunLock lock;
    std::free(chainMemory);
    chainMemory = nullptr;
    chainCapacity = 0;
    MP_SPForgetCompositeTables();
}

int MP_UI_CalcSPEffects(const MP_SPPaintData* d, unsigned int flags)
{
    using namespace sp_chain;
    const auto start = Clock::now();
    if (!d || !d->unprocessed || !d->source || !d->result)
        return MP_ZEROPOINTER;
    const int W = d->width, H = d->height, MW = d->maskWidth, MH = d->maskHeight;
    if (W < 1 || H < 1)
        return MP_ZEROPOINTER;
    MP_EngineRunLock lock;
    int active = 0;
    bool anyOn = false;
    for (int s = 0; s < MP_SP_EFFECTSLOTS; ++s) {
        active += d->effectActive[s] == 1;
        anyOn = anyOn || effectOn(d, s);
    }
    for (int s = 0; s < MP_SP_COMPOSITESLOTS; ++s) {
        active += d->compositeActive[s] == 1;
        anyOn = anyOn || compositeOn(d, s);
    }
    for (int s = 0; s < MP_SP_TEXTURESLOTS; ++s) {
        active += d->textureActive[s] == 1;
        anyOn = anyOn || textureOn(d, s);
    }
    // The maps divide by the mask size: a block that announces no mask resolution while a slot is on
    // is refused before anything is written.
    if ((MW < 1 || MH < 1) && anyOn)
        return MP_ZEROPOINTER;
    const int mw = std::max(MW, 1), mh = std::max(MH, 1);

    const uint64_t scratchBytes = uint64_t(W) * uint64_t(H) * 6;
    uint8_t* block = chainBlock(scratchBytes + (uint64_t(W) + uint64_t(H)) * sizeof(int));
    if (!block)
        return MP_OUTOFMEMORY;
    auto* columnMap = reinterpret_cast<int*>(block);
    int* rowMap = columnMap + W;
    auto* scratch = reinterpret_cast<uint16_t*>(rowMap + H);
    for (int x = 0; x < W; ++x)
        columnMap[x] = std::clamp(static_cast<int>(static_cast<float>(mw) * static_cast<float>(x) / static_cast<float>(W)),
                                  0, mw - 1);
    for (int y = 0; y < H; ++y)
        rowMap[y] = std::clamp(static_cast<int>(static_cast<float>(mh) * static_cast<float>(y) / static_cast<float>(H)),
                               0, mh - 1);

    int mx0 = 0, mx1 = mw, my0 = 0, my1 = mh;
    if (d->areaX >= 0 && d->areaY >= 0) {
        const int half = static_cast<int>(707.0f * d->areaScale);
        mx0 = static_cast<int>(std::clamp<int64_t>(int64_t(d->areaX) - half, 0, mw));
        mx1 = static_cast<int>(std::clamp<int64_t>(int64_t(d->areaX) + half, 0, mw));
        my0 = static_cast<int>(std::clamp<int64_t>(int64_t(d->areaY) - half, 0, mh));
        my1 = static_cast<int>(std::clamp<int64_t>(int64_t(d->areaY) + half, 0, mh));
    }
    auto toImage = [](int m, int maskSize, int imageSize) {
        const float v = static_cast<float>(m) / static_cast<float>(maskSize) * static_cast<float>(imageSize);
        return std::clamp(static_cast<int>(v), 0, imageSize);
    };
    // The rectangle also takes every image pixel whose map entry falls into the area: scaled back from a
    // coarser mask, the area's end can land short of the pixels that still read its last mask column or
    // row, which would keep what they showed before the stroke.
    auto firstReading = [](const int* map, int n, int m) { return static_cast<int>(std::lower_bound(map, map + n, m) - map); };
    Chain c{d,
            std::min(toImage(mx0, mw, W), firstReading(columnMap, W, mx0)),
            std::min(toImage(my0, mh, H), firstReading(rowMap, H, my0)),
            std::max(toImage(mx1, mw, W), firstReading(columnMap, W, mx1)),
            std::max(toImage(my1, mh, H), firstReading(rowMap, H, my1)),
            columnMap,
            rowMap,
            scratch,
            Filling::None,
            MP_UI_GetVerbose() != 0};
    if (mx0 >= mx1 || my0 >= my1)
        c.right = c.left, c.bottom = c.top;  // an empty area stays empty

    if (d->result != d->source && c.left < c.right && c.top < c.bottom) {
        // In bands: a whole-image reset is 144 MB at 24 megapixels, more than one core can move quickly.
        CopyState copy{d, c.left, c.right};
        MP_SPRunBands(copyBand, MP_MT_Task(&copy), c.top, c.bottom,
                      MP_MT_CopyImageBands(MP_UI_GetThreadCount(), c.right - c.left, c.bottom - c.top));
    }
    if (c.left < c.right && c.top < c.bottom) {
        if (flags & MP_SP_FLAG_EFFECTS) {
            c.effect(MP_SP_BLUR);
            c.effect(MP_SP_EFFECTBLEND);
        }
        if (flags & MP_SP_FLAG_COMPOSITES)
            for (int s = 0; s < MP_SP_COMPOSITESLOTS; ++s)
                c.composite(s);
        if (flags & MP_SP_FLAG_TEXTURES)
            for (int s = 0; s < MP_SP_TEXTURESLOTS; ++s)
                c.texture(s);
        if (flags & MP_SP_FLAG_EFFECTS)
            for (int s : {MP_SP_ORIGINALBLEND, MP_SP_REDEYES, MP_SP_BEAUTY, MP_SP_EXPOSE_NEG, MP_SP_EXPOSE,
                          MP_SP_DETAILS, MP_SP_DETAILS_NEG, MP_SP_COLORSHIFT, MP_SP_COLORINTENSITY,
                          MP_SP_COLORINTENSITY_NEG, MP_SP_CONTRAST, MP_SP_CONTRAST_NEG, MP_SP_SHARPEN})
                c.effect(s);
    }
    std::free(c.blurWork);
    if (c.verbose)
        std::printf("%6.2f ms - MP_UI_CalcSPEffects Full (Active: %d) \r\n", msSince(start), active);
    return c.memoryShort ? MP_OUTOFMEMORY : MP_SUCCESS;
}
