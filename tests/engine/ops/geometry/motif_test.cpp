// Motif frame: the tile count, the softness threshold, the colour controls and the zoom.
#include <gtest/gtest.h>

#include <string>

#include "engine/ops/geometry/geometry_test_util.h"

namespace {

constexpr const char* kKernel = "MP_calcPixelMotivFrame";

// Count, hue, saturation, lightness, softness, zoom; neutral colours, no blur, zoom 1 by default.
std::unique_ptr<MP_Params> motif(float count, float softness = 0.0f, float saturation = 0.5f, float zoom = 1.0f)
{
    return geotest::sliders(7, {count, 0.5f, saturation, 0.5f, softness, zoom});
}

// A frame pixel (x, y) shows the picture reduced N times and repeated: the source at (N x, N y) modulo
// the size. The frame is x < width / N or y < height / N (and the same at the far sides); inside it the
// picture is zoomed by 0.9995 about the middle.
TEST(MotivFrame, TileCountZeroGivesFourTilesAndOneGivesTwenty)
{
    const optest::Image in = geotest::coordinateImage(40, 40);
    for (const auto& [count, n] : {std::pair{0.0f, 4}, std::pair{1.0f, 20}}) {
        const optest::Image out = optest::applied(kKernel, in, *motif(count));
        const int band = 40 / n;
        const int y = 21;
        const geotest::Position tile = geotest::sampledAt(out, band - 1, y);
        EXPECT_NEAR(tile.x, static_cast<float>(((band - 1) * n) % 40), 0.02f) << n;
        EXPECT_NEAR(tile.y, static_cast<float>((y * n) % 40), 0.02f) << n;
        const geotest::Position inner = geotest::sampledAt(out, band, y);
        EXPECT_NEAR(inner.x, (band - 20.0f) * 0.9995f + 20.0f, 0.02f) << n;
        EXPECT_NEAR(inner.y, (y - 20.0f) * 0.9995f + 20.0f, 0.02f) << n;
    }
}

TEST(MotivFrame, SoftnessUpTo0_001SkipsTheBlur)
{
    const optest::Image in = optest::randomImage(30, 24, 111);
    const optest::Image sharp = optest::applied(kKernel, in, *motif(0.2f, 0.0f));
    EXPECT_EQ(optest::applied(kKernel, in, *motif(0.2f, 0.001f)), sharp);
    EXPECT_NE(optest::applied(kKernel, in, *motif(0.2f, 0.002f)), sharp);
}

// Saturation 0 lowers every tile's saturation to its floor 0.001: nearly grey, yet not quite.
TEST(MotivFrame, SaturationZeroKeepsATraceOfColour)
{
    optest::Image in(20, 20);
    for (size_t i = 0; i < in.pixels.size(); i += 3)
        in.pixels[i] = 50000, in.pixels[i + 1] = 20000, in.pixels[i + 2] = 10000;
    const optest::Image out = optest::applied(kKernel, in, *motif(0.0f, 0.0f, 0.0f));
    const uint16_t* p = out.at(1, 1);
    EXPECT_GT(p[0], p[2]);
    EXPECT_LT(p[0] - p[2], 200);
}

// Zoom 1 enlarges by 0.05 %: no black pixel anywhere; a smaller zoom leaves black between the picture
// and the tiles.
TEST(MotivFrame, ZoomOneFillsTheImage)
{
    optest::Image in(40, 30);
    std::fill(in.pixels.begin(), in.pixels.end(), 30000);
    const optest::Image full = optest::applied(kKernel, in, *motif(0.0f));
    EXPECT_EQ(std::count(full.pixels.begin(), full.pixels.end(), 0), 0);
    const optest::Image half = optest::applied(kKernel, in, *motif(0.0f, 0.0f, 0.5f, 0.0f));
    EXPECT_EQ(half.at(15, 7)[0], 0);
}

// The vector rows of the zoomed picture against the plain loop, bit for bit: every width up to 67 (the
// middle part with no group of eight, one, several, with every leftover), a few heights, tile counts,
// softness on and off and zooms that leave black around the picture or none.
TEST(MotivFrame, VectorRowsEqualThePlainRows)
{
    struct Case {
        float count, softness, saturation, zoom;
    };
    const Case cases[] = {{0.0f, 0.0f, 0.5f, 1.0f}, {0.2f, 0.05f, 0.3f, 0.44f}, {1.0f, 0.5f, 0.9f, 0.0f}};
    for (const Case& c : cases) {
        auto p = motif(c.count, c.softness, c.saturation, c.zoom);
        const auto check = [&](int w, int h) {
            SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h) + " count " + std::to_string(c.count));
            const optest::Image in = optest::randomImage(w, h, 17 + w);
            const optest::Image vector = optest::applied(kKernel, in, *p);
            optest::ScopedVectorCap plain;
            ASSERT_EQ(vector, optest::applied(kKernel, in, *p));
        };
        for (int w = 1; w <= 67; ++w)
            check(w, 1 + w % 9);
        check(240, 160);
    }
}

}  // namespace
