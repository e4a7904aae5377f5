// Smoke: wisps rise from the contours of a local-contrast copy of the image, drift with the wind and the
// glow field and curl, the more the older they get, in a swirl field of six sine waves whose frequencies
// come from the engine generator reseeded at a fixed value ("Variation" reseeds it more often, so it picks
// another set). Their blurred density mixes the smoke colour over the image; a density of 1/3 or more
// covers the pixel.
//
// Wisps are traced in the transposed frame (a traced row is an image column); the transposed glow field
// lives in a block taken before any work, and the flow field is stored in that layout too.
#include <cmath>
#include <cstring>

#include "engine/core/boxblur.h"
#include "engine/core/mathutil.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/smooth/drivers.h"
#include "engine/ops/smooth/glowfield.h"

namespace smoke {

constexpr float kPi = 3.14159265358979f;

struct State : MP_BandState {
    const unsigned short* field = nullptr;        // smoothed glow field, image layout
    const unsigned short* tracedField = nullptr;  // transposed
    float* flow = nullptr;                        // B0..B3 per traced pixel
    const float* waves = nullptr;                 // six tables of w + h values
    int64_t* cells = nullptr;                     // density, traced layout
    float* density = nullptr;
    float decay = 0.0f, power = 0.0f, wind = 0.0f, k = 0.0f, swirl = 0.0f, quarterArea = 1.0f;
    float colour[3] = {0.1f, 0.1f, 0.1f};
    int cap = 0;
    bool shapes = false;
};

// Flow field of image rows first_row..end_row - 1: the field's pulls times k, and the two swirl sums of
// waves in alpha = x - y + h and beta = x + y.
void flowBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const size_t w = static_cast<size_t>(s.width), h = static_cast<size_t>(s.height), n = w + h;
    const float* cos2 = s.waves;
    const float* sin1 = s.waves + n;
    const float* sin3 = s.waves + 2 * n;
    const float* cos4 = s.waves + 3 * n;
    const float* sin5 = s.waves + 4 * n;
    const float* cos6 = s.waves + 5 * n;
    const float strength = 0.333f * 1.4f * s.swirl;
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* f = s.field + w * 3 * y;
        for (size_t x = 0; x < w; ++x, f += 3) {
            const size_t alpha = x - y + h, beta = x + y;
            float* b = s.flow + 4 * (x * h + y);
            b[0] = (f[0] * MP_INV65535 - 0.5f) * s.k;
            b[1] = (f[2] * MP_INV65535 - 0.5f) * s.k;
            b[2] = (cos2[alpha] - sin1[beta] + sin3[alpha]) * strength;
            b[3] = ((cos4[alpha] + sin5[beta] + cos6[beta]) * 0.333f - 0.2f) * 1.4f * s.swirl;
        }
    }
}

// A wisp from traced pixel (a, b), image pixel (b, a): it deposits its age times its weight, rises faster
// while young and curls more the older it gets.
void trace(const State& s, int a, int b)
{
    const int tw = s.height, th = s.width;
    const size_t start = static_cast<size_t>(b) * tw + a;
    const unsigned short* f = s.tracedField + 3 * start;
    const float opacity =
        s.shapes ? MP_calcGeometryMethodOpacity(b, a, s.width, s.height, s.geometryControl, s.params) : 1.0f;
    float length = glow::streakLength(f[1], 0.001f, static_cast<float>(th), s.quarterArea, opacity);
    if (!(length >= 1.0f) || s.cap < 1)
        return;
    length = std::fmin(length, static_cast<float>(s.cap));
    const int steps = static_cast<int>(length);
    const float ageStep = 1.0f / length;
    float pa = static_cast<float>(a) + 0.5f, pb = static_cast<float>(b) + 0.5f;
    float va = -0.8f, vb = f[0] * MP_INV65535 - 0.5f + s.wind;
    float age = 0.0f, weight = s.power;
    const float fw = static_cast<float>(tw), fh = static_cast<float>(th);
    glow::StreakRun<1> run(s.cells);
    for (int i = 0; i < steps; ++i) {
        if (!(pa >= 0.0f && pb >= 0.0f && pa < fw && pb < fh))
            break;
        const size_t at = static_cast<size_t>(static_cast<int>(pb)) * tw + static_cast<int>(pa);
        const float added = age * weight;
        run.add(at, &added);
        const float* flow = s.flow + 4 * at;
        const float q = age * age, q2 = q * q;
        vb = (vb + flow[0] + q2 * flow[2]) * 0.998f;
        va = (va + flow[1] + q2 * flow[3]) * 0.998f - (1.0f - q) * 0.008f;
        pa += va;
        pb += vb;
        age += ageStep;
        weight *= s.decay;
    }
}

// Wisps start at every second traced column and every second traced row.
void streakBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    for (int b = t.first_row + (t.first_row & 1); b < t.end_row; b += 2)
        for (int a = 0; a < s.height; a += 2)
            trace(s, a, b);
}

void densityBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const size_t first = static_cast<size_t>(t.first_row) * s.height, end = static_cast<size_t>(t.end_row) * s.height;
    for (size_t i = first; i < end; ++i)
        s.density[i] = glow::accumulated(s.cells[i]);
}

