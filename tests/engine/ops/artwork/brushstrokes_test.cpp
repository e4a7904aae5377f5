// Brush and watercolour strokes from synthetic 16-bit brush tips (coverage in the high byte of green).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/codes.h"
#include "engine/core/mathutil.h"
#include "engine/core/tables.h"
#include "engine/core/tasks.h"
#include "engine/core/texslots.h"
#include "engine/ops/artwork/brushstrokes.h"
#include "engine/ops/artwork/drivers.h"
#include "engine/ops/artwork/frame.h"
#include "engine/ops/masks/mask_core.h"
#include "engine/ops/op_test_util.h"

namespace {

constexpr const char* kBrush = "MP_calcPixelPaintbrush";
constexpr const char* kWatercolour = "MP_calcPixelAquaPaintbrush";

// Every tip slot holds a 32 x 32 tip whose texel (x, y) has the coverage cover(x, y).
void fillTips(const std::function<int(int, int)>& cover)
{
    for (int first : {440, 770})
        for (int slot = first; slot < first + (first == 440 ? 32 : 16); ++slot) {
            ASSERT_EQ(MP_UI_AllocTexture(slot, 32, 32, 6, 0), MP_SUCCESS);
            auto* t = static_cast<uint16_t*>(MP_GetTextureData(slot));
            for (int y = 0; y < 32; ++y)
                for (int x = 0; x < 32; ++x) {
                    uint16_t* texel = t + 3 * (y * 32 + x);
                    texel[0] = texel[2] = 0x1234;
                    texel[1] = static_cast<uint16_t>(cover(x, y) << 8 | 0x7F);
                }
        }
}

// A disc of the given coverage (0 outside it).
void fillTips(int coverage)
{
    fillTips([coverage](int x, int y) { return (x - 16) * (x - 16) + (y - 16) * (y - 16) < 196 ? coverage : 0; });
}

class BrushStrokes : public ::testing::Test {
protected:
    void TearDown() override
    {
        for (int slot = 440; slot < 472; ++slot)
            MP_UI_FreeTexture(slot);
        for (int slot = 770; slot < 786; ++slot)
            MP_UI_FreeTexture(slot);
    }
};

// Brush strokes: 12 layers, strokes of 0.1 * 32 * 3 = 9 pixels half-size at first.
std::unique_ptr<MP_Params> brush(float strength, float randomness, float relief)
{
    auto p = optest::newParams();
    p->p[1][0] = 0.08f;
    p->p[2][0] = 0.1f;
    p->p[3][0] = strength;
    p->p[4][0] = randomness;
    p->p[5][0] = relief;
    p->p[6][0] = 0.6f;
    p->p[6][1] = 0.4f;
    optest::setLayer(*p, 7, 0.0f, 100.0f);
    p->previewscalingfactor = 1.0f;
    return p;
}

// Watercolour strokes at the catalogue defaults with the given colour strength.
std::unique_ptr<MP_Params> watercolour(float strength)
{
    auto p = optest::newParams();
    p->p[1][0] = 0.5f;
    p->p[2][0] = strength;
    p->p[3][0] = 0.75f;
    p->p[4][0] = 0.5f;
    p->p[5][0] = 0.25f;
    p->p[6][0] = 0.5f;
    optest::setLayer(*p, 7, 0.0f, 100.0f);
    p->previewscalingfactor = 1.0f;
    return p;
}

// The strokes laid one stamp after the other, each stamp's colour summed pixel by pixel over the texels
// it covers: the plain form of both drivers (no relief, the layer control plain at full opacity).
optest::Image plainStrokes(const char* kernel, const optest::Image& in, const MP_Params& p)
{
    const bool water = std::string(kernel) == kWatercolour;
    const int w = in.width, h = in.height;
    const auto unit = artframe::unit;
    const int slot = water ? 770 + static_cast<int>(unit(p.p[0][0]) * 15.0f + 0.05f)
                           : 440 + static_cast<int>(unit(p.p[0][0]) * 31.0f + 0.05f);
    const int tw = MP_GetTextureWidth(slot), th = MP_GetTextureHeight(slot);
    const auto* tex = static_cast<const uint16_t*>(MP_GetTextureData(slot));
    optest::Image canvas = in;
    std::vector<uint16_t> mask;
    int layers = 0, d = 0;
    float reach = 0.0f, decay = 0.0f, overlap = 0.0f;
    int seedRounds = 0;
    if (water) {
        for (uint16_t& v : canvas.pixels)
            v = 0xFFFF;
        std::vector<uint16_t> plane(static_cast<size_t>(w) * h);
        mask.resize(plane.size());
        MP_calcMaskLuminance(in.pixels.data(), nullptr, plane.data(), w, h, &p);
        MP_calcDetailMask(unit(p.p[3][0]), 0.0f, 1.0f, 1, MP_UI_GetThreadCount() * MP_bandsperworker, w, h,
                          plane.data(), mask.data(), &p);
        MP_normaliseMask(mask.data(), w, h, &p);
        d = static_cast<int>((unit(p.p[2][0]) * 0.99f + 0.01f) * 16384.0f);
        layers = static_cast<int>(unit(p.p[1][0]) * 19.0f + 2.0f);
        decay = unit(p.p[4][0]) + 1.0f;
        overlap = static_cast<float>(layers) * 0.25f * (1.0f - unit(p.p[5][0]) * 0.9f);
        reach = static_cast<float>(tw) * artframe::previewScale(&p);
        seedRounds = static_cast<int>(unit(p.p[6][0]) * 1000.0f);
    } else {
        d = static_cast<int>(unit(p.p[3][0]) * 16384.0f);
        layers = static_cast<int>(unit(p.p[1][0]) * 95.0f + 5.0f);
        reach = unit(p.p[2][0]) * artframe::previewScale(&p) * static_cast<float>(tw) * 3.0f;
        seedRounds = static_cast<int>(unit(p.p[4][0]) * 1000.0f);
    }
    MP_SetRandomSeed(0x12345678);
    for (int i = 0; i < seedRounds; ++i) {
        const int r1 = MP_Random();
        const int r2 = MP_Random();
        MP_SetRandomSeed(((r1 & 0x7fff) << 16) + (r2 & 0x7fff));
    }
    std::vector<int> jitter(65536);
    for (int k = 0; k < layers; ++k) {
        const int size = water ? MP_WatercolourLayerSize(k, layers, reach, decay) : MP_BrushLayerSize(k, layers, reach);
        const int step = water ? size / 2 : 2 * size;
        const int range = water ? size >> 1 : 2 * size, low = water ? -(size >> 2) : -size;
        for (int& j : jitter)
            j = MP_Random() % range + low;
        const int lo = static_cast<int>((static_cast<float>(k) - overlap) / static_cast<float>(layers) * 65535.0f);
        const int hi = static_cast<int>((static_cast<float>(k + 1) + overlap) / static_cast<float>(layers) * 65535.0f);
        const int span = 2 * size;
        const auto cover = [&](int u, int v) {
            const int64_t tx = int64_t{u} * tw / span, ty = int64_t{v} * th / span;
            return tex[(ty * tw + tx) * 3 + 1] >> 8;
        };
        for (int row = 0; row < (h + span + step - 1) / step; ++row)
            for (int column = 0; column < (w + span + step - 1) / step; ++column) {
                const int tx = -size + column * step, ty = -size + row * step;
                if (water) {
                    const int m = mask[static_cast<size_t>(std::clamp(ty, 0, h - 1)) * w + std::clamp(tx, 0, w - 1)];
                    if (m < lo || m >= hi)
                        continue;
                }
                const unsigned short i = MP_SineIndex(static_cast<float>(tx) * 0.1415926f * 17.0f +
                                                      static_cast<float>(ty) * 0.71281826f * 31.0f);
                const int cx = tx + jitter[i], cy = ty + jitter[65535 - i];
                int64_t sum[3] = {0, 0, 0}, n = 0;
                for (int y = std::max(cy - size, 0); y < std::min(cy + size, h); ++y)
                    for (int x = std::max(cx - size, 0); x < std::min(cx + size, w); ++x)
                        if (cover(x - (cx - size), y - (cy - size)) >= 4) {
                            for (int c = 0; c < 3; ++c)
                                sum[c] += in.at(x, y)[c] >> 3;
                            ++n;
                        }
                if (n == 0)
                    continue;
                for (int y = std::max(cy - size, 0); y < std::min(cy + size, h); ++y)
                    for (int x = std::max(cx - size, 0); x < std::min(cx + size, w); ++x) {
                        const int64_t k8 = cover(x - (cx - size), y - (cy - size));
                        if (k8 < 4)
                            continue;
                        for (int c = 0; c < 3; ++c) {
                            const int64_t o = canvas.at(x, y)[c];
                            const int64_t mixed = (8 * (sum[c] / n) * d + o * (16384 - d)) >> 14;
                            canvas.at(x, y)[c] = static_cast<uint16_t>((o * (256 - k8) + k8 * mixed) >> 8);
                        }
                    }
            }
    }
    return canvas;
}

optest::Image flat(int w, int h, uint16_t v)
{
    optest::Image img(w, h);
    for (uint16_t& s : img.pixels)
        s = v;
    return img;
}

TEST_F(BrushStrokes, SameControlsPaintTheSameStrokesAndRandomnessMovesThem)
{
    fillTips(200);
    const optest::Image in = optest::randomImage(41, 33, 6);
    const optest::Image first = optest::applied(kBrush, in, *brush(0.6f, 0.5f, 0.0f));
    EXPECT_EQ(optest::applied(kBrush, in, *brush(0.6f, 0.5f, 0.0f)), first);
    EXPECT_NE(first, in);
    EXPECT_NE(optest::applied(kBrush, in, *brush(0.6f, 0.7f, 0.0f)), first);
    const optest::Image paper = optest::applied(kWatercolour, in, *watercolour(0.748f));
    EXPECT_EQ(optest::applied(kWatercolour, in, *watercolour(0.748f)), paper);
}

// A tip whose coverage stays below 4 paints nothing: the picture stays (brush) or the paper stays white.
TEST_F(BrushStrokes, TipCoverageBelowFourPaintsNothing)
{
    fillTips(3);
    const optest::Image in = optest::randomImage(30, 20, 7);
    EXPECT_EQ(optest::applied(kBrush, in, *brush(1.0f, 0.5f, 0.0f)), in);
    EXPECT_EQ(optest::applied(kWatercolour, in, *watercolour(1.0f)), flat(30, 20, 65535));
}

// At full colour strength and coverage 255 a stamp lays its mean colour, 8 * (v >> 3), over what was
// there, keeping 1/256 of it: a flat picture comes back within a few steps, white paper within 1/256.
TEST_F(BrushStrokes, FullStrengthStampsLayTheMeanColour)
{
    fillTips(255);
    const optest::Image in = flat(40, 30, 40000);
    EXPECT_LE(optest::largestDifference(optest::applied(kBrush, in, *brush(1.0f, 0.5f, 0.0f)), in), 8);
    const optest::Image paper = optest::applied(kWatercolour, in, *watercolour(1.0f));
    EXPECT_LE(optest::largestDifference(paper, in), 260);
}

// "Relief" up to 0.01 runs no relief step; above it the wax paint lights the strokes at "Relief" x 100 %
// opacity with the light at "Position".
TEST_F(BrushStrokes, ReliefAboveOneHundredthLightsTheStrokesAtItsOpacity)
{
    fillTips(180);
    const optest::Image in = optest::randomImage(36, 28, 8);
    const optest::Image plain = optest::applied(kBrush, in, *brush(0.6f, 0.5f, 0.0f));
    EXPECT_EQ(optest::applied(kBrush, in, *brush(0.6f, 0.5f, 0.01f)), plain);

    optest::Image lit = plain;
    auto wax = optest::newParams();
    wax->p[0][0] = 0.1f;
    wax->p[1][0] = 0.5f;
    wax->p[2][0] = 0.6f;
    wax->p[2][1] = 0.4f;
    optest::setLayer(*wax, 3, 0.0f, 40.0f);
    wax->previewscalingfactor = 1.0f;
    ASSERT_EQ(MP_calcPixelWaxPaint(lit.width, lit.height, lit.data(), lit.data(), 6, 6, wax.get()), MP_SUCCESS);
    ASSERT_NE(lit, plain);
    EXPECT_EQ(optest::applied(kBrush, in, *brush(0.6f, 0.5f, 0.4f)), lit);
}

// Watercolour tips that cover only their central 4 x 4 texels paint a small square in the middle of each
// stamp, so gaps stay between the squares. On a black picture at full colour strength a painted sample
// keeps 1/256 of the paper (255 at most); the paper where no stamp fell stays exactly white.
TEST_F(BrushStrokes, WatercolourPaperStaysWhiteWhereNoStampFell)
{
    fillTips([](int x, int y) { return x >= 14 && x < 18 && y >= 14 && y < 18 ? 255 : 0; });
    auto p = watercolour(1.0f);
    p->p[1][0] = 0.0f;  // two layers
    const optest::Image out = optest::applied(kWatercolour, optest::Image(96, 80), *p);
    size_t paper = 0, painted = 0;
    for (uint16_t v : out.pixels) {
        ASSERT_TRUE(v == 65535 || v <= 255) << v;
        (v == 65535 ? paper : painted) += 1;
    }
    EXPECT_GT(paper, out.pixels.size() / 4);
    EXPECT_GT(painted, out.pixels.size() / 20);
}

// The layers shrink from the full reach: the brush strokes linearly, so that the last of many layers is a
// little above a fifth of the first (never below one pixel); the watercolour strokes by the power
// "Feinheit" + 1 of (1 - 0.99 k / L), faster for a larger power (never below two pixels).
TEST(BrushStrokeLayers, LastBrushLayerIsALittleAboveAFifthOfTheFirst)
{
    for (int layers : {5, 52, 100}) {
        int previous = MP_BrushLayerSize(0, layers, 960.0f);
        EXPECT_EQ(previous, 960);
        for (int k = 1; k < layers; ++k) {
            const int size = MP_BrushLayerSize(k, layers, 960.0f);
            ASSERT_LE(size, previous) << k;
            previous = size;
        }
        EXPECT_GT(previous, 0.2 * 960) << layers;
        EXPECT_LE(previous, (0.2 + 0.8 / layers) * 960) << layers;
    }
    EXPECT_EQ(MP_BrushLayerSize(99, 100, 960.0f), 199);
    EXPECT_EQ(MP_BrushLayerSize(99, 100, 3.0f), 1);

    EXPECT_EQ(MP_WatercolourLayerSize(0, 21, 640.0f, 1.5f), 640);
    const int gentle = MP_WatercolourLayerSize(20, 21, 640.0f, 1.0f);
    const int steep = MP_WatercolourLayerSize(20, 21, 640.0f, 2.0f);
    EXPECT_NEAR(gentle, 640 * (1.0 - 0.99 * 20 / 21), 1);
    EXPECT_LT(steep, gentle);
    EXPECT_EQ(MP_WatercolourLayerSize(20, 21, 32.0f, 2.0f), 2);
}

// The stamp rows taken eight pixels at a time paint the same bits as the plain loop: tips of uneven coverage
// (some texels below 4), stamps wider and narrower than the picture, clipped at every edge.
TEST_F(BrushStrokes, VectorRowsEqualThePlainRows)
{
    fillTips([](int x, int y) { return (x * 73 + y * 151 + x * y * 7) % 256; });
    struct Case {
        const char* name;
        const char* kernel;
        std::unique_ptr<MP_Params> params;
    };
    Case cases[] = {
        {"brush", kBrush, brush(0.6f, 0.5f, 0.0f)},
        {"brush full strength", kBrush, brush(1.0f, 0.3f, 0.0f)},
        {"brush wide", kBrush, brush(0.35f, 0.8f, 0.0f)},
        {"watercolour", kWatercolour, watercolour(0.748f)},
        {"watercolour full strength", kWatercolour, watercolour(1.0f)},
    };
    cases[2].params->p[2][0] = 0.3f;
    for (const Case& c : cases)
        for (int w = 1; w <= 67; ++w) {
            SCOPED_TRACE(std::string(c.name) + " width " + std::to_string(w));
            const optest::Image in = optest::randomImage(w, 3 + w % 7, 200 + w);
            const optest::Image vector = optest::applied(c.kernel, in, *c.params);
            optest::ScopedVectorCap plain;
            ASSERT_EQ(vector, optest::applied(c.kernel, in, *c.params));
        }
}

// A case of the tables below: a named record for one of the two drivers on a picture of its own size.
struct SizedCase {
    const char* name;
    const char* kernel;
    std::unique_ptr<MP_Params> params;
    int width, height;
};

// A stamp's colour is summed in parts by the bands it reaches, and the bands paint their own rows: 1, 3 and
// 8 workers give the same bits, on small pictures and on one with tiny watercolour stamps at every pixel.
TEST_F(BrushStrokes, WorkerCountsPaintTheSameBits)
{
    fillTips([](int x, int y) { return (x * 29 + y * 97 + x * y * 5) % 256; });
    SizedCase cases[] = {
        {"brush", kBrush, brush(0.6f, 0.5f, 0.0f), 90, 70},
        {"brush relief", kBrush, brush(0.8f, 0.2f, 0.5f), 61, 83},
        {"watercolour", kWatercolour, watercolour(0.748f), 90, 70},
        {"tiny watercolour", kWatercolour, watercolour(0.9f), 400, 330},
    };
    cases[3].params->p[1][0] = 0.0f;                 // two layers
    cases[3].params->previewscalingfactor = 0.07f;  // strokes of 2 pixels half-size, one on every pixel
    for (const SizedCase& c : cases) {
        SCOPED_TRACE(c.name);
        const optest::Image in = optest::randomImage(c.width, c.height, 300);
        EXPECT_NE(optest::applied(c.kernel, in, *c.params), in);
        optest::expectSameForEveryThreadCount(c.kernel, in, *c.params);
    }
}

// The stamps' colours summed from row sums over their covered runs equal the colours summed pixel by pixel:
// tips with holes and ragged edges, both drivers, the layer slider at its ends, stamps clipped at every
// edge, tiny watercolour stamps, and brush stamps wider than the picture.
TEST_F(BrushStrokes, RunSumsEqualThePixelByPixelStrokes)
{
    fillTips([](int x, int y) { return (x * 37 + y * 113 + x * y * 3) % 256; });
    SizedCase cases[] = {
        {"brush", kBrush, brush(0.6f, 0.5f, 0.0f), 53, 41},
        {"brush wide stamps", kBrush, brush(1.0f, 0.9f, 0.0f), 37, 29},
        {"watercolour", kWatercolour, watercolour(0.748f), 71, 57},
        {"watercolour most layers", kWatercolour, watercolour(1.0f), 64, 48},
        {"watercolour fewest layers, tiny stamps", kWatercolour, watercolour(0.3f), 150, 120},
    };
    cases[1].params->p[2][0] = 0.5f;  // stamps of 48 pixels half-size
    cases[3].params->p[1][0] = 1.0f;  // 21 layers
    cases[3].params->p[5][0] = 1.0f;
    cases[4].params->p[1][0] = 0.0f;  // two layers
    cases[4].params->previewscalingfactor = 0.1f;
    for (const SizedCase& c : cases) {
        SCOPED_TRACE(c.name);
        const optest::Image in = optest::randomImage(c.width, c.height, 500 + c.width);
        const optest::Image plain = plainStrokes(c.kernel, in, *c.params);
        EXPECT_NE(plain, in);
        EXPECT_EQ(optest::applied(c.kernel, in, *c.params), plain);
    }
}

TEST_F(BrushStrokes, EmptySlotFailsBeforeAnyPixelIsWritten)
{
    const optest::Image in = optest::randomImage(12, 10, 9);
    for (const char* kernel : {kBrush, kWatercolour}) {
        optest::Image source = in;
        optest::Image out = flat(12, 10, 0x5151);
        EXPECT_EQ(optest::run(kernel, source, out, *brush(0.6f, 0.5f, 0.5f)), MP_OUTOFMEMORY) << kernel;
        EXPECT_EQ(out, flat(12, 10, 0x5151)) << kernel;
        EXPECT_EQ(source, in) << kernel;
    }
}

}  // namespace
