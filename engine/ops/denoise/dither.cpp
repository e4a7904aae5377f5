// Floyd-Steinberg dither: every channel is requantised to Q levels, Q = (1 - p^0.001) * 65503 + 32 (65535
// at intensity 0, 32 at 1), and the quantisation error goes to the right and lower neighbours with the
// weights 7, 3, 5, 1 (of 16). A neighbour's share is scaled by its own channel value u (u / 16384 times
// the plain share), so bright areas take up more of the error than dark ones and black stays black.
//
// Every pixel depends on the errors of the pixels before it, so one thread walks the image row by row.
// The errors accumulate in the scratch image, a copy of the source; the neighbour values u are read from
// the source before the walk reaches them, so the destination may be the source.
#include <cstring>

#include "engine/core/blend.h"
#include "engine/core/codes.h"
#include "engine/core/mathutil.h"
#include "engine/core/progress.h"
#include "engine/core/settings/calc.h"
#include "engine/core/shapes.h"
#include "engine/ops/denoise/drivers.h"
#include "engine/ops/frame/opframe.h"

namespace dither {

// Adds the share (e * u * w) >> 11 of the error e to the error sample at `target`, held to 65535. Every
// product fits 32 bits: e < 16, u < 65536, w <= 7.
inline void spread(unsigned short* target, const unsigned short* input, const int* e, int w)
{
    for (int k = 0; k < 3; ++k) {
        const uint32_t add = (static_cast<uint32_t>(e[k]) * input[k] * static_cast<uint32_t>(w)) >> 11;
        const uint32_t v = target[k] + add;
        target[k] = static_cast<unsigned short>(v < 65535u ? v : 65535u);
    }
}

}  // namespace dither

int MP_calcPixelDitherFS(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                         MP_Params* params)
{
    using namespace dither;
    const uint64_t pixels = MP_FramePixels(width, height);
    if (int result; MP_FrameSizeDone(pixels, &result))
        return result;
    auto* errors = static_cast<unsigned short*>(MP_FrameScratch(pixels * 6));
    if (!errors)
        return MP_OUTOFMEMORY;
    MP_BandState s;
    const MP_KernelBlocks blocks = MP_GetKernelBlocks(__func__);
    if (MP_FramePrepareBlend(s, width, height, params, blocks) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    if (MP_UI_GetCancelCalculation())
        return MP_CANCELLED;
    std::memcpy(errors, source, pixels * 6);
    const float v = MP_pow(MP_clamp(params->p[0][0], 0.0f, 1.0f), 0.001f);
    const float levels = (1.0f - v) * 65503.0f + 32.0f;  // Q
    const float step = 1.0f / levels;
    const float layerMode = params->p[blocks.layer][0];
    const bool shapes = params->geometry_needed != 0;
    // An opacity above 99.9 % counts as full.
    const bool full = !(layerMode < 0.01f) || !(s.opacity > 0.999f) || shapes;
    const size_t row = static_cast<size_t>(width) * 3;
    for (int y = 0; y < height; ++y) {
        const bool below = y + 1 < height;
        for (int x = 0; x < width; ++x) {
            const size_t i = row * y + 3 * static_cast<size_t>(x);
            float g = 1.0f;
            if (shapes) {
                g = MP_calcGeometryMethodOpacity(x, y, width, height, s.geometryControl, params);
                if (g <= 0.0f) {
                    // Written unchanged, and no error leaves this pixel.
                    destination[i] = source[i], destination[i + 1] = source[i + 1], destination[i + 2] = source[i + 2];
                    continue;
                }
            }
            float q[3];
            int e[3];
            for (int k = 0; k < 3; ++k) {
                const float value = errors[i + k] * MP_INV65535;
                q[k] = static_cast<float>(static_cast<int>(value * levels)) * step;
                e[k] = MP_toInt((value - q[k]) * 512.0f, 0, 15);
            }
            const float c[3] = {source[i] * MP_INV65535, source[i + 1] * MP_INV65535, source[i + 2] * MP_INV65535};
            if (x + 1 < width)
                spread(errors + i + 3, source + i + 3, e, 7);
            if (below) {
                if (x >= 1)
                    spread(errors + i + row - 3, source + i + row - 3, e, 3);
                spread(errors + i + row, source + i + row, e, 5);
                if (x + 1 < width)
                    spread(errors + i + row + 3, source + i + row + 3, e, 1);
            }
            if (full) {
                MP_calcLayerMethodOpacity(c, q, s.blendMode, s.opacity);
                if (g < 1.0f)
                    MP_calcGeometryMethodBlend(c, q, g);
            }
            destination[i] = MP_FrameTo16(q[0]);
            destination[i + 1] = MP_FrameTo16(q[1]);
            destination[i + 2] = MP_FrameTo16(q[2]);
        }
        if (y % 512 == 0)
            MP_ReportProgress(static_cast<float>(y) / static_cast<float>(height));
    }
    MP_FrameReportDone();
    return MP_SUCCESS;
}
