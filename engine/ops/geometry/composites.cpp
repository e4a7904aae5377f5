// Looks made of other operators: fog reduction (a black and white point, a highlight correction and a
// local contrast), pastel colours (a pastel pass and a soft contrast) and the white correction (tint and
// level curves for the whites and the blacks). Each runs its steps on a private copy of its record into
// its temporary image and blends that over the source through its own layer control and shapes; a step
// that fails ends it with that step's code and the destination untouched.
//
// ReduceFog: p[0] strength; layer 1, shapes 2. Pastell: p[0] strength, p[1] detail depth, p[2] detail
// size; layer 3, shapes 4. BWcorrection: p[0] white, p[1..3] cyan, magenta, yellow of the whites, p[4]
// black, p[5..7] cyan, magenta, yellow of the blacks; layer 8, shapes 9.

#include <cmath>
#include <cstring>
#include <memory>

#include "engine/core/codes.h"
#include "engine/core/curves.h"
#include "engine/core/mathutil.h"
#include "engine/core/params.h"
#include "engine/core/progress.h"
#include "engine/ops/colour/drivers.h"
#include "engine/ops/geometry/composite.h"
#include "engine/ops/geometry/drivers.h"
#include "engine/ops/geometry/frame.h"

int MP_calcPixelReduceFog(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                          MP_Params* params)
{
    int code;
    if (MP_FrameSizeDone(MP_FramePixels(width, height), &code))
        return code;
    static thread_local MP_FrameBlock imageBlock;
    unsigned short* image = MP_CompositeImage(imageBlock, width, height);
    if (!image)
        return MP_OUTOFMEMORY;
    const float s = geoframe::unit(params->p[0][0]);
    auto copy = std::make_unique<MP_Params>(*params);
    MP_CompositeProgressShares shares(3);

    // The stretch mixed with its input by sqrt(S).
    copy->p[0][0] = 0.25f * s;
    copy->p[1][0] = 0.0f;
    copy->p[1][1] = 100.0f * std::sqrt(s);
    MP_CompositeNeutralise(*copy, -1, 2);
    if ((code = MP_CompositeStep("MP_calcPixelWeighedBW", width, height, source, image, copy.get())) != MP_SUCCESS)
        return code;
    shares.next();

    const float lightShadow[4] = {1.0f, 0.0f, 0.5f - 0.5f * s, 0.5f};
    for (int b = 0; b < 4; ++b)
        copy->p[b][0] = lightShadow[b];
    MP_CompositeNeutralise(*copy, 4, 5);
    if ((code = MP_CompositeStep("MP_calcPixelLightShadow", width, height, image, image, copy.get())) != MP_SUCCESS)
        return code;
    shares.next();

    if (s >= 0.001f) {
        // The footprint of a radius of 250 pixels at this preview scale (held to the footprint's table).
        const float radius = 250.0f * params->previewscalingfactor * params->unit_kernel_multiplier;
        MP_calcKernelWidths(radius > 0.0f ? static_cast<int>(std::fmin(radius, 500.0f)) : 0, copy.get());
        copy->p[0][0] = 0.5f;
        copy->p[1][0] = 0.5f * s + 0.25f;
        MP_CompositeSetCurve(*copy, 2, {0.0f, 0.0f, 0.2f, 0.5f, 0.4f, 0.8f, 0.6f, 0.8f, 0.8f, 0.5f, 1.0f, 0.0f});
        MP_CompositeNeutralise(*copy, 3, 4);
        if ((code = MP_CompositeStep("MP_calcPixelLocalContrast", width, height, image, image, copy.get())) !=
            MP_SUCCESS)
            return code;
    }
    shares.next();

    MP_BandState state;
    if (MP_FramePrepareBlend(state, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FrameSetImages(state, width, height, source, destination, params);
    return MP_CompositeFinish(state, source, destination, image, MP_WeighedRGBBlendBand);
}

int MP_calcPixelPastell(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                        MP_Params* params)
{
    int code;
    if (MP_FrameSizeDone(MP_FramePixels(width, height), &code))
        return code;
    static thread_local MP_FrameBlock imageBlock;
    unsigned short* image = MP_CompositeImage(imageBlock, width, height);
    if (!image) {
        MP_ReportProgress(1.0f);
        return MP_OUTOFMEMORY;
    }
    const float s = geoframe::unit(params->p[0][0]), depth = geoframe::unit(params->p[1][0]);
    const float size = geoframe::unit(params->p[2][0]);

    MP_CompositeBandState state;
    state.strength = s;
    MP_FrameSetImages(state, width, height, source, image, params);
    if ((code = MP_FrameRunPasses(MP_PastellColorBand, MP_FrameTask(state), height, 0)) != MP_SUCCESS)
        return code;
    MP_ReportProgress(0.4f);

    auto copy = std::make_unique<MP_Params>(*params);
    copy->p[0][0] = 0.95f * size * size + 0.05f;
    copy->p[1][0] = 0.5f - 0.25f * s * (1.4f * depth + 0.1f);
    MP_CompositeSetCurve(*copy, 2, MP_CompositeFlatCurve);
    MP_CompositeNeutralise(*copy, 3, 4);
    if ((code = MP_CompositeStep("MP_calcPixelSoftContrast", width, height, image, image, copy.get())) != MP_SUCCESS)
        return code;
    MP_ReportProgress(0.9f);

    if (MP_FramePrepareBlend(state, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FrameSetImages(state, width, height, source, destination, params);
    code = MP_CompositeFinish(state, source, destination, image, MP_RGBTransformBlendBand);
    MP_ReportProgress(1.0f);
    return code;
}

namespace composites {

// A curve through (0, 0), the four knots x with y = x + amount_i t, and (1, 1).
void liftCurve(MP_Params& copy, int block, const float (&x)[4], const float (&amount)[4], float t)
{
    const float knots[12] = {0.0f, 0.0f, x[0], x[0] + amount[0] * t, x[1], x[1] + amount[1] * t,
                             x[2], x[2] + amount[2] * t, x[3], x[3] + amount[3] * t, 1.0f, 1.0f};
    MP_CompositeSetCurve(copy, block, knots);
}

constexpr float kWhiteX[4] = {0.2f, 0.5f, 0.65f, 0.8f};
constexpr float kWhiteAmount[4] = {0.02f, 0.05f, 0.1f, 0.15f};
constexpr float kBlackX[4] = {0.2f, 0.35f, 0.5f, 0.8f};
constexpr float kBlackAmount[4] = {0.15f, 0.1f, 0.05f, 0.02f};

}  // namespace composites

int MP_calcPixelBWcorrection(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                             MP_Params* params)
{
    using namespace composites;
    int code;
    if (MP_FrameSizeDone(MP_FramePixels(width, height), &code))
        return code;
    static thread_local MP_FrameBlock imageBlock;
    unsigned short* image = MP_CompositeImage(imageBlock, width, height);
    if (!image) {
        MP_ReportProgress(1.0f);
        return MP_OUTOFMEMORY;
    }
    // Amounts -1.1..1.1: the levels rise with their sliders, the tints run the other way.
    const auto level = [&](int block) { return 1.1f * (2.0f * geoframe::unit(params->p[block][0]) - 1.0f); };
    const auto tint = [&](int block) { return 1.1f * (1.0f - 2.0f * geoframe::unit(params->p[block][0])); };
    const float white = level(0), black = level(4);
    const float cw = tint(1), mw = tint(2), yw = tint(3), cb = tint(5), mb = tint(6), yb = tint(7);
    const auto active = [](float v) { return std::fabs(v) > 0.001f; };

    auto copy = std::make_unique<MP_Params>(*params);
    unsigned short* input = source;  // the temporary image once a step has run
    const auto step = [&](const char* kernel) {
        const int result = MP_CompositeStep(kernel, width, height, input, image, copy.get());
        input = image;
        return result;
    };
    const auto clearCopy = [&] { std::memset(copy->p, 0, sizeof copy->p); };
    // Tints of red, green and blue from the cyan, magenta and yellow amounts of one end.
    const auto tints = [&](float c, float m, float y, const float(&x)[4], const float(&amount)[4]) {
        clearCopy();
        liftCurve(*copy, 0, x, amount, (y + m) * 0.5f);
        liftCurve(*copy, 1, x, amount, (y + c) * 0.5f);
        liftCurve(*copy, 2, x, amount, (m + c) * 0.5f);
        MP_CompositeNeutralise(*copy, 3, 4);
        return step("MP_calcPixelColorGradation");
    };
    const auto levels = [&](float t, const float(&x)[4], const float(&amount)[4]) {
        clearCopy();
        liftCurve(*copy, 0, x, amount, t);
        MP_CompositeNeutralise(*copy, 1, 2);
        return step("MP_calcPixelGradationLagrange");
    };
    if (active(cw) || active(mw) || active(yw))
        if ((code = tints(cw, mw, yw, kWhiteX, kWhiteAmount)) != MP_SUCCESS)
            return code;
    MP_ReportProgress(0.3f);
    if (active(white) && (code = levels(white, kWhiteX, kWhiteAmount)) != MP_SUCCESS)
        return code;
    MP_ReportProgress(0.5f);
    if (active(cb) || active(mb) || active(yb))
        if ((code = tints(cb, mb, yb, kBlackX, kBlackAmount)) != MP_SUCCESS)
            return code;
    MP_ReportProgress(0.8f);
    if (active(black) && (code = levels(black, kBlackX, kBlackAmount)) != MP_SUCCESS)
        return code;
    MP_ReportProgress(0.9f);

    MP_BandState state;
    if (MP_FramePrepareBlend(state, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FrameSetImages(state, width, height, source, destination, params);
    // No step ran, in place and without a blend: the destination already holds the result.
    code = input == destination && !state.blend
               ? MP_SUCCESS
               : MP_CompositeFinish(state, source, destination, input, MP_BlendBandC9);
    MP_ReportProgress(1.0f);
    return code;
}
