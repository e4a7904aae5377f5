// Texture overlays on the 24-megapixel and the preview image, next to BM_Memcpy / BM_MemcpyPreview, with
// noise pictures of the texture library's sizes registered once: stains 1024 x 1024, dust sheets 512 x 512
// (16-bit), double-exposure pictures 768 x 768, film frames and projection surfaces 1024 x 1024, vignettes
// 320 x 320, and one set of seven grain textures 512 x 512.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>

#include "bench_image.h"
#include "bench_operator.h"
#include "engine/core/params.h"
#include "engine/core/texslots.h"

namespace {

void noise(int slot, int side, int bytesPerPixel, uint32_t& seed)
{
    if (MP_UI_AllocTexture(slot, side, side, bytesPerPixel, 0) != 0)
        return;
    auto* t = static_cast<uint8_t*>(MP_GetTextureData(slot));
    for (int64_t i = 0, n = int64_t{side} * side * bytesPerPixel; i < n; ++i) {
        seed = seed * 1664525u + 1013904223u;
        t[i] = static_cast<uint8_t>(seed >> 24);
    }
}

// Dust is dark on white: a sheet of white with a dark disc in the middle of each of its 16 cells.
void dustSheet(int slot)
{
    if (MP_UI_AllocTexture(slot, 512, 512, 6, 0) != 0)
        return;
    auto* t = static_cast<uint16_t*>(MP_GetTextureData(slot));
    for (int y = 0; y < 512; ++y)
        for (int x = 0; x < 512; ++x) {
            const int dx = x % 128 - 64, dy = y % 128 - 64;
            const uint16_t v = dx * dx + dy * dy < 30 * 30 ? static_cast<uint16_t>(12000 + 40 * (dx * dx)) : 65535;
            uint16_t* p = t + (y * 512 + x) * 3;
            p[0] = p[1] = p[2] = v;
        }
}

// A projection surface of the kind the library holds, lit evenly with a depth that changes smoothly
// (a slope and a gentle wave): the projected image is read along smooth paths, where the noise surface of
// slot 340 sends neighbouring pixels to distant parts of the image.
void smoothSurface(int slot)
{
    if (MP_UI_AllocTexture(slot, 1024, 1024, 3, 0) != 0)
        return;
    auto* t = static_cast<uint8_t*>(MP_GetTextureData(slot));
    for (int y = 0; y < 1024; ++y)
        for (int x = 0; x < 1024; ++x) {
            uint8_t* p = t + (y * 1024 + x) * 3;
            p[0] = 200;
            p[1] = static_cast<uint8_t>(x / 8 + 32 + 31 * std::sin(y * 0.01));
            p[2] = 0;
        }
}

void registerTextures()
{
    static const bool done = [] {
        uint32_t seed = 11;
        noise(1300, 1024, 3, seed);
        dustSheet(61);
        noise(280, 768, 3, seed);
        noise(291, 768, 3, seed);
        noise(300, 1024, 3, seed);
        noise(340, 1024, 3, seed);
        smoothSurface(341);
        noise(240, 320, 3, seed);
        for (int slot = 1000; slot < 1007; ++slot)
            noise(slot, 512, 3, seed);
        return true;
    }();
    (void)done;
}

void record(MP_Params& p, std::initializer_list<float> sliders, int layerBlock)
{
    registerTextures();
    int b = 0;
    for (float v : sliders)
        p.p[b++][0] = v;
    p.p[layerBlock][1] = 100.0f;
    p.previewscalingfactor = 1.0f;
}

void coffeeRecord(MP_Params& p)
{
    record(p, {0.0f, 0.5f, 0.6f, 1.0f, 0.5f, 0.5f, 0.0f}, 8);
    p.p[7][0] = p.p[7][1] = 0.5f;
}

void dustRecord(MP_Params& p)
{
    record(p, {0.0f, 0.4f, 0.25f, 0.9f, 0.5f}, 6);
    p.p[5][0] = p.p[5][1] = 0.5f;
}

// Typ 0 exposes the image itself (its slot rewritten every run); Typ 1 a stored picture.
void doubleRecord(MP_Params& p, float typ)
{
    record(p, {typ, 0.5f, 0.5f, 0.5f}, 6);
    p.p[4][0] = p.p[4][1] = 0.5f;
    bench::flatCurve(p, 5);
}

void vignetteRecord(MP_Params& p)
{
    record(p, {0.0f, 0.75f, 0.5f}, 4);
    p.p[3][0] = p.p[3][1] = 0.5f;
}

}  // namespace

QUORREL_OP_BENCH(StructureCoffee, "MP_calcPixelStructureCoffee", coffeeRecord(p));
QUORREL_OP_BENCH(StructureDust, "MP_calcPixelStructureDust", dustRecord(p));
QUORREL_OP_BENCH(StructureDoubleSelf, "MP_calcPixelStructureDouble", doubleRecord(p, 0.0f));
QUORREL_OP_BENCH(StructureDouble, "MP_calcPixelStructureDouble", doubleRecord(p, 1.0f));
QUORREL_OP_BENCH(StructureFilmframe, "MP_calcPixelStructureFilmframe", record(p, {0.0f, 0.7f}, 2));
QUORREL_OP_BENCH(StructureProjection, "MP_calcPixelStructureProjection", record(p, {0.0f, 0.498f, 0.7f, 1.0f}, 4));
QUORREL_OP_BENCH(StructureProjectionSmoothSurface, "MP_calcPixelStructureProjection",
                 record(p, {0.2f, 0.498f, 0.7f, 1.0f}, 4));
QUORREL_OP_BENCH(StructureVignette, "MP_calcPixelStructureVignette", vignetteRecord(p));
QUORREL_OP_BENCH(AddMicroStructure, "MP_calcPixelAddMicroStructure",
                 record(p, {0.0f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}, 9));
