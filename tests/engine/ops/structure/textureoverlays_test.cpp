// Film frame, projection and texture vignette with synthetic pictures, and the properties every texture
// overlay keeps (workers, in place, any stored control value, empty slots, refused memory).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/ops/op_test_util.h"
#include "engine/ops/structure/light_test_util.h"
#include "engine/ops/structure/overlay_test_util.h"
#include "engine/ops/structure/sky_test_util.h"
#include "engine/ops/texture_test_util.h"

namespace {

using overlaytest::OverlayTest;

constexpr const char* kFilm = "MP_calcPixelStructureFilmframe";
constexpr const char* kProjection = "MP_calcPixelStructureProjection";
constexpr const char* kVignette = "MP_calcPixelStructureVignette";

// A white 8-bit texel on the 0..1 scale: 255 x 256 / 65535.
constexpr double kWhiteTexel = 255.0 * 256.0 / 65535.0;

std::unique_ptr<MP_Params> sliders(std::initializer_list<float> values, int layerBlock)
{
    auto p = optest::newParams();
    int b = 0;
    for (float v : values)
        p->p[b++][0] = v;
    optest::setLayer(*p, layerBlock, 0.0f, 100.0f);
    p->previewscalingfactor = 1.0f;
    return p;
}

std::unique_ptr<MP_Params> withPosition(std::unique_ptr<MP_Params> p, int block, float x, float y)
{
    p->p[block][0] = x;
    p->p[block][1] = y;
    return p;
}

// ---- Properties of all seven overlays

struct Overlay {
    const char* kernel;
    int layerBlock;
    bool allocates;  // a refused allocation makes it fail
    std::function<std::unique_ptr<MP_Params>()> defaults;
};

std::vector<Overlay> overlays()
{
    return {
        {"MP_calcPixelStructureCoffee", 8, true,
         [] { return withPosition(sliders({0.0f, 0.5f, 0.5f, 1.0f, 0.5f, 0.5f, 0.0f}, 8), 7, 0.5f, 0.5f); }},
        {"MP_calcPixelStructureDust", 6, true,
         [] { return withPosition(sliders({0.0f, 0.4f, 0.25f, 0.9f, 0.5f}, 6), 5, 0.5f, 0.5f); }},
        {"MP_calcPixelStructureDouble", 6, false,
         [] {
             auto p = withPosition(sliders({0.3f, 0.5f, 0.5f, 0.5f}, 6), 4, 0.5f, 0.5f);
             optest::setCurve(*p, 5, optest::kDiagonalKnots);
             return p;
         }},
        {kFilm, 2, false, [] { return sliders({0.0f, 0.7f}, 2); }},
        {kProjection, 4, true, [] { return sliders({0.0f, 0.498f, 0.7f, 1.0f}, 4); }},
        {kVignette, 4, true, [] { return withPosition(sliders({0.0f, 0.75f, 0.0f}, 4), 3, 0.5f, 0.5f); }},
        {"MP_calcPixelAddMicroStructure", 9, true,
         [] { return sliders({0.0f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}, 9); }},
    };
}

// Seeded noise in every slot the overlays read: 8-bit pictures, the dust sheets 16-bit at 512 x 512.
void setNoiseEverywhere()
{
    uint32_t seed = 29;
    for (const overlaytest::Range& r : overlaytest::kAllRanges)
        for (int slot = r.first; slot < r.first + r.count; ++slot) {
            const bool sheet = r.first == overlaytest::kDustSheets.first;
            ASSERT_TRUE(optest::setNoiseTexture(slot, sheet ? 512 : 48, sheet ? 512 : 40, sheet ? 6 : 3, seed));
        }
}

TEST_F(OverlayTest, EveryOverlayKeepsTheDriverProperties)
{
    setNoiseEverywhere();
    for (const Overlay& o : overlays())
        skytest::expectSceneProperties(o.kernel, *o.defaults(), o.layerBlock, o.allocates);
}

TEST_F(OverlayTest, EveryOverlayFailsOnAnEmptySlotWithoutWriting)
{
    const optest::Image in = optest::randomImage(13, 9, 4);
    for (const Overlay& o : overlays()) {
        SCOPED_TRACE(o.kernel);
        optest::Image source = in;
        optest::Image out(13, 9);
        std::fill(out.pixels.begin(), out.pixels.end(), 0x5A5A);
        const optest::Image before = out;
        EXPECT_EQ(optest::run(o.kernel, source, out, *o.defaults()), MP_OUTOFMEMORY);
        EXPECT_EQ(out, before);
        EXPECT_EQ(source, in);
    }
}

// ---- Film frame

// Every slot of the range white but the one under test, of texel value v.
TEST_F(OverlayTest, FilmFrameMultipliesByTheFramePictureByItsIntensity)
{
    struct Case {
        float typ;
        int slot;
        uint8_t texel;
        float intensity;
    };
    const optest::Image in = optest::randomImage(17, 11, 6);
    for (const Case& c : {Case{0.0f, 300, 255, 1.0f}, Case{0.0f, 300, 90, 0.0f}, Case{0.0f, 300, 90, 0.5f},
                          Case{1.0f, 329, 40, 1.0f}, Case{0.5f, 314, 0, 0.7f}}) {
        SCOPED_TRACE(c.slot);
        for (int slot = 300; slot < 330; ++slot)
            overlaytest::setFlat8(slot, 24, 16, 255, 255, 255);
        overlaytest::setFlat8(c.slot, 24, 16, c.texel, c.texel, c.texel);
        const optest::Image out = optest::applied(kFilm, in, *sliders({c.typ, c.intensity}, 2));
        const double t = c.texel * 256.0 / 65535.0;
        for (size_t i = 0; i < in.pixels.size(); ++i) {
            const double s = in.pixels[i] / 65535.0;
            ASSERT_NEAR(out.pixels[i], std::floor((t * s * c.intensity + (1.0 - c.intensity) * s) * 65535.0), 1.0)
                << i;
        }
    }
}

// A picture black on its left half and white on its right is stretched over the image whatever the two
// aspects: the image's left half is blackened, its right half kept (x 0.996).
TEST_F(OverlayTest, FilmFrameStretchesAnyPictureSizeOverTheImage)
{
    const optest::Image in = optest::flatColour(20, 30, 50000, 40000, 30000);
    for (const auto& [w, h] : {std::pair{64, 16}, std::pair{16, 64}}) {
        SCOPED_TRACE(w);
        overlaytest::setPicture8(300, w, h, [w](int x, int, uint8_t* p) { std::fill(p, p + 3, x < w / 2 ? 0 : 255); });
        const optest::Image out = optest::applied(kFilm, in, *sliders({0.0f, 1.0f}, 2));
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 20; ++x) {
                const double position = x * static_cast<double>(w) / 20.0;  // texel column
                if (position + 1.0 <= w / 2.0) {
                    ASSERT_EQ(out.at(x, y)[0], 0) << x;
                } else if (position >= w / 2.0) {
                    ASSERT_NEAR(out.at(x, y)[0], 50000.0 * kWhiteTexel, 1.0) << x;
                }
            }
    }
}

