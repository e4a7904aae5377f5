// Structure and scene operators on the 24-megapixel and the preview image, next to BM_Memcpy /
// BM_MemcpyPreview. The reliefs read 8-bit 512 x 512 noise textures registered in their slots once.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench_image.h"
#include "bench_operator.h"
#include "engine/core/params.h"
#include "engine/core/texslots.h"

namespace {

// Fills a parameter record for an operator and has the bench harness time that operator, which it
// finds by kernel name. The relief records build on a shared one, which registers the noise
// textures before it sets a slider; the flash record registers none. Two further benchmarks hand
// the cloth and flash records to a first-run harness instead of the macro.
void registerTextures()
{
    static const bool done = [] {
        uint32_t seed = 3;
        // Slots 4 to 10, 11 to 17, 18 to 24 and 46 to 52 take seven textures each, and 200 to 227
        // take 28.
        for (int first : {4, 11, 18, 46, 200})
            for (int slot = first; slot < first + (first == 200 ? 28 : 7); ++slot) {
                if (MP_UI_AllocTexture(slot, 512, 512, 3, 0) != 0)
                    continue;
                auto* t = static_cast<uint8_t*>(MP_GetTextureData(slot));
                for (int i = 0; i < 512 * 512 * 3; ++i) {
                    // The fixed seed gives the same noise in every run; the top byte is used
                    // because the low bits of such a generator repeat after short periods.
                    seed = seed * 1664525u + 1013904223u;
                    t[i] = static_cast<uint8_t>(seed >> 24);
                }
            }
        return true;
    }();
    (void)done;
}

// Catalogue defaults at full preview scale.
void reliefRecord(MP_Params& p, int layerBlock)
{
    registerTextures();
    p.p[1][0] = 0.1f;
    p.p[2][0] = 0.5f;
    p.p[3][0] = 0.25f;
    p.p[layerBlock][1] = 100.0f;
    p.previewscalingfactor = 1.0f;
}

void stoneRecord(MP_Params& p)
{
    reliefRecord(p, 6);
    // Replaces the 0.1 that reliefRecord wrote, so it has to follow that call.
    p.p[1][0] = 0.25f;
    p.p[4][0] = 0.2f;
    p.p[5][0] = p.p[5][1] = 0.5f;
}

void paperRecord(MP_Params& p)
{
    reliefRecord(p, 4);
    p.p[3][0] = 0.0f;
    p.p[3][2] = p.p[3][3] = p.p[3][4] = 1.0f;
}

void flashRecord(MP_Params& p)
{
    const float sliders[6] = {0.25f, 0.75f, 0.2f, 0.5f, 0.5f, 0.0f};
    for (int i = 0; i < 6; ++i)
        p.p[i][0] = sliders[i];
    p.p[6][0] = 0.5f;
    p.p[6][1] = 0.1f;
    p.p[6][2] = 0.5f;
    p.p[6][3] = 0.8f;
    p.p[7][2] = p.p[7][3] = 0.31f;
    p.p[7][4] = 0.35f;
    p.p[8][1] = 100.0f;
    p.previewscalingfactor = 1.0f;
}

}  // namespace

QUORREL_OP_BENCH(StructureCloth, "MP_calcPixelStructureCloth", reliefRecord(p, 4));
QUORREL_OP_BENCH(StructureLinen, "MP_calcPixelStructureLinen", reliefRecord(p, 4));
QUORREL_OP_BENCH(StructureCrack, "MP_calcPixelStructureCrack", reliefRecord(p, 4));
QUORREL_OP_BENCH(StructureStone, "MP_calcPixelStructureStone", stoneRecord(p));
QUORREL_OP_BENCH(StructurePaper, "MP_calcPixelStructurePaper", paperRecord(p));
QUORREL_OP_BENCH(Flash, "MP_calcPixelFlash", flashRecord(p));

namespace {

void BM_StructureClothFirstRun(benchmark::State& state)
{
    // The lambda supplies the layer block, since the harness passes the record alone.
    bench::runOperatorFirst(state, "MP_calcPixelStructureCloth", [](MP_Params& p) { reliefRecord(p, 4); });
}
BENCHMARK(BM_StructureClothFirstRun)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_FlashFirstRun(benchmark::State& state)
{
    bench::runOperatorFirst(state, "MP_calcPixelFlash", flashRecord);
}
BENCHMARK(BM_FlashFirstRun)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
