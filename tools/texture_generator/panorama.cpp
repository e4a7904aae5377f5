#include "tools/texture_generator/panorama.h"

#include <cmath>

#include "tools/texture_generator/noise.h"

namespace texgen {

namespace {

constexpr int kHorizon = 470;  // the shore line: rows below it mirror the land above
constexpr uint32_t kSeed = 0x51A7E5u;

struct Wave {
    double frequency;  // radians per pixel
    double weight;
    double phase;
};

// One range of hills: the row of its ridge at each column, from three long waves and two octaves of
// noise along the ridge for a rougher line.
struct Range {
    double base;
    double amplitude;
    Wave waves[3];
    float roughness;  // pixels
};

constexpr Range kFar = {300, 60, {{0.0021, 0.6, 0.3}, {0.0057, 0.3, 1.7}, {0.013, 0.1, 0.2}}, 10.0f};
constexpr Range kMid = {360, 55, {{0.0033, 0.5, 2.1}, {0.0091, 0.35, 0.4}, {0.021, 0.15, 1.1}}, 8.0f};
constexpr Range kNear = {430, 40, {{0.0049, 0.6, 0.9}, {0.017, 0.3, 2.6}, {0.043, 0.1, 0.5}}, 5.0f};

std::vector<float> Ridge(const Range& range, uint32_t seed)
{
    std::vector<float> rows(kPanoramaWidth);
    for (int x = 0; x < kPanoramaWidth; ++x) {
        double wave = 0;
        for (const Wave& w : range.waves) wave += w.weight * Sin(double(x) * w.frequency + w.phase);
        const float u = float(x) / float(kPanoramaWidth);
        const float rough = 0.7f * (NoiseXY(u, 0.0f, 64, 1, seed) - 0.5f) + 0.3f * (NoiseXY(u, 0.0f, 320, 1, Hash(seed, 1)) - 0.5f);
        rows[size_t(x)] = float(range.base - range.amplitude * wave) - range.roughness * 2.0f * rough;
    }
    return rows;
}

// Cloud cover in [0, 1] at column x and sky row y: four octaves of value noise stretched four to one
// across, thinning towards the horizon.
float Cloud(int x, int y)
{
    const float u = float(x) / float(kPanoramaWidth), v = float(y) / float(kHorizon);
    float sum = 0.0f, weight = 0.5f, total = 0.0f;
    for (int o = 0, cx = 12, cy = 3; o < 4; ++o, cx *= 2, cy *= 2, weight *= 0.5f) {
        sum += weight * NoiseXY(u, v, cx, cy, Hash(kSeed, 10u + uint32_t(o)));
        total += weight;
    }
    return SmoothStep(0.55f, 0.8f, sum / total) * (1.0f - 0.7f * v);
}

uint8_t Byte(float v) { return v <= 0.0f ? 0 : (v >= 255.0f ? 255 : uint8_t(v)); }

}  // namespace

std::vector<uint8_t> DrawPanorama()
{
    const std::vector<float> far = Ridge(kFar, Hash(kSeed, 1)), mid = Ridge(kMid, Hash(kSeed, 2)),
                             near = Ridge(kNear, Hash(kSeed, 3));
    constexpr float kSunX = 2500.0f, kSunY = 170.0f, kSunR = 70.0f;
    constexpr int kPostSpacing = 160, kPostWidth = 8;
    std::vector<uint8_t> out(size_t(kPanoramaWidth) * kPanoramaHeight * 3);
    for (int y = 0; y < kPanoramaHeight; ++y) {
        const bool lake = y >= kHorizon;
        const int sy = lake ? 2 * kHorizon - y : y;  // the lake mirrors the land and the sky
        const float t = float(sy) / float(kHorizon);
        uint8_t* row = out.data() + size_t(y) * kPanoramaWidth * 3;
        for (int x = 0; x < kPanoramaWidth; ++x) {
            // Sky: deep blue overhead to a pale band at the horizon, the sun and its glow, thin clouds before them.
            float r = 40 + 170 * t, g = 90 + 120 * t, b = 190 + 40 * t;
            const float dx = float(x) - kSunX, dy = float(sy) - kSunY, d = std::sqrt(dx * dx + dy * dy);
            if (d < kSunR) {
                r = 255, g = 236, b = 170;
            } else if (d < kSunR * 3) {
                const float k = (1 - (d - kSunR) / (kSunR * 2)) * (1 - (d - kSunR) / (kSunR * 2));
                r += (255 - r) * k, g += (220 - g) * k, b += (150 - b) * k;
            }
            const float cloud = Cloud(x, sy);
            r += (245 - r) * cloud, g += (245 - g) * cloud, b += (250 - b) * cloud;
            const size_t column = size_t(x);
            if (float(sy) >= far[column]) {  // the far range in haze, lighter at its foot
                const float haze = 0.08f * Clamp01((float(sy) - far[column]) / 80.0f);
                r = 95 + 160 * haze, g = 110 + 140 * haze, b = 150 + 100 * haze;
            }
            if (float(sy) >= mid[column]) {  // wooded slopes: diagonal light bands, patches of darker wood
                const float patch = NoiseXY(float(x) / float(kPanoramaWidth), t, 40, 6, Hash(kSeed, 4));
                const float shade = (0.8f + 0.2f * Sinf(float(x) * 0.05f + float(sy) * 0.08f)) * (0.85f + 0.3f * patch);
                r = 60 * shade, g = 120 * shade, b = 70 * shade;
            }
            if (float(sy) >= near[column]) {  // fields, each of its own brightness
                const int fx = x / 24, fy = sy / 12;
                const float field = (fx + fy) % 2 ? 1.0f : 0.85f;
                const float tone = field * (0.92f + 0.16f * Unit(kSeed, uint32_t(fx), uint32_t(fy)));
                r = 120 * tone, g = 90 * tone, b = 50 * tone;
            }
            if (lake) {  // ripples darken and cool the reflection
                const float wave = 0.85f + 0.1f * Sinf(float(y) * 0.9f + float(x) * 0.02f);
                r *= wave * 0.8f, g *= wave * 0.85f, b *= wave;
            }
            // Posts at the shore, each of a height and a colour from red to yellow of its own.
            const int post = x / kPostSpacing;
            const int top = kHorizon - 70 - int(Hash(kSeed, 5, uint32_t(post)) % 41u);
            if (x % kPostSpacing < kPostWidth && y >= top && y < kHorizon + 20) {
                r = 230, g = float(60 + int(Hash(kSeed, 6, uint32_t(post)) % 5u) * 35), b = 40;
            }
            row[3 * column] = Byte(r);
            row[3 * column + 1] = Byte(g);
            row[3 * column + 2] = Byte(b);
        }
    }
    return out;
}

uint64_t Fingerprint(const std::vector<uint8_t>& samples)
{
    uint64_t h = 14695981039346656037ull;
    for (uint8_t v : samples) h = (h ^ v) * 1099511628211ull;
    return h;
}

}  // namespace texgen
