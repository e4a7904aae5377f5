// Three overlays that lay a picture from the texture store over the whole image, pixel by pixel:
// - film frame: the image multiplied by a frame picture stretched over it, mixed in by an intensity;
// - projection: the image thrown onto a surface picture whose red channel is the surface's own light and
//   whose green channel its depth; deeper places show the image smaller (around the centre) and darker;
// - texture vignette: the image scaled by F = 1 - d (1 - g), g the green channel of a vignette picture laid
//   through a power distortion of its coordinates, so d > 0 darkens and d < 0 brightens where g is dark.
// Every 8-bit texel enters as its value times 256 on the 16-bit scale, so a white texel is 65280 / 65535.
// The direct workers read their picture a chunk of columns at a time (stretchrow.h) and then run plain
// loops over the chunk; the blending workers, and rows the chunk reads cannot take, read it pixel by pixel
// with the same integer steps.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/core/codes.h"
#include "engine/core/params.h"
#include "engine/core/samplers.h"
#include "engine/core/vectorclones.h"
#include "engine/ops/artwork/frame.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/structure/drivers.h"
#include "engine/ops/structure/stretchrow.h"
#include "engine/ops/structure/stretchtaps.h"
#include "engine/ops/structure/texturepick.h"

namespace textureoverlays {

struct State : MP_BandState {
    const unsigned char* picture = nullptr;  // 8-bit RGB
    int pictureWidth = 1, pictureHeight = 1;
    float intensity = 0.0f;  // film frame: I (the direct worker's, held inside 0..1)
    float blendIntensity = 0.0f;  // film frame: I as stored, for the blending worker
    float exposure = 0.5f;        // projection: a, the projected image's share against the surface light
    float perspective = 0.0f;     // projection: c, the extra shrinking
    bool mirrored = true;         // projection: turned by half a turn
    float darkening = 1.0f;       // vignette: d
    float exponent = 1.0f;        // vignette: q
    float windowX = 0.125f, windowY = 0.125f;  // vignette: (1 - position) / 4, the shift of the window
    const MP_StretchTaps* columns = nullptr;  // the picture column of each image column (taps)
    bool chunked = false;  // the direct worker may read the picture by chunks (MP_StretchColumnsForward)
};

// The row half of the taps of the row a band is on, taken again only when the row changes.
struct RowTaps {
    int y = -1;
    MP_StretchTaps taps;
};

// ---- Film frame

// The picture column under image column x: x w / W.
inline float frameColumn(const State& s, int x)
{
    return static_cast<float>(x) * static_cast<float>(s.pictureWidth) / static_cast<float>(s.width);
}

// The picture row of the film frame under image row y: y h / H.
inline MP_StretchTaps frameRowTaps(const State& s, int y)
{
    return MP_StretchRow(static_cast<float>(y) / static_cast<float>(s.height) * static_cast<float>(s.pictureHeight),
                         s.pictureWidth, s.pictureHeight);
}

// t s I + (1 - I) s per channel, t the frame picture stretched over the image (picture row y h / H).
inline void framed(const State& s, RowTaps& row, float intensity, const float* c, float* r, int x, int y)
{
    if (y != row.y) {
        row.y = y;
        row.taps = frameRowTaps(s, y);
    }
    const MP_StretchTaps& column = s.columns[x];
    const float t[3] = {MP_sampleToUnit(MP_StretchSample8(s.picture, row.taps, column, 0)),
                        MP_sampleToUnit(MP_StretchSample8(s.picture, row.taps, column, 1)),
                        MP_sampleToUnit(MP_StretchSample8(s.picture, row.taps, column, 2))};
    const float keep = 1.0f - intensity;
    r[0] = t[0] * c[0] * intensity + keep * c[0];
    r[1] = t[1] * c[1] * intensity + keep * c[1];
    r[2] = t[2] * c[2] * intensity + keep * c[2];
}

// The direct worker on rows first..end - 1, pixel by pixel.
void frameDirectRows(const State& s, TaskFuncParams t, int first, int end)
{
    t.first_row = first;
    t.end_row = end;
    RowTaps row;
    MP_FramePlainRows(s, t, [&](const unsigned short*, const float* c, float* r, int x, int y) {
        framed(s, row, s.intensity, c, r, x, y);
    });
}

// framed() and the plain row loop for `count` samples, t the texels on the 16-bit scale (the film frame has
// no masking curve).
MP_VECTOR_CLONES
void frameSamples(const unsigned short* __restrict in, const int* __restrict texel, float intensity, int count,
                  unsigned short* __restrict out)
{
    const float keep = 1.0f - intensity;
    for (int i = 0; i < count; ++i) {
        const float c = in[i] * MP_INV65535;
        const float t = MP_sampleToUnit(texel[i]);
        out[i] = MP_FrameTo16(t * c * intensity + keep * c);
    }
}

// Runs samples(in, texel, n, out) over the chunks of image row y, whose picture row has the taps `row`
// (texels of all channels, or of `channel` alone).
// The chunk's source is copied first, so the image may be read and written in place.
template <class Samples>
inline void chunkedRow(const State& s, const MP_StretchTaps& row, int y, Samples&& samples, int channel = -1)
{
    const size_t rowLength = static_cast<size_t>(s.width) * 3;
    const unsigned short* in = s.source + rowLength * y;
    unsigned short* out = s.destination + rowLength * y;
    MP_StretchChunk chunk;
    unsigned short source[3 * MP_STRETCH_CHUNK];
    for (int x0 = 0; x0 < s.width;) {
        const int wanted = s.width - x0 < MP_STRETCH_CHUNK ? s.width - x0 : MP_STRETCH_CHUNK;
        const int n = MP_StretchReadChunk(s.picture, row, s.columns, x0, wanted, chunk, channel);
        std::memcpy(source, in + 3 * static_cast<size_t>(x0), static_cast<size_t>(n) * 6);
        samples(source, chunk.texel, n, out + 3 * static_cast<size_t>(x0));
        x0 += n;
    }
}

// The direct worker holds I inside 0..1; the blending one takes it as stored.
void frameDirectBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    if (!s.chunked) {
        frameDirectRows(s, t, t.first_row, t.end_row);
        return;
    }
    for (int y = t.first_row; y < t.end_row; ++y) {
        const MP_StretchTaps row = frameRowTaps(s, y);
        if (row.weight < 0) {
            frameDirectRows(s, t, y, y + 1);
            continue;
        }
        chunkedRow(s, row, y, [&s](const unsigned short* in, const int* texel, int n, unsigned short* out) {
            frameSamples(in, texel, s.intensity, 3 * n, out);
        });
    }
}

void frameBlendBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    RowTaps row;
    MP_FrameBlendRows(s, t, [&](const unsigned short*, const float* c, float* r, int x, int y) {
        framed(s, row, s.blendIntensity, c, r, x, y);
    });
}

// ---- Projection

// The surface (stretched over the image) at (x, y) gives its light g1 and depth g2; the projector's image,
// shrunk by D = 1 / (c + 1 + g2) around the centre and turned when mirrored, lands there, black outside
// its own frame; e = (P a + (1 - a) g1) ((1 - g2) / 2 + 1 / 2).
inline void projected(const State& s, float* e, int x, int y)
{
    const float u0 = static_cast<float>(x) / static_cast<float>(s.width);
    const float w0 = static_cast<float>(y) / static_cast<float>(s.height);
    float light, depth;
    MP_tex2D8intBilinearFloat(static_cast<float>(s.pictureWidth) * u0, static_cast<float>(s.pictureHeight) * w0,
                              s.pictureWidth, s.pictureHeight, s.picture, &light, &depth);
    const float d = 1.0f / (s.perspective + 1.0f + depth);
    float u = (u0 - 0.5f) * d + 0.5f;
    float w = (w0 - 0.5f) * d + 0.5f;
    if (s.mirrored) {
        u = 1.0f - u;
        w = 1.0f - w;
    }
    MP_Texel p = {0.0f, 0.0f, 0.0f};
    if (u >= 0.0f && u < 1.0f && w >= 0.0f && w < 1.0f)
        p = MP_tex2D16intBilinear(static_cast<float>(s.width) * u, static_cast<float>(s.height) * w, s.width,
                                  s.height, s.source);
    const float surface = (1.0f - s.exposure) * light;
    const float shade = (1.0f - depth) * 0.5f + 0.5f;
    e[0] = (p.r * s.exposure + surface) * shade;
    e[1] = (p.g * s.exposure + surface) * shade;
    e[2] = (p.b * s.exposure + surface) * shade;
}

