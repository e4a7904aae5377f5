// Normalise shadows and highlights: each channel is stretched between a black level, the mean colour of
// the darkest samples of the image, and a white level, the mean colour of the brightest, c -> (c - black) /
// (white - black). The shares of dark and bright samples (up to 0.5 % each) and how far the levels move
// come from the strengths; the one-strength form also bends the means towards the outer ends. The
// statistics run on a grid of every f-th pixel on the driver's thread; the apply is a table lookup.
#include <algorithm>
#include <cmath>

#include "engine/core/mathutil.h"
#include "engine/core/params.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/tone/drivers.h"

namespace normalise {

struct State : MP_BandState {
    float black[3] = {0.0f, 0.0f, 0.0f};
    float scale[3] = {1.0f, 1.0f, 1.0f};  // 1 / (white - black)
};

// Means of the dark and the bright samples, per channel on 0..1.
struct Means {
    float shadow[3] = {0.0f, 0.0f, 0.0f};
    float light[3] = {1.0f, 1.0f, 1.0f};
};

// Grid step by the smaller image side: 1 up to 500 pixels, 2 up to 1000, 3 up to 1500, 4 beyond.
int gridStep(int width, int height)
{
    const int side = std::min(width, height);
    return side <= 500 ? 1 : (side <= 1000 ? 2 : (side <= 1500 ? 3 : 4));
}

// Bin of a sample: its channel mean, trunc((R + G + B) * 0.33333) on the 16-bit scale.
inline int meanBin(const unsigned short* p)
{
    const int bin = static_cast<int>(static_cast<float>(p[0] + p[1] + p[2]) * 0.33333f);
    return bin < 65535 ? bin : 65535;
}

// The samples of the grid: shadow share sS * 0.25 % and highlight share sH * 0.25 % of them (strengths
// 0..2) fix the shadow bin iS (the first bin whose running count reaches the shadow count) and the highlight
// bin iH (the last bin with at most the rest below it); the means are taken over the samples at or below
// iS and at or above iH. No shadow sample gives black, no highlight sample white.
Means measure(const unsigned short* image, int width, int height, float sS, float sH, unsigned int* histogram)
{
    Means m;
    if (width <= 0 || height <= 0)
        return m;
    const int f = gridStep(width, height);
    const size_t rowLength = static_cast<size_t>(width) * 3;
    std::fill(histogram, histogram + MP_TABLE_SIZE, 0u);
    for (int y = 0; y < height; y += f) {
        const unsigned short* row = image + rowLength * y;
        for (int x = 0; x < width; x += f)
            ++histogram[meanBin(row + 3 * x)];
    }
    const double n = static_cast<double>((height + f - 1) / f) * static_cast<double>((width + f - 1) / f);
    const double v = std::trunc(static_cast<double>(sS * 0.0025f) * n);
    const double w = std::trunc(static_cast<double>(1.0f - sH * 0.0025f) * n);

    int iS = 65535;  // no bin reaches more samples than there are
    double count = 0.0;
    for (int k = 0; k < MP_TABLE_SIZE; ++k) {
        count += histogram[k];
        if (count >= v) {
            iS = k;
            break;
        }
    }
    int iH = 0;
    double below = 0.0;
    for (int k = 0; k < MP_TABLE_SIZE; ++k) {
        if (below <= w)
            iH = k;
        below += histogram[k];
    }

    const float shadowLevel = static_cast<float>(iS) / 65535.0f;
    const float lightLevel = static_cast<float>(iH) / 65535.0f;
    double dark[3] = {0.0, 0.0, 0.0}, bright[3] = {0.0, 0.0, 0.0};
    double darkCount = 0.0, brightCount = 0.0;
    for (int y = 0; y < height; y += f) {
        const unsigned short* row = image + rowLength * y;
        for (int x = 0; x < width; x += f) {
            const unsigned short* p = row + 3 * x;
            const float c[3] = {p[0] * MP_INV65535, p[1] * MP_INV65535, p[2] * MP_INV65535};
            const float mu = (c[0] + c[1] + c[2]) * 0.33333f;
            if (mu <= shadowLevel) {
                for (int i = 0; i < 3; ++i)
                    dark[i] += c[i];
                darkCount += 1.0;
            }
            if (mu >= lightLevel) {
                for (int i = 0; i < 3; ++i)
                    bright[i] += c[i];
                brightCount += 1.0;
            }
        }
    }
    for (int i = 0; i < 3; ++i) {
        if (darkCount > 0.0)
            m.shadow[i] = static_cast<float>(dark[i] / darkCount);
        if (brightCount > 0.0)
            m.light[i] = static_cast<float>(bright[i] / brightCount);
    }
    return m;
}

// The one-strength form bends the means: shadow means m -> 1 - (1 - m)^(1 - D), D the largest of them,
// highlight means h -> h^P, P the smallest of them (both D and P kept within 0.001..0.999).
void shapeMeans(Means& m)
{
    const float d = MP_clamp(std::max({m.shadow[0], m.shadow[1], m.shadow[2]}), 0.001f, 0.999f);
    const float p = MP_clamp(std::min({m.light[0], m.light[1], m.light[2]}), 0.001f, 0.999f);
    for (int i = 0; i < 3; ++i) {
        m.shadow[i] = 1.0f - MP_pow(1.0f - m.shadow[i], 1.0f - d);
        m.light[i] = MP_pow(m.light[i], p);
    }
}

// Levels of channel c from its strengths: black = kS * shadow mean, white = kH * highlight mean + 1 - kH,
// kS and kH the strengths capped at 1; a white level not above the black one is set just above it.
void setLevels(State& s, const Means& m, const float* shadowStrength, const float* lightStrength)
{
    for (int c = 0; c < 3; ++c) {
        const float kS = std::min(1.0f, shadowStrength[c]);
        const float kH = std::min(1.0f, lightStrength[c]);
        const float black = kS * m.shadow[c];
        float white = kH * m.light[c] + (1.0f - kH);
        if (!(white > black))
            white = black + 0.001f;
        s.black[c] = black;
        s.scale[c] = 1.0f / (white - black);
    }
}

// MP_intCurveTables: entry i of channel c = trunc(clamp((i / 65535 - black_c) * scale_c, 0, 1) * 65535).
void levelsLUTBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    for (int c = 0; c < 3; ++c) {
        int* table = MP_intCurveTables + c * MP_TABLE_SIZE;
        for (int i = t.first_row; i < t.end_row; ++i)
            table[i] = MP_FrameTo16((static_cast<float>(i) * MP_INV65535 - s.black[c]) * s.scale[c]);
    }
}

void applyLUTBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const int* r = MP_intCurveTables;
    const int* g = MP_intCurveTables + MP_TABLE_SIZE;
    const int* b = MP_intCurveTables + 2 * MP_TABLE_SIZE;
    const size_t rowLength = static_cast<size_t>(s.width) * 3;
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* in = s.source + rowLength * y;
        unsigned short* out = s.destination + rowLength * y;
        for (size_t i = 0; i < rowLength; i += 3) {
            out[i] = static_cast<unsigned short>(r[in[i]]);
            out[i + 1] = static_cast<unsigned short>(g[in[i + 1]]);
            out[i + 2] = static_cast<unsigned short>(b[in[i + 2]]);
        }
    }
}

// The stretch in floating point, unclamped, blended over the source.
void blendBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    MP_FrameBlendRows(s, t, [&s](const unsigned short*, const float* c, float* r, int, int) {
        for (int i = 0; i < 3; ++i)
            r[i] = (c[i] - s.black[i]) * s.scale[i];
    });
}

// Shared driver: strengths are slider * 2 (0..2); the shares follow the largest of the three shadow and
// of the three highlight strengths.
int run(int width, int height, unsigned short* source, unsigned short* destination, MP_Params* params,
        const float* shadowStrength, const float* lightStrength, bool shaped, int layerBlock)
{
    static thread_local MP_FrameBlock histogramBlock;
    auto* histogram = static_cast<unsigned int*>(histogramBlock.get(MP_TABLE_SIZE * sizeof(unsigned int)));
    if (!histogram)
        return MP_OUTOFMEMORY;
    State s;
    if (MP_FramePrepareBlend(s, width, height, params, layerBlock, layerBlock + 1) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FrameSetImages(s, width, height, source, destination, params);
    const float sS = std::max({shadowStrength[0], shadowStrength[1], shadowStrength[2]});
    const float sH = std::max({lightStrength[0], lightStrength[1], lightStrength[2]});
    Means m = measure(source, width, height, sS, sH, histogram);
    if (shaped)
        shapeMeans(m);
    setLevels(s, m, shadowStrength, lightStrength);
    if (s.blend)
        return MP_FrameRunPasses(blendBand, MP_FrameTask(s), height, 8);
    MP_FrameRunValueBands(levelsLUTBand, MP_FrameTask(s), MP_FrameValueSlicesCapped());
    return MP_FrameRunPasses(applyLUTBand, MP_FrameTask(s), height, 8);
}

}  // namespace normalise

int MP_calcPixelBalanceShadowLight(int width, int height, unsigned short* source, unsigned short* destination,
                                   int sourceBpp, int destinationBpp, MP_Params* params)
{
    const float shadow = params->p[0][0] * 2.0f;
    const float light = params->p[1][0] * 2.0f;
    const float shadows[3] = {shadow, shadow, shadow};
    const float lights[3] = {light, light, light};
    return normalise::run(width, height, source, destination, params, shadows, lights, true,
                          MP_GetKernelBlocks(__func__).layer);
}

int MP_calcPixelBalanceRGBShadowLight(int width, int height, unsigned short* source, unsigned short* destination,
                                      int sourceBpp, int destinationBpp, MP_Params* params)
{
    float shadows[3], lights[3];
    for (int c = 0; c < 3; ++c) {
        shadows[c] = params->p[2 * c][0] * 2.0f;
        lights[c] = params->p[2 * c + 1][0] * 2.0f;
    }
    return normalise::run(width, height, source, destination, params, shadows, lights, false,
                          MP_GetKernelBlocks(__func__).layer);
}
