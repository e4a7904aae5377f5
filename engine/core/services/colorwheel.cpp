/*
 * Computes picker colours analytically and finds positions for given colours by searching the same
 * formulas. MP_GetColorWheelColor is the single source for the wheel: drawWheel calls it per pixel
 * for both wheel pictures, and MP_GetColorWheelPosition calls it per candidate. The style field
 * works the same way around styleColour, which its drawing and its search share, so a change to
 * either formula changes picture and lookup together. The Kelvin strip takes its colours from
 * MP_GetRGBFromKelvin. No state is kept between calls; the pictures belong to the caller.
 */
#include "engine/core/services/colorwheel.h"

#include <cmath>
#include <cstring>

#include "engine/core/codes.h"
#include "engine/core/services/colortemp.h"

namespace colorwheel {

constexpr float kPi = 3.14159265358979f;

// Muted hues of the style field in 1/256 units: red, yellow, green, cyan, blue, magenta, red (100
// against 54); the eighth entry is never read.
constexpr int kStyleHues[3][8] = {
    {100, 100, 54, 54, 54, 100, 100, 0},
    {54, 100, 100, 100, 54, 54, 54, 0},
    {54, 54, 54, 100, 100, 100, 54, 0},
};

constexpr int kOutsideColour = 0x5F5F5F;

// Truncation toward zero of a float coordinate, NaN read as 0 and huge values held inside int.
int truncCoord(float v)
{
    // Only NaN differs from itself. The limits of one thousand million stay well inside int, so
    // subtracting a marker position from a pixel index has room to spare.
    if (!(v == v))
        return 0;
    if (v >= 1.0e9f)
        return 1000000000;
    if (v <= -1.0e9f)
        return -1000000000;
    return static_cast<int>(v);
}

// Truncates rather than rounds: 0.5 becomes 127. Values from 1 upwards saturate at 255, while
// negative ones and NaN give 0, so word can combine the channels without masking.
uint32_t channel(float c)
{
    const float v = 255.0f * c;
    if (!(v > 0.0f))
        return 0;
    return v >= 255.0f ? 255u : static_cast<uint32_t>(v);
}

uint32_t word(float r, float g, float b) { return 0xFF000000u | channel(r) << 16 | channel(g) << 8 | channel(b); }

// Colour of the style field at column k, row j of a width x height field, each channel 0..1.
void styleColour(int k, int j, int width, int height, int bright, float c[3])
{
    // The width spans six sectors, each blending two neighbouring hue entries. In a field 64 wide,
    // column 16 gives h = 1.5, so s = 1 and f = 0.5: red is halfway from 100 to 54, that is 77,
    // green stays 100 and blue 54, all over 256.
    const float h = static_cast<float>(k) / static_cast<float>(width) * 6.0f;
    int s = static_cast<int>(h);
    // Holds s + 1 at 6 or less, the last hue entry in use.
    if (s > 5)
        s = 5;
    if (s < 0)
        s = 0;
    const float f = h - static_cast<float>(s);
    const float down = static_cast<float>(j) / static_cast<float>(height);
    for (int ch = 0; ch < 3; ++ch) {
        const float base = (static_cast<float>(kStyleHues[ch][s + 1]) * f +
                            static_cast<float>(kStyleHues[ch][s]) * (1.0f - f)) /
                           256.0f;
        float v = base * (1.0f - down) + 0.4f * down;
        if (bright)
            v *= 1.9f;
        c[ch] = v;
    }
}

// A stride shorter than the width would make rows overlap, so it counts as a bad size like zero or
// a negative number.
bool sizeOk(int width, int height, int stride) { return width > 0 && height > 0 && stride >= width; }

// Passes each pixel's wheel colour through colourOf, which returns the finished word. Positions
// are j / width and i / height, so with even sizes the pixel at half of both hits the centre
// exactly, and 1.0 is never reached.
template <class ColourOf>
void drawWheel(uint32_t* picture, int width, int height, int stride, ColourOf colourOf)
{
    for (int i = 0; i < height; ++i) {
        uint32_t* row = picture + static_cast<size_t>(stride) * static_cast<size_t>(i);
        const float y = static_cast<float>(i) / static_cast<float>(height);
        for (int j = 0; j < width; ++j) {
            float r, g, b;
            MP_GetColorWheelColor(static_cast<float>(j) / static_cast<float>(width), y, &r, &g, &b);
            row[j] = colourOf(r, g, b);
        }
    }
}

}  // namespace colorwheel