// The effect as a result of the frame's row loops (the source colour c is not read).
inline void projectedAt(const State& s, const float*, float* r, int x, int y) { projected(s, r, x, y); }

// The surface column under image column x: w (x / W), as projected() places it.
inline float projectionColumn(const State& s, int x)
{
    return static_cast<float>(s.pictureWidth) * (static_cast<float>(x) / static_cast<float>(s.width));
}

// Where the pixels of a chunk read the projected image: the clamped taps of MP_tex2D16intBilinear (offset
// of the upper left sample, the steps to its right and lower neighbours, the weights), or offset -1 outside
// the image's frame; and the two factors of e = (P a + surface) shade.
struct ProjectionTaps {
    int offset[MP_STRETCH_CHUNK];
    int right[MP_STRETCH_CHUNK];
    int down[MP_STRETCH_CHUNK];
    int wx[MP_STRETCH_CHUNK];
    int wy[MP_STRETCH_CHUNK];
    float surface[MP_STRETCH_CHUNK];
    float shade[MP_STRETCH_CHUNK];
};

// The steps of projected() up to the taps, for the n pixels from column x0 of the row w0 = y / H. Inside
// the frame the positions are at least 0, so the sampler's clamp to positive positions changes nothing.
MP_VECTOR_CLONES
void projectionChunk(const int* __restrict texel, int x0, int n, float w0, int width, int height, float perspective,
                     float exposure, bool mirrored, ProjectionTaps* __restrict taps)
{
    const float fw = static_cast<float>(width), fh = static_cast<float>(height);
    int* __restrict offset = taps->offset;
    int* __restrict right = taps->right;
    int* __restrict down = taps->down;
    int* __restrict wx = taps->wx;
    int* __restrict wy = taps->wy;
    float* __restrict surface = taps->surface;
    float* __restrict shade = taps->shade;
    for (int i = 0; i < n; ++i) {
        const float u0 = static_cast<float>(x0 + i) / fw;
        const float light = MP_sampleToUnit(texel[3 * i]);
        const float depth = MP_sampleToUnit(texel[3 * i + 1]);
        const float d = 1.0f / (perspective + 1.0f + depth);
        const float su = (u0 - 0.5f) * d + 0.5f;
        const float sw = (w0 - 0.5f) * d + 0.5f;
        const float u = MP_StretchPick(mirrored, 1.0f - su, su);
        const float w = MP_StretchPick(mirrored, 1.0f - sw, sw);
        const bool inside = (u >= 0.0f) & (u < 1.0f) & (w >= 0.0f) & (w < 1.0f);
        const float px = MP_StretchPick(inside, fw * u, 0.0f);
        const float py = MP_StretchPick(inside, fh * w, 0.0f);
        const int ix = static_cast<int>(px), iy = static_cast<int>(py);
        const int cx = ix < width ? ix : width - 1;
        const int cy = iy < height ? iy : height - 1;
        offset[i] = inside ? (cy * width + cx) * 3 : -1;
        right[i] = cx + 1 < width ? 3 : 0;
        down[i] = cy + 1 < height ? width * 3 : 0;
        wx[i] = static_cast<int>((px - static_cast<float>(ix)) * 16384.0f);
        wy[i] = static_cast<int>((py - static_cast<float>(iy)) * 16384.0f);
        surface[i] = (1.0f - exposure) * light;
        shade[i] = (1.0f - depth) * 0.5f + 0.5f;
    }
}

// The direct worker on rows first..end - 1, pixel by pixel.
void projectionDirectRows(const State& s, TaskFuncParams t, int first, int end)
{
    t.first_row = first;
    t.end_row = end;
    MP_FramePlainRows(s, t, [&s](const unsigned short*, const float*, float* r, int x, int y) {
        projected(s, r, x, y);
    });
}

