/*
 * Checks the colour wheel, the Kelvin strip and the style colour field, each of which is drawn
 * into a caller's buffer of 32-bit words with a stride counted in pixels. Expected pixels are
 * mostly computed from the matching colour function, so drawing and lookup are held to the same
 * result. The reverse lookups are checked by going from a colour to a position and comparing
 * there.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/codes.h"
#include "engine/core/services/colortemp.h"
#include "engine/core/services/colorwheel.h"

namespace {

// Packs an opaque pixel with red in bits 16 to 23. Channels must lie in 0..255, as a larger one
// would spill into its neighbour.
uint32_t rgbWord(int r, int g, int b) { return 0xFF000000u | uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b); }

TEST(ColourWheel, ColoursAtCentreRimAndOutside)
{
    // Saturation is twice the distance from the centre and value is 1 minus that. At (0.75, 0.5)
    // the distance is 0.25, so both are 0.5: the largest channel is 0.5, the smallest 0.25, and
    // hue 90, halfway from yellow to green, puts red at 0.375.
    struct Case {
        float x, y, r, g, b;
    } cases[] = {
        {0.5f, 0.5f, 1, 1, 1},              // centre: white
        {0.5f, 0.0f, 0, 0, 0},              // rim: value 0
        {0.75f, 0.5f, 0.375f, 0.5f, 0.25f}, // hue 90, S = V = 0.5
        {0.0f, 0.0f, 0, 0, 0},              // corner outside the disc
        {0.5f, 0.25f, 0.5f, 0.25f, 0.25f},  // straight up: hue 0, red
    };
    for (const Case& c : cases) {
        float r, g, b;
        MP_GetColorWheelColor(c.x, c.y, &r, &g, &b);
        EXPECT_NEAR(r, c.r, 1e-6f) << c.x << "," << c.y;
        EXPECT_NEAR(g, c.g, 1e-6f) << c.x << "," << c.y;
        EXPECT_NEAR(b, c.b, 1e-6f) << c.x << "," << c.y;
    }
}

TEST(ColourWheel, PositionOfColoursRoundTrips)
{
    struct Case {
        float r, g, b, x, y;
    } cases[] = {{1, 1, 1, 0.5f, 0.5f}, {0, 0, 0, 0.0f, 0.0f}};
    // Black covers the whole rim and the outside, yet the lookup must settle on exactly (0, 0).
    for (const Case& c : cases) {
        float x = -1, y = -1;
        MP_GetColorWheelPosition(c.r, c.g, c.b, &x, &y);
        EXPECT_EQ(x, c.x);
        EXPECT_EQ(y, c.y);
    }
    // A colour that lies on the wheel comes back to within the fine grid.
    float r, g, b, x, y;
    MP_GetColorWheelColor(0.3f, 0.6f, &r, &g, &b);
    MP_GetColorWheelPosition(r, g, b, &x, &y);
    EXPECT_NEAR(x, 0.3f, 2.0f / 256);
    EXPECT_NEAR(y, 0.6f, 2.0f / 256);
}

TEST(ColourWheel, DrawnWheelsFollowTheColourFunctionWithinStride)
{
    // The stride exceeds the width by three pixels, so each row has padding that must keep its
    // fill value.
    const int w = 9, h = 7, stride = 12;
    std::vector<uint32_t> colour(stride * h, 0x12345678u), grey(stride * h, 0x12345678u);
    EXPECT_EQ(MP_DrawColorWheel(colour.data(), w, h, stride), 0);
    EXPECT_EQ(MP_DrawLuminanceWheel(grey.data(), w, h, stride, 0.2f, 0.7f, 0.1f), 0);
    for (int i = 0; i < h; ++i)
        for (int j = 0; j < stride; ++j) {
            const uint32_t c = colour[i * stride + j], gr = grey[i * stride + j];
            if (j >= w) {
                EXPECT_EQ(c, 0x12345678u);  // padding untouched
                continue;
            }
            float r, g, b;
            // Dividing by w and h, not by w - 1 and h - 1, means the last column and row stop
            // short of 1.
            MP_GetColorWheelColor(float(j) / w, float(i) / h, &r, &g, &b);
            EXPECT_EQ(c, rgbWord(int(255 * r), int(255 * g), int(255 * b)));
            // The weights add up to 1, which keeps the grey within 0..255, and they differ, so
            // swapped channels would show. The product is truncated, not rounded.
            const int l = int(255 * (0.2f * r + 0.7f * g + 0.1f * b));
            EXPECT_EQ(gr, rgbWord(l, l, l));
        }
    EXPECT_EQ(MP_DrawColorWheel(nullptr, w, h, stride), MP_ZEROPOINTER);
    EXPECT_EQ(MP_DrawLuminanceWheel(nullptr, w, h, stride, 1, 0, 0), MP_ZEROPOINTER);
}

TEST(KelvinStrip, MarkerAtEitherEnd)
{
    const int w = 100, h = 3;
    std::vector<uint32_t> pic(w * h);
    // Reads the last row; the comparison of pic[0] with pic[2 * w] below ties the first row to it.
    auto channelAt = [&](int col, int shift) { return int((pic[2 * w + col] >> shift) & 0xFF); };
    auto factors = [&](int col, float c[3]) {
        // Same mapping as the strip drawn below from 1000 to 16500: column 50 of 100 stands for
        // 8750 K. The two must change together.
        MP_GetRGBFromKelvin(float(col) / w * 15500.0f + 1000.0f, &c[0], &c[1], &c[2]);
    };

    EXPECT_EQ(MP_DrawKelvinGradient(pic.data(), w, h, w, 1000, 16500, 0.0f), 1000.0f);
    float c[3];
    factors(0, c);
    EXPECT_EQ(channelAt(0, 0), int(255 * (1 - c[2])));  // inverted
    factors(2, c);
    // Two columns from the marker the factor is averaged with a constant, 0.3 here and 0.7 at the
    // other end.
    EXPECT_EQ(channelAt(2, 8), int(255 * ((c[1] + 0.3f) / 2)));
    factors(50, c);
    EXPECT_EQ(channelAt(50, 16), int(255 * c[0]));  // plain strip

    EXPECT_EQ(MP_DrawKelvinGradient(pic.data(), w, h, w, 1000, 16500, 1.0f), 16500.0f);
    factors(w - 1, c);
    EXPECT_EQ(channelAt(w - 1, 8), int(255 * (1 - c[1])));
    factors(w - 3, c);
    EXPECT_EQ(channelAt(w - 3, 16), int(255 * ((c[0] + 0.7f) / 2)));
    EXPECT_EQ(pic[0], pic[2 * w]);  // every row the same

    // A null buffer is reported as -2, which cannot be mistaken for a temperature of the strip.
    EXPECT_EQ(MP_DrawKelvinGradient(nullptr, w, h, w, 1000, 16500, 0.5f), -2.0f);
}

TEST(StyleField, MarkerInsideReturnsFieldColourAndOutsideTheFallback)
{
    const int w = 350, h = 150;
    std::vector<uint32_t> pic(w * h);
    // Marker at (0, 0): the colour of pixel (0, 0), the muted red of the top row.
    EXPECT_EQ(MP_DrawStyleColorField(pic.data(), w, h, w, 0, 0, 0), int(100.0f / 256 * 255) << 16 |
                                                                         int(54.0f / 256 * 255) << 8 |
                                                                         int(54.0f / 256 * 255));
    // The marker is painted over the very pixel whose colour was returned, so the return value is
    // the field's colour and not the marker's.
    EXPECT_EQ(pic[0], rgbWord(229, 229, 229));          // light centre
    EXPECT_EQ(pic[3], rgbWord(25, 25, 25));             // dark frame at distance 3
    EXPECT_EQ(pic[3 * w + 3], rgbWord(25, 25, 25));

    // Marker at (1, 1) lies outside: only a 3 x 3 corner of it is drawn.
    EXPECT_EQ(MP_DrawStyleColorField(pic.data(), w, h, w, 1, 1, 1), 0x5F5F5F);
    // The marker's centre falls on (w, h), one step past the last pixel. Column w - 1 in row h - 3
    // is 1 across and 3 up, hence on the frame, while (w - 2, h - 2) is 2 away both ways and still
    // light.
    EXPECT_EQ(pic[(h - 3) * w + (w - 1)], rgbWord(25, 25, 25));
    EXPECT_EQ(pic[(h - 1) * w + (w - 3)], rgbWord(25, 25, 25));
    EXPECT_EQ(pic[(h - 2) * w + (w - 2)], rgbWord(229, 229, 229));
    EXPECT_EQ(MP_DrawStyleColorField(nullptr, w, h, w, 0.5f, 0.5f, 0), 0x5F5F5F);
}

TEST(StyleField, FindingAFieldColourReturnsItsPosition)
{
    const int w = 400, h = 100;
    std::vector<uint32_t> pic(w * h);
    const int colour = MP_DrawStyleColorField(pic.data(), w, h, w, 0.25f, 0.3f, 0);
    float x = -1, y = -1;
    // The colour passed in is the packed value the draw call returned, without alpha.
    MP_FindStyleColorPosition(w, h, colour, 0, &x, &y);
    // The found position need not be the marker's, but its colour matches within the 8-bit steps.
    const int found = MP_DrawStyleColorField(pic.data(), w, h, w, x, y, 0);
    for (int shift : {16, 8, 0})
        EXPECT_NEAR((found >> shift) & 0xFF, (colour >> shift) & 0xFF, 2) << shift;
    // An empty field has nothing to search, so the centre is returned and the earlier x and y are
    // overwritten.
    MP_FindStyleColorPosition(0, 100, colour, 0, &x, &y);
    EXPECT_EQ(x, 0.5f);
    EXPECT_EQ(y, 0.5f);
}

}  // namespace
