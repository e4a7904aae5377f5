// Dust: a synthetic 512 x 512 sheet whose 16 cells are each one flat grey (cell c of green value
// 2000 + 3000 c, or all 0), stamped on flat images of 640 pixels' larger side, where "Größe" 1 gives
// stamps of 128 pixels (one pixel per texel) and 1/128 + a little gives one-pixel stamps.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/mathutil.h"
#include "engine/ops/op_test_util.h"
#include "engine/ops/structure/light_test_util.h"
#include "engine/ops/structure/overlay_test_util.h"

namespace {

using overlaytest::OverlayTest;

constexpr const char* kDust = "MP_calcPixelStructureDust";
constexpr float kOnePixel = 0.008f;  // trunc(640 * 0.008 / 640 * 128) = 1

int cellGreen(int cell) { return 2000 + 3000 * cell; }

// A w x h 16-bit sheet: cell c (at ((c & 3) 128, (c >> 2) 128)) flat green(c), white outside the cells.
void setSheet(int slot, int w, int h, const std::function<int(int)>& green)
{
    ASSERT_EQ(MP_UI_AllocTexture(slot, w, h, 6, 0), MP_SUCCESS);
    auto* t = static_cast<uint16_t*>(MP_GetTextureData(slot));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool inCells = x < 512 && y < 512;
            const int v = inCells ? green((x / 128) + 4 * (y / 128)) : 65535;
            uint16_t* p = t + (static_cast<size_t>(y) * w + x) * 3;
            p[0] = p[2] = 65535;
            p[1] = static_cast<uint16_t>(v);
        }
}

std::unique_ptr<MP_Params> dust(float density, float size, float intensity, float randomness, float px, float py)
{
    auto p = optest::newParams();
    const float sliders[] = {0.0f, density, size, intensity, randomness};
    for (int i = 0; i < 5; ++i)
        p->p[i][0] = sliders[i];
    p->p[5][0] = px;
    p->p[5][1] = py;
    optest::setLayer(*p, 6, 0.0f, 100.0f);
    return p;
}

// The seeded layout: seed 305419896, R rounds of two draws forming (a & 32767) 65536 + (b & 32767), then x
// before y per particle, shifted by the position and wrapped once.
std::vector<std::pair<int, int>> layout(int count, int rounds, int w, int h, float px, float py)
{
    MP_SetRandomSeed(305419896);
    for (int i = 0; i < rounds; ++i) {
        const int a = MP_Random();
        const int b = MP_Random();
        MP_SetRandomSeed((a & 32767) * 65536 + (b & 32767));
    }
    std::vector<std::pair<int, int>> at;
    for (int i = 0; i < count; ++i) {
        int x = static_cast<int>(MP_Random() / 32767.0f * w + w * px);
        x -= x >= w ? w : 0;
        int y = static_cast<int>(MP_Random() / 32767.0f * h + h * py);
        y -= y >= h ? h : 0;
        at.emplace_back(x, y);
    }
    return at;
}

// Full darkening of channel value v by a dust value g: f = ((g 1024) >> 16) - 1024 + 1024 = g >> 6.
uint16_t darkened(uint16_t v, int g) { return static_cast<uint16_t>((v * (g >> 6)) >> 10); }

// One-pixel stamps: particle i darkens the pixel at its place by its cell (i mod 16), overlapping ones
// compound in order. "Dichte" 0 gives one particle, 1 gives 128, 0.5 gives trunc(64.5) = 64; "Position"
// (0.5, 0.5) moves the layout by half the image and wraps it back inside.
TEST_F(OverlayTest, DustScattersItsParticlesByTheSeededLayout)
{
    setSheet(61, 512, 512, cellGreen);
    struct Case {
        float density;
        int count;
        float randomness;
        float px, py;
    };
    const optest::Image in = optest::flatColour(640, 400, 40000, 30000, 20000);
    for (const Case& c : {Case{0.0f, 1, 0.3f, 0.0f, 0.0f}, Case{1.0f, 128, 0.5f, 0.5f, 0.5f},
                          Case{0.5f, 64, 0.0f, 0.2f, 0.9f}}) {
        SCOPED_TRACE(c.count);
        optest::Image expected = in;
        const auto at = layout(c.count, static_cast<int>(c.randomness * 1000.0f), 640, 400, c.px, c.py);
        for (int i = 0; i < c.count; ++i) {
            uint16_t* p = expected.at(at[i].first, at[i].second);
            for (int ch = 0; ch < 3; ++ch)
                p[ch] = darkened(p[ch], cellGreen(i % 16));
        }
        EXPECT_EQ(optest::applied(kDust, in, *dust(c.density, kOnePixel, 1.0f, c.randomness, c.px, c.py)), expected);
    }
}

