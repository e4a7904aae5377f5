// Three overlays that lay a picture from the texture store over the whole image, pixel by pixel:
// - film frame: the image multiplied by a frame picture stretched over it, mixed in by an intensity;
// - projection: the image thrown onto a surface picture whose red channel is the surface's own light and
//   whose green channel its depth; deeper places show the image smaller (around the centre) and darker;
// - texture vignette: the image scaled by F = 1 - d (1 - g), g the green channel of a vignette picture laid
//   through a power distortion of its coordinates, so d > 0 darkens and d < 0 brightens where g is dark.
// Every 8-bit texel enters as its value times 256 on the 16-bit scale, so a white texel is 65280 / 65535.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/core/codes.h"
#include "engine/core/params.h"
#include "engine/core/samplers.h"
#include "engine/ops/artwork/frame.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/structure/drivers.h"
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
    const MP_StretchTaps* columns = nullptr;  // film frame and vignette: the picture column of each image column
    // T[i] = (i / 65535)^q, refilled by every run.
    float* powerTable = MP_RunTable<State, 0, float, MP_TABLE_SIZE>();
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

// t s I + (1 - I) s per channel, t the frame picture stretched over the image (picture row y h / H).
inline void framed(const State& s, RowTaps& row, float intensity, const float* c, float* r, int x, int y)
{
    if (y != row.y) {
        row.y = y;
        row.taps = MP_StretchRow(static_cast<float>(y) / static_cast<float>(s.height) *
                                     static_cast<float>(s.pictureHeight),
                                 s.pictureWidth, s.pictureHeight);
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

// The direct worker holds I inside 0..1; the blending one takes it as stored.
void frameDirectBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    RowTaps row;
    MP_FramePlainRows(s, t, [&](const unsigned short*, const float* c, float* r, int x, int y) {
        framed(s, row, s.intensity, c, r, x, y);
    });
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

// ---- Texture vignette

void powerBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    for (int i = t.first_row; i < t.end_row; ++i)
        s.powerTable[i] = std::pow(static_cast<float>(i) * (1.0f / 65535.0f), s.exponent);
}

// The distorted picture row of image row y: b = 2 (y / H - 1/2) raised to q with its sign kept (the
// power function, once per row), as a picture row through the window of three quarters of the picture.
inline float vignetteRow(const State& s, int y)
{
    const float b = (static_cast<float>(y) / static_cast<float>(s.height) - 0.5f) * 2.0f;
    const float o = b >= 0.0f ? std::pow(b, s.exponent) : -std::pow(-b, s.exponent);
    return ((o * 0.5f + 0.5f) * 0.75f + s.windowY) * static_cast<float>(s.pictureHeight);
}

// The distorted picture column of image column x; its power comes from the table.
inline float vignetteColumn(const State& s, int x)
{
    const float a = (static_cast<float>(x) / static_cast<float>(s.width) - 0.5f) * 2.0f;
    const float bent = a >= 0.0f ? s.powerTable[static_cast<int>(a * 65535.0f) & 65535]
                                 : -s.powerTable[static_cast<int>(-a * 65535.0f) & 65535];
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

// On the 16-bit values: trunc(clamp(s F, 0, 65535)).
void vignetteDirectBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const size_t rowLength = static_cast<size_t>(s.width) * 3;
    for (int y = t.first_row; y < t.end_row; ++y) {
        const MP_StretchTaps row = vignetteRowTaps(s, y);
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
// destination itself when `directInPlace` says it reads only the pixel it writes. `column`, when given,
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
    unsigned short* target = scratch && (s.blend || !directInPlace) ? scratch : destination;
    MP_FrameSetImages(s, width, height, source, target, params);
    if (table)
        MP_FrameRunValueBands(table, MP_FrameTask(s), MP_FrameValueSlices());
    for (int x = 0; column && x < width; ++x)
        columns[x] = MP_StretchColumn(column(s, x), s.pictureWidth);
    s.columns = columns;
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

// Every pixel reads the source elsewhere, so the result goes into the scratch image first.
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
    return render(s, width, height, source, destination, params, MP_GetKernelBlocks(__func__), nullptr, nullptr,
                  MP_FramePlainBand<State, projectedAt>, MP_FrameBlendBand<State, projectedAt>, scratch, false);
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
    return render(s, width, height, source, destination, params, MP_GetKernelBlocks(__func__), powerBand,
                  vignetteColumn, vignetteDirectBand, vignetteBlendBand, scratch, true);
}
