// Per-channel levels. RGBTransform maps each channel by a black point B, a white point W and a gamma,
// y = clamp((x - 0.975 B) / (W - 0.975 B), 0, 1)^gamma; WeighedRGB finds each channel's black point in its
// histogram (the highest level at or below which at most a spread fraction of the pixels lie) and
// stretches the channel linearly from there to 1. Each result depends on one channel value only, so both
// go through three 65536-entry 16-bit tables, and the blend of the result over the source is done in the
// same pass from the table entries (the result blend of the family, without a work image).
#include <cstring>

#include "engine/core/mathutil.h"
#include "engine/core/params.h"
#include "engine/core/progress.h"
#include "engine/ops/colour/drivers.h"
#include "engine/ops/frame/opframe.h"

namespace rgbtransform {

// Map of one channel: (v * MP_INV65535 - offset) * scale clamped to 0..1, raised to the exponent.
struct ChannelMap {
    float offset = 0.0f;
    float scale = 1.0f;
    float exponent = 1.0f;
};

struct State : MP_ChannelLUTState {
    ChannelMap map[3];
    unsigned short* tables = nullptr;  // red, green, blue tables one after another, being filled
    uint32_t* histograms = nullptr;  // per band: red, green and blue counts of 65536 levels each
};

constexpr size_t kHistogramLength = 3 * static_cast<size_t>(MP_TABLE_SIZE);

void tableBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    for (int c = 0; c < 3; ++c) {
        const ChannelMap m = s.map[c];
        unsigned short* lut = s.tables + static_cast<size_t>(c) * MP_TABLE_SIZE;
        if (m.exponent == 1.0f) {
            for (int i = t.first_row; i < t.end_row; ++i)
                lut[i] = MP_FrameTo16(MP_clamp((static_cast<float>(i) * MP_INV65535 - m.offset) * m.scale, 0.0f, 1.0f));
        } else {
            for (int i = t.first_row; i < t.end_row; ++i)
                lut[i] = MP_FrameTo16(
                    MP_pow(MP_clamp((static_cast<float>(i) * MP_INV65535 - m.offset) * m.scale, 0.0f, 1.0f), m.exponent));
        }
    }
}

// Counts of the three channels over the band's rows into the band's own histograms.
void histogramBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    uint32_t* h = s.histograms + kHistogramLength * t.band_index;
    std::memset(h, 0, kHistogramLength * sizeof(uint32_t));
    uint32_t* hr = h;
    uint32_t* hg = h + MP_TABLE_SIZE;
    uint32_t* hb = h + 2 * MP_TABLE_SIZE;
    const size_t rowLength = static_cast<size_t>(s.width) * 3;
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* in = s.source + rowLength * y;
        for (size_t i = 0; i < rowLength; i += 3) {
            ++hr[in[i]];
            ++hg[in[i + 1]];
            ++hb[in[i + 2]];
        }
    }
}

// Black point of one channel from the counts of every band: the running sum H[k] of the counts, and
// l = k / 65535 for the last k with H[k] / pixels <= spread (0 when already level 0 holds more).
float histogramBlackPoint(const uint32_t* histograms, int bands, int channel, float inversePixels, float spread)
{
    float black = 0.0f;
    uint64_t sum = 0;
    for (int k = 0; k < MP_TABLE_SIZE; ++k) {
        for (int b = 0; b < bands; ++b)
            sum += histograms[kHistogramLength * b + static_cast<size_t>(channel) * MP_TABLE_SIZE + k];
        if (static_cast<float>(sum) * inversePixels <= spread)
            black = static_cast<float>(k) / 65535.0f;
    }
    return black;
}

// Runs the tables and the apply pass (plain or blending) of either operator; MP_SUCCESS or MP_CANCELLED.
int apply(State& s, int height, int reportEvery)
{
    MP_FrameRunValueBands(tableBand, MP_FrameTask(s), MP_FrameValueSlicesCapped());
    return MP_FrameRunPasses(s.blend ? MP_FrameChannelLUT16BlendBand : MP_FrameChannelLUT16Band, MP_FrameTask(s),
                             height, reportEvery);
}

