// Region paintings and the light structures on the 24-megapixel and the preview image, next to BM_Memcpy /
// BM_MemcpyPreview. The region paintings run at their default and their longest "Pinsel": the walks visit
// every pixel a bounded number of times, so the time should follow the pixel count, not the region size.
// The light pictures are 8-bit noise (16-bit for the light structure) registered once: 1000 x 1000 for the
// window and the laser, 600 x 600 for the spot, 512 x 512 for the others.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench_operator.h"
#include "engine/core/params.h"
#include "engine/core/texslots.h"

namespace {

void registerLightPictures()
{
    static const bool done = [] {
        uint32_t seed = 9;
        struct Range {
            int first, count, side, bytes;
        };
        for (const Range& r : {Range{110, 1, 512, 6}, Range{600, 1, 512, 3}, Range{630, 1, 512, 3},
                               Range{680, 1, 512, 3}, Range{740, 1, 600, 3}, Range{790, 1, 1000, 3},
                               Range{930, 1, 1000, 3}})
            for (int slot = r.first; slot < r.first + r.count; ++slot) {
                if (MP_UI_AllocTexture(slot, r.side, r.side, r.bytes, 0) != 0)
                    continue;
                auto* t = static_cast<uint8_t*>(MP_GetTextureData(slot));
                for (int64_t i = 0; i < int64_t{r.side} * r.side * r.bytes; ++i) {
                    seed = seed * 1664525u + 1013904223u;
                    t[i] = static_cast<uint8_t>(seed >> 24);
                }
            }
        return true;
    }();
    (void)done;
}

void knots(MP_Params& p, int block)
{
    bench::setKnots(p, block, {0, 0, 0.2f, 0.2f, 0.4f, 0.4f, 0.6f, 0.6f, 0.8f, 0.8f, 1, 1});
}

void brushRecord(MP_Params& p, float pinsel)
{
    p.p[0][0] = pinsel;
    p.p[1][0] = 0.5f;
    p.p[2][1] = 100.0f;
    p.previewscalingfactor = 1.0f;
}

void baroqueRecord(MP_Params& p, float pinsel)
{
    p.p[0][0] = 0.2f;
    p.p[1][0] = pinsel;
    p.p[2][0] = 0.3f;
    p.p[3][0] = p.p[3][1] = 0.2f;
    p.p[4][1] = 100.0f;
    p.previewscalingfactor = 1.0f;
}

// Light frame and exposure fault at their defaults.
void frameRecord(MP_Params& p, float intensity, float aura)
{
    registerLightPictures();
    p.p[3][0] = intensity;
    p.p[4][0] = aura;
    p.p[5][0] = p.p[6][0] = 0.5f;
    knots(p, 7);
    p.p[8][1] = 100.0f;
}

void glowRecord(MP_Params& p)
{
    registerLightPictures();
    p.p[1][0] = 0.25f;
    p.p[2][0] = 0.5f;
    p.p[3][0] = 0.75f;
    p.p[4][0] = p.p[5][0] = 0.5f;
    p.p[6][0] = p.p[6][1] = 0.5f;
    knots(p, 7);
    p.p[8][1] = 100.0f;
}

void lightRecord(MP_Params& p)
{
    registerLightPictures();
    p.p[1][0] = 0.5f;
    p.p[2][0] = p.p[3][0] = 0.5f;
    p.p[4][0] = p.p[4][1] = 0.5f;
    knots(p, 5);
    p.p[6][1] = 100.0f;
}

void spotRecord(MP_Params& p)
{
    registerLightPictures();
    p.p[1][0] = 0.5f;
    p.p[2][0] = 0.5f;
    p.p[3][0] = p.p[4][0] = 0.5f;
    p.p[5][0] = 0.5f;
    p.p[5][1] = 0.25f;
    p.p[6][2] = p.p[6][3] = p.p[6][4] = 1.0f;
    p.p[7][1] = 100.0f;
}

void windowRecord(MP_Params& p)
{
    registerLightPictures();
    p.p[3][0] = 0.25f;
    knots(p, 5);
    p.p[6][1] = 100.0f;
}

void laserRecord(MP_Params& p)
{
    registerLightPictures();
    p.p[3][0] = 0.5f;
    p.p[4][0] = 0.15f;
    p.p[5][0] = p.p[6][0] = 0.5f;
    knots(p, 7);
    p.p[8][1] = 100.0f;
}

}  // namespace

QUORREL_OP_BENCH(BrushDrawing, "MP_calcPixelPainting", brushRecord(p, 0.5f));
QUORREL_OP_BENCH(BrushDrawingLongest, "MP_calcPixelPainting", brushRecord(p, 1.0f));
QUORREL_OP_BENCH(BaroquePainting, "MP_calcPixelOelbild", baroqueRecord(p, 0.5f));
QUORREL_OP_BENCH(BaroquePaintingLongest, "MP_calcPixelOelbild", baroqueRecord(p, 1.0f));
QUORREL_OP_BENCH(LightBorder, "MP_calcPixelLightBorder", frameRecord(p, 0.75f, 0.5f));
QUORREL_OP_BENCH(FaultExposure, "MP_calcPixelFaultExposure", frameRecord(p, 0.4f, 0.1f));
// Both without their aura: the blur's radius is 0, so these time the overlay's own passes.
QUORREL_OP_BENCH(LightBorderNoAura, "MP_calcPixelLightBorder", frameRecord(p, 0.75f, 0.0f));
QUORREL_OP_BENCH(FaultExposureNoAura, "MP_calcPixelFaultExposure", frameRecord(p, 0.4f, 0.0f));
QUORREL_OP_BENCH(StructureGlow, "MP_calcPixelStructureGlow", glowRecord(p));
QUORREL_OP_BENCH(StructureLight, "MP_calcPixelStructureLight", lightRecord(p));
QUORREL_OP_BENCH(StructureSpot, "MP_calcPixelStructureSpot", spotRecord(p));
QUORREL_OP_BENCH(LightWindow, "MP_calcPixelLightWindow", windowRecord(p));
QUORREL_OP_BENCH(StructureLaser, "MP_calcPixelStructureLaser", laserRecord(p));
