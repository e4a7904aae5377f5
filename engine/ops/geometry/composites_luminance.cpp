// Brightness and softness looks made of other operators. FlattenLuminance lowers the colour intensity and
// softens the details, then takes that picture, re-brightened by a power, only in flat areas (a 7 x 7
// measure of busyness, blurred) whose grey level lies near the base colour's luminance. VelvetGaussSmooth
// blurs widely (three two-pass box blurs), enlarges the blur by up to 10 % about a chosen point, stretches
// its contrast and lays it over the source by the velvet layer method. Each runs on a private copy of its
// record into its temporary image and blends that over the source through its own layer control and
// shapes; a step that fails ends it with that step's code and the destination untouched.
//
// FlattenLuminance: p[0] strength, p[1] smoothing, p[2] brightness, p[3] base colour (elements 2..4);
// layer 4, shapes 5. VelvetGaussSmooth: p[0] intensity, p[1] radius, p[2] zoom, p[3] contrast, p[4]
// direction (position, elements 0 and 1); layer 5, shapes 6.

#include <cmath>
#include <cstdint>
#include <memory>

#include "engine/core/boxblur.h"
#include "engine/core/buffers.h"
#include "engine/core/codes.h"
#include "engine/core/mathutil.h"
#include "engine/core/params.h"
#include "engine/core/settings/calc.h"
#include "engine/ops/colour/drivers.h"
#include "engine/ops/geometry/composite.h"
#include "engine/ops/geometry/drivers.h"
#include "engine/ops/geometry/frame.h"
#include "engine/ops/smooth/velvet_bands.h"

int MP_calcPixelFlattenLuminance(int width, int height, unsigned short* source, unsigned short* destination, int,
                                 int, MP_Params* params)
{
    int code;
    unsigned short* image;
    static thread_local MP_FrameBlock imageBlock, planeBlock;
    if (MP_CompositeStart(imageBlock, width, height, &image, &code))
        return code;
    // The flatness plane, then the grey plane.
    const uint64_t pixels = MP_FramePixels(width, height);
    auto* flatness = static_cast<unsigned short*>(planeBlock.get(pixels * 4));
    if (!flatness)
        return MP_OUTOFMEMORY;
    unsigned short* grey = flatness + pixels;
    const float s = geoframe::unit(params->p[0][0]), g = geoframe::unit(params->p[1][0]);
    const float h = geoframe::unit(params->p[2][0]);
    const float base = params->lumr * geoframe::unit(params->p[3][2]) + params->lumg * geoframe::unit(params->p[3][3]) +
                       params->lumb * geoframe::unit(params->p[3][4]);

    auto copy = std::make_unique<MP_Params>(*params);
    {
        MP_CompositeProgressShares shares(2);
        copy->p[0][0] = 0.25f - 0.25f * s;
        MP_CompositeSetCurve(*copy, 1, MP_CompositeFlatCurve);
        MP_CompositeNeutralise(*copy, 2, 3);
        if ((code = MP_CompositeStep("MP_calcPixelColorIntensity", width, height, source, image, copy.get())) !=
            MP_SUCCESS)
            return code;
        shares.next();
        copy->p[0][0] = g;
        copy->p[1][0] = 0.0f;
        MP_CompositeSetCurve(*copy, 2, MP_CompositeFlatCurve);
        MP_CompositeNeutralise(*copy, 3, 4);
        if ((code = MP_CompositeStep("MP_calcPixelSoftDetail", width, height, image, image, copy.get())) != MP_SUCCESS)
            return code;
        shares.next();
    }

    MP_CompositeBandState bands;
    MP_FrameSetImages(bands, width, height, source, flatness, params);
    bands.luminancePlane = grey;
    if ((code = MP_FrameRunPasses(MP_FlattenLuminanceFlatnessBand, MP_FrameTask(bands), height, 0)) != MP_SUCCESS)
        return code;
    if (MP_MT_BoxBlurUShort(2, 2, width, height, flatness, flatness, 2, 2) != 0)
        return MP_UI_GetCancelCalculation() ? MP_CANCELLED : MP_OUTOFMEMORY;
    MP_FlattenLuminanceWeightTable(base, s, g);
    MP_FrameSetImages(bands, width, height, source, image, params);
    bands.table = flatness;
    bands.exponent = (1.0f - h) * 1.9f + 0.05f;
    if ((code = MP_FrameRunPasses(MP_FlattenLuminanceApplyBand, MP_FrameTask(bands), height, 0)) != MP_SUCCESS)
        return code;

    return MP_CompositeEnd(__func__, width, height, source, destination, params, image, MP_BlendBandC5);
}

