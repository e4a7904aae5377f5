// Brightness composites built on the gradation curve. HistogramEqualize measures the luminance
// distribution on a sparse grid and hands the gradation operator a curve that moves the levels 0.2, 0.4,
// 0.6 and 0.8 toward their place in the distribution; DoubleDynamicLuminance runs an S-curve of the
// dynamic brightness twice and stretches the result between its black and white points.
//
// HistogramEqualize: p[0] strength; layer control 1, shapes 2 (the gradation operator applies them, its
// block layout being the same). DoubleDynamicLuminance: p[0] intensity (0.5 neutral), p[1] compression;
// layer control 2, shapes 3.

#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>

#include "engine/core/codes.h"
#include "engine/core/mathutil.h"
#include "engine/core/params.h"
#include "engine/ops/geometry/composite.h"
#include "engine/ops/geometry/drivers.h"
#include "engine/ops/geometry/frame.h"
#include "engine/ops/tone/drivers.h"

namespace equalize {

constexpr int kBins = 16384;
constexpr int kStep = 7;  // every 7th pixel of every 7th row

// Cumulative share c(j) of the bins 10..j among the bins 10..16374: the darkest and brightest ten bins
// hold clipped black and white and do not count.
struct Distribution {
    double cumulative[kBins] = {};
    double share(int j) const { return cumulative[j] / MP_max(0.001, cumulative[kBins - 10]); }
};

void measure(Distribution& d, int width, int height, const unsigned short* source, const MP_Params* params)
{
    // Weights of 16383 held to 0..16383 each, so a weighted sum stays inside 32 unsigned bits; a sum of
    // weights above 1 is held to the last bin.
    const unsigned wr = static_cast<unsigned>(geoframe::unit(params->lumr) * 16383.0f);
    const unsigned wg = static_cast<unsigned>(geoframe::unit(params->lumg) * 16383.0f);
    const unsigned wb = static_cast<unsigned>(geoframe::unit(params->lumb) * 16383.0f);
    static thread_local uint32_t bins[kBins];
    std::memset(bins, 0, sizeof bins);
    for (int y = 0; y < height; y += kStep) {
        const unsigned short* row = source + static_cast<size_t>(y) * static_cast<size_t>(width) * 3;
        for (int x = 0; x < width; x += kStep) {
            const unsigned short* p = row + static_cast<size_t>(x) * 3;
            const unsigned bin = (wg * p[1] + wb * p[2] + wr * p[0]) >> 16;
            ++bins[bin < kBins ? bin : kBins - 1];
        }
    }
    double sum = 0.0;
    for (int j = 0; j < kBins; ++j) {
        if (j >= 10)
            sum += bins[j];
        d.cumulative[j] = sum;
    }
}

}  // namespace equalize

int MP_calcPixelHistogramEqualize(int width, int height, unsigned short* source, unsigned short* destination, int,
                                  int, MP_Params* params)
{
    int code;
    if (MP_FrameSizeDone(MP_FramePixels(width, height), &code))
        return code;
    const float s = geoframe::unit(params->p[0][0]);
    auto distribution = std::make_unique<equalize::Distribution>();
    equalize::measure(*distribution, width, height, source, params);
    // The level x moves toward its share c of the distribution by weight * s, held to 0.01..0.99.
    const auto level = [&](float x, int bin, float weight) {
        const float c = static_cast<float>(distribution->share(bin));
        return MP_clamp(x - (x - c) * weight * s, 0.01f, 0.99f);
    };
    // The curve goes into a private copy: the caller's block 0 keeps its strength for the next run.
    auto copy = std::make_unique<MP_Params>(*params);
    const float knots[12] = {0.0f, 0.0f, 0.2f, level(0.2f, 3276, 0.35f), 0.4f, level(0.4f, 6553, 0.7f),
                             0.6f, level(0.6f, 9830, 0.7f), 0.8f, level(0.8f, 13107, 0.35f), 1.0f, 1.0f};
    std::memcpy(copy->p[0], knots, sizeof knots);
    copy->p[1][0] = std::trunc(copy->p[1][0]);
    return MP_CompositeStep("MP_calcPixelGradationLagrange", width, height, source, destination, copy.get());
}

int MP_calcPixelDoubleDynamicLuminance(int width, int height, unsigned short* source, unsigned short* destination,
                                       int, int, MP_Params* params)
{
    int code;
    if (MP_FrameSizeDone(MP_FramePixels(width, height), &code))
        return code;
    static thread_local MP_FrameBlock imageBlock;
    unsigned short* image = MP_CompositeImage(imageBlock, width, height);
    if (!image)
        return MP_OUTOFMEMORY;
    // S-curve of intensity I and compression K: h = 2 (I - 0.5) bends it up or down, k = 2 |I - 0.5| K
    // steepens the middle; I = 0.5 is the identity.
    const float i = geoframe::unit(params->p[0][0]), kc = geoframe::unit(params->p[1][0]);
    const float h = 2.0f * (i - 0.5f), k = 2.0f * std::fabs(i - 0.5f) * kc;
    const float up[4] = {0.16f, 0.21f, 0.19f, 0.14f}, down[4] = {0.15f, 0.24f, 0.26f, 0.19f};
    const float* a = h >= 0.0f ? up : down;
    const float knots[12] = {0.0f, 0.0f, 0.2f, 0.2f + 0.16f * k + a[0] * h, 0.4f, 0.4f + 0.08f * k + a[1] * h,
                             0.6f, 0.6f - 0.08f * k + a[2] * h, 0.8f, 0.8f - 0.16f * k + a[3] * h, 1.0f, 1.0f};
    auto copy = std::make_unique<MP_Params>();
    // Each step gets a fresh copy of the record with its own controls and neutral layer and shapes.
    const auto fresh = [&]() {
        *copy = *params;
        MP_CompositeNeutralise(*copy, 1, 2);
        return copy.get();
    };
    std::memcpy(fresh()->p[0], knots, sizeof knots);
    if ((code = MP_CompositeStep("MP_calcPixelGradationLagrange", width, height, source, image, copy.get())) !=
        MP_SUCCESS)
        return code;
    std::memcpy(fresh()->p[0], knots, sizeof knots);
    if ((code = MP_CompositeStep("MP_calcPixelGradationLagrange", width, height, image, image, copy.get())) !=
        MP_SUCCESS)
        return code;
    MP_BandState s;
    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FrameSetImages(s, width, height, source, destination, params);
    fresh()->p[0][0] = 0.0f;  // spread 0: the identity stretch
    if (!s.blend)
        return MP_CompositeStep("MP_calcPixelWeighedBW", width, height, image, destination, copy.get());
    if ((code = MP_CompositeStep("MP_calcPixelWeighedBW", width, height, image, image, copy.get())) != MP_SUCCESS)
        return code;
    return MP_CompositeFinish(s, source, destination, image, MP_DynamicLuminanceBlendBand);
}
