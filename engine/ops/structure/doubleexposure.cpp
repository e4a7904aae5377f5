// Double exposure: a second picture from the texture store is exposed into the image. A window of half its
// width and half its height (moved by "Position") is stretched over the image, its saturation shifted and
// its contrast scaled around one half, and it is mixed in by an intensity (at most three quarters) where a
// masking curve over the image's luminance lets it through. The first picture of the range is the image
// itself: on every run with that choice the source, scaled to the slot's size, is written into its slot as
// 8-bit RGB, so the image is exposed with an enlarged copy of itself.
//
// The slot write is the one place an operator changes the texture table; it happens on the calling thread
// before any band starts, under the engine-wide run lock that every replacement of slots also takes.
//
// The direct worker reads the picture a chunk of columns at a time (stretchrow.h) and runs the saturation,
// the mix and the mask as one plain loop over the chunk, every choice a selection, so that the compiler can
// vectorise it; the blending worker reads pixel by pixel with the same integer and float steps.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/core/codes.h"
#include "engine/core/curves.h"
#include "engine/core/params.h"
#include "engine/core/samplers.h"
#include "engine/core/services/rescale.h"
#include "engine/core/texslots.h"
#include "engine/core/twins/blend_twin.h"
#include "engine/core/vectorclones.h"
#include "engine/ops/artwork/frame.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/structure/drivers.h"
#include "engine/ops/structure/stretchrow.h"
#include "engine/ops/structure/stretchtaps.h"
#include "engine/ops/structure/texturepick.h"

namespace doubleexposure {

constexpr int kSelfSlot = 280;
constexpr int kCurveBlock = 5;

struct State : MP_BandState {
    const unsigned char* picture = nullptr;  // 8-bit RGB
    int pictureWidth = 1, pictureHeight = 1;
    float share = 0.0f;       // I = 0.75 "Intensität"
    float contrast = 1.0f;    // k
    float saturation = 0.0f;  // sigma
    float windowX = 0.25f, windowY = 0.25f;  // (1 - position) / 2, the window's offset in the picture
    const MP_StretchTaps* columns = nullptr;  // the picture column under each image column
    bool chunked = false;  // the direct worker may read the picture by chunks (MP_StretchColumnsForward)
};

// The picture column under image column x and the picture row under image row y.
inline float pictureColumn(const State& s, int x)
{
    return (static_cast<float>(x) * (0.5f / static_cast<float>(s.width)) + s.windowX) *
           static_cast<float>(s.pictureWidth);
}

inline float pictureRow(const State& s, int y)
{
    return (static_cast<float>(y) / static_cast<float>(s.height) * 0.5f + s.windowY) *
           static_cast<float>(s.pictureHeight);
}

// The row half of the taps of the row a band is on, taken again only when the row changes.
struct RowTaps {
    int y = -1;
    MP_StretchTaps taps;
};

void curveBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    MP_FrameCurveSlice(t.first_row, t.end_row, MP_curveTable, s.params, kCurveBlock);
}

// The picture's colour t (0..1) with its HSV saturation raised by sigma (held inside 0.001..1); the chroma
// is taken as 0.001 at least, so a grey texel still passes the hue conversion.
inline void saturate(float sigma, const MP_Texel& t, float* out)
{
    float high = t.r > t.g ? t.r : t.g;
    high = high > t.b ? high : t.b;
    float low = t.r < t.g ? t.r : t.g;
    low = low < t.b ? low : t.b;
    if (high <= 0.0f) {
        out[0] = out[1] = out[2] = 0.0f;
        return;
    }
    float chroma = high - low;
    chroma = chroma > 0.0f ? chroma : 0.001f;
    float hue;
    if (t.r == high)
        hue = 60.0f * (t.g - t.b) / chroma;
    else if (t.g == high)
        hue = 60.0f * ((t.b - t.r) / chroma + 2.0f);
    else
        hue = 60.0f * ((t.r - t.g) / chroma + 4.0f);
    hue += hue < 0.0f ? 360.0f : 0.0f;
    float sat = chroma / high + sigma;
    sat = sat > 0.001f ? (sat < 1.0f ? sat : 1.0f) : 0.001f;
    MP_twHSVtoRGB(hue / 360.0f, sat, high, out);
}

