/*
 * Checks the colour factors of a temperature and the white value taken either from a temperature
 * or from a picture. MP_GetWhiteValue with -1 squares what MP_GetWhiteValueFromPicture finds,
 * while a real temperature gives the Kelvin factors. A picture that yields no samples gives the
 * neutral value 1.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/services/colortemp.h"

namespace {

struct KelvinCase {
    float kelvin, red, green, blue;
};

TEST(ColourTemperature, KelvinFactorsMatchTheFittedCurve)
{
    // The pairs 799/800 and 6500/6501 sit on either side of a jump: red goes from 0 to 1, green
    // drops from 0.998 to 0.970. Zero and negative temperatures give black.
    const KelvinCase cases[] = {
        {2000, 1, 0.288f, 0.012f},  {3200, 1, 0.520f, 0.216f},  {5500, 1, 0.871f, 0.770f},
        {6500, 1, 0.998f, 1},       {10000, 0.641f, 0.739f, 1}, {799, 0, 0.031f, 0},
        {800, 1, 0.031f, 0},        {6501, 1, 0.970f, 1},       {0, 0, 0, 0},
        {-100, 0, 0, 0},
    };
    for (const KelvinCase& c : cases) {
        // Starting at -1, outside the range of the factors, makes an output that was never written
        // fail.
        float r = -1, g = -1, b = -1;
        MP_GetRGBFromKelvin(c.kelvin, &r, &g, &b);
        EXPECT_NEAR(r, c.red, 0.0015f) << c.kelvin;
        EXPECT_NEAR(g, c.green, 0.0015f) << c.kelvin;
        EXPECT_NEAR(b, c.blue, 0.0015f) << c.kelvin;
    }
    MP_GetRGBFromKelvin(5500, nullptr, nullptr, nullptr);  // null outputs are skipped
}

std::vector<uint16_t> uniform(int w, int h, uint16_t r, uint16_t g, uint16_t b)
{
    std::vector<uint16_t> img(static_cast<size_t>(w) * h * 3);
    for (size_t i = 0; i < img.size(); i += 3) {
        img[i] = r;
        img[i + 1] = g;
        img[i + 2] = b;
    }
    return img;
}

TEST(ColourTemperature, WhiteValueOfGreyPictureAndItsSquare)
{
    const auto img = uniform(40, 30, 32768, 32768, 32768);
    float r, g, b;
    MP_GetWhiteValueFromPicture(40, 30, img.data(), &r, &g, &b);
    EXPECT_NEAR(r, 0.5f, 1e-4f);
    EXPECT_NEAR(b, 0.5f, 1e-4f);
    // 0.5 squared is 0.25.
    MP_GetWhiteValue(-1, 40, 30, img.data(), &r, &g, &b);
    EXPECT_NEAR(g, 0.25f, 1e-4f);
    MP_GetWhiteValue(5500, 40, 30, img.data(), &r, &g, &b);  // a temperature ignores the picture
    EXPECT_NEAR(g, 0.871f, 0.0015f);
}

TEST(ColourTemperature, EightPixelWideImageSamplesOnlyColumnZero)
{
    // Red fills column 0 in each row, so its mean is full scale whichever rows are sampled; a
    // single sample from column 4 would raise green above 0.
    auto img = uniform(8, 9, 0, 0, 0);
    for (int y = 0; y < 9; ++y) {
        img[static_cast<size_t>(y) * 8 * 3] = 65535;  // red of column 0
        img[static_cast<size_t>(y) * 8 * 3 + 4 * 3 + 1] = 65535;  // green of column 4, never sampled
    }
    float r, g, b;
    MP_GetWhiteValueFromPicture(8, 9, img.data(), &r, &g, &b);
    EXPECT_FLOAT_EQ(r, 65535 * 1.5259022e-05f);
    EXPECT_EQ(g, 0.0f);
    EXPECT_EQ(b, 0.0f);
}

TEST(ColourTemperature, WhiteValueOfImageWithoutSamplesIsNeutral)
{
    // Unequal channels make a value taken from these pixels differ from the neutral 1.
    const auto img = uniform(4, 4, 1000, 2000, 3000);
    struct Case {
        float w, h;
        const uint16_t* image;
    } cases[] = {{4, 4, img.data()}, {1, 4, img.data()}, {4, 0, img.data()}, {100, 100, nullptr},
                 {NAN, 4, img.data()}};
    // Both functions are tried, as the square of the neutral 1 must be 1 again.
    for (const Case& c : cases) {
        float v[3] = {-1, -1, -1};
        MP_GetWhiteValueFromPicture(c.w, c.h, c.image, &v[0], &v[1], &v[2]);
        float sq[3] = {-1, -1, -1};
        MP_GetWhiteValue(-1, c.w, c.h, c.image, &sq[0], &sq[1], &sq[2]);
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(v[k], 1.0f) << c.w << " x " << c.h;
            EXPECT_EQ(sq[k], 1.0f) << c.w << " x " << c.h;
        }
    }
}

}  // namespace
