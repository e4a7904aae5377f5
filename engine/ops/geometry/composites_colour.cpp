// Colour looks made of other operators: the polarising filter (local and soft contrast, a highlight
// correction and colouring, a darkening curve, then an automatic black and white point), the tone
// calibration (a curve per channel and one for luminance that lift or lower the levels around a reference
// colour, optionally drawn into the picture) and the automatic RGB transformation (black and white points
// from the histogram, then gammas found by halving steps so that each channel's median meets a target).
// Each runs its steps on a private copy of its record into its temporary image and blends that over the
// source through its own layer control and shapes; a step that fails ends it with that step's code and
// the destination untouched.
//
// Polfilter: p[0] details, p[1] highlights, p[2] colour; layer 3, shapes 4. ToneCalibrate: p[0..2] red,
// green, blue direction, p[3] luminance direction, p[4] spread, p[5] display, p[6] reference colour
// (elements 2..4); layer 7, shapes 8. AutoRGBTransform: p[0] target brightness, p[1] iterations; layer 2,
// shapes 3.

#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>

#include "engine/core/codes.h"
#include "engine/core/curves.h"
#include "engine/core/mathutil.h"
#include "engine/core/params.h"
#include "engine/core/progress.h"
#include "engine/core/services/stats.h"
#include "engine/core/tasks.h"
#include "engine/ops/colour/drivers.h"
#include "engine/ops/geometry/composite.h"
#include "engine/ops/geometry/drivers.h"
#include "engine/ops/geometry/frame.h"
#include "engine/ops/tone/drivers.h"

namespace colourcomposites {

// The masking curve of the polarising filter's two contrast steps: full effect in the middle tones,
// none at black and white.
constexpr float kMiddleTones[12] = {0.0f, 0.0f, 0.2f, 0.8f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 0.8f, 1.0f, 0.0f};

}  // namespace colourcomposites