// The exposed colour v before the mask: (1 - I) s + I ((t' - 1/2) k + 1/2), t' the saturated picture at
// pixel (x, y); and the mask weight M of the source's luminance.
inline float exposed(const State& s, RowTaps& row, const float* c, float* v, int x, int y)
{
    if (y != row.y) {
        row.y = y;
        row.taps = MP_StretchRow(pictureRow(s, y), s.pictureWidth, s.pictureHeight);
    }
    const MP_StretchTaps& column = s.columns[x];
    const MP_Texel t = {MP_sampleToUnit(MP_StretchSample8(s.picture, row.taps, column, 0)),
                        MP_sampleToUnit(MP_StretchSample8(s.picture, row.taps, column, 1)),
                        MP_sampleToUnit(MP_StretchSample8(s.picture, row.taps, column, 2))};
    float sat[3];
    saturate(s.saturation, t, sat);
    for (int k = 0; k < 3; ++k)
        v[k] = (1.0f - s.share) * c[k] + s.share * ((sat[k] - 0.5f) * s.contrast + 0.5f);
    return MP_curveTable[MP_FrameLuminanceIndex(s.params, c)];
}

// The direct worker holds v inside 0..1 before the mask mix; rows first..end - 1, pixel by pixel.
void directRows(const State& s, TaskFuncParams t, int first, int end)
{
    t.first_row = first;
    t.end_row = end;
    RowTaps row;
    MP_FramePlainRows(s, t, [&](const unsigned short*, const float* c, float* r, int x, int y) {
        float v[3];
        const float m = exposed(s, row, c, v, x, y);
        for (int k = 0; k < 3; ++k) {
            const float held = v[k] > 0.0f ? (v[k] < 1.0f ? v[k] : 1.0f) : 0.0f;
            r[k] = (1.0f - m) * c[k] + m * held;
        }
    });
}

// The constants of the chunk loop.
struct Exposure {
    float share, contrast, saturation;
    float lumr, lumg, lumb;
    const float* curve;
};

