/*
 * Turns a temperature or an image's mean colour into three balance factors. MP_GetWhiteValue picks
 * the path: the fitted curves of MP_GetRGBFromKelvin, or measure's sparse average through
 * MP_GetWhiteValueFromPicture, squared afterwards so that both paths return squared values.
 * Nothing is kept between calls, but the picture path prints its means to standard output.
 */
#include "engine/core/services/colortemp.h"

#include <cmath>
#include <cstdio>

namespace colortemp {

constexpr float kInv65535 = 1.5259022e-05f;  // the float nearest 1/65535

// Levels are clamped to 0..255; NaN (from log of a negative temperature) falls to 0.
float clampLevel(float level)
{
    if (!(level > 0.0f))
        return 0.0f;
    return level > 255.0f ? 255.0f : level;
}

float factor(float level)
{
    const double f = clampLevel(level) / 255.0f;
    return static_cast<float>(f * f);
}

// Sizes arrive as floats; truncation toward zero, with NaN and out-of-range values made safe.
int toInt(float v)
{
    if (!(v > 0.0f))
        return 0;
    // 2147483520 is the largest float below 2^31; casting anything greater to int would be
    // undefined.
    return v >= 2147483520.0f ? 2147483520 : static_cast<int>(v);
}

// Samples are taken from columns 0, 4, ... below width - 4 and rows 0, 4, ... below the height.
bool measure(int width, int height, const uint16_t* image, float out[3])
{
    // These sizes would give no sample and a division by a zero count. On false, out is left
    // untouched.
    if (!image || width <= 4 || height <= 0)
        return false;
    float sums[3] = {0.0f, 0.0f, 0.0f};
    int64_t count = 0;
    const size_t rowLen = static_cast<size_t>(width) * 3;
    for (int y = 0; y < height; y += 4) {
        const uint16_t* row = image + rowLen * static_cast<size_t>(y);
        // Integer row sums (64-bit: any width fits), added to a float total per channel.
        int64_t r = 0, g = 0, b = 0;
        // A width of 8 samples column 0 alone; a width of 9 samples columns 0 and 4.
        for (int x = 0; x < width - 4; x += 4) {
            r += row[3 * x];
            g += row[3 * x + 1];
            b += row[3 * x + 2];
            ++count;
        }
        sums[0] += static_cast<float>(r);
        sums[1] += static_cast<float>(g);
        sums[2] += static_cast<float>(b);
    }
    for (int c = 0; c < 3; ++c)
        out[c] = sums[c] * kInv65535 / static_cast<float>(count);
    return true;
}

}  // namespace colortemp

void MP_GetRGBFromKelvin(float kelvin, float* red, float* green, float* blue)
{
    const float p = static_cast<float>(std::pow(static_cast<double>(kelvin), -1.5));
    const float L = std::log(kelvin);
    // At 6500 K the levels come to about 255.05, 254.7 and 256.2, so after clamping all three
    // factors are close to 1.
    const float r = kelvin < 800.0f ? 36.09f * L - 2204.0f : 5.61e7f * p + 148.0f;
    const float g = kelvin <= 6500.0f ? 100.04f * L - 623.6f : 3.52e7f * p + 184.0f;
    const float b = 194.18f * L - 1448.6f;
    if (red)
        *red = colortemp::factor(r);
    if (green)
        *green = colortemp::factor(g);
    if (blue)
        *blue = colortemp::factor(b);
}

void MP_GetWhiteValueFromPicture(float width, float height, const uint16_t* image, float* red, float* green,
                                 float* blue)
{
    float v[3] = {1.0f, 1.0f, 1.0f};
    // The result can be ignored because a failed measurement leaves the neutral 1, 1, 1 in v.
    colortemp::measure(colortemp::toInt(width), colortemp::toInt(height), image, v);
    std::printf("MP_GetWhiteValueFromPicture: %f - %f - %f \r\n", v[0], v[1], v[2]);
    if (red)
        *red = v[0];
    if (green)
        *green = v[1];
    if (blue)
        *blue = v[2];
}

void MP_GetWhiteValue(float temperature, float width, float height, const uint16_t* image, float* red,
                      float* green, float* blue)
{
    // NaN fails this comparison and so takes the picture path.
    if (temperature >= 0.0f) {
        MP_GetRGBFromKelvin(temperature, red, green, blue);
        return;
    }
    float v[3];
    MP_GetWhiteValueFromPicture(width, height, image, &v[0], &v[1], &v[2]);
    float* outs[3] = {red, green, blue};
    for (int c = 0; c < 3; ++c)
        if (outs[c])
            *outs[c] = std::pow(v[c], 2.0f);
}