// The direct worker: the surface by chunks, the taps of a chunk in one plain loop, then the reads of the
// projected image, which may land anywhere in it (the rows of a pixel a few ahead are fetched early).
void projectionDirectBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    if (!s.chunked) {
        projectionDirectRows(s, t, t.first_row, t.end_row);
        return;
    }
    constexpr int kAhead = 8;
    const size_t rowLength = static_cast<size_t>(s.width) * 3;
    MP_StretchChunk chunk;
    ProjectionTaps taps;
    for (int y = t.first_row; y < t.end_row; ++y) {
        const float w0 = static_cast<float>(y) / static_cast<float>(s.height);
        const MP_StretchTaps row =
            MP_StretchRow(static_cast<float>(s.pictureHeight) * w0, s.pictureWidth, s.pictureHeight);
        if (row.weight < 0) {
            projectionDirectRows(s, t, y, y + 1);
            continue;
        }
        unsigned short* out = s.destination + rowLength * y;
        for (int x0 = 0; x0 < s.width;) {
            const int wanted = s.width - x0 < MP_STRETCH_CHUNK ? s.width - x0 : MP_STRETCH_CHUNK;
            const int n = MP_StretchReadChunk(s.picture, row, s.columns, x0, wanted, chunk);
            projectionChunk(chunk.texel, x0, n, w0, s.width, s.height, s.perspective, s.exposure, s.mirrored, &taps);
            for (int i = 0; i < n; ++i) {
                if (i + kAhead < n && taps.offset[i + kAhead] >= 0) {
                    __builtin_prefetch(s.source + taps.offset[i + kAhead]);
                    __builtin_prefetch(s.source + taps.offset[i + kAhead] + taps.down[i + kAhead]);
                }
                float p[3] = {0.0f, 0.0f, 0.0f};
                if (taps.offset[i] >= 0) {
                    const unsigned short* a = s.source + taps.offset[i];
                    const unsigned short* b = a + taps.down[i];
                    const int r = taps.right[i];
                    for (int k = 0; k < 3; ++k)
                        p[k] = MP_sampleToUnit(
                            MP_blendTaps(a[k], a[r + k], b[k], b[r + k], taps.wx[i], taps.wy[i], 14));
                }
                unsigned short* q = out + 3 * static_cast<size_t>(x0 + i);
                for (int k = 0; k < 3; ++k)
                    q[k] = MP_FrameTo16((p[k] * s.exposure + taps.surface[i]) * taps.shade[i]);
            }
            x0 += n;
        }
    }
}

// ---- Texture vignette

// (i / 65535)^q for a 16-bit step i: the power of the vignette's columns, taken on that grid.
inline float columnPower(const State& s, int i)
{
    return std::pow(static_cast<float>(i) * (1.0f / 65535.0f), s.exponent);
}

// The distorted picture row of image row y: b = 2 (y / H - 1/2) raised to q with its sign kept (the
// power function, once per row), as a picture row through the window of three quarters of the picture.
inline float vignetteRow(const State& s, int y)
{
    const float b = (static_cast<float>(y) / static_cast<float>(s.height) - 0.5f) * 2.0f;
    const float o = b >= 0.0f ? std::pow(b, s.exponent) : -std::pow(-b, s.exponent);
    return ((o * 0.5f + 0.5f) * 0.75f + s.windowY) * static_cast<float>(s.pictureHeight);
}

// The distorted picture column of image column x; its power is taken on the 16-bit grid of |a|, once per
// column and run.
inline float vignetteColumn(const State& s, int x)
{
    const float a = (static_cast<float>(x) / static_cast<float>(s.width) - 0.5f) * 2.0f;
    const float bent = a >= 0.0f ? columnPower(s, static_cast<int>(a * 65535.0f) & 65535)
                                 : -columnPower(s, static_cast<int>(-a * 65535.0f) & 65535);
    return ((bent * 0.5f + 0.5f) * 0.75f + s.windowX) * static_cast<float>(s.pictureWidth);
}

// The factor F = 1 - d (1 - g) at column x of a row whose picture row has the taps `row`; g is the
// picture's green channel.
inline float vignetteFactor(const State& s, const MP_StretchTaps& row, int x)
{
    const float g = static_cast<float>(MP_StretchSample8(s.picture, row, s.columns[x], 1)) / 65535.0f;
    return 1.0f - s.darkening * (1.0f - g);
}

inline MP_StretchTaps vignetteRowTaps(const State& s, int y)
{
    return MP_StretchRow(vignetteRow(s, y), s.pictureWidth, s.pictureHeight);
}