unsigned short* tables()
{
    static thread_local MP_FrameBlock block;
    return static_cast<unsigned short*>(block.get(3 * MP_TABLE_SIZE * sizeof(unsigned short)));
}

void useTables(State& s, unsigned short* lut)
{
    s.tables = lut;
    for (int c = 0; c < 3; ++c)
        s.lut[c] = lut + c * MP_TABLE_SIZE;
}

}  // namespace rgbtransform

int MP_calcPixelRGBTransform(int width, int height, unsigned short* source, unsigned short* destination,
                             int sourceBpp, int destinationBpp, MP_Params* params)
{
    unsigned short* lut = rgbtransform::tables();
    if (!lut) {
        MP_FrameReportDone();
        return MP_OUTOFMEMORY;
    }
    rgbtransform::State s;
    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FrameSetImages(s, width, height, source, destination, params);
    rgbtransform::useTables(s, lut);
    for (int c = 0; c < 3; ++c) {
        // Black candidate 0..0.999, white 0.001..1 (a black above the white sits just below it), and the
        // exponent 1.99 (slider 0) .. 1 (0.5) .. 0.01 (slider 1).
        const float black = params->p[3 * c][0] * 0.999f;
        const float white = params->p[3 * c + 2][0] * 0.999f + 0.001f;
        const float u = (1.0f - params->p[3 * c + 1][0]) * 2.0f - 1.0f;
        const float b = black > white ? white - 0.001f : black;
        // The black point enters scaled by 0.975, so the range white - 0.975 b stays at least 0.025 white.
        s.map[c].offset = 0.975f * b;
        s.map[c].scale = 1.0f / (white - 0.975f * b);
        s.map[c].exponent = 1.0f + 0.99f * MP_sign(u) * MP_pow(MP_fabs(u), 1.5f);
    }
    if (const int r = rgbtransform::apply(s, height, 8); r != MP_SUCCESS)
        return r;
    MP_FrameReportDone();
    return MP_SUCCESS;
}

int MP_calcPixelWeighedRGB(int width, int height, unsigned short* source, unsigned short* destination,
                           int sourceBpp, int destinationBpp, MP_Params* params)
{
    if (MP_FramePixels(width, height) == 0)
        return MP_SUCCESS;
    unsigned short* lut = rgbtransform::tables();
    // With at least as many rows as bands every band gets rows and clears its own counts.
    const int bands = MP_max(1, MP_min(MP_min(16, MP_FrameBandCount()), height));
    static thread_local MP_FrameBlock histogramBlock;
    auto* histograms = static_cast<uint32_t*>(
        histogramBlock.get(static_cast<uint64_t>(bands) * rgbtransform::kHistogramLength * sizeof(uint32_t)));
    if (!lut || !histograms)
        return MP_OUTOFMEMORY;

    rgbtransform::State s;
    MP_FrameSetImages(s, width, height, source, destination, params);
    rgbtransform::useTables(s, lut);
    s.histograms = histograms;
    MP_FrameRunRows(rgbtransform::histogramBand, MP_FrameTask(s), height, bands);
    const float inversePixels = 1.0f / (static_cast<float>(width) * static_cast<float>(height));
    for (int c = 0; c < 3; ++c) {
        // Spread 0.0001 .. 0.2501: the fraction of the pixels allowed at or below the black point.
        const float spread = MP_pow(params->p[c][0], 1.5f) * 0.25f + 0.0001f;
        const float black = rgbtransform::histogramBlackPoint(histograms, bands, c, inversePixels, spread);
        s.map[c].offset = black;
        s.map[c].scale = 1.0f - black > 0.0f ? 1.0f / (1.0f - black) : 1.0f;
        s.map[c].exponent = 1.0f;
    }
    MP_ReportProgress(0.5f);
    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    if (const int r = rgbtransform::apply(s, height, 0); r != MP_SUCCESS)
        return r;
    MP_FrameReportDone();
    return MP_SUCCESS;
}
