// Fractal and analogue grain at their catalogue defaults on the 24-megapixel image (argument 0) and the
// preview (argument 1), out of place; read them against BM_Memcpy and BM_MemcpyPreview of the same bytes.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>

#include "bench_operator.h"
#include "engine/core/params.h"
#include "engine/core/texslots.h"

namespace {

using bench::setKnots;

// A round grain texture (bright centre falling to 0 at the rim) in the first grain texture slot.
void ensureGrainTexture()
{
    static const bool registered = [] {
        const int size = 64;
        if (MP_UI_AllocTexture(900, size, size, 6, 0) != 0)
            return false;
        auto* data = static_cast<uint16_t*>(MP_GetTextureData(900));
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const float dx = (x + 0.5f) / size - 0.5f, dy = (y + 0.5f) / size - 0.5f;
                const float v = 1.0f - 2.0f * std::sqrt(dx * dx + dy * dy);
                for (int c = 0; c < 3; ++c)
                    data[(y * size + x) * 3 + c] = static_cast<uint16_t>(v > 0.0f ? v * 65535.0f : 0.0f);
            }
        }
        return true;
    }();
    (void)registered;
}

void fractalDefaults(MP_Params& p)
{
    p.p[0][0] = 0.125f;
    p.p[1][0] = 0.5f;
    p.p[2][0] = 0.5125f;
    setKnots(p, 3, {0.0f, 0.0f, 0.2f, 0.2f, 0.4f, 0.4f, 0.6f, 0.6f, 0.8f, 0.8f, 1.0f, 1.0f});
    p.p[4][1] = 100.0f;
}

void analogDefaults(MP_Params& p)
{
    ensureGrainTexture();
    p.previewscalingfactor = 1.0f;
    p.p[0][0] = 0.0f;
    p.p[1][0] = 0.125f;
    p.p[2][0] = 0.251f;
    p.p[3][0] = 0.5f;
    setKnots(p, 4, {0.0f, 0.0f, 0.2f, 0.2f, 0.4f, 0.4f, 0.6f, 0.6f, 0.8f, 0.8f, 1.0f, 1.0f});
    p.p[5][2] = p.p[5][3] = p.p[5][4] = 1.0f;
    p.p[6][1] = 100.0f;
}

QUORREL_OP_BENCH(FractalGrain, "MP_calcPixelFractalGrain", fractalDefaults(p));
QUORREL_OP_BENCH(FractalHSVGrain, "MP_calcPixelFractalHSVGrain", fractalDefaults(p));
QUORREL_OP_BENCH(FractalHSLGrain, "MP_calcPixelFractalHSLGrain", fractalDefaults(p));
QUORREL_OP_BENCH(AnalogGrain, "MP_calcPixelAnalogGrain", analogDefaults(p));
QUORREL_OP_BENCH(AnalogHSVGrain, "MP_calcPixelAnalogHSVGrain", analogDefaults(p));
QUORREL_OP_BENCH(AnalogHSLGrain, "MP_calcPixelAnalogHSLGrain", analogDefaults(p));

}  // namespace
