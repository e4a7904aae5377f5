// Mask operators that need no luminance plane: the geometric masks (a band along a line, a radial and a
// superelliptic vignette), the colour-weight masks (skin, sky, organic green), the two network masks and
// the removal of the mask. The geometric and colour-weight masks fill the current plane in batches of one
// band per worker, about 64 to 128 rows per band on large images.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/codes.h"
#include "engine/core/settings/image.h"
#include "engine/core/tasks.h"
#include "engine/ops/ai/aimasks.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/masks/drivers.h"
#include "engine/ops/masks/grey16.h"
#include "engine/ops/masks/maskop.h"

namespace shapemasks {

enum class Shape { Gradient, Vignette, ExpVignette, Skin, ProtectSkin, Sky, Grass };

struct Shared {
    Shape shape = Shape::Gradient;
    const uint16_t* source = nullptr;
    uint16_t* current = nullptr;
    int width = 0;
    int height = 0;
    // Gradient: first point, direction, squared length, offset k and exponent m.
    float x1 = 0, y1 = 0, dx = 0, dy = 0, n = 1, k = 0, m = 1;
    // Vignettes: centre, distance scale and exponent.
    float cx = 0, cy = 0, scale = 1, exponent = 1;
    // Colour weights: tolerance and the sky's horizon.
    float tolerance = 0, horizon = 1;
};

// Rows in batches of one band per worker: max(1, height / (workers x 64)) batches, each awaited.
void runBatches(MP_TaskFunc worker, Shared& shared, MP_Params* params)
{
    const int workers = MP_UI_GetThreadCount();
    MP_BandPlan plan;
    plan.total = shared.height;
    plan.bands = workers;
    plan.passes = std::max(1, shared.height / (workers * 64));
    MP_MT_Run(worker, MP_MT_Task(&shared, params), plan);
}

void geometryBand(TaskFuncParams t)
{
    const auto& s = *static_cast<const Shared*>(t.shared);
    const size_t w = static_cast<size_t>(s.width);
    const float stepU = 1.0f / static_cast<float>(s.width);
    for (int y = t.first_row; y < t.end_row; ++y) {
        uint16_t* out = s.current + w * y;
        const float v = static_cast<float>(y) / static_cast<float>(s.height);
        switch (s.shape) {
        case Shape::Gradient: {
            // Distance from the line through the two points, u advancing as a running sum along the row.
            const float b = v - s.y1;
            float u = 0.0f;
            for (size_t x = 0; x < w; ++x, u += stepU) {
                const float a = u - s.x1;
                const float t0 = (a * s.dx + b * s.dy) / s.n;
                const float ex = a - t0 * s.dx, ey = b - t0 * s.dy;
                const float d = std::min(1.0f, std::pow(ex * ex + ey * ey, s.m));
                out[x] = MP_FrameTo16(std::max(0.0f, 1.0f - d - s.k) / (1.0f - s.k));
            }
            break;
        }
        case Shape::Vignette: {
            const float fy = (v - s.cy) * s.scale;
            for (size_t x = 0; x < w; ++x) {
                const float fx = (static_cast<float>(x) / static_cast<float>(s.width) - s.cx) * s.scale;
                const float d2 = std::min(1.0f, fx * fx + fy * fy);
                out[x] = static_cast<uint16_t>((1.0f - std::sqrt(d2)) * 65535.0f);
            }
            break;
        }
        default: {  // ExpVignette
            const float py = std::pow(std::fabs((v - s.cy) * s.scale), s.exponent);
            for (size_t x = 0; x < w; ++x) {
                const float fx = (static_cast<float>(x) / static_cast<float>(s.width) - s.cx) * s.scale;
                const float d = std::min(1.0f, std::pow(std::fabs(fx), s.exponent) + py);
                out[x] = static_cast<uint16_t>((1.0f - std::sqrt(d)) * 65535.0f);
            }
            break;
        }
        }
    }
}

void colourWeightBand(TaskFuncParams t)
{
    const auto& s = *static_cast<const Shared*>(t.shared);
    const size_t w = static_cast<size_t>(s.width);
    for (int y = t.first_row; y < t.end_row; ++y) {
        const uint16_t* px = s.source + 3 * w * y;
        uint16_t* out = s.current + w * y;
        float rowFactor = 1.0f;
        if (s.shape == Shape::Sky) {
            // Sky only above the horizon, fading out towards it: 1 - (v / h)^4.
            const float q = static_cast<float>(y) / static_cast<float>(s.height) / s.horizon;
            rowFactor = q < 1.0f ? 1.0f - (q * q) * (q * q) : 0.0f;
        }
        for (size_t x = 0; x < w; ++x) {
            float h, sat, val;
            MP_RGBtoHSV(px[3 * x] * MP_INV65535, px[3 * x + 1] * MP_INV65535, px[3 * x + 2] * MP_INV65535, &h, &sat,
                        &val);
            float weight;
            if (s.shape == Shape::Sky)
                weight = MP_calcSkyWeight(h, sat, val, s.tolerance) * rowFactor;
            else if (s.shape == Shape::Grass)
                weight = MP_calcGrassWeight(h, sat, val, s.tolerance);
            else
                weight = MP_calcSkinWeight(h, sat, val, s.tolerance);
            out[x] = MP_FrameTo16(weight);
        }
    }
}

// Gradient and vignettes; strength < 0 is the plain operator, 0..1 the strength variant.
int buildGeometric(Shape shape, int width, int height, const uint16_t* source, uint16_t* destination,
                   MP_Params* params, float strength)
{
    using namespace maskop;
    maskop::Planes planes;
    if (!planesFor(width, height, &planes))
        return MP_ZEROPOINTER;
    Shared s;
    s.shape = shape;
    s.current = planes.current;
    s.width = width;
    s.height = height;
    int invert = 0, opacity = 0;
    const float radius = slider(params, 0);
    s.scale = 1.0f / (std::sqrt(2.0f) * radius + 0.01f);
    if (shape == Shape::Gradient) {
        const float extent = radius;
        const float* line = params->p[3];
        s.x1 = line[0];
        s.y1 = line[1];
        s.dx = line[2] - line[0];
        s.dy = line[3] - line[1];
        s.n = s.dx * s.dx + s.dy * s.dy;
        if (!(s.n > 0.0f))
            s.n = 0.001f;  // both points equal: a circle around the point
        s.k = 0.99f - 0.99f * extent;
        s.m = 0.75f * extent + 0.25f;
        invert = invertOf(slider(params, 1));
        opacity = opacityOf(slider(params, 2));
    } else if (shape == Shape::Vignette) {
        s.cx = params->p[3][0];
        s.cy = params->p[3][1];
        invert = invertOf(slider(params, 1));
        opacity = opacityOf(slider(params, 2));
    } else {
        const float e = slider(params, 1) + 1.0f;
        s.exponent = e * e;
        s.cx = params->p[4][0];
        s.cy = params->p[4][1];
        invert = invertOf(slider(params, 2));
        opacity = opacityOf(slider(params, 3));
    }
    runBatches(geometryBand, s, params);
    MP_invertMask(planes.current, width, height, invert, params);
    if (MP_UI_GetMaskGeometryMode() == 1)
        MP_duplicateMaskSideBySide(planes.current, width, height, params);
    if (strength >= 0.0f)
        MP_fadeMask(planes.current, width, height, strength, params);
    MP_combineMask(planes.combined, planes.current, width, height, params);
    showCombined(source, destination, planes, width, height, opacity, params);
    return MP_SUCCESS;
}

// Last steps of the colour-weight and network masks: one median pass removes isolated specks, then the
// smoothing of p[1] (times `pixels` at full size), the stretch when asked, the invert of p[2], the combine
// and the show of p[3].
void finishDespeckled(int width, int height, const uint16_t* source, uint16_t* destination, MP_Params* params,
                      const maskop::Planes& planes, float pixels, bool normalise)
{
    using namespace maskop;
    MP_MT_CalcSPGrey16Median(1, width, height, planes.current);
    MP_smoothMask(planes.current, width, height, radiusOf(params, 1, pixels));
    if (normalise)
        MP_normaliseMask(planes.current, width, height, params);
    MP_invertMask(planes.current, width, height, invertOf(slider(params, 2)), params);
    MP_combineMask(planes.combined, planes.current, width, height, params);
    showCombined(source, destination, planes, width, height, opacityOf(slider(params, 3)), params);
}

int buildColourWeight(Shape shape, int width, int height, const uint16_t* source, uint16_t* destination,
                      MP_Params* params)
{
    using namespace maskop;
    maskop::Planes planes;
    if (!planesFor(width, height, &planes))
        return MP_ZEROPOINTER;
    Shared s;
    s.shape = shape;
    s.source = source;
    s.current = planes.current;
    s.width = width;
    s.height = height;
    s.tolerance = std::pow(std::max(0.0f, slider(params, 0)), 0.75f);
    if (shape == Shape::Sky) {
        const float horizon = params->p[4][1];
        s.horizon = horizon > 0.001f ? horizon : 0.001f;
    }
    runBatches(colourWeightBand, s, params);
    MP_invertMask(planes.current, width, height, shape == Shape::ProtectSkin ? 1 : 0, params);
    finishDespeckled(width, height, source, destination, params, planes, 50.0f, false);
    return MP_SUCCESS;
}

// The network masks: a network that made no mask (an empty slot, no memory) stops the operator before
// anything is combined, so a stale current plane never narrows the combined mask.
int buildNetwork(bool depth, int width, int height, const uint16_t* source, uint16_t* destination,
                 MP_Params* params)
{
    using namespace maskop;
    maskop::Planes planes;
    if (!planesFor(width, height, &planes))
        return MP_ZEROPOINTER;
    const int made = depth ? MP_calcAIDepthMask(slider(params, 0), slider(params, 1), width, height, source,
                                                planes.current, params, 0, 0.0f, 0.0f)
                           : MP_calcAISkyMask(slider(params, 0), width, height, source, planes.current, params, 0,
                                              0, 0);
    if (made != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    // The depth map's "Maske glätten" runs 0..100 %, the sky's 0..50 px.
    finishDespeckled(width, height, source, destination, params, planes, depth ? 5.0f : 50.0f, true);
    return MP_SUCCESS;
}

}  // namespace shapemasks

MP_MASK_DRIVER(MP_calcPixelMaskRemove)
{
    (void)width, (void)height, (void)source, (void)destination, (void)sourceBpp, (void)destinationBpp;
    (void)params;
    MP_UI_FreeMaskBuffers(1);
    return MP_SUCCESS;
}

#define MP_MASK_SHAPE(name, call)                                                                           \
    MP_MASK_DRIVER(name)                                                                                     \
    {                                                                                                        \
        (void)sourceBpp;                                                                                     \
        (void)destinationBpp;                                                                                \
        return shapemasks::call;                                                                             \
    }

MP_MASK_SHAPE(MP_calcPixelMaskGradient, buildGeometric(shapemasks::Shape::Gradient, width, height, source, destination, params, -1.0f))
MP_MASK_SHAPE(MP_calcPixelMaskVignette, buildGeometric(shapemasks::Shape::Vignette, width, height, source, destination, params, -1.0f))
MP_MASK_SHAPE(MP_calcPixelMaskExpVignette,
              buildGeometric(shapemasks::Shape::ExpVignette, width, height, source, destination, params, -1.0f))
MP_MASK_SHAPE(MP_calcPixelMaskExpVignetteStrength,
              buildGeometric(shapemasks::Shape::ExpVignette, width, height, source, destination, params,
                             std::max(0.0f, maskop::slider(params, 5))))
MP_MASK_SHAPE(MP_calcPixelMaskSkin, buildColourWeight(shapemasks::Shape::Skin, width, height, source, destination, params))
MP_MASK_SHAPE(MP_calcPixelMaskProtectSkin,
              buildColourWeight(shapemasks::Shape::ProtectSkin, width, height, source, destination, params))
MP_MASK_SHAPE(MP_calcPixelMaskSky, buildColourWeight(shapemasks::Shape::Sky, width, height, source, destination, params))
MP_MASK_SHAPE(MP_calcPixelMaskGrass, buildColourWeight(shapemasks::Shape::Grass, width, height, source, destination, params))
MP_MASK_SHAPE(MP_calcPixelMaskAIDepthmap, buildNetwork(true, width, height, source, destination, params))
MP_MASK_SHAPE(MP_calcPixelMaskAISky, buildNetwork(false, width, height, source, destination, params))

#undef MP_MASK_SHAPE
