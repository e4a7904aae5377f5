#include "engine/core/mathutil.h"
#include "engine/core/settings/render_inputs.h"
#include "engine/core/twins/blend_twin.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <utility>

// Breakpoints of the two hue wheels (degrees). The painter's wheel puts complementary paint colours
// opposite each other.
const float MP_hueWheelRgb[25] = {0, 17, 27, 34, 40, 45, 50, 55, 60, 70, 80, 93, 120,
                                  154, 180, 206, 222, 240, 254, 266, 279, 300, 326, 342, 360};
const float MP_hueWheelRyb[25] = {0, 15, 30, 45, 60, 75, 90, 105, 120, 135, 150, 165, 180,
                                  195, 210, 225, 240, 255, 270, 285, 300, 315, 330, 345, 360};

namespace {

const float* const kRgbHue = MP_hueWheelRgb;
const float* const kRybHue = MP_hueWheelRyb;

// Piecewise-linear map from one wheel to the other over the interval [from_k, from_k+1) holding hue.
float mapHue(float hue, const float* from, const float* to)
{
    if (!(hue >= 0.0f && hue < 360.0f))
        return hue;
    const int k = static_cast<int>(std::upper_bound(from, from + 25, hue) - from) - 1;
    return to[k] + (hue - from[k]) / (from[k + 1] - from[k]) * (to[k + 1] - to[k]);
}

uint32_t randomSeed = 2134756169u;
uint32_t slotSeeds[16] = {};

using Clock = std::chrono::steady_clock;
double nowTicks() { return static_cast<double>(std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count()); }
constexpr double kTicksPerMs = 1.0e6;
// Restarted by routines that may run on several alignment threads at once, so the stamp is atomic.
std::atomic<double> timerStart{nowTicks()};

}  // namespace

void MP_UI_GetLuminancePresetWeights(int preset, float* r, float* g, float* b)
{
    float w[3];
    switch (preset) {
    case 1: w[0] = 0.3333f, w[1] = 0.3333f, w[2] = 0.3333f; break;
    case 2: w[0] = 0.2125f, w[1] = 0.7154f, w[2] = 0.0721f; break;
    case 3: w[0] = 0.299f, w[1] = 0.587f, w[2] = 0.114f; break;
    default: return;
    }
    if (r)
        *r = w[0];
    if (g)
        *g = w[1];
    if (b)
        *b = w[2];
}

void MP_QuickSortUShort(unsigned short* values, int first, int last)
{
    if (!values)
        return;
    // Hoare partition around the middle value; short ranges are left to the insertion sort. The smaller
    // side recurses and the larger one loops, so the stack stays O(log n) even on hostile input.
    while (last - first > 15) {
        const unsigned short pivot = values[first + (last - first) / 2];
        int i = first, j = last;
        do {
            while (values[i] < pivot)
                ++i;
            while (pivot < values[j])
                --j;
            if (i <= j) {
                std::swap(values[i], values[j]);
                ++i;
                --j;
            }
        } while (i <= j);
        if (j - first < last - i) {
            if (first < j)
                MP_QuickSortUShort(values, first, j);
            first = i;
        } else {
            if (i < last)
                MP_QuickSortUShort(values, i, last);
            last = j;
        }
    }
    for (int k = first + 1; k <= last; ++k) {
        const unsigned short x = values[k];
        int m = k - 1;
        while (m >= first && values[m] > x) {
            values[m + 1] = values[m];
            --m;
        }
        values[m + 1] = x;
    }
}

float* MP_normalize3(float* out, float* v)
{
    const float length = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    if (length > 0.0f) {
        const float inv = 1.0f / length;
        v[0] *= inv;
        v[1] *= inv;
        v[2] *= inv;
    } else {
        v[0] = v[1] = v[2] = 0.57735f;
    }
    out[0] = v[0];
    out[1] = v[1];
    out[2] = v[2];
    return out;
}

// The colour-space conversions are the twins the OpenCL program shares, so both sides agree bit for bit.
void MP_RGBtoHSV(float r, float g, float b, float* h, float* s, float* v)
{
    float hsv[3];
    MP_twRGBtoHSV(r, g, b, hsv);
    *h = hsv[0], *s = hsv[1], *v = hsv[2];
}

// The hue is taken modulo 1: a hue that rounds to a full turn gives red rather than no colour at all.
void MP_HSVtoRGB(float h, float s, float v, float* r, float* g, float* b)
{
    float rgb[3];
    MP_twHSVtoRGB(h, s, v, rgb);
    *r = rgb[0], *g = rgb[1], *b = rgb[2];
}

