// Analogue grain: particles shaped by a grain texture are scattered over the picture in seven layers of
// shrinking size, each layer from its own generator slot, into a noise map of seven 16-bit values per pixel
// (grain 0 at 32639 each). The sum of a pixel's seven values is its grain; it is added to R, G and B (each
// scaled by the grain colour), or to the HSV value or HSL lightness and then mixed per channel by the grain
// colour, weighted by a masking curve. Particles wrap around the image edges, so the grain tiles. The map
// never exists whole: each band stamps and applies a strip of rows at a time in a cache-sized map of
// its own.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

#include "engine/core/mathutil.h"
#include "engine/core/params.h"
#include "engine/core/texslots.h"
#include "engine/core/vectorclones.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/tone/drivers.h"
#include "engine/ops/tone/grain_mask.h"
#include "engine/ops/tone/grain_seed.h"

namespace analoggrain {

constexpr int kLayers = 7;                  // generator slots 0..6, one per layer
constexpr int kZero = 32639;                // map value of grain 0 (every byte 0x7F)
constexpr int kZeroSum = kLayers * kZero;   // 228473, the layer sum of grain 0
constexpr int kFirstTexture = 900;          // grain textures in slots 900..917
constexpr int kTextureChoices = 17;
// Largest particle size (half-width in pixels): a particle then spans at most 1001 columns and rows.
constexpr float kMaxSize = 500.0f;
constexpr size_t kMaxSpan = 2 * 500 + 3;  // columns of a particle, as stamp counts them

using Form = MP_GrainForm;

struct State : MP_BandState {
    const uint16_t* texture = nullptr;  // green channel of the grain texture, tw x th
    int textureWidth = 0;
    int textureHeight = 0;
    float layerSize[kLayers] = {};  // particle half-width of each layer, shrinking towards 1
    float strength = 0.0f;          // d / 7
    uint16_t* map = nullptr;        // seven planes of a strip of rows, layer k at k * planeSize
    size_t planeSize = 0;
    size_t mapOrigin = 0;           // pixel index (y * width + x) of the map's first pixel
    uint32_t slotSeeds[kLayers] = {};
    // Per layer, columns and rows away from the image's sides where no pixel can reach 0 or 65535, so
    // additions there need no clamp (empty ranges when the grain is too strong for that).
    int safeLeft[kLayers] = {}, safeRight[kLayers] = {};
    int safeTop[kLayers] = {}, safeBottom[kLayers] = {};
    float colour[3] = {1.0f, 1.0f, 1.0f};  // grain colour, largest component 1
    int colour14[3] = {16384, 16384, 16384};
    MP_GrainMaskWeights weights;
    const int* mask14 = nullptr;
    const float* mask = nullptr;
};

void maskLUTBand(TaskFuncParams t) { MP_GrainMaskSlice(t, 4); }

// Position modulo the image side, so a particle wraps to the opposite edge however far it reaches.
inline int wrapped(int v, int side)
{
    if (v >= 0 && v < side)
        return v;
    const int m = v % side;
    return m < 0 ? m + side : m;
}

// State of the engine's generator (s = s * 214013 + 2531011, 32-bit wrap) after `steps` steps from `seed`,
// by doubling: a band starts the sequence of a cell row without drawing all the cells before it.
inline uint32_t jumped(uint32_t seed, uint64_t steps)
{
    uint32_t mul = 1u, add = 0u;
    uint32_t a = 214013u, c = 2531011u;  // the step applied 2^i times
    for (; steps != 0; steps >>= 1) {
        if (steps & 1u) {
            mul *= a;
            add = add * a + c;
        }
        c = c * (a + 1u);
        a *= a;
    }
    return mul * seed + add;
}

// Whether any row lo..hi, taken modulo the height, lies in first..end - 1.
inline bool reachesBand(int lo, int hi, int first, int end, int height)
{
    if (hi - lo + 1 >= height)
        return true;
    const int a = wrapped(lo, height), b = a + (hi - lo);
    return (a < end && b >= first) || (b >= height && a - height < end && b - height >= first);
}

// Stamps the particles of every layer into rows first..end - 1 of the layer planes. Layer k (size z) lays
// cells 2z wide over -z .. side + z row by row; each cell draws jx, jy, ja from the layer's generator
// (values -16383..16384), puts a particle at the cell corner moved by up to z, with amplitude trunc(ja * e),
// and adds (texel * a) >> 14 to every pixel under it, the texture stretched over the particle (its right
// edge at the particle's left), positions wrapping around the image; additions saturate at 0 and 65535.
// A strip replays only the cell rows whose particles can reach its rows (jumping the generator to each)
// and writes only its own rows, in the particles' own order, so the planes do not depend on the split.
// The strip's map holds its rows first..end - 1 from s.mapOrigin = first * width on.
// `columns` has room for two particle spans (2 * kMaxSpan).
void stamp(const State& s, int first, int end, int* columns)
{
    const int width = s.width, height = s.height;
    const int tw = s.textureWidth, th = s.textureHeight;
    const float e = s.strength * MP_INV65535 * static_cast<float>(kZero);
    for (int k = 0; k < kLayers; ++k) {
        const float z = s.layerSize[k];
        const float twoZ = 2.0f * z;
        const float jitter = z * (1.0f / 16384.0f);
        const float stepX = static_cast<float>(tw) / twoZ;
        const float stepY = static_cast<float>(th) / twoZ;
        uint16_t* plane = s.map + s.planeSize * k;
        uint64_t cellsPerRow = 0;
        for (float x0 = -z; x0 < static_cast<float>(width) + z; x0 += twoZ)
            ++cellsPerRow;

        // A particle spans trunc(cx + z) - trunc(cx - z) + 1 <= 2z + 2 columns.
        const size_t span = static_cast<size_t>(twoZ) + 3;
        int* texColumns = columns + kMaxSpan;
        uint64_t cellRow = 0;
        for (float y0 = -z; y0 < static_cast<float>(height) + z; y0 += twoZ, ++cellRow) {
            // Rows a particle of this cell row can cover: trunc(cy -+ z) with |cy - y0| <= z.
            const int lo = static_cast<int>(std::floor(y0 - twoZ)) - 1;
            const int hi = static_cast<int>(std::ceil(y0 + twoZ)) + 1;
            if (!reachesBand(lo, hi, first, end, height))
                continue;
            uint32_t seed = jumped(s.slotSeeds[k], 3u * cellsPerRow * cellRow);
            for (float x0 = -z; x0 < static_cast<float>(width) + z; x0 += twoZ) {
                const int jx = MP_RandomNext(seed) - 16383;
                const int jy = MP_RandomNext(seed) - 16383;
                const int ja = MP_RandomNext(seed) - 16383;
                const float cx = static_cast<float>(jx) * jitter + x0;
                const float cy = static_cast<float>(jy) * jitter + y0;
                const int a = static_cast<int>(static_cast<float>(ja) * e);
                if (a == 0)
                    continue;
                // Most particles of a replayed cell row miss the strip's rows: skip them before building
                // their column tables.
                const int yFirst = static_cast<int>(cy - z), yLast = static_cast<int>(cy + z);
                if (!reachesBand(yFirst, yLast, first, end, height))
                    continue;

                const int xFirst = static_cast<int>(cx - z), xLast = static_cast<int>(cx + z);
                size_t n = 0;
                float tc = static_cast<float>(tw) * 0.5f + (cx - static_cast<float>(xFirst)) * stepX;
                // A particle inside the image writes a contiguous run of each row and needs no wrapped
                // columns.
                const bool inside = xFirst >= 0 && xLast < width;
                for (int x = xFirst; x <= xLast && n < span; ++x, ++n, tc -= stepX)
                    texColumns[n] = MP_clampInt(static_cast<int>(tc), 0, tw - 1);
                if (!inside) {
                    for (size_t i = 0; i < n; ++i)
                        columns[i] = wrapped(xFirst + static_cast<int>(i), width);
                }
                float tr = static_cast<float>(th) * 0.5f + (cy - static_cast<float>(yFirst)) * stepY;
                for (int y = yFirst; y <= yLast; ++y, tr -= stepY) {
                    const int mapRow = wrapped(y, height);
                    if (mapRow < first || mapRow >= end)
                        continue;
                    const int texRowIndex = MP_clampInt(static_cast<int>(tr), 0, th - 1);
                    const uint16_t* texRow = s.texture + static_cast<size_t>(texRowIndex) * tw;
                    uint16_t* row = plane + static_cast<size_t>(mapRow - first) * width;
                    if (inside && xFirst >= s.safeLeft[k] && xLast < s.safeRight[k] && mapRow >= s.safeTop[k] &&
                        mapRow < s.safeBottom[k]) {
                        uint16_t* out = row + xFirst;
                        for (size_t i = 0; i < n; ++i)
                            out[i] = static_cast<uint16_t>(out[i] + ((texRow[texColumns[i]] * a) >> 14));
                        continue;
                    }
                    if (inside) {
                        uint16_t* out = row + xFirst;
                        for (size_t i = 0; i < n; ++i) {
                            const int v = out[i] + ((texRow[texColumns[i]] * a) >> 14);
                            out[i] = static_cast<uint16_t>(v < 0 ? 0 : (v > 65535 ? 65535 : v));
                        }
                        continue;
                    }
                    for (size_t i = 0; i < n; ++i) {
                        const int v = row[columns[i]] + ((texRow[texColumns[i]] * a) >> 14);
                        row[columns[i]] = static_cast<uint16_t>(v < 0 ? 0 : (v > 65535 ? 65535 : v));
                    }
                }
            }
        }
    }
}

// Most particles one pixel of positions from .. to - 1 along a side can be stamped with, per cell of the
// other side: each cell at x0 (2z apart from -z) covers at most floor(x0 - 2z) - 1 .. ceil(x0 + 2z) + 1,
// taken modulo the side, and a cover longer than the side counts every pass around it. 0 when the count
// table cannot be had.
int64_t coverAlong(int side, float z, int from, int to)
{
    std::unique_ptr<int64_t[]> count(new (std::nothrow) int64_t[static_cast<size_t>(side) + 1]());
    if (!count)
        return 0;
    const float twoZ = 2.0f * z;
    int64_t everywhere = 0;
    for (float x0 = -z; x0 < static_cast<float>(side) + z; x0 += twoZ) {
        const int64_t lo = static_cast<int64_t>(std::floor(x0 - twoZ)) - 1;
        const int64_t hi = static_cast<int64_t>(std::ceil(x0 + twoZ)) + 1;
        const int64_t length = hi - lo + 1;
        everywhere += length / side;
        const int64_t rest = length % side;
        if (rest == 0)
            continue;
        const int64_t start = wrapped(static_cast<int>(lo % side), side);
        const int64_t stop = start + rest;  // exclusive, may pass the side once
        ++count[start];
        if (stop <= side) {
            --count[stop];
        } else {
            --count[side];
            ++count[0];
            --count[stop - side];
        }
    }
    int64_t most = 0, running = 0;
    for (int i = 0; i < to; ++i) {
        running += count[i];
        if (i >= from)
            most = std::max(most, running);
    }
    return most + everywhere;
}

// The rectangle of layer k (particle size z) whose pixels stay inside 0..65535 from grain 0 whatever the
// generator draws: the pixels more than 3z + 4 from every side, clear of the sides where the covers of
// the first and last cells pile up after wrapping. A pixel there is stamped at most coverAlong(width) * coverAlong(height) times, each
// time by |(texel * a) >> 14| <= 4 |a| + 1 with |a| <= trunc(16384 e) + 1; when that stays within 32639 a
// clamp could never act there. Otherwise the rectangle stays empty.
void boundLayer(State& s, int k, float z, float e)
{
    const int margin = static_cast<int>(std::ceil(3.0f * z)) + 4;
    if (s.width <= 2 * margin || s.height <= 2 * margin)
        return;
    const int64_t across = coverAlong(s.width, z, margin, s.width - margin);
    const int64_t down = coverAlong(s.height, z, margin, s.height - margin);
    if (across == 0 || down == 0 || across > (1 << 20) || down > (1 << 20))
        return;
    const int64_t step = 4 * (static_cast<int64_t>(16384.0f * e) + 1) + 1;
    if (across * down * step > kZero)
        return;
    s.safeLeft[k] = margin;
    s.safeRight[k] = s.width - margin;
    s.safeTop[k] = margin;
    s.safeBottom[k] = s.height - margin;
}

// G = the pixel's layer sum - 228473.
inline int grainAt(const State& s, size_t i)
{
    int sum = 0;
    for (int k = 0; k < kLayers; ++k)
        sum += s.map[s.planeSize * k + i - s.mapOrigin];
    return sum - kZeroSum;
}

// Pixels a row is applied in at a time: their grains fit on the stack.
constexpr int kRunPixels = 512;

// Grains of the n pixels from pixel index i on, into g: the layer sums taken plane by plane over the run,
// so the seven planes are read as rows rather than one value of each per pixel.
MP_VECTOR_CLONES
void grainRun(const State& s, size_t i, int n, int* __restrict g)
{
    const uint16_t* plane = s.map + (i - s.mapOrigin);
    for (int x = 0; x < n; ++x)
        g[x] = -kZeroSum;
    for (int k = 0; k < kLayers; ++k, plane += s.planeSize) {
        const uint16_t* __restrict p = plane;
        for (int x = 0; x < n; ++x)
            g[x] += p[x];
    }
}

// Channel c plus the grain scaled by the colour component in 14-bit fixed point, clamped (64-bit product:
// 16384 * G exceeds 32 bits).
inline int tinted(int c, int colour14, int g)
{
    return MP_GrainAdd(c, static_cast<int>((static_cast<int64_t>(colour14) * g) >> 14));
}

void rgbMaskBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    for (int y = t.first_row; y < t.end_row; ++y) {
        const size_t first = static_cast<size_t>(y) * s.width;
        const unsigned short* in = s.source + first * 3;
        unsigned short* out = s.destination + first * 3;
        int grains[kRunPixels];
        for (int x0 = 0; x0 < s.width; x0 += kRunPixels) {
            const int n = MP_min(kRunPixels, s.width - x0);
            grainRun(s, first + x0, n, grains);
            for (int x = 0; x < n; ++x, in += 3, out += 3) {
                const int g = grains[x];
                const int w = s.mask14[MP_GrainMaskIndex(s.weights, in)];
                const int c0 = in[0], c1 = in[1], c2 = in[2];
                out[0] = static_cast<unsigned short>((tinted(c0, s.colour14[0], g) * w + c0 * (16384 - w)) >> 14);
                out[1] = static_cast<unsigned short>((tinted(c1, s.colour14[1], g) * w + c1 * (16384 - w)) >> 14);
                out[2] = static_cast<unsigned short>((tinted(c2, s.colour14[2], g) * w + c2 * (16384 - w)) >> 14);
            }
        }
    }
}

void rgbBlendBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    MP_FrameBlendRows(s, t, [&s](const unsigned short* in, const float* c, float* r, int x, int y) {
        const int g = grainAt(s, static_cast<size_t>(y) * s.width + x);
        const float w = s.mask[MP_GrainMaskIndex(s.weights, in)];
        for (int k = 0; k < 3; ++k)
            r[k] = static_cast<float>(tinted(in[k], s.colour14[k], g)) * w * MP_INV65535 + (1.0f - w) * c[k];
    });
}

// The source colour c (0..1) with the layer average G / 7 added to its HSV value (HSL lightness) on the
// scale 1/32767 and weighted by 2 (V + 1), so light tones get more grain; clamped to 0..1, converted back and
// mixed per channel with the source by the grain colour, into out. Returns the value (lightness) before the
// grain, which indexes the mask.
template <Form F>
inline float withGrain(const State& s, const float* c, int g, float* out)
{
    float h, sat, v;
    if constexpr (F == Form::Hsv)
        MP_RGBtoHSV(c[0], c[1], c[2], &h, &sat, &v);
    else
        MP_RGBtoHSL(c[0], c[1], c[2], &h, &sat, &v);
    const float lifted =
        MP_clamp(v + (v + 1.0f) * 0.5f * 4.0f * static_cast<float>(g) / 7.0f * MP_INV32767, 0.0f, 1.0f);
    float rgb[3] = {lifted, lifted, lifted};
    if constexpr (F == Form::Hsv)
        MP_HSVtoRGB(h, sat, lifted, &rgb[0], &rgb[1], &rgb[2]);
    else
        MP_HSLtoRGB(h, sat, lifted, &rgb[0], &rgb[1], &rgb[2]);
    for (int k = 0; k < 3; ++k)
        out[k] = (1.0f - s.colour[k]) * c[k] + s.colour[k] * rgb[k];
    return v;
}

