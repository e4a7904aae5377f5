// Strokes, meshes and lit reliefs on the 24-megapixel and the preview image, next to BM_Memcpy /
// BM_MemcpyPreview.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "bench_operator.h"
#include "engine/core/curves.h"
#include "engine/core/params.h"
#include "engine/core/texslots.h"
#include "engine/ops/artwork/drivers.h"

namespace {

// Noise pictures in the slots: metal normal maps 512 x 512, puzzle 1024 x 768, waves 1024 x 1024, bursts
// 512 x 512, brush tips 256 x 256.
void registerPictures()
{
    static const bool done = [] {
        uint32_t seed = 5;
        struct Range {
            int first, last, width, height;
        };
        for (const Range& r : {Range{25, 31, 512, 512}, Range{33, 39, 1024, 768}, Range{400, 403, 1024, 1024},
                               Range{720, 737, 512, 512}, Range{1290, 1299, 512, 512}, Range{440, 471, 256, 256},
                               Range{770, 785, 256, 256}})
            for (int slot = r.first; slot <= r.last; ++slot) {
                // The brush tips are 16-bit; every other picture 8-bit.
                const int bytes = (slot >= 440 && slot <= 471) || (slot >= 770 && slot <= 785) ? 6 : 3;
                if (MP_UI_AllocTexture(slot, r.width, r.height, bytes, 0) != 0)
                    continue;
                auto* t = static_cast<uint8_t*>(MP_GetTextureData(slot));
                for (int64_t i = 0, n = int64_t{r.width} * r.height * bytes; i < n; ++i) {
                    seed = seed * 1664525u + 1013904223u;
                    t[i] = static_cast<uint8_t>(seed >> 24);
                }
            }
        return true;
    }();
    (void)done;
}

// Comic at the catalogue defaults: reach 25 pixels at full size.
void comicRecord(MP_Params& p, float radius)
{
    p.p[0][0] = radius;
    p.p[1][0] = 0.2f;
    p.p[2][0] = 0.15f;
    p.p[3][0] = 0.48f;
    p.p[4][2] = p.p[4][3] = p.p[4][4] = 0.01f;
    p.p[5][1] = 100.0f;
    p.previewscalingfactor = 1.0f;
    p.unit_kernel_multiplier = 1.0f;
    MP_calcKernelWidths(static_cast<int>(radius * 50.0f), &p);
}

void metalRecord(MP_Params& p)
{
    registerPictures();
    p.p[1][0] = 0.1f;
    p.p[2][0] = 0.5f;
    p.p[3][0] = 0.25f;
    p.p[4][0] = 0.75f;
    p.p[4][1] = 0.25f;
    p.p[5][1] = 100.0f;
    p.previewscalingfactor = 1.0f;
}

void waveRecord(MP_Params& p)
{
    registerPictures();
    p.p[1][0] = 0.5f;
    p.p[2][0] = 0.5f;
    p.p[3][0] = 0.75f;
    p.p[3][1] = 0.25f;
    p.p[4][1] = 100.0f;
    p.previewscalingfactor = 1.0f;
}

void puzzleRecord(MP_Params& p)
{
    registerPictures();
    p.p[2][0] = 0.5f;
    p.p[3][0] = 0.9f;
    p.p[3][1] = 0.1f;
    p.p[4][1] = 100.0f;
}

// Kaleidoscope: the defaults (6 corners) or 16 corners; each pass is one turned read of the image.
void kaleidoscopeRecord(MP_Params& p, float corners)
{
    p.p[0][0] = corners;
    p.p[1][0] = 0.5f;
    p.p[3][0] = 0.5f;
    p.p[4][0] = p.p[4][1] = 0.5f;
    p.p[5][1] = 100.0f;
    p.previewscalingfactor = 1.0f;
}

// A burst of half the catalogue size at the catalogue position, jittered.
void burstRecord(MP_Params& p)
{
    registerPictures();
    for (int b = 1; b < 7; ++b)
        p.p[b][0] = 0.5f;
    p.p[7][0] = 0.5f;
    p.p[7][1] = 0.25f;
    p.p[8][1] = 100.0f;
}

// Brush strokes at their largest layer count (100) and the catalogue size; watercolour at its defaults.
void brushRecord(MP_Params& p)
{
    registerPictures();
    p.p[1][0] = 1.0f;
    p.p[2][0] = 0.4f;
    p.p[3][0] = 0.6f;
    p.p[4][0] = 0.5f;
    p.p[5][0] = 0.5f;
    p.p[6][0] = 0.6f;
    p.p[6][1] = 0.4f;
    p.p[7][1] = 100.0f;
    p.previewscalingfactor = 1.0f;
}

void watercolourRecord(MP_Params& p)
{
    registerPictures();
    p.p[1][0] = 0.5f;
    p.p[2][0] = 0.748f;
    p.p[3][0] = 0.75f;
    p.p[4][0] = 0.5f;
    p.p[5][0] = 0.25f;
    p.p[6][0] = 0.5f;
    p.p[7][1] = 100.0f;
    p.previewscalingfactor = 1.0f;
}

// Polygon mosaic with the given number of cells on the longer side (Feinheit^2 * 195 + 5) and every merge
// ("Auflösen" 1: the merge's worst case, many polygons within one bucket's reach).
void polygonRecord(MP_Params& p, int cells)
{
    p.p[1][0] = static_cast<float>(std::sqrt((cells - 5) / 195.0));
    p.p[2][0] = 0.5f;
    p.p[3][0] = 1.0f;
    p.p[4][0] = 0.25f;
    p.p[6][0] = 1.0f;
    p.p[7][2] = p.p[7][3] = p.p[7][4] = 0.1f;
    p.p[8][1] = 100.0f;
    p.previewscalingfactor = 1.0f;
    p.unit_kernel_multiplier = 1.0f;
    MP_calcKernelWidths(1, &p);
}

// The merge alone on n polygons of random colours within one 4096-wide bucket's neighbourhood: its time
// should grow no faster than n log n (50, 100 and 200 cells give 2500, 10000 and 40000 polygons).
void BM_PolygonMerge(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    std::vector<unsigned short> colours(4 * static_cast<size_t>(count));
    uint32_t seed = 9;
    for (unsigned short& c : colours) {
        seed = seed * 1664525u + 1013904223u;
        c = static_cast<unsigned short>(seed >> 16);
    }
    std::vector<int> merged(count), order(count);
    std::vector<unsigned long long> keys(count);
    for (auto _ : state) {
        MP_PolygonMergeColours(colours.data(), count, 4096, merged.data(), order.data(), keys.data());
        benchmark::DoNotOptimize(merged.data());
    }
    state.SetComplexityN(count);
}
BENCHMARK(BM_PolygonMerge)->Arg(2500)->Arg(10000)->Arg(40000)->Complexity(benchmark::oNLogN);

}  // namespace