// o = max(0, 1 - sqrt(3 d)); layer = (1 - o) S + o s, blended over the source.
void finishBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const size_t w = static_cast<size_t>(s.width), h = static_cast<size_t>(s.height);
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* in = s.source + w * 3 * y;
        unsigned short* out = s.destination + w * 3 * y;
        for (size_t x = 0; x < w; ++x, in += 3, out += 3) {
            const float d = s.density[x * h + y];
            const float o = std::fmax(0.0f, 1.0f - std::sqrt(3.0f * d));
            float base[3] = {in[0] * MP_INV65535, in[1] * MP_INV65535, in[2] * MP_INV65535};
            float r[3];
            for (int c = 0; c < 3; ++c)
                r[c] = (1.0f - o) * s.colour[c] + o * base[c];
            MP_calcLayerMethodOpacity(base, r, s.blendMode, s.opacity);
            out[0] = MP_FrameTo16(r[0]);
            out[1] = MP_FrameTo16(r[1]);
            out[2] = MP_FrameTo16(r[2]);
        }
    }
}

// The six swirl frequencies: the generator reseeded at 0x12345678, then reseeded from its own draws
// `reseeds` times, then six draws.
void swirlFrequencies(int reseeds, float swirl, int width, int height, float* k)
{
    MP_SetRandomSeed(0x12345678);
    for (int i = 0; i < reseeds; ++i) {
        const int hi = MP_Random() & 0x7fff;
        const int lo = MP_Random() & 0x7fff;
        MP_SetRandomSeed(hi * 65536 + lo);
    }
    static const float c[6] = {5.71f, 3.64f, 9.43f, 9.93f, 5.37f, 21.43f};
    const float span = static_cast<float>(static_cast<double>(width) + height);
    for (int i = 0; i < 6; ++i)
        k[i] = (static_cast<float>(MP_Random() % 32767) / 32767.0f + 1.5f) * c[i] * kPi * swirl / span;
}

}  // namespace smoke

int MP_calcPixelSmoke(int width, int height, unsigned short* source, unsigned short* destination, int sourceBpp,
                      int destinationBpp, MP_Params* params)
{
    using namespace smoke;
    const uint64_t pixels = MP_FramePixels(width, height);
    if (int result; MP_FrameSizeDone(pixels, &result))
        return result;
    glow::ProgressSplit progress;
    const uint64_t span = static_cast<uint64_t>(width) + static_cast<uint64_t>(height);
    State s;
    glow::ScatterImages images;
    if (int code = glow::prepareScatter(s, MP_GetKernelBlocks(__func__), width, height, source, sourceBpp,
                                        destinationBpp, params, progress, pixels * 8, (pixels + 6 * span) * 4, images);
        code != MP_SUCCESS)
        return code;
    unsigned short* field = images.field;
    unsigned short* tracedField = images.tracedField;
    int64_t* cells = images.cells;
    float* floats = images.floats;
    // The flow field takes the scratch buffer's place of the luminance plane.
    auto* flow = static_cast<float*>(MP_FrameScratch(pixels * 16));
    if (!flow)
        return glow::failure(MP_OUTOFMEMORY);
    const float psf = glow::previewScale(params);
    const float g = static_cast<float>(static_cast<int>(std::sqrt(psf) * glow::slider(params, 0) * 25.0f));

    MP_FrameSetImages(s, width, height, source, destination, params);
    s.swirl = glow::slider(params, 5) + 0.1f;
    s.k = (glow::slider(params, 4) + 0.1f) * 0.2f;
    float k[6];
    swirlFrequencies(static_cast<int>(glow::slider(params, 6) * 100.0f + 9.0f), s.swirl, width, height, k);
    float* waves = floats + pixels;
    for (uint64_t i = 0; i < span; ++i) {
        const float v = static_cast<float>(i);
        waves[i] = std::cos(v * k[1]);
        waves[span + i] = std::sin(v * k[0]);
        waves[2 * span + i] = std::sin(v * k[2]);
        waves[3 * span + i] = std::cos(v * k[3]);
        waves[4 * span + i] = std::sin(v * k[4]);
        waves[5 * span + i] = std::cos(v * k[5]);
    }
    s.field = field;
    s.flow = flow;
    s.waves = waves;
    MP_FrameRunRows(flowBand, MP_FrameTask(s), height, MP_FrameBandCount());
    glow::transpose(width, height, field, tracedField, 3);
    glow::clearCells(cells, pixels);

    s.tracedField = tracedField;
    s.cells = cells;
    s.density = floats;
    s.decay = glow::streakDecay(0.5f, psf);
    const float dense = 1.2f * glow::slider(params, 2);
    s.power = dense * dense * 0.012f / std::sqrt(psf) + 0.001f;
    s.wind = (2.0f * glow::slider(params, 3) - 1.0f) * 1.5f;
    glow::colourControl(params, 7, s.colour);
    s.quarterArea = static_cast<float>(std::pow(static_cast<double>(pixels), 0.25));
    s.cap = glow::stepCap(s.power, s.decay, width);
    s.shapes = params->geometry_needed != 0;
    if (int code = glow::traceBatches(streakBand, MP_FrameTask(s), width, glow::batchCount(width, 8));
        code != MP_SUCCESS)
        return code;

    MP_FrameRunRows(densityBand, MP_FrameTask(s), width, MP_FrameBandCount());
    if (MP_MT_BoxBlurFloat(static_cast<int>(2.0f * g + 6.0f), 3, height, width, floats, floats, 4, 4) != 0)
        return glow::failure(MP_OUTOFMEMORY);
    const int code = MP_FrameRunPasses(finishBand, MP_FrameTask(s), height, 0);
    MP_FrameReportDone();
    return code;
}
