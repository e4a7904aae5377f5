// Dynamic luminance: an S-shaped family of gradation curves. The intensity slider lifts or lowers the
// midtones (h = (I - 0.5) * 2), the hidden compression slider flattens or steepens the curve around its
// middle (k = |I - 0.5| * 2 * C). The curve runs through the gradation operator on a copied record; the
// layer control and local shapes of this operator then blend its result over the source.
#include <cmath>
#include <memory>

#include "engine/core/mathutil.h"
#include "engine/core/params.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/tone/drivers.h"

namespace dynamicluminance {

// The six knots (x0, y0 ... x5, y5) of intensity i and compression c, 0..1 each.
void knots(float i, float c, float* out)
{
    const float h = (i - 0.5f) * 2.0f;
    const float k = std::fabs(i - 0.5f) * 2.0f * c;
    const bool darker = h < 0.0f;
    const float y[6] = {0.0f,
                        0.2f + 0.16f * k + (darker ? 0.15f : 0.16f) * h,
                        0.4f + 0.08f * k + (darker ? 0.24f : 0.21f) * h,
                        0.6f - 0.08f * k + (darker ? 0.26f : 0.19f) * h,
                        0.8f - 0.16f * k + (darker ? 0.19f : 0.14f) * h,
                        1.0f};
    for (int n = 0; n < 6; ++n) {
        out[2 * n] = 0.2f * static_cast<float>(n);
        out[2 * n + 1] = y[n];
    }
}

}  // namespace dynamicluminance

void MP_DynamicLuminanceBlendBand(TaskFuncParams t)
{
    const MP_BandState& s = *static_cast<const MP_BandState*>(t.shared);
    const auto* result = static_cast<const unsigned short*>(s.table);
    const size_t width = static_cast<size_t>(s.width);
    MP_FrameBlendRows(s, t, [result, width](const unsigned short*, const float*, float* r, int x, int y) {
        const unsigned short* p = result + (width * y + x) * 3;
        r[0] = p[0] * MP_INV65535;
        r[1] = p[1] * MP_INV65535;
        r[2] = p[2] * MP_INV65535;
    });
}

int MP_calcPixelDynamicLuminance(int width, int height, unsigned short* source, unsigned short* destination,
                                 int sourceBpp, int destinationBpp, MP_Params* params)
{
    // The blend decision on a copy, so the given record's shape lists are prepared only for the blend pass.
    auto copy = std::make_unique<MP_Params>(*params);
    MP_BandState s;
    if (MP_FramePrepareBlend(s, width, height, copy.get(), MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    const bool blend = s.blend;
    static thread_local MP_FrameBlock work;
    unsigned short* result = destination;
    if (blend) {
        result = static_cast<unsigned short*>(work.get(MP_FramePixels(width, height) * 3 * sizeof(unsigned short)));
        if (!result)
            return MP_OUTOFMEMORY;
    }
    // The curve record: the knots in block 0, a neutral layer control in block 1, no shapes in block 2.
    *copy = *params;
    dynamicluminance::knots(params->p[0][0], params->p[1][0], copy->p[0]);
    copy->p[1][0] = 0.0f;
    copy->p[1][1] = 100.0f;
    for (float& v : copy->p[2])
        v = 0.0f;
    MP_calcPixelGradationLagrange(width, height, source, result, sourceBpp, destinationBpp, copy.get());
    if (!blend)
        return MP_SUCCESS;
    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FrameSetImages(s, width, height, source, destination, params);
    s.table = result;
    return MP_FrameRunPasses(MP_DynamicLuminanceBlendBand, MP_FrameTask(s), height, 0);
}
