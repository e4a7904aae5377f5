// Double exposure: the picture's window, its mix by intensity and mask, the picture's own contrast and
// saturation at the defaults, and the self exposure that rewrites slot 280 with the image.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/curves.h"
#include "engine/ops/op_test_util.h"
#include "engine/ops/structure/overlay_test_util.h"

namespace {

using overlaytest::OverlayTest;

constexpr const char* kDouble = "MP_calcPixelStructureDouble";

// "Kontrast" and "Sättigung" at 0.5 keep the picture as it is.
std::unique_ptr<MP_Params> exposure(float typ, float intensity, float mask, float px = 0.5f, float py = 0.5f)
{
    auto p = optest::newParams();
    p->p[0][0] = typ;
    p->p[1][0] = intensity;
    p->p[2][0] = 0.5f;
    p->p[3][0] = 0.5f;
    p->p[4][0] = px;
    p->p[4][1] = py;
    optest::setCurve(*p, 5, {0.0f, mask, 0.2f, mask, 0.4f, mask, 0.6f, mask, 0.8f, mask, 1.0f, mask});
    optest::setLayer(*p, 6, 0.0f, 100.0f);
    return p;
}

// Every picture of the range one colour; the selected slot another. Pixel out = (1 - M) s + M ((1 - I) s +
// I t) with I = 0.75 "Intensität" and t the texel on the 16-bit scale (value x 256): a white texel is
// 0.996, not 1.
TEST_F(OverlayTest, DoubleExposureMixesThePictureByIntensityWhereTheMaskAllows)
{
    struct Case {
        float typ;
        int slot;
        std::array<uint8_t, 3> texel;
        float intensity;
        float mask;
    };
    const optest::Image in = optest::randomImage(19, 13, 12);
    for (const Case& c : {Case{1.0f, 291, {255, 255, 255}, 1.0f, 1.0f}, Case{1.0f, 291, {200, 120, 40}, 1.0f, 1.0f},
                          Case{0.1f, 281, {10, 220, 90}, 0.5f, 1.0f}, Case{1.0f, 291, {200, 120, 40}, 0.0f, 1.0f},
                          Case{1.0f, 291, {200, 120, 40}, 1.0f, 0.0f}, Case{0.5f, 285, {60, 60, 60}, 1.0f, 0.5f}}) {
        SCOPED_TRACE(c.slot);
        for (int slot = 281; slot < 292; ++slot)
            overlaytest::setFlat8(slot, 16, 12, 1, 2, 3);
        overlaytest::setFlat8(c.slot, 16, 12, c.texel[0], c.texel[1], c.texel[2]);
        const optest::Image out = optest::applied(kDouble, in, *exposure(c.typ, c.intensity, c.mask));
        const double share = 0.75 * c.intensity;
        // A grey texel keeps the saturation 0.001 through the hue conversion: red is the value, green and
        // blue fall by 0.001 below it.
        const bool grey = c.texel[0] == c.texel[1] && c.texel[1] == c.texel[2];
        for (size_t i = 0; i < in.pixels.size(); ++i) {
            const double s = in.pixels[i];
            const double t = c.texel[i % 3] * 256.0 - (grey && i % 3 > 0 ? 0.001 * 65535.0 : 0.0);
            const double v = (1.0 - share) * s + share * t;
            ASSERT_NEAR(out.pixels[i], (1.0 - c.mask) * s + c.mask * v, 2.0) << i;
        }
        if (c.intensity == 0.0f || c.mask == 0.0f) {
            for (size_t i = 0; i < in.pixels.size(); ++i)
                ASSERT_EQ(out.pixels[i], optest::roundTrip(in.pixels[i])) << i;
        }
    }
}

// "Typ" 0 scales the source to slot 280's size and writes it there as 8-bit RGB (a picture of the image's
// own size is a plain copy of the high bytes), replacing a 16-bit picture of the same size; the image is
// then exposed with its own window of half the width and height around "Position".
TEST_F(OverlayTest, DoubleExposureOfTheImageItselfRewritesItsSlotAndShowsItTwiceAsLarge)
{
    // A grey source rising by 8 x 256 per column: its 8-bit copy is 8 x column.
    optest::Image in(32, 24);
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 32; ++x)
            std::fill(in.at(x, y), in.at(x, y) + 3, static_cast<uint16_t>(2048 * x + 37));
    ASSERT_EQ(MP_UI_AllocTexture(280, 32, 24, 6, 0), MP_SUCCESS);
    struct Case {
        float px;
        double firstColumn;  // picture column of image column 0: (1 - px) / 2 x 32
    };
    for (const Case& c : {Case{0.5f, 8.0}, Case{0.0f, 16.0}, Case{1.0f, 0.0}}) {
        SCOPED_TRACE(c.px);
        const optest::Image out = optest::applied(kDouble, in, *exposure(0.0f, 1.0f, 1.0f, c.px, 0.5f));
        ASSERT_EQ(MP_GetTextureBytesPerPixel(280), 3);
        ASSERT_EQ(MP_GetTextureWidth(280), 32);
        ASSERT_EQ(MP_GetTextureHeight(280), 24);
        const auto* bytes = static_cast<const uint8_t*>(MP_GetTextureData(280));
        for (int x = 0; x < 32; ++x)
            ASSERT_EQ(bytes[(5 * 32 + x) * 3 + 1], 8 * x) << x;
        for (int x = 0; x < 32; ++x) {
            const double column = std::min(31.0, c.firstColumn + x * 0.5);
            const double picture = 8.0 * column * 256.0;
            ASSERT_NEAR(out.at(x, 7)[0], 0.25 * in.at(x, 7)[0] + 0.75 * picture, 3.0) << x;
        }
    }
}

