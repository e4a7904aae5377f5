// Halftone dots: a staggered raster of round dots whose radius grows with the darkness of the picture
// under each cell, darkening the picture most at the dot's centre. The dots are drawn in one sweep on the
// calling thread, row of centres by row from the top, so the result does not depend on the worker count;
// only the final blend over the source runs in bands.
//
// Centres sit every 2h pixels along rows 2h apart, every other row shifted by h. A cell's mean A of
// (R + 2G + B) / 4 over the (2h + 1)^2 pixels around its centre gives the radius
// rho = ((65535 - A) / 65535)^gamma * cell * 1.414; inside the dot a pixel at squared distance d2 keeps
// the fraction W / 16384, W = d2 k 16384 / rho^2 + (1 - k) 16384, so the centre keeps 1 - k and the rim 1.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/core/codes.h"
#include "engine/core/params.h"
#include "engine/core/progress.h"
#include "engine/ops/artwork/drivers.h"
#include "engine/ops/artwork/frame.h"
#include "engine/ops/colour/drivers.h"
#include "engine/ops/frame/opframe.h"

namespace halftone {

struct Raster {
    int width, height;
    int h;            // spacing unit, 2..50
    float cell;       // cell size in pixels, 2..50
    float intensity;  // k: darkening at a centre, 0..1
    float gamma;      // (1 + sharpness)^2
    float smallest;   // radius not above this is not drawn (the preview scale)
};

// Integer mean of (R + 2G + B) >> 2 over the cell around (cx, cy), clipped to the image; -1 when the cell
// holds no pixel of the image. At most 101 x 101 samples of 65535: the sum fits 32 bits, kept in 64.
inline int cellMean(const Raster& r, const unsigned short* source, int cx, int cy)
{
    const int x0 = cx - r.h > 0 ? cx - r.h : 0;
    const int x1 = cx + r.h < r.width - 1 ? cx + r.h : r.width - 1;
    const int y0 = cy - r.h > 0 ? cy - r.h : 0;
    const int y1 = cy + r.h < r.height - 1 ? cy + r.h : r.height - 1;
    if (x0 > x1 || y0 > y1)
        return -1;
    int64_t sum = 0;
    for (int y = y0; y <= y1; ++y) {
        const unsigned short* p = source + (static_cast<size_t>(y) * r.width + x0) * 3;
        for (int x = x0; x <= x1; ++x, p += 3)
            sum += (p[0] + 2 * p[1] + p[2]) >> 2;
    }
    return static_cast<int>(sum / (static_cast<int64_t>(x1 - x0 + 1) * (y1 - y0 + 1)));
}

// Draws the dot of centre (cx, cy) into the working image; the weight multiplies the source pixel as it
// is at this moment (in place that includes the dots drawn before).
inline void drawDot(const Raster& r, const unsigned short* source, unsigned short* work, int cx, int cy)
{
    const int mean = cellMean(r, source, cx, cy);
    if (mean < 0)
        return;
    const float rho = std::pow(static_cast<float>(65535 - mean) * (1.0f / 65535.0f), r.gamma) * r.cell * 1.414f;
    if (!(rho > r.smallest))
        return;
    const int reach = static_cast<int>(rho);
    const int inside = static_cast<int>(rho * rho);
    const float slope = r.intensity * 16384.0f / (rho * rho);
    const float floor = (1.0f - r.intensity) * 16384.0f;
    const int y0 = cy - reach > 0 ? cy - reach : 0;
    const int y1 = cy + reach < r.height - 1 ? cy + reach : r.height - 1;
    const int x0 = cx - reach > 0 ? cx - reach : 0;
    const int x1 = cx + reach < r.width - 1 ? cx + reach : r.width - 1;
    for (int y = y0; y <= y1; ++y) {
        const int dy2 = (y - cy) * (y - cy);
        const size_t row = static_cast<size_t>(y) * r.width;
        for (int x = x0; x <= x1; ++x) {
            const int d2 = (x - cx) * (x - cx) + dy2;
            if (d2 >= inside)
                continue;
            const int w = static_cast<int>(static_cast<float>(d2) * slope + floor);
            const size_t i = (row + x) * 3;
            work[i] = static_cast<unsigned short>((source[i] * w) >> 14);
            work[i + 1] = static_cast<unsigned short>((source[i + 1] * w) >> 14);
            work[i + 2] = static_cast<unsigned short>((source[i + 2] * w) >> 14);
        }
    }
}

void sweep(const Raster& r, const unsigned short* source, unsigned short* work)
{
    const int h = r.h;
    int rowIndex = 0;
    for (int cy = -2 * h; cy < r.height + 2 * h; cy += 2 * h, ++rowIndex) {
        for (int cx = rowIndex % 2 == 0 ? -h : -2 * h; cx < r.width + 2 * h; cx += 2 * h)
            drawDot(r, source, work, cx, cy);
        if (cy % 1024 == 0)
            MP_ReportProgress(static_cast<float>(cy) / static_cast<float>(r.height));
    }
}

}  // namespace halftone

int MP_calcPixelHalftone(int width, int height, unsigned short* source, unsigned short* destination,
                         int /*sourceBytesPerPixel*/, int /*destinationBytesPerPixel*/, MP_Params* params)
{
    int result;
    const uint64_t pixels = MP_FramePixels(width, height);
    if (MP_FrameSizeDone(pixels, &result))
        return result;
    halftone::Raster r;
    r.width = width;
    r.height = height;
    r.smallest = artframe::previewScale(params);
    r.cell = artframe::unit(params->p[0][0]) * 48.0f * r.smallest + 2.0f;
    r.h = static_cast<int>(r.cell + 0.05f);
    r.intensity = artframe::unit(params->p[1][0]);
    const float sharpness = 1.0f + artframe::unit(params->p[2][0]);
    r.gamma = sharpness * sharpness;

    // Asked for even when unused, so a run that cannot have it fails the same way whatever the controls.
    auto* scratch = static_cast<unsigned short*>(MP_FrameScratch(pixels * 6));
    if (!scratch)
        return MP_OUTOFMEMORY;  // nothing written: the caller keeps its picture and learns why
    MP_BandState s;
    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    unsigned short* work = s.blend ? scratch : destination;
    if (work != source)
        std::memcpy(work, source, pixels * 6);
    halftone::sweep(r, source, work);
    if (!s.blend)
        return MP_SUCCESS;
    MP_FrameSetImages(s, width, height, source, destination, params);
    s.table = scratch;
    return artframe::runStandardPasses(MP_RGBTransformBlendBand, MP_FrameTask(s), height,
                                       artframe::kProgressStandard);
}