void MP_RGBtoHSL(float r, float g, float b, float* h, float* s, float* l)
{
    float hsl[3];
    MP_twRGBtoHSL(r, g, b, hsl);
    *h = hsl[0], *s = hsl[1], *l = hsl[2];
}

float MP_hue2rgb(float p, float q, float t) { return MP_twHue2RGB(p, q, t); }

void MP_HSLtoRGB(float h, float s, float l, float* r, float* g, float* b)
{
    float rgb[3];
    MP_twHSLtoRGB(h, s, l, rgb);
    *r = rgb[0], *g = rgb[1], *b = rgb[2];
}

float MP_hueRGBtoRYB(float hue) { return mapHue(hue, kRgbHue, kRybHue); }
float MP_hueRYBtoRGB(float hue) { return mapHue(hue, kRybHue, kRgbHue); }

// Skin: hue window around 0.113 (orange) after a shift of 0.03 that brings reds next to it; best at
// saturation 0.35 and value 0.6 or above.
float MP_calcSkinWeight(float h, float s, float v, float t)
{
    h += 0.03f;
    if (h >= 1.0f)
        h -= 1.0f;
    const float w = (0.5f * t + 0.5f) * 0.113f;
    if (h < 0.113f - w || h > 0.113f + w)
        return 0.0f;
    float f = 1.0f - std::fabs(0.113f - h) / w;
    if (s < 0.35f)
        f *= std::sqrt(1.0f - std::fabs(0.35f - s) / 0.35f);
    else
        f *= 1.0f - std::fabs(0.35f - s) / 0.65f;
    if (v < 0.6f)
        f *= 1.0f - std::fabs(0.6f - v) / 0.6f;
    return std::pow(f, (1.0f - t) * 0.85f + 0.15f);
}

// Sky: hue window around 0.6 (blue), best at saturation 0.7; dark values fade out quadratically.
float MP_calcSkyWeight(float h, float s, float v, float t)
{
    const float w = (0.5f * t + 0.5f) * 0.125f;
    if (h < 0.6f - w || h > 0.6f + w)
        return 0.0f;
    float f = 1.0f - std::fabs(0.6f - h) / w;
    if (s < 0.7f)
        f *= 1.0f - std::fabs(0.7f - s) / 0.7f;
    else
        f *= std::sqrt(1.0f - std::fabs(0.7f - s) / 0.3f);
    if (v < 0.1f)
        return 0.0f;
    const float d = v - 0.1f;
    float g = d * f / 0.9f;
    if (v < 0.45f)
        g = g * (d / 0.35f) * (d / 0.35f);
    return std::pow(g, (1.0f - t) * 0.8f + 0.2f);
}

// Vegetation: hue window around 0.31 (green); greys and near-black colours do not count.
float MP_calcGrassWeight(float h, float s, float v, float t)
{
    const float w = (0.5f * t + 0.5f) * 0.173f;
    if (h < 0.31f - w || h > 0.31f + w)
        return 0.0f;
    float g = s > 0.025f ? (1.0f - std::fabs(0.31f - h) / w) * std::sqrt((s - 0.025f) / 0.975f) : 0.0f;
    g = v > 0.03f ? g * std::sqrt(std::sqrt((v - 0.03f) / 0.97f)) : 0.0f;
    return std::pow(g, (1.0f - t) * 0.8f + 0.2f);
}

void MP_SetRandomSeed(int seed) { randomSeed = static_cast<uint32_t>(seed); }
int MP_Random() { return MP_RandomNext(randomSeed); }
int MP_GetRandomSeed() { return static_cast<int>(randomSeed); }
void MP_UI_NextRandomSeed() { randomSeed = static_cast<uint32_t>(MP_RandomNext(randomSeed)); }

void MP_SetRandomSeedSlot(int slot, int seed)
{
    if (slot >= 0 && slot < 16)
        slotSeeds[slot] = static_cast<uint32_t>(seed);
}

int MP_RandomSlot(int slot) { return slot >= 0 && slot < 16 ? MP_RandomNext(slotSeeds[slot]) : 0; }
int MP_GetRandomSeedSlot(int slot) { return slot >= 0 && slot < 16 ? static_cast<int>(slotSeeds[slot]) : 0; }

void MP_StartTimer() { timerStart = nowTicks(); }
double MP_StopTimer() { return (nowTicks() - timerStart) / kTicksPerMs; }
double MP_GetTimeStamp() { return nowTicks(); }
double MP_GetElapsedTime(double stamp) { return (nowTicks() - stamp) / kTicksPerMs; }