// ---- Projection

// Source: red rises by 1000 per column, green by 1000 per row. Surface: red r (its own light), green g
// (depth), uniform.
optest::Image ramps(int w, int h)
{
    optest::Image img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            img.at(x, y)[0] = static_cast<uint16_t>(1000 * x);
            img.at(x, y)[1] = static_cast<uint16_t>(1000 * y);
            img.at(x, y)[2] = 30000;
        }
    return img;
}

// Where the surface is flat (green 0) and "Perspektive" is 1, D = 1: each pixel shows the source pixel at
// its own place (mirrored: at (W - x, H - y), column and row 0 falling outside and showing only the
// surface light), times a = 0.8 "Belichtung" + 0.1, plus (1 - a) times the surface light.
TEST_F(OverlayTest, ProjectionOnAFlatSurfaceMapsTheImageOneToOne)
{
    struct Case {
        float exposure;
        float mirror;
        uint8_t light;
        double a;
    };
    const optest::Image in = ramps(40, 30);
    for (const Case& c : {Case{1.0f, 0.0f, 0, 0.9}, Case{1.0f, 1.0f, 0, 0.9}, Case{0.0f, 0.0f, 255, 0.1},
                          Case{0.0f, 1.0f, 100, 0.1}, Case{0.498f, 0.0f, 50, 0.8 * 0.498 + 0.1}}) {
        SCOPED_TRACE(std::to_string(c.exposure) + " " + std::to_string(c.mirror));
        overlaytest::setFlat8(340, 32, 32, c.light, 0, 0);
        const optest::Image out = optest::applied(kProjection, in, *sliders({0.0f, c.exposure, 1.0f, c.mirror}, 4));
        const double surface = (1.0 - c.a) * c.light * 256.0;
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x) {
                const bool mirrored = c.mirror > 0.5f;
                const int sx = mirrored ? 40 - x : x, sy = mirrored ? 30 - y : y;
                const bool inside = sx < 40 && sy < 30;
                for (int ch = 0; ch < 2; ++ch) {
                    const double p = inside ? in.at(sx, sy)[ch] : 0.0;
                    ASSERT_NEAR(out.at(x, y)[ch], p * c.a + surface, 2.0) << x << "," << y << " ch " << ch;
                }
            }
    }
}