// The factor F and trunc(clamp(s F, 0, 65535)) for n pixels, g the texels' green channel on the 16-bit
// scale.
MP_VECTOR_CLONES
void vignettePixels(const unsigned short* __restrict in, const int* __restrict texel, float darkening, int n,
                    unsigned short* __restrict out)
{
    for (int i = 0; i < n; ++i) {
        const float f = 1.0f - darkening * (1.0f - static_cast<float>(texel[3 * i + 1]) / 65535.0f);
        out[3 * i] = artframe::clampSample(static_cast<float>(in[3 * i]) * f);
        out[3 * i + 1] = artframe::clampSample(static_cast<float>(in[3 * i + 1]) * f);
        out[3 * i + 2] = artframe::clampSample(static_cast<float>(in[3 * i + 2]) * f);
    }
}

// On the 16-bit values: trunc(clamp(s F, 0, 65535)).
void vignetteDirectBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const size_t rowLength = static_cast<size_t>(s.width) * 3;
    for (int y = t.first_row; y < t.end_row; ++y) {
        const MP_StretchTaps row = vignetteRowTaps(s, y);
        if (s.chunked && row.weight >= 0) {
            chunkedRow(
                s, row, y,
                [&s](const unsigned short* in, const int* texel, int n, unsigned short* out) {
                    vignettePixels(in, texel, s.darkening, n, out);
                },
                1);
            continue;
        }
        const unsigned short* in = s.source + rowLength * y;
        unsigned short* out = s.destination + rowLength * y;
        for (int x = 0; x < s.width; ++x, in += 3, out += 3) {
            const float f = vignetteFactor(s, row, x);
            out[0] = artframe::clampSample(static_cast<float>(in[0]) * f);
            out[1] = artframe::clampSample(static_cast<float>(in[1]) * f);
            out[2] = artframe::clampSample(static_cast<float>(in[2]) * f);
        }
    }
}

void vignetteBlendBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    RowTaps row;
    MP_FrameBlendRows(s, t, [&](const unsigned short*, const float* c, float* r, int x, int y) {
        if (y != row.y) {
            row.y = y;
            row.taps = vignetteRowTaps(s, y);
        }
        const float f = vignetteFactor(s, row.taps, x);
        for (int k = 0; k < 3; ++k) {
            const float v = c[k] * f;
            r[k] = v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f;
        }
    });
}

// ---- Shared driver steps

// A stored value as a number: not a number counts as 0.
inline float finite(float v) { return std::isfinite(v) ? v : 0.0f; }

// The start every overlay shares: the size check, the picture that the selector in block 0 picks from
// `steps` + 1 slots and, when `scratch` is given, the scratch image. True when the driver goes on;
// otherwise *result holds its answer (MP_SUCCESS for an empty image, MP_OUTOFMEMORY for a missing picture or
// scratch image), and nothing was written.
bool start(State& s, int first, int steps, int width, int height, const MP_Params* params, unsigned short** scratch,
           int* result)
{
    const uint64_t pixels = MP_FramePixels(width, height);
    if (MP_FrameSizeDone(pixels, result))
        return false;
    *result = MP_OUTOFMEMORY;
    const MP_PickedTexture picked = MP_PickTexture(MP_TextureSlotOf(first, steps, params->p[0][0]), 3);
    s.picture = static_cast<const unsigned char*>(picked.data);
    s.pictureWidth = picked.width;
    s.pictureHeight = picked.height;
    if (!s.picture)
        return false;
    if (scratch) {
        *scratch = static_cast<unsigned short*>(MP_FrameScratch(pixels * 6));
        if (!*scratch)
            return false;
    }
    *result = MP_SUCCESS;
    return true;
}