void MP_GetColorWheelColor(float x, float y, float* red, float* green, float* blue)
{
    const float u = 2.0f * (x - 0.5f);
    const float v = 2.0f * (y - 0.5f);
    const float r = std::sqrt(u * u + v * v);
    const float V = 1.0f - r;
    float R, G, B;
    // Written as a negation so that NaN coordinates also end up black instead of reaching the
    // sector arithmetic.
    if (!(V >= 0.0f)) {
        R = G = B = 0.0f;
    } else if (r == 0.0f) {
        R = G = B = 1.0f;
    } else {
        // Since y grows downwards, the top of the wheel is atan2 = -90 degrees; adding 90 puts hue
        // 0 there. The sum runs from -90 to 270, and the negative part wraps to 270..360.
        float A = std::atan2(v, u) * 180.0f / colorwheel::kPi + 90.0f;
        if (A < 0.0f)
            A += 360.0f;
        const float a6 = A / 60.0f;
        int s = static_cast<int>(std::floor(a6));
        if (s > 5)
            s = 5;  // just below 360 degrees rounding up: the same colour as the end of sector 5
        const float f = a6 - static_cast<float>(s);
        const float S = r;
        // p is the lowest channel, q the one falling through the sector and t the one rising. At
        // (0.75, 0.5) r and V are 0.5, A is 90, s = 1 and f = 0.5, so p = 0.25, q = 0.375 and the
        // colour is (0.375, 0.5, 0.25).
        const float p = (1.0f - S) * V;
        const float q = (1.0f - f * S) * V;
        const float t = (1.0f - (1.0f - f) * S) * V;
        switch (s) {
        case 0: R = V; G = t; B = p; break;
        case 1: R = q; G = V; B = p; break;
        case 2: R = p; G = V; B = t; break;
        case 3: R = p; G = q; B = V; break;
        case 4: R = t; G = p; B = V; break;
        default: R = V; G = p; B = q; break;
        }
    }
    if (red)
        *red = R;
    if (green)
        *green = G;
    if (blue)
        *blue = B;
}

// Runs 4096 coarse evaluations, then at most 81 around the winner. Both passes share best, so the
// second can only improve on the first. A NaN input makes every distance fail the comparison and
// leaves the centre (0.5, 0.5).
void MP_GetColorWheelPosition(float red, float green, float blue, float* x, float* y)
{
    float best = 1e8f;
    float bx = 0.5f, by = 0.5f;
    auto consider = [&](int px, int py) {
        const float fx = static_cast<float>(px) / 256.0f;
        const float fy = static_cast<float>(py) / 256.0f;
        float R, G, B;
        MP_GetColorWheelColor(fx, fy, &R, &G, &B);
        const float d = (green - G) * (green - G) + (red - R) * (red - R) + (blue - B) * (blue - B);
        if (d < best) {
            best = d;
            bx = fx;
            by = fy;
        }
    };
    for (int py = 0; py < 256; py += 4)
        for (int px = 0; px < 256; px += 4)
            consider(px, py);
    // bx and by are multiples of 1/256, so this recovers the integer grid indices without loss.
    const int cx = static_cast<int>(256.0f * bx);
    const int cy = static_cast<int>(256.0f * by);
    auto clamp255 = [](int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); };
    for (int py = clamp255(cy - 4); py <= clamp255(cy + 4); ++py)
        for (int px = clamp255(cx - 4); px <= clamp255(cx + 4); ++px)
            consider(px, py);
    if (x)
        *x = bx;
    if (y)
        *y = by;
}

int MP_DrawColorWheel(uint32_t* picture, int width, int height, int stride)
{
    if (!picture)
        return MP_ZEROPOINTER;
    if (colorwheel::sizeOk(width, height, stride))
        colorwheel::drawWheel(picture, width, height, stride,
                              [](float r, float g, float b) { return colorwheel::word(r, g, b); });
    return 0;
}

int MP_DrawLuminanceWheel(uint32_t* picture, int width, int height, int stride, float redWeight,
                          float greenWeight, float blueWeight)
{
    if (!picture)
        return MP_ZEROPOINTER;
    if (colorwheel::sizeOk(width, height, stride))
        colorwheel::drawWheel(picture, width, height, stride, [&](float r, float g, float b) {
            const float grey = redWeight * r + greenWeight * g + blueWeight * b;
            return colorwheel::word(grey, grey, grey);
        });
    return 0;
}