template <Form F>
void hsMaskBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    for (int y = t.first_row; y < t.end_row; ++y) {
        const size_t first = static_cast<size_t>(y) * s.width;
        const unsigned short* in = s.source + first * 3;
        unsigned short* out = s.destination + first * 3;
        for (int x = 0; x < s.width; ++x, in += 3, out += 3) {
            const float c[3] = {in[0] * MP_INV65535, in[1] * MP_INV65535, in[2] * MP_INV65535};
            float mixed[3];
            const float v = withGrain<F>(s, c, grainAt(s, first + x), mixed);
            const int w = s.mask14[MP_FrameTo16(v)];
            for (int k = 0; k < 3; ++k)
                out[k] = static_cast<unsigned short>(((16384 - w) * in[k] + w * MP_FrameTo16(mixed[k])) >> 14);
        }
    }
}

template <Form F>
void hsBlendBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    MP_FrameBlendRows(s, t, [&s](const unsigned short*, const float* c, float* r, int x, int y) {
        float mixed[3];
        const float v = withGrain<F>(s, c, grainAt(s, static_cast<size_t>(y) * s.width + x), mixed);
        const float w = s.mask[MP_FrameTo16(v)];
        for (int k = 0; k < 3; ++k)
            r[k] = (1.0f - w) * c[k] + w * mixed[k];
    });
}

