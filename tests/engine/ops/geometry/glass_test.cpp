// Structured glass: no refraction passes the picture through, a light in the middle makes flat glass
// brightest, and an empty texture slot leaves the caller's image alone.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/texslots.h"
#include "engine/ops/geometry/geometry_test_util.h"

namespace {

constexpr const char* kKernel = "MP_calcPixelGlasStruct";
constexpr int kSlot = 2;

// Registers a 16-bit bump map of w x h pixels in slot 2 for one scope, every pixel from `slope(x, y)`
// (red and blue; green 0).
class ScopedBumpMap {
public:
    template <class Slope>
    ScopedBumpMap(int w, int h, Slope slope)
    {
        EXPECT_EQ(MP_UI_AllocTexture(kSlot, w, h, 6, 0), MP_SUCCESS);
        auto* data = static_cast<uint16_t*>(MP_GetTextureData(kSlot));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const auto [r, b] = slope(x, y);
                uint16_t* p = data + (static_cast<size_t>(y) * w + x) * 3;
                p[0] = r, p[1] = 0, p[2] = b;
            }
    }
    ~ScopedBumpMap() { MP_UI_FreeTexture(kSlot); }
};

std::unique_ptr<MP_Params> glass(float structure, float refraction, float lightX, float lightY)
{
    auto p = geotest::sliders(3, {structure, refraction});
    geotest::setPosition(*p, 2, lightX, lightY);
    return p;
}

std::pair<uint16_t, uint16_t> noise(int x, int y)
{
    return {static_cast<uint16_t>((x * 7919 + y * 104729) % 65536), static_cast<uint16_t>((x * 31 + y * 977) % 65536)};
}

TEST(GlassPane, NoRefractionLeavesThePictureUnchanged)
{
    const ScopedBumpMap bumps(16, 16, noise);
    const optest::Image in = optest::randomImage(29, 21, 95);
    const optest::Image out = optest::applied(kKernel, in, *glass(0.3f, 0.0f, 0.9f, 0.1f));
    for (size_t i = 0; i < in.pixels.size(); ++i)
        ASSERT_EQ(out.pixels[i], optest::roundTrip(in.pixels[i])) << i;
}

// Light in the middle: I = 1 / sqrt(nx^2 + ny^2 + 1) and k = b^2 (I - 0.5) + 1. Flat glass (slopes 0,
// texture 0.5) gives k = 1.5 at full refraction; the steepest slope (texture 0, slopes 2) gives I = 1/3.
TEST(GlassPane, ACentredLightMakesFlatGlassBrightestAndSteepGlassDarker)
{
    optest::Image in(20, 20);
    std::fill(in.pixels.begin(), in.pixels.end(), 20000);
    struct Case {
        uint16_t slope;
        float factor;
    } cases[] = {{32768, 1.5f}, {0, 1.0f / 3.0f - 0.5f + 1.0f}};
    for (const Case& c : cases) {
        const ScopedBumpMap bumps(8, 8, [&c](int, int) { return std::pair{c.slope, c.slope}; });
        const optest::Image out = optest::applied(kKernel, in, *glass(0.2f, 1.0f, 0.5f, 0.5f));
        EXPECT_NEAR(out.at(10, 10)[1], 20000 * c.factor, 3) << c.slope;
    }
}

TEST(GlassPane, VectorRowsEqualThePlainRows)
{
    struct Case {
        const char* name;
        int mapWidth, mapHeight;  // bump map, noise
        float structure, refraction, lightX, lightY;
        float opacity;  // percent; below 100 takes the blending worker
    };
    const Case cases[] = {
        {"fine", 16, 16, 0.3f, 1.0f, 0.9f, 0.1f, 100.0f},
        {"repeated small map", 5, 3, 1.0f, 0.7f, 0.5f, 0.5f, 100.0f},
        {"one texel", 1, 1, 0.6f, 0.4f, 0.0f, 1.0f, 100.0f},
        {"blended", 9, 12, 0.0f, 0.8f, 0.2f, 0.7f, 60.0f},
    };
    for (const Case& c : cases) {
        const ScopedBumpMap bumps(c.mapWidth, c.mapHeight, noise);
        auto p = glass(c.structure, c.refraction, c.lightX, c.lightY);
        optest::setLayer(*p, 3, 0.0f, c.opacity);
        for (int w = 1; w <= 67; ++w) {
            SCOPED_TRACE(std::string(c.name) + " width " + std::to_string(w));
            const optest::Image in = optest::randomImage(w, 1 + w % 5, 500 + w);
            const optest::Image vector = optest::applied(kKernel, in, *p);
            optest::ScopedVectorCap plain;
            ASSERT_EQ(vector, optest::applied(kKernel, in, *p));
        }
    }
}

TEST(GlassPane, AnEmptyTextureSlotFailsAndTheCallerKeepsItsImage)
{
    MP_UI_FreeTexture(kSlot);
    optest::Image in = optest::randomImage(9, 7, 96);
    optest::Image out = optest::randomImage(9, 7, 97);
    const optest::Image before = out;
    auto p = glass(0.2f, 0.5f, 0.9f, 0.1f);
    EXPECT_EQ(optest::run(kKernel, in, out, *p), MP_OUTOFMEMORY);
    EXPECT_EQ(out, before);
}

}  // namespace