float MP_DrawKelvinGradient(uint32_t* picture, int width, int height, int stride, float kelvinFrom,
                            float kelvinTo, float marker)
{
    if (!picture)
        return -2.0f;
    // Computed before the size test, so callers get the marker's Kelvin even when there is nothing
    // to draw into.
    const float kelvin = (kelvinTo - kelvinFrom) * marker + kelvinFrom;
    if (!colorwheel::sizeOk(width, height, stride))
        return kelvin;

    // The marker column: a product beyond the int range wraps negative and then reads as column 0; the
    // column never passes the last one.
    const float fm = static_cast<float>(width) * marker;
    int m = (fm >= 2147483648.0f && marker >= 0.0f) ? 0 : colorwheel::truncCoord(fm);
    // A marker of 1.0 on a strip 200 wide gives column 200, which is held at 199.
    if (m > width - 1)
        m = width - 1;

    // Every row is the same: build row 0, then copy it.
    uint32_t* first = picture;
    for (int j = 0; j < width; ++j) {
        const float k = static_cast<float>(j) / static_cast<float>(width) * (kelvinTo - kelvinFrom) + kelvinFrom;
        float c[3];
        MP_GetRGBFromKelvin(k, &c[0], &c[1], &c[2]);
        // The marker is five columns wide: its own column inverted, two on the left pulled towards
        // 0.7 and two on the right towards 0.3. A channel of 1 becomes 0 in the middle, 0.85 on
        // the left and 0.65 on the right.
        const int d = j - m;
        for (float& v : c) {
            if (d == 0)
                v = 1.0f - v;
            else if (d == -1 || d == -2)
                v = (v + 0.7f) / 2.0f;
            else if (d == 1 || d == 2)
                v = (v + 0.3f) / 2.0f;
        }
        first[j] = colorwheel::word(c[0], c[1], c[2]);
    }
    // Copies width words per row, so the padding between width and stride keeps its content.
    for (int i = 1; i < height; ++i)
        std::memcpy(picture + static_cast<size_t>(stride) * static_cast<size_t>(i), first,
                    static_cast<size_t>(width) * sizeof(uint32_t));
    return kelvin;
}

int MP_DrawStyleColorField(uint32_t* picture, int width, int height, int stride, float markerX, float markerY,
                           int bright)
{
    if (!picture)
        return colorwheel::kOutsideColour;
    if (!colorwheel::sizeOk(width, height, stride))
        return colorwheel::kOutsideColour;
    const int mx = colorwheel::truncCoord(static_cast<float>(width) * markerX);
    const int my = colorwheel::truncCoord(static_cast<float>(height) * markerY);
    int result = colorwheel::kOutsideColour;
    for (int j = 0; j < height; ++j) {
        uint32_t* row = picture + static_cast<size_t>(stride) * static_cast<size_t>(j);
        const int dy = j > my ? j - my : my - j;
        for (int k = 0; k < width; ++k) {
            float c[3];
            colorwheel::styleColour(k, j, width, height, bright, c);
            // Has to read the field colour before the marker overwrites c; afterwards the result
            // would be the marker's own grey.
            if (k == mx && j == my)
                result = static_cast<int>(colorwheel::channel(c[0]) << 16 | colorwheel::channel(c[1]) << 8 |
                                          colorwheel::channel(c[2]));
            const int dx = k > mx ? k - mx : mx - k;
            // Draws a 7 x 7 square, a dark ring one pixel wide around a light 5 x 5 interior. A
            // marker just outside the field still shows the part that overlaps it.
            if (dx < 4 && dy < 4) {
                const float grey = (dx == 3 || dy == 3) ? 0.1f : 0.9f;
                c[0] = c[1] = c[2] = grey;
            }
            row[k] = colorwheel::word(c[0], c[1], c[2]);
        }
    }
    return result;
}

void MP_FindStyleColorPosition(int width, int height, int colour, int bright, float* x, float* y)
{
    if (!x || !y)
        return;
    const float t[3] = {static_cast<float>((colour >> 16) & 0xFF) / 256.0f,
                        static_cast<float>((colour >> 8) & 0xFF) / 256.0f,
                        static_cast<float>(colour & 0xFF) / 256.0f};
    // Larger than any possible sum of three channel differences, so the first pixel always
    // replaces it and the default position survives only for an empty size.
    float best = 100.0f;
    float bx = 0.5f, by = 0.5f;
    for (int i = 0; i < height; ++i)
        for (int k = 0; k < width; ++k) {
            float c[3];
            colorwheel::styleColour(k, i, width, height, bright, c);
            const float d = std::fabs(c[1] - t[1]) + std::fabs(c[0] - t[0]) + std::fabs(c[2] - t[2]);
            if (d < best) {
                best = d;
                bx = static_cast<float>(k) / static_cast<float>(width);
                by = static_cast<float>(i) / static_cast<float>(height);
            }
        }
    *x = bx;
    *y = by;
}