// Rows of a strip: the seven planes of a strip stay within about 1 MiB.
int stripRows(int width)
{
    return MP_max(16, static_cast<int>((1u << 20) / (kLayers * 2u * static_cast<unsigned>(MP_max(width, 1)))));
}

// Bytes of the seven planes of a strip, in whole cache lines.
size_t planeBytes(int width)
{
    const size_t bytes =
        static_cast<size_t>(kLayers) * stripRows(width) * static_cast<size_t>(width) * sizeof(uint16_t);
    return (bytes + 63) & ~static_cast<size_t>(63);
}

// Per band: the seven planes of a strip, then the particle column tables, in whole cache lines.
size_t bandBytes(int width)
{
    return planeBytes(width) + ((2 * kMaxSpan * sizeof(int) + 63) & ~static_cast<size_t>(63));
}

// The band's rows strip by strip: the strip's planes set to grain 0, its particles stamped, the grain
// applied by `apply` over the strip's rows.
template <MP_TaskFunc Apply>
void grainBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const size_t width = static_cast<size_t>(s.width);
    const int rows = stripRows(s.width);
    auto* block = reinterpret_cast<unsigned char*>(s.map) + bandBytes(s.width) * static_cast<size_t>(t.band_index);
    State strip = s;
    strip.map = reinterpret_cast<uint16_t*>(block);
    strip.planeSize = static_cast<size_t>(rows) * width;
    int* columns = reinterpret_cast<int*>(block + planeBytes(s.width));
    TaskFuncParams part = t;
    part.shared = &strip;
    for (int first = t.first_row; first < t.end_row; first += rows) {
        const int end = MP_min(first + rows, t.end_row);
        strip.mapOrigin = static_cast<size_t>(first) * width;
        for (int k = 0; k < kLayers; ++k)
            std::fill_n(strip.map + strip.planeSize * k, static_cast<size_t>(end - first) * width,
                        static_cast<uint16_t>(kZero));
        stamp(strip, first, end, columns);
        part.first_row = first;
        part.end_row = end;
        Apply(part);
    }
}