// The blend, then the passes of the blending or the direct worker. They write the scratch image when one is
// given (copied into the destination after the last pass), except that the direct worker writes the
// destination itself when `directInPlace` says it reads only the pixel it writes, or when the destination
// is another image than the source. `column`, when given,
// places the picture column of each image column (after the table is filled), for the workers' taps.
int render(State& s, int width, int height, unsigned short* source, unsigned short* destination, MP_Params* params,
           MP_KernelBlocks blocks, MP_TaskFunc table, float (*column)(const State&, int), MP_TaskFunc directBand,
           MP_TaskFunc blendBand, unsigned short* scratch, bool directInPlace)
{
    if (MP_FramePrepareBlend(s, width, height, params, blocks) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    static thread_local MP_FrameBlock columnBlock;
    MP_StretchTaps* columns = column ? MP_StretchColumns(columnBlock, width) : nullptr;
    if (column && !columns)
        return MP_OUTOFMEMORY;
    // A worker that reads other pixels than it writes needs the scratch image only when it works in place.
    unsigned short* target = scratch && (s.blend || (!directInPlace && source == destination)) ? scratch : destination;
    MP_FrameSetImages(s, width, height, source, target, params);
    if (table)
        MP_FrameRunValueBands(table, MP_FrameTask(s), MP_FrameValueSlices());
    for (int x = 0; column && x < width; ++x)
        columns[x] = MP_StretchColumn(column(s, x), s.pictureWidth);
    s.columns = columns;
    // Beyond 2^24 the samplers hold a position at that bound; the chunk reads leave such images alone.
    s.chunked = columns && !MP_StretchPixelPathOnly() && MP_StretchColumnsForward(columns, width) &&
                width <= (1 << 24) && height <= (1 << 24);
    const int result = artframe::runStandardPasses(s.blend ? blendBand : directBand, MP_FrameTask(s), height,
                                                   artframe::kProgressEveryFourth);
    if (result == MP_SUCCESS && target != destination)
        std::memcpy(destination, target, MP_FramePixels(width, height) * 6);
    return result;
}

}  // namespace textureoverlays

int MP_calcPixelStructureFilmframe(int width, int height, unsigned short* source, unsigned short* destination, int,
                                   int, MP_Params* params)
{
    using namespace textureoverlays;
    State s;
    int result = MP_SUCCESS;
    if (!start(s, 300, 29, width, height, params, nullptr, &result))
        return result;
    s.blendIntensity = finite(params->p[1][0]);
    s.intensity = artframe::unit(s.blendIntensity);
    return render(s, width, height, source, destination, params, MP_GetKernelBlocks(__func__), nullptr, frameColumn,
                  frameDirectBand, frameBlendBand, nullptr, true);
}

// Every pixel reads the source elsewhere, so in place (or blended) the result goes into the scratch image first.
int MP_calcPixelStructureProjection(int width, int height, unsigned short* source, unsigned short* destination, int,
                                    int, MP_Params* params)
{
    using namespace textureoverlays;
    State s;
    int result = MP_SUCCESS;
    unsigned short* scratch = nullptr;
    if (!start(s, 340, 5, width, height, params, &scratch, &result))
        return result;
    s.exposure = 0.8f * artframe::unit(params->p[1][0]) + 0.1f;
    s.perspective = 1.0f - std::sqrt(0.9f * artframe::unit(params->p[2][0]) + 0.1f);
    s.mirrored = params->p[3][0] > 0.5f;
    return render(s, width, height, source, destination, params, MP_GetKernelBlocks(__func__), nullptr,
                  projectionColumn, projectionDirectBand, MP_FrameBlendBand<State, projectedAt>, scratch, false);
}

// The blending worker writes the scratch image (requested on every run); the direct one, reading only its
// own pixel, the destination.
int MP_calcPixelStructureVignette(int width, int height, unsigned short* source, unsigned short* destination, int,
                                  int, MP_Params* params)
{
    using namespace textureoverlays;
    State s;
    int result = MP_SUCCESS;
    unsigned short* scratch = nullptr;
    if (!start(s, 240, 20, width, height, params, &scratch, &result))
        return result;
    s.darkening = 4.0f * artframe::unit(params->p[1][0]) - 2.0f;
    s.exponent = 1.0f + artframe::unit(params->p[2][0]);
    s.windowX = (1.0f - artframe::unit(params->p[3][0])) * 0.25f;
    s.windowY = (1.0f - artframe::unit(params->p[3][1])) * 0.25f;
    return render(s, width, height, source, destination, params, MP_GetKernelBlocks(__func__), nullptr,
                  vignetteColumn, vignetteDirectBand, vignetteBlendBand, scratch, true);
}