// The blur radius of VelvetGaussSmooth: trunc(min(width, height) * (0.25 radius + 0.05)^1.3 * 0.48).
int MP_VelvetGaussSmoothRadius(int width, int height, float radius)
{
    const float r = static_cast<float>(MP_min(width, height)) *
                    std::pow(0.25f * geoframe::unit(radius) + 0.05f, 1.3f) * 0.48f;
    return static_cast<int>(r);
}

int MP_calcPixelVelvetGaussSmooth(int width, int height, unsigned short* source, unsigned short* destination, int,
                                  int, MP_Params* params)
{
    int code;
    unsigned short* image;
    static thread_local MP_FrameBlock imageBlock;
    if (MP_CompositeStart(imageBlock, width, height, &image, &code))
        return code;
    // The blurs' work image: the engine's scratch buffer, which the chained steps take over after them.
    auto* work = static_cast<unsigned short*>(MP_GetBuffer(MP_FramePixels(width, height) * 6));
    if (!work)
        return MP_OUTOFMEMORY;
    const float intensity = geoframe::unit(params->p[0][0]), zoom = geoframe::unit(params->p[2][0]);
    const float contrast = geoframe::unit(params->p[3][0]);
    const int radius = MP_VelvetGaussSmoothRadius(width, height, params->p[1][0]);

    auto copy = std::make_unique<MP_Params>(*params);
    {
        MP_CompositeProgressShares shares(5);
        for (int pass = 0; pass < 3; ++pass) {
            if (MP_MT_BoxBlurRGB48Buf(radius, 2, width, height, pass == 0 ? source : image, image, 6, 6, work) != 0)
                return MP_UI_GetCancelCalculation() ? MP_CANCELLED : MP_OUTOFMEMORY;
            shares.next();
        }
        // Enlarged by up to 10 % about the chosen point.
        const float centre[2] = {geoframe::unit(params->p[4][0]), geoframe::unit(params->p[4][1])};
        copy->p[0][0] = 0.5f;
        copy->p[1][0] = 0.5f;
        copy->p[2][0] = 0.1f * zoom + 0.001f;
        copy->p[3][0] = centre[0];
        copy->p[3][1] = centre[1];
        MP_CompositeNeutralise(*copy, 4, 5);
        if ((code = MP_CompositeStep("MP_calcPixelRotate", width, height, image, image, copy.get())) != MP_SUCCESS)
            return code;
        shares.next();
        // The contrast stretch, mixed with its input by the contrast itself.
        copy->p[0][0] = contrast;
        copy->p[1][0] = 0.0f;
        copy->p[1][1] = 100.0f * contrast;
        MP_CompositeNeutralise(*copy, -1, 2);
        if ((code = MP_CompositeStep("MP_calcPixelWeighedBW", width, height, image, image, copy.get())) != MP_SUCCESS)
            return code;
        shares.next();
    }

    MP_VelvetBandState state;
    MP_FrameSetImages(state, width, height, source, image, params);
    state.effect = image;
    state.output = image;
    state.intensity = intensity;
    if ((code = MP_FrameRunPasses(MP_calcVelvetBlendBand, MP_FrameTask(state), height, 0)) != MP_SUCCESS)
        return code;
    if (MP_FramePrepareBlend(state, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FrameSetImages(state, width, height, source, destination, params);
    return MP_CompositeFinish(state, source, destination, image, MP_calcVelvetFinishBand);
}