// The direct worker's pixels: the steps of saturate(), MP_twHSVtoRGB, exposed() and directRows() in their
// order, every choice a pick. The hue of a texel lies inside 0..360, so floor(hue / 360) is 1 at 360 and
// 0 below; the saturation is at least 0.001, so the grey case of MP_twHSVtoRGB never applies; a black
// texel (high 0) comes out black as in saturate().
MP_VECTOR_CLONES
void exposePixels(const unsigned short* __restrict in, const int* __restrict texel, const Exposure e, int n,
                  unsigned short* __restrict out)
{
    for (int i = 0; i < n; ++i) {
        const float tr = MP_sampleToUnit(texel[3 * i]);
        const float tg = MP_sampleToUnit(texel[3 * i + 1]);
        const float tb = MP_sampleToUnit(texel[3 * i + 2]);
        float high = tr > tg ? tr : tg;
        high = high > tb ? high : tb;
        float low = tr < tg ? tr : tg;
        low = low < tb ? low : tb;
        const float chroma = MP_StretchPick(high - low > 0.0f, high - low, 0.001f);
        const float hueR = 60.0f * (tg - tb) / chroma;
        const float hueG = 60.0f * ((tb - tr) / chroma + 2.0f);
        const float hueB = 60.0f * ((tr - tg) / chroma + 4.0f);
        float hue = MP_StretchPick(tr == high, hueR, MP_StretchPick(tg == high, hueG, hueB));
        hue += MP_StretchPick(hue < 0.0f, 360.0f, 0.0f);
        const float raised = chroma / high + e.saturation;
        const float sat = MP_StretchPick(raised > 0.001f, MP_StretchPick(raised < 1.0f, raised, 1.0f), 0.001f);
        const float h = hue / 360.0f;
        const float h6 = (h - MP_StretchPick(h >= 1.0f, 1.0f, 0.0f)) * 6.0f;
        int sector = static_cast<int>(h6);
        sector = sector > 5 ? 5 : sector;
        const float f = h6 - static_cast<float>(sector);
        const float v = high;
        const float p = v * (1.0f - sat);
        const float q = v * (1.0f - sat * f);
        const float t = v * (1.0f - sat * (1.0f - f));
        // Sectors 0..5 give (v t p), (q v p), (p v t), (p q v), (t p v), (v p q); a black texel gives black.
        const int bit = 1 << sector;
        const bool black = high <= 0.0f;
        const float red = MP_StretchPick(
            (bit & 0x02) != 0, q, MP_StretchPick((bit & 0x0C) != 0, p, MP_StretchPick((bit & 0x10) != 0, t, v)));
        const float green = MP_StretchPick(
            (bit & 0x01) != 0, t, MP_StretchPick((bit & 0x06) != 0, v, MP_StretchPick((bit & 0x08) != 0, q, p)));
        const float blue = MP_StretchPick(
            (bit & 0x03) != 0, p, MP_StretchPick((bit & 0x04) != 0, t, MP_StretchPick((bit & 0x20) != 0, q, v)));
        const float saturated[3] = {MP_StretchPick(black, 0.0f, red), MP_StretchPick(black, 0.0f, green),
                                    MP_StretchPick(black, 0.0f, blue)};
        const float c[3] = {in[3 * i] * MP_INV65535, in[3 * i + 1] * MP_INV65535, in[3 * i + 2] * MP_INV65535};
        // MP_FrameLuminanceIndex, the value held before its conversion (not a number gives 0 there too).
        const float l = (c[0] * e.lumr + c[1] * e.lumg + c[2] * e.lumb) * 65535.0f;
        const float level = MP_StretchPick(l > 0.0f, MP_StretchPick(l < 65535.0f, l, 65535.0f), 0.0f);
        const float m = e.curve[static_cast<int>(level)];
        for (int k = 0; k < 3; ++k) {
            const float mixed = (1.0f - e.share) * c[k] + e.share * ((saturated[k] - 0.5f) * e.contrast + 0.5f);
            const float held = MP_StretchPick(mixed > 0.0f, MP_StretchPick(mixed < 1.0f, mixed, 1.0f), 0.0f);
            out[3 * i + k] = MP_FrameTo16((1.0f - m) * c[k] + m * held);
        }
    }
}

void directBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    if (!s.chunked) {
        directRows(s, t, t.first_row, t.end_row);
        return;
    }
    const Exposure e = {s.share, s.contrast, s.saturation, s.params->lumr, s.params->lumg, s.params->lumb,
                        MP_curveTable};
    const size_t rowLength = static_cast<size_t>(s.width) * 3;
    MP_StretchChunk chunk;
    unsigned short source[3 * MP_STRETCH_CHUNK];
    for (int y = t.first_row; y < t.end_row; ++y) {
        const MP_StretchTaps row = MP_StretchRow(pictureRow(s, y), s.pictureWidth, s.pictureHeight);
        if (row.weight < 0) {
            directRows(s, t, y, y + 1);
            continue;
        }
        const unsigned short* in = s.source + rowLength * y;
        unsigned short* out = s.destination + rowLength * y;
        for (int x0 = 0; x0 < s.width;) {
            const int wanted = s.width - x0 < MP_STRETCH_CHUNK ? s.width - x0 : MP_STRETCH_CHUNK;
            const int n = MP_StretchReadChunk(s.picture, row, s.columns, x0, wanted, chunk);
            std::memcpy(source, in + 3 * static_cast<size_t>(x0), static_cast<size_t>(n) * 6);
            exposePixels(source, chunk.texel, e, n, out + 3 * static_cast<size_t>(x0));
            x0 += n;
        }
    }
}

// The blending worker caps only the mixed value at 1; the blend limits it further.
void blendBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    RowTaps row;
    MP_FrameBlendRows(s, t, [&](const unsigned short*, const float* c, float* r, int x, int y) {
        float v[3];
        const float m = exposed(s, row, c, v, x, y);
        for (int k = 0; k < 3; ++k) {
            const float mixed = (1.0f - m) * c[k] + m * v[k];
            r[k] = mixed < 1.0f ? mixed : 1.0f;
        }
    });
}

