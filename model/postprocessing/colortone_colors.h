#pragma once
// The colours of a colour tone: the hue colour of a hue fraction on a six-corner colour wheel, its
// complement half a turn on, and the saturation curve that bends a colour towards neutral grey. The
// post-processing dock shows them and the render's colour tones stage tints with them, so both take
// them from here.
#include <cmath>

namespace colortones {

// Hue colour of the hue fraction h (0..1; 1 is red again) into rgb[3]: linear between the two wheel
// corners around h x 6. A value outside 0..1 or not a number reads as the nearest end (0 for NaN).
inline void HueColor(float h, float rgb[3])
{
    static const float corners[6][3] = {{1.0f, 0.1f, 0.1f}, {1.0f, 1.0f, 0.1f}, {0.1f, 1.0f, 0.1f},
                                        {0.1f, 1.0f, 1.0f}, {0.1f, 0.1f, 1.0f}, {1.0f, 0.1f, 1.0f}};
    if (!(h >= 0.0f)) h = 0.0f;
    if (h > 1.0f) h = 1.0f;
    const float c = h * 6.0f;
    const int i = int(c) % 6;
    const int j = (int(c) + 1) % 6;
    const float t = c - std::floor(c);
    for (int ch = 0; ch < 3; ++ch) rgb[ch] = (1.0f - t) * corners[i][ch] + t * corners[j][ch];
}

// The complementary colour: the hue colour of h + 0.5, reduced by 1 above 1.
inline void ComplementColor(float h, float rgb[3])
{
    float k = h + 0.5f;
    if (k > 1.0f) k -= 1.0f;
    HueColor(k, rgb);
}

// Each channel to the power s + 0.01, then divided by the length (at least 0.001): saturation 0 gives
// nearly neutral grey of unit length, 1 the colour itself normalised; black stays black.
inline void Saturate(float r, float g, float b, float s, float out[3])
{
    const float e = s + 0.01f;
    const float v[3] = {std::pow(r, e), std::pow(g, e), std::pow(b, e)};
    float n = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    if (!(n > 0.001f)) n = 0.001f;
    for (int ch = 0; ch < 3; ++ch) out[ch] = v[ch] / n;
}

}  // namespace colortones