// A deeper surface (green g2) or a lower "Perspektive" (c) shrinks the step between the source positions
// the pixels read, D = 1 / (c + 1 + g2) around the centre, and darkens by (1 - g2) / 2 + 1 / 2.
TEST_F(OverlayTest, ProjectionDepthAndPerspectiveShrinkTheStepAroundTheCentre)
{
    struct Case {
        uint8_t depth;
        float perspective;
    };
    const optest::Image in = ramps(64, 48);
    for (const Case& c : {Case{128, 1.0f}, Case{255, 1.0f}, Case{0, 0.0f}}) {
        SCOPED_TRACE(static_cast<int>(c.depth));
        overlaytest::setFlat8(340, 16, 16, 0, c.depth, 0);
        const optest::Image out = optest::applied(kProjection, in, *sliders({0.0f, 1.0f, c.perspective, 0.0f}, 4));
        const double g2 = c.depth * 256.0 / 65535.0;
        const double d = 1.0 / (1.0 - std::sqrt(0.9 * c.perspective + 0.1) + 1.0 + g2);
        const double shade = (1.0 - g2) * 0.5 + 0.5;
        for (int x = 0; x < 64; x += 7) {
            const double column = ((x / 64.0 - 0.5) * d + 0.5) * 64.0;
            ASSERT_NEAR(out.at(x, 20)[0], 0.9 * 1000.0 * column * shade, 40.0) << x;
        }
    }
}

// ---- Texture vignette

// A uniform mask of green texel v: F = 1 - d (1 - g), g = 256 v / 65535, d = 4 "Vignette" - 2.
TEST_F(OverlayTest, VignetteScalesByOneMinusDarkeningTimesTheMissingMask)
{
    struct Case {
        float vignette;
        uint8_t texel;
    };
    const optest::Image in = optest::randomImage(23, 15, 9);
    for (const Case& c : {Case{0.5f, 0}, Case{0.75f, 100}, Case{0.75f, 255}, Case{1.0f, 100}, Case{1.0f, 200},
                          Case{0.0f, 0}, Case{0.0f, 180}, Case{0.25f, 30}}) {
        SCOPED_TRACE(std::to_string(c.vignette) + " " + std::to_string(c.texel));
        overlaytest::setFlat8(240, 32, 32, 7, c.texel, 250);
        const optest::Image out =
            optest::applied(kVignette, in, *withPosition(sliders({0.0f, c.vignette, 0.0f}, 4), 3, 0.5f, 0.5f));
        const double f = 1.0 - (4.0 * c.vignette - 2.0) * (1.0 - c.texel * 256.0 / 65535.0);
        for (size_t i = 0; i < in.pixels.size(); ++i)
            ASSERT_NEAR(out.pixels[i], std::clamp(std::floor(in.pixels[i] * f), 0.0, 65535.0), 1.0) << i;
        if (c.vignette == 0.5f) {
            EXPECT_EQ(out, in);
        }
    }
}

// A mask whose green equals its column (256 wide): "Rundung" 0 maps the image columns linearly onto the
// middle three quarters of the picture, 1 squares the distance from the centre (sign kept), so the middle
// of the image spreads over fewer texels. "Vignette" 0.75 multiplies a white image by the mask.
TEST_F(OverlayTest, VignetteRoundingBendsThePictureColumns)
{
    overlaytest::setPicture8(240, 256, 8, [](int x, int, uint8_t* p) {
        p[0] = p[2] = 0;
        p[1] = static_cast<uint8_t>(x);
    });
    const optest::Image in = optest::flatColour(64, 8, 65535, 65535, 65535);
    for (float rounding : {0.0f, 1.0f}) {
        SCOPED_TRACE(rounding);
        const optest::Image out =
            optest::applied(kVignette, in, *withPosition(sliders({0.0f, 0.75f, rounding}, 4), 3, 0.5f, 0.5f));
        for (int x = 0; x < 64; x += 5) {
            const double a = (x / 64.0 - 0.5) * 2.0;
            const double bent = a >= 0.0 ? std::pow(a, 1.0 + rounding) : -std::pow(-a, 1.0 + rounding);
            const double texel = ((bent * 0.5 + 0.5) * 0.75 + 0.125) * 256.0;
            ASSERT_NEAR(out.at(x, 3)[1], texel * 256.0, 300.0) << x;
        }
    }
}

}  // namespace