// Writes the source, scaled to the slot's size (aspect not kept), into the self-exposure slot as 8-bit
// RGB (the high byte of each 16-bit sample). The slot keeps its size; it is allocated anew only when it
// held another layout. False, with nothing written into the slot, when memory is missing.
bool exposeSelf(const MP_PickedTexture& slot, int width, int height, const unsigned short* source)
{
    static thread_local MP_FrameBlock scaledBlock;
    const uint64_t texels = MP_FramePixels(slot.width, slot.height);
    auto* scaled = static_cast<unsigned short*>(scaledBlock.get(texels * 6));
    if (!scaled)
        return false;
    if (MP_GetTextureBytesPerPixel(kSelfSlot) != 3 &&
        MP_UI_AllocTexture(kSelfSlot, slot.width, slot.height, 3, MP_GetTextureDisplayKind(kSelfSlot)) != MP_SUCCESS)
        return false;
    const float w = static_cast<float>(slot.width), h = static_cast<float>(slot.height);
    MP_MT_RescaleImage(w, h, w, static_cast<float>(width), static_cast<float>(height), 0.0f, 0.0f,
                       static_cast<float>(width), static_cast<float>(height), source, scaled);
    auto* bytes = static_cast<unsigned char*>(MP_GetTextureData(kSelfSlot));
    for (uint64_t i = 0; i < texels * 3; ++i)
        bytes[i] = static_cast<unsigned char>(scaled[i] >> 8);
    return true;
}

}  // namespace doubleexposure

int MP_calcPixelStructureDouble(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                                MP_Params* params)
{
    using namespace doubleexposure;
    int result = MP_SUCCESS;
    if (MP_FrameSizeDone(MP_FramePixels(width, height), &result))
        return result;
    // Taken first, so a run that cannot have it changes nothing, not even the self-exposure slot.
    static thread_local MP_FrameBlock columnBlock;
    MP_StretchTaps* columns = MP_StretchColumns(columnBlock, width);
    if (!columns)
        return MP_OUTOFMEMORY;
    const int slot = MP_TextureSlotOf(kSelfSlot, 11, params->p[0][0]);
    // The self-exposure slot may hold a 16-bit picture; its size is what counts, the layout is rewritten.
    MP_PickedTexture picked = MP_PickTexture(slot, slot == kSelfSlot ? MP_GetTextureBytesPerPixel(slot) : 3);
    if (!picked.data)
        return MP_OUTOFMEMORY;
    if (slot == kSelfSlot) {
        if (!exposeSelf(picked, width, height, source))
            return MP_OUTOFMEMORY;
        picked = MP_PickTexture(slot, 3);
    }
    State s;
    s.picture = static_cast<const unsigned char*>(picked.data);
    s.pictureWidth = picked.width;
    s.pictureHeight = picked.height;
    s.share = 0.75f * artframe::unit(params->p[1][0]);
    s.contrast = 2.0f * artframe::unit(params->p[2][0]);
    s.saturation = 2.0f * artframe::unit(params->p[3][0]) - 1.0f;
    s.windowX = (1.0f - artframe::unit(params->p[4][0])) * 0.5f;
    s.windowY = (1.0f - artframe::unit(params->p[4][1])) * 0.5f;
    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FrameSetImages(s, width, height, source, destination, params);
    for (int x = 0; x < width; ++x)
        columns[x] = MP_StretchColumn(pictureColumn(s, x), s.pictureWidth);
    s.columns = columns;
    s.chunked = !MP_StretchPixelPathOnly() && MP_StretchColumnsForward(columns, width);
    MP_FrameRunValueBands(curveBand, MP_FrameTask(s), MP_FrameValueSlicesCapped());
    return artframe::runStandardPasses(s.blend ? blendBand : directBand, MP_FrameTask(s), height,
                                       artframe::kProgressEveryFourth);
}