// Green channel of a texture slot (16-bit samples, or 8-bit ones scaled by 257) into a plane of tw * th;
// null when it cannot be had.
std::unique_ptr<uint16_t[]> greenPlane(int slot, int tw, int th)
{
    const size_t texels = static_cast<size_t>(tw) * static_cast<size_t>(th);
    std::unique_ptr<uint16_t[]> plane(new (std::nothrow) uint16_t[texels]);
    if (!plane)
        return plane;
    if (MP_GetTextureBytesPerPixel(slot) == 3) {
        const auto* data = static_cast<const uint8_t*>(MP_GetTextureData(slot));
        for (size_t i = 0; i < texels; ++i)
            plane[i] = static_cast<uint16_t>(data[3 * i + 1] * 257);
    } else {
        const auto* data = static_cast<const uint16_t*>(MP_GetTextureData(slot));
        for (size_t i = 0; i < texels; ++i)
            plane[i] = data[3 * i + 1];
    }
    return plane;
}

int run(Form form, int width, int height, const unsigned short* source, unsigned short* destination,
        MP_Params* params)
{
    // Texture slot 900 + trunc(p * 17 + 0.05); strength d = sqrt(iso); particle size powf(p, 1.5) * 10 *
    // preview scale + 1 pixels, so a preview shows grain of the same relative size; variation count
    // trunc(p * 1000) + trunc(253 d), so the ISO alone also changes the pattern.
    const int slot = kFirstTexture +
                     MP_clampInt(static_cast<int>(MP_GrainControl(params->p[0][0], 0.0f, 1.0f) * 17.0f + 0.05f), 0,
                                 kTextureChoices);
    const float strength = MP_sqrt(MP_GrainControl(params->p[1][0], 0.0f, 1.0f));
    const float preview = MP_GrainControl(params->previewscalingfactor, 0.0f, 1000.0f);
    const float size =
        MP_fmin(MP_pow(MP_GrainControl(params->p[2][0], 0.0f, 1.0f), 1.5f) * 10.0f * preview + 1.0f, kMaxSize);
    const int variations = static_cast<int>(MP_GrainControl(params->p[3][0], 0.0f, 1000.0f) * 1000.0f) -
                           static_cast<int>(strength * -253.0f);

    const uint64_t pixels = MP_FramePixels(width, height);
    if (pixels == 0)
        return MP_SUCCESS;
    const int tw = MP_GetTextureWidth(slot), th = MP_GetTextureHeight(slot);
    if (!MP_GetTextureData(slot) || tw < 1 || th < 1) {
        // No grain texture loaded: the picture passes through.
        if (destination != source)
            std::memcpy(destination, source, pixels * 3 * sizeof(unsigned short));
        return MP_SUCCESS;
    }
    std::unique_ptr<uint16_t[]> texture = greenPlane(slot, tw, th);
    // The strips' maps of every band, kept between runs.
    const double started = MP_GetTimeStamp();
    static thread_local MP_FrameBlock bandBlock;
    auto* map = static_cast<uint16_t*>(
        bandBlock.get(static_cast<uint64_t>(MP_max(1, MP_FrameBandCount())) * bandBytes(width)));
    if (!texture || !map)
        return MP_OUTOFMEMORY;
    if (form == Form::Rgb)
        std::printf("%11.4f ms - clear noisemap\r\n", MP_GetElapsedTime(started));

    State s;
    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks("MP_calcPixelAnalogGrain")) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FrameSetImages(s, width, height, source, destination, params);
    s.texture = texture.get();
    s.textureWidth = tw;
    s.textureHeight = th;
    float f = size;
    for (int k = 0; k < kLayers; ++k) {
        f = f * 0.9f + 0.1f;
        s.layerSize[k] = f;
    }
    s.strength = strength / 7.0f;
    const float e = s.strength * MP_INV65535 * static_cast<float>(kZero);
    for (int k = 0; k < kLayers; ++k)
        boundLayer(s, k, s.layerSize[k], e);
    s.map = map;
    // Grain colour: each component over the largest (negative ones taken as 0); black acts as white.
    float colour[3];
    for (int k = 0; k < 3; ++k)
        colour[k] = MP_GrainControl(params->p[5][2 + k], 0.0f, 1.0e6f);
    const float largest = MP_fmax(colour[0], MP_fmax(colour[1], colour[2]));
    for (int k = 0; k < 3; ++k) {
        s.colour[k] = largest > 0.0f ? colour[k] / largest : 1.0f;
        s.colour14[k] = static_cast<int>(s.colour[k] * 16384.0f);
    }
    s.weights = MP_GrainMaskWeightsOf(params);
    s.mask = MP_curveTable;
    s.mask14 = MP_intCurveTables;
    MP_FrameRunValueBands(maskLUTBand, MP_FrameTask(s), MP_FrameValueSlices());

    MP_SetGrainFrameSeed();
    MP_SetGrainSlotSeeds(kLayers, variations);
    for (int k = 0; k < kLayers; ++k)
        s.slotSeeds[k] = static_cast<uint32_t>(MP_GetRandomSeedSlot(k));

    MP_TaskFunc apply = nullptr;
    switch (form) {
    case Form::Rgb: apply = s.blend ? grainBand<rgbBlendBand> : grainBand<rgbMaskBand>; break;
    case Form::Hsv: apply = s.blend ? grainBand<hsBlendBand<Form::Hsv>> : grainBand<hsMaskBand<Form::Hsv>>; break;
    case Form::Hsl: apply = s.blend ? grainBand<hsBlendBand<Form::Hsl>> : grainBand<hsMaskBand<Form::Hsl>>; break;
    }
    return MP_FrameRunPasses(apply, MP_FrameTask(s), height, 8);
}

}  // namespace analoggrain

int MP_calcAnalogGrain(MP_GrainForm form, int width, int height, const unsigned short* source,
                       unsigned short* destination, MP_Params* params)
{
    return analoggrain::run(form, width, height, source, destination, params);
}