// "Kontrast" scales the picture around one half (k = 2 v); "Sättigung" moves its HSV saturation (2 v - 1):
// at 0 a coloured texel of hue 20 degrees keeps only the least saturation 0.001, at 1 it is fully
// saturated (red at its value, green a third of it, blue 0).
TEST_F(OverlayTest, DoubleExposureContrastAndSaturationChangeThePicture)
{
    overlaytest::setFlat8(291, 8, 8, 200, 100, 50);
    const optest::Image black(9, 7);
    struct Case {
        float contrast, saturation;
        std::array<double, 3> picture;  // the changed texel on 0..1
    };
    const double r = 200 * 256 / 65535.0, g = 100 * 256 / 65535.0, b = 50 * 256 / 65535.0;
    for (const Case& c : {Case{0.75f, 0.5f, {(r - 0.5) * 1.5 + 0.5, (g - 0.5) * 1.5 + 0.5, (b - 0.5) * 1.5 + 0.5}},
                          Case{0.5f, 0.0f, {r, r * (1.0 - 0.001 * 2.0 / 3.0), r * 0.999}},
                          Case{0.5f, 1.0f, {r, r / 3.0, 0.0}}}) {
        SCOPED_TRACE(std::to_string(c.contrast) + " " + std::to_string(c.saturation));
        auto p = exposure(1.0f, 1.0f, 1.0f);
        p->p[2][0] = c.contrast;
        p->p[3][0] = c.saturation;
        const optest::Image out = optest::applied(kDouble, black, *p);
        for (int ch = 0; ch < 3; ++ch)
            EXPECT_NEAR(out.at(4, 3)[ch], 0.75 * std::clamp(c.picture[ch], 0.0, 1.0) * 65535.0, 3.0) << ch;
    }
}

// The mask curve was once built in the tone mappers' power-curve table, which remembers the parameter it
// was last built for: a later tone-mapping run with that parameter then read the double exposure's mask.
TEST_F(OverlayTest, DoubleExposureMaskCurveSpoiledTheToneMappersPowerCurve)
{
    MP_calcCurveLUT(0.5f);
    const std::vector<float> before(MP_curveLUT, MP_curveLUT + MP_CURVE_TABLE_SIZE);
    overlaytest::setFlat8(291, 8, 8, 200, 100, 50);
    optest::applied(kDouble, optest::randomImage(9, 7, 3), *exposure(1.0f, 1.0f, 0.3f));
    MP_calcCurveLUT(0.5f);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), MP_curveLUT));
}

}  // namespace