QUORREL_OP_BENCH(Polygonize, "MP_calcPixelPolygonize", polygonRecord(p, 54));
QUORREL_OP_BENCH(PolygonizeFinest50, "MP_calcPixelPolygonize", polygonRecord(p, 50));
QUORREL_OP_BENCH(PolygonizeFinest100, "MP_calcPixelPolygonize", polygonRecord(p, 100));
QUORREL_OP_BENCH(PolygonizeFinest200, "MP_calcPixelPolygonize", polygonRecord(p, 200));
QUORREL_OP_BENCH(Paintbrush100Layers, "MP_calcPixelPaintbrush", brushRecord(p));
QUORREL_OP_BENCH(AquaPaintbrush, "MP_calcPixelAquaPaintbrush", watercolourRecord(p));
QUORREL_OP_BENCH(StructureFirework, "MP_calcPixelStructureFirework", burstRecord(p));
QUORREL_OP_BENCH(StructureSparkler, "MP_calcPixelStructureSparkler", burstRecord(p));
QUORREL_OP_BENCH(Kaleidoskop, "MP_calcPixelKaleidoskop", kaleidoscopeRecord(p, 0.25f));
QUORREL_OP_BENCH(Kaleidoskop16, "MP_calcPixelKaleidoskop", kaleidoscopeRecord(p, 1.0f));
QUORREL_OP_BENCH(ComicPaint, "MP_calcPixelComicPaint", comicRecord(p, 0.5f));
QUORREL_OP_BENCH(ComicPaintRadius50, "MP_calcPixelComicPaint", comicRecord(p, 1.0f));
QUORREL_OP_BENCH(StructureMetal, "MP_calcPixelStructureMetal", metalRecord(p));
QUORREL_OP_BENCH(StructureWave, "MP_calcPixelStructureWave", waveRecord(p));
QUORREL_OP_BENCH(StructurePuzzle, "MP_calcPixelStructurePuzzle", puzzleRecord(p));