// Video time plays no part: three frames of a clip and a second run get the same dust.
TEST_F(OverlayTest, DustIsTheSameInEveryRunAndFrame)
{
    setSheet(61, 512, 512, cellGreen);
    const optest::Image in = optest::randomImage(160, 90, 3);
    const auto p = dust(0.6f, 0.4f, 0.9f, 0.7f, 0.3f, 0.6f);
    const optest::Image first = optest::applied(kDust, in, *p);
    EXPECT_NE(first, in);
    for (int frame : {0, 17, 250}) {
        const optest::ScopedVideoFrame video(frame);
        EXPECT_EQ(optest::applied(kDust, in, *p), first) << frame;
    }
}

// A 128-pixel stamp of cell 0 placed near a corner is cut at the image's edges, not wrapped: the changed
// pixels are exactly the stamp's square inside the image. "Intensität" 1 turns a dust value of 0 black, 0
// turns it white, 0.5 changes nothing; "Größe" 0 stamps nothing.
TEST_F(OverlayTest, DustStampsAreCutAtTheEdgesAndFollowTheIntensity)
{
    setSheet(61, 512, 512, [](int) { return 0; });
    const int w = 640, h = 300;
    // Place the one particle 10 pixels from the right edge and 5 from the top through "Position".
    MP_SetRandomSeed(305419896);
    const float drawnX = MP_Random() / 32767.0f * w;
    const float drawnY = MP_Random() / 32767.0f * h;
    float px = (w - 10 + 0.5f - drawnX) / w;
    px += px < 0.0f ? 1.0f : 0.0f;  // then the position wraps back
    float py = (5 + 0.5f - drawnY) / h;
    py += py < 0.0f ? 1.0f : 0.0f;
    const auto at = layout(1, 0, w, h, px, py);
    ASSERT_EQ(at[0].first, w - 10);
    ASSERT_EQ(at[0].second, 5);
    struct Case {
        float size;
        float intensity;
        uint16_t inside;  // a channel of 30000 inside the stamp
    };
    const optest::Image in = optest::flatColour(w, h, 30000, 30000, 30000);
    for (const Case& c : {Case{1.0f, 1.0f, 0}, Case{1.0f, 0.0f, 65535}, Case{1.0f, 0.5f, 30000},
                          Case{0.0f, 1.0f, 30000}, Case{1.0f, 0.75f, 15000}}) {
        SCOPED_TRACE(std::to_string(c.size) + " " + std::to_string(c.intensity));
        const optest::Image out = optest::applied(kDust, in, *dust(0.0f, c.size, c.intensity, 0.0f, px, py));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const bool stamped = x >= w - 10 - 64 && y < 5 + 64;
                ASSERT_EQ(out.at(x, y)[0], stamped ? c.inside : 30000) << x << "," << y;
            }
    }
}

// The row flags read the sheet's 16 cells without clamping, so a sheet smaller than 512 x 512 is refused
// like a missing one rather than read beyond its end.
TEST_F(OverlayTest, DustSheetSmallerThanItsCellsIsRefused)
{
    setSheet(61, 256, 256, cellGreen);
    optest::Image source = optest::randomImage(40, 30, 5);
    optest::Image out(40, 30);
    const optest::Image before = out;
    EXPECT_EQ(optest::run(kDust, source, out, *dust(0.5f, 0.5f, 0.9f, 0.5f, 0.5f, 0.5f)), MP_OUTOFMEMORY);
    EXPECT_EQ(out, before);
}

}  // namespace