int MP_calcPixelPolfilter(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                          MP_Params* params)
{
    int code;
    unsigned short* image;
    static thread_local MP_FrameBlock imageBlock;
    if (MP_CompositeStart(imageBlock, width, height, &image, &code))
        return code;
    const float d = geoframe::unit(params->p[0][0]), l = geoframe::unit(params->p[1][0]);
    const float f = geoframe::unit(params->p[2][0]);
    // The copy keeps the footprint the run-kernel operation made for this composite's radius.
    auto copy = std::make_unique<MP_Params>(*params);

    copy->p[0][0] = 1.0f;
    copy->p[1][0] = 0.75f * d + 0.25f;
    MP_CompositeSetCurve(*copy, 2, colourcomposites::kMiddleTones);
    MP_CompositeNeutralise(*copy, 3, 4);
    if ((code = MP_CompositeStep("MP_calcPixelLocalContrast", width, height, source, image, copy.get())) !=
        MP_SUCCESS)
        return code;

    copy->p[0][0] = 1.0f;
    copy->p[1][0] = 0.5f - 0.15f * d;
    MP_CompositeSetCurve(*copy, 2, colourcomposites::kMiddleTones);
    MP_CompositeNeutralise(*copy, 3, 4);
    if ((code = MP_CompositeStep("MP_calcPixelSoftContrast", width, height, image, image, copy.get())) != MP_SUCCESS)
        return code;

    const float lightShadow[4] = {1.0f, 0.0f, l, 0.5f};
    for (int b = 0; b < 4; ++b)
        copy->p[b][0] = lightShadow[b];
    MP_CompositeNeutralise(*copy, 4, 5);
    if ((code = MP_CompositeStep("MP_calcPixelLightShadow", width, height, image, image, copy.get())) != MP_SUCCESS)
        return code;

    copy->p[0][0] = f;
    copy->p[1][0] = 0.5f;
    MP_CompositeNeutralise(*copy, 2, 3);
    if ((code = MP_CompositeStep("MP_calcPixelColorLightShadow", width, height, image, image, copy.get())) !=
        MP_SUCCESS)
        return code;

    // Darker by 40 % at full highlights up to 0.8, then steeply up to white.
    const float k = 1.0f - 0.4f * l;
    MP_CompositeSetCurve(*copy, 0, {0.0f, 0.0f, 0.2f, 0.2f * k, 0.4f, 0.4f * k, 0.6f, 0.6f * k, 0.8f, 0.8f * k,
                                    1.0f, 1.0f});
    MP_CompositeNeutralise(*copy, 1, 2);
    if ((code = MP_CompositeStep("MP_calcPixelGradationLagrange", width, height, image, image, copy.get())) !=
        MP_SUCCESS)
        return code;

    MP_BandState state;
    if (MP_FramePrepareBlend(state, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FrameSetImages(state, width, height, source, destination, params);
    // The automatic black and white point stretches the measured luminance range to the full range.
    MP_CompositeNeutralise(*copy, 0, 1);
    MP_MT_GetLuminanceMinMax(static_cast<float>(width), static_cast<float>(height), image, &copy->lummin,
                             &copy->lummax);
    if (!state.blend)
        return MP_CompositeStep("MP_calcPixelautomaticbwpoint", width, height, image, destination, copy.get());
    if ((code = MP_CompositeStep("MP_calcPixelautomaticbwpoint", width, height, image, image, copy.get())) !=
        MP_SUCCESS)
        return code;
    return MP_CompositeFinish(state, source, destination, image, MP_RGBTransformBlendBand);
}

namespace colourcomposites {

// The calibration curve of reference level a and direction d (-1..1) with spread g: knots at 0, 0.54 a,
// 0.9 a, a + 0.1 (1 - a), a + 0.46 (1 - a) and 1. The inner knots move by k = g d h (the outer two) and
// 0.5 d h (the two next to a), h = a upward and 1 - a downward (1 at a = 0.5 or d = 0): up toward 1 as
// y = x (1 - k) + k, down toward 0 as y = x (1 + k).
void calibrationCurve(float a, float d, float g, float (&knots)[12])
{
    const float x[6] = {0.0f, 0.54f * a, 0.9f * a, a + 0.1f * (1.0f - a), a + 0.46f * (1.0f - a), 1.0f};
    const float h = (a == 0.5f || d == 0.0f) ? 1.0f : (d > 0.0f ? a : 1.0f - a);
    const float amount[6] = {0.0f, g * d * h, 0.5f * d * h, 0.5f * d * h, g * d * h, 0.0f};
    for (int i = 0; i < 6; ++i) {
        knots[2 * i] = x[i];
        knots[2 * i + 1] = d >= 0.0f ? x[i] * (1.0f - amount[i]) + amount[i] : x[i] * (1.0f + amount[i]);
    }
    knots[1] = 0.0f;
    knots[11] = 1.0f;
}

// Draws a curve table (65536 values 0..1) as small crosses of grey into the channels of `mask` (bit 0
// red, 1 green, 2 blue): at column trunc(width i / 65536) and row height - trunc(height v) - 1, both kept
// one pixel inside the image so that every cross lies whole within it. Images under 3 x 3 have no inside.
void drawCurve(unsigned short* image, int width, int height, const float* table, int mask)
{
    if (width < 3 || height < 3)
        return;
    const size_t w = static_cast<size_t>(width);
    for (int i = 0; i < 65536; ++i) {
        const int x = MP_clampInt(static_cast<int>(static_cast<int64_t>(width) * i / 65536), 1, width - 2);
        const float v = geoframe::unit(table[i]);
        const int y = MP_clampInt(height - static_cast<int>(static_cast<float>(height) * v) - 1, 1, height - 2);
        const auto grey = static_cast<unsigned short>((static_cast<float>(i) / 65536.0f * 0.5f + 0.5f) * 65535.0f);
        const int points[5][2] = {{x, y}, {x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
        for (const auto& p : points) {
            unsigned short* pixel = image + 3 * (static_cast<size_t>(p[1]) * w + static_cast<size_t>(p[0]));
            for (int c = 0; c < 3; ++c)
                if (mask & (1 << c))
                    pixel[c] = grey;
        }
    }
}

}  // namespace colourcomposites

int MP_calcPixelToneCalibrate(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                              MP_Params* params)
{
    using namespace colourcomposites;
    int code;
    unsigned short* image;
    static thread_local MP_FrameBlock imageBlock, curveBlock;
    float* tables = nullptr;
    if (!MP_CompositeStart(imageBlock, width, height, &image, &code) &&
        !(tables = static_cast<float*>(curveBlock.get(uint64_t{4} * 65536 * sizeof(float)))))
        code = MP_OUTOFMEMORY;
    if (!tables) {
        if (code != MP_SUCCESS)
            MP_ReportProgress(1.0f);
        return code;
    }
    float a[4], d[4];
    for (int c = 0; c < 3; ++c) {
        a[c] = MP_clamp(params->p[6][2 + c], 0.01f, 0.99f);
        if (!(a[c] == a[c]))
            a[c] = 0.5f;
        d[c] = 2.0f * geoframe::unit(params->p[c][0]) - 1.0f;
    }
    a[3] = (a[0] + a[1] + a[2]) / 3.0f;
    d[3] = 2.0f * geoframe::unit(params->p[3][0]) - 1.0f;
    const float g = 0.05f + 0.2f * geoframe::unit(params->p[4][0]);
    float curves[4][12];
    for (int c = 0; c < 4; ++c)
        calibrationCurve(a[c], d[c], g, curves[c]);

    auto copy = std::make_unique<MP_Params>(*params);
    std::memset(copy->p, 0, sizeof copy->p);
    for (int c = 0; c < 3; ++c)
        MP_CompositeSetCurve(*copy, c, curves[c]);
    MP_CompositeNeutralise(*copy, 3, 4);
    if ((code = MP_CompositeStep("MP_calcPixelColorGradation", width, height, source, image, copy.get())) !=
        MP_SUCCESS)
        return code;
    std::memset(copy->p, 0, sizeof copy->p);
    MP_CompositeSetCurve(*copy, 0, curves[3]);
    MP_CompositeNeutralise(*copy, 1, 2);
    if ((code = MP_CompositeStep("MP_calcPixelGradationLagrange", width, height, image, image, copy.get())) !=
        MP_SUCCESS)
        return code;

    if (params->p[5][0] >= 0.5f) {
        const int masks[4] = {1, 2, 4, 7};  // red, green, blue, and luminance into all three
        for (int c = 0; c < 4; ++c) {
            float* table = tables + static_cast<size_t>(c) * 65536;
            const float* k = curves[c];
            MP_cubicSplineFromCoefficients(0, 65536, table, k[0], k[2], k[4], k[6], k[8], k[10], k[1], k[3], k[5],
                                           k[7], k[9], k[11]);
            drawCurve(image, width, height, table, masks[c]);
        }
    }
    MP_ReportProgress(0.9f);

    code = MP_CompositeEnd(__func__, width, height, source, destination, params, image, MP_BlendBandC8);
    MP_ReportProgress(1.0f);
    return code;
}

namespace colourcomposites {

constexpr int kLevels = 65536;
constexpr int kCountBands = 8;  // row bands of a count, each with its own three tables
constexpr int kRampSide = 256;  // the ramp image holds every level once: kRampSide x kRampSide pixels

// The first level whose cumulative count reaches n; kLevels when none does.
int firstReaching(const uint32_t* cumulative, uint64_t n)
{
    for (int i = 0; i < kLevels; ++i)
        if (cumulative[i] >= n)
            return i;
    return kLevels;
}

// Red, green and blue counts of every `step`-th pixel of every `step`-th row, counted in row bands into
// tables of their own and then added up in the first band's tables (made cumulative when asked).
struct ChannelCounts : MP_BandState {
    uint32_t count[kCountBands][3][kLevels];
    uint32_t sampled[3][kLevels];  // the source's counts of every second pixel of every second row
    uint32_t mapped[3][kLevels];   // those counts carried through a render's level tables, cumulative
    int step = 1;

    void measure(const unsigned short* image, int imageWidth, int imageHeight, int every, bool cumulative)
    {
        source = image;
        width = imageWidth;
        height = imageHeight;
        step = every;
        const int bands = MP_max(1, MP_min(kCountBands, imageHeight));
        MP_MT_RunBands(countBand, MP_FrameTask(*this), imageHeight, bands);
        for (int b = 1; b < bands; ++b)
            for (int c = 0; c < 3; ++c)
                for (int i = 0; i < kLevels; ++i)
                    count[0][c][i] += count[b][c][i];
        if (cumulative)
            for (auto& c : count[0])
                for (int i = 1; i < kLevels; ++i)
                    c[i] += c[i - 1];
    }
    int level(int channel, uint64_t n) const { return firstReaching(count[0][channel], n); }

    // The sampled counts of the image a render maps the source to, made cumulative: each level v of
    // channel c becomes the level the render gives it, read from the render of the ramp (pixel v holds
    // level v in every channel). A render maps every channel sample by its level alone, so this counts
    // exactly what a count of the rendered image's every second pixel of every second row would.
    void mapSampled(const unsigned short* rampRendered)
    {
        std::memset(mapped, 0, sizeof mapped);
        for (int c = 0; c < 3; ++c) {
            uint32_t* out = mapped[c];
            const uint32_t* in = sampled[c];
            for (int v = 0; v < kLevels; ++v)
                out[rampRendered[3 * v + c]] += in[v];
            for (int i = 1; i < kLevels; ++i)
                out[i] += out[i - 1];
        }
    }

    static void countBand(TaskFuncParams t)
    {
        auto& s = *static_cast<ChannelCounts*>(static_cast<MP_BandState*>(t.shared));
        auto& own = s.count[t.band_index];
        std::memset(own, 0, sizeof own);
        const int step = s.step;
        const int first = (t.first_row + step - 1) / step * step;
        for (int y = first; y < t.end_row; y += step) {
            const unsigned short* row = s.source + static_cast<size_t>(y) * static_cast<size_t>(s.width) * 3;
            for (int x = 0; x < s.width; x += step) {
                const unsigned short* p = row + static_cast<size_t>(x) * 3;
                ++own[0][p[0]], ++own[1][p[1]], ++own[2][p[2]];
            }
        }
    }
};

}  // namespace colourcomposites

int MP_calcPixelAutoRGBTransform(int width, int height, unsigned short* source, unsigned short* destination, int,
                                 int, MP_Params* params)
{
    using namespace colourcomposites;
    int code;
    unsigned short* image;
    static thread_local MP_FrameBlock imageBlock, countBlock, rampBlock;
    if (MP_CompositeStart(imageBlock, width, height, &image, &code))
        return code;
    void* countMemory = countBlock.get(sizeof(ChannelCounts));
    auto* ramp = static_cast<unsigned short*>(rampBlock.get(uint64_t{2} * 3 * kLevels * sizeof(unsigned short)));
    if (!countMemory || !ramp)
        return MP_OUTOFMEMORY;
    auto* counts = new (countMemory) ChannelCounts;  // its tables are cleared band by band when counted
    const int iterations = 5 + static_cast<int>(6.0f * geoframe::unit(params->p[1][0]));
    const int target = static_cast<int>(geoframe::unit(params->p[0][0]) * 65536.0f);

    // Black point: the level below which 0.25 % of the pixels lie; white point: below which 99.999 % do.
    counts->measure(source, width, height, 1, true);
    const double pixels = static_cast<double>(width) * static_cast<double>(height);
    const auto blackCount = static_cast<uint64_t>(pixels * 0.0025), whiteCount = static_cast<uint64_t>(pixels * 0.99999);
    float black[3], white[3];
    for (int c = 0; c < 3; ++c) {
        black[c] = static_cast<float>(counts->level(c, blackCount)) / 65535.0f;
        white[c] = static_cast<float>(counts->level(c, whiteCount)) / 65535.0f;
    }
    counts->measure(source, width, height, 2, false);
    std::memcpy(counts->sampled, counts->count[0], sizeof counts->sampled);

    // Each iteration renders with the current gammas, then moves each gamma by the step toward the one
    // that brings the channel's median (of every second pixel of every second row) to the target, and
    // halves the step. The render maps levels one by one, so every iteration but the last renders only the
    // ramp of all levels and carries the source's counts through it; the last renders the image, and its
    // median would move nothing that is used.
    unsigned short* rampRendered = ramp + 3 * kLevels;
    for (int v = 0; v < kLevels; ++v)
        ramp[3 * v] = ramp[3 * v + 1] = ramp[3 * v + 2] = static_cast<unsigned short>(v);
    const uint64_t sampled = static_cast<uint64_t>((width + 1) / 2) * static_cast<uint64_t>((height + 1) / 2);
    float gamma[3] = {0.5f, 0.5f, 0.5f}, step = 0.25f;
    auto copy = std::make_unique<MP_Params>(*params);
    {
        MP_CompositeProgressShares shares(iterations);
        for (int n = 0; n < iterations; ++n) {
            for (int c = 0; c < 3; ++c) {
                copy->p[3 * c][0] = black[c];
                copy->p[3 * c + 1][0] = gamma[c];
                copy->p[3 * c + 2][0] = white[c];
            }
            MP_CompositeNeutralise(*copy, 9, 10);
            if (n + 1 == iterations) {
                MP_BandState state;
                if (MP_FramePrepareBlend(state, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
                    return MP_OUTOFMEMORY;
                // Without a blend the image is the result: the last render goes straight to the destination.
                if (!state.blend)
                    return MP_CompositeStep("MP_calcPixelRGBTransform", width, height, source, destination,
                                            copy.get());
                if ((code = MP_CompositeStep("MP_calcPixelRGBTransform", width, height, source, image,
                                             copy.get())) != MP_SUCCESS)
                    return code;
                break;
            }
            if ((code = MP_CompositeStep("MP_calcPixelRGBTransform", kRampSide, kRampSide, ramp, rampRendered,
                                         copy.get())) != MP_SUCCESS)
                return code;
            counts->mapSampled(rampRendered);
            shares.next();
            for (int c = 0; c < 3; ++c)
                gamma[c] += target < firstReaching(counts->mapped[c], sampled / 2) ? -step : step;
            step *= 0.5f;
        }
    }
    return MP_CompositeEnd(__func__, width, height, source, destination, params, image,
                           MP_DynamicLuminanceBlendBand);
}
